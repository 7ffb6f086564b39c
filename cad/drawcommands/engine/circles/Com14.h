#pragma once
// The circle tangent to two lines ("2直線に接する円"): the user picks a
// segment of a first line and one of a second; the circle then follows the
// cursor, touching both lines, its tangent point on the nearer line at the
// foot of the perpendicular from the cursor; a third press enters it into
// the document.
//
// Every candidate centre lies on the bisector the two picks give: of the
// angle between meeting lines (the quadrant holding both picks), or the
// midline of parallel ones. A pick whose foot lies on the lines' crossing
// gives no direction there and is refused (the second pick; a first pick
// found there starts the picking again). The tangent line's perpendicular
// at the foot F takes the segment's end when |F - start| < 1e-6, its start
// otherwise, so it never degenerates to the foot itself.

#include "cad/drawcommands/engine/circles/Com10.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideTangentFirstLine = 33025;
inline constexpr int kGuideTangentSecondLine = 33026;
inline constexpr int kGuideTangentPlace = 33027;

class CCom14 : public CComBase {
public:
    explicit CCom14(const HostStrings& strings);
    ~CCom14() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    // After a repaint: the circle drawn again.
    void DrawTemp(Canvas& dc) override;
    std::string GetComCaption() const override { return "2直線に接する円"; }

    // The circle that follows the cursor C: its centre and radius.
    void PlaceCircle(const CDPoint& c);
    const CDPoint& Centre() const noexcept { return centre_; }
    double Radius() const noexcept { return radius_; }
    int Side() const noexcept { return side_; }
    const CVect& Bisector() const noexcept { return bisector_; }

protected:
    // Takes the picked segment as the first (second) line; false when the
    // pick is refused.
    bool SetVect1(Canvas& dc, const CViewInfo* view, const CDPoint& p, const CVect& picked);
    bool SetVect2(Canvas& dc, const CViewInfo* view, const CDPoint& p, const CVect& picked);
    void DrawCircle(Canvas& dc, const CViewInfo& view, const CDPoint& c);
    void ClearArc();

    std::unique_ptr<CLine> line1_;
    std::unique_ptr<CLine> line2_;
    std::optional<CVect> seg1_;
    std::optional<CVect> seg2_;
    CVect bisector_;
    CDPoint foot1_;
    CDPoint foot2_;
    CDPoint cross_;
    int side_ = 1;
    CDPoint centre_;
    double radius_ = 0.0;
    int arcFlag_ = 0;
    double start_ = 0.0;
    double end_ = kFigureFullTurn;
};

} // namespace tarvek::cad::draw
