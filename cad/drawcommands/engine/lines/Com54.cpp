/*
 * Draws a row of lines square to a picked base, spaced along it by a pitch, either with two set
 * lengths or running out to the nearest crossings with selected targets. The base is measured by
 * length from its start, so the row is built from two numbers whatever the entity's shape. The
 * command's counter goes from 0 (pick the base) through 1 (dialog, selection of targets), 2
 * (start) and 3 (end) to 4 (entry). Presses, a typed start and the end of the selection move it
 * on. Preview and entry go through the same scan.
 */
#include "cad/drawcommands/engine/lines/Com54.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/ViewInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tarvek::cad::draw {

namespace {

constexpr double kCom54QuarterTurn = 1.570796327;
// Rounding along the base: a row ending on its end length keeps that line.
constexpr double kCom54Slack = 1e-9;
// A press farther than this many pixels from every entity picks nothing.
constexpr double kCom54PickPixels = 16.0;

// The segment point nearest p: its parameter along a-b (0..1).
double com54Project(const CDPoint& a, const CDPoint& b, const CDPoint& p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A repeated vertex gives a segment without direction; its first point stands for it, and the
    // division below is avoided.
    if (len2 <= 0.0)
        return 0.0;
    // For a = (0, 0), b = (10, 0) and p = (13, 4) the raw parameter is 1.3, clamped to 1: beyond
    // an end, that end is the nearest point.
    return std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
}

// The crossing of p0-p1 with q0-q1 as p0 + t (p1 - p0), both within their
// ends (touching counts); parallel segments give none.
bool com54Cross(const CDPoint& p0, const CDPoint& p1, const CDPoint& q0, const CDPoint& q1, double& t)
{
    const double rx = p1.x - p0.x;
    const double ry = p1.y - p0.y;
    const double sx = q1.x - q0.x;
    const double sy = q1.y - q0.y;
    const double den = rx * sy - ry * sx;
    // den is this scale times the sine of the angle between the two, so the test below depends on
    // the angle alone and not on how long the segments are. A segment of no length gives scale 0
    // and no crossing.
    const double scale = std::hypot(rx, ry) * std::hypot(sx, sy);
    if (scale <= 0.0 || std::fabs(den) <= 1e-12 * scale)
        return false;
    const double qx = q0.x - p0.x;
    const double qy = q0.y - p0.y;
    const double tt = (qx * sy - qy * sx) / den;
    const double uu = (qx * ry - qy * rx) / den;
    constexpr double eps = 1e-9;
    // The slack counts a crossing that rounding puts just past an end; the clamp then keeps the
    // point within p0-p1.
    if (tt < -eps || tt > 1.0 + eps || uu < -eps || uu > 1.0 + eps)
        return false;
    t = std::clamp(tt, 0.0, 1.0);
    return true;
}

std::unique_ptr<CLine> com54Line(const CDPoint& a, const CDPoint& b)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(a);
    line->AddPt(b);
    return line;
}

} // namespace

// --- the base ------------------------------------------------------------------

std::optional<Com54Base> Com54Base::From(const CStroke& picked)
{
    Com54Base base;
    if (const auto* arc = dynamic_cast<const CArc*>(&picked)) {
        // Written negated so that a NaN radius is refused together with zero and negative ones.
        if (!(arc->GetRad() > 0.0))
            return std::nullopt;
        base.arc_ = *arc;
        base.length_ = arc->GetLength();
        return base;
    }
    std::unique_ptr<CStroke> edge = picked.GetEdgeLine();
    // Points into `edge` or, further down, into `lines`, so both owners must live until the points
    // are copied. From then on the base does not depend on the picked entity.
    const CLine* line = dynamic_cast<const CLine*>(edge.get());
    std::unique_ptr<CMyObList> lines;
    if (!line) {
        // An ellipse has no edge of its own: its lines serve.
        lines = picked.TransformIntoLines();
        if (lines && !lines->IsEmpty())
            line = dynamic_cast<const CLine*>(&lines->GetAt(0));
    }
    if (!line || line->GetSize() < 2)
        return std::nullopt;
    base.points_ = line->GetPointArray();
    // Repeating the first point makes the closing side an ordinary segment, so the searches below
    // need no case for closed lines.
    if (line->IsClosed())
        base.points_.push_back(base.points_.front());
    // The running length at each vertex: (0, 0), (3, 0), (3, 4) gives 0, 3, 7. The values never
    // fall, which PointAt's binary search relies on.
    base.along_.assign(base.points_.size(), 0.0);
    for (std::size_t i = 1; i < base.points_.size(); ++i)
        base.along_[i] = base.along_[i - 1] + Hypot(base.points_[i - 1], base.points_[i]);
    base.length_ = base.along_.back();
    // Points that all coincide give no direction; refusing them here guarantees PointAt at least
    // one segment with a length.
    if (!(base.length_ > 0.0))
        return std::nullopt;
    return base;
}

// Finds the place on the base nearest to p and answers its length from the start, which is how a
// press beside the base becomes a place in the row. Between equally near segments the earlier one
// wins, as only a smaller distance replaces the best.
double Com54Base::LengthAt(const CDPoint& p) const
{
    if (arc_) {
        // Angles here count from the arc's start. With a sweep of 90 degrees, p at 180 is 90 past
        // the end and 180 short of the start, so the end is taken; at 315 it is 225 past and 45
        // short, so the start is.
        const double turn = NormalizeAngle(MyAtan(arc_->GetOri(), p) - arc_->GetAngleS());
        const double sweep = arc_->GetSweep();
        if (turn <= sweep)
            return turn * arc_->GetRad();
        // Past the end: the nearer end of the two.
        return (turn - sweep) < (2.0 * std::acos(-1.0) - turn) ? length_ : 0.0;
    }
    double best = std::numeric_limits<double>::infinity();
    double at = 0.0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const double t = com54Project(points_[i], points_[i + 1], p);
        const CDPoint q(points_[i].x + t * (points_[i + 1].x - points_[i].x),
                        points_[i].y + t * (points_[i + 1].y - points_[i].y));
        const double d = Hypot(q, p);
        if (d < best) {
            best = d;
            at = along_[i] + t * (along_[i + 1] - along_[i]);
        }
    }
    return at;
}

// An arc goes through LengthAt and PointAt and leaves `segment` untouched; a polyline also hands
// back the segment the point lies on. `segment` may be null.
CDPoint Com54Base::Nearest(const CDPoint& p, CVect* segment) const
{
    if (arc_) {
        CDPoint point;
        double direction = 0.0;
        PointAt(LengthAt(p), point, direction);
        return point;
    }
    double best = std::numeric_limits<double>::infinity();
    CDPoint nearest = points_.front();
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const double t = com54Project(points_[i], points_[i + 1], p);
        const CDPoint q(points_[i].x + t * (points_[i + 1].x - points_[i].x),
                        points_[i].y + t * (points_[i + 1].y - points_[i].y));
        const double d = Hypot(q, p);
        if (d < best) {
            best = d;
            nearest = q;
            if (segment)
                *segment = CVect(points_[i], points_[i + 1]);
        }
    }
    return nearest;
}

// Turns a length back into a point, with the angle across the base there: outward from the centre
// on an arc, a quarter turn on from the segment's direction on a polyline. False, both outputs
// untouched, when s is NaN or off the base by more than the slack; Com54MakeRow ends its row on
// that.
bool Com54Base::PointAt(double s, CDPoint& point, double& direction) const
{
    const double slack = kCom54Slack * std::max(1.0, length_);
    if (!(s >= -slack && s <= length_ + slack))
        return false;
    s = std::clamp(s, 0.0, length_);
    if (arc_) {
        const double angle = arc_->GetAngleS() + s / arc_->GetRad();
        const CDPoint& c = arc_->GetOri();
        point = CDPoint(c.x + arc_->GetRad() * std::cos(angle), c.y + arc_->GetRad() * std::sin(angle));
        direction = MyAtan(c, point);
        return true;
    }
    // The segment holding s; a vertex belongs to the segment after it, the
    // last one to the last segment.
    auto it = std::upper_bound(along_.begin(), along_.end(), s);
    // With along_ at 0, 3, 7, s = 3 stops at the 7 and gives segment 1; s = 7 runs off the end,
    // gives 2, and is pulled back to segment 1 below.
    std::size_t i = it == along_.begin() ? 0 : static_cast<std::size_t>(it - along_.begin()) - 1;
    if (i + 1 >= points_.size())
        i = points_.size() - 2;
    // Repeated last vertices put s = length_ on a segment of no length, which has no direction:
    // step back to one that has.
    while (i > 0 && along_[i + 1] - along_[i] <= 0.0)
        --i;
    while (i + 2 < points_.size() && along_[i + 1] - along_[i] <= 0.0)
        ++i;
    const double len = along_[i + 1] - along_[i];
    const double t = len > 0.0 ? (s - along_[i]) / len : 0.0;
    const CDPoint& a = points_[i];
    const CDPoint& b = points_[i + 1];
    point = CDPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    direction = MyAtan(a, b) + kCom54QuarterTurn;
    return true;
}

// --- the targets ---------------------------------------------------------------

Com54Targets::Com54Targets(const CMyObList& targets)
{
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = maxX;
    minX_ = std::numeric_limits<double>::infinity();
    minY_ = minX_;
    // Plain lines are split into copied segments for the grid. Other kinds are kept as pointers
    // and asked for their crossings directly, so the target list must outlive this object.
    for (const CStroke& s : targets) {
        const auto* line = dynamic_cast<const CLine*>(&s);
        if (!line || s.GetStrokeType() != stroke_type::kLine) {
            others_.push_back(&s);
            continue;
        }
        const std::vector<CDPoint>& pts = line->GetPointArray();
        const std::size_t n = pts.size();
        // A closed line of n > 2 points has n segments, the modulo below leading the last one back
        // to point 0; otherwise there are n - 1, and none for an empty line or a single point.
        const std::size_t count = line->IsClosed() && n > 2 ? n : (n > 0 ? n - 1 : 0);
        for (std::size_t i = 0; i < count; ++i) {
            const Segment seg{pts[i], pts[(i + 1) % n]};
            segments_.push_back(seg);
            minX_ = std::min({minX_, seg.a.x, seg.b.x});
            minY_ = std::min({minY_, seg.a.y, seg.b.y});
            maxX = std::max({maxX, seg.a.x, seg.b.x});
            maxY = std::max({maxY, seg.a.y, seg.b.y});
        }
    }
    if (segments_.empty())
        return;
    // Square cells, about one per segment over the targets' box (a long
    // narrow box gets many along and few across), never more than 256 a
    // side, so that a probe crosses few cells whatever the targets' shape.
    const double width = maxX - minX_;
    const double height = maxY - minY_;
    const double extent = std::max({width, height, 1e-6});
    const double count = static_cast<double>(segments_.size());
    const double area = width * height;
    // 100 segments over a box of 200 by 50 get cells of sqrt(10000 / 100) = 10, so 20 by 5 of
    // them. A box without area divides its longer side by the count instead, and the 1e-6 floor on
    // that side keeps the cell above zero.
    const double cell = std::max(area > 0.0 ? std::sqrt(area / count) : extent / count, extent / 256.0);
    cellW_ = cell;
    cellH_ = cell;
    nx_ = std::clamp(static_cast<int>(std::ceil(width / cell)), 1, 256);
    ny_ = std::clamp(static_cast<int>(std::ceil(height / cell)), 1, 256);
    grid_.assign(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_), {});
    stamp_.assign(segments_.size(), 0);
    for (std::size_t k = 0; k < segments_.size(); ++k) {
        const Segment& seg = segments_[k];
        int i0 = 0;
        int j0 = 0;
        int i1 = 0;
        int j1 = 0;
        Cells(std::min(seg.a.x, seg.b.x), std::min(seg.a.y, seg.b.y), std::max(seg.a.x, seg.b.x),
              std::max(seg.a.y, seg.b.y), i0, j0, i1, j1);
        // A slanting segment is entered in more cells than it crosses, never in fewer;
        // NearestCrossing tests the segment itself.
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                grid_[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i)]
                    .push_back(static_cast<int>(k));
    }
}

// Gives the range of cells a box covers; whatever lies off the grid falls into the border cells.
// The clamp comes before the cast because a double outside int's range must not be converted.
void Com54Targets::Cells(double x0, double y0, double x1, double y1, int& i0, int& j0, int& i1, int& j1) const
{
    const auto cell = [](double v, double origin, double size, int n) {
        const double c = std::floor((v - origin) / size);
        return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(n - 1)));
    };
    i0 = cell(x0, minX_, cellW_, nx_);
    i1 = cell(x1, minX_, cellW_, nx_);
    j0 = cell(y0, minY_, cellH_, ny_);
    j1 = cell(y1, minY_, cellH_, ny_);
}

// Grid segments and other kinds compete through `consider` for the smallest distance from `from`;
// the answer is empty when the probe meets nothing. Though const, the search writes stamp_ and
// pass_, so two threads must not use one object at once.
std::optional<CDPoint> Com54Targets::NearestCrossing(const CDPoint& from, const CDPoint& to) const
{
    const double length = Hypot(from, to);
    double best = std::numeric_limits<double>::infinity();
    std::optional<CDPoint> nearest;
    const auto consider = [&](const CDPoint& q) {
        const double d = Hypot(from, q);
        if (d < best) {
            best = d;
            nearest = q;
        }
    };
    if (!segments_.empty()) {
        // A segment can lie in several cells, and a stamp equal to pass_ says it was tested on
        // this probe already. Counting up spares clearing the stamps each time; they are reset
        // only when the counter wraps to 0, the value untested segments start with.
        if (++pass_ == 0) {
            std::fill(stamp_.begin(), stamp_.end(), 0U);
            pass_ = 1;
        }
        // Walk the probe out from `from` in pieces of half a cell; the cells
        // of each piece's box hold every segment crossing that piece, so
        // once a piece starts beyond the nearest crossing found, none
        // nearer is left.
        // Only the part of the probe over the grid is walked.
        double lo = 0.0;
        double hi = 1.0;
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const auto clip = [&](double d, double p0, double min, double max) {
            // The probe runs parallel to these two borders: it is between them over its whole
            // length or not at all, and there is nothing to divide by.
            if (d == 0.0)
                return p0 >= min && p0 <= max;
            double ta = (min - p0) / d;
            double tb = (max - p0) / d;
            if (ta > tb)
                std::swap(ta, tb);
            lo = std::max(lo, ta);
            hi = std::min(hi, tb);
            return lo <= hi;
        };
        // Keeps a probe running exactly on the grid's border from being clipped away by rounding.
        const double margin = 1e-9 * std::max(1.0, nx_ * cellW_);
        const bool over = clip(dx, from.x, minX_ - margin, minX_ + nx_ * cellW_ + margin) &&
                          clip(dy, from.y, minY_ - margin, minY_ + ny_ * cellH_ + margin);
        const double step = 0.5 * cellW_;
        const int pieces = over ? std::max(1, static_cast<int>(std::ceil((hi - lo) * length / step))) : 0;
        for (int k = 0; k < pieces; ++k) {
            const double t0 = lo + (hi - lo) * static_cast<double>(k) / pieces;
            if (t0 * length > best)
                break;
            const double t1 = lo + (hi - lo) * static_cast<double>(k + 1) / pieces;
            const CDPoint a(from.x + t0 * dx, from.y + t0 * dy);
            const CDPoint b(from.x + t1 * dx, from.y + t1 * dy);
            int i0 = 0;
            int j0 = 0;
            int i1 = 0;
            int j1 = 0;
            Cells(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), i0, j0, i1, j1);
            for (int j = j0; j <= j1; ++j) {
                for (int i = i0; i <= i1; ++i) {
                    for (int id : grid_[static_cast<std::size_t>(j) * static_cast<std::size_t>(nx_) +
                                        static_cast<std::size_t>(i)]) {
                        if (stamp_[static_cast<std::size_t>(id)] == pass_)
                            continue;
                        stamp_[static_cast<std::size_t>(id)] = pass_;
                        const Segment& seg = segments_[static_cast<std::size_t>(id)];
                        double t = 0.0;
                        // Tested against the whole probe, not this piece, since each segment gets
                        // only one look. A crossing found may therefore lie farther out, and the
                        // walk goes on until a piece starts beyond it.
                        if (com54Cross(from, to, seg.a, seg.b, t))
                            consider(CDPoint(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)));
                    }
                }
            }
        }
    }
    if (!others_.empty()) {
        // These are not in the grid, so each of them is tried on every probe that is made.
        const std::unique_ptr<CLine> probe = com54Line(from, to);
        for (const CStroke* other : others_)
            for (const CDPoint& q : other->MakeCrossPointArray(*probe))
                consider(q);
    }
    return nearest;
}

// --- the row -------------------------------------------------------------------

void Com54MakeRow(const Com54Base& base, double s, double e, double pitch, double length1, double length2,
                  const Com54Targets* targets, CMyObList& out)
{
    out.DeleteAll();
    // Below the least pitch the row is a single line at s; stepping by such a pitch would pile
    // lines on one place.
    const bool stepping = pitch >= kCom54PitchMin;
    double end = e;
    if (s > e) {
        if (stepping) {
            // A row drawn backwards is still laid in rising order, shifted so that a line falls on
            // the pressed start. With s = 10, e = 0 and pitch 3, fmod gives 1 and the row is 1, 4,
            // 7, 10. The half pitch moves the end to 11.5, so rounding cannot lose the line at 10
            // and 13 stays out.
            const double d = s - e;
            end = s + pitch / 2.0;
            s = e + std::fmod(d, pitch);
        } else {
            end = s;
        }
    }
    const double slack = kCom54Slack * std::max(1.0, std::fabs(end));
    for (int k = 0; k < kCom54RowMax; ++k) {
        // Multiplied out rather than added up, so that rounding does not grow along the row.
        const double at = s + k * (stepping ? pitch : 0.0);
        if (k > 0 && (!stepping || at > end + slack))
            break;
        CDPoint x;
        double theta = 0.0;
        if (!base.PointAt(at, x, theta))
            break;
        const CDPoint u(std::cos(theta), std::sin(theta));
        if (!targets) {
            // On a base running along +x, u is (0, 1): lengths 2 and 5 give a line from y - 2 to y
            // + 5. Negative lengths, which a reversed scan passes, swap the sides.
            out.AddTail(com54Line(CDPoint(x.x - length1 * u.x, x.y - length1 * u.y),
                                  CDPoint(x.x + length2 * u.x, x.y + length2 * u.y)));
            continue;
        }
        const std::optional<CDPoint> first =
            targets->NearestCrossing(x, CDPoint(x.x + kCom54ProbeLength * u.x, x.y + kCom54ProbeLength * u.y));
        const std::optional<CDPoint> second =
            targets->NearestCrossing(x, CDPoint(x.x - kCom54ProbeLength * u.x, x.y - kCom54ProbeLength * u.y));
        // With a crossing on one side only, the line ends on the base itself; with none, this
        // place stays empty and the row goes on.
        if (!first && !second)
            continue;
        out.AddTail(com54Line(first.value_or(x), second.value_or(x)));
    }
}

// --- the command ---------------------------------------------------------------

CCom54::CCom54(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state) : state_(std::move(state))
{
    SetPreConv(1);
    SetAutoSet(0);
    SetSelectEntered(1);
    SetSelectRequest(0);
    guides_ = {strings.Get(kGuideOrthoBase), strings.Get(kGuideOrthoSettings), strings.Get(kGuideOrthoTargets),
               strings.Get(kGuideOrthoStart), strings.Get(kGuideOrthoEnd)};
    for (std::size_t stage = 0; stage < guides_.size(); ++stage)
        SetGuide(stage, guides_[stage]);
}

CCom54::~CCom54() = default;

std::unique_ptr<CComBase> CCom54::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom54>(*context.strings, context.state);
}

void CCom54::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    SetAutoSet(0);
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    host->Command32855();
    SetMouseType(3);
    // ToStartStage shows this input; the start's press or an accepted value hides it.
    sizeInput_ = host->CreateSizeInput("書出し位置");
}

void CCom54::GetGuideString(std::string& text) const
{
    const int counter = GetCT();
    // Text 1, the dialog's, is put up by the pick itself, so the counter passes over it: 1, 2 and
    // 3 give texts 2, 3 and 4, and 4 stays on text 4.
    const std::size_t stage = counter == 0 ? 0 : static_cast<std::size_t>(std::min(counter + 1, 4));
    text = guides_[stage];
}

// Needs base_ and segment_ from the pick. The labels' reverse flag is kept because
// MakeCrossLineScan later turns both lengths round by it.
void CCom54::SetDlgData(CCom54DialogData& data)
{
    const CCom54Labels labels = Com54LabelsFor(base_->IsLine(), segment_);
    reverse_ = labels.reverse;
    data = Com54DialogFrom(state_->Com54Settings(), labels);
}

void CCom54::GetDlgData(const CCom54DialogData& data)
{
    state_->Com54Settings() = Com54SettingsFrom(data);
}

// Entered straight from the dialog when the lengths are set, or from SetSelectEnter once there are
// targets; the selection flags go back to their values from before the wait.
void CCom54::ToStartStage()
{
    SetAutoSet(1);
    SetSelectEntered(1);
    SetSelectRequest(0);
    SetCT(2);
    SetMouseType(0);
    if (sizeInput_)
        sizeInput_->Show();
}

// picked_ is an entity of the drawing, so it is unmarked and forgotten, not deleted. base_ may
// stay, as it holds its own copy of the shape.
void CCom54::Release()
{
    if (picked_) {
        picked_->CancelHilight();
        picked_ = nullptr;
    }
    GetManage().SetSnapLev(0);
}

unsigned long CCom54::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return 0;
    ReSetEnough();
    if (GetCT() == 0) {
        CObjManage::SnapFilter filter{};
        for (int type = stroke_type::kStroke; type <= stroke_type::kSpline; ++type)
            filter[static_cast<std::size_t>(type)] = 1;
        CDPoint nearest;
        double distance = 0.0;
        // Pixels over zoom give the reach in drawing units: 16 pixels at zoom 2 are 8 units.
        CStroke* picked =
            GetManage().GetSnapedStroke(p, nearest, distance, kCom54PickPixels / view->GetZoom(), &filter);
        if (!picked)
            return 0;
        // Built aside first: an entity that makes no base leaves the counter at 0, and the next
        // press picks again.
        std::optional<Com54Base> base = Com54Base::From(*picked);
        if (!base)
            return 0;
        base_ = std::move(base);
        picked_ = picked;
        picked_->Hilight(dc, *view, 1);
        GetManage().SetSnapLev(1);
        SetMoveStat(0);
        SetCT(1);
        // Must come before SetDlgData, which reads segment_ for the labels.
        start_ = base_->Nearest(p, &segment_);
        DispGuideString(guides_[1]);
        CCom54DialogData data;
        SetDlgData(data);
        CCom54DialogData edited = data;
        if (!state_->Dialogs().RunCom54Dialog(edited) || !Com54CheckData(edited).empty()) {
            // Nothing to draw: the command ends with the base let go.
            Release();
            host->RequestEndCommand();
            return 0;
        }
        // Only values that were confirmed and passed the check reach the kept settings.
        GetDlgData(edited);
        host->RepaintView();
        if (state_->Com54Settings().m_bKotei == 0) {
            ToStartStage();
        } else {
            // The counter stays at 1, where a press moves nothing on, until SetSelectEnter brings
            // the targets.
            SetSelectEntered(0);
            SetSelectRequest(1);
        }
        return 0;
    }
    if (GetCT() == 2) {
        if (sizeInput_)
            sizeInput_->Hide();
        ErasePreview(dc);
        start_ = base_->Nearest(p, nullptr);
        SetCT(3);
        return 0;
    }
    if (GetCT() == 3) {
        // Has to run while preview_ still holds the lines on screen; the scan below replaces them.
        ErasePreview(dc);
        end_ = p;
        MakeCrossLineScan(end_, preview_);
        SetCT(4);
        if (preview_.IsEmpty()) {
            // No line between the two: nothing to enter.
            Release();
            host->RequestEndCommand();
            return 0;
        }
        SetEnough();
        host->EntryCommand();
    }
    return 0;
}

// Drawing the same lines again in XOR brings back what was under them, so call this before
// preview_ changes. The list and the move state are cleared even when nothing was on screen.
void CCom54::ErasePreview(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (view && GetMoveStat() == 1) {
        XORmode(dc);
        dc.SelectPen(host->GetRubberPen());
        preview_.Draw(dc, *view, CDPoint(0.0, 0.0), 1, 0);
    }
    SetMoveStat(0);
    preview_.DeleteAll();
}

// Takes a typed length along the base in place of the start's press. A value off the base changes
// nothing: 120 on a base 100 long leaves the counter at 2.
void CCom54::OnInputParam(double value)
{
    if (GetCT() != 2 || !base_ || !std::isfinite(value))
        return;
    const int unit = sizeInput_ ? sizeInput_->GetTanni() : 2;
    if (unit < 0 || unit > 3)
        return;
    const double along = ConvertCoordinate(value, unit, 0.0);
    CDPoint point;
    double direction = 0.0;
    if (!base_->PointAt(along, point, direction))
        return;
    // The preview stays on screen until the next move's erasing takes it:
    // only its lines are dropped here, so that move finds nothing to erase.
    SetMoveStat(0);
    preview_.DeleteAll();
    start_ = point;
    if (sizeInput_)
        sizeInput_->Hide();
    SetCT(3);
}

void CCom54::SetSelectEnter()
{
    if (!base_)
        return;
    // The base keeps its highlight: the copies of the selection come plain.
    targets_ = GetManage().MakeGroupFromSnap(CDPoint(0.0, 0.0));
    // Without a selection the counter stays at 1 and the command goes on waiting for targets.
    if (!targets_ || targets_->IsEmpty()) {
        targets_.reset();
        return;
    }
    index_.emplace(*targets_);
    ToStartStage();
}

void CCom54::MakeCrossLineScan(const CDPoint& p, CMyObList& list) const
{
    // Emptied first, so that each early return leaves no lines, which the last press takes as
    // nothing to enter.
    list.DeleteAll();
    if (!base_)
        return;
    const CCom54Settings& settings = state_->Com54Settings();
    if (settings.m_tanni < 0 || settings.m_tanni > 3)
        return;
    const double pitch = ConvertCoordinate(settings.m_pitch, settings.m_tanni, 0.0);
    double length1 = ConvertCoordinate(settings.m_length1, settings.m_tanni, 0.0);
    double length2 = ConvertCoordinate(settings.m_length2, settings.m_tanni, 0.0);
    if (reverse_) {
        length1 = -length1;
        length2 = -length2;
    }
    // Null tells Com54MakeRow to use the two lengths, so when targets are asked for but there is
    // no index, the scan stops here instead of drawing those.
    const Com54Targets* targets = settings.m_bKotei != 0 && index_ ? &*index_ : nullptr;
    if (settings.m_bKotei != 0 && !targets)
        return;
    Com54MakeRow(*base_, base_->LengthAt(start_), base_->LengthAt(p), pitch, length1, length2, targets, list);
}

void CCom54::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() < 2 || GetCT() > 3 || !base_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    if (GetMoveStat() != 0)
        preview_.Draw(dc, *view, CDPoint(0.0, 0.0), 1, 0);
    // State 2 only takes the old preview away; the move after it draws afresh.
    if (GetMoveStat() == 2) {
        SetMoveStat(0);
        return;
    }
    if (GetCT() == 2) {
        // Until it is pressed, the start follows the cursor: the scan then runs from p to p and
        // shows a single line.
        start_ = p;
        if (sizeInput_)
            sizeInput_->ShowValue(base_->LengthAt(start_), host->GetCurrentProperty(2));
    }
    lastPoint_ = p;
    MakeCrossLineScan(p, preview_);
    preview_.Draw(dc, *view, CDPoint(0.0, 0.0), 1, 0);
    SetMoveStat(1);
}

// Puts the preview back so that the screen agrees with move state 1: the next move erases by
// drawing once more, which would otherwise leave the old lines showing.
void CCom54::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() < 2 || GetCT() > 3 || GetMoveStat() != 1 || !view) {
        SetMoveStat(0);
        return;
    }
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    preview_.Draw(dc, *view, CDPoint(0.0, 0.0), 1, 0);
}

CStroke* CCom54::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (!host) {
        preview_.DeleteAll();
        picked_ = nullptr;
        return nullptr;
    }
    // An entry before the end was pressed is a cancel: the base is let go and the command ends
    // with nothing added.
    if (!GetEnough()) {
        if (sizeInput_)
            sizeInput_->Hide();
        preview_.DeleteAll();
        ReSetEnough();
        Release();
        host->RequestEndCommand();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    // Built anew from start_ and end_, so the entry does not hang on what the preview last held.
    // Properties and group follow, since the scan makes new lines.
    MakeCrossLineScan(end_, preview_);
    Release();
    for (CStroke& line : preview_)
        TakeCurrentProperties(*this, line);
    // One above the highest group in the drawing, so the row forms a group of its own.
    preview_.SetGroupID(GetManage().GetMaxGroupID() + 1);
    try {
        host->AddEntities(preview_);
    } catch (...) {
        // Lines still held here are dropped before the error goes on to the caller.
        preview_.DeleteAll();
        throw;
    }
    preview_.DeleteAll();
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
