// The frames a peer sends on a conversation of the local link: the decoder
// either refuses with a reason or gives a frame that encodes again and
// decodes to the same frame.
#include "fuzz/FuzzSupport.h"
#include "platform/locallink/LinkFrame.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarvek::locallink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LinkFrameDecoded decoded = decodeLinkFrame(bytes);
    if (!decoded) {
        FUZZ_CHECK(decoded.error != LinkFrameError::None);
        FUZZ_CHECK(!decoded.reason.empty());
        return 0;
    }
    FUZZ_CHECK(size <= kLinkFrameMaxBytes);
    const LinkFrameEncoded encoded = encodeLinkFrame(*decoded.frame);
    FUZZ_CHECK(static_cast<bool>(encoded));
    // CP932 has pairs of codes for one character, so the bytes may differ but
    // never their count.
    FUZZ_CHECK(encoded.bytes->size() == size);
    const LinkFrameDecoded again = decodeLinkFrame(*encoded.bytes);
    FUZZ_CHECK(static_cast<bool>(again));
    FUZZ_CHECK(*again.frame == *decoded.frame);
    return 0;
}
