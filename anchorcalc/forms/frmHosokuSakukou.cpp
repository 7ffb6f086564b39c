/*
 * Shows a fixed list of drilling diameters in a one-column grid and returns the one the user
 * picks. ShowForm runs the dialog modally on the stack; the button handler stores diameter and
 * flag before closing, and ShowForm reads both once exec returns.
 */
#include "anchorcalc/forms/frmHosokuSakukou.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tarvek::anchor::forms {
namespace {

// In millimetres. Grid row n shows entry n - 1, for both display and pick.
constexpr std::array<std::int32_t, 5> kDiameters{90, 115, 135, 146, 165};

} // namespace

frmHosokuSakukou::frmHosokuSakukou(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("削孔径について"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("積算基準で用いられる主な削孔径"), this));

    SprdFai_ = new widgets::SpreadGrid(this);
    SprdFai_->setObjectName(QStringLiteral("SprdFai"));
    widgets::CommonControl::SetSpreadStyle(*SprdFai_);
    SprdFai_->setMaxCols(1);
    SprdFai_->setMaxRows(static_cast<int>(kDiameters.size()));
    // An index of -1 addresses all columns or rows, so no cell can be edited.
    SprdFai_->setCellType(-1, -1, widgets::CellType::StaticText);
    SprdFai_->setAlignment(1, -1, Qt::AlignCenter);
    SprdFai_->setBlockSelection(false);
    SprdFai_->setColumnHidden(0, true);
    SprdFai_->setHeaderText(0, 1, QStringLiteral("削孔径 (mm)"));
    SprdFai_->setColumnWidth(1, 120);
    for (int row = 1; row <= static_cast<int>(kDiameters.size()); ++row) {
        SprdFai_->setText(1, row, QStringLiteral("φ%1").arg(kDiameters[static_cast<std::size_t>(row - 1)]));
    }
    // Preselects the first row, so confirming at once yields 90.
    SprdFai_->setActiveCell(1, 1);
    SprdFai_->fitColumnsToTexts();
    // The height holds the header and five rows; a longer table needs the factor 5 changed too.
    SprdFai_->setMinimumSize(std::max(140, SprdFai_->fullWidth()),
                             SprdFai_->rowHeight(0) + 5 * SprdFai_->rowHeight(1) + 6);
    layout->addWidget(SprdFai_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, QStringLiteral("代入"));
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &frmHosokuSakukou::OKButton_Click);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmHosokuSakukou"));
}

std::int16_t frmHosokuSakukou::ShowForm(QWidget* parent, std::int32_t& diameter)
{
    frmHosokuSakukou dialog(parent);
    dialog.exec();
    // The caller's variable is written only on confirmation.
    if (dialog.okFlag() == -1) {
        diameter = dialog.diameter();
    }
    return dialog.okFlag();
}

void frmHosokuSakukou::OKButton_Click()
{
    const int row = SprdFai_->activeRow();
    // Without a valid active row the dialog stays open. Row 2 gives index 1, thus 115.
    if (row < 1 || row > static_cast<int>(kDiameters.size())) {
        return;
    }
    diameter_ = kDiameters[static_cast<std::size_t>(row - 1)];
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
