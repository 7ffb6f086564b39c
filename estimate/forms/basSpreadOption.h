#pragma once
// The grid helpers that only the estimate's forms call: reading a cell
// without moving the grid's current cell, the edit mode of the drilling
// grid's cells, and laying out a grid on a page that becomes visible while
// its form loads.

#include <QString>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::estimate::forms::basSpreadOption {

// The cell's text; empty for an empty cell. The current cell stays.
QString GetCellText(int col, int row, const widgets::SpreadGrid& grid);

// Makes (col, row) the current cell and chooses how typing edits it: a
// number cell that is empty or holds 0 is edited at the caret, every other
// cell is replaced by what is typed.
void SetEditModeReplace(widgets::SpreadGrid& grid, int col, int row);

// Lays the grid out and paints it again; its cells and current cell stay.
void RefreshSpread(widgets::SpreadGrid& grid);

} // namespace tarvek::estimate::forms::basSpreadOption
