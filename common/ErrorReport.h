#pragma once
// The message box of a step that failed with an exception: the step, the
// error number of the engine's typed errors, and the description, under
// "エラー" as the old forms showed it from their error traps. Engines and
// windows use the same one.

#include "common/MessageSink.h"

#include <exception>
#include <string_view>

namespace tarvek {

Message RunErrorMessage(std::string_view step, const std::exception& error);

void ShowRunError(MessageSink& sink, std::string_view step, const std::exception& error);

} // namespace tarvek
