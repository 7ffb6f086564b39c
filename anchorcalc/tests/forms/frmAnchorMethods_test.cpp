// The method choice and the method/tendon grid of the conditions form.

#include "anchorcalc/tests/forms/frmAnchorFixture.h"

#include "platform/widgets/VbColor.h"

#include <QLabel>
#include <QRadioButton>

namespace tarvek::anchor::forms::testing {
namespace {

using widgets::CellType;

// Drives the conditions form through its method grid, option buttons and detail buttons, then
// compares the grid, the edited case and the shared state after each step. The state and the case
// entries are set before openForm(), because the form fills its grid and lists while loading.
// Dialogs are played by services: a handler writes into the reference arguments and
// services.answer decides whether the form takes them. Entries, grid rows and the method table
// describe the same selection, so many tests check more than one of them after a single action.
class FrmAnchorMethods : public ConditionsFormTest {
protected:
    // Emits the grid's own signal instead of sending a mouse event, so the cell need not be on
    // screen. The column comes before the row, and both count from 1.
    static void pressCell(widgets::SpreadGrid& g, int col, int row) { emit g.buttonClicked(col, row); }
    // The active cell is set and any selection dropped before the paste, so that the text has a
    // single target cell.
    static void typeCell(widgets::SpreadGrid& g, int col, int row, const QString& text)
    {
        g.setActiveCell(col, row);
        g.clearSelection();
        g.pasteText(text);
    }
};

TEST_F(FrmAnchorMethods, TheCaseEntriesFillTheGridAndTheSelectedTypeList)
{
    // RSI (1, 17) type 0 and KP (1, 18) types 0 and 1, in table order.
    setEntries({tendon(1, 17, 0, 0.6f), tendon(1, 18, 0, 0.8f), tendon(1, 18, 1, 0.0f)});
    auto form = openForm();
    widgets::SpreadGrid& g = *grid(*form);
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("RSIグラウンドアンカー"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("KP5"));
    // 0.8f widened to double is about 0.8000000119, so this exact match shows that the cell holds
    // the decimal value and not the raw float.
    EXPECT_EQ(g.number(3, 2), 0.8);
    EXPECT_TRUE(g.text(3, 3).isEmpty()); // 0 shows empty
    EXPECT_EQ(g.cellType(4, 1), CellType::Button);
    // RSI needs its detail settings: not yet set.
    EXPECT_EQ(g.text(5, 1), QStringLiteral("未設定"));
    EXPECT_EQ(g.backColor(5, 1), QColor(255, 210, 210));
    EXPECT_EQ(g.cellType(6, 1), CellType::Button);
    // KP has no detail settings: its state cell shows a dash, and column 6 holds static text where
    // the RSI row has a button.
    EXPECT_EQ(g.text(5, 2), QStringLiteral("－"));
    EXPECT_EQ(g.cellType(6, 2), CellType::StaticText);
    EXPECT_EQ(g.headerText(1, 3), QStringLiteral("ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ\nの許容付着\n応力度\nτb(N/mm2)"));

    const auto& list = state().Methods.SelectedTypeList;
    // Three entries give four items, because the list ends with a {0, 0} element.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (SelectedType{17, 0}));
    EXPECT_EQ(list[1], (SelectedType{18, 0}));
    EXPECT_EQ(list[2], (SelectedType{18, 1}));
    EXPECT_EQ(list[3], (SelectedType{0, 0}));
    // The method table is indexed by method code and SelFlag by type, so entry (1, 18, 1) sets
    // [18].SelFlag[1].
    EXPECT_EQ(state().Methods.MethodTable[18].SelFlag[1], 1);
}

TEST_F(FrmAnchorMethods, TheSelectionWindowGetsTheCaseTypesTickedThroughTheIdMap)
{
    setEntries({tendon(1, 18, 1)}); // KP6: method code 18 is method number 28
    state().CurSelectType = 1;
    auto form = openForm();
    EXPECT_EQ(form->idMap().RevToOldId(18), 28);
    showTab(*form, 2);
    // Answer 0 is Cancel. The window still receives its list, so the offer can be checked without
    // the case changing.
    services.answer = 0;
    click(*form, "CmdAncSelect");
    EXPECT_EQ(services.count("frmAllAnchorList"), 1);
    ASSERT_EQ(services.listOffered.size(), 1u);
    // Code 18 passes through the id map and becomes 28, while type 1 stays as the case stores it.
    EXPECT_EQ(services.listOffered[0], "28:1");
    // Cancelled: the case keeps its entry.
    EXPECT_EQ(edited().intTendonNum, 1);
    EXPECT_EQ(edited().usrTENDON[0].intMeCode, 18);
}

TEST_F(FrmAnchorMethods, AConfirmedListBecomesTheCaseEntries)
{
    state().CurSelectType = 1;
    auto form = openForm();
    showTab(*form, 2);
    services.onAllList = [](CSelectAncList& list, std::int16_t& numType) {
        // tick() counts types from 1, the case from 0: {28, 1} comes back as (18, 0), which is
        // KP5. EHD is ticked last and yet must become the first entry.
        tick(list, {{28, 1}, {28, 2}, {1, 1}}); // KP5, KP6 and EHD5
        // numType is a reference. The 0 written here has to arrive in CurSelectAncNumType.
        numType = 0;
    };
    click(*form, "CmdAncSelect");
    ASSERT_EQ(edited().intTendonNum, 3);
    EXPECT_EQ(edited().usrTENDON[0].strAncName, "EHDアンカー"); // table order: EHD (1, 10) before KP (1, 18)
    EXPECT_EQ(edited().usrTENDON[1].strStaName, "KP5");
    EXPECT_EQ(edited().usrTENDON[2].strStaName, "KP6");
    EXPECT_EQ(grid(*form)->maxRows(), 3);
    EXPECT_EQ(state().CurSelectAncNumType, 0);
    EXPECT_EQ(state().Methods.SelectedTypeList[1], (SelectedType{18, 0}));
}

TEST_F(FrmAnchorMethods, TheSearchOptionOpensTheSearchWindowWithTheFilter)
{
    state().CurSelectType = 0;
    auto filter = std::make_shared<CDataCheck>();
    // The first of the four flags is read back as Mark(4) and the second as Mark(5), so the
    // handler below moves the mark from 4 to 5.
    filter->setKataType({true, false, false, false});
    state().CurDataCheck = filter;
    auto form = openForm();
    EXPECT_EQ(form->methodList().Count(), 0); // the search builds its own list
    EXPECT_TRUE(form->filter().Mark(4));
    showTab(*form, 2);
    services.onSearchList = [](CSelectAncList& list, std::int16_t&, CDataCheck& f) {
        auto method = std::make_shared<CSelectAnc>();
        method->AncNo = 28;
        auto type = method->PCTypeList()->AddNew();
        // Only a checked type becomes an entry. Method number 28 is turned back into code 18 on
        // the way into the case.
        type->IsCheck = true;
        list.Add(method);
        f.setKataType({false, true, false, false});
    };
    click(*form, "CmdAncSelect");
    EXPECT_EQ(services.count("frmSelectAnchorList"), 1);
    EXPECT_EQ(edited().intTendonNum, 1);
    EXPECT_EQ(edited().usrTENDON[0].intMeCode, 18);
    // The edited filter is in the form as soon as the search window is confirmed, but it reaches
    // CurDataCheck only with OK.
    EXPECT_TRUE(form->filter().Mark(5));

    click(*form, "CmdOK");
    ASSERT_TRUE(state().CurDataCheck);
    EXPECT_TRUE(state().CurDataCheck->Mark(5));
    EXPECT_FALSE(filter->Mark(5)); // the caller's object was never written
}

TEST_F(FrmAnchorMethods, ChangingTheOptionWithRowsAsksFirst)
{
    setEntries({tendon(1, 18, 0)});
    state().CurSelectType = 1;
    auto form = openForm();
    showTab(*form, 2);

    sink.answerWith = MessageAnswer::No;
    click(*form, "OptSelectAncType_2");
    // The click has already moved the radio button, so on No the form must put option 1 back.
    // Exactly one message also shows that this step back does not ask again.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "現在選択中のアンカーが全て削除されます。よろしいですか？");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(child<QRadioButton>(*form, QStringLiteral("OptSelectAncType_1"))->isChecked());
    EXPECT_EQ(state().CurSelectType, 1);
    EXPECT_EQ(edited().intTendonNum, 1);
    EXPECT_EQ(grid(*form)->maxRows(), 1);

    // Yes empties the selection everywhere it is held: the case entries, the grid rows and the
    // flags in the method table.
    sink.answerWith = MessageAnswer::Yes;
    click(*form, "OptSelectAncType_2");
    EXPECT_EQ(state().CurSelectType, 2);
    EXPECT_EQ(state().CurSelectAncNumType, 0);
    EXPECT_EQ(edited().intTendonNum, 0);
    EXPECT_EQ(grid(*form)->maxRows(), 0);
    EXPECT_EQ(state().Methods.MethodTable[18].SelFlag[0], 0);
    // Option 2 offers the permanent methods only.
    ASSERT_GT(form->methodList().Count(), 0);
    for (const auto& method : form->methodList()) {
        EXPECT_TRUE(method->IsEikyuu) << method->AncName;
    }

    // With an empty grid nothing is asked.
    sink.messages.clear();
    click(*form, "OptSelectAncType_1");
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(state().CurSelectAncNumType, 1);
}

TEST_F(FrmAnchorMethods, ABondStressTypedInSiChangesOnlyTheSiValue)
{
    setEntries({tendon(1, 18, 0, 0.8f)});
    auto form = openForm();
    showTab(*form, 2);
    // Bond stresses are kept per unit system: index 1 is SI, index 0 gravitational. The 5.0 in
    // slot 0 is left as it was, with no conversion of the typed 1.25. In the method table the unit
    // index comes first and the type second.
    typeCell(*grid(*form), 3, 1, QStringLiteral("1.25"));
    EXPECT_EQ(edited().usrTENDON[0].sngStrsAdh[1], 1.25f);
    EXPECT_EQ(edited().usrTENDON[0].sngStrsAdh[0], 5.0f);
    EXPECT_EQ(state().Methods.MethodTable[18].SelStrsAdh[1][0], 1.25f);
}

TEST_F(FrmAnchorMethods, TheReferenceButtonChoosesTheSheetOfTheRow)
{
    // KTB (1, 6), KP (1, 18), wedge (1, 19).
    setEntries({tendon(1, 6, 0), tendon(1, 18, 0, 0.8f), tendon(1, 19, 0)});
    auto form = openForm();
    widgets::SpreadGrid& g = *grid(*form);
    EXPECT_EQ(g.text(3, 1), QStringLiteral("－"));

    // Starts at 0 so that the 1 set by opening the picker can be seen.
    state().DialogMode = 0;
    services.bondPicked = 1.1f;
    pressCell(g, 4, 2);
    EXPECT_EQ(state().DialogMode, 1);
    // The sheet follows from the method of the row: 10 for KP, 11 for the wedge anchor, 0 for KTB.
    // The picker starts from the stress the entry has now, 0.8.
    EXPECT_EQ(services.bondChoice, 10);
    EXPECT_EQ(services.bondIn, 0.8f);
    EXPECT_EQ(form->bondTableChoice(), 10);
    EXPECT_EQ(edited().usrTENDON[1].sngStrsAdh[1], 1.1f);
    EXPECT_EQ(g.number(3, 2), 1.1);

    // The wedge anchor and KTB have no bond stress: nothing opens.
    pressCell(g, 4, 3);
    EXPECT_EQ(form->bondTableChoice(), 11);
    pressCell(g, 4, 1);
    EXPECT_EQ(form->bondTableChoice(), 0);
    // The count is still 1 from the KP row, although bondTableChoice() changed with each of the
    // two later presses.
    EXPECT_EQ(services.count("PickBondStress"), 1);

    // A cancelled picker changes nothing.
    services.answer = 0;
    // 2.0 differs from the stored 1.1, so a value taken in spite of the cancel would show.
    services.bondPicked = 2.0f;
    pressCell(g, 4, 2);
    EXPECT_EQ(edited().usrTENDON[1].sngStrsAdh[1], 1.1f);
}

TEST_F(FrmAnchorMethods, TheSslPDetailStoresK0FromPoissonsRatio)
{
    setEntries({tendon(1, 16, 0)});
    auto form = openForm();
    widgets::SpreadGrid& g = *grid(*form);
    EXPECT_EQ(g.text(5, 1), QStringLiteral("未設定"));
    services.onSSLPM = [](std::int16_t& genba, std::int16_t&, std::int16_t&, float&, float& fs, float& mk, float& qu,
                          float& poisson, float& fai, float&) {
        genba = 0;
        fs = 2.5f;
        mk = 3.0f;
        qu = 1.0f;
        poisson = 0.3f;
        fai = 30.0f;
    };
    pressCell(g, 6, 1);
    EXPECT_EQ(services.sslpmAncType, 1);
    const TypDetailItemInf& d = edited().usrTENDONDetail[0];
    // k0 is ν / (1 - ν) rounded to three decimals: 0.3 / 0.7 = 0.42857 gives 0.429. The tolerance
    // of EXPECT_FLOAT_EQ is a few float steps, so the unrounded quotient would fail.
    EXPECT_FLOAT_EQ(d.sngk0, 0.429f);
    EXPECT_EQ(d.sngHakaiAnzenritu, 2.5f);
    EXPECT_EQ(d.sngHeisokuAnzenritu, 3.0f);
    EXPECT_EQ(g.text(5, 1), QStringLiteral("済"));
    EXPECT_EQ(g.backColor(5, 1), QColor(255, 255, 255));
    // Poisson's ratio itself is kept too, in the method table's copy of the detail.
    EXPECT_EQ(state().Methods.MethodTable[16].SelDetail[0].sngPoason, 0.3f);
}

TEST_F(FrmAnchorMethods, TheRsiDetailMarksItsStateCell)
{
    setEntries({tendon(1, 17, 1)});
    // Set in the library's case before opening, because the form works on its own copy. Index 1 is
    // the SI value, which the RSI dialog must receive.
    rec().usrCond[1].sngResFri = 0.45f;
    auto form = openForm();
    widgets::SpreadGrid& g = *grid(*form);

    services.onRSI = [](float& tauR, float& tauTa) {
        // The dialog is confirmed both times with the same tauTa, so tauR alone decides the state:
        // 0 leaves the row unset, 1.5 completes it.
        tauR = 0.0f;
        tauTa = 0.5f;
    };
    pressCell(g, 6, 1);
    EXPECT_EQ(services.rsiTau, 0.45f);
    EXPECT_EQ(g.text(5, 1), QStringLiteral("未設定"));
    EXPECT_EQ(g.backColor(5, 1), QColor(255, 210, 210));

    services.onRSI = [](float& tauR, float& tauTa) {
        tauR = 1.5f;
        tauTa = 0.5f;
    };
    pressCell(g, 6, 1);
    EXPECT_EQ(edited().usrTENDONDetail[0].RSI_TauR, 1.5f);
    EXPECT_EQ(g.text(5, 1), QStringLiteral("済"));
    EXPECT_EQ(g.backColor(5, 1), QColor(255, 255, 255));
}

TEST_F(FrmAnchorMethods, TheCaseWideDetailsAndACancelledDialog)
{
    // SSL-CE (1, 7) and SEEE F-TA (2, 1, type 2).
    setEntries({tendon(1, 7, 0), tendon(2, 1, 2)});
    auto form = openForm();
    widgets::SpreadGrid& g = *grid(*form);
    services.onSEEE = [](std::int16_t& bind) { bind = 1; };
    pressCell(g, 6, 2);
    // The SEEE setting belongs to the whole case, unlike the sngSigmaca below, which is stored in
    // the detail of its own entry.
    EXPECT_EQ(edited().bytBindType, 1);
    EXPECT_EQ(g.text(5, 2), QStringLiteral("済"));

    services.answer = 0;
    services.onSSLCE = [](float& sigmaca) { sigmaca = 20.0f; };
    pressCell(g, 6, 1);
    EXPECT_EQ(services.sslceType, 1);
    // The handler wrote 20 into its argument, but after a cancel the form must not store it.
    EXPECT_EQ(edited().usrTENDONDetail[0].sngSigmaca, 0.0f);
    EXPECT_EQ(g.text(5, 1), QStringLiteral("未設定"));

    // -1 confirms. The handler from above is still in place, so the same 20 is now stored.
    services.answer = -1;
    pressCell(g, 6, 1);
    EXPECT_EQ(edited().usrTENDONDetail[0].sngSigmaca, 20.0f);
    EXPECT_EQ(g.text(5, 1), QStringLiteral("済"));
}

TEST_F(FrmAnchorMethods, TusOnlyMethodsShowNoYieldFactors)
{
    setEntries({tendon(4, 1, 0)}); // NM ground anchor: carbon fibre, Tus only
    auto form = openForm();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(child<QLabel>(*form, QStringLiteral("lbl042_%1").arg(i))->text(), QStringLiteral(" -"));
    }
    EXPECT_EQ(child<QLabel>(*form, QStringLiteral("lbl043_2"))->text(), QStringLiteral("Tus"));
    EXPECT_TRUE(child<QLabel>(*form, QStringLiteral("lbl043_3"))->text().isEmpty());
}

TEST_F(FrmAnchorMethods, InGravitationalUnitsANewListKeepsTheUnitsBondCells)
{
    // The unit is chosen before the form opens. The row checked below is created later, by the
    // confirmed list, and must get the cell format of this unit too.
    lib.Set_pintUnit(0);
    state().CurSelectType = 1;
    auto form = openForm();
    showTab(*form, 2);
    services.onAllList = [](CSelectAncList& list, std::int16_t&) { tick(list, {{28, 1}}); };
    click(*form, "CmdAncSelect");
    widgets::SpreadGrid& g = *grid(*form);
    ASSERT_EQ(g.maxRows(), 1);
    ASSERT_NE(g.cell(3, 1), nullptr);
    EXPECT_EQ(g.cell(3, 1)->format.decimals, 1);
    // The limit is a float widened to double, about 99.9000015, so the expected value needs the f
    // suffix.
    EXPECT_DOUBLE_EQ(g.cell(3, 1)->format.maximum, 99.9f);
    typeCell(g, 3, 1, QStringLiteral("15"));
    // In this unit system the typed value goes into slot 0.
    EXPECT_EQ(edited().usrTENDON[0].sngStrsAdh[0], 15.0f);
    EXPECT_EQ(g.headerText(1, 3), QStringLiteral("ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ\nの許容付着\n応力度\nτb(kgf/cm2)"));
}

TEST_F(FrmAnchorMethods, AtLoadTheOptionIsSelectedWithoutAQuestion)
{
    setEntries({tendon(1, 18, 0)});
    state().CurSelectType = 2;
    auto form = openForm();
    // Clicking an option while rows exist asks and may clear them. Selecting the stored option
    // during loading must do neither, so the entry is still there at the end.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(child<QRadioButton>(*form, QStringLiteral("OptSelectAncType_2"))->isChecked());
    EXPECT_GT(form->methodList().Count(), 0);
    EXPECT_EQ(state().CurSelectAncNumType, 0);
    EXPECT_EQ(edited().intTendonNum, 1);
}

} // namespace
} // namespace tarvek::anchor::forms::testing
