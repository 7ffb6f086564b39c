#pragma once
// The page "部材強度・安全係数": frame material, main rebar and stirrups of
// the limit-state check, and the partial safety factors. Every edit goes at
// once into the session's working limit-state object.

#include <QWidget>

class QGroupBox;
class QLabel;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class SettingSession;
}

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingMaterialPage : public QWidget {
    Q_OBJECT
public:
    SettingMaterialPage(SettingSession& session, SettingPartners& partners, QWidget* parent = nullptr);

    void Load();
    void SetWakuzaiTexts(const QString& material);
    widgets::SpreadGrid& Grid() { return *grid_; }

private:
    void fillGrid();

    SettingSession& session_;
    SettingPartners& partners_;
    QString material_;
    QGroupBox* frameMaterial_;
    widgets::NumberBox* fck_;
    widgets::NumberBox* ec_;
    class QLineEdit* rebarName_;
    widgets::NumberBox* fyk_;
    widgets::NumberBox* es_;
    class QLineEdit* stirrupName_;
    widgets::NumberBox* fwyk_;
    widgets::SpreadGrid* grid_;
};

} // namespace tarvek::reaction::forms
