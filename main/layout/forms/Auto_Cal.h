#pragma once
// "配置条件": the conditions of the automatic layout search, on nine pages
// (anchor placement, standard sections, the shape of each reaction-body
// family, anchor-length adjustment, other settings). The dialog edits a
// working copy (main/layout/engine/LayoutConditionsSet.h); "計算開始" runs
// the search's conditions check and, when it passes, stores the copy into
// the case; キャンセル and the close box store nothing.

#include "main/layout/engine/LayoutConditionsSet.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::sectionlist {
class UCtrlDanmenList;
}

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::layout {

class AutoCalWindows;

// What the dialog works with. Case, Windows and Messages are required.
struct AutoCalContext {
    casedata::DesignCase* Case = nullptr;
    std::int16_t HanType = 1; // the reaction-body library's HanType
    std::string KindName;     // the body kind's name for the caption
    // standard sections and rebar names; without it "標準断面" says the
    // window cannot be used yet and the list has no rebar names
    reaction::clsHanryoku* Hanryoku = nullptr;
    TendonNameLookup TendonNames;
    // the anchor library's inclination limits (AncLimitGet), asked when
    // "計算開始" is pressed; without them 0 to 90 degrees
    std::function<std::pair<float, float>()> InclinationLimits;
    // in place of the search's conditions check (tests)
    LayoutConditionsCheck Check;
    AutoCalStoreHooks Hooks;
    AutoCalWindows* Windows = nullptr;
    MessageSink* Messages = nullptr;
};

class Auto_Cal : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally; true when the user started the search and
    // the conditions are stored into the case.
    static bool ShowForm(QWidget* parent, AutoCalContext& context);

    Auto_Cal(AutoCalContext& context, QWidget* parent = nullptr);
    ~Auto_Cal() override;

    const AutoCalWorkingCopy& WorkingCopy() const { return copy_; }
    bool Started() const { return started_; }
    // "計算開始": the check, then the store and accept.
    void CmdCalc_Click();

private:
    void buildPage0(QWidget* page);
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void buildPage3(QWidget* page);
    void buildPage4(QWidget* page);
    void buildPage5(QWidget* page);
    void buildPage6(QWidget* page);
    void buildPage7(QWidget* page);
    void buildPage8(QWidget* page);
    // The fixed-value/factor pairs of a shape page, from `row` on.
    void addValuePairs(QWidget* page, QGridLayout* g, int pageNo, int row, const QString& thirdHeading = {});
    // Row 9 of a shape page: the box-out diameter D1 number `index` and its
    // reference button.
    void addBoxOutRow(QWidget* page, QGridLayout* g, int index);
    void load();
    void wireShapeControls();

    widgets::NumberBox* number(QWidget* parent, const QString& name, const QString& format, double minimum,
                               double maximum);
    QButtonGroup* options(QWidget* parent, const QString& name, const QStringList& captions,
                          const std::vector<int>& ids = {});
    void enable(QWidget* w, bool on);
    void showPatternCount();
    void fillSectionList();
    void showVirtualBeamPicture(int picture, std::int16_t formula);
    void setFlatPlateLayoutMethod(int method);
    void setCrossBlockLayoutMethod(int method);
    void setPrecastLayoutMethod(int index);
    void enableMinSizeField(bool on);
    void enableThicknessGrid(bool on);
    void enableSlopeProtectionFields(bool on);
    void enableSmallBeamFields(bool on);
    void activateTabFrame(int page);
    void notYet();
    AutoCalControlValues controlValues() const;

    AutoCalContext& context_;
    AutoCalWorkingCopy copy_;
    SpecialAnchorKinds kinds_;
    bool loading_ = false;
    bool started_ = false;
    bool semiSquare_ = false;

    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, 9> frames_{};
    std::map<QString, QButtonGroup*> groups_;
    sectionlist::UCtrlDanmenList* danmen_ = nullptr;
    std::shared_ptr<sectionlist::CDanmenFrameData> listData_;
    widgets::SpreadGrid* thickness_ = nullptr;
};

} // namespace tarvek::layout
