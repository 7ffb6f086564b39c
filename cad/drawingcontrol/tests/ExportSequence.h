#pragma once
// The calls the main program's CAD export makes to compose a section drawing
// in a drawing control, for a small slope worked by hand: sheet A1 at 1:100,
// the section centred at (20, 15) m, the two line types it adds, the eleven
// layers with their export names and own line types, then the layers'
// contents in the export's order and the annotations after them.
//
// The slope (section metres): ground (0, 5) (10, 5) (25, 20) (40, 20), one
// stratum boundary, a slip circle about (10, 30) of radius 25 with its two
// radius lines, the anchorage ground on radius 28, two anchors, the axes at
// intervals of 40 and 30, title, restraining force, DL marks at -2 and the
// sheet's edge. Annotations on layer 3: two texts, one leader with a second
// text, one dimension line and one angle mark with its value.
//
// FeedExportSequence returns what it entered, so that a test can compare
// what a control reads back with what it was given; the counts of every
// layer are also written out by hand in kExportSequenceCounts.

#include "cad/drawingcontrol/engine/Dt_dr5gen6.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvek::cad::export_sequence {

// Sheet A1 (841 x 594 mm), scale 1:100: the sheet's centre stands for the
// section point (20, 15).
inline constexpr std::int16_t kExportSequencePaperIndex = 1;
inline constexpr std::int16_t kExportSequenceScale = 100;
inline constexpr double kExportSequencePaperX = 420.5;
inline constexpr double kExportSequencePaperY = 297.0;
inline constexpr double kExportSequenceRealX = 20.0;
inline constexpr double kExportSequenceRealY = 15.0;

struct ExportSequenceLayer {
    std::int16_t number;
    const char* name;
    const char* exportName;
    // The layer's own line type; -1 stands for the frame's added line type.
    std::int16_t lineType;
};

// In the order the export sets them up.
inline const std::array<ExportSequenceLayer, 11>& ExportSequenceLayers()
{
    static const std::array<ExportSequenceLayer, 11> layers = {{
        {0, "地形線", "Tikeisen", 1},
        {1, "地層名", "Tisoumei", 1},
        {4, "のり面範囲", "Norimen", 1},
        {2, "構造物", "Kouzoubutsu", 1},
        {3, "旗揚げ", "Kouzoubutsu-Text", 0},
        {5, "目盛線", "Grid", 8},
        {6, "タイトル", "Title", 1},
        {7, "抑止力", "Pr", 1},
        {8, "土質表", "TisouTable", 1},
        {9, "DL標高", "DL-Line", 1},
        {10, "用紙枠", "Paper", -1},
    }};
    return layers;
}

// Entities per layer number 0 to 10, counted by hand from the slope above:
// 0 two section lines, the slip arc, its two radius lines, the anchorage
// arc; 1 two strata names; 2 two anchors; 3 two texts, the leader and its
// second text, the dimension, the angle mark and its value; 4 none (off);
// 5 two axes, four ticks, four values; 6 the title; 7 the force; 8 none
// (off); 9 two marks and their two texts; 10 the edge.
inline constexpr std::array<std::int32_t, 11> kExportSequenceCounts = {6, 2, 2, 7, 0, 10, 1, 1, 0, 4, 1};
// Of them, lines (stroke type 1).
inline constexpr std::array<std::int32_t, 11> kExportSequenceLineCounts = {4, 0, 2, 0, 0, 6, 0, 0, 0, 2, 1};

struct ExportSequencePoint {
    double x;
    double y;
};

struct ExportSequenceLine {
    std::int16_t layer;
    // -1: by layer.
    std::int16_t lineType;
    std::vector<ExportSequencePoint> points;
};

struct ExportSequenceArc {
    std::int16_t layer;
    double cx;
    double cy;
    double r;
    double start;
    double end;
};

struct ExportSequenceFed {
    std::int16_t arcLineType = 0;
    std::int16_t frameLineType = 0;
    std::array<std::int32_t, 11> counts{};
    // In the order entered, per kind.
    std::vector<ExportSequenceLine> lines;
    std::vector<ExportSequenceArc> arcs;
    std::int32_t total = 0;
};

namespace export_sequence_detail {

class ExportSequenceFeeder {
public:
    ExportSequenceFeeder(Dt_dr5gen6& control, ExportSequenceFed& fed) : c_(control), fed_(fed) {}

    void Layer(std::int16_t layer) { layer_ = layer; }

    void Polyline(std::int16_t lineType, std::vector<ExportSequencePoint> points)
    {
        c_.CreateLine();
        for (const ExportSequencePoint& p : points) {
            c_.AddPoint(p.x, p.y);
        }
        c_.EntryShape();
        fed_.lines.push_back({layer_, lineType, std::move(points)});
        Entered();
    }
    void Segment(double x1, double y1, double x2, double y2) { Polyline(-1, {{x1, y1}, {x2, y2}}); }

    void Arc(double cx, double cy, double r, double start, double end)
    {
        c_.CreateArc(cx, cy, r, start, end);
        c_.EntryShape();
        fed_.arcs.push_back({layer_, cx, cy, r, start, end});
        Entered();
    }

    void Text(const std::string& text, double x, double y, double size, double angle, std::int16_t code)
    {
        c_.CreateText(text, x, y, size, size, 0.0, angle, code);
        c_.EntryShape();
        Entered();
    }

    void Entered()
    {
        ++fed_.counts[static_cast<std::size_t>(layer_)];
        ++fed_.total;
    }

private:
    Dt_dr5gen6& c_;
    ExportSequenceFed& fed_;
    std::int16_t layer_ = 0;
};

} // namespace export_sequence_detail

// What a composition may differ in: the title the user typed, and the
// slope-face ranges (layer 4, off by default) with one range that follows
// the ground line from a first point below its second, which gives a line
// of no point.
struct ExportSequenceOptions {
    std::string title = "A-A断面";
    bool slopeRanges = false;
    // The first composition of a dialog initialises the control; every later
    // one only empties its drawing.
    bool initialise = true;
};

inline ExportSequenceFed FeedExportSequence(Dt_dr5gen6& control, const ExportSequenceOptions& options = {})
{
    ExportSequenceFed fed;
    export_sequence_detail::ExportSequenceFeeder f(control, fed);
    auto& c = control;

    if (options.initialise) {
        c.Initialize();
    } else {
        c.DeleteAll();
    }
    c.SetDefaultLineType();
    fed.arcLineType = c.AddLineType("円弧R", 2, 1, 0x00FF00FF, 0x00FF00FF);
    fed.frameLineType = c.AddLineType("枠線", 0, 4, 0x0000FFFF, 0x0000FFFF);
    c.SetPaperInfo(kExportSequencePaperIndex, 1, 10.0, 0.0, 0.0);
    c.SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY, kExportSequenceRealX,
                               kExportSequenceRealY);
    c.SetPropScale(kExportSequenceScale);

    for (const ExportSequenceLayer& layer : ExportSequenceLayers()) {
        const std::int16_t n = layer.number;
        c.SetLayerName(n, layer.name, layer.exportName);
        c.SetDependLinetypeId(n, layer.lineType < 0 ? fed.frameLineType : layer.lineType);
        if (n != 3) {
            c.SetPropLayer(n);
        }
        c.SetPropLineType(-1);
        f.Layer(n);
        switch (n) {
        case 0:
            // The ground line and a stratum boundary in stored order.
            f.Polyline(-1, {{0.0, 5.0}, {10.0, 5.0}, {25.0, 20.0}, {40.0, 20.0}});
            f.Polyline(-1, {{0.0, 2.0}, {40.0, 12.0}});
            // The slip surface: its arc by layer from (3, 6) at
            // atan2(-24, -7) to (25, 10) at atan2(-20, 15) + 2 pi (both 25
            // from the centre: 7, 24 and 15, 20 make 25), its radius lines
            // in the added line type; then the anchorage ground.
            f.Arc(10.0, 30.0, 25.0, 4.4286, 5.3559);
            c.SetPropLineType(fed.arcLineType);
            f.Polyline(fed.arcLineType, {{10.0, 30.0}, {3.0, 6.0}});
            f.Polyline(fed.arcLineType, {{10.0, 30.0}, {25.0, 10.0}});
            c.SetPropLineType(-1);
            f.Arc(10.0, 30.0, 28.0, 4.4286, 5.3559);
            break;
        case 1:
            f.Text("盛土", 8.0, 8.0, 5.0, 0.0, 6);
            f.Text("岩盤", 30.0, 4.0, 5.0, 0.0, 6);
            break;
        case 4:
            if (options.slopeRanges) {
                f.Polyline(-1, {{10.0, 5.0}, {25.0, 20.0}});
                f.Polyline(-1, {});
            }
            break;
        case 3:
            // The shown result enters its structures on layer 2.
            c.SetPropLayer(2);
            f.Layer(2);
            f.Polyline(-1, {{15.0, 10.0}, {5.0, 6.0}});
            f.Polyline(-1, {{20.0, 15.0}, {10.0, 11.0}});
            break;
        case 5:
            // Axes from (0, 0) to (40, 30), values every 40 and 30.
            f.Segment(0.0, 0.0, 40.0, 0.0);
            f.Segment(0.0, 0.0, 0.0, 30.0);
            f.Segment(0.0, 0.0, 0.0, -1.0);
            f.Text("0", 0.0, -1.2, 5.0, 1.57, 18);
            f.Segment(40.0, 0.0, 40.0, -1.0);
            f.Text("40", 40.0, -1.2, 5.0, 1.57, 18);
            f.Segment(0.0, 0.0, -1.0, 0.0);
            f.Text("0", -1.2, 0.0, 5.0, 0.0, 18);
            f.Segment(0.0, 30.0, -1.0, 30.0);
            f.Text("30", -1.2, 30.0, 5.0, 0.0, 18);
            break;
        case 6:
            // T = cy + H2 - 2 = 15 + 29.7 - 2.
            f.Text(options.title, 20.0, 42.7, 20.0, 0.0, 6);
            break;
        case 7:
            f.Text("必要抑止力 Pr = 125.0 (kN/m)", 20.0, 37.7, 5.0, 0.0, 6);
            break;
        case 9:
            f.Segment(0.0, -2.0, 4.0, -2.0);
            f.Text("DL = -2.0", 2.0, -2.0, 5.0, 0.0, 14);
            f.Segment(40.0, -2.0, 36.0, -2.0);
            f.Text("DL = -2.0", 38.0, -2.0, 5.0, 0.0, 14);
            break;
        case 10:
            // W2 = 0.1 x 841 / 2 = 42.05, H2 = 0.1 x 594 / 2 = 29.7.
            f.Polyline(-1, {{62.05, 44.7}, {-22.05, 44.7}, {-22.05, -14.7}, {62.05, -14.7}, {62.05, 44.7}});
            break;
        default:
            break;
        }
    }

    // Annotations of the result, each item on its own layer 3.
    c.SetPropLayer(3);
    f.Layer(3);
    f.Text("第1段", 16.0, 11.0, 3.0, 0.0, 18);
    c.SetPropLayer(3);
    f.Text("第2段", 21.0, 16.0, 3.0, 0.0, 18);

    // Leader from (15, 10), shoulder 3 up and to the right: "アンカー工" is 10
    // bytes in cp932, so the shoulder ends floor(round(10 / 2) x 0.5) = 2 m
    // from the tip; its second text 0.3 m under the shoulder, code 16.
    c.SetPropLayer(3);
    c.CreateArrow("アンカー工", 3.0, 3.0, 0.0);
    c.AddPoint(15.0, 10.0);
    c.AddPoint(16.0, 13.0);
    c.AddPoint(17.0, 13.0);
    c.EntryShape();
    f.Entered();
    f.Text("2段", 16.0, 12.7, 3.0, 0.0, 16);

    // Dimension between the anchor heads, 2 m off at angle 0 on a slope
    // falling toward smaller x: both ends shifted by (0, 2).
    c.SetPropLayer(3);
    c.CreateSizeLine2(15.0, 12.0, 20.0, 17.0, 15.0, 10.0, 20.0, 15.0, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 3.0);
    c.EntryShape();
    f.Entered();

    // Angle of the upper anchor to the horizontal at its head; its value at
    // the midpoint of A (12, 10) and B (12.5, 9), 0.3 m to the right.
    c.SetPropLayer(3);
    c.CreateSizeAngle2(15.0, 10.0, 11.0, 10.0, 10.0, 8.0, 12.0, 10.0, 12.5, 9.0, 0, 1, 0, " ", 3.0);
    c.EntryShape();
    f.Entered();
    c.SetPropLayer(3);
    f.Text("21.8°", 12.55, 9.5, 3.0, 0.0, 0);

    c.ZoomSizeInit();
    c.UpdateView();
    return fed;
}

} // namespace tarvek::cad::export_sequence
