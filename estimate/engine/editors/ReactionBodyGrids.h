#pragma once
// The grids and boxes of the reaction-body rate editor, page by page, as
// data: per grid its size, headings and fixed texts, and per value cell the
// member of the rate record it shows and stores, its range and decimals, its
// display (plain or whole number) and the members a save spreads its value
// to. Showing, storing and the window's layout all walk this one table; the
// back-fill grid (sprZabuton) is laid out by ReactionBodyRates.h.
//
// A cell whose member the record does not hold (a list shorter than the
// index) resolves to null: it shows empty, is locked and is never written.

#include "estimate/engine/BugaData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::estimate {

// The member a cell shows, or null where the record's list is too short.
using BodyValueRef = std::function<float*(typBUGA_DATA&)>;
// The base of a misc-cost row (its choice cell in column 1).
using BodyBaseRef = std::function<std::uint8_t*(typBUGA_DATA&)>;

enum class BodyDisplay {
    Plain, // basMath.SglToStr
    Whole, // rounded to a whole number, halves away from zero
};

struct BodyCell {
    int Col = 1; // data numbering from 1 (after the heading columns and rows)
    int Row = 1;
    BodyValueRef Value;
    float Min = 0.0f;
    float Max = 0.0f;
    int Decimals = 0;
    BodyDisplay Display = BodyDisplay::Plain;
    std::vector<BodyValueRef> FanOut; // take the cell's value on every save
};

// A misc-cost row's base choice: column 1 of `Row`, the seven bases, entry
// (base - 1) shown; no entry for a base outside 1 to 7.
struct BodyBaseCell {
    int Row = 1;
    BodyBaseRef Base;
};

// A fixed text in a data cell (a class, a shape, "全合計の").
struct BodyText {
    int Col = 1;
    int Row = 1;
    std::string Text;
};

// Cells joined into one (data numbering; 0 is the heading row or column).
struct BodySpan {
    int Col = 1;
    int Row = 1;
    int Cols = 1;
    int Rows = 1;
};

struct BodyGrid {
    std::string Name;
    int Page = 0;
    std::string Title; // the caption above the grid
    std::string Unit;  // the unit caption beside it, such as "(人/日)"
    int Cols = 1;      // data columns
    int Rows = 1;      // data rows
    int HeadingCols = 1;
    int HeadingRows = 1;
    std::string Corner;
    std::vector<std::string> HeadingColTitles;      // headers of the heading columns (two-heading-column grids)
    std::vector<std::string> ColHeads;              // per data column; the lower row where there are two
    std::vector<std::string> TopHeads;              // the upper row of two heading rows, per data column
    std::vector<BodySpan> TopSpans;                 // spans of that upper row (Row 0)
    std::vector<std::vector<std::string>> RowHeads; // per data row, one text per heading column
    std::vector<BodySpan> RowHeadSpans;             // spans of the heading columns (Col 0 or -1)
    std::vector<BodyText> Texts;
    std::vector<BodySpan> Spans;
    bool DeleteKey = false; // the Delete key empties the selected cells
    std::vector<BodyCell> Cells;
    std::vector<BodyBaseCell> Bases;
    std::string Note; // the note beside the grid
};

// An entry box on a page. Text boxes are checked when they lose the focus
// (range, the label in the message) and write their value at once; number
// boxes take their value as a number.
struct BodyBox {
    std::string Name;
    int Page = 0;
    std::string Label;
    std::string Unit;
    std::string CheckLabel; // text boxes: the item name of the check's message
    bool TextBox = false;
    BodyValueRef Value;
    float Min = 0.0f;
    float Max = 0.0f;
    int Decimals = 0;
    BodyDisplay Display = BodyDisplay::Plain;
};

struct ReactionBodyPages {
    std::vector<BodyGrid> Grids; // in the focus order of each page
    std::vector<BodyBox> Boxes;
};

// The 86 grids and 5 boxes of the 23 pages (the back-fill grid apart).
const ReactionBodyPages& ReactionBodyPageTable();

// The seven bases of a misc-cost choice cell.
const std::vector<std::string>& MiscCostBases();

// ---- showing and storing -----------------------------------------------------

// A cell's text: empty for the marker and for a member the record does not
// hold; whole-number cells rounded.
std::string BodyCellText(const BodyCell& cell, typBUGA_DATA& data);
std::string BodyBoxText(const BodyBox& box, typBUGA_DATA& data);
// The shown entry of a base cell: base - 1, or -1 for none.
int BodyBaseEntry(const BodyBaseCell& cell, typBUGA_DATA& data);

// Stores an edited text (empty: the marker). False where the record does
// not hold the member (nothing written).
bool StoreBodyCell(const BodyCell& cell, typBUGA_DATA& data, const std::string& text);
bool StoreBodyBox(const BodyBox& box, typBUGA_DATA& data, const std::string& text);
// Stores a chosen entry (-1 none: base 0).
bool StoreBodyBase(const BodyBaseCell& cell, typBUGA_DATA& data, int entry);

// What every save does besides the edits: each fan-out cell's value spread
// over its members.
void SpreadBodyFanOuts(typBUGA_DATA& data);

} // namespace tarvek::estimate
