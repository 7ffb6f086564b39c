#pragma once
// The copy of the selection ("コピー") and the selection handling the
// transform commands share (移動, 回転, 回転コピー, ﾐﾗｰｺﾋﾟｰ, 図形サイズ変更 and
// the commands built on it): with a selection in the drawing the command
// takes points at once; without one it asks the host for its selection mode
// and takes points once the user confirms the selection (SetSelectEnter).
//
// Copy: the first press is the base point, and copies of the selection are
// taken with that point at (0, 0) (the working list); every further press
// places one more copy with the base point on the press, handed to the host
// as a list (1148) with groups of their own. The source entities stay.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::draw {

// The host's guide texts of the copy: no selection, the base point, the
// destination.
inline constexpr int kGuideCopySelect = 33038;
inline constexpr int kGuideCopyBase = 33039;
inline constexpr int kGuideCopyDestination = 33040;

class CCom21 : public CComBase {
public:
    explicit CCom21(const HostStrings& strings);
    ~CCom21() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    // The line from the base point to the cursor and the working list drawn
    // at the cursor.
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // A selection in the drawing: taken at once (SetSelectEnter). None: the
    // host's selection mode.
    void OnCommandChoice() override;
    // The selection is taken: points are awaited.
    void SetSelectEnter() override;
    // Guide stage 0: the first text; 1: the second at counter 0, else the
    // third.
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "コピー"; }
    // After a repaint the band on screen is gone: drawn again when it was
    // there, so that the next move's erasing finds it.
    void DrawTemp(Canvas& dc) override;

    // The copies of the selection the command holds (null when none).
    const CMyObList* WorkingList() const noexcept { return m_pList.get(); }
    const CDPoint& BasePoint() const noexcept { return m_basePoint; }
    const CDPoint& DestinationPoint() const noexcept { return m_destPoint; }
    int GuideStage() const noexcept { return guideStage_; }

protected:
    // For the commands built on this one: their own guide texts, in order.
    CCom21(const HostStrings& strings, std::initializer_list<int> guides);

    // True when the document has a selection; false (and the selection
    // requested) without a view or a selection.
    bool HasSelection();
    // The selected entities' copies, `origin` moved to (0, 0); null without a
    // view.
    std::unique_ptr<CMyObList> TakeSelection(const CDPoint& origin) const;
    // The working list and its entities freed.
    void DropWorkingList() noexcept { m_pList.reset(); }
    // The guide text of `stage` among the command's own (the last one past
    // them).
    const std::string& GuideText(std::size_t stage) const;
    // The address a press answers: the working list's, 0 for none.
    unsigned long ListHandle() const noexcept { return reinterpret_cast<unsigned long>(m_pList.get()); }
    // The band of the copy and the move: the line from the base point to the
    // last cursor point and the working list drawn there, once in XOR.
    void DrawCopyBand(Canvas& dc);
    // A cursor move over DrawCopyBand by the move states (nothing without a
    // working list, before the base point or without a view).
    void FollowCopyBand(Canvas& dc, const CDPoint& p);
    // The command's band as it stands, drawn once in XOR (the copy's: the
    // line from the base point and the copies at the last cursor point).
    virtual void DrawBandOnce(Canvas& dc) { DrawCopyBand(dc); }
    // A press ends the figure the band showed: the band is erased when it is
    // on screen; move state 0 after.
    void EraseCopyBand(Canvas& dc);
    // Hands `list` to the host (1148), with groups of their own (new numbers
    // above the document's highest) when `newGroups`, and draws it once for
    // good; the list is left empty, its entities the document's.
    void HandOverCopies(CMyObList& list, bool newGroups);

    CDPoint m_basePoint;
    CDPoint m_destPoint;
    std::unique_ptr<CMyObList> m_pList;

private:
    std::vector<std::string> guideTexts_;
};

} // namespace tarvek::cad::draw
