/*
 * Holds dimensions as lists of defining points and derives the value, lines, arcs and text place
 * from them on request. The end marks are the exception: they are kept ready-made in marks_, so
 * code that changes the points, mark kinds or mark size has to end in MarkRefresh. The base class
 * does the shared work of box, move, turn, mirror and drawing, and asks the kinds through virtual
 * methods for their lines, arcs, mark places and text place. Those methods cannot be reached from
 * the base constructor, so the kinds' constructors make the first marks themselves.
 */
#include "platform/cadcore/SizeObj.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/Rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace tarvek::cad {

namespace {

constexpr double kSizeHalfPi = std::numbers::pi / 2.0;

// A negative radius gives the point on the opposite side of the centre; the ticks of a chained
// dimension rely on this.
CDPoint SizeAt(const CDPoint& centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

void SizeRequireWhich(int which)
{
    if (which != 0 && which != 1)
        throw CadError(CadError::Kind::InvalidArgument, "CSizeObj: mark " + std::to_string(which) + " of 0 and 1");
}

// The text placed one mm left of the middle of a to b, as the drawing
// control places a dimension's text.
void SizeLineTextPlace(const CDPoint& a, const CDPoint& b, CDPoint& origin, double& angle)
{
    // The left side is taken from the readable angle, not from the order of a and b. For (0,0) to
    // (10,0) the angle is 0 and the origin (5,1); with the ends exchanged the angle is turned back
    // to 0 and the origin is the same.
    angle = CSizeRadius::GetSizeLineAngle(a, b);
    origin =
        CDPoint((a.x + b.x) / 2.0 + std::cos(angle + kSizeHalfPi), (a.y + b.y) / 2.0 + std::sin(angle + kSizeHalfPi));
}

// The same size, the sign of a zero included: a size set again as it is
// changes nothing that is drawn or saved.
bool SizeSameSize(double a, double b)
{
    // 0.0 == -0.0 holds in floating point, so the sign bit is compared as well; going from 0.0 to
    // -0.0 counts as a change.
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

// --- CSizeObj ----------------------------------------------------------------

CSizeObj::CSizeObj(std::vector<CDPoint> points) : pts_(std::move(points))
{
    // Reads pts_, because the parameter has already been moved from.
    for (const CDPoint& p : pts_)
        RequireFinite("CSizeObj", p);
    text_.SetPosition(14);
}

// Stores the kinds and size without making marks: MakeMarks needs GetMarkPlaces, which is still
// pure virtual while the base is being built. A kind's constructor calls MarkRefresh once its
// points are in place.
CSizeObj::CSizeObj(std::vector<CDPoint> points, const MarkSet& marks) : CSizeObj(std::move(points))
{
    RequireFinite("CSizeObj::SetMarks", marks.size);
    markKind_[0] = marks.first;
    markKind_[1] = marks.second;
    markSize_ = marks.size;
}

std::string CSizeObj::WholeValue(double value) const
{
    // A whole number (the rounding leaves no fraction), written as "%.0f"
    // wrote it into 64 bytes (so cut at 63 characters), but without a
    // formatting call: every dimension entered writes its value.
    char buf[400];
    const double rounded = Marume45(value, 0, 1, 0);
    // A rounded negative zero is replaced by plain 0, or the text would read "-0". The largest
    // double has 309 digits before the point, so the buffer holds any finite value and the result
    // needs no error check.
    const auto r = std::to_chars(buf, buf + sizeof buf, rounded == 0.0 ? 0.0 : rounded, std::chars_format::fixed, 0);
    return std::string(buf, std::min<std::size_t>(static_cast<std::size_t>(r.ptr - buf), 63));
}

std::string CSizeObj::GetScaleStr() const
{
    return WholeValue(GetValue());
}

void CSizeObj::SetTextAuto()
{
    // The string is written once, from the value at this moment. Move, Rotate and Mirror carry the
    // text along but do not write it again.
    text_.SetString(GetScaleStr());
    CDPoint origin;
    double angle = 0.0;
    AutoTextPlace(origin, angle);
    text_.SetOrg(origin);
    text_.SetAngle(angle);
    text_.SetPosition(14);
}

void CSizeObj::SetStoredValue(double value)
{
    RequireFinite("CSizeObj::SetStoredValue", value);
    stored_ = value;
}

int CSizeObj::GetMarkKind(int which) const
{
    SizeRequireWhich(which);
    return markKind_[which];
}

// The marks follow from the points, the kinds and the size alone, and are
// made again whenever one of them changes: a setter that changes nothing
// leaves them as they are.
void CSizeObj::SetMarkKind(int which, int kind)
{
    SizeRequireWhich(which);
    if (markKind_[which] == kind)
        return;
    markKind_[which] = kind;
    MarkRefresh();
}

void CSizeObj::SetMarkSize(double size)
{
    RequireFinite("CSizeObj::SetMarkSize", size);
    if (SizeSameSize(markSize_, size))
        return;
    markSize_ = size;
    MarkRefresh();
}

void CSizeObj::SetMarks(int firstKind, int secondKind, double size)
{
    RequireFinite("CSizeObj::SetMarks", size);
    if (markKind_[0] == firstKind && markKind_[1] == secondKind && SizeSameSize(markSize_, size))
        return;
    markKind_[0] = firstKind;
    markKind_[1] = secondKind;
    markSize_ = size;
    MarkRefresh();
}

void CSizeObj::MarkRefresh()
{
    // MakeMarks is virtual, so a chained dimension gets ticks here and the other kinds arrows. The
    // old marks stay in place until the new ones are complete.
    marks_ = MakeMarks();
}

std::vector<std::vector<CDPoint>> CSizeObj::MakeMarks() const
{
    std::vector<std::vector<CDPoint>> marks;
    const auto places = GetMarkPlaces();
    // The index of a place also picks its mark kind, and there are two kinds, hence the limit of
    // 2. A kind with a single place, such as a radius, uses kind 0 alone.
    for (std::size_t i = 0; i < places.size() && i < 2; ++i) {
        if (markKind_[i] == 0)
            continue;
        auto head = annot::ArrowHead(places[i].tip, places[i].from, markSize_);
        if (!head.empty())
            marks.push_back(std::move(head));
    }
    return marks;
}

void CSizeObj::ExtendBoxByLines(CVect& box) const
{
    for (const auto& line : GetLines())
        for (const CDPoint& p : line)
            box.ExtendBox(p);
}

std::optional<CVect> CSizeObj::GetBox() const
{
    CVect box = CVect::EmptyBox();
    ExtendBoxByLines(box);
    for (const auto& mark : marks_)
        for (const CDPoint& p : mark)
            box.ExtendBox(p);
    for (const ArcPiece& arc : GetArcs()) {
        box.ExtendBox(SizeAt(arc.centre, arc.radius, arc.start));
        box.ExtendBox(SizeAt(arc.centre, arc.radius, arc.end));
        // the quarter points the arc passes
        for (int q = 0; q < 4; ++q) {
            const double a = q * kSizeHalfPi;
            // Both angles are measured from the arc's start, so an arc across direction 0 works
            // too. From 350 to 10 degrees the sweep is 20: direction 0 lies 10 past the start and
            // counts, direction 90 lies 100 past it and does not.
            if (NormalizeAngle(a - arc.start) < NormalizeAngle(arc.end - arc.start))
                box.ExtendBox(SizeAt(arc.centre, arc.radius, a));
        }
    }
    // A text without a string draws nothing, so its position must not widen the box.
    if (!text_.GetString().empty())
        if (const auto b = text_.GetBox())
            box.ExtendBox(*b);
    if (box.IsEmptyBox())
        return std::nullopt;
    return box;
}

void CSizeObj::Move(const CDPoint& d)
{
    // Checked before the first point changes, so a refused move leaves the dimension whole.
    RequireFinite("CSizeObj::Move", d);
    for (CDPoint& p : pts_)
        p += d;
    text_.Move(d);
    MarkRefresh();
}

void CSizeObj::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CSizeObj::Rotate", origin);
    RequireFinite("CSizeObj::Rotate", angle);
    // The namespace must be named, since the member Rotate hides the free function of that name.
    for (CDPoint& p : pts_)
        p = cad::Rotate(p, angle, origin);
    text_.Rotate(origin, angle);
    MarkRefresh();
}

void CSizeObj::Mirror(const CDPoint& a, const CDPoint& b)
{
    annot::RequireMirrorLine("CSizeObj::Mirror", a, b);
    for (CDPoint& p : pts_)
        p = annot::MirrorPoint(p, a, b);
    text_.Mirror(a, b);
    // Has to come before MarkRefresh: mirroring turns a counter-clockwise arc clockwise, and the
    // arrows' directions depend on which end is the start.
    AfterMirror();
    MarkRefresh();
}

void CSizeObj::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    for (const auto& line : GetLines()) {
        if (line.size() < 2)
            continue;
        std::vector<CDPoint> moved;
        for (const CDPoint& p : line)
            moved.push_back(p + offset);
        canvas.Polyline(moved);
    }
    for (const ArcPiece& arc : GetArcs()) {
        // The end is given as start plus sweep, so it does not fall below the start: 350 to 10
        // degrees is drawn as 350 to 370.
        double end = arc.start + NormalizeAngle(arc.end - arc.start);
        canvas.Arc(arc.centre + offset, arc.radius, arc.start, end);
    }
    for (const auto& mark : marks_) {
        std::vector<CDPoint> moved;
        for (const CDPoint& p : mark)
            moved.push_back(p + offset);
        canvas.Polyline(moved);
    }
    text_.Draw(canvas, mode, offset, pen);
}

// --- CSizeLine ---------------------------------------------------------------

CSizeLine::CSizeLine(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4, const MarkSet& marks)
    : CSizeObj({p1, p2, p3, p4}, marks)
{
    MarkRefresh();
}

void CSizeLine::SetExtension(double first, double second)
{
    RequireFinite("CSizeLine::SetExtension", first);
    RequireFinite("CSizeLine::SetExtension", second);
    // No MarkRefresh is needed, as the arrows depend on P1 and P2 and not on the extension lines.
    // A negative extension is accepted and stops the line short of the dimension line.
    ext_[0] = first;
    ext_[1] = second;
}

void CSizeLine::SetGap(double first, double second)
{
    RequireFinite("CSizeLine::SetGap", first);
    RequireFinite("CSizeLine::SetGap", second);
    // Both gaps are tested before either is stored, so a refused call changes nothing.
    if (first < 0.0 || second < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CSizeLine::SetGap: a gap below 0");
    gap_[0] = first;
    gap_[1] = second;
}

CDPoint CSizeLine::ExtensionStart(int i) const
{
    const CDPoint& end = pts_[static_cast<std::size_t>(i)];
    const CDPoint& foot = pts_[static_cast<std::size_t>(i) + 2];
    const double length = Hypot(foot, end);
    // The zero length test also guards the division below.
    if (gap_[i] == 0.0 || length == 0.0)
        return foot;
    // The share of the way to skip, at most all of it. With the foot at (0,0) and the end at
    // (0,10), a gap of 2 gives 0.2 and a start at (0,2); a gap of 15 is held at 1 and starts at
    // (0,10).
    const double k = std::min(gap_[i] / length, 1.0);
    return CDPoint(foot.x + (end.x - foot.x) * k, foot.y + (end.y - foot.y) * k);
}

double CSizeLine::GetValue() const
{
    return Hypot(pts_[0], pts_[1]) * GetScale();
}

bool CSizeLine::ExtensionEnd(int i, CDPoint& far) const
{
    const CDPoint& end = pts_[static_cast<std::size_t>(i)];
    const CDPoint& foot = pts_[static_cast<std::size_t>(i) + 2];
    const double length = Hypot(foot, end);
    if (length == 0.0)
        return false;
    // Continues past the end in the direction from the foot. With the foot at (0,0), the end at
    // (0,10) and an extension of 2, k is 0.2 and the far point (0,12).
    const double k = ext_[i] / length;
    far = CDPoint(end.x + (end.x - foot.x) * k, end.y + (end.y - foot.y) * k);
    return true;
}

std::vector<std::vector<CDPoint>> CSizeLine::GetLines() const
{
    std::vector<std::vector<CDPoint>> lines{{pts_[0], pts_[1]}};
    CDPoint far;
    for (int i = 0; i < 2; ++i)
        if (ExtensionEnd(i, far))
            lines.push_back({ExtensionStart(i), far});
    return lines;
}

// Visits the same points in the same order as GetLines, without building its vectors. A change to
// the lines there must be repeated here, or the box no longer fits what is drawn.
void CSizeLine::ExtendBoxByLines(CVect& box) const
{
    box.ExtendBox(pts_[0]);
    box.ExtendBox(pts_[1]);
    CDPoint far;
    for (int i = 0; i < 2; ++i) {
        if (ExtensionEnd(i, far)) {
            box.ExtendBox(ExtensionStart(i));
            box.ExtendBox(far);
        }
    }
}

std::vector<CSizeObj::MarkPlace> CSizeLine::GetMarkPlaces() const
{
    // Each arrow opens towards the other end, which makes both point outwards. Mark kind 0 belongs
    // to P1 and kind 1 to P2.
    return {{pts_[0], pts_[1]}, {pts_[1], pts_[0]}};
}

void CSizeLine::AutoTextPlace(CDPoint& origin, double& angle) const
{
    SizeLineTextPlace(pts_[0], pts_[1], origin, angle);
}

// --- CSizeRadius -------------------------------------------------------------

CSizeRadius::CSizeRadius(const CDPoint& centre, const CDPoint& onCircle, const MarkSet& marks)
    : CSizeObj({centre, onCircle}, marks)
{
    MarkRefresh();
}

double CSizeRadius::GetSizeLineAngle(const CDPoint& p1, const CDPoint& p2)
{
    RequireFinite("CSizeRadius::GetSizeLineAngle", p1);
    RequireFinite("CSizeRadius::GetSizeLineAngle", p2);
    return annot::ReadableAngle(p1, p2);
}

double CSizeRadius::GetValue() const
{
    return Hypot(pts_[0], pts_[1]) * GetScale();
}

std::string CSizeRadius::GetScaleStr() const
{
    return "R" + WholeValue(GetValue());
}

std::vector<std::vector<CDPoint>> CSizeRadius::GetLines() const
{
    return {{pts_[0], pts_[1]}};
}

std::vector<CSizeObj::MarkPlace> CSizeRadius::GetMarkPlaces() const
{
    // One place, so the first mark kind decides the arrow; the second is stored but has no effect
    // on the drawing.
    return {{pts_[1], pts_[0]}};
}

void CSizeRadius::AutoTextPlace(CDPoint& origin, double& angle) const
{
    SizeLineTextPlace(pts_[0], pts_[1], origin, angle);
}

// --- CSizeArc ----------------------------------------------------------------

CSizeArc::CSizeArc(const CDPoint& centre, const CDPoint& start, const CDPoint& end, const MarkSet& marks)
    : CSizeObj({centre, start, end}, marks)
{
    MarkRefresh();
}

double CSizeArc::GetSweep() const
{
    return NormalizeAngle(MyAtan(pts_[0], pts_[2]) - MyAtan(pts_[0], pts_[1]));
}

double CSizeArc::GetValue() const
{
    // The radius comes from the start point; the end point gives only a direction. A radius of 10
    // with a quarter turn at scale 100 gives about 1570.8, written "1571".
    return Hypot(pts_[0], pts_[1]) * GetSweep() * GetScale();
}

std::vector<CSizeObj::ArcPiece> CSizeArc::GetArcs() const
{
    return {{pts_[0], Hypot(pts_[0], pts_[1]), MyAtan(pts_[0], pts_[1]), MyAtan(pts_[0], pts_[2])}};
}

std::vector<CSizeObj::MarkPlace> CSizeArc::GetMarkPlaces() const
{
    const double r = Hypot(pts_[0], pts_[1]);
    // Without a radius there is no arc to put arrows on.
    if (r == 0.0)
        return {};
    const double s = MyAtan(pts_[0], pts_[1]);
    const double e = MyAtan(pts_[0], pts_[2]);
    const CDPoint a = SizeAt(pts_[0], r, s);
    // The tip is computed on the start's radius, because the stored end point may lie nearer or
    // farther and the arc is not drawn to it. With centre (0,0), radius 10 and an arc from 0 to 90
    // degrees, the arrows sit at (10,0) opening towards (10,1) and at (0,10) opening towards
    // (1,10).
    const CDPoint b = SizeAt(pts_[0], r, e);
    // each arrow opens along the arc's tangent into the arc
    return {{a, CDPoint(a.x - std::sin(s), a.y + std::cos(s))}, {b, CDPoint(b.x + std::sin(e), b.y - std::cos(e))}};
}

void CSizeArc::AutoTextPlace(CDPoint& origin, double& angle) const
{
    const double r = Hypot(pts_[0], pts_[1]);
    // Start plus half the sweep, not the mean of the two angles: for 350 to 10 degrees this gives
    // 360, on the arc, where the mean of 180 would lie opposite.
    const double middle = MyAtan(pts_[0], pts_[1]) + GetSweep() / 2.0;
    origin = SizeAt(pts_[0], r + 1.0, middle);
    angle = CSizeRadius::GetSizeLineAngle(origin, CDPoint(origin.x - std::sin(middle), origin.y + std::cos(middle)));
}

void CSizeArc::AfterMirror()
{
    std::swap(pts_[1], pts_[2]);
}

// --- CSizeAngle --------------------------------------------------------------

CSizeAngle::CSizeAngle(const CDPoint& centre, const CDPoint& start, const CDPoint& end, const CDPoint& leg1,
                       const CDPoint& leg2, const MarkSet& marks)
    : CSizeArc(centre, start, end, marks)
{
    RequireFinite("CSizeAngle", leg1);
    RequireFinite("CSizeAngle", leg2);
    // The legs become points 3 and 4. The CSizeArc constructor has already made the marks, which
    // use points 0 to 2 only, so they need no second making.
    pts_.push_back(leg1);
    pts_.push_back(leg2);
}

double CSizeAngle::GetValue() const
{
    return GetSweep() * 180.0 / std::numbers::pi;
}

std::string CSizeAngle::GetScaleStr() const
{
    return WholeValue(GetValue()) + "°";
}

std::vector<std::vector<CDPoint>> CSizeAngle::GetLines() const
{
    // The legs end where the arc is drawn, on the start's radius, and not at the stored end point.
    const double r = Hypot(pts_[0], pts_[1]);
    return {{pts_[3], SizeAt(pts_[0], r, MyAtan(pts_[0], pts_[1]))},
            {pts_[4], SizeAt(pts_[0], r, MyAtan(pts_[0], pts_[2]))}};
}

void CSizeAngle::AfterMirror()
{
    CSizeArc::AfterMirror();
    // The legs change places with the arc's ends, so that each leg stays joined to its own end
    // after the mirror.
    std::swap(pts_[3], pts_[4]);
}

// --- CSizeJntLine ------------------------------------------------------------

CSizeJntLine::CSizeJntLine(std::vector<CDPoint> points) : CSizeObj(std::move(points))
{
    // Must come before MarkRefresh: the last point's tick takes its direction from the point
    // before it, which a single point does not have.
    if (pts_.size() < 2)
        throw CadError(CadError::Kind::InvalidArgument, "CSizeJntLine: fewer than two points");
    MarkRefresh();
}

double CSizeJntLine::GetValue() const
{
    double length = 0.0;
    for (std::size_t i = 1; i < pts_.size(); ++i)
        length += Hypot(pts_[i - 1], pts_[i]);
    return length * GetScale();
}

CText CSizeJntLine::GetSpanText(int i) const
{
    if (i < 0 || i >= GetSpanCount())
        throw CadError(CadError::Kind::InvalidArgument, "CSizeJntLine: span " + std::to_string(i));
    const CDPoint& a = pts_[static_cast<std::size_t>(i)];
    const CDPoint& b = pts_[static_cast<std::size_t>(i) + 1];
    // A copy of the dimension's own text, so its other text settings carry over to the span. It is
    // built anew on each call, and its string is rounded by itself: two spans of 10.4 read "10"
    // and "10" while the whole, 20.8, reads "21".
    CText span = GetText();
    CDPoint origin;
    double angle = 0.0;
    SizeLineTextPlace(a, b, origin, angle);
    span.SetString(WholeValue(Hypot(a, b) * GetScale()));
    span.SetOrg(origin);
    span.SetAngle(angle);
    span.SetPosition(14);
    return span;
}

std::vector<std::vector<CDPoint>> CSizeJntLine::MakeMarks() const
{
    std::vector<std::vector<CDPoint>> ticks;
    const double half = GetMarkSize() / 2.0;
    for (std::size_t i = 0; i < pts_.size(); ++i) {
        const CDPoint& p = pts_[i];
        // A tick follows the span that leaves its point; the last point has none and takes the
        // span that arrives. The mark kinds are not consulted, so setting one to 0 does not remove
        // a tick.
        const double along = i + 1 < pts_.size() ? MyAtan(p, pts_[i + 1]) : MyAtan(pts_[i - 1], p);
        const double tick = along + std::numbers::pi / 4.0;
        // Half the size to each side of the point. On a horizontal chain with size 3, the tick at
        // (0,0) runs from about (-1.06,-1.06) to (1.06,1.06).
        ticks.push_back({SizeAt(p, -half, tick), SizeAt(p, half, tick)});
    }
    return ticks;
}

void CSizeJntLine::AutoTextPlace(CDPoint& origin, double& angle) const
{
    // Placed by the first and last points alone, whatever lies between them.
    SizeLineTextPlace(pts_.front(), pts_.back(), origin, angle);
}

std::optional<CVect> CSizeJntLine::GetBox() const
{
    auto box = CSizeObj::GetBox();
    for (int i = 0; i < GetSpanCount(); ++i)
        if (const auto b = GetSpanText(i).GetBox())
            box ? box->ExtendBox(*b) : void(box = *b);
    return box;
}

void CSizeJntLine::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    // Draws the dimension's own text too, if one is set, in addition to the span texts that
    // follow.
    CSizeObj::Draw(canvas, mode, offset, pen);
    for (int i = 0; i < GetSpanCount(); ++i)
        GetSpanText(i).Draw(canvas, mode, offset, pen);
}

} // namespace tarvek::cad
