/*
 * Tests the records behind the quantity table: the frame conditions, the diameter lookups and the
 * table of 15 rows, 5 columns and 7 notes. Cells are written as text, value or integer and read
 * back as formatted text, while flags and kind texts together decide which rows are shown. The
 * last test checks that the library state hands out the same records through both of its
 * accessors.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

TEST(CribQuantityRecordsTest, ConditionsStartNotEnteredWithTheDefaultTexts)
{
    const WAKU_INPUTDATA d;
    EXPECT_EQ(d.separateLengths, 1);
    // Lengths not entered hold -9e32 and counts the smallest int, so a real 0 stays distinct from
    // no entry. The int is written as a subtraction because 2147483648 does not fit an int
    // literal.
    EXPECT_EQ(d.verticalLength, -9e32);
    EXPECT_EQ(d.totalLength, -9e32);
    EXPECT_EQ(d.gridPoints, -2147483647 - 1);
    EXPECT_EQ(d.subAnchors, -2147483647 - 1);
    EXPECT_EQ(d.deductedLength, -9e32);
    EXPECT_EQ(d.mortarSpec, "f'ck＝18N/mm2");
    EXPECT_EQ(d.concreteSpec, "18-8-25");
    EXPECT_EQ(d.showShotcrete + d.showAnchors + d.showInnerArea + d.showDrainCut + d.correctionOn, 0);
    EXPECT_EQ(d.mainRebarDiameter, -1);
    EXPECT_EQ(d.mainAnchorDiameter, -1);
    EXPECT_EQ(d.subAnchorDiameter, -1);
}

TEST(CribQuantityRecordsTest, DiameterNamesAndUnitMassesByIndex)
{
    struct Case {
        int index;
        const char* name;
        double mass;
    };
    // Valid indexes are 0 to 11. The values just outside, -1 (the default, nothing chosen) and 12,
    // give an empty name and the not-entered mass.
    const Case cases[] = {{0, "D10", 0.56},  {1, "D13", 0.995}, {5, "D25", 3.98},
                          {11, "D51", 15.9}, {-1, "", -9e32},   {12, "", -9e32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(WakuDiameterName(c.index), c.name);
        EXPECT_EQ(WakuUnitMass(c.index), c.mass);
    }
}

TEST(CribQuantityRecordsTest, ValueCellsLineUpTheirPoints)
{
    struct Case {
        int column;
        double value;
        int decimals;
        const char* text;
    };
    // Column 5 is padded as if for three decimals: 190.50 gets one blank, 7.5 two, while no
    // decimals get none. Other columns are not padded, and 0 empties the cell. Decimals are held
    // to 0 to 15, so 20 gives 15 and -3 gives 0. 1.005 gives 1.00 because the nearest double lies
    // just below it, and 2.5 without decimals goes to the even 2.
    const Case cases[] = {
        {5, 190.5, 2, "190.50 "}, {5, 0.3, 3, "0.300"},
        {5, 7.5, 1, "7.5  "},     {5, 12.0, 0, "12"},
        {3, 190.5, 2, "190.50"},  {2, 7.5, 1, "7.5"},
        {5, 0.0, 2, ""},          {5, -118.5, 1, "-118.5  "},
        {5, 1.005, 2, "1.00 "},   {5, 2.5, 20, "2.500000000000000"},
        {5, 2.5, -3, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CWakuSuuryouHyouData t;
        t.SetItemText(c.column, 4, "old");
        t.SetItemValue(c.column, 4, c.value, c.decimals);
        EXPECT_EQ(t.GetItemText(c.column, 4), c.text);
    }
}

TEST(CribQuantityRecordsTest, IntegerCellsAndCellsOutsideTheTable)
{
    CWakuSuuryouHyouData t;
    // An integer in column 5 gets four blanks, for the point and three decimals, unlike a value
    // written with no decimals.
    t.SetItemInt(5, 3, 50);
    t.SetItemInt(3, 3, 50);
    EXPECT_EQ(t.GetItemText(5, 3), "50    ");
    EXPECT_EQ(t.GetItemText(3, 3), "50");
    t.SetItemInt(5, 3, 0);
    EXPECT_EQ(t.GetItemText(5, 3), "");

    // Columns run from 1 to 5, rows from 0 to 14 and notes from 0 to 6. Writes outside are
    // ignored, which comparing the whole record proves; reads outside give an empty text or 0.
    const CWakuSuuryouHyouData before = t;
    t.SetItemText(0, 3, "x");
    t.SetItemText(6, 3, "x");
    t.SetItemText(1, 15, "x");
    t.SetItemText(1, -1, "x");
    t.SetItemValue(6, 0, 1.0, 2);
    t.SetItemInt(0, 0, 1);
    t.SetRowUse(15, 1);
    t.SetNote(7, "x");
    t.SetNote(-1, "x");
    EXPECT_EQ(t, before);
    EXPECT_EQ(t.GetItemText(6, 0), "");
    EXPECT_EQ(t.GetRowUse(-1), 0);
    EXPECT_EQ(t.GetNote(7), "");
}

TEST(CribQuantityRecordsTest, ShownRowsNeedTheFlagAndAKind)
{
    CWakuSuuryouHyouData t;
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(t.GetRowUse(row), 1);
    for (int row = 5; row < 15; ++row)
        EXPECT_EQ(t.GetRowUse(row), 0);
    // In use but no 種別 yet: nothing is shown.
    EXPECT_EQ(t.GetUseRowCount(), 0);
    const WakuSuuryouRow someRow;
    // Starts out non-null, so the null below shows that a failed lookup clears the pointer.
    const WakuSuuryouRow* row = &someRow;
    EXPECT_EQ(t.GetUseRow(0, &row), -1);
    EXPECT_EQ(row, nullptr);

    t.SetItemText(1, 2, "総枠長");
    t.SetItemText(1, 6, "水切りコンクリート延長"); // flag 0: hidden
    t.SetItemText(1, 9, "型枠");
    t.SetRowUse(9, 1);
    t.SetItemText(1, 12, "補助アンカー");
    t.SetRowUse(12, 1);
    EXPECT_EQ(t.GetUseRowCount(), 3);
    EXPECT_EQ(t.GetUpperUseRowCount(), 1);
    // GetUseRow turns a position among the shown rows into a table row: rows 2, 9 and 12 are at
    // positions 0, 1 and 2. Of these, row 2 alone is in the upper block.
    EXPECT_EQ(t.GetUseRow(0), 2);
    EXPECT_EQ(t.GetUseRow(1, &row), 9);
    // Columns count from 1 but cells from 0, so the kind in column 1 is cells[0].
    EXPECT_EQ(row->cells[0], "型枠");
    EXPECT_EQ(t.GetUseRow(2), 12);
    EXPECT_EQ(t.GetUseRow(3), -1);
    EXPECT_EQ(t.GetUseRow(-1), -1);
}

TEST(CribQuantityRecordsTest, NotesCountTheNonEmptyOnes)
{
    CWakuSuuryouHyouData t;
    EXPECT_EQ(t.GetNoteCount(), 0);
    t.SetNote(0, "a");
    // The notes between stay empty, so the count is of filled notes and not the last index plus
    // one.
    t.SetNote(6, "g");
    EXPECT_EQ(t.GetNoteCount(), 2);
    EXPECT_EQ(t.GetNote(6), "g");
    t.ClearNotes();
    EXPECT_EQ(t.GetNoteCount(), 0);
    EXPECT_EQ(t.GetNote(0), "");
}

TEST(CribQuantityRecordsTest, TheLibraryStateKeepsOneRecordOfEach)
{
    SlopeLibraryState state;
    state.CribQuantity().m_inputData.gridPoints = 50;
    state.CribQuantity().m_Suuryouhyoudata.SetNote(0, "n");
    EXPECT_EQ(state.CribQuantityShared()->m_inputData.gridPoints, 50);
    EXPECT_EQ(state.CribQuantityShared()->m_Suuryouhyoudata.GetNote(0), "n");
}

} // namespace
} // namespace tarvek::cad::slope
