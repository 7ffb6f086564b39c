#pragma once
// Trimming of texts. The stored records pad their fixed-width texts with
// spaces only, so the VB-style trims take spaces only (a tab is kept, as VB's
// Trim keeps it); a file reader that has its own idea of a blank says which
// characters with TrimAny. Blanks are ASCII and never a trailing byte of a
// CP932 character (those start at 0x40), so these work on CP932 bytes and
// UTF-8 alike.

#include <string>
#include <string_view>

namespace tarvek::text {

inline constexpr std::string_view kSpaceTab = " \t";

// Removes any of the characters in `blanks` from both ends.
constexpr std::string_view TrimAny(std::string_view s, std::string_view blanks)
{
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// Removes any of the characters in `blanks` from the end.
constexpr std::string_view TrimTrailingAny(std::string_view s, std::string_view blanks)
{
    const auto end = s.find_last_not_of(blanks);
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// VB's Trim: spaces at both ends.
constexpr std::string_view TrimSpaces(std::string_view s)
{
    return TrimAny(s, " ");
}

// VB's LTrim: leading spaces.
constexpr std::string_view TrimLeadingSpaces(std::string_view s)
{
    const auto first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : s.substr(first);
}

// VB's RTrim: trailing spaces.
constexpr std::string_view TrimTrailingSpaces(std::string_view s)
{
    const auto end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

// VB's RTrim$ as a text of its own, for a value that outlives the record or
// field it was read from.
inline std::string RTrim(std::string_view s)
{
    return std::string(TrimTrailingSpaces(s));
}

// Whether a UTF-8 text is empty or blanks only: spaces, tabs and the
// ideographic space, which a user types in a Japanese entry (a stirrup name
// left as "　" names no stirrup).
constexpr bool IsBlankText(std::string_view text)
{
    while (!text.empty()) {
        if (text.front() == ' ' || text.front() == '\t')
            text.remove_prefix(1);
        else if (text.starts_with("\xE3\x80\x80"))
            text.remove_prefix(3);
        else
            return false;
    }
    return true;
}

} // namespace tarvek::text
