/*
 * Tests the rules behind a settings dialog as free functions that take plain records, so no window
 * is needed. A body type number runs through most of them: it decides the group, the visible tabs,
 * the enabled controls, the acceptance checks and which bearing strength is stored. Further tests
 * cover how text boxes and grids turn into stored values, where an empty entry becomes either 0 or
 * a "not entered" marker depending on the field. Several tests change one record step by step, so
 * their statements depend on the order they stand in.
 */
#include "reaction/engine/SettingRules.h"

#include "common/VbError.h"
#include "common/notentered.h"
#include "reaction/engine/CDataGammaKeisuu.h"
#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::reaction::setting_rules_test {
namespace {

using namespace settings;

// Turns the flags into a rising list of tab indexes, so a failed comparison prints something like
// {0, 10, 12} instead of a row of booleans.
std::vector<int> shownTabs(const TabSet& tabs)
{
    std::vector<int> shown;
    for (int i = 0; i < kSettingTabCount; ++i) {
        if (tabs[static_cast<std::size_t>(i)])
            shown.push_back(i);
    }
    return shown;
}

// 23 is the last valid type. 24, 30 and -1 fall back to 0, so remembering them must not disturb
// the slots of groups 1 and 2, which keep their starting values 5 and 14.
TEST(SettingGroups, TypesOutsideTheListOpenOnTheSiteCastFrame)
{
    EXPECT_EQ(NormalisedBodyType(24), 0);
    EXPECT_EQ(NormalisedBodyType(-1), 0);
    EXPECT_EQ(NormalisedBodyType(30), 0);
    EXPECT_EQ(NormalisedBodyType(23), 23);
    // The memory is created inside the loop, so what the first value stores cannot hide what the
    // second one does.
    for (std::int16_t outside : {std::int16_t{24}, std::int16_t{-1}}) {
        GroupMemory memory;
        memory.RememberGroupType(outside);
        EXPECT_EQ(memory.Last, (std::array<std::int16_t, 3>{0, 5, 14}));
    }
}

// The two lists and the 0 to 4 loop cover the 24 types once. Groups 1 and 2 interleave from 17 on
// (17 is in 1, 18 in 2, 19 in 1, 20 in 2), so a simple range comparison cannot replace the lookup.
TEST(SettingGroups, GroupOfEachType)
{
    const std::vector<int> concrete{5, 6, 7, 8, 9, 10, 17, 19, 22, 23};
    const std::vector<int> steel{11, 12, 13, 14, 15, 16, 18, 20, 21};
    for (std::int16_t t = 0; t <= 4; ++t)
        EXPECT_EQ(GetTypeGroup(t), 0);
    for (int t : concrete)
        EXPECT_EQ(GetTypeGroup(static_cast<std::int16_t>(t)), 1) << t;
    for (int t : steel)
        EXPECT_EQ(GetTypeGroup(static_cast<std::int16_t>(t)), 2) << t;
}

// Last is indexed by group. Type 16 belongs to group 2 and replaces the 14 there, while the other
// slots keep their starting types. The final check passes type 3 although slot 0 holds 0: a
// current type already in the chosen group wins over the remembered one.
TEST(SettingGroups, OpeningOnKoalaRemembersFallbacksAndSwitches)
{
    GroupMemory memory;
    memory.RememberGroupType(16);
    EXPECT_EQ(memory.Last, (std::array<std::int16_t, 3>{0, 5, 16}));
    // Group 0 brings the site-cast crib frame, group 1 GRASP.
    EXPECT_EQ(BodyTypeForGroup(0, 16, memory), 0);
    EXPECT_EQ(BodyTypeForGroup(1, 16, memory), 5);
    // A site-cast type stays when group 0 is chosen again.
    EXPECT_EQ(BodyTypeForGroup(0, 3, memory), 3);
}

// Groups never visited answer with their starting types, 14 for group 2 and 5 for group 1.
TEST(SettingGroups, FirstSwitchFromSiteCastBringsAcrAndGrasp)
{
    GroupMemory memory;
    memory.RememberGroupType(1);
    EXPECT_EQ(BodyTypeForGroup(2, 1, memory), 14);
    EXPECT_EQ(BodyTypeForGroup(1, 1, memory), 5);
    // A later choice in group 0 is what group 0 brings back.
    memory.RememberGroupType(4);
    // Type 6 goes into the slot of group 1 and so leaves the 4 just remembered for group 0 in
    // place.
    memory.RememberGroupType(6);
    EXPECT_EQ(BodyTypeForGroup(0, 6, memory), 4);
}

// The type is normalised before it is stored: 30 is written as 0 together with the title of type
// 0. Reusing the record shows that a title from an earlier choice is overwritten.
TEST(SettingGroups, ChoosingATypeWritesItsNameAsTitle)
{
    typHanInf rec{};
    ChooseBodyType(rec, 14);
    EXPECT_EQ(rec.Type_Han, 14);
    EXPECT_EQ(rec.Han_Title, "ACRフレーム");
    ChooseBodyType(rec, 30);
    EXPECT_EQ(rec.Type_Han, 0);
    EXPECT_EQ(rec.Han_Title, "現場打コンクリート枠");
}

// The first three fields are passed to TabsForBodyType in this order. The expected tabs must be
// listed in rising order, as shownTabs returns them, and the names must stay distinct because they
// become test names.
struct TabCase {
    std::int16_t type;
    std::int16_t kouzou;
    std::int16_t method;
    std::vector<int> tabs;
    const char* name;
};

class SettingTabs : public ::testing::TestWithParam<TabCase> {};

TEST_P(SettingTabs, TabsShownForTheBodyType)
{
    EXPECT_EQ(shownTabs(TabsForBodyType(GetParam().type, GetParam().kouzou, GetParam().method)), GetParam().tabs);
}

// The rows show which input moves which tab. For type 0 and type 3, kouzou 1 brings tab 5 in place
// of the load tab 3 or 4, while type 6 has no load tab even then. Type 0 shows 8 and 9 with method
// 0 but 7 with method 1, whereas types 2 and 4 show 7 with method 0 as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingTabs,
    ::testing::Values(TabCase{0, 0, 0, {0, 1, 3, 6, 8, 9, 10, 12}, "crib frame limit state supports"},
                      TabCase{0, 1, 1, {0, 1, 5, 6, 7, 10, 12}, "crib frame allowable stress elastic"},
                      TabCase{1, 0, 1, {0, 1, 3, 6, 7, 10, 12}, "sprayed frame allowable stress"},
                      TabCase{2, 0, 0, {0, 2, 4, 6, 7, 10, 12}, "flat plate supports"},
                      TabCase{3, 1, 0, {0, 2, 5, 6, 7, 10, 12}, "cross block elastic"},
                      TabCase{4, 0, 0, {0, 1, 3, 6, 7, 10, 12}, "continuous plate"},
                      TabCase{5, 0, 0, {0, 7, 10, 11, 12}, "grasp"}, TabCase{6, 1, 0, {0, 10, 12}, "pc frame"},
                      TabCase{23, 0, 1, {0, 10, 12}, "escon"}),
    [](const auto& info) { return test_support::CaseName(info.param.name); });

// The captions use the same indexes as TabSet. The comparison is exact, so half-width and
// full-width characters must be kept as they are: caption 1 has half-width kana, caption 11
// full-width letters.
TEST(SettingTabs, CaptionsAsWritten)
{
    EXPECT_STREQ(kSettingTabCaptions[1], "構造ﾓﾃﾞﾙ");
    EXPECT_STREQ(kSettingTabCaptions[6], "曲げﾓｰﾒﾝﾄ・せん断力");
    EXPECT_STREQ(kSettingTabCaptions[11], "ＧＲＡＳＰ詳細設定");
    EXPECT_STREQ(kSettingTabCaptions[12], "裏込め工");
}

// UpdateLoadTabs changes an existing set in place when the structural model is switched. The same
// set goes to model 1 and back to 0, which proves that tab 3 is restored and not just hidden.
TEST(SettingTabs, ElasticModelHidesAndShowsLoadTabs)
{
    TabSet tabs = TabsForBodyType(0, 0, 0);
    UpdateLoadTabs(tabs, 0, 1);
    EXPECT_FALSE(tabs[3]);
    EXPECT_FALSE(tabs[4]);
    EXPECT_TRUE(tabs[5]);
    UpdateLoadTabs(tabs, 0, 0);
    EXPECT_TRUE(tabs[3]);
    EXPECT_FALSE(tabs[4]);
    EXPECT_FALSE(tabs[5]);

    // Starting from the elastic model, type 3 gets tab 4 back where type 0 gets tab 3, so the tab
    // to restore depends on the type.
    tabs = TabsForBodyType(3, 1, 0);
    UpdateLoadTabs(tabs, 3, 0);
    EXPECT_FALSE(tabs[3]);
    EXPECT_TRUE(tabs[4]);
    EXPECT_FALSE(tabs[5]);

    // Type 6 has no load tabs, and switching the model in either direction must not bring one up.
    tabs = TabsForBodyType(6, 0, 0);
    UpdateLoadTabs(tabs, 6, 1);
    EXPECT_FALSE(tabs[5]);
    UpdateLoadTabs(tabs, 6, 0);
    EXPECT_FALSE(tabs[3]);
    EXPECT_FALSE(tabs[4]);
}

// Type 4 shares its caption with type 2, although its tabs 1 and 3 match those of the frame types.
// Type 5 yields an empty text.
TEST(SettingTabs, StructuralModelCaptions)
{
    EXPECT_EQ(StructuralModelCaption(1), "枠を梁のモデルとして検討");
    EXPECT_EQ(StructuralModelCaption(2), "板の中に仮想梁を想定するモデルとして検討");
    EXPECT_EQ(StructuralModelCaption(4), "板の中に仮想梁を想定するモデルとして検討");
    EXPECT_EQ(StructuralModelCaption(3), "十字ブロックを梁のモデルとして検討");
    EXPECT_TRUE(StructuralModelCaption(5).empty());
}

TEST(BodyTypeControls, WhatAChoiceEnables)
{
    // The list and the detail button are decided independently: 23 has a list but no button, 16
    // has both, and 20 has a button but no list.
    const auto escon = ControlsForBodyType(23, 0);
    EXPECT_EQ(escon.EnabledList, SubTypeField::ESCON);
    EXPECT_EQ(escon.EnabledDetail, DetailButton::None);
    EXPECT_FALSE(escon.SprayMaterialVisible);

    const auto koala = ControlsForBodyType(16, 0);
    EXPECT_EQ(koala.EnabledList, SubTypeField::KAL);
    EXPECT_EQ(koala.EnabledDetail, DetailButton::Koala);
    const auto panel = ControlsForBodyType(20, 0);
    EXPECT_EQ(panel.EnabledList, SubTypeField::None);
    EXPECT_EQ(panel.EnabledDetail, DetailButton::AnchorPanel);
    EXPECT_EQ(ControlsForBodyType(6, 0).EnabledDetail, DetailButton::PC);
    EXPECT_EQ(ControlsForBodyType(7, 0).EnabledDetail, DetailButton::PUC);
    // DCR and GET have no list to enable.
    EXPECT_EQ(ControlsForBodyType(13, 0).EnabledList, SubTypeField::None);
    EXPECT_EQ(ControlsForBodyType(15, 0).EnabledList, SubTypeField::None);

    // Type 1 differs from type 0 in showing the spray material. The moment formula frame depends
    // on the second argument too: for type 0 it is hidden when that is 1, and for type 2 it is
    // hidden even at 0.
    const auto sprayed = ControlsForBodyType(1, 0);
    EXPECT_TRUE(sprayed.SprayMaterialVisible);
    EXPECT_TRUE(sprayed.DesignMethodEnabled);
    EXPECT_TRUE(sprayed.MomentFormulaFrameVisible);
    EXPECT_FALSE(ControlsForBodyType(0, 0).SprayMaterialVisible);
    EXPECT_FALSE(ControlsForBodyType(2, 0).DesignMethodEnabled);
    EXPECT_FALSE(ControlsForBodyType(0, 1).MomentFormulaFrameVisible);
    EXPECT_FALSE(ControlsForBodyType(2, 0).MomentFormulaFrameVisible);
    EXPECT_FALSE(ControlsForBodyType(5, 0).ConcreteShearFormulasVisible);
    EXPECT_TRUE(ControlsForBodyType(4, 0).ConcreteShearFormulasVisible);
}

// The loop walks through the whole valid range 0 to 23, so making the field editable for a further
// type fails here until the condition is extended.
TEST(BodyTypeControls, PunchingShearEditableOnlyForPlatesAndGrasp)
{
    for (std::int16_t t = 0; t < 24; ++t)
        EXPECT_EQ(ControlsForBodyType(t, 0).PunchingShearEditable, t == 2 || t == 4 || t == 5) << t;
}

// ---- acceptance

std::shared_ptr<CDataUragome::LongList> sizes(std::vector<std::int32_t> values)
{
    // Builds a new list on each call, so changing the sizes between two steps cannot alter a list
    // that was handed over earlier.
    auto list = std::make_shared<CDataUragome::LongList>();
    for (auto v : values)
        list->Add(v);
    return list;
}

// Short name for an empty cell, so that the five grid columns of a case can be read in one row.
constexpr std::int32_t E = kNotEnteredLong;

struct SizeCase {
    std::vector<std::int32_t> sizes;
    bool passes;
    const char* name;
};

class UragomeSizes : public ::testing::TestWithParam<SizeCase> {};

// Empty cells are skipped and an entered size is compared with the entered size before it. In {30,
// E, 20, E, E} the 20 is measured against the 30 and fails; equal neighbours such as 10, 10 pass.
TEST_P(UragomeSizes, SizesNeverDecreaseFromLeftToRight)
{
    CDataUragome u;
    u.setSetSizeList(sizes(GetParam().sizes));
    EXPECT_EQ(CheckUragomeSizes(u), GetParam().passes);
}

// The last row guards the end of the comparison: 35 exceeds the 30 two columns back, but must fail
// against its direct neighbour 40. A list with nothing entered counts as valid.
INSTANTIATE_TEST_SUITE_P(Cases, UragomeSizes,
                         ::testing::Values(SizeCase{{30, E, 20, E, E}, false, "30 empty 20 fails"},
                                           SizeCase{{E, 10, 10, 20, E}, true, "empty 10 10 20 passes"},
                                           SizeCase{{20, 10, E, E, E}, false, "20 10 fails"},
                                           SizeCase{{10, E, 10, 30, E}, true, "10 empty 10 30 passes"},
                                           SizeCase{{E, E, E, E, E}, true, "all empty"},
                                           SizeCase{{10, 20, 30, 40, 35}, false, "last smaller"}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// A record and back-fill object that pass every check.
struct AcceptFixture : ::testing::Test {
    typHanInf rec{};
    typHan2Inf rec2{};
    CDataUragome u;
    // Emptiness is expressed differently per field: Grasp_c needs the marker value, while 0 in
    // Siji and G_Jiban already means missing. These gaps are harmless here because the bearing
    // switch is off and type 0 skips the GRASP checks.
    void SetUp() override
    {
        rec.Type_Han = 0;
        rec.IsSiji = 0;
        rec.Siji = 0;
        rec2.Grasp_c = kNotEnteredDouble;
        rec.G_Jiban = 0;
    }
    // Switches are -1 for on and 0 for off. With TankaType 0 the thickness comes from the list
    // position in RegMortarHIndex, and with IsAddPlate off no thickness to add is asked for.
    void useBackFill()
    {
        u.IsUragome = -1;
        u.TankaType = 0;
        u.RegMortarHIndex = 2;
        u.Ritu = 100;
        u.IsAddPlate = 0;
    }
};

TEST_F(AcceptFixture, NothingEnteredPassesWithoutBearingBackFillOrGrasp)
{
    EXPECT_FALSE(FirstAcceptanceFailure(rec, rec2, u).has_value());
    // Back-fill switched off: its empty values never block.
    u.Ritu = kNotEnteredInteger;
    // -1 means that no list item is selected; 0 would be the first item.
    u.RegMortarHIndex = -1;
    EXPECT_FALSE(FirstAcceptanceFailure(rec, rec2, u).has_value());
}

// The function reports just the first failure, so the test repairs one value at a time and expects
// the next message. A check added or moved in the rules changes the sequence expected here.
TEST_F(AcceptFixture, ChecksInOrder)
{
    rec.IsSiji = -1;
    useBackFill();
    u.Ritu = kNotEnteredInteger;
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "地盤の許容支持力が未入力です。");
    rec.Siji = 300;
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "概算工事費設定の裏込め工の施工率が未入力です。");
    u.Ritu = 80;
    u.RegMortarHIndex = -1;
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "概算工事費設定のモルタルの平均厚さが未選択です。");
    // With TankaType 1 the unselected list position, still -1, no longer matters. The size list
    // and the typed SetMortarH are checked in its place.
    u.TankaType = 1;
    u.setSetSizeList(sizes({30, E, 20, E, E}));
    EXPECT_EQ(
        FirstAcceptanceFailure(rec, rec2, u),
        "裏込め工の単価設定の受圧板寸法が間違っています。\n\n※左側から順に数値を入力してください。空白はOKです。");
    // Now that the sizes pass, the empty SetMortarH comes to light. Its message says "not
    // entered", where the list position was reported as "not selected".
    u.setSetSizeList(sizes({E, 10, 10, 20, E}));
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "概算工事費設定のモルタルの平均厚さが未入力です。");
    u.SetMortarH = 20;
    // MortarH is still empty but is not required while MortarHType is 0. Setting that to 1 makes
    // it mandatory.
    u.IsAddPlate = -1;
    u.MortarHType = 0;
    EXPECT_FALSE(FirstAcceptanceFailure(rec, rec2, u).has_value());
    u.MortarHType = 1;
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "自動計算時の反力体厚さに含める裏込め厚さが未入力です。");
    u.MortarH = 50;
    EXPECT_FALSE(FirstAcceptanceFailure(rec, rec2, u).has_value());
}

// The same empty values pass for type 0 and fail once the type is 5, first Grasp_c and then
// G_Jiban.
TEST_F(AcceptFixture, GraspChecksOnlyForGrasp)
{
    EXPECT_FALSE(FirstAcceptanceFailure(rec, rec2, u).has_value());
    rec.Type_Han = 5;
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "GRASP詳細設定の芯かぶりが未入力です。");
    rec2.Grasp_c = 100;
    EXPECT_EQ(FirstAcceptanceFailure(rec, rec2, u), "GRASP詳細設定の地盤の限界支持力が未入力です。");
    rec.G_Jiban = 500;
    EXPECT_FALSE(FirstAcceptanceFailure(rec, rec2, u).has_value());
}

struct StrengthCase {
    std::int16_t type;
    std::int16_t method;
    float expected;
    const char* name;
};

class AcceptedStrength : public ::testing::TestWithParam<StrengthCase> {};

// The three sources hold different numbers, so the result tells where it came from: 24 is fck, 18
// is Kyoyou[1], and 7 means that Shiatsu[1] was left alone. Whole numbers are exact as float,
// which allows the strict comparison.
TEST_P(AcceptedStrength, BearingStrengthByTypeAndMethod)
{
    typHanInf rec{};
    rec.Type_Han = GetParam().type;
    rec.WakuCalcType = GetParam().method;
    rec.Shiatsu[1] = 7.0f;
    rec.Kyoyou[1] = 18.0f;
    CDataSeinouKeisuu seinou;
    seinou.fck = 24.0f;
    ApplyAcceptedStrength(rec, seinou);
    EXPECT_EQ(rec.Shiatsu[1], GetParam().expected);
}

// The method matters for the frame types: type 0 takes fck with method 0 and Kyoyou with method 1.
// Plates take Kyoyou with method 0 too, and types 5 and 6 are not touched.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptedStrength,
                         ::testing::Values(StrengthCase{0, 0, 24.0f, "crib frame limit state takes fck"},
                                           StrengthCase{1, 0, 24.0f, "sprayed frame limit state takes fck"},
                                           StrengthCase{0, 1, 18.0f, "crib frame allowable stress takes kyoyou"},
                                           StrengthCase{2, 0, 18.0f, "flat plate takes kyoyou"},
                                           StrengthCase{4, 0, 18.0f, "continuous plate takes kyoyou"},
                                           StrengthCase{6, 0, 7.0f, "pc frame keeps its value"},
                                           StrengthCase{5, 1, 7.0f, "grasp keeps its value"}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

// ---- back-fill page

TEST(UragomePage, EnablingFollowsTheSwitches)
{
    CDataUragome u; // a new case: back-fill off
    auto e = UragomeEnablingFor(u);
    EXPECT_FALSE(e.CostFrame || e.PriceGrid || e.RegisteredList || e.AddFrame || e.AddOptions || e.FixedThickness);

    // Switching back-fill on opens the cost frame and, for TankaType 0, the registered list. The
    // frame for the additional thickness opens as well, but its options wait for IsAddPlate.
    u.IsUragome = -1;
    u.TankaType = 0;
    e = UragomeEnablingFor(u);
    EXPECT_TRUE(e.CostFrame);
    EXPECT_TRUE(e.RegisteredList);
    EXPECT_FALSE(e.PriceGrid);
    EXPECT_TRUE(e.AddFrame);
    EXPECT_FALSE(e.AddOptions);

    // TankaType 1 exchanges the registered list for the price grid; the two are not open together
    // in these states. FixedThickness also needs MortarHType 1, the same setting under which the
    // acceptance check demands MortarH.
    u.TankaType = 1;
    u.IsAddPlate = -1;
    u.MortarHType = 1;
    e = UragomeEnablingFor(u);
    EXPECT_TRUE(e.PriceGrid);
    EXPECT_FALSE(e.RegisteredList);
    EXPECT_TRUE(e.AddOptions);
    EXPECT_TRUE(e.FixedThickness);
    u.MortarHType = 0;
    EXPECT_FALSE(UragomeEnablingFor(u).FixedThickness);
}

// Position and text follow no even step: position 0 is "5", 4 is "40" and 7 is "70". Inserting or
// reordering items would therefore give stored positions a different thickness.
TEST(UragomePage, ThicknessItemPositionIsStored)
{
    EXPECT_STREQ(kMortarThicknessItems[4], "40");
    EXPECT_STREQ(kMortarThicknessItems[0], "5");
    EXPECT_STREQ(kMortarThicknessItems[7], "70");
}

// Storing must install new lists instead of writing into the ones present after Copy, so that
// whatever the two objects share, the caller's values stay as they were until the edit is taken
// over.
TEST(UragomePage, GridReadBackReplacesTheListsWhole)
{
    CDataUragome caller;
    CDataUragome working;
    working.Copy(caller);
    const auto oldSizes = working.SetSizeList();
    UragomeGridValues grid;
    // The grid arrays count from 0 and the stored lists from 1: Sizes[0] is read back as item(1)
    // and Days[2] as item(3). An empty cell becomes the marker of the list's own number type, Long
    // for sizes and prices, Single for days.
    grid.Sizes = {10, std::nullopt, 30, std::nullopt, std::nullopt};
    grid.MortarH = 20;
    grid.Prices[0] = 1500;
    grid.Days[2] = 12.5f;
    StoreUragomeGrid(working, grid);
    EXPECT_NE(working.SetSizeList(), oldSizes);
    EXPECT_EQ(working.SetSizeList()->item(1), 10);
    EXPECT_EQ(working.SetSizeList()->item(2), kNotEnteredLong);
    EXPECT_EQ(working.SetSizeList()->item(3), 30);
    EXPECT_EQ(working.SetPriceList()->item(1), 1500);
    EXPECT_EQ(working.SetPriceList()->item(2), kNotEnteredLong);
    EXPECT_EQ(working.SetDayList()->item(3), 12.5f);
    EXPECT_EQ(working.SetDayList()->item(1), kNotEnteredSingle);
    EXPECT_EQ(working.SetMortarH, 20);
    // The caller's lists are untouched.
    EXPECT_EQ(caller.SetSizeList()->item(1), kNotEnteredLong);
    // An emptied thickness must replace the 20 from the first store with the marker, not leave the
    // old number standing.
    grid.MortarH.reset();
    StoreUragomeGrid(working, grid);
    EXPECT_EQ(working.SetMortarH, kNotEnteredInteger);
}

// ---- limit-state pages

TEST(LimitStatePages, K4ShownForTheEnvironment)
{
    // The stored value differs from the three fixed ones, so a result of 0.0042 can only have come
    // from the record.
    const float stored = 0.0042f;
    EXPECT_EQ(K4For(0, stored).Value, 0.005f);
    EXPECT_EQ(K4For(1, stored).Value, 0.004f);
    EXPECT_EQ(K4For(2, stored).Value, 0.0035f);
    // Environments 0 to 2 supply a fixed value in a read-only box. Environment 3 opens the box and
    // shows the stored value, with the marker turned into an empty box instead of being displayed
    // as a number.
    EXPECT_FALSE(K4For(0, stored).Editable);
    EXPECT_TRUE(K4For(3, stored).Editable);
    EXPECT_EQ(K4For(3, stored).Value, stored);
    EXPECT_FALSE(K4For(3, kNotEnteredSingle).Value.has_value());
    // No environment chosen: an empty, read-only box.
    EXPECT_FALSE(K4For(kNotEnteredInteger, stored).Value.has_value());
    EXPECT_FALSE(K4For(kNotEnteredInteger, stored).Editable);
}

// A typed 0 is treated like an empty box and stored as the marker, so it cannot be read later as a
// real value of zero.
TEST(LimitStatePages, ZeroOrEmptyIsNotEntered)
{
    EXPECT_EQ(LimitStateValueFromBox(0.0), kNotEnteredSingle);
    EXPECT_EQ(LimitStateValueFromBox(std::nullopt), kNotEnteredSingle);
    EXPECT_EQ(LimitStateValueFromBox(24.0), 24.0f);
}

// The arguments are row and column of the grid, and the return value tells whether that cell holds
// a factor. Rows 3 and 4 feed the same Gammab array: (4, 2) lands in Gammab(2) and (3, 5) in
// Gammab(5). In row 1, columns 3 and 5 become GammaC(1) and GammaC(2).
TEST(LimitStatePages, SafetyFactorGridMapping)
{
    CDataGammaKeisuu g;
    EXPECT_TRUE(StoreSafetyFactorCell(g, 1, 3, 1.3));
    EXPECT_TRUE(StoreSafetyFactorCell(g, 1, 5, 1.0));
    EXPECT_TRUE(StoreSafetyFactorCell(g, 2, 1, 1.05));
    EXPECT_FALSE(StoreSafetyFactorCell(g, 2, 5, 1.0)); // the static "－"
    EXPECT_TRUE(StoreSafetyFactorCell(g, 4, 2, 1.3));
    EXPECT_TRUE(StoreSafetyFactorCell(g, 3, 5, 1.1));
    EXPECT_TRUE(StoreSafetyFactorCell(g, 6, 4, 1.2));
    EXPECT_TRUE(StoreSafetyFactorCell(g, 7, 5, 1.0));
    EXPECT_FLOAT_EQ(g.GammaC(1), 1.3f);
    EXPECT_FLOAT_EQ(g.GammaC(2), 1.0f);
    EXPECT_FLOAT_EQ(g.GammaS(1), 1.05f);
    // The refused cell (2, 5) must leave its neighbour factor not entered.
    EXPECT_EQ(g.GammaS(2), kNotEnteredSingle);
    EXPECT_FLOAT_EQ(g.Gammab(2), 1.3f);
    EXPECT_FLOAT_EQ(g.Gammab(5), 1.1f);
    EXPECT_FLOAT_EQ(g.Gammaf(1), 1.2f);
    EXPECT_FLOAT_EQ(g.Gammai(2), 1.0f);
    // Reading uses the same row and column mapping as storing, so the two must be changed
    // together. Cells without a factor give an empty result.
    EXPECT_EQ(SafetyFactorCell(g, 4, 2), 1.3f);
    EXPECT_EQ(SafetyFactorCell(g, 3, 5), 1.1f);
    EXPECT_FALSE(SafetyFactorCell(g, 3, 2).has_value()); // a label cell
    // 0 empties the factor.
    EXPECT_TRUE(StoreSafetyFactorCell(g, 6, 1, 0.0));
    // The 1.2 stored through (6, 4) is gone after clearing (6, 1): both columns of row 6 reach
    // Gammaf(1).
    EXPECT_EQ(g.Gammaf(1), kNotEnteredSingle);
    EXPECT_FALSE(SafetyFactorCell(g, 6, 1).has_value());
}

// ---- anchor-force correction, ground bearing, K and E

TEST(GroundPage, EmptiedAngleStoresZero)
{
    // Unlike the limit-state boxes, an emptied angle becomes a plain 0 and not the marker.
    EXPECT_EQ(AngleFromBox(std::nullopt), 0.0f);
    EXPECT_EQ(AngleFromBox(30.0), 30.0f);
}

// Here 0 itself stands for "not entered", the same convention by which the acceptance checks
// report a missing bearing value.
TEST(GroundPage, BearingZeroOrEmptyIsNotEntered)
{
    EXPECT_EQ(BearingFromBox(std::nullopt), 0.0f);
    EXPECT_EQ(BearingFromBox(0.0), 0.0f);
    EXPECT_EQ(BearingFromBox(250.0), 250.0f);
}

// A typed K no longer follows from the five J_ inputs, so they are zeroed with it. They start out
// positive, so their sum reaches 0 here through clearing.
TEST(GroundPage, TypedKClearsTheCalculationValues)
{
    typHanInf rec{};
    rec.Jiban = 3.0f;
    rec.J_Av = 1.0f;
    rec.J_Bv = 2.0f;
    rec.J_Eo = 3.0f;
    rec.J_Alfa = 4.0f;
    rec.J_Kvo = 5.0f;
    EXPECT_TRUE(StoreGroundReaction(rec, 5.0));
    EXPECT_EQ(rec.Jiban, 5.0f);
    EXPECT_EQ(rec.J_Av + rec.J_Bv + rec.J_Eo + rec.J_Alfa + rec.J_Kvo, 0.0f);
    // Outside 0.1 to 9999.9: refused, nothing stored.
    EXPECT_FALSE(StoreGroundReaction(rec, 0.0));
    // A refused value returns false and keeps the earlier 5.0, so a typing error cannot wipe out a
    // valid K.
    EXPECT_FALSE(StoreGroundReaction(rec, 10000.0));
    EXPECT_EQ(rec.Jiban, 5.0f);
    // The upper limit itself is accepted. As a float 9999.9 becomes about 9999.9004, slightly
    // above the limit, so a check made after narrowing against the double limit would refuse it.
    EXPECT_TRUE(StoreGroundReaction(rec, 9999.9));
    // Emptied: not entered, never the old K.
    EXPECT_TRUE(StoreGroundReaction(rec, std::nullopt));
    EXPECT_EQ(rec.Jiban, 0.0f);
}

// 0.1 is accepted, 0 and 100 are refused and leave the stored 0.1 in place. An emptied box is not
// an error: it succeeds and stores 0, although a typed 0 is refused.
TEST(GroundPage, BeamModulusRange)
{
    typHanInf rec{};
    EXPECT_TRUE(StoreBeamModulus(rec, 0.1));
    EXPECT_FLOAT_EQ(rec.HariDan, 0.1f);
    EXPECT_FALSE(StoreBeamModulus(rec, 100.0));
    EXPECT_FALSE(StoreBeamModulus(rec, 0.0));
    EXPECT_FLOAT_EQ(rec.HariDan, 0.1f);
    EXPECT_TRUE(StoreBeamModulus(rec, std::nullopt));
    EXPECT_EQ(rec.HariDan, 0.0f);
}

// ---- Koala details

TEST(KoalaSettings, ChecksInOrder)
{
    // The first member is the ticked column, counted from 1, and the second holds the three
    // factors, counted from 0. The gradient table has an empty factor from the start, but it goes
    // unreported until the carrying table passes and a gradient column is ticked.
    KoalaFactorTable carrying{std::nullopt, {1.0f, 1.2f, 1.4f}};
    KoalaFactorTable gradient{std::nullopt, {1.0f, std::nullopt, 1.5f}};
    EXPECT_EQ(CheckKoalaSettings(carrying, gradient), "横持ち運搬距離の補正係数のチェックがされていません。");
    carrying.Ticked = 2;
    carrying.Factors[2].reset(); // an empty factor in a column that is not ticked
    EXPECT_EQ(CheckKoalaSettings(carrying, gradient), "横持ち運搬距離の補正係数が入力されていません。");
    carrying.Factors[2] = 1.4f;
    EXPECT_EQ(CheckKoalaSettings(carrying, gradient), "勾配による補正係数のチェックがされていません。");
    // Column 3 is ticked and has its 1.5, yet the empty second factor still blocks: the whole row
    // must be filled, not just the ticked column.
    gradient.Ticked = 3;
    EXPECT_EQ(CheckKoalaSettings(carrying, gradient), "勾配による補正係数が入力されていません。");
    gradient.Factors[1] = 1.2f;
    EXPECT_FALSE(CheckKoalaSettings(carrying, gradient).has_value());
}

// Factors are rounded to one decimal, down for 1.04 to 1.0 and up for 1.26 to 1.3. The record's
// arrays count from 1, so the first factor of the table goes to sngKoalaUnpan[1], and the ticked
// column can index them directly.
TEST(KoalaSettings, StoresOneDecimal)
{
    typHanInf rec{};
    StoreKoalaSettings(rec, {2, {1.04f, 1.26f, 1.4f}}, {3, {1.0f, 1.2f, 1.5f}}, 1);
    EXPECT_EQ(rec.intKoalaUnpanCheck, 2);
    EXPECT_EQ(rec.intKoalaKoubaiCheck, 3);
    EXPECT_FLOAT_EQ(rec.sngKoalaUnpan[1], 1.0f);
    EXPECT_FLOAT_EQ(rec.sngKoalaUnpan[2], 1.3f);
    EXPECT_FLOAT_EQ(rec.sngKoalaKoubai[3], 1.5f);
    EXPECT_EQ(rec.intKoalaDoshitu, 1);
}

// ---- GRASP details

// The page keeps Tt as worked out, of Td as entered, in either unit system;
// the calculation dialog would store 49.4 in SI.
TEST(GraspPage, TtIsTheShareOfTdUnrounded)
{
    // G_TL_X is a percentage: 123.4 * 40 / 100 = 49.36. A missing result turns into 0 through
    // value_or and fails the comparison.
    typHanInf rec{};
    rec.SekkeiAnchor = 123.4f;
    rec.G_TL_X = 40;
    EXPECT_FLOAT_EQ(PrimaryTensionLoad(rec).value_or(0), 49.36f);
    // The correction is switched on with a corrected force of 61.7, which would give 24.68. The
    // unchanged 49.36 proves that SekkeiAnchor is still the base.
    rec.Hosei = 1;
    rec.Hosei_H = 60.0f;
    rec.HoseiAnchor = 61.7f;
    EXPECT_FLOAT_EQ(PrimaryTensionLoad(rec).value_or(0), 49.36f);
    // Without a share or without an anchor force there is no result at all, which keeps a gap
    // distinct from a load of 0.
    rec.G_TL_X = 0;
    EXPECT_FALSE(PrimaryTensionLoad(rec).has_value());
    rec.G_TL_X = 30;
    rec.SekkeiAnchor = 0.0f;
    EXPECT_FALSE(PrimaryTensionLoad(rec).has_value());
}

TEST(GraspPage, DefaultStressesOfTheShortTermColumn)
{
    // The last argument selects the pair: 1 takes the first and 0 the second. The order within the
    // pair is kept.
    EXPECT_EQ(DefaultBasePlateStresses({210.0, 120.0}, {2100.0, 1200.0}, 1), (std::array<float, 2>{210.0f, 120.0f}));
    EXPECT_EQ(DefaultBasePlateStresses({210.0, 120.0}, {2100.0, 1200.0}, 0), (std::array<float, 2>{2100.0f, 1200.0f}));
    // A table that could not be read gives nothing to take.
    EXPECT_EQ(DefaultBasePlateStresses({0.0, 0.0}, {0.0, 0.0}, 1), (std::array<float, 2>{0.0f, 0.0f}));
}

// ---- structural model

TEST(StructuralModel, ElasticModelComputesBothBeams)
{
    // Buntan starts at 1 so that its reset to 0 can be seen; choosing model 1 writes both fields.
    typHanInf rec{};
    rec.Buntan = 1;
    ChooseStructuralModel(rec, 1);
    EXPECT_EQ(rec.Kouzou, 1);
    EXPECT_EQ(rec.Buntan, 0);
}

// The same selector goes to two functions: one changes the record, the other tells which inputs
// are open. 1 closes the horizontal length and 2 the vertical one.
TEST(StructuralModel, OneDirectionForcesTheOneWayFormula)
{
    typHanInf rec{};
    rec.Type_w = 1;
    ChooseBeamsToCompute(rec, 1);
    EXPECT_EQ(rec.Type_w, 2);
    EXPECT_FALSE(BeamLengthEnablingFor(1).Horizontal);
    EXPECT_TRUE(BeamLengthEnablingFor(1).Vertical);
    EXPECT_FALSE(BeamLengthEnablingFor(1).AllFormulas);
    EXPECT_FALSE(BeamLengthEnablingFor(2).Vertical);
    // Back to both: everything enabled, the formula stays.
    ChooseBeamsToCompute(rec, 0);
    // The change of formula is one-way. Type_w was 1 before the restriction, and returning to 0
    // frees the choice without bringing the 1 back.
    EXPECT_EQ(rec.Type_w, 2);
    EXPECT_TRUE(BeamLengthEnablingFor(0).AllFormulas);
}

TEST(StructuralModel, LoadSharingPictures)
{
    // A missing picture is mapped to (0, -1), a pair that none of the expected pictures uses, so
    // hits and misses can be compared alike.
    auto pic = [](std::int16_t t, std::int16_t lh, std::int16_t lw) {
        const auto p = LoadSharingPictureFor(t, lh, lw);
        return p ? std::make_pair(p->List, p->Picture) : std::make_pair(0, -1);
    };
    // For types 0 and 1 the expected pictures fit 4 - lh - 2 * lw, for example 4 - 1 - 0 = 3 for
    // (1, 0). Type 4 lies four higher in the same list, giving 8 and 5, while types 2 and 3 use
    // list 2. A selector of 2 or a type without load sharing gives no picture.
    EXPECT_EQ(pic(0, 0, 0), std::make_pair(1, 4));
    EXPECT_EQ(pic(1, 1, 0), std::make_pair(1, 3));
    EXPECT_EQ(pic(0, 0, 1), std::make_pair(1, 2));
    EXPECT_EQ(pic(1, 1, 1), std::make_pair(1, 1));
    EXPECT_EQ(pic(4, 0, 0), std::make_pair(1, 8));
    EXPECT_EQ(pic(4, 1, 1), std::make_pair(1, 5));
    EXPECT_EQ(pic(2, 0, 0), std::make_pair(2, 2));
    EXPECT_EQ(pic(3, 1, 1), std::make_pair(2, 1));
    EXPECT_EQ(pic(0, 2, 0), std::make_pair(0, -1));
    EXPECT_EQ(pic(6, 0, 0), std::make_pair(0, -1));
}

// Both fields start at 2, so a choice that updated just one of them would leave moment and shear
// coefficients from different sources.
TEST(StructuralModel, OneSourceForBothCoefficients)
{
    typHanInf rec{};
    rec.Type_Mmax = 2;
    rec.Type_Smax = 2;
    ChooseCoefficientSource(rec, 1);
    EXPECT_EQ(rec.Type_Mmax, 1);
    EXPECT_EQ(rec.Type_Smax, 1);
}

TEST(StructuralModel, CoefficientTable)
{
    // The coefficients are texts, kept as fractions such as -3/28 so that they can be shown
    // without rounding.
    EXPECT_STREQ(kMmaxCoefficientTable[0].Name, "全国特定法面保護協会 (H15 計算例)");
    EXPECT_STREQ(kMmaxCoefficientTable[0].Km[2], "-1/9");
    EXPECT_STREQ(kMmaxCoefficientTable[1].Km[0], "-1/10");
    EXPECT_STREQ(kMmaxCoefficientTable[2].Km[2], "-3/28");
    EXPECT_STREQ(kMmaxCoefficientTable[2].Ks[2], "17/28");
    EXPECT_STREQ(kMmaxCoefficientTable[0].Ks[0], "5/8");
    // A source takes two grid rows, starting at 2 * source + 1: source 0 has rows 1 and 2, source
    // 2 has rows 5 and 6. Index 3 is past the last source and throws instead of returning rows 7
    // and 8.
    EXPECT_EQ(MmaxSourceRows(0), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(MmaxSourceRows(2), (std::array<int, 2>{5, 6}));
    EXPECT_THROW(MmaxSourceRows(3), VbError);
}

} // namespace
} // namespace tarvek::reaction::setting_rules_test
