#pragma once
// A searched layout handed to the quantity calculation of the anchor works:
// the tendon and its values from the pattern's anchor record, the estimate's
// choices, and one anchor-length row per anchor row of the layout with its
// drilling lengths summed by drilling class. The lengths of a row are then
// rounded to 0.1 m so that they add up exactly to the rounded anchor length.

#include "common/MessageSink.h"

#include <cstdint>

namespace tarvek::casedata {
struct DesignCase;
class CDataAncTyouItem;
} // namespace tarvek::casedata
namespace tarvek::layout {
class LayoutSearchTables;
}

namespace tarvek::results {

// The rounding of one anchor-length row: the thickness and every drilling
// length to 0.1 m, the largest drilling class (the first of equal ones)
// taking the difference to the rounded anchor length.
void RoundAnchorLengthRow(casedata::CDataAncTyouItem& row);

// The corrosion-protection type of a tendon (steel, method, specification
// index), the cost bridge's rule, given by the caller that holds it.
using CorrosionTypeRule = std::int16_t (*)(std::int16_t steel, std::int16_t method, std::int16_t specification);

// Writes pattern number `patternNumber` (pattern index + 1) into the case's
// quantity conditions from its stored anchor record and the case's cost
// rows (prepared for this pattern) and soil classes. Members the transfer
// does not name keep their values; the anchor-length list is rebuilt. A
// pattern without a stored anchor record is refused with a message (false)
// and changes nothing.
bool TransferResultToQuantity(casedata::DesignCase& c, const layout::LayoutSearchTables& tables, int patternNumber,
                              CorrosionTypeRule corrosionType, MessageSink& sink);

} // namespace tarvek::results
