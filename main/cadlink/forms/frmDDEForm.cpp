/*
 * Lays out a fixed-size window and keeps it in step with a model that the rules object owns. A
 * click or a timer tick goes to the rules, whose decision is passed straight to the server to be
 * carried out; the window itself decides nothing. In the other direction the rules reach the
 * window through the view interface, registered at the end of the constructor and withdrawn in the
 * destructor. Both partners are held by reference and must therefore outlive the window.
 */
#include "main/cadlink/forms/frmDDEForm.h"

#include "common/MessageSink.h"
#include "common/forms/ApplicationTitle.h"
#include "common/forms/FormKit.h"
#include "common/forms/WindowForeground.h"
#include "platform/widgets/VbColor.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <exception>

namespace tarvek::cadlink::forms {

namespace {

constexpr int kDdeFormWidth = 5250;
constexpr int kDdeFormMenuLeft = 180;
constexpr int kDdeFormMenuWidth = 2200;
constexpr int kDdeFormEndTimerMs = 1000;

QString ddeFormText(const std::string& text)
{
    // The length is passed along, so the text is not cut at an embedded null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ddeFormTwips(int left, int top, int width, int height)
{
    return widgets::twipsToPixels(left, top, width, height);
}

} // namespace

frmDDEForm::frmDDEForm(DdeWindowRules& rules, basDDEmodule& server, QWidget* parent)
    : QWidget(parent), rules_(rules), server_(server)
{
    setObjectName(QStringLiteral("frmDDEForm"));
    setWindowTitle(ddeFormText(std::string(kDdeWindowCaption)));
    setFont(tarvek::forms::DialogFont());
    // A fixed single border without minimise, maximise or close box: the
    // window ends through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("LabelNowTitle"));
    title_->setGeometry(ddeFormTwips(240, 120, 4575, 255));
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("CmdSelect_%1").arg(i));
        button->setGeometry(ddeFormTwips(kDdeFormMenuLeft, kDdeMenuButtonTop + kDdeMenuButtonPitch * i,
                                         kDdeFormMenuWidth, kDdeMenuButtonHeight));
        button->hide();
        // The index is captured by value, as the loop variable is gone by the time the button is
        // clicked. It is the same index as in the model's Menu array.
        connect(button, &QPushButton::clicked, this, [this, i] { server_.CarryOut(rules_.CmdSelect_Click(i)); });
        menu_[static_cast<std::size_t>(i)] = button;
    }
    infoMain_ = new QGroupBox(this);
    infoMain_->setObjectName(QStringLiteral("LabelInfoMain"));
    infoMain_->setGeometry(ddeFormTwips(2520, 540, 2535, 2715));
    for (int i = 0; i < 9; ++i) {
        auto* caption = new QLabel(infoMain_);
        caption->setObjectName(QStringLiteral("LabelInfoSub_%1").arg(i));
        auto* value = new QLabel(infoMain_);
        value->setObjectName(QStringLiteral("LabelInfoValue_%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The first pair is laid out apart: its value stands at the top of the box and its caption
        // below. The other eight are rows 240 twips apart, the last at 720 + 240 * 7 = 2400, which
        // ends at 2595 and so stays inside the box's height of 2715.
        if (i == 0) {
            caption->setGeometry(ddeFormTwips(120, 300, 2355, 375));
            value->setGeometry(ddeFormTwips(1080, 120, 1395, 195));
        } else {
            caption->setGeometry(ddeFormTwips(120, 720 + 240 * (i - 1), 1110, 180));
            value->setGeometry(ddeFormTwips(1320, 720 + 240 * (i - 1), 1155, 195));
        }
        infoCaptions_[static_cast<std::size_t>(i)] = caption;
        infoValues_[static_cast<std::size_t>(i)] = value;
    }
    remark_ = new QLabel(this);
    remark_->setObjectName(QStringLiteral("LabelRemark"));
    remark_->setGeometry(ddeFormTwips(180, 3360, 4575, kDdeRemarkHeight));
    close_ = new QPushButton(QStringLiteral("OK"), this);
    close_->setObjectName(QStringLiteral("CommandClose"));
    close_->setGeometry(ddeFormTwips(2460, kDdeCloseButtonTop, 1215, kDdeCloseButtonHeight));
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    cancel_->setGeometry(ddeFormTwips(3840, kDdeCloseButtonTop, 1215, kDdeCloseButtonHeight));
    connect(close_, &QPushButton::clicked, this, [this] { server_.CarryOut(rules_.CommandClose_Click()); });
    connect(cancel_, &QPushButton::clicked, this, [this] { server_.CarryOut(rules_.CommandCancel_Click()); });

    endTimer_ = new QTimer(this);
    endTimer_->setObjectName(QStringLiteral("TimerEndCall"));
    endTimer_->setInterval(kDdeFormEndTimerMs);
    connect(endTimer_, &QTimer::timeout, this, [this] { server_.CarryOut(rules_.TimerEndCall_Timer()); });
    // The timer runs from construction on, even while the window is still hidden, and ticks once a
    // second until SetEndTimerEnabled(false).
    endTimer_->start();

    // Only a starting size: the Refresh at the end of the constructor sets the height from the
    // model.
    setFixedSize(widgets::twipsToPixels(kDdeFormWidth), widgets::twipsToPixels(4125));
    // A tenth of the screen from its top left corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 by 1080 screen whose corner is at 0, 0 this gives 192, 108.
        move(area.left() + area.width() / 10, area.top() + area.height() / 10);
    }
    // Registered last, because the rules may call the view from now on and Refresh and
    // SetEndTimerEnabled use the child widgets and the timer without checking them for null.
    rules_.SetView(this);
    Refresh(rules_.Model());
}

frmDDEForm::~frmDDEForm()
{
    // The rules live longer than the window and would otherwise keep a pointer to a destroyed
    // view.
    rules_.SetView(nullptr);
}

// Writes the complete model into the widgets, so it can be called after whatever change without
// knowing what changed. The arrays are matched by index: the model must have an entry for each of
// the six buttons and nine caption and value pairs.
void frmDDEForm::Refresh(const DdeWindowModel& model)
{
    setWindowTitle(ddeFormText(model.Caption));
    title_->setText(ddeFormText(model.Title));
    for (std::size_t i = 0; i < menu_.size(); ++i) {
        menu_[i]->setText(ddeFormText(model.Menu[i].Caption));
        menu_[i]->setVisible(model.Menu[i].Visible);
        menu_[i]->setEnabled(model.Menu[i].Enabled);
    }
    infoMain_->setTitle(ddeFormText(model.InfoMain.Caption));
    infoMain_->setVisible(model.InfoMain.Visible);
    for (std::size_t i = 0; i < infoCaptions_.size(); ++i) {
        infoCaptions_[i]->setText(ddeFormText(model.InfoCaptions[i].Caption));
        infoCaptions_[i]->setVisible(model.InfoCaptions[i].Visible);
        infoValues_[i]->setText(ddeFormText(model.InfoValues[i].Caption));
        infoValues_[i]->setVisible(model.InfoValues[i].Visible);
    }
    remark_->setText(ddeFormText(model.Remark));
    // Only the height on the window changes; the left edge stays as the constructor set it.
    remark_->move(remark_->x(), widgets::twipsToPixels(model.RemarkTop));
    close_->setVisible(model.CloseVisible);
    cancel_->setVisible(model.CancelVisible);
    setFixedSize(widgets::twipsToPixels(kDdeFormWidth), widgets::twipsToPixels(model.ClientHeight));
}

void frmDDEForm::ShowWindow()
{
    show();
}

void frmDDEForm::HideWindow()
{
    hide();
}

void frmDDEForm::BringToFront()
{
    tarvek::forms::ForceForeground(*this);
}

void frmDDEForm::SetEndTimerEnabled(bool enabled)
{
    if (enabled)
        endTimer_->start();
    else
        endTimer_->stop();
}

void frmDDEForm::SetApplicationTitle(const std::string& title)
{
    tarvek::forms::SetApplicationTitle(ddeFormText(title));
}

void frmDDEForm::closeEvent(QCloseEvent* event)
{
    // No close box: the window ends through its own buttons only.
    event->ignore();
}

std::function<void(std::function<void()>)> frmDDEForm::DeferToEventLoop(QObject* context, MessageSink* errors)
{
    // The work is run by a zero timer bound to `context`: if that object is destroyed first, the
    // work is dropped. `errors` is kept as a plain pointer and must still exist when the work
    // runs.
    return [context, errors](std::function<void()> work) {
        QTimer::singleShot(0, context, [work = std::move(work), errors] {
            try {
                work();
            } catch (const std::exception& e) {
                if (errors == nullptr)
                    throw;
                Message m;
                m.text = e.what();
                m.icon = MessageIcon::Critical;
                errors->show(m);
            }
        });
    };
}

} // namespace tarvek::cadlink::forms
