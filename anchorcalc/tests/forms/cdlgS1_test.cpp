// The tendon specification editor on small catalogues, opened as the menu
// opens it: an entry typed and confirmed with OK without leaving its cell
// lands in the catalogue and shows on reopening; a refused value or a
// cleared designation keeps the window open; a type switch saves; Cancel
// changes nothing; the CAD-link chooser replies for the chosen row; a
// sub-dialog's edits are saved with the rest.

#include "anchorcalc/forms/cdlgS1.h"

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/AnchorForms.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/forms/GridTyping.h"
#include "anchorcalc/tests/forms/ResultFormsTestSupport.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace tarvek::anchor::forms {
namespace {
// Named, as the window tests are compiled together.
namespace tendon_window_test {

using widgets::SpreadGrid;
namespace fs = std::filesystem;
namespace catalog = tarvek::anchor::testing;

using catalog::fileBytes;
using catalog::methodRow;
using catalog::tendonRow;

class TendonWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The strand kind: S-A with the types A0 (plate 2, nut 1, 100 and 80
        // kgf per strand, drilling index 2) and A1, and SSL-CE (the SSL
        // sub-setting, which the CAD link does not offer). A0 holds two
        // tendons, A1 one. Kind 1: the carbon-fibre kind (no yield load);
        // kind 2: the user's kind.
        fs::create_directories(folder());
        catalog::createCatalogue(
            folder(), kTmstFileName, TmstSchema(true),
            {methodRow(1, 0, "PC鋼より線", 0, 2),
             methodRow(1, 1, "S-A", 1, 2,
                       {{.name = "A0", .plate = 2, .nut = 1, .tus = 100, .tys = 80, .sakuF = "2"}, {"A1"}}),
             methodRow(1, 7, "SSL-CE", 2, 1, {{"L0"}}), methodRow(4, 0, "炭素繊維より線", 0, 1),
             methodRow(4, 1, "F4", 1, 1, {{"X0"}}), methodRow(9, 0, "ユーザ登録", 0, 1),
             methodRow(9, 1, "U1", 1, 1, {{"U0"}})});
        catalog::createCatalogue(folder(), kTendonFileName, TendonSchema(),
                                 {tendonRow(1, 1, 0, 0, "12.7-1",
                                            {{"TD_SYUTYOU", 40.0},
                                             {"TD_TENLD", 2450},
                                             {"TD_SURLD", 1999},
                                             {"TD_REMAIN", 500},
                                             {"TD_PLTLEG3", 150},
                                             {"TD_NUT2", 45.0},
                                             {"TD_SAKU3", 115}}),
                                  tendonRow(1, 1, 0, 1, "12.7-2"), tendonRow(1, 1, 1, 0, "G0"),
                                  tendonRow(1, 7, 0, 0, "L-1", {{"TD_SSL_L2", 300}}),
                                  tendonRow(4, 1, 0, 0, "X-1", {{"TD_TENLD", 999}, {"TD_SURLD", 150}}),
                                  tendonRow(9, 1, 0, 0, "U-1")});
        catalog::Row names{{"NM_CODE", 1},      {"NM_MECODE", 1},  {"NM_PLATE1", "P1"},
                           {"NM_PLATE3", "P3"}, {"NM_NAT1", "N1"}, {"NM_NAT2", "N2"}};
        catalog::createCatalogue(folder(), kNameFileName, NameSchema(), {names});
        lib.DataPath(dir.path());
        basDB_TMST::TmstDb db(folder(), sink);
        ASSERT_TRUE(basAnchor::ReadMethodTable(MutableState(lib).Methods, db, sink));
        ASSERT_EQ(lib.State().Methods.MethodHeadCount, 3);
        lib.SetWindows(&windows);
        MutableState(lib).EditorIndex = 0;
    }

    fs::path folder() const { return dir.path() / "AncDB00"; }
    catalogdb::Value stored(const char* column, std::vector<catalogdb::Value> key) const
    {
        return catalog::cellOf(folder() / kTendonFileName, "TENDON", column, catalog::kTendonKeyWhere, key);
    }
    std::string files() const { return fileBytes(folder() / kTmstFileName) + fileBytes(folder() / kTendonFileName); }

    static SpreadGrid* grid(QWidget& dialog) { return dialog.findChild<SpreadGrid*>(QStringLiteral("vaSpread1")); }
    static QPushButton* button(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
    }
    static QComboBox* list(QWidget& dialog, const char* name)
    {
        return dialog.findChild<QComboBox*>(QString::fromUtf8(name));
    }

    // A window an action should have closed is closed all the same, so that
    // a failing test does not wait for it.
    static void closeIfOpen(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }

    // A press of the mouse on a cell, as the user chooses a row.
    static void clickCell(SpreadGrid& g, int col, int row)
    {
        const QRect cell = g.view()->visualRect(g.view()->model()->index(row - 1, col - 1));
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
    AnchorForms windows{lib};
};

TEST_F(TendonWindow, TheMenuOpensTheKindsFirstSteel)
{
    QString title;
    QStringList steels;
    QStringList types;
    QStringList row1;
    QString header4;
    QString tensile;
    bool perStrandShown = false;
    bool subShown = true;
    bool entryShown = true;
    QString plate;
    QString nut;
    catalog::WhenModalOpens([&](QWidget* modal) {
        title = modal->windowTitle();
        QComboBox* tendons = list(*modal, "cboTendon");
        for (int i = 0; i < tendons->count(); ++i)
            steels << tendons->itemText(i);
        for (int t = 0; t < 3; ++t) {
            auto* option = modal->findChild<QRadioButton*>(QStringLiteral("optType_%1").arg(t));
            types << (option->isVisible() ? option->text() : QStringLiteral("-")) +
                         (option->isChecked() ? QStringLiteral("*") : QString());
        }
        SpreadGrid* g = grid(*modal);
        for (int c = 1; c <= 11; ++c)
            row1 << (g->isColumnHidden(c) ? QStringLiteral("-") : g->text(c, 1));
        header4 = g->headerText(0, 4);
        perStrandShown = modal->findChild<widgets::PictureBox*>(QStringLiteral("picPC"))->isVisible();
        tensile = modal->findChild<widgets::TextBox*>(QStringLiteral("imTxtTenLD"))->text();
        subShown = button(*modal, "cmdSub")->isVisible();
        entryShown = button(*modal, "cmdEntry")->isVisible();
        plate = list(*modal, "cboPlate")->currentText();
        nut = list(*modal, "cboNut")->currentText();
        button(*modal, "CancelButton")->click();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(0);

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(title, QStringLiteral("テンドン規格－PC鋼より線"));
    EXPECT_EQ(steels, (QStringList{"S-A", "SSL-CE"}));
    EXPECT_EQ(types, (QStringList{"A0*", "A1", "-"}));
    // Plate 2 is the second listed plate (P3), nut 1 the second nut (N2);
    // the bearing-body column belongs to the KTB and SuperMC steels only.
    EXPECT_EQ(row1, (QStringList{"1", "12.7-1", "40.00", "2450", "1999", "500", "150", "", "", "45.0", "-"}));
    EXPECT_EQ(header4, QStringLiteral("引張荷重\rTus (kgf)"));
    EXPECT_TRUE(perStrandShown);
    EXPECT_EQ(tensile, QStringLiteral("100"));
    EXPECT_FALSE(subShown);
    EXPECT_FALSE(entryShown);
    EXPECT_EQ(plate, QStringLiteral("P3"));
    EXPECT_EQ(nut, QStringLiteral("N2"));
}

// ---- an entry left open counts on OK -------------------------------------------------

struct EntryCase {
    const char* name;
    int col;
    const char* typed;
    const char* column;      // the catalogue column it lands in
    catalogdb::Value stored; // as stored
    const char* reopened;    // what the cell shows on reopening
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class TendonEntries : public TendonWindow, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TendonEntries, AnEntryLeftOpenCountsOnOkAndShowsOnReopening)
{
    const EntryCase& c = GetParam();
    bool closed = false;
    catalog::WhenModalOpens([&](QWidget* modal) {
        testing::TypeIntoCell(*grid(*modal), c.col, 1, QString::fromUtf8(c.typed));
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closed = !modal->isVisible();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(0);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(stored(c.column, {1, 1, 0, 0}), c.stored);

    QString reopened;
    catalog::WhenModalOpens([&](QWidget* modal) {
        reopened = grid(*modal)->text(c.col, 1);
        button(*modal, "CancelButton")->click();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(0);
    EXPECT_EQ(reopened, QString::fromUtf8(c.reopened));
}

INSTANTIATE_TEST_SUITE_P(, TendonEntries,
                         ::testing::Values(EntryCase{"Perimeter", 3, "45.5", "TD_SYUTYOU", 45.5, "45.50"},
                                           EntryCase{"TensileLoad", 4, "2500", "TD_TENLD", 2500, "2500"},
                                           EntryCase{"Designation", 2, "12.7-X", "TD_NAME", "12.7-X", "12.7-X"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- refusals keep the window open -----------------------------------------------------

struct RefusedCase {
    const char* name;
    const char* typed;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedPerimeters : public TendonWindow, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPerimeters, AreSaidAndTheStoredValueComesBack)
{
    const std::string before = files();
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    testing::TypeIntoCell(dlg.grid(), 3, 1, QString::fromUtf8(GetParam().typed));
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().caption, "入力エラー");
    EXPECT_EQ(sink.messages.front().text, "見かけの周長に範囲外の数値が入力されました。\r入力範囲：1.00 ～ 999.99");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.grid().text(3, 1), QStringLiteral("40.00"));
    EXPECT_TRUE(files() == before); // the catalogues byte for byte
}

INSTANTIATE_TEST_SUITE_P(, RefusedPerimeters,
                         ::testing::Values(RefusedCase{"BelowTheRange", "0.99"}, RefusedCase{"AboveTheRange", "1000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TendonWindow, ARefusedPerStrandLoadKeepsTheFocusAndTheKeptValue)
{
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    auto* box = dlg.findChild<widgets::TextBox*>(QStringLiteral("imTxtTenLD"));
    box->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(box->selectedText(), QStringLiteral("100")); // entering selects the whole text
    QTest::keyClicks(box, QStringLiteral("0"));
    dlg.grid().view()->setFocus();
    QCoreApplication::processEvents();

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().text, "引張荷重に範囲外の数値が入力されました。\r入力範囲：1 ～ 999999");
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), QStringLiteral("100"));
}

// What the user does after clearing the designation of a stored tendon.
struct LeavingCase {
    const char* name;
    bool byOk; // else by choosing another steel
};

void PrintTo(const LeavingCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClearedDesignations : public TendonWindow, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(ClearedDesignations, AreAskedForAndTheSteelStays)
{
    const std::string before = files();
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    SpreadGrid& g = dlg.grid();
    g.view()->setFocus();
    g.setActiveCell(2, 1);
    QTest::keyClick(g.view(), Qt::Key_Delete);
    // Clearing the designation clears the whole row.
    for (int c = 1; c <= 10; ++c)
        EXPECT_TRUE(g.text(c, 1).isEmpty() || g.text(c, 1) == QStringLiteral("0")) << c;
    if (GetParam().byOk)
        QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);
    else
        list(dlg, "cboTendon")->setCurrentIndex(1);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().text, "呼び名を入力してください。");
    EXPECT_EQ(sink.messages.front().icon, MessageIcon::Information);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(list(dlg, "cboTendon")->currentIndex(), 0);
    EXPECT_EQ(g.text(2, 2), QStringLiteral("12.7-2"));
    EXPECT_TRUE(files() == before);
}

INSTANTIATE_TEST_SUITE_P(, ClearedDesignations,
                         ::testing::Values(LeavingCase{"Ok", true}, LeavingCase{"AnotherSteel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TendonWindow, SwitchingTheTypeSavesWhatWasShownAndCancelKeepsIt)
{
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    testing::TypeIntoCell(dlg.grid(), 4, 2, QStringLiteral("1200"));
    dlg.grid().commitEntry();
    dlg.findChild<QRadioButton*>(QStringLiteral("optType_1"))->click();

    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(stored("TD_TENLD", {1, 1, 0, 1}), catalogdb::Value(1200));
    EXPECT_EQ(dlg.grid().maxRows(), 1);
    EXPECT_EQ(dlg.grid().text(2, 1), QStringLiteral("G0"));
    button(dlg, "CancelButton")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(stored("TD_TENLD", {1, 1, 0, 1}), catalogdb::Value(1200));
}

TEST_F(TendonWindow, CancelAfterEditsChangesNothing)
{
    const std::string before = files();
    const auto table = lib.State().Methods.MethodTable;
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    testing::TypeIntoCell(dlg.grid(), 3, 1, QStringLiteral("45"));
    dlg.grid().commitEntry();
    testing::TypeIntoCell(dlg.grid(), 2, 2, QStringLiteral("12.7-Z")); // left open
    button(dlg, "CancelButton")->click();

    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(files() == before); // the catalogues byte for byte
    EXPECT_EQ(lib.State().Methods.MethodTable, table);
}

// The SSL values of a tendon, edited in the sub-dialog and kept with OK
// there, are saved by OK in the editor.
TEST_F(TendonWindow, ASubDialogsEditsAreSavedWithTheType)
{
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    list(dlg, "cboTendon")->setCurrentIndex(1); // SSL-CE
    ASSERT_TRUE(sink.messages.empty());
    QPushButton* sub = button(dlg, "cmdSub");
    ASSERT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->text(), QStringLiteral("SSL設定..."));
    QString shown;
    bool kept = false;
    catalog::WhenModalOpens([&](QWidget* modal) {
        SpreadGrid* values = grid(*modal);
        shown = values->text(2, 1);
        testing::TypeIntoCell(*values, 2, 1, QStringLiteral("250")); // left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        kept = !modal->isVisible();
        closeIfOpen(modal);
    });
    sub->click();
    EXPECT_TRUE(kept);
    EXPECT_EQ(shown, QStringLiteral("300"));
    EXPECT_EQ(stored("TD_SSL_L2", {1, 7, 0, 0}), catalogdb::Value(300)); // not yet saved

    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stored("TD_SSL_L2", {1, 7, 0, 0}), catalogdb::Value(250));
}

TEST_F(TendonWindow, TheCarbonFibreKindShowsNoYieldLoad)
{
    MutableState(lib).EditorIndex = 1;
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    const SpreadGrid& g = dlg.grid();
    EXPECT_EQ(g.text(4, 1), QStringLiteral("999"));
    EXPECT_EQ(g.text(5, 1), QString());
    EXPECT_EQ(g.backColor(5, 1), QColor(224, 224, 224));
    EXPECT_EQ(g.backColor(4, 1), g.backColor(6, 1)); // the grid's own white
    EXPECT_FALSE(dlg.findChild<widgets::PictureBox*>(QStringLiteral("picPC"))->isVisible());
    EXPECT_TRUE(sink.messages.empty());
}

// The user's kind: a designation typed into a free row ticks it, and the
// steel registration is offered (not available yet, which it says).
TEST_F(TendonWindow, TheUserKindTicksANewTendonAndRegistersSteels)
{
    MutableState(lib).EditorIndex = 2;
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    SpreadGrid& g = dlg.grid();
    EXPECT_EQ(g.maxRows(), 20);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("0"));
    testing::EnterIntoCell(g, 2, 2, QStringLiteral("U-2"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("1"));

    QPushButton* entry = button(dlg, "cmdEntry");
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("鋼材名の設定..."));
    // A second steel registered meanwhile: the list offers it, and the steel
    // on display keeps what was typed.
    QString registration;
    catalog::WhenModalOpens([&](QWidget* modal) {
        registration = modal->windowTitle();
        modal->findChild<QComboBox*>(QStringLiteral("cboTendon"))->setCurrentIndex(0); // "(新規登録)"
        auto* name = modal->findChild<widgets::TextBox*>(QStringLiteral("imTxtTen"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("U2"));
        testing::TypeIntoCell(*modal->findChild<SpreadGrid*>(QStringLiteral("sprType")), 1, 1, QStringLiteral("W0"));
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        closeIfOpen(modal);
    });
    entry->click();
    EXPECT_EQ(registration, QStringLiteral("テンドン名変更"));
    EXPECT_TRUE(sink.messages.empty());
    QComboBox* steels = list(dlg, "cboTendon");
    ASSERT_EQ(steels->count(), 2);
    EXPECT_EQ(steels->itemText(1), QStringLiteral("U2"));
    EXPECT_EQ(steels->currentIndex(), 0);
    EXPECT_EQ(g.text(2, 2), QStringLiteral("U-2")); // nothing typed is lost

    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(stored("TD_NAME", {9, 1, 0, 1}), catalogdb::Value("U-2"));
    EXPECT_EQ(stored("TD_FLG", {9, 1, 0, 1}), catalogdb::Value("1"));
}

// Renaming the chosen plate shows at once in the plate list.
TEST_F(TendonWindow, ARenamedPlateShowsInTheList)
{
    cdlgS1 dlg(nullptr, lib);
    ASSERT_FALSE(dlg.failed());
    testing::ShowActive(dlg);
    bool renamed = false;
    catalog::WhenModalOpens([&](QWidget* modal) {
        auto* names = modal->findChild<SpreadGrid*>(QStringLiteral("sprName"));
        testing::TypeIntoCell(*names, 1, 3, QStringLiteral("P3X")); // plate 2, left open
        QTest::mouseClick(button(*modal, "OKButton"), Qt::LeftButton);
        renamed = !modal->isVisible();
        closeIfOpen(modal);
    });
    button(dlg, "cmdPlateInf")->click();

    EXPECT_TRUE(renamed);
    EXPECT_TRUE(sink.messages.empty());
    QComboBox* plates = list(dlg, "cboPlate");
    EXPECT_EQ(plates->count(), 2);
    EXPECT_EQ(plates->currentText(), QStringLiteral("P3X"));
    EXPECT_EQ(dlg.grid().text(7, 1), QStringLiteral("150")); // still plate 2's side
}

TEST_F(TendonWindow, AKindWhoseTendonsCannotBeReadIsNotShown)
{
    fs::remove(folder() / kTendonFileName);
    bool opened = false;
    catalog::WhenModalOpens(
        [&](QWidget* modal) {
            opened = true;
            closeIfOpen(modal);
        },
        5);
    lib.mnuSKikaku(0);
    QTest::qWait(100); // the watch has ended before the next test
    EXPECT_FALSE(opened);
    EXPECT_EQ(sink.messages.size(), 1u); // the catalogue's own box
}

// ---- the CAD-link chooser --------------------------------------------------------------

struct ReplyCase {
    const char* name;
    int row;
    const char* button; // null: the close box
    const char* reply;
};

void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CadLinkChooser : public TendonWindow, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CadLinkChooser, RepliesForTheChosenRow)
{
    const ReplyCase& c = GetParam();
    lib.SetDDEanchor(true);
    QStringList steels;
    bool tickShown = true;
    bool locked = false;
    bool closed = false;
    catalog::WhenModalOpens([&](QWidget* modal) {
        QComboBox* tendons = list(*modal, "cboTendon");
        for (int i = 0; i < tendons->count(); ++i)
            steels << tendons->itemText(i);
        SpreadGrid* g = grid(*modal);
        tickShown = !g->isColumnHidden(1);
        locked = g->isLocked(2, 1) && g->isLocked(4, 2) && g->backColor(3, 1) == QColor(255, 255, 192);
        clickCell(*g, 2, c.row);
        if (c.button != nullptr)
            QTest::mouseClick(button(*modal, c.button), Qt::LeftButton);
        else
            modal->close();
        closed = !modal->isVisible();
        closeIfOpen(modal);
    });
    lib.mnuSKikaku(0);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(steels, QStringList{"S-A"}); // SSL-CE is not offered
    EXPECT_FALSE(tickShown);
    EXPECT_TRUE(locked);
    EXPECT_EQ(lib.GetDDEreturnText(), c.reply);
}

INSTANTIATE_TEST_SUITE_P(, CadLinkChooser,
                         ::testing::Values(
                             // Drilling index 2 gives TD_SAKU3; 2450 kgf / 100 = 24.5, down to 24,
                             // / 10 = 2.4 (tf); 1999 kgf gives 1.9.
                             ReplyCase{"ChosenRow", 1, "OKButton", "S-A,A0,12.7-1,40,115,2.4,1.9,"},
                             // Nothing stored beyond the designation.
                             ReplyCase{"RowWithoutNumbers", 2, "OKButton", "S-A,A0,12.7-2,-9e32,-9e32,-9e32,-9e32,"},
                             ReplyCase{"Cancel", 1, "CancelButton", "CANCELED"},
                             // The close box leaves the reply as opening left it.
                             ReplyCase{"CloseBox", 1, nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace tendon_window_test
} // namespace
} // namespace tarvek::anchor::forms
