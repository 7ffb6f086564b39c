// Numbers as the DXF writer writes them (DxfNumber, the texts of a
// streamed file's numbers), as the readers read them back, and the integer
// check of DxfEntity::AddInt and of a streamed file's integers.

#include "platform/cadhost/engine/DxfWriterKit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::cad::dxfdb {

namespace {

// The shortest text of a value below 1e10 that is a decimal of at most
// fourteen digits and twelve places (most numbers of a drawing: 12.5, 0.35,
// 1200, the coordinates of a sheet in metres, 123.456789), as std::to_chars
// writes it, fixed or scientific, whichever is shorter, fixed on a tie
// ("1200", "1e+05", "0.001", "1e-04"); into buf, its end, or null for any
// other value. Such a decimal has fewer digits than any two neighbouring
// doubles need to be told apart: it is the one decimal of its length that
// reads back as the value, a whole number scaled by a power of ten that
// divides back to the value (both exact, the division correctly rounded).
// The general search for the shortest digits was much of writing a large
// drawing.
char* dxfDbShortDecimal(double value, char* buf)
{
    static constexpr double kTens[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    const double a = std::fabs(value);
    if (!(a < 1e10)) {
        return nullptr;
    }
    // The most places after the point that keep the scaled value below
    // 1e14: there the half added is exact and the whole number it truncates
    // to is the nearest (one instruction, where a rounding call of the
    // library was most of the time). A decimal of fewer places that reads
    // back as the value is this one with zeros at its end (the scaled value
    // lies within half a unit of it), so one division tells whether any
    // does, and dropping the zeros finds the fewest places; trying each
    // number of places in turn took a division each. The places are
    // counted down from twelve: the scaled value grows with them (each
    // product rounded, never smaller for more places), and a drawing's
    // numbers mostly keep eight or more.
    int k = 12;
    while (k > 0 && !(a * kTens[k] < 1e14)) {
        --k;
    }
    unsigned long long m = static_cast<unsigned long long>(a * kTens[k] + 0.5);
    if (m == 0 || static_cast<double>(m) / kTens[k] != a) {
        return nullptr;
    }
    // The zeros at the end, four at a time while there are that many.
    while (k >= 4 && m % 10000 == 0) {
        m /= 10000;
        k -= 4;
    }
    while (k > 0 && m % 10 == 0) {
        m /= 10;
        --k;
    }
    char digits[24];
    const int d = static_cast<int>(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
    // The decimal exponent of the first digit, and the significant digits
    // without the zeros a whole number ends in.
    const int x = d - 1 - k;
    int n = d;
    while (n > 1 && digits[n - 1] == '0') {
        --n;
    }
    const int fixedSize = x >= 0 ? (x + 1) + (k > 0 ? k + 1 : 0) : 2 + k;
    const int ax = x < 0 ? -x : x;
    const int sciSize = n + (n > 1 ? 1 : 0) + 2 + (ax >= 100 ? 3 : 2);
    char* p = buf;
    if (value < 0.0) {
        *p++ = '-';
    }
    if (fixedSize <= sciSize) {
        if (x >= 0) {
            std::memcpy(p, digits, static_cast<std::size_t>(d - k));
            p += d - k;
            if (k > 0) {
                *p++ = '.';
                std::memcpy(p, digits + (d - k), static_cast<std::size_t>(k));
                p += k;
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int z = 0; z < k - d; ++z) {
                *p++ = '0';
            }
            std::memcpy(p, digits, static_cast<std::size_t>(d));
            p += d;
        }
        return p;
    }
    *p++ = digits[0];
    if (n > 1) {
        *p++ = '.';
        std::memcpy(p, digits + 1, static_cast<std::size_t>(n - 1));
        p += n - 1;
    }
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    *p++ = static_cast<char>('0' + ax / 10);
    *p++ = static_cast<char>('0' + ax % 10);
    return p;
}

} // namespace

// DxfNumber's text into buf (room for 40 bytes), its end: the writer's own
// pairs and a streamed entity's numbers are written from the stack, never
// made into a string each.
char* dxfDbNumber(double value, char* buf)
{
    if (!std::isfinite(value)) {
        throw CadFileError({}, "有限でない数は書き出せません");
    }
    if (value == 0.0) {
        std::memcpy(buf, "0.0", 3);
        return buf + 3;
    }
    if (char* shortEnd = dxfDbShortDecimal(value, buf)) {
        // At most fourteen digits: the shortest text stands.
        if (std::find_if(buf, shortEnd, [](char c) { return c == '.' || c == 'e'; }) == shortEnd) {
            *shortEnd++ = '.';
            *shortEnd++ = '0';
        }
        return shortEnd;
    }
    // At most sixteen significant digits, as CAD programs write DXF: the
    // seventeenth that the exact text of some doubles needs is below what
    // any drawing holds (0.1 + 0.2 is 0.30000000000000004), and made the
    // files longer and slower to write and to read. The exact text when it
    // is shorter (1e-20, not 9.999999999999999e-21).
    char* end = std::to_chars(buf, buf + 38, value).ptr;
    int digits = 0;
    bool leading = true;
    for (const char* c = buf; c != end && *c != 'e'; ++c) {
        leading = leading && (*c < '1' || *c > '9');
        digits += (*c >= '0' && *c <= '9' && !leading) ? 1 : 0;
    }
    if (digits > 16) {
        end = std::to_chars(buf, buf + 38, value, std::chars_format::general, 16).ptr;
    }
    // Some readers take a group of a real type only with a decimal point.
    if (std::find_if(buf, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return end;
}

// What DxfEntity::AddInt refuses: a value the code's width cannot hold.
void dxfDbCheckInt(int code, long long value)
{
    if (!DxfIntegerFits(code, value)) {
        throw CadFileError({}, "グループ " + std::to_string(code) + " の値 " + std::to_string(value) + " は " +
                                   DxfIntegerRange(code) + "に収まりません");
    }
}

} // namespace tarvek::cad::dxfdb

namespace tarvek::cad {

void DxfEntity::AddInt(int code, long long value)
{
    dxfdb::dxfDbCheckInt(code, value);
    groups.push_back({code, std::to_string(value)});
}

std::string DxfNumber(double value)
{
    char buf[40];
    return std::string(buf, dxfdb::dxfDbNumber(value, buf));
}

std::optional<double> DxfParseNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // A decimal of at most fifteen digits without exponent, as nearly every
    // number of a file is: its digits as a whole number and a power of ten
    // are both exact, so one correctly rounded division is the double
    // nearest the decimal, the one the full parse gives.
    {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
        unsigned long long m = 0;
        int digits = 0;
        int places = -1;
        for (; i < text.size() && digits <= 15; ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                m = m * 10 + static_cast<unsigned>(c - '0');
                ++digits;
                places += places >= 0 ? 1 : 0;
            } else if (c == '.' && places < 0) {
                places = 0;
            } else {
                break;
            }
        }
        if (i == text.size() && digits > 0 && digits <= 15) {
            const double v = static_cast<double>(m) / kTens[places < 0 ? 0 : places];
            return text.front() == '-' ? -v : v;
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

long long DxfLeadingInt(const std::string& text)
{
    // Digits alone, a minus before or not, as the reader leaves every
    // integer: read straight; anything else as strtoll reads it.
    const std::size_t lead = !text.empty() && text.front() == '-' ? 1 : 0;
    if (text.size() > lead && text.size() - lead <= 18) {
        long long n = 0;
        std::size_t i = lead;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            n = n * 10 + (text[i] - '0');
        }
        if (i == text.size()) {
            return lead != 0 ? -n : n;
        }
    }
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace tarvek::cad
