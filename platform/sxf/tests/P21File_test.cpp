// The AP202 file: a drawing of every kind carried so far written and read
// back equal, the forms of its chains worked by hand, the standards body's
// feature-comment sample carried through it, and damaged files refused
// naming the instance.
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/StepFile.h"
#include "platform/sxf/tests/SxfDocumentChecks.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tarvek::sxf {
namespace {

std::string changed(std::string bytes, const std::string& from, const std::string& to)
{
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

// The first rule of the AP202 file a written .p21 breaks, empty when none:
// a valid exchange structure (the strict parser: header, DATA, entity
// syntax, every reference resolving) whose lines end CRLF, whose first
// instance is the millimetre unit #10 and the rest numbered from 20 in
// steps of 10 in file order, every instance written after those it names,
// the sheet after the occurrences it lists, the layers after the sheet,
// INVISIBILITY last, points with six decimals and angles and scales with
// fifteen digits.
std::string breachOfWrittenP21(const std::string& bytes)
{
    StepFile step;
    try {
        step = readStepFile(bytes, "written.p21");
    } catch (const VbError& e) {
        return e.what();
    }
    for (std::size_t at = 0; (at = bytes.find('\n', at)) != std::string::npos; ++at) {
        if (at == 0 || bytes[at - 1] != '\r') {
            return "a line not ended by CRLF";
        }
    }
    if (step.instances.empty() || step.instances[0].id != 10 || !step.instances[0].complex) {
        return "the file does not begin with the unit #10";
    }
    std::size_t sheet = 0;
    for (std::size_t i = 1; i < step.instances.size(); ++i) {
        const StepInstance& inst = step.instances[i];
        if (inst.id != static_cast<std::int64_t>(10 + 10 * i)) {
            return "#" + std::to_string(inst.id) + " out of the order 20, 30, …";
        }
        std::string late;
        std::function<void(const StepValue&)> earlier = [&](const StepValue& v) {
            if (v.kind == StepValue::Kind::Reference && step.referenced(v).id >= inst.id) {
                late = "#" + std::to_string(inst.id) + " names #" + std::to_string(step.referenced(v).id) +
                       " written after it";
            }
            for (const StepValue& item : step.items(v)) {
                earlier(item);
            }
        };
        for (const StepEntity& e : step.entities(inst)) {
            for (const StepValue& v : step.params(e)) {
                earlier(v);
            }
        }
        if (!late.empty()) {
            return late;
        }
        const std::string_view head = step.name(step.entities(inst)[0]);
        if (head == "DRAWING_SHEET_REVISION") {
            sheet = i;
        }
        if (head == "PRESENTATION_LAYER_ASSIGNMENT" && sheet == 0) {
            return "a layer before the sheet";
        }
        if (head == "INVISIBILITY" && i + 1 != step.instances.size()) {
            return "INVISIBILITY not last";
        }
    }
    if (sheet == 0) {
        return "no sheet";
    }
    static const std::regex point("CARTESIAN_POINT\\(' ',\\((-?[0-9]+\\.[0-9]{6}),(-?[0-9]+\\.[0-9]{6})\\)\\)");
    static const std::regex scaled("SYMBOL_TARGET\\(' ',#[0-9]+,(-?[0-9.]+),(-?[0-9.]+)\\)");
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("CARTESIAN_POINT(") != std::string::npos && !std::regex_search(line, point)) {
            return "a point not written with six decimals: " + line;
        }
        std::smatch m;
        if (std::regex_search(line, m, scaled)) {
            for (int k = 1; k <= 2; ++k) {
                const std::string v = m[k].str();
                const std::size_t digits = v.size() - 1 - (v[0] == '-' ? 1 : 0);
                if (digits != 15) {
                    return "a scale not written with fifteen digits: " + line;
                }
            }
        }
    }
    return "";
}

SxfDocument smallDrawing()
{
    SxfDocument doc;
    doc.header.mode = "AP202_mode";
    doc.header.fileName = "small.p21";
    doc.header.timeStamp = "2026-12-29T12:00:00";
    doc.header.originatingSystem = "TARVEK14";
    doc.layers = {{"外形", true}, {"隠れ", false}};
    doc.preColours = {"red", "brown"};           // codes 2 and 10
    doc.userColours = {{255, 128, 0}};           // code 17
    doc.preLineTypes = {"continuous"};           // code 1
    doc.userLineTypes = {{"長破線", {10, 2.5}}}; // code 17
    doc.widths = {0.25, 0.3};                    // codes 3 and 11
    doc.fonts = {"ＭＳ 明朝"};
    doc.sheet.name = "一般図";
    doc.sheet.paper = 2;
    doc.sheet.orient = 0;
    doc.sheet.width = 420;
    doc.sheet.height = 594;
    const CurveAttr a{1, 2, 1, 3};
    const CurveAttr b{2, 17, 17, 11};
    doc.sheet.members = {
        Line{a, 10, 20, 40, 60},
        Polyline{b, {{0, 0}, {10, 0}, {10, 5.5}}},
        Circle{a, 100, 100, 12.5},
        Arc{b, 50, 50, 5, 1, 30, 270},
        Ellipse{a, 0, 0, 20, 10, 45},
        EllipseArc{b, 5, 5, 8, 4, 0, 120, 10, 200},
        Spline{a, 1, {{0, 0}, {1, 2}, {3, 2}, {4, 0}}},
        TextString{1, 10, {1, "アンカー径φ32", 100, 200, 10, 70, 1.5, 0, 0, 9, 1}},
        TextString{2, 17, {1, "縦書き", -5, 7.25, 3.5, 10.5, 0, 30, 15, 5, 2}},
        TextString{1, 2, {1, "基準", 1, 2, 4, 8, 0, 90, 0, 2, 1}},
    };
    return doc;
}

TEST(P21Features, EveryKindCarriedWritesAndReadsBackEqual)
{
    const SxfDocument doc = smallDrawing();
    const std::string bytes = writeP21(doc);
    // A valid exchange structure: the strict parser refuses a reference that
    // names nothing.
    const StepFile step = readStepFile(bytes, "small.p21");
    EXPECT_EQ(step.header.mode, "AP202_mode");
    EXPECT_EQ(step.count("INVISIBILITY"), 1U);
    const SxfDocument back = readP21(bytes, "small.p21");
    EXPECT_EQ(back.header, doc.header);
    EXPECT_EQ(back.layers, doc.layers);
    EXPECT_EQ(back.preColours, doc.preColours);
    EXPECT_EQ(back.userColours, doc.userColours);
    EXPECT_EQ(back.preLineTypes, doc.preLineTypes);
    EXPECT_EQ(back.userLineTypes, doc.userLineTypes);
    EXPECT_EQ(back.widths, doc.widths);
    EXPECT_EQ(back.fonts, doc.fonts);
    ASSERT_EQ(back.sheet.members.size(), doc.sheet.members.size());
    for (std::size_t i = 0; i < doc.sheet.members.size(); ++i) {
        EXPECT_EQ(back.sheet.members[i], doc.sheet.members[i]) << "member " << i;
    }
    EXPECT_EQ(back, doc);
}

TEST(P21Features, WritesTheChainsTheFormatGives)
{
    const std::string bytes = writeP21(smallDrawing());
    const char* const expected[] = {
        "FILE_DESCRIPTION(('SCADEC level2 AP202_mode'),\r\n\t\t'2;1');",
        "DATA;\r\n#10=(\r\nLENGTH_UNIT()\r\nNAMED_UNIT(*)\r\nSI_UNIT(.MILLI.,.METRE.)\r\n);\r\n#20=",
        // codes 1-8 by name, 9-16 and user colours as RGB to fifteen digits, the leading 0 one of
        // them: 192/255 = 0.752941176470588…, 128/255 = 0.501960784313725…, 64/255 = 0.250980392156862…
        "#20=DRAUGHTING_PRE_DEFINED_COLOUR('red');",
        "#30=COLOUR_RGB('$$SXF_brown',0.75294117647059,0.50196078431373,0.25098039215686);",
        "#40=COLOUR_RGB('',1.00000000000000,0.50196078431373,0.00000000000000);",
        "#50=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');",
        "#60=CURVE_STYLE_FONT_PATTERN(10.000000,2.500000);",
        "LENGTH_MEASURE_WITH_UNIT(POSITIVE_LENGTH_MEASURE(0.250000),#10);",
        // the line: end, start, direction (40-10, 60-20) unnormalised, trimmed from the start
        "#70=CURVE_STYLE_FONT('\\X2\\957778347DDA\\X0\\',(#60));",
        "#120=CARTESIAN_POINT(' ',(40.000000,60.000000));\r\n#130=CARTESIAN_POINT(' ',(10.000000,20.000000));\r\n"
        "#140=DIRECTION(' ',(30.000000,40.000000));\r\n#150=VECTOR(' ',#140,1.000000);\r\n"
        "#160=LINE(' ',#130,#150);\r\n#170=TRIMMED_CURVE(' ',#160,(#130),(#120),.T.,.CARTESIAN.);",
        // the clockwise arc from 30° (π/6 = 0.5235987755982988…) to 270° (3π/2 = 4.712388980384689…)
        "(PARAMETER_VALUE(0.52359877559830)),(PARAMETER_VALUE(4.71238898038469)),.F.,.PARAMETER.);",
        // the ellipse's axis at 45°: cos = sin = 0.7071067811865475…
        "DIRECTION(' ',(0.70710678118655,0.70710678118655));",
        "BEZIER_CURVE(' ',3,(",
        "),.UNSPECIFIED.,.F.,.U.);",
        // the top-right text of height 10 at (100,200) stands 10 lower at (100,190)
        "CARTESIAN_POINT(' ',(100.000000,190.000000));",
        "TEXT_LITERAL_WITH_EXTENT('$$SXF_topline right','\\X2\\30A230F330AB30FC5F8403C6\\X0\\32',",
        "'baseline right',.RIGHT.,",
        "BOX_HEIGHT(10.000000),BOX_WIDTH(8.000000),BOX_SLANT_ANGLE(0.00000000000000)",
        // the vertical middle-centre text at 30°, height 3.5: moved back ½h = 1.75 along its up
        // direction (−sin 30°, cos 30°): x = −5 + 0.875 = −4.125, y = 7.25 − 1.515544 = 5.734456
        "CARTESIAN_POINT(' ',(-4.125000,5.734456));",
        "'baseline centre',.DOWN.,",
        // the bottom-centre text at 90°, height 4: moved ½h = 2 along (−1, 0): (−1, 2)
        "CARTESIAN_POINT(' ',(-1.000000,2.000000));",
        "DRAWING_SHEET_REVISION('A2_vertical',(",
        "PLANAR_BOX(' ',420.000000,594.000000,",
        "DRAUGHTING_TITLE((",
        "PRESENTATION_LAYER_ASSIGNMENT('\\X2\\96A0308C\\X0\\',' ',(",
        "ENDSEC;\r\nEND-ISO-10303-21;\r\n",
    };
    for (const char* e : expected) {
        EXPECT_NE(bytes.find(e), std::string::npos) << e;
    }
    // Hidden layers last of all.
    EXPECT_TRUE(bytes.ends_with(";\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n"));
    const std::size_t invisibility = bytes.rfind("=INVISIBILITY((#");
    ASSERT_NE(invisibility, std::string::npos);
    EXPECT_EQ(bytes.find(";\r\n#", invisibility), std::string::npos);
}

TextBlock p21TextOf(std::string s)
{
    return TextBlock{1, std::move(s), 12.5, -3.25, 3.5, 10.5, 0.5, 30, -15, 5, 2};
}

// One of every feature, in composite curves (one hidden), composite figures
// of each kind placed on the sheet, on a layer and inside another figure,
// and a title block.
SxfDocument everyKind()
{
    SxfDocument doc = smallDrawing();
    doc.fonts = {"ＭＳ 明朝", "ＭＳ ゴシック"};
    const CurveAttr a{1, 17, 17, 11};
    const CurveAttr b{2, 2, 1, 3};
    const CurveAttr none{0, 0, 0, 0};
    SxfAssembly curve;
    curve.kind = SxfAssembly::Kind::CompositeCurve;
    curve.color = 2;
    curve.type = 17;
    curve.width = 3;
    curve.flag = 1;
    curve.members = {Polyline{none, {{0, 0}, {10, 0}, {10, 10}}}, Arc{none, 5, 10, 5, 0, 0, 180},
                     EllipseArc{none, 0, 5, 2, 1, 1, 90, 10, 350}, Spline{none, 1, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}},
                     Clothoid{none, 0, 0, 60, 1, 45, 0, 30}};
    SxfAssembly hole = curve;
    hole.flag = 0;
    hole.members = {Polyline{none, {{2, 2}, {4, 2}, {4, 4}, {2, 2}}}};
    SxfAssembly part;
    part.kind = SxfAssembly::Kind::Figure;
    part.name = "部品ソ";
    part.figureKind = 4;
    part.members = {Line{a, 0, 0, 1, 1}, Circle{a, 0, 0, 2}, TextString{2, 10, p21TextOf("部")}};
    SxfAssembly group;
    group.kind = SxfAssembly::Kind::Figure;
    group.name = "$$ATRU$$1$$背景色$$色$$0_0_0";
    group.figureKind = 3;
    group.members = {ExternalHatch{1, "Area_control", {1, {}}}};
    SxfAssembly survey;
    survey.kind = SxfAssembly::Kind::Figure;
    survey.name = "測量図";
    survey.figureKind = 2;
    survey.members = {Polyline{b, {{0, 0}, {100, 0}}}};
    SxfAssembly sub;
    sub.kind = SxfAssembly::Kind::Figure;
    sub.name = "部分図";
    sub.figureKind = 1;
    sub.members = {SfigLocate{2, "部品ソ", 1, 2, 90, 0.5, 0.25}, FillHatching{1, {{2, 1, 3, 0, 0, 2.5, 45}}, {1, {}}}};
    doc.assemblies = {curve, hole, part, group, survey, sub};

    const DimText dimText{1, p21TextOf("1,250")};
    const ExtensionLine ext1{1, 0, 0, 0, 1, 0, 10};
    const ExtensionLine ext2{1, 100, 0, 100, 1, 100, 10};
    const Arrow out{6, 1, 0, 10, 1.5};
    const Arrow in{9, 2, 100, 10, 0.26666666666666};
    LinearDim linear{a, 0, 10, 100, 10, ext1, ext2, out, in, dimText};
    LinearDim bare{b, 0, 0, 50, 50, {}, ext2, {}, out, DimText{0, TextBlock{-1, "", 0, 0, 0, 0, 0, 0, 0, 1, 1}}};
    CurveDim curveDim;
    static_cast<DimArcBody&>(curveDim) = DimArcBody{a, 0, 0, 50, 10, 80, ext1, ext2, out, in, dimText};
    AngularDim angular;
    static_cast<DimArcBody&>(angular) = DimArcBody{b, 0, 0, 40, 0, 45, ext1, {}, in, out, dimText};
    const DimText noText{0, TextBlock{-1, "", 0, 0, 0, 0, 0, 0, 0, 1, 1}};
    DrawingAttribute title{"事業", "工事", "契約", "図面名", "1$$3", "一般図", "1:100", 2026, 12, 29, "受注", "発注"};
    doc.sheet.name = "図面名"; // the title block's title names the sheet
    doc.sheet.paper = 9;
    doc.sheet.orient = 1;
    doc.sheet.width = 1000;
    doc.sheet.height = 700;
    doc.sheet.members.insert(
        doc.sheet.members.end(),
        {
            PointMarker{1, 2, 5, 5, 3, 15, 2},
            PointMarker{2, 17, -5, 5.5, 7, 0, 0.5},
            Clothoid{a, 10, 10, 100, 0, 0.5, 10, 20},
            SfigLocate{0, "部分図", 0, 0, 0, 1, 1},
            SfigLocate{0, "測量図", 10, 20, 0, 0.1, 0.1},
            SfigLocate{1, "部品ソ", 100, 100, 270, 2, 2},
            SfigLocate{0, "$$ATRU$$1$$背景色$$色$$0_0_0", 0, 0, 0, 1, 1},
            ExternalSymbol{1, 1, 2, "sxf_symbol", 3, 4, 60, 1.25},
            ExternalSymbol{2, 0, 0, "北", 30, 40, 0, 1},
            linear,
            bare,
            curveDim,
            angular,
            RadiusDim{a, 0, 0, 10, 0, out, dimText},
            RadiusDim{b, 0, 0, 0, 10, in, noText},
            DiameterDim{a, -10, 0, 10, 0, out, out, dimText},
            Label{a, {{0, 0}, {10, 10}}, 9, 0.26666666666666, noText},
            Label{b, {{5, 5}, {15, 5}, {15, 25}}, 6, 1, DimText{1, p21TextOf("D13")}},
            Balloon{a, {{0, 0}, {10, 10}, {20, 10}}, 25, 10, 5, 7, 1, DimText{1, p21TextOf("A")}},
            ExternalHatch{1, "sxf_hatch_style_1", {1, {2}}},
            FillColour{2, 17, {1, {}}},
            FillHatching{
                1, {{2, 1, 3, 0, 0, 2.5, 45}, {10, 17, 11, 1, 1, 3, 135}, {2, 1, 3, 0.5, 0, 2.5, 0}}, {1, {2}}},
            FillTiles{1, "sxf_hatch_style_7_symbol", 2, 1, 2, 5, 0, 5, 90, 1, 1.5, 30, {2, {}}},
            title,
        });
    return doc;
}

TEST(P21Features, EveryKindWritesAndReadsBackEqual)
{
    const SxfDocument doc = everyKind();
    const std::string bytes = writeP21(doc);
    EXPECT_EQ(breachOfWrittenP21(bytes), "");
    const SxfDocument back = readP21(bytes, "every.p21");
    EXPECT_EQ(back.layers, doc.layers);
    ASSERT_NO_FATAL_FAILURE(ExpectSameAssembliesAndMembers(back, doc));
    EXPECT_EQ(back, doc);
    EXPECT_EQ(writeP21(back), bytes);
    // The feature-comment file of the same drawing reads into the same document.
    SxfDocument asSfc = doc;
    asSfc.header.mode = "feature_mode";
    SxfDocument sfc = readSfc(writeSfc(asSfc), "every.sfc");
    sfc.header.mode = "AP202_mode";
    EXPECT_EQ(sfc, back);
}

TEST(P21Features, WritesTheChainsOfEveryKindAsTheFormatGivesThem)
{
    const std::string bytes = writeP21(everyKind());
    const char* const expected[] = {
        // the composite curve's pieces, their segments and the curve styled as one
        "COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#",
        // the clothoid of A = 60 turning 1 from length 0 to 30
        "=CLOTHOID('1',#",
        "=TRIMMED_CURVE('0.000000,30.000000',#",
        "(PARAMETER_VALUE(0.000000)),(PARAMETER_VALUE(30.000000)),.T.,.PARAMETER.);",
        // a drawing part and a sub-figure by their prefixes
        "DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_P_\\X2\\90E854C130BD\\X0\\',(#",
        "DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_FM_\\X2\\90E8520656F3\\X0\\',(#",
        "DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_FG_",
        "DRAUGHTING_SUBFIGURE_REPRESENTATION('$$SXF_G_$$ATRU$$1$$",
        "MAPPED_ITEM(#",
        "PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)));",
        "ANNOTATION_SUBFIGURE_OCCURRENCE()\r\nANNOTATION_SYMBOL_OCCURRENCE()\r\n",
        // a placement at ratio 0.5 by 0.25
        ",0.50000000000000,0.25000000000000);",
        "PRESENTATION_LAYER_ASSIGNMENT('$$SXF_dummy_layer_for_subfigure',' ',(#",
        // the marker, a dot, at 15°; the external symbol's name and source
        "PRE_DEFINED_POINT_MARKER_SYMBOL('dot');",
        "EXTERNALLY_DEFINED_SYMBOL(IDENTIFIER('sxf_symbol'),#",
        "SYMBOL_COLOUR(#",
        // the linear dimension: its curve, extension lines, value, arrows and callouts
        "DIMENSION_CURVE()\r\n",
        "PROJECTION_CURVE()\r\nREPRESENTATION_ITEM('$$SXF_prj_1')",
        "REPRESENTATION_ITEM('dimension value')",
        "PRE_DEFINED_TERMINATOR_SYMBOL('filled arrow');",
        "PRE_DEFINED_TERMINATOR_SYMBOL('open arrow');",
        "DIMENSION_CURVE_TERMINATOR(.ORIGIN.)",
        "DIMENSION_CURVE_TERMINATOR(.TARGET.)",
        "REPRESENTATION_ITEM('$$SXF_arw_2')",
        "STRUCTURED_DIMENSION_CALLOUT()\r\n);",
        "GEOMETRIC_REPRESENTATION_ITEM()\r\nLINEAR_DIMENSION()\r\nREPRESENTATION_ITEM(' ')",
        "ANGULAR_DIMENSION()\r\nDIMENSION_CURVE_DIRECTED_CALLOUT()",
        "CURVE_DIMENSION()\r\nDIMENSION_CURVE_DIRECTED_CALLOUT()",
        "DIAMETER_DIMENSION()\r\nDIMENSION_CURVE_DIRECTED_CALLOUT()",
        "RADIUS_DIMENSION()\r\nREPRESENTATION_ITEM(' ')",
        "=DIMENSION_CALLOUT_RELATIONSHIP('primary',' ',#",
        // the first arrow of the linear dimension from (0,10) to (100,10), outward: along −X
        "DIRECTION(' ',(-1.00000000000000,0.00000000000000));",
        // the leader and the balloon
        "LEADER_CURVE()\r\n",
        "LEADER_TERMINATOR()\r\n",
        "LEADER_DIRECTED_CALLOUT()\r\n",
        // the hatches: colour, external, user lines at 45° (π/4 = 0.785398163397448…) 2.5 apart
        // across (−sin 45°, cos 45°), tiles
        "FILL_AREA_STYLE_COLOUR(' ',#",
        "EXTERNALLY_DEFINED_HATCH_STYLE(IDENTIFIER('sxf_hatch_style_1'),#",
        "DIRECTION(' ',(-0.70710678118655,0.70710678118655));",
        "ONE_DIRECTION_REPEAT_FACTOR(' ',#",
        ",0.78539816339745);",
        "FILL_AREA_STYLE_TILE_SYMBOL_WITH_STYLE(' ',#",
        "TWO_DIRECTION_REPEAT_FACTOR(' ',#",
        "ANNOTATION_FILL_AREA_OCCURRENCE(#",
        // the colour fill names the mean of its outline's ten vertices: the polyline's three, the
        // arc's and elliptic arc's centres (5,10) and (0,5), the spline's four and the clothoid's
        // base point (0,0): x = (0+10+10 + 5 + 0 + 0+1+2+3 + 0)/10 = 3.1,
        // y = (0+0+10 + 10 + 5 + 0+1+0+1 + 0)/10 = 2.7
        "CARTESIAN_POINT(' ',(3.100000,2.700000));",
        // the title block
        "DRAWING_DEFINITION('1$$3','\\X2\\4E00822C56F3\\X0\\');",
        "DRAUGHTING_TITLE((#",
        "CONTRACT_TYPE('\\X2\\59517D04\\X0\\');",
        "CALENDAR_DATE(2026,29,12);",
        "ORGANIZATION_ROLE('creator');",
        "ORGANIZATION_ROLE('owner');",
        "PLANAR_BOX(' ',1000.000000,700.000000,#",
        "DRAWING_SHEET_REVISION('FREE',(",
    };
    for (const char* e : expected) {
        EXPECT_NE(bytes.find(e), std::string::npos) << e;
    }
}

// The fuzz target's seed of every kind is this drawing as written today.
TEST(P21Reader, ReadsTheFuzzSeedOfEveryKind)
{
    const std::string bytes =
        readFileBytes(std::filesystem::path(TARVEK_SOURCE_DIR) / "fuzz/corpus/fuzz_p21_file/every.p21");
    EXPECT_EQ(readP21(bytes, "every.p21"), everyKind());
    EXPECT_EQ(writeP21(everyKind()), bytes);
}

// A direction whose digits no angle writes: 30° writes (0.86602540378444,
// 0.50000000000000); a cosine one in its last digit larger, 0.86602540378445,
// is that of no angle of fifteen digits whose sine writes 0.50000000000000
// (cos 29.9999999999997° = 0.8660254037844413 writes …444 again, as its
// sine 0.4999999999999955 writes 0.5). Each such direction of the seed reads
// as 30°, the angle its save writes, so that the drawing read from it is
// the seed's drawing and reads and writes the same again; it read as
// 29.9999999999997°, which a save turned back into 30°.
TEST(P21Reader, ADirectionNoAngleWritesReadsAsTheAngleItsSaveKeeps)
{
    const std::string bytes =
        readFileBytes(std::filesystem::path(TARVEK_SOURCE_DIR) / "fuzz/corpus/fuzz_p21_file/every.p21");
    const std::string thirty = "DIRECTION(' ',(0.86602540378444,0.50000000000000))";
    std::size_t count = 0;
    for (std::size_t at = bytes.find(thirty); at != std::string::npos; at = bytes.find(thirty, at + 1)) {
        std::string file = bytes;
        file.replace(at, thirty.size(), "DIRECTION(' ',(0.86602540378445,0.50000000000000))");
        const SxfDocument doc = readP21(file, "every.p21");
        EXPECT_EQ(doc, everyKind()) << "the direction at byte " << at;
        const std::string written = writeP21(doc);
        EXPECT_EQ(writeP21(readP21(written, "every.p21")), written) << "the direction at byte " << at;
        ++count;
    }
    EXPECT_EQ(count, 10U); // the seed's directions of 30°
}

// A number another program wrote with more digits reads as the one its
// feature-comment twin would hold: a length to six decimals, a scale to
// fifteen digits, each rounded to the nearest, a tie to the even one. The
// text stands at angle 0, so its x is the file's point's x as it stands.
TEST(P21Reader, NumbersOfMoreDigitsReadAsTheirFeatureFileForms)
{
    SxfDocument doc = smallDrawing();
    doc.sheet.members = {
        TextString{1, 2, {1, "基準", 100, 200, 4, 8, 0, 0, 0, 1, 1}},
        PointMarker{1, 2, 5, 5, 3, 0, 1},
    };
    const std::string s = writeP21(doc);
    struct Case {
        const char* x;     // the text's point's x as written
        double length;     // the text's x read
        const char* scale; // the marker's scale as written
        double ratio;      // the scale read
    } cases[] = {
        // 0.0078125 = 1/128 exactly: 7812.5 millionths, a tie, to the even
        // 7812; as a scale it has fewer than fifteen digits and stays
        {"0.0078125", 0.007812, "0.0078125", 0.0078125},
        // 0.0234375 = 3/128: 23437.5 millionths, to the even 23438
        {"0.0234375", 0.023438, "0.0234375", 0.0234375},
        {"-0.0078125", -0.007812, "1", 1},
        // below half a millionth: 0, and no "-0"; fourteen decimals of
        // 0.5000000000000049 are 0.50000000000000|49, down
        {"-0.00000049", 0.0, "0.5000000000000049", 0.5},
        // 9.999999999999998 reads as 9.99999999999999822…: to fourteen
        // decimals 9.99999999999999|822 carries into a second integer digit,
        // so to thirteen, 10; to six decimals 10 as well
        {"9.999999999999998", 10.0, "9.999999999999998", 10.0},
        // 0.123456|789 up; fifteen digits of 0.123456789012345678 (one
        // integer digit, fourteen decimals): 0.12345678901234|5677, up
        {"0.123456789012345678", 0.123457, "0.123456789012345678", 0.12345678901235},
        // 1234.567890|123 down; eleven decimals: 1234.56789012345|67, up
        {"1234.56789012345678", 1234.567890, "1234.56789012345678", 1234.56789012346},
    };
    for (const Case& c : cases) {
        std::string file =
            changed(s, "CARTESIAN_POINT(' ',(100.000000,", std::string("CARTESIAN_POINT(' ',(") + c.x + ",");
        const std::string target = "SYMBOL_TARGET(' ',";
        const std::size_t at = file.find(target);
        ASSERT_NE(at, std::string::npos);
        const std::size_t scales = file.find(',', at + target.size());
        const std::size_t end = file.find(')', scales);
        file.replace(scales, end - scales, std::string(",") + c.scale + "," + c.scale);
        const SxfDocument back = readP21(file, "more-digits.p21");
        ASSERT_EQ(back.sheet.members.size(), 2U) << c.x;
        const auto& text = std::get<TextString>(back.sheet.members[0]).text;
        EXPECT_EQ(text.x, c.length) << c.x;
        EXPECT_FALSE(text.x == 0 && std::signbit(text.x)) << c.x;
        const auto& marker = std::get<PointMarker>(back.sheet.members[1]);
        EXPECT_EQ(marker.scale, c.ratio) << c.scale;
    }
}

TEST(P21Features, OurCheckerOfWrittenFilesSeesABrokenRule)
{
    const std::string bytes = writeP21(everyKind());
    ASSERT_EQ(breachOfWrittenP21(bytes), "");
    const struct {
        const char* what;
        std::string bytes;
        const char* breach;
    } cases[] = {
        {"a reference forward", changed(bytes, "#10=(\r\n", "#5=CARTESIAN_POINT(' ',(0.0,0.0));\r\n#10=(\r\n"),
         "the file does not begin with the unit #10"},
        {"a point of five decimals", changed(bytes, "(3.100000,2.700000)", "(3.10000,2.700000)"), "six decimals"},
        {"a line ended by LF", changed(bytes, ";\r\n#30=", ";\n#30="), "CRLF"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(breachOfWrittenP21(c.bytes).find(c.breach), std::string::npos)
            << c.what << ": " << breachOfWrittenP21(c.bytes);
    }
}

// The sample's tables, layers, sheet and every feature of a kind carried so
// far (those of its sheet and of its composite figures, without the
// figures and their placements, dimensions, leaders and hatches).
SxfDocument sampleCarried()
{
    SxfDocument doc = loadSfc(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC");
    std::vector<SxfFeature> kept;
    auto keep = [&](const std::vector<SxfFeature>& list) {
        for (const SxfFeature& f : list) {
            if (std::holds_alternative<Line>(f) || std::holds_alternative<Polyline>(f) ||
                std::holds_alternative<Circle>(f) || std::holds_alternative<Arc>(f) ||
                std::holds_alternative<Ellipse>(f) || std::holds_alternative<EllipseArc>(f) ||
                std::holds_alternative<Spline>(f) || std::holds_alternative<TextString>(f)) {
                kept.push_back(f);
            }
        }
    };
    for (const SxfAssembly& a : doc.assemblies) {
        if (a.kind == SxfAssembly::Kind::Figure) {
            keep(a.members);
        }
    }
    keep(doc.sheet.members);
    doc.assemblies.clear();
    doc.sheet.members = std::move(kept);
    doc.header.mode = "AP202_mode";
    return doc;
}

TEST(P21Sample, TheFeatureFilesDrawingWritesAndReadsBackEqual)
{
    const SxfDocument doc = sampleCarried();
    ASSERT_GT(doc.sheet.members.size(), 800U);
    const std::string bytes = writeP21(doc);
    (void)readStepFile(bytes, "D0LS004Z.P21");
    const SxfDocument back = readP21(bytes, "D0LS004Z.P21");
    ASSERT_EQ(back.sheet.members.size(), doc.sheet.members.size());
    // The file keeps angles in radians to fifteen digits, about 6e-13° for
    // an angle near 90° (1.57079632679490 rad): ten of the sample's arcs
    // start at 90.0000000000002°, which comes back as 90°. Everything else
    // comes back exactly.
    SxfDocument expected = doc;
    int nearlyEqual = 0;
    for (std::size_t i = 0; i < doc.sheet.members.size(); ++i) {
        auto* want = std::get_if<Arc>(&expected.sheet.members[i]);
        const auto* got = std::get_if<Arc>(&back.sheet.members[i]);
        if (want != nullptr && got != nullptr && *want != *got) {
            EXPECT_NEAR(got->startAngle, want->startAngle, 1e-12) << "member " << i;
            EXPECT_NEAR(got->endAngle, want->endAngle, 1e-12) << "member " << i;
            want->startAngle = got->startAngle;
            want->endAngle = got->endAngle;
            ++nearlyEqual;
        }
        EXPECT_EQ(back.sheet.members[i], expected.sheet.members[i])
            << "member " << i << ": " << featureName(doc.sheet.members[i]);
    }
    EXPECT_EQ(nearlyEqual, 10);
    EXPECT_EQ(back, expected);
}

// Every feature of a document with its kind's name, layer, codes and text:
// what the two files of one drawing must agree on.
std::vector<std::string> signatures(const SxfDocument& doc)
{
    std::vector<std::string> out;
    auto codes = [](const CurveAttr& a) {
        return std::to_string(a.layer) + "/" + std::to_string(a.color) + "/" + std::to_string(a.type) + "/" +
               std::to_string(a.width);
    };
    auto add = [&](const std::vector<SxfFeature>& list) {
        for (const SxfFeature& f : list) {
            std::string sig(featureName(f));
            std::visit(
                [&](const auto& x) {
                    using T = std::decay_t<decltype(x)>;
                    if constexpr (requires { x.attr; }) {
                        sig += " " + codes(x.attr);
                    }
                    if constexpr (std::is_same_v<T, TextString>) {
                        sig += " " + std::to_string(x.layer) + "/" + std::to_string(x.color) + "/" +
                               std::to_string(x.text.font) + " " + x.text.str;
                    }
                    if constexpr (requires { x.text.flag; }) {
                        sig += x.text.flag == 1 ? " " + std::to_string(x.text.text.font) + " " + x.text.text.str : "";
                    }
                    if constexpr (std::is_same_v<T, SfigLocate>) {
                        sig += " " + std::to_string(x.layer) + " " + x.name;
                    }
                    if constexpr (std::is_same_v<T, ExternalHatch> || std::is_same_v<T, FillHatching>) {
                        sig += " " + std::to_string(x.layer);
                    }
                },
                f);
            out.push_back(sig);
        }
    };
    for (const SxfAssembly& a : doc.assemblies) {
        add(a.members);
    }
    add(doc.sheet.members);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(P21Sample, TheTwinReadsWithTheFeatureFilesCountsLayersCodesAndTexts)
{
    const SxfDocument p21 = loadP21(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.P21");
    // Counted in D0LS004Z.SFC with grep -c on "= <feature>(": 581 lines, 114 polylines, 15 circles,
    // 21 arcs, 313 texts, 126 linear dimensions, 31 labels, 3 placements, 1 externally defined hatch,
    // 1 user hatching, 1 title block; 2 composite curves and 3 composite figures; 11 layers. In
    // D0LS004Z.P21 by the same means: 36 CIRCLE (15 + 21), 126 LINEAR_DIMENSION, 31
    // LEADER_DIRECTED_CALLOUT, 3 MAPPED_ITEM, 2 COMPOSITE_CURVE, 3 DRAUGHTING_SUBFIGURE_REPRESENTATION,
    // 2 ANNOTATION_FILL_AREA_OCCURRENCE, 12 PRESENTATION_LAYER_ASSIGNMENT (11 and the placements').
    EXPECT_EQ(FeaturesOf<Line>(p21), 581U);
    EXPECT_EQ(FeaturesOf<Polyline>(p21), 114U);
    EXPECT_EQ(FeaturesOf<Circle>(p21), 15U);
    EXPECT_EQ(FeaturesOf<Arc>(p21), 21U);
    EXPECT_EQ(FeaturesOf<TextString>(p21), 313U);
    EXPECT_EQ(FeaturesOf<LinearDim>(p21), 126U);
    EXPECT_EQ(FeaturesOf<Label>(p21), 31U);
    EXPECT_EQ(FeaturesOf<SfigLocate>(p21), 3U);
    EXPECT_EQ(FeaturesOf<ExternalHatch>(p21), 1U);
    EXPECT_EQ(FeaturesOf<FillHatching>(p21), 1U);
    EXPECT_EQ(FeaturesOf<DrawingAttribute>(p21), 1U);
    ASSERT_EQ(p21.assemblies.size(), 5U);
    EXPECT_EQ(p21.assemblies[0].kind, SxfAssembly::Kind::CompositeCurve);
    EXPECT_EQ(p21.assemblies[1].kind, SxfAssembly::Kind::CompositeCurve);
    EXPECT_EQ(p21.assemblies[2].name, "$$ATRU$$1$$背景色$$色$$0_0_0");
    EXPECT_EQ(p21.assemblies[2].figureKind, 3);
    EXPECT_EQ(p21.assemblies[3].name, "部分図-1");
    EXPECT_EQ(p21.assemblies[3].figureKind, 1);
    // 1,233 features: 24 table records, 5 assembly records, 1 sheet record and these 1,203.
    int features = static_cast<int>(p21.sheet.members.size());
    for (const SxfAssembly& a : p21.assemblies) {
        features += static_cast<int>(a.members.size());
    }
    EXPECT_EQ(features, 581 + 114 + 15 + 21 + 313 + 126 + 31 + 3 + 1 + 1 + 1);

    const SxfDocument sfc = loadSfc(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC");
    EXPECT_EQ(p21.layers, sfc.layers);
    EXPECT_EQ(p21.preColours, sfc.preColours);
    EXPECT_EQ(p21.userColours, sfc.userColours);
    EXPECT_EQ(p21.preLineTypes, sfc.preLineTypes);
    EXPECT_EQ(p21.widths, sfc.widths);
    EXPECT_EQ(p21.fonts, sfc.fonts);
    EXPECT_EQ(p21.sheet.paper, sfc.sheet.paper);
    EXPECT_EQ(p21.sheet.orient, sfc.sheet.orient);
    // Each feature's kind, layer, colour, line type, width and text agree, feature for feature.
    EXPECT_EQ(signatures(p21), signatures(sfc));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(p21.assemblies[i].color, sfc.assemblies[i].color);
        EXPECT_EQ(p21.assemblies[i].width, sfc.assemblies[i].width);
        EXPECT_EQ(p21.assemblies[i].flag, sfc.assemblies[i].flag);
        EXPECT_EQ(p21.assemblies[i].members, sfc.assemblies[i].members);
    }
}

// What an AP202 file leaves out of a feature-comment drawing, worked from the
// chains: the points of an extension line that is absent, an arrow that is
// not drawn, a text whose flag is 0 (no font, no string), the colour of a
// symbol without its colour flag; the title block stands with the sheet and
// its title names the sheet.
SxfDocument asP21Carries(SxfDocument doc)
{
    auto ext = [](ExtensionLine& e) {
        if (e.flag == 0) {
            e = {};
        }
    };
    auto arrow = [](Arrow& a) {
        if (a.inOut == 0) {
            a = {};
        }
    };
    auto text = [](DimText& t) {
        if (t.flag == 0) {
            t = DimText{0, TextBlock{-1, "", 0, 0, 0, 0, 0, 0, 0, 1, 1}};
        }
    };
    std::vector<DrawingAttribute> titles;
    auto each = [&](std::vector<SxfFeature>& list) {
        std::vector<SxfFeature> kept;
        for (SxfFeature& f : list) {
            if (auto* t = std::get_if<DrawingAttribute>(&f)) {
                titles.push_back(*t);
                continue;
            }
            std::visit(
                [&](auto& x) {
                    if constexpr (requires { x.ext1; }) {
                        ext(x.ext1);
                        ext(x.ext2);
                    }
                    if constexpr (requires { x.arrow1; }) {
                        arrow(x.arrow1);
                        arrow(x.arrow2);
                    }
                    if constexpr (requires { x.arrow.inOut; }) {
                        arrow(x.arrow);
                    }
                    if constexpr (requires { x.text.flag; }) {
                        text(x.text);
                    }
                    if constexpr (requires { x.colorFlag; }) {
                        x.color = x.colorFlag == 1 ? x.color : 0;
                    }
                },
                f);
            kept.push_back(std::move(f));
        }
        list = std::move(kept);
    };
    for (SxfAssembly& a : doc.assemblies) {
        each(a.members);
    }
    each(doc.sheet.members);
    if (!titles.empty()) {
        doc.sheet.name = titles.back().title;
        doc.sheet.members.push_back(titles.back());
    }
    doc.header.mode = "AP202_mode";
    return doc;
}

// The file keeps angles in radians to fifteen digits, about 6e-13° for an
// angle near 90°; the reader gives the degrees of fewest decimals that write
// the same radians, so 90.0000000000002° comes back as 90° and the sample's
// hatching at 44.9999999999995° as 45°. The angles of `want` that came back
// within that are taken as they came; the count of them is returned.
int acceptNearAngles(SxfDocument& want, const SxfDocument& got)
{
    int near = 0;
    auto close = [&](double& w, double g) {
        if (w != g && std::abs(w - g) < 1e-11) {
            w = g;
            ++near;
        }
    };
    auto lists = [&](std::vector<SxfFeature>& w, const std::vector<SxfFeature>& g) {
        for (std::size_t i = 0; i < w.size() && i < g.size(); ++i) {
            if (auto* a = std::get_if<Arc>(&w[i]); a != nullptr && std::holds_alternative<Arc>(g[i])) {
                close(a->startAngle, std::get<Arc>(g[i]).startAngle);
                close(a->endAngle, std::get<Arc>(g[i]).endAngle);
            }
            if (auto* h = std::get_if<FillHatching>(&w[i]);
                h != nullptr && std::holds_alternative<FillHatching>(g[i])) {
                const auto& gh = std::get<FillHatching>(g[i]);
                for (std::size_t k = 0; k < h->patterns.size() && k < gh.patterns.size(); ++k) {
                    close(h->patterns[k].angle, gh.patterns[k].angle);
                }
            }
            if (auto* d = std::get_if<LinearDim>(&w[i]); d != nullptr && std::holds_alternative<LinearDim>(g[i])) {
                close(d->text.text.angle, std::get<LinearDim>(g[i]).text.text.angle);
            }
        }
    };
    for (std::size_t i = 0; i < want.assemblies.size() && i < got.assemblies.size(); ++i) {
        lists(want.assemblies[i].members, got.assemblies[i].members);
    }
    lists(want.sheet.members, got.sheet.members);
    return near;
}

TEST(P21Sample, TheFeatureFileWrittenAsP21ReadsBackWhole)
{
    const SxfDocument sfc = loadSfc(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC");
    const std::string bytes = writeP21(sfc);
    EXPECT_EQ(breachOfWrittenP21(bytes), "");
    const SxfDocument back = readP21(bytes, "D0LS004Z.P21");
    SxfDocument expected = asP21Carries(sfc);
    ASSERT_EQ(back.assemblies.size(), expected.assemblies.size());
    const int near = acceptNearAngles(expected, back);
    // ten arcs' ends at 90.0000000000002° and the user hatching's three lines at 44.9999999999995°
    EXPECT_EQ(near, 10 + 3);
    for (std::size_t i = 0; i < expected.assemblies.size(); ++i) {
        ASSERT_EQ(back.assemblies[i].members.size(), expected.assemblies[i].members.size()) << i;
        for (std::size_t m = 0; m < expected.assemblies[i].members.size(); ++m) {
            EXPECT_EQ(back.assemblies[i].members[m], expected.assemblies[i].members[m])
                << "assembly " << i << " member " << m << ": " << featureName(expected.assemblies[i].members[m]);
        }
    }
    ASSERT_EQ(back.sheet.members.size(), expected.sheet.members.size());
    for (std::size_t m = 0; m < expected.sheet.members.size(); ++m) {
        EXPECT_EQ(back.sheet.members[m], expected.sheet.members[m])
            << "member " << m << ": " << featureName(expected.sheet.members[m]);
    }
    EXPECT_EQ(back, expected);
    // Written again, the same file.
    EXPECT_EQ(writeP21(back), bytes);
}

// A damaged .p21 and what the reader's message says of it.
struct DamagedFile {
    const char* what;
    std::string bytes;
    const char* place; // ", line N, #id" of the message: lines counted in the written file
    const char* reason;
};

// Each of `cases`, read as "bad.p21", is refused as a damaged file by a
// message that names the file, the line, the place and the reason.
void ExpectEachRefused(std::span<const DamagedFile> cases)
{
    for (const auto& c : cases) {
        try {
            (void)readP21(c.bytes, "bad.p21");
            ADD_FAILURE() << c.what << ": read";
        } catch (const VbError& e) {
            const std::string m = e.what();
            EXPECT_EQ(e.number(), VbError::kInvalidFileFormat) << c.what;
            EXPECT_TRUE(m.starts_with("STEP file bad.p21, line ")) << c.what << ": " << m;
            EXPECT_NE(m.find(c.place), std::string::npos) << c.what << ": " << m;
            EXPECT_NE(m.find(c.reason), std::string::npos) << c.what << ": " << m;
        }
    }
}

TEST(P21Reader, RefusesChainsThatDoNotMatchNamingTheInstance)
{
    const std::string s = writeP21(smallDrawing());
    const DamagedFile cases[] = {
        // line 15 is #20 (the header takes 14 lines with DATA;… the unit #10 five more: 14 + 5 = 19, #20 on 20)
        {"an unknown colour", changed(s, "COLOUR('red')", "COLOUR('rouge')"),
         ", line 20, #20:", "\"rouge\" is not a pre-defined colour"},
        {"a colour out of range", changed(s, "COLOUR_RGB('',1.00000000000000", "COLOUR_RGB('',1.5"),
         ", line 22, #40:", "outside 0 to 1"},
        {"a line trimmed from its end", changed(s, "(#130),(#120),.T.,.CARTESIAN.", "(#120),(#130),.T.,.CARTESIAN."),
         ", line 35, #170:", "a line trimmed other than from its own start point"},
        {"a line's basis not a line", changed(s, "#160=LINE(' ',#130,#150);", "#160=VECTOR(' ',#140,1.0);"),
         ", line 34, #160:", "a LINE expected, not VECTOR"},
        {"a curve style naming a point for its colour",
         changed(s, "CURVE_STYLE(' ',#50,#80,#20);", "CURVE_STYLE(' ',#50,#80,#120);"),
         ", line 36, #180:", "#120 is not a colour of the tables"},
        {"a bad text base point", changed(s, "'$$SXF_topline right'", "'$$SXF_top right'"), ", #",
         "\"$$SXF_top right\" is not a text base point"},
        // a row and a column each known, but not one space between them in that order
        {"a base point of two spaces", changed(s, "'$$SXF_topline right'", "'$$SXF_topline  right'"), ", #",
         "\"$$SXF_topline  right\" is not a text base point"},
        {"a base point with a space after", changed(s, "'$$SXF_topline right'", "'$$SXF_topline right '"), ", #",
         "\"$$SXF_topline right \" is not a text base point"},
        {"a base point of no space", changed(s, "'$$SXF_topline right'", "'$$SXF_toplineright'"), ", #",
         "\"$$SXF_toplineright\" is not a text base point"},
        {"a base point column first", changed(s, "'$$SXF_topline right'", "'$$SXF_right topline'"), ", #",
         "\"$$SXF_right topline\" is not a text base point"},
        {"a base point without its mark", changed(s, "'$$SXF_topline right'", "'$SXF_topline right'"), ", #",
         "\"$SXF_topline right\" is not a text base point"},
        {"a bad sheet size", changed(s, "'A2_vertical'", "'A7_vertical'"), ", #",
         "\"A7_vertical\" is not a sheet size"},
        {"an occurrence on no layer", changed(s, "' ',(#200,#330,", "' ',(#330,"),
         ", line 38, #200:", "an occurrence on no layer"},
        {"an occurrence on two layers", changed(s, "' ',(#270,#400,", "' ',(#200,#270,#400,"),
         ", line 218, #1060:", "#200 is on two layers"},
        // read as a hatch, whose item is then no fill area
        {"a chain of another kind", changed(s, "ANNOTATION_CURVE_OCCURRENCE()", "ANNOTATION_FILL_AREA_OCCURRENCE()"),
         ", line 35, #170:", "a ANNOTATION_FILL_AREA expected, not TRIMMED_CURVE"},
        {"a second sheet", changed(s, "#10=(", "#5=DRAWING_SHEET_REVISION('FREE',(),$,'01');\r\n#10=("), ", #",
         "DRAWING_SHEET_REVISION"},
        // The unit #10 that every width names, lines 15 to 19, and the
        // sheet's context with its two units.
        {"the widths' unit without its name",
         changed(s, "#10=(\r\nLENGTH_UNIT()\r\nNAMED_UNIT(*)\r\n", "#10=(\r\nLENGTH_UNIT()\r\n"), ", line 15, #10:",
         "a unit that is not (LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.)), but (LENGTH_UNIT SI_UNIT)"},
        {"the widths' unit in metres", changed(s, "SI_UNIT(.MILLI.,.METRE.)", "SI_UNIT($,.METRE.)"),
         ", line 15, #10:", "a unit that is not (LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.))"},
        {"the widths' unit of a fourth part",
         changed(s, "#10=(\r\nLENGTH_UNIT()\r\n", "#10=(\r\nLENGTH_UNIT()\r\nMASS_UNIT()\r\n"), ", line 15, #10:",
         "a unit that is not (LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.)), but (LENGTH_UNIT MASS_UNIT"},
        {"the sheet's angle unit without its name",
         changed(s, "NAMED_UNIT(*)\r\nPLANE_ANGLE_UNIT()", "PLANE_ANGLE_UNIT()"), ", #",
         "a unit that is not (NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))"},
        {"the sheet's angle in degrees", changed(s, "SI_UNIT($,.RADIAN.)", "SI_UNIT($,.DEGREE.)"), ", #",
         "a unit that is not (NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))"},
        {"a context of three dimensions",
         changed(s, "GEOMETRIC_REPRESENTATION_CONTEXT(2)", "GEOMETRIC_REPRESENTATION_CONTEXT(3)"), ", #",
         "a context of other than two dimensions"},
        // The header: FILE_NAME on line 5, its author on line 7.
        {"a control byte in a header string", changed(s, "\t\t(''),", "\t\t('\x04'),"),
         ", line 7: the header: ", "a string with a byte that is not printable ASCII"},
    };
    ExpectEachRefused(cases);
}

TEST(P21Reader, RefusesDamagedChainsOfEveryKindNamingFileLineAndInstance)
{
    const std::string s = writeP21(everyKind());
    // 257 layers, one beyond the limit: the drawing's 2 and 255 more before INVISIBILITY.
    std::string layers;
    for (int k = 0; k < 255; ++k) {
        layers += "#" + std::to_string(900000 + k) + "=PRESENTATION_LAYER_ASSIGNMENT('L" + std::to_string(k) +
                  "',' ',());\r\n";
    }
    const DamagedFile cases[] = {
        {"an arrow of no SXF name",
         changed(s, "#3290=PRE_DEFINED_TERMINATOR_SYMBOL('filled arrow');",
                 "#3290=PRE_DEFINED_TERMINATOR_SYMBOL('fat arrow');"),
         ", line 672, #3290:", "\"fat arrow\" is not an arrow"},
        {"a placement's target short of a parameter",
         changed(s, "#1150=SYMBOL_TARGET(' ',#1140,0.50000000000000,0.25000000000000);",
                 "#1150=SYMBOL_TARGET(' ',#1140,0.50000000000000);"),
         ", line 222, #1150:", "SYMBOL_TARGET with 3 parameters, where it has 4"},
        {"a clothoid short of its parameter",
         changed(s, "#380=CLOTHOID('1',#370,60.000000);", "#380=CLOTHOID('1',#370);"),
         ", line 56, #380:", "CLOTHOID with 2 parameters, where it has 3"},
        {"a placement mapping a curve", changed(s, "MAPPED_ITEM(#850,#1150)", "MAPPED_ITEM(#410,#1150)"),
         ", line 59, #410:", "a SYMBOL_REPRESENTATION_MAP expected, not COMPOSITE_CURVE"},
        {"a hatch bounded by a segment",
         changed(s, "#880=ANNOTATION_FILL_AREA(' ',(#410));", "#880=ANNOTATION_FILL_AREA(' ',(#400));"),
         ", line 157, #880:", "#400 is no composite curve defined before the hatch"},
        {"five hatch patterns",
         changed(s, "#6620=FILL_AREA_STYLE(' ',(#6600,#6540,#6480));",
                 "#6620=FILL_AREA_STYLE(' ',(#6600,#6540,#6480,#6540,#6600));"),
         ", line 1419, #6620:", "more than 4 hatch patterns"},
        {"a date of text", changed(s, "CALENDAR_DATE(2026,29,12)", "CALENDAR_DATE('2026',29,12)"),
         ", line 1495, #7050:", "a whole number expected"},
        {"a radius beyond any drawing",
         changed(s, "#380=CLOTHOID('1',#370,60.000000);", "#380=CLOTHOID('1',#370,6.0E15);"),
         ", line 56, #380:", "a number beyond any drawing"},
        {"a hatch angle of many turns",
         changed(s, ",#1190,#1190,0.78539816339745);", ",#1190,#1190,7.853981633974E14);"),
         ", line 244, #1240:", "an angle of more than one turn"},
        {"257 layers",
         changed(s, "=INVISIBILITY((", "=INVISIBILITY((")
             .insert(s.rfind("\r\n#", s.find("=INVISIBILITY((")) + 2, layers),
         ", #", "more than 256 layers"},
        // the structure below the drawing: the instance that names nothing, the file cut short
        {"a dangling reference", changed(s, "MAPPED_ITEM(#850,#1150)", "MAPPED_ITEM(#855,#1150)"),
         ", line 223: #1160: ", "#855 is referred to but not defined"},
        {"cut inside an instance", s.substr(0, s.find("MAPPED_ITEM(#850")),
         ", line 226: ", "the file ends inside instance #1160"},
    };
    ExpectEachRefused(cases);
}

TEST(P21Writer, RefusesWhatTheFileCannotCarryNamingIt)
{
    const DrawingAttribute title{"事業",  "工事", "契約", "図面名", "1",    "一般図",
                                 "1:100", 2026,   12,     29,       "受注", "発注"};
    SxfDocument undeclared = everyKind();
    // colour 18 is declared nowhere: one user colour, code 17
    undeclared.sheet.members.push_back(LinearDim{{1, 18, 1, 3}, 0, 0, 10, 0, {}, {}, {}, {}, {}});
    SxfDocument twoTitles = everyKind();
    twoTitles.assemblies[5].members.push_back(title); // the sub-figure's and the sheet's
    SxfDocument onlyTitle = everyKind();
    onlyTitle.assemblies[4].members = {title}; // the survey sub-figure, placed on the sheet
    const struct {
        const char* what;
        SxfDocument doc;
        const char* reason;
    } cases[] = {
        // the sheet's 10 + 24 members and this one, the 35th
        {"an undeclared colour", undeclared, "the sheet, member 35 (linear_dim_feature): colour 18 is not declared"},
        {"two title blocks", twoTitles, "a second title block"},
        {"a figure of its title block alone", onlyTitle, "composite figure 5 holds nothing but the title block"},
    };
    for (const auto& c : cases) {
        try {
            (void)writeP21(c.doc);
            ADD_FAILURE() << c.what << ": written";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), VbError::kInvalidArgument) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(P21File, SavesInOneStepAndLoadsBack)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tarvek-p21-save";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "一般図(1).p21";
    SxfDocument doc = everyKind();
    doc.header.timeStamp.clear();
    saveP21(path, doc);
    const SxfDocument back = loadP21(path);
    // the header names the file, its parentheses made '_', and the time of the save
    EXPECT_EQ(back.header.fileName, "一般図_1_.p21");
    EXPECT_EQ(back.header.mode, "AP202_mode");
    EXPECT_FALSE(back.header.timeStamp.empty());
    EXPECT_EQ(back.sheet, doc.sheet);
    std::filesystem::remove_all(dir);
}

// A save hands its file the text a block of 256 KiB at a time and a load
// reads it a megabyte at a time: a drawing of many blocks is the file its
// text is, the header naming the file, and reads back as its text does; a
// drawing the file cannot carry is refused before the old file is touched.
TEST(P21File, AFileOfManyBlocksSavesAndLoadsAsItsText)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvek-p21-blocks-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "blocks.p21";
    SxfDocument doc = smallDrawing();
    const std::vector<SxfFeature> once = doc.sheet.members;
    for (int copy = 1; copy < 400; ++copy) {
        doc.sheet.members.insert(doc.sheet.members.end(), once.begin(), once.end());
    }
    doc.header.fileName = "blocks.p21"; // as the save names it
    const std::string text = writeP21(doc);
    ASSERT_GT(text.size(), 8U * 256 * 1024); // many blocks, the last one part full
    saveP21(path, doc);
    EXPECT_TRUE(readFileBytes(path) == text);

    SxfDocument undeclared = doc;
    undeclared.sheet.members.push_back(Line{{1, 18, 1, 3}, 0, 0, 1, 1}); // colour 18 is declared nowhere
    EXPECT_THROW(saveP21(path, undeclared), VbError);
    EXPECT_TRUE(readFileBytes(path) == text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);

    // Read back a block at a time: the drawing its text holds, and the
    // file cut in its last megabyte refused as its bytes are, naming the
    // file and the line.
    EXPECT_EQ(loadP21(path, "blocks.p21").sheet, readP21(text, "blocks.p21").sheet);
    EXPECT_EQ(loadP21(path, "blocks.p21").sheet, doc.sheet);
    const std::string cut = text.substr(0, text.size() - 700000);
    AtomicFile::write(path, cut);
    std::string fromBytes;
    try {
        (void)readP21(cut, "blocks.p21");
    } catch (const VbError& e) {
        fromBytes = e.what();
    }
    try {
        (void)loadP21(path, "blocks.p21");
        ADD_FAILURE() << "a cut file read";
    } catch (const VbError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("STEP file blocks.p21, line ")) << e.what();
        EXPECT_EQ(std::string(e.what()), fromBytes);
    }
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------------------
// The header both writers write: its strings and its mode.

SxfDocument sampleSfcWithAuthor(const std::string& escaped)
{
    // The sample's author, on line 7, is its first ('').
    const std::string bytes =
        changed(readFileBytes(std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC"),
                "        (''),\r\n", "        ('" + escaped + "'),\r\n");
    return readSfc(bytes, "D0LS004Z.SFC");
}

// A header string holds what its escapes spell, control characters too.
// Each writer writes such a character as its escape again (a string holds
// printable ASCII only), and what it writes reads back the same.
TEST(SxfHeaderStrings, AControlCharacterReadFromItsEscapeIsWrittenAsItsEscapeByBothWriters)
{
    const struct {
        const char* escaped; // in the file read
        std::string author;  // what it spells
        const char* written; // as the writers write it
    } cases[] = {
        {"\\X\\04", "\x04", "\\X\\04"},
        {"\\X2\\0004\\X0\\", "\x04", "\\X\\04"},
        {"\\X\\7F", "\x7F", "\\X\\7F"},
        {"\\X\\00", std::string(1, '\0'), "\\X\\00"},
        {"a\\x\\09b", "a\tb", "a\\X\\09b"},
        // A control character between wide ones: the wide run is closed first.
        {"\\X2\\56F3001F9762\\X0\\", "図\x1F面", "\\X2\\56F3\\X0\\\\X\\1F\\X2\\9762\\X0\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.escaped);
        const SxfDocument doc = sampleSfcWithAuthor(c.escaped);
        EXPECT_EQ(doc.header.author, c.author);
        const std::string field = std::string("('") + c.written + "')";
        const std::string sfc = writeSfc(doc);
        EXPECT_NE(sfc.find("\r\n        " + field + ",\r\n"), std::string::npos);
        EXPECT_EQ(readSfc(sfc, "again.sfc").header.author, c.author);
        const std::string p21 = writeP21(doc);
        EXPECT_NE(p21.find("\r\n\t\t" + field + ",\r\n"), std::string::npos);
        EXPECT_EQ(readP21(p21, "again.p21").header.author, c.author);
    }
}

// The mode in the header is the format's that is written, whatever the
// drawing was read from: a .sfc naming AP202_mode is no feature-comment file
// to any reader, and a .p21 naming feature_mode no AP202 one.
TEST(SxfHeaderMode, EachWriterWritesItsOwnFormatsModeWhateverTheDrawingWasReadFrom)
{
    const std::filesystem::path data = std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data";
    const SxfDocument twin = loadP21(data / "D0LS004Z.P21");
    ASSERT_EQ(twin.header.mode, "AP202_mode");
    SxfDocument ambi = loadSfc(data / "D0LS004Z.SFC");
    ambi.header.mode = "ambi_mode";
    const struct {
        const char* what;
        const SxfDocument& doc;
    } sources[] = {{"read from .p21", twin}, {"in ambi_mode", ambi}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.what);
        const std::string sfc = writeSfc(source.doc);
        EXPECT_NE(sfc.find("FILE_DESCRIPTION(('SCADEC level2 feature_mode'),"), std::string::npos);
        EXPECT_EQ(readSfc(sfc, "again.sfc").header.mode, "feature_mode");
        const std::string p21 = writeP21(source.doc);
        EXPECT_NE(p21.find("FILE_DESCRIPTION(('SCADEC level2 AP202_mode'),"), std::string::npos);
        EXPECT_EQ(readP21(p21, "again.p21").header.mode, "AP202_mode");
    }
    // And saved: the file opens again.
    const test_support::ScratchDir dir;
    saveSfc(dir / "twin.sfc", twin);
    EXPECT_EQ(loadSfc(dir / "twin.sfc").header.mode, "feature_mode");
}

} // namespace
} // namespace tarvek::sxf
