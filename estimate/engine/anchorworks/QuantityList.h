#pragma once
// The anchor material quantity list: for every anchor row of a design, the
// parts of its product with their quantity for ONE anchor (no prices). The
// main program names each group and prints the rows whose quantity is not
// -1.0 (the part does not apply).
//
// The list follows the anchor-works estimator's own preparation of a row
// (lengths, drilling classes) and its price positions, and takes every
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

// One anchor row as the estimator prepares it for its quantities.
struct PreparedAnchorRow {
    typCOND_ANC row;               // the row, its free length filled when missing
    std::uint8_t productClass = 0; // ProductClassOf(row.intNo)
    std::uint8_t digType = 0;      // 0 single tube, 1 double tube
    float digLenAll = 0.0f;        // hole length: drilled lengths of soil codes 0..10
    float anchorLen = kNoSingle;   // free length + bond length
    float tendonLen = kNoSingle;   // anchor length + extra length
    std::uint8_t digFaiKind = 0;   // drilling-diameter class 0..6
    std::int16_t digFaiSize = -1;  // its nominal diameter: -1, 90, 115, 135, 146, 165, 999
    float ancCount = 0.0f;         // anchors of the row to 0.01
};

// The preparation of the step loop: the anchor count, the lengths (a missing
// free length is the frame thickness plus the hole length less the bond
// length), the drilling tube type (rock, and for the NM anchor also cobbles,
// drills with a double tube; otherwise the conditions' type) and the
// drilling-diameter class.
PreparedAnchorRow PrepareAnchorRow(const typCOND_ANC& row, std::uint8_t conditionsDigType);

// Drilling-diameter class and nominal diameter of a drilling diameter in mm.
struct DigFaiClass {
    std::uint8_t kind;
    std::int16_t size;
};
DigFaiClass DigFaiClassOf(std::int16_t diameterMm);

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
