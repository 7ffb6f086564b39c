// The shipped cost data price the anchor works and the maintenance works: one
// step of each of rate kinds 1 (MLIT), 3 (NM), 5 (SSL-M, QSA), 6 (RSI) and of
// the maintenance works, from data/DirOrov/Bugakari.b140 and Tanka.t140 as
// shipped. The expected amounts are worked out by hand from the
// values data/README.md lists for those files.
//
// The material item of an anchor prices the parts of its product standard;
// the shipped price file has no part columns for the products yet, so the
// material line (and with it the works misc cost and the step total, which
// include it) is the one line of an anchor step still without a value. The
// work items are checked line by line.

#include "estimate/engine/BugaFile.h"
#include "estimate/engine/CondRecords.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/anchorworks/clsRodoAnc.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/maintenance/clsRodoIjikanri.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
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

// The material of an anchor and what includes it (see above).
const std::set<std::string, std::less<>> kNeedsPartPrices{"材料費", "諸雑費", "      合　計"};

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

    // The work-item lines (level 1) of step 1 that should price but do not.
    std::vector<std::string> ItemsWithoutValue() const
    {
        std::vector<std::string> missing;
        for (const auto& line : *anc->Base().GetAmtCol()) {
            if (line->intStepCode != 1 || line->ItemKind() != kGeneralLevel)
                continue;
            const bool needsParts = kNeedsPartPrices.contains(line->strName.substr(0, line->strName.find('(')));
            if (!needsParts && (isNoYen(line->lngKingaku) || isNoYen(line->lngTanka)))
                missing.push_back(line->strName);
        }
        return missing;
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

// Product 1 (○5-1), 5 anchors of Td 30 tf drilled at φ135, 10 m in clay and
// 2 m in soft rock.
typCOND_ANC MlitRow()
{
    typCOND_ANC row;
    row.intNo = 1;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.intDigFAI = 135;
    row.sglFrameThick = 0.5f;
    row.sglFixL = 4.0f;
    row.sglFreeL = 8.0f;
    row.sglRestL = 1.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 5.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.sglTd[0] = 30.0f;
    row.usrComm.intSekouDan = 3;
    row.usrDigL.sglLength[2] = 10.0f;
    row.usrDigL.sglLength[8] = 2.0f;
    row.AshibaArea = 2.0;
    return row;
}

TEST_F(FactoryAnchorStep, AnMlitStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(MlitRow());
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
}

// Product 77 (RSI-F-U, FU5-3), 10 anchors of Td 45 tf drilled at φ115, 8 m
// in sand and 2 m in soft rock, an injection pipe of 55 mm.
typCOND_ANC RsiRow()
{
    typCOND_ANC row;
    row.intNo = 77;
    row.intStdd1 = 1;
    row.intStdd2 = 2;
    row.intStrandNum = 3;
    row.intDigFAI = 115;
    row.sglPlateL = 0.25f;
    row.sglPlateThick = 0.019f;
    row.sglRestL = 1.5f;
    row.sglFreeL = 4.0f;
    row.sglFixL = 6.0f;
    row.usrDigL.sglLength[3] = 8.0f;
    row.usrDigL.sglLength[8] = 2.0f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 3;
    row.usrComm.sglTd[0] = 45.0f;
    row.sglInjectionKei = 55.0f;
    row.sglRSITauR = 1.6f;
    row.sglRSIMansL = 500.0f;
    row.AshibaArea = 2.0;
    return row;
}

TEST_F(FactoryAnchorStep, AnRsiStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(RsiRow());
    EXPECT_EQ(est.Base().RodoKind, 6);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{});
    for (const char* item :
         {"削孔工(砂質土)", "削孔工(軟岩)", "注入打設工(砂質土)", "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "繰り返し注入工",
          "鋼材組立加工・挿入工", "緊張・定着・頭部処理工", "ボーリングマシン移設", "足場工"})
        EXPECT_TRUE(Line(item)) << item;
}

// Product 17 (NM), 8 anchors of 4 strands and Td 45 tf at φ115, 6 m in sand
// and 1.5 m in medium rock.
typCOND_ANC NmRow()
{
    typCOND_ANC row;
    row.intNo = 17;
    row.intStdd1 = 1;
    row.intStdd2 = 1;
    row.intStrandNum = 4;
    row.intDigFAI = 115;
    row.sglPlateThick = 0.025f;
    row.sglPlateL = 0.3f;
    row.sglRestL = 1.5f;
    row.sglFreeL = 4.0f;
    row.sglFixL = 6.0f;
    row.intFrameNo = 1;
    row.usrDigL.sglLength[3] = 6.0f;
    row.usrDigL.sglLength[9] = 1.5f;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 8.0f;
    row.usrComm.sglHorzSpace = 2.5f;
    row.usrComm.intSekouDan = 2;
    row.usrComm.sglTd[0] = 45.0f;
    row.AshibaArea = 2.0;
    return row;
}

// The NM tendon's assembly, tensioning and head items carry the parts of
// the anchor (their material sub-line), so they wait for the part prices
// too.
TEST_F(FactoryAnchorStep, AnNmStepPricesEveryWorkItemWithoutParts)
{
    const clsRodoAnc& est = Run(NmRow());
    EXPECT_EQ(est.Base().RodoKind, 3);
    for (const char* item :
         {"削孔工(砂質土)", "削孔工(中硬岩)", "移設工", "テンドン挿入工", "注入打設工(砂質土)", "注入打設工(中硬岩)"}) {
        const auto line = Line(item);
        ASSERT_TRUE(line) << item;
        EXPECT_FALSE(isNoYen(line->lngKingaku)) << item;
    }
}

// Product 70 (SSL-M, 35M-2), the same anchors at φ135 with sand at the
// anchor body.
typCOND_ANC SslmRow()
{
    typCOND_ANC row = NmRow();
    row.intNo = 70;
    row.intDigFAI = 135;
    row.sglHeisoku = 0.5f;
    row.sglSSLShiatu = 1.0f;
    row.intAncTaiGeo = 3;
    row.usrComm.sglTd[1] = 450.0f;
    return row;
}

// Its steel (the parts of the SSL-M anchor) waits for the part prices.
TEST_F(FactoryAnchorStep, AnSslMStepPricesEveryWorkItem)
{
    const clsRodoAnc& est = Run(SslmRow());
    EXPECT_EQ(est.Base().RodoKind, 5);
    EXPECT_EQ(ItemsWithoutValue(), std::vector<std::string>{"アンカー鋼材"});
    for (const char* item : {"削孔(砂質土)", "削孔(中硬岩)", "ビット交換", "拡孔工(砂質土)", "挿入工", "拡径工",
                             "注入打設工", "緊張・定着・頭部処理", "ボーリングマシン移設", "足場工"})
        EXPECT_TRUE(Line(item)) << item;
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
    EXPECT_FALSE(isNoYen(est.StepKingaku(1)));
    EXPECT_GT(est.StepKingaku(1), 0);
    EXPECT_EQ(est.TotalKingaku(), est.StepKingaku(1));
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
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kMaintenance;
    comm.intStepNumAnc = 1;
    comm.intStepNumFrame = 1;
    comm.Td = 500.0;
    comm.LiftoffTeityakuType = 0;
    comm.FixingTeityakuType = 1;
    typCOND_ANC row;
    row.intNo = 1;
    row.usrComm.bytIsWork = 1;
    row.usrComm.sglAncNum = 10.0f;
    row.usrComm.sglHorzSpace = 2.0f;
    std::vector<typCOND_ANC> rows{row};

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

} // namespace factory_prices_test
} // namespace tarvek::estimate
