#pragma once
// What one drawing holds and its files carry: the version text and the five
// document texts, the sheets, the two origins, the line types, the layers,
// the entities and the crib-frame quantity tables, with the settings that
// belong to the drawing (CoreSettings). The CAD program's open drawing and
// the drawing control's document both keep one; the files read into a fresh
// one and swap it in on success, so a failed load leaves the open drawing as
// it was.

#include "platform/cadcore/Com105Table.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Paper.h"
#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/sxf/SxfDocument.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad {

// The version text of every new drawing (version code 600).
inline constexpr const char* kCurrentDrawingVersionText = "DROVA5 ver6.00 DATE 2015/10/01";

class DrawingData {
public:
    // A new drawing: the current version text, five empty texts, one sheet,
    // origins (0, 0), the nine default line types, 256 layers, no entities,
    // a crib-frame table as a new document has it.
    DrawingData();
    DrawingData(const DrawingData&) = delete;
    DrawingData& operator=(const DrawingData&) = delete;

    std::string versionText = kCurrentDrawingVersionText;
    std::array<std::string, 5> texts;
    CUserFieldArray papers;
    CDPoint paperOrigin;
    CDPoint realOrigin;
    CLTypeArray lineTypes;
    CLayerActivation layers;
    CCom105table com105;
    CoreSettings settings;
    // The text styles of the DXF file the drawing was read from (STANDARD
    // aside), in its order: its texts name them (CText::GetStyleName), and a
    // DXF written again carries them.
    std::vector<DxfTextStyle> textStyles;
    // What the SXF file the drawing was read from holds besides its
    // entities: its text fonts in their order (its texts' font codes stay
    // what they were), the title block of its sheet and those of its
    // sub-figures, by the figure's name. An SXF file written again carries
    // them.
    std::vector<std::string> sxfFonts;
    std::optional<sxf::DrawingAttribute> sxfTitleBlock;
    std::map<std::string, sxf::DrawingAttribute> sxfFigureTitleBlocks;

    CObjManage& Manage() noexcept { return *manage_; }
    const CObjManage& Manage() const noexcept { return *manage_; }
    // Empties the entities, the layers and what a file's read kept beside
    // them, and gives back the default line types; the sheets, origins, texts, version text and crib-frame table
    // stay (what a drawing is reset to before a file is read into it).
    void ResetForLoad();

private:
    std::unique_ptr<CObjManage> manage_;
};

} // namespace tarvek::cad
