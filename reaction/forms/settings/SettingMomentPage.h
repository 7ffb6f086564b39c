#pragma once
// The page "曲げﾓｰﾒﾝﾄ・せん断力": where the shear force and (for blocks) the
// bending moment are checked, the maximum-moment correction of the
// elastic-foundation model, and the published coefficient table that gives
// the maximum moment and shear force of the support model.

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingMomentPage : public QWidget {
    Q_OBJECT
public:
    SettingMomentPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void LoadPositions();
    void LoadCorrection();
    void LoadCoefficients();
    // The frames that follow the model and the body type.
    void SetMmaxFrames();

    widgets::SpreadGrid& Coefficients() { return *table_; }

private:
    void highlight(int source);

    SettingSession& session_;
    std::array<QRadioButton*, 3> shear_{};
    widgets::NumberBox* shearX_;
    QGroupBox* blockMoment_;
    std::array<QRadioButton*, 3> moment_{};
    widgets::NumberBox* momentX_;
    QGroupBox* correction_;
    QCheckBox* correct_;
    QCheckBox* limit_;
    QGroupBox* formulaFrame_;
    std::array<QRadioButton*, 3> sources_{};
    widgets::SpreadGrid* table_;
    int highlighted_ = -1;
};

} // namespace tarvek::reaction::forms
