#pragma once
// The plan dialog's page "規格一覧表": every anchor of the grid one row,
// with its kind, hole number, thickness, soils and remark to type and the
// lengths that follow from them; the bulk inputs (hole numbers, one
// thickness, survey lines into remarks) and the interpolation run. The rows,
// their locks and colours and every rule come from speclist (SpecListRows);
// the page paints them and forwards what the user does.
//
// The thickness and soil cells are number cells and are read as numbers, so
// that "1,234.5" is 1234.5 and not 1.

#include "cad/slopecommands/engine/anchorplan/SpecListRows.h"
#include "cad/slopecommands/forms/anchorplan/AnchorPlanPage.h"

#include <QPoint>

#include <memory>
#include <optional>

class QMenu;
class QPushButton;
class QRadioButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class CColorTextButton;

class CCom120_Dlg_2 : public AnchorPlanPage {
    Q_OBJECT
public:
    explicit CCom120_Dlg_2(AnchorPlanPageHost& host, QWidget* parent = nullptr);
    ~CCom120_Dlg_2() override;

    void SetAncData(CAncArray& anchors, CAncTypeArray& types, CAncSettei& settings) override;
    void ExchangeAncData(int collect) override;

    // 0 "段順", 1 "列順".
    int Narabi() const noexcept { return m_nNarabi; }

    // The controls, for the program's tests.
    widgets::SpreadGrid* Grid() const { return grid_; }
    QRadioButton* DanRadio() const { return dan_; }
    QRadioButton* RetuRadio() const { return retu_; }
    QPushButton* KouNoButton() const { return kouNo_; }
    QPushButton* HanAtusaButton() const { return hanAtusa_; }
    QPushButton* BikouButton() const { return bikou_; }
    QPushButton* HokanButton() const { return hokan_; }
    QPushButton* HokanInfoButton() const { return hokanInfo_; }
    CColorTextButton* SousaButton() const { return sousa_; }

    // The right-click menu: 切り取り, コピー, 貼り付け.
    std::unique_ptr<QMenu> MakeClipboardMenu();

    // The handlers, as the controls call them.
    void OnBnClickedButtonKouNo();
    void OnBnClickedButtonHanAtusa();
    void OnBnClickedButtonBikou();
    void OnBnClickedButtonHokan();
    void OnBnClickedButtonHokanInfo();
    void OnBnClickedButtonSousa();
    void OnBnClickedRadioDan();
    void OnBnClickedRadioRetu();
    void ChangeSpread(int col, int row);
    void KeyDownSpread(int key);
    void RightClickSpread(const QPoint& globalPos);
    void OnEditCopy();
    void OnEditPaste();
    void OnEditCut();

    // The thickness dialog's answer.
    struct HanAtusaAnswer {
        double value = 0.0;
        bool fromCursor = false;
    };

protected:
    // The dialogs the page opens; tests answer them.
    // The hole-number dialog on the settings: true for OK (settings changed).
    virtual bool RunInputKou(CAncSettei& settings);
    virtual std::optional<HanAtusaAnswer> RunInputHan(double start);
    virtual void RunHokanDetails(int topRow);
    virtual void RunHelp();

    // Enter and Escape stay on the page: they never close the plan dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void ShowList();
    void ShowRow(int index);
    void ColorRow(int index, const speclist::RowView& view);
    void DrawGroupLines();
    void ReadList();
    void ReadRadio();
    void ShowRadio();
    void ChangeOrder(int narabi);
    void ClearSelection();
    speclist::RowInput ReadInput(int index) const;
    bool HasData() const noexcept { return anchors_ != nullptr; }

    CAncArray* anchors_ = nullptr;
    CAncSettei* settings_ = nullptr;
    int m_nNarabi = 0;

    widgets::SpreadGrid* grid_ = nullptr;
    QRadioButton* dan_ = nullptr;
    QRadioButton* retu_ = nullptr;
    QPushButton* kouNo_ = nullptr;
    QPushButton* hanAtusa_ = nullptr;
    QPushButton* bikou_ = nullptr;
    QPushButton* hokan_ = nullptr;
    QPushButton* hokanInfo_ = nullptr;
    CColorTextButton* sousa_ = nullptr;
};

} // namespace tarvek::cad::slope
