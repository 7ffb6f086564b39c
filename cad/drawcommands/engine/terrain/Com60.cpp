/*
 * Makes a point mark of each press and passes it on at once; building_ holds it between the press
 * and the entry, where EnterFigure takes it up.
 */
#include "cad/drawcommands/engine/terrain/Com60.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcore/PointMark.h"

namespace tarvek::cad::draw {

CCom60::CCom60(const HostStrings& strings)
{
    SetAutoSet(1);
    SetPreConv(1);
    for (std::size_t stage = 0; stage < 10; ++stage)
        SetGuide(stage, strings.Get(kGuidePointMarker));
}

CCom60::~CCom60() = default;

unsigned long CCom60::OnLButtonDown(Canvas&, const CDPoint& p)
{
    auto marker = std::make_unique<CPointMark>();
    marker->SetPoint(0, p);
    // The handle is taken while marker still owns the object; after the move below the pointer is
    // null.
    const unsigned long handle = FigureHandle(marker.get());
    building_ = std::move(marker);
    SetMoveStat(0);
    HandOverFigure(*this);
    return handle;
}

CStroke* CCom60::OnEntryStroke()
{
    return EnterFigure(*this, building_);
}

} // namespace tarvek::cad::draw
