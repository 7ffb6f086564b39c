#include "main/results/engine/RangeCosts.h"

#include "estimate/engine/RodoResult.h"

#include <gtest/gtest.h>

namespace tarvek::results {
namespace {

struct RangeFixture {
    explicit RangeFixture(std::vector<std::int16_t> rowsPerRange)
    {
        tables.StartSearch(1);
        bodies[0].RangeCount = static_cast<std::int16_t>(rowsPerRange.size());
        int total = 0;
        for (std::size_t r = 0; r < rowsPerRange.size(); ++r) {
            tables.RangeRowCount(0, static_cast<int>(r)) = rowsPerRange[r];
            total += std::max<int>(rowsPerRange[r], 0);
        }
        anchor.lngSumAnc = 1;
        anchor.lngSumAncStep.Resize(total);
        for (int m = 1; m <= total; ++m) {
            anchor.lngSumAncStep(m) = 1000 * m;
        }
        frame.lngSumFrame = 100;
        frame.lngSumFrameStep.Resize(static_cast<int>(rowsPerRange.size()));
        maintenance.lngSumIjikanri = 90;
        maintenance.lngSumIjikanriStep.Resize(static_cast<int>(rowsPerRange.size()));
        for (int r = 1; r <= static_cast<int>(rowsPerRange.size()); ++r) {
            frame.lngSumFrameStep(r) = 10 * r;
            maintenance.lngSumIjikanriStep(r) = 3;
        }
    }
    layout::LayoutSearchTables tables;
    layout::RangeBodyTable bodies{};
    estimate::typRODO_RESULT anchor, frame, maintenance;
};

TEST(RangeCosts, RowsTwoNoneThreeNumberTheAnchorRowsOn)
{
    RangeFixture f({2, 0, 3});
    EXPECT_EQ(FillRangeCosts(f.bodies, f.tables, 0, f.anchor, f.frame, f.maintenance, true), 90);
    EXPECT_EQ(f.bodies[0].RowCosts, (std::vector<std::int32_t>{1000, 2000}));
    EXPECT_EQ(f.bodies[1].RowCosts, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(f.bodies[2].RowCosts, (std::vector<std::int32_t>{3000, 4000, 5000}));
    EXPECT_EQ(f.bodies[2].BodyCost, 30);
    EXPECT_EQ(f.bodies[2].MaintCost, 9);
    EXPECT_EQ(f.bodies[1].MaintCost, 0);
}

TEST(RangeCosts, MoreThan254AnchorRowsHaveNoLimit)
{
    RangeFixture f({200, 100});
    FillRangeCosts(f.bodies, f.tables, 0, f.anchor, f.frame, f.maintenance, false);
    ASSERT_EQ(f.bodies[1].RowCosts.size(), 100u);
    EXPECT_EQ(f.bodies[1].RowCosts.back(), 300000);
}

} // namespace
} // namespace tarvek::results
