#include "main/section/engine/SectionEdits.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "main/data/SectionData.h"
#include "main/section/engine/CoordinateTables.h"
#include "main/section/engine/tests/SectionLineSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tarvek::section {
namespace {

using testlines::SetSectionLine;

// A ground line of n points (i, 0) for i = 1..n.
SlopeSection GroundOf(int n)
{
    SlopeSection s;
    for (int i = 0; i < n; ++i)
        s.SectionLines(i, kGroundSurfaceLine) = {static_cast<double>(i + 1), 0.0};
    s.SectionLineCounts[kGroundSurfaceLine] = static_cast<std::int16_t>(n);
    return s;
}

void SetRange(SlopeSection& s, int range, std::int16_t top, std::int16_t bottom)
{
    s.SlopeRangesWork[static_cast<std::size_t>(range)].PointNo = {top, bottom};
    s.SlopeRanges[static_cast<std::size_t>(range)].PointNo = {top, bottom};
}

void ExpectRange(const SlopeSection& s, int range, std::int16_t top, std::int16_t bottom)
{
    const auto r = static_cast<std::size_t>(range);
    EXPECT_EQ(s.SlopeRangesWork[r].PointNo[0], top) << "working range " << range;
    EXPECT_EQ(s.SlopeRangesWork[r].PointNo[1], bottom) << "working range " << range;
    EXPECT_EQ(s.SlopeRanges[r].PointNo[0], top) << "stored range " << range;
    EXPECT_EQ(s.SlopeRanges[r].PointNo[1], bottom) << "stored range " << range;
}

SlopeSection FullLine(int line)
{
    SlopeSection s;
    for (int i = 0; i < kSectionPointCount; ++i)
        s.SectionLines(i, line) = {static_cast<double>(i), 1.0};
    s.SectionLineCounts[static_cast<std::size_t>(line)] = kSectionPointCount;
    return s;
}

TEST(InsertPoint, AtRowOneHalvesTheOldFirstPoint)
{
    SlopeSection s;
    SetSectionLine(s, 5, {{10, 20}, {30, 40}});
    EXPECT_TRUE(InsertPoint(s, 5, 1).Changed);
    EXPECT_EQ(LineCount(s, 5), 3);
    EXPECT_EQ(s.SectionLines(0, 5), (typPoint2D{5, 10}));
    EXPECT_EQ(s.SectionLines(1, 5), (typPoint2D{10, 20}));
    EXPECT_EQ(s.SectionLines(2, 5), (typPoint2D{30, 40}));
}

TEST(InsertPoint, AtRowThreeIsTheMidpointOfOldPointsTwoAndThree)
{
    SlopeSection s;
    SetSectionLine(s, kGroundSurfaceLine, {{0, 0}, {10, 4}, {20, 8}, {30, 9}});
    InsertPoint(s, kGroundSurfaceLine, 3);
    EXPECT_EQ(s.SectionLines(2, 0), (typPoint2D{15, 6}));
    EXPECT_EQ(s.SectionLines(3, 0), (typPoint2D{20, 8}));
    EXPECT_EQ(s.SectionLines(4, 0), (typPoint2D{30, 9}));
}

TEST(InsertPoint, SlipSurfaceMakesTheNewAndThePushedPointStraight)
{
    SlopeSection s;
    SetSectionLine(s, kSlipSurfaceLine, {{0, 0}, {1, 1}, {2, 2}});
    SetSectionLine(s, kAnchorageGroundLine, {{0, 0}, {1, 1}, {2, 2}});
    s.SlipPointKinds = {};
    s.SlipPointKinds[0] = 1;
    s.SlipPointKinds[1] = 2;
    s.SlipPointKinds[2] = 3;
    s.AnchorageLinePointKinds[1] = 4;
    InsertPoint(s, kSlipSurfaceLine, 2);
    EXPECT_EQ(s.SlipPointKinds[0], 1);
    EXPECT_EQ(s.SlipPointKinds[1], 0);
    EXPECT_EQ(s.SlipPointKinds[2], 0);
    EXPECT_EQ(s.SlipPointKinds[3], 3);
    EXPECT_EQ(s.AnchorageLinePointKinds[1], 4);
}

TEST(InsertPoint, GroundPointRaisesRangeNumbersAtOrAfterIt)
{
    SlopeSection s = GroundOf(10);
    SetRange(s, 0, 3, 6);
    SetRange(s, 1, 1, 2);
    SetRange(s, 2, 0, 0);
    SetRange(s, 10, 6, 8);
    InsertPoint(s, kGroundSurfaceLine, 3);
    ExpectRange(s, 0, 4, 7);
    ExpectRange(s, 1, 1, 2);
    ExpectRange(s, 2, 0, 0);
    ExpectRange(s, 10, 7, 9);
}

TEST(InsertPoint, StoredRangeTenWithoutAWorkingCopyFollowsItsOwnPoints)
{
    SlopeSection s = GroundOf(10);
    s.SlopeRanges[10].PointNo = {6, 8};
    InsertPoint(s, kGroundSurfaceLine, 3);
    EXPECT_EQ(s.SlopeRanges[10].PointNo, (std::array<std::int16_t, 2>{7, 9}));
    DeletePoint(s, kGroundSurfaceLine, 1);
    EXPECT_EQ(s.SlopeRanges[10].PointNo, (std::array<std::int16_t, 2>{6, 8}));
    EXPECT_EQ(s.SlopeRangesWork[10].PointNo, (std::array<std::int16_t, 2>{0, 0}));
}

TEST(InsertPoint, RowOutsideTheLineChangesNothing)
{
    SlopeSection s;
    SetSectionLine(s, 4, {{1, 1}});
    const SlopeSection before = s;
    EXPECT_FALSE(InsertPoint(s, 4, 2).Changed);
    EXPECT_FALSE(InsertPoint(s, 4, 0).Changed);
    EXPECT_FALSE(InsertPoint(s, 7, 1).Changed); // empty line
    EXPECT_EQ(s, before);
}

TEST(DeletePoint, RangeNumbersFollowTheGroundPoints)
{
    struct Case {
        int deleted;
        int count;
        std::int16_t top, bottom;
        std::int16_t wantTop, wantBottom;
    };
    const Case cases[] = {
        {5, 12, 5, 9, 5, 8},  // the first number stays on the point that followed
        {9, 12, 5, 9, 5, 8},  // the second number moves to the point before
        {7, 12, 5, 9, 5, 8},  // a point inside shortens the range
        {2, 12, 5, 9, 4, 8},  // a point before moves both
        {11, 12, 5, 9, 5, 9}, // a point after leaves it
        {9, 9, 5, 9, 0, 0},   // the last ground point as the second number clears it
        {9, 9, 9, 5, 8, 5},   // the last ground point as the first number moves it to the point before
        {9, 9, 9, 8, 0, 0},   // ... unless it then meets the second number
        {9, 9, 0, 0, 0, 0},   // an unset range stays unset
    };
    for (const Case& c : cases) {
        SlopeSection s = GroundOf(c.count);
        SetRange(s, 3, c.top, c.bottom);
        ASSERT_TRUE(DeletePoint(s, kGroundSurfaceLine, c.deleted));
        ExpectRange(s, 3, c.wantTop, c.wantBottom);
    }
}

TEST(DeletePoint, LaterPointsAndKindsMoveUpAndTheLastPositionIsFreed)
{
    SlopeSection s;
    SetSectionLine(s, kAnchorageGroundLine, {{0, 0}, {1, 1}, {2, 2}});
    s.AnchorageLinePointKinds[2] = 5;
    ASSERT_TRUE(DeletePoint(s, kAnchorageGroundLine, 2));
    EXPECT_EQ(LineCount(s, kAnchorageGroundLine), 2);
    EXPECT_EQ(s.SectionLines(1, kAnchorageGroundLine), (typPoint2D{2, 2}));
    EXPECT_EQ(s.AnchorageLinePointKinds[1], 5);
    EXPECT_EQ(s.SectionLines(2, kAnchorageGroundLine), (typPoint2D{}));
    EXPECT_EQ(s.AnchorageLinePointKinds[2], 0);
    EXPECT_FALSE(DeletePoint(s, kAnchorageGroundLine, 3));
}

TEST(LineBound, AFullLineRefusesEveryWayInWithAMessage)
{
    SlopeSection s = FullLine(kSlipSurfaceLine);
    const SlopeSection before = s;
    const EditOutcome insert = InsertPoint(s, kSlipSurfaceLine, 10);
    ASSERT_TRUE(insert.Refusal);
    EXPECT_EQ(insert.Refusal->text, "1本の線に入力できる座標は501点までです。");
    EXPECT_TRUE(StorePoint(s, kSlipSurfaceLine, 502, {1, 1}).Refusal);
    EXPECT_TRUE(AddPointByMouse(s, kSlipSurfaceLine, 502, {1, 1}).Edit.Refusal);
    EXPECT_EQ(s, before);
    // Within the line the mouse still replaces and typing still stores.
    EXPECT_EQ(AddPointByMouse(s, kSlipSurfaceLine, 501, {7, 7}).WrittenRow, 501);
    EXPECT_TRUE(StorePoint(s, kSlipSurfaceLine, 501, {8, 8}).Changed);
    EXPECT_EQ(s.SectionLines(500, kSlipSurfaceLine), (typPoint2D{8, 8}));
}

TEST(LineBound, CommandsOnAFullLineRefuseBeforeAsking)
{
    SlopeSection s = FullLine(kGroundSurfaceLine);
    RecordingMessageSink sink;
    sink.answerWith = MessageAnswer::Yes;
    EXPECT_FALSE(InsertByButton(s, kGroundSurfaceLine, 3, sink).Changed);
    EXPECT_FALSE(InsertByMenu(s, kGroundSurfaceLine, 3, sink).Changed);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "1本の線に入力できる座標は501点までです。");
    EXPECT_EQ(LineCount(s, kGroundSurfaceLine), 501);
}

TEST(StorePoint, ARowPastTheCountExtendsTheLine)
{
    SlopeSection s;
    EXPECT_TRUE(StorePoint(s, kGroundSurfaceLine, 1, {5, 2}).Changed);
    EXPECT_EQ(LineCount(s, kGroundSurfaceLine), 1);
    StorePoint(s, kGroundSurfaceLine, 1, {6, 2});
    EXPECT_EQ(LineCount(s, kGroundSurfaceLine), 1);
    EXPECT_EQ(s.SectionLines(0, 0), (typPoint2D{6, 2}));
}

TEST(AddPointByMouse, AppendsPastTheCountAndReplacesWithin)
{
    SlopeSection s;
    s.SlipPointKinds[0] = 3;
    // Three clicks into an empty slip surface, the active row following.
    int row = 1;
    for (double x : {1.0, 2.0, 3.0})
        row = AddPointByMouse(s, kSlipSurfaceLine, row, {x, x}).WrittenRow + 1;
    EXPECT_EQ(row, 4);
    EXPECT_EQ(LineCount(s, kSlipSurfaceLine), 3);
    EXPECT_EQ(s.SlipPointKinds[0], 0);
    // An active row far past the end appends after the last point.
    EXPECT_EQ(AddPointByMouse(s, kSlipSurfaceLine, 9, {4, 4}).WrittenRow, 4);
    // Replacing point 2 keeps its kind.
    s.SlipPointKinds[1] = 2;
    EXPECT_EQ(AddPointByMouse(s, kSlipSurfaceLine, 2, {9, 9}).WrittenRow, 2);
    EXPECT_EQ(s.SectionLines(1, kSlipSurfaceLine), (typPoint2D{9, 9}));
    EXPECT_EQ(s.SlipPointKinds[1], 2);
    EXPECT_EQ(LineCount(s, kSlipSurfaceLine), 4);
}

TEST(FirstRepeatedPoint, ReportsTheFirstRepeatOfNeighboursOnly)
{
    SlopeSection s;
    SetSectionLine(s, 0, {{1, 1}, {2, 2}, {1, 1}, {3, 3}, {3, 3}, {4, 4}, {4, 4}});
    EXPECT_EQ(FirstRepeatedPoint(s, 0), 5);
    EXPECT_EQ(RepeatedPointMessage(5).text, "5番目の点が重複しています。");
    SetSectionLine(s, 1, {{1, 1}, {2, 2}, {1, 1}});
    EXPECT_FALSE(FirstRepeatedPoint(s, 1));
}

TEST(CopyLine, TakesCountAndPointsButNotKinds)
{
    SlopeSection s;
    SetSectionLine(s, 1, {{1, 1}, {2, 2}});
    s.SlipPointKinds[0] = 2;
    SetSectionLine(s, 2, {{5, 5}, {6, 6}, {7, 7}});
    CopyLine(s, 1, 2);
    EXPECT_EQ(LinePoints(s, 2), (std::vector<typPoint2D>{{1, 1}, {2, 2}}));
    EXPECT_EQ(s.SectionLines(2, 2), (typPoint2D{}));
    EXPECT_EQ(s.AnchorageLinePointKinds[0], 0);
}

TEST(CopySlipSurfaceToAnchorage, TakesCountPointsAndKinds)
{
    SlopeSection s;
    SetSectionLine(s, 1, {{1, 1}, {2, 2}});
    s.SlipPointKinds[1] = 4;
    SetSectionLine(s, 2, {{5, 5}, {6, 6}, {7, 7}});
    CopySlipSurfaceToAnchorage(s);
    EXPECT_EQ(LinePoints(s, 2), LinePoints(s, 1));
    EXPECT_EQ(s.AnchorageLinePointKinds[1], 4);
    EXPECT_EQ(s.SectionLines(2, 2), (typPoint2D{}));
}

TEST(DeleteWholeSection, LeavesTheTablesAsFreshlyStarted)
{
    SlopeSection s = GroundOf(5);
    SetSectionLine(s, 22, {{1, 1}});
    s.SlipPointKinds[3] = 2;
    SetRange(s, 4, 1, 3);
    s.SlopeRanges[4].HaitiType = 1;
    s.StrataSettings.SoilClass[2] = 4;
    s.StrataSettings.Name[2] = "x";
    s.StrataSettings.Colour[2] = 5;
    s.SingleCircle = {1, 2, 3};
    DeleteWholeSection(s);
    const SlopeSection fresh;
    EXPECT_EQ(s.SectionLines, fresh.SectionLines);
    EXPECT_EQ(s.SectionLineCounts, fresh.SectionLineCounts);
    EXPECT_EQ(s.SlipPointKinds, fresh.SlipPointKinds);
    EXPECT_EQ(s.StrataSettings, fresh.StrataSettings);
    EXPECT_EQ(s.SingleCircle, fresh.SingleCircle);
    ExpectRange(s, 4, 0, 0);
    EXPECT_EQ(s.SlopeRanges[4].HaitiType, 4);
}

TEST(LineCount, ABadIndexOrCountIsErrorNine)
{
    SlopeSection s;
    EXPECT_THROW(LineCount(s, 24), VbError);
    s.SectionLineCounts[3] = 600;
    EXPECT_THROW(LinePoints(s, 3), VbError);
}

TEST(IsLineDrawn, AFirstPointAtTheHiddenMarkHidesTheLine)
{
    SlopeSection s;
    EXPECT_FALSE(IsLineDrawn(s, 0));
    SetSectionLine(s, 0, {{1, 99999999.0}, {2, 2}});
    EXPECT_FALSE(IsLineDrawn(s, 0));
    SetSectionLine(s, 0, {{1, 99999998.0}, {2, 2}});
    EXPECT_TRUE(IsLineDrawn(s, 0));
}

TEST(LineNames, CircledNumbersAndLineNames)
{
    EXPECT_EQ(CircledNumber(1), "①");
    EXPECT_EQ(CircledNumber(20), "⑳");
    EXPECT_EQ(CircledNumber(21), "");
    EXPECT_EQ(SectionLineName(2), "定着地盤");
    EXPECT_EQ(SectionLineName(5), "地層線 ③");
}

} // namespace
} // namespace tarvek::section
