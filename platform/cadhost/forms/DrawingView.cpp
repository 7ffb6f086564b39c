/*
 * Shows one drawing in a widget and turns mouse and key input into panning, zooming, selecting or
 * calls to the running command. Entities live in picture_ and the command's temporary figures in
 * overlay_; Frame combines the two by XOR and adds the snap mark and the drag rectangle to a copy.
 * Refresh and ViewChanged only set dirty flags and ask for a repaint, and EnsurePicture does the
 * drawing when a frame, a press or a move next needs it. CommandTakesMouse decides whether the
 * left button serves the command or the host's own selection.
 */
#include "platform/cadhost/forms/DrawingView.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Drawing.h"

#include "common/forms/QtText.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace tarvek::cad {

namespace {

constexpr QRgb kDrawingViewMarkColour = 0xFFFFFF00; // yellow
constexpr int kDrawingViewMarkPixels = 5;
constexpr int kDrawingViewWheelNotch = 120;

// Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
DevicePoint drawingViewDevice(const CDPoint& p)
{
    return DevicePoint{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

CVect drawingViewEverywhere()
{
    // A quarter of the largest double keeps the box's width finite: from -max/4 to max/4 it is
    // max/2, where the full range would overflow to infinity.
    const double big = std::numeric_limits<double>::max() / 4.0;
    return CVect(-big, -big, big, big);
}

} // namespace

// The command's DC: XOR onto the overlay, for good onto the picture.
class DrawingView::WindowCanvas : public Canvas {
public:
    // Opens a canvas on both images for the length of one command call. Both images must already
    // have the window's size, so EnsurePicture comes first.
    explicit WindowCanvas(DrawingView& view)
        : lineTypes_(&view.drawing_.Data().lineTypes),
          picture_(view.picture_.Image(), view.view_, lineTypes_, &view.picture_.Images()),
          overlay_(view.overlay_, view.view_, lineTypes_, &view.picture_.Images())
    {
        overlay_.SetMode(DrawMode::Xor);
    }

    void SetMode(DrawMode mode) override { mode_ = mode; }
    // The pen goes to both canvases, so a command may set it once and then switch modes without
    // losing it.
    void SetPen(const CanvasPen& pen) override
    {
        picture_.SetPen(pen);
        overlay_.SetPen(pen);
    }
    void Polyline(std::span<const CDPoint> points) override { Target().Polyline(points); }
    void Arc(const CDPoint& centre, double radius, double start, double end) override
    {
        Target().Arc(centre, radius, start, end);
    }
    void FillPolygon(std::span<const CDPoint> points, std::uint32_t colour) override
    {
        Target().FillPolygon(points, colour);
    }
    void Text(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
              double angle) override
    {
        Target().Text(origin, text, font, height, width, angle);
    }
    void SlantedText(const CDPoint& origin, std::string_view text, std::string_view font, double height, double width,
                     double angle, double slant) override
    {
        Target().SlantedText(origin, text, font, height, width, angle, slant);
    }
    void Image(std::span<const std::uint8_t> bytes, const CDPoint& lowerLeft, const CDPoint& upperRight) override
    {
        Target().Image(bytes, lowerLeft, upperRight);
    }
    const CLTypeArray* GetLineTypeTable() const override { return lineTypes_; }
    // 0 takes the display pens, as picture_ does unless it is told otherwise, so a command's
    // figures match the entities beside them.
    int GetColorType() const override { return 0; }
    // As the picture draws its curves, so that what a command draws for good
    // matches the next rebuild.
    double GetCurveTolerance() const override { return picture_.GetCurveTolerance(); }

private:
    ViewCanvas& Target() { return mode_ == DrawMode::Xor ? overlay_ : picture_; }

    // Declared before the two canvases because members are initialised in this order and both
    // canvases are constructed with it.
    const CLTypeArray* lineTypes_;
    ViewCanvas picture_;
    ViewCanvas overlay_;
    DrawMode mode_ = DrawMode::Final;
};

DrawingView::DrawingView(OpenDrawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing)
{
    view_.SetPaper(drawing_.Data().papers.GetActive());
    // Moves with no button down must arrive too: the rubber band and the snap mark follow the free
    // cursor.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Each paint covers the whole widget with the frame, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawingView::~DrawingView() = default;

CanvasPen DrawingView::RubberPen() const
{
    return CanvasPen{rubberColour_, 0.0, {}};
}

void DrawingView::SetRubberColour(std::uint32_t colourRef)
{
    // Only the three colour bytes are kept: 0xFF00FFFF becomes 0x00FFFF.
    rubberColour_ = colourRef & 0xFFFFFFu;
}

// For a change in the drawing itself: the next EnsurePicture invalidates the picture and draws it
// whole. Several calls before the next paint cost one redraw.
void DrawingView::Refresh()
{
    docDirty_ = true;
    update();
}

// For a change of zoom or origin only. The picture is not invalidated, so a pan by whole pixels
// can keep the pixels it has and draw just the new strips.
void DrawingView::ViewChanged()
{
    viewDirty_ = true;
    update();
    emit viewChanged();
}

void DrawingView::FitSheet()
{
    view_.SetClientSize(width(), height());
    try {
        view_.SetPaper(drawing_.Data().papers.GetActive());
    } catch (const CadError&) {
        // A sheet index from a damaged file: the view keeps the sheet it had.
    }
    view_.InitZoom();
    // A window without a size yet does not count as fitted; EnsurePicture then fits the sheet once
    // there is one.
    fitted_ = width() > 0 && height() > 0;
    ViewChanged();
}

// Joins the boxes of all strokes not erased and zooms to the result. Strokes without a box are
// skipped, layers are not consulted, and a drawing that yields no box shows the sheet instead.
void DrawingView::ZoomExtents()
{
    const CObjManage& manage = drawing_.Data().Manage();
    std::optional<CVect> box;
    for (const CStroke& s : manage.GetStrokeList()) {
        if (CObjManage::IsErased(s))
            continue;
        const std::optional<CVect> b = s.GetBox();
        if (!b)
            continue;
        if (!box) {
            box = b;
            continue;
        }
        box->start.x = std::min(box->start.x, b->start.x);
        box->start.y = std::min(box->start.y, b->start.y);
        box->end.x = std::max(box->end.x, b->end.x);
        box->end.y = std::max(box->end.y, b->end.y);
    }
    if (!box) {
        FitSheet();
        return;
    }
    view_.SetClientSize(width(), height());
    view_.ZoomModelArea(box->start, box->end);
    fitted_ = true;
    ViewChanged();
}

void DrawingView::ZoomIn()
{
    ZoomAbout(1, QPointF(width() / 2.0, height() / 2.0));
}

void DrawingView::ZoomOut()
{
    ZoomAbout(-1, QPointF(width() / 2.0, height() / 2.0));
}

// Zooms one step per notch about the given pixel, in for positive counts and out for negative
// ones: -3 makes three steps out. The client size is set first because the view needs it to place
// the pixel on the paper.
void DrawingView::ZoomAbout(int notches, const QPointF& device)
{
    if (notches == 0)
        return;
    view_.SetClientSize(width(), height());
    const CDPoint at(device.x(), device.y());
    for (int k = 0; k < std::abs(notches); ++k)
        view_.Zoom(notches > 0 ? kWheelZoomIn : kWheelZoomOut, at);
    ViewChanged();
}

void DrawingView::BeginZoomWindow()
{
    zoomWindowPending_ = true;
}

bool DrawingView::Undo()
{
    // Only a step that was really undone marks the drawing modified; the repaint and the signal
    // follow either way.
    const bool done = drawing_.Driver().Undo();
    if (done)
        drawing_.SetModified(true);
    Refresh();
    emit commandStepped();
    return done;
}

bool DrawingView::Redo()
{
    const bool done = drawing_.Driver().Redo();
    if (done)
        drawing_.SetModified(true);
    Refresh();
    emit commandStepped();
    return done;
}

void DrawingView::EndCommand()
{
    drawing_.Driver().End();
    // Without a command no snapped point is awaited, so a mark left from the last move must not
    // stay on the frame.
    showSnap_ = false;
    Refresh();
    emit commandEnded();
}

bool DrawingView::SelectionRequested() const
{
    const CComBase* c = drawing_.Driver().Running();
    return c != nullptr && c->GetSelectRequest() == 1;
}

// A running command that asks for a selection leaves the left button to SelectAt and SelectWindow;
// it gets the mouse back when the request ends.
bool DrawingView::CommandTakesMouse() const
{
    return drawing_.Driver().IsRunning() && !SelectionRequested();
}

// --- the picture -------------------------------------------------------------------

const QImage& DrawingView::Picture()
{
    EnsurePicture();
    return picture_.Image();
}

// Brings picture_ and overlay_ up to date with the drawing, the view and the window size, and
// returns at once when nothing changed. The order matters: paper and first fit settle the view,
// the overlay gets its size, the picture is drawn, and only then is the command asked to repaint
// onto both.
void DrawingView::EnsurePicture()
{
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    if (!docDirty_ && !viewDirty_ && picture_.Image().size() == size)
        return;
    view_.SetClientSize(width(), height());
    try {
        view_.SetPaper(drawing_.Data().papers.GetActive());
    } catch (const CadError&) {
        // The view keeps the sheet it had.
    }
    // The first fit waits for a real window size and happens once; later resizes keep the user's
    // zoom.
    if (!fitted_ && width() > 0 && height() > 0) {
        view_.InitZoom();
        fitted_ = true;
    }
    if (overlay_.size() != size)
        overlay_ = QImage(size, QImage::Format_RGB32);
    if (docDirty_)
        picture_.Invalidate();
    picture_.Update(drawing_.Data(), view_, size);
    // Cleared before the command is called: a command that changes the
    // drawing while it redraws asks for one more picture, not this one.
    docDirty_ = false;
    viewDirty_ = false;
    const QString failure = picture_.TakeFailure();
    if (!failure.isEmpty())
        emit drawingFailed(QStringLiteral("図面の一部を描けませんでした: ") + failure);
    ClearOverlayAndRedrawTemp();
}

// Starts the overlay afresh and lets the running command draw its temporary figure again. XOR
// figures drawn for the old view could not be taken back by drawing them in the new one.
void DrawingView::ClearOverlayAndRedrawTemp()
{
    // Black is zero in the colour bits, so under XOR an empty overlay leaves the picture as it is.
    overlay_.fill(Qt::black);
    CommandDriver& driver = drawing_.Driver();
    if (!driver.IsRunning())
        return;
    WindowCanvas dc(*this);
    dc.SetMode(DrawMode::Xor);
    driver.Repaint(dc);
}

QImage DrawingView::Frame()
{
    EnsurePicture();
    // A copy, because the marks drawn below belong to this frame only and must not stay in the
    // kept picture.
    QImage frame = picture_.Image().copy();
    // RGB32 rows are 32 bits per pixel and so have no padding; both images can be walked as one
    // run of width times height pixels.
    const qsizetype pixels = static_cast<qsizetype>(frame.width()) * frame.height();
    auto* f = reinterpret_cast<quint32*>(frame.bits());
    const auto* o = reinterpret_cast<const quint32*>(overlay_.constBits());
    for (qsizetype i = 0; i < pixels; ++i)
        f[i] ^= o[i] & 0x00FFFFFFu;
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (showSnap_ && lastSnap_.kind != SnapKind::None) {
        const CDPoint d = view_.PapToView(lastSnap_.point);
        const QPointF c(d.x, d.y);
        const double r = kDrawingViewMarkPixels;
        QPen pen{QColor::fromRgba(kDrawingViewMarkColour)};
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (lastSnap_.kind) {
        case SnapKind::End:
            p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
            break;
        case SnapKind::Mid: {
            // The fourth point repeats the first, since a polyline does not close itself.
            const QPointF tri[4] = {QPointF(c.x(), c.y() - r), QPointF(c.x() + r, c.y() + r),
                                    QPointF(c.x() - r, c.y() + r), QPointF(c.x(), c.y() - r)};
            p.drawPolyline(tri, 4);
            break;
        }
        case SnapKind::Centre:
            p.drawEllipse(c, r, r);
            break;
        case SnapKind::Crossing:
            p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
            p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
            break;
        case SnapKind::Nearest: {
            const QPointF glass[5] = {QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() - r),
                                      QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() + r),
                                      QPointF(c.x() - r, c.y() - r)};
            p.drawPolyline(glass, 5);
            break;
        }
        default:
            p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
            break;
        }
    }
    if (drag_ != Drag::None && dragMoved_) {
        QPen pen(Qt::white, 0.0, Qt::DashLine);
        pen.setCosmetic(true);
        // XOR again, so the dashes are white on black ground and black on white.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(pen);
        p.drawRect(QRectF(dragStart_, dragNow_).normalized());
    }
    return frame;
}

void DrawingView::paintEvent(QPaintEvent*)
{
    const QImage frame = Frame();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), frame);
}

void DrawingView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The zoom and the origin stay; the window shows more or less around
    // the same centre.
    view_.SetClientSize(width(), height());
    viewDirty_ = true;
    update();
}

// --- the mouse -------------------------------------------------------------------

void DrawingView::SetShift(bool down)
{
    // Every mouse and key handler reports the modifier here; the signal goes out only when it
    // really changed.
    if (down == shiftDown_)
        return;
    shiftDown_ = down;
    emit shiftChanged(down);
}

// Turns a cursor pixel into the paper point handed to the command: converted first, then snapped
// if the command allows it, then constrained while Shift is down. lastSnap_ is reset at the start,
// so a mark from an earlier point cannot survive when snapping is off or finds nothing.
CDPoint DrawingView::CommandPoint(const QPointF& device)
{
    view_.SetClientSize(width(), height());
    CDPoint p = view_.ViewToPap(CDPoint(device.x(), device.y()));
    lastSnap_ = SnapResult{p, SnapKind::None};
    const CComBase* c = drawing_.Driver().Running();
    if (c == nullptr)
        return p;
    if (c->IsEnAutoSet() == 1) {
        SnapSettings settings = snap_;
        const CPaperSpec& paper = view_.GetPaper();
        settings.gridOrigin = CDPoint(paper.originX, paper.originY);
        try {
            // The aperture is given in pixels and divided by the zoom to reach paper units: 8
            // pixels at 4 pixels per millimetre would search 2 mm. The catch distance thus looks
            // the same on screen at every zoom.
            lastSnap_ = FindSnap(drawing_.Data().Manage(), &drawing_.Data().layers, p,
                                 kSnapAperturePixels / view_.GetZoom(), settings);
            p = lastSnap_.point;
        } catch (const CadError&) {
            // An entity that cannot be measured gives no snap; the cursor
            // stays where it is.
            lastSnap_ = SnapResult{p, SnapKind::None};
        }
    }
    // The constraint comes last and wins over the snap. It applies only once GetCT is above 0, and
    // is taken from the command's GetShiftOrign.
    if (shiftDown_ && c->GetCT() > 0)
        p = ShiftConstrain(p, c->GetShiftOrign());
    return p;
}

void DrawingView::AfterCommandCall()
{
    update();
    emit commandStepped();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    // Set before anything else because CommandPoint and the selection read shiftDown_ and not the
    // event.
    SetShift((event->modifiers() & Qt::ShiftModifier) != 0);
    EnsurePicture();
    const QPointF pos = event->position();
    lastCursor_ = pos;
    if (event->button() == Qt::MiddleButton) {
        panning_ = true;
        panStart_ = pos.toPoint();
        panOrigin_ = view_.GetOrigin();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() == Qt::RightButton) {
        // While a command awaits a selection, the right button confirms it and no menu opens.
        if (SelectionRequested()) {
            drawing_.Driver().SelectEnter();
            AfterCommandCall();
            return;
        }
        const std::unique_ptr<QMenu> menu = MakeContextMenu();
        menu->exec(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A pending zoom window goes before the running command, so the user can zoom in the middle of
    // one; the command sees nothing of that drag.
    if (zoomWindowPending_ || !CommandTakesMouse()) {
        drag_ = zoomWindowPending_ ? Drag::ZoomWindow : Drag::Select;
        dragStart_ = dragNow_ = pos;
        dragMoved_ = false;
        return;
    }
    const CDPoint p = CommandPoint(pos);
    {
        // The block ends the canvas before commandStepped is emitted, so a listener that asks for
        // a picture finds no canvas still open on the images.
        WindowCanvas dc(*this);
        drawing_.Driver().PressAt(dc, p);
    }
    AfterCommandCall();
}

void DrawingView::HandleMove(const QPointF& pos)
{
    lastCursor_ = pos;
    EnsurePicture();
    if (panning_) {
        const double zoom = view_.GetZoom();
        // Measured from the press and not from the last move, so rounding does not add up. At 2
        // pixels per millimetre, 10 pixels right and 6 down move the origin by -5 and +3: paper y
        // runs upwards, pixel y downwards.
        view_.SetOrigin(
            CDPoint(panOrigin_.x - (pos.x() - panStart_.x()) / zoom, panOrigin_.y + (pos.y() - panStart_.y()) / zoom));
        ViewChanged();
        return;
    }
    if (drag_ != Drag::None) {
        dragNow_ = pos;
        // The distance is the sum of both axes: 3 across and 2 down count as 5. Once passed, the
        // drag stays a drag even if the cursor returns to its start.
        if (std::abs(pos.x() - dragStart_.x()) + std::abs(pos.y() - dragStart_.y()) > kDragPixels)
            dragMoved_ = true;
        update();
        const CDPoint p = view_.ViewToPap(CDPoint(pos.x(), pos.y()));
        emit cursorMoved(p.x, p.y);
        return;
    }
    if (!CommandTakesMouse()) {
        showSnap_ = false;
        const CDPoint p = view_.ViewToPap(CDPoint(pos.x(), pos.y()));
        emit cursorMoved(p.x, p.y);
        return;
    }
    const CDPoint p = CommandPoint(pos);
    // Set before MoveAt from the snap CommandPoint has just stored; Frame draws the mark from the
    // same lastSnap_.
    showSnap_ = lastSnap_.kind != SnapKind::None;
    {
        WindowCanvas dc(*this);
        drawing_.Driver().MoveAt(dc, p);
    }
    update();
    emit cursorMoved(p.x, p.y);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    SetShift((event->modifiers() & Qt::ShiftModifier) != 0);
    HandleMove(event->position());
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    SetShift((event->modifiers() & Qt::ShiftModifier) != 0);
    const QPointF pos = event->position();
    if (event->button() == Qt::MiddleButton) {
        panning_ = false;
        unsetCursor();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (drag_ == Drag::ZoomWindow) {
        drag_ = Drag::None;
        zoomWindowPending_ = false;
        // A click without a drag ends the pending zoom window and leaves the zoom alone.
        if (dragMoved_) {
            const CDPoint a = view_.ViewToPap(CDPoint(dragStart_.x(), dragStart_.y()));
            const CDPoint b = view_.ViewToPap(CDPoint(pos.x(), pos.y()));
            // The corners are sorted because the drag may run in any direction and the two y axes
            // are opposed.
            view_.ZoomModelArea(CDPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                                CDPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
        }
        ViewChanged();
        return;
    }
    if (drag_ == Drag::Select) {
        drag_ = Drag::None;
        const bool add = shiftDown_;
        if (dragMoved_)
            SelectWindow(QRectF(dragStart_, pos).normalized(), add);
        else
            SelectAt(pos, add);
        update();
        return;
    }
    if (!CommandTakesMouse())
        return;
    const CDPoint p = CommandPoint(pos);
    {
        WindowCanvas dc(*this);
        // Release takes pixels where PressAt and MoveAt take paper points, so the snapped and
        // constrained point is mapped back and rounded.
        drawing_.Driver().Release(dc, drawingViewDevice(view_.PapToView(p)));
    }
    AfterCommandCall();
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    // Fine wheels and touchpads send parts of a notch, which are saved up: three events of 50 make
    // 150, one notch with 30 left over. Division truncates towards zero, so -150 gives -1 and
    // leaves -30.
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / kDrawingViewWheelNotch;
    wheelRest_ -= notches * kDrawingViewWheelNotch;
    if (notches != 0)
        ZoomAbout(notches, event->position());
    event->accept();
}

// A requested selection is confirmed first; otherwise Entry is called if the command can take it.
// When neither applies nothing is repainted or signalled.
void DrawingView::ConfirmOrEntry()
{
    CommandDriver& driver = drawing_.Driver();
    if (SelectionRequested())
        driver.SelectEnter();
    else if (driver.CanEntry())
        driver.Entry();
    else
        return;
    AfterCommandCall();
}

void DrawingView::keyPressEvent(QKeyEvent* event)
{
    // The key is checked as well as the modifiers, so pressing Shift counts even if the event's
    // modifiers do not include it yet.
    SetShift((event->modifiers() & Qt::ShiftModifier) != 0 || event->key() == Qt::Key_Shift);
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape undoes one thing at a time: a drag or pending zoom window first, then the running
        // command, then the selection. Cancelling a zoom window therefore leaves the command
        // running.
        if (drag_ != Drag::None || zoomWindowPending_) {
            drag_ = Drag::None;
            zoomWindowPending_ = false;
            update();
        } else if (drawing_.Driver().IsRunning()) {
            EndCommand();
        } else {
            ClearSelection();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ConfirmOrEntry();
        return;
    case Qt::Key_Shift:
        // The constraint shows at once, not at the next move.
        if (CommandTakesMouse())
            HandleMove(lastCursor_);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DrawingView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift) {
        // Cleared outright and not read from the modifiers; the last move is then repeated so the
        // rubber band springs back to the free cursor point.
        SetShift(false);
        if (CommandTakesMouse())
            HandleMove(lastCursor_);
        return;
    }
    SetShift((event->modifiers() & Qt::ShiftModifier) != 0);
    QWidget::keyReleaseEvent(event);
}

std::unique_ptr<QMenu> DrawingView::MakeContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    CommandDriver& driver = drawing_.Driver();
    if (driver.IsRunning()) {
        QAction* entry = menu->addAction(forms::qs("確定"));
        entry->setData(kEntryCommandId);
        // CanEntry and CanBack are asked once, when the menu is made, so a menu must be built anew
        // each time it is shown.
        entry->setEnabled(driver.CanEntry());
        connect(entry, &QAction::triggered, this, [this] {
            drawing_.Driver().Entry();
            AfterCommandCall();
        });
        QAction* back = menu->addAction(forms::qs("戻る"));
        back->setData(kBackCommandId);
        back->setEnabled(driver.CanBack());
        connect(back, &QAction::triggered, this, [this] {
            drawing_.Driver().Back();
            // The command took its rubber band back without a DC of its own:
            // a fresh picture and its temporary figure drawn again.
            Refresh();
            AfterCommandCall();
        });
    } else {
        QAction* reset = menu->addAction(forms::qs("初期状態に戻す"));
        reset->setData(kResetViewCommandId);
        connect(reset, &QAction::triggered, this, [this] { FitSheet(); });
    }
    return menu;
}

// --- the host's selection ------------------------------------------------------------

void DrawingView::ClearSelection()
{
    bool any = false;
    for (CStroke* s : drawing_.Data().Manage().QueryBox(drawingViewEverywhere())) {
        if (s->GetSnap() != 0 || s->IsHilight() != 0)
            any = true;
        s->SetSnap(0);
        s->CancelHilight();
    }
    // An empty selection costs no redraw and sends no signal.
    if (any) {
        Refresh();
        emit selectionChanged();
    }
}

void DrawingView::SelectAt(const QPointF& device, bool add)
{
    const CDPoint p = view_.ViewToPap(CDPoint(device.x(), device.y()));
    const double aperture = kSnapAperturePixels / view_.GetZoom();
    CObjManage& manage = drawing_.Data().Manage();
    const CLayerActivation& layers = drawing_.Data().layers;
    const CObjManage::SnapFilter& filter = manage.GetSnapFilter();
    CStroke* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (CStroke* s : manage.QueryBox(CVect(p.x - aperture, p.y - aperture, p.x + aperture, p.y + aperture))) {
        const int type = s->GetStrokeType();
        // The type is checked against the filter's size before it indexes the filter. Strokes on
        // hidden or locked layers, or of a type filtered out, cannot be picked.
        if (layers.IsVisible(s->GetLayer()) == 0 || layers.IsEnable(s->GetLayer()) == 0 || type < 0 ||
            type >= static_cast<int>(filter.size()) || filter[static_cast<std::size_t>(type)] == 0)
            continue;
        CDPoint at;
        const double d = s->GetNearestPoint(p, at);
        // Of entities as near the one drawn last, on top, wins.
        if (d <= aperture && d <= bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    // Cleared before the new stroke is marked, or its own mark would go too. A click on empty
    // ground thus clears the selection, unless it adds.
    if (!add)
        ClearSelection();
    if (best != nullptr) {
        ViewCanvas none(picture_.Image(), view_, nullptr, nullptr);
        best->SetSnap(1);
        best->Hilight(none, view_, 0);
    }
    // The redraw is whole, so what the user sees comes from the strokes' marks and not from
    // anything drawn through the canvas above.
    Refresh();
    emit selectionChanged();
}

void DrawingView::SelectWindow(const QRectF& device, bool add)
{
    // Pixel y grows downwards, so the rectangle's bottom edge gives the smaller paper y; a is the
    // lower left corner and b the upper right.
    const CDPoint a = view_.ViewToPap(CDPoint(device.left(), device.bottom()));
    const CDPoint b = view_.ViewToPap(CDPoint(device.right(), device.top()));
    const CVect window(a.x, a.y, b.x, b.y);
    CObjManage& manage = drawing_.Data().Manage();
    const CLayerActivation& layers = drawing_.Data().layers;
    const CObjManage::SnapFilter& filter = manage.GetSnapFilter();
    if (!add)
        ClearSelection();
    ViewCanvas none(picture_.Image(), view_, nullptr, nullptr);
    for (CStroke* s : manage.QueryBox(window)) {
        const int type = s->GetStrokeType();
        if (layers.IsVisible(s->GetLayer()) == 0 || layers.IsEnable(s->GetLayer()) == 0 || type < 0 ||
            type >= static_cast<int>(filter.size()) || filter[static_cast<std::size_t>(type)] == 0)
            continue;
        // QueryBox only narrows the search; a stroke is taken when its box lies wholly inside,
        // edges included. In a window from 0 to 10, a box from 2 to 10 is taken and one from 2 to
        // 10.5 is not. A stroke without a box is left out.
        const std::optional<CVect> box = s->GetBox();
        if (!box || box->start.x < window.start.x || box->start.y < window.start.y || box->end.x > window.end.x ||
            box->end.y > window.end.y)
            continue;
        s->SetSnap(1);
        s->Hilight(none, view_, 0);
    }
    Refresh();
    emit selectionChanged();
}

} // namespace tarvek::cad
