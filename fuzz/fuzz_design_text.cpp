// The design text the slope-stability program pokes: any bytes are read
// field by field, refused with at most one "-1" or priced with a reply that
// ends "[EOF]," and a zero character. The anchor library reads the factory
// catalogues once; the case and the estimate records live in memory.
#include "anchorcalc/engine/clsAnchor.h"
#include "common/MessageSink.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsRodoCalc.h"
#include "fuzz/FuzzSupport.h"
#include "main/cadlink/server/Quel3DRead.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/CostBridge.h"
#include "main/quantity/engine/QuantityState.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tarvek;

struct FuzzDesignPoster final : cadlink::ReplyPoster {
    void Post(std::string_view item, std::string text) override
    {
        posts.emplace_back(std::string(item), std::move(text));
    }
    std::vector<std::pair<std::string, std::string>> posts;
};

struct FuzzDesignWorld {
    FuzzDesignWorld()
    {
        const std::filesystem::path factory(TARVEK_FACTORY_DATA_DIR);
        anchors.MainEXEPath(factory);
        anchors.DataPath(factory / "DividoDova");
        anchors.DatabaseFolder("AncDB00\\");
        FUZZ_CHECK(anchors.DataInit_LoadAnchorMDB());
        rodo.MainEXEPath = factory;
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
        bridge = std::make_unique<quantity::CostBridge>(c, s, rodo, quantity::CostBridgeSources{nullptr, 2}, [this] {
            return std::make_unique<quantity::CostSummaryStandIn>(sink);
        });
        cadlink::Quel3DParts parts;
        parts.Anchors = &anchors;
        parts.Case = &c;
        parts.State = &s;
        parts.Rodo = &rodo;
        parts.Bridge = bridge.get();
        parts.Sink = &sink;
        reader = std::make_unique<cadlink::Quel3DRead>(std::move(parts));
    }
    RecordingMessageSink sink;
    anchor::clsAnchor anchors{sink};
    casedata::DesignCase c;
    quantity::QuantityState s;
    estimate::RodoState rodo;
    std::unique_ptr<quantity::CostBridge> bridge;
    std::unique_ptr<cadlink::Quel3DRead> reader;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzDesignWorld world;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The splitter only ever shortens the text, and by the field and its comma.
    std::string text = bytes;
    for (;;) {
        const std::size_t before = text.size();
        const std::string field = cadlink::NextField(text);
        if (text.size() == before)
            break;
        FUZZ_CHECK(text.size() < before);
        FUZZ_CHECK(field.size() < before);
    }

    FuzzDesignPoster poster;
    world.sink.messages.clear();
    world.reader->ExecuteGaisan(bytes, poster); // nothing may escape the request
    FUZZ_CHECK(poster.posts.size() <= 1);
    if (!poster.posts.empty()) {
        FUZZ_CHECK(poster.posts[0].first == "PRICE_RESULT");
        const std::string& reply = poster.posts[0].second;
        if (reply != "-1") {
            FUZZ_CHECK(reply.size() >= 7);
            FUZZ_CHECK(reply.back() == '\0');
            FUZZ_CHECK(reply.compare(reply.size() - 7, 6, "[EOF],") == 0);
        }
    }
    return 0;
}
