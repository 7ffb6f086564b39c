/*
 * Checks the sheet format both ways: file text goes through parseSheet and its cells or its fault
 * are compared, and sheets go through saveSheet and loadSheet in a scratch folder and must come
 * back equal. Malformed input is table-driven, one BadInput per named case, all run by the same
 * SheetFileFault body. The save generation is counted for the whole process, so the tests compare
 * it with a value taken inside the same test, not with a fixed number.
 */
#include "platform/sheets/Sheet.h"

#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::sheets {
namespace {

using test_support::ScratchDir;

const std::string kHead = "TARVEK-SHEET\t1\ncolumns\t3\ntypes\tF\tT\tN\nheader\t\t呼び径\\n名称\tφ(mm)\ndata\n";

TEST(SheetFile, ReadsHeadersTypesAndCells)
{
    const Sheet s = parseSheet(kHead + "1\tD10\t9.53\n\tD13\t\n", "KoIkei.dat");
    ASSERT_EQ(s.columnCount(), 3);
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.columnType(1), CellType::Flag);
    EXPECT_EQ(s.columnType(2), CellType::Text);
    EXPECT_EQ(s.columnType(3), CellType::Number);
    ASSERT_EQ(s.headerRows().size(), 1U);
    EXPECT_EQ(s.headerRows()[0][1], "呼び径\n名称");
    EXPECT_EQ(s.cell(1, 2), "D10");
    EXPECT_EQ(s.cell(1, 3), "9.53");
    EXPECT_EQ(s.cell(2, 1), "");
    EXPECT_EQ(s.cell(2, 3), "");
    // Rows past the last data row read empty, like unused grid rows.
    EXPECT_EQ(s.cell(40, 2), "");
    EXPECT_THROW((void)s.cell(0, 1), VbError);
    EXPECT_THROW((void)s.cell(1, 4), VbError);
}

TEST(SheetFile, ToleratesCrLfAndAMissingLastLineEnd)
{
    // The last row has no line end and still counts. A CR left in place would make the first cell
    // "5" plus CR, which is no number.
    const Sheet s = parseSheet("TARVEK-SHEET\t1\r\ncolumns\t1\r\ntypes\tN\r\ndata\r\n5\r\n6", "x.dat");
    ASSERT_EQ(s.rowCount(), 2);
    EXPECT_EQ(s.cell(2, 1), "6");
}

// row and column are 0 where the fault is not pinned to a data row or a cell; a bad type or header
// cell has row 0 but a real column.
struct BadInput {
    const char* what;
    std::string bytes;
    int line;
    int row;
    int column;
};

class SheetFileFault : public ::testing::TestWithParam<BadInput> {};

TEST_P(SheetFileFault, NamesFileLineRowAndColumn)
{
    const BadInput& bad = GetParam();
    try {
        (void)parseSheet(bad.bytes, "KoH.dat");
        FAIL() << "accepted";
    } catch (const SheetFormatError& e) {
        EXPECT_EQ(e.number(), VbError::kInvalidFileFormat);
        EXPECT_EQ(e.file(), "KoH.dat");
        EXPECT_EQ(e.line(), bad.line) << e.what();
        EXPECT_EQ(e.row(), bad.row) << e.what();
        EXPECT_EQ(e.column(), bad.column) << e.what();
        const std::string text = e.what();
        EXPECT_NE(text.find("KoH.dat の " + std::to_string(bad.line) + " 行目"), std::string::npos) << text;
        if (bad.column > 0) {
            EXPECT_NE(text.find(" " + std::to_string(bad.column) + " 列目"), std::string::npos) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SheetFileFault,
    ::testing::Values(BadInput{"empty file", "", 1, 0, 0}, BadInput{"wrong magic", "TARVEK-SHEET\t2\n", 1, 0, 0},
                      BadInput{"zero columns", "TARVEK-SHEET\t1\ncolumns\t0\n", 2, 0, 0},
                      BadInput{"column count not a number", "TARVEK-SHEET\t1\ncolumns\tx\n", 2, 0, 0},
                      BadInput{"unknown type", "TARVEK-SHEET\t1\ncolumns\t2\ntypes\tN\tQ\n", 3, 0, 2},
                      BadInput{"type count short", "TARVEK-SHEET\t1\ncolumns\t2\ntypes\tN\n", 3, 0, 0},
                      BadInput{"no data line", "TARVEK-SHEET\t1\ncolumns\t1\ntypes\tN\n", 4, 0, 0},
                      BadInput{"short header", "TARVEK-SHEET\t1\ncolumns\t2\ntypes\tN\tN\nheader\ta\ndata\n", 4, 0, 0},
                      BadInput{"unknown keyword", "TARVEK-SHEET\t1\ncolumns\t1\ntypes\tN\nrows\t3\ndata\n", 4, 0, 0},
                      BadInput{"letters in a number cell", kHead + "1\tD10\t9.53\n1\tD13\t1x3\n", 7, 2, 3},
                      BadInput{"blanks in a number cell", kHead + "1\tD10\t \n", 6, 1, 3},
                      BadInput{"comma decimal", kHead + "1\tD10\t9,53\n", 6, 1, 3},
                      BadInput{"too few cells", kHead + "1\tD10\t9.53\n1\tD13\n", 7, 2, 0},
                      BadInput{"too many cells", kHead + "1\tD10\t9.53\t4\n", 6, 1, 0},
                      BadInput{"bad escape", kHead + "1\tD\\x10\t9.53\n", 6, 1, 2},
                      BadInput{"bad escape in a header", "TARVEK-SHEET\t1\ncolumns\t1\ntypes\tT\nheader\ta\\\ndata\n",
                               4, 0, 1},
                      BadInput{"not UTF-8", kHead + "1\tD\x82\xa0\t1\n", 6, 0, 0},
                      BadInput{"lone CR", kHead + "1\tD10\r\t1\n", 6, 0, 0}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return test_support::CaseName(info.param.what); });

TEST(SheetFile, NumberCellGrammar)
{
    for (const char* good : {"", "0", "-12", "0.7133", "1.5e3", "2E-2"}) {
        EXPECT_TRUE(isNumberCell(good)) << good;
    }
    // A point needs a digit on both sides, an exponent needs digits, and the last entry is a
    // full-width digit, which is not ASCII.
    for (const char* bad : {" ", "1 ", "+1", ".5", "5.", "1e", "-", "0x10", "1,5", "１"}) {
        EXPECT_FALSE(isNumberCell(bad)) << bad;
    }
}

Sheet sampleSheet()
{
    Sheet s(4, 3);
    s.setColumnType(1, CellType::Flag);
    s.setColumnType(3, CellType::Number);
    s.setColumnType(4, CellType::Number);
    s.addHeaderRow({"対象", "呼称", "標準断面寸法(mm)", ""});
    s.addHeaderRow({"", "名\\前", "H", "B"});
    // Header rows count from 1 like columns, so this fills the empty fourth text of the first row,
    // with a line break that has to be escaped in the file.
    s.setHeader(1, 4, "断面積\nA(cm2)");
    s.setVisibleRows(12);
    s.setCell(1, 1, "1");
    s.setCell(1, 2, "tab\there");
    s.setCell(1, 3, "100");
    s.setCell(1, 4, "-0.5");
    s.setCell(2, 2, "back\\slash");
    s.setCell(3, 3, "1e2");
    return s;
}

TEST(SheetFile, WriteThenReadGivesTheSameSheet)
{
    ScratchDir dir;
    const Sheet s = sampleSheet();
    saveSheet(dir / "KoH.dat", s);
    const Sheet back = loadSheet(dir / "KoH.dat");
    EXPECT_EQ(back, s);
    EXPECT_EQ(back.cell(1, 2), "tab\there");
    EXPECT_EQ(back.headerRows()[0][3], "断面積\nA(cm2)");
    EXPECT_EQ(back.visibleRows(), 12);
}

TEST(SheetFile, SavingANonNumberInANumberColumnIsRefusedAndKeepsTheOldFile)
{
    ScratchDir dir;
    saveSheet(dir / "t.dat", sampleSheet());
    Sheet bad = sampleSheet();
    // setCell takes the text; the refusal comes from saveSheet, since column 3 is a number column.
    bad.setCell(2, 3, "abc");
    const std::uint64_t before = saveGeneration();
    EXPECT_THROW(saveSheet(dir / "t.dat", bad), VbError);
    EXPECT_EQ(saveGeneration(), before);
    EXPECT_EQ(loadSheet(dir / "t.dat"), sampleSheet());
}

TEST(SheetFile, EverySaveBumpsTheGenerationAndAFailedOneDoesNot)
{
    ScratchDir dir;
    const std::uint64_t g0 = saveGeneration();
    saveSheet(dir / "a.dat", sampleSheet());
    EXPECT_EQ(saveGeneration(), g0 + 1);
    saveSheet(dir / "a.dat", sampleSheet());
    EXPECT_EQ(saveGeneration(), g0 + 2);
    EXPECT_THROW(saveSheet(dir / "no-such-folder" / "a.dat", sampleSheet()), VbError);
    EXPECT_EQ(saveGeneration(), g0 + 2);
}

TEST(SheetFile, MissingFileIsFileNotFound)
{
    ScratchDir dir;
    try {
        (void)loadSheet(dir / "KoIkei.dat");
        FAIL();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kFileNotFound);
        EXPECT_NE(std::string(e.what()).find("KoIkei.dat"), std::string::npos);
    }
}

TEST(SheetGrid, RowAndColumnCountsGrowAndShrink)
{
    Sheet s(2, 1);
    s.setCell(1, 2, "x");
    s.setColumnCount(3);
    EXPECT_EQ(s.cell(1, 2), "x");
    EXPECT_EQ(s.cell(1, 3), "");
    // Past the row count a read gives an empty text but a write is an error, so row 1 now reads
    // empty and cannot be set.
    s.setRowCount(0);
    EXPECT_EQ(s.cell(1, 2), "");
    EXPECT_THROW(s.setCell(1, 1, "y"), VbError);
    EXPECT_THROW(s.setColumnCount(-1), VbError);
}

} // namespace
} // namespace tarvek::sheets
