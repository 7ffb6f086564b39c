#pragma once
// "表示範囲の設定": the display range of the section drawing (x and y bounds,
// axes and grid switches, grid and label intervals). The dialog edits a copy
// of the range; a valid OK hands it back, in the order typed (the view orders
// the bounds when it takes the range).

#include "common/MessageSink.h"
#include "main/data/SectionData.h"

#include <QDialog>

#include <array>

class QCheckBox;

namespace tarvek::widgets {
class NumberBox;
}

namespace tarvek::section::forms {

class landform_M : public QDialog {
    Q_OBJECT
public:
    // `sink` shows the refusal of a wrong range.
    landform_M(const typDrawRange& range, MessageSink& sink, QWidget* parent = nullptr);

    // -1 when OK stored the edited range into `range`; 0 after キャンセル or
    // the close box, `range` unchanged.
    static int ShowForm(QWidget* parent, typDrawRange& range, MessageSink* sink = nullptr);

    const typDrawRange& working() const { return working_; }
    int okFlag() const { return ok_; }

private:
    void FillFields();
    void BoundChanged(int index);
    void CmdOK_Click();

    typDrawRange working_;
    MessageSink& sink_;
    std::array<widgets::NumberBox*, 6> imNumber1_{};
    std::array<widgets::NumberBox*, 2> imNInterval_{};
    std::array<widgets::NumberBox*, 2> imNScale_{};
    QCheckBox* ChkJiku_ = nullptr;
    QCheckBox* ChkGrid_ = nullptr;
    int ok_ = 0;
};

} // namespace tarvek::section::forms
