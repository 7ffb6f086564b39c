#pragma once
// Starting another program (TARVEK14 from the anchor plan command) with an
// argument list, never a command line for a shell: a path or an argument that
// came from a setting or a file is handed over as it is and is never parsed.
// The new program gets the CAD program's environment and current folder.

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

// An argument text as the old calls wrote it (" /DDE#123") as a list: split at
// blanks, empty pieces dropped. No quoting is honoured, which no caller needs.
std::vector<std::string> SplitArgumentText(const std::string& text);

} // namespace tarvek::cad
