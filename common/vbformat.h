#pragma once
// Format of the old runtime for numbers and dates, as the reports, grids
// and data files of this system show them.
//
// Numeric pictures: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal point (always written when present, so
// Format(5, "#.##") is "5."), "," between whole-part digits groups by
// thousands and "," just before the point (or the end) divides by 1000,
// "%" multiplies by 100. Up to three sections "positive;negative;zero": the
// negative section prints the value without its minus sign (write one into
// the section when it is wanted), an empty or missing section falls back to
// the first one with the usual minus sign. Text in double quotes, a
// character after "\" and any other character are written as they stand.
// Scientific pictures ("0.00E+00") and the named formats are not supported.
//
// The value is rounded half away from zero on its decimal text: 15
// significant digits for a Double, 7 for a Single. So Format(2.675, "0.00")
// is "2.68" although the binary 2.675 lies below the half, and
// Format(0.05f, "#0.0") is "0.1".
//
// A negative value that rounds to zero prints without a minus sign
// ("0.0", not "-0.0").

#include <string>
#include <string_view>
#include <utility>

namespace tarvek::vb {

std::string Format(double value, std::string_view picture);
std::string Format(float value, std::string_view picture);
std::string Format(int value, std::string_view picture);
// No picture: the CStr text.
// Val(Format(value, picture)) for the rounding idioms of the calculations
// (a value rounded through a picture and read back), without building and
// reading the text when the picture is plain digit places ("0", "#0.00",
// "###0.0", ...). Any other picture goes the long way; the result is the
// same either way.
double FormatValue(double value, std::string_view picture);
double FormatValue(float value, std::string_view picture);

// A picture of digit places with at most one point ("0", "#0.00",
// "000.00", ...), checked and taken apart when the program is compiled: any
// other picture does not compile.
class PlainPicture {
public:
    consteval PlainPicture(const char* picture) : decimals_(decimalsOf(picture)) {}
    constexpr int decimals() const noexcept { return decimals_; }

private:
    static consteval int decimalsOf(const char* picture)
    {
        int decimals = -1;
        int places = 0;
        for (const char* c = picture; *c != '\0'; ++c) {
            if (*c == '0' || *c == '#') {
                ++places;
                if (decimals >= 0)
                    ++decimals;
            } else if (*c == '.' && decimals < 0) {
                decimals = 0;
            } else {
                throw "not a picture of digit places";
            }
        }
        if (places == 0 && decimals < 0)
            throw "an empty picture";
        return decimals < 0 ? 0 : decimals;
    }

    int decimals_ = 0;
};

// FormatValue with such a picture: the same result, without reading the
// picture at run time.
double FormatPlainValue(double value, PlainPicture picture);
double FormatPlainValue(float value, PlainPicture picture);

std::string Format(double value);
std::string Format(float value);

// Date pictures: "yyyy" four-digit year, "yy" two-digit year, "mm"/"m" the
// month with and without a leading zero, "dd"/"d" the day likewise (letters
// in either case); everything else, "年月日" included, is written as it
// stands ("yyyy/mm/dd " gives "2017/10/05 ").
namespace detail {
// The significant digits (no trailing zeros) and the decimal point position
// that formatting starts from, and the same by the slow exact road; they
// must always agree.
std::pair<std::string, int> DecimalDigits(double magnitude, int significant);
std::pair<std::string, int> DecimalDigitsByPrintf(double magnitude, int significant);
} // namespace detail

std::string FormatDate(int year, int month, int day, std::string_view picture);

} // namespace tarvek::vb
