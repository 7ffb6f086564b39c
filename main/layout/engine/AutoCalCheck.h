#pragma once
// The search's conditions check run on the layout-conditions dialog's
// working copy: what the check reads of the copy, the case and the dialog's
// entries, and its answer in the dialog's terms. The section list reaches
// the working site frames only when the check gets to the sections.

#include "main/layout/engine/LayoutConditionsSet.h"

#include <cstdint>

namespace tarvek::layout {

// hanType: the reaction-body library's HanType; the inclination limits are
// the anchor library's, fetched when "計算開始" is pressed.
ConditionsCheckResult CheckAutoCalConditions(AutoCalWorkingCopy& copy, const AutoCalControlValues& controls,
                                             const casedata::DesignCase& designCase, std::int16_t hanType,
                                             float inclinationLow, float inclinationHigh);

} // namespace tarvek::layout
