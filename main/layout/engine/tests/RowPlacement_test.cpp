#include "main/layout/engine/RowPlacement.h"

#include "common/VbError.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/data/LayoutConditions.h"
#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"
#include "main/layout/engine/AnchorCrossings.h"
#include "main/layout/engine/PatternRows.h"
#include "main/section/engine/tests/SectionLineSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <variant>

namespace tarvek::layout {
namespace {

using section::SlopeSection;
using section::typPoint2D;

constexpr double kRootHalf = 0.70710678118654757;

using section::testlines::SetSectionLine;

// A slope falling to the right, with a slip surface and an anchorage ground
// wide and deep enough that every anchor from its face meets both.
SlopeSection slope(std::initializer_list<typPoint2D> ground)
{
    SlopeSection s;
    SetSectionLine(s, section::kGroundSurfaceLine, ground);
    SetSectionLine(s, section::kSlipSurfaceLine, {{-50, 5}, {50, -15}});
    SetSectionLine(s, section::kAnchorageGroundLine, {{-50, -5}, {50, -25}});
    return s;
}

// Range i from ground point `upper` to `lower`, straight, starting 1 m from
// the upper end, ending `endLength` short of the lower one.
void straightRange(SlopeSection& s, int i, int upper, int lower, double start, double endLength)
{
    section::SlopeRange& r = s.SlopeRanges[static_cast<std::size_t>(i)];
    r.PointNo = {static_cast<std::int16_t>(upper), static_cast<std::int16_t>(lower)};
    r.HaitiType = 1;
    r.Pich[1] = start;
    r.AncEndType = 2;
    r.AncEndLen = endLength;
}

struct Placed {
    PatternRows rows;
    RowPlacementOutcome outcome;
};

Placed place(const SlopeSection& s, std::int16_t rows, double spacing, double inclination = 30,
             const typLayoutConditions& conditions = {})
{
    Placed p;
    const AnchorLineGround ground = MakeAnchorLineGround(s, conditions);
    p.outcome = PlaceAnchorRows(p.rows, s, conditions, ground, {inclination, rows, spacing});
    return p;
}

TEST(RowPlacement, RowsLeftOverGoToTheNextRangeAndAreNumberedFromTheTop)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    // each range 14.142 long, 5 m usable: room for 3 rows at 2 m
    straightRange(s, 0, 1, 2, 1.0, 8.142);
    straightRange(s, 1, 2, 3, 1.0, 8.142);
    const Placed p = place(s, 5, 2.0);
    EXPECT_EQ(p.rows.PlacedRowCount, 5);
    EXPECT_TRUE(p.outcome.AllRowsPlaced);
    EXPECT_EQ(p.rows.PlacementCode, 0);
    EXPECT_EQ(p.rows.PatternPlaceable, -1);
    EXPECT_EQ(p.rows.RangeRowCounts[0], 3);
    EXPECT_EQ(p.rows.RangeRowCounts[1], 2);
    EXPECT_EQ(p.rows.RangeRowCounts[2], -1);
    EXPECT_EQ(p.rows.RangeRowPointLists[0].size(), 3u);
    EXPECT_EQ(p.rows.RangeRowPointLists[1].size(), 2u);
    // range 0: T = 14.142 - 4 = 10.142, rows 9.142, 11.142, 13.142 from (10, 10)
    EXPECT_EQ(p.rows.RangeRowOffsets[0].UpperOffset, 1.0);
    EXPECT_EQ(p.rows.RangeRowOffsets[0].LowerOffset, 9.142);
    EXPECT_NEAR(p.rows.RowHeadPoints[0].X, 10 - 9.142 * kRootHalf, 1e-9);
    // range 1: T = 12.142, rows 11.142 and 13.142 from (20, 0)
    EXPECT_EQ(p.rows.RangeRowOffsets[1].LowerOffset, 11.142);
    EXPECT_NEAR(p.rows.RowHeadPoints[3].Y, 11.142 * kRootHalf, 1e-9);
    EXPECT_EQ(p.rows.RowPlacementData[3].RangeIndex, 1);
    EXPECT_EQ(p.rows.RowPlacementData[3].SegmentAngle, 135.0);

    ASSERT_EQ(p.outcome.Labels.size(), 5u);
    EXPECT_EQ(p.outcome.Labels[0].Text, " 1");
    EXPECT_EQ(p.outcome.Labels[4].Text, " 5");
    EXPECT_NEAR(p.outcome.Labels[0].At.Y, 10 + 13.142 * kRootHalf, 1e-9);
    EXPECT_NEAR(p.outcome.Labels[4].At.Y, 11.142 * kRootHalf, 1e-9);
    EXPECT_TRUE(p.outcome.Labels[0].ToTheRight);
}

TEST(RowPlacement, LargestAnchorCountPassesTheRestOn)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    straightRange(s, 0, 1, 2, 0.5, 0.5); // room for 7
    s.SlopeRanges[0].MaxAnc = 2;
    straightRange(s, 1, 2, 3, 0.5, 0.5);
    const Placed p = place(s, 5, 2.0);
    EXPECT_EQ(p.rows.RangeRowCounts[0], 2);
    EXPECT_EQ(p.rows.RangeRowCounts[1], 3);
    EXPECT_TRUE(p.outcome.AllRowsPlaced);
}

TEST(RowPlacement, ARangeShorterThanItsClearancesStillTakesOneRow)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    straightRange(s, 0, 1, 2, 10.0, 10.0); // D = -5.858
    const Placed p = place(s, 2, 2.0);
    EXPECT_EQ(p.rows.RangeRowCounts[0], 1);
    EXPECT_EQ(p.rows.PlacedRowCount, 1);
    EXPECT_EQ(p.rows.PlacementCode, 3); // one row left over
    EXPECT_EQ(p.rows.PatternPlaceable, 0);
    EXPECT_FALSE(p.outcome.AllRowsPlaced);
}

TEST(RowPlacement, ACentredRangeSplitsWhatIsLeftWhateverTheParity)
{
    for (const auto& [end, rows] : {std::pair{typPoint2D{4, 17}, std::int16_t{3}},        // 5 m, 3 rows
                                    std::pair{typPoint2D{5.6, 15.8}, std::int16_t{4}}}) { // 7 m, 4 rows
        SlopeSection s = slope({{0, 20}, end});
        section::SlopeRange& r = s.SlopeRanges[0];
        r.PointNo = {1, 2};
        r.HaitiType = 0;
        r.AncEndType = 0;
        const Placed p = place(s, rows, 2.0);
        EXPECT_EQ(p.rows.RangeRowCounts[0], rows);
        EXPECT_EQ(p.rows.RangeRowOffsets[0].UpperOffset, 0.5);
        EXPECT_EQ(p.rows.RangeRowOffsets[0].LowerOffset, 0.5);
    }
}

TEST(RowPlacement, TheStartDistanceCountsFromTheHigherEndPoint)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    straightRange(s, 0, 3, 2, 1.0, 0.0); // "upper" point 3 lies lower than "lower" point 2
    const Placed p = place(s, 1, 2.0);
    ASSERT_EQ(p.rows.PlacedRowCount, 1);
    EXPECT_EQ(p.rows.RangeRowOffsets[0].LowerOffset, 1.0);
    EXPECT_NEAR(p.rows.RowHeadPoints[0].X, 10 + kRootHalf, 1e-9);
    EXPECT_NEAR(p.rows.RowHeadPoints[0].Y, 10 - kRootHalf, 1e-9);
}

TEST(RowPlacement, WithoutVerticalSpacing)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    straightRange(s, 0, 1, 3, 1.0, 1.0);
    const Placed straight = place(s, 3, 0.0);
    EXPECT_EQ(straight.rows.PlacedRowCount, 0);
    EXPECT_EQ(straight.rows.PlacementCode, 3); // every row passed on and left over
    EXPECT_EQ(straight.rows.RangeRowCounts[0], -1);

    s.SlopeRanges[0].NoriType = 1;
    const Placed along = place(s, 3, 0.0);
    EXPECT_EQ(along.rows.PlacedRowCount, 0);
    EXPECT_EQ(along.rows.PlacementCode, 0); // none passed on
    EXPECT_EQ(along.rows.PatternPlaceable, 0);
    EXPECT_EQ(along.rows.RangeRowOffsets[0].UsableLength, 28.284);
}

TEST(RowPlacement, SlopeAngleAboveNinetyIsTakenFromTheOtherSide)
{
    for (const auto& [upper, beta] :
         {std::pair{typPoint2D{10 + 10 * std::cos(95 * M_PI / 180), 10 * std::sin(95 * M_PI / 180)}, 85.0},
          std::pair{typPoint2D{5, 8.6602540378}, 60.0}}) {
        SlopeSection s = slope({upper, {10, 0}});
        straightRange(s, 0, 1, 2, 0.5, 0.5);
        const Placed p = place(s, 1, 2.0, 30);
        EXPECT_EQ(p.rows.RangeSlopeAngles[0], beta);
        EXPECT_EQ(p.rows.RangeAnchorFaceAngles[0], 90 - (30 + beta));
    }
}

TEST(RowPlacement, AttachmentAngleBeyondTheLimitMarksThePatternButPlaces)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    straightRange(s, 0, 1, 3, 1.0, 1.0);
    typLayoutConditions c;
    c.LimitAttachAngle = -1;
    c.AttachAngleLimit = 10; // β 45, α 30: δ = 15
    const Placed over = place(s, 2, 2.0, 30, c);
    EXPECT_EQ(over.rows.PlacementCode, 7);
    EXPECT_EQ(over.rows.PatternPlaceable, 0);
    EXPECT_EQ(over.rows.PlacedRowCount, 2);

    c.AttachAngleLimit = 15; // equal is not beyond
    const Placed atLimit = place(s, 2, 2.0, 30, c);
    EXPECT_EQ(atLimit.rows.PlacementCode, 0);
}

TEST(RowPlacement, AlongTheGroundLineRowsWalkOnIntoTheNextSegment)
{
    SlopeSection s = slope({{0, 10}, {10, 10}, {20, 0}});
    section::SlopeRange& r = s.SlopeRanges[0];
    r.PointNo = {1, 3};
    r.NoriType = 1;
    r.HaitiType = 2; // from the lower end
    r.Pich[2] = 12.0;
    r.AncEndType = 2;
    r.AncEndLen = 1.0;
    const Placed p = place(s, 5, 2.0);
    ASSERT_EQ(p.rows.PlacedRowCount, 5);
    EXPECT_EQ(p.rows.RangeRowOffsets[0].UsableLength, 24.142);
    // 12 and 14 on the first segment (14.142 long), then 1.858 on into the next
    EXPECT_NEAR(p.rows.RowHeadPoints[1].X, 20 - 14 * kRootHalf, 1e-9);
    EXPECT_EQ(p.rows.RowPlacementData[1].SegmentAngle, 135.0);
    EXPECT_NEAR(p.rows.RowHeadPoints[2].X, 10 - 1.858, 1e-9);
    EXPECT_NEAR(p.rows.RowHeadPoints[2].Y, 10, 1e-9);
    EXPECT_EQ(p.rows.RowPlacementData[2].SegmentAngle, 180.0);
    EXPECT_NEAR(p.rows.RowHeadPoints[4].X, 10 - 5.858, 1e-9);
}

TEST(RowPlacement, AlongTheGroundLineTheLowerExclusionCutsIntoALaterSegment)
{
    SlopeSection s = slope({{0, 10}, {10, 10}, {20, 0}});
    section::SlopeRange& r = s.SlopeRanges[0];
    r.PointNo = {1, 3};
    r.NoriType = 1;
    r.HaitiType = 2;
    r.Pich[2] = 1.0;
    r.AncEndType = 2;
    r.AncEndLen = 0.0;
    r.IsJyogai = 1;
    r.Jyogai = {0.0, 15.0, 0.0};
    const Placed p = place(s, 1, 2.0);
    ASSERT_EQ(p.rows.PlacedRowCount, 1);
    // 15 - 14.142 = 0.858 into the upper segment, then the start distance 1
    EXPECT_NEAR(p.rows.RowHeadPoints[0].X, 10 - 0.858 - 1.0, 1e-9);
}

TEST(RowPlacement, RangeLengthStraightOrAlongTheGround)
{
    SlopeSection s = slope({{0, 10}, {10, 10}, {20, 0}});
    EXPECT_EQ(RangeLength(s, 3, 1, 0), 22.361);
    s.SlopeRanges[0].NoriType = 1;
    EXPECT_EQ(RangeLength(s, 3, 1, 0), 24.142);
    EXPECT_EQ(RangeLength(s, 3, 2, 0), 14.142);
}

TEST(RowPlacement, APointNumberBeyondTheGroundTableIsAnErrorNotARead)
{
    SlopeSection s = slope({{0, 20}, {10, 10}, {20, 0}});
    straightRange(s, 0, 1, 600, 1.0, 1.0);
    EXPECT_THROW(place(s, 2, 2.0), VbError);
}

// The row numbers as the section window shows them at its design size
// (11805 x 11130 twips). A label's screen extent is 0.98 x 100 = 98 twips per
// digit across and 0.98 x 200 = 196 twips up; the view lays the 5500 frame
// units of its box on a page of 0.98 x 11130 = 10907.4 twips, so a twip is
// 5500 / 10907.4 = 0.5042448 frame units: " 1" stands 49.41599 across and
// 98.83199 up, " 12" 98.83199 across. At 50 frame units per metre (the range
// 0..100 m) " 1" is 0.98832 m beside and 1.97664 m above its head.
struct LabelCase {
    const char* name;
    RowLabel label;
    double dx;
    double dy;
};

class RowLabelOffsets : public ::testing::TestWithParam<LabelCase> {};

TEST_P(RowLabelOffsets, AreTheLabelsWidthAcrossAndOneLineUp)
{
    const LabelCase& c = GetParam();
    const RowLabelOffset offset = RowLabelOffsetOf(c.label, RowLabelView{});
    EXPECT_NEAR(offset.Dx, c.dx, 1e-4);
    EXPECT_NEAR(offset.Dy, c.dy, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(RowPlacement, RowLabelOffsets,
                         ::testing::Values(LabelCase{"OneDigitToTheRight", {{10, 5}, " 1", true}, 49.41599, 98.83199},
                                           LabelCase{"OneDigitToTheLeft", {{10, 5}, " 1", false}, -49.41599, 98.83199},
                                           LabelCase{
                                               "TwoDigitsToTheRight", {{10, 5}, " 12", true}, 98.83199, 98.83199}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST(RowPlacement, ALabelIsDrawnAtItsOffsetWithAlignmentTwo)
{
    section::DisplayList list;
    cadlink::SectionCanvas canvas(list, section::SectionViewTransform{});
    DrawRowLabels(canvas, {{{10, 5}, " 1", true}}, RowLabelView{});
    ASSERT_EQ(list.size(), 1u);
    const auto* text = std::get_if<section::DrawText>(&list.items()[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, " 1");
    EXPECT_EQ(text->alignment, 2);
    EXPECT_NEAR(text->at.X, 10.98832, 1e-5);
    EXPECT_NEAR(text->at.Y, 6.97664, 1e-5);
}

} // namespace
} // namespace tarvek::layout
