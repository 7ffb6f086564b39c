// The drilling-length rules without a display: the anchor length of a row,
// the length check, the scaffold areas and quantity, how cells are stored
// and shown again, and the SSL restraint-zone soil code.

#include "estimate/engine/settings/DrillLengthRules.h"

#include "common/notentered.h"

#include <gtest/gtest.h>

namespace tarvek::estimate {
namespace {

// Thickness 0.5, 2.0 m in clay (code 2) and 6.0 m in soft rock (code 8).
DrillGridRow SampleRow()
{
    DrillGridRow row;
    row.Thickness = 0.5;
    row.Lengths[2 - 1] = 2.0;
    row.Lengths[8 - 1] = 6.0;
    return row;
}

TEST(DrillLengths, TheAnchorLengthSumsTheRowAndMustReachTheBodyLength)
{
    const DrillGridRow row = SampleRow();
    EXPECT_DOUBLE_EQ(AnchorLength(row), 8.5);
    EXPECT_EQ(CheckDrillLengths({row}, 1, 9.0f, false), "削孔長≧アンカー体長となるように、入力してください。");
    EXPECT_EQ(CheckDrillLengths({row}, 1, 9.0f, true), std::nullopt);
    EXPECT_EQ(CheckDrillLengths({row}, 1, 8.5f, false), std::nullopt);
    EXPECT_EQ(CheckDrillLengths({row, DrillGridRow{}}, 2, 1.0f, false), "削孔長を入力してください。");
    // One anchor: rows 2..n cannot be edited and are not checked; the
    // automatic design's list checks none.
    EXPECT_EQ(CheckDrillLengths({row, DrillGridRow{}}, 1, 1.0f, false), std::nullopt);
    EXPECT_EQ(CheckDrillLengths({DrillGridRow{}}, 0, 1.0f, false), std::nullopt);
}

TEST(DrillLengths, AnEmptyOrNegativeCellIsStoredAsNoValueAndShownEmptyAgain)
{
    DrillLengthStep kept;
    kept.DigL.sglLength[0] = 4.0f;
    kept.DigL.sglLength[11] = 1.0f;
    DrillGridRow row = SampleRow();
    row.Lengths[3 - 1] = -1.0;
    row.Thickness.reset();
    const DrillLengthStep stored = StoredStep(row, kept);
    EXPECT_EQ(stored.FrameThick, kNotEnteredCostSingle);
    EXPECT_EQ(stored.DigL.sglLength[2], 2.0f);
    EXPECT_EQ(stored.DigL.sglLength[3], kNotEnteredCostSingle);
    EXPECT_EQ(stored.DigL.sglLength[1], kNotEnteredCostSingle);
    EXPECT_EQ(stored.DigL.sglLength[0], 4.0f);
    EXPECT_EQ(stored.DigL.sglLength[11], 1.0f);
    const DrillGridRow shown = ShownRow(stored);
    EXPECT_FALSE(shown.Thickness.has_value());
    EXPECT_FALSE(shown.Lengths[3 - 1].has_value());
    EXPECT_EQ(shown.Lengths[8 - 1], 6.0);
}

TEST(DrillLengths, TheScaffoldAreaGoesFromOneStepToAllAndBack)
{
    // 2.5 m2 per step, 4 steps, spacing 2.0 m.
    ScaffoldTexts t = RecalculateScaffold(0, 2.5, std::nullopt, 4, 2.0, {});
    EXPECT_EQ(t.PerStep, "2.500");
    EXPECT_EQ(t.AllSteps, "10.000");
    EXPECT_EQ(t.Quantity, "5.000");
    t = RecalculateScaffold(1, std::nullopt, 12.0, 4, 10.0, t);
    EXPECT_EQ(t.PerStep, "3.000");
    EXPECT_EQ(t.Quantity, "30.000");
    t = RecalculateScaffold(0, std::nullopt, 12.0, 4, 10.0, t);
    EXPECT_EQ(t.Quantity, "");
    EXPECT_EQ(t.AllSteps, "12.000");
}

TEST(DrillLengths, TheSSLSoilCodeFollowsTheProduct)
{
    EXPECT_EQ(SSLSoilCode(71, 1, 0, 5, false), 2);
    EXPECT_EQ(SSLSoilCode(71, 1, 1, 5, false), 3);
    EXPECT_EQ(SSLSoilCode(71, 1, 2, 5, false), 8);
    EXPECT_EQ(SSLSoilCode(71, 2, 2, 5, false), 2);
    EXPECT_EQ(SSLSoilCode(70, 1, 0, 5, false), 8);
    EXPECT_EQ(SSLSoilCode(12, 1, 0, 5, false), 5);
    EXPECT_EQ(SSLSoilCode(70, 1, 0, 5, true), 5);
    EXPECT_TRUE(ShowsSSLP300(71, 1));
    EXPECT_FALSE(ShowsSSLP300(71, 2));
    EXPECT_TRUE(ShowsRSI(77));
    EXPECT_TRUE(ShowsRSI(78));
    EXPECT_FALSE(ShowsRSI(70));
}

} // namespace
} // namespace tarvek::estimate
