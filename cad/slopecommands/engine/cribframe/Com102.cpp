/*
 * Takes the user from a picked range to a finished crib frame, driven by the stage count from
 * GetCT: 0 picks the range, 1 the base point, 2 the direction edge, 3 runs the settings dialog, 4
 * adjusts the preview. The mouse handlers fill the origin, angle and size members, Frame() packs
 * them, and the Range layout functions turn them into preview or final geometry. Temporary
 * graphics are drawn in XOR, so they must be drawn again from unchanged data before that data
 * changes. OnEntryStroke collects the result in local lists and hands it to the host near the end.
 */
#include "cad/slopecommands/engine/cribframe/Com102.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Polygons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvek::cad::slope {

namespace {

constexpr std::uint32_t kRangeRed = 0x0000FF; // RGB(255, 0, 0) as 0x00BBGGRR

// A pen of `pixels` device pixels as paper millimetres.
double rangePixelsToPaper(const CViewInfo* view, double pixels)
{
    if (!view)
        return 0.0;
    // Two view points are mapped and their distance taken, so the width follows the current zoom:
    // where one pixel covers 0.25 mm of paper, a pen of 2 pixels becomes 0.5.
    const CDPoint a = view->ViewToPap(CDPoint(0, 0));
    const CDPoint b = view->ViewToPap(CDPoint(pixels, 0));
    return Hypot(a, b);
}

} // namespace

// Both limits are included: 500 and 5000 pass, 499.9 does not. NaN fails both comparisons and is
// refused. The value is the full-size pitch, before RangeOptionsFor divides it by the scale.
bool RangePitchInRange(double pitch) noexcept
{
    return pitch >= kRangePitchMin && pitch <= kRangePitchMax;
}

// Both ends are included, so 1 and 10 pass while 0 and 11 are refused.
bool RangeSubAncCountInRange(int count) noexcept
{
    return count >= kRangeSubAncCountMin && count <= kRangeSubAncCountMax;
}

RangeFrameOptions RangeOptionsFor(const RangeFrameDialogSettings& s, double scale)
{
    RangeFrameOptions o;
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // scales; all of them fall back to 1, which leaves the lengths as entered and avoids a
    // division by zero.
    if (!(scale > 0.0))
        scale = 1.0;
    o.width = FrameWidthOf(s.s_strWidth) / scale;
    // Lengths alone are divided; switches, counts, line types and the layer pass through. A pitch
    // of 2000 at scale 200 becomes 10 drawing units.
    o.pitchV = s.s_dPitchV / scale;
    o.pitchH = s.s_dPitchH / scale;
    o.anc = s.s_nAnc;
    o.haunch = s.s_nHaunch;
    o.drain = s.s_nDrain;
    o.centerLine = s.s_nCenterLine;
    o.ancDia = s.s_dAncDia / scale;
    o.arrange = s.s_nArrange;
    o.haunchSize = s.s_dHaunch / scale;
    o.drainHeight = s.s_dDrainHeight / scale;
    o.subAnc = s.s_nSubAnc;
    o.subAncCount = s.s_nSubAncCount;
    o.ancLType = s.s_nAncLType;
    o.centerLType = s.s_nCenterLType;
    o.drainLType = s.s_nDrainLType;
    o.centerLayer = s.s_nCenterLayer;
    return o;
}

double GridRowAngle(const CVect& edge)
{
    const double angle = edge.GetAngle();
    // The limit lies just above pi/2, so an exactly vertical edge keeps its direction. An angle of
    // 3.0 is turned to about 6.14, which is the same as -0.14, and -2.0 is turned to about 1.14.
    if (std::fabs(angle) > 1.570796327)
        return NormalizeAngle(angle + 3.141592654);
    return angle;
}

CCom102::CCom102(std::shared_ptr<CribFrameLibrary> library, const HostStrings& strings)
    : CCom101(std::move(library), strings)
{
    for (std::size_t i = 0; i < guide102_.size(); ++i)
        guide102_[i] = strings.Get(kCom102GuideIds[i]);
    SetSelectRequest(1);
    SetPreConv(1);
    SetAutoSet(0);
}

CCom102::~CCom102()
{
    // The base class outlives the members of this class during destruction, so its progress
    // pointer is cleared here, before progress_ frees the dialog it may point to.
    m_MoveDlg.reset();
    m_pProgressDlg = nullptr;
}

// Packs the current settings by value, so a frame taken earlier does not follow later changes to
// the members. The origin, angle and arrangement are not part of it and are passed separately to
// the layout functions.
RangeFrame CCom102::Frame() const
{
    RangeFrame f;
    f.width = m_dWidth;
    f.pitchV = m_dPitchV;
    f.pitchH = m_dPitchH;
    f.ancDia = m_dAncDia;
    f.drainHeight = m_dDrainHeight;
    f.drain = m_nDrain;
    f.subAncCount = m_nSubAncCount;
    f.ancLType = m_nAncLType;
    f.centreLType = m_nCenterLType;
    f.centreLayer = m_nCenterLayer;
    // The library's function for this line type is optional; without one, type 2 is used.
    f.innerLType = library_->innerDivisionLType ? library_->innerDivisionLType() : 2;
    return f;
}

void CCom102::SetFlag(CLine& range) const
{
    if (m_pSelList)
        RangeSetEdgeFlags(range, *m_pSelList);
}

std::unique_ptr<CLine> CCom102::SpecialParaLine(const CLine& range, int innerLType, int mode) const
{
    return RangeSpecialParaLine(range, m_dWidth, innerLType, mode);
}

std::unique_ptr<CMyObList> CCom102::SpecialParaLine2(const CLine& range, int innerLType) const
{
    return RangeSpecialParaLine2(range, m_dWidth, innerLType, m_nCenterLType, m_nCenterLayer);
}

// Has two results: the returned lines and, through `drains`, the drain lines that OnEntryStroke
// later runs against the finished outlines. Without a range the answer is an empty list, so
// callers can use it without a null check.
std::unique_ptr<CMyObList> CCom102::MakeV(CMyObList* drains) const
{
    if (!m_pEdge)
        return std::make_unique<CMyObList>();
    return RangeMakeV(*m_pEdge, m_ptOrigin, m_dAngle, Frame(), drains);
}

std::unique_ptr<CMyObList> CCom102::MakeH() const
{
    if (!m_pEdge)
        return std::make_unique<CMyObList>();
    return RangeMakeH(*m_pEdge, m_ptOrigin, m_dAngle, Frame());
}

std::unique_ptr<CMyObList> CCom102::MakeBoolListEdge(const CMyObList& horizontal, const CMyObList& vertical, int from,
                                                     int to)
{
    // A missing clip outline gives an empty list rather than null, because null tells the caller
    // that the user cancelled.
    if (!m_pClipLine)
        return std::make_unique<CMyObList>();
    return RangeMakeBoolListEdge(horizontal, vertical, *m_pClipLine, m_pProgressDlg, from, to, m_nProgressPos);
}

std::unique_ptr<CStroke> CCom102::CreateAnc(double x, double y, double r) const
{
    return RangeCreateAnc(x, y, r, m_nAncLType);
}

std::unique_ptr<CMyObList> CCom102::MakeAncMark(const CDPoint& origin, double angle, int arrangement) const
{
    if (!m_pEdge)
        return std::make_unique<CMyObList>();
    return RangeMakeAncMark(*m_pEdge, origin, angle, Frame(), arrangement);
}

std::unique_ptr<CMyObList> CCom102::MakeAncMarkEdge(const CDPoint& origin, double angle, int arrangement) const
{
    if (!m_pEdge)
        return std::make_unique<CMyObList>();
    return RangeMakeAncMarkEdge(*m_pEdge, origin, angle, Frame(), arrangement);
}

// Works on the list in place. Without a clip outline the circles stay as they are.
void CCom102::ClipAncMark(CMyObList& circles) const
{
    if (m_pClipLine)
        RangeClipAncMark(circles, *m_pClipLine);
}

std::unique_ptr<CMyObList> CCom102::MakeSubAnc(const CDPoint& origin, double angle) const
{
    if (!m_pEdge)
        return std::make_unique<CMyObList>();
    return RangeMakeSubAnc(*m_pEdge, origin, angle, Frame());
}

std::unique_ptr<CMyObList> CCom102::MakeSubAncEdge(const CDPoint& origin, double angle) const
{
    if (!m_pEdge)
        return std::make_unique<CMyObList>();
    return RangeMakeSubAncEdge(*m_pEdge, origin, angle, Frame());
}

std::unique_ptr<CMyObList> CCom102::MakeSkelton(int from, int to)
{
    if (!m_pEdge || !m_pClipLine)
        return std::make_unique<CMyObList>();
    // The drawing is optional for the layout function: with no host window a null pointer is
    // passed, since GetManage is only called when there is one.
    const CObjManage* drawing = GetHostTargetWnd() ? &GetManage() : nullptr;
    return RangeMakeSkelton(*m_pEdge, *m_pClipLine, m_ptOrigin, m_dAngle, Frame(), drawing, m_pProgressDlg, from, to,
                            m_nProgressPos);
}

void CCom102::GetGuideString(std::string& text) const
{
    // Clamping keeps the index inside the five texts: a stage above 4 shows the last one, a
    // negative stage the first.
    text = guide102_[static_cast<std::size_t>(std::clamp(GetCT(), 0, 4))];
}

void CCom102::OnCommandChoice()
{
    if (GetHostTargetWnd())
        GetManage().ResetSnapAll();
    CComBase::OnCommandChoice();
    m_bDragging = 0;
    SetSelectRequest(1);
    SetMouseType(3);
    DispGuideString(guide102_[0]);
}

void CCom102::SetSelectEnter()
{
    // The pick is confirmed only once; after MakeEdge has moved the stage on, further
    // confirmations are ignored.
    if (GetCT() != 0)
        return;
    MakeEdge();
    SetMouseType(0);
}

// Stays at stage 0 unless the picked lines form a range. With nothing snapped it returns silently;
// with an incomplete range it tells the user and asks for the selection again.
void CCom102::MakeEdge()
{
    HostView* host = GetHostTargetWnd();
    if (!host || GetManage().IsSnaped() != 1)
        return;
    // The group is kept after the range is made, because SetFlag reads the edge line types from it
    // later.
    m_pSelList = GetManage().MakeGroupFromSnap(CDPoint(0.0, 0.0));
    m_pEdge = m_pSelList ? MakeRangeFromPicked(*m_pSelList) : nullptr;
    if (m_pEdge) {
        RangeSetEdgeFlags(*m_pEdge, *m_pSelList);
        AddCT();
        SetSelectRequest(0);
        SetAutoSet(1);
        SetSelectEntered(1);
        DispGuideString(guide102_[1]);
    } else {
        library_->Say(kRangeIncomplete, *host);
        SetSelectRequest(1);
    }
    // The snap is cleared only after the group has been made from it, and on failure too, so that
    // a new attempt starts with no lines picked.
    GetManage().ResetSnapAll();
}

// The arms are offset in view pixels and mapped back to paper, so the cross keeps its screen size
// at every zoom. Around view point (100, 100) the strokes run (80, 80) to (120, 120) and (120, 80)
// to (80, 120).
void CCom102::Symbol(Canvas& dc, const CViewInfo& view, const CDPoint& p)
{
    const CDPoint v = view.PapToView(p);
    const std::array<CDPoint, 2> a{view.ViewToPap(CDPoint(v.x - 20, v.y - 20)),
                                   view.ViewToPap(CDPoint(v.x + 20, v.y + 20))};
    const std::array<CDPoint, 2> b{view.ViewToPap(CDPoint(v.x + 20, v.y - 20)),
                                   view.ViewToPap(CDPoint(v.x - 20, v.y + 20))};
    dc.Polyline(a);
    dc.Polyline(b);
}

void CCom102::SetRedPen(Canvas& dc, const CViewInfo& view, double pixels)
{
    // Selected, not only set: the preview draws with the pen the canvas
    // holds, which would otherwise be black, and black in XOR shows nothing.
    dc.SelectPen(CanvasPen{kRangeRed, rangePixelsToPaper(&view, pixels), {}});
}

void CCom102::DrawShown(Canvas& dc)
{
    // OnEntryStroke sets this flag for the length of the build and EndRange clears it, so a
    // repaint behind the progress dialog does not toggle the XOR graphics.
    if (m_bNoDrawTemp == 1)
        return;
    HostView* host = GetHostTargetWnd();
    CViewInfo* view = host ? host->GetViewInfo() : nullptr;
    if (!view)
        return;
    dc.SetMode(DrawMode::Xor);
    // There is no cross before TakeBasePoint has set m_ptMark and moved the stage to 2.
    if (GetCT() > 1) {
        SetRedPen(dc, *view, 2.0);
        Symbol(dc, *view, m_ptMark);
    }
    if (m_pTempList)
        m_pTempList->Draw(dc, *view, CDPoint(0.0, 0.0), 1, 0);
}

void CCom102::DrawTemp(Canvas& dc)
{
    DrawShown(dc);
}

void CCom102::SetTempData(double angle, const CDPoint& offset)
{
    if (!m_pEdge)
        return;
    // The shift goes into a local origin and m_ptOrigin stays put, so each drag step measures its
    // offset from the position at the press and the offsets do not add up. EndDrag makes the shift
    // permanent.
    const CDPoint origin(m_ptOrigin.x + offset.x, m_ptOrigin.y + offset.y);
    // The clip outline may be null here, so it is passed as a pointer, unlike the range.
    m_pTempList = RangeMakePreview(*m_pEdge, m_pClipLine.get(), origin, angle, Frame(), m_nStagger, m_nArrange);
}

unsigned long CCom102::OnLButtonDown(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return 0;
    // Every press withdraws the permission to confirm. It comes back once the settings have been
    // taken, or when EndDrag ends a drag, so a confirmation during a drag builds nothing.
    ReSetEnough();
    switch (GetCT()) {
    case 1:
        TakeBasePoint(dc, pt, guide102_[2]);
        break;
    case 2: {
        if (!TakeDirEdge(dc, pt, guide102_[3]))
            break;
        // The dialog works on the library's settings, which are read back below. On cancel,
        // OnEntryStroke is called with the enough flag cleared, so it takes its early exit and
        // ends the command without building.
        if (!library_->windows->RunRangeFrameDialog(library_->rangeSettings, *host)) {
            ReSetEnough();
            OnEntryStroke();
            break;
        }
        const double scale = static_cast<double>(host->GetCurrentProperty(2));
        const RangeFrameOptions o = RangeOptionsFor(library_->rangeSettings, scale);
        m_dWidth = o.width;
        m_dPitchV = o.pitchV;
        m_dPitchH = o.pitchH;
        m_nAnc = o.anc;
        m_nHaunch = o.haunch;
        m_nDrain = o.drain;
        m_nCenterLine = o.centerLine;
        m_dAncDia = o.ancDia;
        m_nArrange = o.arrange;
        m_dHaunch = o.haunchSize;
        m_dDrainHeight = o.drainHeight;
        m_nSubAnc = o.subAnc;
        m_nSubAncCount = o.subAncCount;
        m_nAncLType = o.ancLType;
        m_nCenterLType = o.centerLType;
        m_nDrainLType = o.drainLType;
        m_nCenterLayer = o.centerLayer;
        // The stagger is derived from the arrangement: 1 for arrangement 1, otherwise 0. It is
        // used by the preview, while the final anchor marks are given m_nArrange itself.
        m_nStagger = m_nArrange == 1 ? 1 : 0;
        // Must follow the copying of the options, since the outline is offset by m_dWidth. It can
        // be null for a range of too few points, and OnEntryStroke then refuses to build.
        m_pClipLine = SpecialParaLine(*m_pEdge, Frame().innerLType, 0);
        AddCT();
        // The angle has to be set before SetTempData, and the preview built before DrawTemp, which
        // puts the cross back together with it after TakeDirEdge erased it.
        m_dAngle = GridRowAngle(m_vDirEdge);
        SetTempData(m_dAngle, CDPoint(0.0, 0.0));
        DrawTemp(dc);
        m_MoveDlg = library_->windows->CreateMoveWindow(*host);
        DispGuideString(guide102_[4]);
        SetEnough();
        break;
    }
    case 4:
        StartDrag(pt);
        break;
    default:
        break;
    }
    return 0;
}

void CCom102::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    HostView* host = GetHostTargetWnd();
    if (!host || GetCT() < 2)
        return;
    CViewInfo* view = host->GetViewInfo();
    if (!view)
        return;
    if (GetCT() == 2) {
        if (!m_pEdge)
            return;
        CDPoint nearest;
        double distance = 0.0;
        CVect segment;
        // The segment found here is only a highlight; the click in TakeDirEdge searches again and
        // decides the direction.
        m_pEdge->GetOnlineNear(pt, nearest, distance, &segment);
        dc.SetMode(DrawMode::Xor);
        SetRedPen(dc, *view, 1.0);
        const auto draw = [&dc](const CVect& v) {
            const std::array<CDPoint, 2> pts{v.start, v.end};
            dc.Polyline(pts);
        };
        // The move state tells whether a highlighted edge is on screen. State 0 draws the first
        // one and goes to 1; state 1 draws the old edge again to erase it, then the new one; other
        // states only erase and return to 0.
        switch (GetMoveStat()) {
        case 0:
            m_vDirEdge = segment;
            draw(m_vDirEdge);
            SetMoveStat(1);
            break;
        case 1:
            draw(m_vDirEdge);
            m_vDirEdge = segment;
            draw(m_vDirEdge);
            break;
        default:
            draw(m_vDirEdge);
            SetMoveStat(0);
            break;
        }
        return;
    }
    if (GetCT() != 4 || m_bDragging == 0)
        return;
    DragStep(dc, pt, true);
}

void CCom102::OnLButtonUp(Canvas&, const CDPoint&)
{
    if (EndDrag())
        SetMoveStat(1);
    SetMouseType(0);
}

void CCom102::TakeBasePoint(Canvas& dc, const CDPoint& pt, const std::string& guide)
{
    // Origin and mark are set before the stage moves on, because DrawTemp draws the cross at
    // m_ptMark as soon as the stage is above 1.
    m_ptOrigin = CDPoint(pt.x, pt.y);
    m_ptMark = m_ptOrigin;
    AddCT();
    DrawTemp(dc);
    SetAutoSet(0);
    SetSelectRequest(0);
    DispGuideString(guide);
}

bool CCom102::TakeDirEdge(Canvas& dc, const CDPoint& pt, const std::string& guide)
{
    HostView* host = GetHostTargetWnd();
    if (!host || !m_pEdge)
        return false;
    CDPoint nearest;
    double distance = 0.0;
    CVect segment;
    // A direction needs a segment of some length.
    if (m_pEdge->GetOnlineNear(pt, nearest, distance, &segment) != 1 || segment.start == segment.end)
        return false;
    CViewInfo* view = host->GetViewInfo();
    if (GetMoveStat() == 1 && view) {
        // The edge the pointer showed, drawn again in XOR, goes.
        dc.SetMode(DrawMode::Xor);
        SetRedPen(dc, *view, 1.0);
        const std::array<CDPoint, 2> old{m_vDirEdge.start, m_vDirEdge.end};
        dc.Polyline(old);
    }
    SetMoveStat(0);
    // The cross goes with the edge: the settings that follow draw it again
    // with the preview, and a second XOR would take it off the sheet.
    DrawShown(dc);
    // The new direction is stored only after the highlighted edge has been erased with the old
    // one; storing it earlier would leave the old line on the sheet.
    m_vDirEdge = segment;
    AddCT();
    DispGuideString(guide);
    return true;
}

void CCom102::StartDrag(const CDPoint& pt)
{
    // Angles are measured from the grid origin, so a turn depends on the pointer's direction as
    // seen from there and not on where the press was.
    m_dPressAngle = MyAtan(m_ptOrigin, pt);
    m_ptPress = CDPoint(pt.x, pt.y);
    m_ptDrag = m_ptPress;
    m_dDragAngle = m_dPressAngle;
    m_bDragging = 1;
    movedSincePress_ = false;
    // Without a move window the mode counts as 1, so the drag moves the grid instead of turning
    // it. DragStep and EndDrag use the same default.
    const int mode = m_MoveDlg ? m_MoveDlg->GetMode() : 1;
    SetMouseType(mode == 1 ? 7 : 6);
}

void CCom102::DragStep(Canvas& dc, const CDPoint& pt, bool levelOnShift)
{
    HostView* host = GetHostTargetWnd();
    m_dDragAngle = MyAtan(m_ptOrigin, pt);
    // Erases the shown cross and preview, and so must come before SetTempData and the change of
    // m_ptMark below. The call at the end draws the new state.
    DrawShown(dc);
    m_ptDrag = CDPoint(pt.x, pt.y);
    movedSincePress_ = true;
    const int mode = m_MoveDlg ? m_MoveDlg->GetMode() : 1;
    if (mode == 0) {
        if (levelOnShift && host && host->IsShiftDown()) {
            // Shift lays the grid level; the press angle goes with it, so
            // that a drag continued without Shift turns from level.
            m_dPressAngle = 0.0;
            m_dDragAngle = 0.0;
            m_dAngle = 0.0;
            SetTempData(0.0, CDPoint(0.0, 0.0));
        } else {
            // Only the difference from the press angle is added, so the grid does not jump at the
            // start of a drag. With a grid at 0.2, a press at 1.0 and the pointer now at 1.3, the
            // preview stands at 0.5.
            SetTempData(m_dAngle + m_dDragAngle - m_dPressAngle, CDPoint(0.0, 0.0));
        }
    } else {
        const CDPoint d(m_ptDrag.x - m_ptPress.x, m_ptDrag.y - m_ptPress.y);
        SetTempData(m_dAngle, d);
        m_ptMark = CDPoint(m_ptOrigin.x + d.x, m_ptOrigin.y + d.y);
    }
    DrawShown(dc);
}

bool CCom102::EndDrag()
{
    if (m_bDragging == 0)
        return false;
    if (movedSincePress_) {
        const int mode = m_MoveDlg ? m_MoveDlg->GetMode() : 1;
        if (mode == 0) {
            // Keeps the turn last previewed: 0.2 plus 1.3 minus 1.0 gives 0.5. After a step
            // levelled with Shift both drag angles are 0, so the level grid is unchanged.
            m_dAngle += m_dDragAngle - m_dPressAngle;
        } else {
            m_ptOrigin = CDPoint(m_ptOrigin.x + m_ptDrag.x - m_ptPress.x, m_ptOrigin.y + m_ptDrag.y - m_ptPress.y);
            m_ptMark = m_ptOrigin;
        }
    }
    // The drag ends and confirming is allowed again even when the pointer did not move, since the
    // press had withdrawn it.
    m_bDragging = 0;
    movedSincePress_ = false;
    SetEnough();
    return true;
}

// Also serves as the cleanup for failed and cancelled builds. The base's progress pointer is
// cleared before the dialog it refers to is freed.
void CCom102::EndRange()
{
    m_MoveDlg.reset();
    m_pProgressDlg = nullptr;
    progress_.reset();
    m_bNoDrawTemp = 0;
    HostView* host = GetHostTargetWnd();
    // Without a host the flag stays unset, so a later call can still post the request. Once
    // posted, further calls only clean up.
    if (endPosted102_ || !host)
        return;
    endPosted102_ = true;
    host->RequestEndCommand();
}

// Returns null on every path; the finished strokes reach the drawing through AddEntities. Failure
// and cancellation before that call leave through EndRange with the local lists discarded.
CStroke* CCom102::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    m_MoveDlg.reset();
    // The sizes are tested as not greater than zero, which also refuses NaN. A null clip outline,
    // from a range of too few points, ends the command here too.
    if (!host || GetEnough() == 0 || !m_pEdge || !m_pClipLine || !(m_dWidth > 0.0) || !(m_dPitchV > 0.0) ||
        !(m_dPitchH > 0.0)) {
        EndRange();
        return nullptr;
    }
    m_bNoDrawTemp = 1;
    progress_ = host->CreateProgressDlg();
    CProgressDlg* progress = progress_.get();
    if (progress) {
        progress->Create();
        progress->SetStatus("ﾌﾚｰﾑ作成中...");
        // The bar covers the positions this build runs through: 340, 50
        // more with drain lines, 40 more with centre lines.
        progress->SetRange(0, 340 + (m_nDrain == 1 ? 50 : 0) + (m_nCenterLine == 1 ? 40 : 0));
        progress->SetStep(10);
        progress->SetPos(0);
    }
    m_pProgressDlg = progress;
    // p is a reference to m_nProgressPos, the position that MakeBoolListEdge and MakeSkelton also
    // update. A plain copy would fall behind after those calls.
    int& p = m_nProgressPos;
    p = 0;
    const auto show = [&](int pos) {
        if (progress)
            progress->SetPos(pos);
    };
    const auto cancelled = [&] { return progress && progress->CheckCancelButton() == 1; };
    const auto fail = [&]() -> CStroke* {
        EndRange();
        return nullptr;
    };

    auto drains = std::make_unique<CMyObList>();
    auto v = MakeV(drains.get());
    auto h = MakeH();

    // The two line directions are run against each other in both orders, and the two results
    // together form the raw pieces. A null result ends the build.
    auto a = MakeBoolListSpecial(*v, *h, 20, 100, 1);
    if (!a)
        return fail();
    auto b = MakeBoolListSpecial(*h, *v, 100, 150, 1);
    if (!b)
        return fail();
    a->AddTailList(*b);
    p = 150;

    // These pointers look into the list `a`, so it must stay alive until MakeClipList has
    // finished; it is released only after the loop below.
    std::vector<const CLine*> pieces;
    for (const CStroke& s : *a) {
        if (s.GetStrokeType() == stroke_type::kLine)
            pieces.push_back(static_cast<const CLine*>(&s));
    }
    auto c = std::make_unique<CMyObList>();
    for (CLine& piece : MakeClipList(pieces, *m_pClipLine))
        c->AddTail(std::make_unique<CLine>(std::move(piece)));
    a.reset();
    p += 40;
    show(p);
    if (cancelled())
        return fail();

    // The call leaves p at the end of its span: it goes in at 190 and comes out at 200, so the
    // step of 20 below leads to 220.
    auto e = MakeBoolListEdge(*v, *h, p, p + 10);
    if (!e)
        return fail();
    c->AddTailList(*e);

    if (cancelled())
        return fail();
    p += 20;
    show(p);
    if (progress)
        progress->SetStatus("ﾗｲﾝ接続ﾌﾟﾛｾｽ...");
    auto f = c->MakeConnectList(progress, p, p + 80, 0.0);
    p += 80;
    c.reset();
    if (!f)
        return fail();

    // Done on the connected outlines and before haunches and drain lines, so that both work only
    // with the polygons that remain.
    DelSmallPoly(*f, 0.1);

    if (m_nHaunch == 1) {
        if (progress)
            progress->SetStatus("ﾊﾝﾁ作成ﾌﾟﾛｾｽ...");
        auto hanti = MakeHantiList(f.get(), m_dHaunch, m_pClipLine.get(), m_dPitchV, m_dWidth);
        // The haunched outlines replace the plain ones. If none are returned, the build goes on
        // with the outlines as they were.
        if (hanti)
            f = std::move(hanti);
    }

    bool drainBuilt = false;
    if (m_nDrain == 1) {
        // The position advances even if no drain lines result, in step with the 50 that the bar's
        // range reserves for them.
        p += 50;
        // Runs after the haunches so that the drain lines are worked out against the final
        // outlines. Unlike above, a null result does not end the build; drainBuilt just stays
        // false.
        auto g = MakeBoolListSpecial(*drains, *f, p, p, 0);
        if (g) {
            g->ChangeProperty(stroke_property::kLineType, m_nDrainLType);
            drainBuilt = !g->IsEmpty();
            f->AddTailList(*g);
        }
    }

    v.reset();
    h.reset();
    drains.reset();
    if (cancelled())
        return fail();
    p += 20;
    show(p);

    bool anchorsBuilt = false;
    if (m_nAnc == 1) {
        if (progress)
            progress->SetStatus("ｱﾝｶｰ作成ﾌﾟﾛｾｽ...");
        auto marks = MakeAncMark(m_ptOrigin, m_dAngle, m_nArrange);
        // Only the inner marks are clipped; the edge marks come from their own layout call and are
        // added as made. The auxiliary anchors below follow the same pattern.
        ClipAncMark(*marks);
        auto edge = MakeAncMarkEdge(m_ptOrigin, m_dAngle, m_nArrange);
        // Counts the main anchors only; auxiliary circles do not make the published anchor switch
        // true.
        anchorsBuilt = !marks->IsEmpty() || !edge->IsEmpty();
        f->AddTailList(*marks);
        f->AddTailList(*edge);
        if (m_nSubAnc == 1) {
            auto sub = MakeSubAnc(m_ptOrigin, m_dAngle);
            ClipAncMark(*sub);
            auto subEdge = MakeSubAncEdge(m_ptOrigin, m_dAngle);
            f->AddTailList(*sub);
            f->AddTailList(*subEdge);
        }
    }

    const int group = GetManage().GetMaxGroupID() + 1;
    // Must come before the centre lines join the list, or they would fall into the same group. If
    // the highest group is 7, the frame gets 8 and the centre lines get 9.
    f->SetGroupID(group);

    if (cancelled())
        return fail();
    p += 20;
    show(p);

    if (m_nCenterLine == 1) {
        if (progress)
            progress->SetStatus("中心線作成ﾌﾟﾛｾｽ...");
        auto k = MakeSkelton(p, p + 40);
        if (!k)
            return fail();
        k->SetGroupID(group + 1);
        f->AddTailList(*k);
    }

    if (f->IsEmpty())
        return fail();
    host->AddEntities(*f);
    // What the quantity commands read: written only now that the frame is
    // in the drawing, the drain switch only with drain lines built.
    const double scale = static_cast<double>(host->GetCurrentProperty(2));
    // Width and drain height are held in drawing units and are multiplied back to full size: 1.5
    // at scale 200 is published as 300. The anchor diameter comes straight from the settings,
    // where it was never divided.
    library_->PublishBuiltFrame(m_dWidth * scale, m_dDrainHeight * scale, drainBuilt, anchorsBuilt,
                                library_->rangeSettings.s_dAncDia);
    OnEntryStrokeAfter();
    EndRange();
    return nullptr;
}

} // namespace tarvek::cad::slope
