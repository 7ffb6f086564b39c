#pragma once
// What an entity draws on: the device context of the old core, reduced to
// what the drawings use. Coordinates are paper millimetres, y up; the host's
// canvas maps them to the device through its view. XOR mode draws a preview
// that a second identical drawing takes away again; PSET draws for good.

#include "platform/cadcore/CDPoint.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad {

class CLTypeArray;

enum class DrawMode {
    Final = 0, // PSETmode: the drawing as it stays
    Xor = 1,   // XORmode: a preview, drawn twice it leaves nothing
};

// A pen: colour as 0x00BBGGRR (the old COLORREF), width in mm (0 the finest
// line the device draws), dashes in mm (empty: solid).
struct CanvasPen {
    std::uint32_t colour = 0;
    double width = 0.0;
    std::span<const double> dashes;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetMode(DrawMode mode) = 0;
    virtual void SetPen(const CanvasPen& pen) = 0;
    // A polyline through the points (two or more).
    virtual void Polyline(std::span<const CDPoint> points) = 0;
    // An arc of the circle around `centre`, counter-clockwise from `start` to
    // `end` radians; a full circle when end - start is 2 pi.
    virtual void Arc(const CDPoint& centre, double radius, double start, double end) = 0;
    // A closed area in `colour` (0x00BBGGRR).
    virtual void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) = 0;
    // `text` (UTF-8) with its lower-left corner at `origin`, `height` mm tall,
    // turned by `angle` radians; `width` is a text's width as CText keeps it
    // (a full-width character that wide, a half-width one half of it, so the
    // row is TextRowLength(text, width, 0) long).
    virtual void Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                      double angle) = 0;
    // The same text leaning by `slant` radians (its tops forward for a
    // positive slant, as italics); a device that cannot lean a text draws
    // it upright.
    virtual void SlantedText(const CDPoint& origin, std::string_view text, std::string_view font, double height,
                             double width, double angle, double /*slant*/)
    {
        Text(origin, text, font, height, width, angle);
    }
    // An image's encoded bytes stretched into the box from `lowerLeft` to
    // `upperRight`.
    virtual void Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight) = 0;

    // --- what the window behind the device answers ---------------------------
    // An entity's pen comes from the window it is drawn into, as the old DC's
    // window answered it: the line-type table it draws with and its colour
    // type (1: each line type's print pen, any other value: its display pen).
    // Without a table every entity draws with the fallback pen of
    // LineTypePen (Drawing.h).
    virtual const CLTypeArray* GetLineTypeTable() const { return nullptr; }
    virtual int GetColorType() const { return 0; }
    // The colour of highlighted entities (0x00BBGGRR); red by default, which
    // none of the nine default line types uses.
    virtual std::uint32_t GetHilightColor() const { return 0x0000FF; }
    // How far, in paper mm, a drawn curve's chords may stray from the curve
    // unseen on this device; 0 (the default) draws curves as finely as the
    // geometry gives them. A screen answers a fraction of a pixel, so that a
    // whole sheet's small curves do not cost hundreds of chords each.
    virtual double GetCurveTolerance() const { return 0.0; }
    // The height in paper mm of the elevation number a contour line of
    // `lineType` shows (the drawing's contour settings:
    // ContourNumberHeight of CoreSettings.h); 0, the default, shows none.
    virtual double GetContourNumberHeight(int lineType) const
    {
        (void)lineType;
        return 0.0;
    }

    // --- the selected pen ------------------------------------------------------
    // Sets the pen on the device and remembers a copy of it (dashes
    // included), so that a drawing told to use the pen already set (flag 0)
    // finds it; SetPen alone is the device's and is not remembered.
    void SelectPen(const CanvasPen& pen)
    {
        currentColour_ = pen.colour;
        currentWidth_ = pen.width;
        // The pen may be this canvas's own current one, whose dashes are
        // already there; any other is copied into the storage kept, as every
        // entity of a drawing selects its pen.
        const std::less<const double*> before;
        const double* own = currentDashes_.data();
        const bool aliased = !pen.dashes.empty() && !before(pen.dashes.data(), own) &&
                             before(pen.dashes.data(), own + currentDashes_.size());
        if (!aliased) {
            currentDashes_.assign(pen.dashes.begin(), pen.dashes.end());
        } else if (pen.dashes.data() != own || pen.dashes.size() != currentDashes_.size()) {
            std::vector<double> dashes(pen.dashes.begin(), pen.dashes.end());
            currentDashes_ = std::move(dashes);
        }
        SetPen(GetCurrentPen());
    }
    // The pen last given to SelectPen, black, finest and solid before any;
    // its dashes stay valid until the next SelectPen on this canvas.
    CanvasPen GetCurrentPen() const noexcept { return CanvasPen{currentColour_, currentWidth_, currentDashes_}; }

private:
    std::uint32_t currentColour_ = 0;
    double currentWidth_ = 0.0;
    std::vector<double> currentDashes_;
};

} // namespace tarvek::cad
