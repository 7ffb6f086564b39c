/*
 * Checks the geometry steps behind a crib-frame range on small figures worked out by hand. The
 * tests go from grid values inside a box, through closing picked lines into a range and storing
 * edge types as point flags, to offset outlines chosen by those flags and anchor circles where
 * grid lines meet an outline. Helpers build the lines and flagged squares and compare points; no
 * state is shared between tests.
 */
#include "cad/slopecommands/engine/cribframe/RangeLayout.h"

#include "platform/cadcore/Arc.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvek::cad::slope {
namespace {

std::unique_ptr<CLine> rangeLayoutLine(std::initializer_list<std::pair<double, double>> pts, int lType = 0)
{
    auto line = std::make_unique<CLine>();
    for (const auto& [x, y] : pts)
        line->AddPt(CDPoint(x, y));
    line->SetProperty(stroke_property::kLineType, lType);
    return line;
}

// The size assertion comes first so that GetPt is not asked for a point past the end. A failed
// assertion leaves only this helper, not the calling test, and gtest needs such a helper to return
// void.
void rangeLayoutExpectPoints(const CLine& line, std::initializer_list<std::pair<double, double>> pts)
{
    ASSERT_EQ(line.GetSize(), static_cast<int>(pts.size()));
    int i = 0;
    for (const auto& [x, y] : pts) {
        EXPECT_NEAR(line.GetPt(i).x, x, 1e-6) << "point " << i;
        EXPECT_NEAR(line.GetPt(i).y, y, 1e-6) << "point " << i;
        ++i;
    }
}

// A 100 x 100 square with the given flags on its five points.
CLine rangeLayoutSquare(bool clockwise, std::initializer_list<int> flags)
{
    // Both orders start at (0, 0) and repeat it at the end. The flag count sets how many points
    // are added, and the lookup is unchecked: more than five flags would read past the list.
    const std::vector<CDPoint> ccw{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    const std::vector<CDPoint> cw{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}};
    CLine line;
    int i = 0;
    for (const int f : flags) {
        CDPoint p = (clockwise ? cw : ccw)[static_cast<std::size_t>(i++)];
        p.SetFlag(f);
        line.AddPt(p);
    }
    return line;
}

TEST(RangeLayoutGridWalk, WalksDownThenUpKeepingValuesInsideTheBox)
{
    // The index is the number of pitches from the start c, counted alike below and above it: from
    // 20 with pitch 10, the value 10 gets 1 and 20 itself gets 0. Steps outside the box count too,
    // so from -25 the walk passes -15 and -5 unkept and gives 5 the index 3.
    struct Case {
        double c, p, lo, hi;
        std::vector<std::pair<double, int>> expected;
    };
    const std::vector<Case> cases{
        {5, 10, 0, 30, {{5, 0}, {15, 1}, {25, 2}}},
        {20, 10, 0, 25, {{10, 1}, {20, 0}}},
        // A value falling on a side of the box is not made by the half
        // walking towards that side.
        {10, 10, 0, 20, {{10, 0}}},
        // A start below the box: nothing on the way down, kept from lo on.
        {-25, 10, 0, 20, {{5, 3}, {15, 4}}},
        // No pitch: the walk would never end.
        {5, 0, 0, 30, {}},
        {5, -10, 0, 30, {}},
    };
    for (const Case& c : cases) {
        const auto walk = RangeGridWalk(c.c, c.p, c.lo, c.hi);
        ASSERT_EQ(walk.size(), c.expected.size()) << "c " << c.c << " p " << c.p;
        for (std::size_t i = 0; i < walk.size(); ++i) {
            EXPECT_NEAR(walk[i].value, c.expected[i].first, 1e-9);
            EXPECT_EQ(walk[i].index, c.expected[i].second);
        }
    }
}

TEST(RangeLayoutPick, OpenChainIsClosedByItsFirstPoint)
{
    // Three sides of a square join at shared end points into four points; repeating the first one
    // supplies the missing side from (0, 10) to (0, 0) and makes five.
    CMyObList picked;
    picked.AddTail(rangeLayoutLine({{0, 0}, {10, 0}}));
    picked.AddTail(rangeLayoutLine({{10, 0}, {10, 10}}));
    picked.AddTail(rangeLayoutLine({{10, 10}, {0, 10}}));
    const auto range = MakeRangeFromPicked(picked);
    ASSERT_NE(range, nullptr);
    ASSERT_EQ(range->GetSize(), 5);
    EXPECT_EQ(range->GetPt(0), range->GetPt(4));
}

TEST(RangeLayoutPick, ClosedPolylineGivesTheRangeAtOnce)
{
    CMyObList picked;
    auto square = rangeLayoutLine({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    square->SetClosed(true);
    picked.AddTail(std::move(square));
    const auto range = MakeRangeFromPicked(picked);
    ASSERT_NE(range, nullptr);
    ASSERT_EQ(range->GetSize(), 5);
    EXPECT_EQ(range->GetPt(0), range->GetPt(4));
}

TEST(RangeLayoutPick, OfTwoFiguresOnlyTheFirstIsTheRange)
{
    CMyObList picked;
    picked.AddTail(rangeLayoutLine({{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
    picked.AddTail(rangeLayoutLine({{50, 50}, {60, 50}, {60, 60}, {50, 60}, {50, 50}}));
    const auto range = MakeRangeFromPicked(picked);
    ASSERT_NE(range, nullptr);
    // Four points are the triangle with its closing point and nothing from the second figure,
    // which starts at x 50 and would also fail the box check.
    EXPECT_EQ(range->GetSize(), 4);
    const auto box = range->GetBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_LE(box->end.x, 10.0);
}

TEST(RangeLayoutPick, TooFewPointsOrNoLineIsRefused)
{
    {
        CMyObList picked; // one segment: two points
        picked.AddTail(rangeLayoutLine({{0, 0}, {10, 0}}));
        EXPECT_EQ(MakeRangeFromPicked(picked), nullptr);
    }
    {
        CMyObList picked; // there and back: three points, two distinct
        // The closing point equals the first and so does not count towards the three corners a
        // range needs.
        picked.AddTail(rangeLayoutLine({{0, 0}, {10, 0}, {0, 0}}));
        EXPECT_EQ(MakeRangeFromPicked(picked), nullptr);
    }
    {
        CMyObList picked; // a circle is no line
        picked.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 5.0, 0, 0.0, 3.141592654));
        EXPECT_EQ(MakeRangeFromPicked(picked), nullptr);
    }
    {
        CMyObList picked; // three corners: the smallest range
        picked.AddTail(rangeLayoutLine({{0, 0}, {10, 0}, {10, 10}}));
        const auto range = MakeRangeFromPicked(picked);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->GetSize(), 4);
    }
}

TEST(RangeLayoutFlags, EachEdgeTakesTheTypeOfTheFirstLineHoldingIt)
{
    CMyObList picked;
    picked.AddTail(rangeLayoutLine({{0, 0}, {100, 0}, {100, 100}}, 1));
    picked.AddTail(rangeLayoutLine({{100, 100}, {0, 100}}, 5));
    picked.AddTail(rangeLayoutLine({{0, 0}, {0, 100}}, 2)); // the reverse way
    picked.AddTail(rangeLayoutLine({{0, 100}, {0, 0}}, 7)); // later: not used
    CLine range = rangeLayoutSquare(false, {0, 0, 0, 0, 0});
    RangeSetEdgeFlags(range, picked);
    // A flag belongs to the edge that starts at its point, so points 0 and 1 take 1 from the first
    // polyline and point 2 takes 5. Edge 3 runs from (0, 100) to (0, 0) and matches the line of
    // type 2 drawn the other way. The closing point starts no edge and repeats the last edge's
    // flag.
    const std::vector<int> expected{1, 1, 5, 2, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(range.GetPt(i).GetFlag(), expected[static_cast<std::size_t>(i)]) << "point " << i;
}

TEST(RangeLayoutParaLine, OffsetsInwardsByEdgeKind)
{
    constexpr int kInner = 5;
    // Outer edges everywhere: the clip outline the full width in, the
    // perimeter centre line half of it; either turning sense.
    {
        const auto clip = RangeSpecialParaLine(rangeLayoutSquare(false, {1, 1, 1, 1, 1}), 10.0, kInner, 0);
        ASSERT_NE(clip, nullptr);
        rangeLayoutExpectPoints(*clip, {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}});
    }
    {
        const auto clip = RangeSpecialParaLine(rangeLayoutSquare(true, {1, 1, 1, 1, 1}), 10.0, kInner, 0);
        ASSERT_NE(clip, nullptr);
        rangeLayoutExpectPoints(*clip, {{10, 10}, {10, 90}, {90, 90}, {90, 10}, {10, 10}});
    }
    {
        const auto centre = RangeSpecialParaLine(rangeLayoutSquare(false, {1, 1, 1, 1, 1}), 10.0, kInner, 1);
        ASSERT_NE(centre, nullptr);
        rangeLayoutExpectPoints(*centre, {{5, 5}, {95, 5}, {95, 95}, {5, 95}, {5, 5}});
    }
    // The left edge shared with a neighbouring range: half the width there
    // for the clip outline, none for the centre line.
    {
        // The fourth flag covers the edge from (0, 100) to (0, 0), and the closing point carries
        // the same value, as RangeSetEdgeFlags leaves it. The other three sides keep the full 10,
        // so the corner (0, 0) goes to (5, 10).
        const auto clip = RangeSpecialParaLine(rangeLayoutSquare(false, {1, 1, 1, kInner, kInner}), 10.0, kInner, 0);
        ASSERT_NE(clip, nullptr);
        rangeLayoutExpectPoints(*clip, {{5, 10}, {90, 10}, {90, 90}, {5, 90}, {5, 10}});
    }
    {
        const auto centre = RangeSpecialParaLine(rangeLayoutSquare(false, {1, 1, 1, kInner, kInner}), 10.0, kInner, 1);
        ASSERT_NE(centre, nullptr);
        rangeLayoutExpectPoints(*centre, {{0, 5}, {95, 5}, {95, 95}, {0, 95}, {0, 5}});
    }
    // All edges inner: the clip outline half the width in.
    {
        const auto clip =
            RangeSpecialParaLine(rangeLayoutSquare(false, {kInner, kInner, kInner, kInner, kInner}), 10.0, kInner, 0);
        ASSERT_NE(clip, nullptr);
        rangeLayoutExpectPoints(*clip, {{5, 5}, {95, 5}, {95, 95}, {5, 95}, {5, 5}});
    }
    CLine three;
    three.AddPt(CDPoint(0, 0));
    three.AddPt(CDPoint(10, 0));
    three.AddPt(CDPoint(0, 0));
    EXPECT_EQ(RangeSpecialParaLine(three, 10.0, kInner, 0), nullptr);
    EXPECT_EQ(RangeSpecialParaLine2(three, 10.0, kInner, 6, 15), nullptr);
}

TEST(RangeLayoutParaLine2, PerimeterPiecesStartAndEndAtTheFirstCorner)
{
    constexpr int kInner = 5;
    const auto pieces = RangeSpecialParaLine2(rangeLayoutSquare(false, {1, 1, 1, 1, 1}), 10.0, kInner, 6, 15);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 3);
    // Each piece lies 5 in, half the width, but runs on to the range's own sides instead of
    // stopping where the offsets meet: the one at y 5 goes from x 0 to 100. The top and left edges
    // come as one piece, joined at (5, 95).
    rangeLayoutExpectPoints(static_cast<const CLine&>(pieces->GetAt(0)), {{0, 5}, {100, 5}});
    rangeLayoutExpectPoints(static_cast<const CLine&>(pieces->GetAt(1)), {{95, 0}, {95, 100}});
    rangeLayoutExpectPoints(static_cast<const CLine&>(pieces->GetAt(2)), {{100, 95}, {5, 95}, {5, 0}});
    for (const CStroke& s : *pieces) {
        EXPECT_EQ(s.GetProperty(stroke_property::kLineType), 6);
        EXPECT_EQ(s.GetProperty(stroke_property::kLayer), 15);
    }
}

TEST(RangeLayoutParaLine2, InnerEdgesGiveNoPiece)
{
    constexpr int kInner = 5;
    const auto pieces = RangeSpecialParaLine2(rangeLayoutSquare(false, {1, 1, 1, kInner, kInner}), 10.0, kInner, 6, 15);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 3);
    // The inner left edge gives no leg and has offset 0, so the top piece runs to x 0 and not to
    // 5.
    rangeLayoutExpectPoints(static_cast<const CLine&>(pieces->GetAt(2)), {{100, 95}, {0, 95}});
    const auto none =
        RangeSpecialParaLine2(rangeLayoutSquare(false, {kInner, kInner, kInner, kInner, kInner}), 10.0, kInner, 6, 15);
    // An empty list, not null: null is the answer to a range with too few points.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetCount(), 0);
}

TEST(RangeLayoutAncEdge, AllCrossingsOrEveryOtherByTheGrid)
{
    CLine outline = rangeLayoutSquare(false, {0, 0, 0, 0, 0});
    const RangeAnchorGrid grid{50.0, 50.0, CDPoint(25, 25), 3};
    struct Case {
        double x1, y1, x2, y2;
        int arrangement;
        std::vector<std::pair<double, double>> centres;
    };
    // The staggered results fit counting pitches from the crossing with part pitches rounded up,
    // and keeping a circle when the row and column counts are both odd or both even. Row 50 is 0.5
    // away, taken as 1; x 0 also gives 1 and stays, while x 100 gives 1.5, taken as 2, and goes.
    const std::vector<Case> cases{
        {-10, 50, 110, 50, 0, {{0, 50}, {100, 50}}},
        // A row an odd number of pitches from the crossing.
        {-10, 50, 110, 50, 1, {{0, 50}}},
        // The crossing's own row and column.
        {-10, 25, 110, 25, 1, {{100, 25}}},
        {25, -10, 25, 110, 1, {{25, 100}}},
        // Lengthened by 1: a line ending 0.5 short of the outline still
        // crosses it.
        {0.5, 50, 99.5, 50, 0, {{0, 50}, {100, 50}}},
    };
    for (const Case& c : cases) {
        const auto circles = RangeCreateAncEdge(c.x1, c.y1, c.x2, c.y2, outline, 4.0, c.arrangement, grid);
        ASSERT_EQ(circles->GetCount(), static_cast<int>(c.centres.size())) << c.x1 << "," << c.y1;
        for (int i = 0; i < circles->GetCount(); ++i) {
            const auto& arc = static_cast<const CArc&>(circles->GetAt(i));
            EXPECT_NEAR(arc.GetOri().x, c.centres[static_cast<std::size_t>(i)].first, 1e-6);
            EXPECT_NEAR(arc.GetOri().y, c.centres[static_cast<std::size_t>(i)].second, 1e-6);
            EXPECT_DOUBLE_EQ(arc.GetRad(), 4.0);
            EXPECT_EQ(arc.GetArcFlag(), 0);
            EXPECT_EQ(arc.GetProperty(stroke_property::kLineType), 3);
        }
    }
}

TEST(RangeLayoutAncEdge, UnequalPitchesAlternateColumnsAndRowsByTheirOwnPitch)
{
    CLine outline = rangeLayoutSquare(false, {0, 0, 0, 0, 0});
    // Columns 50 apart, rows 20 apart, the crossing at (25, 25).
    const RangeAnchorGrid grid{50.0, 20.0, CDPoint(25, 25), 3};
    struct Case {
        double x1, y1, x2, y2;
        std::vector<std::pair<double, double>> centres;
    };
    // On column 25 the column count is 0; y 0 lies 1.25 row pitches away, counted as 2, and y 100
    // lies 3.75 away, counted as 4, so both stay. Column 75 counts 1 and loses both. Measuring
    // rows by the column pitch of 50 would count y 0 as 1 and drop it from column 25.
    const std::vector<Case> cases{
        {-10, 45, 110, 45, {{0, 45}}},            // one row pitch up
        {-10, 65, 110, 65, {{100, 65}}},          // two row pitches up
        {25, -10, 25, 110, {{25, 0}, {25, 100}}}, // the crossing's column
        {75, -10, 75, 110, {}},                   // one column pitch over
    };
    for (const Case& c : cases) {
        const auto circles = RangeCreateAncEdge(c.x1, c.y1, c.x2, c.y2, outline, 1.0, 1, grid);
        ASSERT_EQ(circles->GetCount(), static_cast<int>(c.centres.size())) << c.x1 << "," << c.y1;
        // Centres are compared by their place in the list, so order counts too: from the line's
        // start towards its end.
        for (int i = 0; i < circles->GetCount(); ++i) {
            const auto& arc = static_cast<const CArc&>(circles->GetAt(i));
            EXPECT_NEAR(arc.GetOri().x, c.centres[static_cast<std::size_t>(i)].first, 1e-6);
            EXPECT_NEAR(arc.GetOri().y, c.centres[static_cast<std::size_t>(i)].second, 1e-6);
        }
    }
}

} // namespace
} // namespace tarvek::cad::slope
