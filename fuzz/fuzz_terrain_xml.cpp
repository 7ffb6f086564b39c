// The common terrain file reader over any bytes. It either takes the whole
// file or answers with one message and leaves the caller's data exactly as
// they were; what it takes, written again and read back, is the same
// section (the writer rounds to three decimals, so a second round trip must
// not change anything).
#include "fuzz/FuzzSupport.h"
#include "main/cadlink/engine/TerrainXml.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarvek;
using namespace tarvek::cadlink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TerrainXmlData held;
    held.Site.DistrictName = "held";
    held.Section.SectionLineCounts[0] = 1;
    const TerrainXmlData before = held;

    const TerrainReadResult result = ReadTerrainXmlBytes(bytes, held);
    if (!result.Ok) {
        FUZZ_CHECK(!result.Failure.text.empty());
        FUZZ_CHECK(held.Section == before.Section && held.Site == before.Site);
        return 0;
    }
    for (int line = 0; line < section::kSectionLineCount; ++line) {
        FUZZ_CHECK(held.Section.SectionLineCounts[line] >= 0);
        FUZZ_CHECK(held.Section.SectionLineCounts[line] <= section::kSectionPointCount);
    }

    // What it took writes a file that reads back; from the second round on
    // (the first rounds to three decimals and may merge vertices) a write of
    // what was read is the same file.
    fuzz::expectingVbErrors([&] {
        const auto roundTrip = [](const TerrainXmlData& from, TerrainXmlData& to) {
            TerrainXmlExtras extras;
            extras.Site = from.Site;
            const std::string bytes = TerrainXmlBytes(from.Section, extras);
            to = from;
            FUZZ_CHECK(ReadTerrainXmlBytes(bytes, to).Ok);
            return bytes;
        };
        TerrainXmlData first, second, third;
        roundTrip(held, first);
        const std::string twice = roundTrip(first, second);
        const std::string thrice = roundTrip(second, third);
        FUZZ_CHECK(twice == thrice);
    });
    return 0;
}
