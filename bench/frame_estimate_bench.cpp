// The reaction-body estimate of a design: Keisan in body mode with cost lines
// of 100 steps on the loaded factory files, as the estimate summary runs it.
// The steps cycle through one step of each priced family with the kinds and
// standards the cost bridge makes (and a PUC plate with backfill), with a
// user item on every third step, so the price positions change from step to
// step as in a mixed design. Every step must price: a step without a value
// stops the benchmark with an error. The driver is new for every run, as the
// callers make it.

#include "estimate/engine/RodoState.h"
#include "estimate/engine/basMath.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/clsRodoCalc.h"
#include "testsupport/FactoryFrameRows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tarvek::estimate;

fs::path FactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

std::vector<typCOND_FRAME> Steps(int count)
{
    const std::vector<factory_rows::FrameCase> cases = factory_rows::FrameCases();
    std::vector<typCOND_FRAME> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A stride of 5 through the cases: no two neighbouring steps share a
        // product, so every step looks its prices and machines up anew (a
        // KOALA row keeps the machines of a KOALA row of another type before
        // it).
        typCOND_FRAME row = cases[static_cast<std::size_t>(i) * 5 % cases.size()].row;
        if (i % 3 == 0) {
            row.strNameIn = "仮設工";
            row.strTaniIn = "式";
            row.sglSuryoIn = 1.0f;
            row.lngTankaIn = 50000;
            row.sglDayIn = 2.0f;
        }
        rows.push_back(row);
    }
    return rows;
}

int PricedSteps(const typRODO_RESULT& result)
{
    int priced = 0;
    for (int step = 1; step <= result.lngSumFrameStep.Size(); ++step)
        priced += result.lngSumFrameStep(step) != kNoYen ? 1 : 0;
    return priced;
}

void BM_FrameKeisan100Steps(benchmark::State& bench)
{
    RodoState state;
    state.MainEXEPath = FactoryData();
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    const typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kFrame;
    comm.bytUnit = 1;
    comm.intStepNumFrame = 100;
    std::vector<typCOND_FRAME> frame = Steps(100);

    // The first run reads the files; the runs measured find them loaded.
    const typRODO_RESULT first = clsRodoCalc(state).Keisan(choice, comm, {}, frame, 1);
    if (state.PriceStatus != 0 || state.BugaStatus != 0) {
        bench.SkipWithError("the factory rate and price files did not load");
        return;
    }
    if (PricedSteps(first) != 100 || first.lngSumFrame == kNoYen) {
        bench.SkipWithError(("only " + std::to_string(PricedSteps(first)) + " of 100 steps priced").c_str());
        return;
    }
    std::int32_t lines = 0;
    int priced = 0;
    for (auto _ : bench) {
        clsRodoCalc calc(state);
        typRODO_RESULT result = calc.Keisan(choice, comm, {}, frame, 1);
        benchmark::DoNotOptimize(result);
        lines = calc.GetFrameRodoAmtCol()->Count();
        priced = PricedSteps(result);
    }
    bench.counters["lines"] = static_cast<double>(lines);
    bench.counters["priced_steps"] = static_cast<double>(priced);
}
BENCHMARK(BM_FrameKeisan100Steps)->Unit(benchmark::kMillisecond);

} // namespace
