#pragma once
// The paper origin (用紙の原点): the sheet's outline follows the cursor
// with its origin corner at the cursor, and one press makes the pressed
// point the sheet's origin. The sheet is the active document's, which the
// host hands over before each start (SetParam, its pre-command hook); the
// move marks the drawing changed and is one undo step.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/Paper.h"

#include <memory>

namespace tarvek::cad::draw {

class CCom143 : public CComBase {
public:
    // `paper`: the sheet handed over for this start; null: the command
    // draws and changes nothing.
    explicit CCom143(CPaperSpec* paper);

    // The host's pre-command hook: the sheet the next start of the command
    // works on (null: none). The start takes it, so a later start without
    // the hook finds none rather than a sheet of a closed drawing.
    static void SetParam(DrawCommandsState& state, CPaperSpec* paper) { state.SetCom143Paper(paper); }

    void OnCommandChoice() override;
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    CStroke* OnEntryStroke() override;
    // After the host's repaint the outline is gone: the next move draws it
    // afresh instead of erasing one that is not there.
    void DrawTemp(Canvas&) override { SetMoveStat(0); }
    std::string GetComCaption() const override { return "用紙の原点"; }

    // The sheet's outline at (0, 0) while a placement is awaited; null
    // before the start and after the placement.
    const CMyObList* Outline() const noexcept { return outline_.get(); }

private:
    void DrawOutline(Canvas& dc, const CViewInfo& view) const;

    CPaperSpec* paper_;
    std::unique_ptr<CMyObList> outline_;
    CDPoint current_;
};

} // namespace tarvek::cad::draw
