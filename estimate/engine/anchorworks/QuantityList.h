#pragma once
// The anchor material quantity list: for every anchor row of a design, the
// parts of its product with their quantity for ONE anchor (no prices). The
// main program names each group and prints the rows whose quantity is not
// -1.0 (the part does not apply).
//
// The list follows the anchor-works estimator's own preparation of a row
// (lengths, drilling classes) and its price positions, and takes every
// quantity from the part rules (PartRules.h). The SSL, SSL-M, SSL-P and QSA
// products and the two RSI products have part tables of their own, which the
// material costs provide; the list reaches them through ProductPartSources,
// so that it does not depend on how they are built.

#include "estimate/engine/CondRecords.h"
#include "estimate/engine/anchorworks/PartRules.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace tarvek::estimate {

class clsRodoBase;
class clsSuuryouList;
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

// The bearing-plate text of a row, "□" side "×" thickness in mm; empty without
// a side or a thickness, and in the cost estimate (not the list) when the
// conditions use the angle-adjusting pedestal.
std::string PlateSpecOfRow(const typCOND_ANC& row, bool pedestal, bool forQuantityList);
// The wedge text: "くさびナット仕様" for a wedge-nut anchorage, else "くさび仕様".
std::string WedgeSpecOfRow(const typCOND_ANC& row);

// The part tables that the material costs own. Unset, a product of those
// families lists its parts without quantities.
struct ProductPartSources {
    // Products 5, 70, 71 and 89: the whole table of the product, in order.
    std::function<std::vector<PartQuantity>(const PreparedAnchorRow&, const clsRodoBase&)> sslFamily;
    // Products 77 and 78: one part by index (0 for part 1).
    std::function<PartQuantity(const PreparedAnchorRow&, const clsRodoBase&, int partIndex)> rsi;
};

// Fills `list` with one group per row, in row order (also rows without works
// or without a product, whose groups may be empty), and keeps the last row's
// nominal drilling diameter and tube type with it. The rows are those the
// estimator kept (normalised); `base` holds the estimate's conditions and
// receives the row's price positions and step. When the price or rate file
// cannot be loaded the list stays as given.
void MakeListAncSuuryou(RodoState& state, clsRodoBase& base, std::span<const typCOND_ANC> rows, clsSuuryouList& list,
                        const ProductPartSources& sources = {});

} // namespace tarvek::estimate
