#pragma once
// The data-exchange command of the automatic-calculation window ("データ互換"):
// the chooser, then reading or saving the common terrain file, the import of
// a slope-stability section or the CAD export.
//
// A read never costs the user the section on the screen: the file is read
// into the section that the all-delete would leave, and only a read that
// took the whole file replaces the window's section. Every failure says why
// in one message; only a cancelled file dialog (or chooser) stays silent.

#include "common/MessageSink.h"
#include "main/cadlink/engine/TerrainXml.h"
#include "main/data/SectionData.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tarvek::section {

// What the chooser DlgXML answers.
namespace exchange_choice {
inline constexpr int kClose = -1;
inline constexpr int kReadXml = 0;
inline constexpr int kSaveXml = 1;
inline constexpr int kQuelstab = 2;
inline constexpr int kCad = 3;
} // namespace exchange_choice

// The file dialogs of the terrain file.
inline constexpr std::string_view kTerrainFileFilter = "TAVIK共通地形データ(XML形式) (*.xml)|*.xml|";
inline constexpr std::string_view kTerrainFileExtension = ".xml";
inline constexpr std::string_view kTerrainOpenTitle = "ファイルを開く";
inline constexpr std::string_view kTerrainSaveTitle = "名前を付けてファイルを保存";

// What the command needs of the window; the automatic-calculation window
// implements it, tests give a fake.
class TerrainExchangeHost {
public:
    virtual ~TerrainExchangeHost() = default;

    // Shows DlgXML at the window's left + 2800 and top + 1600 twips and
    // returns its choice.
    virtual int ShowChooser() = 0;
    // Unchecks "マウス入力".
    virtual void UncheckMouseInput() = 0;
    // The file dialogs (titles, filter and extension above); nullopt when
    // cancelled. The save dialog asks before overwriting.
    virtual std::optional<std::filesystem::path> AskOpenTerrainFile() = 0;
    virtual std::optional<std::filesystem::path> AskSaveTerrainFile() = 0;

    // The section the all-delete would leave (lines, counts, kinds, strata
    // settings, single circle and slope-range points cleared); the read
    // starts from it.
    virtual SlopeSection ClearedSection() const = 0;
    // The window's section and what a save writes besides it (site texts,
    // soil-class colours, the strata polygons built afresh, the version).
    virtual const SlopeSection& CurrentSection() const = 0;
    virtual cadlink::TerrainXmlExtras SaveExtras() = 0;

    // After a read that took the whole file: clear the results and the layout
    // conditions, take the section, refresh the tables and the strata table,
    // set the view range, redraw, take the anchor snapshot again and put the
    // site texts into the main window.
    virtual void TakeReadSection(cadlink::TerrainXmlData data) = 0;

    virtual void ImportStabilitySection() = 0;
    virtual void OpenCadExport() = 0;

    virtual MessageSink& Messages() = 0;
};

// What a save writes besides the section: the site texts, the soil-class
// colours, the version and the strata polygons built afresh from the
// section (closed at the lower bound of its display range).
cadlink::TerrainXmlExtras TerrainSaveExtras(const SlopeSection& section, const cadlink::TerrainSiteTexts& site,
                                            const std::array<std::int32_t, 11>& soilClassColours, int versionMajor,
                                            int versionMinor);

// The whole command, from the chooser on.
void RunTerrainExchange(TerrainExchangeHost& host);

// Its two terrain-file halves, for a caller that chose already.
void ReadTerrainFile(TerrainExchangeHost& host);
void SaveTerrainFile(TerrainExchangeHost& host);

} // namespace tarvek::section
