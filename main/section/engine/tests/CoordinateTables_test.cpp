#include "main/section/engine/CoordinateTables.h"

#include "common/MessageSink.h"
#include "main/data/SectionData.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarvek::section {
namespace {

SlopeSection LineOf(int line, int n)
{
    SlopeSection s;
    for (int i = 0; i < n; ++i)
        s.SectionLines(i, line) = {static_cast<double>(i + 1), 0.5};
    s.SectionLineCounts[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(n);
    return s;
}

TEST(CoordinateTables, TabsNameTheirLines)
{
    EXPECT_EQ(CurrentLineIndex(kGroundTab, 5), 0);
    EXPECT_EQ(CurrentLineIndex(kStrataTab, 0), 3);
    EXPECT_EQ(CurrentLineIndex(kStrataTab, 19), 22);
    EXPECT_EQ(CurrentLineIndex(kSlipTab, 0), 1);
    EXPECT_EQ(CurrentLineIndex(kAnchorageTab, 0), 2);
    EXPECT_EQ(CurrentLineIndex(kStrataTableTab, 3), 0);
    EXPECT_EQ(GridOfLine(2), 2);
    EXPECT_EQ(GridOfLine(17), 3);
}

TEST(CoordinateTables, GridRowsShowThreeDecimalsAndKinds)
{
    SlopeSection s = LineOf(kSlipSurfaceLine, 2);
    s.SlipPointKinds[1] = 2;
    const auto rows = GridRows(s, kSlipSurfaceLine);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].X, "1.000");
    EXPECT_EQ(rows[0].Y, "0.500");
    EXPECT_EQ(rows[0].Kind, "直線");
    EXPECT_EQ(rows[1].Kind, "円A");
    EXPECT_EQ(GridRows(LineOf(0, 1), 0)[0].Kind, "");
}

TEST(CoordinateTables, InsertButtonAsksThenMovesTheCursorToTheNewPoint)
{
    SlopeSection s = LineOf(0, 4);
    RecordingMessageSink sink;
    sink.answerWith = MessageAnswer::Yes;
    const TableCommandOutcome out = InsertByButton(s, 0, 3, sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "3行目に座標を挿入します。");
    EXPECT_EQ(sink.messages[0].defaultAnswer, MessageAnswer::Yes);
    EXPECT_TRUE(out.Changed);
    EXPECT_EQ(out.CursorRow, 3);
    EXPECT_TRUE(out.FocusGrid);
    EXPECT_EQ(LineCount(s, 0), 5);

    sink.answerWith = MessageAnswer::No;
    EXPECT_FALSE(InsertByButton(s, 0, 3, sink).Changed);
    EXPECT_EQ(LineCount(s, 0), 5);
    // Past the last point, nothing and no question.
    EXPECT_FALSE(InsertByButton(s, 0, 6, sink).Changed);
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST(CoordinateTables, InsertMenuDoesNotAskNorMoveTheCursor)
{
    SlopeSection s = LineOf(7, 2);
    RecordingMessageSink sink;
    const TableCommandOutcome out = InsertByMenu(s, 7, 1, sink);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(out.Changed);
    EXPECT_EQ(out.CursorRow, 0);
    EXPECT_EQ(out.MarkRow, 1);
}

TEST(CoordinateTables, DeleteButtonOnABlockAsksOnceAndDeletesThreePoints)
{
    SlopeSection s = LineOf(0, 6);
    RecordingMessageSink sink;
    sink.answerWith = MessageAnswer::Yes;
    const TableCommandOutcome out = DeleteByButton(s, 0, 3, 5, sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "3～5行目の座標を削除してもいいですか？");
    EXPECT_EQ(sink.messages[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(LineCount(s, 0), 3);
    EXPECT_EQ(s.SectionLines(2, 0).X, 6.0);
    EXPECT_EQ(out.CursorRow, 2);
}

TEST(CoordinateTables, DeleteButtonOnOneRowNamesItAndNoKeepsTheLine)
{
    SlopeSection s = LineOf(0, 3);
    RecordingMessageSink sink;
    sink.answerWith = MessageAnswer::No;
    EXPECT_FALSE(DeleteByButton(s, 0, 1, 1, sink).Changed);
    EXPECT_EQ(sink.messages[0].text, "1行目の座標を削除してもいいですか？");
    EXPECT_EQ(LineCount(s, 0), 3);
    sink.answerWith = MessageAnswer::Yes;
    const TableCommandOutcome out = DeleteByButton(s, 0, 1, 1, sink);
    EXPECT_TRUE(out.Changed);
    EXPECT_EQ(out.CursorRow, 0); // the first row: the cursor stays
}

TEST(CoordinateTables, DeleteMenuDeletesWithoutAskingRowsPastTheEndDeleteNothing)
{
    SlopeSection s = LineOf(0, 3);
    const TableCommandOutcome out = DeleteByMenu(s, 0, 2, 6);
    EXPECT_EQ(LineCount(s, 0), 1);
    EXPECT_EQ(out.CursorRow, 2);
}

TEST(CoordinateTables, DeleteLastOnAnEmptyLineOnlyRefreshes)
{
    SlopeSection s;
    const TableCommandOutcome out = DeleteLast(s, 0);
    EXPECT_TRUE(out.Changed);
    EXPECT_EQ(out.CursorRow, 0);
    SlopeSection t = LineOf(0, 3);
    EXPECT_EQ(DeleteLast(t, 0).CursorRow, 2);
    EXPECT_EQ(LineCount(t, 0), 2);
}

TEST(CoordinateTables, CopyAndDeleteAllAskWithNoAsDefault)
{
    SlopeSection s = LineOf(kSlipSurfaceLine, 3);
    RecordingMessageSink sink;
    EXPECT_FALSE(CopySlipSurfaceByButton(s, sink)); // the default No
    EXPECT_EQ(LineCount(s, kAnchorageGroundLine), 0);
    EXPECT_EQ(sink.messages[0].text, "定着地盤をすべり面座標に変更してもいいですか？");
    sink.answerWith = MessageAnswer::Yes;
    EXPECT_TRUE(CopySlipSurfaceByButton(s, sink));
    EXPECT_EQ(LineCount(s, kAnchorageGroundLine), 3);
    EXPECT_TRUE(DeleteAllByButton(s, sink));
    EXPECT_EQ(sink.messages.back().text, "[地表面]から[地質]までのすべてのデータを削除してもよろしいですか？");
    EXPECT_EQ(LineCount(s, kSlipSurfaceLine), 0);
}

} // namespace
} // namespace tarvek::section
