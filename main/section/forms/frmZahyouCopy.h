#pragma once
// "座標データコピー": chooses the line whose points are copied into the line
// the automatic-calculation window is editing. The window copies the points
// itself when the dialog returns -1.

#include "common/MessageSink.h"

#include <QDialog>

class QComboBox;
class QLabel;

namespace tarvek::section::forms {

class frmZahyouCopy : public QDialog {
    Q_OBJECT
public:
    // tabType: the window's coordinate tab (0 ground surface, 1 strata lines,
    // 2 slip surface, 3 anchorage ground); tisouType: the strata line chosen
    // there (0-based).
    frmZahyouCopy(int tabType, int tisouType, MessageSink& sink, QWidget* parent = nullptr);

    // -1 after "コピー" with moto the source line and saki the destination
    // line; 0 after "キャンセル" or the close box (saki still names the
    // destination).
    static int ShowForm(QWidget* parent, int& moto, int& saki, int tabType, int tisouType, MessageSink* sink = nullptr);

    int source() const { return moto_; }
    int destination() const { return saki_; }
    int result() const { return result_; }

private:
    void Copy_Click();

    MessageSink& sink_;
    QComboBox* Combo1_ = nullptr;
    QLabel* Label8_ = nullptr;
    int moto_ = 0;
    int saki_ = 0;
    int result_ = 0;
};

} // namespace tarvek::section::forms
