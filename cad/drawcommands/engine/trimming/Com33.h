#pragma once
// Trimming ("ﾄﾘﾐﾝｸﾞ"): the user picks a segment of a line, then a boundary
// (a line, arc, ellipse, curve or hatch); the segment is cut back to its
// crossing with the boundary, keeping the part on the side of the first
// pick, or, when the crossing lies beyond the segment, extended up to it.
// The line is split at the vertex that moves: the part holding the segment
// ends at the crossing, the rest stays as a line of its own.
//
// A boundary the segment's line never crosses (a parallel line, a circle
// out of reach) is ignored, as is a pick of the trimmed segment itself.
// Presses and moves come in window pixels (pre-conversion 0).

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Line.h"

#include <memory>
#include <string>
#include <utility>

namespace tarvek::cad::draw {

inline constexpr int kGuideTrimSegment = 33064;
inline constexpr int kGuideTrimBoundary = 33065;

// A line split at vertex `index`: the first part its vertices 0 to index,
// the second index to the last. At index 0 the whole line is the first
// part; a part of fewer than two vertices is none. A closed line is opened
// first (its first vertex repeated at the end), so its closing segment
// splits like any other. Both parts carry the line's attributes, unselected
// and with ids 0.
std::pair<std::unique_ptr<CLine>, std::unique_ptr<CLine>> MakeLineCut(const CLine& line, int index);

class CCom33 : public CComBase {
public:
    explicit CCom33(const HostStrings& strings);
    ~CCom33() override;

    unsigned long OnLButtonDown(Canvas& dc, const DevicePoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const DevicePoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    std::string GetComCaption() const override { return "ﾄﾘﾐﾝｸﾞ"; }

    // The new segment for the boundary held: 1 when the segment's end moves
    // (vertex segment index + 1), 0 when its start moves; -1 when the
    // boundary does not cross the segment's line.
    int SetNewVect();
    const CVect& NewSegment() const noexcept { return newSegment_; }
    const CDPoint& CrossPoint() const noexcept { return cross_; }

private:
    // The boundary under p, its segment in `segment` when it is a line; null
    // when none or when it is the trimmed segment itself.
    CStroke* FindBoundary(const CDPoint& p, CVect& segment) const;

    // The document's entities, valid while the command runs (the host ends
    // it before an undo or redo).
    CStroke* trimmed_ = nullptr;
    CStroke* boundary_ = nullptr;
    int segIndex_ = -1;
    int cutIndex_ = -1;
    CVect segment_;
    CVect newSegment_;
    CVect boundarySeg_;
    CDPoint cross_;
    CDPoint picked_;
    CDPoint cursor_;
    std::unique_ptr<CLine> longLine_;
};

} // namespace tarvek::cad::draw
