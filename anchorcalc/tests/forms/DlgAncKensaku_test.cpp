// The search-condition table: toggling in edit mode, saving only the listed
// methods in one transaction, the factory marks, and a failed save.

#include "anchorcalc/forms/DlgAncKensaku.h"

#include "SelectionFormsTestSupport.h"
#include "anchorcalc/engine/ADOFunction.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Recordset.h"
#include "platform/widgets/SpreadGrid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <set>
#include <utility>

namespace tarvek::anchor::forms {
namespace {

using namespace testing;
using Marks = std::set<std::pair<int, int>>;

// Drives DlgAncKensaku against a copy of the factory database and compares what the grid shows
// with what reaches CheckMarkTBL. The fixture opens the copy before each test and adds a mark of a
// method the dialog does not list, so a save that touches too much becomes visible. The saving
// tests take a snapshot with marks(), edit through clicks or direct handler calls, finish with OK
// or Cancel, and compare a second snapshot. Questions are answered from sink.answerWith and
// recorded in sink.messages, so a test can also check what was asked.
class SearchConditionTableTest : public ::testing::Test, protected LibraryFixture {
protected:
    void SetUp() override
    {
        path = scratch.path() / "dbAncKensaku.sqlite";
        // The tests write to this file, hence a copy. copy_file without options throws if the
        // target exists, so the scratch folder must not hold one yet.
        std::filesystem::copy_file(FactoryData() / "DividoDova" / "AncDB00" / "dbAncKensaku.sqlite", path);
        ADOFunction::OpenConnection(db, path);
        // A mark of a temporary method, which the table does not list.
        db.execute("INSERT INTO CheckMarkTBL (KouhouID, TypeItemID) VALUES (?, ?)",
                   {catalogdb::Value(20), catalogdb::Value(1)});
        // Yes lets a save or a reset run through; a test of refusal sets No before it presses OK.
        sink.answerWith = MessageAnswer::Yes;
    }

    // Reads through the same connection the dialog uses. A set makes row order irrelevant and
    // counts a repeated pair once. The table name is joined into the SQL because a placeholder can
    // bind values only, not names.
    Marks marks(const char* table = "CheckMarkTBL")
    {
        Marks all;
        catalogdb::Recordset rs = db.openQuery(std::string("SELECT KouhouID, TypeItemID FROM ") + table);
        while (!rs.eof()) {
            all.insert({rs.field("KouhouID").asInt32(), rs.field("TypeItemID").asInt32()});
            rs.moveNext();
        }
        return all;
    }

    int rowOf(const DlgAncKensaku& dialog, int method)
    {
        for (int row = 1; row <= dialog.grid()->maxRows(); ++row) {
            if (dialog.methodOfRow(row) == method) {
                return row;
            }
        }
        // ASSERT_* needs a void function, so this records the failure and returns row 1 to let the
        // caller go on.
        ADD_FAILURE() << "no row for method " << method;
        return 1;
    }

    std::filesystem::path path;
    catalogdb::CatalogDatabase db;
};

// 検索条件一覧表 at the program's font: no header or method name is cut, and
// the window can be made larger.
TEST_F(SearchConditionTableTest, EveryHeaderAndMethodNameFitsItsColumn)
{
    DlgAncKensaku dialog(nullptr, lib, db);
    dialog.show();
    // Delivers the pending show and layout events, so that the widths and the scroll bar range
    // below are those of the laid-out window.
    QCoreApplication::processEvents();
    widgets::SpreadGrid& grid = *dialog.grid();
    const QFontMetrics header(grid.view()->horizontalHeader()->font());
    const QFontMetrics cells(grid.view()->font());
    // Single-column headers, line by line.
    const struct {
        int headerRow, col;
        const char* line;
    } heads[] = {{2, 2, "合成樹脂"}, {2, 3, "シース材"}, {1, 4, "補強材"}, {2, 7, "分散型)"}, {1, 8, "支圧型"}};
    // horizontalAdvance measures one line, so a header broken over several lines is represented by
    // one of them: column 7 by its last, "分散型)".
    for (const auto& h : heads) {
        EXPECT_GE(grid.columnWidth(h.col), header.horizontalAdvance(QString::fromUtf8(h.line))) << h.line;
    }
    // This header is checked against the sum of two columns, 14 and 15, not against either one
    // alone.
    EXPECT_GE(grid.columnWidth(14) + grid.columnWidth(15), header.horizontalAdvance(QStringLiteral("評定・審査機関")));
    for (int row = 1; row <= grid.maxRows(); ++row) {
        EXPECT_GE(grid.columnWidth(1), cells.horizontalAdvance(grid.text(1, row))) << row;
    }
    // A maximum of 0 means there is nothing to scroll sideways: all columns fit the view.
    EXPECT_EQ(grid.view()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(dialog.maximumWidth(), dialog.minimumWidth());
}

TEST_F(SearchConditionTableTest, RowsAndMarksOfThePermanentMethods)
{
    DlgAncKensaku dialog(nullptr, lib, db);
    widgets::SpreadGrid& grid = *dialog.grid();
    EXPECT_EQ(grid.columnHeaderRows(), 3);
    EXPECT_EQ(grid.headerText(0, 1), QStringLiteral("工法名"));
    // headerText takes a header row counted from 0 and then the column, while text takes the
    // column first and then a row counted from 1.
    EXPECT_EQ(grid.headerText(2, 7), QStringLiteral("圧縮力\n(荷重\n分散型)"));
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("EHDアンカー"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("KPアンカー")); // DispNo order
    // EHD carries marks 1, 4, 10, 12, 13.
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("○"));
    EXPECT_TRUE(grid.text(3, 1).isEmpty());
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("○"));
    for (int row = 1; row <= grid.maxRows(); ++row) {
        EXPECT_NE(dialog.methodOfRow(row), 20) << "a temporary method is listed";
    }
}

TEST_F(SearchConditionTableTest, ClicksToggleOnlyMarkCellsInEditMode)
{
    DlgAncKensaku dialog(nullptr, lib, db);
    dialog.resize(900, 500);
    dialog.show();
    widgets::SpreadGrid& grid = *dialog.grid();
    // ChkInput is still off, so this click on a mark cell must change nothing; the same cell is
    // clicked again below in edit mode.
    clickCell(grid, 3, 1);
    EXPECT_TRUE(grid.text(3, 1).isEmpty());
    EXPECT_FALSE(dialog.changed());

    child<QCheckBox>(dialog, "ChkInput")->setChecked(true);
    int explained = 0;
    dialog.setExplainer([&explained](std::int16_t, const std::string&) { ++explained; });
    clickCell(grid, 1, 1);  // the name
    clickCell(grid, 16, 1); // the explanation button
    // Two clicks, one call: the name and button cells together give a single explanation, and
    // neither counts as an edit.
    EXPECT_EQ(explained, 1);
    EXPECT_FALSE(dialog.changed());
    clickCell(grid, 3, 1);
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("○"));
    EXPECT_TRUE(dialog.changed());
}

TEST_F(SearchConditionTableTest, OkWithoutChangesAsksNothingAndWritesNothing)
{
    const Marks before = marks();
    DlgAncKensaku dialog(nullptr, lib, db);
    dialog.CmdOK_Click();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dialog.savedFlag(), 0);
    EXPECT_EQ(marks(), before);
}

TEST_F(SearchConditionTableTest, SaveReplacesOnlyTheListedMethodsMarks)
{
    const Marks before = marks();
    DlgAncKensaku dialog(nullptr, lib, db);
    child<QCheckBox>(dialog, "ChkInput")->setChecked(true);
    const int ehd = rowOf(dialog, 1);
    // The handler takes column and row. EHD starts with mark 1 set and mark 2 clear, so one click
    // on each turns one on and the other off.
    dialog.SprdList_Click(3, ehd); // mark 2 on
    dialog.SprdList_Click(2, ehd); // mark 1 off
    dialog.CmdOK_Click();
    // Fatal, because messages[0] is read next.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "データを更新しますか？");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialog.savedFlag(), -1);

    Marks expected = before;
    expected.erase({1, 1});
    expected.insert({1, 2});
    EXPECT_EQ(marks(), expected);
    EXPECT_TRUE(marks().count({20, 1})) << "the unlisted method's mark was dropped";
}

TEST_F(SearchConditionTableTest, NoKeepsTheDialogOpenWithTheEdits)
{
    const Marks before = marks();
    sink.answerWith = MessageAnswer::No;
    DlgAncKensaku dialog(nullptr, lib, db);
    child<QCheckBox>(dialog, "ChkInput")->setChecked(true);
    // Row 1 is EHD, whose mark 2 is clear at the start, so the "○" found after the refused save is
    // this edit.
    dialog.SprdList_Click(3, 1);
    dialog.CmdOK_Click();
    EXPECT_EQ(dialog.savedFlag(), 0);
    EXPECT_EQ(dialog.grid()->text(3, 1), QStringLiteral("○"));
    EXPECT_EQ(marks(), before);
}

TEST_F(SearchConditionTableTest, CancelAfterEditsWritesNothing)
{
    const Marks before = marks();
    std::int16_t saved = 1;
    // Set up before ShowForm, which does not return until the dialog closes; the edits and the
    // Cancel click have to run while it is open.
    whenModal([](QDialog& d) {
        auto& dialog = static_cast<DlgAncKensaku&>(d);
        child<QCheckBox>(d, "ChkInput")->setChecked(true);
        dialog.SprdList_Click(3, 1);
        clickButton(d, "CmdCancel");
    });
    saved = DlgAncKensaku::ShowForm(nullptr, lib, db);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(marks(), before);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SearchConditionTableTest, FactoryMarksReachTheTableOnlyThroughOk)
{
    // Spoil the current marks of one method, then restore the factory ones.
    db.execute("DELETE FROM CheckMarkTBL WHERE KouhouID = ?", {catalogdb::Value(2)});
    // Taken after the delete, so it holds no mark of method 2; cancelling must leave exactly this
    // state.
    const Marks spoilt = marks();
    {
        DlgAncKensaku dialog(nullptr, lib, db);
        dialog.CmdDefault_Click();
        EXPECT_EQ(sink.messages.back().text, "登録値を既定値に戻します。よろしいですか？");
        EXPECT_TRUE(dialog.changed());
        // The reset shows in the grid at once, but the table is still without the mark until OK.
        EXPECT_EQ(dialog.grid()->text(2, rowOf(dialog, 2)), QStringLiteral("○"));
        child<QPushButton>(dialog, "CmdCancel")->click();
    }
    EXPECT_EQ(marks(), spoilt);

    DlgAncKensaku dialog(nullptr, lib, db);
    dialog.CmdDefault_Click();
    dialog.CmdOK_Click();
    EXPECT_EQ(dialog.savedFlag(), -1);
    // The save rewrites listed methods from the factory marks, so the result is the backup table
    // plus the pair added in SetUp.
    Marks expected = marks("BackupCheckMarkTBL");
    expected.insert({20, 1}); // not listed, so kept
    EXPECT_EQ(marks(), expected);
}

TEST_F(SearchConditionTableTest, FailedSaveLeavesTheTableAsItWasAndTheDialogOpen)
{
    const Marks before = marks();
    DlgAncKensaku dialog(nullptr, lib, db);
    child<QCheckBox>(dialog, "ChkInput")->setChecked(true);
    // Writing the marks of QSA (listed late) fails after earlier methods
    // were already rewritten inside the transaction.
    db.execute("CREATE TRIGGER refuse_qsa BEFORE INSERT ON CheckMarkTBL WHEN NEW.KouhouID = 30 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Some edit is needed, since OK without changes would not try to save and the trigger would
    // never fire.
    dialog.SprdList_Click(3, rowOf(dialog, 1));
    dialog.CmdOK_Click();
    EXPECT_EQ(dialog.savedFlag(), 0);
    // The first message is the question whether to save, the second the database error.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].caption, "ＤＢエラー");
    // marks() uses the connection that did the writing and would see uncommitted rows, so equality
    // here shows that the rewritten methods were rolled back.
    EXPECT_EQ(marks(), before);
    EXPECT_EQ(dialog.grid()->text(3, rowOf(dialog, 1)), QStringLiteral("○")); // the edits stay
    EXPECT_FALSE(db.inTransaction());
}

} // namespace
} // namespace tarvek::anchor::forms
