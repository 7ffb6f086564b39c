#include "main/shell/frmMainMenu.h"

#include "common/forms/AppFonts.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>

namespace tarvek::shell {
namespace {

// Window sizes of the forms are given in twips; 15 twips make one pixel at
// the 96 dpi the layouts were drawn for.
constexpr int twipsToPixels(int twips) { return twips / 15; }

bool askBeforeClosing(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, frmMainMenu::applicationTitle(),
                    QStringLiteral("終了します。よろしいですか？"), QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

frmMainMenu::frmMainMenu(QWidget* parent)
    : QMainWindow(parent), confirmClose_(askBeforeClosing)
{
    setWindowTitle(applicationTitle());
    setFont(QFont(forms::defaultFormFontFamily(), 9));
    setFixedSize(twipsToPixels(10380), twipsToPixels(7890));
    setCentralWidget(new QWidget(this));
    buildMenus();
}

QString frmMainMenu::applicationTitle()
{
    return QStringLiteral("TARVEK Version14");
}

void frmMainMenu::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    QAction* close = file->addAction(QStringLiteral("終了(&X)"));
    close->setObjectName(QStringLiteral("mnuClose"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void frmMainMenu::closeEvent(QCloseEvent* event)
{
    if (confirmClose_ && !confirmClose_(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tarvek::shell
