/*
 * Drives ProgressEstimate with a clock moved by hand and checks its two texts, the time left and
 * the percentage. SetPos projects the time left as elapsed × total / position − elapsed, cut to
 * whole seconds, and gathers the projections of one second in the shared state. The first call in
 * a new second turns them into an average, rewrites the texts and returns true. SetMax must come
 * first, as the elapsed time counts from it.
 */
#include "cad/slopecommands/engine/common/ProgressEstimate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tarvek::cad::slope {
namespace {

// The estimate under a clock the test moves by hand.
struct ProgressEstimateFixture {
    ProgressEstimateShared shared;
    std::int64_t now = 0;
    // The clock holds the address of this fixture and the estimate refers to shared, so the
    // fixture must not be copied or moved. Both members stand before the estimate because members
    // are set up in order.
    ProgressEstimate estimate{shared, [this] { return now; }};
};

TEST(ProgressEstimate, PassingTheTotalSaysTheRangeWasExtended)
{
    ProgressEstimateFixture f;
    f.now = 100;
    f.estimate.SetMax(10);
    f.now = 102;
    // elapsed 2 s, 2 × 10 / 12 = 1.67 → 1, rest 1 − 2 = −1.
    EXPECT_TRUE(f.estimate.SetPos(12));
    EXPECT_EQ(f.estimate.RestText(), "集計範囲が拡張されました。");
    // The percentage is not held at 100.
    EXPECT_EQ(f.estimate.PercentText(), "120%");
}

TEST(ProgressEstimate, ShowsTheMeanOfTheLaterEstimatesOfThePreviousSecond)
{
    ProgressEstimateFixture f;
    f.now = 1000;
    f.estimate.SetMax(100);
    f.now = 1010;
    // The first call of the second only opens it: its estimate (990) is
    // not gathered, and with no average yet no time is shown.
    EXPECT_TRUE(f.estimate.SetPos(1));
    EXPECT_EQ(f.estimate.RestText(), "");
    EXPECT_EQ(f.estimate.PercentText(), "1%");
    // pos 2 … 10 at elapsed 10: 1000/pos truncated − 10 =
    // 490, 323, 240, 190, 156, 132, 115, 101, 90; sum 1837, mean 204.
    for (int pos = 2; pos <= 10; ++pos) {
        EXPECT_FALSE(f.estimate.SetPos(pos)) << pos;
    }
    EXPECT_EQ(f.estimate.PercentText(), "1%") << "the texts wait for the next second";
    f.now = 1011;
    EXPECT_TRUE(f.estimate.SetPos(20));
    EXPECT_EQ(f.estimate.RestText(), "残りおよそ 03分 24秒 で終了");
    EXPECT_EQ(f.estimate.PercentText(), "20%");
    // The mean of the nine estimates, 1837 / 9, is cut to 204, which is the 3 minutes 24 seconds
    // shown. The count is back at 0 for the second that has just opened.
    EXPECT_EQ(f.shared.average, 204);
    EXPECT_EQ(f.shared.count, 0);
}

TEST(ProgressEstimate, AnHourOrMoreUsesTheHourFormat)
{
    ProgressEstimateFixture f;
    f.estimate.SetMax(3);
    f.now = 1800;
    f.estimate.SetPos(1); // opens second 1800
    f.estimate.SetPos(1); // 1800 × 3 − 1800 = 3600 gathered
    f.now = 1801;
    f.estimate.SetPos(1);
    EXPECT_EQ(f.estimate.RestText(), "残りおよそ 01時間 00分 で終了");
    EXPECT_EQ(f.estimate.PercentText(), "33%");

    // From 3600 seconds on the text changes to hours and minutes and drops the seconds: 3725 is 1
    // h 2 min 5 s and shows as 01 and 02. Two digits are the least width, so 100 hours keeps all
    // three.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {3599, "残りおよそ 59分 59秒 で終了"},
        {3600, "残りおよそ 01時間 00分 で終了"},
        {3725, "残りおよそ 01時間 02分 で終了"},
        {5, "残りおよそ 00分 05秒 で終了"},
        {100 * 3600 + 60, "残りおよそ 100時間 01分 で終了"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgressEstimate::FormatRest(c.seconds), c.text) << c.seconds;
    }
}

TEST(ProgressEstimate, PositionZeroStartsTheSharedEstimateAfresh)
{
    ProgressEstimateFixture f;
    // Filled beforehand so that the clearing can be seen.
    f.shared.sum = 50;
    f.shared.count = 2;
    f.shared.average = 70;
    f.estimate.SetMax(10);
    f.now = 7;
    EXPECT_FALSE(f.estimate.SetPos(0));
    EXPECT_EQ(f.shared.sum, 0);
    EXPECT_EQ(f.shared.count, 0);
    EXPECT_EQ(f.shared.average, 0);
    // The second is set to the clock and not to zero, and no text has been written yet.
    EXPECT_EQ(f.shared.lastSecond, 7);
    EXPECT_EQ(f.estimate.PercentText(), "");
}

TEST(ProgressEstimate, WithoutTheEstimateOnlyThePercentageMoves)
{
    ProgressEstimateFixture f;
    // An average is already there, so the empty time text below comes from the switch and not from
    // a lack of estimates.
    f.shared.average = 30;
    f.estimate.SetShowRest(false);
    f.estimate.SetMax(8);
    f.now = 5;
    EXPECT_TRUE(f.estimate.SetPos(3)); // 37.5 printed without decimals
    EXPECT_EQ(f.estimate.RestText(), "");
    EXPECT_EQ(f.estimate.PercentText(), "38%");
    EXPECT_EQ(f.shared.lastSecond, 0) << "the shared estimate is left alone";
}

TEST(ProgressEstimate, ASecondWindowGoesOnFromTheSharedAverage)
{
    ProgressEstimateShared shared;
    std::int64_t now = 0;
    ProgressEstimate first(shared, [&] { return now; });
    first.SetMax(4);
    now = 10;
    first.SetPos(1); // opens second 10
    first.SetPos(1); // 10 × 4 − 10 = 30 gathered
    ProgressEstimate second(shared, [&] { return now; });
    // Set while the clock stands at 10, so this window's own elapsed time starts there.
    second.SetMax(2);
    now = 11;
    second.SetPos(1); // elapsed 1: 1 × 2 − 1 = 1 ≥ 0; the average is the first window's 30
    EXPECT_EQ(second.RestText(), "残りおよそ 00分 30秒 で終了");
    EXPECT_EQ(second.PercentText(), "50%");
}

TEST(ProgressEstimate, NoTotalLeavesThePercentageAndAFarProjectionIsHeld)
{
    ProgressEstimateFixture f;
    f.estimate.SetMax(0);
    f.now = 3;
    EXPECT_TRUE(f.estimate.SetPos(5)); // 3 × 0 / 5 − 3 < 0
    EXPECT_EQ(f.estimate.RestText(), "集計範囲が拡張されました。");
    // Without a total there is nothing to divide by, so the percentage stays empty.
    EXPECT_EQ(f.estimate.PercentText(), "");

    ProgressEstimateFixture g;
    g.estimate.SetMax(2147483647);
    g.now = 2000000000;
    EXPECT_TRUE(g.estimate.SetPos(1)); // elapsed × total overflows any int
    // This is the first call in its second, so there is no average to show yet.
    EXPECT_EQ(g.estimate.RestText(), "");
    EXPECT_EQ(g.estimate.PercentText(), "0%");
}

} // namespace
} // namespace tarvek::cad::slope
