#include "common/forms/WindowForeground.h"

#include <QWidget>

namespace tarvek::forms {

void ForceForeground(QWidget& window)
{
    QWidget* top = window.window();
    if (top->isMinimized())
        top->showNormal();
    top->raise();
    top->activateWindow();
}

} // namespace tarvek::forms
