#pragma once
// Well-formed UTF-8, as every reader of outside bytes checks it: the text we
// hold in memory is UTF-8, and bytes that are not (a file saved in CP932, a
// cut sequence) are refused at the boundary instead of spreading.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::utf8 {

// Length in bytes of the character that starts at s[i]: 1 for ASCII, 2 to 4
// for a well-formed sequence, 0 when none starts there (a stray continuation
// byte, an overlong form, a UTF-16 surrogate, a value past U+10FFFF, a
// sequence cut short by the end of `s`). `i` must lie inside `s`.
std::size_t sequenceLength(std::string_view s, std::size_t i = 0) noexcept;

// True when the whole text is well-formed UTF-8 (an empty text is).
bool isWellFormed(std::string_view s) noexcept;

// The code point of the character that starts at s[i], whose sequence is
// `n` bytes long (sequenceLength's answer, not 0).
std::uint32_t codePointAt(std::string_view s, std::size_t i, std::size_t n) noexcept;

// Appends the UTF-8 form of a code point (U+0000 to U+10FFFF, no surrogate).
void appendCodePoint(std::string& out, std::uint32_t cp);

// The text as UTF-16 code units, characters past U+FFFF as surrogate pairs.
// std::invalid_argument for a text that is not well-formed UTF-8.
std::u16string toUtf16(std::string_view s);

// UTF-16 code units as UTF-8 (surrogate pairs joined); nullopt for a lone
// surrogate, with the index of its unit in `badAt` when given.
std::optional<std::string> fromUtf16(std::u16string_view units, std::size_t* badAt = nullptr);

} // namespace tarvek::utf8
