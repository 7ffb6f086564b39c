// The DXF reader on files written by hand (an R12 file as other programs
// write them, in CP932), both encodings of what we write, the file's
// structure (handles, owners), the layer table into the layer set, and a
// table of damaged files, each refused with the line named.

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "platform/cadhost/engine/DxfStroke.h"
#include "testsupport/ScratchDir.h"

#include "common/cp932.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tarvek::cad {
namespace {

// Pairs to a file's text, each line ended by CR LF.
std::string RdPairs(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    std::string out;
    for (const auto& [code, value] : pairs) {
        out += code;
        out += "\r\n";
        out += value;
        out += "\r\n";
    }
    return out;
}

// An R12 file of a layer, a LINE with the lineweight group, a closed
// POLYLINE, a TEXT and an INSERT of a block turned a quarter turn and
// scaled by 2, all with a Japanese layer name in CP932.
std::string RdR12()
{
    const std::string layer = cp932::fromUtf8("基礎");
    const std::string text = cp932::fromUtf8("天端");
    return RdPairs({{"0", "SECTION"},  {"2", "HEADER"},  {"9", "$ACADVER"}, {"1", "AC1009"}, {"9", "$DWGCODEPAGE"},
                    {"3", "ANSI_932"}, {"9", "$EXTMIN"}, {"10", "0.0"},     {"20", "0.0"},   {"0", "ENDSEC"},
                    {"0", "SECTION"},  {"2", "TABLES"},  {"0", "TABLE"},    {"2", "LAYER"},  {"70", "1"},
                    {"0", "LAYER"},    {"2", layer},     {"70", "0"},       {"62", "-1"},    {"6", "CONTINUOUS"},
                    {"0", "ENDTAB"},   {"0", "ENDSEC"},  {"0", "SECTION"},  {"2", "BLOCKS"}, {"0", "BLOCK"},
                    {"8", "0"},        {"2", "B1"},      {"70", "0"},       {"10", "1.0"},   {"20", "0.0"},
                    {"0", "LINE"},     {"8", layer},     {"10", "1.0"},     {"20", "0.0"},   {"11", "3.0"},
                    {"21", "0.0"},     {"0", "ENDBLK"},  {"8", "0"},        {"0", "ENDSEC"}, {"0", "SECTION"},
                    {"2", "ENTITIES"}, {"0", "LINE"},    {"8", layer},      {"62", "1"},     {"10", "1.5"},
                    {"20", "2.0"},     {"30", "0.0"},    {"11", " 4.5"},    {"21", "6.0 "},  {"370", "   35"},
                    {"0", "POLYLINE"}, {"8", layer},     {"66", "1"},       {"70", "1"},     {"0", "VERTEX"},
                    {"8", layer},      {"10", "0.0"},    {"20", "0.0"},     {"0", "VERTEX"}, {"8", layer},
                    {"10", "10.0"},    {"20", "0.0"},    {"0", "VERTEX"},   {"8", layer},    {"10", "10.0"},
                    {"20", "5.0"},     {"0", "SEQEND"},  {"8", layer},      {"0", "TEXT"},   {"8", layer},
                    {"10", "2.0"},     {"20", "3.0"},    {"40", "2.5"},     {"1", text},     {"50", "90.0"},
                    {"0", "INSERT"},   {"8", layer},     {"2", "B1"},       {"10", "100.0"}, {"20", "50.0"},
                    {"41", "2.0"},     {"42", "2.0"},    {"50", "90.0"},    {"0", "ENDSEC"}, {"0", "EOF"}});
}

TEST(DxfReaderTest, ReadsAnR12FileInCp932)
{
    const auto db = ReadDxfText(RdR12(), "r12.dxf");
    EXPECT_EQ(db->version, DxfVersion::AC1009);
    EXPECT_EQ(db->codePage, "ANSI_932");
    ASSERT_EQ(db->layers.size(), 1u);
    EXPECT_EQ(db->layers[0].name, "基礎");
    EXPECT_TRUE(db->layers[0].off);
    EXPECT_EQ(db->layers[0].color, 1);
    ASSERT_EQ(db->entities.size(), 4u);
    EXPECT_EQ(db->entities[0].lineWeight, 35);
    EXPECT_EQ(db->entities[0].color, 1);
    ASSERT_EQ(db->entities[1].children.size(), 3u);
    EXPECT_EQ(db->entities[2].GetString(1), "天端");
    ASSERT_EQ(db->blocks.size(), 1u);

    // Into the core, 1:1 in millimetres: the placement of a DXF load.
    CLTypeArray types;
    types.SetDefaultLType();
    CLayerActivation layers;
    EXPECT_EQ(SetFromDxf(layers, *db, types, 256), 1);
    // Not a layer of ours: the first layer, both names the DXF one, hidden.
    EXPECT_EQ(layers.GetLayer(0)->GetName(), "基礎");
    EXPECT_EQ(layers.GetLayer(0)->GetExportName(), "基礎");
    EXPECT_EQ(layers.IsVisible(0), 0);
    DxfPlacement place;
    place.scale = 1.0;
    place.divisor = 1.0;
    const dxfLTypes ctx{&types, &layers, 0, {}};
    const auto line = StrokeFromDxf(db->entities[0], *db, ctx, place);
    const auto* l = dynamic_cast<const CLine*>(line.get());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->GetSize(), 2);
    EXPECT_EQ(l->GetPt(0), CDPoint(1.5, 2.0));
    EXPECT_EQ(l->GetPt(1), CDPoint(4.5, 6.0));
    // The layer added 9 (red, no lineweight: width number 1); the line is
    // red (1), 0.35 mm (width number 4), solid: none of those, so added.
    EXPECT_EQ(layers.GetLayer(0)->GetDependLinetypeId(), 9);
    ASSERT_EQ(l->GetLineType(), 10);
    EXPECT_EQ(types.GetLtype(10)->GetWidth(), 4);
    EXPECT_EQ(types.GetLtype(10)->GetPrintColor(), 0x0000FFu);
    const auto poly = StrokeFromDxf(db->entities[1], *db, ctx, place);
    const auto* p = dynamic_cast<const CLine*>(poly.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetSize(), 3);
    EXPECT_TRUE(p->IsClosed());
    EXPECT_EQ(p->GetLineType(), -1);
    const auto text = StrokeFromDxf(db->entities[2], *db, ctx, place);
    const auto* t = dynamic_cast<const CText*>(text.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetString(), "天端");
    EXPECT_NEAR(t->GetAngle(), 1.5707963267948966, 1e-15);
    EXPECT_EQ(t->GetHeight(), 2.5);
    // No width factor (1): a full-width character as wide as tall, so
    // "天端" (four bytes of 1.25) is 5 long.
    EXPECT_EQ(t->GetWidth(), 2.5);
    EXPECT_DOUBLE_EQ(t->GetTextLength(), 5.0);
    // The block's line (1, 0)-(3, 0) about its base (1, 0), scaled 2 and
    // turned 90 degrees, at (100, 50): (100, 50)-(100, 54).
    const auto list = GetDxfInsertBlock(db->entities[3], *db, ctx, place);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    const auto* m = dynamic_cast<const CLine*>(&list->GetAt(0));
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->GetPt(0).x, 100.0, 1e-12);
    EXPECT_NEAR(m->GetPt(0).y, 50.0, 1e-12);
    EXPECT_NEAR(m->GetPt(1).x, 100.0, 1e-12);
    EXPECT_NEAR(m->GetPt(1).y, 54.0, 1e-12);
}

// A text of another program (without our data): the width factor is a
// full-width character's width over the height, and an MTEXT has none.
TEST(DxfReaderTest, ATextsWidthFactorGivesItsWidth)
{
    struct Case {
        const char* type;
        const char* height;
        const char* factor; // nullptr: no group 41
        double width;
        const char* what;
    };
    for (const Case& c :
         {Case{"TEXT", "4.0", "0.75", 3.0, "factor 0.75 of height 4"},
          Case{"TEXT", "2.0", nullptr, 2.0, "no factor: as wide as tall"}, Case{"TEXT", "2.0", "2.0", 4.0, "factor 2"},
          Case{"MTEXT", "3.0", nullptr, 3.0, "MTEXT: as wide as tall"}}) {
        DxfEntity e;
        e.type = c.type;
        e.groups = {{10, "0.0"}, {20, "0.0"}, {40, c.height}, {1, "AB"}};
        if (c.factor != nullptr)
            e.groups.push_back({41, c.factor});
        DxfDatabase db;
        DxfPlacement place;
        place.scale = 1.0;
        place.divisor = 1.0;
        const auto s = StrokeFromDxf(e, db, dxfLTypes{}, place);
        const auto* t = dynamic_cast<const CText*>(s.get());
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_DOUBLE_EQ(t->GetWidth(), c.width) << c.what;
        EXPECT_EQ(t->GetSpacing(), 0.0) << c.what;
    }
}

TEST(DxfReaderTest, BulgesBecomePointsOnTheirArcs)
{
    // A bulge of 1 is a half circle, + counter-clockwise: from (0, 0) to
    // (2, 0) about (1, 0) through (1, -1); -1 through (1, 1).
    for (const auto& [bulge, side] : {std::pair{"1.0", -1.0}, {"-1.0", 1.0}}) {
        DxfEntity e;
        e.type = "LWPOLYLINE";
        e.groups = {{90, "2"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {42, bulge}, {10, "2.0"}, {20, "0.0"}};
        DxfDatabase db;
        DxfPlacement place;
        place.scale = 1.0;
        place.divisor = 1.0;
        const auto s = StrokeFromDxf(e, db, dxfLTypes{}, place);
        const auto* l = dynamic_cast<const CLine*>(s.get());
        ASSERT_NE(l, nullptr);
        ASSERT_GT(l->GetSize(), 10);
        EXPECT_EQ(l->GetPt(0), CDPoint(0.0, 0.0));
        EXPECT_EQ(l->GetPt(l->GetSize() - 1), CDPoint(2.0, 0.0));
        bool passed = false;
        for (const CDPoint& p : l->GetPointArray()) {
            EXPECT_NEAR(std::hypot(p.x - 1.0, p.y), 1.0, 1e-12);
            EXPECT_GE(p.y * side, -1e-12);
            passed = passed || (std::fabs(p.x - 1.0) < 0.05 && std::fabs(p.y - side) < 0.01);
        }
        EXPECT_TRUE(passed);
    }
}

TEST(DxfReaderTest, ControlPointSplineReadsThroughItsCurve)
{
    // A quadratic Bezier as a B-spline: control points (0, 0), (1, 2),
    // (2, 0), knots 0 0 0 1 1 1. Its curve is (2t, 4t(1 - t)): at t = 1/2
    // the point (1, 1), and every point has y = x (2 - x).
    DxfEntity e;
    e.type = "SPLINE";
    e.groups = {{71, "2"}, {72, "6"}, {73, "3"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"},
                {40, "1"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "2"}, {10, "2"}, {20, "0"}};
    DxfDatabase db;
    DxfPlacement place;
    place.scale = 1.0;
    place.divisor = 1.0;
    const auto s = StrokeFromDxf(e, db, dxfLTypes{}, place);
    const auto* c = dynamic_cast<const CSpline*>(s.get());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetSize(), 9);
    EXPECT_EQ(c->GetPt(0), CDPoint(0.0, 0.0));
    EXPECT_NEAR(c->GetPt(4).x, 1.0, 1e-12);
    EXPECT_NEAR(c->GetPt(4).y, 1.0, 1e-12);
    EXPECT_NEAR(c->GetPt(8).x, 2.0, 1e-12);
    EXPECT_NEAR(c->GetPt(8).y, 0.0, 1e-12);
    for (const CDPoint& p : c->GetPointArray()) {
        EXPECT_NEAR(p.y, p.x * (2.0 - p.x), 1e-12);
    }
}

TEST(DxfReaderTest, HatchOfLineAndArcEdges)
{
    // A half disc: the line (-1, 0)-(1, 0) and the counter-clockwise arc
    // about (0, 0) of radius 1 from 0 to 180 degrees.
    DxfEntity e;
    e.type = "HATCH";
    e.groups = {{2, "ANSI31"}, {70, "0"}, {91, "1"}, {92, "1"}, {93, "2"},  {72, "1"},   {10, "-1"}, {20, "0"},
                {11, "1"},     {21, "0"}, {72, "2"}, {10, "0"}, {20, "0"},  {40, "1"},   {50, "0"},  {51, "180"},
                {73, "1"},     {97, "0"}, {75, "0"}, {76, "1"}, {52, "45"}, {41, "0.25"}};
    DxfDatabase db;
    DxfPlacement place;
    place.scale = 1.0;
    place.divisor = 1.0;
    const auto s = StrokeFromDxf(e, db, dxfLTypes{}, place);
    const auto* h = dynamic_cast<const CHatch*>(s.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetOutline().GetPt(0), CDPoint(-1.0, 0.0));
    EXPECT_EQ(h->GetOutline().GetPt(1), CDPoint(1.0, 0.0));
    // 180 degrees in steps of 1/64 turn: 32 points of the arc.
    EXPECT_EQ(h->GetOutline().GetSize(), 1 + 32);
    EXPECT_NEAR(h->GetOutline().GetPt(17).x, 0.0, 1e-12);
    EXPECT_NEAR(h->GetOutline().GetPt(17).y, 1.0, 1e-12);
    EXPECT_EQ(h->GetHatchAngle(), 45.0);
    EXPECT_EQ(h->GetSpacing(), 0.25);
    EXPECT_EQ(h->GetPatternName(), "ANSI31");
}

// A value is written as it is only when every byte is printable ASCII other
// than the caret: a control character, a caret or a byte beyond ASCII is
// written in the caret form or the code page wherever it stands in the
// value (each of the first nine places and the last, which the writer looks
// at eight bytes at a time), and reads back as it was.
TEST(DxfReaderTest, EveryByteOfAValueWrittenAsItMustBe)
{
    struct Odd {
        const char* utf8;
        const char* written; // in CP932
    };
    // Tab as ^I, line feed ^J, the caret as "^ ", U+007F as it is, "あ" in
    // CP932 (82 A0), the tilde (the last printable byte) as it is.
    const Odd odds[] = {{"\t", "^I"}, {"\n", "^J"}, {"^", "^ "}, {"\x7F", "\x7F"}, {"あ", "\x82\xA0"}, {"~", "~"}};
    for (const Odd& odd : odds) {
        for (std::size_t at : {0u, 1u, 6u, 7u, 8u, 9u, 15u, 16u}) {
            SCOPED_TRACE(std::string(odd.written) + " at " + std::to_string(at));
            std::string value(16, 'x');
            value.insert(at, odd.utf8);
            std::string expected(16, 'x');
            expected.insert(at, odd.written);
            DxfDatabase db;
            DxfEntity e;
            e.type = "TEXT";
            e.Add(1, value);
            db.entities.push_back(e);
            const std::string text = FormatDxf(db, DxfVersion::AC1015);
            EXPECT_NE(text.find("\r\n" + expected + "\r\n"), std::string::npos);
            const auto back = ReadDxfText(text, "odd.dxf");
            ASSERT_EQ(back->entities.size(), 1u);
            EXPECT_EQ(back->entities[0].GetString(1), value);
        }
    }
}

TEST(DxfReaderTest, JapaneseLayerNamesAndTextsInBothEncodings)
{
    DxfDatabase db;
    db.AddLayer({"アンカー工", 3, "Continuous", 25});
    CText text("受圧板 ①", {0.0, 0.0}, 1.0, 2.0, 0.0, 0.0, 8);
    const CLineType2 lt("直線", 0, 1, 0, 0xFFFFFF, 0);
    DxfPlacement place;
    WriteDxf(text, db, place, "アンカー工", lt.GetPrintPen(), lt);
    // "é" is not in CP932: an escape there, itself in UTF-8.
    CText latin("café", {0.0, 0.0}, 1.0, 2.0, 0.0, 0.0, 8);
    WriteDxf(latin, db, place, "アンカー工", lt.GetPrintPen(), lt);

    const std::string ansi = FormatDxf(db, DxfVersion::AC1015);
    EXPECT_NE(ansi.find("ANSI_932"), std::string::npos);
    EXPECT_NE(ansi.find(cp932::fromUtf8("アンカー工")), std::string::npos);
    EXPECT_NE(ansi.find(cp932::fromUtf8("受圧板 ①")), std::string::npos);
    EXPECT_NE(ansi.find("caf\\U+00E9"), std::string::npos);
    EXPECT_EQ(ansi.find("アンカー工"), std::string::npos);

    const std::string utf8 = FormatDxf(db, DxfVersion::AC1021);
    EXPECT_NE(utf8.find("AC1021"), std::string::npos);
    EXPECT_NE(utf8.find("アンカー工"), std::string::npos);
    EXPECT_NE(utf8.find("café"), std::string::npos);

    for (const std::string* bytes : {&ansi, &utf8}) {
        const auto back = ReadDxfText(*bytes, "jp.dxf");
        ASSERT_NE(back->FindLayer("アンカー工"), nullptr);
        ASSERT_EQ(back->entities.size(), 2u);
        EXPECT_EQ(back->entities[0].layer, "アンカー工");
        EXPECT_EQ(back->entities[0].GetString(1), "受圧板 ①");
        EXPECT_EQ(back->entities[1].GetString(1), "café");
    }
}

TEST(DxfReaderTest, EveryHandleOnceAndEveryOwnerAnObject)
{
    DxfDatabase db;
    CLine line;
    line.AddPt({0.0, 0.0});
    line.AddPt({1.0, 1.0});
    const CLineType2 lt("直線", 0, 1, 0, 0xFFFFFF, 0);
    WriteDxf(line, db, DxfPlacement{}, "0", lt.GetPrintPen(), lt);
    CBlock block("B");
    block.AddTail(line.Clone());
    WriteDxf(block, db, DxfPlacement{}, "0", lt.GetPrintPen(), lt);
    const std::string text = FormatDxf(db, DxfVersion::AC1015);
    std::istringstream in(text);
    std::string code, value;
    std::set<unsigned long> handles;
    std::vector<unsigned long> owners;
    unsigned long seed = 0;
    bool nextIsSeed = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        value.pop_back();
        const int c = std::stoi(code);
        if (nextIsSeed) {
            seed = std::stoul(value, nullptr, 16);
            nextIsSeed = false;
        } else if (c == 9 && value == "$HANDSEED") {
            nextIsSeed = true;
        } else if (c == 5 || c == 105) {
            EXPECT_TRUE(handles.insert(std::stoul(value, nullptr, 16)).second) << value;
        } else if (c == 330 || c == 340 || c == 350 || c == 360) {
            owners.push_back(std::stoul(value, nullptr, 16));
        }
    }
    EXPECT_GT(handles.size(), 20u);
    EXPECT_GT(seed, *handles.rbegin());
    for (unsigned long o : owners) {
        if (o != 0) {
            EXPECT_TRUE(handles.count(o) == 1) << std::hex << o;
        }
    }
}

TEST(DxfReaderTest, LayerTableKeepsOurLayersByName)
{
    DxfDatabase db;
    db.layers.clear();
    db.AddLayer({"外部", 7, "DASHED", 50});
    db.AddLayer({"LAYER5", 94, "Continuous", 25, false, true, true, true});
    CLTypeArray types;
    types.SetDefaultLType();
    CLayerActivation layers;
    EXPECT_EQ(SetFromDxf(layers, db, types, 256), 2);
    // LAYER5 stays layer 5; the other takes the first layer left, 0.
    EXPECT_EQ(layers.GetLayer(5)->GetName(), "LAYER5");
    EXPECT_EQ(layers.IsVisible(5), 0) << "frozen";
    EXPECT_EQ(layers.IsEnable(5), 0) << "locked";
    // 94 is the first line type's print colour, 0.25 mm its width number 3.
    EXPECT_EQ(layers.GetLayer(5)->GetDependLinetypeId(), 0);
    EXPECT_EQ(layers.GetLayer(0)->GetExportName(), "外部");
    // Dashed, 0.5 mm (width number 5), colour 7: black on paper, added.
    const int added = layers.GetLayer(0)->GetDependLinetypeId();
    ASSERT_EQ(added, 9);
    EXPECT_EQ(types.GetLtype(added)->GetPattern(), 1);
    EXPECT_EQ(types.GetLtype(added)->GetWidth(), 5);
    EXPECT_EQ(types.GetLtype(added)->GetPrintColor(), 0x000000u);
}

TEST(DxfReaderTest, LineTypeNamesWeightsAndDashes)
{
    const struct {
        int pattern;
        const char* name;
    } names[] = {{0, "Continuous"}, {1, "DASHED"}, {2, "DOT"}, {3, "DASHDOT"}, {4, "DIVIDE"}, {9, "Continuous"}};
    for (const auto& n : names) {
        EXPECT_EQ(GetLinTypeToDxf(n.pattern, 0), n.name);
    }
    const DxfLineType dashed = DxfLineTypeOfPattern(1);
    EXPECT_EQ(dashed.dashes, (std::vector<double>{10.5, -2.1}));
    const DxfLineType twoDot = DxfLineTypeOfPattern(4);
    EXPECT_EQ(twoDot.dashes, (std::vector<double>{29.0, -5.8, 5.8, -5.8, 5.8, -5.8}));
    // Width numbers 1, 3, 9: 0.13, 0.25 and 2.0 mm.
    for (const auto& [width, weight] : {std::pair{1, 13}, {3, 25}, {9, 200}}) {
        EXPECT_EQ(DxfLineWeightOf(CLineType2("", 0, width, 0, 0, 0)), weight);
    }
    DxfDatabase db;
    db.AddLineType({"HIDDEN2", "", {3.0, -1.5}});
    db.AddLineType({"DOTS", "", {0.0, -1.0}});
    EXPECT_EQ(DxfPatternOf(db, "dashdot"), 3);
    EXPECT_EQ(DxfPatternOf(db, "HIDDEN2"), 2) << "3 is not above twice 1.5";
    EXPECT_EQ(DxfPatternOf(db, "DOTS"), 2);
    EXPECT_EQ(DxfPatternOf(db, "MISSING"), 0);
}

TEST(DxfReaderTest, PicturesOnlyFromTheFolderGiven)
{
    const ::tarvek::test_support::ScratchDir elsewhere;
    const ::tarvek::test_support::ScratchDir folder;
    const std::string bytes = "not really a picture";
    elsewhere.put("secret.png", bytes);
    folder.put("photo.png", bytes);
    CImageObject image;
    image.SetLeftBottom({0.0, 0.0});
    image.SetRightTop({4.0, 3.0});
    const CLineType2 lt("直線", 0, 1, 0, 0xFFFFFF, 0);
    CLTypeArray types;
    types.SetDefaultLType();
    CLayerActivation layers;
    const struct {
        std::string path;
        bool read;
    } rows[] = {
        // The path the file gives is never opened, only its name in the
        // folder.
        {(elsewhere / "secret.png").string(), false},
        {(elsewhere / "photo.png").string(), true},
        {"C:\\pictures\\photo.png", true},
        {"..", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        image.SetImageData(row.path, {});
        DxfDatabase db;
        WriteDxf(image, db, DxfPlacement{}, "0", lt.GetPrintPen(), lt);
        const auto back = ReadDxfText(FormatDxf(db, DxfVersion::AC1021), "pic.dxf");
        dxfLTypes ctx{&types, &layers, 0, folder.path()};
        const auto s = StrokeFromDxf(back->entities.at(0), *back, ctx, DxfPlacement{});
        const auto* im = dynamic_cast<const CImageObject*>(s.get());
        ASSERT_NE(im, nullptr);
        EXPECT_EQ(im->GetImageBytes().size(), row.read ? bytes.size() : 0u);
        if (!row.read) {
            EXPECT_EQ(im->GetPath(), row.path);
        }
    }
}

TEST(DxfReaderTest, WritesAtomicallyAndNamesTheFile)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "out.dxf").string();
    WriteDxfFile(DxfDatabase{}, DxfVersion::AC1018, path);
    const auto back = ReadDxfFile(path);
    EXPECT_EQ(back->version, DxfVersion::AC1018);
    // A save that fails on the way (a picture without its definition)
    // leaves the old file whole.
    DxfDatabase broken;
    DxfEntity image;
    image.type = "IMAGE";
    image.AddInt(340, 5);
    broken.entities.push_back(image);
    EXPECT_THROW(WriteDxfFile(broken, DxfVersion::AC1021, path), CadFileError);
    EXPECT_EQ(ReadDxfFile(path)->version, DxfVersion::AC1018);
    try {
        ReadDxfFile((dir / "missing.dxf").string());
        FAIL();
    } catch (const CadFileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.dxf"), std::string::npos);
    }
}

// A good file's text with one change: where the damage is and what the
// message must hold (the line named).
struct RdDamage {
    const char* what;
    std::string bytes;
    const char* expect;
};

std::string RdGood(const std::string& entity)
{
    return "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1015\r\n0\r\nENDSEC\r\n"
           "0\r\nSECTION\r\n2\r\nENTITIES\r\n" +
           entity + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

// Numbers are kept as the number they are, whichever way another program
// wrote them: an integer without its sign '+' or its leading zeros ("-0" is
// 0), a real as written once its spaces are trimmed.
TEST(DxfReaderTest, NumbersAsWrittenOrAsTheirNumber)
{
    struct Row {
        const char* code;
        const char* written;
        const char* kept;
    };
    const Row rows[] = {
        {"71", "7", "7"},   {"71", "+7", "7"},     {"71", "007", "7"},     {"71", "-0", "0"},
        {"71", "0", "0"},   {"71", "  12 ", "12"}, {"71", "-5", "-5"},     {"71", "-012", "-12"},
        {"71", "+0", "0"},  {"39", " 4.5", "4.5"}, {"39", "+2.5", "+2.5"}, {"39", "-.5", "-.5"},
        {"39", "7.", "7."}, {"39", "1e3", "1e3"},  {"39", "-0.0", "-0.0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.code) + " " + row.written);
        const std::string line =
            std::string("0\r\nLINE\r\n8\r\n0\r\n") + row.code + "\r\n" + row.written + "\r\n10\r\n1.0\r\n20\r\n2.0\r\n";
        const auto db = ReadDxfText(RdGood(line), "numbers.dxf");
        ASSERT_EQ(db->entities.size(), 1u);
        const DxfGroup* g = db->entities.front().Find(std::atoi(row.code));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->value, row.kept);
    }
}

TEST(DxfReaderTest, DamagedFilesNameTheLine)
{
    const std::string line = "0\r\nLINE\r\n8\r\n0\r\n10\r\n1.0\r\n20\r\n2.0\r\n";
    ASSERT_EQ(ReadDxfText(RdGood(line), "ok.dxf")->entities.size(), 1u);
    const std::vector<RdDamage> rows = {
        // lines 1-10 header, 11-14 the section, 15 the LINE's 0.
        {"a group code that is no number", RdGood("0\r\nLINE\r\nx8\r\n0\r\n"), "17 行目"},
        {"a group code DXF does not have", RdGood("0\r\nLINE\r\n1200\r\n0\r\n"), "17 行目"},
        {"a negative group code", RdGood("0\r\nLINE\r\n-5\r\n0\r\n"), "17 行目"},
        {"a coordinate that is no number", RdGood("0\r\nLINE\r\n10\r\n1.0.0\r\n"), "18 行目"},
        {"an empty coordinate", RdGood("0\r\nLINE\r\n10\r\n\r\n"), "18 行目"},
        {"a coordinate not finite", RdGood("0\r\nLINE\r\n10\r\n1e999\r\n"), "18 行目"},
        {"an integer with a fraction", RdGood("0\r\nLINE\r\n62\r\n1.5\r\n"), "18 行目"},
        {"a value missing at the end", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\n", "5 行目"},
        {"cut inside the section", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n", "5 行目からの LINE"},
        {"no EOF", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n", "EOF"},
        {"a polyline without SEQEND",
         RdGood("0\r\nPOLYLINE\r\n66\r\n1\r\n0\r\nVERTEX\r\n10\r\n0.0\r\n20\r\n0.0\r\n0\r\nLINE\r\n"), "SEQEND"},
        {"a table without ENDTAB",
         "0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLAYER\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n", "9 行目"},
        {"something else than SECTION", "0\r\nLINE\r\n0\r\nEOF\r\n", "1 行目"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), "バイナリ"},
        {"bytes that are not UTF-8 in a 2007 file",
         "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nAC1021\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\n"
         "ENTITIES\r\n0\r\nTEXT\r\n1\r\n\x93\x79\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n",
         "18 行目"},
        {"bytes that are not CP932 in a 2000 file", RdGood("0\r\nTEXT\r\n1\r\n\x81\r\n"), "18 行目"},
        {"an unknown release",
         "0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$ACADVER\r\n1\r\nR14X\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n", "8 行目"},
    };
    for (const RdDamage& r : rows) {
        SCOPED_TRACE(r.what);
        try {
            ReadDxfText(r.bytes, "bad.dxf");
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("bad.dxf"), std::string::npos) << msg;
            EXPECT_NE(msg.find(r.expect), std::string::npos) << msg;
            EXPECT_EQ(e.path(), "bad.dxf");
        }
    }
}

// A table's head gives the most entries it holds in 16 bits: a drawing of
// 32,768 blocks writes 32,767 there (the most 16 bits hold), and the file
// reads back whole.
TEST(DxfReaderTest, ATableOfMoreEntriesThanSixteenBitsHoldReadsBack)
{
    DxfDatabase db;
    for (int i = 0; i < 32768; ++i) {
        DxfBlock b;
        b.name = "B" + std::to_string(i);
        db.blocks.push_back(std::move(b));
    }
    const std::string text = FormatDxf(db, DxfVersion::AC1021);
    EXPECT_EQ(text.find(" 70\r\n32768\r\n"), std::string::npos);
    EXPECT_NE(text.find(" 70\r\n32767\r\n"), std::string::npos);
    EXPECT_EQ(ReadDxfText(text, "many.dxf")->blocks.size(), 32768u);
}

// The lines of a file end at LF, a CR before it dropped, the last one with
// or without an end; one blank line left over after the last pair is no
// damage, any other odd line is.
TEST(DxfReaderTest, LineEndsAndALeftoverLineAtTheEnd)
{
    // 26 lines: 10 of the header, 4 of the section, 8 of the LINE, 4 of the end.
    const std::string good = RdGood("0\r\nLINE\r\n8\r\n0\r\n10\r\n1.0\r\n20\r\n2.0\r\n");
    std::string lf;
    for (char c : good) {
        if (c != '\r') {
            lf += c;
        }
    }
    struct Row {
        const char* what;
        std::string bytes;
    };
    for (const Row& r :
         {Row{"CR LF", good}, Row{"LF alone", lf}, Row{"no end after the last line", good.substr(0, good.size() - 2)},
          Row{"a blank line after the last pair", good + "\r\n"},
          Row{"a last line of a space and a tab", good + " \t"}}) {
        SCOPED_TRACE(r.what);
        const auto db = ReadDxfText(r.bytes, "ends.dxf");
        ASSERT_EQ(db->entities.size(), 1u);
        EXPECT_EQ(db->entities[0].GetDouble(20), 2.0);
        EXPECT_EQ(db->version, DxfVersion::AC1015);
    }
    struct Damage {
        const char* what;
        std::string bytes;
        const char* expect;
    };
    for (const Damage& d :
         {Damage{"a 27th line that is not blank", good + "x", "27 行目"}, Damage{"one blank line only", "\n", "EOF"}}) {
        SCOPED_TRACE(d.what);
        try {
            ReadDxfText(d.bytes, "ends.dxf");
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            EXPECT_NE(std::string(e.what()).find(d.expect), std::string::npos) << e.what();
        }
    }
}

// A pair reads alike wherever it stands: mid-file, where its two lines are
// read at once in the forms nearly every pair has, and within the file's
// last 128 bytes, where they are read line by line. Each row's value is kept
// as worked out by hand from the rules of NumbersAsWrittenOrAsTheirNumber
// (and a text as it stands, a handle trimmed), or refused ("!").
TEST(DxfReaderTest, APairReadsAlikeMidFileAndAtTheEnd)
{
    struct Row {
        const char* code;
        const char* written;
        const char* kept;
    };
    const Row rows[] = {
        {"10", "1.0", "1.0"},
        {"  10", "1.0", "1.0"},
        {"     10", "1.0", "1.0"},
        {"010", "1.0", "1.0"},
        {"10 ", "1.0", "1.0"},
        {"10", "+1.5", "+1.5"},
        {"10", "-.5", "-.5"},
        {"10", "7.", "7."},
        {"10", ".", "!"},
        {"10", "-", "!"},
        {"10", "1e5", "1e5"},
        {"10", " 1.0", "1.0"},
        {"10", "1.0 ", "1.0"},
        {"10", "1..0", "!"},
        {"10", "", "!"},
        {"71", "0", "0"},
        {"71", "-0", "0"},
        {"71", "05", "5"},
        {"71", "12345", "12345"},
        {"71", "40000", "!"},
        {"71", "-1234", "-1234"},
        {"71", "+5", "5"},
        {"71", "1.5", "!"},
        {"340", "A1", "A1"},
        {"340", " A1", "A1"},
        {"340", "A 1", "A 1"},
        {"340", "", ""},
        {"1", "abc", "abc"},
        {"1", "a\\Pb", "a\\Pb"},
        {"1", "a^Jb", "a\nb"},
        {"1", "\x82\xA0", "あ"},
        {"1", "", ""},
        {"1", "a\rb", "a\rb"},
        {"1", "  two  ", "  two  "},
        // Values longer than sixteen bytes, read sixteen at a time mid-file.
        {"10", "1234567890.123456", "1234567890.123456"},
        {"10", "12345678901234567890", "12345678901234567890"},
        {"10", "123456789012345.5", "123456789012345.5"},
        {"10", "1.2.3", "!"},
        {"1", "abcdefghijklmnopqrst\\U+3042", "abcdefghijklmnopqrstあ"},
        {"1", "abcdefghijklmnopqrs^J", "abcdefghijklmnopqrs\n"},
        {"1", "abcdefghijklmnopq\x82\xA0", "abcdefghijklmnopqあ"},
        {"1", "abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz0123456789"},
        {"340", "ABCDEF0123456789ABCD", "ABCDEF0123456789ABCD"},
        {"340", "ABCDEF0123456789AB D ", "ABCDEF0123456789AB D"},
        {"01000", "x", "x"},
        {"1200", "x", "!"},
    };
    // The group of the row's code in the first entity, or the refusal.
    const auto outcome = [](const std::string& text, int code) -> std::string {
        try {
            const auto db = ReadDxfText(text, "pair.dxf");
            const DxfGroup* g = db->entities.at(0).Find(code);
            return g == nullptr ? "(none)" : g->value;
        } catch (const CadFileError& e) {
            return std::string("!") + e.what();
        }
    };
    // A second line of 15 groups after it: more than 128 bytes.
    std::string more = "0\r\nLINE\r\n8\r\n0\r\n";
    for (int i = 0; i < 15; ++i) {
        more += " 20\r\n2.0\r\n";
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("[") + row.code + "] [" + row.written + "]");
        const std::string entity = std::string("0\r\nLINE\r\n8\r\n0\r\n") + row.code + "\r\n" + row.written + "\r\n";
        const int code = std::atoi(row.code);
        const std::string atEnd = outcome(RdGood(entity), code);
        EXPECT_EQ(outcome(RdGood(entity + more), code), atEnd);
        if (std::string(row.kept) == "!") {
            EXPECT_EQ(atEnd.substr(0, 1), "!") << atEnd;
        } else {
            EXPECT_EQ(atEnd, row.kept);
        }
    }
}

// A file is read in blocks of 256 KiB: read from a file, the lines of the
// table above read as they do from memory wherever a block's edge falls in
// them (the file's last lines swept across the first edge by a comment
// before them), and a line longer than a block (a comment of 600,000 bytes)
// is read whole.
TEST(DxfReaderTest, AFileReadInBlocksReadsAsFromMemory)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "blocks.dxf").string();
    const std::string good = RdGood("0\r\nLINE\r\n8\r\n0\r\n10\r\n1.0\r\n20\r\n2.0\r\n");
    struct Row {
        const char* what;
        std::string bytes;
        const char* damage; // empty: read
    };
    const std::vector<Row> rows = {
        {"CR LF", good, ""},
        {"no end after the last line", good.substr(0, good.size() - 2), ""},
        {"a blank line after the last pair", good + "\r\n", ""},
        {"a last line of a space and a tab", good + " \t", ""},
        // The comment's two lines come first: the 27th line of the table is the 29th.
        {"a 29th line that is not blank", good + "x", "29 行目"},
        {"a 29th line that is not blank, ended", good + "x\r\n", "29 行目"},
    };
    constexpr std::size_t kBlock = std::size_t{1} << 18;
    for (const Row& r : rows) {
        // "999\r\n" and the comment's "\r\n": 7 bytes besides the comment.
        const std::size_t around = kBlock - 7 - r.bytes.size();
        std::vector<std::size_t> comments{600000};
        for (std::size_t n = around - 16; n <= around + 16; ++n) {
            comments.push_back(n);
        }
        for (const std::size_t n : comments) {
            SCOPED_TRACE(std::string(r.what) + ", a comment of " + std::to_string(n));
            {
                std::ofstream out(path, std::ios::binary | std::ios::trunc);
                out << "999\r\n" << std::string(n, 'c') << "\r\n" << r.bytes;
            }
            try {
                const auto db = ReadDxfFile(path);
                ASSERT_EQ(std::string(r.damage), "");
                ASSERT_EQ(db->entities.size(), 1u);
                EXPECT_EQ(db->entities[0].GetDouble(20), 2.0);
                EXPECT_EQ(db->version, DxfVersion::AC1015);
            } catch (const CadFileError& e) {
                EXPECT_NE(std::string(r.damage), "") << e.what();
                EXPECT_NE(std::string(e.what()).find(r.damage), std::string::npos) << e.what();
            }
        }
    }
}

// A file cut or grown while it is read (after its lines were counted) is
// refused, naming it, rather than read as far as it goes.
TEST(DxfReaderTest, AFileChangedWhileItIsReadIsRefused)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "changed.dxf").string();
    // 20,000 lines of 35 bytes: well beyond the first block of 256 KiB.
    std::string lines;
    for (int i = 0; i < 20000; ++i) {
        lines += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(10000 + i) + ".0\r\n";
    }
    struct Change : DxfEntitySink {
        std::string path;
        bool grow = false;
        int taken = 0;
        void Take(const DxfEntity&, const DxfDatabase&) override
        {
            if (taken++ != 0) {
                return;
            }
            if (grow) {
                std::ofstream(path, std::ios::binary | std::ios::app) << "999\r\nmore\r\n";
            } else {
                std::filesystem::resize_file(path, 1000);
            }
        }
        void Drop() override {}
    };
    for (const bool grow : {false, true}) {
        SCOPED_TRACE(grow ? "grown" : "cut");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << RdGood(lines);
        Change change;
        change.path = path;
        change.grow = grow;
        try {
            ReadDxfFile(path, nullptr, &change);
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find("DXFファイルが読み込みの途中で変わりました"), std::string::npos)
                << e.what();
        }
        // Refused before the last entity was handed over.
        EXPECT_LT(change.taken, 20000);
    }
}

} // namespace
} // namespace tarvek::cad
