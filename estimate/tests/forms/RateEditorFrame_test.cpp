// The labour-rate editors' window offscreen on a scratch data folder holding
// the shipped Bugakari.b140: the NM editor from the estimate's windows to
// the saved file, the frame's controls, files that are not loaded, saves
// that fail, the switch question, refused entries, Delete and the pages.

#include "estimate/forms/RateEditorFrame.h"

#include "common/MessageSink.h"
#include "estimate/engine/BugaFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/ItemsNM.h"
#include "estimate/engine/editors/RateEditorDescription.h"
#include "estimate/engine/editors/RateGridFamilies.h"
#include "estimate/forms/EstimateForms.h"
#include "estimate/tests/FactoryRateFile.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace tarvek::estimate::forms {
namespace rate_editor_frame_test {

namespace fs = std::filesystem;
using widgets::SpreadGrid;

// Drives the rate editor's window through its named child widgets and checks the outcome in the
// cells as well as in the rate file read back from disk. The fixture lays two identical rate files
// in a scratch folder, so a switch between them changes the file name but not the numbers.
// Messages go to a recording sink that also answers the switch question, and the save-as name
// comes from a callback. Tests that build the frame themselves act on it directly; those that open
// it through EstimateForms must queue their steps before the modal call.
constexpr float kNoValue = -9.0E+10f;

class RateEditorFrameTest : public ::testing::Test {
protected:
    static std::string FactoryBytes() { return test::FactoryRateFileBytes(); }

    void SetUp() override
    {
        dir.put("DirOrov/Bugakari.b140", FactoryBytes());
        dir.put("DirOrov/Other.b140", FactoryBytes());
        state.MainEXEPath = dir.path();
    }

    // Reads with the engine's own reader into a fresh record, so tests compare stored values and
    // not cell texts, which are rounded. A failed read is reported with the file name, and the
    // record is returned all the same.
    typBUGA_DATA onDisk(const char* name)
    {
        typBUGA_DATA data;
        BugaHistoryList history;
        EXPECT_EQ(ReadBugaFile(dir / "DirOrov", name, data, history), 0) << name;
        return data;
    }

    // A file a save cannot replace, whoever runs the test.
    void blockSavesTo(const char* name)
    {
        // The file has to go before a folder can take its name. Removing a name that does not
        // exist is no error, so this also blocks a save-as target such as New.b140.
        fs::remove(dir / "DirOrov" / name);
        dir.put(fs::path("DirOrov") / name / "keep", "x");
    }

    // Searches all levels below the parent by object name and type. A miss is reported with the
    // name and returns null without ending the test, so a call whose result is dropped serves as
    // an existence check.
    template <class W> static W* find(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Types `text` into a cell as the user does: F2, the text, Enter.
    static void typeInto(SpreadGrid& grid, int col, int row, const QString& text)
    {
        grid.setActiveCell(col, row);
        grid.view()->setFocus();
        QTest::keyClick(grid.view(), Qt::Key_F2);
        // The entry field is searched for after F2, which opens it. The visibility test picks the
        // open one, and it holds only in a window that is shown, so callers run form.show() or a
        // modal dialog first.
        QLineEdit* entry = nullptr;
        for (QLineEdit* e : grid.view()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                entry = e;
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_NE(entry, nullptr);
        entry->selectAll();
        QTest::keyClicks(entry, text);
        // Ends the entry through the grid itself, without a Return key press.
        grid.commitEntry();
    }

    test_support::ScratchDir dir;
    RodoState state;
    RecordingMessageSink sink;
    std::optional<std::string> saveAsName;
    // Reads saveAsName at the moment of the call, so a test can set the name after the frame is
    // built. An unset name means that the dialog gave none.
    AskEditorFileName ask = [this] { return saveAsName; };
};

// "NMグラウンドアンカー工(&N)" opens the NM editor on the conditions' file;
// the site assembly of 700 kN at most edited and saved over the file is
// what the editor shows when opened again and what the estimate's days
// follow.
TEST_F(RateEditorFrameTest, NmSiteAssemblyFromTheEstimateWindowsToTheEstimate)
{
    EstimateForms windows(sink);
    bool acted = false;
    // ShowRateEditor does not return until its dialog closes, so the steps are queued first and
    // run from the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<RateEditorFrame*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // A failed ASSERT above would leave just the lambda; this flag lets the test body know
        // that the window was really found.
        acted = true;
        EXPECT_EQ(form->windowTitle(), QStringLiteral("歩掛設定―アンカー工(NMグラウンド アンカー)"));
        form->showPage(3);
        auto* grid = find<SpreadGrid>(*form, "sprProc");
        EXPECT_EQ(grid->headerText(0, 2), QStringLiteral("700kN\n(70tf)\n以下"));
        EXPECT_EQ(grid->text(2, 1), QStringLiteral("0.250")); // the cell's three decimals
        typeInto(*grid, 2, 1, QStringLiteral("0.4"));
        // The save closes the dialog as accepted, which is why ShowRateEditor returns true below.
        // Without this click the modal loop would keep the test waiting.
        find<QPushButton>(*form, "Command1")->click();
    });
    EXPECT_TRUE(windows.ShowRateEditor(state, 2, "Bugakari.b140"));
    ASSERT_TRUE(acted);

    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    // The one cell typed at column 2, row 1 has to stand in both places of the record, and the
    // days computed below use the first of them.
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[2][17], 0.4f);
    EXPECT_EQ(saved.AncA3.Kumitate.Buga[2][0], 0.4f);
    // A 25 m tendon of 700 kN at most: 0.4 x 25 / 10 = 1.0 day.
    EXPECT_FLOAT_EQ(nm::GetGenbaKumitateBugaNM(saved.AncA3.Kumitate, 2, 17, 25.0f), 1.0f);

    // A second frame reads the file anew, so 0.400 can only come from the disk.
    RateEditorFrame again(nullptr, state, sink, NmRateEditor(), "Bugakari.b140", nullptr, ask);
    EXPECT_EQ(find<SpreadGrid>(again, "sprProc")->text(2, 1), QStringLiteral("0.400"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(RateEditorFrameTest, TheFrameCarriesTheNamesAndTextsOfTheEditor)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    EXPECT_EQ(form.objectName(), QStringLiteral("frmBugaA1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("歩掛設定―アンカー工(国土交通省)"));
    EXPECT_EQ(find<QComboBox>(form, "cboData")->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_EQ(find<QLabel>(form, "Label2")->buddy(), find<QComboBox>(form, "cboData"));
    EXPECT_EQ(find<QLabel>(form, "lblHistory")->text(), QString::fromStdString(form.model().historyText()));
    EXPECT_EQ(find<QPushButton>(form, "Command1")->text(), QStringLiteral("上書き保存"));
    EXPECT_EQ(find<QPushButton>(form, "Command4")->text(), QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(find<QPushButton>(form, "Command2")->text(), QStringLiteral("キャンセル"));
    EXPECT_EQ(find<QTabBar>(form, "TabStrip1")->count(), 7);
    // The results are dropped: find itself reports a grid that is absent or of another type.
    for (const char* name : {"sprHenseiAnc", "sprDig", "sprPipe0", "sprPipe1", "sprProc", "sprProcCorr", "sprPour",
                             "sprPourExt", "sprFix", "sprMachineMove", "sprAshiba"})
        find<SpreadGrid>(form, name);
    for (const char* name :
         {"imtDigZ", "imtProcZ", "imtPourZ", "imtFixZ", "imTMachineMoveZ", "imTAshibaZ", "imtAncZ", "imTAshibaDay"})
        find<QLineEdit>(form, name);
    for (const char* name : {"cboDigZ", "cboProcZ", "cboPourZ", "cboFixZ", "CboMachineMoveZ", "CboAshibaZ"})
        find<QComboBox>(form, name);
    auto* crew = find<SpreadGrid>(form, "sprHenseiAnc");
    EXPECT_EQ(crew->headerText(0, 2), QStringLiteral("世話役"));
    EXPECT_EQ(crew->text(0, 7), QStringLiteral("アンカー鋼材加工・組立、挿入工"));
    EXPECT_EQ(crew->text(1, 1), QStringLiteral("φ90"));
    // The rate box's caption is its base combo's text in its messages, and
    // "(%)" stands behind it.
    EXPECT_EQ(find<QComboBox>(form, "cboDigZ")->count(), 7);
}

// The missing file is reported once, while the frame is being built. With nothing loaded both save
// buttons are off, so neither can create a file from empty cells.
TEST_F(RateEditorFrameTest, AFileThatCannotBeOpenedShowsNothingAndSavesNothing)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Missing.b140", nullptr, ask);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("Missing.b140"), std::string::npos);
    EXPECT_EQ(find<QComboBox>(form, "cboData")->currentIndex(), -1);
    EXPECT_FALSE(find<QPushButton>(form, "Command1")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(form, "Command4")->isEnabled());
    EXPECT_TRUE(find<SpreadGrid>(form, "sprHenseiAnc")->text(2, 1).isEmpty());
    // Choosing a file asks nothing and writes nothing under the missing name.
    sink.messages.clear();
    // Setting the text of this list selects the matching item and so starts the switch, as a
    // user's choice would.
    find<QComboBox>(form, "cboData")->setCurrentText(QStringLiteral("Other.b140"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(fs::exists(dir / "DirOrov" / "Missing.b140"));
    EXPECT_FALSE(find<SpreadGrid>(form, "sprHenseiAnc")->text(2, 1).isEmpty());
    EXPECT_TRUE(find<QPushButton>(form, "Command1")->isEnabled());
}

TEST_F(RateEditorFrameTest, AFileOfAnotherSignatureIsShownEmptyAndLeftWithoutAQuestion)
{
    // This file can be opened, but its one line is not a signature the editor accepts, so the
    // message differs from that of a missing file.
    dir.put("DirOrov/Old.b140", "\"DirOrov BUGAFILE H22_03\"\r\n");
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Old.b140", nullptr, ask);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Old.b140 無効なファイル");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(find<QLabel>(form, "lblHistory")->text(), QStringLiteral("無効なファイル"));
    EXPECT_FALSE(find<QPushButton>(form, "Command1")->isEnabled());
    EXPECT_TRUE(find<SpreadGrid>(form, "sprProc")->text(2, 1).isEmpty());
    // Column 1 holds captions, which do not come from the rate file and stay readable; the rate
    // beside it in column 2 is blank.
    EXPECT_EQ(find<SpreadGrid>(form, "sprProc")->text(1, 1), QStringLiteral("仮設-残置式[KJS･KTB･SHS]"));
    EXPECT_EQ(find<QComboBox>(form, "cboDigZ")->currentIndex(), -1);
    sink.messages.clear();
    find<QComboBox>(form, "cboData")->setCurrentText(QStringLiteral("Bugakari.b140"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(find<SpreadGrid>(form, "sprProc")->text(2, 1).isEmpty());
}

// Overwrite into a file that cannot be written, save-as that fails, and the
// "はい" of the switch question that cannot save: the editor stays on its
// file with its edits.
TEST_F(RateEditorFrameTest, FailedSavesKeepTheEditorItsFileAndItsEdits)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    auto* crew = find<SpreadGrid>(form, "sprHenseiAnc");
    form.show();
    typeInto(*crew, 2, 1, QStringLiteral("2.2"));
    // Blocked after the frame has loaded its file and taken the edit, so that only the saves meet
    // the folders.
    blockSavesTo("Bugakari.b140");
    blockSavesTo("New.b140");

    find<QPushButton>(form, "Command1")->click();
    EXPECT_NE(form.result(), QDialog::Accepted);
    saveAsName = "New.b140";
    find<QPushButton>(form, "Command4")->click();
    EXPECT_NE(form.result(), QDialog::Accepted);
    // Yes asks for a save before the switch. That save fails, so the switch is given up and the
    // combo goes back to the name of the file still being edited.
    sink.answerWith = MessageAnswer::Yes;
    find<QComboBox>(form, "cboData")->setCurrentText(QStringLiteral("Other.b140"));
    EXPECT_EQ(find<QComboBox>(form, "cboData")->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_EQ(form.model().fileName(), "Bugakari.b140");
    EXPECT_EQ(crew->text(2, 1), QStringLiteral("2.2"));

    // With the folder gone the same save-as succeeds. The 2.2 it writes is the edit typed at the
    // start, which has outlived three failed saves.
    fs::remove_all(dir / "DirOrov" / "New.b140");
    find<QPushButton>(form, "Command4")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Cell column and row map to the record one lower each: column 2, row 1 is
    // Hensei[1].sglVal[0].
    EXPECT_EQ(onDisk("New.b140").AncA1.Sakukou.Hensei[1].sglVal[0], 2.2f);
}

TEST_F(RateEditorFrameTest, CancelOfTheSwitchQuestionKeepsTheEdits)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    auto* crew = find<SpreadGrid>(form, "sprHenseiAnc");
    form.show();
    typeInto(*crew, 2, 1, QStringLiteral("2.2"));
    // Cancel differs from Yes in that no save is tried; the combo has already moved to the other
    // file and must be set back.
    sink.answerWith = MessageAnswer::Cancel;
    find<QComboBox>(form, "cboData")->setCurrentText(QStringLiteral("Other.b140"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(find<QComboBox>(form, "cboData")->currentText(), QStringLiteral("Bugakari.b140"));
    EXPECT_EQ(crew->text(2, 1), QStringLiteral("2.2"));
}

TEST_F(RateEditorFrameTest, ARefusedCellEntryNamesTheItemFromTheHeadings)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    auto* crew = find<SpreadGrid>(form, "sprHenseiAnc");
    form.show();
    const QString before = crew->text(2, 1);
    crew->setSelection(2, 1, 2, 1);
    // Pasting reaches the cell without an entry field, so this checks the grid's own range test:
    // 12 lies above 9.9.
    crew->pasteText(QStringLiteral("12"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "入力エラー");
    // The item name is put together from the row's work and its φ90 caption, then the column
    // heading 世話役. A lone carriage return parts the two lines.
    EXPECT_EQ(sink.messages[0].text, "削孔工 φ90 世話役に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 9.9");
    EXPECT_EQ(crew->text(2, 1), before);
}

// A rate box: an empty entry is refused with its base's name and the box
// shows its value again; a box left untouched keeps its value where it shows
// it rounded.
TEST_F(RateEditorFrameTest, RateBoxesCheckTheirEntryAndKeepWhatIsUntouched)
{
    typBUGA_DATA record = onDisk("Bugakari.b140");
    // 12.5 cannot be shown in a box without decimals, so the shown text and the stored rate differ
    // from the start. The box rounds the half up to 13.
    record.AncA1.Sakukou.Zappi = {7, 12.5f};
    record.AncA1.Kumitate.Zappi = {1, 12.5f};
    BugaHistoryList history;
    ASSERT_EQ(WriteBugaFile(dir / "DirOrov", "Bugakari.b140", "t", record, history, sink), 0);

    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    form.show();
    auto* dig = find<QLineEdit>(form, "imtDigZ");
    EXPECT_EQ(dig->text(), QStringLiteral("13"));
    EXPECT_EQ(find<QComboBox>(form, "cboDigZ")->currentText(), QStringLiteral("全合計"));
    // Setting the text raises no message yet; the empty entry is checked when the save button is
    // clicked.
    dig->setText(QString());
    find<QPushButton>(form, "Command1")->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "全合計に範囲外の数値が入力されました。\r入力範囲：0 ～ 99");
    EXPECT_EQ(dig->text(), QStringLiteral("13"));
    EXPECT_NE(form.result(), QDialog::Accepted);

    // Only this second box is changed now; the first shows 13 again but counts as untouched.
    find<QLineEdit>(form, "imtProcZ")->setText(QStringLiteral("14"));
    find<QPushButton>(form, "Command1")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    // Were the shown text saved, this would be 13. The stored 12.5 must survive both the refused
    // entry and the save, while the edited box gives 14.
    EXPECT_EQ(saved.AncA1.Sakukou.Zappi.sglRitu, 12.5f);
    EXPECT_EQ(saved.AncA1.Kumitate.Zappi.sglRitu, 14.0f);
}

TEST_F(RateEditorFrameTest, DeleteEmptiesTheSelectedCellsAsNoValue)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    auto* crew = find<SpreadGrid>(form, "sprHenseiAnc");
    form.show();
    // Selects a block of two by two cells, columns 2 to 3 and rows 1 to 2. Two opposite corners
    // are checked in the saved file.
    crew->setSelection(2, 1, 3, 2);
    crew->view()->setFocus();
    QTest::keyClick(crew->view(), Qt::Key_Delete);
    EXPECT_TRUE(crew->text(2, 1).isEmpty());
    find<QPushButton>(form, "Command1")->click();
    const typBUGA_DATA saved = onDisk("Bugakari.b140");
    // An emptied cell is stored as kNoValue and not as 0, which would be a valid rate. The exact
    // comparison also needs the number to come through writing and reading unchanged.
    EXPECT_EQ(saved.AncA1.Sakukou.Hensei[1].sglVal[0], kNoValue);
    EXPECT_EQ(saved.AncA1.Sakukou.Hensei[2].sglVal[1], kNoValue);
    // Column 4 lies just outside the selection and must keep its rate.
    EXPECT_NE(saved.AncA1.Sakukou.Hensei[3].sglVal[0], kNoValue);
}

// The processing page hides its rare methods each time it is shown; the
// values stay.
TEST_F(RateEditorFrameTest, ThePagesOfTheEditor)
{
    RateEditorFrame form(nullptr, state, sink, MlitRateEditor(), "Bugakari.b140", nullptr, ask);
    form.show();
    EXPECT_EQ(form.currentPage(), 0);
    auto* proc = find<SpreadGrid>(form, "sprProc");
    // Row 4 is still visible here, since its page has not been shown yet; the tab change below is
    // what hides it.
    EXPECT_FALSE(proc->isRowHidden(4));
    find<QTabBar>(form, "TabStrip1")->setCurrentIndex(3);
    EXPECT_EQ(form.currentPage(), 3);
    EXPECT_TRUE(proc->isRowHidden(4));
    EXPECT_FALSE(proc->isRowHidden(1));
    // Hiding affects the view alone: the text of the hidden row can still be read.
    EXPECT_FALSE(proc->text(2, 4).isEmpty());
    EXPECT_TRUE(find<SpreadGrid>(form, "sprFix")->isRowHidden(12)); // hidden from the start
    // Showing the window again keeps the page.
    form.hide();
    form.show();
    EXPECT_EQ(form.currentPage(), 3);
}

// What an editor adds through the hooks: its own controls where its page
// lines name them, steps after the display; a product list chooses pages.
TEST_F(RateEditorFrameTest, HooksAndAProductList)
{
    // Declared before the frame, so it is destroyed after it and the pointer handed to the frame
    // stays valid throughout.
    struct Hooks : RateEditorHooks {
        QWidget* createHook(RateEditorFrame&, const std::string& name, QWidget* parent) override
        {
            created.push_back(name);
            // The button gets no object name here. The frame has to give it one, because find
            // looks it up by the hook's name below.
            return new QPushButton(QStringLiteral("解説"), parent);
        }
        void afterDisplay(RateEditorFrame&) override { ++displays; }
        void pageShown(RateEditorFrame&, int page) override { pages.push_back(page); }
        std::vector<std::string> created;
        int displays = 0;
        std::vector<int> pages;
    } hooks;
    // A copy of the MLIT description, altered here so that the other tests keep theirs: the pages
    // are chosen from a list instead of tabs, and page 1 gains a line with a hook.
    RateEditorDescription d = MlitRateEditor();
    d.pageChoice = RatePageChoice::Products;
    d.pages[0].tab = "吹付枠";
    d.pages[1].tab = "GRASP(1)";
    d.pages[1].blocks.push_back(RateBlock{{}, {RateLine{{RateHookPiece("TvFlatBtnComment")}}}});
    RateEditorFrame form(nullptr, state, sink, d, "Bugakari.b140", &hooks, ask);
    EXPECT_EQ(hooks.created, std::vector<std::string>{"TvFlatBtnComment"});
    EXPECT_EQ(find<QPushButton>(form, "TvFlatBtnComment"), form.hook("TvFlatBtnComment"));
    // One display has taken place by the end of construction, before the window is shown.
    EXPECT_EQ(hooks.displays, 1);
    auto* products = find<QComboBox>(form, "cboKouhou");
    EXPECT_EQ(products->itemText(1), QStringLiteral("GRASP(1)"));
    form.show();
    products->setCurrentIndex(1);
    EXPECT_EQ(form.currentPage(), 1);
    // Page 0 is reported for the opening and page 1 for the product chosen.
    EXPECT_EQ(hooks.pages, (std::vector<int>{0, 1}));
    form.hide();
    form.show(); // shown again: the first page is not chosen again
    EXPECT_EQ(form.currentPage(), 1);
}

TEST_F(RateEditorFrameTest, EveryRateSourceOpensItsEditor)
{
    EstimateForms windows(sink);
    std::vector<QString> titles;
    // The timer is queued anew in each round and fires inside that round's modal call, so
    // capturing the locals by reference is sound.
    for (std::int16_t source : {0, 2, 4, 5, 6, 7}) {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<RateEditorFrame*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            titles.push_back(form->windowTitle());
            form->cancelButton()->click(); // "Command2", the RSI editor's "CmdCance"
        });
        // Cancelling makes the call return false, the opposite of the accepted save in the NM
        // test.
        EXPECT_FALSE(windows.ShowRateEditor(state, source, "Bugakari.b140"));
    }
    // Six titles mean that a rate editor was found in every round; the titles themselves are not
    // compared.
    EXPECT_EQ(titles.size(), 6u);
    // Opening and cancelling must leave the file the same to the byte, so not even a rewrite with
    // equal values would pass.
    EXPECT_EQ(FactoryBytes(), test_support::ScratchDir::read(dir / "DirOrov" / "Bugakari.b140"));
}

// The two-line tab captions of the anchor-works editors show both lines: a
// tab is as tall as two lines and as wide as its longer line.
TEST_F(RateEditorFrameTest, TwoLineTabCaptionsShowBothLines)
{
    const struct {
        const RateEditorDescription& editor;
        std::vector<std::pair<int, const char*>> twoLine;
    } cases[] = {
        {MlitRateEditor(), {{3, "加工・組立\n挿入工"}, {5, "緊張・定着\n頭部処理工"}, {6, "移設・足場\nその他"}}},
        {RsiRateEditor(), {{3, "加工・組立\n挿入工"}, {5, "緊張・定着\n頭部処理工"}, {8, "移設・足場\nその他"}}},
        {SslRateEditor(), {{6, "移設・足場\nその他"}}},
        {NmRateEditor(), {{3, "移設工\n組立・加工工"}}},
    };
    for (const auto& c : cases) {
        RateEditorFrame form(nullptr, state, sink, c.editor, "Bugakari.b140", nullptr, ask);
        form.show();
        auto* tabs = find<QTabBar>(form, "TabStrip1");
        ASSERT_NE(tabs, nullptr);
        // Measured with the tab bar's own font, so the limits follow whatever font the platform
        // supplies.
        const QFontMetrics metrics(tabs->font());
        for (const auto& [index, caption] : c.twoLine) {
            SCOPED_TRACE(caption);
            // Stops before a tab that does not exist is asked for its text and rectangle.
            ASSERT_LT(index, tabs->count());
            EXPECT_EQ(tabs->tabText(index), QString::fromUtf8(caption));
            const QRect tab = tabs->tabRect(index);
            EXPECT_GE(tab.height(), 2 * metrics.lineSpacing());
            // The caption is split at its line break and both parts are measured, so the longer
            // one sets the least width. It must be exceeded, not just met.
            for (const QString& line : tabs->tabText(index).split(QLatin1Char('\n')))
                EXPECT_GT(tab.width(), metrics.horizontalAdvance(line));
        }
    }
}

} // namespace rate_editor_frame_test
} // namespace tarvek::estimate::forms
