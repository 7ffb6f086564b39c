#pragma once
// The zip side of a .docx: reading the parts of a package held in memory,
// with limits, and writing a package from named parts. Outside bytes (a
// template a user may have edited) are never trusted: an entry larger than
// kMaxEntryBytes, more entries than kMaxEntries, or a damaged archive is
// refused with a ZipRefusal naming the package.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::docx {

inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} * 1024 * 1024;
inline constexpr std::size_t kMaxEntries = 4096;
inline constexpr std::size_t kMaxTotalBytes = std::size_t{256} * 1024 * 1024;

class ZipRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the entries of an archive held in memory, one by one as they are
// asked for, within kMaxEntryBytes each and kMaxTotalBytes together, so a
// small archive cannot make us hold gigabytes. `bytes` must outlive it.
class ZipReader {
public:
    ZipReader(std::string_view bytes, std::string_view name);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Has(const std::string& entry) const;
    // The entry's bytes; throws ZipRefusal when it is missing, damaged or
    // over a limit.
    std::string Read(const std::string& entry);

private:
    struct Archive;
    Archive* archive_;
    std::string name_;
    std::size_t budget_ = kMaxTotalBytes;
};

// A zip archive of the parts, in the order given, compressed.
std::string WriteZipParts(const std::vector<std::pair<std::string, std::string>>& parts);

} // namespace tarvek::docx
