#include "cad/drawcommands/forms/DrawCommandDialogs.h"

#include "cad/drawcommands/forms/Com05Dlg.h"
#include "cad/drawcommands/forms/Com142Dlg.h"

namespace tarvek::cad::draw {

DrawCommandDialogWindows::DrawCommandDialogWindows(QWidget* parent, const QString& title)
    : parent_(parent), messages_(parent, title)
{
}

bool DrawCommandDialogWindows::RunCom05Dialog(const std::string& caption, CCom05Settings& settings)
{
    CCom05_Dlg dialog(parent_, messages_);
    dialog.SetCaption(QString::fromStdString(caption));
    dialog.Initialise(settings.m_value, settings.m_tanni, settings.m_hon, settings.m_haichi);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.ReadBack(settings.m_value, settings.m_tanni, settings.m_hon, settings.m_haichi);
    return true;
}

bool DrawCommandDialogWindows::RunCom142(Com142Dialog& dialog)
{
    CCom142Dlg window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

} // namespace tarvek::cad::draw
