#pragma once
// The anchor material quantity list: for every anchor row of a design, the
// parts of its product with their quantity for ONE anchor (no prices). The
// main program names each group and prints the rows whose quantity is not
// -1.0 (the part does not apply).
//
// The list follows the anchor-works estimator's own preparation of a row
// (PrepareAncRow: lengths, drilling classes) and its price positions, and takes every
// quantity from the part rules: the class tables (PartRules.h) and the RSI and
// SSL-family rules (ProductParts.h).

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/Estimator.h"
#include "estimate/engine/anchorworks/PartRules.h"

#include <cstdint>
#include <span>

namespace tarvek::estimate {

class clsRodoAnc;
class clsRodoBase;
class clsSuuryouList;
struct AnchorWorksHooks;
struct RodoState;

// Fills `list` with one group per row, in row order (also rows without works
// or without a product, whose groups may be empty), and keeps the last row's
// nominal drilling diameter and tube type with it. The rows are those the
// estimator kept (normalised); `base` holds the estimate's conditions and
// receives the row's price positions and step. When the price or rate file
// cannot be loaded the list stays as given.
// The parts take the library's RSI injection type (RodoState::DataKeeper).
void MakeListAncSuuryou(RodoState& state, clsRodoBase& base, std::span<const typCOND_ANC> rows, clsSuuryouList& list);

// The anchor-works estimator's MakeListAncSuuryou: the list of its rows 1..its
// step count, taken from `rows` (the rows its SetCond was given), on its
// conditions. Fewer rows than the step count is VbError 9.
void MakeListAncSuuryouOf(clsRodoAnc& anc, AncRows rows, clsSuuryouList& list);

// Puts MakeListAncSuuryouOf in the estimator's hooks.
void RegisterQuantityList(AnchorWorksHooks& hooks);

} // namespace tarvek::estimate
