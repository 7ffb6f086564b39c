#pragma once
// The zip side of a .docx: reading the parts of a package held in memory,
// with limits, and writing a package from named parts. Outside bytes (a
// template a user may have edited) are never trusted: an entry larger than
// kMaxEntryBytes, more entries than kMaxEntries, or a damaged archive is
// refused with a ZipRefusal naming the package.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::docx {

inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} * 1024 * 1024;
inline constexpr std::size_t kMaxEntries = 4096;

class ZipRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every entry of the archive by name (directories left out). `name` is only
// used in messages.
std::map<std::string, std::string> ReadZipParts(std::string_view archive, std::string_view name);

// A zip archive of the parts, in the order given, compressed.
std::string WriteZipParts(const std::vector<std::pair<std::string, std::string>>& parts);

} // namespace tarvek::docx
