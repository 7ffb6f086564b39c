#pragma once
// Text side of the character-grid tables of the anchor-works library: the
// dialogs and reports lay texts out in single-byte cells (see basUnicode),
// and every cell text is first brought to its column's width here.

#include <string>
#include <string_view>

namespace tarvek::basDraw {

// Alignments of PadToByteWidth.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignCenter = 1;
inline constexpr int kAlignRight = 2;

// The text made exactly `width` CP932 bytes wide with half-width blanks:
// align 0 left (blanks after), 1 centred (an odd blank goes to the right),
// 2 right (blanks before).
//
// A text wider than `width` is cut (basUnicode::AnsiLeft) and neither
// aligned nor padded, whatever the align value: when the cut falls inside a
// double-byte character, that character is dropped and the result is a byte
// short of `width`. A caller laying out columns side by side pads the cut
// text itself.
//
// Any other align value gives an empty text when the text fits. A negative
// width raises VbError::kInvalidArgument.
std::string PadToByteWidth(int align, std::string_view text, int width);

} // namespace tarvek::basDraw
