#pragma once
// The page "裏込め工": whether the cushion-frame back-fill mortar is used,
// for which share of the bodies, how its cost is estimated (registered
// prices by average thickness, or prices and daily quantities per plate-size
// class), and whether the automatic calculation adds its thickness. Every
// edit goes at once into the session's working back-fill object; the grid's
// lists are replaced whole.

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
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

class SettingBackFillPage : public QWidget {
    Q_OBJECT
public:
    SettingBackFillPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void Load();
    widgets::SpreadGrid& Grid() { return *grid_; }

private:
    void setEnabledState();
    void readGrid();

    SettingSession& session_;
    QCheckBox* use_;
    widgets::NumberBox* ritu_;
    QGroupBox* rateFrame_;
    QGroupBox* costFrame_;
    std::array<QRadioButton*, 2> priceOptions_{};
    QComboBox* thickness_;
    std::array<QLabel*, 2> thicknessLabels_{};
    QPushButton* prices_;
    QPushButton* quantities_;
    widgets::SpreadGrid* grid_;
    QGroupBox* addFrame_;
    QCheckBox* add_;
    std::array<QRadioButton*, 2> addOptions_{};
    widgets::NumberBox* mortarH_;
    QLabel* mortarUnit_;
    QWidget* explanation_;
    bool loading_ = false;
};

} // namespace tarvek::reaction::forms
