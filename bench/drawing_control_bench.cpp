// The drawing control's speed goals, on 100,000 mixed entities (polylines,
// arcs, texts, dimension lines, leaders) entered as the CAD export enters
// them, in real-scale metres at 1:100 on an A1 sheet: the create members
// with AddPoint and EntryShape within 100 ms; a DXF save and a DXF load of
// them within 0.5 s each on one core (bytes_per_entity says how compact the
// file is); a .dvx save alongside. The DXF load's memory: its peak, over
// what the process held before it, under 3 times the file. And a DXF of
// 100,000 entities as another program writes it (ezdxf: blocks and inserts,
// lines, texts in a Japanese style, CENTER lines, hatches) loaded within
// 0.5 s too.
#include "bench/ControlBenchDrawing.h"
#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvek::cad;

using bench_support::ControlBenchCheck;
using bench_support::ControlBenchFeed;
using bench_support::ControlBenchFolder;
using bench_support::ControlBenchPeakStart;
using bench_support::ControlBenchSaved;
using bench_support::ControlBenchStatus;
using bench_support::kControlBenchEntities;

void BM_CreateMembers(benchmark::State& state)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    for (auto _ : state) {
        state.PauseTiming();
        control.DeleteAll();
        state.ResumeTiming();
        ControlBenchFeed(control);
    }
    QueryRecord record;
    state.counters["entities"] = control.PreQueryShape(&record, 0, "");
    control.EndQueryShape(&record);
}
BENCHMARK(BM_CreateMembers)->Unit(benchmark::kMillisecond);

void BM_DxfSave(benchmark::State& state)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    ControlBenchFeed(control);
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = (folder / "bench.dxf").string();
    for (auto _ : state)
        ControlBenchCheck(control.SaveFile(path), control);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.counters["bytes_per_entity"] = static_cast<double>(std::filesystem::file_size(path)) / kControlBenchEntities;
    std::filesystem::remove_all(folder);
}
// The process's time: a database written whole is formatted on threads of
// its own (the save streams its entities on the calling thread).
BENCHMARK(BM_DxfSave)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_DxfLoad(benchmark::State& state)
{
    QuietMessageSink quiet;
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = ControlBenchSaved(folder, "bench.dxf");
    Ct_dr5gen6Ctrl reader;
    reader.SetMessageSink(&quiet);
    reader.SetPropScale(100);
    for (auto _ : state)
        ControlBenchCheck(reader.LoadFile(path), reader);
    QueryRecord record;
    state.counters["entities"] = reader.PreQueryShape(&record, 0, "");
    reader.EndQueryShape(&record);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfLoad)->Unit(benchmark::kMillisecond);

// The drawing bench/tools/ezdxf_civil_drawing.py writes with 100,000
// entities, made here from the small one it wrote for the tests: its header,
// tables, blocks and objects as they are, and its eight entities (a CENTER
// line, a circle, an arc, a text in the style JIS, a polyline, an insert of
// the block BOLT, a solid and an ANSI31 hatch) repeated in its order and
// grid, each moved to its place and given a handle of its own.
std::string ControlBenchForeignDxf()
{
    const std::filesystem::path fixture =
        std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/ezdxf-civil.dxf";
    std::ifstream in(fixture, std::ios::binary);
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string code;
    std::string value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!code.empty() && code.back() == '\r')
            code.pop_back();
        if (!value.empty() && value.back() == '\r')
            value.pop_back();
        pairs.emplace_back(code, value);
    }
    // The ENTITIES section: its first eight entities are the eight kinds, at
    // x = 3 i, y = 0.
    std::size_t begin = 0;
    while (begin + 1 < pairs.size() && !(pairs[begin].second == "SECTION" && pairs[begin + 1].second == "ENTITIES"))
        ++begin;
    if (begin + 1 >= pairs.size())
        throw std::runtime_error("the fixture has no entities: " + fixture.string());
    begin += 2;
    std::size_t end = begin;
    while (end < pairs.size() && pairs[end].second != "ENDSEC")
        ++end;
    std::vector<std::vector<std::pair<std::string, std::string>>> kinds;
    for (std::size_t i = begin; i < end; ++i) {
        const auto trimmed = pairs[i].first.find_first_not_of(' ');
        if (pairs[i].first.substr(trimmed) == "0") {
            if (kinds.size() == 8)
                break;
            kinds.emplace_back();
        }
        kinds.back().push_back(pairs[i]);
    }
    auto emit = [](std::string& out, const std::string& c, const std::string& v) {
        out += c;
        out += '\n';
        out += v;
        out += '\n';
    };
    std::string out;
    out.reserve(40u << 20);
    for (std::size_t i = 0; i < begin; ++i)
        emit(out, pairs[i].first, pairs[i].second);
    unsigned long handle = 0x100000;
    char hex[32];
    char num[64];
    for (int i = 0; i < kControlBenchEntities; ++i) {
        const int kind = i % 8;
        const double dx = (i % 100) * 3.0 - kind * 3.0;
        const double dy = (i / 100) * 3.0;
        for (const auto& [c, v] : kinds[static_cast<std::size_t>(kind)]) {
            const auto trimmed = c.find_first_not_of(' ');
            const std::string bare = c.substr(trimmed);
            if (bare == "5") {
                std::snprintf(hex, sizeof hex, "%lX", handle++);
                emit(out, c, hex);
            } else if (bare == "10" || bare == "11" || bare == "20" || bare == "21") {
                const double shift = (bare == "10" || bare == "11") ? dx : dy;
                std::snprintf(num, sizeof num, "%.10g", std::strtod(v.c_str(), nullptr) + shift);
                emit(out, c, num);
            } else {
                emit(out, c, v);
            }
        }
    }
    for (std::size_t i = end; i < pairs.size(); ++i)
        emit(out, pairs[i].first, pairs[i].second);
    return out;
}

void BM_DxfLoadForeign(benchmark::State& state)
{
    QuietMessageSink quiet;
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = (folder / "ezdxf.dxf").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << ControlBenchForeignDxf();
    }
    Ct_dr5gen6Ctrl reader;
    reader.SetMessageSink(&quiet);
    reader.SetPropScale(1000);
    for (auto _ : state)
        ControlBenchCheck(reader.LoadFile(path), reader);
    QueryRecord record;
    state.counters["entities"] = reader.PreQueryShape(&record, 0, "");
    reader.EndQueryShape(&record);
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfLoadForeign)->Unit(benchmark::kMillisecond);

// The load's own peak: the memory freed before it given back to the system,
// the high-water mark set down to what the process holds (5 into
// clear_refs), then the mark after the load over the holding before.
void BM_DxfLoadPeakMemory(benchmark::State& state)
{
    QuietMessageSink quiet;
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = ControlBenchSaved(folder, "bench.dxf");
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<Ct_dr5gen6Ctrl>();
        reader->SetMessageSink(&quiet);
        reader->SetPropScale(100);
        const double before = ControlBenchPeakStart();
        state.ResumeTiming();
        ControlBenchCheck(reader->LoadFile(path), *reader);
        state.PauseTiming();
        peak = std::max(peak, ControlBenchStatus("VmHWM") - before);
        reader.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_file"] = peak / fileBytes;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DxfLoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DvxSave(benchmark::State& state)
{
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    ControlBenchFeed(control);
    const std::filesystem::path folder = ControlBenchFolder();
    const std::string path = (folder / "bench.dvx").string();
    for (auto _ : state)
        ControlBenchCheck(control.SaveFile(path), control);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DvxSave)->Unit(benchmark::kMillisecond);

} // namespace
