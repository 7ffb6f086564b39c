/*
 * Turns selected lines into chains of triangles and from them into slope blocks. RecognizeFigures
 * drives the work: ExtractOutlines takes the selection, ClassifyLines parts outlines from inner
 * lines and JoinOutlines closes the outlines. Triangulate then fills each outline with diagonals,
 * collects the triangles and orders them with ChainTriangles. Polylines are closed by repeating
 * the first point at the end, so side k runs from point k to point k + 1, and the loops over sides
 * and corners rely on that. The block array holds the source group and plain pointers into it.
 */
#include "cad/slopecommands/engine/slopearea/FigureRecognition.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/Polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace tarvek::cad::slope {
namespace {

// Both ends of the segment a-b are those of c-d, in either direction.
bool recognizeSameEnds(const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d)
{
    return (a == c && b == d) || (a == d && b == c);
}

// Only the first two points are compared, so this suits two-point segments, not longer polylines.
bool recognizeLineJoins(const CLine& line, const CDPoint& a, const CDPoint& b)
{
    return line.GetSize() >= 2 && recognizeSameEnds(line.GetPt(0), line.GetPt(1), a, b);
}

CDPoint recognizeMidpoint(const CDPoint& a, const CDPoint& b)
{
    return CDPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

// Side k (0, 1, 2) of a triangle polyline: its two end points.
void recognizeSide(const CLine& t, int k, CDPoint& a, CDPoint& b)
{
    a = t.GetPt(k);
    b = t.GetPt(k + 1);
}

int recognizeSharedSide(const CLine& t1, int i, const CLine& t2, int j)
{
    CDPoint a, b, c, d;
    recognizeSide(t1, i, a, b);
    recognizeSide(t2, j, c, d);
    return recognizeSameEnds(a, b, c, d) ? 1 : 0;
}

// The order p0, q, p1, p0 gives a closed triangle of four points, the size SharesChainSide asks
// for. The line the triangle was found from becomes side 2.
CLine recognizeTriangle(const CDPoint& p0, const CDPoint& q, const CDPoint& p1, const CLine& outline)
{
    CLine t;
    t.CopyData(outline);
    t.AddPt(CDPoint(p0.x, p0.y));
    t.AddPt(CDPoint(q.x, q.y));
    t.AddPt(CDPoint(p1.x, p1.y));
    t.AddPt(CDPoint(p0.x, p0.y));
    return t;
}

// The corners of a closed polyline without the repeated first one.
std::vector<CDPoint> recognizeCorners(const CLine& line)
{
    std::vector<CDPoint> pts = line.GetPointArray();
    // Loops rather than testing once, so a closing point that was entered several times is
    // stripped completely.
    while (pts.size() >= 2 && pts.front() == pts.back())
        pts.pop_back();
    return pts;
}

// Lines that touch (an end of one on the other, within kTouch) belong to one
// figure; the answer numbers the figure of each line.
std::vector<int> recognizeFigureOf(const std::vector<const CLine*>& lines)
{
    constexpr double kTouch = 1e-6;
    const std::size_t n = lines.size();
    std::vector<int> parent(n);
    for (std::size_t i = 0; i < n; ++i)
        parent[i] = static_cast<int>(i);
    const auto find = [&parent](int i) {
        while (parent[static_cast<std::size_t>(i)] != i) {
            // Shortens the path on the way up by pointing each visited line at its grandparent,
            // which keeps later searches quick in long chains of lines.
            parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
            i = parent[static_cast<std::size_t>(i)];
        }
        return i;
    };
    std::vector<std::optional<CVect>> boxes(n);
    for (std::size_t i = 0; i < n; ++i)
        boxes[i] = lines[i]->GetBox();
    const auto endOn = [](const CLine& a, const CLine& b) {
        // Tests the first and last point only. Two lines that cross without an end of either on
        // the other are not joined by this.
        for (const int k : {0, a.GetSize() - 1}) {
            CDPoint nearest;
            double distance = 0.0;
            if (b.GetOnlineNear(a.GetPt(k), nearest, distance) == 1 && distance <= kTouch)
                return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!boxes[i] || lines[i]->GetSize() < 1)
            continue;
        // The box test is a cheap filter before the distance test. The box is grown by the touch
        // distance so that lines which just touch are not filtered out.
        CVect grown(boxes[i]->start - CDPoint(kTouch, kTouch), boxes[i]->end + CDPoint(kTouch, kTouch));
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!boxes[j] || lines[j]->GetSize() < 1 || !grown.BoxIntersects(*boxes[j]))
                continue;
            if (find(static_cast<int>(i)) == find(static_cast<int>(j)))
                continue;
            // Both directions are needed: where a line ends in the middle of another, only the
            // first has an end on the second.
            if (endOn(*lines[i], *lines[j]) || endOn(*lines[j], *lines[i]))
                parent[static_cast<std::size_t>(find(static_cast<int>(i)))] = find(static_cast<int>(j));
        }
    }
    std::vector<int> figure(n);
    for (std::size_t i = 0; i < n; ++i)
        figure[i] = find(static_cast<int>(i));
    return figure;
}

} // namespace

std::string UncoveredOutlineMessage(int outlineNumber)
{
    char buf[160];
    std::snprintf(buf, sizeof buf, kUncoveredOutlineFormat, outlineNumber);
    return buf;
}

std::string BlockLimitMessage()
{
    char buf[160];
    std::snprintf(buf, sizeof buf, kBlockLimitFormat, kMaxBlocks);
    return buf;
}

CLine MakeSegmentLine(const CDPoint& a, const CDPoint& b)
{
    CLine line;
    line.AddPt(CDPoint(a.x, a.y));
    line.AddPt(CDPoint(b.x, b.y));
    return line;
}

// A line is inner when its own figure surrounds it, tested by four slanting rays from its
// midpoint. A line across a square meets a side on all four rays; the bottom side of the square
// has two rays leading away from it that meet nothing. The results are appended and point into the
// source list, which must outlive them.
void ClassifyLines(const CMyObList& source, std::vector<const CLine*>& outlineLines,
                   std::vector<const CLine*>& innerLines)
{
    std::vector<const CLine*> lines;
    for (const CStroke& s : source) {
        if (s.GetStrokeType() != stroke_type::kLine)
            continue;
        if (const auto* line = dynamic_cast<const CLine*>(&s))
            lines.push_back(line);
    }
    const std::vector<int> figure = recognizeFigureOf(lines);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const CLine* line = lines[li];
        if (line->GetSize() < 2) {
            // Without two points there is no midpoint to test from, so the line goes to the
            // outlines, where JoinOutlines drops whatever does not close.
            outlineLines.push_back(line);
            continue;
        }
        const CDPoint m = recognizeMidpoint(line->GetPt(0), line->GetPt(1));
        const CDPoint far[4] = {CDPoint(m.x + 100000.0, m.y + 200000.0), CDPoint(m.x - 100000.0, m.y - 200000.0),
                                CDPoint(m.x + 100000.0, m.y - 200000.0), CDPoint(m.x - 100000.0, m.y + 200000.0)};
        int counted = 0;
        for (const CDPoint& f : far) {
            const CVect ray(m, f);
            // Only the line's own figure encloses it: a side of one outline
            // with other figures beyond it stays a side.
            for (std::size_t oi = 0; oi < lines.size(); ++oi) {
                if (oi != li && figure[oi] == figure[li] && lines[oi]->IsStrokeCross(ray, 0.0001) == 1) {
                    ++counted;
                    // One hit settles a ray. The count is thus the number of enclosed directions,
                    // at most 4, and not the number of lines crossed.
                    break;
                }
            }
        }
        // A polyline of more than two points is taken as outline even when it is fully enclosed.
        if (counted == 4 && line->GetSize() <= 2)
            innerLines.push_back(line);
        else
            outlineLines.push_back(line);
    }
}

std::vector<CLine> JoinOutlines(const std::vector<const CLine*>& outlineLines)
{
    CMyObList material;
    // The list owns what it holds, so it is given clones; the originals still belong to the source
    // group.
    for (const CLine* line : outlineLines)
        material.AddTail(line->Clone());
    const std::unique_ptr<CMyObList> joined = material.MakeConnectList(nullptr, 0, 0, 0.0);
    std::vector<CLine> outlines;
    if (!joined)
        return outlines;
    for (const CStroke& s : *joined) {
        const auto* line = dynamic_cast<const CLine*>(&s);
        if (!line || line->GetSize() < 3)
            continue;
        // Closed can mean the flag or ends that coincide. Both forms are brought to one below: the
        // corners without repeats, then the first corner once more, so a square always has five
        // points.
        const bool closed = line->IsClosed() || line->GetPt(0) == line->GetPt(line->GetSize() - 1);
        if (!closed)
            continue;
        const std::vector<CDPoint> corners = recognizeCorners(*line);
        if (corners.size() < 3)
            continue;
        CLine outline;
        outline.CopyData(*line);
        for (const CDPoint& p : corners)
            outline.AddPt(CDPoint(p.x, p.y));
        outline.AddPt(CDPoint(corners.front().x, corners.front().y));
        outlines.push_back(std::move(outline));
    }
    // Bottom-up; outlines of equal centroid y keep the order they were found
    // in (an exchange only when the earlier one lies strictly higher).
    std::stable_sort(outlines.begin(), outlines.end(),
                     [](const CLine& a, const CLine& b) { return a.GetJuushin().y < b.GetJuushin().y; });
    return outlines;
}

// Accepts a diagonal only if its midpoint is inside the outline and off its border, and if it
// neither repeats nor crosses an existing line. Because the accepted ones are in the work list
// too, the outcome depends on the order in which candidates are offered.
int IsValidDiagonal(const CDPoint& p, const CDPoint& q, const CLine& outline, const std::vector<CLine>& work)
{
    const CDPoint m = recognizeMidpoint(p, q);
    if (outline.PolyRgn(m) != 1)
        return 0;
    const CVect pq(p, q);
    for (const CLine& line : work) {
        if (recognizeLineJoins(line, p, q))
            return 0;
        if (line.IsStrokeCross(pq, 0.0) == 1)
            return 0;
    }
    if (outline.IsStrokeCross(pq, 0.0) == 1)
        return 0;
    CDPoint nearest;
    double distance = 0.0;
    // A diagonal running along the border, as between two corners with a third one in line between
    // them, would cut off nothing, so a midpoint practically on the outline is refused.
    if (outline.GetOnlineNear(m, nearest, distance) == 1 && distance < 0.0001)
        return 0;
    for (int i = 0; i + 1 < outline.GetSize(); ++i) {
        if (recognizeSameEnds(outline.GetPt(i), outline.GetPt(i + 1), p, q))
            return 0;
    }
    return 1;
}

// Tries each pair of corners that are not neighbours in the list and adds the valid ones to the
// work list at once, so that they bar later candidates. For a square of five points the pairs are
// 0-2, 0-3 and 1-3; 0-3 is the closing side, which IsValidDiagonal turns down.
int AddDiagonals(const CLine& outline, std::vector<CLine>& work, double tolerance)
{
    const int count = outline.GetSize();
    int added = 0;
    for (int i = 0; i < count - 2; ++i) {
        for (int j = i + 2; j < count - 1; ++j) {
            const CDPoint& p = outline.GetPt(i);
            const CDPoint& q = outline.GetPt(j);
            // The sign is dropped so that diagonals running up and down are treated alike. A
            // tolerance below the right angle admits only directions that close to vertical; at
            // the right angle the filter is off.
            const double a = std::fabs(MyAtan(p, q));
            if (tolerance < kDiagonalRightAngle &&
                !(kDiagonalRightAngle - tolerance <= a && a <= kDiagonalRightAngle + tolerance))
                continue;
            if (IsValidDiagonal(p, q, outline, work) == 1) {
                work.push_back(MakeSegmentLine(p, q));
                ++added;
            }
        }
    }
    return added;
}

// Looks for a triangle on the line: a second line from its end p1 to some point q, and a third
// from q back to p0. The search stops at the first match, so a line with a triangle on either side
// yields only one of them; the other has to be found from one of its other sides.
int FindApex(int index, const std::vector<CLine>& list, CDPoint& apex)
{
    const CLine& l = list[static_cast<std::size_t>(index)];
    if (l.GetSize() < 2)
        return 0;
    const CDPoint p0 = l.GetPt(0);
    const CDPoint p1 = l.GetPt(1);
    for (std::size_t k2 = 0; k2 < list.size(); ++k2) {
        const CLine& l2 = list[k2];
        if (static_cast<int>(k2) == index || l2.GetSize() < 2)
            continue;
        CDPoint q;
        if (l2.GetPt(0) == p1)
            q = l2.GetPt(1);
        else if (l2.GetPt(1) == p1)
            q = l2.GetPt(0);
        else
            continue;
        for (std::size_t k3 = 0; k3 < list.size(); ++k3) {
            if (static_cast<int>(k3) == index || k3 == k2)
                continue;
            if (recognizeLineJoins(list[k3], q, p0)) {
                apex = q;
                return 1;
            }
        }
    }
    return 0;
}

// The same triangle is usually found from each of its sides, with its corners in a different
// order. Corners are therefore compared as a set.
int IsNewTriangle(const CLine& candidate, const std::vector<CLine>& triangles)
{
    const auto holds = [&candidate](const CDPoint& p) {
        for (int k = 0; k < 3; ++k) {
            if (candidate.GetPt(k) == p)
                return true;
        }
        return false;
    };
    for (const CLine& t : triangles) {
        if (holds(t.GetPt(0)) && holds(t.GetPt(1)) && holds(t.GetPt(2)))
            return 0;
    }
    return 1;
}

// Moves the start of a closed polyline on by n points. The last point is rewritten from the new
// first one in each round, so A B C A becomes B C A B and stays closed; what was side 0 is then
// side 2.
void RotatePoints(CLine& polyline, int n)
{
    const int size = polyline.GetSize();
    if (size < 2)
        return;
    for (int r = 0; r < n; ++r) {
        for (int i = 0; i + 1 < size; ++i)
            polyline.SetPt(i, polyline.GetPt(i + 1));
        polyline.SetPt(size - 1, polyline.GetPt(0));
    }
}

// States the rule of the chain: a triangle hangs on to the next by its side 2, and the next
// receives it with its side 0. RecognizeFigures counts the breaks in this rule to know how many
// blocks an outline needs.
int SharesChainSide(const CLine& earlier, const CLine& later)
{
    if (earlier.GetSize() < 4 || later.GetSize() < 4)
        return 0;
    return recognizeSharedSide(earlier, 2, later, 0);
}

void ChainTriangles(std::vector<CLine>& triangles)
{
    std::vector<CLine> remaining = std::move(triangles);
    triangles.clear();
    // Sorted by centroid from left to right, so each new chain starts with the leftmost triangle
    // still unused, and neighbours are also tried in that order.
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const CLine& a, const CLine& b) { return a.GetJuushin().x < b.GetJuushin().x; });
    std::vector<CLine> result;
    result.reserve(remaining.size());
    while (!remaining.empty()) {
        result.push_back(std::move(remaining.front()));
        remaining.erase(remaining.begin());
        for (;;) {
            CLine& t1 = result.back();
            bool found = false;
            for (std::size_t r = 0; r < remaining.size() && !found; ++r) {
                for (int i = 0; i < 3 && !found; ++i) {
                    for (int j = 0; j < 3 && !found; ++j) {
                        if (recognizeSharedSide(t1, i, remaining[r], j) != 1)
                            continue;
                        found = true;
                        // Brings the common side to side 2 of the earlier triangle; if it is
                        // already there, nothing is done. For side 1, turning and then reversing
                        // makes B A C B from A B C A: BC is now side 2 and AB is still side 0,
                        // which keeps the link to the triangle before.
                        if (i == 0) {
                            RotatePoints(t1, 1);
                        } else if (i == 1) {
                            RotatePoints(t1, 1);
                            t1.ReversePoints();
                        }
                        CLine t2 = std::move(remaining[r]);
                        // Removing the entry here does no harm to the loops, because found ends
                        // all three before another entry is read.
                        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(r));
                        // Turning by j points brings side j of the later triangle to side 0, where
                        // the chain expects it.
                        if (j == 1)
                            RotatePoints(t2, 1);
                        else if (j == 2)
                            RotatePoints(t2, 2);
                        result.push_back(std::move(t2));
                    }
                }
            }
            // No unused triangle touches the end of the chain, so the outer loop starts another
            // one, which later becomes a block of its own.
            if (!found)
                break;
        }
    }
    if (result.size() > 2) {
        // The last triangle has no follower to settle which free side comes next. Turning and
        // reversing keeps side 0, its link to the one before, and exchanges the other two sides.
        // Lists of one or two triangles are left as they are.
        RotatePoints(result.back(), 1);
        result.back().ReversePoints();
    }
    triangles = std::move(result);
}

// The given inner lines are in the work list first, so the diagonals give way to them. The passes
// then go from nearly vertical directions to all of them, and as each accepted diagonal bars those
// that cross it, steep divisions win over flat ones.
std::vector<CLine> Triangulate(const CLine& outline, const std::vector<CLine>& innerLines)
{
    std::vector<CLine> work = innerLines;
    // The tolerance grows by repeated addition, as it always has; the last
    // pass stands on the right angle itself and admits every direction.
    double t = kDiagonalPassStep;
    for (int pass = 1; pass <= 8 && t < kDiagonalPassLimit; ++pass) {
        AddDiagonals(outline, work, pass == 8 ? kDiagonalRightAngle : t);
        t += kDiagonalPassStep;
    }

    std::vector<CLine> edges;
    for (int i = 0; i + 1 < outline.GetSize(); ++i)
        edges.push_back(MakeSegmentLine(outline.GetPt(i), outline.GetPt(i + 1)));
    edges.insert(edges.end(), work.begin(), work.end());

    std::vector<CLine> triangles;
    const auto collect = [&](const std::vector<CLine>& list) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            CDPoint q;
            if (list[k].GetSize() < 2 || FindApex(static_cast<int>(k), list, q) != 1)
                continue;
            CLine candidate = recognizeTriangle(list[k].GetPt(0), q, list[k].GetPt(1), outline);
            if (IsNewTriangle(candidate, triangles) == 1)
                triangles.push_back(std::move(candidate));
        }
    };
    collect(edges);
    // A second round over the inner lines and diagonals alone, since FindApex answers one apex per
    // line. In a hexagon divided by 0-2, 2-4 and 4-0, each of these lines first meets the corner
    // outside it, so the middle triangle shows up only when the outline's sides are absent.
    collect(work);
    ChainTriangles(triangles);
    return triangles;
}

int TrianglesCoverOutline(const CLine& outline, const std::vector<CLine>& triangles)
{
    const double outlineArea = std::fabs(outline.GetArea());
    // With no triangles, only an outline without area counts as covered.
    if (triangles.empty())
        return outlineArea == 0.0 ? 1 : 0;
    std::vector<CLine> closed;
    closed.reserve(triangles.size());
    for (const CLine& t : triangles) {
        CLine c;
        for (const CDPoint& p : recognizeCorners(t))
            c.AddPt(CDPoint(p.x, p.y));
        // The repeated corner is taken off and the closed flag set instead before the polygons go
        // to the union.
        c.SetClosed(true);
        closed.push_back(std::move(c));
    }
    double unionArea = 0.0;
    try {
        // The area of the union is measured, not the sum of the areas, so overlapping triangles
        // cannot make up for a gap elsewhere.
        for (const CLine& part : MakeBoolList(closed))
            unionArea += part.GetArea();
    } catch (const CadError&) {
        return 0; // what GEOS cannot union is not known to cover the outline
    }
    // The tolerance grows with the outline but never drops below 1e-9: an area of 50 allows a
    // difference of 5e-8, an area of 0.2 still 1e-9.
    const double scale = std::max(1.0, outlineArea);
    return std::fabs(unionArea - outlineArea) <= 1e-9 * scale ? 1 : 0;
}

std::vector<CLine> ExtractOutlines(CBlockArray& array, CObjManage* manage)
{
    // The two line lists point into the group, so they are emptied whenever it is dropped; left
    // filled, they would point at entities that no longer exist. Without a selection all three
    // stay empty.
    array.sourceGroup.reset();
    array.outlineLines.clear();
    array.innerLines.clear();
    if (manage && manage->IsSnaped() == 1)
        array.sourceGroup = manage->MakeGroupFromSnap(CDPoint(0.0, 0.0));
    if (!array.sourceGroup)
        return {};
    std::vector<const CLine*> outlineLines;
    std::vector<const CLine*> innerLines;
    ClassifyLines(*array.sourceGroup, outlineLines, innerLines);
    // The array keeps the group's own entities, which it owns and may change.
    for (const CLine* l : outlineLines)
        array.outlineLines.push_back(const_cast<CLine*>(l));
    for (const CLine* l : innerLines)
        array.innerLines.push_back(const_cast<CLine*>(l));
    return JoinOutlines(outlineLines);
}

// Handles the outlines one by one, from the bottom up, and finishes the array only after the loop.
// Until then firstBlock at -1 marks that nothing was built, which also decides whether the current
// block may be reused.
RecognitionOutcome RecognizeFigures(CBlockArray& array, CObjManage* manage, CMyObList* figures, CMyObList* table,
                                    const SlopeAreaSettings& defaults, const CLTypeArray* lTypeTable,
                                    RecognitionTarget target, const AreaTableMaker& makeAreaTables)
{
    RecognitionOutcome outcome;
    array.manage = manage;
    array.groupId = (manage ? manage->GetMaxGroupID() : 0) + 1;
    const std::vector<CLine> outlines = ExtractOutlines(array, manage);
    outcome.outlineCount = static_cast<int>(outlines.size());
    if (outlines.empty()) {
        outcome.messages.emplace_back(kNoOutlineMessage);
        return outcome;
    }

    std::vector<CLine> inner;
    inner.reserve(array.innerLines.size());
    for (const CStroke* s : array.innerLines) {
        const auto* line = static_cast<const CLine*>(s);
        if (line->GetSize() >= 2)
            inner.push_back(MakeSegmentLine(line->GetPt(0), line->GetPt(1)));
    }

    array.triNumber = 1;
    array.firstBlock = -1;
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        // Only the inner lines this outline encloses divide it: another
        // outline's lines would only slow the passes down, and three of them
        // closing a triangle would give this outline a row of the other's.
        std::vector<CLine> own;
        for (const CLine& line : inner) {
            if (outlines[k].PolyRgn(
                    CDPoint((line.GetPt(0).x + line.GetPt(1).x) / 2.0, (line.GetPt(0).y + line.GetPt(1).y) / 2.0)) == 1)
                own.push_back(line);
        }
        const std::vector<CLine> triangles = Triangulate(outlines[k], own);
        // The block list holds kMaxBlocks blocks at most (the file and the
        // dialog hold no more): an outline whose blocks would not fit is
        // refused whole, and so are the outlines after it.
        int needed = 1;
        for (std::size_t i = 1; i < triangles.size(); ++i) {
            if (SharesChainSide(triangles[i - 1], triangles[i]) != 1)
                ++needed;
        }
        // The first outline may take over the current block, either because the target says so or
        // because that block is empty. One block fewer is then added.
        const CTriangleBlock* current = array.GetCurBlock();
        if (array.firstBlock == -1 && current &&
            (target == RecognitionTarget::ReplaceCurrent || (current->GetSize() == 0 && current->GetPointCount() == 0)))
            --needed;
        if (array.GetSize() + needed > kMaxBlocks) {
            outcome.messages.push_back(BlockLimitMessage());
            // Leaves before any line, label or block of this outline is made, so the figures and
            // the block list keep matching. Outlines already built remain.
            break;
        }
        // Only a message: the outline is still built from the triangles that were found. Its
        // number counts from 1 in the bottom-up order.
        if (TrianglesCoverOutline(outlines[k], triangles) != 1)
            outcome.messages.push_back(UncoveredOutlineMessage(static_cast<int>(k) + 1));
        std::unique_ptr<CMyObList> lines = MakeFigureLines(array, triangles, defaults);
        std::unique_ptr<CMyObList> labels = MakeFigureLabels(array, triangles, defaults);
        if (figures) {
            figures->AddTailList(*lines);
            figures->AddTailList(*labels);
        }
        // The flag is 1 only until a first block exists; later outlines pass 0.
        const int head = MakeBlocks(array, triangles, array.firstBlock == -1 ? 1 : 0, target);
        if (array.firstBlock == -1)
            array.firstBlock = head;
    }

    if (array.firstBlock == -1)
        return outcome; // not one outline fitted: nothing changed
    // Settings, current block and row numbers are put in place before the table is made, because
    // the table maker is handed this array.
    array.LoadDefaults(defaults, lTypeTable);
    array.curBlock = array.firstBlock;
    array.RenumberBlocks();

    if (table && makeAreaTables) {
        if (std::unique_ptr<CMyObList> made = makeAreaTables(array)) {
            // The table gets a group number of its own, one above the figures', so the two remain
            // separate groups. The number moves on only if a table was really made.
            ++array.groupId;
            made->SetGroupID(array.groupId);
            table->AddTailList(*made);
        }
    }
    return outcome;
}

} // namespace tarvek::cad::slope
