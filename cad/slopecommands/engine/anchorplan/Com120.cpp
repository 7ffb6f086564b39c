#include "cad/slopecommands/engine/anchorplan/Com120.h"

#include "cad/slopecommands/engine/anchorplan/AnchorTables.h"

#include "cad/slopecommands/engine/common/FollowingImage.h"
#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::slope {

CCom120::CCom120(std::shared_ptr<AnchorPlanLibrary> library, const HostStrings& strings, AppProfile* profile)
    : library_(std::move(library)), profile_(profile), guideDialog_(strings.Get(kGuideAnchorPlanDialog)),
      guideKikaku_(strings.Get(kGuidePlaceKikakuTable)), guideType_(strings.Get(kGuidePlaceTypeTable))
{
    // The tables are laid out in paper millimetres and follow the cursor.
    SetAutoSet(1);
    SetPreConv(1);
    SetMemorize(0);
}

CCom120::~CCom120() = default;

CMyObList* CCom120::CurrentTable() const
{
    const int i = GetCT() - 1;
    if (i < 0 || i >= static_cast<int>(m_hyouList.size()))
        return nullptr;
    return m_hyouList[static_cast<std::size_t>(i)].get();
}

void CCom120::BuildTables()
{
    AnchorPlanLibrary& lib = *library_;
    if (lib.dlgNo == kTabKikakuTable) {
        for (int row = lib.dialog.m_stDan; row <= lib.dialog.m_edDan; ++row)
            m_hyouList.push_back(MakeAncHyouList(lib.m_anchor, lib.m_ancSettei, row));
    } else if (lib.dlgNo == kTabTypeTable) {
        m_hyouList.push_back(MakeAncTypeHyouList(lib.m_ancType, lib.m_ancSettei));
    }
}

void CCom120::OnCommandChoice()
{
    DispGuideString(guideDialog_);
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    if (profile_)
        library_->m_ancSettei.LoadSettei(*profile_);
    const AnchorPlanDialogResult result = library_->windows->RunPlanDialog(*library_, *host);
    if (!result.ok) {
        // 閉じる: the dialog kept the edits; nothing is drawn and the
        // settings stay as stored.
        host->RequestEndCommand();
        return;
    }
    library_->dlgNo = result.tab;
    const std::size_t before = m_hyouList.size();
    BuildTables();
    // Only the tables of this run are placed: the entries earlier runs left
    // are all placed or discarded by now.
    if (m_hyouList.size() > before)
        AddCT();
    else
        host->RequestEndCommand();
    if (profile_)
        library_->m_ancSettei.WriteSettei(*profile_);
}

void CCom120::GetGuideString(std::string& text) const
{
    if (GetCT() == 0)
        text = guideDialog_;
    else if (library_->dlgNo == kTabKikakuTable)
        text = guideKikaku_;
    else if (library_->dlgNo == kTabTypeTable)
        text = guideType_;
}

void CCom120::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    const CMyObList* table = CurrentTable();
    HostView* host = GetHostTargetWnd();
    if (!table || !host)
        return;
    const CViewInfo* view = host->GetViewInfo();
    if (!view)
        return;
    const int moveState = FollowCursor(dc, *table, *view, GetMoveStat(), lastPoint_, pt);
    if (moveState != GetMoveStat())
        SetMoveStat(moveState);
}

unsigned long CCom120::OnLButtonDown(Canvas&, const CDPoint& pt)
{
    const int n = GetCT();
    HostView* host = GetHostTargetWnd();
    if (n == 0 || !host)
        return 0;
    m_ptOffset = CDPoint(-pt.x, -pt.y);
    SetEnough();
    // The host runs the entry (OnEntryStroke) before this returns.
    host->EntryCommand();
    // The entry's end of cycle set the counter back; the next table is
    // addressed from where this one was.
    SetCT(n);
    if (static_cast<int>(m_hyouList.size()) > n)
        AddCT();
    else
        OnCommandChoice();
    return 0;
}

CStroke* CCom120::OnEntryStroke()
{
    const int i = GetCT() - 1;
    if (i < 0 || i >= static_cast<int>(m_hyouList.size()) || !m_hyouList[static_cast<std::size_t>(i)])
        return nullptr;
    const auto at = m_hyouList.begin() + i;
    if (GetEnough() == 0) {
        // An entry without a placing click (the host ends the command): the
        // table following the cursor is dropped.
        m_hyouList.erase(at);
        return nullptr;
    }
    HostView* host = GetHostTargetWnd();
    if (!host)
        return nullptr;
    CMyObList& table = **at;
    // The whole table becomes one new group of the drawing, its top-left
    // frame corner on the click.
    table.SetGroupID(GetManage().GetMaxGroupID() + 1);
    table.Offset(m_ptOffset, 1);
    host->AddEntities(table);
    at->reset();
    OnEntryStrokeAfter();
    host->AfterEntry();
    return nullptr;
}

} // namespace tarvek::cad::slope
