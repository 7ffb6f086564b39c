// The drawing file: the header as the old and current versions lay it out,
// every entity kind back equal, the crib-frame tables, and damaged files.
#include "platform/cadhost/engine/DvxFile.h"

#include "platform/cadhost/engine/EntityRecords.h"
#include "platform/cadhost/engine/OpenDrawing.h"
#include "platform/cadhost/tests/EveryKindFixture.h"

#include "common/ArchiveStream.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Text.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvek::cad {
namespace {

std::string DvxTestBytes(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes)
        out.push_back(static_cast<char>(b));
    return out;
}

TEST(DvxFile, ANewDrawingStartsWithItsVersionTextAndEndsWithTheCribFrameBlock)
{
    const std::string bytes = WriteDvxBytes(DrawingData());
    ASSERT_GT(bytes.size(), 40u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 30);
    EXPECT_EQ(bytes.substr(1, 30), "DROVA5 ver6.00 DATE 2015/10/01");
    // Five empty texts, then the paper list: one sheet, the first active.
    EXPECT_EQ(bytes.substr(31, 13), DvxTestBytes({0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The last bytes: one table "法枠延長 1" (CP932), kind -1, three zero
    // counts and no frames.
    const std::string tail =
        DvxTestBytes({1,    0, 0, 0, 10, 0x96, 0x40, 0x98, 0x67, 0x89, 0x84, 0x92, 0xB7, 0x20, 0x31, 0xFF, 0xFF, 0xFF,
                      0xFF, 0, 0, 0, 0,  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0});
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

// An old-layout file built field by field as the version lays it out, with
// one point mark at (100, 50) and one line type.
struct DvxOldLineType {
    int pattern;
    int width;
    std::uint32_t print;
};

std::string DvxOldFile(const std::string& versionText, int code, const std::vector<DvxOldLineType>& types)
{
    ArchiveWriter w;
    w.WriteString(versionText);
    const bool emptyVersion = versionText.empty();
    for (int i = emptyVersion ? 1 : 0; i < 5; ++i)
        w.WriteString(std::string(1, static_cast<char>('A' + i)));
    if (code >= 600) {
        w.WriteInt32(1);
        w.WriteInt32(0);
    }
    w.WriteDouble(841);
    w.WriteDouble(594);
    w.WriteDouble(10);
    w.WriteInt32(2);
    if (code >= 600) {
        w.WriteDouble(-420.5);
        w.WriteDouble(-297);
        w.WriteString("用紙設定-1");
    }
    for (double v : {1.0, 2.0, 3.0, 4.0})
        w.WriteDouble(v);
    w.WriteInt32(0);
    for (int table = 0; table < (code < 300 ? 2 : 1); ++table) {
        w.WriteInt32(static_cast<int>(types.size()));
        for (const DvxOldLineType& t : types) {
            w.WriteString("線");
            w.WriteInt32(t.pattern);
            w.WriteInt32(t.width);
            w.WriteUInt32(t.print);
            if (code >= 300)
                w.WriteUInt32(t.print);
            if (code >= 113) {
                w.WriteDouble(0.25);
                w.WriteInt32(0);
                for (int k = 0; k < 8; ++k)
                    w.WriteDouble(0);
            }
        }
    }
    // Our records as their second format laid them out (text styles after
    // the layers, nothing of SXF), which a reader of every later format reads.
    w.WriteString(kEntityRecordsTag);
    w.WriteInt32(2);
    w.WriteInt32(0); // no line-type extras: the header's line types stand
    WriteLayerRecords(w, CLayerActivation());
    w.WriteInt32(0); // no text styles
    CMyObList list;
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, CDPoint(100, 50));
    list.AddTail(std::move(mark));
    WriteEntityList(w, list, false);
    WriteEntityList(w, CMyObList(), false);
    if (code >= 600)
        w.WriteInt32(0);
    return w.take();
}

CDPoint DvxFirstPoint(const DrawingData& d)
{
    return static_cast<const CPointMark&>(d.Manage().GetStrokeList().GetAt(0)).GetPoint();
}

TEST(DvxFile, AnEmptyFirstTextReadsAsTheCurrentVersionWithTextOneEmpty)
{
    const auto d = ReadDvxBytes(DvxOldFile("", 600, {{0, 1, 0}}), "a.dvx");
    EXPECT_EQ(d->versionText, "DROVA5 ver6.00 DATE 2015/10/01");
    EXPECT_EQ(d->settings.current_version_use_for_ocx, 600);
    EXPECT_EQ(d->texts, (std::array<std::string, 5>{"", "B", "C", "D", "E"}));
    EXPECT_EQ(d->paperOrigin, CDPoint(1, 2));
    EXPECT_EQ(d->realOrigin, CDPoint(3, 4));
}

struct DvxShiftCase {
    const char* version;
    int code;
    CDPoint expected;
};

TEST(DvxFile, EntitiesUpToVersion500MoveByMinusHalfTheSheet)
{
    const DvxShiftCase cases[] = {
        {"DROVA5 ver5.00 DATE 2003/01/01", 500, {100 - 420.5, 50 - 297}},
        {"DROVA5 ver5.01 DATE 2004/01/01", 501, {100, 50}},
        {"DROVA5 ver4.00 DATE 2005/06/08", 400, {100 - 420.5, 50 - 297}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const auto d = ReadDvxBytes(DvxOldFile(c.version, c.code, {{0, 3, 0}}), "a.dvx");
        EXPECT_EQ(d->settings.current_version_use_for_ocx, c.code);
        EXPECT_EQ(DvxFirstPoint(*d), c.expected);
        EXPECT_EQ(d->texts[0], "A");
        // Saved again in its own layout and read back: the same place, and
        // no crib-frame block below 6.00 (the reader would find extra bytes).
        const auto again = ReadDvxBytes(WriteDvxBytes(*d), "b.dvx");
        EXPECT_EQ(DvxFirstPoint(*again), c.expected);
        EXPECT_EQ(again->versionText, c.version);
    }
}

struct DvxColourCase {
    std::uint32_t print;
    std::uint32_t display;
};

TEST(DvxFile, Version250DerivesDisplayColoursAndMultipliesWidths)
{
    const DvxColourCase colours[] = {
        {0xFF0000, 0xFFFF00}, // blue prints, cyan shows
        {0x0000FF, 0x0000FF}, // red stays red
        {0x000000, 0xFFFFFF}, {0x008000, 0x00FF00}, {0x123456, 0x123456},
    };
    std::vector<DvxOldLineType> types;
    for (const auto& c : colours)
        types.push_back({0, 1, c.print});
    const auto d = ReadDvxBytes(DvxOldFile("DROVA5 ver2.50 DATE 1999/01/01", 250, types), "old.dvx");
    ASSERT_EQ(d->lineTypes.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d->lineTypes.GetLtype(i)->GetDispColor(), colours[i].display) << i;
        EXPECT_EQ(d->lineTypes.GetLtype(i)->GetWidth(), 3) << i;
    }
    // Written in the 2.50 layout the width is 1 again, and reads back as 3.
    const std::string bytes = WriteDvxBytes(*d);
    const auto again = ReadDvxBytes(bytes, "old.dvx");
    EXPECT_EQ(again->lineTypes.GetLtype(0)->GetWidth(), 3);
    EXPECT_EQ(again->lineTypes.GetLtype(1)->GetDispColor(), 0x0000FFu);
}

TEST(DvxFile, FilesBelow113TakeTheDashesOfTheirPattern)
{
    const auto d = ReadDvxBytes(DvxOldFile("DROVA5 ver1.04 DATE 1998/03/17", 104, {{1, 1, 0}}), "old.dvx");
    const auto segments = d->lineTypes.GetLtype(0)->GetSegments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0], 10.5);
    EXPECT_EQ(segments[1], 2.1);
}

TEST(DvxFile, TheHeaderLayersAndCribFrameTablesComeBack)
{
    DrawingData d;
    d.texts = {"一", "平面図", "三", "四", "五"};
    d.papers.Add(CPaperSpec("A1 横", 841, 594, 7, 1));
    d.papers.SetActiveId(1);
    d.paperOrigin = CDPoint(-10, 20.5);
    d.realOrigin = CDPoint(12345.678, -9876.5);
    d.lineTypes.AddLineType(CLineType2("赤破線", 1, 4, 0x0000FF, 0x0000FF, 0));
    // Ten dashes and the display colour switch: beyond the header's record.
    const double dashes[10] = {5, 1, 1, 1, 2, 1, 1, 1, 3, 1};
    d.lineTypes.AddLineType(CLineType2("長い鎖線", 4, 2, 0.35, 0x00FFFF, 0x00FFFF, 10, dashes, 1));
    d.layers.SetLayerName(7, "基礎", "KISO");
    // A character CP932 lacks goes in the Unicode-tagged form.
    d.layers.SetLayerName(9, "€単価", "EUR");
    d.layers.SetVisible(7, 0);
    d.layers.SetEnable(8, 0);
    d.layers.SetDependLinetypeId(7, 5);
    d.layers.SetActive(7);
    d.com105.AddData();
    d.com105.datas[0].lengths.push_back({"1", "3.50", "(3.45)", 1, "BALLOON-1"});
    d.com105.datas[0].lengths.push_back({"2", "4.00", "", 0, ""});
    d.com105.datas[0].nKind = 2;
    d.com105.datas[0].nKoushiten = 12;
    d.com105.datas[0].nMainAnc = 6;
    d.com105.datas[0].nSubAnc = 3;

    const auto back = ReadDvxBytes(WriteDvxBytes(d), "t.dvx");
    EXPECT_EQ(back->texts, d.texts);
    EXPECT_EQ(back->papers, d.papers);
    EXPECT_EQ(back->paperOrigin, d.paperOrigin);
    EXPECT_EQ(back->realOrigin, d.realOrigin);
    EXPECT_EQ(back->lineTypes, d.lineTypes);
    EXPECT_EQ(back->layers, d.layers);
    EXPECT_EQ(back->com105, d.com105);
}

TEST(DvxFile, EveryEntityKindComesBackEqual)
{
    DrawingData d;
    CMyObList list;
    for (auto& [name, stroke] : test_support::EveryKindStrokes())
        list.AddTail(std::move(stroke));
    d.Manage().AddTailList(list);
    const auto back = ReadDvxBytes(WriteDvxBytes(d), "kinds.dvx");
    const CMyObList& a = d.Manage().GetStrokeList();
    const CMyObList& b = back->Manage().GetStrokeList();
    ASSERT_EQ(b.GetCount(), a.GetCount());
    for (int i = 0; i < a.GetCount(); ++i) {
        SCOPED_TRACE(test_support::DescribeStroke(a.GetAt(i)).substr(0, 40));
        EXPECT_EQ(test_support::DescribeStroke(b.GetAt(i)), test_support::DescribeStroke(a.GetAt(i)));
        EXPECT_EQ(test_support::DrawnCalls(b.GetAt(i)), test_support::DrawnCalls(a.GetAt(i)));
    }
}

// Two blocks on one definition share it again after a list is read (the
// definition written whole with the first, by its number with the second),
// each with its turn and scales; an attribute keeps its tag, prompt, flags,
// kind and its text's style.
TEST(DvxFile, BlocksShareTheirDefinitionAndAttributesKeepTheirTags)
{
    auto def = std::make_shared<CBlock>("POST");
    auto line = std::make_unique<CLine>();
    line->AddPt({0, 0});
    line->AddPt({0, 10});
    def->AddTail(std::move(line));
    CText text("0", CDPoint(1, 5), 2, 2, 0, 0, 8);
    text.SetStyleName("JIS");
    auto attdef = std::make_unique<CAttribute>(text, "NO");
    attdef->SetPrompt("番号");
    attdef->SetAttributeFlags(CAttribute::kVerify);
    attdef->SetDefinition(true);
    def->AddTail(std::move(attdef));
    CMyObList list;
    const double turns[] = {0.5, -1.25};
    for (double turn : turns) {
        auto placed = std::make_unique<CBlock>(*def);
        placed->SetInsert({def, turn, 2.0, -3.0});
        list.AddTail(std::move(placed));
    }
    ArchiveWriter out;
    WriteEntityList(out, list, false);
    const std::string bytes = out.take();
    ArchiveReader in(bytes);
    CMyObList back;
    ReadEntityList(in, back);
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(back.GetCount(), 2);
    const auto& first = dynamic_cast<const CBlock&>(back.GetAt(0));
    const auto& second = dynamic_cast<const CBlock&>(back.GetAt(1));
    ASSERT_NE(first.GetInsert().definition, nullptr);
    EXPECT_EQ(first.GetInsert().definition, second.GetInsert().definition);
    EXPECT_EQ(first.GetInsert().definition->GetBlockName(), "POST");
    EXPECT_EQ(first.GetInsert().angle, 0.5);
    EXPECT_EQ(second.GetInsert().angle, -1.25);
    EXPECT_EQ(second.GetInsert().scaleX, 2.0);
    EXPECT_EQ(second.GetInsert().scaleY, -3.0);
    const auto& a = dynamic_cast<const CAttribute&>(second.GetAt(1));
    EXPECT_EQ(a.GetTag(), "NO");
    EXPECT_EQ(a.GetPrompt(), "番号");
    EXPECT_EQ(a.GetAttributeFlags(), CAttribute::kVerify);
    EXPECT_TRUE(a.IsDefinition());
    EXPECT_EQ(a.GetString(), "0");
    EXPECT_EQ(a.GetStyleName(), "JIS");
    EXPECT_EQ(a.GetOrg(), CDPoint(1, 5));
}

// A block that names a definition the list has not given is refused at the
// number, as is a number below -1.
TEST(DvxFile, ABlockNamingADefinitionNotGivenIsRefusedAtTheNumber)
{
    // A list of one block "B" at (0, 0) of no members, up to its definition's
    // number.
    const auto block = [](ArchiveWriter& out) {
        out.WriteCount(1);
        out.WriteInt32(18); // a block, record version 2
        out.WriteInt32(2);
        out.WriteUInt32(0); // attribute, group, line type, layer, scale, fill, name
        for (int v : {0, 0, 0, 1, -1})
            out.WriteInt32(v);
        out.WriteString("");
        out.WriteString("B");
        out.WriteDouble(0);
        out.WriteDouble(0);
        out.WriteInt32(0);
        out.WriteCount(0);
    };
    ArchiveWriter head;
    block(head);
    const std::size_t at = head.take().size();
    for (const int number : {1, 5, -2}) {
        SCOPED_TRACE(number);
        ArchiveWriter out;
        block(out);
        out.WriteInt32(number);
        const std::string bytes = out.take();
        ArchiveReader in(bytes);
        CMyObList list;
        try {
            ReadEntityList(in, list);
            ADD_FAILURE() << "read";
        } catch (const ArchiveError& e) {
            EXPECT_EQ(e.offset(), at) << e.what();
        }
    }
}

// A file of our first records' format, saved before texts kept their slant
// and direction, dimensions their gaps, leaders their text's place along the
// shelf and blocks their figure kind, opens as it did: every text upright
// along its baseline, no gaps, the texts at the shelf's end, no figure kind,
// and no SXF title block.
TEST(DvxFile, AFileOfTheFirstRecordsOpensWithNoneOfTheLaterDetails)
{
    const std::string path =
        (std::filesystem::path(TARVEK_SOURCE_DIR) / "platform/cadhost/tests/data/dvx/every-kind-first-records.dvx")
            .string();
    const auto d = ReadDvxFile(path);
    int texts = 0, sizes = 0, leaders = 0, blocks = 0;
    for (const CStroke& s : d->Manage().GetStrokeList()) {
        if (const auto* t = dynamic_cast<const CText*>(&s)) {
            ++texts;
            EXPECT_FALSE(t->IsVertical());
            EXPECT_EQ(t->GetSlant(), 0.0);
        } else if (const auto* size = dynamic_cast<const CSizeLine*>(&s)) {
            ++sizes;
            EXPECT_EQ(size->GetGap(0), 0.0);
            EXPECT_EQ(size->GetGap(1), 0.0);
            EXPECT_FALSE(size->GetText().IsVertical());
        } else if (const auto* leader = dynamic_cast<const CPulloutLine*>(&s)) {
            ++leaders;
            EXPECT_EQ(leader->GetTextInset(), 0.0);
        } else if (const auto* block = dynamic_cast<const CBlock*>(&s)) {
            ++blocks;
            EXPECT_EQ(block->GetInsert().figureKind, 0);
            EXPECT_FALSE(block->GetInsert().onNoLayer);
        }
    }
    EXPECT_GT(texts, 0);
    EXPECT_GT(sizes, 0);
    EXPECT_GT(leaders, 0);
    EXPECT_GT(blocks, 0);
    EXPECT_TRUE(d->sxfFonts.empty());
    EXPECT_FALSE(d->sxfTitleBlock.has_value());
    EXPECT_TRUE(d->sxfFigureTitleBlocks.empty());
}

TEST(DvxFile, ErasedEntitiesUndoIdsAndTheSelectionAreNotSaved)
{
    DrawingData d;
    std::vector<CStroke*> held;
    for (int i = 0; i < 3; ++i) {
        auto mark = std::make_unique<CPointMark>();
        mark->SetPoint(0, CDPoint(i, 0));
        held.push_back(&d.Manage().AddTail(std::move(mark)));
    }
    held[0]->SetAddID(3);
    held[0]->SetSnap(1);
    d.Manage().EraseStroke(*held[1]);
    const auto back = ReadDvxBytes(WriteDvxBytes(d), "e.dvx");
    ASSERT_EQ(back->Manage().GetStrokeList().GetCount(), 2);
    const CStroke& first = back->Manage().GetStrokeList().GetAt(0);
    EXPECT_EQ(DvxFirstPoint(*back), CDPoint(0, 0));
    EXPECT_EQ(first.GetAddID(), 0);
    EXPECT_EQ(first.GetSnap(), 0);
}

TEST(DvxFile, AnOriginalProgramsFileIsRefusedByName)
{
    // Its header is as ours; what follows the line types is not our tag.
    std::string bytes = DvxOldFile("DROVA5 ver6.00 DATE 2015/10/01", 600, {{0, 1, 0}});
    const std::string tag = kEntityRecordsTag;
    const std::size_t at = bytes.find(tag) - 1;
    bytes[at + 1] = 'X';
    try {
        ReadDvxBytes(bytes, "/data/old.dvx");
        FAIL() << "read";
    } catch (const CadFileError& e) {
        EXPECT_EQ(e.path(), "/data/old.dvx");
        const std::string what = e.what();
        EXPECT_NE(what.find("元のプログラムの形式"), std::string::npos) << what;
        EXPECT_NE(what.find("位置 " + std::to_string(at)), std::string::npos) << what;
    }
}

// A small drawing of a few kinds, for the damage table.
std::string DvxSmallFile()
{
    DrawingData d;
    CMyObList list;
    auto all = test_support::EveryKindStrokes();
    for (std::size_t i = 0; i < all.size(); i += 4)
        list.AddTail(std::move(all[i].second));
    d.Manage().AddTailList(list);
    d.com105.datas[0].lengths.push_back({"1", "3.50", "(3.45)", 1, "B"});
    return WriteDvxBytes(d);
}

std::size_t DvxErrorOffset(const CadFileError& e)
{
    const std::string what = e.what();
    const std::size_t at = what.find("位置 ");
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? 0 : std::stoul(what.substr(at + std::string("位置 ").size()));
}

// A version text gives a version code from its eleventh character on
// whatever stands before; only ours of a layout we know is read, any other
// is refused at offset 0 before the rest is taken in a layout it may not
// have.
TEST(DvxFile, OnlyVersionTextsOfKnownLayoutsAreRead)
{
    const struct {
        const char* text;
        int code;
        bool read;
    } cases[] = {
        {"DROVA5 ver6.00 DATE 2015/10/01", 600, true},
        {"DROVA5 ver6.00", 600, true},
        {"DROVA5 ver1.04 DATE 1998/03/17", 104, true},
        {"XROVA5 ver6.00 DATE 2015/10/01", 600, false},
        {"DROVA5 ver6.01 DATE 2016/01/01", 601, false}, // a later layout
        {"DROVA5 ver9.99", 999, false},
        {"DROVA5 ver6.001", 600, false},
        {"DROVA5 ver 6.0", 600, false},
        {"DROVA5 ver6", 600, false},
        {"drova5 ver6.00", 600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string bytes = DvxOldFile(c.text, c.code, {{0, 1, 0}});
        if (c.read) {
            EXPECT_EQ(ReadDvxBytes(bytes, "v.dvx")->versionText, c.text);
            continue;
        }
        try {
            ReadDvxBytes(bytes, "v.dvx");
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("図面ファイルを読み込めません: v.dvx (位置 0: 図面ファイルの版「") + c.text +
                          "」は読めません)");
        }
    }
}

TEST(DvxFile, EveryTruncationIsAnErrorAtOrBeforeTheCut)
{
    const std::string whole = DvxSmallFile();
    ASSERT_NO_THROW(ReadDvxBytes(whole, "w.dvx"));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        try {
            ReadDvxBytes(std::string_view(whole).substr(0, n), "cut.dvx");
            ADD_FAILURE() << "cut at " << n << " was read";
        } catch (const CadFileError& e) {
            EXPECT_LE(DvxErrorOffset(e), n) << e.what();
        }
    }
}

struct DvxDamageCase {
    const char* name;
    std::size_t offset; // of the int32 overwritten
    std::int32_t value;
};

TEST(DvxFile, DamagedCountsAndNumbersAreErrorsNamingTheirOffset)
{
    const std::string whole = DvxSmallFile();
    // The paper count follows the 31-byte version text and five empty texts.
    const std::size_t paperCount = 36;
    const std::size_t tag = whole.find(kEntityRecordsTag) - 1;
    // After the tag, its format and the nine line types' extra records (12
    // bytes each, and the 2 + 2 + 4 + 6 dashes of the dotted, dashed and
    // chain lines).
    const std::size_t layerCount = tag + 1 + std::string(kEntityRecordsTag).size() + 4 + 4 + 9 * 12 + 14 * 8;
    // After the last layer's export name, its three values, the count of no
    // text styles and the SXF record of none (its version, no fonts, no
    // sheet title block, no figure title blocks).
    const std::size_t entityCount = whole.rfind("LAYER255") + 8 + 12 + 4 + 16;
    const DvxDamageCase cases[] = {
        {"paper count huge", paperCount, 0x7FFFFFFF},
        {"paper count negative", paperCount, -1},
        {"paper count zero", paperCount, 0},
        {"active paper outside", paperCount + 4, 3},
        {"layer count above 256", layerCount, 257},
        {"active layer outside", layerCount + 4, 256},
        {"entity count huge", entityCount, 0x40000000},
        {"entity kind unknown", entityCount + 4, 99},
        {"entity record version unknown", entityCount + 8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = whole;
        for (int k = 0; k < 4; ++k)
            bytes[c.offset + static_cast<std::size_t>(k)] =
                static_cast<char>((static_cast<std::uint32_t>(c.value) >> (8 * k)) & 0xFF);
        try {
            ReadDvxBytes(bytes, "d.dvx");
            ADD_FAILURE() << "read";
        } catch (const CadFileError& e) {
            const std::size_t at = DvxErrorOffset(e);
            EXPECT_TRUE(at == c.offset || at + 4 == c.offset || at + 8 == c.offset) << e.what();
        }
    }
}

TEST(DvxFile, EveryFlippedByteIsReadOrRefusedNeverACrash)
{
    const std::string whole = DvxSmallFile();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string bytes = whole;
        bytes[i] = static_cast<char>(bytes[i] ^ 0xA5);
        try {
            ReadDvxBytes(bytes, "f.dvx");
        } catch (const CadFileError&) {
        }
    }
}

TEST(DvxFile, AFailedLoadLeavesTheOpenDrawingAsItWas)
{
    tarvek::test_support::ScratchDir dir;
    const std::string good = (dir.path() / "good.dvx").string();
    const std::string bad = (dir.path() / "bad.dvx").string();
    DrawingData saved;
    auto mark = std::make_unique<CPointMark>();
    mark->SetPoint(0, CDPoint(7, 8));
    saved.Manage().AddTail(std::move(mark));
    WriteDvxFile(saved, good);
    {
        std::ofstream out(bad, std::ios::binary);
        out << WriteDvxBytes(saved).substr(0, 100);
    }

    CommandRegistry registry;
    OpenDrawing open(registry, nullptr);
    open.Replace(ReadDvxFile(good), good);
    EXPECT_THROW(open.Replace(ReadDvxFile(bad), bad), CadFileError);
    EXPECT_THROW(open.Replace(ReadDvxFile((dir.path() / "none.dvx").string()), "x"), CadFileError);
    EXPECT_EQ(open.Path(), good);
    ASSERT_EQ(open.Data().Manage().GetLiveCount(), 1);
    EXPECT_EQ(DvxFirstPoint(open.Data()), CDPoint(7, 8));
}

TEST(DvxFile, AFailedSaveLeavesTheOldFileWhole)
{
    tarvek::test_support::ScratchDir dir;
    const std::string path = (dir.path() / "a.dvx").string();
    DrawingData d;
    WriteDvxFile(d, path);
    const std::string before = WriteDvxBytes(d);
    // A text that is not UTF-8 cannot be written.
    d.texts[0] = "\xFF";
    EXPECT_THROW(WriteDvxFile(d, path), CadFileError);
    std::ifstream in(path, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace tarvek::cad
