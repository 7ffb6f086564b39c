#include "main/layout/engine/AnchorCrossings.h"

#include "main/cadlink/engine/CadOutput.h"
#include "main/data/SectionData.h"
#include "main/layout/engine/PatternRows.h"
#include "platform/polygon/PolygonLibrary.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tarvek::layout {
namespace {

using section::typPoint2D;
using section::typSlidePoint;

std::vector<typSlidePoint> straight(std::initializer_list<typPoint2D> points)
{
    std::vector<typSlidePoint> s;
    for (const typPoint2D& p : points)
        s.push_back({p.X, p.Y, 0, {}});
    return s;
}

const std::vector<typSlidePoint> kFlatSlip = straight({{-50, -1}, {50, -1}});

AnchorLineGround ground(std::vector<typSlidePoint> slip, std::vector<typSlidePoint> anchorage, bool downToRight,
                        double margin = 0.0, std::int16_t direction = 1, bool anchorageRightToLeft = false)
{
    return MakeAnchorLineGround(std::move(slip), std::move(anchorage), downToRight, anchorageRightToLeft, margin,
                                direction);
}

TEST(AnchorCrossings, SlipAngleOfAStraightElementTakesTheSlopeFlagsSign)
{
    // 60° from (0, 6) meets the slip element (0, 5)-(10, 0) near x = 0.81
    AnchorLineGround g = ground(straight({{0, 5}, {10, 0}}), straight({{-50, -10}, {50, -10}}), false);
    PatternRows rows;
    CrossAnchorLine(rows, g, 0, 6, 60, 60);
    ASSERT_EQ(rows.PlacedRowCount, 1);
    EXPECT_NEAR(rows.RowSlipAngle[0], -26.5650511771, 1e-9);

    g.SlopeFlag = true;
    PatternRows flagged;
    CrossAnchorLine(flagged, g, 0, 6, 60, 60);
    EXPECT_NEAR(flagged.RowSlipAngle[0], 26.5650511771, 1e-9);
    EXPECT_NEAR(flagged.SlipAngleSum, 26.5650511771, 1e-9);
    EXPECT_EQ(flagged.SlipCrossingCount, 1);

    PatternRows vertical;
    CrossAnchorLine(vertical, ground(straight({{0.5, 10}, {0.5, -10}}), straight({{-50, -10}, {50, -10}}), false), 0, 6,
                    60, 60);
    EXPECT_EQ(vertical.RowSlipAngle[0], 90.0);
}

TEST(AnchorCrossings, AFoldedAnchorageLineIsTakenWhereTheAnchorLeavesItLast)
{
    // y = -x from (0, 0) crosses the zigzag at x = 3, 5.217 and 7.059
    PatternRows right;
    CrossAnchorLine(right, ground(kFlatSlip, straight({{3, 0}, {3, -20}, {6, 0}, {9, -20}}), false), 0, 0, 45, 45);
    ASSERT_EQ(right.PlacedRowCount, 1);
    EXPECT_EQ(right.RowFreeLength[0], 9.983); // (7.0588, -7.0588) from the head

    PatternRows left;
    CrossAnchorLine(left, ground(kFlatSlip, straight({{-3, 0}, {-3, -20}, {-6, 0}, {-9, -20}}), true), 0, 0, 135, 45);
    ASSERT_EQ(left.PlacedRowCount, 1);
    EXPECT_EQ(left.RowFreeLength[0], 9.983);
}

TEST(AnchorCrossings, MarginAlongTheAnchorLengthensTheFreeLength)
{
    PatternRows rows;
    CrossAnchorLine(rows, ground(kFlatSlip, straight({{-50, -8}, {50, -8}}), false, 1.0, 1), 0, 0, 90, 90);
    ASSERT_EQ(rows.PlacedRowCount, 1);
    EXPECT_EQ(rows.RowFreeLength[0], 9.0);
}

TEST(AnchorCrossings, MarginPerpendicularMovesTheLineDownWhicheverWayItWasEntered)
{
    PatternRows leftToRight;
    CrossAnchorLine(leftToRight, ground(kFlatSlip, straight({{-50, -10}, {50, -10}}), false, 0.5, 0, false), 0, 0, 90,
                    90);
    EXPECT_EQ(leftToRight.RowFreeLength[0], 10.5);

    PatternRows rightToLeft;
    CrossAnchorLine(rightToLeft, ground(kFlatSlip, straight({{50, -10}, {-50, -10}}), false, 0.5, 0, true), 0, 0, 90,
                    90);
    EXPECT_EQ(rightToLeft.RowFreeLength[0], 10.5);
}

TEST(AnchorCrossings, AnArcAfterARepeatedPointIsPairedWithItsOwnPart)
{
    // the anchorage rises in an arc about (0, -22) of radius 13 between
    // x = -5 and 5; the repeated first point must not shift the arc test onto
    // the next part and the chord onto the arc
    std::vector<typSlidePoint> anchorage = straight({{-20, -10}, {-20, -10}, {-5, -10}, {5, -10}, {20, -10}});
    anchorage[2].ArcStart = 1;
    anchorage[2].Arc = {0, -22, 13, 1.176005207095135, 1.965587446494658};
    PatternRows rows;
    CrossAnchorLine(rows, ground(kFlatSlip, anchorage, false, 0.5, 0), 0, 0, 80, 80);
    ASSERT_EQ(rows.PlacedRowCount, 1);
    // the arc with the margin added to its radius, 8.718 along the anchor;
    // paired by position the chord at y = -10.5 (10.662 along) would win
    EXPECT_EQ(rows.RowFreeLength[0], 8.718);
}

TEST(AnchorCrossings, MissingTheAnchorageKeepsTheSlipCrossingAndMarksTheRow)
{
    PatternRows rows;
    CrossAnchorLine(rows, ground(kFlatSlip, straight({{20, -10}, {30, -10}}), false), 0, 0, 90, 90);
    EXPECT_EQ(rows.PlacedRowCount, 0);
    EXPECT_EQ(rows.SlipCrossingCount, 1);
    EXPECT_EQ(rows.PatternPlaceable, 0);
    EXPECT_EQ(rows.PlacementCode, 4);
}

TEST(AnchorCrossings, ALineOfOnePointIsNeverCrossed)
{
    PatternRows rows;
    CrossAnchorLine(rows, ground(straight({{0, -1}}), straight({{-50, -10}, {50, -10}}), false), 0, 0, 90, 90);
    EXPECT_EQ(rows.SlipCrossingCount, 0);
    EXPECT_EQ(rows.PlacementCode, 4);
    PatternRows noAnchorage;
    CrossAnchorLine(noAnchorage, ground(kFlatSlip, straight({{0, -10}}), false, 0.5, 0), 0, 0, 90, 90);
    EXPECT_EQ(noAnchorage.PlacedRowCount, 0);
    EXPECT_EQ(noAnchorage.PlacementCode, 4);
}

TEST(AnchorCrossings, NoMoreThanOneHundredAndOneRows)
{
    AnchorLineGround g = ground(kFlatSlip, straight({{-50, -10}, {50, -10}}), false);
    PatternRows rows;
    for (int i = 0; i < 105; ++i)
        CrossAnchorLine(rows, g, 0, 0, 90, 90);
    EXPECT_EQ(rows.PlacedRowCount, 101);
    EXPECT_EQ(rows.SlipCrossingCount, 101);
}

TEST(AnchorCrossings, StratumPieces)
{
    polygon::PolygonLibrary library;
    const std::vector<polygon::Point> groundLine{{0, 0}, {20, 0}};
    const std::vector<polygon::Point> boundary{{0, -5}, {20, -5}};
    library.AddShape(polygon::LineKind::Ground, groundLine);
    library.AddShape(polygon::LineKind::Boundary, boundary);
    ASSERT_EQ(library.CreatePolygon(-20), 2);
    section::StrataSettingsTable strata;
    strata.SoilClass[0] = 3;
    strata.SoilClass[1] = 0;

    const StratumPiece upper = StratumPieceLength(library, strata, {5, 0}, {6.0005, -3});
    EXPECT_EQ(upper.Stratum, 3);
    EXPECT_EQ(upper.Length, 3.162); // 3.1624... to three decimals
    const StratumPiece lower = StratumPieceLength(library, strata, {5, -6}, {5, -9});
    EXPECT_EQ(lower.Stratum, 0);
    EXPECT_EQ(lower.Length, 0.0);
    const StratumPiece outside = StratumPieceLength(library, strata, {30, -6}, {30, -9});
    EXPECT_EQ(outside.Stratum, 1);
    EXPECT_EQ(outside.Length, 3.0);
}

struct RecordingCad : CadOutput {
    std::vector<std::string> calls;
    bool structureLayer = true;
    bool LayerExported(int layer) const override { return layer == 2 && structureLayer; }
    void SetPropLayer(std::int16_t layer) override { calls.push_back("layer " + std::to_string(layer)); }
    void SetPropLineType(std::int16_t type) override { calls.push_back("type " + std::to_string(type)); }
    void CreateLine() override { calls.push_back("create"); }
    void AddPoint(double x, double y) override
    {
        calls.push_back("point " + std::to_string(x) + " " + std::to_string(y));
    }
    void EntryShape() override { calls.push_back("entry"); }
};

TEST(AnchorCrossings, AnchorSegmentIsDrawnAndSentToTheExport)
{
    RecordingCad cad;
    const AnchorSegment s = DrawAnchorSegment({0, 0}, {6, -8}, 5, &cad);
    EXPECT_NEAR(s.End.X, 3, 1e-12);
    EXPECT_NEAR(s.End.Y, -4, 1e-12);
    EXPECT_EQ(s.Line.pen.colour, 0xFF0000u);
    EXPECT_EQ(s.Line.pen.width, 1.0);
    ASSERT_EQ(cad.calls.size(), 5u);
    EXPECT_EQ(cad.calls[0], "type -1");
    EXPECT_EQ(cad.calls[4], "entry");

    RecordingCad off;
    off.structureLayer = false;
    DrawAnchorSegment({0, 0}, {6, -8}, 5, &off);
    EXPECT_TRUE(off.calls.empty());
    DrawAnchorSegment({0, 0}, {6, -8}, 5, nullptr);
}

} // namespace
} // namespace tarvek::layout
