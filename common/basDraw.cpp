#include "common/basDraw.h"

#include "common/basUnicode.h"

namespace tarvek::basDraw {

std::string PadToByteWidth(int align, std::string_view text, int width)
{
    const int length = basUnicode::AnsiLen(text);
    if (width < length) {
        // Cut, never padded: a cut inside a double-byte character gives a
        // byte less. A caller that needs the exact width pads the result.
        return basUnicode::AnsiLeft(text, width);
    }
    const auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    // Taken through AnsiLeft so that a character CP932 lacks appears as the
    // "?" it was measured as.
    const std::string whole = basUnicode::AnsiLeft(text, length);
    const int spare = width - length;
    switch (align) {
    case kAlignLeft:
        return whole + blanks(spare);
    case kAlignCenter:
        return blanks(spare / 2) + whole + blanks(spare - spare / 2);
    case kAlignRight:
        return blanks(spare) + whole;
    default:
        return {};
    }
}

} // namespace tarvek::basDraw
