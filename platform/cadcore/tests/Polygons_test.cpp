#include "platform/cadcore/Polygons.h"

#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tarvek::cad {
namespace {

CLine PolygonsLine(std::initializer_list<CDPoint> points, bool closed = false, int lineType = 0)
{
    CLine line(lineType, 4, 1, 7);
    for (const CDPoint& p : points)
        line.AddPt(p);
    line.SetClosed(closed);
    return line;
}

CLine PolygonsBox(double x0, double y0, double x1, double y1, int lineType = 0)
{
    return PolygonsLine({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true, lineType);
}

void PolygonsExpect(const CLine& line, std::initializer_list<CDPoint> expected, bool closed = true)
{
    EXPECT_EQ(line.IsClosed(), closed);
    ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size()));
    int i = 0;
    for (const CDPoint& e : expected) {
        EXPECT_NEAR(line.GetPt(i).x, e.x, 1e-12) << "vertex " << i;
        EXPECT_NEAR(line.GetPt(i).y, e.y, 1e-12) << "vertex " << i;
        ++i;
    }
}

double PolygonsArea(const CLine& line)
{
    return CoordArea(line.GetPointArray());
}

// A point moved past the double range: the one way a non-finite coordinate
// gets into a line (AddPt and SetPt refuse one).
TEST(MakeBoolList, TwoOverlappingSquaresGiveOneOutline)
{
    // The second square runs clockwise: orientation of the inputs is free.
    const std::vector<CLine> in = {PolygonsBox(0, 0, 2, 2, 3), PolygonsLine({{1, 1}, {1, 3}, {3, 3}, {3, 1}}, true, 5)};
    const std::vector<CLine> out = MakeBoolList(in);
    ASSERT_EQ(out.size(), 1u);
    PolygonsExpect(out[0], {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}, {0, 2}});
    EXPECT_DOUBLE_EQ(PolygonsArea(out[0]), 4.0 + 4.0 - 1.0);
    EXPECT_EQ(out[0].GetLineType(), 3); // the first input's attributes
    EXPECT_EQ(out[0].GetLayer(), 4);
    EXPECT_EQ(out[0].GetGroupID(), 7);
}

TEST(MakeBoolList, AFrameOfFourBarsGivesOutlineAndHole)
{
    // The left bar closes by repeating its first point instead of IsClosed.
    const std::vector<CLine> in = {PolygonsBox(0, 0, 3, 1), PolygonsBox(0, 2, 3, 3),
                                   PolygonsLine({{0, 0}, {1, 0}, {1, 3}, {0, 3}, {0, 0}}), PolygonsBox(2, 0, 3, 3)};
    const std::vector<CLine> out = MakeBoolList(in);
    ASSERT_EQ(out.size(), 2u);
    // The bars' corners on the outline's edges are gone.
    PolygonsExpect(out[0], {{0, 0}, {3, 0}, {3, 3}, {0, 3}});
    EXPECT_DOUBLE_EQ(PolygonsArea(out[0]), 9.0);
    PolygonsExpect(out[1], {{1, 1}, {1, 2}, {2, 2}, {2, 1}});
    EXPECT_DOUBLE_EQ(PolygonsArea(out[1]), -1.0);
}

TEST(MakeBoolList, DisjointAndTouchingPartsStayApartInOrder)
{
    const std::vector<CLine> in = {
        PolygonsBox(5, 0, 6, 1, 2),
        PolygonsLine({{0, 5}, {4, 5}}, false, 8),        // open: no part
        PolygonsLine({{0, 7}, {1, 7}, {2, 7}}, true, 8), // no area: no part
        PolygonsBox(0, 0, 1, 1, 9),
        PolygonsBox(1, 1, 2, 2, 9), // touches the one before at (1, 1) only
    };
    const std::vector<CLine> out = MakeBoolList(in);
    ASSERT_EQ(out.size(), 3u);
    PolygonsExpect(out[0], {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    PolygonsExpect(out[1], {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    PolygonsExpect(out[2], {{5, 0}, {6, 0}, {6, 1}, {5, 1}});
    for (const CLine& l : out)
        EXPECT_EQ(l.GetLineType(), 2);
}

TEST(MakeBoolList, ASquareInsideAnotherAddsNothing)
{
    const std::vector<CLine> out = MakeBoolList({PolygonsBox(1, 1, 2, 2), PolygonsBox(0, 0, 3, 3)});
    ASSERT_EQ(out.size(), 1u);
    PolygonsExpect(out[0], {{0, 0}, {3, 0}, {3, 3}, {0, 3}});
}

TEST(MakeBoolList, SquaresSharingAnEdgeGiveOneRectangle)
{
    const std::vector<CLine> out = MakeBoolList({PolygonsBox(0, 0, 1, 1), PolygonsBox(1, 0, 2, 1)});
    ASSERT_EQ(out.size(), 1u);
    PolygonsExpect(out[0], {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
}

TEST(MakeBoolList, ASelfCrossingOutlineIsTheAreasItEncloses)
{
    const std::vector<CLine> out = MakeBoolList({PolygonsLine({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true)});
    ASSERT_EQ(out.size(), 2u);
    PolygonsExpect(out[0], {{0, 0}, {1, 1}, {0, 2}});
    PolygonsExpect(out[1], {{1, 1}, {2, 0}, {2, 2}});
    EXPECT_NEAR(PolygonsArea(out[0]) + PolygonsArea(out[1]), 2.0, 1e-12);
}

TEST(MakeBoolList, EmptyInputGivesNothing)
{
    EXPECT_TRUE(MakeBoolList(std::vector<CLine>{}).empty());
    const std::vector<const CLine*> nulls = {nullptr, nullptr};
    EXPECT_TRUE(MakeBoolList(std::span<const CLine* const>(nulls)).empty());
    EXPECT_TRUE(MakeBoolList({CLine()}).empty());
}

TEST(MakeClipList, ALineAcrossASquareKeepsItsInsidePiece)
{
    const CLine square = PolygonsBox(0, 0, 2, 2);
    struct Case {
        CLine line;
        std::vector<std::vector<CDPoint>> pieces;
    };
    const std::vector<Case> cases = {
        {PolygonsLine({{-1, 1}, {3, 1}}), {{{0, 1}, {2, 1}}}},
        // direction kept
        {PolygonsLine({{3, 1.5}, {-1, 1.5}}), {{{2, 1.5}, {0, 1.5}}}},
        // out and in again: two pieces in order along the line
        {PolygonsLine({{-1, 0.5}, {1, 0.5}, {1, 3}, {1.5, 3}, {1.5, 1}}),
         {{{0, 0.5}, {1, 0.5}, {1, 2}}, {{1.5, 2}, {1.5, 1}}}},
        // along an edge: the edge counts as inside
        {PolygonsLine({{-1, 0}, {3, 0}}), {{{0, 0}, {2, 0}}}},
        // wholly outside, and touching a corner only
        {PolygonsLine({{3, 0}, {3, 2}}), {}},
        {PolygonsLine({{2, 2}, {3, 3}}), {}},
        // wholly inside, ends on the edge
        {PolygonsLine({{0, 0.25}, {1, 0.25}}), {{{0, 0.25}, {1, 0.25}}}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const std::vector<CLine> out = MakeClipList({cases[c].line}, square);
        ASSERT_EQ(out.size(), cases[c].pieces.size()) << "case " << c;
        for (std::size_t k = 0; k < out.size(); ++k) {
            EXPECT_FALSE(out[k].IsClosed());
            ASSERT_EQ(out[k].GetPointArray().size(), cases[c].pieces[k].size()) << "case " << c << " piece " << k;
            for (std::size_t i = 0; i < cases[c].pieces[k].size(); ++i) {
                EXPECT_NEAR(out[k].GetPointArray()[i].x, cases[c].pieces[k][i].x, 1e-12) << c << " " << k << " " << i;
                EXPECT_NEAR(out[k].GetPointArray()[i].y, cases[c].pieces[k][i].y, 1e-12) << c << " " << k << " " << i;
            }
        }
    }
}

TEST(MakeClipList, ConcaveOutlineAndSeveralLinesInInputOrder)
{
    // A U open at the top between x = 1 and 2.
    const CLine u = PolygonsLine({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, true);
    const std::vector<CLine> out =
        MakeClipList({PolygonsLine({{-1, 2}, {4, 2}}, false, 6), PolygonsLine({{1.5, -1}, {1.5, 4}}, false, 9)}, u);
    ASSERT_EQ(out.size(), 3u);
    PolygonsExpect(out[0], {{0, 2}, {1, 2}}, false);
    PolygonsExpect(out[1], {{2, 2}, {3, 2}}, false);
    PolygonsExpect(out[2], {{1.5, 0}, {1.5, 1}}, false);
    EXPECT_EQ(out[0].GetLineType(), 6);
    EXPECT_EQ(out[2].GetLineType(), 9);
}

TEST(MakeClipList, AClosedLineWhollyInsideComesBackClosed)
{
    const std::vector<CLine> out = MakeClipList({PolygonsBox(0.5, 0.5, 1.5, 1.5)}, PolygonsBox(0, 0, 2, 2));
    ASSERT_EQ(out.size(), 1u);
    PolygonsExpect(out[0], {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}, true);
}

TEST(MakeClipList, AClosedLineCutAcrossItsStartGivesOneRunThroughIt)
{
    // The run inside goes from (1, 0) through the first vertex (1.5, 0) round
    // to (1, 2): the two halves of it either side of the start are one piece.
    const CLine ring = PolygonsLine({{1.5, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, true);
    const std::vector<CLine> out = MakeClipList({ring}, PolygonsBox(1, -1, 3, 3));
    ASSERT_EQ(out.size(), 1u);
    PolygonsExpect(out[0], {{1, 0}, {1.5, 0}, {2, 0}, {2, 2}, {1, 2}}, false);
}

TEST(MakeClipList, EmptyLinesAndOutlinesWithoutArea)
{
    EXPECT_TRUE(MakeClipList(std::vector<CLine>{}, PolygonsBox(0, 0, 1, 1)).empty());
    EXPECT_TRUE(MakeClipList({CLine(), PolygonsLine({{0.5, 0.5}, {0.5, 0.5}})}, PolygonsBox(0, 0, 1, 1)).empty());
    const std::vector<CLine> lines = {PolygonsLine({{0, 0}, {1, 1}})};
    EXPECT_THROW(MakeClipList(lines, PolygonsLine({{0, 0}, {2, 0}, {2, 2}})), CadError); // open
    EXPECT_THROW(MakeClipList(lines, PolygonsLine({{0, 0}, {1, 0}, {2, 0}}, true)), CadError);
    EXPECT_THROW(MakeClipList(lines, CLine()), CadError);
}

TEST(MakePolygon, AGridOfFourLinesBoundsOneFace)
{
    const std::vector<CLine> grid = {PolygonsLine({{1, 0}, {1, 3}}, false, 2), PolygonsLine({{2, 0}, {2, 3}}),
                                     PolygonsLine({{0, 1}, {3, 1}}), PolygonsLine({{3, 2}, {0, 2}})};
    const std::vector<CLine> out = MakePolygon(grid);
    ASSERT_EQ(out.size(), 1u);
    PolygonsExpect(out[0], {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    EXPECT_DOUBLE_EQ(PolygonsArea(out[0]), 1.0);
    EXPECT_EQ(out[0].GetLineType(), 2);
}

TEST(MakePolygon, ALineAcrossARectangleSplitsItInTwo)
{
    const std::vector<CLine> out = MakePolygon({PolygonsBox(0, 0, 2, 1), PolygonsLine({{1, -1}, {1, 2}})});
    ASSERT_EQ(out.size(), 2u);
    PolygonsExpect(out[0], {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    PolygonsExpect(out[1], {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
}

TEST(MakePolygon, AFaceAroundAnotherLeavesTheHoleToIt)
{
    const std::vector<CLine> out = MakePolygon({PolygonsBox(1, 1, 2, 2), PolygonsBox(0, 0, 3, 3)});
    ASSERT_EQ(out.size(), 2u);
    PolygonsExpect(out[0], {{0, 0}, {3, 0}, {3, 3}, {0, 3}});
    PolygonsExpect(out[1], {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
}

TEST(MakePolygon, OpenLinesAndEmptyInputBoundNothing)
{
    EXPECT_TRUE(MakePolygon(std::vector<CLine>{}).empty());
    EXPECT_TRUE(MakePolygon({PolygonsLine({{0, 0}, {1, 1}}), PolygonsLine({{1, 1}, {2, 0}})}).empty());
    EXPECT_TRUE(MakePolygon({CLine(), PolygonsLine({{3, 3}, {3, 3}})}).empty());
}

TEST(Polygons, NonFiniteCoordinatesNeverReachGeos)
{
    // A line cannot come to hold one: the move that would overflow its
    // vertices is refused and leaves them finite for the functions here.
    CLine far = PolygonsLine({{1e308, 0}, {1.5e308, 0}, {1.5e308, 1}}, true);
    EXPECT_THROW(far.Move({1e308, 0}), CadError);
    for (const CDPoint& p : far.GetPointArray())
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    const std::vector<CLine> in = {PolygonsBox(0, 0, 1, 1)};
    EXPECT_EQ(MakeBoolList(in).size(), 1u);
}

} // namespace
} // namespace tarvek::cad
