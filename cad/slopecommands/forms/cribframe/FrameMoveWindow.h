#pragma once
// "ﾌﾚｰﾑ移動": the small modeless window of the range command that switches
// its drags between turning and moving the grid. A tool window without a
// close box (the command closes it when it builds or ends); it always opens
// in move mode.

#include "cad/slopecommands/engine/cribframe/Com102.h"

#include <QDialog>

class QPushButton;

namespace tarvek::cad::slope {

inline constexpr const char* kFrameMoveCaption = "ﾌﾚｰﾑ移動";

class FrameMoveWindow : public QDialog, public RangeMoveWindow {
    Q_OBJECT
public:
    explicit FrameMoveWindow(QWidget* parent = nullptr);
    ~FrameMoveWindow() override;

    // 0 rotate, 1 move.
    int GetMode() const override { return mode_; }
    void OnRotate();
    void OnMove();

    QPushButton* RotateButton() const { return rotate_; }
    QPushButton* MoveButton() const { return move_; }

private:
    void ShowMode();

    int mode_ = 1;
    QPushButton* rotate_ = nullptr;
    QPushButton* move_ = nullptr;
};

} // namespace tarvek::cad::slope
