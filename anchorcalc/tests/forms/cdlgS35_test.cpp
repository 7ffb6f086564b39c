/*
 * Drives the cdlgS35 dialog through its widgets and checks what it shows, refuses and saves. One
 * dialog edits the factors of two standards, pusrIniSK5[0] on a grid and pusrIniSK5[1] in text
 * boxes, and cboAss chooses which of the two is seen. A grid edit goes into the dialog's working
 * copy at once; OK checks the entries of both pages and saves them together, while Cancel drops
 * them. The tests therefore compare the working copy, the library state reached through
 * MutableState and the tables that reload() returns.
 */
#include "anchorcalc/forms/cdlgS35.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "platform/widgets/PictureBox.h"

#include "CriteriaDialogFixture.h"

#include <QComboBox>

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;
namespace {

using testing::CriteriaDialogTest;
using widgets::SpreadGrid;
using widgets::TextBox;

class CdlgS35Test : public CriteriaDialogTest {};

TEST_F(CdlgS35Test, ShowsTheStoredFactorsOfBothStandardsInBothUnitSystems)
{
    // UnitFlag is set before the dialog is built, and the same texts are expected for 0 and 1, so
    // a unit conversion applied to these factors would fail here.
    for (std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        MutableState(lib).UnitFlag = unit;
        cdlgS35 dlg(nullptr, lib);
        auto* grid = child<SpreadGrid>(dlg, "sprValue");
        EXPECT_EQ(grid->text(3, 3), qs("0.65"));
        EXPECT_EQ(grid->text(5, 3), qs("0.80"));
        EXPECT_EQ(grid->text(3, 5), qs("0.75"));
        EXPECT_EQ(grid->text(5, 5), qs("0.90"));
        EXPECT_EQ(child<TextBox>(dlg, "imTxtTus_0")->text(), qs("0.80"));
        EXPECT_EQ(child<TextBox>(dlg, "imTxtTys_0")->text(), qs("0.90"));
        EXPECT_EQ(child<TextBox>(dlg, "imTxtTus_1")->text(), qs("0.70"));
        EXPECT_EQ(child<TextBox>(dlg, "imTxtTys_1")->text(), qs("0.80"));
        // The dialog is not shown in this test, so isVisible() would be false for both pages;
        // isHidden() still tells which one was switched off.
        EXPECT_FALSE(grid->isHidden());
        EXPECT_TRUE(child<TextBox>(dlg, "imTxtTus_0")->isHidden());
        auto* pic = child<PictureBox>(dlg, "picForm");
        EXPECT_EQ(pic->PrintedTexts(), (QStringList{qs("参考文献："), qs("グラウンドアンカー設計・施工基準，同解説"),
                                                    qs("(JGS 4101-2012　平成24年　地盤工学会)")}));

        child<QComboBox>(dlg, "cboAss")->setCurrentIndex(1);
        EXPECT_TRUE(grid->isHidden());
        EXPECT_FALSE(child<TextBox>(dlg, "imTxtTus_0")->isHidden());
        EXPECT_TRUE(pic->PrintedTexts().contains(qs("Tysの小さいほうの値")));
        EXPECT_EQ(pic->PrintedTexts().last(), qs("(2018年改定　日本建築学会)"));
    }
}

TEST_F(CdlgS35Test, EditsOfBothPagesAreSavedByOneOkAndLoadedAgain)
{
    cdlgS35 dlg(nullptr, lib);
    // The first grid number, 3 or 5, gives the first index 0 or 1, and the second less 3 gives the
    // second index: cell (5, 4) is sngFactor[1][1].
    enter(*child<SpreadGrid>(dlg, "sprValue"), 5, 4, qs("0.7"));
    child<QComboBox>(dlg, "cboAss")->setCurrentIndex(1);
    child<TextBox>(dlg, "imTxtTys_1")->setText(qs("0.85"));
    child<QComboBox>(dlg, "cboAss")->setCurrentIndex(0);
    clickOk(dlg);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dlg.okFlag(), -1);

    std::array<typIniSK5, 2> expected = reload().pusrIniSK5;
    EXPECT_FLOAT_EQ(expected[0].sngFactor[1][1], 0.7f);
    EXPECT_FLOAT_EQ(expected[1].sngFactor[1][2], 0.85f);
    EXPECT_FLOAT_EQ(expected[0].sngFactor[0][0], 0.65f); // untouched
    // OK must leave the state in memory equal to the reloaded tables, or later work in the same
    // session would use the old factors.
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK5, expected);

    cdlgS35 again(nullptr, lib);
    EXPECT_EQ(child<TextBox>(again, "imTxtTys_1")->text(), qs("0.85"));
}

TEST_F(CdlgS35Test, EmptiedBoxIsRefusedByNameAndNothingIsSaved)
{
    const auto before = MutableState(lib).Criteria.pusrIniSK5;
    cdlgS35 dlg(nullptr, lib);
    dlg.show();
    child<QComboBox>(dlg, "cboAss")->setCurrentIndex(1);
    auto* box = child<TextBox>(dlg, "imTxtTus_0");
    // Kept before the box is cleared, because the refusal has to bring this text back.
    const QString shown = box->text();
    box->clear();
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "引張強度(Tus)が入力されていません。\r数値を入力してください。");
    EXPECT_EQ(box->text().trimmed(), shown.trimmed());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK5, before);
    EXPECT_EQ(reload().pusrIniSK5, before);
}

TEST_F(CdlgS35Test, GridFactorsOutsideTheRangeAreRefusedWithTheOldFactorBack)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Both ends of the range are accepted, and 1.01 is the nearest refusal above it at two
    // decimals.
    const Case cases[] = {{"1.00", true}, {"0.01", true}, {"1.01", false}, {"9.99", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sink.messages.clear();
        // Each entry gets a new dialog that starts from the stored 0.60. The accepted 1.00 stays
        // in the working copy of its own dialog, as OK is not clicked.
        cdlgS35 dlg(nullptr, lib);
        auto* grid = child<SpreadGrid>(dlg, "sprValue");
        enter(*grid, 3, 4, qs(c.typed));
        if (c.accepted) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_FLOAT_EQ(dlg.workingCopy()[0].sngFactor[0][1], QString::fromUtf8(c.typed).toFloat());
        } else {
            EXPECT_EQ(onlyMessageText(), "許容引張力に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 1.00");
            EXPECT_EQ(grid->text(3, 4), qs("0.60"));
            EXPECT_FLOAT_EQ(dlg.workingCopy()[0].sngFactor[0][1], 0.6f);
        }
    }
}

TEST_F(CdlgS35Test, WrongBoxEntryStopsOkWithItsMessageAndTheOldFactorBack)
{
    cdlgS35 dlg(nullptr, lib);
    dlg.show();
    child<QComboBox>(dlg, "cboAss")->setCurrentIndex(1);
    auto* box = child<TextBox>(dlg, "imTxtTys_0");
    box->setText(qs("1.5"));
    child<QComboBox>(dlg, "cboAss")->setCurrentIndex(0); // left unchecked on a hidden page
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "降伏強度(Tys)に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 1.00");
    EXPECT_TRUE(dlg.isVisible());
    // OK has turned back to the page of the refused box, so the user sees the entry the message
    // speaks of.
    EXPECT_EQ(child<QComboBox>(dlg, "cboAss")->currentIndex(), 1);
    EXPECT_EQ(box->text(), qs("0.90"));
    EXPECT_FLOAT_EQ(reload().pusrIniSK5[1].sngFactor[1][1], 0.9f);

    // The first refusal put 0.90 back into imTxtTys_0, so the second OK has just the letters in
    // imTxtTus_1 to report.
    sink.messages.clear();
    child<TextBox>(dlg, "imTxtTus_1")->setText(qs("abc"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "引張強度(Tus)に数値以外の文字が入力されました。\r数値を入力してください。");
}

TEST_F(CdlgS35Test, FailedWriteKeepsTheDialogOpenWithTheEditsAndTheStoreUnchanged)
{
    const auto before = MutableState(lib).Criteria.pusrIniSK5;
    breakFile("SK_5.ini");
    cdlgS35 dlg(nullptr, lib);
    dlg.show();
    enter(*child<SpreadGrid>(dlg, "sprValue"), 3, 3, qs("0.5"));
    clickOk(dlg);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.at(0).caption, "環境エラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(child<SpreadGrid>(dlg, "sprValue")->text(3, 3), qs("0.50"));
    EXPECT_FLOAT_EQ(dlg.workingCopy()[0].sngFactor[0][0], 0.5f);
    // A failed write must not reach the state in memory: the 0.5 lives on in the grid and the
    // working copy, ready for another OK.
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK5, before);
}

TEST_F(CdlgS35Test, CancelChangesNothing)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgS35 dlg(nullptr, lib);
    enter(*child<SpreadGrid>(dlg, "sprValue"), 3, 3, qs("0.5"));
    child<TextBox>(dlg, "imTxtTus_1")->setText(qs("0.5"));
    clickCancel(dlg);
    // The OK flag is 0 after Cancel and -1 after a successful OK.
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

} // namespace
} // namespace tarvek::anchor::forms
