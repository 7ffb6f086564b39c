#pragma once
// "テンドン規格－…": the tendon specification editor of one method kind. The
// dialog paints what the library's tendon session shows (the steel list, the
// steel-type options, the per-strand line of the strand kind, the tendon grid,
// the plate and nut lists) and hands every action of the user to that
// session; it keeps no data of its own. Leaving a steel or a steel type saves
// what was shown, OK saves and closes, Cancel drops what was not saved.
//
// In CAD-link mode the same window is a read-only chooser: OK leaves the
// reply of the chosen row for the CAD link, Cancel leaves "CANCELED".

#include "anchorcalc/engine/TendonMasterSession.h"
#include "anchorcalc/engine/basDrawTable.h"

#include <QDialog>

#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class FlatButton;
class PictureBox;
class SpreadGrid;
class TextBox;
} // namespace tarvek::widgets

namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::anchor::forms::TendonMasterKit {
class GridEdits;
}

namespace tarvek::anchor::forms {

class cdlgS1 : public QDialog {
    Q_OBJECT
public:
    // Opens the session for the kind at lib's EditorIndex (set by mnuSKikaku).
    cdlgS1(QWidget* parent, clsAnchor& lib);
    ~cdlgS1() override;

    // Shows the dialog modally unless opening failed (then only what the
    // library has to say about it).
    static void ShowForm(QWidget* owner, clsAnchor& lib);

    // The open failed ("ERR"): the dialog must not be shown.
    bool failed() const { return failed_; }
    widgets::SpreadGrid& grid() { return *grid_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void paintSteels(const TendonComboModel& steels);
    void paintView(const TendonMasterView& view);
    void selectType(int type);
    void paintGrid(const TendonGridModel& grid);
    void paintGridRow(int row, const TendonGridRow& cells, bool isProtected);
    void paintPerStrand(const PerStrandLine& line);
    void fitGrid();
    void afterStep(const TendonStep& step);
    // A cell the user changed; false when the session refused it.
    bool editCell(int col, int row);
    // Leaving a per-strand box; false keeps the focus there.
    bool checkPerStrand(widgets::TextBox& box, PerStrandBox which);
    void clearSelectedCells();
    void steelChosen(int index);
    void typeChosen(int type);
    void plateChosen(int index);
    void nutChosen(int index);
    void OKButton_Click();
    void cmdSub_Click();
    void cmdEntry_Click();
    void nameEditor_Click(NameKind kind);

    clsAnchor& lib_;
    TendonMasterSession session_;
    bool failed_ = false;
    bool painting_ = false;     // selections made by the dialog itself run no handler
    bool closingByBox_ = false; // the close box: Cancel without the CAD link's "CANCELED"
    TendonMasterView shown_;    // the view painted last, for a refused switch to go back to
    QComboBox* cboTendon_ = nullptr;
    QPushButton* cmdEntry_ = nullptr;
    QPushButton* cmdSub_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QButtonGroup* types_ = nullptr;
    std::array<QRadioButton*, kTmstTypeCount> optType_{};
    widgets::PictureBox* picPC_ = nullptr;
    basDraw::CharCell cell_{};
    widgets::TextBox* imTxtTenLD_ = nullptr;
    widgets::TextBox* imTxtSurLD_ = nullptr;
    widgets::SpreadGrid* grid_ = nullptr;
    QComboBox* cboPlate_ = nullptr;
    QPushButton* cmdPlateInf_ = nullptr;
    widgets::FlatButton* tvFlatBtn_ = nullptr;
    QComboBox* cboNut_ = nullptr;
    QPushButton* cmdNutInf_ = nullptr;
    QPushButton* okButton_ = nullptr;
    tarvek::forms::EntryChecks* checks_ = nullptr;
    // The grid's changed cells, each checked by the session as it changes.
    std::unique_ptr<TendonMasterKit::GridEdits> edits_;
};

} // namespace tarvek::anchor::forms
