// The crib-frame quantities' speed goals:
//   - the reading of a selection of 2,000 frame-length balloons and 4,000
//     circles (grid points and anchors), the picks ordered, within 20 ms;
//   - the frame-length table of 2,000 counted frames within 5 ms.
#include "cad/slopecommands/engine/cribquantity/FrameReading.h"
#include "cad/slopecommands/engine/cribquantity/FrameTable.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Pullout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>
#include <string>

namespace {

using namespace tarvek::cad;
using namespace tarvek::cad::slope;

constexpr int kCribBenchBalloons = 2000;
constexpr int kCribBenchCircles = 4000;
constexpr int kCribBenchFrames = 2000;

// Balloons numbered from the highest down, so the exchange pass has the most
// to do, every fourth one bracketed and every third one on a vertical frame;
// circles of grid points, main anchors (1:200, 200 mm: radius 0.5) and
// auxiliary anchors in turn.
void CribBenchSelection(CMyObList& group)
{
    for (int i = 0; i < kCribBenchBalloons; ++i) {
        CLine leader;
        leader.AddPt(CDPoint(i, 0));
        leader.AddPt(CDPoint(i + 10.0, 0));
        const std::string length = std::to_string(80 + i % 7) + ".25";
        const std::string text = i % 4 == 0 ? length + "\r\n(" + length + ")" : length;
        auto balloon = std::make_unique<CPulloutBalloon>(&leader, 0, text, std::to_string(kCribBenchBalloons - i), "");
        if (i % 3 == 0)
            balloon->GetLineText().SetAngle(std::numbers::pi / 2);
        group.AddTail(std::move(balloon));
    }
    const double radii[] = {2.0, 0.5, 0.25, 0.25};
    for (int i = 0; i < kCribBenchCircles; ++i)
        group.AddTail(std::make_unique<CArc>(CDPoint(i, 50), radii[i % 4], 0, 0.0, 2 * std::numbers::pi));
}

void CribBenchReadSelection(benchmark::State& state)
{
    CMyObList group;
    CribBenchSelection(group);
    const double radius = MainAnchorRadius(200.0, 200);
    for (auto _ : state) {
        FrameReading reading = ReadSelection(group, radius);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(CribBenchReadSelection)->Unit(benchmark::kMillisecond);

void CribBenchFrameTable(benchmark::State& state)
{
    CCom105data table;
    table.nKind = 0;
    for (int i = 0; i < kCribBenchFrames; ++i)
        table.lengths.push_back({std::to_string(i + 1), "80.25", i % 4 == 0 ? "(80.25)" : "", 1, ""});
    const FrameTableSource source{&table, 1, 1, 160500.0, 40125.0, 2, 2};
    for (auto _ : state) {
        std::unique_ptr<CMyObList> list = MakingFrameTable(source);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(CribBenchFrameTable)->Unit(benchmark::kMillisecond);

} // namespace
