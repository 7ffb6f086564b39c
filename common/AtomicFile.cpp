#include "common/AtomicFile.h"

#include "common/FileError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tarvek {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// Saving through a symbolic link (a settings file linked from elsewhere)
// must update the file the link points to, not replace the link.
fs::path followLinks(const fs::path& target)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) {
            return resolved;
        }
    }
    return target;
}

// Writes all of `size` bytes; returns 0 or the errno of the failure.
int writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Makes the rename itself survive a power cut. File systems that cannot
// sync a folder say so with EINVAL; there is nothing more to do then.
int syncFolder(const fs::path& folder)
{
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return errno;
    }
    int rc = ::fsync(dirFd) == 0 ? 0 : errno;
    ::close(dirFd);
    return (rc == EINVAL || rc == ENOTSUP) ? 0 : rc;
}

} // namespace

void AtomicFile::write(const fs::path& target, std::string_view bytes)
{
    AtomicFile file(target);
    file.append(bytes);
    file.commit();
}

AtomicFile::AtomicFile(const fs::path& target) : target_(followLinks(target))
{
    std::string name = target_.filename().string();
    if (name.empty() || name == "." || name == "..") {
        throw VbError(VbError::kBadFileNumber, "保存先のファイル名がありません: " + target_.string());
    }
    fs::path folder = target_.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

    struct stat targetStat {};
    const bool targetExists = ::stat(target_.c_str(), &targetStat) == 0;
    if (targetExists && S_ISDIR(targetStat.st_mode)) {
        throw fileError(EISDIR, "ファイルを保存できません", target_);
    }
    // The rename would replace a file we may not write (only the folder's
    // permission counts for it). A read-only file stays read-only, as it
    // did on Windows, and for root too: no write bit at all means read-only.
    if (targetExists &&
        ((targetStat.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)) {
        throw fileError(EACCES, "読み取り専用のファイルには保存できません", target_);
    }

    // A hidden name, unique to this save, in the target's own folder so that
    // the final rename never crosses file systems. The name is cut so that
    // the suffix still fits the longest name a folder can hold.
    std::string pattern = (folder / ("." + name.substr(0, 200) + ".XXXXXX")).string();
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int e = errno;
        throw fileError(e, "ファイルを保存できません", target_, e == ENOENT ? VbError::kPathNotFound : 0);
    }
    temporary_ = pattern;

    // mkostemp leaves the file private (0600). A replaced file keeps its
    // permissions and, where we may set it, its owner; a new file gets the
    // usual 0644.
    const mode_t mode = targetExists ? (targetStat.st_mode & 07777) : 0644;
    if (::fchmod(fd_, mode) != 0) {
        fail(errno, "ファイルを保存できません");
    }
    if (targetExists && ::fchown(fd_, targetStat.st_uid, targetStat.st_gid) != 0) {
        // Only the owner's group or root may hand a file over; otherwise the
        // saved file is simply ours.
    }
}

AtomicFile::~AtomicFile()
{
    discard();
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})),
      fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_))
{
}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept
{
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
        fd_ = std::exchange(other.fd_, -1);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

void AtomicFile::append(std::string_view bytes)
{
    if (fd_ < 0) {
        throw VbError(VbError::kBadFileNumber, "保存は既に終わっています: " + target_.string());
    }
    if (buffer_.size() + bytes.size() < kBufferSize) {
        buffer_.append(bytes);
        return;
    }
    flushBuffer();
    if (int e = writeAll(fd_, bytes.data(), bytes.size()); e != 0) {
        fail(e, "ファイルに書き込めません");
    }
}

void AtomicFile::flushBuffer()
{
    if (int e = writeAll(fd_, buffer_.data(), buffer_.size()); e != 0) {
        fail(e, "ファイルに書き込めません");
    }
    buffer_.clear();
}

void AtomicFile::commit()
{
    if (fd_ < 0) {
        throw VbError(VbError::kBadFileNumber, "保存は既に終わっています: " + target_.string());
    }
    flushBuffer();
    if (::fsync(fd_) != 0) {
        fail(errno, "ファイルに書き込めません");
    }
    // close() is where some file systems (NFS, quotas) report a full disk.
    const int closeResult = ::close(fd_);
    fd_ = -1;
    if (closeResult != 0) {
        fail(errno, "ファイルに書き込めません");
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(errno, "ファイルを保存できません");
    }
    temporary_.clear();

    fs::path folder = target_.parent_path();
    if (int e = syncFolder(folder.empty() ? fs::path(".") : folder); e != 0) {
        // The new contents are in place but may not survive a power cut;
        // say so rather than report a sound save.
        throw fileError(e, "保存を確定できません", target_);
    }
}

void AtomicFile::discard() noexcept
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

void AtomicFile::fail(int errnoValue, std::string_view action)
{
    discard();
    throw fileError(errnoValue, action, target_);
}

} // namespace tarvek
