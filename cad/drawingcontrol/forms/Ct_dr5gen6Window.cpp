/*
 * Turns Qt events into pixel positions and scroll codes for the control, which calls back through
 * the surface overrides, possibly while the handler is still running. The wheel, middle-press,
 * move and scroll bar handlers hold a ViewEvent, so an Invalidate without erasing that arrives
 * inside one marks a view paint, while other requests mark a full one. paintEvent consumes both
 * marks and keeps the old pixels only if the drawing still matches what it painted last. Attach
 * links control and window in both constructors, Create fixes borders and bars at the first show,
 * and the destructor undoes the link.
 */
#include "cad/drawingcontrol/forms/Ct_dr5gen6Window.h"

#include "common/forms/ApplicationTitle.h"
#include "common/forms/QtText.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdlib>

namespace tarvek::cad {

namespace {

// One notch in the units of QWheelEvent::angleDelta, which counts eighths of a degree: 15 degrees
// x 8 = 120. The control is handed the same amount, signed, for each notch.
constexpr int kCtrlWindowWheelNotch = 120;
// The menu opens this far right of and below the click, the keyboard's menu
// this far inside the client area's corner.
constexpr int kCtrlWindowMenuOffset = 4;
constexpr int kCtrlWindowKeyMenuOffset = 5;

} // namespace

// Marks the time in which the control handles a view-moving event. It counts instead of setting a
// flag, so a scope opened inside another does not end the outer one early. Copying is deleted to
// keep one decrement for each increment.
class Ct_dr5gen6Window::ViewEvent {
public:
    explicit ViewEvent(Ct_dr5gen6Window& window) : window_(window) { ++window_.viewEvents_; }
    ~ViewEvent() { --window_.viewEvents_; }
    ViewEvent(const ViewEvent&) = delete;
    ViewEvent& operator=(const ViewEvent&) = delete;

private:
    Ct_dr5gen6Window& window_;
};

// own_ is declared before control_ in the class, so it is already built when control_ takes its
// pointer; swapping the two members would read own_ too early.
Ct_dr5gen6Window::Ct_dr5gen6Window(QWidget* parent)
    : QAbstractScrollArea(parent), own_(std::make_unique<Ct_dr5gen6Ctrl>()), control_(own_.get())
{
    Attach();
}

// own_ stays null here, so the borrowed control is not destroyed with the window.
Ct_dr5gen6Window::Ct_dr5gen6Window(Ct_dr5gen6Ctrl& control, QWidget* parent)
    : QAbstractScrollArea(parent), control_(&control)
{
    Attach();
}

Ct_dr5gen6Window::~Ct_dr5gen6Window()
{
    // Done in the body, while the window is still whole: a borrowed control lives on and would
    // keep pointers to a dead window, and an owned one is destroyed only after this body.
    control_->SetSurface(nullptr);
    control_->SetMessageSink(nullptr);
}

void Ct_dr5gen6Window::Attach()
{
    control_->SetSurface(this);
    control_->SetMessageSink(this);
    // The control's own drawing: no sheet outline, only what the host built.
    picture_.SetSheetOutline(false);
    // paintEvent covers the viewport with an image of the same size, so Qt need not erase the
    // background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lambdas capture `horizontal` by value, because the loop variable is gone by the time a
    // bar sends a signal.
    for (const bool horizontal : {true, false}) {
        QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
        // The bars move only where the control puts them: their own steps
        // would carry the thumb away from the view's scroll position.
        bar->setSingleStep(0);
        bar->setPageStep(0);
        bar->setRange(0, 0);
        // The signal comes even when a zero step leaves the slider where it was, so arrow and
        // trough clicks still reach the control.
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, horizontal](int action) { OnScrollAction(horizontal, action); });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, horizontal] { OnSliderReleased(horizontal); });
    }
}

void Ct_dr5gen6Window::Create()
{
    // A thin sunken edge for StaticBorder, a deeper one for ClientBorder;
    // both add up as the two edges of a window would.
    const int edge = (control_->StaticBorder() ? 1 : 0) + (control_->ClientBorder() ? 2 : 0);
    // StaticBorder alone gives a width of 1, ClientBorder alone 2, both together 3.
    if (edge == 0) {
        setFrameStyle(QFrame::NoFrame);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(edge);
    }
    // AlwaysOn instead of AsNeeded: a bar whose range is still 0 to 0 would otherwise be hidden,
    // and the viewport would change size whenever the range did.
    const Qt::ScrollBarPolicy bars = control_->WantsScrollBars() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
}

void Ct_dr5gen6Window::showEvent(QShowEvent* event)
{
    // Showing the window again after hiding it must not run Create a second time. It runs before
    // the base class handles the event.
    if (!created_) {
        created_ = true;
        Create();
    }
    QAbstractScrollArea::showEvent(event);
}

// --- ControlSurface ----------------------------------------------------------------

void Ct_dr5gen6Window::Invalidate(bool erase)
{
    // Marks pile up until the next paint, and a full one wins: a pan followed by a host update
    // before Qt paints leaves both set, and paintEvent then draws the picture whole.
    if (erase || viewEvents_ == 0)
        fullPaint_ = true;
    else
        viewPaint_ = true;
    viewport()->update();
}

int Ct_dr5gen6Window::ClientWidth() const
{
    // The viewport's size leaves out the frame and the scroll bars, and it matches the pixel
    // positions the mouse handlers pass on.
    return viewport()->width();
}

int Ct_dr5gen6Window::ClientHeight() const
{
    return viewport()->height();
}

void Ct_dr5gen6Window::SetScrollRanges(int min, int max)
{
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // setRange may clamp the bar's value; with signals blocked, that change does not come back
        // as a scroll.
        const QSignalBlocker quiet(bar);
        bar->setRange(min, max);
    }
}

void Ct_dr5gen6Window::SetScrollPositions(int x, int y, bool redraw)
{
    const int values[2] = {x, y};
    QScrollBar* bars[2] = {horizontalScrollBar(), verticalScrollBar()};
    for (int k = 0; k < 2; ++k) {
        // With signals live, setSliderPosition could raise a SliderMove action and re-enter
        // OnScrollAction while the control is still placing the bars. Both setters clamp to the
        // current range, so a wider range has to be set before the position.
        const QSignalBlocker quiet(bars[k]);
        // The slider's position too: inside one of the bar's own actions
        // the bar takes its value from there once the action is handled.
        bars[k]->setSliderPosition(values[k]);
        bars[k]->setValue(values[k]);
        if (redraw)
            bars[k]->update();
    }
}

void Ct_dr5gen6Window::ReleaseMouseCapture()
{
    // A grab held by another widget is left alone.
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
}

void Ct_dr5gen6Window::ShowAboutBox()
{
    QDialog box(this);
    box.setObjectName(QStringLiteral("t_dr5gen6AboutBox"));
    box.setWindowTitle(forms::qs(kAboutCaption));
    auto* icon = new QLabel(&box);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto* text = new QLabel(forms::qs(kAboutText), &box);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto* column = new QVBoxLayout(&box);
    column->addLayout(row);
    column->addWidget(ok, 0, Qt::AlignRight);
    // exec runs its own event loop and returns only once the box is closed. The labels, button and
    // layouts belong to the box and go with it.
    box.exec();
}

// --- MessageSink ------------------------------------------------------------------------

void Ct_dr5gen6Window::Tell(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, forms::ApplicationTitle(), forms::qs(text), QMessageBox::Ok, this);
    box.exec();
}

void Ct_dr5gen6Window::TellPaintFailure()
{
    const QString failure = picture_.TakeFailure();
    // A clean paint resets the memory. Failures A, A, none, A are told twice; A, B, A are told
    // three times, because only the last one told is compared.
    if (failure.isEmpty()) {
        toldFailure_.clear();
        return;
    }
    // A drawing that fails once fails at every paint: said once, until a
    // paint succeeds again.
    if (failure == toldFailure_)
        return;
    toldFailure_ = failure;
    // The timer's lambda carries its own copy, since toldFailure_ may have changed by the time it
    // runs. The window is the timer's context object, so the message is dropped if the window goes
    // first.
    const std::string text = forms::u8(QStringLiteral("図面の一部を描けませんでした: ") + failure);
    // Not from inside the paint: a modal box there would paint again.
    QTimer::singleShot(0, this, [this, text] { Tell(text); });
}

// --- painting ------------------------------------------------------------------------------

void Ct_dr5gen6Window::paintEvent(QPaintEvent*)
{
    // Comes before the document and the view are read below, so that the paint uses the view as
    // prepared.
    control_->PrepareViewForPaint();
    const CZelWinDoc& document = control_->Document();
    const DrawingData& data = document.Data();
    const int count = data.Manage().GetStrokeList().GetCount();
    const int lineTypes = data.lineTypes.GetSize();
    // Catches a replaced document or drawing and added or removed entities. An edit in place
    // leaves all four values equal and relies on the full mark. The initial nulls and -1 make the
    // first paint differ.
    const bool same = paintedDocument_ == &document && paintedData_ == &data && paintedCount_ == count &&
                      paintedLineTypes_ == lineTypes;
    // With neither mark set, Qt itself asked for the paint, for instance after a resize, and the
    // picture is drawn whole too.
    if (fullPaint_ || !viewPaint_ || !same)
        picture_.Invalidate();
    // Cleared before drawing, so a request made during Update counts for the next paint.
    fullPaint_ = false;
    viewPaint_ = false;
    paintedDocument_ = &document;
    paintedData_ = &data;
    paintedCount_ = count;
    paintedLineTypes_ = lineTypes;
    // Ground and colour type go in before Update, which draws with them.
    picture_.SetGround(control_->BackColor());
    picture_.SetColorType(control_->ColorType());
    picture_.Update(data, control_->View(), viewport()->size());
    QPainter painter(viewport());
    painter.drawImage(QPoint(0, 0), picture_.Image());
    TellPaintFailure();
}

void Ct_dr5gen6Window::scrollContentsBy(int, int)
{
    // The view moves through the control; the bars only show where it is.
}

// --- the mouse -----------------------------------------------------------------------------

void Ct_dr5gen6Window::wheelEvent(QWheelEvent* event)
{
    if (control_->MouseWheelMode() == 0) {
        // Dropped so that a leftover fraction does not count once the wheel is switched on.
        // Ignoring the event offers it to the parent widget.
        wheelRest_ = 0;
        event->ignore();
        return;
    }
    // Whole notches only: a fine wheel's or a touch pad's fractions add up
    // to one, and a sideways tilt (no vertical delta) is no zoom.
    wheelRest_ += event->angleDelta().y();
    // Deltas of 50, 50 and 50 add up to 150: one notch, with 30 kept. Division truncates toward
    // zero, so -150 gives -1 and keeps -30.
    const int notches = wheelRest_ / kCtrlWindowWheelNotch;
    wheelRest_ -= notches * kCtrlWindowWheelNotch;
    const QPoint at = event->position().toPoint();
    const ViewEvent scope(*this);
    for (int k = 0; k < std::abs(notches); ++k)
        control_->OnMouseWheel(notches > 0 ? kCtrlWindowWheelNotch : -kCtrlWindowWheelNotch, at.x(), at.y());
    // Accepted even when no whole notch was reached, so the parent does not scroll on the
    // fractions.
    event->accept();
}

void Ct_dr5gen6Window::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::MiddleButton) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        const ViewEvent scope(*this);
        control_->OnMiddleButtonDown(at.x(), at.y());
        return;
    }
    if (event->button() == Qt::RightButton) {
        // The pointer keeps the menu alive while exec waits for a choice and deletes it
        // afterwards.
        const std::unique_ptr<QMenu> menu = MakeContextMenu();
        menu->exec(ContextMenuPoint(at));
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void Ct_dr5gen6Window::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Mouse tracking is not turned on here, so moves normally come only while a button is held.
    // Which of them pan is left to the control.
    const ViewEvent scope(*this);
    control_->OnMouseMove(at.x(), at.y());
}

void Ct_dr5gen6Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        control_->OnMiddleButtonUp();
        viewport()->unsetCursor();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void Ct_dr5gen6Window::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button's press opens the menu itself; only the keyboard's
    // menu key comes here.
    if (event->reason() != QContextMenuEvent::Keyboard) {
        // Accepted, or the event would pass to the parent, which might open a menu of its own.
        event->accept();
        return;
    }
    const std::unique_ptr<QMenu> menu = MakeContextMenu();
    menu->exec(viewport()->mapToGlobal(QPoint(kCtrlWindowKeyMenuOffset, kCtrlWindowKeyMenuOffset)));
}

QPoint Ct_dr5gen6Window::ContextMenuPoint(const QPoint& client) const
{
    return viewport()->mapToGlobal(client) + QPoint(kCtrlWindowMenuOffset, kCtrlWindowMenuOffset);
}

std::unique_ptr<QMenu> Ct_dr5gen6Window::MakeContextMenu()
{
    // The window is the parent as well, but deleting the menu through the pointer removes it from
    // the parent's children, so it is not deleted twice if the pointer goes first.
    auto menu = std::make_unique<QMenu>(this);
    QAction* reset = menu->addAction(forms::qs("初期状態に戻す"));
    reset->setData(Ct_dr5gen6Ctrl::kResetViewCommandId);
    // Runs without a ViewEvent, so a repaint that ResetView asks for draws the picture whole.
    connect(reset, &QAction::triggered, this, [this] { control_->ResetView(); });
    return menu;
}

// --- the scroll bars ---------------------------------------------------------------------

void Ct_dr5gen6Window::OnScrollAction(bool horizontal, int action)
{
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    ScrollCode code = ScrollCode::EndScroll;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        code = ScrollCode::LineUp;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        code = ScrollCode::LineDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = ScrollCode::PageUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = ScrollCode::PageDown;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = ScrollCode::Top;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = ScrollCode::Bottom;
        break;
    case QAbstractSlider::SliderMove:
        code = ScrollCode::ThumbTrack;
        break;
    // SliderNoAction and unknown actions end here, so the initial EndScroll is not sent from this
    // method.
    default:
        return;
    }
    // During this signal the slider position already holds the action's outcome, while the bar's
    // value is still the old one.
    const int position = bar->sliderPosition();
    {
        const ViewEvent scope(*this);
        if (horizontal)
            control_->OnHScroll(code, position);
        else
            control_->OnVScroll(code, position);
    }
    // A thumb being dragged is left under the user's pointer; OnSliderReleased reports where it
    // was let go.
    if (code != ScrollCode::ThumbTrack) {
        // What the control did not move (the ends, a mode without
        // scrolling) the bar does not show moved either.
        const QSignalBlocker quiet(bar);
        bar->setSliderPosition(horizontal ? control_->ScrollX() : control_->ScrollY());
    }
}

void Ct_dr5gen6Window::OnSliderReleased(bool horizontal)
{
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    // Read once, before the control can move the bar through SetScrollPositions, so both codes
    // report the place where the thumb was dropped.
    const int position = bar->sliderPosition();
    const ViewEvent scope(*this);
    if (horizontal) {
        control_->OnHScroll(ScrollCode::ThumbPosition, position);
        control_->OnHScroll(ScrollCode::EndScroll, position);
    } else {
        control_->OnVScroll(ScrollCode::ThumbPosition, position);
        control_->OnVScroll(ScrollCode::EndScroll, position);
    }
}

} // namespace tarvek::cad
