#pragma once
// Rescue files of the library's commands: "~dro0000.tmp" to "~dro9999.tmp"
// in a "TEMP" folder of the private temporary folder (never beside the
// program, whose folder is read-only once installed and shared by users).

#include <filesystem>
#include <stdexcept>

namespace tarvek::cad::slope {

class RescueFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes `temporaryDir`/TEMP when missing and creates the first free name in
// it as a new empty file of our own (mode 0600), created exclusively so that
// no two callers and no file left by an earlier run ever share it; the
// caller writes it and removes it. A missing or empty `temporaryDir`, a TEMP
// that cannot be made, or all 10000 names taken is RescueFileError naming
// the folder.
std::filesystem::path CreateUniqueRescueFileName(const std::filesystem::path& temporaryDir);

} // namespace tarvek::cad::slope
