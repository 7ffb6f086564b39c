// The reaction-body rate editor's product list and its back-fill grid: the
// list order and pages, the grid laid out from the section's counts, the one
// thickness list shown in every block, and cells the section does not hold.

#include "estimate/engine/editors/ReactionBodyRates.h"

#include "estimate/engine/BugaLayout.h"
#include "estimate/engine/EstimateMarkers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::estimate {
namespace reaction_body_rates_test {

// Checks how list positions lead to products and pages, and how the back-fill grid maps columns
// and rows to a section's lists. The product map turns a list position into a product index, which
// then gives the name and page. For the grid, Section builds a record whose values spell out their
// own position, so a text read back tells which element the cell reached. The row of a thickness
// block decides the type of its outputs, while the size row follows the type shown. All three
// blocks share one thickness list, and edits go directly into the section passed in.
TEST(ReactionBodyProducts, FullEditingListsGraspAfterEsconAndBackFillLast)
{
    const std::vector<std::string> expected = {"現場打ち反力体(吹付枠除く)",
                                               "吹付枠",
                                               "PCフレーム",
                                               "PUC受圧板",
                                               "フィットフレーム",
                                               "FFU受圧板",
                                               "スーパーメタルフレーム",
                                               "ACRフレーム",
                                               "GET受圧板",
                                               "コアラ受圧板",
                                               "RCクロアブロック",
                                               "KIT受圧板",
                                               "D&S円形受圧板",
                                               "アンカーパネル",
                                               "AS鋼製受圧板",
                                               "ASRC受圧板",
                                               "ESCON受圧板",
                                               "GRASP(1)",
                                               "GRASP(2)",
                                               "ざぶとんわく裏込め工"};
    const std::vector<int> map = BuildProductMap(false);
    // ASSERT, because the loop below indexes the expected names by the map's length.
    ASSERT_EQ(map.size(), expected.size());
    for (std::size_t i = 0; i < map.size(); ++i)
        EXPECT_EQ(std::string(GetProductName(map[i])), expected[i]) << "position " << i;

    // Position, product index and page are three different numbers: position 17 leads through the
    // map to an entry on page 8, position 7 to one on page 11.
    EXPECT_EQ(ReactionBodyProducts()[static_cast<std::size_t>(map[17])].Page, 8);  // GRASP(1)
    EXPECT_EQ(ReactionBodyProducts()[static_cast<std::size_t>(map[7])].Page, 11);  // ACR
    EXPECT_EQ(ReactionBodyProducts()[static_cast<std::size_t>(map[19])].Page, 19); // back-fill

    EXPECT_EQ(BuildProductMap(true), std::vector<int>{19});
    // An index just past the last product, or a negative one, gives an empty name and does not
    // fail.
    EXPECT_EQ(GetProductName(20), "");
    EXPECT_EQ(GetProductName(-1), "");
}

TEST(ReactionBodyProducts, NoEntryLeadsToAWithdrawnPage)
{
    // Goes through the product list itself and not through a map, so an entry that a map leaves
    // out is checked too.
    for (const auto& p : ReactionBodyProducts()) {
        EXPECT_NE(p.Page, 4);
        EXPECT_NE(p.Page, 5);
        EXPECT_NE(p.Page, 10);
    }
}

// A section of `thick` thicknesses and `sizes` sizes: thickness i holds
// 10 + i, type t's size j 100 t + j, its output (i, j) 1000 t + 10 i + j.
typBUGA_ZABUTON Section(int thick, int sizes)
{
    typBUGA_ZABUTON z;
    // The Max fields hold the highest index, so three thicknesses are stored as 2.
    z.intThickMax = static_cast<std::int16_t>(thick - 1);
    z.intSizeMax = static_cast<std::int16_t>(sizes - 1);
    z.sglThick.resize(static_cast<std::size_t>(thick));
    for (int i = 0; i < thick; ++i)
        z.sglThick[static_cast<std::size_t>(i)] = static_cast<float>(10 + i);
    for (int t = 0; t < 3; ++t) {
        auto& k = z.Kind[static_cast<std::size_t>(t)];
        k.sglSize.resize(static_cast<std::size_t>(sizes));
        // The outer index is the size and the inner one the thickness, the reverse of the (i, j)
        // order used in the formula above. For type 1, size 3 and thickness 2 the element is
        // [3][2] and holds 1000 + 20 + 3 = 1023. Values stay distinct only up to ten sizes: with
        // more, size 10 of one thickness would equal size 0 of the next.
        k.sglDayQty.assign(static_cast<std::size_t>(sizes), std::vector<float>(static_cast<std::size_t>(thick)));
        for (int j = 0; j < sizes; ++j) {
            k.sglSize[static_cast<std::size_t>(j)] = static_cast<float>(100 * t + j);
            for (int i = 0; i < thick; ++i)
                k.sglDayQty[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
                    static_cast<float>(1000 * t + 10 * i + j);
        }
    }
    return z;
}

TEST(BackFillGrid, LaidOutFromTheCounts)
{
    struct Case {
        int thick, sizes;
        int rows, cols;
        int firstRowOfSquare;
    };
    // The expected numbers follow from three heading rows, three blocks of at least 8 rows, one
    // thickness column and at least 5 size columns. Ten thicknesses and six sizes give 3 + 3 * 10
    // = 33 rows and 1 + 6 = 7 columns, and the square block starts at 4 + 2 * 10 = 24. Smaller
    // sections keep the minimum of 27 by 6.
    const Case cases[] = {
        {3, 5, 27, 6, 20},  // the design's grid
        {8, 5, 27, 6, 20},  // full
        {10, 6, 33, 7, 24}, // more than the design holds
        {1, 1, 27, 6, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thick << " x " << c.sizes);
        const typBUGA_ZABUTON z = Section(c.thick, c.sizes);
        const BackFillLayout layout = BackFillLayoutOf(z);
        EXPECT_EQ(layout.Rows(), c.rows);
        EXPECT_EQ(layout.Cols(), c.cols);
        EXPECT_EQ(layout.FirstRow(2), c.firstRowOfSquare);
        // The last thickness and size of the square type land in the grid.
        const int lastRow = layout.FirstRow(2) + c.thick - 1;
        // Column 1 holds the thicknesses, so size j stands in column j + 2 and the last one in
        // column sizes + 1.
        const int lastCol = c.sizes + 1;
        // For 3 by 5 this is column 6, row 22, and the text is 2000 + 20 + 4 = 2024. For 10 by 6
        // it is the bottom right corner of the grid, holding 2095.
        EXPECT_EQ(BackFillText(z, 2, lastCol, lastRow), std::to_string(2000 + 10 * (c.thick - 1) + (c.sizes - 1)));
        EXPECT_EQ(BackFillText(z, 2, 1, lastRow), std::to_string(10 + c.thick - 1));
        EXPECT_EQ(BackFillText(z, 2, lastCol, 2), std::to_string(200 + c.sizes - 1));
    }
}

TEST(BackFillGrid, ThreeThicknessesFillThreeRowsOfEachBlockAndLeaveTheRestEmptyAndLocked)
{
    const typBUGA_ZABUTON z = Section(3, 5);
    for (int t = 0; t < 3; ++t) {
        for (int i = 0; i < 8; ++i) {
            // Blocks are 8 rows apart and start at rows 4, 12 and 20, even though just 3 of the 8
            // rows are filled.
            const int row = 8 * t + 4 + i;
            // The shown type stays 0 while the rows run through all three blocks, so the type
            // found must come from the row. Column 3 is size 1, hence the 1 at the end of the
            // expected output.
            const BackFillCell cell = BackFillCellAt(z, 0, 3, row);
            SCOPED_TRACE(testing::Message() << "row " << row);
            if (i < 3) {
                EXPECT_EQ(cell.Kind, BackFillCellKind::Output);
                EXPECT_EQ(cell.Type, t);
                EXPECT_EQ(BackFillText(z, 0, 3, row), std::to_string(1000 * t + 10 * i + 1));
            } else {
                EXPECT_EQ(cell.Kind, BackFillCellKind::Unused);
                EXPECT_EQ(BackFillText(z, 0, 3, row), "");
                // Works on a copy, so that the section itself stays as the reference for the
                // comparison.
                typBUGA_ZABUTON edited = z;
                EXPECT_FALSE(SetBackFillText(edited, 0, 3, row, "5"));
                EXPECT_TRUE(edited == z);
                BackFillLimits limits{};
                EXPECT_FALSE(BackFillCellLimits(z, 0, 3, row, limits));
            }
        }
    }
}

TEST(BackFillGrid, SizeRowAndVisibleRowsFollowTheShownType)
{
    const typBUGA_ZABUTON z = Section(3, 5);
    // The same row 2 gives 200 for type 2 and, in the next check, 4 for the last size of type 0:
    // here the shown type picks the list.
    EXPECT_EQ(BackFillText(z, 2, 2, 2), "200");
    EXPECT_EQ(BackFillText(z, 0, 6, 2), "4");
    EXPECT_EQ(BackFillText(z, 1, 1, 1), "モルタルの平均厚さ\n(cm)");
    EXPECT_EQ(BackFillText(z, 1, 2, 1), "受圧板寸法 L");
    EXPECT_EQ(BackFillText(z, 1, 4, 3), "cm以下");

    // "スクエアタイプ": rows 1 to 3 and 20 to 27 only.
    for (int row = 1; row <= 27; ++row)
        EXPECT_EQ(BackFillRowShown(z, 2, row), row <= 3 || row >= 20) << row;
}

TEST(BackFillGrid, AThicknessEditedInOneBlockIsWhatEveryBlockShowsAndKeeps)
{
    typBUGA_ZABUTON z = Section(3, 5);
    // Edited in the cross block, then the square type shown and edited
    // elsewhere: the cross block's edit stays.
    ASSERT_TRUE(SetBackFillText(z, 0, 1, 5, "12.5"));
    // Row 21 is the second row of the square block, just as row 5 is in the cross block, so both
    // stand for thickness 1.
    EXPECT_EQ(BackFillText(z, 2, 1, 21), "12.5");
    // An edit made while another type is shown must write its own cell only. If it wrote back a
    // whole block, an old thickness could replace the 12.5.
    ASSERT_TRUE(SetBackFillText(z, 2, 3, 20, "7.5"));
    EXPECT_FLOAT_EQ(z.sglThick[1], 12.5f);
    EXPECT_FLOAT_EQ(z.Kind[2].sglDayQty[1][0], 7.5f);
    EXPECT_EQ(BackFillText(z, 0, 1, 5), "12.5");
    EXPECT_EQ(BackFillText(z, 1, 1, 13), "12.5");
}

TEST(BackFillGrid, EditsLandInTheirTypeAndEmptyStoresTheMarker)
{
    typBUGA_ZABUTON z = Section(3, 5);
    ASSERT_TRUE(SetBackFillText(z, 1, 5, 14, "33.3")); // semi-square, thickness 2, size 3
    // Column 5 less 2 is size 3, and row 14 less the block's first row 12 is thickness 2, so the
    // 1023 that Section put there is replaced.
    EXPECT_FLOAT_EQ(z.Kind[1].sglDayQty[3][2], 33.3f);
    ASSERT_TRUE(SetBackFillText(z, 1, 4, 2, "")); // the semi-square size limit 2
    // Row 2 belongs to no block, so the edit goes to the type passed as shown, here 1.
    EXPECT_EQ(z.Kind[1].sglSize[2], kNoSingle);
    EXPECT_EQ(BackFillText(z, 1, 4, 2), "");
    EXPECT_FLOAT_EQ(z.Kind[0].sglSize[2], 2.0f);    // the cross type's untouched
    EXPECT_FALSE(SetBackFillText(z, 1, 2, 1, "1")); // a heading
}

TEST(BackFillGrid, ListsShorterThanTheCountsLeaveTheirCellsEmptyAndUnwritten)
{
    typBUGA_ZABUTON z = Section(3, 5);
    // The counts stay at 3 and 5 while the lists are cut, so a bounds check by the counts alone
    // would read past the ends.
    z.Kind[1].sglDayQty[4].resize(1); // size 4 of the semi-square type holds one thickness
    z.Kind[2].sglSize.resize(3);
    z.sglThick.resize(2);
    // Copied after the cuts, so the comparison below covers only what the refused edits might do.
    const typBUGA_ZABUTON before = z;

    struct Case {
        int shown, col, row;
    };
    // One case for each cut list: thickness 1 of a size that holds one output, size 3 of a list of
    // three, and thickness 2 of a list of two.
    const Case cases[] = {{1, 6, 13}, {2, 5, 2}, {0, 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << ", " << c.row);
        EXPECT_EQ(BackFillCellAt(z, c.shown, c.col, c.row).Kind, BackFillCellKind::Unused);
        EXPECT_EQ(BackFillText(z, c.shown, c.col, c.row), "");
        EXPECT_FALSE(SetBackFillText(z, c.shown, c.col, c.row, "1"));
    }
    EXPECT_TRUE(z == before);
    // Row 12 is thickness 0, giving 1000 + 0 + 4. A short list loses only the cells it cannot
    // fill, not its whole column.
    EXPECT_EQ(BackFillText(z, 1, 6, 12), "1004"); // the thickness it holds
}

TEST(BackFillGrid, CellLimitsByKind)
{
    const typBUGA_ZABUTON z = Section(3, 5);
    struct Case {
        int col, row;
        float min, max;
        int dec;
    };
    // Limits go by the kind of cell and not by its contents: the output at column 4, row 13 holds
    // 1012 in this section, above the 999.9 expected as its maximum. Zero is within range for a
    // size but not for a thickness or an output.
    const Case cases[] = {
        {2, 2, 0.0f, 999.0f, 0},  // size limit
        {1, 4, 0.1f, 99.9f, 1},   // thickness
        {4, 13, 0.1f, 999.9f, 1}, // output
    };
    for (const auto& c : cases) {
        BackFillLimits limits{};
        ASSERT_TRUE(BackFillCellLimits(z, 1, c.col, c.row, limits));
        EXPECT_FLOAT_EQ(limits.Min, c.min);
        EXPECT_FLOAT_EQ(limits.Max, c.max);
        EXPECT_EQ(limits.Decimals, c.dec);
    }
    BackFillLimits limits{};
    // Row 1 is a heading. It has no limits, and the false result says so, so a caller must check
    // it before using the structure.
    EXPECT_FALSE(BackFillCellLimits(z, 1, 3, 1, limits));
}

} // namespace reaction_body_rates_test
} // namespace tarvek::estimate
