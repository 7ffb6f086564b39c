#include "platform/widgets/WaitWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::widgets {

WaitWindow::WaitWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The window stands beside the program's own and says whose it is: the
    // program's short name, so that it never reads as the main window.
    setWindowTitle(QCoreApplication::applicationName());
    setModal(false);
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    message_ = new QLabel(QStringLiteral("処理中です。しばらくお待ち下さい。"), this);
    layout->addWidget(message_);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // moves while the caller lets events run
    bar->setTextVisible(false);
    bar->setMinimumWidth(260);
    layout->addWidget(bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, &WaitWindow::cancel);
}

void WaitWindow::setMessage(const QString& message)
{
    message_->setText(message);
}

QString WaitWindow::message() const
{
    return message_->text();
}

void WaitWindow::cancel()
{
    if (cancelled_) {
        return;
    }
    cancelled_ = true;
    cancel_->setEnabled(false);
    emit cancelled();
}

void WaitWindow::reject()
{
    cancel();
}

void WaitWindow::finish()
{
    // Not close(): closing is the user's way to cancel.
    hide();
}

void WaitWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

} // namespace tarvek::widgets
