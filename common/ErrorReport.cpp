#include "common/ErrorReport.h"

#include "common/VbError.h"

#include <string>

namespace tarvek {

Message RunErrorMessage(std::string_view step, const std::exception& error)
{
    std::string text(step);
    text += "\r";
    if (const auto* vbError = dynamic_cast<const VbError*>(&error)) {
        text += "エラー番号：" + std::to_string(vbError->number()) + "\r";
    }
    text += "エラー内容：";
    text += error.what();
    Message m;
    m.text = std::move(text);
    m.caption = "エラー";
    m.icon = MessageIcon::Critical;
    return m;
}

void ShowRunError(MessageSink& sink, std::string_view step, const std::exception& error)
{
    sink.show(RunErrorMessage(step, error));
}

} // namespace tarvek
