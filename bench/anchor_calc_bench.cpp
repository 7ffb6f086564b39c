// The automatic layout search calculates one anchor case per pattern, up to
// 500 patterns a search. This measures one silent calculation of a realistic
// case on the factory catalogues: 33 tendon entries and 3 inclination rows.

#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/tests/AnchorStateAccess.h"
#include "anchorcalc/tests/LayoutSearchCase.h"
#include "common/MessageSink.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tarvek;
using namespace tarvek::anchor;

void BM_ExecCalcA(benchmark::State& bench)
{
    const fs::path root = fs::temp_directory_path() / ("tarvek-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    struct RemoveWhenDone {
        fs::path path;
        ~RemoveWhenDone()
        {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } removeWhenDone{root};
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    const fs::path source = fs::path(factory != nullptr ? factory : TARVEK_FACTORY_DATA_DIR) / "DividoDova";
    fs::copy(source, root / "DividoDova", fs::copy_options::recursive);

    RecordingMessageSink sink;
    clsAnchor lib(sink);
    lib.MainEXEPath(root);
    lib.DataPath(root / "DividoDova");
    lib.DatabaseFolder("AncDB00");
    if (!lib.DataInit_LoadAnchorMDB()) {
        bench.SkipWithError("the factory data did not load");
        return;
    }
    lib.Set_pintUnit(1);
    const typANCINF c = tarvek::anchor::testing::LayoutSearchCase(MutableState(lib).Methods);
    auto marks = std::make_shared<CDataCheck>();

    lib.ExecCalcA(c, 0, 0, marks); // loads the catalogue snapshot once
    if (lib.ResultCount() < 1) {
        std::string why = "the case gave no rows";
        if (!sink.messages.empty()) {
            why += ": " + sink.messages.front().text;
        }
        bench.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : bench) {
        lib.ExecCalcA(c, 0, 0, marks);
        benchmark::DoNotOptimize(lib.ResultCount());
    }
    bench.counters["entries"] = c.intTendonNum;
    bench.counters["rows"] = lib.ResultCount();
}
BENCHMARK(BM_ExecCalcA)->Unit(benchmark::kMicrosecond);

} // namespace
