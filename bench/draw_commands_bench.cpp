// The general drawing commands' speed goals, on the headless host:
//   - the one-side parallels in placement 2, 100 parallels of a polyline of
//     1,000 vertices: one cursor move (the old band erased, the parallels
//     made again for the new cursor, the new band drawn in XOR) within 5 ms.
//   - the orthogonal rows reaching to selected lines, 1,000 lines along a
//     straight base against 1,000 target lines: one cursor move (the old
//     row erased, the row made again, drawn in XOR) within 10 ms.
//   - the delete-outside-polygon pass over 100,000 entities with a
//     1,000-vertex outline within 1 s:
//     The outline is a traced boundary of 1,000 vertices about (500, 500):
//     radius 450 mm with waves of 30 mm five times round and 10 mm 23 times
//     round, so it is concave in many places. The entities cover 1,000 x 1,000
//     mm on a grid of about 3.2 mm: short lines, one in twenty a small circle
//     and one in twenty a text, so that most lie wholly inside or outside and
//     about a thousand cross the outline and are cut.
//   - the hachures of a slope whose top and foot lines are polylines of
//     2,000 vertices over 2,000 mm: one cursor move over the foot line (the
//     old set erased, the set made again, drawn in XOR) within 5 ms. The top
//     line waves 10 mm up and down every 300 mm; the foot runs the argument
//     (mm) below it, waving the other way a little, so each probe meets it
//     at a different length. The foot line's segments are indexed at the
//     first move over it, not in the loop.
#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/lines/Com05.h"
#include "cad/drawcommands/engine/lines/Com54.h"
#include "cad/drawcommands/engine/terrain/Com63.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Text.h"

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

// The orthogonal rows' dialog: reaching to the selected lines, pitch 100
// drawing mm.
class OrthoBenchDialogs final : public DrawCommandDialogs {
public:
    tarvek::MessageSink& Messages() override { return sink_; }
    bool RunCom54Dialog(CCom54DialogData& data) override
    {
        data.extend = 1;
        data.pitch = 100.0;
        data.unit = 2;
        return true;
    }

private:
    tarvek::RecordingMessageSink sink_;
};

void OrthoBenchMove(benchmark::State& state)
{
    HostStrings strings;
    CommandRegistry registry;
    auto drawState = std::make_shared<DrawCommandsState>();
    drawState->SetDialogs(std::make_shared<OrthoBenchDialogs>());
    RegisterDrawCommands(registry, strings, drawState);
    HeadlessHost host(registry);
    // The base: 100 m along x. The targets: 900 short lines above and below
    // it at staggered levels, and 100 long ones across the whole base
    // farther out, all selected.
    host.Manage().AddTail(CComBase::CreateOneLine(0.0, 0.0, 100000.0, 0.0));
    for (int i = 0; i < 900; ++i) {
        const double x = i * 111.0 - 50.0;
        const double y = (i % 2 == 0 ? 1.0 : -1.0) * (300.0 + (i % 7) * 20.0);
        host.Manage().AddTail(CComBase::CreateOneLine(x, y, x + 150.0, y + 10.0)).SetSnap(1);
    }
    for (int i = 0; i < 100; ++i) {
        const double y = (i % 2 == 0 ? 1.0 : -1.0) * (450.0 + i * 5.0);
        host.Manage().AddTail(CComBase::CreateOneLine(-100.0, y, 100100.0, y)).SetSnap(1);
    }
    ParallelBenchCanvas dc;
    CommandDriver& driver = host.Driver();
    if (!driver.Start("CCom54"))
        throw std::runtime_error("the orthogonal rows did not start");
    driver.PressAt(dc, CDPoint(50000.0, 1.0));
    if (!driver.SelectEnter())
        throw std::runtime_error("the orthogonal rows asked for no targets");
    driver.PressAt(dc, CDPoint(0.0, 0.0));
    driver.MoveAt(dc, CDPoint(99900.0, 0.0));
    const auto& command = dynamic_cast<const CCom54&>(*driver.Running());
    if (command.Preview().GetCount() != 1000)
        throw std::runtime_error("the row was not made");
    bool far = false;
    for (auto _ : state) {
        far = !far;
        driver.MoveAt(dc, CDPoint(far ? 99950.0 : 99900.0, 0.0));
    }
    benchmark::DoNotOptimize(dc.drawn);
    driver.End();
}
BENCHMARK(OrthoBenchMove)->Unit(benchmark::kMillisecond);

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

std::unique_ptr<CLine> KebaBenchLine(double below, double wave)
{
    auto line = std::make_unique<CLine>();
    for (int i = 0; i < 2000; ++i) {
        const double x = i * (2000.0 / 1999.0);
        line->AddPt(CDPoint(x, 10.0 * std::sin(x / 300.0 * 6.283185307) - below + wave * std::sin(x / 70.0)));
    }
    return line;
}

void KebaBenchMove(benchmark::State& state)
{
    const double width = static_cast<double>(state.range(0));
    HostStrings strings;
    CommandRegistry registry;
    tarvek::cad::draw::RegisterDrawCommands(registry, strings,
                                            std::make_shared<tarvek::cad::draw::DrawCommandsState>());
    HeadlessHost host(registry);
    const CLine& top = static_cast<const CLine&>(host.Manage().AddTail(KebaBenchLine(0.0, 0.0)));
    const CLine& foot = static_cast<const CLine&>(host.Manage().AddTail(KebaBenchLine(width, width / 10.0)));
    ParallelBenchCanvas dc;
    if (!host.Driver().Start("CCom63"))
        state.SkipWithError("the command did not start");
    host.Driver().PressAt(dc, top.GetPt(1000));
    // Two cursor points on the foot line, in turn.
    const CDPoint at[2] = {foot.GetPt(900), foot.GetPt(1100)};
    host.Driver().MoveAt(dc, at[1]);
    const auto* keba = dynamic_cast<const CCom63*>(host.Driver().Running());
    if (!keba || !keba->Hachures() || keba->Hachures()->IsEmpty())
        state.SkipWithError("no hachures");
    int n = 0;
    for (auto _ : state) {
        host.Driver().MoveAt(dc, at[n++ % 2]);
        benchmark::DoNotOptimize(dc.drawn);
    }
    state.counters["strokes"] = keba ? keba->Hachures()->GetCount() : 0;
}
BENCHMARK(KebaBenchMove)->Unit(benchmark::kMillisecond)->Arg(20)->Arg(2);

} // namespace
