/*
 * Builds one critical message from a failed step's name and the exception that stopped it, and
 * hands it to the sink.
 */
#include "anchorcalc/forms/ResultFormSupport.h"

#include "common/VbError.h"

namespace tarvek::anchor::forms::ResultFormSupport {

void ShowRunError(MessageSink& sink, std::string_view step, const std::exception& error)
{
    std::string text(step);
    text += "\r";
    // Only a VbError has a number; other exceptions go straight to the description.
    if (const auto* vbError = dynamic_cast<const VbError*>(&error)) {
        text += "エラー番号：" + std::to_string(vbError->number()) + "\r";
    }
    text += "エラー内容：";
    text += error.what();
    Message m;
    m.text = std::move(text);
    m.caption = "エラー";
    m.icon = MessageIcon::Critical;
    sink.show(m);
}

} // namespace tarvek::anchor::forms::ResultFormSupport
