// The rockfall net's bill of quantities: rows by entity name, rope lengths
// with the fold-back, grips per place, the wire-net area of the main ropes'
// panels, the order of the rows and the drawn table. Expected values are
// worked by hand at 1:200 (1 paper mm = 0.2 m).

#include "cad/slopecommands/engine/rocknet/CCom132Table.h"

#include "cad/slopecommands/tests/rocknet/NetTotalsTestNet.h"

#include "platform/cadcore/Block.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// Adds one part to the list, which takes over ownership. Only the block's own name is counted; the
// line inside carries none and adds no row.
void netQtyAddBlock(CMyObList& list, const std::string& name)
{
    auto block = std::make_unique<CBlock>("part");
    auto member = std::make_unique<CLine>();
    member->AddPt(CDPoint(0, 0));
    member->AddPt(CDPoint(1, 1));
    block->AddTail(std::move(member));
    block->SetScale(200);
    block->SetEntName(name);
    list.AddTail(std::move(block));
}

// Adds a named hatch over a small triangle. Its own area never matters: at 1:200 it covers 2 m²,
// while the net row is worked out from the main ropes.
void netQtyAddHatch(CMyObList& list, const std::string& name)
{
    auto hatch = std::make_unique<CHatch>();
    hatch->AddPt(CDPoint(0, 0));
    hatch->AddPt(CDPoint(10, 0));
    hatch->AddPt(CDPoint(10, 10));
    hatch->Create(nullptr, "_DIAMOND_CROSS", 45.0, 2.0, 0.0);
    hatch->SetScale(200);
    hatch->SetEntName(name);
    list.AddTail(std::move(hatch));
}

// Main ropes of a grid: `columns` vertical ropes `span` m apart, `rows`
// horizontal ones `pitch` m apart, the horizontal ones reaching `ext` m
// beyond each side (ends in the open bound nothing).
void netQtyAddGrid(CMyObList& list, int columns, int rows, double span, double pitch, double ext)
{
    // Ropes enclose one space fewer than their number, so 3 columns 4 m apart are 8 m wide, and a
    // single column or row has extent 0.
    const double w = (columns - 1) * span;
    const double h = (rows - 1) * pitch;
    // Vertical and horizontal ropes have the same name and so add up in one row of the bill.
    for (int i = 0; i < columns; ++i)
        rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#MAIN", i * span, 0.0, i * span, h);
    for (int j = 0; j < rows; ++j)
        rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#MAIN", -ext, j * pitch, w + ext, j * pitch);
}

// Collects the texts in the order they were drawn, which the tests rely on when they pick a cell
// by number. The pointers lead into `list`, so it has to outlive the result.
std::vector<const CText*> netQtyTexts(const CMyObList& list)
{
    std::vector<const CText*> texts;
    for (const CStroke& s : list)
        if (s.GetStrokeType() == stroke_type::kText)
            texts.push_back(static_cast<const CText*>(&s));
    return texts;
}

int netQtyLines(const CMyObList& list)
{
    int n = 0;
    for (const CStroke& s : list)
        n += s.GetStrokeType() == stroke_type::kLine ? 1 : 0;
    return n;
}

TEST(NetQuantityTableTest, NewListIsEmptyWithTheDefaultSettings)
{
    const CCom132table t;
    EXPECT_EQ(t.IsEmpty(), 1);
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(t.m_settings.overlap, 0.3);
    EXPECT_EQ(t.m_settings.topFold, 0.2);
    EXPECT_EQ(t.m_settings.ropeFold, 1.0);
    EXPECT_EQ(t.m_settings.foldOn, 0);
    EXPECT_EQ(t.m_settings.gripsMain, 1);
    EXPECT_EQ(t.m_settings.gripsSub, 1);
}

// Returns the row of a name, taking a free row for a new one. -1 means no row: either the name is
// empty or all 20 rows are in use.
TEST(NetQuantityTableTest, FindOrAddKeysRowsByExactName)
{
    CCom132table t;
    EXPECT_EQ(t.FindOrAdd(""), -1);
    EXPECT_EQ(t.FindOrAdd("ROPE#φ12#MAIN"), 0);
    EXPECT_EQ(t.FindOrAdd("ROPE#φ12#SUB"), 1);
    EXPECT_EQ(t.FindOrAdd("ROPE#φ12#MAIN"), 0);
    EXPECT_EQ(t.FindOrAdd("rope#φ12#MAIN"), 2); // case counts
    EXPECT_EQ(t.GetRowCount(), 3);
    for (int i = 3; i < 20; ++i)
        EXPECT_EQ(t.FindOrAdd("X#" + std::to_string(i)), i);
    EXPECT_EQ(t.GetRowCount(), 20);
    EXPECT_EQ(t.FindOrAdd("another"), -1);
    // A free row met first takes the name.
    t.m_data[1].name.clear();
    // The search runs from the top and stops at the first row that is free or bears the name. X#19
    // also stands in row 19, but the emptied row 1 comes first.
    EXPECT_EQ(t.FindOrAdd("X#19"), 1);
    // Row numbers outside 0 to 19 are ignored, so -1 from `FindOrAdd` may be passed on.
    t.SetEdited(-1, 1);
    t.SetEdited(20, 1);
    t.SetEdited(4, 1);
    EXPECT_EQ(t.m_data[4].edited, 1);
}

TEST(NetQuantityTableTest, ClearKeepsTextsUnitsAndMarks)
{
    CCom132table t;
    // The values are name, kind, quantity, count, text, unit, remark and mark. `Clear` resets the
    // name, the three numbers and the remark; what it keeps lets a recalculation leave the units
    // in place.
    t.m_data[2] = {"A#1", 1, 3.0, 4, "3.0", "本", "note", 1};
    t.Clear();
    EXPECT_EQ(t.m_data[2], (CCom132data{"", 0, 0.0, 0, "3.0", "本", "", 1}));
}

TEST(NetQuantityTableTest, RopesWithFoldBackAddBothEnds)
{
    CMyObList list;
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ16#MAIN", 0, 0, 0, 10);
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ16#MAIN", 4, 0, 4, 10);
    CCom132table t;
    t.m_settings.foldOn = 1;
    t.Collect(&list, 1);
    EXPECT_EQ(t.GetRowCount(), 1);
    EXPECT_EQ(t.m_data[0].name, "ROPE#φ16#MAIN");
    // Each 10 m rope gets 1.0 m at both ends, so 2 x (10 + 2) = 24.
    EXPECT_NEAR(t.m_data[0].quantity, 24.0, 1e-9);
    EXPECT_EQ(t.m_data[0].count, 2);
    EXPECT_EQ(t.m_data[0].kind, 1);
    EXPECT_EQ(t.m_data[0].unit, "m");
    EXPECT_EQ(t.m_data[0].remark, "折返し長 1.0m×2 @ 2本");

    // Without the fold-back only the lengths count.
    t.m_settings.foldOn = 0;
    // Collecting again starts from nothing: 20 is the sum of the two ropes alone, not added to the
    // 24 from before.
    t.Collect(&list, 1);
    EXPECT_NEAR(t.m_data[0].quantity, 20.0, 1e-9);
    EXPECT_EQ(t.m_data[0].remark, "");
}

TEST(NetQuantityTableTest, GripsPerPlaceMultiplyTheirRow)
{
    struct Case {
        int mainPerPlace;
        int subPerPlace;
        int mainCount;
        const char* mainRemark;
        int subCount;
        const char* subRemark;
    };
    // Three MAIN and two SUB grips lie in the drawing, and the ending of the name decides which
    // setting applies. With 4 per place the MAIN row counts 3 x 4 = 12 and its remark names the 3
    // places. Settings of 0 and -3 act like 1: the count is that of the drawing, with no remark.
    const Case cases[] = {
        {4, 1, 12, "1箇所当り4個 @ 3箇所", 2, ""},
        {1, 2, 3, "", 4, "1箇所当り2個 @ 2箇所"},
        {0, -3, 3, "", 2, ""},
    };
    for (const Case& c : cases) {
        CMyObList list;
        for (int i = 0; i < 3; ++i)
            netQtyAddBlock(list, "グリップ#A（主・吊）#MAIN");
        netQtyAddBlock(list, "グリップ#B（補助）#SUB");
        netQtyAddBlock(list, "グリップ#B（補助）#SUB");
        CCom132table t;
        t.m_settings.gripsMain = c.mainPerPlace;
        t.m_settings.gripsSub = c.subPerPlace;
        t.Collect(&list, 1);
        ASSERT_EQ(t.GetRowCount(), 2);
        EXPECT_EQ(t.m_data[0].name, "グリップ#A（主・吊）#MAIN");
        EXPECT_EQ(t.m_data[0].count, c.mainCount) << c.mainPerPlace;
        EXPECT_EQ(t.m_data[0].remark, c.mainRemark);
        EXPECT_EQ(t.m_data[0].unit, "個");
        EXPECT_EQ(t.m_data[1].count, c.subCount) << c.subPerPlace;
        EXPECT_EQ(t.m_data[1].remark, c.subRemark);
    }
}

TEST(NetQuantityTableTest, NetAreaOfPanelsWithTopFoldBack)
{
    struct Case {
        const char* what;
        int columns;
        int rows;
        double area;
    };
    // A 4 m x 10 m panel: 40 + 10 x 0.3 = 43; a top one + (4 + 0.3) x 0.2.
    const Case cases[] = {
        {"two side by side, both on top", 3, 2, 2 * 43.0 + 2 * 0.86},
        {"two stacked, one on top", 2, 3, 2 * 43.0 + 0.86},
        {"the default net, 15 panels, five on top", 6, 4, 649.3},
        {"one rope: no panel", 1, 1, 0.0},
    };
    for (const Case& c : cases) {
        CMyObList list;
        // The horizontal ropes reach 5 m past the sides, and the areas expected show that these
        // open ends form no panel.
        netQtyAddGrid(list, c.columns, c.rows, 4.0, 10.0, 5.0);
        CCom132table t;
        EXPECT_NEAR(t.CalcNetArea(&list), c.area, 1e-6) << c.what;
        // The remark is set in each case, even for the single rope with area 0, and is built from
        // the current settings.
        EXPECT_EQ(t.m_netRemark, "重ねしろ 0.3m  上端折返し 0.2m");
    }
}

TEST(NetQuantityTableTest, OnlyNearlyStraightMainRopesFormPanels)
{
    CMyObList list;
    netQtyAddGrid(list, 3, 2, 4.0, 10.0, 0.0);
    // A slanting main rope across both panels, an auxiliary rope and a
    // hanging one: none cuts a panel.
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#MAIN", 0, 0, 8, 10);
    // Counted as a main rope, this one would halve the left panel, and each further panel adds its
    // own overlap, so the area would change. The same goes for the hanging rope at half height.
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#SUB", 2, 0, 2, 10);
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#HUNG", 0, 5, 8, 5);
    CCom132table t;
    // One panel on top is 43 + 0.86 = 43.86, the same as without the three extra ropes.
    EXPECT_NEAR(t.CalcNetArea(&list), 2 * 43.86, 1e-6);
    // No list counts as no ropes and gives 0.
    EXPECT_EQ(t.CalcNetArea(nullptr), 0.0);
}

TEST(NetQuantityTableTest, NetHatchGetsTheAreaRow)
{
    CMyObList list;
    // The net is put in first and still ends up in the second row, so the order comes from the
    // sorting and not from the drawing.
    netQtyAddHatch(list, "NET#φ3.2×50");
    netQtyAddGrid(list, 3, 2, 4.0, 10.0, 5.0);
    CCom132table t;
    t.Collect(&list, 1);
    ASSERT_EQ(t.GetRowCount(), 2);
    // Ropes before the net.
    EXPECT_EQ(t.m_data[0].name, "ROPE#φ12#MAIN");
    // Three vertical ropes of 10 m and two horizontal ones of 8 + 2 x 5 = 18 m make 66 m.
    EXPECT_NEAR(t.m_data[0].quantity, 3 * 10.0 + 2 * 18.0, 1e-9);
    const CCom132data& net = t.m_data[1];
    EXPECT_EQ(net.name, "NET#φ3.2×50");
    EXPECT_EQ(net.kind, 2);
    // A count of -1 marks a row without a number of pieces; the net is billed by `quantity`.
    EXPECT_EQ(net.count, -1);
    EXPECT_NEAR(net.quantity, 87.72, 1e-6);
    EXPECT_EQ(net.unit, "㎡");
    EXPECT_EQ(net.remark, "重ねしろ 0.3m  上端折返し 0.2m");

    const auto table = t.MakeTable();
    const auto texts = netQtyTexts(*table);
    // Header 5; rope row: label, spec, quantity, unit; net row: label,
    // spec, quantity, unit, remark.
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[9]->GetString(), "金網");
    EXPECT_EQ(texts[10]->GetString(), "φ3.2×50");
    // Quantities are drawn with one decimal: 87.72 becomes 87.7, while the row keeps the full
    // value.
    EXPECT_EQ(texts[11]->GetString(), "87.7");
    EXPECT_EQ(texts[11]->GetPosition(), 10u);
    EXPECT_EQ(texts[12]->GetString(), "㎡");
    EXPECT_EQ(texts[12]->GetPosition(), 14u);
    EXPECT_EQ(texts[13]->GetString(), "重ねしろ 0.3m  上端折返し 0.2m");
}

TEST(NetQuantityTableTest, HatchOfAnotherNameCountsAsItsOwnRowOnly)
{
    CMyObList list;
    netQtyAddHatch(list, "PAINT#1");
    netQtyAddGrid(list, 2, 2, 4.0, 10.0, 0.0);
    CCom132table t;
    t.Collect(&list, 1);
    // No net hatch: the area is worked out and dropped.
    ASSERT_EQ(t.GetRowCount(), 2);
    EXPECT_EQ(t.m_data[0].name, "ROPE#φ12#MAIN");
    EXPECT_EQ(t.m_data[1].name, "PAINT#1");
    // Without the NET name a hatch is an ordinary piece: it is counted, and the area from the
    // ropes is not given to it.
    EXPECT_EQ(t.m_data[1].count, 1);
    EXPECT_EQ(t.m_data[1].quantity, 0.0);
}

TEST(NetQuantityTableTest, SortOrdersRopesNetThenPartsByKind)
{
    CMyObList list;
    // The parts are added in mixed order, so each neighbouring pair in the expected list has to
    // come from the sorting.
    netQtyAddBlock(list, "アンカー#A");
    netQtyAddBlock(list, "クロスクリップ#B（補助）#SUB");
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#SUB", 0, 0, 0, 1);
    netQtyAddBlock(list, "なにか#1");
    netQtyAddHatch(list, "NET#φ2.6×50");
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#HUNG", 0, 0, 0, 1);
    netQtyAddBlock(list, "クロスクリップ#A（主）#MAIN");
    netQtyAddBlock(list, "グリップ#A（主・吊）#MAIN");
    rocknet_test::AddNetTotalsLine(list, "ROPE#φ14#MAIN", 0, 0, 0, 1);
    netQtyAddBlock(list, "クロスクリップ#C（端部）#EXT");
    CCom132table t;
    t.Collect(&list, 1);
    // Ropes go MAIN, HUNG, SUB and clips MAIN, SUB, EXT. A name of no known kind is not put last:
    // it stands right after the net, before the known parts.
    const std::vector<std::string> expected = {"ROPE#φ14#MAIN",
                                               "ROPE#φ12#HUNG",
                                               "ROPE#φ12#SUB",
                                               "NET#φ2.6×50",
                                               "なにか#1",
                                               "クロスクリップ#A（主）#MAIN",
                                               "クロスクリップ#B（補助）#SUB",
                                               "クロスクリップ#C（端部）#EXT",
                                               "グリップ#A（主・吊）#MAIN",
                                               "アンカー#A"};
    ASSERT_EQ(t.GetRowCount(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(t.m_data[i].name, expected[i]) << i;
}

TEST(NetQuantityTableTest, RecalculationKeepsTheUnitsByRow)
{
    CMyObList list;
    for (const char* name : {"ROPE#φ12#MAIN", "ROPE#φ12#SUB", "ROPE#φ12#HUNG"})
        rocknet_test::AddNetTotalsLine(list, name, 0, 0, 0, 2);
    netQtyAddBlock(list, "アンカー#A");
    CCom132table t;
    t.Collect(&list, 1);
    ASSERT_EQ(t.m_data[3].name, "アンカー#A");
    t.m_data[3].unit = "本";
    t.m_data[3].edited = 1;
    // With 0 the units survive and with 1 they are set afresh. The list is unchanged, so the
    // anchor lands in row 3 again and meets its own unit there.
    t.Collect(&list, 0);
    EXPECT_EQ(t.m_data[3].unit, "本");
    EXPECT_EQ(t.m_data[0].unit, "m");
    // The mark of a hand edit is dropped by a recalculation even when the unit is kept.
    EXPECT_EQ(t.m_data[3].edited, 0);
    t.Collect(&list, 1);
    EXPECT_EQ(t.m_data[3].unit, "個");
}

TEST(NetQuantityTableTest, TwentyFirstNameIsDroppedAndCounted)
{
    CMyObList list;
    // The names run from 100 to 120, one more than the 20 rows can take, so the last finds no
    // place.
    for (int i = 0; i < 21; ++i)
        netQtyAddBlock(list, "アンカー#" + std::to_string(100 + i));
    // A second piece with the dropped name. `DroppedNames` stays at 1 because it counts names and
    // not pieces.
    netQtyAddBlock(list, "アンカー#120");
    netQtyAddBlock(list, "アンカー#100");
    netQtyAddBlock(list, ""); // no name: not counted, not dropped
    CCom132table t;
    t.Collect(&list, 1);
    EXPECT_EQ(t.GetRowCount(), 20);
    EXPECT_EQ(t.DroppedNames(), 1);
    EXPECT_EQ(t.m_data[0].name, "アンカー#100");
    EXPECT_EQ(t.m_data[0].count, 2);
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(t.m_data[static_cast<std::size_t>(i)].count, 1) << i;
    // Removes both pieces of the dropped name, leaving exactly 20. The count must start at 0 for
    // each collection, or the earlier 1 would remain.
    list.DeleteIf([](const CStroke& s) { return s.GetEntName() == "アンカー#120"; });
    t.Collect(&list, 1);
    EXPECT_EQ(t.DroppedNames(), 0);
}

TEST(NetQuantityTableTest, EmptyTableDrawsTheHeaderRow)
{
    CCom132table t;
    const auto table = t.MakeTable();
    // Five columns need 6 vertical lines and the header 2 horizontal ones, together 8.
    EXPECT_EQ(netQtyLines(*table), 8);
    int horizontal = 0;
    for (const CStroke& s : *table) {
        if (s.GetStrokeType() != stroke_type::kLine)
            continue;
        const auto& l = static_cast<const CLine&>(s);
        if (l.GetPt(0).y == l.GetPt(1).y) {
            ++horizontal;
            EXPECT_EQ(l.GetLength(), 220.0);
        } else {
            EXPECT_EQ(l.GetLength(), 10.0);
        }
    }
    EXPECT_EQ(horizontal, 2);
    const auto texts = netQtyTexts(*table);
    ASSERT_EQ(texts.size(), 5u);
    const char* headers[] = {"部材", "規格", "合計数量", "単位", "備考"};
    // Each x is the middle of its column: the columns end at 50, 100, 130, 140 and 220, so the
    // third one is centred at 115.
    const double xs[] = {25, 75, 115, 135, 180};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i]->GetString(), headers[i]);
        EXPECT_EQ(texts[i]->GetOrg(), CDPoint(xs[i], -9.0));
        EXPECT_EQ(texts[i]->GetPosition(), 14u);
        EXPECT_EQ(texts[i]->GetFontName(), "ＭＳ ゴシック");
        EXPECT_EQ(texts[i]->GetWidth(), 3.5);
        EXPECT_EQ(texts[i]->GetHeight(), 3.5);
    }
    ASSERT_TRUE(table->GetExtents().has_value());
}

TEST(NetQuantityTableTest, TableRowsCellsAndDerivedUnits)
{
    CCom132table t;
    // Units are left empty where they should be derived from the name. The net has quantity 0.0
    // but still draws it, the post has count -1 and draws "-", and the last row brings its own
    // unit and remark, which are kept.
    t.m_data[0] = {"ROPE#φ12#MAIN", 1, 360.04, 10, "", "", "", 0};
    t.m_data[1] = {"ROPE#φ12#HUNG", 1, 5.0, 1, "", "", "", 0};
    t.m_data[2] = {"アンカー#A", 0, 0.0, 14, "", "", "", 0};
    t.m_data[3] = {"NET#φ2.6×50", 2, 0.0, -1, "", "", "", 0};
    t.m_data[4] = {"支柱", 0, 0.0, -1, "", "", "", 0};
    t.m_data[5] = {"結合コイル#A", 0, 0.0, 3, "", "本", "手入力", 0};
    const auto table = t.MakeTable();
    // Each row adds one horizontal line, while the 6 vertical ones only grow longer: 8 + 6 = 14.
    EXPECT_EQ(netQtyLines(*table), 8 + 6);
    const auto texts = netQtyTexts(*table);
    std::vector<std::string> got;
    for (std::size_t i = 5; i < texts.size(); ++i)
        got.push_back(texts[i]->GetString());
    // A name without # still draws an empty specification cell, but a row without a unit or a
    // remark has no text for it. That is why the post gives three texts and the last row five.
    const std::vector<std::string> expected = {"主ロープ", "φ12",        "360.0",    "m",  "吊りロープ", "φ12",
                                               "5.0",      "m",          "アンカー", "A",  "14",         "個",
                                               "金網",     "φ2.6×50",    "0.0",      "㎡", "支柱",       "",
                                               "-",        "結合コイル", "A",        "3",  "本",         "手入力"};
    EXPECT_EQ(got, expected);
    // Row 0 stands on y = -19, its cells at their columns.
    EXPECT_EQ(texts[5]->GetOrg(), CDPoint(2, -19));
    EXPECT_EQ(texts[6]->GetOrg(), CDPoint(52, -19));
    EXPECT_EQ(texts[7]->GetOrg(), CDPoint(128, -19));
    EXPECT_EQ(texts[8]->GetOrg(), CDPoint(135, -19));
    EXPECT_EQ(texts[5]->GetPosition(), 8u);
    for (const CText* text : texts)
        EXPECT_EQ(text->GetFontName(), "ＭＳ ゴシック");
    // The derived units are stored into the rows.
    EXPECT_EQ(t.m_data[0].unit, "m");
    EXPECT_EQ(t.m_data[2].unit, "個");
    EXPECT_EQ(t.m_data[3].unit, "㎡");
    EXPECT_EQ(t.m_data[4].unit, "");
}

TEST(NetQuantityTableTest, EmptiedRowDoesNotCutOffTheRowsBelow)
{
    CCom132table t;
    t.m_data[0] = {"A#1", 0, 0.0, 1, "", "個", "", 0};
    t.m_data[2] = {"B#2", 0, 0.0, 2, "", "個", "", 1};
    // `GetRowCount` stops at the first free row, so it does not tell how many rows are in use.
    // `MakeTable` has to look at all of them to reach row 2.
    EXPECT_EQ(t.GetRowCount(), 1);
    const auto table = t.MakeTable();
    // Both rows drawn: 4 horizontal and 6 vertical lines.
    EXPECT_EQ(netQtyLines(*table), 10);
    const auto texts = netQtyTexts(*table);
    ASSERT_EQ(texts.size(), 5u + 8u);
    EXPECT_EQ(texts[9]->GetString(), "B");
    // The gap is closed in the drawing: B stands directly below A, at -19 - 10 = -29, and not
    // where its row number would put it.
    EXPECT_EQ(texts[9]->GetOrg(), CDPoint(2, -29));
}

TEST(NetQuantityTableTest, KeptSelectionIsAnOwnedCopy)
{
    NetQuantityLibrary library;
    {
        CMyObList list;
        rocknet_test::AddNetTotalsLine(list, "ROPE#φ12#MAIN", 0, 0, 0, 10);
        const CMyObList* kept = KeepSelection(library, &list);
        ASSERT_NE(kept, nullptr);
        // Different addresses show that the strokes themselves were copied. Had only the list been
        // copied, the kept strokes would be gone once the block ends.
        EXPECT_NE(&kept->GetAt(0), &list.GetAt(0));
    }
    // The copy outlives the selection it was made of.
    ASSERT_NE(library.lastList, nullptr);
    EXPECT_EQ(library.lastList->GetAt(0).GetEntName(), "ROPE#φ12#MAIN");
    // A null selection also drops the copy kept before, so an old selection cannot be taken for
    // the current one.
    EXPECT_EQ(KeepSelection(library, nullptr), nullptr);
    EXPECT_EQ(library.lastList, nullptr);
}

TEST(NetQuantityTableTest, QuantitySettingsTravelThroughTheSharedList)
{
    NetQuantityLibrary library;
    CCom132table own;
    // Each of the six values differs from its default, so a field left out on the way to or from
    // the library would be noticed.
    own.m_settings = {0.5, 0.4, 2.0, 1, 3, 2};
    StoreQuantitySettings(library, own);
    EXPECT_EQ(library.table.m_settings, own.m_settings);
    CCom132table other;
    LoadQuantitySettings(library, other);
    EXPECT_EQ(other.m_settings, (NetQuantitySettings{0.5, 0.4, 2.0, 1, 3, 2}));
}

} // namespace
} // namespace tarvek::cad::slope
