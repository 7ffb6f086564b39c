// The driver on the shipped cost files: an estimator that prices one line of
// an SSL anchor the way the anchor-works estimator does (product, standard,
// unit price, line), and labour lines at the shipped wages, checked by hand
// against the factory unit-price file.

#include "estimate/engine/PriceLookups.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoBase.h"
#include "estimate/engine/clsRodoCalc.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::estimate {
namespace {

namespace fs = std::filesystem;
using test_support::ScratchDir;

// Product 5 is "SSL-CE型永久アンカー"; its standard (2, 4) is the tendon "CE6-5"
// (dbTENDON: TD_CODE 1, TD_MECODE 7, TD_STCODE 1, TD_NUM 3); the factory file
// prices its item 1 at 83709 yen. Drilling-diameter class 4 ("φ146") has its
// wear material 1 at 105000 yen.
class OneSslLine : public AnchorWorksEstimator {
public:
    explicit OneSslLine(RodoState& state) : base_(state), state_(&state) {}

    clsRodoBase& Base() override { return base_; }
    std::uint8_t Rodo() override
    {
        const std::uint8_t status = base_.Rodo();
        if (status != 0)
            return status;
        base_.RodoKind = 5;
        base_.SetAmountColStep(0);
        base_.curstep(1);
        base_.PriceInfoIndexMt(5);
        base_.PriceInfoIndexStdd(5, 2, 4);
        const typPRICEINFO& prices = state_->PriceInfo;
        const typPRICE_TANKA& tendon = prices.usrTanka(base_.AncPriceIndex);
        stepAmount_ =
            base_.AddAmt(3, 1, prices.usrAnc(base_.AncIndex).strAmtName, prices.usrStdd(base_.AncStddIndex).strAmtName,
                         "m", 12.5f, tendon.price(1), kNoYen, "", -1.0f, 0);
        base_.PriceInfoIndexFai(4);
        const typPRICE_TANKA& wear = prices.usrTanka(base_.SonmoPriceIndex);
        stepAmount_ +=
            base_.AddAmt(3, 1, "削孔損耗材料0", prices.usrStdd(FindAncStddIndex(prices, 29, 4, 0)).strAmtName, "個",
                         0.35f, wear.price(1), kNoYen, "", -1.0f, 0);
        return 0;
    }
    Yen TotalKingaku() const override { return stepAmount_; }
    Yen StepKingaku(int) const override { return stepAmount_; }
    void SetCond(const typCOND_CHOICE& choice, typCOND_COMM& comm, AncRows, std::uint8_t withItem) override
    {
        base_.SetCondChoice(choice);
        base_.SetCondComm(comm);
        base_.WithItem(withItem);
    }
    void InjectionType(std::int16_t) override {}
    void RepeatPourNum(std::int16_t) override {}
    void IsIsetu(bool) override {}
    void IsetuEntyou(double) override {}
    void IsAshiba(bool) override {}
    void AshibaHaba(double) override {}
    float TotalDay() const override { return -1.0f; }
    float StepDay(int) const override { return -1.0f; }
    float sglFreeTyo() const override { return 0; }
    void MakeListAncSuuryou(AncRows, clsSuuryouList&) override {}

private:
    clsRodoBase base_;
    RodoState* state_;
    Yen stepAmount_ = kNoYen;
};

class FactoryFiles : public ::testing::Test {
protected:
    FactoryFiles()
    {
        const fs::path factory(TARVEK_FACTORY_DATA_DIR);
        // The shipped files, but with the standard's name in the unit-price
        // file changed: the tendon catalogue names it on every load.
        std::string tanka = ScratchDir::read(factory / "DirOrov/Tanka.t140");
        const std::string stored = "5,2,4,\"CE6-5\",\"CE6-5\"";
        const auto at = tanka.find(stored);
        EXPECT_NE(at, std::string::npos) << "the factory file has changed; check the hand-checked values";
        if (at != std::string::npos)
            tanka.replace(at, stored.size(), "5,2,4,\"OLD\",\"OLD\"");
        dir.put("DirOrov/Tanka.t140", tanka);
        dir.put("DirOrov/Bugakari.b140", ScratchDir::read(factory / "DirOrov/Bugakari.b140"));
        dir.put("DividoDova/AncDB00/dbTENDON.sqlite", ScratchDir::read(factory / "DividoDova/AncDB00/dbTENDON.sqlite"));
        state.MainEXEPath = dir.path();
        state.AncDBDataPath = "DividoDova\\AncDB00\\";
        state.Estimators.RegisterAnchorWorks([](RodoState& s) { return std::make_unique<OneSslLine>(s); });
        choice = MakeDefaultCondChoice(false);
        comm.bytBroadKind = broad_kind::kAnchor;
        comm.intStepNumAnc = 1;
    }

    ScratchDir dir;
    RodoState state;
    typCOND_CHOICE choice;
    typCOND_COMM comm;
    std::vector<typCOND_ANC> anc = std::vector<typCOND_ANC>(1);
};

TEST_F(FactoryFiles, AnSslTendonLineIsPricedFromTheShippedFiles)
{
    ASSERT_EQ(choice.strFileNameT, "Tanka.t140");
    ASSERT_EQ(choice.strFileNameB, "Bugakari.b140");
    clsRodoCalc calc(state);
    const typRODO_RESULT res = calc.Keisan(choice, comm, anc, {}, 1);
    ASSERT_EQ(state.PriceStatus, 0);
    ASSERT_EQ(state.BugaStatus, 0);

    // 12.5 m x 83709 yen = 1 046 362.5, rounded half up: 1 046 363.
    // 0.35 x 105000 yen = 36 750 (the Single 0.35 is 0.34999999; the product,
    // cleaned to three decimals, is 36750.000).
    const std::shared_ptr<clsAmountCol> lines = calc.GetDirOrovAmtCol();
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->Count(), 2);
    const clsAmount& tendon = *lines->Item(1);
    EXPECT_EQ(tendon.strName, "SSL-CE型永久アンカー");
    EXPECT_EQ(tendon.strKikaku, "CE6-5") << "named from the tendon catalogue";
    EXPECT_EQ(tendon.strTani, "m");
    EXPECT_EQ(tendon.lngTanka, 83709);
    EXPECT_EQ(tendon.lngKingaku, 1046363);
    EXPECT_EQ(tendon.intStepCode, 1);
    EXPECT_EQ(tendon.intNo, 1);
    EXPECT_EQ(tendon.bytZappi, 1);
    const clsAmount& wear = *lines->Item(2);
    EXPECT_EQ(wear.strKikaku, "φ146");
    EXPECT_EQ(wear.lngTanka, 105000);
    EXPECT_EQ(wear.lngKingaku, 36750);
    EXPECT_EQ(res.bytRodoKind, 5);
    EXPECT_EQ(res.lngSumAnc, 1046363 + 36750);
    EXPECT_EQ(res.lngSumAncStep(1), 1083113);
}

// Labour lines priced with the wages of the shipped unit-price file: record
// (28, 0, 0), price k + 1 for labour kind k, holds the Tokyo wages of
// 公共工事設計労務単価 (平成27年2月から適用): 世話役 23 300, 特殊作業員 22 000,
// 普通作業員 19 200, とび工 24 600 yen a day. Each line is persons x wage,
// rounded half up to the yen after the three-decimal cleaning:
//   とび工     0.1875 x 24 600 =  4 612.5   -> 4 613 (half to even or
//              truncation would give 4 612)
//   世話役     0.45   x 23 300 = 10 485     (the Single 0.45 is 0.44999999;
//              its product 10 484.9997 cleans to 10 485.000)
//   特殊作業員 1.234  x 22 000 = 27 148     (1.2339999 x 22 000 = 27 147.9993)
//   普通作業員 2.3    x 19 200 = 44 160     (2.2999999 x 19 200 = 44 159.9991)
TEST_F(FactoryFiles, LabourLinesArePricedWithTheShippedWages)
{
    clsRodoBase base(state);
    base.SetCondChoice(choice);
    base.SetCondComm(comm);
    base.WithItem(1);
    ASSERT_EQ(base.Rodo(), 0);
    ASSERT_GT(base.RoumuPriceIndex, 0);
    const typPRICEINFO& prices = state.PriceInfo;
    const PricePosition firstKind = FindItemIndex(prices, kMtCodeLabour, 1);
    ASSERT_GT(firstKind, 0);
    base.SetAmountColStep(0);
    base.curstep(1);

    struct Case {
        int kind;
        float persons;
        const char* name;
        Yen wage;
        Yen amount;
    };
    const Case cases[] = {{4, 0.1875f, "とび工", 24600, 4613},
                          {0, 0.45f, "世話役", 23300, 10485},
                          {1, 1.234f, "特殊作業員", 22000, 27148},
                          {2, 2.3f, "普通作業員", 19200, 44160}};
    int position = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const typPRICE_ITEM& kind = prices.usrItem(firstKind + c.kind);
        const Yen wage = prices.usrTanka(base.RoumuPriceIndex).price(c.kind + 1);
        EXPECT_EQ(base.AddAmt(3, 1, kind.strName, "", kind.strTani, c.persons, wage, kNoYen, "", -1.0f, 0), c.amount);
        const clsAmount& line = *base.GetAmtCol()->Item(++position);
        EXPECT_EQ(line.strName, c.name);
        EXPECT_EQ(line.strTani, "日");
        EXPECT_EQ(line.lngTanka, c.wage);
        EXPECT_EQ(line.lngKingaku, c.amount);
    }
}

TEST_F(FactoryFiles, LaterDriversPriceFromTheSnapshotUntilAFileChanges)
{
    clsRodoCalc(state).Keisan(choice, comm, anc, {}, 1);
    ASSERT_EQ(state.CostData.PriceReads(), 1u);
    ASSERT_EQ(state.CostData.BugaReads(), 1u);

    for (int pattern = 0; pattern < 5; ++pattern) {
        clsRodoCalc calc(state);
        EXPECT_EQ(calc.Keisan(choice, comm, anc, {}, 1).lngSumAnc, 1083113);
    }
    EXPECT_EQ(state.CostData.PriceReads(), 1u);
    EXPECT_EQ(state.CostData.BugaReads(), 1u);

    // The tendon catalogue is saved again (a new file, the same rows): the
    // names may have changed, so the next driver reads the unit-price file
    // again; the rate file stays as parsed.
    const fs::path database = dir / "DividoDova/AncDB00/dbTENDON.sqlite";
    const std::string bytes = ScratchDir::read(database);
    fs::remove(database);
    dir.put("DividoDova/AncDB00/dbTENDON.sqlite", bytes);
    clsRodoCalc calc(state);
    calc.Keisan(choice, comm, anc, {}, 1);
    EXPECT_EQ(state.CostData.PriceReads(), 2u);
    EXPECT_EQ(state.CostData.BugaReads(), 1u);
}

} // namespace
} // namespace tarvek::estimate
