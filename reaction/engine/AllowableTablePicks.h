#pragma once
// What the allowable-value tables hand back when the settings dialog opens
// them to pick a value ("参考値"): the steel table a column's σsa and τsa,
// the ground table one allowable bearing capacity, the concrete table the
// six values of one concrete strength. The editors read the grid as a sheet
// and call these; nothing goes through the clipboard or a grid of the
// caller.
//
// The steel table is in N/mm2 and the ground table in kN/m2 whatever the
// case's unit system, so a case in gravitational units must not take them
// as they stand: the pick is refused with "代入する数値の単位系が違います。"
// and the editor stays open. The concrete table shows the page of the
// case's unit system and is never refused.

#include "platform/sheets/Sheet.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {

// The unit system the values of a table are in (1 SI, 0 gravitational).
inline constexpr std::int16_t kSteelAllowableTableUnit = 1;
inline constexpr std::int16_t kGroundBearingTableUnit = 1;

// The number a table cell holds, or nullopt when it holds none (empty, a
// guide text such as "-" or "30～50").
std::optional<double> TableCellNumber(const sheets::Sheet& sheet, int row, int column);

// σsa (row 1) and τsa (row 2) of the SS400 sheet's column: 1 long-term, 2
// short-term. An empty cell gives 0.
struct SteelAllowablePick {
    float Sigma = 0;
    float Tau = 0;
    bool operator==(const SteelAllowablePick&) const = default;
};
// nullopt when refused (a gravitational case; the message is shown) or the
// column is not 1 or 2.
std::optional<SteelAllowablePick> PickSteelAllowables(const sheets::Sheet& ss400, int column, std::int16_t unitType,
                                                      MessageSink& messages);

// The allowable bearing capacity of the ground sheet's cell: the number of
// a bearing cell (column 1 normal, 2 earthquake); 0 for a cell without a
// number or a guide-value column (3, 4), which are no bearing capacities.
// nullopt when refused (a gravitational case; the message is shown).
std::optional<double> PickGroundBearing(const sheets::Sheet& sheet, int row, int column, std::int16_t unitType,
                                        MessageSink& messages);

// The six values (σck, σca, τca, τpa, τoa, σsa) of a concrete-table row in
// the unit system of the case: columns 1 to 6 in gravitational units, 8 to
// 13 in SI; the remark is never taken. An empty cell gives 0 (the
// guideline gives no value). nullopt when no row is chosen (row < 1).
using ConcreteAllowablePick = std::array<float, 6>;
std::optional<ConcreteAllowablePick> PickConcreteAllowables(const sheets::Sheet& sheet, int row, std::int16_t unitType);

} // namespace tarvek::reaction
