#pragma once
// A table file's sheet on a grid and back: the table editors show a sheet
// cell for cell and read the user's edits back into it, so that saving writes
// what the grid holds and nothing the file did not have.

#include "platform/sheets/Sheet.h"

namespace tarvek::widgets {

class SpreadGrid;

// Sizes the grid to the sheet, makes number columns number cells with as many
// decimals as the column's longest fraction (a value shows as the file holds
// it), flag columns check boxes and text columns text cells, fills every
// cell and puts the sheet's header rows over the columns.
void ShowSheet(SpreadGrid& grid, const sheets::Sheet& sheet);

// The grid's cells written into `sheet`: its column types and header rows
// stay, its rows become the grid's. A ticked check box is "1", an empty one
// "0"; an empty number cell stays empty.
void ReadSheet(const SpreadGrid& grid, sheets::Sheet& sheet);

} // namespace tarvek::widgets
