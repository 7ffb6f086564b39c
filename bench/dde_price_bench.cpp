// The DDE price request of the slope-stability program: one design text of
// a factory KTB anchor read, found in the anchor library, estimated from the
// factory rate and price files and answered with the price reply, as the
// server runs it per request (a new estimate driver each time). Goal: at
// most 20 ms per request.

#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "main/cadlink/server/Quel3DRead.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tarvek;

fs::path FactoryData()
{
    const char* factory = std::getenv("TARVEK14_FACTORY_DATA");
    return factory != nullptr ? fs::path(factory) : fs::path(TARVEK_FACTORY_DATA_DIR);
}

// 10 m KTB5-4 (5 m free), 2.5 m apart, Td 300 kN, drilled 6 m in clay and
// 4 m in soft rock, the factory cost files.
std::string KtbDesignText()
{
    std::string t = "DataVersion 1.00,KTB・荷重分散型永久アンカー,,KTB5-4,1,,,,,10.0,5.0,5.0,2.5,300,0,0,2,0,1,0,"
                    "Tanka.t140,Bugakari.b140,0.3,";
    for (int k = 24; k <= 44; ++k)
        t += ",";
    for (int n = 0; n <= 12; ++n)
        t += n == 2 ? "6.0," : n == 8 ? "4.0," : "0,";
    return t;
}

struct DdePriceBenchPoster final : cadlink::ReplyPoster {
    void Post(std::string_view, std::string text) override { reply = std::move(text); }
    std::string reply;
};

void BM_OnePriceRequest(benchmark::State& bench)
{
    RecordingMessageSink sink;
    anchor::clsAnchor anchors(sink);
    anchors.MainEXEPath(FactoryData());
    anchors.DataPath(FactoryData() / "DividoDova");
    anchors.DatabaseFolder("AncDB00\\");
    if (!anchors.DataInit_LoadAnchorMDB()) {
        bench.SkipWithError("the factory catalogues do not load");
        return;
    }
    casedata::DesignCase c;
    c.RodoChoice.IsetuEntyou = 10.0;
    quantity::QuantityState state;
    estimate::RodoState rodo;
    rodo.MainEXEPath = FactoryData();
    rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
    quantity::CostBridge bridge(c, state, rodo, quantity::CostBridgeSources{nullptr, 2}, nullptr);
    cadlink::Quel3DParts parts;
    parts.Anchors = &anchors;
    parts.Case = &c;
    parts.State = &state;
    parts.Rodo = &rodo;
    parts.Bridge = &bridge;
    parts.Sink = &sink;
    cadlink::Quel3DRead reader(std::move(parts));
    const std::string text = KtbDesignText();
    DdePriceBenchPoster poster;
    for (auto _ : bench) {
        reader.ExecuteGaisan(text, poster);
        benchmark::DoNotOptimize(poster.reply.data());
    }
    if (poster.reply.size() < 8 || poster.reply == "-1")
        bench.SkipWithError("the request was not priced");
}
BENCHMARK(BM_OnePriceRequest)->Unit(benchmark::kMillisecond);

} // namespace
