#include "cad/drawcommands/engine/editing/Com20.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

CCom20::CCom20(const HostStrings& strings) : guide_(strings.Get(33110))
{
    SetAutoSet(0);
    SetPreConv(1);
    SetSelectEntered(0);
    SetSelectRequest(1);
}

void CCom20::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    SetEnough();
    if (GetManage().IsSnaped() == 1) {
        OnEntryStroke();
        host->RequestEndCommand();
    }
}

unsigned long CCom20::OnLButtonDown(Canvas& /*dc*/, const CDPoint& /*p*/)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    if (GetManage().IsSnaped() == 1)
        EraseNow();
    else
        SetSelectRequest(1);
    return 0;
}

void CCom20::SetSelectEnter()
{
    SetSelectEntered(1);
    if (GetHostTargetWnd() && GetManage().IsSnaped() == 1)
        EraseNow();
}

void CCom20::EraseNow()
{
    // The step ends the cycle (the enough flag with it), so each selection
    // asks for its own.
    SetEnough();
    GetHostTargetWnd()->EntryCommand();
}

CStroke* CCom20::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    const bool enough = GetEnough() == 1;
    CComBase::OnEntryStroke();
    if (host && enough && GetManage().IsSnaped() == 1) {
        GetManage().EraseSnapedStroke();
        // Nothing is handed over: the host is told the drawing changed.
        host->AfterEntry();
        OnEntryStrokeAfter();
    }
    ReSetEnough();
    SetSelectEntered(0);
    SetSelectRequest(1);
    return nullptr;
}

} // namespace tarvek::cad::draw
