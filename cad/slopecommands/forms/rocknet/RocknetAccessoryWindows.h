#pragma once
// The accessory command's window as the program shows it: the modeless
// "防護網付属品を追加" (CCom131Dlg1) over the drawing window, behind the
// engine's RocknetAccessoryWindow. Freeing the window detaches the command
// and deletes the dialog later, so that a dialog ending the command from its
// own handler is never deleted inside it.

#include "cad/slopecommands/engine/rocknet/RocknetWindows.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace tarvek::cad::slope {

class CCom131Dlg1;

class RocknetAccessoryDialogWindow : public RocknetAccessoryWindow {
public:
    explicit RocknetAccessoryDialogWindow(CCom131Dlg1* dialog);
    ~RocknetAccessoryDialogWindow() override;

    const CStroke* GetElement() const override;
    const CStroke* RebuildElement() override;
    int IsMultiple() override;
    double GetInterval() override;
    int IsCentering() override;
    // Saves both pages and hides the dialog.
    void Close() override;

    CCom131Dlg1* Dialog() const { return dialog_.data(); }

private:
    QPointer<CCom131Dlg1> dialog_;
};

// The dialog made, initialised and shown over `parent` (the drawing window,
// or null), calling back `command`.
std::unique_ptr<RocknetAccessoryWindow> CreateRocknetAccessoryWindow(RocknetLibrary& library,
                                                                     RocknetAccessoryCommand& command, HostView& host,
                                                                     QWidget* parent);

} // namespace tarvek::cad::slope
