#pragma once
// Measuring and cutting texts by their width in the fixed-width layouts of
// the anchor-works library: printed lists, report cells and the criteria
// tables are laid out in single-byte cells, one per byte of the text in the
// Japanese ANSI code page (CP932). A half-width character ("A", "ｱ") fills
// one cell, a full-width character ("ア", "体") two.
//
// Texts are UTF-8 in and out; positions and counts are CP932 bytes.
//
// Rules shared by every function here:
// - A character CP932 lacks (an emoji, "𠮷") counts as the one-byte "?" that
//   Windows' ANSI conversion turns it into, and results carry that "?".
// - Invalid UTF-8 counts the same way, one "?" per stray byte.
// - A cut never splits a double-byte character. A character is part of a
//   result only when both of its bytes lie inside the requested byte range:
//   AnsiLeft("アイ", 3) is "ア" (2 bytes), AnsiRight("アイ", 3) is "イ",
//   AnsiMid("アイウ", 2, 4) is "イ" (the range starts on the second byte of
//   "ア" and ends on the first byte of "ウ"). A result is therefore at most
//   the requested number of bytes and never padded; callers that need an
//   exact width pad it themselves.
// - A negative count or a start below 1 raises VbError::kInvalidArgument,
//   as the old runtime's byte functions did.

#include <string>
#include <string_view>

namespace tarvek::basUnicode {

// Length of the text in CP932 bytes.
int AnsiLen(std::string_view text);

// The first n bytes (the whole text when it is shorter).
std::string AnsiLeft(std::string_view text, int n);

// The last n bytes (the whole text when it is shorter).
std::string AnsiRight(std::string_view text, int n);

// `length` bytes from the 1-based byte position `start`; fewer at the end of
// the text, empty when start lies beyond it.
std::string AnsiMid(std::string_view text, int start, int length);

// Everything from the 1-based byte position `start` on.
std::string AnsiMid(std::string_view text, int start);

// 1-based byte position of the first occurrence of `find` in `text`,
// compared byte by byte (case and width sensitive); 0 when absent or when
// text is empty; 1 for an empty find in a non-empty text.
//
// Only occurrences that start on a character boundary count: the second
// byte of "ソ" (0x83 0x5C) is the byte of "\", but "ソ" does not contain "\".
int AnsiInStr(std::string_view text, std::string_view find);

} // namespace tarvek::basUnicode
