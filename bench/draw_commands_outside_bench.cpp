// The delete-outside-polygon command's speed goal: one pass over 100,000
// entities with a 1,000-vertex outline within 1 s, on the headless host.
// The outline is a traced boundary of 1,000 vertices about (500, 500):
// radius 450 mm with waves of 30 mm five times round and 10 mm 23 times
// round, so it is concave in many places. The entities cover 1,000 x 1,000
// mm on a grid of about 3.2 mm: short lines, one in twenty a small circle
// and one in twenty a text, so that most lie wholly inside or outside and
// about a thousand cross the outline and are cut.
#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace tarvek::cad;

constexpr int kOutsideBenchEntities = 100000;
constexpr int kOutsideBenchVertices = 1000;

void OutsideBenchDrawing(HeadlessHost& host)
{
    auto outline = std::make_unique<CLine>();
    for (int i = 0; i < kOutsideBenchVertices; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / kOutsideBenchVertices;
        const double r = 450.0 + 30.0 * std::sin(5.0 * a) + 10.0 * std::sin(23.0 * a);
        outline->AddPt(CDPoint(500.0 + r * std::cos(a), 500.0 + r * std::sin(a)));
    }
    outline->SetClosed(true);
    host.Manage().AddTail(std::move(outline)).SetSnap(1);

    // 316 x 317 grid cells of about 3.16 mm.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(kOutsideBenchEntities))));
    const double step = 1000.0 / side;
    for (int n = 0; n < kOutsideBenchEntities - 1; ++n) {
        const double x = (n % side) * step;
        const double y = (n / side) * step;
        if (n % 20 == 7)
            host.Manage().AddTail(std::make_unique<CArc>(CDPoint(x, y), step / 3.0, 0, 0.0, 0.0));
        else if (n % 20 == 13)
            host.Manage().AddTail(std::make_unique<CText>("T", CDPoint(x, y), 1.0, 1.0, 0.0, 0.0, 0u));
        else
            host.Manage().AddTail(CComBase::CreateOneLine(x, y, x + step * 0.9, y + step * 0.4));
    }
}

void OutsideBenchPass(benchmark::State& state)
{
    HostStrings strings;
    CommandRegistry registry;
    tarvek::cad::draw::RegisterDrawCommands(registry, strings,
                                            std::make_shared<tarvek::cad::draw::DrawCommandsState>());
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<HeadlessHost>(registry);
        OutsideBenchDrawing(*host);
        state.ResumeTiming();
        if (!host->Driver().Start("CCom141") || host->Driver().IsRunning())
            state.SkipWithError("the pass did not run");
        benchmark::DoNotOptimize(host->Manage().GetLiveCount());
        state.PauseTiming();
        state.counters["live"] = host->Manage().GetLiveCount();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OutsideBenchPass)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
