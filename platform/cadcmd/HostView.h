#pragma once
// The drawing view a command talks to (what GetHostTargetWnd answers): every
// request a command sends to the host is one typed member here, commented
// with its message number, so that a host (the window, or HeadlessHost for
// tests) answers them all and a command never sees a window.

#include "platform/cadcore/Canvas.h"
#include "platform/cadcore/Com105Table.h"
#include "platform/cadcore/CoreSettings.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Paper.h"
#include "platform/cadcore/ProgressDlg.h"
#include "platform/cadcore/Stroke.h"
#include "platform/cadcore/ViewInfo.h"

#include <memory>
#include <string>

namespace tarvek::cad {

class CLoadPart;
class CSizeInput1;

// A parts file as read: its entities and the point of them that lands on
// the place a user picks.
struct PartsData {
    std::unique_ptr<CMyObList> strokes;
    CDPoint basePoint;
};

// Menu 167's command identifiers whose enabled state the host keeps.
inline constexpr int kEntryCommandId = 32853;
inline constexpr int kBackCommandId = 32858;

class HostView {
public:
    virtual ~HostView() = default;

    // 1132: end the current command; handled after the command's current
    // operation has returned (the request is posted).
    virtual void RequestEndCommand() = 0;
    // 1140: the rubber-band pen.
    virtual CanvasPen GetRubberPen() = 0;
    // 1141: the view's transform; null: a move draws nothing.
    virtual CViewInfo* GetViewInfo() = 0;
    // 1142: drawing property n (0 line type, 1 layer, 2 scale divisor).
    virtual int GetCurrentProperty(int n) = 0;
    // 1143
    virtual CLayerActivation* GetLayerActivation() = 0;
    // 1145: the document's manager.
    virtual CObjManage& GetDocumentManage() = 0;
    // 1147: the host takes the entity over. A refused entity (CadError) is
    // freed: the sender gave it up.
    virtual void AddEntity(std::unique_ptr<CStroke> stroke) = 0;
    // 1148: the host takes every entity of the list; the list object stays
    // the caller's, left empty.
    virtual void AddEntities(CMyObList& list) = 0;
    // 1150: 3 rectangle window, 4 polygon window, other single pick.
    virtual int GetPickMode() = 0;
    // 1151: a cut command starts (1, 3) or has picked (1, 0).
    virtual void NotifyCut(int wParam, int lParam) = 0;
    // 1158: shown at once; empty clears.
    virtual void ShowGuideText(const std::string& text) = 0;
    // 1164
    virtual CLTypeArray* GetLineTypes() = 0;
    // 1166: before the anchor file's save dialog; 0 cancels the save.
    virtual int ConfirmSave(int wParam) = 0;
    // 1169: the entity readers follow this file version next.
    virtual void SetEntityFileVersion(const std::string& version) = 0;
    // 1170: 1 after an edit of a table, 0 after a new site or a save.
    virtual void TableModified(int flag) = 0;
    // 1171: 1 after the anchor data changed, 0 after save, load or new.
    virtual void AnchorDataModified(int flag) = 0;
    // 1175: entities were imported (posted).
    virtual void EntitiesImported() = 0;
    // 1176: null when the document has none.
    virtual CCom105table* GetCom105Table() = 0;
    // 1177: the host's reference point, which an importing command
    // overwrites.
    virtual CDPoint* GetReferencePoint() = 0;
    // The paper-origin command moved the sheet's origin from `before` (the
    // old command sent no request; the host repainted): the host marks the
    // drawing changed and keeps the move in the open undo step.
    virtual void PaperOriginMoved(CPaperSpec& paper, const CDPoint& before) = 0;
    // GetContourParam / SetContourParam: the settings of the active
    // document (the contour command's record among them), which the host
    // keeps while the drawing is open; null without one.
    virtual CoreSettings* GetCoreSettings() { return nullptr; }
    // The drawing's looks changed with no entity coming or going (the
    // contour numbers' size): the host paints the view again.
    virtual void RepaintView() {}
    // WM_COMMAND 32853: the host runs the entry step before returning.
    virtual void EntryCommand() = 0;
    // WM_COMMAND 32855
    virtual void Command32855() = 0;
    // WM_COMMAND 1156: entities were placed, resized or imported.
    virtual void AfterEntry() = 0;
    // WM_COMMAND 1159
    virtual void Paste() = 0;

    // GetKeyState(VK_SHIFT): held down.
    virtual bool IsShiftDown() = 0;
    // Menu 167: whether kEntryCommandId / kBackCommandId is enabled now;
    // false for any other id.
    virtual bool IsMenuEnabled(int commandId) = 0;

    // --- windows a command opens, which the host makes -------------------------
    // The value-input window (template 180) with the view as its parent,
    // hidden until the command shows it; the command owns it.
    virtual std::unique_ptr<CSizeInput1> CreateSizeInput(const std::string& caption) = 0;
    // A progress window (template 130) for a long list operation, not yet
    // open (CProgressDlg::Create); the command owns it.
    virtual std::unique_ptr<CProgressDlg> CreateProgressDlg() = 0;
    // Runs the parts-file dialog on the chooser's state: 1 (OK) once the user
    // confirmed a file, 2 (cancel) otherwise.
    virtual int RunLoadPart(CLoadPart& chooser) = 0;
    // Reads a parts file; CadError naming the file and the place when it is
    // missing or damaged.
    virtual PartsData ReadPartsFile(const std::string& path) = 0;
};

} // namespace tarvek::cad
