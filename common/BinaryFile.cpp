#include "common/BinaryFile.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvek {

namespace {

constexpr int kVbBadFileMode = VbError::kBadFileMode;

} // namespace

BinaryFile BinaryFile::openForRead(const std::filesystem::path& path)
{
    return BinaryFile(Mode::Read, readFileBytes(path));
}

BinaryFile BinaryFile::fromBytes(std::string bytes)
{
    return BinaryFile(Mode::Read, std::move(bytes));
}

BinaryFile BinaryFile::forWrite()
{
    return BinaryFile(Mode::Write, {});
}

std::string BinaryFile::readBytes(std::size_t count)
{
    std::string out(count, '\0');
    readBytes(out.data(), count);
    return out;
}

void BinaryFile::readBytes(void* out, std::size_t count)
{
    if (count > remaining()) {
        throw VbError(VbError::kInputPastEnd, "ファイルの終わりを越えて読もうとしました (位置 " +
                                                  std::to_string(position_) + ", " + std::to_string(count) +
                                                  " バイト, 残り " + std::to_string(remaining()) + " バイト)");
    }
    if (count > 0) {
        std::memcpy(out, bytes_.data() + position_, count);
    }
    position_ += count;
}

void BinaryFile::writeBytes(std::string_view bytes)
{
    writeBytes(bytes.data(), bytes.size());
}

void BinaryFile::writeBytes(const void* data, std::size_t count)
{
    if (mode_ != Mode::Write) {
        throw VbError(kVbBadFileMode, "読み込み用に開いたファイルには書き込めません");
    }
    if (position_ + count > bytes_.size()) {
        bytes_.resize(position_ + count, '\0');
    }
    if (count > 0) {
        std::memcpy(bytes_.data() + position_, data, count);
    }
    position_ += count;
}

void BinaryFile::saveAs(const std::filesystem::path& path) const
{
    AtomicFile::write(path, bytes_);
}

} // namespace tarvek
