#pragma once
// "アンカープレートの検討": the anchor bearing-plate page of the calculation
// dialogs of crib frames, cross blocks, flat plate blocks and continuous
// plates. The plate is checked by one of four published rules (日本アンカー協会,
// SEEEグランドアンカー研究会, KTB協会, SSLアンカー協会); the page edits the rule's
// inputs in its own copies of the body records, runs the check after every
// change and shows its values and verdicts (checkpages). The dialog hands
// the records in with SetHanInf, fills the page with
// SetDataUserCtrlAncPlate and takes them back with GetHanInf.
//
// The plate width u and the box-out diameter D1 are the bearing page's and
// only shown here, except the KTB plate width, which is the shared width.

#include "reaction/engine/CheckPageViews.h"
#include "reaction/engine/HanRecords.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class clsHanryoku;
}

namespace tarvek::reaction::forms {

class CheckPageLookups;

class UserCtrlAncPlate : public QWidget {
    Q_OBJECT
public:
    explicit UserCtrlAncPlate(clsHanryoku& lib, QWidget* parent = nullptr);
    ~UserCtrlAncPlate() override;

    void SetHanInf(const CHanInf& holder);
    std::shared_ptr<CHanInf> GetHanInf() const;
    // Selects the stored allowable stress and rule, ticks the check box by
    // PIsCalc and, when the check is on, shows it.
    void SetDataUserCtrlAncPlate();

    void SetLookups(CheckPageLookups& lookups) { lookups_ = &lookups; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QGroupBox* buildRule0();
    QGroupBox* buildRule1();
    QGroupBox* buildRule2();
    QGroupBox* buildRule3();
    widgets::NumberBox* box(QWidget* parent, const char* name, int index, const char* format, double minimum,
                            double maximum, bool editable);
    void showPage();
    void enable(bool on);
    void refresh(const QWidget* typing = nullptr);
    void CmdU_Click();

    clsHanryoku& lib_;
    std::unique_ptr<CheckPageLookups> ownLookups_;
    CheckPageLookups* lookups_;
    typHanInf rec_;
    typHan2Inf rec2_;
    bool filling_ = false;

    QCheckBox* chkCalcPlate_ = nullptr;
    QPushButton* cmdU_ = nullptr;
    QGroupBox* frameType_ = nullptr;
    QGroupBox* frameSigmasa_ = nullptr;
    std::array<QRadioButton*, 4> optPPlate_{};
    std::array<QRadioButton*, 2> optPKyoyou_{};
    std::array<QLabel*, 2> lblSigmasa_{};
    std::array<QLabel*, 4> lblTani_{};
    std::array<QGroupBox*, 4> fraAPlate_{};
};

} // namespace tarvek::reaction::forms
