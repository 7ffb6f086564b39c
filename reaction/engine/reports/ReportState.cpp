#include "reaction/engine/reports/ReportState.h"

namespace tarvek::reaction::bodyreports {

std::string FullWidthDigits(int number)
{
    const std::string plain = std::to_string(number);
    std::string wide;
    for (char c : plain) {
        if (c >= '0' && c <= '9') {
            // U+FF10 + digit, three bytes in UTF-8: EF BC 90..99.
            wide += '\xEF';
            wide += '\xBC';
            wide += static_cast<char>(0x90 + (c - '0'));
        } else {
            wide += "－";
        }
    }
    return wide;
}

} // namespace tarvek::reaction::bodyreports
