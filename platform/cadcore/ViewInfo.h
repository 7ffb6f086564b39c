#pragma once
// How a window shows the drawing: the paper point at the centre of its
// client area (the origin) and the zoom factor in device pixels per paper
// millimetre. Device points have y down from the top-left corner of the
// client area; paper points have y up.
//
//   device x = client width / 2 + (paper x - origin x) * zoom
//   device y = client height / 2 - (paper y - origin y) * zoom
//
// Scrolling runs over the sheet: the scroll position is the origin's
// distance in whole millimetres from the sheet's left edge (x) and down from
// its top edge (y), and the scroll ranges are the paper width and height that
// the client area shows, the steps of the scroll bars' line and page moves.

#include "platform/cadcore/CDPoint.h"
#include "platform/cadcore/Paper.h"

namespace tarvek::cad {

struct ScrollPosition {
    int x = 0;
    int y = 0;

    bool operator==(const ScrollPosition&) const = default;
};

class CViewInfo {
public:
    // The zoom factor stays within these, so that a run of wheel notches can
    // neither lose the drawing in one pixel nor overflow the device
    // coordinates.
    static constexpr double kMinZoom = 1e-4;
    static constexpr double kMaxZoom = 1e4;
    // SetScrollPosition's value for an axis to leave as it is.
    static constexpr int kKeepScroll = -99999;

    CViewInfo() = default;

    // Negative sizes count as 0.
    void SetClientSize(int width, int height);
    int GetClientWidth() const { return clientWidth_; }
    int GetClientHeight() const { return clientHeight_; }

    const CDPoint& GetOrigin() const { return origin_; }
    // Throws CadError (NonFinite) for a non-finite point.
    void SetOrigin(const CDPoint& origin);
    double GetZoom() const { return zoom_; }
    // Throws CadError (NonFinite, InvalidArgument) unless finite and above 0;
    // kept within kMinZoom to kMaxZoom.
    void SetZoom(double zoom);

    const CPaperSpec& GetPaper() const { return paper_; }
    void SetPaper(const CPaperSpec& paper) { paper_ = paper; }

    // Shows the whole sheet: origin its centre, the zoom the largest at which
    // it fits the client area. With no client area (a window not yet shown)
    // the zoom becomes 1.
    void InitZoom();
    // Shows the box from min to max whole and centred, the same way; a box
    // of no width or height is fitted by its other side, a point only
    // centred, an empty box (min above max) changes nothing.
    void ZoomModelArea(const CDPoint& min, const CDPoint& max);
    // Multiplies the zoom by factor about a device point, which keeps showing
    // the same paper point. Throws CadError unless factor is finite and
    // above 0.
    void Zoom(double factor, const CDPoint& devicePoint);

    CDPoint ViewToPap(const CDPoint& devicePoint) const;
    CDPoint PapToView(const CDPoint& paperPoint) const;

    // Paper width and height shown by the client area.
    CDPoint GetScrollRanges() const;
    ScrollPosition GetScrollPosition() const;
    // kKeepScroll leaves an axis as it is.
    void SetScrollPosition(int x, int y);

    // The device drawn on: 0 the screen (set before every paint), any other
    // value a printer, for which the drawing code takes the print scale.
    int GetDcType() const { return dcType_; }
    void SetDcType(int n) { dcType_ = n; }
    int GetPenPlotter() const { return penPlotter_; }
    void SetPenPlotter(int n) { penPlotter_ = n; }
    // Printer pixels per paper millimetre while printing. Throws CadError
    // unless finite and above 0.
    double GetPrintScale() const { return printScale_; }
    void SetPrintScale(double scale);

    bool operator==(const CViewInfo&) const = default;

private:
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    CDPoint origin_;
    double zoom_ = 1.0;
    CPaperSpec paper_;
    int dcType_ = 0;
    int penPlotter_ = 0;
    double printScale_ = 1.0;
};

} // namespace tarvek::cad
