#pragma once
// The rules of the orthogonal rows, kept apart from the command and its
// window so that they are tested without a display: which length inputs
// the extend flag leaves open, the captions of the two lengths for the base
// picked, the dialog's value checks, and the limits of one row.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcore/Geometry.h"

#include <string>
#include <string_view>

namespace tarvek::cad::draw {

inline constexpr const char* kCom54Caption = "直交線";
inline constexpr const char* kCom54DialogCaption = "複数の直交線";
inline constexpr const char* kCom54ExtendText = "選択した線まで伸ばす";
// The pitch and both lengths, in their unit.
inline constexpr double kCom54ValueMin = 0.0;
inline constexpr double kCom54ValueMax = 999999.0;
// Below this pitch (drawing mm) a row is the single line at its start.
inline constexpr double kCom54PitchMin = 1e-4;
// The most lines one row holds: a tiny pitch in "図上 mm" would otherwise
// ask for millions at every move.
inline constexpr int kCom54RowMax = 10000;
// How far each side the lines look for a line to reach to (drawing mm).
inline constexpr double kCom54ProbeLength = 1000.0;

// The two length inputs are open only while the lines have fixed lengths.
struct CCom54Locks {
    bool length1;
    bool length2;
    bool operator==(const CCom54Locks&) const = default;
};
CCom54Locks Com54LocksFor(int extend);

// The captions of the two lengths and whether they change sign. A straight
// base reads its clicked segment: mostly horizontal "上の長さ"/"下の長さ",
// otherwise "左の長さ"/"右の長さ", the sign turned so that length 1 lies on
// the named side whichever way the segment runs. Any other base reads
// "一方の長さ"/"他方の長さ" without a sign change.
struct CCom54Labels {
    std::string label1;
    std::string label2;
    int reverse = 0;
    bool operator==(const CCom54Labels&) const = default;
};
CCom54Labels Com54LabelsFor(bool baseIsLine, const CVect& segment);

// Reads a typed pitch or length (blanks around it allowed): an empty
// message and `value` set when accepted, else the message (naming the
// field) and `value` untouched.
enum class Com54Field { kPitch, kLength1, kLength2 };
std::string Com54ReadValue(Com54Field field, std::string_view text, double& value);
// The first problem of the dialog's values, or empty.
std::string Com54CheckData(const CCom54DialogData& data);

// The settings into the dialog's values (labels as given) and back.
CCom54DialogData Com54DialogFrom(const CCom54Settings& settings, const CCom54Labels& labels);
CCom54Settings Com54SettingsFrom(const CCom54DialogData& data);

std::string Com54ValueText(double value);

} // namespace tarvek::cad::draw
