/*
 * Looks up files by pattern and takes path texts apart, accepting both the backslash and the slash
 * as separator. DirEx passes a path to lookUp, which splits it into folder and pattern, has
 * AppPaths find the folder, and returns one matching name without its folder, or an empty text.
 * The remaining functions work on the text alone and never touch the disk. GetDir and ExtractExt
 * build on GetFileName and GetFileExt and cut off what those return.
 */
#include "common/TvFileUtil.h"

#include "common/AppPaths.h"
#include "common/VbError.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarvek::TvFileUtil {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparators = "\\/";

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character. The matcher uses this to step over whole
// characters.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Wildcard match as the Windows lookup did it: "*" any run, "?" one
// character (a whole UTF-8 sequence), letters ignoring ASCII case.
bool matchesPattern(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the latest star and the place in the name where its run begins; the run is
            // empty at first and grows only when a later mismatch demands it.
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            ++n;
            while (n < name.size() && isContinuationByte(name[n])) {
                ++n;
            }
        } else if (p < pattern.size() && asciiUpper(pattern[p]) == asciiUpper(name[n])) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            // On a mismatch the latest star takes in one more character and matching resumes just
            // after it. For a*c against abc, the c fails on b, the star takes the b, and c then
            // matches. Earlier stars need no second try.
            p = starPattern + 1;
            do {
                ++starName;
            } while (starName < name.size() && isContinuationByte(name[starName]));
            n = starName;
        } else {
            return false;
        }
    }
    // Stars left over match an empty rest; any other leftover in the pattern means the name was
    // too short.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

bool isHiddenName(std::string_view name)
{
    return !name.empty() && name.front() == '.';
}

std::string lookUp(std::string_view path, int attributes)
{
    const std::size_t cut = path.find_last_of(kSeparators);
    // The separator stays with the folder, so a file directly under the root gets / and not an
    // empty folder. Without a separator the current folder is searched.
    std::string folderText = cut == std::string_view::npos ? std::string(".") : std::string(path.substr(0, cut + 1));
    std::string pattern(cut == std::string_view::npos ? path : path.substr(cut + 1));
    std::replace(folderText.begin(), folderText.end(), '\\', '/');

    const fs::path folder = AppPaths::matchCase(fs::path(folderText));
    if (!fs::is_directory(folder)) {
        return {};
    }
    const bool wantFolders = (attributes & kAttrDirectory) != 0;
    const bool wantHidden = (attributes & kAttrHidden) != 0;
    if (pattern.empty()) {
        // A path ending in a separator, asked for with the directory attribute, answers "." when
        // the folder exists. Without that attribute it lists files as * would.
        if (wantFolders) {
            return ".";
        }
        pattern = "*";
    }
    // The old form for every file. Taken literally it would miss names without a dot.
    if (pattern == "*.*") {
        pattern = "*";
    }

    auto acceptable = [&](const fs::path& entry) {
        const std::string name = entry.filename().string();
        if (isHiddenName(name) && !wantHidden) {
            return false;
        }
        // With an error code instead of an exception, an entry whose status cannot be read is
        // merely passed over, and the scan goes on.
        std::error_code ec;
        const fs::file_status status = fs::status(entry, ec);
        if (ec) {
            return false;
        }
        // The directory attribute adds folders to the answer; it does not shut files out.
        return fs::is_directory(status) ? wantFolders : true;
    };

    if (pattern.find_first_of("*?") == std::string::npos) {
        // Without a wildcard no scan is needed. The name returned is that of the entry resolveIn
        // gives, not the pattern's own spelling.
        const fs::path entry = AppPaths::resolveIn(folder, pattern);
        return acceptable(entry) ? entry.filename().string() : std::string();
    }

    // The first match in name order, so that the answer does not depend on
    // the order the file system happens to list a folder in.
    std::string first;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The tests run from cheap to dear, so the file status is asked only for a name that
        // matches and would replace the current answer. Order is by bytes, so capitals come before
        // small ASCII letters.
        if ((first.empty() || name < first) && matchesPattern(name, pattern) && acceptable(it->path())) {
            first = std::move(name);
        }
    }
    return first;
}

} // namespace

std::string DirEx(std::string_view path, int attributes)
{
    // An empty path and one of spaces only both end here, before lookUp could take them for a
    // pattern in the current folder.
    if (path.find_first_not_of(' ') == std::string_view::npos) {
        return {};
    }
    // A lookup that the file system refuses (no such drive, a loop of links,
    // a name too long, no permission) or that resolveIn refuses answers ""
    // as the old lookup did. Anything else (memory, a fault of ours) is no
    // answer about the path and goes to the caller.
    try {
        return lookUp(path, attributes);
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    } catch (const VbError&) {
        return {};
    }
}

std::string AddLastEnMark(std::string_view path)
{
    if (!path.empty() && isSeparator(path.back())) {
        return std::string(path);
    }
    const std::size_t last = path.find_last_of(kSeparators);
    return std::string(path) + (last == std::string_view::npos ? '/' : path[last]);
}

std::string ExtractLastEnMark(std::string_view path)
{
    // Only one separator is removed, so a// becomes a/.
    if (!path.empty() && isSeparator(path.back())) {
        path.remove_suffix(1);
    }
    return std::string(path);
}

std::string GetDir(std::string_view fullPath)
{
    const std::string name = GetFileName(fullPath);
    if (name.size() >= fullPath.size()) {
        return std::string(fullPath);
    }
    // Cutting by the length of the name keeps the separator: C:\data\a.txt gives C:\data\. A path
    // without a dot has an empty name and is returned whole.
    return std::string(fullPath.substr(0, fullPath.size() - name.size()));
}

std::string GetFileName(std::string_view fullPath)
{
    // A path with no dot anywhere is taken as a folder and has no file name, so C:\data gives an
    // empty text.
    if (fullPath.find('.') == std::string_view::npos) {
        return {};
    }
    std::size_t cut = fullPath.find_last_of(kSeparators);
    // The colon counts only when there is no separator, as in C:a.txt, which gives a.txt.
    if (cut == std::string_view::npos) {
        cut = fullPath.find_last_of(':');
    }
    return std::string(cut == std::string_view::npos ? fullPath : fullPath.substr(cut + 1));
}

std::string ExtractExt(std::string_view fileName)
{
    const std::string ext = GetFileExt(fileName);
    if (ext.empty()) {
        return std::string(fileName);
    }
    // The extra 1 is the dot, which GetFileExt leaves out. Only the last extension goes: a.tar.gz
    // becomes a.tar.
    return std::string(fileName.substr(0, fileName.size() - ext.size() - 1));
}

std::string GetFileExt(std::string_view fileName)
{
    const std::size_t dot = fileName.find_last_of('.');
    return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(dot + 1));
}

} // namespace tarvek::TvFileUtil
