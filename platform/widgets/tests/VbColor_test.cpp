#include "platform/widgets/VbColor.h"

#include <gtest/gtest.h>

namespace tarvek::widgets {
namespace {

TEST(VbColor, ReadsOldColourValues)
{
    struct Case {
        const char* what;
        std::uint32_t value;
        QColor expected;
    };
    const Case cases[] = {
        {"red is the low byte", 0x000000FFu, QColor(255, 0, 0)},
        {"blue is the third byte", 0x00FF0000u, QColor(0, 0, 255)},
        {"the grids' header colour", 16252640u, QColor(224, 254, 247)},
        {"button face", VbSystemColor::kButtonFace, QColor(240, 240, 240)},
        {"button shadow", VbSystemColor::kButtonShadow, QColor(160, 160, 160)},
        {"window background", VbSystemColor::kWindowBackground, QColor(255, 255, 255)},
        {"undefined system colour 25", 0x80000019u, QColor()},
        {"system colour beyond the table", 0x80000040u, QColor()},
        {"palette-relative value reads its low bytes", 0x0200FF00u, QColor(0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fromVbColor(c.value), c.expected);
    }
}

TEST(VbColor, RgbAndBackAgree)
{
    EXPECT_EQ(vbRgb(224, 254, 247), 16252640u);
    EXPECT_EQ(vbRgb(49, 106, 197), toVbColor(QColor(49, 106, 197)));
    EXPECT_EQ(toVbColor(fromVbColor(0x00C0FFFFu)), 0x00C0FFFFu);
}

TEST(VbColor, TwipsToNearestPixel)
{
    struct Case {
        double twips;
        int pixels;
    };
    const Case cases[] = {{0, 0}, {15, 1}, {22, 1}, {23, 2}, {1440, 96}, {-15, -1}, {13305, 887}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels);
    }
    EXPECT_EQ(twipsToPixels(210, 180, 12885, 6525), QRect(14, 12, 859, 435));
}

} // namespace
} // namespace tarvek::widgets
