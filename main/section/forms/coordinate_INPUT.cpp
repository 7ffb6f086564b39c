#include "main/section/forms/coordinate_INPUT.h"

// The window itself: its assembly, the case it works on, and closing. Its
// parts are defined by concern in CoordinateInputLayout, CoordinateInputTables,
// CoordinateInputDrawing, CoordinateInputSearch, CoordinateInputFiles and
// CoordinateInputToolbar.

#include "common/forms/QtText.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileCommands.h"
#include "main/section/engine/SectionEdits.h"
#include "main/section/forms/SectionPicture.h"
#include "platform/widgets/CommonControl.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/SpreadGrid.h"
#include "platform/widgets/VbColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvek::section {

namespace {

using widgets::CellType;
using widgets::FlatButton;
using widgets::NumberBox;
using widgets::SpreadGrid;

} // namespace

coordinate_INPUT::coordinate_INPUT(AutoCalcWindowLinks links, QWidget* parent)
    : QWidget(parent, Qt::Window), links_(std::move(links)), patterns_(*links_.Case)
{
    setObjectName("coordinate_INPUT");
    if (links_.Messages == nullptr) {
        ownSink_ = std::make_unique<tarvek::forms::QtMessageSink>(
            this, tarvek::forms::qs(std::string(casedata::kApplicationTitle)));
        sink_ = ownSink_.get();
    } else {
        sink_ = links_.Messages;
    }
    if (!links_.Strata)
        links_.Strata = StandardStrataCheck;
    drawing_ = links_.Drawing.value_or(StandardDrawingParts());
    if (links_.Reports == nullptr) {
        ownReports_ = std::make_unique<UnavailableSectionReports>(*sink_);
        reports_ = ownReports_.get();
    } else {
        reports_ = links_.Reports;
    }
    flow_ = std::make_unique<AutoCalcFlow>(
        *links_.Case, links_.Run, AutoCalcPartners{*links_.Search, *links_.Results, patterns_, *sink_}, progress_);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName("vsElastic1");
    auto* left = new QSplitter(Qt::Vertical, panes);
    left->setObjectName("vsElastic2");
    left->addWidget(buildFlowChart());
    views_ = new QStackedWidget(left);
    views_->addWidget(buildInputView());
    // The result view holds more rows than the smallest window leaves it:
    // it scrolls rather than squeezing its fields over one another.
    auto* resultPage = new QScrollArea(views_);
    resultPage->setObjectName("ResultPage");
    resultPage->setFrameShape(QFrame::NoFrame);
    resultPage->setWidgetResizable(true);
    resultPage->setWidget(buildResultView());
    resultPage_ = resultPage;
    views_->addWidget(resultPage_);
    left->addWidget(views_);
    left->setStretchFactor(1, 1);
    auto* right = new QWidget(panes);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* copyRow = new QHBoxLayout;
    auto* copyView = new QPushButton(QStringLiteral("コピー"), right);
    copyView->setObjectName("CmdTikeiCopy");
    copyView->setToolTip(QStringLiteral("地形をコピー"));
    connect(copyView, &QPushButton::clicked, this, [this] { runCaught([this] { section::CopyPicture(*this); }); });
    commands_.push_back(copyView);
    // The hint band of the mouse input sits over the view, where the clicks
    // go, leaving the bottom bar to the coordinate read-out.
    shiftHint_ = new QLabel(QStringLiteral("Shiftキーを押しながらクリックすると一番近い点を取得します"), right);
    shiftHint_->setObjectName("LblShiftHint");
    shiftHint_->setMinimumWidth(shiftHint_->sizeHint().width());
    shiftHint_->hide();
    copyRow->addWidget(shiftHint_);
    copyRow->addStretch();
    copyRow->addWidget(copyView);
    rightLayout->addLayout(copyRow);
    view_ = new SectionView(right);
    view_->setObjectName("vsDraw1");
    rightLayout->addWidget(view_, 1);
    rightLayout->addWidget(buildBottomBar());
    panes->addWidget(left);
    panes->addWidget(right);
    panes->setStretchFactor(1, 1);
    outer->addWidget(panes);

    connect(view_, &SectionView::mousePressed, this, &coordinate_INPUT::viewPressed);
    connect(view_, &SectionView::mouseMoved, this, &coordinate_INPUT::viewMoved);
    // Off the view the read-out names no position.
    connect(view_, &SectionView::mouseLeft, readOut_, &QLabel::clear);
    connect(view_, &SectionView::mouseReleased, this,
            [this](const SectionMouseEvent& e) { runCaught([&] { viewReleased(e); }); });

    Form_Load();
    // The smallest normal size is 12630 x 8895 twips.
    setMinimumSize(widgets::twipsToPixels(12630), widgets::twipsToPixels(8895));
    resize(minimumSize());
    applyKeptSize();
}

coordinate_INPUT::~coordinate_INPUT() = default;

casedata::DesignCase& coordinate_INPUT::case_()
{
    return *links_.Case;
}

const casedata::DesignCase& coordinate_INPUT::case_() const
{
    return *links_.Case;
}

void coordinate_INPUT::explain(std::string_view form)
{
    if (links_.ShowExplanation)
        links_.ShowExplanation(this, form);
    else
        notThere();
}

void coordinate_INPUT::SetBusy(bool busy)
{
    busy_ = busy;
    inputView_->setEnabled(!busy);
    resultView_->setEnabled(!busy);
    SetWaitCursor(busy);
}

void coordinate_INPUT::BringToFront(WordOutcome outcome)
{
    if (outcome == WordOutcome::Cancelled) {
        raise();
        activateWindow();
    }
}

void coordinate_INPUT::runCaught(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        Message m;
        m.text = e.what();
        m.icon = MessageIcon::Critical;
        sink_->show(m);
    }
}

void coordinate_INPUT::notThere()
{
    ShowNotAvailable(*sink_);
}

void coordinate_INPUT::CloseWindow()
{
    hide();
    if (links_.MainWindow != nullptr) {
        links_.MainWindow->setEnabled(true);
        links_.MainWindow->activateWindow();
    }
    flow_->Close();
    mouse_.ResetZoom();
    view_->resetZoom();
    keepSize();
    const int kind = returnKind_;
    returnKind_ = 0;
    if (kind >= 1 && kind <= 3)
        links_.Commands->OpenSettings(static_cast<std::int16_t>(kind - 1));
}

void coordinate_INPUT::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    if (isVisible())
        CloseWindow();
    event->accept();
    emit unloaded();
}

void coordinate_INPUT::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateCaption();
    QWidget::changeEvent(event);
}

} // namespace tarvek::section
