#pragma once
// "許容引張り力": the reduction factors on a tendon's tensile load Tus and
// yield load Tys that give its allowable tensile force (SK_5.ini), for the
// geotechnical standard (a grid of three rank pairs) and the building
// standard (two pairs in entry boxes), one page each. An editor only; the
// factors have no unit.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/basDrawTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;

namespace tarvek::widgets {
class PictureBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;

class cdlgS35 : public QDialog {
    Q_OBJECT
public:
    cdlgS35(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally; -1 after a saved OK, else 0.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    std::int16_t okFlag() const { return okFlag_; }
    const std::array<typIniSK5, 2>& workingCopy() const { return work_; }

private:
    void buildGrid();
    void showStandard(int index);
    void drawReference(int part);
    // The check of box `i` (0..3: Tus at tensioning, Tus after anchoring,
    // Tys at tensioning, Tys after anchoring).
    bool checkBox(int i);
    void onOk();

    clsAnchor& lib_;
    std::array<typIniSK5, 2> work_;
    std::int16_t okFlag_ = 0;
    PictureBox* picForm_;
    basDraw::CharCell cell_;
    QComboBox* cboAss_;
    QLabel* lblSprValue_;
    widgets::SpreadGrid* sprValue_;
    tarvek::forms::EntryChecks* checks_;
    CriteriaDialogKit::CheckedCells* cells_;
    std::array<widgets::TextBox*, 4> boxes_{};
};

} // namespace tarvek::anchor::forms
