#include "cad/drawcommands/forms/DrawCommandDialogs.h"

namespace tarvek::cad::draw {

DrawCommandDialogWindows::DrawCommandDialogWindows(QWidget* parent, const QString& title)
    : parent_(parent), messages_(parent, title)
{
}

} // namespace tarvek::cad::draw
