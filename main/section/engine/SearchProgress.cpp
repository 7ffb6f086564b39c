#include "main/section/engine/SearchProgress.h"

#include <string>

namespace tarvek::section {

bool ConfirmStop(SearchProgress& progress, MessageSink& sink)
{
    Message m;
    m.text = std::string(kConfirmStopSearch);
    m.icon = MessageIcon::Question;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::No;
    if (sink.show(m) != MessageAnswer::Yes)
        return false;
    progress.StopRequested = -1;
    return true;
}

int ScaffoldPictureOf(int toggleValue)
{
    return toggleValue == 1 ? 1 : 2;
}

} // namespace tarvek::section
