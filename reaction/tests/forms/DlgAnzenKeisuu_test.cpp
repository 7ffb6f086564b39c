// The safety-factor dialog on a scratch data folder: the editing mode saves
// every set it changed (and nothing on キャンセル), a missing file is made on
// opening, zeros and the Delete key empty their value cell, the
// bulk-assignment mode changes nothing and hands over the shown set, an
// unwritable file keeps the dialog and its edits, and both roads into it (the
// main menu's member, the settings dialog's "参考値") arrive.

#include "reaction/forms/designtables/DlgAnzenKeisuu.h"

#include "common/IniFile.h"
#include "common/MessageSink.h"
#include "common/notentered.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanDefaults.h"
#include "reaction/engine/clsHanryoku.h"
#include "reaction/forms/HanryokuForms.h"
#include "reaction/forms/settings/frmSetting.h"
#include "reaction/tests/HanryokuStateAccess.h"
#include "testsupport/ScratchDir.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvek::reaction::forms::anzenkeisuu_test {
namespace {

namespace fs = std::filesystem;

// Holds one dialog at a time over a scratch folder. The dialog is declared last and so is
// destroyed first, while the sink it was built with and the folder are still there.
class AnzenKeisuuTest : public ::testing::Test {
protected:
    fs::path file() const { return scratch / "SeinouAnzen.ini"; }
    // Reads the stored text without converting it, so "-1E+38", the form a factor that is not
    // entered takes on disk, stays distinct from a key that is absent, which comes back as
    // "<missing>". Sets are counted from 1 here.
    std::string onDisk(int set, std::string_view key) const
    {
        return IniFile::readRawFrom(file(), SafetyFactorSection(set), key).value_or("<missing>");
    }
    // Mode -1 edits the file and mode 0 assigns a set to the target, which the fixture does not
    // own and which has to live as long as the dialog uses it. On a second call the new dialog is
    // built before the old one is destroyed, so it reads the file as the earlier one left it.
    DlgAnzenKeisuu& open(std::int16_t mode, CDataGammaKeisuu* target = nullptr)
    {
        dialog = std::make_unique<DlgAnzenKeisuu>(scratch.path(), sink, mode, "モルタル", target);
        dialog->show();
        return *dialog;
    }
    template <typename T> T* child(const char* name) { return dialog->findChild<T*>(QString::fromUtf8(name)); }
    widgets::SpreadGrid& grid() { return *child<widgets::SpreadGrid>("SprdAnzenKeisuu"); }
    // What a user's entry does: the cell takes the number and the grid reports it.
    void enter(int col, int row, double value)
    {
        grid().setNumber(col, row, value);
        emit grid().changed(col, row);
    }
    // The index counts from 0 while the file's sections count from 1: source(1) shows the set that
    // onDisk(2, ...) reads.
    void source(int index) { child<QComboBox>("CmbSyutten")->setCurrentIndex(index); }
    // The key goes to the grid's view, so the cell has to be made active first.
    void pressDelete(int col, int row)
    {
        grid().setActiveCell(col, row);
        QTest::keyClick(grid().view(), Qt::Key_Delete);
    }
    void ok() { child<QPushButton>("OKButton")->click(); }
    void cancel() { child<QPushButton>("CancelButton")->click(); }

    test_support::ScratchDir scratch;
    RecordingMessageSink sink;
    std::unique_ptr<DlgAnzenKeisuu> dialog;
};

TEST_F(AnzenKeisuuTest, OpeningMakesAMissingFileEvenWhenCancelled)
{
    open(-1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("安全係数"));
    EXPECT_EQ(child<QPushButton>("OKButton")->text(), QStringLiteral("OK"));
    EXPECT_EQ(child<QComboBox>("CmbSyutten")->currentText(), QStringLiteral("(一社）全国特定法面保護協会"));
    EXPECT_EQ(grid().headerText(1, 1), QStringLiteral("モルタル\nγc"));
    EXPECT_EQ(grid().text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    EXPECT_EQ(grid().number(1, 1), 1.3);
    EXPECT_EQ(grid().number(4, 1), 1.15);
    EXPECT_EQ(grid().number(3, 5), 1.0);
    EXPECT_EQ(grid().number(7, 1), 1.2);
    EXPECT_EQ(child<widgets::TextBox>("imTComment")->text(),
              QStringLiteral("のり枠工の設計・施工指針 (改訂版第3版)　平成25年10月 P付4"));
    cancel();
    EXPECT_EQ(dialog->Result(), 0);
    // This is the 1.15 seen in cell (4, 1): the first set is written with its default factors.
    EXPECT_EQ(onDisk(1, "γb1終局"), "1.15");
    // The third set exists in the new file too, with its factors written as not entered.
    EXPECT_EQ(onDisk(3, "γc終局"), "-1E+38");
}

// Makes the same edits in three sets twice, first cancelled and then confirmed. Edits are made
// before moving to another set, so the dialog has to keep those of the sets no longer shown until
// OK writes them together.
TEST_F(AnzenKeisuuTest, OkSavesEveryChangedSetAndCancelNone)
{
    open(-1);
    enter(1, 1, 1.25);
    source(1);
    enter(2, 5, 1.05);
    child<widgets::TextBox>("imTComment")->setText(QStringLiteral("社内基準"));
    source(2);
    enter(6, 1, 1.1);
    cancel();
    // Still the default, although 1.25 was entered in the first set before the cancel.
    EXPECT_EQ(onDisk(1, "γc終局"), "1.3");
    EXPECT_EQ(onDisk(2, "γs使用"), "-1E+38");

    open(-1);
    enter(1, 1, 1.25);
    source(1);
    enter(2, 5, 1.05);
    child<widgets::TextBox>("imTComment")->setText(QStringLiteral("社内基準"));
    source(2);
    enter(6, 1, 1.1);
    ok();
    EXPECT_EQ(dialog->Result(), -1);
    // Column 1, row 1 is γc ultimate, column 2, row 5 is γs serviceability and column 6, row 1 is
    // γf ultimate, which links the cells entered above to the keys read here.
    EXPECT_EQ(onDisk(1, "γc終局"), "1.25");
    EXPECT_EQ(onDisk(2, "γs使用"), "1.05");
    EXPECT_EQ(onDisk(2, "コメント"), "社内基準");
    EXPECT_EQ(onDisk(3, "γf終局"), "1.1");

    // The next opening shows them.
    open(-1);
    EXPECT_EQ(grid().number(1, 1), 1.25);
    source(1);
    EXPECT_EQ(grid().number(2, 5), 1.05);
}

// A key press in a merged cell has to reach the cell that holds its value. The neighbours checked
// along the way show that labels and other factors survive.
TEST_F(AnzenKeisuuTest, ZeroAndDeleteEmptyTheValueCellTheyBelongTo)
{
    open(-1);
    // Zero counts as not entered: the cell turns empty, and OK later stores -1E+38 for γb2 and not
    // 0.
    enter(4, 2, 0.0);
    EXPECT_EQ(grid().text(4, 2), QString());
    pressDelete(5, 3); // inside γa's span: its ultimate value goes
    EXPECT_EQ(grid().text(5, 1), QString());
    pressDelete(4, 5); // the right half of γb serviceability
    EXPECT_EQ(grid().text(3, 5), QString());
    pressDelete(3, 2); // a label stays
    EXPECT_EQ(grid().text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    // γb3 sits just below the emptied γb2 and must keep its 1.1.
    EXPECT_EQ(grid().number(4, 3), 1.1);
    ok();
    EXPECT_EQ(onDisk(1, "γb2終局"), "-1E+38");
    EXPECT_EQ(onDisk(1, "γa終局"), "-1E+38");
    EXPECT_EQ(onDisk(1, "γb使用"), "-1E+38");
    EXPECT_EQ(onDisk(1, "γb3終局"), "1.1");
}

// Opens the dialog three times: with an empty set, with a filled one and with a cancel. The target
// is written on OK.
TEST_F(AnzenKeisuuTest, BulkAssignmentChangesNothingAndHandsOverTheShownSet)
{
    CDataGammaKeisuu gamma;
    // A value that no set used here contains, so the checks after OK can tell an overwritten
    // target from one left alone.
    gamma.setGammaC(1, 5.0f);
    open(0, &gamma);
    EXPECT_EQ(child<QPushButton>("OKButton")->text(), QStringLiteral("一括代入"));
    EXPECT_TRUE(grid().isLocked(1, 1));
    EXPECT_TRUE(child<widgets::TextBox>("imTComment")->isReadOnly());
    // The grid is locked in this mode, so the Delete key must leave the 1.3 where it is.
    pressDelete(1, 1);
    EXPECT_EQ(grid().number(1, 1), 1.3);
    // A user set never filled: every member not entered.
    source(3);
    EXPECT_EQ(grid().text(1, 1), QString());
    ok();
    EXPECT_EQ(dialog->Result(), -1);
    // CheckModify answers false when nothing differs. The 5.0 is gone, so factors that are not
    // entered are handed over as well and replace what the target had.
    EXPECT_FALSE(gamma.CheckModify(CDataGammaKeisuu{}));

    open(0, &gamma);
    ok();
    // The new dialog starts at the first set again, and its factors replace the empty ones
    // assigned just before.
    EXPECT_EQ(gamma.GammaC(1), 1.3f);
    EXPECT_EQ(gamma.Gammab(4), 1.3f);
    EXPECT_EQ(gamma.Gammai(2), 1.0f);

    // キャンセル leaves the object alone.
    CDataGammaKeisuu untouched;
    open(0, &untouched);
    cancel();
    EXPECT_EQ(dialog->Result(), 0);
    EXPECT_FALSE(untouched.CheckModify(CDataGammaKeisuu{}));
}

// Saves against a blocked file name, then again once the name is free, with the same dialog. The
// second save must still know the edits of both sets, including the one that is not shown.
TEST_F(AnzenKeisuuTest, AnUnwritableFileKeepsTheDialogAndItsEdits)
{
    open(-1);
    enter(1, 1, 1.25);
    source(1);
    enter(1, 5, 2.0);
    // The file has to go before a directory can take its name. The directory stays empty, so the
    // later remove can delete it.
    fs::remove(file());
    fs::create_directory(file()); // the file's name taken: it can be neither read nor written
    ok();
    // Asserted, not expected, because the next line reads the first message and would run past the
    // end of an empty list.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("SeinouAnzen.ini を保存できませんでした。"), std::string::npos);
    // Result stays 0 after the failed save, so a caller cannot take it for a confirmed one.
    EXPECT_EQ(dialog->Result(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(grid().number(1, 5), 2.0);
    fs::remove(file());
    ok();
    EXPECT_EQ(dialog->Result(), -1);
    // The first set was not on screen at either OK, yet its 1.25 is written into the newly made
    // file.
    EXPECT_EQ(onDisk(1, "γc終局"), "1.25");
    EXPECT_EQ(onDisk(2, "γc使用"), "2");
}

// No timer is queued to close a dialog here, so ShowForm has to return before it shows one;
// otherwise the modal call would wait for input that never comes.
TEST_F(AnzenKeisuuTest, ADamagedFileIsToldAndNotOpened)
{
    scratch.put("SeinouAnzen.ini", "[\x81\x7f]\r\nx=1\r\n");
    CDataGammaKeisuu gamma;
    EXPECT_EQ(DlgAnzenKeisuu::ShowForm(nullptr, scratch.path(), sink, 0, "モルタル", &gamma), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("SeinouAnzen.ini を読めませんでした。"), std::string::npos);
    EXPECT_FALSE(gamma.CheckModify(CDataGammaKeisuu{}));
}

// ---- the roads in

class AnzenKeisuuRoadTest : public AnzenKeisuuTest {
protected:
    // Connects the library to the scratch folder and to the real windows, then gives it default
    // records and its current factor and cover objects, so that both entry points can run without
    // a main window.
    AnzenKeisuuRoadTest()
    {
        lib.DataPath(scratch.path());
        lib.SetWindows(&windows);
        MakeDefaultRecords(MutableState(lib).HanInf, MutableState(lib).Han2Inf);
        MutableState(lib).CurSeinouKeisuu = seinou;
        MutableState(lib).CurUragome = uragome;
        MutableState(lib).UnitType = 1;
    }

    // Declared before the library, which is given its address, so the windows are destroyed after
    // the library.
    HanryokuForms windows;
    clsHanryoku lib{sink};
    std::shared_ptr<CDataSeinouKeisuu> seinou = std::make_shared<CDataSeinouKeisuu>();
    std::shared_ptr<CDataUragome> uragome = std::make_shared<CDataUragome>();
};

TEST_F(AnzenKeisuuRoadTest, TheMenuMemberOpensTheEditingMode)
{
    QString caption;
    // Queued before the modal call, which blocks the test body; the timer fires inside the
    // dialog's own event loop. A failed ASSERT leaves just this lambda, not the test.
    QTimer::singleShot(0, [&caption] {
        auto* shown = qobject_cast<DlgAnzenKeisuu*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        caption = shown->findChild<QPushButton*>(QStringLiteral("OKButton"))->text();
        auto* g = shown->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdAnzenKeisuu"));
        // Setting the number does not stand for a user's entry by itself, so the signal is emitted
        // by hand as in enter().
        g->setNumber(1, 1, 1.4);
        emit g->changed(1, 1);
        shown->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    lib.mnuSetAnzenKeisuu();
    EXPECT_EQ(caption, QStringLiteral("OK"));
    EXPECT_EQ(onDisk(1, "γc終局"), "1.4");
    EXPECT_TRUE(sink.messages.empty());
}

// Runs two modal dialogs, one inside the other, each operated by a timer that was queued before
// the call that opens it.
TEST_F(AnzenKeisuuRoadTest, TheSettingsReferenceButtonAssignsTheChosenSet)
{
    float shownGammaC = 0.0f;
    QString shownCell;
    QTimer::singleShot(0, [&] {
        auto* setting = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
        ASSERT_NE(setting, nullptr);
        // Must be queued before the click below, because that click does not return until the
        // inner dialog has closed.
        QTimer::singleShot(0, [] {
            auto* shown = qobject_cast<DlgAnzenKeisuu*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            shown->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        setting->findChild<QPushButton*>(QStringLiteral("CmdAnzenKeisuu"))->click();
        // Read after the inner dialog has closed and while the settings dialog is still up, since
        // the values are looked up through its session and its grid.
        shownGammaC = setting->Session().Seinou.GammaKeisuu()->GammaC(1);
        shownCell = setting->findChild<widgets::SpreadGrid*>(QStringLiteral("SprdAnzenKeisuu"))->text(4, 1);
        setting->findChild<QPushButton*>(QStringLiteral("cmdButton1"))->click();
    });
    // Copies of the library's records, passed as a caller's own.
    typHanInf caller = MutableState(lib).HanInf;
    typHan2Inf caller2 = MutableState(lib).Han2Inf;
    lib.ShowfrmSetting(caller, caller2, ContenerObjects{nullptr, nullptr, nullptr, seinou, uragome});
    EXPECT_EQ(shownGammaC, 1.3f);
    EXPECT_EQ(shownCell, QStringLiteral("1.15"));
    // The file was not there at the start; opening the factor dialog made it, in the assigning
    // mode as well.
    EXPECT_TRUE(fs::exists(file()));
}

} // namespace
} // namespace tarvek::reaction::forms::anzenkeisuu_test
