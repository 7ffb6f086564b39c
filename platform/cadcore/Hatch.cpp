#include "platform/cadcore/Hatch.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace tarvek::cad {

namespace {

constexpr double kHatchDegree = std::numbers::pi / 180.0;
constexpr double kHatchMaxLines = 1.0e6;

// The lines' ends closer together than this are a corner touched, not a line.
constexpr double kHatchMinLength = 1e-9;

} // namespace

std::vector<CVect> ClipHatchFamily(std::span<const CDPoint> polygon, double angleRadians, double spacing, double offset,
                                   const CDPoint& base)
{
    const std::span<const CDPoint> rings[1] = {polygon};
    return ClipHatchFamily(std::span<const std::span<const CDPoint>>(rings), angleRadians, spacing, offset, base);
}

std::vector<CVect> ClipHatchFamily(std::span<const std::span<const CDPoint>> rings, double angleRadians, double spacing,
                                   double offset, const CDPoint& base)
{
    std::vector<CVect> lines;
    if (rings.empty() || rings.front().size() < 3)
        return lines;
    const CDPoint dir(std::cos(angleRadians), std::sin(angleRadians));
    const CDPoint normal(-dir.y, dir.x);
    // Every vertex of the rings that count, each ring's as one run.
    std::vector<double> u;
    std::vector<double> v;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    double vmin = std::numeric_limits<double>::infinity();
    double vmax = -vmin;
    for (const std::span<const CDPoint> ring : rings) {
        if (ring.size() < 3)
            continue;
        runs.emplace_back(u.size(), ring.size());
        for (const CDPoint& p : ring) {
            const double rx = p.x - base.x;
            const double ry = p.y - base.y;
            u.push_back(rx * dir.x + ry * dir.y);
            v.push_back(rx * normal.x + ry * normal.y);
            vmin = std::min(vmin, v.back());
            vmax = std::max(vmax, v.back());
        }
    }
    const double kFirst = std::ceil((vmin - offset) / spacing);
    const double kLast = std::floor((vmax - offset) / spacing);
    if (kLast - kFirst + 1.0 > kHatchMaxLines)
        throw CadError(CadError::Kind::InvalidArgument, "CHatch: the spacing makes more than a million lines");
    // A vertex within rounding of a line lies on it: cos(90 degrees) is not
    // quite 0, and the edges along a line must not be cut at random.
    const double onLine = 1e-9 * (1.0 + (vmax - vmin));
    std::vector<double> cuts;
    std::vector<char> above(u.size());
    // Counted from 0: far from 0 (a huge offset against the spacing) k + 1
    // would equal k and the walk would never end.
    const double count = kLast - kFirst + 1.0;
    for (double n = 0.0; n < count; n += 1.0) {
        const double k = kFirst + n;
        const double c = offset + k * spacing;
        cuts.clear();
        for (std::size_t i = 0; i < u.size(); ++i)
            above[i] = v[i] > c + onLine ? 1 : 0;
        for (const auto& [first, size] : runs) {
            for (std::size_t r = 0; r < size; ++r) {
                const std::size_t i = first + r;
                const std::size_t j = first + (r + 1) % size;
                if (above[i] != above[j]) {
                    const double t = std::clamp((c - v[i]) / (v[j] - v[i]), 0.0, 1.0);
                    cuts.push_back(u[i] + t * (u[j] - u[i]));
                }
            }
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
            if (cuts[i + 1] - cuts[i] <= kHatchMinLength)
                continue;
            const auto at = [&](double along) {
                return CDPoint(base.x + along * dir.x + c * normal.x, base.y + along * dir.y + c * normal.y);
            };
            lines.emplace_back(at(cuts[i]), at(cuts[i + 1]));
        }
    }
    return lines;
}

namespace {

// The outline and the holes as the rings the lines are clipped to.
std::vector<std::span<const CDPoint>> HatchRings(const CLine& outline, const std::vector<CLine>& holes)
{
    std::vector<std::span<const CDPoint>> rings;
    rings.reserve(holes.size() + 1);
    rings.emplace_back(outline.GetPointArray());
    for (const CLine& h : holes)
        rings.emplace_back(h.GetPointArray());
    return rings;
}

} // namespace

void CHatch::AddPt(const CDPoint& p)
{
    outline_.AddPt(p);
    outline_.SetClosed(true);
}

int CHatch::Create(const CStroke* outline, std::string pattern, double angleDegrees, double spacing, double offset)
{
    RequireFinite("CHatch::Create", angleDegrees);
    RequireFinite("CHatch::Create", spacing);
    RequireFinite("CHatch::Create", offset);
    if (!(spacing > 0.0))
        throw CadError(CadError::Kind::InvalidArgument, "CHatch::Create: the spacing must be above 0");
    CLine edge;
    if (outline != nullptr) {
        const auto line = outline->GetEdgeLine();
        if (const auto* asLine = dynamic_cast<const CLine*>(line.get()))
            edge = *asLine;
    } else {
        edge = outline_;
    }
    edge.SetClosed(true);

    const double a = angleDegrees * kHatchDegree;
    const double quarter = std::numbers::pi / 2.0;
    std::vector<Family> families;
    if (pattern == "_DOUBLE_CROSS")
        families = {{a, offset}, {-a, offset}};
    else if (pattern == "_RECT_CROSS")
        families = {{0.0, offset}, {quarter, offset}};
    else if (pattern == "_DIAMOND_CROSS")
        families = {{a, offset}, {a + quarter, offset}};
    else
        families = {{a, offset}};

    // Computed before anything is kept, so that a refused spacing leaves the
    // hatch as it was.
    std::vector<CVect> lines;
    const CDPoint base;
    const auto rings = HatchRings(edge, holes_);
    for (const Family& f : families) {
        auto more = ClipHatchFamily(rings, f.angle, spacing, f.offset, base);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    outline_ = std::move(edge);
    pattern_ = std::move(pattern);
    angle_ = angleDegrees;
    spacing_ = spacing;
    offset_ = offset;
    families_ = std::move(families);
    base_ = base;
    lines_ = std::move(lines);
    return static_cast<int>(lines_.size());
}

void CHatch::MakeLines(CLine outline, std::vector<CLine> holes, const CDPoint& base, std::vector<Family> families)
{
    // Computed before anything is kept: a clip that throws leaves the hatch
    // as it was.
    std::vector<CVect> lines;
    const auto rings = HatchRings(outline, holes);
    for (const Family& f : families) {
        auto more = ClipHatchFamily(rings, f.angle, spacing_, f.offset, base);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    outline_ = std::move(outline);
    holes_ = std::move(holes);
    base_ = base;
    families_ = std::move(families);
    lines_ = std::move(lines);
    if (!families_.empty()) {
        angle_ = NormalizeAngle(families_.front().angle) / kHatchDegree;
        offset_ = families_.front().offset;
    }
}

std::vector<std::pair<double, double>> CHatch::GetFamilyValues() const
{
    std::vector<std::pair<double, double>> out;
    for (const Family& f : families_)
        out.emplace_back(f.angle, f.offset);
    return out;
}

void CHatch::RestoreStored(CLine outline, std::string pattern, double angleDegrees, double spacing, double offset,
                           std::span<const std::pair<double, double>> families, const CDPoint& base)
{
    RequireFinite("CHatch::RestoreStored", angleDegrees);
    RequireFinite("CHatch::RestoreStored", spacing);
    RequireFinite("CHatch::RestoreStored", offset);
    RequireFinite("CHatch::RestoreStored", base);
    if (!(spacing > 0.0))
        throw CadError(CadError::Kind::InvalidArgument, "CHatch::RestoreStored: the spacing must be above 0");
    std::vector<Family> kept;
    for (const auto& [a, o] : families) {
        RequireFinite("CHatch::RestoreStored", a);
        RequireFinite("CHatch::RestoreStored", o);
        kept.push_back({a, o});
    }
    const double oldSpacing = spacing_;
    spacing_ = spacing;
    try {
        MakeLines(std::move(outline), holes_, base, std::move(kept));
    } catch (...) {
        spacing_ = oldSpacing;
        throw;
    }
    pattern_ = std::move(pattern);
    angle_ = angleDegrees;
    offset_ = offset;
}

void CHatch::Move(const CDPoint& d)
{
    RequireFinite("CHatch::Move", d);
    CLine outline = outline_;
    outline.Move(d);
    std::vector<CLine> holes = holes_;
    for (CLine& h : holes)
        h.Move(d);
    MakeLines(std::move(outline), std::move(holes), base_ + d, families_);
}

void CHatch::Rotate(const CDPoint& origin, double angle)
{
    RequireFinite("CHatch::Rotate", origin);
    RequireFinite("CHatch::Rotate", angle);
    CLine outline = outline_;
    outline.Rotate(origin, angle);
    std::vector<CLine> holes = holes_;
    for (CLine& h : holes)
        h.Rotate(origin, angle);
    std::vector<Family> families = families_;
    for (Family& f : families)
        f.angle += angle;
    MakeLines(std::move(outline), std::move(holes), cad::Rotate(base_, angle, origin), std::move(families));
}

void CHatch::Mirror(const CDPoint& a, const CDPoint& b)
{
    annot::RequireMirrorLine("CHatch::Mirror", a, b);
    CLine outline = outline_;
    outline.Mirror(a, b);
    std::vector<CLine> holes = holes_;
    for (CLine& h : holes)
        h.Mirror(a, b);
    // A mirror reverses the turn from a direction to its normal, so each
    // family's lines lie at minus their old distances.
    std::vector<Family> families = families_;
    for (Family& f : families) {
        f.angle = annot::MirrorAngle(f.angle, a, b);
        f.offset = -f.offset;
    }
    MakeLines(std::move(outline), std::move(holes), annot::MirrorPoint(base_, a, b), std::move(families));
}

void CHatch::SetHoles(std::vector<CLine> holes)
{
    for (CLine& h : holes) {
        if (h.GetSize() < 3)
            throw CadError(CadError::Kind::InvalidArgument, "CHatch::SetHoles: a hole needs three vertices");
        for (const CDPoint& p : h.GetPointArray())
            RequireFinite("CHatch::SetHoles", p);
        h.SetClosed(true);
    }
    MakeLines(outline_, std::move(holes), base_, families_);
}

bool CHatch::IsSolidFill() const
{
    constexpr std::string_view kSolid = "SOLID";
    return pattern_.size() == kSolid.size() &&
           std::equal(pattern_.begin(), pattern_.end(), kSolid.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
           });
}

std::optional<CVect> CHatch::GetBox() const
{
    std::optional<CVect> box = outline_.GetBox();
    if (!box)
        return box;
    for (const CLine& h : holes_)
        if (const auto b = h.GetBox())
            box->ExtendBox(*b);
    return box;
}

int CHatch::IsStrokeCross(const CVect& segment, double tolerance) const
{
    const int crossed = outline_.IsStrokeCross(segment, tolerance);
    if (crossed != 0)
        return crossed;
    for (const CLine& h : holes_)
        if (const int c = h.IsStrokeCross(segment, tolerance); c != 0)
            return c;
    return 0;
}

void CHatch::Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const
{
    if (showEdge_ != 0) {
        outline_.Draw(canvas, mode, offset, pen);
        for (const CLine& h : holes_)
            h.Draw(canvas, mode, offset, pen);
    }
    if (mode == DrawMode::Final && IsSolidFill() && outline_.GetSize() >= 3) {
        // One even-odd area of every ring: each ring after the first is
        // reached from the outline's first vertex and left back to it, so
        // the two passes of each bridge cancel and the holes stay bare.
        const auto& first = outline_.GetPointArray();
        std::vector<CDPoint> area;
        for (const CDPoint& p : first)
            area.push_back(p + offset);
        area.push_back(first.front() + offset);
        for (const CLine& h : holes_) {
            for (const CDPoint& p : h.GetPointArray())
                area.push_back(p + offset);
            area.push_back(h.GetPointArray().front() + offset);
            area.push_back(first.front() + offset);
        }
        canvas.SetMode(mode);
        canvas.FillPolygon(area, pen.colour);
        return;
    }
    if (lines_.empty())
        return;
    canvas.SetMode(mode);
    canvas.SetPen(pen);
    for (const CVect& line : lines_) {
        const CDPoint ends[2] = {line.start + offset, line.end + offset};
        canvas.Polyline(ends);
    }
}

} // namespace tarvek::cad
