#include "cad/drawcommands/engine/editing/Com19.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

CCom19::CCom19()
{
    SetAutoSet(0);
    SetPreConv(1);
}

void CCom19::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    invited_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{invited_};
    OnEntryStroke();
    host->RequestEndCommand();
}

CStroke* CCom19::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !invited_)
        return nullptr;
    CObjManage& manage = GetManage();
    const std::unique_ptr<CMyObList> list = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
    if (list->IsEmpty())
        return nullptr;
    const int lineType = host->GetCurrentProperty(stroke_property::kLineType);
    const int layer = host->GetCurrentProperty(stroke_property::kLayer);
    const int changed = list->ChangeProperty(stroke_property::kLineType, lineType) +
                        list->ChangeProperty(stroke_property::kLayer, layer);
    // Entities that have the properties already: no undo step that changes
    // nothing.
    if (changed == 0)
        return nullptr;
    manage.EraseSnapedStroke();
    manage.AddTailList(*list);
    // The host marks the drawing changed.
    host->AfterEntry();
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw
