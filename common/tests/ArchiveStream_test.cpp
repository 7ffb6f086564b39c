#include "common/ArchiveStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tarvek {
namespace {

std::string ArchiveBytes(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes)
        out.push_back(static_cast<char>(b));
    return out;
}

TEST(ArchiveStream, WritesNumbersLittleEndian)
{
    ArchiveWriter w;
    w.WriteInt32(-2);
    w.WriteUInt32(0x00FF0080u);
    w.WriteDouble(1.5);
    EXPECT_EQ(w.bytes(), ArchiveBytes({0xFE, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadUInt32(), 0x00FF0080u);
    EXPECT_EQ(r.ReadDouble(), 1.5);
    EXPECT_TRUE(r.AtEnd());
}

struct ArchivePrefixCase {
    std::size_t length;
    std::string prefix;
};

// The three prefix forms at their edges.
TEST(ArchiveStream, LengthPrefixTakesOneThreeOrSevenBytes)
{
    const ArchivePrefixCase cases[] = {
        {0, ArchiveBytes({0x00})},
        {254, ArchiveBytes({0xFE})},
        {255, ArchiveBytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, ArchiveBytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, ArchiveBytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0x10000, ArchiveBytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        ArchiveWriter w;
        w.WriteString(text);
        ASSERT_EQ(w.size(), c.prefix.size() + c.length);
        EXPECT_EQ(w.bytes().substr(0, c.prefix.size()), c.prefix);
        ArchiveReader r(w.bytes());
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(ArchiveStream, TextsAreCp932OnDisk)
{
    ArchiveWriter w;
    w.WriteString("直線");
    EXPECT_EQ(w.bytes(), ArchiveBytes({4, 0x92, 0xBC, 0x90, 0xFC}));
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.ReadString(), "直線");
}

TEST(ArchiveStream, ReadsTheUnicodeTaggedForm)
{
    // FF FE FF, then a one-byte count of UTF-16 units: "A直" and an emoji
    // (a surrogate pair, two units).
    const std::string bytes = ArchiveBytes({0xFF, 0xFE, 0xFF, 0x04, 0x41, 0x00, 0xF4, 0x76, 0x3D, 0xD8, 0x00, 0xDE});
    ArchiveReader r(bytes);
    EXPECT_EQ(r.ReadString(), "A直\U0001F600");
    EXPECT_TRUE(r.AtEnd());
}

TEST(ArchiveStream, ATextCp932LacksIsWrittenInTheUnicodeForm)
{
    ArchiveWriter w;
    w.WriteString("€");
    EXPECT_EQ(w.bytes(), ArchiveBytes({0xFF, 0xFE, 0xFF, 0x01, 0xAC, 0x20}));
    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.ReadString(), "€");
}

struct ArchiveDamageCase {
    const char* name;
    std::string bytes;
    std::size_t offset;
};

TEST(ArchiveStream, DamagedTextsNameTheirOffsetAndMoveNothing)
{
    const ArchiveDamageCase cases[] = {
        {"length past the end", ArchiveBytes({0x05, 'a', 'b'}), 0},
        {"16-bit length cut", ArchiveBytes({0xFF, 0x10}), 1},
        {"32-bit length past the end", ArchiveBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), 0},
        {"lone lead byte", ArchiveBytes({0x01, 0x82}), 1},
        {"unicode units past the end", ArchiveBytes({0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00}), 3},
        {"lone surrogate", ArchiveBytes({0xFF, 0xFE, 0xFF, 0x01, 0x00, 0xDC}), 4},
        {"empty", std::string(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveReader r(c.bytes);
        try {
            r.ReadString();
            ADD_FAILURE() << "read";
        } catch (const ArchiveError& e) {
            EXPECT_EQ(e.offset(), c.offset);
            EXPECT_NE(std::string(e.what()).find("位置 " + std::to_string(c.offset)), std::string::npos);
        }
        EXPECT_EQ(r.Offset(), 0u);
    }
}

TEST(ArchiveStream, CountsMustFitTheBytesLeft)
{
    // Count 3 of 4-byte items needs 12 bytes after it.
    std::string bytes = ArchiveBytes({3, 0, 0, 0}) + std::string(11, '\0');
    {
        ArchiveReader r(bytes);
        EXPECT_THROW(r.ReadCount(4), ArchiveError);
        EXPECT_EQ(r.Offset(), 0u);
    }
    bytes.push_back('\0');
    {
        ArchiveReader r(bytes);
        EXPECT_EQ(r.ReadCount(4), 3u);
    }
    const std::string negative = ArchiveBytes({0xFF, 0xFF, 0xFF, 0xFF});
    ArchiveReader r(negative);
    EXPECT_THROW(r.ReadCount(1), ArchiveError);
    const std::string huge = ArchiveBytes({0xFF, 0xFF, 0xFF, 0x7F, 0, 0});
    ArchiveReader h(huge);
    EXPECT_THROW(h.ReadCount(1), ArchiveError);
}

TEST(ArchiveStream, FiniteAndRangedReadsRefuseOthers)
{
    ArchiveWriter w;
    w.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    w.WriteInt32(7);
    ArchiveReader r(w.bytes());
    EXPECT_THROW(r.ReadFiniteDouble(), ArchiveError);
    EXPECT_EQ(r.Offset(), 0u);
    EXPECT_TRUE(std::isnan(r.ReadDouble()));
    EXPECT_THROW(r.ReadInt32In(0, 6, "種類"), ArchiveError);
    EXPECT_EQ(r.ReadInt32In(0, 7, "種類"), 7);
}

} // namespace
} // namespace tarvek
