#pragma once
// The rules of the CAD export dialog "CADへ書出し" that do not need a window:
// the paper and scale lists, the eleven export layers with their names and
// defaults, the automatic DL, and the name a save goes to. The window only
// shows them.

#include "main/cadlink/engine/CadAnnotationLists.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::section {
struct SlopeSection;
}

namespace tarvek::cadlink {

// The paper-size list ("A1 841 × 594" ...), in the drawing control's order.
inline constexpr int kCadPaperCount = 13;
const std::array<std::string_view, kCadPaperCount>& CadPaperEntries();
inline constexpr int kCadDefaultPaperIndex = 1; // A1

// The scale list: "1:1000" ... "1:10" and the scale denominators.
inline constexpr int kCadScaleCount = 7;
struct CadScaleEntry {
    std::string_view Entry;
    std::int16_t Denominator;
};
const std::array<CadScaleEntry, kCadScaleCount>& CadScaleEntries();
inline constexpr int kCadDefaultScaleIndex = 3; // 1:100

// The scale denominator of a list index; 100 (1:100) for an index outside
// the list, so that a stray index never divides by nothing.
std::int16_t CadScaleDenominator(int scaleIndex);
// The size factor 100 / D a text's base size is multiplied by.
double CadSizeFactor(int scaleIndex);

// One export layer: its name in the layer list, the name written into
// exchange files, its own line type (kCadFrameLineType: the frame's line type
// each composition adds) and whether it is exported when the dialog opens.
inline constexpr std::int16_t kCadFrameLineType = -1;
struct CadExportLayer {
    std::int16_t Number;
    std::string_view Name;
    std::string_view ExportName;
    std::int16_t LineType;
    bool OnByDefault;
};
// By layer number 0..10.
const std::array<CadExportLayer, kCadLayerCount>& CadExportLayers();
// The order in which a composition sets the layers up and fills them.
const std::array<std::int16_t, kCadLayerCount>& CadLayerCompositionOrder();

// Layer numbers the dialog and the composition name.
inline constexpr int kCadGroundLayer = 0;
inline constexpr int kCadStrataNameLayer = 1;
inline constexpr int kCadStructureLayer = 2;
inline constexpr int kCadAnnotationLayer = 3;
inline constexpr int kCadSlopeFaceLayer = 4;
inline constexpr int kCadGridLayer = 5;
inline constexpr int kCadTitleLayer = 6;
inline constexpr int kCadForceLayer = 7;
inline constexpr int kCadSoilTableLayer = 8;
inline constexpr int kCadDatumLayer = 9;
inline constexpr int kCadPaperLayer = 10;

// The checks of an opening: every layer 1 except "のり面範囲", "目盛線" and
// "土質表".
std::array<std::int16_t, kCadLayerCount> DefaultCadLayerOutput();

// The red note shown while the soil table is exported.
inline constexpr std::string_view kCadSoilNote = "※土質定数の数値はすべて\"0\"で出力されます";

// The automatic DL: the next multiple of 10 at or below the lowest y of the
// used points of all section lines; 0 when no line has a point.
double GetLowestElevation(const section::SlopeSection& section);

// The kinds the save dialog offers, in its order (the drawing control's
// kinds: its own drawing, DWG, DXF, and SXF as .sfc and as STEP AP202 .p21).
struct CadSaveKind {
    std::string_view Filter;    // "DROVA5ファイル (*.dvx)"
    std::string_view Extension; // "dvx"
};
inline constexpr int kCadSaveKindCount = 5;
const std::array<CadSaveKind, kCadSaveKindCount>& CadSaveKinds();

// The file a save writes: the chosen name as it is when it already ends in
// one of the offered extensions (in either case), else with the extension of
// the chosen kind added. A kind outside the list counts as the first.
std::string CadSaveFileName(const std::string& chosen, int kindIndex);

// The message after a save the drawing control answered with success.
inline constexpr std::string_view kCadSaveDone = "CAD出力が完了しました。";
// The message of a save the control refused; its own reason follows.
inline constexpr std::string_view kCadSaveFailed = "CAD出力できませんでした。";

} // namespace tarvek::cadlink
