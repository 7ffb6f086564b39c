#pragma once
// What the command line asks of a start: the start mode (the user's normal
// start, the CAD program's DDE client, the CAD program's anchor command) and
// the project file to open, and the outside update program beside the
// executable. No window is touched here: the program's start acts on it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::shell {

inline constexpr std::int16_t kStartNormal = 1;
inline constexpr std::int16_t kStartDdeServer = 2;
inline constexpr std::int16_t kStartCadLink = 3;

struct CommandLine {
    std::string ArgumentText; // the whole text after the program name
    std::int16_t StartMode = kStartNormal;
    // The caller's window behind "#" of a "/DDE" start; 0 when none was given
    // or it is no number.
    std::int32_t DdeCallerWindow = 0;
};

// The arguments after the program name, joined by single blanks, as the one
// argument text the old command line was.
std::string JoinArguments(int argc, const char* const* argv);

// Cuts the switch at the last "#" (the text behind it belongs to the switch
// only) and picks the mode; switches are case-sensitive.
CommandLine ReadCommandLine(std::string argumentText);

// The project file a normal start opens (OpenCommandLineFile): the whole
// argument text, not cut at "#", without surrounding double quotes; empty
// when nothing was given.
std::string CommandLineFile(std::string_view argumentText);

// An outside program to start detached, with its arguments.
struct ExternalCommand {
    std::filesystem::path Program;
    std::vector<std::string> Arguments;
};

// The update program "Wendrill" beside the executable (LaunchWendrill):
// nothing when it is not installed there. `userRequest` non-zero is the help
// menu's request, which adds "FromUser".
std::optional<ExternalCommand> WendrillCommand(const std::filesystem::path& programDir, std::int16_t userRequest);

} // namespace tarvek::shell
