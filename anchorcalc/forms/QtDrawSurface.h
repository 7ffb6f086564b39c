#pragma once
// The drawing surface of the character-grid tables (basDraw) on a QPainter:
// the surface's unit is the twip, 15 to a pixel, colours are &H00BBGGRR&
// values. The painter draws on whatever it was opened on (a picture box's
// pixmap, an image in a test). Labels placed on cells are plain widgets,
// moved in twips within their parent.

#include "anchorcalc/engine/basDrawTable.h"

#include <QFont>

class QPainter;
class QWidget;

namespace tarvek::anchor::forms {

class QtDrawSurface : public basDraw::DrawSurface {
public:
    // Fore colour black, back colour white, solid lines one pixel wide.
    QtDrawSurface(QPainter& painter, const QFont& font);

    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void SetCurrentPosition(double x, double y) override;
    // Prints at the current position and moves it to the next line.
    void Print(std::string_view text) override;
    std::int32_t ForeColor() const override { return fore_; }
    void SetForeColor(std::int32_t colour) override { fore_ = colour; }
    std::int32_t BackColor() const override { return back_; }
    void SetBackColor(std::int32_t colour) override { back_ = colour; }
    bool Bold() const override { return font_.bold(); }
    void SetBold(bool bold) override { font_.setBold(bold); }
    std::int16_t LineStyle() const override { return lineStyle_; }
    void SetLineStyle(std::int16_t style) override { lineStyle_ = style; }
    std::int16_t LineWidth() const override { return lineWidth_; }
    void SetLineWidth(std::int16_t width) override { lineWidth_ = width; }

private:
    void usePen(std::int32_t colour);

    QPainter& painter_;
    QFont font_;
    std::int32_t fore_ = 0x000000;
    std::int32_t back_ = 0xFFFFFF;
    std::int16_t lineStyle_ = 0;
    std::int16_t lineWidth_ = 1;
    double x_ = 0.0;
    double y_ = 0.0;
};

// A label widget placed on the grid, in twips of its parent.
class QtDrawLabel : public basDraw::DrawLabel {
public:
    explicit QtDrawLabel(QWidget& label) : label_(label) {}

    void Move(double left, double top) override;
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;

private:
    QWidget& label_;
};

} // namespace tarvek::anchor::forms
