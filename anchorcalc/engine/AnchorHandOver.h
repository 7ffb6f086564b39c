#pragma once
// The anchor-force hand-over: the user hands the checked result row on to
// the reaction-body calculation (landslide case) or the steel-wale
// calculation (horizontal-force case) of the main program. A confirmed
// hand-over keeps its values in the library state (AnchorState::
// HandOverValues, HandOverConfirmed, PlateTypeOfHandOver) until the main
// program takes them, and gives the crib-frame hand-over object NelvoData
// its six texts when the main program passed one.
//
// The chosen row is the result row of PosCheckNo under ResultSortMode, so a
// sorted table hands over the row the user marked.

#include "anchorcalc/engine/AnchorState.h"
#include "common/MessageSink.h"

#include <array>
#include <optional>
#include <string>

namespace tarvek::anchor::AnchorHandOver {

// The values handed over for the chosen row. Raises
// VbError::kSubscriptOutOfRange when PosCheckNo names no row of the last
// calculation or the row points outside the caches.
AnchorHandOverValues ValuesOf(const AnchorState& state);

// The NelvoData texts of the chosen row, in their order: the tendon-material
// class name (as stored, untrimmed), the specification name, the
// inclination, the drilling diameter (the entered one, or the
// specification's of the tendon type's drilling kind; empty when that kind
// is outside 0..4), Td, and an empty text.
std::array<std::string, 6> NelvoTextsOf(const AnchorState& state);

// Before the hand-over dialog opens: nothing is confirmed.
void Reset(AnchorState& state);

// The confirmation of the hand-over dialog ("代入"): works out the values
// and the texts, gives NelvoData its texts and keeps the values. When any
// of it fails the failure is shown through the sink, nothing is kept and
// the result is false: a failed hand-over is never reported as done.
bool Confirm(AnchorState& state, MessageSink& sink);

// After a confirmed dialog: HandOverConfirmed 1 and the bearing-plate group
// of the chosen row's method (ResultSelection::GetPlateGroup).
void MarkConfirmed(AnchorState& state);

// The main program takes the values of the last confirmed hand-over; they
// are gone afterwards (empty: nothing was handed over).
std::optional<AnchorHandOverValues> TakeHandOver(AnchorState& state);

} // namespace tarvek::anchor::AnchorHandOver
