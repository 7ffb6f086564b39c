// The general drawing commands' speed goals, on the headless host:
//   - the one-side parallels in placement 2, 100 parallels of a polyline of
//     1,000 vertices: one cursor move (the old band erased, the parallels
//     made again for the new cursor, the new band drawn in XOR) within 5 ms.
#include "cad/drawcommands/engine/Com05.h"
#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace {

using namespace tarvek::cad;
using namespace tarvek::cad::draw;

// Counts what would be drawn, so the drawing is not optimised away and costs
// what walking the points costs.
class ParallelBenchCanvas final : public Canvas {
public:
    void SetMode(DrawMode) override {}
    void SetPen(const CanvasPen&) override {}
    void Polyline(std::span<const CDPoint> points) override { drawn += points.size(); }
    void Arc(const CDPoint&, double, double, double) override {}
    void FillPolygon(std::span<const CDPoint>, std::uint32_t) override {}
    void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override {}
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override {}
    std::size_t drawn = 0;
};

// The dialog confirming placement 2 with 100 parallels.
class ParallelBenchDialogs final : public DrawCommandDialogs {
public:
    tarvek::MessageSink& Messages() override { return sink_; }
    bool RunCom05Dialog(const std::string&, CCom05Settings& settings) override
    {
        settings = CCom05Settings{1000.0, 2, 100, 2};
        return true;
    }

private:
    tarvek::RecordingMessageSink sink_;
};

void ParallelBenchMove(benchmark::State& state)
{
    HostStrings strings;
    CommandRegistry registry;
    auto drawState = std::make_shared<DrawCommandsState>();
    drawState->SetDialogs(std::make_shared<ParallelBenchDialogs>());
    RegisterDrawCommands(registry, strings, drawState);
    HeadlessHost host(registry);
    // A gentle wave along x, one vertex a millimetre.
    auto line = std::make_unique<CLine>();
    for (int i = 0; i < 1000; ++i)
        line->AddPt(CDPoint(i, 10.0 * std::sin(i * 0.01)));
    host.Manage().AddTail(std::move(line));

    ParallelBenchCanvas dc;
    CommandDriver& driver = host.Driver();
    if (!driver.Start("CCom05"))
        throw std::runtime_error("the parallels did not start");
    driver.PressAt(dc, CDPoint(0.0, 0.0));
    driver.MoveAt(dc, CDPoint(500.0, 80.0));
    const auto& command = dynamic_cast<const CCom05&>(*driver.Running());
    if (command.Copies().GetCount() != 100)
        throw std::runtime_error("the parallels were not made");
    bool far = false;
    for (auto _ : state) {
        far = !far;
        driver.MoveAt(dc, CDPoint(500.0, far ? 81.0 : 80.0));
    }
    benchmark::DoNotOptimize(dc.drawn);
    driver.End();
}
BENCHMARK(ParallelBenchMove)->Unit(benchmark::kMillisecond);

} // namespace
