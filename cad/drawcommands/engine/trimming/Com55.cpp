/*
 * Changes the length of one segment of a line, carrying along the vertices on the side of the end
 * that moves. The first press prepares a flagged copy in building_ and a segment_ directed from
 * the fixed end to the moving one. The new end then comes from a second press or from a typed
 * length, and both store newEnd_ before asking the host for the entry. OnEntryStroke shifts the
 * copy and puts it in place of the original, which keeps its geometry until then.
 */
#include "cad/drawcommands/engine/trimming/Com55.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"

#include <cmath>
#include <limits>

namespace tarvek::cad::draw {

namespace {

constexpr double kLengthPickPixels = 16.0;

} // namespace

CCom55::CCom55(const HostStrings& strings)
{
    SetAutoSet(0);
    SetPreConv(1);
    SetGuide(0, strings.Get(kGuideLengthPick));
    SetGuide(1, strings.Get(kGuideLengthEnd));
}

CCom55::~CCom55() = default;

void CCom55::OnCommandChoice()
{
    SetAutoSet(0);
    CComBase::OnCommandChoice();
    SetMouseType(3);
    if (HostView* host = GetHostTargetWnd()) {
        host->Command32855();
        sizeInput_ = host->CreateSizeInput("長さ");
    }
}

unsigned long CCom55::OnLButtonDown(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return 0;
    ReSetEnough();
    if (GetCT() == 0) {
        CObjManage::SnapFilter filter{};
        filter[stroke_type::kStroke] = 1;
        filter[stroke_type::kLine] = 1;
        CDPoint nearest;
        double distance = 0.0;
        CStroke* found =
            GetManage().GetSnapedStroke(p, nearest, distance, std::numeric_limits<double>::infinity(), &filter);
        if (!found || distance * view->GetZoom() > kLengthPickPixels)
            return 0;
        // The work is done on a copy, so giving up the command needs no repair of the document's
        // line.
        std::unique_ptr<CStroke> copy = found->Copy(CDPoint(0, 0));
        auto* line = dynamic_cast<CLine*>(copy.get());
        CDPoint onLine;
        double d = 0.0;
        CVect segment;
        int index = -1;
        if (!line || !line->GetOnlineNear(nearest, onLine, d, &segment, &index) || index < 0 ||
            segment.GetLength() <= 0.0)
            return 0;
        found->Hilight(dc, *view, 1);
        GetManage().SetSnapLev(1);
        scale_ = copy->GetProperty(stroke_property::kScale);
        // Clears the copy's point marks first, since the flags set below decide which vertices
        // move.
        line->ResetPointCapture();
        const int n = line->GetSize();
        // The closing segment of a closed line ends at vertex 0.
        const int next = index + 1 < n ? index + 1 : 0;
        // The end nearer the press moves, with the vertices on its side. With five vertices and
        // segment 2, a press near its start flags 0, 1 and 2, and one near its end flags 3 and 4.
        if (NearDist(nearest, segment.start, segment.end) == 1) {
            for (int i = 0; i <= index; ++i) {
                CDPoint v = line->GetPt(i);
                v.SetFlag(1);
                line->SetPt(i, v);
            }
            // Turned round so that segment_.start is the fixed end in both cases; the length
            // calculations measure from there.
            segment.Reverse();
        } else {
            for (int i = index + 1; i < n; ++i) {
                CDPoint v = line->GetPt(i);
                v.SetFlag(1);
                line->SetPt(i, v);
            }
            // For segment 3 of a closed line with four vertices the loop above runs from 4 and
            // flags nothing, so its end, vertex 0, is flagged here.
            if (next == 0) {
                CDPoint v = line->GetPt(0);
                v.SetFlag(1);
                line->SetPt(0, v);
            }
        }
        segment_ = segment;
        movingEnd_ = segment.end;
        copy->SetSnap(0);
        copy->SetAddID(0);
        copy->SetDelID(0);
        building_ = std::move(copy);
        source_ = found;
        SetMouseType(0);
        SetMoveStat(0);
        AddCT();
        if (sizeInput_) {
            sizeInput_->SetDefault(segment.GetLength(), scale_, -1);
            sizeInput_->Show();
        }
        SetAutoSet(1);
        return reinterpret_cast<unsigned long>(found);
    }
    if (GetCT() == 1 && building_) {
        if (sizeInput_)
            sizeInput_->Hide();
        // Erases the band while building_ still exists; the entry hands that copy over to the
        // host.
        DrawBand(dc);
        AddCT();
        SetEnough();
        // newEnd_ and the enough mark have to be set before the entry is requested, because
        // OnEntryStroke works from both.
        CrossLP(segment_, p, newEnd_);
        host->EntryCommand();
        SetAutoSet(0);
    }
    return 0;
}

// Projects p onto the segment's line and gives the signed distance from the fixed end. For a
// segment (0,0) to (10,0), p at (7,3) gives 7 and p at (-4,3) gives -4.
double CCom55::LengthAt(const CDPoint& p, CDPoint& foot) const
{
    CrossLP(segment_, p, foot);
    double length = Hypot(segment_.start, foot);
    // The sign is read on the axis where the segment is longer, as the other difference may be
    // zero, for instance x on a vertical segment.
    const bool alongX = std::fabs(segment_.end.x - segment_.start.x) > std::fabs(segment_.end.y - segment_.start.y);
    const double dir = alongX ? segment_.end.x - segment_.start.x : segment_.end.y - segment_.start.y;
    const double at = alongX ? foot.x - segment_.start.x : foot.y - segment_.start.y;
    if ((dir < 0.0) != (at < 0.0) && at != 0.0)
        length = -length;
    return length;
}

// Shifts a clone, so each preview starts from the picked position and shifts do not add up. Offset
// receives old minus new: an end going from (10,0) to (15,0) passes (-5,0). building_ must not be
// null.
std::unique_ptr<CStroke> CCom55::Moved(const CDPoint& to) const
{
    std::unique_ptr<CStroke> moved = building_->Clone();
    moved->Offset(CDPoint(movingEnd_.x - to.x, movingEnd_.y - to.y), 0);
    return moved;
}

// Removes the band by drawing it a second time at bandEnd_, which must be unchanged since it was
// shown. The move state ends at 0 whether or not there was a band.
void CCom55::DrawBand(Canvas& dc)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (view && building_ && GetMoveStat() == 1) {
        XORmode(dc);
        dc.SelectPen(host->GetRubberPen());
        Moved(bandEnd_)->Draw(dc, *view, 1, CDPoint(0, 0), 0);
    }
    SetMoveStat(0);
}

void CCom55::OnMouseMove(Canvas& dc, const CDPoint& p)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view || GetCT() < 1 || !building_)
        return;
    // Read before DrawBand, which resets it; state 2 means no new band is to follow.
    const int state = GetMoveStat();
    DrawBand(dc);
    if (state == 2)
        return;
    CDPoint foot;
    const double length = LengthAt(p, foot);
    if (sizeInput_)
        sizeInput_->ShowValue(length, host->GetCurrentProperty(stroke_property::kScale));
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    bandEnd_ = foot;
    Moved(bandEnd_)->Draw(dc, *view, 1, CDPoint(0, 0), 0);
    lastPoint_ = p;
    SetMoveStat(1);
}

void CCom55::OnInputParam(double value)
{
    // Before the pick there is no segment to measure on.
    if (GetCT() != 1 || !building_)
        return;
    const int unit = sizeInput_ ? sizeInput_->GetTanni() : 0;
    if (sizeInput_)
        sizeInput_->Hide();
    // Without an input box the unit is 0. The scale is that of the picked line, not the host's
    // current one.
    const double length = ConvertCoordinate(value, unit, building_->GetProperty(stroke_property::kScale));
    AddCT();
    SetEnough();
    // Sets the end by distance from the fixed end, where the press sets it by projection.
    OnLineP(segment_, length, newEnd_);
    if (HostView* host = GetHostTargetWnd())
        host->EntryCommand();
}

CStroke* CCom55::OnEntryStroke()
{
    SetMouseType(3);
    CStroke* source = std::exchange(source_, nullptr);
    if (source)
        source->CancelHilight();
    HostView* host = GetHostTargetWnd();
    // Without a finished length the copy is dropped and the original, already unhighlighted,
    // stays.
    if (!GetEnough() || !building_ || !host) {
        building_.reset();
        if (sizeInput_)
            sizeInput_->Hide();
        CComBase::OnEntryStroke();
        return nullptr;
    }
    CComBase::OnEntryStroke();
    building_->Offset(CDPoint(movingEnd_.x - newEnd_.x, movingEnd_.y - newEnd_.y), 0);
    if (source)
        GetManage().EraseStroke(*source);
    // The vertex flags served only the shift, so they are cleared before the copy becomes a
    // document entity.
    building_->ResetPointCapture();
    // Leaves building_ null, which makes later mouse moves and typed lengths do nothing until the
    // next pick.
    host->AddEntity(std::move(building_));
    SetAutoSet(0);
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw
