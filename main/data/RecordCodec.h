#pragma once
// Records in the project data file: each field of a record's field list
// (forEachField) in its own width, no gaps, texts as Str, and a Variant as
// a 2-byte type code followed by its value. Never the record's memory: the
// in-memory layout of a record is this program's, the file's is fixed.
//
// Type codes of a Variant: 0 Empty and 1 Null (nothing follows), 2 Integer
// and 11 Boolean (2 bytes), 3 Long and 4 Single (4), 5 Double, 6 Currency
// and 7 Date (8), 8 String (a Str), 17 Byte (1). A Variant of the records
// keeps the type it was read with (Null, Boolean, Currency and Date as the
// tagged types of common/VbVariant.h, Byte as an unsigned byte) and is
// written with the code of what it holds, so a record read and written again
// gives the same bytes. Any other code is an invalid file (321): its value's
// width is unknown, so nothing after it could be read.

#include "common/BinaryFile.h"
#include "common/TvFileIO.h"
#include "common/VbError.h"
#include "reaction/engine/HanRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace tarvek::casedata {

namespace variant_code {
inline constexpr std::int16_t kEmpty = 0;
inline constexpr std::int16_t kNull = 1;
inline constexpr std::int16_t kInteger = 2;
inline constexpr std::int16_t kLong = 3;
inline constexpr std::int16_t kSingle = 4;
inline constexpr std::int16_t kDouble = 5;
inline constexpr std::int16_t kCurrency = 6;
inline constexpr std::int16_t kDate = 7;
inline constexpr std::int16_t kString = 8;
inline constexpr std::int16_t kBoolean = 11;
inline constexpr std::int16_t kByte = 17;
} // namespace variant_code

void WriteVariant(BinaryFile& file, const reaction::HanVariant& value);
reaction::HanVariant ReadVariant(BinaryFile& file);

// One field of a record.
template <class T> void WriteField(BinaryFile& file, const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        TvFileIO::PutFileStr(file, value);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        TvFileIO::PutFileByte(file, value);
    else if constexpr (std::is_same_v<T, std::int16_t>)
        TvFileIO::PutFileInt(file, value);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        TvFileIO::PutFileLong(file, value);
    else if constexpr (std::is_same_v<T, float>)
        TvFileIO::PutFileSng(file, value);
    else if constexpr (std::is_same_v<T, double>)
        TvFileIO::PutFileDbl(file, value);
    else if constexpr (std::is_same_v<T, reaction::HanVariant>)
        WriteVariant(file, value);
    else
        static_assert(sizeof(T) == 0, "no stored form for this field type");
}

template <class T> void ReadField(BinaryFile& file, T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        value = TvFileIO::GetFileStr(file);
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        value = TvFileIO::GetFileByte(file);
    else if constexpr (std::is_same_v<T, std::int16_t>)
        value = TvFileIO::GetFileInt(file);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        value = TvFileIO::GetFileLong(file);
    else if constexpr (std::is_same_v<T, float>)
        value = TvFileIO::GetFileSng(file);
    else if constexpr (std::is_same_v<T, double>)
        value = TvFileIO::GetFileDbl(file);
    else if constexpr (std::is_same_v<T, reaction::HanVariant>)
        value = ReadVariant(file);
    else
        static_assert(sizeof(T) == 0, "no stored form for this field type");
}

// A whole record through its field list.
template <class R> void WriteRecord(BinaryFile& file, const R& record)
{
    forEachField(record, [&file](const char*, const auto& field) { WriteField(file, field); });
}

// Reads into a blank copy and assigns it only when every field was read, so a
// failed read leaves `record` as it was.
template <class R> void ReadRecord(BinaryFile& file, R& record)
{
    R read{};
    forEachField(read, [&file](const char*, auto& field) { ReadField(file, field); });
    record = std::move(read);
}

// The bytes a record takes in the file with every text empty and every
// Variant empty: its fixed part.
template <class R> std::size_t StoredRecordBytes()
{
    BinaryFile file = BinaryFile::forWrite();
    WriteRecord(file, R{});
    return file.size();
}

} // namespace tarvek::casedata
