#include "anchorcalc/forms/frmAllAnchorList.h"

#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/TendonSelectionLimit.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/UserCtrlAncSelect.h"
#include "anchorcalc/forms/frmAncKaisetuDlg.h"
#include "platform/widgets/VbColor.h"

#include <QPushButton>

namespace tarvek::anchor::forms {

frmAllAnchorList::frmAllAnchorList(QWidget* parent, clsAnchor& lib, CSelectAncList& list, std::int16_t selectType)
    : QDialog(parent), lib_(lib), list_(list)
{
    using widgets::twipsToPixels;
    setWindowTitle(QStringLiteral("アンカー工法選択"));
    setModal(true);
    setFixedSize(twipsToPixels(8250), twipsToPixels(9180));

    control_ = new UserCtrlAncSelect(this);
    control_->setGeometry(twipsToPixels(90, -30, 8025, 8505));
    control_->setAncSlectList(&list_);
    control_->setAncSelectType(selectType);

    CmdOK_ = new QPushButton(QStringLiteral("決定"), this);
    CmdOK_->setObjectName(QStringLiteral("CmdOK"));
    CmdOK_->setGeometry(twipsToPixels(5400, 8580, 1215, 375));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CmdCancel"));
    cancel->setGeometry(twipsToPixels(6780, 8580, 1215, 375));

    connect(control_, &UserCtrlAncSelect::ClickCheckMark, this, &frmAllAnchorList::UpdateOkEnabled);
    connect(control_, &UserCtrlAncSelect::ClickKaisetuButton, this, [this] {
        const auto& method = list_.Item(control_->ClickAncKata());
        frmAncKaisetuDlg::ShowForm(this, lib_, control_->ClickAncNo(), method->AncName);
    });
    connect(CmdOK_, &QPushButton::clicked, this, &frmAllAnchorList::CmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateOkEnabled();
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
    if (const auto refusal = TendonCountRefusal(list_.CheckCNT())) {
        lib_.Sink().show(*refusal);
        return;
    }
    ok_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
