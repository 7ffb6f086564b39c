#include "cad/drawcommands/engine/editing/Com52.h"

#include "platform/cadcmd/HostView.h"

#include <optional>
#include <unordered_map>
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
    // The selected entities in drawing order, as their copies were taken.
    std::vector<const CStroke*> selected;
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s) && s.GetSnap() != 0)
            selected.push_back(&s);
    if (selected.size() != static_cast<std::size_t>(copies->GetCount()))
        return false;
    // The same entities as the manager lets them be changed: only those with
    // a box are indexed, and only those can give anything (an entity without
    // a box has nothing to convert).
    std::unordered_map<const CStroke*, CStroke*> held;
    if (const std::optional<CVect> all = manage.GetStrokeList().GetMinMax())
        for (CStroke* s : manage.QueryBox(*all))
            held.emplace(s, s);

    CMyObList result;
    std::vector<CStroke*> replaced;
    std::size_t i = 0;
    for (const CStroke& copy : *copies) {
        const auto source = held.find(selected[i++]);
        if (source == held.end())
            continue;
        std::unique_ptr<CMyObList> made = convert(copy);
        if (!made || made->IsEmpty())
            continue;
        result.AddTailList(*made);
        replaced.push_back(source->second);
    }
    if (result.IsEmpty())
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
