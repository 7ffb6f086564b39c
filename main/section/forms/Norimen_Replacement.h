#pragma once
// "のり面指定範囲の並べ替え": a new order of the ten slope-face ranges, the
// order in which the layout search fills them. The dialog knows the ranges
// only by their slope lengths.

#include "common/MessageSink.h"
#include "main/section/engine/SlopeRanges.h"

#include <QDialog>

#include <array>

namespace tarvek::widgets {
class SpreadGrid;
}

namespace tarvek::section::forms {

class Norimen_Replacement : public QDialog {
    Q_OBJECT
public:
    using Order = std::array<int, kUserSlopeRangeCount>;
    using Lengths = std::array<double, kUserSlopeRangeCount>;

    Norimen_Replacement(const Order& order, const Lengths& lengths, MessageSink& sink, QWidget* parent = nullptr);

    // -1 after a successful OK, which writes the edited order (index = old
    // range, value = new 0-based position) into `order`; 0 after キャンセル
    // or the close box, `order` unchanged.
    static int ShowForm(QWidget* parent, Order& order, const Lengths& lengths, MessageSink* sink = nullptr);

    Order order() const { return OrderOfNumbers(numbers_); }
    int okFlag() const { return ok_; }
    widgets::SpreadGrid* grid() const { return SprdList_; }

private:
    void CellChanged(int col, int row);
    void ShowNumbers();
    void OKButton_Click();

    MessageSink& sink_;
    widgets::SpreadGrid* SprdList_ = nullptr;
    OrderNumbers numbers_{};
    int ok_ = 0;
};

} // namespace tarvek::section::forms
