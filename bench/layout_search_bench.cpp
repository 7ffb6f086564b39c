// The automatic layout search, engines alone (no drawing on a window, no
// film), on a realistic case with both libraries on the factory catalogues:
// a ground line of 20 points with two berms, a single-circle slip surface,
// an anchorage line, five strata, two slope ranges, a site-cast crib frame
// and two tendons (Pr 30 kN/m). The ranges give 5 spacings x 5 row counts x
// 10 inclinations = 250 patterns, 500 results. The goal is 100 ms a search.

#include "bench/LayoutSearchBenchCase.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tarvek;
using bench::Search;

class NoObserver : public layout::LayoutSearchObserver {};

void BM_LayoutSearch500Results(benchmark::State& state)
{
    Search search;
    NoObserver observer;
    if (!search.ready) {
        state.SkipWithError("the factory catalogues did not load");
        return;
    }
    for (auto _ : state) {
        const layout::LayoutSearchOutcome out = search.run(observer);
        benchmark::DoNotOptimize(out.PatternsRun);
    }
    int usable = 0;
    for (int k = 0; k < search.tables.StoredResultCount; ++k)
        usable += search.tables.PatternResultsSaved[static_cast<std::size_t>(k)].ErrNo == 0 ? 1 : 0;
    state.counters["results"] = search.tables.StoredResultCount;
    state.counters["usable"] = usable;
    for (int k = 0; k < search.tables.StoredResultCount; ++k)
        state.counters["code" + std::to_string(search.tables.PatternResultsSaved[static_cast<std::size_t>(k)].ErrNo)] +=
            1;
}
BENCHMARK(BM_LayoutSearch500Results)->Unit(benchmark::kMillisecond);

} // namespace
