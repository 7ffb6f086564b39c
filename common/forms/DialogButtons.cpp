#include "common/forms/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace tarvek::forms {

OkCancelRow MakeOkCancelRow(QDialog* dialog, const QString& okCaption)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(okCaption, dialog);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setProperty(kCommitsEditsProperty, true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // A click on キャンセル leaves the focus where it is, so a box that checks
    // its entry when it loses the focus never holds the user from cancelling
    // that entry; the keyboard still reaches the button.
    cancel->setFocusPolicy(Qt::TabFocus);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {row, ok, cancel};
}

} // namespace tarvek::forms
