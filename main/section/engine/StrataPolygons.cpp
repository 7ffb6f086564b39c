#include "main/section/engine/StrataPolygons.h"

#include "main/data/SectionData.h"
#include "platform/polygon/PolygonLibrary.h"

#include <algorithm>
#include <cstddef>

namespace tarvek::section {

namespace {

std::vector<polygon::Point> libraryPoints(const SlopeSection& section, int line)
{
    std::vector<polygon::Point> points;
    const int count = std::clamp<int>(section.SectionLineCounts[static_cast<std::size_t>(line)], 0, kSectionPointCount);
    for (int i = 0; i < count; ++i) {
        const typPoint2D& p = section.SectionLines(i, line);
        points.push_back({p.X, p.Y});
    }
    return points;
}

} // namespace

std::vector<std::vector<typPoint2D>> StrataBoundaryLines(const SlopeSection& section)
{
    std::vector<std::vector<typPoint2D>> lines;
    for (int line = kFirstStrataLine; line <= kLastStrataLine; ++line) {
        const int count = section.SectionLineCounts[static_cast<std::size_t>(line)];
        if (count < 2)
            continue;
        std::vector<typPoint2D>& points = lines.emplace_back();
        for (int i = 0; i < std::min(count, kSectionPointCount); ++i)
            points.push_back(section.SectionLines(i, line));
    }
    return lines;
}

double StrataBottom(const typDrawRange& range)
{
    return std::min(range.YBoundA, range.YBoundB);
}

int CreateStrataPolygons(polygon::PolygonLibrary& library, const SlopeSection& section, double bottom,
                         StrataPolygonSet& out)
{
    library.Clear();
    library.AddShape(polygon::LineKind::Ground, libraryPoints(section, kGroundSurfaceLine));
    for (const auto& line : StrataBoundaryLines(section)) {
        std::vector<polygon::Point> points;
        for (const typPoint2D& p : line)
            points.push_back({p.X, p.Y});
        library.AddShape(polygon::LineKind::Boundary, points);
    }
    const int count = library.CreatePolygon(bottom);

    // an inner point the library does not give stays as it was
    std::vector<typPoint2D> previousInner = std::move(out.Inner);
    out.Vertices.clear();
    out.Inner.clear();
    for (int i = 0; i < count; ++i) {
        std::vector<typPoint2D>& outline = out.Vertices.emplace_back();
        for (const polygon::Point& p : library.Polygon(i))
            outline.push_back({p.x, p.y});
        const auto inner = library.PolyInner(i);
        const auto keep = static_cast<std::size_t>(i) < previousInner.size()
                              ? previousInner[static_cast<std::size_t>(i)]
                              : typPoint2D{};
        out.Inner.push_back(inner ? typPoint2D{inner->x, inner->y} : keep);
    }
    return count;
}

int BuildStrataPolygons(const SlopeSection& section, double bottom, StrataPolygonSet& out)
{
    if (section.SectionLineCounts[kGroundSurfaceLine] <= 1) {
        out = {};
        return 0;
    }
    polygon::PolygonLibrary library;
    return CreateStrataPolygons(library, section, bottom, out);
}

} // namespace tarvek::section
