// The list operations the commands build their results with: copies placed,
// turned, mirrored and scaled, groups renumbered, properties applied, lines
// split and deduplicated, crossings gathered.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/CurveDetail.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <unordered_set>

namespace tarvek::cad {
namespace {

CDPoint ObListOpsScale(const CDPoint& p, const CDPoint& ratio, const CDPoint& centre)
{
    CDPoint q = p;
    q.SetXY(centre.x + (p.x - centre.x) * ratio.x, centre.y + (p.y - centre.y) * ratio.y);
    return q;
}

// A turned ellipse scaled by two ratios is again an ellipse, with other
// axes: the map (cos t, sin t) -> S R(rotation) diag(r1, r2) (cos t, sin t)
// taken apart (2 x 2 singular values) as R(beta) diag(s1, s2) R(gamma), so
// the new rotation is beta, the semi-axes s1 and s2, and parameter t becomes
// t + gamma. The ratios are positive, so the run stays counter-clockwise.
void ObListOpsMagnifyTurnedEllipse(CEllipse& ellipse, const CDPoint& ratio)
{
    const double c = std::cos(ellipse.GetAngleO());
    const double sn = std::sin(ellipse.GetAngleO());
    const double a = ratio.x * c * ellipse.GetRad1();
    const double b = -ratio.x * sn * ellipse.GetRad2();
    const double cc = ratio.y * sn * ellipse.GetRad1();
    const double d = ratio.y * c * ellipse.GetRad2();
    const double e = (a + d) / 2.0;
    const double f = (a - d) / 2.0;
    const double g = (cc + b) / 2.0;
    const double h = (cc - b) / 2.0;
    const double q = std::hypot(e, h);
    const double r = std::hypot(f, g);
    const double a1 = std::atan2(g, f);
    const double a2 = std::atan2(h, e);
    const double beta = (a2 + a1) / 2.0;
    const double gamma = (a2 - a1) / 2.0;
    const double start = ellipse.GetAngleS();
    const double end = ellipse.GetAngleE();
    ellipse.SetRad1(q + r);
    ellipse.SetRad2(q - r);
    ellipse.SetAngleO(beta);
    ellipse.SetStart(start + gamma);
    ellipse.SetEnd(end + gamma);
}

// The scaled copy of one entity, as CopyMagnify's header comment describes.
std::unique_ptr<CStroke> ObListOpsMagnify(const CStroke& s, const CDPoint& ratio, const CDPoint& centre, int textSize)
{
    const bool uniform = ratio.x == ratio.y;
    if (const auto* arc = dynamic_cast<const CArc*>(&s); arc && !uniform) {
        auto ellipse = std::make_unique<CEllipse>(ObListOpsScale(arc->GetOri(), ratio, centre), arc->GetRad() * ratio.x,
                                                  arc->GetRad() * ratio.y, 0.0, arc->GetAngleS(), arc->GetAngleE(),
                                                  arc->GetArcFlag());
        ellipse->CopyData(*arc);
        return ellipse;
    }
    std::unique_ptr<CStroke> copy = s.Clone();
    if (auto* line = dynamic_cast<CLine*>(copy.get())) {
        for (int i = 0; i < line->GetSize(); ++i)
            line->SetPt(i, ObListOpsScale(line->GetPt(i), ratio, centre));
        return copy;
    }
    if (auto* arc = dynamic_cast<CArc*>(copy.get())) {
        arc->SetOri(ObListOpsScale(arc->GetOri(), ratio, centre));
        arc->SetRad(arc->GetRad() * ratio.x);
        arc->SetStartPt(ObListOpsScale(arc->GetStartPt(), ratio, centre));
        arc->SetMidPt(ObListOpsScale(arc->GetMidPt(), ratio, centre));
        arc->SetEndPt(ObListOpsScale(arc->GetEndPt(), ratio, centre));
        return copy;
    }
    if (auto* ellipse = dynamic_cast<CEllipse*>(copy.get())) {
        const double c = std::cos(ellipse->GetAngleO());
        const double sn = std::sin(ellipse->GetAngleO());
        ellipse->SetOri(ObListOpsScale(ellipse->GetOri(), ratio, centre));
        // Only a level or upright axis keeps the scaled figure an ellipse
        // with the same parameters.
        if (uniform || std::fabs(sn) < 1e-12) {
            ellipse->SetRad1(ellipse->GetRad1() * ratio.x);
            ellipse->SetRad2(ellipse->GetRad2() * ratio.y);
        } else if (std::fabs(c) < 1e-12) {
            ellipse->SetRad1(ellipse->GetRad1() * ratio.y);
            ellipse->SetRad2(ellipse->GetRad2() * ratio.x);
        } else {
            ObListOpsMagnifyTurnedEllipse(*ellipse, ratio);
        }
        return copy;
    }
    if (auto* mark = dynamic_cast<CPointMark*>(copy.get())) {
        mark->SetPoint(0, ObListOpsScale(mark->GetPoint(), ratio, centre));
        return copy;
    }
    if (auto* text = dynamic_cast<CText*>(copy.get())) {
        text->SetOrg(ObListOpsScale(text->GetOrg(), ratio, centre));
        if (textSize == 1)
            text->SetSize(text->GetWidth() * ratio.x, text->GetHeight() * ratio.y, text->GetSpacing() * ratio.x);
        return copy;
    }
    if (const std::optional<CVect> box = copy->GetBox()) {
        const CDPoint mid = box->GetMidPoint();
        copy->Move(ObListOpsScale(mid, ratio, centre) - mid);
    }
    return copy;
}

bool ObListOpsNear(const CDPoint& a, const CDPoint& b)
{
    return std::fabs(a.x - b.x) <= CMyObList::kSameShapeTolerance &&
           std::fabs(a.y - b.y) <= CMyObList::kSameShapeTolerance;
}

// Whether b's vertices, read from `shift` on in `step` (1 or -1) and round
// the end, match a's in order.
bool ObListOpsMatchFrom(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b, std::size_t shift, int step)
{
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = step > 0 ? (shift + i) % n : (shift + n - i % n) % n;
        if (!ObListOpsNear(a[i], b[j]))
            return false;
    }
    return true;
}

bool ObListOpsSameLine(const CLine& a, const CLine& b, bool reversed)
{
    if (a.IsClosed() != b.IsClosed() || a.GetSize() != b.GetSize())
        return false;
    const std::vector<CDPoint>& pa = a.GetPointArray();
    const std::vector<CDPoint>& pb = b.GetPointArray();
    const std::size_t n = pa.size();
    if (n == 0)
        return true;
    if (!a.IsClosed()) {
        if (ObListOpsMatchFrom(pa, pb, 0, 1))
            return true;
        return reversed && ObListOpsMatchFrom(pa, pb, n - 1, -1);
    }
    for (std::size_t shift = 0; shift < n; ++shift) {
        if (ObListOpsMatchFrom(pa, pb, shift, 1))
            return true;
        if (reversed && ObListOpsMatchFrom(pa, pb, shift, -1))
            return true;
    }
    return false;
}

bool ObListOpsSameArc(const CArc& a, const CArc& b)
{
    if (a.GetArcFlag() != b.GetArcFlag() || !ObListOpsNear(a.GetOri(), b.GetOri()) ||
        std::fabs(a.GetRad() - b.GetRad()) > CMyObList::kSameShapeTolerance)
        return false;
    if (a.GetArcFlag() == 0)
        return true;
    return ObListOpsNear(a.GetStartPoint(), b.GetStartPoint()) && ObListOpsNear(a.GetEndPoint(), b.GetEndPoint());
}

bool ObListOpsSameShape(const CStroke& a, const CStroke& b, bool reversed)
{
    if (a.GetStrokeType() != b.GetStrokeType())
        return false;
    if (a.GetStrokeType() == stroke_type::kLine) {
        const auto* la = dynamic_cast<const CLine*>(&a);
        const auto* lb = dynamic_cast<const CLine*>(&b);
        return la && lb && ObListOpsSameLine(*la, *lb, reversed);
    }
    if (a.GetStrokeType() == stroke_type::kArc) {
        const auto* aa = dynamic_cast<const CArc*>(&a);
        const auto* ab = dynamic_cast<const CArc*>(&b);
        return aa && ab && ObListOpsSameArc(*aa, *ab);
    }
    return false;
}

bool ObListOpsBoxesMeet(const std::optional<CVect>& a, const std::optional<CVect>& b)
{
    if (!a || !b)
        return false;
    // A crossing on a box edge is found though rounding puts it a hair out.
    constexpr double slack = 1e-9;
    return a->start.x <= b->end.x + slack && b->start.x <= a->end.x + slack && a->start.y <= b->end.y + slack &&
           b->start.y <= a->end.y + slack;
}

bool ObListOpsMeasuresCrossings(const CStroke& s)
{
    const int type = s.GetStrokeType();
    return type == stroke_type::kLine || type == stroke_type::kArc || type == stroke_type::kSpline;
}

} // namespace

std::unique_ptr<CMyObList> CMyObList::Copy(const CDPoint& p) const
{
    RequireFinite("CMyObList::Copy", p);
    auto out = std::make_unique<CMyObList>();
    for (const auto& s : strokes_) {
        std::unique_ptr<CStroke> copy = s->Clone();
        copy->Move(-p);
        out->AddTail(std::move(copy));
    }
    return out;
}

void CMyObList::Rot(const CDPoint& centre, double angle)
{
    RequireFinite("CMyObList::Rot", centre);
    RequireFinite("CMyObList::Rot", angle);
    for (auto& s : strokes_)
        s->Rotate(centre, angle);
    if (extents_)
        SetMinMax();
}

void CMyObList::Mirror(const CDPoint& a, const CDPoint& b)
{
    curve_detail::RequireMirrorLine("CMyObList::Mirror", a, b);
    for (auto& s : strokes_)
        s->Mirror(a, b);
    if (extents_)
        SetMinMax();
}

std::unique_ptr<CMyObList> CMyObList::CopyMagnify(const CDPoint& ratio, const CDPoint& centre, int textSize) const
{
    RequireFinite("CMyObList::CopyMagnify", ratio);
    RequireFinite("CMyObList::CopyMagnify", centre);
    if (ratio.x <= 0.0 || ratio.y <= 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CMyObList::CopyMagnify: a ratio of 0 or less");
    auto out = std::make_unique<CMyObList>();
    for (const auto& s : strokes_)
        out->AddTail(ObListOpsMagnify(*s, ratio, centre, textSize));
    return out;
}

int CMyObList::SetAnotherGroupID(int maxGroupID)
{
    std::map<int, int> renumbered;
    int next = maxGroupID;
    for (const auto& s : strokes_) {
        const int group = s->GetGroupID();
        if (group == 0 || renumbered.contains(group))
            continue;
        if (next == INT_MAX)
            throw CadError(CadError::Kind::InvalidArgument,
                           "CMyObList::SetAnotherGroupID: no group number is left above " + std::to_string(maxGroupID));
        renumbered[group] = ++next;
    }
    for (auto& s : strokes_)
        if (s->GetGroupID() != 0)
            s->SetGroupID(renumbered[s->GetGroupID()]);
    return next;
}

void CMyObList::SetProperty(int kind, int value)
{
    for (auto& s : strokes_)
        s->SetProperty(kind, value);
}

int CMyObList::ChangeProperty(int kind, int value)
{
    int changed = 0;
    for (auto& s : strokes_) {
        const int before = s->GetProperty(kind);
        s->SetProperty(kind, value);
        if (s->GetProperty(kind) != before)
            ++changed;
    }
    return changed;
}

void CMyObList::SetSnapAll(int n)
{
    for (auto& s : strokes_)
        s->SetSnap(n);
}

CStroke* CMyObList::GetFirstStroke() noexcept
{
    return strokes_.empty() ? nullptr : strokes_.front().get();
}

const CStroke* CMyObList::GetFirstStroke() const noexcept
{
    return strokes_.empty() ? nullptr : strokes_.front().get();
}

std::unique_ptr<CMyObList> CMyObList::TransformIntoLines() const
{
    auto out = std::make_unique<CMyObList>();
    for (const auto& s : strokes_)
        if (std::unique_ptr<CMyObList> lines = s->TransformIntoLines())
            out->AddTailList(*lines);
    return out;
}

std::unique_ptr<CMyObList> CMyObList::MakeSeparateLines() const
{
    auto out = std::make_unique<CMyObList>();
    for (const auto& s : strokes_) {
        const auto* line = dynamic_cast<const CLine*>(s.get());
        if (s->GetStrokeType() != stroke_type::kLine || !line) {
            out->AddTail(s->Clone());
            continue;
        }
        const std::vector<CDPoint>& points = line->GetPointArray();
        const std::size_t n = points.size();
        if (n < 2)
            continue;
        const std::size_t segments = line->IsClosed() && n >= 3 ? n : n - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const CDPoint& a = points[i];
            const CDPoint& b = points[(i + 1) % n];
            if (a == b)
                continue;
            auto piece =
                std::make_unique<CLine>(line->GetLineType(), line->GetLayer(), line->GetScale(), line->GetGroupID());
            piece->CopyData(*line);
            piece->AddPt(a);
            piece->AddPt(b);
            out->AddTail(std::move(piece));
        }
    }
    return out;
}

int CMyObList::RemoveSameShape(int reversed)
{
    // Sorted by the box's left edge, a shape meets its repeats within the
    // tolerance of that edge: no all-pairs walk over a whole frame's lines.
    std::vector<std::optional<CVect>> boxes;
    boxes.reserve(strokes_.size());
    for (const auto& s : strokes_)
        boxes.push_back(s->GetBox());
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < strokes_.size(); ++i)
        if (boxes[i])
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&boxes](std::size_t a, std::size_t b) { return boxes[a]->start.x < boxes[b]->start.x; });
    std::vector<bool> drop(strokes_.size(), false);
    for (std::size_t oi = 0; oi < order.size(); ++oi) {
        const std::size_t i = order[oi];
        for (std::size_t oj = oi + 1; oj < order.size(); ++oj) {
            const std::size_t j = order[oj];
            if (boxes[j]->start.x - boxes[i]->start.x > kSameShapeTolerance)
                break;
            if (drop[i] || drop[j])
                continue;
            if (ObListOpsSameShape(*strokes_[i], *strokes_[j], reversed == 1))
                drop[std::max(i, j)] = true;
        }
    }
    std::unordered_set<const CStroke*> dropped;
    for (std::size_t i = 0; i < strokes_.size(); ++i)
        if (drop[i])
            dropped.insert(strokes_[i].get());
    return DeleteIf([&dropped](const CStroke& s) { return dropped.contains(&s); });
}

std::vector<CDPoint> CMyObList::MakeCrossPointArray() const
{
    std::vector<std::optional<CVect>> boxes;
    boxes.reserve(strokes_.size());
    for (const auto& s : strokes_)
        boxes.push_back(s->GetBox());
    std::vector<CDPoint> out;
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
        for (std::size_t j = i + 1; j < strokes_.size(); ++j) {
            if (!ObListOpsBoxesMeet(boxes[i], boxes[j]))
                continue;
            // The lines, curves and arcs measure the crossings; a kind that
            // answers none of its own is measured from the other side.
            const bool measures = ObListOpsMeasuresCrossings(*strokes_[i]);
            const std::vector<CDPoint> points = measures ? strokes_[i]->MakeCrossPointArray(*strokes_[j])
                                                         : strokes_[j]->MakeCrossPointArray(*strokes_[i]);
            out.insert(out.end(), points.begin(), points.end());
        }
    }
    return out;
}

std::vector<CDPoint> CMyObList::MakeCrossPointArray(const CStroke& other) const
{
    const std::optional<CVect> box = other.GetBox();
    std::vector<CDPoint> out;
    for (const auto& s : strokes_) {
        if (!ObListOpsBoxesMeet(s->GetBox(), box))
            continue;
        const std::vector<CDPoint> points = s->MakeCrossPointArray(other);
        out.insert(out.end(), points.begin(), points.end());
    }
    return out;
}

} // namespace tarvek::cad
