#include "anchorcalc/engine/basDrawTable.h"

#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/vb.h"

#include <cmath>

namespace tarvek::anchor::basDraw {

namespace {

// Surface units: nearest whole unit, halves to even.
double Nearest(double v)
{
    return std::nearbyint(v);
}

double LineHeight(const CharCell& cell)
{
    return static_cast<double>(cell.lineGap) + cell.height;
}

// Integer division as the old runtime's "\" on whole numbers (toward zero).
int Half(std::int16_t v)
{
    return v / 2;
}

int Tenth(std::int16_t v)
{
    return v / 10;
}

std::int32_t Resolved(std::int32_t colour, std::int32_t fallback)
{
    return colour == kDefault ? fallback : colour;
}

} // namespace

std::size_t DrawTableData::textIndex(int c, int r) const
{
    if (c < 1 || c > nCols || r < 1 || r > nRows)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: table text");
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(nCols) + static_cast<std::size_t>(c - 1);
}

std::size_t DrawTableData::styleIndex(int c, int r, int plane) const
{
    if (c < 0 || c > nCols || r < 0 || r > nRows || plane < 0 || plane > 1)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: table style");
    return (static_cast<std::size_t>(r) * static_cast<std::size_t>(nCols + 1) + static_cast<std::size_t>(c)) * 2 +
           static_cast<std::size_t>(plane);
}

CharCell InitCharCell(const DrawSurface& surface, std::int16_t lineGap)
{
    CharCell cell;
    cell.width = vb::CInt(surface.TextWidth("A"));
    cell.height = vb::CInt(surface.TextHeight("A"));
    cell.lineGap = lineGap;
    return cell;
}

void DrawCellText(DrawSurface& surface, const CharCell& cell, double col, double row, std::string_view text,
                  std::int32_t fillColour, std::int32_t textStyle, std::int32_t borderColour)
{
    const double x = Nearest(cell.width * col);
    const double y = Nearest(LineHeight(cell) * row + Half(cell.lineGap));
    const double width = surface.TextWidth(text);

    double x1 = x;
    double y1 = y;
    double x2 = x + width;
    double y2 = y + cell.height - Tenth(cell.lineGap);
    if (borderColour != kDefault) {
        x1 = x - Tenth(cell.width);
        y1 = y - Tenth(cell.lineGap);
        x2 = x + width + Tenth(cell.width);
        y2 = y + cell.height + Tenth(cell.lineGap);
    }
    surface.FillBox(x1, y1, x2, y2, Resolved(fillColour, surface.BackColor()));
    if (borderColour != kDefault)
        surface.DrawBox(x1, y1, x2, y2, borderColour);

    const std::int32_t previousFore = surface.ForeColor();
    if (textStyle > 0)
        surface.SetForeColor(textStyle);
    else if (textStyle == kBoldText)
        surface.SetBold(true);
    surface.SetCurrentPosition(x, y);
    surface.Print(text);
    if (textStyle > 0)
        surface.SetForeColor(previousFore);
    else if (textStyle == kBoldText)
        surface.SetBold(false);
}

void DrawGridLine(DrawSurface& surface, const CharCell& cell, int shape, double col1, double row1, double col2,
                  double row2, std::int32_t fillColour, std::int32_t lineColour, std::int16_t lineStyle,
                  std::int16_t lineWidth)
{
    const std::int16_t previousStyle = surface.LineStyle();
    const std::int16_t previousWidth = surface.LineWidth();
    if (lineStyle != kDefault)
        surface.SetLineStyle(lineStyle);
    if (lineWidth != kDefault)
        surface.SetLineWidth(lineWidth);

    const double lineHeight = LineHeight(cell);
    double x1 = Nearest(cell.width * col1);
    const double y1 = Nearest(lineHeight * row1);
    if (shape == kShapeLine) {
        double x2 = 0;
        double y2 = 0;
        if (col1 != col2) {
            x2 = Nearest((col2 + 1) * cell.width);
            y2 = row1 == row2 ? y1 : Nearest((row2 + 1) * lineHeight);
        } else {
            x1 = Nearest(cell.width * col1 + Half(cell.width));
            x2 = x1;
            y2 = Nearest((row2 + 1) * lineHeight);
        }
        surface.DrawLine(x1, y1, x2, y2, Resolved(lineColour, surface.ForeColor()));
    } else if (shape == kShapeBox) {
        double x2 = Nearest((col2 + 1) * cell.width);
        const double y2 = Nearest((row2 + 1) * lineHeight);
        x1 -= Half(cell.width);
        x2 += Half(cell.width);
        if (fillColour == kDefault)
            surface.DrawBox(x1, y1, x2, y2, surface.ForeColor());
        else
            surface.FillBox(x1, y1, x2, y2, fillColour);
        if (lineColour != kDefault)
            surface.DrawBox(x1, y1, x2, y2, lineColour);
    }

    if (lineStyle != kDefault)
        surface.SetLineStyle(previousStyle);
    if (lineWidth != kDefault)
        surface.SetLineWidth(previousWidth);
}

void InitTable(int nCols, int nRows, DrawTableData& table)
{
    if (nCols < 0 || nRows < 0)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: table size");
    table.nCols = nCols;
    table.nRows = nRows;
    table.colWidths.assign(static_cast<std::size_t>(nCols) + 1, 1);
    table.rowHeights.assign(static_cast<std::size_t>(nRows) + 1, 1);
    table.colWidths[0] = 0;
    table.rowHeights[0] = 0;
    table.texts.assign(static_cast<std::size_t>(nCols) * static_cast<std::size_t>(nRows), std::string());
    table.styles.assign(static_cast<std::size_t>(nCols + 1) * static_cast<std::size_t>(nRows + 1) * 2, kDefault);
}

void DrawTable(DrawSurface& surface, const CharCell& cell, double originCol, double originRow, DrawTableData& table)
{
    const int nCols = table.nCols;
    const int nRows = table.nRows;
    for (int c = 1; c <= nCols; ++c) {
        // The text wrap advances by the column width.
        if (table.colWidth(c) < 1)
            throw VbError(VbError::kInvalidArgument, "Invalid procedure call or argument: column width");
    }
    const double lineHeight = LineHeight(cell);

    std::vector<double> xs(static_cast<std::size_t>(nCols) + 1);
    std::vector<double> ys(static_cast<std::size_t>(nRows) + 1);
    xs[0] = Nearest(cell.width * originCol - Half(cell.width));
    for (int i = 1; i <= nCols; ++i)
        xs[static_cast<std::size_t>(i)] = xs[static_cast<std::size_t>(i - 1)] + (table.colWidth(i) + 1.0) * cell.width;
    ys[0] = Nearest(lineHeight * originRow);
    for (int j = 1; j <= nRows; ++j)
        ys[static_cast<std::size_t>(j)] = ys[static_cast<std::size_t>(j - 1)] + lineHeight * table.rowHeight(j);

    const std::int32_t background = Resolved(table.style(0, 0, 0), surface.BackColor());
    const std::int32_t textColour = Resolved(table.style(0, 0, 1), surface.ForeColor());
    const std::int32_t lineColour =
        nRows >= 1 ? Resolved(table.style(0, 1, 1), surface.ForeColor()) : surface.ForeColor();
    const std::int32_t styleEntry = nCols >= 1 ? table.style(1, 0, 0) : kDefault;
    const std::int32_t widthEntry = nCols >= 1 ? table.style(1, 0, 1) : kDefault;
    const std::int16_t previousStyle = surface.LineStyle();
    const std::int16_t previousWidth = surface.LineWidth();
    if (styleEntry != kDefault)
        surface.SetLineStyle(static_cast<std::int16_t>(styleEntry));
    if (widthEntry != kDefault)
        surface.SetLineWidth(static_cast<std::int16_t>(widthEntry));

    const double right = xs[static_cast<std::size_t>(nCols)];
    const double bottom = ys[static_cast<std::size_t>(nRows)];
    surface.FillBox(xs[0], ys[0], right, bottom, background);
    surface.DrawBox(xs[0], ys[0], right, bottom, lineColour);
    // Only the outer frame takes the given width.
    if (widthEntry != kDefault)
        surface.SetLineWidth(previousWidth);

    for (int c = 1; c <= nCols; ++c) {
        for (int r = 1; r <= nRows; ++r) {
            std::int32_t& back = table.style(c, r, 0);
            back = Resolved(back, background);
            const double x1 = xs[static_cast<std::size_t>(c - 1)];
            const double y1 = ys[static_cast<std::size_t>(r - 1)];
            const double x2 = xs[static_cast<std::size_t>(c)];
            const double y2 = ys[static_cast<std::size_t>(r)];
            surface.FillBox(x1, y1, x2, y2, back);
            surface.DrawBox(x1, y1, x2, y2, lineColour);
        }
    }

    if (styleEntry != kDefault)
        surface.SetLineStyle(previousStyle);
    const std::int32_t previousFore = surface.ForeColor();

    for (int c = 1; c <= nCols; ++c) {
        const int width = table.colWidth(c);
        const double left = xs[static_cast<std::size_t>(c - 1)] + Half(cell.width);
        for (int r = 1; r <= nRows; ++r) {
            std::int32_t& fore = table.style(c, r, 1);
            fore = Resolved(fore, textColour);
            surface.SetForeColor(fore);
            const std::string& text = table.text(c, r);
            const double top = ys[static_cast<std::size_t>(r - 1)];
            surface.SetCurrentPosition(left, top + Half(cell.lineGap));
            const int length = basUnicode::AnsiLen(text);
            int p = 1;
            int k = 1;
            while (length - (p - 1) > width) {
                surface.Print(basUnicode::AnsiMid(text, p, width));
                surface.SetCurrentPosition(left, top + k * lineHeight + Half(cell.lineGap));
                p += width;
                ++k;
            }
            surface.Print(basUnicode::AnsiMid(text, p));
        }
    }
    surface.SetForeColor(previousFore);
}

void PlaceLabelAtCell(DrawSurface& surface, const CharCell& cell, DrawLabel& label, double col, double row, int mode)
{
    label.Move(Nearest(cell.width * col), Nearest(LineHeight(cell) * row + Half(cell.lineGap)));
    if (mode != 1)
        return;
    const double left = label.Left();
    const double bottom = label.Top() + label.Height();
    surface.DrawLine(left, bottom, left + label.Width(), bottom, surface.ForeColor());
}

} // namespace tarvek::anchor::basDraw
