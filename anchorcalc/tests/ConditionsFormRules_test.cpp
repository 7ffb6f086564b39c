/*
 * Checks the rules behind the conditions form by running small cases through them and reading back
 * three things: the method table, the case record and the grid content. Selection tests start
 * either from a window's method list or from the entries of a case. Both routes end in flags in
 * the table, and those flags decide which entries the case keeps and in which order. Table and
 * record hold the same selection twice, so many tests look at both after one call. The later tests
 * cover rules that need no table: reference sheets, dialogs, closing, and the limits and formats
 * of typed values.
 */
#include "anchorcalc/engine/ConditionsFormRules.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basSelectAnc.h"
#include "common/notentered.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

namespace tarvek::anchor {
namespace {

namespace R = ConditionsFormRules;

// Builds one table row with both flag strings "0". Each named type gets device type 2, the same
// value entry() gives its records, so a row and an entry for it agree on the device. Places beyond
// the given names keep their defaults.
typMethodTableRow methodRow(std::int16_t code, std::int16_t meCode, const std::string& name,
                            const std::vector<std::string>& types)
{
    typMethodTableRow row;
    row.intCode = code;
    row.intMeCode = meCode;
    row.strDltFlg = "0";
    row.strIntFlg = "0";
    row.strMeName = name;
    for (std::size_t j = 0; j < types.size(); ++j) {
        row.usrSta[j].strStaName = types[j];
        row.usrSta[j].intTeityakugu = 2;
    }
    return row;
}

// A method table laid out like the factory one where it matters: row i of
// class 1 is method code i (rows 1..20), row 22 is the SEEE row of class 2
// with four types, row 34 a user method (class 9, code 3); row 12 has a
// type place without a name.
MethodTableState factoryLikeTable()
{
    // The push order fixes the row numbers that tests use as literals. Row 0 is the heading of
    // class 1, so the loop's i equals the row index. A row inserted before the end shifts the
    // later rows and breaks the expected numbers.
    MethodTableState m;
    m.MethodTable.push_back(methodRow(1, 0, "PC鋼線より線", {}));
    for (std::int16_t i = 1; i <= 20; ++i) {
        m.MethodTable.push_back(
            methodRow(1, i, "M" + std::to_string(i), {"A" + std::to_string(i), "B" + std::to_string(i)}));
    }
    // Three blanks rather than an empty string, so the walk has to treat a name of spaces as no
    // name.
    m.MethodTable[12].usrSta[1].strStaName = "   ";
    m.MethodTable.push_back(methodRow(2, 0, "複合", {}));                           // 21
    m.MethodTable.push_back(methodRow(2, 1, "SEEE", {"F", "F-U", "F-TA", "F-UA"})); // 22
    // Fills rows 23 to 33. The size before each push is the index of the new row, so the filler's
    // method code equals its row, and the user method lands on 34.
    while (m.MethodTable.size() < 34) {
        m.MethodTable.push_back(methodRow(3, static_cast<std::int16_t>(m.MethodTable.size()), "X", {"x"}));
    }
    m.MethodTable.push_back(methodRow(9, 3, "USER", {"u1", "u2"})); // 34
    m.MethodTableCount = static_cast<std::int16_t>(m.MethodTable.size());
    return m;
}

// sta is the 0-based type place within the method's row, so entry(1, 18, 1) names the second type
// of row 18, "B18".
typTENINF entry(std::int16_t code, std::int16_t meCode, std::int16_t sta)
{
    typTENINF e;
    e.intCode = code;
    e.intMeCode = meCode;
    e.intStaNo = sta;
    e.TeityakuType = 2;
    return e;
}

// Starts from the library's default case, so places after the given entries hold its unused state.
// The entry count is set to match, because the walk and the anchorage rule are tested against it.
typANCINF caseWith(const std::vector<typTENINF>& entries)
{
    typANCINF rec = basAnchor::MakeDefaultAncData();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        rec.usrTENDON[i] = entries[i];
    }
    rec.intTendonNum = static_cast<std::int16_t>(entries.size());
    return rec;
}

// One method of a selection window's list with `typeCount` types, of which
// those in `checked` (1-based) are ticked.
std::shared_ptr<CSelectAnc> listedMethod(std::int16_t number, int typeCount, std::vector<int> checked)
{
    // Ticks are given 1-based while PCTypeNo is 0-based: checked {2} ticks the type with number 1.
    auto method = std::make_shared<CSelectAnc>();
    method->AncNo = number;
    method->AncName = "method " + std::to_string(number);
    for (int k = 1; k <= typeCount; ++k) {
        auto type = method->PCTypeList()->AddNew();
        type->PCTypeNo = static_cast<std::int16_t>(k - 1);
        type->IsCheck = std::find(checked.begin(), checked.end(), k) != checked.end();
    }
    return method;
}

IdConvertor formMap()
{
    IdConvertor map;
    basSelectAnc::BuildIdMap(map);
    return map;
}

// Sums the flags of the whole table. Since a set flag is 1, the sum is the number of chosen
// places, and a stray flag in some other row shows up as a wrong total.
int flagCount(const MethodTableState& m)
{
    int n = 0;
    for (const auto& row : m.MethodTable)
        for (auto f : row.SelFlag)
            n += f;
    return n;
}

// ---- the id map and the flags of a chosen list --------------------------------

TEST(ConditionsFormRulesIdMap, TheKpRowIsMethodNumber28)
{
    const IdConvertor map = formMap();
    EXPECT_EQ(map.RevToOldId(18), 28);
    EXPECT_EQ(map.ToOldId(28), 18);
}

// One list entry and the place it must reach. The first three fields describe the ticked method as
// the window numbers it; row and type are 0-based indexes into the method table.
struct FlagCase {
    std::int16_t number;
    int typeCount;
    int checkedType; // 1-based
    std::size_t row;
    std::size_t type;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// in failure output instead of raw bytes.
void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << "method " << c.number << " of " << c.typeCount << " types, type " << c.checkedType << " ticked";
}

class ConditionsFormRulesFlags : public ::testing::TestWithParam<FlagCase> {};

// Checks the expected place and also the total of 1, so a rule that sets the right flag plus a
// second one still fails.
TEST_P(ConditionsFormRulesFlags, OneTickedTypeSetsExactlyItsPlace)
{
    const FlagCase c = GetParam();
    MethodTableState m = factoryLikeTable();
    CSelectAncList list;
    list.Add(listedMethod(c.number, c.typeCount, {c.checkedType}));
    R::SetFlagsFromMethodList(m, list, formMap());
    EXPECT_EQ(m.MethodTable[c.row].SelFlag[c.type], 1);
    EXPECT_EQ(flagCount(m), 1);
    EXPECT_EQ(m.SelectedEntryCount, 1);
}

// The number is first turned into a row by the id map, then the type place follows from the tick.
// Method 1 with type 2 ticked gives row 10, place 1. Methods 7, 22, 15 and 16 have one type each,
// yet land on places 1 to 3, so the place cannot come from the tick alone.
INSTANTIATE_TEST_SUITE_P(ByMethodNumber, ConditionsFormRulesFlags,
                         ::testing::Values(FlagCase{1, 2, 2, 10, 1}, // an ordinary method: type k - 1
                                           FlagCase{6, 1, 1, 17, 0}, // 6 and 7 share a row as its types 0 and 1
                                           FlagCase{7, 1, 1, 17, 1},
                                           FlagCase{21, 1, 1, 22, 0}, // the SEEE row's types spread over 21, 22, 15, 16
                                           FlagCase{22, 1, 1, 22, 1}, FlagCase{15, 1, 1, 22, 2},
                                           FlagCase{16, 1, 1, 22, 3}, FlagCase{28, 2, 1, 18, 0}, // KP
                                           FlagCase{33, 2, 2, 34, 1}), // a user method: number + 1
                         [](const ::testing::TestParamInfo<FlagCase>& info) {
                             // GoogleTest needs unique test names made of letters and digits, such
                             // as "Method1Type2".
                             return "Method" + std::to_string(info.param.number) + "Type" +
                                    std::to_string(info.param.checkedType);
                         });

TEST(ConditionsFormRulesFlagsEdge, AnUnknownNumberOrTypePlaceIsSkipped)
{
    // Method 1 is a known number that maps to row 10, so the third list entry can be refused only
    // for its type place. The first two fail on the number itself.
    MethodTableState m = factoryLikeTable();
    CSelectAncList list;
    list.Add(listedMethod(0, 1, {1}));   // no such number
    list.Add(listedMethod(200, 1, {1})); // beyond the table
    list.Add(listedMethod(1, 8, {8}));   // an eighth type has no place
    R::SetFlagsFromMethodList(m, list, formMap());
    EXPECT_EQ(flagCount(m), 0);
    EXPECT_EQ(m.SelectedEntryCount, 0);
}

// ---- applying a list ----------------------------------------------------------------

TEST(ConditionsFormRulesApply, TheTickedTypesBecomeTheEntriesInTableOrder)
{
    MethodTableState m = factoryLikeTable();
    // The old case has as many entries as the new list has ticks. A rule that merely compared
    // counts, or kept old entries, would be caught by the method codes below.
    typANCINF rec = caseWith({entry(1, 3, 0), entry(1, 4, 0), entry(1, 5, 0)});
    CSelectAncList list;
    // Listed before method 1 although its row comes later. The entries must still come out as row
    // 10, then 18, 18, because they follow the table and not the list.
    list.Add(listedMethod(28, 2, {1, 2})); // KP, row 18
    list.Add(listedMethod(1, 2, {1}));     // row 10
    const MethodGridContent grid = R::ApplyMethodList(m, rec, list, formMap(), 1);

    ASSERT_EQ(rec.intTendonNum, 3);
    EXPECT_EQ(grid.RowCount, 3);
    EXPECT_EQ(rec.usrTENDON[0].intMeCode, 10);
    EXPECT_EQ(rec.usrTENDON[1].intMeCode, 18);
    EXPECT_EQ(rec.usrTENDON[1].intStaNo, 0);
    EXPECT_EQ(rec.usrTENDON[2].intStaNo, 1);
    EXPECT_EQ(rec.usrTENDON[2].strStaName, "B18");
    // The first place after the three entries must read as unused: class code 0 and lift-off index
    // -1.
    EXPECT_EQ(rec.usrTENDON[3].intCode, 0);
    EXPECT_EQ(rec.usrTENDON[3].LiftoffIndex, -1);
    // Three chosen types plus a closing {0, 0}. Readers of the list can stop at code 0, and
    // SelectedEntryCount leaves that closing item out.
    ASSERT_EQ(m.SelectedTypeList.size(), 4u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(m.SelectedTypeList[0], (SelectedType{10, 0}));
    EXPECT_EQ(m.SelectedTypeList[2], (SelectedType{18, 1}));
    EXPECT_EQ(m.SelectedTypeList[3], (SelectedType{0, 0}));
    EXPECT_EQ(m.SelectedEntryCount, 3);
}

TEST(ConditionsFormRulesApply, AListWithNothingTickedLeavesNoEntryBehind)
{
    // Method 28 is in the list without a tick, so being listed is not enough to be chosen. Both
    // old entries must be blanked, not just left behind a count of 0.
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({entry(1, 10, 0), entry(1, 18, 0)});
    CSelectAncList list;
    list.Add(listedMethod(28, 2, {}));
    const MethodGridContent grid = R::ApplyMethodList(m, rec, list, formMap(), 1);
    EXPECT_EQ(grid.RowCount, 0);
    EXPECT_EQ(rec.intTendonNum, 0);
    EXPECT_EQ(rec.usrTENDON[0].intCode, 0);
    EXPECT_EQ(rec.usrTENDON[1].intMeCode, 0);
}

TEST(ConditionsFormRulesApply, TwoMethodsNamingOnePlaceGiveOneEntryAndNoStaleOne)
{
    // Method 6 maps to row 17, place 0, both times. Setting the same flag again must not raise the
    // count, so the result is one entry and the second old entry is blanked.
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({entry(1, 3, 0), entry(1, 4, 0)});
    CSelectAncList list;
    list.Add(listedMethod(6, 1, {1}));
    list.Add(listedMethod(6, 1, {1})); // the same number twice: one place
    const MethodGridContent grid = R::ApplyMethodList(m, rec, list, formMap(), 1);
    EXPECT_EQ(grid.RowCount, 1);
    EXPECT_EQ(rec.intTendonNum, 1);
    EXPECT_EQ(rec.usrTENDON[1].intCode, 0);
    EXPECT_EQ(m.SelectedEntryCount, 1);
}

TEST(ConditionsFormRulesApply, ClearingEmptiesFlagsEntriesAndTheTypeList)
{
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({entry(1, 10, 0)});
    // Sets the flags from the case first, so that clearing has something to remove.
    R::LoadSelectionFromRecord(m, rec);
    const MethodGridContent grid = R::ClearSelection(m, rec, 1);
    EXPECT_EQ(grid.RowCount, 0);
    EXPECT_EQ(flagCount(m), 0);
    EXPECT_EQ(rec.intTendonNum, 0);
    // An empty selection still keeps the closing item, so the list has size 1 and not 0.
    EXPECT_EQ(m.SelectedTypeList.size(), 1u);
}

TEST(ConditionsFormRulesApply, ADetailSettingSurvivesANewListOfTheSameTypes)
{
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({});
    CSelectAncList list;
    list.Add(listedMethod(9, 2, {1})); // row 7: SSL-CE
    R::ApplyMethodList(m, rec, list, formMap(), 1);
    TypDetailItemInf d = rec.usrTENDONDetail[0];
    d.sngSigmaca = 12.5f;
    // Grid rows count from 1: row 1 is entry 0 of the case, here row 7 of the table. The value
    // must also reach the table's SelDetail, which is checked next.
    ASSERT_TRUE(R::StoreDetail(m, rec, 1, d));
    EXPECT_EQ(m.MethodTable[7].SelDetail[0].sngSigmaca, 12.5f);

    // The list still holds method 9, so the second call chooses row 7 again and adds row 18. The
    // detail stays with its type while the entries are rebuilt around it.
    list.Add(listedMethod(28, 2, {1}));
    R::ApplyMethodList(m, rec, list, formMap(), 1);
    ASSERT_EQ(rec.intTendonNum, 2);
    EXPECT_EQ(rec.usrTENDON[0].intMeCode, 7);
    EXPECT_EQ(rec.usrTENDONDetail[0].sngSigmaca, 12.5f);
}

// ---- the walk over the case ----------------------------------------------------

TEST(ConditionsFormRulesWalk, EntriesInTableOrderAreAllLoaded)
{
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({entry(1, 10, 0), entry(1, 18, 0), entry(1, 18, 1)});
    // Index 0 is the value in kgf/cm2 and index 1 the one in N/mm2; 10 kgf/cm2 is about 0.98
    // N/mm2. The table stores them as SelStrsAdh[unit][type], the unit first.
    rec.usrTENDON[1].sngStrsAdh = {10.0f, 0.98f};
    rec.usrTENDON[1].LiftoffIndex = 4;
    // Entry 2 is the second type of row 18, so its detail has to arrive at SelDetail[1] of that
    // row.
    rec.usrTENDONDetail[2].RSI_TauR = 1.5f;
    const MethodGridContent grid = R::LoadGridFromRecord(m, rec, 1);

    EXPECT_EQ(grid.RowCount, 3);
    EXPECT_EQ(rec.intTendonNum, 3);
    EXPECT_EQ(m.MethodTable[18].SelFlag[0], 1);
    EXPECT_EQ(m.MethodTable[18].SelStrsAdh[0][0], 10.0f);
    EXPECT_EQ(m.MethodTable[18].SelStrsAdh[1][0], 0.98f);
    EXPECT_EQ(m.MethodTable[18].SelLiftoffIndex[0], 4);
    EXPECT_EQ(m.MethodTable[18].SelDetail[1].RSI_TauR, 1.5f);
    ASSERT_EQ(m.SelectedTypeList.size(), 4u);
    EXPECT_EQ(m.SelectedTypeList[1], (SelectedType{18, 0}));
    // The grid was loaded for unit 1, so it shows 0.98 and not 10.
    EXPECT_EQ(grid.Rows[1].BondStress, 0.98f);
}

TEST(ConditionsFormRulesWalk, AnEntryOutOfOrderDropsWithEveryEntryAfterIt)
{
    MethodTableState m = factoryLikeTable();
    // The walk goes through the table once, forwards. After row 18 it cannot return to row 10, so
    // that entry stays unmatched and blocks the next one, although row 19 does lie ahead.
    typANCINF rec = caseWith({entry(1, 18, 0), entry(1, 10, 0), entry(1, 19, 0)});
    const auto matches = R::MatchRecordEntries(m, rec);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0], (R::RecordMatch{18, 0, 0}));

    // What the grid does not show does not stay in the case either.
    const MethodGridContent grid = R::LoadGridFromRecord(m, rec, 1);
    EXPECT_EQ(grid.RowCount, 1);
    EXPECT_EQ(rec.intTendonNum, 1);
    EXPECT_EQ(rec.usrTENDON[0].intMeCode, 18);
    EXPECT_EQ(rec.usrTENDON[1].intCode, 0);
}

TEST(ConditionsFormRulesWalk, ATypeWithoutNameGetsNoFlagAndNoRow)
{
    MethodTableState m = factoryLikeTable();
    // Row 12's second type is the blank one. Unlike an entry out of order, it is passed over and
    // the walk goes on to row 13.
    typANCINF rec = caseWith({entry(1, 12, 1), entry(1, 13, 0)});
    const auto matches = R::MatchRecordEntries(m, rec);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].TableRow, 13);
    // Entry is the position in the case as it was before loading. Loading then closes the gap,
    // which is why row 13 is at usrTENDON[0] below.
    EXPECT_EQ(matches[0].Entry, 1);
    const MethodGridContent grid = R::LoadGridFromRecord(m, rec, 1);
    EXPECT_EQ(m.MethodTable[12].SelFlag[1], 0);
    EXPECT_EQ(grid.RowCount, 1);
    EXPECT_EQ(rec.intTendonNum, 1);
    EXPECT_EQ(rec.usrTENDON[0].intMeCode, 13);
}

TEST(ConditionsFormRulesWalk, SelectedTypeEntriesFeedTheMarker)
{
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({entry(1, 18, 1)});
    R::LoadGridFromRecord(m, rec, 1);
    const auto entries = R::SelectedTypeEntries(m);
    // One selected type and the closing item with code 0.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Code, 18);
    EXPECT_EQ(entries[0].TypeIndex, 1);
    EXPECT_EQ(entries[1].Code, 0);
}

// ---- cells ----------------------------------------------------------------------------

TEST(ConditionsFormRulesCells, ABondStressChangesOnlyItsUnitAndItsRow)
{
    MethodTableState m = factoryLikeTable();
    typANCINF rec = caseWith({entry(1, 10, 0), entry(1, 18, 0)});
    rec.usrTENDON[1].sngStrsAdh = {10.0f, 0.98f};
    R::LoadGridFromRecord(m, rec, 1);
    // Grid row 2, unit 1: the new value goes to entry 1 of the case and to SelStrsAdh[1][0] of
    // table row 18. The value of the other unit is not converted to follow it, so 10 stays 10.
    ASSERT_TRUE(R::StoreBondStress(m, rec, 2, 1, 1.2f));
    EXPECT_EQ(rec.usrTENDON[1].sngStrsAdh[1], 1.2f);
    EXPECT_EQ(rec.usrTENDON[1].sngStrsAdh[0], 10.0f);
    EXPECT_EQ(m.MethodTable[18].SelStrsAdh[1][0], 1.2f);
    EXPECT_EQ(m.MethodTable[18].SelStrsAdh[0][0], 10.0f);
    EXPECT_EQ(rec.usrTENDON[0].sngStrsAdh[1], 0.0f);

    EXPECT_FALSE(R::StoreBondStress(m, rec, 3, 1, 5.0f)); // no such row
    // Grid rows are 1-based, so 0 is refused just like a row past the last entry.
    EXPECT_FALSE(R::StoreBondStress(m, rec, 0, 1, 5.0f));
    EXPECT_FALSE(R::StoreBondStress(m, rec, 1, 2, 5.0f)); // no such unit
}

// A method and design standard, with the reference sheet they must give and whether the picker
// opens for it. The two answers are separate: 1-19 has its own sheet 11 and still does not open.
struct ReferenceCase {
    std::int16_t code;
    std::int16_t meCode;
    std::uint8_t standard;
    std::int16_t choice;
    bool opens;
};

// The cast is needed because a std::uint8_t is streamed as a character, not as a number.
void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << "method " << c.code << "-" << c.meCode << ", standard " << static_cast<int>(c.standard);
}

class ConditionsFormRulesReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ConditionsFormRulesReference, SheetAndWhetherThePickerOpens)
{
    const ReferenceCase c = GetParam();
    EXPECT_EQ(R::BondReferenceOf(entry(c.code, c.meCode, 0), c.standard), (R::BondReference{c.choice, c.opens}));
}

// Some methods bring their own sheet, for example 1-2, which gives 6 even under standard 1. For
// 1-10 the standard decides: 0 gives sheet 0 and 1 gives sheet 2. Method 4-1 under standard 2
// gives -1 and the picker opens all the same.
INSTANTIATE_TEST_SUITE_P(ByMethod, ConditionsFormRulesReference,
                         ::testing::Values(ReferenceCase{1, 7, 0, 4, true}, ReferenceCase{1, 11, 0, 5, true},
                                           ReferenceCase{1, 2, 1, 6, true}, ReferenceCase{1, 17, 0, 9, true},
                                           ReferenceCase{1, 18, 0, 10, true}, ReferenceCase{1, 20, 0, 3, true},
                                           ReferenceCase{1, 19, 0, 11, false}, ReferenceCase{1, 6, 0, 0, false},
                                           ReferenceCase{1, 9, 1, 2, false}, ReferenceCase{2, 1, 0, 1, true},
                                           ReferenceCase{1, 10, 0, 0, true}, ReferenceCase{1, 10, 1, 2, true},
                                           ReferenceCase{4, 1, 2, -1, true}),
                         [](const ::testing::TestParamInfo<ReferenceCase>& info) {
                             const ReferenceCase& c = info.param;
                             // The standard has to be part of the name, because method 1-10
                             // appears twice and the names must differ.
                             return "Class" + std::to_string(c.code) + "Method" + std::to_string(c.meCode) +
                                    "Standard" + std::to_string(c.standard);
                         });

TEST(ConditionsFormRulesCells, EachDetailMethodOpensItsDialog)
{
    using D = R::DetailDialog;
    // For class 2 the type matters as well as the method: places 2 and 3 open the SEEE dialog,
    // place 1 opens none.
    const struct {
        typTENINF e;
        D dialog;
    } cases[] = {
        {entry(1, 7, 0), D::SSLCE},   {entry(1, 20, 1), D::SSLCE}, {entry(1, 11, 0), D::OPC},
        {entry(1, 15, 0), D::SSLPM},  {entry(1, 16, 0), D::SSLPM}, {entry(1, 17, 1), D::RSI},
        {entry(1, 19, 0), D::KUSABI}, {entry(2, 1, 2), D::SEEE},   {entry(2, 1, 3), D::SEEE},
        {entry(2, 1, 1), D::None},    {entry(1, 18, 0), D::None},  {entry(4, 1, 0), D::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(R::DetailDialogOf(c.e), c.dialog) << c.e.intCode << "," << c.e.intMeCode << "," << c.e.intStaNo;
    }
}

TEST(ConditionsFormRulesCells, EarthPressureAtRestFromPoissonsRatio)
{
    // The ratio is v / (1 - v), rounded to three places: 0.3 / 0.7 = 0.42857 gives 0.429. At v = 1
    // the divisor is zero, and the result is 0 instead of infinity.
    EXPECT_FLOAT_EQ(R::EarthPressureAtRest(0.3f), 0.429f);
    EXPECT_FLOAT_EQ(R::EarthPressureAtRest(0.25f), 0.333f);
    EXPECT_EQ(R::EarthPressureAtRest(1.0f), 0.0f);
}

TEST(ConditionsFormRulesCells, TheBondStressHeaderFollowsTheUnit)
{
    EXPECT_EQ(R::BondStressHeader(1), "ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ\nの許容付着\n応力度\nτb(N/mm2)");
    EXPECT_EQ(R::BondStressHeader(0), "ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ\nの許容付着\n応力度\nτb(kgf/cm2)");
}

// ---- closing ------------------------------------------------------------------------

TEST(ConditionsFormRulesClosing, TheAnchorageRuleByDeviceType)
{
    // Type 1 gives 1 and 1 whatever the method. Type 2 takes the two heads passed in, 5 and 6,
    // with method 1 and gets 0 with method 0. Type 3 takes them even with method 0, while types 0
    // and -1 get 0.
    const struct {
        std::int16_t type;
        std::int16_t method;
        std::int16_t liftoff;
        std::int16_t fixing;
    } cases[] = {
        {1, 0, 1, 1}, {1, 1, 1, 1}, {2, 0, 0, 0}, {2, 1, 5, 6}, {3, 0, 5, 6}, {0, 1, 0, 0}, {-1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        typANCINF rec = caseWith({entry(1, 10, 0), entry(1, 10, 1)});
        rec.usrTENDON[0].TeityakuType = c.type;
        // The case has two entries, so index 2 lies just past the count and must not be touched.
        rec.usrTENDON[2].LiftoffIndex = -1; // an unused entry stays as it is
        R::ApplyAnchorageRule(rec, c.method, 5, 6);
        EXPECT_EQ(rec.usrTENDON[0].LiftoffIndex, c.liftoff) << c.type << "/" << c.method;
        EXPECT_EQ(rec.usrTENDON[0].FixingIndex, c.fixing) << c.type << "/" << c.method;
        EXPECT_EQ(rec.usrTENDON[2].LiftoffIndex, -1);
    }
}

TEST(ConditionsFormRulesClosing, TheWindowClosesAfterTheResultOnlyForANextStep)
{
    // With 1 as first argument the window closes even for closed1 = 2, a value that keeps it open
    // when the first argument is 0.
    EXPECT_TRUE(R::ClosesAfterResult(1, 2));
    for (std::uint8_t closed1 : {0, 1, 3, 4}) {
        EXPECT_TRUE(R::ClosesAfterResult(0, closed1)) << int(closed1);
    }
    EXPECT_FALSE(R::ClosesAfterResult(0, 2));
    EXPECT_FALSE(R::ClosesAfterResult(0, 5));
}

TEST(ConditionsFormRulesClosing, TheBuildingStandardRefusalListsTheMethods)
{
    const Message m = R::KentikuRefusal();
    EXPECT_EQ(m.icon, MessageIcon::Information);
    EXPECT_TRUE(m.caption.empty());
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // text starts with this sentence.
    EXPECT_EQ(
        m.text.rfind("以下のアンカー工法は、建築基準に対応していないため、\n選択画面から削除してください。\n\n\n", 0),
        0u);
    EXPECT_NE(m.text.find("\n   ・くさび型アンカー"), std::string::npos);
}

// ---- entries ----------------------------------------------------------------------------

TEST(ConditionsFormRulesEntries, TheFrictionAnglePair)
{
    // Angles are in degrees, and the two functions undo each other: 30 gives 0.57735 and 0.57735
    // gives 30.
    EXPECT_FLOAT_EQ(R::TangentOfAngle(30.0f), 0.57735f);
    EXPECT_FLOAT_EQ(R::AngleOfTangent(0.57735f), 30.0f);
    EXPECT_FLOAT_EQ(R::TangentOfAngle(45.0f), 1.0f);
}

TEST(ConditionsFormRulesEntries, TheHorizontalForceFollowsTheUnitInForce)
{
    // Unit 0 is gravitational, unit 1 is SI. One tf is about 9.8 kN, so one decimal in kN is about
    // as fine as two in tf.
    const auto gravitational = R::HorizontalForceRuleOf(0);
    EXPECT_STREQ(gravitational.Check.format, "0.00");
    EXPECT_STREQ(gravitational.UnitCaptions[0], "tf/m");
    EXPECT_STREQ(gravitational.UnitCaptions[1], "tf/本");
    const auto si = R::HorizontalForceRuleOf(1);
    EXPECT_STREQ(si.Check.format, "0.0");
    EXPECT_STREQ(si.UnitCaptions[0], "kN/m");
    EXPECT_FLOAT_EQ(si.Check.maximum, 9999.9f);
}

TEST(ConditionsFormRulesEntries, StressRulesByUnit)
{
    EXPECT_FLOAT_EQ(R::SkinFrictionRule(0).maximum, 99.9f);
    EXPECT_STREQ(R::SkinFrictionRule(0).format, "0.0");
    EXPECT_FLOAT_EQ(R::FrictionStressRule(1).minimum, 0.01f);
    EXPECT_STREQ(R::FrictionStressRule(1).format, "0.00");
}

TEST(ConditionsFormRulesEntries, MethodChoiceOptions)
{
    EXPECT_EQ(R::SelectAncNumTypeOf(0), 1);
    EXPECT_EQ(R::SelectAncNumTypeOf(1), 1);
    EXPECT_EQ(R::SelectAncNumTypeOf(2), 0);
    // Option 0 gives an empty optional, which differs from selector 0; the other two options give
    // the option minus 1.
    EXPECT_FALSE(R::MethodListSelectorOf(0).has_value());
    EXPECT_EQ(R::MethodListSelectorOf(1), 0);
    EXPECT_EQ(R::MethodListSelectorOf(2), 1);
}

TEST(ConditionsFormRulesEntries, UserMethodRowsFromTheMaster)
{
    typTMSTINF row;
    row.intCode = 9;
    row.intMeCode = 2;
    row.strDltFlg = "1";
    row.strMeName = "USER";
    // The trailing blanks must be cut, so "U1  " becomes "U1". The deletion flag changes from the
    // text "1" to the number 1, and a type that was not set gives an empty name.
    row.usrSta[0].strStaName = "U1  ";
    const auto rows = R::UserMethodRowsOf({row});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].MT_CODE, 9);
    EXPECT_EQ(rows[0].MT_MECODE, 2);
    EXPECT_EQ(rows[0].MT_DLTFLG, 1);
    EXPECT_EQ(rows[0].MT_STANAME[0], "U1");
    EXPECT_EQ(rows[0].MT_STANAME[1], "");
}

// Leaving an entry whose check passed: the number stored (a blank as 0) and
// what the entry shows, aligned on the decimal point.
TEST(ConditionsFormRulesEntries, AClearedEntryStoresZeroAndShowsIt)
{
    // The rule's format rounds the stored number; the shown format then pads it to a number of
    // places before and after the point. With {"0.0", 2, 2}, 25 becomes "25.0 " and 0 becomes "
    // 0.0 ", so the points line up. A blank stores 0 even where the rule's minimum is higher, as
    // with Fs from 1.0.
    struct Case {
        const char* what;
        const char* text;
        R::EntryRule rule;
        R::ShownFormat shown;
        float value;
        const char* shownText;
    };
    const Case cases[] = {
        {"cleared tau (SI)", "", R::SkinFrictionRule(1), {"0.00", 2, 2}, 0.0f, " 0.00"},
        {"cleared tau a (gravitational)", "  ", R::FrictionStressRule(0), {"0.0", 2, 2}, 0.0f, " 0.0 "},
        {"cleared Fs", "", {"設計安全率", 1.0f, 9.9f, "0.0"}, {"0.0", 2, 2}, 0.0f, " 0.0 "},
        {"cleared rounding unit", "", {"丸め単位", 0.1f, 5.0f, "0.0"}, {"0.0", 2, 2}, 0.0f, " 0.0 "},
        {"cleared PFs", "", {"計画安全率", 0.01f, 9.99f, "0.00"}, {"0.00", 1, 2}, 0.0f, "0.00"},
        {"Fs rounded through its format", "1.25", {"設計安全率", 1.0f, 9.9f, "0.0"}, {"0.0", 2, 2}, 1.3f, " 1.3 "},
        {"tau 25 (gravitational)", "25", R::SkinFrictionRule(0), {"0.0", 2, 2}, 25.0f, "25.0 "},
        {"PFs", "1.2", {"計画安全率", 0.01f, 9.99f, "0.00"}, {"0.00", 1, 2}, 1.2f, "1.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const R::StoredEntry entry = R::StoreEntryText(c.text, c.rule, c.shown);
        EXPECT_FLOAT_EQ(entry.Value, c.value);
        EXPECT_EQ(entry.Shown, c.shownText);
    }
}

} // namespace
} // namespace tarvek::anchor
