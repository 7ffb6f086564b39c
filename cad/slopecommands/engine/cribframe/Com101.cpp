/*
 * Builds a frame drawing from selected centre lines and hands it to the host in one call. Control
 * enters through OnCommandChoice when a selection already exists, or through SetSelectEnter once
 * the user has picked one; both store the selection in m_pSelGroup and run OnEntryStroke. That
 * method asks for the settings, then passes lists from one geometry helper to the next: clean,
 * join, trim, widen, merge, cut corners, add drains and marks. Each way out of it drops the
 * selection and calls PostEnd, so the command does its work once.
 */
#include "cad/slopecommands/engine/cribframe/Com101.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Polygons.h"

#include <cmath>
#include <utility>

namespace tarvek::cad::slope {

namespace {

// The type code is what makes the static_cast valid, so entities of other types come back as null
// and callers have to test for it.
const CLine* cribAsLine(const CStroke& s)
{
    return s.GetStrokeType() == stroke_type::kLine ? static_cast<const CLine*>(&s) : nullptr;
}

// The parallel of `line` at the signed distance d (+ left of its direction);
// null when the line has no direction.
std::unique_ptr<CLine> cribParallel(const CLine& line, double d)
{
    std::vector<CDPoint> points;
    if (ConnectPara(d, line.GetPointArray(), points) != 1)
        return nullptr;
    // Copying the whole line and then emptying its points keeps the source's other attributes on
    // the parallel.
    auto copy = std::make_unique<CLine>(line);
    copy->SetSize(0);
    for (const CDPoint& p : points)
        copy->AddPt(p);
    return copy;
}

std::unique_ptr<CArc> cribMark(const CDPoint& centre, double radius)
{
    return std::make_unique<CArc>(centre, radius, 0, 0.0, kCribFullCircle);
}

// The crossing points of the list, those closer than kSameMarkDistance to an
// earlier one left out. A hair below the distance, so that points computed
// 0.1 apart count as apart.
std::vector<CDPoint> cribDistinctCrossings(const CMyObList& list)
{
    const std::vector<CDPoint> all = list.MakeCrossPointArray();
    std::vector<CDPoint> kept;
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool near = false;
        // The comparison runs over all earlier points, including those left out themselves.
        // Crossings at 0, 0.06 and 0.12 on one line therefore give a single mark: 0.06 is too near
        // 0, and 0.12 is too near the dropped 0.06.
        for (std::size_t j = 0; j < i && !near; ++j)
            near = Hypot(all[i], all[j]) < kSameMarkDistance - 1e-9;
        if (!near)
            kept.push_back(all[i]);
    }
    return kept;
}

bool cribInsideSome(const CMyObList& polygons, const CDPoint& p)
{
    for (const CStroke& s : polygons) {
        const CLine* poly = cribAsLine(s);
        if (poly && poly->PolyRgn(p) == 1)
            return true;
    }
    return false;
}

} // namespace

CCom101::CCom101(std::shared_ptr<CribFrameLibrary> library, const HostStrings& strings)
    : library_(std::move(library)), guide101_{strings.Get(kGuidePickCentreLines), strings.Get(kGuideFrameDialog)}
{
    SetPreConv(1);
    SetAutoSet(0);
}

CCom101::~CCom101() = default;

void CCom101::SetTempData(double, const CDPoint&) {}

void CCom101::GetGuideString(std::string& text) const
{
    text = guide101_[GetSelectEntered() == 1 ? 1 : 0];
}

void CCom101::TakeSelection()
{
    m_pSelGroup = GetManage().MakeGroupFromSnap(CDPoint(0.0, 0.0));
}

// The flag is set before the request because the host may call OnEntryStroke again from inside it.
// That second entry finds no selection, comes back here and returns at the test. Without a host
// the flag stays clear, so a later call can still post.
void CCom101::PostEnd()
{
    HostView* host = GetHostTargetWnd();
    if (endPosted101_ || !host)
        return;
    endPosted101_ = true;
    host->RequestEndCommand();
}

void CCom101::OnCommandChoice()
{
    HostView* host = GetHostTargetWnd();
    // A selection made before the command started is used straight away. SetSelectEntered(1) and
    // TakeSelection must both precede OnEntryStroke, which ends the command when either the flag
    // or the group is missing.
    if (host && GetManage().IsSnaped() == 1) {
        SetSelectRequest(0);
        TakeSelection();
        SetSelectEntered(1);
        SetAutoSet(0);
        CComBase::OnCommandChoice();
        OnEntryStroke();
        return;
    }
    // The user picks the centre lines; the host calls SetSelectEnter.
    SetSelectRequest(1);
    SetMouseType(3);
    SetAutoSet(0);
    CComBase::OnCommandChoice();
    DispGuideString(guide101_[0]);
}

void CCom101::SetSelectEnter()
{
    // With nothing selected the call changes no state, so the picking simply goes on.
    if (!GetHostTargetWnd() || GetManage().IsSnaped() != 1)
        return;
    SetSelectRequest(0);
    SetSelectEntered(1);
    TakeSelection();
    OnEntryStroke();
}

CStroke* CCom101::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    if (GetSelectEntered() != 1 || !host || !m_pSelGroup) {
        m_pSelGroup.reset();
        PostEnd();
        return nullptr;
    }
    host->ShowGuideText(guide101_[1]);
    CribFrameLibrary& lib = *library_;
    if (!lib.windows->RunFrameDialog(lib, *host)) {
        m_pSelGroup.reset();
        PostEnd();
        return nullptr;
    }
    const CribFrameSettings& set = lib.settings;
    // The dialog refuses a width that is no number above 0; a stored one
    // that slipped past it must not build a frame of no width.
    const double w = FrameWidthOf(set.cFrameWidth);
    // Written as a negated comparison so that NaN is refused along with zero and negative widths.
    if (!(w > 0.0)) {
        lib.Say(kFrameWidthNotSet, *host);
        m_pSelGroup.reset();
        PostEnd();
        return nullptr;
    }
    // A scale of zero or less would make the divisions below meaningless, so it counts as 1:1.
    int scale = host->GetCurrentProperty(2);
    if (scale <= 0)
        scale = 1;
    const double s = static_cast<double>(scale);
    // The settings are full-size millimetres and the drawing is on paper scale. At 1:100 a 500 mm
    // frame gives W = 5, and a drain height of 200 mm gives D = (200 + 250) / 100 = 4.5, measured
    // from the centre line and not from the beam's edge.
    const double W = w / s;
    const double H = set.fHantiSize / s;
    const double R = set.fAncSize / s / 2.0;
    const double D = (set.fMizukiriHeight + w / 2.0) / s;

    CComBase::OnEntryStroke();

    // Centre lines: the selection's lines, each repeat once.
    std::unique_ptr<CMyObList> L = m_pSelGroup->TransformIntoLines();
    LineFilter(*L);
    DelSameLine(*L);
    // Joined, trimmed where they stick out into a crossing beam, joined again.
    std::unique_ptr<CMyObList> C = L->MakeConnectList(nullptr, 0, 100, 0.0);
    TrimLine(*C, W);
    std::unique_ptr<CMyObList> S = C->MakeConnectList(nullptr, 0, 100, 0.0);
    C.reset();

    // The drains start from the untrimmed lines in L, while the beams come from the trimmed ones
    // in S. MakeMizukiriTemp1 may reverse lines of L in place, which is why it runs after C has
    // been built and just before L is dropped.
    std::unique_ptr<CMyObList> M = set.bMizukiri == 1 ? MakeMizukiriTemp1(L.get(), D) : nullptr;
    L.reset();

    std::unique_ptr<CMyObList> P = MakePolyList(S.get(), W);
    S.reset();
    // These pointers refer to entities owned by P, so P has to stay alive until MakeBoolList has
    // returned its outlines by value.
    std::vector<const CLine*> beams;
    for (const CStroke& st : *P)
        if (const CLine* line = cribAsLine(st))
            beams.push_back(line);
    std::vector<CLine> merged = MakeBoolList(std::span<const CLine* const>(beams));
    P.reset();
    if (merged.empty()) {
        // Nothing merges to an outline: nothing reaches the drawing.
        m_pSelGroup.reset();
        PostEnd();
        return nullptr;
    }
    // The outer boundary and one outline per open cell.
    auto O = std::make_unique<CMyObList>();
    for (CLine& ring : merged)
        O->AddTail(std::make_unique<CLine>(std::move(ring)));

    // Haunches come before drains and marks are appended: MakeHantiList passes on lines only, so
    // circles already in O would be lost, and the drains have to be cut at the final outline.
    if (set.bHanti == 1) {
        std::unique_ptr<CMyObList> haunched = MakeHantiList(O.get(), H, nullptr, 0.0, 0.0);
        O = std::move(haunched);
    }

    bool drains = false;
    if (set.bMizukiri == 1 && M) {
        std::unique_ptr<CMyObList> M2 = MakeMizukiriTemp2(*M, *O);
        M.reset();
        if (M2) {
            if (set.nMizukiriLType != -1)
                M2->ChangeProperty(0, set.nMizukiriLType);
            drains = M2->GetCount() > 0;
            O->AddTailList(*M2);
        }
    }

    bool anchors = false;
    // Marks are computed from the selection itself, not from the trimmed beams, so trimming cannot
    // move or remove a crossing. The auxiliary marks are nested here because they are drawn only
    // together with the anchor marks.
    if (set.bAncMark == 1) {
        if (std::unique_ptr<CMyObList> A = MakeAnchorMark(*m_pSelGroup, R, set.nAncLType)) {
            anchors = A->GetCount() > 0;
            O->AddTailList(*A);
        }
        if (set.bSubAnc == 1) {
            std::unique_ptr<CMyObList> sub = MakeSubAnc(*m_pSelGroup, set.nAncLType, s);
            if (sub)
                O->AddTailList(*sub);
        }
    }

    std::unique_ptr<CMyObList> K =
        set.bSkel == 1 ? MakeSkelMark(*m_pSelGroup, set.nSkelLType, set.nSkelLayer) : nullptr;
    m_pSelGroup.reset();

    // O receives its group number before K is appended; the other way round the grid marks would
    // be renumbered into the frame's group. With a highest number of 7 in the drawing, the frame
    // becomes group 8 and the grid marks group 9.
    const int g = GetManage().GetMaxGroupID();
    O->SetGroupID(g + 1);
    if (K) {
        K->SetGroupID(g + 2);
        O->AddTailList(*K);
    }
    host->AddEntities(*O);
    // Published only for a frame that reached the drawing.
    lib.com106.FrameSize = w / 1000.0;
    lib.com106.MizukiriSize = set.fMizukiriHeight / 1000.0;
    lib.com106.MizukiriOn = drains ? 1 : 0;
    // The stored diameter changes only when at least one anchor circle was drawn; otherwise the
    // value of an earlier frame remains.
    if (anchors)
        lib.dAncDiameter = set.fAncSize;
    OnEntryStrokeAfter();
    host->AfterEntry();
    PostEnd();
    return nullptr;
}

// --- geometry ---------------------------------------------------------------

void CCom101::LineFilter(CMyObList& list)
{
    list.DeleteIf([](const CStroke& s) { return s.GetStrokeType() != stroke_type::kLine; });
}

void CCom101::DelSameLine(CMyObList& list)
{
    // The list is emptied into a vector so that a repeated line can be cleared without shifting
    // the others. Of three equal lines the first two go, each matched by a later one, and the
    // survivors return in their old order.
    std::vector<std::unique_ptr<CStroke>> items;
    while (list.GetCount() > 0)
        items.push_back(list.RemoveAt(0));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CLine* p = cribAsLine(*items[i]);
        if (!p)
            continue;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const CLine* q = items[j] ? cribAsLine(*items[j]) : nullptr;
            if (!q || q->GetSize() != p->GetSize())
                continue;
            bool same = true;
            for (int k = 0; k < p->GetSize() && same; ++k)
                same = !(p->GetPt(k) != q->GetPt(k));
            if (same) {
                items[i].reset();
                break;
            }
        }
    }
    for (auto& item : items)
        if (item)
            list.AddTail(std::move(item));
}

int CCom101::TrimLineCanDelete(const CLine& piece, const CLine&, double width)
{
    return piece.GetLength() <= 0.75 * width ? 1 : 0;
}

// A short piece is accepted by its length alone, wherever it lies: for a width of 5 that means up
// to 3.75. A longer one is widened to its own band, and exactly three of the four band corners
// must fall inside the other beam; with two or four the piece is kept.
int CCom101::TrimLineCanDelete2(const CLine& piece, const CLine& other, double width)
{
    const double len = piece.GetLength();
    if (len <= 0.75 * width)
        return 1;
    std::unique_ptr<CLine> left = cribParallel(piece, width / 2.0);
    std::unique_ptr<CLine> right = cribParallel(piece, -width / 2.0);
    std::unique_ptr<CStroke> beamStroke = other.CreateHari(width);
    const CLine* beam = beamStroke ? cribAsLine(*beamStroke) : nullptr;
    if (!left || !right || !beam || left->GetSize() == 0 || right->GetSize() == 0)
        return 0;
    const CDPoint corners[4] = {left->GetPt(0), left->GetPt(left->GetSize() - 1), right->GetPt(0),
                                right->GetPt(right->GetSize() - 1)};
    int inside = 0;
    for (const CDPoint& c : corners)
        inside += beam->PolyRgn(c) == 1 ? 1 : 0;
    if (inside != 3)
        return 0;
    CDPoint a;
    CDPoint b;
    // The ends are probed 0.001 along the line from each end, so the test uses points of the
    // piece's interior and not the end points themselves.
    if (piece.GetOnlineAtDistance(0.001, a) != 1 || piece.GetOnlineAtDistance(len - 0.001, b) != 1)
        return 0;
    return beam->PolyRgn(a) == 1 && beam->PolyRgn(b) == 1 ? 1 : 0;
}

void CCom101::TrimLine(CMyObList& list, double width)
{
    std::vector<std::unique_ptr<CStroke>> items;
    while (list.GetCount() > 0)
        items.push_back(list.RemoveAt(0));
    for (std::size_t a = 0; a < items.size(); ++a) {
        for (std::size_t b = 0; b < items.size() && items[a]; ++b) {
            if (b == a || !items[b])
                continue;
            const CLine* other = cribAsLine(*items[b]);
            if (!other || !cribAsLine(*items[a]))
                continue;
            const std::vector<CDPoint> cross = items[a]->MakeCrossPointArray(*items[b]);
            if (cross.empty())
                continue;
            std::unique_ptr<CMyObList> pieces = items[a]->Cut(cross);
            if (!pieces)
                continue;
            bool anyDropped = false;
            for (const CStroke& piece : *pieces) {
                const CLine* pl = cribAsLine(piece);
                if (pl && TrimLineCanDelete2(*pl, *other, width) == 1)
                    anyDropped = true;
            }
            // When no piece is to go, the original line stays uncut, so an ordinary crossing in
            // the middle of two beams does not split them.
            if (!anyDropped)
                continue;
            bool first = true;
            std::unique_ptr<CStroke> replacement;
            std::vector<std::unique_ptr<CStroke>> appended;
            while (pieces->GetCount() > 0) {
                std::unique_ptr<CStroke> piece = pieces->RemoveAt(0);
                const CLine* pl = cribAsLine(*piece);
                if (!pl || TrimLineCanDelete2(*pl, *other, width) == 1)
                    continue;
                if (first) {
                    replacement = std::move(piece);
                    first = false;
                } else {
                    appended.push_back(std::move(piece));
                }
            }
            // Every piece sticking out: the line goes altogether.
            items[a] = std::move(replacement);
            for (auto& piece : appended)
                items.push_back(std::move(piece));
        }
    }
    for (auto& item : items)
        if (item)
            list.AddTail(std::move(item));
}

std::unique_ptr<CMyObList> CCom101::MakePolyList(const CMyObList* list, double width)
{
    if (!list)
        return nullptr;
    auto out = std::make_unique<CMyObList>();
    for (const CStroke& s : *list)
        if (std::unique_ptr<CStroke> hari = s.CreateHari(width))
            out->AddTail(std::move(hari));
    return out;
}

std::unique_ptr<CMyObList> CCom101::MakeHantiList(const CMyObList* list, double haunch, const CLine* clip, double pitch,
                                                  double width)
{
    if (!list)
        return nullptr;
    auto out = std::make_unique<CMyObList>();
    for (const CStroke& s : *list) {
        const CLine* line = cribAsLine(s);
        if (!line)
            continue;
        if (std::unique_ptr<CLine> cut = line->CreateKado(haunch, clip, pitch, width))
            out->AddTail(std::move(cut));
    }
    return out;
}

// An empty result and a null one differ for the caller: null says the lines do not cross at all. A
// line type of -1 leaves the circle's own type in place.
std::unique_ptr<CMyObList> CCom101::MakeAnchorMark(const CMyObList& list, double radius, int lineType)
{
    const std::vector<CDPoint> points = cribDistinctCrossings(list);
    if (list.MakeCrossPointArray().empty())
        return nullptr;
    auto out = std::make_unique<CMyObList>();
    for (const CDPoint& p : points) {
        CStroke& mark = out->AddTail(cribMark(p, radius));
        if (lineType != -1)
            mark.SetLineType(lineType);
    }
    return out;
}

std::unique_ptr<CMyObList> CCom101::MakeSkelMark(const CMyObList& list, int lineType, int layer)
{
    const std::vector<CDPoint> points = cribDistinctCrossings(list);
    if (points.empty())
        return nullptr;
    auto out = std::make_unique<CMyObList>();
    for (const CDPoint& p : points) {
        CStroke& mark = out->AddTail(cribMark(p, kGridMarkRadius));
        mark.SetLineType(lineType);
        mark.SetProperty(1, layer);
    }
    return out;
}

std::unique_ptr<CMyObList> CCom101::MakeSubAnc(const CMyObList& list, int lineType, double scale)
{
    CMyObList horizontal;
    CMyObList vertical;
    for (const CStroke& s : list) {
        const std::optional<CVect> box = s.GetMinMax();
        if (!box)
            continue;
        // A line at exactly 45 degrees has equal box sides and counts as vertical, so it divides
        // the horizontal lines but gets no marks of its own. Entities without a bounding box are
        // ignored.
        if (box->GetWidth() > box->GetHeigt())
            horizontal.AddTail(s.Copy(CDPoint(0.0, 0.0)));
        else
            vertical.AddTail(s.Copy(CDPoint(0.0, 0.0)));
    }
    CMyObList spans;
    for (const CStroke& h : horizontal) {
        std::vector<CDPoint> cross;
        for (const CStroke& v : vertical) {
            const std::vector<CDPoint> part = h.MakeCrossPointArray(v);
            cross.insert(cross.end(), part.begin(), part.end());
        }
        std::unique_ptr<CMyObList> pieces = h.Cut(cross);
        // When Cut gives no pieces, the whole line serves as one span.
        if (!pieces) {
            pieces = std::make_unique<CMyObList>();
            pieces->AddTail(h.Copy(CDPoint(0.0, 0.0)));
        }
        std::unique_ptr<CMyObList> lines = pieces->TransformIntoLines();
        spans.AddTailList(*lines);
    }
    auto out = std::make_unique<CMyObList>();
    if (!(scale > 0.0))
        return out;
    const double limit = kSubAnchorSpan / scale;
    for (const CStroke& st : spans) {
        const CLine* span = cribAsLine(st);
        if (!span)
            continue;
        const double len = span->GetLength();
        double step = len;
        int n = 0;
        // The loop leaves step at the last division still longer than the limit. At scale 100 the
        // limit is 4.9: a span of 15 passes 15, 7.5 and 5 and stops at 3.75, so step is 5 and
        // marks fall at 5 and 10. A span no longer than the limit keeps step = len and gets no
        // mark.
        while (len / (n + 1) > limit) {
            step = len / (n + 1);
            ++n;
        }
        if (!(step > 0.0))
            continue;
        for (double d = step; d < len; d += step) {
            CDPoint p;
            if (span->GetOnlineAtDistance(d, p) != 1)
                continue;
            CStroke& mark = out->AddTail(cribMark(p, kSubAnchorRadius));
            if (lineType != -1)
                mark.SetLineType(lineType);
        }
    }
    return out;
}

std::unique_ptr<CMyObList> CCom101::MakeMizukiriTemp1(CMyObList* list, double offset) const
{
    // The switches tested here are the object's own members, not the dialog's settings; their
    // initial values let the call through.
    if (!list || !(m_dFrameWidth > 0.0) || m_nMizukiri != 1)
        return nullptr;
    auto out = std::make_unique<CMyObList>();
    for (CStroke& s : *list) {
        if (s.GetStrokeType() != stroke_type::kLine)
            continue;
        auto& line = static_cast<CLine&>(s);
        if (line.GetSize() < 2)
            continue;
        const CDPoint p0 = line.GetPt(0);
        const CDPoint pn = line.GetPt(line.GetSize() - 1);
        // Only the first and last points decide the direction, and a line at exactly 45 degrees is
        // left out.
        if (!(std::abs(p0.y - pn.y) < std::abs(p0.x - pn.x)))
            continue;
        // A positive offset lies to the left of the line's direction. Without the common
        // direction, two beams drawn in opposite senses would get their drains on opposite sides.
        if (p0.x > pn.x)
            line.ReversePoints();
        if (std::unique_ptr<CLine> para = cribParallel(line, offset))
            out->AddTail(std::move(para));
    }
    return out;
}

std::unique_ptr<CMyObList> CCom101::MakeMizukiriTemp2(const CMyObList& drains, const CMyObList& outline)
{
    // Mode 0 also keeps pieces lying on the beams, since these are inside the outer boundary as
    // well. The cell test further down removes them.
    std::unique_ptr<CMyObList> pieces = MakeBoolListSpecial(drains, outline, 0, 0, 0);
    if (!pieces)
        return nullptr;
    std::vector<const CLine*> cells;
    for (const CStroke& a : outline) {
        const CLine* la = cribAsLine(a);
        if (!la || la->GetSize() == 0)
            continue;
        // An outline counts as an open cell when its first point lies inside another outline. One
        // point is enough as long as the outlines do not cross each other, which holds for the
        // rings of a merged frame.
        for (const CStroke& b : outline) {
            const CLine* lb = cribAsLine(b);
            if (lb && lb != la && lb->PolyRgn(la->GetPt(0)) == 1) {
                cells.push_back(la);
                break;
            }
        }
    }
    auto out = std::make_unique<CMyObList>();
    for (const CStroke& st : *pieces) {
        const CLine* piece = cribAsLine(st);
        if (!piece || piece->GetSize() < 2)
            continue;
        const CDPoint a = piece->GetPt(0);
        const CDPoint b = piece->GetPt(1);
        // The middle of the first segment stands for the whole piece, which has already been cut
        // at the outlines. Stopping at the first matching cell keeps a piece from being added
        // twice.
        const CDPoint mid((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
        for (const CLine* cell : cells) {
            if (cell->PolyRgn(mid) == 1) {
                out->AddTail(piece->Copy(CDPoint(0.0, 0.0)));
                break;
            }
        }
    }
    return out;
}

std::unique_ptr<CMyObList> CCom101::MakeBoolListSpecial(const CMyObList& source, const CMyObList& polygons, int from,
                                                        int to, int mode)
{
    auto out = std::make_unique<CMyObList>();
    const int n = source.GetCount();
    int counter = 0;
    for (const CStroke& e : source) {
        if (m_pProgressDlg) {
            // The position is interpolated by entities already done: from 10 to 50 with four
            // entities, the third reports 10 + 2 * 40 / 4 = 30. n cannot be zero inside this loop.
            const double pos = from + (static_cast<double>(counter) * (to - from) / n);
            m_pProgressDlg->SetPos(static_cast<int>(pos));
            ++counter;
            // Cancelling discards the pieces gathered so far and leaves m_nProgressPos unchanged,
            // so callers have to tell null from an empty list.
            if (m_pProgressDlg->CheckCancelButton() == 1)
                return nullptr;
        }
        const std::vector<CDPoint> cross = polygons.MakeCrossPointArray(e);
        std::unique_ptr<CMyObList> pieces = e.Cut(cross);
        if (!pieces) {
            pieces = std::make_unique<CMyObList>();
            pieces->AddTail(e.Copy(CDPoint(0.0, 0.0)));
        }
        if (mode == 0 || mode == 1) {
            const bool dropInside = mode == 1;
            // Each entity was cut at its crossings with the polygons, so the midpoint tells on
            // which side a piece lies. Mode 0 deletes pieces whose midpoint is in no polygon, mode
            // 1 those whose midpoint is in at least one.
            pieces->DeleteIf(
                [&](const CStroke& piece) { return cribInsideSome(polygons, piece.GetMidPoint()) == dropInside; });
        }
        out->AddTailList(*pieces);
    }
    if (m_pProgressDlg)
        m_nProgressPos = to;
    return out;
}

void CCom101::PointMemFree()
{
    m_pPointArray.reset();
}

} // namespace tarvek::cad::slope
