// HATCH: the outline and holes as boundary paths, a solid fill or the
// pattern's families of lines, the edges as parts for other programs.

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad::dxfst {

namespace {

// Families of a hatch pattern: (angle offset in degrees, mirrored).
std::vector<double> dxfStHatchAngles(const CHatch& h)
{
    const std::string& n = h.GetPatternName();
    const double a = h.GetHatchAngle();
    if (n == "_DOUBLE_CROSS") {
        return {a, -a};
    }
    if (n == "_RECT_CROSS") {
        return {0.0, 90.0};
    }
    if (n == "_DIAMOND_CROSS") {
        return {a, a + 90.0};
    }
    return {a};
}

// The name DXF gives a solid fill.
constexpr const char* kDxfStSolidPattern = "SOLID";

void dxfStWriteHatchEdge(const DxfStWriter& w, const CHatch& h);

} // namespace

void dxfStWriteHatch(const DxfStWriter& w, const CHatch& h)
{
    const CLine& outline = h.GetOutline();
    if (outline.GetSize() < 3) {
        return;
    }
    // A solid fill is a pattern of its own name in DXF, flagged solid and
    // without pattern lines: written as lines, other programs drew it as a
    // hatch of lines of the fill's name.
    const bool solid = DxfNameEqual(h.GetPatternName(), kDxfStSolidPattern);
    DxfStEntity e(w, h, "HATCH");
    e.Add(100, "AcDbHatch");
    e.AddPoint3(10, 0.0, 0.0, 0.0);
    e.AddPoint3(210, 0.0, 0.0, 1.0);
    e.Add(2, solid ? std::string(kDxfStSolidPattern) : h.GetPatternName());
    e.AddInt(70, solid ? 1 : 0);
    e.AddInt(71, 0);
    // The outline (external, a polyline) and each hole after it (a
    // polyline), which the normal style leaves bare.
    e.AddInt(91, 1 + static_cast<long long>(h.GetHoles().size()));
    const auto path = [&](const CLine& ring, int flags) {
        e.AddInt(92, flags);
        e.AddInt(72, 0);
        e.AddInt(73, 1);
        e.AddInt(93, ring.GetSize());
        for (const CDPoint& p : ring.GetPointArray()) {
            const CDPoint q = w.P(p);
            e.AddPoint(10, q.x, q.y);
        }
        e.AddInt(97, 0);
    };
    path(outline, 3);
    for (const CLine& hole : h.GetHoles()) {
        path(hole, 2);
    }
    e.AddInt(75, 0);
    e.AddInt(76, solid ? 1 : 0);
    if (solid) {
        e.AddInt(98, 0);
        dxfStBeginData(e, h, "HATCH");
        e.AddNumber(1040, h.GetSpacing() > 0.0 ? h.GetOffset() / h.GetSpacing() : 0.0);
        e.AddInt(1071, h.GetShowEdge());
        e.AddNumber(1040, h.GetHatchAngle());
        e.AddNumber(1040, h.GetSpacing());
        e.Push();
        dxfStWriteHatchEdge(w, h);
        return;
    }
    e.AddNumber(52, h.GetHatchAngle());
    e.AddNumber(41, w.L(h.GetSpacing()));
    e.AddInt(77, 0);
    const std::vector<double> angles = dxfStHatchAngles(h);
    e.AddInt(78, static_cast<long long>(angles.size()));
    for (double deg : angles) {
        const double r = dxfStRad(deg);
        const CDPoint normal(-std::sin(r), std::cos(r));
        const CDPoint base = w.P(h.GetBasePoint() + normal * h.GetOffset());
        e.AddNumber(53, deg);
        e.AddPoint(43, base.x, base.y);
        const CDPoint off = normal * w.L(h.GetSpacing());
        e.AddNumber(45, off.x);
        e.AddNumber(46, off.y);
        e.AddInt(79, 0);
    }
    e.AddInt(98, 0);
    dxfStBeginData(e, h, "HATCH");
    e.AddNumber(1040, h.GetSpacing() > 0.0 ? h.GetOffset() / h.GetSpacing() : 0.0);
    e.AddInt(1071, h.GetShowEdge());
    e.Push();
    dxfStWriteHatchEdge(w, h);
}

namespace {

void dxfStWriteHatchEdge(const DxfStWriter& w, const CHatch& h)
{
    if (h.GetShowEdge() == 0) {
        return;
    }
    const auto ring = [&](const CLine& line) {
        DxfStEntity edge(w, h, "LWPOLYLINE");
        edge.Add(100, "AcDbPolyline");
        edge.AddInt(90, line.GetSize());
        edge.AddInt(70, 1);
        for (const CDPoint& p : line.GetPointArray()) {
            const CDPoint q = w.P(p);
            edge.AddPoint(10, q.x, q.y);
        }
        dxfStBeginData(edge, h, "PART");
        edge.Push();
    };
    ring(h.GetOutline());
    for (const CLine& hole : h.GetHoles()) {
        ring(hole);
    }
}

// One boundary path of a HATCH from its 92 group (at i) on: a polyline
// path's vertices (with their bulges), or an edge path's lines by their
// starts and arcs by points along them (DXF measures a clockwise edge's
// angles clockwise). i is left after the path's last group read. False for a
// path that cannot be read (elliptic and spline edges are not).
bool dxfStReadHatchPath(const DxfStReader& r, const std::vector<DxfGroup>& g, std::size_t& i, CLine& ring)
{
    const long long flags = std::strtoll(g[i].value.c_str(), nullptr, 10);
    ++i;
    // The next group of the code within this path (which ends at its 97,
    // the count of its source objects) and the entity's own groups.
    auto next = [&](int code) -> const DxfGroup* {
        while (i < g.size() && g[i].code != code && g[i].code != 97 && g[i].code != 92 && g[i].code != 1001) {
            ++i;
        }
        return i < g.size() && g[i].code == code ? &g[i++] : nullptr;
    };
    if ((flags & 2) != 0) {
        const DxfGroup* n = next(93);
        const long long count = n ? std::strtoll(n->value.c_str(), nullptr, 10) : 0;
        std::vector<std::pair<CDPoint, double>> verts;
        for (long long k = 0; k < count; ++k) {
            const DxfGroup* x = next(10);
            const DxfGroup* y = next(20);
            if (x == nullptr || y == nullptr) {
                return false;
            }
            double bulge = 0.0;
            if (i < g.size() && g[i].code == 42) {
                bulge = dxfStNum(g[i].value);
                ++i;
            }
            verts.emplace_back(r.xf.Apply(dxfStNum(x->value), dxfStNum(y->value)), bulge);
        }
        std::vector<CDPoint> pts;
        for (std::size_t k = 0; k < verts.size(); ++k) {
            const auto& [p, bulge] = verts[k];
            // A mirrored insert turns an arc the other way.
            dxfStBulge(pts, p, verts[(k + 1) % verts.size()].first, r.xf.Mirrored() ? -bulge : bulge);
        }
        for (const CDPoint& p : pts) {
            ring.AddPt(p);
        }
        return true;
    }
    const DxfGroup* n = next(93);
    const long long count = n ? std::strtoll(n->value.c_str(), nullptr, 10) : 0;
    auto num = [&](int code) -> std::optional<double> {
        const DxfGroup* v = next(code);
        return v ? DxfParseNumber(v->value) : std::nullopt;
    };
    for (long long k = 0; k < count; ++k) {
        const DxfGroup* type = next(72);
        if (type == nullptr) {
            return false;
        }
        const std::optional<double> x = num(10);
        const std::optional<double> y = num(20);
        if (!x || !y) {
            return false;
        }
        if (type->value == "1") {
            ring.AddPt(r.xf.Apply(*x, *y));
        } else if (type->value == "2") {
            const std::optional<double> radius = num(40);
            const std::optional<double> start = num(50);
            const std::optional<double> end = num(51);
            const DxfGroup* ccwGroup = next(73);
            if (!radius || !start || !end) {
                return false;
            }
            const bool ccw = ccwGroup == nullptr || ccwGroup->value != "0";
            double a = dxfStRad(*start);
            double b = dxfStRad(*end);
            if (!ccw) {
                a = -a;
                b = -b;
            }
            double sweep = ccw ? b - a : a - b;
            while (sweep <= 0.0) {
                sweep += 2.0 * kDxfStPi;
            }
            const int steps = std::clamp(static_cast<int>(std::ceil(sweep / (kDxfStPi / 32.0))), 1, 4096);
            for (int j = 0; j < steps; ++j) {
                const double t = ccw ? a + sweep * j / steps : a - sweep * j / steps;
                ring.AddPt(r.xf.Apply(*x + *radius * std::cos(t), *y + *radius * std::sin(t)));
            }
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int dxfStReadHatch(const DxfStReader& r, CHatch& hatch, const DxfEntity& e)
{
    // Every boundary path (91 of them): the first is the outline, the others
    // its holes, clipped even-odd as DXF's normal style fills them.
    CLine outline;
    std::vector<CLine> holes;
    const std::vector<DxfGroup>& g = e.groups;
    std::size_t i = 0;
    const long long paths = e.GetInt(91, 1);
    for (long long p = 0; p < paths; ++p) {
        while (i < g.size() && g[i].code != 92 && g[i].code != 1001) {
            ++i;
        }
        if (i >= g.size() || g[i].code != 92) {
            break;
        }
        CLine ring;
        if (!dxfStReadHatchPath(r, g, i, ring)) {
            if (p == 0) {
                return -1;
            }
            continue;
        }
        if (p == 0) {
            outline = std::move(ring);
        } else if (ring.GetSize() >= 3) {
            ring.SetClosed(true);
            holes.push_back(std::move(ring));
        }
    }
    outline.SetClosed(true);
    if (outline.GetSize() < 3) {
        return -1;
    }
    const bool solid = (e.GetInt(70, 0) & 1) != 0;
    double spacing = std::fabs(r.xf.Length(e.GetDouble(41, 1.0)));
    double angle = e.GetDouble(52, 0.0);
    std::string pattern = e.GetString(2, "_NORMAL_CROSS");
    DxfStData d(e);
    double offsetRatio = 0.0;
    int showEdge = 0;
    const bool ours = d.Text() == "HATCH";
    if (ours) {
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        offsetRatio = d.Real(0.0);
        showEdge = static_cast<int>(d.Int(0));
        if (solid) {
            // Our solid fill keeps the lines it is drawn with in its data.
            angle = d.Real(0.0);
            spacing = d.Real(1.0);
        }
    } else if (!solid) {
        // Another program's pattern: 41 is the pattern's scale, not the
        // distance of its lines. The first family of lines gives the angle
        // and the distance (the part of its offset across the lines).
        const DxfGroup* lineAngle = nullptr;
        std::optional<double> ox, oy;
        for (const DxfGroup& grp : e.groups) {
            if (grp.code == 1001) {
                break;
            }
            if (grp.code == 53 && lineAngle == nullptr) {
                lineAngle = &grp;
            } else if (lineAngle != nullptr && grp.code == 45 && !ox) {
                ox = DxfParseNumber(grp.value);
            } else if (lineAngle != nullptr && grp.code == 46 && !oy) {
                oy = DxfParseNumber(grp.value);
                break;
            }
        }
        if (lineAngle != nullptr && ox && oy) {
            const double deg = dxfStNum(lineAngle->value);
            const double rad = dxfStRad(deg);
            const double across = std::fabs(-std::sin(rad) * *ox + std::cos(rad) * *oy);
            if (across > 0.0) {
                angle = deg;
                spacing = std::fabs(r.xf.Length(across));
            }
        }
    }
    if (solid) {
        pattern = kDxfStSolidPattern;
    }
    try {
        hatch.SetHoles(std::move(holes));
        hatch.Create(&outline, pattern, angle, spacing > 0.0 ? spacing : 1.0, offsetRatio * spacing);
    } catch (const std::exception&) {
        return -1;
    }
    hatch.SetShowEdge(showEdge);
    return 0;
}

} // namespace tarvek::cad::dxfst
