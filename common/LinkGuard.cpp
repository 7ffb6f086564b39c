#include "common/LinkGuard.h"

#include "common/FileError.h"
#include "common/VbError.h"

#include <cerrno>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace tarvek::links {
namespace {

// The user data folders of the AppPaths objects alive in this process:
// saves into them must not leave them through a link (see CheckSaveTarget).
std::mutex dataFoldersMutex;
std::multiset<fs::path>& dataFolders()
{
    static std::multiset<fs::path> folders;
    return folders;
}

} // namespace

void RegisterDataFolder(const fs::path& folder)
{
    if (!folder.empty()) {
        const std::lock_guard lock(dataFoldersMutex);
        dataFolders().insert(fs::absolute(folder).lexically_normal());
    }
}

void UnregisterDataFolder(const fs::path& folder) noexcept
{
    if (folder.empty()) {
        return;
    }
    try {
        const std::lock_guard lock(dataFoldersMutex);
        const auto it = dataFolders().find(fs::absolute(folder).lexically_normal());
        if (it != dataFolders().end()) {
            dataFolders().erase(it);
        }
    } catch (...) {
        // The folder then stays guarded until the program ends: no harm.
    }
}

// Whether `path` is `folder` or lies below it (both absolute and normal).
bool IsWithin(const fs::path& path, const fs::path& folder)
{
    auto p = path.begin();
    for (const fs::path& part : folder) {
        if (part.empty()) {
            continue; // the trailing "" of "a/b/"
        }
        if (p == path.end() || *p != part) {
            return false;
        }
        ++p;
    }
    return true;
}

[[noreturn]] void RefuseLink(std::string_view name, const fs::path& real, const fs::path& folder)
{
    throw VbError(VbError::kBadFileNumber, "データフォルダの外を指すリンクは使えません: " + std::string(name) + " → " +
                                               real.string() + " (フォルダ " + folder.string() + ")");
}

fs::path RealPath(const fs::path& path)
{
    // Done by hand rather than with weakly_canonical: a dangling link must be
    // followed too, or a save would create the file it points to unchecked.
    std::vector<fs::path> pending; // components still to walk, last first
    auto push = [&pending](const fs::path& p) {
        std::vector<fs::path> parts;
        for (const fs::path& part : p.relative_path()) {
            parts.push_back(part);
        }
        pending.insert(pending.end(), parts.rbegin(), parts.rend());
    };
    const fs::path start = fs::absolute(path);
    fs::path result = start.root_path();
    push(start);
    int links = 0;
    while (!pending.empty()) {
        const fs::path part = std::move(pending.back());
        pending.pop_back();
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            result = result.parent_path();
            continue;
        }
        const fs::path next = result / part;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            result = next;
            continue;
        }
        // The system's own limit on links in one path.
        if (++links > 40) {
            throw fileError(ELOOP, "リンクをたどれません", path);
        }
        const fs::path target = fs::read_symlink(next, ec);
        if (ec) {
            throw fileError(ec.value(), "リンクをたどれません", next);
        }
        if (target.is_absolute()) {
            result = target.root_path();
        }
        push(target);
    }
    return result;
}

void CheckSaveTarget(const fs::path& target, const fs::path& real)
{
    const fs::path given = fs::absolute(target).lexically_normal();
    std::vector<fs::path> folders;
    {
        const std::lock_guard lock(dataFoldersMutex);
        folders.assign(dataFolders().begin(), dataFolders().end());
    }
    for (const fs::path& folder : folders) {
        const fs::path realFolder = RealPath(folder);
        if ((IsWithin(given, folder) || IsWithin(given, realFolder)) && !IsWithin(real, realFolder)) {
            RefuseLink(target.string(), real, folder);
        }
    }
}

} // namespace tarvek::links
