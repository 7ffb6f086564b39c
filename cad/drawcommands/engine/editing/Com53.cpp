/*
 * The start raises a flag, runs the entry step itself and drops the flag again, so an entry step
 * the host calls later returns before the paste.
 */
#include "cad/drawcommands/engine/editing/Com53.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom53::CCom53()
{
    SetAutoSet(0);
    SetPreConv(1);
}

void CCom53::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (!GetHostTargetWnd())
        return;
    invited_ = true;
    // Drops the flag on every way out, an exception from the paste included.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{invited_};
    OnEntryStroke();
}

CStroke* CCom53::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !invited_)
        return nullptr;
    host->Paste();
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
