/*
 * Reads numbers from the start of free text and sums a table's frame lengths with them. Both
 * readers walk the characters by index to find where the number ends, and return 0 instead of
 * reporting an error. A total therefore cannot tell an unreadable length from a zero one.
 */
#include "platform/cadcore/Com105Table.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tarvek::cad {

namespace {

bool com105IsBlank(char c) noexcept
{
    // A fixed list, because std::isspace follows the C locale and is undefined for negative char
    // values, which UTF-8 bytes can be.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool com105IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

} // namespace

double ReadLeadingNumber(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && com105IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign stays outside the converted range since std::from_chars rejects a leading plus; it
    // is applied on return.
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && com105IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && com105IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent only when at least one digit follows its letter (and sign).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // k looks ahead and i moves only once a digit is found, so "5e+" reads 5 while "2e3x"
        // reads 2000.
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            ++k;
        if (k < text.size() && com105IsDigit(text[k])) {
            while (k < text.size() && com105IsDigit(text[k]))
                ++k;
            i = k;
        }
    }
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as the zero it is nearly; too large is no
        // finite length.
        return 0.0;
    }
    if (ec != std::errc() || end != last || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

int ReadLeadingInt(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && com105IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    while (i < text.size() && com105IsDigit(text[i])) {
        any = true;
        value = value * 10 + (text[i] - '0');
        // Checked at every digit, so the next multiplication cannot overflow. The limit is one
        // above the int maximum to let "-2147483648" through; without the minus, the range check
        // below turns it into 0.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return 0;
        ++i;
    }
    if (!any)
        return 0;
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

double CCom105data::GetTotalLength(int bKakko) const noexcept
{
    double total = 0.0;
    for (const Com105length& frame : lengths) {
        if (bKakko == 0) {
            total += ReadLeadingNumber(frame.strLength);
            continue;
        }
        std::string_view text = frame.strKakkoLength;
        // An opening bracket would stop the reader at once and give 0. "(12.5)" reads 12.5,
        // "(12.5" reads 12, and a lone "(" reads 0.
        if (!text.empty() && text.front() == '(') {
            // First and last character go, whatever the last one is.
            text = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
        }
        total += ReadLeadingNumber(text);
    }
    return total;
}

int CCom105data::IsUseKakko() const noexcept
{
    // Any non-empty text counts, even "()", which adds 0 to the total.
    for (const Com105length& frame : lengths)
        if (!frame.strKakkoLength.empty())
            return 1;
    return 0;
}

} // namespace tarvek::cad
