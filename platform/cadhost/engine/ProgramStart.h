#pragma once
// Starting another program (TARVEK14 from the anchor plan command) with an
// argument list, never a command line for a shell: a path or an argument that
// came from a setting or a file is handed over as it is and is never parsed.
// The new program gets the CAD program's environment and current folder.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad {

// Starts `path` (an executable's path, not looked up in PATH) with `args`
// (without the program name) and does not wait for it; it is reaped when it
// ends. False when it could not be started (missing, not executable).
bool StartProgram(const std::string& path, const std::vector<std::string>& args);

// Starts it and waits: its exit status, or nullopt when it could not be
// started or did not end normally.
std::optional<int> RunProgram(const std::string& path, const std::vector<std::string>& args);

// How a program run with a time limit ended.
struct ProgramRun {
    enum class End { Exited, NotStarted, TimedOut, Killed };
    End end = End::NotStarted;
    // The exit status when it exited.
    int status = 0;
};

// Starts it and waits at most `limit`: a program still running then is
// killed, together with the programs it started (it runs in a process group
// of its own), and waited for. Its standard input is empty (/dev/null); its
// standard output and error go to `output` (created or emptied) when one is
// given, else where the caller's go.
ProgramRun RunProgramWithin(const std::string& path, const std::vector<std::string>& args,
                            std::chrono::milliseconds limit, const std::filesystem::path& output = {});

// An argument text as the old calls wrote it (" /DDE#123") as a list: split at
// blanks, empty pieces dropped. No quoting is honoured, which no caller needs.
std::vector<std::string> SplitArgumentText(const std::string& text);

} // namespace tarvek::cad
