#pragma once
// "フレームの設定": the frame width and the four options of a crib frame
// from centre lines; "ｵﾌﾟｼｮﾝの詳細" opens "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ". OK refuses a width
// that does not start with a number ("数値のみ有効です。") or whose number is
// not above 0 ("ﾌﾚｰﾑの幅が正しく設定されていません。"), else stores the
// width as typed, the options and the option dialog's numbers. Cancel
// stores nothing (what the option dialog's OK stored stays).

#include "cad/slopecommands/forms/cribframe/CCom101_Dlg2.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarvek::cad::slope {

inline constexpr const char* kCom101DlgCaption = "フレームの設定";

class CCom101_Dlg : public QDialog {
    Q_OBJECT
public:
    // `stored` must outlive the dialog.
    explicit CCom101_Dlg(CribFrameSettings& stored, QWidget* parent = nullptr);
    ~CCom101_Dlg() override;

    // Handed on to the option dialog.
    void SetLTypeArray(const CLTypeArray* table);
    void SetLayerActivation(const CLayerActivation* layers);

    // The number at the start of the width text.
    double GetFrameWidth() const;

    // "ｵﾌﾟｼｮﾝの詳細": the option dialog, loaded afresh, run modally (tests
    // put a runner in that answers for the user).
    void OnOptionDetail();
    using OptionRunner = std::function<int(CCom101_Dlg2&)>;
    void SetOptionRunner(OptionRunner runner) { runOptions_ = std::move(runner); }

    void accept() override;
    void SetMessage(CribFrameMessage message);

    int m_bAncMark = 0;
    int m_bHanti = 0;
    int m_bSkel = 0;
    int m_bMizukiri = 0;

    CCom101_Dlg2& Options() { return options_; }
    QComboBox* WidthBox() const { return width_; }
    QCheckBox* AncMarkBox() const { return ancMark_; }
    QCheckBox* HantiBox() const { return hanti_; }
    QCheckBox* MizukiriBox() const { return mizukiri_; }
    QCheckBox* SkelBox() const { return skel_; }
    QPushButton* OptionButton() const { return option_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    CribFrameSettings& stored_;
    CCom101_Dlg2 options_;
    QComboBox* width_ = nullptr;
    QCheckBox* ancMark_ = nullptr;
    QCheckBox* hanti_ = nullptr;
    QCheckBox* mizukiri_ = nullptr;
    QCheckBox* skel_ = nullptr;
    QPushButton* option_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    OptionRunner runOptions_;
    CribFrameMessage message_ = DefaultCribFrameMessage();
};

} // namespace tarvek::cad::slope
