#pragma once
// "孔番号の入力": how the hole numbers are labelled. A 3 × 3 grid: the order
// chosen ("●" in 選択), the start of each order (開始文字) and its option
// (小文字 / 大文字, カタカナ / ひらがな), over a label generator that starts
// from the settings record's hole-number settings. OK copies them back.

#include "cad/slopecommands/engine/common/CLabelSequence.h"

#include <QDialog>

class QPushButton;

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::cad::slope {

class CAncSettei;

class CCom120_InputKou : public QDialog {
    Q_OBJECT
public:
    // The settings are changed only by OK.
    explicit CCom120_InputKou(CAncSettei& settings, QWidget* parent = nullptr);
    ~CCom120_InputKou() override;

    const CLabelSequence& Labels() const noexcept { return labels_; }

    // The grid's actions, as its signals call them.
    void OnClickSpread(int col, int row);
    void OnChangeSpread(int col, int row);

    // The controls, for the program's tests.
    widgets::SpreadGrid* Grid() const { return grid_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void ShowTable(bool normalize);
    void onOk();

    CAncSettei& settings_;
    CLabelSequence labels_;
    bool showing_ = false;
    widgets::SpreadGrid* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tarvek::cad::slope
