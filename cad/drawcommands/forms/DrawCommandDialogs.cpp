/*
 * Shows the drawing commands' windows over one parent widget and hands what the user entered back
 * through reference arguments. The windows that edit a data struct are built on the stack and run
 * with exec(), and the struct is overwritten after Accepted only, so a cancel leaves the caller's
 * values as they were. The contour settings window is different: it is opened with show() and the
 * call returns at once, so it lives on the heap behind contour_ until CloseContourSettings drops
 * it. Its last position is kept in contourPlace_ and used at the next opening.
 */
#include "cad/drawcommands/forms/DrawCommandDialogs.h"

#include "cad/drawcommands/forms/imports/Com142Dlg.h"
#include "cad/drawcommands/forms/leaders/SetPulloutDlgs.h"
#include "cad/drawcommands/forms/lines/Com05Dlg.h"
#include "cad/drawcommands/forms/lines/Com54Dlg.h"
#include "cad/drawcommands/forms/terrain/Com140Dlg.h"
#include "cad/drawcommands/forms/transforms/Com51Dlg.h"
#include "common/forms/FileDialogs.h"

#include <QScreen>

#include <algorithm>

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

bool DrawCommandDialogWindows::RunCom51Dialog(Com51Ratios& ratios)
{
    CCom51Dlg dialog(parent_, messages_);
    dialog.Initialise(ratios);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ratios = dialog.ReadBack();
    return true;
}

bool DrawCommandDialogWindows::RunCom54Dialog(CCom54DialogData& data)
{
    CCom54Dlg dialog(parent_, messages_, data);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    data = dialog.Data();
    return true;
}

bool DrawCommandDialogWindows::RunCom61FileDialog(std::string& path)
{
    // Qt's patterns: "*" is every file ("*.*" would leave out names
    // without a dot).
    const QString chosen = forms::GetOpenFileName(parent_, QStringLiteral("開く"), QString(),
                                                  QStringLiteral("CSVﾌｧｲﾙ (*.csv);;ﾃｷｽﾄﾌｧｲﾙ (*.txt);;全てのﾌｧｲﾙ (*)"));
    // An empty name is how Qt reports a cancel; `path` then keeps what the caller had in it.
    // Otherwise it receives UTF-8, which toStdString gives on every platform.
    if (chosen.isEmpty())
        return false;
    path = chosen.toStdString();
    return true;
}

bool DrawCommandDialogWindows::RunCom142(Com142Dialog& dialog)
{
    // The window writes choices into `dialog` while it is open, so nothing is copied back here and
    // a cancel does not undo them. The return value alone tells the caller whether to use them.
    CCom142Dlg window(dialog, messages_, parent_);
    return window.exec() == QDialog::Accepted;
}

bool DrawCommandDialogWindows::RunSetPulloutTextDlg(PulloutTextEdit& edit)
{
    CSetPulloutTextDlg window(edit, messages_, parent_);
    if (window.exec() != QDialog::Accepted)
        return false;
    edit = window.Edit();
    return true;
}

bool DrawCommandDialogWindows::RunSetPulloutIronText(PulloutIronEdit& edit)
{
    CSetPulloutIronText window(edit, messages_, parent_);
    if (window.exec() != QDialog::Accepted)
        return false;
    edit = window.Edit();
    return true;
}

bool DrawCommandDialogWindows::RunSetPulloutBalloonTextDlg(PulloutBalloonEdit& edit)
{
    CSetPulloutBalloonTextDlg window(edit, messages_, parent_);
    if (window.exec() != QDialog::Accepted)
        return false;
    edit = window.Edit();
    return true;
}

QPoint DrawCommandDialogWindows::BesideTheDrawing(const QSize& size) const
{
    // At the main window's right edge, under its bars, where the layer list
    // is and the drawing is not, and inside the screen.
    if (!parent_)
        return {};
    const QRect frame = parent_->frameGeometry();
    QPoint at(frame.right() - size.width() - 8, frame.top() + 80);
    if (const QScreen* screen = parent_->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner max covers a window wider than the screen, where std::clamp would get an upper
        // bound below its lower one, which is undefined. With a room of 0 to 1919 and a width of
        // 2000 the bound is max(0, -81) = 0, so the left edge stays visible.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    }
    return at;
}

bool DrawCommandDialogWindows::OpenContourSettings(ContourSettingsPanel& panel)
{
    // Closing first keeps a single contour window and also records where the old one stood, so the
    // new one opens in the same place.
    CloseContourSettings();
    contour_ = new CCom140Dlg(parent_, panel, messages_);
    contour_->setAttribute(Qt::WA_DeleteOnClose, false);
    // The size has to be settled before the move, because BesideTheDrawing subtracts the width
    // from the right edge.
    contour_->adjustSize();
    contour_->move(contourPlace_ ? *contourPlace_ : BesideTheDrawing(contour_->frameGeometry().size()));
    contour_->show();
    return true;
}

CCom140Dlg* DrawCommandDialogWindows::ContourSettingsWindow() const
{
    // contour_ is a QPointer, so this also becomes null when the parent destroys the window
    // without CloseContourSettings.
    return contour_;
}

void DrawCommandDialogWindows::CloseContourSettings()
{
    if (!contour_)
        return;
    // Called while the window's own button may still be on the stack: it
    // goes once the event loop comes back.
    CCom140Dlg* window = contour_;
    // Cleared before the window is touched, so a call that comes back here during Detach or hide
    // finds null and returns.
    contour_ = nullptr;
    // Where the user left it is where it opens the next time.
    contourPlace_ = window->pos();
    window->Detach();
    window->hide();
    window->deleteLater();
}

} // namespace tarvek::cad::draw
