// Joining touching lines and arcs into chains: the frame builders and the
// connect command hand it pieces cut apart at crossings and get back the
// polylines (closed ones where a figure closes) they go on working with.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tarvek::cad {
namespace {

struct ObListConnectEnd {
    std::size_t piece;
    int which; // 0 the piece's first point, 1 its last
    CDPoint at;
};

// The ends by cells as wide as the tolerance: an end within the tolerance of
// a point lies in that point's cell or one next to it, so each look-up reads
// nine cells instead of every end of a frame's thousands of pieces.
class ObListConnectGrid {
public:
    explicit ObListConnectGrid(double tolerance) : tolerance_(tolerance), cell_(tolerance) {}

    void Add(std::size_t endIndex, const CDPoint& p) { cells_[Key(CellOf(p.x), CellOf(p.y))].push_back(endIndex); }

    // The end nearest p within the tolerance whose piece is still free: the
    // earlier piece, then its first point, on a tie.
    std::optional<std::size_t> Nearest(const CDPoint& p, const std::vector<ObListConnectEnd>& ends,
                                       const std::vector<bool>& used) const
    {
        std::optional<std::size_t> best;
        double bestDist = 0.0;
        const std::int64_t cx = CellOf(p.x);
        const std::int64_t cy = CellOf(p.y);
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = cells_.find(Key(cx + dx, cy + dy));
                if (it == cells_.end())
                    continue;
                for (const std::size_t e : it->second) {
                    const ObListConnectEnd& end = ends[e];
                    if (used[end.piece])
                        continue;
                    const double d = Hypot(p, end.at);
                    if (d > tolerance_)
                        continue;
                    if (!best || d < bestDist || (d == bestDist && Before(end, ends[*best]))) {
                        best = e;
                        bestDist = d;
                    }
                }
            }
        }
        return best;
    }

private:
    static bool Before(const ObListConnectEnd& a, const ObListConnectEnd& b)
    {
        return a.piece != b.piece ? a.piece < b.piece : a.which < b.which;
    }
    std::int64_t CellOf(double v) const { return static_cast<std::int64_t>(std::floor(v / cell_)); }
    static std::uint64_t Key(std::int64_t x, std::int64_t y)
    {
        return (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(y);
    }

    double tolerance_;
    double cell_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
};

// The points of an entity that can join others; none for the kinds that
// never join (closed figures, curves, texts and the rest).
std::vector<CDPoint> ObListConnectPoints(const CStroke& s)
{
    if (s.GetStrokeType() == stroke_type::kLine) {
        const auto* line = dynamic_cast<const CLine*>(&s);
        if (line && !line->IsClosed() && line->GetSize() >= 2)
            return line->GetPointArray();
        return {};
    }
    if (s.GetStrokeType() == stroke_type::kArc) {
        const auto* arc = dynamic_cast<const CArc*>(&s);
        if (!arc || arc->GetArcFlag() == 0)
            return {};
        const std::unique_ptr<CMyObList> lines = arc->TransformIntoLines();
        const CStroke* first = lines ? lines->GetFirstStroke() : nullptr;
        if (const auto* line = dynamic_cast<const CLine*>(first))
            return line->GetPointArray();
    }
    return {};
}

} // namespace

std::unique_ptr<CMyObList> CMyObList::MakeConnectList(CProgressDlg* progress, int from, int to, double tolerance) const
{
    RequireFinite("CMyObList::MakeConnectList", tolerance);
    if (tolerance < 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CMyObList::MakeConnectList: a negative tolerance");
    const double reach = std::max(tolerance, kConnectEpsilon);

    const std::size_t n = strokes_.size();
    std::vector<std::vector<CDPoint>> points(n);
    std::vector<ObListConnectEnd> ends;
    ObListConnectGrid grid(reach);
    for (std::size_t i = 0; i < n; ++i) {
        points[i] = ObListConnectPoints(*strokes_[i]);
        if (points[i].empty())
            continue;
        ends.push_back({i, 0, points[i].front()});
        grid.Add(ends.size() - 1, points[i].front());
        ends.push_back({i, 1, points[i].back()});
        grid.Add(ends.size() - 1, points[i].back());
    }

    auto out = std::make_unique<CMyObList>();
    std::vector<bool> used(n, false);
    const auto closes = [reach](const std::vector<CDPoint>& chain) {
        return chain.size() >= 3 && Hypot(chain.front(), chain.back()) <= reach;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (progress) {
            const double pos = from + static_cast<double>(i) * (to - from) / static_cast<double>(n);
            progress->SetPos(static_cast<int>(std::trunc(pos)));
            if (progress->CheckCancelButton() == 1)
                return nullptr;
        }
        if (used[i])
            continue;
        used[i] = true;
        if (points[i].empty()) {
            out->AddTail(strokes_[i]->Clone());
            continue;
        }
        std::vector<CDPoint> chain = points[i];
        int members = 1;
        bool closed = closes(chain);
        // Forward from the chain's end, then backward from its start; the
        // touching point of the chain stays, the piece's own one is dropped.
        const auto grow = [&](bool atEnd) {
            while (!closed) {
                const std::optional<std::size_t> e = grid.Nearest(atEnd ? chain.back() : chain.front(), ends, used);
                if (!e)
                    return;
                const ObListConnectEnd& end = ends[*e];
                used[end.piece] = true;
                ++members;
                std::vector<CDPoint> add = points[end.piece];
                // Runs on from the touching end: the piece's start at the
                // chain's end, its end at the chain's start.
                if (end.which != (atEnd ? 0 : 1))
                    std::reverse(add.begin(), add.end());
                if (atEnd)
                    chain.insert(chain.end(), add.begin() + 1, add.end());
                else
                    chain.insert(chain.begin(), add.begin(), add.end() - 1);
                closed = closes(chain);
            }
        };
        grow(true);
        grow(false);
        if (members == 1 && !closed) {
            out->AddTail(strokes_[i]->Clone());
            continue;
        }
        if (closed)
            chain.pop_back();
        // A zero-length piece joins without adding a vertex of its own.
        chain.erase(std::unique(chain.begin(), chain.end()), chain.end());
        auto line = std::make_unique<CLine>(strokes_[i]->GetLineType(), strokes_[i]->GetLayer(),
                                            strokes_[i]->GetScale(), strokes_[i]->GetGroupID());
        line->CopyData(*strokes_[i]);
        for (const CDPoint& p : chain)
            line->AddPt(p);
        line->SetClosed(closed);
        out->AddTail(std::move(line));
    }
    if (progress)
        progress->SetPos(to);
    return out;
}

} // namespace tarvek::cad
