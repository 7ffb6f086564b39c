// The rockfall net's speed goal: the development drawing of a pocket-type
// net of 100 x 30 main ropes (4 m and 10 m apart, 1:200) with every
// accessory part on, built from the factory parts, within 30 ms (each build
// reads its parts files, as the command's does); and the quantity list of
// the same drawing, its net area included, within 100 ms.
#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/NetDrawingBuilder.h"
#include "cad/slopecommands/engine/rocknet/RocknetLibrary.h"

#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadhost/engine/PartsFile.h"
#include "testsupport/ScratchDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace tarvek::cad;
using namespace tarvek::cad::slope;

// A headless host reading parts files from disk as the CAD program does.
class RocknetBenchHost : public HeadlessHost {
public:
    explicit RocknetBenchHost(const CommandRegistry& registry) : HeadlessHost(registry) {}
    PartsData ReadPartsFile(const std::string& path) override
    {
        return ::tarvek::cad::ReadPartsFile(path, CoreSettings());
    }
};

// The factory parts in a scratch user data folder, a pocket-type net with
// every part on.
struct RocknetBenchNet {
    RocknetBenchNet()
    {
        const std::filesystem::path factory =
            std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DROVA5" / "RocknetParts";
        const std::filesystem::path folder = scratch.path() / "DROVA5" / "RocknetParts";
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(factory))
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        library.dataFolder = [d = scratch.path()] { return d; };
        setting.SetPatternID(1, 1);
        setting.m_countV = 100;
        setting.m_countH = 30;
        for (int k = 0; k < kRocknetPartKinds; ++k)
            library.tables.buhinOn[static_cast<std::size_t>(setting.GetPatternID())][static_cast<std::size_t>(k)] = 1;
    }
    std::unique_ptr<CMyObList> Build()
    {
        std::string why;
        std::unique_ptr<CMyObList> list = MakeBlockData(setting, host, &why);
        if (!list)
            throw std::runtime_error(why);
        return list;
    }

    ::tarvek::test_support::ScratchDir scratch;
    RocknetLibrary library;
    CommandRegistry registry;
    RocknetBenchHost host{registry};
    CCom130Setting setting{library};
};

void BM_RocknetMakeBlockData(benchmark::State& state)
{
    RocknetBenchNet net;
    for (auto _ : state) {
        std::unique_ptr<CMyObList> list = net.Build();
        benchmark::DoNotOptimize(list->GetCount());
    }
    state.counters["entities"] = static_cast<double>(net.Build()->GetCount());
}
BENCHMARK(BM_RocknetMakeBlockData)->Unit(benchmark::kMillisecond);

void BM_RocknetCollect(benchmark::State& state)
{
    RocknetBenchNet net;
    const std::unique_ptr<CMyObList> list = net.Build();
    for (auto _ : state) {
        CCom132table table;
        table.Collect(list.get(), 1);
        benchmark::DoNotOptimize(table.m_data[0].quantity);
    }
}
BENCHMARK(BM_RocknetCollect)->Unit(benchmark::kMillisecond);

} // namespace
