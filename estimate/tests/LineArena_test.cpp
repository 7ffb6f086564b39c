// The arena of an estimate's cost lines: lines made from it outlive the
// estimate that made them, stay apart from one another across its blocks,
// and a large request gets room of its own.

#include "estimate/engine/LineArena.h"

#include "estimate/engine/clsAmount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

TEST(LineArena, LinesOutliveTheHandleTheyWereMadeWith)
{
    std::vector<std::shared_ptr<clsAmount>> kept;
    {
        auto arena = std::make_shared<LineArena>();
        // Enough lines to fill several blocks.
        for (int i = 0; i < 2000; ++i) {
            auto line = std::allocate_shared<clsAmount>(LineArenaAllocator<clsAmount>(arena));
            line->strName = "ボーリングマシン運転 " + std::to_string(i);
            line->lngKingaku = i;
            kept.push_back(std::move(line));
        }
    } // the estimate's own handle is gone
    for (int i = 0; i < 2000; ++i) {
        const clsAmount& line = *kept[static_cast<std::size_t>(i)];
        ASSERT_EQ(line.strName, "ボーリングマシン運転 " + std::to_string(i));
        ASSERT_EQ(line.lngKingaku, i);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&line) % alignof(clsAmount), 0u);
    }
}

TEST(LineArena, ALargeRequestGetsRoomOfItsOwn)
{
    LineArena arena;
    auto* small = static_cast<unsigned char*>(arena.allocate(16, 8));
    auto* large = static_cast<unsigned char*>(arena.allocate(std::size_t{100} * 1024, 64));
    auto* next = static_cast<unsigned char*>(arena.allocate(16, 8));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(large) % 64, 0u);
    // Writing the whole large room leaves the small ones as they were.
    small[0] = 1;
    next[0] = 2;
    std::fill(large, large + std::size_t{100} * 1024, static_cast<unsigned char>(7));
    EXPECT_EQ(small[0], 1);
    EXPECT_EQ(next[0], 2);
    EXPECT_EQ(next, small + 16); // the small ones still share their block
}

} // namespace
} // namespace tarvek::estimate
