#pragma once
// Colours and lengths as the old forms wrote them, turned into Qt's.
//
// Colours are 32-bit integers laid out &H00BBGGRR& (red in the low byte, the
// RGB() of the old runtime). A value with the high bit set, &H800000nn&,
// names system colour nn (&H8000000F& is the button face). We give the system
// colours the fixed values of the default Windows desktop rather than the
// current Qt palette, so that a form looks and compares the same on every
// desktop theme.
//
// Lengths of the old layouts are twips: 1440 to the inch, 15 to a pixel at
// 96 dpi. Qt lays widgets out in device-independent pixels, which are 96-dpi
// pixels, so the factor is fixed.

#include <QColor>
#include <QRect>

#include <cstdint>

namespace tarvek::widgets {

// RGB(r, g, b) of the old runtime.
constexpr std::uint32_t vbRgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r & 0xFF) | static_cast<std::uint32_t>(g & 0xFF) << 8 |
           static_cast<std::uint32_t>(b & 0xFF) << 16;
}

// The system colours the forms name.
namespace VbSystemColor {
inline constexpr std::uint32_t kWindowBackground = 0x80000005u;
inline constexpr std::uint32_t kWindowText = 0x80000008u;
inline constexpr std::uint32_t kHighlight = 0x8000000Du;
inline constexpr std::uint32_t kHighlightText = 0x8000000Eu;
inline constexpr std::uint32_t kButtonFace = 0x8000000Fu;
inline constexpr std::uint32_t kButtonShadow = 0x80000010u;
inline constexpr std::uint32_t kGrayText = 0x80000011u;
inline constexpr std::uint32_t kButtonText = 0x80000012u;
inline constexpr std::uint32_t kInfoBackground = 0x80000018u;
} // namespace VbSystemColor

// The colour an old colour value stands for. A system colour number the
// desktop does not define gives an invalid QColor. A value whose high byte
// is neither 0 nor &H80 (a palette-relative value) is read by its low three
// bytes.
QColor fromVbColor(std::uint32_t value);

// The &H00BBGGRR& value of a colour (alpha is dropped).
std::uint32_t toVbColor(const QColor& color);

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel.
int twipsToPixels(double twips);
inline int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A rectangle given as the old forms gave it: left, top, width, height in twips.
QRect twipsToPixels(double left, double top, double width, double height);

} // namespace tarvek::widgets
