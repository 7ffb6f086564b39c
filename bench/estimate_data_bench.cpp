// The results window estimates up to 500 patterns after a search, each with a
// new estimate driver, and a new driver marks the cost data as not loaded. The
// first benchmark measures such a driver's run on unchanged factory files: the
// driver, an estimator whose Rodo loads the cost data (from the parsed
// snapshot) and finds the prices a step looks up. The second measures what a
// run costs when the files did change: a cold read of the unit-price file with
// its standards named from the tendon catalogue and the product catalogues,
// and of the labour-rate file.

#include "estimate/engine/BugaFile.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/StandardNames.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoBase.h"
#include "estimate/engine/clsRodoCalc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tarvek::estimate;

fs::path FactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

// The load and the lookups every estimator makes before its first line.
class LoadingEstimator : public AnchorWorksEstimator {
public:
    explicit LoadingEstimator(RodoState& state) : base_(state) {}

    clsRodoBase& Base() override { return base_; }
    std::uint8_t Rodo() override
    {
        const std::uint8_t status = base_.Rodo();
        if (status == 0) {
            base_.RodoKind = 1;
            base_.SetAmountColStep(0);
            base_.curstep(1);
            base_.PriceInfoIndexMt(1);
            base_.PriceInfoIndexStdd(1, 1, 1);
            base_.PriceInfoIndexFai(2);
        }
        return status;
    }
    Yen TotalKingaku() const override { return 0; }
    Yen StepKingaku(int) const override { return 0; }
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
    float TotalDay() const override { return 0; }
    float StepDay(int) const override { return 0; }
    float sglFreeTyo() const override { return 0; }
    void MakeListAncSuuryou(AncRows, clsSuuryouList&) override {}

private:
    clsRodoBase base_;
};

RodoState FactoryState()
{
    RodoState state;
    state.MainEXEPath = FactoryData();
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    state.Estimators.RegisterAnchorWorks([](RodoState& s) { return std::make_unique<LoadingEstimator>(s); });
    return state;
}

void BM_NewDriverRunOnUnchangedFiles(benchmark::State& bench)
{
    RodoState state = FactoryState();
    typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kAnchor;
    comm.intStepNumAnc = 3;
    std::vector<typCOND_ANC> anc(3);
    std::vector<typCOND_FRAME> frame;

    // The first run reads the files; the runs measured find them unchanged.
    clsRodoCalc(state).Keisan(choice, comm, anc, frame);
    if (state.PriceStatus != 0 || state.BugaStatus != 0) {
        bench.SkipWithError("the factory rate and price files did not load");
        return;
    }
    const std::uint64_t reads = state.CostData.PriceReads() + state.CostData.BugaReads();
    for (auto _ : bench) {
        clsRodoCalc calc(state);
        typRODO_RESULT result = calc.Keisan(choice, comm, anc, frame);
        benchmark::DoNotOptimize(result);
    }
    if (state.CostData.PriceReads() + state.CostData.BugaReads() != reads)
        bench.SkipWithError("a run read a file again");
}
BENCHMARK(BM_NewDriverRunOnUnchangedFiles)->Unit(benchmark::kMicrosecond);

void BM_ColdReadOfBothFilesWithNames(benchmark::State& bench)
{
    const RodoState state = FactoryState();
    const fs::path dirOrov = state.DirOrov();
    const fs::path priceFile = PriceFileInFolder(dirOrov, kDefaultPriceFileName);
    const StandardNameFiles names = StandardNameFilesOf(state);
    for (auto _ : bench) {
        typPRICEINFO info;
        PriceHistoryList priceHistory;
        typBUGA_DATA rates;
        BugaHistoryList rateHistory;
        const int price = ReadPriceInfoFile(priceFile, info, priceHistory);
        LoadStddNames(info, names);
        const int rate = ReadBugaFile(dirOrov, kBugaDefaultName, rates, rateHistory);
        if (price != 0 || rate != 0) {
            bench.SkipWithError("the factory rate and price files did not load");
            return;
        }
        benchmark::DoNotOptimize(info);
        benchmark::DoNotOptimize(rates);
    }
}
BENCHMARK(BM_ColdReadOfBothFilesWithNames)->Unit(benchmark::kMillisecond);

} // namespace
