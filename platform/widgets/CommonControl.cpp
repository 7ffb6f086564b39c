#include "platform/widgets/CommonControl.h"

#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/VbColor.h"

#include "common/forms/AppFonts.h"
#include "common/vb.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarvek::widgets::CommonControl {
namespace {

void paintBackground(QWidget& control, const QColor& color)
{
    QPalette palette = control.palette();
    palette.setColor(QPalette::All, QPalette::Base, color);
    palette.setColor(QPalette::All, QPalette::Window, color);
    control.setPalette(palette);
}

} // namespace

QString GetSpreadText(const SpreadGrid& grid, int col, int row)
{
    return grid.text(col, row);
}

void SetSpreadText(SpreadGrid& grid, const QString& value, int col, int row)
{
    grid.setText(col, row, value);
}

void SetSpreadText(SpreadGrid& grid, double value, int col, int row)
{
    grid.setText(col, row, QString::fromStdString(vb::CStr(value)));
}

bool ClearSpreadSelection(SpreadGrid& grid, int key)
{
    if (key != Qt::Key_Delete) {
        return false;
    }
    const CellBlock block = grid.selectionBlock();
    if (block.isSingleCell()) {
        const int col = grid.activeCol();
        const int row = grid.activeRow();
        if (grid.isLocked(col, row) || grid.cellType(col, row) == CellType::StaticText ||
            !grid.cellTag(col, row).isEmpty()) {
            return true;
        }
        SetSpreadText(grid, QString(), col, row);
        return true;
    }
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    for (int row = block.row1; row <= block.row2; ++row) {
        for (int col = block.col1; col <= block.col2; ++col) {
            if (!grid.isLocked(col, row) && grid.cellType(col, row) != CellType::StaticText) {
                grid.setText(col, row, QString());
            }
        }
    }
    grid.setRedraw(redraw);
    return true;
}

void SetSpreadStyle(SpreadGrid& grid)
{
    grid.setHeaderColors(fromVbColor(vbRgb(224, 254, 247)), fromVbColor(vbRgb(128, 128, 128)),
                         fromVbColor(vbRgb(0, 0, 0)));
    grid.setSelectionColors(fromVbColor(vbRgb(49, 106, 197)), fromVbColor(vbRgb(255, 255, 255)));
    QFont font = grid.font();
    font.setFamily(forms::defaultFormFontFamily());
    grid.setFont(font);
    // The old look ended with one further switch on; we take it as the
    // spreadsheet habit of leaving an entry with the arrow keys.
    grid.setArrowsExitEditMode(true);
}

void SetFormSpreadStyle(QWidget& form)
{
    for (SpreadGrid* grid : form.findChildren<SpreadGrid*>()) {
        SetSpreadStyle(*grid);
    }
}

void ResetSpreadProperty(SpreadGrid& grid)
{
    grid.setBlockSelection(false);
}

void SetInputEnabled(bool enabled, SpreadGrid& grid)
{
    grid.setEnabled(enabled);
    const QColor face = fromVbColor(VbSystemColor::kButtonFace);
    QColor header;
    if (enabled) {
        grid.setBackColor(-1, -1, fromVbColor(vbRgb(255, 255, 255)));
        grid.setForeColor(-1, -1, fromVbColor(vbRgb(0, 0, 0)));
        header = fromVbColor(vbRgb(224, 254, 247));
        grid.setLockBackColor(fromVbColor(vbRgb(255, 255, 221)));
    } else {
        grid.setBackColor(-1, -1, face);
        grid.setForeColor(-1, -1, fromVbColor(VbSystemColor::kButtonShadow));
        header = face;
        grid.setLockBackColor(face);
    }
    grid.setHeaderColors(header, grid.style().headerShadow, grid.style().fore);
}

void SetControlEnabled(bool enabled, QWidget& control)
{
    control.setEnabled(enabled);
    paintBackground(control, fromVbColor(enabled ? vbRgb(255, 255, 255) : VbSystemColor::kButtonFace));
}

void SetDisplayFieldEnabled(bool enabled, QWidget& control)
{
    control.setEnabled(enabled);
    if (auto* box = qobject_cast<NumberBox*>(&control)) {
        box->setReadOnly(true);
    } else if (auto* line = qobject_cast<QLineEdit*>(&control)) {
        line->setReadOnly(true);
    }
    paintBackground(control, fromVbColor(enabled ? 0x00C0FFFFu : VbSystemColor::kButtonFace));
}

void SetComboDropHeight(QComboBox& combo, int& itemCount)
{
    if (itemCount == -1) {
        itemCount = combo.count();
    }
    combo.setMaxVisibleItems(std::max(0, itemCount));
}

} // namespace tarvek::widgets::CommonControl

namespace tarvek::CommonEvent {

void ClearSpreadBlock(widgets::SpreadGrid& grid, int col, int row)
{
    grid.clearBlock(col, row, col, row);
}

void ClearSpreadBlock(widgets::SpreadGrid& grid, int col, int row, int col2, int row2)
{
    grid.clearBlock(col, row, col2, row2);
}

void ClearActiveCell(widgets::SpreadGrid& grid)
{
    const int col = grid.activeCol();
    const int row = grid.activeRow();
    if (!grid.isLocked(col, row)) {
        grid.setText(col, row, QString());
    }
}

void SetSpreadActiveCell(widgets::SpreadGrid& grid, int col, int row)
{
    // The old helper let pending window events run first, so that a grid
    // still being laid out would take the cell; a Qt view takes it at once,
    // and pumping events here would let the user act in the middle of a
    // form's loading.
    grid.setActiveCell(col, row);
}

void ClearOnDeleteKey(widgets::NumberBox& box, int key)
{
    if (key == Qt::Key_Delete) {
        box.clear();
    }
}

void ClearOnDeleteKey(widgets::TextBox& box, int key)
{
    if (key == Qt::Key_Delete) {
        box.clear();
    }
}

} // namespace tarvek::CommonEvent
