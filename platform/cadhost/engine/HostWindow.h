#pragma once
// The window side of the CAD program as the open drawing needs it: the view,
// the guide line, the keyboard, and the windows a command opens. The drawing
// window implements it; without one (null) every request gets the answer a
// program with no window would give, which is what the engine's tests use.

#include "platform/cadcmd/LoadPart.h"
#include "platform/cadcmd/SizeInput.h"
#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/ProgressDlg.h"
#include "platform/cadcore/ViewInfo.h"

#include <memory>
#include <string>

namespace tarvek::cad {

class HostWindow {
public:
    virtual ~HostWindow() = default;

    // The view the drawing is shown in; null while none is shown.
    virtual CViewInfo* View() = 0;
    virtual CanvasPen RubberPen() = 0;
    virtual void ShowGuide(const std::string& text) = 0;
    virtual bool IsShiftDown() = 0;
    // The drawing changed: show it again.
    virtual void Invalidate() = 0;
    // The pick a window-selecting command asks for (1150): 3 rectangle,
    // 4 polygon, anything else one entity.
    virtual int PickMode() = 0;
    // 1166 before a save dialog: false cancels the save.
    virtual bool ConfirmSave() = 0;
    // 1151, 1175, 1156, 32855 and 1159 as the window handles them.
    virtual void NotifyCut(int wParam, int lParam) = 0;
    virtual void EntitiesImported() = 0;
    virtual void AfterEntry() = 0;
    virtual void Command32855() = 0;
    virtual void Paste() = 0;
    virtual std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string& caption) = 0;
    virtual std::unique_ptr<CProgressDlg> CreateProgressDlg() = 0;
    virtual int RunLoadPart(CLoadPart& chooser) = 0;
};

} // namespace tarvek::cad
