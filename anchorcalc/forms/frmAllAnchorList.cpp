/*
 * Hosts the method selection control in a modal window and lets OK through only when the number of
 * ticked tendons is acceptable. The control works on the caller's list and reports a click on a
 * tick with ClickCheckMark; the list's count then switches the OK button on or off. The
 * explanation button of a method opens its explanation window on top of this one.
 */
#include "anchorcalc/forms/frmAllAnchorList.h"

#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/TendonSelectionLimit.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/UserCtrlAncSelect.h"
#include "anchorcalc/forms/frmAncKaisetuDlg.h"
#include "platform/widgets/VbColor.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

frmAllAnchorList::frmAllAnchorList(QWidget* parent, clsAnchor& lib, CSelectAncList& list, std::int16_t selectType)
    : QDialog(parent), lib_(lib), list_(list)
{
    setWindowTitle(QStringLiteral("アンカー工法選択"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    control_ = new UserCtrlAncSelect(this);
    control_->setAncSlectList(&list_);
    control_->setAncSelectType(selectType);
    layout->addWidget(control_, 1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this, QStringLiteral("決定"));
    CmdOK_ = buttons.ok;
    CmdOK_->setObjectName(QStringLiteral("CmdOK"));
    buttons.cancel->setObjectName(QStringLiteral("CmdCancel"));
    layout->addLayout(buttons.row);

    connect(control_, &UserCtrlAncSelect::ClickCheckMark, this, &frmAllAnchorList::UpdateOkEnabled);
    connect(control_, &UserCtrlAncSelect::ClickKaisetuButton, this, [this] {
        const auto& method = list_.Item(control_->ClickAncKata());
        frmAncKaisetuDlg::ShowForm(this, lib_, control_->ClickAncNo(), method->AncName);
    });
    connect(CmdOK_, &QPushButton::clicked, this, &frmAllAnchorList::CmdOK_Click);
    // The first call sets the button for ticks the list already carries; later calls come from
    // ClickCheckMark.
    UpdateOkEnabled();
    resize(widgets::twipsToPixels(8250), widgets::twipsToPixels(9180));
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmAllAnchorList"));
}

void frmAllAnchorList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The control has filled its grid: every column whole.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    // expandedTo takes the greater width and the greater height, so a window below the new minimum
    // grows to it and a larger one keeps its size.
    resize(size().expandedTo(minimumSize()));
}

std::int16_t frmAllAnchorList::ShowForm(QWidget* parent, clsAnchor& lib, CSelectAncList& list, std::int16_t& selectType)
{
    frmAllAnchorList dialog(parent, lib, list, selectType);
    dialog.exec();
    selectType = dialog.selectType();
    return dialog.okFlag();
}

std::int16_t frmAllAnchorList::selectType() const
{
    return control_->AncSelectType();
}

void frmAllAnchorList::UpdateOkEnabled()
{
    CmdOK_->setEnabled(list_.CheckCNT() >= 1);
}

void frmAllAnchorList::CmdOK_Click()
{
    // The enabled state of the button only ensures one tick or more; the refusal rule on the count
    // is applied here. After a refusal the dialog stays open with ok_ still 0, so the ticks can be
    // changed.
    if (const auto refusal = TendonCountRefusal(list_.CheckCNT())) {
        lib_.Sink().show(*refusal);
        return;
    }
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
