#pragma once
// The drawing window's device context: a Canvas that paints paper
// millimetres onto a QImage through the window's view.
//
// - Pens: the line types' colours (0x00BBGGRR), widths in paper mm at the
//   view's zoom, at least one pixel; dashes in paper mm, drawn solid once a
//   dash period shrinks below two pixels (it would read as solid anyway).
// - No antialiasing, ever: XOR drawn twice must give back every pixel, and
//   the document picture must come out the same on every rebuild.
// - Lines up to 12 pixels wide (solid or dashed) and dots are set by the
//   canvas itself, from their whole-pixel ends (a Bresenham walk over the
//   clipped part only, a wide line as runs across it a pen width long with
//   square ends): Qt's own lines cost most of a frame of 100,000 entities,
//   and they step differently once clipped at a window's edge, which would
//   leave seams where a pan step's strips meet the moved pixels. Wider
//   lines are Qt's, with round caps and joins.
// - Texts are Qt's glyphs at the pixel size of their height, widened or
//   narrowed to their row's length.
// - Batching by pen: the segments and dots of each pen are gathered and
//   drawn in one call per pen at Flush (or when the mode changes), in the
//   order the pens first came; fills, texts and images are drawn as they
//   come, so lines lie on top of them. Between pens the drawing order is
//   not kept where two colours meet on one pixel: that buys the one call
//   per pen a frame of 100,000 entities needs. XOR does not care.
// - Sub-pixel entities (a polyline, arc or text whose extent on the device
//   is under one pixel) become one dot in their pen's colour; texts lower
//   than kGreekPixels become a line along their baseline.
// - Images are decoded once per content (the bytes' hash and size) in a
//   cache the window keeps across rebuilds.

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/ViewInfo.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

#include <memory>
#include <mutex>
#include <vector>

namespace tarvek::cad {

// Decoded images by content; an image that does not decode is remembered as
// a null QImage and drawn as its box with a cross. The picture's bands are
// drawn on several threads: the cache locks.
class ViewImageCache {
public:
    QImage Decode(std::span<const std::uint8_t> bytes);

private:
    std::mutex mutex_;
    QHash<quint64, QImage> images_;
};

// One pen's gathered drawing (ViewCanvas's batching). A window keeps a
// canvas's batches between pictures so that their storage is reused.
struct ViewPenBatch {
    QColor colour;
    double widthPx = 0.0;
    bool wide = false;
    QVector<qreal> dashes;
    // Thin solid segments, in whole device pixels, drawn by the canvas
    // itself; `last` also sets the segment's end pixel (a polyline's
    // open end), which the other segments leave to the next one.
    struct Segment {
        int x0, y0, x1, y1;
        bool last;
    };
    std::vector<Segment> segments;
    QPainterPath path;
    std::vector<QPoint> dots;
    bool Empty() const { return segments.empty() && path.isEmpty() && dots.empty(); }
};

class ViewCanvas : public Canvas {
public:
    // Texts whose height on the device is below this many pixels draw as a
    // line: glyphs that small are unreadable and cost most of a frame.
    static constexpr double kGreekPixels = 6.0;

    // target and view must outlive the canvas; images may be null (images
    // are then decoded on every draw); keep, when given, lends its batches
    // to the canvas until it is destroyed.
    ViewCanvas(QImage& target, const CViewInfo& view, const CLTypeArray* lineTypes, ViewImageCache* images,
               std::vector<ViewPenBatch>* keep = nullptr);
    ~ViewCanvas() override;
    ViewCanvas(const ViewCanvas&) = delete;
    ViewCanvas& operator=(const ViewCanvas&) = delete;

    // Only what lies inside clip (device pixels) is touched.
    void SetClip(const QRect& clip);
    // The target holds the window's pixels from `topLeft` on (a band of the
    // picture): every device point moves by -topLeft.
    void SetTargetOrigin(const QPoint& topLeft);
    // Draws what is batched and ends the painter; the canvas can be drawn on
    // again afterwards (a new painter starts).
    void Flush();

    void SetMode(DrawMode mode) override;
    void SetPen(const CanvasPen& pen) override;
    void Polyline(std::span<const CDPoint> points) override;
    void Arc(const CDPoint& centre, double radius, double start, double end) override;
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) override;
    void Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
              double angle) override;
    void SlantedText(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                     double angle, double slant) override;
    void Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight) override;

    const CLTypeArray* GetLineTypeTable() const override { return lineTypes_; }
    // Each line type's display pen unless told otherwise: a window that
    // shows its drawing in the print colours (the drawing control's colour
    // type 1) says so.
    int GetColorType() const override { return colorType_; }
    void SetColorType(int type) noexcept { colorType_ = type; }
    // The drawing's contour settings, which size the elevation numbers of
    // index lines; null (the default) shows none.
    void SetContourSettings(const CContourSettings* contour) noexcept { contour_ = contour; }
    double GetContourNumberHeight(int lineType) const override
    {
        return contour_ ? ContourNumberHeight(*contour_, lineType) : 0.0;
    }
    // The chords the canvas's own arcs keep to, in paper mm at the view's zoom.
    double GetCurveTolerance() const override;

    QPointF ToDevice(const CDPoint& p) const;
    // Where paper (0, 0) lands on the device, on a 1/256-pixel grid: device =
    // paper * zoom (y turned) + offset. A pan by whole pixels then moves
    // every point by exactly those pixels, so the moved picture and a new
    // one agree pixel for pixel.
    static QPointF DeviceOffset(const CViewInfo& view);

private:
    const CContourSettings* contour_ = nullptr;
    QPainter& Painter();
    void FlushBatch();
    ViewPenBatch& Current();
    // The batch of a pen, made when none matches.
    std::size_t BatchFor(const CanvasPen& pen);
    void Dot(const QPointF& p);
    void SplitOffset(const QPointF& offset);
    // A point before the whole-pixel shift (what the batches keep).
    QPointF Local(const CDPoint& p) const;
    void Rasterise(const ViewPenBatch& batch);
    void AddSegment(ViewPenBatch& batch, const QPointF& from, const QPointF& to, bool last);
    void AddDashed(ViewPenBatch& batch, const QPointF* points, std::size_t count);
    QRect PixelClip() const;
    void AddPolyline(const QPointF* points, std::size_t count);

    QImage& target_;
    const CViewInfo& view_;
    const CLTypeArray* lineTypes_;
    ViewImageCache* images_;
    // DeviceOffset split into whole pixels and the rest: every point is
    // placed by the rest, whole pixels added last, so that a pan by whole
    // pixels rounds every point as before.
    QPoint shift_;
    QPointF fraction_;
    quint32* bits_ = nullptr;
    qsizetype stride_ = 0;
    std::unique_ptr<QPainter> painter_;
    QRect clip_;
    bool clipped_ = false;

    DrawMode mode_ = DrawMode::Final;
    int colorType_ = 0;
    std::vector<ViewPenBatch> batches_;
    std::vector<ViewPenBatch>* keep_ = nullptr;
    // The pen last given, as given, for the quick answer to the same again.
    std::uint32_t lastColour_ = 0;
    double lastWidth_ = -1.0;
    std::vector<double> lastDashes_;
    std::size_t current_ = 0;
    struct KnownPen {
        std::uint32_t colour;
        double width;
        std::vector<double> dashes;
        std::size_t batch;
    };
    static constexpr std::size_t kKnownPens = 16;
    std::vector<KnownPen> known_;
    std::vector<QPointF> scratch_;
    QHash<QString, QFont> fonts_;
};

} // namespace tarvek::cad
