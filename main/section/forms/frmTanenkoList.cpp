#include "main/section/forms/frmTanenkoList.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/WindowGeometry.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvek::section {

frmTanenkoList::frmTanenkoList(const std::vector<typPoint2D>& crossings, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("円弧の選択"));
    setObjectName(QStringLiteral("frmTanenkoList"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    SprdSuberi_ = new widgets::SpreadGrid(this);
    SprdSuberi_->setObjectName(QStringLiteral("SprdSuberi"));
    widgets::CommonControl::SetSpreadStyle(*SprdSuberi_);
    const int arcs = std::max(0, static_cast<int>(crossings.size()) - 1);
    SprdSuberi_->setMaxCols(4);
    SprdSuberi_->setMaxRows(arcs);
    SprdSuberi_->setCellType(-1, -1, widgets::CellType::StaticText);
    SprdSuberi_->setColumnHeaderRows(2);
    SprdSuberi_->setHeaderText(0, 1, QStringLiteral("左端座標"));
    SprdSuberi_->setHeaderSpan(0, 1, 1, 2);
    SprdSuberi_->setHeaderText(0, 3, QStringLiteral("右端座標"));
    SprdSuberi_->setHeaderSpan(0, 3, 1, 2);
    for (int col = 1; col <= 4; col += 2) {
        SprdSuberi_->setHeaderText(1, col, QStringLiteral("X座標(m)"));
        SprdSuberi_->setHeaderText(1, col + 1, QStringLiteral("Y座標(m)"));
    }
    for (int row = 1; row <= arcs; ++row) {
        const typPoint2D& left = crossings[static_cast<std::size_t>(row) - 1];
        const typPoint2D& right = crossings[static_cast<std::size_t>(row)];
        SprdSuberi_->setText(0, row, QStringLiteral("円弧%1").arg(row));
        const double values[4] = {left.X, left.Y, right.X, right.Y};
        for (int col = 1; col <= 4; ++col) {
            SprdSuberi_->setAlignment(col, row, Qt::AlignRight | Qt::AlignVCenter);
            SprdSuberi_->setText(col, row, QString::number(values[col - 1], 'f', 3));
        }
    }
    if (arcs > 0)
        SprdSuberi_->setActiveCell(1, 1);
    SprdSuberi_->fitColumnsToTexts();
    SprdSuberi_->setMinimumWidth(SprdSuberi_->fullWidth());
    SprdSuberi_->setMinimumHeight(std::min(SprdSuberi_->fullHeight(), 400));
    layout->addWidget(SprdSuberi_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        chosen_ = std::max(1, SprdSuberi_->activeRow());
        ok_ = -1;
        accept();
    });

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmTanenkoList"));
}

std::int16_t frmTanenkoList::ShowForm(QWidget* parent, QPoint topLeft, const std::vector<typPoint2D>& crossings,
                                      int& chosen)
{
    frmTanenkoList dialog(crossings, parent);
    if (!topLeft.isNull())
        dialog.move(topLeft);
    dialog.exec();
    if (dialog.okFlag() == -1)
        chosen = dialog.chosenRow();
    return dialog.okFlag();
}

} // namespace tarvek::section
