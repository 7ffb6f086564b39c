#include "cad/drawcommands/engine/Com52.h"

#include "platform/cadcmd/HostView.h"

#include <optional>
#include <vector>

namespace tarvek::cad::draw {

COneStepSelect::COneStepSelect()
{
    // Presses pick nothing here: the host's selection mode takes them.
    SetAutoSet(0);
}

void COneStepSelect::OnCommandChoice()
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

void COneStepSelect::SetSelectEnter()
{
    SetSelectRequest(0);
    SetAutoSet(0);
    SetMouseType(0);
    InvitedEntry();
}

void COneStepSelect::InvitedEntry()
{
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{entryInvited_};
    entryInvited_ = true;
    BeforeInvitedEntry();
    OnEntryStroke();
}

bool ReplaceSelectionByConversion(HostView& host, CObjManage& manage, const SelectionConversion& convert)
{
    const std::unique_ptr<CMyObList> copies = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
    // The selected entities themselves, in drawing order as their copies;
    // only those with a box are indexed, and only those can give anything
    // (an entity without a box has nothing to convert).
    std::vector<CStroke*> selected;
    if (const std::optional<CVect> all = manage.GetStrokeList().GetMinMax())
        for (CStroke* s : manage.QueryBox(*all))
            if (s->GetSnap() != 0)
                selected.push_back(s);

    CMyObList result;
    std::vector<CStroke*> replaced;
    std::size_t next = 0;
    for (const CStroke& copy : *copies) {
        CStroke* source = nullptr;
        if (copy.GetBox()) {
            if (next >= selected.size())
                return false;
            source = selected[next++];
        }
        std::unique_ptr<CMyObList> made = convert(copy);
        if (!made || made->IsEmpty() || !source)
            continue;
        result.AddTailList(*made);
        replaced.push_back(source);
    }
    // The copies and the entities must pair up one for one; anything else
    // and the drawing is better left alone.
    if (next != selected.size() || result.IsEmpty())
        return false;
    for (CStroke* s : replaced)
        manage.EraseStroke(*s);
    host.AddEntities(result);
    return true;
}

CCom52::CCom52(const HostStrings& strings) : guide_(strings.Get(33088))
{
    SetPreConv(1);
}

CStroke* CCom52::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    if (!host || !EntryInvited())
        return nullptr;
    if (ReplaceSelectionByConversion(*host, GetManage(), [](const CStroke& copy) { return copy.TransformIntoLines(); }))
        OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
