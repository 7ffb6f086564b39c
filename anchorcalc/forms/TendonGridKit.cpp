/*
 * Sets up, fills and sizes a grid whose rows stand for tendon slots. BuildSlotGrid comes first and
 * locks every cell, SetValueCell then opens single cells for entry, and FitGrid measures the
 * result last. Hidden rows keep the numbering fixed, so callers can turn a row into a slot without
 * a lookup.
 */
#include "anchorcalc/forms/TendonGridKit.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

namespace tarvek::anchor::forms::TendonGridKit {

namespace kit = CriteriaDialogKit;

void BuildSlotGrid(widgets::SpreadGrid& grid, const std::vector<QString>& headings, const TendonRowArray& rows)
{
    widgets::CommonControl::SetSpreadStyle(grid);
    grid.setMaxCols(static_cast<int>(headings.size()));
    grid.setMaxRows(kTendonRowCapacity);
    kit::HideGridHeaders(grid, false, true);
    for (int c = 1; c <= static_cast<int>(headings.size()); ++c) {
        QString text = headings[static_cast<std::size_t>(c - 1)];
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        grid.setHeaderText(0, c, text);
    }
    grid.setHeaderRowHeight(0, -1);
    for (int i = 0; i < kTendonRowCapacity; ++i) {
        // Slots count from 0 and grid rows from 1: slot 4 is shown in row 5.
        const int row = i + 1;
        const typTENDONINF& rec = rows[static_cast<std::size_t>(i)];
        if (IsNamedTendonSlot(rec)) {
            kit::SetLabelCell(grid, 1, row, QString::fromStdString(rec.strName));
        } else {
            // An empty slot between named ones keeps its row, so that row r
            // stays slot r - 1; it is neither shown nor editable.
            grid.setRowHidden(row, true);
        }
        for (int c = 1; c <= static_cast<int>(headings.size()); ++c) {
            grid.setLocked(c, row, true);
        }
    }
}

void SetValueCell(widgets::SpreadGrid& grid, int col, int row, int decimals)
{
    // Needs BuildSlotGrid to have run, since its locking loop would close this cell again.
    kit::SetOpenNumberCell(grid, col, row, decimals);
    grid.setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
    grid.setLocked(col, row, false);
}

void FitGrid(widgets::SpreadGrid& grid)
{
    grid.fitColumnsToTexts();
    kit::FitGridToCells(grid);
    // The fitted size becomes the minimum, so a layout cannot squeeze the grid below it.
    grid.setMinimumSize(grid.size());
}

} // namespace tarvek::anchor::forms::TendonGridKit
