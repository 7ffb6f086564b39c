#pragma once
// The resize's dialog "拡大率": the X ratio, whether text sizes follow, the Y
// ratio and "X-Y　同じ拡大率", which closes the Y ratio's box while it is set
// (the engine's same-ratio rule). It edits the ratios it was given and hands
// them back after OK; a ratio out of 0.01 ... 100 is refused with one
// message naming its field and the box's previous value back.

#include "cad/drawcommands/engine/transforms/Com51Ratios.h"
#include "common/MessageSink.h"

#include <QDialog>

class QCheckBox;
class QLabel;

namespace tarvek::forms {
class EntryChecks;
}
namespace tarvek::widgets {
class TextBox;
}

namespace tarvek::cad::draw {

class CCom51Dlg : public QDialog {
public:
    // `messages` shows the range messages (the windows' boxes).
    CCom51Dlg(QWidget* parent, MessageSink& messages);

    // The ratios shown when the dialog opens.
    void Initialise(const Com51Ratios& ratios);
    // The ratios after OK.
    Com51Ratios ReadBack() const;

private:
    void applySameRatio();
    bool checkRatio(widgets::TextBox& box, const char* label, double& accepted);
    void onOk();

    MessageSink& messages_;
    widgets::TextBox* x_ = nullptr;
    widgets::TextBox* y_ = nullptr;
    QLabel* yLabel_ = nullptr;
    QCheckBox* textSize_ = nullptr;
    QCheckBox* sameRatio_ = nullptr;
    forms::EntryChecks* checks_ = nullptr;
    // The ratios the boxes last accepted.
    double acceptedX_ = 1.0;
    double acceptedY_ = 1.0;
};

} // namespace tarvek::cad::draw
