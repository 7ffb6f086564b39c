#include "main/section/engine/SlopeFacePicking.h"

#include "common/MessageSink.h"
#include "main/data/SectionData.h"
#include "main/section/engine/SlopeRanges.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarvek::section {
namespace {

// Ground points 1..5; point 3 is (10.5, 20.25).
SlopeSection Ground()
{
    SlopeSection s;
    const typPoint2D ground[] = {{0, 30}, {5, 25}, {10.5, 20.25}, {15, 15}, {20, 15}};
    int i = 0;
    for (const typPoint2D& p : ground)
        s.SectionLines(i++, kGroundSurfaceLine) = p;
    s.SectionLineCounts[kGroundSurfaceLine] = static_cast<std::int16_t>(i);
    return s;
}

struct Picking : ::testing::Test {
    SlopeSection section = Ground();
    SlopeRangeSession session{section};
    PointTable table;
    RecordingMessageSink sink;
};

TEST_F(Picking, TypedGroundPointSetsTheSlotAndKeepsTheActiveCell)
{
    table.ActiveCol = 2;
    PickTypedPoint(session, 0, table, 10.5f, 20.25f, false, sink);
    EXPECT_EQ(session.Work(0).PointNo[0], 3);
    EXPECT_TRUE(session.TopPicked);
    EXPECT_EQ(table.Cell(1, 1), 10.5);
    EXPECT_EQ(table.ActiveRow, 1);
    EXPECT_EQ(table.ActiveCol, 2);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Picking, TypedPointOffTheGroundIsRefusedForAnEmptyRow)
{
    table.Cell(1, 1) = 10.5;
    table.Cell(2, 1) = 20.2501;
    PickTypedPoint(session, 0, table, 10.5f, 20.2501f, false, sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "地表面座標にない座標が入力されました。もう一度入力して下さい。");
    EXPECT_FALSE(table.Cell(1, 1));
    EXPECT_FALSE(table.Cell(2, 1));
    EXPECT_EQ(session.Work(0).PointNo[0], 0);
}

TEST_F(Picking, TypedPointOffTheGroundForARowWithAPointEmptiesQuietly)
{
    table.ActiveRow = 2;
    PickTypedPoint(session, 0, table, 15.0f, 15.0f, false, sink);
    ASSERT_EQ(session.Work(0).PointNo[1], 4);
    table.Cell(1, 2) = 99.0;
    PickTypedPoint(session, 0, table, 99.0f, 15.0f, false, sink);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(table.Cell(1, 2), 99.0); // the cell being typed stays
    EXPECT_FALSE(table.Cell(2, 2));
    EXPECT_TRUE(table.SlopeLengthEmptied);
    EXPECT_EQ(session.Work(0).PointNo[1], 0);
    EXPECT_TRUE(session.BottomPicked); // the flag does not change
}

TEST_F(Picking, ClicksPickTopThenBottomAndAlternateTheActiveRow)
{
    EXPECT_TRUE(PickClickedPoint(session, 2, table, 1.0, 29.0, false, sink).ActiveRowMoved);
    EXPECT_EQ(session.Work(2).PointNo[0], 1);
    EXPECT_EQ(table.ActiveRow, 2);
    PickClickedPoint(session, 2, table, 100.0, -50.0, false, sink); // far away still picks
    EXPECT_EQ(session.Work(2).PointNo[1], 5);
    EXPECT_EQ(table.ActiveRow, 1);
    EXPECT_EQ(table.Cell(1, 2), 20.0);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Picking, TheSamePointForBothEndsIsRefused)
{
    PickClickedPoint(session, 0, table, 5, 25, false, sink);
    PickClickedPoint(session, 0, table, 5, 25, false, sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "上端点と下端点は重なってはいけません。");
    EXPECT_EQ(session.Work(0).PointNo[1], 0);
    EXPECT_FALSE(session.BottomPicked);
    EXPECT_FALSE(table.Cell(1, 2));
    EXPECT_EQ(session.Work(0).PointNo[0], 2);
}

TEST_F(Picking, ATopPointBelowTheBottomPointIsExchanged)
{
    PickClickedPoint(session, 0, table, 15, 15, false, sink);
    PickClickedPoint(session, 0, table, 0, 30, false, sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "上端点と下端点を入替えます。");
    EXPECT_EQ(session.Work(0).PointNo, (std::array<std::int16_t, 2>{1, 4}));
    EXPECT_EQ(table.Cell(2, 1), 30.0);
    EXPECT_EQ(table.Cell(2, 2), 15.0);
}

TEST_F(Picking, ATieGoesToTheFirstPointInTheScanOrder)
{
    // (17.5, 15) is 2.5 m from points 4 and 5.
    PickClickedPoint(session, 0, table, 17.5, 15, false, sink);
    EXPECT_EQ(session.Work(0).PointNo[0], 4);
    table.ActiveRow = 1;
    PickClickedPoint(session, 0, table, 17.5, 15, true, sink);
    EXPECT_EQ(session.Work(0).PointNo[0], 5);
}

} // namespace
} // namespace tarvek::section
