// The DXF reader alone on the drawing control's own 100,000-entity drawing
// (ControlBenchDrawing.h): the file's groups read and checked and its
// entities handed over and dropped as they come, so that the reader's share
// of BM_DxfLoad (drawing_control_bench) shows apart from the drawing built
// of the entities.
#include "bench/ControlBenchDrawing.h"
#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "platform/cadhost/engine/DxfReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace tarvek::cad;

struct Dropping : DxfEntitySink {
    std::size_t taken = 0;
    void Take(const DxfEntity&, const DxfDatabase&) override { ++taken; }
    void Drop() override { taken = 0; }
};

void BM_DxfReadStage(benchmark::State& state)
{
    const std::filesystem::path folder = bench_support::ControlBenchFolder();
    const std::string path = bench_support::ControlBenchSaved(folder, "bench.dxf");
    Dropping sink;
    for (auto _ : state) {
        sink.taken = 0;
        benchmark::DoNotOptimize(ReadDxfFile(path, nullptr, &sink));
    }
    state.counters["entities"] = static_cast<double>(sink.taken);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfReadStage)->Unit(benchmark::kMillisecond);

} // namespace
