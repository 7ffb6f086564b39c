#include "cad/drawcommands/engine/trimming/Com56.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom56::CCom56()
{
    SetPreConv(1);
}

void CCom56::BeforeInvitedEntry()
{
    AddCT();
    guideStage_ = 1;
}

CStroke* CCom56::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !EntryInvited())
        return nullptr;
    CObjManage& manage = GetManage();
    const std::unique_ptr<CMyObList> work = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
    std::unique_ptr<CMyObList> connected = work->IsEmpty() ? nullptr : work->MakeConnectList(nullptr, 0, 100, 0.0);
    // No connected list: the selection stays as it is, and the copies go
    // with the lists when the step returns.
    if (connected && !connected->IsEmpty()) {
        manage.EraseSnapedStroke();
        host->AddEntities(*connected);
        OnEntryStrokeAfter();
    }
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
