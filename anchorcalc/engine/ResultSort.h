#pragma once
// The sort dialog of the result table without its window: which option it
// preselects and what its OK applies. The two display orders and their sort
// keys are in ResultSortKeys.h.

#include "anchorcalc/engine/ResultSortKeys.h"

#include <cstdint>

namespace tarvek::anchor {

struct AnchorState;

namespace ResultSort {

// state.SortedKeys = the sorted state.SortKeys.
void RefreshSortedKeys(AnchorState& state);

// The dialog's two options.
inline constexpr std::int16_t kOptionNone = -1;    // neither option selected
inline constexpr std::int16_t kOptionByAngle = 0;  // "アンカー傾角優先": calculation order
inline constexpr std::int16_t kOptionByMethod = 1; // "アンカー種別優先": sort-key order

// The option the dialog selects when it opens: 0 for mode 0, 1 for mode 1,
// none for any other mode.
std::int16_t OptionOfMode(std::int16_t mode);

// The dialog's OK: when the chosen option differs from state.ResultSortMode,
// the mode becomes the option and the table is filled again
// (basCal::FillResultTable); with kOptionNone nothing is refilled. In every
// case the anchor-selection-changed flag (state.HasChangedFlag) is cleared.
// True when the table was filled again. The check marks the dialog's opener
// stored into the rows travel with them.
bool ApplyOption(AnchorState& state, std::int16_t option);

} // namespace ResultSort
} // namespace tarvek::anchor
