/*
 * Holds the fixed tables behind the export dialog and the small rules that read them. The tables
 * are static constants handed out by reference, and the lookups check a list index before using
 * it, falling back to a default entry. CadSizeFactor builds on CadScaleDenominator,
 * DefaultCadLayerOutput on the layer table, and CadSaveFileName on the list of save kinds.
 */
#include "main/cadlink/export/CadExportSettings.h"

#include "common/CommonEvent.h"
#include "main/data/SectionData.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cadlink {

namespace {

// The lowest y a section point can have for the automatic DL to be rounded;
// beyond it (a damaged file) the DL falls back to 0.
constexpr double kCadSettingsElevationLimit = 1e12;
// Start value of the search for the lowest y; finding it unchanged means that no point lay below
// it.
constexpr double kCadSettingsNoPoint = 999999.0;

// Changes ASCII letters only and so does not depend on the locale.
char cadSettingsLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

const std::array<std::string_view, kCadPaperCount>& CadPaperEntries()
{
    static const std::array<std::string_view, kCadPaperCount> entries = {
        "A0 1189 × 841",     "A1 841 × 594",     "A2 594 × 420",     "A3 420 × 297",     "A4 297 × 210",
        "JIS B1 1030 × 728", "JIS B2 728 × 515", "JIS B3 515 × 364", "JIS B4 364 × 257", "ISO B1 1000 × 707",
        "ISO B2 707 × 500",  "ISO B3 500 × 353", "ISO B4 353 × 250",
    };
    return entries;
}

const std::array<CadScaleEntry, kCadScaleCount>& CadScaleEntries()
{
    static const std::array<CadScaleEntry, kCadScaleCount> entries = {{
        {"1:1000", 1000},
        {"1:500", 500},
        {"1:200", 200},
        {"1:100", 100},
        {"1:50", 50},
        {"1:20", 20},
        {"1:10", 10},
    }};
    return entries;
}

std::int16_t CadScaleDenominator(int scaleIndex)
{
    if (scaleIndex < 0 || scaleIndex >= kCadScaleCount)
        return 100;
    return CadScaleEntries()[static_cast<std::size_t>(scaleIndex)].Denominator;
}

double CadSizeFactor(int scaleIndex)
{
    // 1:50 gives 2 and 1:1000 gives 0.1. The division is done in double, since integers would give
    // 0 for every scale coarser than 1:100.
    return 100.0 / static_cast<double>(CadScaleDenominator(scaleIndex));
}

const std::array<CadExportLayer, kCadLayerCount>& CadExportLayers()
{
    static const std::array<CadExportLayer, kCadLayerCount> layers = {{
        {0, "地形線", "Tikeisen", 1, true},
        {1, "地層名", "Tisoumei", 1, true},
        {2, "構造物", "Kouzoubutsu", 1, true},
        {3, "旗揚げ", "Kouzoubutsu-Text", 0, true},
        {4, "のり面範囲", "Norimen", 1, false},
        {5, "目盛線", "Grid", 8, false},
        {6, "タイトル", "Title", 1, true},
        {7, "抑止力", "Pr", 1, true},
        {8, "土質表", "TisouTable", 1, false},
        {9, "DL標高", "DL-Line", 1, true},
        {10, "用紙枠", "Paper", kCadFrameLineType, true},
    }};
    return layers;
}

const std::array<std::int16_t, kCadLayerCount>& CadLayerCompositionOrder()
{
    // The slope ranges (4) come before the structures (2); the rest follow their numbers.
    static const std::array<std::int16_t, kCadLayerCount> order = {0, 1, 4, 2, 3, 5, 6, 7, 8, 9, 10};
    return order;
}

std::array<std::int16_t, kCadLayerCount> DefaultCadLayerOutput()
{
    std::array<std::int16_t, kCadLayerCount> out{};
    // Indexed by the layer's own number, so the result does not depend on the order of the table.
    for (const CadExportLayer& layer : CadExportLayers())
        out[static_cast<std::size_t>(layer.Number)] = layer.OnByDefault ? 1 : 0;
    return out;
}

double GetLowestElevation(const section::SlopeSection& section)
{
    double lowest = kCadSettingsNoPoint;
    for (int line = 0; line < section::kSectionLineCount; ++line) {
        // A y that is not a number compares false inside std::min and leaves the lowest value as
        // it was.
        for (const section::typPoint2D& p : section::LinePoints(section, line))
            lowest = std::min(lowest, p.Y);
    }
    if (lowest == kCadSettingsNoPoint)
        return 0.0;
    // Catches minus infinity too, before the value is narrowed to float for the rounding.
    if (!std::isfinite(lowest) || std::fabs(lowest) > kCadSettingsElevationLimit)
        return 0.0;
    return static_cast<double>(CommonEvent::RoundDownDigits(static_cast<float>(lowest), -1));
}

const std::array<CadSaveKind, kCadSaveKindCount>& CadSaveKinds()
{
    static const std::array<CadSaveKind, kCadSaveKindCount> kinds = {{
        {"DROVA5ファイル (*.dvx)", "dvx"},
        {"DWGファイル (*.dwg)", "dwg"},
        {"DXFファイル (*.dxf)", "dxf"},
        {"SXFファイル (*.sfc)", "sfc"},
        {"STEP AP202ファイル (*.p21)", "p21"},
    }};
    return kinds;
}

std::string CadSaveFileName(const std::string& chosen, int kindIndex)
{
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t dot = chosen.find_last_of('.');
    // A dot counts only behind the last slash: "/a.b/plan" has no extension, although a folder has
    // a dot.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        std::string ext = chosen.substr(dot + 1);
        std::transform(ext.begin(), ext.end(), ext.begin(), cadSettingsLower);
        // A known extension wins over the chosen kind: "plan.DXF" stays as it is even with the DWG
        // kind selected.
        for (const CadSaveKind& kind : CadSaveKinds()) {
            if (ext == kind.Extension)
                return chosen;
        }
    }
    const int k = kindIndex >= 0 && kindIndex < kCadSaveKindCount ? kindIndex : 0;
    // Added, not exchanged: "plan.v2" with kind 1 becomes "plan.v2.dwg".
    return chosen + "." + std::string(CadSaveKinds()[static_cast<std::size_t>(k)].Extension);
}

} // namespace tarvek::cadlink
