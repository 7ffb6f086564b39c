/*
 * Reserves a scratch file by creating it, trying the numbered names in order until one did not
 * exist before. Failure to make the folder or the file is reported as RescueFileError with the
 * path in its text.
 */
#include "cad/slopecommands/engine/common/RescueFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tarvek::cad::slope {

namespace {

constexpr int kRescueNameCount = 10000;

std::string rescueFailure(const std::filesystem::path& folder, const std::string& reason)
{
    return "一時ファイルを作成できません: " + folder.string() + " (" + reason + ")";
}

} // namespace

std::filesystem::path CreateUniqueRescueFileName(const std::filesystem::path& temporaryDir)
{
    if (temporaryDir.empty()) {
        throw RescueFileError(rescueFailure(temporaryDir, "一時フォルダがありません"));
    }
    const std::filesystem::path folder = temporaryDir / "TEMP";
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        throw RescueFileError(rescueFailure(folder, ec ? ec.message() : "フォルダではありません"));
    }
    for (int n = 0; n < kRescueNameCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "~dro%04d.tmp", n);
        const std::filesystem::path candidate = folder / name;
        // O_EXCL makes the existence test and the creation one step, so two processes trying the
        // same number cannot both succeed. The empty file left behind keeps the name taken after
        // the close.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        // Only a taken name moves on to the next number; another error, such as a denied
        // permission, ends the search at once.
        if (errno != EEXIST) {
            throw RescueFileError(rescueFailure(candidate, std::strerror(errno)));
        }
    }
    throw RescueFileError(rescueFailure(folder, "~dro0000.tmp から ~dro9999.tmp まですべて使用中です"));
}

} // namespace tarvek::cad::slope
