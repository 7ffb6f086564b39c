#pragma once
// The section drawing of the CAD export: the slope section of the
// automatic-calculation window and the result it shows, composed on eleven
// layers on paper at a chosen scale in the export's drawing control, then
// written to a temporary drawing that the preview loads.
//
// The sheet: the paper's centre stands for the middle (cx, cy) of the
// section's display range. The drawing control's sheet is centred on its
// origin (so are the DXF limits it writes), so the composition puts (cx, cy)
// at paper point (0, 0) and the drawing lands on the sheet the CAD program
// shows.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"
#include "common/MessageSink.h"
#include "main/cadlink/engine/CadAnnotationLists.h"
#include "main/cadlink/engine/CadOutput.h"
#include "main/section/engine/StrataPolygons.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarvek::section {
struct SlopeSection;
}

namespace tarvek::cadlink {

// The export's drawing control as the layout drawings reach it: their
// structure lines go to the control, on the layers the state exports.
class ExportCadOutput : public layout::CadOutput {
public:
    ExportCadOutput(cad::Dt_dr5gen6& target, const CadExportState& state) : target_(target), state_(state) {}
    bool LayerExported(int layer) const override { return state_.LayerChosen(layer); }
    void SetPropLayer(std::int16_t layer) override { target_.SetPropLayer(layer); }
    void SetPropLineType(std::int16_t type) override { target_.SetPropLineType(type); }
    void CreateLine() override { target_.CreateLine(); }
    void AddPoint(double x, double y) override { target_.AddPoint(x, y); }
    void EntryShape() override { target_.EntryShape(); }

private:
    cad::Dt_dr5gen6& target_;
    const CadExportState& state_;
};

// The settings of one composition, as the dialog holds them.
struct CadComposeSettings {
    int PaperIndex = 1;
    int ScaleIndex = 3;
    // the controls are initialised (the dialog's opening) instead of emptied
    bool Initialise = false;
    // both controls zoom to the whole drawing (opening, paper or scale)
    bool Zoom = false;
    std::array<std::int16_t, kCadLayerCount> LayerChecks{};
    std::string Title;
    double DatumLevel = 0.0;
    bool SoilTableRight = false;
};

// The strata polygons the window holds, which a composition with the ground
// layer on rebuilds.
struct CadStrataPolygons {
    section::StrataPolygonSet Polygons;
    int Count = 0; // StrataPolygonCount: at most 20
};

// What one composition works on.
struct CadComposeInput {
    cad::Dt_dr5gen6& Target;
    cad::Dt_dr5gen6* Preview = nullptr; // none: no round trip through the file
    const section::SlopeSection& Section;
    CadStrataPolygons& Strata;
    CadExportState& State;
    std::int16_t& CadExportActive; // the case's flag
    float RequiredForce = 0.0f;    // Pr of the automatic design (kN/m)
    // Redraws the shown result into the export; empty: no result.
    std::function<void(layout::CadOutput&, layout::CadAnnotations&)> RedrawResult;
    // The temporary drawing, in the program's private temporary folder.
    std::filesystem::path TemporaryFile;
};

struct CadComposeOutcome {
    // The strata rebuild's "地表線が入力されていません。"
    std::optional<Message> StrataNotice;
    // The temporary drawing could not be written or read back: the preview
    // does not show the new drawing (the target holds it all the same).
    bool PreviewFailed = false;
};

// The message of a preview that could not take the composed drawing.
inline constexpr std::string_view kCadPreviewFailed = "プレビューを表示できませんでした。";

// One composition. The case's flag is -1 while it draws and back to 0 when it
// ends, even when a drawing throws.
CadComposeOutcome ComposeDrawing(CadComposeInput& in, const CadComposeSettings& settings);

// The sheet of a composition, in section metres.
struct CadSheet {
    double Cx = 0.0;
    double Cy = 0.0;
    double W2 = 0.0; // half width
    double H2 = 0.0; // half height
    double T = 0.0;  // top line: cy + H2 - 2
    double XMin = 0.0, XMax = 0.0, YMin = 0.0, YMax = 0.0;
};
CadSheet ComputeCadSheet(const section::SlopeSection& section, int paperIndex, int scaleIndex);

// The drawing routines of the composition, each entering its entities into
// the control (exposed for their tests).
void DrawCadSegment(cad::Dt_dr5gen6& control, double x1, double y1, double x2, double y2);
// Line `line` as one polyline; nothing for the slip surface and the anchorage
// ground (1, 2), a line without points or hidden, or outside a composition.
void DrawCadSectionLine(cad::Dt_dr5gen6& control, const section::SlopeSection& section, int line,
                        std::int16_t cadExportActive);
// The slope ranges 0 to 9 set at both ends: a range that follows the ground
// takes the ground points between its two numbers (whichever is larger), the
// others the straight line between them; no line of fewer than two points.
void DrawCadSlopeRanges(cad::Dt_dr5gen6& control, const section::SlopeSection& section);
// The most ticks of one axis.
inline constexpr int kCadMaxTicks = 1000;
// The two axes with ticks and values every ix and iy metres; an interval not
// above 0 draws no ticks.
void DrawCadScaleAxes(cad::Dt_dr5gen6& control, const CadSheet& sheet, double ix, double iy, double textSize);
void DrawCadSoilTable(cad::Dt_dr5gen6& control, double x, double t, double f, const CadStrataPolygons& strata,
                      const section::SlopeSection& section);
void DrawCadDatumLines(cad::Dt_dr5gen6& control, double dl, double xMin, double xMax, double f);
// The annotation lists of the state, texts, leaders, dimension lines, angle
// marks, each item on its layer with its size times f.
void DrawCadAnnotations(cad::Dt_dr5gen6& control, const CadExportState& state, std::int16_t cadExportActive,
                        bool slopeDownToRight, double f);

} // namespace tarvek::cadlink
