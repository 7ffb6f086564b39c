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
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw fileError(errno, "ファイルを開けません", path);
    }
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            ::close(fd);
            throw fileError(EISDIR, "ファイルを開けません", path);
        }
        if (st.st_size > 0) {
            bytes.reserve(static_cast<std::size_t>(st.st_size));
        }
    }
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int e = errno;
            ::close(fd);
            throw fileError(e, "ファイルを読めません", path);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return BinaryFile(Mode::Read, std::move(bytes));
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
        throw VbError(VbError::kInputPastEnd,
                      "ファイルの終わりを越えて読もうとしました (位置 " + std::to_string(position_) + ", "
                          + std::to_string(count) + " バイト, 残り " + std::to_string(remaining())
                          + " バイト)");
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
