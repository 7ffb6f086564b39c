#pragma once
// The page "ＧＲＡＳＰ詳細設定": the rule for the effective depth of the RC
// plate with its core cover, the allowable stresses of the base-plate steel,
// the primary tension anchoring load Tt as a share of the design anchor
// force, and the limit bearing capacity of the ground.

#include <QWidget>

#include <array>

class QLineEdit;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class DepthRuleFigure;
class SettingPartners;

class SettingGraspPage : public QWidget {
    Q_OBJECT
public:
    // defaults: σsa1 and τsa1 of the SS400 table's short-term column in the
    // case's unit system (zeros when the table could not be read).
    SettingGraspPage(SettingSession& session, SettingPartners& partners, std::array<float, 2> defaults,
                     QWidget* parent = nullptr);

    void Load();
    widgets::SpreadGrid& Grid() { return *grid_; }

private:
    void showStresses();

    SettingSession& session_;
    std::array<float, 2> defaults_;
    std::array<QRadioButton*, 2> rules_{};
    DepthRuleFigure* figure_;
    widgets::NumberBox* cover_;
    widgets::SpreadGrid* grid_;
    widgets::NumberBox* percent_;
    widgets::NumberBox* capacity_;
};

} // namespace tarvek::reaction::forms
