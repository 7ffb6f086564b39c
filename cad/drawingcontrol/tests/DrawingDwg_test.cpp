// DWG through the drawing control. Release 2000 is read through GDAL: the
// real samples of platform/dwg/tests/data (MIT, LICENSE beside them) with
// their counts as ogrinfo reads them and the circles' centres read by hand.
// Every other release and every save go through a converter the user
// installs, here the stand-ins of data/dwg-converters (README there): the
// call we make, our time limit and our messages, the drawing left as it was
// and no half-written file.

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "cad/drawingcontrol/engine/DrawingDwg.h"

#include "cad/drawingcontrol/tests/RecordingSurface.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Line.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "platform/dwg/DwgFile.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvek::cad {
namespace {

namespace fs = std::filesystem;
using ::tarvek::test_support::ScratchDir;
using test::RecordingSink;
using test::RecordingSurface;

std::string DwgSample(const std::string& name)
{
    return (fs::path(TARVEK_SOURCE_DIR) / "platform/dwg/tests/data" / name).string();
}

fs::path DwgStandIns(const std::string& kind)
{
    return fs::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/dwg-converters" / kind;
}

std::string DwgRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> DwgLines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::set<std::string> DwgListing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

bool DwgStartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The stand-ins record their arguments and the DXF given them where these
// name; both are gone with the object.
class DwgStandInRecord {
public:
    explicit DwgStandInRecord(const ScratchDir& dir) : args_(dir / "args.txt"), dxf_(dir / "given.dxf")
    {
        ::setenv("DWG_STANDIN_ARGS", args_.c_str(), 1);
        ::setenv("DWG_STANDIN_DXF", dxf_.c_str(), 1);
    }
    ~DwgStandInRecord()
    {
        ::unsetenv("DWG_STANDIN_ARGS");
        ::unsetenv("DWG_STANDIN_DXF");
    }
    DwgStandInRecord(const DwgStandInRecord&) = delete;
    DwgStandInRecord& operator=(const DwgStandInRecord&) = delete;

    std::vector<std::string> Args() const { return DwgLines(args_); }
    const fs::path& Dxf() const { return dxf_; }

private:
    fs::path args_;
    fs::path dxf_;
};

// A scratch folder with the private temporary folder in it, and the
// exchange of a control that looks for converters in `folder` only.
struct DwgRoad {
    ScratchDir dir;
    fs::path temporary = dir / "tmp";
    DwgExchange exchange;

    explicit DwgRoad(const fs::path& folder, std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        fs::create_directory(temporary);
        exchange.searchPath = folder.string();
        exchange.temporaryFolder = temporary;
        exchange.timeLimit = limit;
    }
};

// A file of release 2004: only a converter reads it (the stand-ins do not
// look inside).
std::string DwgOf2004(const ScratchDir& dir, const std::string& name)
{
    return dir.put(name, std::string("AC1018") + std::string(200, '\0')).string();
}

const DrawingData& DwgOrigins()
{
    static const std::unique_ptr<DrawingData> current = [] {
        auto d = std::make_unique<DrawingData>();
        d->realOrigin = CDPoint(0.0, 0.0);
        d->paperOrigin = CDPoint(0.0, 0.0);
        return d;
    }();
    return *current;
}

// ---- release 2000 through GDAL ----------------------------------------------

struct DwgSampleRow {
    const char* file;
    int entities;
    int refused;
};

TEST(DrawingDwgGdal, TheSamplesComeAcrossWithTheirCounts)
{
    // The counts ogrinfo gives: rays and xlines are unknown to the driver,
    // and are left out and counted.
    const DwgSampleRow rows[] = {
        {"1arc.dwg", 1, 0},
        {"triple_circles.dwg", 3, 0},
        {"4solids.dwg", 4, 0},
        {"six_3dpolylines.dwg", 6, 0},
        {"5rays_3xlines.dwg", 0, 8},
        {"256_lwpolylines_7vertexes.dwg", 256, 0},
        {"24127_circles_128_lines.dwg", 24255, 0},
    };
    // No converter anywhere: release 2000 needs none.
    const ScratchDir none;
    DwgRoad road(none.path());
    for (const DwgSampleRow& row : rows) {
        SCOPED_TRACE(row.file);
        int refused = -1;
        const auto d = LoadDrawingDwg(DwgSample(row.file), DwgOrigins(), 1.0, road.exchange, nullptr, &refused);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Manage().GetStrokeList().GetCount(), row.entities);
        EXPECT_EQ(refused, row.refused);
    }
    EXPECT_TRUE(DwgListing(road.temporary).empty());
}

TEST(DrawingDwgGdal, CirclesAndLinesKeepTheirPlaces)
{
    const ScratchDir none;
    DwgRoad road(none.path());
    // At 1:1 with both origins at 0 a file unit is a paper millimetre.
    const auto d = LoadDrawingDwg(DwgSample("triple_circles.dwg"), DwgOrigins(), 1.0, road.exchange);
    const CMyObList& got = d->Manage().GetStrokeList();
    ASSERT_EQ(got.GetCount(), 3);
    // The centres and radii read by hand from the file (z is dropped on the
    // paper).
    const struct {
        double x, y, r;
    } want[] = {{0.0, 0.0, 16.6}, {10.0, 10.0, 10.0}, {-15.0, 0.0, 9.5}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* arc = dynamic_cast<const CArc*>(&got.GetAt(i));
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->GetOri().x, want[i].x, 1e-9);
        EXPECT_NEAR(arc->GetOri().y, want[i].y, 1e-9);
        EXPECT_NEAR(arc->GetRad(), want[i].r, 1e-9);
    }
    // The arc through (100, 50), (63.798, 72.350), (60.038, 29.971): centre
    // (75, 50), radius 25.
    const auto a = LoadDrawingDwg(DwgSample("1arc.dwg"), DwgOrigins(), 1.0, road.exchange);
    ASSERT_EQ(a->Manage().GetStrokeList().GetCount(), 1);
    const auto* arc = dynamic_cast<const CArc*>(&a->Manage().GetStrokeList().GetAt(0));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetOri().x, 75.0, 1e-6);
    EXPECT_NEAR(arc->GetOri().y, 50.0, 1e-6);
    EXPECT_NEAR(arc->GetRad(), 25.0, 1e-6);
    EXPECT_TRUE(a->layers.GetLayerIndex("0") >= 0);
}

// A solid is a filled area: a solid hatch of its corners, the third and
// fourth taken in the order a DWG solid is drawn (1, 2, 4, 3).
TEST(DrawingDwgGdal, SolidsAreFilledAreas)
{
    const ScratchDir none;
    DwgRoad road(none.path());
    const auto d = LoadDrawingDwg(DwgSample("4solids.dwg"), DwgOrigins(), 1.0, road.exchange);
    const dwg::DwgDrawing read = dwg::ReadDwgFile(DwgSample("4solids.dwg"));
    ASSERT_EQ(d->Manage().GetStrokeList().GetCount(), 4);
    ASSERT_EQ(read.entities.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto* hatch = dynamic_cast<const CHatch*>(&d->Manage().GetStrokeList().GetAt(i));
        ASSERT_NE(hatch, nullptr);
        EXPECT_EQ(hatch->GetPatternName(), "SOLID");
        const std::vector<dwg::DwgPoint>& corners = read.entities[static_cast<std::size_t>(i)].points;
        ASSERT_EQ(corners.size(), 4u);
        ASSERT_EQ(hatch->GetOutline().GetSize(), 4);
        const int order[] = {0, 1, 3, 2};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(hatch->GetOutline().GetPt(k).x, corners[static_cast<std::size_t>(order[k])].x, 1e-9) << k;
            EXPECT_NEAR(hatch->GetOutline().GetPt(k).y, corners[static_cast<std::size_t>(order[k])].y, 1e-9) << k;
        }
    }
}

// Through the control: the file counts as read, and what was left out is
// said.
TEST(DrawingDwgGdal, TheControlSaysWhatItLeftOut)
{
    RecordingSurface surface;
    RecordingSink sink;
    Ct_dr5gen6Ctrl control;
    control.SetSurface(&surface);
    control.SetMessageSink(&sink);
    const ScratchDir none;
    DwgRoad road(none.path());
    control.SetDwgExchange(road.exchange);
    EXPECT_EQ(control.LoadFile(DwgSample("5rays_3xlines.dwg")), 1);
    EXPECT_EQ(control.LastFailure(), "");
    EXPECT_EQ(sink.told, std::vector<std::string>{"5rays_3xlines.dwg の図形 8 個は読み込めませんでした。"});
    sink.told.clear();
    EXPECT_EQ(control.LoadFile(DwgSample("triple_circles.dwg")), 1);
    EXPECT_TRUE(sink.told.empty());
}

// ---- other releases through a converter ---------------------------------------

// The known DXF the stand-ins write: a line (0, 0)-(30, 40) and a circle at
// (10, 20) of radius 5 on layer KNOWN, in millimetres.
void DwgExpectKnown(const DrawingData& d)
{
    const CMyObList& got = d.Manage().GetStrokeList();
    ASSERT_EQ(got.GetCount(), 2);
    const auto* line = dynamic_cast<const CLine*>(&got.GetAt(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPt(0), CDPoint(0.0, 0.0));
    EXPECT_EQ(line->GetPt(1), CDPoint(30.0, 40.0));
    const auto* circle = dynamic_cast<const CArc*>(&got.GetAt(1));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetOri(), CDPoint(10.0, 20.0));
    EXPECT_EQ(circle->GetRad(), 5.0);
    EXPECT_GE(d.layers.GetLayerIndex("KNOWN"), 0);
}

TEST(DrawingDwgConverter, LibreDwgIsCalledWithAnArgumentListNeverAShell)
{
    DwgRoad road(DwgStandIns("libredwg"));
    const DwgStandInRecord record(road.dir);
    // A name a shell would run a command from.
    const std::string path = DwgOf2004(road.dir, "plan; $(touch made) 'a'.dwg");
    const auto d = LoadDrawingDwg(path, DwgOrigins(), 1.0, road.exchange);
    DwgExpectKnown(*d);
    const std::vector<std::string> args = record.Args();
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "-y");
    EXPECT_EQ(args[1], "-o");
    // Into a folder of its own in the private temporary folder, gone after.
    EXPECT_EQ(fs::path(args[2]).filename(), "drawing.dxf");
    EXPECT_EQ(fs::path(args[2]).parent_path().parent_path(), road.temporary);
    EXPECT_EQ(args[3], path);
    EXPECT_TRUE(DwgListing(road.temporary).empty());
    EXPECT_FALSE(fs::exists("made"));
    EXPECT_FALSE(fs::exists(road.dir / "made"));
}

TEST(DrawingDwgConverter, TheOdaConverterGetsFoldersAndAStem)
{
    DwgRoad road(DwgStandIns("oda"));
    const DwgStandInRecord record(road.dir);
    const std::string path = DwgOf2004(road.dir, "plan.dwg");
    const auto d = LoadDrawingDwg(path, DwgOrigins(), 1.0, road.exchange);
    DwgExpectKnown(*d);
    const std::vector<std::string> args = record.Args();
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(fs::path(args[0]).parent_path().parent_path(), road.temporary);
    EXPECT_EQ(fs::path(args[1]).parent_path(), fs::path(args[0]).parent_path());
    EXPECT_NE(args[0], args[1]);
    const std::vector<std::string> rest(args.begin() + 2, args.end());
    EXPECT_EQ(rest, (std::vector<std::string>{"ACAD2018", "DXF", "0", "1", "drawing.dwg"}));
    EXPECT_TRUE(DwgListing(road.temporary).empty());
    // The user's file is not touched.
    EXPECT_EQ(DwgRead(path), std::string("AC1018") + std::string(200, '\0'));
}

TEST(DrawingDwgConverter, TheSettingNamesTheConverterOffThePath)
{
    const ScratchDir none;
    // The setting's program, and LibreDWG's other half beside it.
    DwgRoad road(none.path());
    road.exchange.converterSetting = (DwgStandIns("libredwg") / "dwg2dxf").string();
    const auto c = FindDwgConverter(road.exchange);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->kind, DwgConverterKind::LibreDwg);
    EXPECT_EQ(c->reader, DwgStandIns("libredwg") / "dwg2dxf");
    EXPECT_EQ(c->writer, DwgStandIns("libredwg") / "dxf2dwg");
    DwgExpectKnown(*LoadDrawingDwg(DwgOf2004(road.dir, "p.dwg"), DwgOrigins(), 1.0, road.exchange));
    // The ODA converter by its name; a setting naming no program finds none
    // (the path is not looked at then).
    road.exchange.converterSetting = (DwgStandIns("oda") / "ODAFileConverter").string();
    ASSERT_TRUE(FindDwgConverter(road.exchange).has_value());
    EXPECT_EQ(FindDwgConverter(road.exchange)->kind, DwgConverterKind::OdaFileConverter);
    road.exchange.converterSetting = (none.path() / "dwg2dxf").string();
    road.exchange.searchPath = DwgStandIns("libredwg").string();
    EXPECT_FALSE(FindDwgConverter(road.exchange).has_value());
    // The user is told to mend the setting, not to install.
    const std::string mend = "設定されたDWG変換プログラムがありません: " + road.exchange.converterSetting +
                             "\n設定の「DWG変換プログラムの設定」をしなおしてください。";
    try {
        (void)LoadDrawingDwg(DwgOf2004(road.dir, "q.dwg"), DwgOrigins(), 1.0, road.exchange);
        ADD_FAILURE() << "read without a converter";
    } catch (const CadFileError& e) {
        EXPECT_EQ(std::string(e.what()), mend);
    }
    try {
        SaveDrawingDwg(DwgOrigins(), 1.0, 1, (road.dir / "q2.dwg").string(), road.exchange);
        ADD_FAILURE() << "saved without a converter";
    } catch (const CadFileError& e) {
        EXPECT_EQ(std::string(e.what()), mend);
    }
    EXPECT_FALSE(fs::exists(road.dir / "q2.dwg"));
    // On the path the ODA converter comes first.
    road.exchange.converterSetting.clear();
    road.exchange.searchPath = DwgStandIns("libredwg").string() + ":" + DwgStandIns("oda").string();
    EXPECT_EQ(FindDwgConverter(road.exchange)->kind, DwgConverterKind::OdaFileConverter);
}

struct DwgFailureRow {
    const char* converters;
    std::string text;
};

std::string DwgStandInName(const char* kind, const char* program)
{
    return (DwgStandIns(kind) / program).string();
}

// A read that cannot be made says why and what to install; the control's
// drawing stays as it was and nothing is left in the temporary folder.
TEST(DrawingDwgConverter, AReadThatFailsSaysWhyAndKeepsTheDrawing)
{
    const ScratchDir none;
    const DwgFailureRow rows[] = {
        {"", "DWG（AC1018）を読むには変換プログラムが必要です。ODA File Converter か LibreDWG（dwg2dxf）をインストール"
             "するか、設定の「DWG変換プログラムの設定」でその場所を指定してください。"},
        {"fails", "DWG変換プログラムが失敗しました（終了コード 3）: " + DwgStandInName("fails", "dwg2dxf") +
                      "\nERROR 0x40: the input file is damaged"},
        {"hangs", "DWG変換プログラムが 1 秒たっても終わらないため中止しました: " + DwgStandInName("hangs", "dwg2dxf")},
        {"silent", "DWG変換プログラムが出力ファイルを作りませんでした: " + DwgStandInName("silent", "dwg2dxf")},
    };
    for (const DwgFailureRow& row : rows) {
        SCOPED_TRACE(row.converters);
        DwgRoad road(*row.converters == '\0' ? none.path() : DwgStandIns(row.converters), std::chrono::seconds(1));
        RecordingSurface surface;
        RecordingSink sink;
        Ct_dr5gen6Ctrl control;
        control.SetSurface(&surface);
        control.SetMessageSink(&sink);
        control.SetDwgExchange(road.exchange);
        control.CreateLine();
        control.AddPoint(0, 0);
        control.AddPoint(5, 2);
        control.EntryShape();
        const std::string path = DwgOf2004(road.dir, "plan.dwg");
        EXPECT_EQ(control.LoadFile(path), 0);
        EXPECT_EQ(control.LastFailure(), "ファイルを読み込めませんでした: " + row.text);
        EXPECT_EQ(sink.told, std::vector<std::string>{control.LastFailure()});
        QueryRecord q;
        EXPECT_EQ(control.PreQueryShape(&q, 0, ""), 1);
        control.EndQueryShape(&q);
        EXPECT_TRUE(DwgListing(road.temporary).empty());
    }
}

// ---- saves through a converter ------------------------------------------------

// A control holding one line (0, 0)-(5, 2) on the paper at 1:1.
struct DwgSaving {
    RecordingSurface surface;
    RecordingSink sink;
    Ct_dr5gen6Ctrl control;

    explicit DwgSaving(const DwgExchange& exchange)
    {
        control.SetSurface(&surface);
        control.SetMessageSink(&sink);
        control.SetDwgExchange(exchange);
        control.SetPaperInfo(1, 1, 10, 0, 0);
        control.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
        control.SetPropScale(1);
        control.CreateLine();
        control.AddPoint(0, 0);
        control.AddPoint(5, 2);
        control.EntryShape();
    }
};

// SaveFile asks for release 2007. LibreDWG writes 2000 instead: the file
// is saved, and the user told.
TEST(DrawingDwgSave, SaveFileAsksForRelease2007AndSaysWhenAnotherIsWritten)
{
    DwgRoad road(DwgStandIns("libredwg"));
    const DwgStandInRecord record(road.dir);
    DwgSaving s(road.exchange);
    const fs::path path = road.dir / "out folder" / "plan.dwg";
    fs::create_directory(path.parent_path());
    ASSERT_EQ(s.control.SaveFile(path.string()), 1);
    EXPECT_EQ(s.control.LastFailure(), "");
    EXPECT_EQ(s.sink.told, std::vector<std::string>{"plan.dwg は変換プログラムが AC1015 で書きました（求めた形式は "
                                                    "AC1021）。"});
    // The stand-in wrote its release's code and the DXF it was given: ours,
    // of release 2007, holding the line.
    const std::string bytes = DwgRead(path);
    ASSERT_TRUE(DwgStartsWith(bytes, "AC1015"));
    const auto db = ReadDxfText(bytes.substr(6), "given.dxf");
    EXPECT_EQ(db->version, DxfVersion::AC1021);
    ASSERT_EQ(db->entities.size(), 1u);
    EXPECT_EQ(db->entities[0].type, "LINE");
    const std::vector<std::string> args = record.Args();
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "-y");
    EXPECT_EQ(args[1], "-o");
    EXPECT_EQ(fs::path(args[2]).filename(), "drawing.dwg");
    EXPECT_EQ(fs::path(args[3]).filename(), "drawing.dxf");
    EXPECT_EQ(fs::path(args[2]).parent_path().parent_path(), road.temporary);
    EXPECT_EQ(DwgListing(path.parent_path()), std::set<std::string>{"plan.dwg"});
    EXPECT_TRUE(DwgListing(road.temporary).empty());
}

// Each output kind asks its release: the ODA converter by its version name,
// LibreDWG by --as for the two it writes (its 2000 for the others, said).
TEST(DrawingDwgSave, EachOutputKindNamesItsRelease)
{
    const struct {
        const char* converter;
        int kind;
        std::vector<std::string> args; // after the folders (ODA) or "-y" (LibreDWG), before "-o"
        const char* code;
        DxfVersion dxf;
        const char* notice;
    } rows[] = {
        {"oda", 1, {"ACAD2007", "DWG", "0", "1", "drawing.dxf"}, "AC1021", DxfVersion::AC1021, ""},
        {"oda", 2, {"ACAD2004", "DWG", "0", "1", "drawing.dxf"}, "AC1018", DxfVersion::AC1018, ""},
        {"oda", 3, {"ACAD2000", "DWG", "0", "1", "drawing.dxf"}, "AC1015", DxfVersion::AC1015, ""},
        {"oda", 4, {"ACAD13", "DWG", "0", "1", "drawing.dxf"}, "AC1012", DxfVersion::AC1015, ""},
        {"oda", 9, {"ACAD2000", "DWG", "0", "1", "drawing.dxf"}, "AC1015", DxfVersion::AC1015, ""},
        {"libredwg",
         1,
         {},
         "AC1015",
         DxfVersion::AC1021,
         "kind1.dwg は変換プログラムが AC1015 で書きました（求めた形式は AC1021）。"},
        {"libredwg",
         2,
         {},
         "AC1015",
         DxfVersion::AC1018,
         "kind2.dwg は変換プログラムが AC1015 で書きました（求めた形式は AC1018）。"},
        {"libredwg", 3, {"--as", "r2000"}, "AC1015", DxfVersion::AC1015, ""},
        {"libredwg", 4, {"--as", "r13"}, "AC1012", DxfVersion::AC1015, ""},
    };
    const DrawingData drawing;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.converter) + " " + std::to_string(row.kind));
        DwgRoad road(DwgStandIns(row.converter));
        const DwgStandInRecord record(road.dir);
        const fs::path path = road.dir / ("kind" + std::to_string(row.kind) + ".dwg");
        EXPECT_EQ(SaveDrawingDwg(drawing, 1.0, row.kind, path.string(), road.exchange), row.notice);
        EXPECT_TRUE(DwgStartsWith(DwgRead(path), row.code));
        const std::vector<std::string> args = record.Args();
        if (std::string(row.converter) == "oda") {
            ASSERT_EQ(args.size(), 7u);
            EXPECT_EQ(std::vector<std::string>(args.begin() + 2, args.end()), row.args);
        } else {
            ASSERT_EQ(args.size(), 4u + row.args.size());
            EXPECT_EQ(args[0], "-y");
            EXPECT_EQ(std::vector<std::string>(args.begin() + 1, args.end() - 3), row.args);
            EXPECT_EQ(args[args.size() - 3], "-o");
        }
        EXPECT_EQ(ReadDxfFile(record.Dxf())->version, row.dxf);
        EXPECT_TRUE(DwgListing(road.temporary).empty());
    }
}

// A save that cannot be made says why; a file saved over stays as it was
// and nothing is left beside it.
TEST(DrawingDwgSave, ASaveThatFailsLeavesTheOldFileWhole)
{
    const ScratchDir none;
    const DwgFailureRow rows[] = {
        {"", "DWG形式で保存するには変換プログラムが必要です。ODA File Converter か LibreDWG（dxf2dwg）をインストール"
             "するか、設定の「DWG変換プログラムの設定」でその場所を指定してください。"},
        {"fails", "DWG変換プログラムが失敗しました（終了コード 3）: " + DwgStandInName("fails", "dxf2dwg") +
                      "\nERROR 0x40: the input file is damaged"},
        {"hangs", "DWG変換プログラムが 1 秒たっても終わらないため中止しました: " + DwgStandInName("hangs", "dxf2dwg")},
        {"silent", "DWG変換プログラムが出力ファイルを作りませんでした: " + DwgStandInName("silent", "dxf2dwg")},
    };
    for (const DwgFailureRow& row : rows) {
        SCOPED_TRACE(row.converters);
        DwgRoad road(*row.converters == '\0' ? none.path() : DwgStandIns(row.converters), std::chrono::seconds(1));
        DwgSaving s(road.exchange);
        const fs::path folder = road.dir / "drawings";
        fs::create_directory(folder);
        const fs::path path = folder / "plan.dwg";
        std::ofstream(path, std::ios::binary) << "AC1021 the drawing saved before";
        EXPECT_EQ(s.control.SaveFile(path.string()), 0);
        EXPECT_EQ(s.control.LastFailure(), "保存に失敗しました: " + row.text);
        EXPECT_EQ(s.sink.told, std::vector<std::string>{s.control.LastFailure()});
        EXPECT_EQ(DwgRead(path), "AC1021 the drawing saved before");
        EXPECT_EQ(DwgListing(folder), std::set<std::string>{"plan.dwg"});
        EXPECT_TRUE(DwgListing(road.temporary).empty());
    }
}

} // namespace
} // namespace tarvek::cad
