#pragma once
// The limit-state result window without its widgets: the thirteen columns of
// an item row, the conditions row 13 and the single tick of the grid.

#include "reaction/engine/CResSeinou.h"
#include "reaction/engine/ProductResult.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction::limitstate {

using productresult::CellColour;
using productresult::GridCell;

inline constexpr int kColumns = 13;
inline constexpr int kConditionsRow = 13;

// True for a value the check could not compute (its marker).
bool NotComputed(float value);

// The cells of item row `row` (columns 2..13; those the rules leave out are
// absent).
std::vector<GridCell> ItemRowCells(const CResSeinouItem& item, int row, bool stirrupsUsed);
// Row 13: the verdict conditions, from item 1.
std::vector<GridCell> ConditionCells(const CResSeinouItem& first, bool stirrupsUsed);

struct LimitStateRows {
    std::vector<GridCell> Cells;
    int MatchedRow = 0; // the row whose size is the chosen rebar text
};
LimitStateRows FillLimitStateRows(const CResSeinouList& list, bool stirrupsUsed, const std::string& chosenText);

// The single tick of the grid (rows 1..item count).
class LimitStateTick {
public:
    struct Outcome {
        std::optional<int> Untick;
        bool ActionsEnabled = false;
    };
    Outcome Tick(int row, bool ticked, int itemCount);
    int TickedRow() const noexcept { return row_; }
    void Clear() noexcept { row_ = 0; }

private:
    int row_ = 0;
};

} // namespace tarvek::reaction::limitstate
