#include "platform/cadcore/Com105Table.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

TEST(CCom105tableTest, TheCurrentTableIsTheSelectedOneInsideTheList)
{
    CCom105table table;
    ASSERT_EQ(table.GetCurDataPtr(), &table.datas[0]) << "a new list gives its one table";
    EXPECT_EQ(table.GetCurDataPtr()->strName, "法枠延長 1");
    table.AddData();
    table.AddData();
    table.SetCurrentSel(2);
    EXPECT_EQ(table.nCurSel, 2);
    EXPECT_EQ(table.GetCurDataPtr(), &table.datas[2]) << "count - 1: the last table, not a copy";
    table.GetCurDataPtr()->nKind = 3;
    EXPECT_EQ(table.datas[2].nKind, 3);
    const CCom105table& view = table;
    EXPECT_EQ(view.GetCurDataPtr()->strName, "法枠延長 3");
}

TEST(CCom105tableTest, ASelectionOutsideTheListIsRefusedAtTheNextRead)
{
    for (const int selection : {-1, 3, 4, -2147483647 - 1}) {
        CCom105table table;
        table.AddData();
        table.AddData();
        const CCom105table before = table;
        table.SetCurrentSel(selection); // taken as it is
        EXPECT_EQ(table.nCurSel, selection);
        EXPECT_THROW(table.GetCurDataPtr(), std::out_of_range) << selection;
        EXPECT_EQ(table.datas, before.datas) << "the list stays as it is";
    }
    CCom105table empty;
    empty.datas.clear();
    EXPECT_THROW(empty.GetCurDataPtr(), std::out_of_range);
}

TEST(CCom105dataTest, ATableWithoutFramesHasNoLengths)
{
    const CCom105data data;
    EXPECT_EQ(data.GetLenSize(), 0u);
}

} // namespace
