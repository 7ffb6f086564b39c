/*
 * Draws the reaction bodies of a pattern along the slope face, one range at a time, and holds the
 * small thickness and designation helpers this needs. DrawReactionBodies takes the face points of
 * a range's rows, moves the first and last of them out to the overhang ends and builds an outline
 * from the lower to the upper end. Where the ground bends inside the range, groundOutline does
 * this and picks up the ground vertices in between; otherwise one straight segment is enough.
 * offsetLine then shifts the outline sideways for the back-fill and outer lines. The row point
 * lists are changed on the way, so they are working data of the caller and not plain input.
 */
#include "main/layout/engine/ReactionBodyDrawing.h"

#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/data/SectionData.h"
#include "main/geometry/PlaneGeometry.h"
#include "reaction/engine/CDataUragome.h"

#include <cmath>
#include <cstdlib>

namespace tarvek::layout {

using section::typPoint2D;
using section::typSegment2D;
namespace MathModule = section::MathModule;

void ResetRangeRowCounts(std::array<std::int16_t, kBodyRangeCount>& rangeRowCounts)
{
    rangeRowCounts.fill(-1);
}

std::int16_t AllFrameRowSizesEqual(std::span<const FrameRowSize> frameRowSizes, int placedRowCount)
{
    // Row 1 goes through the size check as well, so a span with no row 1 throws before entry 1 is
    // read for the comparison. A count of 0 never touches the span. A row that differs returns at
    // once, before any later missing row could throw.
    for (int row = 1; row <= placedRowCount; ++row) {
        if (static_cast<std::size_t>(row) >= frameRowSizes.size())
            throw VbError(VbError::kSubscriptOutOfRange, "FrameRowSizes");
        if (frameRowSizes[static_cast<std::size_t>(row)] != frameRowSizes[1])
            return 0;
    }
    return -1;
}

double MortarAverageThickness(const reaction::CDataUragome& uragome)
{
    if (uragome.TankaType != 0)
        return uragome.SetMortarH;
    static constexpr std::array<double, 8> registered{5, 10, 20, 30, 40, 50, 60, 70};
    // An index outside 0..7 gives 0, so an unset entry counts as no mortar instead of failing.
    // Index 3 gives 30.
    const int index = uragome.RegMortarHIndex;
    return index >= 0 && index < static_cast<int>(registered.size()) ? registered[static_cast<std::size_t>(index)]
                                                                     : 0.0;
}

double BackfillThickness(const reaction::CDataUragome& uragome)
{
    if (uragome.IsAddPlate != -1 || uragome.IsUragome != -1)
        return 0.0;
    // The two sources come in different units and both must end in metres: a MortarH of 150 mm
    // gives 0.15, an average of 5 cm gives 0.05.
    if (uragome.MortarHType != 0)
        return uragome.MortarH / 1000.0;
    return MortarAverageThickness(uragome) / 100.0;
}

std::string FrameSectionCode(float a, float b)
{
    return "RC" + vb::Format(b * 1000.0f / 100.0f, "00") + vb::Format(a / 10.0f, "00");
}

std::string PlateSectionCode(float b, float c)
{
    // The format sets a minimum of two digits, not a fixed width, and nothing separates the parts:
    // b = 0.09 and c = 0.6 give 60 and 90, so BP6090. c comes first although it is the second
    // parameter.
    return "BP" + vb::Format(c * 1000.0f / 10.0f, "00") + vb::Format(b * 1000.0f, "00");
}

BodyFamily BodyFamilyOf(std::int16_t hanType)
{
    // Any number not listed, 0 included, ends up as Product. A new kind therefore gets the product
    // label and the 0.1 overhang until it has its own case here.
    switch (hanType) {
    case 1:
    case 2:
    case 5:
        return BodyFamily::Frame;
    case 3:
    case 4:
        return BodyFamily::Block;
    case 6:
        return BodyFamily::Grasp;
    default:
        return BodyFamily::Product;
    }
}

namespace {

double round3(double v)
{
    // Lengths along the ground are cut to three decimals before they are compared or subtracted.
    // Without this a remainder such as 1e-15 would still count as greater than 0 and push an
    // overhang end into the next segment.
    return vb::FormatPlainValue(v, "0.000");
}

typSegment2D segmentOf(const typPoint2D& a, const typPoint2D& b)
{
    return {a.X, a.Y, b.X, b.Y};
}

// The ground line, read only at points 0 .. count - 1.
class GroundLine {
public:
    explicit GroundLine(const section::SlopeSection& section) : points_(section::LinePoints(section, 0)) {}
    int count() const { return static_cast<int>(points_.size()); }
    bool has(int p) const { return p >= 0 && p < count(); }
    const typPoint2D& operator[](int p) const
    {
        // The check turns a bad vertex number into the VB subscript error. The walks in
        // groundOutline index through here, so a walk that leaves the line stops with an error and
        // does not read foreign memory.
        if (!has(p))
            throw VbError(VbError::kSubscriptOutOfRange, "SectionLines");
        return points_[static_cast<std::size_t>(p)];
    }

private:
    std::vector<typPoint2D> points_;
};

std::string leaderText(const BodyDrawing& drawing, const ReactionBodyCase& bodyCase, int range, double th)
{
    // Frames are labelled with the range's own sizes, the other families with those of range 0. th
    // arrives signed by the side of the slope, hence the absolute value below; -0.3 is written as
    // 300.
    const DrawnRangeBody& own = bodyCase.Bodies[static_cast<std::size_t>(range)];
    const DrawnRangeBody& first = bodyCase.Bodies[0];
    const std::string work = ReactionBodyWorkName(drawing.HanType);
    switch (BodyFamilyOf(drawing.HanType)) {
    case BodyFamily::Frame:
        return work + "(" + vb::CStr(std::abs(th) * 1000.0) + "×" + vb::CStr(static_cast<double>(own.BodyWidth)) + "×" +
               vb::CStr(own.Spacings[0] * 1000.0) + "×" + vb::CStr(own.Spacings[1] * 1000.0) + ")";
    case BodyFamily::Block:
        return work + " (" + vb::CStr(first.BodyHeight) + "×" + vb::CStr(first.BodyWidth) + "×" +
               vb::CStr(first.Length1 * 1000.0) + "×" + vb::CStr(first.Length2 * 1000.0) + ")";
    case BodyFamily::Grasp:
        // A zero plate length yields an empty text, and the caller still adds its leader with that
        // text as the first line.
        if (first.Length2 == 0.0)
            return {};
        return bodyCase.KindName + " (" + FrameSectionCode(first.BodyHeight, first.BodyWidth) + "," +
               PlateSectionCode(static_cast<float>(first.Length2), static_cast<float>(first.Length1)) + ")";
    case BodyFamily::Product:
        return bodyCase.KindName + " (" + first.ProductName + (bodyCase.Tilt45 ? " 斜め配置" : "") + ")";
    }
    return {};
}

void lineEntity(CadOutput& cad, const typPoint2D& a, const typPoint2D& b)
{
    cad.CreateLine();
    cad.AddPoint(a.X, a.Y);
    cad.AddPoint(b.X, b.Y);
    cad.EntryShape();
}

// The outline along the ground from the lower to the upper overhang end;
// false when an end row's foot lies inside none of the range's segments.
bool groundOutline(const GroundLine& g, int l, int u, double dL, double dU, std::vector<typPoint2D>& list,
                   std::vector<typPoint2D>& outline)
{
    // The ground points may run up or down the slope, so t is the step that leads from the lower
    // end l to the upper end u. Segment j here means the one from g[j] to g[j + t]. With l equal
    // to u there is no segment and both searches give -1.
    const int t = l < u ? 1 : -1;
    const auto firstSegmentHolding = [&](const typPoint2D& p) {
        for (int j = l; j != u; j += t) {
            typPoint2D foot;
            if (MathModule::PerpendicularFoot(p, segmentOf(g[j], g[j + t]), foot) == 1)
                return j;
        }
        return -1;
    };

    // Lower end.
    const int jA = firstSegmentHolding(list.front());
    int lowerRunStart = jA + t;
    int lowerVertex = jA;
    bool inserted = false;
    if (jA >= 0) {
        const typPoint2D a = list.front();
        // v is how much of the segment lies below the lowest row. An overhang longer than v leaves
        // the segment at g[jA], and r is the part still to be laid out on the segments below.
        const double v = round3(MathModule::PointDistance(a, g[jA]));
        if (dL > v) {
            double r = round3(dL - v);
            // The walk may pass the lower end point by up to two segments,
            // never beyond the ground line's own ends.
            for (int j = jA; j != l - 2 * t && g.has(j - t); j -= t) {
                // Once r is no longer positive the end lies on this segment, at -r from its lower
                // vertex. With dL = 0.5, v = 0.2 and a next segment 1.0 long, r goes from 0.3 to
                // -0.7: the end is 0.7 from g[j - t], which is 0.3 past g[j].
                r = round3(r - round3(MathModule::PointDistance(g[j], g[j - t])));
                if (r > 0.0)
                    continue;
                const typPoint2D e = MathModule::PointAlongSegment(segmentOf(g[j - t], g[j]), -r);
                list.insert(list.begin(), e);
                // The row's own point gives way to the vertex the outline bends at, so the list
                // now starts with the overhang end and that vertex. If the walk runs out of
                // segments, nothing is inserted and the end stays at the row's point.
                list[1] = g[j];
                inserted = true;
                lowerRunStart = j;
                lowerVertex = j;
                break;
            }
        } else {
            list.front() = MathModule::PointAlongSegment(segmentOf(g[jA], a), v - dL);
        }
    }

    // Upper end.
    const int jB = firstSegmentHolding(list.back());
    // upperVertex is the last ground vertex the outline passes before its upper end. It stays at
    // jB while the end remains on that segment and moves up when the overhang runs over a vertex.
    int upperVertex = jB;
    if (jB >= 0) {
        const typPoint2D b = list.back();
        const double v = round3(MathModule::PointDistance(b, g[jB + t]));
        if (dU > v) {
            double r = round3(dU - v);
            // This walk stops at u, unlike the lower one, which may leave the range. If the
            // overhang is longer than the ground left up to u, the end stays at the row's point.
            for (int j = jB + t; j != u; j += t) {
                r = round3(r - round3(MathModule::PointDistance(g[j], g[j + t])));
                if (r > 0.0)
                    continue;
                list.back() = MathModule::PointAlongSegment(segmentOf(g[j + t], g[j]), -r);
                upperVertex = j;
                break;
            }
        } else {
            const double r = round3(dU - v);
            list.back() = MathModule::PointAlongSegment(segmentOf(g[jB + t], b), -r);
        }
    }

    // Tested only after both ends were handled, so on failure the end that did have a segment may
    // already have been moved in the list.
    if (jA < 0 || jB < 0)
        return false;

    outline.clear();
    // Both ends share one segment, so no vertex lies between them. After an insertion the list
    // itself already holds the lower end, the bend and the row points in order.
    if (lowerVertex == upperVertex) {
        if (inserted)
            outline = list;
        else
            outline = {list.front(), list.back()};
        return true;
    }
    outline.push_back(list.front());
    // The loop ends only by meeting upperVertex, which needs the list to be ordered lowest first.
    // With the ends swapped, k would run away from it until g throws.
    for (int k = lowerRunStart;; k += t) {
        outline.push_back(g[k]);
        if (k == upperVertex)
            break;
    }
    outline.push_back(list.back());
    return true;
}

// The outline moved parallel by d to the right of its direction (to the left
// for a negative d), as MathModule::OffsetPolyline moves it. Where two
// successive segments run on one line their moved segments do not meet, and
// OffsetPolyline leaves that corner as it was: it is given the moved vertex
// beforehand, so a straight run of ground points stays straight instead of
// jumping to (0, 0). Fewer than two distinct points give no line.
std::vector<typPoint2D> offsetLine(const std::vector<typPoint2D>& outline, double d)
{
    std::vector<typPoint2D> kept;
    // Successive equal points are dropped because the segment length is a divisor below. The
    // result can therefore have fewer points than the outline, and callers must not assume equal
    // indexes.
    for (const typPoint2D& p : outline)
        if (kept.empty() || p.X != kept.back().X || p.Y != kept.back().Y)
            kept.push_back(p);
    if (kept.size() < 2)
        return {};
    std::vector<typPoint2D> out(kept.size());
    // Each vertex is seeded with the shift of the segment leading to it, the first one with that
    // of the segment leaving it. For (0, 0) to (1, 0) and d = 0.5 the start becomes (0, -0.5), to
    // the right of the direction.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const typPoint2D& p = kept[i == 0 ? 0 : i - 1];
        const typPoint2D& q = kept[i == 0 ? 1 : i];
        const double len = std::hypot(q.X - p.X, q.Y - p.Y);
        out[i] = {kept[i].X + d * (q.Y - p.Y) / len, kept[i].Y - d * (q.X - p.X) / len};
    }
    const int k = MathModule::OffsetPolyline(kept, d, 0, out);
    out.resize(static_cast<std::size_t>(k));
    return out;
}

} // namespace

void DrawReactionBodies(const BodyDrawing& drawing, const ReactionBodyCase& bodyCase,
                        std::array<std::vector<typPoint2D>, kBodyRangeCount>& rowPointLists)
{
    const BodyFamily family = BodyFamilyOf(drawing.HanType);
    cadlink::SectionCanvas& canvas = drawing.Canvas;
    canvas.pen = section::DrawPen{kReactionBodyColour, 1.0, section::PenStyle::Solid};
    const double scale = canvas.transform().Scale;
    const GroundLine g(bodyCase.Section);
    CadOutput* cad = drawing.Cad;

    for (int i = 0; i < section::kUserSlopeRangeCount; ++i) {
        std::vector<typPoint2D>& list = rowPointLists[static_cast<std::size_t>(i)];
        const section::SlopeRange& range = bodyCase.Section.SlopeRanges[static_cast<std::size_t>(i)];
        // Point numbers count from 1 and 0 means not set, so this test comes before 1 is taken off
        // for the ground line's index.
        if (list.empty() || range.PointNo[0] == 0 || range.PointNo[1] == 0)
            continue;
        const int u = range.PointNo[0] - 1;
        const int l = range.PointNo[1] - 1;
        // A range whose ends are not points of the ground line has nothing
        // to lie on.
        if (!g.has(u) || !g.has(l))
            continue;
        if (cad != nullptr) {
            cad->SetPropLayer(kStructureLayer);
            cad->SetPropLineType(-1);
        }
        // A single row is both the lowest and the highest. It is doubled so that each end can be
        // moved on its own.
        if (list.size() == 1)
            list.push_back(list.front());

        const DrawnRangeBody& body = bodyCase.Bodies[static_cast<std::size_t>(i)];
        const double dL = family == BodyFamily::Frame ? body.Length2 : 0.1;
        const double dU = family == BodyFamily::Frame ? body.Length1 : 0.1;

        std::vector<typPoint2D> outline;
        // Only a range that spans several ground segments, or none, needs the walk. Neighbouring
        // end points have one straight segment between them.
        if (range.NoriType != 0 && std::abs(u - l) != 1) {
            if (!groundOutline(g, l, u, dL, dU, list, outline))
                return;
        } else {
            const typPoint2D a = list.front();
            const typPoint2D b = list.back();
            // The distance counts from the ground point towards the row. A row 2.0 away with an
            // overhang of 0.5 ends at 1.5; a row 0.2 away ends at -0.3, beyond the ground point.
            list.front() = MathModule::PointAlongSegment(segmentOf(g[l], a),
                                                         -round3(dL - MathModule::SegmentLength(segmentOf(a, g[l]))));
            list.back() = MathModule::PointAlongSegment(segmentOf(g[u], b),
                                                        -round3(dU - MathModule::SegmentLength(segmentOf(b, g[u]))));
            outline = {list.front(), list.back()};
        }

        double th = body.BodyHeight / 1000.0;
        double tb = BackfillThickness(bodyCase.Uragome);
        // The outline always runs upwards, so its right-hand side is the open side for one slope
        // direction and the ground side for the other. Both signs must flip together, or the
        // back-fill and the body would lie on opposite sides of the face.
        if (!drawing.SlopeDownToRight) {
            th = -th;
            tb = -tb;
        }
        // All outline points in one place: no offset lines, and the band has
        // no caps; the leader then marks the outline's end.
        const std::vector<typPoint2D> backfillLine = offsetLine(outline, tb);
        // Measured from the face and not from the back-fill line: a body of 0.3 on a back-fill of
        // 0.05 has its outer line at 0.35.
        const std::vector<typPoint2D> outerLine = offsetLine(outline, th + tb);
        const auto draw = [&](const typPoint2D& a, const typPoint2D& b) {
            cadlink::DrawLine(canvas, a.X, a.Y, b.X, b.Y, scale);
        };
        const bool structureOut = cad != nullptr && cad->LayerExported(kStructureLayer);
        const std::size_t n = outline.size();

        if (family == BodyFamily::Frame) {
            // With no back-fill this line would fall on the outline itself.
            if (tb != 0.0) {
                for (std::size_t k = 0; k + 1 < backfillLine.size(); ++k) {
                    draw(backfillLine[k], backfillLine[k + 1]);
                    if (cad != nullptr) {
                        cad->SetPropLayer(kStructureLayer);
                        if (structureOut)
                            lineEntity(*cad, backfillLine[k], backfillLine[k + 1]);
                    }
                }
            }
            for (std::size_t k = 0; k + 1 < n; ++k) {
                // The outer line may be shorter than the outline, or empty, when points coincide,
                // so its index is checked separately.
                const bool outerSegment = k + 1 < outerLine.size();
                draw(outline[k], outline[k + 1]);
                if (outerSegment)
                    draw(outerLine[k], outerLine[k + 1]);
                if (cad != nullptr) {
                    cad->SetPropLayer(kStructureLayer);
                    if (structureOut) {
                        lineEntity(*cad, outline[k], outline[k + 1]);
                        if (outerSegment)
                            lineEntity(*cad, outerLine[k], outerLine[k + 1]);
                    }
                }
            }
            if (!outerLine.empty()) {
                draw(outline.front(), outerLine.front());
                draw(outline.back(), outerLine.back());
            }
        }

        if (cad != nullptr) {
            cad->SetPropLayer(kStructureLayer);
            if (family == BodyFamily::Frame && structureOut && !outerLine.empty()) {
                lineEntity(*cad, outline.front(), outerLine.front());
                lineEntity(*cad, outline.back(), outerLine.back());
            }
            if (cad->LayerExported(kAnnotationLayer) && drawing.Notes != nullptr) {
                CadArrowItem leader;
                const typPoint2D at = outerLine.empty() ? outline.back() : outerLine.back();
                leader.x = at.X;
                leader.Y = at.Y;
                leader.offsetX = 1.5;
                leader.offsetY = 3.0;
                leader.TextAlignV = 0;
                leader.TextAlignH = drawing.SlopeDownToRight ? 1 : 0;
                leader.LayerNo = kAnnotationLayer;
                leader.StringValue1 = leaderText(drawing, bodyCase, i, th);
                if (bodyCase.Uragome.IsUragome != 0)
                    leader.StringValue2 =
                        "ざぶとんわく裏込め工(t=" + vb::CStr(MortarAverageThickness(bodyCase.Uragome)) + "cm)";
                drawing.Notes->AddArrow(leader);
            }
        }
    }
}

} // namespace tarvek::layout
