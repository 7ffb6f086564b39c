#include "cad/slopecommands/forms/anchorplan/CCom120_TogoDlg.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom120_TogoDlg::CCom120_TogoDlg(CAncSettei& settings, QWidget* parent) : QDialog(parent), settings_(settings)
{
    setObjectName(QStringLiteral("CCom120_TogoDlg"));
    setWindowTitle(QStringLiteral("一括統合"));

    auto* text =
        new QLabel(QStringLiteral("アンカー長(1本当たり)が同じであるアンカータイプを一括で統合します。"), this);
    hanAtusa_ = new QCheckBox(QStringLiteral("反力体等の厚さが異なる場合は統合しない"), this);
    soil_ = new QCheckBox(QStringLiteral("削孔土質が異なる場合は統合しない"), this);
    ok_ = new QPushButton(QStringLiteral("一括統合"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(hanAtusa_);
    layout->addWidget(soil_);
    layout->addLayout(buttons);

    hanAtusa_->setChecked(settings_.m_bTogoHanAtusa != 0);
    soil_->setChecked(settings_.m_bTogoSoil != 0);

    connect(ok_, &QPushButton::clicked, this, &CCom120_TogoDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom120_TogoDlg::reject);
}

CCom120_TogoDlg::~CCom120_TogoDlg() = default;

void CCom120_TogoDlg::accept()
{
    settings_.m_bTogoHanAtusa = hanAtusa_->isChecked() ? 1 : 0;
    settings_.m_bTogoSoil = soil_->isChecked() ? 1 : 0;
    QDialog::accept();
}

} // namespace tarvek::cad::slope
