/*
 * Lets the user edit one name and hands it back through name_. SetBlockName fills both name_ and
 * the field, and accept overwrites name_ only once the typed text has passed its check, so
 * GetBlockName gives the loaded name until then.
 */
#include "cad/slopecommands/forms/slopearea/CCom100_Dlg4.h"

#include "cad/slopecommands/forms/common/DialogRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom100_Dlg4::CCom100_Dlg4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCom100_Dlg4"));
    setWindowTitle(QString::fromUtf8(kCom100Dlg4Caption));
    auto* label = new QLabel(QStringLiteral("ブロック名"), this);
    field_ = new QLineEdit(this);
    label->setBuddy(field_);
    auto* buttons = MakeOkCancelRow(this, ok_, cancel_);
    auto* line = new QHBoxLayout;
    line->addWidget(label);
    line->addWidget(field_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &CCom100_Dlg4::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom100_Dlg4::reject);
}

CCom100_Dlg4::~CCom100_Dlg4() = default;

void CCom100_Dlg4::SetCaption(const QString& caption)
{
    // An empty caption also brings the default title back after another one was set.
    setWindowTitle(caption.isEmpty() ? QString::fromUtf8(kCom100Dlg4Caption) : caption);
}

void CCom100_Dlg4::SetBlockName(const QString& name)
{
    name_ = name;
    field_->setText(name);
}

void CCom100_Dlg4::accept()
{
    // The check runs on the trimmed text, the same text that is stored. A refused name leaves
    // name_ and the field as they were and returns the focus for correction.
    const QString name = SlopeAreaTrimmedName(field_->text());
    if (!SlopeAreaNameKept(name)) {
        message_(this, QString::fromUtf8(kSlopeAreaNameNotKept));
        field_->setFocus();
        return;
    }
    name_ = name;
    QDialog::accept();
}

} // namespace tarvek::cad::slope
