// The steel registration window on scratch catalogues: what it shows on
// opening (all seven type rows), a steel registered by typing with the last
// cell still open when OK is pressed, a rename that keeps the types beyond
// the fifth row, and a Cancel or a failed store that changes nothing.

#include "anchorcalc/forms/cdlgS10.h"

#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/CatalogFixture.h"
#include "anchorcalc/tests/forms/GridTyping.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace tarvek::anchor::forms::steel_window_test {
namespace {

using widgets::SpreadGrid;
using widgets::TextBox;

namespace fs = std::filesystem;
namespace catalog = tarvek::anchor::testing;

using catalog::fileBytes;
using catalog::methodRow;

// Drives the steel registration window against real catalogue files in a scratch folder and checks
// the outcome in the files, in the library's method table and in the window itself. SetUp writes
// the three catalogues first, then points the library at them, reads the method table and chooses
// the steel to open on. The tests type and click as a user would, then query the files directly,
// so a wrong value in memory cannot hide a wrong one on disk. Refusals and failures are checked
// against copies taken before the window opens.
class SteelWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(folder());
        // The user's steel has seven types of which the third to fifth are blank, so a window that
        // closed the gaps or stopped at five rows would be noticed.
        catalog::createCatalogue(folder(), kTmstFileName, TmstSchema(true),
                                 {methodRow(1, 0, "PC鋼線より線", 0, 1), methodRow(1, 1, "SEEE-A", 1, 1, {{"A0"}}),
                                  methodRow(9, 0, "ユーザ登録", 0, 1),
                                  methodRow(9, 1, "鋼材A", 1, 7, {{"T0"}, {"T1"}, {""}, {""}, {""}, {"T5"}, {"T6"}})});
        // One tendon hangs on the user's steel (9, 1): a rename must keep it and a deletion must
        // remove it.
        catalog::createCatalogue(
            folder(), kTendonFileName, TendonSchema(),
            {{{"TD_CODE", 9}, {"TD_MECODE", 1}, {"TD_STCODE", 6}, {"TD_NUM", 0}, {"TD_NAME", "X"}}});
        catalog::createCatalogue(folder(), kNameFileName, NameSchema(), {});
        // The library gets the parent folder; the catalogues lie in AncDB00 below it.
        lib.DataPath(dir.path());
        basDB_TMST::TmstDb db(folder(), sink);
        ASSERT_TRUE(basAnchor::ReadMethodTable(MutableState(lib).Methods, db, sink));
        // Counted from 0 over the rows written above: two rows of kind 1, the heading of kind 9,
        // then the steel.
        MutableState(lib).TendonEditor.CurSteelRow = 3; // 鋼材A
    }

    fs::path folder() const { return dir.path() / "AncDB00"; }
    // Looks among the user's steels (code 9) only: me 1 is the steel from SetUp, 2 the first one
    // registered by a test.
    std::string tmst(int me, const char* column) const
    {
        return catalog::cellOf(folder() / kTmstFileName, kTmstTable, column, "MT_CODE = 9 AND MT_MECODE = ?", {me})
            .asText("<none>");
    }
    // Whole files are compared, so a write to any column or table shows up; the keys tell which
    // file differs.
    std::map<std::string, std::string> files() const
    {
        return {{"tmst", fileBytes(folder() / kTmstFileName)},
                {"tendon", fileBytes(folder() / kTendonFileName)},
                {"name", fileBytes(folder() / kNameFileName)}};
    }

    // The lookups go by object name and give null when the window has no such child.
    static SpreadGrid* grid(QWidget& d) { return d.findChild<SpreadGrid*>(QStringLiteral("sprType")); }
    static TextBox* nameBox(QWidget& d) { return d.findChild<TextBox*>(QStringLiteral("imTxtTen")); }
    static QComboBox* list(QWidget& d) { return d.findChild<QComboBox*>(QStringLiteral("cboTendon")); }
    static QPushButton* button(QWidget& d, const char* name)
    {
        return d.findChild<QPushButton*>(QString::fromUtf8(name));
    }
    static QStringList items(QComboBox& box)
    {
        QStringList all;
        for (int i = 0; i < box.count(); ++i)
            all << box.itemText(i);
        return all;
    }

    // Key by key, Japanese too.
    static void typeText(QWidget* box, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // The steel "Steel鋼" with two types typed in, the second cell left open.
    static void typeNewSteel(QWidget& dlg)
    {
        // The first list entry is the new registration; choosing it empties the name and the
        // types, so it has to come before the typing.
        list(dlg)->setCurrentIndex(0);
        nameBox(dlg)->setFocus();
        typeText(nameBox(dlg), QStringLiteral("Steel鋼"));
        testing::EnterIntoCell(*grid(dlg), 1, 1, QStringLiteral("D0"));
        // The closed entry goes, so that the next keys find the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testing::TypeIntoCell(*grid(dlg), 1, 2, QStringLiteral("D1種"));
    }

    // The order matters on the way out: the library goes first, then the sink it was built on,
    // then the folder with the files.
    test_support::ScratchDir dir;
    RecordingMessageSink sink;
    clsAnchor lib{sink};
};

TEST_F(SteelWindow, OpensOnTheEditorsSteelWithSevenTypeRows)
{
    cdlgS10 dlg(nullptr, lib);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("テンドン名変更"));
    // Only the user's steels are listed; SEEE-A belongs to kind 1 and stays out.
    EXPECT_EQ(items(*list(dlg)), (QStringList{QStringLiteral("(新規登録)"), QStringLiteral("鋼材A")}));
    EXPECT_EQ(list(dlg)->currentIndex(), 1);
    EXPECT_EQ(nameBox(dlg)->text(), QStringLiteral("鋼材A"));
    ASSERT_EQ(grid(dlg)->maxRows(), 7);
    EXPECT_EQ(grid(dlg)->text(1, 1), QStringLiteral("T0"));
    // T5 stands in row 6 because the three blank types before it keep their places.
    EXPECT_EQ(grid(dlg)->text(1, 6), QStringLiteral("T5"));
    EXPECT_EQ(grid(dlg)->text(1, 7), QStringLiteral("T6"));

    list(dlg)->setCurrentIndex(0);
    EXPECT_EQ(nameBox(dlg)->text(), QString());
    EXPECT_EQ(grid(dlg)->text(1, 7), QString());
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SteelWindow, ASteelTypedInIsRegisteredAndShownOnReopening)
{
    {
        // The block ends this window before the second one is built, so what the second shows does
        // not come from the first one's widgets.
        cdlgS10 dlg(nullptr, lib);
        dlg.show();
        typeNewSteel(dlg);
        // The second type is still in its open editor here, so OK has to take it over before
        // storing.
        QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(dlg.changed());
    }
    // Number 1 is taken, so the new steel gets 2.
    EXPECT_EQ(tmst(2, "MT_MENAME"), "Steel鋼");
    EXPECT_EQ(tmst(2, "MT_STANAME1"), "D0");
    EXPECT_EQ(tmst(2, "MT_STANAME2"), "D1種");

    cdlgS10 again(nullptr, lib);
    ASSERT_EQ(list(again)->count(), 3);
    list(again)->setCurrentIndex(2);
    EXPECT_EQ(nameBox(again)->text(), QStringLiteral("Steel鋼"));
    EXPECT_EQ(grid(again)->text(1, 2), QStringLiteral("D1種"));
}

TEST_F(SteelWindow, ARenameKeepsTheSixthAndSeventhTypes)
{
    cdlgS10 dlg(nullptr, lib);
    dlg.show();
    nameBox(dlg)->setFocus();
    // With the old name selected, the first key replaces it; otherwise the letters would be added
    // to it.
    nameBox(dlg)->selectAll();
    QTest::keyClicks(nameBox(dlg), QStringLiteral("AB"));
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(tmst(1, "MT_MENAME"), "AB");
    // The columns count from 1 and the type names from 0, so column 6 holds T5.
    EXPECT_EQ(tmst(1, "MT_STANAME6"), "T5");
    EXPECT_EQ(tmst(1, "MT_STANAME7"), "T6");
    EXPECT_EQ(catalog::rowCount(folder() / kTendonFileName, kTendonTable), 1);
}

TEST_F(SteelWindow, CancelChangesNothing)
{
    // Taken before the window is built, so a write made merely by opening it would fail the test
    // as well.
    const auto before = files();
    const auto table = lib.State().Methods.MethodTable;
    cdlgS10 dlg(nullptr, lib);
    dlg.show();
    typeNewSteel(dlg);
    button(dlg, "CancelButton")->click();

    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.changed());
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(lib.State().Methods.MethodTable, table);
}

TEST_F(SteelWindow, AFailedStoreKeepsTheDialogOpenWithItsEntries)
{
    // Only inserts are refused, and a new steel needs one. The file bytes are read after this line
    // because adding the refusal changes the file itself.
    catalog::refuseIn(folder() / kTmstFileName, "refuse", "BEFORE INSERT ON TMST");
    const auto before = files();
    const std::int16_t count = lib.State().Methods.MethodTableCount;
    cdlgS10 dlg(nullptr, lib);
    dlg.show();
    typeNewSteel(dlg);
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    // The catalogue reports first and names the file, then the window says that the update failed.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages.front().caption, "ＤＢエラー");
    EXPECT_NE(sink.messages.front().text.find(std::string(kTmstFileName)), std::string::npos);
    EXPECT_EQ(sink.messages.back().text, "テンドンマスタファイルの更新に失敗しました");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.changed());
    EXPECT_EQ(nameBox(dlg)->text(), QStringLiteral("Steel鋼"));
    EXPECT_EQ(grid(dlg)->text(1, 2), QStringLiteral("D1種"));
    EXPECT_EQ(files(), before);
    // The table in memory must not run ahead of the file: the steel that was not stored may not be
    // counted.
    EXPECT_EQ(lib.State().Methods.MethodTableCount, count);
}

TEST_F(SteelWindow, AnEmptyNameDeletesTheSteelAfterTheQuestion)
{
    // Set before OK is pressed, as the question about deleting is answered from here.
    sink.answerWith = MessageAnswer::Ok;
    cdlgS10 dlg(nullptr, lib);
    dlg.show();
    nameBox(dlg)->clear();
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().caption, "削除確認");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.changed());
    EXPECT_EQ(dlg.editorIndex(), 0);
    // The steel's row stays in the file with its deletion flag set, while its tendon row is really
    // removed.
    EXPECT_EQ(tmst(1, "MT_DLTFLG"), "1");
    EXPECT_EQ(catalog::rowCount(folder() / kTendonFileName, kTendonTable), 0);
}

TEST_F(SteelWindow, AnEmptyNewNameIsRefusedAndTheNameBoxTakesTheFocus)
{
    const auto before = files();
    cdlgS10 dlg(nullptr, lib);
    dlg.show();
    // Qt reports a focus widget only for the active window, so without this the focus check below
    // could find none.
    QApplication::setActiveWindow(&dlg);
    list(dlg)->setCurrentIndex(0);
    testing::TypeIntoCell(*grid(dlg), 1, 1, QStringLiteral("D0"));
    QTest::mouseClick(button(dlg, "OKButton"), Qt::LeftButton);

    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front().text, "鋼材名が入力されていません。\r鋼材名は必ず入力してください。");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.changed());
    EXPECT_EQ(QApplication::focusWidget(), nameBox(dlg));
    EXPECT_EQ(grid(dlg)->text(1, 1), QStringLiteral("D0"));
    EXPECT_EQ(files(), before);
}

TEST_F(SteelWindow, ShowFormTellsTheEditorWhatChanged)
{
    // ShowForm does not return until the window closes, so the actions are queued first and run
    // inside its event loop.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<cdlgS10*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        typeNewSteel(*dlg);
        QTest::mouseClick(button(*dlg, "OKButton"), Qt::LeftButton);
    });
    // A value that neither outcome produces, so it shows whether ShowForm wrote to it.
    std::int16_t editorIndex = 5;
    EXPECT_TRUE(cdlgS10::ShowForm(nullptr, lib, &editorIndex));
    EXPECT_EQ(editorIndex, -1); // a new steel: the editor's first entry

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<cdlgS10*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        button(*dlg, "CancelButton")->click();
    });
    editorIndex = 5;
    EXPECT_FALSE(cdlgS10::ShowForm(nullptr, lib, &editorIndex));
    // After a Cancel the caller's index is left alone.
    EXPECT_EQ(editorIndex, 5);
}

} // namespace
} // namespace tarvek::anchor::forms::steel_window_test
