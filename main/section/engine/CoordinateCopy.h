#pragma once
// The choice of the line whose points are copied into the line being edited
// ("座標データコピー"): the lines offered and the line a tab copies into.

#include "common/MessageSink.h"

#include <string>
#include <vector>

namespace tarvek::section {

// The lines offered, the list index being the section line number: "地表面",
// "すべり面", "定着地盤", then "地層線 ①" .. "地層線 ⑳".
std::vector<std::string> CopyLineItems();

// The line the window's tab copies into: tab 0 the ground surface, tab 1
// strata line strataChoice + 3, tabs 2 and 3 the slip surface and the
// anchorage ground.
int CopyDestinationLine(int tab, int strataChoice);

// The warning when no line is chosen.
Message CopyNoChoiceMessage();

} // namespace tarvek::section
