#include "reaction/engine/UnitTexts.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::unit_texts_test {
namespace {

TEST(ReplaceFirst, OnlyTheFirstCaseSensitiveOccurrence)
{
    EXPECT_EQ(ReplaceFirst("a(tf)b(tf)", "(tf", "(kN"), "a(kN)b(tf)");
    EXPECT_EQ(ReplaceFirst("(TF)", "(tf", "(kN"), "(TF)");
    EXPECT_EQ(ReplaceFirst("", "(tf", "(kN"), "");
    EXPECT_EQ(ReplaceFirst("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceFirst("荷重(tf)", "(tf", "(kN"), "荷重(kN)");
}

TEST(SiUnitCaption, EachGravitationalUnitOnce)
{
    EXPECT_EQ(SiUnitCaption("(kgf/cm2)"), " ( N/mm2)");
    EXPECT_EQ(SiUnitCaption("σca(kgf/cm2)"), "σca ( N/mm2)");
    EXPECT_EQ(SiUnitCaption("P(kgf)"), "P(N)");
    EXPECT_EQ(SiUnitCaption("T(tf) / W(tf/m)"), "T(kN) / W(tf/m)");
    EXPECT_EQ(SiUnitCaption("M(tf・m)"), "M(kN・m)");
    EXPECT_EQ(SiUnitCaption("M(kgf・cm)"), "M(N・mm)");
    EXPECT_EQ(SiUnitCaption("幅(mm)"), "幅(mm)");
    // All four in one caption, each replaced once.
    EXPECT_EQ(SiUnitCaption("(kgf/cm2)(kgf)(tf)(kgf・cm)(kgf)"), " ( N/mm2)(N)(kN)(N・mm)(kgf)");
}

struct TagCase {
    const char* tag;
    const char* format;
    const char* display;
    double maximum;
};

TEST(NumberBoxFormatFromTag, DigitsAndDecimalsOfTheTag)
{
    const TagCase cases[] = {
        {"41", "###0.0", "###0.0;;", 9999.9f},  {"30", "##0", "##0;;", 999},
        {"12", "0.00", "0.00;;", 9.99f},        {"5", "####0", "####0;;", 99999}, // no second digit: no decimals
        {"23x", "#0.000", "#0.000;;", 99.999f},
    };
    for (const TagCase& c : cases) {
        const NumberBoxFormat f = NumberBoxFormatFromTag(c.tag);
        EXPECT_EQ(f.format, c.format) << c.tag;
        EXPECT_EQ(f.displayFormat, c.display) << c.tag;
        EXPECT_EQ(f.minimum, 0.0) << c.tag;
        EXPECT_EQ(f.maximum, c.maximum) << c.tag; // a Single, exactly
    }
}

TEST(NumberBoxFormatFromTag, NoIntegerDigitIsAnError)
{
    for (const char* tag : {"01", "x1", ""}) {
        try {
            (void)NumberBoxFormatFromTag(tag);
            ADD_FAILURE() << "no error for tag " << tag;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kInvalidArgument) << tag;
        }
    }
}

TEST(CheckUnitSystem, OnlyTheOtherSystemIsRefusedWithAMessage)
{
    RecordingMessageSink sink;
    EXPECT_TRUE(CheckUnitSystem(1, 1, sink));
    EXPECT_TRUE(CheckUnitSystem(0, 0, sink));
    EXPECT_TRUE(sink.messages.empty());

    EXPECT_FALSE(CheckUnitSystem(0, 1, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "代入する数値の単位系が違います。");
    EXPECT_EQ(sink.messages[0].caption, "TARVEKwin");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(CheckUnitSystem(1, 0, sink));
    EXPECT_EQ(sink.messages.size(), 2u);
}

} // namespace
} // namespace tarvek::reaction::unit_texts_test
