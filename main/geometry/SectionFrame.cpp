#include "main/geometry/SectionFrame.h"

#include <algorithm>

namespace tarvek::section {

namespace {

// The lower and upper bound of a pair, written back in that order.
void OrderPair(double& a, double& b)
{
    if (!(a < b))
        std::swap(a, b);
}

} // namespace

SectionViewTransform SetViewRange(typDrawRange& range)
{
    OrderPair(range.XBoundA, range.XBoundB);
    OrderPair(range.YBoundA, range.YBoundB);
    SectionViewTransform t;
    t.XMin = range.XBoundA;
    t.XMax = range.XBoundB;
    t.YMin = range.YBoundA;
    t.YMax = range.YBoundB;
    const double extent = std::max(t.XMax - t.XMin, t.YMax - t.YMin);
    t.Scale = extent == 0.0 ? kDegenerateScale : kFrameExtent / extent;
    return t;
}

double FitViewPageSide(double viewWidth, double viewHeight)
{
    const double side = viewHeight <= viewWidth ? viewHeight : viewWidth;
    return 0.98 * side;
}

ZoomScroll ZoomScrollTo(int zoomPercent, double viewWidth, double viewHeight, double frameX, double frameY)
{
    // The old view measured the click from the frame's origin, not from the
    // box's edges, so the clicked point lands near, not exactly at, the middle.
    const double z = zoomPercent / 100.0;
    ZoomScroll s;
    s.Left = z * viewWidth * frameX / kFrameBox.Width - viewWidth / 2.0;
    s.Top = z * viewHeight * (1.0 + frameY / kFrameBox.Height) - viewHeight / 2.0;
    return s;
}

} // namespace tarvek::section
