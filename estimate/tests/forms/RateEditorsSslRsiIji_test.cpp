// The SSL/QSA, RSI and maintenance rate editors in the one frame window:
// the RSI "解説" shows the correction factors and changes nothing, a page of
// the SSL editor takes its focus without running the checks on the way, the
// Delete key empties cells only where the editors give it, the switch
// question's Cancel keeps the edits, and the maintenance headings.

#include "estimate/forms/RateEditorsSslRsiIji.h"

#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/editors/RateEditorDescription.h"
#include "platform/widgets/ExplanationWindow.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvek::estimate::forms {
namespace {

namespace fs = std::filesystem;

// An entry the grid accepted, as it reports one.
void TypeInto(widgets::SpreadGrid& grid, int col, int row, const QString& text)
{
    grid.setText(col, row, text);
    emit grid.changed(col, row);
}

std::string FactoryBytes()
{
    std::ifstream in(fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov" / "Bugakari.b140", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RateEditorWindows : public ::testing::Test {
protected:
    RateEditorWindows()
    {
        dir.put("DirOrov/Bugakari.b140", FactoryBytes());
        dir.put("DirOrov/Other.b140", FactoryBytes());
        fs::copy(fs::path(TARVEK_FACTORY_DATA_DIR) / "Explanations", dir / "Explanations", fs::copy_options::recursive);
        state.MainEXEPath = dir.path();
    }
    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
};

TEST_F(RateEditorWindows, TheRsiExplanationShowsTheFactorsAndLeavesTheEditorAsItWas)
{
    RsiEditorHooks hooks(state);
    RateEditorFrame frame(nullptr, state, sink, RsiRateEditor(), "Bugakari.b140", &hooks);
    frame.show();
    frame.showPage(4);
    TypeInto(*frame.grid("sprPour"), 1, 1, QStringLiteral("4.5")); // an edit before the explanation
    ASSERT_EQ(frame.model().cellText("sprPour", 1, 1), "4.5");
    frame.showPage(7);
    auto* button = qobject_cast<widgets::FlatButton*>(frame.hook("TvFlatBtnComment"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("解説"));
    EXPECT_EQ(frame.saveButton()->objectName(), QStringLiteral("CmdSave"));
    EXPECT_EQ(frame.cancelButton()->objectName(), QStringLiteral("CmdCance"));
    const std::string box = frame.numberBox("imtRepeatPourHosei")->text().toStdString();

    QString caption;
    QString factor;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<widgets::ExplanationWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        caption = window->windowTitle();
        if (auto* grid = window->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdHosei")))
            factor = grid->text(2, 3);
        window->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("繰り返し注入工の補正係数"));
    EXPECT_EQ(factor, QStringLiteral("1.2～1.5"));
    EXPECT_EQ(frame.model().fileState(), RateFileState::Loaded);
    EXPECT_TRUE(frame.saveButton()->isEnabled());
    EXPECT_EQ(frame.numberBox("imtRepeatPourHosei")->text().toStdString(), box);
    EXPECT_EQ(frame.model().cellText("sprPour", 1, 1), "4.5");
    EXPECT_EQ(frame.grid("sprPour")->text(1, 1), QStringLiteral("4.5"));
    EXPECT_TRUE(sink.messages.empty());
}

// Page 7 focuses its relocation grid directly: 工費合計 holding a refused
// entry is not entered on the way, so its check stays silent.
TEST_F(RateEditorWindows, TheSslPageOfRelocationFocusesItsGridWithoutCheckingTheTotal)
{
    RateEditorFrame frame(nullptr, state, sink, SslRateEditor(), "Bugakari.b140");
    frame.show();
    QApplication::setActiveWindow(&frame);
    frame.numberBox("imtAncZ")->setText(QStringLiteral("150"));
    frame.tabs()->setCurrentIndex(6);
    EXPECT_EQ(frame.currentPage(), 6);
    EXPECT_TRUE(sink.messages.empty());
    QWidget* focus = QApplication::focusWidget();
    widgets::SpreadGrid* move = frame.grid("sprMachineMove");
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(focus == move || move->isAncestorOf(focus));
}

// The box a user finds behind the caption `caption` of a page (the caption's
// buddy), the `nth` such one.
QLineEdit* BoxBehind(QWidget& page, const QString& caption, int nth = 0)
{
    int seen = 0;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->text() == caption)
            if (auto* box = qobject_cast<QLineEdit*>(label->buddy()); box && seen++ == nth)
                return box;
    return nullptr;
}

// Types `text` into `box` over what it holds and goes on to `next`.
void TypeAndLeave(QLineEdit& box, const QString& text, QWidget& next)
{
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    QTest::keyClicks(&box, text);
    next.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// The RSI rate boxes take any number: leaving one only reformats it (150
// stays "150 "), three are left as typed, and the correction factor is
// emptied where its one place does not hold the number. Only a number no
// Single holds is refused, with a message that names the box. The saved
// file shows the numbers again.
TEST_F(RateEditorWindows, TheRsiRateBoxesAreOnlyReformattedWhenLeft)
{
    {
        RsiEditorHooks hooks(state);
        RateEditorFrame frame(nullptr, state, sink, RsiRateEditor(), "Bugakari.b140", &hooks);
        frame.show();
        QApplication::setActiveWindow(&frame);
        frame.showPage(1);
        QLineEdit* drilling = BoxBehind(*frame.page(1), QStringLiteral("の"));
        ASSERT_NE(drilling, nullptr);
        EXPECT_EQ(drilling->objectName(), QStringLiteral("imtDigZ"));
        QComboBox* drillingBase = frame.baseCombo("cboDigZ");
        drillingBase->setCurrentIndex(-1); // no cost base: the rate is taken all the same
        TypeAndLeave(*drilling, QStringLiteral("7"), *drillingBase);
        EXPECT_EQ(drilling->text(), QStringLiteral(" 7 "));
        TypeAndLeave(*drilling, QStringLiteral("12.6"), *drillingBase);
        EXPECT_EQ(drilling->text(), QStringLiteral("13 "));
        EXPECT_TRUE(sink.messages.empty());
        TypeAndLeave(*drilling, QStringLiteral("1E+39"), *drillingBase);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "削孔工の諸雑費率の数値が大きすぎます。\r入力しなおしてください。");
        EXPECT_EQ(drilling->text(), QStringLiteral("13"));
        EXPECT_TRUE(drilling->hasFocus());
        TypeAndLeave(*drilling, QStringLiteral("150"), *drillingBase);
        EXPECT_EQ(drilling->text(), QStringLiteral("150 "));

        frame.showPage(7);
        QLineEdit* factor = BoxBehind(*frame.page(7), QStringLiteral("補正係数"));
        QLineEdit* repeat = BoxBehind(*frame.page(7), QStringLiteral("の"));
        ASSERT_NE(factor, nullptr);
        ASSERT_NE(repeat, nullptr);
        QComboBox* repeatBase = frame.baseCombo("cboRepeatPourZ");
        TypeAndLeave(*factor, QStringLiteral("1.26"), *repeatBase);
        EXPECT_EQ(factor->text(), QStringLiteral("1.3"));
        TypeAndLeave(*factor, QStringLiteral("12"), *repeatBase);
        EXPECT_EQ(factor->text(), QString());
        TypeAndLeave(*repeat, QStringLiteral("150"), *repeatBase);
        EXPECT_EQ(repeat->text(), QStringLiteral("150"));
        TypeAndLeave(*repeat, QStringLiteral("12.6"), *repeatBase);
        EXPECT_EQ(repeat->text(), QStringLiteral("12.6"));
        EXPECT_EQ(sink.messages.size(), 1u);

        QTest::mouseClick(frame.saveButton(), Qt::LeftButton);
        EXPECT_FALSE(frame.isVisible());
    }
    RateEditorFrame again(nullptr, state, sink, RsiRateEditor(), "Bugakari.b140");
    EXPECT_EQ(again.numberBox("imtDigZ")->text(), QStringLiteral("150"));
    EXPECT_EQ(again.baseCombo("cboDigZ")->currentIndex(), -1);
    EXPECT_EQ(again.numberBox("imtRepeatPourHosei")->text(), QString());
    EXPECT_EQ(again.numberBox("imtRepeatPourZ")->text(), QStringLiteral("13"));
    EXPECT_EQ(sink.messages.size(), 1u);
}

struct DeleteCase {
    const char* grid;
    int col;
    int row;
    bool empties;
};

// The Delete key empties a cell where the editor gives it, not in the
// relocation and scaffold grids.
TEST_F(RateEditorWindows, DeleteEmptiesOnlyTheGridsThatTakeIt)
{
    RateEditorFrame frame(nullptr, state, sink, RsiRateEditor(), "Bugakari.b140");
    frame.show();
    const DeleteCase cases[] = {{"sprPour", 1, 1, true}, {"sprMachineMove", 1, 1, false}, {"sprAshiba", 2, 1, false}};
    for (const DeleteCase& c : cases) {
        widgets::SpreadGrid* grid = frame.grid(c.grid);
        ASSERT_NE(grid, nullptr) << c.grid;
        const RateGrid* described = RsiRateEditor().grid(c.grid);
        for (int page = 0; page < 9; ++page)
            if (described->page == page)
                frame.showPage(page);
        ASSERT_FALSE(grid->text(c.col, c.row).isEmpty()) << c.grid;
        grid->setActiveCell(c.col, c.row);
        QTest::keyClick(grid->view(), Qt::Key_Delete);
        EXPECT_EQ(grid->text(c.col, c.row).isEmpty(), c.empties) << c.grid;
    }
}

// "キャンセル" of the switch question keeps the editor on its file with the
// edits; the file combo names it again.
TEST_F(RateEditorWindows, TheRsiSwitchQuestionsCancelKeepsTheEdits)
{
    RateEditorFrame frame(nullptr, state, sink, RsiRateEditor(), "Bugakari.b140");
    frame.show();
    frame.showPage(4);
    TypeInto(*frame.grid("sprPour"), 1, 1, QStringLiteral("4.5"));
    ASSERT_EQ(frame.model().cellText("sprPour", 1, 1), "4.5");
    sink.answerWith = MessageAnswer::Cancel;
    const int other = frame.fileCombo()->findText(QStringLiteral("Other.b140"));
    ASSERT_GE(other, 0);
    frame.fileCombo()->setCurrentIndex(other);
    ASSERT_EQ(sink.messages.size(), 1u); // the question
    EXPECT_EQ(frame.model().fileName(), "Bugakari.b140");
    EXPECT_EQ(frame.fileCombo()->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_EQ(frame.grid("sprPour")->text(1, 1), QStringLiteral("4.5"));
    EXPECT_EQ(test_support::ScratchDir::read(dir / "DirOrov" / "Bugakari.b140"), FactoryBytes());
}

// The design-load headings of the maintenance days stand in three lines in
// the second heading row; the re-tensioning 技術員 takes no entry.
TEST_F(RateEditorWindows, TheMaintenanceEditorsHeadingsAndClosedCell)
{
    RateEditorFrame frame(nullptr, state, sink, MaintenanceRateEditor(), "Bugakari.b140");
    frame.show();
    widgets::SpreadGrid* days = frame.grid("sprBuga");
    ASSERT_NE(days, nullptr);
    bool found = false;
    for (int col = 1; col <= days->maxCols(); ++col)
        if (days->headerText(1, col) == QStringLiteral("400kN\n(40tf)\n未満"))
            found = true;
    EXPECT_TRUE(found);
    EXPECT_FALSE(frame.model().cellEditable("sprHenseiIji", 2, 5));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("日本アンカー協会　維持管理編"));
    EXPECT_TRUE(sink.messages.empty());
}

// Types `text` into a cell as the user does: F2, the text, Enter.
void TypeIntoCell(widgets::SpreadGrid& grid, int col, int row, const QString& text)
{
    grid.setActiveCell(col, row);
    grid.view()->setFocus();
    QTest::keyClick(grid.view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    for (QLineEdit* e : grid.view()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            entry = e;
    ASSERT_NE(entry, nullptr);
    entry->selectAll();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
}

struct SaveQuestionCase {
    const RateEditorDescription& (*editor)();
    const char* text;
    MessageIcon icon;
};

// Opening another file over the one being edited asks to save it: the RSI
// editor names the file and shows the information icon, the others ask the
// common question. Closing asks nothing in any of them.
TEST_F(RateEditorWindows, TheSaveQuestionOfEachEditorWhenAnotherFileIsOpened)
{
    const SaveQuestionCase cases[] = {
        {&RsiRateEditor, "現在編集中のファイル(Bugakari.b140)を保存しますか？", MessageIcon::Information},
        {&MlitRateEditor, "現在編集中のファイルを保存しますか？", MessageIcon::Question},
        {&NmRateEditor, "現在編集中のファイルを保存しますか？", MessageIcon::Question},
        {&SslRateEditor, "現在編集中のファイルを保存しますか？", MessageIcon::Question},
        {&MaintenanceRateEditor, "現在編集中のファイルを保存しますか？", MessageIcon::Question},
        {&FrameRateEditor, "現在編集中のファイルを保存しますか？", MessageIcon::Question},
    };
    for (const SaveQuestionCase& c : cases) {
        const RateEditorDescription& editor = c.editor();
        SCOPED_TRACE(editor.formName);
        sink.messages.clear();
        RateEditorFrame frame(nullptr, state, sink, editor, "Bugakari.b140");
        frame.show();
        // An edit typed into the first grid of the first page.
        const RateGrid* first = nullptr;
        for (const RateGrid& g : editor.grids)
            if (!first && g.page == 0)
                first = &g;
        ASSERT_NE(first, nullptr);
        widgets::SpreadGrid* grid = frame.grid(first->name);
        ASSERT_NE(grid, nullptr);
        const int col = grid->maxCols();
        TypeIntoCell(*grid, col, 1, QStringLiteral("1"));

        sink.answerWith = MessageAnswer::No;
        frame.fileCombo()->setCurrentIndex(frame.fileCombo()->findText(QStringLiteral("Other.b140")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, c.text);
        EXPECT_EQ(sink.messages[0].icon, c.icon);
        EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(frame.model().fileName(), "Other.b140");

        // An edit, then the window closed: no question, nothing written.
        TypeIntoCell(*grid, col, 1, QStringLiteral("2"));
        sink.messages.clear();
        frame.close();
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(test_support::ScratchDir::read(dir / "DirOrov" / "Other.b140"), FactoryBytes());
        sink.answerWith.reset();
    }
}

} // namespace
} // namespace tarvek::estimate::forms
