/*
 * Draws the anchors of a calculated result on the section, with their bodies, scaffold areas and
 * export annotations. DrawResultPattern leads: for each placed row it rounds the free length,
 * stores it back into the pattern rows and has DrawResultRow draw the anchor. Only then are the
 * rows sorted top first, because the drawing loop pairs lengths with the unsorted head points by
 * index, while the scaffold and the annotations read the sorted ones. RowFreeLength goes in as the
 * measured length and comes out rounded, so a second run on the same rows would add the head
 * offset again. BondLengthWithinLimits stands apart and only judges a result.
 */
#include "main/layout/engine/ResultDrawing.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/cadlink/engine/ScaffoldAreas.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/layout/engine/AnchorCrossings.h"
#include "main/layout/engine/PatternRows.h"
#include "main/layout/engine/ReactionBodyDrawing.h"

#include <utility>

namespace tarvek::layout {

using section::typPoint2D;
namespace MathModule = section::MathModule;

RoundedFreeLength RoundFreeLength(double measured, double headOffset, double unit, float lowerLimit)
{
    RoundedFreeLength r{measured, false};
    if (unit != 0.0) {
        // The head offset is part of the rounded length, which therefore counts from the anchor
        // head and not from the face. With 4.2 measured, an offset of 0.5 and a unit of 0.5, c is
        // 4.7 and the result 5.0; a c of exactly 4.5 stays 4.5. A unit of 0 keeps the measured
        // length without the offset.
        const double c = headOffset + measured;
        const double whole = vb::Int(c / unit) * unit;
        r.Length = whole == c ? whole : (vb::Int(c / unit) + 1.0) * unit;
    }
    // Compared in float because the limit is a float: 4.3 as a double is slightly less than 4.3f
    // and would otherwise be reported as raised. Raised marks this limit only, not the rounding
    // above.
    if (static_cast<float>(r.Length) < lowerLimit) {
        r.Length = lowerLimit;
        r.Raised = true;
    }
    return r;
}

ResultRowPoints DrawResultRow(const BodyDrawing& drawing, const ResultRow& row, const DrawnRangeBody& body0)
{
    CadOutput* cad = drawing.Cad;
    if (cad != nullptr)
        cad->SetPropLayer(kStructureLayer);

    const double phi = row.AnchorDirection;
    const double o = row.HeadOffset;
    const double lf = row.FreeLength;
    const double la = row.BondLength;
    const typPoint2D& f = row.FacePoint;

    ResultRowPoints points;
    // Turning the direction by 180 degrees puts the head on the anchor's axis, o out from the face
    // point.
    points.Head = MathModule::PolarPoint(f, -Anchor_DrawModule::DegToRad(Anchor_DrawModule::RadToDeg(phi) - 180.0), o);
    // The offset is taken off because the free length starts at the head. With o = 0.5, lf = 5 and
    // la = 3 the far end is 7.5 from the face and 8 from the head.
    const typPoint2D far0 = MathModule::PolarPoint(f, -phi, la + lf - o);

    // The free length: the crossings' anchor segment, sent to the export
    // there; drawn here through the canvas like every other line.
    const AnchorSegment free = DrawAnchorSegment(points.Head, far0, lf, cad);
    cadlink::SectionCanvas& canvas = drawing.Canvas;
    const double scale = canvas.transform().Scale;
    canvas.pen = free.Line.pen;
    cadlink::DrawLine(canvas, free.Line.from.X, free.Line.from.Y, free.Line.to.X, free.Line.to.Y, scale);
    points.FreeEnd = free.End;

    const typPoint2D bodyStart = MathModule::PolarPoint(points.Head, -phi, lf);
    DrawQuadOutline(canvas, cad, scale, MathModule::BarRectangle(bodyStart, -phi, 0.2, la), kAnchorColour, 1.0,
                    kOutlineSolid, kStructureLayer);

    // An unsized row still gets its anchor and dimensions, only no body at the head.
    if (row.Sized)
        DrawBodyAtHead(drawing, f, points.FreeEnd, row.FaceAngle, row.Backfill, row.BodyHeight, row.BodyWidth, body0);

    points.FarEnd = MathModule::PolarPoint(bodyStart, -phi, la);
    if (cad != nullptr && drawing.Notes != nullptr && cad->LayerExported(kAnnotationLayer)) {
        const auto dimension = [&](const typPoint2D& a, const typPoint2D& b, double dist) {
            CadSizeLineItem item;
            item.X1 = a.X;
            item.Y1 = a.Y;
            item.X2 = b.X;
            item.Y2 = b.Y;
            item.dist = dist;
            item.Angle = row.Inclination;
            item.LayerNo = kAnnotationLayer;
            drawing.Notes->AddSizeLine(item);
        };
        // The two part lengths share one line at 0.8, and the total goes further out at 1.4 so
        // that it does not cover them.
        dimension(points.Head, points.FreeEnd, 0.8);
        dimension(points.FreeEnd, points.FarEnd, 0.8);
        dimension(points.Head, points.FarEnd, 1.4);
    }
    return points;
}

void SortRowsTopFirst(PatternRows& rows, std::array<std::int16_t, kLayoutRowCount>& raised,
                      RowLengths& resultFreeLengths)
{
    // Every array that is read by sorted row number later has to be swapped here along with the
    // head points. RowHeadPoints and RowPlacementData are not, so they must not be paired with
    // these lengths after the sort.
    Anchor_DrawModule::OrderRowsTopFirst(rows.RowHeadPointsSorted, rows.PlacedRowCount,
                                         [&](std::size_t a, std::size_t b) {
                                             std::swap(rows.RowTotalLength[a], rows.RowTotalLength[b]);
                                             std::swap(rows.RowFreeLength[a], rows.RowFreeLength[b]);
                                             std::swap(rows.RowSlipAngle[a], rows.RowSlipAngle[b]);
                                             std::swap(raised[a], raised[b]);
                                             std::swap(resultFreeLengths[a], resultFreeLengths[b]);
                                         });
}

void AddRowAnnotations(const BodyDrawing& drawing, const PatternRows& rows, const anchor::TypKekka& result,
                       double headOffset)
{
    CadOutput* cad = drawing.Cad;
    CadAnnotations* notes = drawing.Notes;
    if (cad == nullptr || notes == nullptr || !cad->LayerExported(kAnnotationLayer))
        return;
    const double phi = rows.AnchorDirectionAngle;
    const bool down = drawing.SlopeDownToRight;
    const int n = rows.PlacedRowCount;
    for (int u = 0; u < n; ++u) {
        const typPoint2D& head = rows.RowHeadPointsSorted.at(static_cast<std::size_t>(u));
        // The row number sits 0.3 beyond the far end. The sorted head points are points from which
        // the free length has already used up headOffset, hence the subtraction.
        const typPoint2D p = MathModule::PolarPoint(
            head, -phi, result.Kettei_La + rows.RowFreeLength.at(static_cast<std::size_t>(u)) - headOffset + 0.3);

        CadFontItem number;
        number.x = p.X;
        number.Y = p.Y;
        number.StringValue = vb::CStr(u + 1);
        number.TextAlign = down ? 18 : 16;
        number.LayerNo = kAnnotationLayer;
        notes->AddFont(number);

        // The segment runs from the number back to the head, so the negative distances below land
        // beyond the number, away from the slope face.
        const section::typSegment2D s{p.X, p.Y, head.X, head.Y};
        // The leader belongs to the lowest row, which is last after sorting. A pattern with a
        // single row gets the angle mark but no leader.
        if (u == n - 1 && u != 0) {
            CadArrowItem leader;
            const typPoint2D at = MathModule::PointAlongSegment(s, -0.8);
            leader.x = at.X;
            leader.Y = at.Y;
            leader.offsetX = 3.0;
            leader.offsetY = 2.0;
            leader.TextAlignV = 1;
            leader.TextAlignH = down ? 0 : 1;
            leader.LayerNo = kAnnotationLayer;
            leader.StringValue1 = result.strKouzaiSyubetu + "  " + result.strAncMethod + " (" + result.Tendon + ")";
            leader.StringValue2 = "Td = " + vb::Format(result.AncRyoku, "0.0") +
                                  " kN/本、ctc = " + vb::Format(result.Kankaku, "0.00") + " m";
            notes->AddArrow(leader);
        }
        if (u == 0) {
            // v is the corner of the angle mark. The points at 1.5 and 4.0 are 0.5 and 3.0 away
            // from it, the same distances as the two points on the horizontal arm, so both arms
            // match.
            const typPoint2D v = MathModule::PointAlongSegment(s, -1.0);
            const typPoint2D q = MathModule::PointAlongSegment(s, -1.5);
            const typPoint2D r = MathModule::PointAlongSegment(s, -4.0);
            CadAngleItem mark;
            mark.x = v.X;
            mark.Y = v.Y;
            const typPoint2D nearArm{down ? v.X - 0.5 : v.X + 0.5, v.Y};
            const typPoint2D farArm{down ? v.X - 3.0 : v.X + 3.0, v.Y};
            // The arms swap sides with the slope direction, as the mark wants its corners named by
            // left and right.
            const typPoint2D& topLeft = down ? nearArm : q;
            const typPoint2D& topRight = down ? q : nearArm;
            const typPoint2D& bottomLeft = down ? farArm : r;
            const typPoint2D& bottomRight = down ? r : farArm;
            mark.TopLeftX = topLeft.X;
            mark.TopLeftY = topLeft.Y;
            mark.TopRightX = topRight.X;
            mark.TopRightY = topRight.Y;
            mark.BottomLeftX = bottomLeft.X;
            mark.BottomLeftY = bottomLeft.Y;
            mark.BottomRightX = bottomRight.X;
            mark.BottomRightY = bottomRight.Y;
            mark.TextAlign = down ? 2 : 0;
            mark.LayerNo = kAnnotationLayer;
            mark.AngleValue = vb::Format(result.Anckeikaku, "0.0") + "°";
            notes->AddAngle(mark);
        }
    }
}

ResultPatternOutcome DrawResultPattern(const BodyDrawing& drawing, PatternRows& rows, const ResultPatternInputs& in)
{
    ResultPatternOutcome out;
    const double la = in.Result.Kettei_La;
    double headOffset = 0.0;
    // headOffset and lastSized keep the values of the last row drawn and are used after the loop.
    // With no results they stay 0 and false, so no bodies are drawn, while the sort, scaffold and
    // annotations still run.
    bool lastSized = false;
    if (in.ResultCount != 0) {
        const int count = rows.PlacedRowCount;
        for (int i = 0; i < count; ++i) {
            const auto r = static_cast<std::size_t>(i);
            // Without a sizing callback each row takes a default SizedRowBody.
            const SizedRowBody body = in.SizeRow ? in.SizeRow(i) : SizedRowBody{};
            lastSized = body.Sized;
            headOffset = body.Height + in.Backfill + in.OtherThickness;
            const RoundedFreeLength free =
                RoundFreeLength(rows.RowFreeLength.at(r), headOffset, in.FreeLengthUnit, in.FreeLengthLower);
            rows.RowFreeLength[r] = free.Length;
            if (free.Raised)
                out.Raised[r] = 1;
            rows.RowTotalLength[r] = la + free.Length;
            out.FreeLengths[r] = free.Length;

            ResultRow row;
            row.FacePoint = rows.RowHeadPoints.at(r);
            row.FaceAngle = rows.RowPlacementData.at(r).SegmentAngle;
            row.AnchorDirection = rows.AnchorDirectionAngle;
            row.FreeLength = free.Length;
            row.BondLength = la;
            row.HeadOffset = headOffset;
            row.Backfill = in.Backfill;
            row.BodyHeight = body.Height;
            row.BodyWidth = body.Width;
            row.Sized = body.Sized;
            row.Inclination = in.Result.Anckeikaku;
            DrawResultRow(drawing, row, in.Bodies.Bodies[0]);
        }
    }
    SortRowsTopFirst(rows, out.Raised, out.FreeLengths);
    // This moves the end points in RangeRowPointLists, so those lists no longer hold plain row
    // points afterwards.
    if (lastSized)
        DrawReactionBodies(drawing, in.Bodies, rows.RangeRowPointLists);
    out.ScaffoldArea =
        cadlink::DrawScaffoldAreas(drawing.Canvas, drawing.Cad, drawing.Notes, in.Scaffold, rows.RowHeadPointsSorted,
                                   rows.PlacedRowCount, drawing.Canvas.transform().Scale, in.DrawScaffold);
    AddRowAnnotations(drawing, rows, in.Result, headOffset);
    return out;
}

bool BondLengthWithinLimits(const anchor::TypKekka& result, float bodyLengthUpper, float wedgeUpper)
{
    // Type 6 is held to the wedge limit and type 7 relies on a verdict already stored in the
    // result, where 0 means passed. For the rest a bond length of 0 fails, while one equal to the
    // upper limit passes.
    switch (result.intKekkaType) {
    case 6:
        return result.Tei_la <= wedgeUpper;
    case 7:
        return result.QSAL2Hantei == 0;
    default:
        return 0.0f < result.Kettei_La && result.Kettei_La <= bodyLengthUpper;
    }
}

} // namespace tarvek::layout
