// The text rules of the crib-frame quantities on any bytes: the first byte
// is the decimals of the summary (as a signed number), the rest a text read
// as a frame length, a line text, a count and, cut at '|', a list of balloon
// numbers to order. Every reading is finite, every part lies in the text,
// the decimals reach the summary clamped, and the order is a permutation.
#include "cad/slopecommands/engine/cribquantity/FrameReading.h"
#include "cad/slopecommands/engine/cribquantity/FrameTable.h"
#include "fuzz/FuzzSupport.h"
#include "platform/cadcore/Com105Table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace tarvek::cad;
using namespace tarvek::cad::slope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int decimals = static_cast<signed char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const double value = ReadLeadingNumber(text);
    FUZZ_CHECK(std::isfinite(value));
    // The reading stops at a character that cannot continue a number.
    FUZZ_CHECK(ReadLeadingNumber(text + "#") == value);
    if (text.find_first_of("0123456789") == std::string::npos)
        FUZZ_CHECK(value == 0.0);
    (void)ReadLeadingInt(text);

    const std::string part = GetNumberPart(text);
    FUZZ_CHECK(part.find_first_not_of("0123456789.+-") == std::string::npos);
    FUZZ_CHECK(part.empty() == (text.find_first_of("0123456789.+-") == std::string::npos));
    FUZZ_CHECK(text.find(part) != std::string::npos);

    const int shown = CountDecimals(text);
    FUZZ_CHECK(shown >= 0 && static_cast<std::size_t>(shown) <= text.size());

    const auto [first, second] = SplitLineText(text);
    FUZZ_CHECK(first.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(second.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(text.compare(0, first.size(), first) == 0);
    FUZZ_CHECK(first.size() + second.size() <= text.size());

    const std::string summary = FormatSummary(static_cast<long>(size), value, decimals);
    FUZZ_CHECK(summary.rfind("合計 ", 0) == 0);
    FUZZ_CHECK(summary.size() >= 2 && summary.compare(summary.size() - 2, 2, " m") == 0);
    const std::size_t point = summary.rfind('.');
    const int clamped = ClampDecimals(decimals);
    if (clamped == 0)
        FUZZ_CHECK(point == std::string::npos);
    else
        FUZZ_CHECK(point != std::string::npos && summary.size() - point - 3 == static_cast<std::size_t>(clamped));
    const std::string length = FormatFrameLength(value, decimals);
    FUZZ_CHECK(length.size() >= 7);

    std::vector<std::string> numbers;
    std::size_t from = 0;
    while (from <= text.size() && numbers.size() < 64) {
        const std::size_t bar = text.find('|', from);
        numbers.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    std::vector<int> order = PickOrderExchange(numbers);
    FUZZ_CHECK(order.size() == numbers.size());
    std::sort(order.begin(), order.end());
    for (std::size_t k = 0; k < order.size(); ++k)
        FUZZ_CHECK(order[k] == static_cast<int>(k));
    return 0;
}
