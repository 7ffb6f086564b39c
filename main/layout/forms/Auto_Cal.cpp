#include "main/layout/forms/Auto_Cal.h"

// The dialog itself: its pages, the number and option builders every page
// uses, and the stand-in for the windows still missing. The pages are built
// in AutoCalPlacementPages, AutoCalShapePages and AutoCalOtherPages, the
// values moved in and out in AutoCalLoading.

#include "main/layout/forms/AutoCalWindows.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/QtText.h"
#include "common/forms/WindowGeometry.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/TextBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace tarvek::layout {

using widgets::NumberBox;

namespace {

const QStringList kPageCaptions{"アンカー配置", "反力体の検討規格", "反力体形状",       "反力体形状",  "反力体形状",
                                "反力体形状",   "反力体形状",       "アンカー長の調整", "その他の設定"};

} // namespace

bool NotYetAvailableWindows::notYet()
{
    ShowNotAvailable(messages_);
    return false;
}

bool Auto_Cal::ShowForm(QWidget* parent, AutoCalContext& context)
{
    Auto_Cal dialog(context, parent);
    dialog.exec();
    return dialog.Started();
}

Auto_Cal::Auto_Cal(AutoCalContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("Auto_Cal"));
    auto* top = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(tabs_);
    using Build = void (Auto_Cal::*)(QWidget*);
    const std::array<Build, 9> builders{&Auto_Cal::buildPage0, &Auto_Cal::buildPage1, &Auto_Cal::buildPage2,
                                        &Auto_Cal::buildPage3, &Auto_Cal::buildPage4, &Auto_Cal::buildPage5,
                                        &Auto_Cal::buildPage6, &Auto_Cal::buildPage7, &Auto_Cal::buildPage8};
    for (int i = 0; i < 9; ++i) {
        auto* frame = new QWidget(tabs_);
        frame->setObjectName(QStringLiteral("FrameWork_%1").arg(i));
        frames_[static_cast<std::size_t>(i)] = frame;
        (this->*builders[static_cast<std::size_t>(i)])(frame);
        tabs_->addTab(frame, kPageCaptions[i]);
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        if (!loading_)
            activateTabFrame(page);
    });

    const forms::OkCancelRow row = forms::MakeOkCancelRow(this, QStringLiteral("計算開始"));
    row.ok->setObjectName(QStringLiteral("CmdCalc"));
    row.cancel->setObjectName(QStringLiteral("CmdCancel"));
    connect(row.ok, &QPushButton::clicked, this, &Auto_Cal::CmdCalc_Click);
    top->addLayout(row.row);

    load();
    adjustSize();
    forms::ResizableAndRemembered(*this, QStringLiteral("Auto_Cal"));
}

Auto_Cal::~Auto_Cal() = default;

void Auto_Cal::notYet()
{
    ShowNotAvailable(*context_.Messages);
}

NumberBox* Auto_Cal::number(QWidget* parent, const QString& name, const QString& format, double minimum, double maximum)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(format);
    box->setDisplayFormat(format);
    box->setRange(minimum, maximum);
    box->setMessageSink(context_.Messages);
    Message refusal;
    refusal.text = "範囲外の数値が入力されました。\r入力範囲：  " + vb::Format(minimum, format.toStdString()) + " ～ " +
                   vb::Format(maximum, format.toStdString());
    refusal.caption = "入力条件エラー";
    refusal.icon = tarvek::MessageIcon::Exclamation;
    box->setRefusalMessage(refusal);
    return box;
}

QButtonGroup* Auto_Cal::options(QWidget* parent, const QString& name, const QStringList& captions,
                                const std::vector<int>& ids)
{
    auto* group = new QButtonGroup(parent);
    group->setObjectName(name);
    for (int i = 0; i < captions.size(); ++i) {
        const int id = ids.empty() ? i : ids[static_cast<std::size_t>(i)];
        auto* b = new QRadioButton(captions[i], parent);
        b->setObjectName(QStringLiteral("%1_%2").arg(name).arg(id));
        group->addButton(b, id);
    }
    groups_[name] = group;
    return group;
}

void Auto_Cal::enable(QWidget* w, bool on)
{
    if (!w)
        return;
    if (qobject_cast<NumberBox*>(w) || qobject_cast<widgets::TextBox*>(w) || qobject_cast<QPushButton*>(w))
        widgets::CommonControl::SetControlEnabled(on, *w);
    else
        w->setEnabled(on);
}

} // namespace tarvek::layout
