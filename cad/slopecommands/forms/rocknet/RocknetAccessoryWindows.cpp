// The accessory command's modeless dialog as the program shows it.

#include "cad/slopecommands/forms/rocknet/RocknetAccessoryWindows.h"
#include "cad/slopecommands/forms/rocknet/CCom131Dlg1.h"
#include "cad/slopecommands/forms/rocknet/RocknetDialogWindows.h"

#include "platform/cadhost/forms/DrawingView.h"

namespace tarvek::cad::slope {

RocknetAccessoryDialogWindow::RocknetAccessoryDialogWindow(CCom131Dlg1* dialog) : dialog_(dialog) {}

RocknetAccessoryDialogWindow::~RocknetAccessoryDialogWindow()
{
    if (!dialog_)
        return;
    // The command is going: the dialog must not call it again, and it may be
    // inside one of its own handlers now, so it is deleted later.
    dialog_->Detach();
    dialog_->hide();
    dialog_->deleteLater();
}

const CStroke* RocknetAccessoryDialogWindow::GetElement() const
{
    return dialog_ ? dialog_->GetElement() : nullptr;
}

const CStroke* RocknetAccessoryDialogWindow::RebuildElement()
{
    return dialog_ ? dialog_->RebuildElement() : nullptr;
}

int RocknetAccessoryDialogWindow::IsMultiple()
{
    return dialog_ ? dialog_->IsMultiple() : 0;
}

double RocknetAccessoryDialogWindow::GetInterval()
{
    return dialog_ ? dialog_->GetInterval() : 0.0;
}

int RocknetAccessoryDialogWindow::IsCentering()
{
    return dialog_ ? dialog_->IsCentering() : 0;
}

void RocknetAccessoryDialogWindow::Close()
{
    if (!dialog_)
        return;
    dialog_->SavePages();
    dialog_->hide();
}

std::unique_ptr<RocknetAccessoryWindow>
CreateRocknetAccessoryWindow(RocknetLibrary& library, RocknetAccessoryCommand& command, HostView& host, QWidget* parent)
{
    auto* dialog = new CCom131Dlg1(library, host, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetCom(&command);
    dialog->OnInitDialog();
    if (parent) {
        // The image the command gives up when the mouse goes over the dialog
        // is taken off the drawing at once by a fresh picture.
        if (auto* view = qobject_cast<DrawingView*>(parent); view) {
            QPointer<DrawingView> target(view);
            QObject::connect(dialog, &CCom131Dlg1::mouseEntered, view, [target] {
                if (target)
                    target->ViewChanged();
            });
        } else if (auto* inner = parent->findChild<DrawingView*>(); inner) {
            QPointer<DrawingView> target(inner);
            QObject::connect(dialog, &CCom131Dlg1::mouseEntered, inner, [target] {
                if (target)
                    target->ViewChanged();
            });
        }
    }
    dialog->show();
    return std::make_unique<RocknetAccessoryDialogWindow>(dialog);
}

std::unique_ptr<RocknetAccessoryWindow>
RocknetDialogWindows::CreateAccessoryWindow(RocknetLibrary& library, RocknetAccessoryCommand& command, HostView& host)
{
    return CreateRocknetAccessoryWindow(library, command, host, Parent());
}

} // namespace tarvek::cad::slope
