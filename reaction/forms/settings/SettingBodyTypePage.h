#pragma once
// The page "反力体の選択" of the settings dialog: the three body-type groups,
// the option of each body type, the sub-type lists and detail buttons of the
// precast products, the spraying material and design method of crib frames,
// the site-cast feature text and the product overview. Every choice goes at
// once into the session's working records.

#include "reaction/engine/ProductTable.h"
#include "reaction/forms/settings/ProductOverviewPanel.h"

#include <QWidget>

#include <array>
#include <map>

class QButtonGroup;
class QGridLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {
class SettingSession;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

class SettingPartners;

class SettingBodyTypePage : public QWidget {
    Q_OBJECT
public:
    SettingBodyTypePage(SettingSession& session, SettingPartners& partners, std::filesystem::path pictureFolder,
                        ProductLinks links, QWidget* parent = nullptr);

    // Option captions and the stored sub-types (the first load steps).
    void LoadCaptionsAndLists();
    // The stored group and body type (the next load steps).
    void LoadChoice();
    // Spraying material and design method, then the frames of the group.
    void LoadCribFrameChoices();
    // The last load step: the overview once more.
    void RefreshOverview();

    // The body-type choice (also run by the design method).
    void ChooseBodyType(std::int16_t hanType);
    void ChooseGroup(std::int16_t group);

    ProductOverviewPanel& Overview() { return *overview_; }

signals:
    // After every body-type choice: the dialog sets its caption, tabs and pages.
    void bodyTypeChosen();
    // The frame material name may have changed (spraying material or body type).
    void frameMaterialChanged();
    void linkClicked();
    void contactClicked();

private:
    void arrangeFrames(std::int16_t group);
    void subTypeChosen(SubTypeField field, int position);
    QComboBox* addProduct(QGridLayout* grid, int row, int column, std::int16_t type);

    SettingSession& session_;
    SettingPartners& partners_;
    std::array<QRadioButton*, 3> groups_{};
    std::array<QRadioButton*, 24> options_{};
    QButtonGroup* optionGroup_;
    std::map<SubTypeField, QComboBox*> lists_;
    std::map<DetailButton, QPushButton*> details_;
    QGroupBox* siteCastFrame_;
    QGroupBox* productFrame_;
    std::array<QWidget*, 2> productFrames_{};
    QLabel* sprayLabel_;
    QComboBox* sprayList_;
    QGroupBox* calcTypeFrame_;
    std::array<QRadioButton*, 2> calcTypes_{};
    QLabel* siteCastText_;
    QLabel* siteCastSource_;
    ProductOverviewPanel* overview_;
};

} // namespace tarvek::reaction::forms
