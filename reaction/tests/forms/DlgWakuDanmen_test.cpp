/*
 * Drives the section dialog over a fake store that counts saves and can refuse them, then over a
 * real database. A body type selects one of five frames, the grid edits the dialog's working copy,
 * and OK checks the frames, saves, and hands back the selected section with its common rules. Most
 * tests build the dialog and call its OK handler directly; the ShowForm tests run it modally and
 * act from a timer queued beforehand. Combo entries count from 0 and list positions from 1, and
 * the two orders differ for the flat plate and the cross block.
 */
#include "reaction/forms/DlgWakuDanmen.h"

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/StandardFrameDatabaseStore.h"
#include "reaction/engine/StandardFrames.h"
#include "reaction/engine/dbHanryoku.h"
#include "reaction/tests/StandardFrameFixture.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "platform/sectionlist/forms/UCtrlDanmenList.h"
#include "platform/widgets/SpreadGrid.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tarvek::reaction::forms::dlg_waku_danmen_test {
namespace {

using sectionlist::UCtrlDanmenList;
using standard_frame_fixture::FakeStandardFrameStore;

// Enters `text` into a cell of the section grid as the user would.
void typeInto(UCtrlDanmenList& table, int col, int row, const QString& text)
{
    // Active cell and selection are both set to the one cell, so a selection left from an earlier
    // step does not decide where the text goes.
    widgets::SpreadGrid& grid = table.sectionGrid();
    grid.setActiveCell(col, row);
    grid.setSelection(col, row, col, row);
    grid.pasteText(text);
}

// Empties a cell of the section grid with the Delete key.
void clearCell(UCtrlDanmenList& table, int col, int row)
{
    // The same one-cell selection as in typeInto, so the key press empties one value and not a
    // range.
    widgets::SpreadGrid& grid = table.sectionGrid();
    grid.setActiveCell(col, row);
    grid.setSelection(col, row, col, row);
    QTest::keyClick(grid.view(), Qt::Key_Delete);
}

// One body type with the combo entry and the frame expected for it. Body type and list position
// run in step, the position being one higher, but entries 2 and 3 are swapped: type 2 is at entry
// 3 with h 300, and type 3 at entry 2 with h 400.
struct OpenCase {
    std::int16_t hanType;
    int entry;
    const char* text;
    int firstHeight; // h of the first section: 100 x list position
    bool beam;
    std::string name;
};

class DlgWakuDanmenOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(DlgWakuDanmenOpen, ShowsTheFrameOfTheBodyTypeAtItsEntry)
{
    const OpenCase& c = GetParam();
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    DlgWakuDanmen dialog(nullptr, store, c.hanType, -1, 0, -1, &sink);

    // The combo and the dialog's own notion of the current entry are checked separately, since OK
    // relies on them agreeing when it moves to another frame.
    EXPECT_EQ(dialog.frameCombo().currentIndex(), c.entry);
    EXPECT_EQ(dialog.frameCombo().currentText(), QString::fromUtf8(c.text));
    EXPECT_EQ(dialog.currentEntry(), c.entry);
    ASSERT_NE(dialog.danmenTable().ShownFrame(), nullptr);
    // The height identifies the frame: 400 means list position 4. The next check confirms that the
    // grid shows the same section as the frame object.
    EXPECT_EQ(dialog.danmenTable().ShownFrame()->Rows().Item(1)->h, c.firstHeight);
    EXPECT_EQ(dialog.danmenTable().sectionGrid().text(UCtrlDanmenList::kColH, 1), QString::number(c.firstHeight));
    EXPECT_EQ(dialog.danmenTable().IsBeam(), c.beam);
    EXPECT_EQ(dialog.danmenTable().HaitiLenType(), -1);
    EXPECT_TRUE(dialog.frameCombo().isEnabled());
    EXPECT_EQ(dialog.okButton().text(), QStringLiteral("OK"));
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, DlgWakuDanmenOpen,
                         ::testing::Values(OpenCase{0, 0, "現場打ちコンクリート枠", 100, true, "site cast frame"},
                                           OpenCase{1, 1, "吹付枠", 200, true, "shotcrete frame"},
                                           OpenCase{2, 3, "平板ブロック", 300, false, "flat plate block"},
                                           OpenCase{3, 2, "十字ブロック", 400, true, "cross block"},
                                           OpenCase{4, 4, "連続板", 500, false, "continuous plate"}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                             // GoogleTest allows just letters, digits and underscores in a
                             // parameter's name, and these names contain spaces.
                             return test_support::CaseName(info.param.name);
                         });

// A 0 as fourth argument opens the dialog for picking, where -1 edits. The frame is then fixed and
// the table cannot be edited; the last two arguments decide the caption and the single selection.
TEST(DlgWakuDanmenModes, PickModeCaptionFollowsSingleSelectAndFixesTheFrame)
{
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    DlgWakuDanmen assignAll(nullptr, store, 1, 0, 0, 0, &sink);
    EXPECT_EQ(assignAll.okButton().text(), QString::fromUtf8("一括代入"));
    EXPECT_FALSE(assignAll.frameCombo().isEnabled());
    EXPECT_FALSE(assignAll.danmenTable().IsEdit());
    EXPECT_FALSE(assignAll.danmenTable().HasKaisetu());

    DlgWakuDanmen assign(nullptr, store, 1, 0, -1, -1, &sink);
    EXPECT_EQ(assign.okButton().text(), QString::fromUtf8("代入"));
    EXPECT_TRUE(assign.danmenTable().IsSingleSelect());
    EXPECT_TRUE(assign.danmenTable().HasKaisetu());
}

// The five body types are 0 to 4, so 5 and -1 are the nearest values outside on either side. The
// constructor throws, so no dialog exists afterwards.
TEST(DlgWakuDanmenModes, BodyTypeOutsideTheFiveIsRefused)
{
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    EXPECT_THROW(DlgWakuDanmen(nullptr, store, 5, -1, 0, -1, &sink), VbError);
    EXPECT_THROW(DlgWakuDanmen(nullptr, store, -1, -1, 0, -1, &sink), VbError);
}

// Entry 3 holds the frame at list position 3 (h 300, not a beam) and entry 2 the one at position 4
// (h 400, a beam), so going from one to the other checks the swapped order and the flag in both
// directions.
TEST(DlgWakuDanmenFrameChange, ChoosingAnotherEntryShowsItsFrameAndBeamFlag)
{
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    DlgWakuDanmen dialog(nullptr, store, 0, -1, 0, -1, &sink);
    dialog.frameCombo().setCurrentIndex(3);
    EXPECT_EQ(dialog.currentEntry(), 3);
    EXPECT_EQ(dialog.danmenTable().ShownFrame()->Rows().Item(1)->h, 300);
    EXPECT_FALSE(dialog.danmenTable().IsBeam());
    dialog.frameCombo().setCurrentIndex(2);
    EXPECT_EQ(dialog.danmenTable().ShownFrame()->Rows().Item(1)->h, 400);
    EXPECT_TRUE(dialog.danmenTable().IsBeam());
}

TEST(DlgWakuDanmenOk, MissingDepthInContinuousPlateShowsThatFrameAndSavesNothing)
{
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    DlgWakuDanmen dialog(nullptr, store, 0, -1, 0, -1, &sink);
    dialog.frameCombo().setCurrentIndex(4);
    clearCell(dialog.danmenTable(), UCtrlDanmenList::kColD, 1);
    // The smallest int marks an integer dimension that is not entered. It is written as a
    // subtraction because 2147483648 does not fit an int, so it cannot be negated as an int
    // literal.
    ASSERT_EQ(dialog.danmenTable().ShownFrame()->Rows().Item(1)->d, -2147483647 - 1);
    // Moves away from the faulty frame, so that OK has to check the frames that are not shown and
    // bring entry 4 back itself.
    dialog.frameCombo().setCurrentIndex(0);

    dialog.OKButton_Click();

    EXPECT_EQ(dialog.frameCombo().currentIndex(), 4);
    EXPECT_EQ(dialog.currentEntry(), 4);
    EXPECT_EQ(dialog.danmenTable().ShownFrame()->Rows().Item(1)->h, 500);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "連続板に未入力の値もしくは、間違った値があります。確認してください。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(sink.messages[0].caption, "RbCalc14");
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(dialog.result16(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The stored section keeps its depth of 440: the emptied cell reached the dialog's copy and
    // not the store's list.
    EXPECT_EQ(store.list->item(5)->DanmenList()->item(1)->d, 440);
}

// Row 1 loses its centre cover and keeps its placement length; row 2 the other way round. One of
// the two is enough for a row, so OK reports nothing and saves.
TEST(DlgWakuDanmenOk, OnlyPlacementLengthOrOnlyCentreCoverPasses)
{
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    DlgWakuDanmen dialog(nullptr, store, 0, -1, 0, -1, &sink);
    clearCell(dialog.danmenTable(), UCtrlDanmenList::kColShinKaburi, 1);
    clearCell(dialog.danmenTable(), UCtrlDanmenList::kColHaitiLen, 2);

    dialog.OKButton_Click();

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dialog.result16(), -1);
    EXPECT_EQ(store.saves, 1);
    // The emptied values are stored as -1.0E+38f, which marks a float that is not entered, while
    // row 1 keeps its 180.5.
    EXPECT_EQ(store.list->item(1)->DanmenList()->item(1)->ShinKaburi, -1.0E+38f);
    EXPECT_EQ(store.list->item(1)->DanmenList()->item(2)->HaitiLen, -1.0E+38f);
    EXPECT_EQ(store.list->item(1)->DanmenList()->item(1)->HaitiLen, 180.5f);
}

// Edits the cross block, moves to the shotcrete frame and edits that too. One OK must save both,
// and the section handed back comes from the frame shown last.
TEST(DlgWakuDanmenOk, EditsOfSeveralFramesAreSavedAndTheChosenRowIsHandedBack)
{
    FakeStandardFrameStore store;
    RecordingMessageSink sink;
    DlgWakuDanmen dialog(nullptr, store, 3, -1, 0, -1, &sink); // cross block, list position 4
    typeInto(dialog.danmenTable(), UCtrlDanmenList::kColB, 2, QStringLiteral("275"));
    // Entry 1 is list position 2, so the edit below is looked for in item(2), while the earlier
    // one is in item(4).
    dialog.frameCombo().setCurrentIndex(1);
    typeInto(dialog.danmenTable(), UCtrlDanmenList::kColStirrupMaxLen, 1, QStringLiteral("250"));
    dialog.danmenTable().SetSelectedRow(2);

    dialog.OKButton_Click();

    ASSERT_EQ(dialog.result16(), -1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store.list->item(4)->DanmenList()->item(2)->b, 275);
    EXPECT_EQ(store.list->item(2)->DanmenList()->item(1)->StirrupRange()->MaxLen, 250);
    ASSERT_NE(dialog.danmen(), nullptr);
    EXPECT_EQ(dialog.danmen()->h, 210); // section 2 of the shotcrete frame
    // Compared by address: the common rules come from the dialog's working list, not from the
    // store's.
    EXPECT_EQ(dialog.danmenCommon(), dialog.session().WorkingList().item(2)->DanmenCommon());
}

TEST(DlgWakuDanmenOk, FailedStoreKeepsTheDialogOpen)
{
    FakeStandardFrameStore store;
    store.failSave = true;
    RecordingMessageSink sink;
    DlgWakuDanmen dialog(nullptr, store, 0, -1, 0, -1, &sink);
    dialog.OKButton_Click();
    // The save was tried once and refused; a count of 0 would mean that the check of the frames
    // had stopped OK earlier.
    EXPECT_EQ(store.saves, 1);
    EXPECT_EQ(dialog.result16(), 0);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(DlgWakuDanmenShowForm, CancelAfterEditsChangesNothingAndKeepsTheCallersReferences)
{
    FakeStandardFrameStore store;
    CDataGenbaFrameList before;
    // Taken before the dialog opens, so the store's list can be compared with its earlier contents
    // at the end.
    before.Copy(*store.list);
    auto danmen = std::make_shared<CDataDanmen>();
    auto common = std::make_shared<CDataDanmenCommon>();
    // Second references to the same objects, so the checks below can tell whether ShowForm
    // replaced the caller's pointers.
    const auto danmenPassed = danmen;
    const auto commonPassed = common;

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<DlgWakuDanmen*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // A real edit before the cancel; without it an unchanged list would prove nothing.
        typeInto(dialog->danmenTable(), UCtrlDanmenList::kColH, 1, QStringLiteral("999"));
        dialog->reject();
    });
    const std::int16_t result = DlgWakuDanmen::ShowForm(nullptr, store, 0, -1, 0, -1, danmen, common);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(store.saves, 0);
    EXPECT_FALSE(store.list->CheckModify(before));
    EXPECT_EQ(danmen, danmenPassed);
    EXPECT_EQ(common, commonPassed);
}

// Opens for picking with body type 2, the flat plate at list position 3, and takes its first
// section, h 300. Both pointers start empty, so what they hold afterwards came from the dialog.
TEST(DlgWakuDanmenShowForm, PickHandsBackTheSelectedSectionAndCommonRules)
{
    FakeStandardFrameStore store;
    std::shared_ptr<CDataDanmen> danmen;
    std::shared_ptr<CDataDanmenCommon> common;

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<DlgWakuDanmen*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->danmenTable().SetSelectedRow(1);
        dialog->okButton().click();
    });
    const std::int16_t result = DlgWakuDanmen::ShowForm(nullptr, store, 2, 0, -1, -1, danmen, common);

    ASSERT_EQ(result, -1);
    ASSERT_NE(danmen, nullptr);
    EXPECT_EQ(danmen->h, 300);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->MinKaburi, 40.0f);
    // The dialog's copy, not the library's objects.
    EXPECT_NE(danmen, store.list->item(3)->DanmenList()->item(1));
}

TEST(DlgWakuDanmenFactoryData, FactoryFramesPassAndAnEditIsStoredInTheDatabase)
{
    namespace fs = std::filesystem;
    // The factory database is copied into a scratch folder, so the edit below changes the copy and
    // later runs start from the same data.
    test_support::ScratchDir scratch;
    fs::copy_file(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "dbHanryoku.sqlite",
                  dbHanryoku::FilePath(scratch.path()));
    RecordingMessageSink sink;
    auto library = std::make_shared<CDataGenbaFrameList>();
    ASSERT_TRUE(LoadStandardFrameList(scratch.path(), *library, sink));
    StandardFrameDatabaseStore store(library, scratch.path(), "D10\tD13\tD16", "RbCalc14", sink);

    DlgWakuDanmen dialog(nullptr, store, 4, -1, 0, -1, &sink);
    // Body type 4 is list position 5, so row 10 here is the section read back as item(5),
    // item(10).
    typeInto(dialog.danmenTable(), UCtrlDanmenList::kColH, 10, QStringLiteral("180"));
    dialog.OKButton_Click();

    // No message means that the factory frames passed the check made on OK, not just the one
    // edited.
    EXPECT_TRUE(sink.messages.empty());
    ASSERT_EQ(dialog.result16(), -1);
    EXPECT_EQ(library->item(5)->DanmenList()->item(10)->h, 180);
    // Loaded into a fresh list from the database file, so a match shows that the save reached the
    // disk and not just the library in memory.
    CDataGenbaFrameList reread;
    ASSERT_TRUE(LoadStandardFrameList(scratch.path(), reread, sink));
    EXPECT_FALSE(reread.CheckModify(*library));
}

} // namespace
} // namespace tarvek::reaction::forms::dlg_waku_danmen_test
