/*
 * Splits the selected polylines through the replacement that Com52 shares, from a start or a
 * confirmed selection. Both ways meet in the confirmation, which raises a flag around the entry
 * step; without the flag that step changes nothing.
 */
#include "cad/drawcommands/engine/editing/Com65.h"

#include "cad/drawcommands/engine/editing/Com52.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

CCom65::CCom65(const HostStrings& strings) : CCom21(strings, {}) {}

void CCom65::OnCommandChoice()
{
    // Calls the base start directly, so the one CCom21 may have is not run.
    CComBase::OnCommandChoice();
    if (!GetHostTargetWnd())
        return;
    if (GetManage().IsSnaped() != 0) {
        CCom65::SetSelectEnter();
        return;
    }
    SetSelectEntered(0);
    SetSelectRequest(1);
    SetMouseType(3);
}

void CCom65::SetSelectEnter()
{
    SetSelectRequest(0);
    SetAutoSet(0);
    invited_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{invited_};
    OnEntryStroke();
}

CStroke* CCom65::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !invited_)
        return nullptr;
    CObjManage& manage = GetManage();
    // Must come before the replacement, which tries to convert whatever is still selected.
    manage.ResetSnapByType(stroke_type::kLine);
    // The replacement hands over one copy at a time while the splitting works on a list, hence the
    // list of one.
    const bool replaced = ReplaceSelectionByConversion(*host, manage, [](const CStroke& copy) {
        CMyObList one;
        one.AddTail(copy.Clone());
        return MakeSeparateLines(one);
    });
    if (replaced) {
        manage.SetStop(0);
        OnEntryStrokeAfter();
    }
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
