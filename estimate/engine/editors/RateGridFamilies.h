#pragma once
// The one binder of the rate editors' grids: a grid is written as its rows
// (headings and the place pattern of the row) and its value columns (the
// index each puts into the pattern), and the binder lays out headers, text
// columns, value cells, locks and fan-outs the same way for every family
// (crew, correction, misc, amount, soil list, diameter x soil, tool wear,
// table).
//
// A row's pattern names the place of its value cells with "{c}" for the
// value column's index: "AncA1.Sakukou.Hensei[1].sglVal[{c}]" with the
// indexes 0, 1, 2 gives the crew of diameter 1 by worker kind.
//
// This header is the editors' shared interface: it only grows.

#include "estimate/engine/editors/RateEditorDescription.h"

#include <string>
#include <vector>

namespace tarvek::estimate {

struct RateRowSpec {
    // Row headings from the first header column; headings beyond the header
    // columns fill the text columns of the data area (a unit column).
    std::vector<std::string> heads;
    std::string pattern;            // place of value column c with "{c}" (empty: no values)
    std::string fallback;           // shown when the place does not resolve ("{c}" too)
    std::vector<RateFanOut> fanOut; // "{c}" is filled in, "{}" left for the fan-out
    std::vector<int> lockedCols;    // value columns (from 1) that take no entry
    bool grey = false;              // locked cells drawn grey
    // Per-row range (decimals), when the row differs from the grid's.
    std::optional<RateRange> range;
};

// A row of headings and a place pattern, the rest as default.
RateRowSpec RateRow(std::vector<std::string> heads, std::string pattern);

struct RateGridSpec {
    std::string name;
    RateGridFamily family = RateGridFamily::Amount;
    int page = 0;
    int headerRows = 1;
    int headerCols = 1;
    std::string corner;                   // the top-left heading
    std::vector<std::string> columnHeads; // data columns from 1 (text and value columns), last header row
    std::vector<RateGridText> extraTexts; // further headings (upper header rows, spans)
    std::vector<RateRowSpec> rows;
    std::vector<int> colIndex; // "{c}" of value column c (from 1)
    RateRange range;
    RateDisplay display = RateDisplay::Plain;
    std::vector<int> hiddenRows;
    std::vector<int> hideOnPageShow;
    bool deleteKey = true;
    std::string choice;
    std::vector<int> columnWidths;
};

// Lays out the grid: rows x (text columns + value columns).
RateGrid BindRateGrid(const RateGridSpec& spec);

// Headings the families share.
std::vector<std::string> RateWorkerHeads();            // "世話役", "特殊作業員", "普通作業員"
std::vector<std::string> RateSoilHeads(int last = 10); // soil codes 2 .. last
std::vector<int> RateSoilCodes(int last = 10);         // 2 .. last
std::vector<int> RateIndexes(int first, int last);     // first .. last

// A drilling tool of the tool-wear grids: its index in the wear record, its
// name and unit.
struct RateTool {
    int code = 0;
    std::string name;
    std::string unit;
};

// The tools of a single pipe (five) and of a double pipe (eight); some
// editors name the shank rod with its hammer sub.
std::vector<RateTool> RateSinglePipeTools(const std::string& shank = "シャンクロッド");
std::vector<RateTool> RateDoublePipeTools(const std::string& shank = "シャンクロッド");

// The wear of the drilling tools per 10 m drilled: a row a tool (name,
// unit), a column a soil 2 .. lastSoil. `pair` is the place of the wear
// pair ("AncA1.Sakukou.Sonmou.Pair[0]"; "{choice}" where the grid's choice
// picks it).
RateGrid BindToolWearGrid(const std::string& name, int page, const std::string& pair, int pipe,
                          const std::vector<RateTool>& tools, int lastSoil, const std::string& choice = {});

// A grid of one value column: a heading per row and the place of its value.
struct RateListRow {
    std::string head;
    std::string place;
};
RateGrid BindRateListGrid(const std::string& name, RateGridFamily family, int page, const std::string& corner,
                          const std::string& column, RateRange range, const std::vector<RateListRow>& rows);

// A grid of one row: the heading `row` and its values in the columns
// headed `columns`, "{c}" of `pattern` running through `colIndex`.
RateGrid BindRateRowGrid(const std::string& name, RateGridFamily family, int page, const std::string& corner,
                         const std::vector<std::string>& columns, const std::vector<int>& colIndex,
                         const std::string& row, const std::string& pattern, RateRange range);

// The surcharge of the grout by soil (soils 2 .. 10 headed by `soils`) of
// the section `section` ("AncA1").
RateGrid BindPourExtraGrid(const std::string& section, int page,
                           const std::vector<std::string>& soils = RateSoilNames());

// Rows 1 .. 6 of the drilling diameters: `head` over the first, the
// diameter in the next heading, the place `place` with "{d}" for the
// diameter (1 .. 6) and "{c}" for the value column.
void AddRateDiameterRows(RateGridSpec& spec, const std::string& head, const std::string& place);
// Lets each heading named in `heads` stand over `rows` rows (a bound grid's
// row headings span one row).
void SpanRateHeads(RateGrid& grid, const std::vector<std::string>& heads, int rows);

// The percent box of a misc-cost rate `box` at the place `zappi`: whole
// numbers 0 to 99, no check (the callers add theirs).
RateBox RatePercentBox(int page, const std::string& box, const std::string& zappi);

// One box pair of a misc-cost rate: the base combo `combo` and the rate box
// `box` of the place `zappi` (a typBUGA_ZAPPI), the rate checked 0 to 99
// with the combo's text as the item name.
void AddRateMiscBoxes(RateEditorDescription& d, int page, const std::string& combo, const std::string& box,
                      const std::string& zappi);
// A rate box without a base combo: checked 0 to 99 with a fixed item name.
void AddRateBox(RateEditorDescription& d, int page, const std::string& box, const std::string& zappi,
                const std::string& itemName);

// Pieces of a page line.
RatePiece RateTextPiece(std::string text);
RatePiece RateGridPiece(std::string name);
RatePiece RateBoxPiece(std::string name);
RatePiece RateChoicePiece(std::string name);
RatePiece RateHookPiece(std::string name);
// caption, base combo, "の", rate box, "(%)": the line of a misc-cost rate.
RateLine RateMiscLine(const std::string& caption, const std::string& combo, const std::string& box);

// Short names of the pieces, for descriptions written as page lines.
namespace rate_pieces {
inline RatePiece T(std::string text)
{
    return RateTextPiece(std::move(text));
}
inline RatePiece G(std::string name)
{
    return RateGridPiece(std::move(name));
}
inline RatePiece B(std::string name)
{
    return RateBoxPiece(std::move(name));
}
inline RatePiece C(std::string name)
{
    return RateChoicePiece(std::move(name));
}
} // namespace rate_pieces

} // namespace tarvek::estimate
