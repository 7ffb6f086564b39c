/*
 * Turns values into little-endian bytes and back. The writer appends to one growing string, and
 * its multi-byte numbers are built from shifted bytes, so the result does not depend on the
 * machine's byte order. The reader gets its bytes through Take, which checks the bytes left and
 * moves the shared offset. Methods that test a value after reading it hold an ArchiveRewind,
 * because by then the offset has already moved. Values carry no type tags, so they must be read in
 * the order they were written.
 */
#include "common/ArchiveStream.h"

#include "common/Utf8.h"
#include "common/cp932.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace tarvek {

namespace {

// The reader restores its position when a read throws.
class ArchiveRewind {
public:
    // Remembers the offset at construction; unless Done is called, the destructor puts it back,
    // also while an exception unwinds. Start then serves as the error position for a value already
    // read past.
    ArchiveRewind(std::size_t& offset) : offset_(offset), start_(offset) {}
    ~ArchiveRewind()
    {
        if (!done_)
            offset_ = start_;
    }
    void Done() noexcept { done_ = true; }
    std::size_t Start() const noexcept { return start_; }

private:
    std::size_t& offset_;
    std::size_t start_;
    bool done_ = false;
};

} // namespace

// what() carries the offset prefix for display, while reason_ keeps the bare text for callers that
// word the position themselves.
ArchiveError::ArchiveError(std::size_t offset, const std::string& what)
    : std::runtime_error("位置 " + std::to_string(offset) + ": " + what), offset_(offset), reason_(what)
{
}

// --- writer -------------------------------------------------------------------

void ArchiveWriter::WriteUInt16(std::uint16_t value)
{
    WriteByte(static_cast<std::uint8_t>(value & 0xFF));
    WriteByte(static_cast<std::uint8_t>(value >> 8));
}

void ArchiveWriter::WriteUInt32(std::uint32_t value)
{
    // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
    const char b[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                       static_cast<char>((value >> 16) & 0xFF), static_cast<char>((value >> 24) & 0xFF)};
    bytes_.append(b, 4);
}

void ArchiveWriter::WriteInt32(std::int32_t value)
{
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void ArchiveWriter::WriteDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    // Low half first, so the two words together form one little-endian 64-bit value, as ReadDouble
    // expects.
    WriteUInt32(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
    WriteUInt32(static_cast<std::uint32_t>(bits >> 32));
}

void ArchiveWriter::WriteCount(std::size_t count)
{
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("ArchiveWriter: more items than a file can count");
    WriteInt32(static_cast<std::int32_t>(count));
}

void ArchiveWriter::WriteLength(std::size_t length)
{
    // The limits leave 0xFF and 0xFFFE free as markers. Length 254 is the single byte FE, 255
    // becomes FF FF 00, and 65534 already needs the long form FF FF FF FE FF 00 00.
    if (length < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(static_cast<std::uint16_t>(length));
    } else {
        if (length > 0xFFFFFFFFu)
            throw std::length_error("ArchiveWriter: a text too long for a file");
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(length));
    }
}

void ArchiveWriter::WriteString(std::string_view utf8)
{
    if (!utf8::isWellFormed(utf8))
        throw std::invalid_argument("ArchiveWriter: a text that is not UTF-8");
    std::string narrow;
    try {
        // The conversion finishes before anything is appended, so a failure here leaves no
        // half-written narrow text ahead of the tagged form.
        narrow = cp932::fromUtf8(utf8);
    } catch (const cp932::ConversionError&) {
        // A character CP932 lacks: the Unicode-tagged form keeps it.
        const std::u16string wide = utf8::toUtf16(utf8);
        WriteByte(0xFF);
        WriteUInt16(0xFFFE);
        // Counts UTF-16 code units, not bytes or characters: a character outside the basic plane
        // counts as two.
        WriteLength(wide.size());
        for (char16_t u : wide)
            WriteUInt16(static_cast<std::uint16_t>(u));
        return;
    }
    // The prefix counts CP932 bytes, which can differ from the UTF-8 size: あ is three bytes in
    // UTF-8 but two here.
    WriteLength(narrow.size());
    bytes_.append(narrow);
}

// --- reader -------------------------------------------------------------------

void ArchiveReader::Fail(std::size_t offset, const std::string& what)
{
    throw ArchiveError(offset, what);
}

std::string_view ArchiveReader::Take(std::size_t count, const char* what)
{
    // Compared with the bytes left rather than by adding to the offset, since a huge count could
    // wrap that sum.
    if (count > Remaining())
        Fail(offset_, std::string(what) + "がファイルの終わりで切れています");
    const std::string_view out = bytes_.substr(offset_, count);
    offset_ += count;
    return out;
}

std::uint8_t ArchiveReader::ReadByte()
{
    return static_cast<std::uint8_t>(Take(1, "値")[0]);
}

std::uint16_t ArchiveReader::ReadUInt16()
{
    // Read as unsigned char, because a signed char of 0x80 or more would spread its sign bit over
    // the higher byte.
    const auto* b = reinterpret_cast<const unsigned char*>(Take(2, "値").data());
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ArchiveReader::ReadUInt32()
{
    const auto* b = reinterpret_cast<const unsigned char*>(Take(4, "値").data());
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t ArchiveReader::ReadInt32()
{
    return static_cast<std::int32_t>(ReadUInt32());
}

double ArchiveReader::ReadDouble()
{
    const auto* b = reinterpret_cast<const unsigned char*>(Take(8, "実数").data());
    std::uint64_t bits = 0;
    // Starts at the highest byte, so b[0] ends up in the lowest bits.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | b[i];
    return std::bit_cast<double>(bits);
}

double ArchiveReader::ReadFiniteDouble()
{
    ArchiveRewind rewind(offset_);
    const double value = ReadDouble();
    if (!std::isfinite(value))
        Fail(rewind.Start(), "実数が有限の値ではありません");
    rewind.Done();
    return value;
}

std::size_t ArchiveReader::ReadCount(std::size_t minItemBytes)
{
    ArchiveRewind rewind(offset_);
    const std::int32_t count = ReadInt32();
    if (count < 0)
        Fail(rewind.Start(), "個数が負です (" + std::to_string(count) + ")");
    const std::size_t itemBytes = minItemBytes == 0 ? 1 : minItemBytes;
    // Dividing avoids an overflowing product. With 100 bytes left after the count and items of 8
    // bytes, at most 12 are accepted.
    if (static_cast<std::size_t>(count) > Remaining() / itemBytes)
        Fail(rewind.Start(), "個数 " + std::to_string(count) + " がファイルの残りに収まりません");
    rewind.Done();
    return static_cast<std::size_t>(count);
}

std::int32_t ArchiveReader::ReadInt32In(std::int32_t low, std::int32_t high, const char* what)
{
    ArchiveRewind rewind(offset_);
    const std::int32_t value = ReadInt32();
    if (value < low || value > high)
        Fail(rewind.Start(), std::string(what) + "が範囲外です (" + std::to_string(value) + ")");
    rewind.Done();
    return value;
}

std::size_t ArchiveReader::ReadLength()
{
    const std::uint8_t first = ReadByte();
    // A short length in a longer form is accepted too: FF 05 00 reads as 5.
    if (first < 0xFF)
        return first;
    const std::uint16_t second = ReadUInt16();
    if (second < 0xFFFE)
        return second;
    // ReadString consumes a leading tag itself, so this marker gets here only as a second tag
    // after the first.
    if (second == 0xFFFE)
        Fail(offset_ - 2, "文字列の長さの形式が正しくありません");
    return ReadUInt32();
}

std::string ArchiveReader::ReadString()
{
    ArchiveRewind rewind(offset_);
    bool wide = false;
    // 0xFFFE is stored low byte first, hence FF FE FF. No plain length starts this way, as 16-bit
    // lengths stay below 0xFFFE.
    if (Remaining() >= 3 && static_cast<unsigned char>(bytes_[offset_]) == 0xFF &&
        static_cast<unsigned char>(bytes_[offset_ + 1]) == 0xFE &&
        static_cast<unsigned char>(bytes_[offset_ + 2]) == 0xFF) {
        offset_ += 3;
        wide = true;
    }
    const std::size_t lengthAt = offset_;
    const std::size_t length = ReadLength();
    const std::size_t unit = wide ? 2 : 1;
    // Checked before anything is allocated, and it keeps length * unit from overflowing. Five wide
    // units with 9 bytes left are refused, since 9 / 2 is 4.
    if (length > Remaining() / unit)
        Fail(lengthAt, "文字列の長さ " + std::to_string(length) + " がファイルの残りを超えています");
    const std::size_t textAt = offset_;
    const std::string_view raw = Take(length * unit, "文字列");
    std::string out;
    if (wide) {
        const auto* b = reinterpret_cast<const unsigned char*>(raw.data());
        std::u16string units(length, u'\0');
        for (std::size_t i = 0; i < length; ++i)
            units[i] = static_cast<char16_t>(b[2 * i] | (b[2 * i + 1] << 8));
        std::size_t badAt = 0;
        std::optional<std::string> text = utf8::fromUtf16(units, &badAt);
        // badAt counts code units, so it is doubled to give a file offset: unit 3 of a text at 100
        // is reported at 106.
        if (!text)
            Fail(textAt + 2 * badAt, "文字列に対になっていないサロゲートがあります");
        out = std::move(*text);
    } else {
        try {
            out = cp932::toUtf8(raw);
        } catch (const cp932::ConversionError&) {
            Fail(textAt, "文字列が CP932 の文字ではありません");
        }
    }
    // Reached only after the conversion, so an undecodable text also returns the offset to before
    // its tag and prefix.
    rewind.Done();
    return out;
}

std::string_view ArchiveReader::ReadBytes(std::size_t count)
{
    return Take(count, "データ");
}

} // namespace tarvek
