// The drawing control's file members: the kind chosen by the extension in
// any case, results that say whether the file was read or written, each
// failure said once, and a drawing left as it was by a load that fails.
#include "cad/drawingcontrol/engine/Ct_dr5gen6Ctrl.h"

#include "cad/drawingcontrol/tests/RecordingSurface.h"

#include "platform/cadcore/Line.h"
#include "platform/cadhost/engine/DvxFile.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarvek::cad {
namespace {

using test::RecordingSink;
using test::RecordingSurface;

// Binary mode keeps carriage returns as they are in the file, which the searches for "\r\n" below
// need. A file that cannot be opened reads as an empty string.
std::string FilesRead(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FilesStartsWith(const std::string& text, const std::string& prefix)
{
    // compare cuts the length to what the text has, so a text shorter than the prefix is simply
    // unequal and nothing throws.
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A control with a window and a sink, holding two lines on layer 2
// ("Tikeisen"), a circle on layer 0, a text, in real-scale metres at 1:100.
struct FilesControl {
    // Declared before the control, so both outlive it: members are destroyed in reverse order, and
    // the control never holds a pointer to a dead surface or sink.
    RecordingSurface surface;
    RecordingSink sink;
    Ct_dr5gen6Ctrl control;

    FilesControl()
    {
        control.SetSurface(&surface);
        control.SetMessageSink(&sink);
    }

    // The tests count on its numbers: four entities, two of them on layer 2, the second line
    // having three points with (4, -1) in the middle. It leaves nothing pending and layer 0
    // current.
    void Build()
    {
        control.SetPaperInfo(1, 1, 10, 0, 0);
        control.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
        control.SetPropScale(100);
        control.SetLayerName(2, "地形線", "Tikeisen");
        control.SetPropLayer(2);
        control.CreateLine();
        control.AddPoint(0, 0);
        control.AddPoint(5, 2);
        control.EntryShape();
        control.CreateLine();
        control.AddPoint(-3, 1);
        control.AddPoint(4, -1);
        control.AddPoint(6, 3);
        control.EntryShape();
        // Back to layer 0 before the circle and the text, which keeps the count on layer 2 at two.
        control.SetPropLayer(0);
        control.CreateCircle(1, 1, 0.5);
        control.EntryShape();
        control.CreateText("断面図", 0, 5, 5, 5, 0, 0, 18);
        control.EntryShape();
    }

    int Count() const { return control.Document().Data().Manage().GetStrokeList().GetCount(); }
    int LayerCount(int layer)
    {
        // Starts at zero, so a layer for which the call fills in nothing counts as empty.
        std::int32_t n = 0;
        control.GetLayerInfo(static_cast<std::int16_t>(layer), &n);
        return n;
    }
};

TEST(ControlFilesDvx, ANewDrawingSavedStartsWithItsVersionText)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    const std::string path = (dir / "new.dvx").string();
    EXPECT_EQ(files.control.SaveFile(path), 1);
    const std::string bytes = FilesRead(path);
    // One length byte and 30 bytes of text make 31, so a longer file has more than its version
    // text. The assertion also guards the indexing below.
    ASSERT_GT(bytes.size(), 31u);
    // The text is stored behind its own length: 30 is the number of characters compared on the
    // next line.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 30);
    EXPECT_EQ(bytes.substr(1, 30), "DROVA5 ver6.00 DATE 2015/10/01");
    EXPECT_TRUE(files.sink.told.empty());
    EXPECT_TRUE(files.control.LastFailure().empty());
    // A save does not repaint.
    EXPECT_TRUE(files.surface.invalidations.empty());
}

TEST(ControlFilesDvx, ASavedDrawingLoadsBackEqual)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl first;
    first.Build();
    const std::string path = (dir / "section.dvx").string();
    ASSERT_EQ(first.control.SaveFile(path), 1);

    FilesControl second;
    // The same coordinate mode and scale as Build uses, so that the query below answers in metres
    // and can be compared with the numbers given there.
    second.control.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
    second.control.SetPropScale(100);
    EXPECT_EQ(second.control.LoadFile(path), 1);
    // Comparing the written bytes checks all that the format stores, without naming each field.
    EXPECT_EQ(WriteDvxBytes(second.control.Document().Data()), WriteDvxBytes(first.control.Document().Data()));
    EXPECT_EQ(second.Count(), 4);
    EXPECT_EQ(second.LayerCount(2), 2);
    QueryRecord record;
    // Two shapes match: the two lines Build put on this layer. The circle and the text lie on
    // layer 0.
    ASSERT_EQ(second.control.PreQueryShape(&record, 1, "Tikeisen"), 2);
    // Shapes and points are both counted from zero: shape 1 is the line (-3, 1), (4, -1), (6, 3),
    // and its point 1 is (4, -1).
    ASSERT_EQ(second.control.QueryShape(1, &record), 1);
    EXPECT_EQ(record.pointCount, 3);
    EXPECT_NEAR(record.x[1], 4.0, 1e-12);
    EXPECT_NEAR(record.y[1], -1.0, 1e-12);
    second.control.EndQueryShape(&record);
    // One repaint for the whole load, with erasing, not one for each entity read.
    EXPECT_EQ(second.surface.invalidations, std::vector<bool>{true});
    EXPECT_TRUE(second.sink.told.empty());
}

TEST(ControlFilesDvx, ALoadDropsThePendingEntityAndTheQuery)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl first;
    first.Build();
    const std::string path = (dir / "a.dvx").string();
    ASSERT_EQ(first.control.SaveFile(path), 1);
    QueryRecord record;
    // All four entities match, so the query is open with something to answer before the load.
    ASSERT_EQ(first.control.PreQueryShape(&record, 0, ""), 4);
    // Begun without EntryShape, so the line stays pending until the load drops it.
    first.control.CreateLine();
    ASSERT_EQ(first.control.LoadFile(path), 1);
    EXPECT_EQ(first.control.Document().PendingEntity(), nullptr);
    // The record is the one filled before the load; the answer 0 shows that the control no longer
    // serves it.
    EXPECT_EQ(first.control.QueryShape(0, &record), 0);
}

// One file name for each case; the DVX, DXF and DWG suites share it.
struct FilesCaseName {
    const char* name;
};

class ControlFilesDvxCase : public ::testing::TestWithParam<FilesCaseName> {};

TEST_P(ControlFilesDvxCase, TheExtensionMatchesInAnyCase)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl first;
    first.Build();
    const std::string path = (dir / GetParam().name).string();
    ASSERT_EQ(first.control.SaveFile(path), 1);
    // No scale or coordinate mode is set, since only the number of entities is compared.
    FilesControl second;
    EXPECT_EQ(second.control.LoadFile(path), 1);
    EXPECT_EQ(second.Count(), 4);
}

// The name with two dots shows that the last dot decides what the extension is.
INSTANTIATE_TEST_SUITE_P(Cases, ControlFilesDvxCase,
                         ::testing::Values(FilesCaseName{"lower.dvx"}, FilesCaseName{"UPPER.DVX"},
                                           FilesCaseName{"Mixed.Dvx"}, FilesCaseName{"two.dots.dVx"}));

class ControlFilesDxfCase : public ::testing::TestWithParam<FilesCaseName> {};

TEST_P(ControlFilesDxfCase, TheExtensionMatchesInAnyCase)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl first;
    first.Build();
    const std::string path = (dir / GetParam().name).string();
    EXPECT_EQ(first.control.SaveFile(path), 1);
    EXPECT_TRUE(first.sink.told.empty());
    const std::string text = FilesRead(path);
    // The section keyword shows that DXF was written and not the DVX form; the layer is found
    // under the second of the two names given to SetLayerName.
    EXPECT_NE(text.find("SECTION"), std::string::npos);
    EXPECT_NE(text.find("Tikeisen"), std::string::npos);

    FilesControl second;
    second.control.SetPropScale(100);
    EXPECT_EQ(second.control.LoadFile(path), 1);
    EXPECT_TRUE(second.sink.told.empty()) << (second.sink.told.empty() ? "" : second.sink.told[0]);
    EXPECT_EQ(second.Count(), 4);
    // Looked up by name, because the number a layer gets when a DXF is read need not be the 2 it
    // was built with.
    const int layer = second.control.Document().Data().layers.GetLayerIndex("Tikeisen");
    // Stops the test before a negative index is used as a layer number.
    ASSERT_GE(layer, 0);
    EXPECT_EQ(second.LayerCount(layer), 2);
    EXPECT_EQ(second.surface.invalidations, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlFilesDxfCase,
                         ::testing::Values(FilesCaseName{"lower.dxf"}, FilesCaseName{"UPPER.DXF"},
                                           FilesCaseName{"Mixed.Dxf"}));

// The message is compared whole, and it holds the bare file name, not the path.
struct FilesRefusalCase {
    const char* name;
    const char* said;
};

class ControlFilesRefusal : public ::testing::TestWithParam<FilesRefusalCase> {};

TEST_P(ControlFilesRefusal, AnswersZeroSaysWhyOnceAndTouchesNothing)
{
    const FilesRefusalCase& c = GetParam();
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.Build();
    // Left pending on purpose: the last checks ask whether it survived both refusals.
    files.control.CreateLine();
    const std::string path = (dir / c.name).string();

    EXPECT_EQ(files.control.SaveFile(path), 0);
    EXPECT_EQ(files.sink.told, std::vector<std::string>{c.said});
    EXPECT_EQ(files.control.LastFailure(), c.said);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The refused save asks for no repaint, so the single one seen at the end comes from the load.
    EXPECT_TRUE(files.surface.invalidations.empty());

    // Even a file that is there is not read.
    dir.put(c.name, "0\nSECTION\n");
    // The file now starts like a DXF, so the refusal rests on the name alone and not on the
    // content.
    EXPECT_EQ(files.control.LoadFile(path), 0);
    // One message for the save and one for the load, with the same text.
    EXPECT_EQ(files.sink.told, (std::vector<std::string>{c.said, c.said}));
    EXPECT_EQ(files.Count(), 4);
    EXPECT_NE(files.control.Document().PendingEntity(), nullptr);
    // A load that fails still asks for one repaint with erasing, although the drawing has not
    // changed.
    EXPECT_EQ(files.surface.invalidations, std::vector<bool>{true});
}

// The name "dvx" has no dot, so it is a bare name and not an extension, and is refused like the
// others.
INSTANTIATE_TEST_SUITE_P(Kinds, ControlFilesRefusal,
                         ::testing::Values(FilesRefusalCase{"note.txt", "対応していないファイル形式です: note.txt"},
                                           FilesRefusalCase{"noextension",
                                                            "対応していないファイル形式です: noextension"},
                                           FilesRefusalCase{"dvx", "対応していないファイル形式です: dvx"}));

// DWG in either case, where no converter is installed: a save says what to
// install and writes nothing; a file that is not DWG is refused naming it and
// the place; the drawing stays as it was either way.
class ControlFilesDwgWithoutConverter : public ::testing::TestWithParam<FilesCaseName> {};

TEST_P(ControlFilesDwgWithoutConverter, SaysWhatToInstallAndTouchesNothing)
{
    ::tarvek::test_support::ScratchDir dir;
    // An empty folder as the search path makes the outcome the same on a machine that has a
    // converter installed.
    const ::tarvek::test_support::ScratchDir noConverters;
    FilesControl files;
    DwgExchange exchange;
    exchange.searchPath = noConverters.path().string();
    exchange.temporaryFolder = noConverters.path();
    // Set before the first save or load, so that both work with the empty folders.
    files.control.SetDwgExchange(exchange);
    files.Build();
    files.control.CreateLine();
    const std::string name = GetParam().name;
    const std::string path = (dir / name).string();

    const std::string noWriter =
        "保存に失敗しました: DWG形式で保存するには変換プログラムが必要です。ODA File Converter "
        "か LibreDWG（dxf2dwg）をインストールするか、設定の「DWG変換プログラムの設定」でその場所を"
        "指定してください。";
    EXPECT_EQ(files.control.SaveFile(path), 0);
    EXPECT_EQ(files.sink.told, std::vector<std::string>{noWriter});
    EXPECT_EQ(files.control.LastFailure(), noWriter);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(files.surface.invalidations.empty());

    // DWG files begin with the letters AC, so this text is found wrong at its very first byte, the
    // byte 0 named in the message below.
    dir.put(name, "0\nSECTION\n");
    const std::string notDwg =
        "ファイルを読み込めませんでした: " + name + ": DWG形式のファイルではありません（先頭 0 バイト目）";
    EXPECT_EQ(files.control.LoadFile(path), 0);
    // The load's message speaks of the content and not of a missing converter: the file is looked
    // at before one is asked for.
    EXPECT_EQ(files.sink.told, (std::vector<std::string>{noWriter, notDwg}));
    EXPECT_EQ(files.Count(), 4);
    EXPECT_NE(files.control.Document().PendingEntity(), nullptr);
    EXPECT_EQ(files.surface.invalidations, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlFilesDwgWithoutConverter,
                         ::testing::Values(FilesCaseName{"a.dwg"}, FilesCaseName{"A.DWG"}));

// `what` only labels failures. A null `bytes` and an empty one differ: the first leaves no file,
// the second a file of no length.
struct FilesDamagedCase {
    const char* what;
    const char* name;
    const char* bytes; // null: no file
};

class ControlFilesDamaged : public ::testing::TestWithParam<FilesDamagedCase> {};

TEST_P(ControlFilesDamaged, ALoadThatFailsLeavesTheDrawingAsItWas)
{
    const FilesDamagedCase& c = GetParam();
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.Build();
    QueryRecord record;
    // Opens a query on the two lines, so that the test can see whether a failed load closes it.
    ASSERT_EQ(files.control.PreQueryShape(&record, 1, ""), 2);
    files.control.CreateCircle(0, 0, 1);
    // Taken after the circle was begun, so nothing but the load lies between this and the
    // comparison.
    const std::string before = WriteDvxBytes(files.control.Document().Data());
    if (c.bytes != nullptr) {
        dir.put(c.name, c.bytes);
    }
    EXPECT_EQ(files.control.LoadFile((dir / c.name).string()), 0) << c.what;
    ASSERT_EQ(files.sink.told.size(), 1u) << c.what;
    EXPECT_TRUE(FilesStartsWith(files.sink.told[0], "ファイルを読み込めませんでした: ")) << files.sink.told[0];
    // Longer than the fixed opening, so some reason follows it. The wording is left open here.
    EXPECT_GT(files.sink.told[0].size(), std::string("ファイルを読み込めませんでした: ").size());
    EXPECT_EQ(files.control.LastFailure(), files.sink.told[0]);
    EXPECT_EQ(WriteDvxBytes(files.control.Document().Data()), before) << c.what;
    ASSERT_NE(files.control.Document().PendingEntity(), nullptr);
    // Type 2 is the circle begun above, so the pending entity is still that one and not another
    // put in its place.
    EXPECT_EQ(files.control.Document().PendingEntity()->GetStrokeType(), 2);
    // The query opened before the load still answers for its second line, unlike after a load that
    // succeeds.
    EXPECT_EQ(files.control.QueryShape(1, &record), 1) << c.what;
    EXPECT_EQ(files.surface.invalidations, std::vector<bool>{true});
}

// The damaged DVX announces 30 bytes (0x1e) but only 14 follow. Its literal is split in two
// because the D after the escape is itself a hex digit and would be read as part of it. The
// damaged DXF has letters where group 10 needs a number.
INSTANTIATE_TEST_SUITE_P(Files, ControlFilesDamaged,
                         ::testing::Values(FilesDamagedCase{"missing dvx", "none.dvx", nullptr},
                                           FilesDamagedCase{"damaged dvx", "bad.dvx",
                                                            "\x1e"
                                                            "DROVA5 ver6.00"},
                                           FilesDamagedCase{"empty dvx", "empty.dvx", ""},
                                           FilesDamagedCase{"missing dxf", "none.dxf", nullptr},
                                           FilesDamagedCase{"damaged dxf", "bad.dxf",
                                                            "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n"}));

// A DXF file of the pairs given, one to a line: a header naming the
// release, then the ENTITIES section holding `entity`. Lines 1-10 are the
// header, 11-14 open the section, 15-16 are the entity's 0 pair, so its
// first group code is on line 17 and that group's value on line 18.
std::string FilesDxf(const std::string& entity, const std::string& release = "AC1015")
{
    // `entity` has to end with a line break, or the closing 0 would run into its last value. A
    // line added to the header would shift the line numbers the cases below expect.
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + release + "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entity +
           "0\nENDSEC\n0\nEOF\n";
}

// A TABLES section alone: lines 1-4 open it, 5-8 the table named, 9-10 its
// record's 0 pair, so the record's first group value is on line 12 and its
// second on line 14.
std::string FilesDxfTable(const std::string& table, const std::string& record)
{
    // The table's name serves twice, as the name of the table and as the type of its one record.
    // `record` must end with a line break too.
    return "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\n" + table + "\n0\n" + table + "\n" + record +
           "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
}

// `bytes` is a string because the helpers above build it at run time; `line` is text because it is
// joined into the expected message.
struct FilesStrictCase {
    const char* what;
    std::string bytes;
    const char* line; // the line named
    const char* said; // and what the message says of it
};

// GoogleTest finds this by the type of its argument and prints the case's title in place of its
// whole content.
void PrintTo(const FilesStrictCase& c, std::ostream* os)
{
    *os << c.what;
}

class ControlFilesStrictDxf : public ::testing::TestWithParam<FilesStrictCase> {};

// What DXF cannot hold is refused: the load answers 0, says once which file
// and which line, and the drawing open before is as it was.
TEST_P(ControlFilesStrictDxf, WhatTheFormatCannotHoldIsRefusedNamingTheFileAndLine)
{
    const FilesStrictCase& c = GetParam();
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.Build();
    const std::string before = WriteDvxBytes(files.control.Document().Data());
    // The path is kept because the message names the file in full here, unlike the refusal by
    // extension.
    const std::string path = dir.put("bad.dxf", c.bytes).string();
    EXPECT_EQ(files.control.LoadFile(path), 0);
    // Stops here if nothing was told, since the reference below needs an element.
    ASSERT_EQ(files.sink.told.size(), 1u);
    const std::string& told = files.sink.told[0];
    EXPECT_TRUE(FilesStartsWith(told, "ファイルを読み込めませんでした: DXFファイルを読み込めません: " + path + " の " +
                                          c.line + " 行目: "))
        << told;
    // Only a part of the message is given in each case, so it is searched for and not compared
    // whole.
    EXPECT_NE(told.find(c.said), std::string::npos) << told;
    EXPECT_EQ(WriteDvxBytes(files.control.Document().Data()), before);
    EXPECT_EQ(files.Count(), 4);
}

// Several counts would look right if cut or taken alone. 4294967298 cut to 32 bits is 2, just the
// number of vertices given, and 70000 cut to 16 bits is 4464, a number that fits. In the spline, 8
// knots agree with 4 control points of degree 3 (4 + 3 + 1), so only the 5 in group 73 is wrong.
// The six groups after the hatch's count are three pairs of 10 and 20.
INSTANTIATE_TEST_SUITE_P(
    Files, ControlFilesStrictDxf,
    ::testing::Values(
        // 90 on line 17, its value on 18; two vertices follow.
        FilesStrictCase{"more vertices counted than given",
                        FilesDxf("0\nLWPOLYLINE\n90\n2147483647\n70\n0\n10\n0.0\n20\n0.0\n10\n1.0\n20\n1.0\n"), "18",
                        "LWPOLYLINE の頂点の数（グループ 90）が 2147483647 ですが、頂点は 2 個です"},
        FilesStrictCase{"a negative vertex count",
                        FilesDxf("0\nLWPOLYLINE\n90\n-5\n70\n0\n10\n0.0\n20\n0.0\n10\n1.0\n20\n1.0\n"), "18",
                        "LWPOLYLINE の頂点の数（グループ 90）が -5 ですが、頂点は 2 個です"},
        // 2^32 + 2: beyond the 32 bits of group 90.
        FilesStrictCase{"a vertex count beyond 32 bits",
                        FilesDxf("0\nLWPOLYLINE\n90\n4294967298\n10\n0.0\n20\n0.0\n10\n1.0\n20\n1.0\n"), "18",
                        "グループ 90 の値 \"4294967298\" が 32 ビットの整数"},
        // 10 on 17, 20 on 19, 40 on 21: the height on line 22.
        FilesStrictCase{"a text height of 1e308", FilesDxf("0\nTEXT\n10\n0.0\n20\n0.0\n40\n1e308\n1\nabc\n"), "22",
                        "TEXT のグループ 40 の値 1e308 は文字の大きさとして大きすぎます"},
        FilesStrictCase{"a width factor of -1e21", FilesDxf("0\nTEXT\n10\n0.0\n20\n0.0\n40\n2.5\n41\n-1e21\n1\nabc\n"),
                        "24", "TEXT のグループ 41 の値 -1e21"},
        // $ACADVER's value is line 8.
        FilesStrictCase{"a release DXF has not", FilesDxf("0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n", "AC9999"), "8",
                        "$ACADVER の版 \"AC9999\" は DXF にありません"},
        FilesStrictCase{"a colour beyond 16 bits", FilesDxf("0\nLINE\n62\n70000\n10\n0\n20\n0\n11\n1\n21\n1\n"), "18",
                        "グループ 62 の値 \"70000\" が 16 ビットの整数（-32768 から 32767 まで）に収まりません"},
        // 2^32 + 35 would be cut to the lineweight 35.
        FilesStrictCase{"a lineweight beyond 16 bits",
                        FilesDxf("0\nLINE\n370\n4294967331\n10\n0\n20\n0\n11\n1\n21\n1\n"), "18", "グループ 370 の値"},
        // 71 on 17, 72 on 19, 73 on 21 (value 22), 74 on 23; eight knots
        // and four control points follow.
        FilesStrictCase{"control points counted that are not there",
                        FilesDxf("0\nSPLINE\n71\n3\n72\n8\n73\n5\n74\n0\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n"
                                 "40\n1\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n0\n10\n3\n20\n1\n"),
                        "22", "SPLINE の制御点の数（グループ 73）が 5 ですが、制御点は 4 個です"},
        // 2 on 17, 70 on 19, 91 on 21, 92 on 23, 72 on 25, 73 on 27, 93 on
        // 29 (value 30); six groups follow it.
        FilesStrictCase{"hatch vertices beyond the groups that follow",
                        FilesDxf("0\nHATCH\n2\nSOLID\n70\n1\n91\n1\n92\n2\n72\n0\n73\n1\n93\n2147483647\n10\n0\n20\n0\n"
                                 "10\n1\n20\n0\n10\n1\n20\n1\n"),
                        "30", "HATCH のグループ 93 の数 2147483647 は、後に続くグループ 6 個では数えられません"},
        FilesStrictCase{"a leader's vertices miscounted", FilesDxf("0\nLEADER\n76\n3\n10\n0\n20\n0\n10\n1\n20\n1\n"),
                        "18", "LEADER の頂点の数（グループ 76）が 3 ですが、頂点は 2 個です"},
        // $TEXTSIZE on line 10, its 40 on 11, the value on 12.
        FilesStrictCase{"a header text size of 1e308",
                        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$TEXTSIZE\n40\n1e308\n0\nENDSEC\n0\nEOF\n",
                        "12", "$TEXTSIZE のグループ 40 の値 1e308"},
        // 2 on 11 (value 12), 73 on 13 (value 14), one 49.
        FilesStrictCase{"a line type's dashes miscounted", FilesDxfTable("LTYPE", "2\nDASHED\n73\n2\n49\n0.5\n"), "14",
                        "LTYPE の線分の数（グループ 73）が 2 ですが、線分は 1 個です"},
        FilesStrictCase{"a text style's height of 1e308", FilesDxfTable("STYLE", "2\nS1\n40\n1e308\n"), "14",
                        "STYLE のグループ 40 の値 1e308"}));

// Every release that wrote DXF reads, the older ones as R12.
TEST(ControlFiles, EveryReleaseOfDxfLoads)
{
    ::tarvek::test_support::ScratchDir dir;
    for (const char* release : {"AC1002", "AC1003", "AC1004", "AC1006", "AC1009", "AC1012", "AC1014", "AC1015",
                                "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        // Adds the release to any failure message, which would otherwise not tell the passes of
        // the loop apart.
        SCOPED_TRACE(release);
        // A new control for each release, so the count of 1 below is this file's line alone.
        FilesControl files;
        const std::string path =
            dir.put(std::string(release) + ".dxf", FilesDxf("0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n", release)).string();
        EXPECT_EQ(files.control.LoadFile(path), 1);
        EXPECT_TRUE(files.sink.told.empty()) << files.sink.told[0];
        EXPECT_EQ(files.Count(), 1);
    }
}

// A number DXF cannot hold is not written either: an open spline of 11,000
// points has 3 x 11,000 + 2 = 33,002 knots, beyond the 16 bits of its
// group 72, so the save answers 0, says why once and writes nothing.
TEST(ControlFiles, ASplineTooLongForDxfIsNotSaved)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.control.SetCoordSpacifyOnthePaper();
    files.control.CreateSplineOp();
    for (int i = 0; i < 11000; ++i) {
        // x grows by 0.01 at each step, so no two points coincide; y switches between 0 and 0.01,
        // so they do not lie on one straight line.
        files.control.AddPoint(i * 0.01, (i % 2) * 0.01);
    }
    files.control.EntryShape();
    // Makes sure the control took the spline, so the failure below comes from writing it.
    ASSERT_EQ(files.Count(), 1);
    const std::string path = (dir / "long.dxf").string();
    EXPECT_EQ(files.control.SaveFile(path), 0);
    ASSERT_EQ(files.sink.told.size(), 1u);
    EXPECT_TRUE(FilesStartsWith(files.sink.told[0], "保存に失敗しました: ")) << files.sink.told[0];
    // The largest value in 16 signed bits is 32767, and 33002 is 235 beyond it.
    EXPECT_NE(files.sink.told[0].find("グループ 72 の値 33002 は 16 ビットの整数"), std::string::npos)
        << files.sink.told[0];
    EXPECT_FALSE(std::filesystem::exists(path));
}

struct FilesUnwritableCase {
    const char* name;
};

class ControlFilesUnwritable : public ::testing::TestWithParam<FilesUnwritableCase> {};

TEST_P(ControlFilesUnwritable, ASaveThatFailsAnswersZeroAndIsSaidOnce)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.Build();
    // None of the three folders exists, and the save is expected to fail instead of creating them.
    const std::string path = (dir / "no" / "such" / "folder" / GetParam().name).string();
    EXPECT_EQ(files.control.SaveFile(path), 0);
    ASSERT_EQ(files.sink.told.size(), 1u);
    EXPECT_TRUE(FilesStartsWith(files.sink.told[0], "保存に失敗しました: ")) << files.sink.told[0];
    EXPECT_GT(files.sink.told[0].size(), std::string("保存に失敗しました: ").size());
    EXPECT_EQ(files.control.LastFailure(), files.sink.told[0]);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The failed save leaves the drawing in memory untouched.
    EXPECT_EQ(files.Count(), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlFilesUnwritable,
                         ::testing::Values(FilesUnwritableCase{"a.dvx"}, FilesUnwritableCase{"a.dxf"}));

TEST(ControlFiles, ASaveKeepsTheOldFileWholeWhenItFails)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.Build();
    const std::string path = (dir / "keep.dxf").string();
    ASSERT_EQ(files.control.SaveFile(path), 1);
    // The bytes of a good save, to be found again after the failed one to the same path.
    const std::string written = FilesRead(path);
    // A point whose DXF coordinate is beyond any double.
    files.control.SetCoordSpacifyOnthePaper();
    files.control.CreateLine();
    // Just below the largest double, about 1.798e308, so the point can be held as a paper
    // coordinate and fails only when it is scaled for writing.
    files.control.AddPoint(1.7e308, 0);
    files.control.AddPoint(0, 0);
    files.control.EntryShape();
    // The line was accepted, so the drawing now differs from the file and a second save would have
    // something new to write.
    ASSERT_EQ(files.Count(), 5);
    // 1.7e308 x 30000 / 1000 is beyond any double.
    files.control.SetPropScale(30000);
    EXPECT_EQ(files.control.SaveFile(path), 0);
    EXPECT_EQ(files.sink.told.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
    EXPECT_TRUE(FilesRead(path) == written);
}

TEST(ControlFiles, ASuccessClearsTheLastFailureAndAQuietSinkStillKeepsIt)
{
    ::tarvek::test_support::ScratchDir dir;
    // Declared before the control, so that it outlives it.
    QuietMessageSink quiet;
    Ct_dr5gen6Ctrl control;
    control.SetMessageSink(&quiet);
    EXPECT_EQ(control.SaveFile((dir / "x.txt").string()), 0);
    EXPECT_EQ(control.LastFailure(), "対応していないファイル形式です: x.txt");
    // Writes the file that the last load reads, and clears the failure kept from the step before.
    EXPECT_EQ(control.SaveFile((dir / "x.dvx").string()), 1);
    EXPECT_TRUE(control.LastFailure().empty());
    // With no sink at all the next failure has nobody to tell, yet it is still kept.
    control.SetMessageSink(nullptr);
    EXPECT_EQ(control.LoadFile((dir / "x.txt").string()), 0);
    EXPECT_EQ(control.LastFailure(), "対応していないファイル形式です: x.txt");
    EXPECT_EQ(control.LoadFile((dir / "x.dvx").string()), 1);
    EXPECT_TRUE(control.LastFailure().empty());
}

TEST(ControlFiles, FileOpenAnswersZeroAndChangesNothing)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl files;
    files.Build();
    const std::string path = (dir / "f.dvx").string();
    ASSERT_EQ(files.control.SaveFile(path), 1);
    // Empties the drawing after the save, so that an actual load would show as four entities.
    files.control.DeleteAll();
    EXPECT_EQ(files.control.FileOpen(path), 0);
    EXPECT_EQ(files.Count(), 0);
    EXPECT_TRUE(files.sink.told.empty());
    // Neither the save nor DeleteAll asks for a repaint, so the list is still empty after FileOpen
    // as well.
    EXPECT_TRUE(files.surface.invalidations.empty());
}

TEST(ControlFiles, ADxfLoadChangesTheUnitDivisorOfItsOwnDrawingOnly)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl first;
    first.Build();
    const std::string path = (dir / "a.dxf").string();
    ASSERT_EQ(first.control.SaveFile(path), 1);
    // Another program's file names no unit: read in drawing units, divisor 1.
    std::string text = FilesRead(path);
    const std::size_t units = text.find("$INSUNITS\r\n");
    ASSERT_NE(units, std::string::npos);
    // The line break just before the name starts at units - 2. Searching back from units - 3 skips
    // it and finds the one that ends the line before the group code 9; two further on, that code's
    // line begins.
    const std::size_t lineStart = text.rfind("\r\n", units - 3) + 2;
    std::size_t lineEnd = units;
    // Three line breaks from the name on: the end of the name, of its group code and of its value.
    // With the 9 before it, four lines are cut and the header keeps whole pairs.
    for (int n = 0; n < 3; ++n) {
        lineEnd = text.find("\r\n", lineEnd) + 2;
    }
    text.erase(lineStart, lineEnd - lineStart);
    const std::string foreign = (dir / "foreign.dxf").string();
    {
        // The inner block closes the stream, so the text is on disk before it is loaded. Binary
        // mode keeps the line breaks as they were read.
        std::ofstream out(foreign, std::ios::binary);
        out << text;
    }
    FilesControl loading;
    ASSERT_EQ(loading.control.LoadFile(foreign), 1);
    EXPECT_DOUBLE_EQ(loading.control.Document().Data().settings.dxf_mm_m(), 1.0);
    // Ours names metres and is read back at the divisor it was written with.
    FilesControl ours;
    ASSERT_EQ(ours.control.LoadFile(path), 1);
    EXPECT_DOUBLE_EQ(ours.control.Document().Data().settings.dxf_mm_m(), 1000.0);
    // The other control still writes metres: real (5, 2) at 1:100 is paper
    // (50, 20), and 50 x 100 / 1000 = 5.
    EXPECT_DOUBLE_EQ(first.control.Document().Data().settings.dxf_mm_m(), 1000.0);
    const std::string again = (dir / "b.dxf").string();
    // Saved after two other controls have loaded files with divisors 1 and 1000, so a divisor
    // shared between drawings would show in the coordinates.
    ASSERT_EQ(first.control.SaveFile(again), 1);
    // The line (0, 0)-(5, 2) is one segment, written as a LINE: its end is
    // group 11.
    EXPECT_NE(FilesRead(again).find(" 11\r\n5.0\r\n 21\r\n2.0\r\n"), std::string::npos);
}

TEST(ControlFiles, AnOlderVersionLoadedIntoOneControlLeavesTheOthersFiles)
{
    ::tarvek::test_support::ScratchDir dir;
    FilesControl old;
    // Set directly in the drawing. This text is 30 characters long as well, so the same cut from
    // byte 1 reads it back below.
    old.control.Document().Data().versionText = "DROVA5 ver5.01 DATE 2012/04/01";
    const std::string oldPath = (dir / "old.dvx").string();
    ASSERT_EQ(old.control.SaveFile(oldPath), 1);
    FilesControl loading;
    ASSERT_EQ(loading.control.LoadFile(oldPath), 1);
    EXPECT_EQ(loading.control.Document().Data().versionText, "DROVA5 ver5.01 DATE 2012/04/01");
    FilesControl other;
    const std::string newPath = (dir / "new.dvx").string();
    // This control came after the older file was loaded, so a version text shared between controls
    // would turn up in its file.
    ASSERT_EQ(other.control.SaveFile(newPath), 1);
    EXPECT_EQ(FilesRead(newPath).substr(1, 30), "DROVA5 ver6.00 DATE 2015/10/01");
    EXPECT_EQ(FilesRead(oldPath).substr(1, 30), "DROVA5 ver5.01 DATE 2012/04/01");
}

} // namespace
} // namespace tarvek::cad

namespace tarvek::cad {
namespace {

// A DXF whose entity cannot be placed on the drawing (at 1:1 a line 1e306 m
// off is beyond any double in millimetres) is read without it: the rest
// loads, the file counts as read, and the user is told once what is missing.
TEST(ControlFiles, ADxfEntityThatCannotBePlacedIsLeftOutAndSaid)
{
    ::tarvek::test_support::ScratchDir dir;
    // Both lines are well-formed and differ only in the start's x. Unit 6 is metres, so 1e306
    // becomes 1e309 millimetres, beyond the largest double of about 1.8e308.
    const std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$INSUNITS\n 70\n6\n"
                             "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                             "  0\nLINE\n  8\n0\n 10\n1.0\n 20\n2.0\n 11\n3.0\n 21\n2.0\n"
                             "  0\nLINE\n  8\n0\n 10\n1e306\n 20\n2.0\n 11\n3.0\n 21\n2.0\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    const std::string path = dir.put("far.dxf", text).string();
    FilesControl files;
    // The scale matters: at 1:100 the same point would come to 1e307 millimetres on paper, which a
    // double can hold.
    files.control.SetPropScale(1);
    ASSERT_EQ(files.control.LoadFile(path), 1);
    // The line from (1, 2) to (3, 2) is the one that stays.
    EXPECT_EQ(files.control.Document().Data().Manage().GetStrokeList().GetCount(), 1);
    ASSERT_EQ(files.sink.told.size(), 1u);
    EXPECT_EQ(files.sink.told[0], "far.dxf の図形 1 個は読み込めませんでした。");
    // The message went to the sink, but a load that answers 1 leaves no failure behind, so
    // LastFailure does not tell that something was left out.
    EXPECT_TRUE(files.control.LastFailure().empty());
}

} // namespace
} // namespace tarvek::cad
