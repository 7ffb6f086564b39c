#pragma once
// Small helpers shared by the result dialog and the dialogs it opens.

#include "common/MessageSink.h"

#include <QString>

#include <exception>
#include <string>
#include <string_view>

namespace tarvek::anchor::forms::ResultFormSupport {

// Shows a step that failed with its error number (for the engine's typed
// errors) and description, as the old forms did from their error traps.
void ShowRunError(MessageSink& sink, std::string_view step, const std::exception& error);

inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

inline std::string u8(const QString& text)
{
    return text.toStdString();
}

} // namespace tarvek::anchor::forms::ResultFormSupport
