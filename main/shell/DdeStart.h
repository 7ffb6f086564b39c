#pragma once
// The program started "/DDE": no splash and no main window; the libraries
// as in a normal start, then the hidden window of the DDE mode with the
// server on the local link, until a client or the user ends it.

#include "common/AppPaths.h"
#include "main/shell/engine/CommandLine.h"

namespace tarvek::shell {

// Runs the DDE mode in the application's event loop; the exit status.
int RunDdeServer(const AppPaths& paths, const CommandLine& commandLine);

// Set (to anything) in the environment of a DDE-mode program run by a
// test: every dialog that opens is confirmed with its OK button, since no
// one sits at an offscreen run.
inline constexpr const char* kConfirmDialogsVariable = "TARVEK14_TEST_CONFIRM_DIALOGS";

} // namespace tarvek::shell
