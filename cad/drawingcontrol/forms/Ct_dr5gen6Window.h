#pragma once
// The window of one drawing control: shows the control's drawing through
// the CAD program's own picture (DrawingPicture), so that both windows draw
// alike, and hands the user's wheel, scroll bars, middle button and right
// button to the control, which decides what they do to its view.
//
// The window is "created" when it is first shown, as the control's host
// sets it up before: the borders (StaticBorder a thin sunken edge,
// ClientBorder a deeper one) and the scroll bars (only when the control
// wants them then: mouse-wheel mode 1) are taken at that moment and kept.
//
// The picture is kept between paints and only a pan or a scroll moves its
// pixels; every other paint (the host's UpdateView, a load, a zoom, the
// window uncovered) draws it whole, because the host changes the drawing
// through the control's members without telling the window.
//
// Failures of the control's file members are told in a message box with
// an OK button only; a part of the drawing that cannot be painted is told
// the same way, once, after the paint.

#include "cad/drawingcontrol/engine/ControlSurface.h"
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"

#include "platform/cadhost/forms/DrawingPicture.h"

#include <QAbstractScrollArea>
#include <QString>

#include <memory>

class QMenu;

namespace tarvek::cad {

class Ct_dr5gen6Window : public QAbstractScrollArea, public ControlSurface, public MessageSink {
    Q_OBJECT
public:
    // The about box's caption and its text.
    static constexpr const char* kAboutCaption = "t_dr5gen6 Control のバージョン情報";
    static constexpr const char* kAboutText = "t_dr5gen6 Control, Version 1.0";

    // A window with a control of its own.
    explicit Ct_dr5gen6Window(QWidget* parent = nullptr);
    // A window showing `control`, which must outlive it; the control's
    // surface and message sink are this window until it goes.
    explicit Ct_dr5gen6Window(Ct_dr5gen6Ctrl& control, QWidget* parent = nullptr);
    ~Ct_dr5gen6Window() override;

    Ct_dr5gen6Ctrl& Control() noexcept { return *control_; }
    const Ct_dr5gen6Ctrl& Control() const noexcept { return *control_; }

    // The right button's menu: the one item 32769 "初期状態に戻す", which
    // resets the control's view when triggered.
    std::unique_ptr<QMenu> MakeContextMenu();
    // Where the menu opens for a click at `client` (client pixels): the
    // click's screen point moved by (4, 4).
    QPoint ContextMenuPoint(const QPoint& client) const;

    // What the last paint showed.
    const QImage& Picture() const noexcept { return picture_.Image(); }

    // --- ControlSurface --------------------------------------------------------
    void Invalidate(bool erase) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetScrollRanges(int min, int max) override;
    void SetScrollPositions(int x, int y, bool redraw) override;
    void ReleaseMouseCapture() override;
    void ShowAboutBox() override;

    // --- MessageSink --------------------------------------------------------------
    void Tell(const std::string& text) override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // A view change the control asks a paint for while this runs moves the
    // kept picture instead of drawing it anew.
    class ViewEvent;

    void Attach();
    void Create();
    void OnScrollAction(bool horizontal, int action);
    void OnSliderReleased(bool horizontal);
    void TellPaintFailure();

    std::unique_ptr<Ct_dr5gen6Ctrl> own_;
    Ct_dr5gen6Ctrl* control_;
    DrawingPicture picture_;
    bool created_ = false;
    int viewEvents_ = 0;
    // A paint asked for outside a view change (or with erasing) is due.
    bool fullPaint_ = true;
    // A view change asked for the next paint.
    bool viewPaint_ = false;
    // What the drawing was at the last paint: another document, drawing or
    // entity count draws the picture anew even after a view change.
    const void* paintedDocument_ = nullptr;
    const void* paintedData_ = nullptr;
    int paintedCount_ = -1;
    int paintedLineTypes_ = -1;
    int wheelRest_ = 0;
    // The paint failure last told, not told again until a paint succeeds.
    QString toldFailure_;
};

} // namespace tarvek::cad
