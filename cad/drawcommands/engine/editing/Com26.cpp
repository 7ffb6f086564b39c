/*
 * Copies the selected entities, gives the copies one new group number, erases the originals and
 * appends the copies to the drawing's list. This runs only in the entry step that COneStepSelect
 * invites. One entity or none is left as it is, and the command ends either way.
 */
#include "cad/drawcommands/engine/editing/Com26.h"

#include "platform/cadcmd/HostView.h"

namespace tarvek::cad::draw {

CCom26::CCom26(const HostStrings& strings) : guide_(strings.Get(33100))
{
    SetPreConv(1);
}

CStroke* CCom26::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !EntryInvited())
        return nullptr;
    CObjManage& manage = GetManage();
    const std::unique_ptr<CMyObList> list = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
    if (list->GetCount() > 1) {
        int id = manage.GetMaxGroupID();
        if (id >= kCom26TopGroupId) {
            // The numbers in use close up, which may leave room above them.
            manage.TidyGroupID();
            id = manage.GetMaxGroupID();
        }
        // With 2147483645 in use the new group gets 2147483646, the last number allowed; if
        // closing up freed nothing, the selection stays ungrouped.
        if (id < kCom26TopGroupId) {
            list->SetGroupID(id + 1);
            manage.EraseSnapedStroke();
            manage.AddTailList(*list);
            // The host marks the drawing changed.
            host->AfterEntry();
            OnEntryStrokeAfter();
        }
    }
    host->ShowGuideText("");
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
