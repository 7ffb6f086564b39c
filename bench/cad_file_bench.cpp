// The drawing file's speed goal: a drawing of 100,000 mixed entities
// (polylines, arcs, texts, dimensions) written to a .dvx file and read back
// within 0.5 s together.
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
    CMyObList list;
    for (int i = 0; i < kFileBenchEntities; ++i) {
        const double x = std::fmod(i * 7.919, kFileBenchWidth) - kFileBenchWidth / 2;
        const double y = std::fmod(i * 3.571, kFileBenchHeight) - kFileBenchHeight / 2;
        switch (i % 4) {
        case 0: {
            auto line = std::make_unique<CLine>();
            line->AddPt(CDPoint(x, y));
            line->AddPt(CDPoint(x + 4.0, y + 1.5));
            line->AddPt(CDPoint(x + 6.0, y - 2.0));
            list.AddTail(std::move(line));
            break;
        }
        case 1:
            list.AddTail(std::make_unique<CArc>(CDPoint(x, y), 2.5, 1, 0.0, 3.0));
            break;
        case 2:
            list.AddTail(std::make_unique<CText>("No." + std::to_string(i), CDPoint(x, y), 2.0, 3.0, 0.5, 0.0, 0u));
            break;
        default: {
            auto size = std::make_unique<CSizeLine>(CDPoint(x, y + 3), CDPoint(x + 10, y + 3), CDPoint(x, y),
                                                    CDPoint(x + 10, y));
            size->SetTextAuto();
            list.AddTail(std::move(size));
            break;
        }
        }
    }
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
