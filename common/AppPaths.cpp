#include "common/AppPaths.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/LinkGuard.h"
#include "common/VbError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tarvek {
namespace fs = std::filesystem;

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The Windows file system ignored case; folder names in settings and in the
// code disagree ("DirOrov", "Dirorov"). Only ASCII letters fold: the
// Japanese names have no case.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool existsNoFollow(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The on-disk spelling of `name` inside `folder`: the exact name when it
// exists, else the first (in byte order, so the choice is stable) that
// differs only in case, else `name` itself.
std::string matchComponent(const fs::path& folder, const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || existsNoFollow(folder / name)) {
        return name;
    }
    std::error_code ec;
    std::string best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (equalsIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
            best = std::move(candidate);
        }
    }
    return best.empty() ? name : best;
}

[[noreturn]] void refuseName(std::string_view what, std::string_view name)
{
    throw VbError(VbError::kBadFileNumber, std::string(what) + ": " + std::string(name));
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

fs::path homeDir()
{
    std::string home = environment("HOME");
    if (!home.empty()) {
        return home;
    }
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    throw VbError(VbError::kPathNotFound, "ホームフォルダが分かりません ($HOME が設定されていません)");
}

fs::path executablePath(std::string_view exePath)
{
    std::error_code ec;
    if (exePath.find('/') != std::string_view::npos) {
        fs::path exe = fs::weakly_canonical(fs::absolute(fs::path(exePath), ec), ec);
        if (!ec) {
            return exe;
        }
    }
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return exe;
    }
    return fs::current_path(ec) / "tarvek14";
}

fs::path makeTemporaryDir(fs::path parent)
{
    if (parent.empty()) {
        std::string tmp = environment("TMPDIR");
        parent = tmp.empty() ? fs::path("/tmp") : fs::path(tmp);
    }
    // mkdtemp makes the folder 0700: hand-off files of one user stay
    // unreadable to the others on a shared machine.
    std::string pattern = (parent / "tarvek14-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw fileError(errno, "一時フォルダを作れません", parent);
    }
    return pattern;
}

// Writes a copy of `source` for `target` into `batch`, which gives it its
// name later.
void copyFile(const fs::path& source, const fs::path& target, AtomicFile::Batch& batch)
{
    int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw fileError(errno, "ファイルを開けません", source);
    }
    try {
        AtomicFile out = batch.open(target);
        char buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throw fileError(errno, "ファイルを読めません", source);
            }
            if (n == 0) {
                break;
            }
            out.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        }
        batch.add(std::move(out));
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

// The names in each user folder that the first-start copy looks at, read
// once: asking the disk for the whole folder again for each of its hundreds
// of new files made the copy's time grow with the square of their count.
// The copy's own new names are noted as it goes, so that two factory names
// differing only in case still land as one file, as when each file was in
// place before the next was looked at.
class FolderNames {
public:
    // As matchComponent(folder, name).
    std::string match(const fs::path& folder, const std::string& name)
    {
        if (name.empty() || name == "." || name == "..") {
            return name;
        }
        const std::set<std::string>* names = namesIn(folder);
        if (names == nullptr) {
            return matchComponent(folder, name);
        }
        if (names->count(name) != 0) {
            return name;
        }
        // In byte order: the first that matches is the one matchComponent picks.
        for (const std::string& candidate : *names) {
            if (equalsIgnoringCase(candidate, name)) {
                return candidate;
            }
        }
        return name;
    }

    void note(const fs::path& path)
    {
        if (std::set<std::string>* names = namesIn(path.parent_path())) {
            names->insert(path.filename().string());
        }
    }

private:
    // Null for a folder that cannot be listed: it is then asked each time.
    std::set<std::string>* namesIn(const fs::path& folder)
    {
        auto found = folders_.find(folder);
        if (found == folders_.end()) {
            std::optional<std::set<std::string>> names;
            std::error_code ec;
            fs::directory_iterator it(folder, ec);
            if (!ec) {
                names.emplace();
                for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
                    names->insert(it->path().filename().string());
                }
            }
            if (ec && ec != std::errc::no_such_file_or_directory) {
                names.reset();
            }
            found = folders_.emplace(folder, std::move(names)).first;
        }
        return found->second ? &*found->second : nullptr;
    }

    std::map<fs::path, std::optional<std::set<std::string>>> folders_;
};

// `real` (a path below `realFolder`) spelled below `folder`, so the caller's
// spelling of the folder itself (which may be a link) is kept.
fs::path below(const fs::path& folder, const fs::path& real, const fs::path& realFolder)
{
    const fs::path relative = real.lexically_relative(realFolder);
    return relative.empty() || relative == "." ? folder : folder / relative;
}

} // namespace

AppPaths AppPaths::fromEnvironment(std::string_view exePath)
{
    fs::path programDir = executablePath(exePath).parent_path();

    std::string factory = environment("TARVEK14_FACTORY_DATA");
    fs::path factoryDir = factory.empty() ? (programDir / ".." / "share" / "tarvek14").lexically_normal()
                                          : fs::absolute(fs::path(factory));

    fs::path userDir;
    std::string dataHome = environment("TARVEK14_DATA_HOME");
    std::string xdgDataHome = environment("XDG_DATA_HOME");
    if (!dataHome.empty()) {
        userDir = fs::absolute(fs::path(dataHome));
    } else if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid by its own rules and ignored.
        userDir = fs::path(xdgDataHome) / "tarvek14";
    } else {
        userDir = homeDir() / ".local" / "share" / "tarvek14";
    }
    return AppPaths(std::move(programDir), std::move(factoryDir), std::move(userDir));
}

AppPaths::AppPaths(fs::path programDir, fs::path factoryDataDir, fs::path userDataDir, fs::path temporaryParent)
    : programDir_(std::move(programDir)), factoryDataDir_(std::move(factoryDataDir)),
      userDataDir_(std::move(userDataDir)), temporaryDir_(makeTemporaryDir(std::move(temporaryParent)))
{
    links::RegisterDataFolder(userDataDir_);
}

AppPaths::~AppPaths()
{
    links::UnregisterDataFolder(userDataDir_);
    if (!temporaryDir_.empty()) {
        std::error_code ec;
        fs::remove_all(temporaryDir_, ec);
    }
}

AppPaths::AppPaths(AppPaths&& other) noexcept
    : programDir_(std::move(other.programDir_)), factoryDataDir_(std::move(other.factoryDataDir_)),
      userDataDir_(std::exchange(other.userDataDir_, {})), temporaryDir_(std::exchange(other.temporaryDir_, {}))
{
}

AppPaths& AppPaths::operator=(AppPaths&& other) noexcept
{
    if (this != &other) {
        if (!temporaryDir_.empty()) {
            std::error_code ec;
            fs::remove_all(temporaryDir_, ec);
        }
        links::UnregisterDataFolder(userDataDir_);
        programDir_ = std::move(other.programDir_);
        factoryDataDir_ = std::move(other.factoryDataDir_);
        userDataDir_ = std::exchange(other.userDataDir_, {});
        temporaryDir_ = std::exchange(other.temporaryDir_, {});
    }
    return *this;
}

fs::path AppPaths::resolve(std::string_view relative) const
{
    if (!relative.empty() && isSeparator(relative.front())) {
        refuseName("データフォルダの外を指すパスは使えません", relative);
    }
    if (relative.size() >= 2 && relative[1] == ':') {
        refuseName("ドライブ名の付いたパスは使えません", relative);
    }
    fs::path result = userDataDir_;
    bool onDisk = true;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = start;
        while (end < relative.size() && !isSeparator(relative[end])) {
            ++end;
        }
        std::string part(relative.substr(start, end - start));
        start = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == ".." || part.find('\0') != std::string::npos) {
            refuseName("データフォルダの外を指すパスは使えません", relative);
        }
        if (onDisk) {
            part = matchComponent(result, part);
            onDisk = existsNoFollow(result / part);
        }
        result /= part;
    }
    // A link inside the folder may point anywhere; what it leads to must
    // still be inside, and the caller gets the real place.
    const fs::path realFolder = links::RealPath(userDataDir_);
    const fs::path real = links::RealPath(result);
    if (!links::IsWithin(real, realFolder)) {
        links::RefuseLink(relative, real, userDataDir_);
    }
    return below(userDataDir_, real, realFolder);
}

fs::path AppPaths::resolveIn(const fs::path& folder, std::string_view bareName)
{
    if (bareName.empty() || bareName == "." || bareName == ".." ||
        bareName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        refuseName("ファイル名だけを指定してください", bareName);
    }
    const fs::path result = folder / matchComponent(folder, std::string(bareName));
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(result, ec))) {
        return result;
    }
    // A bare name stays in its folder, through a link too.
    const fs::path realFolder = links::RealPath(folder);
    const fs::path real = links::RealPath(result);
    if (!links::IsWithin(real, realFolder)) {
        links::RefuseLink(bareName, real, folder);
    }
    return below(folder, real, realFolder);
}

fs::path AppPaths::matchCase(const fs::path& path)
{
    fs::path result = path.root_path();
    bool onDisk = true;
    for (const fs::path& element : path.relative_path()) {
        std::string part = element.string();
        if (onDisk && !part.empty()) {
            const fs::path folder = result.empty() ? fs::path(".") : result;
            part = matchComponent(folder, part);
            onDisk = existsNoFollow(folder / part);
        }
        result /= part;
    }
    return result;
}

std::vector<fs::path> AppPaths::ensureUserData() const
{
    std::error_code ec;
    fs::create_directories(userDataDir_, ec);
    if (ec) {
        throw fileError(ec.value(), "データフォルダを作れません", userDataDir_);
    }
    if (!fs::is_directory(factoryDataDir_, ec)) {
        throw VbError(VbError::kPathNotFound, "出荷時のデータフォルダが見つかりません: " + factoryDataDir_.string());
    }

    std::string failures;
    int firstError = 0;
    auto noteFailure = [&](int number, const std::string& text) {
        failures += "\n" + text;
        if (firstError == 0) {
            firstError = number;
        }
    };

    // Waiting on the disk for each of the thousand-odd files made a first
    // start take seconds: the copies are made durable together instead.
    // Keep: a file that appears before its copy is placed (a second program
    // starting at the same moment) is the one that stays.
    AtomicFile::Batch batch(AtomicFile::Batch::Existing::Keep);
    FolderNames folderNames;
    fs::recursive_directory_iterator it(factoryDataDir_, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::path relative = it->path().lexically_relative(factoryDataDir_);
        // The user's folders may be spelled differently ("Dirorov" made by
        // hand): reuse them rather than create a second folder beside them.
        fs::path target = userDataDir_;
        for (const fs::path& element : relative) {
            target /= folderNames.match(target, element.string());
        }

        std::error_code entryError;
        if (it->is_directory(entryError)) {
            fs::create_directories(target, entryError);
            if (entryError) {
                noteFailure(vbErrorNumberForErrno(entryError.value()),
                            fileError(entryError.value(), "フォルダを作れません", target).what());
            } else {
                folderNames.note(target);
            }
            continue;
        }
        if (!it->is_regular_file(entryError) || existsNoFollow(target)) {
            continue;
        }
        try {
            copyFile(it->path(), target, batch);
            folderNames.note(target);
        } catch (const VbError& e) {
            noteFailure(e.number(), e.what());
        }
    }
    if (ec) {
        noteFailure(vbErrorNumberForErrno(ec.value()),
                    fileError(ec.value(), "出荷時のデータを読めません", factoryDataDir_).what());
    }
    AtomicFile::Batch::Outcome outcome = batch.commit();
    for (const AtomicFile::Batch::Failure& failure : outcome.failed) {
        noteFailure(failure.error.number(), failure.error.what());
    }
    if (!failures.empty()) {
        throw VbError(firstError, "データファイルを用意できませんでした:" + failures);
    }
    return std::move(outcome.saved);
}

} // namespace tarvek
