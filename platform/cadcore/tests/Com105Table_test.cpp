#include "platform/cadcore/Com105Table.h"

#include <gtest/gtest.h>

namespace {

using tarvek::cad::CCom105data;
using tarvek::cad::CCom105table;
using tarvek::cad::Com105length;

TEST(CCom105tableTest, NewListHoldsOneSelectedTable)
{
    const CCom105table table;
    ASSERT_EQ(table.datas.size(), 1u);
    EXPECT_EQ(table.datas[0].strName, "法枠延長 1");
    EXPECT_EQ(table.datas[0].GetLenSize(), 0u);
    EXPECT_EQ(table.nCurSel, 0);
}

TEST(CCom105tableTest, AddDataNamesByTheCountAndKeepsTheSelection)
{
    CCom105table table;
    EXPECT_EQ(table.AddData(), 2);
    EXPECT_EQ(table.datas[1].strName, "法枠延長 2");
    EXPECT_EQ(table.AddData(), 3);
    EXPECT_EQ(table.AddData(), 4);
    table.datas.erase(table.datas.begin() + 1, table.datas.begin() + 3);
    EXPECT_EQ(table.AddData(), 3);
    EXPECT_EQ(table.datas[2].strName, "法枠延長 3");
    EXPECT_EQ(table.nCurSel, 0);
}

TEST(CCom105dataTest, DefaultsAndCopies)
{
    CCom105data data;
    EXPECT_EQ(data.strName, "");
    EXPECT_EQ(data.nKind, -1);
    EXPECT_EQ(data.nKoushiten, 0);
    EXPECT_EQ(data.nMainAnc, 0);
    EXPECT_EQ(data.nSubAnc, 0);
    const Com105length frame;
    EXPECT_EQ(frame.bUse, 1);
    EXPECT_EQ(frame.strKakkoLength, "");
    data.lengths.push_back({"12", "3.40", "(3.45)", 0, "BALLOON12"});
    data.lengths.push_back({"13", "2.00", "", 1, "BALLOON13"});
    EXPECT_EQ(data.GetLenSize(), 2u);
    CCom105data copy = data;
    EXPECT_EQ(copy, data);
    copy.lengths[1].strEntName = "other";
    EXPECT_NE(copy, data);
    EXPECT_EQ(data.lengths[1].strEntName, "BALLOON13");
}

} // namespace
