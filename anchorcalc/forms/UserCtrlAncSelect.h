#pragma once
// The selection control of the method windows: every tendon type of every
// listed method in one grid, with a check cell per type and an explanation
// button per permanent method. Ticks are written straight into the list's
// CPCType items. With selection type 0 at most one type of the whole list
// is ticked.

#include <QWidget>

#include <cstdint>
#include <vector>

class QButtonGroup;
class QLabel;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::anchor {
class CSelectAncList;
}

namespace tarvek::anchor::forms {

class UserCtrlAncSelect : public QWidget {
    Q_OBJECT
public:
    explicit UserCtrlAncSelect(QWidget* parent = nullptr);

    // 0 one tendon type only, 1 several.
    std::int16_t AncSelectType() const { return selectType_; }
    void setAncSelectType(std::int16_t type) { selectType_ = type; }
    // The list shown (not owned); marks are written into it.
    CSelectAncList* AncSlectList() const { return list_; }
    void setAncSlectList(CSelectAncList* list) { list_ = list; }
    // AncNo and 1-based list position of the method whose button was pressed last.
    std::int16_t ClickAncNo() const { return clickAncNo_; }
    std::int16_t ClickAncKata() const { return clickAncKata_; }
    // Height given to the grid when the control is shown; 0 or less keeps the design height.
    double CtrlSizeHeight() const { return ctrlSizeHeight_; }
    void setCtrlSizeHeight(double twips) { ctrlSizeHeight_ = twips; }

    widgets::SpreadGrid* grid() const { return SprdAncSelect_; }
    // Fills the grid from the list (the control does it each time it is shown).
    void FillGrid();

signals:
    void ClickCheckMark();
    void ClickKaisetuButton();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SprdAncSelect_ButtonClicked(int col, int row);

    widgets::SpreadGrid* SprdAncSelect_;
    QLabel* LblComment_;
    QButtonGroup* OptAncSelection_;
    CSelectAncList* list_ = nullptr;
    std::int16_t selectType_ = 0;
    std::int16_t clickAncNo_ = 0;
    std::int16_t clickAncKata_ = 0;
    double ctrlSizeHeight_ = 0.0;
    int designHeight_ = 0;
    std::vector<int> rowMethod_; // by grid row - 1: list position of the method
    std::vector<int> rowType_;   // by grid row - 1: position of the type within the method
    bool loading_ = false;
    bool updating_ = false;
};

} // namespace tarvek::anchor::forms
