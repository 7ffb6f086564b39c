/*
 * Chooses how the anchor force is divided among the beams and takes the ground reaction
 * coefficient K and the beam modulus E. The radio buttons write the working record on each click,
 * while K and E reach it through the leave checks of their boxes. The calculation button is a
 * second way to K: it hands the soil values to a partner dialog and copies them back with the
 * result. The two load methods fill the widgets separately and write nothing to the record
 * themselves.
 */
#include "reaction/forms/settings/SettingHardGroundPage.h"

#include "platform/widgets/NumberBox.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/UnitCaptions.h"
#include "reaction/forms/settings/SettingPartners.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

namespace {

// The same picture serves for editing and display, without the blank zero section that other pages
// add. One decimal is fixed for every box, which makes the minimum of 0.1 used by both callers the
// smallest positive step.
widgets::NumberBox* hardGroundBox(QWidget* parent, const QString& name, const QString& picture, double minimum,
                                  double maximum)
{
    auto* box = new widgets::NumberBox(parent);
    box->setObjectName(name);
    box->setFormat(picture);
    box->setDisplayFormat(picture);
    box->setDecimals(1);
    box->setRange(minimum, maximum);
    box->setClearOnDelete(true);
    return box;
}

} // namespace

SettingHardGroundPage::SettingHardGroundPage(SettingSession& session, SettingPartners& partners, QWidget* parent)
    : QWidget(parent), session_(session)
{
    auto* layout = new QVBoxLayout(this);
    auto* sharingFrame = new QGroupBox(QStringLiteral("作用荷重の分担方法"), this);
    auto* sharingLayout = new QGridLayout(sharingFrame);
    // These are narrow literals decoded with fromUtf8, so the compiler has to encode them as
    // UTF-8. Their order is fixed by the record: the index of a caption is the value stored in
    // KajuuBuntan, so 0 is sharing by ratio, 1 the one-way beam and 2 equal sharing.
    const char* const captions[] = {" 二方向の梁(分担率を使用する)", " 一方向の梁", " 二方向の梁(均等に分担する)"};
    for (int i = 0; i < 3; ++i) {
        sharing_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(captions[i]), sharingFrame);
        sharing_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optKajuuBuntan%1").arg(i));
        sharingLayout->addWidget(sharing_[static_cast<std::size_t>(i)], 0, i);
        connect(sharing_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { session_.Rec.KajuuBuntan = static_cast<std::int16_t>(i); });
    }
    sharingLayout->addWidget(
        new QLabel(QStringLiteral("※ 分担率はアンカー力を縦横２方向の各梁に分担させることで、梁長により計算されます。"),
                   sharingFrame),
        1, 0, 1, 3);
    sharingLayout->addWidget(
        new QLabel(
            QStringLiteral("※ 各々のアーム長(la、lb)のうち、アンカーによって応力が発生すると考えられる梁の弾性長さが\n"
                           "　 １／βより長いものは、１／βに置き換えて分担率を求めます。"),
            sharingFrame),
        2, 0, 1, 3);
    layout->addWidget(sharingFrame);

    // The unit system is read once, so the captions do not follow a later change. Only the
    // captions depend on it and no number is converted: a K of 5.0 reads as 5.0 x 10⁴ kN/m³ in SI
    // and as 5.0 kgf/cm³ otherwise.
    const bool si = session_.UnitType() == 1;
    auto* groundFrame = new QGroupBox(QStringLiteral("地盤反力係数・梁の弾性係数（集中荷重時のみ）"), this);
    auto* groundLayout = new QGridLayout(groundFrame);
    k_ = hardGroundBox(groundFrame, QStringLiteral("imnK"), QStringLiteral("###0.0"), 0.1, 9999.9);
    e_ = hardGroundBox(groundFrame, QStringLiteral("imnE"), QStringLiteral("#0.0"), 0.1, 99.9);
    groundLayout->addWidget(new QLabel(QStringLiteral("地盤反力係数　 K ＝"), groundFrame), 0, 0);
    groundLayout->addWidget(k_, 0, 1);
    groundLayout->addWidget(
        new QLabel(si ? QStringLiteral("x 10⁴ ( kN/m³)") : QStringLiteral("(kgf/cm³)"), groundFrame), 0, 2);
    groundLayout->addWidget(new QLabel(QStringLiteral("梁の弾性係数　 E ＝"), groundFrame), 1, 0);
    groundLayout->addWidget(e_, 1, 1);
    groundLayout->addWidget(
        new QLabel(si ? QStringLiteral("x 10⁷ ( kN/m²)") : QStringLiteral("× 10⁵ (kgf/cm²)"), groundFrame), 1, 2);
    auto* calc = new QPushButton(QStringLiteral("地盤反力係数算出"), groundFrame);
    calc->setObjectName(QStringLiteral("cmdJiban"));
    groundLayout->addWidget(calc, 0, 3);
    layout->addWidget(groundFrame);
    layout->addStretch();

    // An emptied box stores 0 (not entered), which the calculation's input
    // check reports; a value outside the range keeps the focus.
    k_->setLeaveCheck(
        [this](widgets::NumberBox& box) { return settings::StoreGroundReaction(session_.Rec, box.value()); });
    e_->setLeaveCheck(
        [this](widgets::NumberBox& box) { return settings::StoreBeamModulus(session_.Rec, box.value()); });
    connect(calc, &QPushButton::clicked, this, [this, &partners] {
        typHanInf& rec = session_.Rec;
        // The dialog works on a copy, so leaving it with anything but -1 keeps the soil values of
        // the record unchanged. The order of the five entries must match the copy back below,
        // where work[0] returns to J_Av and work[4] to J_Kvo.
        std::array<double, 5> work{rec.J_Av, rec.J_Bv, rec.J_Eo, rec.J_Alfa, rec.J_Kvo};
        double k = 0;
        if (partners.ShowGroundReactionCalculation(window(), work, k) != -1)
            return;
        rec.J_Av = static_cast<float>(work[0]);
        rec.J_Bv = static_cast<float>(work[1]);
        rec.J_Eo = static_cast<float>(work[2]);
        rec.J_Alfa = static_cast<float>(work[3]);
        rec.J_Kvo = static_cast<float>(work[4]);
        // K is stored directly, rather than left to the leave check of k_, which belongs to the
        // user leaving the box.
        rec.Jiban = static_cast<float>(k);
        if (k != 0)
            k_->setValue(k);
    });
}

// A K of 0 means not entered and leaves its box alone, whereas E is put into its box whatever its
// value.
void SettingHardGroundPage::LoadGroundValues()
{
    const typHanInf& rec = session_.Rec;
    if (rec.Jiban != 0.0f)
        k_->setValue(rec.Jiban);
    SetNumberBoxValue(*e_, rec.HariDan);
}

// The range check protects the array index: a stored 3 or -1 selects no button instead of reading
// past the three. setChecked does not emit clicked, so the record is not rewritten.
void SettingHardGroundPage::LoadSharing()
{
    const int i = session_.Rec.KajuuBuntan;
    if (i >= 0 && i <= 2)
        sharing_[static_cast<std::size_t>(i)]->setChecked(true);
}

} // namespace tarvek::reaction::forms
