/*
 * Tests the skin friction dialog, whose grid holds a lower and an upper value for each kind of
 * ground. As an editor it works on the SI set, checks lower against upper on OK and writes
 * SK_1.ini before the state in memory changes. With DialogMode 1 the grid is read-only: a clicked
 * value goes to the box, and OK checks the box and puts the number into the usrCond entry of the
 * current unit. The mode and unit are therefore set before a dialog is built.
 */
#include "anchorcalc/forms/cdlgS31.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "platform/widgets/PictureBox.h"

#include "CriteriaDialogFixture.h"

#include <QLabel>

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;
namespace {

using testing::CriteriaDialogTest;
using widgets::SpreadGrid;
using widgets::TextBox;

class CdlgS31Test : public CriteriaDialogTest {};

TEST_F(CdlgS31Test, EditorShowsTheSIValuesInBothUnitSystems)
{
    // The editor does not follow UnitFlag: values and label are the SI ones in both runs.
    for (std::int16_t unit : {0, 1}) {
        SCOPED_TRACE(unit);
        MutableState(lib).UnitFlag = unit;
        cdlgS31 dlg(nullptr, lib);
        auto* grid = child<SpreadGrid>(dlg, "sprValue");
        EXPECT_EQ(grid->text(3, 2), qs("硬　岩"));
        EXPECT_EQ(grid->text(4, 2), qs("1.50")); // hard rock, SI set
        EXPECT_EQ(grid->text(6, 2), qs("2.50"));
        // Row 3 holds headings or N values, row 4 the lower and row 6 the upper values. Columns 6
        // to 10 are gravel N1 to N5, columns 11 to 15 sand N1 to N5, and column 16 is clay.
        EXPECT_EQ(grid->text(3, 7), qs("20")); // N2 of gravel
        EXPECT_EQ(grid->text(4, 7), qs("0.17"));
        EXPECT_EQ(grid->text(6, 15), qs("0.40")); // sand N5 upper
        // The clay cell is a text with a factor on c, not a plain number, which is why the picker
        // ignores a click on it.
        EXPECT_EQ(grid->text(4, 16), qs("1.0c"));
        EXPECT_EQ(child<QLabel>(dlg, "lblUnit")->text(), qs("(N/mm2)"));
        EXPECT_TRUE(
            child<PictureBox>(dlg, "picArea")->PrintedTexts().contains(qs("グラウンドアンカー設計・施工基準，同解説")));
        EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("OK"));
        EXPECT_TRUE(child<TextBox>(dlg, "imTxtValue")->isHidden());
    }
}

TEST_F(CdlgS31Test, EditedSIValueIsSavedAndLoadedAgainWithTheGravitationalSetUntouched)
{
    const typIniSK1 before = MutableState(lib).Criteria.pusrIniSK1;
    cdlgS31 dlg(nullptr, lib);
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    enter(*grid, 6, 9, qs("0.5"));   // gravel N4 upper
    enter(*grid, 4, 11, qs("0.12")); // sand N1 lower
    clickOk(dlg);
    EXPECT_EQ(dlg.okFlag(), -1);
    EXPECT_TRUE(sink.messages.empty());
    typIniSK1 expected = before;
    // The indices are lower or upper, column less two, and unit. Cell (6, 9) is an upper value in
    // column index 7 of the SI set, hence [1][7][1]; cell (4, 11) gives [0][9][1].
    expected.sngFric[1][7][1] = 0.5f;
    expected.sngFric[0][9][1] = 0.12f;
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK1, expected);
    EXPECT_EQ(reload().pusrIniSK1, expected);
}

TEST_F(CdlgS31Test, LowerAboveUpperReportsTheFirstWrongGroupAndSavesNothing)
{
    cdlgS31 dlg(nullptr, lib);
    dlg.show();
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    // Sand is typed first and gravel second, yet gravel is reported: the check runs on OK from
    // left to right and stops at the first wrong group. Typing a lower value above its upper one
    // raises no message by itself.
    enter(*grid, 4, 13, qs("0.9")); // sand N3 lower above its upper
    enter(*grid, 4, 8, qs("0.4"));  // gravel N3 lower above its upper
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "砂礫の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
    EXPECT_EQ(sink.messages.at(0).caption, "入力エラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(reload().pusrIniSK1, MutableState(lib).Criteria.pusrIniSK1);

    sink.messages.clear();
    // With gravel now valid at 0.35 for both limits, the same check goes on to the sand entry left
    // over from before. The old message is cleared first because onlyMessageText() is about a
    // single message.
    enter(*grid, 4, 8, qs("0.35")); // equal to its upper: passes
    clickOk(dlg);
    EXPECT_EQ(onlyMessageText(), "砂の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
}

TEST_F(CdlgS31Test, FailedWriteKeepsTheDialogOpenWithTheEditsAndTheStoreUnchanged)
{
    const typIniSK1 before = MutableState(lib).Criteria.pusrIniSK1;
    breakFile("SK_1.ini");
    cdlgS31 dlg(nullptr, lib);
    dlg.show();
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    // 3.5 is an upper value above its lower 1.50, so the order check passes and the save gets as
    // far as the file.
    enter(*grid, 6, 2, qs("3.5"));
    clickOk(dlg);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.at(0).caption, "環境エラー");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(grid->text(6, 2), qs("3.50"));
    // The state takes over the edits only after the file was written, so after a failure the two
    // still agree.
    EXPECT_EQ(MutableState(lib).Criteria.pusrIniSK1, before);
}

TEST_F(CdlgS31Test, CancelChangesNothing)
{
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgS31 dlg(nullptr, lib);
    enter(*child<SpreadGrid>(dlg, "sprValue"), 6, 2, qs("3.5"));
    clickCancel(dlg);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_EQ(MutableState(lib).Criteria, before);
    EXPECT_EQ(reload(), before);
}

class CdlgS31PickerTest : public CdlgS31Test {
protected:
    void SetUp() override
    {
        CdlgS31Test::SetUp();
        MutableState(lib).DialogMode = 1;
    }
};

TEST_F(CdlgS31PickerTest, ClickedValueIsRoundedToTheUnitAndHandedBack)
{
    // One click on the same cell for each unit, with the text and the number it must produce.
    struct Case {
        std::int16_t unit;
        const char* shown; // after clicking gravel N2 lower (0.17)
        float assigned;
    };
    // The table value 0.17 is only rounded to the decimals of the unit: two for SI, one for
    // gravitational, which gives 0.2. The blanks pad the text to five characters with the point in
    // the third place, so handed-back values line up.
    const Case cases[] = {{1, " 0.17", 0.17f}, {0, " 0.2 ", 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        MutableState(lib).UnitFlag = c.unit;
        // Clears both unit entries, so the box opens empty and the untouched entry can be
        // recognised by its 0.
        MutableState(lib).CurrentAncData.usrCond = {};
        cdlgS31 dlg(nullptr, lib);
        auto* grid = child<SpreadGrid>(dlg, "sprValue");
        auto* box = child<TextBox>(dlg, "imTxtValue");
        EXPECT_EQ(child<QPushButton>(dlg, "OKButton")->text(), qs("代入"));
        EXPECT_TRUE(child<PictureBox>(dlg, "picArea")
                        ->PrintedTexts()
                        .contains(c.unit == 0 ? qs("(kgf/cm2)   ") : qs("(N/mm2)   ")));
        EXPECT_EQ(box->text(), QString());
        emit grid->clicked(3, 7);  // the N value: nothing
        emit grid->clicked(4, 16); // the clay cell: nothing
        EXPECT_EQ(box->text(), QString());
        emit grid->clicked(4, 7);
        EXPECT_EQ(box->text(), qs(c.shown));
        clickOk(dlg);
        EXPECT_EQ(dlg.okFlag(), -1);
        EXPECT_EQ(dlg.pickedText(), qs(c.shown));
        EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[static_cast<std::size_t>(c.unit)].sngResFri,
                        c.assigned);
        // 1 - unit is the entry of the other unit system, which must not receive the value.
        EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[static_cast<std::size_t>(1 - c.unit)].sngResFri, 0.0f);
    }
}

TEST_F(CdlgS31PickerTest, EntriesAreCheckedInTheUnitsRange)
{
    struct Case {
        std::int16_t unit;
        const char* typed;
        const char* message; // empty: accepted
    };
    // The limits depend on the unit. 9.99 and 99.9 are the upper limits themselves and pass; 0.05
    // would be inside the SI range but is below the gravitational minimum of 0.1. Text that is no
    // number has its own message.
    const Case cases[] = {
        {1, "10", "周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99"},    {1, "9.99", ""},
        {0, "0.05", "周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 99.9"},   {0, "99.9", ""},
        {1, "x", "周面摩擦抵抗に数値以外の文字が入力されました。\r数値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sink.messages.clear();
        MutableState(lib).UnitFlag = c.unit;
        // A known value to fall back on: after a refusal both the box and the state must show this
        // 0.5 again.
        MutableState(lib).CurrentAncData.usrCond[static_cast<std::size_t>(c.unit)].sngResFri = 0.5f;
        cdlgS31 dlg(nullptr, lib);
        dlg.show();
        auto* box = child<TextBox>(dlg, "imTxtValue");
        box->setText(qs(c.typed));
        clickOk(dlg);
        if (*c.message == '\0') {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(dlg.okFlag(), -1);
        } else {
            EXPECT_EQ(onlyMessageText(), c.message);
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(box->text(), c.unit == 0 ? qs("0.5") : qs("0.50")); // the previous value, unaligned
            EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[static_cast<std::size_t>(c.unit)].sngResFri, 0.5f);
        }
    }
}

TEST_F(CdlgS31PickerTest, BlankBoxAssignsZeroAndAnEmptyText)
{
    MutableState(lib).UnitFlag = 1;
    MutableState(lib).CurrentAncData.usrCond[1].sngResFri = 0.3f;
    cdlgS31 dlg(nullptr, lib);
    auto* box = child<TextBox>(dlg, "imTxtValue");
    EXPECT_EQ(box->text(), qs(" 0.30"));
    // A blank box is a valid entry that means 0. The number becomes 0, but the text handed back is
    // empty and not 0.00.
    box->clear();
    clickOk(dlg);
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[1].sngResFri, 0.0f);
    EXPECT_EQ(dlg.pickedText(), QString());
}

TEST_F(CdlgS31PickerTest, TableIsReadOnlyAndCancelAssignsNothing)
{
    MutableState(lib).UnitFlag = 1;
    MutableState(lib).CurrentAncData.usrCond[1].sngResFri = 0.3f;
    const CriteriaTables before = MutableState(lib).Criteria;
    cdlgS31 dlg(nullptr, lib);
    auto* grid = child<SpreadGrid>(dlg, "sprValue");
    enter(*grid, 4, 2, qs("2.0"));
    EXPECT_EQ(grid->text(4, 2), qs("1.50"));
    // The click is still accepted on the read-only grid and fills the box; Cancel then has to
    // discard it, so the case keeps 0.3.
    emit grid->clicked(4, 2);
    clickCancel(dlg);
    EXPECT_EQ(dlg.okFlag(), 0);
    EXPECT_FLOAT_EQ(MutableState(lib).CurrentAncData.usrCond[1].sngResFri, 0.3f);
    EXPECT_EQ(MutableState(lib).Criteria, before);
}

} // namespace
} // namespace tarvek::anchor::forms
