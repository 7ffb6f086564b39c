#pragma once
// Small builders the editor descriptions of the SSL, RSI and maintenance
// rates are written with: one line per heading, cell or box, so that a
// description reads as the editor looks.

#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateGridFamilies.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::estimate::rate_kit {

// An index in a place of the record.
inline std::string N(int i)
{
    return std::to_string(i);
}

inline RateGrid Grid(std::string name, RateGridFamily family, int page, int rows, int cols, int headerRows = 1,
                     int headerCols = 1)
{
    RateGrid g;
    g.name = std::move(name);
    g.family = family;
    g.page = page;
    g.rows = rows;
    g.cols = cols;
    g.headerRows = headerRows;
    g.headerCols = headerCols;
    return g;
}

inline void Text(RateGrid& g, int row, int col, std::string text, int rowSpan = 1, int colSpan = 1)
{
    g.texts.push_back({row, col, std::move(text), rowSpan, colSpan});
}

// Texts along header row 0 from column `firstCol`.
inline void ColumnTexts(RateGrid& g, int firstCol, const std::vector<std::string>& texts, int row = 0)
{
    int col = firstCol;
    for (const std::string& text : texts)
        Text(g, row, col++, text);
}

// Texts down header column `col` from row `firstRow`.
inline void RowTexts(RateGrid& g, int firstRow, const std::vector<std::string>& texts, int col = 0)
{
    int row = firstRow;
    for (const std::string& text : texts)
        Text(g, row++, col, text);
}

inline RateCell& Cell(RateGrid& g, int row, int col, std::string ref, RateRange range)
{
    RateCell c;
    c.row = row;
    c.col = col;
    c.ref = std::move(ref);
    c.range = range;
    g.cells.push_back(std::move(c));
    return g.cells.back();
}

// A cell that shows nothing and takes no entry; the record behind it is
// carried unchanged.
inline void Closed(RateGrid& g, int row, int col, bool grey = false)
{
    RateCell c;
    c.row = row;
    c.col = col;
    c.locked = true;
    c.grey = grey;
    g.cells.push_back(std::move(c));
}

inline void Lock(RateGrid& g, int row, int col)
{
    for (RateCell& c : g.cells)
        if (c.row == row && c.col == col)
            c.locked = true;
}

inline const std::vector<std::string>& RateSoils()
{
    return RateSoilNames();
}

// The wear of the drilling tools per 10 m drilled (tool table 0 of the
// section's drilling part `drilling`), single pipe (pipe 0: five tools, six
// soils) or double pipe (pipe 1: eight tools, nine soils).
inline RateGrid ToolWearGrid(const std::string& drilling, int pipe, int page)
{
    const bool single = pipe == 0;
    return BindToolWearGrid("sprPipe" + std::to_string(pipe), page, drilling + ".Sonmou.Pair[0]", pipe,
                            single ? RateSinglePipeTools() : RateDoublePipeTools(), single ? 7 : 10);
}

// The scaffolding crew per 100 空m3 of the section `section` ("AncA5."):
// foreman, scaffolder and labourer by worker kind, and the crane's days.
inline RateGrid ScaffoldGrid(const std::string& section, int page)
{
    RateGrid g = Grid("sprAshiba", RateGridFamily::Crew, page, 4, 1, 1, 2);
    g.deleteKey = false;
    Text(g, 0, -1, "名称");
    Text(g, 0, 0, "単位");
    Text(g, 0, 1, "数量");
    RowTexts(g, 1, {"世話役", "とび工", "普通作業員", "ラフテレーンクレーン運転"}, -1);
    RowTexts(g, 1, {"人", "人", "人", "日"}, 0);
    const int workers[3] = {0, 4, 2};
    for (int row = 1; row <= 3; ++row)
        Cell(g, row, 1, section + "Ashiba.Hensei.sglVal[" + N(workers[row - 1]) + "]", {0.1f, 99.9f, 1});
    Cell(g, 4, 1, section + "Ashiba.sglCrane", {0.1f, 99.9f, 1});
    return g;
}

// The base combo of a misc-cost rate whose box has no leaving check (the
// checked ones come in pairs: AddRateMiscBoxes).
inline RateBox Base(std::string name, int page, std::string zappi)
{
    RateBox b;
    b.name = std::move(name);
    b.kind = RateBoxKind::BaseChoice;
    b.page = page;
    b.ref = std::move(zappi) + ".bytBase";
    return b;
}

// A misc-cost percent without a leaving check: a number box that takes
// whole numbers 0 to 99 only.
inline RateBox PlainRate(std::string name, int page, std::string zappi)
{
    RateBox b;
    b.name = std::move(name);
    b.page = page;
    b.ref = std::move(zappi) + ".sglRitu";
    b.range = {0.0f, 99.0f, 0};
    b.display = RateDisplay::WholeNumber;
    b.digitsOnly = true;
    return b;
}

// A daily output box of scaffolding (空m3 per day).
inline RateBox Amount(std::string name, int page, std::string ref, RateRange range)
{
    RateBox b;
    b.name = std::move(name);
    b.page = page;
    b.ref = std::move(ref);
    b.range = range;
    return b;
}

inline RateLine Line(std::initializer_list<RatePiece> pieces)
{
    return RateLine{std::vector<RatePiece>(pieces)};
}

inline RateBlock Block(std::string frame, std::initializer_list<RateLine> lines)
{
    return RateBlock{std::move(frame), std::vector<RateLine>(lines)};
}

// "{base} の {rate} (%)": a misc-cost row.
inline RateLine MiscLine(std::string base, std::string rate)
{
    return Line(
        {RateBoxPiece(std::move(base)), RateTextPiece("の"), RateBoxPiece(std::move(rate)), RateTextPiece("(%)")});
}

} // namespace tarvek::estimate::rate_kit
