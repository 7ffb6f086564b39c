#pragma once
// What a command says while the window or report it leads to is not part of
// the program yet. One text and one box for every library, so users always
// read the same words. Engines say it too (a library the program gave no
// windows), so it goes through the message sink, not through Qt.

#include "common/MessageSink.h"

#include <string>
#include <string_view>

namespace tarvek {

inline constexpr std::string_view kWindowNotAvailableText = "この画面はまだ使用できません。";
inline constexpr std::string_view kReportsNotAvailableText = "帳票出力はまだ使用できません。";

// The box that says so: an information box unless the caller warns.
inline void ShowNotAvailable(MessageSink& sink, std::string_view text = kWindowNotAvailableText,
                             MessageIcon icon = MessageIcon::Information)
{
    Message message;
    message.text = std::string(text);
    message.icon = icon;
    sink.show(message);
}

} // namespace tarvek
