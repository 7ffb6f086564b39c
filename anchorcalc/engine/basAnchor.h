#pragma once
// Shared rules of the anchor library: the check of one entered number, the
// check of a whole anchor record before a calculation, the building-standard
// method check, unit conversion of a record or a value, the loose number
// conversions, aligned number texts, trigonometry in degrees and the fatal
// error exit.
//
// Library state is passed in: the unit flag (0 gravitational units, 1 SI),
// the text of the last failed check (LastInputMessage) and the sink that
// shows message boxes.
//
// "Value (any type)": entry fields hand their text (std::string_view), code
// hands numbers (double; a float or an integer converts to it), a database
// Null is std::nullopt.

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "common/LibraryPi.h"
#include "common/MessageSink.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::anchor::basAnchor {

// Results of CheckInputValue.
inline constexpr std::int16_t kInputValid = 0; // valid, or blank
inline constexpr std::int16_t kInputNotNumeric = 1;
inline constexpr std::int16_t kInputOutOfRange = 2;

// Results of CheckAncInput.
inline constexpr std::int16_t kAncInputOk = 0;
inline constexpr std::int16_t kAncInputError = 1;
inline constexpr std::int16_t kAncDetailIncomplete = 2;

// Checks one entered value against [minimum, maximum] (both included).
// A text that is empty after dropping trailing blanks is accepted (callers
// that need a value test for it themselves) and leaves lastInputMessage
// alone. On failure the message (item name, the reason, a CR and the second
// line; the range written with `format`) goes into lastInputMessage and,
// when show is 1, into a warning box captioned "入力エラー".
// A number too large even for a Single counts as out of range.
std::int16_t CheckInputValue(std::string_view itemName, std::string_view value, float minimum, float maximum,
                             std::int16_t show, std::string_view format, std::string& lastInputMessage,
                             MessageSink& sink);
std::int16_t CheckInputValue(std::string_view itemName, double value, float minimum, float maximum, std::int16_t show,
                             std::string_view format, std::string& lastInputMessage, MessageSink& sink);

// Checks a record before a calculation; the first failing rule stops the
// run and its message is shown under "入力条件エラー" (also kept in
// lastInputMessage, which is emptied first). 0: may be calculated; 1: input
// error; 2: the detail settings of a method are incomplete (a fixed message,
// lastInputMessage stays empty).
// inclinationLimits: lower/upper inclination (degrees) for external force 0
// (landslide) and 1 (insufficient horizontal force), i.e. usrVal of the
// M_0.ini limits.
// Beyond the rules of the horizontal-force case, the landslide case also
// rejects an inclination range the calculation cannot walk: a first angle
// not entered, and - unless Td is fixed (one row at the first angle) - a last
// angle not entered, or a range of more than one angle whose step is not
// entered or outside 0.1 .. 45. A bytAssType other than 0 and 1 is rejected
// too. A unit flag other than 0 and 1, or intTendonNum beyond 33, raise
// VbError::kSubscriptOutOfRange when reached.
std::int16_t CheckAncInput(const typANCINF& rec, const std::array<typM0ls, 2>& inclinationLimits, std::int16_t unitFlag,
                           std::string& lastInputMessage, MessageSink& sink);

// False when the building standard (bytAssType 1) is chosen together with a
// used entry of method (1, 7), (1, 15), (1, 16), (1, 17), (1, 19) or (1, 20),
// which that standard does not cover.
bool CheckKentikuMethods(const typANCINF& rec);

// Fills the `unit` entry of each unit pair of rec from the other entry:
// Pr, the two horizontal forces, the bond stress of each used entry, and
// tau (bytAssType 0) or tau_a (bytAssType 1) of both usrCond entries.
// Mode 0 converts every pair, mode 1 only those whose target is 0. Forces go
// to SI as Format(x * coef, "0.0") and back as Format(x / coef, "0.00");
// stresses through ConvertUnitValue. A unit other than 0 and 1 changes
// nothing. A product beyond the Single range raises VbError::kOverflow.
void ConvertRecordUnits(std::int16_t unit, float coef, std::int16_t mode, typANCINF& rec);

// A stress between kgf/cm2 and N/mm2 (coef is the gravity factor, e.g.
// 9.80665): unit 1 gives Format(value * coef * 0.01, "0.00"), unit 0
// Format(value / coef * 100, "0.0"), read back as a Single; other units 0.
float ConvertUnitValue(std::int16_t unit, float value, float coef);

// Null or a text that is blank after dropping trailing blanks gives 0;
// otherwise the value converted (banker's rounding for the integer types).
// A non-numeric text raises VbError::kTypeMismatch, a value out of the
// type's range VbError::kOverflow.
float ToSingle(std::string_view value);
float ToSingle(double value);
float ToSingle(std::nullopt_t);
std::int16_t ToInteger(std::string_view value);
std::int16_t ToInteger(double value);
std::int16_t ToInteger(std::nullopt_t);
std::int32_t ToLong(std::string_view value);
std::int32_t ToLong(double value);
std::int32_t ToLong(std::nullopt_t);

// Format(value, format) aligned on the decimal point: the whole part padded
// on the left to integerWidth, the decimals padded on the right to
// decimalWidth (parts already longer stay); a text without a point is padded
// on the left and followed by decimalWidth + 1 blanks. A Single formats with
// its 7 significant digits, a Double with 15. A text that is a number is
// formatted as that number; any other text is aligned as it stands.
std::string FormatAligned(double value, std::string_view format, int integerWidth, int decimalWidth);
std::string FormatAligned(float value, std::string_view format, int integerWidth, int decimalWidth);
std::string FormatAligned(int value, std::string_view format, int integerWidth, int decimalWidth);
std::string FormatAligned(std::string_view value, std::string_view format, int integerWidth, int decimalWidth);

// Trigonometry in degrees with the library's pi, 3.1415926535897 (results
// depend on this shortened value).
inline constexpr double kPi = kLibraryPi;
double SinDeg(double angle);
double CosDeg(double angle);
double TanDeg(double angle);
double AtnDeg(double x);

// Whether the detail settings of an entry of method code `code` (intMeCode)
// are complete. Mode other than 1: always true.
//   7, 20:  sngSigmaca not 0
//   15, 16: not (on-site pull-out test with no maximum load), and qu,
//           Poisson's ratio and phi not 0
//   17:     RSI_TauR and RSI_TauTa not 0
//   19:     not (k entered by the user but KUSABI_k not entered)
//   others: always
bool IsDetailComplete(std::int16_t mode, std::int16_t code, const TypDetailItemInf& d);

// The answer to an environment or database failure that makes going on
// pointless: shows "致命的なエラーです。" with the critical icon and no caption
// of its own, then calls unloadAllForms, through which the windows layer
// closes every window of the library. The program itself keeps running.
void FatalErrorExit(MessageSink& sink, const std::function<void()>& unloadAllForms = {});

} // namespace tarvek::anchor::basAnchor
