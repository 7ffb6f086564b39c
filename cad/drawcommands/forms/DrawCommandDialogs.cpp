#include "cad/drawcommands/forms/DrawCommandDialogs.h"

#include "cad/drawcommands/forms/Com142Dlg.h"

namespace tarvek::cad::draw {

DrawCommandDialogWindows::DrawCommandDialogWindows(QWidget* parent, const QString& title)
    : parent_(parent), messages_(parent, title)
{
}

bool DrawCommandDialogWindows::RunCom142(Com142Dialog& dialog)
{
    CCom142Dlg window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

} // namespace tarvek::cad::draw
