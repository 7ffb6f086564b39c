#pragma once
// Conversion between the UTF-8 text we hold in memory and the CP932
// (Windows Shift-JIS) bytes of the files and fixed-width layouts we share
// with the Windows programs.
//
// CP932, not SHIFT_JIS: the two disagree on "～", "－", "①"-"⑳", "㎡", "Ⅰ"
// and others that engineers type every day.

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvek::cp932 {

// Raised when a text cannot be converted: a character CP932 does not have, or
// bytes that are not valid CP932 / UTF-8.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 -> CP932 bytes. Throws ConversionError on a character CP932 lacks.
std::string fromUtf8(std::string_view utf8);

// CP932 bytes -> UTF-8. Throws ConversionError on an invalid byte sequence.
std::string toUtf8(std::string_view cp932);

// Like toUtf8, but a byte sequence that does not convert (a lone lead byte
// at a cut, for example) becomes U+FFFD instead of failing. For display of
// texts that were cut by byte count.
std::string toUtf8Lenient(std::string_view cp932);

// Number of CP932 bytes the UTF-8 text takes (half-width 1, full-width 2).
// Throws ConversionError when the text has a character CP932 lacks.
std::size_t byteLength(std::string_view utf8);

// True when `b` is a CP932 lead byte (first byte of a double-byte character).
constexpr bool isLeadByte(unsigned char b) noexcept
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace tarvek::cp932
