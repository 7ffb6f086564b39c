#include "reaction/forms/lookup/DlgCautionAutoCalc.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

std::int16_t DlgCautionAutoCalc::ShowForm(QWidget* parent)
{
    DlgCautionAutoCalc dialog(parent);
    dialog.exec();
    return dialog.Result();
}

DlgCautionAutoCalc::DlgCautionAutoCalc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgCautionAutoCalc"));
    setWindowTitle(QStringLiteral("自動計算時の注意事項"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("自動計算からの印刷では、以下の検討は行っておりません！"), this));

    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("FrameChecks"));
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    QPalette white = box->palette();
    white.setColor(QPalette::Window, Qt::white);
    box->setPalette(white);
    auto* lines = new QVBoxLayout(box);
    for (const QString& line :
         {QStringLiteral("・ 支圧応力度"), QStringLiteral("・ 押し抜きせん断応力度　（平板ブロック、連続板の場合）"),
          QStringLiteral("・ アンカープレート")})
        lines->addWidget(new QLabel(line, box));
    top->addWidget(box);

    top->addWidget(new QLabel(QStringLiteral("検討する場合は[いいえ]を選択し、"), this));
    top->addWidget(new QLabel(QStringLiteral("前画面の [反力体設定へ（詳細計算）] より行って下さい。"), this));
    top->addWidget(new QLabel(QStringLiteral("このまま出力を行いますか？"), this));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* yes = new QPushButton(QStringLiteral("はい"), this);
    yes->setObjectName(QStringLiteral("OKButton"));
    auto* no = new QPushButton(QStringLiteral("いいえ"), this);
    no->setObjectName(QStringLiteral("CmdCancel"));
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    top->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, [this] {
        result_ = -1;
        accept();
    });
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
}

} // namespace tarvek::reaction::forms
