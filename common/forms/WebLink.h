#pragma once
// Opening a web address from a link of the explanation and selection
// windows. The addresses come from a settings file that the user can edit,
// so only web pages are opened: an http or https address with a host, in
// the desktop's browser. Anything else (a file, a program, a script
// address) is refused with a message and nothing is started.

#include "common/MessageSink.h"

#include <QString>

#include <functional>

class QUrl;

namespace tarvek::forms::WebLink {

// True for a well-formed http:// or https:// address with a host.
bool IsOpenableAddress(const QString& address);

// Opens the address in the browser. An empty address (not set up) and a
// refused one are reported through `sink`; false then, and false when the
// desktop could not start a browser (reported too).
bool Open(const QString& address, MessageSink& sink);

// What hands an address to the desktop; QDesktopServices::openUrl unless
// replaced (tests replace it so that no browser starts). Null restores it.
using Opener = std::function<bool(const QUrl&)>;
void SetOpener(Opener opener);

} // namespace tarvek::forms::WebLink
