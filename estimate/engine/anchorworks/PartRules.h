#pragma once
// How much of each part one anchor needs, for the anchor products whose parts
// follow fixed rules: the product classes 1 to 4, 6 to 16, 19 to 25, 30 and
// 32, and the products 17 (NM ground anchor) and 18 (aramid FRP anchor).
//
// A product's parts are the item rows of its code in the price list, part 1
// first; the rules answer one part at a time, by part index (0 for part 1).
// Each class is one table of rows: the part numbers a row answers for, the
// rule that gives their quantity and the texts the row gets. The quantity
// list and the material item of the estimate both read these tables.
//
// Quantities are for ONE anchor (ProductParts.h: kPartNotUsed, kNoSingle); a
// rule whose length, strand count or material value is missing, or whose
// divisor is 0, has no value.

#include "estimate/engine/anchorworks/ProductParts.h"

#include <cstdint>

namespace tarvek::estimate {

// Part `part` (0 for part 1) of a product of class in.productClass, as its
// table gives it: the ClassPartRule of the material item and the quantity
// list. A class without a table, or a part its table does not list, gives no
// value; GetPartSuuryou (ProductParts.h) cleans the negatives.
PartQuantity PartRuleOfClass(std::uint8_t part, const PartInputs& in);

// The NM ground anchor (product 17) and the aramid FRP anchor (product 18),
// as computed (no negative is cleaned).
PartQuantity PartQuantityOfProduct17(std::uint8_t part, const PartInputs& in);
PartQuantity PartQuantityOfProduct18(std::uint8_t part, const PartInputs& in);

} // namespace tarvek::estimate
