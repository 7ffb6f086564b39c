#pragma once
// The page "許容応力度": the allowable stresses of the frame material and the
// rebar in the case's unit system, and the two formula choices of the shear
// check. Every edit goes at once into the session's working record, σck also
// into the bearing-pressure strength; so does a row taken from the concrete
// table ("参考値").

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingAllowableStressPage : public QWidget {
    Q_OBJECT
public:
    SettingAllowableStressPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void Load();
    // τpa lock and the Sc frames for the body type on show.
    void ApplyBodyType();
    // The texts that name the frame material.
    void SetWakuzaiTexts(const QString& material);

    widgets::SpreadGrid& Grid() { return *grid_; }

private:
    void readGrid();
    // "参考値": the concrete table's row, taken as if typed into the grid.
    void takeConcreteAllowables(SettingPartners& partners);

    SettingSession& session_;
    widgets::SpreadGrid* grid_;
    QLabel* unitLabel_;
    std::array<QRadioButton*, 2> stressOptions_{};
    std::array<QRadioButton*, 2> scOptions_{};
    QGroupBox* scFrame_;
    QWidget* scNotes_;
};

} // namespace tarvek::reaction::forms
