// The tendon editor's sub-dialogs: what a user types reaches the copy of the
// tendon rows OK hands back (even straight from an open cell), Cancel hands
// back nothing, and empty slots come back as they were.

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/DlgPlateNutComment.h"
#include "anchorcalc/forms/TendonValueDialog.h"
#include "anchorcalc/forms/cdlgS1_SEEE.h"
#include "anchorcalc/tests/forms/GridTyping.h"
#include "common/MessageSink.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::anchor::forms {
namespace {

using widgets::SpreadGrid;

// Gives the tests one set of rows. Slots count from 0 and grid rows from 1, so slot n is shown in
// row n + 1: E-5 in row 1, E-7 in row 3.
class TendonSubDialogTest : public ::testing::Test {
protected:
    // Named slots 0 and 2; slot 1 empty but holding values that must survive.
    static TendonRowArray Rows()
    {
        // Value-initialised, so fields not set below are zero and names are empty, which is what
        // the blank-cell checks rely on.
        TendonRowArray rows{};
        rows[0].strName = "E-5";
        rows[0].intSslL2 = 120;
        rows[0].intSslL3 = 900;
        rows[0].sngSslD2 = 22.5f;
        // Held in metres and shown in millimetres.
        rows[0].sngSslShiatutai = 1.2f;
        // One entry per tab, each holding the parts a, b and c. The sums shown for this slot are
        // 1700 on the first tab and 2310 on the second.
        rows[0].usrMinLen[0] = {500, 1200, 0};
        rows[0].usrMinLen[1] = {300, 2000, 10};
        rows[1].intSslL3 = 77;
        rows[1].sngRsiMansyon = 99.0f;
        rows[1].usrMinLen[0] = {1, 2, 3};
        rows[2].strName = "E-7";
        rows[2].sngRsiMansyon = 250.0f;
        return rows;
    }

    // Uses EXPECT because ASSERT can only stand in functions returning void. A missing widget is
    // reported by name and null is returned.
    template <class T> static T* child(QWidget& parent, const char* name)
    {
        T* w = parent.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Types into a cell as the user would and leaves the entry open.
    static void typeInto(SpreadGrid& grid, int col, int row, const QString& text)
    {
        // The order matters: the cell is made active, the view takes the focus, and the first key
        // then opens the entry. That key goes in as a Latin-1 character, so the text must start
        // with one.
        grid.setActiveCell(col, row);
        grid.setFocus();
        QTest::keyClick(grid.view(), text.at(0).toLatin1());
        // The entry just opened holds the focus (an earlier one may linger
        // until it is deleted).
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_NE(editor, nullptr);
        // The first character was already typed when the entry opened, so the rest starts at
        // position 1.
        QTest::keyClicks(editor, text.mid(1));
    }

    // A real click rather than a call of the slot, so a cell entry still open has to be taken over
    // on the way, as it is for the user.
    static void pressOk(QWidget& dlg) { QTest::mouseClick(child<QPushButton>(dlg, "OKButton"), Qt::LeftButton); }

    // Must stay declared before lib, which is constructed with it; members are initialised in the
    // order of declaration.
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

TEST_F(TendonSubDialogTest, BearingBodyLengthTypedInMillimetresCountsWhenOkIsPressedFromTheCell)
{
    // Kept apart from the dialog so that the rows handed back can be compared with what went in.
    const TendonRowArray rows = Rows();
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::SslM, rows);
    testing::ShowActive(dlg);
    SpreadGrid& grid = dlg.grid();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("SSL-拡孔支圧型永久アンカー設定"));
    EXPECT_EQ(child<QLabel>(dlg, "LblComment")->text(),
              QString::fromUtf8("※芯抜き閉塞長の最大値は、35M：1.5 m / 70M：2.0 m とする。"));
    // Compared exactly, so the shown value must come out as a whole 1200 although 1.2f is not
    // exactly 1.2.
    EXPECT_EQ(grid.number(3, 1), 1200.0); // 1.2 m
    typeInto(grid, 3, 1, QStringLiteral("1500"));
    pressOk(dlg);
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(dlg.editedRows().has_value());
    EXPECT_FLOAT_EQ((*dlg.editedRows())[0].sngSslShiatutai, 1.5f); // 1500 mm / 1000
    EXPECT_FLOAT_EQ((*dlg.editedRows())[0].sngSslD2, 22.5f);       // not shown, passes through
    EXPECT_EQ((*dlg.editedRows())[1], rows[1]);

    // The round trip: a second dialog opened on the returned rows must show what was typed, which
    // fails if metres and millimetres are converted in one direction only.
    TendonValueDialog again(nullptr, lib, TendonMethodDialog::SslM, *dlg.editedRows());
    EXPECT_EQ(again.grid().number(3, 1), 1500.0);
}

TEST_F(TendonSubDialogTest, QsaBondLengthLandsInL3AndEmptySlotsStayHiddenAndUnchanged)
{
    const TendonRowArray rows = Rows();
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::Qsa, rows);
    testing::ShowActive(dlg);
    SpreadGrid& grid = dlg.grid();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("QSA型永久アンカー設定"));
    EXPECT_EQ(grid.maxCols(), 3);
    // The heading says L2, but this column is stored in intSslL3; intSslL2 is a different field
    // and must keep its 120.
    EXPECT_EQ(grid.headerText(0, 2), QString::fromUtf8("耐荷体付着長\nL2 (mm)"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("E-7"));
    EXPECT_FALSE(grid.isRowHidden(1));
    // Hiding the row instead of leaving it out keeps the fixed step between slot and row, so E-7
    // is still in row 3 and its edits return to slot 2.
    EXPECT_TRUE(grid.isRowHidden(2)); // empty slot 1 keeps row 2, hidden
    EXPECT_FALSE(grid.isRowHidden(3));
    EXPECT_TRUE(grid.isRowHidden(4));
    typeInto(grid, 2, 1, QStringLiteral("2500"));
    pressOk(dlg);
    ASSERT_TRUE(dlg.editedRows().has_value());
    const TendonRowArray& back = *dlg.editedRows();
    EXPECT_EQ(back[0].intSslL3, 2500);
    EXPECT_EQ(back[0].intSslL2, 120);
    EXPECT_EQ(back[1], rows[1]);
    EXPECT_EQ(back[2], rows[2]);
}

TEST_F(TendonSubDialogTest, CancelAfterEditsHandsBackNothing)
{
    // The rows passed here are a temporary that is gone after this statement, so the dialog must
    // work on its own copy.
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::Rsi, Rows());
    testing::ShowActive(dlg);
    typeInto(dlg.grid(), 3, 3, QStringLiteral("300"));
    // Takes the entry over into the grid first, so the test covers an edit that was already
    // accepted and not just one left open.
    dlg.grid().commitEntry();
    QTest::mouseClick(child<QPushButton>(dlg, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(dlg.editedRows().has_value());
    EXPECT_EQ(dlg.editedRows(), std::nullopt);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonSubDialogTest, OutOfRangeEntryIsRefusedByNameAndKeepsTheDialogOpen)
{
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::SslCe, Rows());
    testing::ShowActive(dlg);
    // One above the upper end of 999, so a wrong comparison at the limit would show.
    typeInto(dlg.grid(), 2, 1, QStringLiteral("1000"));
    // The click makes the open entry count, the range check refuses it, and this OK must then
    // stop. Going on would hand back rows the user has not confirmed.
    pressOk(dlg);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().text, "固定金具付着長に範囲外の数値が入力されました。\r入力範囲：1 ～ 999");
    EXPECT_FALSE(dlg.editedRows().has_value());
    EXPECT_EQ(dlg.grid().number(2, 1), 120.0); // the previous value back
    // The next OK goes on with the value the cell holds again.
    pressOk(dlg);
    ASSERT_TRUE(dlg.editedRows().has_value());
    EXPECT_EQ((*dlg.editedRows())[0].intSslL2, 120);
}

TEST_F(TendonSubDialogTest, RsiWithoutMansionShowsOnlyThePipeAndKeepsTheMansionLength)
{
    const TendonRowArray rows = Rows();
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::RsiWithoutMansion, rows);
    testing::ShowActive(dlg);
    // The row number column and the name and pipe columns are not told apart here; just two
    // columns are left, and the mansion length has none.
    EXPECT_EQ(dlg.grid().maxCols(), 2);
    EXPECT_EQ(dlg.grid().objectName(), QStringLiteral("Sprd_dt"));
    EXPECT_EQ(dlg.grid().number(2, 1), std::nullopt); // dt 0 shows blank
    typeInto(dlg.grid(), 2, 3, QStringLiteral("12.5"));
    pressOk(dlg);
    ASSERT_TRUE(dlg.editedRows().has_value());
    // Row 3 is slot 2. Its mansion length of 250 is not on screen, and neither is the 99 in the
    // empty slot 1; both have to come through OK unchanged.
    EXPECT_FLOAT_EQ((*dlg.editedRows())[2].sngRsiDt, 12.5f);
    EXPECT_FLOAT_EQ((*dlg.editedRows())[2].sngRsiMansyon, 250.0f);
    EXPECT_FLOAT_EQ((*dlg.editedRows())[1].sngRsiMansyon, 99.0f);
}

TEST_F(TendonSubDialogTest, TipFixingLengthEmptiedStoresZero)
{
    TendonRowArray rows = Rows();
    rows[0].sngKusabiSentanLen = 800.0f;
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::Kusabi, rows);
    testing::ShowActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("詳細情報-先端固定長"));
    EXPECT_EQ(dlg.grid().number(2, 1), 800.0);
    dlg.grid().setActiveCell(2, 1);
    dlg.grid().clearSelection();
    // A single blank stands for an emptied cell. It must be stored as 0 and not leave the former
    // 800 in place.
    dlg.grid().pasteText(QStringLiteral(" "));
    pressOk(dlg);
    ASSERT_TRUE(dlg.editedRows().has_value());
    EXPECT_FLOAT_EQ((*dlg.editedRows())[0].sngKusabiSentanLen, 0.0f);
}

TEST_F(TendonSubDialogTest, SeeeSumFollowsTheTypedPartAndBothTabsAreStored)
{
    const TendonRowArray rows = Rows();
    // Tendon type 2 gets the full form with its two tabs; type 1, tested further down, gets the
    // mansion length alone.
    cdlgS1_SEEE dlg(nullptr, lib, rows, 2);
    testing::ShowActive(dlg);
    SpreadGrid& grid = *child<SpreadGrid>(dlg, "vaSpread1");
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("詳細情報-アンカー体最低長"));
    // a = 500, b = 1200, c = 0: c blank, l = 1700.
    EXPECT_EQ(grid.number(4, 1), std::nullopt);
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("1700"));
    // Row 3 is slot 2, a named tendon whose parts are all zero, so a sum of 0 is shown as blank
    // just like a single part.
    EXPECT_EQ(grid.text(5, 3), QString()); // all zero: blank
    typeInto(grid, 4, 1, QStringLiteral("50"));
    // The sum is checked after the entry is taken over, because that is when it is worked out
    // anew.
    grid.commitEntry();
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("1750")); // 500 + 1200 + 50

    // The same grid serves both tabs: switching reloads it from usrMinLen[1].
    child<QTabBar>(dlg, "tabsSoil")->setCurrentIndex(1);
    EXPECT_EQ(dlg.currentTab(), 1);
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("2310")); // 300 + 2000 + 10
    typeInto(grid, 2, 1, QStringLiteral("400"));
    pressOk(dlg); // straight from the open cell
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_TRUE(dlg.editedRows().has_value());
    const TendonRowArray& back = *dlg.editedRows();
    // The 50 typed on the first tab must survive the switch and an OK pressed from the second. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(back[0].usrMinLen[0], (typTENDONMINLEN{500, 1200, 50}));
    EXPECT_EQ(back[0].usrMinLen[1], (typTENDONMINLEN{400, 2000, 10}));
    EXPECT_EQ(back[1], rows[1]);
}

TEST_F(TendonSubDialogTest, SeeeFirstTwoTendonTypesEditTheMansionLengthAlone)
{
    cdlgS1_SEEE dlg(nullptr, lib, Rows(), 1);
    testing::ShowActive(dlg);
    SpreadGrid& grid = *child<SpreadGrid>(dlg, "vaSpread1");
    EXPECT_TRUE(dlg.mansionOnly());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("詳細情報-マンション長"));
    EXPECT_FALSE(child<QTabBar>(dlg, "tabsSoil")->isVisible());
    EXPECT_EQ(grid.headerText(0, 2), QString::fromUtf8("マンション長 (mm)"));
    // Columns 3 to 5 otherwise hold b, c and the sum; column 2 stays and takes the mansion length
    // under another heading.
    for (int col = 3; col <= 5; ++col) {
        EXPECT_TRUE(grid.isColumnHidden(col)) << col;
    }
    QTest::mouseClick(child<QPushButton>(dlg, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(dlg.editedRows().has_value());
}

TEST_F(TendonSubDialogTest, SeeeEntryOpenAtATabSwitchStaysOnItsTab)
{
    cdlgS1_SEEE dlg(nullptr, lib, Rows(), 3);
    testing::ShowActive(dlg);
    SpreadGrid& grid = *child<SpreadGrid>(dlg, "vaSpread1");
    typeInto(grid, 3, 1, QStringLiteral("1300"));
    // The open entry has to be stored under the old tab before the grid is reloaded. If the tab
    // index changed first, 1300 would replace the second tab's 2000 or be lost.
    child<QTabBar>(dlg, "tabsSoil")->setCurrentIndex(1); // the entry is still open
    EXPECT_EQ(grid.number(3, 1), 2000.0);                // tab 2's b
    pressOk(dlg);
    ASSERT_TRUE(dlg.editedRows().has_value());
    // The typed 1300 is b of the first tab; the second tab's parts are exactly those that came in.
    EXPECT_EQ((*dlg.editedRows())[0].usrMinLen[0], (typTENDONMINLEN{500, 1300, 0}));
    EXPECT_EQ((*dlg.editedRows())[0].usrMinLen[1], (typTENDONMINLEN{300, 2000, 10}));
}

TEST_F(TendonSubDialogTest, NoNamedTendonShowsNoRowsAndOkChangesNothing)
{
    TendonRowArray rows{};
    rows[4].intSslL3 = 5;
    // A name made of blanks counts as no name, so row 5 is hidden although its slot holds a
    // length.
    rows[4].strName = "  ";
    TendonValueDialog dlg(nullptr, lib, TendonMethodDialog::SslCe, rows);
    testing::ShowActive(dlg);
    for (int row = 1; row <= kTendonRowCapacity; ++row) {
        EXPECT_TRUE(dlg.grid().isRowHidden(row)) << row;
    }
    pressOk(dlg);
    ASSERT_TRUE(dlg.editedRows().has_value());
    // The whole array is compared, so the length 5 and even the two blanks of the name must come
    // back as they were.
    EXPECT_EQ(*dlg.editedRows(), rows);
}

TEST_F(TendonSubDialogTest, PlateNutNoteShowsItsFiveLinesAndCloses)
{
    DlgPlateNutComment dlg(nullptr);
    testing::ShowActive(dlg);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("プレート寸法、ヘッド・ナット径について"));
    EXPECT_EQ(child<QLabel>(dlg, "Label1_0")->text(),
              QString::fromUtf8("　プレート寸法（u,t,C）およびヘッド・ナット径（D2）は、現場打ち反力体の支圧応力度や"));
    EXPECT_EQ(child<QLabel>(dlg, "Label1_4")->text(), QString::fromUtf8("強度から定められております。"));
    auto* close = child<QPushButton>(dlg, "OKButton");
    EXPECT_EQ(close->text(), QString::fromUtf8("閉じる"));
    QTest::mouseClick(close, Qt::LeftButton);
    // Closing the note counts as accepting it, since its one button is the OK button under another
    // caption.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

} // namespace
} // namespace tarvek::anchor::forms
