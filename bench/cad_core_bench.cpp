// The CAD core's speed goals on a drawing of 100,000 mixed entities
// (polylines, arcs, texts): a pick under the cursor and the entities of a
// 10x zoomed view, found and drawn, within 1 ms each, entering them all
// within 100 ms.
#include "bench/CadBenchEntities.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/ViewInfo.h"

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
    return bench_support::CadBenchMixedEntities(kEntities, kWidth, kHeight, 3);
}

void BM_EnterAll(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CMyObList list = MixedEntities();
        auto manage = std::make_unique<CObjManage>();
        state.ResumeTiming();
        manage->AddTailList(list);
        benchmark::DoNotOptimize(manage->GetLiveCount());
        // Freeing the drawing is not entering it.
        state.PauseTiming();
        manage.reset();
        state.ResumeTiming();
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

// A device that only counts what it is asked to draw, so the case measures
// the document's side of a paint: the query, the pens and the entities'
// drawing, not a rasteriser's.
class BenchCountingCanvas : public Canvas {
public:
    long calls = 0;
    void SetMode(DrawMode) override { ++calls; }
    void SetPen(const CanvasPen&) override { ++calls; }
    void Polyline(std::span<const CDPoint> points) override { calls += static_cast<long>(points.size()); }
    void Arc(const CDPoint&, double, double, double) override { ++calls; }
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t) override
    {
        calls += static_cast<long>(points.size());
    }
    void Text(const CDPoint&, std::string_view text, std::string_view, double, double, double) override
    {
        calls += static_cast<long>(text.size());
    }
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override { ++calls; }
    const CLTypeArray* GetLineTypeTable() const override { return &lineTypes; }

    CLTypeArray lineTypes;
};

void BM_ZoomedView(benchmark::State& state)
{
    CMyObList list = MixedEntities();
    CObjManage manage;
    manage.AddTailList(list);
    // a tenth of the sheet each way, in the middle: the sheet's width in
    // pixels at zoom 10 shows a tenth of it
    CViewInfo view;
    view.SetClientSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    view.SetZoom(10.0);
    BenchCountingCanvas canvas;
    canvas.lineTypes.SetDefaultLType();
    int drawn = 0;
    for (auto _ : state) {
        drawn = manage.DrawView(canvas, view);
        benchmark::DoNotOptimize(canvas.calls);
    }
    state.counters["entities"] = drawn;
}
BENCHMARK(BM_ZoomedView)->Unit(benchmark::kMicrosecond);

} // namespace
