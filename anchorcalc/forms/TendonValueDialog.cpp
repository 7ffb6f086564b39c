/*
 * Edits one method's extra tendon values in a grid whose columns, limits and texts come from the
 * method's table. The constructor derives an entry rule per column, fills the grid and ties it to
 * CheckedCells, whose callbacks write accepted numbers into rows_ and repaint from there. rows_ is
 * thus the working state and original_ stays as it was passed in. OK checks for open entries, then
 * builds result_ from both, which ShowForm returns.
 */
#include "anchorcalc/forms/TendonValueDialog.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "anchorcalc/forms/TendonGridKit.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/EntryChecks.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/SpreadGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

TendonValueDialog::TendonValueDialog(QWidget* parent, clsAnchor& lib, TendonMethodDialog dialog,
                                     const TendonRowArray& rows)
    : QDialog(parent), lib_(lib), dialog_(dialog), table_(MethodTableOf(dialog)), original_(rows), rows_(rows),
      checks_(new tarvek::forms::EntryChecks(this))
{
    setObjectName(QString::fromUtf8(table_.name));
    setWindowTitle(QString::fromUtf8(table_.caption));
    setFont(kit::DialogFont());

    // rules_ is complete before the callbacks below hand out pointers to its elements; adding a
    // rule later could move them.
    for (const TendonValueColumn& c : table_.columns) {
        kit::EntryRule rule;
        rule.itemName = c.itemName;
        rule.minimum = c.minimum;
        rule.maximum = c.maximum;
        rule.format = TendonValuePicture(c.decimals);
        rule.decimalWidth = c.decimals;
        rules_.push_back(rule);
    }

    auto* layout = new QVBoxLayout(this);
    grid_ = new widgets::SpreadGrid(this);
    grid_->setObjectName(QString::fromUtf8(table_.gridName));
    const int cols = 1 + static_cast<int>(table_.columns.size());
    std::vector<QString> headings{QString::fromUtf8(kDesignationHeading)};
    for (const TendonValueColumn& c : table_.columns) {
        headings.push_back(QString::fromUtf8(c.heading));
    }
    TendonGridKit::BuildSlotGrid(*grid_, headings, rows_);
    for (const int slot : NamedTendonSlots(rows_)) {
        const int row = slot + 1;
        for (int col = 2; col <= cols; ++col) {
            // Column 1 holds the designation, so grid column 2 is table column 0 and column 4 is
            // table column 2.
            const TendonValueColumn& c = table_.columns[static_cast<std::size_t>(col - 2)];
            TendonGridKit::SetValueCell(*grid_, col, row, c.decimals);
            grid_->setNumber(col, row, ShownValue(c, rows_[static_cast<std::size_t>(slot)]));
        }
    }
    grid_->setProtect(true);
    TendonGridKit::FitGrid(*grid_);
    layout->addWidget(grid_);
    if (*table_.comment != '\0') {
        auto* comment = new QLabel(QString::fromUtf8(table_.comment), this);
        comment->setObjectName(QStringLiteral("LblComment"));
        layout->addWidget(comment);
    }
    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &TendonValueDialog::onOk);

    cells_ = new kit::CheckedCells(
        *grid_, *checks_, lib_,
        [this](int col, int row) -> const kit::EntryRule* {
            // No rule means the cell takes no entry. The two callbacks after this one dereference
            // columnAt unchecked and so rely on being called only for cells that have a rule.
            return columnAt(col, row) ? &rules_[static_cast<std::size_t>(col - 2)] : nullptr;
        },
        [this](int col, int row, float value) {
            // Row r edits slot r - 1.
            rows_ = ApplyTendonEntry(rows_, *columnAt(col, row), row - 1, static_cast<double>(value));
        },
        [this](int col, int row) {
            grid_->setNumber(col, row, ShownValue(*columnAt(col, row), rows_[static_cast<std::size_t>(row - 1)]));
        },
        false);

    adjustSize();
    // The dialog's number is part of the key, so each kind keeps its own remembered geometry.
    tarvek::forms::ResizableAndRemembered(*this, objectName() + QString::number(static_cast<int>(dialog)));
}

TendonValueDialog::~TendonValueDialog() = default;

const TendonValueColumn* TendonValueDialog::columnAt(int col, int row) const
{
    // The range tests must stand before the slot test, which indexes rows_ with row - 1. With two
    // value columns, only columns 2 and 3 of named rows give a result.
    if (col < 2 || col > 1 + static_cast<int>(table_.columns.size()) || row < 1 || row > kTendonRowCapacity ||
        !IsNamedTendonSlot(rows_[static_cast<std::size_t>(row - 1)])) {
        return nullptr;
    }
    return &table_.columns[static_cast<std::size_t>(col - 2)];
}

void TendonValueDialog::onOk()
{
    // The cells are asked only when the general checks pass; either refusal leaves the dialog open
    // and result_ empty.
    if (!checks_->readyForOk() || !cells_->readyForOk()) {
        return;
    }
    // Set before accept ends the modal loop, because ShowForm reads it right after exec returns.
    result_ = AcceptTendonEdits(original_, rows_, dialog_);
    accept();
}

std::optional<TendonRowArray> TendonValueDialog::ShowForm(QWidget* parent, clsAnchor& lib, TendonMethodDialog dialog,
                                                          const TendonRowArray& rows)
{
    TendonValueDialog dlg(parent, lib, dialog, rows);
    dlg.exec();
    // Any way out other than a successful OK leaves this empty.
    return dlg.editedRows();
}

} // namespace tarvek::anchor::forms
