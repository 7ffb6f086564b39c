/*
 * Sends a text to one place only: the message sink takes precedence, and the host's guide line is
 * used just when there is no sink.
 */
#include "cad/slopecommands/engine/common/LibraryMessage.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::slope {

void ShowLibraryMessage(const std::shared_ptr<MessageSink>& messages, MessageIcon icon, const std::string& text,
                        HostView* host)
{
    if (messages) {
        Message message;
        message.text = text;
        message.icon = icon;
        messages->show(message);
        return;
    }
    if (host)
        host->ShowGuideText(text);
}

} // namespace tarvek::cad::slope
