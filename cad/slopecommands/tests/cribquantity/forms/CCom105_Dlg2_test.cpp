// "ﾌﾚｰﾑの数量集計" and "名称変更" offscreen: the captions, the buddies, the
// model painted, clicks forwarded and the exit action of each way out.

#include "cad/slopecommands/engine/cribframe/Com103.h"
#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityLibrary.h"
#include "cad/slopecommands/engine/cribquantity/CribQuantityRecords.h"
#include "cad/slopecommands/engine/cribquantity/FrameQuantitySession.h"
#include "cad/slopecommands/forms/cribframe/CCom103_Dlg2.h"
#include "cad/slopecommands/forms/cribquantity/CCom105Dlg2Name.h"
#include "cad/slopecommands/forms/cribquantity/CCom105_Dlg2.h"
#include "cad/slopecommands/forms/cribquantity/CribQuantityDialogWindows.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

// Takes the first label whose text equals the caption and returns its buddy. A missing label and a
// label without a buddy both give null, so comparing the result with the expected widget fails in
// either case.
QWidget* com105Dlg2TestBuddy(QWidget& dialog, const QString& caption)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == caption)
            return label->buddy();
    return nullptr;
}

// Lengths are text, as the list shows them. bUse 1 marks the frame as counted, and an empty kakko
// stands for a frame without a bracketed length.
Com105length com105Dlg2TestFrame(const std::string& no, const std::string& length, const std::string& kakko = "")
{
    Com105length f;
    f.strNo = no;
    f.strLength = length;
    f.strKakkoLength = kakko;
    f.bUse = 1;
    return f;
}

// Members are built in the order declared and destroyed in reverse, so session stays last: it is
// constructed from the libraries and the host, and the host needs the registry before it.
class Com105Dlg2Test : public ::testing::Test {
protected:
    Com105Dlg2Test()
    {
        // The library and the fixture share one windows object, so a question hook set on windows
        // in a test answers what the session asks.
        library.windows = windows;
        library.maxDecimals = 2;
        CCom105table& tables = *host.GetCom105Table();
        tables.datas[0].lengths = {com105Dlg2TestFrame("1", "4.00", "(4.00)"), com105Dlg2TestFrame("2", "6.50")};
        tables.datas[0].nKind = kFrameKindHorizontal;
        // Adds a second table without frames, which gives the selector two entries while the first
        // stays current.
        tables.AddData();
        // Comes last, once both tables are in place, so that the session opens on the two frames
        // 4.00 and 6.50.
        session.Open();
    }

    CCom105table& Tables() { return *host.GetCom105Table(); }

    FrameQuantityLibrary library;
    FrameLengthLibrary frameLength;
    CribFrameLibrary cribFrame;
    CribQuantityLibrary conditions;
    std::shared_ptr<CribQuantityDialogWindows> windows = std::make_shared<CribQuantityDialogWindows>();
    CommandRegistry registry;
    HeadlessHost host{registry};
    FrameQuantitySession session{library, frameLength, cribFrame, conditions, host};
};

TEST_F(Com105Dlg2Test, EveryControlHasItsCaptionAndTheHiddenOnesAreHidden)
{
    CCom105_Dlg2 dialog(session);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾌﾚｰﾑの数量集計"));
    EXPECT_EQ(com105Dlg2TestBuddy(dialog, QStringLiteral("集計表の選択")), dialog.Selector());
    const std::pair<int, const char*> buttons[] = {{1353, "新規の集計表"},
                                                   {1354, "名称変更"},
                                                   {1355, "集計表削除"},
                                                   {1360, "全てクリア"},
                                                   {1356, "図面から\n数量を取得"},
                                                   {1141, "長さ→(長さ)　コピー"},
                                                   {1142, "設定"},
                                                   {1143, "クリップボード へコピー"},
                                                   {1358, "枠長合計を登録"},
                                                   {1359, "アンカー個数を登録"},
                                                   {1, "CADへ\n一覧表追加"},
                                                   {1357, "閉じる"}};
    // The numbers are the ids Button() looks up. ASSERT stops at an unknown id before the null
    // pointer is used.
    for (const auto& [id, text] : buttons) {
        ASSERT_NE(dialog.Button(id), nullptr) << id;
        EXPECT_EQ(dialog.Button(id)->text(), QString::fromUtf8(text)) << id;
    }
    EXPECT_TRUE(dialog.Button(1)->isDefault());
    const char* kinds[] = {"横枠長の合計として登録", "縦枠長の合計として登録", "総枠長として登録", "登録しない"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(dialog.Radio(k)->text(), QString::fromUtf8(kinds[k]));
    // isHidden tells whether the widget itself was hidden. isVisible would be false for every
    // control here, because the dialog is not shown.
    EXPECT_TRUE(dialog.Radio(3)->isHidden());
    EXPECT_FALSE(dialog.Radio(2)->isHidden());
    EXPECT_EQ(dialog.BracketBox()->text(), QStringLiteral("(長さ) あり"));
    EXPECT_EQ(dialog.AddTableBox()->text(), QStringLiteral("図面に表を追加する"));
    EXPECT_TRUE(dialog.AddTableBox()->isHidden());
    EXPECT_EQ(dialog.MarkedNumberBox()->text(), QStringLiteral("記号つき番号"));
    EXPECT_TRUE(dialog.MarkedNumberBox()->isHidden());
    bool noteFound = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        noteFound = noteFound || label->text() == QStringLiteral("選択した図形をカウントし、数量表へ登録します");
    EXPECT_TRUE(noteFound);

    widgets::SpreadGrid& list = *dialog.ListGrid();
    // headerText takes the heading row first and then the column, whereas text() takes the column
    // first and then the row.
    const char* listHeads[] = {"No.", "番号文字", "長さ", "( 長さ ）", "登録"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(list.headerText(0, c), QString::fromUtf8(listHeads[c])) << c;
    widgets::SpreadGrid& counts = *dialog.CountsGrid();
    const char* countHeads[] = {"項目名", "数量", "登録"};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(counts.headerText(0, c), QString::fromUtf8(countHeads[c])) << c;
    // Column 0 holds the item names and data rows start at 1, so the main anchors are row 2, the
    // row clicked in the toggle test.
    EXPECT_EQ(counts.text(0, 1), QStringLiteral("格子点数"));
    EXPECT_EQ(counts.text(0, 2), QStringLiteral("主アンカー個数"));
    EXPECT_EQ(counts.text(0, 3), QStringLiteral("補助アンカー個数"));
}

TEST_F(Com105Dlg2Test, TheWindowShowsTheSessionsModel)
{
    CCom105_Dlg2 dialog(session);
    EXPECT_EQ(dialog.Selector()->count(), 2);
    EXPECT_EQ(dialog.Selector()->itemText(1), QStringLiteral("法枠延長 2"));
    EXPECT_EQ(dialog.Selector()->currentIndex(), 0);
    widgets::SpreadGrid& list = *dialog.ListGrid();
    ASSERT_EQ(list.maxRows(), 2);
    EXPECT_EQ(list.text(1, 2), QStringLiteral("2"));
    EXPECT_EQ(list.text(2, 2), QStringLiteral("6.50"));
    EXPECT_EQ(list.text(3, 1), QStringLiteral("(4.00)"));
    EXPECT_EQ(list.text(4, 1), QStringLiteral("●"));
    EXPECT_FALSE(list.isColumnHidden(3));
    EXPECT_TRUE(dialog.BracketBox()->isChecked());
    EXPECT_TRUE(dialog.Button(1141)->isEnabled());
    EXPECT_TRUE(dialog.Radio(0)->isChecked());
    // Both frames are marked, so the summary counts 2 places and adds 4.00 + 6.50 = 10.50.
    EXPECT_EQ(dialog.Summary()->text(), QStringLiteral("合計 2ヶ所 , 長さ 10.50 m"));
    // Row 1 is the grid points: column 1 holds the quantity, 0 here. Column 2 holds the mark,
    // where - means not registered.
    EXPECT_EQ(dialog.CountsGrid()->text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(dialog.CountsGrid()->text(2, 1), QStringLiteral("-"));

    // The bracket box hides the column and disables the copy.
    dialog.BracketBox()->click();
    EXPECT_TRUE(list.isColumnHidden(3));
    EXPECT_FALSE(dialog.Button(1141)->isEnabled());
}

TEST_F(Com105Dlg2Test, GridClicksToggleTheMarksAndTheSummaryFollows)
{
    CCom105_Dlg2 dialog(session);
    widgets::SpreadGrid& list = *dialog.ListGrid();
    // The grid's signal is emitted by hand, which runs the dialog's handler without a mouse
    // position. Column 4 is the mark: with frame 1 off, 10.50 - 4.00 leaves 6.50 and one place.
    emit list.clicked(4, 1);
    EXPECT_EQ(list.text(4, 1), QStringLiteral("-"));
    EXPECT_EQ(dialog.Summary()->text(), QStringLiteral("合計 1ヶ所 , 長さ 6.50 m"));
    emit list.clicked(2, 1); // not the mark column
    EXPECT_EQ(list.text(2, 1), QStringLiteral("4.00"));
    // Marks frame 1 again; the 12.25 further down needs both frames counted.
    emit list.clicked(4, 1);
    EXPECT_EQ(list.text(4, 1), QStringLiteral("●"));

    widgets::SpreadGrid& counts = *dialog.CountsGrid();
    emit counts.clicked(2, 2);
    EXPECT_EQ(counts.text(2, 2), QStringLiteral("●"));
    EXPECT_EQ(session.State().registerMainAnchors, 1);
    emit counts.clicked(2, 2);
    EXPECT_EQ(counts.text(2, 2), QStringLiteral("-"));

    // A typed length reaches the session and the summary.
    list.setText(2, 2, QStringLiteral("8.25"));
    // The emitted signal stands for the end of the user's edit; the new cell text is taken over
    // and the sum becomes 4.00 + 8.25 = 12.25.
    emit list.changed(2, 2);
    EXPECT_EQ(dialog.Summary()->text(), QStringLiteral("合計 2ヶ所 , 長さ 12.25 m"));
    // A radio button chosen.
    dialog.Radio(2)->click();
    EXPECT_EQ(session.State().kind, kFrameKindTotal);
    dialog.Radio(3)->click(); // hidden, still the rule
    // With 登録しない chosen the summary is empty, not a zero total.
    EXPECT_EQ(dialog.Summary()->text(), QString());
}

// Each block builds a new dialog, since a dialog keeps its result. The session and the library are
// shared, so exitAction carries over from one block to the next unless it is written again.
TEST_F(Com105Dlg2Test, OkCloseAndPickCloseTheDialogWithTheirExitAction)
{
    {
        CCom105_Dlg2 dialog(session);
        // show() does not block as exec() would, so the button can be clicked from the next line
        // and the result read straight after.
        dialog.show();
        dialog.Button(1)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(library.exitAction, kFrameExitAddTable);
    }
    {
        CCom105_Dlg2 dialog(session);
        dialog.show();
        dialog.Button(1357)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(library.exitAction, kFrameExitClose);
    }
    {
        CCom105_Dlg2 dialog(session);
        dialog.show();
        dialog.Button(1356)->click();
        // Picking and closing both end in Rejected, so it takes exitAction to tell them apart.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(library.exitAction, kFrameExitPick);
    }
    {
        // Cleared first, so that the Close expected below must come from reject() itself and not
        // from an earlier block.
        library.exitAction = kFrameExitNone;
        CCom105_Dlg2 dialog(session);
        dialog.show();
        dialog.reject(); // the close box, Esc
        EXPECT_EQ(library.exitAction, kFrameExitClose);
    }
}

TEST_F(Com105Dlg2Test, TheSelectorAndTheTableButtonsAct)
{
    CCom105_Dlg2 dialog(session);
    dialog.Selector()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it to run the dialog's handler.
    emit dialog.Selector()->activated(1);
    EXPECT_EQ(Tables().nCurSel, 1);
    EXPECT_EQ(dialog.ListGrid()->maxRows(), 0);
    dialog.Button(1353)->click();
    EXPECT_EQ(Tables().datas.size(), 3u);
    EXPECT_EQ(dialog.Selector()->currentIndex(), 2);
    EXPECT_EQ(dialog.Selector()->itemText(2), QStringLiteral("法枠延長 3"));

    std::vector<Message> asked;
    // The hook answers in place of a message box, which would block the test waiting for a user.
    windows->SetQuestionHook([&](const Message& m) {
        asked.push_back(m);
        return MessageAnswer::Yes;
    });
    dialog.Button(1355)->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "「法枠延長 3」を削除します。\nよろしいですか？");
    EXPECT_EQ(Tables().datas.size(), 2u);
    // The deleted table was the last, at index 2, so the selection moves to the new last one,
    // index 1.
    EXPECT_EQ(dialog.Selector()->currentIndex(), 1);
    dialog.Button(1360)->click();
    // Clearing leaves one table, not none, so the selector still has an entry to show.
    EXPECT_EQ(Tables().datas.size(), 1u);
    EXPECT_EQ(dialog.Selector()->count(), 1);
    EXPECT_EQ(dialog.Selector()->itemText(0), QStringLiteral("法枠延長 1"));
}

TEST_F(Com105Dlg2Test, TheClipboardButtonCopiesTheListWithItsHeadings)
{
    CCom105_Dlg2 dialog(session);
    dialog.Button(1143)->click();
    // Tabs part the columns and each line ends in a newline, the last one included. The No. column
    // is left out. Frame 2 has no bracketed length, so its cell is empty between two tabs and the
    // mark stays in its own column.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("番号文字\t長さ\t( 長さ ）\t登録\n1\t4.00\t(4.00)\t●\n2\t6.50\t\t●\n"));
}

TEST(Com105NameDialog, TheNameFieldIsTheBuddyOfItsLabelAndOkHandsTheTextBack)
{
    CCom105Dlg2Name dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("名称変更"));
    EXPECT_EQ(com105Dlg2TestBuddy(dialog, QStringLiteral("名称")), dialog.NameField());
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("キャンセル"));
    dialog.SetName(QStringLiteral("法枠延長 1"));
    EXPECT_EQ(dialog.NameField()->text(), QStringLiteral("法枠延長 1"));
    dialog.NameField()->setText(QStringLiteral("北側"));
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Name(), QStringLiteral("北側"));
}

TEST(Com105NameDialog, TheWindowsRenameOnOkAndKeepTheNameOnCancel)
{
    CribQuantityDialogWindows windows;
    std::string name = "法枠延長 2";
    // RunRenameDialog blocks in the dialog's own event loop. The timer is therefore queued before
    // the call; it fires inside that loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CCom105Dlg2Name*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->NameField()->setText(QStringLiteral("南側"));
        dialog->OkButton()->click();
    });
    EXPECT_TRUE(windows.RunRenameDialog(name));
    EXPECT_EQ(name, "南側");
    // The first timer fired once, so the second run queues its own. The text set before Cancel
    // must not reach name.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CCom105Dlg2Name*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->NameField()->setText(QStringLiteral("捨てる"));
        dialog->CancelButton()->click();
    });
    EXPECT_FALSE(windows.RunRenameDialog(name));
    EXPECT_EQ(name, "南側");
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST_F(Com105Dlg2Test, TheWindowsRunTheDialogModallyOnTheSession)
{
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CCom105_Dlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Selector()->count(), 2);
        dialog->Button(1)->click();
    });
    // Ok comes from Button(1) pressed in the queued lambda, Cancel further down from reject(). One
    // session serves both runs, so the second has to write exitAction anew.
    EXPECT_EQ(windows->RunFrameQuantityDialog(session), FrameQuantityDialogResult::Ok);
    EXPECT_EQ(library.exitAction, kFrameExitAddTable);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CCom105_Dlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    EXPECT_EQ(windows->RunFrameQuantityDialog(session), FrameQuantityDialogResult::Cancel);
    EXPECT_EQ(library.exitAction, kFrameExitClose);
}

TEST_F(Com105Dlg2Test, TheSettingsButtonEditsTheCopiesInTheRoundingDialog)
{
    CCom105_Dlg2 dialog(session);
    QTimer::singleShot(0, [] {
        auto* rounding = qobject_cast<CCom103_Dlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(rounding, nullptr);
        // Starts from digits1, which is 2, so the 3 entered next is a real change.
        EXPECT_EQ(rounding->DecimalsField()->value(), 2);
        rounding->DecimalsField()->setValue(3);
        rounding->RoundingButton(2)->setChecked(true);
        rounding->OkButton()->click();
    });
    dialog.Button(1142)->click();
    EXPECT_EQ(session.State().digits1, 3);
    EXPECT_EQ(session.State().rounding1, 2);
    EXPECT_EQ(session.State().digits2, 2);
    // Cancel keeps them.
    QTimer::singleShot(0, [] {
        auto* rounding = qobject_cast<CCom103_Dlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(rounding, nullptr);
        rounding->DecimalsField()->setValue(0);
        rounding->CancelButton()->click();
    });
    dialog.Button(1142)->click();
    EXPECT_EQ(session.State().digits1, 3);
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(Com105Dlg2Windows, TheQuantityTableRunsItsDialogAndCancelLeavesTheRecords)
{
    CribQuantityDialogWindows windows;
    WAKU_INPUTDATA input;
    input.gridPoints = 50;
    CWakuSuuryouHyouData rows;
    QString title;
    QTimer::singleShot(0, [&title] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->reject();
    });
    EXPECT_FALSE(windows.RunQuantityTableDialog(input, rows));
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(input.gridPoints, 50);
}

TEST(Com105Dlg2Windows, QuestionsGoToTheHookWhenOneIsSet)
{
    CribQuantityDialogWindows windows;
    std::vector<std::string> asked;
    windows.SetQuestionHook([&](const Message& m) {
        asked.push_back(m.text);
        return MessageAnswer::No;
    });
    Message m;
    m.text = "全ての表のデータを削除します。\nよろしいですか？";
    // The answer is whatever the hook returns, and the hook is called once with the unchanged
    // text.
    EXPECT_EQ(windows.Ask(m), MessageAnswer::No);
    EXPECT_EQ(asked, (std::vector<std::string>{m.text}));
}

} // namespace
} // namespace tarvek::cad::slope
