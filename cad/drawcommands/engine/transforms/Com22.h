#pragma once
// The move of the selection ("移動"): the base point, then the destination;
// the selected entities go (erased, so that undo brings them back) and
// their copies come with the base point on the destination, still
// selected, so that two more presses move them again.

#include "cad/drawcommands/engine/transforms/Com21.h"

namespace tarvek::cad::draw {

inline constexpr int kGuideMoveSelect = 33041;
inline constexpr int kGuideMoveBase = 33042;
inline constexpr int kGuideMoveDestination = 33043;

class CCom22 : public CCom21 {
public:
    explicit CCom22(const HostStrings& strings);
    ~CCom22() override;

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    std::string GetComCaption() const override { return "移動"; }

protected:
    CCom22(const HostStrings& strings, std::initializer_list<int> guides);
};

} // namespace tarvek::cad::draw
