#include "main/layout/engine/LayoutSearchDriver.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AncRecords.h"
#include "common/ErrorReport.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/cadlink/engine/DrawAshiba.h"
#include "main/cadlink/engine/ScaffoldAreas.h"
#include "main/data/CDataThicknessList.h"
#include "main/data/SectionData.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/layout/engine/AnchorCrossings.h"
#include "main/layout/engine/AnchorRowDrawing.h"
#include "main/layout/engine/LayoutPatterns.h"
#include "main/layout/engine/ReactionBodyDrawing.h"
#include "main/layout/engine/ResultDrawing.h"
#include "main/layout/engine/SlipAngle.h"
#include "main/section/engine/StrataPolygons.h"
#include "platform/polygon/PolygonLibrary.h"
#include "reaction/engine/HanRecords.h"

#include <array>
#include <exception>
#include <utility>

namespace tarvek::layout {

namespace {

using section::typPoint2D;

// The message of a search that ended on a failure.
constexpr std::string_view kSearchFailedStep = "配置計算を中断しました。";

std::array<DrawnRangeBody, kBodyRangeCount> DrawnBodies(const RangeBodyTable& sized)
{
    std::array<DrawnRangeBody, kBodyRangeCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const typRangeBody& b = sized[i];
        out[i] = DrawnRangeBody{b.Length1, b.Length2, b.BodyWidth, b.BodyHeight, b.ProductName, b.Spacings};
    }
    return out;
}

// The pattern's values in the case's anchor record (a landslide-force case).
void SetPatternOnRecord(anchor::typANCINF& rec, double spacing, std::int16_t rows, double inclination)
{
    rec.bytExtType = 0;
    rec.sngGHInterval = static_cast<float>(spacing);
    rec.intGPlateNum = rows;
    rec.sngGIncLow = static_cast<float>(inclination);
    rec.sngGIncUpp = static_cast<float>(inclination);
    rec.sngGIncInt = 1.0f;
}

double OtherThicknessOf(const LayoutSearchCase& c, std::int16_t calcRow)
{
    if (c.Conditions.LayoutConditions.OtherThicknessOn != -1)
        return 0.0;
    if (c.Thicknesses == nullptr)
        throw VbError(VbError::kInvalidArgument, "No thickness list for the other thicknesses");
    return c.Thicknesses->Item(static_cast<std::int16_t>(calcRow + 1))->Thickness / 1000.0;
}

// What the evaluation of a result shows and draws, on the pattern's canvas.
class PatternPresentation : public ResultPresentation {
public:
    PatternPresentation(const LayoutSearchCase& c, LayoutSearchObserver& observer, cadlink::SectionCanvas& canvas,
                        const PatternSizingState& sizing, const RowLengths& slipAngles, std::int16_t hanType,
                        bool slopeDownToRight, bool film)
        : case_(c), observer_(observer), canvas_(canvas), sizing_(sizing), slipAngles_(slipAngles), hanType_(hanType),
          slopeDownToRight_(slopeDownToRight), film_(film)
    {
    }

    void ShowResult(const ResultDisplay& display) override { observer_.ShowResult(display); }

    void DrawRow(const RowDrawing& row) override
    {
        const double scale = canvas_.transform().Scale;
        const AnchorSegment free = DrawAnchorSegment(row.Head, row.FarEnd, row.FreeLength, nullptr);
        canvas_.list().add(free.Line);
        DrawQuadOutline(canvas_, nullptr, scale, row.BondOutline, kAnchorColour, 1.0, kOutlineSolid, kStructureLayer);
        const BodyDrawing drawing{canvas_, nullptr, nullptr, hanType_, slopeDownToRight_};
        const DrawnRangeBody body0 = DrawnBodies(sizing_.RangeBodies)[0];
        DrawBodyAtHead(drawing, row.FacePoint, free.End, row.FaceAngle, row.Backfill, row.BodyThickness, row.BodyWidth,
                       body0);
    }

    void FillRowLengthGrids(const RowGridInput& grids) override
    {
        observer_.ShowRowLengthGrids(layout::FillRowLengthGrids(grids, slipAngles_, case_.Limits.pusrM3.sngUpp));
    }

    double ScaffoldArea(std::span<const typPoint2D> facePointsTopDown, int rows) override
    {
        const cadlink::ScaffoldCase scaffold{case_.Section, case_.CostConditions, slopeDownToRight_};
        return cadlink::DrawScaffoldAreas(canvas_, nullptr, nullptr, scaffold, facePointsTopDown, rows,
                                          canvas_.transform().Scale, case_.DrawScaffold);
    }

    void CaptureFrame() override
    {
        if (film_)
            observer_.CaptureFrame(canvas_.list());
    }

private:
    const LayoutSearchCase& case_;
    LayoutSearchObserver& observer_;
    cadlink::SectionCanvas& canvas_;
    const PatternSizingState& sizing_;
    const RowLengths& slipAngles_; // the pattern's, in the rows' order
    std::int16_t hanType_;
    bool slopeDownToRight_;
    bool film_;
};

// The search's running state of one pattern.
struct SearchRun {
    const LayoutSearchCase& c;
    const LayoutSearchLibraries& lib;
    LayoutSearchTables& tables;
    LayoutSearchObserver& observer;
    const AnchorLineGround& ground;
    const polygon::PolygonLibrary& polygons;
    section::SectionViewTransform transform;
    std::int16_t hanType = 0;
    bool film = false;
    PatternRows rows;
    PatternSizingState sizing;
    std::optional<Message> refusal;

    // One pattern, its results stored; returns its drawing.
    section::DisplayList RunPattern(const LayoutPattern& p, double verticalSpacing)
    {
        const typLayoutConditions& cond = c.Conditions.LayoutConditions;
        section::DisplayList drawing;
        cadlink::SectionCanvas canvas(drawing, transform);

        rows.ResetForPattern();
        SetPatternOnRecord(c.AnchorDesign, p.Spacing, p.Rows, p.Inclination);

        const RowPlacementOutcome placed =
            PlaceAnchorRows(rows, c.Section, cond, ground, {p.Inclination, p.Rows, verticalSpacing});
        DrawRowLabels(canvas, placed.Labels, c.LabelView);
        std::int16_t code = rows.PlacementCode;

        const SlipAngleResult theta =
            SlipSurfaceAngle(cond.SlipAngleMode, cond.SlipAngleFixed, rows, ground.SlopeDownToRight);
        c.AnchorDesign.sngGrade = static_cast<float>(theta.Theta);

        const int joyStart = tables.PatternAnchorRowsStored;
        PatternCalcInput calcInput;
        calcInput.Record = &c.AnchorDesign;
        calcInput.SelectAncNumType = c.SelectAncNumType;
        calcInput.SelectType = c.SelectType;
        calcInput.DataCheck = c.DataCheck;
        const PatternCalcOutcome calc = RunPatternAnchorCalc(lib.Anchors, calcInput, tables);
        if (calc.Refusal && !refusal)
            refusal = calc.Refusal;
        if (calc.Code != 0)
            code = calc.Code;

        // the library's anchor rows of this pattern, 1-based as the sizing reads them
        const int tendons = c.AnchorDesign.intTendonNum;
        std::vector<anchor::typ_Anc> joy(static_cast<std::size_t>(tendons > 0 ? tendons + 1 : 1));
        for (int j = 0; j < tendons && joyStart + j < kPatternAnchorRowCount; ++j)
            joy[static_cast<std::size_t>(j + 1)] = tables.PatternAnchorRows[static_cast<std::size_t>(joyStart + j)];

        const RowLengths measured = rows.RowFreeLength;
        ResultPatternInput in;
        in.PatternCode = code;
        in.CurrentRows = p.Rows;
        in.CurrentSpacing = p.Spacing;
        in.VerticalSpacing = verticalSpacing;
        in.GHInterval = c.AnchorDesign.sngGHInterval;
        in.Theta = theta.Theta;
        in.ThetaModeText = theta.ModeName;
        in.MeasuredFreeLengths = &measured;
        in.Limits = &c.Limits;
        in.Backfill = BackfillThickness(c.Uragome);
        in.OtherThicknessOn = cond.OtherThicknessOn;
        in.Thicknesses = c.Thicknesses;
        in.FreeLengthRoundMode = cond.FreeLengthRoundMode;
        in.FreeLengthRoundUnit = cond.FreeLengthRoundUnit;
        in.Polygons = &polygons;
        in.Strata = &c.Section.StrataSettings;

        PatternPresentation presentation(c, observer, canvas, sizing, rows.RowSlipAngle, hanType,
                                         ground.SlopeDownToRight, film);
        bool lastSizingSucceeded = false;
        for (std::int16_t u = 0; u < calc.ResultCount; ++u) {
            in.CalcRow = u;
            const ResultEvaluationOutcome out =
                EvaluateResult(calc.Results.at(static_cast<std::size_t>(u)), in, rows, lib.Reaction, c.Sizing, joy,
                               sizing, tables, presentation);
            if (out.SizingRan)
                lastSizingSucceeded = out.Sized;
            if (rows.PlacedRowCount > 0)
                c.Conditions.LayoutConditions.FreeLengthRoundUnit = out.RoundUnit;
        }
        if (lastSizingSucceeded) {
            const std::array<DrawnRangeBody, kBodyRangeCount> bodies = DrawnBodies(sizing.RangeBodies);
            const ReactionBodyCase bodyCase{c.Section, bodies, c.Uragome, c.Conditions.AutoCondAG.Tilt45 == -1,
                                            c.HanKindName};
            const BodyDrawing bodyDrawing{canvas, nullptr, nullptr, hanType, ground.SlopeDownToRight};
            DrawReactionBodies(bodyDrawing, bodyCase, rows.RangeRowPointLists);
        }
        if (calc.ResultCount == 0) {
            // every pattern is listed among the results, with what it could not do
            for (int j = 0; j < tendons; ++j) {
                anchor::TypKekka& r = tables.Result(tables.ResultCounter + j);
                r.Dansuu = c.AnchorDesign.intGPlateNum;
                r.Anckeikaku = c.AnchorDesign.sngGIncUpp;
                r.Kankaku = c.AnchorDesign.sngGHInterval;
                r.theta = c.AnchorDesign.sngGrade;
                r.Tendon = ResultCodeText(code, r.Tendon);
                r.ErrNo = code;
                // the film has a frame for every stored result: the pattern without anchor rows
                if (film)
                    observer.CaptureFrame(drawing);
            }
            tables.ResultCounter = static_cast<std::int16_t>(tables.ResultCounter + tendons);
        }
        return drawing;
    }
};

} // namespace

section::SectionViewTransform SearchViewTransform(const section::SlopeSection& sectionData)
{
    section::typDrawRange range = sectionData.SectionDrawRange;
    return section::SetViewRange(range);
}

LayoutSearchOutcome RunLayoutSearch(const LayoutSearchCase& searchCase, const LayoutSearchLibraries& libraries,
                                    LayoutSearchTables& tables, section::SearchProgress& progress,
                                    LayoutSearchObserver& observer)
{
    LayoutSearchOutcome outcome;
    progress.StopRequested = 0;
    const typLayoutConditions& cond = searchCase.Conditions.LayoutConditions;
    const int total =
        Anchor_DrawModule::CountPatterns(searchCase.Conditions.LayoutRanges, searchCase.AnchorDesign.intTendonNum);
    tables.StartSearch(total);

    std::optional<SearchRun> run;
    try {
        observer.Started(total);
        const AnchorLineGround ground = MakeAnchorLineGround(searchCase.Section, cond);
        // the strata cannot change while the search runs: one set of polygons serves every pattern
        polygon::PolygonLibrary polygons;
        section::StrataPolygonSet strata;
        section::CreateStrataPolygons(polygons, searchCase.Section,
                                      section::StrataBottom(searchCase.Section.SectionDrawRange), strata);

        run.emplace(SearchRun{searchCase, libraries, tables, observer, ground, polygons,
                              SearchViewTransform(searchCase.Section)});
        run->hanType = libraries.Reaction.HanType();
        run->film = cond.FilmEnabled == -1;

        const std::vector<LayoutPattern> patterns = EnumeratePatterns(searchCase.Conditions.LayoutRanges);
        for (const LayoutPattern& p : patterns) {
            const double verticalSpacing = Anchor_DrawModule::VerticalSpacing(cond, p.Spacing);
            const section::DisplayList drawing = run->RunPattern(p, verticalSpacing);
            SearchPatternReport report;
            report.PatternIndex = outcome.PatternsRun;
            report.ResultCounter = tables.ResultCounter;
            report.ResultTotal = total;
            report.Spacing = p.Spacing;
            report.Rows = p.Rows;
            report.Inclination = p.Inclination;
            report.VerticalSpacing = verticalSpacing;
            report.Drawing = &drawing;
            ++outcome.PatternsRun;
            observer.PatternFinished(report);
            if (progress.Stopped()) {
                outcome.Stopped = true;
                break;
            }
        }
    } catch (const std::exception& e) {
        outcome.Failure = RunErrorMessage(kSearchFailedStep, e);
    }
    if (run)
        outcome.Refusal = run->refusal;

    // The end steps, whatever happened above.
    try {
        libraries.Reaction.ExecCalcAEnd(searchCase.Sizing.HanDesign.Type_Han);
        libraries.Anchors.ExecCalcAEnd();
    } catch (const std::exception& e) {
        if (!outcome.Failure)
            outcome.Failure = RunErrorMessage(kSearchFailedStep, e);
    }
    tables.FinishSearch();
    return outcome;
}

DrawnResult DrawLayoutResult(const LayoutSearchCase& searchCase, const LayoutSearchLibraries& libraries,
                             LayoutSearchTables& tables, int n, CadOutput* cad, CadAnnotations* notes)
{
    const anchor::TypKekka stored = tables.Result(n);
    const typLayoutConditions& cond = searchCase.Conditions.LayoutConditions;
    const double spacing = vb::FormatValue(static_cast<double>(stored.Kankaku), "0.00");
    const double inclination = vb::FormatValue(static_cast<double>(stored.Anckeikaku), "0.0");
    const std::int16_t rowCount = stored.Dansuu;

    DrawnResult out;
    cadlink::SectionCanvas canvas(out.Drawing, SearchViewTransform(searchCase.Section));
    const AnchorLineGround ground = MakeAnchorLineGround(searchCase.Section, cond);
    const double verticalSpacing = Anchor_DrawModule::VerticalSpacing(cond, spacing);
    out.VerticalSpacing = verticalSpacing;

    PatternRows rows;
    SetPatternOnRecord(searchCase.AnchorDesign, spacing, rowCount, inclination);
    const RowPlacementOutcome placed =
        PlaceAnchorRows(rows, searchCase.Section, cond, ground, {inclination, rowCount, verticalSpacing});
    DrawRowLabels(canvas, placed.Labels, searchCase.LabelView);
    const SlipAngleResult theta =
        SlipSurfaceAngle(cond.SlipAngleMode, cond.SlipAngleFixed, rows, ground.SlopeDownToRight);
    searchCase.AnchorDesign.sngGrade = static_cast<float>(theta.Theta);
    tables.Result(n).theta = theta.Theta;

    PatternCalcInput calcInput;
    calcInput.Record = &searchCase.AnchorDesign;
    calcInput.SelectAncNumType = searchCase.SelectAncNumType;
    calcInput.SelectType = searchCase.SelectType;
    calcInput.DataCheck = searchCase.DataCheck;
    calcInput.StoreAnchorRows = false;
    const PatternCalcOutcome calc = RunPatternAnchorCalc(libraries.Anchors, calcInput, tables);
    std::vector<anchor::typ_Anc> joy(1);
    if (!calc.Refusal)
        libraries.Anchors.Joy(joy);

    out.BondLength = stored.Kettei_La;
    out.BondWithinLimits =
        BondLengthWithinLimits(stored, searchCase.Limits.pusrM2.sngUpp, searchCase.Limits.pusrKUSABI.sngUpp);

    const int rc = calc.ResultCount;
    // the position of result n within its pattern's block of rc results
    const std::int16_t calcRow = rc != 0 ? static_cast<std::int16_t>(n % rc) : 0;
    PatternSizingState sizing;
    std::array<DrawnRangeBody, kBodyRangeCount> bodies{};
    const std::int16_t hanType = libraries.Reaction.HanType();
    const PatternSizingInput sizingInput{rows, spacing, verticalSpacing, calcRow, joy};
    const auto sizeRow = [&](int row) {
        SizingContext cx{libraries.Reaction, searchCase.Sizing, sizingInput, sizing};
        SizedRowBody body;
        body.Sized = CalcReactionBodyByType(cx, tables.Result(n)) == sizing_outcome::Sized;
        bodies = DrawnBodies(sizing.RangeBodies);
        if (hanType == 1 || hanType == 2 || hanType == 5) {
            const FrameRowSize size =
                body.Sized ? sizing.FrameRowSizes.at(static_cast<std::size_t>(row + 1)) : sizing.FrameRowSizes[0];
            body.Height = size[0] / 1000.0;
            body.Width = size[1] / 1000.0;
        } else {
            body.Height = sizing.RangeBodies[0].BodyHeight / 1000.0;
            body.Width = sizing.RangeBodies[0].BodyWidth / 1000.0;
        }
        return body;
    };
    const ReactionBodyCase bodyCase{searchCase.Section, bodies, searchCase.Uragome,
                                    searchCase.Conditions.AutoCondAG.Tilt45 == -1, searchCase.HanKindName};
    const cadlink::ScaffoldCase scaffold{searchCase.Section, searchCase.CostConditions, ground.SlopeDownToRight};
    const double unit = FreeLengthUnit(cond.FreeLengthRoundMode, cond.FreeLengthRoundUnit);
    searchCase.Conditions.LayoutConditions.FreeLengthRoundUnit = unit;
    const ResultPatternInputs inputs{tables.Result(n),
                                     rc,
                                     unit,
                                     searchCase.Limits.pusrM3.sngLow,
                                     BackfillThickness(searchCase.Uragome),
                                     OtherThicknessOf(searchCase, calcRow),
                                     sizeRow,
                                     bodyCase,
                                     scaffold,
                                     searchCase.DrawScaffold};
    const BodyDrawing drawing{canvas, cad, notes, hanType, ground.SlopeDownToRight};
    const ResultPatternOutcome drawn = DrawResultPattern(drawing, rows, inputs);
    tables.Result(n).AshibaArea = drawn.ScaffoldArea;
    tables.FreeLengths(n) = drawn.FreeLengths;

    out.Grids = FillRowLengthGrids({rows.RowFreeLength, rows.RowTotalLength, drawn.Raised, rows.PlacedRowCount, spacing,
                                    theta.Theta, theta.ModeName},
                                   rows.RowSlipAngle, searchCase.Limits.pusrM3.sngUpp);
    libraries.Reaction.ExecCalcAEnd(searchCase.Sizing.HanDesign.Type_Han);
    libraries.Anchors.ExecCalcAEnd();
    return out;
}

void ToWindowGrids(const RowLengthGrids& grids, std::vector<section::PatternRow>& rows, section::PatternTotals& totals)
{
    rows.clear();
    for (const RowLengthLine& r : grids.Rows)
        rows.push_back({r.FreeLength, r.AnchorLength, r.SlipAngle, r.FreeLengthColour});
    const RowLengthTotals& t = grids.Totals;
    totals = {t.FreeLengthSum, t.AnchorLengthSum, t.FreeLengthPer10m, t.AnchorLengthPer10m, t.Theta, t.ThetaModeName};
}

} // namespace tarvek::layout
