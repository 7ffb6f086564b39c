// The drawing command's windows of the net's forms windows class: the main
// dialog "防護網展開図" and its two settings dialogs.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/rocknet/CCom130DefSuuDlg.h"
#include "cad/slopecommands/forms/rocknet/CCom130Dlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom130_MainDlg.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"

#include "platform/cadcmd/HostView.h"

#include <QApplication>

namespace tarvek::cad::slope {

bool RocknetDialogWindows::RunMainDialog(CCom130Setting& setting, NetQuantityLibrary& quantities,
                                         RocknetMainDialogChoice& choice, HostView& host)
{
    CCom130_MainDlg dlg(setting, Parent());
    dlg.SetAccessorySettingsOpener([this, &setting, &host] { return RunAccessorySettingsDialog(setting, host); });
    dlg.SetQuantitySettingsOpener([this, &quantities, &host] { return RunQuantitySettingsDialog(quantities, host); });
    if (dlg.exec() != QDialog::Accepted)
        return false;
    choice = dlg.Choice();
    return true;
}

bool RocknetDialogWindows::RunAccessorySettingsDialog(CCom130Setting& setting, HostView& host)
{
    // The dialog that asks opens it over itself: the active modal window.
    QWidget* over = QApplication::activeModalWidget();
    CCom130Dlg1 dlg(setting, host.GetLineTypes(), over ? over : Parent());
    return dlg.exec() == QDialog::Accepted;
}

bool RocknetDialogWindows::RunQuantitySettingsDialog(NetQuantityLibrary& quantities, HostView&)
{
    QWidget* over = QApplication::activeModalWidget();
    CCom130DefSuuDlg dlg(quantities, over ? over : Parent());
    return dlg.exec() == QDialog::Accepted;
}

} // namespace tarvek::cad::slope
