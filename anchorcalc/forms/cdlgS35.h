#pragma once
// "許容引張り力": the reduction factors on a tendon's tensile load Tus and
// yield load Tys that give its allowable tensile force (SK_5.ini), for the
// geotechnical standard (a grid of three rank pairs) and the building
// standard (two pairs in entry boxes), one page each. An editor only; the
// factors have no unit.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/CriteriaTableDialog.h"

#include <array>

class QComboBox;
class QLabel;

namespace tarvek::anchor::forms {

class cdlgS35 : public CriteriaTableDialog {
    Q_OBJECT
public:
    cdlgS35(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    const std::array<typIniSK5, 2>& workingCopy() const { return work_; }

private:
    float& place(int col, int row) override;
    bool save() override;
    bool readyForOk() override;
    void showStandard(int index);
    // The check of box `i` (0..3: Tus at tensioning, Tus after anchoring,
    // Tys at tensioning, Tys after anchoring).
    bool checkBox(int i);

    std::array<typIniSK5, 2> work_;
    QComboBox* cboAss_;
    QLabel* lblSprValue_;
    std::array<widgets::TextBox*, 4> boxes_{};
};

} // namespace tarvek::anchor::forms
