/*
 * Checks the composed section drawing, its sheet and the slip surface export by comparing recorded
 * control calls with lists worked out by hand. The composition tests build a CadDrawingFixture,
 * change its section, settings or input, and call compose with the layers to switch on. layerCalls
 * then cuts out what one layer received, and cadDrawingExpectNear compares names, texts and
 * numbers in order. An added, missing or moved call therefore fails a test just as a wrong
 * coordinate does.
 */
#include "main/cadlink/export/CadExportDrawing.h"

#include "main/cadlink/export/CadExportSettings.h"
#include "main/cadlink/export/tests/CadExportRecorder.h"
#include "main/data/SectionData.h"
#include "main/section/engine/SlideShapeExport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

using test::CadExportCall;
using test::CadExportRecorder;

// The section of these tests: display range x 0..40, y 0..30 (centre
// (20, 15)); ground (0, 5) (10, 5) (25, 20) (40, 20); one strata line.
section::SlopeSection cadDrawingSection()
{
    section::SlopeSection s;
    s.SectionDrawRange.XBoundA = 0.0;
    s.SectionDrawRange.XBoundB = 40.0;
    s.SectionDrawRange.YBoundA = 0.0;
    s.SectionDrawRange.YBoundB = 30.0;
    const std::vector<section::typPoint2D> ground = {{0, 5}, {10, 5}, {25, 20}, {40, 20}};
    for (std::size_t i = 0; i < ground.size(); ++i)
        s.SectionLines(static_cast<int>(i), 0) = ground[i];
    // The count decides how many points of a line are used; setting points without it would leave
    // the line empty.
    s.SectionLineCounts[0] = 4;
    s.SectionLines(0, 3) = {0, 2};
    s.SectionLines(1, 3) = {40, 12};
    s.SectionLineCounts[3] = 2;
    return s;
}

// Turns layer numbers into the array of checks: the listed layers get 1 and the others 0.
std::array<std::int16_t, kCadLayerCount> cadDrawingOnly(std::initializer_list<int> layers)
{
    std::array<std::int16_t, kCadLayerCount> out{};
    for (const int n : layers)
        out[static_cast<std::size_t>(n)] = 1;
    return out;
}

// The input holds references to the other members, so a test can change the section or the state
// after construction and the next compose sees it. For the same reason a copied fixture would
// still work on the members of the first one.
struct CadDrawingFixture {
    CadExportRecorder target;
    CadExportRecorder preview;
    section::SlopeSection section = cadDrawingSection();
    CadStrataPolygons strata;
    CadExportState state;
    std::int16_t active = 0;
    CadComposeSettings settings;
    // Declared last because it binds to the members above. The empty braces stand for
    // RedrawResult, so no result is shown unless a test sets one.
    CadComposeInput in{target, &preview, section, strata, state, active, 150.0f, {}, "/private/tmp/dr.dvx"};

    // Replaces the layer checks on each call; other settings keep what the test gave them.
    CadComposeOutcome compose(std::initializer_list<int> layers)
    {
        settings.LayerChecks = cadDrawingOnly(layers);
        return ComposeDrawing(in, settings);
    }

    // The calls that fill layer n: after its SetPropLineType(-1), up to the
    // next layer's set-up or the end of the layers.
    std::vector<CadExportCall> layerCalls(int n) const
    {
        const std::vector<CadExportCall>& c = target.calls;
        std::size_t i = 0;
        // Finds the layer by the number in the first recorded value, since the layers are not set
        // up in numeric order.
        while (i < c.size() && !(c[i].name == "SetLayerName" && c[i].values[0] == n))
            ++i;
        while (i < c.size() && !(c[i].name == "SetPropLineType" && c[i].values[0] == -1))
            ++i;
        std::vector<CadExportCall> out;
        // Steps past the SetPropLineType call itself. When the layer was never set up, the index
        // is already at the end and the result is empty.
        for (++i; i < c.size(); ++i) {
            // The last layer has no following set-up, so the closing zoom or view update ends its
            // block. Annotations are entered after all layers and would count as part of layer 10.
            if (c[i].name == "SetLayerName" || c[i].name == "UpdateView" || c[i].name == "ZoomSizeInit")
                break;
            out.push_back(c[i]);
        }
        return out;
    }
};

std::vector<std::string> cadDrawingNames(const std::vector<CadExportCall>& calls)
{
    std::vector<std::string> names;
    for (const CadExportCall& c : calls)
        names.push_back(c.name);
    return names;
}

CadExportCall cadDrawingText(const std::string& text, double x, double y, double size, double code, double angle = 0.0)
{
    // The size is recorded twice, followed by a 0, the angle and the alignment code. An expected
    // text must keep this order, as the values are compared by position.
    return {"CreateText", text, {x, y, size, size, 0.0, angle, code}};
}

// Gives the calls of one polyline, a CreateLine, one AddPoint for each point and a closing
// EntryShape, so two points make four calls.
std::vector<CadExportCall> cadDrawingLine(std::vector<std::pair<double, double>> points)
{
    std::vector<CadExportCall> out{{"CreateLine", "", {}}};
    for (const auto& [x, y] : points)
        out.push_back({"AddPoint", "", {x, y}});
    out.push_back({"EntryShape", "", {}});
    return out;
}

void cadDrawingAppend(std::vector<CadExportCall>& to, const std::vector<CadExportCall>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

void cadDrawingExpectNear(const std::vector<CadExportCall>& actual, const std::vector<CadExportCall>& expected)
{
    // Has to stop here on a mismatch, because the loop indexes both lists by the same number.
    // ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(actual.size(), expected.size()) << "calls";
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << "call " << i;
        EXPECT_EQ(actual[i].text, expected[i].text) << "call " << i;
        // The value counts must agree before the inner loop reads both vectors by one index.
        ASSERT_EQ(actual[i].values.size(), expected[i].values.size()) << "call " << i;
        for (std::size_t v = 0; v < actual[i].values.size(); ++v)
            EXPECT_NEAR(actual[i].values[v], expected[i].values[v], 1e-9) << "call " << i << " value " << v;
    }
}

TEST(CadExportDrawing, SheetOfPaperAndScale)
{
    struct Case {
        int paper;
        int scale;
        double w2, h2, t, f;
    };
    // Half a side in metres is the paper side in millimetres times the denominator, divided by
    // 2000. For A1 at 1:100 that is 841 * 100 / 2000 = 42.05 and 594 * 100 / 2000 = 29.7, and the
    // top line is 15 + 29.7 - 2 = 42.7. The 2 m margin does not follow the scale: A4 at 1:10 has
    // only 1.05 above the centre, so its top line, 14.05, lies below the centre.
    const Case cases[] = {
        {1, 3, 42.05, 29.7, 42.7, 1.0},   // A1 at 1:100
        {3, 0, 210.0, 148.5, 161.5, 0.1}, // A3 at 1:1000
        {4, 6, 1.485, 1.05, 14.05, 10.0}, // A4 at 1:10
        {12, 4, 8.825, 6.25, 19.25, 2.0}, // ISO B4 at 1:50
    };
    const section::SlopeSection s = cadDrawingSection();
    for (const Case& c : cases) {
        const CadSheet sheet = ComputeCadSheet(s, c.paper, c.scale);
        EXPECT_DOUBLE_EQ(sheet.Cx, 20.0);
        EXPECT_DOUBLE_EQ(sheet.Cy, 15.0);
        EXPECT_NEAR(sheet.W2, c.w2, 1e-9) << c.paper << " " << c.scale;
        EXPECT_NEAR(sheet.H2, c.h2, 1e-9) << c.paper << " " << c.scale;
        EXPECT_NEAR(sheet.T, c.t, 1e-9) << c.paper << " " << c.scale;
        EXPECT_DOUBLE_EQ(CadSizeFactor(c.scale), c.f);
    }
}

TEST(CadExportDrawing, ReversedDisplayRangeGivesTheSameSheet)
{
    section::SlopeSection s = cadDrawingSection();
    // Only the x bounds change places. The sheet must sort them, so that XMin stays below XMax and
    // the centre does not move.
    std::swap(s.SectionDrawRange.XBoundA, s.SectionDrawRange.XBoundB);
    const CadSheet sheet = ComputeCadSheet(s, 1, 3);
    EXPECT_DOUBLE_EQ(sheet.XMin, 0.0);
    EXPECT_DOUBLE_EQ(sheet.XMax, 40.0);
    EXPECT_DOUBLE_EQ(sheet.Cx, 20.0);
}

TEST(CadExportDrawing, AllLayersOffSetsUpTheElevenLayersOnly)
{
    CadDrawingFixture f;
    f.settings.Initialise = true;
    f.compose({});

    // With every layer off the set-up calls remain, and their order is part of what is checked:
    // the line types are added before the layers refer to them. The last two values of the
    // coordinate call are the section's centre (20, 15), and the scale is the denominator 100.
    std::vector<CadExportCall> expected = {
        {"Initialize", "", {}},
        {"SetDefaultLineType", "", {}},
        {"AddLineType", "円弧R", {2, 1, 0xFF00FF, 0xFF00FF}},
        {"AddLineType", "枠線", {0, 4, 0x00FFFF, 0x00FFFF}},
        {"SetPaperInfo", "", {1, 1, 10.0, 0, 0}},
        {"SetCoordSpacifyRealscale", "", {1, 0.0, 0.0, 20.0, 15.0}},
        {"SetPropScale", "", {100}},
    };
    // Listed in composition order, with 4 ahead of 2. Layer 10 expects line type 10 here, while
    // the settings table only holds the marker kCadFrameLineType for it.
    const struct {
        int n;
        const char* names;
        int lineType;
    } layers[] = {
        {0, "地形線|Tikeisen", 1},         {1, "地層名|Tisoumei", 1},
        {4, "のり面範囲|Norimen", 1},      {2, "構造物|Kouzoubutsu", 1},
        {3, "旗揚げ|Kouzoubutsu-Text", 0}, {5, "目盛線|Grid", 8},
        {6, "タイトル|Title", 1},          {7, "抑止力|Pr", 1},
        {8, "土質表|TisouTable", 1},       {9, "DL標高|DL-Line", 1},
        {10, "用紙枠|Paper", 10},
    };
    for (const auto& l : layers) {
        expected.push_back({"SetLayerName", l.names, {static_cast<double>(l.n)}});
        expected.push_back({"SetDependLinetypeId", "", {static_cast<double>(l.n), static_cast<double>(l.lineType)}});
        // Layer 3 is set up without being made current; what is redrawn in its block chooses its
        // layer itself.
        if (l.n != 3)
            expected.push_back({"SetPropLayer", "", {static_cast<double>(l.n)}});
        // This call closes each set-up, and layerCalls relies on it to find where the filling
        // starts.
        expected.push_back({"SetPropLineType", "", {-1}});
    }
    expected.push_back({"UpdateView", "", {}});
    expected.push_back({"SaveFile", "/private/tmp/dr.dvx", {}});
    cadDrawingExpectNear(f.target.calls, expected);

    // The preview gets no drawing calls of its own: it is initialised, loads the file the target
    // has just saved, and is then refreshed.
    cadDrawingExpectNear(f.preview.calls, {{"Initialize", "", {}},
                                           {"SetMouseWheel", "", {-1}},
                                           {"LoadFile", "/private/tmp/dr.dvx", {}},
                                           {"UpdateView", "", {}}});
}

TEST(CadExportDrawing, LaterCompositionsEmptyBothControlsAndZoomOnlyWhenAsked)
{
    CadDrawingFixture f;
    f.settings.Zoom = true;
    f.compose({});
    // Initialise is left false, so the control is emptied rather than set up anew.
    EXPECT_EQ(f.target.calls.front().name, "DeleteAll");
    const std::vector<std::string> names = cadDrawingNames(f.target.calls);
    // Takes the last three calls. Zooming comes before the view update, and the file is saved
    // after both.
    const std::vector<std::string> tail(names.end() - 3, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"ZoomSizeInit", "UpdateView", "SaveFile"}));
    // The preview has its mouse wheel setting made only when it is initialised, so that call is
    // absent here.
    EXPECT_EQ(cadDrawingNames(f.preview.calls),
              (std::vector<std::string>{"DeleteAll", "LoadFile", "ZoomSizeInit", "UpdateView"}));
}

TEST(CadExportDrawing, TitleForceDatumAndPaperFrame)
{
    struct Case {
        const char* what;
        int scale;
        float pr;
        double dl;
        std::string title;
        std::vector<CadExportCall> title6, force7, datum9, frame10;
    };
    std::vector<CadExportCall> datum;
    // One line runs inward from each end of the display range, 4 m long, and the text sits at its
    // middle, x = 2 and x = 38. The level is drawn at its exact height 12.36, but the text rounds
    // it to one decimal, 12.4.
    cadDrawingAppend(datum, cadDrawingLine({{0, 12.36}, {4, 12.36}}));
    datum.push_back(cadDrawingText("DL = 12.4", 2, 12.36, 5, 14));
    datum.push_back({"EntryShape", "", {}});
    cadDrawingAppend(datum, cadDrawingLine({{40, 12.36}, {36, 12.36}}));
    datum.push_back(cadDrawingText("DL = 12.4", 38, 12.36, 5, 14));
    datum.push_back({"EntryShape", "", {}});
    std::vector<CadExportCall> datumSmall;
    // At 1:1000 the text shrinks to 5 * 0.1 = 0.5, while the lines keep their length of 4 m.
    cadDrawingAppend(datumSmall, cadDrawingLine({{0, -5}, {4, -5}}));
    datumSmall.push_back(cadDrawingText("DL = -5.0", 2, -5, 0.5, 14));
    datumSmall.push_back({"EntryShape", "", {}});
    cadDrawingAppend(datumSmall, cadDrawingLine({{40, -5}, {36, -5}}));
    datumSmall.push_back(cadDrawingText("DL = -5.0", 38, -5, 0.5, 14));
    datumSmall.push_back({"EntryShape", "", {}});
    // The title stands on the top line and the force 5 m below it, 42.7 and 37.7 at 1:100. At
    // 1:1000 the half height is 297, which gives 310 and 305. The frame is the centre plus and
    // minus the half sides, from the top right corner over the top left and back to its start, so
    // it takes five points. An empty title still enters a text, and a force of 0 is still written
    // out.
    const Case cases[] = {
        {"A1 at 1:100",
         3,
         150.0f,
         12.36,
         "標準断面図",
         {cadDrawingText("標準断面図", 20, 42.7, 20, 6), {"EntryShape", "", {}}},
         {cadDrawingText("必要抑止力 Pr = 150.0 (kN/m)", 20, 37.7, 5, 6), {"EntryShape", "", {}}},
         datum,
         cadDrawingLine({{62.05, 44.7}, {-22.05, 44.7}, {-22.05, -14.7}, {62.05, -14.7}, {62.05, 44.7}})},
        {"A1 at 1:1000, no force, an empty title",
         0,
         0.0f,
         -5.0,
         "",
         {cadDrawingText("", 20, 310.0, 2, 6), {"EntryShape", "", {}}},
         {cadDrawingText("必要抑止力 Pr = 0.0 (kN/m)", 20, 305.0, 0.5, 6), {"EntryShape", "", {}}},
         datumSmall,
         cadDrawingLine({{440.5, 312.0}, {-400.5, 312.0}, {-400.5, -282.0}, {440.5, -282.0}, {440.5, 312.0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case, so no recorded calls of the case before are mixed in.
        CadDrawingFixture f;
        f.in.RequiredForce = c.pr;
        f.settings.ScaleIndex = c.scale;
        f.settings.Title = c.title;
        f.settings.DatumLevel = c.dl;
        f.compose({6, 7, 9, 10});
        cadDrawingExpectNear(f.layerCalls(6), c.title6);
        cadDrawingExpectNear(f.layerCalls(7), c.force7);
        cadDrawingExpectNear(f.layerCalls(9), c.datum9);
        cadDrawingExpectNear(f.layerCalls(10), c.frame10);
    }
}

TEST(CadExportDrawing, GroundLayerDrawsTheLinesAndTheSlipSurface)
{
    CadDrawingFixture f;
    // the slip surface, straight throughout; the anchorage ground hidden;
    // strata line 2 hidden as well
    f.section.SectionLines(0, 1) = {5, 5};
    f.section.SectionLines(1, 1) = {30, 20};
    f.section.SectionLineCounts[1] = 2;
    // The hidden coordinate in the first point hides the whole line, even though its second point
    // is an ordinary one and its count is 2.
    f.section.SectionLines(0, 4) = {section::kHiddenLineCoordinate, 0};
    f.section.SectionLines(1, 4) = {3, 3};
    f.section.SectionLineCounts[4] = 2;
    const CadComposeOutcome outcome = f.compose({0});
    EXPECT_FALSE(outcome.StrataNotice);

    std::vector<CadExportCall> expected = cadDrawingLine({{0, 5}, {10, 5}, {25, 20}, {40, 20}});
    cadDrawingAppend(expected, cadDrawingLine({{0, 2}, {40, 12}}));
    expected.push_back({"SetPropLineType", "", {3}});
    cadDrawingAppend(expected, cadDrawingLine({{5, 5}, {30, 20}}));
    cadDrawingExpectNear(f.layerCalls(0), expected);
    // the strata were recognised anew (the window's set was empty)
    EXPECT_GT(f.strata.Count, 0);
    // Inner points and vertex lists are read by the same index, so both must have the same length.
    EXPECT_EQ(f.strata.Polygons.Inner.size(), f.strata.Polygons.Vertices.size());
}

TEST(CadExportDrawing, GroundLayerWithoutAGroundSurfaceSaysSoAndKeepsThePolygons)
{
    CadDrawingFixture f;
    // A single point makes no ground surface, so the rebuild answers with its notice instead of
    // polygons.
    f.section.SectionLineCounts[0] = 1;
    f.strata.Count = 1;
    f.strata.Polygons.Inner = {{1, 1}};
    f.strata.Polygons.Vertices = {{{0, 0}, {1, 0}, {1, 1}}};
    const CadComposeOutcome outcome = f.compose({0});
    ASSERT_TRUE(outcome.StrataNotice);
    EXPECT_EQ(outcome.StrataNotice->text, "地表線が入力されていません。");
    // The polygon entered above must survive the failed rebuild, because the strata names and the
    // soil table read the same set.
    EXPECT_EQ(f.strata.Count, 1);
}

TEST(SlideShapeExport, StraightRunsArcsAndTheirRadii)
{
    std::vector<section::typSlidePoint> shape(4);
    shape[0].X = 0;
    shape[1].X = 10;
    shape[1].ArcStart = 1;
    // The arc runs from point 1 at x = 10 to point 2 at x = 20, around (15, 0) with radius 5, from
    // pi to 2 pi.
    shape[1].Arc = {15, 0, 5, std::numbers::pi, 2 * std::numbers::pi};
    shape[2].X = 20;
    shape[3].X = 30;
    CadExportRecorder r;
    // The answer equals the number of points passed in. The 9 is the line type the two radii are
    // drawn with.
    EXPECT_EQ(section::ExportSlideShape(r, shape, 9), 4);

    std::vector<CadExportCall> expected = {{"SetPropLineType", "", {3}}};
    cadDrawingAppend(expected, cadDrawingLine({{0, 0}, {10, 0}}));
    // The straight run ends where the arc begins, and the line type is set again for each piece.
    expected.push_back({"SetPropLineType", "", {3}});
    expected.push_back({"CreateArc", "", {15, 0, 5, std::numbers::pi, 2 * std::numbers::pi}});
    expected.push_back({"EntryShape", "", {}});
    // The radii go from the centre to both ends of the arc, under their own line type, so type 3
    // has to be set again before the next straight run.
    expected.push_back({"SetPropLineType", "", {9}});
    cadDrawingAppend(expected, cadDrawingLine({{15, 0}, {10, 0}}));
    cadDrawingAppend(expected, cadDrawingLine({{15, 0}, {20, 0}}));
    expected.push_back({"SetPropLineType", "", {3}});
    cadDrawingAppend(expected, cadDrawingLine({{20, 0}, {30, 0}}));
    cadDrawingExpectNear(r.calls, expected);
}

TEST(SlideShapeExport, AnArcFirstAndAnEmptyLine)
{
    // With the arc at the first point there is no straight run before it, so CreateArc must follow
    // the first line type directly, without an empty polyline in between.
    std::vector<section::typSlidePoint> shape(2);
    shape[0].ArcStart = 1;
    shape[0].Arc = {0, 10, 10, 0, 1};
    shape[1].X = 10;
    shape[1].Y = 10;
    CadExportRecorder r;
    EXPECT_EQ(section::ExportSlideShape(r, shape, 9), 2);
    const std::vector<std::string> names = cadDrawingNames(r.calls);
    EXPECT_EQ(names.front(), "SetPropLineType");
    EXPECT_EQ(names[1], "CreateArc");

    CadExportRecorder empty;
    // No points means no calls at all, not even a line type.
    EXPECT_EQ(section::ExportSlideShape(empty, {}, 9), 0);
    EXPECT_TRUE(empty.calls.empty());
}

TEST(CadExportDrawing, StrataNamesAndSoilTableFromTheWindowsPolygons)
{
    CadDrawingFixture f;
    f.strata.Count = 3;
    // Three strata, of which the second gets the soil class -1 below. It must appear in neither
    // the names nor the table.
    f.strata.Polygons.Inner = {{5, 2}, {30, 10}, {12, 1}};
    // The vertex lists may stay empty, since the ground layer is off and nothing is rebuilt; only
    // their number has to match the inner points.
    f.strata.Polygons.Vertices.resize(3);
    f.section.StrataSettings.SoilClass[0] = 1;
    f.section.StrataSettings.SoilClass[1] = -1;
    f.section.StrataSettings.SoilClass[2] = 2;
    f.section.StrataSettings.Name[0] = "粘土";
    f.section.StrataSettings.Name[1] = "砂";
    f.section.StrataSettings.Name[2] = "礫";
    f.compose({1, 8});

    // Each name is written at the inner point of its polygon, and the second polygon is passed
    // over.
    cadDrawingExpectNear(f.layerCalls(1), {cadDrawingText("粘土", 5, 2, 5, 6),
                                           {"EntryShape", "", {}},
                                           cadDrawingText("礫", 12, 1, 5, 6),
                                           {"EntryShape", "", {}}});

    // X = 20 - 42.05 + 4 = -18.05, T = 42.7
    const std::vector<CadExportCall> table = f.layerCalls(8);
    // Texts and lines alternate in the table, so they are sorted into two lists and compared
    // separately.
    std::vector<CadExportCall> texts;
    std::vector<CadExportCall> lines;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == "CreateText")
            texts.push_back(table[i]);
        // A table line has exactly two points, recorded directly after its CreateLine, so the next
        // two calls hold its ends.
        if (table[i].name == "CreateLine")
            lines.push_back(
                {"Line",
                 "",
                 {table[i + 1].values[0], table[i + 1].values[1], table[i + 2].values[0], table[i + 2].values[1]}});
    }
    const double x = -18.05;
    // The heading and header texts come first, 15 in all, then six texts for each stratum. Rows
    // are 1 m apart, at 34.9 and 33.9, so the left-out stratum leaves no gap, but the third keeps
    // its number 3. The values use alignment code 2 and the other texts code 6.
    const std::vector<CadExportCall> expectedTexts = {
        cadDrawingText("土質定数", x + 9, 38.4, 5, 6),      cadDrawingText("No.", x + 1, 36.9, 5, 6),
        cadDrawingText("地層名", x + 4.75, 36.9, 5, 6),     cadDrawingText("湿潤重量", x + 8.75, 36.9, 5, 6),
        cadDrawingText("飽和重量", x + 11.25, 36.9, 5, 6),  cadDrawingText("粘着力", x + 13.75, 36.9, 5, 6),
        cadDrawingText("内部摩擦角", x + 16.5, 36.9, 5, 6), cadDrawingText("γt", x + 8.75, 36.4, 5, 6),
        cadDrawingText("γsat", x + 11.25, 36.4, 5, 6),      cadDrawingText("C", x + 13.75, 36.4, 5, 6),
        cadDrawingText("φ", x + 16.5, 36.4, 5, 6),          cadDrawingText("(kN/m3)", x + 8.75, 35.9, 5, 6),
        cadDrawingText("(kN/m3)", x + 11.25, 35.9, 5, 6),   cadDrawingText("(kN/m2)", x + 13.75, 35.9, 5, 6),
        cadDrawingText("(°)", x + 16.5, 35.9, 5, 6),        cadDrawingText("1", x + 1, 34.9, 5, 6),
        cadDrawingText("粘土", x + 4.75, 34.9, 5, 6),       cadDrawingText("0.00", x + 9.9, 34.9, 5, 2),
        cadDrawingText("0.00", x + 12.3, 34.9, 5, 2),       cadDrawingText("0.00", x + 14.7, 34.9, 5, 2),
        cadDrawingText("0.000", x + 17.6, 34.9, 5, 2),      cadDrawingText("3", x + 1, 33.9, 5, 6),
        cadDrawingText("礫", x + 4.75, 33.9, 5, 6),         cadDrawingText("0.00", x + 9.9, 33.9, 5, 2),
        cadDrawingText("0.00", x + 12.3, 33.9, 5, 2),       cadDrawingText("0.00", x + 14.7, 33.9, 5, 2),
        cadDrawingText("0.000", x + 17.6, 33.9, 5, 2),
    };
    cadDrawingExpectNear(texts, expectedTexts);
    // header rule, 7 header verticals, its bottom rule, two row rules, 7 body verticals
    ASSERT_EQ(lines.size(), 18u);
    cadDrawingExpectNear({lines[0]}, {{"Line", "", {x, 37.2, x + 18, 37.2}}});
    cadDrawingExpectNear({lines[8]}, {{"Line", "", {x, 35.2, x + 18, 35.2}}});
    cadDrawingExpectNear({lines[9]}, {{"Line", "", {x, 34.2, x + 18, 34.2}}});
    // The second row rule at 33.2 closes the table: 35.2 under the header, less 1 m for each of
    // the two rows.
    cadDrawingExpectNear({lines[10]}, {{"Line", "", {x, 33.2, x + 18, 33.2}}});
    // The body verticals start at the header rule again and run down to the last row rule, over
    // the header verticals drawn before.
    cadDrawingExpectNear({lines[11]}, {{"Line", "", {x, 37.2, x, 33.2}}});
    cadDrawingExpectNear({lines[17]}, {{"Line", "", {x + 18, 37.2, x + 18, 33.2}}});
}

TEST(CadExportDrawing, SoilTableWithoutStrataOnTheRight)
{
    CadDrawingFixture f;
    f.settings.SoilTableRight = true;
    f.compose({8});
    const std::vector<CadExportCall> table = f.layerCalls(8);
    int texts = 0;
    std::vector<CadExportCall> lastLine;
    for (std::size_t i = 0; i < table.size(); ++i) {
        texts += table[i].name == "CreateText" ? 1 : 0;
        // Overwritten by every line, so after the loop it holds the last one drawn.
        if (table[i].name == "CreateLine")
            lastLine = {table[i + 1], table[i + 2]};
    }
    // Without strata only the heading and header texts remain, and there are no row texts.
    EXPECT_EQ(texts, 15);
    // X = 20 + 42.05 - 22 = 40.05: the last body vertical ends at T - 7.5
    cadDrawingExpectNear(lastLine, {{"AddPoint", "", {58.05, 37.2}}, {"AddPoint", "", {58.05, 35.2}}});
}

TEST(CadExportDrawing, SlopeRangesOnTheirGroundPoints)
{
    CadDrawingFixture f;
    // Point numbers count from 1: number 2 is the second ground point, (10, 5). The third number
    // passed says whether the range follows the ground.
    auto set = [&](int r, std::int16_t a, std::int16_t b, std::int16_t follows) {
        f.section.SlopeRanges[static_cast<std::size_t>(r)].PointNo = {a, b};
        f.section.SlopeRanges[static_cast<std::size_t>(r)].NoriType = follows;
    };
    set(0, 2, 3, 0);  // straight
    set(1, 4, 1, 1);  // follows, first number above the second
    set(2, 1, 3, 1);  // follows
    set(3, 2, 2, 1);  // one point: no line
    set(4, 1, 9, 0);  // a point the ground does not have
    set(5, 0, 3, 0);  // not set
    set(10, 1, 2, 0); // not one of the user's ranges
    f.compose({4});
    // Range 0 joins points 2 and 3 directly. Range 1, given as 4 to 1, is drawn from point 1 up to
    // 4, and range 2 takes points 1 to 3. The other four ranges add nothing.
    std::vector<CadExportCall> expected = cadDrawingLine({{10, 5}, {25, 20}});
    cadDrawingAppend(expected, cadDrawingLine({{0, 5}, {10, 5}, {25, 20}, {40, 20}}));
    cadDrawingAppend(expected, cadDrawingLine({{0, 5}, {10, 5}, {25, 20}}));
    cadDrawingExpectNear(f.layerCalls(4), expected);
}

TEST(CadExportDrawing, AxesTicksAndValues)
{
    struct Case {
        const char* what;
        double ix, iy;
        int texts;
    };
    // An interval of 20 gives three x values, 0, 20 and 40, and two y values, 0 and 20, as 40 lies
    // above the range. An x interval of 0 or below leaves just the two y values. With 1e-6 the x
    // axis stops at kCadMaxTicks instead of drawing millions of ticks.
    const Case cases[] = {
        {"the default intervals", 20, 20, 5},
        {"no x interval", 0, 20, 2},
        {"a negative interval", -5, 20, 2},
        {"an interval too small: capped", 1e-6, 20, kCadMaxTicks + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CadDrawingFixture f;
        f.section.SectionDrawRange.LabelX = c.ix;
        f.section.SectionDrawRange.LabelY = c.iy;
        f.compose({5});
        const std::vector<CadExportCall> axes = f.layerCalls(5);
        int texts = 0;
        for (const CadExportCall& call : axes)
            texts += call.name == "CreateText" ? 1 : 0;
        EXPECT_EQ(texts, c.texts);
        // Two axis lines of four calls each, so the first eight calls are the same whatever the
        // intervals.
        std::vector<CadExportCall> start = cadDrawingLine({{0, 0}, {40, 0}});
        cadDrawingAppend(start, cadDrawingLine({{0, 0}, {0, 30}}));
        cadDrawingExpectNear(std::vector<CadExportCall>(axes.begin(), axes.begin() + 8), start);
    }

    CadDrawingFixture f;
    f.compose({5});
    std::vector<CadExportCall> expected = cadDrawingLine({{0, 0}, {40, 0}});
    cadDrawingAppend(expected, cadDrawingLine({{0, 0}, {0, 30}}));
    // Ticks are 1 m long and point away from the section, with the value 0.2 m beyond their end.
    // The x values are turned by 1.57, about a quarter turn in radians; the y values are not
    // turned.
    for (const double x : {0.0, 20.0, 40.0}) {
        cadDrawingAppend(expected, cadDrawingLine({{x, 0}, {x, -1}}));
        expected.push_back(cadDrawingText(x == 0 ? "0" : x == 20 ? "20" : "40", x, -1.2, 5, 18, 1.57));
        expected.push_back({"EntryShape", "", {}});
    }
    for (const double y : {0.0, 20.0}) {
        cadDrawingAppend(expected, cadDrawingLine({{0, y}, {-1, y}}));
        expected.push_back(cadDrawingText(y == 0 ? "0" : "20", -1.2, y, 5, 18));
        expected.push_back({"EntryShape", "", {}});
    }
    cadDrawingExpectNear(f.layerCalls(5), expected);
}

TEST(CadExportDrawing, AxisValuesInTheirShortestForm)
{
    CadDrawingFixture f;
    // The values start at the lower bound and step by the interval, so -12.5 is the first and 37.5
    // the last, because 50 would pass 40. The y interval of 100 leaves only the 0 at the start.
    f.section.SectionDrawRange.XBoundA = -12.5;
    f.section.SectionDrawRange.LabelX = 12.5;
    f.section.SectionDrawRange.LabelY = 100;
    f.compose({5});
    std::vector<std::string> texts;
    for (const CadExportCall& call : f.layerCalls(5)) {
        if (call.name == "CreateText")
            texts.push_back(call.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"-12.5", "0", "12.5", "25", "37.5", "0"}));
}

// A shown result: one structure line and one item of each kind.
void cadDrawingResult(layout::CadOutput& cad, layout::CadAnnotations& notes, std::int16_t& seenActive)
{
    // A value the case's flag does not take, so a test can tell from it that the redraw ran at
    // all.
    seenActive = -2;
    // A structure line is drawn only after asking for its layer. The annotations below are handed
    // over without asking, and the receiving side drops those of a layer that is off.
    if (cad.LayerExported(2)) {
        cad.SetPropLayer(2);
        cad.CreateLine();
        cad.AddPoint(1, 1);
        cad.AddPoint(2, 2);
        cad.EntryShape();
    }
    layout::CadFontItem text;
    text.x = 3;
    text.Y = 4;
    text.StringValue = "1段目";
    text.TextAlign = 16;
    text.LayerNo = 3;
    notes.AddFont(text);
    layout::CadArrowItem leader;
    leader.x = 0;
    leader.Y = 0;
    leader.offsetX = 1.5;
    leader.offsetY = 3;
    leader.StringValue1 = "abc";
    leader.LayerNo = 3;
    notes.AddArrow(leader);
    layout::CadSizeLineItem size;
    // A vertical distance of 10 m, from (0, 0) to (0, 10), with a matching angle of 90.
    size.X1 = 0;
    size.Y1 = 0;
    size.X2 = 0;
    size.Y2 = 10;
    size.dist = 0.8;
    size.Angle = 90;
    size.LayerNo = 3;
    notes.AddSizeLine(size);
    // Two marks that differ only in their alignment, so that the place of the angle text can be
    // compared for both.
    for (const std::int16_t align : {0, 2}) {
        layout::CadAngleItem angle;
        angle.x = 0;
        angle.Y = 0;
        angle.TopLeftX = 5;
        angle.TopLeftY = 0;
        angle.TopRightX = 0;
        angle.TopRightY = 5;
        angle.BottomLeftX = 0;
        angle.BottomLeftY = 0;
        angle.BottomRightX = 4;
        angle.BottomRightY = 0;
        angle.AngleValue = "30°";
        angle.TextAlign = align;
        angle.LayerNo = 3;
        notes.AddAngle(angle);
    }
}

TEST(CadExportDrawing, TheShownResultAndItsAnnotations)
{
    CadDrawingFixture f;
    std::int16_t seenActive = 0;
    f.in.RedrawResult = [&](layout::CadOutput& cad, layout::CadAnnotations& notes) {
        cadDrawingResult(cad, notes, seenActive);
        // Overwrites the -2 with the flag as it stands while the result is being drawn.
        seenActive = f.active;
    };
    f.settings.ScaleIndex = 4; // 1:50: sizes times 2
    f.compose({2, 3});
    // The flag is -1 during the redraw and 0 again once compose has returned.
    EXPECT_EQ(seenActive, -1);
    EXPECT_EQ(f.active, 0);

    // the structure comes in layer 3's block, on the layer it sets itself
    std::vector<CadExportCall> result = {{"SetPropLayer", "", {2}}};
    cadDrawingAppend(result, cadDrawingLine({{1, 1}, {2, 2}}));
    // The annotations do not show up in this block: they are collected in the lists and drawn
    // after the last layer.
    cadDrawingExpectNear(f.layerCalls(3), result);

    // after the layers: text, leader, dimension line, the two angle marks
    const std::vector<CadExportCall>& c = f.target.calls;
    std::size_t i = 0;
    while (i < c.size() && !(c[i].name == "SetLayerName" && c[i].values[0] == 10))
        ++i;
    // Skips the name, line type, layer and property calls of that set-up. Layer 10 is off here, so
    // the annotations follow at once.
    i += 4; // layer 10's set-up
    // Leaves out the final two calls, UpdateView and SaveFile; with zooming on there would be a
    // third.
    std::vector<CadExportCall> annotations(c.begin() + static_cast<std::ptrdiff_t>(i), c.end() - 2);
    std::vector<std::string> names = cadDrawingNames(annotations);
    // Every item sets its layer first. An angle mark makes two entities, the mark and its text,
    // each with a layer call of its own.
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "SetPropLayer", "CreateText",       "EntryShape", "SetPropLayer", "CreateArrow",     "AddPoint",
                  "AddPoint",     "AddPoint",         "EntryShape", "SetPropLayer", "CreateSizeLine2", "EntryShape",
                  "SetPropLayer", "CreateSizeAngle2", "EntryShape", "SetPropLayer", "CreateText",      "EntryShape",
                  "SetPropLayer", "CreateSizeAngle2", "EntryShape", "SetPropLayer", "CreateText",      "EntryShape"}));
    // The recorded 7 is the item's own size of 3.5 times the factor 2 of 1:50.
    cadDrawingExpectNear({annotations[1]}, {cadDrawingText("1段目", 3, 4, 7, 16)});
    EXPECT_DOUBLE_EQ(annotations[4].values[0], 7.0);   // the leader's mark size
    EXPECT_DOUBLE_EQ(annotations[10].values[15], 7.0); // the dimension's text height
    // The mark itself carries a single blank as its text, because the angle value is entered
    // separately by CreateText.
    cadDrawingExpectNear({annotations[13]}, {{"CreateSizeAngle2", " ", {0, 0, 5, 0, 0, 5, 0, 0, 4, 0, 0, 1, 0, 7}}});
    // Alignment 0 puts the text at x = 2.3 and alignment 2 at 1.7, 0.3 to either side of x = 2.
    cadDrawingExpectNear({annotations[16]}, {cadDrawingText("30°", 2.3, 0, 7, 0)});
    cadDrawingExpectNear({annotations[22]}, {cadDrawingText("30°", 1.7, 0, 7, 2)});
}

TEST(CadExportDrawing, ResultLayersOffLeaveStructuresAndListsOut)
{
    CadDrawingFixture f;
    std::int16_t seen = 0;
    f.in.RedrawResult = [&](layout::CadOutput& cad, layout::CadAnnotations& notes) {
        cadDrawingResult(cad, notes, seen);
    };
    f.compose({0, 1});
    EXPECT_EQ(seen, -2); // redrawn whatever the flags
    // The structure belongs to layer 2, which is off, so LayerExported answers no and nothing is
    // drawn.
    EXPECT_TRUE(f.layerCalls(3).empty());
    // The result did add its items, but all of them belong to layer 3, so the lists must stay
    // empty.
    EXPECT_EQ(f.state.CadFontList->Count(), 0);
    EXPECT_EQ(f.state.CadArrowList->Count(), 0);
    EXPECT_EQ(f.state.CadSizeLineList->Count(), 0);
    EXPECT_EQ(f.state.CadAngleList->Count(), 0);
}

TEST(CadExportDrawing, EachCompositionStartsWithNewLists)
{
    CadDrawingFixture f;
    std::int16_t seen = 0;
    f.in.RedrawResult = [&](layout::CadOutput& cad, layout::CadAnnotations& notes) {
        cadDrawingResult(cad, notes, seen);
    };
    f.compose({3});
    EXPECT_EQ(f.state.CadAngleList->Count(), 2);
    // Without a result nothing is added the second time, so any item counted below would be left
    // over from the first composition.
    f.in.RedrawResult = {};
    f.compose({3});
    EXPECT_EQ(f.state.CadFontList->Count(), 0);
    EXPECT_EQ(f.state.CadAngleList->Count(), 0);
    // The composition also copies the layer checks of its settings into the state, where the
    // annotation side looks them up.
    EXPECT_EQ(f.state.CadLayerOutput, cadDrawingOnly({3}));
}

TEST(CadExportDrawing, FlagBackToZeroWhenADrawingThrows)
{
    CadDrawingFixture f;
    // Throws in the middle of the layers, at a point where the flag is already -1.
    f.in.RedrawResult = [](layout::CadOutput&, layout::CadAnnotations&) { throw std::runtime_error("broken"); };
    // The exception must reach the caller, and the flag must be reset on the way out; a flag left
    // at -1 would say that a composition is still running.
    EXPECT_THROW(f.compose({2, 3}), std::runtime_error);
    EXPECT_EQ(f.active, 0);
}

TEST(CadExportDrawing, PreviewRoundTripFailures)
{
    struct Case {
        const char* what;
        std::int16_t save, load;
        bool failed;
        bool previewLoads;
    };
    // A result of 0 means failure for both calls. After a failed save the file is not loaded, so
    // the preview cannot show an older drawing as if it were the new one.
    const Case cases[] = {
        {"both succeed", 1, 1, false, true},
        {"the temporary drawing cannot be written", 0, 1, true, false},
        {"the preview cannot read it", 1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CadDrawingFixture f;
        f.target.saveFileResult = c.save;
        f.preview.loadFileResult = c.load;
        EXPECT_EQ(f.compose({}).PreviewFailed, c.failed);
        const std::vector<std::string> names = cadDrawingNames(f.preview.calls);
        EXPECT_EQ(std::count(names.begin(), names.end(), "LoadFile"), c.previewLoads ? 1 : 0);
        // The preview is refreshed last in all three cases, also when it received nothing.
        EXPECT_EQ(names.back(), "UpdateView");
    }
}

} // namespace
} // namespace tarvek::cadlink
