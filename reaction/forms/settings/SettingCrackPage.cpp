/*
 * Builds the crack-check page and keeps its editors in step with the session's limit-state object.
 * The constructor creates the widgets and connects the editors to handlers that write into Seinou;
 * Load carries the values the other way. What the crack-width box shows depends on the chosen
 * environment, so an environment click and Load both go through applyK4Rule. Two labels stay empty
 * until SetWakuzaiTexts supplies the material name.
 */
#include "reaction/forms/settings/SettingCrackPage.h"

#include "common/notentered.h"
#include "reaction/engine/SettingSession.h"
#include "reaction/forms/settings/SettingLimitStateKit.h"
#include "reaction/forms/settings/SettingPartners.h"

#include "platform/widgets/FlatButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarvek::reaction::forms {

SettingCrackPage::SettingCrackPage(SettingSession& session, SettingPartners& partners, QWidget* parent)
    : QWidget(parent), session_(session)
{
    auto* layout = new QVBoxLayout(this);
    // The value handlers below go on using this object after the constructor has returned, so the
    // session has to outlive the page and Seinou must stay at the same place in memory.
    CDataSeinouKeisuu& s = session_.Seinou;

    auto* bending = new QGroupBox(QStringLiteral("曲げひび割れ照査"), this);
    auto* bendingGrid = new QGridLayout(bending);
    k1_ = LimitStateBox(bending, QStringLiteral("imNk1"), 2, 0.01, 9.99, [&s](float v) { s.k1 = v; });
    k2_ = LimitStateBox(bending, QStringLiteral("imNk2"), 2, 0.01, 9.99, [&s](float v) { s.k2 = v; });
    ecsd_ = LimitStateBox(bending, QStringLiteral("imNEcsd"), 0, 1, 999, [&s](float v) { s.Ecsd = v; });
    bendingGrid->addWidget(new QLabel(QStringLiteral(" k₁ ＝"), bending), 0, 0);
    bendingGrid->addWidget(k1_, 0, 1);
    bendingGrid->addWidget(new QLabel(QStringLiteral("鋼材の表面形状がひび割れに及ぼす影響を表す係数"), bending), 0, 2);
    bendingGrid->addWidget(new QLabel(QStringLiteral(" k₂ ＝"), bending), 1, 0);
    bendingGrid->addWidget(k2_, 1, 1);
    k2Label_ = new QLabel(bending);
    k2Label_->setObjectName(QStringLiteral("LblWaku1"));
    bendingGrid->addWidget(k2Label_, 1, 2);
    bendingGrid->addWidget(new QLabel(QStringLiteral("ε'csd ＝"), bending), 2, 0);
    bendingGrid->addWidget(ecsd_, 2, 1);
    ecsdLabel_ = new QLabel(bending);
    ecsdLabel_->setObjectName(QStringLiteral("LblWaku2"));
    bendingGrid->addWidget(ecsdLabel_, 2, 2);
    layout->addWidget(bending);

    auto* width = new QGroupBox(QStringLiteral("許容ひび割れ幅"), this);
    auto* widthGrid = new QGridLayout(width);
    const char* const captions[] = {"一般の環境", "腐食性環境", "特に厳しい腐食性環境", "任意"};
    for (int i = 0; i < 4; ++i) {
        // The four buttons share one parent, so Qt makes them exclusive. The loop index is also
        // the stored TypeWa, so reordering the captions would change the meaning of stored
        // choices.
        auto* option = new QRadioButton(QString::fromUtf8(captions[i]), width);
        option->setObjectName(QStringLiteral("OptWaType%1").arg(i));
        environments_[static_cast<std::size_t>(i)] = option;
        widthGrid->addWidget(option, i, 0);
        connect(option, &QRadioButton::clicked, this, [this, i] {
            session_.Seinou.TypeWa = static_cast<std::int16_t>(i);
            applyK4Rule();
        });
    }
    // With TypeWa 3, typing 0.0035 stores 0.0035 in k4; a later click on environment 0 changes
    // TypeWa but leaves k4 alone, so the 0.0035 is passed to K4For again when 3 is chosen once
    // more. The flag keeps a value written by applyK4Rule from being stored as if it had been
    // typed.
    k4_ = LimitStateBox(width, QStringLiteral("imNk4"), 4, 0.0001, 0.0099, [this](float v) {
        // Only a given coefficient is stored; the environments' values are shown.
        if (!showingK4_ && session_.Seinou.TypeWa == 3)
            session_.Seinou.k4 = v;
    });
    widthGrid->addWidget(new QLabel(QStringLiteral("wa   ＝"), width), 4, 0);
    widthGrid->addWidget(k4_, 4, 1);
    widthGrid->addWidget(new QLabel(QStringLiteral("･ｃ  (mm)　　c ： 引張鉄筋かぶり"), width), 4, 2);
    layout->addWidget(width);

    auto* shear = new QGroupBox(QStringLiteral("せん断ひび割れ照査"), this);
    auto* shearGrid = new QGridLayout(shear);
    sigmaa_ = LimitStateBox(shear, QStringLiteral("imNSigmaa"), 0, 1, 999, [&s](float v) { s.Sigmaa = v; });
    shearGrid->addWidget(new QLabel(QStringLiteral("せん断補強筋の応力度の制限値  σa   ＝"), shear), 0, 0);
    shearGrid->addWidget(sigmaa_, 0, 1);
    shearGrid->addWidget(new QLabel(QStringLiteral("(N/mm²)"), shear), 0, 2);
    layout->addWidget(shear);
    layout->addStretch();

    const SettingExplanation explanations[] = {SettingExplanation::BendingCrack, SettingExplanation::CrackWidth,
                                               SettingExplanation::ShearCrack};
    QGroupBox* frames[] = {bending, width, shear};
    for (int i = 0; i < 3; ++i) {
        auto* button = new widgets::FlatButton(frames[i]);
        button->setText(QStringLiteral("解説"));
        button->setObjectName(QStringLiteral("TvFlatBtnHibi%1").arg(i));
        // Column 3 is free in all three grids, and the cast relies on each frame having a
        // QGridLayout.
        static_cast<QGridLayout*>(frames[i]->layout())->addWidget(button, 0, 3);
        const SettingExplanation which = explanations[i];
        connect(button, &widgets::FlatButton::clicked, this,
                [this, &partners, which] { partners.ShowExplanation(window(), which); });
    }
}

void SettingCrackPage::Load()
{
    const CDataSeinouKeisuu& s = session_.Seinou;
    ShowLimitStateValue(*k1_, s.k1);
    ShowLimitStateValue(*k2_, s.k2);
    ShowLimitStateValue(*ecsd_, s.Ecsd);
    // A TypeWa outside 0 to 3 would index past the four buttons, so it leaves the selection as it
    // was.
    if (s.TypeWa >= 0 && s.TypeWa <= 3)
        environments_[static_cast<std::size_t>(s.TypeWa)]->setChecked(true);
    // setChecked does not emit clicked, so the coefficient box must be brought up to date here.
    applyK4Rule();
    ShowLimitStateValue(*sigmaa_, s.Sigmaa);
}

void SettingCrackPage::applyK4Rule()
{
    const settings::K4Display d = settings::K4For(session_.Seinou.TypeWa, session_.Seinou.k4);
    k4_->setReadOnly(!d.Editable);
    k4_->setClearOnDelete(d.Editable);
    k4_->setStyleSheet(d.Editable ? QStringLiteral("background-color: rgb(255, 255, 255);")
                                  : QStringLiteral("background-color: rgb(255, 255, 223);"));
    // The flag has to be up for the whole of setValue, because with TypeWa 3 the box's handler
    // could not tell the shown value from an entry.
    showingK4_ = true;
    k4_->setValue(d.Value);
    showingK4_ = false;
}

void SettingCrackPage::SetWakuzaiTexts(const QString& material)
{
    k2Label_->setText(material + QStringLiteral("の品質がひび割れ幅に及ぼす影響を表す係数"));
    ecsdLabel_->setText(material + QStringLiteral("の収縮等によるひび割れ幅の増加を考慮するための数値"));
}

} // namespace tarvek::reaction::forms
