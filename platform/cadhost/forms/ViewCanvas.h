#pragma once
// The drawing window's device context: a Canvas that paints paper
// millimetres onto a QImage through the window's view.
//
// - Pens: the line types' colours (0x00BBGGRR), widths in paper mm at the
//   view's zoom, at least one pixel; dashes in paper mm, drawn solid once a
//   dash period shrinks below two pixels (it would read as solid anyway).
// - No antialiasing, ever: XOR drawn twice must give back every pixel, and
//   the document picture must come out the same on every rebuild.
// - Batching: consecutive segments of the same pen and mode are drawn in one
//   call; anything else (a fill, a text, an image, a new pen) flushes first,
//   so drawing order is kept exactly.
// - Sub-pixel entities (a polyline, arc or text whose extent on the device
//   is under one pixel) become one dot in their pen's colour; texts lower
//   than kGreekPixels become a line along their baseline.
// - Images are decoded once per content (the bytes' hash and size) in a
//   cache the window keeps across rebuilds.

#include "platform/cadcore/Canvas.h"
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

namespace tarvek::cad {

// Decoded images by content; an image that does not decode is remembered as
// a null QImage and drawn as its box with a cross.
class ViewImageCache {
public:
    const QImage& Decode(std::span<const std::uint8_t> bytes);
    void Clear() { images_.clear(); }
    int Size() const { return static_cast<int>(images_.size()); }

private:
    QHash<quint64, QImage> images_;
};

class ViewCanvas : public Canvas {
public:
    // Texts whose height on the device is below this many pixels draw as a
    // line: glyphs that small are unreadable and cost most of a frame.
    static constexpr double kGreekPixels = 4.0;

    // target and view must outlive the canvas; images may be null (images
    // are then decoded on every draw).
    ViewCanvas(QImage& target, const CViewInfo& view, const CLTypeArray* lineTypes, ViewImageCache* images);
    ~ViewCanvas() override;
    ViewCanvas(const ViewCanvas&) = delete;
    ViewCanvas& operator=(const ViewCanvas&) = delete;

    // Only what lies inside clip (device pixels) is touched.
    void SetClip(const QRect& clip);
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
    void Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight) override;

    const CLTypeArray* GetLineTypeTable() const override { return lineTypes_; }
    // The screen: each line type's display pen.
    int GetColorType() const override { return 0; }

    QPointF ToDevice(const CDPoint& p) const;
    // Where paper (0, 0) lands on the device, on a 1/256-pixel grid: device =
    // paper * zoom (y turned) + offset. A pan by whole pixels then moves
    // every point by exactly those pixels, so the moved picture and a new
    // one agree pixel for pixel.
    static QPointF DeviceOffset(const CViewInfo& view);

private:
    enum class Batch { None, Lines, Path };
    QPainter& Painter();
    void FlushBatch();
    void ApplyPen();
    void Dot(const QPointF& p);
    void AddPolyline(const QPointF* points, std::size_t count);

    QImage& target_;
    const CViewInfo& view_;
    const CLTypeArray* lineTypes_;
    ViewImageCache* images_;
    QPointF offset_;
    std::unique_ptr<QPainter> painter_;
    QRect clip_;
    bool clipped_ = false;

    DrawMode mode_ = DrawMode::Final;
    QColor colour_ = Qt::white;
    double widthPx_ = 0.0;
    QVector<qreal> dashPattern_;
    bool wide_ = false;
    bool penDirty_ = true;

    Batch batch_ = Batch::None;
    QVector<QLineF> lines_;
    QVector<QPointF> dots_;
    QPainterPath path_;
    std::vector<QPointF> scratch_;
    QHash<QString, QFont> fonts_;
};

} // namespace tarvek::cad
