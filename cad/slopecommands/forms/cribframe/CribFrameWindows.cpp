/*
 * Builds the crib-frame dialogs over the stored parent: the two settings dialogs get the host's
 * line types and layer activation and run modally, while the move window is shown and handed over
 * at once.
 */
#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"

#include "cad/slopecommands/forms/cribframe/CCom101_Dlg.h"
#include "cad/slopecommands/forms/cribframe/CCom102_Dlg.h"
#include "cad/slopecommands/forms/cribframe/FrameMoveWindow.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::slope {

bool CribFrameDialogWindows::RunFrameDialog(CribFrameLibrary& library, HostView& host)
{
    CCom101_Dlg dlg(library.settings, parent_.data());
    dlg.SetLTypeArray(host.GetLineTypes());
    dlg.SetLayerActivation(host.GetLayerActivation());
    return dlg.exec() == QDialog::Accepted;
}

bool CribFrameDialogWindows::RunRangeFrameDialog(RangeFrameDialogSettings& settings, HostView& host)
{
    CCom102_Dlg1 dlg(settings, host.GetLineTypes(), host.GetLayerActivation(), parent_.data());
    return dlg.exec() == QDialog::Accepted;
}

// Returns while the window is still open; the caller owns it, and destroying it takes it off the
// screen.
std::unique_ptr<RangeMoveWindow> CribFrameDialogWindows::CreateMoveWindow(HostView&)
{
    auto window = std::make_unique<FrameMoveWindow>(parent_.data());
    window->show();
    return window;
}

} // namespace tarvek::cad::slope
