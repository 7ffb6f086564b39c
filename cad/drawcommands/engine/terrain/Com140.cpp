/*
 * Runs a two-press line command whose segment is used as a probe: the entry passes its two end
 * points to the contour elevation step and shows the result as guide text. Choosing the command
 * opens the settings window on the panel member, and both ending the command and destroying it
 * close that window through one guarded helper.
 */
#include "cad/drawcommands/engine/terrain/Com140.h"

#include "platform/cadcore/ObjManage.h"

namespace tarvek::cad::draw {

CCom140::CCom140(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state)
    : CCom01(strings), state_(std::move(state)), panel_(*this), firstGuide_(strings.Get(33000))
{
}

CCom140::~CCom140()
{
    CloseWindow();
}

void CCom140::CloseWindow()
{
    if (!windowOpen_)
        return;
    // Cleared before the call, so a close that leads back here returns at once.
    windowOpen_ = false;
    if (state_)
        state_->Dialogs().CloseContourSettings();
}

void CCom140::OnCommandChoice()
{
    if (GetHostTargetWnd())
        GetManage().ResetSnapAll();
    SetCT(0);
    ReSetEnough();
    DispGuideString(firstGuide_);
    SetSelectRequest(0);
    // The crossing line's points are where the user presses them: a snap
    // onto the contour lines would put its ends on them.
    SetAutoSet(0);
    if (state_)
        windowOpen_ = state_->Dialogs().OpenContourSettings(panel_);
    CComBase::OnCommandChoice();
}

void CCom140::OnCommandEnd()
{
    CloseWindow();
    CCom01::OnCommandEnd();
}

CStroke* CCom140::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    // The null test on building_ comes before Line() is asked for its size.
    if (!host || !building_ || GetEnough() == 0 || Line()->GetSize() < 2) {
        building_.reset();
        ReSetEnough();
        return nullptr;
    }
    CoreSettings* settings = host->GetCoreSettings();
    const CContourSettings contour = settings ? settings->contour : panel_.Stored();
    last_ = ApplyContourElevations(*host, Line()->GetPt(0), Line()->GetPt(1), contour);
    DispGuideString(ContourResultText(last_));
    SetMoveStat(0);
    OnEntryStrokeAfter();
    // Null on success too, so the segment is never handed over for entry; building_ keeps it.
    return nullptr;
}

} // namespace tarvek::cad::draw
