#include "main/layout/engine/ResultEvaluation.h"

#include "anchorcalc/engine/AncLimit.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/vb.h"
#include "main/data/CDataThicknessList.h"
#include "main/data/SectionData.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/layout/engine/AnchorCrossings.h"
#include "main/layout/engine/PatternAnchorCalc.h"
#include "main/layout/engine/ReactionBodyDrawing.h"
#include "platform/polygon/PolygonLibrary.h"

#include <cmath>
#include <utility>

namespace tarvek::layout {

using section::typPoint2D;

double RoundUpFreeLength(double length, double unit)
{
    const double q = vb::Int(length / unit) * unit;
    return q != length ? q + unit : q;
}

namespace evaluation_detail {

std::int16_t CodeOfOutcome(std::int16_t outcome)
{
    switch (outcome) {
    case sizing_outcome::NotLaidOut:
        return result_code::BodyNotLaidOut;
    case sizing_outcome::NoAllowable:
        return result_code::NoAllowableBody;
    case sizing_outcome::NoPlaceable:
        return result_code::NoPlaceableBody;
    default:
        return result_code::Usable;
    }
}

bool CodeOpen(std::int16_t c)
{
    return c == result_code::Usable || c == result_code::AttachAngleOut;
}

} // namespace evaluation_detail

ResultEvaluationOutcome EvaluateResult(const anchor::TypKekka& row, const ResultPatternInput& pattern,
                                       PatternRows& rows, ReactionSizingLibrary& library, SizingCase& sizingCase,
                                       std::span<const anchor::typ_Anc> joyRows, PatternSizingState& sizing,
                                       LayoutSearchTables& tables, ResultPresentation& presentation)
{
    using namespace evaluation_detail;
    if (pattern.MeasuredFreeLengths == nullptr || pattern.Limits == nullptr)
        throw VbError(VbError::kInvalidArgument, "The result has no measured free lengths or limits");
    const anchor::AncLimit& limits = *pattern.Limits;
    const int k = tables.ResultCounter;
    ResultEvaluationOutcome out;

    // 1-2
    std::int16_t c = pattern.PatternCode;
    rows.RowTotalLength.fill(0.0);
    rows.RowFreeLength.fill(0.0);
    RowRaisedFlags raised{};

    // 3-6: the bond length
    bool valid = true;
    anchor::TypKekka& stored = tables.Result(k);
    stored = row;
    stored.TateKankaku = static_cast<float>(pattern.VerticalSpacing);
    const float la = stored.Kettei_La;
    if (la == 0.0f) {
        c = ApplyResultCheckCode(c, result_code::NoBondLength);
        valid = false;
    }
    bool beyond = false;
    if (stored.intKekkaType == 6)
        beyond = stored.Tei_la > limits.pusrKUSABI.sngUpp;
    else if (stored.intKekkaType == 7)
        beyond = stored.QSAL2Hantei != 0;
    else
        beyond = la > limits.pusrM2.sngUpp;
    if (beyond) {
        c = ApplyResultCheckCode(c, result_code::BondOutOfRange);
        valid = false;
    }
    typPatternDetail& detail = tables.Detail(k);
    if (valid) {
        detail.BondLengthTotal = static_cast<double>(la * static_cast<float>(stored.Dansuu));
    } else {
        detail.BondLengthTotal = 0.0;
        stored.Tendon.clear();
        stored.Tei_lsa = 0.0f;
    }

    // 7
    ResultDisplay display;
    display.BondLength = la;
    if (stored.intKekkaType == 6)
        display.BondOutOfRange = stored.Tei_la > limits.pusrKUSABI.sngUpp;
    else if (stored.intKekkaType == 7)
        display.BondOutOfRange = stored.QSAL2Hantei != 0;
    else
        display.BondOutOfRange = la <= 0.0f || la > limits.pusrM2.sngUpp;
    display.Syubetu = stored.Syubetu;
    display.Tendon = stored.Tendon;
    display.AncRyoku = stored.AncRyoku;
    display.ResultNumber = k + 1;
    presentation.ShowResult(display);

    // 8
    for (int r = 0; r < kPlacementRangeCount; ++r)
        tables.RangeRowCount(k, r) = rows.RangeRowCounts[static_cast<std::size_t>(r)];

    // 9: the rows
    const PatternSizingInput sizingInput{rows, pattern.CurrentSpacing, pattern.VerticalSpacing, pattern.CalcRow,
                                         joyRows};
    SizingContext cx{library, sizingCase, sizingInput, sizing};
    typPatternStrataLengths& strata = tables.StrataLengths(k);
    RowLengths& freeLengths = tables.FreeLengths(k);
    typPatternBodySummary& summary = tables.BodySummary(k);
    const double unit = FreeLengthUnit(pattern.FreeLengthRoundMode, pattern.FreeLengthRoundUnit);
    out.RoundUnit = unit;
    bool sized = false;
    std::int16_t hanType = 0;
    for (int b = 0; b < rows.PlacedRowCount; ++b) {
        if (b == 0) {
            const std::int16_t s = CalcReactionBodyByType(cx, stored);
            out.SizingRan = true;
            if (CodeOpen(c)) {
                if (s != sizing_outcome::Sized)
                    c = CodeOfOutcome(s) != result_code::Usable ? CodeOfOutcome(s) : c;
                sized = s == sizing_outcome::Sized;
            }
            hanType = library.HanType();
        }
        const typRangeBody& body0 = sizing.RangeBodies[0];
        summary.BodyText = body0.ProductName;
        summary.SizedOK = sized ? -1 : 0;

        double t = 0.0;
        double w = 0.0;
        if (hanType == 1 || hanType == 2 || hanType == 5) {
            summary.Value1 = static_cast<float>(pattern.VerticalSpacing);
            summary.Value2 = static_cast<float>(pattern.CurrentSpacing);
            FrameRowSize& size = At(sizing.FrameRowSizes, b + 1, "FrameRowSizes");
            if (sized) {
                if (AllFrameRowSizesEqual(sizing.FrameRowSizes, rows.PlacedRowCount) != 0) {
                    summary.SectionA = size[0];
                    summary.SectionB = size[1];
                } else {
                    summary.SectionA = 0.0f;
                    summary.SectionB = 0.0f;
                }
            } else {
                summary.SectionA = 0.0f;
                size = {0, 0};
            }
            t = size[0] / 1000.0;
            w = size[1] / 1000.0;
        } else {
            summary.Value1 = static_cast<float>(body0.Length1);
            summary.Value2 = static_cast<float>(body0.Length2);
            if (hanType == 6) {
                // GRASP: the RC plate's side (m) and thickness (mm) in the
                // places its designation "RC" + side / 0.1 m + thickness /
                // 10 mm reads them from (the other way round it named a
                // plate of 1.1 m by 300 mm "RC300000")
                summary.SectionA = body0.BodyWidth;
                summary.SectionB = body0.BodyHeight;
            } else {
                summary.SectionB = body0.BodyWidth;
                summary.SectionA = body0.BodyHeight;
            }
            t = body0.BodyHeight / 1000.0;
        }

        // head offset and free length
        double f = t + pattern.Backfill;
        if (pattern.OtherThicknessOn == -1) {
            if (pattern.Thicknesses == nullptr)
                throw VbError(VbError::kInvalidArgument, "No thickness list for the other thicknesses");
            f += pattern.Thicknesses->Item(static_cast<std::int16_t>(pattern.CalcRow + 1))->Thickness / 1000.0;
        }
        const std::size_t rb = static_cast<std::size_t>(b);
        double& rowFree = rows.RowFreeLength[rb];
        rowFree = RoundUpFreeLength(f + At(*pattern.MeasuredFreeLengths, b, "RowFreeLength"), unit);
        if (static_cast<float>(rowFree) < limits.pusrM3.sngLow) {
            rowFree = limits.pusrM3.sngLow;
            raised[rb] = 1;
        }
        rows.RowTotalLength[rb] = la + rowFree;
        freeLengths[rb] = rowFree;

        // the anchor line and the body at its head
        const typPoint2D p = rows.RowHeadPoints[rb];
        const double alpha = rows.AnchorDirectionAngle;
        RowDrawing drawing;
        drawing.Row = b;
        drawing.FacePoint = p;
        drawing.Head = section::MathModule::PolarPoint(
            p, -Anchor_DrawModule::DegToRad(Anchor_DrawModule::RadToDeg(alpha) - 180.0), f);
        drawing.FarEnd = section::MathModule::PolarPoint(p, -alpha, la + rowFree - f);
        drawing.FreeLength = rowFree;
        const typPoint2D bondStart = section::MathModule::PolarPoint(drawing.Head, -alpha, rowFree);
        drawing.BondOutline = section::MathModule::BarRectangle(bondStart, -alpha, 0.2, la);
        drawing.FaceAngle = rows.RowPlacementData[rb].SegmentAngle;
        drawing.Backfill = pattern.Backfill;
        drawing.BodyThickness = t;
        drawing.BodyWidth = w;
        presentation.DrawRow(drawing);

        // the strata along the anchor
        if (pattern.Polygons != nullptr && pattern.Strata != nullptr) {
            auto crossings = pattern.Polygons->GetCrossPointsByPolygon(p.X, p.Y, drawing.FarEnd.X, drawing.FarEnd.Y);
            // The far end of an anchor usually lies inside a stratum, not on
            // a boundary: the drilled length runs on to it, or the last
            // stratum (the only one under a single-stratum ground) would get
            // no length and the estimate no drilling.
            const typPoint2D& end = drawing.FarEnd;
            if (pattern.Polygons->FindPolygon(end.X, end.Y) >= 0 &&
                (crossings.empty() || std::hypot(crossings.back().x - end.X, crossings.back().y - end.Y) > 1e-9))
                crossings.push_back({end.X, end.Y});
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                const StratumPiece piece =
                    StratumPieceLength(*pattern.Polygons, *pattern.Strata, {crossings[i].x, crossings[i].y},
                                       {crossings[i + 1].x, crossings[i + 1].y});
                if (piece.Stratum >= 0 && piece.Stratum < kStrataColumnCount)
                    strata.Length(b, piece.Stratum) += piece.Length;
                strata.HeadOffset[rb] = f;
            }
        }
    }

    // 10-11
    stored.Tendon = ResultCodeText(c, stored.Tendon);
    stored.ErrNo = c;
    tables.RangeBodies(k) = sizing.RangeBodies;

    // 12: rows from the highest face point down
    std::array<typPoint2D, kLayoutRowCount> points{};
    const int n = pattern.CurrentRows;
    for (int i = 0; i <= n && i < kLayoutRowCount; ++i)
        points[static_cast<std::size_t>(i)] = rows.RowHeadPointsSorted[static_cast<std::size_t>(i)];
    if (n > kLayoutRowCount - 1)
        throw VbError(VbError::kSubscriptOutOfRange, "Subscript out of range: RowHeadPointsSorted");
    Anchor_DrawModule::OrderRowsTopFirst(points, n, [&](std::size_t a, std::size_t z) {
        std::swap(rows.RowTotalLength[a], rows.RowTotalLength[z]);
        std::swap(rows.RowFreeLength[a], rows.RowFreeLength[z]);
        if (pattern.CalcRow == 0)
            std::swap(rows.RowSlipAngle[a], rows.RowSlipAngle[z]);
        std::swap(raised[a], raised[z]);
        std::swap(freeLengths[a], freeLengths[z]);
        for (int s = 0; s < kStrataColumnCount; ++s)
            std::swap(strata.Length(static_cast<int>(a), s), strata.Length(static_cast<int>(z), s));
        std::swap(strata.HeadOffset[a], strata.HeadOffset[z]);
    });

    // 13
    double freeTotal = 0.0;
    for (int i = 0; i < n; ++i)
        freeTotal += At(rows.RowFreeLength, i, "RowFreeLength");
    detail.FreeLengthTotal = freeTotal;
    detail.AnchorLengthTotal = freeTotal + detail.BondLengthTotal;
    detail.AnchorLengthPer10m = 10.0 / static_cast<double>(pattern.GHInterval) * detail.AnchorLengthTotal;

    // 14-15
    presentation.FillRowLengthGrids({rows.RowFreeLength, rows.RowTotalLength, raised, n, pattern.CurrentSpacing,
                                     pattern.Theta, pattern.ThetaModeText});
    stored.AshibaArea = presentation.ScaffoldArea(points, n);

    // 16-17
    tables.ResultCounter = static_cast<std::int16_t>(k + 1);
    presentation.CaptureFrame();

    out.Code = c;
    out.Sized = sized;
    return out;
}

} // namespace tarvek::layout
