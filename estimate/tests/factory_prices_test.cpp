// The shipped cost data price the anchor works and the maintenance works: one
// step of each of rate kinds 1 (MLIT), 3 (NM), 5 (SSL-M, QSA), 6 (RSI) and of
// the maintenance works, from data/DirOrov/Bugakari.b140 and Tanka.t140 as
// shipped. The expected amounts are worked out by hand from the
// values data/README.md lists for those files.
//
// The material item of an anchor prices the parts of its product standard,
// so a step prices in whole (work items, material, misc cost and total) only
// when the product's parts, their prices and its material values are in the
// file: each step below checks its total, and every product the quantity
// transfer makes from the shipped tendon catalogue prices one anchor.

#include "estimate/engine/BugaFile.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/SuuryouList.h"
#include "estimate/engine/anchorworks/ProductParts.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/maintenance/clsRodoIjikanri.h"
#include "estimate/engine/reactionbody/clsRodoFrame.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "testsupport/FactoryAnchorRows.h"
#include "testsupport/FactoryFrameRows.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::estimate {
namespace factory_prices_test {

namespace fs = std::filesystem;

fs::path FactoryFolder()
{
    return fs::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov";
}

void LoadFactoryFiles(RodoState& state)
{
    ASSERT_EQ(ReadBugaFile(FactoryFolder(), kBugaDefaultName, state.BugaData, state.BugaHistory), 0);
    ASSERT_EQ(ReadPriceInfoFile(FactoryFolder() / kDefaultPriceFileName, state.PriceInfo, state.PriceHistory), 0);
}

const std::set<std::string, std::less<>> kClosingLines{"諸雑費", "      合　計"};

class FactoryAnchorStep : public ::testing::Test {
protected:
    FactoryAnchorStep()
    {
        LoadFactoryFiles(state);
        choice = MakeDefaultCondChoice(false);
        choice.bytDigTypeANC = 0;
        choice.bytAssembleType = 0;
        comm.bytBroadKind = broad_kind::kAnchor;
    }

    clsRodoAnc& Run(typCOND_ANC row)
    {
        rows = {std::move(row)};
        comm.intStepNumAnc = 1;
        anc = std::make_unique<clsRodoAnc>(state);
        anc->SetCond(choice, comm, rows, 1);
        anc->IsIsetu(true);
        anc->IsetuEntyou(10.0);
        anc->IsAshiba(true);
        anc->AshibaHaba(4.5);
        anc->InjectionType(1);
        anc->RepeatPourNum(3);
        anc->Rodo();
        return *anc;
    }

    // The work-item lines (level 1) of step 1 without a price or an amount.
    // The step's closing lines (misc cost, total) carry no unit price: the
    // step total checks them.
    std::vector<std::string> ItemsWithoutValue() const
    {
        std::vector<std::string> missing;
        for (const auto& line : *anc->Base().GetAmtCol()) {
            if (line->intStepCode != 1 || line->ItemKind() != kGeneralLevel || kClosingLines.contains(line->strName))
                continue;
            if (isNoYen(line->lngKingaku) || isNoYen(line->lngTanka))
                missing.push_back(line->strName);
        }
        return missing;
    }

    // The step's total has a value, and it is the estimate's total.
    void ExpectStepTotal() const
    {
        EXPECT_FALSE(isNoYen(anc->StepKingaku(1)));
        EXPECT_GT(anc->StepKingaku(1), 0);
        EXPECT_EQ(anc->TotalKingaku(), anc->StepKingaku(1));
    }

    std::shared_ptr<clsAmount> Line(std::string_view name) const
    {
        for (const auto& line : *anc->Base().GetAmtCol()) {
            if (line->intStepCode == 1 && line->strName == name && line->ItemKind() == kGeneralLevel)
                return line;
        }
        return nullptr;
    }

    RodoState state;
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    std::vector<typCOND_ANC> rows;
    std::unique_ptr<clsRodoAnc> anc;
};

TEST_F(FactoryAnchorStep, AnMlitStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(factory_rows::MlitAnchorRow());
    EXPECT_EQ(est.Base().RodoKind, 1);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{});
    for (const char* item : {"削孔工(粘性土)", "削孔工(軟岩)", "アンカー加工・組立、挿入工", "注入打設工(粘性土)",
                             "注入打設工(軟岩)", "緊張・定着・頭部処理工", "ボーリングマシン移設", "足場工"})
        EXPECT_TRUE(Line(item)) << item;

    // Drilling in clay, φ135 (class 3), double tube (soft rock in the hole):
    // 0.30 days per 10 m x 1.25 (φ135) x 1.30 (double tube) = 0.4875 -> 0.49
    // days. Crew 1 x 23,300 + 2 x 22,000 + 1 x 19,200 = 86,500 a day:
    // 0.49 x 86,500 = 42,385. Drilling machine 0.49 x 38,000 = 18,620.
    // Wear of the double tube in clay (0.6 of the listed pieces per 10 m) at
    // the φ135 prices: material 0 0.03 x 85,000 = 2,550; 1 0.018 x 115,000 =
    // 2,070; 2 0.012 x 150,000 = 1,800; 4 0.006 x 60,000 = 360; 6 0.006 x
    // 140,000 = 840; 7 0.012 x 100,000 = 1,200; 8 0.006 x 80,000 = 480; 9
    // 0.006 x 90,000 = 540 (the tenth priced as the sixth: 0.006 x 90,000);
    // sum 9,840 per 10 m. No misc. 42,385 + 18,620 + 9,840 = 70,845 per 10 m,
    // 7,084.5 -> 7,085 yen/m; 10 m x 5 anchors = 50 m: 354,250 yen.
    const auto clay = Line("削孔工(粘性土)");
    ASSERT_TRUE(clay);
    EXPECT_FLOAT_EQ(clay->sglSuryo, 50.0f);
    EXPECT_EQ(clay->lngTanka, 7085);
    EXPECT_EQ(clay->lngKingaku, 354250);
    EXPECT_TRUE(Line("材料費"));
    ExpectStepTotal();
}

// Three MLIT steps from the shipped files: the row above; 12 m of clay
// alone (a single tube); the row above with 3 anchors. Step 1's clay
// drilling is the line worked out above (50 m x 7,085 = 354,250 yen), step 3's
// the same price for 3 anchors: 30 m x 7,085 = 212,550 yen. The total is the
// sum of the steps, and without cost lines every amount and day is the same.
TEST_F(FactoryAnchorStep, ThreeMlitStepsTotalTheirStepsWithOrWithoutCostLines)
{
    typCOND_ANC clayOnly = factory_rows::MlitAnchorRow();
    clayOnly.usrDigL.sglLength[2] = 12.0f;
    clayOnly.usrDigL.sglLength[8] = 0.0f;
    typCOND_ANC three = factory_rows::MlitAnchorRow();
    three.usrComm.sglAncNum = 3.0f;
    comm.intStepNumAnc = 3;

    struct Outcome {
        std::array<Yen, 3> steps{};
        std::array<float, 3> days{};
        Yen total = 0;
        float totalDays = 0.0f;
    };
    const auto run = [&](std::uint8_t withItem) {
        rows = {factory_rows::MlitAnchorRow(), clayOnly, three};
        anc = std::make_unique<clsRodoAnc>(state);
        anc->SetCond(choice, comm, rows, withItem);
        anc->IsIsetu(true);
        anc->IsetuEntyou(10.0);
        anc->IsAshiba(true);
        anc->AshibaHaba(4.5);
        anc->Rodo();
        Outcome o;
        for (int s = 1; s <= 3; ++s) {
            o.steps[static_cast<std::size_t>(s - 1)] = anc->StepKingaku(s);
            o.days[static_cast<std::size_t>(s - 1)] = anc->StepDay(s);
        }
        o.total = anc->TotalKingaku();
        o.totalDays = anc->TotalDay();
        return o;
    };

    const Outcome with = run(1);
    const auto drilling = [&](int step) -> std::shared_ptr<clsAmount> {
        for (const auto& line : *anc->Base().GetAmtCol())
            if (line->intStepCode == step && line->strName == "削孔工(粘性土)" && line->ItemKind() == kGeneralLevel)
                return line;
        return nullptr;
    };
    ASSERT_TRUE(drilling(1));
    EXPECT_EQ(drilling(1)->lngKingaku, 354250);
    ASSERT_TRUE(drilling(3));
    EXPECT_FLOAT_EQ(drilling(3)->sglSuryo, 30.0f);
    EXPECT_EQ(drilling(3)->lngKingaku, 212550);
    Yen sum = 0;
    for (const Yen step : with.steps) {
        EXPECT_FALSE(isNoYen(step));
        EXPECT_GT(step, 0);
        sum += step;
    }
    EXPECT_EQ(with.total, sum);
    EXPECT_NE(with.steps[0], with.steps[1]);

    const Outcome without = run(0);
    EXPECT_EQ(anc->Base().GetAmtCol()->Count(), 0);
    EXPECT_EQ(without.steps, with.steps);
    EXPECT_EQ(without.days, with.days);
    EXPECT_EQ(without.total, with.total);
    EXPECT_EQ(without.totalDays, with.totalDays);
}

TEST_F(FactoryAnchorStep, AnRsiStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(factory_rows::RsiAnchorRow(3));
    EXPECT_EQ(est.Base().RodoKind, 6);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{});
    for (const char* item :
         {"削孔工(砂質土)", "削孔工(軟岩)", "注入打設工(砂質土)", "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "繰り返し注入工",
          "鋼材組立加工・挿入工", "材料費", "緊張・定着・頭部処理工", "ボーリングマシン移設", "足場工"})
        EXPECT_TRUE(Line(item)) << item;
    ExpectStepTotal();
}

// The NM tendon's assembly, tensioning and head items carry the parts of
// the anchor (their material sub-lines).
TEST_F(FactoryAnchorStep, AnNmStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(factory_rows::NmAnchorRow());
    EXPECT_EQ(est.Base().RodoKind, 3);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{});
    for (const char* item :
         {"削孔工(砂質土)", "削孔工(中硬岩)", "移設工", "テンドン挿入工", "注入打設工(砂質土)", "注入打設工(中硬岩)"}) {
        const auto line = Line(item);
        ASSERT_TRUE(line) << item;
        EXPECT_FALSE(isNoYen(line->lngKingaku)) << item;
    }
    ExpectStepTotal();
}

// Product 70 (SSL-M, 35M-2), the same anchors at φ135 with sand at the
// anchor body.
typCOND_ANC SslmRow()
{
    typCOND_ANC row = factory_rows::NmAnchorRow();
    row.intNo = 70;
    row.intDigFAI = 135;
    row.sglHeisoku = 0.5f;
    row.sglSSLShiatu = 1.0f;
    row.intAncTaiGeo = 3;
    row.usrComm.sglTd[1] = 450.0f;
    return row;
}

TEST_F(FactoryAnchorStep, AnSslMStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(SslmRow());
    EXPECT_EQ(est.Base().RodoKind, 5);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{});
    for (const char* item : {"削孔(砂質土)", "削孔(中硬岩)", "ビット交換", "拡孔工(砂質土)", "挿入工", "拡径工",
                             "アンカー鋼材", "注入打設工", "緊張・定着・頭部処理", "ボーリングマシン移設", "足場工"})
        EXPECT_TRUE(Line(item)) << item;
    ExpectStepTotal();
}

// Product 89 (QSA) has the part prices of the version updates: a QSA step
// prices in whole, 8 m of clay at φ115.
TEST_F(FactoryAnchorStep, AQsaStepPricesInWhole)
{
    typCOND_ANC row = SslmRow();
    row.intNo = 89;
    row.intDigFAI = 115;
    row.usrDigL.sglLength = {};
    row.usrDigL.sglLength[2] = 8.0f;
    const clsRodoAnc& est = Run(row);
    EXPECT_EQ(est.Base().RodoKind, 5);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{});
    EXPECT_FALSE(isNoYen(Line("アンカー鋼材")->lngKingaku));
    ExpectStepTotal();
}

// ---- Every product of the shipped tendon catalogue ---------------------------

// One tendon row of the catalogue as the quantity transfer hands it to the
// estimate: product code, standard codes and strand count from the steel
// kind c, method m, standard code t and number of the row (the transfer's
// table; the row's own standard codes are t + 1 and number + 1).
struct CatalogueProduct {
    std::int16_t intNo = -1;
    std::int16_t stdd1 = -1;
    std::int16_t stdd2 = -1;
    std::int16_t strands = -1;
};

CatalogueProduct TransferOf(int c, int m, int t, int number)
{
    const auto s1 = static_cast<std::int16_t>(t + 1);
    const auto s2 = static_cast<std::int16_t>(number + 1);
    CatalogueProduct p;
    if (c == 1) {
        constexpr std::int16_t kByMethod[] = {-1, 1,  2,  3,  6,  7,  4,  5,  55, 56, 59,
                                              61, 62, 63, 64, 70, 71, -1, 84, 88, 89};
        if (m >= 1 && m <= 20)
            p.intNo = kByMethod[m];
        if (m == 17)
            p.intNo = t == 0 ? 77 : (t == 1 ? 78 : -1);
        const std::set<int> ownCodes{1, 2, 3, 6, 7, 8, 9, 14, 15, 16, 18, 19, 20};
        if (ownCodes.contains(m)) {
            p.stdd1 = s1;
            p.stdd2 = s2;
        } else if (m == 4 || m == 5 || m == 10 || m == 13) {
            p.stdd1 = s2;
            p.stdd2 = 0;
        } else if (m == 17) {
            p.stdd1 = 1;
            p.stdd2 = s2;
        }
    } else if (c == 2 && m == 1) {
        p.intNo = t >= 0 && t <= 3 ? std::array<std::int16_t, 4>{8, 9, 85, 86}[static_cast<std::size_t>(t)] : -1;
        p.stdd1 = s2;
        p.stdd2 = t == 2 || t == 3 ? 1 : 0;
    } else if (c == 4 && m == 1) {
        p.intNo = 17;
        p.stdd1 = 1;
        p.stdd2 = s2;
    }
    const std::int16_t a = p.stdd1;
    const std::int16_t b = p.stdd2;
    switch (p.intNo) {
    case 1:
    case 2:
    case 55:
    case 56:
    case 64:
    case 84:
    case 88:
        p.strands = b;
        break;
    case 4:
        p.strands = static_cast<std::int16_t>(2 * b);
        break;
    case 5:
    case 70:
        p.strands = a == 1 ? std::int16_t{1} : static_cast<std::int16_t>(b + 3);
        break;
    case 6:
    case 7:
    case 59:
    case 61:
    case 62:
    case 63:
        p.strands = a;
        break;
    case 17:
        p.strands = a == 2 && b == 1 ? std::int16_t{5} : static_cast<std::int16_t>(b + 1);
        break;
    case 71:
    case 89:
        p.strands = 1;
        break;
    default:
        p.strands = -1;
    }
    return p;
}

// One anchor of a catalogue row: 8 m free and 6 m bond length, 15 m of clay
// at the row's drilling diameter, its plate, extra length and method
// lengths, a design load of half its breaking load.
typCOND_ANC CatalogueAnchor(const catalogdb::Recordset& r, const CatalogueProduct& p)
{
    const auto mm = [&](const char* field) { return static_cast<float>(r.field(field).asDouble(0.0) / 1000.0); };
    typCOND_ANC row;
    row.intNo = p.intNo;
    row.intStdd1 = p.stdd1;
    row.intStdd2 = p.stdd2;
    row.intStrandNum = p.strands;
    row.intDigFAI = r.field("TD_SAKU1").asInt16(0);
    row.sglPlateL = mm("TD_PLTLEG1");
    row.sglPlateThick = mm("TD_PLTTHK1");
    row.sglRestL = mm("TD_REMAIN");
    row.sglMansL = mm("TD_MAN1");
    row.sglTeiL = mm("TD_FIX1");
    row.sglRingL = mm("TD_RNG1");
    row.sglFreeL = 8.0f;
    row.sglFixL = 6.0f;
    row.intFrameNo = 1;
    row.sglHeisoku = p.intNo == 71 ? 1.5f : 1.0f;
    row.sglSSLShiatu = static_cast<float>(r.field("TD_SSL_Shiatutai").asDouble(0.0));
    row.intAncTaiGeo = 3;
    row.sglInjectionKei = static_cast<float>(r.field("TD_RSI_dt").asDouble(0.0));
    row.sglRSITauR = 1.6f;
    row.sglRSIMansL = static_cast<float>(r.field("TD_RSI_Mansyon").asDouble(0.0));
    row.KUSABI_SentanLen = mm("TD_Kusabi_SentanLen");
    row.KUSABI_la = 2.0f;
    row.usrDigL.sglLength[2] = 15.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 1.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 1;
    row.usrComm.sglTd[0] = static_cast<float>(r.field("TD_TENLD").asDouble(0.0) / 1000.0 * 0.5);
    row.AshibaArea = 2.0;
    return row;
}

// Every tendon row of the shipped catalogue is a product code the estimate
// prices: its material (the material line of its rate kind, or the NM
// items' material sub-lines) has a value, and its quantity list lists every
// part with a name (never a bare "部品n") and a quantity. The catalogue standards without a price
// record are named: the price file holds the seven OPS standards and the
// four QSA standards of the version updates, while the catalogue's OPS rows
// 8 to 12 of both strand sizes and its two QSA6 rows reach further.
TEST_F(FactoryAnchorStep, EveryCatalogueProductPricesOneAnchor)
{
    catalogdb::CatalogDatabase db;
    db.open(fs::path(TARVEK_FACTORY_DATA_DIR) / "DividoDova" / "AncDB00" / "dbTENDON.sqlite",
            {.create = false, .exclusive = false, .readOnly = true});
    catalogdb::Recordset r = db.openQuery("SELECT * FROM TENDON ORDER BY TD_CODE, TD_MECODE, TD_STCODE, TD_NUM", {});
    std::set<std::int16_t> products;
    std::vector<std::string> withoutPriceRecord;
    std::vector<std::string> unpriced;
    int rowsRead = 0;
    for (; !r.eof(); r.moveNext()) {
        ++rowsRead;
        const std::string name = r.field("TD_NAME").asText();
        const CatalogueProduct p = TransferOf(r.field("TD_CODE").asInt16(), r.field("TD_MECODE").asInt16(),
                                              r.field("TD_STCODE").asInt16(), r.field("TD_NUM").asInt16());
        if (p.intNo == -1) {
            unpriced.push_back(name + ": no product");
            continue;
        }
        products.insert(p.intNo);
        if (FindPriceIndex(state.PriceInfo, p.intNo, p.stdd1, p.stdd2) == 0) {
            withoutPriceRecord.push_back(name);
            continue;
        }
        const typCOND_ANC row = CatalogueAnchor(r, p);
        Run(row);
        int materialLines = 0;
        for (const auto& line : *anc->Base().GetAmtCol()) {
            if (line->intStepCode != 1 || (line->strName != "材料費" && line->strName != "アンカー鋼材"))
                continue;
            ++materialLines;
            if (isNoYen(line->lngKingaku))
                unpriced.push_back(name + ": " + line->strName);
        }
        if (materialLines == 0)
            unpriced.push_back(name + ": no material line");

        clsRodoAnc listing(state);
        std::vector<typCOND_ANC> rowsOfList{row};
        listing.SetCond(choice, comm, rowsOfList, 0);
        listing.InjectionType(1);
        clsSuuryouList list;
        listing.MakeListAncSuuryou(rowsOfList, list);
        if (list.Count() != 1 || list.Item(1)->Count() == 0) {
            unpriced.push_back(name + ": no quantity list");
            continue;
        }
        const clsSuuryouCollect& parts = *list.Item(1);
        for (int i = 1; i <= parts.Count(); ++i) {
            const clsSuuryouItem& part = *parts.Item(i);
            if (part.Suryou == kPartNotUsed)
                continue;
            if (isNoSingle(part.Suryou) || part.Koumoku.empty())
                unpriced.push_back(name + ": part " + std::to_string(i));
            // A part is named, if only by the generic name of its kind: a
            // bare part number tells the user nothing.
            if (part.Koumoku.starts_with("部品") &&
                part.Koumoku.find_first_not_of("0123456789", std::string_view("部品").size()) == std::string::npos)
                unpriced.push_back(name + ": part " + std::to_string(i) + " named " + part.Koumoku);
        }
    }
    EXPECT_EQ(rowsRead, 296);
    EXPECT_EQ(products, (std::set<std::int16_t>{1,  2,  4,  5,  7,  8,  9,  17, 55, 56, 59,
                                                63, 64, 70, 71, 77, 78, 84, 85, 86, 88, 89}));
    EXPECT_EQ(unpriced, std::vector<std::string>{});
    EXPECT_EQ(withoutPriceRecord,
              (std::vector<std::string>{"OPS5-8", "OPS5-9", "OPS5-10", "OPS5-11", "OPS5-12", "OPS6-8", "OPS6-9",
                                        "OPS6-10", "OPS6-11", "OPS6-12", "QSA6-1", "QSA6-2"}));
}

// One maintenance step: 10 anchors of Td 500 kN (the 1300 kN class), lift-off
// tests of 5 anchors in every 10 m on wedge anchorages, re-tensioning of all
// anchors on nut anchorages.
TEST(FactoryMaintenanceStep, PricesTheLiftOffTestAndTheReTensioningByHand)
{
    RodoState state;
    RegisterMaintenanceEstimator(state.Estimators);
    typCOND_CHOICE choice = MakeDefaultCondChoice();
    choice.LiftoffCalcType = 1;
    choice.LiftoffHonsu = 5;
    choice.SekouEntyou = 10;
    choice.LiftoffCount = 1;
    choice.FixCalcType = 0;
    choice.FixRitu = 100.0;
    choice.FixCount = 1;
    choice.IsLiftoffZairyou = 0;
    typCOND_COMM comm = factory_rows::MaintenanceComm();
    std::vector<typCOND_ANC> rows{factory_rows::MaintenanceRow()};

    clsRodoCalc calc(state);
    LoadFactoryFiles(state);
    const typRODO_RESULT result = calc.Keisan3(choice, comm, rows, 1);

    // Lift-off: 0.12 days per anchor (1300 kN class, wedge) x crew 23,300 +
    // 2 x 22,000 + 19,200 + 31,500 (技師B) + 21,800 (技術員) = 139,800 a day:
    // 16,776 yen per anchor; the step's 20 m (10 anchors at 2.0 m) take 10
    // tests: 167,760. Re-tensioning: 0.20 days (nut) x 118,000 (the crew
    // without 技術員) = 23,600 per anchor, 10 anchors 236,000. No misc cost:
    // the step is 403,760 yen.
    ASSERT_EQ(result.lngSumIjikanriStep.Size(), 1);
    const auto lines = calc.GetIjikanriRodoAmtCol();
    ASSERT_TRUE(lines);
    const auto liftoff = lines->SearchGeneGeoItem(1, 1, -1);
    ASSERT_TRUE(liftoff);
    EXPECT_EQ(liftoff->lngTanka, 16776);
    EXPECT_EQ(liftoff->lngKingaku, 167760);
    const auto fix = lines->SearchGeneGeoItem(1, 2, -1);
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->lngTanka, 23600);
    EXPECT_EQ(fix->lngKingaku, 236000);
    EXPECT_EQ(result.lngSumIjikanriStep(1), 403760);
    EXPECT_EQ(result.lngSumIjikanri, 403760);
}

// ---- reaction-body works ------------------------------------------------------------

// One step of each priced family with the kind and standards the cost bridge
// makes: every work item, product and closing line of the step has its price
// and amount from the shipped files.
using factory_rows::FrameCase;
using factory_rows::FrameCases;
using factory_rows::FrameRow;
using factory_rows::PlateRow;
using factory_rows::SpanRow;
using factory_rows::WithSmallBeams;

class FactoryFrameStep : public ::testing::TestWithParam<FrameCase> {
protected:
    FactoryFrameStep()
    {
        LoadFactoryFiles(state);
        choice = MakeDefaultCondChoice(false);
        comm.bytBroadKind = broad_kind::kFrame;
        comm.bytUnit = 1;
    }

    clsRodoFrame& Run(std::vector<typCOND_FRAME> rowsIn)
    {
        rows = std::move(rowsIn);
        comm.intStepNumFrame = static_cast<std::int16_t>(rows.size());
        frame = std::make_unique<clsRodoFrame>(state);
        frame->SetCond(choice, comm, rows, 1);
        frame->Rodo();
        return *frame;
    }

    // The lines of step 1 with a name and without a price or an amount; the
    // closing lines (misc, subtotal, total) are checked by the step total.
    std::vector<std::string> LinesWithoutValue() const
    {
        std::vector<std::string> missing;
        for (const auto& line : *frame->Base().GetAmtCol()) {
            if (line->intStepCode != 1 || line->strName.empty() || kClosingLines.contains(line->strName) ||
                line->strName == "      小　計")
                continue;
            if (isNoYen(line->lngKingaku) || (isNoYen(line->lngTanka) && line->ItemKind() != kGeneralLevel))
                missing.push_back(std::to_string(line->ItemKind()) + " " + line->strName + " " + line->strKikaku);
        }
        return missing;
    }

    RodoState state;
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    std::vector<typCOND_FRAME> rows;
    std::unique_ptr<clsRodoFrame> frame;
};

TEST_P(FactoryFrameStep, PricesEveryLine)
{
    const clsRodoFrame& f = Run({GetParam().row});
    EXPECT_EQ(LinesWithoutValue(), std::vector<std::string>{});
    ASSERT_FALSE(isNoYen(f.StepKingaku(1)));
    EXPECT_GT(f.StepKingaku(1), 0);
    EXPECT_EQ(f.TotalKingaku(), f.StepKingaku(1));
    EXPECT_FALSE(isNoSingle(f.StepDay(1)));
    EXPECT_GT(f.StepDay(1), 0.0f);
}

// PUC standard (5, 3), 12 plates, by hand from the shipped values: output
// class 5 sets 7 plates a day, correction 0: 0.143 days a plate. Crew 世話役
// 23,300 + 2 普通作業員 19,200 + 2 ブロック工 23,000 = 107,700 a day, x 0.143 =
// 15,401; crane (45, 3) 55,000 a day x 0.143 = 7,865: 23,266 a plate, 279,192
// for 12. Plate (22, 5, 3) 30,000 + 4 x 6,000 + 2 x 3,000 = 60,000: 720,000;
// royalty 5 % of the plates 36,000; misc 0. Step 1,035,192 yen.
TEST_F(FactoryFrameStep, APucStepByHand)
{
    const clsRodoFrame& f = Run({PlateRow(7, 5, 3)});
    EXPECT_EQ(f.StepKingaku(1), 1035192);
    EXPECT_EQ(f.ItemKingaku[1], 279192);
    EXPECT_EQ(f.ItemKingaku[2], 720000);
    EXPECT_EQ(f.ItemKingaku[3], 36000);
}

// The small beams of the site-cast and shotcrete frames are priced from
// their own section (item 2).
TEST_F(FactoryFrameStep, SmallBeamsArePricedFromTheirSection)
{
    for (const std::int16_t no : {1, 2}) {
        const clsRodoFrame& f = Run({WithSmallBeams(SpanRow(no, no == 1 ? 1 : 3))});
        EXPECT_GT(f.ItemKingaku[2], 0) << "frame " << no;
        EXPECT_FALSE(isNoYen(f.StepKingaku(1))) << "frame " << no;
    }
}

// All families in one run: the price positions follow each row's product
// and standards, every step prices as it does alone and the total is the sum.
// The one-piece KOALA is left out: after a KOALA row of another type it keeps
// that row's machine list, which is looked up again only when the material
// code changes.
TEST_F(FactoryFrameStep, AllFamiliesInOneRunPriceAsAlone)
{
    std::vector<typCOND_FRAME> all;
    std::vector<Yen> alone;
    std::vector<std::string> names;
    for (const FrameCase& c : FrameCases()) {
        if (std::string_view(c.name) == "KoalaOnePiece")
            continue;
        names.emplace_back(c.name);
        all.push_back(c.row);
        alone.push_back(Run({c.row}).StepKingaku(1));
    }
    const clsRodoFrame& f = Run(all);
    Yen sum = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int step = static_cast<int>(i + 1);
        EXPECT_EQ(f.StepKingaku(step), alone[i]) << names[i];
        sum += f.StepKingaku(step);
    }
    EXPECT_EQ(f.TotalKingaku(), sum);
}

// A design end to end through the driver, as the cost bridge hands it over:
// a site-cast frame of three steps with backfill, one step of each precast
// kind and GRASP. Every step prices, the steps sum to the total (above 2^24
// yen, so a Single sum would have lost yen), and the run without cost lines
// gives the same amounts.
//
// By hand, the labour line of the PC frame (semi-square, standard 4-2): 7
// plates a day, correction 0: 1 / 7 = 0.143 days a plate (three decimals);
// crew 世話役 23,300 + 2 x 普通作業員 19,200 + 2 x ブロック工 23,000 = 107,700 a
// day; 0.143 x 107,700 = 15,401.1: 15,401 yen.
TEST(FactoryFrameDesign, ASiteCastFrameWithBackfillAndEveryPrecastKindPricesEndToEnd)
{
    RodoState state;
    state.MainEXEPath = TARVEK_FACTORY_DATA_DIR;
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    const typCOND_CHOICE choice = MakeDefaultCondChoice(false);

    typCOND_FRAME siteCast = SpanRow(1, 1);
    siteCast.IsUragome = -1;
    siteCast.UragomeRitu = 50;
    siteCast.MortarHIndex = 1;
    std::vector<typCOND_FRAME> rows{siteCast, siteCast, siteCast};
    const std::set<std::string_view> precast{"PcFrame",         "PucPlate",  "FitFrame",     "FfuPlate",
                                             "SuperMetalFrame", "AcrFrame",  "GetPlate",     "KoalaAssembled",
                                             "RcCrossBlock",    "KitPlate",  "DsRoundPlate", "AnchorPanel",
                                             "AsSteelPlate",    "AsrcPlate", "EsconPlate",   "Grasp"};
    int pcStep = 0;
    for (const FrameCase& c : FrameCases()) {
        if (!precast.contains(c.name))
            continue;
        rows.push_back(c.row);
        if (std::string_view(c.name) == "PcFrame")
            pcStep = static_cast<int>(rows.size());
    }
    ASSERT_EQ(rows.size(), 3u + precast.size());
    const int n = static_cast<int>(rows.size());

    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kFrame;
    comm.bytUnit = 1;
    comm.intStepNumFrame = static_cast<std::int16_t>(n);
    std::vector<typCOND_FRAME> withRows = rows;
    clsRodoCalc withLines(state);
    const typRODO_RESULT with = withLines.Keisan(choice, comm, {}, withRows, 1);
    ASSERT_EQ(state.PriceStatus, 0);
    ASSERT_EQ(state.BugaStatus, 0);
    std::vector<typCOND_FRAME> withoutRows = rows;
    clsRodoCalc withoutLines(state);
    const typRODO_RESULT without = withoutLines.Keisan(choice, comm, {}, withoutRows, 0);

    ASSERT_EQ(with.lngSumFrameStep.Size(), n);
    Yen sum = 0;
    for (int step = 1; step <= n; ++step) {
        SCOPED_TRACE(step);
        ASSERT_NE(with.lngSumFrameStep(step), kNoYen);
        EXPECT_GT(with.lngSumFrameStep(step), 0);
        EXPECT_EQ(without.lngSumFrameStep(step), with.lngSumFrameStep(step));
        sum += with.lngSumFrameStep(step);
    }
    EXPECT_GT(sum, Yen{16777216});
    EXPECT_EQ(with.lngSumFrame, sum);
    EXPECT_EQ(without.lngSumFrame, sum);
    EXPECT_EQ(with.lngSumFrameStep(1), with.lngSumFrameStep(2));
    EXPECT_EQ(with.lngSumFrameStep(1), with.lngSumFrameStep(3));

    const auto lines = withLines.GetFrameRodoAmtCol();
    ASSERT_TRUE(lines);
    const clsAmount* labour = nullptr;
    for (const auto& line : *lines) {
        if (line->intStepCode == pcStep && line->intGeneralCode == 1 && line->intItemCode == 1 &&
            line->intClassCode == 0 && line->strName == "労務費")
            labour = line.get();
    }
    ASSERT_NE(labour, nullptr);
    EXPECT_FLOAT_EQ(labour->sglSuryo, 0.143f);
    EXPECT_EQ(labour->lngTanka, 107700);
    EXPECT_EQ(labour->lngKingaku, 15401);
    // The site-cast steps back half of their 12 plates.
    bool backfill = false;
    for (const auto& line : *lines)
        backfill = backfill || (line->intStepCode == 1 && line->strName == "ざぶとんわく裏込め工" &&
                                line->sglSuryo == 6.0f && line->lngKingaku > 0);
    EXPECT_TRUE(backfill);
}

INSTANTIATE_TEST_SUITE_P(EveryPricedFamily, FactoryFrameStep, ::testing::ValuesIn(FrameCases()),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// Every standard the cost bridge makes of a kind finds its price record with
// the columns the family reads: the site-cast classes (19, 1, 0) 1..3, the
// shotcrete sections (20, 1..6, 0), GRASP (27, 1..2, 0) 1..12, the blocks of
// PC (9 x 6), PUC (3 x 8, 6 x 5) and Fit (2 x 4, 2 x 5, with the concrete of
// one frame and its part 2), and column 1 of every catalogue standard of the
// other products (FFU: its part 1).
struct BridgeBlock {
    std::int16_t mtcode;
    std::int16_t s1From;
    std::int16_t s1To;
    std::int16_t s2From;
    std::int16_t s2To;
    int lastColumn;
};

TEST(FactoryFrameStandards, EveryStandardTheBridgeMakesHasItsPrices)
{
    RodoState state;
    LoadFactoryFiles(state);
    const typPRICEINFO& info = state.PriceInfo;
    const BridgeBlock blocks[] = {
        {19, 1, 1, 0, 0, 3}, {20, 1, 6, 0, 0, 1}, {27, 1, 2, 0, 0, 12}, {58, 1, 9, 1, 6, 1},
        {22, 1, 3, 1, 8, 1}, {22, 4, 9, 1, 5, 1}, {23, 1, 2, 1, 4, 2},  {23, 3, 4, 1, 5, 2},
    };
    for (const BridgeBlock& b : blocks) {
        for (std::int16_t s1 = b.s1From; s1 <= b.s1To; ++s1) {
            for (std::int16_t s2 = b.s2From; s2 <= b.s2To; ++s2) {
                const PricePosition at = FindPriceIndex(info, b.mtcode, s1, s2);
                ASSERT_GT(at, 0) << b.mtcode << " " << s1 << "-" << s2;
                EXPECT_GT(FindAncStddIndex(info, b.mtcode, s1, s2), 0) << b.mtcode << " " << s1 << "-" << s2;
                for (int c = 1; c <= b.lastColumn; ++c)
                    EXPECT_NE(info.usrTanka(at).price(c), kNotEnteredCostLong)
                        << b.mtcode << " " << s1 << "-" << s2 << " column " << c;
                if (b.mtcode == 23) {
                    const PricePosition m = FindAncInfoIndex(info, AncInfoKind::Standard, 23, s1, s2);
                    ASSERT_GT(m, 0);
                    EXPECT_GT(info.usrAncInfo(m).value(1), 0.0f) << "Fit " << s1 << "-" << s2;
                }
            }
        }
    }
    for (const std::int16_t mtcode : {26, 57, 65, 66, 67, 68, 69, 75, 76, 90, 91, 92}) {
        int standards = 0;
        for (int i = 1; i <= info.usrStdd.count(); ++i) {
            const typPRICE_STDD& s = info.usrStdd(i);
            if (s.intMtCode != mtcode)
                continue;
            ++standards;
            const PricePosition at = FindPriceIndex(info, mtcode, s.intStddCode1, s.intStddCode2);
            ASSERT_GT(at, 0);
            EXPECT_NE(info.usrTanka(at).price(1), kNotEnteredCostLong)
                << mtcode << " " << s.intStddCode1 << "-" << s.intStddCode2;
        }
        EXPECT_GT(standards, 0) << mtcode;
    }
}

} // namespace factory_prices_test
} // namespace tarvek::estimate
