#pragma once
// The page "作用荷重" on hard ground: how the anchor force is shared between
// the beams of the elastic-foundation model, the ground reaction coefficient
// K (typed or calculated from soil data) and the beam's elastic modulus E.

#include <QWidget>

#include <array>

class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingHardGroundPage : public QWidget {
    Q_OBJECT
public:
    SettingHardGroundPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void LoadGroundValues();
    void LoadSharing();

private:
    SettingSession& session_;
    std::array<QRadioButton*, 3> sharing_{};
    widgets::NumberBox* k_;
    widgets::NumberBox* e_;
};

} // namespace tarvek::reaction::forms
