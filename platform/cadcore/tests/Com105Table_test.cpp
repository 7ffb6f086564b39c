/*
 * Checks a list of tables that hold their lengths as text: how the list names, selects, adds and
 * removes its tables, and how the texts become numbers and totals. The list keeps its selection as
 * a bare index, which is stored unchecked and tested when the current table is read. Adding and
 * removing leave that index alone, while Init and PrepareOneData can put it back to 0. The two
 * reading functions take the number a text starts with and answer 0 where there is none they can
 * use, so a text such as "abc" adds nothing to a total.
 */
#include "platform/cadcore/Com105Table.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using tarvek::cad::CCom105data;
using tarvek::cad::CCom105table;
using tarvek::cad::Com105length;
using tarvek::cad::ReadLeadingInt;
using tarvek::cad::ReadLeadingNumber;

TEST(CCom105tableTest, NewListHoldsOneSelectedTable)
{
    const CCom105table table;
    // Stops the test here if the list is empty, since the lines below index datas[0].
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
    // Takes out the second and third of four tables, leaving those named 1 and 4. The next name
    // comes from the new count, 2 + 1 = 3, not from the highest number in use.
    table.datas.erase(table.datas.begin() + 1, table.datas.begin() + 3);
    EXPECT_EQ(table.AddData(), 3);
    EXPECT_EQ(table.datas[2].strName, "法枠延長 3");
    EXPECT_EQ(table.nCurSel, 0);
}

TEST(CCom105dataTest, DefaultsAndCopies)
{
    CCom105data data;
    EXPECT_EQ(data.strName, "");
    // A fresh table has kind -1, which tells it from one whose kind was set to 0.
    EXPECT_EQ(data.nKind, -1);
    EXPECT_EQ(data.nKoushiten, 0);
    EXPECT_EQ(data.nMainAnc, 0);
    EXPECT_EQ(data.nSubAnc, 0);
    const Com105length frame;
    EXPECT_EQ(frame.bUse, 1);
    EXPECT_EQ(frame.strKakkoLength, "");
    // The braces fill the members by position: the third is the bracketed length, the fourth the
    // use flag and the fifth the entity name. A change of that order would change what these rows
    // mean.
    data.lengths.push_back({"12", "3.40", "(3.45)", 0, "BALLOON12"});
    data.lengths.push_back({"13", "2.00", "", 1, "BALLOON13"});
    EXPECT_EQ(data.GetLenSize(), 2u);
    CCom105data copy = data;
    EXPECT_EQ(copy, data);
    // The copy owns its lengths, so this change must not reach the source, and the comparison has
    // to look inside the lengths to notice it.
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
    // Writes through the pointer and reads back through the list. The pointer leads into the
    // vector, so it is good only until tables are added or removed and has to be fetched again
    // after that.
    table.GetCurDataPtr()->nKind = 3;
    EXPECT_EQ(table.datas[2].nKind, 3);
    const CCom105table& view = table;
    EXPECT_EQ(view.GetCurDataPtr()->strName, "法枠延長 3");
}

TEST(CCom105tableTest, ASelectionOutsideTheListIsRefusedAtTheNextRead)
{
    // With three tables the valid selections are 0 to 2. The cases are one below, the two just
    // past the end, and the smallest int, written as a difference because 2147483648 does not fit
    // an int.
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
    // With no tables even the default selection 0 is out of range, so the read throws instead of
    // answering null.
    empty.datas.clear();
    EXPECT_THROW(empty.GetCurDataPtr(), std::out_of_range);
}

TEST(CCom105dataTest, ATableWithoutFramesHasNoLengths)
{
    const CCom105data data;
    EXPECT_EQ(data.GetLenSize(), 0u);
}

struct Com105NumberCase {
    std::string text;
    double value;
};

TEST(Com105ReadingTest, TheLeadingNumberIsAFiniteDecimalOrZero)
{
    // Leading blanks, tabs and line breaks are skipped, and reading stops at the first character
    // that cannot continue the number. An exponent counts only when digits follow it: "2.5E-1"
    // gives 0.25, but "1e+" falls back to 1. Both 1e400, too large for a double, and 1e-400, too
    // small, give 0, while 1 with 300 zeros still fits.
    const Com105NumberCase cases[] = {
        {"12.35", 12.35},
        {"  12.35m", 12.35},
        {"\t\r\n 7", 7.0},
        {"+3", 3.0},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.2.3", 1.2},
        {"1,5", 1.0},
        {"12 34", 12.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"3.0e+x", 3.0},
        {"", 0.0},
        {"   ", 0.0},
        {"abc", 0.0},
        {".", 0.0},
        {"-", 0.0},
        {"+.", 0.0},
        {"(1.5)", 0.0},
        {"－", 0.0},
        {"１２", 0.0},
        // What a C reader would take beyond finite decimals reads 0.
        {"inf", 0.0},
        {"-INF", 0.0},
        {"Infinity", 0.0},
        {"nan", 0.0},
        {"NaN(1)", 0.0},
        {"0x1A", 0.0},
        {"0X1p3", 0.0},
        {"1e400", 0.0},
        {"-1e400", 0.0},
        {"1e-400", 0.0},
        {std::string(400, '9'), 0.0},
        {"1" + std::string(300, '0'), 1e300},
    };
    // The comparison is exact, so the reader must give the very double the compiler makes of the
    // literal.
    for (const Com105NumberCase& c : cases)
        EXPECT_EQ(ReadLeadingNumber(c.text), c.value) << c.text;
}

TEST(Com105ReadingTest, TheLeadingWholeNumberFitsAnIntOrIsZero)
{
    // Decimals are cut, not rounded: "1.9" gives 1. Both ends of the int range are read in full,
    // but 2147483648, one too many, gives 0 instead of wrapping round or stopping at the maximum.
    const struct {
        std::string text;
        int value;
    } cases[] = {
        {"10", 10},
        {" 2x", 2},
        {"1.9", 1},
        {"-3", -3},
        {"+4", 4},
        {"A1", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 0},
        {"99999999999999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLeadingInt(c.text), c.value) << c.text;
}

TEST(CCom105dataTest, TotalsReadEveryFrameCountedOrNot)
{
    CCom105data data;
    data.lengths.push_back({"1", "12.35", "(1.5)", 1, "B1"});
    data.lengths.push_back({"2", "8", "2", 0, "B2"}); // not counted: still summed
    data.lengths.push_back({"3", "abc", "", 1, "B3"});
    data.lengths.push_back({"4", "inf", "(nan)", 1, "B4"});
    // Flag 0 sums the plain lengths: 12.35 + 8 + 0 + 0 = 20.35. That sum may be off in its last
    // bit, so it is compared with a tolerance, while 1.5 + 2 = 3.5 below is exact.
    EXPECT_DOUBLE_EQ(data.GetTotalLength(0), 20.35);
    EXPECT_EQ(data.GetTotalLength(1), 3.5);
    EXPECT_EQ(data.GetTotalLength(7), 3.5) << "any flag but 0 reads the brackets";

    // The values fit a reader that drops the first and last character of a text opening with "(":
    // "(1.5)" leaves 1.5, but "(2.5" loses its 5 and leaves "2.", read as 2. Without "(" the text
    // is read from its start, so "4)" gives 4 and "[4]" gives 0.
    const struct {
        std::string bracketed;
        double value;
    } brackets[] = {
        {"(1.5)", 1.5}, {"( 3 )", 3.0}, {"(2.5", 2.0}, {"(", 0.0}, {"()", 0.0}, {"[4]", 0.0}, {"4)", 4.0},
    };
    for (const auto& b : brackets) {
        CCom105data one;
        one.lengths.push_back({"1", "", b.bracketed, 1, ""});
        EXPECT_EQ(one.GetTotalLength(1), b.value) << b.bracketed;
    }
    EXPECT_EQ(CCom105data().GetTotalLength(0), 0.0);
}

TEST(CCom105dataTest, BracketsAreInUseWhenAnyFrameHasOne)
{
    CCom105data data;
    EXPECT_EQ(data.IsUseKakko(), 0) << "no frames";
    data.lengths.push_back({"1", "3.00", "", 1, ""});
    EXPECT_EQ(data.IsUseKakko(), 0);
    data.lengths.push_back({"2", "3.00", "(3.00)", 0, ""});
    EXPECT_EQ(data.IsUseKakko(), 1) << "a frame not counted counts here";
}

TEST(CCom105tableTest, InitAndPrepareLeaveOneSelectedTable)
{
    CCom105table table;
    table.AddData();
    table.AddData();
    table.datas[0].lengths.push_back({"1", "2", "", 1, ""});
    table.SetCurrentSel(2);
    table.Init();
    ASSERT_EQ(table.datas.size(), 1u);
    EXPECT_EQ(table.datas[0].strName, "法枠延長 1");
    EXPECT_EQ(table.datas[0].GetLenSize(), 0u);
    EXPECT_EQ(table.nCurSel, 0);

    // An emptied list (a file of no tables) gets its table back.
    table.datas.clear();
    // The stale selection 5 must go back to 0 when the table is made, or the read of the current
    // table below would throw.
    table.SetCurrentSel(5);
    table.PrepareOneData();
    ASSERT_EQ(table.datas.size(), 1u);
    EXPECT_EQ(table.nCurSel, 0);
    EXPECT_EQ(table.GetCurDataPtr()->strName, "法枠延長 1");

    // A list with tables is left as it is, its selection too.
    table.AddData();
    table.SetCurrentSel(1);
    table.PrepareOneData();
    EXPECT_EQ(table.datas.size(), 2u);
    EXPECT_EQ(table.nCurSel, 1);
}

TEST(CCom105tableTest, RemoveDataTakesOnlyAnIndexOfTheList)
{
    CCom105table table;
    table.AddData();
    table.AddData();
    table.SetCurrentSel(2);
    const CCom105table before = table;
    // 4294967295 is what -1 becomes when passed as unsigned, so a caller's "nothing selected" must
    // leave the list untouched too.
    for (const unsigned outside : {3u, 4u, 4294967295u}) {
        table.RemoveData(outside);
        EXPECT_EQ(table, before) << outside;
    }
    table.RemoveData(0);
    ASSERT_EQ(table.datas.size(), 2u);
    EXPECT_EQ(table.datas[0].strName, "法枠延長 2");
    EXPECT_EQ(table.datas[1].strName, "法枠延長 3");
    // Two tables remain, so index 2 now lies past the end. Reading the current table would throw
    // until another one is selected or the list grows again.
    EXPECT_EQ(table.nCurSel, 2) << "the selection stays for its user to move";
    EXPECT_EQ(table.AddData(), 3);
    // The table at index 1 bears this name already. Names are not unique, so tables have to be
    // told apart by their index.
    EXPECT_EQ(table.datas[2].strName, "法枠延長 3") << "the number follows the count";
}

} // namespace
