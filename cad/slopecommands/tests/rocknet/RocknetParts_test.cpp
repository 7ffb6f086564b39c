// The rockfall net's parts library on a scratch user data folder: the file
// lists by kind (sorted, any case of ".dcp", no links out of the folder),
// the name fields, reading and naming a part, placing it by its extents,
// loading what a drawing places, and the factory parts as shipped.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/RocknetParts.h"

#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"

#include "platform/cadcore/Line.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvek::cad::slope {
namespace {

using rocknet_test::RocknetFileHost;

// A block holding one rectangle from (x0, y0) to (x1, y1).
std::unique_ptr<CBlock> rocknetRectBlock(double x0, double y0, double x1, double y1)
{
    // The entity names that the tests expect come from the file name and the kind, not from this
    // "part".
    auto block = std::make_unique<CBlock>("part");
    auto rect = std::make_unique<CLine>();
    for (const CDPoint p : {CDPoint(x0, y0), CDPoint(x1, y0), CDPoint(x1, y1), CDPoint(x0, y1)})
        rect->AddPt(p);
    // Closing the line supplies the fourth side, so the first corner isn't added twice.
    rect->SetClosed(true);
    block->AddTail(std::move(rect));
    return block;
}

// Corners in order, x0 <= x1 and y0 <= y1, as rocknetBoxOf delivers them.
struct RocknetBox {
    double x0, y0, x1, y1;
};

RocknetBox rocknetBoxOf(const CStroke& s)
{
    const auto box = s.GetBox();
    EXPECT_TRUE(box);
    // EXPECT_TRUE records the failure but goes on, and an ASSERT can't be used in a function that
    // returns a value; the zero box avoids reading an empty optional.
    if (!box)
        return {};
    // The start and end of a box may be any two opposite corners, so they are sorted before the
    // comparison.
    return {std::min(box->start.x, box->end.x), std::min(box->start.y, box->end.y), std::max(box->start.x, box->end.x),
            std::max(box->start.y, box->end.y)};
}

// Gives each test a data folder of its own in the scratch directory, with a library that looks
// there and a host that reads part files and counts its reads. Tests put files first and list or
// load them afterwards.
class RocknetPartsTest : public ::testing::Test {
protected:
    RocknetPartsTest()
    {
        // The function is asked for the folder when the library needs it, and it reads the
        // fixture's member, so the fixture must outlive the library's use of it.
        library.dataFolder = [this] { return data; };
        std::filesystem::create_directories(folder);
        // The 3 is the layer that parts read through this host are expected to be on.
        host.SetProperty(1, 3);
    }
    // A parts file of one rectangle block.
    void putPart(const std::string& name, double x0 = -1, double y0 = 0, double x1 = 1, double y1 = 4)
    {
        CMyObList strokes;
        strokes.AddTail(rocknetRectBlock(x0, y0, x1, y1));
        // Written with the base point at (0, 0), so the rectangle's coordinates come back from the
        // file unchanged.
        WritePartsFile((folder / name).string(), {}, strokes, CDPoint(0, 0));
    }
    // The content "x" is no parts file. That is enough for listing, which goes by names, and a
    // read of it has to fail. ScratchDir takes a path relative to its root, hence the conversion.
    void putEmpty(const std::string& name) { scratch.put(folder.lexically_relative(scratch.path()) / name, "x"); }

    ::tarvek::test_support::ScratchDir scratch;
    // The order of these members matters: data is built from scratch, folder from data, and host
    // takes the registry declared before it.
    std::filesystem::path data = scratch.path() / "data";
    std::filesystem::path folder = data / "DROVA5" / "RocknetParts";
    RocknetLibrary library;
    CommandRegistry registry;
    RocknetFileHost host{registry};
};

TEST(RocknetPartNamesTest, FieldsKindsAndEntityNames)
{
    // Fields are split at # and counted from 0 after the extension is taken off in any case; a
    // name without one is split as it stands. A field before the first or past the last is empty,
    // not an error.
    const struct {
        const char* name;
        int n;
        const char* field;
    } fields[] = {
        {"グリップ#φ16#x.dcp", 0, "グリップ"},
        {"グリップ#φ16#x.dcp", 1, "φ16"},
        {"グリップ#φ16#x.dcp", 2, "x"},
        {"グリップ#φ16#x.dcp", 3, ""},
        {"支柱.dcp", 0, "支柱"},
        {"支柱.dcp", 1, ""},
        {"アンカー#B.DCP", 1, "B"},
        {"a#b", 1, "b"},
        {"a#b", -1, ""},
        {"#", 1, ""},
        {"", 0, ""},
    };
    for (const auto& f : fields)
        EXPECT_EQ(SeparatePartsName(f.name, f.n), f.field) << f.name << " field " << f.n;

    // The whole first field must be the kind's word, so a trailing blank already gives -1. Where
    // kinds share a word the lowest is returned: 0 for clips, 3 for grips.
    const std::pair<const char*, int> kinds[] = {
        {"クロスクリップ#A（主）.dcp", 0},
        {"グリップ#B.dcp", 3},
        {"アンカー.dcp", 5},
        {"結合コイル#x.dcp", 6},
        {"支柱.dcp", 7},
        {"ターンバックル#1.DCP", 8},
        {"ロープ#φ12.dcp", -1},
        {"", -1},
        {"支柱 .dcp", -1},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(GetPartsTypeFromName(name), kind) << name;

    // The kind, not the file, decides the suffix, so one clip file can be named MAIN, SUB or EXT.
    // Fields after the second are dropped, and kinds 5 and 7 get no suffix.
    const struct {
        const char* file;
        int kind;
        const char* entity;
    } entities[] = {
        {"クロスクリップ#φ12.dcp", 1, "クロスクリップ#φ12#SUB"},
        {"クロスクリップ#A#旧型.dcp", 0, "クロスクリップ#A#MAIN"},
        {"クロスクリップ#C.dcp", 2, "クロスクリップ#C#EXT"},
        {"グリップ#A.dcp", 3, "グリップ#A#MAIN"},
        {"グリップ#B.dcp", 4, "グリップ#B#SUB"},
        {"アンカー#x.dcp", 5, "アンカー#x"},
        {"支柱.dcp", 7, "支柱"},
    };
    for (const auto& e : entities)
        EXPECT_EQ(RocknetPartEntityName(e.file, e.kind), e.entity) << e.file;
    for (const char* ext : {".dcp", ".DCP", ".Dcp"})
        EXPECT_TRUE(HasRocknetPartsExtension(std::string("a") + ext)) << ext;
    // The extension needs its dot and has to end the name.
    for (const char* name : {"a.dc", "a.dcpx", "adcp", "dcp"})
        EXPECT_FALSE(HasRocknetPartsExtension(name)) << name;
}

TEST_F(RocknetPartsTest, ListsByKindWithTheSharedLists)
{
    putEmpty("クロスクリップ#φ12.dcp");
    putEmpty("グリップ#A.dcp");
    QueryPartsName(library);
    using Names = std::vector<std::string>;
    // One clip file is offered for kinds 0, 1 and 2 alike, and below one grip file for 3 and 4;
    // the other kinds have files of their own.
    for (int k : {0, 1, 2})
        EXPECT_EQ(library.partsName[k], Names{"クロスクリップ#φ12.dcp"}) << k;
    for (int k : {3, 4})
        EXPECT_EQ(library.partsName[k], Names{"グリップ#A.dcp"}) << k;
    for (int k : {5, 6, 7, 8})
        EXPECT_TRUE(library.partsName[k].empty()) << k;
    EXPECT_EQ(GetPartsPath(library), folder);
}

TEST_F(RocknetPartsTest, ListsSortedByCodePointInAnyCaseAndOnlyParts)
{
    // The rope file has the extension but no kind's word, and the .txt and .bak files have the
    // word but not the extension, so none of the three may be listed.
    for (const char* name : {"クロスクリップ#Ａ.dcp", "クロスクリップ#b.dcp", "クロスクリップ#B.DCP", "支柱.dcp",
                             "ロープ#φ12.dcp", "グリップ#A.txt", "グリップ#A.dcp.bak"})
        putEmpty(name);
    // A directory whose name would pass as an anchor file.
    std::filesystem::create_directories(folder / "アンカー#folder.dcp");
    QueryPartsName(library);
    EXPECT_EQ(library.partsName[0],
              (std::vector<std::string>{"クロスクリップ#B.DCP", "クロスクリップ#b.dcp", "クロスクリップ#Ａ.dcp"}))
        << "B (U+0042) before b (U+0062) before Ａ (U+FF21), whatever the folder's order";
    EXPECT_EQ(library.partsName[7], (std::vector<std::string>{"支柱.dcp"})) << "a kind word alone counts";
    EXPECT_TRUE(library.partsName[3].empty());
    EXPECT_TRUE(library.partsName[5].empty()) << "a folder is no part";
}

TEST(RocknetPartsFolderTest, FoundAsTheUserSpelledIt)
{
    ::tarvek::test_support::ScratchDir scratch;
    // Both folder names differ in case from the ones the fixture uses, and the path returned must
    // carry the spelling found on disk, or it would not open where case counts.
    std::filesystem::create_directories(scratch.path() / "Drova5" / "rocknetparts");
    scratch.put("Drova5/rocknetparts/支柱.dcp", "x");
    RocknetLibrary library;
    library.dataFolder = [&scratch] { return scratch.path(); };
    EXPECT_EQ(GetPartsPath(library), scratch.path() / "Drova5" / "rocknetparts");
    QueryPartsName(library);
    EXPECT_EQ(library.partsName[7], (std::vector<std::string>{"支柱.dcp"}));
}

TEST_F(RocknetPartsTest, NoLinkLeadsOutOfTheDataFolder)
{
    putPart("アンカー#内.dcp");
    scratch.put("outside.dcp", "x");
    std::filesystem::create_symlink(scratch.path() / "outside.dcp", folder / "アンカー#外.dcp");
    // A link as such is allowed; what counts is where it leads, and this one stays inside the
    // folder.
    std::filesystem::create_symlink(folder / "アンカー#内.dcp", folder / "アンカー#リンク.dcp");
    QueryPartsName(library);
    // The link to outside.dcp is missing, and リ (U+30EA) sorts before 内 (U+5185), so the real file
    // is at position 1.
    EXPECT_EQ(library.partsName[5], (std::vector<std::string>{"アンカー#リンク.dcp", "アンカー#内.dcp"}));

    // A link made after the listing is refused at the read.
    std::filesystem::remove(folder / "アンカー#内.dcp");
    // The name that was listed as a real file now leads out of the folder, so a check made only
    // while listing would miss it.
    std::filesystem::create_symlink(scratch.path() / "outside.dcp", folder / "アンカー#内.dcp");
    CCom130Setting s(library);
    EXPECT_EQ(s.CreateParts(host, 5, 1), nullptr);
    EXPECT_NE(s.PartsMessage().find("アンカー#内.dcp"), std::string::npos) << s.PartsMessage();
    // The refusal comes before the reader is called, so nothing of the outside file is read.
    EXPECT_EQ(host.reads, 0);

    // An empty data path must not turn into a relative one that searches the working directory.
    RocknetLibrary nowhere;
    nowhere.dataFolder = [] { return std::filesystem::path(); };
    QueryPartsName(nowhere);
    EXPECT_TRUE(nowhere.partsName[5].empty()) << "no data folder, no parts";
    EXPECT_TRUE(GetPartsPath(nowhere).empty());
}

TEST_F(RocknetPartsTest, ReadsTheBlockNamedByItsFileAndKind)
{
    // Sorts before the B file, so it is position 0 and B is position 1 in the lists of kinds 0, 1
    // and 2.
    putPart("クロスクリップ#A#旧型.dcp");
    putPart("クロスクリップ#B.dcp", -2, -2, 2, 2);
    CCom130Setting s(library);
    const auto part = s.CreateParts(host, 1, 0);
    ASSERT_NE(part, nullptr) << s.PartsMessage();
    EXPECT_EQ(part->GetEntName(), "クロスクリップ#A#SUB") << "the first two fields and the kind's suffix";
    EXPECT_EQ(part->GetLayer(), 3) << "the host's current layer";
    EXPECT_EQ(s.PartsMessage(), "");
    EXPECT_EQ(host.EntityFileVersion(), "") << "the reader takes each file's own version";
    const auto second = s.CreateParts(host, 2, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetEntName(), "クロスクリップ#B#EXT");
    // The corners at -2 and 2 show that the second file was read, not the first one under another
    // name.
    const RocknetBox b = rocknetBoxOf(*second);
    EXPECT_EQ(b.x0, -2.0);
    EXPECT_EQ(b.y1, 2.0);

    // With two clip files the valid positions are 0 and 1. CreateParts refuses -1 too, whereas
    // CreateParts2 takes it as the first file.
    for (int index : {2, -1}) {
        EXPECT_EQ(s.CreateParts(host, 0, index), nullptr) << index;
        EXPECT_NE(s.PartsMessage().find("クロスクリップ"), std::string::npos) << s.PartsMessage();
    }
    // Kinds run from 0 to 8, so 9 has no list at all; kind 7 has one, but it is empty.
    EXPECT_EQ(s.CreateParts(host, 9, 0), nullptr);
    EXPECT_EQ(s.CreateParts(host, 7, 0), nullptr) << "no post file";
    EXPECT_NE(s.PartsMessage().find("支柱"), std::string::npos) << s.PartsMessage();
}

TEST_F(RocknetPartsTest, AnUnreadableFileOrOneWithoutABlockGivesNoPart)
{
    putEmpty("アンカー#壊れ.dcp");
    // A well-formed parts file that starts with a plain line. The block behind it does not count,
    // so the file must give no part.
    CMyObList lines;
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(0, 0));
    line->AddPt(CDPoint(1, 1));
    lines.AddTail(std::move(line));
    lines.AddTail(rocknetRectBlock(0, 0, 1, 1));
    WritePartsFile((folder / "アンカー#線.dcp").string(), {}, lines, CDPoint(0, 0));
    CCom130Setting s(library);
    // 壊 (U+58CA) sorts before 線 (U+7DDA), which makes the unreadable file position 0.
    const struct {
        int index;
        const char* file;
    } cases[] = {{0, "アンカー#壊れ.dcp"}, {1, "アンカー#線.dcp"}};
    for (const auto& c : cases) {
        EXPECT_EQ(s.CreateParts(host, 5, c.index), nullptr) << c.file;
        EXPECT_NE(s.PartsMessage().find((folder / c.file).string()), std::string::npos) << s.PartsMessage();
    }
    // The message still belongs to the last case, the readable file without a leading block, and
    // must say that the block is what it lacks.
    EXPECT_NE(s.PartsMessage().find("ブロック"), std::string::npos) << s.PartsMessage();
}

TEST_F(RocknetPartsTest, PlacedPartsSitOnTheirReferencePoint)
{
    putPart("グリップ#A.dcp"); // the rectangle (-1, 0) to (1, 4)
    putPart("グリップ#B#x.dcp");
    CCom130Setting s(library);
    // The flags choose the point of the part's box that goes to the origin. With 0x404 the top
    // right corner (1, 4) goes there, which gives (-2, -4) to (0, 0). With 0x202 and size 2 the
    // middle (0, 2) goes there and the 2 x 4 box becomes 4 x 8, from (-2, -4) to (2, 4). 0x000
    // leaves the part as it was drawn.
    const struct {
        unsigned flags;
        double size;
        RocknetBox box;
    } cases[] = {
        {0x000, 1.0, {-1, 0, 1, 4}},  {0x102, 1.0, {-1, 0, 1, 4}},  {0x402, 1.0, {-1, -4, 1, 0}},
        {0x202, 1.0, {-1, -2, 1, 2}}, {0x101, 1.0, {0, 0, 2, 4}},   {0x404, 1.0, {-2, -4, 0, 0}},
        {0x200, 1.0, {-1, -2, 1, 2}}, {0x202, 2.0, {-2, -4, 2, 4}}, {0x102, 0.5, {-0.5, 0, 0.5, 2}},
    };
    for (const auto& c : cases) {
        const auto part = s.CreateParts2(host, 3, 0, c.flags, 0.0, c.size);
        ASSERT_NE(part, nullptr);
        const RocknetBox b = rocknetBoxOf(*part);
        EXPECT_NEAR(b.x0, c.box.x0, 1e-12) << std::hex << c.flags << " x " << c.size;
        EXPECT_NEAR(b.y0, c.box.y0, 1e-12) << std::hex << c.flags << " x " << c.size;
        EXPECT_NEAR(b.x1, c.box.x1, 1e-12) << std::hex << c.flags << " x " << c.size;
        EXPECT_NEAR(b.y1, c.box.y1, 1e-12) << std::hex << c.flags << " x " << c.size;
        // The base point is the origin in every case, so a part inserted at a point has its
        // reference point there.
        EXPECT_EQ(part->GetBasePoint(), CDPoint(0, 0));
    }
    // Counter-clockwise: a quarter turn takes (x, y) to (-y, x), so a part
    // standing up from its foot points left (an anchor at a left end).
    const auto turned = s.CreateParts2(host, 3, 0, 0x102, std::numbers::pi / 2, 1.0);
    const RocknetBox t = rocknetBoxOf(*turned);
    // The corners (-1, 0) and (1, 4) turn into (0, -1) and (-4, 1), so x runs from -4 to 0 and y
    // from -1 to 1.
    EXPECT_NEAR(t.x0, -4.0, 1e-12);
    EXPECT_NEAR(t.x1, 0.0, 1e-12);
    EXPECT_NEAR(t.y0, -1.0, 1e-12);
    EXPECT_NEAR(t.y1, 1.0, 1e-12);

    // Chosen by position; no selection takes the first; the name is the
    // file's first two fields with the kind's suffix, whatever follows.
    EXPECT_EQ(s.CreateParts2(host, 4, 1, 0x202, 0.0, 1.0)->GetEntName(), "グリップ#B#SUB");
    EXPECT_EQ(s.CreateParts2(host, 3, -1, 0x202, 0.0, 1.0)->GetEntName(), "グリップ#A#MAIN");
    // One past the two grip files: only the missing selection falls back to the first, not a
    // position out of range.
    EXPECT_EQ(s.CreateParts2(host, 3, 2, 0x202, 0.0, 1.0), nullptr);

    // No size given: the kind's size class.
    library.tables.buhinSize[0][3] = 0;
    // A size of 0.0 leaves the scale to the buhinSize entry for pattern 0 and kind 3, set to class
    // 0 just before.
    const RocknetBox large = rocknetBoxOf(*s.CreateParts2(host, 3, 0, 0x102, 0.0, 0.0));
    EXPECT_NEAR(large.x1 - large.x0, 3.0, 1e-12) << "2 mm x 1.5";
}

TEST_F(RocknetPartsTest, ADrawingLoadsOnlyTheKindsItPlaces)
{
    // Pattern 0 places clips (main, auxiliary), grips (main, auxiliary) and
    // anchors; the end clip, post and turnbuckle are off, the joining coil
    // is never placed.
    putPart("クロスクリップ#A.dcp");
    // The default tables choose position 1 for the auxiliary clip and the auxiliary grip, so each
    // shared list needs a second file.
    putPart("クロスクリップ#B.dcp");
    putPart("グリップ#A.dcp");
    putPart("グリップ#B.dcp");
    // 2 wide and 2 high, so the width and height below start from the same 2.0.
    putPart("アンカー.dcp", -1, 0, 1, 2);
    CCom130Setting s(library);
    ASSERT_TRUE(s.PreparePartsSource(host)) << s.PartsMessage();
    for (int k : {0, 1, 3, 4, 5})
        EXPECT_NE(s.PartsSource(k), nullptr) << k;
    for (int k : {2, 6, 7, 8})
        EXPECT_EQ(s.PartsSource(k), nullptr) << k;
    EXPECT_EQ(s.PartsSource(0)->GetEntName(), "クロスクリップ#A#MAIN");
    EXPECT_EQ(s.PartsSource(1)->GetEntName(), "クロスクリップ#B#SUB") << "file 1 of the shared list";
    EXPECT_EQ(s.PartsSource(5)->GetScale(), 200);

    // The second argument picks the extent, 0 the width and 1 the height, after the size class is
    // applied; the default class leaves it as drawn.
    EXPECT_DOUBLE_EQ(s.GetPartWd(5, 0), 2.0);
    EXPECT_DOUBLE_EQ(s.GetPartWd(5, 1), 2.0);
    library.tables.buhinSize[0][5] = 0;
    EXPECT_DOUBLE_EQ(s.GetPartWd(5, 0), 3.0) << "size class 0: 1.5 times";
    library.tables.buhinSize[0][5] = 2;
    // Class 2 halves it, 2 x 0.5 = 1.0. The table is looked up at each call, so the loaded part
    // needn't be prepared again.
    EXPECT_DOUBLE_EQ(s.GetPartWd(5, 1), 1.0);
    EXPECT_EQ(s.GetPartWd(7, 1), 0.0) << "no post loaded";

    // Once the post is switched on it has to be loaded, and no post file was put in the folder, so
    // the whole preparation fails instead of leaving the post out.
    library.tables.buhinOn[0][7] = 1;
    EXPECT_FALSE(s.PreparePartsSource(host));
    EXPECT_NE(s.PartsMessage().find("支柱"), std::string::npos) << s.PartsMessage();
    // After clearing, no source may remain for any of the nine kinds, including those loaded by
    // the first preparation.
    s.ClearPartsSource();
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(s.PartsSource(k), nullptr) << k;
}

// The factory parts as the CAD program's start installs them: the default
// tables choose the intended file of every kind, and each reads back as a
// block of its drawn size.
TEST_F(RocknetPartsTest, FactoryPartsAndTheDefaultChoices)
{
    EXPECT_EQ(rocknet_test::InstallFactoryRocknetParts(data, library), 9);
    QueryPartsName(library);
    // Indexed by kind, 0 to 8. The three clips sort as A, B, C and the grips as A, B, so a kind's
    // position in its shared list depends on these names.
    const char* const chosen[9] = {"クロスクリップ#A（主）.dcp",
                                   "クロスクリップ#B（補助）.dcp",
                                   "クロスクリップ#C（端部）.dcp",
                                   "グリップ#A（主・吊）.dcp",
                                   "グリップ#B（補助）.dcp",
                                   "アンカー.dcp",
                                   "結合コイル.dcp",
                                   "支柱.dcp",
                                   "ターンバックル.dcp"};
    // Six patterns by nine kinds: each must choose the same file, so a factory part renamed or
    // added in front shifts positions and shows up here.
    for (int p = 0; p < 6; ++p)
        for (int k = 0; k < 9; ++k) {
            const int index = library.tables.kikakuId2[p][k];
            // An ASSERT, because the next line uses the index as a subscript and must not run past
            // the list.
            ASSERT_LT(index, static_cast<int>(library.partsName[k].size())) << p << "/" << k;
            EXPECT_EQ(library.partsName[k][static_cast<std::size_t>(index)], chosen[k]) << p << "/" << k;
        }

    CCom130Setting s(library);
    s.SetPatternID(1, 0); // a pocket type: every part on
    ASSERT_TRUE(s.PreparePartsSource(host)) << s.PartsMessage();
    // Sizes are in paper mm. Kind 6 is left out because preparing a drawing never loads the
    // joining coil; it is read directly at the end.
    const struct {
        int kind;
        double width, height;
        const char* name;
    } parts[] = {
        {0, 1.6, 1.6, "クロスクリップ#A（主）#MAIN"},
        {1, 1.2, 1.2, "クロスクリップ#B（補助）#SUB"},
        {2, 1.2, 1.2, "クロスクリップ#C（端部）#EXT"},
        {3, 1.0, 1.5, "グリップ#A（主・吊）#MAIN"},
        {4, 0.8, 1.2, "グリップ#B（補助）#SUB"},
        {5, 1.0, 2.0, "アンカー"},
        {7, 1.6, 5.0, "支柱"},
        {8, 1.0, 5.0, "ターンバックル"},
    };
    for (const auto& part : parts) {
        ASSERT_NE(s.PartsSource(part.kind), nullptr) << part.kind;
        EXPECT_EQ(s.PartsSource(part.kind)->GetEntName(), part.name);
        EXPECT_NEAR(s.GetPartWd(part.kind, 0), part.width, 1e-9) << part.name;
        EXPECT_NEAR(s.GetPartWd(part.kind, 1), part.height, 1e-9) << part.name;
    }
    // Post and turnbuckle 1 m high each at 1:200.
    EXPECT_NEAR(s.mm2M(s.GetPartWd(7, 1)), 1.0, 1e-12);
    // At 1:200 one paper mm is 0.2 m, so the drawn 5.0 mm gives 5 x 0.2 = 1.0 m.
    EXPECT_NEAR(s.mm2M(s.GetPartWd(8, 1)), 1.0, 1e-12);
    const auto coil = s.CreateParts(host, 6, 0);
    ASSERT_NE(coil, nullptr) << s.PartsMessage();
    EXPECT_EQ(coil->GetEntName(), "結合コイル");
}

} // namespace
} // namespace tarvek::cad::slope
