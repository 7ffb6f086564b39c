#include "main/layout/engine/RowLengthGrids.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvek::layout {
namespace {

struct Grids {
    RowLengths free{};
    RowLengths total{};
    RowLengths slip{};
    RowRaisedFlags raised{};
    std::string mode = "作図平均";

    RowLengthGrids fill(int rows, double spacing, float upper = 20.0f)
    {
        return FillRowLengthGrids({free, total, raised, rows, spacing, 5.71, mode}, slip, upper);
    }
};

// Three rows, 2.5 m apart: free 20.0, 18.0, 15.5 (53.5), anchors 25.0, 23.0,
// 20.5 (68.5); per 10 m: 10 / 2.5 = 4 anchors a row, 214.00 and 274.00.
TEST(RowLengthGrids, RowsTotalsAndPer10m)
{
    Grids g;
    g.free[0] = 20.0;
    g.free[1] = 18.0;
    g.free[2] = 15.5;
    g.total[0] = 25.0;
    g.total[1] = 23.0;
    g.total[2] = 20.5;
    g.slip[1] = 6.5;
    const RowLengthGrids out = g.fill(3, 2.5);
    ASSERT_EQ(out.Rows.size(), 3u);
    EXPECT_EQ(out.Rows[1], (RowLengthLine{18.0, 23.0, 6.5, kGridBlack}));
    EXPECT_EQ(out.Totals.FreeLengthSum, 53.5);
    EXPECT_EQ(out.Totals.AnchorLengthSum, 68.5);
    EXPECT_EQ(out.Totals.FreeLengthPer10m, "214.00");
    EXPECT_EQ(out.Totals.AnchorLengthPer10m, "274.00");
    EXPECT_EQ(out.Totals.Theta, 5.71);
    EXPECT_EQ(out.Totals.ThetaModeName, "作図平均");
}

TEST(RowLengthGrids, AtTheUpperLimitBlackAboveRedRaisedBlue)
{
    Grids g;
    g.free = {20.0, 20.5, 20.5, 3.0};
    g.raised[2] = 1;
    g.raised[3] = 1;
    const RowLengthGrids out = g.fill(4, 2.0);
    EXPECT_EQ(out.Rows[0].FreeLengthColour, kGridBlack);
    EXPECT_EQ(out.Rows[1].FreeLengthColour, kGridRed);
    EXPECT_EQ(out.Rows[2].FreeLengthColour, kGridBlue) << "blue wins over red";
    EXPECT_EQ(out.Rows[3].FreeLengthColour, kGridBlue);
}

TEST(RowLengthGrids, NoRowsAndNoSpacing)
{
    Grids g;
    const RowLengthGrids none = g.fill(0, 2.0);
    EXPECT_TRUE(none.Rows.empty());
    EXPECT_EQ(none.Totals.FreeLengthSum, 0.0);
    EXPECT_EQ(none.Totals.FreeLengthPer10m, "0.00");
    EXPECT_EQ(none.Totals.ThetaModeName, "作図平均");
    g.free[0] = 4.0;
    const RowLengthGrids flat = g.fill(1, 0.0);
    EXPECT_EQ(flat.Totals.FreeLengthPer10m, "0");
    EXPECT_EQ(flat.Totals.AnchorLengthPer10m, "0");
}

} // namespace
} // namespace tarvek::layout
