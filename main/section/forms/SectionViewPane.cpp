/*
 * Sets a section view between a copy row and a bottom bar and connects both to it. layers_ is the
 * pane's own copy of the drawing: the drawing methods change it, then Refresh or ShowSearchPattern
 * hands it to the view, so a layer altered only on the view is overwritten by the next Refresh.
 * Mouse positions go to mouse_ in frame units. A button release is passed on as `released`, and it
 * reaches mouse_ only when Release is called, which also applies any zoom that results.
 */
#include "main/section/forms/SectionViewPane.h"

#include "common/forms/QtText.h"
#include "main/section/engine/DisplayRange.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>

namespace tarvek::section {

SectionViewPane::SectionViewPane(const SlopeSection& section, SectionDrawingParts drawing, QWidget* parent,
                                 std::filesystem::path pictureFolder)
    : QWidget(parent), section_(section), drawing_(std::move(drawing)), pictureFolder_(std::move(pictureFolder))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* copyRow = new QHBoxLayout;
    auto* copyView = new QPushButton(QStringLiteral("コピー"), this);
    copyView->setObjectName("CmdTikeiCopy");
    copyView->setToolTip(QStringLiteral("地形をコピー"));
    connect(copyView, &QPushButton::clicked, this, &SectionViewPane::copyRequested);
    commands_.push_back(copyView);
    // The hint band of the mouse input sits over the view, where the clicks
    // go, leaving the bottom bar to the coordinate read-out.
    shiftHint_ = new QLabel(QStringLiteral("Shiftキーを押しながらクリックすると一番近い点を取得します"), this);
    shiftHint_->setObjectName("LblShiftHint");
    // The width is pinned to that of the full text, so the layout cannot squeeze the hint when the
    // pane is narrow.
    shiftHint_->setMinimumWidth(shiftHint_->sizeHint().width());
    shiftHint_->hide();
    copyRow->addWidget(shiftHint_);
    copyRow->addStretch();
    copyRow->addWidget(copyView);
    layout->addLayout(copyRow);
    view_ = new SectionView(this);
    view_->setObjectName("vsDraw1");
    layout->addWidget(view_, 1);
    layout->addWidget(buildBottomBar());

    // These connections must follow buildBottomBar, which creates readOut_; the mouseLeft
    // connection below needs it as an existing receiver.
    connect(view_, &SectionView::mousePressed, this,
            [this](const SectionMouseEvent& e) { mouse_.Down(e.frame.x(), e.frame.y()); });
    connect(view_, &SectionView::mouseMoved, this, [this](const SectionMouseEvent& e) {
        mouse_.Move(e.frame.x(), e.frame.y());
        readOut_->setText(tarvek::forms::qs(CoordinateReadout(e.section.x(), e.section.y())));
    });
    // Off the view the read-out names no position.
    connect(view_, &SectionView::mouseLeft, readOut_, &QLabel::clear);
    connect(view_, &SectionView::mouseReleased, this, &SectionViewPane::released);
}

QWidget* SectionViewPane::buildBottomBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName("vsElastic3");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The toggle is a picture button that stays down while scaffolds are drawn.
    scaffold_ = new QToolButton(bar);
    scaffold_->setObjectName("ChkDrawAshiba");
    scaffold_->setCheckable(true);
    scaffold_->setToolTip(QStringLiteral("足場の描画を行う"));
    SetScaffoldButtonPicture(false);
    // `clicked` comes from the user's action and not from setChecked, so ShowScaffoldToggle can
    // change the state without emitting scaffoldClicked.
    connect(scaffold_, &QToolButton::clicked, this, [this](bool checked) {
        SetScaffoldButtonPicture(checked);
        emit scaffoldClicked();
    });
    zoom_ = new QPushButton(bar);
    zoom_->setObjectName("CmdZoom");
    zoom_->setToolTip(QStringLiteral("図形の拡大"));
    SetButtonPicture(zoom_, "G+.gif", QStringLiteral("拡"));
    // The button's focus changes are seen through eventFilter, which swaps the picture while the
    // button has the focus.
    zoom_->installEventFilter(this);
    connect(zoom_, &QPushButton::clicked, this, &SectionViewPane::zoomPressed);
    zoomBack_ = new QPushButton(bar);
    zoomBack_->setObjectName("Command29");
    zoomBack_->setToolTip(QStringLiteral("元のサイズに戻す"));
    SetButtonPicture(zoomBack_, "G-.gif", QStringLiteral("縮"));
    connect(zoomBack_, &QPushButton::pressed, this,
            [this] { SetButtonPicture(zoomBack_, "G-2.gif", QStringLiteral("縮")); });
    connect(zoomBack_, &QPushButton::released, this,
            [this] { SetButtonPicture(zoomBack_, "G-.gif", QStringLiteral("縮")); });
    connect(zoomBack_, &QPushButton::clicked, this, &SectionViewPane::zoomReset);
    range_ = new QPushButton(QStringLiteral("表示範囲"), bar);
    range_->setObjectName("CmdScaleRange");
    range_->setToolTip(QStringLiteral("範囲の変更を行う"));
    connect(range_, &QPushButton::clicked, this, &SectionViewPane::rangeRequested);
    progressBar_ = new QProgressBar(bar);
    progressBar_->setObjectName("ProgressBar1");
    progressBar_->hide();
    stop_ = new QPushButton(QStringLiteral("中断"), bar);
    stop_->setObjectName("QuitCalcButton");
    stop_->hide();
    connect(stop_, &QPushButton::clicked, this, &SectionViewPane::stopRequested);
    readOut_ = new QLabel(bar);
    readOut_->setObjectName("Label_ShowXY");
    readOut_->setMinimumWidth(180);
    close_ = new QPushButton(QStringLiteral("閉じる"), bar);
    close_->setObjectName("CmdClose");
    connect(close_, &QPushButton::clicked, this, &SectionViewPane::closeRequested);
    row->addWidget(scaffold_);
    row->addWidget(zoom_);
    row->addWidget(zoomBack_);
    row->addWidget(range_);
    row->addWidget(readOut_, 1);
    row->addWidget(progressBar_, 1);
    row->addWidget(stop_);
    row->addWidget(close_);
    commands_.insert(commands_.end(), {scaffold_, zoom_, zoomBack_, range_, close_});
    return bar;
}

void SectionViewPane::Refresh()
{
    // The view appends names it does not know, so the first Refresh on an empty view fixes the
    // painting order, with the marker on top. The lists are copied, because layers_ must keep its
    // contents for the next partial change.
    view_->setLayer("Background", layers_.Background);
    view_->setLayer("Strata", layers_.Strata);
    view_->setLayer("Lines", layers_.Lines);
    view_->setLayer("SlopeRanges", layers_.SlopeRanges);
    view_->setLayer("Result", layers_.Result);
    view_->setLayer("Marker", layers_.Marker);
}

void SectionViewPane::RedrawAll(int currentLine)
{
    // The strata and the search pattern belong to the former state of the section and are emptied
    // before the redraw. The transform is read from the view, so a new display range has to be set
    // there before this call.
    layers_.Strata.clear();
    layers_.Result.clear();
    RedrawSection(section_, currentLine, view_->transform(), drawing_, layers_);
    Refresh();
}

void SectionViewPane::RedrawLine(int line)
{
    // The existing list of lines is passed on without being cleared, and the strata, the result
    // and the marker stay as they are, unlike in RedrawAll.
    DrawSectionLine(section_, line, kRedLine, view_->transform(), drawing_, layers_.Lines);
    Refresh();
}

void SectionViewPane::MarkPoint(double x, double y)
{
    // Clearing first means that one marked point is shown at a time.
    layers_.Marker.clear();
    // The qualifier is needed: inside this method the plain name finds the member and hides the
    // free function.
    section::MarkPoint(layers_.Marker, view_->transform(), x, y);
    Refresh();
}

void SectionViewPane::ShowSearchPattern(const DisplayList& pattern)
{
    // The pattern is kept in layers_ so that a later Refresh shows it again. Only this one layer
    // goes to the view, which spares copying the others for each pattern.
    layers_.Result = pattern;
    view_->setLayer("Result", layers_.Result);
}

void SectionViewPane::SetShiftHintVisible(bool visible)
{
    shiftHint_->setVisible(visible);
}

void SectionViewPane::ResetZoom()
{
    // mouse_ counts zoom steps separately from the view's percentage, so both are reset together;
    // otherwise the next step would start from a zoom no longer shown.
    mouse_.ResetZoom();
    view_->resetZoom();
}

void SectionViewPane::zoomPressed()
{
    // When mouse_ refuses to arm, neither the signal nor the cursor change follows.
    if (!mouse_.ArmZoom())
        return;
    emit zoomArmed();
    // The pointer is set after the signal, so a directly connected slot that changes the pointer
    // does not undo the zoom cursor.
    view_->setPointer(SectionView::Pointer::Custom);
}

void SectionViewPane::zoomReset()
{
    view_->setPointer(SectionView::Pointer::Default);
    ResetZoom();
}

MouseUpAction SectionViewPane::Release(MouseUpContext context, const SectionMouseEvent& event, int currentLine)
{
    // `context` is a copy, so the caller's object stays unchanged, and whatever viewport size it
    // held is replaced by the current one before mouse_ uses it.
    context.ViewWidth = view_->viewport()->width();
    context.ViewHeight = view_->viewport()->height();
    const MouseUpAction action =
        mouse_.Up(context, event.frame.x(), event.frame.y(), section_, currentLine, view_->transform());
    // The zoom goes before the scroll position because it sets the ranges that limit that
    // position. The action is returned in either case, so the caller can act on the rest of it.
    if (action.ZoomPercent) {
        view_->setZoom(*action.ZoomPercent);
        view_->setScroll(action.Scroll.Left, action.Scroll.Top);
        view_->setPointer(SectionView::Pointer::Default);
    }
    return action;
}

void SectionViewPane::SetProgressVisible(bool visible)
{
    progressBar_->setVisible(visible);
    stop_->setVisible(visible);
    // The read-out and the progress bar share the stretching part of the row, so one gives way to
    // the other.
    readOut_->setVisible(!visible);
}

void SectionViewPane::SetProgressRange(int maximum)
{
    // A maximum of 0 makes QProgressBar show a busy indicator without a percentage.
    progressBar_->setRange(0, maximum);
    progressBar_->setValue(0);
}

void SectionViewPane::SetProgressValue(int value)
{
    progressBar_->setValue(value);
}

void SectionViewPane::ShowScaffoldToggle(bool shown)
{
    scaffold_->setVisible(shown);
    // Visibility and state change together, so DrawScaffold answers false once the toggle has been
    // hidden here. setChecked does not emit `clicked`, which is why the picture is set explicitly
    // below.
    scaffold_->setChecked(shown);
    SetScaffoldButtonPicture(shown);
}

void SectionViewPane::SetButtonPicture(QAbstractButton* button, std::string_view file, const QString& text)
{
    // The pictures are drawn as SVG; a bitmap of the name given, where one
    // is installed, is taken first.
    std::filesystem::path picture;
    if (!pictureFolder_.empty()) {
        // With an error code the file checks do not throw; a missing folder or one that cannot be
        // read counts as no picture, and the text is used.
        std::error_code ec;
        const std::filesystem::path named = pictureFolder_ / std::string(file);
        // "G+.gif" is looked for first, then "G+.svg". For a name that already ends in .svg, such
        // as the scaffold pictures, both checks concern the same file.
        const std::filesystem::path drawn = std::filesystem::path(named).replace_extension(".svg");
        if (std::filesystem::is_regular_file(named, ec))
            picture = named;
        else if (std::filesystem::is_regular_file(drawn, ec))
            picture = drawn;
    }
    if (picture.empty()) {
        // The icon is cleared so that an earlier picture does not remain beside the text.
        button->setIcon(QIcon());
        button->setText(text);
        return;
    }
    button->setIcon(QIcon(QString::fromStdString(picture.string())));
    button->setIconSize(QSize(24, 24));
}

void SectionViewPane::SetScaffoldButtonPicture(bool on)
{
    SetButtonPicture(scaffold_, on ? "Ashiba1.svg" : "Ashiba2.svg", QStringLiteral("足場"));
}

bool SectionViewPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == zoom_) {
        // Once the last zoom step is reached, gaining focus no longer changes the picture; losing
        // focus restores the plain one at any step.
        if (event->type() == QEvent::FocusIn && mouse_.ZoomSteps() < kMaxZoomSteps)
            SetButtonPicture(zoom_, "G+2.gif", QStringLiteral("拡"));
        else if (event->type() == QEvent::FocusOut)
            SetButtonPicture(zoom_, "G+.gif", QStringLiteral("拡"));
    }
    // The event is only observed: the base class decides the result, so the button still receives
    // its own focus events.
    return QWidget::eventFilter(watched, event);
}

bool SectionViewPane::DrawScaffold() const
{
    return scaffold_->isChecked();
}

} // namespace tarvek::section
