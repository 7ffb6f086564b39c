#include "common/AtomicFile.h"

#include "common/FileError.h"
#include "common/LinkGuard.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tarvek {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::uint64_t kHandOnStep = std::uint64_t{4} << 20;

// Saving through a symbolic link (a settings file linked from elsewhere)
// must update the file the link points to, not replace the link; but a link
// in the user data folder must not lead a save out of it.
fs::path followLinks(const fs::path& target)
{
    // A linked folder on the way counts as much as a linked file.
    fs::path real = links::RealPath(target);
    links::CheckSaveTarget(target, real);
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(target, ec)) ? real : target;
}

// --- Temporary files and their owners -------------------------------------
//
// A save killed midway (power cut, kill -9) leaves its temporary file behind;
// the next save or open of a file in the same folder, and the sweep at
// program start, remove such leftovers. What is removed must be ours and must be dead:
// - ours: the name is ".<target name>.~tvk.<host>.<pid>.XXXXXX", the
//   pattern only this class makes; any other file, a link or a folder is
//   left alone whatever its name.
// - dead: the process that made it has ended. The name carries the host and
//   the process id of the saver. A file of another host (a data folder on a
//   network share) is never judged: we cannot see its processes. On this
//   host, a process id that no longer exists is dead; one that exists but
//   started after the file was last written cannot be its writer (the id was
//   reused); our own id is alive only for the saves this process has open
//   (kept in a list), since a restarted program in a container often gets the
//   id its killed predecessor had. A saver that is alive, or whose state we
//   cannot read, keeps its file.

constexpr std::string_view kTemporaryMarker = ".~tvk.";
constexpr std::size_t kNameCut = 120;
constexpr std::size_t kHostCut = 32;

std::mutex liveMutex;
std::set<std::string>& liveTemporaries()
{
    static std::set<std::string> live;
    return live;
}

void noteEnded(const fs::path& temporary) noexcept
{
    try {
        const std::lock_guard lock(liveMutex);
        liveTemporaries().erase(temporary.string());
    } catch (...) {
        // Only a lock failure could get here; the entry then stays and the
        // file is merely kept until the program ends.
    }
}

bool isLiveHere(const fs::path& temporary)
{
    const std::lock_guard lock(liveMutex);
    return liveTemporaries().count(temporary.string()) != 0;
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

const std::string& hostTag()
{
    static const std::string tag = [] {
        char buf[256] = {};
        std::string host = ::gethostname(buf, sizeof buf - 1) == 0 ? std::string(buf) : std::string();
        for (char& c : host) {
            if (!isNameChar(c)) {
                c = '_';
            }
        }
        host = host.substr(0, kHostCut);
        return host.empty() ? std::string("localhost") : host;
    }();
    return tag;
}

std::string cutName(const std::string& name)
{
    std::string cut = name.substr(0, kNameCut);
    // Never end the cut inside a UTF-8 character.
    while (!cut.empty() && cut.size() < name.size() && (static_cast<unsigned char>(name[cut.size()]) & 0xC0) == 0x80) {
        cut.pop_back();
    }
    return cut;
}

struct TemporaryName {
    std::string targetCut; // the target's name as the temporary name holds it
    std::string host;
    pid_t pid = 0;
};

// The parts of one of our temporary names, or nullopt for any other name.
std::optional<TemporaryName> parseTemporaryName(std::string_view name)
{
    // From the end: ".XXXXXX" (mkostemp's six letters or digits), ".<pid>",
    // ".<host>", then ".~tvk" after "." and the target's name.
    auto lastField = [&name](std::size_t maxLength) -> std::optional<std::string_view> {
        const auto dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0 || name.size() - dot - 1 == 0 ||
            name.size() - dot - 1 > maxLength) {
            return std::nullopt;
        }
        const std::string_view field = name.substr(dot + 1);
        name = name.substr(0, dot);
        return field;
    };
    const auto random = lastField(6);
    if (!random || random->size() != 6) {
        return std::nullopt;
    }
    for (char c : *random) {
        if (!isNameChar(c) || c == '_' || c == '-') {
            return std::nullopt;
        }
    }
    const auto pidText = lastField(9);
    if (!pidText) {
        return std::nullopt;
    }
    pid_t pid = 0;
    for (char c : *pidText) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        pid = pid * 10 + (c - '0');
    }
    const auto host = lastField(kHostCut);
    if (!host || pid <= 0) {
        return std::nullopt;
    }
    for (char c : *host) {
        if (!isNameChar(c)) {
            return std::nullopt;
        }
    }
    // What is left: "." + target + ".~tvk".
    constexpr std::string_view kTail = ".~tvk";
    if (name.size() <= 1 + kTail.size() || name.front() != '.' || name.substr(name.size() - kTail.size()) != kTail) {
        return std::nullopt;
    }
    return TemporaryName{std::string(name.substr(1, name.size() - 1 - kTail.size())), std::string(*host), pid};
}

// When the process started, in seconds since the epoch; nullopt when it
// cannot be told.
std::optional<double> processStart(pid_t pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(statFile, stat)) {
        return std::nullopt;
    }
    // The command name, in parentheses, may hold blanks: fields count from
    // the last ")". The start time is field 22, the 20th after it.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22; ++i) {
        if (!(fields >> field)) {
            return std::nullopt;
        }
        if (i == 22) {
            startTicks = std::stoull(field);
        }
    }
    std::ifstream systemStat("/proc/stat");
    std::string line;
    while (std::getline(systemStat, line)) {
        if (line.rfind("btime ", 0) == 0) {
            const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
            if (ticksPerSecond <= 0) {
                return std::nullopt;
            }
            return std::stod(line.substr(6)) + static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
        }
    }
    return std::nullopt;
}

// Whether the temporary file at `path` (named `name`, last written at
// `written`) belongs to a save that has ended.
bool isAbandoned(const fs::path& path, const TemporaryName& name, const struct timespec& written)
{
    if (name.host != hostTag()) {
        return false;
    }
    if (name.pid == ::getpid()) {
        return !isLiveHere(path);
    }
    if (::kill(name.pid, 0) != 0 && errno == ESRCH) {
        return true;
    }
    try {
        const std::optional<double> started = processStart(name.pid);
        // Two seconds of slack for the boot time's whole seconds.
        return started && *started > static_cast<double>(written.tv_sec) + 2.0;
    } catch (const std::exception&) {
        return false;
    }
}

// Removes `path` when it is one of our abandoned temporary files. True when
// removed.
bool removeIfAbandoned(const fs::path& path)
{
    const std::optional<TemporaryName> name = parseTemporaryName(path.filename().string());
    if (!name) {
        return false;
    }
    struct stat st {};
    // A plain file of ours only: never a link, a folder or anything else.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        return false;
    }
    if (!isAbandoned(path, *name, st.st_mtim)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

// Leftovers of any target in `folder` itself (its sub-folders are not
// entered). Best effort: a folder we cannot read simply keeps them.
std::size_t removeAbandonedIn(const fs::path& folder) noexcept
{
    std::size_t removed = 0;
    try {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (removeIfAbandoned(it->path())) {
                ++removed;
            }
        }
    } catch (...) {
        // Cleaning up must never stop the save or the open itself.
    }
    return removed;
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

// Gives `temporary` the name `target` unless that name exists. 0 when
// placed, EEXIST when the target was there first (the temporary file is then
// untouched), else the errno of the failure. Checking first and renaming
// after would replace a file made in between; the rename that refuses an
// existing name closes that gap, and where a file system lacks it (some
// network and FUSE ones) a hard link, which refuses one too, takes its place.
int placeUnlessPresent(const fs::path& temporary, const fs::path& target)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    int e = errno;
    if (e != EINVAL && e != ENOSYS && e != ENOTSUP) {
        return e;
    }
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        // A name left over would only be a second name of the saved file,
        // and one the sweep removes.
        ::unlink(temporary.c_str());
        return 0;
    }
    e = errno;
    if (e != EPERM && e != ENOTSUP && e != ENOSYS) {
        return e;
    }
    // No hard links either (FAT): only the check is left.
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
        return EEXIST;
    }
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

} // namespace

void AtomicFile::write(const fs::path& target, std::string_view bytes)
{
    AtomicFile file(target);
    file.append(bytes);
    file.commit();
}

AtomicFile::AtomicFile(const fs::path& target) : AtomicFile(target, LeftoversNow::Yes) {}

AtomicFile::AtomicFile(const fs::path& target, LeftoversNow leftovers) : target_(followLinks(target))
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

    // Leftovers of saves killed midway in this folder, of this target or any
    // other: a document that is never saved again must not keep its
    // neighbour's hidden file for ever (a batch removes them at its commit,
    // one look per folder).
    const std::string targetCut = cutName(name);
    if (leftovers == LeftoversNow::Yes) {
        removeAbandonedIn(folder);
    }

    // A hidden name, unique to this save, in the target's own folder so that
    // the final rename never crosses file systems. The name is cut so that
    // the rest still fits the longest name a folder can hold.
    std::string pattern = (folder / ("." + targetCut + std::string(kTemporaryMarker) + hostTag() + "." +
                                     std::to_string(::getpid()) + ".XXXXXX"))
                              .string();
    {
        // Listed as live before it exists, so that no sweep of ours can take
        // it for a leftover in between.
        const std::lock_guard lock(liveMutex);
        fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd_ >= 0) {
            liveTemporaries().insert(pattern);
        }
    }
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
      fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)), written_(other.written_),
      handedOn_(other.handedOn_)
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
        written_ = other.written_;
        handedOn_ = other.handedOn_;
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
    wrote(bytes.size());
}

void AtomicFile::flushBuffer()
{
    if (int e = writeAll(fd_, buffer_.data(), buffer_.size()); e != 0) {
        fail(e, "ファイルに書き込めません");
    }
    wrote(buffer_.size());
    buffer_.clear();
}

// A large file's pages are handed to the disk while the rest is still
// being made, a few megabytes at a time, rather than all at the commit's
// flush: the flush then waits for the last of them only, where it would
// wait for the whole file after the making. The flush still makes the
// whole file durable; this only starts the disk's work sooner.
void AtomicFile::wrote(std::size_t bytes)
{
    written_ += bytes;
#if defined(SYNC_FILE_RANGE_WRITE)
    if (written_ - handedOn_ >= kHandOnStep) {
        (void)::sync_file_range(fd_, static_cast<off_t>(handedOn_), static_cast<off_t>(written_ - handedOn_),
                                SYNC_FILE_RANGE_WRITE);
        handedOn_ = written_;
    }
#endif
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
    noteEnded(temporary_);
    temporary_.clear();

    fs::path folder = target_.parent_path();
    if (int e = syncFolder(folder.empty() ? fs::path(".") : folder); e != 0) {
        // The new contents are in place but may not survive a power cut;
        // say so rather than report a sound save.
        throw fileError(e, "保存を確定できません", target_);
    }
}

std::size_t AtomicFile::removeAbandonedTemporaries(const fs::path& folder) noexcept
{
    std::size_t removed = 0;
    try {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
            if (removeIfAbandoned(it->path())) {
                ++removed;
            }
        }
    } catch (...) {
        // Best effort: what could not be looked at stays.
    }
    return removed;
}

std::size_t AtomicFile::removeAbandonedBeside(const fs::path& file) noexcept
{
    try {
        fs::path folder = file.parent_path();
        return removeAbandonedIn(folder.empty() ? fs::path(".") : folder);
    } catch (...) {
        return 0;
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
        noteEnded(temporary_);
        temporary_.clear();
    }
    buffer_.clear();
}

void AtomicFile::fail(int errnoValue, std::string_view action)
{
    discard();
    throw fileError(errnoValue, action, target_);
}

// --- Batch -------------------------------------------------------------
//
// One syncfs() puts the data of every file of a file system on the disk, so
// the files need no fsync of their own before their renames; one fsync of
// each folder afterwards makes the renames last, as commit() does for one.
// syncfs() reports a write-back fault that happened since its descriptor
// was opened, so each file system's descriptor is the first file added on
// it, kept open: a fault in writing any file made after it is reported.

AtomicFile::Batch::~Batch()
{
    release();
}

void AtomicFile::Batch::release() noexcept
{
    for (FileSystem& fileSystem : fileSystems_) {
        ::close(fileSystem.fd);
    }
    fileSystems_.clear();
    for (Entry& entry : entries_) {
        if (!entry.temporary.empty()) {
            ::unlink(entry.temporary.c_str());
            noteEnded(entry.temporary);
        }
    }
    entries_.clear();
}

AtomicFile AtomicFile::Batch::open(const fs::path& target)
{
    return AtomicFile(target, LeftoversNow::No);
}

void AtomicFile::Batch::add(AtomicFile&& file)
{
    if (file.fd_ < 0) {
        throw VbError(VbError::kBadFileNumber, "保存は既に終わっています: " + file.target_.string());
    }
    file.flushBuffer();
    struct stat st {};
    if (::fstat(file.fd_, &st) != 0) {
        file.fail(errno, "ファイルに書き込めません");
    }
    // Room first: nothing may throw once the file has changed hands.
    if (entries_.size() == entries_.capacity()) {
        entries_.reserve(std::max<std::size_t>(64, 2 * entries_.capacity()));
    }
    if (fileSystems_.size() == fileSystems_.capacity()) {
        fileSystems_.reserve(std::max<std::size_t>(4, 2 * fileSystems_.capacity()));
    }

    bool known = false;
    for (const FileSystem& fileSystem : fileSystems_) {
        known = known || fileSystem.device == st.st_dev;
    }
    if (known) {
        // close() is where some file systems (NFS, quotas) report a full disk.
        const int closeResult = ::close(file.fd_);
        file.fd_ = -1;
        if (closeResult != 0) {
            file.fail(errno, "ファイルに書き込めません");
        }
    } else {
        fileSystems_.push_back(FileSystem{st.st_dev, std::exchange(file.fd_, -1)});
    }
    entries_.push_back(Entry{std::move(file.target_), std::exchange(file.temporary_, {}), st.st_dev});
}

AtomicFile::Batch::Outcome AtomicFile::Batch::commit()
{
    // What became of each entry; empty while it is saved.
    std::vector<std::optional<VbError>> errors(entries_.size());
    std::vector<bool> kept(entries_.size(), false);

    // 1. The data of every file, one file system at a time.
    std::vector<std::pair<dev_t, int>> syncErrors;
    syncErrors.reserve(fileSystems_.size());
    for (FileSystem& fileSystem : fileSystems_) {
        int e = ::syncfs(fileSystem.fd) == 0 ? 0 : errno;
        if (::close(fileSystem.fd) != 0 && e == 0) {
            e = errno;
        }
        syncErrors.emplace_back(fileSystem.device, e);
    }
    fileSystems_.clear();

    // 2. The names. A file whose data may not be on the disk keeps the old
    // target: a rename now could leave a torn file after a power cut.
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        int e = 0;
        for (const auto& [device, syncError] : syncErrors) {
            e = device == entry.device ? syncError : e;
        }
        if (e != 0) {
            errors[i] = fileError(e, "ファイルに書き込めません", entry.target);
        } else {
            e = existing_ == Existing::Keep
                    ? placeUnlessPresent(entry.temporary, entry.target)
                    : (::rename(entry.temporary.c_str(), entry.target.c_str()) == 0 ? 0 : errno);
            if (e == EEXIST && existing_ == Existing::Keep) {
                kept[i] = true;
            } else if (e != 0) {
                errors[i] = fileError(e, "ファイルを保存できません", entry.target);
            }
        }
        if (e != 0) {
            ::unlink(entry.temporary.c_str());
        }
        noteEnded(entry.temporary);
        entry.temporary.clear();
        if (e == 0) {
            fs::path folder = entry.target.parent_path();
            folder = folder.empty() ? fs::path(".") : folder;
            if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
                folders.push_back(std::move(folder));
            }
        }
    }

    // 3. The renames, each folder once.
    for (const fs::path& folder : folders) {
        const int e = syncFolder(folder);
        if (e == 0) {
            continue;
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const fs::path parent = entries_[i].target.parent_path();
            if (!errors[i] && !kept[i] && (parent.empty() ? fs::path(".") : parent) == folder) {
                // In place but perhaps not after a power cut: not a sound save.
                errors[i] = fileError(e, "保存を確定できません", entries_[i].target);
            }
        }
    }

    // 4. Leftovers of saves killed midway in the folders saved to (a first
    // start's copy killed by a power cut), one look at each folder instead
    // of one per file.
    try {
        std::vector<fs::path> sweptFolders;
        for (const Entry& entry : entries_) {
            fs::path folder = entry.target.parent_path();
            folder = folder.empty() ? fs::path(".") : folder;
            if (std::find(sweptFolders.begin(), sweptFolders.end(), folder) == sweptFolders.end()) {
                sweptFolders.push_back(std::move(folder));
            }
        }
        for (const fs::path& folder : sweptFolders) {
            removeAbandonedIn(folder);
        }
    } catch (const std::bad_alloc&) {
        // They stay for the next save or the sweep at the next start.
    }

    Outcome outcome;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (errors[i]) {
            outcome.failed.push_back(Failure{std::move(entries_[i].target), std::move(*errors[i])});
        } else if (kept[i]) {
            outcome.kept.push_back(std::move(entries_[i].target));
        } else {
            outcome.saved.push_back(std::move(entries_[i].target));
        }
    }
    entries_.clear();
    return outcome;
}

} // namespace tarvek
