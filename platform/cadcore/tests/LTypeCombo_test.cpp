/*
 * Checks the rows offered for choosing a line type and the mapping between a stored line type
 * number and its row. Line type n sits in row n + 1, because row 0 is taken by -1. A number
 * outside the table falls back to row 0 in one direction and to -1 in the other.
 */
#include "platform/cadcore/LTypeCombo.h"

#include <gtest/gtest.h>

namespace tarvek::cad {
namespace {

TEST(LTypeCombo, RowZeroStandsForMinusOneThenEveryLineTypeShiftedByOne)
{
    CLTypeArray table;
    table.SetDefaultLType();
    const std::vector<LTypeComboRow> rows = LTypeComboRows(table);
    // Nine default line types and row 0 before them.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].lineType, -1);
    EXPECT_FALSE(rows[0].hasPen);
    EXPECT_EQ(rows[0].name, kLTypeComboDefaultRow);
    // Line type 0 of a new drawing: solid, width number 3 (0.25 mm), green
    // on screen; line type 4 the dotted one in cyan.
    EXPECT_EQ(rows[1].lineType, 0);
    EXPECT_EQ(rows[1].name, "直線");
    EXPECT_EQ(rows[1].pen, (LinePen{0x00FF00, 0.25, 0}));
    EXPECT_EQ(rows[5].lineType, 4);
    EXPECT_EQ(rows[5].name, "点線");
    EXPECT_EQ(rows[5].pen, (LinePen{0xFFFF00, 0.13, 2}));
}

TEST(LTypeCombo, StoredValuesAndRowsMapBothWaysAndStrayNumbersFallToRowZero)
{
    CLTypeArray table;
    table.SetDefaultLType();
    struct Case {
        int lineType;
        int row;
    };
    // The last line type is 8, in row 9; 9 is one past it and falls to row 0.
    for (const Case c : {Case{-1, 0}, Case{0, 1}, Case{8, 9}, Case{9, 0}, Case{-5, 0}}) {
        EXPECT_EQ(LTypeComboRowOf(table, c.lineType), c.row) << c.lineType;
    }
    for (const Case c : {Case{-1, 0}, Case{0, 1}, Case{8, 9}, Case{-1, 10}, Case{-1, -1}}) {
        EXPECT_EQ(LTypeComboLineTypeOf(table, c.row), c.lineType) << c.row;
    }
    CLTypeArray empty;
    // Row 0 is there even for an empty table, so line type 0 has no row of its own and maps to it.
    EXPECT_EQ(LTypeComboRows(empty).size(), 1u);
    EXPECT_EQ(LTypeComboRowOf(empty, 0), 0);
}

} // namespace
} // namespace tarvek::cad
