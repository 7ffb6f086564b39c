/*
 * Keeps named display lists and paints them in their stored order through two mappings: section
 * metres to frame units by transform_, then frame units to pixels of a square page. paintLayers
 * does the drawing for both kinds of output. paintEvent gives it the zoomed, scrolled page, while
 * renderPicture gives it a page fitted to the target, so image, SVG, clipboard, print and file
 * ignore zoom and scroll. The page on screen follows from zoom_, the viewport's size and the
 * scroll bar values, which painting and mouse mapping both read through pageOrigin and
 * zoomedPageSide.
 */
#include "main/section/forms/SectionView.h"

#include "common/AtomicFile.h"
#include "common/VbError.h"
#include "platform/widgets/VbColor.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvek::section {

namespace {

namespace frame = section_frame;
constexpr FrameBox kBox = kFrameBox;

QColor penColour(std::uint32_t vb)
{
    const QColor c = widgets::fromVbColor(vb);
    return c.isValid() ? c : QColor(Qt::black);
}

// The old control's numbered styles. The grid's dotted pen and the axes'
// solid pen keep the two apart; the axes are drawn black over the grey grid.
Qt::PenStyle qtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Invisible:
        return Qt::NoPen;
    case PenStyle::Axis:
        return Qt::SolidLine;
    }
    return Qt::SolidLine;
}

// Pen widths are frame units; 0 is the thinnest line of the device. The old
// drawing control never drew a line thinner than one device pixel, so a width
// that scales below one pixel draws as the thinnest line rather than as a
// faint smudge (a pen width of 1 is under a tenth of a pixel on screen).
QPen qtPen(const DrawPen& pen, double pixelsPerUnit)
{
    QPen p(penColour(pen.colour));
    p.setStyle(qtPenStyle(pen.style));
    const double pixels = pen.width * pixelsPerUnit;
    // In Qt a pen of width 0 is cosmetic, one device pixel wide at any scale. At 0.1 pixels per
    // unit a width of 1 gives 0.1 and becomes 0, while a width of 20 gives 2 and is kept.
    p.setWidthF(pixels >= 1.0 ? pixels : 0.0);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QBrush qtBrush(const DrawBrush& brush)
{
    // Style 0 is the filled brush; any other number leaves the shape hollow, whatever its colour.
    if (brush.style != 0)
        return Qt::NoBrush;
    return QBrush(penColour(brush.colour));
}

constexpr double kRadToDeg = 180.0 / std::numbers::pi;

} // namespace

SectionView::SectionView(QWidget* parent) : QAbstractScrollArea(parent), customCursor_(Qt::CrossCursor)
{
    setObjectName("vsDraw1");
    // Without tracking Qt reports moves only while a button is held, and mouseMoved would stay
    // silent while the pointer merely passes over the drawing.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(pal);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateScrollBars();
}

SectionView::~SectionView() = default;

// ---- Mapping and layers ------------------------------------------------------------

void SectionView::setTransform(const SectionViewTransform& transform)
{
    transform_ = transform;
    viewport()->update();
}

void SectionView::setLayer(const std::string& name, DisplayList list)
{
    for (auto& l : layers_) {
        if (l.name == name) {
            l.list = std::move(list);
            viewport()->update();
            return;
        }
    }
    layers_.push_back({name, std::move(list)});
    viewport()->update();
}

void SectionView::appendToLayer(const std::string& name, const DisplayList& list)
{
    for (auto& l : layers_) {
        if (l.name == name) {
            l.list.append(list);
            viewport()->update();
            return;
        }
    }
    layers_.push_back({name, list});
    viewport()->update();
}

void SectionView::removeLayer(const std::string& name)
{
    std::erase_if(layers_, [&](const Layer& l) { return l.name == name; });
    viewport()->update();
}

void SectionView::clearLayers()
{
    layers_.clear();
    viewport()->update();
}

// The pointer refers into layers_, so it must not be kept across a call that adds or removes a
// layer: the vector may move its elements.
const DisplayList* SectionView::layer(const std::string& name) const
{
    for (const auto& l : layers_)
        if (l.name == name)
            return &l.list;
    return nullptr;
}

std::vector<std::string> SectionView::layerNames() const
{
    std::vector<std::string> names;
    for (const auto& l : layers_)
        names.push_back(l.name);
    return names;
}

// ---- Zoom and scroll ---------------------------------------------------------------

void SectionView::setZoom(int percent)
{
    // zoom_ has to change before the scroll bars are updated, because their ranges are computed
    // from it. Qt then pulls the current scroll values into the new ranges.
    zoom_ = std::clamp(percent, frame::kMinZoom, frame::kMaxZoom);
    updateScrollBars();
    viewport()->update();
}

void SectionView::zoomAbout(int percent, QPointF framePoint)
{
    // The zoom is set first for two reasons: ZoomScrollTo must see the percentage after clamping,
    // and the new position must meet the new scroll ranges. Under the ranges of a smaller page it
    // would be cut short.
    setZoom(percent);
    const ZoomScroll scroll =
        ZoomScrollTo(zoom_, viewport()->width(), viewport()->height(), framePoint.x(), framePoint.y());
    setScroll(scroll.Left, scroll.Top);
}

void SectionView::resetZoom()
{
    setZoom(100);
    setScroll(0.0, 0.0);
}

void SectionView::setScroll(double left, double top)
{
    // The scroll bars are the only store of the position. They hold whole pixels and cut off what
    // lies outside their range, so a request for -5 ends at 0.
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(left)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(top)));
    viewport()->update();
}

double SectionView::scrollLeft() const
{
    return horizontalScrollBar()->value();
}

double SectionView::scrollTop() const
{
    return verticalScrollBar()->value();
}

double SectionView::pageSide() const
{
    return FitViewPageSide(viewport()->width(), viewport()->height());
}

double SectionView::zoomedPageSide() const
{
    return pageSide() * zoom_ / 100.0;
}

// Each axis is settled on its own: a page smaller than the viewport is centred, a larger one is
// shifted by the scroll position. A viewport of 800 x 600 has a page side of 588 at 100 %, which
// puts the origin at (106, 6). At 200 % the side is 1176, and the origin is minus the scroll
// position on both axes.
QPointF SectionView::pageOrigin() const
{
    const double side = zoomedPageSide();
    const double w = viewport()->width();
    const double h = viewport()->height();
    const double x = side < w ? (w - side) / 2.0 : -scrollLeft();
    const double y = side < h ? (h - side) / 2.0 : -scrollTop();
    return {x, y};
}

void SectionView::updateScrollBars()
{
    const double side = zoomedPageSide();
    const int w = viewport()->width();
    const int h = viewport()->height();
    // Rounding up lets the last fraction of a pixel be scrolled into sight. A side of 1176 in a
    // width of 800 gives the range 0 to 376; a page that fits gives 0 to 0, and the bar disappears
    // under the as-needed policy.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(side - w))));
    horizontalScrollBar()->setPageStep(std::max(1, w));
    horizontalScrollBar()->setSingleStep(std::max(1, w / 20));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(side - h))));
    verticalScrollBar()->setPageStep(std::max(1, h));
    verticalScrollBar()->setSingleStep(std::max(1, h / 20));
}

QPointF SectionView::frameAt(QPointF viewportPixel) const
{
    const QPointF origin = pageOrigin();
    const double side = zoomedPageSide();
    // A viewport without any extent has a page side of 0, and the divisions below would give no
    // usable number.
    if (side <= 0.0)
        return {0.0, 0.0};
    const double fx = kBox.Left + (viewportPixel.x() - origin.x()) / side * kBox.Width;
    // The box height is negative, which turns pixels counted downward into a frame y that grows
    // upward: the page's top edge gives 5250 and its bottom edge 5250 - 5500 = -250.
    const double fy = kBox.Top + (viewportPixel.y() - origin.y()) / side * kBox.Height;
    return {fx, fy};
}

// The inverse of frameAt for the same zoom, scroll and viewport size. Points outside the box are
// not cut off, so the result can lie outside the page or the viewport.
QPointF SectionView::pixelOf(QPointF framePoint) const
{
    const QPointF origin = pageOrigin();
    const double side = zoomedPageSide();
    return {origin.x() + (framePoint.x() - kBox.Left) / kBox.Width * side,
            origin.y() + (framePoint.y() - kBox.Top) / kBox.Height * side};
}

QPointF SectionView::sectionAt(QPointF viewportPixel) const
{
    const QPointF f = frameAt(viewportPixel);
    return {transform_.ToWorldX(f.x()), transform_.ToWorldY(f.y())};
}

// ---- Pointer -----------------------------------------------------------------------

void SectionView::setPointer(Pointer pointer)
{
    pointer_ = pointer;
    applyPointer();
}

void SectionView::setCustomCursor(const QCursor& cursor)
{
    customCursor_ = cursor;
    applyPointer();
}

// Both setters end here, so a new custom cursor shows at once if that pointer is active. The
// cursor belongs to the viewport alone, which leaves the scroll bars with their own.
void SectionView::applyPointer()
{
    if (pointer_ == Pointer::Custom)
        viewport()->setCursor(customCursor_);
    else
        viewport()->unsetCursor();
}

// ---- Painting ----------------------------------------------------------------------

void SectionView::paintLayers(QPainter& painter, const QRectF& page) const
{
    // Pen widths, radii and text sizes use this one scale for both axes, so `page` must be square,
    // as both callers make it. A page of 1100 pixels gives 1100 / 5500 = 0.2.
    const double k = page.width() / kBox.Width; // pixels per frame unit
    const auto px = [&](double fx, double fy) {
        return QPointF(page.left() + (fx - kBox.Left) * k, page.top() + (fy - kBox.Top) / kBox.Height * page.height());
    };
    const auto at = [&](const typPoint2D& p) { return px(transform_.ToDrawX(p.X), transform_.ToDrawY(p.Y)); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto& l : layers_) {
        for (const auto& item : l.list.items()) {
            if (const auto* line = std::get_if<DrawLine>(&item)) {
                painter.setPen(qtPen(line->pen, k));
                painter.drawLine(at(line->from), at(line->to));
            } else if (const auto* poly = std::get_if<DrawPolygon>(&item)) {
                QPolygonF polygon;
                for (const auto& v : poly->vertices)
                    polygon << at(v);
                painter.setPen(qtPen(poly->pen, k));
                painter.setBrush(qtBrush(poly->brush));
                painter.drawPolygon(polygon);
            } else if (const auto* circle = std::get_if<DrawCircle>(&item)) {
                const QPointF c = at(circle->centre);
                // A radius in section metres passes through the transform's scale first: radius 2
                // at Scale 50 is 100 frame units, or 20 pixels at k = 0.2. A radius in frame units
                // skips that step and keeps its size when the display range changes.
                const double r =
                    circle->radiusInFrameUnits ? circle->radius * k : circle->radius * transform_.Scale * k;
                const QRectF box(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
                painter.setPen(qtPen(circle->pen, k));
                if (!circle->isArc) {
                    painter.setBrush(qtBrush(circle->brush));
                    painter.drawEllipse(box);
                } else {
                    // Counter-clockwise on the section (y up) is counter-clockwise
                    // on the screen too, which is Qt's positive direction.
                    double sweep = std::fmod(circle->endAngle - circle->startAngle, 2.0 * std::numbers::pi);
                    if (sweep <= 0.0)
                        sweep += 2.0 * std::numbers::pi;
                    QPainterPath path;
                    path.arcMoveTo(box, circle->startAngle * kRadToDeg);
                    path.arcTo(box, circle->startAngle * kRadToDeg, sweep * kRadToDeg);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawPath(path);
                }
            } else if (const auto* text = std::get_if<DrawText>(&item)) {
                const double size = (text->size > 0.0f ? text->size : kFrameTextSize) * k;
                // Text under one pixel could not be read, and rounding could turn its size into 0,
                // which QFont does not accept as a pixel size.
                if (size < 1.0)
                    continue;
                QFont font = painter.font();
                font.setPixelSize(static_cast<int>(std::lround(size)));
                painter.setFont(font);
                painter.setPen(penColour(text->colour));
                // The metrics are taken for the device being painted, so that centring and ascent
                // fit a printer's resolution as well as the screen's.
                const QFontMetricsF metrics(font, painter.device());
                const QString s = QString::fromUtf8(text->text.data(), static_cast<qsizetype>(text->text.size()));
                QPointF p = at(text->at);
                // The point is the text's top, at its left end or centre.
                if (text->alignment == 1)
                    p.rx() -= metrics.horizontalAdvance(s) / 2.0;
                // drawText expects the baseline, so the point moves down from the top of the text
                // by the ascent.
                p.ry() += metrics.ascent();
                painter.drawText(p, s);
            }
        }
    }
    painter.restore();
}

void SectionView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    const QPointF origin = pageOrigin();
    const double side = zoomedPageSide();
    // The whole page is painted whatever region was asked for. The white around and under it comes
    // from the viewport's own background fill.
    paintLayers(painter, QRectF(origin.x(), origin.y(), side, side));
}

void SectionView::renderPicture(QPainter& painter, const QRectF& target) const
{
    painter.fillRect(target, Qt::white);
    const double side = std::min(target.width(), target.height());
    // The largest square that fits is centred in the target: 1400 x 1000 gives a side of 1000
    // starting 200 pixels from the left.
    const QRectF page(target.left() + (target.width() - side) / 2.0, target.top() + (target.height() - side) / 2.0,
                      side, side);
    painter.save();
    // Items may reach beyond the frame's box. The clip holds them inside the target, though they
    // can still show in the margins beside the square page.
    painter.setClipRect(target);
    paintLayers(painter, page);
    painter.restore();
}

QImage SectionView::pictureImage(int side) const
{
    // Opaque: the picture lies on white paper, and a picture with a
    // transparency channel goes into the documents with a mask of its own
    // beside it (a second, empty picture in a PDF).
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPicture(painter, QRectF(0, 0, side, side));
    painter.end();
    return image;
}

QByteArray SectionView::pictureSvg() const
{
    constexpr int kSide = 1100;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kSide, kSide));
    generator.setViewBox(QRect(0, 0, kSide, kSide));
    generator.setTitle(QStringLiteral("地形図"));
    QPainter painter(&generator);
    renderPicture(painter, QRectF(0, 0, kSide, kSide));
    // QSvgGenerator writes its document when painting ends, so `bytes` is complete only after this
    // call.
    painter.end();
    return bytes;
}

void SectionView::copyToClipboard() const
{
    auto* data = new QMimeData;
    data->setImageData(pictureImage());
    data->setData(QStringLiteral("image/svg+xml"), pictureSvg());
    // The clipboard takes ownership of the data object, so it is not deleted here. The receiving
    // program picks the image or the SVG form.
    QApplication::clipboard()->setMimeData(data);
}

bool SectionView::print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The size comes from the device once painting has begun, in the printer's own pixels, so the
    // picture fills the page at any resolution.
    renderPicture(painter, QRectF(0, 0, painter.device()->width(), painter.device()->height()));
    return painter.end();
}

void SectionView::savePicture(const std::filesystem::path& path) const
{
    std::filesystem::path png = path;
    png.replace_extension(".png");
    // "map.wfm" receives the SVG and "map.png" the image. If the chosen name is already the PNG's,
    // the SVG is skipped, since both would go to the same file.
    if (png != path) {
        const QByteArray svg = pictureSvg();
        AtomicFile::write(path, std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
    }
    // The image is encoded in memory first, so a failed encoding throws before the PNG file is
    // touched. An SVG written above stays in place.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty file under the chosen name would pass for the picture.
    if (!pictureImage().save(&buffer, "PNG"))
        throw VbError(VbError::kDeviceIoError, png.string() + ": the picture cannot be made");
    AtomicFile::write(png, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// ---- Events ------------------------------------------------------------------------

void SectionView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The fitted page follows the viewport's size, so a resize changes the scroll ranges even
    // though the zoom stays the same.
    updateScrollBars();
}

void SectionView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // Qt calls this when a scroll bar moves. The offsets are not needed, because the next paint
    // reads the absolute position from the bars.
    viewport()->update();
}

SectionMouseEvent SectionView::makeEvent(QMouseEvent* event, Qt::MouseButton button) const
{
    SectionMouseEvent e;
    e.button = button;
    e.buttons = event->buttons();
    e.modifiers = event->modifiers();
    e.frame = frameAt(event->position());
    // The section point is derived from the frame point just computed, so both describe the same
    // pixel under the zoom and scroll in force at the time of the event.
    e.section = QPointF(transform_.ToWorldX(e.frame.x()), transform_.ToWorldY(e.frame.y()));
    return e;
}

void SectionView::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(makeEvent(event, event->button()));
    event->accept();
}

void SectionView::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(makeEvent(event, Qt::NoButton));
    event->accept();
}

void SectionView::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(makeEvent(event, event->button()));
    event->accept();
}

bool SectionView::viewportEvent(QEvent* event)
{
    // The pointer leaving the drawing, also onto a scroll bar.
    if (event->type() == QEvent::Leave)
        emit mouseLeft();
    // The base class hands the viewport's paint, resize and mouse events to their handlers from
    // here, so every event must be passed on, Leave included.
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace tarvek::section
