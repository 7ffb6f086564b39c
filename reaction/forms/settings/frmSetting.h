#pragma once
// The reaction-body settings dialog "反力体設定": body type and product,
// structural model, loads, formulas, allowable stresses, limit-state
// materials, crack checks, anchor-force correction and ground bearing, GRASP
// details and back-fill mortar, on thirteen tabs of which the body type
// decides which are shown. It works on a session of copies; the library's
// records and the case's objects change only when "OK", "反力体計算へ" or
// "自動計算へ" has passed every check.

#include "reaction/engine/SettingSession.h"
#include "reaction/engine/clsHanryoku.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QTabWidget;
class QPushButton;

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class SettingPartners;
class SettingBodyTypePage;
class SettingAllowableStressPage;
class SettingMaterialPage;
class SettingCrackPage;
class SettingBackFillPage;
class SettingGroundPage;
class SettingModelPage;
class SettingLoadPage;
class SettingHardGroundPage;
class SettingMomentPage;
class SettingGraspPage;
class ProductOverviewPanel;

class frmSetting : public QDialog {
    Q_OBJECT
public:
    // -1 when an accepting button passed every check (the edits are then
    // stored in the library and the case's objects), else 0.
    static std::int16_t ShowForm(QWidget* parent, clsHanryoku& lib, SettingPartners& partners);

    // Opens on the library's current records and objects and loads the pages.
    frmSetting(clsHanryoku& lib, SettingPartners& partners, QWidget* parent = nullptr);
    ~frmSetting() override;

    std::int16_t Result() const { return result_; }
    SettingSession& Session() { return *session_; }
    QTabWidget& Tabs() { return *tabs_; }

private:
    void load();
    void applyBodyType();
    void setWakuzaiTexts();
    void showModel();
    void showTabs();
    void press(int index);
    void writeBack(DialogExit exit);

    clsHanryoku& lib_;
    SettingPartners& partners_;
    std::unique_ptr<SettingSession> session_;
    std::int16_t result_ = 0;
    QTabWidget* tabs_;
    std::array<QWidget*, settings::kSettingTabCount> pages_{};
    std::array<QPushButton*, 4> buttons_{};
    SettingBodyTypePage* bodyTypePage_ = nullptr;
    SettingAllowableStressPage* allowablePage_ = nullptr;
    SettingMaterialPage* materialPage_ = nullptr;
    SettingCrackPage* crackPage_ = nullptr;
    SettingBackFillPage* backFillPage_ = nullptr;
    SettingGroundPage* groundPage_ = nullptr;
    std::array<SettingModelPage*, 2> modelPages_{};
    std::array<SettingLoadPage*, 2> loadPages_{};
    SettingHardGroundPage* hardGroundPage_ = nullptr;
    SettingMomentPage* momentPage_ = nullptr;
    SettingGraspPage* graspPage_ = nullptr;
};

} // namespace tarvek::reaction::forms
