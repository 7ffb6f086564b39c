/*
 * Gives elevations to the contour lines that a segment crosses, or clears them.
 * ContourLinesCrossed orders the lines by distance from the segment's start, and that order
 * decides which value each gets from ContourElevationAt. ApplyContourElevations does not edit a
 * line in place: it collects changed copies and, after all lines are read, erases the originals
 * and adds the copies. ContourResultText turns the counts it returns into the user's message.
 */
#include "cad/drawcommands/engine/terrain/ContourElevations.h"

#include "platform/cadcore/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tarvek::cad::draw {

namespace {

// Values are kept to a millionth of a metre.
double contourRound(double v)
{
    // Removes the noise of binary fractions: 0.1 * 3 gives 0.30000000000000004, which becomes 0.3.
    return std::round(v * 1e6) / 1e6;
}

bool contourCounts(const CStroke& s, const CLayerActivation* layers)
{
    const int type = s.GetStrokeType();
    if (type != stroke_type::kLine && type != stroke_type::kSpline)
        return false;
    // The type number alone is not relied on: ContourLinesCrossed casts to CLine without a check,
    // and this test is what permits it.
    if (dynamic_cast<const CLine*>(&s) == nullptr)
        return false;
    // Without layer information every layer counts; otherwise the layer must be both enabled and
    // visible.
    return layers == nullptr || (layers->IsEnable(s.GetLayer()) != 0 && layers->IsVisible(s.GetLayer()) != 0);
}

} // namespace

std::vector<CLine*> ContourLinesCrossed(CObjManage& manage, const CLayerActivation* layers, const CDPoint& from,
                                        const CDPoint& to)
{
    CLine segment;
    segment.AddPt(from);
    segment.AddPt(to);
    const CVect box(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));
    struct Crossed {
        double distance;
        std::size_t order;
        CLine* line;
    };
    std::vector<Crossed> crossed;
    // The box query only narrows the candidates; a line near the segment that does not cross it
    // drops out below, when it has no crossing point.
    const std::vector<CStroke*> near = manage.QueryBox(box);
    for (std::size_t i = 0; i < near.size(); ++i) {
        CStroke* s = near[i];
        if (CObjManage::IsErased(*s) || !contourCounts(*s, layers))
            continue;
        const std::vector<CDPoint> points = segment.MakeCrossPointArray(*s);
        if (points.empty())
            continue;
        // A line crossed several times is entered once, at its crossing nearest to the start, so
        // it takes one value and one place in the order.
        double nearest = std::numeric_limits<double>::infinity();
        for (const CDPoint& p : points)
            nearest = std::min(nearest, Hypot(from, p));
        crossed.push_back({nearest, i, static_cast<CLine*>(s)});
    }
    std::sort(crossed.begin(), crossed.end(), [](const Crossed& a, const Crossed& b) {
        // Equal distances fall back to the query's order, since std::sort does not keep the order
        // of equal elements.
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    std::vector<CLine*> lines;
    lines.reserve(crossed.size());
    for (const Crossed& c : crossed)
        lines.push_back(c.line);
    return lines;
}

bool ContourElevationAt(const CContourSettings& s, double first, int n, double& value)
{
    const double step = s.direction == 0 ? s.pitch : -s.pitch;
    const double v = contourRound(first + step * n);
    // Half a micrometre of slack: a bound reached by steps of 0.1 counts.
    const bool past = s.direction == 0 ? v > s.high + 5e-7 : v < s.low - 5e-7;
    if (past)
        return false;
    value = v;
    return true;
}

// Every fifth contour counted from elevation 0, not from the first line crossed. With pitch 2 the
// interval is 10: 30 is an index contour, 32 is not. The remainder is multiplied back by the
// interval, so the tolerance is in the elevation's own unit whatever the pitch.
bool IsIndexContour(const CContourSettings& s, double value)
{
    const double every = 5.0 * s.pitch;
    // Written as a negation so that a NaN pitch is refused along with zero and negative ones.
    if (!(every > 0.0) || !std::isfinite(every))
        return false;
    const double r = value / every;
    return std::fabs(r - std::round(r)) * every < 5e-7;
}

ContourResult ApplyContourElevations(HostView& host, const CDPoint& from, const CDPoint& to, const CContourSettings& s)
{
    ContourResult result;
    if (from.x == to.x && from.y == to.y) {
        result.outcome = ContourResult::Outcome::NoSegment;
        return result;
    }
    // Clearing does not use the pitch, so a bad one matters only when values are to be set.
    if (s.clear == 0 && !(s.pitch > 0.0 && std::isfinite(s.pitch))) {
        result.outcome = ContourResult::Outcome::BadPitch;
        return result;
    }
    CObjManage& manage = host.GetDocumentManage();
    const std::vector<CLine*> lines = ContourLinesCrossed(manage, host.GetLayerActivation(), from, to);
    result.crossed = static_cast<int>(lines.size());
    if (lines.empty())
        return result;

    // The copies go to the drawing once every line has been read: the
    // manager's lists stay as they were while they are walked.
    std::vector<std::pair<CLine*, std::unique_ptr<CStroke>>> replaced;
    auto replace = [&](CLine& old, double elevation, int chosenType) {
        // -1 (the list's "既定"): the line keeps its own line type.
        const int lineType = chosenType < 0 ? old.GetLineType() : chosenType;
        // A line that already has the wanted elevation and type is neither replaced nor counted in
        // changed.
        if (old.GetElevation() == elevation && old.GetLineType() == lineType)
            return;
        std::unique_ptr<CStroke> copy = old.Clone();
        auto& line = static_cast<CLine&>(*copy);
        line.SetElevation(elevation);
        line.SetLineType(lineType);
        // Whatever add, delete, snap and highlight state the clone took over from the old line is
        // reset before it enters the drawing.
        line.SetAddID(0);
        line.SetDelID(0);
        line.SetSnap(0);
        line.CancelHilight();
        replaced.emplace_back(&old, std::move(copy));
    };

    // Clearing touches only lines that have an elevation and passes each its own line type, so
    // nothing but the elevation changes.
    if (s.clear != 0) {
        result.outcome = ContourResult::Outcome::Cleared;
        for (CLine* line : lines)
            if (line->HasElevation())
                replace(*line, kNotEnteredDouble, line->GetLineType());
    } else {
        // Numbering starts at the bound it moves away from, low going up and high going down,
        // unless the nearest line is to supply the start from its own elevation.
        double first = s.direction == 0 ? s.low : s.high;
        if (s.firstLine != 0) {
            if (!lines.front()->HasElevation()) {
                result.outcome = ContourResult::Outcome::FirstHasNone;
                return result;
            }
            first = lines.front()->GetElevation();
        }
        result.outcome = ContourResult::Outcome::Set;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            double value = 0.0;
            if (!ContourElevationAt(s, first, static_cast<int>(n), value)) {
                // Values run in one direction, so after the first one past the bound the rest are
                // past it too. Five lines from 10 with pitch 2 and high 14 get 10, 12 and 14; the
                // loop stops at n = 3 and pastBound is 2.
                result.pastBound = static_cast<int>(lines.size() - n);
                break;
            }
            replace(*lines[n], value, IsIndexContour(s, value) ? s.indexLineType : s.mainLineType);
        }
    }
    // Each original is erased just before its copy is added, and changed counts these pairs.
    for (auto& [old, copy] : replaced) {
        manage.EraseStroke(*old);
        host.AddEntity(std::move(copy));
        ++result.changed;
    }
    return result;
}

std::string ContourResultText(const ContourResult& r)
{
    switch (r.outcome) {
    case ContourResult::Outcome::NoSegment:
        return "線の長さがありません";
    case ContourResult::Outcome::NoLine:
        return "交差する等高線がありません";
    case ContourResult::Outcome::BadPitch:
        return "標高ピッチが0以下のため標高を設定できません";
    case ContourResult::Outcome::FirstHasNone:
        return "1本目の線に標高がないため設定できません";
    case ContourResult::Outcome::Cleared:
        return std::to_string(r.changed) + "本の標高をクリアしました";
    case ContourResult::Outcome::Set: {
        // Counts the lines within the bound, including those that already had their value and were
        // not replaced: 5 crossed with 2 past the bound reports 3. The message for clearing uses
        // changed instead.
        std::string text = std::to_string(r.crossed - r.pastBound) + "本に標高を設定しました";
        if (r.pastBound > 0)
            text += "（範囲外の" + std::to_string(r.pastBound) + "本はそのまま）";
        return text;
    }
    }
    return {};
}

} // namespace tarvek::cad::draw
