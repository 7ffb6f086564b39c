// The totals command's window of the rockfall-net windows.

#include "cad/slopecommands/forms/rocknet/CCom132Dlg.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"

namespace tarvek::cad::slope {

RocknetTotalsClose RocknetDialogWindows::RunTotalsDialog(NetQuantityLibrary& quantities, const CMyObList& selection,
                                                         HostView&)
{
    return RunNetTotalsDialog(quantities, selection, Parent());
}

} // namespace tarvek::cad::slope
