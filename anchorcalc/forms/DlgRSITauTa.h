#pragma once
// Reference table of the allowable bond stress tau_ta between the RSI
// injection pipe and the grout (RSI_Tta.ini), from which the user picks a
// value. Saves nothing.

#include <QDialog>

#include <cstdint>

namespace tarvek::widgets {
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class DlgRSITauTa : public QDialog {
    Q_OBJECT
public:
    // mode -1: the grid may be edited and the button reads "OK"; any other
    // mode locks the grid and the button reads "代入". Reads RSI_Tta.ini of
    // the library's criteria folder into its criteria tables.
    DlgRSITauTa(QWidget* parent, clsAnchor& lib, std::int16_t mode);

    // -1 after the button with a value in the value box, which writes the
    // value into tauTa; otherwise 0 and tauTa unchanged.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t mode, float& tauTa);

    std::int16_t okFlag() const { return ok_; }
    float pickedValue() const { return picked_; }

    // What a click in the grid does (value column, rows 1 and 2).
    void SpdTauTa_Click(int col, int row);
    // The value check of the value box; false when it refused the entry.
    bool subCheckTauTa();

private:
    void OKButton_Click();

    clsAnchor& lib_;
    widgets::SpreadGrid* SpdTauTa_;
    widgets::TextBox* imTxtValue_;
    std::int16_t ok_ = 0;
    float picked_ = 0.0f;
};

} // namespace tarvek::anchor::forms
