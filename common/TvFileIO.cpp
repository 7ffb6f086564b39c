/*
 * Moves typed values between memory and a BinaryFile at its current position. Numbers pass through
 * a pair of little-endian helpers as unsigned integers of the field's width, and signed and
 * floating values are reinterpreted from those bits. Texts are converted between UTF-8 and CP932,
 * with lengths counted in CP932 bytes. Since a field carries no type mark, reads must follow the
 * same order and types as the writes did. Writers check range and encoding before their first byte
 * goes out.
 */
#include "common/TvFileIO.h"

#include "common/VbError.h"
#include "common/cp932.h"

#include <bit>
#include <limits>

namespace tarvek::TvFileIO {

namespace {

// Assembled byte by byte so that the layout does not depend on the host.
template <typename Unsigned> Unsigned readLittleEndian(BinaryFile& file)
{
    unsigned char raw[sizeof(Unsigned)];
    file.readBytes(raw, sizeof raw);
    Unsigned value = 0;
    // Runs from the last byte, the most significant, down to the first: bytes 34 12 give 0x12,
    // then 0x1234. The cast brings the result back to the field's width after promotion to int.
    for (std::size_t i = sizeof raw; i-- > 0;) {
        value = static_cast<Unsigned>((value << 8) | raw[i]);
    }
    return value;
}

template <typename Unsigned> void writeLittleEndian(BinaryFile& file, Unsigned value)
{
    unsigned char raw[sizeof(Unsigned)];
    for (auto& byte : raw) {
        // The lowest byte goes first and the rest is shifted down, so 0x1234 is stored as 34 12.
        byte = static_cast<unsigned char>(value & 0xFF);
        value = static_cast<Unsigned>(value >> 8);
    }
    file.writeBytes(raw, sizeof raw);
}

// Takes 64-bit values so that one too large for the field is still whole when tested. Both limits
// are allowed values.
void checkRange(std::int64_t value, std::int64_t low, std::int64_t high, const char* field)
{
    if (value < low || value > high) {
        throw VbError(VbError::kOverflow, std::string("オーバーフローしました: ") + field + " に " +
                                              std::to_string(value) + " は入りません");
    }
}

std::string toCp932(std::string_view text)
{
    try {
        return cp932::fromUtf8(text);
    } catch (const cp932::ConversionError&) {
        throw VbError(VbError::kInvalidArgument, "ファイルに書けない文字が含まれています: " + std::string(text));
    }
}

// A read that fails half way must not leave the position inside the field.
class PositionGuard {
public:
    explicit PositionGuard(BinaryFile& file) : file_(file), start_(file.position()) {}
    // Unless done() was called, the file goes back to where it stood at construction, including
    // when an exception passes through.
    ~PositionGuard()
    {
        if (!done_) {
            file_.seek(start_);
        }
    }
    PositionGuard(const PositionGuard&) = delete;
    PositionGuard& operator=(const PositionGuard&) = delete;
    void done() noexcept { done_ = true; }

private:
    BinaryFile& file_;
    std::size_t start_;
    bool done_ = false;
};

} // namespace

std::int32_t GetFileLong(BinaryFile& file)
{
    return static_cast<std::int32_t>(readLittleEndian<std::uint32_t>(file));
}

std::int16_t GetFileInt(BinaryFile& file)
{
    // The unsigned pattern is reinterpreted as signed: FF FF is read as 65535 and returned as -1.
    return static_cast<std::int16_t>(readLittleEndian<std::uint16_t>(file));
}

std::int64_t GetFileCur(BinaryFile& file)
{
    return static_cast<std::int64_t>(readLittleEndian<std::uint64_t>(file));
}

double GetFileDbl(BinaryFile& file)
{
    // The bits are taken over unchanged, with no numeric conversion.
    return std::bit_cast<double>(readLittleEndian<std::uint64_t>(file));
}

bool GetFileBool(BinaryFile& file)
{
    return readLittleEndian<std::uint16_t>(file) != 0;
}

float GetFileSng(BinaryFile& file)
{
    return std::bit_cast<float>(readLittleEndian<std::uint32_t>(file));
}

std::uint8_t GetFileByte(BinaryFile& file)
{
    return readLittleEndian<std::uint8_t>(file);
}

std::string GetFileStr(BinaryFile& file)
{
    // Must be set up before the length is read, so that a bad length or a short text puts the
    // position back on the length field itself.
    PositionGuard guard(file);
    const std::int16_t length = GetFileInt(file);
    if (length < 0) {
        throw VbError(VbError::kInvalidArgument, "文字列の長さが負です (" + std::to_string(length) + ", 位置 " +
                                                     std::to_string(file.position() - 2) + ")");
    }
    std::string text = cp932::toUtf8Lenient(file.readBytes(static_cast<std::size_t>(length)));
    guard.done();
    return text;
}

std::string GetFileFixedStr(BinaryFile& file, std::size_t byteCount)
{
    return cp932::toUtf8Lenient(file.readBytes(byteCount));
}

void PutFileLong(BinaryFile& file, std::int64_t value)
{
    checkRange(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "Long");
    // Narrowed to the signed type first and then viewed as unsigned, which keeps the two's
    // complement pattern: -1 is written as FF FF FF FF.
    writeLittleEndian(file, static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
}

void PutFileInt(BinaryFile& file, std::int64_t value)
{
    checkRange(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), "Integer");
    writeLittleEndian(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
}

void PutFileCur(BinaryFile& file, std::int64_t scaledValue)
{
    // The caller has already multiplied by 10 000, so 12.5 is passed as 125000. The parameter is
    // as wide as the field, so no range check is needed.
    writeLittleEndian(file, static_cast<std::uint64_t>(scaledValue));
}

void PutFileDbl(BinaryFile& file, double value)
{
    writeLittleEndian(file, std::bit_cast<std::uint64_t>(value));
}

void PutFileBool(BinaryFile& file, bool value)
{
    // 0xFFFF is the 16-bit pattern of -1, the stored form of true.
    writeLittleEndian(file, static_cast<std::uint16_t>(value ? 0xFFFF : 0));
}

void PutFileSng(BinaryFile& file, float value)
{
    writeLittleEndian(file, std::bit_cast<std::uint32_t>(value));
}

void PutFileByte(BinaryFile& file, std::int64_t value)
{
    checkRange(value, 0, 255, "Byte");
    writeLittleEndian(file, static_cast<std::uint8_t>(value));
}

void PutFileStr(BinaryFile& file, std::string_view text)
{
    // Encoded first because the limit and the stored length count CP932 bytes. The four characters
    // of アンカー take 8 bytes and are preceded by 08 00.
    const std::string bytes = toCp932(text);
    if (bytes.size() > kMaxStrBytes) {
        throw VbError(VbError::kOverflow, "文字列が長すぎます (" + std::to_string(bytes.size()) + " バイト、最大 " +
                                              std::to_string(kMaxStrBytes) + ")");
    }
    // The limit equals the largest 16-bit signed value, so after the check above the length always
    // fits.
    PutFileInt(file, static_cast<std::int64_t>(bytes.size()));
    file.writeBytes(bytes);
}

void PutFileFixedStr(BinaryFile& file, std::string_view text, std::size_t byteCount)
{
    std::string bytes = toCp932(text);
    if (bytes.size() > byteCount) {
        // Walk the characters so that a cut never splits a double-byte one.
        std::size_t keep = 0;
        while (keep < byteCount) {
            // Widths are only reliable when walked from the start, because a trail byte can have
            // the same value as a lead byte.
            const std::size_t width = cp932::isLeadByte(static_cast<unsigned char>(bytes[keep])) ? 2 : 1;
            // With 5 bytes for the 8 of アンカー, two characters fill 4 and a third would need 6. The
            // walk stops at 4 and the padding below supplies one blank.
            if (keep + width > byteCount) {
                break;
            }
            keep += width;
        }
        bytes.resize(keep);
    }
    bytes.resize(byteCount, ' ');
    file.writeBytes(bytes);
}

} // namespace tarvek::TvFileIO
