#pragma once
// The CAD command "１個所へ端点移動": the user drags a window over the ends of
// several lines; every line vertex the window catches moves to the mean of
// the caught vertices, so that the lines meet in one point, and the changed
// lines replace the old ones in the drawing.
//
// The pick is a rectangle window (CSnapStrokeRect) the command drives: the
// first click starts it, moves show it, the second click closes it and the
// selection it makes (lines with a caught vertex, other entities wholly
// inside) is copied at once. The entry moves the copies' caught
// vertices, erases exactly the originals that were copied (not whatever is
// selected by then) and hands the copies to the host: erase and add make one
// undo step. Entities other than lines are handed back unchanged.

#include "cad/slopecommands/engine/common/CommandCaptions.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcmd/SnapStroke.h"
#include "platform/cadcore/ObList.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

// The host's guide text of the command.
inline constexpr int kGuideMoveEndPoints = 33131;

class CCom104 : public CComBase {
public:
    explicit CCom104(const HostStrings& strings);
    ~CCom104() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& pt) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // A repaint wipes the XOR window: the pick draws it again.
    void DrawTemp(Canvas& dc) override;
    void OnCommandChoice() override;
    void GetGuideString(std::string& text) const override { text = guide_; }
    std::string GetComCaption() const override { return CommandCaption(SlopeCommandId::Com104); }

    // The copies taken by the last closed window, null when none is held.
    const CMyObList* Group() const noexcept { return group_.get(); }
    bool IsPicking() const noexcept { return pickRect_ != nullptr; }

    // Moves every flagged vertex of the lines of `group` to the mean of those
    // vertices and answers the mean; the flags stay. Without a flagged vertex
    // nothing moves and the answer is the default point (0, 0).
    static CDPoint MovePoint(CMyObList& group);

private:
    // Also selects the lines the window holds only a vertex of: an end
    // caught is what this command moves.
    void SelectCaughtLines(const CVect& window);
    // Takes copies of the selection and remembers which drawing entities
    // they were made from; a group still held is freed.
    void TakeGroup();
    // Erases the originals still in the drawing and drops the copies of
    // those that are gone (erased meanwhile): a copy never brings back what
    // was erased.
    void ReplaceOriginals();

    std::string guide_;
    CDPoint firstCorner_;
    std::unique_ptr<CSnapStrokeRect> pickRect_;
    std::unique_ptr<CMyObList> group_;
    // The drawing entities the copies were made from, one per copy, in the
    // group's order; compared by address only, never followed.
    std::vector<const CStroke*> originals_;
};

} // namespace tarvek::cad::slope
