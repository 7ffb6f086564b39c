/*
 * Varies the several-bar arrow command so that its first leg meets a picked bar at a right angle.
 * TakeStart stores a private copy of the bar nearest the first press; from then on FollowBend
 * recomputes start_ from that copy whenever the base class reports a new cursor or bend position.
 * Press counting, drawing and the hand-over stay in CCom35, which reads start_.
 */
#include "cad/drawcommands/engine/leaders/Com29.h"

#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"

#include <cmath>

namespace tarvek::cad::draw {

bool RightArrowsOnArc(double x, double s, double e)
{
    // The second half serves an arc that passes angle 0. With s = 5.5 and e = 1.0, x = 6.0 passes
    // by x > s and x = 0.5 by e > x, while 3.0 fails both. Equal s and e match nothing, hence the
    // separate circle test in the caller.
    return (x > s && e > x && e > s) || (e < s && (x > s || e > x));
}

CDPoint RightArrowsArcFoot(const CArc& arc, const CDPoint& p)
{
    const CDPoint& c = arc.GetOri();
    const double r = arc.GetRad();
    const double a = NormalizeAngle(MyAtan(c, p));
    // The opposite side of the centre, brought back into one turn: a = 4.0 gives 7.14, then about
    // 0.86.
    const double b = NormalizeAngle(a + 3.141592654);
    // A whole circle has every angle.
    const bool circle = arc.GetArcFlag() == 0;
    const double s = NormalizeAngle(arc.GetAngleS());
    const double e = NormalizeAngle(arc.GetAngleE());
    // The cursor's own side is tried before the opposite one, so the start jumps across the centre
    // only when the near side is off the arc.
    if (circle || RightArrowsOnArc(a, s, e))
        return CDPoint(c.x + r * std::cos(a), c.y + r * std::sin(a));
    if (RightArrowsOnArc(b, s, e))
        return CDPoint(c.x + r * std::cos(b), c.y + r * std::sin(b));
    const CDPoint first = arc.GetStartPoint();
    const CDPoint last = arc.GetEndPoint();
    return NearDist(p, first, last) == 1 ? first : last;
}

CCom29::CCom29(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state) : CCom35(strings, std::move(state))
{
    // Runs after the CCom35 constructor and replaces the five guide texts it has just set.
    SetGuideTexts(strings, {kGuideRightArrowsSelect, kGuideRightArrowsPick, kGuideRightArrowsBend, kGuideArrowsEnd,
                            kGuideArrowsTexts});
}

CCom29::~CCom29() = default;

std::unique_ptr<CComBase> CCom29::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom29>(*context.strings, context.state);
}

std::unique_ptr<CStroke> CCom29::GetStartIron(const CDPoint& p) const
{
    const CStroke* best = nullptr;
    if (!Group())
        return nullptr;
    double nearest = static_cast<double>(9.0E+20f);
    for (const CStroke& bar : *Group()) {
        const int type = bar.GetStrokeType();
        if (type != stroke_type::kLine && type != stroke_type::kArc)
            continue;
        CDPoint on;
        double distance = 0.0;
        // The strict comparison keeps the earlier bar in the group when two are equally near.
        if (bar.GetOnlineNear(p, on, distance) == 1 && distance < nearest) {
            nearest = distance;
            best = &bar;
        }
    }
    if (!best)
        return nullptr;
    if (best->GetStrokeType() == stroke_type::kArc)
        return best->Copy(CDPoint(0.0, 0.0));
    // A line may have many points; only the segment picked at p becomes the bar, so the right
    // angle refers to that segment and not to the whole polyline.
    const std::optional<CVect> segment = best->SectionPicup(p);
    if (!segment)
        return nullptr;
    auto line = std::make_unique<CLine>();
    line->CopyData(*best);
    line->AddPt(segment->start);
    line->AddPt(segment->end);
    return line;
}

std::optional<CDPoint> CCom29::GetStartIronPoint(const CDPoint& p)
{
    if (!bar_)
        return std::nullopt;
    if (const auto* arc = dynamic_cast<const CArc*>(bar_.get()))
        return RightArrowsArcFoot(*arc, p);
    // bar_ is filled from GetStartIron alone, which gives either an arc's copy or a two-point
    // line, so what is no arc has points 0 and 1.
    const auto& segment = static_cast<const CLine&>(*bar_);
    CDPoint foot;
    // The foot belongs to the segment's endless line and may fall past its ends: for (0,0)-(10,0)
    // and a cursor at (12,5) it is (12,0).
    CrossLP(segment.GetPt(0), segment.GetPt(1), p, foot);
    return foot;
}

bool CCom29::TakeStart(const CDPoint& p)
{
    std::unique_ptr<CStroke> bar = GetStartIron(p);
    // Returning false leaves the base class's press count at 0, so the next press tries again to
    // pick a bar.
    if (!bar)
        return false;
    bar_ = std::move(bar);
    // Until the cursor moves the leg starts at the foot of the press.
    if (const std::optional<CDPoint> start = GetStartIronPoint(p))
        start_ = *start;
    return true;
}

void CCom29::FollowBend(const CDPoint& p)
{
    if (const std::optional<CDPoint> start = GetStartIronPoint(p))
        start_ = *start;
}

} // namespace tarvek::cad::draw
