#pragma once
// A drawing surface with persistent graphics, and a control placed on it:
// what the engines' table and figure routines draw on. An interface, so that
// an engine draws without a window system: the forms give it a painter
// (widgets::PictureBox), tests a recorder. Its unit is free (the forms use
// twips). Colours are &H00BBGGRR& values.

#include <cstdint>
#include <string_view>

namespace tarvek::basDraw {

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    virtual double TextWidth(std::string_view text) const = 0;
    virtual double TextHeight(std::string_view text) const = 0;

    virtual void DrawLine(double x1, double y1, double x2, double y2, std::int32_t colour) = 0;
    virtual void DrawBox(double x1, double y1, double x2, double y2, std::int32_t colour) = 0; // outline
    virtual void FillBox(double x1, double y1, double x2, double y2, std::int32_t colour) = 0;
    // Printing starts at the current position (the top-left of the text).
    virtual void SetCurrentPosition(double x, double y) = 0;
    virtual void Print(std::string_view text) = 0;

    virtual std::int32_t ForeColor() const = 0;
    virtual void SetForeColor(std::int32_t colour) = 0;
    virtual std::int32_t BackColor() const = 0;
    virtual void SetBackColor(std::int32_t colour) = 0;
    virtual bool Bold() const = 0;
    virtual void SetBold(bool bold) = 0;
    // Line style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
    // 5 invisible, 6 inside solid. Width in the surface's pixels.
    virtual std::int16_t LineStyle() const = 0;
    virtual void SetLineStyle(std::int16_t style) = 0;
    virtual std::int16_t LineWidth() const = 0;
    virtual void SetLineWidth(std::int16_t width) = 0;
};

// A label that can be placed on a cell.
class DrawLabel {
public:
    virtual ~DrawLabel() = default;
    virtual void Move(double left, double top) = 0;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
};

} // namespace tarvek::basDraw
