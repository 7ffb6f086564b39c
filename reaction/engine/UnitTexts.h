#pragma once
// The unit system of the reaction-body library's windows. The windows are
// laid out with gravitational unit texts; in SI their load rewrites those
// texts and gives the number boxes formats from their tags. These are the
// text rules; the walk over a window's controls is in the forms
// (reaction/forms/UnitCaptions.h).

#include "common/MessageSink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::reaction {

// text with the first occurrence of find (case-sensitive) replaced; text
// unchanged when find does not occur (or is empty).
std::string ReplaceFirst(std::string_view text, std::string_view find, std::string_view replacement);

// A label's caption in SI: the first "(kgf/cm", "(kgf)", "(tf" and
// "(kgf・cm)" each replaced, in that order, so "(kgf/cm2)" becomes
// " ( N/mm2)"; a second "(tf" stays.
std::string SiUnitCaption(std::string_view caption);

// What a number box's tag ("41": four integer digits, one decimal) gives it
// in SI: the entry and display pictures and the limits. The maximum is the
// largest value of n digits and d decimals as a Single, so the tag "41"
// gives 9999.9. A first character that is no digit counts as 0 digits,
// which cannot make a picture (VbError 5).
struct NumberBoxFormat {
    std::string format;        // "###0.0"
    std::string displayFormat; // "###0.0;;": zero shows empty
    double minimum = 0;
    double maximum = 0;
};
NumberBoxFormat NumberBoxFormatFromTag(std::string_view tag);

// The table editors of allowable stresses take values over only in the unit
// system the library works in: true when unitFlag is unitType, otherwise a
// message and false.
bool CheckUnitSystem(std::int16_t unitFlag, std::int16_t unitType, MessageSink& messages);

} // namespace tarvek::reaction
