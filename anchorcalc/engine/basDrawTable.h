#pragma once
// Drawing side of the character-grid tables of the anchor-works library:
// texts, ruled lines, boxes and whole tables drawn on a grid of single-byte
// character cells of a drawing surface (the criteria and limit dialogs draw
// their reference tables this way). The text side (PadToByteWidth) is
// common/basDraw.h.
//
// The surface is an interface, so that the engine draws without a window
// system: the forms give it a painter, tests a recorder. Its unit is free
// (the forms use twips). Colours are &H00BBGGRR& values; -1 (kDefault)
// means "none" or "the surface's own", as each function says.
//
// Grid coordinates are fractional cells. Column c starts at x = cellWidth c,
// row r at y = (lineGap + cellHeight) r; every conversion to surface units
// rounds to the nearest whole unit, halves to even.

#include "common/DrawSurface.h"
#include "common/basDraw.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::anchor::basDraw {

using ::tarvek::basDraw::kAlignCenter;
using ::tarvek::basDraw::kAlignLeft;
using ::tarvek::basDraw::kAlignRight;
using ::tarvek::basDraw::PadToByteWidth;

inline constexpr std::int32_t kDefault = -1;
// The text style of DrawCellText that prints in bold (a style above 0 is a
// text colour).
inline constexpr std::int32_t kBoldText = -2;

// Shapes of DrawGridLine.
inline constexpr int kShapeLine = 0;
inline constexpr int kShapeBox = 1;

using ::tarvek::basDraw::DrawLabel;
using ::tarvek::basDraw::DrawSurface;

// The character cell of a surface: the width and height of "A" and the
// extra gap between two text lines.
struct CharCell {
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t lineGap = 0;
};

// Measures the surface's character cell ("A", rounded to whole units).
CharCell InitCharCell(const DrawSurface& surface, std::int16_t lineGap);

// Prints a text at a grid position on a filled background (fillColour -1:
// the surface's back colour), framed in borderColour unless it is -1.
// textStyle above 0 prints in that colour, kBoldText in bold; other values
// in the current colour and weight. The surface's colour and weight are
// restored afterwards.
void DrawCellText(DrawSurface& surface, const CharCell& cell, double col, double row, std::string_view text,
                  std::int32_t fillColour, std::int32_t textStyle, std::int32_t borderColour);

// Shape 0: a ruled line - horizontal along the top edge of row1 from the
// left edge of col1 to the right edge of col2 (row1 = row2), vertical
// through the middle of col1 down to the bottom of row2 (col1 = col2), or
// slanted to the bottom-right corner of (col2, row2). Shape 1: a box from
// (col1, row1) to the bottom-right of (col2, row2), half a cell wider on
// both sides, filled in fillColour (-1: only outlined in the fore colour)
// and outlined in lineColour unless it is -1. Other shapes draw nothing.
// lineColour -1 draws a line in the fore colour; lineStyle and lineWidth -1
// leave the surface's setting, others hold for this call only.
void DrawGridLine(DrawSurface& surface, const CharCell& cell, int shape, double col1, double row1, double col2,
                  double row2, std::int32_t fillColour, std::int32_t lineColour, std::int16_t lineStyle,
                  std::int16_t lineWidth);

// A table of nCols x nRows cells: column widths in character cells, row
// heights in text lines, the cell texts and the style entries. Columns and
// rows count from 1; style entries have column and row 0 for the table-wide
// settings:
//   (0, 0, 0) table background        (0, 0, 1) default text colour
//   (0, 1, 1) colour of ruled lines   (1, 0, 0) line style
//   (1, 0, 1) width of the outer frame
//   (c, r, 0) background of a cell    (c, r, 1) text colour of a cell
// -1 in any entry: the default (the surface's colours, the table's
// background and text colour for a cell, the surface's line style and
// width). DrawTable writes the colour it used into every cell entry that
// was -1, so a second drawing keeps those colours.
struct DrawTableData {
    int nCols = 0;
    int nRows = 0;
    std::vector<std::int16_t> colWidths;  // [0] unused
    std::vector<std::int16_t> rowHeights; // [0] unused
    std::vector<std::string> texts;       // (c, r), c and r from 1
    std::vector<std::int32_t> styles;     // (c, r, plane), c and r from 0

    std::int16_t& colWidth(int c) { return colWidths.at(static_cast<std::size_t>(c)); }
    std::int16_t colWidth(int c) const { return colWidths.at(static_cast<std::size_t>(c)); }
    std::int16_t& rowHeight(int r) { return rowHeights.at(static_cast<std::size_t>(r)); }
    std::int16_t rowHeight(int r) const { return rowHeights.at(static_cast<std::size_t>(r)); }
    std::string& text(int c, int r) { return texts.at(textIndex(c, r)); }
    const std::string& text(int c, int r) const { return texts.at(textIndex(c, r)); }
    std::int32_t& style(int c, int r, int plane) { return styles.at(styleIndex(c, r, plane)); }
    std::int32_t style(int c, int r, int plane) const { return styles.at(styleIndex(c, r, plane)); }

private:
    std::size_t textIndex(int c, int r) const;
    std::size_t styleIndex(int c, int r, int plane) const;
};

// Sizes the table: every column 1 cell wide, every row 1 line high, empty
// texts, every style entry -1.
void InitTable(int nCols, int nRows, DrawTableData& table);

// Draws the table with the centre of its first column's left margin at
// grid column originCol and its top at grid row originRow: the whole area
// filled and framed, every cell filled and framed, then the texts. Every
// column has half a cell of margin each side of its text area. A text
// longer than its column wraps every column-width bytes onto the next text
// lines, whatever the row height. Column widths must be at least 1.
void DrawTable(DrawSurface& surface, const CharCell& cell, double originCol, double originRow, DrawTableData& table);

// Moves a label to a grid position; mode 1 also underlines it on the
// surface in the fore colour.
void PlaceLabelAtCell(DrawSurface& surface, const CharCell& cell, DrawLabel& label, double col, double row, int mode);

} // namespace tarvek::anchor::basDraw
