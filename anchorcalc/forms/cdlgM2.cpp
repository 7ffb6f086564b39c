#include "anchorcalc/forms/cdlgM2.h"

#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "platform/widgets/VbColor.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tarvek::anchor::forms {

namespace kit = CriteriaDialogKit;

namespace {

QLabel* text(QWidget* parent, const QString& s, int left, int top)
{
    auto* label = new QLabel(s, parent);
    label->adjustSize();
    label->move(widgets::twipsToPixels(left, top, 0, 0).topLeft());
    return label;
}

// "Po ＝" and a fraction: numerator over a rule over denominator.
void formula(QWidget* parent, const QString& denominator, int top)
{
    text(parent, QStringLiteral("Po ＝"), 480, top + 150);
    QLabel* below = text(parent, denominator, 1260, top + 300);
    QLabel* above = text(parent, QStringLiteral("Pr"), 1260, top);
    above->move(below->x() + (below->width() - above->width()) / 2, above->y());
    auto* bar = new QFrame(parent);
    bar->setFrameShape(QFrame::HLine);
    bar->setGeometry(below->x(), widgets::twipsToPixels(0, top + 255, 0, 0).y(), below->width(), 2);
}

} // namespace

cdlgM2::cdlgM2(QWidget* parent, clsAnchor& lib)
    : QDialog(parent), lib_(lib), intRe_(lib.Criteria().Table<criteria_files::M1>())
{
    setObjectName(QStringLiteral("cdlgM2"));
    setWindowTitle(QStringLiteral("必要アンカー力の計算上の制限"));
    setFont(kit::DialogFont());
    setFixedSize(widgets::twipsToPixels(0, 0, 7200, 5000).size());

    text(this, QStringLiteral("必要アンカー力(Po)の算出式"), 240, 180);
    formula(this, QStringLiteral("(PFs)・cos(α＋θ)＋sin(α＋θ)・tanφ"), 540);
    formula(this, QStringLiteral("cos(α＋θ)＋sin(α＋θ)・tanφ"), 1200);
    text(this, QStringLiteral("Pr    ：必要抑止力"), 480, 1920);
    text(this, QStringLiteral("PFs   ：計画安全率"), 480, 2190);
    text(this, QStringLiteral("α＋θ：アンカーとすべり面のなす角度"), 480, 2460);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(widgets::twipsToPixels(240, 2820, 6720, 900));
    text(frame, QStringLiteral("上記において Po＜Pr となった場合、"), 180, 150);
    text(frame, QStringLiteral("Po＝Pr と"), 180, 480);
    auto* group = new QButtonGroup(this);
    const char* options[2] = {"しない", "する"};
    for (int i = 0; i < 2; ++i) {
        optReplace_[i] = new QRadioButton(QString::fromUtf8(options[i]), frame);
        optReplace_[i]->setObjectName(QStringLiteral("optReplace_%1").arg(i));
        optReplace_[i]->setGeometry(widgets::twipsToPixels(1320 + i * 1200, 450, 1100, 300));
        group->addButton(optReplace_[i], i);
    }
    if (intRe_ == 0 || intRe_ == 1) {
        optReplace_[intRe_]->setChecked(true);
    }
    text(this, QStringLiteral("この機能に関する明確な基準(出典)はございません。TARVEKの独自機能です。"), 240, 3840);

    QPushButton* ok = kit::MakeOkButton(this, 4440, 4380);
    QPushButton* cancel = kit::MakeCancelButton(this, 5760, 4380);
    connect(ok, &QPushButton::clicked, this, &cdlgM2::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::int16_t cdlgM2::ShowForm(QWidget* parent, clsAnchor& lib)
{
    cdlgM2 dialog(parent, lib);
    dialog.exec();
    return dialog.okFlag();
}

void cdlgM2::onOk()
{
    if (optReplace_[0]->isChecked()) {
        intRe_ = 0;
    } else if (optReplace_[1]->isChecked()) {
        intRe_ = 1;
    }
    if (!lib_.Criteria().Save<criteria_files::M1>(intRe_)) {
        // The store has shown why; the choice stays for another try.
        return;
    }
    okFlag_ = -1;
    accept();
}

} // namespace tarvek::anchor::forms
