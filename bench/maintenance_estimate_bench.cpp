// The maintenance-works estimate of a design: Keisan3 with cost lines of 100
// steps on the loaded factory files, as the estimate summary runs it. The
// driver is new for every run (it copies the parsed files from the snapshot),
// as the callers make it. The factory rate file has no maintenance rates yet,
// so the amounts are no value; the lines and their sums are all formed.

#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "estimate/engine/maintenance/clsRodoIjikanri.h"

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

void BM_MaintenanceKeisan3100Steps(benchmark::State& bench)
{
    RodoState state;
    state.MainEXEPath = FactoryData();
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    RegisterMaintenanceEstimator(state.Estimators);
    typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    choice.LiftoffHonsu = 5;
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kMaintenance;
    comm.intStepNumAnc = 100;
    comm.intStepNumFrame = 3;
    comm.Td = 600.0;
    std::vector<typCOND_ANC> anc(100);
    for (std::size_t i = 0; i < anc.size(); ++i) {
        anc[i].intNo = 1;
        anc[i].usrComm.bytIsWork = 1;
        anc[i].usrComm.sglAncNum = 5.0f + static_cast<float>(i % 7);
        anc[i].usrComm.sglHorzSpace = 2.5f;
    }

    // The first run reads the files; the runs measured find them loaded.
    clsRodoCalc(state).Keisan3(choice, comm, anc, 1);
    if (state.PriceStatus != 0 || state.BugaStatus != 0) {
        bench.SkipWithError("the factory rate and price files did not load");
        return;
    }
    std::int32_t lines = 0;
    for (auto _ : bench) {
        clsRodoCalc calc(state);
        typRODO_RESULT result = calc.Keisan3(choice, comm, anc, 1);
        benchmark::DoNotOptimize(result);
        lines = calc.GetIjikanriRodoAmtCol()->Count();
    }
    bench.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_MaintenanceKeisan3100Steps)->Unit(benchmark::kMillisecond);

} // namespace
