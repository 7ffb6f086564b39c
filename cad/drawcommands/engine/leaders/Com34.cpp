/*
 * Builds a leader from pressed points and hands it to the host once its text is confirmed.
 * PulloutLeaderCommand owns the growing polyline in building_ and the whole input sequence:
 * presses add points, moves redraw the band, and the entry calls MakeLeader, AskTexts and
 * BeforeHandOver in that order. CCom34 supplies the first two for the plain text leader, and the
 * shared state carries the last text from one use to the next.
 */
#include "cad/drawcommands/engine/leaders/Com34.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"

namespace tarvek::cad::draw {

PulloutLeaderCommand::PulloutLeaderCommand(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state)
    : state_(std::move(state)), entryGuide_(strings.Get(kGuideLeaderTexts))
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, strings.Get(kGuideLeaderFirst));
    // Stages 1 to 9 share one text, since every press after the first asks for the same thing.
    for (std::size_t stage = 1; stage < 10; ++stage)
        SetGuide(stage, strings.Get(kGuideLeaderNext));
}

void PulloutLeaderCommand::DrawBand(Canvas& dc, const CViewInfo& view) const
{
    // The band needs a fixed point to start from; before the first press there is none and nothing
    // is drawn.
    const CLine* line = Leader();
    if (line && line->GetSize() > 0)
        MyLine(dc, view, line->GetPt(line->GetSize() - 1), lastPoint_);
}

unsigned long PulloutLeaderCommand::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    // A count of 0 starts afresh even if an old polyline is still held, so points of an abandoned
    // leader cannot join the new one.
    if (GetCT() == 0 || !building_) {
        building_ = std::make_unique<CLine>();
        SetCT(0);
        SetMoveStat(0);
        ReSetEnough();
    }
    CLine& line = *Line();
    if (CViewInfo* view = FigureView(*this); view && line.GetSize() > 0) {
        line.SelectPen(dc, *view, 1);
        const CDPoint last = line.GetPt(line.GetSize() - 1);
        // Move state 1 means a band is on screen. Drawing the same segment again takes it away, so
        // this must come before lastPoint_ is changed.
        if (GetMoveStat() == 1)
            MyLine(dc, *view, last, lastPoint_);
        MyLine(dc, *view, last, p);
    }
    // Added after the drawing above, which needs the previous point as the polyline's last.
    line.AddPt(p);
    lastPoint_ = p;
    MoveShiftOrign(p);
    SetMoveStat(0);
    AddCT();
    if (GetCT() >= 2)
        SetEnough();
    return FigureHandle(building_.get());
}

void PulloutLeaderCommand::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    FollowFigureBand(
        *this, dc, building_.get(), [&] { lastPoint_ = p; },
        [this](Canvas& canvas, const CViewInfo& view) { DrawBand(canvas, view); });
}

void PulloutLeaderCommand::DrawTemp(Canvas& dc)
{
    DrawFigureStroke(*this, dc, building_.get());
    SetMoveStat(0);
}

CStroke* PulloutLeaderCommand::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (!host) {
        building_.reset();
        return nullptr;
    }
    // Also the stop for a repeated entry: building_ is emptied before the end is requested below,
    // so a second call finds nothing to do.
    if (!building_)
        return nullptr;
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    // The point count is checked beside the flag because a leader needs at least one segment.
    if (GetEnough() == 0 || Line()->GetSize() < 2) {
        building_.reset();
        ReSetEnough();
        host->RequestEndCommand();
        return nullptr;
    }
    host->ShowGuideText(entryGuide_);
    std::unique_ptr<CPulloutLine> leader = MakeLeader(*Line());
    const bool confirmed = AskTexts(*leader);
    // Dropped on OK and on cancel alike, but not before MakeLeader has read its points.
    building_.reset();
    if (!confirmed) {
        ReSetEnough();
        host->RequestEndCommand();
        return nullptr;
    }
    // Last chance for a derived command to change the leader; the move on the next line gives up
    // ownership.
    BeforeHandOver(*leader);
    host->AddEntity(std::move(leader));
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

CCom34::CCom34(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state)
    : PulloutLeaderCommand(strings, std::move(state))
{
}

std::unique_ptr<CComBase> CCom34::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom34>(*context.strings, context.state);
}

std::unique_ptr<CPulloutLine> CCom34::MakeLeader(const CLine& polyline)
{
    auto leader = std::make_unique<CPulloutLine>(&polyline, std::string());
    HostView* host = GetHostTargetWnd();
    PulloutStartSize(leader->GetLineText(), host ? host->GetCoreSettings() : nullptr);
    // Puts the text of the last confirmed use into the new leader, so that the window opens with
    // it.
    leader->SetPulloutStr(State().Com34().text);
    return leader;
}

bool CCom34::AskTexts(CPulloutLine& leader)
{
    // The window works on a separate edit value. Cancel or a failed check returns before the
    // leader or the kept text is touched.
    PulloutTextEdit edit = PulloutTextEditOf(leader);
    if (!State().Dialogs().RunSetPulloutTextDlg(edit) || !PulloutCheck(edit).empty())
        return false;
    ApplyPulloutText(edit, leader);
    State().Com34().text = leader.GetLineText().GetString();
    return true;
}

} // namespace tarvek::cad::draw
