#pragma once
// The fixed reference tables that the crib-frame quantity dialog offers from
// its "参考値" buttons: anchors by frame type, specification names of the
// sprayed mortar and of the drain-cut concrete, and correction factors from
// two published sources. Each table is data only (the grid's headings, rows
// and citations) together with the values a choice hands back; the windows
// show the texts and ask here for the values, so that what is handed back
// never depends on what a grid cell happens to show.

#include <string>
#include <vector>

namespace tarvek::cad::slope {

// A heading cell of a grid: its text and how many columns it spans.
struct ReferenceHeading {
    std::string text;
    int colSpan = 1;
};

// One grid of a reference table.
struct ReferencePage {
    // The item of the source list that shows this grid (empty for a table
    // of one grid).
    std::string source;
    // The citation shown above the grid (empty: none).
    std::string citation;
    // The top-left heading cell.
    std::string corner;
    // Heading rows from the top; a row's cells cover the data columns from
    // the first, by their spans.
    std::vector<std::vector<ReferenceHeading>> headings;
    std::vector<std::string> rowHeadings;
    // cells[row][column], rows and columns from 0.
    std::vector<std::vector<std::string>> cells;
};

enum class ReferenceTableKind {
    Anchors,           // 主・補助アンカーの参考値
    SpecNames,         // 規格名の参考値 (page 0 mortar, 1 concrete)
    CorrectionFactors, // 補正係数の参考値 (page = source)
};

struct ReferenceTable {
    ReferenceTableKind kind = ReferenceTableKind::Anchors;
    std::string caption;
    // The caption of the source list; empty when the pages are chosen by
    // the caller, not by the user.
    std::string sourceLabel;
    std::string okText;
    std::string cancelText;
    std::vector<ReferencePage> pages;
};

const ReferenceTable& AnchorReferenceTable();
const ReferenceTable& SpecNameReferenceTable();
const ReferenceTable& CorrectionFactorReferenceTable();
const ReferenceTable& ReferenceTableOf(ReferenceTableKind kind);

// --- values handed back --------------------------------------------------------

// The anchors of a frame type: diameters as indices into the diameter names
// ("D10" = 0 … "D51" = 11), lengths in millimetres.
struct AnchorReference {
    std::string frameType;
    int mainDiameter = -1;
    int mainLength = 0;
    int auxDiameter = -1;
    int auxLength = 0;
};
inline constexpr int kAnchorReferenceRows = 6;
// Row 1 to 6 of the anchor table; a row outside is held at the nearer end
// (a grid always has an active row, so this only guards against a caller
// passing nonsense).
AnchorReference AnchorReferenceAt(int row);

// The mode of the specification names: which of the two grids is shown.
inline constexpr int kSpecNameMortar = 0;
inline constexpr int kSpecNameConcrete = 1;
inline constexpr int kSpecNameRows = 4;
// The name in row 1 to 4 of the mortar names (mode 0) or the concrete names
// (any other mode), without leading blanks. A row outside is held at the
// nearer end.
std::string SpecNameAt(int mode, int row);

// The sources of the correction factors.
inline constexpr int kFactorSourceAssociation = 0;
inline constexpr int kFactorSourceStandard = 1;
struct CorrectionFactors {
    double K = 0.0;
    double Kt = 0.0;
    double Km = 0.0;
};
// Source 1: the standard estimating data's factors; any other source: the
// association's.
CorrectionFactors CorrectionFactorsOf(int source);
// The citation of a source, by the same rule.
std::string CorrectionFactorCitation(int source);

} // namespace tarvek::cad::slope
