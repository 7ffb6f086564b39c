#include "main/section/forms/Norimen_Replacement.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/WindowGeometry.h"
#include "common/vbformat.h"
#include "main/section/forms/SectionDialogKit.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstddef>
#include <optional>

namespace tarvek::section::forms {

Norimen_Replacement::Norimen_Replacement(const Order& order, const Lengths& lengths, MessageSink& sink, QWidget* parent)
    : QDialog(parent), sink_(sink), numbers_(NumbersOfOrder(order))
{
    setWindowTitle(QStringLiteral("のり面指定範囲の並べ替え"));
    setObjectName(QStringLiteral("Norimen_Replacement"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    SprdList_ = new widgets::SpreadGrid(this);
    SprdList_->setObjectName(QStringLiteral("SprdList"));
    widgets::CommonControl::SetSpreadStyle(*SprdList_);
    SprdList_->setMaxCols(2);
    SprdList_->setMaxRows(kUserSlopeRangeCount);
    SprdList_->setText(1, 0, QStringLiteral("並べ替え順"));
    SprdList_->setText(2, 0, QStringLiteral("のり長(m)"));
    SprdList_->setCellType(1, -1, widgets::CellType::Integer);
    SprdList_->setNumberFormat(1, -1, 0, 1, kUserSlopeRangeCount);
    SprdList_->setCellType(2, -1, widgets::CellType::StaticText);
    SprdList_->setAlignment(2, -1, Qt::AlignRight | Qt::AlignVCenter);
    for (int row = 1; row <= kUserSlopeRangeCount; ++row) {
        SprdList_->setText(0, row, QStringLiteral("範囲%1").arg(row));
        const double length = lengths[static_cast<std::size_t>(row - 1)];
        SprdList_->setText(2, row, length == -1.0 ? QString() : QString::fromStdString(vb::Format(length, "0.000")));
    }
    ShowNumbers();
    SprdList_->fitColumnsToTexts();
    SprdList_->setMinimumSize(SprdList_->fullWidth(), SprdList_->fullHeight());
    layout->addWidget(SprdList_);
    connect(SprdList_, &widgets::SpreadGrid::changed, this, &Norimen_Replacement::CellChanged);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    buttons.cancel->setFocusPolicy(Qt::TabFocus);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &Norimen_Replacement::OKButton_Click);

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("Norimen_Replacement"));
}

void Norimen_Replacement::ShowNumbers()
{
    for (int row = 1; row <= kUserSlopeRangeCount; ++row)
        SprdList_->setNumber(1, row, numbers_[static_cast<std::size_t>(row - 1)]);
}

void Norimen_Replacement::CellChanged(int col, int row)
{
    if (col != 1)
        return;
    std::optional<int> typed;
    if (const std::optional<double> value = SprdList_->number(1, row))
        typed = static_cast<int>(std::lround(*value));
    numbers_ = EditOrderNumber(numbers_, row, typed);
    ShowNumbers();
}

void Norimen_Replacement::OKButton_Click()
{
    SprdList_->commitEntry();
    if (!IsOrderValid(numbers_)) {
        sink_.show(OrderRefusal());
        return;
    }
    ok_ = -1;
    accept();
}

int Norimen_Replacement::ShowForm(QWidget* parent, Order& order, const Lengths& lengths, MessageSink* sink)
{
    tarvek::forms::QtMessageSink boxes = SectionMessageBoxes();
    Norimen_Replacement dialog(order, lengths, sink != nullptr ? *sink : boxes, parent);
    boxes.setParent(&dialog);
    dialog.exec();
    if (dialog.okFlag() == -1)
        order = dialog.order();
    return dialog.okFlag();
}

} // namespace tarvek::section::forms
