// A first start: every factory data file copied into an empty user data
// folder, as the program does before its first window opens. The copies
// must survive a power cut, so the time is mostly the disk's; the goal is
// that a loaded machine's start is not held up by one wait per file.

#include "common/AppPaths.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using namespace tarvek;

fs::path FirstStartFactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

// A scratch folder on the same disk the tests use, removed afterwards.
fs::path FirstStartScratch()
{
    std::string pattern = (fs::temp_directory_path() / "tarvek-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

void BM_FirstStartCopiesTheFactoryData(benchmark::State& bench)
{
    const fs::path scratch = FirstStartScratch();
    if (scratch.empty()) {
        bench.SkipWithError("no scratch folder");
        return;
    }
    std::size_t files = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        std::error_code ec;
        fs::remove_all(scratch / "user", ec);
        bench.ResumeTiming();

        const AppPaths paths(scratch / "bin", FirstStartFactoryData(), scratch / "user", scratch);
        files = paths.ensureUserData().size();
        benchmark::DoNotOptimize(files);
    }
    bench.counters["files"] = static_cast<double>(files);
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

} // namespace

BENCHMARK(BM_FirstStartCopiesTheFactoryData)->Unit(benchmark::kMillisecond)->Iterations(5);
