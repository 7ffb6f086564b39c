#pragma once
// Setting a line's length ("線の長さ指定"): the user picks a segment of a
// line near the end to move; that end then slides along the segment's
// line, to the foot of the cursor or to a typed length from the segment's
// other end (negative: beyond it). Every vertex from the moving end to the
// line's end on that side moves with it, rigidly along the segment.
//
// A length typed before the pick is ignored: there is no segment to
// measure it on yet.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Geometry.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideLengthPick = 33116;
inline constexpr int kGuideLengthEnd = 33117;

class CCom55 : public CComBase {
public:
    explicit CCom55(const HostStrings& strings);
    ~CCom55() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    void OnInputParam(double value) override;
    std::string GetComCaption() const override { return "線の長さ指定"; }

    // The signed length from the segment's fixed end to the foot of p.
    double LengthAt(const CDPoint& p, CDPoint& foot) const;

private:
    // The working copy with its flagged vertices moved to put the moving
    // end at `to`.
    std::unique_ptr<CStroke> Moved(const CDPoint& to) const;
    void DrawBand(Canvas& dc);

    CDPoint movingEnd_;
    CDPoint newEnd_;
    CDPoint offset_;
    CVect segment_;
    int scale_ = 1;
    // The picked entity (the document's, valid while the command runs: the
    // host ends it before an undo or redo).
    CStroke* source_ = nullptr;
    CDPoint bandEnd_;
};

} // namespace tarvek::cad::draw
