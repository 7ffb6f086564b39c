#pragma once
// Typed fields of the binary files shared with the Windows programs (the
// project data file above all): little endian, fixed widths, no padding.
//
//   Integer 2 bytes, Boolean 2 bytes (-1 true, 0 false), Long 4, Single 4,
//   Double 8, Currency 8 (a 64-bit integer, the amount times 10 000), Byte 1.
//   Str: a 2-byte signed byte count, then that many Shift-JIS (CP932) bytes;
//   no terminator. The empty text is 00 00.
//
// Texts are UTF-8 in memory and CP932 in the file. The helpers keep no
// state, so they are plain functions: each read or write continues at the
// file's current position.
//
// Failures (VbError): a read past the end 62, a negative stored length 5, a
// value or text too large for its field 6 (nothing of it is written), a text
// with a character CP932 lacks 5.

#include "common/BinaryFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::TvFileIO {

// Longest text a Str field can hold, in CP932 bytes.
inline constexpr std::size_t kMaxStrBytes = 32767;

std::int32_t GetFileLong(BinaryFile& file);
std::int16_t GetFileInt(BinaryFile& file);
// The stored 64-bit integer: the Currency amount times 10 000.
std::int64_t GetFileCur(BinaryFile& file);
double GetFileDbl(BinaryFile& file);
// Any non-zero value reads as true: older files hold 1 as well as -1.
bool GetFileBool(BinaryFile& file);
float GetFileSng(BinaryFile& file);
std::uint8_t GetFileByte(BinaryFile& file);
// A Str field. Bytes that are not valid CP932 (a text cut inside a
// double-byte character) come back as U+FFFD rather than failing the read.
std::string GetFileStr(BinaryFile& file);
// A fixed-width text field of `byteCount` bytes (signatures, fixed-length
// strings of records), padding included.
std::string GetFileFixedStr(BinaryFile& file, std::size_t byteCount);

// The writers check the value against the field: a value that does not fit
// raises overflow (6) as the old runtime did, instead of a cut value that
// would read back as something else.
void PutFileLong(BinaryFile& file, std::int64_t value);
void PutFileInt(BinaryFile& file, std::int64_t value);
void PutFileCur(BinaryFile& file, std::int64_t scaledValue);
void PutFileDbl(BinaryFile& file, double value);
void PutFileBool(BinaryFile& file, bool value);
void PutFileSng(BinaryFile& file, float value);
void PutFileByte(BinaryFile& file, std::int64_t value);
void PutFileStr(BinaryFile& file, std::string_view text);
// Writes exactly `byteCount` bytes: the CP932 text padded with blanks, or
// cut to fit (never inside a double-byte character; a half character left
// over at the cut becomes a blank).
void PutFileFixedStr(BinaryFile& file, std::string_view text, std::size_t byteCount);

} // namespace tarvek::TvFileIO
