#pragma once
// The anchor just designed turned into the case's quantity conditions: the
// tendon and its values from the result row, the estimate's assembly and
// anchorage choices, and one anchor-length row per cost row in use with its
// drilling lengths summed by drilling class. The slope and the
// retaining-wall calculations call it before the quantity conditions open.

#include <cstdint>

namespace tarvek::anchor {
struct typ_Anc;
}
namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::shell {

// Fills the quantity conditions of `c` from `row` and the first `rows` cost
// rows (0 to 500), and writes `rows` into the row's anchor-row count. More
// rows than the table holds is run-time error 9.
void TransferDesignToQuantity(casedata::DesignCase& c, anchor::typ_Anc& row, std::int16_t rows);

} // namespace tarvek::shell
