#pragma once
// The rules of the one-side parallels' dialog, kept apart from its window so
// that they are tested without a display: which inputs a placement leaves
// open, the unit list, and how the spacing and the count are read and
// checked (one message per refused entry).

#include "cad/drawcommands/engine/DrawCommands.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvek::cad::draw {

// The spacing's range (in its unit) and the count's; the count's upper
// bound also caps what the cursor can ask for in placement 1.
inline constexpr double kCom05ValueMin = 0.0;
inline constexpr double kCom05ValueMax = 9999999.0;
inline constexpr int kCom05CountMin = 1;
inline constexpr int kCom05CountMax = 10000;

// The caption the command gives its dialog.
inline constexpr const char* kCom05Caption = "平行線（片側）";

// Which inputs a placement leaves enabled: 0 all three; 1 the spacing and
// its unit (the cursor gives the count); 2 the count (the cursor gives the
// spacing). Any other placement reads as 0.
struct CCom05Enabling {
    bool value;
    bool unit;
    bool count;
    bool operator==(const CCom05Enabling&) const = default;
};
CCom05Enabling Com05EnablingFor(int placement);

// The unit list, index = the unit the base's conversion takes.
const std::array<const char*, 4>& Com05UnitNames();

// Reads a typed spacing (blanks around it allowed): an empty message and
// `value` set when accepted, else the message and `value` untouched.
std::string Com05ReadValue(std::string_view text, double& value);
// Reads a typed count the same way (a whole number).
std::string Com05ReadCount(std::string_view text, int& count);
// The count `steps` up-down steps from `count`, held within its range.
int Com05StepCount(int count, int steps);

// The first problem of a whole set of settings (the dialog's values before
// they go back), or empty when every value is in range. A unit or a
// placement outside its list is a problem too.
std::string Com05CheckSettings(const CCom05Settings& settings);

// The texts the spacing and the count show.
std::string Com05ValueText(double value);
std::string Com05CountText(int count);

} // namespace tarvek::cad::draw
