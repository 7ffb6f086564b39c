#include "main/section/forms/DlgXML.h"

#include "common/forms/FormKit.h"
#include "platform/widgets/VbColor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tarvek::section {

DlgXML::DlgXML(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgXML"));
    setWindowTitle(QStringLiteral("データ互換"));
    setFont(tarvek::forms::DialogFont());
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);

    const auto pictureButton = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(icon));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(56, 48);
        b->setToolTip(tip);
        return b;
    };

    auto* quelstab = new QGroupBox(QStringLiteral("Quelstab形式"), this);
    auto* quelstabRow = new QHBoxLayout(quelstab);
    cmdQuelstab_ = pictureButton("CmdQuelstab", QStyle::SP_DialogOpenButton,
                                 QStringLiteral("斜面安定解析プログラムQuelstabのデータを読み込みます。"));
    quelstabRow->addWidget(cmdQuelstab_);
    quelstabRow->addStretch();

    auto* cad = new QGroupBox(QStringLiteral("CAD形式"), this);
    auto* cadRow = new QHBoxLayout(cad);
    cmdDrova5_ = pictureButton("CmdDROVA5", QStyle::SP_DialogSaveButton,
                               QStringLiteral("地形図をCAD形式（dvx）、DXF、SXF（sfc）で出力します。"));
    cadRow->addWidget(cmdDrova5_);
    cadRow->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(quelstab);
    top->addWidget(cad);
    layout->addLayout(top);

    auto* xml = new QGroupBox(QStringLiteral("TAVIK共通地形データ（XML形式）"), this);
    auto* xmlLayout = new QVBoxLayout(xml);
    auto* xmlRow = new QHBoxLayout;
    cmdRead_ = new QPushButton(QStringLiteral("読み込み"), this);
    cmdRead_->setObjectName(QStringLiteral("CmdXML_0"));
    cmdSave_ = new QPushButton(QStringLiteral("保存"), this);
    cmdSave_->setObjectName(QStringLiteral("CmdXML_1"));
    xmlRow->addWidget(cmdRead_);
    xmlRow->addWidget(cmdSave_);
    xmlLayout->addLayout(xmlRow);
    auto* note = new QLabel(QStringLiteral("※メーカー共通の地形データを読み込み、保存します。"), this);
    note->setWordWrap(true);
    xmlLayout->addWidget(note);
    layout->addWidget(xml);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdClose_ = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdClose_);
    layout->addLayout(bottom);

    connect(cmdRead_, &QPushButton::clicked, this, [this] { choose(0); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cmdQuelstab_, &QPushButton::clicked, this, [this] { choose(2); });
    connect(cmdDrova5_, &QPushButton::clicked, this, [this] { choose(3); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { choose(-1); });

    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DlgXML::choose(int choice)
{
    choice_ = choice;
    accept();
}

int DlgXML::ShowForm(double left, double top)
{
    choice_ = -1;
    move(widgets::twipsToPixels(left), widgets::twipsToPixels(top));
    exec();
    return choice_;
}

} // namespace tarvek::section
