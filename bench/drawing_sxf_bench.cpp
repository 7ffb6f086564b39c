// The drawing control's SXF speed goal: its own 100,000-entity section
// drawing (ControlBenchDrawing.h, the mix of ten kinds with hatches and pile
// blocks) saved and loaded through SaveFile and LoadFile as .sfc and as
// .p21, each within 0.5 s on one core, and each with its own peak of memory
// (peak_per_file: the most the process held during it over what it held
// before, by the file's size) within 3 times the file. A load's peak holds
// the drawing it reads, which alone is some 2.5 times a .sfc (drawing_MB);
// beyond_drawing_per_file is what the load needs on top of it. The stages of each
// are measured too, so that a slow one shows: the drawing to its SXF
// document and back (DrawingSxf.h), and the document to its file text and
// back (platform/sxf).
#include "bench/ControlBenchDrawing.h"
#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "cad/drawingcontrol/engine/DrawingSxf.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvek::cad;
using bench_support::ControlBenchCheck;
using bench_support::ControlBenchFeed;
using bench_support::ControlBenchFolder;
using bench_support::ControlBenchPeakStart;
using bench_support::ControlBenchStatus;

constexpr int kSxfBenchKinds = 10;

std::int32_t SxfBenchCount(Ct_dr5gen6Ctrl& c)
{
    QueryRecord record;
    const std::int32_t n = c.PreQueryShape(&record, 0, "");
    c.EndQueryShape(&record);
    return n;
}

void SxfBenchCounters(benchmark::State& state, std::int32_t entities, const std::string& path, double peak)
{
    const double bytes = static_cast<double>(std::filesystem::file_size(path));
    state.counters["entities"] = entities;
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_file"] = peak / bytes;
}

void SxfBenchSave(benchmark::State& state, const char* name)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    ControlBenchFeed(control, kSxfBenchKinds);
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = (folder / name).string();
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ControlBenchPeakStart();
        state.ResumeTiming();
        ControlBenchCheck(control.SaveFile(path), control);
        state.PauseTiming();
        peak = std::max(peak, ControlBenchStatus("VmHWM") - before);
        state.ResumeTiming();
    }
    SxfBenchCounters(state, SxfBenchCount(control), path, peak);
    std::filesystem::remove_all(folder);
}

void SxfBenchLoad(benchmark::State& state, const char* name)
{
    QuietMessageSink quiet;
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = (folder / name).string();
    {
        Ct_dr5gen6Ctrl writer;
        writer.SetMessageSink(&quiet);
        ControlBenchFeed(writer, kSxfBenchKinds);
        ControlBenchCheck(writer.SaveFile(path), writer);
    }
    auto reader = std::make_unique<Ct_dr5gen6Ctrl>();
    reader->SetMessageSink(&quiet);
    reader->SetPropScale(100);
    // Each load after the first replaces the drawing the one before it
    // read, as a user's second Open does.
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = ControlBenchPeakStart();
        state.ResumeTiming();
        ControlBenchCheck(reader->LoadFile(path), *reader);
        state.PauseTiming();
        peak = std::max(peak, ControlBenchStatus("VmHWM") - before);
        state.ResumeTiming();
    }
    SxfBenchCounters(state, SxfBenchCount(*reader), path, peak);
    // Of the peak, what the drawing read holds, and what the load needs
    // beyond it. The drawing is what one load into a fresh control leaves
    // held, measured from a process that holds no drawing: the room the
    // loads before it freed among the pages of their drawings is not its.
    reader.reset();
    const double empty = ControlBenchPeakStart();
    double drawing = 0.0;
    {
        Ct_dr5gen6Ctrl fresh;
        fresh.SetMessageSink(&quiet);
        fresh.SetPropScale(100);
        ControlBenchCheck(fresh.LoadFile(path), fresh);
        drawing = ControlBenchPeakStart() - empty;
    }
    const double bytes = static_cast<double>(std::filesystem::file_size(path));
    state.counters["drawing_MB"] = drawing / 1e6;
    state.counters["beyond_drawing_per_file"] = (peak - drawing) / bytes;
    std::filesystem::remove_all(folder);
}

void BM_SfcSave(benchmark::State& state)
{
    SxfBenchSave(state, "bench.sfc");
}
BENCHMARK(BM_SfcSave)->Unit(benchmark::kMillisecond);

void BM_SfcLoad(benchmark::State& state)
{
    SxfBenchLoad(state, "bench.sfc");
}
BENCHMARK(BM_SfcLoad)->Unit(benchmark::kMillisecond);

void BM_P21Save(benchmark::State& state)
{
    SxfBenchSave(state, "bench.p21");
}
BENCHMARK(BM_P21Save)->Unit(benchmark::kMillisecond);

void BM_P21Load(benchmark::State& state)
{
    SxfBenchLoad(state, "bench.p21");
}
BENCHMARK(BM_P21Load)->Unit(benchmark::kMillisecond);

// ---- the stages --------------------------------------------------------------

void BM_StageDrawingToSxf(benchmark::State& state)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    ControlBenchFeed(control, kSxfBenchKinds);
    for (auto _ : state) {
        const tarvek::sxf::SxfDocument doc = DrawingToSxf(control.Document().Data());
        benchmark::DoNotOptimize(doc.sheet.members.data());
    }
}
BENCHMARK(BM_StageDrawingToSxf)->Unit(benchmark::kMillisecond);

void BM_StageDrawingFromSxf(benchmark::State& state)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    ControlBenchFeed(control, kSxfBenchKinds);
    const tarvek::sxf::SxfDocument doc = DrawingToSxf(control.Document().Data());
    const DrawingData fresh;
    for (auto _ : state) {
        const auto drawing = DrawingFromSxf(doc, fresh, 100);
        benchmark::DoNotOptimize(drawing.get());
    }
}
BENCHMARK(BM_StageDrawingFromSxf)->Unit(benchmark::kMillisecond);

void SxfBenchText(benchmark::State& state, bool p21, bool read)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    ControlBenchFeed(control, kSxfBenchKinds);
    tarvek::sxf::SxfDocument doc = DrawingToSxf(control.Document().Data());
    doc.header.fileName = p21 ? "bench.p21" : "bench.sfc";
    const std::string file = p21 ? tarvek::sxf::writeP21(doc) : tarvek::sxf::writeSfc(doc);
    for (auto _ : state) {
        if (read) {
            const tarvek::sxf::SxfDocument back =
                p21 ? tarvek::sxf::readP21(file, "bench.p21") : tarvek::sxf::readSfc(file, "bench.sfc");
            benchmark::DoNotOptimize(back.sheet.members.data());
        } else {
            const std::string text = p21 ? tarvek::sxf::writeP21(doc) : tarvek::sxf::writeSfc(doc);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.counters["features"] = static_cast<double>(doc.sheet.members.size());
    state.counters["bytes"] = static_cast<double>(file.size());
}

void BM_StageSfcWrite(benchmark::State& state)
{
    SxfBenchText(state, false, false);
}
BENCHMARK(BM_StageSfcWrite)->Unit(benchmark::kMillisecond);

void BM_StageSfcRead(benchmark::State& state)
{
    SxfBenchText(state, false, true);
}
BENCHMARK(BM_StageSfcRead)->Unit(benchmark::kMillisecond);

void BM_StageP21Write(benchmark::State& state)
{
    SxfBenchText(state, true, false);
}
BENCHMARK(BM_StageP21Write)->Unit(benchmark::kMillisecond);

void BM_StageP21Read(benchmark::State& state)
{
    SxfBenchText(state, true, true);
}
BENCHMARK(BM_StageP21Read)->Unit(benchmark::kMillisecond);

} // namespace
