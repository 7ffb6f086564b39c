#pragma once
// The steps a command shares when it builds up to two lists (a drawing, a
// table) and lets the user place them one click each: the list of the
// counter's slot follows the cursor, a click places it at the click as one new
// group and moves on to the next slot; an empty slot, Esc or an entry
// without a click ends the command, the lists still waiting going with their
// entities.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>

namespace tarvek::cad::slope {

class CListPlacingCommand : public CComBase {
public:
    // The lists are laid out in paper millimetres and follow the cursor.
    CListPlacingCommand();
    ~CListPlacingCommand() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;

    // The lists waiting to be placed: slot 0 is placed while the counter is
    // 1, slot 1 while it is 2; slot 2 stays null and marks the end.
    const CMyObList* PlaceList(int slot) const;

protected:
    CMyObList* ListBeingPlaced() const;
    // The waiting lists go with their entities.
    void DropLists();
    // Posts the end-command request once: the host's end calls the entry
    // again, which must not ask a second time.
    void PostEnd();

    std::array<std::unique_ptr<CMyObList>, 3> m_pPlaceList;

private:
    CDPoint m_ptGhost;
    CDPoint m_ptPick;
    bool endPosted_ = false;
};

} // namespace tarvek::cad::slope
