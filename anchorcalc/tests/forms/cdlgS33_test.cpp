/*
 * Tests the safety factor dialog, whose grid shows four factors: one each for the first two
 * columns and a lower and upper seismic value in the third. The editor checks each cell as it is
 * entered into a working copy, compares the seismic pair on OK, writes SK_3.ini and then updates
 * the state. With DialogMode 1 the grid only offers values: a click fills the box, and OK puts it
 * into the safety factor of the current case and hands back a padded text.
 */
#include "anchorcalc/forms/cdlgS33.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "platform/widgets/PictureBox.h"

#include "CriteriaDialogFixture.h"

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;
namespace {

using testing::CriteriaDialogTest;
using widgets::SpreadGrid;
using widgets::TextBox;

class CdlgS33Test : public CriteriaDialogTest {};

TEST_F(CdlgS33Test, EditorShowsTheStoredFactorsInBothUnitSystems)
{
    // Factors have no unit, so the same texts with one decimal are expected for both flags.
    for (std::int16_t unit : {0, 1}) {
        MutableState(lib).UnitFlag = unit;
        cdlgS33 dlg(nullptr, lib);
        auto* grid = child<SpreadGrid>(dlg, "sprValue");
        // Row 4 holds sngFs[0] to sngFs[2] in columns 1 to 3, and cell (6, 3) holds sngFs[3]. Only
        // the seismic column is a range, with the wave sign in row 5 between its two values.
        EXPECT_EQ(grid->text(4, 1), qs("1.5"));
        EXPECT_EQ(grid->text(4, 2), qs("2.5"));
        EXPECT_EQ(grid->text(4, 3), qs("1.5"));
        EXPECT_EQ(grid->text(6, 3), qs("2.0"));
        EXPECT_EQ(grid->text(1, 1), qs("ランクB"));
        EXPECT_EQ(grid->text(5, 3), qs("～"));
        EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("OK"));
        EXPECT_TRUE(child<TextBox>(dlg, "imTxtValue")->isHidden());
        const QStringList printed = child<PictureBox>(dlg, "picForm")->PrintedTexts();
        // The order counts as well: the reference must be the first three texts printed.
        EXPECT_EQ(printed.mid(0, 3), (QStringList{qs("参考文献："), qs("グラウンドアンカー設計・施工基準，同解説"),
                                                  qs("(JGS 4101-2012　平成24年　地盤工学会)")}));
    }
}

TEST_F(CdlgS33Test, EditedFactorIsSavedAndLoadedAgain)
{
    cdlgS33 dlg(nullptr, lib);
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    enter(*grid, 4, 2, qs("3.2"));
    enter(*grid, 6, 3, qs("9.9"));
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_TRUE(sink.messages.empty());
    // Only the two edited factors differ from the stored 1.5, 2.5, 1.5 and 2.0. strRef is taken
    // from the state because the dialog must hand it through unchanged.
    const typIniSK3 expected{{1.5f, 3.2f, 1.5f, 9.9f}, MutableState(lib).Criteria.pusrIniSK3.strRef};
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK3, expected);
    EXPECT_EQ(reload().pusrIniSK3, expected);
}

TEST_F(CdlgS33Test, CellEntriesOutsideOneToNinePointNineAreRefused)
{
    struct Case {
        const char* typed;
        bool accepted;
    };
    // 0.5 and an empty cell are refused, while both limits, 1.0 and 9.9, pass. An empty cell is an
    // error here, unlike the blank box of the picker, which stands for 0.
    const Case cases[] = {{"0.5", false}, {"", false}, {"1.0", true}, {"9.9", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sink.messages.clear();
        // A new dialog for each case, so the value to fall back on is the stored 1.5 each time.
        cdlgS33 dlg(nullptr, lib);
        auto* grid = child<SpreadGrid>(dlg, "sprValue");
        // The check belongs to the cell entry: the message appears without OK, and a refused text
        // never reaches the working copy.
        enter(*grid, 4, 1, qs(c.typed));
        if (c.accepted) {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_FLOAT_EQ(dlg.workingCopy().sngFs[0], QString::fromUtf8(c.typed).toFloat());
        } else {
            EXPECT_EQ(onlyMessageText(), "安全率に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 9.9");
            EXPECT_EQ(sink.messages.at(0).caption, "入力エラー");
            EXPECT_EQ(grid->text(4, 1), qs("1.5")); // the previous value is back
            EXPECT_FLOAT_EQ(dlg.workingCopy().sngFs[0], 1.5f);
        }
    }
}

TEST_F(CdlgS33Test, SeismicLowerAboveUpperIsRefusedAndEqualIsSaved)
{
    cdlgS33 dlg(nullptr, lib);
    dlg.show();
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    // 2.5 is within 1.0 to 9.9, so the cell accepts it. Only OK compares it with the upper value
    // 2.0 and refuses, which leaves 1.5 in the file.
    enter(*grid, 4, 3, qs("2.5"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "永久アンカー(地震時)の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FLOAT_EQ(reload().pusrIniSK3.sngFs[2], 1.5f);

    sink.messages.clear();
    // Equal limits are allowed: 2.0 against 2.0 is saved and the dialog closes.
    enter(*grid, 4, 3, qs("2.0"));
    clickOk(dlg);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FLOAT_EQ(reload().pusrIniSK3.sngFs[2], 2.0f);
}

TEST_F(CdlgS33Test, FailedWriteKeepsTheDialogOpenWithTheEditsAndTheStoreUnchanged)
{
    const typIniSK3 before = MutableState(lib).Criteria.pusrIniSK3;
    breakFile("SK_3.ini");
    cdlgS33 dlg(nullptr, lib);
    dlg.show();
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    enter(*grid, 4, 1, qs("3.0"));
    clickOk(dlg);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.at(0).caption, "環境エラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.okFlag(), 0);
    // The edit stays in the grid for another try, while the state keeps the former table because
    // the file could not be written.
    EXPECT_EQ(grid->text(4, 1), qs("3.0"));
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK3, before);
}

TEST_F(CdlgS33Test, CancelChangesNothing)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgS33 dlg(nullptr, lib);
    // The entry is valid and so already in the working copy; Cancel must drop that copy without
    // writing it.
    enter(*child<SpreadGrid>(dlg, "sprValue"), 4, 1, qs("3.0"));
    clickCancel(dlg);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

// Same checks with the dialog as a picker; the mode has to be set before a test builds the dialog.
class CdlgS33PickerTest : public CdlgS33Test {
protected:
    void SetUp() override
    {
        CdlgS33Test::SetUp();
        MutableState(lib).DialogMode = 1;
    }
};

TEST_F(CdlgS33PickerTest, OpensWithTheCaseValueAndHandsBackTheClickedFactor)
{
    // These tests use entry 0 of usrCond for the safety factor. Its 2.5 differs from the 2.0
    // clicked later, so the change can be seen.
    MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac = 2.5f;
    cdlgS33 dlg(nullptr, lib);
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    auto* box = child<TextBox>(dlg, "imTxtValue");
    EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("代入"));
    EXPECT_EQ(box->text(), qs("2.5"));

    // Titles are not values: a click on them leaves the 2.5 in the box.
    emit grid->clicked(3, 1); // " Tug /": nothing
    emit grid->clicked(1, 2); // "ランクA": nothing
    EXPECT_EQ(box->text(), qs("2.5"));
    emit grid->clicked(6, 3); // the seismic upper value
    EXPECT_EQ(box->text(), qs("2.0"));

    // Taken just before OK to show that picking changes the case but not the stored tables.
    const CriteriaTables before = MutableState(lib).Criteria;
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    // The box shows 2.0 without blanks; the text handed back is padded to five characters.
    EXPECT_EQ(dlg.pickedText(), qs(" 2.0 "));
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac, 2.0f);
    EXPECT_EQ(MutableState(lib).Criteria, before);
}

TEST_F(CdlgS33PickerTest, TheTableCannotBeEdited)
{
    cdlgS33 dlg(nullptr, lib);
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    enter(*grid, 4, 1, qs("3.0"));
    EXPECT_EQ(grid->text(4, 1), qs("1.5"));
}

TEST_F(CdlgS33PickerTest, RangeRefusalKeepsThePreviousValueAndAssignsNothing)
{
    MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac = 2.5f;
    cdlgS33 dlg(nullptr, lib);
    dlg.show();
    auto* box = child<TextBox>(dlg, "imTxtValue");
    // 10 is above the limit of 9.9. The message names the design safety factor, not the plain one
    // used for the grid cells, and the former 2.5 returns to the box.
    box->setText(qs("10"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "設計安全率に範囲外の数値が入力されました。\r入力範囲：1.0 ～ 9.9");
    EXPECT_EQ(box->text(), qs("2.5"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac, 2.5f);

    sink.messages.clear();
    // The dialog is still open after the refusal, so a second entry can be tried on it. Text that
    // is no number is reported differently from a number out of range.
    box->setText(qs("abc"));
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "設計安全率に数値以外の文字が入力されました。\r数値を入力してください。");
}

TEST_F(CdlgS33PickerTest, BlankBoxAssignsZeroAndZeroOpensBlank)
{
    MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac = 0.0f;
    cdlgS33 dlg(nullptr, lib);
    EXPECT_EQ(child<TextBox>(dlg, "imTxtValue")->text(), QString());
    // With a 0 already stored, a skipped assignment would look like a correct one. The 3.0 makes
    // the difference visible: OK must write the 0 of the blank box over it.
    MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac = 3.0f; // changed behind the dialog's back
    clickOk(dlg);
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac, 0.0f);
    EXPECT_EQ(dlg.pickedText(), QString());
}

TEST_F(CdlgS33PickerTest, CancelAssignsNothing)
{
    MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac = 2.5f;
    cdlgS33 dlg(nullptr, lib);
    child<TextBox>(dlg, "imTxtValue")->setText(qs("3.0"));
    clickCancel(dlg);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[0].sngDSafetyFac, 2.5f);
}

TEST_F(CdlgS33PickerTest, ShowFormHandsBackTheTextOnlyOnOk)
{
    // A start value the dialog would not produce, so a text that was never assigned would be
    // noticed.
    QString text = qs("unchanged");
    onModal([](QWidget& d) {
        d.findChild<TextBox*>(QStringLiteral("imTxtValue"))->setText(QStringLiteral("4.0"));
        d.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    EXPECT_EQ(cdlgS33::ShowForm(nullptr, lib, text), -1);
    EXPECT_EQ(text, qs(" 4.0 "));

    // The second run starts from the text of the first. Cancel returns 0 and leaves that text as
    // it is.
    onModal([](QWidget& d) { d.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    EXPECT_EQ(cdlgS33::ShowForm(nullptr, lib, text), 0);
    EXPECT_EQ(text, qs(" 4.0 "));
}

} // namespace
} // namespace tarvek::anchor::forms
