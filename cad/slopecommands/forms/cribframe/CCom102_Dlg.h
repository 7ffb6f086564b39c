#pragma once
// The range command's dialogs: "フレームの設定" (width, pitches, the four
// switches) and the "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ" it opens (anchors, haunch, drain
// concrete, centre lines). Each edits a copy of the library's settings and
// writes back only on OK; a failed check keeps it open with nothing stored.
// The program opens them through CribFrameDialogWindows.

#include "cad/slopecommands/engine/cribframe/Com102.h"

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvek::cad {
class CLayerActivation;
class CLTypeArray;
class CLTypeComboBox;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

// Shows a message over the dialog; the default is a warning box.
using RangeFrameMessage = std::function<void(QWidget* parent, const QString& text)>;
RangeFrameMessage DefaultRangeFrameMessage();

inline constexpr const char* kCom102Dlg1Caption = "フレームの設定";
inline constexpr const char* kCom102Dlg3Caption = "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ";
// "lo から hi までの値を入力してください。"
QString RangeFrameRangeText(double lo, double hi);

class CCom102_Dlg3;

class CCom102_Dlg1 : public QDialog {
    Q_OBJECT
public:
    // The settings must outlive the dialog; the tables may be null.
    CCom102_Dlg1(RangeFrameDialogSettings& settings, const CLTypeArray* lineTypes, const CLayerActivation* layers,
                 QWidget* parent = nullptr);
    ~CCom102_Dlg1() override;

    void accept() override;
    // "ｵﾌﾟｼｮﾝの詳細": the options dialog, which stores its own settings on
    // its OK whatever this dialog ends with.
    void OnOption();

    void SetMessage(RangeFrameMessage message) { message_ = std::move(message); }
    // Before the options dialog runs (tests answer it).
    void SetOptionHook(std::function<void(CCom102_Dlg3&)> hook) { optionHook_ = std::move(hook); }

    QComboBox* WidthBox() const { return width_; }
    QLineEdit* PitchVField() const { return pitchV_; }
    QLineEdit* PitchHField() const { return pitchH_; }
    QCheckBox* AnchorCheck() const { return anc_; }
    QCheckBox* HaunchCheck() const { return haunch_; }
    QCheckBox* DrainCheck() const { return drain_; }
    QCheckBox* CentreCheck() const { return centre_; }
    QPushButton* OptionButton() const { return option_; }

private:
    RangeFrameDialogSettings& settings_;
    const CLTypeArray* lineTypes_;
    const CLayerActivation* layers_;
    QComboBox* width_ = nullptr;
    QLineEdit* pitchV_ = nullptr;
    QLineEdit* pitchH_ = nullptr;
    QCheckBox* anc_ = nullptr;
    QCheckBox* haunch_ = nullptr;
    QCheckBox* drain_ = nullptr;
    QCheckBox* centre_ = nullptr;
    QPushButton* option_ = nullptr;
    RangeFrameMessage message_ = DefaultRangeFrameMessage();
    std::function<void(CCom102_Dlg3&)> optionHook_;
};

class CCom102_Dlg3 : public QDialog {
    Q_OBJECT
public:
    CCom102_Dlg3(RangeFrameDialogSettings& settings, const CLTypeArray* lineTypes, const CLayerActivation* layers,
                 QWidget* parent = nullptr);
    ~CCom102_Dlg3() override;

    void accept() override;
    void SetMessage(RangeFrameMessage message) { message_ = std::move(message); }

    CLTypeComboBox* AnchorLType() const { return ancLType_; }
    CLTypeComboBox* DrainLType() const { return drainLType_; }
    CLTypeComboBox* CentreLType() const { return centreLType_; }
    QComboBox* CentreLayer() const { return centreLayer_; }
    QLineEdit* AnchorDiameter() const { return ancDia_; }
    QLineEdit* HaunchSize() const { return haunch_; }
    QLineEdit* DrainHeight() const { return drainHeight_; }
    QLineEdit* SubAnchorCount() const { return subCount_; }
    QRadioButton* AllPoints() const { return allPoints_; }
    QRadioButton* Staggered() const { return staggered_; }
    QCheckBox* SubAnchors() const { return subAnc_; }

private:
    bool CheckField(QLineEdit* field, double lo, double hi, double& value);

    RangeFrameDialogSettings& settings_;
    CLTypeComboBox* ancLType_ = nullptr;
    CLTypeComboBox* drainLType_ = nullptr;
    CLTypeComboBox* centreLType_ = nullptr;
    QComboBox* centreLayer_ = nullptr;
    QLineEdit* ancDia_ = nullptr;
    QLineEdit* haunch_ = nullptr;
    QLineEdit* drainHeight_ = nullptr;
    QLineEdit* subCount_ = nullptr;
    QRadioButton* allPoints_ = nullptr;
    QRadioButton* staggered_ = nullptr;
    QCheckBox* subAnc_ = nullptr;
    RangeFrameMessage message_ = DefaultRangeFrameMessage();
};

} // namespace tarvek::cad::slope
