#include "main/cadlink/export/CadExportDrawing.h"

#include "common/vb.h"
#include "common/vbformat.h"
#include "main/cadlink/engine/Drova5ocx.h"
#include "main/cadlink/export/CadExportSettings.h"
#include "main/data/SectionData.h"
#include "main/geometry/LayoutGeometry.h"
#include "main/geometry/PlaneGeometry.h"
#include "main/section/engine/SlideShapeExport.h"
#include "main/section/engine/StrataRecognition.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tarvek::cadlink {

namespace {

constexpr std::int32_t cadDrawingRgb(int r, int g, int b)
{
    return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

// Sets the case's flag back to 0 however the composition ends.
class CadDrawingActiveScope {
public:
    CadDrawingActiveScope(CadExportState& state, std::int16_t& active) : active_(active)
    {
        state.BeginComposition(active_);
    }
    ~CadDrawingActiveScope() { CadExportState::EndComposition(active_); }
    CadDrawingActiveScope(const CadDrawingActiveScope&) = delete;
    CadDrawingActiveScope& operator=(const CadDrawingActiveScope&) = delete;

private:
    std::int16_t& active_;
};

bool cadDrawingStratumShown(const section::SlopeSection& section, int k)
{
    return k >= 0 && k < section::kStrataEntryCount &&
           section.StrataSettings.SoilClass[static_cast<std::size_t>(k)] >= 0;
}

// The ticks and values along one axis from `from` while within `to`.
template <class Tick> void cadDrawingTicks(double from, double to, double interval, Tick tick)
{
    if (!(interval > 0.0) || !std::isfinite(interval) || !std::isfinite(from) || !std::isfinite(to))
        return;
    for (int i = 0; i < kCadMaxTicks; ++i) {
        const double v = from + interval * i;
        if (v > to)
            break;
        tick(v);
    }
}

} // namespace

CadSheet ComputeCadSheet(const section::SlopeSection& section, int paperIndex, int scaleIndex)
{
    const section::typDrawRange& r = section.SectionDrawRange;
    CadSheet s;
    s.XMin = std::min(r.XBoundA, r.XBoundB);
    s.XMax = std::max(r.XBoundA, r.XBoundB);
    s.YMin = std::min(r.YBoundA, r.YBoundB);
    s.YMax = std::max(r.YBoundA, r.YBoundB);
    s.Cx = (s.XMin + s.XMax) / 2.0;
    s.Cy = (s.YMin + s.YMax) / 2.0;
    const double d = static_cast<double>(CadScaleDenominator(scaleIndex));
    const double length = static_cast<double>(basDrova5ocx::GetPaperLength(paperIndex));
    const double width = static_cast<double>(basDrova5ocx::GetPaperWidth(paperIndex));
    s.W2 = d / 1000.0 * length / 2.0;
    s.H2 = d / 1000.0 * width / 2.0;
    s.T = s.Cy + s.H2 - 2.0;
    return s;
}

void DrawCadSegment(cad::Dt_dr5gen6& control, double x1, double y1, double x2, double y2)
{
    control.CreateLine();
    control.AddPoint(x1, y1);
    control.AddPoint(x2, y2);
    control.EntryShape();
}

void DrawCadSectionLine(cad::Dt_dr5gen6& control, const section::SlopeSection& section, int line,
                        std::int16_t cadExportActive)
{
    if (cadExportActive != -1 || line == 1 || line == 2)
        return;
    if (!section::IsLineDrawn(section, line))
        return;
    control.CreateLine();
    for (const section::typPoint2D& p : section::LinePoints(section, line))
        control.AddPoint(p.X, p.Y);
    control.EntryShape();
}

void DrawCadSlopeRanges(cad::Dt_dr5gen6& control, const section::SlopeSection& section)
{
    const std::vector<section::typPoint2D> ground = section::LinePoints(section, section::kGroundSurfaceLine);
    const int groundCount = static_cast<int>(ground.size());
    for (int r = 0; r <= 9; ++r) {
        const section::SlopeRange& range = section.SlopeRanges[static_cast<std::size_t>(r)];
        const int a = range.PointNo[0];
        const int b = range.PointNo[1];
        if (a <= 0 || b <= 0 || a > groundCount || b > groundCount)
            continue;
        std::vector<section::typPoint2D> points;
        if (range.NoriType == 1) {
            for (int i = std::min(a, b); i <= std::max(a, b); ++i)
                points.push_back(ground[static_cast<std::size_t>(i - 1)]);
        } else {
            points = {ground[static_cast<std::size_t>(a - 1)], ground[static_cast<std::size_t>(b - 1)]};
        }
        if (points.size() < 2)
            continue;
        control.CreateLine();
        for (const section::typPoint2D& p : points)
            control.AddPoint(p.X, p.Y);
        control.EntryShape();
    }
}

void DrawCadScaleAxes(cad::Dt_dr5gen6& control, const CadSheet& sheet, double ix, double iy, double textSize)
{
    DrawCadSegment(control, sheet.XMin, sheet.YMin, sheet.XMax, sheet.YMin);
    DrawCadSegment(control, sheet.XMin, sheet.YMin, sheet.XMin, sheet.YMax);
    cadDrawingTicks(sheet.XMin, sheet.XMax, ix, [&](double x) {
        DrawCadSegment(control, x, sheet.YMin, x, sheet.YMin - 1.0);
        control.CreateText(vb::CStr(x), x, sheet.YMin - 1.2, textSize, textSize, 0.0, 1.57, 18);
        control.EntryShape();
    });
    cadDrawingTicks(sheet.YMin, sheet.YMax, iy, [&](double y) {
        DrawCadSegment(control, sheet.XMin, y, sheet.XMin - 1.0, y);
        control.CreateText(vb::CStr(y), sheet.XMin - 1.2, y, textSize, textSize, 0.0, 0.0, 18);
        control.EntryShape();
    });
}

void DrawCadSoilTable(cad::Dt_dr5gen6& control, double x, double t, double f, const CadStrataPolygons& strata,
                      const section::SlopeSection& section)
{
    const double s = 5.0 * f;
    const std::array<double, 7> columns = {x, x + 2.0, x + 7.5, x + 10.0, x + 12.5, x + 15.0, x + 18.0};
    basDrova5ocx::DrawText(control, x + 9.0, t - 4.3, "土質定数", s, 6);
    DrawCadSegment(control, x, t - 5.5, x + 18.0, t - 5.5);
    for (const double c : columns)
        DrawCadSegment(control, c, t - 5.5, c, t - 7.5);
    DrawCadSegment(control, x, t - 7.5, x + 18.0, t - 7.5);

    basDrova5ocx::DrawText(control, x + 1.0, t - 5.8, "No.", s, 6);
    basDrova5ocx::DrawText(control, x + 4.75, t - 5.8, "地層名", s, 6);
    basDrova5ocx::DrawText(control, x + 8.75, t - 5.8, "湿潤重量", s, 6);
    basDrova5ocx::DrawText(control, x + 11.25, t - 5.8, "飽和重量", s, 6);
    basDrova5ocx::DrawText(control, x + 13.75, t - 5.8, "粘着力", s, 6);
    basDrova5ocx::DrawText(control, x + 16.5, t - 5.8, "内部摩擦角", s, 6);
    basDrova5ocx::DrawText(control, x + 8.75, t - 6.3, "γt", s, 6);
    basDrova5ocx::DrawText(control, x + 11.25, t - 6.3, "γsat", s, 6);
    basDrova5ocx::DrawText(control, x + 13.75, t - 6.3, "C", s, 6);
    basDrova5ocx::DrawText(control, x + 16.5, t - 6.3, "φ", s, 6);
    basDrova5ocx::DrawText(control, x + 8.75, t - 6.8, "(kN/m3)", s, 6);
    basDrova5ocx::DrawText(control, x + 11.25, t - 6.8, "(kN/m3)", s, 6);
    // cohesion is a stress, not a unit weight
    basDrova5ocx::DrawText(control, x + 13.75, t - 6.8, "(kN/m2)", s, 6);
    basDrova5ocx::DrawText(control, x + 16.5, t - 6.8, "(°)", s, 6);

    double y = t - 7.8;
    double rule = t - 7.5;
    for (int k = 0; k < strata.Count; ++k) {
        if (!cadDrawingStratumShown(section, k))
            continue;
        basDrova5ocx::DrawText(control, x + 1.0, y, std::to_string(k + 1), s, 6);
        basDrova5ocx::DrawText(control, x + 4.75, y, section.StrataSettings.Name[static_cast<std::size_t>(k)], s, 6);
        basDrova5ocx::DrawText(control, x + 9.9, y, "0.00", s, 2);
        basDrova5ocx::DrawText(control, x + 12.3, y, "0.00", s, 2);
        basDrova5ocx::DrawText(control, x + 14.7, y, "0.00", s, 2);
        basDrova5ocx::DrawText(control, x + 17.6, y, "0.000", s, 2);
        y -= 1.0;
        rule -= 1.0;
        DrawCadSegment(control, x, rule, x + 18.0, rule);
    }
    for (const double c : columns)
        DrawCadSegment(control, c, t - 5.5, c, rule);
}

void DrawCadDatumLines(cad::Dt_dr5gen6& control, double dl, double xMin, double xMax, double f)
{
    const std::string text = "DL = " + vb::Format(dl, "0.0");
    DrawCadSegment(control, xMin, dl, xMin + 4.0, dl);
    basDrova5ocx::DrawText(control, xMin + 2.0, dl, text, 5.0 * f, 14);
    DrawCadSegment(control, xMax, dl, xMax - 4.0, dl);
    basDrova5ocx::DrawText(control, xMax - 2.0, dl, text, 5.0 * f, 14);
}

void DrawCadAnnotations(cad::Dt_dr5gen6& control, const CadExportState& state, std::int16_t cadExportActive,
                        bool slopeDownToRight, double f)
{
    if (state.CadFontList) {
        for (std::int16_t i = 1; i <= state.CadFontList->Count(); ++i) {
            const CCADFontItem& item = *state.CadFontList->Item(i);
            control.SetPropLayer(item.LayerNo);
            basDrova5ocx::DrawText(control, item, item.fontsize * f);
        }
    }
    if (state.CadArrowList) {
        for (std::int16_t i = 1; i <= state.CadArrowList->Count(); ++i) {
            const CCADArrowItem& item = *state.CadArrowList->Item(i);
            control.SetPropLayer(item.LayerNo);
            basDrova5ocx::DrawArrowText(control, cadExportActive, item, item.fontsize * f);
        }
    }
    if (state.CadSizeLineList) {
        for (std::int16_t i = 1; i <= state.CadSizeLineList->Count(); ++i) {
            const CCADSizeLineItem& item = *state.CadSizeLineList->Item(i);
            control.SetPropLayer(item.LayerNo);
            basDrova5ocx::DrawSizeLine(control, cadExportActive, slopeDownToRight, item, item.fontsize * f);
        }
    }
    if (state.CadAngleList) {
        for (std::int16_t i = 1; i <= state.CadAngleList->Count(); ++i) {
            const CCADAngleItem& a = *state.CadAngleList->Item(i);
            const double s = a.fontsize * f;
            control.SetPropLayer(a.LayerNo);
            control.CreateSizeAngle2(a.x, a.Y, a.TopLeftX, a.TopLeftY, a.TopRightX, a.TopRightY, a.BottomLeftX,
                                     a.BottomLeftY, a.BottomRightX, a.BottomRightY, 0, 1, 0, " ", s);
            control.EntryShape();
            const section::typSegment2D bottom{a.BottomLeftX, a.BottomLeftY, a.BottomRightX, a.BottomRightY};
            const double half =
                section::MathModule::PointDistance({a.BottomLeftX, a.BottomLeftY}, {a.BottomRightX, a.BottomRightY}) /
                2.0;
            const section::typPoint2D m = section::MathModule::PointAlongSegment(bottom, half);
            control.SetPropLayer(a.LayerNo);
            const double textX = a.TextAlign == 0 ? m.X + 0.3 : m.X - 0.3;
            basDrova5ocx::DrawText(control, textX, m.Y, a.AngleValue, s, a.TextAlign);
        }
    }
}

CadComposeOutcome ComposeDrawing(CadComposeInput& in, const CadComposeSettings& settings)
{
    CadComposeOutcome outcome;
    CadExportState& state = in.State;
    cad::Dt_dr5gen6& target = in.Target;
    const section::SlopeSection& section = in.Section;

    const CadDrawingActiveScope active(state, in.CadExportActive);
    state.CadLayerOutput = settings.LayerChecks;

    const CadSheet sheet = ComputeCadSheet(section, settings.PaperIndex, settings.ScaleIndex);
    const double f = CadSizeFactor(settings.ScaleIndex);
    const std::int16_t d = CadScaleDenominator(settings.ScaleIndex);

    if (settings.Initialise) {
        if (in.Preview != nullptr) {
            in.Preview->Initialize();
            in.Preview->SetMouseWheel(-1);
        }
        target.Initialize();
    } else {
        if (in.Preview != nullptr)
            in.Preview->DeleteAll();
        target.DeleteAll();
    }
    target.SetDefaultLineType();
    const std::int16_t arcType =
        target.AddLineType("円弧R", 2, 1, cadDrawingRgb(255, 0, 255), cadDrawingRgb(255, 0, 255));
    const std::int16_t frameType =
        target.AddLineType("枠線", 0, 4, cadDrawingRgb(255, 255, 0), cadDrawingRgb(255, 255, 0));
    target.SetPaperInfo(static_cast<std::int16_t>(settings.PaperIndex), 1, 10.0, 0.0, 0.0);
    target.SetCoordSpacifyRealscale(1, 0.0, 0.0, sheet.Cx, sheet.Cy);
    target.SetPropScale(d);

    const bool slopeDownToRight = layout::Anchor_DrawModule::IsSlopeDownToRight(section);
    ExportCadOutput cadOutput(target, state);
    CadAnnotationRecorder recorder(state, in.CadExportActive);

    for (const std::int16_t n : CadLayerCompositionOrder()) {
        const CadExportLayer& layer = CadExportLayers()[static_cast<std::size_t>(n)];
        target.SetLayerName(n, std::string(layer.Name), std::string(layer.ExportName));
        target.SetDependLinetypeId(n, layer.LineType == kCadFrameLineType ? frameType : layer.LineType);
        if (n != kCadAnnotationLayer)
            target.SetPropLayer(n);
        target.SetPropLineType(-1);
        const bool on = state.CadLayerOutput[static_cast<std::size_t>(n)] == 1;
        if (on) {
            switch (n) {
            case kCadGroundLayer: {
                for (int line = 0; line <= 22; ++line)
                    DrawCadSectionLine(target, section, line, in.CadExportActive);
                section::StrataRecognition strata =
                    section::RecogniseStrata(section, section::StrataBottom(section.SectionDrawRange));
                if (strata.Notice) {
                    outcome.StrataNotice = strata.Notice;
                } else {
                    in.Strata.Polygons = std::move(strata.Polygons);
                    in.Strata.Count = strata.DrawnPolygonCount;
                }
                section::ExportSlipSurface(target, section, arcType);
                section::ExportAnchorageLine(target, section, arcType);
                break;
            }
            case kCadStrataNameLayer:
                for (int k = 0; k < in.Strata.Count; ++k) {
                    if (!cadDrawingStratumShown(section, k) ||
                        static_cast<std::size_t>(k) >= in.Strata.Polygons.Inner.size())
                        continue;
                    const section::typPoint2D& p = in.Strata.Polygons.Inner[static_cast<std::size_t>(k)];
                    basDrova5ocx::DrawText(target, p.X, p.Y, section.StrataSettings.Name[static_cast<std::size_t>(k)],
                                           5.0 * f, 6);
                }
                break;
            case kCadSlopeFaceLayer:
                DrawCadSlopeRanges(target, section);
                break;
            case kCadGridLayer:
                DrawCadScaleAxes(target, sheet, section.SectionDrawRange.LabelX, section.SectionDrawRange.LabelY,
                                 5.0 * f);
                break;
            case kCadTitleLayer:
                basDrova5ocx::DrawText(target, sheet.Cx, sheet.T, settings.Title, 20.0 * f, 6);
                break;
            case kCadForceLayer:
                basDrova5ocx::DrawText(target, sheet.Cx, sheet.T - 5.0,
                                       "必要抑止力 Pr = " + vb::Format(in.RequiredForce, "0.0") + " (kN/m)", 5.0 * f,
                                       6);
                break;
            case kCadSoilTableLayer: {
                const double x = settings.SoilTableRight ? sheet.Cx + sheet.W2 - 22.0 : sheet.Cx - sheet.W2 + 4.0;
                DrawCadSoilTable(target, x, sheet.T, f, in.Strata, section);
                break;
            }
            case kCadDatumLayer:
                DrawCadDatumLines(target, settings.DatumLevel, sheet.XMin, sheet.XMax, f);
                break;
            case kCadPaperLayer:
                target.CreateLine();
                target.AddPoint(sheet.Cx + sheet.W2, sheet.Cy + sheet.H2);
                target.AddPoint(sheet.Cx - sheet.W2, sheet.Cy + sheet.H2);
                target.AddPoint(sheet.Cx - sheet.W2, sheet.Cy - sheet.H2);
                target.AddPoint(sheet.Cx + sheet.W2, sheet.Cy - sheet.H2);
                target.AddPoint(sheet.Cx + sheet.W2, sheet.Cy + sheet.H2);
                target.EntryShape();
                break;
            default:
                break;
            }
        }
        if (n == kCadAnnotationLayer && in.RedrawResult)
            in.RedrawResult(cadOutput, recorder);
    }

    DrawCadAnnotations(target, state, in.CadExportActive, slopeDownToRight, f);

    if (settings.Zoom)
        target.ZoomSizeInit();
    target.UpdateView();

    if (in.Preview != nullptr) {
        const bool saved = target.SaveFile(in.TemporaryFile.string()) != 0;
        const bool loaded = saved && in.Preview->LoadFile(in.TemporaryFile.string()) != 0;
        outcome.PreviewFailed = !loaded;
        if (settings.Zoom)
            in.Preview->ZoomSizeInit();
        in.Preview->UpdateView();
    }
    return outcome;
}

} // namespace tarvek::cadlink
