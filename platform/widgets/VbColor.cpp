#include "platform/widgets/VbColor.h"

#include <array>
#include <cmath>

namespace tarvek::widgets {
namespace {

// The default Windows desktop colours by system colour number; -1 marks a
// number the desktop leaves undefined.
constexpr std::array<std::int32_t, 31> kSystemColors = {
    static_cast<std::int32_t>(vbRgb(200, 200, 200)), // 0 scroll bar
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 1 desktop
    static_cast<std::int32_t>(vbRgb(153, 180, 209)), // 2 active caption
    static_cast<std::int32_t>(vbRgb(191, 205, 219)), // 3 inactive caption
    static_cast<std::int32_t>(vbRgb(240, 240, 240)), // 4 menu
    static_cast<std::int32_t>(vbRgb(255, 255, 255)), // 5 window background
    static_cast<std::int32_t>(vbRgb(100, 100, 100)), // 6 window frame
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 7 menu text
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 8 window text
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 9 caption text
    static_cast<std::int32_t>(vbRgb(180, 180, 180)), // 10 active border
    static_cast<std::int32_t>(vbRgb(244, 247, 252)), // 11 inactive border
    static_cast<std::int32_t>(vbRgb(171, 171, 171)), // 12 application workspace
    static_cast<std::int32_t>(vbRgb(0, 120, 215)),   // 13 highlight
    static_cast<std::int32_t>(vbRgb(255, 255, 255)), // 14 highlight text
    static_cast<std::int32_t>(vbRgb(240, 240, 240)), // 15 button face
    static_cast<std::int32_t>(vbRgb(160, 160, 160)), // 16 button shadow
    static_cast<std::int32_t>(vbRgb(109, 109, 109)), // 17 grey text
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 18 button text
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 19 inactive caption text
    static_cast<std::int32_t>(vbRgb(255, 255, 255)), // 20 button highlight
    static_cast<std::int32_t>(vbRgb(105, 105, 105)), // 21 3-D dark shadow
    static_cast<std::int32_t>(vbRgb(227, 227, 227)), // 22 3-D light
    static_cast<std::int32_t>(vbRgb(0, 0, 0)),       // 23 tooltip text
    static_cast<std::int32_t>(vbRgb(255, 255, 225)), // 24 tooltip background
    -1,                                              // 25 undefined
    static_cast<std::int32_t>(vbRgb(0, 102, 204)),   // 26 hot-tracked item
    static_cast<std::int32_t>(vbRgb(185, 209, 234)), // 27 gradient of the active caption
    static_cast<std::int32_t>(vbRgb(215, 228, 242)), // 28 gradient of the inactive caption
    static_cast<std::int32_t>(vbRgb(0, 120, 215)),   // 29 menu highlight
    static_cast<std::int32_t>(vbRgb(240, 240, 240)), // 30 menu bar
};

QColor fromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace

QColor fromVbColor(std::uint32_t value)
{
    if ((value & 0xFF000000u) == 0x80000000u) {
        const std::uint32_t index = value & 0x00FFFFFFu;
        if (index >= kSystemColors.size() || kSystemColors[index] < 0) {
            return {};
        }
        return fromBgr(static_cast<std::uint32_t>(kSystemColors[index]));
    }
    return fromBgr(value & 0x00FFFFFFu);
}

std::uint32_t toVbColor(const QColor& color)
{
    return vbRgb(color.red(), color.green(), color.blue());
}

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect twipsToPixels(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace tarvek::widgets
