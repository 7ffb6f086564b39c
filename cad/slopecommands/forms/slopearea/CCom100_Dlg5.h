#pragma once
// "求積図の詳細": the development drawing's settings of a block array (line
// types, balloon and side-length text sizes, bracketed design values, three
// layers). It edits its own copy, loaded by LoadSettings; the opener calls
// StoreSettings only after OK. Out-of-range sizes are refused and keep the
// dialog open.

#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace tarvek::cad {
class CLayerActivation;
class CLTypeArray;
class CLTypeComboBox;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CBlockArray;
class CT_Edit;

class CCom100_Dlg5 : public QDialog {
    Q_OBJECT
public:
    // `layers`: the drawing's layer table (the host's answer to the
    // layer-table request), which must outlive the dialog; null: no layers.
    explicit CCom100_Dlg5(const CLayerActivation* layers, QWidget* parent = nullptr);
    ~CCom100_Dlg5() override;

    void LoadSettings(const CBlockArray& blocks);
    void StoreSettings(CBlockArray& blocks) const;

    void accept() override;
    void SetMessage(SlopeAreaMessage message) { message_ = std::move(message); }

    CLTypeComboBox* OutlineLineType() const { return lineTypes_[0]; }
    CLTypeComboBox* InnerLineType() const { return lineTypes_[1]; }
    CT_Edit* NumberSizeField() const { return bangou_; }
    CT_Edit* TextHeightField() const { return textH_; }
    CT_Edit* TextWidthField() const { return textW_; }
    QCheckBox* BracketsShownBox() const { return kakkoOn_; }
    QCheckBox* ParenthesesBox() const { return kakkoDisp_; }
    QRadioButton* PositionButton(int i) const { return positions_[static_cast<std::size_t>(i)]; }
    QComboBox* LayerList(int i) const { return layerLists_[static_cast<std::size_t>(i)]; }
    QPushButton* OkButton() const { return ok_; }

private:
    void ShowBracketState();

    const CLayerActivation* layers_;
    const CLTypeArray* lineTypeTable_ = nullptr;
    std::array<CLTypeComboBox*, 2> lineTypes_{};
    CT_Edit* bangou_ = nullptr;
    CT_Edit* textH_ = nullptr;
    CT_Edit* textW_ = nullptr;
    QCheckBox* kakkoOn_ = nullptr;
    QCheckBox* kakkoDisp_ = nullptr;
    std::array<QRadioButton*, 3> positions_{};
    std::array<QComboBox*, 3> layerLists_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SlopeAreaMessage message_ = DefaultSlopeAreaMessage();
};

} // namespace tarvek::cad::slope
