#pragma once
// Opening a help document or a web page with the desktop's program for it:
// the help buttons of the windows and the links of the settings and
// supplier windows. Only two kinds of target are opened:
//   - a file of the program's own (under the program folder, the factory
//     data or the user data folder, after links are followed) that is a
//     regular file and not executable;
//   - an http or https address with a host (WebLink::IsOpenableAddress).
// Anything else (a relative path, a file elsewhere, a program, a script, a
// folder, another URL scheme) is refused and nothing is started. The target
// goes to the desktop as one URL, never through a shell or a command line,
// so no part of it can become an argument or a command.
//
// Failure is reported only through the result; the callers show nothing.

#include "common/AppPaths.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QUrl;

namespace tarvek::forms {

// The URL the target would be opened as, or nullopt when it is refused.
std::optional<QUrl> OpenableTarget(const QString& target, const AppPaths& paths);

// True when the desktop opened the target.
bool OpenWithShell(const QString& target, const AppPaths& paths);

// What hands a URL to the desktop; QDesktopServices::openUrl unless replaced
// (tests replace it so that nothing starts). Null restores it.
using ShellOpener = std::function<bool(const QUrl&)>;
void SetShellOpener(ShellOpener opener);

} // namespace tarvek::forms
