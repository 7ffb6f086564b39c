#pragma once
// The drawing window: shows the open drawing through its view, hands the
// mouse to the running command (or selects when none runs), and keeps the
// rubber bands on an overlay of its own. The main window puts it in its
// centre and answers the window-side requests of the drawing through it.
//
// What is on screen is three layers, composed at every paint:
// - the picture: the visible entities drawn for good on black, with the
//   sheet's outline (a DrawingPicture), kept until
//   the drawing or the view changes (Refresh, zoom, pan, resize); a pan step
//   moves the kept pixels and draws only the strips that came into view;
// - the overlay: the commands' rubber bands in raster XOR (no antialiasing,
//   so a figure drawn twice leaves nothing), XOR-ed onto the picture; it is
//   cleared whenever the picture is drawn again, after which the running
//   command draws its temporary figure again (CommandDriver::Repaint);
// - the window's own marks: the snap marker and the selection or zoom
//   window being dragged.
// A command's DC is the window: what it draws in XOR lands on the overlay,
// what it draws for good (a highlight, an entered figure) on the picture,
// until the picture is drawn again. A whole picture of many entities is
// drawn in bands of rows on threads of the window's own (the document is
// only read while it is drawn; SetPictureThreads).
//
// The window fits the sheet when it first gets a size; a drawing read or
// made new (OpenDrawing::Replace, which calls Invalidate) is shown at the
// zoom the window had: the main window calls FitSheet after it.
//
// The mouse:
// - a running command gets presses, moves and releases as paper points
//   (the driver hands device points to commands whose pre-conversion flag
//   is 0); while its auto-set flag is 1 the point snaps (ViewSnap.h) within
//   kSnapAperturePixels, and with Shift held, once the command has taken a
//   point of its cycle, it is fixed horizontally or vertically from the
//   command's MoveShiftOrign point;
// - with no command, or while the command asks for a selection
//   (selection-request flag 1): a click selects the entity under the cursor,
//   a drag selects what lies wholly inside its rectangle, Shift adds to the
//   selection; Enter or the right button hands a requested selection to the
//   command (CommandDriver::SelectEnter);
// - the right button otherwise opens menu 167 ("確定", "戻る") while a
//   command runs, and a menu with "初期状態に戻す" when none runs;
// - the wheel zooms about the cursor, by 1.128 for each notch forward and
//   0.888 for each notch back (fractions of a notch, from fine wheels and
//   touch pads, are added up until they make a notch); the middle button
//   pans; BeginZoomWindow makes the next drag a zoom window.
// Keys: Esc ends the running command (or drops a drag, or the selection);
// Enter confirms a requested selection, else runs the entry step when the
// command allows it.

#include "platform/cadhost/engine/OpenDrawing.h"
#include "platform/cadhost/forms/DrawingPicture.h"
#include "platform/cadhost/forms/ViewCanvas.h"
#include "platform/cadhost/forms/ViewSnap.h"

#include "platform/cadcore/ViewInfo.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace tarvek::cad {

class DrawingView : public QWidget {
    Q_OBJECT
public:
    // The wheel's zoom for one notch forward and one back.
    static constexpr double kWheelZoomIn = 1.128;
    static constexpr double kWheelZoomOut = 0.888;
    // The snap and pick aperture, in device pixels either side of the cursor.
    static constexpr int kSnapAperturePixels = 8;
    // How far the mouse must travel with the button down before a press
    // becomes a window drag rather than a click.
    static constexpr int kDragPixels = 3;
    // Menu 167's items and the no-command menu's reset item.
    static constexpr int kResetViewCommandId = 32769;

    explicit DrawingView(OpenDrawing& drawing, QWidget* parent = nullptr);
    ~DrawingView() override;

    OpenDrawing& Drawing() noexcept { return drawing_; }
    // The view (1141): zoom, origin and client size. Who changes it calls
    // ViewChanged afterwards.
    CViewInfo& View() noexcept { return view_; }
    // The pen the rubber bands of commands are drawn with (1140): finest,
    // solid, white unless set (on black, XOR with white shows everywhere).
    CanvasPen RubberPen() const;
    void SetRubberColour(std::uint32_t colourRef);
    // The drawing changed: drawn again at the next paint.
    void Refresh();
    // The view changed (zoom, origin, sheet): drawn again at the next paint.
    void ViewChanged();
    // "初期状態に戻す": the whole sheet.
    void FitSheet();
    // The entities' extents, as the drawing control's ZoomSizeInit shows them;
    // the sheet when there are none.
    void ZoomExtents();
    // One wheel notch about the window's centre.
    void ZoomIn();
    void ZoomOut();
    // notches wheel notches (forward positive) about a device point.
    void ZoomAbout(int notches, const QPointF& device);
    // The next left drag is a zoom window (Esc drops it).
    void BeginZoomWindow();
    bool IsZoomWindowPending() const noexcept { return zoomWindowPending_; }

    // The pick mode a window-selecting command asks for (1150): 3
    // rectangle, 4 polygon, anything else one entity; the main window sets
    // it from its toolbar.
    int PickMode() const noexcept { return pickMode_; }
    void SetPickMode(int mode) noexcept { pickMode_ = mode; }
    // Shift as the last mouse or key event had it.
    bool IsShiftDown() const noexcept { return shiftDown_; }

    const SnapSettings& Snap() const noexcept { return snap_; }
    void SetSnap(const SnapSettings& settings) { snap_ = settings; }
    // Where the last cursor move went: the point handed to the command and
    // the snap that placed it (kind None when none did).
    const SnapResult& LastSnap() const noexcept { return lastSnap_; }
    // The paper point a command gets for a cursor at `device` now (snap and
    // Shift applied as for a press).
    CDPoint CommandPoint(const QPointF& device);

    // Undo and redo through the driver (the running command ends first),
    // then drawn again; false when there was nothing to take back or redo.
    bool Undo();
    bool Redo();
    // Esc's end of the running command.
    void EndCommand();

    // The right button's menu as it stands: menu 167 while a command runs
    // ("確定" 32853 enabled by CanEntry, "戻る" 32858 by CanBack), else the
    // reset menu. Its actions carry out the command when triggered.
    std::unique_ptr<QMenu> MakeContextMenu();

    // The picture, brought up to date (for tests and printing previews).
    const QImage& Picture();
    const QImage& Overlay() const noexcept { return overlay_; }
    // The picture with the overlay and the marks, as the next paint shows it.
    QImage Frame();
    // How many threads draw a whole picture, each its band of rows: 0 (the
    // default) as many as the machine has, up to 12; 1 draws on the
    // calling thread alone.
    void SetPictureThreads(int threads) noexcept { picture_.SetThreads(threads); }
    // Entities the last drawing of the picture drew (a whole picture is
    // drawn in bands: an entity across two bands counts twice).
    int LastDrawnCount() const noexcept { return picture_.LastDrawnCount(); }

signals:
    // The cursor over the drawing, in paper millimetres (the point a command
    // would get: snapped and constrained while one runs).
    void cursorMoved(double paperX, double paperY);
    void shiftChanged(bool down);
    // Zoom or origin changed (the main window's scale and scroll bars).
    void viewChanged();
    // The command took a press, an entry or a back step, or a selection:
    // its guide text and menu states may have changed.
    void commandStepped();
    // Esc (or the menu) ended the command.
    void commandEnded();
    // A part of the picture could not be drawn (what failed, in the
    // program's words); the rest is shown.
    void drawingFailed(const QString& text);
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class WindowCanvas;
    enum class Drag { None, Select, ZoomWindow };

    void EnsurePicture();
    void ClearOverlayAndRedrawTemp();
    void SetShift(bool down);
    bool CommandTakesMouse() const;
    bool SelectionRequested() const;
    void HandleMove(const QPointF& device);
    void SelectAt(const QPointF& device, bool add);
    void SelectWindow(const QRectF& device, bool add);
    void ClearSelection();
    void AfterCommandCall();
    void ConfirmOrEntry();

    OpenDrawing& drawing_;
    CViewInfo view_;
    std::uint32_t rubberColour_ = 0xFFFFFF;
    int pickMode_ = 0;
    bool shiftDown_ = false;
    SnapSettings snap_;
    SnapResult lastSnap_;
    bool showSnap_ = false;

    DrawingPicture picture_;
    QImage overlay_;
    bool docDirty_ = true;
    bool viewDirty_ = true;
    bool fitted_ = false;

    bool panning_ = false;
    QPoint panStart_;
    CDPoint panOrigin_;
    int wheelRest_ = 0;
    Drag drag_ = Drag::None;
    bool zoomWindowPending_ = false;
    QPointF dragStart_;
    QPointF dragNow_;
    bool dragMoved_ = false;
    QPointF lastCursor_;
};

} // namespace tarvek::cad
