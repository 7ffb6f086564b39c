/*
 * Draws one arrow line that serves several selected bars: a first leg from a start on a bar to a
 * bend, then a second leg to the end. The selected strokes are held in group_, and the press count
 * drives everything: 0 takes the start, 1 the bend, 2 the end. The entry then cuts the first leg
 * with the bars, asks for the texts and hands the leader to the host. TakeStart, FollowBend and
 * GetStartIronPoint are the points where a derived command changes how the start is found. group_
 * has to live until the crossings are computed.
 */
#include "cad/drawcommands/engine/leaders/Com35.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Pullout.h"

#include <algorithm>
#include <limits>

namespace tarvek::cad::draw {

namespace {

// The one test of what counts as a bar, shared by the selection check, the start search and the
// crossings; other strokes in the group are passed over.
bool arrowsIsBar(const CStroke& s)
{
    return s.GetStrokeType() == stroke_type::kLine || s.GetStrokeType() == stroke_type::kArc;
}

} // namespace

CCom35::CCom35(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state) : state_(std::move(state))
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuideTexts(strings,
                  {kGuideArrowsSelect, kGuideArrowsStart, kGuideArrowsBend, kGuideArrowsEnd, kGuideArrowsTexts});
}

CCom35::~CCom35() = default;

std::unique_ptr<CComBase> CCom35::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom35>(*context.strings, context.state);
}

// Index 0 is the selection prompt, 1 to 3 follow the press count, and 4 belongs to the text
// window. A derived constructor may call this again to replace them all.
void CCom35::SetGuideTexts(const HostStrings& strings, const std::array<int, 5>& numbers)
{
    for (std::size_t i = 0; i < numbers.size(); ++i)
        guides_[i] = strings.Get(numbers[i]);
}

void CCom35::RequestSelection()
{
    guideStage_ = 0;
    SetSelectEntered(0);
    SetSelectRequest(1);
    SetMouseType(3);
    // Kinds left at 0 are filtered out, so lines and arcs alone can be picked while the selection
    // is open.
    std::array<int, 10> bars{};
    bars[stroke_type::kLine] = 1;
    bars[stroke_type::kArc] = 1;
    SetSnapFilter(bars);
}

void CCom35::OnCommandChoice()
{
    if (HostView* host = GetHostTargetWnd()) {
        // Saved once per run: a second choice would otherwise store the narrowed filter as the
        // user's own, and OnCommandEnd would restore the wrong one.
        if (!savedFilter_)
            savedFilter_ = GetSnapFilter();
        CObjManage& manage = host->GetDocumentManage();
        if (manage.IsSnaped() != 0) {
            group_ = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
            // A selection made beforehand is used at once if it holds at least one bar, even among
            // other strokes. With none it is cleared and the user is asked to select.
            if (IsSnapedIron() != 0) {
                SetSelectRequest(0);
                SetSelectEntered(1);
                guideStage_ = 1;
            } else {
                group_.reset();
                manage.ResetSnapAll();
                RequestSelection();
            }
        } else {
            RequestSelection();
        }
    }
    SetAutoSet(1);
    CComBase::OnCommandChoice();
}

void CCom35::SetSelectEnter()
{
    // Closes the selection without building group_; the first press does that from what is
    // selected by then.
    SetSelectRequest(0);
    SetSelectEntered(1);
    SetMouseType(0);
    guideStage_ = 1;
}

void CCom35::OnCommandEnd()
{
    // Emptying the saved filter afterwards lets the next run save a new one and makes a repeated
    // end harmless to the filter.
    if (savedFilter_)
        SetSnapFilter(*savedFilter_);
    savedFilter_.reset();
    CrearSnapList();
}

int CCom35::IsSnapedIron() const
{
    if (!group_)
        return 0;
    // One bar is enough; the group may hold other strokes too.
    return std::any_of(group_->begin(), group_->end(), arrowsIsBar) ? 1 : 0;
}

void CCom35::CrearSnapList()
{
    group_.reset();
}

void CCom35::GetGuideString(std::string& text) const
{
    if (guideStage_ == 0) {
        text = guides_[0];
        return;
    }
    const int counter = GetCT();
    // Counts 0, 1, 2 and 3 give texts 1, 2, 3 and 4; the clamp keeps a count outside that range
    // within the array.
    text = guides_[static_cast<std::size_t>(std::clamp(counter, 0, 3) + 1)];
}

std::optional<CDPoint> CCom35::GetStartIronPoint(const CDPoint& p)
{
    std::optional<CDPoint> best;
    if (!group_)
        return best;
    double nearest = static_cast<double>(9.0E+20f);
    for (const CStroke& bar : *group_) {
        if (!arrowsIsBar(bar))
            continue;
        CDPoint on;
        double distance = 0.0;
        // Strictly nearer, so of two bars at the same distance the first in the group wins.
        if (bar.GetOnlineNear(p, on, distance) == 1 && distance < nearest) {
            nearest = distance;
            best = on;
        }
    }
    return best;
}

bool CCom35::TakeStart(const CDPoint& p)
{
    const std::optional<CDPoint> start = GetStartIronPoint(p);
    if (!start)
        return false;
    start_ = *start;
    // The shift origin is moved to the point found on the bar, not to the raw press, so it agrees
    // with where the leg really starts.
    MoveShiftOrign(start_);
    return true;
}

void CCom35::DrawLeg(Canvas& dc, const CViewInfo& view, const CDPoint& from) const
{
    MyLine(dc, view, from, lastPoint_);
}

unsigned long CCom35::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    // Empty here when the bars were selected after the command was chosen, or when an earlier
    // group was dropped.
    if (!group_)
        group_ = host->GetDocumentManage().MakeGroupFromSnap(CDPoint(0.0, 0.0));
    // A press without any bar goes back to selecting, with the count at 0, instead of starting a
    // leg.
    if (IsSnapedIron() == 0) {
        group_.reset();
        SetCT(0);
        RequestSelection();
        return 0;
    }
    CViewInfo* view = host->GetViewInfo();
    // The check above found a bar, so the group has a first stroke; its pen is used for the band.
    const CStroke* pen = &*group_->begin();
    // What the band shows: the first leg from its bend to the start, the
    // second from the bend to the end.
    const auto leg = [&](const CDPoint& from, const CDPoint& to) {
        // Without a view nothing is drawn, yet the points are still taken and the count goes on.
        if (!view)
            return;
        XORmode(dc);
        pen->SelectPen(dc, *view, 1);
        MyLine(dc, *view, from, to);
    };
    switch (GetCT()) {
    case 0:
        ReSetEnough();
        // A press that finds no start returns before AddCT, so the command keeps waiting for the
        // first point.
        if (!TakeStart(p))
            return 0;
        SetMoveStat(0);
        break;
    case 1:
        // The band's leg goes; the leg to the pressed bend stays drawn.
        if (GetMoveStat() == 1)
            leg(lastPoint_, start_);
        // Must follow the erasing above and precede the drawing below: FollowBend may move start_,
        // and the old band vanishes only if it is drawn again from the old start.
        FollowBend(p);
        bend_ = p;
        lastPoint_ = p;
        leg(bend_, start_);
        SetMoveStat(0);
        break;
    case 2:
        if (GetMoveStat() == 1)
            leg(bend_, lastPoint_);
        end_ = p;
        lastPoint_ = p;
        SetMoveStat(0);
        // Counted before the hand-over, so the count is 3 by then; while it stays there a further
        // press falls into the default case and changes nothing.
        AddCT();
        HandOverFigure(*this);
        return 0;
    default:
        return 0;
    }
    AddCT();
    return 0;
}

void CCom35::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    const int counter = GetCT();
    // A band exists only while the bend or the end is awaited.
    if ((counter != 1 && counter != 2) || !group_ || group_->GetCount() == 0)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    group_->begin()->SelectPen(dc, *view, 1);
    if (counter == 1) {
        // Changes of start_ and lastPoint_ are kept in the first callback, apart from the drawing
        // in the second, because a XOR band has to be redrawn with its old points before they
        // change.
        MoveFigureBand(
            *this,
            [&] {
                FollowBend(p);
                lastPoint_ = p;
            },
            [&] { DrawLeg(dc, *view, start_); });
    } else {
        MoveFigureBand(
            *this, [&] { lastPoint_ = p; }, [&] { DrawLeg(dc, *view, bend_); });
    }
}

void CCom35::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    // At count 2 the first leg is fixed and has to be put back. At count 1 it is still the moving
    // band, which the next move draws.
    if (GetCT() == 2 && view && group_ && group_->GetCount() > 0) {
        XORmode(dc);
        group_->begin()->SelectPen(dc, *view, 1);
        MyLine(dc, *view, bend_, start_);
    }
    // Tells the next move that no old band is on screen to be erased.
    SetMoveStat(0);
}

// Gives the crossings in order from the start, then bend and end; count covers the crossings
// alone. With start (0,0), bend (30,0) and bars crossing at x = 20 and x = 10, the result is
// (10,0), (20,0), (30,0), end, and count is 2. The start itself is not added.
std::unique_ptr<CLine> CCom35::MakePulloutIronLine(int& count) const
{
    CLine leg;
    leg.AddPt(start_);
    leg.AddPt(bend_);
    std::vector<CDPoint> crossings;
    if (group_)
        for (const CStroke& bar : *group_)
            if (arrowsIsBar(bar))
                for (const CDPoint& q : bar.MakeCrossPointArray(leg))
                    crossings.push_back(q);
    // Bars come in group order, which says nothing of their place along the leg; sorting by
    // distance from the start puts them in line. Equal distances keep group order.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [this](const CDPoint& a, const CDPoint& b) { return Hypot(start_, a) < Hypot(start_, b); });
    count = static_cast<int>(crossings.size());
    auto line = std::make_unique<CLine>();
    for (const CDPoint& q : crossings)
        line->AddPt(q);
    line->AddPt(bend_);
    line->AddPt(end_);
    return line;
}

CStroke* CCom35::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (!host) {
        CrearSnapList();
        return nullptr;
    }
    // Every path below drops the group before it requests the end, so an entry repeated by that
    // request stops here.
    if (!group_)
        return nullptr;
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    if (GetEnough() == 0) {
        CrearSnapList();
        host->RequestEndCommand();
        return nullptr;
    }
    host->ShowGuideText(guides_[4]);
    int count = 0;
    // Has to come before CrearSnapList below, since the crossings are computed from the grouped
    // bars.
    const std::unique_ptr<CLine> polyline = MakePulloutIronLine(count);
    PulloutIronKept& kept = state_->Com35();
    auto leader = std::make_unique<CPulloutIron>(polyline.get(), count, kept.text, std::string(), std::string());
    leader->GetLargeMark().SetString(kept.largeMark);
    leader->GetSmallMark().SetString(kept.smallMark);
    PulloutStartSize(leader->GetLineText(), host->GetCoreSettings());
    leader->SetPulloutStr(kept.text);
    PulloutIronEdit edit = PulloutIronEditOf(*leader);
    // The values are checked only after OK; a value that fails the check is treated like a cancel.
    const bool confirmed = state_->Dialogs().RunSetPulloutIronText(edit) && PulloutCheck(edit).empty();
    CrearSnapList();
    if (!confirmed) {
        ReSetEnough();
        host->RequestEndCommand();
        return nullptr;
    }
    ApplyPulloutIronText(edit, *leader);
    // The three kept texts change only after a confirmed window, and are read back from the leader
    // while it is still owned here.
    kept.text = leader->GetLineText().GetString();
    kept.largeMark = leader->GetLargeMark().GetString();
    kept.smallMark = leader->GetSmallMark().GetString();
    host->AddEntity(std::move(leader));
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
