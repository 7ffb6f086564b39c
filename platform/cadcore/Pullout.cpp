/*
 * Builds, places, transforms and draws leaders: a polyline whose last segment carries a text, plus
 * the extra marks or the balloon of the derived kinds. Leader, texts and settings are stored, and
 * the virtual PlaceTexts derives text origins and angles from them. Setters that affect the layout
 * end by calling it, and Move, Rotate and Mirror transform the stored parts first and then call it
 * too. Draw and GetBox only read the placed state, handing the kind's own parts to the Extras
 * hooks. Text changed through a non-const getter is not laid out again until the next placement.
 */
#include "platform/cadcore/Pullout.h"

#include "platform/cadcore/CadError.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>

namespace tarvek::cad {

namespace annot {

std::vector<CDPoint> ArrowHead(const CDPoint& tip, const CDPoint& from, double size)
{
    // Written as a negation so that a NaN size also gives no arrow.
    if ((tip.x == from.x && tip.y == from.y) || !(size > 0.0))
        return {};
    // The wings open from the tip back towards `from`. Tip (0,0), from (10,0) and size 3 give wing
    // ends near (2.90, 0.78) and (2.90, -0.78).
    const double back = MyAtan(tip, from);
    const double wing = 15.0 * std::numbers::pi / 180.0;
    return {CDPoint(tip.x + size * std::cos(back + wing), tip.y + size * std::sin(back + wing)), tip,
            CDPoint(tip.x + size * std::cos(back - wing), tip.y + size * std::sin(back - wing))};
}

double ReadableAngle(const CDPoint& a, const CDPoint& b)
{
    // A segment running at 180 degrees reads at 0, and one at -90 reads at +90; exactly +90 is
    // left alone.
    double angle = MyAtan(a, b);
    if (angle > std::numbers::pi / 2.0)
        angle -= std::numbers::pi;
    else if (angle <= -std::numbers::pi / 2.0)
        angle += std::numbers::pi;
    return angle;
}

} // namespace annot

namespace {

void PulloutExtendBox(CVect& box, const CStroke& stroke)
{
    if (const auto b = stroke.GetBox())
        box.ExtendBox(*b);
}

} // namespace

CPulloutLine::CPulloutLine(const CLine* polyline, std::string text)
{
    if (polyline != nullptr)
        leader_ = *polyline;
    // The copied polyline may be closed, but a leader has to end at its shelf.
    leader_.SetClosed(false);
    lineText_.SetString(std::move(text));
    lineText_.SetPosition(8);
    PlaceTexts();
}

void CPulloutLine::AddPt(const CDPoint& p)
{
    leader_.AddPt(p);
    PlaceTexts();
}

void CPulloutLine::SetPulloutStr(std::string text)
{
    lineText_.SetString(std::move(text));
    PlaceTexts();
}

void CPulloutLine::SetPulloutTextPosAngle(double angle)
{
    RequireFinite("CPulloutLine::SetPulloutTextPosAngle", angle);
    posAngle_ = angle;
    PlaceTexts();
}

void CPulloutLine::SetTextOffset(double offset)
{
    RequireFinite("CPulloutLine::SetTextOffset", offset);
    textOffset_ = offset;
    PlaceTexts();
}

void CPulloutLine::SetTextInset(double inset)
{
    RequireFinite("CPulloutLine::SetTextInset", inset);
    textInset_ = inset;
    PlaceTexts();
}

void CPulloutLine::SetFirstMark(double size)
{
    // No placement follows, as the size matters only to Draw; 0 or a negative size draws no arrow.
    RequireFinite("CPulloutLine::SetFirstMark", size);
    markSize_ = size;
}

void CPulloutLine::SetSecondMark(double v1, double v2, double v3)
{
    // All three values are checked before the first is stored, so a throw leaves the old mark
    // whole.
    RequireFinite("CPulloutLine::SetSecondMark", v1);
    RequireFinite("CPulloutLine::SetSecondMark", v2);
    RequireFinite("CPulloutLine::SetSecondMark", v3);
    secondMark_[0] = v1;
    secondMark_[1] = v2;
    secondMark_[2] = v3;
}

bool CPulloutLine::Shelf(CDPoint& left, double& angle) const
{
    const int n = leader_.GetSize();
    if (n < 2)
        return false;
    const CDPoint& a = leader_.GetPt(n - 2);
    const CDPoint& b = leader_.GetPt(n - 1);
    if (a == b)
        return false;
    // ReadableAngle either keeps the direction or turns it by pi, so the small tolerance below
    // separates the two cases clearly. For a = (10,0), b = (0,0) the direction pi reads as 0, and
    // the left end is b.
    angle = annot::ReadableAngle(a, b);
    // The readable direction runs from the left end; when it is the
    // segment's own direction the left end is its start.
    left = std::abs(angle - MyAtan(a, b)) < 1e-12 ? a : b;
    return true;
}

void CPulloutLine::PlaceTexts()
{
    CDPoint left;
    double angle = 0.0;
    if (Shelf(left, angle)) {
        // The inset runs along the shelf and the offset along its left-hand normal (-sin, cos).
        // With left (0,0), inset 2 and offset 1, the origin is (2,1) at angle 0 and (-1,2) at 90
        // degrees.
        lineText_.SetAngle(angle);
        lineText_.SetOrg(CDPoint(left.x + textInset_ * std::cos(angle) - textOffset_ * std::sin(angle),
                                 left.y + textInset_ * std::sin(angle) + textOffset_ * std::cos(angle)));
    } else {
        lineText_.SetAngle(posAngle_);
        // With no points at all the text keeps its origin, which is why Move, Rotate and Mirror
        // must transform the text itself as well.
        if (leader_.GetSize() > 0)
            lineText_.SetOrg(leader_.GetPt(0));
    }
    lineText_.SetPosition(8);
}

CDPoint CPulloutLine::AfterLineText() const
{
    // Measured from the line text's current origin and angle, so the line text must be placed
    // first. Origin (5,1), angle 0, length 20 and spacing 2 give (27,1).
    const double along = lineText_.GetTextLength() + lineText_.GetSpacing();
    const CDPoint& o = lineText_.GetOrg();
    return {o.x + along * std::cos(lineText_.GetAngle()), o.y + along * std::sin(lineText_.GetAngle())};
}

std::optional<CVect> CPulloutLine::GetBox() const
{
    CVect box = CVect::EmptyBox();
    if (const auto b = leader_.GetBox())
        box.ExtendBox(*b);
    if (!lineText_.GetString().empty())
        PulloutExtendBox(box, lineText_);
    ExtendBoxExtras(box);
    if (box.IsEmptyBox())
        return std::nullopt;
    return box;
}

void CPulloutLine::Move(const CDPoint& d)
{
    RequireFinite("CPulloutLine::Move", d);
    leader_.Move(d);
    lineText_.Move(d);
    TransformExtras([&](CStroke& s) { s.Move(d); });
    PlaceTexts();
}

void CPulloutLine::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CPulloutLine::Rotate", origin);
    RequireFinite("CPulloutLine::Rotate", angle);
    leader_.Rotate(origin, angle);
    lineText_.Rotate(origin, angle);
    TransformExtras([&](CStroke& s) { s.Rotate(origin, angle); });
    // Without a shelf PlaceTexts sets the text back to posAngle_, so the turn would be lost if it
    // were not added here.
    posAngle_ += angle;
    PlaceTexts();
}

void CPulloutLine::Mirror(const CDPoint& a, const CDPoint& b)
{
    annot::RequireMirrorLine("CPulloutLine::Mirror", a, b);
    leader_.Mirror(a, b);
    lineText_.Mirror(a, b);
    TransformExtras([&](CStroke& s) { s.Mirror(a, b); });
    // Must be read before PlaceTexts, which on a leader without a shelf overwrites the text's
    // angle with posAngle_.
    posAngle_ = lineText_.GetAngle();
    PlaceTexts();
}

void CPulloutLine::Offset(const CDPoint& p, int mode)
{
    RequireFinite("CPulloutLine::Offset", p);
    // Mode 1 shifts the whole leader by -p; every other mode is handled as 0 and moves captured
    // points only.
    if (mode == 1) {
        Move(-p);
        return;
    }
    leader_.Offset(p, 0);
    PlaceTexts();
}

void CPulloutLine::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    leader_.Draw(canvas, mode, offset, pen);
    const int n = leader_.GetSize();
    // An arrow needs the segment it starts, so three points carry at most two arrows whatever the
    // arrow count.
    for (int i = 0; i < ArrowCount() && i + 1 < n; ++i) {
        auto head = annot::ArrowHead(leader_.GetPt(i), leader_.GetPt(i + 1), markSize_);
        if (head.empty())
            continue;
        // Polyline takes no offset, so it is added to the head's points here.
        for (CDPoint& p : head)
            p += offset;
        canvas.Polyline(head);
    }
    lineText_.Draw(canvas, mode, offset, pen);
    DrawExtras(canvas, mode, offset, pen);
}

void CPulloutLine::DrawExtras(Canvas&, DrawMode, const CDPoint&, const CanvasPen&) const {}
void CPulloutLine::ExtendBoxExtras(CVect&) const {}
void CPulloutLine::TransformExtras(const std::function<void(CStroke&)>&) {}

// --- CPulloutIron ------------------------------------------------------------

CPulloutIron::CPulloutIron(const CLine* polyline, int arrowCount, std::string text, std::string largeMark,
                           std::string smallMark)
    : CPulloutLine(polyline, std::move(text)), arrowCount_(arrowCount < 1 ? 1 : arrowCount)
{
    largeMark_.SetString(std::move(largeMark));
    smallMark_.SetString(std::move(smallMark));
    // The base constructor's PlaceTexts call cannot reach this override, so the marks are placed
    // here, once their strings are set.
    PlaceTexts();
}

void CPulloutIron::PlaceTexts()
{
    // The order matters: the large mark starts after the placed line text, and the small mark
    // after the placed large one.
    CPulloutLine::PlaceTexts();
    const CText& main = GetLineText();
    for (CText* t : {&largeMark_, &smallMark_}) {
        t->SetAngle(main.GetAngle());
        t->SetPosition(8);
    }
    largeMark_.SetOrg(AfterLineText());
    const double along = largeMark_.GetTextLength() + largeMark_.GetSpacing();
    const CDPoint& o = largeMark_.GetOrg();
    smallMark_.SetOrg(CDPoint(o.x + along * std::cos(main.GetAngle()), o.y + along * std::sin(main.GetAngle())));
}

void CPulloutIron::DrawExtras(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    largeMark_.Draw(canvas, mode, offset, pen);
    smallMark_.Draw(canvas, mode, offset, pen);
}

void CPulloutIron::ExtendBoxExtras(CVect& box) const
{
    for (const CText* t : {&largeMark_, &smallMark_})
        if (!t->GetString().empty())
            PulloutExtendBox(box, *t);
}

void CPulloutIron::TransformExtras(const std::function<void(CStroke&)>& apply)
{
    apply(largeMark_);
    apply(smallMark_);
}

// --- CPulloutBalloon -----------------------------------------------------------

CPulloutBalloon::CPulloutBalloon(const CLine* polyline, int mode, std::string text, std::string balloonText,
                                 std::string third)
    : CPulloutLine(polyline, std::move(text)), note_(std::move(third)), mainTextDrawing_(mode)
{
    balloonText_.SetString(std::move(balloonText));
    PlaceTexts();
}

void CPulloutBalloon::SetPulloutStr(std::string text, std::string balloonText, int replace)
{
    if (replace != 0) {
        // Set before the base call, whose virtual PlaceTexts measures the balloon text to size the
        // circle.
        balloonText_.SetString(std::move(balloonText));
        CPulloutLine::SetPulloutStr(std::move(text));
        return;
    }
    // Only the strings change; the circle keeps the radius computed or set earlier, even if the
    // new text is longer.
    GetLineText().SetString(std::move(text));
    balloonText_.SetString(std::move(balloonText));
}

void CPulloutBalloon::SetBaloonNameAuto(const std::string& name)
{
    if (!name.empty()) {
        SetEntName(name);
        return;
    }
    std::random_device device;
    // Two 32-bit draws fill the 64 bits; with zero padding the name is 24 characters, which fits
    // the buffer.
    const std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char buf[32];
    std::snprintf(buf, sizeof buf, "BALLOON-%016llx", static_cast<unsigned long long>(bits));
    SetEntName(buf);
}

void CPulloutBalloon::SetBalloonCircle(const CDPoint& centre, double radius)
{
    RequireFinite("CPulloutBalloon::SetBalloonCircle", centre);
    RequireFinite("CPulloutBalloon::SetBalloonCircle", radius);
    if (radius < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CPulloutBalloon::SetBalloonCircle: a negative radius");
    // The stored circle lasts until the next placement, which computes it anew from the leader and
    // the balloon text.
    centre_ = centre;
    radius_ = radius;
}

void CPulloutBalloon::PlaceTexts()
{
    CPulloutLine::PlaceTexts();
    const CLine& leader = GetLeader();
    const int n = leader.GetSize();
    if (n == 0) {
        radius_ = 0.0;
        return;
    }
    const double w = balloonText_.GetTextLength();
    const double h = balloonText_.GetHeight();
    // A 6 by 8 text has diagonal 10 and so radius 6. With a shelf from (0,0) to (10,0) the centre
    // is then (16,0), and the circle touches the leader's end.
    radius_ = std::sqrt(w * w + h * h) / 2.0 + 1.0;
    const CDPoint& end = leader.GetPt(n - 1);
    // With a single point, or when the last two coincide, the circle goes to the +x side of the
    // end.
    double direction = 0.0;
    if (n >= 2 && !(leader.GetPt(n - 2) == end))
        direction = MyAtan(leader.GetPt(n - 2), end);
    centre_ = CDPoint(end.x + radius_ * std::cos(direction), end.y + radius_ * std::sin(direction));
    balloonText_.SetOrg(centre_);
    // The balloon text stays level however the leader is turned.
    balloonText_.SetAngle(0.0);
    balloonText_.SetPosition(22);
}

void CPulloutBalloon::DrawExtras(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    // Radius 0 hides the balloon text along with the circle.
    if (radius_ <= 0.0)
        return;
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    canvas.Arc(centre_ + offset, radius_, 0.0, 2.0 * std::numbers::pi);
    balloonText_.Draw(canvas, mode, offset, pen);
}

void CPulloutBalloon::ExtendBoxExtras(CVect& box) const
{
    if (radius_ <= 0.0)
        return;
    // Two opposite corners of the square around the circle are enough for the box.
    box.ExtendBox(CDPoint(centre_.x - radius_, centre_.y - radius_));
    box.ExtendBox(CDPoint(centre_.x + radius_, centre_.y + radius_));
}

void CPulloutBalloon::TransformExtras(const std::function<void(CStroke&)>& apply)
{
    // The circle is not a stroke and is not transformed; the PlaceTexts call that follows in Move,
    // Rotate and Mirror derives it from the moved leader.
    apply(balloonText_);
}

} // namespace tarvek::cad
