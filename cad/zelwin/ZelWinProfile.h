#pragma once
// The CAD program's profile: "ZelWin.ini" in the user data folder, read into
// the host's AppProfile at start and written back whole at the end, so that
// the commands' settings and the link setting last between sessions.

#include "platform/cadcmd/HostStrings.h"

#include <filesystem>

namespace tarvek::cad {

inline constexpr const char* kZelWinProfileName = "ZelWin.ini";

// Every entry of the file; a missing file reads as an empty profile.
// VbError for a file that exists and cannot be read.
void ReadZelWinProfile(const std::filesystem::path& file, AppProfile& profile);
// Writes every value into the file (atomically), keeping the entries and
// comments of the file that the profile does not hold; makes the folder.
void WriteZelWinProfile(const std::filesystem::path& file, const AppProfile& profile);

} // namespace tarvek::cad
