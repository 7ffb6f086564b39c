#pragma once
// The pages "作用荷重" on soft ground (frame set 1 for crib frames and the
// continuous plate with the beam lengths, set 2 for the blocks): one anchor's
// share of the beams and the formula of the uniform load.

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class LoadSharingFigure;
class SettingPartners;

class SettingLoadPage : public QWidget {
    Q_OBJECT
public:
    SettingLoadPage(SettingSession& session, SettingPartners& partners, int set, QWidget* parent = nullptr);

    // Shows the record's choices, the enabling that follows Buntan and the figure.
    void Show();

private:
    SettingSession& session_;
    int set_;
    QGroupBox* lhFrame_ = nullptr;
    QGroupBox* lwFrame_ = nullptr;
    std::array<QRadioButton*, 2> lh_{};
    std::array<QRadioButton*, 2> lw_{};
    std::array<QRadioButton*, 4> formulas_{};
    std::array<QLabel*, 4> formulaTexts_{};
    LoadSharingFigure* figure_;
};

} // namespace tarvek::reaction::forms
