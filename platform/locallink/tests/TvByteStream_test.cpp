/*
 * Pins the byte layout of the stream and its behaviour at the limits. Most tests write a value and
 * compare the raw bytes, then load the same bytes into a fresh stream through StreamOf and read
 * the value back. Numbers are little-endian, and a string is a four-byte count of bytes followed
 * by its UTF-16 units. Adds extend the length while reads move a separate position, so values must
 * be read in the order they were added. A refused operation throws TvByteStreamError and leaves
 * the length, the bytes or the read position it was checked for as they were.
 */
#include "platform/locallink/TvByteStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tarvek::locallink {
namespace {

using Bytes = std::vector<std::uint8_t>;

TvByteStream StreamOf(const Bytes& bytes)
{
    TvByteStream stream;
    stream.SetByteArray(bytes);
    return stream;
}

// The UTF-16LE bytes of an ASCII text, written out the way the test reads them.
Bytes AsciiUnits(const std::string& text)
{
    Bytes bytes;
    for (char c : text) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        // An ASCII character's high byte is zero and comes second: 'A' becomes 41 00.
        bytes.push_back(0);
    }
    return bytes;
}

// Puts the chunks end to end with nothing between them, so a message can be spelled out field by
// field.
Bytes Joined(std::initializer_list<Bytes> chunks)
{
    Bytes all;
    for (const Bytes& chunk : chunks) {
        all.insert(all.end(), chunk.begin(), chunk.end());
    }
    return all;
}

TEST(TvByteStreamTest, ByteAndInteger)
{
    struct Row {
        std::int16_t value;
        Bytes bytes;
    };
    // Negative values are two's complement, low byte first: -2 is 0xFFFE and is stored as FE FF.
    // The rows include both ends of the 16-bit range.
    const Row rows[] = {
        {-2, {0xFE, 0xFF}},     {-1, {0xFF, 0xFF}},     {1, {0x01, 0x00}},
        {0x1234, {0x34, 0x12}}, {-32768, {0x00, 0x80}}, {32767, {0xFF, 0x7F}},
    };
    for (const Row& row : rows) {
        TvByteStream out;
        out.AddInteger(row.value);
        EXPECT_EQ(out.GetByteArray(), row.bytes) << row.value;
        TvByteStream in = StreamOf(row.bytes);
        EXPECT_EQ(in.GetInteger(), row.value);
        EXPECT_EQ(in.readPosition(), 2);
    }
    // 0x80 and 0xFF would come back negative if a byte were treated as signed anywhere on the way.
    const std::uint8_t bytes[] = {0x00, 0x7F, 0x80, 0xFF};
    for (std::uint8_t b : bytes) {
        TvByteStream out;
        out.AddByte(b);
        EXPECT_EQ(out.GetByteArray(), Bytes{b});
        EXPECT_EQ(StreamOf({b}).GetByte(), b);
    }
}

TEST(TvByteStreamTest, Long)
{
    struct Row {
        std::int32_t value;
        Bytes bytes;
    };
    // 65536 is 0x00010000, so its only set byte is the third; a value cut to 16 bits would show up
    // as zero.
    const Row rows[] = {
        {1, {0x01, 0x00, 0x00, 0x00}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {20, {0x14, 0x00, 0x00, 0x00}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
        {std::numeric_limits<std::int32_t>::min(), {0x00, 0x00, 0x00, 0x80}},
        {65536, {0x00, 0x00, 0x01, 0x00}},
    };
    for (const Row& row : rows) {
        TvByteStream out;
        out.AddLong(row.value);
        EXPECT_EQ(out.GetByteArray(), row.bytes) << row.value;
        EXPECT_EQ(StreamOf(row.bytes).GetLong(), row.value);
    }
}

TEST(TvByteStreamTest, Double)
{
    struct Row {
        double value;
        Bytes bytes;
    };
    // These are IEEE 754 doubles, low byte first: 1.0 is 0x3FF0000000000000, so its F0 3F comes
    // last. 0.1 has no exact binary form, yet comparing with == holds because the same eight bytes
    // come back.
    const Row rows[] = {
        {1.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        {-2.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0}},
        {0.5, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}},
        {0.1, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}},
        {-std::numeric_limits<double>::infinity(), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF}},
    };
    for (const Row& row : rows) {
        TvByteStream out;
        out.AddDouble(row.value);
        EXPECT_EQ(out.GetByteArray(), row.bytes) << row.value;
        EXPECT_EQ(StreamOf(row.bytes).GetDouble(), row.value);
    }
}

TEST(TvByteStreamTest, StringIsAByteCountThenItsUnitsAsTheyAre)
{
    struct Row {
        std::u16string value;
        Bytes bytes;
    };
    // The count is in bytes, not characters: the two characters of the fourth row give 4. U+3042
    // in the third row is stored as 42 30.
    const Row rows[] = {
        {u"", {0x00, 0x00, 0x00, 0x00}},
        {u"A", {0x02, 0x00, 0x00, 0x00, 0x41, 0x00}},
        {u"あ", {0x02, 0x00, 0x00, 0x00, 0x42, 0x30}},
        {u"地表", {0x04, 0x00, 0x00, 0x00, 0x30, 0x57, 0x68, 0x88}},
        // A lone surrogate is carried over, not repaired.
        {std::u16string(1, u'\xD800'), {0x02, 0x00, 0x00, 0x00, 0x00, 0xD8}},
    };
    for (const Row& row : rows) {
        TvByteStream out;
        out.AddString(row.value);
        EXPECT_EQ(out.GetByteArray(), row.bytes);
        TvByteStream in = StreamOf(row.bytes);
        EXPECT_EQ(in.GetString(), row.value);
        EXPECT_EQ(in.readPosition(), static_cast<std::int32_t>(row.bytes.size()));
    }
}

TEST(TvByteStreamTest, TheQuantityMessageYieldsItsPath)
{
    // A key of 10 characters and a path of 30: 4 + 20 + 4 + 60 = 88 bytes.
    const std::string path = "/home/taro/tarvek14/tmpDR5.xml";
    ASSERT_EQ(path.size(), 30u);
    // 0x14 is 20 and 0x3C is 60, the byte counts of the two strings. The two bytes at the end
    // belong to neither string, and reading must stop before them, at 88 of 90.
    const Bytes message = Joined(
        {{0x14, 0x00, 0x00, 0x00}, AsciiUnits("DROVA5_XML"), {0x3C, 0x00, 0x00, 0x00}, AsciiUnits(path), {0xAA, 0xBB}});
    ASSERT_EQ(message.size(), 90u);
    TvByteStream in = StreamOf(message);
    EXPECT_EQ(in.GetString(), u"DROVA5_XML");
    EXPECT_EQ(in.GetString(), u"/home/taro/tarvek14/tmpDR5.xml");
    EXPECT_EQ(in.readPosition(), 88);

    TvByteStream out;
    out.AddString(u"DROVA5_XML");
    out.AddString(u"/home/taro/tarvek14/tmpDR5.xml");
    EXPECT_EQ(out.length(), 88);
    EXPECT_EQ(out.GetByteArray(), Bytes(message.begin(), message.begin() + 88));
}

TEST(TvByteStreamTest, SetSizeMakesRoomForOneMore)
{
    TvByteStream a;
    // The argument is the highest index, not a count: 4 gives indexes 0 to 4, five bytes. Room
    // alone does not add to the length.
    a.SetSize(4);
    EXPECT_EQ(a.capacity(), 5);
    EXPECT_EQ(a.length(), 0);

    TvByteStream b;
    // Gives six bytes, which the Long (4) and the Integer (2) fill exactly.
    b.SetSize(5);
    b.AddLong(1);
    b.AddInteger(-2);
    EXPECT_EQ(b.length(), 6);
    EXPECT_EQ(b.GetByteArray(), (Bytes{0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF}));

    TvByteStream c;
    // -1 is the lowest size accepted: -1 + 1 leaves no room at all.
    c.SetSize(-1);
    EXPECT_EQ(c.capacity(), 0);
    EXPECT_TRUE(c.GetByteArray().empty());
}

TEST(TvByteStreamTest, SetSizeLosesTheOldBytesAndNeverLeavesTheLengthOutside)
{
    TvByteStream s = StreamOf({1, 2, 3, 4, 5, 6});
    // The two reads bring the position to 4. Shrinking to two bytes then has to pull both the
    // length and the read position back to 2, which leaves nothing to read.
    s.GetInteger();
    s.GetInteger();
    s.SetSize(1);
    EXPECT_EQ(s.capacity(), 2);
    EXPECT_EQ(s.length(), 2);
    EXPECT_EQ(s.readPosition(), 2);
    EXPECT_EQ(s.GetByteArray(), (Bytes{0, 0}));
    EXPECT_THROW(s.GetByte(), TvByteStreamError);

    TvByteStream t = StreamOf({7, 8});
    // Growing to four bytes keeps the length of 2, but the 7 and 8 are gone and zeros stand in
    // their place.
    t.SetSize(3);
    EXPECT_EQ(t.length(), 2);
    EXPECT_EQ(t.GetByteArray(), (Bytes{0, 0}));
}

TEST(TvByteStreamTest, SetSizeRefusesWhatNoMessageCanHold)
{
    // The nearest values outside the accepted range of -1 to 65535, and the extremes of the type.
    // For the largest, adding one would pass the 32-bit range, so the check has to come before the
    // sum.
    const std::int32_t sizes[] = {-2, std::numeric_limits<std::int32_t>::min(), 65536,
                                  std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t n : sizes) {
        TvByteStream s = StreamOf({9});
        EXPECT_THROW(s.SetSize(n), TvByteStreamError) << n;
        // The refusal must come before the old buffer is given up.
        EXPECT_EQ(s.GetByteArray(), Bytes{9}) << n;
    }
    TvByteStream s;
    s.SetSize(65535);
    EXPECT_EQ(s.capacity(), 65536);
}

TEST(TvByteStreamTest, AddsGrowTheBufferUpToTheCap)
{
    TvByteStream s;
    // One byte of room, so the eight-byte add below has to grow the buffer.
    s.SetSize(0);
    s.AddDouble(1.0);
    EXPECT_EQ(s.length(), 8);

    // One byte below the cap of 65536. The wider adds would pass it and must write nothing, not
    // even the one byte that fits; AddByte then takes that last place.
    TvByteStream full = StreamOf(Bytes(65535, 0x11));
    EXPECT_THROW(full.AddInteger(1), TvByteStreamError);
    EXPECT_THROW(full.AddLong(1), TvByteStreamError);
    EXPECT_THROW(full.AddDouble(1.0), TvByteStreamError);
    EXPECT_EQ(full.length(), 65535);
    full.AddByte(0x22);
    EXPECT_EQ(full.length(), 65536);
    EXPECT_THROW(full.AddByte(0x33), TvByteStreamError);
    EXPECT_EQ(full.GetByteArray().back(), 0x22);
}

TEST(TvByteStreamTest, AStringThatWouldPassTheCapIsRefusedWhole)
{
    TvByteStream s;
    // 4 + 2 * 32767 = 65538 bytes: too many; nothing of it is written.
    EXPECT_THROW(s.AddString(std::u16string(32767, u'a')), TvByteStreamError);
    EXPECT_EQ(s.length(), 0);
    // 4 + 2 * 32766 = 65536 bytes: exactly the cap.
    s.AddString(std::u16string(32766, u'a'));
    EXPECT_EQ(s.length(), 65536);
}

TEST(TvByteStreamTest, SetByteArrayRefusesMoreThanAMessageAndKeepsTheReadPosition)
{
    TvByteStream s = StreamOf({1, 0, 2, 0});
    EXPECT_EQ(s.GetInteger(), 1);
    // One byte over the cap; the four old bytes stay.
    EXPECT_THROW(s.SetByteArray(Bytes(65537, 0)), TvByteStreamError);
    EXPECT_EQ(s.length(), 4);
    s.SetByteArray(Bytes{5, 0, 6, 0});
    // New bytes do not rewind the stream: the next read starts at index 2 and finds 6, not 5. A
    // caller that wants the new message from its start calls ResetReadCursor.
    EXPECT_EQ(s.readPosition(), 2);
    EXPECT_EQ(s.GetInteger(), 6);
    s.ResetReadCursor();
    EXPECT_EQ(s.GetInteger(), 5);
    s.SetByteArray(Bytes(65536, 0));
    EXPECT_EQ(s.length(), 65536);
}

TEST(TvByteStreamTest, ReadsPastTheEndAreErrorsThatMoveNothing)
{
    struct Row {
        const char* what;
        Bytes bytes;
        int width;
    };
    // Each row is one byte short of what its read needs.
    const Row rows[] = {
        {"Byte of nothing", {}, 1},
        {"Integer of one byte", {0xFF}, 2},
        {"Long of three", {1, 2, 3}, 4},
        {"Double of seven", {1, 2, 3, 4, 5, 6, 7}, 8},
    };
    for (const Row& row : rows) {
        TvByteStream s = StreamOf(row.bytes);
        // The width picks the getter; 8 goes to the default branch.
        switch (row.width) {
        case 1:
            EXPECT_THROW(s.GetByte(), TvByteStreamError) << row.what;
            break;
        case 2:
            EXPECT_THROW(s.GetInteger(), TvByteStreamError) << row.what;
            break;
        case 4:
            EXPECT_THROW(s.GetLong(), TvByteStreamError) << row.what;
            break;
        default:
            EXPECT_THROW(s.GetDouble(), TvByteStreamError) << row.what;
            break;
        }
        EXPECT_EQ(s.readPosition(), 0) << row.what;
    }
}

TEST(TvByteStreamTest, StringsWithLyingCountsAreRefused)
{
    struct Row {
        const char* what;
        Bytes bytes;
    };
    // Each count is wrong in its own way. The largest one, added to the position after the count,
    // would pass the 32-bit range, so a plain sum could wrap and look small. The odd count of 1
    // fits in the bytes present but is refused because a unit takes two.
    const Row rows[] = {
        {"too short for the count", {0x02, 0x00, 0x00}},
        {"count past the end", {0x0A, 0x00, 0x00, 0x00, 0x41, 0x00}},
        {"count one past the end", {0x04, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42}},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0x41, 0x00}},
        {"most negative count", {0x00, 0x00, 0x00, 0x80}},
        {"largest count", {0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}},
        {"odd count", {0x01, 0x00, 0x00, 0x00, 0x41, 0x00}},
    };
    for (const Row& row : rows) {
        TvByteStream s = StreamOf(row.bytes);
        EXPECT_THROW(s.GetString(), TvByteStreamError) << row.what;
        // The four bytes of the count are given back too, so a failed GetString leaves the stream
        // where it began.
        EXPECT_EQ(s.readPosition(), 0) << row.what;
    }
}

TEST(TvByteStreamTest, AMessageTooShortForItsSecondStringFailsOnThatString)
{
    // Key "AB", then only two bytes of the path's count.
    TvByteStream s = StreamOf({0x04, 0x00, 0x00, 0x00, 0x41, 0x00, 0x42, 0x00, 0x3C, 0x00});
    EXPECT_EQ(s.GetString(), u"AB");
    EXPECT_THROW(s.GetString(), TvByteStreamError);
    // The first string took 4 + 4 bytes and stays read; only the failed second one is undone.
    EXPECT_EQ(s.readPosition(), 8);
}

TEST(TvByteStreamTest, MixedValuesReadBackInOrder)
{
    TvByteStream s;
    // Above 127, so it has to come back unsigned.
    s.AddByte(200);
    s.AddString(u"ＰＣ鋼より線");
    s.AddInteger(-300);
    s.AddDouble(-1.5);
    // Outside the 16-bit range, so it needs all four bytes.
    s.AddLong(-70000);
    s.AddString(u"");
    // 1 + (4 + 12) + 2 + 8 + 4 + 4
    EXPECT_EQ(s.length(), 35);
    TvByteStream in = StreamOf(s.GetByteArray());
    EXPECT_EQ(in.GetByte(), 200);
    EXPECT_EQ(in.GetString(), u"ＰＣ鋼より線");
    EXPECT_EQ(in.GetInteger(), -300);
    EXPECT_EQ(in.GetDouble(), -1.5);
    EXPECT_EQ(in.GetLong(), -70000);
    EXPECT_EQ(in.GetString(), u"");
    EXPECT_EQ(in.readPosition(), 35);
    // All 35 bytes are used up; even the narrowest read has to fail now.
    EXPECT_THROW(in.GetByte(), TvByteStreamError);
}

TEST(TvByteStreamTest, AnEmptyStreamGivesNoBytes)
{
    TvByteStream s;
    EXPECT_TRUE(s.GetByteArray().empty());
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.readPosition(), 0);
    EXPECT_THROW(s.GetString(), TvByteStreamError);
}

} // namespace
} // namespace tarvek::locallink
