#pragma once
// The crib-frame commands' windows as the program shows them, over the
// drawing window: the centre-line command's "フレームの設定", the range
// command's "フレームの設定" and its "ﾌﾚｰﾑ移動" window; installed on the
// library by the program.

#include "cad/slopecommands/engine/cribframe/CribFrameSettings.h"

#include <QPointer>
#include <QWidget>

namespace tarvek::cad::slope {

class CribFrameDialogWindows final : public CribFrameWindows {
public:
    // The dialog opens over `parent` (which may go first: then over none).
    explicit CribFrameDialogWindows(QWidget* parent = nullptr) : parent_(parent) {}
    bool RunFrameDialog(CribFrameLibrary& library, HostView& host) override;
    bool RunRangeFrameDialog(RangeFrameDialogSettings& settings, HostView& host) override;
    std::unique_ptr<RangeMoveWindow> CreateMoveWindow(HostView& host) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace tarvek::cad::slope
