/*
 * Checks the two drawing tables that MakeAncHyouList and MakeAncTypeHyouList build, down to single
 * lines and texts. The tests fill a CAncArray or CAncTypeArray, choose the visible columns through
 * a CAncSettei, and turn the strokes of the resulting group into strings. Small tables are
 * compared whole with a hand-written list, whatever the drawing order; tables around the limit of
 * 20 entries per block are probed for chosen strings and counts. The frame's upper left corner is
 * (0,0) and y falls downwards, so only the title has a positive y.
 */
#include "cad/slopecommands/engine/anchorplan/AnchorTables.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// Every entity of a table as one line of text, coordinates to 0.01, so that
// the expected tables can be written down by hand.
std::string TablesTestNumber(double v)
{
    char buffer[32];
    const double r = std::round(v * 100.0) / 100.0;
    // %g drops trailing zeros, so 32.50 reads "32.5", and its six significant digits keep both
    // decimals up to 9999.99. A negative zero compares equal to 0.0 and is replaced by plain 0;
    // otherwise it would print as "-0" and fail the string comparison.
    std::snprintf(buffer, sizeof buffer, "%g", r == 0.0 ? 0.0 : r);
    return buffer;
}

std::string TablesTestPoint(const CDPoint& p)
{
    return "(" + TablesTestNumber(p.x) + "," + TablesTestNumber(p.y) + ")";
}

// A text becomes "text <string> (x,y) p<position>", a polyline becomes "line" or "frame" followed
// by its points. Any other stroke becomes "other", which no expected list contains, so a stray
// entity fails the comparison instead of being passed over.
std::vector<std::string> TablesTestDescribe(const CMyObList& group)
{
    std::vector<std::string> out;
    for (const CStroke& s : group) {
        if (const auto* text = dynamic_cast<const CText*>(&s)) {
            // Size and angle are the same for every text described here, so they are checked on
            // the spot and stay out of the string. These have to be EXPECT checks: a fatal ASSERT
            // returns without a value and does not compile in a function that returns one.
            EXPECT_EQ(text->GetWidth(), 3.5);
            EXPECT_EQ(text->GetHeight(), 3.5);
            EXPECT_EQ(text->GetAngle(), 0.0);
            std::string line = "text " + text->GetString() + " " + TablesTestPoint(text->GetOrg()) + " p" +
                               std::to_string(text->GetPosition());
            // Spacing is added only when it is set, so "p14 s4" marks a spread text and a bare
            // "p14" also states that the spacing is 0.
            if (text->GetSpacing() != 0.0)
                line += " s" + TablesTestNumber(text->GetSpacing());
            out.push_back(line);
        } else if (const auto* line = dynamic_cast<const CLine*>(&s)) {
            // Five points are taken as the closed outer rectangle, whose last point repeats the
            // first. Rulings with two points come out as "line".
            std::string d = line->GetSize() == 5 ? "frame" : "line";
            for (const CDPoint& p : line->GetPointArray())
                d += " " + TablesTestPoint(p);
            out.push_back(d);
        } else {
            out.push_back("other");
        }
    }
    return out;
}

// Sorting both sides makes the comparison independent of drawing order. Duplicates are kept, so an
// entity drawn twice still has to be listed twice.
std::vector<std::string> TablesTestSorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Counts the entities that begin with the prefix; rfind with position 0 can match only at the
// start. A prefix also matches longer words, so "text 2" would count "text 20" as well.
long TablesTestCount(const std::vector<std::string>& entities, const std::string& prefix)
{
    return std::count_if(entities.begin(), entities.end(),
                         [&prefix](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

// Needs the whole string, including position and spacing, unlike the prefix match of
// TablesTestCount.
bool TablesTestHas(const std::vector<std::string>& entities, const std::string& entity)
{
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

// With both flag arrays cleared, a table shrinks to the columns that no flag controls: 孔番号 in the
// one, and No, アンカータイプ and 本数 in the other. A test then switches single columns on by index; the
// other settings keep their defaults.
CAncSettei TablesTestNothingShown()
{
    CAncSettei settings;
    settings.m_bAncCadOut.fill(0);
    settings.m_bTypeCadOut.fill(0);
    return settings;
}

// Lengths and soils are left as the constructor sets them, so a test states only the values it
// wants to see in the table.
std::unique_ptr<CAnchor> TablesTestAnchor(int row, int column, int kind, const std::string& hole)
{
    auto a = std::make_unique<CAnchor>(row, column);
    a->m_nKind = kind;
    a->m_strKouNo = hole;
    return a;
}

// --- the 規格一覧表 table ----------------------------------------------------

TEST(AncHyouList, ARowWithHiddenColumnsABlankEditedAnchorAndAZeroTotal)
{
    CAncArray grid;
    grid.m_strKouhou = "SEEE工法";
    grid.m_strKikaku = "F70";
    grid.m_dKajyuu = 300.0; // shown in no column
    // Array order is not column order: column 2 comes first.
    auto blank = TablesTestAnchor(1, 2, kAncHensyu, "A2");
    blank->m_dZentyou = 9.0; // an edited anchor without soil lengths shows marks only
    grid.Add(std::move(blank));
    auto entered = TablesTestAnchor(1, 1, kAncInput, "A1");
    entered->m_dZentyou = 12.345;
    entered->m_dSoil[0] = 5.0;
    grid.Add(std::move(entered));
    // An anchor of kind kAncNone gets no line, which is why the expected table has two anchor
    // lines and not three.
    grid.Add(TablesTestAnchor(1, 3, kAncNone, "A3"));
    // Another row's gravel makes its column shown here, with nothing to total.
    auto other = TablesTestAnchor(2, 1, kAncHokan, "B1");
    other->m_dSoil[1] = 2.0;
    grid.Add(std::move(other));

    CAncSettei settings = TablesTestNothingShown();
    // Flags 0 and 1 add no column. They put the method and the standard's name in parentheses
    // behind the title.
    settings.m_bAncCadOut[0] = 1;  // 工法名
    settings.m_bAncCadOut[1] = 1;  // 規格名
    settings.m_bAncCadOut[7] = 1;  // 全長
    settings.m_bAncCadOut[14] = 1; // only the soils that occur

    // Columns 孔番号 0-20, 全長 20-45, 粘性土・砂質土 45-65, レキ質土 65-80; two
    // anchor lines and the totals line: the lower edge at -18 - 6 x 3.
    const std::vector<std::string> expected = {
        "line (20,0) (20,-36)",
        "line (45,0) (45,-36)",
        "line (65,-6) (65,-36)",
        "line (80,0) (80,-36)",
        "line (0,-18) (80,-18)",
        "line (0,-24) (80,-24)",
        "line (0,-30) (80,-30)",
        "line (0,-30.4) (80,-30.4)",
        "line (45,-6) (80,-6)",
        "frame (0,0) (80,0) (80,-36) (0,-36) (0,0)",
        "text アンカー工規格一覧表 1段目　(SEEE工法　F70) (0,1.8) p8",
        "text 孔番号 (10,-9) p14",
        "text 全長 (32.5,-7) p14",
        "text (テンドン長) (32.5,-11) p14",
        "text (m) (32.5,-15) p14",
        "text 粘性土・ (55,-12) p14",
        "text 砂質土 (55,-16) p14",
        "text レキ質土 (72.5,-14) p14",
        "text 削孔土質 (m) (62.5,-5) p14",
        "text A1 (3,-23) p8",
        "text 12.345 (42,-23) p10",
        "text 5.0 (62,-23) p10",
        "text A2 (3,-29) p8",
        "text － (32.5,-29) p14",
        "text － (55,-29) p14",
        "text － (72.5,-29) p14",
        "text 合計 (10,-35) p14 s4",
        "text 12.345 (42,-35) p10",
        "text 5.0 (62,-35) p10",
    };
    // A cell's text sits 1 above the lower edge of its line and 3 inside the column: A1, in the
    // line from -18 to -24, is at (3,-23), and 12.345, in the column ending at 45, is at x 42.
    // Total lengths have three decimals, soils one. The 9.0 of A2 does not enter the total, which
    // stays 12.345, and the gravel column gets no total text because nothing in row 1 adds to it.
    const auto table = MakeAncHyouList(grid, settings, 1);
    EXPECT_EQ(TablesTestSorted(TablesTestDescribe(*table)), TablesTestSorted(expected));
    ASSERT_TRUE(table->GetExtents().has_value()) << "the extents are set for placing";
}

TEST(AncHyouList, TheSharedColumnsStopAboveTheTotalsAndTheRemarksAreAlwaysWritten)
{
    CAncArray grid;
    grid.m_strYobina = "E5-7";
    // The angle belongs to the whole plan and not to an anchor; the table repeats it in the
    // anchor's line as "45".
    grid.m_nKakudo = 45;
    // Design load and drilling diameter unset: their cells stay empty.
    grid.Add(TablesTestAnchor(4, 1, kAncHokan, ""));
    CAncSettei settings = TablesTestNothingShown();
    settings.m_bAncCadOut[1] = 1; // 規格名, but the name is empty
    settings.m_bAncCadOut[2] = 1; // 呼び名
    settings.m_bAncCadOut[3] = 1; // 設計荷重
    settings.m_bAncCadOut[4] = 1; // 打設角
    settings.m_bAncCadOut[6] = 1; // 備考

    // 孔番号 0-20, 呼び名 20-40, 設計荷重 40-60, 打設角 60-75, 備考 75-95.
    const std::vector<std::string> expected = {
        "line (20,0) (20,-24)",
        "line (40,0) (40,-24)",
        "line (60,0) (60,-24)",
        "line (75,0) (75,-30)",
        "line (95,0) (95,-30)",
        "line (0,-18) (95,-18)",
        "line (0,-24) (95,-24)",
        "line (0,-24.4) (95,-24.4)",
        "frame (0,0) (95,0) (95,-30) (0,-30) (0,0)",
        "text アンカー工規格一覧表 4段目 (0,1.8) p8",
        "text 孔番号 (10,-9) p14",
        "text 呼び名 (30,-9) p14",
        "text 設計荷重 (50,-9) p14",
        "text (kN) (50,-15) p14",
        "text 打設角 (67.5,-9) p14",
        "text (°) (67.5,-15) p14",
        "text 備考 (85,-9) p14 s4",
        "text E5-7 (23,-23) p8",
        "text 45 (72,-23) p10",
        "text  (78,-23) p8",
        "text 合計 (37.5,-29) p14 s16",
    };
    // None of the columns left of 備考 has a total, so 合計 is centred over all of them at 75 / 2 =
    // 37.5. The separators at 20, 40 and 60 therefore end at -24, above the totals line, while the
    // one at 75 runs on to the lower edge at -30.
    const auto table = MakeAncHyouList(grid, settings, 4);
    EXPECT_EQ(TablesTestSorted(TablesTestDescribe(*table)), TablesTestSorted(expected));
}

TEST(AncHyouList, TwentyAnchorsAreOneBlockTwentyOneAreTwo)
{
    const CAncSettei settings = TablesTestNothingShown(); // 孔番号 only: 20 wide
    // 20 is the last count that fits in one block and 21 the first that needs a second, so the
    // pair fixes the limit from both sides.
    for (int count : {20, 21}) {
        SCOPED_TRACE(count);
        CAncArray grid;
        for (int c = 1; c <= count; ++c)
            grid.Add(TablesTestAnchor(3, c, kAncHokan, "No" + std::to_string(c)));
        const std::vector<std::string> e = TablesTestDescribe(*MakeAncHyouList(grid, settings, 3));
        EXPECT_EQ(TablesTestCount(e, "text アンカー工規格一覧表 3段目"), 1) << "the title on the first block only";
        EXPECT_EQ(TablesTestCount(e, "text 孔番号"), count == 20 ? 1 : 2);
        EXPECT_EQ(TablesTestCount(e, "text 合計"), 1);
        // The heights follow from a heading of 18 and lines of 6: 18 + 20 x 6 + 6 = 144 with the
        // totals line, and 18 + 20 x 6 = 138 without it.
        if (count == 20) {
            // 20 anchor lines and the totals line.
            EXPECT_TRUE(TablesTestHas(e, "frame (0,0) (20,0) (20,-144) (0,-144) (0,0)"));
            EXPECT_TRUE(TablesTestHas(e, "line (0,-138.4) (20,-138.4)")) << "the double line";
            EXPECT_TRUE(TablesTestHas(e, "text 合計 (10,-143) p14 s4"));
            EXPECT_TRUE(TablesTestHas(e, "text No20 (3,-137) p8"));
            // One ruling under the heading, one under each of the 20 anchors and the second stroke
            // of the double line make 22.
            EXPECT_EQ(TablesTestCount(e, "line (0,"), 22);
        } else {
            // The first block: 20 lines, no totals; the second 10 to its right.
            EXPECT_TRUE(TablesTestHas(e, "frame (0,0) (20,0) (20,-138) (0,-138) (0,0)"));
            // The ruling under the heading and those under the first 19 anchors make 20. The lower
            // edge of the 20th line is the frame itself, which does not begin with "line".
            EXPECT_EQ(TablesTestCount(e, "line (0,"), 20) << "no double line on the first block";
            // The second block starts at 20 + 10 = 30 and holds one anchor line and the totals
            // line: 18 + 6 + 6 = 30 high.
            EXPECT_TRUE(TablesTestHas(e, "frame (30,0) (50,0) (50,-30) (30,-30) (30,0)"));
            EXPECT_TRUE(TablesTestHas(e, "line (30,-24.4) (50,-24.4)"));
            EXPECT_TRUE(TablesTestHas(e, "text 孔番号 (40,-9) p14"));
            EXPECT_TRUE(TablesTestHas(e, "text No21 (33,-23) p8"));
            EXPECT_TRUE(TablesTestHas(e, "text 合計 (40,-29) p14 s4"));
        }
    }
}

// Row 1 holds only a kAncNone anchor and row 3 does not occur at all. Both give a group with no
// entities, not even a title, although row 2 has an anchor.
TEST(AncHyouList, ARowWithoutAnchorsIsAnEmptyGroup)
{
    CAncArray grid;
    grid.Add(TablesTestAnchor(1, 1, kAncNone, "A1"));
    grid.Add(TablesTestAnchor(2, 1, kAncInput, "B1"));
    EXPECT_EQ(MakeAncHyouList(grid, CAncSettei(), 1)->GetCount(), 0);
    EXPECT_EQ(MakeAncHyouList(grid, CAncSettei(), 3)->GetCount(), 0);
}

// --- the type table -----------------------------------------------------------------

std::unique_ptr<CAncType> TablesTestType(const std::string& name, int count, double zentyou, double drilling,
                                         double clay)
{
    auto t = std::make_unique<CAncType>();
    t->m_strTypeName = name;
    t->m_nHonsu = count;
    t->m_dZentyou = zentyou;
    t->m_dZentyouSum = zentyou * count;
    // An unset drilling length or soil leaves the value and its sum both untouched, so the two
    // agree: either both are set, with sum = value x count, or neither is.
    if (drilling != kUnsetDouble) {
        t->m_dSakukoutyou = drilling;
        t->m_dSakukoutyouSum = drilling * count;
    }
    if (clay != kUnsetDouble) {
        t->m_dSoil[0] = clay;
        t->m_dSoilSum[0] = clay * count;
    }
    return t;
}

TEST(AncTypeHyouList, TwoTypesWithTheirTotalsPerAnchorValuesAndTotalsLine)
{
    CAncTypeArray types;
    types.Add(TablesTestType("12.5m タイプ", 3, 14.0, 11.0, 11.0));
    types.Add(TablesTestType("10.0m タイプ", 2, 11.5, kUnsetDouble, kUnsetDouble));
    CAncSettei settings = TablesTestNothingShown();
    settings.m_bTypeCadOut[0] = 1; // 全長
    settings.m_bTypeCadOut[3] = 1; // 削孔長
    settings.m_bTypeCadOut[4] = 1; // only the soils that occur

    // No 0-10, アンカータイプ 10-45, 本数 45-55, 全長 55-80, 削孔長 80-95,
    // 粘性土・砂質土 95-115; two entries of 12 and the totals line of 6.
    const std::vector<std::string> expected = {
        "line (10,0) (10,-42)",
        "line (45,0) (45,-48)",
        "line (55,0) (55,-48)",
        "line (80,0) (80,-48)",
        "line (95,0) (95,-48)",
        "line (115,-6) (115,-48)",
        "line (0,-18) (115,-18)",
        "line (0,-30) (115,-30)",
        "line (0,-42) (115,-42)",
        "line (0,-42.4) (115,-42.4)",
        "frame (0,0) (115,0) (115,-48) (0,-48) (0,0)",
        "line (95,-6) (115,-6)",
        "text アンカータイプ別集計表 (0,1.8) p8",
        "text ( )内はアンカー1本当たり数量 (115,-49) p2",
        "text No (5,-11) p14",
        "text アンカータイプ (27.5,-9) p14",
        "text (アンカー長) (27.5,-13) p14",
        "text 本数 (50,-9) p14",
        "text (本) (50,-15) p14",
        "text 全長 (67.5,-7) p14",
        "text (テンドン長) (67.5,-11) p14",
        "text (m) (67.5,-15) p14",
        "text 削孔長 (87.5,-9) p14",
        "text (m) (87.5,-15) p14",
        "text 粘性土・ (105,-12) p14",
        "text 砂質土 (105,-16) p14",
        "text 削孔土質 (m) (105,-5) p14",
        "text 1 (8,-26) p10",
        "text 12.5m タイプ (12,-26) p8",
        "text 3 (53,-26) p10",
        "text 42.000 (78.3,-24) p10",
        "text (14.000) (80,-28) p10",
        "text 33.0 (93.3,-24) p10",
        "text (11.0) (95,-28) p10",
        "text 33.0 (113.3,-24) p10",
        "text (11.0) (115,-28) p10",
        "text 2 (8,-38) p10",
        "text 10.0m タイプ (12,-38) p8",
        "text 2 (53,-38) p10",
        "text 23.000 (78.3,-36) p10",
        "text (11.500) (80,-40) p10",
        "text 合計 (22.5,-47) p14 s12",
        "text 5 (53,-47) p10",
        "text 65.000 (78.3,-47) p10",
        "text 33.0 (93.3,-47) p10",
        "text 33.0 (113.3,-47) p10",
    };
    // Each quantity cell shows the sum for the type and below it the value per anchor in
    // parentheses: 3 x 14.0 gives 42.000 over (14.000). The second type has no drilling length and
    // no soil, so those cells stay empty and their totals are the 33.0 of the first type alone.
    // The total length is 42 + 23 = 65.000 and the count 3 + 2 = 5. 合計 spans No and アンカータイプ, so
    // the separator at 10 ends at -42.
    const auto table = MakeAncTypeHyouList(types, settings);
    EXPECT_EQ(TablesTestSorted(TablesTestDescribe(*table)), TablesTestSorted(expected));
    EXPECT_TRUE(table->GetExtents().has_value());
}

TEST(AncTypeHyouList, TwentyTypesAreOneBlockTwentyOneAreTwoNumberedOn)
{
    // Every quantity column hidden: No, アンカータイプ and 本数, 55 wide.
    const CAncSettei settings = TablesTestNothingShown();
    for (int count : {20, 21}) {
        SCOPED_TRACE(count);
        CAncTypeArray types;
        // The types do carry lengths and soils, so a hidden column that was drawn after all would
        // leave a text behind.
        for (int i = 1; i <= count; ++i)
            types.Add(TablesTestType("T" + std::to_string(i), 1, 10.0, 8.0, 8.0));
        const std::vector<std::string> e = TablesTestDescribe(*MakeAncTypeHyouList(types, settings));
        EXPECT_EQ(TablesTestCount(e, "text 合計"), 1);
        // The dot matters in these prefixes: the entry numbers 8 and 10 are written as "text 8 ("
        // and "text 10 (" and must not be counted as quantities.
        EXPECT_EQ(TablesTestCount(e, "text (10.") + TablesTestCount(e, "text (8.") + TablesTestCount(e, "text 10.") +
                      TablesTestCount(e, "text 8."),
                  0)
            << "no quantity is shown";
        if (count == 20) {
            // A type entry is 12 high, so 20 of them end at 18 + 240 = 258, and the totals line
            // brings the frame to 264.
            EXPECT_TRUE(TablesTestHas(e, "frame (0,0) (55,0) (55,-264) (0,-264) (0,0)"));
            EXPECT_TRUE(TablesTestHas(e, "line (0,-258.4) (55,-258.4)")) << "the double line";
            EXPECT_TRUE(TablesTestHas(e, "line (10,0) (10,-258)"));
            // The number of the 20th type is also the text "20"; the position in the 本数 column at
            // the lower edge tells the total apart from it.
            EXPECT_TRUE(TablesTestHas(e, "text 20 (53,-263) p10")) << "the total count";
            EXPECT_EQ(TablesTestCount(e, "text アンカータイプ別集計表"), 1);
        } else {
            EXPECT_TRUE(TablesTestHas(e, "frame (0,0) (55,0) (55,-258) (0,-258) (0,0)"));
            EXPECT_TRUE(TablesTestHas(e, "line (10,0) (10,-258)"));
            // The second block begins at 55 + 10 = 65 and is 18 + 12 + 6 = 36 high.
            EXPECT_TRUE(TablesTestHas(e, "frame (65,0) (120,0) (120,-36) (65,-36) (65,0)"));
            EXPECT_TRUE(TablesTestHas(e, "line (75,0) (75,-30)")) << "No's line stops above the totals";
            EXPECT_TRUE(TablesTestHas(e, "line (65,-30.4) (120,-30.4)"));
            EXPECT_TRUE(TablesTestHas(e, "text 21 (73,-26) p10")) << "the second block numbers on";
            EXPECT_TRUE(TablesTestHas(e, "text 合計 (87.5,-35) p14 s12"));
            EXPECT_TRUE(TablesTestHas(e, "text 21 (118,-35) p10")) << "the count of every block";
            EXPECT_EQ(TablesTestCount(e, "text アンカータイプ別集計表"), 2) << "the title on every block";
            EXPECT_TRUE(TablesTestHas(e, "text ( )内はアンカー1本当たり数量 (55,-259) p2"));
            EXPECT_TRUE(TablesTestHas(e, "text ( )内はアンカー1本当たり数量 (120,-37) p2"));
            EXPECT_EQ(TablesTestCount(e, "line (0,"), 20) << "no double line on the first block";
        }
    }
}

// The default settings show most columns, so the empty result comes from the missing types and not
// from hidden columns.
TEST(AncTypeHyouList, NoTypeIsAnEmptyGroup)
{
    EXPECT_EQ(MakeAncTypeHyouList(CAncTypeArray(), CAncSettei())->GetCount(), 0);
}

} // namespace
} // namespace tarvek::cad::slope
