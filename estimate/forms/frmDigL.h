#pragma once
// "アンカー長(削孔長)の設定": per construction step the anchor length split
// into the reaction-body thickness and the drilling length of each soil
// class, the unit of the estimate, the scaffold area and the SSL-P300 and
// RSI settings. From the automatic design the same grid shows read-only as
// "アンカー長(削孔長)の一覧". The rules are the engine's
// (DrillLengthRules.h); the form writes the kept choices of RodoState.

#include "estimate/engine/settings/SummaryExchange.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvek {
class MessageSink;
}

namespace tarvek::widgets {
class NumberBox;
class SpreadGrid;
} // namespace tarvek::widgets

namespace tarvek::estimate {
class RodoState;
}

namespace tarvek::estimate::forms {

class frmDigL : public QDialog {
    Q_OBJECT
public:
    frmDigL(QWidget* parent, RodoState& state, const DrillLengthRequest& request, MessageSink& sink);

    // Shows the form modally: the confirmed lengths after OK, nullopt after
    // キャンセル or the close box, which change nothing.
    static std::optional<DrillLengthAnswer> ShowForm(QWidget* parent, RodoState& state,
                                                     const DrillLengthRequest& request, MessageSink& sink);

    // -1 after a valid OK, else 0; the answer is whole only after OK.
    std::int16_t Result() const { return result_; }
    const DrillLengthAnswer& Answer() const { return answer_; }

private:
    bool automatic() const;
    int stepCount() const { return static_cast<int>(request_.Steps.size()); }
    void buildControls();
    void load();
    void showAnchorLength(int row);
    void lockOtherSteps();
    void selectScaffoldUnit(int k);
    void recalculateScaffold(int k);
    double quantityFactor() const;
    void CmdDoshituSelect_Click();
    void tell(const char* text);
    void CmdOK_Click();

    RodoState& state_;
    DrillLengthRequest request_;
    MessageSink& sink_;
    DrillLengthAnswer answer_;
    std::int16_t result_ = 0;
    bool loading_ = false;
    // Whether the grid shows the column of soil codes 1..12 (index 0 unused).
    std::array<bool, 13> soilShown_{};

    widgets::SpreadGrid* sprShogen_ = nullptr;
    widgets::SpreadGrid* sprDigDepth_ = nullptr;
    QGroupBox* frameAncUnit_ = nullptr;
    QRadioButton* optStepObj_[2] = {};
    QLabel* lblAutoOwabi_ = nullptr;
    QGroupBox* frameAshiba_ = nullptr;
    QRadioButton* optAshibaUnit_[2] = {};
    widgets::NumberBox* imNAshiba_[2] = {};
    QLabel* lblAutoAshiba_ = nullptr;
    QLabel* lblAshibaSuryouTitle_ = nullptr;
    QLabel* lblAshibaSuryou_ = nullptr;
    QGroupBox* frameSSLP300_ = nullptr;
    QComboBox* cmbSSLDoshitu_ = nullptr;
    QGroupBox* frameRSI_ = nullptr;
    QComboBox* cmbRSI_ = nullptr;
    widgets::NumberBox* imNRSIRepeatPourNum_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// "土質表示選択": which soil columns the drilling grid shows, "する" or
// "しない" per soil code 1..10; codes 11 and 12 have no row and keep their
// flags.
class frmGeoChoice : public QDialog {
    Q_OBJECT
public:
    frmGeoChoice(QWidget* parent, const std::array<bool, 13>& shown);

    // Shows the dialog modally; OK alone writes the flags back.
    static void ShowForm(QWidget* parent, std::array<bool, 13>& shown);

    bool Confirmed() const { return accepted_; }
    const std::array<bool, 13>& Shown() const { return shown_; }

private:
    void Command1_Click();

    std::array<bool, 13> shown_;
    bool accepted_ = false;
    widgets::SpreadGrid* sprGeoDisp_ = nullptr;
};

} // namespace tarvek::estimate::forms
