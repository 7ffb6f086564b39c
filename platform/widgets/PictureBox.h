#pragma once
// A drawing area with persistent graphics for the character-grid drawings
// of the dialogs: what the engines' drawing routines (common/DrawSurface.h)
// draw on it stays until Clear(), and is
// repainted from its own image. Its unit is the twip; colours are
// &H00BBGGRR& values. Child controls (entry boxes) are placed on it with
// PlaceLabelAtCell through WidgetLabel.

#include "common/DrawSurface.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace tarvek::widgets {

class PictureBox : public QWidget, public basDraw::DrawSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Everything drawn so far is wiped out (filled with the back colour).
    void Clear();
    // The texts printed since the last Clear, in order (what the drawing
    // says, for whoever needs to read it back).
    const QStringList& PrintedTexts() const { return printed_; }
    // Where each of them was printed, in twips.
    const QList<QPoint>& PrintedPositions() const { return positions_; }

    double TextWidth(std::string_view text) const override;
    double TextHeight(std::string_view text) const override;
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t colour) override;
    void SetCurrentPosition(double x, double y) override;
    void Print(std::string_view text) override;
    std::int32_t ForeColor() const override { return fore_; }
    void SetForeColor(std::int32_t colour) override { fore_ = colour; }
    std::int32_t BackColor() const override { return back_; }
    void SetBackColor(std::int32_t colour) override;
    bool Bold() const override { return bold_; }
    void SetBold(bool bold) override { bold_ = bold; }
    std::int16_t LineStyle() const override { return lineStyle_; }
    void SetLineStyle(std::int16_t style) override { lineStyle_ = style; }
    std::int16_t LineWidth() const override { return lineWidth_; }
    void SetLineWidth(std::int16_t width) override { lineWidth_ = width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage& canvas();
    QFont drawingFont() const;

    QImage image_;
    QStringList printed_;
    QList<QPoint> positions_;
    std::int32_t fore_ = 0;                                      // black
    std::int32_t back_ = static_cast<std::int32_t>(0x8000000Fu); // the button face
    bool bold_ = false;
    std::int16_t lineStyle_ = 0;
    std::int16_t lineWidth_ = 1;
    double x_ = 0.0;
    double y_ = 0.0;
};

// A control placed on a PictureBox by the drawing routines (positions in
// twips on the box).
class WidgetLabel : public basDraw::DrawLabel {
public:
    explicit WidgetLabel(QWidget* control) : control_(control) {}
    void Move(double left, double top) override;
    double Left() const override;
    double Top() const override;
    double Width() const override;
    double Height() const override;

private:
    QWidget* control_;
};

} // namespace tarvek::widgets
