#include "common/FileError.h"

#include <unistd.h>

#include <sys/stat.h>

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace tarvek {

int vbErrorNumberForErrno(int errnoValue) noexcept
{
    switch (errnoValue) {
    case ENOENT:
        return VbError::kFileNotFound;
    case ENOTDIR:
    case ELOOP:
        return VbError::kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case EEXIST:
    case ENOTEMPTY:
    case EXDEV:
        return VbError::kPathFileAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return VbError::kDiskFull;
    case ENAMETOOLONG:
    case EINVAL:
        return VbError::kBadFileNumber;
    default:
        return VbError::kDeviceIoError;
    }
}

VbError fileError(int errnoValue, std::string_view action, const std::filesystem::path& path, int vbNumber)
{
    std::string text(action);
    text += ": ";
    text += path.string();
    text += " (";
    text += std::generic_category().message(errnoValue);
    text += ")";
    return VbError(vbNumber != 0 ? vbNumber : vbErrorNumberForErrno(errnoValue), text);
}

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        throw fileError(errno, "ファイルを開けません", path);
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            ::close(fd_);
            throw fileError(EISDIR, "ファイルを開けません", path);
        }
        size_ = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    }
}

ReadOnlyFile::~ReadOnlyFile()
{
    ::close(fd_);
}

std::string readFileBytes(const std::filesystem::path& path)
{
    const ReadOnlyFile file(path);
    std::string bytes;
    bytes.reserve(file.size());
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw fileError(errno, "ファイルを読めません", path);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace tarvek
