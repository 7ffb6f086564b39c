/*
 * Checks the area tables drawn for blocks of triangles and trapezoids by reading the finished
 * entities back: which texts appear, where they stand, and which lines frame them. A test fills a
 * block array with fixed settings, adds blocks of rows, has the table made, and takes the
 * resulting list apart into texts and lines. The expected positions follow from a cell 20 wide and
 * 6 high, with y running downwards from 0 at the top of the table. Values are compared as printed,
 * trailing blanks included, because the blanks line the numbers up. The cases cover page breaks,
 * totals, brackets, grouped blocks and input that gives no table.
 */
#include "cad/slopecommands/engine/slopearea/AreaTables.h"

#include "cad/slopecommands/engine/slopearea/SlopeBlocks.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The command's factory settings, as far as the table reads them.
void areaFactory(CBlockArray& a)
{
    // With these digits the tests see sides with three decimals, half sums with four and areas
    // with two; bracketed sides have two and their half sums three.
    a.keta1 = {3, 2, 2, 2};
    a.keta2 = {2, 2, 2, 2};
    a.marume = {0, 0, 0, 0};
    a.tan5 = {0, 0, 0, 0};
    // Six columns of 20 make a table 120 wide, and rows are 6 apart; the coordinates in the tests
    // are built on these two sizes.
    a.cellH = 6.0;
    a.cellW = 20.0;
    a.strH = 2.5;
    a.strW = 2.5;
    a.kakkoOn2 = 1;
    a.kakkoDisp2 = 1;
    a.kakkoDisp3 = 0;
    a.cellTytle = 0;
    a.hyouTytleOn = 1;
    a.font = "ＭＳ ゴシック";
    a.charSet = 1;
    // In the checks 11 turns up on the outer lines, 2 on the inner lines and the bracketed values,
    // and 4 on the total.
    a.lType = {11, 2, 11, 2, 4, 2};
    a.maxRow = 20;
}

CTriangle areaTriangle(double a, double b, double c)
{
    return CTriangle(a, b, c);
}

// The first and third lengths are the parallel sides and the second is the height: 2, 3, 4 gives
// (2 + 4) x 3 / 2 = 9.
CTriangle areaTrapezoid(double a, double b, double c)
{
    CTriangle t(a, b, c);
    t.shapeFlag = 1;
    return t;
}

// A group of -1 lets the block stand alone; any other value is the index in the list of the block
// whose table it joins.
CTriangleBlock& areaAddBlock(CBlockArray& list, const std::string& name, const std::vector<CTriangle>& rows,
                             int group = -1, int head = 1)
{
    auto b = std::make_unique<CTriangleBlock>(name);
    b->blockGroup = group;
    b->blockHead = head;
    for (const CTriangle& t : rows)
        b->AddTriangle(t);
    // Taken before the move, since b is null afterwards; the list owns the block from then on.
    CTriangleBlock& ref = *b;
    list.AddBlock(std::move(b));
    return ref;
}

struct AreaText {
    std::string text;
    CDPoint org;
    int layer;
    int lineType;
    unsigned code;
};

// Keeps the order of the list, on which the tests rely when they take the first or last of several
// equal texts.
std::vector<AreaText> areaTexts(const CMyObList& list)
{
    std::vector<AreaText> out;
    for (const CStroke& s : list)
        if (const auto* t = dynamic_cast<const CText*>(&s))
            out.push_back({t->GetString(), t->GetOrg(), t->GetProperty(stroke_property::kLayer),
                           t->GetProperty(stroke_property::kLineType), t->GetPosition()});
    return out;
}

// Compares the whole text, trailing blanks included. The result points into the vector passed in,
// which must therefore outlive it; a temporary will do only where the count is read in the same
// expression.
std::vector<const AreaText*> areaFind(const std::vector<AreaText>& texts, const std::string& s)
{
    std::vector<const AreaText*> out;
    for (const AreaText& t : texts)
        if (t.text == s)
            out.push_back(&t);
    return out;
}

struct AreaLine {
    CDPoint a, b;
    int lineType;
};

std::vector<AreaLine> areaLines(const CMyObList& list)
{
    std::vector<AreaLine> out;
    for (const CStroke& s : list)
        if (const auto* l = dynamic_cast<const CLine*>(&s))
            out.push_back({l->GetPt(0), l->GetPt(1), l->GetProperty(stroke_property::kLineType)});
    return out;
}

// Level lines of the page starting at x0 whose height is y.
std::vector<AreaLine> areaLevelLinesAt(const CMyObList& list, double x0, double y)
{
    std::vector<AreaLine> out;
    // Both ends must lie at the height, and the first point must be at x0, so a line drawn from
    // right to left would not be found.
    for (const AreaLine& l : areaLines(list))
        if (std::fabs(l.a.y - y) < 1e-9 && std::fabs(l.b.y - y) < 1e-9 && std::fabs(l.a.x - x0) < 1e-9)
            out.push_back(l);
    return out;
}

void areaExpectAt(const AreaText& t, double x, double y)
{
    EXPECT_NEAR(t.org.x, x, 1e-9) << t.text;
    EXPECT_NEAR(t.org.y, y, 1e-9) << t.text;
}

TEST(AreaTables, TwoRowsWithFactorySettings)
{
    CBlockArray list;
    areaFactory(list);
    areaAddBlock(list, "A", {areaTriangle(3, 4, 5), areaTriangle(5, 6, 7)});
    const SlopeAreaLayers layers;
    const auto table = MakeAreaTables(list, layers);
    ASSERT_NE(table, nullptr);
    // 21 texts and 12 lines: the block name, six headings, six texts in each of the two rows and
    // two in the total row, then five level lines and seven column lines.
    EXPECT_EQ(table->GetCount(), 33);
    ASSERT_TRUE(table->GetExtents().has_value());

    const auto texts = areaTexts(*table);
    // Centred texts stand at the middle of a column, 20k + 10, and numbers end 0.6 before its
    // right edge, as in 40 - 0.6 = 39.4. Heights lie 0.3 above the lower edge of the row: -12 +
    // 0.3 = -11.7. The second area is the root of 9 x 4 x 3 x 2 = 216, or 14.70, and with 6.00 the
    // total is 20.70.
    const struct {
        const char* text;
        double x, y;
    } expected[] = {
        {"ＮＯ．", 10, -5.7},
        {"Ａ(m)", 30, -5.7},
        {"Ｂ(m)", 50, -5.7},
        {"Ｃ(m)", 70, -5.7},
        {"(A+B+C)/2", 90, -5.7},
        {"面積(㎡)", 110, -5.7},
        {"A", 0, 0.6},
        {"1", 10, -11.7},
        {"3.000 ", 39.4, -11.7},
        {"4.000 ", 59.4, -11.7},
        {"6.0000 ", 99.4, -11.7},
        {"6.00 ", 119.4, -11.7},
        {"2", 10, -17.7},
        {"7.000 ", 79.4, -17.7},
        {"9.0000 ", 99.4, -17.7},
        {"14.70 ", 119.4, -17.7},
        {"合計", 10, -23.7},
        {"20.70 ", 119.4, -23.7},
    };
    for (const auto& e : expected) {
        // The search result points into texts, which stays alive to the end of the test.
        const auto found = areaFind(texts, e.text);
        ASSERT_FALSE(found.empty()) << e.text;
        areaExpectAt(*found.back(), e.x, e.y);
    }
    const AreaText& title = *areaFind(texts, "A").front();
    EXPECT_EQ(title.layer, 5);
    EXPECT_EQ(title.code, 8u);
    const AreaText& total = *areaFind(texts, "20.70 ").front();
    EXPECT_EQ(total.layer, 7);
    EXPECT_EQ(total.lineType, 4);
    EXPECT_EQ(total.code, 10u);
    EXPECT_EQ(areaFind(texts, "ＮＯ．").front()->code, 14u);

    // Row lines 0.3 below each row, the outer bottom below the total row.
    ASSERT_EQ(areaLevelLinesAt(*table, 0, -12.3).size(), 1u);
    EXPECT_EQ(areaLevelLinesAt(*table, 0, -12.3)[0].lineType, 2);
    ASSERT_EQ(areaLevelLinesAt(*table, 0, -24.0).size(), 1u);
    EXPECT_EQ(areaLevelLinesAt(*table, 0, -24.0)[0].lineType, 11);
    EXPECT_NEAR(areaLevelLinesAt(*table, 0, -24.0)[0].b.x, 120, 1e-9);
    // Seven column lines from the bottom to the top, outer ones outer.
    int columnLines = 0;
    for (const AreaLine& l : areaLines(*table)) {
        // Skips the level lines: only an upright line has the same x at both ends.
        if (l.a.x != l.b.x)
            continue;
        ++columnLines;
        EXPECT_NEAR(l.a.y, -24.0, 1e-9);
        EXPECT_NEAR(l.b.y, 0.0, 1e-9);
        EXPECT_EQ(l.lineType, (l.a.x == 0 || l.a.x == 120) ? 11 : 2) << l.a.x;
    }
    EXPECT_EQ(columnLines, 7);
}

TEST(AreaTables, PagesStandSideBySideAndOnlyTheLastCarriesTheTotal)
{
    const struct {
        int rows;
        int pages;
        int cellTytle;
        double pitch; // page pitch in cell widths
    } cases[] = {{25, 3, 0, 6.5}, {20, 2, 0, 6.5}, {25, 3, 5, 7.5}};
    // At ten rows a page, 25 rows need three pages (10 + 10 + 5) and 20 rows need two. With a
    // pitch of 6.5 cells the headings stand at 10, 140 and 270. Each row has an area of 6, so the
    // totals are 150 and 120, taken over all pages. A cellTytle of 5 drops the half sum column.
    for (const auto& c : cases) {
        CBlockArray list;
        areaFactory(list);
        list.maxRow = 10;
        list.cellTytle = c.cellTytle;
        areaAddBlock(list, "A", std::vector<CTriangle>(static_cast<std::size_t>(c.rows), areaTriangle(3, 4, 5)));
        const auto table = MakeAreaTables(list, SlopeAreaLayers{});
        ASSERT_NE(table, nullptr);
        const auto texts = areaTexts(*table);
        const auto heads = areaFind(texts, "ＮＯ．");
        ASSERT_EQ(static_cast<int>(heads.size()), c.pages) << c.rows;
        for (int k = 0; k < c.pages; ++k)
            EXPECT_NEAR(heads[static_cast<std::size_t>(k)]->org.x, k * 20 * c.pitch + 10, 1e-9) << c.rows;
        const auto totals = areaFind(texts, "合計");
        ASSERT_EQ(totals.size(), 1u);
        EXPECT_NEAR(totals[0]->org.x, (c.pages - 1) * 20 * c.pitch + 10, 1e-9);
        EXPECT_EQ(areaFind(texts, c.rows == 25 ? "150.00 " : "120.00 ").size(), 1u);
        // Without the half-perimeter column there is no such heading.
        EXPECT_EQ(areaFind(texts, "(A+B+C)/2").empty(), c.cellTytle == 5);

        AreaTableTotals sums;
        CMyObList more;
        // Pages count from 0, so this asks for the one after the last: the answer is 0 and nothing
        // is added to the list.
        EXPECT_EQ(MakeAreaTablePage(more, list, 10, c.pages, sums, SlopeAreaLayers{}), 0);
        EXPECT_EQ(more.GetCount(), 0);
    }
}

TEST(AreaTables, APageBeforeTheLastEndsWithTheOuterLineInPlaceOfItsLastRowLine)
{
    CBlockArray list;
    areaFactory(list);
    list.maxRow = 10;
    areaAddBlock(list, "A", std::vector<CTriangle>(20, areaTriangle(3, 4, 5)));
    const auto table = MakeAreaTables(list, SlopeAreaLayers{});
    ASSERT_NE(table, nullptr);
    // Ten rows below the heading: the last row's lower edge is -66, its line -66.3.
    const auto bottom = areaLevelLinesAt(*table, 0, -66.3);
    // Exactly one line at this height: the outer line takes the place of the inner one and is not
    // drawn on top of it.
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].lineType, 11);
    int innerRowLines = 0;
    for (const AreaLine& l : areaLines(*table))
        if (l.a.y == l.b.y && l.a.x == 0 && l.lineType == 2)
            ++innerRowLines;
    // Nine for ten rows, since the tenth ends with the outer line. Requiring x = 0 in the loop
    // keeps the second page out of the count.
    EXPECT_EQ(innerRowLines, 9);
    // The second page's ten rows and the total row: bottom at -72.
    EXPECT_EQ(areaLevelLinesAt(*table, 130, -72.0).size(), 1u);
}

TEST(AreaTables, TrapezoidsShowTheirMarkOrDittoBelowAnother)
{
    const struct {
        int maxRow;
        std::vector<std::string> marks;
    } cases[] = {{10, {"台形 ", "〃 ", "台形 "}}, {1, {"台形 ", "台形 ", "台形 "}}};
    for (const auto& c : cases) {
        CBlockArray list;
        areaFactory(list);
        list.maxRow = c.maxRow;
        areaAddBlock(list, "A", {areaTrapezoid(2, 3, 4), areaTrapezoid(2, 3, 4)});
        // Group 0 joins this block to the first one, so its row shares the table and the total of
        // 27.
        areaAddBlock(list, "B", {areaTrapezoid(2, 3, 4)}, 0, 3);
        const auto table = MakeAreaTables(list, SlopeAreaLayers{});
        ASSERT_NE(table, nullptr);
        std::vector<std::string> marks;
        for (const AreaText& t : areaTexts(*table))
            if (t.text == "台形 " || t.text == "〃 ")
                marks.push_back(t.text);
        EXPECT_EQ(marks, c.marks) << c.maxRow;
        EXPECT_EQ(areaFind(areaTexts(*table), "9.00 ").size(), 3u);
        EXPECT_EQ(areaFind(areaTexts(*table), "27.00 ").size(), 1u);
    }
}

TEST(AreaTables, TotalsAddTheRoundedAreasTheTableShows)
{
    CBlockArray list;
    areaFactory(list);
    list.keta1 = {4, 2, 4, 2};
    list.keta2 = {4, 2, 4, 2};
    list.marume = {1, 1, 1, 1};
    // In this setup the numbers carry no trailing blank, so the searches below are for "1.24" and
    // not "1.24 ".
    list.kakkoOn2 = 0;
    // (1.2449 + 1.2449) x 1 / 2 = 1.2449 each: shown 1.24, total 2.48 (2.49 unrounded).
    areaAddBlock(list, "A", {areaTrapezoid(1.2449, 1, 1.2449), areaTrapezoid(1.2449, 1, 1.2449)});
    const auto table = MakeAreaTables(list, SlopeAreaLayers{});
    ASSERT_NE(table, nullptr);
    const auto texts = areaTexts(*table);
    EXPECT_EQ(areaFind(texts, "1.24").size(), 2u);
    EXPECT_EQ(areaFind(texts, "2.48").size(), 1u);
    EXPECT_TRUE(areaFind(texts, "2.49").empty());
}

TEST(AreaTables, BracketedLinesAndTheirTotal)
{
    // The bracketed lengths equal the measured ones, so the two kinds of value differ only in
    // their brackets, digits and layer.
    CTriangle bracketed(3, 4, 5);
    bracketed.kakkoA = 3;
    bracketed.kakkoB = 4;
    bracketed.kakkoC = 5;
    const struct {
        bool secondBracketed;
        int bracketTexts; // texts on the bracket layer
        bool total;
    } cases[] = {{false, 5, false}, {true, 11, true}};
    for (const auto& c : cases) {
        CBlockArray list;
        areaFactory(list);
        // One row a page, so the bracketed total of 6 + 6 = 12 has to be carried over from the
        // first page to the second.
        list.maxRow = 1;
        areaAddBlock(list, "A", {bracketed, c.secondBracketed ? bracketed : areaTriangle(3, 4, 5)});
        const auto table = MakeAreaTables(list, SlopeAreaLayers{});
        ASSERT_NE(table, nullptr);
        const auto texts = areaTexts(*table);
        int onBracketLayer = 0;
        for (const AreaText& t : texts)
            onBracketLayer += t.layer == 8 ? 1 : 0;
        EXPECT_EQ(onBracketLayer, c.bracketTexts) << c.secondBracketed;
        EXPECT_EQ(areaFind(texts, "(12.00)").size(), c.total ? 1u : 0u);
        // Lined up on the right: the bracketed side has one decimal less
        // than the measured one, so one space more.
        const auto side = areaFind(texts, "(3.00) ");
        ASSERT_FALSE(side.empty());
        areaExpectAt(*side.front(), 39.4, -11.7 + 2.5); // the upper half of the row
        EXPECT_EQ(side.front()->lineType, 2);
        EXPECT_EQ(areaFind(texts, "(6.000) ").size(), c.secondBracketed ? 2u : 1u);
        EXPECT_EQ(areaFind(texts, "(6.00)").size(), c.secondBracketed ? 2u : 1u);
    }
}

TEST(AreaTables, LowerBracketsLiftTheMeasuredValuesAboveTheNumber)
{
    CBlockArray list;
    areaFactory(list);
    list.kakkoDisp3 = 1;
    areaAddBlock(list, "A", {areaTriangle(3, 4, 5)});
    const auto table = MakeAreaTables(list, SlopeAreaLayers{});
    ASSERT_NE(table, nullptr);
    const auto texts = areaTexts(*table);
    areaExpectAt(*areaFind(texts, "1").front(), 10, -11.7);
    // Lifted by the text height of 2.5, from -11.7 to -9.2, while the row number keeps its place.
    areaExpectAt(*areaFind(texts, "3.000 ").front(), 39.4, -9.2);
    // Area and total print the same text here, so the first match is the row and the last one the
    // total.
    areaExpectAt(*areaFind(texts, "6.00 ").front(), 119.4, -9.2);
    areaExpectAt(*areaFind(texts, "6.00 ").back(), 119.4, -17.7 + 2.5); // the total too
}

TEST(AreaTables, AMemberBlockGivesItsHeadsWholeTable)
{
    // The member stands before its head in the list: its rows are taken and
    // counted all the same, in block order.
    for (int current : {0, 1}) {
        CBlockArray list;
        areaFactory(list);
        // Group 1 names the head by its index, although that block is only added on the next line.
        areaAddBlock(list, "member", {areaTriangle(3, 4, 5), areaTriangle(3, 4, 5)}, 1, 1);
        areaAddBlock(list, "head", {areaTriangle(5, 6, 7)}, -1, 3);
        list.curBlock = current;
        // The head is found from either block: the member leads to index 1, and the head, having
        // no group, is its own.
        EXPECT_EQ(AreaTableHead(list, current), 1);
        const auto table = MakeAreaTables(list, SlopeAreaLayers{});
        ASSERT_NE(table, nullptr);
        const auto texts = areaTexts(*table);
        EXPECT_EQ(areaFind(texts, "head").size(), 1u) << current;
        EXPECT_TRUE(areaFind(texts, "member").empty()) << current;
        // The numbers run on through both blocks: rows 1 and 2 come from the member and row 3 from
        // the head.
        areaExpectAt(*areaFind(texts, "1").front(), 10, -11.7);
        areaExpectAt(*areaFind(texts, "2").front(), 10, -17.7);
        areaExpectAt(*areaFind(texts, "3").front(), 10, -23.7);
        EXPECT_EQ(areaFind(texts, "26.70 ").size(), 1u) << current; // 6.00 + 6.00 + 14.70
    }
}

TEST(AreaTables, RowsPerPageOutsideTheSettingsRangeAreRefused)
{
    // The values sit just outside the limits at both ends; 500, the largest allowed, is tried
    // after the loop.
    for (int maxRow : {0, -1, 501}) {
        CBlockArray list;
        areaFactory(list);
        list.maxRow = maxRow;
        areaAddBlock(list, "A", {areaTriangle(3, 4, 5)});
        std::string refusal;
        EXPECT_EQ(MakeAreaTables(list, SlopeAreaLayers{}, &refusal), nullptr) << maxRow;
        EXPECT_EQ(refusal, kAreaTableRowsMessage);
        AreaTableTotals sums;
        CMyObList page;
        // The page function does not apply the upper limit itself: with 501 rows a page it still
        // draws the single row and answers 1. It gives nothing only for zero or less, where no
        // page could hold a row.
        EXPECT_EQ(MakeAreaTablePage(page, list, maxRow, 0, sums, SlopeAreaLayers{}), maxRow > 0 ? 1 : 0);
    }
    CBlockArray list;
    areaFactory(list);
    list.maxRow = 500;
    areaAddBlock(list, "A", {areaTriangle(3, 4, 5)});
    EXPECT_NE(MakeAreaTables(list, SlopeAreaLayers{}), nullptr);
}

TEST(AreaTables, SidesThatDoNotCloseShowStarsAndAddNothing)
{
    CBlockArray list;
    areaFactory(list);
    // 1 + 1 is less than 5, so the second row is no triangle. It keeps its place in the table, and
    // the total therefore stands one row lower, at -23.7.
    areaAddBlock(list, "A", {areaTriangle(3, 4, 5), areaTriangle(1, 1, 5)});
    const auto table = MakeAreaTables(list, SlopeAreaLayers{});
    ASSERT_NE(table, nullptr);
    const auto texts = areaTexts(*table);
    EXPECT_EQ(areaFind(texts, "*** ").size(), 1u);
    areaExpectAt(*areaFind(texts, "6.00 ").back(), 119.4, -23.7); // the total of the one good row
}

TEST(AreaTables, NoBlocksOrNoRowsGiveAnEmptyTable)
{
    CBlockArray none;
    areaFactory(none);
    const auto empty = MakeAreaTables(none, SlopeAreaLayers{});
    // Nothing to show gives an empty list, not null; null is kept for refused settings, so a
    // caller can tell the two apart.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetCount(), 0);
    CBlockArray rowless;
    areaFactory(rowless);
    areaAddBlock(rowless, "A", {});
    EXPECT_EQ(MakeAreaTables(rowless, SlopeAreaLayers{})->GetCount(), 0);
}

TEST(AreaTables, HalfPerimeterHeadingsAndANarrowHeading)
{
    // The position in this array is the cellTytle value; the empty heading at 5 is the setting
    // that leaves the column out.
    const char* headings[] = {"(A+B+C)/2", "ｄ", "Ｄ", "ｑ", "Ｑ", ""};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(AreaTableHalfHeading(i), headings[i]);
    // Nine bytes of 2.5 halved are 11.25, wider than a cell of 10: the
    // heading gets 10 / 18 a byte.
    CBlockArray list;
    areaFactory(list);
    list.cellW = 10.0;
    areaAddBlock(list, "A", {areaTriangle(3, 4, 5)});
    const auto table = MakeAreaTables(list, SlopeAreaLayers{});
    int narrow = 0;
    for (const CStroke& s : *table) {
        const auto* t = dynamic_cast<const CText*>(&s);
        if (t != nullptr && t->GetString() == "(A+B+C)/2") {
            EXPECT_DOUBLE_EQ(t->GetWidth(), 10.0 / 18.0);
            ++narrow;
        }
    }
    // Makes sure the heading was found once; without it the width check in the loop could be
    // skipped unnoticed.
    EXPECT_EQ(narrow, 1);
}

} // namespace
} // namespace tarvek::cad::slope
