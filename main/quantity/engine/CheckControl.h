#pragma once
// The small conversions the quantity windows share between the texts of
// their grids and number fields and the stored values with their
// not-entered markers, and the message for a missing input.
//
// The texts come from numeric cells and number fields: empty or a number.
// A text that is not a number reads as its leading number (Val), so a cell
// can never make these throw.

#include "common/MessageSink.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::quantity::CheckControl {

// Empty when `value` equals `marker`, else `value` in the picture `format`
// ("0" for counts, "0.0" for lengths and thicknesses).
std::string FormatOrBlank(double value, double marker, std::string_view format);

// -1.0E+38 for an empty text, else its number.
float TextToSingle(std::string_view text);
// -1E+308 for an empty text, else its number.
double TextToDouble(std::string_view text);
// -32768 for an empty text, else its number; a number outside 16 bits is
// the marker as well (a count never wraps).
std::int16_t TextToInteger(std::string_view text);

// With `flag` 0: "<name>が入力されていません。入力して下さい。" (information
// icon). Any other flag: nothing.
void RequireEntry(std::int16_t flag, std::string_view name, MessageSink& sink);

// The information box the quantity windows show.
Message Information(std::string text);

} // namespace tarvek::quantity::CheckControl
