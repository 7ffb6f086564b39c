#pragma once
// "アンカー体の周面摩擦抵抗": the skin friction resistance of the anchor body
// by ground kind (SK_1.ini). The table always shows and edits the SI set.
// As an editor (dialog mode 0) OK checks lower <= upper and saves; as a
// picker (dialog mode 1) the table is read-only and "代入" puts the chosen
// value into the case's usrCond(unit).sngResFri.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/basDrawTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"

#include <QDialog>

#include <cstdint>

class QPushButton;
class QLabel;

namespace tarvek::widgets {
class PictureBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;

class cdlgS31 : public QDialog {
    Q_OBJECT
public:
    cdlgS31(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally in the library's dialog mode. -1 after OK /
    // "代入", else 0. A picker hands back in imTxt051 the entry box's text as
    // it stands, for the conditions form's skin-friction box.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt051);
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    bool isPicker() const { return picker_; }
    std::int16_t okFlag() const { return okFlag_; }
    const QString& pickedText() const { return pickedText_; }
    const typIniSK1& workingCopy() const { return work_; }

private:
    void buildGrid();
    void putFriction(const basDraw::CharCell& cell);
    void onCellClicked(int col, int row);
    bool checkValueBox();
    void onOk();

    clsAnchor& lib_;
    bool picker_;
    std::int16_t unit_;
    typIniSK1 work_;
    float picked_ = 0.0f;
    std::int16_t okFlag_ = 0;
    QString pickedText_;
    PictureBox* picArea_;
    widgets::SpreadGrid* sprValue_;
    tarvek::forms::EntryChecks* checks_;
    CriteriaDialogKit::CheckedCells* cells_ = nullptr;
    widgets::TextBox* imTxtValue_;
    QLabel* lblUnit_;
    QPushButton* okButton_;
};

} // namespace tarvek::anchor::forms
