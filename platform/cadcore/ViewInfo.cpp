/*
 * Maps between device pixels and paper millimetres for a window, and fits, zooms and scrolls that
 * mapping. The shared state is the client size, origin_ and zoom_: fitting, zooming and scrolling
 * change origin_ or zoom_, and the two conversions read all of it. A fit can choose a zoom only
 * once a client size is set. The conversions divide by zoom_ unchecked, which works because each
 * write to it is clamped to kMinZoom or more, or is 1.
 */
#include "platform/cadcore/ViewInfo.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>

namespace tarvek::cad {

namespace {

void viewRequireFinite(double v, const char* what)
{
    if (!std::isfinite(v)) {
        throw CadError(CadError::Kind::NonFinite, std::string(what) + " is not finite");
    }
}

void viewRequirePositive(double v, const char* what)
{
    // Must come first: a NaN compares false with v <= 0.0 and would pass the test below.
    viewRequireFinite(v, what);
    if (v <= 0.0) {
        throw CadError(CadError::Kind::InvalidArgument, std::string(what) + " is not above 0");
    }
}

} // namespace

void CViewInfo::SetClientSize(int width, int height)
{
    clientWidth_ = std::max(width, 0);
    clientHeight_ = std::max(height, 0);
}

void CViewInfo::SetOrigin(const CDPoint& origin)
{
    viewRequireFinite(origin.x, "the view origin");
    viewRequireFinite(origin.y, "the view origin");
    // Built from the coordinates alone, so the argument's flag does not reach origin_.
    origin_ = CDPoint(origin.x, origin.y);
}

void CViewInfo::SetZoom(double zoom)
{
    viewRequirePositive(zoom, "the zoom factor");
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void CViewInfo::InitZoom()
{
    const CDPoint c = paper_.centerpoint();
    ZoomModelArea({c.x - paper_.width / 2.0, c.y - paper_.height / 2.0},
                  {c.x + paper_.width / 2.0, c.y + paper_.height / 2.0});
    // ZoomModelArea returned before touching zoom_ in this case, so an earlier zoom would
    // otherwise remain.
    if (clientWidth_ == 0 || clientHeight_ == 0) {
        zoom_ = 1.0;
    }
}

void CViewInfo::ZoomModelArea(const CDPoint& min, const CDPoint& max)
{
    for (double v : {min.x, min.y, max.x, max.y}) {
        viewRequireFinite(v, "a corner of the area");
    }
    if (min.x > max.x || min.y > max.y) {
        return;
    }
    // Set before the client size is looked at, so a window not yet shown is already centred.
    origin_ = CDPoint((min.x + max.x) / 2.0, (min.y + max.y) / 2.0);
    if (clientWidth_ == 0 || clientHeight_ == 0) {
        return;
    }
    const double w = max.x - min.x;
    const double h = max.y - min.y;
    double zoom = 0.0;
    if (w > 0.0 && h > 0.0) {
        // The tighter side decides: a 400 by 200 box in an 800 by 600 client gives min(2, 3) = 2.
        zoom = std::min(clientWidth_ / w, clientHeight_ / h);
    } else if (w > 0.0) {
        zoom = clientWidth_ / w;
    } else if (h > 0.0) {
        zoom = clientHeight_ / h;
    } else {
        return;
    }
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
}

void CViewInfo::Zoom(double factor, const CDPoint& devicePoint)
{
    viewRequirePositive(factor, "the zoom step");
    viewRequireFinite(devicePoint.x, "the zoom centre");
    viewRequireFinite(devicePoint.y, "the zoom centre");
    // Taken before zoom_ changes, since ViewToPap reads it.
    const CDPoint fixed = ViewToPap(devicePoint);
    zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    // Solves ViewToPap for the origin at the clamped zoom. With width 800, origin x 0 and zoom 1,
    // device x 600 shows paper x 200; doubling the zoom moves the origin to 200 - 200 / 2 = 100,
    // and 600 still shows 200.
    origin_ = CDPoint(fixed.x - (devicePoint.x - clientWidth_ / 2.0) / zoom_,
                      fixed.y + (devicePoint.y - clientHeight_ / 2.0) / zoom_);
}

CDPoint CViewInfo::ViewToPap(const CDPoint& devicePoint) const
{
    return {origin_.x + (devicePoint.x - clientWidth_ / 2.0) / zoom_,
            origin_.y - (devicePoint.y - clientHeight_ / 2.0) / zoom_, devicePoint.GetFlag()};
}

CDPoint CViewInfo::PapToView(const CDPoint& paperPoint) const
{
    return {clientWidth_ / 2.0 + (paperPoint.x - origin_.x) * zoom_,
            clientHeight_ / 2.0 - (paperPoint.y - origin_.y) * zoom_, paperPoint.GetFlag()};
}

CDPoint CViewInfo::GetScrollRanges() const
{
    return {clientWidth_ / zoom_, clientHeight_ / zoom_};
}

ScrollPosition CViewInfo::GetScrollPosition() const
{
    // The origin stays finite and the zoom bounded, but a pan can carry the
    // origin far off the sheet: clamp before the conversion to int.
    constexpr double limit = 2.0e9;
    const double x = std::clamp(std::round(origin_.x - paper_.originX), -limit, limit);
    // Measured down from the top edge, so the paper's upward y is subtracted.
    const double y = std::clamp(std::round(paper_.originY + paper_.height - origin_.y), -limit, limit);
    return {static_cast<int>(x), static_cast<int>(y)};
}

void CViewInfo::SetScrollPosition(int x, int y)
{
    if (x != kKeepScroll) {
        origin_.x = paper_.originX + x;
    }
    if (y != kKeepScroll) {
        origin_.y = paper_.originY + paper_.height - y;
    }
}

void CViewInfo::SetPrintScale(double scale)
{
    viewRequirePositive(scale, "the print scale");
    printScale_ = scale;
}

} // namespace tarvek::cad
