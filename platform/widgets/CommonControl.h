#pragma once
// The small helpers every form calls on its grids and entry fields, under
// the module names the forms know: the common grid look, the Delete-key
// clearing of a grid, enabling a field with its colour, the drop-down height
// of a list box (CommonControl); clearing a block, the active cell or a
// field, and moving the active cell (the window half of CommonEvent, whose
// verdict and rounding half is common/CommonEvent.h).
//
// Keys are Qt::Key values (Qt::Key_Delete), as the widgets' keyPressed
// signals give them. Flags the old forms passed as -1/0 are bool here.
// None of these raise a grid's `changed`: they write as code does.

#include <QString>

class QComboBox;
class QWidget;

namespace tarvek::widgets {
class SpreadGrid;
class NumberBox;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::widgets::CommonControl {

QString GetSpreadText(const SpreadGrid& grid, int col, int row);
void SetSpreadText(SpreadGrid& grid, const QString& value, int col, int row);
// A number as the old runtime turned it into text (CStr).
void SetSpreadText(SpreadGrid& grid, double value, int col, int row);

// The Delete-key handler of the editable grids. Any other key: false,
// nothing changes. Delete with one cell selected: the active cell is emptied
// unless it is locked, static text or carries a tag, and the result is true
// either way. Delete with a block: every cell of the block that is neither
// locked nor static text is emptied, painting held off meanwhile; true.
bool ClearSpreadSelection(SpreadGrid& grid, int key);

// The common look of every grid, given when its form loads: header text
// black on RGB(224, 254, 247) with a RGB(128, 128, 128) shadow, selection
// white on RGB(49, 106, 197), the font "ＭＳ ゴシック", and Up and Down
// ending an entry. Applied to every grid of a form by SetFormSpreadStyle.
void SetSpreadStyle(SpreadGrid& grid);
void SetFormSpreadStyle(QWidget& form);

// The input grids of the calculation dialogs: one cell at a time, no block
// selection.
void ResetSpreadProperty(SpreadGrid& grid);

// Enables or disables a whole input grid with its colours: enabled white
// cells, black text, header RGB(224, 254, 247), locked cells
// RGB(255, 255, 221); disabled the button face for cells, header and locked
// cells with button-shadow text. The header text takes the cells' text
// colour. Cells lose colours of their own.
void SetInputEnabled(bool enabled, SpreadGrid& grid);

// Enables or disables a field and paints its background white or in the
// button face. Labels stay transparent (only their enabled state shows).
void SetControlEnabled(bool enabled, QWidget& control);
// A computed value beside the inputs: always read-only, pale yellow
// (RGB(255, 255, 192)) when enabled, button face when not.
void SetDisplayFieldEnabled(bool enabled, QWidget& control);

// Makes the list of a drop-down box show `itemCount` items at once; -1
// means all its items and is replaced by their number.
void SetComboDropHeight(QComboBox& combo, int& itemCount);

} // namespace tarvek::widgets::CommonControl

namespace tarvek::CommonEvent {

// Empties a cell or, with -1 for the column and/or row, whole columns, rows
// or the sheet; locks do not hold it back. Header captions stay.
void ClearSpreadBlock(widgets::SpreadGrid& grid, int col, int row);
void ClearSpreadBlock(widgets::SpreadGrid& grid, int col, int row, int col2, int row2);
// Empties the active cell unless it is locked.
void ClearActiveCell(widgets::SpreadGrid& grid);
// Moves the active cell from code (no leaveCell is asked).
void SetSpreadActiveCell(widgets::SpreadGrid& grid, int col, int row);
// The Delete key empties the whole field; other keys do nothing.
void ClearOnDeleteKey(widgets::NumberBox& box, int key);
void ClearOnDeleteKey(widgets::TextBox& box, int key);

} // namespace tarvek::CommonEvent
