#include "platform/cadcore/SpatialIndex.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/tests/ManageTestStrokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace tarvek::cad {
namespace {

using test_support::BoxStroke;

std::vector<const CStroke*> SpatialIndexTestSorted(std::vector<const CStroke*> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::pair<std::uint64_t, const CStroke*>> SpatialIndexTestKeyed(const SpatialIndex& index, const CVect& box)
{
    auto found = index.QueryBoxKeyed(box);
    std::sort(found.begin(), found.end());
    return found;
}

TEST(SpatialIndex, KeysGoWithTheirEntitiesThroughReindexing)
{
    using Keyed = std::vector<std::pair<std::uint64_t, const CStroke*>>;
    SpatialIndex index;
    BoxStroke a(1, CVect(0, 0, 2, 2));
    const BoxStroke b(1, CVect(1, 1, 3, 3));
    const BoxStroke c(1, CVect(10, 10, 11, 11));
    EXPECT_TRUE(index.Insert(a, 7));
    EXPECT_TRUE(index.Insert(b, 3));
    EXPECT_TRUE(index.Insert(c));
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(-5, -5, 20, 20)), (Keyed{{0, &c}, {3, &b}, {7, &a}}))
        << "a new entity without a key gets 0";
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(2.5, 2.5, 4, 4)), (Keyed{{3, &b}}));

    a.Move({20, 0});
    EXPECT_TRUE(index.Update(a));
    EXPECT_TRUE(index.Insert(a));
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(19, -1, 23, 3)), (Keyed{{7, &a}})) << "moved, still 7";
    EXPECT_TRUE(index.Remove(a));
    EXPECT_TRUE(index.Insert(a));
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(19, -1, 23, 3)), (Keyed{{0, &a}}))
        << "once removed, the key is gone with it";

    EXPECT_EQ(index.InsertMany({&a, &c}, {5, 9}), 2u);
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(-5, -5, 25, 25)), (Keyed{{3, &b}, {5, &a}, {9, &c}}));
    EXPECT_EQ(index.InsertMany({&b}), 1u);
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(1, 1, 3, 3)), (Keyed{{3, &b}})) << "a batch without keys keeps them";
    EXPECT_THROW(index.InsertMany({&a, &b}, {1}), CadError);
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(-5, -5, 25, 25)), (Keyed{{3, &b}, {5, &a}, {9, &c}}))
        << "a refused batch changes nothing";
    EXPECT_TRUE(index.QueryBoxKeyed(CVect::EmptyBox()).empty());
}

TEST(SpatialIndex, InsertRemoveAndBoxQueriesWithTouchingEdges)
{
    SpatialIndex index;
    const BoxStroke a(1, CVect(0, 0, 2, 2));
    const BoxStroke b(1, CVect(5, 5, 6, 8));
    const BoxStroke empty(1, std::nullopt);
    EXPECT_TRUE(index.Insert(a));
    EXPECT_TRUE(index.Insert(b));
    EXPECT_FALSE(index.Insert(empty)) << "an entity without a box is never indexed";
    EXPECT_FALSE(index.Contains(empty));
    EXPECT_EQ(index.Size(), 2u);

    struct Case {
        CVect box;
        std::vector<const CStroke*> expected;
    };
    for (const Case& c : {Case{CVect(2, 2, 3, 3), {&a}},           // a corner touching
                          Case{CVect(2.001, 0, 4.999, 9), {}},     // the gap between them
                          Case{CVect(-10, -10, 10, 10), {&a, &b}}, // both
                          Case{CVect(5.5, 6, 5.6, 7), {&b}}}) {    // inside b
        EXPECT_EQ(SpatialIndexTestSorted(index.QueryBox(c.box)), SpatialIndexTestSorted(c.expected));
    }

    EXPECT_TRUE(index.Remove(a));
    EXPECT_FALSE(index.Remove(a)) << "removed once only";
    EXPECT_TRUE(index.QueryBox(CVect(0, 0, 1, 1)).empty());
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
}

TEST(SpatialIndex, UpdateFollowsAMovedEntity)
{
    SpatialIndex index;
    BoxStroke a(1, CVect(0, 0, 1, 1));
    index.Insert(a);
    a.Move({100, 0});
    EXPECT_TRUE(index.Update(a));
    EXPECT_TRUE(index.QueryBox(CVect(0, 0, 1, 1)).empty()) << "the old box is gone";
    EXPECT_EQ(index.QueryBox(CVect(100, 0, 101, 1)).size(), 1u);
    EXPECT_EQ(index.Size(), 1u);
}

TEST(SpatialIndex, NonFiniteBoxIsRefusedAndChangesNothing)
{
    SpatialIndex index;
    const double inf = std::numeric_limits<double>::infinity();
    const BoxStroke bad(1, CVect(0, 0, inf, 1));
    EXPECT_THROW(index.Insert(bad), CadError);
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_THROW(index.QueryBox(CVect(0, 0, inf, 1)), CadError);
}

TEST(SpatialIndex, NearestVisitsByIncreasingBoxDistanceAndStops)
{
    SpatialIndex index;
    const BoxStroke far(1, CVect(10, 0, 11, 1));   // 10 - 0 = 10 from (0, 0.5)
    const BoxStroke around(1, CVect(-1, 0, 1, 1)); // holds the point: 0
    const BoxStroke near(1, CVect(0, 3.5, 1, 4));  // 3.5 - 0.5 = 3
    index.Insert(far);
    index.Insert(around);
    index.Insert(near);
    std::vector<std::pair<const CStroke*, double>> seen;
    index.VisitNearest({0, 0.5}, std::numeric_limits<double>::infinity(), [&seen](const CStroke& s, double d) {
        seen.emplace_back(&s, d);
        return true;
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, &around);
    EXPECT_DOUBLE_EQ(seen[0].second, 0.0);
    EXPECT_EQ(seen[1].first, &near);
    EXPECT_DOUBLE_EQ(seen[1].second, 3.0);
    EXPECT_EQ(seen[2].first, &far);
    EXPECT_DOUBLE_EQ(seen[2].second, 10.0);

    int visited = 0;
    index.VisitNearest({0, 0.5}, std::numeric_limits<double>::infinity(),
                       [&visited](const CStroke&, double) { return ++visited < 2; });
    EXPECT_EQ(visited, 2) << "a false answer stops the walk";
}

TEST(SpatialIndex, TheApertureLeavesOutFartherBoxes)
{
    SpatialIndex index;
    const BoxStroke at1(1, CVect(1, 0, 2, 1));     // 1 from (0, 0)
    const BoxStroke at3(1, CVect(0, 3, 1, 4));     // 3
    const BoxStroke at5(1, CVect(-4, -4, -3, -3)); // 3 sqrt 2 = 4.24 on the diagonal
    index.Insert(at1);
    index.Insert(at3);
    index.Insert(at5);
    std::vector<const CStroke*> seen;
    index.VisitNearest({0, 0}, 3.0, [&seen](const CStroke& s, double) {
        seen.push_back(&s);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<const CStroke*>{&at1, &at3})) << "within 3, its edge included, in order";
    EXPECT_THROW(index.VisitNearest({0, 0}, -1.0, [](const CStroke&, double) { return true; }), CadError);
}

TEST(SpatialIndex, ManyAtOnceAreCheckedFirstAndWalkedNearestFirstBeyondOneBatch)
{
    // 40 boxes on a row, one per mm: more than one batch of the nearest walk.
    std::vector<BoxStroke> row;
    row.reserve(40);
    for (int i = 0; i < 40; ++i)
        row.emplace_back(1, CVect(i, 0, i + 0.5, 1));
    const BoxStroke empty(1, std::nullopt);
    std::vector<const CStroke*> all;
    for (const BoxStroke& b : row)
        all.push_back(&b);
    all.push_back(&empty);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const BoxStroke bad(1, CVect(0, 0, nan, 1));
    SpatialIndex index;
    index.Insert(row[0]);
    std::vector<const CStroke*> withBad = all;
    withBad.push_back(&bad);
    EXPECT_THROW(index.InsertMany(withBad), CadError);
    EXPECT_EQ(index.Size(), 1u) << "one bad box and none goes in";

    EXPECT_EQ(index.InsertMany(all), 40u) << "the packed rebuild, the empty one left out";
    EXPECT_EQ(index.Size(), 40u) << "row[0] once, not twice";
    std::vector<double> distances;
    index.VisitNearest({-1, 0.5}, std::numeric_limits<double>::infinity(), [&distances](const CStroke&, double d) {
        distances.push_back(d);
        return true;
    });
    ASSERT_EQ(distances.size(), 40u) << "each visited once";
    for (std::size_t i = 0; i < distances.size(); ++i)
        EXPECT_DOUBLE_EQ(distances[i], 1.0 + static_cast<double>(i));

    const BoxStroke extra(1, CVect(100, 0, 101, 1));
    EXPECT_EQ(index.InsertMany({&extra}), 1u) << "a small batch goes in one by one";
    EXPECT_EQ(index.QueryBox(CVect(99, 0, 100, 1)).size(), 1u);
    EXPECT_EQ(index.Size(), 41u);
}

// Entities entered one at a time wait for the next query: re-indexed or
// removed while they wait, they must come out of that query where they are
// now, whichever of several threads asking at once puts them in the tree.
TEST(SpatialIndex, EntitiesWaitingForTheTreeAreFoundWhereTheyAreNow)
{
    using Keyed = std::vector<std::pair<std::uint64_t, const CStroke*>>;
    // Box i spans x i to i + 0.5 on the row y 0 to 1, key i.
    std::vector<BoxStroke> row;
    row.reserve(20);
    for (int i = 0; i < 20; ++i)
        row.emplace_back(1, CVect(i, 0, i + 0.5, 1));
    SpatialIndex index;
    for (int i = 0; i < 20; ++i)
        index.Insert(row[static_cast<std::size_t>(i)], static_cast<std::uint64_t>(i));
    // Moved to x 50 while it waits, and indexed again under its new box.
    row[3].Move({47, 0});
    EXPECT_TRUE(index.Insert(row[3], 3));
    // Given the box by the caller: indexed under that box, not asked again.
    EXPECT_TRUE(index.Insert(row[4], 40, CVect(60, 0, 61, 1)));
    EXPECT_TRUE(index.Remove(row[5])) << "removed before it reached the tree";
    EXPECT_EQ(index.Size(), 19u);

    Keyed found[4];
    {
        std::vector<std::jthread> askers;
        for (Keyed& f : found)
            askers.emplace_back([&index, &f] { f = SpatialIndexTestKeyed(index, CVect(2.9, -1, 8, 2)); });
    }
    // x 2.9 to 8: boxes 2 (2 to 2.5) misses, 3 moved away, 4 given elsewhere,
    // 5 removed; 6 and 7 meet it, 8 touches it with its left edge.
    const Keyed near{{6, &row[6]}, {7, &row[7]}, {8, &row[8]}};
    for (const Keyed& f : found)
        EXPECT_EQ(f, near);
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(49, 0, 61, 1)), (Keyed{{3, &row[3]}, {40, &row[4]}}));

    // Into a tree already built: a few more, one of them removed while it
    // waits.
    const BoxStroke late1(1, CVect(100, 0, 101, 1));
    const BoxStroke late2(1, CVect(102, 0, 103, 1));
    index.Insert(late1, 100);
    index.Insert(late2, 102);
    EXPECT_TRUE(index.Remove(late1));
    EXPECT_EQ(SpatialIndexTestKeyed(index, CVect(99, 0, 104, 1)), (Keyed{{102, &late2}}));
    EXPECT_EQ(index.QueryBox(CVect(-1, -1, 200, 2)).size(), 20u) << "19 of the row and late2";
}

} // namespace
} // namespace tarvek::cad
