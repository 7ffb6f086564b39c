#pragma once
// "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ": the sizes, line types and layer of the optional parts of a
// crib frame. Opened from "フレームの設定"; each opening starts from the
// stored settings. OK checks the numbers (diameter 10 to 1000, haunch above
// 0 and at most 1000, drain height 0.1 to 9999) and stores the line types
// and the layer; the numbers stay in the dialog until the frame dialog's OK
// stores them.

#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarvek::cad {
class CLTypeArray;
class CLTypeComboBox;
class CLayerActivation;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CT_Edit;

inline constexpr const char* kCom101Dlg2Caption = "ﾌﾚｰﾑのｵﾌﾟｼｮﾝ";

// Shows a refusal over a crib-frame dialog (caption, text); the default is
// a warning box. Tests read the text instead.
using CribFrameMessage = std::function<void(QWidget* parent, const QString& caption, const QString& text)>;
CribFrameMessage DefaultCribFrameMessage();

class CCom101_Dlg2 : public QDialog {
    Q_OBJECT
public:
    // `stored` must outlive the dialog.
    explicit CCom101_Dlg2(CribFrameSettings& stored, QWidget* parent = nullptr);
    ~CCom101_Dlg2() override;

    // The host's tables the lists show; not owned, null for none.
    void SetLTypeArray(const CLTypeArray* table) { lineTypes_ = table; }
    void SetLayerActivation(const CLayerActivation* layers) { layers_ = layers; }

    // Before each opening: the numbers from the stored settings, the lists
    // filled from the tables at the stored line types and layer.
    void Load();

    void accept() override;
    void SetMessage(CribFrameMessage message) { message_ = std::move(message); }

    // The numbers as the last OK left them (the frame dialog stores them).
    double m_fAncSize = 0.0;
    double m_fHantiSize = 0.0;
    int m_bSubAnc = 0;
    double m_fMizukiriHeight = 0.0;

    CLTypeComboBox* AncLineTypeList() const { return ancLType_; }
    CLTypeComboBox* SkelLineTypeList() const { return skelLType_; }
    CLTypeComboBox* MizukiriLineTypeList() const { return mizukiriLType_; }
    QComboBox* LayerList() const { return layer_; }
    CT_Edit* AncSizeField() const { return ancSize_; }
    CT_Edit* HantiSizeField() const { return hantiSize_; }
    CT_Edit* MizukiriHeightField() const { return mizukiriHeight_; }
    QCheckBox* SubAncBox() const { return subAnc_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    bool CheckField(CT_Edit& field, bool inRange, const QString& text);

    CribFrameSettings& stored_;
    const CLTypeArray* lineTypes_ = nullptr;
    const CLayerActivation* layers_ = nullptr;
    CLTypeComboBox* ancLType_ = nullptr;
    CLTypeComboBox* skelLType_ = nullptr;
    CLTypeComboBox* mizukiriLType_ = nullptr;
    QComboBox* layer_ = nullptr;
    CT_Edit* ancSize_ = nullptr;
    CT_Edit* hantiSize_ = nullptr;
    CT_Edit* mizukiriHeight_ = nullptr;
    QCheckBox* subAnc_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CribFrameMessage message_ = DefaultCribFrameMessage();
};

} // namespace tarvek::cad::slope
