#pragma once
// Symbolic links and the user data folder: where a path really leads, and
// the rule that a link inside a data folder must not lead a save or a look-up
// out of it. AppPaths registers its user data folder here; AtomicFile checks
// every save against the registered folders.

#include <filesystem>
#include <string_view>

namespace tarvek::links {

// Registers (and forgets again) a user data folder of a live AppPaths.
void RegisterDataFolder(const std::filesystem::path& folder);
void UnregisterDataFolder(const std::filesystem::path& folder) noexcept;

// Whether `path` is `folder` or lies below it (both absolute and normal).
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

// Throws VbError 52 naming the link `name`, where it leads and the folder it
// must not leave.
[[noreturn]] void RefuseLink(std::string_view name, const std::filesystem::path& real,
                             const std::filesystem::path& folder);

// `path` with every symbolic link in it replaced by what it points to,
// dangling links included; parts that do not exist are kept. Throws VbError
// on a loop of links.
std::filesystem::path RealPath(const std::filesystem::path& path);

// Refuses (VbError 52) a save to `target`, whose links lead to `real`, when
// `target` lies in a registered user data folder and `real` does not.
void CheckSaveTarget(const std::filesystem::path& target, const std::filesystem::path& real);

} // namespace tarvek::links
