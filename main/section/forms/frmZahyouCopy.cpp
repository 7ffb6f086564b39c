#include "main/section/forms/frmZahyouCopy.h"

#include "common/forms/FormKit.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "main/section/engine/CoordinateCopy.h"
#include "main/section/forms/SectionDialogKit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace tarvek::section::forms {

frmZahyouCopy::frmZahyouCopy(int tabType, int tisouType, MessageSink& sink, QWidget* parent)
    : QDialog(parent), sink_(sink)
{
    setWindowTitle(QStringLiteral("座標データコピー"));
    setObjectName(QStringLiteral("frmZahyouCopy"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    const std::vector<std::string> items = CopyLineItems();
    saki_ = CopyDestinationLine(tabType, tisouType);
    moto_ = saki_;

    auto* lines = new QHBoxLayout;
    auto* from = new QVBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("コピー元"), this));
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    for (const std::string& item : items)
        Combo1_->addItem(tarvek::forms::qs(item));
    Combo1_->setMaxVisibleItems(static_cast<int>(items.size()));
    from->addWidget(Combo1_);
    lines->addLayout(from);
    lines->addWidget(new QLabel(QStringLiteral("→"), this), 0, Qt::AlignBottom);
    auto* to = new QVBoxLayout;
    to->addWidget(new QLabel(QStringLiteral("コピー先"), this));
    Label8_ = new QLabel(this);
    Label8_->setObjectName(QStringLiteral("Label8"));
    Label8_->setFrameShape(QFrame::Panel);
    Label8_->setFrameShadow(QFrame::Sunken);
    if (saki_ >= 0 && saki_ < static_cast<int>(items.size())) {
        Label8_->setText(tarvek::forms::qs(items[static_cast<std::size_t>(saki_)]));
        Combo1_->setCurrentIndex(saki_);
    }
    to->addWidget(Label8_);
    lines->addLayout(to);
    layout->addLayout(lines);

    auto* notes = new QGroupBox(QStringLiteral("説明"), this);
    auto* noteLayout = new QVBoxLayout(notes);
    for (const char* note :
         {"地層線やすべり面の座標をアンカーの定着地盤線の座標にコピーする場合に用いることができます。",
          "・すべり面の円弧形状はコピーされません。", "・コピー先に入力済みのデータがあっても上書きされます。"}) {
        auto* label = new QLabel(QString::fromUtf8(note), notes);
        label->setWordWrap(true);
        noteLayout->addWidget(label);
    }
    layout->addWidget(notes);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* copy = new QPushButton(QStringLiteral("コピー"), this);
    copy->setObjectName(QStringLiteral("Command1_0"));
    copy->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("Command1_1"));
    buttons->addWidget(copy);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &frmZahyouCopy::Copy_Click);
    connect(cancel, &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });
    connect(Combo1_, &QComboBox::activated, this, [this](int index) { moto_ = index; });

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmZahyouCopy"));
}

void frmZahyouCopy::Copy_Click()
{
    if (Combo1_->currentText().isEmpty()) {
        sink_.show(CopyNoChoiceMessage());
        return;
    }
    moto_ = Combo1_->currentIndex();
    result_ = -1;
    accept();
}

int frmZahyouCopy::ShowForm(QWidget* parent, int& moto, int& saki, int tabType, int tisouType, MessageSink* sink)
{
    tarvek::forms::QtMessageSink boxes = SectionMessageBoxes();
    frmZahyouCopy dialog(tabType, tisouType, sink != nullptr ? *sink : boxes, parent);
    boxes.setParent(&dialog);
    dialog.exec();
    saki = dialog.destination();
    if (dialog.result() == -1)
        moto = dialog.source();
    return dialog.result();
}

} // namespace tarvek::section::forms
