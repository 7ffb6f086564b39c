#include "cad/slopecommands/forms/cribframe/CribFrameWindows.h"

#include "cad/slopecommands/forms/cribframe/CCom101_Dlg.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::slope {

bool CribFrameDialogWindows::RunFrameDialog(CribFrameLibrary& library, HostView& host)
{
    CCom101_Dlg dlg(library.settings, parent_.data());
    dlg.SetLTypeArray(host.GetLineTypes());
    dlg.SetLayerActivation(host.GetLayerActivation());
    return dlg.exec() == QDialog::Accepted;
}

} // namespace tarvek::cad::slope
