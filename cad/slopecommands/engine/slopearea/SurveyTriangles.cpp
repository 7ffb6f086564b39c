// Triangles from surveyed points: the points joined into a strip and the
// strip unrolled into the plane with its true lengths.

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/CadError.h"
#include "platform/cadcore/Rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvek::cad::slope {

// Only the unbroken run from slot 0 counts: with slots 0, 1 and 3 filled the result is 2.
int CTriangleBlock::GetPointCount() const noexcept
{
    int n = 0;
    while (n < kMaxSurveyPoints && !points[static_cast<std::size_t>(n)].IsEmpty())
        ++n;
    return n;
}

// Opens an empty slot at i; the point in the last slot drops out. Until slot i is filled,
// GetPointCount stops there.
void CTriangleBlock::InsertPoint(int i)
{
    if (i < 0 || i >= kMaxSurveyPoints)
        return;
    // Runs from the top down so that each point is copied before its slot is overwritten.
    for (int k = kMaxSurveyPoints - 1; k > i; --k)
        points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k - 1)];
    points[static_cast<std::size_t>(i)] = SurveyPoint{};
}

void CTriangleBlock::RemovePoint(int i)
{
    if (i < 0 || i >= kMaxSurveyPoints)
        return;
    for (int k = i; k + 1 < kMaxSurveyPoints; ++k)
        points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k + 1)];
    // Without this the last point would stand twice after the shift.
    points[kMaxSurveyPoints - 1] = SurveyPoint{};
}

namespace {

// One triangle of the strip while it grows: B is Q0-Q2 and C Q1-Q2 until the
// next one is attached.
struct SurveyStripRecord {
    CDPoint q[3];
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

double surveySpace(const SurveyPoint& p, const SurveyPoint& q)
{
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
}

CDPoint surveyPlan(const SurveyPoint& p)
{
    return {p.x, p.y};
}

} // namespace

// Unrolls the first n points, which must be filled, into n - 2 triangles: 5 points give 3. Lengths
// are measured in space, while plan positions decide which side the next point joins. w0, w1 and
// w2 are the surveyed counterparts of the last triangle's q[0], q[1] and q[2]. A negative result
// means failure.
int CTriangleBlock::DevelopPoints(int n, int sideDecimals)
{
    n = std::min(n, kMaxSurveyPoints);
    if (n < 3)
        return -1;
    const auto round = [sideDecimals](double v) { return Marume45(v, -sideDecimals, 1, 0); };
    std::vector<SurveyStripRecord> recs;
    try {
        const auto& p = points;
        SurveyPoint w0 = p[0], w1 = p[1], w2 = p[2];
        SurveyStripRecord first;
        first.q[0] = surveyPlan(p[0]);
        const double plan01 = Hypot(surveyPlan(p[0]), surveyPlan(p[1]));
        // A point straight above the one before has no direction in plan.
        if (plan01 == 0.0)
            return -1;
        // Keeps the plan direction but takes the length in space: from (0, 0, 0) to (3, 0, 4) the
        // plan length is 3 and the true one 5, so q[1] lands 5 away.
        first.q[1] = first.q[0] + (surveyPlan(p[1]) - surveyPlan(p[0])) * (surveySpace(p[0], p[1]) / plan01);
        first.a = round(surveySpace(p[0], p[1]));
        first.b = round(surveySpace(p[0], p[2]));
        first.c = round(surveySpace(p[1], p[2]));
        if (first.a == 0.0 || first.b == 0.0 || first.c == 0.0)
            return -1;
        CDPoint x1, x2;
        if (CrossAA(first.q[0], first.b, first.q[1], first.c, x1, x2) != 2)
            return -1;
        const auto manhattan = [](const CDPoint& q, const SurveyPoint& t) {
            return std::fabs(q.x - t.x) + std::fabs(q.y - t.y);
        };
        first.q[2] = manhattan(x1, p[2]) < manhattan(x2, p[2]) ? x1 : x2;
        recs.push_back(first);

        for (int i = 3; i < n; ++i) {
            const int k = static_cast<int>(recs.size()) - 1;
            SurveyStripRecord& last = recs.back();
            const SurveyPoint& np = p[static_cast<std::size_t>(i)];
            const CDPoint pw0 = surveyPlan(w0), pw1 = surveyPlan(w1), pw2 = surveyPlan(w2), pp = surveyPlan(np);
            CDPoint cross;
            int which = 0;
            // A plan line from w0 to the new point that crosses w1-w2 puts the point beyond that
            // side, so it joins there; the next test does the same for w0-w2.
            if (CrossLL(0.0, pw0, pp, pw1, pw2, cross) == 3) {
                which = 1;
            } else if (CrossLL(0.0, pw1, pp, pw0, pw2, cross) == 3) {
                which = 2;
            } else if (CrossLL(0.0, pw2, pp, pw0, pw1, cross) == 3) {
                // The point lies behind the base w0-w1, where the strip cannot grow. The result is
                // minus the number of triangles so far: with two, k is 1 and it returns -2.
                return -(k + 1);
            } else {
                CDPoint foot1, foot2;
                CrossLP(pw1, pp, pw2, foot1);
                CrossLP(pw0, pp, pw2, foot2);
                // No side is crossed, so the side giving w2 the greater distance from the new
                // outer edge wins. For plan points (0, 0), (4, 0), (2, 3) and a new (3, 10) the
                // distances are about 1.69 and 1.05, so w1-w2 is taken.
                which = Hypot(pw2, foot1) > Hypot(pw2, foot2) ? 1 : 2;
            }
            SurveyStripRecord next;
            CDPoint opposite;
            double b = 0.0, c = 0.0;
            if (which == 1) {
                b = surveySpace(w1, np);
                c = surveySpace(w2, np);
                next.q[0] = last.q[1];
                next.q[1] = last.q[2];
                opposite = last.q[0];
                w0 = w1;
                w1 = w2;
                w2 = np;
                // Once a triangle has a follower, its C must be the shared side from q[2] to q[0].
                // Here the vertices are exchanged for that, in the other branch the lengths. The
                // copies into next and opposite have to come first.
                std::swap(last.q[0], last.q[1]);
            } else {
                b = surveySpace(w0, np);
                c = surveySpace(w2, np);
                next.q[0] = last.q[0];
                next.q[1] = last.q[2];
                opposite = last.q[1];
                w1 = w2;
                w2 = np;
                std::swap(last.b, last.c);
            }
            next.a = last.c;
            next.b = round(b);
            next.c = round(c);
            if (next.b == 0.0 || next.c == 0.0)
                return -1;
            if (CrossAA(next.q[0], next.b, next.q[1], next.c, x1, x2) != 2)
                return -(k + 2);
            // The crossing farther from the old free vertex lies across the shared side, so the
            // strip unfolds instead of folding back.
            next.q[2] = Hypot(x1, opposite) > Hypot(x2, opposite) ? x1 : x2;
            // last refers into recs and may dangle after this, so its changes are finished before.
            recs.push_back(next);
        }
        SurveyStripRecord& last = recs.back();
        // The final triangle has no follower to reorder it, so its B and C are measured here in
        // that same order.
        last.b = round(Hypot(last.q[1], last.q[2]));
        last.c = round(Hypot(last.q[0], last.q[2]));
        if (last.b == 0.0 || last.c == 0.0)
            return -static_cast<int>(recs.size());
    } catch (const CadError&) {
        // Coordinates too large to measure develop nothing.
        return -1;
    }
    // Rows are added only now, so a failure above leaves the block's rows untouched.
    for (const SurveyStripRecord& r : recs) {
        auto t = std::make_unique<CTriangle>(r.a, r.b, r.c);
        t->pt = {r.q[0], r.q[1], r.q[2], r.q[0]};
        // Step 2 stands the row on the whole top side of the one before, matching the shared
        // sides.
        t->stepFlag = 2;
        t->shapeFlag = 0;
        t->dirFlag = t->GetOrientation() == 0 ? 0 : 1;
        AddTriangle(std::move(t));
    }
    return static_cast<int>(recs.size());
}

int CTriangleBlock::MakeTrianglesFromPoints(int sideDecimals)
{
    RemoveAllTriangles();
    const int n = GetPointCount();
    if (n <= 2)
        return 0;
    // The result can be ignored: after a failure the block is still empty and the check for row 0
    // catches it.
    DevelopPoints(n, sideDecimals);
    const CTriangle* t = GetTriangle(0);
    if (!t)
        return 0;
    const double a = -MyAtan(t->pt[0], t->pt[1]);
    // Turns the first base to run straight down from pt[0] to pt[1], or up when dirFlag is set, as
    // PlaceTriangle lays row 0.
    const double turn = t->dirFlag != 0 ? a + 1.570796327 : a - 1.570796327;
    for (auto& row : rows_)
        for (CDPoint& q : row->pt)
            q = Rotate(q, turn, CDPoint(0.0, 0.0));
    // The vertices are already final, so the rows count as laid out without LayoutTriangles.
    laidOut_ = GetSize();
    return GetSize();
}

} // namespace tarvek::cad::slope
