#include "platform/cadhost/forms/DrawingPicture.h"

#include "platform/cadhost/engine/DrawingData.h"

#include "platform/cadcore/ObjManage.h"

#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>

namespace tarvek::cad {

namespace {

constexpr int kDrawingPictureMaxBands = 12;
// Bands thinner than this cost more in starting threads than they save.
constexpr int kDrawingPictureMinBandRows = 64;
constexpr int kDrawingPictureFewEntities = 4000;

QColor drawingPictureColour(std::uint32_t colourRef)
{
    return QColor(static_cast<int>(colourRef & 0xFFu), static_cast<int>((colourRef >> 8) & 0xFFu),
                  static_cast<int>((colourRef >> 16) & 0xFFu));
}

} // namespace

DrawingPicture::DrawingPicture() = default;

DrawingPicture::~DrawingPicture() = default;

void DrawingPicture::SetGround(std::uint32_t colourRef) noexcept
{
    colourRef &= 0xFFFFFFu;
    if (colourRef != ground_) {
        ground_ = colourRef;
        dirty_ = true;
    }
}

void DrawingPicture::SetSheetOutline(bool on) noexcept
{
    if (on != sheetOutline_) {
        sheetOutline_ = on;
        dirty_ = true;
    }
}

void DrawingPicture::SetColorType(int type) noexcept
{
    if (type != colorType_) {
        colorType_ = type;
        dirty_ = true;
    }
}

QString DrawingPicture::TakeFailure()
{
    QString failure;
    const std::lock_guard<std::mutex> lock(failureMutex_);
    failure.swap(failure_);
    return failure;
}

bool DrawingPicture::Update(const DrawingData& data, const CViewInfo& view, const QSize& size)
{
    return Update(PictureSource{data.Manage(), &data.lineTypes, &data.layers, &data.settings.contour}, view, size);
}

bool DrawingPicture::Update(const PictureSource& source, const CViewInfo& view, const QSize& size)
{
    const QSize wanted(std::max(size.width(), 1), std::max(size.height(), 1));
    if (image_.size() != wanted) {
        image_ = QImage(wanted, QImage::Format_RGB32);
        spare_ = QImage(wanted, QImage::Format_RGB32);
        valid_ = false;
    }
    bool drawn = true;
    if (dirty_ || !Shift(source, view, drawn)) {
        image_.fill(drawingPictureColour(ground_));
        DrawArea(source, view, QRect(QPoint(0, 0), wanted));
        drawn = true;
    }
    valid_ = true;
    dirty_ = false;
    origin_ = view.GetOrigin();
    zoom_ = view.GetZoom();
    paper_ = view.GetPaper();
    return drawn;
}

int DrawingPicture::DrawBand(const PictureSource& source, const CViewInfo& view, QImage& target,
                             const QPoint& targetOrigin, const QRect& area, bool clip, std::vector<ViewPenBatch>* keep)
{
    ViewCanvas canvas(target, view, source.lineTypes, &images_, keep);
    canvas.SetColorType(colorType_);
    canvas.SetContourSettings(source.contour);
    canvas.SetTargetOrigin(targetOrigin);
    if (clip)
        canvas.SetClip(area.translated(-targetOrigin));
    canvas.SetMode(DrawMode::Final);
    if (sheetOutline_) {
        canvas.SelectPen(CanvasPen{kSheetColour, 0.0, {}});
        const CPaperSpec& paper = view.GetPaper();
        const CDPoint sheet[5] = {
            CDPoint(paper.originX, paper.originY), CDPoint(paper.originX + paper.width, paper.originY),
            CDPoint(paper.originX + paper.width, paper.originY + paper.height),
            CDPoint(paper.originX, paper.originY + paper.height), CDPoint(paper.originX, paper.originY)};
        canvas.Polyline(sheet);
    }
    // The entities of the area alone: a view of the area's size around its
    // centre at the same zoom finds them; the canvas keeps the whole
    // window's mapping. Two pixels more each way: an entity that only
    // touches the area's edge still sets its pixels there, and the area's
    // edge in paper millimetres is rounded.
    CViewInfo part = view;
    part.SetClientSize(area.width() + 4, area.height() + 4);
    part.SetOrigin(view.ViewToPap(CDPoint(area.x() + area.width() / 2.0, area.y() + area.height() / 2.0)));
    const int drawn = source.manage.DrawView(canvas, part, source.layers);
    canvas.Flush();
    return drawn;
}

int DrawingPicture::GuardedBand(const PictureSource& source, const CViewInfo& view, QImage& target,
                                const QPoint& targetOrigin, const QRect& area, bool clip,
                                std::vector<ViewPenBatch>* keep)
{
    try {
        return DrawBand(source, view, target, targetOrigin, area, clip, keep);
    } catch (const std::exception& e) {
        // The band stays as far as it got; the picture is drawn again at the
        // next change, and the window says what failed once.
        const std::lock_guard<std::mutex> lock(failureMutex_);
        if (failure_.isEmpty())
            failure_ = QString::fromUtf8(e.what());
    } catch (...) {
        const std::lock_guard<std::mutex> lock(failureMutex_);
        if (failure_.isEmpty())
            failure_ = QStringLiteral("不明なエラー");
    }
    return 0;
}

void DrawingPicture::DrawArea(const PictureSource& source, const CViewInfo& view, const QRect& area)
{
    const QRect full(QPoint(0, 0), image_.size());
    if (area != full) {
        {
            QPainter fill(&image_);
            fill.fillRect(area, drawingPictureColour(ground_));
        }
        bandBatches_.resize(std::max<std::size_t>(bandBatches_.size(), 1));
        lastDrawn_ = GuardedBand(source, view, image_, QPoint(0, 0), area, true, &bandBatches_[0]);
        return;
    }
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = threads_ > 0 ? threads_ : std::min(hardware, kDrawingPictureMaxBands);
    // A picture of few entities costs less than the threads' start: the
    // last picture's count decides (a zoom from a detail out to the whole
    // sheet draws its first picture on one thread).
    const bool few = lastDrawn_ > 0 && lastDrawn_ < kDrawingPictureFewEntities;
    const int bands = few ? 1 : std::clamp(threads, 1, std::max(1, area.height() / kDrawingPictureMinBandRows));
    if (bandBatches_.size() < static_cast<std::size_t>(bands))
        bandBatches_.resize(static_cast<std::size_t>(bands));
    if (bands == 1) {
        lastDrawn_ = GuardedBand(source, view, image_, QPoint(0, 0), area, false, &bandBatches_[0]);
        return;
    }
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    std::vector<QImage> images;
    std::vector<QRect> areas;
    for (int k = 0; k < bands; ++k) {
        const int y0 = area.height() * k / bands;
        const int y1 = area.height() * (k + 1) / bands;
        areas.emplace_back(0, y0, area.width(), y1 - y0);
        images.emplace_back(bits + stride * y0, area.width(), y1 - y0, stride, QImage::Format_RGB32);
    }
    std::vector<int> drawn(static_cast<std::size_t>(bands), 0);
    if (!pool_) {
        // Threads of our own that stay: Qt keeps its font caches per thread,
        // and a thread started for every picture would load its fonts anew.
        pool_ = std::make_unique<QThreadPool>();
        pool_->setExpiryTimeout(-1);
        pool_->setMaxThreadCount(kDrawingPictureMaxBands);
    }
    for (int k = 1; k < bands; ++k) {
        const auto i = static_cast<std::size_t>(k);
        pool_->start([&, i] {
            drawn[i] = GuardedBand(source, view, images[i], areas[i].topLeft(), areas[i], false, &bandBatches_[i]);
        });
    }
    // Band 0 is guarded as the others are: the pool's bands hold references
    // to this frame's locals until waitForDone.
    drawn[0] = GuardedBand(source, view, images[0], areas[0].topLeft(), areas[0], false, &bandBatches_[0]);
    pool_->waitForDone();
    lastDrawn_ = 0;
    for (int n : drawn)
        lastDrawn_ += n;
}

bool DrawingPicture::Shift(const PictureSource& source, const CViewInfo& view, bool& moved)
{
    moved = false;
    if (!valid_ || zoom_ != view.GetZoom() || !(paper_ == view.GetPaper()))
        return false;
    CViewInfo before = view;
    before.SetOrigin(origin_);
    const QPointF now = ViewCanvas::DeviceOffset(view);
    const QPointF then = ViewCanvas::DeviceOffset(before);
    const double dx = now.x() - then.x();
    const double dy = now.y() - then.y();
    const double rx = std::round(dx);
    const double ry = std::round(dy);
    // Only whole pixels keep every entity on the pixels it had.
    if (std::abs(dx - rx) > 1e-6 || std::abs(dy - ry) > 1e-6)
        return false;
    const int w = image_.width();
    const int h = image_.height();
    const int ix = static_cast<int>(rx);
    const int iy = static_cast<int>(ry);
    if (std::abs(ix) >= w || std::abs(iy) >= h)
        return false;
    if (ix == 0 && iy == 0)
        return true;
    {
        QPainter blit(&spare_);
        blit.setCompositionMode(QPainter::CompositionMode_Source);
        blit.drawImage(QPoint(ix, iy), image_);
    }
    std::swap(image_, spare_);
    if (ix > 0)
        DrawArea(source, view, QRect(0, 0, ix, h));
    else if (ix < 0)
        DrawArea(source, view, QRect(w + ix, 0, -ix, h));
    if (iy > 0)
        DrawArea(source, view, QRect(0, 0, w, iy));
    else if (iy < 0)
        DrawArea(source, view, QRect(0, h + iy, w, -iy));
    moved = true;
    return true;
}

} // namespace tarvek::cad
