// The second half of a DXF load alone on the drawing control's own
// 100,000-entity drawing (ControlBenchDrawing.h): the entities of the file,
// read once and held, turned into the drawing's entities and entered into
// it (DrawingFromDxf), so that this share of BM_DxfLoad
// (drawing_control_bench) shows apart from the reader's (dxf_reader_bench).
// The load itself builds each entity as the reader hands it over, between
// the reader's own allocations; here they follow one another.
#include "bench/ControlBenchDrawing.h"
#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "cad/drawingcontrol/engine/DrawingDxf.h"
#include "platform/cadhost/engine/DxfReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace tarvek::cad;

void BM_DxfBuildStage(benchmark::State& state)
{
    QuietMessageSink quiet;
    const std::filesystem::path folder = bench_support::ControlBenchFolder();
    const std::string path = bench_support::ControlBenchSaved(folder, "bench.dxf");
    Ct_dr5gen6Ctrl reader;
    reader.SetMessageSink(&quiet);
    reader.SetPropScale(100);
    const std::unique_ptr<DxfDatabase> db = ReadDxfFile(path);
    std::unique_ptr<DrawingData> built;
    int refused = 0;
    for (auto _ : state) {
        built = DrawingFromDxf(*db, reader.Document().Data(), 100.0, folder, &refused);
        // The drawing made is freed outside the time, as a load keeps it.
        state.PauseTiming();
        built.reset();
        state.ResumeTiming();
    }
    state.counters["entities"] = static_cast<double>(db->entities.size());
    state.counters["refused"] = refused;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfBuildStage)->Unit(benchmark::kMillisecond);

} // namespace
