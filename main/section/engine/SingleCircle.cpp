/*
 * Crosses a circle with the ground line and writes the arc between two crossings into the section
 * as a three-point slip surface. Enter saves the old surface, empties it and then branches on the
 * number of crossings: too few restores it, two places the arc, more places a preview and waits.
 * ChooseArc or CancelArcList ends that wait, and the choosing_ flag tells whether one is open. The
 * section is changed in place throughout, so the saved copy is the only way back to the earlier
 * surface.
 */
#include "main/section/engine/SingleCircle.h"

#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/geometry/PlaneGeometry.h"

#include <cstddef>

namespace tarvek::section {

namespace {

constexpr std::uint32_t kRed = 255;

typPoint2D roundedToMillimetres(const typPoint2D& p)
{
    return {vb::FormatPlainValue(p.X, "0.000"), vb::FormatPlainValue(p.Y, "0.000")};
}

} // namespace

std::string SingleCircleNotFoundMessage()
{
    return "半径が足りない(もしくは範囲を超えた)か、地表面との交点が2点見つからなかったため、\r"
           "すべり面が決定しませんでした。\r\r[単円弧の設定]を見直して下さい。";
}

// Counts 0 and 1 give no segment and therefore Code 0. The second loop condition keeps i + 1
// inside the point table even if the stored count is larger.
GroundCrossings FindGroundCrossings(const SlopeSection& section, double cx, double cy, double r)
{
    GroundCrossings result;
    const typArc2D circle{cx, cy, r, 0.0, kSectionTwoPi};
    const int count = section.SectionLineCounts[kGroundSurfaceLine];
    for (int i = 0; i + 1 < count && i + 1 < kSectionPointCount; ++i) {
        const typPoint2D& a = section.SectionLines(i, kGroundSurfaceLine);
        const typPoint2D& b = section.SectionLines(i + 1, kGroundSurfaceLine);
        typPoint2D p1{};
        typPoint2D p2{};
        const int n = QstbIn::SegmentArcIntersection(circle, {a.X, a.Y, b.X, b.Y}, p1, p2);
        if (n >= 1 && static_cast<int>(result.Points.size()) < kMaxGroundCrossings)
            result.Points.push_back(p1);
        // The limit is tested again because the first point may have filled the list: with 99
        // stored, p1 becomes the 100th and p2 is dropped.
        if (n == 2 && static_cast<int>(result.Points.size()) < kMaxGroundCrossings)
            result.Points.push_back(p2);
        if (static_cast<int>(result.Points.size()) >= kMaxGroundCrossings)
            break;
    }
    const auto found = result.Points.size();
    result.Code = found < 2 ? 0 : (found == 2 ? 1 : 2);
    return result;
}

std::array<typPoint2D, 3> SingleCircleArcPoints(const std::vector<typPoint2D>& crossings, int start, int end, double cx,
                                                double cy, double r)
{
    // Crossing numbers are 1-based, so 0 is rejected before the subtraction below could wrap round
    // as an unsigned index.
    if (start < 1 || end < 1 || static_cast<std::size_t>(start) > crossings.size() ||
        static_cast<std::size_t>(end) > crossings.size())
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    const typPoint2D& s = crossings[static_cast<std::size_t>(start) - 1];
    const typPoint2D& e = crossings[static_cast<std::size_t>(end) - 1];
    const typPoint2D mid{(s.X + e.X) / 2.0, (s.Y + e.Y) / 2.0};
    // Goes from the centre through the chord's midpoint out to distance r. With centre (0, 0), r =
    // 5 and crossings (-3, -4) and (3, -4), the midpoint is (0, -4) and the result (0, -5). For a
    // diameter the midpoint is the centre itself and gives no direction, so the point below the
    // centre is taken.
    const typPoint2D middle =
        mid == typPoint2D{cx, cy} ? typPoint2D{cx, cy - r} : MathModule::PointAlongSegment({cx, cy, mid.X, mid.Y}, r);
    return {roundedToMillimetres(s), roundedToMillimetres(middle), roundedToMillimetres(e)};
}

SlipSurfaceCopy CopySlipSurface(const SlopeSection& section)
{
    SlipSurfaceCopy copy;
    copy.Count = section.SectionLineCounts[kSlipSurfaceLine];
    // Takes every slot, not just the first Count, so that restoring also brings back whatever lies
    // behind the counted points.
    for (int i = 0; i < kSectionPointCount; ++i) {
        copy.Points.push_back(section.SectionLines(i, kSlipSurfaceLine));
        copy.Kinds.push_back(section.SlipPointKinds[static_cast<std::size_t>(i)]);
    }
    return copy;
}

void RestoreSlipSurface(SlopeSection& section, const SlipSurfaceCopy& copy)
{
    section.SectionLineCounts[kSlipSurfaceLine] = copy.Count;
    // A default-constructed copy holds no points; restoring it sets the count to 0 and leaves the
    // slots as they are.
    for (std::size_t i = 0; i < copy.Points.size() && i < static_cast<std::size_t>(kSectionPointCount); ++i) {
        section.SectionLines(static_cast<int>(i), kSlipSurfaceLine) = copy.Points[i];
        section.SlipPointKinds[i] = copy.Kinds[i];
    }
}

void EmptySlipSurface(SlopeSection& section)
{
    section.SectionLineCounts[kSlipSurfaceLine] = 0;
    for (int i = 0; i < kSectionPointCount; ++i) {
        section.SectionLines(i, kSlipSurfaceLine) = {};
        section.SlipPointKinds[static_cast<std::size_t>(i)] = 0;
    }
}

// Keeps a reference, so the section must outlive the command.
SingleCircleCommand::SingleCircleCommand(SlopeSection& section) : section_(section) {}

void SingleCircleCommand::place(int start, int end)
{
    // Worked out before the surface is emptied, so a crossing number out of range throws with the
    // section unchanged.
    const auto points = SingleCircleArcPoints(crossings_, start, end, circle_.CentreX, circle_.CentreY, circle_.Radius);
    EmptySlipSurface(section_);
    section_.SectionLineCounts[kSlipSurfaceLine] = 3;
    for (int i = 0; i < 3; ++i) {
        section_.SectionLines(i, kSlipSurfaceLine) = points[static_cast<std::size_t>(i)];
        // ResolveSlideShape reads the kind of the first point and takes the next two points into
        // the same arc.
        section_.SlipPointKinds[static_cast<std::size_t>(i)] = 1;
    }
}

SingleCircleStage SingleCircleCommand::Enter(const SingleCircleValues& values)
{
    // Must come before EmptySlipSurface, or the copy would hold an empty surface.
    previous_ = CopySlipSurface(section_);
    circle_ = values;
    crossings_.clear();
    warning_ = {};
    overlay_.clear();
    choosing_ = false;

    EmptySlipSurface(section_);
    // Stored before any check. Neither the NotFound branch nor CancelArcList puts the former
    // circle back; they restore only the slip surface.
    section_.SingleCircle = values;
    if (isNotEntered(values.CentreX) || isNotEntered(values.CentreY) || isNotEntered(values.Radius))
        return SingleCircleStage::FieldsEmpty;

    const GroundCrossings found = FindGroundCrossings(section_, values.CentreX, values.CentreY, values.Radius);
    crossings_ = found.Points;
    const typPoint2D centre{values.CentreX, values.CentreY};
    switch (found.Code) {
    case 0: {
        DrawCircle dot;
        dot.centre = centre;
        // The dot is sized in frame units, whereas the circle below takes the entered radius.
        dot.radius = 10.0;
        dot.radiusInFrameUnits = true;
        dot.pen = DrawPen{kRed, 0.0, PenStyle::Solid};
        dot.brush = DrawBrush{kRed, 0};
        overlay_.add(dot);
        DrawCircle circle;
        circle.centre = centre;
        circle.radius = values.Radius;
        circle.pen = DrawPen{kRed, 12.0, PenStyle::Solid};
        circle.brush = DrawBrush{kRed, 1};
        overlay_.add(circle);
        warning_ = tarvek::Message{SingleCircleNotFoundMessage(), "", MessageIcon::Exclamation};
        RestoreSlipSurface(section_, previous_);
        return SingleCircleStage::NotFound;
    }
    case 1:
        place(1, 2);
        return SingleCircleStage::Placed;
    default:
        break;
    }

    // the outermost arc as a preview while the user chooses
    const int count = static_cast<int>(crossings_.size());
    // The preview is already in the section: ChooseArc overwrites it and CancelArcList takes it
    // out again.
    place(1, count);
    for (int i = 0; i < count; ++i) {
        DrawCircle marker;
        marker.centre = crossings_[static_cast<std::size_t>(i)];
        marker.radius = 20.0;
        marker.radiusInFrameUnits = true;
        marker.pen = DrawPen{kRed, 12.0, PenStyle::Solid};
        overlay_.add(marker);
    }
    // Labels lie between neighbouring crossings, so four crossings give labels 1 to 3. Label k
    // names the arc that ChooseArc(k) places, from crossing k to k + 1.
    for (int i = 0; i + 1 < count; ++i) {
        const typPoint2D& a = crossings_[static_cast<std::size_t>(i)];
        const typPoint2D& b = crossings_[static_cast<std::size_t>(i) + 1];
        const double chord = MathModule::PointDistance(a, b);
        const typPoint2D mid = MathModule::PointAlongSegment({a.X, a.Y, b.X, b.Y}, chord / 2.0);
        DrawText label;
        label.at = MathModule::PointAlongSegment({mid.X, mid.Y, centre.X, centre.Y}, 2.0);
        label.text = "円弧" + vb::CStr(i + 1);
        label.alignment = 1;
        overlay_.add(label);
    }
    choosing_ = true;
    return SingleCircleStage::ChooseArc;
}

void SingleCircleCommand::ChooseArc(int row)
{
    // With four crossings rows 1 to 3 pass, since row 4 would need a fifth crossing.
    if (!choosing_ || row < 1 || row + 1 > static_cast<int>(crossings_.size()))
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range");
    // Closes the choice, so a later CancelArcList does nothing and the chosen arc stays.
    choosing_ = false;
    place(row, row + 1);
}

void SingleCircleCommand::CancelArcList()
{
    // Without an open choice previous_ must not be written back, as it would overwrite an arc
    // already placed.
    if (!choosing_)
        return;
    choosing_ = false;
    RestoreSlipSurface(section_, previous_);
}

} // namespace tarvek::section
