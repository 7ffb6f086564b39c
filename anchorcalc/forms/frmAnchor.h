#pragma once
// "アンカー設定" / "土留めアンカー工計算条件": the conditions of one anchor design
// case. The window works on its own copy of the library's current case,
// taken when it loads: every accepted entry goes into that copy at once, and
// the copy goes back to the library (ConditionsSession) when the window
// closes positively or calculates; clsAnchor::DataSetting then hands the
// record back, or the caller's record after a cancel. The window writes no
// state of the library itself. Tab 0 holds the standard, the allowable tensile force and the
// retaining-wall inputs, tab 1 the formula and the anchor functions, tab 2
// the ground bond values, the method choice and the method/tendon grid.
//
// Closing codes (ConditionsCloseCode): 0 キャンセル, 1 OK, 2 アンカー工計算へ,
// 3 反力体設定へ and every calculation run from the window, 4 自動計算へ.
//
// The windows it opens (detail dialogs, selection windows, pickers,
// explanations, the result dialog) come through ConditionsFormServices.

#include "anchorcalc/engine/CDataCheck.h"
#include "anchorcalc/engine/CSelectAncList.h"
#include "anchorcalc/engine/ConditionsFormRules.h"
#include "anchorcalc/engine/ConditionsSession.h"
#include "anchorcalc/engine/IdConvertor.h"
#include "anchorcalc/engine/MethodTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/ConditionsFormServices.h"
#include "platform/catalogdb/CatalogDatabase.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvek::widgets {
class FlatButton;
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

class frmAnchor : public QDialog {
    Q_OBJECT
public:
    frmAnchor(QWidget* parent, clsAnchor& lib, ConditionsFormServices& services);
    ~frmAnchor() override;

    // Loads the window from the library's state and shows it modally; -1
    // after a positive close (or a calculation run), 0 otherwise (also when
    // it could not load: the fatal-error box has then been shown).
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, ConditionsFormServices& services);

    // The start-up without showing: false when the method table or the
    // criteria could not be loaded (the fatal-error box is shown and the
    // window unloaded).
    bool Load();
    // What ShowForm returns once the window has closed.
    std::int16_t result() const { return result_; }
    // Between a successful load and the unloading.
    bool isLoaded() const { return loaded_; }
    // What the window does each time it becomes active: a calculation asked
    // for by Closed1 1 or 3 runs at once.
    void activate();

    // The window's own state, for its tests.
    const CSelectAncList& methodList() const { return *methodList_; }
    const CDataCheck& filter() const { return *filter_; }
    const IdConvertor& idMap() const { return *idMap_; }
    // The case as edited so far (the library has it only after a positive
    // close or a calculation).
    const typANCINF& editedCase() const { return case_; }
    std::int16_t bondTableChoice() const { return bondTableChoice_; }
    bool connectionOpen() const { return connection_.isOpen(); }

public slots:
    // A close request of the system: the window unloads; the result and the
    // closing code keep their last values.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using EntryRule = ConditionsFormRules::EntryRule;

    // ---- the window as a whole (frmAnchor.cpp)
    void buildLayout();
    QWidget* buildStandardTab();
    QWidget* buildFunctionTab();
    QWidget* buildMethodTab();
    QWidget* buildButtonRow();
    void setMode();
    void fitToContent();
    void onTabChanged(int index);
    void closePositively(std::uint8_t code, bool checkRecord);
    void onCancel();
    void onCal();
    bool kentikuCheckPasses();
    bool recordCheckPasses();
    void runCalculation();
    void unload(bool positive);
    void fatalExit();
    // Runs a handler; an unexpected failure is shown, never lost. False
    // after a failure.
    bool guarded(const char* step, const std::function<void()>& work);
    void showFailure(const char* step, const std::exception& e);

    // ---- condition inputs (frmAnchorInputs.cpp)
    void connectInputs();
    void fillInputs();
    void fillHorizontalInputs();
    void showStandardInputs(int standard);
    void showFormulaInputs(int formula);
    void showFrictionInputs(bool clamp);
    void selectFrictionInput(int n);
    void onStandard(int i);
    void onTensType(int i);
    void onFormula(int i);
    void onEffect(int index, bool on);
    void onAngleType(int i);
    void onHorUnit(int i);
    void onSakukouType(int i);
    // The entry is shown through FormatAligned with the widths given.
    bool leaveStored(widgets::NumberBox& box, const EntryRule& rule, float& field, int integerWidth, int decimalWidth);
    bool leaveTan(widgets::NumberBox& box);
    bool leavePhi(widgets::NumberBox& box);
    bool leaveInclination(widgets::NumberBox& box, const EntryRule& rule, float& field);
    bool leaveSakukou(widgets::NumberBox& box);
    bool leaveDodome(widgets::NumberBox& box, int index);
    void dodomeChanged(int index);
    float& dodomeField(int index);
    EntryRule dodomeRule(int index) const;
    void openCriteriaPicker(int index);
    void openSakukouPicker();
    void showExplanation(ConditionsExplanation which, QWidget* button);
    void showTensileFactors();
    void showUnitCaptions();
    void configureBox(widgets::NumberBox& box, const EntryRule& rule, bool withMessages = true);
    void showValue(widgets::NumberBox& box, float value, bool emptyWhenZero);

    // ---- method choice and grid (frmAnchorMethods.cpp)
    void setUpGrid();
    void restoreUserMethods();
    void loadGrid();
    void paintGrid(const MethodGridContent& content);
    void applyUnitToGridCells();
    void onSelectOption(int i);
    void clearSelection();
    void refillMethodList(int option);
    void onAncSelect();
    void applyMethodList();
    void onGridChanged(int col, int row);
    void onGridButton(int col, int row);
    void openDetailDialog(int row);
    void openBondPicker(int col, int row);
    void showStateCell(int row);
    bool isGridEntryRow(int row) const;

    typANCINF& rec() { return case_; }
    const typANCINF& rec() const { return case_; }
    // The message-keeping check of the library.
    bool inputValid(const EntryRule& rule, const std::string& text, std::int16_t show = 1);

    clsAnchor& lib_;
    ConditionsFormServices& services_;
    ConditionsSession session_;
    typANCINF case_;
    std::int16_t unitFlag_ = 0;
    bool maintenanceWall_ = false;
    catalogdb::CatalogDatabase connection_;
    std::shared_ptr<CSelectAncList> methodList_;
    std::shared_ptr<CDataCheck> filter_;
    std::shared_ptr<IdConvertor> idMap_;
    std::int16_t result_ = 0;
    std::int16_t bondTableChoice_ = -1;
    bool loading_ = false;
    bool loaded_ = false;
    bool calculating_ = false;
    bool sizeRemembered_ = false;

    // ---- controls
    QTabWidget* SSTabAnchor_ = nullptr;
    QWidget* fra010_ = nullptr;
    QWidget* fra030_ = nullptr;
    QWidget* fra050_ = nullptr;
    QGroupBox* fra012_ = nullptr;
    QGroupBox* fra013_ = nullptr;
    std::array<QGroupBox*, 2> fra041_{};
    QGroupBox* fra031_ = nullptr;
    QGroupBox* fra032_ = nullptr;
    QGroupBox* fra033_ = nullptr;

    std::array<QRadioButton*, 2> opt012_{};
    std::array<QRadioButton*, 3> opt041_{};
    std::array<QRadioButton*, 2> optDodome_{};
    std::array<QRadioButton*, 2> OptSakukou_{};
    std::array<QRadioButton*, 2> opt031_{};
    std::array<QCheckBox*, 2> chkEff_{};
    std::array<QRadioButton*, 2> opt032_{};
    std::array<QRadioButton*, 3> OptSelectAncType_{};

    std::array<QLabel*, 3> lbl041_{};
    std::array<QLabel*, 3> lbl042_{};
    std::array<QLabel*, 4> lbl043_{};
    std::array<QLabel*, 4> lbl044_{};
    std::array<QLabel*, 2> lbl052_{};
    QLabel* lblPFs_ = nullptr;
    QLabel* lblDodomeUnit_ = nullptr;
    std::array<QLabel*, 3> lblSpacing_{};
    QLabel* lblSakukouUnit_ = nullptr;
    std::array<QWidget*, 3> bondRows_{}; // τ, τa, Fs rows of tab 2

    widgets::NumberBox* imTxt051_ = nullptr;
    widgets::NumberBox* imTxt052_ = nullptr;
    widgets::NumberBox* imTxt053_ = nullptr;
    widgets::NumberBox* imTxt054_ = nullptr;
    widgets::NumberBox* imTxt031_ = nullptr;
    std::array<widgets::NumberBox*, 2> imTxt032_{};
    std::array<widgets::NumberBox*, 3> imTxt025_{};
    widgets::NumberBox* imTSakukou_ = nullptr;
    std::array<widgets::NumberBox*, 2> imNumDodome_{};

    std::array<QPushButton*, 3> cmdEx_{};
    QPushButton* CmdFai_ = nullptr;
    QPushButton* CmdAncSelect_ = nullptr;
    std::array<widgets::FlatButton*, 5> TvFlatBtn_{}; // TvFlatBtn1 .. TvFlatBtn5
    QPushButton* cmdJiCal_ = nullptr;
    QPushButton* cmdHanCal_ = nullptr;
    QPushButton* cmdAutoCal_ = nullptr;
    QPushButton* cmdCal_ = nullptr;
    QPushButton* CmdOK_ = nullptr;
    QPushButton* CmdCancel_ = nullptr;

    widgets::SpreadGrid* sprTen2_ = nullptr;
};

// The conditions form of clsAnchor::DataSetting: shows frmAnchor over
// `parent` on the library's current case; true when it closed positively.
bool ShowConditionsForm(QWidget* parent, clsAnchor& lib, ConditionsFormServices& services);

} // namespace tarvek::anchor::forms
