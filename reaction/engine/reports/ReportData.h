#pragma once
// The report data block: the body record, the calculation's values kept
// beside it and the result windows' rows, as every report page of the
// reaction bodies reads them (the rd fields of ResultReportData). Both
// drivers load it before the first page; the result windows before the
// drawing hand-off.

#include "reaction/engine/ResultReportData.h"

#include <string_view>

namespace tarvek::reaction {
struct HanryokuState;
}

namespace tarvek::reaction::bodyreports {

// Copies the current body of `lib` into the rd fields of `data` (every
// call overwrites them; the window-filled part is read, not changed).
void LoadReportData(const HanryokuState& lib, ResultReportData& data);

// The spacing a list row prints for its spacing text: the leading number of
// the text up to its first "(" (the whole text when it has none), 0 for an
// empty text or "配置不可".
double ListSpacing(std::string_view spacingText);

} // namespace tarvek::reaction::bodyreports
