#pragma once
// The picture of a drawing as a window shows it: the visible entities drawn
// for good through a view onto a QImage (ViewCanvas), kept until the
// drawing, the view or the picture's own settings change. Every window that
// shows a drawing paints through it, so that the CAD program's window and
// the drawing control's look the same and cost the same.
//
// - A whole picture of many entities is drawn in bands of rows on threads
//   of the picture's own (the drawing is only read while it is drawn; every
//   entity kind draws from const members).
// - A pan by whole pixels moves the kept pixels and draws only the strips
//   that came into view; anything else draws the whole picture.
// - A band that fails stays as far as it got; what failed is kept for the
//   window to say once (TakeFailure), and the rest is shown.
//
// What a window draws on the picture for good between two updates (a
// highlight, an entered figure) stays until the picture is drawn again.

#include "platform/cadhost/forms/ViewCanvas.h"

#include "platform/cadcore/Paper.h"
#include "platform/cadcore/ViewInfo.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QThreadPool;

namespace tarvek::cad {

class CLayerActivation;
class CLTypeArray;
class CObjManage;
class DrawingData;
struct CContourSettings;

// What a picture draws: the entities of one drawing with the line types and
// layers they are drawn by. All three must stay unchanged during an Update.
struct PictureSource {
    const CObjManage& manage;
    const CLTypeArray* lineTypes = nullptr;
    const CLayerActivation* layers = nullptr;
    // Sizes the elevation numbers of index lines; null shows none.
    const CContourSettings* contour = nullptr;
};

class DrawingPicture {
public:
    // The sheet's outline by default: a grey that reads on black without
    // competing with the white of the default line types.
    static constexpr std::uint32_t kSheetColour = 0x808080;

    DrawingPicture();
    ~DrawingPicture();
    DrawingPicture(const DrawingPicture&) = delete;
    DrawingPicture& operator=(const DrawingPicture&) = delete;

    // The ground the entities are drawn on, 0x00BBGGRR; black unless set.
    std::uint32_t Ground() const noexcept { return ground_; }
    void SetGround(std::uint32_t colourRef) noexcept;
    // Whether the view's sheet is outlined in kSheetColour beneath the
    // entities; on unless set.
    bool SheetOutline() const noexcept { return sheetOutline_; }
    void SetSheetOutline(bool on) noexcept;
    // Which pen of each line type the entities take (Canvas::GetColorType):
    // 1 the print pen, anything else the display pen; 0 unless set.
    int ColorType() const noexcept { return colorType_; }
    void SetColorType(int type) noexcept;
    // How many threads draw a whole picture, each its band of rows: 0 (the
    // default) as many as the machine has, up to 12; 1 draws on the calling
    // thread alone.
    void SetThreads(int threads) noexcept { threads_ = threads < 0 ? 0 : threads; }

    // The drawing changed: the next Update draws the whole picture.
    void Invalidate() noexcept { dirty_ = true; }

    // Brings the picture to what `view` shows of `source` in a window of
    // `size` pixels (the view's client size should be the same). Nothing is
    // drawn when neither the drawing, the view nor the settings changed
    // since the last update; a pan by whole pixels draws the strips that
    // came into view; anything else the whole picture. Answers whether any
    // pixel was drawn.
    bool Update(const PictureSource& source, const CViewInfo& view, const QSize& size);
    bool Update(const DrawingData& data, const CViewInfo& view, const QSize& size);

    // The picture as the last update left it (RGB32), for painting and for
    // drawing on it for good.
    QImage& Image() noexcept { return image_; }
    const QImage& Image() const noexcept { return image_; }
    // The decoded images, kept across updates; a window's own canvases on
    // the picture share them.
    ViewImageCache& Images() noexcept { return images_; }
    // Entities the last update drew (a whole picture is drawn in bands: an
    // entity across two bands counts twice).
    int LastDrawnCount() const noexcept { return lastDrawn_; }
    // What could not be drawn since the last call (the entity's own words),
    // empty when everything was drawn.
    QString TakeFailure();

private:
    bool Shift(const PictureSource& source, const CViewInfo& view, bool& moved);
    void DrawArea(const PictureSource& source, const CViewInfo& view, const QRect& area);
    int GuardedBand(const PictureSource& source, const CViewInfo& view, QImage& target, const QPoint& targetOrigin,
                    const QRect& area, bool clip, std::vector<ViewPenBatch>* keep);
    int DrawBand(const PictureSource& source, const CViewInfo& view, QImage& target, const QPoint& targetOrigin,
                 const QRect& area, bool clip, std::vector<ViewPenBatch>* keep);

    std::uint32_t ground_ = 0x000000;
    bool sheetOutline_ = true;
    int colorType_ = 0;
    int threads_ = 0;

    QImage image_;
    QImage spare_;
    ViewImageCache images_;
    std::vector<std::vector<ViewPenBatch>> bandBatches_;
    std::unique_ptr<QThreadPool> pool_;
    bool dirty_ = true;
    bool valid_ = false;
    CDPoint origin_;
    double zoom_ = 0.0;
    CPaperSpec paper_;
    int lastDrawn_ = 0;
    std::mutex failureMutex_;
    QString failure_;
};

} // namespace tarvek::cad
