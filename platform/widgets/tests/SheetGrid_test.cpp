// A table file's sheet on the grid and back: every kind of column shows as
// the file holds it, the header rows stand over the columns, and an edit
// comes back into the sheet while everything else stays as it was.

#include "platform/widgets/SheetGrid.h"

#include "platform/widgets/SpreadGrid.h"

#include <gtest/gtest.h>

namespace tarvek::widgets::sheet_grid_test {
namespace {

sheets::Sheet sample()
{
    sheets::Sheet s(4, 3);
    s.setColumnType(2, sheets::CellType::Number);
    s.setColumnType(3, sheets::CellType::Number);
    s.setColumnType(4, sheets::CellType::Flag);
    s.addHeaderRow({"呼び名", "内径\n(mm)", "A\n(cm2)", "選択"});
    const char* rows[3][4] = {{"D10", "9", "0.7133", "1"}, {"D13", "", "1.267", "0"}, {"", "22", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            s.setCell(r + 1, c + 1, rows[r][c]);
    return s;
}

TEST(SheetGrid, ShowsEveryColumnAsTheFileHoldsIt)
{
    SpreadGrid grid;
    ShowSheet(grid, sample());
    EXPECT_EQ(grid.maxCols(), 4);
    EXPECT_EQ(grid.maxRows(), 3);
    EXPECT_EQ(grid.headerText(0, 2), QStringLiteral("内径\n(mm)"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("D10"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("9"));      // no decimals in its column
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("0.7133")); // four decimals kept
    EXPECT_EQ(grid.text(2, 2), QString());
    EXPECT_TRUE(grid.isChecked(4, 1));
    EXPECT_FALSE(grid.isChecked(4, 2));
    EXPECT_EQ(grid.cellType(3, 2), CellType::Float);
    EXPECT_EQ(grid.cellType(4, 3), CellType::CheckBox);
}

TEST(SheetGrid, ReadingBackGivesTheSheetWithTheEdits)
{
    SpreadGrid grid;
    const sheets::Sheet original = sample();
    ShowSheet(grid, original);
    sheets::Sheet back = original;
    ReadSheet(grid, back);
    sheets::Sheet expected = original;
    expected.setCell(3, 4, "0"); // an empty flag reads as not ticked
    // "1.267" shows as 1.2670 beside 0.7133 and still reads back as the file
    // wrote it.
    EXPECT_EQ(back, expected);

    grid.setText(2, 2, QStringLiteral("12"));
    grid.setChecked(4, 2, true);
    grid.setText(1, 3, QStringLiteral("D22"));
    ReadSheet(grid, back);
    EXPECT_EQ(back.cell(2, 2), "12");
    EXPECT_EQ(back.cell(2, 4), "1");
    EXPECT_EQ(back.cell(3, 1), "D22");
    EXPECT_EQ(back.headerRows(), original.headerRows());
    EXPECT_EQ(back.cell(1, 3), "0.7133");
}

} // namespace
} // namespace tarvek::widgets::sheet_grid_test
