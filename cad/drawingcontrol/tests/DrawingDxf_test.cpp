// A whole drawing to DXF and back: the header, line types, layers and text
// style the writer gives, the mapping by the drawing's own divisor, the
// walk over a file read (header defaults, extents, layers, inserts as
// groups), hand-written files for what other programs write, an audit of
// what we write by ezdxf (skipped where python3-ezdxf is missing), and a
// round trip.

#include "cad/drawingcontrol/engine/DrawingDxf.h"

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
#include "platform/cadhost/engine/DvxFile.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "platform/cadhost/engine/DxfStroke.h"
#include "platform/cadhost/tests/EzdxfRunner.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <typeinfo>

namespace tarvek::cad {
namespace {

// ---- fixtures ---------------------------------------------------------------

CLine& DdxLine(DrawingData& d, CDPoint a, CDPoint b, int layer = 0, int lineType = 0)
{
    auto line = std::make_unique<CLine>();
    line->AddPt(a);
    line->AddPt(b);
    line->SetLayer(layer);
    line->SetLineType(lineType);
    return static_cast<CLine&>(d.Manage().AddTail(std::move(line)));
}

// Pairs to a file's text, each line ended by CR LF.
std::string DdxPairs(std::initializer_list<std::pair<const char*, std::string>> pairs)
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

// A file of one ENTITIES section holding `entities` (pairs already made),
// after a header of `header` pairs.
std::string DdxFile(const std::string& header, const std::string& entities)
{
    std::string out = DdxPairs({{"0", "SECTION"}, {"2", "HEADER"}, {"9", "$ACADVER"}, {"1", "AC1015"}});
    out += header;
    out += DdxPairs({{"0", "ENDSEC"}, {"0", "SECTION"}, {"2", "ENTITIES"}});
    out += entities;
    out += DdxPairs({{"0", "ENDSEC"}, {"0", "EOF"}});
    return out;
}

std::string DdxLinePairs(const char* layer, const char* x1, const char* y1, const char* x2, const char* y2)
{
    return DdxPairs({{"0", "LINE"}, {"8", layer}, {"10", x1}, {"20", y1}, {"11", x2}, {"21", y2}});
}

const DxfEntity* DdxFirst(const DxfDatabase& db, const std::string& type)
{
    for (const DxfEntity& e : db.entities) {
        if (e.type == type) {
            return &e;
        }
    }
    return nullptr;
}

CDPoint DdxHeaderPoint(const DxfDatabase& db, const char* name, double* z = nullptr)
{
    const DxfHeaderVariable* v = db.FindHeader(name);
    EXPECT_NE(v, nullptr) << name;
    if (v == nullptr) {
        return {};
    }
    CDPoint p;
    for (const DxfGroup& g : v->values) {
        const double n = DxfParseNumber(g.value).value_or(-1.0);
        if (g.code == 10) {
            p.x = n;
        } else if (g.code == 20) {
            p.y = n;
        } else if (g.code == 30 && z != nullptr) {
            *z = n;
        }
    }
    return p;
}

std::set<std::string> DdxListing(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::map<std::string, int> DdxCountsByExportName(const DrawingData& d)
{
    std::map<std::string, int> counts;
    for (const auto& [layer, n] : d.Manage().GetStrokeList().CountStrokeEachLayer()) {
        counts[d.layers.GetLayer(layer)->GetExportName()] += n;
    }
    return counts;
}

// ---- writing ----------------------------------------------------------------

struct DdxKindRow {
    int kind;
    std::optional<DxfVersion> version;
};

TEST(DrawingDxfSave, OutputKindsGiveTheirReleaseAndTheOthersAreRefused)
{
    const DdxKindRow rows[] = {
        {5, DxfVersion::AC1021}, {6, DxfVersion::AC1018}, {7, DxfVersion::AC1015}, {1, std::nullopt},
        {2, std::nullopt},       {3, std::nullopt},       {4, std::nullopt},       {8, std::nullopt},
        {0, std::nullopt},       {9, std::nullopt},       {-1, std::nullopt},
    };
    const ::tarvek::test_support::ScratchDir dir;
    DrawingData d;
    DdxLine(d, {0.0, 0.0}, {10.0, 0.0});
    for (const DdxKindRow& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(DxfVersionOfOutputKind(row.kind), row.version);
        const std::string path = (dir / ("kind" + std::to_string(row.kind) + ".dxf")).string();
        if (row.version) {
            SaveDrawingDxf(d, 1000.0, row.kind, path);
            EXPECT_EQ(ReadDxfFile(path)->version, *row.version);
        } else {
            EXPECT_THROW(SaveDrawingDxf(d, 1000.0, row.kind, path), CadFileError);
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

struct DdxMapRow {
    double divisor;
    double scale;
    CDPoint paperOrigin;
    CDPoint realOrigin;
    CDPoint point;
    CDPoint written;
};

TEST(DrawingDxfSave, PointsAreMappedByTheDrawingsOwnDivisor)
{
    const DdxMapRow rows[] = {
        {1000.0, 1000.0, {0.0, 0.0}, {0.0, 0.0}, {10.0, 20.0}, {10.0, 20.0}},
        {1.0, 1000.0, {0.0, 0.0}, {0.0, 0.0}, {10.0, 20.0}, {10000.0, 20000.0}},
        // (30 - 10) x 500 / 1000 + 1000, (15 + 5) x 0.5 + 2000
        {1000.0, 500.0, {10.0, -5.0}, {1000.0, 2000.0}, {30.0, 15.0}, {1010.0, 2010.0}},
        // (221 - 420.5) x 100 / 1000 + 20 = 0.05 and (297 - 297) x 0.1 + 15:
        // written as those, not as the 0.04999999999999716 that the
        // arithmetic of doubles gives.
        {1000.0, 100.0, {420.5, 297.0}, {20.0, 15.0}, {221.0, 297.0}, {0.05, 15.0}},
    };
    for (const DdxMapRow& row : rows) {
        SCOPED_TRACE(row.divisor);
        DrawingData d;
        d.settings.set_dxf_mm_m(row.divisor);
        d.paperOrigin = row.paperOrigin;
        d.realOrigin = row.realOrigin;
        DdxLine(d, row.point, row.point + CDPoint(1.0, 0.0));
        const auto db = DrawingToDxf(d, row.scale);
        // A single segment is written as a LINE.
        const DxfEntity* e = DdxFirst(*db, "LINE");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetDouble(10), row.written.x);
        EXPECT_EQ(e->GetDouble(20), row.written.y);
    }
}

TEST(DrawingDxfSave, HeaderHoldsTheEntityExtentsAndTheSheetsLimits)
{
    DrawingData d;
    d.paperOrigin = CDPoint(10.0, 5.0);
    d.realOrigin = CDPoint(100.0, 200.0);
    DdxLine(d, {0.0, 0.0}, {30.0, 40.0});
    DdxLine(d, {-15.0, 55.0}, {-5.0, 45.0});
    // The sheet is A1 (841 x 594) unless set; the scale 1000 over the
    // divisor 1000 leaves lengths as they are.
    const auto db = DrawingToDxf(d, 1000.0);
    double z = 1.0;
    // (-15 - 10 + 100, 0 - 5 + 200) and (30 - 10 + 100, 55 - 5 + 200)
    EXPECT_EQ(DdxHeaderPoint(*db, "$EXTMIN", &z), CDPoint(75.0, 195.0));
    EXPECT_EQ(z, 0.0);
    z = 1.0;
    EXPECT_EQ(DdxHeaderPoint(*db, "$EXTMAX", &z), CDPoint(120.0, 250.0));
    EXPECT_EQ(z, 0.0);
    // (-420.5 - 10 + 100, -297 - 5 + 200) and (420.5 - 10 + 100, 297 - 5 + 200)
    EXPECT_EQ(DdxHeaderPoint(*db, "$LIMMIN"), CDPoint(-330.5, -102.0));
    EXPECT_EQ(DdxHeaderPoint(*db, "$LIMMAX"), CDPoint(510.5, 492.0));
    EXPECT_EQ(db->FindHeader("$LIMMIN")->values.size(), 2u);
    z = 1.0;
    EXPECT_EQ(DdxHeaderPoint(*db, "$PEXTMIN", &z), CDPoint(-330.5, -102.0));
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(DdxHeaderPoint(*db, "$PEXTMAX"), CDPoint(510.5, 492.0));
}

TEST(DrawingDxfSave, EmptyDrawingStillWritesLineTypesStyleAndTheEmptyBox)
{
    const DrawingData d;
    const auto db = DrawingToDxf(d, 1000.0);
    // The box that holds nothing: (9e20, 9e20) to (-9e20, -9e20) in single
    // precision, mapped as it is (scale over divisor 1, origins 0).
    const double far = static_cast<double>(9e20f);
    EXPECT_EQ(DdxHeaderPoint(*db, "$EXTMIN"), CDPoint(far, far));
    EXPECT_EQ(DdxHeaderPoint(*db, "$EXTMAX"), CDPoint(-far, -far));
    EXPECT_TRUE(db->entities.empty());

    struct Want {
        const char* name;
        const char* comment;
        std::vector<double> dashes;
    };
    const Want want[] = {
        {"Continuous", "Continuous", {}},
        {"DASHED", "- - - - - - - - - - - - - - - - - - - - -", {10.5, -2.1}},
        {"DOT", "･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･", {4.0, -4.0}},
        {"DASHDOT", "- ･ - ･ - ･ - ･ - ･ - ･ - ･ - ･ - ･ - ･ -", {31.5, -6.3, 6.3, -6.3}},
        {"DIVIDE", "- ･･ - ･･ - ･･ - ･･ - ･･ - ･･ - ･･ - ･･ -", {29.0, -5.8, 5.8, -5.8, 5.8, -5.8}},
    };
    for (const Want& w : want) {
        SCOPED_TRACE(w.name);
        const DxfLineType* lt = db->FindLineType(w.name);
        ASSERT_NE(lt, nullptr);
        EXPECT_EQ(lt->description, w.comment);
        EXPECT_EQ(lt->dashes, w.dashes);
    }
    const DxfTextStyle* st = db->FindStyle("STANDARD");
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->font, "txt.shx");
    EXPECT_EQ(st->bigFont, "extfont.shx");
    EXPECT_EQ(st->fixedHeight, 0.0);
    EXPECT_EQ(st->widthFactor, 1.0);
    EXPECT_EQ(st->lastHeight, 0.2);
    EXPECT_EQ(st->oblique, 0.0);
    EXPECT_EQ(st->flags, 0);
    EXPECT_TRUE(st->trueTypeFace.empty());
    // Only DXF's own layer 0: no layer carries entities.
    ASSERT_EQ(db->layers.size(), 1u);
    EXPECT_EQ(db->layers[0].name, "0");
}

struct DdxLayerRow {
    int layer;
    bool present;
    bool off;
    int color;
    const char* lineType;
    int lineWeight;
};

TEST(DrawingDxfSave, LayersCarryingEntitiesWithTheirOwnLineTypes)
{
    DrawingData d;
    // Red on paper, green on screen, and the reverse switch: the colour
    // switch picks the screen colour. Width numbers 3 and 4 are 0.25 and
    // 0.35 mm in the core's width table, 9 is 2.0 mm.
    const int redDashed = d.lineTypes.AddLineType(CLineType2("赤破線", 1, 3, 0x0000FF, 0x00FF00, 0));
    CLineType2 blue("青一点鎖線", 3, 4, 0x0000FF, 0xFF0000, 0);
    blue.SetColorSwitch(1);
    const int blueChain = d.lineTypes.AddLineType(blue);
    const int thick = d.lineTypes.AddLineType(CLineType2("太線", 0, 9, 0x00FF00, 0x00FF00, 0));
    d.layers.SetDependLinetypeId(2, redDashed);
    d.layers.SetDependLinetypeId(3, blueChain);
    d.layers.SetDependLinetypeId(4, thick);
    d.layers.SetVisible(3, 0);
    d.layers.SetVisible(4, 2);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 2);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 3);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 4);
    // Layer 1 holds an erased entity only, layer 5 nothing.
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 1).SetDelID(1);

    const DdxLayerRow rows[] = {
        {1, false, false, 0, "", 0},           {2, true, false, 1, "DASHED", 25}, {3, true, true, 5, "DASHDOT", 35},
        {4, true, true, 3, "Continuous", 200}, {5, false, false, 0, "", 0},
    };
    const auto db = DrawingToDxf(d, 1000.0);
    for (const DdxLayerRow& row : rows) {
        SCOPED_TRACE(row.layer);
        const DxfLayer* l = db->FindLayer("LAYER" + std::to_string(row.layer));
        ASSERT_EQ(l != nullptr, row.present);
        if (l == nullptr) {
            continue;
        }
        EXPECT_EQ(l->off, row.off);
        EXPECT_EQ(l->plottable, !row.off);
        EXPECT_EQ(l->color, row.color);
        EXPECT_EQ(l->lineType, row.lineType);
        EXPECT_EQ(l->lineWeight, row.lineWeight);
    }
    EXPECT_EQ(db->entities.size(), 3u);
}

TEST(DrawingDxfSave, LayersSharingAnExportNameGiveOneEntryFromTheFirstCarryingEntities)
{
    DrawingData d;
    const int red = d.lineTypes.AddLineType(CLineType2("赤", 0, 1, 0x0000FF, 0x0000FF, 0));
    const int blue = d.lineTypes.AddLineType(CLineType2("青", 0, 1, 0xFF0000, 0xFF0000, 0));
    for (int i : {5, 6, 7}) {
        d.layers.SetLayerName(i, "共通" + std::to_string(i), "共通");
    }
    d.layers.SetDependLinetypeId(5, blue);
    d.layers.SetDependLinetypeId(6, red);
    d.layers.SetDependLinetypeId(7, blue);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 7);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 6);
    const auto db = DrawingToDxf(d, 1000.0);
    int entries = 0;
    for (const DxfLayer& l : db->layers) {
        entries += l.name == "共通" ? 1 : 0;
    }
    EXPECT_EQ(entries, 1);
    // Layer 5 carries nothing; 6 is the first that does: red.
    EXPECT_EQ(db->FindLayer("共通")->color, 1);
    ASSERT_EQ(db->entities.size(), 2u);
    EXPECT_EQ(db->entities[0].layer, "共通");
    EXPECT_EQ(db->entities[1].layer, "共通");
}

TEST(DrawingDxfSave, ExportNamesDifferingInCaseAloneAreOneDxfLayer)
{
    DrawingData d;
    const int red = d.lineTypes.AddLineType(CLineType2("赤", 0, 1, 0x0000FF, 0x0000FF, 0));
    d.layers.SetLayerName(8, "kiso", "kiso");
    d.layers.SetLayerName(9, "KISO", "KISO");
    d.layers.SetDependLinetypeId(8, red);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 9);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 8);
    const auto db = DrawingToDxf(d, 1000.0);
    std::vector<std::string> names;
    for (const DxfLayer& l : db->layers) {
        if (DxfNameEqual(l.name, "KISO")) {
            names.push_back(l.name);
        }
    }
    ASSERT_EQ(names, std::vector<std::string>{"kiso"});
    EXPECT_EQ(db->FindLayer("kiso")->color, 1);
}

TEST(DrawingDxfSave, EntityOfNegativeLineTypeTakesItsLayersAndColourKindIsResetOnACopy)
{
    DrawingData d;
    const int redDashed = d.lineTypes.AddLineType(CLineType2("赤破線", 1, 3, 0x0000FF, 0x00FF00, 0));
    d.layers.SetDependLinetypeId(2, redDashed);
    for (int i = 0; i < d.lineTypes.GetSize(); ++i) {
        d.lineTypes.GetLtype(i)->SetDXFColorKind(1);
    }
    const CLTypeArray before = d.lineTypes;
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 2, -1);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 2, redDashed);
    const auto db = DrawingToDxf(d, 1000.0);
    ASSERT_EQ(db->entities.size(), 2u);
    // By layer: nothing of its own, the layer entry has the pattern.
    EXPECT_EQ(db->entities[0].lineType, "");
    EXPECT_EQ(db->entities[0].color, 256);
    EXPECT_EQ(db->entities[0].lineWeight, -1);
    EXPECT_EQ(db->FindLayer("LAYER2")->lineType, "DASHED");
    // Its own: the colour is written (kind 0), not left to the layer.
    EXPECT_EQ(db->entities[1].lineType, "DASHED");
    EXPECT_EQ(db->entities[1].color, 1);
    EXPECT_EQ(db->entities[1].lineWeight, 25);
    // The save does not alter the document.
    EXPECT_EQ(d.lineTypes, before);
}

// A dimension's picture block (which DXF requires, and which no reader of
// ours reads) holds its lines, marks and text alone: coloured by the
// dimension, by layer otherwise, and without our data (it held line type
// ByBlock and lineweight ByBlock on every member and our text data).
TEST(DrawingDxfSave, ADimensionsPictureBlockIsLean)
{
    DrawingData d;
    auto dim =
        std::make_unique<CSizeLine>(CDPoint(0.0, 10.0), CDPoint(20.0, 10.0), CDPoint(0.0, 0.0), CDPoint(20.0, 0.0));
    dim->SetTextAuto();
    dim->SetLineType(0);
    d.Manage().AddTail(std::move(dim));
    const auto db = DrawingToDxf(d, 1000.0);
    const DxfEntity* e = DdxFirst(*db, "DIMENSION");
    ASSERT_NE(e, nullptr);
    const DxfBlock* picture = db->FindBlock(e->GetString(2));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->flags, 1);
    ASSERT_FALSE(picture->entities.empty());
    bool text = false;
    for (const DxfEntity& m : picture->entities) {
        SCOPED_TRACE(m.type);
        text = text || m.type == "TEXT";
        EXPECT_EQ(m.lineType, "");
        EXPECT_EQ(m.lineWeight, -1);
        EXPECT_EQ(m.Find(1001), nullptr);
        EXPECT_EQ(m.color, 0);
    }
    EXPECT_TRUE(text);
    // The dimension itself keeps our data: it is read back whole.
    EXPECT_NE(e->Find(1001), nullptr);
}

TEST(DrawingDxfSave, EntityOnALayerTheDrawingLacksGoesOnLayerZero)
{
    DrawingData d;
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 300, 0);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}, 1, 99);
    const auto db = DrawingToDxf(d, 1000.0);
    ASSERT_EQ(db->entities.size(), 2u);
    EXPECT_EQ(db->entities[0].layer, "0");
    // A line-type number the table lacks: the layer's own (line type 0).
    EXPECT_EQ(db->entities[1].layer, "LAYER1");
    EXPECT_EQ(db->entities[1].lineType, "Continuous");
}

TEST(DrawingDxfSave, EntityThatCannotBeWrittenLeavesTheOldFileWhole)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = dir.put("old.dxf", "old").string();
    DrawingData d;
    d.settings.set_dxf_mm_m(1.0);
    // 1e306 x 1000 is no finite number.
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0});
    DdxLine(d, {1e306, 0.0}, {1.0, 0.0});
    EXPECT_THROW(DrawingToDxf(d, 1000.0), CadFileError);
    try {
        SaveDrawingDxf(d, 1000.0, 5, path);
        ADD_FAILURE() << "no error";
    } catch (const CadFileError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(::tarvek::test_support::ScratchDir::read(path), "old");
    EXPECT_EQ(DdxListing(dir.path()), std::set<std::string>{"old.dxf"});
}

// A text that is no UTF-8 is found only as its entity goes into the file (in
// a release of CP932 texts): the save says so, naming the file, and the
// old file stays, whether it stands among the entities or in a dimension's
// picture.
TEST(DrawingDxfSave, ATextThatCannotBeWrittenIsSaidAndLeavesTheOldFile)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = dir.put("old.dxf", "old").string();
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "in a picture" : "among the entities");
        DrawingData d;
        DdxLine(d, {0.0, 0.0}, {1.0, 0.0});
        if (picture) {
            auto dim = std::make_unique<CSizeLine>(CDPoint(0.0, 10.0), CDPoint(20.0, 10.0), CDPoint(0.0, 0.0),
                                                   CDPoint(20.0, 0.0));
            dim->GetText().SetString("\xFF");
            d.Manage().AddTail(std::move(dim));
        } else {
            d.Manage().AddTail(std::make_unique<CText>("\xFF", CDPoint(1.0, 2.0), 1.5, 3.0, 0.0, 0.0, 8));
        }
        DdxLine(d, {0.0, 1.0}, {1.0, 1.0});
        try {
            SaveDrawingDxf(d, 1000.0, 6, path);
            ADD_FAILURE() << "no error";
        } catch (const CadFileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find("DXFファイルを保存できません: " + path), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find("UTF-8 でない文字は書き出せません"), std::string::npos) << e.what();
        }
        EXPECT_EQ(::tarvek::test_support::ScratchDir::read(path), "old");
    }
}

TEST(DrawingDxfSave, ActiveSheetMissingIsSaidAndNothingWritten)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "a.dxf").string();
    DrawingData d;
    d.papers.SetActiveId(5);
    EXPECT_THROW(DrawingToDxf(d, 1000.0), CadFileError);
    try {
        SaveDrawingDxf(d, 1000.0, 5, path);
        ADD_FAILURE() << "no error";
    } catch (const CadFileError& e) {
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DrawingDxfSave, ScaleThatIsNoPositiveNumberIsRefused)
{
    DrawingData d;
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0});
    for (double scale : {0.0, -100.0, std::nan("")}) {
        EXPECT_THROW(DrawingToDxf(d, scale), CadFileError) << scale;
    }
}

TEST(DrawingDxfSave, FolderMissingIsAnErrorNamingThePath)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "none" / "a.dxf").string();
    const DrawingData d;
    try {
        SaveDrawingDxf(d, 1000.0, 5, path);
        ADD_FAILURE() << "no error";
    } catch (const CadFileError& e) {
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_EQ(DdxListing(dir.path()), std::set<std::string>{});
}

// ---- reading ----------------------------------------------------------------

TEST(DrawingDxfLoad, ALayerNamedTextInsideASkippedEntityStartsNothing)
{
    const std::string layers = DdxPairs({{"0", "SECTION"},
                                         {"2", "TABLES"},
                                         {"0", "TABLE"},
                                         {"2", "LAYER"},
                                         {"70", "1"},
                                         {"0", "LAYER"},
                                         {"2", "TEXT"},
                                         {"70", "0"},
                                         {"62", "7"},
                                         {"6", "CONTINUOUS"},
                                         {"0", "ENDTAB"},
                                         {"0", "ENDSEC"}});
    const std::string entities =
        DdxPairs({{"0", "3DFACE"}, {"8", "TEXT"}, {"10", "0"},    {"20", "0"},   {"30", "0"}, {"11", "1"},
                  {"21", "0"},     {"31", "0"},   {"12", "1"},    {"22", "1"},   {"32", "0"}, {"13", "0"},
                  {"23", "1"},     {"33", "0"},   {"0", "SOLID"}, {"8", "TEXT"}, {"10", "0"}, {"20", "0"},
                  {"11", "1"},     {"21", "0"},   {"12", "1"},    {"22", "1"},   {"13", "0"}, {"23", "1"}}) +
        DdxLinePairs("TEXT", "1", "2", "3", "4");
    std::string file =
        DdxPairs({{"0", "SECTION"}, {"2", "HEADER"}, {"9", "$ACADVER"}, {"1", "AC1015"}, {"0", "ENDSEC"}});
    file += layers;
    file += DdxPairs({{"0", "SECTION"}, {"2", "ENTITIES"}}) + entities + DdxPairs({{"0", "ENDSEC"}, {"0", "EOF"}});
    const auto db = ReadDxfText(file, "text.dxf");
    const DrawingData current;
    const auto d = DrawingFromDxf(*db, current, 1.0, {});
    const CMyObList& got = d->Manage().GetStrokeList();
    ASSERT_EQ(got.GetCount(), 1);
    EXPECT_EQ(typeid(got.GetAt(0)), typeid(CLine));
    EXPECT_EQ(d->layers.GetLayer(got.GetAt(0).GetLayer())->GetExportName(), "TEXT");
}

struct DdxExtentsRow {
    const char* what;
    std::string header;
    CDPoint realOrigin;
};

TEST(DrawingDxfLoad, ExtentsThatSpanAnAreaPutTheRealOriginAtZero)
{
    auto ext = [](const char* name, const char* x, const char* y) {
        return DdxPairs({{"9", name}, {"10", x}, {"20", y}, {"30", "0"}});
    };
    const DdxExtentsRow rows[] = {
        {"both differ", ext("$EXTMIN", "0", "0") + ext("$EXTMAX", "100", "50"), {0.0, 0.0}},
        {"no extents", "", {500.0, 600.0}},
        {"x only", ext("$EXTMIN", "0", "0") + ext("$EXTMAX", "100", "0"), {500.0, 600.0}},
        {"y only", ext("$EXTMIN", "0", "0") + ext("$EXTMAX", "0", "50"), {500.0, 600.0}},
    };
    for (const DdxExtentsRow& row : rows) {
        SCOPED_TRACE(row.what);
        DrawingData current;
        current.realOrigin = CDPoint(500.0, 600.0);
        const auto db = ReadDxfText(DdxFile(row.header, DdxLinePairs("0", "510", "620", "520", "620")), "e.dxf");
        const auto d = DrawingFromDxf(*db, current, 1.0, {});
        EXPECT_EQ(d->realOrigin, row.realOrigin);
        // The entities are read through the origin the header left.
        const auto& line = dynamic_cast<const CLine&>(d->Manage().GetStrokeList().GetAt(0));
        EXPECT_EQ(line.GetPt(0), CDPoint(510.0, 620.0) - row.realOrigin);
        EXPECT_EQ(current.realOrigin, CDPoint(500.0, 600.0));
    }
}

TEST(DrawingDxfLoad, KeepsWhatAResetKeepsAndTheHeaderDefaultsAreGivenBack)
{
    DrawingData current;
    current.versionText = "DROVA5 ver5.00 DATE 2010/01/01";
    current.settings.SetEntityVersionText(current.versionText);
    current.texts = {"一", "二", "三", "四", "五"};
    current.papers.Add(CPaperSpec("A3", 420.0, 297.0, 10.0, 3));
    current.papers.SetActiveId(1);
    current.paperOrigin = CDPoint(3.0, 4.0);
    current.lineTypes.AddLineType(CLineType2("余分", 2, 2, 0, 0, 0));
    current.layers.SetLayerName(9, "旧", "旧");
    current.settings.dimensions.defTextAUnit = 0;
    current.settings.marks.defMarkLengthArrow = 4.0;
    DdxLine(current, {0.0, 0.0}, {1.0, 1.0});

    const std::string header = DdxPairs({{"9", "$DIMASZ"},
                                         {"40", "2.5"},
                                         {"9", "$DIMEXO"},
                                         {"40", "0.625"},
                                         {"9", "$DIMEXE"},
                                         {"40", "1.25"},
                                         {"9", "$DIMTXT"},
                                         {"40", "3.5"},
                                         {"9", "$DIMDEC"},
                                         {"70", "2"},
                                         {"9", "$AUPREC"},
                                         {"70", "3"},
                                         {"9", "$DIMAUNIT"},
                                         {"70", "3"}});
    const auto db = ReadDxfText(DdxFile(header, DdxLinePairs("0", "10", "20", "30", "20")), "h.dxf");
    const auto d = DrawingFromDxf(*db, current, 1.0, {});

    CoreSettings want = current.settings;
    want.set_dxf_mm_m(1.0);
    EXPECT_EQ(d->settings, want);
    EXPECT_EQ(d->settings.current_version_use_for_ocx, 500);
    EXPECT_EQ(d->versionText, current.versionText);
    EXPECT_EQ(d->texts, current.texts);
    EXPECT_EQ(d->papers, current.papers);
    EXPECT_EQ(d->paperOrigin, current.paperOrigin);
    EXPECT_EQ(d->lineTypes.GetSize(), 9);
    EXPECT_EQ(d->layers.GetLayer(9)->GetName(), "LAYER9");
    EXPECT_EQ(d->Manage().GetStrokeList().GetCount(), 1);
    // (10, 20) - real origin (0, 0), + paper origin (3, 4)
    const auto& line = dynamic_cast<const CLine&>(d->Manage().GetStrokeList().GetAt(0));
    EXPECT_EQ(line.GetPt(0), CDPoint(13.0, 24.0));
    EXPECT_EQ(line.GetAddID(), 0);
    EXPECT_EQ(line.GetDelID(), 0);
    // `current` is not changed.
    EXPECT_EQ(current.settings.dxf_mm_m(), 1000.0);
    EXPECT_EQ(current.Manage().GetStrokeList().GetCount(), 1);
    EXPECT_EQ(current.layers.GetLayer(9)->GetName(), "旧");
}

TEST(DrawingDxfLoad, AfterALoadTheSamePointIsWrittenInMillimetres)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = dir.put("a.dxf", DdxFile("", DdxLinePairs("0", "1", "2", "3", "4"))).string();
    const DrawingData current;
    const auto d = LoadDrawingDxf(path, current, 1000.0);
    EXPECT_EQ(d->settings.dxf_mm_m(), 1.0);
    DdxLine(*d, {10.0, 20.0}, {11.0, 20.0});
    const auto db = DrawingToDxf(*d, 1000.0);
    ASSERT_EQ(db->entities.size(), 2u);
    EXPECT_EQ(db->entities[1].GetDouble(10), 10000.0);
    EXPECT_EQ(db->entities[1].GetDouble(20), 20000.0);
}

TEST(DrawingDxfLoad, TheFilesUnitGivesTheDivisor)
{
    // $INSUNITS 6 is metres (our files at divisor 1000), 5 centimetres, 4
    // millimetres; a file naming none, or another unit, is read as it is.
    const struct {
        const char* header;
        double divisor;
        CDPoint paper; // of the DXF point (10, 20) at 1:1000, origins 0
    } rows[] = {
        {"", 1.0, {0.01, 0.02}},
        {"  9\n$INSUNITS\n 70\n4\n", 1.0, {0.01, 0.02}},
        {"  9\n$INSUNITS\n 70\n5\n", 10.0, {0.1, 0.2}},
        {"  9\n$INSUNITS\n 70\n6\n", 1000.0, {10.0, 20.0}},
        {"  9\n$INSUNITS\n 70\n1\n", 1.0, {0.01, 0.02}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.header);
        const auto db = ReadDxfText(DdxFile(row.header, DdxLinePairs("0", "10", "20", "30", "20")), "u.dxf");
        DrawingData current;
        current.realOrigin = CDPoint(0.0, 0.0);
        current.paperOrigin = CDPoint(0.0, 0.0);
        const auto d = DrawingFromDxf(*db, current, 1000.0, {});
        EXPECT_EQ(d->settings.dxf_mm_m(), row.divisor);
        ASSERT_EQ(d->Manage().GetStrokeList().GetCount(), 1);
        const auto& line = dynamic_cast<const CLine&>(d->Manage().GetStrokeList().GetAt(0));
        EXPECT_NEAR(line.GetPt(0).x, row.paper.x, 1e-12);
        EXPECT_NEAR(line.GetPt(0).y, row.paper.y, 1e-12);
    }
}

TEST(DrawingDxfSave, TheUnitOfTheDivisorIsWritten)
{
    const struct {
        double divisor;
        int units;
    } rows[] = {{1000.0, 6}, {10.0, 5}, {1.0, 4}, {3.0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.divisor);
        DrawingData d;
        d.settings.set_dxf_mm_m(row.divisor);
        const auto db = DrawingToDxf(d, 1000.0);
        const DxfHeaderVariable* v = db->FindHeader("$INSUNITS");
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->values.size(), 1u);
        EXPECT_EQ(v->values[0].code, 70);
        EXPECT_EQ(v->values[0].value, std::to_string(row.units));
    }
}

TEST(DrawingDxfLoad, ClosedSplinesArriveAsClosedSplines)
{
    // Another program's splines of fit points: flag 1 is closed.
    for (const char* flag : {"0", "1", "11"}) {
        SCOPED_TRACE(flag);
        const std::string spline = DdxPairs({{"0", "SPLINE"},
                                             {"8", "0"},
                                             {"70", flag},
                                             {"71", "3"},
                                             {"74", "4"},
                                             {"11", "0"},
                                             {"21", "0"},
                                             {"11", "10"},
                                             {"21", "5"},
                                             {"11", "20"},
                                             {"21", "-5"},
                                             {"11", "30"},
                                             {"21", "2"}});
        const auto db = ReadDxfText(DdxFile("", spline), "s.dxf");
        const DrawingData current;
        const auto d = DrawingFromDxf(*db, current, 1.0, {});
        ASSERT_EQ(d->Manage().GetStrokeList().GetCount(), 1);
        const CStroke& s = d->Manage().GetStrokeList().GetAt(0);
        if (std::string(flag) == "0") {
            EXPECT_EQ(typeid(s), typeid(CSpline));
        } else {
            EXPECT_EQ(typeid(s), typeid(CClosedSpline));
        }
        EXPECT_EQ(dynamic_cast<const CLine&>(s).GetPt(2), CDPoint(20.0, -5.0));
    }
    // Ours, written and read back.
    DrawingData d;
    d.settings.set_dxf_mm_m(1.0);
    auto closed = std::make_unique<CClosedSpline>();
    closed->AddPt({0.0, 0.0});
    closed->AddPt({10.0, 5.0});
    closed->AddPt({20.0, -5.0});
    d.Manage().AddTail(std::move(closed));
    const auto db = ReadDxfText(FormatDxf(*DrawingToDxf(d, 1.0), DxfVersion::AC1021), "c.dxf");
    const auto back = DrawingFromDxf(*db, d, 1.0, {});
    ASSERT_EQ(back->Manage().GetStrokeList().GetCount(), 1);
    EXPECT_EQ(typeid(back->Manage().GetStrokeList().GetAt(0)), typeid(CClosedSpline));
}

TEST(DrawingDxfLoad, EveryInsertIsABlockInAGroupOneAboveTheLargest)
{
    DrawingData d;
    d.settings.set_dxf_mm_m(1.0);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}).SetGroupID(7);
    auto db = DrawingToDxf(d, 1.0);
    DxfBlock block;
    block.name = "B";
    for (const char* y : {"0", "3"}) {
        DxfEntity line;
        line.type = "LINE";
        line.Add(10, "0");
        line.Add(20, y);
        line.Add(11, "10");
        line.Add(21, y);
        block.entities.push_back(line);
    }
    db->AddBlock(block);
    for (const char* x : {"100", "200"}) {
        DxfEntity insert;
        insert.type = "INSERT";
        insert.Add(2, "B");
        insert.Add(10, x);
        insert.Add(20, "0");
        db->entities.push_back(insert);
    }
    const auto read = ReadDxfText(FormatDxf(*db, DxfVersion::AC1021), "i.dxf");
    const auto back = DrawingFromDxf(*read, d, 1.0, {});
    const CMyObList& got = back->Manage().GetStrokeList();
    // The line and one block for each insert (they came as loose lines, two
    // an insert, which lost the block).
    ASSERT_EQ(got.GetCount(), 3);
    EXPECT_EQ(got.GetAt(0).GetGroupID(), 7);
    const int groups[] = {8, 9};
    const double xs[] = {100.0, 200.0};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& block = dynamic_cast<const CBlock&>(got.GetAt(i + 1));
        EXPECT_EQ(block.GetBlockName(), "B");
        EXPECT_EQ(block.GetGroupID(), groups[i]);
        EXPECT_EQ(block.GetAddID(), 0);
        EXPECT_EQ(block.GetBasePoint(), CDPoint(xs[i], 0.0));
        ASSERT_EQ(block.GetCount(), 2);
        EXPECT_EQ(dynamic_cast<const CLine&>(block.GetAt(0)).GetPt(0), CDPoint(xs[i], 0.0));
        EXPECT_EQ(dynamic_cast<const CLine&>(block.GetAt(1)).GetPt(0), CDPoint(xs[i], 3.0));
    }
}

// The entities reach the drawing in the file's order, the last of the file
// too, through both ways of loading (the database whole, the file streamed):
// lines in groups 3 and 5, an insert (its block in group 5 + 1 = 6), a line
// whose end is not finite once read (at 1:0.1 a file unit is 10 paper
// millimetres: 1e308 x 10 overflows, left out and counted), and a last
// line in group 2.
TEST(DrawingDxfLoad, EveryEntityArrivesInOrderTheLastToo)
{
    DrawingData d;
    d.settings.set_dxf_mm_m(1.0);
    DdxLine(d, {0.0, 0.0}, {1.0, 0.0}).SetGroupID(3);
    DdxLine(d, {0.0, 1.0}, {1.0, 1.0}).SetGroupID(5);
    auto db = DrawingToDxf(d, 1.0);
    DxfBlock block;
    block.name = "B";
    DxfEntity member;
    member.type = "LINE";
    member.AddPoint(10, 0.0, 0.0);
    member.AddPoint(11, 0.0, 1.0);
    block.entities.push_back(member);
    db->AddBlock(block);
    DxfEntity insert;
    insert.type = "INSERT";
    insert.Add(2, "B");
    insert.AddPoint(10, 50.0, 0.0);
    db->entities.push_back(insert);
    DxfEntity far;
    far.type = "LINE";
    far.AddPoint(10, 0.0, 0.0);
    far.AddPoint(11, 1e308, 0.0);
    db->entities.push_back(far);
    DrawingData last;
    last.settings.set_dxf_mm_m(1.0);
    DdxLine(last, {7.0, 8.0}, {9.0, 8.0}).SetGroupID(2);
    db->entities.push_back(DrawingToDxf(last, 1.0)->entities.back());
    const std::string text = FormatDxf(*db, DxfVersion::AC1021);

    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "order.dxf").string();
    WriteDxfFile(*db, DxfVersion::AC1021, path);
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        int refused = -1;
        const auto back = streamed ? LoadDrawingDxf(path, d, 0.1, nullptr, &refused)
                                   : DrawingFromDxf(*ReadDxfText(text, "order.dxf"), d, 0.1, {}, &refused);
        const CMyObList& got = back->Manage().GetStrokeList();
        ASSERT_EQ(got.GetCount(), 4);
        EXPECT_EQ(refused, 1);
        EXPECT_EQ(got.GetAt(0).GetGroupID(), 3);
        EXPECT_EQ(got.GetAt(1).GetGroupID(), 5);
        EXPECT_EQ(dynamic_cast<const CBlock&>(got.GetAt(2)).GetGroupID(), 6);
        const auto& end = dynamic_cast<const CLine&>(got.GetAt(3));
        EXPECT_EQ(end.GetGroupID(), 2);
        EXPECT_EQ(end.GetPt(0), CDPoint(70.0, 80.0)) << "(7, 8) at 1:0.1";
        EXPECT_EQ(back->Manage().GetLiveCount(), 4);
    }
}

// ---- another program's drawing through a load and a save -----------------

// The drawing ezdxf writes with bench/tools/ezdxf_civil_drawing.py (24
// entities): i from 0 to 23 at x = 3 i, y = 0, kind i mod 8: 0 a LINE
// (x, 0)-(x + 2, 1) on layer CL in line type CENTER, 1 a circle, 2 an arc, 3
// a TEXT "測点No.i" in style JIS, 4 a three-point LWPOLYLINE, 5 an INSERT of
// BOLT at (x + 1, 1), scales 2, turned 30 degrees, 6 a solid HATCH, 7 an
// ANSI31 HATCH at pattern scale 0.5. BOLT (base (1, 1)): a circle at (1, 1)
// of radius 0.5, the lines (0, 1)-(2, 1) and (1, 0)-(1, 2). $INSUNITS names
// metres, so at 1:1000 a paper millimetre is a file unit.
std::string DdxCivilFixture()
{
    return (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/ezdxf-civil.dxf").string();
}

struct DdxTrip {
    std::unique_ptr<DrawingData> loaded;
    std::unique_ptr<DxfDatabase> written;
    int refused = 0;
};

// The fixture loaded at 1:1000 and saved again, the saved file read back.
DdxTrip DdxCivilTrip()
{
    DdxTrip t;
    const DrawingData current;
    t.loaded = LoadDrawingDxf(DdxCivilFixture(), current, 1000.0, nullptr, &t.refused);
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "again.dxf").string();
    SaveDrawingDxf(*t.loaded, 1000.0, 5, path);
    t.written = ReadDxfFile(path);
    return t;
}

std::vector<const DxfEntity*> DdxAll(const DxfDatabase& db, const std::string& type)
{
    std::vector<const DxfEntity*> out;
    for (const DxfEntity& e : db.entities) {
        if (e.type == type) {
            out.push_back(&e);
        }
    }
    return out;
}

TEST(DrawingDxfTrip, BlocksStayBlocksOfOneDefinition)
{
    const DdxTrip t = DdxCivilTrip();
    EXPECT_EQ(t.refused, 0);
    // 24 entities, each insert one block (they came back as 21 + 3 x 3 = 30
    // loose ones).
    const CMyObList& got = t.loaded->Manage().GetStrokeList();
    ASSERT_EQ(got.GetCount(), 24);
    const double xs[] = {16.0, 40.0, 64.0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto* block = dynamic_cast<const CBlock*>(&got.GetAt(5 + 8 * k));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->GetBlockName(), "BOLT");
        EXPECT_EQ(block->GetBasePoint(), CDPoint(xs[k], 1.0));
        ASSERT_EQ(block->GetCount(), 3);
        // (0, 1) - base (1, 1) = (-1, 0), scaled 2 and turned 30 degrees:
        // (-2 cos 30, -2 sin 30) = (-1.7320508, -1), at (x, 1): (x - 1.7320508, 0).
        const auto& line = dynamic_cast<const CLine&>(block->GetAt(1));
        EXPECT_NEAR(line.GetPt(0).x, xs[k] - 1.7320508075688772, 1e-9);
        EXPECT_NEAR(line.GetPt(0).y, 0.0, 1e-9);
        EXPECT_NEAR(line.GetPt(1).x, xs[k] + 1.7320508075688772, 1e-9);
        EXPECT_NEAR(line.GetPt(1).y, 2.0, 1e-9);
    }
    // Written again: one BOLT of three entities at its base (1, 1), inserted
    // three times at the scales and the turn it was inserted with.
    int bolts = 0;
    for (const DxfBlock& b : t.written->blocks) {
        if (b.name.rfind("BOLT", 0) == 0) {
            ++bolts;
            EXPECT_EQ(b.name, "BOLT");
            EXPECT_NEAR(b.baseX, 1.0, 1e-12);
            EXPECT_NEAR(b.baseY, 1.0, 1e-12);
            ASSERT_EQ(b.entities.size(), 3u);
            EXPECT_EQ(b.entities[0].type, "CIRCLE");
            EXPECT_EQ(b.entities[1].type, "LINE");
            EXPECT_EQ(b.entities[1].layer, "BOLT");
        }
    }
    EXPECT_EQ(bolts, 1);
    const std::vector<const DxfEntity*> inserts = DdxAll(*t.written, "INSERT");
    ASSERT_EQ(inserts.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(inserts[k]->GetString(2), "BOLT");
        EXPECT_NEAR(inserts[k]->GetDouble(10), xs[k], 1e-12);
        EXPECT_NEAR(inserts[k]->GetDouble(20), 1.0, 1e-12);
        EXPECT_NEAR(inserts[k]->GetDouble(41), 2.0, 1e-12);
        EXPECT_NEAR(inserts[k]->GetDouble(42), 2.0, 1e-12);
        EXPECT_NEAR(inserts[k]->GetDouble(50), 30.0, 1e-9);
    }
}

TEST(DrawingDxfTrip, ABlockMovedTurnedOrMirroredIsStillAnInsertAndOneChangedIsItsOwn)
{
    DdxTrip t = DdxCivilTrip();
    // The blocks of the inserts are groups 1, 2, 3 in drawing order.
    const std::vector<CStroke*> first = t.loaded->Manage().GetGroupMembers(1);
    const std::vector<CStroke*> second = t.loaded->Manage().GetGroupMembers(2);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    auto& turned = dynamic_cast<CBlock&>(*first[0]);
    turned.Move({10.0, 0.0});
    turned.Rotate(turned.GetBasePoint(), std::numbers::pi / 6.0);
    auto& changed = dynamic_cast<CBlock&>(*second[0]);
    changed.GetAt(0).Move({0.25, 0.0});
    const std::vector<CStroke*> third = t.loaded->Manage().GetGroupMembers(3);
    ASSERT_EQ(third.size(), 1u);
    // Mirrored on the level line through its base (64, 1).
    third[0]->Mirror({0.0, 1.0}, {1.0, 1.0});
    const auto db = DrawingToDxf(*t.loaded, 1000.0);
    // Turned once more by 30 degrees, at (16 + 10, 1); the changed one gets a
    // block of its own (BOLT_2), inserted plainly at its base.
    const std::vector<const DxfEntity*> inserts = DdxAll(*db, "INSERT");
    ASSERT_EQ(inserts.size(), 3u);
    EXPECT_EQ(inserts[0]->GetString(2), "BOLT");
    EXPECT_NEAR(inserts[0]->GetDouble(10), 26.0, 1e-9);
    EXPECT_NEAR(inserts[0]->GetDouble(50), 60.0, 1e-9);
    EXPECT_EQ(inserts[1]->GetString(2), "BOLT_2");
    EXPECT_EQ(inserts[1]->Find(50), nullptr);
    // A mirror on the line at 0 degrees after the turn of 30 and the scales
    // (2, 2): the turn 2 x 0 - 30 = -30 after the scales (2, -2).
    EXPECT_EQ(inserts[2]->GetString(2), "BOLT");
    EXPECT_NEAR(inserts[2]->GetDouble(10), 64.0, 1e-9);
    EXPECT_NEAR(inserts[2]->GetDouble(20), 1.0, 1e-9);
    EXPECT_NEAR(inserts[2]->GetDouble(41), 2.0, 1e-12);
    EXPECT_NEAR(inserts[2]->GetDouble(42), -2.0, 1e-12);
    EXPECT_NEAR(inserts[2]->GetDouble(50), -30.0, 1e-9);
}

TEST(DrawingDxfTrip, LinesStayLines)
{
    const DdxTrip t = DdxCivilTrip();
    // The three LINEs of kind 0 at x = 0, 24, 48; the three polylines of
    // kind 4 stay polylines (the LINEs came back as polylines).
    const std::vector<const DxfEntity*> lines = DdxAll(*t.written, "LINE");
    ASSERT_EQ(lines.size(), 3u);
    const double xs[] = {0.0, 24.0, 48.0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(lines[k]->GetDouble(10), xs[k], 1e-12);
        EXPECT_NEAR(lines[k]->GetDouble(20), 0.0, 1e-12);
        EXPECT_NEAR(lines[k]->GetDouble(11), xs[k] + 2.0, 1e-12);
        EXPECT_NEAR(lines[k]->GetDouble(21), 1.0, 1e-12);
    }
    EXPECT_EQ(DdxAll(*t.written, "LWPOLYLINE").size(), 3u);
}

TEST(DrawingDxfTrip, HatchesKeepTheirKind)
{
    const DdxTrip t = DdxCivilTrip();
    // Kind 6 solid: SOLID flagged solid (it was written as a pattern of lines
    // named SOLID). Kind 7 ANSI31 at scale 0.5: one family at 45 degrees,
    // its offset (-1.1225320152, 1.1225320152) across the lines
    // 2 x 1.1225320152 x cos 45 = 1.5875 (ANSI31's 3.175 x 0.5) apart.
    const std::vector<const DxfEntity*> hatches = DdxAll(*t.written, "HATCH");
    ASSERT_EQ(hatches.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const DxfEntity& h = *hatches[k];
        if (k % 2 == 0) {
            EXPECT_EQ(h.GetString(2), "SOLID");
            EXPECT_EQ(h.GetInt(70), 1);
            EXPECT_EQ(h.Find(53), nullptr);
        } else {
            EXPECT_EQ(h.GetString(2), "ANSI31");
            EXPECT_EQ(h.GetInt(70), 0);
            EXPECT_NEAR(h.GetDouble(53), 45.0, 1e-9);
            EXPECT_NEAR(h.GetDouble(41), 1.5875, 1e-9);
        }
    }
    const auto& ansi = dynamic_cast<const CHatch&>(t.loaded->Manage().GetStrokeList().GetAt(7));
    EXPECT_NEAR(ansi.GetHatchAngle(), 45.0, 1e-9);
    EXPECT_NEAR(ansi.GetSpacing(), 1.5875, 1e-9);
    // Read again, ours come back as they were: the solid fill with the lines
    // it is drawn with here (its data), the pattern as its family.
    const auto again = DrawingFromDxf(*t.written, *t.loaded, 1000.0, {});
    for (int i : {6, 7}) {
        SCOPED_TRACE(i);
        const auto& was = dynamic_cast<const CHatch&>(t.loaded->Manage().GetStrokeList().GetAt(i));
        const auto& now = dynamic_cast<const CHatch&>(again->Manage().GetStrokeList().GetAt(i));
        EXPECT_EQ(now.GetPatternName(), was.GetPatternName());
        EXPECT_NEAR(now.GetHatchAngle(), was.GetHatchAngle(), 1e-9);
        EXPECT_NEAR(now.GetSpacing(), was.GetSpacing(), 1e-9);
        EXPECT_EQ(now.GetHatchLines().size(), was.GetHatchLines().size());
    }
}

TEST(DrawingDxfTrip, LineTypesKeepTheirNamesAndDashes)
{
    const DdxTrip t = DdxCivilTrip();
    // ezdxf's CENTER: 3.175, gap 0.635, 0.635, gap 0.635 (it became DASHDOT,
    // our own four dashes 31.5, 6.3, 6.3, 6.3).
    const DxfLineType* center = t.written->FindLineType("CENTER");
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->dashes, (std::vector<double>{3.175, -0.635, 0.635, -0.635}));
    const DxfLayer* layer = t.written->FindLayer("CL");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->lineType, "CENTER");
    for (const DxfEntity* line : DdxAll(*t.written, "LINE")) {
        EXPECT_EQ(line->lineType, "CENTER");
    }
    const CLineType2* own = t.loaded->lineTypes.GetLtype(
        t.loaded->layers.GetLayer(t.loaded->layers.GetLayerIndex("CL"))->GetDependLinetypeId());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetName(), "CENTER");
    EXPECT_EQ(std::vector<double>(own->GetSegments().begin(), own->GetSegments().end()),
              (std::vector<double>{3.175, 0.635, 0.635, 0.635}));
}

TEST(DrawingDxfTrip, TextStylesAndTheTextsStyleStay)
{
    const DdxTrip t = DdxCivilTrip();
    // JIS: romans.shx with the big font extfont2.shx, width 0.8, slant 15
    // (the texts came back in STANDARD and JIS was gone).
    const DxfTextStyle* jis = t.written->FindStyle("JIS");
    ASSERT_NE(jis, nullptr);
    EXPECT_EQ(jis->font, "romans.shx");
    EXPECT_EQ(jis->bigFont, "extfont2.shx");
    EXPECT_EQ(jis->widthFactor, 0.8);
    EXPECT_EQ(jis->oblique, 15.0);
    const std::vector<const DxfEntity*> texts = DdxAll(*t.written, "TEXT");
    ASSERT_EQ(texts.size(), 3u);
    const char* strings[] = {"測点No.3", "測点No.11", "測点No.19"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(texts[k]->GetString(1), strings[k]);
        EXPECT_EQ(texts[k]->GetString(7), "JIS");
    }
    const auto& text = dynamic_cast<const CText&>(t.loaded->Manage().GetStrokeList().GetAt(3));
    EXPECT_EQ(text.GetStyleName(), "JIS");
}

struct DdxBombRow {
    const char* what;
    int levels;         // blocks L1 .. Ln, each of ten inserts of the one below
    bool selfInserting; // L0 inserts itself too
    int leftOut;
};

// Inserts whose blocks would give more than a million entities, or no end of
// them, are left out whole and counted, and the rest of the drawing is read
// (a bomb came as a million of its entities, cut off without a word).
TEST(DrawingDxfLoad, AnInsertOfTooManyEntitiesIsLeftOutAndCounted)
{
    const DdxBombRow rows[] = {
        // L6 gives 10^7 lines (L_k: 10^(k+1)): over the million.
        {"ten million", 6, false, 1},
        // L0 inserts itself: no end.
        {"self", 1, true, 1},
    };
    for (const DdxBombRow& row : rows) {
        SCOPED_TRACE(row.what);
        DrawingData d;
        d.settings.set_dxf_mm_m(1.0);
        DdxLine(d, {0.0, 0.0}, {1.0, 0.0});
        auto db = DrawingToDxf(d, 1.0);
        DxfBlock l0;
        l0.name = "L0";
        for (int i = 0; i < 10; ++i) {
            DxfEntity line;
            line.type = "LINE";
            line.AddPoint(10, i, 0.0);
            line.AddPoint(11, i, 1.0);
            l0.entities.push_back(line);
        }
        if (row.selfInserting) {
            DxfEntity self;
            self.type = "INSERT";
            self.Add(2, "L0");
            l0.entities.push_back(self);
        }
        db->AddBlock(l0);
        for (int level = 1; level <= std::max(row.levels, 2); ++level) {
            DxfBlock b;
            b.name = "L" + std::to_string(level);
            for (int i = 0; i < 10; ++i) {
                DxfEntity ins;
                ins.type = "INSERT";
                ins.Add(2, "L" + std::to_string(level - 1));
                ins.AddPoint(10, 0.0, 20.0 * i);
                b.entities.push_back(ins);
            }
            db->AddBlock(b);
        }
        for (const std::string& name : {std::string("L") + std::to_string(row.levels), std::string("L2")}) {
            if (row.selfInserting && name == "L2") {
                continue;
            }
            DxfEntity ins;
            ins.type = "INSERT";
            ins.Add(2, name);
            ins.AddPoint(10, 0.0, 0.0);
            db->entities.push_back(ins);
        }
        const ::tarvek::test_support::ScratchDir dir;
        const std::string path = (dir / "bomb.dxf").string();
        WriteDxfFile(*db, DxfVersion::AC1021, path);
        int refused = -1;
        const auto back = LoadDrawingDxf(path, d, 1.0, nullptr, &refused);
        EXPECT_EQ(refused, row.leftOut);
        const CMyObList& got = back->Manage().GetStrokeList();
        // The line, and where the bomb is not L0 the block of L2: ten
        // blocks of L1, each of ten blocks of L0's ten lines, 10 x 10 x 10 =
        // 1000 lines.
        ASSERT_EQ(got.GetCount(), row.selfInserting ? 1 : 2);
        if (!row.selfInserting) {
            const auto& l2 = dynamic_cast<const CBlock&>(got.GetAt(1));
            ASSERT_EQ(l2.GetCount(), 10);
            int lines = 0;
            for (int i = 0; i < l2.GetCount(); ++i) {
                const auto& l1 = dynamic_cast<const CBlock&>(l2.GetAt(i));
                EXPECT_EQ(l1.GetBlockName(), "L1");
                ASSERT_EQ(l1.GetCount(), 10);
                for (int k = 0; k < l1.GetCount(); ++k) {
                    const auto& l0 = dynamic_cast<const CBlock&>(l1.GetAt(k));
                    EXPECT_EQ(l0.GetBlockName(), "L0");
                    for (int m = 0; m < l0.GetCount(); ++m) {
                        lines += dynamic_cast<const CLine*>(&l0.GetAt(m)) != nullptr ? 1 : 0;
                    }
                }
            }
            EXPECT_EQ(lines, 1000);
        }
    }
}

struct DdxWeightRow {
    const char* weight;
    int widthNumber;
    int lineWeight;
};

TEST(DrawingDxfLoad, LineweightGroupGivesTheLineTypesWidth)
{
    // The core's width table: 0.13, 0.18, 0.25, 0.35, 0.5, ... 2.0 mm.
    const DdxWeightRow rows[] = {{"35", 4, 35}, {"25", 3, 25}, {"13", 1, 13}, {"200", 9, 200}};
    for (const DdxWeightRow& row : rows) {
        SCOPED_TRACE(row.weight);
        std::string line = DdxLinePairs("0", "0", "0", "10", "0");
        line += DdxPairs({{"370", row.weight}});
        const auto db = ReadDxfText(DdxFile("", line), "w.dxf");
        const DrawingData current;
        const auto d = DrawingFromDxf(*db, current, 1.0, {});
        ASSERT_EQ(d->Manage().GetStrokeList().GetCount(), 1);
        const CLineType2* lt = d->lineTypes.GetLtype(d->Manage().GetStrokeList().GetAt(0).GetLineType());
        ASSERT_NE(lt, nullptr);
        EXPECT_EQ(lt->GetWidth(), row.widthNumber);
        EXPECT_EQ(DxfLineWeightOf(*lt), row.lineWeight);
        // And out again with it.
        const auto out = DrawingToDxf(*d, 1.0);
        ASSERT_EQ(out->entities.size(), 1u);
        EXPECT_EQ(out->entities[0].lineWeight, row.lineWeight);
    }
}

TEST(DrawingDxfLoad, AReadOnlyFolderChangesNothing)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::filesystem::path file = dir.put("ro/plan.dxf", DdxFile("", DdxLinePairs("0", "0", "0", "10", "0")));
    ASSERT_EQ(::chmod(file.parent_path().c_str(), 0555), 0);
    const DrawingData current;
    const auto d = LoadDrawingDxf(file.string(), current, 1000.0);
    EXPECT_EQ(d->Manage().GetStrokeList().GetCount(), 1);
    EXPECT_EQ(DdxListing(file.parent_path()), std::set<std::string>{"plan.dxf"});
    EXPECT_EQ(DdxListing(dir.path()), std::set<std::string>{"ro"});
}

TEST(DrawingDxfLoad, PicturesAreReadFromTheFilesOwnFolderOnly)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::filesystem::path elsewhere = dir.put("other/写真.png", "OTHER");
    for (bool beside : {true, false}) {
        SCOPED_TRACE(beside);
        const std::filesystem::path folder = dir / (beside ? "beside" : "alone");
        std::filesystem::create_directories(folder);
        if (beside) {
            dir.put(folder.filename() / "写真.png", "HERE");
        }
        DrawingData d;
        d.settings.set_dxf_mm_m(1.0);
        auto image = std::make_unique<CImageObject>();
        image->SetImageData(elsewhere.string(), {});
        image->SetLeftBottom({0.0, 0.0});
        image->SetRightTop({4.0, 3.0});
        image->ResetEdgeCoord();
        d.Manage().AddTail(std::move(image));
        const std::string path = (folder / "plan.dxf").string();
        SaveDrawingDxf(d, 1000.0, 5, path);
        const auto back = LoadDrawingDxf(path, d, 1000.0);
        ASSERT_EQ(back->Manage().GetStrokeList().GetCount(), 1);
        const auto& got = dynamic_cast<const CImageObject&>(back->Manage().GetStrokeList().GetAt(0));
        const std::string bytes(got.GetImageBytes().begin(), got.GetImageBytes().end());
        EXPECT_EQ(bytes, beside ? "HERE" : "");
    }
}

std::string DdxRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct DdxStreamRow {
    const char* what;
    std::string bytes;
    int strokes; // counted by hand from the file
};

// A load takes the entities into the drawing as the file is read, each
// dropped once taken; the drawing is the one the whole file read first
// gives: with tables, a header or blocks after the entities (the file is
// then read again) and with an IMAGE, which waits for its picture's
// definition at the end of the file.
TEST(DrawingDxfLoad, ALoadAsTheFileIsReadGivesTheDrawingOfTheWholeFile)
{
    const ::tarvek::test_support::ScratchDir dir;
    DrawingData ours;
    ours.settings.set_dxf_mm_m(1.0);
    DdxLine(ours, {0.0, 0.0}, {10.0, 0.0});
    ours.Manage().AddTail(std::make_unique<CSizeLine>(CDPoint(0, 0), CDPoint(0, 5), CDPoint(10, 0), CDPoint(10, 5)));
    ours.Manage().AddTail(std::make_unique<CText>("天端", CDPoint(1.0, 1.0), 2.0, 2.0, 0.0, 0.0, 0u));
    const std::string oursPath = (dir / "ours.dxf").string();
    SaveDrawingDxf(ours, 1000.0, 5, oursPath);

    const std::string tablesAfter =
        DdxPairs({{"0", "SECTION"}, {"2", "ENTITIES"}}) + DdxLinePairs("Kiso", "0", "0", "5", "5") +
        DdxPairs({{"0", "ENDSEC"}, {"0", "SECTION"},   {"2", "TABLES"}, {"0", "TABLE"},  {"2", "LTYPE"},
                  {"0", "LTYPE"},  {"2", "DASHED"},    {"73", "2"},     {"49", "0.5"},   {"49", "-0.25"},
                  {"0", "ENDTAB"}, {"0", "TABLE"},     {"2", "LAYER"},  {"0", "LAYER"},  {"2", "Kiso"},
                  {"62", "1"},     {"6", "DASHED"},    {"0", "ENDTAB"}, {"0", "ENDSEC"}, {"0", "SECTION"},
                  {"2", "HEADER"}, {"9", "$INSUNITS"}, {"70", "6"},     {"0", "ENDSEC"}, {"0", "EOF"}});
    const std::string blockAfter = DdxPairs({{"0", "SECTION"},
                                             {"2", "ENTITIES"},
                                             {"0", "INSERT"},
                                             {"2", "B1"},
                                             {"10", "100"},
                                             {"20", "0"},
                                             {"0", "ENDSEC"},
                                             {"0", "SECTION"},
                                             {"2", "BLOCKS"},
                                             {"0", "BLOCK"},
                                             {"2", "B1"},
                                             {"10", "0"},
                                             {"20", "0"}}) +
                                   DdxLinePairs("0", "0", "0", "1", "1") +
                                   DdxPairs({{"0", "ENDBLK"}, {"0", "ENDSEC"}, {"0", "EOF"}});
    const std::string image = DdxPairs({{"0", "SECTION"}, {"2", "ENTITIES"}}) + DdxLinePairs("0", "0", "0", "1", "1") +
                              DdxPairs({{"0", "IMAGE"},
                                        {"10", "0"},
                                        {"20", "0"},
                                        {"11", "0.01"},
                                        {"21", "0"},
                                        {"12", "0"},
                                        {"22", "0.01"},
                                        {"13", "400"},
                                        {"23", "300"},
                                        {"340", "2A"}}) +
                              DdxLinePairs("0", "2", "2", "3", "3") +
                              DdxPairs({{"0", "ENDSEC"},
                                        {"0", "SECTION"},
                                        {"2", "OBJECTS"},
                                        {"0", "IMAGEDEF"},
                                        {"5", "2A"},
                                        {"1", "pic.png"},
                                        {"10", "400"},
                                        {"20", "300"},
                                        {"0", "ENDSEC"},
                                        {"0", "EOF"}});
    const std::string imageInBlock = DdxPairs(
        {{"0", "SECTION"}, {"2", "BLOCKS"},   {"0", "BLOCK"},   {"2", "B1"},       {"10", "0"},     {"20", "0"},
         {"0", "IMAGE"},   {"10", "0"},       {"20", "0"},      {"11", "0.01"},    {"21", "0"},     {"12", "0"},
         {"22", "0.01"},   {"13", "400"},     {"23", "300"},    {"340", "2A"},     {"0", "ENDBLK"}, {"0", "ENDSEC"},
         {"0", "SECTION"}, {"2", "ENTITIES"}, {"0", "INSERT"},  {"2", "B1"},       {"10", "100"},   {"20", "0"},
         {"0", "ENDSEC"},  {"0", "SECTION"},  {"2", "OBJECTS"}, {"0", "IMAGEDEF"}, {"5", "2A"},     {"1", "pic.png"},
         {"10", "400"},    {"20", "300"},     {"0", "ENDSEC"},  {"0", "EOF"}});
    const DdxStreamRow rows[] = {
        // The line, the dimension, the text.
        {"ours", DdxRead(oursPath), 3},
        {"tables and header after the entities", tablesAfter, 1},
        {"a block after its insert", blockAfter, 1},
        {"an image among the entities", image, 3},
        {"an image in a block", imageInBlock, 1},
    };
    const DrawingData current;
    for (const DdxStreamRow& r : rows) {
        SCOPED_TRACE(r.what);
        const std::string path = dir.put("stream.dxf", r.bytes).string();
        const auto whole = DrawingFromDxf(*ReadDxfFile(path), current, 1000.0, dir.path());
        const auto streamed = LoadDrawingDxf(path, current, 1000.0);
        EXPECT_EQ(streamed->Manage().GetStrokeList().GetCount(), r.strokes);
        EXPECT_EQ(WriteDvxBytes(*streamed), WriteDvxBytes(*whole));
    }
    // The later tables name the line's layer and the header its unit.
    const std::string path = dir.put("stream.dxf", tablesAfter).string();
    const auto d = LoadDrawingDxf(path, current, 1000.0);
    const int kiso = d->layers.GetLayerIndex("Kiso");
    ASSERT_GE(kiso, 0);
    EXPECT_EQ(d->Manage().GetStrokeList().GetAt(0).GetLayer(), kiso);
    EXPECT_EQ(d->settings.dxf_mm_m(), 1000.0);
    // The image keeps its place between the lines and its picture's path.
    const auto withImage = LoadDrawingDxf(dir.put("stream.dxf", image).string(), current, 1000.0);
    const auto& picture = dynamic_cast<const CImageObject&>(withImage->Manage().GetStrokeList().GetAt(1));
    EXPECT_EQ(picture.GetPath(), "pic.png");
}

TEST(DrawingDxfLoad, DamagedOrMissingFileIsAnErrorNamingIt)
{
    const ::tarvek::test_support::ScratchDir dir;
    std::string text = DdxFile("", DdxLinePairs("0", "0", "0", "10", "0"));
    text.resize(text.size() - std::string("0\r\nEOF\r\n").size());
    const std::string damaged = dir.put("damaged.dxf", text).string();
    const std::string missing = (dir / "missing.dxf").string();
    DrawingData current;
    DdxLine(current, {0.0, 0.0}, {1.0, 0.0});
    for (const std::string& path : {damaged, missing}) {
        SCOPED_TRACE(path);
        try {
            LoadDrawingDxf(path, current, 1000.0);
            ADD_FAILURE() << "no error";
        } catch (const CadFileError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(current.Manage().GetStrokeList().GetCount(), 1);
}

// ---- round trip and audit ---------------------------------------------------

// Lines, an arc, texts, a dimension and a leader on layers of Japanese
// export names, in millimetres (divisor 1, real origin 0: the divisor a DXF
// load gives, so the points come back as they were).
void DdxFill(DrawingData& d)
{
    d.settings.set_dxf_mm_m(1.0);
    d.paperOrigin = CDPoint(-20.0, 10.0);
    d.layers.SetLayerName(1, "基礎", "基礎");
    d.layers.SetLayerName(2, "寸法線", "寸法線");
    d.layers.SetLayerName(3, "文字", "文字");
    d.layers.SetVisible(3, 0);
    DdxLine(d, {0.0, 0.0}, {30.0, 40.0}, 1, 0);
    DdxLine(d, {-12.5, 7.25}, {100.0 / 3.0, -8.0}, 1, -1);
    auto arc = std::make_unique<CArc>(CDPoint(5.0, 5.0), 2.5, 1, 0.5, 2.0);
    arc->SetLayer(1);
    d.Manage().AddTail(std::move(arc));
    auto dim =
        std::make_unique<CSizeLine>(CDPoint(0.0, 10.0), CDPoint(20.0, 10.0), CDPoint(0.0, 0.0), CDPoint(20.0, 0.0));
    dim->SetTextAuto();
    dim->SetLayer(2);
    d.Manage().AddTail(std::move(dim));
    for (const char* s : {"基礎工 ①", "アンカー"}) {
        auto text = std::make_unique<CText>(s, CDPoint(1.0, 2.0), 1.5, 3.0, 0.0, 0.0, 8);
        text->SetLayer(3);
        d.Manage().AddTail(std::move(text));
    }
    CLine poly;
    poly.AddPt({0.0, 0.0});
    poly.AddPt({5.0, 5.0});
    poly.AddPt({15.0, 5.0});
    auto leader = std::make_unique<CPulloutLine>(&poly, "引出し");
    leader->SetLayer(3);
    d.Manage().AddTail(std::move(leader));
}

TEST(DrawingDxfRoundTrip, KeepsPerLayerCountsAndPoints)
{
    DrawingData d;
    DdxFill(d);
    const ::tarvek::test_support::ScratchDir dir;
    for (int kind : {5, 6, 7}) {
        SCOPED_TRACE(kind);
        const std::string path = (dir / ("rt" + std::to_string(kind) + ".dxf")).string();
        SaveDrawingDxf(d, 200.0, kind, path);
        const auto back = LoadDrawingDxf(path, d, 200.0);
        const std::map<std::string, int> want{{"基礎", 3}, {"寸法線", 1}, {"文字", 3}};
        EXPECT_EQ(DdxCountsByExportName(*back), want);
        EXPECT_EQ(back->layers.IsVisible(back->layers.GetLayerIndex("文字")), 0);
        const CMyObList& got = back->Manage().GetStrokeList();
        ASSERT_EQ(got.GetCount(), 7);
        for (int i : {0, 1}) {
            const auto& a = dynamic_cast<const CLine&>(d.Manage().GetStrokeList().GetAt(i));
            const auto& b = dynamic_cast<const CLine&>(got.GetAt(i));
            ASSERT_EQ(b.GetSize(), 2);
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(b.GetPt(k).x, a.GetPt(k).x, 1e-9);
                EXPECT_NEAR(b.GetPt(k).y, a.GetPt(k).y, 1e-9);
            }
        }
        EXPECT_EQ(got.GetAt(1).GetLineType(), -1);
        const auto* text = dynamic_cast<const CText*>(&got.GetAt(4));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetString(), "基礎工 ①");
    }
}

constexpr const char* kDdxAuditScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('error', e.code, e.message)
for f in auditor.fixes:
    print('fix', f.code, f.message)
print('version', doc.dxfversion)
for layer in doc.layers:
    print('layer', layer.dxf.name, 'off' if layer.is_off() else 'on')
for lt in doc.linetypes:
    print('linetype', lt.dxf.name, lt.dxf.description)
for e in doc.modelspace():
    if e.dxftype() in ('TEXT', 'MTEXT'):
        print('text', e.dxf.text if e.dxftype() == 'TEXT' else e.text)
)PY";

TEST(DrawingDxfAudit, EzdxfReadsEveryReleaseWithoutErrorsOrFixes)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    DrawingData d;
    DdxFill(d);
    const ::tarvek::test_support::ScratchDir dir;
    const std::pair<int, const char*> kinds[] = {{5, "AC1021"}, {6, "AC1018"}, {7, "AC1015"}};
    for (const auto& [kind, name] : kinds) {
        SCOPED_TRACE(name);
        const std::string path = (dir / (std::string(name) + ".dxf")).string();
        SaveDrawingDxf(d, 1000.0, kind, path);
        const std::optional<std::string> out = ezdxf_runner::Run({*python, "-c", kDdxAuditScript, path});
        ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
        EXPECT_EQ(out->find("error"), std::string::npos) << *out;
        EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
        EXPECT_NE(out->find(std::string("version ") + name), std::string::npos) << *out;
        EXPECT_NE(out->find("layer 基礎 on"), std::string::npos) << *out;
        EXPECT_NE(out->find("layer 文字 off"), std::string::npos) << *out;
        EXPECT_NE(out->find("linetype DOT ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･ ･\n"), std::string::npos) << *out;
        EXPECT_NE(out->find("text 基礎工 ①\n"), std::string::npos) << *out;
        EXPECT_NE(out->find("text アンカー\n"), std::string::npos) << *out;
    }
}

constexpr const char* kDdxTripScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('error', e.code, e.message)
for f in auditor.fixes:
    print('fix', f.code, f.message)
msp = doc.modelspace()
print('inserts', len(msp.query('INSERT[name=="BOLT"]')), 'of', len(doc.blocks.get('BOLT')))
print('lines', len(msp.query('LINE[linetype=="CENTER"]')))
print('texts', len(msp.query('TEXT[style=="JIS"]')))
print('solid', len([h for h in msp.query('HATCH') if h.dxf.solid_fill]))
)PY";

TEST(DrawingDxfAudit, EzdxfReadsAnotherProgramsDrawingSavedAgain)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const DrawingData current;
    const auto loaded = LoadDrawingDxf(DdxCivilFixture(), current, 1000.0);
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "again.dxf").string();
    SaveDrawingDxf(*loaded, 1000.0, 5, path);
    const std::optional<std::string> out = ezdxf_runner::Run({*python, "-c", kDdxTripScript, path});
    ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
    EXPECT_EQ(out->find("error"), std::string::npos) << *out;
    EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
    // Three inserts of the one BOLT of three entities, the three CENTER
    // lines, the three texts in JIS, the three solid fills.
    EXPECT_NE(out->find("inserts 3 of 3\nlines 3\ntexts 3\nsolid 3\n"), std::string::npos) << *out;
}

TEST(DrawingDxfAudit, EzdxfReadsAnEmptyDrawing)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const DrawingData d;
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "empty.dxf").string();
    SaveDrawingDxf(d, 1000.0, 5, path);
    const std::optional<std::string> out = ezdxf_runner::Run({*python, "-c", kDdxAuditScript, path});
    ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
    EXPECT_EQ(out->find("error"), std::string::npos) << *out;
    EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
    EXPECT_NE(out->find("linetype DASHED - - - - - - - - - - - - - - - - - - - - -\n"), std::string::npos) << *out;
}

// ---- the file's bytes --------------------------------------------------------

// One entity of every kind the writer makes, on layers of Japanese export
// names: lines (a segment, an open and a closed polyline), a circle, an arc,
// ellipses whole and in part, the three curves, texts of one row, of two
// rows, with a caret and with characters CP932 lacks, the five dimensions
// (one of its own text), leaders plain, iron and balloon, and one of a
// single vertex (written as a point), a solid and a cross hatch with their
// edges, a point marker, a block and a picture.
void DdxEveryKind(DrawingData& d)
{
    DdxFill(d);
    auto add = [&d](std::unique_ptr<CStroke> s, int layer) {
        s->SetLayer(layer);
        d.Manage().AddTail(std::move(s));
    };
    auto open = std::make_unique<CLine>();
    for (const CDPoint& p : {CDPoint(0.0, 0.0), CDPoint(4.0, 1.0), CDPoint(8.0, -2.5)}) {
        open->AddPt(p);
    }
    add(std::move(open), 1);
    auto closedLine = std::make_unique<CLine>();
    for (const CDPoint& p : {CDPoint(1.0, 1.0), CDPoint(2.0, 1.0), CDPoint(2.0, 2.0)}) {
        closedLine->AddPt(p);
    }
    closedLine->SetClosed(true);
    add(std::move(closedLine), 2);
    add(std::make_unique<CArc>(CDPoint(3.0, 3.0), 2.0, 0, 0.0, 6.283185308), 1);
    add(std::make_unique<CEllipse>(CDPoint(1.0, 1.0), 2.0, 5.0, 0.2, 0.0, 6.283185308, 0), 2);
    add(std::make_unique<CEllipse>(CDPoint(-1.0, 4.0), 6.0, 1.5, 0.4, 0.25, 2.5, 1), 1);
    auto spline = std::make_unique<CSpline>();
    auto closedSpline = std::make_unique<CClosedSpline>();
    auto bezier = std::make_unique<CBezeirCurve>();
    for (CCurveLine* c : std::initializer_list<CCurveLine*>{spline.get(), closedSpline.get(), bezier.get()}) {
        c->AddPt({0.0, 0.0});
        c->AddPt({5.0, 5.0});
        c->AddPt({10.0, 0.0});
    }
    add(std::move(spline), 1);
    add(std::move(closedSpline), 2);
    add(std::move(bezier), 3);
    add(std::make_unique<CText>("上\r\n下", CDPoint(1.0, 2.0), 1.5, 3.0, 0.0, 0.3, 22), 3);
    add(std::make_unique<CText>("x^2 Café 😀", CDPoint(-3.0, 2.0), 2.5, 2.5, 0.5, 0.0, 0), 3);
    auto own =
        std::make_unique<CSizeLine>(CDPoint(0.0, 12.0), CDPoint(7.5, 12.0), CDPoint(0.0, 0.0), CDPoint(7.5, 0.0));
    own->SetTextAuto();
    own->SetTextMode(1);
    add(std::move(own), 2);
    auto radius = std::make_unique<CSizeRadius>(CDPoint(0.0, 0.0), CDPoint(3.0, 4.0));
    radius->SetTextAuto();
    add(std::move(radius), 2);
    auto angle = std::make_unique<CSizeAngle>(CDPoint(0.0, 0.0), CDPoint(5.0, 0.0), CDPoint(0.0, 5.0),
                                              CDPoint(8.0, 0.0), CDPoint(0.0, 8.0));
    angle->SetTextAuto();
    add(std::move(angle), 2);
    auto arcDim = std::make_unique<CSizeArc>(CDPoint(0.0, 0.0), CDPoint(4.0, 0.0), CDPoint(0.0, 4.0));
    arcDim->SetTextAuto();
    add(std::move(arcDim), 2);
    auto joint =
        std::make_unique<CSizeJntLine>(std::vector<CDPoint>{{0.0, -5.0}, {3.0, -5.0}, {7.0, -5.0}, {12.0, -5.0}});
    joint->SetTextAuto();
    add(std::move(joint), 2);
    CLine poly;
    poly.AddPt({0.0, 0.0});
    poly.AddPt({5.0, 5.0});
    poly.AddPt({15.0, 5.0});
    add(std::make_unique<CPulloutIron>(&poly, 2, "鉄筋", "D13", "@200"), 3);
    add(std::make_unique<CPulloutBalloon>(&poly, 1, "番号", "A1", ""), 3);
    CLine single;
    single.AddPt({2.0, 2.0});
    add(std::make_unique<CPulloutLine>(&single, "一点"), 3);
    CLine outline;
    outline.AddPt({0.0, 0.0});
    outline.AddPt({10.0, 0.0});
    outline.AddPt({10.0, 10.0});
    outline.SetClosed(true);
    auto cross = std::make_unique<CHatch>();
    cross->Create(&outline, "_DOUBLE_CROSS", 45.0, 1.0, 0.0);
    cross->SetShowEdge(1);
    add(std::move(cross), 1);
    auto solid = std::make_unique<CHatch>();
    solid->Create(&outline, "SOLID", 0.0, 1.0, 0.0);
    solid->SetShowEdge(1);
    add(std::move(solid), 2);
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, {4.0, 4.0});
    add(std::move(mark), 1);
    auto block = std::make_unique<CBlock>("部品");
    block->SetBasePoint({1.0, 1.0});
    block->AddTail(std::make_unique<CArc>(CDPoint(1.0, 1.0), 1.0, 0, 0.0, 6.283185308));
    add(std::move(block), 1);
    auto image = std::make_unique<CImageObject>();
    image->SetImageData("写真.png", {});
    image->SetLeftBottom({0.0, 0.0});
    image->SetRightTop({4.0, 3.0});
    image->ResetEdgeCoord();
    add(std::move(image), 2);
}

// A save writes every byte it wrote when these files were made by the save
// before it was made to format straight into the file (read through by hand
// for each kind, and some parts worked out by hand below: the pairs in their order, numbers on the
// grid, handles rising, CP932 and its \U+ escapes in AC1015): the text the
// entities and dimension pictures are formatted straight into, however it
// is made, is the file's. The fixture drawing read at 1:1000 (blocks of one
// definition, hatches, a style and a line type of another program) with
// every kind after it, as AC1021; every kind alone as AC1015.
TEST(DrawingDxfSave, EveryKindIsWrittenByteForByteAsTheFixture)
{
    const ::tarvek::test_support::ScratchDir dir;
    const DrawingData current;
    std::unique_ptr<DrawingData> civil = LoadDrawingDxf(DdxCivilFixture(), current, 1000.0);
    DdxEveryKind(*civil);
    DrawingData alone;
    DdxEveryKind(alone);
    const struct {
        const DrawingData* drawing;
        int kind;
        const char* fixture;
    } rows[] = {{civil.get(), 5, "every-kind-ac1021.dxf"}, {&alone, 7, "every-kind-ac1015.dxf"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fixture);
        const std::string path = (dir / row.fixture).string();
        SaveDrawingDxf(*row.drawing, 1000.0, row.kind, path);
        const std::string got = DdxRead(path);
        if (row.kind == 7) {
            // Worked by hand, whatever the fixture holds: from the paper
            // origin (-20, 10) mm at 1:1000, the open polyline's (0, 0),
            // (4, 1), (8, -2.5) are (20000, -10000), (24000, -9000),
            // (28000, -12500) on layer 基礎 (CP932 8A EE 91 62); the text at
            // (-3, 2) stands at (17000, -8000), 2.5 mm high is 2500, and
            // "x^2 Café 😀" in AC1015 has its caret as "^ ", é as \U+00E9
            // and U+1F600 as its two halves \U+D83D \U+DE00.
            for (const std::string& part :
                 {std::string("  8\r\n\x8A\xEE\x91\x62\r\n"),
                  std::string(" 10\r\n20000.0\r\n 20\r\n-10000.0\r\n 10\r\n24000.0\r\n 20\r\n-9000.0\r\n"
                              " 10\r\n28000.0\r\n 20\r\n-12500.0\r\n"),
                  std::string(" 10\r\n17000.0\r\n 20\r\n-8000.0\r\n 30\r\n0.0\r\n 40\r\n2500.0\r\n"
                              "  1\r\nx^ 2 Caf\\U+00E9 \\U+D83D\\U+DE00\r\n")}) {
                EXPECT_NE(got.find(part), std::string::npos) << part;
            }
        }
        const std::string want = DdxRead(
            (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data" / row.fixture).string());
        if (got != want) {
            // Where they part: the line, and the text around it.
            const auto at = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
            const std::size_t first = static_cast<std::size_t>(at.first - got.begin());
            const auto line = std::count(got.begin(), at.first, '\n') + 1;
            ADD_FAILURE() << "the file parts from the fixture on line " << line << " (byte " << first << " of "
                          << got.size() << ", " << want.size() << " in the fixture): \""
                          << got.substr(first > 60 ? first - 60 : 0, 120) << "\"";
        }
    }
}

// ---- blocks in blocks, attributes and hatch holes --------------------------

// A hand-written drawing (release 2007, texts in UTF-8, no unit: at 1:1 a
// file unit is a paper millimetre). PIN (base (0, 0)): the line (0, 0)-(1,
// 0). POST (base (0, 0)): the line (0, 0)-(0, 10), PIN inserted at (0, 10)
// turned 90 degrees, the attribute NO (prompt 番号, default 0) at (1, 5) and
// the constant attribute KIND (杭) at (1, 2), both 2 high. POST is inserted
// at (100, 0) with NO = 12, and at (200, 0) scaled 2 with NO = 13 (at (202,
// 10), 4 high). A solid HATCH fills the square (300, 0)-(310, 10) but for
// its hole (303, 3)-(307, 7).
std::string DdxNestedFixture()
{
    std::string out =
        DdxPairs({{"0", "SECTION"}, {"2", "HEADER"}, {"9", "$ACADVER"}, {"1", "AC1021"}, {"0", "ENDSEC"}});
    out += DdxPairs({{"0", "SECTION"}, {"2", "BLOCKS"}});
    out += DdxPairs(
        {{"0", "BLOCK"}, {"8", "0"}, {"2", "PIN"}, {"70", "0"}, {"10", "0"}, {"20", "0"}, {"30", "0"}, {"3", "PIN"}});
    out += DdxLinePairs("0", "0", "0", "1", "0");
    out += DdxPairs({{"0", "ENDBLK"}, {"8", "0"}});
    out += DdxPairs(
        {{"0", "BLOCK"}, {"8", "0"}, {"2", "POST"}, {"70", "2"}, {"10", "0"}, {"20", "0"}, {"30", "0"}, {"3", "POST"}});
    out += DdxLinePairs("0", "0", "0", "0", "10");
    out += DdxPairs({{"0", "INSERT"}, {"8", "0"}, {"2", "PIN"}, {"10", "0"}, {"20", "10"}, {"50", "90"}});
    out += DdxPairs({{"0", "ATTDEF"},
                     {"8", "0"},
                     {"10", "1"},
                     {"20", "5"},
                     {"40", "2"},
                     {"1", "0"},
                     {"3", "番号"},
                     {"2", "NO"},
                     {"70", "0"}});
    out += DdxPairs({{"0", "ATTDEF"},
                     {"8", "0"},
                     {"10", "1"},
                     {"20", "2"},
                     {"40", "2"},
                     {"1", "杭"},
                     {"3", "種別"},
                     {"2", "KIND"},
                     {"70", "2"}});
    out += DdxPairs({{"0", "ENDBLK"}, {"8", "0"}, {"0", "ENDSEC"}});
    out += DdxPairs({{"0", "SECTION"}, {"2", "ENTITIES"}});
    out += DdxPairs({{"0", "INSERT"}, {"8", "0"}, {"66", "1"}, {"2", "POST"}, {"10", "100"}, {"20", "0"}});
    out += DdxPairs({{"0", "ATTRIB"},
                     {"8", "0"},
                     {"10", "101"},
                     {"20", "5"},
                     {"40", "2"},
                     {"1", "12"},
                     {"2", "NO"},
                     {"70", "0"},
                     {"0", "SEQEND"},
                     {"8", "0"}});
    out += DdxPairs({{"0", "INSERT"},
                     {"8", "0"},
                     {"66", "1"},
                     {"2", "POST"},
                     {"10", "200"},
                     {"20", "0"},
                     {"41", "2"},
                     {"42", "2"}});
    out += DdxPairs({{"0", "ATTRIB"},
                     {"8", "0"},
                     {"10", "202"},
                     {"20", "10"},
                     {"40", "4"},
                     {"1", "13"},
                     {"2", "NO"},
                     {"70", "0"},
                     {"0", "SEQEND"},
                     {"8", "0"}});
    out += DdxPairs({{"0", "HATCH"},
                     {"8", "0"},
                     {"10", "0"},
                     {"20", "0"},
                     {"30", "0"},
                     {"210", "0"},
                     {"220", "0"},
                     {"230", "1"},
                     {"2", "SOLID"},
                     {"70", "1"},
                     {"71", "0"},
                     {"91", "2"}});
    const auto path = [](const char* flags, double lo, double hi, double x0) {
        const auto n = [](double v) { return DxfNumber(v); };
        return DdxPairs({{"92", flags},
                         {"72", "0"},
                         {"73", "1"},
                         {"93", "4"},
                         {"10", n(x0 + lo)},
                         {"20", n(lo)},
                         {"10", n(x0 + hi)},
                         {"20", n(lo)},
                         {"10", n(x0 + hi)},
                         {"20", n(hi)},
                         {"10", n(x0 + lo)},
                         {"20", n(hi)},
                         {"97", "0"}});
    };
    out += path("3", 0.0, 10.0, 300.0);
    out += path("2", 3.0, 7.0, 300.0);
    out += DdxPairs({{"75", "0"}, {"76", "1"}, {"98", "0"}, {"0", "ENDSEC"}, {"0", "EOF"}});
    return out;
}

const CAttribute& DdxAttributeAt(const CBlock& b, int i)
{
    const auto* a = dynamic_cast<const CAttribute*>(&b.GetAt(i));
    EXPECT_NE(a, nullptr) << "member " << i;
    static const CAttribute none;
    return a != nullptr ? *a : none;
}

// What the drawing holds of the fixture, after each road it travelled: POST
// placed twice, PIN a block inside each on the one definition of PIN, the
// attributes' values, and the hatch's hole.
void DdxExpectNested(const DrawingData& d)
{
    const CMyObList& got = d.Manage().GetStrokeList();
    ASSERT_EQ(got.GetCount(), 3);
    const auto* first = dynamic_cast<const CBlock*>(&got.GetAt(0));
    const auto* second = dynamic_cast<const CBlock*>(&got.GetAt(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    struct Placed {
        const CBlock* block;
        double x;
        double scale;
        const char* no;
    };
    const Placed placed[] = {{first, 100.0, 1.0, "12"}, {second, 200.0, 2.0, "13"}};
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.no);
        const CBlock& b = *p.block;
        EXPECT_EQ(b.GetBlockName(), "POST");
        EXPECT_EQ(b.GetBasePoint(), CDPoint(p.x, 0.0));
        ASSERT_NE(b.GetInsert().definition, nullptr);
        EXPECT_NEAR(b.GetInsert().scaleX, p.scale, 1e-12);
        // The line, PIN, the constant KIND and the value of NO (the
        // definition's NO is its own: it came as a loose text and PIN as
        // loose lines).
        ASSERT_EQ(b.GetCount(), 4);
        const auto& line = dynamic_cast<const CLine&>(b.GetAt(0));
        EXPECT_EQ(line.GetPt(1), CDPoint(p.x, 10.0 * p.scale));
        const auto* pin = dynamic_cast<const CBlock*>(&b.GetAt(1));
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->GetBlockName(), "PIN");
        // (0, 10) of POST at (x, 0) scaled: (x, 10 s); PIN's (1, 0) turned a
        // quarter and scaled: (0, s) from there.
        EXPECT_NEAR(pin->GetBasePoint().x, p.x, 1e-9);
        EXPECT_NEAR(pin->GetBasePoint().y, 10.0 * p.scale, 1e-9);
        ASSERT_EQ(pin->GetCount(), 1);
        const auto& pinLine = dynamic_cast<const CLine&>(pin->GetAt(0));
        EXPECT_NEAR(pinLine.GetPt(1).x, p.x, 1e-9);
        EXPECT_NEAR(pinLine.GetPt(1).y, 11.0 * p.scale, 1e-9);
        ASSERT_NE(pin->GetInsert().definition, nullptr);
        EXPECT_NEAR(pin->GetInsert().angle, std::numbers::pi / 2.0, 1e-12);
        EXPECT_NEAR(pin->GetInsert().scaleX, p.scale, 1e-12);
        EXPECT_NEAR(pin->GetInsert().scaleY, p.scale, 1e-12);
        const CAttribute& kind = DdxAttributeAt(b, 2);
        EXPECT_EQ(kind.GetTag(), "KIND");
        EXPECT_EQ(kind.GetString(), "杭");
        EXPECT_TRUE(kind.IsDefinition());
        EXPECT_TRUE(kind.IsConstant());
        const CAttribute& no = DdxAttributeAt(b, 3);
        EXPECT_EQ(no.GetTag(), "NO");
        EXPECT_EQ(no.GetString(), p.no);
        EXPECT_FALSE(no.IsDefinition());
        EXPECT_NEAR(no.GetHeight(), 2.0 * p.scale, 1e-12);
    }
    // One definition of each, shared.
    EXPECT_EQ(first->GetInsert().definition, second->GetInsert().definition);
    EXPECT_EQ(dynamic_cast<const CBlock&>(first->GetAt(1)).GetInsert().definition,
              dynamic_cast<const CBlock&>(second->GetAt(1)).GetInsert().definition);
    // POST's definition: the line, PIN, NO with its prompt and default, KIND.
    const CBlock& post = *first->GetInsert().definition;
    ASSERT_EQ(post.GetCount(), 4);
    EXPECT_NE(dynamic_cast<const CBlock*>(&post.GetAt(1)), nullptr);
    const CAttribute& no = DdxAttributeAt(post, 2);
    EXPECT_EQ(no.GetTag(), "NO");
    EXPECT_EQ(no.GetPrompt(), "番号");
    EXPECT_EQ(no.GetString(), "0");
    EXPECT_TRUE(no.IsDefinition());
    EXPECT_EQ(DdxAttributeAt(post, 3).GetTag(), "KIND");

    const auto* hatch = dynamic_cast<const CHatch*>(&got.GetAt(2));
    ASSERT_NE(hatch, nullptr);
    EXPECT_TRUE(hatch->IsSolidFill());
    ASSERT_EQ(hatch->GetHoles().size(), 1u);
    const CLine& hole = hatch->GetHoles().front();
    ASSERT_EQ(hole.GetSize(), 4);
    EXPECT_EQ(hole.GetPt(0), CDPoint(303.0, 3.0));
    EXPECT_EQ(hole.GetPt(2), CDPoint(307.0, 7.0));
}

std::vector<const DxfBlock*> DdxBlocksNamed(const DxfDatabase& db, const std::string& prefix)
{
    std::vector<const DxfBlock*> out;
    for (const DxfBlock& b : db.blocks) {
        if (b.name.rfind(prefix, 0) == 0) {
            out.push_back(&b);
        }
    }
    return out;
}

// The file written of the fixture's drawing: POST once, holding PIN's
// insert and both attribute definitions, PIN once; POST inserted twice with
// the value of NO after each; the hatch's two boundary paths.
void DdxExpectNestedWritten(const DxfDatabase& db)
{
    const std::vector<const DxfBlock*> posts = DdxBlocksNamed(db, "POST");
    const std::vector<const DxfBlock*> pins = DdxBlocksNamed(db, "PIN");
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(posts[0]->name, "POST");
    EXPECT_EQ(pins[0]->name, "PIN");
    const std::vector<DxfEntity>& m = posts[0]->entities;
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].type, "LINE");
    EXPECT_EQ(m[1].type, "INSERT");
    EXPECT_EQ(m[1].GetString(2), "PIN");
    EXPECT_NEAR(m[1].GetDouble(50), 90.0, 1e-9);
    EXPECT_EQ(m[2].type, "ATTDEF");
    EXPECT_EQ(m[2].GetString(2), "NO");
    EXPECT_EQ(m[2].GetString(3), "番号");
    EXPECT_EQ(m[2].GetString(1), "0");
    EXPECT_EQ(m[3].type, "ATTDEF");
    EXPECT_EQ(m[3].GetString(2), "KIND");
    EXPECT_EQ(m[3].GetInt(70), 2);
    ASSERT_EQ(pins[0]->entities.size(), 1u);
    const std::vector<const DxfEntity*> inserts = DdxAll(db, "INSERT");
    ASSERT_EQ(inserts.size(), 2u);
    const char* values[] = {"12", "13"};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(inserts[k]->GetString(2), "POST");
        EXPECT_EQ(inserts[k]->GetInt(66), 1);
        ASSERT_EQ(inserts[k]->children.size(), 1u);
        EXPECT_EQ(inserts[k]->children[0].type, "ATTRIB");
        EXPECT_EQ(inserts[k]->children[0].GetString(2), "NO");
        EXPECT_EQ(inserts[k]->children[0].GetString(1), values[k]);
    }
    EXPECT_NEAR(inserts[1]->GetDouble(41), 2.0, 1e-12);
    const std::vector<const DxfEntity*> hatches = DdxAll(db, "HATCH");
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0]->GetInt(91), 2);
    int paths = 0;
    for (const DxfGroup& g : hatches[0]->groups) {
        paths += g.code == 92 ? 1 : 0;
    }
    EXPECT_EQ(paths, 2);
}

TEST(DrawingDxfTrip, ABlockInABlockAndTheAttributesStayWhatTheyAre)
{
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "nested.dxf").string();
    {
        std::ofstream f(path, std::ios::binary);
        f << DdxNestedFixture();
    }
    const DrawingData current;
    int refused = -1;
    const auto loaded = LoadDrawingDxf(path, current, 1.0, nullptr, &refused);
    EXPECT_EQ(refused, 0);
    {
        SCOPED_TRACE("read");
        DdxExpectNested(*loaded);
    }
    const std::string again = (dir / "again.dxf").string();
    SaveDrawingDxf(*loaded, 1.0, 5, again);
    const auto written = ReadDxfFile(again);
    {
        SCOPED_TRACE("written");
        DdxExpectNestedWritten(*written);
    }
    {
        SCOPED_TRACE("read again");
        DdxExpectNested(*LoadDrawingDxf(again, current, 1.0));
    }
    {
        // The database written whole rather than streamed.
        SCOPED_TRACE("formatted whole");
        DdxExpectNestedWritten(*ReadDxfText(FormatDxf(*DrawingToDxf(*loaded, 1.0), DxfVersion::AC1018), "w.dxf"));
    }
    // Through a drawing file and out to DXF again: the same.
    const auto dvx = ReadDvxBytes(WriteDvxBytes(*loaded), "nested.dvx");
    {
        SCOPED_TRACE("drawing file");
        DdxExpectNested(*dvx);
    }
    SaveDrawingDxf(*dvx, 1.0, 5, again);
    {
        SCOPED_TRACE("written from the drawing file");
        DdxExpectNestedWritten(*ReadDxfFile(again));
    }
}

// The civil drawing through a drawing file: its text style and BOLT's one
// definition stay (a drawing file kept neither, and the DXF written from it
// had a block of its own for each insert and its texts in STANDARD).
TEST(DrawingDxfTrip, ADrawingFileKeepsTheBlockDefinitionsAndTheTextStyles)
{
    const DrawingData current;
    const auto loaded = LoadDrawingDxf(DdxCivilFixture(), current, 1000.0);
    const auto dvx = ReadDvxBytes(WriteDvxBytes(*loaded), "civil.dvx");
    ASSERT_EQ(dvx->textStyles.size(), loaded->textStyles.size());
    ASSERT_FALSE(dvx->textStyles.empty());
    EXPECT_EQ(dvx->textStyles, loaded->textStyles);
    EXPECT_EQ(dynamic_cast<const CText&>(dvx->Manage().GetStrokeList().GetAt(3)).GetStyleName(), "JIS");
    const auto db = DrawingToDxf(*dvx, 1000.0);
    EXPECT_EQ(DdxBlocksNamed(*db, "BOLT").size(), 1u);
    const std::vector<const DxfEntity*> inserts = DdxAll(*db, "INSERT");
    ASSERT_EQ(inserts.size(), 3u);
    for (const DxfEntity* e : inserts) {
        EXPECT_EQ(e->GetString(2), "BOLT");
        EXPECT_NEAR(e->GetDouble(50), 30.0, 1e-9);
    }
    for (const DxfEntity* e : DdxAll(*db, "TEXT")) {
        EXPECT_EQ(e->GetString(7), "JIS");
    }
}

constexpr const char* kDdxNestedScript = R"PY(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('error', e.code, e.message)
for f in auditor.fixes:
    print('fix', f.code, f.message)
post = doc.blocks.get('POST')
print('post', len(post.query('INSERT[name=="PIN"]')), 'pin', 'attdefs',
      ' '.join(a.dxf.tag for a in post.query('ATTDEF')))
for i in doc.modelspace().query('INSERT'):
    print('insert', i.dxf.name, ' '.join(a.dxf.tag + '=' + a.dxf.text for a in i.attribs))
for h in doc.modelspace().query('HATCH'):
    print('hatch', 'solid' if h.dxf.solid_fill else 'lines', len(h.paths), 'paths')
)PY";

TEST(DrawingDxfAudit, EzdxfReadsTheBlocksInBlocksAttributesAndHolesWeWrite)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const ::tarvek::test_support::ScratchDir dir;
    const std::string fixture = (dir / "nested.dxf").string();
    {
        std::ofstream f(fixture, std::ios::binary);
        f << DdxNestedFixture();
    }
    const DrawingData current;
    const auto loaded = LoadDrawingDxf(fixture, current, 1.0);
    const std::pair<int, const char*> kinds[] = {{5, "AC1021"}, {6, "AC1018"}, {7, "AC1015"}};
    for (const auto& [kind, name] : kinds) {
        SCOPED_TRACE(name);
        const std::string path = (dir / (std::string(name) + ".dxf")).string();
        SaveDrawingDxf(*loaded, 1.0, kind, path);
        const std::optional<std::string> out = ezdxf_runner::Run({*python, "-c", kDdxNestedScript, path});
        ASSERT_TRUE(out.has_value()) << "ezdxf could not read the file";
        EXPECT_EQ(out->find("error"), std::string::npos) << *out;
        EXPECT_EQ(out->find("fix"), std::string::npos) << *out;
        EXPECT_NE(out->find("post 1 pin attdefs NO KIND\n"), std::string::npos) << *out;
        EXPECT_NE(out->find("insert POST NO=12\ninsert POST NO=13\n"), std::string::npos) << *out;
        EXPECT_NE(out->find("hatch solid 2 paths\n"), std::string::npos) << *out;
    }
}

// The fixture's drawing as ezdxf writes it (release 2018, no unit): our
// reader gives the same blocks in blocks, attributes and hole.
constexpr const char* kDdxNestedWriteScript = R"PY(
import sys, ezdxf
doc = ezdxf.new('R2018')
doc.header['$INSUNITS'] = 0
pin = doc.blocks.new('PIN')
pin.add_line((0, 0), (1, 0))
post = doc.blocks.new('POST')
post.add_line((0, 0), (0, 10))
post.add_blockref('PIN', (0, 10), dxfattribs={'rotation': 90})
post.add_attdef('NO', (1, 5), text='0', dxfattribs={'height': 2, 'prompt': '番号'})
post.add_attdef('KIND', (1, 2), text='杭', dxfattribs={'height': 2, 'prompt': '種別', 'flags': 2})
msp = doc.modelspace()
msp.add_blockref('POST', (100, 0)).add_attrib('NO', '12', (101, 5), dxfattribs={'height': 2})
msp.add_blockref('POST', (200, 0), dxfattribs={'xscale': 2, 'yscale': 2}).add_attrib(
    'NO', '13', (202, 10), dxfattribs={'height': 4})
h = msp.add_hatch()
h.set_solid_fill()
h.paths.add_polyline_path([(300, 0), (310, 0), (310, 10), (300, 10)], is_closed=True, flags=1)
h.paths.add_polyline_path([(303, 3), (307, 3), (307, 7), (303, 7)], is_closed=True, flags=0)
doc.saveas(sys.argv[1])
)PY";

TEST(DrawingDxfAudit, OurReaderTakesTheBlocksInBlocksAttributesAndHolesEzdxfWrites)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "ezdxf-nested.dxf").string();
    ASSERT_TRUE(ezdxf_runner::Run({*python, "-c", kDdxNestedWriteScript, path}).has_value());
    const DrawingData current;
    int refused = -1;
    const auto loaded = LoadDrawingDxf(path, current, 1.0, nullptr, &refused);
    EXPECT_EQ(refused, 0);
    DdxExpectNested(*loaded);
    const std::string again = (dir / "again.dxf").string();
    SaveDrawingDxf(*loaded, 1.0, 5, again);
    DdxExpectNestedWritten(*ReadDxfFile(again));
}

// Another program's hole as it most often draws one: a circle, an edge path
// of one arc, in a square of lines (an edge path of four), under the
// pattern ANSI31. Read, the hole is a ring of points on the circle and the
// lines stop at it; written again, two boundary paths.
constexpr const char* kDdxArcHoleScript = R"PY(
import sys, ezdxf
doc = ezdxf.new('R2018')
doc.header['$INSUNITS'] = 0
h = doc.modelspace().add_hatch()
h.set_pattern_fill('ANSI31', scale=0.5)
square = h.paths.add_edge_path(flags=1)
for a, b in (((0, 0), (10, 0)), ((10, 0), (10, 10)), ((10, 10), (0, 10)), ((0, 10), (0, 0))):
    square.add_line(a, b)
h.paths.add_edge_path(flags=0).add_arc((5, 5), 2, 0, 360)
doc.saveas(sys.argv[1])
)PY";

TEST(DrawingDxfAudit, AHoleOfAnArcEdgeIsReadAsARingOnItsCircle)
{
    const std::optional<std::string> python = ezdxf_runner::Python();
    if (!python) {
        GTEST_SKIP() << "python3 with ezdxf is not installed (python3-ezdxf)";
    }
    const ::tarvek::test_support::ScratchDir dir;
    const std::string path = (dir / "arc-hole.dxf").string();
    ASSERT_TRUE(ezdxf_runner::Run({*python, "-c", kDdxArcHoleScript, path}).has_value());
    const DrawingData current;
    const auto loaded = LoadDrawingDxf(path, current, 1.0);
    ASSERT_EQ(loaded->Manage().GetStrokeList().GetCount(), 1);
    const auto& hatch = dynamic_cast<const CHatch&>(loaded->Manage().GetStrokeList().GetAt(0));
    EXPECT_EQ(hatch.GetOutline().GetSize(), 4);
    ASSERT_EQ(hatch.GetHoles().size(), 1u);
    const CLine& hole = hatch.GetHoles().front();
    EXPECT_GE(hole.GetSize(), 16);
    for (const CDPoint& p : hole.GetPointArray()) {
        EXPECT_NEAR(std::hypot(p.x - 5.0, p.y - 5.0), 2.0, 1e-9);
    }
    // No line of the hatch runs through the middle of the hole.
    EXPECT_FALSE(hatch.GetHatchLines().empty());
    for (const CVect& l : hatch.GetHatchLines()) {
        CDPoint nearest;
        CLine piece;
        piece.AddPt(l.start);
        piece.AddPt(l.end);
        EXPECT_GT(piece.GetNearestPoint({5.0, 5.0}, nearest), 1.9);
    }
    const std::string again = (dir / "again.dxf").string();
    SaveDrawingDxf(*loaded, 1.0, 5, again);
    const auto written = ReadDxfFile(again);
    const std::vector<const DxfEntity*> hatches = DdxAll(*written, "HATCH");
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(hatches[0]->GetInt(91), 2);
}

} // namespace
} // namespace tarvek::cad
