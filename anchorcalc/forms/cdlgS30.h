#pragma once
// "許容付着応力度": the tables of the allowable bond stress τb between tendon
// and grout of two standards and six anchor methods, one sheet each, chosen
// in a combo box. As an editor (dialog mode 0) every value cell is editable
// and OK writes all nine criteria files; as a picker (opened from a row of
// the conditions form's method grid) the sheets are read-only, a clicked
// value or a typed one goes into the τb box, and "代入" puts it into the
// method table and the case's entry of that row.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;

namespace tarvek::widgets {
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor::forms {

class cdlgS30 : public QDialog {
    Q_OBJECT
public:
    // bondSheet: the sheet code the picker opens on (ignored by an editor);
    // gridRow: the method grid's row (from 1) the picker assigns to, 0 none;
    // tauB: the τb that row shows.
    // mode: 0 editor, 1 picker, -1 the library's dialog mode.
    cdlgS30(QWidget* parent, clsAnchor& lib, std::int16_t bondSheet = -1, std::int16_t gridRow = 0, float tauB = 0.0f,
            std::int16_t mode = -1);

    // The editor of the menu (dialog mode 0); -1 after all files were saved.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib);
    // The picker for grid row gridRow: -1 after "代入",
    // which has stored the value into the method table and the case; tauB
    // then holds it for the grid's τb cell (which shows it empty when 0).
    // Otherwise 0 and tauB as it was. With gridRow 0 the value is only
    // handed back and the opener stores it.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t bondSheet, std::int16_t gridRow,
                                 float& tauB);

    // "ERR" when a criteria file could not be read for the sheets (its
    // message has been shown); the dialog is then not to be shown.
    const QString& tag() const { return tag_; }
    bool isPicker() const { return picker_; }
    std::int16_t okFlag() const { return okFlag_; }
    float pickedValue() const { return tauB_; }

private:
    void buildSheets();
    bool putSheets();
    void showStandard(int index);
    // The working-copy place a value cell edits.
    float& place(int gridId, int col, int row);
    void restoreCell(int gridId, int col, int row);
    void onCellClicked(widgets::SpreadGrid* grid, int col, int row);
    bool checkValueBox();
    void onOk();
    bool saveAll();
    bool eventFilter(QObject* watched, QEvent* event) override;

    clsAnchor& lib_;
    bool picker_;
    std::int16_t unit_;
    std::int16_t gridRow_;
    float tauB_;
    QString tag_;
    std::int16_t okFlag_ = 0;

    // Working copies.
    typIniSK00 sk00_;
    typIniSK01 sk01_;
    typIniSK4 sk4_;
    typIniSK02 sk02_;
    typIniSK03 sk03_;
    typIniSK03 sk09_;
    typIniSK06 sk06_;
    typIniSK07 sk07_;
    typIniSK08 sk08_;

    QComboBox* cboAss_;
    QWidget* sheets_;
    std::array<QWidget*, 8> areas_{};
    std::vector<widgets::SpreadGrid*> grids_; // by grid id, see the .cpp
    tarvek::forms::EntryChecks* checks_;
    std::vector<CriteriaDialogKit::CheckedCells*> cells_; // editor only
    CriteriaDialogKit::EntryRule unitRule_;               // the tables with unit sets: a blank cell is "no value"
    CriteriaDialogKit::EntryRule plainRule_;              // the RSI and KP tables: a value is required
    std::vector<QLabel*> unitLabels_;
    QWidget* picEdit_;
    widgets::TextBox* imTxtValue_;
    QLabel* lblEditUnit_;
};

} // namespace tarvek::anchor::forms
