// The anchor-works estimator's core: the step loop, the rate kinds and work
// items, misc costs and totals, the crew lines, the unit-price table and the
// MLIT work items.

#include "estimate/engine/anchorworks/UnitPriceTable.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"

#include <gtest/gtest.h>

namespace tarvek::estimate {
namespace {

TEST(IsInZappiBase, ClassesOfEachBaseCode)
{
    struct Case {
        std::uint8_t base;
        std::array<std::uint8_t, 3> inBase; // classes 1, 2, 3
    };
    for (const Case c : {Case{1, {1, 0, 0}}, Case{2, {0, 1, 0}}, Case{3, {0, 0, 1}}, Case{4, {1, 1, 0}},
                         Case{5, {1, 0, 1}}, Case{6, {0, 1, 1}}, Case{7, {1, 1, 1}}, Case{0, {0, 0, 0}}}) {
        for (std::uint8_t cls = 1; cls <= 3; ++cls)
            EXPECT_EQ(IsInZappiBase(typBUGA_ZAPPI{c.base, 5.0f}, cls), c.inBase[cls - 1])
                << "base " << int(c.base) << " class " << int(cls);
    }
}

} // namespace
} // namespace tarvek::estimate
