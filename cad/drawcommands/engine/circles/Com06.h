#pragma once
// The tangent line of two circles ("2円の接線"): the user picks two circles
// (or arcs, taken as their full circles); of their common tangents, up to
// four, the one nearest to the cursor follows it, and a third press enters
// the one nearest to the press as a line.
//
// The command holds the two picked circles of the document, highlighted,
// between presses; every way out (the entry, an ending without one, the
// command's end) takes the highlights off and lets them go. A second circle
// without a common tangent is refused and the command waits for another;
// a tangent of no length (two circles touching there) is no line and is not
// offered.

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Geometry.h"

#include <array>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideTangentLineFirst = 33008;
inline constexpr int kGuideTangentLineSecond = 33009;
inline constexpr int kGuideTangentLinePick = 33010;

class CCom06 : public CComBase {
public:
    static constexpr int kMaxTangents = 4;

    explicit CCom06(const HostStrings& strings);
    ~CCom06() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    void OnCommandChoice() override;
    // After a repaint: the tangent shown drawn again.
    void DrawTemp(Canvas& dc) override;
    std::string GetComCaption() const override { return "2円の接線"; }

    // Fills the tangent slots from the two circles, in the sign pairs (1, 1),
    // (-1, -1), (-1, 1), (1, -1); returns how many there are.
    int MakeVect();
    // The tangent of sign pair (s1, s2) into `segment`, its start on the
    // first circle, its end on the second; 0 (segment unchanged) when the
    // pair has none or it has no length, else 1.
    int GetSessen(CVect& segment, int s1, int s2) const;
    // The index of the tangent nearest to p; of equal distances the first.
    int SelectNear(const CDPoint& p) const;

    int TangentCount() const noexcept { return count_; }
    int Selected() const noexcept { return selected_; }
    const CVect& Tangent(int i) const { return tangents_.at(static_cast<std::size_t>(i)); }

private:
    // Takes the highlights off the circles held and lets them go.
    void ReleaseCircles();
    void DrawSelected(Canvas& dc, const CViewInfo& view) const;

    int count_ = 0;
    int selected_ = 0;
    CArc* first_ = nullptr;
    CArc* second_ = nullptr;
    std::array<CVect, kMaxTangents> tangents_{};
};

} // namespace tarvek::cad::draw
