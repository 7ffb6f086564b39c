/*
 * Holds a two-way mode that another object polls through GetMode; the buttons set mode_, and
 * ShowMode redraws both from it.
 */
#include "cad/slopecommands/forms/cribframe/FrameMoveWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvek::cad::slope {

// CustomizeWindowHint turns off the default window decorations, so only the title asked for here
// is left.
FrameMoveWindow::FrameMoveWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrameMoveWindow"));
    setWindowTitle(QString::fromUtf8(kFrameMoveCaption));
    setModal(false);
    rotate_ = new QPushButton(QStringLiteral("回転"), this);
    move_ = new QPushButton(QStringLiteral("移動"), this);
    rotate_->setCheckable(true);
    move_->setCheckable(true);
    // Without this a QDialog would let Enter press one of the buttons and change the mode.
    rotate_->setAutoDefault(false);
    move_->setAutoDefault(false);
    auto* hint = new QLabel(QStringLiteral("Shift+回転 → 水平"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rotate_);
    buttons->addWidget(move_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(hint);
    connect(rotate_, &QPushButton::clicked, this, &FrameMoveWindow::OnRotate);
    connect(move_, &QPushButton::clicked, this, &FrameMoveWindow::OnMove);
    ShowMode();
}

FrameMoveWindow::~FrameMoveWindow() = default;

void FrameMoveWindow::OnRotate()
{
    mode_ = 0;
    ShowMode();
}

void FrameMoveWindow::OnMove()
{
    mode_ = 1;
    ShowMode();
}

// A click has already toggled the checkable button, so both are set again from mode_. setChecked
// does not emit clicked, so this cannot call itself through the slots.
void FrameMoveWindow::ShowMode()
{
    // The pressed button is the mode; pressing it again keeps it.
    rotate_->setChecked(mode_ == 0);
    move_->setChecked(mode_ == 1);
}

} // namespace tarvek::cad::slope
