/*
 * Turns field text into numbers and back with from_chars and to_chars, which ignore the locale.
 * Both readers trim the text through fieldNumberCore, then accept it only if the whole remainder
 * parses and lies in range.
 */
#include "cad/drawcommands/engine/common/FieldNumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvek::cad::draw {

namespace {

// Blanks around the number and one leading plus go: neither is a number to
// from_chars, and the user may type both.
std::string_view fieldNumberCore(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // Only one plus is removed: "++5" becomes "+5" and "+ 5" becomes " 5", both of which
    // from_chars refuses.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would still take a minus here: "+-1" is no number.
        if (!text.empty() && text.front() == '-')
            return {};
    }
    return text;
}

} // namespace

bool ReadFieldNumber(std::string_view text, double lowest, double highest, double& value)
{
    text = fieldNumberCore(text);
    double read = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    // Comparing ptr with end refuses trailing text such as "12mm". The finite test is needed
    // because from_chars accepts "nan", which would pass both range comparisons.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(read) || read < lowest || read > highest)
        return false;
    value = read;
    return true;
}

bool ReadFieldWhole(std::string_view text, long long lowest, long long highest, long long& value)
{
    text = fieldNumberCore(text);
    long long read = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, read);
    // For "1.5" parsing stops at the point, so ptr falls short of end and the text is refused
    // rather than cut to 1.
    if (text.empty() || ec != std::errc() || ptr != end || read < lowest || read > highest)
        return false;
    value = read;
    return true;
}

std::string FieldNumberText(double value)
{
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string();
}

} // namespace tarvek::cad::draw
