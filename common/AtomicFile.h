#pragma once
// Saving a file so that a reader (or a crash, or a full disk) never sees it
// half written: the bytes go to a private temporary file in the target's
// folder, are flushed to the disk, and only then take the target's name in
// one rename. When anything fails before that rename, the old file is left
// exactly as it was and the temporary file is removed. A file without write
// permission is refused (75), not replaced: read-only means read-only.
//
// The temporary file is named ".<target>.~tvk.<host>.<pid>.XXXXXX". A save
// killed midway leaves it behind; every save removes such leftovers in its
// target's folder, of any target (a batch's saves at its commit), the open
// of a document those beside it (removeAbandonedBeside()), and
// removeAbandonedTemporaries() those of a whole folder tree, but only files
// of that pattern whose saving process on this host has ended (see the .cpp).
//
// Many files at once (the first start's copy of the factory data) go
// through a Batch: the same temporary files and renames, but made durable
// with one flush of each file system and one of each folder instead of two
// waits on the disk per file.
//
// Failures throw VbError with the runtime error number the windows know
// (75 read-only or no access, 76 folder missing, 61 disk full, 57 I/O) and a
// text that names the file and the system's reason.

#include "common/VbError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tarvek {

class AtomicFile {
public:
    class Batch;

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

    // The same in the folder that holds `file` only (its sub-folders are not
    // entered): what a program does when it opens a document, so that a
    // save killed there does not leave its file until the same document is
    // saved again.
    static std::size_t removeAbandonedBeside(const std::filesystem::path& file) noexcept;

    // Drops what was written so far; the target stays as it was.
    void discard() noexcept;

    // The file that commit() replaces (symbolic links already followed).
    const std::filesystem::path& target() const noexcept { return target_; }

private:
    friend class Batch;

    enum class LeftoversNow { Yes, No };
    AtomicFile(const std::filesystem::path& target, LeftoversNow leftovers);

    void flushBuffer();
    void wrote(std::size_t bytes);
    [[noreturn]] void fail(int errnoValue, std::string_view action);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t written_ = 0;  // bytes in the temporary file so far
    std::uint64_t handedOn_ = 0; // of them, those the disk was asked to take
};

// Saves that are made durable and take their names together. Each file is
// written whole to its temporary file and closed (a batch holds one open
// file per file system, not one per file); commit() then flushes each file
// system once, renames every file into place and flushes each folder once.
// A batch killed at any point leaves every target either as it was or
// whole, and otherwise only temporary files that the sweep removes. A file
// that fails is named in its own error; the others are saved all the same.
class AtomicFile::Batch {
public:
    // What commit() does with a target that exists by the time of its
    // rename: replace it, as AtomicFile does, or keep it and drop the new
    // bytes (a copy that must never overwrite what a user or another
    // starting program put there first).
    enum class Existing { Replace, Keep };

    explicit Batch(Existing existing = Existing::Replace) : existing_(existing) {}
    // Removes the temporary files of saves not committed.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // A save for this batch, as the AtomicFile constructor makes one, except
    // that leftovers of killed saves of its target are removed at commit(),
    // one look at each folder rather than one per file.
    AtomicFile open(const std::filesystem::path& target);

    // Writes out what `file` holds and closes it, unsynced; it is then
    // committed with the others. A write fault throws as commit() would and
    // `file` is spent; the batch keeps what it had.
    void add(AtomicFile&& file);

    struct Failure {
        std::filesystem::path target;
        VbError error;
    };
    struct Outcome {
        std::vector<std::filesystem::path> saved;
        std::vector<std::filesystem::path> kept; // existed already (Keep)
        std::vector<Failure> failed;             // in the order added
    };

    // Saves every file added, in the order added, and empties the batch.
    // Never throws for one file: a failing file is in `failed`, its target
    // as it was, unless its error says the save could not be made durable
    // (then the new file is in place but may not survive a power cut).
    Outcome commit();

    std::size_t size() const noexcept { return entries_.size(); }

private:
    struct Entry {
        std::filesystem::path target;
        std::filesystem::path temporary;
        dev_t device = 0;
    };
    struct FileSystem {
        dev_t device = 0;
        int fd = -1;
    };

    void release() noexcept;

    Existing existing_;
    std::vector<Entry> entries_;
    std::vector<FileSystem> fileSystems_;
};

} // namespace tarvek
