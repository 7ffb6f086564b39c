// The condition inputs of the conditions form: what each entry and option
// writes into the case, the refusals, and the rules between inputs.

#include "anchorcalc/tests/forms/frmAnchorFixture.h"

#include "common/notentered.h"
#include "platform/widgets/FlatButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace tarvek::anchor::forms::testing {
namespace {

class FrmAnchorInputs : public ConditionsFormTest {};

// The angle entry stores tan 30° = 0.5773502... in sngAngFri, and the coefficient entry shows it
// rounded to five decimals. That is why the field is compared as a float but the entry with
// exactly 0.57735.
TEST_F(FrmAnchorInputs, PhiThirtyStoresItsTangentAndShowsIt)
{
    rec().bytEffClamp = 1;
    rec().bytAngType = 1;
    auto form = openForm();
    enter(*box(*form, "imTxt032_1"), QStringLiteral("30"));
    EXPECT_FLOAT_EQ(edited().sngAngFri, 0.57735f);
    EXPECT_EQ(box(*form, "imTxt032_0")->value(), 0.57735);
    EXPECT_TRUE(sink.messages.empty());
}

// Either entry rewrites the other: a coefficient of 1 gives atan 1 = 45 degrees.
TEST_F(FrmAnchorInputs, TheTwoFrictionEntriesStayInStep)
{
    rec().bytEffClamp = 1;
    auto form = openForm();
    enter(*box(*form, "imTxt032_0"), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(edited().sngAngFri, 1.0f);
    EXPECT_EQ(box(*form, "imTxt032_1")->value(), 45.0);

    // Clearing the angle stores 0 but leaves the coefficient entry blank, so an empty entry and a
    // stored 0 go together here.
    enter(*box(*form, "imTxt032_1"), QString());
    EXPECT_EQ(edited().sngAngFri, 0.0f);
    EXPECT_TRUE(box(*form, "imTxt032_0")->isEmpty());
}

TEST_F(FrmAnchorInputs, LettersInTauGiveTheNotANumberMessage)
{
    // Unit system 1, set by the fixture, makes usrCond[1] the entry that holds τ; the value is set
    // before the form opens so that there is something to restore.
    rec().usrCond[1].sngResFri = 0.5f;
    auto form = openForm();
    enter(*box(*form, "imTxt051"), QStringLiteral("abc"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "周面摩擦抵抗に数値以外の文字が入力されました。\r数値を入力してください。");
    EXPECT_EQ(sink.messages[0].caption, "入力エラー");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(edited().usrCond[1].sngResFri, 0.5f);
    EXPECT_EQ(box(*form, "imTxt051")->value(), 0.5); // the stored value came back
}

TEST_F(FrmAnchorInputs, AZeroPlannedSafetyFactorIsOutOfRangeAndTheStoredOneComesBack)
{
    // Formula 0 is the one that uses the planned safety factor; with formula 1 its entry is
    // disabled.
    rec().bytCalType = 0;
    rec().sngPSafetyFac = 1.2f;
    auto form = openForm();
    // A typed 0 is below 0.01 and refused, whereas clearing the same entry is accepted and stores
    // 0.
    enter(*box(*form, "imTxt031"), QStringLiteral("0"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "計画安全率に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    EXPECT_FLOAT_EQ(edited().sngPSafetyFac, 1.2f);
    EXPECT_EQ(box(*form, "imTxt031")->text(), QStringLiteral("1.20"));
}

TEST_F(FrmAnchorInputs, TauTakesTheRangeOfTheUnitSystem)
{
    {
        // The unit picks the index of usrCond, the range and the format of τ together: 25 is
        // stored in usrCond[0] and shown with one decimal in unit 0, but exceeds 9.99 in unit 1.
        // Each block opens its own form after setting the unit.
        lib.Set_pintUnit(0);
        auto form = openForm();
        enter(*box(*form, "imTxt051"), QStringLiteral("25"));
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(edited().usrCond[0].sngResFri, 25.0f);
        EXPECT_EQ(box(*form, "imTxt051")->text(), QStringLiteral("25.0"));
        EXPECT_EQ(child<QLabel>(*form, QStringLiteral("lbl052_0"))->text(), QStringLiteral("(kgf/cm2)"));
    }
    {
        lib.Set_pintUnit(1);
        rec().usrCond[1].sngResFri = 0.0f;
        auto form = openForm();
        enter(*box(*form, "imTxt051"), QStringLiteral("25"));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "周面摩擦抵抗に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
        EXPECT_EQ(edited().usrCond[1].sngResFri, 0.0f);
        EXPECT_EQ(child<QLabel>(*form, QStringLiteral("lbl052_0"))->text(), QStringLiteral("(N/mm2)"));
    }
}

// A refusal of the diameter sends nothing to the message sink; its text is left in
// LastInputMessage and the stored diameter comes back into the entry. Code that watches the sink
// alone would not notice it.
TEST_F(FrmAnchorInputs, TheDrillingDiameterIsCheckedWithoutABox)
{
    validWallCase();
    rec().intHSakukouType = 1;
    rec().intHSakukou = 90;
    auto form = openForm();
    widgets::NumberBox& diameter = *box(*form, "imTSakukou");

    enter(diameter, QStringLiteral("12a"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(state().LastInputMessage, "削孔径に数値以外の文字が入力されました。\r数値を入力してください。");
    EXPECT_EQ(edited().intHSakukou, 90);
    EXPECT_EQ(diameter.value(), 90.0);

    // One above the upper limit of 999.
    enter(diameter, QStringLiteral("1000"));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(state().LastInputMessage, "削孔径に範囲外の数値が入力されました。\r入力範囲：1 ～ 999");
    EXPECT_EQ(edited().intHSakukou, 90);

    enter(diameter, QStringLiteral("115"));
    EXPECT_EQ(edited().intHSakukou, 115);
}

TEST_F(FrmAnchorInputs, ClearingAnAngleMeansNotEnteredAndClearingTauMeansZero)
{
    validWallCase();
    auto form = openForm();
    EXPECT_TRUE(enter(*box(*form, "imTxt025_0"), QString()));
    // An angle needs its own mark for a blank, because 0.0 degrees is within the range that the
    // angle accepts; for τ a blank simply becomes 0.
    EXPECT_TRUE(isNotEntered(edited().sngIncLow));
    showTab(*form, 2);
    enter(*box(*form, "imTxt051"), QString());
    EXPECT_EQ(edited().usrCond[1].sngResFri, 0.0f);
    EXPECT_TRUE(sink.messages.empty());
}

// Clearing τ, τa, Fs, the rounding unit or PFs stores 0 and the entry shows
// that 0 (in its format), not a blank the case does not hold.
TEST_F(FrmAnchorInputs, AClearedValueEntryStoresZeroAndShowsIt)
{
    // Each case names an entry, the field it must write and the text of a zero in that entry's
    // format. The field is reached through a function so that one lambda serves both to set the
    // value beforehand and to read it afterwards.
    struct Case {
        const char* entry;
        std::function<float&(typANCINF&)> field;
        const char* shown;
    };
    const Case cases[] = {
        {"imTxt051", [](typANCINF& r) -> float& { return r.usrCond[1].sngResFri; }, "0.00"},
        {"imTxt052", [](typANCINF& r) -> float& { return r.usrCond[1].sngStrsFri; }, "0.00"},
        {"imTxt053", [](typANCINF& r) -> float& { return r.usrCond[0].sngDSafetyFac; }, "0.0"},
        {"imTxt054", [](typANCINF& r) -> float& { return r.usrCond[0].sngRndUnit; }, "0.0"},
        {"imTxt031", [](typANCINF& r) -> float& { return r.sngPSafetyFac; }, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        rec().bytCalType = 0;
        // Starting from 1.5 proves that the 0 checked below was written by the clearing and was
        // not there already.
        c.field(rec()) = 1.5f;
        auto form = openForm();
        EXPECT_TRUE(enter(*box(*form, c.entry), QString()));
        // The accessors take a case they may change, while edited() gives a const reference, so a
        // copy is needed to read through them.
        typANCINF after = edited();
        EXPECT_EQ(c.field(after), 0.0f);
        EXPECT_EQ(box(*form, c.entry)->value(), 0.0);
        EXPECT_EQ(box(*form, c.entry)->text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(sink.messages.empty());
    }
}

// A refused angle behaves unlike a refused τ or safety factor: the entry goes blank instead of
// showing the stored value again, while the case keeps its 20 degrees. After the refusal the entry
// and the case thus differ, and the false result of the check is what tells the caller.
TEST_F(FrmAnchorInputs, ARefusedAngleEmptiesTheEntryKeepsTheFocusAndTheCase)
{
    validWallCase();
    auto form = openForm();
    EXPECT_FALSE(enter(*box(*form, "imTxt025_1"), QStringLiteral("95")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "終了角度に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 90.0");
    EXPECT_TRUE(box(*form, "imTxt025_1")->isEmpty());
    EXPECT_EQ(edited().sngIncUpp, 20.0f);
}

TEST_F(FrmAnchorInputs, UncheckingOneFunctionChecksTheOther)
{
    auto form = openForm(); // restraining on, tightening off
    // Only the frames of the front tab are enabled, so the isEnabled() checks below would fail for
    // the wrong reason without this.
    showTab(*form, 1);
    auto* restraining = child<QCheckBox>(*form, QStringLiteral("chkEff_0"));
    auto* tightening = child<QCheckBox>(*form, QStringLiteral("chkEff_1"));
    ASSERT_TRUE(restraining->isChecked());
    ASSERT_FALSE(tightening->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*form, QStringLiteral("opt032_0"))->isEnabled());

    // At least one function stays on: switching off the restraining one turns the tightening one
    // on and sets bytEffPul and bytEffClamp to match. The friction inputs belong to tightening, so
    // they become usable at the same moment, though just the entry of the chosen option does.
    restraining->click();
    EXPECT_TRUE(tightening->isChecked());
    EXPECT_EQ(edited().bytEffPul, 0);
    EXPECT_EQ(edited().bytEffClamp, 1);
    EXPECT_TRUE(child<QRadioButton>(*form, QStringLiteral("opt032_0"))->isEnabled());
    EXPECT_TRUE(box(*form, "imTxt032_0")->isEnabled());
    EXPECT_FALSE(box(*form, "imTxt032_1")->isEnabled());
}

TEST_F(FrmAnchorInputs, TheFrictionInputFollowsItsOption)
{
    rec().bytEffClamp = 1;
    auto form = openForm();
    showTab(*form, 1);
    // Option 1 hands the input over from the coefficient to the angle; exactly one of the two
    // entries is open at a time, since each is computed from the other.
    click(*form, "opt032_1");
    EXPECT_EQ(edited().bytAngType, 1);
    EXPECT_FALSE(box(*form, "imTxt032_0")->isEnabled());
    EXPECT_TRUE(box(*form, "imTxt032_1")->isEnabled());
}

TEST_F(FrmAnchorInputs, TheFormulaChoiceAndItsPlannedSafetyFactor)
{
    auto form = openForm(); // formula 1
    showTab(*form, 1);
    EXPECT_FALSE(box(*form, "imTxt031")->isEnabled());
    // A click on a line of the upper formula chooses formula 0.
    QTest::mouseClick(child<QLabel>(*form, QStringLiteral("lbl030_1")), Qt::LeftButton);
    // The click on the label must do all that the option button does: store formula 0, check the
    // button and open the planned safety factor, which formula 0 needs.
    EXPECT_EQ(edited().bytCalType, 0);
    EXPECT_TRUE(child<QRadioButton>(*form, QStringLiteral("opt031_0"))->isChecked());
    EXPECT_TRUE(box(*form, "imTxt031")->isEnabled());
    click(*form, "opt031_1");
    EXPECT_EQ(edited().bytCalType, 1);
    EXPECT_FALSE(box(*form, "imTxt031")->isEnabled());
}

TEST_F(FrmAnchorInputs, PerAnchorForceDisablesTheSpacingUnlessAMaintenanceWall)
{
    // The columns are the two library flags and whether the spacing stays open once the force is
    // given per anchor. Both flags must be set for that; either one alone is not enough.
    const struct {
        bool ijikanri;
        bool dodome;
        bool spacing;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        // Sets bytHorUnit to 0, per metre, in each round, so that the spacing is enabled before
        // the click and the change can be seen.
        validWallCase();
        lib.IsIjikanri(c.ijikanri);
        lib.DodomeSuihei(c.dodome);
        auto form = openForm();
        EXPECT_TRUE(box(*form, "imNumDodome_1")->isEnabled());
        click(*form, "optDodome_1");
        // The choice between per metre and per anchor is kept in usrHor[0] even though unit system
        // 1 is in force; only the force itself has an entry for each unit system.
        EXPECT_EQ(edited().usrHor[0].bytHorUnit, 1);
        EXPECT_EQ(box(*form, "imNumDodome_1")->isEnabled(), c.spacing) << c.ijikanri << c.dodome;
        EXPECT_EQ(child<QLabel>(*form, QStringLiteral("lblDodomeUnit"))->text(), QStringLiteral("(kN/本)"));
    }
}

TEST_F(FrmAnchorInputs, TheBuildingStandardShowsItsOwnInputs)
{
    // The two rounding units differ so that the entry shows which one it was loaded from. For this
    // field the index of usrCond is the standard, not the unit system: 0.5 belongs to standard 0
    // and 1.5 to the building standard.
    rec().usrCond[0].sngRndUnit = 0.5f;
    rec().usrCond[1].sngRndUnit = 1.5f;
    rec().usrCond[1].sngStrsFri = 0.3f;
    auto form = openForm();
    EXPECT_FALSE(child<QWidget>(*form, QStringLiteral("bondRow_0"))->isHidden());
    EXPECT_TRUE(child<QWidget>(*form, QStringLiteral("bondRow_1"))->isHidden());
    EXPECT_EQ(box(*form, "imTxt054")->value(), 0.5);

    click(*form, "opt012_1");
    EXPECT_EQ(edited().bytAssType, 1);
    EXPECT_TRUE(child<QWidget>(*form, QStringLiteral("bondRow_0"))->isHidden());  // τ
    EXPECT_FALSE(child<QWidget>(*form, QStringLiteral("bondRow_1"))->isHidden()); // τa
    EXPECT_TRUE(child<QWidget>(*form, QStringLiteral("bondRow_2"))->isHidden());  // Fs
    EXPECT_TRUE(child<QWidget>(*form, QStringLiteral("fra041_0"))->isHidden());
    EXPECT_FALSE(child<QWidget>(*form, QStringLiteral("fra041_1"))->isHidden());
    EXPECT_EQ(box(*form, "imTxt054")->value(), 1.5);
    EXPECT_EQ(box(*form, "imTxt052")->value(), 0.3);

    // The rounding unit entered now is the building standard's.
    enter(*box(*form, "imTxt054"), QStringLiteral("2"));
    EXPECT_EQ(edited().usrCond[1].sngRndUnit, 2.0f);
    // The entry is shared by both standards, so writing it under one must leave the other's value
    // alone.
    EXPECT_EQ(edited().usrCond[0].sngRndUnit, 0.5f);
}

TEST_F(FrmAnchorInputs, TheRankOptionSetsTheTensileCase)
{
    auto form = openForm();
    // The number at the end of the option's name is the value stored in bytTensType.
    click(*form, "opt041_2");
    EXPECT_EQ(edited().bytTensType, 2);
}

// The entry of the required horizontal force writes the entry of the unit
// system in force, which the record check and the design force read.
TEST_F(FrmAnchorInputs, TheHorizontalForceGoesIntoTheEntryOfTheUnitInForce)
{
    const struct {
        std::int16_t unit;
        const char* perMetre;
    } cases[] = {{0, "tf/m"}, {1, "kN/m"}};
    for (const auto& c : cases) {
        validWallCase();
        // Different forces in the two entries reveal a read or write at the wrong index. In unit
        // 1, typing 12.5 must change usrHor[1] from 70 to 12.5 and leave the 7 in usrHor[0]; the
        // two are not converted into each other.
        rec().usrHor[0].sngHori = 7.0f;
        rec().usrHor[1].sngHori = 70.0f;
        lib.Set_pintUnit(c.unit);
        auto form = openForm();
        widgets::NumberBox& force = *box(*form, "imNumDodome_0");
        EXPECT_EQ(force.value(), c.unit == 0 ? 7.0 : 70.0);
        EXPECT_EQ(child<QRadioButton>(*form, QStringLiteral("optDodome_0"))->text(), QString::fromUtf8(c.perMetre));

        enter(force, QStringLiteral("12.5"));
        const auto other = static_cast<std::size_t>(1 - c.unit);
        EXPECT_EQ(edited().usrHor[static_cast<std::size_t>(c.unit)].sngHori, 12.5f);
        EXPECT_EQ(edited().usrHor[other].sngHori, c.unit == 0 ? 70.0f : 7.0f);
    }
}

TEST_F(FrmAnchorInputs, ARefusedForceOrSpacingEmptiesItsEntryAndField)
{
    validWallCase();
    auto form = openForm();
    enter(*box(*form, "imNumDodome_1"), QStringLiteral("12"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "水平間隔に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9.99");
    // A refused spacing loses its stored value too: the 2.0 of the wall case becomes 0 and the
    // entry goes blank. The angles, τ and the safety factor keep theirs, so the kinds of entry
    // cannot share one refusal routine as it stands.
    EXPECT_EQ(edited().sngHInterval, 0.0f);
    EXPECT_TRUE(box(*form, "imNumDodome_1")->isEmpty());

    // The entry has two decimals, so 2.345 is rounded to 2.35 before it is stored; otherwise the
    // calculation would use a spacing the user never sees.
    enter(*box(*form, "imNumDodome_1"), QStringLiteral("2.345"));
    EXPECT_FLOAT_EQ(edited().sngHInterval, 2.35f); // what it shows is what it holds
}

TEST_F(FrmAnchorInputs, TypingTheForceStoresItAtOnce)
{
    validWallCase();
    auto form = openForm();
    widgets::NumberBox& force = *box(*form, "imNumDodome_0");
    // The value has to arrive in the case by the edit signal alone, as the entry is not left and
    // no check runs.
    type(force, QStringLiteral("55.5"));
    EXPECT_EQ(edited().usrHor[1].sngHori, 55.5f);
    // A lone point is not yet a number: the force falls to 0 and the entry is emptied, so the 55.5
    // stored a moment ago does not survive behind it.
    type(force, QStringLiteral("."));
    EXPECT_EQ(edited().usrHor[1].sngHori, 0.0f);
    EXPECT_TRUE(force.text().isEmpty());
}

TEST_F(FrmAnchorInputs, TheReferenceButtonsPickIntoTheCase)
{
    rec().usrCond[1].sngResFri = 0.4f;
    rec().usrCond[0].sngDSafetyFac = 2.5f;
    auto form = openForm();
    // A click on a disabled button does nothing in Qt, so the tab with the reference buttons has
    // to be in front first.
    showTab(*form, 2);
    // Set to 0 so that the 1 found after the click is known to come from the button's handler.
    state().DialogMode = 0;
    services.pickedValue = 0.75f;
    services.pickedText = QStringLiteral(" 0.75 ");
    click(*form, "cmdEx_0");
    EXPECT_EQ(state().DialogMode, 1);
    EXPECT_EQ(services.calls.back(), "PickCriteriaValue:0");
    // The picker is opened with the value the case holds now, and its answer then replaces that
    // value in both the case and the entry.
    EXPECT_EQ(services.pickInValue, 0.4f);
    EXPECT_EQ(edited().usrCond[1].sngResFri, 0.75f);
    EXPECT_EQ(box(*form, "imTxt051")->value(), 0.75);

    services.pickedValue = 3.0f;
    services.pickedText = QStringLiteral(" 3.0  ");
    click(*form, "cmdEx_2");
    EXPECT_EQ(services.calls.back(), "PickCriteriaValue:2");
    EXPECT_EQ(edited().usrCond[0].sngDSafetyFac, 3.0f);

    // A cancelled picker changes nothing.
    services.answer = 0;
    // The fake writes its value through the reference even when it answers 0, so the form has to
    // look at the answer before it takes the value: 9.0 must be dropped and 3.0 kept.
    services.pickedValue = 9.0f;
    click(*form, "cmdEx_2");
    EXPECT_EQ(edited().usrCond[0].sngDSafetyFac, 3.0f);
}

TEST_F(FrmAnchorInputs, TheDiameterPickerFillsTheFixedDiameter)
{
    validWallCase();
    // Type 1 is the fixed diameter, the one for which the picker button is enabled.
    rec().intHSakukouType = 1;
    auto form = openForm();
    EXPECT_TRUE(child<QWidget>(*form, QStringLiteral("CmdFai"))->isEnabled());
    click(*form, "CmdFai");
    // 135 is the diameter the fake picker hands back by default, not a value of the wall case.
    EXPECT_EQ(edited().intHSakukou, 135);
    EXPECT_EQ(box(*form, "imTSakukou")->value(), 135.0);

    // Leaving the fixed diameter closes the picker again, since its result would have no use.
    click(*form, "OptSakukou_0");
    EXPECT_EQ(edited().intHSakukouType, 0);
    EXPECT_FALSE(child<QWidget>(*form, QStringLiteral("CmdFai"))->isEnabled());
}

TEST_F(FrmAnchorInputs, EachExplanationButtonShowsItsExplanation)
{
    validWallCase();
    auto form = openForm();
    const struct {
        const char* button;
        int tab;
        ConditionsExplanation which;
    } cases[] = {
        {"TvFlatBtn1", 2, ConditionsExplanation::AnchorSelection},
        {"TvFlatBtn5", 0, ConditionsExplanation::Inclination},
    };
    for (const auto& c : cases) {
        showTab(*form, c.tab);
        click(*form, c.button);
        // Asserted rather than expected, because back() on an empty vector is undefined.
        ASSERT_FALSE(services.explanations.empty());
        EXPECT_EQ(services.explanations.back(), c.which) << c.button;
    }
    // The explanations on tab 1 are tried on a landslide case. A form takes the case when it
    // loads, so a second one is opened after the change instead of reusing the first.
    validLandslideCase();
    auto landslide = openForm();
    showTab(*landslide, 1);
    click(*landslide, "TvFlatBtn2");
    EXPECT_EQ(services.explanations.back(), ConditionsExplanation::PlannedSafety);
    click(*landslide, "TvFlatBtn3");
    EXPECT_EQ(services.explanations.back(), ConditionsExplanation::Functions);
    click(*landslide, "TvFlatBtn4");
    EXPECT_EQ(services.explanations.back(), ConditionsExplanation::Formula);
}

} // namespace
} // namespace tarvek::anchor::forms::testing
