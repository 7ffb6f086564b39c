#include "estimate/forms/basSpreadOption.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

namespace tarvek::estimate::forms::basSpreadOption {

QString GetCellText(int col, int row, const widgets::SpreadGrid& grid)
{
    return widgets::CommonControl::GetSpreadText(grid, col, row);
}

void SetEditModeReplace(widgets::SpreadGrid& grid, int col, int row)
{
    grid.setActiveCell(col, row);
    bool replace = true;
    if (grid.cellType(col, row) == widgets::CellType::Float) {
        const std::optional<double> value = grid.number(col, row);
        replace = value.has_value() && *value != 0.0;
    }
    grid.setEditModeReplace(replace);
}

void RefreshSpread(widgets::SpreadGrid& grid)
{
    grid.updateGeometry();
    grid.update();
}

} // namespace tarvek::estimate::forms::basSpreadOption
