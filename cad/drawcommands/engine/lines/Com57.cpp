/*
 * Enters parallels on both sides of every selected entity that can have them, spaced by the
 * distance from the cursor to one picked entity. A selection opens the settings dialog; once
 * confirmed, the first press picks the reference entity, moves redraw a band of copies, and the
 * second press fixes them and asks the host for entry. OnEntryStroke then hands the copies over.
 * The stage count decides what a press means, and copies_ serves both as preview and as result.
 */
#include "cad/drawcommands/engine/lines/Com57.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvek::cad::draw {

namespace {

// The kinds that have parallels: lines, arcs, ellipses and curves.
bool com57Keeps(const CStroke& s)
{
    // A range test: it relies on the wanted kinds being numbered without a gap from kLine to
    // kSpline, so a new kind numbered between them would be kept too.
    const int type = s.GetStrokeType();
    return type >= stroke_type::kLine && type <= stroke_type::kSpline;
}

} // namespace

CCom57::CCom57(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state) : CCom05(strings, std::move(state))
{
    SetSelectRequest(1);
    guides_ = {strings.Get(kGuideBothSelect), strings.Get(kGuideBothSettings), strings.Get(kGuideBothPick),
               strings.Get(kGuideBothExtent)};
    // Four guides exist for ten stages; stages 4 to 9 are set to empty text.
    for (std::size_t stage = 0; stage < 10; ++stage)
        SetGuide(stage, stage < guides_.size() ? guides_[stage] : std::string());
}

CCom57::~CCom57() = default;

std::unique_ptr<CComBase> CCom57::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom57>(*context.strings, context.state);
}

CCom05Settings& CCom57::Settings()
{
    return State().Com57Settings();
}

void CCom57::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    SetAutoSet(0);
    // Entities selected before the command starts open the dialog at once; otherwise
    // SetSelectEnter does so when the selection is finished.
    if (GetHostTargetWnd() && GetManage().IsSnaped() == 1)
        ShowDialog();
}

void CCom57::SetSelectEnter()
{
    if (GetHostTargetWnd() && GetManage().IsSnaped() == 1)
        ShowDialog();
}

// Gathers the snapped entities into selection_ and drops the kinds without parallels. If nothing
// is left, selection_ goes back to null, which the other methods read as "still selecting". The
// result is 0 on every path, so callers learn nothing from it.
int CCom57::ShowDialog()
{
    HostView* host = GetHostTargetWnd();
    selection_ = GetManage().MakeGroupFromSnap(CDPoint(0.0, 0.0));
    if (selection_)
        selection_->DeleteIf([](const CStroke& s) { return !com57Keeps(s); });
    if (!selection_ || selection_->IsEmpty()) {
        State().Dialogs().Messages().show(Message{kCom57NothingToUse, kCom57Caption, MessageIcon::Exclamation});
        selection_.reset();
        return 0;
    }
    SetSelectRequest(0);
    DispGuideString(guides_[1]);
    if (!RunSettingsDialog() && host)
        host->RequestEndCommand();
    return 0;
}

void CCom57::GetGuideString(std::string& text) const
{
    if (!selection_)
        text = guides_[0];
    else if (confirmed_)
        text = guides_[static_cast<std::size_t>(std::min(GetCT(), 1) + 2)];
    else
        text = guides_[1];
}

// Rebuilds copies_ from nothing on each call. Distance and count come from `entity` alone, yet the
// offsets apply to the whole selection: with n = 3 and two selected entities, up to 3 x 2 x 2 = 12
// copies result. A count of zero or less leaves the list empty.
int CCom57::MakeBothParaList(const CStroke& entity, const CDPoint& p)
{
    const double d = CursorDistance(entity, p);
    const long long n = ParallelCount(d);
    copies_.DeleteAll();
    if (!selection_ || n <= 0)
        return 1;
    for (long long i = 0; i < n; ++i) {
        const double offset = ParallelOffset(i, d, n);
        for (const CStroke& q : *selection_) {
            for (const double signed_offset : {offset, -offset}) {
                std::unique_ptr<CStroke> copy = q.Copy(CDPoint(0.0, 0.0));
                // A kind without a parallel gives none.
                if (copy->MakePara(q, nullptr, nullptr, signed_offset) == 1)
                    copies_.AddTail(std::move(copy));
            }
        }
    }
    return 1;
}

unsigned long CCom57::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view || !selection_ || !confirmed_)
        return 0;
    ReSetEnough();
    if (GetCT() == 0) {
        // Of the selected entities the nearest to the press (the earlier of
        // two as near); none found keeps the one picked before.
        double best = static_cast<double>(9.0e20F);
        for (CStroke& q : *selection_) {
            CDPoint nearest;
            double distance = 0.0;
            CVect segment;
            if (q.GetOnlineNear(p, nearest, distance, &segment) == 1 && distance < best) {
                best = distance;
                // Points into selection_, so it is valid only as long as that group is kept.
                picked_ = &q;
            }
        }
        if (!picked_)
            return 0;
        TakeNearest(p);
        picked_->ResetPointCapture();
        MakeBothParaList(*picked_, p);
        lastPoint_ = p;
        SetMoveStat(0);
        AddCT();
        SetAutoSet(1);
        SetMouseType(0);
        return 0;
    }
    if (GetCT() == 1) {
        // The band must be taken off while copies_ still holds what was drawn; the rebuild below
        // replaces it.
        if (GetMoveStat() == 1)
            XorBand(dc, *host, *view);
        SetMoveStat(0);
        MakeBothParaList(*picked_, p);
        // Must come before the entry, as OnEntryStroke discards the copies and ends the command
        // when this is not set.
        SetEnough();
        host->EntryCommand();
        SetAutoSet(0);
    }
    return 0;
}

void CCom57::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() != 1 || !picked_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    // Drawing the same copies a second time removes the old band, so this comes before they are
    // rebuilt.
    if (GetMoveStat() != 0)
        DrawBand(dc, *view);
    // State 2 only removes the band; the next move starts again from state 0 and draws without
    // erasing.
    if (GetMoveStat() == 2) {
        SetMoveStat(0);
        return;
    }
    lastPoint_ = p;
    MakeBothParaList(*picked_, p);
    DrawBand(dc, *view);
    SetMoveStat(1);
}

CStroke* CCom57::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    segment_.reset();
    if (!confirmed_ || !selection_ || !host) {
        copies_.DeleteAll();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    // An empty list returns before the check below, so the command is not ended here.
    if (copies_.IsEmpty())
        return nullptr;
    if (!GetEnough()) {
        copies_.DeleteAll();
        host->RequestEndCommand();
        return nullptr;
    }
    PrepareCopies();
    try {
        // The copies go to the host directly, which is why this method returns null even on
        // success. If the host throws, the list is emptied first so that no half-entered copies
        // stay behind as a preview.
        host->AddEntities(copies_);
    } catch (...) {
        copies_.DeleteAll();
        throw;
    }
    copies_.DeleteAll();
    GetManage().ResetSnapAll();
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw
