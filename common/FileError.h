#pragma once
// Turning a failed system call on a file into the error the windows show:
// the runtime error number users and support staff know, and a text that
// names the file and the system's own reason.

#include "common/VbError.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek {

// The runtime error number for an errno value: 53 file not found, 76 path
// not found, 75 no access or read-only, 61 disk full, 57 any other I/O fault.
int vbErrorNumberForErrno(int errnoValue) noexcept;

// "<action>: <path> (<system reason>)" with the matching error number, or
// with `vbNumber` when the caller knows better (a missing folder reported as
// ENOENT while creating a file is 76, not 53).
VbError fileError(int errnoValue, std::string_view action, const std::filesystem::path& path, int vbNumber = 0);

// A file open for reading, closed when it goes. A missing file or a folder
// is a VbError naming the file (see fileError); size() is its length as the
// system gave it when opened, 0 where it gave none.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    int fd() const noexcept { return fd_; }
    std::size_t size() const noexcept { return size_; }

private:
    int fd_ = -1;
    std::size_t size_ = 0;
};

// The whole content of a file. A missing file, a folder or a read fault is a
// VbError naming the file (see fileError).
std::string readFileBytes(const std::filesystem::path& path);

} // namespace tarvek
