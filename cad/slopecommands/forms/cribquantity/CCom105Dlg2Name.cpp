/*
 * Asks for one name in a line edit; OK and cancel only close the dialog, and the caller passes the
 * text in through SetName and reads it back through Name.
 */
#include "cad/slopecommands/forms/cribquantity/CCom105Dlg2Name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom105Dlg2Name::CCom105Dlg2Name(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCom105Dlg2Name"));
    setWindowTitle(QStringLiteral("名称変更"));
    auto* label = new QLabel(QStringLiteral("名称"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("1019"));
    name_->setMinimumWidth(220);
    label->setBuddy(name_);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(name_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

CCom105Dlg2Name::~CCom105Dlg2Name() = default;

void CCom105Dlg2Name::SetName(const QString& name)
{
    name_->setText(name);
    // The old name is selected so that typing replaces it at once.
    name_->selectAll();
}

// Gives the text as typed, with no trimming or check: an empty name or one of spaces comes back
// after OK too, so the caller must decide about it.
QString CCom105Dlg2Name::Name() const
{
    return name_->text();
}

} // namespace tarvek::cad::slope
