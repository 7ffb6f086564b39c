#pragma once
// The open curves: "開曲線" (CCom07, a spline through the pressed points) and
// "ベジエ曲線を追加" (CCom144, a Bezier curve with the pressed points as its
// control polygon). Presses fix points; the curve's last point (the floating
// point) follows the cursor, so the curve shows as it would with a point
// there. The user's entry command, from three pressed points on, drops the
// floating point and hands the curve to the host (1147).
//
// A press places its own point (not where the last move left the floating
// point, which a snapped press or one without a move would miss), and a back
// step below three pressed points takes the enough flag back, so an entry
// never hands over a curve of two points.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Spline.h"

#include <functional>
#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideCurveFirst = 33011;
inline constexpr int kGuideCurveNext = 33089;
inline constexpr int kGuideBezierFirst = 61457;
inline constexpr int kGuideBezierNext = 61458;
// Pressed points a curve needs.
inline constexpr int kCurveMinPoints = 3;

// The entry the curve commands share, once the floating point is gone: the
// base's entry step; without enough, a host or `pressed` points of at least
// kCurveMinPoints the curve is discarded; else it takes the drawing's current
// properties and goes to the host (1147). Returns null.
CStroke* EnterCurve(CComBase& command, std::unique_ptr<CStroke>& curve, int pressed);

// A curve's first press: `curve` with `copies` of p (the pressed point, the
// floating point and, for a closed curve, the closing point) becomes the
// figure, and the count starts at one. Returns the figure's handle.
unsigned long StartCurve(CComBase& command, std::unique_ptr<CStroke>& figure, CDPoint& lastPoint,
                         std::unique_ptr<CCurveLine> curve, const CDPoint& p, int copies);
// A further press on a curve: the curve on screen is erased, `place` fixes
// p, the curve is drawn again, the count goes up and from kCurveMinPoints
// pressed points the curve is enough. Returns the figure's handle.
unsigned long FixCurvePoint(CComBase& command, Canvas& dc, std::unique_ptr<CStroke>& figure, CDPoint& lastPoint,
                            const CDPoint& p, const std::function<void()>& place);

class CCom07 : public CComBase {
public:
    explicit CCom07(const HostStrings& strings);
    ~CCom07() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnBackPoint() override;
    // Only resets the move state: the next move draws without erasing.
    void DrawTemp(Canvas& dc) override;
    int GetEnBack() const override { return GetCT() > 0 ? 1 : 0; }
    // Guide text 0 before the first point, 1 from it on.
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "開曲線"; }

    // The curve entity this command builds.
    virtual std::unique_ptr<CCurveLine> CreateNewEntitie() const;

    // The curve under construction (null before the first point).
    const CCurveLine* Curve() const noexcept { return dynamic_cast<const CCurveLine*>(building_.get()); }

protected:
    CCurveLine* EditCurve() noexcept { return dynamic_cast<CCurveLine*>(building_.get()); }
    // Draws the curve once in XOR (twice erases); false without a view.
    bool DrawCurve(Canvas& dc);

    std::string guides_[2];
};

class CCom144 : public CCom07 {
public:
    explicit CCom144(const HostStrings& strings);
    ~CCom144() override;
    std::string GetComCaption() const override { return "ベジエ曲線を追加"; }
    std::unique_ptr<CCurveLine> CreateNewEntitie() const override;
};

} // namespace tarvek::cad::draw
