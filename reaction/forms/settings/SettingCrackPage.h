#pragma once
// The page "ひび割れ照査": coefficients of the bending-crack check, the
// allowable crack width by environment (or a given k4) and the limit of the
// shear reinforcement's stress. Every edit goes at once into the session's
// working limit-state object.

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingCrackPage : public QWidget {
    Q_OBJECT
public:
    SettingCrackPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void Load();
    void SetWakuzaiTexts(const QString& material);

private:
    // The crack-width coefficient box for the chosen environment.
    void applyK4Rule();

    SettingSession& session_;
    widgets::NumberBox* k1_;
    widgets::NumberBox* k2_;
    widgets::NumberBox* ecsd_;
    widgets::NumberBox* k4_;
    widgets::NumberBox* sigmaa_;
    std::array<QRadioButton*, 4> environments_{};
    QLabel* k2Label_;
    QLabel* ecsdLabel_;
    bool showingK4_ = false;
};

} // namespace tarvek::reaction::forms
