#pragma once
// What a command says while the window or report it leads to is not part of
// the program yet. One text for every library, so users always read the
// same words.

#include <string_view>

namespace tarvek {

inline constexpr std::string_view kWindowNotAvailableText = "この画面はまだ使用できません。";
inline constexpr std::string_view kReportsNotAvailableText = "帳票出力はまだ使用できません。";

} // namespace tarvek
