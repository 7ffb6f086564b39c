/*
 * Pins the conversions between form texts and stored numbers. An empty text and the not-entered
 * marker stand for each other, so a blank entry becomes the marker of its type on the way in and a
 * blank text on the way out. RequireEntry reports a missing entry to the message sink.
 */
#include "main/quantity/engine/CheckControl.h"

#include "common/notentered.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

struct BlankCase {
    double value;
    double marker;
    const char* format;
    const char* text;
};

TEST(CheckControl, FormatOrBlank)
{
    // 0.25 must give 0.3: the half rounds up, where rounding to even would give 0.2.
    for (const BlankCase c :
         {BlankCase{-32768, -32768, "0", ""}, BlankCase{5, -32768, "0", "5"},
          BlankCase{1.5, kNotEnteredDouble, "0.0", "1.5"}, BlankCase{kNotEnteredDouble, kNotEnteredDouble, "0.0", ""},
          BlankCase{0.25, kNotEnteredDouble, "0.0", "0.3"}})
        EXPECT_EQ(CheckControl::FormatOrBlank(c.value, c.marker, c.format), c.text) << c.value;
}

TEST(CheckControl, TextsToValuesWithTheMarkers)
{
    EXPECT_EQ(CheckControl::TextToDouble(""), kNotEnteredDouble);
    EXPECT_EQ(CheckControl::TextToDouble("12.5"), 12.5);
    EXPECT_EQ(CheckControl::TextToSingle(""), kNotEnteredSingle);
    EXPECT_EQ(CheckControl::TextToSingle("2.2"), 2.2f);
    EXPECT_EQ(CheckControl::TextToInteger(""), kNotEnteredInteger);
    EXPECT_EQ(CheckControl::TextToInteger("7"), 7);
    // 40000 is above the 16-bit maximum of 32767 and counts as not entered; wrapped, it would read
    // as -25536.
    EXPECT_EQ(CheckControl::TextToInteger("40000"), kNotEnteredInteger) << "never wraps";
}

TEST(CheckControl, RequireEntryAsksOnlyForAFlagOfZero)
{
    RecordingMessageSink sink;
    CheckControl::RequireEntry(-1, "プレート幅", sink);
    EXPECT_TRUE(sink.messages.empty());
    CheckControl::RequireEntry(0, "プレート幅", sink);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "プレート幅が入力されていません。入力して下さい。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
}

} // namespace
} // namespace tarvek::quantity
