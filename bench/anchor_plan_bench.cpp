// The anchor plan's speed goals on a plan of 20 rows and 50 columns (1000
// anchors, three soil classes, every fifth column entered):
//   - the interpolation run over the whole grid within 1 ms;
//   - the type rebuild of a visit to the type table (build, batch merge,
//     naming, sort) within 10 ms.
// The anchor file's write-and-read goal is anchor_plan_dak_bench's.
#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tarvek::cad::slope;

constexpr int kPlanBenchRows = 20;
constexpr int kPlanBenchColumns = 50;

// Input anchors in columns 1, 6, 11, ... 46 and the last; their thickness and
// soil lengths vary with row and column so that the interpolated anchors and
// the types differ.
CAncArray PlanBenchGrid()
{
    CAncArray a;
    a.m_dYotyou = 1.5;
    a.m_dAncTaityou = 4.5;
    a.SetDanRetu(kPlanBenchRows, kPlanBenchColumns);
    for (int i = 0; i < a.GetSize(); ++i) {
        CAnchor& anc = a.GetAnc(i);
        const int c = anc.m_nRetu;
        if ((c - 1) % 5 != 0 && c != kPlanBenchColumns) {
            continue;
        }
        const int r = anc.m_nDan;
        anc.m_nKind = kAncInput;
        anc.m_dHanAtusa = 0.3 + 0.1 * (c % 4);
        anc.m_dSoil = {4.0 + 0.5 * (r % 7), kUnsetDouble, 2.0 + 0.1 * (c % 9), 1.0 + 0.2 * ((r + c) % 5), kUnsetDouble};
        a.CalcAnchor(i);
    }
    return a;
}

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
