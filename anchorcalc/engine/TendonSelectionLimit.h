#pragma once
// How many tendon types one calculation may examine, and the refusal the
// selection windows show when more are ticked.

#include "common/MessageSink.h"

#include <optional>

namespace tarvek::anchor {

// Tendon types one calculation examines at most (30 are accepted, 31 not).
inline constexpr int kMaxTendonsAtOnce = 30;

// Nothing for up to kMaxTendonsAtOnce ticked types; otherwise the refusal:
// caption "選択エラー", exclamation icon, the count and the limit on two
// lines.
std::optional<Message> TendonCountRefusal(int checkedCount);

} // namespace tarvek::anchor
