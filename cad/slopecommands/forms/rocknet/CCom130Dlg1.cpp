/*
 * Lets the user edit one net pattern's rope and accessory tables on two pages that share a single
 * working copy, held by session_. The constructor prepares both pages on that copy and opens the
 * tab the session names. Resetting changes the copy and reloads the pages from it. On OK, accept
 * gathers both pages into the copy and then has the session confirm it, whereas cancel never calls
 * Confirm.
 */
#include "cad/slopecommands/forms/rocknet/CCom130Dlg1.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/rocknet/CCom130PageDlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"

#include "common/forms/QtMessageSink.h"

#include "platform/cadhost/engine/ProgramServices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

CCom130Dlg1::CCom130Dlg1(CCom130Setting& setting, const CLTypeArray* lineTypes, QWidget* parent)
    : QDialog(parent), session_(setting.Library(), setting.GetPatternID())
{
    setObjectName(QStringLiteral("CCom130Dlg1"));
    setWindowTitle(QString::fromUtf8(kRocknetSettingsDialogCaption));

    auto* typeCaption = new QLabel(QStringLiteral("防護網形式"), this);
    patternName_ = new QLabel(this);
    patternName_->setObjectName(QStringLiteral("patternName"));
    typeCaption->setBuddy(patternName_);

    tabs_ = new QTabBar(this);
    tabs_->addTab(QStringLiteral("ロープ"));
    tabs_->addTab(QStringLiteral("付属品"));
    frame_ = new QFrame(this);
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    ropePage_ = new CCom130PageDlg1(frame_);
    // The session and the line types go in before OnInitDialog, which fills the line-type lists;
    // LoadPage further down can then select rows in them.
    ropePage_->SetSetting(&session_);
    ropePage_->SetLineTypeArray(lineTypes);
    ropePage_->OnInitDialog();
    frameLayout->addWidget(ropePage_);

    // The accessory page shows and stores the pattern in the working copy.
    accessoryPage_ = new CCom131PageDlg2(setting.Library(), frame_);
    accessoryPage_->SetMode(kAccessoryPageSettingsMode);
    accessoryPage_->SetPatternSource(&setting);
    // The page receives the address of the session's edited tables, not a copy, so it works on the
    // same data as the rope page.
    accessoryPage_->SetTables(&session_.Edited());
    accessoryPage_->OnInitDialog();
    accessoryPage_->hide();
    frameLayout->addWidget(accessoryPage_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    reset_ = new QPushButton(QStringLiteral("初期設定に戻す"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(typeCaption);
    top->addWidget(patternName_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs_);
    layout->addWidget(frame_, 1);
    layout->addLayout(buttons);

    ropePage_->LoadPage();
    // The accessory page loaded its lists when it was made.
    const std::string name = RocknetPatternName(session_.Pattern());
    if (!name.empty())
        patternName_->setText(QString::fromStdString(name));
    // Called before the tab signal is connected, so choosing the opening tab does not call
    // ShowPage a second time.
    ShowPage(session_.OpeningTab());

    // QTabBar reports -1 when it has no current tab, and that is not a page to show.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab >= 0)
            ShowPage(tab);
    });
    connect(ok_, &QPushButton::clicked, this, &CCom130Dlg1::accept);
    connect(cancel_, &QPushButton::clicked, this, &CCom130Dlg1::reject);
    connect(reset_, &QPushButton::clicked, this, &CCom130Dlg1::OnReset);
}

CCom130Dlg1::~CCom130Dlg1() = default;

// A sink set by the caller comes first. Otherwise the message box is made at the first message and
// kept for later ones.
MessageSink& CCom130Dlg1::Sink()
{
    if (sink_)
        return *sink_;
    if (!box_)
        box_ = std::make_unique<forms::QtMessageSink>(this, QString::fromUtf8(kMessageBoxCaption));
    return *box_;
}

void CCom130Dlg1::ShowPage(int tab)
{
    if (tab != kRocknetSettingsTabRopes && tab != kRocknetSettingsTabParts)
        return;
    session_.TabShown(tab);
    ropePage_->setVisible(tab == kRocknetSettingsTabRopes);
    accessoryPage_->setVisible(tab == kRocknetSettingsTabParts);
    // When the call comes from code and not from a click, this moves the tab bar, whose signal
    // calls ShowPage again with the same tab. That second pass finds the index equal and stops, so
    // the two cannot loop.
    if (tabs_->currentIndex() != tab)
        tabs_->setCurrentIndex(tab);
}

void CCom130Dlg1::OnReset()
{
    Message question;
    question.text = kRocknetResetQuestion;
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::OkCancel;
    question.defaultAnswer = MessageAnswer::Ok;
    if (Sink().show(question) != MessageAnswer::Ok)
        return;
    // The copy is reset before the pages load, since they fill their lists from it. Selections not
    // yet saved from the lists are lost with this.
    session_.ResetToDefaults();
    ropePage_->LoadPage();
    accessoryPage_->LoadLists();
}

void CCom130Dlg1::accept()
{
    // Both pages must be saved before Confirm, because selections on the rope page reach the
    // working copy only through SavePage. A failure text from Confirm is shown but does not keep
    // the dialog open.
    ropePage_->SavePage();
    accessoryPage_->SaveSettings();
    const std::string failure = session_.Confirm();
    if (!failure.empty()) {
        // The tables are the session's all the same; the user is told the
        // profile file did not take them.
        Message message;
        message.text = failure;
        message.icon = MessageIcon::Exclamation;
        Sink().show(message);
    }
    QDialog::accept();
}

} // namespace tarvek::cad::slope
