/*
 * Places a series of entity lists one click at a time, with the command's count choosing the list:
 * count k stands for slot k - 1. The list follows the cursor until a click, which stores the point
 * and has the host run OnEntryStroke to hand the list to the drawing. After the last list, or when
 * an entry has nothing to place, the host is asked once to end the command.
 */
#include "cad/slopecommands/engine/common/ListPlacingCommand.h"

#include "cad/slopecommands/engine/common/FollowingImage.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::slope {

CListPlacingCommand::CListPlacingCommand()
{
    SetAutoSet(1);
    SetPreConv(1);
}

CListPlacingCommand::~CListPlacingCommand() = default;

const CMyObList* CListPlacingCommand::PlaceList(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(m_pPlaceList.size()))
        return nullptr;
    return m_pPlaceList[static_cast<std::size_t>(slot)].get();
}

CMyObList* CListPlacingCommand::ListBeingPlaced() const
{
    // Count 0 gives slot -1 and so no list: nothing follows the cursor yet.
    const int slot = GetCT() - 1;
    if (slot < 0 || slot >= static_cast<int>(m_pPlaceList.size()))
        return nullptr;
    return m_pPlaceList[static_cast<std::size_t>(slot)].get();
}

void CListPlacingCommand::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    FollowCursorOf(*this, dc, ListBeingPlaced(), m_ptGhost, pt);
}

unsigned long CListPlacingCommand::OnLButtonDown(Canvas&, const CDPoint& pt)
{
    const int k = GetCT();
    HostView* host = GetHostTargetWnd();
    if (k == 0 || !host)
        return 0;
    m_ptPick = pt;
    SetEnough();
    // The host runs the entry (OnEntryStroke, which places list k - 1)
    // before this returns.
    host->EntryCommand();
    // Restores the count read before the entry, so AddCT leads to k + 1 whatever the entry did to
    // it. With two lists, the click at count 2 places slot 1, finds no slot 2 and ends the
    // command.
    SetCT(k);
    if (k >= static_cast<int>(m_pPlaceList.size()) || !m_pPlaceList[static_cast<std::size_t>(k)])
        PostEnd();
    AddCT();
    return 0;
}

void CListPlacingCommand::DropLists()
{
    for (auto& slot : m_pPlaceList)
        slot.reset();
}

void CListPlacingCommand::PostEnd()
{
    HostView* host = GetHostTargetWnd();
    if (endPosted_ || !host)
        return;
    endPosted_ = true;
    host->RequestEndCommand();
}

CStroke* CListPlacingCommand::OnEntryStroke()
{
    const int k = GetCT();
    HostView* host = GetHostTargetWnd();
    // Settled before the base's entry step, so a change that step makes to the count or the click
    // flag cannot alter the decision.
    const bool placing = k >= 1 && GetEnough() != 0 && host;
    CComBase::OnEntryStroke();
    if (!placing) {
        // Esc, or nothing to place: nothing reaches the drawing.
        DropLists();
        PostEnd();
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(k - 1);
    if (slot < m_pPlaceList.size() && m_pPlaceList[slot]) {
        CMyObList& list = *m_pPlaceList[slot];
        // Where the image stood; the placed list is one new group.
        list.Offset(CDPoint(-m_ptPick.x, -m_ptPick.y), 1);
        list.SetGroupID(GetManage().GetMaxGroupID() + 1);
        host->AddEntities(list);
        m_pPlaceList[slot].reset();
    }
    OnEntryStrokeAfter();
    host->AfterEntry();
    // The next list has not been drawn yet, so its first move must draw without erasing.
    SetMoveStat(0);
    return nullptr;
}

} // namespace tarvek::cad::slope
