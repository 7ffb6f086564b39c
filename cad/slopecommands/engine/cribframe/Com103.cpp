/*
 * Turns picked drawing strokes into balloons that show their real lengths and running labels. Free
 * functions check settings, choose the end segment of a line, compute its leader, format the
 * length and order the labels; CCom103 joins them to the host's events. OnCommandChoice runs the
 * dialog, SetSelectEnter turns the pick into m_pLineList, mouse moves rebuild m_pTextList through
 * SetTextList, and a click makes the host call OnEntryStroke, which hands that list over. CT is 0
 * while picking and 1 while placing. Settings and labels live in the shared FrameLengthLibrary, so
 * they outlast one command object.
 */
#include "cad/slopecommands/engine/cribframe/Com103.h"

#include "cad/slopecommands/engine/common/LibraryMessage.h"
#include "cad/slopecommands/engine/slopearea/RoundedNumber.h"

#include "common/NotAvailable.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Pullout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarvek::cad::slope {

namespace {

// The empty extents the label order starts from.
constexpr double kFrameLengthFar = 8.999999828524175e20;
// Leader points this close in x count as one column.
constexpr double kFrameLengthSameColumn = 0.01;

// A line of at least two points that are not all one point.
bool frameLengthHasLength(const CLine& line)
{
    if (line.GetSize() < 2)
        return false;
    const CDPoint& first = line.GetPt(0);
    for (const CDPoint& p : line.GetPointArray())
        if (!(p == first))
            return true;
    return false;
}

// A real length: the drawing length times the entity's scale in metres.
double frameLengthMetres(const CLine& line)
{
    return line.GetLength() * (line.GetProperty(stroke_property::kScale) / 1000.0);
}

double frameLengthSpan(const std::array<CDPoint, 2>& leader)
{
    return Hypot(leader[0], leader[1]);
}

} // namespace

std::optional<FrameLengthSettingsFault> CheckFrameLengthSettings(double distance, double height, double width)
{
    // Both tests are written as a negated "is good", because a NaN fails every comparison and so
    // ends up refused instead of slipping through.
    if (!(distance >= kFrameLengthDistanceMin && distance <= kFrameLengthDistanceMax))
        return FrameLengthSettingsFault::Distance;
    if (!(std::isfinite(height) && height > 0.0 && std::isfinite(width) && width > 0.0))
        return FrameLengthSettingsFault::TextSize;
    return std::nullopt;
}

bool StandInFrameLengthWindows::RunFrameLengthDialog(CCom103Settings&, CLabelSequence&, HostView& host)
{
    host.ShowGuideText(std::string(kWindowNotAvailableText));
    return false;
}

FrameLengthLibrary::FrameLengthLibrary() : windows(std::make_shared<StandInFrameLengthWindows>()) {}

void FrameLengthLibrary::Say(const std::string& text, HostView* host) const
{
    ShowLibraryMessage(messages, MessageIcon::Exclamation, text, host);
}

bool FrameLengthEndSegment(const CLine& line, const CDPoint& cursor, CDPoint& a, CDPoint& b)
{
    const int n = line.GetSize();
    if (n < 2)
        return false;
    // Strictly farther, so a cursor equally far from both ends, as on a line that closes on
    // itself, labels the last point.
    const bool atStart = Hypot(cursor, line.GetPt(n - 1)) > Hypot(cursor, line.GetPt(0));
    b = atStart ? line.GetPt(0) : line.GetPt(n - 1);
    // Inwards from B to the first point apart from it: a zero-length end
    // segment has no direction of its own.
    for (int k = 1; k < n; ++k) {
        // k counts inwards from whichever end was chosen. With 5 points and the last one as B, k =
        // 1, 2, 3 reads points 3, 2, 1.
        const CDPoint& p = line.GetPt(atStart ? k : n - 1 - k);
        if (!(p == b)) {
            a = p;
            return true;
        }
    }
    return false;
}

// a and b must lie apart, since the direction is divided by their distance; FrameLengthEndSegment
// answers true only for such a pair. With a = (0,0), b = (10,0) and distance 5, the leader runs
// from (15,0) to (20,0).
std::array<CDPoint, 2> FrameLengthLeader(const CDPoint& a, const CDPoint& b, double distance)
{
    const double ab = Hypot(a, b);
    CDPoint start = b;
    OnLineP(a, b, ab + distance, start);
    // A distance of 0 would scale the vector to nothing and leave a leader without direction, so
    // the whole segment vector is used instead.
    const CDPoint v = distance != 0.0 ? (b - a) * (distance / ab) : b - a;
    return {CDPoint(start.x, start.y), CDPoint(start.x + v.x, start.y + v.y)};
}

std::string FrameLengthText(double metres, const CCom103Settings& s)
{
    // Both rows are rounded from the unrounded metres, so the bracketed row does not inherit the
    // first row's rounding.
    std::string text = FormatRoundedNumber(metres, s.nKETA1, s.nKETA1, s.nMARUME1, 0);
    if (s.bKAKKO)
        text += "\r\n(" + FormatRoundedNumber(metres, s.nKETA2, s.nKETA2, s.nMARUME2, 0) + ")";
    return text;
}

std::vector<int> FrameLengthLabelOrder(const std::vector<CDPoint>& p)
{
    const int k = static_cast<int>(p.size());
    double minX = kFrameLengthFar, minY = kFrameLengthFar, maxX = -kFrameLengthFar, maxY = -kFrameLengthFar;
    for (const CDPoint& q : p) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    // With no points the extents stay inverted and equal in size, so this is false, the loops
    // below do nothing and an empty order comes back.
    const bool topDown = (maxY - minY) > (maxX - minX);
    std::vector<int> rank(static_cast<std::size_t>(k), 0);
    // A point's rank is the number of points that go before it. Points at the same x with y = 0,
    // 10, 5 get ranks 2, 0, 1, which the next loop inverts into the order 1, 2, 0.
    for (int i = 0; i < k; ++i) {
        int r = 0;
        for (int j = 0; j < k; ++j) {
            const CDPoint& a = p[static_cast<std::size_t>(i)];
            const CDPoint& b = p[static_cast<std::size_t>(j)];
            if (topDown) {
                if (b.y > a.y || (b.y == a.y && j < i))
                    ++r;
            } else if (std::fabs(a.x - b.x) > kFrameLengthSameColumn) {
                if (b.x < a.x)
                    ++r;
            } else if (j < i) {
                ++r;
            }
        }
        rank[static_cast<std::size_t>(i)] = r;
    }
    // -1 marks a free place. The ranks lie between 0 and k - 1, so if none collides, each place
    // gets exactly one balloon. A collision looks like this: x = 0.016, 0.008, 0 at equal y gives
    // all three points rank 1.
    std::vector<int> order(static_cast<std::size_t>(k), -1);
    bool whole = true;
    for (int i = 0; i < k && whole; ++i) {
        const int r = rank[static_cast<std::size_t>(i)];
        if (order[static_cast<std::size_t>(r)] != -1)
            whole = false;
        else
            order[static_cast<std::size_t>(r)] = i;
    }
    if (!whole) {
        // A chain of columns each within 0.01 of the next is no order: two
        // balloons would share a place and another lose its label. Sort
        // by x instead, the list order deciding between equals.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
            return p[static_cast<std::size_t>(i)].x < p[static_cast<std::size_t>(j)].x;
        });
    }
    return order;
}

CCom103::CCom103(std::shared_ptr<FrameLengthLibrary> library, const HostStrings& strings)
    : library_(std::move(library)), guides_{strings.Get(kGuideFrameLengthChosen), strings.Get(kGuideFrameLengthPick),
                                            strings.Get(kGuideFrameLengthPlace)}
{
    SetPreConv(1);
    SetAutoSet(0);
}

CCom103::~CCom103()
{
    CrearSnapList();
}

// Without a host only the state and the guide text are set. The default font and the label check
// work on the library itself, so they remain even when the dialog is cancelled; the dialog's own
// edits reach the library only on OK.
void CCom103::OnCommandChoice()
{
    HostView* host = GetHostTargetWnd();
    if (host)
        GetManage().ResetSnapAll();
    SetCT(0);
    ReSetEnough();
    DispGuideString(guides_[0]);
    if (!host)
        return;
    FrameLengthLibrary& lib = *library_;
    if (lib.settings.cFONT.empty())
        lib.settings.cFONT = kFrameLengthDefaultFont;

    CCom103Settings settings = lib.settings;
    // Must run before the labels are copied: the copy is written back on OK and would otherwise
    // undo this adjustment.
    CheckLastBalloonText();
    CLabelSequence labels = lib.g_LabelSequence;
    if (!lib.windows || !lib.windows->RunFrameLengthDialog(settings, labels, *host)) {
        host->RequestEndCommand();
        return;
    }
    lib.settings = settings;
    lib.g_LabelSequence = labels;
    lib.g_LabelSequence.Normalize();
    SetSelectRequest(1);
    SetAutoSet(0);
    CComBase::OnCommandChoice();
}

// Searches for g_strLastLabel and stops at once when a live balloon carries it. SetTextList sets
// that label for previews too, so a label that was shown but never placed need not be found here;
// the labels then go on from what the drawing holds.
void CCom103::CheckLastBalloonText()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    FrameLengthLibrary& lib = *library_;
    std::optional<std::string> remembered;
    for (const CStroke& s : host->GetDocumentManage().GetStrokeList()) {
        // An undone or erased balloon is no longer in the drawing.
        if (s.GetStrokeType() != stroke_type::kPullout || CObjManage::IsErased(s))
            continue;
        const auto* balloon = dynamic_cast<const CPulloutBalloon*>(&s);
        if (!balloon || balloon->GetPulloutKind() != pullout_kind::kBalloon)
            continue;
        const std::string& text = balloon->GetBalloonText().GetString();
        // g_strLastLabel is empty until the first preview. Skipping empty texts keeps an
        // unlabelled balloon from matching it and ending the search early.
        if (text.empty())
            continue;
        if (text == lib.g_strLastLabel)
            return;
        // Each valid label replaces the one before, so the last in stroke-list order wins, not the
        // highest. Balloons 1, 3, 2 in that order leave "2".
        if (lib.g_LabelSequence.IsValidLabel(text))
            remembered = text;
    }
    if (!remembered)
        lib.g_LabelSequence.Reset(CLabelSequence::kResetModeStart);
    else
        lib.g_LabelSequence.SetStartFrom(*remembered, 1);
}

void CCom103::SetSelectEnter()
{
    HostView* host = GetHostTargetWnd();
    if (!host)
        return;
    m_pSnapList = GetManage().MakeGroupFromSnap(CDPoint(0, 0));
    // IsSnapedSkel has to come first, because it removes the unsuitable strokes from the very list
    // that MakeLineList then reads.
    std::unique_ptr<CMyObList> lines = IsSnapedSkel() ? MakeLineList(m_pSnapList.get()) : nullptr;
    if (!lines || lines->IsEmpty()) {
        // Only closed curves (or lines without a length) measure nothing:
        // the pick is refused as one without lines.
        library_->Say(kFrameLengthPickLines, host);
        CrearSnapList();
        return;
    }
    m_pLineList = std::move(lines);
    SetSelectEntered(1);
    SetSelectRequest(0);
    // From here on mouse moves, DrawTemp and clicks act on the balloons; all three test CT. Move
    // state 0 tells the next move that there is no earlier preview to draw over.
    SetCT(1);
    SetMoveStat(0);
}

int CCom103::IsSnapedSkel()
{
    if (!m_pSnapList || m_pSnapList->IsEmpty())
        return 0;
    // The predicate answers true for strokes to drop. Ellipses and splines pass unchecked, since
    // MakeLineList judges them by the line they are turned into.
    m_pSnapList->DeleteIf([](const CStroke& s) {
        switch (s.GetStrokeType()) {
        case stroke_type::kLine: {
            const auto& line = dynamic_cast<const CLine&>(s);
            // A line without a length has no end to label.
            return line.IsPolygon() != 0 || !frameLengthHasLength(line);
        }
        case stroke_type::kArc:
            return s.IsPolygon() != 0;
        case stroke_type::kEllipse:
        case stroke_type::kSpline:
            return false;
        default:
            return true;
        }
    });
    return m_pSnapList->IsEmpty() ? 0 : 1;
}

std::unique_ptr<CMyObList> CCom103::MakeLineList(const CMyObList* strokes)
{
    auto out = std::make_unique<CMyObList>();
    if (!strokes)
        return out;
    for (const CStroke& s : *strokes) {
        const int type = s.GetStrokeType();
        // A range test, so it relies on the numeric order of the stroke types: a type numbered
        // between kLine and kSpline is let through.
        if (type < stroke_type::kLine || type > stroke_type::kSpline)
            continue;
        std::unique_ptr<CMyObList> pieces = s.TransformIntoLines();
        if (!pieces || pieces->IsEmpty())
            continue;
        // Only the first piece is measured. It is taken out of the list so that it outlives it;
        // further pieces are freed with the list.
        std::unique_ptr<CStroke> first = pieces->RemoveAt(0);
        const auto* line = dynamic_cast<const CLine*>(first.get());
        if (line && line->IsPolygon() == 0 && frameLengthHasLength(*line)) {
            // The length is measured at the picked stroke's scale.
            first->SetProperty(stroke_property::kScale, s.GetProperty(stroke_property::kScale));
            out->AddTail(std::move(first));
        }
    }
    return out;
}

void CCom103::CrearSnapList()
{
    // The preview in m_pTextList is left alone; OnEntryStroke frees it.
    m_pSnapList.reset();
    m_pLineList.reset();
}

std::unique_ptr<CPulloutBalloon> CCom103::MakeBalloon(const std::array<CDPoint, 2>& leader, const std::string& text,
                                                      const std::string& label) const
{
    const CCom103Settings& s = library_->settings;
    auto balloon = std::make_unique<CPulloutBalloon>(nullptr, 1, "", "", "");
    balloon->AddPt(leader[0]);
    balloon->AddPt(leader[1]);
    for (CText* t : {&balloon->GetLineText(), &balloon->GetBalloonText()}) {
        t->SetSize(s.dWIDTH, s.dHEIGHT, 0.0);
        t->addStyle(s.cFONT, s.nFONTSET);
    }
    balloon->SetBalloonType(s.nBALLOONTYPE);
    // The offset is read from the text's height, so it has to follow SetSize above.
    if (s.bKAKKO)
        balloon->SetTextOffset(-balloon->GetLineText().GetHeight());
    balloon->SetPulloutStr(text, label, 1);
    return balloon;
}

// Rebuilds the preview from scratch on each call; a null cursor means the last known position.
// Labels are asked for by their offset from the generator's position, and Advance is left to
// OnEntryStroke, so moving the mouse uses none up. g_nLabelsUsed records how many a placement will
// consume.
void CCom103::SetTextList(const CDPoint* cursor)
{
    FrameLengthLibrary& lib = *library_;
    if (m_pTextList)
        m_pTextList->DeleteAll();
    else
        m_pTextList = std::make_unique<CMyObList>();
    const CDPoint at = cursor ? *cursor : m_ptCursor;
    const CCom103Settings& s = lib.settings;
    const double d = s.dHANARE;

    struct Segment {
        CDPoint a;
        CDPoint b;
        double metres = 0.0;
    };
    std::vector<Segment> segments;
    if (m_pLineList)
        for (const CStroke& stroke : *m_pLineList) {
            const auto* line = dynamic_cast<const CLine*>(&stroke);
            Segment seg;
            if (!line || !FrameLengthEndSegment(*line, at, seg.a, seg.b))
                continue;
            seg.metres = frameLengthMetres(*line);
            segments.push_back(seg);
        }

    // One balloon for all lines: it sits at the line end nearest the cursor, the earlier line
    // winning a tie, and shows the sum. Lines of 3.2 m and 4.1 m give 7.3 m.
    if (s.bONEPOINT) {
        lib.g_nLabelsUsed = 0;
        if (segments.empty())
            return;
        double total = 0.0;
        std::size_t nearest = 0;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            total += segments[i].metres;
            if (Hypot(at, segments[i].b) < Hypot(at, segments[nearest].b))
                nearest = i;
        }
        const std::string label = lib.g_LabelSequence.GetLabel(0, 1);
        m_pTextList->AddTail(MakeBalloon(FrameLengthLeader(segments[nearest].a, segments[nearest].b, d),
                                         FrameLengthText(total, s), label));
        lib.g_strLastLabel = label;
        lib.g_nLabelsUsed = 1;
        return;
    }

    std::vector<std::array<CDPoint, 2>> leaders;
    std::vector<CDPoint> firstPoints;
    // Leaders differ in length mainly when the distance is 0, as each is then as long as its own
    // end segment. Segments of 4 and 10 make the shorter leader grow by 10 / 4 = 2.5.
    double longest = 0.0;
    for (const Segment& seg : segments) {
        leaders.push_back(FrameLengthLeader(seg.a, seg.b, d));
        firstPoints.push_back(leaders.back()[0]);
        longest = std::max(longest, frameLengthSpan(leaders.back()));
    }
    const int k = static_cast<int>(segments.size());
    const std::vector<int> order = FrameLengthLabelOrder(firstPoints);
    for (int place = 0; place < k; ++place) {
        // Reversing changes which balloon takes a place, not the labels' own sequence: with three
        // balloons, place 0 and so the first label goes to order[2].
        const int i = order[static_cast<std::size_t>(s.bREVERSE == 1 ? k - 1 - place : place)];
        std::array<CDPoint, 2> leader = leaders[static_cast<std::size_t>(i)];
        // Every leader as long as the longest, from its own first point.
        const double span = frameLengthSpan(leader);
        if (span > 0.0)
            leader[1] = leader[0] + (leader[1] - leader[0]) * (longest / span);
        const std::string label = lib.g_LabelSequence.GetLabel(place, 1);
        std::unique_ptr<CPulloutBalloon> balloon =
            MakeBalloon(leader, FrameLengthText(segments[static_cast<std::size_t>(i)].metres, s), label);
        balloon->GetLineText().SetMultitextLType({s.txtLT1, s.txtLT2});
        balloon->SetPulloutStr(balloon->GetLineText().GetString(), label, 1);
        m_pTextList->AddTail(std::move(balloon));
        lib.g_strLastLabel = label;
    }
    lib.g_nLabelsUsed = k;
}

void CCom103::DrawTextList(Canvas& dc) const
{
    HostView* host = GetHostTargetWnd();
    if (!m_pTextList || !host)
        return;
    if (const CViewInfo* view = host->GetViewInfo())
        m_pTextList->Draw(dc, *view, CDPoint(0, 0), 1, 0);
}

void CCom103::OnMouseMove(Canvas& dc, const CDPoint& pt)
{
    if (GetCT() == 0 || !GetHostTargetWnd())
        return;
    // In state 1 the old balloons are drawn once more before SetTextList destroys them, then the
    // new ones are drawn. Swapping these steps would lose the old positions.
    switch (GetMoveStat()) {
    case 0:
        m_ptCursor = pt;
        SetTextList(&m_ptCursor);
        DrawTextList(dc);
        SetMoveStat(1);
        break;
    case 1:
        DrawTextList(dc);
        m_ptCursor = pt;
        SetTextList(&m_ptCursor);
        DrawTextList(dc);
        break;
    default:
        DrawTextList(dc);
        break;
    }
}

void CCom103::DrawTemp(Canvas& dc)
{
    if (GetCT() == 1 && m_pTextList)
        DrawTextList(dc);
    // The next mouse move then starts afresh and does not first draw the old balloons again.
    SetMoveStat(0);
}

// When a preview exists the click's own point is not used: the balloons are placed where the last
// mouse move built them.
unsigned long CCom103::OnLButtonDown(Canvas&, const CDPoint& pt)
{
    SetMoveStat(0);
    HostView* host = GetHostTargetWnd();
    if (GetCT() == 1 && host) {
        // A click before any move has no preview yet: the balloons are
        // built for the click, else the entry would add nothing and leave
        // the command neither picking nor placing.
        if (!m_pTextList) {
            m_ptCursor = pt;
            SetTextList(&m_ptCursor);
        }
        SetEnough();
        // The host runs the entry (one undo step) before this returns.
        host->EntryCommand();
    }
    return 0;
}

CStroke* CCom103::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    // Decided before the base class runs, so the answer does not depend on what that call does to
    // the flags. Any other entry, such as one without a click, just drops the preview.
    const bool placing = GetEnough() != 0 && m_pTextList && host;
    CComBase::OnEntryStroke();
    if (!placing) {
        m_pTextList.reset();
        return nullptr;
    }
    FrameLengthLibrary& lib = *library_;
    // One above the highest group number in use, so the balloons of one placement form a group of
    // their own.
    m_pTextList->SetGroupID(GetManage().GetMaxGroupID() + 1);
    host->AddEntities(*m_pTextList);
    host->Command32855();
    m_pTextList.reset();
    // The measured lines are dropped and the state returns to picking, so the next placement needs
    // a new pick while the command keeps running.
    CrearSnapList();
    SetCT(0);
    ReSetEnough();
    SetSelectRequest(1);
    SetSelectEntered(0);
    // Only a real placement moves the generator on. If the preview showed 4, 5 and 6, it advances
    // by 3 and the next preview starts at 7.
    lib.g_LabelSequence.Advance(lib.g_nLabelsUsed);
    OnEntryStrokeAfter();
    // Null on this path too, because the balloons have already gone to the host through
    // AddEntities.
    return nullptr;
}

void CCom103::GetGuideString(std::string& text) const
{
    // Entry 0 is shown only by OnCommandChoice; here CT chooses between the picking text and the
    // placing text.
    text = guides_[GetCT() == 0 ? 1 : 2];
}

} // namespace tarvek::cad::slope
