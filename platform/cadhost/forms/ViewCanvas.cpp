#include "platform/cadhost/forms/ViewCanvas.h"

#include "common/forms/QtText.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/Text.h"

#include <QByteArrayView>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tarvek::cad {

namespace {

// The farthest an arc's chords may stray from the circle on the device: a
// quarter pixel, so the polygon rasterises as the circle would.
constexpr double kViewCanvasChordPixels = 0.25;
constexpr int kViewCanvasMaxArcSegments = 4096;
// The size texts are measured at before they are drawn at their own.
constexpr int kViewCanvasBasePixels = 48;
// Lines this wide or wider are Qt's, with round caps and joins; thinner ones
// are set as runs across the line, a pen width long, which is what a few
// pixels can show of a cap or a join anyway.
constexpr double kViewCanvasQtWidth = 12.0;

QColor viewCanvasColour(std::uint32_t colourRef)
{
    return QColor(static_cast<int>(colourRef & 0xFFu), static_cast<int>((colourRef >> 8) & 0xFFu),
                  static_cast<int>((colourRef >> 16) & 0xFFu));
}

bool viewCanvasFinite(const CDPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

QImage ViewImageCache::Decode(std::span<const std::uint8_t> bytes)
{
    const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    const quint64 key =
        static_cast<quint64>(qHash(view)) ^ (static_cast<quint64>(bytes.size()) * 0x9E3779B97F4A7C15ull);
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = images_.find(key);
    if (it == images_.end()) {
        // Bounded: a drawing full of distinct images must not keep them all
        // decoded.
        if (images_.size() >= 256)
            images_.clear();
        it = images_.insert(key, QImage::fromData(view));
    }
    return *it;
}

ViewCanvas::ViewCanvas(QImage& target, const CViewInfo& view, const CLTypeArray* lineTypes, ViewImageCache* images,
                       std::vector<ViewPenBatch>* keep)
    : target_(target), view_(view), lineTypes_(lineTypes), images_(images), keep_(keep)
{
    SplitOffset(DeviceOffset(view));
    if (keep_ != nullptr) {
        batches_.swap(*keep_);
        // Wide pens are keyed by their width in pixels, which every zoom
        // changes: past a few dozen pens the kept ones go.
        if (batches_.size() > 64)
            batches_.clear();
        current_ = batches_.size();
    }
    // Taken before any painter starts: a detach later would leave the
    // painter on the old pixels.
    if (!target_.isNull() && target_.depth() == 32) {
        bits_ = reinterpret_cast<quint32*>(target_.bits());
        stride_ = target_.bytesPerLine() / 4;
    }
}

ViewCanvas::~ViewCanvas()
{
    Flush();
    if (keep_ != nullptr)
        keep_->swap(batches_);
}

void ViewCanvas::SetClip(const QRect& clip)
{
    Flush();
    clip_ = clip;
    clipped_ = true;
}

void ViewCanvas::SetTargetOrigin(const QPoint& topLeft)
{
    Flush();
    SplitOffset(DeviceOffset(view_) - QPointF(topLeft));
}

void ViewCanvas::Flush()
{
    if (!painter_)
        return;
    FlushBatch();
    painter_->end();
    painter_.reset();
}

QPainter& ViewCanvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&target_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_->setCompositionMode(mode_ == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
        if (clipped_)
            painter_->setClipRect(clip_);
    }
    return *painter_;
}

void ViewCanvas::SetMode(DrawMode mode)
{
    if (mode == mode_)
        return;
    FlushBatch();
    mode_ = mode;
    if (painter_)
        painter_->setCompositionMode(mode_ == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                            : QPainter::CompositionMode_SourceOver);
}

void ViewCanvas::SetPen(const CanvasPen& pen)
{
    // Every entity sets its pen, most often the one before it again.
    if (current_ < batches_.size() && pen.colour == lastColour_ && pen.width == lastWidth_ &&
        std::equal(pen.dashes.begin(), pen.dashes.end(), lastDashes_.begin(), lastDashes_.end()))
        return;
    lastColour_ = pen.colour;
    lastWidth_ = pen.width;
    lastDashes_.assign(pen.dashes.begin(), pen.dashes.end());
    // Entities of a few line types come mixed: the pens as given, each with
    // its batch, answer the change without building a pen to compare.
    for (const KnownPen& k : known_) {
        if (k.colour == pen.colour && k.width == pen.width &&
            std::equal(pen.dashes.begin(), pen.dashes.end(), k.dashes.begin(), k.dashes.end())) {
            current_ = k.batch;
            return;
        }
    }
    if (known_.size() >= kKnownPens)
        known_.clear();
    const std::size_t batch = BatchFor(pen);
    known_.push_back(KnownPen{pen.colour, pen.width, lastDashes_, batch});
    current_ = batch;
}

std::size_t ViewCanvas::BatchFor(const CanvasPen& pen)
{
    const double zoom = view_.GetZoom();
    const QColor colour = viewCanvasColour(pen.colour);
    const double widthPx = std::isfinite(pen.width) && pen.width > 0.0 ? pen.width * zoom : 0.0;
    const bool wide = widthPx >= 1.5;
    QVector<qreal> pattern;
    if (!pen.dashes.empty()) {
        double period = 0.0;
        for (double d : pen.dashes)
            period += std::isfinite(d) && d > 0.0 ? d : 0.0;
        if (period * zoom >= 2.0) {
            // QPen counts dashes in pen widths; an odd count repeats, as a
            // pattern of dash, gap, dash runs on with a gap.
            const double unit = wide ? widthPx : 1.0;
            for (int round = 0; round < (pen.dashes.size() % 2 == 1 ? 2 : 1); ++round)
                for (double d : pen.dashes)
                    pattern.append(std::max(std::isfinite(d) && d > 0.0 ? d * zoom / unit : 0.0, 0.01));
        }
    }
    auto same = [&](const ViewPenBatch& b) {
        return b.colour == colour && b.wide == wide && (!wide || b.widthPx == widthPx) && b.dashes == pattern;
    };
    if (current_ < batches_.size() && same(batches_[current_]))
        return current_;
    for (std::size_t i = 0; i < batches_.size(); ++i)
        if (same(batches_[i]))
            return i;
    ViewPenBatch batch;
    batch.colour = colour;
    batch.widthPx = widthPx;
    batch.wide = wide;
    batch.dashes = std::move(pattern);
    batches_.push_back(std::move(batch));
    return batches_.size() - 1;
}

ViewPenBatch& ViewCanvas::Current()
{
    if (current_ >= batches_.size()) {
        // No pen set yet: the device's default, white and finest.
        ViewPenBatch batch;
        batch.colour = Qt::white;
        batches_.push_back(std::move(batch));
        current_ = batches_.size() - 1;
    }
    return batches_[current_];
}

double ViewCanvas::GetCurveTolerance() const
{
    const double zoom = view_.GetZoom();
    return zoom > 0.0 && std::isfinite(zoom) ? kViewCanvasChordPixels / zoom : 0.0;
}

QPointF ViewCanvas::DeviceOffset(const CViewInfo& view)
{
    const double zoom = view.GetZoom();
    const CDPoint& o = view.GetOrigin();
    return QPointF(std::round((view.GetClientWidth() / 2.0 - o.x * zoom) * 256.0) / 256.0,
                   std::round((view.GetClientHeight() / 2.0 + o.y * zoom) * 256.0) / 256.0);
}

void ViewCanvas::SplitOffset(const QPointF& offset)
{
    shift_ = QPoint(static_cast<int>(std::floor(offset.x())), static_cast<int>(std::floor(offset.y())));
    fraction_ = offset - QPointF(shift_);
}

QPointF ViewCanvas::Local(const CDPoint& p) const
{
    const double zoom = view_.GetZoom();
    return QPointF(p.x * zoom + fraction_.x(), fraction_.y() - p.y * zoom);
}

QPointF ViewCanvas::ToDevice(const CDPoint& p) const
{
    return Local(p) + QPointF(shift_);
}

void ViewCanvas::FlushBatch()
{
    if (!painter_)
        return;
    QPainter& p = *painter_;
    p.setBrush(Qt::NoBrush);
    for (ViewPenBatch& b : batches_) {
        if (b.Empty())
            continue;
        Rasterise(b);
        b.segments.clear();
        b.dots.clear();
        if (!b.path.isEmpty()) {
            QPen pen(b.colour, b.wide ? b.widthPx : 0.0, Qt::SolidLine, b.wide ? Qt::RoundCap : Qt::FlatCap,
                     b.wide ? Qt::RoundJoin : Qt::MiterJoin);
            pen.setCosmetic(!b.wide);
            if (!b.dashes.isEmpty())
                pen.setDashPattern(b.dashes);
            p.setPen(pen);
            p.drawPath(b.path.translated(QPointF(shift_)));
            b.path.clear();
        }
    }
}

QRect ViewCanvas::PixelClip() const
{
    const QRect bounds(QPoint(0, 0), target_.size());
    return clipped_ ? bounds.intersected(clip_) : bounds;
}

namespace {

// Device coordinates beyond this are brought in along the segment first:
// whole pixels must fit an int, and a walk outside the window costs.
constexpr double kViewCanvasFar = 1 << 22;

// floor for the device's range (|v| < kViewCanvasFar), without the library
// call: four of them for every segment of a picture.
int viewCanvasPixel(double v, int shift)
{
    const int i = static_cast<int>(v);
    return (v < i ? i - 1 : i) + shift;
}

// Cuts the segment a-b to the box (Liang-Barsky); false when it misses it.
bool viewCanvasCut(QPointF& a, QPointF& b, double lo, double hi)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double d[2] = {b.x() - a.x(), b.y() - a.y()};
    const double s[2] = {a.x(), a.y()};
    for (int k = 0; k < 2; ++k) {
        for (const auto& [num, den] : {std::pair{s[k] - lo, -d[k]}, std::pair{hi - s[k], d[k]}}) {
            if (den == 0.0) {
                if (num < 0.0)
                    return false;
                continue;
            }
            const double t = num / den;
            if (den < 0.0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    if (t0 > t1)
        return false;
    const QPointF a0 = a;
    a = a0 + t0 * QPointF(d[0], d[1]);
    b = a0 + t1 * QPointF(d[0], d[1]);
    return true;
}

// The pointer walk of a segment lying wholly inside the clip: the pixel
// under `px`, then Advance to the next one, `count` pixels in all.
struct ViewCanvasWalk {
    quint32* px;
    qsizetype majorStep;
    qsizetype minorStep;
    long long count;
    long long twoN;
    long long twoDm;
    long long r;

    ViewCanvasWalk(quint32* bits, qsizetype stride, const ViewPenBatch::Segment& s)
    {
        const long long dx = static_cast<long long>(s.x1) - s.x0;
        const long long dy = static_cast<long long>(s.y1) - s.y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
        const long long dm = xMajor ? dy : dx;
        majorStep = xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? stride : -stride);
        minorStep = xMajor ? stride : 1;
        count = s.last ? n + 1 : n;
        twoN = 2 * n;
        twoDm = 2 * dm;
        r = n;
        px = bits + static_cast<qsizetype>(s.y0) * stride + s.x0;
    }

    void Advance()
    {
        px += majorStep;
        // |dm| <= n: the minor coordinate moves by one at most.
        r += twoDm;
        if (r >= twoN) {
            r -= twoN;
            px += minorStep;
        } else if (r < 0) {
            r += twoN;
            px -= minorStep;
        }
    }
};

// A one-pixel segment lying wholly inside the clip: the same pixels as the
// general walk below (minor = minor0 + floor((2 i dm + n) / 2n)), stepped
// by a pointer, without a clip test per pixel. Most segments of a picture
// are such.
template <bool Xor>
void viewCanvasThinWalk(quint32* bits, qsizetype stride, const ViewPenBatch::Segment& s, quint32 rgb)
{
    ViewCanvasWalk w(bits, stride, s);
    for (long long i = 0; i < w.count; ++i) {
        *w.px = Xor ? (*w.px ^ rgb) : (0xFF000000u | rgb);
        w.Advance();
    }
}

// A segment `runs` pixels wide whose runs and end squares all lie inside the
// clip: the pixels of the general walk below, stepped by a pointer.
template <bool Xor>
void viewCanvasWideWalk(quint32* bits, qsizetype stride, const ViewPenBatch::Segment& s, quint32 rgb, int runFrom,
                        int runTo)
{
    auto square = [&](int x, int y) {
        for (int yy = y + runFrom; yy <= y + runTo; ++yy) {
            quint32* row = bits + static_cast<qsizetype>(yy) * stride;
            for (int xx = x + runFrom; xx <= x + runTo; ++xx)
                row[xx] = 0xFF000000u | rgb;
        }
    };
    // For good only: in XOR a square would take pixels back.
    if (!Xor) {
        square(s.x0, s.y0);
        if (s.last)
            square(s.x1, s.y1);
    }
    ViewCanvasWalk w(bits, stride, s);
    for (long long i = 0; i < w.count; ++i) {
        for (int m = runFrom; m <= runTo; ++m) {
            quint32& p = w.px[m * w.minorStep];
            p = Xor ? (p ^ rgb) : (0xFF000000u | rgb);
        }
        w.Advance();
    }
}

} // namespace

void ViewCanvas::Rasterise(const ViewPenBatch& batch)
{
    if (bits_ == nullptr)
        return;
    const QRect clip = PixelClip();
    if (clip.isEmpty())
        return;
    const quint32 rgb = batch.colour.rgb() & 0x00FFFFFFu;
    const bool xorMode = mode_ == DrawMode::Xor;
    const int cl = clip.left();
    const int cr = clip.right();
    const int ct = clip.top();
    const int cb = clip.bottom();
    auto plot = [&](int x, int y) {
        quint32& px = bits_[static_cast<qsizetype>(y) * stride_ + x];
        px = xorMode ? (px ^ rgb) : (0xFF000000u | rgb);
    };
    const int runs = batch.wide ? std::max(2, static_cast<int>(std::lround(batch.widthPx))) : 1;
    const int runFrom = -(runs / 2);
    const int runTo = runFrom + runs - 1;
    // A wide segment's ends get a square of the pen's width, for good only:
    // it fills the joins (in XOR it would take pixels back).
    auto cap = [&](int x, int y) {
        if (runs == 1 || xorMode)
            return;
        for (int yy = std::max(ct, y + runFrom); yy <= std::min(cb, y + runTo); ++yy)
            for (int xx = std::max(cl, x + runFrom); xx <= std::min(cr, x + runTo); ++xx)
                plot(xx, yy);
    };
    for (const QPoint& d : batch.dots)
        if (d.x() >= cl && d.x() <= cr && d.y() >= ct && d.y() <= cb)
            plot(d.x(), d.y());
    for (const ViewPenBatch::Segment& s : batch.segments) {
        if (runs == 1 && s.x0 >= cl && s.x0 <= cr && s.y0 >= ct && s.y0 <= cb && s.x1 >= cl && s.x1 <= cr &&
            s.y1 >= ct && s.y1 <= cb && (s.x0 != s.x1 || s.y0 != s.y1)) {
            if (xorMode)
                viewCanvasThinWalk<true>(bits_, stride_, s, rgb);
            else
                viewCanvasThinWalk<false>(bits_, stride_, s, rgb);
            continue;
        }
        if (runs > 1 && std::min(s.x0, s.x1) + runFrom >= cl && std::max(s.x0, s.x1) + runTo <= cr &&
            std::min(s.y0, s.y1) + runFrom >= ct && std::max(s.y0, s.y1) + runTo <= cb &&
            (s.x0 != s.x1 || s.y0 != s.y1)) {
            if (xorMode)
                viewCanvasWideWalk<true>(bits_, stride_, s, rgb, runFrom, runTo);
            else
                viewCanvasWideWalk<false>(bits_, stride_, s, rgb, runFrom, runTo);
            continue;
        }
        const long long dx = static_cast<long long>(s.x1) - s.x0;
        const long long dy = static_cast<long long>(s.y1) - s.y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        // Walk the major axis; the minor coordinate at step i is the
        // nearest pixel to the exact line, y0 + floor((2 i dy + n) / 2n).
        const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
        if (n == 0) {
            if (runs > 1)
                cap(s.x0, s.y0);
            else if (s.last && s.x0 >= cl && s.x0 <= cr && s.y0 >= ct && s.y0 <= cb)
                plot(s.x0, s.y0);
            continue;
        }
        if (runs > 1) {
            cap(s.x0, s.y0);
            if (s.last)
                cap(s.x1, s.y1);
        }
        const long long major0 = xMajor ? s.x0 : s.y0;
        const long long minor0 = xMajor ? s.y0 : s.x0;
        const long long step = (xMajor ? dx : dy) > 0 ? 1 : -1;
        const long long dm = xMajor ? dy : dx;
        const long long lo = xMajor ? cl : ct;
        const long long hi = xMajor ? cr : cb;
        const long long minorLo = (xMajor ? ct : cl) - runTo;
        const long long minorHi = (xMajor ? cb : cr) - runFrom;
        const long long clipLo = xMajor ? ct : cl;
        const long long clipHi = xMajor ? cb : cr;
        long long iFirst = 0;
        long long iLast = s.last ? n : n - 1;
        // Only the steps whose major coordinate lies in the clip.
        if (step > 0) {
            iFirst = std::max(iFirst, lo - major0);
            iLast = std::min(iLast, hi - major0);
        } else {
            iFirst = std::max(iFirst, major0 - hi);
            iLast = std::min(iLast, major0 - lo);
        }
        if (iFirst > iLast)
            continue;
        const long long twoN = 2 * n;
        long long num = 2 * iFirst * dm + n;
        long long q = num >= 0 ? num / twoN : -((-num + twoN - 1) / twoN);
        long long r = num - q * twoN;
        for (long long i = iFirst; i <= iLast; ++i) {
            const long long minor = minor0 + q;
            if (minor >= minorLo && minor <= minorHi) {
                const int major = static_cast<int>(major0 + step * i);
                const int from = static_cast<int>(std::max(clipLo, minor + runFrom));
                const int to = static_cast<int>(std::min(clipHi, minor + runTo));
                for (int m = from; m <= to; ++m) {
                    if (xMajor)
                        plot(major, m);
                    else
                        plot(m, major);
                }
            }
            r += 2 * dm;
            while (r >= twoN) {
                r -= twoN;
                ++q;
            }
            while (r < 0) {
                r += twoN;
                --q;
            }
        }
    }
}

void ViewCanvas::Dot(const QPointF& p)
{
    Painter();
    if (std::abs(p.x()) < kViewCanvasFar && std::abs(p.y()) < kViewCanvasFar)
        Current().dots.emplace_back(viewCanvasPixel(p.x(), shift_.x()), viewCanvasPixel(p.y(), shift_.y()));
}

void ViewCanvas::AddPolyline(const QPointF* points, std::size_t count)
{
    if (count < 2)
        return;
    Painter();
    double minX = points[0].x();
    double maxX = minX;
    double minY = points[0].y();
    double maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x());
        maxX = std::max(maxX, points[i].x());
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    ViewPenBatch& b = Current();
    if (maxX - minX < 1.0 && maxY - minY < 1.0) {
        Dot(QPointF((minX + maxX) / 2.0, (minY + maxY) / 2.0));
        return;
    }
    // Vertices closer than a pixel to the last one kept add nothing the
    // device can show (a curve's fine chords): they are passed over, the
    // last vertex always kept.
    const bool lines = b.widthPx < kViewCanvasQtWidth;
    if (lines && !b.dashes.isEmpty()) {
        AddDashed(b, points, count);
        return;
    }
    if (!lines)
        b.path.moveTo(points[0]);
    QPointF last = points[0];
    for (std::size_t i = 1; i < count; ++i) {
        const QPointF& q = points[i];
        if (i + 1 < count && std::abs(q.x() - last.x()) < 1.0 && std::abs(q.y() - last.y()) < 1.0)
            continue;
        if (lines)
            AddSegment(b, last, q, i + 1 == count && q != points[0]);
        else
            b.path.lineTo(q);
        last = q;
    }
}

void ViewCanvas::AddDashed(ViewPenBatch& b, const QPointF* points, std::size_t count)
{
    // A thin pen's dashes are in pixels; the pattern runs on across the
    // vertices, as one stroke of the polyline.
    const qsizetype elements = b.dashes.size();
    // Dashes are kept in pen widths (QPen's unit); a thin pen's width is 1.
    const double unit = b.wide ? b.widthPx : 1.0;
    std::array<double, 2 * CLineType2::kMaxSegments + 2> px{};
    for (qsizetype e = 0; e < elements && e < static_cast<qsizetype>(px.size()); ++e)
        px[static_cast<std::size_t>(e)] = b.dashes[e] * unit;
    qsizetype k = 0;
    double left = px[0];
    for (std::size_t i = 1; i < count; ++i) {
        const QPointF a = points[i - 1];
        const QPointF c = points[i];
        const double length = std::hypot(c.x() - a.x(), c.y() - a.y());
        if (length <= 0.0)
            continue;
        // A line far longer than the window would be cut into millions of
        // dashes: beyond this many it is drawn solid.
        if (length / (px[0] + (elements > 1 ? px[1] : 0.0)) > 100000.0) {
            AddSegment(b, a, c, true);
            continue;
        }
        double done = 0.0;
        while (done < length) {
            const double take = std::min(left, length - done);
            if (k % 2 == 0) {
                const QPointF from = a + (c - a) * (done / length);
                const QPointF to = a + (c - a) * ((done + take) / length);
                AddSegment(b, from, to, false);
            }
            done += take;
            left -= take;
            if (left <= 1e-9) {
                k = (k + 1) % elements;
                left = px[static_cast<std::size_t>(k)];
            }
        }
    }
}

void ViewCanvas::AddSegment(ViewPenBatch& b, const QPointF& from, const QPointF& to, bool last)
{
    QPointF a = from;
    QPointF c = to;
    if (std::abs(a.x()) >= kViewCanvasFar || std::abs(a.y()) >= kViewCanvasFar || std::abs(c.x()) >= kViewCanvasFar ||
        std::abs(c.y()) >= kViewCanvasFar) {
        // Far beyond the window: brought in to a box well around it, where
        // the walk starts; such a line was never on these pixels before.
        const double reach = kViewCanvasFar / 2.0;
        if (!viewCanvasCut(a, c, -reach, reach))
            return;
    }
    b.segments.push_back(ViewPenBatch::Segment{viewCanvasPixel(a.x(), shift_.x()), viewCanvasPixel(a.y(), shift_.y()),
                                               viewCanvasPixel(c.x(), shift_.x()), viewCanvasPixel(c.y(), shift_.y()),
                                               last});
}

void ViewCanvas::Polyline(std::span<const CDPoint> points)
{
    scratch_.clear();
    for (const CDPoint& p : points)
        if (viewCanvasFinite(p))
            scratch_.push_back(Local(p));
    if (scratch_.size() == 1)
        Dot(scratch_.front());
    else
        AddPolyline(scratch_.data(), scratch_.size());
}

void ViewCanvas::Arc(const CDPoint& centre, double radius, double start, double end)
{
    if (!viewCanvasFinite(centre) || !std::isfinite(radius) || !std::isfinite(start) || !std::isfinite(end) ||
        radius <= 0.0)
        return;
    const double r = radius * view_.GetZoom();
    const QPointF c = Local(centre);
    if (2.0 * r < 1.0) {
        Dot(c);
        return;
    }
    const double sweep = end - start;
    const double step = r > kViewCanvasChordPixels ? 2.0 * std::acos(1.0 - kViewCanvasChordPixels / r) : sweep;
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 2, kViewCanvasMaxArcSegments);
    scratch_.resize(static_cast<std::size_t>(n) + 1);
    // One turn of the step per point instead of a sine and cosine each.
    const double stepCos = std::cos(sweep / n);
    const double stepSin = std::sin(sweep / n);
    double u = std::cos(start);
    double v = std::sin(start);
    for (int k = 0; k < n; ++k) {
        scratch_[static_cast<std::size_t>(k)] = QPointF(c.x() + r * u, c.y() - r * v);
        const double nu = u * stepCos - v * stepSin;
        v = u * stepSin + v * stepCos;
        u = nu;
    }
    // The end exactly where it is, so that a full circle closes.
    scratch_[static_cast<std::size_t>(n)] = QPointF(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    AddPolyline(scratch_.data(), scratch_.size());
}

void ViewCanvas::FillPolygon(std::span<const CDPoint> points, std::uint32_t colour)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CDPoint& p : points)
        if (viewCanvasFinite(p))
            polygon.append(ToDevice(p));
    if (polygon.size() < 3)
        return;
    const QRectF box = polygon.boundingRect();
    QPainter& p = Painter();
    if (box.width() < 1.0 && box.height() < 1.0) {
        QPen pen(viewCanvasColour(colour), 0.0);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawPoint(box.center());
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(viewCanvasColour(colour));
    p.drawPolygon(polygon, Qt::OddEvenFill);
    p.setBrush(Qt::NoBrush);
}

void ViewCanvas::Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                      double angle)
{
    SlantedText(origin, text, font, height, width, angle, 0.0);
}

void ViewCanvas::SlantedText(const CDPoint& origin, std::string_view text, std::string_view font, double height,
                             double width, double angle, double slant)
{
    if (!viewCanvasFinite(origin) || !std::isfinite(height) || !std::isfinite(width) || !std::isfinite(angle) ||
        !std::isfinite(slant) || text.empty())
        return;
    const double zoom = view_.GetZoom();
    const double heightPx = std::abs(height) * zoom;
    const double lengthPx = TextRowLength(text, std::abs(width), 0.0) * zoom;
    const QPointF local = Local(origin);
    const QPointF at = local + QPointF(shift_);
    if (heightPx < 1.0 && lengthPx < 1.0) {
        Dot(local);
        return;
    }
    if (heightPx < kGreekPixels) {
        // Half way up the row, where the eye expects the text's weight.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const QPointF mid(-s * heightPx / 2.0, -c * heightPx / 2.0);
        const QPointF ends[2] = {local + mid, local + mid + QPointF(c * lengthPx, -s * lengthPx)};
        AddPolyline(ends, 2);
        return;
    }
    QPainter& p = Painter();
    const QString family = forms::qs(font);
    auto it = fonts_.find(family);
    if (it == fonts_.end()) {
        QFont f(family);
        f.setStyleStrategy(QFont::NoAntialias);
        f.setPixelSize(kViewCanvasBasePixels);
        it = fonts_.insert(family, f);
    }
    const QFont& base = *it;
    const QFontMetricsF baseMetrics(base);
    const QString q = forms::qs(text);
    const double baseAdvance = baseMetrics.horizontalAdvance(q);
    const double baseCell = baseMetrics.ascent() + baseMetrics.descent();
    if (baseAdvance <= 0.0 || baseCell <= 0.0)
        return;
    // The glyphs at the pixel size whose cell is the text's height, widened
    // or narrowed so the row is as long as its bytes say (TextRowLength),
    // whatever the font: the font engine draws that from its glyph cache,
    // where a scaled painter would draw every glyph as a path.
    const int pixels = std::max(1, static_cast<int>(std::lround(heightPx * kViewCanvasBasePixels / baseCell)));
    QFont f = base;
    f.setPixelSize(pixels);
    const double advance = baseAdvance * pixels / kViewCanvasBasePixels;
    if (lengthPx > 0.0)
        f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * lengthPx / advance)), 1, 4000));
    const double descent = baseMetrics.descent() * pixels / kViewCanvasBasePixels;
    p.save();
    p.setFont(f);
    p.setPen(QPen(Current().colour));
    p.translate(at);
    if (angle != 0.0)
        p.rotate(-angle * 180.0 / std::numbers::pi);
    // Leaning from the baseline: the device's y runs down, so the tops
    // (negative y) go forward by tan(slant) of their height.
    if (slant != 0.0)
        p.shear(-std::tan(slant), 0.0);
    p.drawText(QPointF(0.0, -descent), q);
    p.restore();
}

void ViewCanvas::Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight)
{
    if (!viewCanvasFinite(lowerLeft) || !viewCanvasFinite(upperRight))
        return;
    const QRectF box = QRectF(Local(lowerLeft), Local(upperRight)).normalized();
    if (box.width() < 1.0 && box.height() < 1.0) {
        Dot(box.center());
        return;
    }
    QPainter& p = Painter();
    const QImage image = images_ != nullptr
                             ? images_->Decode(bytes)
                             : QImage::fromData(QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                               static_cast<qsizetype>(bytes.size())));
    if (image.isNull()) {
        // A picture that will not decode still shows where it stands.
        const QPointF corners[5] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.topLeft()};
        AddPolyline(corners, 5);
        const QPointF cross1[2] = {box.topLeft(), box.bottomRight()};
        const QPointF cross2[2] = {box.topRight(), box.bottomLeft()};
        AddPolyline(cross1, 2);
        AddPolyline(cross2, 2);
        return;
    }
    p.drawImage(box.translated(QPointF(shift_)), image);
}

} // namespace tarvek::cad
