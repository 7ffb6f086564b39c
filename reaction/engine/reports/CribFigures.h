#pragma once
// The figures the crib-frame report and the chapters the block reports share
// draw from the case: the frame with its supports (the summary page), the
// load on the beams (the load-sharing section), a beam section with its bars
// and the stresses over it (the section check). Each is drawn to the size of
// the place it takes on the page, with the symbols the page's text uses.

#include "reaction/engine/reports/PageFormReport.h"
#include "reaction/engine/reports/ReportFigure.h"
#include "reaction/engine/reports/ReportState.h"
#include "reaction/engine/reports/WordReport.h"

#include <string>
#include <string_view>

namespace tarvek::reaction::bodyreports {

// The frame in plan: the beams of both directions, the anchors at their
// crossings (the beams' supports), the spans and overhangs.
struct FrameFigureValues {
    bool ElasticFloor = false;
    double Spans1 = 0, Spans2 = 0; // number of spans
    double L1 = 0, L2 = 0;         // span lengths (m); the elastic floor's beam lengths
    double La1 = 0, Lb1 = 0;       // overhangs above and below (m)
    double La2 = 0, Lb2 = 0;       // overhangs left and right (m)
    double B1 = 0, B2 = 0;         // beam widths (mm)
    double H = 0, B = 0, D = 0;    // the printed section (mm)
    double DDash = 0;              // 0: single reinforcement
};
ReportFigure FrameFigure(const FrameFigureValues& v, double widthMm, double heightMm);

// How the anchor force reaches the beams, by the beam model and the load
// sharing, with the tributary lengths lh and lw.
struct LoadFigureValues {
    int Kouzou = 0; // 0 continuous beam, 1 elastic foundation
    int Buntan = 0; // 0 both, 1 vertical only, 2 horizontal only
    int TypeW = 0;  // 0 by length, 1 by area, 2 and 3 each direction
    int TypeLh = 0, TypeLw = 0;
    int KajuuBuntan = 0;
    double Spans1 = 0, Spans2 = 0;
    double L1 = 0, L2 = 0, La1 = 0, Lb1 = 0, La2 = 0, Lb2 = 0;
    double Lh = 0, Lw = 0;
};
ReportFigure LoadFigure(const LoadFigureValues& v, double widthMm, double heightMm);

// A beam section with its bars: b × h, the tension bars at d, the
// compression bars at d' (double reinforcement), the stirrup round them.
struct SectionFigureValues {
    double B = 0, H = 0, D = 0, DDash = 0; // mm; DDash 0: single reinforcement
    std::string TensionName;               // "D16"
    double TensionCount = 0;
    std::string CompressionName;
    double CompressionCount = 0;
    std::string StirrupName; // blank: none
};
ReportFigure SectionFigure(const SectionFigureValues& v, double widthMm, double heightMm);

// A block's sizes beside the summary's values: the block in plan to its
// sides' lengths 上 and 下 (direction 1) and 左 and 右 (direction 2) from the
// anchor, and its section b × h with the case's bars at d (and d') named by
// size and count as the summary's rows name them ("D10×5本").
struct BlockSizesFigureValues {
    double Up = 0, Down = 0, Left = 0, Right = 0; // m
    SectionFigureValues Section;
    std::string SectionTitle = "断面"; // "断面（縦方向）" when the directions differ
};
ReportFigure BlockSizesFigure(const BlockSizesFigureValues& v, double widthMm, double heightMm);

// The stresses over the section by the elastic theory: the concrete's
// compression triangle σc over the neutral-axis depth x, the bars' stresses
// σs' at d' and σs at d.
struct StressFigureValues {
    double H = 0, D = 0, DDash = 0, X = 0; // mm; DDash 0: single reinforcement
};
ReportFigure StressFigure(const StressFigureValues& v, double widthMm, double heightMm);

// The figure into the page form's image field `field`, drawn by the run's
// sink (ReportState::Figures); without one the field stays empty.
void SetFigureField(PrnRtn& out, const ReportState& state, std::string_view field, const ReportFigure& figure);
// The figure in place of the Word template's placeholder, at its own size;
// without a sink the placeholder goes empty.
void SetWordFigure(PrnRtnDoc& out, const ReportState& state, std::string_view field, const ReportFigure& figure);

// The nominal diameter of a deformed bar's designation ("D16" gives 16), 0
// when it names none.
double BarDiameter(const std::string& name);

} // namespace tarvek::reaction::bodyreports
