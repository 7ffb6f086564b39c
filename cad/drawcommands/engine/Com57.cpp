#include "cad/drawcommands/engine/Com57.h"

#include "cad/drawcommands/engine/Com10.h"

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
    const int type = s.GetStrokeType();
    return type >= stroke_type::kLine && type <= stroke_type::kSpline;
}

} // namespace

CCom57::CCom57(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state) : CCom05(strings, std::move(state))
{
    SetSelectRequest(1);
    guides_ = {strings.Get(kGuideBothSelect), strings.Get(kGuideBothSettings), strings.Get(kGuideBothPick),
               strings.Get(kGuideBothExtent)};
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
    if (GetHostTargetWnd() && GetManage().IsSnaped() == 1)
        ShowDialog();
}

void CCom57::SetSelectEnter()
{
    if (GetHostTargetWnd() && GetManage().IsSnaped() == 1)
        ShowDialog();
}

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
    CCom05Settings edited = Settings();
    if (!State().Dialogs().RunCom05Dialog(DialogCaption(), edited) || !Com05CheckSettings(edited).empty()) {
        if (host)
            host->RequestEndCommand();
        return 0;
    }
    Settings() = edited;
    spacing_ = ConvertCoordinate(edited.m_value, edited.m_tanni, 0.0);
    confirmed_ = 1;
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

int CCom57::MakeBothParaList(const CStroke& entity, const CDPoint& p)
{
    const CCom05Settings& settings = Settings();
    double d = 0.0;
    if (segment_) {
        d = GetDistLP(*segment_, p);
    } else {
        CDPoint nearest;
        CVect scratch;
        if (entity.GetOnlineNear(p, nearest, d, &scratch) != 1)
            d = 0.0;
    }
    long long n = std::clamp<long long>(settings.m_hon, 0, kCom05CountMax);
    if (settings.m_haichi == 1) {
        // Spacing 0 fits no line; a far cursor over a fine spacing stops at
        // the count limit.
        const double whole = spacing_ > 0.0 ? std::trunc(d / spacing_) : 0.0;
        n = whole >= 0.0 ? static_cast<long long>(std::min(whole, static_cast<double>(kCom05CountMax))) : 0;
    }
    copies_.DeleteAll();
    if (!selection_ || n <= 0)
        return 1;
    for (long long i = 0; i < n; ++i) {
        const double offset = settings.m_haichi == 2 ? static_cast<double>(i + 1) * d / static_cast<double>(n)
                                                     : static_cast<double>(i + 1) * spacing_;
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

void CCom57::DrawBand(Canvas& dc, const CViewInfo& view) const
{
    MyLine(dc, view, nearest_, lastPoint_);
    copies_.Draw(dc, view, CDPoint(0.0, 0.0), 1, 0);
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
                picked_ = &q;
            }
        }
        if (!picked_)
            return 0;
        CVect segment;
        double distance = 0.0;
        int index = -1;
        segment_.reset();
        if (picked_->GetOnlineNear(p, nearest_, distance, &segment, &index) == 1 && index >= 0)
            segment_ = segment;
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
        if (GetMoveStat() == 1) {
            XORmode(dc);
            dc.SelectPen(host->GetRubberPen());
            DrawBand(dc, *view);
        }
        SetMoveStat(0);
        MakeBothParaList(*picked_, p);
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
    if (GetMoveStat() != 0)
        DrawBand(dc, *view);
    if (GetMoveStat() == 2) {
        SetMoveStat(0);
        return;
    }
    lastPoint_ = p;
    MakeBothParaList(*picked_, p);
    DrawBand(dc, *view);
    SetMoveStat(1);
}

void CCom57::DrawTemp(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (GetCT() != 1 || GetMoveStat() != 1 || !view) {
        SetMoveStat(0);
        return;
    }
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    DrawBand(dc, *view);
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
    if (copies_.IsEmpty())
        return nullptr;
    if (!GetEnough()) {
        copies_.DeleteAll();
        host->RequestEndCommand();
        return nullptr;
    }
    for (CStroke& copy : copies_) {
        TakeCurrentProperties(*this, copy);
        copy.SetSnap(0);
    }
    copies_.SetGroupID(GetManage().GetMaxGroupID() + 1);
    try {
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
