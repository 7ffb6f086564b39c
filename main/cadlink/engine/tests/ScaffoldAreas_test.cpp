#include "main/cadlink/engine/ScaffoldAreas.h"

#include "estimate/engine/CondRecords.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/tests/LayoutDrawingSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

using section::typPoint2D;

// A slope falling toward larger x: the face from (0, 10) down to (5, 0), then
// flat ground to (30, 0). Scaffold 4.5 m wide, its floor at the head's height.
struct ScaffoldFixture {
    section::SlopeSection section;
    estimate::typCOND_CHOICE cond;
    section::DisplayList list;
    section::SectionViewTransform transform;
    SectionCanvas canvas{list, transform};
    layout::test_drawing::RecordingExport cad;
    std::vector<ScaffoldTier> tiers;

    explicit ScaffoldFixture(const std::vector<typPoint2D>& ground = {{0, 10}, {5, 0}, {30, 0}})
    {
        for (std::size_t p = 0; p < ground.size(); ++p)
            section.SectionLines(static_cast<int>(p), section::kGroundSurfaceLine) = ground[p];
        section.SectionLineCounts[section::kGroundSurfaceLine] = static_cast<std::int16_t>(ground.size());
        cond.IsAshiba = -1;
        cond.AshibaHaba = 4.5;
        cond.AshibaHikou = 0.0;
    }

    double run(const std::vector<typPoint2D>& heads, bool draw, bool exporting = false)
    {
        return DrawScaffoldAreas(canvas, exporting ? &cad : nullptr, exporting ? &cad : nullptr,
                                 ScaffoldCase{section, cond, true}, heads, static_cast<int>(heads.size()),
                                 transform.Scale, draw, &tiers);
    }
};

void expectPolygon(const ScaffoldTier& tier, const std::vector<typPoint2D>& expected)
{
    ASSERT_EQ(tier.Points.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(tier.Points[k].X, expected[k].X, 1e-9) << k;
        EXPECT_NEAR(tier.Points[k].Y, expected[k].Y, 1e-9) << k;
    }
}

// Head (1, 8) on the face: the platform runs from (1, 8) out to (5.5, 8),
// down to the flat ground at (5.5, 0), back to the foot of the face (5, 0):
// a trapezoid of parallel sides 4.5 and 0.5, 8 high: 20 m2.
TEST(ScaffoldAreas, OneHeadOnAStraightSlope)
{
    ScaffoldFixture f;
    EXPECT_DOUBLE_EQ(f.run({{1, 8}}, true), 20.0);
    ASSERT_EQ(f.tiers.size(), 1u);
    expectPolygon(f.tiers[0], {{1, 8}, {5.5, 8}, {5.5, 0}, {5, 0}});
    EXPECT_DOUBLE_EQ(f.tiers[0].Area, 20.0);
    const auto lines = layout::test_drawing::linesOf(f.list);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].pen, (section::DrawPen{kScaffoldColour, 1.0, section::PenStyle::Solid}));
}

// Heads (1, 8) and (3, 4). The lower platform (3, 4)-(7.5, 4) reaches the
// ground at (7.5, 0) and follows it back to (5, 0): sides 4.5 and 2.5, 4
// high, 14 m2. The upper one comes down on the lower platform at (5.5, 4)
// and closes along it to (3, 4): sides 4.5 and 2.5, 4 high, 14 m2.
TEST(ScaffoldAreas, UpperPlatformStandsOnTheLowerOne)
{
    ScaffoldFixture f;
    EXPECT_DOUBLE_EQ(f.run({{1, 8}, {3, 4}}, true), 28.0);
    ASSERT_EQ(f.tiers.size(), 2u);
    expectPolygon(f.tiers[0], {{3, 4}, {7.5, 4}, {7.5, 0}, {5, 0}});
    expectPolygon(f.tiers[1], {{1, 8}, {5.5, 8}, {5.5, 4}, {3, 4}});
    EXPECT_DOUBLE_EQ(f.tiers[0].Area, 14.0);
    EXPECT_DOUBLE_EQ(f.tiers[1].Area, 14.0);
    EXPECT_EQ(layout::test_drawing::linesOf(f.list).size(), 5u);
}

TEST(ScaffoldAreas, NoScaffoldingTouchesNothing)
{
    ScaffoldFixture f;
    f.cond.IsAshiba = 0;
    EXPECT_EQ(f.run({{1, 8}}, true, true), 0.0);
    EXPECT_TRUE(f.list.empty());
    EXPECT_TRUE(f.cad.calls.empty());
}

TEST(ScaffoldAreas, NoHeadsGiveZeroAndNoAnnotation)
{
    ScaffoldFixture f;
    EXPECT_EQ(f.run({}, true, true), 0.0);
    EXPECT_TRUE(f.cad.arrows.empty());
    EXPECT_TRUE(f.cad.sizeLines.empty());
}

TEST(ScaffoldAreas, WithoutDrawingTheTotalStillComesBack)
{
    ScaffoldFixture f;
    EXPECT_DOUBLE_EQ(f.run({{1, 8}, {3, 4}}, false, true), 28.0);
    EXPECT_TRUE(f.list.empty());
    EXPECT_EQ(f.cad.calls, std::vector<std::string>{"layer 2"});
}

TEST(ScaffoldAreas, ExportEntersClosedPolygonsThenLeaderAndWidth)
{
    ScaffoldFixture f;
    f.run({{1, 8}}, true, true);
    using layout::test_drawing::pointText;
    const std::vector<std::string> expected{"layer 2",
                                            "type -1",
                                            "create",
                                            "point " + pointText(1, 8),
                                            "point " + pointText(5.5, 8),
                                            "point " + pointText(5.5, 0),
                                            "point " + pointText(5, 0),
                                            "point " + pointText(1, 8),
                                            "entry",
                                            "arrow",
                                            "size line"};
    EXPECT_EQ(f.cad.calls, expected);
    const layout::CadArrowItem& leader = f.cad.arrows.at(0);
    EXPECT_EQ(leader.StringValue1, "足場面積 20.000 (m2)");
    EXPECT_DOUBLE_EQ(leader.x, 5.5);
    EXPECT_DOUBLE_EQ(leader.Y, 8.0);
    EXPECT_EQ(leader.offsetX, 2.0);
    EXPECT_EQ(leader.offsetY, 2.0);
    EXPECT_EQ(leader.TextAlignH, 1);
    EXPECT_EQ(leader.LayerNo, 3);
    const layout::CadSizeLineItem& width = f.cad.sizeLines.at(0);
    EXPECT_DOUBLE_EQ(width.X1, 5.5);
    EXPECT_DOUBLE_EQ(width.X2, 1.0);
    EXPECT_EQ(width.dist, 1.0);
    EXPECT_EQ(width.Angle, 0.0);
    EXPECT_EQ(width.LayerNo, 3);
}

TEST(ScaffoldAreas, AnnotationsOnlyWhenTheStructureLayerIsOff)
{
    ScaffoldFixture f;
    f.cad.exported = {3};
    f.run({{1, 8}}, true, true);
    EXPECT_EQ(f.cad.calls, (std::vector<std::string>{"layer 2", "arrow", "size line"}));
}

// The ground bulges out at (2, 7) between the range's ends (0, 10) and
// (5, 0); the range is one straight line, so the platform follows the chord
// and the area is that of the straight slope.
TEST(ScaffoldAreas, StraightRangeCutsTheBulge)
{
    ScaffoldFixture f({{0, 10}, {2, 7}, {5, 0}, {30, 0}});
    f.section.SlopeRanges[0].PointNo = {1, 3};
    f.section.SlopeRanges[0].NoriType = 0;
    EXPECT_DOUBLE_EQ(f.run({{1, 8}}, false), 20.0);
    expectPolygon(f.tiers[0], {{1, 8}, {5.5, 8}, {5.5, 0}, {5, 0}});
}

TEST(PolygonArea, TheTwoWalksGiveOppositeSigns)
{
    // Counter-clockwise square of side 2: the forward sum of
    // (x(i) - x(i+1)) (y(i) + y(i+1)) is 8 (only the edge (2, 2)-(0, 2) adds).
    const std::vector<typPoint2D> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_DOUBLE_EQ(PolygonArea(square, -1), 4.0);
    EXPECT_DOUBLE_EQ(PolygonArea(square, 0), -4.0);
}

} // namespace
} // namespace tarvek::cadlink
