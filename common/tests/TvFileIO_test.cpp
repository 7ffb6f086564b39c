/*
 * Pins the byte format that TvFileIO reads and writes: little-endian fields of fixed width, texts
 * stored as a two-byte count followed by Shift-JIS bytes, and texts padded to a given width.
 * Tables pair a value with its bytes, and writing and reading are checked separately against those
 * bytes, so an error made in both directions cannot cancel out. The field table also feeds the
 * truncation test. Error tests check the VbError number and that the position or size is what it
 * was before the call. The last test goes through a real file.
 */
#include "common/TvFileIO.h"

#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarvek {
namespace {

using namespace TvFileIO;

// The iterator pair keeps zero bytes, at which a string made from a C literal would end.
std::string bytesOf(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}

// Runs `body` and returns the VbError number it threw, or -1.
int errorNumberOf(const std::function<void()>& body)
{
    try {
        // Only VbError is caught: another exception type reaches gtest and fails the test instead
        // of passing for a number.
        body();
    } catch (const VbError& e) {
        return e.number();
    }
    return -1;
}

// ---------------------------------------------------------------- fields

struct FieldCase {
    const char* name;
    std::function<void(BinaryFile&)> put;
    std::string bytes;
    // Holds the EXPECT itself because the getters return different types. On a cut field the
    // getter throws before the comparison is made.
    std::function<void(BinaryFile&)> expectRead;
};

// Worked bytes: -2 in 16 bits is FFFE, stored low byte first as FE FF. Currency is a 64-bit whole
// number of ten-thousandths, so 12345678 = BC614E in hex becomes 4E 61 BC and five zero bytes.
const FieldCase kFieldCases[] = {
    {"Integer -2", [](BinaryFile& f) { PutFileInt(f, -2); }, bytesOf({0xFE, 0xFF}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileInt(f), -2); }},
    {"Integer unset marker", [](BinaryFile& f) { PutFileInt(f, -32768); }, bytesOf({0x00, 0x80}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileInt(f), -32768); }},
    {"Long", [](BinaryFile& f) { PutFileLong(f, 0x12345678); }, bytesOf({0x78, 0x56, 0x34, 0x12}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileLong(f), 0x12345678); }},
    {"Long white", [](BinaryFile& f) { PutFileLong(f, 16777215); }, bytesOf({0xFF, 0xFF, 0xFF, 0x00}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileLong(f), 16777215); }},
    {"Long -1", [](BinaryFile& f) { PutFileLong(f, -1); }, bytesOf({0xFF, 0xFF, 0xFF, 0xFF}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileLong(f), -1); }},
    {"Boolean true", [](BinaryFile& f) { PutFileBool(f, true); }, bytesOf({0xFF, 0xFF}),
     [](BinaryFile& f) { EXPECT_TRUE(GetFileBool(f)); }},
    {"Boolean false", [](BinaryFile& f) { PutFileBool(f, false); }, bytesOf({0x00, 0x00}),
     [](BinaryFile& f) { EXPECT_FALSE(GetFileBool(f)); }},
    // 1234.5678 yen is stored as 12 345 678.
    {"Currency", [](BinaryFile& f) { PutFileCur(f, 12345678); },
     bytesOf({0x4E, 0x61, 0xBC, 0x00, 0x00, 0x00, 0x00, 0x00}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileCur(f), 12345678); }},
    {"Currency negative", [](BinaryFile& f) { PutFileCur(f, -10000); },
     bytesOf({0xF0, 0xD8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileCur(f), -10000); }},
    {"Double", [](BinaryFile& f) { PutFileDbl(f, 1.0); }, bytesOf({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileDbl(f), 1.0); }},
    {"Double unset marker", [](BinaryFile& f) { PutFileDbl(f, -1e308); },
     bytesOf({0xA0, 0xC8, 0xEB, 0x85, 0xF3, 0xCC, 0xE1, 0xFF}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileDbl(f), -1e308); }},
    {"Single", [](BinaryFile& f) { PutFileSng(f, 1.0f); }, bytesOf({0x00, 0x00, 0x80, 0x3F}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileSng(f), 1.0f); }},
    {"Byte", [](BinaryFile& f) { PutFileByte(f, 200); }, bytesOf({0xC8}),
     [](BinaryFile& f) { EXPECT_EQ(GetFileByte(f), 200); }},
};

TEST(TvFileIOFields, WriteLittleEndianFixedWidthsAndReadBack)
{
    for (const auto& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        BinaryFile out = BinaryFile::forWrite();
        c.put(out);
        EXPECT_EQ(out.bytes(), c.bytes);

        BinaryFile in = BinaryFile::fromBytes(c.bytes);
        c.expectRead(in);
        // A getter that read the right value but too few bytes would shift every field after it;
        // this catches it.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(TvFileIOFields, AnyNonZeroBooleanReadsTrue)
{
    // Two Boolean fields in a row. 01 00 is not the FF FF that PutFileBool writes, yet it must
    // read true; 00 00 then reads false, which also shows that the first read took exactly two
    // bytes.
    BinaryFile in = BinaryFile::fromBytes(bytesOf({0x01, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(GetFileBool(in));
    EXPECT_FALSE(GetFileBool(in));
}

TEST(TvFileIOFields, ValueTooLargeForItsFieldOverflowsAndWritesNothing)
{
    // The values lie just outside their fields: Integer holds -32768 to 32767, Long ends at 2^31 -
    // 1, Byte holds 0 to 255.
    const std::pair<const char*, std::function<void(BinaryFile&)>> cases[] = {
        {"Integer 32768", [](BinaryFile& f) { PutFileInt(f, 32768); }},
        {"Integer -32769", [](BinaryFile& f) { PutFileInt(f, -32769); }},
        {"Long 2^31", [](BinaryFile& f) { PutFileLong(f, 2147483648LL); }},
        {"Byte 256", [](BinaryFile& f) { PutFileByte(f, 256); }},
        {"Byte -1", [](BinaryFile& f) { PutFileByte(f, -1); }},
    };
    for (const auto& [name, put] : cases) {
        SCOPED_TRACE(name);
        BinaryFile out = BinaryFile::forWrite();
        // The lambda captures the structured binding `put`, which standard C++ allows from C++20
        // on.
        EXPECT_EQ(errorNumberOf([&] { put(out); }), VbError::kOverflow);
        EXPECT_EQ(out.size(), 0u);
    }
}

// A file cut anywhere inside a field: every getter reports input past end
// (62) and leaves the position where the field began.
TEST(TvFileIOFields, TruncatedFieldIsInputPastEnd)
{
    for (const auto& c : kFieldCases) {
        // `keep` stops one short of the full width: an eight-byte Currency is cut in eight ways, a
        // Byte only to nothing.
        for (std::size_t keep = 0; keep < c.bytes.size(); ++keep) {
            SCOPED_TRACE(std::string(c.name) + " cut to " + std::to_string(keep));
            BinaryFile in = BinaryFile::fromBytes(c.bytes.substr(0, keep));
            EXPECT_EQ(errorNumberOf([&] { c.expectRead(in); }), VbError::kInputPastEnd);
            EXPECT_EQ(in.position(), 0u);
        }
    }
}

// ----------------------------------------------------------------- texts

struct TextCase {
    const char* text;
    // The whole stored form, the two count bytes included.
    std::string bytes;
};

// In the last row five ASCII characters and three full-width ones give 5 + 3 x 2 = 11 bytes, hence
// the count 0B 00.
const TextCase kTextCases[] = {
    {"", bytesOf({0x00, 0x00})},
    {"Td", bytesOf({0x02, 0x00, 'T', 'd'})},
    // Two bytes per full-width character: the count is 8, not 4.
    {"アンカー", bytesOf({0x08, 0x00, 0x83, 0x41, 0x83, 0x93, 0x83, 0x4A, 0x81, 0x5B})},
    // Half-width kana take one byte each.
    {"ｱﾝｶｰ", bytesOf({0x04, 0x00, 0xB1, 0xDD, 0xB6, 0xB0})},
    // "表" ends in 0x5C, the byte of "\": it must survive untouched.
    {"表", bytesOf({0x02, 0x00, 0x95, 0x5C})},
    {"L=10m（計）", bytesOf({0x0B, 0x00, 'L', '=', '1', '0', 'm', 0x81, 0x69, 0x8C, 0x76, 0x81, 0x6A})},
};

TEST(TvFileIOText, StoresTheShiftJisByteCountThenTheBytes)
{
    for (const auto& c : kTextCases) {
        SCOPED_TRACE(c.text);
        BinaryFile out = BinaryFile::forWrite();
        PutFileStr(out, c.text);
        EXPECT_EQ(out.bytes(), c.bytes);

        BinaryFile in = BinaryFile::fromBytes(c.bytes);
        EXPECT_EQ(GetFileStr(in), c.text);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(TvFileIOText, TextsFollowOneAnotherWithoutGaps)
{
    // The first text has five characters but ten bytes. A reader that took the count for
    // characters would stop halfway and read the Integer from the middle of the text. The empty
    // text still occupies its two count bytes.
    BinaryFile out = BinaryFile::forWrite();
    PutFileStr(out, "標準断面図");
    PutFileInt(out, 7);
    PutFileStr(out, "");
    PutFileStr(out, "アンカー工法による比較表");

    BinaryFile in = BinaryFile::fromBytes(out.bytes());
    EXPECT_EQ(GetFileStr(in), "標準断面図");
    EXPECT_EQ(GetFileInt(in), 7);
    EXPECT_EQ(GetFileStr(in), "");
    EXPECT_EQ(GetFileStr(in), "アンカー工法による比較表");
    EXPECT_TRUE(in.atEnd());
}

TEST(TvFileIOText, DamagedStoredTextsAreErrors)
{
    struct Case {
        const char* name;
        std::string bytes;
        int error;
    };
    // The count is a signed 16-bit value: FF FF reads as -1 and is refused as an invalid argument,
    // not as a missing tail.
    const Case cases[] = {
        {"no length at all", "", VbError::kInputPastEnd},
        {"half a length", bytesOf({0x05}), VbError::kInputPastEnd},
        {"fewer bytes than the length", bytesOf({0x05, 0x00, 'A', 'B'}), VbError::kInputPastEnd},
        {"negative length", bytesOf({0xFF, 0xFF, 'A'}), VbError::kInvalidArgument},
        {"most negative length", bytesOf({0x00, 0x80}), VbError::kInvalidArgument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFile in = BinaryFile::fromBytes(c.bytes);
        EXPECT_EQ(errorNumberOf([&] { GetFileStr(in); }), c.error);
        // In the third row the count 5 can be read and only the text behind it is short; the
        // position must still go back to before the count.
        EXPECT_EQ(in.position(), 0u);
    }
}

TEST(TvFileIOText, BytesThatAreNotShiftJisStillRead)
{
    // A text cut inside a double-byte character by an old writer.
    BinaryFile in = BinaryFile::fromBytes(bytesOf({0x02, 0x00, 'A', 0x83}));
    // The lone lead byte 0x83 turns into U+FFFD (EF BF BD). Reading tolerates what it cannot
    // convert, while PutFileStr refuses a character it cannot store.
    EXPECT_EQ(GetFileStr(in), "A\xEF\xBF\xBD");
}

TEST(TvFileIOText, TooLongOrUnwritableTextWritesNothing)
{
    // The longest text that may be stored; the 2 added below is the count in front of it.
    const std::string fits(TvFileIO::kMaxStrBytes, 'x');
    BinaryFile out = BinaryFile::forWrite();
    PutFileStr(out, fits);
    EXPECT_EQ(out.size(), 2 + fits.size());

    std::string wide;
    for (int i = 0; i < 16384; ++i) {
        wide += "あ"; // 16 384 characters, 32 768 bytes
    }
    struct Case {
        const char* name;
        std::string text;
        int error;
    };
    const Case cases[] = {
        {"one byte too long", fits + "x", VbError::kOverflow},
        {"few characters, too many bytes", wide, VbError::kOverflow},
        {"character without a Shift-JIS code", "A\xF0\x9F\x98\x80", VbError::kInvalidArgument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFile file = BinaryFile::forWrite();
        // With two bytes already in the file, the size check can tell an untouched file from one
        // that was emptied or that gained a count without its text.
        PutFileInt(file, 1);
        EXPECT_EQ(errorNumberOf([&] { PutFileStr(file, c.text); }), c.error);
        EXPECT_EQ(file.size(), 2u);
    }
}

TEST(TvFileIOText, FixedWidthTextsArePaddedAndCutAtCharacters)
{
    struct Case {
        const char* text;
        std::size_t width;
        std::string bytes;
    };
    // In the third row two characters fill 4 of the 5 bytes. The next one would need bytes 5 and
    // 6, so it is dropped whole and a space fills the rest.
    const Case cases[] = {
        {"TARVEK", 8, "TARVEK  "},
        {"TARVEK", 3, "TAR"},
        {"アンカー", 5, bytesOf({0x83, 0x41, 0x83, 0x93, ' '})},
        {"", 2, "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BinaryFile out = BinaryFile::forWrite();
        PutFileFixedStr(out, c.text, c.width);
        EXPECT_EQ(out.bytes(), c.bytes);
    }

    const std::string signature = "TARVEK for Windows 14.021UsrData (c)2017 TAVIK Development Corp.";
    // One byte follows the 64-byte text. The first read must stop at 64, and the request for two
    // more then finds only one and fails.
    BinaryFile in = BinaryFile::fromBytes(signature + "\x02");
    EXPECT_EQ(GetFileFixedStr(in, 64), signature);
    EXPECT_EQ(in.position(), 64u);
    EXPECT_EQ(errorNumberOf([&] { GetFileFixedStr(in, 2); }), VbError::kInputPastEnd);
}

// ----------------------------------------------------------- the file itself

TEST(BinaryFile, WritesAnywhereAndReadsBackThroughTheDisk)
{
    test_support::ScratchDir dir;
    BinaryFile out = BinaryFile::forWrite();
    // Writing at 4 in an empty file leaves a gap that must read as zeros. The later write at 0
    // covers bytes 0 and 1 only and must not cut off what lies behind it.
    out.seek(4);
    PutFileInt(out, 0x0102);
    out.seek(0);
    PutFileInt(out, -1);
    EXPECT_EQ(out.bytes(), bytesOf({0xFF, 0xFF, 0x00, 0x00, 0x02, 0x01}));
    out.saveAs(dir / "case1.tw14");

    BinaryFile in = BinaryFile::openForRead(dir / "case1.tw14");
    EXPECT_EQ(in.bytes(), out.bytes());
    // A file opened for reading refuses writes, even though its bytes are in memory.
    EXPECT_EQ(errorNumberOf([&] { PutFileInt(in, 1); }), 54); // bad file mode
    EXPECT_EQ(errorNumberOf([] { BinaryFile::openForRead("/nonexistent/case1.tw14"); }), VbError::kFileNotFound);
    // A folder exists but cannot be read as a file, so it gets a different number from a missing
    // path.
    EXPECT_EQ(errorNumberOf([&] { BinaryFile::openForRead(dir.path()); }), 75);
}

} // namespace
} // namespace tarvek
