#pragma once
// The plan dialog's page "配置設定": the number of rows and columns of the
// anchor grid, the matrix of positions (set or removed, entered, edited by
// hand) and the survey-line strip above it. The page paints PlacementMatrix
// and forwards every click, command and entry to it; the anchor set follows
// the matrix after every click and at every collection.
//
// The popups and the help window go through virtual members, so tests choose
// a menu entry or count the help without a screen.

#include "cad/slopecommands/engine/anchorplan/PlacementMatrix.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPage.h"

#include <QColor>
#include <QPoint>

class QAction;
class QLabel;
class QMenu;
class QRadioButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class CColorTextButton;
class CT_Edit;

class CCom120_Dlg_4 : public AnchorPlanPage {
    Q_OBJECT
public:
    // The matrix's colours.
    static inline const QColor kOrange{255, 163, 70};
    static inline const QColor kLightCyan{200, 255, 255};
    static inline const QColor kWhite{255, 255, 255};

    CCom120_Dlg_4(AnchorPlanPageHost& host, QWidget* parent = nullptr);
    ~CCom120_Dlg_4() override;

    void SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) override;
    void ExchangeAncData(int collect) override;

    // The controls, for the program's tests.
    CT_Edit* DanField() const { return dan_; }
    CT_Edit* RetuField() const { return retu_; }
    QRadioButton* ModeRadio(int mode) const;
    widgets::SpreadGrid* Strip() const { return strip_; }
    widgets::SpreadGrid* Matrix() const { return matrix_; }
    QLabel* CountLabel() const { return count_; }
    CColorTextButton* HelpButton() const { return help_; }
    const PlacementMatrix& Model() const { return model_; }
    int HaitiMode() const { return haitiMode_; }

    // What the controls run.
    void ClickMatrix(int col, int row);
    void RightClickMatrix(int col, int row, const QPoint& globalPos);
    void OnDeleteLeft();
    void OnDeleteRight();
    void SetSokusenCell(int col, int row);
    void KeyDownStrip(int key);
    void RightClickStrip(const QPoint& globalPos);
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();

protected:
    // Runs a popup at `at`; the entry chosen, or null.
    virtual QAction* RunPopup(QMenu& menu, const QPoint& at);
    // "操作方法".
    virtual void ShowHelp();

private:
    // The two popup commands: the remembered row from its cell to column 1 or
    // to the last column.
    void DeleteToOneSide(bool left);
    void build();
    void ShowSize();
    void ShowMatrix();
    void ShowCount();
    void showModeRadios();
    void readModeRadios();
    // The page into the anchor set; true when the set took a new size.
    bool ReadPage(bool entryFinished);
    void ChangeSize(bool entryFinished);
    void paintCell(int col, int row);
    void storeStripColumns(const PlacementColumns& columns);
    void coupleScrolling();

    CAncArray* anchors_ = nullptr;
    PlacementMatrix model_;
    int haitiMode_ = kPlaceSettei;

    CT_Edit* dan_ = nullptr;
    CT_Edit* retu_ = nullptr;
    QRadioButton* modes_[3] = {nullptr, nullptr, nullptr};
    widgets::SpreadGrid* strip_ = nullptr;
    widgets::SpreadGrid* matrix_ = nullptr;
    QLabel* count_ = nullptr;
    CColorTextButton* help_ = nullptr;
    bool coupling_ = false;
};

} // namespace tarvek::cad::slope
