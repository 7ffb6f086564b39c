/*
 * Maps field metres to device pixels and draws the net's ropes as lines, with small squares at the
 * ends of the main ones and bars for turnbuckles. ShowPreview stores the client rectangle, has the
 * settings recalculate their area, checks spacing, factor and line counts, and only then loops
 * over the ropes. The drawing helpers convert their points through RealToDevice, which works the
 * factor out from the stored rectangle, so the rectangle has to be in the settings before anything
 * is drawn on a canvas. DrawLine also works without a canvas and then collects lines in the
 * coordinates it was given.
 */
#include "cad/slopecommands/engine/rocknet/NetPreview.h"

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace tarvek::cad::slope {

namespace {

constexpr std::uint32_t kNetPreviewWhite = 0xFFFFFF;
constexpr std::uint32_t kNetPreviewBlack = 0x000000;
// A thousand ropes a side (the dialog's highest count) give 1000 lines; a
// picture of more is of settings nobody can enter.
constexpr double kNetPreviewMostLines = 1001.0;

struct NetPreviewExtents {
    double eV = 0.0;
    double eH = 0.0;
    double eM = 0.0; // the larger of eH and the top-row extension
};

// An extension that is switched off counts as 0 whatever length is stored for it, so it takes no
// room in the picture.
NetPreviewExtents netPreviewExtents(const CCom130Setting& s)
{
    NetPreviewExtents e;
    e.eV = s.m_extVOn ? s.m_extV : 0.0;
    e.eH = s.m_extHOn ? s.m_extH : 0.0;
    const double eT = s.m_extTopOn ? s.m_extTop : 0.0;
    // The top rope reaches eM past the net and the other rows eH, so fitting the larger keeps both
    // in view. With eH 1 and a top extension of 0.5 the top rope reaches 1 as well.
    e.eM = std::max(e.eH, eT);
    return e;
}

// Width and height as RecalcArea gives them, without changing the settings.
double netPreviewWidth(const CCom130Setting& s)
{
    // n ropes enclose n - 1 spaces: 5 ropes at 2 m give 8 m. A count of 0 gives 0, not a negative
    // width.
    return std::max(s.m_countV - 1, 0) * s.m_spanV;
}

double netPreviewHeight(const CCom130Setting& s)
{
    return std::max(s.m_countH - 1, 0) * s.m_spanH;
}

int netPreviewTruncate(double v)
{
    // clamp would pass NaN on, since comparisons with it are false, and casting NaN to int is
    // undefined.
    if (!(v == v)) // NaN
        return 0;
    // The range is cut before the cast because a double beyond int's range has no defined
    // conversion; infinities end at the limits too.
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

// The outline of the pixels from (l, t) to (r, b), both included.
void netPreviewRectangle(Canvas& canvas, int l, int t, int r, int b)
{
    // Corners arrive in either order: a higher field y is a smaller pixel y, and the right-hand
    // turnbuckle bar is given from its outer end inwards.
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    const std::array<CDPoint, 4> corners = {CDPoint(l, t), CDPoint(r, t), CDPoint(r, b), CDPoint(l, b)};
    canvas.FillPolygon(corners, kNetPreviewWhite);
    const std::array<CDPoint, 5> outline = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    canvas.Polyline(outline);
}

} // namespace

double RocknetPreviewFactor(const CCom130Setting& setting)
{
    const NetPreviewExtents e = netPreviewExtents(setting);
    const double w = setting.m_previewRect.right - setting.m_previewRect.left;
    const double h = setting.m_previewRect.bottom - setting.m_previewRect.top;
    const double kx = w / (2.0 * e.eM + netPreviewWidth(setting));
    const double ky = h / (netPreviewHeight(setting) + e.eV);
    // For a 400 x 300 client, an 8 x 6 net, eM 1 and eV 2, kx is 40 and ky 37.5, so the factor is
    // 33.75. An extent of 0 in one direction divides to infinity and the other direction decides.
    return std::min(kx, ky) * 0.9;
}

RocknetDevicePoint RocknetRealToDevice(const CCom130Setting& setting, double factor, double x, double y)
{
    const NetPreviewExtents e = netPreviewExtents(setting);
    const RocknetPreviewRect& r = setting.m_previewRect;
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    const double W = netPreviewWidth(setting);
    const double H = netPreviewHeight(setting);
    // Only eV shifts the middle, as it lies above the net, while the side extensions are equal and
    // cancel out. With the 400 x 300 client, factor 33.75, W 8, H 6 and eV 2, field (0, 0) gives
    // 65.5 and 285.5, hence pixel (65, 285).
    return {netPreviewTruncate(cx + (x - W / 2.0) * factor + 0.5),
            netPreviewTruncate(cy - (y - (H + e.eV) / 2.0) * factor + 0.5)};
}

RocknetDevicePoint RealToDevice(CCom130Setting& setting, double x, double y)
{
    setting.m_previewFactor = RocknetPreviewFactor(setting);
    return RocknetRealToDevice(setting, setting.m_previewFactor, x, y);
}

void DrawLine(CCom130Setting& setting, Canvas* canvas, double x1, double y1, double x2, double y2)
{
    if (!canvas) {
        if (!setting.m_pBlockList)
            return;
        auto line = std::make_unique<CLine>();
        line->AddPt(CDPoint(x1, y1));
        line->AddPt(CDPoint(x2, y2));
        setting.m_pBlockList->AddTail(std::move(line));
        return;
    }
    const RocknetDevicePoint a = RealToDevice(setting, x1, y1);
    const RocknetDevicePoint b = RealToDevice(setting, x2, y2);
    const std::array<CDPoint, 2> points = {CDPoint(a.x, a.y), CDPoint(b.x, b.y)};
    canvas->Polyline(points);
}

void DrawPoint(CCom130Setting& setting, Canvas* canvas, double x, double y)
{
    if (!canvas)
        return;
    const RocknetDevicePoint p = RealToDevice(setting, x, y);
    // The rectangle from p - 1 to p + 2 on a device covers p - 1 .. p + 1.
    netPreviewRectangle(*canvas, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
}

void DrawFillRect(CCom130Setting& setting, Canvas* canvas, double x1, double y1, double x2, double y2, int e)
{
    if (!canvas)
        return;
    const RocknetDevicePoint a = RealToDevice(setting, x1, y1);
    const RocknetDevicePoint b = RealToDevice(setting, x2, y2);
    // The field values are compared, not the pixels, so a short level bar whose ends fall on one
    // pixel column is still widened in y.
    if (x1 != x2)
        netPreviewRectangle(*canvas, a.x, a.y - e, b.x, b.y + e);
    else
        netPreviewRectangle(*canvas, a.x - e, a.y, b.x + e, b.y);
}

bool ShowPreview(CCom130Setting& setting, Canvas& canvas, const RocknetPreviewRect& client)
{
    // Stored first, because the factor and each point conversion read the rectangle from the
    // settings.
    setting.m_previewRect = client;
    canvas.SelectPen(CanvasPen{kNetPreviewBlack, 0.0, {}});
    const std::array<CDPoint, 4> ground = {CDPoint(client.left, client.top), CDPoint(client.right, client.top),
                                           CDPoint(client.right, client.bottom), CDPoint(client.left, client.bottom)};
    canvas.FillPolygon(ground, kNetPreviewWhite);
    setting.RecalcArea();

    const double sx = setting.m_spanV;
    const double sy = setting.m_spanH;
    // Written as a negated comparison so that NaN fails too; both spacings are divisors below.
    if (!(sx > 0.0) || !(sy > 0.0) || !std::isfinite(sx) || !std::isfinite(sy))
        return false;
    const double factor = RocknetPreviewFactor(setting);
    if (!std::isfinite(factor))
        return false;
    const double W = setting.m_width;
    const double H = setting.m_height;
    // The half rounds to the nearest count, so a quotient of 3.9999 still gives 4 spaces. The
    // counts stay doubles until the limit is checked, since a huge quotient could not be cast to
    // int.
    const double vSteps = std::trunc(W / sx + 0.5);
    const double hSteps = std::trunc(H / sy + 0.5);
    if (!(vSteps + 1.0 <= kNetPreviewMostLines) || !(hSteps + 1.0 <= kNetPreviewMostLines))
        return false;

    const NetPreviewExtents e = netPreviewExtents(setting);
    const int p = std::clamp(setting.GetPatternID(), 0, kRocknetPatternCount - 1);
    const bool turnbuckle = setting.Library().tables.buhinOn[p][kRocknetPartTurnbuckle] != 0;
    // Main ropes bound the spaces and auxiliary ropes run through their middles: 4 steps give 5
    // main and 4 auxiliary verticals.
    const int nVL = static_cast<int>(vSteps) + 1;
    const int nVS = static_cast<int>(vSteps);
    const int nHL = static_cast<int>(hSteps) + 1;
    const int nHS = setting.IsPocketType() ? 0 : static_cast<int>(hSteps);

    for (int i = 0; i < nVL; ++i) {
        const double x = i * sx;
        DrawLine(setting, &canvas, x, H + e.eV, x, 0.0);
        DrawPoint(setting, &canvas, x, H + e.eV);
        if (turnbuckle)
            DrawFillRect(setting, &canvas, x, H, x, H + 1.0, 2);
    }
    for (int j = 0; j < nVS; ++j) {
        const double x = j * sx + sx / 2.0;
        DrawLine(setting, &canvas, x, H, x, 0.0);
    }
    for (int k = 0; k < nHL; ++k) {
        const double y = k * sy;
        // Rows are counted upwards from y = 0, so the last one is the top rope, the only row drawn
        // with eM.
        if (k == nHL - 1) {
            DrawLine(setting, &canvas, -e.eM, y, W + e.eM, y);
            DrawPoint(setting, &canvas, -e.eM, y);
            DrawPoint(setting, &canvas, W + e.eM, y);
            if (turnbuckle) {
                // Both bars run 1 m inwards from the rope's outer ends, so they stay within the
                // fitted width.
                DrawFillRect(setting, &canvas, -e.eM, y, 1.0 - e.eM, y, 2);
                DrawFillRect(setting, &canvas, W + e.eM, y, W + e.eM - 1.0, y, 2);
            }
        } else {
            DrawLine(setting, &canvas, -e.eH, y, W + e.eH, y);
            DrawPoint(setting, &canvas, -e.eH, y);
            DrawPoint(setting, &canvas, W + e.eH, y);
        }
    }
    for (int l = 0; l < nHS; ++l) {
        const double y = l * sy + sy / 2.0;
        DrawLine(setting, &canvas, 0.0, y, W, y);
    }
    return true;
}

} // namespace tarvek::cad::slope
