/*
 * Shows a formula with its legend and lets the user choose between two options kept as 0 or 1. The
 * constructor copies the stored option into intRe_ and ticks the matching button; onOk() reads the
 * buttons back, saves and closes. ShowForm reports the outcome through okFlag_, which changes only
 * after a successful save.
 */
#include "anchorcalc/forms/cdlgM2.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/DialogButtons.h"
#include "common/forms/WindowGeometry.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

// "Po ＝" and a fraction: numerator over a rule over denominator.
QHBoxLayout* formula(QWidget* parent, const QString& denominator)
{
    // The row comes back without a parent layout, so the caller has to add it to one. The labels
    // and the rule belong to the given parent widget from the start.
    auto* row = new QHBoxLayout;
    row->addSpacing(24);
    row->addWidget(new QLabel(QStringLiteral("Po ＝"), parent));
    auto* fraction = new QVBoxLayout;
    fraction->setSpacing(0);
    auto* above = new QLabel(QStringLiteral("Pr"), parent);
    above->setAlignment(Qt::AlignHCenter);
    auto* bar = new QFrame(parent);
    bar->setFrameShape(QFrame::HLine);
    fraction->addWidget(above);
    fraction->addWidget(bar);
    fraction->addWidget(new QLabel(denominator, parent));
    row->addLayout(fraction);
    row->addStretch();
    return row;
}

} // namespace

cdlgM2::cdlgM2(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), intRe_(lib.Criteria().Table<criteria_files::M1>())
{
    setObjectName(QStringLiteral("cdlgM2"));
    setWindowTitle(QStringLiteral("必要アンカー力の計算上の制限"));
    setFont(kit::DialogFont());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("必要アンカー力(Po)の算出式"), this));
    layout->addLayout(formula(this, QStringLiteral("(PFs)・cos(α＋θ)＋sin(α＋θ)・tanφ")));
    layout->addLayout(formula(this, QStringLiteral("cos(α＋θ)＋sin(α＋θ)・tanφ")));
    auto* legend = new QVBoxLayout;
    legend->setContentsMargins(24, 0, 0, 0);
    legend->addWidget(new QLabel(QStringLiteral("Pr    ：必要抑止力"), this));
    legend->addWidget(new QLabel(QStringLiteral("PFs   ：計画安全率"), this));
    legend->addWidget(new QLabel(QStringLiteral("α＋θ：アンカーとすべり面のなす角度"), this));
    layout->addLayout(legend);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(new QLabel(QStringLiteral("上記において Po＜Pr となった場合、"), frame));
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("Po＝Pr と"), frame));
    auto* group = new QButtonGroup(this);
    const char* texts[2] = {"しない", "する"};
    for (int i = 0; i < 2; ++i) {
        optReplace_[i] = new QRadioButton(QString::fromUtf8(texts[i]), frame);
        optReplace_[i]->setObjectName(QStringLiteral("optReplace_%1").arg(i));
        // The button's index doubles as the stored value: 0 leaves Po as calculated, 1 sets it to
        // Pr when it is smaller.
        group->addButton(optReplace_[i], i);
        options->addWidget(optReplace_[i]);
    }
    options->addStretch();
    inFrame->addLayout(options);
    layout->addWidget(frame);
    // The stored value is used as an array index, so it is tested first. Any other number, say 2,
    // leaves both buttons unticked.
    if (intRe_ == 0 || intRe_ == 1) {
        optReplace_[intRe_]->setChecked(true);
    }
    layout->addWidget(
        new QLabel(QStringLiteral("この機能に関する明確な基準(出典)はございません。TARVEKの独自機能です。"), this));
    layout->addStretch(1);

    const tarvek::forms::OkCancelRow buttons = tarvek::forms::MakeOkCancelRow(this);
    buttons.ok->setDefault(true);
    layout->addLayout(buttons.row);
    connect(buttons.ok, &QPushButton::clicked, this, &cdlgM2::onOk);
    adjustSize();
    tarvek::forms::ResizableAndRemembered(*this, QStringLiteral("cdlgM2"));
}

std::int16_t cdlgM2::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM2 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

void cdlgM2::onOk()
{
    // With neither button ticked, intRe_ keeps the value it was loaded with, and that value is
    // saved again as it was.
    if (optReplace_[0]->isChecked()) {
        intRe_ = 0;
    } else if (optReplace_[1]->isChecked()) {
        intRe_ = 1;
    }
    if (!lib_.Criteria().Save<criteria_files::M1>(intRe_)) {
        // The store has shown why; the choice stays for another try.
        return;
    }
    // Set only once the save has succeeded and before accept() lets exec() return, because
    // ShowForm reads it next. Cancelling leaves it at 0.
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
