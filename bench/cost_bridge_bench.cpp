// The results window's pattern costs: kind-0 estimates (anchor works and
// reaction-body works) of 500 search results of 10 anchor rows and 3 body
// steps each, priced from the factory rate and price files through the cost
// bridge, as the window runs them at an opening after a search, with a new
// estimate driver for the opening. Goal: at most 20 ms for the 500.

#include "estimate/engine/RodoState.h"
#include "main/data/DesignCase.h"
#include "main/data/SearchTables.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/quantity/engine/tests/PatternFixture.h"
#include "main/results/engine/PatternCosts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace tarvek;

fs::path FactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

void BM_KindZeroCostsOf500Patterns(benchmark::State& bench)
{
    casedata::DesignCase c;
    layout::LayoutSearchTables& tables = c.SearchTables;
    quantity::test_fixture::FillPatterns(tables, 500, 10);
    c.HanDesign.Type_Han = 0;
    c.RodoChoice.IsetuEntyou = 10.0;
    estimate::RodoState rodo;
    rodo.MainEXEPath = FactoryData();
    rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
    // The program's one bridge; each opening of the results window makes
    // its own driver, whose first estimate loads the cost files (from the
    // parsed snapshot after the first opening, as in the program).
    quantity::QuantityState state;
    quantity::CostBridge bridge(c, state, rodo, quantity::CostBridgeSources{nullptr, 1}, nullptr);
    for (auto _ : bench) {
        results::ComputePatternCosts(tables, bridge, false);
        benchmark::DoNotOptimize(tables.Detail(499).AncCost);
    }
    if (tables.Detail(499).AncCost <= 0 || tables.Detail(499).FrameCost <= 0)
        bench.SkipWithError("the factory files gave no cost");
}
BENCHMARK(BM_KindZeroCostsOf500Patterns)->Unit(benchmark::kMillisecond);

} // namespace
