/*
 * Runs the modeless window that supplies the accessory command with the element to place and the
 * way to place it. The element is owned here and built again from the active tab's page at the
 * start, on a tab change, when a page asks for it and when the mouse leaves the window. Every way
 * of closing saves both pages and then queues one notice to the command. The owner calls
 * OnInitDialog after construction to load the pages, and Detach if the command goes first, after
 * which no element is built and the host is not asked for anything.
 */
#include "cad/slopecommands/forms/rocknet/CCom131Dlg1.h"

#include "cad/slopecommands/engine/rocknet/AccessoryPageRules.h"
#include "cad/slopecommands/engine/rocknet/Com131.h"
#include "cad/slopecommands/forms/common/CT_Edit.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"

#include "common/forms/QtMessageSink.h"
#include "platform/cadcmd/HostView.h"
#include "platform/widgets/NumberBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace tarvek::cad::slope {

namespace {

// Room below the controls for the red request.
constexpr int kCom131DlgBottomRoom = 56;

} // namespace

CCom131Dlg1::CCom131Dlg1(RocknetLibrary& library, HostView& host, QWidget* parent)
    : QDialog(parent), library_(library), host_(host)
{
    setWindowTitle(QString::fromUtf8(kCom131DlgCaption));
    setModal(false);
    // Made before the fields because the spacing field is given a pointer to it below.
    box_ = std::make_unique<forms::QtMessageSink>(this, QApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, kCom131DlgBottomRoom);

    auto* modes = new QHBoxLayout;
    single_ = new QRadioButton(QStringLiteral("単独追加"), this);
    multiple_ = new QRadioButton(QStringLiteral("複数追加"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(single_, 0);
    group->addButton(multiple_, 1);
    modes->addWidget(single_);
    modes->addWidget(multiple_);
    layout->addLayout(modes);

    auto* row = new QGridLayout;
    auto* intervalLabel = new QLabel(QString::fromUtf8(kCom131SpacingRange.caption), this);
    interval_ = new CT_Edit(CT_Edit::Kind::Number, this);
    interval_->numberBox()->setDecimals(kCom131SpacingRange.decimals);
    interval_->numberBox()->setRange(kCom131SpacingRange.minimum, kCom131SpacingRange.maximum);
    Message refusal;
    refusal.text = Com131RangeMessage(kCom131SpacingRange);
    refusal.icon = MessageIcon::Exclamation;
    interval_->numberBox()->setRefusalMessage(refusal);
    interval_->numberBox()->setMessageSink(box_.get());
    intervalLabel->setBuddy(interval_->entry());
    centering_ = new QCheckBox(QStringLiteral("中央寄せ"), this);
    row->addWidget(intervalLabel, 0, 0);
    row->addWidget(interval_, 0, 1);
    row->addWidget(new QLabel(QStringLiteral("ｍ"), this), 0, 2);
    row->addWidget(centering_, 0, 3);
    layout->addLayout(row);

    tabs_ = new QTabWidget(this);
    ropePage_ = new CCom131PageDlg1(library_, tabs_);
    accessoryPage_ = new CCom131PageDlg2(library_, tabs_);
    accessoryPage_->SetMode(kAccessoryPagePlacementMode);
    tabs_->addTab(ropePage_, QStringLiteral("ロープ"));
    tabs_->addTab(accessoryPage_, QStringLiteral("付属品"));
    layout->addWidget(tabs_);
    // The window stays open beside the drawing; its own button closes it as
    // the close box does (a window manager may draw no close box on a tool
    // window).
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Shiftキー ： 水平／垂直に固定"), this));
    bottom->addStretch(1);
    auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    // A push button in a dialog is auto-default otherwise and could take Enter as a press of its
    // own.
    closeButton->setAutoDefault(false);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Every opening starts at multiple placement, 4.0 m, not centred.
    multiple_->setChecked(true);
    interval_->SetValueDouble(4.0);
    centering_->setChecked(false);

    connect(single_, &QRadioButton::clicked, this, &CCom131Dlg1::OnPlacementMode);
    connect(multiple_, &QRadioButton::clicked, this, &CCom131Dlg1::OnPlacementMode);
    // Connected only after both tabs were added: adding the first tab raises currentChanged(0),
    // which would overwrite the remembered tab before OnInitDialog reads it.
    connect(tabs_, &QTabWidget::currentChanged, this, &CCom131Dlg1::OnTabChanged);
}

CCom131Dlg1::~CCom131Dlg1() = default;

// Clearing command_ also disarms a notice already queued by EndCommandLater, which looks at the
// pointer only when it runs.
void CCom131Dlg1::Detach() noexcept
{
    command_ = nullptr;
    detached_ = true;
    element_.reset();
}

void CCom131Dlg1::OnInitDialog()
{
    const auto rebuild = [this] { RebuildElement(); };
    // The pages get their owner and the rebuild callback before their own initialisation, so both
    // are in place from then on.
    ropePage_->SetOwner(this, rebuild);
    accessoryPage_->SetOwner(this, rebuild);
    ropePage_->OnInitDialog();
    accessoryPage_->OnInitDialog();
    SelectTab(AccessoryMemoryOf(library_).tab);
    OnPlacementMode();
    // Needed even after SelectTab: if the remembered tab is 0 it is already current, no change
    // signal comes, and nothing would have been built.
    RebuildElement();
}

// Frees the old element first, so a pointer obtained earlier from GetElement is no longer valid
// after this call. Returns null once detached.
const CStroke* CCom131Dlg1::RebuildElement()
{
    element_.reset();
    if (detached_)
        return nullptr;
    element_ = tabs_->currentIndex() == 0 ? CreateRope() : CreateAccessory();
    return element_.get();
}

std::unique_ptr<CStroke> CCom131Dlg1::CreateRope()
{
    const double scale = host_.GetCurrentProperty(2);
    // A scale that is not positive is replaced by 1.0: 0 or -5 gives 1.0, while 250 stays 250.
    return CreateCom131Rope(ropePage_->GetChoice(), scale > 0 ? scale : 1.0, host_.GetCurrentProperty(1));
}

std::unique_ptr<CStroke> CCom131Dlg1::CreateAccessory()
{
    CCom131PageDlg2& page = *accessoryPage_;
    return CreateCom131Accessory(library_, host_, page.GetKind(), page.GetSpecIndex(), page.GetAngle(),
                                 page.GetSizeFactor());
}

void CCom131Dlg1::SelectTab(int index)
{
    // Any index other than 1 selects the rope tab, so a remembered value of -1 or 7 still opens a
    // valid page.
    tabs_->setCurrentIndex(index == 1 ? 1 : 0);
}

int CCom131Dlg1::IsMultiple() const
{
    return multiple_->isChecked() ? 1 : 0;
}

// Reads the field whatever the mode, as IsCentering does with its box; a caller has to ask
// IsMultiple to know whether the spacing applies.
double CCom131Dlg1::GetInterval() const
{
    const double v = interval_->GetValueDouble();
    // An empty field is no spacing: the row is refused by the command.
    return v == kUnsetDouble || !std::isfinite(v) ? 0.0 : v;
}

int CCom131Dlg1::IsCentering() const
{
    return centering_->isChecked() ? 1 : 0;
}

// The active tab is not saved here because OnTabChanged writes it to the library's memory at once.
void CCom131Dlg1::SavePages()
{
    ropePage_->SaveSettings();
    accessoryPage_->SaveSettings();
}

void CCom131Dlg1::OnOK()
{
    SavePages();
    // Hiding sends no close event, so the pages are not saved a second time through closeEvent.
    hide();
    EndCommandLater();
}

void CCom131Dlg1::SetMessageSink(MessageSink* sink)
{
    // The spacing field falls back to the dialog's own box on null, while the rope page is handed
    // the null as it is.
    interval_->numberBox()->setMessageSink(sink ? sink : box_.get());
    ropePage_->SetMessageSink(sink);
}

void CCom131Dlg1::EndCommandLater()
{
    // The flag is never cleared, so several ways of ending in a row, such as Enter and then a
    // close, tell the command only once.
    if (ending_)
        return;
    ending_ = true;
    // With the dialog as context object, Qt drops the queued call if the dialog is deleted before
    // it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The command may have ended meanwhile: it detached itself.
            if (RocknetAccessoryCommand* command = command_)
                command->DialogClosed();
        },
        Qt::QueuedConnection);
}

// The close button, the close box and Escape all end here.
void CCom131Dlg1::closeEvent(QCloseEvent* event)
{
    SavePages();
    QDialog::closeEvent(event);
    EndCommandLater();
}

void CCom131Dlg1::keyPressEvent(QKeyEvent* event)
{
    // Enter on the dialog's own controls confirms (the number fields move
    // the focus on themselves and never pass it here); Escape closes the
    // window as its close box does, the settings kept and the command ended.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        OnOK();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // QDialog's own Escape handling only rejects, without a close event, and would skip the
        // saving and the notice to the command.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCom131Dlg1::enterEvent(QEnterEvent* event)
{
    // The command's image is taken off the drawing before the signal goes out, so a receiver of
    // mouseEntered finds it already gone.
    if (command_)
        command_->EraseTmp();
    mouseInside_ = true;
    emit mouseEntered();
    QDialog::enterEvent(event);
}

void CCom131Dlg1::leaveEvent(QEvent* event)
{
    // Only a leave that follows an enter rebuilds, so a stray leave event does not replace the
    // element.
    if (mouseInside_) {
        RebuildElement();
        mouseInside_ = false;
    }
    QDialog::leaveEvent(event);
}

void CCom131Dlg1::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(255, 0, 0));
    painter.setBackgroundMode(Qt::TransparentMode);
    // The baseline lies in the strip kept free by the bottom margin of 56: in a window 400 high
    // the strip starts at 344 and the text stands at 360, below the controls.
    painter.drawText(10, height() - 40, QString::fromUtf8(kCom131DlgClickText));
}

void CCom131Dlg1::OnTabChanged(int index)
{
    // The index is -1 when a tab widget has no current page; that is stored as 0.
    AccessoryMemoryOf(library_).tab = index == 1 ? 1 : 0;
    RebuildElement();
}

// Only switches the spacing and centring controls on or off. Their values stay, so going to single
// placement and back brings the same spacing.
void CCom131Dlg1::OnPlacementMode()
{
    const bool multiple = multiple_->isChecked();
    interval_->SetEnableFlag(multiple ? 1 : 0);
    centering_->setEnabled(multiple);
}

} // namespace tarvek::cad::slope
