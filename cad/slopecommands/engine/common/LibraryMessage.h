#pragma once
// How the library's commands tell the user something outside their
// dialogs: a box through the library's message sink when the forms have put
// one there, else a line on the host's guide line.

#include "common/MessageSink.h"

#include <memory>
#include <string>

namespace tarvek::cad {
class HostView;
}

namespace tarvek::cad::slope {

// `text` in a box with `icon` when `messages` is set; otherwise on the
// guide line of `host`, and nowhere without a host.
void ShowLibraryMessage(const std::shared_ptr<MessageSink>& messages, MessageIcon icon, const std::string& text,
                        HostView* host);

} // namespace tarvek::cad::slope
