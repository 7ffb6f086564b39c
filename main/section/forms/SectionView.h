#pragma once
// The section view of the automatic-calculation window: a scroll area that
// paints the section drawing, kept as named display lists (layers), with
// QPainter. Everything that draws on it (the grid and slope lines, the strata,
// the layout search's patterns) builds a DisplayList in section metres and
// hands it over as a layer; the view never computes what to draw.
//
// Coordinates. The drawing lives in the one fixed frame of SectionFrame.h
// whatever the display range (the larger extent spans 5000 units, the box is
// left -250, width 5500, top 5250, height -5500, y up); section metres reach
// it through the SectionViewTransform the view is given. Mouse events report
// both the frame position and the section position under the pointer.
//
// Zoom. 100 % is the fitted view: a square page of 0.98 x the smaller side of
// the viewport holds the frame's box. At Z % the page is Z / 100 times
// larger and scrolls; scroll positions are pixels from the page's top-left.
// A zoom step centred on a frame point sets the scroll position by the old
// control's formula (ZoomScrollTo), which measures the point from the
// frame's origin, so the point lands near, not exactly at, the middle.
//
// Output. The picture (clipboard, printer, SVG, PNG) is always the whole
// frame at the fitted size, whatever part is scrolled into sight.

#include "main/geometry/DisplayList.h"
#include "main/geometry/SectionFrame.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QMetaType>
#include <QPointF>
#include <QRectF>
#include <Qt>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;
class QImage;

namespace tarvek::section {

// What the view adds to the shared frame (main/geometry/SectionFrame.h).
namespace section_frame {
inline constexpr int kMinZoom = 100;
inline constexpr int kMaxZoom = 700;
} // namespace section_frame

// One mouse event on the view.
struct SectionMouseEvent {
    Qt::MouseButton button = Qt::NoButton; // the button that changed (none for a move)
    Qt::MouseButtons buttons;              // buttons held
    Qt::KeyboardModifiers modifiers;       // Shift, Ctrl, Alt held
    QPointF frame;                         // frame units
    QPointF section;                       // section metres
};

class SectionView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Pointer { Default, Custom };

    explicit SectionView(QWidget* parent = nullptr);
    ~SectionView() override;

    // ---- Mapping and layers ------------------------------------------------------
    // The transform of the display range (SetViewRange); the view keeps a copy.
    void setTransform(const SectionViewTransform& transform);
    const SectionViewTransform& transform() const { return transform_; }

    // Sets (replaces) the layer `name`. A new name is painted after every
    // layer already there; a replaced layer keeps its place.
    void setLayer(const std::string& name, DisplayList list);
    // Appends items to the layer `name` (made when missing).
    void appendToLayer(const std::string& name, const DisplayList& list);
    void removeLayer(const std::string& name);
    // Removes every layer (the old control's clear).
    void clearLayers();
    // The layer `name`, or nullptr.
    const DisplayList* layer(const std::string& name) const;
    std::vector<std::string> layerNames() const;

    // ---- Zoom and scroll ---------------------------------------------------------
    // 100 (fitted) to 700; other values are brought into that range. The
    // scroll position is kept where it still fits.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // Zooms to `percent` and scrolls by ZoomScrollTo about the frame point.
    void zoomAbout(int percent, QPointF framePoint);
    // Back to 100 % with no scroll.
    void resetZoom();

    void setScroll(double left, double top);
    double scrollLeft() const;
    double scrollTop() const;

    // The page's side at 100 % (0.98 x the viewport's smaller side). The page
    // follows the viewport's size.
    double pageSide() const;

    // Frame point under a viewport pixel and back.
    QPointF frameAt(QPointF viewportPixel) const;
    QPointF pixelOf(QPointF framePoint) const;
    // Section point under a viewport pixel.
    QPointF sectionAt(QPointF viewportPixel) const;

    // ---- Pointer -----------------------------------------------------------------
    void setPointer(Pointer pointer);
    Pointer pointer() const { return pointer_; }
    // The cursor shown for Pointer::Custom (a cross until set).
    void setCustomCursor(const QCursor& cursor);

    // ---- Picture -----------------------------------------------------------------
    // Paints the whole frame into `target` (device pixels of `painter`),
    // on a white ground, keeping the frame square and centred.
    void renderPicture(QPainter& painter, const QRectF& target) const;
    // The picture as an image of side `side` pixels.
    QImage pictureImage(int side = 1100) const;
    // Copies the picture to the clipboard (as an image and as SVG).
    void copyToClipboard() const;
    // Prints the picture on one page of `printer`, fitted to the page.
    // Returns false when the printer cannot be started.
    bool print(QPrinter& printer) const;
    // The picture as SVG bytes.
    QByteArray pictureSvg() const;
    // Saves the picture: SVG to `path` as named, and a PNG of the same stem
    // beside it (`path` with the extension .png; when `path` already ends in
    // .png only the PNG is written). Each file is saved atomically; failures
    // throw VbError naming the file.
    void savePicture(const std::filesystem::path& path) const;

signals:
    void mousePressed(const tarvek::section::SectionMouseEvent& event);
    void mouseMoved(const tarvek::section::SectionMouseEvent& event);
    void mouseReleased(const tarvek::section::SectionMouseEvent& event);
    // The pointer left the view.
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Layer {
        std::string name;
        DisplayList list;
    };

    double zoomedPageSide() const;
    QPointF pageOrigin() const; // viewport pixel of the page's top-left corner
    void updateScrollBars();
    void applyPointer();
    SectionMouseEvent makeEvent(QMouseEvent* event, Qt::MouseButton button) const;
    void paintLayers(QPainter& painter, const QRectF& page) const;

    SectionViewTransform transform_;
    std::vector<Layer> layers_;
    int zoom_ = 100;
    Pointer pointer_ = Pointer::Default;
    QCursor customCursor_;
};

} // namespace tarvek::section

Q_DECLARE_METATYPE(tarvek::section::SectionMouseEvent)
