// The unit-price editor offscreen on a scratch data folder holding the
// shipped Tanka.t140: what a save writes after edits of every layout, the
// question on a file change and what each answer does, saves that fail, a
// file that cannot be opened or carries another signature, the read-only
// back-fill view, and closing without a question.

#include "estimate/forms/frmTanka.h"

#include "estimate/forms/EstimateForms.h"

#include "common/MessageSink.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/tests/forms/PriceFileFormFixture.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::estimate::forms {
namespace {

using widgets::SpreadGrid;

// Gives the position of a kind in the list of its page, which is also its index in the kind box. A
// kind the page does not offer gives the list's size, one past the last entry.
int EntryOf(int page, std::int16_t kind)
{
    // Kept in a local so that both iterators belong to one list, even if the function returns a
    // new one on each call.
    const auto kinds = PriceEditorPageKinds(page);
    return static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
}

// Adds the choice of a kind to the shared fixture, from which the state, sink, scratch folder and
// save-as answer come.
class PriceEditorForm : public test_fixture::PriceFileForm {
protected:
    // The page must be the one the form was opened on, because the same kind can stand at another
    // index on another page.
    void selectKind(frmTanka& form, std::int16_t kind, int page)
    {
        // Changing the index lets the form react as it does to a user's choice: edits in the grid
        // on display are kept and the next kind is loaded.
        find<QComboBox>(form, "cboKind")->setCurrentIndex(EntryOf(page, kind));
    }
};

TEST_F(PriceEditorForm, OpensTheFileOnItsPageWithItsHistory)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    auto* kinds = find<QComboBox>(form, "cboKind");
    EXPECT_EQ(kinds->count(), 22);
    EXPECT_EQ(kinds->itemText(0), QStringLiteral("仮設・残置アンカー"));
    EXPECT_EQ(find<QComboBox>(form, "cboData")->currentText(), QStringLiteral("Tanka.t140"));
    EXPECT_EQ(find<QLabel>(form, "lblHistory")->text(), QStringLiteral("2026/12/17 出荷時データ"));
    auto* grid = find<SpreadGrid>(form, "sprTanka");
    // Two columns come before the standards, so standard n stands in column n + 2; the edits below
    // reach standard 1 in column 3 and standard 2 in column 4.
    EXPECT_EQ(grid->maxCols(), 24 + 2); // kind 1: 24 standards
    EXPECT_EQ(grid->maxRows(), 12);
    EXPECT_TRUE(find<QPushButton>(form, "CmdSave")->isEnabled());
    EXPECT_TRUE(sink.messages.empty());
}

// Page 0 offers every kind: one edit in each layout and on the machine page,
// a kind change between them, then "名前を付けて保存". The new file differs
// from a plain re-save of the original only by those values and the history
// line; the original stays as it was.
TEST_F(PriceEditorForm, ARoundTripChangesExactlyTheEditedValues)
{
    // Taken before anything is opened, to prove at the end that saving under a new name left the
    // source alone.
    const std::string original = FactoryBytes();
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 0);
    auto* grid = find<SpreadGrid>(form, "sprTanka");

    selectKind(form, 1, 0); // per-standard columns: standard 2, item 3
    grid->setText(4, 3, QStringLiteral("4321"));
    // Kinds 1, 26, 27 and 28 share one grid. The 4321 typed above therefore has to be stored
    // before this kind is loaded, or the save would miss it.
    selectKind(form, 26, 0); // per-standard rows: standard 5
    grid->setText(3, 5, QStringLiteral("65432"));
    selectKind(form, 27, 0); // GRASP: standard 2, item 1, and base plate 3
    grid->setText(4, 1, QStringLiteral("170"));
    // Base plates have a grid of their own, and their prices count for both GRASP standards, so
    // this one edit is expected at positions 260 and 261.
    find<SpreadGrid>(form, "SpdGRBPPrice")->setText(1, 3, QStringLiteral("3333"));
    selectKind(form, 87, 0); // back-fill: square type, standard 2, item 2
    find<QRadioButton>(form, "OptZabuton2")->setChecked(true);
    // Columns start one earlier than in the kind grid: column 2 is the first standard, column 3
    // the second. Prices begin in row 4, so row 5 is item 2.
    find<SpreadGrid>(form, "sprZabuton")->setText(3, 5, QStringLiteral("22222"));
    selectKind(form, 31, 0); // machines: row 1
    find<SpreadGrid>(form, "sprMachine")->setText(4, 1, QStringLiteral("39000"));
    selectKind(form, 28, 0); // labour, without standards: item 2
    // An emptied cell is not stored as 0 but as -9999999, as the expected list below shows.
    grid->setText(3, 2, QStringLiteral(""));

    // The name given as the answer to the save-as question; it must be set before the click that
    // asks.
    saveAsName = "Copy.t140";
    find<QPushButton>(form, "CmdReName")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.Saved());
    EXPECT_EQ(test_support::ScratchDir::read(file("Tanka.t140")), original);

    // The expected content starts from the untouched file and receives the same edits directly in
    // its records, bypassing the form.
    PriceFileImage expected = read("Tanka.t140");
    // Writes one price into the expected list. Position selects the record of a standard, item the
    // price within it.
    auto set = [&](int position, int item, std::int32_t value) {
        expected.info.usrTanka.update(position, [&](typPRICE_TANKA& r) { r.price(item) = value; });
    };
    set(2, 3, 4321);        // kind 1, second standard
    set(204 + 4, 1, 65432); // kind 26 starts at 204: its fifth standard
    set(261, 1, 170);       // GRASP's second standard
    set(260, 8, 3333);      // base plate 3 is item 8 of both standards
    set(261, 8, 3333);
    set(261, 9, 2500);           // the other plates shown, the first standard's, are the second's too
    set(774 + 10 + 1, 2, 22222); // back-fill: square type (the third five), its second standard
    set(270, 2, 39000);          // machine row 1: kind 31, price 2
    set(262, 2, -9999999);       // labour, item 2 emptied
    const PriceFileImage saved = read("Copy.t140");
    // Compares the complete lists, so a value changed by accident while switching kinds fails the
    // test as well.
    EXPECT_EQ(saved.info, expected.info);
    // A save puts a new line at the front and moves the others down by one: the old entry 0 is
    // found at 1, and the oldest drops out because the number of entries is fixed.
    EXPECT_NE(saved.history[0], expected.history[0]);
    // Just the ending is fixed; the start of the line is left open.
    EXPECT_TRUE(saved.history[0].ends_with(" 単価画面から保存"));
    for (int i = 1; i < kPriceHistoryCount; ++i)
        EXPECT_EQ(saved.history[static_cast<std::size_t>(i)], expected.history[static_cast<std::size_t>(i - 1)]);
    // Apart from the history, byte for byte a plain save of those lists.
    EXPECT_EQ(test_support::ScratchDir::read(file("Copy.t140")), FormatPriceFile(saved.history, expected.info));
}

TEST_F(PriceEditorForm, TheMachineEntryLeavesTheKindGridAsItWas)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 3);
    auto* grid = find<SpreadGrid>(form, "sprTanka");
    // Typed into the labour grid, the first kind of this page, and not saved before the machines
    // are chosen.
    grid->setText(3, 1, QStringLiteral("25000"));
    selectKind(form, 31, 3);
    // The machines have their own page in the stack, index 1, which is why the labour grid can
    // keep its cells.
    EXPECT_EQ(find<QStackedWidget>(form, "")->currentIndex(), 1);
    EXPECT_EQ(grid->text(3, 1), QStringLiteral("25000"));
    EXPECT_EQ(find<SpreadGrid>(form, "sprMachine")->text(1, 12), QStringLiteral("緊張ジャッキ 等級1"));
    // Row 3 would read another kind's record: locked and empty.
    EXPECT_TRUE(find<SpreadGrid>(form, "sprMachine")->isLocked(4, 3));
    EXPECT_EQ(find<SpreadGrid>(form, "sprMachine")->text(4, 3), QString());
    EXPECT_FALSE(find<QLabel>(form, "lblMachineNote")->isHidden());
    // The labour grid's edit reaches the file at the save.
    find<QPushButton>(form, "CmdSave")->click();
    // Column 3, row 1 of the labour grid is price 1 of position 262, the record whose price 2 the
    // round trip empties.
    EXPECT_EQ(read("Tanka.t140").info.usrTanka(262).price(1), 25000);
}

TEST_F(PriceEditorForm, CancelOnAFileChangeKeepsFileAndGridsAndAsksOnce)
{
    // Placed in the folder before the form is opened, so that the file box can list it.
    dir.put("DirOrov/Other.t140", FactoryBytes());
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    auto* grid = find<SpreadGrid>(form, "sprTanka");
    grid->setText(3, 1, QStringLiteral("1"));
    // Must be set beforehand: the question is asked and answered while the index is being changed
    // below.
    sink.answerWith = MessageAnswer::Cancel;
    auto* files = find<QComboBox>(form, "cboData");
    files->setCurrentIndex(files->findText(QStringLiteral("Other.t140")));
    // Exactly one: after the cancel the form sets the box back to Tanka.t140, and that second
    // index change must not ask again.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(files->currentText(), QStringLiteral("Tanka.t140"));
    // Box, file name and grid have to agree after the cancel; if just one of them moved on, a
    // later save could write the edits into the wrong file.
    EXPECT_EQ(form.FileName(), "Tanka.t140");
    EXPECT_EQ(grid->text(3, 1), QStringLiteral("1"));
}

TEST_F(PriceEditorForm, NoOnAFileChangeDropsTheEditsAndShowsTheNewFile)
{
    dir.put("DirOrov/Other.t140", FactoryBytes());
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    find<SpreadGrid>(form, "sprTanka")->setText(3, 1, QStringLiteral("1"));
    sink.answerWith = MessageAnswer::No;
    auto* files = find<QComboBox>(form, "cboData");
    files->setCurrentIndex(files->findText(QStringLiteral("Other.t140")));
    EXPECT_EQ(form.FileName(), "Other.t140");
    EXPECT_EQ(find<QComboBox>(form, "cboKind")->currentIndex(), 0);
    // Other.t140 holds the shipped prices, so the typed 1 is replaced by the price read from it.
    EXPECT_NE(find<SpreadGrid>(form, "sprTanka")->text(3, 1), QStringLiteral("1"));
    // Answering no must not write the file that is being left.
    EXPECT_EQ(test_support::ScratchDir::read(file("Tanka.t140")), FactoryBytes());
}

TEST_F(PriceEditorForm, YesWhoseSaveFailsStaysOnTheCurrentFileWithTheEdits)
{
    dir.put("DirOrov/Other.t140", FactoryBytes());
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    find<SpreadGrid>(form, "sprTanka")->setText(3, 1, QStringLiteral("1"));
    // Done after the file was read, so that just the writing fails.
    blockSavesTo("Tanka.t140");
    sink.answerWith = MessageAnswer::Yes;
    auto* files = find<QComboBox>(form, "cboData");
    files->setCurrentIndex(files->findText(QStringLiteral("Other.t140")));
    ASSERT_EQ(sink.messages.size(), 2u); // the question, then why the save failed
    EXPECT_EQ(sink.messages[1].icon, MessageIcon::Exclamation);
    // A failed save counts like a cancel: moving on would lose edits the user has just asked to
    // keep.
    EXPECT_EQ(form.FileName(), "Tanka.t140");
    EXPECT_EQ(files->currentText(), QStringLiteral("Tanka.t140"));
    EXPECT_EQ(find<SpreadGrid>(form, "sprTanka")->text(3, 1), QStringLiteral("1"));
}

TEST_F(PriceEditorForm, SaveAsWhoseWriteFailsStaysOpenWithTheEdits)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    find<SpreadGrid>(form, "sprTanka")->setText(3, 1, QStringLiteral("1"));
    // The target of the new name is blocked while Tanka.t140 stays writable, which the second save
    // below relies on.
    blockSavesTo("New.t140");
    saveAsName = "New.t140";
    find<QPushButton>(form, "CmdReName")->click();
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.Saved());
    // The new name may be taken over just after a successful write; otherwise the next save would
    // go to the file that failed.
    EXPECT_EQ(form.FileName(), "Tanka.t140");
    EXPECT_EQ(find<SpreadGrid>(form, "sprTanka")->text(3, 1), QStringLiteral("1"));
    // "上書き保存" then writes the edits into the file on display.
    find<QPushButton>(form, "CmdSave")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Column 3, row 1 of kind 1 is its first standard, position 1, and that standard's first
    // price.
    EXPECT_EQ(read("Tanka.t140").info.usrTanka(1).price(1), 1);
}

// A price typed and not yet entered counts: the save commits it first.
TEST_F(PriceEditorForm, AnEntryInProgressIsPartOfWhatIsSaved)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    // The other tests drive a hidden form; here the window has to be shown and active so that the
    // cell editor can take keys.
    form.show();
    QApplication::setActiveWindow(&form);
    auto* grid = find<SpreadGrid>(form, "sprTanka");
    grid->setActiveCell(3, 1);
    grid->view()->setFocus();
    // F2 opens the editor on the active cell, column 3, row 1.
    QTest::keyClick(grid->view(), Qt::Key_F2);
    QLineEdit* entry = nullptr;
    // The table view creates its editor as a child of the viewport and offers no direct access, so
    // it is searched for; hidden line edits are passed over.
    for (QLineEdit* e : grid->view()->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            entry = e;
    }
    ASSERT_NE(entry, nullptr);
    // With the old price selected, the typed digits replace it instead of being added to it.
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("777"));
    // click() leaves the keyboard focus in the cell, so the editor is not closed by losing it. The
    // 777 reaches the file just because the save itself commits the entry.
    find<QPushButton>(form, "CmdSave")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(read("Tanka.t140").info.usrTanka(1).price(1), 777);
}

TEST_F(PriceEditorForm, APageOutsideTheEditorsPagesOffersNothing)
{
    frmTanka form(nullptr, state, sink, ask);
    // The file is still read, and saving stays possible; what is lacking is a list of kinds for
    // this page.
    form.Open("Tanka.t140", 7);
    EXPECT_EQ(find<QComboBox>(form, "cboKind")->count(), 0);
    EXPECT_FALSE(find<QComboBox>(form, "cboKind")->isEnabled());
    // The user is told something about the empty page; the wording is left open.
    EXPECT_FALSE(find<QLabel>(form, "lblNote")->text().isEmpty());
    // Saving writes the file as read: nothing was shown, nothing is stored.
    find<QPushButton>(form, "CmdSave")->click();
    const PriceFileImage saved = read("Tanka.t140");
    // Compares the lists and leaves the history out, since a save adds a line to it.
    ASSERT_EQ(ParsePriceFile(FactoryBytes(), "Tanka.t140", {kPriceFileSignature})->info, saved.info);
}

TEST_F(PriceEditorForm, TheKtbKindsOpenTheirExplanation)
{
    frmTanka form(nullptr, state, sink, ask);
    std::vector<int> shown;
    // Takes the place of the real explanation and notes the number it is called with.
    form.setKtbExplanation([&shown](QWidget*, int kind) { shown.push_back(kind); });
    form.Open("Tanka.t140", 1);
    auto* button = find<widgets::FlatButton>(form, "TvBtnKTB");
    // Kind 4 opens explanation 0, and kind 55 further down opens 1, hence the expected {0, 1}.
    selectKind(form, 4, 1);
    EXPECT_FALSE(button->isHidden());
    button->click();
    selectKind(form, 55, 1);
    button->click();
    EXPECT_EQ(shown, (std::vector<int>{0, 1}));
    EXPECT_EQ(find<QLabel>(form, "lblBikou3")->text(), QStringLiteral("※3 工場組立加工の場合に計"));
    // The button goes away again for a kind without an explanation, so it must be updated on each
    // change and not just switched on.
    selectKind(form, 5, 1);
    EXPECT_TRUE(button->isHidden());
}

TEST_F(PriceEditorForm, CancelOfTheSaveAsDialogChangesNothing)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    // An optional without a value is how the fixture answers the question with a cancel.
    saveAsName.reset();
    find<QPushButton>(form, "CmdReName")->click();
    EXPECT_FALSE(form.Saved());
    EXPECT_EQ(form.FileName(), "Tanka.t140");
}

TEST_F(PriceEditorForm, AfterAFailedOpenNothingAsksAndNothingSaves)
{
    frmTanka form(nullptr, state, sink, ask);
    // The name is not in the folder. The form stays usable for picking another file, but there is
    // nothing in it to save or edit.
    form.Open("Missing.t140", 1);
    EXPECT_FALSE(find<QPushButton>(form, "CmdSave")->isEnabled());
    EXPECT_FALSE(find<QPushButton>(form, "CmdReName")->isEnabled());
    EXPECT_FALSE(find<QComboBox>(form, "cboKind")->isEnabled());
    EXPECT_EQ(find<QLabel>(form, "lblHistory")->text(), QString());
    // Picking a file asks nothing: no file was read whose edits could be
    // saved.
    auto* files = find<QComboBox>(form, "cboData");
    files->setCurrentIndex(files->findText(QStringLiteral("Tanka.t140")));
    // Covers the failed open as well: a missing file gives no message, unlike a file with a
    // foreign signature.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form.FileName(), "Tanka.t140");
    // A successful read brings back the controls that the failed open had disabled.
    EXPECT_TRUE(find<QPushButton>(form, "CmdSave")->isEnabled());
    EXPECT_TRUE(find<QComboBox>(form, "cboKind")->isEnabled());
}

TEST_F(PriceEditorForm, AFileOfAnotherSignatureIsRefusedAndOffersNoKinds)
{
    std::string old = FactoryBytes();
    // Six characters are replaced by six, so length and layout stay the same and the signature
    // alone can be the reason for the refusal.
    old.replace(old.find("H29_10"), 6, "H29_09");
    dir.put("DirOrov/Old.t140", old);
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Old.t140", 1);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Old.t140 無効なファイル");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(find<QLabel>(form, "lblHistory")->text(), QStringLiteral("無効なファイル"));
    EXPECT_FALSE(find<QPushButton>(form, "CmdSave")->isEnabled());
    EXPECT_EQ(find<QComboBox>(form, "cboKind")->count(), 0);
    // The next file change does not ask about saving.
    auto* files = find<QComboBox>(form, "cboData");
    files->setCurrentIndex(files->findText(QStringLiteral("Tanka.t140")));
    // Still the one message from the refusal; a question would have made it two.
    EXPECT_EQ(sink.messages.size(), 1u);
    // The refused file left the box empty, so the kinds of page 1 have to be filled in again, 22
    // as after a normal open.
    EXPECT_EQ(find<QComboBox>(form, "cboKind")->count(), 22);
}

TEST_F(PriceEditorForm, ClosingAfterEditsNeitherAsksNorSaves)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 1);
    find<SpreadGrid>(form, "sprTanka")->setText(3, 1, QStringLiteral("1"));
    // The same kind of edit leads to a question on a file change; closing drops it silently.
    find<QPushButton>(form, "CmdCancel")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(test_support::ScratchDir::read(file("Tanka.t140")), FactoryBytes());
}

TEST_F(PriceEditorForm, ABackfillFrameTypeChangeStoresTheOldTypeAndRenames)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Tanka.t140", 2);
    selectKind(form, 87, 2);
    auto* grid = find<SpreadGrid>(form, "sprZabuton");
    // Row 2 holds the editable name of a standard, and the prices follow from row 4.
    EXPECT_EQ(grid->text(2, 2), QStringLiteral("100")); // cross type, first standard
    grid->setText(2, 2, QStringLiteral("110"));
    // The three frame types share this grid. The name typed above must be stored under the cross
    // type before the semi-square values overwrite the cells.
    find<QRadioButton>(form, "OptZabuton1")->setChecked(true);
    EXPECT_EQ(grid->text(2, 4), QStringLiteral("3250")); // semi-square, first standard, 5 cm
    find<QPushButton>(form, "CmdSave")->click();
    const PriceFileImage saved = read("Tanka.t140");
    // Standards and prices are numbered separately: the cross type's first standard is 771 here,
    // while its prices stand at 774 in usrTanka. One edit of the name changes both of its name
    // fields.
    EXPECT_EQ(saved.info.usrStdd(771).strEditName, "110");
    EXPECT_EQ(saved.info.usrStdd(771).strAmtName, "110");
}

TEST_F(PriceEditorForm, TheViewShowsTheHandedFrameTypeReadOnly)
{
    frmTanka form(nullptr, state, sink, ask);
    // The third argument asks for the read-only view, and the fourth hands over the frame type, 1
    // for semi-square.
    form.Open("Tanka.t140", 4, true, 1);
    // 0 reports that the file could be shown; a file that is not in the list gives -1.
    EXPECT_EQ(form.Result(), 0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ざぶとんわく裏込め工の登録単価 閲覧"));
    EXPECT_EQ(find<QPushButton>(form, "CmdCancel")->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(find<QPushButton>(form, "CmdSave")->isHidden());
    EXPECT_TRUE(find<QPushButton>(form, "CmdReName")->isHidden());
    EXPECT_FALSE(find<QComboBox>(form, "cboKind")->isEnabled());
    EXPECT_FALSE(find<QComboBox>(form, "cboData")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>(form, "OptZabuton1")->isChecked());
    // The view is tied to the type it was handed, so the other two options cannot be chosen.
    EXPECT_FALSE(find<QRadioButton>(form, "OptZabuton0")->isEnabled());
    EXPECT_TRUE(find<QRadioButton>(form, "OptZabuton1")->isEnabled());
    EXPECT_FALSE(find<QRadioButton>(form, "OptZabuton2")->isEnabled());
    auto* grid = find<SpreadGrid>(form, "sprZabuton");
    // The same price the editable page shows after choosing this type, which proves that the
    // handed type was loaded and not just ticked.
    EXPECT_EQ(grid->text(2, 4), QStringLiteral("3250"));
    // Both the price and, below it, the name of the standard are locked.
    EXPECT_TRUE(grid->isLocked(2, 4));
    EXPECT_TRUE(grid->isLocked(2, 2));
}

TEST_F(PriceEditorForm, TheViewWithoutAFrameTypeShowsTheCrossTypeAndEveryOption)
{
    frmTanka form(nullptr, state, sink, ask);
    // -1 means that no type was handed over. The view then begins with type 0 and leaves the
    // choice open.
    form.Open("Tanka.t140", 4, true, -1);
    EXPECT_TRUE(find<QRadioButton>(form, "OptZabuton0")->isChecked());
    for (const char* name : {"OptZabuton0", "OptZabuton1", "OptZabuton2"})
        EXPECT_TRUE(find<QRadioButton>(form, name)->isEnabled()) << name;
    // 2940 is the cross type's price in the cell where the semi-square type has 3250.
    EXPECT_EQ(find<SpreadGrid>(form, "sprZabuton")->text(2, 4), QStringLiteral("2940"));
}

TEST_F(PriceEditorForm, TheViewOfAFileNotAmongTheCurrentFilesAnswersMinusOne)
{
    frmTanka form(nullptr, state, sink, ask);
    form.Open("Missing.t140", 4, true, 0);
    EXPECT_EQ(form.Result(), -1);
    // The static entry has to hand the same answer to its caller; it creates the form itself, so
    // there is no object here to ask for Result.
    EXPECT_EQ(frmTanka::ShowFormUragomeOnly(nullptr, state, sink, "Missing.t140", 0), -1);
    // The reaction-body settings' "単価参照" reaches it through the library's
    // windows.
    EstimateForms windows(sink);
    EXPECT_EQ(windows.ShowUnitPriceEditorUragomeOnly(state, "Missing.t140", 0), -1);
}

} // namespace
} // namespace tarvek::estimate::forms
