#pragma once
// "アンカータイプの統合": the selected run of types above, the type the merge
// makes below; "統合" asks about differing soils and thicknesses and then
// replaces the run by the merged type (TypeMerge does all of it; the dialog
// paints and forwards). Its question boxes go through a virtual member so
// tests answer them.

#include "cad/slopecommands/engine/anchorplan/TypeMerge.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class CAncArray;
class CAncTypeArray;

class CCom120_AncDockDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCom120_AncDockDlg(QWidget* parent = nullptr);
    ~CCom120_AncDockDlg() override;

    // The run, positions from 1, then the data; both before the dialog shows.
    void SetSelect(int first, int last);
    void SetAncData(CAncArray& anchors, CAncTypeArray& types);

    // On showing: the headings, the merged type, both grids.
    void OnInitDialog();
    void CalcTogo();
    void ShowList();
    // "統合": stays open when a question is answered Cancel.
    void accept() override;

    const TypeMerge& Merge() const noexcept { return merge_; }

    // The controls, for the program's tests.
    widgets::SpreadGrid* SelectedGrid() const { return selected_; }
    widgets::SpreadGrid* MergedGrid() const { return merged_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    // A question with OK and Cancel, no title of its own: true for OK.
    virtual bool AskOkCancel(const QString& text);

private:
    TypeMerge merge_;
    bool initialised_ = false;
    widgets::SpreadGrid* selected_ = nullptr;
    widgets::SpreadGrid* merged_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope
