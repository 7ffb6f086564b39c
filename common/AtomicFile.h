#pragma once
// Saving a file so that a reader (or a crash, or a full disk) never sees it
// half written: the bytes go to a private temporary file in the target's
// folder, are flushed to the disk, and only then take the target's name in
// one rename. When anything fails before that rename, the old file is left
// exactly as it was and the temporary file is removed. A file without write
// permission is refused (75), not replaced: read-only means read-only.
//
// The temporary file is named ".<target>.~tvk.<host>.<pid>.XXXXXX". A save
// killed midway leaves it behind; every save removes such leftovers of its
// own target, and removeAbandonedTemporaries() those of a whole folder, but
// only files of that pattern whose saving process has ended (see the .cpp).
//
// Failures throw VbError with the runtime error number the windows know
// (75 read-only or no access, 76 folder missing, 61 disk full, 57 I/O) and a
// text that names the file and the system's reason.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek {

class AtomicFile {
public:
    // Replaces `target` with `bytes` in one step.
    static void write(const std::filesystem::path& target, std::string_view bytes);

    // Streaming form for large files: open, append chunks, commit. Without a
    // commit (an exception on the way, an early return) the destructor
    // throws the temporary file away and the target stays untouched.
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&& other) noexcept;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void append(std::string_view bytes);

    // Flushes, renames over the target and makes the rename durable. After a
    // failed commit the target is unchanged and this object is spent.
    void commit();

    // Removes, under `folder` and its sub-folders (links not followed), the
    // temporary files of saves that were killed midway. Never throws; a
    // folder that cannot be read keeps what it holds. Returns the count.
    static std::size_t removeAbandonedTemporaries(const std::filesystem::path& folder) noexcept;

    // Drops what was written so far; the target stays as it was.
    void discard() noexcept;

    // The file that commit() replaces (symbolic links already followed).
    const std::filesystem::path& target() const noexcept { return target_; }

private:
    void flushBuffer();
    [[noreturn]] void fail(int errnoValue, std::string_view action);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
};

} // namespace tarvek
