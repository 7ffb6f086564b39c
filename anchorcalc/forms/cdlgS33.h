#pragma once
// "設計安全率": the design safety factors Fs of the anchor against pull-out
// (SK_3.ini). As an editor (dialog mode 0) the four factors are edited and
// OK saves them; as a picker (dialog mode 1) the table is read-only and
// "代入" puts the chosen factor into the case's usrCond(0).sngDSafetyFac.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/basDrawTable.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace tarvek::widgets {
class PictureBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

using ::tarvek::widgets::PictureBox;

class cdlgS33 : public QDialog {
    Q_OBJECT
public:
    cdlgS33(QWidget* parent, clsAnchor& lib);

    // Shows the dialog modally in the library's dialog mode. -1 after OK /
    // "代入", else 0. A picker hands back in imTxt053 the text for the
    // conditions form's design-safety-factor box (empty for 0); an editor
    // leaves it alone.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, QString& imTxt053);
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);

    bool isPicker() const { return picker_; }
    std::int16_t okFlag() const { return okFlag_; }
    const QString& pickedText() const { return pickedText_; }
    const typIniSK3& workingCopy() const { return work_; }

private:
    void buildGrid();
    void fillValues(const basDraw::CharCell& cell);
    void onCellClicked(int col, int row);
    bool checkValueBox();
    void onOk();

    clsAnchor& lib_;
    bool picker_;
    typIniSK3 work_;
    float picked_ = 0.0f;
    std::int16_t okFlag_ = 0;
    QString pickedText_;
    PictureBox* picForm_;
    widgets::SpreadGrid* sprValue_;
    tarvek::forms::EntryChecks* checks_;
    CriteriaDialogKit::CheckedCells* cells_ = nullptr;
    widgets::TextBox* imTxtValue_;
    QPushButton* okButton_;
};

} // namespace tarvek::anchor::forms
