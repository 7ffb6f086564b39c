// The rockfall net's development drawing from the factory parts: the
// default cover-type net and a pocket-type one counted rope by rope and
// part by part (every expected value worked out by hand from the settings),
// the grip inset by size class, the hatch of a low net, a single horizontal
// rope, and the settings and parts the drawing cannot be built from.
#include "cad/slopecommands/engine/rocknet/CCom132Table.h"
#include "cad/slopecommands/engine/rocknet/NetDrawingBuilder.h"
#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"

#include "platform/cadcore/Block.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadcore/SizeObj.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using rocknet_test::RocknetFileHost;

// Per entity name: how many, and the rope lines' length in field metres.
struct NetbuildTally {
    std::map<std::string, int> count;
    std::map<std::string, double> metres;
};

NetbuildTally netbuildTally(const CMyObList& list, double scale)
{
    NetbuildTally t;
    for (const CStroke& s : list) {
        if (s.GetEntName().empty())
            continue;
        ++t.count[s.GetEntName()];
        if (const auto* line = dynamic_cast<const CLine*>(&s))
            t.metres[s.GetEntName()] += line->GetLength() * scale / 1000.0;
    }
    return t;
}

struct NetbuildBox {
    double x0, y0, x1, y1;
};

NetbuildBox netbuildBoxOf(const CStroke& s)
{
    const auto box = s.GetBox();
    EXPECT_TRUE(box);
    if (!box)
        return {};
    return {std::min(box->start.x, box->end.x), std::min(box->start.y, box->end.y), std::max(box->start.x, box->end.x),
            std::max(box->start.y, box->end.y)};
}

// The first entity of the name.
const CStroke* netbuildFirst(const CMyObList& list, const std::string& name)
{
    for (const CStroke& s : list)
        if (s.GetEntName() == name)
            return &s;
    return nullptr;
}

class NetDrawingBuilderTest : public ::testing::Test {
protected:
    NetDrawingBuilderTest() { rocknet_test::InstallFactoryRocknetParts(data, library); }
    ::tarvek::test_support::ScratchDir scratch;
    std::filesystem::path data = scratch.path() / "data";
    RocknetLibrary library;
    CommandRegistry registry;
    RocknetFileHost host{registry};
    CCom130Setting setting{library};
};

TEST_F(NetDrawingBuilderTest, TheDefaultNetByHand)
{
    std::string why;
    const std::unique_ptr<CMyObList> list = MakeBlockData(setting, host, &why);
    ASSERT_NE(list, nullptr) << why;
    EXPECT_DOUBLE_EQ(setting.m_width, 20.0);
    EXPECT_DOUBLE_EQ(setting.m_height, 30.0);

    const NetbuildTally t = netbuildTally(*list, 200.0);
    // Six verticals of 40 m and four horizontals of 30 m; five vertical
    // auxiliaries of 30 m and three horizontal ones of 20 m.
    const struct {
        const char* name;
        int count;
        double metres;
    } ropes[] = {
        {"ROPE#φ12#MAIN", 10, 360.0},
        {"ROPE#φ12#SUB", 8, 210.0},
    };
    for (const auto& r : ropes) {
        EXPECT_EQ(t.count.at(r.name), r.count) << r.name;
        EXPECT_NEAR(t.metres.at(r.name), r.metres, 1e-9) << r.name;
    }
    // Clips at every crossing: 7 on each of six main verticals and 4 main
    // ones on each of five auxiliaries; 3 auxiliary ones on each auxiliary.
    // Grips: 2 per main rope (10), 2 per auxiliary rope (8); anchors 6 at
    // the heads and 2 per horizontal rope.
    const struct {
        const char* name;
        int count;
    } parts[] = {
        {"クロスクリップ#A（主）#MAIN", 62},
        {"クロスクリップ#B（補助）#SUB", 15},
        {"グリップ#A（主・吊）#MAIN", 20},
        {"グリップ#B（補助）#SUB", 16},
        {"アンカー", 14},
        {"NET#φ2.6×50", 2},
    };
    for (const auto& p : parts)
        EXPECT_EQ(t.count.count(p.name) ? t.count.at(p.name) : 0, p.count) << p.name;
    for (const char* absent : {"ROPE#φ12#HUNG", "クロスクリップ#C（端部）#EXT", "支柱", "ターンバックル", "結合コイル"})
        EXPECT_EQ(t.count.count(absent), 0u) << absent;
    EXPECT_EQ(t.count.size(), 8u);

    // The first vertical main rope runs from (0, 40) down to (0, 0): its
    // foot is the field origin. Its bottom grip stands 0.3 m (1.5 mm) above.
    const auto* rope = dynamic_cast<const CLine*>(netbuildFirst(*list, "ROPE#φ12#MAIN"));
    ASSERT_NE(rope, nullptr);
    const CDPoint origin = rope->GetPt(1);
    EXPECT_NEAR(rope->GetPt(0).y - origin.y, 200.0, 1e-9);
    const NetbuildBox grip = netbuildBoxOf(*netbuildFirst(*list, "グリップ#A（主・吊）#MAIN"));
    EXPECT_NEAR(grip.y0 - origin.y, 1.5, 1e-9);
    EXPECT_NEAR((grip.x0 + grip.x1) / 2 - origin.x, 0.0, 1e-9);
    EXPECT_NEAR(grip.x1 - grip.x0, 1.0, 1e-9);

    // The drawing's extents are centred on the origin.
    const auto box = list->GetMinMax();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->start.x + box->end.x, 0.0, 1e-9);
    EXPECT_NEAR(box->start.y + box->end.y, 0.0, 1e-9);

    // The net's width dimension measures 20 m (20000 mm); nine labels;
    // twelve dimensions: five along the first vertical and the bottom, two
    // of the first auxiliary spacing, three rows, two auxiliary rows.
    int labels = 0;
    int dimensions = 0;
    bool width = false;
    for (const CStroke& s : *list) {
        if (s.GetStrokeType() == stroke_type::kPullout)
            ++labels;
        if (const auto* size = dynamic_cast<const CSizeLine*>(&s)) {
            ++dimensions;
            width = width || size->GetText().GetString() == "20000";
        }
    }
    EXPECT_EQ(labels, 9);
    EXPECT_EQ(dimensions, 12);
    EXPECT_TRUE(width);
}

TEST_F(NetDrawingBuilderTest, APocketTypeHangsItsRopesAboveTurnbucklesAndPosts)
{
    setting.SetPatternID(1, 0);
    const std::unique_ptr<CMyObList> list = MakeBlockData(setting, host);
    ASSERT_NE(list, nullptr) << setting.PartsMessage();
    const NetbuildTally t = netbuildTally(*list, 200.0);
    // Row 3 of the specifications: hanging and main ropes φ14, auxiliary
    // φ12, net φ3.2×50. Hanging ropes 10 m each; vertical mains end at the
    // net's top (30 m); no horizontal auxiliary ropes.
    const struct {
        const char* name;
        int count;
        double metres;
    } ropes[] = {
        {"ROPE#φ14#HUNG", 6, 60.0},
        {"ROPE#φ14#MAIN", 10, 300.0},
        {"ROPE#φ12#SUB", 5, 150.0},
    };
    for (const auto& r : ropes) {
        EXPECT_EQ(t.count.at(r.name), r.count) << r.name;
        EXPECT_NEAR(t.metres.at(r.name), r.metres, 1e-9) << r.name;
    }
    // Main clips only at the two middle crossings (the bottom has end clips,
    // the top turnbuckles), on 6 main and 5 auxiliary verticals; end clips
    // 1 per main vertical, 2 per auxiliary one; grips 2 per hanging rope,
    // vertical and horizontal main; turnbuckles at every head and both top
    // ends; anchors 6 + 3 x 2 + 2.
    const struct {
        const char* name;
        int count;
    } parts[] = {
        {"クロスクリップ#A（主）#MAIN", 22},
        {"クロスクリップ#C（端部）#EXT", 16},
        {"グリップ#A（主・吊）#MAIN", 32},
        {"グリップ#B（補助）#SUB", 10},
        {"支柱", 6},
        {"ターンバックル", 8},
        {"アンカー", 14},
        {"NET#φ3.2×50", 2},
    };
    for (const auto& p : parts)
        EXPECT_EQ(t.count.count(p.name) ? t.count.at(p.name) : 0, p.count) << p.name;
    EXPECT_EQ(t.count.count("クロスクリップ#B（補助）#SUB"), 0u);
    EXPECT_EQ(t.count.count("結合コイル"), 0u);

    // The hanging ropes' dimension says its length; no auxiliary rows to
    // dimension (ten dimensions).
    bool text = false;
    int dimensions = 0;
    for (const CStroke& s : *list)
        if (const auto* size = dynamic_cast<const CSizeLine*>(&s)) {
            ++dimensions;
            text = text || (size->GetTextMode() == 1 && size->GetText().GetString() == "10.0m");
        }
    EXPECT_TRUE(text);
    EXPECT_EQ(dimensions, 10);
}

TEST_F(NetDrawingBuilderTest, EndAnchorsPointOutwards)
{
    const std::unique_ptr<CMyObList> list = MakeBlockData(setting, host);
    ASSERT_NE(list, nullptr);
    const auto* rope = dynamic_cast<const CLine*>(netbuildFirst(*list, "ROPE#φ12#MAIN"));
    ASSERT_NE(rope, nullptr);
    const CDPoint o = rope->GetPt(1);
    // The bottom rope runs from x = -5 to 25 m (-25 to 125 mm); an anchor
    // (1 mm wide, 2 mm long) stands on each end turned a quarter outwards.
    std::vector<NetbuildBox> ends;
    for (const CStroke& s : *list)
        if (s.GetEntName() == "アンカー") {
            const NetbuildBox b = netbuildBoxOf(s);
            if (std::abs((b.y0 + b.y1) / 2 - o.y) < 1e-9)
                ends.push_back(b);
        }
    ASSERT_EQ(ends.size(), 2u);
    const struct {
        double x0, x1;
    } expected[] = {{-27.0, -25.0}, {125.0, 127.0}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(ends[i].x0 - o.x, expected[i].x0, 1e-9) << i;
        EXPECT_NEAR(ends[i].x1 - o.x, expected[i].x1, 1e-9) << i;
        EXPECT_NEAR(ends[i].y1 - ends[i].y0, 1.0, 1e-9) << i;
    }
}

TEST_F(NetDrawingBuilderTest, ALineTypeOutsideTheHostsListDrawsAsTheFirst)
{
    ASSERT_NE(host.GetLineTypes(), nullptr);
    const int types = host.GetLineTypes()->GetSize();
    ASSERT_GT(types, 2);
    const struct {
        int table;
        int drawn;
    } cases[] = {{1, 1}, {types - 1, types - 1}, {types, 0}, {-1, 0}, {2147483647, 0}};
    for (const auto& c : cases) {
        library.tables.ltype[0][1] = c.table;
        const std::unique_ptr<CMyObList> list = MakeBlockData(setting, host);
        ASSERT_NE(list, nullptr);
        // The vertical main ropes and every part take the value.
        EXPECT_EQ(netbuildFirst(*list, "ROPE#φ12#MAIN")->GetLineType(), c.drawn) << c.table;
        EXPECT_EQ(netbuildFirst(*list, "アンカー")->GetLineType(), c.drawn) << c.table;
    }
}

TEST_F(NetDrawingBuilderTest, LargeMainGripsAreInsetFurther)
{
    library.tables.buhinSize[0][kRocknetPartGripMain] = 0;
    const std::unique_ptr<CMyObList> list = MakeBlockData(setting, host);
    ASSERT_NE(list, nullptr);
    const auto* rope = dynamic_cast<const CLine*>(netbuildFirst(*list, "ROPE#φ12#MAIN"));
    ASSERT_NE(rope, nullptr);
    const NetbuildBox grip = netbuildBoxOf(*netbuildFirst(*list, "グリップ#A（主・吊）#MAIN"));
    EXPECT_NEAR(grip.y0 - rope->GetPt(1).y, 2.25, 1e-9);
    EXPECT_NEAR(grip.x1 - grip.x0, 1.5, 1e-9);
    EXPECT_NEAR(grip.y1 - grip.y0, 2.25, 1e-9);
}

TEST_F(NetDrawingBuilderTest, ALowNetsHatchShrinksAndOneRowHasNoHeight)
{
    // Two rows 5 m apart: H = 5, the patches at half size, 2.75 m along the
    // edge and 3.25 m into the net (13.75 and 16.25 mm at 1:200).
    setting.m_countH = 2;
    setting.m_spanH = 5.0;
    std::unique_ptr<CMyObList> list = MakeBlockData(setting, host);
    ASSERT_NE(list, nullptr);
    int patches = 0;
    for (const CStroke& s : *list)
        if (const auto* hatch = dynamic_cast<const CHatch*>(&s)) {
            ++patches;
            const NetbuildBox b = netbuildBoxOf(hatch->GetOutline());
            EXPECT_NEAR(b.x1 - b.x0, 13.75, 1e-9);
            EXPECT_NEAR(b.y1 - b.y0, 16.25, 1e-9);
            EXPECT_FALSE(hatch->GetHatchLines().empty());
            EXPECT_EQ(hatch->GetPatternName(), "_DIAMOND_CROSS");
        }
    EXPECT_EQ(patches, 2);

    // One horizontal rope: no height, no auxiliary horizontals, and only
    // the two left dimensions of the first vertical (no row dimensions).
    setting.m_countH = 1;
    list = MakeBlockData(setting, host);
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(setting.m_height, 0.0);
    const NetbuildTally t = netbuildTally(*list, 200.0);
    EXPECT_EQ(t.count.at("ROPE#φ12#MAIN"), 7); // six verticals, one horizontal
    EXPECT_EQ(t.count.at("ROPE#φ12#SUB"), 5);  // vertical auxiliaries only
    int vertical = 0;
    for (const CStroke& s : *list)
        if (const auto* size = dynamic_cast<const CSizeLine*>(&s))
            if (size->GetPoints()[0].x == size->GetPoints()[1].x)
                ++vertical;
    EXPECT_EQ(vertical, 2);
}

TEST_F(NetDrawingBuilderTest, SettingsADrawingCannotBeBuiltFromAreRefusedBeforeAnyRead)
{
    const struct {
        const char* what;
        void (*spoil)(CCom130Setting&);
    } cases[] = {
        {"scale 0", [](CCom130Setting& s) { s.m_scale = 0.0; }},
        {"vertical spacing 0", [](CCom130Setting& s) { s.m_spanV = 0.0; }},
        {"horizontal spacing negative", [](CCom130Setting& s) { s.m_spanH = -10.0; }},
        {"extension negative", [](CCom130Setting& s) { s.m_extTop = -1.0; }},
        {"too many ropes", [](CCom130Setting& s) { s.m_countV = 1001; }},
        {"negative count", [](CCom130Setting& s) { s.m_countH = -1; }},
        {"spacing no number", [](CCom130Setting& s) { s.m_spanV = std::nan(""); }},
    };
    for (const auto& c : cases) {
        CCom130Setting s(library);
        c.spoil(s);
        std::string why;
        host.reads = 0;
        EXPECT_EQ(MakeBlockData(s, host, &why), nullptr) << c.what;
        EXPECT_EQ(why, kRocknetBadSettingsText) << c.what;
        EXPECT_EQ(host.reads, 0) << c.what;
    }
    // 1000 ropes and extensions of 0 are fine.
    EXPECT_FALSE(CheckNetSettings(setting));
    setting.m_countV = 1000;
    setting.m_extV = 0.0;
    EXPECT_FALSE(CheckNetSettings(setting));
}

TEST_F(NetDrawingBuilderTest, AMissingPlacedPartFailsTheDrawingAndNamesTheKind)
{
    library.tables.kikakuId2[0][kRocknetPartAnchor] = 5; // beyond the one anchor file
    std::string why;
    EXPECT_EQ(MakeBlockData(setting, host, &why), nullptr);
    EXPECT_EQ(why.rfind(kRocknetBuildFailedText, 0), 0u) << why;
    EXPECT_GT(why.size(), std::string(kRocknetBuildFailedText).size());
    // Switched off, the anchor needs no file.
    library.tables.buhinOn[0][kRocknetPartAnchor] = 0;
    EXPECT_NE(MakeBlockData(setting, host), nullptr);
}

TEST_F(NetDrawingBuilderTest, TheDefaultNetsQuantityRows)
{
    const std::unique_ptr<CMyObList> list = MakeBlockData(setting, host);
    ASSERT_NE(list, nullptr);
    // 15 panels of 4 x 10 m, each with its height x the 0.3 m overlap; the
    // five top ones also (4 + 0.3) x the 0.2 m top fold-back:
    // 15 x (40 + 3) + 5 x 0.86 = 649.3 m2.
    const struct {
        const char* name;
        int kind;
        double quantity;
        int count;
    } rows[] = {
        {"ROPE#φ12#MAIN", kNetQuantityLength, 360.0, 10},
        {"ROPE#φ12#SUB", kNetQuantityLength, 210.0, 8},
        {"NET#φ2.6×50", kNetQuantityArea, 649.3, -1},
        {"クロスクリップ#A（主）#MAIN", kNetQuantityPieces, 0.0, 62},
        {"クロスクリップ#B（補助）#SUB", kNetQuantityPieces, 0.0, 15},
        {"グリップ#A（主・吊）#MAIN", kNetQuantityPieces, 0.0, 20},
        {"グリップ#B（補助）#SUB", kNetQuantityPieces, 0.0, 16},
        {"アンカー", kNetQuantityPieces, 0.0, 14},
    };
    for (int grips : {1, 2}) {
        SCOPED_TRACE(grips);
        CCom132table table;
        table.m_settings.gripsMain = grips;
        table.m_settings.gripsSub = grips;
        table.Collect(list.get(), 1);
        EXPECT_EQ(table.GetRowCount(), 8);
        for (const auto& r : rows) {
            const auto row = std::find_if(table.m_data.begin(), table.m_data.end(),
                                          [&](const CCom132data& d) { return d.name == r.name; });
            ASSERT_NE(row, table.m_data.end()) << r.name;
            EXPECT_EQ(row->kind, r.kind) << r.name;
            const bool grip = std::string(r.name).rfind("グリップ", 0) == 0;
            if (r.kind == kNetQuantityPieces)
                EXPECT_EQ(row->count, grip ? r.count * grips : r.count) << r.name;
            else
                EXPECT_NEAR(row->quantity, r.quantity, 0.05) << r.name;
        }
    }
}

TEST_F(NetDrawingBuilderTest, TheQuantityTableCountsTheGivenDrawingOrBuildsOne)
{
    NetQuantityLibrary quantities;
    const std::unique_ptr<CMyObList> drawing = MakeBlockData(setting, host);
    ASSERT_NE(drawing, nullptr);
    const int entities = drawing->GetCount();
    const std::unique_ptr<CMyObList> counted = MakeHyouData(setting, quantities, host, drawing.get());
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(drawing->GetCount(), entities);
    const std::unique_ptr<CMyObList> built = MakeHyouData(setting, quantities, host, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetCount(), counted->GetCount());
    // No drawing can be built: no table.
    setting.m_scale = 0.0;
    std::string why;
    EXPECT_EQ(MakeHyouData(setting, quantities, host, nullptr, &why), nullptr);
    EXPECT_EQ(why, kRocknetBadSettingsText);
}

} // namespace
} // namespace tarvek::cad::slope
