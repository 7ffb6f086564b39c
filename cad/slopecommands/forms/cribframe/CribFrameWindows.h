#pragma once
// The centre-line crib-frame command's windows as the program shows them:
// "フレームの設定" over the drawing window, installed on the library by the
// program.

#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"

#include <QPointer>
#include <QWidget>

namespace tarvek::cad::slope {

class CribFrameDialogWindows final : public CribFrameWindows {
public:
    // The dialog opens over `parent` (which may go first: then over none).
    explicit CribFrameDialogWindows(QWidget* parent = nullptr) : parent_(parent) {}
    bool RunFrameDialog(CribFrameLibrary& library, HostView& host) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace tarvek::cad::slope
