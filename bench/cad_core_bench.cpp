// The CAD core's speed goals on a drawing of 100,000 mixed entities
// (polylines, arcs, texts): a pick under the cursor and the entities of a
// 10x zoomed view within 1 ms each, entering them all within 100 ms.
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace tarvek::cad;

constexpr int kEntities = 100000;
// The sheet the entities are spread over, mm (A0 across, about).
constexpr double kWidth = 1189.0;
constexpr double kHeight = 841.0;

CMyObList MixedEntities()
{
    CMyObList list;
    // A fixed lattice walk rather than random numbers: every run measures
    // the same drawing.
    for (int i = 0; i < kEntities; ++i) {
        const double x = std::fmod(i * 7.919, kWidth) - kWidth / 2;
        const double y = std::fmod(i * 3.571, kHeight) - kHeight / 2;
        switch (i % 3) {
        case 0: {
            auto line = std::make_unique<CLine>();
            line->AddPt(CDPoint(x, y));
            line->AddPt(CDPoint(x + 4.0, y + 1.5));
            line->AddPt(CDPoint(x + 6.0, y - 2.0));
            list.AddTail(std::move(line));
            break;
        }
        case 1:
            list.AddTail(std::make_unique<CArc>(CDPoint(x, y), 2.5, 1, 0.0, 3.0));
            break;
        default:
            list.AddTail(std::make_unique<CText>("No." + std::to_string(i), CDPoint(x, y), 2.0, 3.0, 0.5, 0.0, 0u));
            break;
        }
    }
    return list;
}

void BM_EnterAll(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CMyObList list = MixedEntities();
        CObjManage manage;
        state.ResumeTiming();
        manage.AddTailList(list);
        benchmark::DoNotOptimize(manage.GetMaxGroupID());
    }
}
BENCHMARK(BM_EnterAll)->Unit(benchmark::kMillisecond);

void BM_PickUnderTheCursor(benchmark::State& state)
{
    CMyObList list = MixedEntities();
    CObjManage manage;
    manage.AddTailList(list);
    int k = 0;
    for (auto _ : state) {
        const CDPoint p(std::fmod(k * 13.7, kWidth) - kWidth / 2, std::fmod(k * 5.3, kHeight) - kHeight / 2);
        CDPoint nearest;
        double distance = 0.0;
        benchmark::DoNotOptimize(manage.GetSnapedStroke(p, nearest, distance, 1.5));
        ++k;
    }
}
BENCHMARK(BM_PickUnderTheCursor)->Unit(benchmark::kMicrosecond);

void BM_ZoomedView(benchmark::State& state)
{
    CMyObList list = MixedEntities();
    CObjManage manage;
    manage.AddTailList(list);
    // a tenth of the sheet each way, in the middle
    const CVect view(-kWidth / 20, -kHeight / 20, kWidth / 20, kHeight / 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(manage.QueryBox(view));
}
BENCHMARK(BM_ZoomedView)->Unit(benchmark::kMicrosecond);

} // namespace
