#include "cad/drawcommands/engine/terrain/Com141.h"

#include "platform/cadcmd/HostView.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Layer.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Polygons.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace tarvek::cad::draw {

namespace {

// Closer than this to an outline counts as touching it: such an entity goes
// to the clip, which decides; only entities clear of every edge are judged
// whole here.
constexpr double kOutsideTouch = 1e-6;

double outsideCross(const CDPoint& o, const CDPoint& a, const CDPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double outsideDist2ToSegment(const CDPoint& p, const CDPoint& a, const CDPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (a.x + t * dx);
    const double ey = p.y - (a.y + t * dy);
    return ex * ex + ey * ey;
}

// Whether segments a-b and c-d cross, touch or come within kOutsideTouch.
bool outsideSegmentsMeet(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d)
{
    const double o1 = outsideCross(a, b, c);
    const double o2 = outsideCross(a, b, d);
    const double o3 = outsideCross(c, d, a);
    const double o4 = outsideCross(c, d, b);
    if (((o1 < 0.0 && o2 > 0.0) || (o1 > 0.0 && o2 < 0.0)) && ((o3 < 0.0 && o4 > 0.0) || (o3 > 0.0 && o4 < 0.0)))
        return true;
    return std::min({outsideDist2ToSegment(c, a, b), outsideDist2ToSegment(d, a, b), outsideDist2ToSegment(a, c, d),
                     outsideDist2ToSegment(b, c, d)}) <= kOutsideTouch * kOutsideTouch;
}

enum class OutsidePlace { kOutside, kInside, kCrossing };

// One clipping polygon with its edges sorted into horizontal bands, so that
// a segment is tested against the few edges near it instead of all of them
// (a thousand-vertex outline against a hundred thousand entities).
class OutsideOutline {
public:
    explicit OutsideOutline(const CLine& outline)
    {
        const std::vector<CDPoint>& pts = outline.GetPointArray();
        const std::size_t n = pts.size();
        for (std::size_t i = 0; i < n; ++i) {
            const CDPoint& a = pts[i];
            const CDPoint& b = pts[(i + 1) % n];
            edges_.emplace_back(a, b);
            box_.ExtendBox(a);
        }
        bandCount_ = static_cast<int>(std::clamp<std::size_t>(n, 1, 1024));
        y0_ = box_.start.y;
        bandHeight_ = (box_.end.y - box_.start.y) / bandCount_;
        if (!(bandHeight_ > 0.0))
            bandHeight_ = 1.0;
        bands_.resize(static_cast<std::size_t>(bandCount_));
        for (std::size_t e = 0; e < edges_.size(); ++e) {
            const auto& [a, b] = edges_[e];
            const int from = BandOf(std::min(a.y, b.y) - kOutsideTouch);
            const int to = BandOf(std::max(a.y, b.y) + kOutsideTouch);
            for (int k = from; k <= to; ++k)
                bands_[static_cast<std::size_t>(k)].push_back(static_cast<int>(e));
        }
    }

    // Where the polyline lies: clear of every edge inside or outside, or
    // touching or crossing the outline.
    OutsidePlace Place(const std::vector<CDPoint>& pts, bool closed) const
    {
        if (pts.empty())
            return OutsidePlace::kOutside;
        CVect box = CVect::EmptyBox();
        for (const CDPoint& p : pts)
            box.ExtendBox(p);
        if (box.start.x > box_.end.x + kOutsideTouch || box.end.x < box_.start.x - kOutsideTouch ||
            box.start.y > box_.end.y + kOutsideTouch || box.end.y < box_.start.y - kOutsideTouch)
            return OutsidePlace::kOutside;
        const std::size_t n = pts.size();
        const std::size_t segments = n == 1 ? 1 : (closed && n > 2 ? n : n - 1);
        for (std::size_t i = 0; i < segments; ++i)
            if (Meets(pts[i], pts[(i + 1) % n]))
                return OutsidePlace::kCrossing;
        return Inside(pts.front()) ? OutsidePlace::kInside : OutsidePlace::kOutside;
    }

    // Inside or on the outline (within kOutsideTouch).
    bool Holds(const CDPoint& p) const { return Meets(p, p) || Inside(p); }

private:
    int BandOf(double y) const
    {
        const double k = std::floor((y - y0_) / bandHeight_);
        if (!(k > 0.0))
            return 0;
        return k >= bandCount_ ? bandCount_ - 1 : static_cast<int>(k);
    }

    bool Meets(const CDPoint& a, const CDPoint& b) const
    {
        const double xmin = std::min(a.x, b.x) - kOutsideTouch;
        const double xmax = std::max(a.x, b.x) + kOutsideTouch;
        const double ymin = std::min(a.y, b.y) - kOutsideTouch;
        const double ymax = std::max(a.y, b.y) + kOutsideTouch;
        if (xmin > box_.end.x || xmax < box_.start.x || ymin > box_.end.y || ymax < box_.start.y)
            return false;
        const int from = BandOf(ymin);
        const int to = BandOf(ymax);
        for (int k = from; k <= to; ++k) {
            for (int e : bands_[static_cast<std::size_t>(k)]) {
                const auto& [c, d] = edges_[static_cast<std::size_t>(e)];
                if (std::max(c.x, d.x) < xmin || std::min(c.x, d.x) > xmax || std::max(c.y, d.y) < ymin ||
                    std::min(c.y, d.y) > ymax)
                    continue;
                if (outsideSegmentsMeet(a, b, c, d))
                    return true;
            }
        }
        return false;
    }

    // Ray casting to the right through the band of p; p lies clear of the
    // edges, so no crossing is in doubt.
    bool Inside(const CDPoint& p) const
    {
        if (!box_.BoxContains(p))
            return false;
        bool inside = false;
        for (int e : bands_[static_cast<std::size_t>(BandOf(p.y))]) {
            const auto& [a, b] = edges_[static_cast<std::size_t>(e)];
            if ((a.y > p.y) == (b.y > p.y))
                continue;
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > p.x)
                inside = !inside;
        }
        return inside;
    }

    std::vector<std::pair<CDPoint, CDPoint>> edges_;
    CVect box_ = CVect::EmptyBox();
    std::vector<std::vector<int>> bands_;
    int bandCount_ = 1;
    double y0_ = 0.0;
    double bandHeight_ = 1.0;
};

bool outsideCuttable(int type)
{
    return type == stroke_type::kLine || type == stroke_type::kArc || type == stroke_type::kEllipse ||
           type == stroke_type::kSpline;
}

// A piece of entity `source` with the vertices of `piece`: a polyline's
// piece is a copy of it (so that nothing a line carries is lost), a curve's
// a polyline with its attributes.
std::unique_ptr<CStroke> outsidePiece(const CStroke& source, const CLine& piece)
{
    // The curves derive from CLine too, their vertices being control
    // points: only a polyline takes the piece's vertices as its own.
    if (source.GetStrokeType() == stroke_type::kLine) {
        const auto& line = static_cast<const CLine&>(source);
        auto copy = std::unique_ptr<CLine>(static_cast<CLine*>(line.Clone().release()));
        copy->SetSize(0);
        for (const CDPoint& p : piece.GetPointArray())
            copy->AddPt(CDPoint(p.x, p.y));
        copy->SetClosed(piece.IsClosed());
        return copy;
    }
    auto copy = std::make_unique<CLine>(piece);
    copy->CopyData(source);
    return copy;
}

} // namespace

std::optional<CDPoint> OutsideReferencePoint(const CStroke& stroke)
{
    if (const auto* text = dynamic_cast<const CText*>(&stroke))
        return text->GetOrg();
    if (const auto* mark = dynamic_cast<const CPointMark*>(&stroke))
        return mark->GetPoint(0);
    if (const auto* block = dynamic_cast<const CBlock*>(&stroke))
        return block->GetBasePoint();
    if (const auto* image = dynamic_cast<const CImageObject*>(&stroke))
        return image->GetLeftBottom();
    if (const auto* size = dynamic_cast<const CSizeObj*>(&stroke)) {
        const std::vector<CDPoint>& pts = size->GetPoints();
        if (!pts.empty()) {
            CDPoint sum;
            for (const CDPoint& p : pts) {
                sum.x += p.x;
                sum.y += p.y;
            }
            return CDPoint(sum.x / static_cast<double>(pts.size()), sum.y / static_cast<double>(pts.size()));
        }
    }
    if (const auto* pullout = dynamic_cast<const CPulloutLine*>(&stroke))
        if (pullout->GetLeader().GetSize() > 0)
            return pullout->GetLeader().GetPt(0);
    const std::optional<CVect> box = stroke.GetBox();
    if (!box)
        return std::nullopt;
    return CDPoint((box->start.x + box->end.x) / 2.0, (box->start.y + box->end.y) / 2.0);
}

std::unique_ptr<CMyObList> KeepInsideOutlines(const CMyObList& strokes, const std::vector<CLine>& polygons)
{
    auto result = std::make_unique<CMyObList>();
    std::vector<const CStroke*> items;
    items.reserve(static_cast<std::size_t>(strokes.GetCount()));
    for (const CStroke& s : strokes)
        items.push_back(&s);
    // A curve's polylines, made once for all polygons.
    std::vector<std::unique_ptr<CMyObList>> converted(items.size());
    // Kept whole already: a whole entity is entered once.
    std::vector<char> whole(items.size(), 0);

    for (const CLine& polygon : polygons) {
        // A hole runs clockwise; see the header.
        if (polygon.IsPolygon() != 1 || !(polygon.GetArea() > 0.0))
            continue;
        const OutsideOutline outline(polygon);
        std::vector<std::pair<std::size_t, std::unique_ptr<CStroke>>> kept;
        std::vector<CLine> batch;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (whole[i])
                continue;
            const CStroke& s = *items[i];
            std::vector<const CLine*> lines;
            if (outsideCuttable(s.GetStrokeType())) {
                if (s.GetStrokeType() == stroke_type::kLine) {
                    lines.push_back(static_cast<const CLine*>(&s));
                } else {
                    if (!converted[i])
                        converted[i] = s.TransformIntoLines();
                    if (converted[i])
                        for (const CStroke& l : *converted[i])
                            if (const auto* part = dynamic_cast<const CLine*>(&l))
                                lines.push_back(part);
                }
            }
            if (lines.empty()) {
                const std::optional<CDPoint> at = OutsideReferencePoint(s);
                if (at && outline.Holds(*at)) {
                    kept.emplace_back(i, s.Clone());
                    whole[i] = 1;
                }
                continue;
            }
            bool allInside = true;
            bool allOutside = true;
            std::vector<OutsidePlace> places;
            for (const CLine* line : lines) {
                places.push_back(outline.Place(line->GetPointArray(), line->IsClosed()));
                allInside = allInside && places.back() == OutsidePlace::kInside;
                allOutside = allOutside && places.back() == OutsidePlace::kOutside;
            }
            if (allInside) {
                kept.emplace_back(i, s.Clone());
                whole[i] = 1;
                continue;
            }
            if (allOutside)
                continue;
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (places[k] == OutsidePlace::kOutside)
                    continue;
                // The piece comes back with the group it went in with: the
                // entity's index tells whose piece it is.
                batch.push_back(*lines[k]);
                batch.back().SetGroupID(static_cast<int>(i));
            }
        }
        if (!batch.empty()) {
            for (const CLine& piece : MakeClipList(batch, polygon)) {
                const auto i = static_cast<std::size_t>(piece.GetGroupID());
                kept.emplace_back(i, outsidePiece(*items[i], piece));
            }
        }
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [i, stroke] : kept)
            result->AddTail(std::move(stroke));
    }
    return result;
}

CCom141::CCom141(const HostStrings& strings) : guide_(strings.Get(61459))
{
    SetPreConv(1);
    SetAutoSet(0);
    m_pManage = nullptr;
}

CStroke* CCom141::OnEntryStroke()
{
    HostView* host = GetHostTargetWnd();
    CComBase::OnEntryStroke();
    // The host's entry at an end (Esc while the user still selects) works on
    // nothing: only a selection present at the start or confirmed counts.
    if (!host || !EntryInvited())
        return nullptr;
    CObjManage& manage = GetManage();

    // The selection's pieces joined into chains; the closed ones are the
    // outlines.
    std::vector<CLine> outlines;
    {
        const std::unique_ptr<CMyObList> selection = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
        const std::unique_ptr<CMyObList> chains = selection->MakeConnectList(nullptr, 0, 100, 0.0);
        if (chains) {
            for (const CStroke& chain : *chains) {
                if (chain.IsPolygon() != 1)
                    continue;
                const std::unique_ptr<CMyObList> lines = chain.TransformIntoLines();
                if (!lines)
                    continue;
                if (const auto* first = dynamic_cast<const CLine*>(lines->GetFirstStroke()))
                    outlines.push_back(*first);
            }
        }
    }
    const std::vector<CLine> polygons = outlines.empty() ? std::vector<CLine>{} : MakeBoolList(outlines);
    if (polygons.empty()) {
        // Nothing to keep inside: the drawing stays, and the user may
        // choose again (the selection mode would otherwise not come back).
        SetSelectRequest(1);
        SetAutoSet(1);
        SetMouseType(3);
        return nullptr;
    }

    // The selection turned over: the user's selection stays, everything
    // else on enabled, visible layers becomes the selection to work on.
    const CLayerActivation* layers = host->GetLayerActivation();
    std::vector<CStroke*> turned;
    if (const std::optional<CVect> all = manage.GetStrokeList().GetMinMax()) {
        for (CStroke* s : manage.QueryBox(*all)) {
            const int layer = s->GetProperty(stroke_property::kLayer);
            if (s->GetSnap() != 0) {
                s->SetSnap(0);
                turned.push_back(s);
            } else if (layers && layers->IsEnable(layer) && layers->IsVisible(layer)) {
                s->SetSnap(1);
                turned.push_back(s);
            }
        }
    }
    std::unique_ptr<CMyObList> inside;
    try {
        const std::unique_ptr<CMyObList> others = manage.MakeGroupFromSnap(CDPoint(0.0, 0.0));
        inside = KeepInsideOutlines(*others, polygons);
    } catch (...) {
        // The drawing as it was, the user's selection with it.
        for (CStroke* s : turned)
            s->SetSnap(s->GetSnap() != 0 ? 0 : 1);
        throw;
    }
    // Erased and entered in one step: one undo takes it all back.
    manage.EraseSnapedStroke();
    host->AddEntities(*inside);
    OnEntryStrokeAfter();
    host->RequestEndCommand();
    return nullptr;
}

} // namespace tarvek::cad::draw
