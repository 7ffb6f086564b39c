#include "main/data/RecordCodec.h"

#include <string>

namespace tarvek::casedata {

void WriteVariant(BinaryFile& file, const reaction::HanVariant& value)
{
    using namespace variant_code;
    std::visit(
        [&file](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                TvFileIO::PutFileInt(file, kEmpty);
            } else if constexpr (std::is_same_v<T, std::int16_t>) {
                TvFileIO::PutFileInt(file, kInteger);
                TvFileIO::PutFileInt(file, v);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                TvFileIO::PutFileInt(file, kLong);
                TvFileIO::PutFileLong(file, v);
            } else if constexpr (std::is_same_v<T, float>) {
                TvFileIO::PutFileInt(file, kSingle);
                TvFileIO::PutFileSng(file, v);
            } else if constexpr (std::is_same_v<T, double>) {
                TvFileIO::PutFileInt(file, kDouble);
                TvFileIO::PutFileDbl(file, v);
            } else if constexpr (std::is_same_v<T, VbNull>) {
                TvFileIO::PutFileInt(file, kNull);
            } else if constexpr (std::is_same_v<T, VbBoolean>) {
                TvFileIO::PutFileInt(file, kBoolean);
                TvFileIO::PutFileInt(file, v.Value);
            } else if constexpr (std::is_same_v<T, VbCurrency>) {
                TvFileIO::PutFileInt(file, kCurrency);
                TvFileIO::PutFileCur(file, v.Scaled);
            } else if constexpr (std::is_same_v<T, VbDate>) {
                TvFileIO::PutFileInt(file, kDate);
                TvFileIO::PutFileDbl(file, v.Serial);
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                TvFileIO::PutFileInt(file, kByte);
                TvFileIO::PutFileByte(file, v);
            } else {
                static_assert(std::is_same_v<T, std::string>);
                TvFileIO::PutFileInt(file, kString);
                TvFileIO::PutFileStr(file, v);
            }
        },
        value);
}

reaction::HanVariant ReadVariant(BinaryFile& file)
{
    using namespace variant_code;
    const std::int16_t code = TvFileIO::GetFileInt(file);
    switch (code) {
    case kEmpty:
        return std::monostate{};
    case kNull:
        return VbNull{};
    case kInteger:
        return TvFileIO::GetFileInt(file);
    case kBoolean:
        return VbBoolean{TvFileIO::GetFileInt(file)};
    case kByte:
        return TvFileIO::GetFileByte(file);
    case kLong:
        return TvFileIO::GetFileLong(file);
    case kSingle:
        return TvFileIO::GetFileSng(file);
    case kDouble:
        return TvFileIO::GetFileDbl(file);
    case kDate:
        return VbDate{TvFileIO::GetFileDbl(file)};
    case kCurrency:
        return VbCurrency{TvFileIO::GetFileCur(file)};
    case kString:
        return TvFileIO::GetFileStr(file);
    default:
        throw VbError(VbError::kInvalidFileFormat, "Variant の型コード " + std::to_string(code) + " は読めません。");
    }
}

} // namespace tarvek::casedata
