#pragma once
// "補間詳細情報": the values the interpolation run left in every anchor of
// the plan (thickness, free length before and after rounding, drilling
// length, soil proportions and lengths), read-only, in the order the list
// page last used. The rows come from HokanDetailRows; the window only paints
// them.

#include <QDialog>

class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class CAncArray;

class CCom120_HokanDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCom120_HokanDlg(QWidget* parent = nullptr);
    ~CCom120_HokanDlg() override;

    // The plan's anchors (not owned, only read), the list page's row order
    // (0 by row, 1 by column) and the grid row (0-based) that was the list
    // page's top row. Called before the dialog runs.
    void SetAncData(CAncArray* anchors, int narabi, int topRow);

    // The controls, for the program's tests.
    widgets::SpreadGrid* Grid() const { return grid_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* KaisetuButton() const { return kaisetu_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowList();
    void ScrollToTopRow();

    CAncArray* anchors_ = nullptr;
    int narabi_ = 0;
    int topRow_ = 0;
    bool shown_ = false;
    widgets::SpreadGrid* grid_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* kaisetu_ = nullptr;
};

} // namespace tarvek::cad::slope
