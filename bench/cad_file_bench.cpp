// The drawing file's speed goal: a drawing of 100,000 mixed entities
// (polylines, arcs, texts, dimensions) written to a .dvx file and read back
// within 0.5 s together.
#include "bench/CadBenchEntities.h"
#include "platform/cadhost/engine/DvxFile.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvek::cad;

constexpr int kFileBenchEntities = 100000;
constexpr double kFileBenchWidth = 1189.0;
constexpr double kFileBenchHeight = 841.0;

std::unique_ptr<DrawingData> FileBenchDrawing()
{
    auto d = std::make_unique<DrawingData>();
    CMyObList list = bench_support::CadBenchMixedEntities(kFileBenchEntities, kFileBenchWidth, kFileBenchHeight, 4);
    d->Manage().AddTailList(list);
    return d;
}

std::filesystem::path FileBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvek-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

void BM_DvxWriteAndRead(benchmark::State& state)
{
    const auto drawing = FileBenchDrawing();
    const std::filesystem::path folder = FileBenchFolder();
    const std::string path = (folder / "bench.dvx").string();
    for (auto _ : state) {
        WriteDvxFile(*drawing, path);
        auto back = ReadDvxFile(path);
        benchmark::DoNotOptimize(back->Manage().GetLiveCount());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DvxWriteAndRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
