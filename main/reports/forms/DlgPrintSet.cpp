/*
 * Lets the user switch page numbers on or off, working on a copy of the flag that Load takes in
 * and only the OK button changes, so every other way out hands back the value that came in.
 */
#include "main/reports/forms/DlgPrintSet.h"

#include "common/forms/FormKit.h"
#include "platform/widgets/VbColor.h"

#include <QCheckBox>
#include <QPushButton>

namespace tarvek::mainreports::forms {

DlgPrintSet::DlgPrintSet(QWidget* parent) : QDialog(parent)
{
    tarvek::forms::SetUpModalDialog(*this, QStringLiteral("DlgPrintSet"), QStringLiteral("印刷設定"));
    // A fixed dialog frame: no minimise or maximise box, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(widgets::twipsToPixels(3135), widgets::twipsToPixels(1650));

    chkPageNo_ = new QCheckBox(QStringLiteral("ページ番号を表示する"), this);
    chkPageNo_->setObjectName(QStringLiteral("ChkPageNO"));
    chkPageNo_->setGeometry(widgets::twipsToPixels(360, 300, 2235, 375));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(widgets::twipsToPixels(360, 1140, 1215, 375));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setGeometry(widgets::twipsToPixels(1680, 1140, 1215, 375));

    connect(ok, &QPushButton::clicked, this, &DlgPrintSet::OKButton_Click);
    // Cancel needs no slot of its own: reject ends the dialog with both values still as Load set
    // them.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DlgPrintSet::Load(std::int16_t pageNumbers)
{
    // Cleared on each load, so an earlier OK can't count for a later showing.
    ok_ = 0;
    pageNumbers_ = pageNumbers;
    // Only -1 ticks the box; another non-zero value such as 1 shows as off, and OK then stores 0.
    chkPageNo_->setChecked(pageNumbers == -1);
}

void DlgPrintSet::OKButton_Click()
{
    ok_ = -1;
    pageNumbers_ = chkPageNo_->isChecked() ? -1 : 0;
    accept();
}

std::int16_t DlgPrintSet::ShowForm(QWidget* parent, std::int16_t& pageNumbers)
{
    DlgPrintSet dialog(parent);
    dialog.Load(pageNumbers);
    dialog.exec();
    // Written back in every case; after a cancel this is the value passed in.
    pageNumbers = dialog.PageNumbers();
    return dialog.OkFlag();
}

} // namespace tarvek::mainreports::forms
