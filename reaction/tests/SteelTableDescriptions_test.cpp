// The steel table editors' descriptions against the shipped table files, and
// the window-free parts of the table editor: the check that names a file's
// fault by row and column, the factory copy, the OK checks and the stock
// selections.

#include "reaction/engine/SteelTableDescriptions.h"

#include "common/MessageSink.h"
#include "platform/sheets/Sheet.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/TableDescription.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvek::reaction {
namespace {

namespace fs = std::filesystem;

fs::path factoryHanData()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData";
}

// What one editor's description and shipped file must show. The flag variable also stands for the
// right to add and delete rows, since the test expects all three to agree.
struct EditorCase {
    SteelTableEditor editor;
    const char* form;
    const char* caption;
    const char* file;
    int rows;
    bool variable;
    TablePicture picture;
    // Header texts expected after loading, addressed by header row and column, both counted from
    // 1.
    std::vector<HeaderText> loadHeaders;
    // One text per column of the file's first row; its length is also the expected column count.
    std::vector<std::string> firstRow;
    int addFields; // frmAddData boxes
};

const std::vector<EditorCase>& editorCases()
{
    static const std::vector<EditorCase> cases = {
        {SteelTableEditor::Rebar,
         "frmKozai1",
         "異形鉄筋",
         "KoIkei.dat",
         12,
         false,
         TablePicture::None,
         {{1, 4, "単位質量\n(kg/m)"}, {1, 5, "公称断面積\n(cm2)"}, {1, 6, "公称周長\n(cm)"}},
         {"1", "D10", "9.53", "0.56", "0.7133", "3"},
         0},
        {SteelTableEditor::HSection,
         "frmKozai2",
         "Ｈ形鋼規格",
         "KoH.dat",
         25,
         true,
         TablePicture::HSection,
         {{1, 9, "断面積\nA(cm2)"}, {1, 10, "単位重量\nW(kg/m)"}},
         {"1", "100", "50", "100", "50", "5", "7", "8", "11.85", "9.3", "187", "14.8", "37.5", "5.91"},
         13},
        {SteelTableEditor::Channel,
         "frmKozai3",
         "溝形鋼規格",
         "KoMizo.dat",
         16,
         true,
         TablePicture::Channel,
         {{1, 8, "断面積\nA(cm2)"}, {1, 9, "単位重量\nW(kg/m)"}},
         {"1", "75", "40", "5", "7", "8", "4", "8.818", "6.92", "75.3", "12.2", "20.1", "4.47"},
         12},
        {SteelTableEditor::EqualAngle,
         "frmKozai4",
         "等辺山形鋼規格",
         "KoTohen.dat",
         40,
         false,
         TablePicture::Angle,
         {{1, 5, "断面積\nA(cm2)"}, {1, 6, "単位重量\nW(kg/m)"}},
         {"1", "25", "25", "3", "1.427", "1.122", "0.8", "0.8", "0.75", "0.75", "0.45", "0.45"},
         0},
        {SteelTableEditor::UnequalAngle,
         "frmKozai5",
         "不等辺山形鋼規格",
         "KoHuto.dat",
         13,
         false,
         TablePicture::Angle,
         {{1, 5, "断面積\nA(cm2)"}, {1, 6, "単位重量\nW(kg/m)"}},
         {"1", "90", "75", "9", "14.04", "11", "109", "68.1", "2.78", "2.2", "17.4", "12.4"},
         0},
    };
    return cases;
}

// std::stod throws on text that does not start with a number, so such a cell fails the test
// instead of counting as 0.
double number(const std::string& text)
{
    return std::stod(text);
}

TEST(SteelTableDescriptions, EachDescribesItsShippedFile)
{
    for (const EditorCase& c : editorCases()) {
        SCOPED_TRACE(c.form);
        const TableDescription d = SteelTableDescription(c.editor);
        EXPECT_EQ(d.formName, c.form);
        EXPECT_EQ(d.caption, c.caption);
        EXPECT_EQ(d.picture, c.picture);
        // Must stop the test here, as front() on an empty vector is undefined.
        ASSERT_EQ(d.sheets.size(), 1u);
        const SheetDescription& s = d.sheets.front();
        EXPECT_EQ(sheetFileName(s), c.file);
        EXPECT_EQ(s.rows.variable, c.variable);
        EXPECT_EQ(s.rows.canAdd, c.variable);
        EXPECT_EQ(s.rows.canDelete, c.variable);

        const LoadedSheet loaded = loadDescribedSheet(s, factoryHanData() / c.file);
        // The message after the assertion is evaluated only when it fails, that is, when problem
        // holds a value.
        ASSERT_FALSE(loaded.problem) << loaded.problem->message;
        EXPECT_EQ(loaded.sheet.rowCount(), c.rows);
        for (const HeaderText& h : c.loadHeaders)
            EXPECT_EQ(loaded.sheet.headerRows()[static_cast<std::size_t>(h.headerRow - 1)]
                                               [static_cast<std::size_t>(h.column - 1)],
                      h.text)
                << h.column;
        // Fatal because the loop below indexes firstRow by the sheet's own column count.
        ASSERT_EQ(static_cast<int>(c.firstRow.size()), loaded.sheet.columnCount());
        // Numbers compare as numbers: "9.30" in a file is the table's 9.3.
        for (int col = 1; col <= loaded.sheet.columnCount(); ++col) {
            const std::string& want = c.firstRow[static_cast<std::size_t>(col - 1)];
            const std::string& got = loaded.sheet.cell(1, col);
            if (loaded.sheet.columnType(col) == sheets::CellType::Number)
                EXPECT_DOUBLE_EQ(number(got), number(want)) << col;
            else
                EXPECT_EQ(got, want) << col;
        }
        // A column with an add caption gets one box in the add form. The H section has 14 columns
        // and 13 boxes, because its first column has no caption; fixed tables have none at all.
        int fields = 0;
        for (const ColumnDescription& col : s.columns)
            fields += col.addCaption.empty() ? 0 : 1;
        EXPECT_EQ(fields, c.addFields);
        // The shipped file passes the OK checks as it is.
        EXPECT_FALSE(runOkChecks(d, {loaded.sheet}));
    }
}

TEST(SteelTableDescriptions, TheAddFieldsFollowTheColumnsFromColumnTwo)
{
    const TableDescription h = SteelTableDescription(SteelTableEditor::HSection);
    std::vector<std::string> captions;
    // Columns without a caption are skipped, and the rest must run on without a gap: 13 captions
    // take columns 2 to 14. A caption on the wrong column would put an entered value into its
    // neighbour.
    int expectedColumn = 2;
    for (const ColumnDescription& c : h.sheets.front().columns) {
        if (c.addCaption.empty())
            continue;
        EXPECT_EQ(c.column, expectedColumn++);
        captions.push_back(c.addCaption);
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"高さ", "辺", "H", "B", "t1", "t2", "r", "A", "W", "Ix", "Iy", "Zx", "Zy"}));
    EXPECT_EQ(h.sheets.front().rows.addFrameCaption, "Ｈ型鋼");
    EXPECT_EQ(SteelTableDescription(SteelTableEditor::Channel).sheets.front().rows.addFrameCaption, "溝型鋼");
}

// ---- the empty-row mend ------------------------------------------------------------

// A row whose first two dimensions are empty ends the table for the engine's
// reader; saved as it is, every row after it would be lost to the
// calculations. OK refuses it and names it.
TEST(SteelTableDescriptions, OkRefusesAnHSectionOrChannelRowWithoutItsFirstTwoDimensions)
{
    struct Case {
        SteelTableEditor editor;
        const char* file;
        const char* names;
    };
    const Case cases[] = {{SteelTableEditor::HSection, "KoH.dat", "「高さ」と「辺」"},
                          {SteelTableEditor::Channel, "KoMizo.dat", "「H」と「B」"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TableDescription d = SteelTableDescription(c.editor);
        sheets::Sheet sheet = sheets::loadSheet(factoryHanData() / c.file);
        // One dimension is blank and the other is a typed 0; both must count as empty for the
        // reader and for the OK check.
        sheet.setCell(3, 2, "");
        sheet.setCell(3, 3, "0");

        // The engine indeed stops there: rows 4 onward would be lost.
        HanTables tables;
        readTable(d.sheets.front().table, sheet, tables);
        // Rows 1 and 2 are counted and row 3 ends the reading. Slot 0 counts the H sections and
        // slot 1 the channels.
        EXPECT_EQ(tables.SteelSectionCount[c.editor == SteelTableEditor::HSection ? 0 : 1], 2);

        const std::optional<TableProblem> problem = runOkChecks(d, {sheet});
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->row, 3);
        // Two cells are at fault, and the problem points at the first of them, column 2.
        EXPECT_EQ(problem->column, 2);
        EXPECT_NE(problem->message.find("3 行目"), std::string::npos) << problem->message;
        EXPECT_NE(problem->message.find(c.names), std::string::npos) << problem->message;

        // One dimension is enough for the reader to go on.
        sheet.setCell(3, 3, "60");
        // Column 2 is still blank here, and the 60 in column 3 alone makes the row pass.
        EXPECT_FALSE(runOkChecks(d, {sheet}));
    }
}

// ---- the sheet check and the factory copy ------------------------------------------

TEST(TableDescription, AFileThatDoesNotFitIsNamedByRowAndColumn)
{
    const SheetDescription bars = SteelTableDescription(SteelTableEditor::Rebar).sheets.front();
    const SheetDescription hs = SteelTableDescription(SteelTableEditor::HSection).sheets.front();
    const sheets::Sheet good = sheets::loadSheet(factoryHanData() / "KoIkei.dat");
    const sheets::Sheet goodH = sheets::loadSheet(factoryHanData() / "KoH.dat");

    struct Case {
        const char* what;
        // Points at bars or hs above, which outlive the cases; the sheet is held by value, so each
        // case owns its altered copy.
        const SheetDescription* description;
        sheets::Sheet sheet;
        int row;
        int column;
    };
    // Each altered sheet has a single fault, so the place reported can only come from that one.
    // Here 11 rows remain of the 12 a fixed table needs.
    sheets::Sheet shortTable = good;
    shortTable.setRowCount(11);
    sheets::Sheet wrongKind = good;
    wrongKind.setColumnType(3, sheets::CellType::Text);
    sheets::Sheet narrow = good;
    narrow.setColumnCount(5);
    sheets::Sheet tooLong = goodH;
    // With 100 rows the first one past the limit is row 100, and that is the row reported.
    tooLong.setRowCount(100);
    sheets::Sheet fewer = goodH;
    fewer.setRowCount(3);
    // The two numbers are the expected row and column. A 0 means the fault has no single row or
    // column: a wrong column type gives 0 and 3, a missing column gives 0 and 0.
    const Case cases[] = {
        {"a fixed table short of a row", &bars, shortTable, 0, 0},
        {"a column of the wrong kind", &bars, wrongKind, 0, 3},
        {"a column missing", &bars, narrow, 0, 0},
        {"a variable table past 99 rows", &hs, tooLong, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TableProblem> problem = checkSheet(*c.description, c.sheet);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->row, c.row);
        EXPECT_EQ(problem->column, c.column);
        EXPECT_FALSE(problem->message.empty());
    }
    EXPECT_FALSE(checkSheet(bars, good));
    EXPECT_FALSE(checkSheet(hs, fewer)); // a variable table may be shorter
}

TEST(TableDescription, LoadingTellsAMissingOrDamagedFileWithItsPlace)
{
    test_support::ScratchDir scratch;
    const SheetDescription bars = SteelTableDescription(SteelTableEditor::Rebar).sheets.front();

    // The scratch folder is still empty, so this load finds no file.
    const LoadedSheet missing = loadDescribedSheet(bars, scratch / "KoIkei.dat");
    ASSERT_TRUE(missing.problem);
    EXPECT_EQ(missing.problem->message, "ファイルがありません。");

    std::string bytes = sheets::formatSheet(sheets::loadSheet(factoryHanData() / "KoIkei.dat"));
    // Turns the decimal point into a comma, which keeps the length and leaves the rest of the file
    // as it was. Should the shipped table no longer contain 0.995, find gives npos and replace
    // throws, so the test cannot pass without its damage.
    bytes.replace(bytes.find("0.995"), 5, "0,995"); // D13's unit mass, row 2 column 4
    scratch.put("KoIkei.dat", bytes);
    const LoadedSheet damaged = loadDescribedSheet(bars, scratch / "KoIkei.dat");
    ASSERT_TRUE(damaged.problem);
    EXPECT_EQ(damaged.problem->row, 2);
    EXPECT_EQ(damaged.problem->column, 4);
    // The problem carries only numbers for its place; describeProblem adds the file name and
    // spells out row and column for the user.
    const std::string text = describeProblem("KoIkei.dat", *damaged.problem);
    EXPECT_NE(text.find("KoIkei.dat"), std::string::npos) << text;
    EXPECT_NE(text.find("2 行目"), std::string::npos) << text;
    EXPECT_NE(text.find("4 列目"), std::string::npos) << text;
}

TEST(TableDescription, TheFactoryCopyIsTheDataFoldersDefaultFirstThenTheShippedFolder)
{
    test_support::ScratchDir data;
    test_support::ScratchDir shipped;
    const SheetDescription hs = SteelTableDescription(SteelTableEditor::HSection).sheets.front();
    EXPECT_FALSE(factoryCopyOf(hs, data.path(), shipped.path()));
    // An empty path for the shipped folder gives no copy either.
    EXPECT_FALSE(factoryCopyOf(hs, data.path(), {}));

    // The files are added from the least to the most preferred place, so each new one must take
    // over from the last: shipped folder, shipped Default, then the data folder's Default. The
    // content x is no table, which shows that the search goes by the file's presence.
    shipped.put("KoH.dat", "x");
    EXPECT_EQ(factoryCopyOf(hs, data.path(), shipped.path()), shipped / "KoH.dat");
    shipped.put("Default/KoH.dat", "x");
    EXPECT_EQ(factoryCopyOf(hs, data.path(), shipped.path()), shipped / "Default" / "KoH.dat");
    data.put("Default/KoH.dat", "x");
    EXPECT_EQ(factoryCopyOf(hs, data.path(), shipped.path()), data / "Default" / "KoH.dat");
}

// ---- stock checks and selections ---------------------------------------------------

TEST(TableDescription, StockChecksAndLowerLimits)
{
    sheets::Sheet allowables(2, 2);
    allowables.setColumnType(1, sheets::CellType::Number);
    allowables.setColumnType(2, sheets::CellType::Number);
    allowables.addHeaderRow({"長期", "短期"});
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c)
            allowables.setCell(r, c, "100");
    TableDescription d;
    // Two sheet descriptions without columns, so no column limit applies and only the check added
    // below can refuse. Two are needed to see that the problem names the right sheet.
    d.sheets.push_back({});
    d.sheets.push_back({});
    d.okChecks.push_back(okEveryCellPositive("未入力の項目があります。入力して下さい。"));
    EXPECT_FALSE(runOkChecks(d, {allowables, allowables}));

    sheets::Sheet empty = allowables;
    empty.setCell(2, 1, "");
    // The sheet index counts from 0 but row and column from 1: this is the second sheet, row 2,
    // column 1.
    EXPECT_EQ(runOkChecks(d, {allowables, empty}), (TableProblem{1, 2, 1, "未入力の項目があります。入力して下さい。"}));
    sheets::Sheet zero = allowables;
    zero.setCell(1, 2, "0");
    // Zero is refused like a blank cell, with the same message, because the check asks for a value
    // above 0.
    EXPECT_EQ(runOkChecks(d, {zero, allowables}), (TableProblem{0, 1, 2, "未入力の項目があります。入力して下さい。"}));

    TableDescription limited;
    SheetDescription s;
    s.columns = {{1, ColumnKind::Number}, {2, ColumnKind::Number}};
    // Index 1 is the description of column 2. Its limit of 0 refuses the -5 set further down,
    // while the same -5 in column 1 passes.
    s.columns[1].lowerLimitAtOk = 0.0;
    limited.sheets.push_back(s);
    sheets::Sheet negative = allowables;
    negative.setCell(2, 1, "-5"); // column 1 has no limit
    EXPECT_FALSE(runOkChecks(limited, {negative}));
    negative.setCell(2, 2, "-5");
    const std::optional<TableProblem> problem = runOkChecks(limited, {negative});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->row, 2);
    EXPECT_EQ(problem->column, 2);
    // The message names the column by the sheet's header text; the description built here gives no
    // such name.
    EXPECT_NE(problem->message.find("短期"), std::string::npos) << problem->message;
}

TEST(TableDescription, StockSelections)
{
    // 14 columns by 3 rows. Columns 7 and 14 are text, which leaves two blocks of six numbers, 1
    // to 6 and 8 to 13. Each number tells its own place: 308 is row 3, column 8.
    sheets::Sheet sheet(14, 3);
    for (int c = 1; c <= 14; ++c)
        sheet.setColumnType(c, c == 7 || c == 14 ? sheets::CellType::Text : sheets::CellType::Number);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 14; ++c)
            sheet.setCell(r, c, c == 7 || c == 14 ? "備考" : std::to_string(r * 100 + c));
    sheet.setCell(2, 2, "");

    // A selection is called with the sheet, the active column, the active row and a block index.
    // This one takes rows 1 and 2 of the active column 2, whatever the active row: 102 from row 1,
    // and no value for the cell blanked in row 2.
    const std::optional<TableSelection> pair = selectColumnValues({1, 2})(sheet, 2, 3, 0);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->values, (std::vector<std::optional<double>>{102.0, std::nullopt}));

    EXPECT_EQ(selectActiveNumber(3)(sheet, 2, 1, 0)->values, (std::vector<std::optional<double>>{102.0}));
    // The 3 is the last column that may be picked, so column 4 gives nothing although it holds a
    // number. Row 4 on the next line is past the end of the sheet.
    EXPECT_FALSE(selectActiveNumber(3)(sheet, 4, 1, 0));
    EXPECT_FALSE(selectActiveNumber(3)(sheet, 1, 4, 0));

    // Six values, with blocks 7 columns apart: block 1 starts at 1 + 1 · 7 = 8, so row 3 gives 308
    // to 313.
    const std::optional<TableSelection> si = selectRowBlock(6, 7)(sheet, 1, 3, 1);
    ASSERT_TRUE(si);
    EXPECT_EQ(si->values, (std::vector<std::optional<double>>{308.0, 309.0, 310.0, 311.0, 312.0, 313.0}));
    // The active column 9 lies in the second block, but the block index 0 decides, so row 1 gives
    // 101 to 106.
    const std::optional<TableSelection> grav = selectRowBlock(6, 7)(sheet, 9, 1, 0);
    ASSERT_TRUE(grav);
    EXPECT_EQ(grav->values.front(), 101.0);
    EXPECT_EQ(grav->values.back(), 106.0);
    // Row 0 is no data row, so there is nothing to select.
    EXPECT_FALSE(selectRowBlock(6, 7)(sheet, 1, 0, 0));
}

} // namespace
} // namespace tarvek::reaction
