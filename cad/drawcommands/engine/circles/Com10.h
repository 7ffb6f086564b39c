#pragma once
// The circle by centre and radius ("円", menu "円（中心・半径）"): the first
// press places the centre, a second press or a radius typed into the
// value-input window ends it, and the circle goes to the host (1147).
//
// Also here, for every circle, arc and ellipse command of the library: the
// entry they share (EnterFigure) and the canvas a typed value is drawn on.
//
// A typed value acts only while a radius is awaited (before the centre it is
// ignored), and only its size counts: a negative radius is taken as its
// magnitude, one below 1e-5 ignored, as a press next to the centre is.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"

#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad::draw {

// The host's guide texts of the circle command.
inline constexpr int kGuideCircleCentre = 33017;
inline constexpr int kGuideCircleRadius = 33018;

// Radii (and semi-axes) below this are no figure: the press or value is
// ignored.
inline constexpr double kFigureMinRadius = 1e-5;
// One full turn as the files write it.
inline constexpr double kFigureFullTurn = 6.283185308;
inline constexpr double kFigurePi = 3.141592654;

// The canvas a typed value's own press draws on. The view gives the commands
// no canvas outside a press or a move, so what would be drawn there is
// dropped; the host repaints the view after the entry.
class FigureQuietCanvas : public Canvas {
public:
    void SetMode(DrawMode) override {}
    void SetPen(const CanvasPen&) override {}
    void Polyline(std::span<const CDPoint>) override {}
    void Arc(const CDPoint&, double, double, double) override {}
    void FillPolygon(std::span<const CDPoint>, std::uint32_t) override {}
    void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override {}
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override {}
};

// The entry the circle, arc and ellipse commands share: without a view the
// figure is discarded; without a figure nothing happens; the base's entry
// step; not enough: the figure is discarded; else `complete` finishes it, it
// takes the drawing's current properties and goes to the host (1147), and
// the cycle ends. Returns null (the document owns what was entered).
CStroke* EnterFigure(CComBase& command, std::unique_ptr<CStroke>& figure,
                     const std::function<void(CStroke&)>& complete = {});
// The drawing's current properties 0 to 2 on a new entity (nothing without
// a view).
void TakeCurrentProperties(const CComBase& command, CStroke& stroke);
// The entity pointer a press returns to the host (0 for none).
inline unsigned long FigureHandle(const CStroke* stroke) noexcept
{
    return reinterpret_cast<unsigned long>(stroke);
}
// The figure's circle or arc for the rubber band, in the canvas's mode and
// pen: a closed circle a full turn, an arc from its start to its end angle.
void DrawFigureArc(Canvas& dc, const CViewInfo& view, const CArc& arc);
// The view the command draws on (null without a host or a view).
CViewInfo* FigureView(const CComBase& command);
// The figure drawn once as it stands, in the canvas's mode (XOR: twice
// erases); false without a view or a figure.
bool DrawFigureStroke(const CComBase& command, Canvas& dc, const CStroke* figure);
// A cursor move over the rubber band, by the move state: 0 (nothing on
// screen) `follow`, then `draw`, and state 1; 1 `draw` (erasing), `follow`,
// `draw` again; otherwise `draw` only.
void MoveFigureBand(CComBase& command, const std::function<void()>& follow, const std::function<void()>& draw);
// A cursor move over `figure`'s band, nothing before the first press or
// without a view: the figure's pen, then the move states of MoveFigureBand,
// `draw` given the view.
void FollowFigureBand(CComBase& command, Canvas& dc, const CStroke* figure, const std::function<void()>& follow,
                      const std::function<void(Canvas&, const CViewInfo&)>& draw);
// The band `draw` shows of `figure`, drawn once in XOR with the figure's
// pen; false without a view or a figure.
bool DrawFigureBand(const CComBase& command, Canvas& dc, const CStroke* figure,
                    const std::function<void(Canvas&, const CViewInfo&)>& draw);
// Erases the band when it is on screen (move state 1); move state 0 after.
void EraseFigureBand(CComBase& command, Canvas& dc, const CStroke* figure,
                     const std::function<void(Canvas&, const CViewInfo&)>& draw);
// After a repaint the band on screen is gone: drawn again when it was there,
// so that the next move's erasing finds it; else move state 0.
void RedrawFigureBand(CComBase& command, Canvas& dc, const CStroke* figure,
                      const std::function<void(Canvas&, const CViewInfo&)>& draw);
// The end of input: enough, and the entry command to the view.
void HandOverFigure(CComBase& command);

class CCom10 : public CComBase {
public:
    explicit CCom10(const HostStrings& strings);
    ~CCom10() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void OnInputParam(double value) override;
    // After a repaint the band on screen is gone: drawn again, so that the
    // next move's erasing finds it.
    void DrawTemp(Canvas& dc) override;
    std::string GetComCaption() const override { return "円"; }

    // Radius := the distance from the centre to p; 0 and nothing changed
    // below 1e-5, else 1.
    int SetRad(const CDPoint& p);

    // The circle under construction (null before the centre).
    const CArc* Figure() const noexcept { return dynamic_cast<const CArc*>(building_.get()); }

protected:
    CArc* Arc() noexcept { return dynamic_cast<CArc*>(building_.get()); }
    // Draws the rubber figure of the last cursor point once (XOR: twice
    // erases); the circle and the line from the centre to the cursor.
    virtual void DrawBand(Canvas& dc, const CViewInfo& view);
    // Erases the rubber figure when it is on screen; move state 0 after.
    void EraseBand(Canvas& dc);
    // Shows `value` in the value-input window (1153) at the drawing scale.
    void ShowInputValue(double value);
    // A length typed into the value-input window, in paper millimetres: read
    // in the unit the window shows, as the moving read-out is (a radius
    // shown as 2500 原寸 mm at 1:100 is typed as 2500, not as 25). Infinite
    // for a unit the window cannot have.
    double TypedLength(double value) const;
    void HideInput();
    // The end of input: enough, and the entry command to the view.
    void EndOfInput();
};

} // namespace tarvek::cad::draw
