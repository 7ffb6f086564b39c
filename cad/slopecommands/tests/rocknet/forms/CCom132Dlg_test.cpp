// "防護網数量集計" offscreen: the grid as the session fills it, user edits
// marked red, the buttons, the recalculation and the Enter rule.

#include "cad/slopecommands/forms/rocknet/CCom132Dlg.h"

#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/rocknet/NetQuantitySettingsPanel.h"

#include "cad/slopecommands/tests/rocknet/NetTotalsTestNet.h"

#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Two 4 m x 10 m panels side by side under a net hatch.
CMyObList netTotalsDlgNet()
{
    CMyObList list;
    rocknet_test::AddNetTotalsTwoPanels(list);
    return list;
}

// The session is declared last because it is built from the library, the net and the sink, and
// members are constructed in declaration order whatever the initializer list says. Opening it in
// the constructor means a dialog made in a test body finds its rows ready.
struct NetTotalsDlgFixture : ::testing::Test {
    NetTotalsDlgFixture() : net(netTotalsDlgNet()), session(library, net, sink) { session.Open(); }

    // Arguments go column first, then row, both counted from 1 for the data; row 0 holds the
    // headings.
    QString Cell(const CCom132Dlg& dlg, int col, int row) const { return dlg.Grid()->text(col, row); }

    NetQuantityLibrary library;
    RecordingMessageSink sink;
    CMyObList net;
    NetQuantityTotalsSession session;
};

TEST_F(NetTotalsDlgFixture, GridShowsTheTotalsWithHeadersAndNotes)
{
    CCom132Dlg dlg(session);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("防護網数量集計"));
    const widgets::SpreadGrid& g = *dlg.Grid();
    EXPECT_EQ(g.maxRows(), 20);
    EXPECT_EQ(g.maxCols(), 5);
    const QStringList headers = {"部材", "規格", "合計数量", "単位", "備考"};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(g.text(c, 0), headers[c - 1]);
    EXPECT_EQ(Cell(dlg, 1, 1), QStringLiteral("主ロープ"));
    EXPECT_EQ(Cell(dlg, 3, 1), QStringLiteral("46.0"));
    EXPECT_EQ(Cell(dlg, 4, 1), QStringLiteral("m"));
    EXPECT_EQ(Cell(dlg, 1, 2), QStringLiteral("金網"));
    // The figure agrees with a net 8 m wide and 10 m high: (8 + 2 x 0.3) x (10 + 0.2) = 87.72,
    // shown with one decimal. The two lengths are the overlap and the top fold named in the note
    // cell below.
    EXPECT_EQ(Cell(dlg, 3, 2), QStringLiteral("87.7"));
    EXPECT_EQ(Cell(dlg, 4, 2), QStringLiteral("㎡"));
    EXPECT_EQ(Cell(dlg, 5, 2), QStringLiteral("重ねしろ 0.3m  上端折返し 0.2m"));
    // Two rows are filled, so row 3 is the first free one; the editing tests type into it.
    EXPECT_EQ(Cell(dlg, 1, 3), QString());
    EXPECT_EQ(g.foreColor(1, 1), QColor(0, 0, 0));
    // The notes are picked out by their green text colour, so a caption added in another colour
    // does not disturb the comparison.
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (l->palette().color(QPalette::WindowText) == QColor(0, 128, 0))
            labels << l->text();
    EXPECT_EQ(labels, (QStringList{"※金網数量は参考値です", "　必ず確認してください"}));
    EXPECT_TRUE(dlg.AddButton()->isDefault());
}

TEST_F(NetTotalsDlgFixture, UserEditsTurnTheRowRedAndAddReadsThemBack)
{
    CCom132Dlg dlg(session);
    dlg.Grid()->setSelection(3, 3, 3, 3);
    // The tab splits the pasted text over neighbouring cells: from column 3 it fills the quantity
    // and the unit, and the second paste from column 1 fills the name and the specification.
    dlg.Grid()->pasteText(QStringLiteral("2.5\tt"));
    dlg.Grid()->setSelection(1, 3, 1, 3);
    dlg.Grid()->pasteText(QStringLiteral("鉄材\tSS400"));
    EXPECT_EQ(dlg.Grid()->foreColor(1, 3), QColor(255, 0, 0));
    // Column 5 was not pasted into, yet it is red as well: the mark belongs to the whole row, not
    // to the cell changed.
    EXPECT_EQ(dlg.Grid()->foreColor(5, 3), QColor(255, 0, 0));
    EXPECT_EQ(dlg.Grid()->foreColor(1, 1), QColor(0, 0, 0));
    dlg.show();
    // click() does not move the keyboard focus by itself, so the focus is set first, as a press by
    // the user would do.
    dlg.AddButton()->setFocus();
    dlg.AddButton()->click();
    EXPECT_EQ(dlg.Result(), RocknetTotalsClose::AddToDrawing);
    // Grid rows count from 1 and m_data from 0, so grid row 3 is element 2.
    const CCom132data& row = library.table.m_data[2];
    // The first two columns come back as one name joined by "#".
    EXPECT_EQ(row.name, "鉄材#SS400");
    EXPECT_EQ(row.kind, kNetQuantityLength);
    EXPECT_DOUBLE_EQ(row.quantity, 2.5);
    EXPECT_EQ(row.edited, 1);
}

TEST_F(NetTotalsDlgFixture, RecalculationWithANewOverlapRenewsTheNetRowAndClearsTheMarks)
{
    CCom132Dlg dlg(session);
    dlg.show();
    dlg.Grid()->setSelection(4, 1, 4, 1);
    // The edit is made in a computed row, so the test can tell what a recalculation renews from
    // what it leaves alone.
    dlg.Grid()->pasteText(QStringLiteral("本"));
    EXPECT_EQ(dlg.Grid()->foreColor(4, 1), QColor(255, 0, 0));
    // The settings are read, changed in one value and written back whole, so the other five keep
    // what the panel showed.
    NetQuantitySettings s = dlg.SettingsPanel()->settings();
    s.overlap = 0.5;
    dlg.SettingsPanel()->setSettings(s);
    dlg.RecalcButton()->click();
    // Only the overlap changed: (8 + 2 x 0.5) x (10 + 0.2) = 91.8, against 87.7 with an overlap of
    // 0.3.
    EXPECT_EQ(Cell(dlg, 3, 2), QStringLiteral("91.8"));
    EXPECT_EQ(Cell(dlg, 5, 2), QStringLiteral("重ねしろ 0.5m  上端折返し 0.2m"));
    EXPECT_EQ(Cell(dlg, 4, 1), QStringLiteral("本")) << "the unit column stays";
    // The typed unit survives but its red mark does not, so after a recalculation the colour no
    // longer tells which cells were typed.
    EXPECT_EQ(dlg.Grid()->foreColor(4, 1), QColor(0, 0, 0));
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(NetTotalsDlgFixture, CloseLeavesTheListAndSelectReadsIt)
{
    {
        CCom132Dlg dlg(session);
        dlg.Grid()->setSelection(1, 3, 1, 3);
        dlg.Grid()->pasteText(QStringLiteral("支柱"));
        dlg.CloseButton()->click();
        EXPECT_EQ(dlg.Result(), RocknetTotalsClose::Closed);
        // Still two rows: closing does not carry the third grid row into the library's table.
        EXPECT_EQ(library.table.GetRowCount(), 2);
    }
    // A second dialog on the same session, after the first has been destroyed, so what it shows
    // can only come from the session.
    CCom132Dlg dlg(session);
    EXPECT_EQ(Cell(dlg, 1, 3), QStringLiteral("支柱")) << "the session still shows the edit";
    dlg.SettingsPanel()->foldOnBox()->click();
    dlg.SelectButton()->click();
    EXPECT_EQ(dlg.Result(), RocknetTotalsClose::SelectAgain);
    // Leaving by the select button reads the grid back, so the row typed in the earlier dialog
    // reaches the table now, together with the check box just clicked.
    EXPECT_EQ(library.table.m_data[2].name, "支柱");
    EXPECT_EQ(library.table.m_settings.foldOn, 1);
}

TEST_F(NetTotalsDlgFixture, EnterInAFieldMovesOnInsteadOfClosing)
{
    CCom132Dlg dlg(session);
    dlg.show();
    // Keyboard focus belongs to the active window, and the focusWidget() check below depends on
    // it, so the dialog is activated explicitly.
    QApplication::setActiveWindow(&dlg);
    QWidget* overlap = dlg.SettingsPanel()->overlapEdit()->entry();
    overlap->setFocus();
    QTest::keyClick(overlap, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    // Closed is also the result before any button has been pressed, so this line proves little
    // alone; the visibility check above shows that Enter did not close the dialog.
    EXPECT_EQ(dlg.Result(), RocknetTotalsClose::Closed);
    EXPECT_NE(QApplication::focusWidget(), overlap);
    // On the check box as well.
    dlg.SettingsPanel()->foldOnBox()->setFocus();
    QTest::keyClick(dlg.SettingsPanel()->foldOnBox(), Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    // On the default button Enter presses it.
    dlg.AddButton()->setFocus();
    QTest::keyClick(dlg.AddButton(), Qt::Key_Return);
    EXPECT_EQ(dlg.Result(), RocknetTotalsClose::AddToDrawing);
}

TEST_F(NetTotalsDlgFixture, AFieldOutOfRangeKeepsTheDialogOpen)
{
    CCom132Dlg dlg(session);
    // A recorder of its own for the field messages, apart from the one the session was given, so
    // the last message can be checked without others mixed in.
    RecordingMessageSink fields;
    dlg.SetFieldMessageSink(&fields);
    dlg.show();
    auto* edit = qobject_cast<QLineEdit*>(dlg.SettingsPanel()->gripsMainEdit()->entry());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting everything first makes the typed 0 replace the old value; otherwise it would be
    // added to the digits already there.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("0"));
    dlg.AddButton()->click();
    // The button was clicked but the result never became AddToDrawing: a refused field stops the
    // close before an answer is set.
    EXPECT_EQ(dlg.Result(), RocknetTotalsClose::Closed);
    ASSERT_FALSE(fields.messages.empty());
    EXPECT_EQ(fields.messages.back().text, "主・吊には 1 から 99 までの数値を入力してください。");
}

TEST(NetTotalsDlgRunTest, RunOpensTheSessionAndAnswersHowTheDialogClosed)
{
    NetQuantityLibrary library;
    CMyObList ropes;
    rocknet_test::AddNetTotalsLine(ropes, "ROPE#φ12#SUB", 0, 0, 0, 3);
    RecordingMessageSink sink;
    // The timer must be set before the run call, which does not return until the dialog closes.
    // The callback then fires from the dialog's own event loop and finds it as the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CCom132Dlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Grid()->text(3, 1), QStringLiteral("3.0"));
        dlg->AddButton()->click();
    });
    EXPECT_EQ(RunNetTotalsDialog(library, ropes, nullptr, &sink), RocknetTotalsClose::AddToDrawing);
    // A row nobody edited keeps the full entity name, including its last part.
    EXPECT_EQ(library.table.m_data[0].name, "ROPE#φ12#SUB");
    ASSERT_NE(library.lastList, nullptr);
}

} // namespace
} // namespace tarvek::cad::slope
