/*
 * Checks how criteria picks become sheet indexes, rounding rules, range messages and stored bond
 * stresses. The functions under test take their input as arguments, so no library object is
 * needed. The bond stress fixture builds a small method table and a case record, and
 * AssignBondStress must write a value into both or into neither.
 */
#include "anchorcalc/engine/CriteriaPicks.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

using namespace CriteriaPicks;

TEST(CriteriaPicksTest, SheetCodesChooseTheirSheetAndOthersTheFirst)
{
    // Codes have gaps: 6, 9 and 10 map to sheets 5, 6 and 7, so a code cannot serve as the index
    // itself. Codes in the gaps, below zero or past 10 fall back to sheet 0.
    const std::pair<std::int16_t, std::int16_t> cases[] = {{0, 0},  {1, 1},  {2, 2}, {3, 3}, {4, 4}, {6, 5}, {9, 6},
                                                           {10, 7}, {-1, 0}, {5, 0}, {7, 0}, {8, 0}, {11, 0}};
    for (const auto& [code, index] : cases) {
        EXPECT_EQ(BondSheetIndex(code), index) << "code " << code;
    }
}

class AssignBondStressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        methods.MethodTable.resize(4);
        // Grid row 1: method row 2, type 3; grid row 2: method row 1, type 0.
        methods.SelectedTypeList = {{2, 3}, {1, 0}, {0, 0}};
        rec.intTendonNum = 2;
    }

    MethodTableState methods;
    typANCINF rec;
};

TEST_F(AssignBondStressTest, WritesTheTypeOfTheRowAndTheCaseEntryInTheUnitOnly)
{
    methods.MethodTable[1].SelStrsAdh[0][0] = 9.0f;
    // Grid row 2 is entry 1 of the selected list, {1, 0}, so the value goes to MethodTable[1],
    // unit 1, type 0, and to usrTENDON[1].
    ASSERT_TRUE(AssignBondStress(methods, rec, 2, 1, 1.25f));
    EXPECT_FLOAT_EQ(methods.MethodTable[1].SelStrsAdh[1][0], 1.25f);
    EXPECT_FLOAT_EQ(methods.MethodTable[1].SelStrsAdh[0][0], 9.0f);
    EXPECT_FLOAT_EQ(rec.usrTENDON[1].sngStrsAdh[1], 1.25f);
    EXPECT_FLOAT_EQ(rec.usrTENDON[1].sngStrsAdh[0], 0.0f);
    // Nothing else moved.
    EXPECT_FLOAT_EQ(methods.MethodTable[2].SelStrsAdh[1][3], 0.0f);
    EXPECT_FLOAT_EQ(rec.usrTENDON[0].sngStrsAdh[1], 0.0f);

    ASSERT_TRUE(AssignBondStress(methods, rec, 1, 0, 12.5f));
    EXPECT_FLOAT_EQ(methods.MethodTable[2].SelStrsAdh[0][3], 12.5f);
    EXPECT_FLOAT_EQ(rec.usrTENDON[0].sngStrsAdh[0], 12.5f);
}

TEST_F(AssignBondStressTest, RowsWithoutAPlaceChangeNothing)
{
    const MethodTableState beforeMethods = methods;
    const typANCINF beforeRec = rec;
    EXPECT_FALSE(AssignBondStress(methods, rec, 0, 1, 1.0f));  // no row 0
    EXPECT_FALSE(AssignBondStress(methods, rec, 4, 1, 1.0f));  // past the list
    EXPECT_FALSE(AssignBondStress(methods, rec, 34, 1, 1.0f)); // past the case's entries
    EXPECT_FALSE(AssignBondStress(methods, rec, 1, 2, 1.0f));  // no such unit
    methods.SelectedTypeList[0] = {7, 0};                      // method row beyond the table
    EXPECT_FALSE(AssignBondStress(methods, rec, 1, 1, 1.0f));
    methods.SelectedTypeList[0] = {2, 7}; // type beyond the seven
    EXPECT_FALSE(AssignBondStress(methods, rec, 1, 1, 1.0f));
    methods.SelectedTypeList = beforeMethods.SelectedTypeList;
    EXPECT_EQ(methods.MethodTable, beforeMethods.MethodTable);
    EXPECT_EQ(rec, beforeRec);
}

TEST(CriteriaPicksTest, StressRulesFollowTheUnitSystem)
{
    EXPECT_STREQ(StressRule(0).format, "0.0");
    EXPECT_FLOAT_EQ(StressRule(0).minimum, 0.1f);
    EXPECT_FLOAT_EQ(StressRule(0).maximum, 99.9f);
    EXPECT_STREQ(StressRule(1).format, "0.00");
    EXPECT_FLOAT_EQ(StressRule(1).minimum, 0.01f);
    EXPECT_FLOAT_EQ(StressRule(1).maximum, 9.99f);
    // 1.25 is exact in binary, so this is a true half: it goes up to 1.3, where half to even would
    // give 1.2.
    EXPECT_FLOAT_EQ(RoundThrough(1.25f, "0.0"), 1.3f);
    EXPECT_FLOAT_EQ(RoundThrough(1.234f, "0.00"), 1.23f);
}

TEST(CriteriaPicksTest, FrictionRangesReportTheFirstWrongGroupOnly)
{
    typIniSK1 t;
    EXPECT_FALSE(FrictionRangeError(t, 1).has_value()); // all zero pairs pass
    // The first index is 0 for the lower limit and 1 for the upper, the last is the unit system;
    // 0.3 against 0.2 breaks the order.
    t.sngFric[0][5][1] = 0.3f;                          // gravel N2 lower above its upper
    t.sngFric[1][5][1] = 0.2f;
    t.sngFric[0][12][1] = 0.5f; // sand N4 too
    EXPECT_EQ(FrictionRangeError(t, 1),
              std::optional<std::string>("砂礫の指定に誤りがあります。\r下限値≦上限値の値を指定してください。"));
    EXPECT_FALSE(FrictionRangeError(t, 0).has_value()); // the other set is not looked at
    // Rock is checked before gravel, so its message wins although the gravel pair is still wrong.
    t.sngFric[0][2][1] = 1.0f;                          // weathered rock
    EXPECT_TRUE(FrictionRangeError(t, 1)->starts_with("岩盤の指定に誤りがあります。"));
    t.sngFric[0][2][1] = 0.0f;
    t.sngFric[0][5][1] = 0.2f; // equal passes
    // With rock and gravel in order, the sand pair of 0.5 against 0 set earlier is reached.
    EXPECT_TRUE(FrictionRangeError(t, 1)->starts_with("砂の指定に誤りがあります。"));
}

} // namespace
} // namespace tarvek::anchor
