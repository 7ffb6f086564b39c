#include "common/basDraw.h"

#include "common/basUnicode.h"

namespace tarvek::basDraw {

std::string PadToByteWidth(int align, std::string_view text, int width)
{
    const int length = basUnicode::AnsiLen(text);
    if (width < length) {
        std::string cut = basUnicode::AnsiLeft(text, width);
        cut.append(static_cast<std::size_t>(width - basUnicode::AnsiLen(cut)), ' ');
        return cut;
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
