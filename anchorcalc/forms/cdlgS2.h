#pragma once
// "削孔径－…": the drilling-diameter master of one tendon kind. The dialog
// paints what the library's drilling session shows (the method list, the
// tendon-type options, the grid with the one-of-five drilling-type choice in
// row 1 and a row of diameters per tendon) and hands every action of the user
// to that session; it keeps no data of its own. Switching the method or the
// type saves what was shown first, OK saves and closes, Cancel closes without
// saving what is shown now.

#include "anchorcalc/engine/DrillingMasterSession.h"

#include <QDialog>

#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class clsAnchor;
}
namespace tarvek::anchor::forms::TendonMasterKit {
class GridEdits;
}

namespace tarvek::anchor::forms {

class cdlgS2 : public QDialog {
    Q_OBJECT
public:
    // Opens the session for the kind at lib's EditorIndex (set by mnuSSaku).
    cdlgS2(QWidget* parent, clsAnchor& lib);
    ~cdlgS2() override;

    // Shows the dialog modally unless opening failed.
    static void ShowForm(QWidget* parent, clsAnchor& lib);

    // The open failed ("ERR"): the dialog must not be shown.
    bool failed() const { return failed_; }
    widgets::SpreadGrid& grid() { return *grid_; }

private:
    void paintView(const DrillingView& view);
    void paintHeadings(const SakuHeadersModel& headings);
    void paintChoiceRow(const DrillingChoiceRow& row);
    void afterStep(const DrillingStep& step);
    // A diameter cell the user changed; false when the session refused it.
    bool editCell(int col, int row);
    void methodChosen(int index);
    void typeChosen(int type);
    void OKButton_Click();
    void cmdEntry_Click();

    clsAnchor& lib_;
    DrillingMasterSession session_;
    bool failed_ = false;
    bool painting_ = false; // selections made by the dialog itself run no handler
    int shownMethod_ = 0;
    int shownType_ = 0;
    QComboBox* cboTendon_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QButtonGroup* types_ = nullptr;
    std::array<QRadioButton*, kTmstTypeCount> optType_{};
    widgets::SpreadGrid* grid_ = nullptr;
    tarvek::forms::EntryChecks* checks_ = nullptr;
    // The grid's changed cells, each checked by the session as it changes.
    std::unique_ptr<TendonMasterKit::GridEdits> edits_;
    QMetaObject::Connection focusWatch_;
};

} // namespace tarvek::anchor::forms
