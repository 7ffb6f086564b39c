// The quantity lists: the text helpers, the summary, calculation sheets and
// tally, the overview, and the command behind 計算書作成.

#include "main/quantity/engine/QuantityListBuilder.h"

#include "common/MessageSink.h"
#include "common/notentered.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/RodoState.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/ConditionChecks.h"
#include "main/quantity/engine/QuantityOverview.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/quantity/engine/tests/ConditionsFormFixture.h"
#include "main/quantity/engine/tests/QuantityCase.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace tarvek::quantity {
namespace {

using casedata::CDataSuuryouJyouken;
using estimate::clsSuuryouCollect;
using estimate::clsSuuryouList;

constexpr double X = kNotEnteredDouble;

using testcase::AddRow;
using testcase::Conditions;
using testcase::Texts;

// One material group per anchor type, each row given by its quantities.
clsSuuryouList Materials(const std::vector<std::vector<float>>& quantitiesByType)
{
    clsSuuryouList list;
    for (const auto& quantities : quantitiesByType) {
        auto g = list.AddNew();
        int i = 0;
        for (float qty : quantities) {
            auto r = g->AddNew();
            r->Koumoku = "材料" + std::to_string(++i);
            r->Tani = "本";
            r->Suryou = qty;
            r->SuryouString = "元";
        }
    }
    return list;
}

const estimate::clsSuuryouItem* FindRow(const clsSuuryouCollect& g, const std::string& koumoku)
{
    for (std::int16_t i = 1; i <= g.Count(); ++i) {
        if (g.Item(i)->Koumoku == koumoku)
            return g.Item(i).get();
    }
    return nullptr;
}

// ---- text helpers ------------------------------------------------------------------------

TEST(ListTextHelpers, LoadClasses)
{
    const std::pair<float, const char*> cases[] = {{399.9f, "設計荷重(400kN未満)"},
                                                   {400.0f, "設計荷重(400kN以上、1300kN未満)"},
                                                   {1300.0f, "設計荷重(1300kN以上、2000kN未満)"},
                                                   {2000.0f, "設計荷重(2000kN以上)"}};
    for (const auto& [td, text] : cases)
        EXPECT_EQ(LoadClassText(td), text) << td;
}

TEST(ListTextHelpers, DrillingClassesCountValuesWithin1e6AsEqual)
{
    const std::pair<double, std::int16_t> cases[] = {{10.0, 1}, {10.0000005, 1}, {10.00001, 2},
                                                     {20.0, 2}, {20.0000005, 2}, {20.1, 3}};
    for (const auto& [length, c] : cases)
        EXPECT_EQ(DrillingClassOf(length), c) << length;
    EXPECT_EQ(DrillingClassText(1), "削孔長(10m以下)");
    EXPECT_EQ(DrillingClassText(2), "削孔長(10m超過、20m以下)");
    EXPECT_EQ(DrillingClassText(3), "削孔長(20m超過)");
    EXPECT_EQ(DrillingClassText(4), "削孔長()");
}

TEST(ListTextHelpers, SoilClassesAndDrillingText)
{
    EXPECT_EQ(SoilClassName(0), "粘性土・砂質土");
    EXPECT_EQ(SoilClassName(4), "硬岩");
    EXPECT_EQ(SoilClassName(5), "");
    EXPECT_EQ(DrillingText(Texts(), 135.0, 2), "単管 , φ135 , レキ質土");
    EXPECT_EQ(DrillingText(Texts(), 135.5, 1), "単管 , φ135.5 , 粘性土・砂質土");
}

TEST(ListTextHelpers, SteelTextNamesTheCorrosionKindOnlyWhenProtected)
{
    CDataSuuryouJyouken q = Conditions();
    EXPECT_EQ(SteelText(Texts(), q, 1),
              "SSL , 設計荷重(400kN以上、1300kN未満) , 二重防食 , 現場組立加工 , 削孔長(10m以下)");
    q.IsBousyoku = 0;
    EXPECT_EQ(SteelText(Texts(), q, 3), "SSL , 設計荷重(400kN以上、1300kN未満) , 現場組立加工 , 削孔長(20m超過)");
}

TEST(Grout, OfOneAnchorIsRoundedToTwoDecimals)
{
    CDataSuuryouJyouken q;
    AddRow(q, "A", 1, 0.4, {10.0, X, X, X, X});
    EXPECT_DOUBLE_EQ(GroutOfRow(*q.AnctyouList->Item(1), 135.0, 2.2f), 0.46);
    AddRow(q, "B", 1, 0.4, {X, X, X, X, X});
    EXPECT_EQ(GroutOfRow(*q.AnctyouList->Item(2), 135.0, 2.2f), kNotEnteredDouble);
}

// ---- summary, sheets, tally -------------------------------------------------------------

class SummaryLists : public testing::Test {
protected:
    SummaryLists()
    {
        // counts 5, 3, 2 with ΣL 8, 12, 9 m: drilling classes 1, 2, 1
        AddRow(q, "A", 5, 0.5, {8.0, X, X, X, X}, 0.37);
        AddRow(q, "B", 3, 0.5, {10.0, X, X, 2.0, X}, 0.55);
        AddRow(q, "", 2, 0.5, {9.0, X, X, X, X}, 0.41);
    }
    void Build() { BuildSummaryLists(Texts(), q, material, state); }

    CDataSuuryouJyouken q = Conditions();
    clsSuuryouList material =
        Materials({{1.0f, -1.0f, 2.0f, -1.0f}, {1.0f, 3.0f, estimate::kNoSingle, -1.0f}, {1.0f, 2.0f, 2.0f, -1.0f}});
    QuantityState state;
};

TEST_F(SummaryLists, TallyCountsAnchorsByDrillingClass)
{
    Build();
    const clsSuuryouCollect& tally = *state.QuantityTallyGroup;
    EXPECT_EQ(tally.Title, "アンカー設置 集計表(参考)");
    const auto* steel = FindRow(tally, "アンカー鋼材加工・組立、挿入");
    ASSERT_NE(steel, nullptr);
    // the three class rows stand one after another
    std::int16_t at = 0;
    for (std::int16_t i = 1; i <= tally.Count(); ++i) {
        if (tally.Item(i).get() == steel)
            at = i;
    }
    EXPECT_EQ(tally.Item(at)->SuryouString, "7.0");
    EXPECT_EQ(tally.Item(at + 1)->SuryouString, "3.0");
    EXPECT_EQ(tally.Item(at + 2)->SuryouString, "－");
    EXPECT_EQ(tally.Item(at + 2)->Suryou, kNotEnteredSingle);
    EXPECT_EQ(steel->Bikou, "f=450.0kN");
    // 削孔: clay 5×8 + 3×10 + 2×9; only type B has soft rock; no gravel at all
    EXPECT_EQ(tally.Item(1)->SuryouString, "88.0");
    EXPECT_EQ(tally.Item(2)->SuryouString, "－");
    EXPECT_EQ(tally.Item(4)->SuryouString, "6.0");
    EXPECT_EQ(tally.Item(1)->Bikou, "ΣL=94.0m");
    EXPECT_EQ(FindRow(tally, "グラウト注入打設")->SuryouString, "4.32");
    EXPECT_EQ(FindRow(tally, "緊張・定着・頭部処理")->SuryouString, "10.0");
    EXPECT_EQ(FindRow(tally, "ボーリングマシン移設")->SuryouString, "3.00");
    EXPECT_EQ(FindRow(tally, "ボーリングマシン移設")->Bikou, "本数比で按分");
}

TEST_F(SummaryLists, TallySumsMaterialsOverTheTypesThatUseThem)
{
    Build();
    const clsSuuryouCollect& tally = *state.QuantityTallyGroup;
    // 材料1: 1×5 + 1×3 + 1×2; 材料2 used by types 2 and 3 only: 3×3 + 2×2,
    // with type 1's texts; 材料3 not computed for type 2: type 1's row as it
    // stands; 材料4 used by none: no row.
    EXPECT_EQ(FindRow(tally, "材料1")->SuryouString, "10.000");
    EXPECT_EQ(FindRow(tally, "材料2")->SuryouString, "13.000");
    EXPECT_FLOAT_EQ(FindRow(tally, "材料2")->Suryou, 13.0f);
    EXPECT_EQ(FindRow(tally, "材料3")->SuryouString, "元");
    EXPECT_EQ(FindRow(tally, "材料3")->Suryou, 2.0f);
    EXPECT_EQ(FindRow(tally, "材料4"), nullptr);
}

TEST_F(SummaryLists, SheetsHoldOneAnchorOfEachType)
{
    Build();
    ASSERT_EQ(state.QuantityCalcSheets->Count(), 3);
    const clsSuuryouCollect& b = *state.QuantityCalcSheets->Item(2);
    EXPECT_EQ(b.Title, "B");
    EXPECT_EQ(b.Anctyou, "12.5m");
    EXPECT_TRUE(b.IsPrintOut);
    EXPECT_EQ(b.Item(1)->Koumoku, "削孔");
    EXPECT_EQ(b.Item(1)->Kikaku, "単管 , φ135 , 粘性土・砂質土");
    EXPECT_EQ(b.Item(1)->Bikou, "ΣL=12.0m");
    EXPECT_EQ(b.Item(2)->SuryouString, "－");
    EXPECT_EQ(b.Item(4)->SuryouString, "2.0");
    EXPECT_EQ(FindRow(b, "アンカー鋼材加工・組立、挿入")->Kikaku,
              "SSL , 設計荷重(400kN以上、1300kN未満) , 二重防食 , 現場組立加工 , 削孔長(10m超過、20m以下)");
    EXPECT_EQ(FindRow(b, "グラウト注入打設")->SuryouString, "0.55");
    EXPECT_EQ(FindRow(b, "グラウト注入打設")->Bikou, "ロス率 K=2.2");
    // 3 relocations over 10 anchors: the share and the division it is
    EXPECT_EQ(FindRow(b, "ボーリングマシン移設")->SuryouString, "0.30");
    EXPECT_EQ(FindRow(b, "ボーリングマシン移設")->Bikou, "3回÷10本");
    EXPECT_EQ(FindRow(b, "アンカー材一式")->Kikaku, "(CE6-5)");
    EXPECT_EQ(FindRow(b, "材料2")->SuryouString, "3.000");
    EXPECT_EQ(FindRow(b, "材料3")->SuryouString, "元");
    EXPECT_EQ(FindRow(b, "材料4"), nullptr);
    // a type without a name is titled by its anchor length
    EXPECT_EQ(state.QuantityCalcSheets->Item(3)->Title, "L=9.500m");
}

TEST_F(SummaryLists, SummaryListsTheTypesAndTheScaffolding)
{
    Build();
    const clsSuuryouCollect& s = *state.QuantitySummaryGroup;
    EXPECT_EQ(s.Title, "アンカー工 総括表");
    ASSERT_EQ(s.Count(), 5);
    EXPECT_EQ(s.Item(1)->Koumoku, "アンカー設置");
    EXPECT_EQ(s.Item(1)->SuryouString, "5.0");
    EXPECT_EQ(s.Item(2)->Koumoku, "");
    EXPECT_EQ(s.Item(3)->Kikaku, "L=9.500m");
    EXPECT_EQ(s.Item(4)->Suryou, estimate::kNoSingle); // spacer
    EXPECT_EQ(s.Item(5)->Koumoku, "足場工");
    EXPECT_EQ(s.Item(5)->SuryouString, "12.0");
}

TEST_F(SummaryLists, WithoutScaffoldingAndRelocationTheirRowsAreLeftOut)
{
    q.IsAshiba = 0;
    q.IsIsetu = 0;
    Build();
    EXPECT_EQ(state.QuantitySummaryGroup->Count(), 3);
    EXPECT_EQ(FindRow(*state.QuantityCalcSheets->Item(1), "ボーリングマシン移設"), nullptr);
    EXPECT_EQ(FindRow(*state.QuantityTallyGroup, "ボーリングマシン移設"), nullptr);
    EXPECT_EQ(state.QuantityCalcSheets->Item(1)->Count() + 2, [&] {
        q.IsIsetu = -1;
        QuantityState other;
        BuildSummaryLists(Texts(), q, material, other);
        return other.QuantityCalcSheets->Item(1)->Count();
    }());
}

TEST_F(SummaryLists, ARelocationShareWithoutAnyAnchorShowsADash)
{
    for (std::int16_t k = 1; k <= 3; ++k)
        q.AnctyouList->Item(k)->AncHonsuu = 0;
    Build();
    const auto* share = FindRow(*state.QuantityCalcSheets->Item(1), "ボーリングマシン移設");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->SuryouString, "－");
    EXPECT_EQ(share->Suryou, kNotEnteredSingle);
    EXPECT_EQ(share->Bikou, "");
}

// ---- overview --------------------------------------------------------------------------

class Overview : public testing::Test {
protected:
    Overview()
    {
        AddRow(q, "A", 4, 0.4, {3.0, X, X, 5.5, X}, 0.46);
        AddRow(q, "B", 6, 0.4, {12.0, X, X, X, X}, 0.6);
    }
    void Build() { BuildOverviewList(Texts(), q, material, overview); }

    CDataSuuryouJyouken q = [] {
        CDataSuuryouJyouken c = Conditions();
        c.Isetu = 3.0f;
        return c;
    }();
    clsSuuryouList material = Materials({{2.0f, -1.0f, -1.0f, 1.0f}, {1.0f, 4.0f, -1.0f, estimate::kNoSingle}});
    clsSuuryouList overview;
};

TEST_F(Overview, ARowGivesItsGroupForAllItsAnchors)
{
    // 10 anchors in all, so A's share of 3 relocations is 1.20
    AddRow(q, "C", 0, 0.4, {2.0, X, X, X, X}, 0.1);
    material =
        Materials({{2.0f, -1.0f, -1.0f, 1.0f}, {1.0f, 4.0f, -1.0f, estimate::kNoSingle}, {1.0f, 1.0f, -1.0f, 1.0f}});
    Build();
    ASSERT_EQ(overview.Count(), 3);
    const clsSuuryouCollect& a = *overview.Item(1);
    EXPECT_EQ(a.Title, "A");
    EXPECT_EQ(a.Anctyou, "8.9m");
    EXPECT_EQ(a.Tendontyou, "10.4m");
    EXPECT_EQ(a.AncNum, "4本");
    EXPECT_FALSE(a.IsPrintOut);
    const char* drilling[] = {"12.0", "－", "－", "22.0", "－"};
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(a.Item(static_cast<std::int16_t>(j + 1))->SuryouString, drilling[j]) << j;
    EXPECT_EQ(a.Item(6)->Suryou, estimate::kNoSingle); // spacer
    EXPECT_EQ(a.Item(7)->SuryouString, "4.0");
    EXPECT_EQ(a.Item(8)->SuryouString, "－");
    EXPECT_EQ(a.Item(9)->SuryouString, "－");
    EXPECT_EQ(FindRow(a, "グラウト注入打設")->SuryouString, "1.84");
    EXPECT_EQ(FindRow(a, "グラウト注入打設")->Bikou, "ロス率 K=2.2");
    EXPECT_EQ(FindRow(a, "ボーリングマシン移設")->SuryouString, "1.20");
    EXPECT_EQ(FindRow(a, "緊張・定着・頭部処理")->Kikaku, "設計荷重(400kN以上、1300kN未満)");
}

TEST_F(Overview, MaterialsLineUpInEveryGroup)
{
    Build();
    const clsSuuryouCollect& a = *overview.Item(1);
    const clsSuuryouCollect& b = *overview.Item(2);
    EXPECT_EQ(a.Count(), b.Count());
    // 材料1 × count; 材料2 "－" where it does not apply; 材料3 used by none:
    // left out; 材料4 not computed for B: copied unchanged in both.
    EXPECT_EQ(FindRow(a, "材料1")->SuryouString, "8.000");
    EXPECT_EQ(FindRow(b, "材料1")->SuryouString, "6.000");
    EXPECT_EQ(FindRow(a, "材料2")->SuryouString, "－");
    EXPECT_EQ(FindRow(b, "材料2")->SuryouString, "24.000");
    EXPECT_EQ(FindRow(a, "材料3"), nullptr);
    EXPECT_EQ(FindRow(a, "材料4")->SuryouString, "元");
    EXPECT_EQ(FindRow(b, "材料4")->SuryouString, "元");
}

TEST_F(Overview, WithoutRelocationTwoRowsFewer)
{
    Build();
    const std::int16_t with = overview.Item(1)->Count();
    q.IsIsetu = 0;
    clsSuuryouList other;
    BuildOverviewList(Texts(), q, material, other);
    EXPECT_EQ(other.Item(1)->Count() + 2, with);
}

TEST_F(Overview, ARelocationShareWithoutAnyAnchorShowsADash)
{
    q.AnctyouList->Item(1)->AncHonsuu = 0;
    q.AnctyouList->Item(2)->AncHonsuu = 0;
    Build();
    EXPECT_EQ(FindRow(*overview.Item(1), "ボーリングマシン移設")->SuryouString, "－");
}

} // namespace
} // namespace tarvek::quantity

// ---- the command behind 計算書作成 -------------------------------------------------------

namespace tarvek::quantity {
namespace {

class RecordingListWindow : public QuantityListWindow {
public:
    explicit RecordingListWindow(QuantityState& s) : state(&s) {}
    void ShowForm(std::int16_t& printTogether, std::int16_t& headerType) override
    {
        ++shown;
        sheetsWhileShown = state->QuantityCalcSheets ? state->QuantityCalcSheets->Count() : -1;
        printTogether = 0;
        headerType = 0;
    }
    QuantityState* state;
    int shown = 0;
    int sheetsWhileShown = -1;
};

class MakeLists : public testing::Test {
protected:
    MakeLists()
    {
        c.RodoChoice = estimate::MakeDefaultCondChoice();
        rodo.MainEXEPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR);
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
    }
    BuildOutcome Make() { return MakeQuantityLists(form, parts, c, state, rodo, files, window, sink); }

    ConditionsForm form = test_fixture::FilledForm();
    ConditionsFormParts parts;
    casedata::DesignCase c;
    QuantityState state;
    estimate::RodoState rodo;
    test_fixture::FakeCostFiles files;
    RecordingListWindow window{state};
    RecordingMessageSink sink;
};

TEST_F(MakeLists, ABuildShowsTheListsAndHandsTheConditionsBack)
{
    c.CostCondRecords[1].usrDigL.sglLength[3] = 9.0f; // left by an earlier estimate
    ASSERT_EQ(Make(), BuildOutcome::Shown);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(window.sheetsWhileShown, 2);
    EXPECT_TRUE(form.Accepted); // キャンセル now hands the conditions back too
    const casedata::CDataSuuryouJyouken& q = *form.Working;
    EXPECT_DOUBLE_EQ(q.AnctyouList->Item(1)->Grout, 0.39); // 0.135² π/4 × 8.5 × 3.2
    EXPECT_EQ(q.InputType, 0);
    EXPECT_EQ(q.IchiranHeaderType, 0);
    EXPECT_EQ(form.PrintSoukatu, 0);
    // the window's lists are dropped, the overview stays
    EXPECT_EQ(state.QuantityCalcSheets, nullptr);
    EXPECT_EQ(state.MaterialList, nullptr);
    ASSERT_NE(state.QuantityOverviewList, nullptr);
    EXPECT_EQ(state.QuantityOverviewList->Count(), 2);
    // the rows the material list read
    const estimate::typCOND_ANC& r = c.CostCondRecords[1];
    EXPECT_EQ(r.intNo, 5);
    EXPECT_EQ(r.intStdd1, 2);
    EXPECT_EQ(r.intStdd2, 4);
    EXPECT_EQ(r.intStrandNum, 7);
    EXPECT_EQ(r.intDigFAI, 135);
    EXPECT_FLOAT_EQ(r.sglFreeL, 4.9f);
    EXPECT_FLOAT_EQ(r.sglPlateL, 0.25f);
    EXPECT_EQ(r.intFrameNo, 1);
    EXPECT_EQ(r.usrDigL.sglLength[3], 0.0f);
    EXPECT_EQ(state.CostCondComm.intStepNumAnc, 2);
    EXPECT_EQ(state.CostCondComm.bytSI, 1);
}

TEST_F(MakeLists, AFailedCheckChangesNothing)
{
    form.Td.clear();
    c.CostCondRecords[1].intNo = 99;
    EXPECT_EQ(Make(), BuildOutcome::Refused);
    EXPECT_FALSE(form.Accepted);
    EXPECT_EQ(form.Working->Td, kNotEnteredSingle);
    EXPECT_EQ(form.Working->AnctyouList->Count(), 0);
    EXPECT_EQ(c.CostCondRecords[1].intNo, 99);
    EXPECT_EQ(window.shown, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
}

TEST_F(MakeLists, ExtensionKitsPastAByteAreRefusedBeforeAnythingIsStored)
{
    c.CostCondRecords[1].intNo = 99;
    form.Extenshion = "300"; // would be 44 kits in a byte
    EXPECT_THROW(Make(), VbError);
    EXPECT_FALSE(form.Accepted);
    EXPECT_EQ(form.Working->AnctyouList->Count(), 0);
    EXPECT_EQ(c.CostCondRecords[1].intNo, 99);
    EXPECT_EQ(window.shown, 0);
    form.Extenshion = "255";
    ASSERT_EQ(Make(), BuildOutcome::Shown);
    EXPECT_EQ(c.CostCondRecords[1].bytExtention, 255);
}

TEST_F(MakeLists, AnEstimateWithoutMaterialsSaysWhyAndOpensNoWindow)
{
    rodo.Estimators = estimate::EstimatorRegistry{};
    state.QuantityOverviewList = std::make_shared<clsSuuryouList>();
    state.QuantityOverviewList->AddNew();
    c.CostCondRecords[2].sglHeisoku = 3.0f;
    EXPECT_EQ(Make(), BuildOutcome::NoMaterialGroups);
    EXPECT_EQ(window.shown, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kNoMaterialListText);
    EXPECT_TRUE(form.Accepted);
    EXPECT_EQ(form.Working->AnctyouList->Count(), 2);
    EXPECT_EQ(c.CostCondRecords[2].sglHeisoku, 0.0f);
    EXPECT_EQ(state.QuantityOverviewList->Count(), 1);
    EXPECT_EQ(state.QuantitySummaryGroup, nullptr);
}

} // namespace
} // namespace tarvek::quantity
