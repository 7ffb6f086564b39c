#pragma once
// The allowable compressive stress sigma_ca of the grout for the QSA and
// SSL permanent anchors, by grout strength class, with the allowable bond
// stress beside it. Edit mode (the criteria menu) edits sigma_ca of both
// methods and saves them to SK_09.ini and SK_03.ini; pick mode (the
// SSL-CE / QSA detail dialog) hands the chosen sigma_ca back. Only the SI
// values (N/mm2) are shown and changed.

#include "anchorcalc/engine/CriteriaTables.h"
#include "anchorcalc/forms/CriteriaDialogKit.h"
#include "common/forms/EntryChecks.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms {

class frmSSLSigmaca : public QDialog {
    Q_OBJECT
public:
    static constexpr std::int16_t kEditMode = 0;
    static constexpr std::int16_t kPickMode = 1;

    // kouhoutype: 0 QSA, 1 SSL; the table shown first in pick mode (edit
    // mode always starts on QSA).
    frmSSLSigmaca(QWidget* parent, clsAnchor& lib, std::int16_t mode, std::int16_t kouhoutype);

    // The mode is the library's dialog mode. -1 when a sigma_ca was picked,
    // which is written into Sigmaca; otherwise 0 and Sigmaca unchanged.
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, float& Sigmaca, std::int16_t kouhoutype);
    static std::int16_t ShowForm(QWidget* parent, clsAnchor& lib, std::int16_t mode, float& Sigmaca,
                                 std::int16_t kouhoutype);

    bool picked() const { return picked_; }
    float pickedStress() const { return pickedStress_; }
    // The working table of a method (0 QSA, 1 SSL).
    const typIniSK03& workingTable(int kouhoutype) const { return kouhoutype == 0 ? qsa_ : ssl_; }

    widgets::SpreadGrid* grid() const { return spr3_; }
    QComboBox* methodList() const { return cboKouhou_; }

    void OKButton_Click();
    // The grid's change event: a sigma_ca cell the user changed.
    void spr3_Change(int col, int row);

private:
    void FillGrid(int kouhoutype);

    clsAnchor& lib_;
    std::int16_t mode_;
    QComboBox* cboKouhou_;
    widgets::SpreadGrid* spr3_;
    QLabel* lblUnit3_;
    QLabel* LblSankou_[2];
    typIniSK03 qsa_;
    typIniSK03 ssl_;
    tarvek::forms::EntryChecks* checks_;
    CriteriaDialogKit::CheckedCells* cells_ = nullptr;
    bool picked_ = false;
    float pickedStress_ = 0.0f;
};

} // namespace tarvek::anchor::forms
