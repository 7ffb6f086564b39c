/*
 * Checks how MakeConnectList joins entities that meet end to end into longer polylines, and which
 * entities it only copies. The tests fill a source list, join it under a tolerance, and read the
 * new list back through two helpers that compare vertices. The result is a separate list, so the
 * source can be examined again afterwards. Progress and cancelling are observed through a
 * recording object, and frees through a counter that the strokes raise when they are destroyed.
 */
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"
#include "platform/cadcore/tests/RecordingProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

using test_support::MakeCounted;
using test_support::MakeLine;
using test_support::RecordingProgress;

constexpr double kConnectPi = std::numbers::pi;

// The reference points into the list, so the joined list must stay alive for as long as the line
// is read.
const CLine& ConnectLineAt(const CMyObList& list, int i)
{
    const auto* line = dynamic_cast<const CLine*>(&list.GetAt(i));
    EXPECT_NE(line, nullptr) << "entity " << i << " is a line";
    return *line;
}

// The return type has to be void because ASSERT_EQ returns from the function it stands in. A wrong
// vertex count ends this helper before the loop could index past expected, but the calling test
// carries on.
void ConnectExpectPoints(const CLine& line, const std::vector<CDPoint>& expected, const char* what)
{
    ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size())) << what;
    for (int i = 0; i < line.GetSize(); ++i) {
        EXPECT_NEAR(line.GetPt(i).x, expected[static_cast<std::size_t>(i)].x, 1e-12) << what << " vertex " << i;
        EXPECT_NEAR(line.GetPt(i).y, expected[static_cast<std::size_t>(i)].y, 1e-12) << what << " vertex " << i;
    }
}

// Builds an open line of two vertices. The direction from a to b matters to the callers, since
// several tests hand over segments running backwards to make the join reverse them.
std::unique_ptr<CLine> ConnectSegment(CDPoint a, CDPoint b, int layer = 0)
{
    auto line = MakeLine({a, b});
    line->SetLayer(layer);
    return line;
}

TEST(CMyObListConnect, ShuffledAndReversedSegmentsJoinIntoOneChainWithTheFirstEntitysAttributes)
{
    // The path (0,0) (10,0) (10,5) (20,5), handed over out of order and with
    // its first segment running backwards.
    CMyObList list;
    // This segment seeds the chain. The third one ends at (10, 5) and goes in front of it; the
    // chain then starts at (10, 0), where the second one fits once reversed, which makes (0, 0)
    // the first vertex. Layer 3 belongs to the seed alone, so the layer check below can tell it
    // from the joined pieces.
    list.AddTail(ConnectSegment({10, 5}, {20, 5}, 3));
    list.AddTail(ConnectSegment({10, 0}, {0, 0}, 5));
    list.AddTail(ConnectSegment({10, 0}, {10, 5}, 5));

    const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, 0.0);
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->GetCount(), 1);
    const CLine& chain = ConnectLineAt(*joined, 0);
    ConnectExpectPoints(chain, {{0, 0}, {10, 0}, {10, 5}, {20, 5}}, "chain");
    EXPECT_FALSE(chain.IsClosed());
    EXPECT_EQ(chain.IsPolygon(), 0);
    EXPECT_EQ(chain.GetLayer(), 3) << "the chain takes the attributes of the entity it grew from";
    EXPECT_EQ(list.GetCount(), 3) << "the source is left as it was";
}

TEST(CMyObListConnect, ASquareClosesIntoAPolygon)
{
    CMyObList list;
    // The chain grows at its tail first: (10, 0) takes the fourth segment reversed, (10, 10) the
    // second reversed, (0, 10) the third as it is. The third also touches the start (0, 0);
    // joining it there first would put another vertex in front of (0, 0).
    list.AddTail(ConnectSegment({0, 0}, {10, 0}));
    list.AddTail(ConnectSegment({0, 10}, {10, 10}));
    list.AddTail(ConnectSegment({0, 10}, {0, 0}));
    list.AddTail(ConnectSegment({10, 10}, {10, 0}));

    const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, 0.0);
    ASSERT_EQ(joined->GetCount(), 1);
    const CLine& square = ConnectLineAt(*joined, 0);
    // The last joined end falls on (0, 0) again. That fifth point is dropped and the closed flag
    // stands for the edge back, so four vertices are left.
    ConnectExpectPoints(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, "square, the closing point once");
    EXPECT_TRUE(square.IsClosed());
    EXPECT_EQ(square.IsPolygon(), 1);
    EXPECT_DOUBLE_EQ(CoordArea(square.GetPointArray()), 100.0) << "counter-clockwise as it grew";
}

TEST(CMyObListConnect, AnArcJoinsBetweenTwoLinesThoughItsEndsAreComputed)
{
    // The arc about (10, 5), radius 5, from -pi/2 to pi/2 runs (10, 0) to
    // (10, 10) by way of (15, 5); cos(-pi/2) puts its start 3e-16 off (10, 0).
    CMyObList list;
    // The arc comes first, so it seeds the chain and its layer 7 must survive, although the result
    // is a CLine and no longer an arc.
    list.AddTail(std::make_unique<CArc>(CDPoint(10, 5), 5.0, 1, -kConnectPi / 2, kConnectPi / 2));
    list.GetAt(0).SetLayer(7);
    list.AddTail(ConnectSegment({10, 10}, {0, 10}));
    list.AddTail(ConnectSegment({0, 0}, {10, 0}));

    const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, 0.0);
    ASSERT_EQ(joined->GetCount(), 1);
    const CLine& chain = ConnectLineAt(*joined, 0);
    // The arc of sweep pi at radius 5 takes ceil(pi / sqrt(8 x 0.01 / 5)) =
    // ceil(24.84) = 25 chords: 2 + 25 + 1 vertices.
    ASSERT_EQ(chain.GetSize(), 28);
    // Vertex 0 comes from the last segment, 1 to 26 are the arc's own points and 27 is the far end
    // of the second segment. With an odd 25 chords no vertex falls on (15, 5); vertices 13 and 14
    // lie on either side of it.
    EXPECT_EQ(chain.GetPt(0), CDPoint(0, 0));
    EXPECT_NEAR(chain.GetPt(1).x, 10.0, 1e-12);
    EXPECT_NEAR(chain.GetPt(1).y, 0.0, 1e-12);
    EXPECT_EQ(chain.GetPt(27), CDPoint(0, 10));
    EXPECT_EQ(chain.GetPt(26), CDPoint(10, 10));
    for (int i = 1; i <= 26; ++i)
        EXPECT_NEAR(Hypot(chain.GetPt(i), {10, 5}), 5.0, 1e-12) << "vertex " << i << " on the arc";
    // The vertices next to (15, 5) lie pi/50 either side: x = 10 + 5 cos(pi/50) = 14.99013.
    EXPECT_NEAR(chain.GetPt(13).x, 14.99013, 1e-5);
    EXPECT_FALSE(chain.IsClosed());
    EXPECT_EQ(chain.GetLayer(), 7);
}

TEST(CMyObListConnect, TheToleranceHoldsAtItsBoundaryAndZeroMeansEqualButForRounding)
{
    // One gap between two level segments, the tolerance to join under, and the number of chains
    // expected. The gap 0.5 is exact in binary, also as 10.5 - 10, so the boundary case is not
    // blurred by rounding.
    struct Case {
        double gap;
        double tolerance;
        int chains;
    };
    const Case cases[] = {
        {0.5, 0.5, 1},    // exactly the tolerance apart: joined
        {0.5, 0.4999, 2}, // just beyond it
        {0.5, 0.0, 2},    // 0 joins equal ends only
        {1e-7, 0.0, 1},   // a rounding's worth apart counts as equal
        {1e-5, 0.0, 2},   // but not a hundredth of a micrometre
        {0.0, 0.0, 1},    // equal ends
    };
    for (const Case& c : cases) {
        CMyObList list;
        list.AddTail(ConnectSegment({0, 0}, {10, 0}));
        // The far end stays at (20, 0) whatever the gap is, so the two facing ends near x = 10 are
        // the closest pair.
        list.AddTail(ConnectSegment({10 + c.gap, 0}, {20, 0}));
        const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, c.tolerance);
        ASSERT_EQ(joined->GetCount(), c.chains) << "gap " << c.gap << " tolerance " << c.tolerance;
        if (c.chains == 1)
            ConnectExpectPoints(ConnectLineAt(*joined, 0), {{0, 0}, {10, 0}, {20, 0}},
                                "the chain keeps its own end where the next one starts");
        else
            ConnectExpectPoints(ConnectLineAt(*joined, 1), {{10 + c.gap, 0}, {20, 0}}, "left as it was");
    }
}

TEST(CMyObListConnect, AZeroLengthPieceJoinsWithoutAVertexOfItsOwn)
{
    // The middle piece starts and ends on (10, 0). It has to be used up by the chain without
    // adding a vertex and without stopping the growth, so that the third segment still attaches.
    CMyObList list;
    list.AddTail(ConnectSegment({0, 0}, {10, 0}));
    list.AddTail(ConnectSegment({10, 0}, {10, 0}));
    list.AddTail(ConnectSegment({10, 0}, {20, 0}));

    const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, 0.0);
    ASSERT_EQ(joined->GetCount(), 1);
    ConnectExpectPoints(ConnectLineAt(*joined, 0), {{0, 0}, {10, 0}, {20, 0}}, "collinear vertex kept, once");
}

TEST(CMyObListConnect, AtABranchTheEarlierEntityJoinsAndTheOtherStartsItsOwnChain)
{
    // Three segments leave (0, 0): the first grows back through the second
    // (the earlier of two ends at distance 0); the third stays alone.
    CMyObList list;
    // Once the first two are joined, the chain ends at (0, 10) and (10, 0). Nothing is left open
    // at (0, 0) for the third segment, which therefore keeps its own layer 4.
    list.AddTail(ConnectSegment({0, 0}, {10, 0}));
    list.AddTail(ConnectSegment({0, 0}, {0, 10}));
    list.AddTail(ConnectSegment({0, 0}, {-10, 0}, 4));

    const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, 0.0);
    ASSERT_EQ(joined->GetCount(), 2);
    ConnectExpectPoints(ConnectLineAt(*joined, 0), {{0, 10}, {0, 0}, {10, 0}}, "first chain");
    ConnectExpectPoints(ConnectLineAt(*joined, 1), {{0, 0}, {-10, 0}}, "the branch left over");
    EXPECT_EQ(joined->GetAt(1).GetLayer(), 4);
}

TEST(CMyObListConnect, ClosedFiguresAndOtherKindsAreCopiedAndALineEndingOnItsStartCloses)
{
    CMyObList list;
    list.AddTail(MakeLine({{0, 0}, {4, 0}, {4, 4}}, true));
    list.AddTail(std::make_unique<CArc>(CDPoint(4, 0), 2.0, 0, 0.0, 0.0)); // a circle through (6, 0)
    // Four vertices go in and three come out: the last equals the first, so it is dropped and the
    // line is marked closed, even though no other entity took part.
    list.AddTail(MakeLine({{20, 0}, {30, 0}, {30, 10}, {20, 0}}));         // open, ends on its start

    const std::unique_ptr<CMyObList> joined = list.MakeConnectList(nullptr, 0, 100, 0.0);
    ASSERT_EQ(joined->GetCount(), 3);
    ConnectExpectPoints(ConnectLineAt(*joined, 0), {{0, 0}, {4, 0}, {4, 4}}, "closed line copied");
    EXPECT_EQ(joined->GetAt(0).IsPolygon(), 1);
    EXPECT_EQ(joined->GetAt(1).GetStrokeType(), stroke_type::kArc) << "a circle joins nothing";
    EXPECT_EQ(joined->GetAt(1).IsPolygon(), 1);
    const CLine& triangle = ConnectLineAt(*joined, 2);
    ConnectExpectPoints(triangle, {{20, 0}, {30, 0}, {30, 10}}, "closes on itself");
    EXPECT_EQ(triangle.IsPolygon(), 1);
}

// Before entity i the position is from + (to - from) x i / count, and the end value follows after
// the last one. For 3 entities from 190 to 200 that is 190, 193.33, 196.67, then 200. An empty
// list posts just the end value.
TEST(CMyObListConnect, TheWindowMovesOncePerEntityThenToTheEnd)
{
    struct Case {
        int count;
        int from;
        int to;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {4, 20, 100, {20, 40, 60, 80, 100}},
        {3, 190, 200, {190, 193, 196, 200}}, // 193.33 and 196.67 truncated
        {0, 0, 100, {100}},
    };
    for (const Case& c : cases) {
        CMyObList list;
        // The lines are 5 long and 10 apart, so no ends meet and the result holds as many entities
        // as the source.
        for (int i = 0; i < c.count; ++i)
            list.AddTail(ConnectSegment({0, 10.0 * i}, {5, 10.0 * i}));
        RecordingProgress progress;
        const std::unique_ptr<CMyObList> joined = list.MakeConnectList(&progress, c.from, c.to, 0.0);
        ASSERT_NE(joined, nullptr);
        EXPECT_EQ(joined->GetCount(), c.count);
        EXPECT_EQ(progress.positions, c.positions) << c.count << " entities, " << c.from << " to " << c.to;
        EXPECT_EQ(progress.checks, c.count) << "one cancel check per entity";
    }
}

TEST(CMyObListConnect, ACancelFreesWhatWasBuiltAndAnswersNull)
{
    // Four lines apart from each other: each is copied in turn. The cancel
    // comes at the third check, after two copies were made.
    int destroyed = 0;
    CMyObList list;
    for (int i = 0; i < 4; ++i)
        list.AddTail(MakeCounted(&destroyed, {{0, 10.0 * i}, {5, 10.0 * i}}));
    const CStroke* first = &list.GetAt(0);

    // The argument 3 makes the third check answer cancel. Position 60 is recorded all the same, so
    // the position is posted before the check, and the end value 100 is not reached.
    RecordingProgress progress(3);
    EXPECT_EQ(list.MakeConnectList(&progress, 20, 100, 0.0), nullptr);
    EXPECT_EQ(progress.positions, (std::vector<int>{20, 40, 60}));
    EXPECT_EQ(destroyed, 2) << "the two copies already built are freed";
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(&list.GetAt(0), first) << "the source keeps its entities";
}

TEST(CMyObListConnect, ABadToleranceIsRefused)
{
    CMyObList list;
    list.AddTail(ConnectSegment({0, 0}, {1, 0}));
    // Zero is a valid tolerance, but a negative one is not. NaN needs a case of its own because it
    // compares false with every number, so a test for "less than 0" alone would let it through.
    EXPECT_THROW(list.MakeConnectList(nullptr, 0, 100, -0.1), CadError);
    EXPECT_THROW(list.MakeConnectList(nullptr, 0, 100, std::numeric_limits<double>::quiet_NaN()), CadError);
}

} // namespace
} // namespace tarvek::cad
