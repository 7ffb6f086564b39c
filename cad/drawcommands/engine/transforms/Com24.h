#pragma once
// The rotated copies of the selection ("回転コピー"): the centre and the
// reference direction as for 回転, then every press (or typed angle) adds
// one more copy turned from the reference to its direction, in groups of
// its own; the source entities stay. The value-input window stays shown for
// the whole copying stage.
//
// As for 回転, a typed angle before the centre is ignored.

#include "cad/drawcommands/engine/transforms/Com23.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideRotateCopySelect = 33048;
inline constexpr int kGuideRotateCopyCentre = 33049;
inline constexpr int kGuideRotateCopyReference = 33050;
inline constexpr int kGuideRotateCopyTurn = 33051;

class CCom24 : public CCom23 {
public:
    explicit CCom24(const HostStrings& strings);
    ~CCom24() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // As 回転's.
    void OnInputParam(double value) override;
    std::string GetComCaption() const override { return "回転コピー"; }
};

} // namespace tarvek::cad::draw
