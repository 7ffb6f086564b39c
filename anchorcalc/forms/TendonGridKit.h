#pragma once
// The grid the tendon sub-dialogs share: one row per tendon slot (slot i in
// row i + 1), the designation in a grey column 1, the rows of empty slots
// hidden and locked so that nothing reaches them, and the value cells
// right-aligned, checked by the dialog.

#include "anchorcalc/engine/TendonMethodData.h"

#include <QString>

#include <vector>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor::forms::TendonGridKit {

// The common look, the headings (columns 1..n; a carriage return in a
// heading breaks its line as a line feed does), 20 rows, the designations of
// the named slots; every cell locked.
void BuildSlotGrid(widgets::SpreadGrid& grid, const std::vector<QString>& headings, const TendonRowArray& rows);
// A value cell of a named row: numbers, unlocked, right-aligned and centred.
void SetValueCell(widgets::SpreadGrid& grid, int col, int row, int decimals);
// Columns wide enough for their texts, the grid as large as its shown cells.
void FitGrid(widgets::SpreadGrid& grid);

} // namespace tarvek::anchor::forms::TendonGridKit
