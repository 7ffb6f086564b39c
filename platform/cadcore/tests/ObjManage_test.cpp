/*
 * Checks CObjManage, which holds the drawing's entities together with an index that answers
 * nearest-entity picks and box queries. Entities enter through AddTail or AddTailList; later moves
 * go through the manager, and a direct edit must be followed by UpdateIndex, or queries would work
 * from the old box. Erasing hides an entity under a delete id, restoring brings it back, and
 * DropErased finally frees it. Selection, groups and copies look at entities that are not erased,
 * and query results come in drawing order.
 */
#include "platform/cadcore/ObjManage.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/ViewInfo.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvek::cad {
namespace {

using test_support::BoxStroke;
using test_support::MakeCounted;
using test_support::MakeLine;
using test_support::RecordingCanvas;

// An infinite aperture means a pick without a distance limit.
constexpr double kObjManageTestInf = std::numeric_limits<double>::infinity();

// The entities a query found, in its order.
std::vector<const CStroke*> ObjManageTestIds(const std::vector<CStroke*>& found)
{
    // Turns the pointers into const ones, so that the result of the non-const QueryBox can be
    // compared with a vector of expected entities.
    return {found.begin(), found.end()};
}

TEST(CObjManage, CountsAddSetAndSubtractNeverBelowZero)
{
    CObjManage m;
    EXPECT_EQ(m.GetOperationCount(), 0);
    // The counts stop at 0 on the way down as well as when set, so undoing once too often does not
    // lead to a negative operation number.
    EXPECT_EQ(m.SubOperationCount(), 0) << "subtracting at 0 leaves 0";
    EXPECT_EQ(m.GetOperationCount(), 0);
    EXPECT_EQ(m.AddOperationCount(), 1);
    EXPECT_EQ(m.AddOperationCount(), 2);
    EXPECT_EQ(m.SubOperationCount(), 1);
    EXPECT_EQ(m.SubOperationCount(), 0);
    EXPECT_EQ(m.SubOperationCount(), 0);
    m.SetOperationCount(-3);
    EXPECT_EQ(m.GetOperationCount(), 0) << "a count below zero is stored as 0";

    m.SetUndoCount(5);
    EXPECT_EQ(m.AddUndoCount(), 6);
    EXPECT_EQ(m.SubUndoCount(), 5);
    EXPECT_EQ(m.GetOperationCount(), 0) << "the two counts are apart";
    m.SetUndoCount(1);
    EXPECT_EQ(m.SubUndoCount(), 0);
    EXPECT_EQ(m.SubUndoCount(), 0);

    EXPECT_EQ(m.GetSnapLev(), 0);
    m.SetSnapLev(1);
    EXPECT_EQ(m.GetSnapLev(), 1);
}

TEST(CObjManage, RefusedEntitiesStayWithTheCaller)
{
    CObjManage m;
    std::unique_ptr<CStroke> none;
    EXPECT_THROW(m.AddTail(std::move(none)), CadError);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One coordinate of the box is NaN, which has no place in an index ordered by position.
    std::unique_ptr<CStroke> bad = std::make_unique<BoxStroke>(5, CVect(0, nan, 1, 1));
    EXPECT_THROW(m.AddTail(std::move(bad)), CadError);
    // Reading a variable after std::move is meaningful here, because AddTail leaves the pointer
    // untouched when it throws. The same stroke is used again in the list below.
    EXPECT_NE(bad, nullptr) << "the caller keeps what was refused";
    EXPECT_EQ(m.GetStrokeList().GetCount(), 0);

    int destroyed = 0;
    CMyObList list;
    list.AddTail(MakeCounted(&destroyed, {{0, 0}, {1, 1}}));
    list.AddTail(std::move(bad));
    // The good stroke stands first in the list. All entries have to be checked before any is
    // taken, or it would already have changed owner when the bad one is met.
    EXPECT_THROW(m.AddTailList(list), CadError);
    EXPECT_EQ(list.GetCount(), 2) << "all or nothing: the list keeps both";
    EXPECT_EQ(m.GetStrokeList().GetCount(), 0);
    EXPECT_EQ(m.GetLiveCount(), 0);
    EXPECT_EQ(destroyed, 0);
}

TEST(CObjManage, HandOverMovesIntoTheDrawingWhichFreesOnDestruction)
{
    int destroyed = 0;
    {
        // The inner scope ends the manager's life, so the last check sees the counter after the
        // drawing has freed its three entities.
        CObjManage m;
        CMyObList list;
        CStroke& a = list.AddTail(MakeCounted(&destroyed, {{0, 0}, {1, 0}}));
        list.AddTail(MakeCounted(&destroyed, {{0, 1}, {1, 1}}));
        m.AddTailList(list);
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_EQ(m.GetLiveCount(), 2);
        EXPECT_EQ(&m.GetStrokeList().GetAt(0), &a) << "the same entity, not a copy";
        m.AddTail(MakeCounted(&destroyed, {{5, 5}}));
        EXPECT_EQ(m.GetStrokeList().GetCount(), 3);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 3);
}

TEST(CObjManage, AnEmptyLineIsHeldButNeverIndexedNorPicked)
{
    CObjManage m;
    auto& line = static_cast<CLine&>(m.AddTail(std::make_unique<CLine>()));
    EXPECT_EQ(m.GetLiveCount(), 1);
    // A line without points has no box. It counts as live and belongs to the drawing, but no query
    // can reach it, however large the box.
    EXPECT_TRUE(m.QueryBox(CVect(-1e6, -1e6, 1e6, 1e6)).empty());
    CDPoint at;
    double d = -1;
    EXPECT_EQ(m.GetSnapedStroke({0, 0}, at, d, kObjManageTestInf), nullptr);
    EXPECT_EQ(d, -1) << "outputs unchanged when nothing is found";

    // Its points come later, as the commands enter them; re-indexed, it is
    // found.
    line.AddPt({3, 4});
    // The index does not notice points added to the entity directly; this call gives it a box.
    // From (0, 0) to (3, 4) the distance is then 5.
    m.UpdateIndex(line);
    const CObjManage& reader = m;
    EXPECT_EQ(reader.GetSnapedStroke({0, 0}, at, d, kObjManageTestInf), &line);
    EXPECT_DOUBLE_EQ(d, 5.0);
    // A box of no size at the point itself still finds it, so touching an edge counts as inside.
    EXPECT_EQ(reader.QueryBox(CVect(3, 4, 3, 4)), (std::vector<const CStroke*>{&line}));
}

// Room made for a drawing while it comes in keeps what is held, indexed
// and in order, and what comes after it joins them: a query finds them all
// in drawing order, and an erase and restore still know each one.
TEST(CObjManage, ReserveKeepsTheHeldEntitiesAndTakesMore)
{
    CObjManage m;
    std::vector<const CStroke*> added;
    added.push_back(&m.AddTail(MakeLine({{0, 0}, {1, 0}})));
    added.push_back(&m.AddTail(MakeLine({{0, 1}, {1, 1}})));
    m.Reserve(1000);
    // 40 more than the room: the tables grow again past it.
    for (int i = 2; i < 1040; ++i)
        added.push_back(&m.AddTail(MakeLine({{0, double(i)}, {1, double(i)}})));
    // A request for less room than is already taken must not drop or shrink anything: all 1040
    // entities are still expected.
    m.Reserve(10);
    const CObjManage& reader = m;
    EXPECT_EQ(m.GetLiveCount(), 1040);
    EXPECT_EQ(reader.QueryBox(CVect(-1, -1, 2, 2000)), added);
    // The entity was made non-const and is just remembered through a const pointer, so taking the
    // const away is allowed.
    CStroke& second = const_cast<CStroke&>(*added[1]);
    EXPECT_TRUE(m.EraseStroke(second));
    // The lines lie 1 apart in y. The box at exactly y = 1 touches the second one alone, so
    // erasing it leaves nothing to find.
    EXPECT_EQ(reader.QueryBox(CVect(0, 1, 1, 1)), std::vector<const CStroke*>{});
    EXPECT_TRUE(m.RestoreStroke(second));
    EXPECT_EQ(reader.QueryBox(CVect(0, 0.5, 1, 1.5)), std::vector<const CStroke*>{added[1]});
}

// Two level lines 2 mm apart, a closed square and a single vertex.
class ObjManagePick : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: high is added after low and therefore lies on top when a pick is
        // equally near to both.
        low = &m.AddTail(MakeLine({{0, 0}, {10, 0}}));
        high = &m.AddTail(MakeLine({{0, 2}, {10, 2}}));
        square = &m.AddTail(MakeLine({{20, 0}, {24, 0}, {24, 4}, {20, 4}}, true));
        dot = &m.AddTail(MakeLine({{40, 0}}));
    }
    CObjManage m;
    CStroke* low = nullptr;
    CStroke* high = nullptr;
    CStroke* square = nullptr;
    CStroke* dot = nullptr;
};

TEST_F(ObjManagePick, TheNearestEntityInTheApertureWithItsPointAndDistance)
{
    // A pick with its aperture, the entity it should give, and the nearest point on that entity
    // with its distance. The distance is taken to the outline: a pick inside the closed square is
    // 1 from its right edge, not 0.
    struct Case {
        CDPoint pick;
        double aperture;
        const CStroke* expected;
        CDPoint nearest;
        double distance;
    };
    const Case cases[] = {
        {{5, 0.5}, 1.0, low, {5, 0}, 0.5},
        {{5, 1.5}, 1.0, high, {5, 2}, 0.5},
        // as near to both: the one drawn last, on top
        {{5, 1.0}, 1.0, high, {5, 2}, 1.0},
        // beyond the end of a line: its end point is the nearest
        {{13, 4}, 5.0, high, {10, 2}, std::sqrt(13.0)},
        // the closing edge of the closed square, from (20, 4) back to (20, 0)
        {{19.5, 2}, 1.0, square, {20, 2}, 0.5},
        // inside the square, nearest its right edge
        {{23, 2}, 1.5, square, {24, 2}, 1.0},
        {{40, 0.25}, 0.25, dot, {40, 0}, 0.25},
        // no limit: far above, the top line (48) before the square's corner
        // (20, 4) at sqrt(15^2 + 46^2) = 48.38
        {{5, 50}, kObjManageTestInf, high, {5, 2}, 48.0},
    };
    for (const Case& c : cases) {
        CDPoint at;
        // Set to a value no distance can have, so a result that was never written would show up.
        double d = -1;
        EXPECT_EQ(m.GetSnapedStroke(c.pick, at, d, c.aperture), c.expected) << c.pick.x << "," << c.pick.y;
        EXPECT_NEAR(at.x, c.nearest.x, 1e-12) << c.pick.x << "," << c.pick.y;
        EXPECT_NEAR(at.y, c.nearest.y, 1e-12) << c.pick.x << "," << c.pick.y;
        EXPECT_NEAR(d, c.distance, 1e-12) << c.pick.x << "," << c.pick.y;
    }

    CDPoint at(-7, -7);
    double d = -1;
    EXPECT_EQ(m.GetSnapedStroke({5, 5}, at, d, 1.0), nullptr) << "3 mm away, aperture 1";
    EXPECT_EQ(at, CDPoint(-7, -7));
    EXPECT_EQ(d, -1);
    // The left edge of the square is at x = 20, exactly 1 from the pick. The aperture includes its
    // own limit, so 0.999 misses and 1.0 hits.
    EXPECT_EQ(m.GetSnapedStroke({19, 2}, at, d, 0.999), nullptr) << "just outside the aperture";
    EXPECT_EQ(m.GetSnapedStroke({19, 2}, at, d, 1.0), square) << "the aperture's edge counts";

    // A pick that is not a number, a negative aperture and a NaN aperture are all refused, while
    // infinity is accepted.
    EXPECT_THROW(m.GetSnapedStroke({std::nan(""), 0}, at, d, 1.0), CadError);
    EXPECT_THROW(m.GetSnapedStroke({0, 0}, at, d, -1.0), CadError);
    EXPECT_THROW(m.GetSnapedStroke({0, 0}, at, d, std::nan("")), CadError);
}

TEST(CObjManage, ALineNearerThanTheBoxThatHoldsThePickWins)
{
    CObjManage m;
    // The pick lies inside the diagonal's box, 2 sqrt 2 from the diagonal
    // itself; the level line's box is 2.5 away, and so is the line.
    CStroke& diagonal = m.AddTail(MakeLine({{0, 0}, {10, 10}}));
    CStroke& level = m.AddTail(MakeLine({{7, 5.5}, {20, 5.5}}));
    CDPoint at;
    double d = 0;
    // The distance to a box is just a lower bound for the distance to the entity. The diagonal's
    // box contains the pick, at distance 0, yet the diagonal is 4 / sqrt 2 = 2.83 away and loses
    // to the level line at 2.5.
    EXPECT_EQ(m.GetSnapedStroke({7, 3}, at, d, 5.0), &level);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(at, CDPoint(7, 5.5));

    // Nothing within 1 mm, though the pick is inside the diagonal's box.
    EXPECT_EQ(m.GetSnapedStroke({8, 3}, at, d, 1.0), nullptr);
    // From (6, 3) the diagonal is 3 / sqrt 2 away, the level line's end
    // (7, 5.5) sqrt(1 + 6.25).
    EXPECT_EQ(m.GetSnapedStroke({6, 3}, at, d, 5.0), &diagonal);
    // The nearest point is the foot of the perpendicular, at (6 + 3) / 2 = 4.5 in both
    // coordinates.
    EXPECT_NEAR(d, 3.0 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(at.x, 4.5, 1e-12);
    EXPECT_NEAR(at.y, 4.5, 1e-12);
}

TEST(CObjManage, WithoutALimitTheNearestLineIsFoundBehindManyNearerBoxes)
{
    CObjManage m;
    // Twenty corners whose boxes all hold the origin, the corner i being
    // 10 + i mm from it; then a short level line 5 mm above, whose box is
    // farther than all twenty boxes but the line nearer than any corner.
    CMyObList corners;
    for (int i = 0; i < 20; ++i) {
        const double r = 10.0 + i;
        // Each corner runs up the line x = -r and then along y = r, so its nearest points are r
        // from the origin while its box reaches around it.
        corners.AddTail(MakeLine({{-r, -r}, {-r, r}, {r, r}}));
    }
    m.AddTailList(corners);
    CStroke& level = m.AddTail(MakeLine({{-1, 5}, {1, 5}}));
    CDPoint at;
    double d = 0;
    // The search may stop only when the next box is farther away than the best entity found so
    // far. Stopping after a fixed number of near boxes would answer a corner instead of the level
    // line.
    EXPECT_EQ(m.GetSnapedStroke({0, 0}, at, d, kObjManageTestInf), &level);
    EXPECT_DOUBLE_EQ(d, 5.0);
    EXPECT_EQ(at, CDPoint(0, 5));

    m.EraseStroke(level);
    // With the level line gone the first corner wins at distance 10. The nearest point is not
    // checked, since (-10, 0) and (0, 10) are equally near.
    EXPECT_EQ(m.GetSnapedStroke({0, 0}, at, d, kObjManageTestInf), &m.GetStrokeList().GetAt(0));
    EXPECT_DOUBLE_EQ(d, 10.0);
}

TEST(CObjManage, TheSnapFilterChoosesTheStrokeTypes)
{
    CObjManage m;
    CStroke& line = m.AddTail(MakeLine({{0, 0}, {10, 0}}));
    CStroke& text = m.AddTail(std::make_unique<BoxStroke>(5, CVect(0, 1, 10, 2)));
    CDPoint at;
    double d = 0;
    EXPECT_EQ(m.GetSnapedStroke({5, 0.9}, at, d, 1.0), &text) << "the text's box is 0.1 away";

    // The filter has one entry per stroke type, and the braces set them all to 0, which shuts
    // every type out. Setting entry 1 lets lines through, entry 5 the text.
    CObjManage::SnapFilter linesOnly{};
    linesOnly[1] = 1;
    EXPECT_EQ(m.GetSnapedStroke({5, 0.9}, at, d, 1.0, &linesOnly), &line);
    EXPECT_DOUBLE_EQ(d, 0.9);

    CObjManage::SnapFilter textsOnly{};
    textsOnly[5] = 1;
    // A filter passed to a pick serves that call alone; this one is stored and applies to picks
    // made without one. The line at 0.2 is nearer than the text at 0.8, so just the filter can
    // explain the answer.
    m.SetSnapFilter(textsOnly);
    EXPECT_EQ(m.GetSnapedStroke({5, 0.2}, at, d, 1.0), &text) << "the manager's filter when none is given";
    EXPECT_DOUBLE_EQ(d, 0.8);
    EXPECT_EQ(m.GetSnapFilter()[1], 0);
}

TEST(CObjManage, BoxQueriesFollowMovesThroughTheManager)
{
    CObjManage m;
    CStroke& a = m.AddTail(MakeLine({{0, 0}, {1, 1}}));
    CStroke& b = m.AddTail(MakeLine({{2, 0}, {3, 1}}));
    CStroke& c = m.AddTail(MakeLine({{50, 50}, {51, 51}}));
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(CVect(-1, -1, 4, 2))), (std::vector<const CStroke*>{&a, &b}))
        << "in drawing order";

    // MoveStroke adds the vector, unlike the list's Offset, and brings the index up to date in the
    // same step. The old place must no longer find the entity, and the new one must.
    m.MoveStroke(a, {100, 0});
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(CVect(-1, -1, 4, 2))), (std::vector<const CStroke*>{&b}));
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(CVect(100, 0, 101, 1))), (std::vector<const CStroke*>{&a}));

    b.SetSnap(1);
    c.SetSnap(1);
    // Both selected lines move by -10 in y, b to y from -10 to -9 and c to y from 40 to 41. The
    // entity a is not selected and stays near x = 100, outside the box queried next.
    EXPECT_EQ(m.MoveSnapedStroke({0, -10}), 2);
    EXPECT_TRUE(m.QueryBox(CVect(2, 0, 3, 1)).empty());
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(CVect(0, -10, 60, 45))), (std::vector<const CStroke*>{&b, &c}));

    // An edit made behind the manager's back is seen once it is re-indexed.
    c.Move({-50, -40});
    m.UpdateIndex(c);
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(CVect(0, 0, 1.5, 1.5))), (std::vector<const CStroke*>{&c}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(m.MoveStroke(a, {nan, 0}), CadError);
    EXPECT_EQ(static_cast<const CLine&>(a).GetPt(0), CDPoint(100, 0)) << "a refused move moves nothing";
    CLine stranger;
    stranger.AddPt({0, 0});
    // An entity that the manager does not hold has no entry in the index. Both calls refuse it
    // instead of adding it.
    EXPECT_THROW(m.MoveStroke(stranger, {1, 0}), CadError);
    EXPECT_THROW(m.UpdateIndex(stranger), CadError);
}

TEST(CObjManage, ListsRestoresAndMovesKeepTheDrawingOrder)
{
    CObjManage m;
    CStroke& first = m.AddTail(MakeLine({{0, 0}, {1, 1}}));
    CMyObList list;
    CStroke& erasedInList = list.AddTail(MakeLine({{0, 1}, {1, 0}}));
    // The delete id is set before the hand-over, so the entity arrives already erased: it takes
    // its place in the order but no query shows it until it is restored.
    erasedInList.SetDelID(4);
    CStroke& second = list.AddTail(MakeLine({{0, 0}, {1, 0}}));
    CStroke& third = list.AddTail(MakeLine({{0, 1}, {1, 1}}));
    m.AddTailList(list);
    CStroke& last = m.AddTail(MakeLine({{0, 0}, {0, 1}}));
    const CVect all(-1, -1, 2, 2);
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(all)), (std::vector<const CStroke*>{&first, &second, &third, &last}))
        << "a list goes in after what was there, in its own order";

    // An entity coming back or moving keeps its place: the last one first
    // would show a place lost to the start.
    ASSERT_TRUE(m.RestoreStroke(erasedInList));
    // Erasing and restoring, moving, and re-indexing each change an entity's entry in the index.
    // The result has to be ordered by place in the drawing, not by when the entry was last made.
    ASSERT_TRUE(m.EraseStroke(last));
    ASSERT_TRUE(m.RestoreStroke(last));
    third.SetSnap(1);
    last.SetSnap(1);
    EXPECT_EQ(m.MoveSnapedStroke({0.5, 0}), 2);
    static_cast<CLine&>(second).SetPt(0, {0.25, 0});
    m.UpdateIndex(second);
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(all)),
              (std::vector<const CStroke*>{&first, &erasedInList, &second, &third, &last}));
}

TEST(CObjManage, ErasedEntitiesAreHiddenUntilRestoredOrDropped)
{
    int destroyed = 0;
    CObjManage m;
    CStroke& low = m.AddTail(MakeCounted(&destroyed, {{0, 0}, {10, 0}}));
    CStroke& high = m.AddTail(MakeCounted(&destroyed, {{0, 2}, {10, 2}}));
    EXPECT_EQ(m.IsSnaped(), 0);
    low.SetSnap(1);
    test_support::RecordingCanvas marks;
    // Sets the highlight state, so that the check after the erase has something to find cleared.
    low.Hilight(marks, CViewInfo(), 0);
    EXPECT_EQ(m.IsSnaped(), 1);
    m.SetOperationCount(7);
    // Three things happen to the selected entity: it receives the operation count as its delete
    // id, loses its selection and highlight, and leaves the live count. The list still owns it, so
    // an undo can restore it.
    EXPECT_EQ(m.EraseSnapedStroke(), 1);
    EXPECT_TRUE(CObjManage::IsErased(low));
    EXPECT_EQ(low.IsHilight(), 0) << "an undo must not bring it back highlighted";
    EXPECT_EQ(low.GetDelID(), 7) << "the delete id is the operation's";
    EXPECT_EQ(m.IsSnaped(), 0) << "an erased entity is no selection";
    EXPECT_EQ(m.GetLiveCount(), 1);
    EXPECT_EQ(m.GetStrokeList().GetCount(), 2) << "kept, hidden";

    CDPoint at;
    double d = 0;
    EXPECT_EQ(m.GetSnapedStroke({5, 0}, at, d, kObjManageTestInf), &high) << "the pick passes over it";
    EXPECT_DOUBLE_EQ(d, 2.0);
    EXPECT_EQ(ObjManageTestIds(m.QueryBox(CVect(0, -1, 10, 3))), (std::vector<const CStroke*>{&high}));
    // Selects the hidden entity again on purpose: the flag alone must not bring it into the
    // selection, a group copy or a move.
    low.SetSnap(1);
    EXPECT_EQ(m.IsSnaped(), 0);
    EXPECT_TRUE(m.MakeGroupFromSnap({0, 0})->IsEmpty());
    EXPECT_EQ(m.MoveSnapedStroke({1, 1}), 0);
    RecordingCanvas canvas;
    m.Draw(canvas, DrawMode::Final, {0, 0}, CanvasPen{});
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"mode final", "pen 0 0.000", "polyline (0.000,2.000) (10.000,2.000)"}));
    EXPECT_FALSE(m.EraseStroke(low)) << "erased once only";

    // Restoring sets the delete id back to 0 and makes the entity pickable again. A second restore
    // answers false, as a second erase did.
    EXPECT_TRUE(m.RestoreStroke(low));
    EXPECT_FALSE(m.RestoreStroke(low));
    EXPECT_EQ(low.GetDelID(), 0);
    EXPECT_EQ(m.GetSnapedStroke({5, 0.1}, at, d, 1.0), &low);

    // With the count at 0 the id would be 0 as well, and the entity would read as not erased, so 1
    // is used instead.
    m.SetOperationCount(0);
    EXPECT_TRUE(m.EraseStroke(high));
    EXPECT_EQ(high.GetDelID(), 1) << "a delete id is never 0, which means alive";
    // 65539 keeps its low 16 bits, 65539 - 65536 = 3. Different operations can therefore share an
    // id after 65536 steps.
    m.SetOperationCount(65536 + 3);
    EXPECT_TRUE(m.EraseStroke(low));
    EXPECT_EQ(low.GetDelID(), 3) << "the delete id keeps 16 bits";
    // Both entities are erased by now and are freed here, so low and high must not be used after
    // this line.
    EXPECT_EQ(m.DropErased(), 2);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(m.GetStrokeList().GetCount(), 0);
}

TEST(CObjManage, GroupNumbersAndTheirTidying)
{
    CObjManage m;
    EXPECT_EQ(m.GetMaxGroupID(), 0);
    auto grouped = [](int group, double y) {
        auto line = MakeLine({{0, y}, {1, y}});
        line->SetGroupID(group);
        return line;
    };
    CStroke& a = m.AddTail(grouped(7, 0));
    CStroke& b = m.AddTail(grouped(0, 1));
    CStroke& c = m.AddTail(grouped(3, 2));
    CStroke& d = m.AddTail(grouped(7, 3));
    CStroke& e = m.AddTail(grouped(9, 4));
    // Group 9 now has an erased member only. Its number still counts for the maximum, because a
    // restore would bring it back into use, but it has no members to show.
    m.EraseStroke(e);
    EXPECT_EQ(m.GetMaxGroupID(), 9) << "an erased entity's group stays taken";
    EXPECT_EQ(ObjManageTestIds(m.GetGroupMembers(7)), (std::vector<const CStroke*>{&a, &d}));
    EXPECT_TRUE(m.GetGroupMembers(0).empty()) << "group 0 is no group";
    EXPECT_TRUE(m.GetGroupMembers(9).empty());

    EXPECT_EQ(m.SelectGroup(7), 2);
    EXPECT_EQ(a.GetSnap(), 1);
    EXPECT_EQ(b.GetSnap(), 0);

    // The groups are numbered from 1 in the order they first appear, not by their old numbers: 7
    // becomes 1, 3 becomes 2, 9 becomes 3. The erased entity is renumbered too, so a restored one
    // cannot fall into a foreign group. The answer is the number of groups.
    EXPECT_EQ(m.TidyGroupID(), 3);
    EXPECT_EQ(a.GetGroupID(), 1);
    EXPECT_EQ(b.GetGroupID(), 0);
    EXPECT_EQ(c.GetGroupID(), 2);
    EXPECT_EQ(d.GetGroupID(), 1);
    EXPECT_EQ(e.GetGroupID(), 3);
}

TEST(CObjManage, GroupFromSnapCopiesTheSelectionToTheOrigin)
{
    CObjManage m;
    CStroke& a = m.AddTail(MakeLine({{10, 0}, {12, 0}}));
    m.AddTail(MakeLine({{50, 50}, {60, 50}}));
    CStroke& c = m.AddTail(MakeLine({{10, 5}, {10, 8}}));
    a.SetSnap(1);
    a.SetAddID(4);
    // The value 2 counts as selected just like 1; what matters is that it is not 0.
    c.SetSnap(2);
    // The given point becomes the origin of the copies, so (10, 0) goes to (0, -5). Selection and
    // add id belong to the originals and are cleared in the copies.
    const std::unique_ptr<CMyObList> group = m.MakeGroupFromSnap({10, 5});
    ASSERT_EQ(group->GetCount(), 2);
    const auto& first = static_cast<const CLine&>(group->GetAt(0));
    const auto& second = static_cast<const CLine&>(group->GetAt(1));
    EXPECT_NE(&first, &a) << "copies, owned by the caller";
    EXPECT_EQ(first.GetPt(0), CDPoint(0, -5));
    EXPECT_EQ(first.GetPt(1), CDPoint(2, -5));
    EXPECT_EQ(second.GetPt(0), CDPoint(0, 0));
    EXPECT_EQ(second.GetPt(1), CDPoint(0, 3));
    EXPECT_EQ(first.GetSnap(), 0);
    EXPECT_EQ(first.GetAddID(), 0);
    EXPECT_EQ(static_cast<const CLine&>(a).GetPt(0), CDPoint(10, 0)) << "the original stays";
    EXPECT_EQ(a.GetSnap(), 1);
}

TEST(CObjManage, SelectionByTypeAndByName)
{
    CObjManage m;
    CStroke& line = m.AddTail(MakeLine({{0, 0}, {1, 0}}));
    CStroke& text = m.AddTail(std::make_unique<BoxStroke>(5, CVect(0, 0, 1, 1)));
    CStroke& other = m.AddTail(MakeLine({{0, 2}, {1, 2}}));
    line.SetSnap(1);
    text.SetSnap(1);
    // Despite its name, the call keeps the selection on entities of the given type and takes it
    // away from the others: the line, type 1, stays selected and the text does not.
    EXPECT_EQ(m.ResetSnapByType(1), 1);
    EXPECT_EQ(line.GetSnap(), 1);
    EXPECT_EQ(text.GetSnap(), 0);
    m.ResetSnapAll();
    EXPECT_EQ(m.IsSnaped(), 0);

    line.SetEntName("frame1");
    other.SetEntName("frame1");
    text.SetEntName("frame2");
    m.EraseStroke(other);
    // Two entities carry this name, but one is erased, so one is selected and counted.
    EXPECT_EQ(m.SetSnapFromName("frame1"), 1) << "the erased one is passed over";
    EXPECT_EQ(line.GetSnap(), 1);
    EXPECT_EQ(m.SetSnapFromName("frame2"), 1);
    EXPECT_EQ(line.GetSnap(), 1) << "a name adds to the selection";
    EXPECT_EQ(m.SetSnapFromName(""), 0);
    EXPECT_EQ(m.SetSnapFromName("frame9"), 0);
}

TEST(CObjManage, TheSecondListCarriesTheCloseAndStopFlags)
{
    CObjManage m;
    // The flags are set on the manager and read back from its second list, so both give the same
    // answer.
    m.SetCanClose(1);
    m.SetStop(1);
    EXPECT_EQ(m.CanClose(), 1);
    EXPECT_EQ(m.GetRgnList().CanClose(), 1);
    EXPECT_EQ(m.GetRgnList().CanStop(), 1);
    // What goes into the second list is owned there: it never enters the index or the drawing, so
    // neither queries nor the count see it.
    m.GetRgnList().AddTail(MakeLine({{0, 0}, {1, 0}}));
    EXPECT_TRUE(m.QueryBox(CVect(0, 0, 1, 1)).empty()) << "the second list is not the drawing";
    EXPECT_EQ(m.GetStrokeList().GetCount(), 0);
}

} // namespace
} // namespace tarvek::cad
