/*
 * Feeds tables of small cases to the functions that turn selected drawing entities into frame
 * quantities. Text helpers pick numbers, decimals and rows out of labels; ReadSelection uses them
 * to sort a group into counts, totals, a kind and ordered picks; SelectionMessage and
 * FormatSummary put the outcome into words. A reading refers to balloons by their position in the
 * group, so the group has to stay as it was while PickedBalloon is used.
 */
#include "cad/slopecommands/engine/cribquantity/FrameReading.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// A balloon with a horizontal shelf (line text at angle 0) unless an angle
// is given.
std::unique_ptr<CPulloutBalloon> frameReadingBalloon(const std::string& lineText, const std::string& number,
                                                     double angle = 0.0)
{
    // The leader is level in every balloon; only the angle of the line text changes, and the kind
    // must follow that.
    CLine leader;
    leader.AddPt(CDPoint(0, 0));
    leader.AddPt(CDPoint(10, 0));
    auto balloon = std::make_unique<CPulloutBalloon>(&leader, 0, lineText, number, "");
    balloon->GetLineText().SetAngle(angle);
    return balloon;
}

std::unique_ptr<CArc> frameReadingCircle(double radius, int arcFlag = 0)
{
    // Flag 0 is a full circle; any other flag gives an open arc of 1 radian.
    return std::make_unique<CArc>(CDPoint(5, 5), radius, arcFlag, 0.0, arcFlag == 0 ? 2 * M_PI : 1.0);
}

TEST(FrameReadingText, NumberPartsDecimalsAndRows)
{
    // The first run of digits, signs and points is taken, even one without a digit. The run ends
    // at any other character, so 1e400 gives 1 and not a huge number.
    const struct {
        std::string text;
        std::string part;
    } parts[] = {
        {"L=12.35m", "12.35"}, {"(3.20)", "3.20"}, {"約", ""},      {"", ""},
        {"-5.0m", "-5.0"},     {"ab+-.", "+-."},   {"12 34", "12"}, {"1e400", "1"},
    };
    for (const auto& c : parts)
        EXPECT_EQ(GetNumberPart(c.text), c.part) << c.text;

    // Trailing zeros do not count: 12.50 has 1 decimal. The text has to begin with the number,
    // blanks aside, so L=12.35m gives 0 although GetNumberPart finds 12.35 in it.
    const struct {
        std::string text;
        int decimals;
    } decimals[] = {
        {"12.50", 1}, {"12.35", 2},         {"12.", 0},     {"0.0", 0}, {"12", 0},       {"  3.125  ", 3},
        {"abc.5", 0}, {"1.10\r\n(1.1)", 1}, {"2.50000", 1}, {"0.1", 1}, {"L=12.35m", 0}, {"-0.75", 2},
    };
    for (const auto& c : decimals)
        EXPECT_EQ(CountDecimals(c.text), c.decimals) << c.text;

    // A carriage return with its line feed is one break; taken as two, the bracketed length would
    // land in a third row, and rows after the second are dropped.
    const struct {
        std::string text;
        std::string first;
        std::string second;
    } rows[] = {
        {"12.35\r\n(12.00)", "12.35", "(12.00)"},
        {"a\nb\nc", "a", "b"},
        {"a\rb", "a", "b"},
        {"", "", ""},
        {"a", "a", ""},
        {"\r\nb", "", "b"},
        {"a\r\n", "a", ""},
    };
    for (const auto& c : rows) {
        const auto [first, second] = SplitLineText(c.text);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
}

TEST(FrameReadingText, TheSummaryTakesDecimalsAsAPrecisionFrom0To15)
{
    // Decimals are limited to 0 to 15: -3 acts as 0 and shows 1.4 as 1, while 40 acts as 15.
    const struct {
        long count;
        double total;
        int decimals;
        std::string text;
    } cases[] = {
        {3, 36.35, 2, "合計 3ヶ所 , 長さ 36.35 m"},
        {0, 0.0, 2, "合計 0ヶ所 , 長さ 0.00 m"},
        {1, 12.6, 0, "合計 1ヶ所 , 長さ 13 m"},
        {2, 1.4, -3, "合計 2ヶ所 , 長さ 1 m"},
        {2, 1.0, 40, "合計 2ヶ所 , 長さ 1.000000000000000 m"},
        {12, 960.0, 2, "合計 12ヶ所 , 長さ 960.00 m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSummary(c.count, c.total, c.decimals), c.text) << c.decimals;
    EXPECT_EQ(ClampDecimals(std::numeric_limits<int>::min()), 0);
    EXPECT_EQ(ClampDecimals(7), 7);
}

TEST(FrameReadingText, TheSelectionMessageSaysWhatWasRead)
{
    // The counts are circles, grid points, main anchors, sub anchors, pull-outs and accepted ones.
    // Other circles are the first less the next three, so a circle counted twice gives 2 - 4 = -2.
    // Unread texts are pull-outs less accepted: 3 - 1 = 2.
    const struct {
        FrameReadingCounts counts;
        std::string message;
    } cases[] = {
        {{}, kFrameReadingHint},
        {{3, 1, 1, 1, 0, 0}, "3 個の円が選択されました。\n"},
        {{1, 0, 0, 0, 0, 0}, "1 個の円が選択されました。\n格子点およびアンカー以外の円が1個含まれています。\n"},
        {{2, 2, 2, 0, 0, 0}, "2 個の円が選択されました。\n格子点およびアンカー以外の円が-2個含まれています。\n"},
        {{0, 0, 0, 0, 2, 2}, "2 個の引出し寸法が選択されました。\n"},
        {{0, 0, 0, 0, 3, 1}, "3 個の引出し寸法が選択されました。\n数値として認識されない2個の文字を含んでいます。\n"},
        {{4, 4, 0, 0, 1, 0},
         "4 個の円が選択されました。\n1 "
         "個の引出し寸法が選択されました。\n数値として認識されない1個の文字を含んでいます。\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectionMessage(c.counts), c.message);
    EXPECT_EQ(
        std::string(kFrameReadingHint),
        "← [図面から数量を取得] ボタンをクリックして\n\u3000\u3000引出し寸法、またはアンカー点を選択してください。");
}

TEST(FrameReadingOrder, TheExchangePassOrdersByNumberOrByTextsOfOneLength)
{
    // Two numbers compare by value, other pairs as text if equally long, and the rest are not
    // exchanged. For 10, B, 2 the pass swaps 10 with 2 and then leaves B before 10. Such a rule is
    // no consistent ordering, so std::sort could not take over.
    const struct {
        std::vector<std::string> texts;
        std::vector<std::string> ordered;
    } cases[] = {
        {{"10", "2", "1"}, {"1", "2", "10"}},
        {{"A2", "A1"}, {"A1", "A2"}},
        {{"B", "A1"}, {"B", "A1"}},
        {{"3", "A", "1"}, {"1", "3", "A"}},
        {{"10", "B", "2"}, {"2", "B", "10"}},
        {{" 2", "1"}, {"1", " 2"}},
        {{"", ""}, {"", ""}},
        {{"い", "あ"}, {"あ", "い"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // The result holds indexes into the texts, not the texts themselves.
        const std::vector<int> order = PickOrderExchange(c.texts);
        std::vector<std::string> got;
        for (const int k : order)
            got.push_back(c.texts[static_cast<std::size_t>(k)]);
        EXPECT_EQ(got, c.ordered);
    }
}

TEST(FrameReadingRadius, TheMainAnchorRadiusComesFromTheDiameterAndTheDivisor)
{
    // Half the diameter over the divisor: 200 / 2 / 200 = 0.5. A divisor of zero or less gives
    // infinity, which no finite radius comes near, so no circle passes for a main anchor.
    EXPECT_EQ(MainAnchorRadius(200.0, 200), 0.5);
    EXPECT_EQ(MainAnchorRadius(200.0, 100), 1.0);
    EXPECT_EQ(MainAnchorRadius(300.0, 1), 150.0);
    EXPECT_TRUE(std::isinf(MainAnchorRadius(200.0, 0)));
    EXPECT_TRUE(std::isinf(MainAnchorRadius(200.0, -5)));
}

TEST(FrameReadingSelection, CirclesCountByTheirRadius)
{
    // Main anchors allow about 0.001 either way: 0.5009 counts, 0.5011 does not. Grid points are
    // stricter, as 1.9999 already fails. An open arc counts as a circle but as none of the three.
    const struct {
        double radius;
        int arcFlag;
        FrameReadingCounts counts;
    } cases[] = {
        {2.0, 0, {1, 1, 0, 0, 0, 0}},    {1.9999, 0, {1, 0, 0, 0, 0, 0}}, {0.5, 0, {1, 0, 1, 0, 0, 0}},
        {0.5009, 0, {1, 0, 1, 0, 0, 0}}, {0.5011, 0, {1, 0, 0, 0, 0, 0}}, {0.25, 0, {1, 0, 0, 1, 0, 0}},
        {0.2495, 0, {1, 0, 0, 1, 0, 0}}, {2.0, 1, {1, 0, 0, 0, 0, 0}},    {0.25, 1, {1, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CMyObList group;
        group.AddTail(frameReadingCircle(c.radius, c.arcFlag));
        // 200 mm anchors on a 1:200 drawing: radius 0.5.
        const FrameReading r = ReadSelection(group, MainAnchorRadius(200.0, 200));
        EXPECT_EQ(r.counts, c.counts) << c.radius << " flag " << c.arcFlag;
        EXPECT_TRUE(r.picks.empty());
    }
    // Radii that coincide count the circle twice.
    CMyObList group;
    // With a main anchor radius of 2.0 the same circle is both grid point and main anchor; the
    // tests are independent of each other.
    group.AddTail(frameReadingCircle(2.0));
    EXPECT_EQ(ReadSelection(group, 2.0).counts, (FrameReadingCounts{1, 1, 1, 0, 0, 0}));
}

TEST(FrameReadingSelection, BalloonLengthsTotalsAndDecimals)
{
    // A balloon is accepted when either row gives a length above zero, so 0.00 with (3.5) passes.
    // The decimals come from the first row alone, which is why that case has 0.
    const struct {
        std::string lineText;
        double total;
        double kakko;
        int accepted;
        int decimals;
    } cases[] = {
        {"12.35\r\n(12.00)", 12.35, 12.0, 1, 2}, {"－", 0.0, 0.0, 0, 0},   {"L=12.35m", 12.35, 0.0, 1, 0},
        {"0.00\r\n(3.5)", 0.0, 3.5, 1, 0},       {"-5.0", 0.0, 0.0, 0, 0}, {"8.5", 8.5, 0.0, 1, 1},
        {"inf\r\nnan", 0.0, 0.0, 0, 0},          {"0x10", 0.0, 0.0, 0, 0}, {"", 0.0, 0.0, 0, 0},
    };
    for (const auto& c : cases) {
        CMyObList group;
        group.AddTail(frameReadingBalloon(c.lineText, "1"));
        const FrameReading r = ReadSelection(group, 0.5);
        EXPECT_EQ(r.totalLength, c.total) << c.lineText;
        EXPECT_EQ(r.totalKakko, c.kakko) << c.lineText;
        EXPECT_EQ(r.counts.nPullouts, 1) << c.lineText;
        EXPECT_EQ(r.counts.nAccepted, c.accepted) << c.lineText;
        EXPECT_EQ(r.picks.size(), static_cast<std::size_t>(c.accepted)) << c.lineText;
        EXPECT_EQ(r.maxDecimals, c.decimals) << c.lineText;
    }
}

TEST(FrameReadingSelection, OnlyBalloonsAreReadAndUnreadTextsAreReported)
{
    CMyObList group;
    CLine leader;
    leader.AddPt(CDPoint(0, 0));
    leader.AddPt(CDPoint(10, 0));
    group.AddTail(std::make_unique<CPulloutLine>(&leader, "12.35")); // another kind: counted only
    group.AddTail(frameReadingBalloon("－", "1"));
    group.AddTail(std::make_unique<CLine>()); // any other entity is passed over
    group.AddTail(frameReadingBalloon("3.5", "2"));
    const FrameReading r = ReadSelection(group, 0.5);
    // Three pull-outs of either kind, but one accepted: the plain pull-out line is not read
    // although its text is a number.
    EXPECT_EQ(r.counts, (FrameReadingCounts{0, 0, 0, 0, 3, 1}));
    EXPECT_EQ(r.totalLength, 3.5);
    // Position 3 in the group, counting the entities passed over.
    EXPECT_EQ(r.picks, std::vector<int>{3});
    EXPECT_EQ(SelectionMessage(r.counts),
              "3 個の引出し寸法が選択されました。\n数値として認識されない2個の文字を含んでいます。\n");
}

TEST(FrameReadingSelection, PicksArePositionsInTheGroupInNumberOrder)
{
    CMyObList group;
    group.AddTail(frameReadingCircle(2.0));
    group.AddTail(frameReadingBalloon("10.00", "10"));
    group.AddTail(frameReadingBalloon("2.00", "2"));
    group.AddTail(frameReadingBalloon("1.000", "1"));
    group.AddTail(frameReadingBalloon("5.5", "A2"));
    group.AddTail(frameReadingBalloon("5.5", "A1"));
    const FrameReading r = ReadSelection(group, 0.5);
    // The numbers at positions 1 to 5 are 10, 2, 1, A2, A1; in order they are 1, 2, 10, A1, A2.
    // The circle at position 0 is no pick.
    EXPECT_EQ(r.picks, (std::vector<int>{3, 2, 1, 5, 4}));
    EXPECT_EQ(PickedBalloon(group, r, 0).GetBalloonText().GetString(), "1");
    EXPECT_EQ(PickedBalloon(group, r, 4).GetBalloonText().GetString(), "A2");
    // Five picks have indexes 0 to 4; 5 throws instead of returning some other balloon.
    EXPECT_THROW(PickedBalloon(group, r, 5), std::out_of_range);
    EXPECT_DOUBLE_EQ(r.totalLength, 24.0);
    EXPECT_EQ(r.maxDecimals, 1) << "10.00, 2.00 and 1.000 show no decimal beyond the value; 5.5 one";
    EXPECT_EQ(r.counts.nKoushiten, 1);
}

TEST(FrameReadingSelection, TheKindFollowsTheSteepTexts)
{
    const double kSteep = M_PI / 2;
    // Steep texts must be more than half: 3 of 4 and 2 of 3 give 1, while 2 of 4 gives 0. The sign
    // of the angle does not matter. 0.7853981635 is still level and 0.7853981636 is steep, so the
    // limit lies just past a quarter of pi.
    const struct {
        std::vector<double> angles;
        int kind;
    } cases[] = {
        {{kSteep, kSteep, kSteep, 0.0}, 1},
        {{kSteep, kSteep, 0.0, 0.0}, 0},
        {{-kSteep, 0.0, 0.0}, 0},
        {{-kSteep, -kSteep, 0.0}, 1},
        // One balloon: steep when its angle lies strictly inside a range.
        {{0.7853981635}, 0},
        {{2.3561944905}, 0},
        {{0.7853981636}, 1},
        {{3 * M_PI / 2}, 1},
        {{-3 * M_PI / 2}, 1},
        {{5.4977871446}, 0},
        {{M_PI}, 0},
        {{}, 0},
    };
    for (const auto& c : cases) {
        CMyObList group;
        for (const double a : c.angles)
            group.AddTail(frameReadingBalloon("4.00", "1", a));
        EXPECT_EQ(ReadSelection(group, 0.5).kind, c.kind) << c.angles.size();
    }
}

TEST(FrameReadingSelection, NothingSelectedReadsNothing)
{
    const CMyObList group;
    const FrameReading r = ReadSelection(group, 0.5);
    // Equal to a default reading, so an empty selection leaves no trace in the totals, the kind or
    // the picks.
    EXPECT_EQ(r, FrameReading());
    EXPECT_EQ(SelectionMessage(r.counts), kFrameReadingHint);
}

} // namespace
} // namespace tarvek::cad::slope
