/*
 * Moves one end of a picked line segment to its crossing with a boundary and splits the line at
 * that vertex. The first press fixes the segment and builds a very long line through it; the
 * second finds the boundary and has SetNewVect work out the crossing and which end moves.
 * OnEntryStroke then replaces the line by its parts. Mouse moves run the same calculation on
 * borrowed fields, so the preview follows the rule of the press without choosing a boundary.
 */
#include "cad/drawcommands/engine/trimming/Com33.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Drawing.h"
#include "platform/cadcore/ObjManage.h"

#include <limits>

namespace tarvek::cad::draw {

namespace {

// How far from a line a first pick may land, in window pixels.
constexpr double kTrimPickPixels = 16.0;
// How far the long line runs beyond the segment's ends (paper mm): farther
// than any drawing reaches, so every crossing of the segment's line counts.
constexpr double kTrimLongLineReach = 1e6;
// A crossing this near the segment lies on it.
constexpr double kTrimOnSegment = 1e-4;

// The filter is indexed by stroke type and 1 admits a type, so each value passed must be a valid
// index of it.
CObjManage::SnapFilter trimFilter(std::initializer_list<int> types)
{
    CObjManage::SnapFilter filter{};
    for (int t : types)
        filter[static_cast<std::size_t>(t)] = 1;
    return filter;
}

// Takes vertices from and to inclusive, so two parts that meet at an index both contain that
// vertex. Null when fewer than two vertices would remain or when to is past the end.
std::unique_ptr<CLine> trimPart(const CLine& line, const std::vector<CDPoint>& points, std::size_t from, std::size_t to)
{
    if (to <= from || to >= points.size())
        return nullptr;
    auto part = std::make_unique<CLine>(line);
    part->SetClosed(false);
    // The line is copied for its attributes, then emptied so that only the chosen vertices go in.
    part->SetSize(0);
    for (std::size_t i = from; i <= to; ++i) {
        CDPoint p = points[i];
        p.SetFlag(0);
        part->AddPt(p);
    }
    part->SetSnap(0);
    part->SetAddID(0);
    part->SetDelID(0);
    part->CancelHilight();
    return part;
}

// Null for a segment without length, which has no direction to extend. For (0,0) to (3,4) the
// length is 5 and the direction (0.6, 0.8), so the line runs from (-600000, -800000) to (600003,
// 800004).
std::unique_ptr<CLine> trimLongLine(const CVect& segment)
{
    const double length = segment.GetLength();
    if (length <= 0.0)
        return nullptr;
    const double ux = (segment.end.x - segment.start.x) / length;
    const double uy = (segment.end.y - segment.start.y) / length;
    return CComBase::CreateOneLine(segment.start.x - ux * kTrimLongLineReach, segment.start.y - uy * kTrimLongLineReach,
                                   segment.end.x + ux * kTrimLongLineReach, segment.end.y + uy * kTrimLongLineReach);
}

} // namespace

std::pair<std::unique_ptr<CLine>, std::unique_ptr<CLine>> MakeLineCut(const CLine& line, int index)
{
    std::vector<CDPoint> points = line.GetPointArray();
    if (line.IsClosed() && !points.empty())
        points.push_back(points.front());
    // For a closed line of four vertices the list now has five points, so index 4 is valid; it
    // gives the whole opened line as first part and no second.
    if (index < 0 || points.size() < 2 || static_cast<std::size_t>(index) >= points.size())
        return {};
    const std::size_t last = points.size() - 1;
    const std::size_t k = static_cast<std::size_t>(index);
    if (k == 0)
        return {trimPart(line, points, 0, last), nullptr};
    return {trimPart(line, points, 0, k), trimPart(line, points, k, last)};
}

CCom33::CCom33(const HostStrings& strings)
{
    SetAutoSet(0);
    SetPreConv(0);
    SetGuide(0, strings.Get(kGuideTrimSegment));
    SetGuide(1, strings.Get(kGuideTrimBoundary));
}

CCom33::~CCom33() = default;

void CCom33::OnCommandChoice()
{
    CComBase::OnCommandChoice();
    if (HostView* host = GetHostTargetWnd())
        host->Command32855();
}

CStroke* CCom33::FindBoundary(const CDPoint& p, CVect& segment) const
{
    CObjManage& manage = GetManage();
    const CObjManage::SnapFilter filter = trimFilter({0, 1, 2, 3, 4, 8});
    CDPoint nearest;
    double distance = 0.0;
    // The distance is unlimited: the nearest entity of an admitted type is the boundary, however
    // far the cursor is from it.
    CStroke* found = manage.GetSnapedStroke(p, nearest, distance, std::numeric_limits<double>::infinity(), &filter);
    if (!found)
        return nullptr;
    if (found->GetStrokeType() == stroke_type::kLine) {
        CDPoint onLine;
        double d = 0.0;
        int index = -1;
        if (!found->GetOnlineNear(p, onLine, d, &segment, &index) || index < 0)
            return nullptr;
        // Only the trimmed segment itself is refused; another segment of the same line may be the
        // boundary.
        if (found == trimmed_ && index == segIndex_)
            return nullptr;
    }
    return found;
}

unsigned long CCom33::OnLButtonDown(Canvas& dc, const DevicePoint& device)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return 0;
    const CDPoint p = view->ViewToPap(CDPoint(device.x, device.y));
    cursor_ = p;
    ReSetEnough();
    if (GetCT() == 0) {
        const CObjManage::SnapFilter filter = trimFilter({0, 1});
        CDPoint nearest;
        double distance = 0.0;
        CStroke* found =
            GetManage().GetSnapedStroke(p, nearest, distance, std::numeric_limits<double>::infinity(), &filter);
        if (!found || distance * view->GetZoom() > kTrimPickPixels)
            return 0;
        CDPoint onLine;
        double d = 0.0;
        CVect segment;
        int index = -1;
        if (!found->GetOnlineNear(p, onLine, d, &segment, &index) || index < 0)
            return 0;
        // Built before any field changes, so a segment without length leaves the command waiting
        // for its first pick.
        auto line = trimLongLine(segment);
        if (!line)
            return 0;
        found->Hilight(dc, *view, 1);
        trimmed_ = found;
        segIndex_ = index;
        segment_ = segment;
        picked_ = onLine;
        longLine_ = std::move(line);
        SetMoveStat(0);
        AddCT();
        return reinterpret_cast<unsigned long>(found);
    }
    if (GetCT() == 1 && trimmed_) {
        CVect segment;
        CStroke* found = FindBoundary(p, segment);
        if (!found)
            return 0;
        boundary_ = found;
        boundarySeg_ = segment;
        const int r = SetNewVect();
        if (r < 0) {
            // The stage is still 1, so the user can press another boundary for the same segment.
            boundary_ = nullptr;
            return 0;
        }
        // The vertex that moves: segment 2 joins vertices 2 and 3, so a result of 0 gives vertex 2
        // and a result of 1 gives vertex 3.
        cutIndex_ = segIndex_ + r;
        SetEnough();
        host->EntryCommand();
        return reinterpret_cast<unsigned long>(found);
    }
    return 0;
}

void CCom33::OnMouseMove(Canvas& dc, const DevicePoint& device)
{
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view || GetCT() != 1 || !trimmed_)
        return;
    const CDPoint p = view->ViewToPap(CDPoint(device.x, device.y));
    XORmode(dc);
    dc.SelectPen(host->GetRubberPen());
    if (GetMoveStat() == 1 || GetMoveStat() == 2) {
        // newSegment_ still holds the line on screen, and drawing it again in XOR mode removes it.
        // It has to happen before SetNewVect overwrites the field.
        MyLine(dc, *view, newSegment_);
        if (GetMoveStat() == 2) {
            SetMoveStat(0);
            return;
        }
        SetMoveStat(0);
    }
    CVect segment;
    CStroke* found = FindBoundary(p, segment);
    if (!found)
        return;
    // SetNewVect reads its input from the fields, so they are lent to it for the preview and put
    // back below.
    CStroke* keptBoundary = boundary_;
    const CVect keptSegment = boundarySeg_;
    const CDPoint keptCursor = cursor_;
    boundary_ = found;
    boundarySeg_ = segment;
    cursor_ = p;
    if (SetNewVect() >= 0) {
        MyLine(dc, *view, newSegment_);
        lastPoint_ = p;
        SetMoveStat(1);
    }
    // The preview does not choose: the press does.
    boundary_ = keptBoundary;
    boundarySeg_ = keptSegment;
    cursor_ = keptCursor;
}

// Each return of -1 comes before cross_ and newSegment_ are written, so a refused press leaves the
// previewed segment intact for the next mouse move to erase.
int CCom33::SetNewVect()
{
    if (!boundary_ || !longLine_)
        return -1;
    bool onSegment = false;
    if (boundary_->GetStrokeType() == stroke_type::kLine) {
        CDPoint cross;
        const int b = CrossLL(0.0, segment_, boundarySeg_, cross);
        // Parallel or collinear: no crossing to trim to.
        if (b < 0)
            return -1;
        cross_ = cross;
        onSegment = (b & 1) != 0;
    } else {
        // Crossing the long line instead of the segment also finds points beyond its ends. Of
        // several, the one nearest the cursor wins, so the user chooses a side of a circle by
        // where the press lands.
        const std::vector<CDPoint> crossings = boundary_->MakeCrossPointArray(*longLine_);
        if (crossings.empty())
            return -1;
        const CDPoint* best = &crossings.front();
        for (const CDPoint& c : crossings)
            if (Hypot(c, cursor_) < Hypot(*best, cursor_))
                best = &c;
        cross_ = *best;
        cross_.SetFlag(0);
        onSegment = IsPointInVect(segment_, cross_, kTrimOnSegment) != 0;
    }
    if (onSegment) {
        // Keeps the side of the first pick. On a segment from x 0 to 10 crossed at 6, a pick at 2
        // is nearer the start than the crossing and keeps 0 to 6; a pick at 8 keeps 6 to 10.
        if (NearDist(segment_.start, picked_, cross_) == 1) {
            newSegment_ = CVect(segment_.start, cross_);
            return 1;
        }
        newSegment_ = CVect(cross_, segment_.end);
        return 0;
    }
    // Beyond the segment, the end nearer the crossing is extended. For x 0 to 10, a crossing at 15
    // gives 0 to 15 and returns 1; one at -4 gives -4 to 10 and returns 0.
    if (NearDist(cross_, segment_.start, segment_.end) == 2) {
        newSegment_ = CVect(segment_.start, cross_);
        return 1;
    }
    newSegment_ = CVect(cross_, segment_.end);
    return 0;
}

CStroke* CCom33::OnEntryStroke()
{
    CComBase::OnEntryStroke();
    HostView* host = GetHostTargetWnd();
    const bool enough = GetEnough() != 0;
    CStroke* trimmed = std::exchange(trimmed_, nullptr);
    boundary_ = nullptr;
    longLine_.reset();
    SetMoveStat(0);
    if (trimmed)
        trimmed->CancelHilight();
    // Null when nothing was picked as well as when the entity is not a CLine; either way the
    // document is left alone.
    auto* line = dynamic_cast<CLine*>(trimmed);
    if (!enough || !host || !line)
        return nullptr;
    // The parts are copies and must be made before the line is erased. For vertices 0 to 3 and
    // segment 1, a moving end gives 0, 1, crossing and 2, 3; a moving start gives 0, 1 and
    // crossing, 2, 3.
    auto [first, second] = MakeLineCut(*line, cutIndex_);
    GetManage().EraseStroke(*line);
    if (first) {
        // With a moving start at vertex 0 there is no second part, so the crossing goes into the
        // first. For any other moving start the first part is left as it is and the second takes
        // the crossing.
        if (cutIndex_ == 0 && segIndex_ == 0)
            first->SetPt(0, cross_);
        else if (cutIndex_ != segIndex_)
            first->SetPt(cutIndex_, cross_);
        host->AddEntity(std::move(first));
    }
    if (second) {
        if (cutIndex_ == segIndex_)
            second->SetPt(0, cross_);
        host->AddEntity(std::move(second));
    }
    OnEntryStrokeAfter();
    return nullptr;
}

} // namespace tarvek::cad::draw
