/*
 * Checks the operations of CMyObList that work on a whole list: shifting, turning, mirroring,
 * scaling, renumbering groups, setting properties, splitting polylines and removing duplicates.
 * The tests fill lists with mixed entity kinds, since each kind has to follow the same
 * transformation in its own way. Copy, CopyMagnify and MakeSeparateLines answer a new list and
 * leave the source alone, while the other operations change the list in place. Tests of refused
 * arguments expect CadError, and several then confirm that the list is unchanged.
 */
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <numbers>
#include <vector>

namespace tarvek::cad {
namespace {

using test_support::MakeLine;

constexpr double kOpsPi = std::numbers::pi;

// Compares within 1e-12 because turned and mirrored points come out of sines, cosines and
// products, and need not be exact to the last bit.
void OpsExpectPt(const CDPoint& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got.x, x, 1e-12) << what;
    EXPECT_NEAR(got.y, y, 1e-12) << what;
}

// A new mark is placed by setting its point 0, the one point these tests give it and read back
// through GetPoint.
std::unique_ptr<CPointMark> OpsMark(double x, double y)
{
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, {x, y});
    return mark;
}

// A line (10,5)-(20,5), a circle about (10,5) of radius 2, a mark at (12,7).
void OpsFillMixed(CMyObList& list)
{
    // The order line, circle, mark is relied on by OpsExpectMixedAt, which casts each index to its
    // kind.
    list.AddTail(MakeLine({{10, 5}, {20, 5}}));
    list.AddTail(std::make_unique<CArc>(CDPoint(10, 5), 2.0, 0, 0.0, 0.0));
    list.AddTail(OpsMark(12, 7));
}

// Here dx and dy are the shift from the positions OpsFillMixed gave, so 0, 0 means the list stands
// where it was filled. The casts are to references: an entity of another kind throws std::bad_cast
// and fails the test.
void OpsExpectMixedAt(const CMyObList& list, double dx, double dy, const char* what)
{
    ASSERT_EQ(list.GetCount(), 3) << what;
    const auto& line = dynamic_cast<const CLine&>(list.GetAt(0));
    OpsExpectPt(line.GetPt(0), 10 + dx, 5 + dy, what);
    OpsExpectPt(line.GetPt(1), 20 + dx, 5 + dy, what);
    OpsExpectPt(dynamic_cast<const CArc&>(list.GetAt(1)).GetOri(), 10 + dx, 5 + dy, what);
    OpsExpectPt(dynamic_cast<const CPointMark&>(list.GetAt(2)).GetPoint(), 12 + dx, 7 + dy, what);
}

TEST(CMyObListOps, CopyAndOffsetWithMinusShiftByMinusP)
{
    CMyObList list;
    OpsFillMixed(list);

    // Copy subtracts p from each position: the line start (10, 5) goes to (0, 0) and the mark (12,
    // 7) to (2, 2).
    const std::unique_ptr<CMyObList> atOrigin = list.Copy({10, 5});
    OpsExpectMixedAt(*atOrigin, -10, -5, "Copy(p) lands p on the origin");
    OpsExpectMixedAt(list, 0, 0, "the source stays");
    EXPECT_NE(&atOrigin->GetAt(0), &list.GetAt(0)) << "new entities";

    // A copy placed at the destination (10, 5), then (20, 0), as -1 x destination.
    OpsExpectMixedAt(*atOrigin->Copy(-1 * CDPoint(10, 5)), 0, 0, "Copy(-destination)");
    // Copying by (-20, 0) adds 20 to x. The line that starts at the origin then starts at (20, 0),
    // which against the filled position (10, 5) is a shift of +10 and -5.
    OpsExpectMixedAt(*atOrigin->Copy(-1 * CDPoint(20, 0)), 10, -5, "a second destination");

    // Offsets add up, each one subtracting its p. After (10, 5) the shift is -10, -5; the
    // following (-3, 2) adds 3 and takes 2 away, which gives -7, -7.
    list.Offset({10, 5}, 1);
    OpsExpectMixedAt(list, -10, -5, "Offset(p, 1) moves by -p");
    list.Offset({-3, 2}, 1);
    OpsExpectMixedAt(list, -7, -7, "Offset(-p, 1) moves by +p");

    EXPECT_THROW(list.Copy({std::numeric_limits<double>::infinity(), 0}), CadError);
}

TEST(CMyObListOps, RotTurnsAMixedListInPlace)
{
    CMyObList list;
    list.AddTail(MakeLine({{10, 0}, {20, 0}}));
    list.AddTail(std::make_unique<CArc>(CDPoint(20, 0), 1.0, 1, 0.0, kOpsPi / 2));
    list.AddTail(OpsMark(12, 0));
    // Stores the extents before the turn, so that there is something for Rot to bring up to date.
    // Without this call GetExtents would have no value to compare below.
    list.SetMinMax();

    // A positive angle turns counter-clockwise: (20, 0) is 10 to the right of the centre and lands
    // 10 above it, at (10, 10). The mark, 2 to the right, lands at (10, 2).
    list.Rot({10, 0}, kOpsPi / 2);
    const auto& line = dynamic_cast<const CLine&>(list.GetAt(0));
    OpsExpectPt(line.GetPt(0), 10, 0, "line start on the centre");
    OpsExpectPt(line.GetPt(1), 10, 10, "line end");
    const auto& arc = dynamic_cast<const CArc&>(list.GetAt(1));
    OpsExpectPt(arc.GetOri(), 10, 10, "arc centre");
    // An arc turns by moving its centre and adding the angle to both of its ends, so 0 to pi/2
    // becomes pi/2 to pi and the sweep stays the same.
    EXPECT_NEAR(arc.GetAngleS(), kOpsPi / 2, 1e-12);
    EXPECT_NEAR(arc.GetAngleE(), kOpsPi, 1e-12);
    OpsExpectPt(dynamic_cast<const CPointMark&>(list.GetAt(2)).GetPoint(), 10, 2, "mark");
    ASSERT_TRUE(list.GetExtents().has_value());
    EXPECT_EQ(*list.GetExtents(), *list.GetMinMax()) << "the stored extents are taken again";

    // Half a turn about the origin.
    CMyObList half;
    half.AddTail(MakeLine({{1, 2}, {3, 4}}));
    half.Rot({0, 0}, kOpsPi);
    OpsExpectPt(dynamic_cast<const CLine&>(half.GetAt(0)).GetPt(0), -1, -2, "pi");
    OpsExpectPt(dynamic_cast<const CLine&>(half.GetAt(0)).GetPt(1), -3, -4, "pi");
    half.Rot({0, 0}, -kOpsPi);
    OpsExpectPt(dynamic_cast<const CLine&>(half.GetAt(0)).GetPt(0), 1, 2, "-pi turns it back");

    // The angle has to be checked before the first entity is touched; a check made halfway would
    // leave the list partly turned.
    EXPECT_THROW(half.Rot({0, 0}, std::numeric_limits<double>::quiet_NaN()), CadError);
    OpsExpectPt(dynamic_cast<const CLine&>(half.GetAt(0)).GetPt(1), 3, 4, "a refused turn changes nothing");
}

TEST(CMyObListOps, MirrorReflectsAMixedListInItsAxis)
{
    // The same contents are needed twice, because Mirror works in place and each form of the axis
    // needs a fresh list.
    const auto fill = [](CMyObList& list) {
        list.AddTail(MakeLine({{0, 0}, {2, 1}}));
        list.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 1.0, 1, 0.0, kOpsPi / 2));
        list.AddTail(OpsMark(1, 1));
    };
    // In the axis x = 5 a point keeps its y, and x becomes 10 - x: (2, 1) goes to (8, 1) and the
    // mark (1, 1) to (9, 1).
    const auto check = [](const CMyObList& list, const char* what) {
        const auto& line = dynamic_cast<const CLine&>(list.GetAt(0));
        OpsExpectPt(line.GetPt(0), 10, 0, what);
        OpsExpectPt(line.GetPt(1), 8, 1, what);
        // (1, 0) -> (0, 1) counter-clockwise mirrors to (10, 1) -> (9, 0).
        const auto& arc = dynamic_cast<const CArc&>(list.GetAt(1));
        // A reflection reverses the sense of travel. To run counter-clockwise again the arc has to
        // swap its ends, so the image of the old end (0, 1) is the new start (10, 1).
        OpsExpectPt(arc.GetOri(), 10, 0, what);
        OpsExpectPt(arc.GetStartPoint(), 10, 1, what);
        OpsExpectPt(arc.GetEndPoint(), 9, 0, what);
        OpsExpectPt(dynamic_cast<const CPointMark&>(list.GetAt(2)).GetPoint(), 9, 1, what);
    };
    CMyObList byPoints;
    fill(byPoints);
    byPoints.Mirror({5, 0}, {5, 1});
    check(byPoints, "axis x = 5 by two points");

    CMyObList byAxis;
    fill(byAxis);
    // The segment runs from (5, -3) to (5, 8), neither of them a point used above. Just the
    // infinite line through it counts, not its length or where it begins.
    byAxis.Mirror(CVect(5, -3, 5, 8));
    check(byAxis, "axis x = 5 as a segment");

    // Two equal points give no direction to reflect in. The call is refused, and the list must
    // still hold the result of the mirror before it.
    EXPECT_THROW(byAxis.Mirror({1, 1}, {1, 1}), CadError);
    check(byAxis, "an axis without direction changes nothing");
}

TEST(CMyObListOps, CopyMagnifyScalesAboutAPointByTwoRatios)
{
    // X 2 and Y 0.5 about (1, 0).
    CMyObList list;
    // About (1, 0) a point goes to x' = 1 + 2 (x - 1) and y' = 0.5 y, so (1, 2) lands on (1, 1)
    // and (3, 4) on (5, 2).
    list.AddTail(MakeLine({{1, 2}, {3, 4}}));
    list.AddTail(std::make_unique<CArc>(CDPoint(4, 4), 2.0, 0, 0.0, 0.0));
    list.AddTail(std::make_unique<CText>("A", CDPoint(2, 2), 3, 4, 1, 0, 0));
    list.AddTail(OpsMark(3, 2));
    list.AddTail(std::make_unique<CEllipse>(CDPoint(1, 2), 3.0, 1.0, kOpsPi / 2, 0.0, 0.0, 0));

    const std::unique_ptr<CMyObList> scaled = list.CopyMagnify({2, 0.5}, {1, 0}, 0);
    ASSERT_EQ(scaled->GetCount(), 5);
    const auto& line = dynamic_cast<const CLine&>(scaled->GetAt(0));
    OpsExpectPt(line.GetPt(0), 1, 1, "line");
    OpsExpectPt(line.GetPt(1), 5, 2, "line");
    // The cast is to a pointer, so a wrong kind gives null and a readable failure. The circle of
    // radius 2 gets radii 2 x 2 = 4 along x and 2 x 0.5 = 1 along y.
    const auto* ellipse = dynamic_cast<const CEllipse*>(&scaled->GetAt(1));
    ASSERT_NE(ellipse, nullptr) << "a circle scaled by two ratios is an ellipse";
    OpsExpectPt(ellipse->GetOri(), 7, 2, "ellipse centre");
    EXPECT_DOUBLE_EQ(ellipse->GetRad1(), 4.0);
    EXPECT_DOUBLE_EQ(ellipse->GetRad2(), 1.0);
    EXPECT_EQ(ellipse->IsPolygon(), 1);
    const auto& text = dynamic_cast<const CText&>(scaled->GetAt(2));
    OpsExpectPt(text.GetOrg(), 3, 1, "text place");
    EXPECT_DOUBLE_EQ(text.GetWidth(), 3.0) << "text size kept without the flag";
    EXPECT_DOUBLE_EQ(text.GetHeight(), 4.0);
    OpsExpectPt(dynamic_cast<const CPointMark&>(scaled->GetAt(3)).GetPoint(), 5, 1, "mark");
    // Upright first axis: it takes the y ratio, the second the x ratio.
    const auto& upright = dynamic_cast<const CEllipse&>(scaled->GetAt(4));
    OpsExpectPt(upright.GetOri(), 1, 1, "upright ellipse centre");
    // The first radius 3 points along y and becomes 3 x 0.5 = 1.5; the second, 1, becomes 2. The
    // first radius may thus end up the smaller one: the radii are not sorted.
    EXPECT_DOUBLE_EQ(upright.GetRad1(), 1.5);
    EXPECT_DOUBLE_EQ(upright.GetRad2(), 2.0);
    OpsExpectPt(dynamic_cast<const CLine&>(list.GetAt(0)).GetPt(0), 1, 2, "the source stays");

    // A quarter of the ellipse 2 x 1 turned by pi/4 about (0, 0), scaled X 2:
    // its ends R(pi/4) (2, 0) = (sqrt 2, sqrt 2) and R(pi/4) (0, 1) =
    // (-sqrt 2 / 2, sqrt 2 / 2) land on (2 sqrt 2, sqrt 2) and (-sqrt 2,
    // sqrt 2 / 2); the area pi r1 r2 doubles, so r1 r2 = 4.
    CMyObList turned;
    turned.AddTail(std::make_unique<CEllipse>(CDPoint(0, 0), 2.0, 1.0, kOpsPi / 4, 0.0, kOpsPi / 2, 1));
    const std::unique_ptr<CMyObList> wide = turned.CopyMagnify({2, 1}, {0, 0}, 0);
    // With the axes at pi/4 and unequal ratios, the images of the old axes are no longer at right
    // angles, so the new radii are not simply the old ones scaled. That is why end points and the
    // product of the radii are checked instead of each radius.
    const auto& stretched = dynamic_cast<const CEllipse&>(wide->GetAt(0));
    const double r2 = std::numbers::sqrt2;
    OpsExpectPt(stretched.PointAt(stretched.GetAngleS()), 2 * r2, r2, "turned ellipse start");
    OpsExpectPt(stretched.PointAt(stretched.GetAngleS() + stretched.GetSweep()), -r2, r2 / 2, "turned ellipse end");
    EXPECT_NEAR(stretched.GetRad1() * stretched.GetRad2(), 4.0, 1e-12);
    EXPECT_NEAR(stretched.GetSweep(), kOpsPi / 2, 1e-12) << "a quarter of the parameter still";

    // The last argument 1 scales the text itself too: width 3 x 2 = 6, height 4 x 0.5 = 2 and
    // spacing 1 x 2 = 2. With 0 just its place moved.
    const std::unique_ptr<CMyObList> sized = list.CopyMagnify({2, 0.5}, {1, 0}, 1);
    const auto& bigText = dynamic_cast<const CText&>(sized->GetAt(2));
    EXPECT_DOUBLE_EQ(bigText.GetWidth(), 6.0);
    EXPECT_DOUBLE_EQ(bigText.GetHeight(), 2.0);
    EXPECT_DOUBLE_EQ(bigText.GetSpacing(), 2.0);

    // One ratio keeps an arc an arc.
    CMyObList arcs;
    arcs.AddTail(std::make_unique<CArc>(CDPoint(2, 0), 1.0, 1, 0.0, kOpsPi / 2));
    const std::unique_ptr<CMyObList> tripled = arcs.CopyMagnify({3, 3}, {0, 0}, 0);
    const auto* arc = dynamic_cast<const CArc*>(&tripled->GetAt(0));
    ASSERT_NE(arc, nullptr);
    OpsExpectPt(arc->GetOri(), 6, 0, "arc centre");
    EXPECT_DOUBLE_EQ(arc->GetRad(), 3.0);
    // The old end is (2, 1), at pi/2 on the unit arc about (2, 0). Three times that is (6, 3).
    OpsExpectPt(arc->GetEndPoint(), 6, 3, "arc end");

    // Both ratios must be above zero. A zero would flatten the entities onto a line, and a
    // negative one would mirror them.
    EXPECT_THROW(arcs.CopyMagnify({0, 1}, {0, 0}, 0), CadError);
    EXPECT_THROW(arcs.CopyMagnify({1, -2}, {0, 0}, 0), CadError);
}

TEST(CMyObListOps, SetAnotherGroupIDRenumbersEachGroupAboveTheHighest)
{
    // Group 5 comes twice and must get one new number for both members. New numbers are given in
    // the order the groups first appear, from 21 on; entities in group 0 belong to no group and
    // stay at 0.
    const int groups[] = {0, 5, 7, 5, 0, 9};
    CMyObList list;
    for (const int g : groups) {
        list.AddTail(MakeLine({{0, 0}, {1, 0}}));
        list.GetAt(list.GetCount() - 1).SetGroupID(g);
    }
    // The answer is the highest number now in use, 20 + 3 groups = 23, which a caller can pass on
    // as the start for the next list.
    EXPECT_EQ(list.SetAnotherGroupID(20), 23);
    const int expected[] = {0, 21, 22, 21, 0, 23};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(list.GetAt(i).GetGroupID(), expected[i]) << "entity " << i;

    CMyObList loose;
    loose.AddTail(MakeLine({{0, 0}, {1, 0}}));
    EXPECT_EQ(loose.SetAnotherGroupID(8), 8) << "no group, no number given";
    EXPECT_EQ(loose.GetAt(0).GetGroupID(), 0);

    // Counting up from INT_MAX - 2, the third group would need INT_MAX + 1. The range has to be
    // checked before any number is written, or part of the list would already be renumbered.
    EXPECT_THROW(list.SetAnotherGroupID(INT_MAX - 2), CadError) << "three groups need three numbers";
    EXPECT_EQ(list.GetAt(1).GetGroupID(), 21) << "nothing changed";
}

TEST(CMyObListOps, PropertiesSnapMarksAndTheFirstEntity)
{
    CMyObList list;
    // An empty list answers null here instead of throwing.
    EXPECT_EQ(list.GetFirstStroke(), nullptr);
    const int lineTypes[] = {1, 2, 2};
    const int scales[] = {1, 1, 3};
    for (int i = 0; i < 3; ++i) {
        list.AddTail(MakeLine({{0, 0}, {1, 0}}));
        list.GetAt(i).SetLineType(lineTypes[i]);
        list.GetAt(i).SetScale(scales[i]);
    }
    EXPECT_EQ(list.GetFirstStroke(), &list.GetAt(0));

    // ChangeProperty counts the entities whose value really changes: line types 1, 2, 2 set to 2
    // count as one, though all three hold 2 afterwards.
    EXPECT_EQ(list.ChangeProperty(stroke_property::kLineType, 2), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetAt(i).GetLineType(), 2);
    EXPECT_EQ(list.ChangeProperty(stroke_property::kScale, 0), 1) << "0 is stored as 1: only the 3 changes";
    EXPECT_EQ(list.ChangeProperty(5, 9), 0) << "no such property";

    list.SetProperty(stroke_property::kLayer, 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetAt(i).GetLayer(), 4);

    list.SetSnapAll(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetAt(i).GetSnap(), 1);
    list.SetSnapAll(0);
    EXPECT_EQ(list.GetAt(2).GetSnap(), 0);
}

TEST(CMyObListOps, MakeSeparateLinesGivesOneLinePerSegment)
{
    CMyObList list;
    // Four vertices make three steps, but the step from (10, 0) to (10, 0) has no length and gives
    // no piece, so two pieces come from this line.
    list.AddTail(MakeLine({{0, 0}, {10, 0}, {10, 0}, {10, 5}})); // a repeated vertex
    list.GetAt(0).SetLayer(3);
    list.AddTail(MakeLine({{0, 0}, {4, 0}, {0, 3}}, true));
    list.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 1.0, 1, 0.0, 1.0));

    const std::unique_ptr<CMyObList> pieces = list.MakeSeparateLines();
    const std::vector<std::pair<CDPoint, CDPoint>> expected = {
        {{0, 0}, {10, 0}}, {{10, 0}, {10, 5}}, {{0, 0}, {4, 0}}, {{4, 0}, {0, 3}}, {{0, 3}, {0, 0}},
    };
    // Two pieces of the open line, three of the closed triangle including its closing edge (0, 3)
    // to (0, 0), and the arc make 6, in the order of the source.
    ASSERT_EQ(pieces->GetCount(), 6);
    for (int i = 0; i < 5; ++i) {
        const auto& piece = dynamic_cast<const CLine&>(pieces->GetAt(i));
        ASSERT_EQ(piece.GetSize(), 2) << "piece " << i;
        EXPECT_EQ(piece.GetPt(0), expected[static_cast<std::size_t>(i)].first) << "piece " << i;
        EXPECT_EQ(piece.GetPt(1), expected[static_cast<std::size_t>(i)].second) << "piece " << i;
        EXPECT_FALSE(piece.IsClosed());
    }
    EXPECT_EQ(pieces->GetAt(0).GetLayer(), 3) << "a piece keeps its polyline's attributes";
    EXPECT_EQ(pieces->GetAt(5).GetStrokeType(), stroke_type::kArc) << "an arc is copied as it is";
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(CMyObListOps, RemoveSameShapeKeepsTheFirstOfEachShape)
{
    // Two lines, each with its closed flag, and how many of them go when the argument is 0, which
    // compares one direction, or 1, which accepts the opposite direction too.
    struct Case {
        const char* what;
        std::vector<CDPoint> first;
        bool firstClosed;
        std::vector<CDPoint> second;
        bool secondClosed;
        int removedForward;  // reversed 0
        int removedReversed; // reversed 1
    };
    // A closed line has no fixed start, so its vertices are compared in a ring. The square from
    // another corner equals the first one shifted by two places, in the same direction. The one
    // the other way round matches just when the direction may be reversed. The closed flag itself
    // is part of the shape.
    const Case cases[] = {
        {"equal segments", {{0, 0}, {10, 0}}, false, {{0, 0}, {10, 0}}, false, 1, 1},
        {"a reversed segment", {{0, 0}, {10, 0}}, false, {{10, 0}, {0, 0}}, false, 0, 1},
        {"within the tolerance", {{0, 0}, {10, 0}}, false, {{0, 0}, {10, 1e-7}}, false, 1, 1},
        {"beyond it", {{0, 0}, {10, 0}}, false, {{0, 0}, {10, 1e-5}}, false, 0, 0},
        {"a longer polyline on the same points", {{0, 0}, {10, 0}}, false, {{0, 0}, {10, 0}, {10, 5}}, false, 0, 0},
        {"a square from another corner",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         {{10, 10}, {0, 10}, {0, 0}, {10, 0}},
         true,
         1,
         1},
        {"a square the other way round",
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
         true,
         0,
         1},
        {"open and closed on the same points",
         {{0, 0}, {10, 0}, {10, 10}},
         false,
         {{0, 0}, {10, 0}, {10, 10}},
         true,
         0,
         0},
    };
    for (const Case& c : cases) {
        // Each run builds a new list, because the call deletes the duplicate it finds.
        for (const int reversed : {0, 1}) {
            CMyObList list;
            // The reference stays good after the line has been handed over, as the list holds the
            // entity itself. Its address shows later that the earlier of the two was kept.
            CLine& kept = dynamic_cast<CLine&>(list.AddTail(std::make_unique<CLine>()));
            for (const CDPoint& p : c.first)
                kept.AddPt(p);
            kept.SetClosed(c.firstClosed);
            auto second = std::make_unique<CLine>(0, 9); // another layer: not compared
            for (const CDPoint& p : c.second)
                second->AddPt(p);
            second->SetClosed(c.secondClosed);
            list.AddTail(std::move(second));
            const int removed = reversed == 1 ? c.removedReversed : c.removedForward;
            EXPECT_EQ(list.RemoveSameShape(reversed), removed) << c.what << ", reversed " << reversed;
            EXPECT_EQ(&list.GetAt(0), &kept) << c.what << ": the first stays";
            EXPECT_EQ(list.GetCount(), 2 - removed);
        }
    }

    CMyObList arcs;
    // The third arc repeats the first and goes, though another one lies between them; the second
    // differs in its end angle and stays. For the full circles the angles do not count, so 0 and 2
    // match. Two of the seven are removed, and five are left.
    arcs.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 2.0, 1, 0.0, 1.0));
    arcs.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 2.0, 1, 0.0, 1.5));
    arcs.AddTail(std::make_unique<CArc>(CDPoint(0, 0), 2.0, 1, 0.0, 1.0));
    arcs.AddTail(std::make_unique<CArc>(CDPoint(5, 0), 1.0, 0, 0.0, 0.0));
    arcs.AddTail(std::make_unique<CArc>(CDPoint(5, 0), 1.0, 0, 2.0, 2.0)); // the same circle
    arcs.AddTail(OpsMark(0, 0));
    arcs.AddTail(OpsMark(0, 0)); // marks are never the same
    EXPECT_EQ(arcs.RemoveSameShape(1), 2);
    EXPECT_EQ(arcs.GetCount(), 5);
    EXPECT_DOUBLE_EQ(dynamic_cast<const CArc&>(arcs.GetAt(1)).GetAngleE(), 1.5);
}

} // namespace
} // namespace tarvek::cad
