#pragma once
// An open binary file with a current position, in place of the old runtime's
// file numbers. The whole file lives in memory: project and hand-off files
// are a few hundred kilobytes, and holding them whole lets every read be
// checked against the end and lets a save go to disk in one atomic step.
//
// Positions count bytes from 0. A file is opened either for reading (it can
// only be read) or for writing (it starts empty or from given bytes, can be
// written anywhere and read back). Reading past the end throws
// VbError(62, input past end) and moves nothing.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace tarvek {

class BinaryFile {
public:
    enum class Mode { Read, Write };

    // Reads the whole file. Throws VbError (53 missing, 75 no access, ...).
    static BinaryFile openForRead(const std::filesystem::path& path);
    // Reading over bytes already in memory (a received buffer, a test).
    static BinaryFile fromBytes(std::string bytes);
    // An empty file to write into; save it with saveAs() or take bytes().
    static BinaryFile forWrite();

    Mode mode() const noexcept { return mode_; }
    std::size_t size() const noexcept { return bytes_.size(); }
    std::size_t position() const noexcept { return position_; }
    bool atEnd() const noexcept { return position_ >= bytes_.size(); }
    std::size_t remaining() const noexcept { return atEnd() ? 0 : bytes_.size() - position_; }

    // Moves the position. Beyond the end is allowed: a read from there
    // fails, a write there fills the gap with zero bytes.
    void seek(std::size_t position) noexcept { position_ = position; }

    // Reads exactly `count` bytes or throws VbError(62) leaving the position.
    std::string readBytes(std::size_t count);
    void readBytes(void* out, std::size_t count);

    // Writes at the position, overwriting or extending. Throws VbError(54,
    // bad file mode) on a file opened for reading.
    void writeBytes(std::string_view bytes);
    void writeBytes(const void* data, std::size_t count);

    const std::string& bytes() const noexcept { return bytes_; }

    // Writes all bytes to `path` atomically (see AtomicFile).
    void saveAs(const std::filesystem::path& path) const;

private:
    BinaryFile(Mode mode, std::string bytes) : mode_(mode), bytes_(std::move(bytes)) {}

    Mode mode_;
    std::string bytes_;
    std::size_t position_ = 0;
};

} // namespace tarvek
