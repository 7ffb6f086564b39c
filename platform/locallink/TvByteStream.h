#pragma once
// A little-endian byte buffer with a write position (the used length) and a
// read position: the codec of a message between the programs. The bytes come
// from another process, so every access is checked against the buffer and a
// message is never larger than kMaxBytes.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::locallink {

// A read past the used bytes, a count that is negative, odd or lying, or a
// stream that would outgrow kMaxBytes. The stream is left as it was.
class TvByteStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TvByteStream {
public:
    static constexpr std::int32_t kMaxBytes = 64 * 1024;

    // A copy of the used bytes, exactly `length()` of them.
    std::vector<std::uint8_t> GetByteArray() const;
    // The buffer and the used length become `bytes`; the read position stays.
    void SetByteArray(std::span<const std::uint8_t> bytes);
    // Room for n + 1 zero bytes (n = -1: none); the old contents are lost.
    void SetSize(std::int32_t n);

    void AddByte(std::uint8_t value);
    void AddInteger(std::int16_t value);
    void AddLong(std::int32_t value);
    void AddDouble(double value);
    // A Long byte count, then the UTF-16LE code units as they are.
    void AddString(const std::u16string& value);

    std::u16string GetString();
    std::uint8_t GetByte();
    std::int16_t GetInteger();
    std::int32_t GetLong();
    double GetDouble();
    void ResetReadCursor() { readPosition_ = 0; }

    std::int32_t length() const { return length_; }
    std::int32_t readPosition() const { return readPosition_; }
    // Bytes held, used or not.
    std::int32_t capacity() const { return static_cast<std::int32_t>(buffer_.size()); }

private:
    // Makes room for `count` more bytes at `length_` and returns where they go.
    std::uint8_t* Reserve(std::int64_t count);
    // The next `count` used bytes at the read position; the position moves on.
    const std::uint8_t* Take(std::int64_t count, const char* what);
    void AddUnsigned(std::uint64_t value, int width);
    std::uint64_t GetUnsigned(int width, const char* what);

    std::vector<std::uint8_t> buffer_;
    std::int32_t length_ = 0;
    std::int32_t readPosition_ = 0;
};

} // namespace tarvek::locallink
