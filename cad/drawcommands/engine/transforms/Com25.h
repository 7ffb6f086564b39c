#pragma once
// The mirrored copy of the selection ("ﾐﾗｰｺﾋﾟｰ"): the two ends of the axis;
// one mirrored copy in groups of its own, the source entities staying, and
// the command ends.
//
// An axis end pressed on its start is ignored: such an axis mirrors in no
// line (it reached the mirror as a fault that took the command down).

#include "cad/drawcommands/engine/transforms/Com21.h"

#include "platform/cadcore/Geometry.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideMirrorSelect = 33052;
inline constexpr int kGuideMirrorStart = 33053;
inline constexpr int kGuideMirrorEnd = 33054;

class CCom25 : public CCom21 {
public:
    explicit CCom25(const HostStrings& strings);
    ~CCom25() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    // The copies mirrored on the axis whose end follows the cursor, and the
    // axis.
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // Guide stage 0: the first text; 1: the text of counter + 1.
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "ﾐﾗｰｺﾋﾟｰ"; }

    const CVect& Axis() const noexcept { return m_axis; }

protected:
    void DrawBandOnce(Canvas& dc) override { DrawMirrorBand(dc); }

private:
    void DrawMirrorBand(Canvas& dc);
    void EraseMirrorBand(Canvas& dc);

    CVect m_axis;
};

} // namespace tarvek::cad::draw
