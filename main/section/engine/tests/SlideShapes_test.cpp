#include "main/section/engine/SlideShapes.h"

#include "main/data/SectionData.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tarvek::section {
namespace {

constexpr double kThreeHalvesPi = 3 * kSectionHalfPi;

void expectSlide(const typSlidePoint& actual, const typSlidePoint& expected)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-9);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-9);
    EXPECT_EQ(actual.ArcStart != 0, expected.ArcStart != 0);
    if (expected.ArcStart == 0)
        return;
    EXPECT_NEAR(actual.Arc.CX, expected.Arc.CX, 1e-9);
    EXPECT_NEAR(actual.Arc.CY, expected.Arc.CY, 1e-9);
    EXPECT_NEAR(actual.Arc.R, expected.Arc.R, 1e-9);
    EXPECT_NEAR(actual.Arc.StartAngle, expected.Arc.StartAngle, 1e-9);
    EXPECT_NEAR(actual.Arc.EndAngle, expected.Arc.EndAngle, 1e-9);
}

struct ShapeCase {
    const char* name;
    std::vector<typPoint2D> points;
    std::vector<std::int16_t> kinds;
    std::vector<typSlidePoint> expected;
};

class SlideShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SlideShapeTable, Resolves)
{
    const ShapeCase& c = GetParam();
    const std::vector<typSlidePoint> shape = ResolveSlideShape(c.points, c.kinds);
    ASSERT_EQ(shape.size(), c.expected.size());
    for (std::size_t i = 0; i < shape.size(); ++i) {
        SCOPED_TRACE("slide point " + std::to_string(i));
        expectSlide(shape[i], c.expected[i]);
    }
}

// Every arc case is worked on the circle round (0, 10) of radius 10: the
// quarter from (0, 0), where it is tangent to the x axis, to (10, 10), where
// it is tangent to the line x = 10; counter-clockwise from 3 pi / 2 to 0.
const typArc2D kQuarter{0, 10, 10, kThreeHalvesPi, 0};
// Its mirror below the x axis, travelled clockwise from (0, 0) to (10, -10).
const typArc2D kQuarterBelow{0, -10, 10, 0, kSectionHalfPi};

INSTANTIATE_TEST_SUITE_P(
    SlideShapes, SlideShapeTable,
    ::testing::Values(
        ShapeCase{"Code0Straight", {{0, 0}, {5, 1}, {9, 0}}, {0, 0, 0}, {{0, 0, 0, {}}, {5, 1, 0, {}}, {9, 0, 0, {}}}},
        // (6, 2) lies on the circle: 36 + 64 = 100; it fixes the circle only
        ShapeCase{
            "Code1ThroughThreePoints", {{0, 0}, {6, 2}, {10, 10}}, {1, 1, 1}, {{0, 0, 1, kQuarter}, {10, 10, 0, {}}}},
        ShapeCase{"Code1Clockwise",
                  {{10, 10}, {6, 2}, {0, 0}, {-5, 0}},
                  {1, 0, 0, 0},
                  {{10, 10, 1, kQuarter}, {0, 0, 0, {}}, {-5, 0, 0, {}}}},
        // centre on y = 10 (normal of x = 10 at (10, 10)), equally far from (0, 0)
        ShapeCase{"Code2ToTangent",
                  {{0, 0}, {10, 10}, {10, 20}},
                  {2, 0, 0},
                  {{0, 0, 1, kQuarter}, {10, 10, 0, {}}, {10, 20, 0, {}}}},
        // centre on x = 0 (normal of the x axis at (0, 0)), equally far from (10, 10)
        ShapeCase{"Code3FromTangent",
                  {{-10, 0}, {0, 0}, {10, 10}},
                  {0, 3, 0},
                  {{-10, 0, 0, {}}, {0, 0, 1, kQuarter}, {10, 10, 0, {}}}},
        // tangent to the x axis at (0, 0) and to x = 10: (10, 2) moves to (10, 10)
        ShapeCase{"Code4NextTangentPointMoves",
                  {{-10, 0}, {0, 0}, {10, 2}, {10, 12}},
                  {0, 4, 0, 0},
                  {{-10, 0, 0, {}}, {0, 0, 1, kQuarter}, {10, 10, 0, {}}, {10, 12, 0, {}}}},
        ShapeCase{"Code4TurningRight",
                  {{-10, 0}, {0, 0}, {10, -2}, {10, -12}},
                  {0, 4, 0, 0},
                  {{-10, 0, 0, {}}, {0, 0, 1, kQuarterBelow}, {10, -10, 0, {}}, {10, -12, 0, {}}}},
        // tangent to x = 10 at (10, 10) and to the x axis: (3, 0) moves to (0, 0)
        ShapeCase{"Code5PreviousTangentPointMoves",
                  {{-10, 0}, {3, 0}, {10, 10}, {10, 12}},
                  {0, 5, 0, 0},
                  {{-10, 0, 0, {}}, {0, 0, 1, kQuarter}, {10, 10, 0, {}}, {10, 12, 0, {}}}},
        ShapeCase{"Code5TurningRight",
                  {{-10, 0}, {-4, 0}, {10, -10}, {10, -12}},
                  {0, 5, 0, 0},
                  {{-10, 0, 0, {}}, {0, 0, 1, kQuarterBelow}, {10, -10, 0, {}}, {10, -12, 0, {}}}},
        ShapeCase{"Code1CollinearStaysStraight",
                  {{0, 0}, {1, 1}, {2, 2}},
                  {1, 1, 1},
                  {{0, 0, 0, {}}, {1, 1, 0, {}}, {2, 2, 0, {}}}},
        ShapeCase{
            "Code1WithoutASecondNeighbourStaysStraight", {{0, 0}, {6, 2}}, {1, 1}, {{0, 0, 0, {}}, {6, 2, 0, {}}}},
        ShapeCase{"Code2CollinearStaysStraight",
                  {{0, 0}, {5, 0}, {9, 0}},
                  {2, 0, 0},
                  {{0, 0, 0, {}}, {5, 0, 0, {}}, {9, 0, 0, {}}}},
        ShapeCase{"Code3AtTheFirstPointStaysStraight", {{0, 0}, {10, 10}}, {3, 0}, {{0, 0, 0, {}}, {10, 10, 0, {}}}},
        ShapeCase{"Code4ParallelStaysStraight",
                  {{-10, 0}, {0, 0}, {10, 2}, {20, 2}},
                  {0, 4, 0, 0},
                  {{-10, 0, 0, {}}, {0, 0, 0, {}}, {10, 2, 0, {}}, {20, 2, 0, {}}}},
        ShapeCase{"Code5AtTheLastButOnePointStaysStraight",
                  {{-10, 0}, {3, 0}, {10, 10}},
                  {0, 5, 0},
                  {{-10, 0, 0, {}}, {3, 0, 0, {}}, {10, 10, 0, {}}}},
        ShapeCase{"UnknownCodeAndMissingCodesAreStraight",
                  {{0, 0}, {1, 0}, {2, 1}},
                  {9},
                  {{0, 0, 0, {}}, {1, 0, 0, {}}, {2, 1, 0, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlideShapes, SlipAndAnchorageComeFromTheSectionWithTheirOwnKinds)
{
    SlopeSection s;
    const typPoint2D slip[] = {{0, 0}, {6, 2}, {10, 10}};
    for (int i = 0; i < 3; ++i) {
        s.SectionLines(i, kSlipSurfaceLine) = slip[i];
        s.SectionLines(i, kAnchorageGroundLine) = slip[i];
        s.SlipPointKinds[static_cast<std::size_t>(i)] = 1;
    }
    s.SectionLineCounts[kSlipSurfaceLine] = 3;
    s.SectionLineCounts[kAnchorageGroundLine] = 3;
    EXPECT_EQ(SlipSlideShape(s).size(), 2u);
    EXPECT_EQ(AnchorageSlideShape(s).size(), 3u);
    s.SectionLineCounts[kSlipSurfaceLine] = 0;
    EXPECT_TRUE(SlipSlideShape(s).empty());
}

TEST(SlideShapes, TwoArcsInARowEachGetTheirRadii)
{
    // the quarter from (0, 0) to (10, 10) and on through (10, 20) to (0, 20)
    const std::vector<typSlidePoint> shape{
        {0, 0, 1, kQuarter}, {10, 10, 1, {0, 10, 10, 0, kSectionPi}}, {-10, 10, 0, {}}};
    const DisplayList list = DrawSlideShape(shape, 0);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_TRUE(std::get<DrawCircle>(list.items()[1]).isArc);
    EXPECT_TRUE(std::get<DrawCircle>(list.items()[4]).isArc);
    EXPECT_EQ(std::get<DrawLine>(list.items()[3]).from, (typPoint2D{10, 10}));
    EXPECT_EQ(std::get<DrawLine>(list.items()[5]).to, (typPoint2D{-10, 10}));
}

TEST(SlideShapes, DrawingHasThickPartsAndThinDottedRadii)
{
    const std::vector<typSlidePoint> shape{{-10, 0, 0, {}}, {0, 0, 1, kQuarter}, {10, 10, 0, {}}};
    const DisplayList list = DrawSlideShape(shape, 255);
    ASSERT_EQ(list.size(), 4u);
    const DrawPen thick{255, 12.0, PenStyle::Solid};
    const DrawPen thin{255, 1.0, PenStyle::Dot};
    EXPECT_EQ(std::get<DrawLine>(list.items()[0]), (DrawLine{{-10, 0}, {0, 0}, thick}));
    EXPECT_EQ(std::get<DrawLine>(list.items()[1]), (DrawLine{{0, 0}, {0, 10}, thin}));
    const auto& arc = std::get<DrawCircle>(list.items()[2]);
    EXPECT_TRUE(arc.isArc);
    EXPECT_EQ(arc.pen, thick);
    EXPECT_EQ(arc.radius, 10);
    EXPECT_EQ(arc.startAngle, kThreeHalvesPi);
    EXPECT_EQ(arc.endAngle, 0);
    EXPECT_EQ(std::get<DrawLine>(list.items()[3]), (DrawLine{{0, 10}, {10, 10}, thin}));
    EXPECT_TRUE(DrawSlideShape({{1, 1, 0, {}}}, 0).empty());
}

} // namespace
} // namespace tarvek::section
