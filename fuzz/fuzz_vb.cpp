// Val, IsNumeric, CDbl and Format: the input up to its first NUL is a text
// to read as a number, the rest a picture to format numbers with.
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace tarvek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string text = input.substr(0, nul);
    const std::string picture = nul == std::string::npos ? std::string() : input.substr(nul + 1);

    fuzz::expectingVbErrors([&] {
        const double v = vb::Val(text);
        FUZZ_CHECK(std::isfinite(v));
    });
    // IsNumeric says whether CDbl reads the text: they must agree.
    const bool numeric = vb::IsNumeric(text);
    bool read = false;
    double value = 0.0;
    fuzz::expectingVbErrors([&] {
        value = vb::CDbl(text);
        read = true;
    });
    FUZZ_CHECK(numeric == read);
    FUZZ_CHECK(!read || std::isfinite(value));

    if (picture.size() <= 256) {
        double number = read ? value : 1234.5678;
        if (picture.size() >= sizeof(double)) {
            std::memcpy(&number, picture.data(), sizeof number);
        }
        fuzz::expectingVbErrors([&] { (void)vb::Format(number, picture); });
        fuzz::expectingVbErrors([&] { (void)vb::Format(static_cast<float>(read ? value : -0.05), picture); });
        fuzz::expectingVbErrors([&] { (void)vb::Format(static_cast<int>(size) - 100, picture); });
        fuzz::expectingVbErrors([&] { (void)vb::Format(number); });
        // The quick rounding road must give what reading the text gives.
        fuzz::expectingVbErrors([&] {
            const std::string shown = vb::Format(number, picture);
            double slow = 0.0;
            bool slowRead = true;
            try {
                slow = vb::Val(shown);
            } catch (const VbError&) {
                slowRead = false;
            }
            if (slowRead) {
                const double quick = vb::FormatValue(number, picture);
                FUZZ_CHECK(quick == slow || (std::isnan(quick) && std::isnan(slow)));
            }
        });
        if (std::isfinite(number) && number != 0.0) {
            const int significant = 1 + static_cast<int>(size % 17);
            FUZZ_CHECK(vb::detail::DecimalDigits(std::fabs(number), significant) ==
                       vb::detail::DecimalDigitsByPrintf(std::fabs(number), significant));
        }
        fuzz::expectingVbErrors([&] {
            (void)vb::FormatDate(1900 + static_cast<int>(size % 300), 1 + static_cast<int>(size % 12),
                                 1 + static_cast<int>(size % 28), picture);
        });
    }
    return 0;
}
