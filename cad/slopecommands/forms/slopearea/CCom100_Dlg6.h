#pragma once
// "求積表の詳細": the area table's settings of a block array (title, rows
// per page, cell and text sizes, the half perimeter column's title,
// bracketed values, four line types, the font and four layers). It edits
// its own copy, loaded by LoadSettings; the opener calls StoreSettings only
// after OK. Out-of-range cell sizes and row counts are refused and keep the
// dialog open; the text size takes any number.

#include "cad/slopecommands/forms/slopearea/SlopeAreaWindows.h"

#include "platform/cadhost/forms/CadFontList.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace tarvek::cad {
class CLayerActivation;
class CLTypeArray;
class CLTypeComboBox;
} // namespace tarvek::cad

namespace tarvek::cad::slope {

class CBlockArray;
class CT_Edit;

class CCom100_Dlg6 : public QDialog {
    Q_OBJECT
public:
    using FontSource = std::function<std::vector<CadFontEntry>()>;

    // `layers` as CCom100_Dlg5's. The font list is built at LoadSettings
    // from `fonts` (the installed ones when empty).
    explicit CCom100_Dlg6(const CLayerActivation* layers, QWidget* parent = nullptr, FontSource fonts = {});
    ~CCom100_Dlg6() override;

    void LoadSettings(const CBlockArray& blocks);
    void StoreSettings(CBlockArray& blocks) const;

    void accept() override;
    void SetMessage(SlopeAreaMessage message) { message_ = std::move(message); }

    const std::vector<CadFontEntry>& Fonts() const noexcept { return fonts_; }
    QCheckBox* TitleBox() const { return title_; }
    CT_Edit* MaxRowField() const { return maxRow_; }
    CT_Edit* CellHeightField() const { return cellH_; }
    CT_Edit* CellWidthField() const { return cellW_; }
    QComboBox* HalfPerimeterTitle() const { return cellTitle_; }
    QCheckBox* BracketsShownBox() const { return kakkoOn_; }
    QCheckBox* ParenthesesBox() const { return kakkoDisp_; }
    QCheckBox* BracketsBelowBox() const { return kakkoBelow_; }
    CT_Edit* TextHeightField() const { return strH_; }
    CT_Edit* TextWidthField() const { return strW_; }
    // 0 title, 1 lines, 2 measured values, 3 bracketed values.
    QComboBox* LayerList(int i) const { return layerLists_[static_cast<std::size_t>(i)]; }
    // 0 frame, 1 inside, 2 bracketed texts, 3 measured texts (lType 2, 3, 5, 4).
    CLTypeComboBox* LineType(int i) const { return lineTypes_[static_cast<std::size_t>(i)]; }
    QComboBox* FontList() const { return fontList_; }
    QPushButton* OkButton() const { return ok_; }

private:
    void ShowBracketState();

    const CLayerActivation* layers_;
    FontSource fontSource_;
    std::vector<CadFontEntry> fonts_;
    const CLTypeArray* lineTypeTable_ = nullptr;
    QCheckBox* title_ = nullptr;
    CT_Edit* maxRow_ = nullptr;
    CT_Edit* cellH_ = nullptr;
    CT_Edit* cellW_ = nullptr;
    QComboBox* cellTitle_ = nullptr;
    QCheckBox* kakkoOn_ = nullptr;
    QCheckBox* kakkoDisp_ = nullptr;
    QCheckBox* kakkoBelow_ = nullptr;
    CT_Edit* strH_ = nullptr;
    CT_Edit* strW_ = nullptr;
    std::array<QComboBox*, 4> layerLists_{};
    std::array<CLTypeComboBox*, 4> lineTypes_{};
    QComboBox* fontList_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    SlopeAreaMessage message_ = DefaultSlopeAreaMessage();
};

} // namespace tarvek::cad::slope
