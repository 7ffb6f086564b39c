// The pages of the reaction-body settings dialog: allowable stresses, materials,
// limit state, cracks, back-fill, corrections, bearing, model and loads, GRASP,
// and the Koala and contact sub-dialogs.

#include "reaction/tests/forms/frmSettingFixture.h"

namespace tarvek::reaction::forms::setting_test {
namespace {

TEST_F(SettingTest, PunchingShearEditableOnlyForPlatesAndGrasp)
{
    rec.Type_Han = 4;
    rec.Kyoyou[4] = 0.9f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    EXPECT_FALSE(grid.isLocked(4, 1));
    EXPECT_EQ(grid.backColor(4, 1), QColor(255, 255, 255));
    // Type 3 has no use for column 4, so the switch from type 4 must lock the cell on the open
    // dialog.
    clickOption(3);
    EXPECT_TRUE(grid.isLocked(4, 1));
    // Text in the colour of its background cannot be read: the number is hidden without being
    // removed.
    EXPECT_EQ(grid.foreColor(4, 1), grid.backColor(4, 1));
    // The value stays in the record.
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[4], 0.9f);
    // The locked cell still holds its number. The comparison allows a small difference because
    // 0.9f widened to double is not exactly 0.9.
    EXPECT_NEAR(grid.number(4, 1).value_or(0.0), 0.9, 1e-6);
}

TEST_F(SettingTest, AllowableStressesShowOneMoreDecimalInSi)
{
    rec.Kyoyou[3] = 0.39f;
    rec.Kyoyou[5] = 1.4f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    // Shown to the cell's decimals, not the single's binary tail (0.38999998).
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("0.390"));
    EXPECT_EQ(grid.text(5, 1), QStringLiteral("1.40"));
    EXPECT_EQ(grid.cell(1, 1)->format.decimals, 2);
    // The decimals belong to the column: in SI column 1 has two and column 2 has one.
    EXPECT_EQ(grid.cell(2, 1)->format.decimals, 1);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblKyoyouUnit"))->text(), QStringLiteral(" ( N/mm2)"));
    // The unit is changed in the library state and a new dialog is opened to show it. The grid
    // reference above belonged to the old dialog, so the lookups below are made afresh.
    MutableState(lib).UnitType = 0;
    open();
    EXPECT_EQ(child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"))->cell(1, 1)->format.decimals, 1);
    EXPECT_EQ(child<QLabel>(QStringLiteral("lblKyoyouUnit"))->text(), QStringLiteral("(kgf/cm2)"));
}

TEST_F(SettingTest, AllowableStressEditsReachKyoyouAndTheBearingStrength)
{
    rec.Type_Han = 2;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    grid.setNumber(1, 1, 24.0);
    grid.setNumber(6, 1, 180.0);
    // One signal, naming column 1, is sent for two edited cells; the value in column 6 has to
    // reach the record as well.
    emit grid.changed(1, 1);
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[1], 24.0f);
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[6], 180.0f);
    // Column 1 also feeds the bearing strength, so Kyoyou[1] and Shiatsu[1] must move together.
    EXPECT_EQ(dialog->Session().Rec.Shiatsu[1], 24.0f);
    grid.setNumber(1, 1, std::nullopt);
    emit grid.changed(1, 1);
    // An emptied cell is stored as 0, and the bearing strength follows it down instead of keeping
    // 24.
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[1], 0.0f);
    EXPECT_EQ(dialog->Session().Rec.Shiatsu[1], 0.0f);
    // The page is not the current tab: ask whether the frame itself is hidden.
    EXPECT_FALSE(child<QWidget>(QStringLiteral("FrameSc"))->isHidden());
    clickGroup(1); // GRASP: no Sc choice
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameSc"))->isHidden());
}

// "参考値" of the allowable stresses: the row taken from the concrete table
// arrives as typed values, with the body type on show; a cancel there
// changes nothing.
TEST_F(SettingTest, ConcreteReferenceRowFillsTheAllowableStresses)
{
    rec.Type_Han = 2;
    rec.Kyoyou[4] = 0.9f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdKyoyou"));
    auto* reference = child<QPushButton>(QStringLiteral("cmdKyoyoCon"));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->text(), QStringLiteral("参考値"));
    // concreteRow is still unset, so the partner answers 0 as for a cancel and the old 0.9 must
    // survive.
    reference->click();
    EXPECT_EQ(dialog->Session().Rec.Kyoyou[4], 0.9f);

    // The array counts from 0 and Kyoyou from 1: the fourth element, 0, lands in Kyoyou[4], and
    // the sixth, 180, in Kyoyou[6].
    partners.concreteRow = std::array<float, 6>{24, 8, 0.39f, 0, 1.6f, 180};
    reference->click();
    EXPECT_EQ(partners.concreteBodyTypes, (std::vector<std::int16_t>{2, 2}));
    const typHanInf& r = dialog->Session().Rec;
    EXPECT_EQ(r.Kyoyou[1], 24.0f);
    EXPECT_EQ(r.Kyoyou[3], 0.39f);
    EXPECT_EQ(r.Kyoyou[4], 0.0f); // the guideline gives no τpa: the old value goes
    EXPECT_EQ(r.Kyoyou[6], 180.0f);
    EXPECT_EQ(r.Shiatsu[1], 24.0f);
    // A stress of 0 is shown as a blank cell, not as "0".
    EXPECT_EQ(grid.text(4, 1), QString());
}

TEST_F(SettingTest, MortarSprayedFrameNamesItsMaterial)
{
    rec.Type_Han = 1;
    rec.FukitukeZaiIndex = 0;
    rec.FukitukeZai = "モルタル";
    rec.WakuCalcType = 0;
    open();
    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    EXPECT_EQ(factors.headerText(1, 1), QStringLiteral("モルタルγc"));
    EXPECT_EQ(factors.text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("FrameWaku"))->title(), QStringLiteral("モルタル"));
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("FrameSc"))->title(),
              QStringLiteral("モルタルの負担するせん断力 Sc の算出式"));
    // Type 0 is not sprayed, so the captions go back to concrete although the record came with
    // mortar.
    clickOption(0);
    EXPECT_EQ(factors.headerText(1, 1), QStringLiteral("コンクリートγc"));
    // The design method switches between the allowable-stress and limit-state tabs.
    child<QRadioButton>(QStringLiteral("OptSyousaType1"))->click();
    // One method shows tab 7, the other shows tabs 8 and 9 in its place; the remaining six tabs
    // stay the same.
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 7, 10, 12}));
    child<QRadioButton>(QStringLiteral("OptSyousaType0"))->click();
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12}));
}

// A new case knows the list position of its sprayed material, not its name:
// the window names the material it shows, in the captions and in what OK
// stores.
TEST_F(SettingTest, ANewSprayedFrameNamesTheMaterialItsListShows)
{
    // These checks pin the starting point. If the defaults ever brought a material name along, the
    // test would pass without proving that the window supplied it.
    ASSERT_EQ(rec.Type_Han, 1);
    ASSERT_EQ(rec.FukitukeZaiIndex, 0);
    ASSERT_TRUE(rec.FukitukeZai.empty());
    open();
    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    EXPECT_EQ(factors.headerText(1, 1), QStringLiteral("モルタルγc"));
    EXPECT_EQ(factors.text(3, 2), QStringLiteral("モルタルが負担するせん断耐力"));
    // Nothing was edited: opening the dialog alone puts the name into the session.
    EXPECT_EQ(dialog->Session().Rec.FukitukeZai, "モルタル");
}

TEST_F(SettingTest, LimitStateBoxesStoreZeroAsNotEntered)
{
    seinou->fck = 24.0f;
    open();
    auto* fck = child<widgets::NumberBox>(QStringLiteral("imNfck"));
    EXPECT_EQ(fck->value(), 24.0);
    // For these boxes 0 means that nothing was entered. It is stored as the same mark that
    // clearing the box gives, never as a factor of zero.
    fck->setValue(0.0);
    EXPECT_EQ(dialog->Session().Seinou.fck, kNotEnteredSingle);
    fck->setValue(30.0);
    EXPECT_EQ(dialog->Session().Seinou.fck, 30.0f);
    fck->clear();
    EXPECT_EQ(dialog->Session().Seinou.fck, kNotEnteredSingle);

    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    factors.setNumber(6, 2, 1.2);
    emit factors.changed(6, 2);
    // Column 6, row 2 of the grid is the cell behind Gammaf(1).
    EXPECT_FLOAT_EQ(dialog->Session().Seinou.GammaKeisuu()->Gammaf(1), 1.2f);
    factors.setNumber(6, 2, 0.0);
    emit factors.changed(6, 2);
    EXPECT_EQ(dialog->Session().Seinou.GammaKeisuu()->Gammaf(1), kNotEnteredSingle);
    // The cell is blanked as well, so the 0 just typed does not stay on show while the session
    // holds the not-entered mark.
    EXPECT_EQ(factors.text(6, 2), QString());
}

// The safety factors show two decimals, as the reference values show them:
// 1.3 reads "1.30" and 1 reads "1.00".
TEST_F(SettingTest, SafetyFactorsShowTwoDecimals)
{
    open();
    auto& factors = *child<widgets::SpreadGrid>(QStringLiteral("SprdAnzenKeisuu"));
    // The whole numbers are the telling cases: without a fixed format 1.0 would read "1" and 1.3
    // would read "1.3".
    const struct {
        int col, row;
        double value;
        const char* shown;
    } cases[] = {{1, 1, 1.3, "1.30"}, {7, 1, 1.0, "1.00"}, {3, 5, 1.0, "1.00"}, {6, 5, 0.05, "0.05"}};
    for (const auto& c : cases) {
        // Names the expected text in a failure, since the cases share one check line.
        SCOPED_TRACE(c.shown);
        factors.setNumber(c.col, c.row, c.value);
        EXPECT_EQ(factors.text(c.col, c.row), QString::fromLatin1(c.shown));
    }
}

TEST_F(SettingTest, StirrupReferenceStoresNameAndStrengthOnly)
{
    // 190 differs from the 200 that the partner hands back, so an Es taken over by mistake would
    // show.
    seinou->Es = 190.0f;
    open();
    child<QPushButton>(QStringLiteral("CmdTekkin1"))->click();
    EXPECT_EQ(dialog->Session().Seinou.Stirrup, "SD345");
    EXPECT_EQ(dialog->Session().Seinou.fwyk, 345.0f);
    EXPECT_EQ(dialog->Session().Seinou.Es, 190.0f);
}

TEST_F(SettingTest, CrackWidthCoefficientFollowsTheEnvironment)
{
    // Environment 3 is the one that lets the user type k4; the others lock the box.
    seinou->TypeWa = 3;
    seinou->k4 = 0.0042f;
    open();
    auto* k4 = child<widgets::NumberBox>(QStringLiteral("imNk4"));
    EXPECT_FALSE(k4->isReadOnly());
    EXPECT_NEAR(k4->value().value_or(0.0), 0.0042, 1e-9);
    child<QRadioButton>(QStringLiteral("OptWaType1"))->click();
    EXPECT_TRUE(k4->isReadOnly());
    // Type 1 shows its fixed 0.0040, but the session keeps the typed 0.0042. That is how the value
    // can come back when type 3 is chosen again below.
    EXPECT_EQ(k4->text(), QStringLiteral("0.0040"));
    EXPECT_EQ(dialog->Session().Seinou.k4, 0.0042f);
    child<QRadioButton>(QStringLiteral("OptWaType3"))->click();
    EXPECT_NEAR(k4->value().value_or(0.0), 0.0042, 1e-9);

    // With no environment entered there is no coefficient to show: the box is locked and empty,
    // and none of the four options is checked.
    seinou->TypeWa = kNotEnteredInteger;
    open();
    // open() replaced the dialog, so the box has to be looked up again; the earlier pointer led
    // into the old one.
    k4 = child<widgets::NumberBox>(QStringLiteral("imNk4"));
    EXPECT_TRUE(k4->isReadOnly());
    EXPECT_TRUE(k4->isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(child<QRadioButton>(QStringLiteral("OptWaType%1").arg(i))->isChecked());
}

TEST_F(SettingTest, BackFillPageOfANewCaseIsOffButItsSwitch)
{
    open();
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("ChkZabuton"))->isEnabled());
    for (const char* name : {"imNRitu", "CmbMortarHIndex", "CmdTanka", "ChkAddPlate", "imNMortarH", "OptAddType0"})
        EXPECT_FALSE(child<QWidget>(QString::fromUtf8(name))->isEnabled()) << name;
    // With the back-fill switched off its empty entries are not checked, and OK goes through.
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
}

TEST_F(SettingTest, BackFillRegisteredPricesNeedAThickness)
{
    open();
    child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
    // Option 0 takes the registered prices, so the thickness list opens while the grid for the
    // user's own prices stays locked.
    child<QRadioButton>(QStringLiteral("OptZabutonTanka0"))->setChecked(true);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("CmbMortarHIndex"))->isEnabled());
    EXPECT_FALSE(child<widgets::SpreadGrid>(QStringLiteral("SprdSet"))->isEnabled());
    // Nothing has been picked in the thickness list yet, and OK must be refused with exactly one
    // message.
    press(0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "概算工事費設定のモルタルの平均厚さが未選択です。");
    child<QComboBox>(QStringLiteral("CmbMortarHIndex"))->setCurrentIndex(4);
    EXPECT_EQ(dialog->Session().Uragome.RegMortarHIndex, 4);
    // Emptying the rate blocks acceptance.
    child<widgets::NumberBox>(QStringLiteral("imNRitu"))->clear();
    // A cleared rate is stored as not entered instead of 0, and the next OK is refused for it.
    EXPECT_EQ(dialog->Session().Uragome.Ritu, kNotEnteredInteger);
    press(0);
    EXPECT_EQ(sink.messages.back().text, "概算工事費設定の裏込め工の施工率が未入力です。");
    child<widgets::NumberBox>(QStringLiteral("imNRitu"))->setValue(90);
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
    // Only after the accepted OK do the edits reach uragome, the object the dialog was opened
    // with. Until then they live in the session.
    EXPECT_EQ(uragome->RegMortarHIndex, 4);
    EXPECT_EQ(uragome->Ritu, 90);
}

TEST_F(SettingTest, BackFillGridEditsReachTheCallerOnlyOnOk)
{
    // The cancelled round runs first because both share one uragome: it must leave the object
    // untouched, and the accepted round then starts from that clean state.
    for (const bool accept : {false, true}) {
        open();
        child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
        child<QRadioButton>(QStringLiteral("OptZabutonTanka1"))->setChecked(true);
        auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("SprdSet"));
        EXPECT_TRUE(grid.isEnabled());
        EXPECT_FALSE(child<QWidget>(QStringLiteral("CmbMortarHIndex"))->isEnabled());
        // The sizes in row 2 have to rise from left to right. 30 in column 3 followed by 20 in
        // column 5 breaks this, so the first OK is refused in both rounds.
        grid.setNumber(3, 2, 30.0);
        grid.setNumber(5, 2, 20.0);
        emit grid.changed(5, 2);
        press(0);
        if (accept) {
            EXPECT_EQ(sink.messages.back().text, "裏込め工の単価設定の受圧板寸法が間違っています。\n\n※左側から順に数値"
                                                 "を入力してください。空白はOKです。");
            // 10 before 20 is in order. Column 4 between them stays blank, which is allowed.
            grid.setNumber(3, 2, 10.0);
            grid.setNumber(1, 4, 20.0);
            grid.setNumber(3, 4, 1500.0);
            emit grid.changed(3, 4);
            press(0);
            EXPECT_EQ(dialog->Result(), -1);
            // The list index is the grid column less 2: column 3 gives item 1 and column 5 gives
            // item 3. The price in row 4, column 3 follows the same count, and the 20 in column 1
            // of that row is the thickness.
            EXPECT_EQ(uragome->SetSizeList()->item(1), 10);
            EXPECT_EQ(uragome->SetSizeList()->item(3), 20);
            EXPECT_EQ(uragome->SetPriceList()->item(1), 1500);
            EXPECT_EQ(uragome->SetMortarH, 20);
        } else {
            press(1);
            EXPECT_EQ(uragome->SetSizeList()->item(1), kNotEnteredLong);
            // The switch was ticked in the dialog, but after the cancel the caller's object still
            // says off.
            EXPECT_EQ(uragome->IsUragome, 0);
        }
    }
}

TEST_F(SettingTest, BackFillViewersGetTheFrameShape)
{
    rec.Type_Han = 12;
    rec.Type_KTB = 3;
    open();
    child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
    child<QPushButton>(QStringLiteral("CmdTanka"))->click();
    // Type_KTB stays 3 while the body type changes from 12 to 9. The shape goes from 1 to -1, so
    // the sub-type counts only together with the body type.
    rec.Type_Han = 9;
    open();
    child<QCheckBox>(QStringLiteral("ChkZabuton"))->setChecked(true);
    child<QPushButton>(QStringLiteral("CmdTanka"))->click();
    EXPECT_EQ(partners.shapes, (std::vector<std::int16_t>{1, -1}));
}

TEST_F(SettingTest, CorrectionAnglesAndTheirSwitch)
{
    rec.Hosei = 1;
    // 60 is more than the box accepts and is shown as 45; a stored 0 leaves the other box empty.
    rec.Hosei_H = 60.0f;
    rec.Hosei_V = 0.0f;
    open();
    auto* zeta = child<widgets::NumberBox>(QStringLiteral("imnHosei0"));
    auto* psi = child<widgets::NumberBox>(QStringLiteral("imnHosei1"));
    EXPECT_EQ(zeta->value(), 45.0);
    EXPECT_TRUE(psi->isEmpty());
    EXPECT_TRUE(zeta->isEnabled());
    zeta->setValue(30.0);
    EXPECT_EQ(dialog->Session().Rec.Hosei_H, 30.0f);
    // An emptied angle is 0, never the old angle the box no longer shows.
    zeta->clear();
    EXPECT_EQ(dialog->Session().Rec.Hosei_H, 0.0f);
    zeta->setValue(30.0);
    // Switching the correction off locks the boxes but keeps the angle, so 30 is still there when
    // it is switched on again.
    child<QCheckBox>(QStringLiteral("chkHosei"))->click();
    EXPECT_EQ(dialog->Session().Rec.Hosei, 0);
    EXPECT_FALSE(zeta->isEnabled());
    EXPECT_EQ(dialog->Session().Rec.Hosei_H, 30.0f);
}

TEST_F(SettingTest, BearingSwitchAndValue)
{
    rec.IsSiji = -1;
    rec.Siji = 250.0f;
    open();
    auto* qa = child<widgets::NumberBox>(QStringLiteral("imnSiji"));
    EXPECT_EQ(qa->value(), 250.0);
    qa->setValue(0.0);
    // Here a typed 0 is stored as a plain 0, unlike the limit-state boxes with their not-entered
    // mark.
    EXPECT_EQ(dialog->Session().Rec.Siji, 0.0f);
    // The flag is -1 when on and 0 when off, so one click takes it from -1 to 0.
    child<QCheckBox>(QStringLiteral("ChkSiji"))->click();
    EXPECT_EQ(dialog->Session().Rec.IsSiji, 0);
    EXPECT_FALSE(qa->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("cmdKyoyoJi"))->isEnabled());
    // Without the check a bearing of 0 passes.
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
}

TEST_F(SettingTest, ElasticModelHidesTheBeamsAndSwitchesTheLoadTabs)
{
    rec.Type_Han = 0;
    rec.WakuCalcType = 0;
    rec.Kouzou = 0;
    rec.Buntan = 1;
    open();
    // The record asks for vertical-only sharing (Buntan 1), and opening the dialog is enough to
    // force Type_w to 2 and lock the other formulas.
    EXPECT_EQ(dialog->Session().Rec.Type_w, 2);
    EXPECT_FALSE(child<QWidget>(QStringLiteral("optSayouKajuu1_0"))->isEnabled());
    EXPECT_FALSE(child<QWidget>(QStringLiteral("FrameMmaxFormula"))->isHidden());
    // The model can be chosen in two option groups that have to agree. Choosing the elastic model
    // in group 2 must also check its twin in group 1, and the way back below goes through group 1.
    child<QRadioButton>(QStringLiteral("optKouzou2_1"))->click();
    const typHanInf& r = dialog->Session().Rec;
    EXPECT_EQ(r.Kouzou, 1);
    // The elastic model has no beams to share the load, so the sharing falls back to 0 as its
    // frames disappear.
    EXPECT_EQ(r.Buntan, 0);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameBuntan1"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameBuntan2"))->isHidden());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optKouzou1_1"))->isChecked());
    // Tab 5 takes the place of tab 3 under the elastic model; the other tabs are not affected.
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 5, 6, 8, 9, 10, 12}));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("fraMmax0"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameMmaxFormula"))->isHidden());
    child<QRadioButton>(QStringLiteral("optKouzou1_0"))->click();
    EXPECT_EQ(visibleTabs(), (std::vector<int>{0, 1, 3, 6, 8, 9, 10, 12}));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("FrameBuntan1"))->isHidden());
}

TEST_F(SettingTest, VerticalOnlyForcesTheOneWayFormula)
{
    rec.Type_Han = 0;
    rec.Kouzou = 0;
    rec.Buntan = 0;
    // Starting from 1 makes the forced change to 2 visible.
    rec.Type_w = 1;
    open();
    child<QRadioButton>(QStringLiteral("optKajuuBuntan1_1"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_w, 2);
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optSayouKajuu1_2"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optSayouKajuu2_2"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("optKajuuBuntan2_1"))->isChecked());
    // Formula 2 is the only one left to choose, so the other three are locked.
    for (int i : {0, 1, 3})
        EXPECT_FALSE(child<QWidget>(QStringLiteral("optSayouKajuu1_%1").arg(i))->isEnabled()) << i;
    child<QRadioButton>(QStringLiteral("optKajuuBuntan1_0"))->click();
    // Going back unlocks the formulas but does not bring back the earlier 1: the forced 2 stays
    // until the user picks another.
    EXPECT_EQ(dialog->Session().Rec.Type_w, 2);
    EXPECT_TRUE(child<QWidget>(QStringLiteral("optSayouKajuu1_0"))->isEnabled());
}

TEST_F(SettingTest, CoefficientSourceIsOneForMomentAndShear)
{
    rec.Type_Han = 0;
    rec.Kouzou = 0;
    // Both start at 2, the source listed in row 5 of the table, whose cells are therefore green.
    rec.Type_Mmax = 2;
    rec.Type_Smax = 2;
    open();
    auto& table = *child<widgets::SpreadGrid>(QStringLiteral("SprdMmax"));
    const QColor green(225, 255, 225);
    EXPECT_EQ(table.backColor(2, 5), green);
    EXPECT_EQ(table.text(4, 5), QStringLiteral("-3/28"));
    EXPECT_EQ(table.text(0, 5), QStringLiteral("土木学会構造力学公式集"));
    EXPECT_EQ(table.text(0, 6), QString()); // its Ks row, not row "6"
    const QFontMetrics header(table.font());
    // The last header must fit its column in the grid's own font, so the width is measured and not
    // compared with a fixed number.
    EXPECT_GE(table.columnWidth(4), header.horizontalAdvance(QStringLiteral("4スパン以上")));
    child<QRadioButton>(QStringLiteral("optKM0"))->click();
    EXPECT_EQ(dialog->Session().Rec.Type_Mmax, 0);
    // One option sets both values: moment and shear must not draw on different sources.
    EXPECT_EQ(dialog->Session().Rec.Type_Smax, 0);
    EXPECT_EQ(table.backColor(3, 1), green);
    EXPECT_NE(table.backColor(3, 5), green);
    // Clicking the option that is already chosen must leave its marking in place.
    child<QRadioButton>(QStringLiteral("optKM0"))->click();
    EXPECT_EQ(table.backColor(4, 2), green);
}

TEST_F(SettingTest, FlatPlateShowsTheBlockMomentPositionNotTheFormula)
{
    rec.Type_Han = 2;
    rec.Kouzou = 0;
    open();
    // A flat plate swaps the formula frame for the choice of moment position, while the frame that
    // belongs to the elastic model stays hidden as well.
    EXPECT_FALSE(child<QWidget>(QStringLiteral("fraMmax1"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("FrameMmaxFormula"))->isHidden());
    EXPECT_TRUE(child<QWidget>(QStringLiteral("fraMmax0"))->isHidden());
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("FrameKouzou2"))->title(),
              QStringLiteral("板の中に仮想梁を想定するモデルとして検討"));
}

TEST_F(SettingTest, GroundReactionCoefficientEntries)
{
    rec.Type_Han = 0;
    rec.Kouzou = 1;
    rec.Jiban = 0.0f;
    rec.HariDan = 0.0f;
    rec.J_Av = 3.0f;
    open();
    auto* k = child<widgets::NumberBox>(QStringLiteral("imnK"));
    auto* e = child<widgets::NumberBox>(QStringLiteral("imnE"));
    // A coefficient of 0 counts as not given and leaves the box empty.
    EXPECT_TRUE(k->isEmpty());
    EXPECT_EQ(e->value(), 0.1);
    // The box shows 0.1 for a stored 0, but opening the dialog does not write that back; only an
    // edit may change the record.
    EXPECT_EQ(dialog->Session().Rec.HariDan, 0.0f);
    k->setValue(5.0);
    EXPECT_TRUE(k->checkEntry());
    EXPECT_EQ(dialog->Session().Rec.Jiban, 5.0f);
    // A typed k replaces the value held in J_Av: the 3.0 is reset to 0 so that only one of the two
    // remains.
    EXPECT_EQ(dialog->Session().Rec.J_Av, 0.0f);
    k->clear();
    // An empty box passes the entry check and is stored as 0.
    EXPECT_TRUE(k->checkEntry());
    EXPECT_EQ(dialog->Session().Rec.Jiban, 0.0f);
}

TEST_F(SettingTest, GraspDefaultsTakeTheShortTermSteelStresses)
{
    auto& tables = MutableState(lib).Tables;
    // Two different values show which entry goes where: table entry 0 fills G_Ouryokudo[1] and
    // entry 1 fills G_Ouryokudo[2].
    tables.SteelAllowableSS400[0].SIValue2 = 210.0;
    tables.SteelAllowableSS400[1].SIValue2 = 120.0;
    rec.Type_Han = 5;
    rec.G_Ouryokudo[1] = 0.0f;
    rec.G_Ouryokudo[2] = 0.0f;
    open();
    auto& grid = *child<widgets::SpreadGrid>(QStringLiteral("spdGrasp"));
    EXPECT_EQ(grid.number(1, 1), 210.0);
    EXPECT_EQ(grid.number(1, 2), 120.0);
    // The two stresses are filled independently: the entered 150 stays, and only the one that is
    // still 0 takes 120 from the table.
    rec.G_Ouryokudo[1] = 150.0f;
    open();
    EXPECT_EQ(dialog->Session().Rec.G_Ouryokudo[1], 150.0f);
    EXPECT_EQ(dialog->Session().Rec.G_Ouryokudo[2], 120.0f);
}

// Without a readable steel table nothing is invented: the stresses stay 0.
TEST_F(SettingTest, GraspStressesStayZeroWithoutTheTable)
{
    rec.Type_Han = 5;
    open();
    EXPECT_EQ(dialog->Session().Rec.G_Ouryokudo[1], 0.0f);
    EXPECT_FALSE(child<widgets::SpreadGrid>(QStringLiteral("spdGrasp"))->number(1, 1).has_value());
}

TEST_F(SettingTest, GraspEntriesAndTheirChecks)
{
    rec.Type_Han = 5;
    rec.SekkeiAnchor = 123.4f;
    rec.G_Jiban = 500.0f;
    open();
    child<widgets::NumberBox>(QStringLiteral("txtG1_5"))->setValue(40);
    EXPECT_EQ(dialog->Session().Rec.G_TL_X, 40);
    // 40 percent of the anchor force: 123.4 x 0.40 = 49.36.
    EXPECT_FLOAT_EQ(dialog->Session().Rec.G_TL, 49.36f); // unrounded, unlike the calculation dialog
    child<QRadioButton>(QStringLiteral("OptGraspd1"))->click();
    EXPECT_EQ(dialog->Session().Rec2.Grasp_dType, 1);
    // The figure follows the chosen depth rule at once: option 1 shows image 2.
    EXPECT_EQ(dialog->findChild<DepthRuleFigure*>()->image(), 2);
    child<widgets::NumberBox>(QStringLiteral("imnG1_8"))->setValue(0.0);
    EXPECT_EQ(dialog->Session().Rec.G_Jiban, 0.0f);
    // The coefficient gets a value again before OK, which leaves the cleared cover as the entry
    // under test.
    child<widgets::NumberBox>(QStringLiteral("imnG1_8"))->setValue(400.0);
    child<widgets::NumberBox>(QStringLiteral("imNGraspc"))->clear();
    // The cover takes the not-entered mark when emptied, while the coefficient above takes a plain
    // 0. The two boxes follow different rules.
    EXPECT_EQ(dialog->Session().Rec2.Grasp_c, kNotEnteredDouble);
    press(0);
    EXPECT_EQ(sink.messages.back().text, "GRASP詳細設定の芯かぶりが未入力です。");
    child<widgets::NumberBox>(QStringLiteral("imNGraspc"))->setValue(90);
    press(0);
    EXPECT_EQ(dialog->Result(), -1);
    // OK writes the second record to the library as well, not just the first.
    EXPECT_EQ(lib.State().Han2Inf.Grasp_dType, 1);
    EXPECT_EQ(lib.State().Han2Inf.Grasp_c, 90.0);
    // Reopened: the option and its figure come back.
    rec = lib.State().HanInf;
    // open() overwrites the library's records with rec and rec2. Without taking over the accepted
    // ones first, the reopened dialog would show the old state.
    rec2 = lib.State().Han2Inf;
    open();
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("OptGraspd1"))->isChecked());
    EXPECT_EQ(dialog->findChild<DepthRuleFigure*>()->image(), 2);
}

// The dialog opens on every body type, with the type's name in its title and
// the tabs of the rule (the selection, Td correction and back-fill always).
TEST_F(SettingTest, OpensOnEveryBodyType)
{
    // A fresh dialog is opened for each type, so nothing left over from the type before can make a
    // check pass.
    for (std::int16_t t = 0; t < 24; ++t) {
        rec.Type_Han = t;
        open();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("反力体設定 - ") +
                                             QString::fromStdString(BodyTypeNames()[static_cast<std::size_t>(t)]))
            << t;
        const auto tabs = visibleTabs();
        EXPECT_EQ(tabs.front(), 0) << t;
        EXPECT_TRUE(dialog->Tabs().isTabVisible(10) && dialog->Tabs().isTabVisible(12)) << t;
        // Tab 11 is for type 5 alone, whereas NijiFrame below appears from type 5 upwards.
        EXPECT_EQ(dialog->Tabs().isTabVisible(11), t == 5) << t;
        EXPECT_EQ(shown(QStringLiteral("NijiFrame")), t >= 5) << t;
    }
}

TEST(SettingKoala, DefaultsAndTheOneTickPerTable)
{
    RecordingMessageSink sink;
    typHanInf rec;
    typHan2Inf rec2;
    MakeDefaultRecords(rec, rec2);
    // Sub-type 1 is the one that opens the two factor tables; the next test shows another one
    // locking them.
    rec.Type_KAL[0] = 1;
    frmSettingKoala dialog(sink, rec);
    EXPECT_TRUE(dialog.Carrying().isChecked(1, 1));
    EXPECT_NEAR(dialog.Carrying().number(3, 2).value_or(0), 1.4, 1e-6);
    EXPECT_NEAR(dialog.Gradient().number(3, 2).value_or(0), 1.5, 1e-6);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("OpnDoshitu0"))->isChecked());
    EXPECT_TRUE(dialog.Gradient().isEnabled());
    // The signal stands for a click on the tick in column 3. A table allows one tick, so the one
    // in column 1 has to go, and OK stores the column number 3.
    emit dialog.Gradient().buttonClicked(3, 1);
    EXPECT_FALSE(dialog.Gradient().isChecked(1, 1));
    dialog.PressOk();
    EXPECT_EQ(dialog.Result(), -1);
    EXPECT_EQ(dialog.Record().intKoalaKoubaiCheck, 3);
    EXPECT_TRUE(sink.messages.empty());
}

TEST(SettingKoala, OneOtherSubTypeLocksTheTablesAndAnEmptyFactorRefusesOk)
{
    RecordingMessageSink sink;
    typHanInf rec;
    typHan2Inf rec2;
    MakeDefaultRecords(rec, rec2);
    rec.Type_KAL[0] = 0;
    {
        frmSettingKoala dialog(sink, rec);
        EXPECT_FALSE(dialog.Carrying().isEnabled());
        dialog.PressOk();
        // With the tables locked, OK must hand back the record exactly as it came in.
        EXPECT_EQ(dialog.Record(), rec);
    }
    rec.Type_KAL[0] = 1;
    frmSettingKoala dialog(sink, rec);
    // An emptied factor in an open table makes OK refuse: Result stays 0 and one message names the
    // factor.
    dialog.Carrying().setNumber(2, 2, std::nullopt);
    dialog.PressOk();
    EXPECT_EQ(dialog.Result(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "横持ち運搬距離の補正係数が入力されていません。");
}

// Without a cost estimate the back-fill viewers report it and the dialog stays usable.
TEST_F(SettingTest, BackFillViewerWithoutAnEstimateReportsIt)
{
    // Gives the library its real windows, so this test does not go through the recording partners.
    lib.SetWindows(&windows);
    const ContenerObjects objects{nullptr, nullptr, nullptr, seinou, uragome};
    // The call below shows the dialog modally and does not return until it closes. The clicks are
    // therefore queued beforehand and run as soon as the dialog's own event loop starts.
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<frmSetting*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->findChild<QCheckBox*>(QStringLiteral("ChkZabuton"))->setChecked(true);
        shown->findChild<QPushButton*>(QStringLiteral("CmdTanka"))->click();
        // The cancel comes last: it ends the modal loop, and with it the call that the test is
        // waiting for.
        shown->findChild<QPushButton*>(QStringLiteral("cmdButton1"))->click();
    });
    typHanInf caller = rec;
    typHan2Inf caller2 = rec2;
    // A cancelled dialog returns false, and the ticked back-fill switch must not reach the
    // caller's object.
    EXPECT_FALSE(lib.ShowfrmSetting(caller, caller2, objects));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("登録単価を開けませんでした。"), std::string::npos);
    EXPECT_EQ(uragome->IsUragome, 0);
}

TEST(SettingContact, EmptyForSiteCastTwoColumnsForTheAnchorPanel)
{
    // A site-cast frame has no supplier, so the first value is empty while the row captions are
    // still there.
    frmSettingContact none(0);
    EXPECT_EQ(none.Table().text(1, 1), QString());
    EXPECT_EQ(none.Table().text(0, 7), QStringLiteral("E-mail"));
    frmSettingContact panel(20);
    // The panel gets a second column even though its first row has no text there. The two columns
    // together stay 420 wide.
    EXPECT_EQ(panel.Table().maxCols(), 2);
    EXPECT_EQ(panel.Table().text(1, 1), QStringLiteral("アンカーパネル"));
    EXPECT_EQ(panel.Table().text(2, 1), QString());
    EXPECT_EQ(panel.Table().columnWidth(1) + panel.Table().columnWidth(2), 420);
    frmSettingContact as(21);
    frmSettingContact asrc(22);
    EXPECT_EQ(as.Table().text(1, 1), QStringLiteral("AS鋼製受圧板"));
    EXPECT_EQ(asrc.Table().text(1, 1), QStringLiteral("ASRC受圧板"));
    // Types 21 and 22 differ in the product name in row 1 but share the text of row 2.
    EXPECT_EQ(as.Table().text(1, 2), asrc.Table().text(1, 2));
}

} // namespace
} // namespace tarvek::reaction::forms::setting_test
