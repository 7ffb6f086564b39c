/*
 * Gives the master windows their shared parts: controls built in one style, lists repainted from
 * session data, and a common way to handle refused entries. GridEdits passes each cell change to
 * the window's check, or keeps it back while the user is heading for Cancel. The window must call
 * takeUnchecked before it saves, or those kept cells go unchecked. HoldRefusedCell reports a
 * refusal and brings the user back to the cell.
 */
#include "anchorcalc/forms/TendonMasterKit.h"

#include "common/forms/EntryChecks.h"
#include "common/forms/QtText.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QWidget>

namespace tarvek::anchor::forms::TendonMasterKit {

WaitCursor::WaitCursor(QWidget& widget) : widget_(widget)
{
    widget_.setCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    // Runs on an exception too. unsetCursor drops the widget's own cursor instead of restoring an
    // earlier one, so with two nested objects on one widget the inner one already ends the wait
    // cursor.
    widget_.unsetCursor();
}

void ShowRefusal(clsAnchor& lib, const std::optional<Message>& refusal)
{
    if (refusal) {
        lib.Sink().show(*refusal);
    }
}

void HoldRefusedCell(widgets::SpreadGrid& grid, tarvek::forms::EntryChecks& checks, clsAnchor& lib,
                     const std::optional<Message>& refusal, int col, int row)
{
    // The message goes first, so that the focus set below is not lost to it. Without a refusal
    // text the cell is still held, only silently.
    ShowRefusal(lib, refusal);
    grid.setActiveCell(col, row);
    grid.setFocus();
    checks.refusedIn(grid);
}

GridEdits::GridEdits(widgets::SpreadGrid& grid, QObject& context, Edit edit) : edit_(std::move(edit))
{
    changed_ = QObject::connect(&grid, &widgets::SpreadGrid::changed, &context, [this, &grid](int col, int row) {
        if (tarvek::forms::EntryChecks::leavingForCancel(grid)) {
            unchecked_.emplace_back(col, row);
            return;
        }
        // The result is dropped here; only takeUnchecked acts on a refusal.
        edit_(col, row);
    });
}

GridEdits::~GridEdits()
{
    // The grid may outlive this member while its window is taken down.
    QObject::disconnect(changed_);
}

bool GridEdits::takeUnchecked()
{
    // The member is emptied before the checks run, so a cell that edit_ causes to be added does
    // not disturb this loop. If the second of three kept cells is refused, the third is neither
    // checked nor kept.
    const std::vector<std::pair<int, int>> cells = std::exchange(unchecked_, {});
    for (const auto& [col, row] : cells) {
        if (!edit_(col, row)) {
            return false;
        }
    }
    return true;
}

QComboBox* AddSteelList(QWidget& owner, QBoxLayout& row)
{
    auto* label = new QLabel(QStringLiteral("鋼材名"), &owner);
    label->setObjectName(QStringLiteral("Label1"));
    auto* list = new QComboBox(&owner);
    list->setObjectName(QStringLiteral("cboTendon"));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(list);
    row.addWidget(label);
    row.addWidget(list);
    return list;
}

TypeOptionButtons MakeTypeOptions(QWidget& owner)
{
    TypeOptionButtons made;
    made.frame = new QGroupBox(QStringLiteral("鋼材種別"), &owner);
    made.frame->setObjectName(QStringLiteral("Frame1"));
    auto* row = new QHBoxLayout(made.frame);
    made.group = new QButtonGroup(&owner);
    for (int t = 0; t < kTmstTypeCount; ++t) {
        auto* option = new QRadioButton(made.frame);
        option->setObjectName(QStringLiteral("optType_%1").arg(t));
        // The type is the button's id in the group. The buttons have no text until
        // PaintTypeOptions sets it.
        made.group->addButton(option, t);
        row->addWidget(option);
        made.options[static_cast<std::size_t>(t)] = option;
    }
    row->addStretch();
    return made;
}

void PaintList(QComboBox& box, const std::vector<std::string>& items, int selected)
{
    QStringList texts;
    for (const std::string& item : items) {
        texts.push_back(tarvek::forms::qs(item));
    }
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) {
        shown.push_back(box.itemText(i));
    }
    // Refilling resets the current entry and signals it, so an unchanged list is left alone. A
    // different order counts as a change as well.
    if (shown != texts) {
        box.clear();
        box.addItems(texts);
    }
    // Needed after a refill, which makes the first entry current; -1 leaves nothing selected.
    box.setCurrentIndex(selected);
}

void PaintTypeOptions(const std::array<QRadioButton*, kTmstTypeCount>& options, const TendonTypeOptions& types)
{
    for (std::size_t t = 0; t < options.size(); ++t) {
        options[t]->setText(tarvek::forms::qs(types.Captions[t]));
        options[t]->setVisible(types.Visible[t]);
    }
}

widgets::SpreadGrid* MakeNameGrid(QWidget& owner, const QString& objectName, int cols, int rows)
{
    auto* grid = new widgets::SpreadGrid(&owner);
    grid->setObjectName(objectName);
    widgets::CommonControl::SetSpreadStyle(*grid);
    grid->setMaxCols(cols);
    grid->setMaxRows(rows);
    grid->setBlockSelection(false);
    grid->setCellType(-1, -1, widgets::CellType::Edit);
    QObject::connect(grid, &widgets::SpreadGrid::keyPressed, &owner, [grid](int key, Qt::KeyboardModifiers) {
        widgets::CommonControl::ClearSpreadSelection(*grid, key);
    });
    return grid;
}

void FitGridToRows(widgets::SpreadGrid& grid, int rows)
{
    grid.fitColumnsToTexts();
    grid.setMinimumWidth(grid.fullWidth());
    // Starts with the heading row and the frame's upper and lower edges.
    int height = grid.rowHeight(0) + 2 * grid.view()->frameWidth() + 2;
    for (int row = 1; row <= rows; ++row) {
        // With 3 rows in the grid and 5 asked for, rows 4 and 5 are counted at the height of row
        // 1.
        height += grid.rowHeight(row > grid.maxRows() ? 1 : row);
    }
    grid.setMinimumHeight(height);
}

} // namespace tarvek::anchor::forms::TendonMasterKit
