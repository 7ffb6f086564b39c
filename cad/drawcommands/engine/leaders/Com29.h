#pragma once
// The orthogonal arrow line over several bars (複数の矢印線（直交）): as
// 複数の矢印線, but the first press picks the bar the first leg stands on
// at a right angle, and the start follows the cursor: the foot of the
// perpendicular on a straight bar's line, the point on the radius through
// the cursor (or through the opposite point) on an arc, or the nearer end
// of an arc the radius misses.

#include "cad/drawcommands/engine/leaders/Com35.h"

#include "platform/cadcore/Arc.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideRightArrowsSelect = 33055;
inline constexpr int kGuideRightArrowsPick = 33056;
inline constexpr int kGuideRightArrowsBend = 33057;

class CCom29 : public CCom35 {
public:
    CCom29(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom29() override;
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    std::string GetComCaption() const override { return "複数の矢印線（直交）"; }

    // The foot of the perpendicular from p on the picked bar; none without
    // one.
    std::optional<CDPoint> GetStartIronPoint(const CDPoint& p) override;
    // The bar under p of the selection, as the picked bar: a copy of an
    // arc, the segment of a line; null when none answers.
    std::unique_ptr<CStroke> GetStartIron(const CDPoint& p) const;

    const CStroke* PickedBar() const noexcept { return bar_.get(); }

protected:
    bool TakeStart(const CDPoint& p) override;
    void FollowBend(const CDPoint& p) override;

private:
    std::unique_ptr<CStroke> bar_;
};

// An angle x (0 <= x < 2 pi) lies on the arc running counter-clockwise from
// s to e (both brought into one turn), its ends left out.
bool RightArrowsOnArc(double x, double s, double e);
// The start on an arc for a cursor at p: the arc's point on the radius
// through p, else on the opposite radius, else the arc's end nearer to p
// (the end when both are as near).
CDPoint RightArrowsArcFoot(const CArc& arc, const CDPoint& p);

} // namespace tarvek::cad::draw
