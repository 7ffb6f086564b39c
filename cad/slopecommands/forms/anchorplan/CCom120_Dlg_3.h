#pragma once
// The type table page "タイプ別集計表": the anchor types in a grid (names
// typed into column 1), the total row under it, and the buttons that name,
// sort, move, merge and un-merge the types. The page paints TypePageRules'
// cells and forwards every button, key and cell change to it; the three
// option dialogs run through virtual members so tests answer them.

#include "cad/slopecommands/engine/anchorplan/TypePageRules.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPage.h"

#include <QColor>
#include <QPoint>

#include <string>
#include <vector>

class QMenu;
class QAction;
class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

// The grid of types as this page and the merge dialog show it: the two
// heading rows over the eleven columns, one type per row, the pale yellow.
namespace typegrid {
QColor Yellow();
void SetHeadings(widgets::SpreadGrid& grid);
void PutRow(widgets::SpreadGrid& grid, int row, const TypePageRow& texts);
} // namespace typegrid

class CCom120_Dlg_3 : public AnchorPlanPage {
    Q_OBJECT
public:
    CCom120_Dlg_3(AnchorPlanPageHost& host, QWidget* parent);
    ~CCom120_Dlg_3() override;

    void SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) override;
    void ExchangeAncData(int collect) override;

    TypePageRules& Rules() noexcept { return rules_; }

    // Both grids from the types.
    void ShowList();
    // Column 1 of every row into the names of the types.
    void ReadNames();

    // The handlers, public for the program's tests.
    void OnBnClickedButtonYobina();
    void OnBnClickedButtonSyoujun();
    void OnBnClickedButtonKoujun();
    void OnBnClickedButtonUp();
    void OnBnClickedButtonDown();
    void OnBnClickedButtonTogo();
    void OnBnClickedButtonTogoAll();
    void OnBnClickedButtonTogoKaijo();
    void KeyDownSpread(int key);
    void LeaveCellSpread(int col, int row);
    void RightClickSpread(const QPoint& globalPos);
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();

    // The controls, for the program's tests.
    widgets::SpreadGrid* TypeGrid() const { return grid_; }
    widgets::SpreadGrid* TotalGrid() const { return total_; }
    QMenu* ClipboardMenu() const { return menu_; }
    QPushButton* NameButton() const { return yobina_; }
    QPushButton* AscendingButton() const { return syoujun_; }
    QPushButton* DescendingButton() const { return koujun_; }
    QPushButton* UpButton() const { return up_; }
    QPushButton* DownButton() const { return down_; }
    QPushButton* MergeButton() const { return togo_; }
    QPushButton* MergeAllButton() const { return togoAll_; }
    QPushButton* UndoMergeButton() const { return kaijo_; }

protected:
    // The option dialogs, run modally: true for their OK.
    virtual bool RunNameDialog(CAncSettei& settings);
    virtual bool RunMergeAllDialog(CAncSettei& settings);
    // The merge dialog on types first..last (from 1); it changes the types
    // itself on its OK.
    virtual void RunMergeDialog(int first, int last);

private:
    void build();
    std::vector<std::string> ShownNames() const;

    TypePageRules rules_;
    CAncArray* anchors_ = nullptr;
    CAncTypeArray* types_ = nullptr;
    CAncSettei* settings_ = nullptr;
    bool sortedOnOpen_ = false;
    bool headerSelection_ = false; // the selection was made on a heading

    widgets::SpreadGrid* grid_ = nullptr;
    widgets::SpreadGrid* total_ = nullptr;
    QMenu* menu_ = nullptr;
    QPushButton* yobina_ = nullptr;
    QPushButton* syoujun_ = nullptr;
    QPushButton* koujun_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* togo_ = nullptr;
    QPushButton* togoAll_ = nullptr;
    QPushButton* kaijo_ = nullptr;
};

} // namespace tarvek::cad::slope
