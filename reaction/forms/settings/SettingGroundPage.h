#pragma once
// The page "地盤支持力・Tdの補正": the reduction of the design anchor force
// for a skewed anchor and the allowable ground bearing. Every edit goes at
// once into the session's working record.

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingGroundPage : public QWidget {
    Q_OBJECT
public:
    SettingGroundPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void LoadCorrection();
    void LoadBearing();

private:
    void setCorrectionEnabled(bool on);
    void setBearingEnabled(bool on);

    SettingSession& session_;
    QCheckBox* correction_;
    std::array<widgets::NumberBox*, 2> angles_{};
    std::array<QLabel*, 5> angleLabels_{};
    QCheckBox* bearingCheck_;
    widgets::NumberBox* bearing_;
    std::array<QLabel*, 2> bearingLabels_{};
    QPushButton* bearingRef_;
};

} // namespace tarvek::reaction::forms
