// The message the CAD program sends to the quantity form's slot: the decoder
// either calls it malformed or gives two strings whose byte counts and
// UTF-16 code units are exactly the message's first bytes.
#include "common/Utf8.h"
#include "fuzz/FuzzSupport.h"
#include "main/cadlink/server/LinkQuantityInbox.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

std::int32_t FuzzSlotCountAt(const std::uint8_t* data, std::size_t at)
{
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= static_cast<std::uint32_t>(data[at + static_cast<std::size_t>(k)]) << (8 * k);
    return static_cast<std::int32_t>(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tarvek::quantity::CadInboxMessage m =
        tarvek::cadlink::DecodeCadInboxMessage(std::span<const std::uint8_t>(data, size));
    if (m.Malformed) {
        FUZZ_CHECK(m.Path.empty());
        return 0;
    }
    FUZZ_CHECK(size >= 8);
    const std::u16string key = tarvek::utf8::toUtf16(m.Key);
    const std::u16string path = tarvek::utf8::toUtf16(m.Path.string());
    const std::int32_t keyBytes = FuzzSlotCountAt(data, 0);
    FUZZ_CHECK(keyBytes == static_cast<std::int32_t>(key.size() * 2));
    const std::size_t second = 4 + static_cast<std::size_t>(keyBytes);
    FUZZ_CHECK(second + 4 <= size);
    const std::int32_t pathBytes = FuzzSlotCountAt(data, second);
    FUZZ_CHECK(pathBytes == static_cast<std::int32_t>(path.size() * 2));
    FUZZ_CHECK(second + 4 + static_cast<std::size_t>(pathBytes) <= size);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const std::size_t at = second + 4 + 2 * i;
        FUZZ_CHECK(path[i] == static_cast<char16_t>(data[at] | (data[at + 1] << 8)));
    }
    return 0;
}
