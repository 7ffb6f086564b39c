/*
 * Checks a map keyed by object address, using the addresses of array elements as keys. Adding
 * reports the stored value and whether the key was new, and a key already held keeps its first
 * value. The larger test erases among neighbouring addresses and then confirms the survivors both
 * by lookup and by a full walk.
 */
#include "platform/cadcore/PointerMap.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>

namespace tarvek::cad {
namespace {

TEST(PointerMap, AddsFindsAndKeepsTheFirstValue)
{
    std::array<int, 3> objects{};
    PointerMap<int, long> map;
    EXPECT_EQ(map.find(&objects[0]), nullptr) << "an empty map finds nothing";
    EXPECT_FALSE(map.erase(&objects[0]));

    const auto [first, added] = map.try_emplace(&objects[0], 10);
    EXPECT_TRUE(added);
    EXPECT_EQ(*first, 10);
    const auto [again, addedAgain] = map.try_emplace(&objects[0], 99);
    EXPECT_FALSE(addedAgain);
    EXPECT_EQ(*again, 10) << "a key held keeps its value";
    map.try_emplace(&objects[1], 11);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(&objects[1]), 11);
    EXPECT_TRUE(map.contains(&objects[1]));
    EXPECT_FALSE(map.contains(&objects[2]));
    // For a missing key, at throws while find returns a null pointer.
    EXPECT_THROW(map.at(&objects[2]), std::out_of_range);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(&objects[0]));
}

// Keys next to each other in memory, grown well past the first table, with
// every third erased: the entries left behind an erase must all stay
// reachable, and nothing erased may come back.
TEST(PointerMap, ErasesLeaveEveryOtherKeyReachableThroughGrowth)
{
    constexpr int kCount = 1000;
    // One-byte objects put successive keys exactly one address apart.
    static std::array<char, kCount> objects{};
    PointerMap<char, int> map;
    for (int i = 0; i < kCount; ++i)
        map.try_emplace(&objects[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < kCount; i += 3)
        EXPECT_TRUE(map.erase(&objects[static_cast<std::size_t>(i)]));
    EXPECT_FALSE(map.erase(&objects[0])) << "erased once only";
    // 334 of the 1000 (0, 3, ..., 999) are gone.
    EXPECT_EQ(map.size(), 666u);
    int found = 0;
    for (int i = 0; i < kCount; ++i) {
        const int* v = map.find(&objects[static_cast<std::size_t>(i)]);
        if (i % 3 == 0) {
            EXPECT_EQ(v, nullptr) << i;
        } else if (v == nullptr) {
            // A lost key is reported without ending the test, so the loop goes on to list the
            // others, and the null pointer is never dereferenced.
            ADD_FAILURE() << "lost " << i;
        } else {
            EXPECT_EQ(*v, i);
            ++found;
        }
    }
    EXPECT_EQ(found, 666);
    int visited = 0;
    // Each value equals its key's index, so a multiple of 3 here would be an erased entry.
    // Counting the visits also catches an entry held twice, which lookups by key would miss.
    map.for_each([&visited](const char*, int value) {
        EXPECT_NE(value % 3, 0);
        ++visited;
    });
    EXPECT_EQ(visited, 666);
}

TEST(PointerMap, ReserveKeepsWhatIsHeld)
{
    std::array<int, 4> objects{};
    PointerMap<int, int> map;
    map.try_emplace(&objects[0], 1);
    map.try_emplace(&objects[3], 4);
    // The values are looked up again by key after the reserve; no pointer obtained earlier is
    // reused.
    map.reserve(5000);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(&objects[0]), 1);
    EXPECT_EQ(map.at(&objects[3]), 4);
    map.reserve(1);
    EXPECT_EQ(map.at(&objects[3]), 4) << "a smaller reserve shrinks nothing";
}

} // namespace
} // namespace tarvek::cad
