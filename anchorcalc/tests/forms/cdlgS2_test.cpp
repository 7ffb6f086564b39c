// The drilling-diameter master on small catalogues, opened as the menu opens
// it: a diameter typed and confirmed with OK without leaving its cell lands
// in the catalogue and in the next calculation's snapshot; a refused value
// keeps the window open; Cancel after edits changes nothing.

#include "anchorcalc/forms/cdlgS2.h"

#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/AnchorForms.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/forms/GridTyping.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "platform/widgets/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvek::anchor::forms {
namespace {
// Named, as the window tests are compiled together.
namespace drilling_window_test {

using widgets::SpreadGrid;
namespace fs = std::filesystem;
namespace catalog = tarvek::anchor::testing;

using catalog::fileBytes;

// Each test gets its own scratch catalogues, a library that reads them and a sink that records
// message boxes instead of showing them. In the grid, row 1 holds the tick boxes for the drilling
// type and the tendons start at row 2. Columns 4 to 8 are drilling types 1 to 5, so column 5 in
// row 2 is TD_SAKU2 of the first tendon.
class DrillingWindow : public ::testing::Test {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so the tests can rely on the
    // catalogues and the method table being in place.
    void SetUp() override
    {
        // Method SEEE-A (types A0 with drilling type 3 stored, and A1), and
        // SEEE-B; two tendons of A0.
        fs::create_directories(folder());
        // sakuF counts from zero while the drilling types count from one: "2" is type 3, shown as
        // a tick in column 6.
        catalog::Row a =
            catalog::methodRow(1, 1, "SEEE-A", 1, 2, {{.name = "A0", .sakuF = "2"}, {.name = "A1", .sakuF = "0"}});
        // The first digit of the column is the drilling type and the second the place of the name
        // within it. Type 3 therefore has two names, which the grid heading joins with a line
        // break.
        a.emplace_back("MT_TYPNAME11", "ロータリー");
        a.emplace_back("MT_TYPNAME31", "ロータリー");
        a.emplace_back("MT_TYPNAME32", "パーカッション");
        catalog::createCatalogue(
            folder(), kTmstFileName, TmstSchema(true),
            {catalog::methodRow(1, 0, "PC鋼線より線", 2, 2), a, catalog::methodRow(1, 2, "SEEE-B", 2, 1, {{"B0"}})});
        // The four leading numbers are the key that saku() and FindTendon take. The first two rows
        // share 1, 1, 0 and fill grid rows 2 and 3; T0 belongs to the second type of SEEE-A and
        // B-1 to SEEE-B.
        catalog::createCatalogue(folder(), kTendonFileName, TendonSchema(),
                                 {catalog::tendonRow(1, 1, 0, 0, "12.7mm", {{"TD_SAKU1", 90}, {"TD_SAKU3", 115}}),
                                  catalog::tendonRow(1, 1, 0, 1, "15.2mm", {{"TD_SAKU1", 100}}),
                                  catalog::tendonRow(1, 1, 1, 0, "T0"), catalog::tendonRow(1, 2, 0, 0, "B-1")});
        // The library is given the parent folder, while the catalogues lie in AncDB00 below it,
        // where folder() points.
        lib.DataPath(dir.path());
        basDB_TMST::TmstDb db(folder(), sink);
        ASSERT_TRUE(basAnchor::ReadMethodTable(MutableState(lib).Methods, db, sink));
        ASSERT_GE(lib.State().Methods.MethodHeadCount, 1);
        lib.SetWindows(&windows);
    }

    fs::path folder() const { return dir.path() / "AncDB00"; }
    // Reads the diameter from the catalogue file itself, not from the library's snapshot, so it
    // proves that a save reached the disk. k counts from one, whereas intSaku in the snapshot
    // counts from zero: saku(2, ...) matches intSaku[1].
    catalogdb::Value saku(int k, std::vector<catalogdb::Value> key) const
    {
        return catalog::cellOf(folder() / kTendonFileName, "TENDON", NumberedColumn("TD_SAKU", k),
                               catalog::kTendonKeyWhere, key);
    }
    // Joins the bytes of both catalogues, so that one comparison shows a change in either. The
    // tests compare inside EXPECT_TRUE, which keeps a failure from printing the whole binary
    // content.
    std::string files() const { return fileBytes(folder() / kTmstFileName) + fileBytes(folder() / kTendonFileName); }

    static SpreadGrid* grid(QWidget& dialog) { return dialog.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")); }
    static QPushButton* button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
    }

    // Types over the cell's text and leaves the entry open.
    static void typeInto(SpreadGrid& g, int col, int row, const QString& text)
    {
        testing::TypeIntoCell(g, col, row, text);
    }

    // The order of these members matters: the library is built on the sink and the windows on the
    // library, and destruction runs the other way round.
    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
    AnchorForms windows{lib};
};

TEST_F(DrillingWindow, AnEntryLeftOpenCountsOnOkAndTheNextCalculationSeesIt)
{
    // Loading the snapshot before the edit gives the test its point: the later lookup has to
    // replace data already held, not just read the file for the first time.
    ASSERT_NE(lib.Catalogs().FindTendon({1, 1, 0, 0}), nullptr); // the snapshot a calculation holds
    const std::uint64_t generation = lib.State().CatalogChanges.value();
    QString title;
    QString heading5;
    QString ticked;
    QString cell;
    bool closed = false;
    // The callback has to be set up before the menu call, which returns only once the window has
    // closed. What the window shows is copied into locals, because it can't be relied on to exist
    // afterwards.
    catalog::WhenModalOpens([&](QWidget* modal) {
        title = modal->windowTitle();
        SpreadGrid* g = grid(*modal);
        heading5 = g->headerText(0, 6);
        for (int c = 4; c <= 8; ++c)
            ticked += g->text(c, 1);
        cell = g->text(4, 2);
        // Column 5 is drilling type 2, not the ticked type 3, so this also shows that diameters of
        // unticked types are saved.
        typeInto(*g, 5, 2, QStringLiteral("105"));
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closed = !modal->isVisible();
    });
    lib.mnuSSaku(0);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(title, QStringLiteral("削孔径－PC鋼線より線"));
    EXPECT_EQ(heading5, QStringLiteral("ロータリー\nパーカッション"));
    EXPECT_EQ(ticked, QStringLiteral("00100")); // MT_SAKUF "2"
    EXPECT_EQ(cell, QStringLiteral("90"));
    EXPECT_EQ(saku(2, {1, 1, 0, 0}), catalogdb::Value(105));
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(90));
    // One OK raises the change counter by exactly one, however many catalogues the window deals
    // with.
    EXPECT_EQ(lib.State().CatalogChanges.value(), generation + 1);
    // Taken after the save and before the lookup: the rise by one below shows that the reload
    // happens in FindTendon, not during the save.
    const std::uint64_t loads = lib.Catalogs().LoadCount();
    const typTENDONINF* seen = lib.Catalogs().FindTendon({1, 1, 0, 0});
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->intSaku[1], 105);
    EXPECT_EQ(lib.Catalogs().LoadCount(), loads + 1);
}

// The focus went to Cancel but the user pressed OK after all: the entry
// left for Cancel is checked then and counts.
TEST_F(DrillingWindow, AnEntryLeftForCancelCountsWhenOkFollows)
{
    // The window is built directly here instead of through mnuSSaku(0), so the index is put into
    // the state by hand before the constructor runs.
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    typeInto(dlg.grid(), 4, 2, QStringLiteral("95"));
    button(dlg, "CancelButton")->setFocus();
    // Lets work queued by the change of focus run, so that the click on OK meets a settled window.
    QCoreApplication::processEvents();
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(95));
}

TEST_F(DrillingWindow, AValueOutOfRangeIsRefusedAndTheWindowStaysOpen)
{
    const std::string before = files();
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    // Row 3 is the second tendon, stored with 100. The refused 1000 must give way to that value
    // again.
    typeInto(dlg.grid(), 4, 3, QStringLiteral("1000"));
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().caption, "入力エラー");
    // rfind with position 0 tests for a prefix only; the rest of the message is left open.
    EXPECT_EQ(sink.messages.front().text.rfind("削孔径に範囲外の数値が入力されました。", 0), 0u)
        << sink.messages.front().text;
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.grid().text(4, 3), QStringLiteral("100"));
    EXPECT_TRUE(files() == before); // the catalogues byte for byte
}

TEST_F(DrillingWindow, CancelAfterEditsChangesNothing)
{
    const std::string before = files();
    // auto without a reference takes a copy, so later changes to the state can't alter the value
    // compared against.
    const auto table = lib.State().Methods.MethodTable;
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    // Two kinds of edit are set up for Cancel to drop: this one is committed to the grid, the one
    // in column 8 is still open in its cell.
    typeInto(dlg.grid(), 4, 2, QStringLiteral("95"));
    dlg.grid().commitEntry();
    typeInto(dlg.grid(), 8, 3, QStringLiteral("120"));
    button(dlg, "CancelButton")->click();

    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(files() == before); // the catalogues byte for byte
    EXPECT_EQ(lib.State().Methods.MethodTable, table);
}

TEST_F(DrillingWindow, UntickingTheOnlyDrillingTypeIsRefusedOnOkAndTheStoredOneComesBack)
{
    const std::string before = files();
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    SpreadGrid& g = dlg.grid();
    ASSERT_TRUE(g.isChecked(6, 1)); // drilling type 3
    // Setting the box from code is paired with the signal, so that the window hears of the change
    // as it would from a mouse click.
    g.setChecked(6, 1, false);      // the user's click
    emit g.buttonClicked(6, 1);
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().text, "削孔種が選択されていません。\r削孔種をひとつ選択してください。");
    EXPECT_EQ(sink.messages.front().caption, "選択エラー");
    EXPECT_TRUE(dlg.isVisible());
    for (int c = 4; c <= 8; ++c)
        EXPECT_EQ(g.isChecked(c, 1), c == 6) << c;
    EXPECT_TRUE(files() == before);
}

TEST_F(DrillingWindow, LeavingTheGridWithNoDrillingTypeTickedIsRefused)
{
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    SpreadGrid& g = dlg.grid();
    // The grid must hold the focus first, otherwise moving to the combo box would not count as
    // leaving it.
    g.view()->setFocus();
    g.setChecked(6, 1, false); // the user's click on the only ticked box
    emit g.buttonClicked(6, 1);
    auto* methods = dlg.findChild<QComboBox*>(QStringLiteral("cboTendon"));
    methods->setFocus();

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().caption, "選択エラー");
    // The focus has been sent back into the grid, and the stored tick has returned with it.
    EXPECT_TRUE(g.isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(g.isChecked(6, 1));

    // Leaving for Cancel is never held back.
    g.setChecked(6, 1, false);
    emit g.buttonClicked(6, 1);
    button(dlg, "CancelButton")->setFocus();
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(DrillingWindow, ChoosingAnotherMethodSavesWhatWasShownAndCancelKeepsIt)
{
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    typeInto(dlg.grid(), 4, 2, QStringLiteral("95"));
    dlg.grid().commitEntry();
    auto* methods = dlg.findChild<QComboBox*>(QStringLiteral("cboTendon"));
    ASSERT_NE(methods, nullptr);
    ASSERT_EQ(methods->count(), 2);
    // Changing the index is enough to trigger the save; OK is never pressed in this test.
    methods->setCurrentIndex(1); // SEEE-B

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(95));
    EXPECT_EQ(dlg.grid().maxRows(), 2); // the choice row and B-1
    EXPECT_EQ(dlg.grid().text(2, 2), QStringLiteral("B-1"));
    // SEEE-B has the single type B0, and the type buttons are hidden for it.
    EXPECT_FALSE(dlg.findChild<QRadioButton*>(QStringLiteral("optType_0"))->isVisibleTo(&dlg));
    button(dlg, "CancelButton")->click();
    // Cancel drops only what is still unsaved: the 95 written by the switch stays.
    EXPECT_EQ(saku(1, {1, 1, 0, 0}), catalogdb::Value(95));
}

TEST_F(DrillingWindow, RenamedDrillingTypesShowInTheHeadings)
{
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    bool named = false;
    // The naming window opens on top of this one and has a vaSpread1 and an OKButton of its own.
    // In its grid the column is the drilling type and the row the place of the name, so cell (3,
    // 2) is MT_TYPNAME32.
    catalog::WhenModalOpens([&](QWidget* modal) {
        SpreadGrid* names = grid(*modal);
        EXPECT_EQ(names->text(3, 2), QStringLiteral("パーカッション"));
        typeInto(*names, 3, 2, QStringLiteral("DTH")); // left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        named = !modal->isVisible();
    });
    button(dlg, "cmdEntry")->click();

    EXPECT_TRUE(named);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.grid().headerText(0, 6), QStringLiteral("ロータリー\nDTH"));
    // The new name is in the method catalogue as soon as the naming window closes, while the
    // drilling window is still open.
    EXPECT_EQ(catalog::cellOf(folder() / kTmstFileName, "TMST", "MT_TYPNAME32", "MT_CODE = 1 AND MT_MECODE = 1", {}),
              catalogdb::Value("DTH"));
}

// The tendon catalogue refuses every update: nothing is saved anywhere, and
// neither OK nor a switch loses what was typed.
TEST_F(DrillingWindow, AFailedSaveKeepsTheWindowOpenOnOkAndOnASwitch)
{
    catalog::refuseIn(folder() / kTendonFileName, "refuse", "BEFORE UPDATE ON TENDON");
    // Read after the refusal has been installed, since that itself changes the tendon file.
    const std::string before = files();
    MutableState(lib).EditorIndex = 0;
    cdlgS2 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    typeInto(dlg.grid(), 4, 2, QStringLiteral("95"));
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    ASSERT_EQ(sink.messages.size(), 1u); // the catalogue's own box, nothing more
    EXPECT_EQ(sink.messages.front().caption, "ＤＢエラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.grid().text(4, 2), QStringLiteral("95"));
    EXPECT_TRUE(files() == before);

    auto* second = dlg.findChild<QRadioButton*>(QStringLiteral("optType_1"));
    // The switch tries to save first. As that fails, the choice goes back to the first type and
    // the typed 95 stays in the grid.
    second->click();
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].caption, "ＤＢエラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.findChild<QRadioButton*>(QStringLiteral("optType_0"))->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_EQ(dlg.grid().text(4, 2), QStringLiteral("95"));
    EXPECT_TRUE(files() == before);
}

TEST_F(DrillingWindow, AKindWhoseTendonsCannotBeReadIsNotShown)
{
    // SetUp has already read the method table, so only reading the tendons can fail here.
    fs::remove(folder() / kTendonFileName);
    bool opened = false;
    catalog::WhenModalOpens(
        [&](QWidget* modal) {
            opened = true;
            // Should a window open after all, it is closed at once; otherwise the menu call would
            // wait for it and the test would hang instead of failing.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        },
        5);
    lib.mnuSSaku(0);
    QTest::qWait(100); // the watch has ended before the next test
    EXPECT_FALSE(opened);
    EXPECT_EQ(sink.messages.size(), 1u); // the catalogue's own box
}

} // namespace drilling_window_test
} // namespace
} // namespace tarvek::anchor::forms
