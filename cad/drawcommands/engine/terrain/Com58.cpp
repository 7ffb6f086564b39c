/*
 * Places a text label on the extension of a two-point line. The start runs the text dialog and
 * keeps its result in label_, which serves as a template; without it presses and moves do nothing.
 * The first press sets a provisional direction, moves turn it, and the second press fixes it and
 * hands over to OnEntryStroke, which builds the real label from the template and the computed
 * ends. Text, size, font, gap and length live in the shared state's Com58 record, so they outlast
 * the command object.
 */
#include "cad/drawcommands/engine/terrain/Com58.h"

#include "cad/drawcommands/engine/circles/Com10.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Geometry.h"

namespace tarvek::cad::draw {

// Both ends are measured from the first point. With first (0, 0), second (10, 0), gap 2 and length
// 25, reach is 10, so the label runs from (12, 0) to (37, 0).
void SurveyLabelEnds(const CDPoint& first, const CDPoint& second, double gap, double length, CDPoint& start,
                     CDPoint& end)
{
    const double reach = Hypot(first, second);
    OnLineP(first, second, reach + gap, start);
    OnLineP(first, second, reach + gap + length, end);
}

CCom58::CCom58(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state)
    : state_(std::move(state)), textGuide_(strings.Get(kGuideSurveyText))
{
    SetAutoSet(1);
    SetPreConv(1);
    SetGuide(0, strings.Get(kGuideSurveyFirst));
    SetGuide(1, strings.Get(kGuideSurveySecond));
    for (std::size_t stage = 2; stage < 10; ++stage)
        SetGuide(stage, textGuide_);
}

CCom58::~CCom58() = default;

std::unique_ptr<CComBase> CCom58::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom58>(*context.strings, context.state);
}

void CCom58::OnCommandChoice()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    SurveyLabelKept& kept = state_->Com58();
    // A placeholder leader: it only carries the text and its attributes through the dialog. Its
    // points are not used for the label that is added, which gets its own ends at the entry.
    const std::unique_ptr<CLine> line = CreateOneLine(0.0, 0.0, 0.0, 10.0);
    label_ = std::make_unique<CPulloutLine>(line.get(), std::string());
    CText& text = label_->GetLineText();
    text.SetSize(kept.width, kept.height, kept.spacing);
    text.addStyle(kept.font.face, kept.font.charSet);
    label_->SetPulloutStr(kept.text);

    PulloutTextEdit edit = PulloutTextEditOf(*label_);
    edit.showSeparation = true;
    edit.separation = kept.hanare;
    edit.caption = kSurveyLabelCaption;
    DispGuideString(textGuide_);
    // Cancel and a text that PulloutCheck rejects end the same way: the template is dropped and
    // the kept values stay as they were.
    if (!state_->Dialogs().RunSetPulloutTextDlg(edit) || !PulloutCheck(edit).empty()) {
        label_.reset();
        host->RequestEndCommand();
        return;
    }
    ApplyPulloutText(edit, *label_);
    // Read back from the label after the edit was applied, so that the next start offers what the
    // label really holds. The gap is not part of the text and comes from the edit itself.
    kept.text = text.GetString();
    kept.width = text.GetWidth();
    kept.height = text.GetHeight();
    kept.spacing = text.GetSpacing();
    kept.font = {text.GetFontName(), text.GetCharSet()};
    kept.hanare = edit.separation;
    // The label as long as its text; an empty text keeps the last length.
    if (const double fitted = text.GetTextLength(); fitted > 0.0)
        kept.length = fitted;
}

void CCom58::SetP3P4(double gap, double length)
{
    SurveyLabelEnds(first_, second_, gap, length, labelStart_, labelEnd_);
}

void CCom58::DrawBand(Canvas& dc, const CViewInfo& view) const
{
    MyLine(dc, view, first_, second_);
    MyLine(dc, view, labelStart_, labelEnd_);
}

unsigned long CCom58::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    if (!label_)
        return 0;
    const SurveyLabelKept& kept = state_->Com58();
    if (GetCT() == 0) {
        SetMoveStat(0);
        ReSetEnough();
        first_ = p;
        // A provisional second point 10 above the first gives the band a direction before the
        // first move. A press at (5, 5) with gap 2 and length 25 gives a label from (5, 17) to (5,
        // 42).
        second_ = CDPoint(p.x, p.y + 10.0);
        SetP3P4(kept.hanare, kept.length);
        AddCT();
        return 0;
    }
    // Two equal points give no direction for the label, so such a press is ignored and the command
    // goes on waiting for the second point.
    if (GetCT() != 1 || p == first_)
        return 0;
    HostView* host = GetHostTargetWnd();
    // The band on screen has to be drawn over with the old ends, so this comes before second_ and
    // the label's ends change. Move state 1 means that a band is showing.
    if (CViewInfo* view = FigureView(*this); view && host && GetMoveStat() == 1) {
        XORmode(dc);
        dc.SelectPen(host->GetRubberPen());
        DrawBand(dc, *view);
    }
    SetMoveStat(0);
    ReSetEnough();
    second_ = p;
    SetP3P4(kept.hanare, kept.length);
    AddCT();
    HandOverFigure(*this);
    return 0;
}

void CCom58::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    if (GetCT() < 1 || !label_)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SelectPen(host->GetRubberPen());
    const SurveyLabelKept& kept = state_->Com58();
    // The first function changes the points, the second draws with whatever they are at that time;
    // the drawing must not move them itself.
    MoveFigureBand(
        *this,
        [&] {
            // A move onto the first point has no direction: the band stays.
            if (p == first_)
                return;
            second_ = p;
            SetP3P4(kept.hanare, kept.length);
        },
        [&] { DrawBand(dc, *view); });
}

CStroke* CCom58::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (!host) {
        label_.reset();
        return nullptr;
    }
    if (!label_)
        return nullptr;
    CComBase::OnEntryStroke();
    SetMoveStat(0);
    // An entry without the enough flag adds nothing: it drops the template and ends the command.
    if (GetEnough() == 0) {
        host->RequestEndCommand();
        label_.reset();
        return nullptr;
    }
    SurveyLabelKept& kept = state_->Com58();
    SetP3P4(kept.hanare, kept.length);
    CLine ends;
    ends.AddPt(labelStart_);
    ends.AddPt(labelEnd_);
    auto label = std::make_unique<CPulloutLine>(&ends, std::string());
    // The template's data and text go over to the new leader, whose points are the computed ends.
    // The string is set once more below, after the text's size and font are in place.
    label->CopyData(*label_);
    label->GetLineText() = label_->GetLineText();
    // No arrow at its start: a label, not a pointer.
    label->SetFirstMark(0.0);
    label->SetPulloutStr(label_->GetLineText().GetString());
    // The length is measured on the finished leader's first two points, so the next use starts
    // from what was drawn.
    kept.length = Hypot(label->GetLeader().GetPt(0), label->GetLeader().GetPt(1));
    label_.reset();
    host->AddEntity(std::move(label));
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    SetCT(0);
    return nullptr;
}

} // namespace tarvek::cad::draw
