// The automatic layout search calculates one anchor case per pattern, up to
// 500 patterns a search. This measures one silent calculation of a realistic
// case on the factory catalogues: 33 tendon entries and 3 inclination rows.

#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/clsAnchor.h"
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

// The methods of the factory catalogue whose first tendon types a typical
// search compares, repeated over their types until 33 entries are listed.
typANCINF RealisticCase(const MethodTableState& methods)
{
    typANCINF c = basAnchor::MakeDefaultAncData();
    c.bytExtType = 1;
    c.usrHor[0].bytHorUnit = 1;
    c.usrHor[1].sngHori = 300.0f;
    c.sngIncLow = 20.0f;
    c.sngIncUpp = 40.0f;
    c.sngIncInt = 10.0f;
    c.usrCond[1].sngResFri = 0.8f;
    c.usrCond[0].sngDSafetyFac = 2.5f;
    for (int type = 0; type < 7 && c.intTendonNum < 33; ++type) {
        for (std::int16_t i = 0; i < methods.MethodTableCount && c.intTendonNum < 33; ++i) {
            const auto& m = methods.MethodTable[static_cast<std::size_t>(i)];
            if (m.intMeCode == 0 || m.strDltFlg != "0" || m.intStaNum <= type) {
                continue;
            }
            typTENINF& t = c.usrTENDON[static_cast<std::size_t>(c.intTendonNum++)];
            t.intCode = m.intCode;
            t.intMeCode = m.intMeCode;
            t.intStaNo = static_cast<std::int16_t>(type);
            t.sngStrsAdh = {10.0f, 1.0f};
            t.TeityakuType = 1;
            // Detail settings as an engineer fills them for the methods that need them.
            TypDetailItemInf& d = c.usrTENDONDetail[static_cast<std::size_t>(c.intTendonNum - 1)];
            d.sngSigmaca = 5.4f;
            d.sngqu = 8.0f;
            d.sngPoason = 0.3f;
            d.sngk0 = 0.429f;
            d.sngFai = 30.0f;
            d.RSI_TauR = 1.5f;
            d.RSI_TauTa = 0.75f;
            d.sngHakaiAnzenritu = 2.5f;
            d.sngHeisokuAnzenritu = 1.5f;
            d.intDoshitu = 1;
        }
    }
    return c;
}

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
    const typANCINF c = RealisticCase(lib.State().Methods);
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
