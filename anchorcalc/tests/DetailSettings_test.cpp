/*
 * Checks the worked formulas and limits shown in the detail settings: wedge friction, the RSI
 * friction lines, the expansion anchor's safety factors and the tendon count limit. Each is a
 * function of its arguments alone as called here, so the tests compare results with fixed numbers.
 * Values that are not entered matter as much as the numbers, because they decide whether a step is
 * shown at all.
 */
#include "anchorcalc/engine/DetailSettings.h"
#include "anchorcalc/engine/TendonSelectionLimit.h"

#include "common/notentered.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

using namespace DetailSettings;

TEST(DetailSettingsTest, WedgeFrictionFromTheEstimateFormula)
{
    // Traced: qu is 10 x 0.8 = 8, the estimate gives k = 1036.45, x is 0.375 x 1036.45 = 388.67,
    // shown as 388.7, and tauw is 388.7 / 2 / 100 = 1.94.
    const WedgeFrictionSteps s = WedgeFrictionOf(0, kNotEnteredSingle, 0.8f);
    ASSERT_TRUE(s.Shown);
    EXPECT_FLOAT_EQ(s.qu, 8.0f);
    EXPECT_FLOAT_EQ(s.k, 1036.45f);
    EXPECT_FLOAT_EQ(s.x, 388.7f);
    EXPECT_FLOAT_EQ(s.tauw, 1.94f);
}

TEST(DetailSettingsTest, WedgeFrictionFromATestValue)
{
    const WedgeFrictionSteps s = WedgeFrictionOf(1, 500.0f, 0.8f);
    ASSERT_TRUE(s.Shown);
    EXPECT_FLOAT_EQ(s.k, 500.0f);
    EXPECT_FLOAT_EQ(s.x, 187.5f);   // 0.375 x 500
    EXPECT_FLOAT_EQ(s.tauw, 0.94f); // 187.5 / 2 / 100 = 0.9375
}

TEST(DetailSettingsTest, WedgeFrictionNotShownWithoutFrictionOrTestValue)
{
    EXPECT_FALSE(WedgeFrictionOf(0, 0.0f, 0.0f).Shown);
    EXPECT_FALSE(WedgeFrictionOf(0, 0.0f, -0.5f).Shown);
    // Mode 1 takes k from the test value, so without one there is nothing to calculate from, even
    // though the friction is given.
    EXPECT_FALSE(WedgeFrictionOf(1, kNotEnteredSingle, 0.8f).Shown);
    // The estimate does not need k.
    EXPECT_TRUE(WedgeFrictionOf(0, kNotEnteredSingle, 0.8f).Shown);
}

TEST(DetailSettingsTest, EstimateWithoutStrengthGivesNoLogarithm)
{
    // The logarithm of zero is not finite, so a missing strength has to yield 0 before the formula
    // is reached.
    EXPECT_FLOAT_EQ(EstimatedGroundReaction(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EstimatedGroundReaction(1.0f), 508.38f);
}

TEST(DetailSettingsTest, RsiFormulaLines)
{
    struct Case {
        float tau, rate;
        const char* product;
        const char* result;
    };
    // A zero counts as not entered: stars take its place in the product line, and the result line
    // stops after the equals sign. With both present, 0.35 x 1.6 gives 0.56.
    const Case cases[] = {
        {0.50f, 1.5f, "＝ 0.50 × 1.5", "＝ 0.75  (N/mm2) "},
        {0.0f, 1.5f, "＝   ***   × 1.5", "＝"},
        {0.50f, 0.0f, "＝ 0.50 ×  ***", "＝"},
        {0.0f, 0.0f, "＝   ***   ×  ***", "＝"},
        {0.35f, 1.6f, "＝ 0.35 × 1.6", "＝ 0.56  (N/mm2) "},
    };
    for (const Case& c : cases) {
        const RsiFormulaLines lines = RsiFrictionFormula(c.tau, c.rate);
        EXPECT_EQ(lines.Product, c.product) << c.tau << " " << c.rate;
        EXPECT_EQ(lines.Result, c.result) << c.tau << " " << c.rate;
    }
}

TEST(DetailSettingsTest, ExpansionSafetyFactors)
{
    struct Case {
        std::int16_t ancType, genba, kyokugen, doshitu;
        float mkBefore, fs, mk;
    };
    // mkBefore is 9.0, a value no rule produces, so a 9.0 in the result proves mk was left alone.
    // Soil 0 gives mk 3.0 for type 1 but 1.5 for type 0; soil 1 gives 1.5 for both.
    const Case cases[] = {
        {0, 0, 0, 0, 9.0f, 1.5f, 1.5f}, // SSL-M without a site test
        {1, 1, 0, 0, 9.0f, 2.5f, 3.0f}, // SSL-P, test with the ultimate force, clay
        {1, 1, 1, 1, 9.0f, 1.5f, 1.5f}, // SSL-P, test without it, weathered rock
        {1, 0, 1, 0, 9.0f, 2.5f, 3.0f}, // SSL-P without a test: 2.5 whatever kyokugen says
        {0, 1, 0, 1, 9.0f, 2.5f, 1.5f}, // SSL-M with a test
        {1, 0, 0, 5, 9.0f, 2.5f, 9.0f}, // unknown soil keeps mk
    };
    for (const Case& c : cases) {
        const ExpansionSafetyFactors f =
            ExpansionSafetyFactorsOf(c.ancType, c.genba, c.kyokugen, c.doshitu, c.mkBefore);
        EXPECT_FLOAT_EQ(f.fs, c.fs) << c.ancType << c.genba << c.kyokugen << c.doshitu;
        EXPECT_FLOAT_EQ(f.mk, c.mk) << c.ancType << c.genba << c.kyokugen << c.doshitu;
    }
}

TEST(TendonSelectionLimitTest, ThirtyAcceptedThirtyOneRefused)
{
    EXPECT_FALSE(TendonCountRefusal(0).has_value());
    EXPECT_FALSE(TendonCountRefusal(30).has_value());
    // 31 is the first refused count, and the number itself is put into the message.
    const auto refusal = TendonCountRefusal(31);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "テンドンが31個選択されています。\r"
                             "一度に検討できるテンドン数を30個までです。検討数を減らして下さい。");
    EXPECT_EQ(refusal->caption, "選択エラー");
    EXPECT_EQ(refusal->icon, MessageIcon::Exclamation);
}

} // namespace
} // namespace tarvek::anchor
