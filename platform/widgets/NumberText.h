#pragma once
// How the grid's number cells and the number box read and write numbers.
// One rule for both so that a value typed into either means the same.

#include <QString>

#include <optional>

namespace tarvek::widgets::NumberText {

// Full-width digits, "．", "－", "＋" and "，" become their ASCII forms, as a
// Japanese input method may type them.
QString toHalfWidth(const QString& text);

// A plain decimal number: optional sign, digits with at most one point,
// surrounding blanks allowed; no exponent, no thousands separators, no
// "inf"/"nan". Empty or anything else gives nothing.
std::optional<double> parse(const QString& text);

// The value with exactly `decimals` decimals, rounded half away from zero on
// its decimal text (the rule of the old Format), "-" for negatives, no
// "-0". Negative decimals count as 0.
QString fixed(double value, int decimals);

// A Single as the user typed it: the number its 7 significant digits read
// (1.3f is 1.3, not the 1.2999999523 it widens to), so that a stored Single
// shows and rounds as it did when it was entered.
double fromSingle(float value);

// The value rounded the way fixed() shows it.
double rounded(double value, int decimals);

// Digits of the whole part of the larger of |minimum| and |maximum| (at
// least 1): the most whole digits a value in that range can have.
int wholeDigits(double minimum, double maximum);

// Whole-part digits and decimals of a numeric picture such as "###0.00"
// (digit places "#" and "0" before and after the point; other characters
// ignored).
struct PictureDigits {
    int whole = 0;
    int decimals = 0;
};
PictureDigits pictureDigits(const QString& picture);

} // namespace tarvek::widgets::NumberText
