#pragma once
// The binary archive form of the Windows programs' drawing and plan files
// (.dvx, .dcp, .dak): little-endian int32 and IEEE doubles, and texts with a
// length prefix and no terminator.
//
// A text's prefix is one byte for a length below 255; else 0xFF and a 16-bit
// length below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length. The bytes are
// CP932 on disk and UTF-8 in memory. The Unicode-tagged form (0xFF, 0xFFFE,
// then a prefix of the form above counting UTF-16 code units) is read too,
// and written for a text that CP932 cannot hold, so that no character a user
// typed is lost on a save.
//
// The reader is strict: every read and every count is checked against the
// bytes left, and a failure is an ArchiveError that names the offset of the
// value that could not be read. A failed read moves nothing.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvek {

class ArchiveError : public std::runtime_error {
public:
    // `what` says what was wrong, in the words the program shows.
    ArchiveError(std::size_t offset, const std::string& what);
    std::size_t offset() const noexcept { return offset_; }
    // The bare description, without the offset.
    const std::string& reason() const noexcept { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

class ArchiveWriter {
public:
    void WriteByte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteDouble(double value);
    // A count of the items that follow; refused (std::length_error) above
    // the int32 range, which no reader could take back.
    void WriteCount(std::size_t count);
    // UTF-8 in; CP932 with the length prefix out, or the Unicode-tagged
    // form for a text CP932 lacks a character of. A text that is not UTF-8
    // is refused (std::invalid_argument).
    void WriteString(std::string_view utf8);
    void WriteBytes(std::string_view bytes) { bytes_.append(bytes); }

    std::size_t size() const noexcept { return bytes_.size(); }
    const std::string& bytes() const noexcept { return bytes_; }
    std::string take() noexcept { return std::move(bytes_); }

private:
    void WriteLength(std::size_t length);
    std::string bytes_;
};

class ArchiveReader {
public:
    // The bytes must outlive the reader.
    explicit ArchiveReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t ReadByte();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    // Any bit pattern, NaN and infinities included: the caller decides.
    double ReadDouble();
    // A double that must be finite.
    double ReadFiniteDouble();
    // A count of items of at least `minItemBytes` bytes each (at least 1):
    // refused when negative or when that many items cannot fit in the bytes
    // left, so a damaged count never makes a huge allocation.
    std::size_t ReadCount(std::size_t minItemBytes);
    // An int32 that must lie in [low, high]; `what` names it in the error.
    std::int32_t ReadInt32In(std::int32_t low, std::int32_t high, const char* what);
    // A text in either form, as UTF-8.
    std::string ReadString();
    std::string_view ReadBytes(std::size_t count);

    std::size_t Offset() const noexcept { return offset_; }
    std::size_t Remaining() const noexcept { return bytes_.size() - offset_; }
    bool AtEnd() const noexcept { return offset_ >= bytes_.size(); }
    // An error at `offset` (the start of the value being read).
    [[noreturn]] static void Fail(std::size_t offset, const std::string& what);

private:
    std::string_view Take(std::size_t count, const char* what);
    std::size_t ReadLength();

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

} // namespace tarvek
