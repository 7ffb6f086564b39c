// The quantity XML reader over any bytes. It either takes the whole file or
// answers with one message and leaves the conditions exactly as they were;
// what it takes stays inside the limits the windows rely on.
#include "fuzz/FuzzSupport.h"
#include "main/cadlink/engine/ConectXML.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarvek;
using namespace tarvek::cadlink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    casedata::CDataSuuryouJyouken held;
    held.kouzai = "held";
    held.yotyou = 1.5;
    auto row = held.AnctyouList->AddNew();
    row->AncName = "kept";
    casedata::CDataSuuryouJyouken before;
    before.Copy(held);
    const auto list = held.AnctyouList;

    const QuantityXmlResult result = ConectXML::ReadQuantityXmlBytes(bytes, "fuzz.xml", held);
    FUZZ_CHECK(held.AnctyouList == list);
    if (!result.Ok) {
        FUZZ_CHECK(!result.Failure.text.empty());
        FUZZ_CHECK(!held.CheckModify(before) && held.kouzai == before.kouzai);
        return 0;
    }
    FUZZ_CHECK(static_cast<std::size_t>(held.AnctyouList->Count()) <= kMaxQuantityXmlTypes);
    for (const auto& r : *held.AnctyouList)
        FUZZ_CHECK(r->SakukouList()->size() == 5);
    return 0;
}
