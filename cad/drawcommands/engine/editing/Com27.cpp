#include "cad/drawcommands/engine/editing/Com27.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom27::CCom27(const HostStrings& strings) : guide_(strings.Get(33100))
{
    SetPreConv(1);
}

CStroke* CCom27::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !EntryInvited())
        return nullptr;
    CObjManage& manage = GetManage();
    const std::unique_ptr<CMyObList> list = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
    bool grouped = false;
    for (const CStroke& s : *list)
        grouped = grouped || s.GetGroupID() != 0;
    // Only a selection with a group in it changes: no undo step that
    // changes nothing.
    if (grouped) {
        list->SetGroupID(0);
        manage.EraseSnapedStroke();
        manage.AddTailList(*list);
        // The host marks the drawing changed.
        host->AfterEntry();
        OnEntryStrokeAfter();
    }
    host->ShowGuideText("");
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
