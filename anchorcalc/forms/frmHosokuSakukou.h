#pragma once
// The drilling diameters of the estimating standard, as a picker: the user
// chooses a row and "代入" hands its diameter back.

#include <QDialog>

#include <cstdint>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor::forms {

class frmHosokuSakukou : public QDialog {
    Q_OBJECT
public:
    explicit frmHosokuSakukou(QWidget* parent = nullptr);

    // -1 after "代入", which writes the diameter (mm) of the active row;
    // 0 after "キャンセル", diameter unchanged.
    static std::int16_t ShowForm(QWidget* parent, std::int32_t& diameter);

    std::int32_t diameter() const { return diameter_; }
    std::int16_t okFlag() const { return ok_; }
    widgets::SpreadGrid* grid() const { return SprdFai_; }

private:
    void OKButton_Click();

    widgets::SpreadGrid* SprdFai_;
    std::int32_t diameter_ = 0;
    std::int16_t ok_ = 0;
};

} // namespace tarvek::anchor::forms
