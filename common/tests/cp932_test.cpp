#include "common/cp932.h"

#include <gtest/gtest.h>

namespace tarvek::cp932 {
namespace {

struct MappingCase {
    const char* utf8;
    const char* cp932;
};

// The characters where CP932 and plain Shift_JIS part ways; getting any of
// them wrong garbles text that the Windows programs read back.
constexpr MappingCase kMappings[] = {
    {"～", "\x81\x60"},
    {"－", "\x81\x7C"},
    {"①", "\x87\x40"},
    {"⑳", "\x87\x53"},
    {"㎡", "\x87\x75"},
    {"Ⅰ", "\x87\x54"},
    {"アンカー", "\x83\x41\x83\x93\x83\x4A\x81\x5B"},
    {"ｱﾝｶｰ", "\xB1\xDD\xB6\xB0"},
    {"Td=12.5", "Td=12.5"},
};

TEST(Cp932, MapsTheCharactersWhereShiftJisDiffers)
{
    for (const auto& c : kMappings) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(fromUtf8(c.utf8), c.cp932);
        EXPECT_EQ(toUtf8(c.cp932), c.utf8);
    }
}

TEST(Cp932, CountsHalfWidthAsOneAndFullWidthAsTwoBytes)
{
    EXPECT_EQ(byteLength(""), 0u);
    EXPECT_EQ(byteLength("ｱﾝｶｰ"), 4u);
    EXPECT_EQ(byteLength("アンカー体長"), 12u);
    EXPECT_EQ(byteLength("L=10.5m（計）"), 13u);
}

TEST(Cp932, RefusesWhatItCannotConvert)
{
    EXPECT_THROW(fromUtf8("\xF0\x9F\x98\x80"), ConversionError); // emoji
    EXPECT_THROW(toUtf8("\x83"), ConversionError);               // lone lead byte
    EXPECT_EQ(toUtf8Lenient("A\x83"), "A\xEF\xBF\xBD");
}

TEST(Cp932, LongTextsConvertWhole)
{
    std::string many;
    for (int i = 0; i < 2000; ++i) {
        many += "定着長";
    }
    EXPECT_EQ(toUtf8(fromUtf8(many)), many);
    EXPECT_EQ(fromUtf8(many).size(), 12000u);
}

} // namespace
} // namespace tarvek::cp932
