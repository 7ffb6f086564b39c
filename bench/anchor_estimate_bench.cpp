// The anchor-works estimate of a design: Keisan with cost lines of 100 steps
// on the loaded factory files, as the estimate summary runs it. The steps
// cycle through products of the four priced rate kinds (1 MLIT, 3 NM, 5 SSL,
// 6 RSI); a kind whose work items are not wired in gives its steps no value,
// so the figure covers the kinds built. The driver is new for every run (a
// new driver copies the parsed files from the snapshot), as the callers make
// it.

#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tarvek::estimate;

fs::path FactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

// Products of the rate kinds: 1 (kind 1), 17 (NM), 5 and 70 (SSL), 77 (RSI).
constexpr std::int16_t kProducts[] = {1, 17, 5, 70, 77, 1};

std::vector<typCOND_ANC> Steps(int count)
{
    std::vector<typCOND_ANC> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        typCOND_ANC& row = rows[static_cast<std::size_t>(i)];
        row.intNo = kProducts[i % std::size(kProducts)];
        row.intStdd1 = 1;
        row.intStdd2 = 1;
        row.intDigFAI = 135;
        row.sglFrameThick = 0.5f;
        row.sglFixL = 4.0f;
        row.sglFreeL = 6.0f + static_cast<float>(i % 5);
        row.sglRestL = 1.0f;
        row.usrComm.bytIsWork = 1;
        row.usrComm.sglAncNum = 5.0f;
        row.usrComm.sglHorzSpace = 2.5f;
        row.usrComm.sglTd[0] = 30.0f + static_cast<float>(i);
        row.usrComm.intSekouDan = 3;
        row.usrDigL.sglLength[2] = 8.0f;
        row.usrDigL.sglLength[3] = 2.0f + static_cast<float>(i % 4);
        row.usrDigL.sglLength[8] = i % 3 == 0 ? 1.5f : 0.0f;
        row.AshibaArea = 4.0;
    }
    return rows;
}

void BM_AnchorKeisan100Steps(benchmark::State& bench)
{
    RodoState state;
    state.MainEXEPath = FactoryData();
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    choice.IsetuEntyou = 10.0;
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kAnchor;
    comm.intStepNumAnc = 100;
    std::vector<typCOND_ANC> anc = Steps(100);

    // The first run reads the files; the runs measured find them loaded.
    clsRodoCalc(state).Keisan(choice, comm, anc, {}, 1);
    if (state.PriceStatus != 0 || state.BugaStatus != 0) {
        bench.SkipWithError("the factory rate and price files did not load");
        return;
    }
    std::int32_t lines = 0;
    for (auto _ : bench) {
        clsRodoCalc calc(state);
        typRODO_RESULT result = calc.Keisan(choice, comm, anc, {}, 1);
        benchmark::DoNotOptimize(result);
        lines = calc.GetDirOrovAmtCol()->Count();
    }
    bench.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_AnchorKeisan100Steps)->Unit(benchmark::kMillisecond);

} // namespace
