/*
 * Turns numbers and UTF-16 text into little-endian bytes and back. Writes pass through Reserve,
 * which alone checks the size limit and moves the used length; reads pass through Take, which
 * alone checks the used length and moves the read position. The typed methods only convert to and
 * from unsigned values of 1, 2, 4 or 8 bytes. No type tags are stored, so a reader must ask for
 * the values in the order and widths in which they were written.
 */
#include "platform/locallink/TvByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarvek::locallink {

std::vector<std::uint8_t> TvByteStream::GetByteArray() const
{
    // Relies on length_ never exceeding the buffer's size, which SetByteArray, SetSize and Reserve
    // each keep.
    return std::vector<std::uint8_t>(buffer_.begin(), buffer_.begin() + length_);
}

void TvByteStream::SetByteArray(std::span<const std::uint8_t> bytes)
{
    // Checked before assign, so a refused message leaves the old bytes and length in place.
    if (bytes.size() > static_cast<std::size_t>(kMaxBytes)) {
        throw TvByteStreamError("メッセージが " + std::to_string(bytes.size()) + " バイトで、上限 " +
                                std::to_string(kMaxBytes) + " バイトを超えます");
    }
    buffer_.assign(bytes.begin(), bytes.end());
    length_ = static_cast<std::int32_t>(bytes.size());
}

void TvByteStream::SetSize(std::int32_t n)
{
    // The sum is taken in 64 bits because n + 1 would overflow for the largest int32. The largest
    // n accepted is 65535, which gives 65536 bytes.
    if (n < -1 || static_cast<std::int64_t>(n) + 1 > kMaxBytes) {
        throw TvByteStreamError("バイト列の大きさ " + std::to_string(n) + " は使えません");
    }
    buffer_.assign(static_cast<std::size_t>(n) + 1, 0);
    // A used length beyond the new buffer would let the next copy or read
    // leave it.
    length_ = std::min(length_, capacity());
    // The used length is cut down but not reset: with 10 bytes used, SetSize(3) leaves a length of
    // 4, all zeros, and the next write goes after them.
    readPosition_ = std::min(readPosition_, capacity());
}

std::uint8_t* TvByteStream::Reserve(std::int64_t count)
{
    // Nothing changes until the limit check has passed, so a throw leaves the stream as it was.
    const std::int64_t end = static_cast<std::int64_t>(length_) + count;
    if (end > kMaxBytes) {
        throw TvByteStreamError("メッセージが上限 " + std::to_string(kMaxBytes) + " バイトを超えます");
    }
    // Grown on demand: a writer that sized the buffer too small would
    // otherwise write outside it.
    if (end > capacity()) {
        buffer_.resize(static_cast<std::size_t>(end), 0);
    }
    // Taken after the resize, which may move the storage. The pointer holds only until the buffer
    // next changes.
    std::uint8_t* at = buffer_.data() + length_;
    length_ = static_cast<std::int32_t>(end);
    return at;
}

const std::uint8_t* TvByteStream::Take(std::int64_t count, const char* what)
{
    // Measured against the used length, not the capacity, so spare zero bytes are never read as
    // data. The 64-bit sum cannot wrap, even for a count near the int32 limit.
    if (count < 0 || static_cast<std::int64_t>(readPosition_) + count > length_) {
        throw TvByteStreamError(std::string(what) + "を読めません: 位置 " + std::to_string(readPosition_) + " から " +
                                std::to_string(count) + " バイトは、長さ " + std::to_string(length_) + " を超えます");
    }
    const std::uint8_t* at = buffer_.data() + readPosition_;
    readPosition_ += static_cast<std::int32_t>(count);
    return at;
}

void TvByteStream::AddUnsigned(std::uint64_t value, int width)
{
    std::uint8_t* at = Reserve(width);
    for (int i = 0; i < width; ++i) {
        // Lowest byte first whatever the host's byte order: 0x1234 with width 2 is stored as 34
        // 12.
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint64_t TvByteStream::GetUnsigned(int width, const char* what)
{
    const std::uint8_t* at = Take(width, what);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) {
        value |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    }
    return value;
}

void TvByteStream::AddByte(std::uint8_t value)
{
    AddUnsigned(value, 1);
}

void TvByteStream::AddInteger(std::int16_t value)
{
    // A negative value travels as its two's complement bits: -2 becomes FE FF, and GetInteger
    // turns that back into -2.
    AddUnsigned(static_cast<std::uint16_t>(value), 2);
}

void TvByteStream::AddLong(std::int32_t value)
{
    AddUnsigned(static_cast<std::uint32_t>(value), 4);
}

void TvByteStream::AddDouble(double value)
{
    // The bit pattern is sent, not a rounded number, so 1.0 becomes six zero bytes, then F0 3F.
    AddUnsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void TvByteStream::AddString(const std::u16string& value)
{
    const std::int64_t count = static_cast<std::int64_t>(value.size()) * 2;
    // The prefix and the text are checked together before AddLong; otherwise a text that is too
    // long would leave its count behind without its characters. In an empty stream 65532 bytes
    // fit, or 32766 code units.
    if (static_cast<std::int64_t>(length_) + 4 + count > kMaxBytes) {
        throw TvByteStreamError("文字列が " + std::to_string(count) + " バイトで、メッセージの上限 " +
                                std::to_string(kMaxBytes) + " バイトを超えます");
    }
    AddLong(static_cast<std::int32_t>(count));
    std::uint8_t* at = Reserve(count);
    for (std::size_t i = 0; i < value.size(); ++i) {
        at[2 * i] = static_cast<std::uint8_t>(value[i]);
        at[2 * i + 1] = static_cast<std::uint8_t>(value[i] >> 8);
    }
}

std::u16string TvByteStream::GetString()
{
    const std::int32_t start = readPosition_;
    // Outside the try because a failed GetLong has not moved the read position.
    const std::int32_t count = GetLong();
    try {
        if (count < 0) {
            throw TvByteStreamError("文字列のバイト数 " + std::to_string(count) + " は負です");
        }
        // A code unit is two bytes, so "AB" has the count 4 and reads as 04 00 00 00 41 00 42 00.
        if (count % 2 != 0) {
            throw TvByteStreamError("文字列のバイト数 " + std::to_string(count) + " は UTF-16 になりません");
        }
        const std::uint8_t* at = Take(count, "文字列");
        std::u16string value(static_cast<std::size_t>(count) / 2, u'\0');
        for (std::size_t i = 0; i < value.size(); ++i) {
            value[i] = static_cast<char16_t>(at[2 * i] | (at[2 * i + 1] << 8));
        }
        return value;
    } catch (const TvByteStreamError&) {
        // A lying count must not leave the reader halfway into the string.
        readPosition_ = start;
        throw;
    }
}

std::uint8_t TvByteStream::GetByte()
{
    return static_cast<std::uint8_t>(GetUnsigned(1, "Byte"));
}

std::int16_t TvByteStream::GetInteger()
{
    return static_cast<std::int16_t>(GetUnsigned(2, "Integer"));
}

std::int32_t TvByteStream::GetLong()
{
    return static_cast<std::int32_t>(GetUnsigned(4, "Long"));
}

double TvByteStream::GetDouble()
{
    return std::bit_cast<double>(GetUnsigned(8, "Double"));
}

} // namespace tarvek::locallink
