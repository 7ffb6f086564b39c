// What a user meets when typing into the criteria editors: nothing typed is
// cut or loses its sign without a word, a refused entry shows one message
// and is neither kept nor saved, a required value left blank is refused by
// name, and Cancel always cancels.

#include "anchorcalc/forms/cdlgM1.h"
#include "anchorcalc/forms/cdlgM4.h"
#include "anchorcalc/forms/cdlgS30.h"
#include "anchorcalc/forms/cdlgS31.h"
#include "anchorcalc/forms/cdlgS33.h"
#include "anchorcalc/forms/cdlgS35.h"
#include "anchorcalc/forms/frmSSLSigmaca.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "common/VbError.h"

#include "CriteriaDialogFixture.h"
#include "anchorcalc/tests/forms/GridTyping.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

namespace tarvek::anchor::forms {
namespace {

using testing::CriteriaDialogTest;
using widgets::SpreadGrid;
using widgets::TextBox;

// Drives the criteria dialogs with real key presses and clicks, then judges each entry by three
// traces: the messages in `sink`, the text the cell or box shows, and the stored criteria. The
// refusal tests copy the criteria first, type a bad or blank value, press a button, and compare
// the copy with the files read back through reload(), in several tests with the library's own
// tables as well. Grid entries of the same pattern run from a table of cases. Tests that depend on
// focus leaving a box call activate() first and skip when the platform gives none.
class CriteriaEntryFaultTest : public CriteriaDialogTest {
protected:
    // Types `text` key by key into a cell, as the user does, and ends the
    // entry with Return.
    static void typeInto(SpreadGrid& grid, int col, int row, const QString& text)
    {
        testing::EnterIntoCell(grid, col, row, text);
    }

    // The events are processed before the check because a window becomes active through the event
    // loop, not inside activateWindow(). A false result lets the caller skip, since without an
    // active window no box gains or loses focus and the test would prove nothing.
    bool activate(QWidget& dlg)
    {
        dlg.show();
        dlg.activateWindow();
        QCoreApplication::processEvents();
        return QApplication::activeWindow() == &dlg;
    }
};

// One grid entry per editor: what was typed and the one message it gets.
struct CellCase {
    const char* name;
    // A function rather than a ready dialog, because the library a dialog works on exists only
    // while a test runs. The caller owns the dialog it returns.
    std::function<std::unique_ptr<QDialog>(clsAnchor&)> open;
    const char* grid;
    int col;
    int row;
    const char* typed;
    const char* message;
};

std::unique_ptr<QDialog> openS33(clsAnchor& l)
{
    return std::make_unique<cdlgS33>(nullptr, l);
}
std::unique_ptr<QDialog> openS30(clsAnchor& l)
{
    // Set before the dialog is built. The flag lies beside the criteria tables, not in them, so
    // setting it doesn't disturb a before-and-after comparison of `Criteria`.
    MutableState(l).UnitFlag = 1;
    return std::make_unique<cdlgS30>(nullptr, l);
}
std::unique_ptr<QDialog> openS35(clsAnchor& l)
{
    return std::make_unique<cdlgS35>(nullptr, l);
}
std::unique_ptr<QDialog> openS31(clsAnchor& l)
{
    return std::make_unique<cdlgS31>(nullptr, l);
}

// Several values would turn valid if the entry were mangled: "12" cut to "1" lies within 0.01 to
// 9.99, and "-0.5" without its sign is 0.5, within 0.01 to 1.00. A dialog that cut or stripped
// them would accept them without a message, and the test would fail.
const CellCase kCellCases[] = {
    {"SafetyFactorTooLarge", openS33, "sprValue", 4, 1, "123456",
     "安全率に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 9.9"},
    {"BondStressNegative", openS30, "spr0", 3, 2, "-5",
     "許容付着応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99"},
    {"BondStressTooLarge", openS30, "spr0", 4, 3, "99999999",
     "許容付着応力度に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99"},
    {"TensileFactorNegative", openS35, "sprValue", 3, 3, "-0.5",
     "許容引張力に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 1.00"},
    {"SkinFrictionTooLarge", openS31, "sprValue", 4, 2, "12",
     "周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99"},
};

class TypedCellTest : public CriteriaEntryFaultTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(TypedCellTest, IsRefusedWhole_NotCutAndNotSaved)
{
    const CellCase& c = GetParam();
    // A full copy, taken before the dialog opens, so a change made by merely opening it would show
    // up too.
    const CriteriaTables before = MutableState(lib).Criteria;
    auto dlg = c.open(lib);
    auto* grid = child<SpreadGrid>(*dlg, c.grid);
    const QString shown = grid->text(c.col, c.row);

    typeInto(*grid, c.col, c.row, QString::fromUtf8(c.typed));

    EXPECT_EQ(onlyMessageText(), c.message);
    EXPECT_EQ(grid->text(c.col, c.row), shown);
    // Cleared so that the OK press is judged alone: the cell holds its former value again, so the
    // refusal must not be repeated.
    sink.messages.clear();
    clickOk(*dlg);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(MutableState(lib).Criteria, before);
    // The store and the files are compared separately, as a bad value could reach one without the
    // other.
    EXPECT_EQ(reload(), before);
}

// The case name becomes part of the test name, so it must be unique and hold just letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Editors, TypedCellTest, ::testing::ValuesIn(kCellCases),
                         [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST_F(CriteriaEntryFaultTest, TypedDecimalsAreRoundedNotDropped)
{
    // One decimal in the safety factor's cells: 3.25 is 3.3, not 3.2.
    cdlgS33 dlg(nullptr, lib);
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    // 3.25 is exact in binary and so a true tie; rounding half to even would give 3.2. Grid row 2
    // is index 1 of `sngFs`.
    typeInto(*grid, 4, 2, QStringLiteral("3.25"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(grid->text(4, 2), qs("3.3"));
    EXPECT_FLOAT_EQ(dlg.workingCopy().sngFs[1], 3.3f);
}

// A Return that a child widget leaves unhandled makes a QDialog press its default button, so the
// grid has to use up the key itself or the editor would close.
TEST_F(CriteriaEntryFaultTest, ReturnInACellEndsTheEntryAndLeavesTheEditorOpen)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>(clsAnchor&)> open;
        const char* grid;
        int col;
        int row;
        const char* typed;
    } cases[] = {{"cdlgS33", openS33, "sprValue", 4, 2, "3.2"},
                 {"cdlgS30", openS30, "spr0", 3, 2, "1.1"},
                 {"frmSSLSigmaca",
                  [](clsAnchor& l) -> std::unique_ptr<QDialog> {
                      return std::make_unique<frmSSLSigmaca>(nullptr, l, frmSSLSigmaca::kEditMode, 0);
                  },
                  "spr3", 4, 3, "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = c.open(lib);
        dlg->show();
        auto* grid = child<SpreadGrid>(*dlg, c.grid);
        typeInto(*grid, c.col, c.row, QString::fromUtf8(c.typed));
        EXPECT_TRUE(dlg->isVisible());
        // Compared as numbers, because a cell may show more decimals than were typed, such as 1.10
        // for 1.1.
        EXPECT_EQ(grid->text(c.col, c.row).toDouble(), QString::fromUtf8(c.typed).toDouble());
    }
}

TEST_F(CriteriaEntryFaultTest, EmptiedRequiredCellIsRefusedByName)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>(clsAnchor&)> open;
        const char* grid;
        int col;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {"skin friction", openS31, "sprValue", 6, 9, "周面摩擦抵抗が入力されていません。\r数値を入力してください。"},
        {"RSI bond stress", openS30, "spr7", 1, 1, "許容付着応力度が入力されていません。\r数値を入力してください。"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one sink, and onlyMessageText() expects exactly one message.
        sink.messages.clear();
        const CriteriaTables before = MutableState(lib).Criteria;
        auto dlg = c.open(lib);
        auto* grid = child<SpreadGrid>(*dlg, c.grid);
        const QString shown = grid->text(c.col, c.row);
        enter(*grid, c.col, c.row, QString());
        EXPECT_EQ(onlyMessageText(), c.message);
        EXPECT_EQ(grid->text(c.col, c.row), shown);
        clickOk(*dlg);
        EXPECT_EQ(reload(), before);
    }
}

TEST_F(CriteriaEntryFaultTest, EmptiedLimitBoxIsRefusedByNameAndNotSavedAsZero)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgM4 dlg(nullptr, lib);
    dlg.show();
    auto* box = child<TextBox>(dlg, "imTxtMin");
    const QString shown = box->text();
    box->clear();
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "アンカー自由長の制限(下限値)が入力されていません。\r数値を入力してください。");
    // The old value comes back in the box, and neither the box nor the files may end up with the 0
    // a blank could be read as.
    EXPECT_EQ(box->text(), shown.trimmed());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(reload(), before);
}

TEST_F(CriteriaEntryFaultTest, CancelAlwaysCancelsEvenFromAnEntryItWouldRefuse)
{
    // A free length of 0 is stored (the box opens blank); a refused entry
    // must not bring back a "0.0" that no check accepts, and pressing
    // Cancel from a wrong entry cancels without a message.
    typM2l m3 = lib.Criteria().Table<criteria_files::M3>();
    // cdlgM4 edits table M3, one number below its own, so the zero goes there. `before` is copied
    // after this save and therefore includes it.
    m3.sngLow = 0.0f;
    ASSERT_TRUE(lib.Criteria().Save<criteria_files::M3>(m3));
    const CriteriaTables before = MutableState(lib).Criteria;

    cdlgM4 dlg(nullptr, lib);
    if (!activate(dlg)) {
        GTEST_SKIP() << "the platform gives the test window no focus";
    }
    auto* box = child<TextBox>(dlg, "imTxtMin");
    EXPECT_EQ(box->text(), QString());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("0"));
    // A real mouse press moves the focus out of the box before the button reports its click, so
    // the check on leaving the box gets its chance to complain. click() would move no focus and
    // miss this case.
    QTest::mouseClick(child<QPushButton>(dlg, "CancelButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

TEST_F(CriteriaEntryFaultTest, GroutStressSaveThatFailsKeepsTheDialogOpenAndTheTable)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    // The replacement saver throws without writing, so the files stay as they were and the test
    // shows whether the dialog also keeps 2.5 out of the store when its save fails.
    lib.Criteria().SetFileSaver([](const std::filesystem::path& path, std::string_view) {
        throw VbError(VbError::kDiskFull, "disk full: " + path.string());
    });
    frmSSLSigmaca dlg(nullptr, lib, frmSSLSigmaca::kEditMode, 0);
    dlg.show();
    enter(*dlg.grid(), 4, 3, qs("2.5"));
    clickOk(dlg);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages[0].caption, "環境エラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

// The single click offers two occasions to refuse 91, which is above 90.0: the box losing focus
// and the OK handler. Together they must give one message.
TEST_F(CriteriaEntryFaultTest, OneClickOnOkShowsOneMessage)
{
    cdlgM1 dlg(nullptr, lib);
    if (!activate(dlg)) {
        GTEST_SKIP() << "the platform gives the test window no focus";
    }
    auto* box = child<TextBox>(dlg, "imTxtMax_0");
    const QString shown = box->text();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("91"));
    auto* ok = child<QPushButton>(dlg, "OKButton");
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(onlyMessageText(), "アンカー傾角の制限(上限値)に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 90.0");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(box->text().trimmed(), shown.trimmed());

    // The next OK goes on with the value the box holds again.
    sink.messages.clear();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.okFlag(), -1);
}

} // namespace
} // namespace tarvek::anchor::forms
