#pragma once
// The ratios the resize's dialog "拡大率" edits, and its rules, kept apart
// from the window so that they are tested without a display: the X ratio,
// whether text sizes follow, the Y ratio and whether both axes take the X
// ratio. A fresh value holds the dialog's defaults (1, on, 1, on), which
// every use of the dialog opens with.

#include <string>
#include <string_view>

namespace tarvek::cad::draw {

// The range either ratio takes.
inline constexpr double kCom51RatioMin = 0.01;
inline constexpr double kCom51RatioMax = 100.0;

inline constexpr const char* kCom51Caption = "拡大率";
inline constexpr const char* kCom51XLabel = "X （横）";
inline constexpr const char* kCom51YLabel = "Y （縦）";
inline constexpr const char* kCom51TextSizeLabel = "文字サイズを変更する";
inline constexpr const char* kCom51SameRatioLabel = "X-Y　同じ拡大率";

struct Com51Ratios {
    double xRatio = 1.0;
    int textSize = 1;
    double yRatio = 1.0;
    int sameRatio = 1;

    double X() const noexcept { return xRatio; }
    // The same-ratio rule: with the flag set the X ratio serves both axes,
    // whatever the Y ratio holds.
    double Y() const noexcept { return sameRatio != 0 ? xRatio : yRatio; }
    int TextSize() const noexcept { return textSize != 0 ? 1 : 0; }
    // The Y ratio's box is open exactly while the flag is clear.
    bool YEnabled() const noexcept { return sameRatio == 0; }
};

// Reads a ratio typed beside `label` (blanks around it allowed): empty and
// `ratio` set when it is a number in range, else the message naming the
// field and `ratio` untouched.
std::string Com51ReadRatio(std::string_view label, std::string_view text, double& ratio);
// The first problem of a whole set of ratios (the Y ratio counts only while
// it is used), or empty.
std::string Com51CheckRatios(const Com51Ratios& ratios);
// The text a ratio box shows.
std::string Com51RatioText(double ratio);

} // namespace tarvek::cad::draw
