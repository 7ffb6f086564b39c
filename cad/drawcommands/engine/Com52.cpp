#include "cad/drawcommands/engine/Com52.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom52::CCom52()
{
    // Presses pick nothing here: the host's selection mode takes them.
    SetAutoSet(0);
}

void CCom52::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    m_pManage = &GetManage();
    if (m_pManage->IsSnaped() != 0) {
        SetSelectRequest(0);
        SetAutoSet(0);
        InvitedEntry();
        return;
    }
    SetSelectRequest(1);
    SetAutoSet(1);
    SetMouseType(3);
}

void CCom52::SetSelectEnter()
{
    SetSelectRequest(0);
    SetAutoSet(0);
    SetMouseType(0);
    InvitedEntry();
}

void CCom52::InvitedEntry()
{
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{entryInvited_};
    entryInvited_ = true;
    OnEntryStroke();
}

} // namespace tarvek::cad::draw
