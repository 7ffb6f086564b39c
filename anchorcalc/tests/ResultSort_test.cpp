/*
 * Checks how result rows are brought into display order: a text key is made for each row from its
 * codes, the keys are sorted, and the row number behind the colon leads back to the row. Mode 1
 * follows the sorted keys; mode 0 and unknown modes keep the calculation order. The dialog tests
 * run the same path on a filled state, where choosing another order must refill the table and the
 * lists beside it together. Keys must therefore be stored in step with the rows before the table
 * is filled.
 */
#include "anchorcalc/engine/ResultSort.h"

#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/ResultTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::anchor {
namespace {

using namespace ResultSort;

TEST(ResultSortKeys, FixedWidthParts)
{
    // The parts are 3, 3, 2 and 4 digits wide, then a colon and 4 digits for the row: 001, 001,
    // 00, 0003, then 0000.
    EXPECT_EQ(MakeSortKey(1, 1, 0, 3, 0), "001001000003:0000");
    EXPECT_EQ(MakeSortKey(12, 20, 6, kNoSpecNumber, 123), "012020069999:0123");
    // Wider values keep all their digits; a damaged negative part prints
    // as Format(-1, "00").
    EXPECT_EQ(MakeSortKey(1000, 1, 0, 3, 10000), "1000001000003:10000");
    EXPECT_EQ(MakeSortKey(1, 1, -1, 3, 0), "001001-010003:0000");
    // The target already holds a longer text, so a leftover tail would show if the key were
    // written over it without shortening it.
    std::string key = "a much longer text that the key replaces";
    AssignSortKey(key, 1, 6, 2, 7, 31);
    EXPECT_EQ(key, "001006020007:0031");
}

TEST(ResultSortKeys, UsualKeysSortByMethodTypeSpecificationAndRow)
{
    const std::vector<std::string> keys = {"001006000003:0002", "001001009999:0003", "001001000005:0000",
                                           "001001000003:0001", "002001020004:0004"};
    // Keys 3, 2 and 1 share method and type and differ in the specification: 3, 5, 9999. The
    // number for "none found" thus puts such a row behind the others of its type, but still before
    // the next type.
    EXPECT_EQ(SortedKeyOrder(keys), (std::vector<std::size_t>{3, 2, 1, 0, 4}));
    EXPECT_EQ(SortedKeyList(keys),
              (std::vector<std::string>{"001001000003:0001", "001001000005:0000", "001001009999:0003",
                                        "001006000003:0002", "002001020004:0004"}));
}

TEST(ResultSortKeys, RowIndexOfKey)
{
    EXPECT_EQ(RowIndexOfKey("001001000003:0012"), 12);
    EXPECT_EQ(RowIndexOfKey("001001000003:10000"), 10000); // a run beyond 9999 rows
    EXPECT_EQ(RowIndexOfKey("0042"), 42);                  // no colon: the last four bytes
    EXPECT_EQ(RowIndexOfKey("001001000003:"), std::nullopt);
    EXPECT_EQ(RowIndexOfKey("001001000003:00a1"), std::nullopt);
    // The digits are fine but the number exceeds 32767, the largest 16-bit row index, so the key
    // names no row.
    EXPECT_EQ(RowIndexOfKey("001001000003:99999"), std::nullopt);
}

// Keys of the usual length whose group holds a byte just below or above the
// digits ('/', ':', '-' of a damaged part) are not read as numbers: their
// groups sort as text.
TEST(ResultSortKeys, UsualLengthKeysWithANonDigitSortAsText)
{
    const std::vector<std::string> keys = {"001001000003:0001", "001-01000003:0000", "0010010/0003:0002",
                                           "0010:1000003:0003", "001001000002:0004"};
    // In byte order '-' and '/' come before the digits and ':' after them. Key 1 differs first at
    // its '-', key 2 at its '/', so both lead; key 3 has ':' where the others have 0 and goes
    // last.
    EXPECT_EQ(SortedKeyOrder(keys), (std::vector<std::size_t>{1, 2, 4, 0, 3}));
}

TEST(ResultSortKeys, FiveDigitRowIndexSortsAfterFourDigits)
{
    const auto sorted = SortedKeyList({"001001000003:10000", "001001000003:9999", "001001000002:10001"});
    // Compared as plain text, 10000 would come before 9999 because 1 is less than 9. The group
    // before the colon still decides first, so row 10001 of specification 2 leads.
    EXPECT_EQ(sorted, (std::vector<std::string>{"001001000002:10001", "001001000003:9999", "001001000003:10000"}));
}

TEST(ResultSortOrder, MethodThenTypeThenSpecificationThenInclination)
{
    // Calculation order: three inclinations, each with the entries
    // (method 2 type 1), (method 1 type 0), (method 1 type 1).
    struct Entry {
        std::int16_t meCode, staNo;
    };
    const Entry entries[] = {{2, 1}, {1, 0}, {1, 1}};
    // Specification numbers by inclination and entry; 9999: none found.
    const std::int16_t spec[3][3] = {{4, 2, 1}, {4, 3, 9999}, {5, 2, 0}};
    std::vector<std::string> keys;
    std::int16_t row = 0;
    // Rows are numbered by inclination first, so row = 3 * inc + e; row 7 is the third inclination
    // with the entry of method 1 type 0. Equal specifications fall back on this number, which
    // keeps the smaller inclination first: 1 before 7.
    for (int inc = 0; inc < 3; ++inc)
        for (int e = 0; e < 3; ++e)
            keys.push_back(MakeSortKey(1, entries[e].meCode, entries[e].staNo, spec[inc][e], row++));

    const auto order = DisplayOrder(1, SortedKeyList(keys), row);
    // method 1 type 0: rows 1 (spec 2), 7 (spec 2), 4 (spec 3);
    // method 1 type 1: rows 8 (spec 0), 2 (spec 1), 5 (none);
    // method 2 type 1: rows 0 (spec 4), 3 (spec 4), 6 (spec 5).
    EXPECT_EQ(order, (std::vector<std::int16_t>{1, 7, 4, 8, 2, 5, 0, 3, 6}));
    // Mode 0 ignores the keys, sorted as they are.
    EXPECT_EQ(DisplayOrder(0, SortedKeyList(keys), row), (std::vector<std::int16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ResultSortOrder, KeysThatNameNoRowOrARowTwice)
{
    const std::vector<std::string> keys{"001001000001:0001", "001001000002:0001", "001001000003:0009", "bad"};
    // The first key gives row 1, the second names it again, 9 is outside the three rows and "bad"
    // has no number. Rows 0 and 2, which no key named, follow in calculation order, so every row
    // is shown exactly once.
    EXPECT_EQ(DisplayOrder(1, keys, 3), (std::vector<std::int16_t>{1, 0, 2}));
    EXPECT_EQ(DisplayOrder(1, {}, 3), (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(DisplayOrder(2, keys, 3), (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_TRUE(DisplayOrder(1, keys, 0).empty());
}

TEST(ResultSortDialog, OptionSelectedOnOpening)
{
    EXPECT_EQ(OptionOfMode(0), kOptionByAngle);
    EXPECT_EQ(OptionOfMode(1), kOptionByMethod);
    EXPECT_EQ(OptionOfMode(2), kOptionNone);
    EXPECT_EQ(OptionOfMode(-1), kOptionNone);
}

// One method with two tendon types at two inclinations, in calculation
// order (20°, type 1), (20°, type 0), (30°, type 1), (30°, type 0).
class ResultSortDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.UnitFlag = 1;
        s.Criteria.pusrIniM2.sngUpp = 10.0f;
        s.IncAngles = {20.0f, 30.0f};
        typTMSTINF head;
        head.intCode = 1;
        head.strMeName = "PC鋼より線";
        typTMSTINF method;
        method.intCode = 1;
        method.intMeCode = 1;
        method.strMeName = "仮設アンカー";
        method.intStaNum = 2;
        method.usrSta[0].strStaTitl = "○5";
        method.usrSta[1].strStaTitl = "○6";
        // The order counts: the rows below refer to the method by its index 1 in this cache.
        s.TmstCache = {head, method};
        for (std::int16_t i = 0; i < 4; ++i) {
            typTENDONINF t;
            t.intCode = 1;
            t.intMeCode = 1;
            // Even rows get type 1 and odd rows type 0, so sorting by method has to change the
            // calculation order.
            t.intStCode = static_cast<std::int16_t>(i % 2 == 0 ? 1 : 0);
            t.intNum = i;
            t.strName = "SPEC" + std::to_string(i);
            s.TendonCache.push_back(t);

            typCALRES r;
            r.usrTendon.intCode = 1;
            r.usrTendon.intMeCode = 1;
            r.usrTendon.intStaNo = t.intStCode;
            r.intIncNo = static_cast<std::int16_t>(i / 2);
            r.intTmstMethod = 1;
            r.intTendonNo = i;
            r.intMethodKind = 0;
            r.sngTd = 100.0f;
            r.sngLaDes = 4.0f;
            s.CalcRows.push_back(r);
            s.SortKeys.push_back(MakeSortKey(1, 1, t.intStCode, t.intNum, i));
        }
        s.CalcRowCount = 4;
        // Comes last because the table is filled from the rows, their count, the keys and the
        // caches set above.
        basCal::FillResultTable(s);
    }

    std::vector<std::string> SpecColumn() const
    {
        std::vector<std::string> v;
        for (const auto& row : s.ResultTable.rows)
            v.push_back(row.cell(kColSpec).text);
        return v;
    }

    AnchorState s;
};

TEST_F(ResultSortDialogTest, OkWithoutChangeOnlyClearsTheSelectionFlag)
{
    // The fill counter shows whether the table was rebuilt, which equal contents alone could not
    // tell.
    const auto fills = s.ResultTable.fillCount;
    for (std::int16_t option : {kOptionByAngle, kOptionNone}) {
        s.HasChangedFlag = true;
        EXPECT_FALSE(ApplyOption(s, option));
        EXPECT_EQ(s.ResultTable.fillCount, fills);
        EXPECT_FALSE(s.HasChangedFlag);
        EXPECT_EQ(s.ResultSortMode, 0);
    }
}

TEST_F(ResultSortDialogTest, ByMethodAndBackRestoresTheCalculationOrder)
{
    const auto calcOrderTable = SpecColumn();
    const auto calcOrderKekka = s.KekkaRows;
    const auto calcOrderAnc = s.AncDataRows;
    EXPECT_EQ(calcOrderTable, (std::vector<std::string>{"SPEC0", "SPEC1", "SPEC2", "SPEC3"}));

    s.HasChangedFlag = true;
    EXPECT_TRUE(ApplyOption(s, kOptionByMethod));
    EXPECT_EQ(s.ResultSortMode, 1);
    EXPECT_FALSE(s.HasChangedFlag);
    // Type 0 rows first (by specification number), then type 1.
    EXPECT_EQ(SpecColumn(), (std::vector<std::string>{"SPEC1", "SPEC3", "SPEC0", "SPEC2"}));
    EXPECT_EQ(s.KekkaRows[0].Tendon, "SPEC1");
    EXPECT_EQ(s.KekkaRows[0].Syubetu, "○5");
    EXPECT_EQ(s.AncDataRows[1].Int_Stdd2, 2);
    EXPECT_EQ(s.AncDataRows[3].Int_Stdd2, 1);
    EXPECT_EQ(basCal::GetResultIndex(s, s.ResultSortMode, 1), 1);

    EXPECT_TRUE(ApplyOption(s, kOptionByAngle));
    EXPECT_EQ(s.ResultSortMode, 0);
    // Going back must restore the table and both lists exactly, so nothing may be lost or
    // reordered in the stored rows while sorted.
    EXPECT_EQ(SpecColumn(), calcOrderTable);
    EXPECT_EQ(s.KekkaRows, calcOrderKekka);
    EXPECT_EQ(s.AncDataRows, calcOrderAnc);
}

TEST_F(ResultSortDialogTest, CheckMarkTravelsWithItsRow)
{
    // The opener stores the marks into the rows before the dialog opens.
    s.CalcRows[2].intCheck = 1;
    ASSERT_TRUE(ApplyOption(s, kOptionByMethod));
    // The mark is looked up by the calculation index each table row carries, not by its position.
    // Row 2 moves from the third place to the last, and its mark must go with it.
    for (const auto& row : s.ResultTable.rows)
        EXPECT_EQ(row.cell(kColCheck).text, row.resultIndex == 2 ? "1" : "0");
    EXPECT_EQ(s.ResultTable.rows[3].cell(kColCheck).text, "1");
}

TEST_F(ResultSortDialogTest, ModeFromTheMainProgramOutsideBothOptions)
{
    s.ResultSortMode = 5; // as the main program may hand back through PosSortKey
    EXPECT_EQ(OptionOfMode(s.ResultSortMode), kOptionNone);
    basCal::FillResultTable(s);
    EXPECT_EQ(SpecColumn(), (std::vector<std::string>{"SPEC0", "SPEC1", "SPEC2", "SPEC3"}));
    // The rows are in calculation order already, yet this counts as a change, because the stored
    // mode 5 differs from the chosen 0.
    EXPECT_TRUE(ApplyOption(s, kOptionByAngle));
    EXPECT_EQ(s.ResultSortMode, 0);
}

} // namespace
} // namespace tarvek::anchor
