#pragma once
// The allowable-stress result window without its widgets: which rows of a
// beam direction's grid are shown, what each cell reads and in which colour,
// the filler rows that keep twelve row slots, the ticks of the four grids and
// when they allow the reports, the chosen-row record and the result lists the
// reports read, the beam direction a window action works on, and the cost
// hand-off of the window.

#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/CostHandOff.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/HanTables.h"
#include "reaction/engine/ProductResult.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/engine/ResultReportData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::reaction::stressresult {

using productresult::CellColour;
using productresult::GridCell;

// Grid g = 2 × Type_Haikin + direction index (0 first, 1 second direction).
int GridOf(bool doubleKind, int dir);
// The columns of the two hidden flags: shear reinforced by stirrups, passes.
int ShearFlagColumn(bool doubleKind);
int OverallFlagColumn(bool doubleKind);
int ColumnCount(bool doubleKind);

// A rebar row takes part when it lies in the section's range and the rebar
// table marks its size usable.
bool RowUsable(int row, const CDataTekkinRange& range, const std::vector<RebarRow>& rebarTable);

// The stirrups carry the shear: no stirrup exceedance, a stirrup size and
// legs.
bool IsStirrupReinforced(const rebar::typHaikinKekka& rec);

// The size name of a rebar-table row; empty for 0 or a row outside.
std::string RebarName(const std::vector<RebarRow>& rebarTable, int size);

// One rebar row as the arrangement left it.
struct ArrangedRow {
    bool Usable = false;   // in the range and usable
    bool Computed = false; // the direction has a section width
    bool Passes = false;   // the arrangement's verdict
    rebar::typHaikinKekka Record;
};

struct GridRow {
    bool Hidden = true;
    bool Passes = false;
    std::vector<GridCell> Cells; // columns 2 onward; empty for a row not computed
    const GridCell* Cell(int col) const;
    std::string Text(int col) const;
};

// One direction's grid.
struct DirectionGrid {
    std::array<GridRow, 13> Rows{}; // 1..12; 0 unused
    int GridRows = 12;              // 12 + (12 − shown rows): filler rows after 12
    int FirstShownRow = 13;         // the active cell's row
    int MatchedRow = 0;             // the row whose size is the chosen rebar text
};

// The cells of one computed row (check cell aside).
std::vector<GridCell> RowCells(const rebar::typHaikinKekka& rec, bool passes, bool doubleKind,
                               const std::vector<RebarRow>& rebarTable);

DirectionGrid BuildDirectionGrid(const std::array<ArrangedRow, 13>& rows, bool doubleKind, bool showFailing,
                                 const std::vector<RebarRow>& rebarTable, const std::string& chosenText);

// The directions shown: 2 both (two tabs), 1 the second only, 0 the first
// only (GetBeamDirections).
// The direction (1 or 2) a rebar change or a rebar-ratio change works on:
// the selected tab's when both are shown, else the one shown.
int ActionDirection(const typHanInf& rec, int selectedTab);
// Both directions with their own sections are computed and must each be
// ticked before the reports are allowed.
bool BothDirectionsNeedATick(const typHanInf& rec);

// The ticks of the four grids.
class GridTicks {
public:
    struct Outcome {
        std::optional<int> Untick; // the row of the same grid to clear
        bool RebarChangeEnabled = false;
        bool ReportsEnabled = false;
    };
    // A click on the check cell of grid g, row r (the new check state).
    Outcome Tick(int grid, int row, bool ticked, bool doubleKind, bool bothNeeded);
    void Clear(int grid);
    void ClearAll();
    bool Ticked(int grid) const;
    int TickedRow(int grid) const;
    bool ReportsAllowed(bool doubleKind, bool bothNeeded) const;

private:
    std::array<int, 4> rows_{}; // 0 none
};

// The chosen-row record of a ticked row.
PrnHaikinChosen ChosenRecord(const rebar::typHaikinKekka& rec, bool doubleKind, const GridRow& row,
                             const std::vector<RebarRow>& rebarTable);

// The result list of one direction: every row whose size cell is not empty,
// in row order, hidden failing rows included; entries past the last are
// emptied, so that no row of an earlier list is printed.
void FillReportList(const DirectionGrid& grid, bool doubleKind, PrnHaikinDirection& out);

// Unit captions of the section boxes: the gravitational system shows the
// working values in cm.
const char* SectionUnitCaption(std::int16_t unitType);

// The cost hand-off of the window, on an empty block. k is the beam
// direction (1 or 2) whose section is handed over.
HanGaisanValues AllowableStressCostBlock(const typHanInf& rec, std::int16_t unitType, int k);
// The direction the cost hand-off takes: the first with one section for
// both, else the selected tab's, or the one shown.
int CostDirection(const typHanInf& rec, int selectedTab);

// The limit-state window's hand-off, on an empty block.
HanGaisanValues LimitStateCostBlock(const typHanInf& rec, std::int16_t unitType);

} // namespace tarvek::reaction::stressresult
