#include "main/section/forms/landform_M.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/WindowGeometry.h"
#include "main/section/engine/DisplayRange.h"
#include "main/section/forms/SectionDialogKit.h"
#include "platform/widgets/NumberBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvek::section::forms {

namespace {

constexpr double kBoundLimit = 99999.999;
constexpr double kIntervalLimit = 99999.999;

QLabel* Caption(QWidget* parent, const char* text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

} // namespace

landform_M::landform_M(const typDrawRange& range, MessageSink& sink, QWidget* parent)
    : QDialog(parent), working_(range), sink_(sink)
{
    setWindowTitle(QStringLiteral("表示範囲の設定"));
    setObjectName(QStringLiteral("landform_M"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);

    for (int i = 0; i < 6; ++i)
        imNumber1_[static_cast<std::size_t>(i)] = MakeNumberField(
            this, QStringLiteral("imNumber1_%1").arg(i), QStringLiteral("####0.000"), -kBoundLimit, kBoundLimit);

    auto* axes = new QGroupBox(QStringLiteral("座標軸の設定"), this);
    auto* axesGrid = new QGridLayout(axes);
    axesGrid->addWidget(Caption(axes, "Ｘ座標："), 0, 0);
    axesGrid->addWidget(imNumber1_[0], 0, 1);
    axesGrid->addWidget(Caption(axes, "～"), 0, 2);
    axesGrid->addWidget(imNumber1_[1], 0, 3);
    axesGrid->addWidget(Caption(axes, "(m)"), 0, 4);
    axesGrid->addWidget(Caption(axes, "Ｙ座標："), 1, 0);
    axesGrid->addWidget(imNumber1_[3], 1, 1);
    axesGrid->addWidget(Caption(axes, "～"), 1, 2);
    axesGrid->addWidget(imNumber1_[4], 1, 3);
    axesGrid->addWidget(Caption(axes, "(m)"), 1, 4);
    // Width and height are shown, never typed.
    auto* extents = new QGroupBox(axes);
    extents->setObjectName(QStringLiteral("FrameExtents"));
    extents->setEnabled(false);
    auto* extentGrid = new QGridLayout(extents);
    extentGrid->addWidget(Caption(extents, "Ｘ座標の幅"), 0, 0);
    extentGrid->addWidget(imNumber1_[2], 0, 1);
    extentGrid->addWidget(Caption(extents, "Ｙ座標の高さ"), 1, 0);
    extentGrid->addWidget(imNumber1_[5], 1, 1);
    axesGrid->addWidget(extents, 2, 0, 1, 5);
    layout->addWidget(axes);

    auto* show = new QGroupBox(QStringLiteral("表示の設定"), this);
    auto* showRow = new QHBoxLayout(show);
    ChkJiku_ = new QCheckBox(QStringLiteral("座標軸"), show);
    ChkJiku_->setObjectName(QStringLiteral("ChkJiku"));
    ChkGrid_ = new QCheckBox(QStringLiteral("グリッド"), show);
    ChkGrid_->setObjectName(QStringLiteral("ChkGrid"));
    showRow->addWidget(ChkJiku_);
    showRow->addWidget(ChkGrid_);
    showRow->addStretch(1);
    layout->addWidget(show);

    auto* grid = new QGroupBox(QStringLiteral("グリッドの設定"), this);
    auto* gridGrid = new QGridLayout(grid);
    for (int i = 0; i < 2; ++i) {
        imNInterval_[static_cast<std::size_t>(i)] = MakeNumberField(grid, QStringLiteral("imNInterval_%1").arg(i),
                                                                    QStringLiteral("####0.000"), 0.0, kIntervalLimit);
        imNScale_[static_cast<std::size_t>(i)] = MakeNumberField(grid, QStringLiteral("imNScale_%1").arg(i),
                                                                 QStringLiteral("####0.000"), 0.0, kIntervalLimit);
    }
    gridGrid->addWidget(Caption(grid, "グリッドの間隔"), 0, 1);
    gridGrid->addWidget(Caption(grid, "目盛数値の間隔"), 0, 2);
    gridGrid->addWidget(Caption(grid, "Ｘ方向"), 1, 0);
    gridGrid->addWidget(imNInterval_[0], 1, 1);
    gridGrid->addWidget(imNScale_[0], 1, 2);
    gridGrid->addWidget(Caption(grid, "Ｙ方向"), 2, 0);
    gridGrid->addWidget(imNInterval_[1], 2, 1);
    gridGrid->addWidget(imNScale_[1], 2, 2);
    layout->addWidget(grid);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    buttons.cancel->setFocusPolicy(Qt::TabFocus);
    buttons.cancel->setObjectName(QStringLiteral("CmdCancel"));
    buttons.ok->setObjectName(QStringLiteral("cmdOK"));
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &landform_M::CmdOK_Click);

    FillFields();
    for (int i : {0, 1, 3, 4})
        connect(imNumber1_[static_cast<std::size_t>(i)], &widgets::NumberBox::changed, this,
                [this, i] { BoundChanged(i); });
    const auto store = [this](widgets::NumberBox* box, double& field) {
        connect(box, &widgets::NumberBox::changed, this, [box, &field] { field = box->value().value_or(0.0); });
    };
    store(imNInterval_[0], working_.GridX);
    store(imNInterval_[1], working_.GridY);
    store(imNScale_[0], working_.LabelX);
    store(imNScale_[1], working_.LabelY);
    connect(ChkJiku_, &QCheckBox::clicked, this, [this](bool on) { working_.ShowAxes = on ? 1 : 0; });
    connect(ChkGrid_, &QCheckBox::clicked, this, [this](bool on) { working_.ShowGrid = on ? 1 : 0; });

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("landform_M"));
}

void landform_M::FillFields()
{
    imNumber1_[0]->setValue(working_.XBoundA);
    imNumber1_[1]->setValue(working_.XBoundB);
    imNumber1_[2]->setValue(working_.XBoundB - working_.XBoundA);
    imNumber1_[3]->setValue(working_.YBoundA);
    imNumber1_[4]->setValue(working_.YBoundB);
    imNumber1_[5]->setValue(working_.YBoundB - working_.YBoundA);
    imNInterval_[0]->setValue(working_.GridX);
    imNInterval_[1]->setValue(working_.GridY);
    imNScale_[0]->setValue(working_.LabelX);
    imNScale_[1]->setValue(working_.LabelY);
    ChkJiku_->setChecked(working_.ShowAxes == 1);
    ChkGrid_->setChecked(working_.ShowGrid == 1);
}

void landform_M::BoundChanged(int index)
{
    const auto value = [this](int i) { return imNumber1_[static_cast<std::size_t>(i)]->value().value_or(0.0); };
    if (index <= 1) {
        imNumber1_[2]->setValue(std::abs(value(0) - value(1)));
        (index == 0 ? working_.XBoundA : working_.XBoundB) = value(index);
    } else {
        imNumber1_[5]->setValue(std::abs(value(3) - value(4)));
        (index == 3 ? working_.YBoundA : working_.YBoundB) = value(index);
    }
}

void landform_M::CmdOK_Click()
{
    const auto value = [this](int i) { return imNumber1_[static_cast<std::size_t>(i)]->value().value_or(0.0); };
    typDrawRange candidate = working_;
    candidate.XBoundA = value(0);
    candidate.XBoundB = value(1);
    candidate.YBoundA = value(3);
    candidate.YBoundB = value(4);
    if (!IsDrawRangeAcceptable(candidate)) {
        sink_.show(DrawRangeRefusal());
        return;
    }
    working_ = candidate;
    ok_ = -1;
    accept();
}

int landform_M::ShowForm(QWidget* parent, typDrawRange& range, MessageSink* sink)
{
    tarvek::forms::QtMessageSink boxes = SectionMessageBoxes();
    landform_M dialog(range, sink != nullptr ? *sink : boxes, parent);
    boxes.setParent(&dialog);
    dialog.exec();
    if (dialog.okFlag() == -1)
        range = dialog.working();
    return dialog.okFlag();
}

} // namespace tarvek::section::forms
