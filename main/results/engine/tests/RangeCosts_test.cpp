#include "main/results/engine/RangeCosts.h"

#include "anchorcalc/engine/AncRecords.h"
#include "common/NelvoData.h"
#include "common/VbError.h"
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

namespace tarvek::results {
namespace {

class RecordedNelvo : public NelvoData {
public:
    void SetAnchorTexts(const std::array<std::string, 6>& t) override { texts = t; }
    std::array<std::string, 6> texts;
};

TEST(SetNelvoPattern, TheFiveTextsOfThePatternAndTheFixedDiameterWhenUsed)
{
    layout::LayoutSearchTables tables;
    tables.StartSearch(2);
    anchor::TypKekka& r = tables.Result(1);
    r.strKouzaiSyubetu = "PC鋼より線";
    r.Tendon = "F100";
    r.Anckeikaku = 22.5f;
    r.sakukoukei = 135.0;
    r.sngTd = 412.5f;
    anchor::typANCINF design{};
    RecordedNelvo nelvo;
    SetNelvoPattern(nelvo, tables, 1, design);
    EXPECT_EQ(nelvo.texts, (std::array<std::string, 6>{"PC鋼より線", "F100", "22.5", "135", "412.5", ""}));
    design.intASakukouType = 1;
    design.intASakukou = 115;
    SetNelvoPattern(nelvo, tables, 1, design);
    EXPECT_EQ(nelvo.texts[3], "115");
    EXPECT_THROW(SetNelvoPattern(nelvo, tables, 3, design), VbError);
}

} // namespace
} // namespace tarvek::results
