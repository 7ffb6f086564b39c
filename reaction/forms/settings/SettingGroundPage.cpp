/*
 * Edits the two skew angles that reduce the design anchor force and the allowable ground bearing,
 * each group behind its own check box. The constructor builds the widgets and connects the
 * handlers but shows no stored values; LoadCorrection and LoadBearing do that afterwards. A click
 * and a load both end in the same enabling method, so the greyed state follows the flag in either
 * case. The partners object is held by reference in the reference-value handler and has to outlive
 * the page.
 */
#include "reaction/forms/settings/SettingGroundPage.h"

#include "platform/widgets/CommonControl.h"
#include "platform/widgets/NumberBox.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

widgets::NumberBox* groundNumberBox(QWidget* parent, const QString& name, const QString& picture, int decimals,
                                    double minimum, double maximum)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(picture);
    // The two empty sections after the picture blank the negative and zero cases, so "#0.0"
    // becomes "#0.0;;" and a stored 0 shows as an empty box.
    box->setDisplayFormat(picture + QStringLiteral(";;"));
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setClearOnDelete(true);
    return box;
}

} // namespace

SettingGroundPage::SettingGroundPage(SettingSession& session, SettingPartners& partners, QWidget* parent)
    : QWidget(parent), session_(session)
{
    auto* layout = new QVBoxLayout(this);

    auto* correctionFrame = new QGroupBox(QStringLiteral("設計アンカー力の補正"), this);
    auto* grid = new QGridLayout(correctionFrame);
    correction_ = new QCheckBox(QStringLiteral("反力体に作用する設計アンカー力（Td）を低減する"), correctionFrame);
    correction_->setObjectName(QStringLiteral("chkHosei"));
    grid->addWidget(correction_, 0, 0, 1, 3);
    angleLabels_[0] = new QLabel(QStringLiteral("反力体の直交方向に対する斜交角度"), correctionFrame);
    angleLabels_[1] = new QLabel(QStringLiteral("横断方向　ζ"), correctionFrame);
    angleLabels_[2] = new QLabel(QStringLiteral("水平方向　ψ"), correctionFrame);
    angleLabels_[3] = new QLabel(QStringLiteral("(°)"), correctionFrame);
    angleLabels_[4] = new QLabel(QStringLiteral("(°)"), correctionFrame);
    grid->addWidget(angleLabels_[0], 1, 0, 1, 3);
    // Box i sits in row 2 + i between its caption, label 1 + i, and its unit, label 3 + i. For i =
    // 1 that is row 3 with labels 2 and 4. Box 0 belongs to Hosei_H and box 1 to Hosei_V, the same
    // pairing that LoadCorrection uses.
    for (int i = 0; i < 2; ++i) {
        auto* box =
            groundNumberBox(correctionFrame, QStringLiteral("imnHosei%1").arg(i), QStringLiteral("#0.0"), 1, 0.0, 45.0);
        angles_[static_cast<std::size_t>(i)] = box;
        grid->addWidget(angleLabels_[static_cast<std::size_t>(1 + i)], 2 + i, 0);
        grid->addWidget(box, 2 + i, 1);
        grid->addWidget(angleLabels_[static_cast<std::size_t>(3 + i)], 2 + i, 2);
        connect(box, &widgets::NumberBox::changed, this, [this, box, i] {
            // An emptied box stores 0, which it shows as empty.
            const float angle = settings::AngleFromBox(box->value());
            (i == 0 ? session_.Rec.Hosei_H : session_.Rec.Hosei_V) = angle;
        });
    }
    grid->addWidget(new QLabel(QStringLiteral("※ 反力体の軸力を別途考慮する必要があります"), correctionFrame), 4, 0, 1,
                    3);
    // The handler changes only the flag and the enabling. The angles stay in the record while the
    // correction is off, so ticking the box again brings them back into use.
    connect(correction_, &QCheckBox::clicked, this, [this](bool on) {
        session_.Rec.Hosei = on ? 1 : 0;
        setCorrectionEnabled(on);
    });
    layout->addWidget(correctionFrame);

    auto* bearingFrame = new QGroupBox(QStringLiteral("地盤の許容支持力"), this);
    auto* bearingGrid = new QGridLayout(bearingFrame);
    bearingCheck_ = new QCheckBox(QStringLiteral("地盤の許容支持力の検討する"), bearingFrame);
    bearingCheck_->setObjectName(QStringLiteral("ChkSiji"));
    bearingGrid->addWidget(bearingCheck_, 0, 0, 1, 4);
    bearingLabels_[0] = new QLabel(QStringLiteral("地盤の許容支持力　qa ＝"), bearingFrame);
    bearingLabels_[1] = new QLabel(QStringLiteral("(kN/m²)"), bearingFrame);
    bearing_ = groundNumberBox(bearingFrame, QStringLiteral("imnSiji"), QStringLiteral("####0"), 0, 0, 99999);
    bearingRef_ = new QPushButton(QStringLiteral("参考値"), bearingFrame);
    bearingRef_->setObjectName(QStringLiteral("cmdKyoyoJi"));
    bearingGrid->addWidget(bearingLabels_[0], 1, 0);
    bearingGrid->addWidget(bearing_, 1, 1);
    bearingGrid->addWidget(bearingLabels_[1], 1, 2);
    bearingGrid->addWidget(bearingRef_, 1, 3);
    // This flag is stored as -1 for on, unlike Hosei, which uses 1. Code that compares with a
    // fixed value must keep the two apart.
    connect(bearingCheck_, &QCheckBox::clicked, this, [this](bool on) {
        session_.Rec.IsSiji = on ? -1 : 0;
        setBearingEnabled(on);
    });
    connect(bearing_, &widgets::NumberBox::changed, this,
            [this] { session_.Rec.Siji = settings::BearingFromBox(bearing_->value()); });
    // Only a result of -1 counts as accepted; with another result the box keeps its value. Siji is
    // not written here: the record depends on the changed handler of the box.
    connect(bearingRef_, &QPushButton::clicked, this, [this, &partners] {
        double value = 0;
        if (partners.ShowAllowableBearing(window(), value) == -1)
            bearing_->setValue(value);
    });
    layout->addWidget(bearingFrame);
    layout->addStretch();
}

// QCheckBox::setChecked does not emit clicked, so loading does not write the flag back, and the
// enabling has to be set explicitly at the end. Only the value 1 counts as on here.
void SettingGroundPage::LoadCorrection()
{
    const typHanInf& rec = session_.Rec;
    correction_->setChecked(rec.Hosei == 1);
    const float h = rec.Hosei_H;
    const float v = rec.Hosei_V;
    // A zero angle is skipped, and the box then keeps what it already shows.
    if (h != 0.0f)
        SetNumberBoxValue(*angles_[0], h);
    if (v != 0.0f)
        SetNumberBoxValue(*angles_[1], v);
    setCorrectionEnabled(rec.Hosei == 1);
}

// Any nonzero IsSiji ticks the box, which covers the -1 that the click handler stores. As with the
// correction, setChecked raises no clicked signal, so the enabling is applied here by hand.
void SettingGroundPage::LoadBearing()
{
    const typHanInf& rec = session_.Rec;
    bearingCheck_->setChecked(rec.IsSiji != 0);
    if (rec.Siji != 0.0f)
        SetNumberBoxValue(*bearing_, rec.Siji);
    setBearingEnabled(rec.IsSiji != 0);
}

void SettingGroundPage::setCorrectionEnabled(bool on)
{
    for (widgets::NumberBox* box : angles_)
        widgets::CommonControl::SetControlEnabled(on, *box);
    for (QLabel* label : angleLabels_)
        label->setEnabled(on);
}

// The reference button is switched together with the box, so no value can be fetched into it while
// the bearing check is off.
void SettingGroundPage::setBearingEnabled(bool on)
{
    for (QLabel* label : bearingLabels_)
        label->setEnabled(on);
    bearingRef_->setEnabled(on);
    widgets::CommonControl::SetControlEnabled(on, *bearing_);
}

} // namespace tarvek::reaction::forms
