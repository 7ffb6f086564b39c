#pragma once
// The steel wale settings dialog: load model, geometry, eccentricities n and
// m, design anchor force and the wale steel, on its own copies of the case's
// records. "計算" checks them and opens the member results on the library's
// records; "OK" hands them back unchecked; "キャンセル" hands back what the
// last calculation of this opening stored, if any.

#include "reaction/engine/HanRecords.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QRadioButton;
class QPushButton;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::reaction {
class clsHanryoku;
class HanryokuWindows;
} // namespace tarvek::reaction

namespace tarvek::reaction::forms {

class frmCalc5 : public QDialog {
    Q_OBJECT
public:
    // Modal over `parent` on the library's current records; −1 when the
    // records were handed back (OK, or a calculation ran), else 0.
    static std::int16_t ShowForm(QWidget* parent, clsHanryoku& lib, HanryokuWindows& windows);

    frmCalc5(clsHanryoku& lib, HanryokuWindows& windows, QWidget* parent = nullptr);

    const typHanInf& Record() const { return rec_; }
    const typHan2Inf& Record2() const { return rec2_; }
    std::int16_t OkFlag() const { return okFlag_; }

    // "計算": false when the check refused the settings.
    bool Calculate();

private:
    void buildLayout();
    void load();
    void applyLoadKindLayout();
    void showLoadPictures(std::int16_t kind);
    void showMemberPicture();
    void setLoadKind(std::int16_t kind);
    void setMemberType(std::int16_t kind);
    void setNmCalcType(std::int16_t kind);
    void connectBoxes();
    bool eventFilter(QObject* watched, QEvent* event) override;

    clsHanryoku& lib_;
    HanryokuWindows& windows_;
    typHanInf rec_;
    typHan2Inf rec2_;
    std::int16_t okFlag_ = 0;

    std::array<QRadioButton*, 2> optKH4_{};
    std::array<QLabel*, 2> picSayou_{};
    std::array<QRadioButton*, 2> optKH3_{};
    std::array<QRadioButton*, 2> optKH1_{};
    std::array<QRadioButton*, 2> optNm_{};
    QComboBox* cmbKouzaiType_ = nullptr;
    QLabel* picHara_ = nullptr;
    QLabel* lblSpan_ = nullptr;
    QLabel* lblLeft_ = nullptr;
    QLabel* lblRight_ = nullptr;
    std::array<QLabel*, 2> lblFusyoku_{};
    std::array<QLabel*, 3> lblNm_{};
    widgets::NumberBox* ln_ = nullptr;
    widgets::NumberBox* l_ = nullptr;
    widgets::NumberBox* ll_ = nullptr;
    widgets::NumberBox* lr_ = nullptr;
    widgets::NumberBox* lb_ = nullptr;
    widgets::NumberBox* alpha_ = nullptr;
    widgets::NumberBox* d3_ = nullptr;
    widgets::NumberBox* n_ = nullptr;
    widgets::NumberBox* m_ = nullptr;
    widgets::NumberBox* td_ = nullptr;
    widgets::NumberBox* sabi_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
};

} // namespace tarvek::reaction::forms
