#pragma once
// The reference values of the limit-state materials: one picker on a fixed
// table (rebar grades, or the frame's mortar and concrete strengths). The
// user puts the cursor on a row and presses "代入" (or double-clicks it);
// "キャンセル" hands nothing back.

#include "reaction/engine/MaterialReferenceTables.h"

#include <QDialog>

#include <cstdint>
#include <string>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::reaction::forms {

class DlgMaterialValues : public QDialog {
    Q_OBJECT
public:
    explicit DlgMaterialValues(const materialref::ReferenceTable& table, QWidget* parent = nullptr);

    // The row "代入" took (1-based); 0 when the dialog was cancelled.
    int ChosenRow() const noexcept { return chosen_; }

private:
    void OKButton_Click();

    const materialref::ReferenceTable& table_;
    int chosen_ = 0;
    widgets::SpreadGrid* grid_ = nullptr;
};

// DlgTekkinKeisuu ("鉄筋の強度"): -1 with the grade, fyk (N/mm2) and Es
// (kN/mm2) of the chosen row; 0 and the arguments unchanged otherwise.
std::int16_t ShowRebarStrengths(QWidget* parent, std::string& name, float& fyk, float& es);
// DlgWakuKeisuu ("モルタル・コンクリートの強度"): -1 with f'ck (N/mm2) and Ec
// (kN/mm2) of the chosen row.
std::int16_t ShowFrameStrengths(QWidget* parent, float& fck, float& ec);

} // namespace tarvek::reaction::forms
