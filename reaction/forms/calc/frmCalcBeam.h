#pragma once
// The calculation dialog of the beam bodies: crib frames (site-cast and
// sprayed), the cross block, the flat plate block and the continuous plate.
// One class for all four, following the family's description of beamdialog
// (grid rows, section choices, fourth page, load order, cursor rules, result
// window). The dialog works on its own copies of the library's records and
// section objects; the pages get the records only inside a fresh holder and
// give them back when the user leaves them.

#include "reaction/engine/BeamCalcDialog.h"
#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataStirrupRange.h"
#include "reaction/engine/CDataTekkinRange.h"
#include "reaction/engine/HanRecords.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::reaction {
class clsHanryoku;
class HanryokuWindows;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

class FigureBox;
class UserCtrlAncPlate;
class UserCtrlShiatu;
class UserCtrlTekkin;

class frmCalcBeam : public QDialog {
    Q_OBJECT
public:
    // Modal over `parent`; what it leaves is in the library's current records,
    // section objects and return flag.
    static void ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows, beamdialog::BeamFamily family);

    frmCalcBeam(clsHanryoku& lib, HanryokuWindows& windows, beamdialog::BeamFamily family, QWidget* parent = nullptr);
    ~frmCalcBeam() override;

    // Where "標準断面" takes a section from: the standard-section list of the
    // body type in its picking mode; -1 with the chosen section and its
    // frame's common rules, else 0. By default the library's standard frames.
    using SectionPicker =
        std::function<std::int16_t(QWidget* parent, std::int16_t hanType, std::shared_ptr<CDataDanmen>& section,
                                   std::shared_ptr<CDataDanmenCommon>& common)>;
    void SetSectionPicker(SectionPicker picker) { picker_ = std::move(picker); }

    const typHanInf& Record() const { return rec_; }
    const typHan2Inf& Record2() const { return rec2_; }
    // The steps the load ran, in order (what the family's description asked).
    const std::vector<beamdialog::LoadStep>& LoadedSteps() const { return loaded_; }

private:
    void build();
    void runLoadStep(beamdialog::LoadStep step);

    // change handling
    void tdChanged();
    void shapeChanged(int col);
    void sectionChanged();
    void runEditSteps(const std::vector<beamdialog::EditStep>& steps, int col);
    void sectionKindChanged(int index);
    void placementChanged(int index);
    void reinforcementChanged(int index);
    void tabChanged(int index);
    void sectionLeaveCell(int col, int row, int newCol, int newRow, bool* cancel);
    void gridEditMode(widgets::SpreadGrid& grid, int col, int row, bool editing);
    void gridKey(widgets::SpreadGrid& grid, int key);

    // pages
    void exchangePages(int page);
    void loadRebarPage();
    void loadBearingPage();
    void loadPlatePage();
    void showPunchingPage();
    std::shared_ptr<CHanInf> freshHolder() const;

    // grids and lines
    void readShapeGrid();
    void writeShapeGrid();
    void writeSectionGrid();
    void readSectionGrid();
    void setPlacementRowLabels();
    void showSectionColumns(bool onKindChange);
    void setRowFiveLook();
    void showGroundBearing();
    void groundPressure();
    void beamConstants();
    void virtualBeamWidth();

    // buttons
    void cmdCalc_Click();
    void cmdYuukou_Click();
    void cmdKeijou_Click();
    void leave(bool toSettings);

    clsHanryoku& lib_;
    HanryokuWindows& windows_;
    beamdialog::BeamFamily family_;
    const beamdialog::FamilyDescription& desc_;
    typHanInf rec_;
    typHan2Inf rec2_;
    std::shared_ptr<CDataDanmenCommon> common_;
    std::shared_ptr<CDataTekkinRange> range_;
    std::shared_ptr<CDataStirrupRange> stirrup_;
    std::shared_ptr<CHanInf> holder_;
    int lastRow_ = 4;
    int shownTab_ = 0;
    std::vector<beamdialog::LoadStep> loaded_;
    SectionPicker picker_;

    QTabWidget* tab_ = nullptr;
    widgets::NumberBox* td_ = nullptr;
    QLabel* lblHosei_[3]{};
    widgets::SpreadGrid* shape_ = nullptr;
    widgets::SpreadGrid* section_ = nullptr;
    FigureBox* figure_ = nullptr;
    QLabel* lblJiban_ = nullptr;
    QLabel* lblJibanHantei_ = nullptr;
    QComboBox* cmbHaikin_ = nullptr;
    QComboBox* cmbDanmen_ = nullptr;
    std::array<QRadioButton*, 2> optHaitiLen_{};
    QLabel* lblKasou_ = nullptr;
    QWidget* punching_ = nullptr;
    UserCtrlTekkin* tekkin_ = nullptr;
    UserCtrlShiatu* shiatu_ = nullptr;
    UserCtrlAncPlate* ancPlate_ = nullptr;
};

} // namespace tarvek::reaction::forms
