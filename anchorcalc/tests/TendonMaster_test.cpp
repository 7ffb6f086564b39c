// The tendon specification editor on small catalogues: what a steel and a
// type show, the checks of every entry, and saves that renumber the tendons,
// land in both files and the method table together or change nothing (the
// CAD-link chooser: TendonMasterCadLink_test.cpp).

#include "anchorcalc/tests/TendonMasterFixture.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

using namespace tendon_master_test;

// ---- what a steel shows ------------------------------------------------------------

TEST_F(TendonMaster, OpeningShowsTheKindsFirstSteel)
{
    const TendonMasterOpening opening = session.Open(0);

    ASSERT_FALSE(opening.Failed);
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(opening.Caption, "テンドン規格－PC鋼より線");
    // The list order is not the order of the method numbers: SSL-CE is stored as method 7 and
    // still comes before S-C, method 3. Tests that need a certain steel therefore look up its
    // entry by name.
    EXPECT_EQ(opening.Steels.Items, (Texts{"S-A", "KTB-A", "SSL-CE", "S-Big", "S-C", "S-One", "S-Five"}));
    const TendonMasterView& view = opening.View;
    EXPECT_EQ(view.Types.Captions[1], "A1");
    // Seven option places exist whatever the steel. S-A fills the first three, types 0 to 2, and
    // the rest stay hidden.
    EXPECT_EQ(view.Types.Visible, (std::array<bool, 7>{true, true, true, false, false, false, false}));
    EXPECT_EQ(view.Types.Selected, 0);
    EXPECT_FALSE(view.Sub.Visible);
    EXPECT_FALSE(view.EntryVisible);
    EXPECT_EQ(session.MethodFamily(), 1);

    // The per-strand line of the type in kgf.
    EXPECT_TRUE(view.PerStrand.Visible);
    EXPECT_TRUE(view.PerStrand.BoxesVisible);
    EXPECT_EQ(view.PerStrand.TensileText, "100");
    EXPECT_EQ(view.PerStrand.YieldText, "80");
    EXPECT_EQ(view.PerStrand.BoxMaxLength, 6);
    EXPECT_EQ(view.PerStrand.Texts, (std::vector<PerStrandText>{{0, 0.2, "PC鋼より線 1本あたり"},
                                                                {21, 0.2, "Tus ="},
                                                                {42, 0.2, "Tys ="},
                                                                {35, 0.2, "(kgf)"},
                                                                {56, 0.2, "(kgf)"}}));

    // Three tendons; plate 2 is the second listed plate, nut 1 the second nut.
    EXPECT_EQ(view.Grid.RowCount, 3);
    // The row argument counts from 1, the texts from 0: index 3 is the tensile load, which
    // EditCell addresses as column 4. Index 0 is the tick, "1" here and "0" in the next row, a
    // difference the renumbering tests rely on.
    EXPECT_EQ(rowTexts(view, 1), (Texts{"1", "12.7-1", "40", "183", "156", "500", "150", "20", "30.5", "45", "2"}));
    EXPECT_EQ(rowTexts(view, 2)[0], "0");
    EXPECT_EQ(view.Grid.Columns[3].Header, "引張荷重\rTus (kgf)");
    EXPECT_EQ(view.Grid.Columns[4].Header, "降伏荷重\rTys (kgf)");
    EXPECT_EQ(view.Grid.Columns[9].Header, "ﾍｯﾄﾞ・ﾅｯﾄ径\rD2(mm)");
    EXPECT_TRUE(view.Grid.Columns[0].Visible);
    EXPECT_TRUE(view.Grid.Columns[2].Visible);
    // The column for the bodies is hidden for this steel, yet its cell is filled, "2" in row 1.
    // The entry cases on column 11 work on this same row.
    EXPECT_FALSE(view.Grid.Columns[10].Visible);
    // The second value is the position in the list, not the plate number. Names that are empty are
    // left out of the list, so plate number 2, "P3", sits at position 1.
    EXPECT_EQ(view.Plates, (NameListModel{{"P1", "P3"}, 1}));
    EXPECT_EQ(view.Nuts, (NameListModel{{"N1", "N2"}, 1}));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonMaster, AKindWhoseTendonsCannotBeReadDoesNotOpen)
{
    // The file is taken away before Open, so the first read of the tendons fails. One message is
    // expected, so the session must not add a second one for the same failure, and it must not
    // stay busy.
    fs::remove(path(kTendonFileName));
    const TendonMasterOpening opening = session.Open(0);
    EXPECT_TRUE(opening.Failed);
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(sink.messages.size(), 1u); // the catalogue's own box
}

TEST_F(TendonMaster, AKindWhosePlateNamesCannotBeReadDoesNotOpen)
{
    testing::writeGarbage(path(kNameFileName));
    const TendonMasterOpening opening = session.Open(0);
    EXPECT_TRUE(opening.Failed);
    EXPECT_FALSE(sink.messages.empty()); // the catalogue's own box
}

// One steel for each sub kind. Whether the button shows and whether the perimeter column is grey
// are not listed, because the test derives them from subKind and perimeterShown.
struct SubKindCase {
    const char* name;
    std::int16_t kind;
    const char* steel;
    std::int16_t subKind;
    const char* caption;
    TendonSubDialog dialog;
    bool perimeterShown;
    bool bodiesShown;
    bool lineShown;
};

class SubKinds : public TendonMaster, public ::testing::WithParamInterface<SubKindCase> {};

TEST_P(SubKinds, SetTheButtonAndTheColumns)
{
    const SubKindCase& c = GetParam();
    const TendonStep step = show(c.kind, c.steel);
    const TendonMasterView& view = step.View;
    EXPECT_EQ(session.SubKind(), c.subKind);
    EXPECT_EQ(view.Sub.Caption, c.caption);
    EXPECT_EQ(view.Sub.Visible, c.subKind != 0);
    EXPECT_EQ(view.Sub.Dialog, c.dialog);
    EXPECT_EQ(view.Grid.Columns[2].Visible, c.perimeterShown);
    EXPECT_EQ(view.Grid.Columns[2].StaticGrey, !c.perimeterShown);
    // Greying has to arrive in the cells as well as in the column. A shown perimeter column
    // expects -1 as the cell colour, a hidden one the static grey.
    EXPECT_EQ(view.Grid.Rows[0].Cells[2].BackColour, c.perimeterShown ? -1 : kTendonCellStaticGrey);
    EXPECT_EQ(view.Grid.Columns[10].Visible, c.bodiesShown);
    EXPECT_EQ(view.PerStrand.Visible, c.lineShown);
}

// Plain, Ktb and SslCe are all kind 0 and yet differ in button, columns and per-strand line, so
// the steel decides these and not the kind alone. The names end up in the gtest test names, so
// they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , SubKinds,
    ::testing::Values(
        SubKindCase{"Plain", 0, "S-One", 0, "", TendonSubDialog::None, true, false, true},
        SubKindCase{"Ktb", 0, "KTB-A", 1, "KTB設定...", TendonSubDialog::BearingSpacing, false, true, true},
        SubKindCase{"SslCe", 0, "SSL-CE", 3, "SSL設定...", TendonSubDialog::MethodValues, false, false, false},
        SubKindCase{"Seee", 1, "SEEE-1", 2, "マンション長設定", TendonSubDialog::Seee, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TendonMaster, KtbShowsItsBodiesAndThePairLine)
{
    const TendonStep step = show(0, "KTB-A");
    // A KTB steel states its loads for a pair of strands (対), where the plain steel states them
    // for one strand (本). The wording must change together with the loads, or 50 would be read as
    // the load of a single strand.
    EXPECT_EQ(step.View.PerStrand.Texts.front().Text, "PC鋼より線 1対あたり");
    EXPECT_EQ(step.View.PerStrand.TensileText, "50");
    EXPECT_EQ(rowTexts(step.View, 1)[10], "4");
    EXPECT_FALSE(step.View.Sub.SuperMc);
}

TEST_F(TendonMaster, TheTypeOnDisplayAgainChangesNothing)
{
    session.Open(0);
    // Taken after Open, so it measures the type choice alone. A save raises this counter by one;
    // an equal value afterwards shows that choosing the type on display did not save.
    const std::uint64_t generation = state.CatalogChanges.value();
    EXPECT_EQ(session.ChooseType(0).Status, TendonStepStatus::Unchanged);
    EXPECT_EQ(state.CatalogChanges.value(), generation);
}

TEST_F(TendonMaster, SeeeCaptionFollowsTheType)
{
    // The caption has to follow the type in both directions within one steel. Going to type 2 and
    // back to type 1 would expose a caption that is set once per steel or is not set back.
    show(1, "SEEE-1");
    EXPECT_EQ(session.ChooseType(2).View.Sub.Caption, "アンカー体最低長設定");
    EXPECT_EQ(session.ChooseType(1).View.Sub.Caption, "マンション長設定");
}

TEST_F(TendonMaster, ASteelWithOneTypeOffersNoChoice)
{
    // With a single type every option is hidden, but the caption of the first is still filled in.
    // The user kind differs: it shows its option even when there is one type.
    const TendonStep step = show(0, "S-One");
    EXPECT_EQ(step.View.Types.Visible, (std::array<bool, 7>{}));
    EXPECT_EQ(step.View.Types.Captions[0], "O0");
}

TEST_F(TendonMaster, AnUnnamedFirstTypeLeavesNoOptionSelected)
{
    // The steel is still shown with type 0, whose name is empty, so no visible option stands for
    // it. The selection must be -1 and must not jump to type 1, since entries made now are saved
    // under type 0.
    const TendonStep step = show(0, "S-C");
    EXPECT_EQ(step.View.Types.Visible, (std::array<bool, 7>{false, true, false, false, false, false, false}));
    EXPECT_EQ(step.View.Types.Selected, -1);
}

TEST_F(TendonMaster, TheUserKindOffersSteelRegistration)
{
    const TendonMasterOpening opening = session.Open(3);
    EXPECT_TRUE(opening.View.EntryVisible);
    EXPECT_EQ(opening.View.Types.Visible[0], true); // one type, still shown for the user kind
    EXPECT_EQ(opening.View.Grid.RowCount, 20);      // room for new tendons
}

TEST_F(TendonMaster, KindsFourAndFiveShowNoYieldLoad)
{
    // The yield cell is blank and grey while the tensile load is shown as usual. Typing 500 into
    // the yield column is not accepted, and the cell text handed back is empty, so the window
    // drops what was typed.
    const TendonMasterOpening opening = session.Open(2);
    const TendonGridCell& yield = opening.View.Grid.Rows[0].Cells[4];
    EXPECT_EQ(yield.Text, "");
    EXPECT_EQ(yield.BackColour, kTendonCellYieldGrey);
    EXPECT_EQ(rowTexts(opening.View, 1)[3], "999");
    const TendonCellEdit edit = session.EditCell(5, 1, "500");
    EXPECT_FALSE(edit.Accepted);
    EXPECT_EQ(edit.CellText, "");
}

TEST_F(TendonMaster, AKindWithoutSteelsOffersNothing)
{
    // Kind 3 is stored under method code 9. The steels stay in the table and are marked as
    // deleted, so the list has to skip marked rows; the row with method number 0 is left as it is.
    for (typMethodTableRow& row : state.Methods.MethodTable)
        if (row.intCode == 9 && row.intMeCode != 0)
            row.strDltFlg = "1";
    const auto before = files();
    const TendonMasterOpening opening = session.Open(3);
    EXPECT_FALSE(opening.Failed);
    EXPECT_EQ(opening.Steels.Items, (Texts{"(未登録)"}));
    EXPECT_FALSE(opening.View.TypesEnabled);
    EXPECT_FALSE(opening.View.Grid.Enabled);
    EXPECT_FALSE(opening.View.PlateNutEnabled);
    EXPECT_FALSE(opening.View.OkEnabled);
    EXPECT_FALSE(opening.View.Sub.Visible);
    // For the user kind, choosing the steel on display normally saves and reads it again. Here
    // entry 0 is the placeholder and no steel, so the choice must do nothing.
    EXPECT_EQ(session.ChooseSteel(0).Status, TendonStepStatus::Unchanged);
    // OK still closes the dialog when there is nothing to edit, and the files must stay as they
    // were.
    EXPECT_TRUE(session.Accept().Close);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonMaster, OpensInTheLibrarysUnitSystem)
{
    // The unit must be set before Open, which takes it over for the session. Row 1 then shows
    // 1800, the second of its two stored loads, instead of 183.
    state.UnitFlag = 1;
    const TendonMasterOpening opening = session.Open(0);
    EXPECT_EQ(session.Unit(), 1);
    EXPECT_EQ(rowTexts(opening.View, 1)[3], "1800");
    EXPECT_EQ(opening.View.PerStrand.YieldText, "784");
    EXPECT_EQ(opening.View.Grid.Columns[4].Header, "降伏荷重\rTys (N)");
}

// ---- entries ---------------------------------------------------------------------------

TEST_F(TendonMaster, ALoadChangesOnlyTheUnitInUse)
{
    session.Open(0);
    EXPECT_EQ(session.EditCell(4, 1, "190").CellText, "190");
    // Index 0 holds the kgf load and index 1 the SI load. They are two stored values and are not
    // converted into each other: the entry 190 replaces 183 and leaves 1800 alone.
    EXPECT_EQ(state.TendonEditor.TendonRows[0].lngTenLd, (std::array<std::int32_t, 2>{190, 1800}));

    const TendonStep si = session.SetUnit(1);
    EXPECT_EQ(si.View.Grid.Columns[3].Header, "引張荷重\rTus (N)");
    // The SI unit allows one digit more, 9999999 instead of 999999, and the box of the per-strand
    // line grows from 6 to 7 characters to match.
    EXPECT_EQ(si.View.Grid.LoadMaximum, 9999999);
    EXPECT_EQ(rowTexts(si.View, 1)[3], "1800");
    EXPECT_EQ(rowTexts(si.View, 1)[4], ""); // no SI yield load stored
    EXPECT_EQ(si.View.PerStrand.TensileText, "980");
    EXPECT_EQ(si.View.PerStrand.Texts[3].Text, "(N)  ");
    EXPECT_EQ(si.View.PerStrand.BoxMaxLength, 7);

    // Going back shows the 190 entered before, so switching units neither reads the row again nor
    // recalculates it.
    EXPECT_EQ(rowTexts(session.SetUnit(0).View, 1)[3], "190");
}

// The column counts from 1 as EditCell expects, so its cell is at column - 1. For a refused entry
// cellText is the stored value that must come back; message stays empty for accepted ones.
struct CellCase {
    const char* name;
    int column;
    const char* entered;
    bool accepted;
    const char* cellText; // afterwards; row 1 of S-A as stored before
    const char* message;  // of a refusal
};

// gtest finds this overload through the namespace of the type and prints the name when a case
// fails. Without it the output would show the raw bytes of the struct.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

class CellEntry : public TendonMaster, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellEntry, IsStoredOrRefused)
{
    const CellCase& c = GetParam();
    session.Open(0);
    // A copy, not a reference: after a refusal the whole record is compared with it, which also
    // catches a value written to a neighbouring field.
    const auto before = state.TendonEditor.TendonRows[0];
    const TendonCellEdit edit = session.EditCell(c.column, 1, c.entered);
    EXPECT_EQ(edit.Accepted, c.accepted);
    EXPECT_EQ(edit.CellText, c.cellText);
    EXPECT_EQ(edit.Row.Cells[static_cast<std::size_t>(c.column - 1)].Text, c.cellText);
    if (c.accepted) {
        EXPECT_FALSE(edit.Refusal);
    } else {
        ASSERT_TRUE(edit.Refusal);
        EXPECT_EQ(edit.Refusal->text, c.message);
        EXPECT_EQ(edit.Refusal->caption, "入力エラー");
        EXPECT_EQ(state.TendonEditor.TendonRows[0], before);
    }
    EXPECT_TRUE(sink.messages.empty()); // the window shows the refusal
}

constexpr const char* kPerimeterRange = "見かけの周長に範囲外の数値が入力されました。\r入力範囲：1.00 ～ 999.99";

// Limits are tried on both sides: 32767 is accepted, 40000 refused. An empty perimeter is accepted
// although 0 lies below the range 1.00 to 999.99. Halves of the bodies go to the even number, so
// 2.5 gives 2 and 3.5 gives 4. A designation may be 50 half-width characters long and the refused
// one has 51; it must also be writable in CP932, which the emoji is not. Blanks at its end are cut
// off before storing.
INSTANTIATE_TEST_SUITE_P(
    , CellEntry,
    ::testing::Values(
        CellCase{"PerimeterBelow", 3, "0.99", false, "40", kPerimeterRange},
        CellCase{"PerimeterAbove", 3, "1000", false, "40", kPerimeterRange},
        CellCase{"PerimeterLowest", 3, "1", true, "1", ""},
        CellCase{"PerimeterHighest", 3, "999.99", true, "999.99", ""},
        CellCase{"PerimeterEmptyStoresZero", 3, "", true, "", ""},
        CellCase{"PerimeterNotANumber", 3, "4O", false, "40",
                 "見かけの周長に数値以外の文字が入力されました。\r数値を入力してください。"},
        CellCase{"TensileBelowOne", 4, "0.5", false, "183",
                 "引張荷重に範囲外の数値が入力されました。\r入力範囲：1 ～ 999999"},
        CellCase{"TensileAbove", 4, "1000000", false, "183",
                 "引張荷重に範囲外の数値が入力されました。\r入力範囲：1 ～ 999999"},
        CellCase{"TensileHighest", 4, "999999", true, "999999", ""},
        CellCase{"YieldNegative", 5, "-1", false, "156",
                 "降伏荷重に範囲外の数値が入力されました。\r入力範囲：1 ～ 999999"},
        CellCase{"RemainNegative", 6, "-1", false, "500", "余長に範囲外の数値が入力されました。\r入力範囲：0 ～ 32767"},
        CellCase{"RemainBeyondSixteenBits", 6, "40000", false, "500",
                 "余長に範囲外の数値が入力されました。\r入力範囲：0 ～ 32767"},
        CellCase{"RemainLargest", 6, "32767", true, "32767", ""},
        CellCase{"PlateSideBeyond", 7, "70000", false, "150",
                 "ﾌﾟﾚｰﾄ辺長に範囲外の数値が入力されました。\r入力範囲：0 ～ 32767"},
        CellCase{"PlateThicknessNegative", 8, "-5", false, "20",
                 "ﾌﾟﾚｰﾄ厚さに範囲外の数値が入力されました。\r入力範囲：0 ～ 32767"},
        CellCase{"PlateHoleNegative", 9, "-1", false, "30.5",
                 "ﾌﾟﾚｰﾄ孔径に範囲外の数値が入力されました。\r入力範囲：0 ～ 99999"},
        CellCase{"PlateHole", 9, "32.5", true, "32.5", ""},
        CellCase{"NutHuge", 10, "1E+40", false, "45",
                 "ﾍｯﾄﾞ・ﾅｯﾄ径に範囲外の数値が入力されました。\r入力範囲：0 ～ 99999"},
        CellCase{"BodiesHalfDown", 11, "2.5", true, "2", ""}, CellCase{"BodiesHalfUp", 11, "3.5", true, "4", ""},
        CellCase{"BodiesBeyond", 11, "32768", false, "2",
                 "耐荷体に範囲外の数値が入力されました。\r入力範囲：0 ～ 32767"},
        CellCase{"DesignationTooWide", 2, "123456789012345678901234567890123456789012345678901", false, "12.7-1",
                 "呼び名「123456789012345678901234567890123456789012345678901」が長すぎます。\r半角50文字（全角25文字）"
                 "以内で入"
                 "力してください。"},
        CellCase{"DesignationNotInCp932", 2, "12.7\U0001F600", false, "12.7-1",
                 "呼び名「12.7\U0001F600」に使用できない文字が含まれています。"},
        CellCase{"DesignationTrailingBlanks", 2, "12.7-9   ", true, "12.7-9", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TendonMaster, EnteredValuesGoIntoTheirFields)
{
    session.Open(0);
    session.EditCell(3, 1, "41.5");
    session.EditCell(6, 1, "450");
    session.EditCell(7, 1, "160");
    session.EditCell(8, 1, "22");
    session.EditCell(9, 1, "31");
    session.EditCell(10, 1, "46.5");
    session.EditCell(11, 1, "3.5");
    // A reference, so the checks after the second round of edits see the row as it is then.
    const typTENDONINF& rec = state.TendonEditor.TendonRows[0];
    EXPECT_EQ(rec.sngSyutyou, 41.5f);
    EXPECT_EQ(rec.intRemain, 450);
    // Plate and nut columns write into the slot of the plate or nut chosen in the lists: plate
    // number 2 and nut number 1 after opening. Another choice would send the same entries to
    // another slot.
    EXPECT_EQ(rec.usrPlate[2].intPltLeg, 160); // the plate on display
    EXPECT_EQ(rec.usrPlate[2].intPltThk, 22);
    EXPECT_EQ(rec.usrPlate[2].sngPltH, 31.0f);
    EXPECT_EQ(rec.usrPlate[1].sngNut, 46.5f); // the nut on display
    EXPECT_EQ(rec.intN, 4);

    // An empty text and one of blanks both store zero.
    session.EditCell(3, 1, "");
    session.EditCell(6, 1, " ");
    EXPECT_EQ(rec.sngSyutyou, 0.0f);
    EXPECT_EQ(rec.intRemain, 0);
}

TEST_F(TendonMaster, FlagsBelongToDesignatedRowsOfTheUserKind)
{
    session.Open(3);
    // A row without designation cannot be ticked.
    TendonCellEdit tick = session.EditCell(1, 3, "1");
    // The user kind shows rows without a tendon, and row 3 is one of them. The refused tick hands
    // back "0" so that the window can take its check mark away again.
    EXPECT_FALSE(tick.Accepted);
    EXPECT_EQ(tick.CellText, "0");

    // Typing a designation ticks it.
    session.EditCell(4, 3, "120");
    const TendonCellEdit named = session.EditCell(2, 3, "U-3");
    // TickChanged tells the caller that a cell other than the edited one has changed; the
    // designation is column 2, the tick column 1.
    EXPECT_TRUE(named.TickChanged);
    EXPECT_EQ(named.Row.Cells[0].Text, "1");
    EXPECT_EQ(state.TendonEditor.TendonRows[2].strFlg, "1");

    // Clearing it clears the whole row and unticks it.
    const TendonCellEdit cleared = session.EditCell(2, 3, "");
    EXPECT_TRUE(cleared.RowCleared);
    EXPECT_TRUE(cleared.TickChanged);
    EXPECT_EQ(cleared.Row.Cells[0].Text, "0");
    EXPECT_EQ(cleared.Row.Cells[3].Text, "");
    const typTENDONINF& rec = state.TendonEditor.TendonRows[2];
    EXPECT_EQ(rec.strName, "");
    EXPECT_EQ(rec.strFlg, "0");
    EXPECT_EQ(rec.lngTenLd[0], 0);
}

TEST_F(TendonMaster, ClearingARowKeepsWhatTheGridDoesNotClear)
{
    session.Open(0);
    // The values are set directly in the record because the entries covered here have no column
    // for them. The reference stays on the row that EditCell clears below.
    typTENDONINF& rec = state.TendonEditor.TendonRows[0];
    rec.sngSslDs = 12.5f;
    rec.sngSslF = 3.0f;
    rec.sngSslShiatutai = 1.5f;
    rec.intOpcL = 7;
    rec.intOpcS = 8;
    rec.intSslL2 = 300;
    rec.sngRsiDt = 9.0f;
    const TendonCellEdit edit = session.EditCell(2, 1, "  ");
    EXPECT_TRUE(edit.RowCleared);
    EXPECT_EQ(edit.Row.Cells[10].Text, "");
    // Built from an empty record plus what must survive, so a field missing here is expected to be
    // reset. That holds for intSslL2 and sngRsiDt, set to 300 and 9 above. intN keeps its 2
    // although its cell is now blank, so the cell text cannot be used to tell the stored value.
    typTENDONINF expected;
    expected.intCode = 1;
    expected.intMeCode = 1;
    expected.strFlg = "0";
    expected.intN = 2;
    expected.sngSslDs = 12.5f;
    expected.sngSslF = 3.0f;
    expected.sngSslShiatutai = 1.5f;
    expected.intOpcL = 7;
    expected.intOpcS = 8;
    EXPECT_EQ(rec, expected);
}

TEST_F(TendonMaster, PerStrandLoadsAreCheckedAndKeptPerUnit)
{
    session.Open(0);
    // A typed zero is refused because the range starts at 1, while an empty box is accepted
    // further down and stores 0. Zero therefore stands for no entry.
    PerStrandEdit refused = session.EditPerStrand(PerStrandBox::TensileLoad, "0");
    EXPECT_FALSE(refused.Accepted);
    EXPECT_EQ(refused.BoxText, "100");
    ASSERT_TRUE(refused.Refusal);
    EXPECT_EQ(refused.Refusal->text, "引張荷重に範囲外の数値が入力されました。\r入力範囲：1 ～ 999999");

    PerStrandEdit kept = session.EditPerStrand(PerStrandBox::YieldLoad, "85.5");
    EXPECT_TRUE(kept.Accepted);
    // Loads are whole numbers: 85.5 is kept as 86, and the box must show the stored number, not
    // the typed text. The SI value 784 stays.
    EXPECT_EQ(kept.BoxText, "86");
    EXPECT_EQ(session.SteelSurLd(), (std::array<std::int32_t, 2>{86, 784}));

    PerStrandEdit emptied = session.EditPerStrand(PerStrandBox::TensileLoad, "");
    EXPECT_TRUE(emptied.Accepted);
    EXPECT_EQ(emptied.BoxText, "");
    EXPECT_EQ(session.SteelTenLd(), (std::array<std::int32_t, 2>{0, 980}));

    session.SetUnit(1);
    // The upper limit follows the unit: seven digits are accepted in N, and 10000000, one more
    // than the maximum, is refused.
    EXPECT_EQ(session.EditPerStrand(PerStrandBox::TensileLoad, "9999999").BoxText, "9999999");
    EXPECT_FALSE(session.EditPerStrand(PerStrandBox::TensileLoad, "10000000").Accepted);
}

// ---- the designation check, OK and Cancel ------------------------------------------------

TEST_F(TendonMaster, AClearedStoredDesignationKeepsTheDialogOpen)
{
    session.Open(0);
    const auto before = files();
    // Row 2 holds a stored tendon, and this is what makes the empty designation count as missing.
    // Blank rows without a stored tendon do not hold up OK.
    session.EditCell(2, 2, "");
    const TendonAccept ok = session.Accept();
    EXPECT_FALSE(ok.Close);
    EXPECT_EQ(ok.Status, TendonStepStatus::NamesMissing);
    ASSERT_TRUE(ok.Refusal);
    EXPECT_EQ(ok.Refusal->text, "呼び名を入力してください。");
    EXPECT_EQ(ok.Refusal->icon, MessageIcon::Information);

    // A steel change runs the same check as OK and must not leave the steel shown. A type change
    // does not run it: there a cleared row is a way of deleting a tendon.
    const TendonStep change = session.ChooseSteel(1);
    EXPECT_EQ(change.Status, TendonStepStatus::NamesMissing);
    EXPECT_EQ(change.View.SteelIndex, 0);
    EXPECT_EQ(files(), before);
}

// A built-in type without tendons shows blank rows: they are no tendons, so
// OK and a steel change go on, and names typed there become new tendons.
TEST_F(TendonMaster, BlankRowsOfATypeWithoutTendonsAreNoMissingNames)
{
    show(0, "S-C");
    EXPECT_EQ(session.View().Grid.RowCount, 3); // the count of the previous display
    EXPECT_FALSE(session.CheckNames());
    // Row 2 is filled and row 1 left blank, so the new tendon must be stored with number 0, not 1.
    // Typing the designation also ticks it, which the saved TD_FLG of "1" confirms.
    session.EditCell(2, 2, "C-new");
    session.EditCell(4, 2, "250");
    const TendonAccept ok = session.Accept();
    EXPECT_TRUE(ok.Close);
    EXPECT_EQ(stored(1, 3, 0), (std::map<int, std::string>{{0, "C-new"}}));
    EXPECT_EQ(tendonCell("TD_TENLD", {1, 3, 0, 0}), catalogdb::Value(250));
    EXPECT_EQ(tendonCell("TD_FLG", {1, 3, 0, 0}), catalogdb::Value("1"));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonMaster, OkSavesTheTypeAndTheMethodRow)
{
    // The cache watches the same change counter as the session. The lookup that follows makes it
    // load its snapshot before the save, otherwise the reload checked at the end would prove
    // nothing.
    CatalogCache cache(dir.path(), sink, &state.CatalogChanges);
    ASSERT_NE(cache.FindTendon({1, 1, 0, 0}), nullptr); // the snapshot a calculation holds
    session.Open(0);
    const std::uint64_t generation = state.CatalogChanges.value();
    session.EditCell(4, 1, "190");
    session.ChoosePlate(0); // plate number 0
    session.EditPerStrand(PerStrandBox::TensileLoad, "110");

    const TendonAccept ok = session.Accept();

    EXPECT_TRUE(ok.Close);
    EXPECT_TRUE(sink.messages.empty());
    // The save writes the tendon file and the method file but counts as one change.
    EXPECT_EQ(state.CatalogChanges.value(), generation + 1);
    EXPECT_EQ(tendonCell("TD_TENLD", {1, 1, 0, 0}), catalogdb::Value(190));
    // The kgf entries 190 and 110 must leave their SI partners 1800 and 980 untouched in both
    // files.
    EXPECT_EQ(tendonCell("TD_TENLDSI", {1, 1, 0, 0}), catalogdb::Value(1800));
    EXPECT_EQ(tmstCell("MT_PLATENO1", 1, 1), catalogdb::Value(0));
    EXPECT_EQ(tmstCell("MT_NUTNO1", 1, 1), catalogdb::Value(1));
    EXPECT_EQ(tmstCell("MT_TENLD1", 1, 1), catalogdb::Value(110));
    EXPECT_EQ(tmstCell("MT_TENLD1SI", 1, 1), catalogdb::Value(980));
    // The method table in memory has to follow the file. Row 1 is S-A, and without this step the
    // program would go on with the old plate and per-strand load until the table is read again.
    EXPECT_EQ(state.Methods.MethodTable[1].usrSta[0].intPlateNo, 0);
    EXPECT_EQ(state.Methods.MethodTable[1].usrSta[0].lngTenLd[0], 110);
    EXPECT_EQ(stored(1, 1, 0).size(), 3u);

    // Read before the lookup: the save alone does not reload the cache. The next lookup notices
    // the changed counter and loads once, giving loads + 1.
    const std::uint64_t loads = cache.LoadCount();
    EXPECT_EQ(cache.FindTendon({1, 1, 0, 0})->lngTenLd[0], 190);
    EXPECT_EQ(cache.LoadCount(), loads + 1);
}

TEST_F(TendonMaster, CancelLeavesTheFilesAlone)
{
    session.Open(0);
    const auto before = files();
    session.EditCell(4, 1, "190");
    session.Cancel();
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state.CadLinkReply, "");
}

TEST_F(TendonMaster, TheSameSteelAgainDoesNothingButForTheUserKind)
{
    session.Open(0);
    const std::uint64_t generation = state.CatalogChanges.value();
    EXPECT_EQ(session.ChooseSteel(0).Status, TendonStepStatus::Unchanged);
    EXPECT_EQ(state.CatalogChanges.value(), generation);

    session.Open(3);
    // Row 2 was blank until now. Choosing the same steel again has to save it, give it number 1
    // and then fill the grid from the file.
    session.EditCell(2, 2, "U-2");
    const TendonStep again = session.ChooseSteel(0);
    EXPECT_EQ(again.Status, TendonStepStatus::Done);
    EXPECT_EQ(state.CatalogChanges.value(), generation + 1);
    EXPECT_EQ(stored(9, 1, 0), (std::map<int, std::string>{{0, "U-1"}, {1, "U-2"}}));
    EXPECT_EQ(rowTexts(again.View, 2)[1], "U-2"); // read again
}

// Through the library: the session works on the library's own table, and
// the library's catalogue snapshot (what the next calculation reads) follows.
TEST_F(TendonMaster, TheLibrarysSessionSavesForItsNextCalculation)
{
    // The library gets its own sink, so its messages are not mixed with those of the fixture.
    RecordingMessageSink libSink;
    clsAnchor lib(libSink);
    lib.DataPath(dir.path());
    lib.DatabaseFolder("");
    // The session edits the library's table, so the library needs the same steels as the fixture's
    // catalogue before it opens the editor.
    MutableState(lib).Methods = state.Methods;
    // This lookup also fills the library's snapshot with 183. The final check of 200 then shows
    // that the save made it out of date.
    ASSERT_EQ(lib.Catalogs().FindTendon({1, 1, 0, 0})->lngTenLd[0], 183);

    TendonMasterSession editor = lib.TendonMaster();
    ASSERT_FALSE(editor.Open(0).Failed);
    editor.EditCell(4, 1, "200");
    ASSERT_TRUE(editor.Accept().Close);

    EXPECT_EQ(lib.Catalogs().FindTendon({1, 1, 0, 0})->lngTenLd[0], 200);
    EXPECT_TRUE(libSink.messages.empty());
}

// ---- saving: renumbering ------------------------------------------------------------------

struct RenumberCase {
    const char* name;
    std::int16_t kind;
    const char* steel;
    std::int16_t type;
    std::vector<std::pair<int, std::string>> names; // grid row, designation typed
    int code, me;
    std::map<int, std::string> after;
};

void PrintTo(const RenumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class Renumbering : public TendonMaster, public ::testing::WithParamInterface<RenumberCase> {};

// The type is left for another type: saved without the designation check.
TEST_P(Renumbering, StoresTheNamedRowsFromZero)
{
    const RenumberCase& c = GetParam();
    show(c.kind, c.steel);
    // The steel is shown with type 0, and choosing type 0 again would give Unchanged instead of
    // Done, so the choice is made for other types only.
    if (c.type != 0) {
        ASSERT_EQ(session.ChooseType(c.type).Status, TendonStepStatus::Done);
    }
    for (const auto& [row, name] : c.names)
        session.EditCell(2, row, name);
    // Any other type will do, since leaving the current one is what saves it: type 0 is left for
    // type 1, every other type for type 0.
    const TendonStep step = session.ChooseType(c.type == 0 ? 1 : 0);
    EXPECT_EQ(step.Status, TendonStepStatus::Done);
    EXPECT_EQ(stored(c.code, c.me, c.type), c.after);
    EXPECT_TRUE(sink.messages.empty());
}

// GapsAndAClearedRow traced: the stored numbers 0, 1 and 5 fill rows 1 to 3; clearing row 1
// removes G0, then G1 becomes 0 and G5 becomes 1. AllCleared must leave the type empty, which the
// type change allows. In the user kind the blank rows between 1, 4 and 9 take no number.
INSTANTIATE_TEST_SUITE_P(
    , Renumbering,
    ::testing::Values(
        RenumberCase{"SecondOfThreeCleared", 0, "S-A", 0, {{2, ""}}, 1, 1, {{0, "12.7-1"}, {1, "12.7-3"}}},
        RenumberCase{"RowsTwoAndThreeOfFiveCleared",
                     0,
                     "S-Five",
                     0,
                     {{2, ""}, {3, ""}},
                     1,
                     5,
                     {{0, "F0"}, {1, "F3"}, {2, "F4"}}},
        RenumberCase{"AllCleared", 0, "S-Five", 0, {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}}, 1, 5, {}},
        // Stored numbers 0, 1 and 5: the rows are numbered 0 to 2 and no
        // stored number beyond survives.
        RenumberCase{"GapsInTheStoredNumbers", 0, "S-A", 1, {}, 1, 1, {{0, "G0"}, {1, "G1"}, {2, "G5"}}},
        RenumberCase{"GapsAndAClearedRow", 0, "S-A", 1, {{1, ""}}, 1, 1, {{0, "G1"}, {1, "G5"}}},
        RenumberCase{"UserKindBlankRowsBetween",
                     3,
                     "U1",
                     0,
                     {{4, "U-4"}, {9, "U-9"}},
                     9,
                     1,
                     {{0, "U-1"}, {1, "U-4"}, {2, "U-9"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TendonMaster, RenumberedRowsKeepTheirValues)
{
    session.Open(0);
    // The second tendon moves from number 1 to number 0. Its tick is "0" and that of the cleared
    // first one was "1", so the check of TD_FLG shows that the whole record moved and not just the
    // name.
    session.EditCell(2, 1, "");
    session.ChooseType(1);
    EXPECT_EQ(tendonCell("TD_NAME", {1, 1, 0, 0}), catalogdb::Value("12.7-2"));
    EXPECT_EQ(tendonCell("TD_FLG", {1, 1, 0, 0}), catalogdb::Value("0"));
}

// ---- saving: what is refused and what a failure leaves ---------------------------------------

TEST_F(TendonMaster, ADesignationTwiceInOneTypeIsRefusedByName)
{
    session.Open(0);
    const auto before = files();
    session.EditCell(2, 3, "12.7-1");

    const TendonAccept ok = session.Accept();
    EXPECT_FALSE(ok.Close);
    EXPECT_EQ(ok.Status, TendonStepStatus::Refused);
    ASSERT_TRUE(ok.Refusal);
    EXPECT_NE(ok.Refusal->text.find("「12.7-1」"), std::string::npos) << ok.Refusal->text;

    // The type change skips the check for missing designations but not the one for double ones, so
    // type 0 stays selected.
    const TendonStep switched = session.ChooseType(1);
    EXPECT_EQ(switched.Status, TendonStepStatus::Refused);
    EXPECT_EQ(state.SelectedTendonType, 0);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(TendonMaster, RowsThatAreNotTheWholeTypeAreNeverSaved)
{
    session.Open(0);
    const auto before = files();
    // Stands for rows that were read incompletely. A save removes the stored tendons of the type
    // and writes the rows in memory, so saving a part would lose the others; it must refuse before
    // touching a file.
    state.TendonEditor.TendonRowsComplete = false;
    const TendonMasterSession::SaveResult result = session.Save();
    EXPECT_EQ(result.Status, 1);
    EXPECT_TRUE(result.Refusal);
    EXPECT_EQ(files(), before);
}

// The transaction fails on its last file: neither file nor the memory moves.
TEST_F(TendonMaster, AFailedSaveOnOkKeepsTheDialogTheFilesAndTheEntries)
{
    session.Open(0);
    refuseTendonChanges();
    // Files, table and counter are noted after the tendon file was made to refuse changes, so the
    // comparison covers the effect of the save alone.
    const auto before = files();
    const auto table = state.Methods.MethodTable;
    const std::uint64_t generation = state.CatalogChanges.value();
    session.EditCell(4, 1, "190");
    session.EditPerStrand(PerStrandBox::TensileLoad, "110");
    // Noted after the entries, unlike the table above: the rows must keep the 190, not fall back
    // to the stored 183. The per-strand 110 likewise stays in the session and must not reach the
    // method table.
    const auto rows = state.TendonEditor.TendonRows;

    const TendonAccept ok = session.Accept();

    EXPECT_FALSE(ok.Close);
    EXPECT_EQ(ok.Status, TendonStepStatus::SaveFailed);
    const Message& box = testing::onlyMessage(sink);
    EXPECT_EQ(box.caption, "ＤＢエラー");
    EXPECT_NE(box.text.find(std::string(kTendonFileName)), std::string::npos) << box.text;
    EXPECT_EQ(files(), before);
    EXPECT_EQ(state.Methods.MethodTable, table);
    EXPECT_EQ(state.TendonEditor.TendonRows, rows);
    // An unmoved counter keeps caches from loading again for a save that did not take place.
    EXPECT_EQ(state.CatalogChanges.value(), generation);
    EXPECT_EQ(session.SteelTenLd()[0], 110);
    EXPECT_EQ(rowTexts(session.View(), 1)[3], "190");
}

struct SwitchCase {
    const char* name;
    bool steel; // a steel change, else a type change
};

class FailedSaveOnASwitch : public TendonMaster, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FailedSaveOnASwitch, StaysOnWhatIsShown)
{
    session.Open(0);
    refuseTendonChanges();
    const auto before = files();
    session.EditCell(4, 1, "190");
    const auto rows = state.TendonEditor.TendonRows;

    const TendonStep step = GetParam().steel ? session.ChooseSteel(1) : session.ChooseType(1);

    EXPECT_EQ(step.Status, TendonStepStatus::SaveFailed);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(step.View.SteelIndex, 0);
    EXPECT_EQ(step.View.Types.Selected, 0);
    EXPECT_EQ(state.SelectedTendonType, 0);
    // This is the row in the method table, not the position in the steel list: S-A is entry 0 of
    // the list and row 1 of the table.
    EXPECT_EQ(state.TendonEditor.CurSteelRow, 1);
    EXPECT_EQ(state.TendonEditor.TendonRows, rows);
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(, FailedSaveOnASwitch, ::testing::Values(SwitchCase{"Steel", true}, SwitchCase{"Type", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TendonMaster, ASteelThatCannotBeShownLeavesTheOneShownBefore)
{
    const TendonMasterOpening opening = session.Open(0);
    session.EditCell(4, 1, "190");

    // The order matters: S-A is saved first and S-Big is filled afterwards. The failure comes in
    // the second step, so the save stands while the display has to go back to S-A.
    const TendonStep step = session.ChooseSteel(entryOf(opening, "S-Big")); // 21 tendons

    EXPECT_EQ(step.Status, TendonStepStatus::FillFailed);
    ASSERT_TRUE(step.Refusal);
    EXPECT_EQ(step.Refusal->caption, "テンドン規格");
    EXPECT_EQ(step.View.Types, opening.View.Types);
    EXPECT_EQ(step.View.Plates, opening.View.Plates);
    EXPECT_EQ(step.View.SteelIndex, 0);
    // The grid brought back must hold the 190 and not the 183 read at opening.
    EXPECT_EQ(rowTexts(step.View, 1)[3], "190");
    EXPECT_EQ(state.TendonEditor.CurSteelRow, 1);
    EXPECT_EQ(state.TendonEditor.TendonRowCount, 3);
    // Had the flag stayed false after the failed fill, the following save would be refused
    // although S-A's rows are whole.
    EXPECT_TRUE(state.TendonEditor.TendonRowsComplete);
    EXPECT_EQ(tendonCell("TD_TENLD", {1, 1, 0, 0}), catalogdb::Value(190)); // saved before the switch
    EXPECT_FALSE(session.Busy());

    // Not stuck: the next change saves the steel shown, not nothing.
    session.EditCell(4, 1, "191");
    const TendonStep next = session.ChooseSteel(entryOf(opening, "KTB-A"));
    EXPECT_EQ(next.Status, TendonStepStatus::Done);
    EXPECT_EQ(tendonCell("TD_TENLD", {1, 1, 0, 0}), catalogdb::Value(191));
    // All three tendons must still be there. A row count or steel left over from the failed fill
    // would show up here as lost or foreign tendons.
    EXPECT_EQ(stored(1, 1, 0).size(), 3u);
    EXPECT_EQ(rowTexts(next.View, 1)[1], "K-1");
}

TEST_F(TendonMaster, ATypeThatCannotBeShownLeavesTheTypeShownBefore)
{
    const TendonMasterOpening opening = session.Open(0);
    session.EditCell(4, 1, "190");

    // Same sequence as for a steel, but within one steel: type 0 is saved, type 2 cannot be
    // filled, and type 0 must be on display again.
    const TendonStep step = session.ChooseType(2); // 21 tendons

    EXPECT_EQ(step.Status, TendonStepStatus::FillFailed);
    ASSERT_TRUE(step.Refusal);
    EXPECT_EQ(step.View.Types.Selected, 0);
    EXPECT_EQ(state.SelectedTendonType, 0);
    EXPECT_EQ(rowTexts(step.View, 1)[3], "190");
    EXPECT_TRUE(state.TendonEditor.TendonRowsComplete);
    EXPECT_EQ(stored(1, 1, 2).size(), 21u); // nothing of that type was lost

    session.EditCell(4, 1, "191");
    EXPECT_TRUE(session.Accept().Close);
    EXPECT_EQ(tendonCell("TD_TENLD", {1, 1, 0, 0}), catalogdb::Value(191));
    EXPECT_EQ(stored(1, 1, 0).size(), 3u);
}

// The delete of a save: every number from the first on, gaps or not, of
// that type only.
TEST_F(TendonMaster, DeletingFromANumberTakesEveryHigherNumberOfTheType)
{
    static constexpr CatalogFile kFiles[] = {CatalogFile::Tendon};
    ASSERT_EQ(SaveCatalogFiles(dir.path(), kFiles, sink, nullptr,
                               [](CatalogSaveRows& rows) {
                                   // The key is method code, method number, type and tendon
                                   // number. Type 1 holds the numbers 0, 1 and 5, so deleting from
                                   // 1 must take 1 and 5 and leave G0.
                                   rows.DeleteTendonsFrom({1, 1, 1, 1});
                               }),
              0);
    EXPECT_EQ(stored(1, 1, 1), (std::map<int, std::string>{{0, "G0"}}));
    EXPECT_EQ(stored(1, 1, 0).size(), 3u);
    // Type 2 and method 2 sort after the deleted range. Their 21 tendons each must remain, which
    // shows that the delete stops at the end of the type.
    EXPECT_EQ(stored(1, 1, 2).size(), 21u);
    EXPECT_EQ(stored(1, 2, 0).size(), 21u);
}

// ---- sub-dialogs, names, steels -------------------------------------------------------------

TEST_F(TendonMaster, ASubDialogChangesOnlyItsOwnFields)
{
    show(0, "SSL-CE");
    ASSERT_EQ(session.SubSetting().MethodDialog, TendonMethodDialog::SslCe);
    // The dialog works on a copy, so its changes reach the session through ApplySubDialogRows and
    // nowhere else.
    TendonRowArray rows = session.Rows();
    rows[0].intSslL2 = 450;
    rows[0].strName = "renamed"; // not the dialog's field
    // SSL-CE has a single tendon in slot 0. Values in a slot without a tendon must be dropped, or
    // a blank row would carry data.
    rows[1].intSslL2 = 999;      // an empty slot
    session.ApplySubDialogRows(rows);
    EXPECT_EQ(state.TendonEditor.TendonRows[0].intSslL2, 450);
    EXPECT_EQ(state.TendonEditor.TendonRows[0].strName, "L-1");
    EXPECT_EQ(state.TendonEditor.TendonRows[1].intSslL2, 0);

    ASSERT_TRUE(session.Accept().Close);
    EXPECT_EQ(tendonCell("TD_SSL_L2", {1, 7, 0, 0}), catalogdb::Value(450));
}

TEST_F(TendonMaster, TheSeeeDialogHandsBackItsMinimumLengths)
{
    show(1, "SEEE-1");
    ASSERT_EQ(session.SubSetting().Dialog, TendonSubDialog::Seee);
    TendonRowArray rows = session.Rows();
    rows[0].usrMinLen[1].intFix = 2500;
    // The same field is taken over from the SSL-CE dialog. Which fields count therefore depends on
    // the dialog of the steel shown, and here it has to stay 0.
    rows[0].intSslL2 = 77; // not the dialog's field
    session.ApplySubDialogRows(rows);
    EXPECT_EQ(state.TendonEditor.TendonRows[0].usrMinLen[1].intFix, 2500);
    EXPECT_EQ(state.TendonEditor.TendonRows[0].intSslL2, 0);
}

TEST_F(TendonMaster, RenamedPlatesShowTheChosenPlate)
{
    session.Open(0);
    NameList plates = PlateNutNames(state, sink).Open(NameKind::Plate).Names;
    // The index is the plate number. With number 2 unnamed, the list shrinks to P1 and the choice
    // falls back to plate number 0, so the plate columns must be filled again from that slot.
    plates[2].clear(); // the plate on display loses its name
    const std::optional<NameListModel> list = PlateNutNames(state, sink).Save(NameKind::Plate, plates);
    ASSERT_TRUE(list);
    const TendonStep step = session.NamesChanged(NameKind::Plate, *list);
    EXPECT_EQ(step.View.Plates.Items, (Texts{"P1"}));
    EXPECT_EQ(state.TendonEditor.CurPlateNo, 0);
    EXPECT_EQ(rowTexts(step.View, 1)[6], ""); // plate 0 has no side length
}

TEST_F(TendonMaster, ChangedSteelsKeepTheSteelOnDisplay)
{
    session.Open(0);
    session.EditCell(4, 1, "190");
    // KTB-A is row 6 of the method table but entry 1 of the list. Only the list is rebuilt; the
    // unsaved 190 of S-A must not be lost by reading the tendons again.
    state.Methods.MethodTable[6].strMeName = "KTB-B"; // renamed by the registration
    const TendonStep step = session.SteelsChanged();
    ASSERT_TRUE(step.Steels);
    EXPECT_EQ(step.Steels->Items[1], "KTB-B");
    EXPECT_EQ(step.Steels->SelectedIndex, 0);
    EXPECT_EQ(rowTexts(step.View, 1)[3], "190");
    EXPECT_EQ(state.TendonEditor.TendonRows[0].lngTenLd[0], 190);
}

// Choosing another steel normally saves the one being left. Here the steel left no longer exists,
// so the entry "U-2" is dropped, the display moves to the remaining steel and the files stay
// unchanged.
TEST_F(TendonMaster, ASteelDeletedWhileShownIsNotSaved)
{
    session.Open(3);
    const auto before = files();
    session.EditCell(2, 2, "U-2");
    state.Methods.MethodTable[13].strDltFlg = "1"; // U1
    const TendonStep step = session.SteelsChanged();
    ASSERT_TRUE(step.Steels);
    EXPECT_EQ(step.Steels->Items, (Texts{"U2"}));
    // CurSteelRow has to move along with the list; a later save would otherwise still be aimed at
    // the deleted U1.
    EXPECT_EQ(state.Methods.MethodTable[state.TendonEditor.CurSteelRow].strMeName, "U2");
    EXPECT_EQ(files(), before);
}

} // namespace
} // namespace tarvek::anchor
