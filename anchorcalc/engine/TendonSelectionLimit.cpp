/*
 * Turns a count of ticked tendons into a warning message once it exceeds kMaxTendonsAtOnce; a
 * count equal to the limit passes and yields no message.
 */
#include "anchorcalc/engine/TendonSelectionLimit.h"

#include <string>

namespace tarvek::anchor {

std::optional<Message> TendonCountRefusal(int checkedCount)
{
    if (checkedCount <= kMaxTendonsAtOnce) {
        return std::nullopt;
    }
    Message message;
    message.text = "テンドンが" + std::to_string(checkedCount) + "個選択されています。" + "\r" +
                   "一度に検討できるテンドン数を30個までです。検討数を減らして下さい。";
    message.caption = "選択エラー";
    message.icon = MessageIcon::Exclamation;
    return message;
}

} // namespace tarvek::anchor
