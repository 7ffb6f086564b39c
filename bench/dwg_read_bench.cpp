// A DWG of release 2000 read: the 24,255-entity sample (24,127 circles and
// 128 lines, platform/dwg/tests/data, MIT) through the drawing control's
// LoadFile, and through GDAL's driver alone (platform/dwg), against GDAL's
// own conversion of the same file to DXF (the library call of
// ogr2ogr -f DXF -nlt LINESTRING), which reads it the same way and writes a
// file instead of a drawing.
#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "platform/dwg/DwgFile.h"

#include <benchmark/benchmark.h>

#include <cpl_error.h>
#include <gdal.h>
#include <gdal_utils.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvek;

std::string DwgBenchSample()
{
    return (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/dwg/tests/data/24127_circles_128_lines.dwg").string();
}

std::filesystem::path DwgBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

void BM_DwgLoadThroughTheControl(benchmark::State& state)
{
    cad::QuietMessageSink quiet;
    const std::string path = DwgBenchSample();
    std::int32_t entities = 0;
    for (auto _ : state) {
        cad::Ct_dr5gen6Ctrl control;
        control.SetMessageSink(&quiet);
        if (control.LoadFile(path) != 1)
            throw std::runtime_error("the control failed: " + control.LastFailure());
        cad::QueryRecord record;
        entities = control.PreQueryShape(&record, 0, "");
        control.EndQueryShape(&record);
    }
    state.counters["entities"] = entities;
}
BENCHMARK(BM_DwgLoadThroughTheControl)->Unit(benchmark::kMillisecond);

void BM_DwgReadThroughGdalAlone(benchmark::State& state)
{
    const std::string path = DwgBenchSample();
    std::size_t entities = 0;
    for (auto _ : state) {
        const dwg::DwgDrawing d = dwg::ReadDwgFile(path);
        entities = d.entities.size();
        benchmark::DoNotOptimize(d.entities.data());
    }
    state.counters["entities"] = static_cast<double>(entities);
}
BENCHMARK(BM_DwgReadThroughGdalAlone)->Unit(benchmark::kMillisecond);

void BM_GdalOgr2OgrToDxf(benchmark::State& state)
{
    GDALAllRegister();
    const std::string path = DwgBenchSample();
    const std::filesystem::path folder = DwgBenchFolder();
    const std::string out = (folder / "sample.dxf").string();
    // -f DXF alone stops at the first circle (GDAL's DXF writer has no
    // circular strings, and -nlt CONVERT_TO_LINEAR does not reach them):
    // every geometry goes as a polyline.
    char format[] = "-f";
    char dxf[] = "DXF";
    char type[] = "-nlt";
    char linear[] = "LINESTRING";
    char* args[] = {format, dxf, type, linear, nullptr};
    // Its notes that the DXF layer takes no attribute fields, not the
    // figure's business.
    CPLSetErrorHandler(CPLQuietErrorHandler);
    GDALVectorTranslateOptions* options = GDALVectorTranslateOptionsNew(args, nullptr);
    const char* const drivers[] = {"CAD", nullptr};
    for (auto _ : state) {
        GDALDatasetH source = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr);
        if (source == nullptr)
            throw std::runtime_error("GDAL cannot open the sample");
        int failed = 0;
        GDALDatasetH written = GDALVectorTranslate(out.c_str(), nullptr, 1, &source, options, &failed);
        if (written == nullptr || failed != 0)
            throw std::runtime_error(std::string("GDAL cannot convert the sample: ") + CPLGetLastErrorMsg());
        GDALClose(written);
        GDALClose(source);
    }
    GDALVectorTranslateOptionsFree(options);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(out));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GdalOgr2OgrToDxf)->Unit(benchmark::kMillisecond);

} // namespace
