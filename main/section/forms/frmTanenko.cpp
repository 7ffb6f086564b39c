#include "main/section/forms/frmTanenko.h"

#include "common/forms/DialogButtons.h"
#include "common/forms/FormKit.h"
#include "common/forms/WindowGeometry.h"
#include "common/notentered.h"
#include "main/section/engine/SingleCircle.h"
#include "main/section/forms/frmTanenkoList.h"
#include "platform/widgets/NumberBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::section {

namespace {

std::optional<double> shown(double value)
{
    if (isNotEntered(value))
        return std::nullopt;
    return value;
}

double entered(const widgets::NumberBox& box)
{
    return box.value().value_or(kNotEnteredDouble);
}

} // namespace

frmTanenko::frmTanenko(const SingleCircleValues& values, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("単円弧の設定"));
    setObjectName(QStringLiteral("frmTanenko"));
    setModal(true);
    setFont(tarvek::forms::DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("単円弧の中心座標と半径から"), this));
    layout->addWidget(new QLabel(QStringLiteral("すべり面座標を算出します。"), this));

    auto* frame = new QGroupBox(QStringLiteral("単円弧の中心座標"), this);
    auto* grid = new QGridLayout(frame);
    const QString captions[3] = {QStringLiteral("中心　Ｘ"), QStringLiteral("中心　Ｙ"), QStringLiteral("半径　Ｒ")};
    const QString names[3] = {QStringLiteral("imCenterX"), QStringLiteral("imCenterY"), QStringLiteral("imRadius")};
    const double given[3] = {values.CentreX, values.CentreY, values.Radius};
    for (int i = 0; i < 3; ++i) {
        auto* box = new widgets::NumberBox(frame);
        box->setObjectName(names[i]);
        box->setFormat(QStringLiteral("######0.000"));
        box->setRange(-9999999.999, 9999999.999);
        box->setAlignment(Qt::AlignRight);
        box->setClearOnDelete(true);
        box->setValue(shown(given[i]));
        grid->addWidget(new QLabel(captions[i], frame), i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(new QLabel(QStringLiteral("（m）"), frame), i, 2);
        fields_[static_cast<std::size_t>(i)] = box;
    }
    layout->addWidget(frame);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        ok_ = -1;
        accept();
    });

    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("frmTanenko"));
}

SingleCircleValues frmTanenko::values() const
{
    return {entered(*fields_[0]), entered(*fields_[1]), entered(*fields_[2])};
}

std::int16_t frmTanenko::ShowForm(QWidget* parent, QPoint topLeft, SingleCircleValues& values)
{
    frmTanenko dialog(values, parent);
    if (!topLeft.isNull())
        dialog.move(topLeft);
    dialog.exec();
    if (dialog.okFlag() == -1)
        values = dialog.values();
    return dialog.okFlag();
}

bool RunSingleCircleCommand(QWidget* window, QPoint at, SlopeSection& section, MessageSink& sink,
                            const std::function<void(const DisplayList&)>& showOverlay)
{
    SingleCircleValues values = section.SingleCircle;
    if (frmTanenko::ShowForm(window, at, values) != -1)
        return false;
    SingleCircleCommand command(section);
    switch (command.Enter(values)) {
    case SingleCircleStage::NotFound:
        showOverlay(command.Overlay());
        sink.show(command.Warning());
        break;
    case SingleCircleStage::ChooseArc: {
        showOverlay(command.Overlay());
        int row = 1;
        if (frmTanenkoList::ShowForm(window, at, command.Crossings(), row) == -1)
            command.ChooseArc(row);
        else
            command.CancelArcList();
        break;
    }
    case SingleCircleStage::FieldsEmpty:
    case SingleCircleStage::Placed:
        break;
    }
    return true;
}

} // namespace tarvek::section
