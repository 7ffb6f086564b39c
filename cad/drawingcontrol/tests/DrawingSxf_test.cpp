// A whole drawing to SXF and back: the tables built from what the entities
// use, the sheet size rules, the default font first, every entity kind as
// its feature (hand-worked values), the real sample drawing read through the
// control with its features counted by kind, saved as .sfc and .p21 and read
// back whole, and damaged files refused with the drawing kept.

#include "cad/drawingcontrol/engine/DrawingSxf.h"

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "cad/drawingcontrol/tests/RecordingSurface.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/ViewInfo.h"
#include "platform/cadcore/tests/RecordingCanvas.h"
#include "platform/cadhost/engine/DvxFile.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/StepFile.h"
#include "platform/sxf/SxfRules.h"
#include "testsupport/LeftoverSaves.h"
#include "testsupport/ScratchDir.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <tuple>
#include <typeinfo>

#include <sys/wait.h>
#include <unistd.h>

namespace tarvek::cad {
namespace {

using namespace tarvek::sxf;

const std::filesystem::path& DsxSample()
{
    static const std::filesystem::path path =
        std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/sxf/tests/data/D0LS004Z.SFC";
    return path;
}

template <class T> T& DsxAdd(DrawingData& d, std::unique_ptr<T> s, int layer = 0, int lineType = 0)
{
    s->SetLayer(layer);
    s->SetLineType(lineType);
    return static_cast<T&>(d.Manage().AddTail(std::move(s)));
}

std::unique_ptr<CLine> DsxLine(std::initializer_list<CDPoint> pts, bool closed = false)
{
    auto l = std::make_unique<CLine>();
    for (const CDPoint& p : pts) {
        l->AddPt(p);
    }
    l->SetClosed(closed);
    return l;
}

template <class T> std::vector<T> DsxOf(const std::vector<SxfFeature>& members)
{
    std::vector<T> out;
    for (const SxfFeature& f : members) {
        if (const T* x = std::get_if<T>(&f)) {
            out.push_back(*x);
        }
    }
    return out;
}

// Entities by stroke type, the members of blocks as well as the blocks.
void DsxCount(const CStroke& s, std::map<int, int>& counts)
{
    ++counts[s.GetStrokeType()];
    if (const auto* b = dynamic_cast<const CBlock*>(&s)) {
        for (int i = 0; i < b->GetCount(); ++i) {
            DsxCount(b->GetAt(i), counts);
        }
    }
}

std::map<int, int> DsxCounts(const DrawingData& d)
{
    std::map<int, int> counts;
    for (const CStroke& s : d.Manage().GetStrokeList()) {
        if (!CObjManage::IsErased(s)) {
            DsxCount(s, counts);
        }
    }
    return counts;
}

// What a reader must bring back of each entity, in drawing order: kind,
// layer name, colour, pattern and width of its line type, its text.
using DsxSignature = std::tuple<int, std::string, ColorRef, int, double, std::string>;

void DsxSign(const DrawingData& d, const CStroke& s, std::vector<DsxSignature>& out)
{
    const CLayer* layer = d.layers.GetLayer(s.GetLayer());
    const CLineType2* t = d.lineTypes.GetLtype(s.GetLineType());
    std::string text;
    if (const auto* x = dynamic_cast<const CText*>(&s)) {
        text = x->GetString();
    } else if (const auto* z = dynamic_cast<const CSizeObj*>(&s)) {
        text = z->GetText().GetString();
    } else if (const auto* p = dynamic_cast<const CPulloutLine*>(&s)) {
        text = p->GetLineText().GetString();
    }
    const bool colourOnly = s.GetStrokeType() == stroke_type::kText || s.GetStrokeType() == stroke_type::kPointMark ||
                            s.GetStrokeType() == stroke_type::kBlock;
    // A placement carries no colour of its own.
    const ColorRef colour = s.GetStrokeType() == stroke_type::kBlock || !t ? 0 : t->GetPrintColor();
    out.emplace_back(s.GetStrokeType(), layer != nullptr ? layer->GetExportName() : "", colour,
                     colourOnly || !t ? -1 : t->GetPattern(), colourOnly || !t ? -1.0 : t->GetWidthMm(), text);
    if (const auto* b = dynamic_cast<const CBlock*>(&s)) {
        for (int i = 0; i < b->GetCount(); ++i) {
            DsxSign(d, b->GetAt(i), out);
        }
    }
}

std::vector<DsxSignature> DsxSignatures(const DrawingData& d)
{
    std::vector<DsxSignature> out;
    for (const CStroke& s : d.Manage().GetStrokeList()) {
        if (!CObjManage::IsErased(s)) {
            DsxSign(d, s, out);
        }
    }
    return out;
}

// ---- the tables ------------------------------------------------------------------

TEST(DrawingSxfTables, OnlyLayersWithEntitiesAreWrittenWithTheirShownState)
{
    DrawingData d;
    d.layers.SetLayerName(2, "地形線", "Tikeisen");
    d.layers.SetLayerName(5, "構造物", "Kouzoubutsu");
    d.layers.SetVisible(5, 0);
    DsxAdd(d, DsxLine({{0, 0}, {5, 2}}), 5);
    DsxAdd(d, DsxLine({{1, 0}, {5, 2}}), 2);
    const SxfDocument doc = DrawingToSxf(d);
    // Layer-set order, layer 2 before layer 5; the 254 empty layers are not
    // written.
    ASSERT_EQ(doc.layers.size(), 2u);
    EXPECT_EQ(doc.layers[0], (SxfLayer{"Tikeisen", true}));
    EXPECT_EQ(doc.layers[1], (SxfLayer{"Kouzoubutsu", false}));
    const auto lines = DsxOf<sxf::Line>(doc.sheet.members);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].attr.layer, 2);
    EXPECT_EQ(lines[1].attr.layer, 1);
    EXPECT_FALSE(checkDocument(doc).has_value());

    const auto back = DrawingFromSxf(doc, DrawingData());
    EXPECT_EQ(back->layers.GetLayer(0)->GetExportName(), "Tikeisen");
    EXPECT_EQ(back->layers.GetLayer(1)->GetExportName(), "Kouzoubutsu");
    EXPECT_EQ(back->layers.GetLayer(1)->GetDispState(), 0);
    EXPECT_NE(back->layers.GetLayer(0)->GetDispState(), 0);
}

TEST(DrawingSxfTables, ColoursLineTypesAndWidthsInUseAreDeclaredThePreDefinedByName)
{
    DrawingData d;
    d.lineTypes.InitLType();
    // 0: red (COLORREF 0x0000FF) dashed 0.35 mm; 1: 0x336699 (RGB 153,102,51)
    // chain 0.6 mm (no pre-defined width); 2: unused blue two-dot chain.
    d.lineTypes.AddLineType(CLineType2("a", 1, 4, 0x0000FF, 0xFFFFFF, 0));
    CLineType2 user("b", 3, 5, 0x336699, 0xFFFFFF, 0);
    user.SetWidthMm(0.6);
    d.lineTypes.AddLineType(user);
    d.lineTypes.AddLineType(CLineType2("c", 4, 9, 0xFF0000, 0xFFFFFF, 0));
    DsxAdd(d, DsxLine({{0, 0}, {5, 2}}), 0, 0);
    DsxAdd(d, DsxLine({{0, 0}, {5, 3}}), 0, 1);
    const SxfDocument doc = DrawingToSxf(d);
    EXPECT_EQ(doc.preColours, std::vector<std::string>{"red"});
    ASSERT_EQ(doc.userColours.size(), 1u);
    EXPECT_EQ(doc.userColours[0], (SxfRgb{153, 102, 51}));
    EXPECT_EQ(doc.preLineTypes, (std::vector<std::string>{"dashed", "chain"}));
    EXPECT_EQ(doc.widths, (std::vector<double>{0.35, 0.6}));
    const auto lines = DsxOf<sxf::Line>(doc.sheet.members);
    ASSERT_EQ(lines.size(), 2u);
    // red 2, dashed 2, 0.35 mm is pre-defined width 4; the user colour 17,
    // chain 8, the first user width 11.
    EXPECT_EQ(lines[0].attr, (CurveAttr{1, 2, 2, 4}));
    EXPECT_EQ(lines[1].attr, (CurveAttr{1, 17, 8, 11}));
    EXPECT_FALSE(checkDocument(doc).has_value());

    const auto back = DrawingFromSxf(doc, DrawingData());
    ASSERT_EQ(back->lineTypes.GetSize(), 2);
    EXPECT_EQ(back->lineTypes.GetLtype(0)->GetPrintColor(), 0x0000FFu);
    EXPECT_EQ(back->lineTypes.GetLtype(0)->GetPattern(), 1);
    EXPECT_DOUBLE_EQ(back->lineTypes.GetLtype(0)->GetWidthMm(), 0.35);
    EXPECT_EQ(back->lineTypes.GetLtype(1)->GetPrintColor(), 0x336699u);
    EXPECT_EQ(back->lineTypes.GetLtype(1)->GetPattern(), 3);
    EXPECT_DOUBLE_EQ(back->lineTypes.GetLtype(1)->GetWidthMm(), 0.6);
    // 0.6 mm is below 0.7: width number 5.
    EXPECT_EQ(back->lineTypes.GetLtype(1)->GetWidth(), 5);
}

TEST(DrawingSxfTables, ALineTypeWithDashesOfItsOwnIsAUserLineType)
{
    DrawingData d;
    d.lineTypes.InitLType();
    // A one-dot chain of its own dashes 20, 2, 1, 2 and a plain dashed one
    // (its pattern's own 10.5, 2.1).
    const double own[] = {20, 2, 1, 2};
    d.lineTypes.AddLineType(CLineType2("中心線", 3, 3, 0.25, 0x000000, 0xFFFFFF, 4, own, 0));
    d.lineTypes.AddLineType(CLineType2("破線", 1, 3, 0x000000, 0xFFFFFF, 0));
    DsxAdd(d, DsxLine({{0, 0}, {5, 2}}), 0, 0);
    DsxAdd(d, DsxLine({{0, 0}, {5, 3}}), 0, 1);
    const SxfDocument doc = DrawingToSxf(d);
    ASSERT_EQ(doc.userLineTypes.size(), 1u);
    EXPECT_EQ(doc.userLineTypes[0], (SxfUserLineType{"中心線", {20, 2, 1, 2}}));
    EXPECT_EQ(doc.preLineTypes, std::vector<std::string>{"dashed"});
    const auto lines = DsxOf<sxf::Line>(doc.sheet.members);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].attr.type, 17);
    EXPECT_EQ(lines[1].attr.type, 2);
    EXPECT_FALSE(checkDocument(doc).has_value());

    const auto back = DrawingFromSxf(readSfc(writeSfc(doc), "own.sfc"), DrawingData());
    ASSERT_EQ(back->lineTypes.GetSize(), 2);
    const CLineType2& chain = *back->lineTypes.GetLtype(0);
    EXPECT_EQ(chain.GetName(), "中心線");
    EXPECT_EQ(chain.GetPattern(), 3);
    EXPECT_EQ(std::vector<double>(chain.GetSegments().begin(), chain.GetSegments().end()),
              (std::vector<double>{20, 2, 1, 2}));
}

TEST(DrawingSxfTables, TheDefaultFontComesFirstOnceAndAloneWithoutTexts)
{
    DrawingData none;
    DsxAdd(none, DsxLine({{0, 0}, {5, 2}}));
    EXPECT_EQ(DrawingToSxf(none).fonts, std::vector<std::string>{"ＭＳ 明朝"});

    DrawingData d;
    auto gothic = std::make_unique<CText>("あ", CDPoint(0, 0), 5, 5, 0, 0, 8);
    gothic->addStyle("ＭＳ ゴシック", 128);
    DsxAdd(d, std::move(gothic));
    auto mincho = std::make_unique<CText>("い", CDPoint(0, 10), 5, 5, 0, 0, 8);
    mincho->addStyle("ＭＳ 明朝", 128);
    DsxAdd(d, std::move(mincho));
    const SxfDocument doc = DrawingToSxf(d);
    EXPECT_EQ(doc.fonts, (std::vector<std::string>{"ＭＳ 明朝", "ＭＳ ゴシック"}));
    const auto texts = DsxOf<TextString>(doc.sheet.members);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text.font, 2);
    EXPECT_EQ(texts[1].text.font, 1);
}

TEST(DrawingSxfTables, WidthNumbersAfterAReadComeFromTheWidths)
{
    SxfDocument doc;
    doc.layers = {{"A", true}};
    doc.preColours = {"black"};
    doc.preLineTypes = {"continuous"};
    doc.widths = {0.25, 2.0};
    doc.sheet.members = {sxf::Line{{1, 1, 1, 3}, 0, 0, 10, 0}, sxf::Line{{1, 1, 1, 9}, 0, 5, 10, 5}};
    ASSERT_FALSE(checkDocument(doc).has_value());
    const auto d = DrawingFromSxf(doc, DrawingData());
    ASSERT_EQ(d->lineTypes.GetSize(), 2);
    EXPECT_EQ(d->lineTypes.GetLtype(0)->GetWidth(), 3);
    EXPECT_EQ(d->lineTypes.GetLtype(1)->GetWidth(), 9);
    EXPECT_EQ(d->lineTypes.GetLtype(1)->GetID(), 1);
}

// ---- the sheet -------------------------------------------------------------------

TEST(DrawingSxfSheet, AtoA4AreTheirCodesAndEveryOtherSizeIsFree)
{
    struct Case {
        int sizeNo;
        double width, height;
        int paper, orient, w, h;
    };
    // A1 landscape 841 x 594; A3 portrait writes short side first; B1 (size
    // 5, 1030 x 728.6) is free size 9 truncated to 1030 x 728.
    // A sheet numbered A2 (2) but 841 x 594 is not A2: free, as it is.
    for (const Case& c : {Case{1, 841, 594, 1, 1, 841, 594}, Case{3, 297, 420, 3, 0, 297, 420},
                          Case{5, 1030, 728.6, 9, 1, 1030, 728}, Case{2, 841, 594, 9, 1, 841, 594}}) {
        DrawingData d;
        CPaperSpec& p = d.papers.GetActive();
        p = CPaperSpec("p", c.width, c.height, 10, c.sizeNo);
        d.texts[1] = "図面-1";
        const SxfDocument doc = DrawingToSxf(d);
        EXPECT_EQ(doc.sheet.paper, c.paper) << c.sizeNo;
        EXPECT_EQ(doc.sheet.orient, c.orient) << c.sizeNo;
        EXPECT_EQ(doc.sheet.width, c.w) << c.sizeNo;
        EXPECT_EQ(doc.sheet.height, c.h) << c.sizeNo;
        EXPECT_EQ(doc.sheet.name, "図面-1");
        // The sheet's name comes back as the drawing's second text.
        EXPECT_EQ(DrawingFromSxf(doc, DrawingData())->texts[1], "図面-1");
    }
    SxfDocument free;
    free.sheet.paper = 9;
    free.sheet.width = 1000;
    free.sheet.height = 700;
    const auto d = DrawingFromSxf(free, DrawingData());
    EXPECT_EQ(d->papers.GetActive().sizeNo, 13);
    EXPECT_EQ(d->papers.GetActive().width, 1000.0);
    EXPECT_EQ(d->papers.GetActive().height, 700.0);
    EXPECT_EQ(d->papers.GetActive().originX, -500.0);
}

// ---- the entities ----------------------------------------------------------------

// One drawing of every kind on A1 (its lower-left corner at (-420.5, -297)).
struct DsxEveryKind {
    DrawingData d;
    DsxEveryKind()
    {
        d.papers.GetActive() = CPaperSpec("A1", 841, 594, 10, 1);
        DsxAdd(d, DsxLine({{0, 0}, {5, 2}}));
        DsxAdd(d, DsxLine({{0, 0}, {10, 0}, {10, 10}}));
        auto filled = DsxLine({{20, 0}, {30, 0}, {30, 10}}, true);
        filled->SetFillColor(0x0000FF);
        DsxAdd(d, std::move(filled));
        DsxAdd(d, std::make_unique<CArc>(CDPoint(0, 0), 5.0, 0, 0.0, 2 * std::numbers::pi));
        DsxAdd(d, std::make_unique<CArc>(CDPoint(10, 0), 5.0, 1, 0.0, std::numbers::pi / 2));
        DsxAdd(d, std::make_unique<CEllipse>(CDPoint(0, 20), 8.0, 4.0, std::numbers::pi / 6, 0.0, 0.0, 0));
        DsxAdd(d,
               std::make_unique<CEllipse>(CDPoint(0, 30), 8.0, 4.0, 0.0, std::numbers::pi, 1.5 * std::numbers::pi, 1));
        auto bezier = std::make_unique<CBezeirCurve>();
        for (CDPoint p : {CDPoint(0, 40), CDPoint(5, 45), CDPoint(10, 45), CDPoint(15, 40)}) {
            bezier->AddPt(p);
        }
        DsxAdd(d, std::move(bezier));
        auto text = std::make_unique<CText>("断面", CDPoint(40, 0), 5.0, 5.0, 1.0, std::numbers::pi / 2, 14);
        DsxAdd(d, std::move(text));
        auto mark = std::make_unique<CPointMark>();
        mark->SetPoint(0, CDPoint(50, 0));
        mark->SetMarkType(1);
        mark->SetMarkSize10(40);
        DsxAdd(d, std::move(mark));
        auto dim = std::make_unique<CSizeLine>(CDPoint(0, -10), CDPoint(10, -10), CDPoint(0, -5), CDPoint(10, -5));
        dim->SetTextAuto();
        DsxAdd(d, std::move(dim));
        auto radius = std::make_unique<CSizeRadius>(CDPoint(0, 0), CDPoint(5, 0));
        radius->SetTextAuto();
        DsxAdd(d, std::move(radius));
        auto arc = std::make_unique<CSizeArc>(CDPoint(0, 0), CDPoint(6, 0), CDPoint(0, 6));
        arc->SetTextAuto();
        DsxAdd(d, std::move(arc));
        auto angle =
            std::make_unique<CSizeAngle>(CDPoint(0, 0), CDPoint(7, 0), CDPoint(0, 7), CDPoint(3, 0), CDPoint(0, 3));
        angle->SetTextAuto();
        DsxAdd(d, std::move(angle));
        auto chain = std::make_unique<CSizeJntLine>(std::vector<CDPoint>{{0, -20}, {10, -20}, {25, -20}});
        chain->SetTextAuto();
        DsxAdd(d, std::move(chain));
        auto leaderLine = DsxLine({{60, 0}, {65, 5}, {75, 5}});
        DsxAdd(d, std::make_unique<CPulloutLine>(leaderLine.get(), "D13"));
        DsxAdd(d, std::make_unique<CPulloutBalloon>(leaderLine.get(), 0, "", "1", ""));
        auto hatch = std::make_unique<CHatch>();
        auto outline = DsxLine({{80, 0}, {90, 0}, {90, 10}, {80, 10}}, true);
        hatch->Create(outline.get(), "_NORMAL_CROSS", 45.0, 2.0, 0.0);
        DsxAdd(d, std::move(hatch));
        for (double x : {100.0, 120.0}) {
            auto block = std::make_unique<CBlock>("杭");
            block->SetBasePoint(CDPoint(x, 0));
            auto member = DsxLine({{x, 0}, {x, -10}});
            block->AddTail(std::move(member));
            DsxAdd(d, std::move(block));
        }
    }
};

TEST(DrawingSxfEntities, EveryKindIsItsFeatureOnTheSheet)
{
    DsxEveryKind every;
    const SxfDocument doc = DrawingToSxf(every.d);
    const auto breach = checkDocument(doc);
    ASSERT_FALSE(breach.has_value()) << breach->what;
    const auto& m = doc.sheet.members;
    // Sheet points are the drawing's less the sheet's corner (-420.5, -297).
    const auto lines = DsxOf<sxf::Line>(m);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].sx, 420.5);
    EXPECT_EQ(lines[0].sy, 297.0);
    EXPECT_EQ(lines[0].ex, 425.5);
    EXPECT_EQ(lines[0].ey, 299.0);
    const auto polylines = DsxOf<sxf::Polyline>(m);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].points, (std::vector<SxfPoint>{{420.5, 297}, {430.5, 297}, {430.5, 307}}));
    // The filled outline and the hatch's outline are composite curves 1 and
    // 2 (shown, hidden), the block's definition is assembly 3.
    ASSERT_EQ(doc.assemblies.size(), 3u);
    EXPECT_EQ(doc.assemblies[0].kind, SxfAssembly::Kind::CompositeCurve);
    EXPECT_EQ(doc.assemblies[0].flag, 1);
    ASSERT_EQ(doc.assemblies[0].members.size(), 1u);
    EXPECT_EQ(std::get<sxf::Polyline>(doc.assemblies[0].members[0]).points,
              (std::vector<SxfPoint>{{440.5, 297}, {450.5, 297}, {450.5, 307}, {440.5, 297}}));
    EXPECT_EQ(doc.assemblies[1].flag, 0);
    EXPECT_EQ(doc.assemblies[2].kind, SxfAssembly::Kind::Figure);
    EXPECT_EQ(doc.assemblies[2].name, "杭");
    EXPECT_EQ(doc.assemblies[2].figureKind, 4);
    // The member in the block's own frame: (100, 0)-(100, -10) less (100, 0).
    ASSERT_EQ(doc.assemblies[2].members.size(), 1u);
    EXPECT_EQ(std::get<sxf::Line>(doc.assemblies[2].members[0]).ey, -10.0);
    const auto fills = DsxOf<FillColour>(m);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].boundary.outline, 1);
    EXPECT_EQ(fills[0].color, 2); // red
    const auto circles = DsxOf<sxf::Circle>(m);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].radius, 5.0);
    const auto arcs = DsxOf<sxf::Arc>(m);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].cx, 430.5);
    EXPECT_EQ(arcs[0].direction, 0);
    EXPECT_EQ(arcs[0].startAngle, 0.0);
    EXPECT_NEAR(arcs[0].endAngle, 90.0, 1e-12);
    const auto ellipses = DsxOf<sxf::Ellipse>(m);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_NEAR(ellipses[0].rotation, 30.0, 1e-12);
    const auto ellipseArcs = DsxOf<EllipseArc>(m);
    ASSERT_EQ(ellipseArcs.size(), 1u);
    EXPECT_NEAR(ellipseArcs[0].startAngle, 180.0, 1e-12);
    EXPECT_NEAR(ellipseArcs[0].endAngle, 270.0, 1e-12);
    const auto splines = DsxOf<sxf::Spline>(m);
    ASSERT_EQ(splines.size(), 1u);
    EXPECT_EQ(splines[0].openClose, 1);
    EXPECT_EQ(splines[0].points.size(), 4u);
    const auto texts = DsxOf<TextString>(m);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.str, "断面");
    // 4 CP932 bytes of width 5 / 2 with 3 gaps of 1: 4 x 2.5 + 3 x 1 = 13.
    EXPECT_EQ(texts[0].text.width, 13.0);
    EXPECT_EQ(texts[0].text.height, 5.0);
    EXPECT_EQ(texts[0].text.spacing, 1.0);
    EXPECT_NEAR(texts[0].text.angle, 90.0, 1e-12);
    EXPECT_EQ(texts[0].text.basePoint, 2); // code 14, the lower edge's middle
    EXPECT_EQ(texts[0].text.x, 460.5);
    const auto marks = DsxOf<PointMarker>(m);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].marker, 7);  // the diagonal cross is SXF's x
    EXPECT_EQ(marks[0].scale, 2.0); // 4 mm against the 2 mm mark
    // The linear dimension and the chained one's two spans.
    const auto linear = DsxOf<LinearDim>(m);
    ASSERT_EQ(linear.size(), 3u);
    EXPECT_EQ(linear[0].y1, 287.0);
    EXPECT_EQ(linear[0].ext1.flag, 1);
    EXPECT_EQ(linear[0].ext1.y1, 292.0);
    // 2 mm beyond (0, -10) away from (0, -5): (0, -12), on the sheet 285.
    EXPECT_EQ(linear[0].ext1.y2, 285.0);
    EXPECT_EQ(linear[0].text.flag, 1);
    EXPECT_EQ(linear[0].text.text.str, "10");
    EXPECT_EQ(linear[1].text.text.str, "10");
    EXPECT_EQ(linear[2].text.text.str, "15");
    EXPECT_EQ(linear[1].arrow1.code, 10);
    const auto radii = DsxOf<RadiusDim>(m);
    ASSERT_EQ(radii.size(), 1u);
    EXPECT_EQ(radii[0].x2, 425.5);
    const auto curve = DsxOf<CurveDim>(m);
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0].radius, 6.0);
    EXPECT_NEAR(curve[0].angle1, 90.0, 1e-12);
    const auto angular = DsxOf<AngularDim>(m);
    ASSERT_EQ(angular.size(), 1u);
    EXPECT_EQ(angular[0].ext1.x1, 423.5);
    EXPECT_EQ(angular[0].ext1.x2, 427.5);
    const auto labels = DsxOf<Label>(m);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].vertices.size(), 3u);
    EXPECT_EQ(labels[0].text.text.str, "D13");
    const auto balloons = DsxOf<Balloon>(m);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text.text.str, "1");
    EXPECT_GT(balloons[0].radius, 0.0);
    const auto hatches = DsxOf<FillHatching>(m);
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0].boundary.outline, 2);
    ASSERT_EQ(hatches[0].patterns.size(), 1u);
    EXPECT_NEAR(hatches[0].patterns[0].angle, 45.0, 1e-12);
    EXPECT_EQ(hatches[0].patterns[0].spacing, 2.0);
    // Two blocks of one name and the same members: one definition placed twice.
    const auto placed = DsxOf<SfigLocate>(m);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].name, "杭");
    EXPECT_EQ(placed[1].name, "杭");
    EXPECT_EQ(placed[0].x, 520.5);
    EXPECT_EQ(placed[1].x, 540.5);
}

// Equal piles placed along a slope in paper coordinates: each member's place
// from its block's base carries a rounding of its own (0.15 comes out as
// 0.15000000000009 at one place and 0.14999999999998 at another), which the
// six decimals of the file do not hold. They are one figure, placed at each
// foot, its members 0.15 mm either side of the base and 1 mm below it.
TEST(DrawingSxfEntities, EqualBlocksAtRoundedPlacesShareOneDefinition)
{
    DrawingData d;
    std::set<std::pair<double, double>> offsets;
    for (int i = 0; i < 200; ++i) {
        const double x = 12.345 + 0.0371 * i; // metres at 1:100, so paper mm ×10
        const double y = 3.21 + 0.0173 * i;
        auto block = std::make_unique<CBlock>("杭");
        block->SetBasePoint(CDPoint(x * 10, y * 10));
        for (const double side : {-0.015, 0.015}) {
            block->AddTail(DsxLine({{(x + side) * 10, y * 10}, {(x + side) * 10, (y - 0.1) * 10}}));
            offsets.emplace((x + side) * 10 - x * 10, (y - 0.1) * 10 - y * 10);
        }
        DsxAdd(d, std::move(block));
    }
    ASSERT_GT(offsets.size(), 4u); // the places do differ in their last bits
    const SxfDocument doc = DrawingToSxf(d);
    ASSERT_EQ(doc.assemblies.size(), 1u);
    EXPECT_EQ(doc.assemblies[0].name, "杭");
    ASSERT_EQ(doc.assemblies[0].members.size(), 2u);
    const auto& left = std::get<sxf::Line>(doc.assemblies[0].members[0]);
    EXPECT_EQ(left.sx, -0.15);
    EXPECT_EQ(left.sy, 0.0);
    EXPECT_EQ(left.ey, -1.0);
    EXPECT_EQ(std::get<sxf::Line>(doc.assemblies[0].members[1]).ex, 0.15);
    EXPECT_EQ(DsxOf<SfigLocate>(doc.sheet.members).size(), 200u);
}

TEST(DrawingSxfEntities, EveryKindReadsBackAsItWas)
{
    DsxEveryKind every;
    const SxfDocument doc = DrawingToSxf(every.d);
    // Through the file and back, as the user's save and open do.
    const auto back = DrawingFromSxf(readSfc(writeSfc(doc), "every.sfc"), DrawingData());
    std::map<int, int> expected = {
        {stroke_type::kLine, 5}, // the line, the polyline, the filled outline, one in each block
        {stroke_type::kArc, 2},       {stroke_type::kEllipse, 2}, {stroke_type::kSpline, 1}, {stroke_type::kText, 1},
        {stroke_type::kPointMark, 1}, {stroke_type::kSize, 6}, // linear, radius, arc, angle and the chain's two spans
        {stroke_type::kPullout, 2},   {stroke_type::kHatch, 1},   {stroke_type::kBlock, 2},
    };
    EXPECT_EQ(DsxCounts(*back), expected);
    const CMyObList& list = back->Manage().GetStrokeList();
    ASSERT_GE(list.GetCount(), 20);
    const auto& line = dynamic_cast<const CLine&>(list.GetAt(0));
    EXPECT_EQ(line.GetPt(1).x, 5.0);
    EXPECT_EQ(line.GetPt(1).y, 2.0);
    const auto& filled = dynamic_cast<const CLine&>(list.GetAt(2));
    EXPECT_TRUE(filled.IsClosed());
    EXPECT_EQ(filled.GetSize(), 3);
    EXPECT_EQ(filled.GetFillColor(), 0x0000FF);
    const auto& arc = dynamic_cast<const CArc&>(list.GetAt(4));
    EXPECT_EQ(arc.GetArcFlag(), 1);
    EXPECT_NEAR(arc.GetAngleE(), std::numbers::pi / 2, 1e-12);
    const auto& text = dynamic_cast<const CText&>(list.GetAt(8));
    EXPECT_EQ(text.GetString(), "断面");
    // (13 - 3 x 1) x 2 / 4 bytes = 5.
    EXPECT_NEAR(text.GetWidth(), 5.0, 1e-9);
    EXPECT_EQ(text.GetPosition(), 14u);
    EXPECT_EQ(text.GetFontName(), "ＭＳ 明朝");
    const auto& mark = dynamic_cast<const CPointMark&>(list.GetAt(9));
    EXPECT_EQ(mark.GetMarkType(), 1);
    EXPECT_EQ(mark.GetMarkSize10(), 40);
    const auto& dim = dynamic_cast<const CSizeLine&>(list.GetAt(10));
    EXPECT_EQ(dim.GetText().GetString(), "10");
    EXPECT_EQ(dim.GetPoints()[2].y, -5.0);
    EXPECT_NEAR(dim.GetExtension(0), 2.0, 1e-9);
    const auto& block = dynamic_cast<const CBlock&>(list.GetAt(list.GetCount() - 1));
    EXPECT_EQ(block.GetBlockName(), "杭");
    EXPECT_EQ(block.GetBasePoint().x, 120.0);
    EXPECT_EQ(dynamic_cast<const CLine&>(block.GetAt(0)).GetPt(1).y, -10.0);
}

TEST(DrawingSxfEntities, ATextOfSeveralRowsIsOneTextARowWhereTheDrawingShowsThem)
{
    DrawingData d;
    // Three rows of height 4 placed by their lower-left corner (code 8) at
    // (0, 0): the outline is 4 x (1 + 1.5 x 2) = 16 tall, the rows' middle
    // lines at 16 - 2 = 14, 14 - 6 = 8 and 8 - 6 = 2 above it; on the sheet
    // (corner (-420.5, -297)) at y 311, 305 and 299, each by its middle left
    // (base point 4).
    DsxAdd(d, std::make_unique<CText>("一\n二\n三", CDPoint(0, 0), 4.0, 4.0, 0.0, 0.0, 8));
    const auto texts = DsxOf<TextString>(DrawingToSxf(d).sheet.members);
    ASSERT_EQ(texts.size(), 3u);
    const double ys[] = {311, 305, 299};
    const char* strs[] = {"一", "二", "三"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text.str, strs[i]);
        EXPECT_NEAR(texts[i].text.y, ys[i], 1e-12);
        EXPECT_EQ(texts[i].text.x, 420.5);
        EXPECT_EQ(texts[i].text.basePoint, 4);
    }
}

TEST(DrawingSxfEntities, AFigurePlacedInAFigureTakesBothPlacements)
{
    SxfDocument doc;
    doc.layers = {{"A", true}};
    doc.preColours = {"black"};
    doc.preLineTypes = {"continuous"};
    doc.widths = {0.13};
    SxfAssembly inner;
    inner.kind = SxfAssembly::Kind::Figure;
    inner.name = "A";
    inner.members = {sxf::Line{{1, 1, 1, 1}, 0, 0, 10, 0}};
    SxfAssembly outer;
    outer.kind = SxfAssembly::Kind::Figure;
    outer.name = "B";
    outer.members = {SfigLocate{1, "A", 5, 0, 0, 2, 2}};
    doc.assemblies = {inner, outer};
    doc.sheet.members = {SfigLocate{1, "B", 100, 100, 90, 0.5, 0.5}};
    ASSERT_FALSE(checkDocument(doc).has_value()) << checkDocument(doc)->what;
    const auto d = DrawingFromSxf(doc, DrawingData());
    // In B: (0,0)-(10,0) at twice its size from (5, 0): (5,0)-(25,0). On the
    // sheet: half of that, (2.5,0)-(12.5,0), turned a quarter, (0,2.5)-(0,12.5),
    // from (100, 100): (100,102.5)-(100,112.5); in the drawing less the A1
    // corner (-420.5, -297): (-320.5,-194.5)-(-320.5,-184.5).
    const auto& b = dynamic_cast<const CBlock&>(d->Manage().GetStrokeList().GetAt(0));
    ASSERT_EQ(b.GetCount(), 1);
    const auto& a = dynamic_cast<const CBlock&>(b.GetAt(0));
    ASSERT_EQ(a.GetCount(), 1);
    const auto& line = dynamic_cast<const CLine&>(a.GetAt(0));
    EXPECT_NEAR(line.GetPt(0).x, -320.5, 1e-9);
    EXPECT_NEAR(line.GetPt(0).y, -194.5, 1e-9);
    EXPECT_NEAR(line.GetPt(1).x, -320.5, 1e-9);
    EXPECT_NEAR(line.GetPt(1).y, -184.5, 1e-9);
}

// A feature of the sheet is made where the drawing holds it; the same
// feature in a figure placed at (0, 0) unturned at its own size is made in
// the figure's frame and moved there with the block. The two entities are
// one: every point, a hatch's lines, angle and offset, a dimension's arrows
// and its text's place, a leader's text's place.
TEST(DrawingSxfEntities, ASheetsEntityIsTheOneAFigureAtTheOriginHolds)
{
    SxfDocument doc;
    doc.layers = {{"A", true}};
    doc.preColours = {"black"};
    doc.preLineTypes = {"continuous"};
    doc.widths = {0.13};
    doc.fonts = {kSxfDefaultFont};
    const CurveAttr attr{1, 1, 1, 1};
    SxfAssembly outline; // assembly code 1
    outline.color = 1;
    outline.type = 1;
    outline.width = 1;
    outline.members = {sxf::Polyline{{}, {{10, 10}, {60, 10}, {60, 40}, {10, 40}, {10, 10}}}};
    const Arrow a1{1, 1, 20, 50, 1.5};
    const Arrow a2{1, 2, 70, 50, 1.5};
    const DimText text{1, {1, "50", 45, 52, 2.5, 5, 0, 0, 0, 8, 1}};
    const std::vector<SxfFeature> features = {
        sxf::Line{attr, 1.25, 2.5, 33.75, -7.125},
        sxf::Polyline{attr, {{0.1, 0.2}, {30.3, 0.4}, {30.5, 20.6}}},
        LinearDim{attr, 20, 50, 70, 50, {1, 20, 20, 20, 22, 20, 48}, {1, 70, 20, 70, 22, 70, 48}, a1, a2, text},
        AngularDim{{attr, 30, 30, 15, 10, 80, {}, {}, a1, a2, text}},
        CurveDim{{attr, 30, 30, 12, 0, 45, {}, {}, a1, a2, DimText{}}},
        RadiusDim{attr, 30, 30, 40, 37, a2, text},
        DiameterDim{attr, 20, 30, 40, 30, a1, a2, text},
        FillHatching{1, {{1, 1, 1, 10, 10, 3, 150}, {1, 1, 1, 11, 12, 3, 60}}, {1, {}}},
        ExternalHatch{1, "_GRAVEL", {1, {}}},
        Label{attr, {{5, 5}, {15, 25}, {35, 25}}, 1, 1.5, text},
    };
    SxfAssembly figure; // assembly code 2
    figure.kind = SxfAssembly::Kind::Figure;
    figure.name = "F";
    figure.members = features;
    doc.assemblies = {outline, figure};
    doc.sheet.members = features;
    doc.sheet.members.push_back(SfigLocate{1, "F", 0, 0, 0, 1, 1});
    ASSERT_FALSE(checkDocument(doc).has_value()) << checkDocument(doc)->what;
    const auto d = DrawingFromSxf(doc, DrawingData());
    const CMyObList& list = d->Manage().GetStrokeList();
    ASSERT_EQ(list.GetCount(), static_cast<int>(features.size()) + 1);
    const auto& block = dynamic_cast<const CBlock&>(list.GetAt(static_cast<int>(features.size())));
    ASSERT_EQ(block.GetCount(), static_cast<int>(features.size()));
    for (int i = 0; i < block.GetCount(); ++i) {
        const CStroke& loose = list.GetAt(i);
        const CStroke& held = block.GetAt(i);
        ASSERT_EQ(typeid(loose), typeid(held)) << i;
        if (const auto* l = dynamic_cast<const CLine*>(&loose)) {
            EXPECT_EQ(l->GetPointArray(), dynamic_cast<const CLine&>(held).GetPointArray()) << i;
        } else if (const auto* z = dynamic_cast<const CSizeObj*>(&loose)) {
            const auto& h = dynamic_cast<const CSizeObj&>(held);
            EXPECT_EQ(z->GetPoints(), h.GetPoints()) << i;
            EXPECT_EQ(z->GetMarks(), h.GetMarks()) << i;
            EXPECT_EQ(z->GetText().GetOrg(), h.GetText().GetOrg()) << i;
        } else if (const auto* q = dynamic_cast<const CPulloutLine*>(&loose)) {
            const auto& h = dynamic_cast<const CPulloutLine&>(held);
            EXPECT_EQ(q->GetLeader().GetPointArray(), h.GetLeader().GetPointArray()) << i;
            EXPECT_EQ(q->GetLineText().GetOrg(), h.GetLineText().GetOrg()) << i;
            EXPECT_EQ(q->GetLineText().GetAngle(), h.GetLineText().GetAngle()) << i;
        } else {
            const auto& x = dynamic_cast<const CHatch&>(loose);
            const auto& h = dynamic_cast<const CHatch&>(held);
            EXPECT_EQ(x.GetOutline().GetPointArray(), h.GetOutline().GetPointArray()) << i;
            EXPECT_EQ(x.GetHatchLines().size(), h.GetHatchLines().size()) << i;
            for (std::size_t k = 0; k < x.GetHatchLines().size() && k < h.GetHatchLines().size(); ++k) {
                EXPECT_EQ(x.GetHatchLines()[k].start, h.GetHatchLines()[k].start) << i << " " << k;
                EXPECT_EQ(x.GetHatchLines()[k].end, h.GetHatchLines()[k].end) << i << " " << k;
            }
            EXPECT_EQ(x.GetHatchAngle(), h.GetHatchAngle()) << i;
            EXPECT_EQ(x.GetOffset(), h.GetOffset()) << i;
            EXPECT_EQ(x.GetBasePoint(), h.GetBasePoint()) << i;
            EXPECT_EQ(x.GetFamilyValues(), h.GetFamilyValues()) << i;
        }
    }
    // Less the A1 corner (-420.5, -297): the line from (1.25, 2.5) at
    // (-419.25, -294.5); the dimension's text at (45, 52) at (-375.5, -245);
    // the user hatching at 150° keeps it, its base point (10, 10) at
    // (-410.5, -287).
    const auto& line = dynamic_cast<const CLine&>(list.GetAt(0));
    EXPECT_EQ(line.GetPt(0), CDPoint(-419.25, -294.5));
    EXPECT_EQ(dynamic_cast<const CSizeObj&>(list.GetAt(2)).GetText().GetOrg(), CDPoint(-375.5, -245));
    const auto& hatch = dynamic_cast<const CHatch&>(list.GetAt(7));
    EXPECT_NEAR(hatch.GetHatchAngle(), 150.0, 1e-9);
    EXPECT_EQ(hatch.GetBasePoint(), CDPoint(-410.5, -287));
    EXPECT_FALSE(hatch.GetHatchLines().empty());
}

TEST(DrawingSxfEntities, AClockwiseArcReadsAsTheCounterClockwiseOneBack)
{
    SxfDocument doc;
    doc.layers = {{"A", true}};
    doc.preColours = {"black"};
    doc.preLineTypes = {"continuous"};
    doc.widths = {0.13};
    // Clockwise from 90 to 0 degrees is counter-clockwise from 0 to 90.
    doc.sheet.members = {sxf::Arc{{1, 1, 1, 1}, 10, 10, 5, 1, 90, 0}};
    const auto d = DrawingFromSxf(doc, DrawingData());
    const auto& arc = dynamic_cast<const CArc&>(d->Manage().GetStrokeList().GetAt(0));
    EXPECT_NEAR(arc.GetAngleS(), 0.0, 1e-12);
    EXPECT_NEAR(arc.GetAngleE(), std::numbers::pi / 2, 1e-12);
    // The A1 sheet's corner is at (-420.5, -297): (10, 10) is (-410.5, -287).
    EXPECT_EQ(arc.GetOri().x, -410.5);
    EXPECT_EQ(arc.GetOri().y, -287.0);
}

TEST(DrawingSxfEntities, WhatWeHaveNoKindForReadsAsTheNearest)
{
    SxfDocument doc;
    doc.layers = {{"A", true}};
    doc.preColours = {"black"};
    doc.preLineTypes = {"continuous"};
    doc.widths = {0.13};
    doc.fonts = {"ＭＳ 明朝"};
    DiameterDim diameter;
    diameter.attr = {1, 1, 1, 1};
    diameter.x1 = 10;
    diameter.y1 = 10;
    diameter.x2 = 30;
    diameter.y2 = 10;
    diameter.arrow1 = {9, 1, 10, 10, 1};
    diameter.arrow2 = {9, 1, 30, 10, 1};
    diameter.text = {1, TextBlock{1, "φ20", 20, 11, 3, 6, 0, 0, 0, 2, 1}};
    ExternalSymbol symbol;
    symbol.layer = 1;
    symbol.name = "bench_mark";
    symbol.x = 50;
    symbol.y = 50;
    doc.sheet.members = {diameter, Clothoid{{1, 1, 1, 1}, 100, 100, 10, 0, 0, 0, 10}, symbol, DrawingAttribute{}};
    ASSERT_FALSE(checkDocument(doc).has_value()) << checkDocument(doc)->what;
    const auto d = DrawingFromSxf(doc, DrawingData());
    // The title block is not drawn.
    EXPECT_EQ(DsxCounts(*d),
              (std::map<int, int>{{stroke_type::kLine, 1}, {stroke_type::kSize, 1}, {stroke_type::kPointMark, 1}}));
    const CMyObList& list = d->Manage().GetStrokeList();
    // A diameter: a linear dimension across, its text kept. The A1 sheet's
    // corner is (-420.5, -297): (10, 10) is (-410.5, -287).
    const auto& across = dynamic_cast<const CSizeLine&>(list.GetAt(0));
    EXPECT_EQ(across.GetPoints()[0].x, -410.5);
    EXPECT_EQ(across.GetPoints()[1].x, -390.5);
    EXPECT_EQ(across.GetText().GetString(), "φ20");
    // A clothoid of A = 10 from its start to L = 10: its end lies at
    // x = L - L^5/(40 A^4) + L^9/(3456 A^8) = 10 - 0.25 + 0.0029 = 9.7529 and
    // y = L^3/(6 A^2) - L^7/(336 A^6) = 1.6667 - 0.0298 = 1.6369 from the base
    // point (100, 100), i.e. at (-310.7471, -195.3631) in the drawing.
    const auto& clothoid = dynamic_cast<const CLine&>(list.GetAt(1));
    EXPECT_EQ(clothoid.GetSize(), 65);
    EXPECT_NEAR(clothoid.GetPt(64).x, -420.5 + 100 + 9.7529, 1e-3);
    EXPECT_NEAR(clothoid.GetPt(64).y, -297 + 100 + 1.6369, 1e-3);
    const auto& mark = dynamic_cast<const CPointMark&>(list.GetAt(2));
    EXPECT_EQ(mark.GetPoint(0).x, -370.5);
}

// ---- the sample drawing through the control -----------------------------------

// The features of D0LS004Z.SFC by kind, worked by grep on the file
// (grep -c "= line_feature(" and so on): 581 lines, 114 polylines, 21 arcs,
// 15 circles, 313 texts, 126 linear dimensions, 31 labels, one externally
// defined hatch and one user hatching, 3 placements of the 3 composite
// figures, 2 composite curves (each of one polyline, hidden) and a title
// block. Every figure is placed once, so every feature is drawn once.
const std::map<int, int>& DsxSampleCounts()
{
    static const std::map<int, int> counts = {
        {stroke_type::kLine, 581 + 114 - 2}, // less the curves' two polylines: hatch outlines
        {stroke_type::kArc, 21 + 15},        {stroke_type::kText, 313}, {stroke_type::kSize, 126},
        {stroke_type::kPullout, 31},         {stroke_type::kHatch, 2},  {stroke_type::kBlock, 3},
    };
    return counts;
}

TEST(DrawingSxfSample, TheSampleOpensWithItsFeaturesByKind)
{
    test::RecordingSink sink;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&sink);
    EXPECT_EQ(control.LoadFile(DsxSample().string()), 1);
    EXPECT_TRUE(control.LastFailure().empty()) << control.LastFailure();
    const DrawingData& d = control.Document().Data();
    EXPECT_EQ(DsxCounts(d), DsxSampleCounts());
    // A1 landscape.
    EXPECT_EQ(d.papers.GetActive().sizeNo, 1);
    EXPECT_EQ(d.papers.GetActive().width, 841.0);
    EXPECT_EQ(d.papers.GetActive().height, 594.0);
    // The eleven layers in file order.
    EXPECT_EQ(d.layers.GetLayer(0)->GetExportName(), "D-TTL");
    EXPECT_EQ(d.layers.GetLayer(10)->GetExportName(), "D-MTR-TXT");
}

// The P21 twin of the sample holds the same drawing: the same entities by
// kind, the same entities one by one.
TEST(DrawingSxfSample, TheP21TwinOpensWithTheSameEntities)
{
    Ct_dr5gen6Ctrl sfc;
    ASSERT_EQ(sfc.LoadFile(DsxSample().string()), 1);
    Ct_dr5gen6Ctrl p21;
    test::RecordingSink sink;
    p21.SetMessageSink(&sink);
    const std::filesystem::path twin = DsxSample().parent_path() / "D0LS004Z.P21";
    EXPECT_EQ(p21.LoadFile(twin.string()), 1);
    ASSERT_TRUE(p21.LastFailure().empty()) << p21.LastFailure();
    EXPECT_EQ(DsxCounts(p21.Document().Data()), DsxSampleCounts());
    EXPECT_EQ(DsxSignatures(p21.Document().Data()), DsxSignatures(sfc.Document().Data()));
}

// The sample as the window shows it: every curve in the colour its feature
// gives, those of its three part figures too. The SFC holds 543 curves of
// colour 2, red (21 arcs, 10 circles, 400 lines, 112 polylines) and 26 lines
// of colour 5, yellow (the sheet's frame), each drawn in one stroke at
// least. Saved as .p21 and opened again, it shows the same.
TEST(DrawingSxfSample, TheWindowShowsEveryCurveInItsColour)
{
    const auto pensByColour = [](const Ct_dr5gen6Ctrl& control) {
        const DrawingData& d = control.Document().Data();
        test_support::RecordingCanvas canvas;
        canvas.lineTypes = &d.lineTypes;
        CViewInfo whole;
        whole.SetClientSize(100000, 100000);
        whole.SetZoom(1.0);
        d.Manage().DrawView(canvas, whole);
        // The colour of the pen each curve is drawn with.
        std::map<std::string, int> pens;
        std::string colour;
        for (const std::string& call : canvas.calls) {
            if (call.starts_with("pen ")) {
                colour = call.substr(4, call.find(' ', 4) - 4);
            } else if (call.starts_with("polyline") || call.starts_with("arc")) {
                ++pens[colour];
            }
        }
        return pens;
    };
    Ct_dr5gen6Ctrl sfc;
    ASSERT_EQ(sfc.LoadFile(DsxSample().string()), 1);
    std::map<std::string, int> pens = pensByColour(sfc);
    // Red 0x0000FF = 255; yellow 255,255,0 = 0x00FFFF = 65535.
    EXPECT_GE(pens["255"], 543);
    EXPECT_GE(pens["65535"], 26);
    ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "again.p21").string();
    ASSERT_EQ(sfc.SaveFile(path), 1);
    Ct_dr5gen6Ctrl p21;
    ASSERT_EQ(p21.LoadFile(path), 1);
    EXPECT_EQ(pensByColour(p21), pens);
}

void DsxRoundTrip(const char* name)
{
    ::tarvek::test_support::ScratchDir dir;
    Ct_dr5gen6Ctrl first;
    ASSERT_EQ(first.LoadFile(DsxSample().string()), 1);
    ASSERT_TRUE(first.LastFailure().empty()) << first.LastFailure();
    const std::string path = (dir / name).string();
    ASSERT_EQ(first.SaveFile(path), 1) << first.LastFailure();

    // The file keeps the rules of every SXF file.
    const std::string bytes = readFileBytes(path);
    const SxfDocument written = std::string(name).ends_with(".p21") ? readP21(bytes, name) : readSfc(bytes, name);
    const auto breach = checkDocument(written);
    EXPECT_FALSE(breach.has_value()) << breach->what;
    if (std::string(name).ends_with(".p21")) {
        EXPECT_NO_THROW((void)readStepFile(bytes, name));
    }

    Ct_dr5gen6Ctrl second;
    ASSERT_EQ(second.LoadFile(path), 1);
    ASSERT_TRUE(second.LastFailure().empty()) << second.LastFailure();
    EXPECT_EQ(DsxCounts(second.Document().Data()), DsxSampleCounts());
    EXPECT_EQ(DsxSignatures(second.Document().Data()), DsxSignatures(first.Document().Data()));
}

TEST(DrawingSxfSample, SavedAsSfcItReadsBackWhole)
{
    DsxRoundTrip("again.sfc");
}

TEST(DrawingSxfSample, SavedAsP21ItReadsBackWhole)
{
    DsxRoundTrip("again.p21");
}

// A feature's values by their sort, as its fields give them: codes and
// flags, strings, lengths (points, radii, sizes) and angles and ratios.
struct DsxValues {
    std::vector<int> integers;
    std::vector<std::string> texts;
    std::vector<double> measures;
    std::vector<double> angles;
    void integer(const int& v) { integers.push_back(v); }
    void text(const std::string& v) { texts.push_back(v); }
    void length(const double& v) { measures.push_back(v); }
    void angle(const double& v) { angles.push_back(v); }
    void ratio(const double& v) { angles.push_back(v); }
    void points(const std::vector<SxfPoint>& pts, int)
    {
        integers.push_back(static_cast<int>(pts.size()));
        for (const SxfPoint& p : pts) {
            measures.push_back(p.x);
            measures.push_back(p.y);
        }
    }
    void lengths(const std::vector<double>& values)
    {
        integers.push_back(static_cast<int>(values.size()));
        measures.insert(measures.end(), values.begin(), values.end());
    }
    void patterns(const std::vector<HatchPattern>& ps)
    {
        for (const HatchPattern& p : ps) {
            integers.insert(integers.end(), {p.color, p.type, p.width});
            measures.insert(measures.end(), {p.x, p.y, p.spacing});
            angles.push_back(p.angle);
        }
    }
    // The curves by their assembly codes, which follow the order the
    // assemblies are written in: compared by what they hold.
    std::vector<int> curves;
    void boundary(const HatchBoundary& b)
    {
        integers.push_back(static_cast<int>(b.holes.size()));
        curves.push_back(b.outline);
        curves.insert(curves.end(), b.holes.begin(), b.holes.end());
    }
};

// A record's values but what the file says is not there: the points of an
// extension line whose flag is 0, which other programs fill as they like.
DsxValues DsxValuesOf(const SxfFeature& f)
{
    SxfFeature g = f;
    std::visit(
        [](auto& x) {
            if constexpr (requires { x.ext1; }) {
                for (ExtensionLine* e : {&x.ext1, &x.ext2}) {
                    if (e->flag == 0) {
                        *e = ExtensionLine{};
                    }
                }
            }
        },
        g);
    DsxValues v;
    std::visit([&](const auto& x) { std::remove_cvref_t<decltype(x)>::fields(x, v); }, g);
    return v;
}

void DsxSameRecords(const SxfDocument& wd, const std::vector<SxfFeature>& written, const SxfDocument& rd,
                    const std::vector<SxfFeature>& read, const std::string& where);

// The composite curve of code `w` in `wd` against that of code `r` in `rd`.
void DsxSameCurve(const SxfDocument& wd, int w, const SxfDocument& rd, int r, const std::string& where)
{
    ASSERT_TRUE(w >= 1 && static_cast<std::size_t>(w) <= wd.assemblies.size()) << where;
    ASSERT_TRUE(r >= 1 && static_cast<std::size_t>(r) <= rd.assemblies.size()) << where;
    const SxfAssembly& a = wd.assemblies[static_cast<std::size_t>(w - 1)];
    const SxfAssembly& b = rd.assemblies[static_cast<std::size_t>(r - 1)];
    ASSERT_EQ(a.kind, SxfAssembly::Kind::CompositeCurve) << where;
    ASSERT_EQ(b.kind, SxfAssembly::Kind::CompositeCurve) << where;
    EXPECT_EQ(std::tie(a.color, a.type, a.width, a.flag), std::tie(b.color, b.type, b.width, b.flag)) << where;
    DsxSameRecords(wd, a.members, rd, b.members, where + " curve");
}

// The records of `written` against those of `read`, one by one: the same
// feature, codes, layers and strings, lengths within 0.01 mm and angles and
// ratios within 1e-9 (a full turn is none), hatch boundaries the same curves.
void DsxSameRecords(const SxfDocument& wd, const std::vector<SxfFeature>& written, const SxfDocument& rd,
                    const std::vector<SxfFeature>& read, const std::string& where)
{
    ASSERT_EQ(written.size(), read.size()) << where;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::string at = where + " record " + std::to_string(i) + " " + std::string(featureName(read[i]));
        ASSERT_EQ(featureName(written[i]), featureName(read[i])) << at;
        const DsxValues w = DsxValuesOf(written[i]);
        const DsxValues r = DsxValuesOf(read[i]);
        EXPECT_EQ(w.integers, r.integers) << at;
        EXPECT_EQ(w.texts, r.texts) << at;
        ASSERT_EQ(w.measures.size(), r.measures.size()) << at;
        for (std::size_t k = 0; k < r.measures.size(); ++k) {
            EXPECT_NEAR(w.measures[k], r.measures[k], 0.01) << at << " length " << k;
        }
        ASSERT_EQ(w.angles.size(), r.angles.size()) << at;
        for (std::size_t k = 0; k < r.angles.size(); ++k) {
            const double d = std::fmod(std::fabs(w.angles[k] - r.angles[k]), 360.0);
            EXPECT_LT(std::min(d, 360.0 - d), 1e-9) << at << " angle " << k;
        }
        ASSERT_EQ(w.curves.size(), r.curves.size()) << at;
        for (std::size_t k = 0; k < r.curves.size(); ++k) {
            DsxSameCurve(wd, w.curves[k], rd, r.curves[k], at);
        }
    }
}

// A small drawing of what SXF has beyond plain curves: a hatch of the
// square (0, 0)-(10, 10) with the hole (4, 4)-(6, 6) and a red fill of them,
// a vertical text turned
// 30 degrees and leaning 15, a sub-figure (kind 1) of one line 100 long
// and a title block of its own placed at 1:20 on no layer, the sheet's
// title block, and one font of its own.
SxfDocument DsxBeyondCurves()
{
    SxfDocument doc;
    doc.layers = {{"A", true}};
    doc.preColours = {"black", "red"};
    doc.preLineTypes = {"continuous"};
    doc.widths = {0.25};
    doc.fonts = {"ＭＳ ゴシック"};
    auto curve = [](std::vector<SxfPoint> pts) {
        SxfAssembly a;
        a.kind = SxfAssembly::Kind::CompositeCurve;
        a.color = 1;
        a.type = 1;
        a.width = 3;
        a.flag = 1;
        a.members.emplace_back(sxf::Polyline{{0, 0, 0, 0}, std::move(pts)});
        return a;
    };
    doc.assemblies.push_back(curve({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    doc.assemblies.push_back(curve({{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}}));
    SxfAssembly figure;
    figure.kind = SxfAssembly::Kind::Figure;
    figure.name = "部分図-1";
    figure.figureKind = 1;
    figure.members.emplace_back(sxf::Line{{1, 1, 1, 3}, 0, 0, 100, 0});
    figure.members.emplace_back(
        DrawingAttribute{"事業", "工事", "区分", "部分図", "No.2", "種別", "1:20", 2024, 3, 16, "受注", "発注"});
    doc.assemblies.push_back(std::move(figure));
    FillHatching hatch;
    hatch.layer = 1;
    hatch.patterns = {HatchPattern{1, 1, 3, 0, 1, 2, 0}};
    hatch.boundary = {1, {2}};
    doc.sheet.members.emplace_back(hatch);
    // The same square filled red but for the hole.
    FillColour fill;
    fill.layer = 1;
    fill.color = 2;
    fill.boundary = {1, {2}};
    doc.sheet.members.emplace_back(fill);
    TextString text;
    text.layer = 1;
    text.color = 1;
    text.text = TextBlock{1, "あい", 20, 20, 4, 8, 0, 30, 15, 1, 2};
    doc.sheet.members.emplace_back(text);
    doc.sheet.members.emplace_back(SfigLocate{0, "部分図-1", 50, 50, 0, 0.05, 0.05});
    doc.sheet.members.emplace_back(
        DrawingAttribute{"事業", "工事", "区分", "図面名", "No.1", "種別", "1:20", 2024, 3, 15, "受注", "発注"});
    doc.sheet.name = "図面-1";
    return doc;
}

// Read, the drawing holds them as they are: the hatch its hole (the line
// y = 5 cut in two: six lines of five), the text down the page at its angle
// and slant, the block the sub-figure's kind, ratio and no layer, the
// drawing the title block and the font. Written again, each is the record
// it was, and the file is well formed to the strict reader.
TEST(DrawingSxfEntities, HatchHolesTextsDownThePageSubFiguresAndTheTitleBlockReadAndWrittenAsTheyAre)
{
    const SxfDocument doc = DsxBeyondCurves();
    ASSERT_FALSE(checkDocument(doc).has_value()) << checkDocument(doc)->what;
    const auto d = DrawingFromSxf(doc, DrawingData());
    const CHatch* hatch = nullptr;
    const CHatch* solid = nullptr;
    const CText* text = nullptr;
    const CBlock* block = nullptr;
    for (const CStroke& s : d->Manage().GetStrokeList()) {
        if (const auto* h = dynamic_cast<const CHatch*>(&s))
            (h->IsSolidFill() ? solid : hatch) = h;
        if (const auto* t = dynamic_cast<const CText*>(&s))
            text = t;
        if (const auto* b = dynamic_cast<const CBlock*>(&s))
            block = b;
    }
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->GetHoles().size(), 1u);
    EXPECT_EQ(hatch->GetHatchLines().size(), 6u);
    ASSERT_NE(solid, nullptr) << "a fill with a hole is a solid hatch";
    EXPECT_EQ(solid->GetHoles().size(), 1u);
    EXPECT_EQ(d->lineTypes.GetLtype(solid->GetLineType())->GetPrintColor(), 0x0000FFu) << "red";
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsVertical());
    EXPECT_NEAR(text->GetAngle(), std::numbers::pi / 6.0, 1e-12);
    EXPECT_NEAR(text->GetSlant(), std::numbers::pi / 12.0, 1e-12);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetInsert().figureKind, 1);
    EXPECT_TRUE(block->GetInsert().onNoLayer);
    EXPECT_DOUBLE_EQ(block->GetInsert().scaleX, 0.05);
    ASSERT_EQ(block->GetCount(), 1);
    const auto& member = dynamic_cast<const CLine&>(block->GetAt(0));
    EXPECT_NEAR(member.GetPt(1).x - member.GetPt(0).x, 5.0, 1e-9) << "100 at 1:20";
    ASSERT_TRUE(d->sxfTitleBlock.has_value());
    EXPECT_EQ(d->sxfTitleBlock->title, "図面名");
    ASSERT_EQ(d->sxfFigureTitleBlocks.count("部分図-1"), 1u);
    EXPECT_EQ(d->sxfFigureTitleBlocks.at("部分図-1").title, "部分図");
    EXPECT_EQ(d->sxfFonts, std::vector<std::string>{"ＭＳ ゴシック"});

    const SxfDocument written = DrawingToSxf(*d);
    ASSERT_FALSE(checkDocument(written).has_value()) << checkDocument(written)->what;
    // Both files carry it all: the records of the AP202 file read back are
    // those of the feature-comment one.
    const SxfDocument sfc = readSfc(writeSfc(written), "again.sfc");
    const SxfDocument p21 = readP21(writeP21(written), "again.p21");
    EXPECT_EQ(sfc.sheet.members.size(), written.sheet.members.size());
    DsxSameRecords(p21, p21.sheet.members, sfc, sfc.sheet.members, "p21 against sfc");
    for (const auto* back : {&sfc, &p21}) {
        const auto t = DsxOf<TextString>(back->sheet.members);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text.direction, 2);
        EXPECT_NEAR(t[0].text.slant, 15.0, 1e-9);
        EXPECT_EQ(DsxOf<DrawingAttribute>(back->sheet.members).size(), 1u);
    }
    EXPECT_EQ(written.fonts, std::vector<std::string>{"ＭＳ ゴシック"});
    const auto hatches = DsxOf<FillHatching>(written.sheet.members);
    ASSERT_EQ(hatches.size(), 1u);
    ASSERT_EQ(hatches[0].boundary.holes.size(), 1u);
    const SxfAssembly& hole = written.assemblies.at(static_cast<std::size_t>(hatches[0].boundary.holes[0] - 1));
    ASSERT_EQ(hole.members.size(), 1u);
    const auto& ring = std::get<sxf::Polyline>(hole.members[0]).points;
    const std::vector<SxfPoint> expected{{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}};
    ASSERT_EQ(ring.size(), expected.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_NEAR(ring[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(ring[i].y, expected[i].y, 1e-9);
    }
    const auto fills = DsxOf<FillColour>(written.sheet.members);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].color, 2);
    EXPECT_EQ(fills[0].boundary.holes.size(), 1u);
    const auto texts = DsxOf<TextString>(written.sheet.members);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.direction, 2);
    EXPECT_NEAR(texts[0].text.angle, 30.0, 1e-9);
    EXPECT_NEAR(texts[0].text.slant, 15.0, 1e-9);
    EXPECT_EQ(texts[0].text.font, 1);
    const auto placed = DsxOf<SfigLocate>(written.sheet.members);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].layer, 0);
    EXPECT_NEAR(placed[0].ratioX, 0.05, 1e-12);
    const auto figure = std::find_if(written.assemblies.begin(), written.assemblies.end(),
                                     [](const SxfAssembly& a) { return a.name == "部分図-1"; });
    ASSERT_NE(figure, written.assemblies.end());
    EXPECT_EQ(figure->figureKind, 1);
    // One title block a drawing, as an AP202 file holds: the sheet's.
    ASSERT_EQ(figure->members.size(), 1u);
    const auto& line = std::get<sxf::Line>(figure->members[0]);
    EXPECT_NEAR(line.ex - line.sx, 100.0, 1e-6) << "the figure at its own lengths";
    const auto titles = DsxOf<DrawingAttribute>(written.sheet.members);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], std::get<DrawingAttribute>(doc.sheet.members.back()));

    // Without the sheet's, the sub-figure's title block is written in it
    // again; the AP202 file holds it as the drawing's (it has no place for
    // a title block in a figure).
    SxfDocument untitled = doc;
    untitled.sheet.members.pop_back();
    const SxfDocument again = DrawingToSxf(*DrawingFromSxf(untitled, DrawingData()));
    EXPECT_TRUE(DsxOf<DrawingAttribute>(again.sheet.members).empty());
    const auto sub = std::find_if(again.assemblies.begin(), again.assemblies.end(),
                                  [](const SxfAssembly& a) { return a.name == "部分図-1"; });
    ASSERT_NE(sub, again.assemblies.end());
    ASSERT_EQ(sub->members.size(), 2u);
    EXPECT_EQ(sub->members[1], doc.assemblies[2].members[1]);
    const SxfDocument subP21 = readP21(writeP21(again), "again.p21");
    const auto held = DsxOf<DrawingAttribute>(subP21.sheet.members);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0], std::get<DrawingAttribute>(doc.assemblies[2].members[1]));
}

// The sample pair read and written again keeps every record: the tables as
// declared (the layers, the one font, the colours, line types and widths),
// each composite curve and figure with its kind (the sub-figures 部分図-1
// and 部分図-2 of kind 1 and the attribute group of kind 3, not drawing
// parts), each placement on its layer (0, none, for the three of the
// sample) at its ratio (1:20, 1:10, 1:1), the title block, and every
// record of the sheet and the figures as the file had it.
TEST(DrawingSxfSample, SavedAgainEveryRecordKeepsItsKindCodesAndLayer)
{
    for (const char* name : {"D0LS004Z.SFC", "D0LS004Z.P21"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path from = DsxSample().parent_path() / name;
        const std::string bytes = readFileBytes(from);
        const SxfDocument read = std::string(name).ends_with(".P21") ? readP21(bytes, name) : readSfc(bytes, name);
        ::tarvek::test_support::ScratchDir dir;
        for (const char* to : {"again.sfc", "again.p21"}) {
            SCOPED_TRACE(to);
            Ct_dr5gen6Ctrl control;
            ASSERT_EQ(control.LoadFile(from.string()), 1);
            ASSERT_EQ(control.SaveFile((dir / to).string()), 1) << control.LastFailure();
            const std::string again = readFileBytes(dir / to);
            const SxfDocument written = std::string(to).ends_with(".p21") ? readP21(again, to) : readSfc(again, to);
            EXPECT_FALSE(checkDocument(written).has_value());

            EXPECT_EQ(written.layers, read.layers);
            EXPECT_EQ(written.fonts, (std::vector<std::string>{"ＭＳ ゴシック"}));
            EXPECT_EQ(written.fonts, read.fonts);
            EXPECT_EQ(std::set<std::string>(written.preColours.begin(), written.preColours.end()),
                      std::set<std::string>(read.preColours.begin(), read.preColours.end()));
            EXPECT_EQ(std::set<std::string>(written.preLineTypes.begin(), written.preLineTypes.end()),
                      std::set<std::string>(read.preLineTypes.begin(), read.preLineTypes.end()));
            EXPECT_EQ(written.userColours, read.userColours);
            EXPECT_EQ(std::set<double>(written.widths.begin(), written.widths.end()),
                      std::set<double>(read.widths.begin(), read.widths.end()));

            // The figures by name (the hatches' curves are compared through
            // the hatches that name them).
            EXPECT_EQ(written.assemblies.size(), read.assemblies.size());
            auto figures = [](const SxfDocument& doc) {
                std::map<std::string, const SxfAssembly*> out;
                for (const SxfAssembly& a : doc.assemblies) {
                    if (a.kind == SxfAssembly::Kind::Figure) {
                        out[a.name] = &a;
                    }
                }
                return out;
            };
            const auto writtenFigures = figures(written);
            std::map<std::string, int> kinds;
            for (const auto& [figureName, r] : figures(read)) {
                const auto it = writtenFigures.find(figureName);
                ASSERT_NE(it, writtenFigures.end()) << figureName;
                kinds[figureName] = it->second->figureKind;
                EXPECT_EQ(it->second->figureKind, r->figureKind) << figureName;
                DsxSameRecords(written, it->second->members, read, r->members, figureName);
            }
            EXPECT_EQ(writtenFigures.size(), kinds.size());
            EXPECT_EQ(kinds, (std::map<std::string, int>{
                                 {"$$ATRU$$1$$背景色$$色$$0_0_0", 3}, {"部分図-1", 1}, {"部分図-2", 1}}));
            // An AP202 file with a title block names its sheet by the title
            // block's title (the sample's is one blank), having no place of
            // its own for the sheet's name.
            EXPECT_EQ(written.sheet.name, std::string(to).ends_with(".p21") ? std::string(" ") : read.sheet.name);
            DsxSameRecords(written, written.sheet.members, read, read.sheet.members, "sheet");
            std::map<std::string, std::tuple<int, double, double>> placed;
            for (const SxfFeature& f : written.sheet.members) {
                if (const auto* at = std::get_if<SfigLocate>(&f)) {
                    placed[at->name] = {at->layer, at->ratioX, at->ratioY};
                }
            }
            EXPECT_EQ(placed, (std::map<std::string, std::tuple<int, double, double>>{
                                  {"$$ATRU$$1$$背景色$$色$$0_0_0", {0, 1.0, 1.0}},
                                  {"部分図-1", {0, 0.05, 0.05}},
                                  {"部分図-2", {0, 0.1, 0.1}}}));
            EXPECT_EQ(DsxOf<DrawingAttribute>(written.sheet.members).size(), 1u);
        }
    }
}

TEST(DrawingSxfP21, TheCurvesAndTextsTheP21FileCarriesReadBackWhole)
{
    // Lines, polylines, circles, arcs, ellipses, elliptic arcs, splines and
    // texts on two layers, one hidden.
    DsxEveryKind every;
    DrawingData d;
    d.papers.GetActive() = CPaperSpec("A1", 841, 594, 10, 1);
    d.layers.SetLayerName(3, "断面", "Danmen");
    d.layers.SetVisible(3, 0);
    int n = 0;
    for (const CStroke& s : every.d.Manage().GetStrokeList()) {
        const int type = s.GetStrokeType();
        if ((type == stroke_type::kLine && s.GetFillColor() == -1) || type == stroke_type::kArc ||
            type == stroke_type::kEllipse || type == stroke_type::kSpline || type == stroke_type::kText) {
            auto copy = s.Clone();
            copy->SetLayer(n++ % 2 == 0 ? 0 : 3);
            d.Manage().AddTail(std::move(copy));
        }
    }
    ASSERT_EQ(n, 8);
    ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "curves.p21").string();
    SaveDrawingSxf(d, path);
    const std::string bytes = readFileBytes(path);
    EXPECT_NO_THROW((void)readStepFile(bytes, "curves.p21"));
    const SxfDocument written = readP21(bytes, "curves.p21");
    const auto breach = checkDocument(written);
    EXPECT_FALSE(breach.has_value()) << breach->what;
    const auto back = LoadDrawingSxf(path, DrawingData());
    EXPECT_EQ(DsxSignatures(*back), DsxSignatures(d));
    EXPECT_EQ(back->layers.GetLayer(1)->GetExportName(), "Danmen");
    EXPECT_EQ(back->layers.GetLayer(1)->GetDispState(), 0);
    const auto& line = dynamic_cast<const CLine&>(back->Manage().GetStrokeList().GetAt(0));
    EXPECT_NEAR(line.GetPt(1).x, 5.0, 1e-9);
    EXPECT_NEAR(line.GetPt(1).y, 2.0, 1e-9);
}

TEST(DrawingSxfPictures, APicturesFileIsCopiedBesideTheWrittenFile)
{
    ::tarvek::test_support::ScratchDir dir;
    const std::filesystem::path picture = dir.put("elsewhere/site.png", "PNG bytes");
    std::filesystem::create_directories(dir / "out");
    dir.put("out/site.png", "an older picture");
    for (const char* name : {"out/plan.sfc", "out/plan.p21"}) {
        SCOPED_TRACE(name);
        DrawingData d;
        auto image = std::make_unique<CImageObject>();
        ASSERT_EQ(image->LoadImageA(picture.string()), 1);
        d.Manage().AddTail(std::move(image));
        DsxAdd(d, DsxLine({{0, 0}, {5, 2}}));
        SaveDrawingSxf(d, (dir / name).string());
        EXPECT_EQ(readFileBytes(dir / "out/site.png"), "PNG bytes");
        dir.put("out/site.png", "an older picture");
    }
}

// The control telling `sink`, holding the line (0, 0)-(5, 2) entered as a
// user enters it.
void DsxControlWithALine(Ct_dr5gen6Ctrl& control, test::RecordingSink& sink)
{
    control.SetMessageSink(&sink);
    control.CreateLine();
    control.AddPoint(0, 0);
    control.AddPoint(5, 2);
    control.EntryShape();
}

// A picture that cannot go beside the written file is told, each with its
// reason; the drawing is saved all the same, and a picture of a name copied
// before in the same save does not overwrite the first.
TEST(DrawingSxfPictures, APictureThatCannotGoBesideTheFileIsTold)
{
    struct Picture {
        const char* source; // under the scratch folder; null: gone, nothing held
        const char* held;   // bytes the drawing holds when the file is gone
    };
    struct Case {
        const char* what;
        std::vector<Picture> pictures;
        bool blockTarget;     // a folder named like the picture stands beside the file
        const char* told;     // empty: nothing to tell
        const char* besideIt; // what out/site.png holds after the save
    };
    const Case cases[] = {
        {"one picture", {{"a/site.png", nullptr}}, false, "", "picture a"},
        {"the same picture twice", {{"a/site.png", nullptr}, {"a/../a/site.png", nullptr}}, false, "", "picture a"},
        {"two pictures of one name",
         {{"a/site.png", nullptr}, {"b/site.png", nullptr}},
         false,
         "plan.sfc の画像 1 個を保存先にコピーできませんでした:\nsite.png（同じ名前の別の画像が先にあります）",
         "picture a"},
        {"a held picture after a file of its name",
         {{"a/site.png", nullptr}, {"gone/site.png", "held bytes"}},
         false,
         "plan.sfc の画像 1 個を保存先にコピーできませんでした:\nsite.png（同じ名前の別の画像が先にあります）",
         "picture a"},
        {"a path that names no file",
         {{"a/..", "held bytes"}},
         false,
         "plan.sfc の画像 1 個を保存先にコピーできませんでした:\n<dir>/a/..（画像ファイルの名前がありません）",
         nullptr},
        {"gone with nothing held",
         {{"gone/site.png", ""}},
         false,
         "plan.sfc の画像 1 個を保存先にコピーできませんでした:\nsite.png（画像ファイルがありません）",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::tarvek::test_support::ScratchDir dir;
        dir.put("a/site.png", "picture a");
        dir.put("b/site.png", "picture b");
        std::filesystem::create_directories(dir / "out");
        DrawingData d;
        for (const Picture& p : c.pictures) {
            auto image = std::make_unique<CImageObject>();
            const std::string path = (dir / p.source).string();
            if (p.held == nullptr) {
                ASSERT_EQ(image->LoadImageA(path), 1);
            } else {
                image->SetImageData(path, std::vector<std::uint8_t>(p.held, p.held + std::strlen(p.held)));
            }
            d.Manage().AddTail(std::move(image));
        }
        DsxAdd(d, DsxLine({{0, 0}, {5, 2}}));
        const std::string told = SaveDrawingSxf(d, (dir / "out/plan.sfc").string());
        // The scratch folder stands for "<dir>" in a message that names a path.
        std::string expected = c.told;
        if (const auto at = expected.find("<dir>"); at != std::string::npos)
            expected.replace(at, 5, dir.path().string());
        EXPECT_EQ(told, expected);
        EXPECT_EQ(LoadDrawingSxf((dir / "out/plan.sfc").string(), DrawingData())->Manage().GetStrokeList().GetCount(),
                  1);
        if (c.besideIt != nullptr) {
            EXPECT_EQ(readFileBytes(dir / "out/site.png"), c.besideIt);
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir / "out/site.png"));
        }
    }
}

// The picture's place beside the file is taken by a folder: the copy fails,
// the drawing control says so after a save it counts as made.
TEST(DrawingSxfPictures, TheControlTellsAPictureItCouldNotCopy)
{
    ::tarvek::test_support::ScratchDir dir;
    dir.put("a/site.png", "picture a");
    std::filesystem::create_directories(dir / "out/site.png");
    test::RecordingSink sink;
    Ct_dr5gen6Ctrl control;
    DsxControlWithALine(control, sink);
    auto image = std::make_unique<CImageObject>();
    ASSERT_EQ(image->LoadImageA((dir / "a/site.png").string()), 1);
    control.Document().Data().Manage().AddTail(std::move(image));
    EXPECT_EQ(control.SaveFile((dir / "out/plan.p21").string()), 1);
    ASSERT_EQ(sink.told.size(), 1u);
    const std::string head = "plan.p21 の画像 1 個を保存先にコピーできませんでした:\nsite.png（";
    EXPECT_EQ(sink.told[0].substr(0, head.size()), head) << sink.told[0];
    EXPECT_TRUE(std::filesystem::exists(dir / "out/plan.p21"));
}

// ---- damaged files through the control -----------------------------------------

TEST(DrawingSxfControl, ADamagedFileIsToldWithItsPlaceAndTheDrawingStays)
{
    const std::string sample = readFileBytes(DsxSample());
    struct Case {
        const char* what;
        const char* name;
        std::string bytes;
        const char* says; // a part of the message naming the place
    };
    const Case cases[] = {
        {"cut short", "cut.sfc", sample.substr(0, sample.size() / 2), "cut.sfc"},
        {"no SXF at all", "drawing.sfc", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nEOF\r\n", "drawing.sfc"},
        {"an empty file", "empty.p21", "", "empty.p21"},
    };
    for (const Case& c : cases) {
        ::tarvek::test_support::ScratchDir dir;
        test::RecordingSink sink;
        Ct_dr5gen6Ctrl control;
        DsxControlWithALine(control, sink);
        const std::string before = WriteDvxBytes(control.Document().Data());
        dir.put(c.name, c.bytes);
        // An SXF read answers 1 whatever comes of it.
        EXPECT_EQ(control.LoadFile((dir / c.name).string()), 1) << c.what;
        ASSERT_EQ(sink.told.size(), 1u) << c.what;
        EXPECT_TRUE(sink.told[0].starts_with("ファイルを読み込めませんでした。(-1)\n")) << sink.told[0];
        EXPECT_NE(sink.told[0].find(c.says), std::string::npos) << sink.told[0];
        EXPECT_EQ(control.LastFailure(), sink.told[0]);
        EXPECT_EQ(WriteDvxBytes(control.Document().Data()), before) << c.what;
    }
}

// ---- the control's saves and opens ---------------------------------------------

// A drawing read from one SXF format and saved through the control as the
// other: the file written names its own format's mode in its header
// (feature_mode for .sfc, AP202_mode for .p21), whatever the drawing was
// read from, and it opens again with the line it holds.
TEST(DrawingSxfControl, ADrawingReadFromOneFormatAndSavedAsTheOtherOpensAgain)
{
    const struct {
        const char* from;
        const char* to;
        const char* mode;
        const char* otherMode;
    } cases[] = {
        {"plan.p21", "plan.sfc", "feature_mode", "AP202_mode"},
        {"plan.sfc", "plan.p21", "AP202_mode", "feature_mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        ::tarvek::test_support::ScratchDir dir;
        test::RecordingSink sink;
        Ct_dr5gen6Ctrl first;
        DsxControlWithALine(first, sink);
        ASSERT_EQ(first.SaveFile((dir / c.from).string()), 1) << first.LastFailure();

        Ct_dr5gen6Ctrl second;
        ASSERT_EQ(second.LoadFile((dir / c.from).string()), 1);
        ASSERT_TRUE(second.LastFailure().empty()) << second.LastFailure();
        ASSERT_EQ(second.SaveFile((dir / c.to).string()), 1) << second.LastFailure();

        const std::string bytes = readFileBytes(dir / c.to);
        EXPECT_NE(bytes.find(std::string("FILE_DESCRIPTION(('SCADEC level2 ") + c.mode + "'),"), std::string::npos);
        EXPECT_EQ(bytes.find(c.otherMode), std::string::npos);
        const SxfDocument strict = std::string(c.to).ends_with(".p21") ? readP21(bytes, c.to) : readSfc(bytes, c.to);
        EXPECT_EQ(strict.header.mode, c.mode);

        Ct_dr5gen6Ctrl third;
        ASSERT_EQ(third.LoadFile((dir / c.to).string()), 1);
        EXPECT_TRUE(third.LastFailure().empty()) << third.LastFailure();
        const CMyObList& strokes = third.Document().Data().Manage().GetStrokeList();
        ASSERT_EQ(strokes.GetCount(), 1);
        const auto& line = dynamic_cast<const CLine&>(strokes.GetAt(0));
        EXPECT_NEAR(line.GetPt(1).x - line.GetPt(0).x, 5.0, 1e-9);
        EXPECT_NEAR(line.GetPt(1).y - line.GetPt(0).y, 2.0, 1e-9);
    }
}

// A save killed midway leaves its hidden file beside the drawing (a
// .p21 of 100,000 entities is 147 MB of it). The control's open and save
// of any drawing in that folder remove it once its process has ended, and
// keep those of a live process, of another host and names not quite ours.
TEST(DrawingSxfControl, OpenAndSaveRemoveTheHiddenFilesOfKilledSavesBesideTheDrawing)
{
    ::tarvek::test_support::ScratchDir dir;
    test::RecordingSink sink;
    Ct_dr5gen6Ctrl control;
    DsxControlWithALine(control, sink);
    ASSERT_EQ(control.SaveFile((dir / "plan.sfc").string()), 1);
    const struct {
        const char* what;
        std::function<std::int16_t()> act;
    } cases[] = {
        {"open of an .sfc", [&] { return control.LoadFile((dir / "plan.sfc").string()); }},
        {"save as .p21", [&] { return control.SaveFile((dir / "plan.p21").string()); }},
        {"open of a .p21", [&] { return control.LoadFile((dir / "plan.p21").string()); }},
        {"save as .sfc", [&] { return control.SaveFile((dir / "plan.sfc").string()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<::tarvek::test_support::PlantedLeftover> planted =
            ::tarvek::test_support::PlantLeftovers(dir.path(), "big.p21");
        EXPECT_EQ(c.act(), 1);
        EXPECT_TRUE(control.LastFailure().empty()) << control.LastFailure();
        for (const ::tarvek::test_support::PlantedLeftover& p : planted) {
            EXPECT_EQ(!std::filesystem::exists(dir / p.name), p.removed) << p.name;
            std::filesystem::remove(dir / p.name);
        }
        EXPECT_EQ(control.Document().Data().Manage().GetStrokeList().GetCount(), 1);
    }
}

// A save of plan.p21 killed midway in a process of its own (half the file
// written to its temporary, then SIGKILL): the old plan.p21 stays whole and
// the temporary stays beside it, named with the dead saver's process id,
// until the control opens another drawing of the folder, which removes it.
TEST(DrawingSxfControl, ASaveKilledMidwayKeepsTheOldFileAndTheNextOpenRemovesItsTemporary)
{
    ::tarvek::test_support::ScratchDir dir;
    test::RecordingSink sink;
    Ct_dr5gen6Ctrl control;
    DsxControlWithALine(control, sink);
    ASSERT_EQ(control.SaveFile((dir / "plan.p21").string()), 1);
    ASSERT_EQ(control.SaveFile((dir / "other.sfc").string()), 1);
    const std::string before = readFileBytes(dir / "plan.p21");

    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        AtomicFile half(dir / "plan.p21");
        half.append(before.substr(0, before.size() / 2));
        half.append(std::string(1 << 20, ' ')); // past the buffer: on the disk
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readFileBytes(dir / "plan.p21"), before);
    auto temporaries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".plan.p21.~tvk.")) {
                names.push_back(name);
            }
        }
        return names;
    };
    const std::vector<std::string> left = temporaries();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("." + std::to_string(saver) + "."), std::string::npos) << left[0];
    EXPECT_GT(std::filesystem::file_size(dir / left[0]), before.size() / 2);

    Ct_dr5gen6Ctrl next;
    ASSERT_EQ(next.LoadFile((dir / "other.sfc").string()), 1);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_EQ(readFileBytes(dir / "plan.p21"), before);
}

// An SXF drawing saved as .dvx or DXF opens again with every entity of the
// sample by kind, and the small drawing's hatch and colour fill each with
// their hole, the text at its angle and the sub-figure at its ratio.
TEST(DrawingSxfControl, SavedAsDvxOrDxfItOpensWithEveryEntityAndTheHatchHoles)
{
    ::tarvek::test_support::ScratchDir dir;
    sxf::saveSfc(dir / "small.sfc", DsxBeyondCurves());
    for (const char* name : {"again.dvx", "again.dxf"}) {
        SCOPED_TRACE(name);
        Ct_dr5gen6Ctrl sample;
        ASSERT_EQ(sample.LoadFile(DsxSample().string()), 1);
        const std::string samplePath = (dir / (std::string("sample-") + name)).string();
        ASSERT_EQ(sample.SaveFile(samplePath), 1) << sample.LastFailure();
        Ct_dr5gen6Ctrl sampleBack;
        ASSERT_EQ(sampleBack.LoadFile(samplePath), 1);
        ASSERT_TRUE(sampleBack.LastFailure().empty()) << sampleBack.LastFailure();
        EXPECT_EQ(DsxCounts(sampleBack.Document().Data()), DsxSampleCounts());

        Ct_dr5gen6Ctrl small;
        ASSERT_EQ(small.LoadFile((dir / "small.sfc").string()), 1);
        ASSERT_TRUE(small.LastFailure().empty()) << small.LastFailure();
        ASSERT_EQ(small.SaveFile((dir / name).string()), 1) << small.LastFailure();
        Ct_dr5gen6Ctrl back;
        ASSERT_EQ(back.LoadFile((dir / name).string()), 1);
        ASSERT_TRUE(back.LastFailure().empty()) << back.LastFailure();
        const DrawingData& d = back.Document().Data();
        std::vector<std::pair<bool, std::size_t>> hatches; // solid, holes
        const CText* text = nullptr;
        const CBlock* block = nullptr;
        for (const CStroke& s : d.Manage().GetStrokeList()) {
            if (const auto* h = dynamic_cast<const CHatch*>(&s))
                hatches.emplace_back(h->IsSolidFill(), h->GetHoles().size());
            if (const auto* t = dynamic_cast<const CText*>(&s))
                text = t;
            if (const auto* b = dynamic_cast<const CBlock*>(&s))
                block = b;
        }
        EXPECT_EQ(hatches, (std::vector<std::pair<bool, std::size_t>>{{false, 1}, {true, 1}}));
        ASSERT_NE(text, nullptr);
        EXPECT_NEAR(text->GetAngle(), std::numbers::pi / 6.0, 1e-9) << "30 degrees";
        ASSERT_NE(block, nullptr);
        EXPECT_DOUBLE_EQ(block->GetInsert().scaleX, 0.05) << "1:20";
    }
}

} // namespace
} // namespace tarvek::cad
