// The anchor plan's speed goals on a plan of 20 rows and 50 columns (1000
// anchors, three soil classes, every fifth column entered):
//   - the interpolation run over the whole grid within 1 ms;
//   - the type rebuild of a visit to the type table (build, batch merge,
//     naming, sort) within 10 ms.
// The anchor file's write-and-read goal is anchor_plan_dak_bench's.
#include "bench/AnchorPlanBenchGrid.h"
#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvek::cad::slope;

using bench::PlanBenchGrid;

void BM_PlanCalcHokan(benchmark::State& state)
{
    CAncArray grid = PlanBenchGrid();
    for (auto _ : state) {
        // The run reads only the input anchors, so it repeats the same work.
        benchmark::DoNotOptimize(grid.CalcHokan());
    }
}
BENCHMARK(BM_PlanCalcHokan)->Unit(benchmark::kMicrosecond);

void BM_PlanTypeRebuild(benchmark::State& state)
{
    CAncArray grid = PlanBenchGrid();
    grid.CalcHokan();
    for (auto _ : state) {
        CAncTypeArray types;
        types.MakeType(grid);
        types.TogoAll(false, false);
        types.SetYobina(1, " A", 1);
        types.SortType(0);
        benchmark::DoNotOptimize(types.GetSize());
    }
}
BENCHMARK(BM_PlanTypeRebuild)->Unit(benchmark::kMicrosecond);

// The freshness test made on every visit of the type table.
void BM_PlanTypeFreshness(benchmark::State& state)
{
    CAncArray grid = PlanBenchGrid();
    grid.CalcHokan();
    CAncTypeArray types;
    types.MakeType(grid);
    for (auto _ : state) {
        benchmark::DoNotOptimize(types.IsSameAnc(grid));
    }
}
BENCHMARK(BM_PlanTypeFreshness)->Unit(benchmark::kMicrosecond);

} // namespace
