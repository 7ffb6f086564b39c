// The export's section drawing in a hidden control, as the main program's
// CAD export composes it: read back from the control itself, then saved and
// loaded by a second control through every file kind it writes.

#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"
#include "cad/drawingcontrol/tests/ExportSequence.h"
#include "cad/drawingcontrol/tests/ExportSequenceCheck.h"

#include "platform/cadhost/engine/DxfDatabase.h"
#include "platform/cadhost/engine/DxfReader.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cad {
namespace {

using namespace export_sequence;

std::array<std::int32_t, 11> ExportSequenceLinesPerLayer(const ExportSequenceFed& fed)
{
    std::array<std::int32_t, 11> lines{};
    for (const ExportSequenceLine& line : fed.lines) {
        ++lines[static_cast<std::size_t>(line.layer)];
    }
    return lines;
}

class ExportSequenceRecordingSink : public MessageSink {
public:
    void Tell(const std::string& text) override { told.push_back(text); }
    std::vector<std::string> told;
};

class ExportSequenceTest : public ::testing::Test {
protected:
    ExportSequenceTest()
    {
        target.SetMessageSink(&targetSink);
        preview.SetMessageSink(&previewSink);
        // No DWG converter installed, wherever the tests run.
        DwgExchange none;
        none.searchPath = noConverters.path().string();
        none.temporaryFolder = noConverters.path();
        target.SetDwgExchange(none);
        preview.SetDwgExchange(none);
    }

    ::tarvek::test_support::ScratchDir scratch;
    ::tarvek::test_support::ScratchDir noConverters;
    ExportSequenceRecordingSink targetSink;
    ExportSequenceRecordingSink previewSink;
    Ct_dr5gen6Ctrl target;
    Ct_dr5gen6Ctrl preview;
};

TEST_F(ExportSequenceTest, TheTwoAddedLineTypesFollowTheNineDefaultOnes)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    EXPECT_EQ(fed.arcLineType, 9);
    EXPECT_EQ(fed.frameLineType, 10);
}

TEST_F(ExportSequenceTest, TheFixtureEntersTheCountsWorkedByHand)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    EXPECT_EQ(fed.counts, kExportSequenceCounts);
    EXPECT_EQ(fed.total, 34);
    EXPECT_EQ(fed.lines.size(), 15u);
    EXPECT_EQ(fed.arcs.size(), 2u);
    EXPECT_EQ(ExportSequenceLinesPerLayer(fed), kExportSequenceLineCounts);
}

// An empty title is still a text, and a slope range of no point still a
// line: both are entered and counted on their layers, and a .dvx file keeps
// them.
TEST_F(ExportSequenceTest, AnEmptyTitleAndALineOfNoPointAreEntities)
{
    ExportSequenceOptions options;
    options.title = "";
    options.slopeRanges = true;
    const ExportSequenceFed fed = FeedExportSequence(target, options);
    EXPECT_EQ(fed.counts, (std::array<std::int32_t, 11>{6, 2, 2, 7, 2, 10, 1, 1, 0, 4, 1}));
    EXPECT_EQ(ExportSequenceLinesPerLayer(fed), (std::array<std::int32_t, 11>{4, 0, 2, 0, 2, 6, 0, 0, 0, 2, 1}));
    ExpectExportSequenceReadBack(target, fed, ExportSequenceLayerNumbers::Kept);

    const std::string path = scratch.file("section.dvx").string();
    ASSERT_EQ(target.SaveFile(path), 1) << target.LastFailure();
    ASSERT_EQ(preview.LoadFile(path), 1) << preview.LastFailure();
    preview.SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY, kExportSequenceRealX,
                                     kExportSequenceRealY);
    ExpectExportSequenceReadBack(preview, fed, ExportSequenceLayerNumbers::Kept);
}

// DXF has a text of no characters but no polyline of no vertex: the empty
// title comes back, the line of no point is not written (there is nothing
// of it to show), and everything else is as it was.
TEST_F(ExportSequenceTest, ADxfFileKeepsAnEmptyTitleButNoLineOfNoPoint)
{
    ExportSequenceOptions options;
    options.title = "";
    options.slopeRanges = true;
    ExportSequenceFed fed = FeedExportSequence(target, options);
    const std::string path = scratch.file("section.dxf").string();
    ASSERT_EQ(target.SaveFile(path), 1) << target.LastFailure();
    preview.SetCoordSpacifyRealscale(1, 0.0, 0.0, 0.0, 0.0);
    preview.SetPropScale(kExportSequenceScale);
    ASSERT_EQ(preview.LoadFile(path), 1) << preview.LastFailure();

    // Layer 0 entered four lines, then layer 4 its two.
    ASSERT_TRUE(fed.lines[5].points.empty());
    fed.lines.erase(fed.lines.begin() + 5);
    fed.counts[4] = 1;
    fed.total = 35;
    ExpectExportSequenceReadBack(preview, fed, ExportSequenceLayerNumbers::ByExportName);
    std::int32_t titles = 0;
    EXPECT_EQ(preview.GetLayerInfo(ExportSequenceLayerOf(preview, "Title"), &titles), "Title");
    EXPECT_EQ(titles, 1);
}

TEST_F(ExportSequenceTest, TheControlReadsBackWhatItWasGiven)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    ExpectExportSequenceReadBack(target, fed, ExportSequenceLayerNumbers::Kept);
    EXPECT_DOUBLE_EQ(target.GetFieldOrignX(), 20.0);
    EXPECT_DOUBLE_EQ(target.GetFieldOrignY(), 15.0);
    EXPECT_TRUE(targetSink.told.empty());
}

// The sheet stands for the section at 1:100: the real point (x, y) lies at
// ((x - 20) x 10 + 420.5, (y - 15) x 10 + 297) mm on the sheet, so the
// edge of the sheet (62.05, 44.7) to (-22.05, -14.7) m is the sheet's own
// 841 x 594 mm, and lengths grow tenfold.
TEST_F(ExportSequenceTest, EntitiesSitOnTheSheetAtTheScale)
{
    FeedExportSequence(target);
    target.SetCoordSpacifyOnthePaper();
    QueryRecord record;
    ASSERT_EQ(target.PreQueryShape(&record, 1, "Paper"), 1);
    ASSERT_EQ(target.QueryShape(0, &record), 1);
    const std::vector<double> xs = {841.0, 0.0, 0.0, 841.0, 841.0};
    const std::vector<double> ys = {594.0, 594.0, 0.0, 0.0, 594.0};
    ASSERT_EQ(record.pointCount, 5);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(record.x[i], xs[i], 1e-9) << i;
        EXPECT_NEAR(record.y[i], ys[i], 1e-9) << i;
    }
    ASSERT_EQ(target.PreQueryShape(&record, 2, "Tikeisen"), 2);
    ASSERT_EQ(target.QueryShape(0, &record), 2);
    EXPECT_NEAR(record.centreX, 320.5, 1e-9);
    EXPECT_NEAR(record.centreY, 447.0, 1e-9);
    EXPECT_NEAR(record.radius, 250.0, 1e-9);
    target.EndQueryShape(&record);
}

// The sheet's edge the export draws, W2 = D / 1000 x L / 2 and H2 = D /
// 1000 x S / 2 about the section's centre, is the sheet itself at every
// size and scale of the export's lists.
TEST_F(ExportSequenceTest, TheSheetsEdgeIsTheSheetAtEverySizeAndScale)
{
    struct Row {
        std::int16_t paper;
        std::int16_t scale;
        double longSide;
        double shortSide;
    };
    const Row rows[] = {
        {0, 1000, 1189.0, 841.0}, {1, 100, 841.0, 594.0}, {3, 1000, 420.0, 297.0}, {4, 10, 297.0, 210.0},
        {5, 200, 1030.0, 728.0},  {8, 50, 364.0, 257.0},  {12, 500, 353.0, 250.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.paper);
        target.Initialize();
        target.SetDefaultLineType();
        target.SetPaperInfo(row.paper, 1, 10.0, 0.0, 0.0);
        target.SetCoordSpacifyRealscale(1, row.longSide / 2, row.shortSide / 2, 20.0, 15.0);
        target.SetPropScale(row.scale);
        const double w2 = row.scale / 1000.0 * row.longSide / 2;
        const double h2 = row.scale / 1000.0 * row.shortSide / 2;
        target.CreateLine();
        target.AddPoint(20.0 + w2, 15.0 + h2);
        target.AddPoint(20.0 - w2, 15.0 + h2);
        target.AddPoint(20.0 - w2, 15.0 - h2);
        target.AddPoint(20.0 + w2, 15.0 - h2);
        target.EntryShape();

        target.SetCoordSpacifyOnthePaper();
        QueryRecord record;
        ASSERT_EQ(target.PreQueryShape(&record, 1, ""), 1);
        ASSERT_EQ(target.QueryShape(0, &record), 1);
        ASSERT_EQ(record.pointCount, 4);
        EXPECT_EQ(record.scale, row.scale);
        const double xs[] = {row.longSide, 0.0, 0.0, row.longSide};
        const double ys[] = {row.shortSide, row.shortSide, 0.0, 0.0};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(record.x[i], xs[i], 1e-9) << i;
            EXPECT_NEAR(record.y[i], ys[i], 1e-9) << i;
        }
        target.EndQueryShape(&record);
    }
}

// The .dvx file keeps the sheet's two origins; the host sets the mode again.
TEST_F(ExportSequenceTest, ADvxFileLoadsBackWhole)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    for (const char* name : {"section.dvx", "SECTION.DVX", "Section.Dvx"}) {
        SCOPED_TRACE(name);
        const std::string path = scratch.file(name).string();
        ASSERT_EQ(target.SaveFile(path), 1) << target.LastFailure();
        Ct_dr5gen6Ctrl reader;
        ExportSequenceRecordingSink sink;
        reader.SetMessageSink(&sink);
        ASSERT_EQ(reader.LoadFile(path), 1) << reader.LastFailure();
        EXPECT_DOUBLE_EQ(reader.GetFieldOrignX(), 20.0);
        EXPECT_DOUBLE_EQ(reader.GetFieldOrignY(), 15.0);
        reader.SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY, kExportSequenceRealX,
                                        kExportSequenceRealY);
        ExpectExportSequenceReadBack(reader, fed, ExportSequenceLayerNumbers::Kept);
        // The layers keep their display names too, by which a query finds
        // them as well.
        QueryRecord record;
        EXPECT_EQ(reader.PreQueryShape(&record, 1, "地形線"), 4);
        EXPECT_EQ(reader.PreQueryShape(&record, 0, "用紙枠"), 1);
        reader.EndQueryShape(&record);
        EXPECT_TRUE(sink.told.empty());
    }
    EXPECT_TRUE(targetSink.told.empty());
}

// A DXF file holds the section in metres (sheet millimetres x 100 / 1000,
// moved to the real origin) and names metres; the reader reads it back at
// that unit, with its real origin at (0, 0), so a preview set to real
// metres at the same scale reads the section's metres back.
TEST_F(ExportSequenceTest, ADxfFileLoadsBackByExportName)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    struct Row {
        const char* name;
    };
    const Row rows[] = {{"section.dxf"}, {"SECTION.DXF"}, {"Section.Dxf"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = scratch.file(row.name).string();
        ASSERT_EQ(target.SaveFile(path), 1) << target.LastFailure();
        Ct_dr5gen6Ctrl reader;
        ExportSequenceRecordingSink sink;
        reader.SetMessageSink(&sink);
        reader.SetCoordSpacifyRealscale(1, 0.0, 0.0, 0.0, 0.0);
        reader.SetPropScale(kExportSequenceScale);
        ASSERT_EQ(reader.LoadFile(path), 1) << reader.LastFailure();
        EXPECT_DOUBLE_EQ(reader.GetFieldOrignX(), 0.0);
        EXPECT_DOUBLE_EQ(reader.GetFieldOrignY(), 0.0);
        ExpectExportSequenceReadBack(reader, fed, ExportSequenceLayerNumbers::ByExportName);
        EXPECT_TRUE(sink.told.empty());
    }
    EXPECT_TRUE(targetSink.told.empty());
}

// An SXF file holds the section in sheet millimetres and names each layer by
// its export name; read back at the same scale onto a preview whose sheet
// maps to the same real origin, it gives what was composed, as the DXF file
// does, and the same entities as the DXF file gives.
void ExpectExportSequenceSxfReadBack(Ct_dr5gen6Ctrl& target, const ::tarvek::test_support::ScratchDir& scratch,
                                     const ExportSequenceFed& fed, const char* name)
{
    SCOPED_TRACE(name);
    const std::string path = scratch.file(name).string();
    ASSERT_EQ(target.SaveFile(path), 1) << target.LastFailure();
    Ct_dr5gen6Ctrl reader;
    ExportSequenceRecordingSink sink;
    reader.SetMessageSink(&sink);
    reader.SetPropScale(kExportSequenceScale);
    ASSERT_EQ(reader.LoadFile(path), 1);
    ASSERT_TRUE(reader.LastFailure().empty()) << reader.LastFailure();
    reader.SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY, kExportSequenceRealX,
                                    kExportSequenceRealY);
    ExpectExportSequenceReadBack(reader, fed, ExportSequenceLayerNumbers::ByExportName);

    const std::string dxf = scratch.file("same.dxf").string();
    ASSERT_EQ(target.SaveFile(dxf), 1);
    Ct_dr5gen6Ctrl fromDxf;
    fromDxf.SetCoordSpacifyRealscale(1, 0.0, 0.0, 0.0, 0.0);
    fromDxf.SetPropScale(kExportSequenceScale);
    ASSERT_EQ(fromDxf.LoadFile(dxf), 1);
    QueryRecord record;
    EXPECT_EQ(reader.PreQueryShape(&record, 0, ""), fromDxf.PreQueryShape(&record, 0, ""));
    for (const ExportSequenceLayer& layer : ExportSequenceLayers()) {
        EXPECT_EQ(reader.PreQueryShape(&record, 1, layer.exportName),
                  fromDxf.PreQueryShape(&record, 1, layer.exportName))
            << layer.exportName;
    }
    EXPECT_TRUE(sink.told.empty());
}

TEST_F(ExportSequenceTest, AnSfcFileLoadsBackByExportName)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    ExpectExportSequenceSxfReadBack(target, scratch, fed, "section.sfc");
    ExpectExportSequenceSxfReadBack(target, scratch, fed, "SECTION.SFC");
    EXPECT_TRUE(targetSink.told.empty());
}

TEST_F(ExportSequenceTest, AP21FileLoadsBackByExportName)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    ExpectExportSequenceSxfReadBack(target, scratch, fed, "section.p21");
    ExpectExportSequenceSxfReadBack(target, scratch, fed, "SECTION.P21");
    EXPECT_TRUE(targetSink.told.empty());
}

double ExportSequenceHeaderNumber(const DxfDatabase& db, std::string_view name, int code)
{
    const DxfHeaderVariable* v = db.FindHeader(name);
    if (v == nullptr) {
        return std::nan("");
    }
    for (const DxfGroup& g : v->values) {
        if (g.code == code) {
            return DxfParseNumber(g.value).value_or(std::nan(""));
        }
    }
    return std::nan("");
}

int ExportSequenceEntitiesOn(const DxfDatabase& db, std::string_view layer, std::string_view type)
{
    int n = 0;
    for (const DxfEntity& e : db.entities) {
        n += (e.layer == layer && e.type == type) ? 1 : 0;
    }
    return n;
}

// What the DXF file itself holds, read by the host's reader: the 2007
// release; one layer for each export name that carries entities (the two
// layers left off are missing), the sheet's edge layer in line type 10's
// yellow, solid; the section's extents in metres, the sheet's edge being
// the outermost entity; the ground layer's four polylines and two arcs, the
// radius lines in line type 9's magenta and the others by layer; the title
// as it was typed.
TEST_F(ExportSequenceTest, TheDxfFileHoldsTheSectionInMetres)
{
    FeedExportSequence(target);
    const std::string path = scratch.file("section.dxf").string();
    ASSERT_EQ(target.SaveFile(path), 1) << target.LastFailure();
    const std::unique_ptr<DxfDatabase> db = ReadDxfFile(path);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->version, DxfVersion::AC1021);

    for (const char* name :
         {"Tikeisen", "Tisoumei", "Kouzoubutsu", "Kouzoubutsu-Text", "Grid", "Title", "Pr", "DL-Line", "Paper"}) {
        EXPECT_NE(db->FindLayer(name), nullptr) << name;
    }
    EXPECT_EQ(db->FindLayer("Norimen"), nullptr);
    EXPECT_EQ(db->FindLayer("TisouTable"), nullptr);
    const DxfLayer* paper = db->FindLayer("Paper");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->color, 2);
    EXPECT_EQ(paper->lineType, "Continuous");
    EXPECT_FALSE(paper->off);
    EXPECT_TRUE(paper->plottable);

    EXPECT_NEAR(ExportSequenceHeaderNumber(*db, "$EXTMIN", 10), -22.05, 1e-9);
    EXPECT_NEAR(ExportSequenceHeaderNumber(*db, "$EXTMIN", 20), -14.7, 1e-9);
    EXPECT_NEAR(ExportSequenceHeaderNumber(*db, "$EXTMAX", 10), 62.05, 1e-9);
    EXPECT_NEAR(ExportSequenceHeaderNumber(*db, "$EXTMAX", 20), 44.7, 1e-9);

    // The four ground lines: those of one segment are LINEs, the others
    // LWPOLYLINEs.
    EXPECT_EQ(
        ExportSequenceEntitiesOn(*db, "Tikeisen", "LWPOLYLINE") + ExportSequenceEntitiesOn(*db, "Tikeisen", "LINE"), 4);
    EXPECT_EQ(ExportSequenceEntitiesOn(*db, "Tikeisen", "ARC"), 2);
    std::vector<int> groundColours;
    for (const DxfEntity& e : db->entities) {
        if (e.layer == "Tikeisen" && (e.type == "LWPOLYLINE" || e.type == "LINE")) {
            groundColours.push_back(e.color);
        }
    }
    EXPECT_EQ(groundColours, (std::vector<int>{256, 256, 6, 6}));

    std::vector<std::string> titles;
    for (const DxfEntity& e : db->entities) {
        if (e.layer == "Title" && e.type == "TEXT") {
            titles.push_back(e.GetString(1));
        }
    }
    EXPECT_EQ(titles, std::vector<std::string>{"A-A断面"});
}

// The preview's DXF load takes its drawing's own unit divisor (the file's
// metres) and leaves the target's alone: the target's next DXF
// is the same file as its first, and the preview's DXF of what it loaded
// holds the same coordinates again.
TEST_F(ExportSequenceTest, ADxfLoadChangesNoOtherControlsDxf)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    const std::string first = scratch.file("first.dxf").string();
    const std::string second = scratch.file("second.dxf").string();
    const std::string again = scratch.file("again.dxf").string();
    ASSERT_EQ(target.SaveFile(first), 1) << target.LastFailure();
    preview.SetCoordSpacifyRealscale(1, 0.0, 0.0, 0.0, 0.0);
    preview.SetPropScale(kExportSequenceScale);
    ASSERT_EQ(preview.LoadFile(first), 1) << preview.LastFailure();
    ASSERT_EQ(target.SaveFile(second), 1) << target.LastFailure();
    EXPECT_EQ(::tarvek::test_support::ScratchDir::read(second), ::tarvek::test_support::ScratchDir::read(first));

    ASSERT_EQ(preview.SaveFile(again), 1) << preview.LastFailure();
    Ct_dr5gen6Ctrl third;
    third.SetCoordSpacifyRealscale(1, 0.0, 0.0, 0.0, 0.0);
    third.SetPropScale(kExportSequenceScale);
    ASSERT_EQ(third.LoadFile(again), 1) << third.LastFailure();
    ExpectExportSequenceReadBack(third, fed, ExportSequenceLayerNumbers::ByExportName);
}

// A save that cannot be made is said once and answers 0: a folder that is
// not there gets no file, a folder in the file's place stays a folder.
TEST_F(ExportSequenceTest, ASaveThatCannotBeMadeIsSaid)
{
    FeedExportSequence(target);
    const std::string rows[] = {"section.dvx", "section.dxf"};
    for (const std::string& name : rows) {
        SCOPED_TRACE(name);
        const std::filesystem::path nowhere = scratch / "no folder" / name;
        const std::filesystem::path folder = scratch / ("folder of " + name) / name;
        std::filesystem::create_directories(folder);
        for (const std::filesystem::path& path : {nowhere, folder}) {
            targetSink.told.clear();
            EXPECT_EQ(target.SaveFile(path.string()), 0);
            EXPECT_EQ(target.LastFailure().rfind("保存に失敗しました: ", 0), 0u) << target.LastFailure();
            EXPECT_EQ(targetSink.told, std::vector<std::string>{target.LastFailure()});
        }
        EXPECT_FALSE(std::filesystem::exists(nowhere));
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

// A load into a control whose drawing was loaded before replaces it whole:
// nothing of the first file stays.
TEST_F(ExportSequenceTest, ALoadReplacesTheDrawingShown)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    const std::string path = scratch.file("section.dvx").string();
    ASSERT_EQ(target.SaveFile(path), 1);
    ASSERT_EQ(preview.LoadFile(path), 1);
    ASSERT_EQ(preview.LoadFile(path), 1);
    QueryRecord record;
    EXPECT_EQ(preview.PreQueryShape(&record, 0, ""), fed.total);
    preview.EndQueryShape(&record);
}

struct ExportSequenceRefusal {
    const char* name;
    const char* text;
};

// A DWG save with no converter installed writes nothing and says what to
// install, and the target's drawing stays as composed.
TEST_F(ExportSequenceTest, ADwgSaveWithoutAConverterSaysWhatToInstall)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    const char* const noWriter =
        "保存に失敗しました: DWG形式で保存するには変換プログラムが必要です。ODA File "
        "Converter か LibreDWG（dxf2dwg）をインストールするか、設定の「DWG変換プログラムの設定」"
        "でその場所を指定してください。";
    const ExportSequenceRefusal rows[] = {
        {"section.dwg", noWriter},
        {"section.DWG", noWriter},
    };
    for (const ExportSequenceRefusal& row : rows) {
        SCOPED_TRACE(row.name);
        targetSink.told.clear();
        const std::filesystem::path path = scratch.file(row.name);
        EXPECT_EQ(target.SaveFile(path.string()), 0);
        EXPECT_EQ(target.LastFailure(), row.text);
        EXPECT_EQ(targetSink.told, std::vector<std::string>{row.text});
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    ExpectExportSequenceReadBack(target, fed, ExportSequenceLayerNumbers::Kept);
    // The next save that is made clears the failure a host reads.
    targetSink.told.clear();
    EXPECT_EQ(target.SaveFile(scratch.file("section.dxf").string()), 1);
    EXPECT_EQ(target.LastFailure(), "");
    EXPECT_TRUE(targetSink.told.empty());
}

// With a converter installed the section goes to DWG: the stand-in of
// LibreDWG writes its release 2000 (said, as 2007 was asked) and the DXF it
// was given, which is the file a .dxf save writes.
TEST_F(ExportSequenceTest, ADwgSaveGoesThroughTheConverter)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    DwgExchange exchange;
    exchange.searchPath =
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "cad/drawingcontrol/tests/data/dwg-converters/libredwg").string();
    exchange.temporaryFolder = noConverters.path();
    target.SetDwgExchange(exchange);
    const std::filesystem::path path = scratch.file("section.dwg");
    ASSERT_EQ(target.SaveFile(path.string()), 1);
    EXPECT_EQ(target.LastFailure(), "");
    const std::string bytes = ::tarvek::test_support::ScratchDir::read(path);
    ASSERT_EQ(bytes.substr(0, 6), "AC1015");
    EXPECT_EQ(targetSink.told,
              std::vector<std::string>{"section.dwg は変換プログラムが AC1015 で書きました（求めた形式は AC1021）。"});
    const std::filesystem::path dxf = scratch.file("section.dxf");
    ASSERT_EQ(target.SaveFile(dxf.string()), 1);
    EXPECT_TRUE(bytes.substr(6) == ::tarvek::test_support::ScratchDir::read(dxf));
    ExpectExportSequenceReadBack(target, fed, ExportSequenceLayerNumbers::Kept);
}

// The preview keeps the drawing it shows when the file it is given cannot
// be read: a refused kind, a file that is not there, a damaged one.
TEST_F(ExportSequenceTest, APreviewKeepsItsDrawingWhenALoadFails)
{
    const ExportSequenceFed fed = FeedExportSequence(target);
    const std::string good = scratch.file("section.dvx").string();
    ASSERT_EQ(target.SaveFile(good), 1);
    ASSERT_EQ(preview.LoadFile(good), 1);
    preview.SetCoordSpacifyRealscale(1, kExportSequencePaperX, kExportSequencePaperY, kExportSequenceRealX,
                                     kExportSequenceRealY);
    scratch.put("damaged.dvx", ::tarvek::test_support::ScratchDir::read(good).substr(0, 200));
    scratch.put("damaged.sfc", "ISO-10303-21;\r\nHEADER;\r\n");
    const std::string notRead = "ファイルを読み込めませんでした: ";
    // An SXF read answers 1 whether it read the file or not.
    const std::string sxfNotRead = "ファイルを読み込めませんでした。(-1)\n";
    struct Row {
        const char* name;
        const char* text;
        std::int16_t result;
    };
    const Row rows[] = {
        {"missing.sfc", sxfNotRead.c_str(), 1}, {"damaged.sfc", sxfNotRead.c_str(), 1},
        {"missing.p21", sxfNotRead.c_str(), 1}, {"missing.dwg", notRead.c_str(), 0},
        {"missing.dvx", notRead.c_str(), 0},    {"missing.dxf", notRead.c_str(), 0},
        {"damaged.dvx", notRead.c_str(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        previewSink.told.clear();
        EXPECT_EQ(preview.LoadFile(scratch.file(row.name).string()), row.result);
        // A refusal is said as it is; a failed read begins so and goes on
        // with the reader's reason.
        EXPECT_EQ(preview.LastFailure().rfind(row.text, 0), 0u) << preview.LastFailure();
        ASSERT_EQ(previewSink.told.size(), 1u);
        EXPECT_EQ(previewSink.told[0], preview.LastFailure());
        ExpectExportSequenceReadBack(preview, fed, ExportSequenceLayerNumbers::Kept);
    }
}

} // namespace
} // namespace tarvek::cad
