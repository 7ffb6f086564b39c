#pragma once

// The one reader of the numbers typed into the dialogs' fields, so that every
// dialog takes the same text as a number (blanks around it, a leading plus,
// never the locale's separators) and shows a number back the same way. Each
// rule file keeps its own ranges and its own message naming the field.

#include <string>
#include <string_view>

namespace tarvek::cad::draw {

// Reads a typed number in [lowest, highest]; false (value untouched) when the
// text is empty, no number, not finite or out of the range.
bool ReadFieldNumber(std::string_view text, double lowest, double highest, double& value);

// The same for a whole number; a fraction or an exponent is no whole number.
bool ReadFieldWhole(std::string_view text, long long lowest, long long highest, long long& value);

// A number as a field shows it: the shortest text that reads back the same.
std::string FieldNumberText(double value);

} // namespace tarvek::cad::draw
