#include "main/section/engine/SlopeRanges.h"

#include "main/data/SectionData.h"
#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

namespace tarvek::section {
namespace {

// Ground points 1..6: a slope from (0, 10) down to (15, 0) with a bend.
SlopeSection Slope()
{
    SlopeSection s;
    const typPoint2D ground[] = {{0, 10}, {3, 10}, {6, 6}, {9, 3}, {12, 1}, {15, 0}};
    int i = 0;
    for (const typPoint2D& p : ground)
        s.SectionLines(i++, kGroundSurfaceLine) = p;
    s.SectionLineCounts[kGroundSurfaceLine] = static_cast<std::int16_t>(i);
    return s;
}

void Pick(SlopeSection& s, int range, std::int16_t top, std::int16_t bottom)
{
    s.SlopeRangesWork[static_cast<std::size_t>(range)].PointNo = {top, bottom};
}

int LinesIn(const DisplayList& list)
{
    int n = 0;
    for (const DrawItem& item : list.items())
        n += std::holds_alternative<DrawLine>(item) ? 1 : 0;
    return n;
}

TEST(NorimenLine, SingleLineIsOneStraightLineWithItsRoundedLength)
{
    SlopeSection s = Slope();
    Pick(s, 0, 2, 4);
    DisplayList list;
    // (3, 10) to (9, 3): sqrt(36 + 49) = 9.2195... -> 9.220
    EXPECT_FLOAT_EQ(NorimenLine(list, SectionViewTransform{}, s, 0, false), 9.22f);
    ASSERT_EQ(LinesIn(list), 1);
    const auto& line = std::get<DrawLine>(list.items()[0]);
    EXPECT_EQ(line.pen.colour, 0xFF0000u);
    EXPECT_EQ(line.pen.width, 15.0);
}

TEST(NorimenLine, ContinuousLineFollowsTheGroundWhicheverPointIsOnTop)
{
    for (auto [top, bottom] : {std::pair<std::int16_t, std::int16_t>{2, 5}, {5, 2}}) {
        SlopeSection s = Slope();
        Pick(s, 3, top, bottom);
        s.SlopeRangesWork[3].NoriType = 1;
        DisplayList list;
        // 2-3: 5.000, 3-4: sqrt(18) = 4.243, 4-5: sqrt(13) = 3.606
        EXPECT_FLOAT_EQ(NorimenLine(list, SectionViewTransform{}, s, 3, true), 12.849f);
        ASSERT_EQ(LinesIn(list), 3);
        EXPECT_EQ(std::get<DrawLine>(list.items()[0]).from, (typPoint2D{3, 10}));
        EXPECT_EQ(std::get<DrawLine>(list.items()[2]).to, (typPoint2D{12, 1}));
        EXPECT_EQ(std::get<DrawLine>(list.items()[0]).pen.colour, 0xFFFF00u);
    }
}

TEST(NorimenLine, ARangeWithOnlyItsTopPointShowsOneMarkerAndNoLine)
{
    SlopeSection s = Slope();
    Pick(s, 1, 3, 0);
    DisplayList line;
    EXPECT_EQ(NorimenLine(line, SectionViewTransform{}, s, 1, false), 0.0f);
    EXPECT_TRUE(line.empty());
    DisplayList all;
    DrawSlopeRanges(all, SectionViewTransform{}, s);
    ASSERT_EQ(all.size(), 1u);
    const auto& marker = std::get<DrawCircle>(all.items()[0]);
    EXPECT_EQ(marker.centre, (typPoint2D{6, 6}));
    EXPECT_EQ(marker.radius, 12.0);
    EXPECT_TRUE(marker.radiusInFrameUnits);
}

TEST(SlopeAngle, ShowsTheGradientBetweenZeroAndNinety)
{
    EXPECT_DOUBLE_EQ(SlopeAngle({0, 10}, {10, 0}), 45.0); // falling to the right
    EXPECT_DOUBLE_EQ(SlopeAngle({10, 10}, {0, 0}), 45.0); // falling to the left
    EXPECT_DOUBLE_EQ(SlopeAngle({0, 10}, {10 * 1.7320508075688772, 0}), 30.0);
}

// A section with ranges 0 and 1 stored.
SlopeSection Stored()
{
    SlopeSection s = Slope();
    s.SlopeRanges[0].PointNo = {1, 3};
    s.SlopeRanges[0].MaxAnc = 4;
    s.SlopeRanges[0].Memo = "first";
    s.SlopeRanges[1].PointNo = {3, 6};
    s.SlopeRanges[1].NoriType = 1;
    s.SlopeRanges[1].HaitiType = 1;
    s.SlopeRanges[1].Pich[1] = 2.5;
    s.SlopeRanges[1].AncEndType = 2;
    s.SlopeRanges[1].AncEndLen = 1.25;
    s.SlopeRanges[1].MaxAnc = 7;
    return s;
}

TEST(SlopeRangeSession, OpeningFillsTheWorkingCopyAndMeasures)
{
    SlopeSection s = Stored();
    SlopeRangeSession session(s);
    EXPECT_EQ(session.Work(1).PointNo[1], 6);
    EXPECT_EQ(session.Limits(1).MaxAnc, 7);
    EXPECT_EQ(session.NoriLengths()[2], -1.0);
    EXPECT_GT(session.NoriLengths()[0], 0.0);
    EXPECT_TRUE(session.CanReorder());
    EXPECT_FALSE(session.TopPicked);
}

TEST(SlopeRangeSession, ChecksRunRangeByRangeInTheOrderFourOneTwoThree)
{
    struct Case {
        const char* name;
        void (*change)(SlopeRangeSession&);
        const char* message; // nullptr: passes
    };
    const Case cases[] = {
        {"two ranges in order", [](SlopeRangeSession&) {}, nullptr},
        {"range 1 with only its top point", [](SlopeRangeSession& x) { x.Work(0).PointNo[1] = 0; },
         "のり面座標が入力されていません。"},
        {"ranges 1 and 3 without range 2",
         [](SlopeRangeSession& x) {
             x.Work(1).PointNo = {0, 0};
             x.Work(2).PointNo = {2, 4};
         },
         "のり面座標は、[範囲1]から順番に入力してください。"},
        {"a gap and one point: the order is told first",
         [](SlopeRangeSession& x) {
             x.Work(1).PointNo = {0, 0};
             x.Work(2).PointNo = {2, 0};
         },
         "のり面座標は、[範囲1]から順番に入力してください。"},
        {"one point and a negative effective length: the point is told first",
         [](SlopeRangeSession& x) {
             x.Work(0).PointNo[0] = 0;
             x.Work(0).Jyogai[2] = -1;
         },
         "のり面座標が入力されていません。"},
        {"negative effective length and a missing start distance",
         [](SlopeRangeSession& x) {
             x.Work(1).Jyogai[2] = -0.5;
             x.Work(1).Pich[1] = 0;
         },
         "除外区間の指定が間違っています。入力しなおしてください。"},
        {"start mode 3 without its distance",
         [](SlopeRangeSession& x) {
             x.Work(0).HaitiType = 3;
             x.Work(0).Pich[3] = 0;
         },
         "アンカー配置方法の入力が足りません。入力しなおしてください。"},
        {"end mode 2 without its length", [](SlopeRangeSession& x) { x.Limits(1).AncEndLen = kSlopeRangeEmpty; },
         "アンカー配置方法の入力が足りません。入力しなおしてください。"},
        {"end mode 1 without its factor", [](SlopeRangeSession& x) { x.Limits(0).AncEndRatio = kSlopeRangeEmpty; },
         "アンカー配置方法の入力が足りません。入力しなおしてください。"},
    };
    for (const Case& c : cases) {
        SlopeSection s = Stored();
        SlopeRangeSession session(s);
        c.change(session);
        const auto refusal = session.Check();
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal) << c.name;
        } else {
            ASSERT_TRUE(refusal) << c.name;
            EXPECT_EQ(refusal->text, c.message) << c.name;
            EXPECT_EQ(refusal->icon, MessageIcon::Exclamation);
        }
    }
}

TEST(SlopeRangeSession, ClearPutsTheRangeToItsClearedState)
{
    SlopeSection s = Stored();
    SlopeRangeSession session(s);
    session.TopPicked = true;
    session.ClearRange(1);
    const SlopeRangeWork& w = session.Work(1);
    EXPECT_EQ(w.PointNo[0], 0);
    EXPECT_EQ(w.Pich[3], 0.5);
    EXPECT_EQ(w.HaitiType, 4);
    EXPECT_EQ(w.NoriType, 0);
    EXPECT_EQ(session.Limits(1), (SlopeRangeLimits{kSlopeRangeNoLimit, 0, 0.5, kSlopeRangeEmpty}));
    EXPECT_EQ(session.NoriLengths()[1], -1.0);
    EXPECT_FALSE(session.TopPicked);
    EXPECT_EQ(s.SlopeRanges[1].PointNo[0], 3); // the stored table waits for OK
}

TEST(SlopeRangeSession, ReorderMovesEveryFieldOfEachRange)
{
    SlopeSection s = Stored();
    SlopeRangeSession session(s);
    session.PrepareReorder();
    std::array<int, kUserSlopeRangeCount> order{1, 0, 2, 3, 4, 5, 6, 7, 8, 9};
    session.Reorder(order);
    EXPECT_EQ(session.Work(0).PointNo, (std::array<std::int16_t, 2>{3, 6}));
    EXPECT_EQ(session.Work(0).NoriType, 1);
    EXPECT_EQ(session.Work(0).Pich[1], 2.5);
    EXPECT_EQ(session.Limits(0).MaxAnc, 7);
    EXPECT_EQ(session.Limits(0).AncEndLen, 1.25);
    EXPECT_EQ(session.Work(1).Memo, "first");
    EXPECT_EQ(session.Limits(1).MaxAnc, 4);
    session.Accept();
    EXPECT_EQ(s.SlopeRanges[0].MaxAnc, 7);
    EXPECT_EQ(s.SlopeRanges[1].PointNo, (std::array<std::int16_t, 2>{1, 3}));
}

TEST(SlopeRangeSession, ReorderKeepsWhatWasEditedSinceTheOpening)
{
    SlopeSection s = Stored();
    SlopeRangeSession session(s);
    // Picked and typed after the dialog opened.
    session.Work(2).PointNo = {4, 6};
    session.Limits(2).MaxAnc = 9;
    session.Work(0).Memo = "edited";
    const auto lengths = session.PrepareReorder();
    EXPECT_GT(lengths[2], 0.0);
    session.Reorder({2, 1, 0, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(session.Work(0).PointNo, (std::array<std::int16_t, 2>{4, 6}));
    EXPECT_EQ(session.Limits(0).MaxAnc, 9);
    EXPECT_EQ(session.Work(2).Memo, "edited");
}

TEST(SlopeRangeSession, AnOrderThatIsNoPermutationIsRefused)
{
    SlopeSection s = Stored();
    SlopeRangeSession session(s);
    EXPECT_THROW(session.Reorder({0, 0, 2, 3, 4, 5, 6, 7, 8, 9}), VbError);
    EXPECT_EQ(session.Work(0).PointNo[1], 3);
}

TEST(SlopeRangeSession, CancelDropsEveryPickAndKeepsTheTable)
{
    SlopeSection s = Stored();
    const auto stored = s.SlopeRanges;
    SlopeRangeSession session(s);
    session.Work(0).PointNo = {2, 5}; // a stored range moved
    session.Work(4).PointNo = {1, 2}; // a range stored without points picked
    session.BottomPicked = true;
    session.Cancel();
    EXPECT_EQ(s.SlopeRanges, stored);
    EXPECT_EQ(s.SlopeRangesWork[0].PointNo, (std::array<std::int16_t, 2>{1, 3}));
    EXPECT_EQ(s.SlopeRangesWork[4].PointNo, (std::array<std::int16_t, 2>{0, 0}));
    EXPECT_FALSE(session.BottomPicked);
}

TEST(SlopeRangeSession, OkStoresZeroExcludedLengthsWithoutExclusion)
{
    SlopeSection s = Stored();
    SlopeRangeSession session(s);
    session.Work(0).Jyogai = {1, 2, 3};
    session.Work(0).IsJyogai = 0;
    session.Work(1).Jyogai = {0.5, 0.25, 4};
    session.Work(1).IsJyogai = 1;
    session.Accept();
    EXPECT_EQ(s.SlopeRanges[0].Jyogai, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(s.SlopeRanges[1].Jyogai, (std::array<double, 3>{0.5, 0.25, 4}));
}

TEST(EffectiveLength, SlopeLengthLessBothExclusionsAndOnlyTheEditedOneStored)
{
    struct Case {
        std::optional<double> shown;
        int edited;
        std::optional<double> effective;
        std::array<double, 3> stored;
    };
    // The other excluded length keeps what it held (9): only the edited one is
    // taken from its field. Without a slope length nothing is shown and 0 kept.
    const Case cases[] = {
        {12.5, 0, 9.25, {2.0, 9.0, 9.25}},
        {12.5, 1, 9.25, {9.0, 1.25, 9.25}},
        {3.0, 0, -0.25, {2.0, 9.0, -0.25}},
        {std::nullopt, 1, std::nullopt, {9.0, 1.25, 0.0}},
    };
    for (const Case& c : cases) {
        SlopeRangeWork work;
        work.Jyogai = {9.0, 9.0, 9.0};
        EXPECT_EQ(UpdateEffectiveLength(work, c.shown, c.edited, 2.0, 1.25), c.effective) << c.edited;
        EXPECT_EQ(work.Jyogai, c.stored) << c.edited;
    }
}

TEST(SlopeRangeTexts, RestrictedIntervalLiesOppositeTheStart)
{
    EXPECT_EQ(RestrictedIntervalLabel(0), "制限区間 ： 両端から割付");
    EXPECT_EQ(RestrictedIntervalLabel(3), "制限区間 ： 下端側から割付");
    EXPECT_EQ(RestrictedIntervalLabel(2), "制限区間 ： 上端側から割付");
    EXPECT_EQ(RangeChangeRefusal().text, "指定範囲が間違っています。入力しなおしてください。");
}

TEST(OrderNumbers, TypingANumberExchangesItWithTheRowThatHeldIt)
{
    const OrderNumbers start = NumbersOfOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const OrderNumbers typed = EditOrderNumber(start, 1, 3);
    EXPECT_EQ(typed, (OrderNumbers{3, 2, 1, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(IsOrderValid(typed));
    const auto order = OrderOfNumbers(typed);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[2], 0);
}

TEST(OrderNumbers, OwnNumberEmptyOrZeroChangeNothing)
{
    const OrderNumbers start = NumbersOfOrder({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(EditOrderNumber(start, 4, 4), start);
    EXPECT_EQ(EditOrderNumber(start, 4, std::nullopt), start);
    EXPECT_EQ(EditOrderNumber(start, 4, 0), start);
    EXPECT_FALSE(IsOrderValid(OrderNumbers{1, 1, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(OrderRefusal().text, "優先順位の入力に間違いがあります。");
}

} // namespace
} // namespace tarvek::section
