/*
 * Builds a circle touching two picked lines. The first two presses reduce the picks to seg1_ and
 * seg2_ and derive bisector_; after that PlaceCircle turns a cursor point into centre_ and
 * radius_, which the band, the repaint and the entry all read. Because the XOR band is erased by
 * redrawing those same values, erasing has to precede PlaceCircle. Unlike the sibling commands,
 * the last press calls OnEntryStroke directly, and the circle is created only there.
 */
#include "cad/drawcommands/engine/circles/Com14.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

namespace {

// A foot this near the crossing gives the pick no direction.
constexpr double kTangentFootTolerance = 1e-6;

CDPoint tangentMid(const CDPoint& a, const CDPoint& b)
{
    return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// When d is the distance between the points, the result lies one unit from `from`: (0, 0) towards
// (6, 8) with d = 10 gives (0.6, 0.8). Callers test d first, as it must not be zero.
CDPoint tangentToward(const CDPoint& from, const CDPoint& to, double d)
{
    return CDPoint(from.x + (to.x - from.x) / d, from.y + (to.y - from.y) / d);
}

} // namespace

CCom14::CCom14(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, strings.Get(kGuideTangentFirstLine));
    SetGuide(1, strings.Get(kGuideTangentSecondLine));
    SetGuide(2, strings.Get(kGuideTangentPlace));
}

CCom14::~CCom14() = default;

void CCom14::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
}

// Leaves the step count and radius_ alone; callers reset those themselves.
void CCom14::ClearArc()
{
    line1_.reset();
    line2_.reset();
    seg1_.reset();
    seg2_.reset();
    side_ = 1;
    start_ = 0.0;
    end_ = kFigureFullTurn;
}

// Keeps the segment as picked along with the foot of the press; SetVect2 needs that foot to know
// which side of the crossing was meant.
bool CCom14::SetVect1(Canvas& dc, const CViewInfo* view, const CDPoint& p, const CVect& picked)
{
    seg1_ = picked;
    CrossLP(picked, p, foot1_);
    line1_ = CreateOneLine(picked.start.x, picked.start.y, picked.end.x, picked.end.y);
    if (view)
        line1_->Hilight(dc, *view, 1);
    AddCT();
    return true;
}

bool CCom14::SetVect2(Canvas& dc, const CViewInfo* view, const CDPoint& p, const CVect& picked)
{
    const CVect first = *seg1_;
    // The same segment, in either direction, cannot serve as both lines.
    if ((picked.start == first.start && picked.end == first.end) ||
        (picked.start == first.end && picked.end == first.start))
        return false;
    CDPoint foot2;
    CrossLP(picked, p, foot2);
    CDPoint cross;
    const int meets = CrossLL(0.0, first, picked, cross);
    CVect s1 = first;
    CVect s2 = picked;
    if (meets >= 0) {
        const double d1 = Hypot(foot1_, cross);
        const double d2 = Hypot(foot2, cross);
        if (d1 < kTangentFootTolerance) {
            // The first pick lies on the crossing: pick both again.
            ClearArc();
            SetCT(0);
            return false;
        }
        if (d2 < kTangentFootTolerance)
            return false;
        // Equal unit lengths put the midpoint of the two ends on the angle's bisector: with the
        // crossing at (0, 0) and feet (5, 0) and (0, 3), the ends are (1, 0) and (0, 1), the
        // midpoint (0.5, 0.5). The raw feet would give (2.5, 1.5), off the bisector.
        s1 = CVect(cross, tangentToward(cross, foot1_, d1));
        s2 = CVect(cross, tangentToward(cross, foot2, d2));
        bisector_ = CVect(cross, tangentMid(s1.end, s2.end));
    } else {
        // Parallel: the unit ends from each start towards its foot (a foot
        // on the start keeps the segment's end, any other point of the line
        // serving as well); the bisector is the midline.
        const double d1 = Hypot(foot1_, s1.start);
        const double d2 = Hypot(foot2, s2.start);
        if (d1 >= kTangentFootTolerance)
            s1.end = tangentToward(s1.start, foot1_, d1);
        if (d2 >= kTangentFootTolerance)
            s2.end = tangentToward(s2.start, foot2, d2);
        cross = tangentMid(s1.start, s2.start);
        bisector_ = CVect(cross, tangentMid(s1.end, s2.end));
        // Opposite directions can make both midpoints coincide: (0, 0) to (1, 0) and (10, 4) to
        // (9, 4) both give (5, 2). Pairing starts with ends gives (4.5, 2) and (5.5, 2), a usable
        // midline.
        if (bisector_.start == bisector_.end)
            bisector_ = CVect(tangentMid(s1.start, s2.end), tangentMid(s1.end, s2.start));
    }
    // Stored only after the last refusal, so a refused second pick does not leave a half-changed
    // pair.
    seg1_ = s1;
    seg2_ = s2;
    foot2_ = foot2;
    cross_ = cross;
    line2_ = CreateOneLine(picked.start.x, picked.start.y, picked.end.x, picked.end.y);
    if (view)
        line2_->Hilight(dc, *view, 1);
    AddCT();
    SetMoveStat(0);
    return true;
}

unsigned long CCom14::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    ReSetEnough();
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    CViewInfo* view = host->GetViewInfo();
    if (GetCT() == 0 || GetCT() == 1) {
        CDPoint nearest;
        double distance = 0.0;
        CStroke* picked = GetManage().GetSnapedStroke(p, nearest, distance, 2.0);
        if (!picked || picked->GetStrokeType() != stroke_type::kLine)
            return 0;
        const std::optional<CVect> segment = picked->SectionPicup(p);
        if (!segment)
            return 0;
        const bool taken = GetCT() == 0 ? SetVect1(dc, view, p, *segment) : seg1_ && SetVect2(dc, view, p, *segment);
        return taken ? reinterpret_cast<unsigned long>(picked) : 0;
    }
    if (GetCT() == 2) {
        // The band goes; the press places the circle itself, wherever the
        // last move left it.
        CViewInfo* bandView = host->GetViewInfo();
        if (GetMoveStat() == 1 && bandView) {
            XORmode(dc);
            dc.SelectPen(host->GetRubberPen());
            MyArc(dc, *bandView, centre_, radius_, start_, end_);
        }
        SetMoveStat(0);
        PlaceCircle(p);
        // OnEntryStroke gives up unless this is set, and the start of this method clears it on
        // every press.
        SetEnough();
        OnEntryStroke();
    }
    return 0;
}

// With the axes as lines and c at (3, 1), the feet are (3, 0) and (0, 1); the x axis is nearer,
// its perpendicular x = 3 meets the bisector at (3, 3), and the radius is 3. When neither foot is
// nearer, the previous side is kept, so the circle does not jump.
void CCom14::PlaceCircle(const CDPoint& c)
{
    if (!seg1_ || !seg2_)
        return;
    CrossLP(*seg1_, c, foot1_);
    CrossLP(*seg2_, c, foot2_);
    const int nearer = NearDist(c, foot1_, foot2_);
    if (nearer == 1 || nearer == 2)
        side_ = nearer;
    else if (side_ != 2)
        side_ = 1;
    const CVect& s = side_ == 1 ? *seg1_ : *seg2_;
    const CDPoint& f = side_ == 1 ? foot1_ : foot2_;
    const CDPoint along = Hypot(f, s.start) < kTangentFootTolerance ? s.end : s.start;
    const CDPoint turned = Rotate(along, 1.570796327, f);
    CDPoint centre;
    if (CrossLL(0.0, f, turned, bisector_.start, bisector_.end, centre) < 0) {
        // The perpendicular runs along the bisector: no circle here.
        radius_ = 0.0;
        return;
    }
    centre_ = centre;
    radius_ = Hypot(f, centre_);
}

void CCom14::DrawCircle(Canvas& dc, const CViewInfo& view, const CDPoint& c)
{
    PlaceCircle(c);
    MyArc(dc, view, centre_, radius_, start_, end_);
}

void CCom14::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() != 2)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    switch (GetMoveStat()) {
    case 0:
        SetMoveStat(1);
        DrawCircle(dc, *view, p);
        break;
    case 1:
        // Erases the previous circle; DrawCircle then overwrites the centre and radius this needs.
        MyArc(dc, *view, centre_, radius_, start_, end_);
        DrawCircle(dc, *view, p);
        break;
    default:
        MyArc(dc, *view, centre_, radius_, start_, end_);
        break;
    }
    lastPoint_ = p;
}

void CCom14::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() != 2 || GetMoveStat() != 1 || !view) {
        SetMoveStat(0);
        return;
    }
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    // Redrawn from the stored values without placing it anew, so the next move erases exactly this
    // circle.
    MyArc(dc, *view, centre_, radius_, start_, end_);
}

CStroke* CCom14::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    if (!GetEnough() || !host)
        return nullptr;
    // Without a usable circle nothing is added, yet the picks are still released and the cycle
    // ends.
    if (radius_ > 1e-6) {
        auto arc = std::make_unique<CArc>(centre_, radius_, arcFlag_, start_, end_);
        TakeCurrentProperties(*this, *arc);
        arc->Calc3Points();
        // Ownership passes to the host here, so properties and points have to be set before.
        host->AddEntity(std::move(arc));
    }
    if (line1_)
        line1_->CancelHilight();
    if (line2_)
        line2_->CancelHilight();
    ClearArc();
    // PlaceCircle leaves the radius untouched while the segments are missing, so an old one would
    // otherwise survive into the next cycle.
    radius_ = 0.0;
    SetMoveStat(0);
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw
