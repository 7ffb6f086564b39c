#include "reaction/forms/settings/frmSettingContact.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/SpreadGrid.h"
#include "reaction/engine/ProductTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

void frmSettingContact::ShowForm(QWidget* parent, std::int16_t hanType)
{
    frmSettingContact dialog(hanType, parent);
    dialog.exec();
}

frmSettingContact::frmSettingContact(std::int16_t hanType, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSettingContact"));
    setWindowTitle(QStringLiteral("連絡先"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    table_ = new widgets::SpreadGrid(this);
    table_->setObjectName(QStringLiteral("SprdContact"));
    widgets::CommonControl::SetSpreadStyle(*table_);
    table_->setMaxCols(1);
    table_->setMaxRows(7);
    const char* const heads[] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};
    for (int r = 1; r <= 7; ++r)
        table_->setText(0, r, QString::fromUtf8(heads[r - 1]));
    const int width = 420;
    table_->setColumnWidth(1, width);
    const std::vector<ContactEntry> entries = ContactEntriesOf(hanType);
    if (entries.size() == 2) {
        // Two suppliers share the column half and half, under one product name.
        table_->setMaxCols(2);
        table_->setColumnWidth(1, width / 2);
        table_->setColumnWidth(2, width - width / 2);
    }
    for (std::size_t c = 0; c < entries.size(); ++c) {
        const ContactEntry& e = entries[c];
        const std::string* texts[] = {&e.ProductName, &e.Organisation, &e.Address, &e.Tel, &e.Fax, &e.Url, &e.Email};
        for (int r = 1; r <= 7; ++r)
            table_->setText(static_cast<int>(c) + 1, r, QString::fromStdString(*texts[r - 1]));
    }
    if (entries.size() == 2)
        table_->setCellSpan(1, 1, 2, 1);
    table_->setProtect(true);
    for (int c = 1; c <= table_->maxCols(); ++c) {
        for (int r = 1; r <= 7; ++r)
            table_->setLocked(c, r, true);
    }
    table_->setMinimumSize(width + 100, 220);
    layout->addWidget(table_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tarvek::reaction::forms
