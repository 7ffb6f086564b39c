#include "main/shell/forms/DlgVersion.h"

#include "common/AppPaths.h"
#include "common/forms/FormKit.h"
#include "common/forms/OpenWithShell.h"
#include "common/forms/QtText.h"
#include "main/shell/engine/VersionTexts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::shell {

using tarvek::forms::qs;

namespace {

QLabel* versionLogo(QWidget* parent)
{
    // Our own logo: the product name set large, as a picture stands there.
    auto* logo = new QLabel(QStringLiteral("TARVEK"), parent);
    logo->setObjectName(QStringLiteral("picLogo"));
    QFont font = logo->font();
    font.setPointSize(28);
    font.setBold(true);
    font.setItalic(true);
    logo->setFont(font);
    QPalette palette = logo->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 64, 128));
    logo->setPalette(palette);
    return logo;
}

} // namespace

bool OpenReadme(const AppPaths& paths)
{
    const auto readme = paths.factoryDataDir() / "Readme.txt";
    return tarvek::forms::OpenWithShell(QString::fromStdString(readme.string()), paths);
}

DlgVersion::DlgVersion(const AppPaths& paths, QWidget* parent) : QDialog(parent), paths_(paths)
{
    setWindowTitle(QStringLiteral("バージョン情報"));
    setObjectName(QStringLiteral("DlgVersion"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout;
    top->addWidget(versionLogo(this));
    top->addStretch(1);
    auto* lblVersion = new QLabel(qs(VersionLabel(BuildVersion())), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblVersion->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    lblVersion->setFont(bold);
    QPalette red = lblVersion->palette();
    red.setColor(QPalette::WindowText, QColor(0xDD, 0, 0));
    lblVersion->setPalette(red);
    top->addWidget(lblVersion);
    layout->addLayout(top);

    auto* Label1 = new QLabel(QStringLiteral("のり面・土留めアンカー工 設計・概算工事費計算システム"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* lblDisclaimer = new QLabel(
        QStringLiteral("本プログラムの計算結果は、設計者ご自身の判断と責任において確認のうえご利用ください。\n"
                       "本プログラムの使用または使用できなかったことにより生じたいかなる損害についても、\n"
                       "作成者は一切の責任を負いません。"),
        frame);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    frameLayout->addWidget(lblDisclaimer);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CmdReadme_ = new QPushButton(QStringLiteral("Readme表示"), this);
    CmdReadme_->setObjectName(QStringLiteral("CmdReadme"));
    CmdReadme_->setDefault(true);
    buttons->addWidget(CmdReadme_);
    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    layout->addLayout(buttons);

    connect(CmdReadme_, &QPushButton::clicked, this, [this] { OpenReadme(paths_); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void DlgVersion::Show(const AppPaths& paths, QWidget* parent)
{
    DlgVersion dialog(paths, parent);
    dialog.exec();
}

void DlgVersion::keyPressEvent(QKeyEvent* event)
{
    // Enter shows the Readme (its button is the default) and leaves the
    // window open; Esc closes the window as every other window's does,
    // rather than opening the Readme a second time.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvek::shell
