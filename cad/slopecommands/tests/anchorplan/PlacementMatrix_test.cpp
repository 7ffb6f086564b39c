// The placement page's rules without a window: a grid typed from nothing,
// sizes out of range, the clicks of each mode on cells, lines and the corner,
// the delete commands, the table-complete flag, and the survey-line strip.

#include "cad/slopecommands/engine/anchorplan/PlacementMatrix.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The kinds of the matrix by grid row from the top, e.g. {"1111", "3111"}.
std::vector<std::string> placementTestKinds(const PlacementMatrix& m)
{
    // Grid row 1 is the top row of the page, so the strings read as the page looks. Kind takes the
    // column first and the grid row second. '0' + kind gives one digit per cell because the kinds
    // run from 0 to 3: 0 is kAncInput, 1 kAncHokan, 2 kAncHensyu and 3 kAncNone.
    std::vector<std::string> rows;
    for (int g = 1; g <= m.Rows(); ++g) {
        std::string line;
        for (int c = 1; c <= m.Cols(); ++c) {
            line += static_cast<char>('0' + m.Kind(c, g));
        }
        rows.push_back(line);
    }
    return rows;
}

// The anchor kinds by anchor row from the top, the same way.
std::vector<std::string> placementTestAnchorKinds(const CAncArray& a)
{
    // Goes from the highest anchor row down to 1, since anchor rows count upwards from the bottom.
    // That puts the strings in the order of placementTestKinds, and the two can be compared
    // directly. A position without an anchor becomes '?' and so fails the comparison instead of
    // being dereferenced.
    std::vector<std::string> rows;
    for (int dan = a.m_nDanNum; dan >= 1; --dan) {
        std::string line;
        for (int c = 1; c <= a.m_nRetuNum; ++c) {
            const CAnchor* anc = a.FindAnc(dan, c);
            line += anc ? static_cast<char>('0' + anc->m_nKind) : '?';
        }
        rows.push_back(line);
    }
    return rows;
}

// Holds a set and the matrix that shows it. The matrix keeps its own kinds: Show copies them in
// from the set, clicks alter only the matrix, and ReadPage writes them back. A test that changes
// an anchor directly therefore calls Show before it clicks or looks at the matrix.
class PlacementMatrixTest : public ::testing::Test {
protected:
    // A 3 x 4 grid typed into a new anchor set.
    void SetUp() override
    {
        // The common lengths go in before ReadPage creates the anchors, since new anchors take
        // them over. The fatal assertion keeps the test bodies from running, and from
        // dereferencing FindAnc, when the grid was not made.
        anchors.m_dYotyou = 1.5;
        anchors.m_dAncTaityou = 4.5;
        matrix.Show(anchors);
        ASSERT_EQ(matrix.ReadPage(anchors, 3, 4), PlacementRead::Resized);
    }
    CAncArray anchors;
    PlacementMatrix matrix;
};

TEST_F(PlacementMatrixTest, ThreeByFourFromNothingIsTwelveTickedWhiteAnchors)
{
    EXPECT_EQ(anchors.GetSize(), 12);
    EXPECT_EQ(anchors.m_nDanNum, 3);
    EXPECT_EQ(anchors.m_nRetuNum, 4);
    EXPECT_EQ(matrix.Rows(), 3);
    EXPECT_EQ(matrix.Cols(), 4);
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1111", "1111", "1111"}));
    EXPECT_EQ(matrix.Look(2, 2), (PlacementLook{true, PlacementBack::White}));
    EXPECT_EQ(PlacementCountText(anchors), "アンカー設置本数： 12 (本)");
    // New anchors carry the common lengths.
    EXPECT_EQ(anchors.FindAnc(3, 4)->m_dYotyou, 1.5);
    EXPECT_EQ(anchors.FindAnc(3, 4)->m_dAncTaityou, 4.5);
}

TEST_F(PlacementMatrixTest, EveryKindHasItsLook)
{
    struct Case {
        int kind;
        PlacementLook look;
    };
    const Case cases[] = {
        {kAncNone, {false, PlacementBack::White}},
        {kAncInput, {true, PlacementBack::Orange}},
        {kAncHensyu, {true, PlacementBack::LightCyan}},
        {kAncHokan, {true, PlacementBack::White}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacementLookOfKind(c.kind), c.look) << c.kind;
    }
}

TEST_F(PlacementMatrixTest, TheHighestRowIsOnTop)
{
    // FindAnc takes the anchor row and then the column, while Kind, Look and Click take the column
    // and then the grid row. With three rows, anchor row 1 is grid row 3, so the kind 0 set here
    // is the first digit of the last string.
    anchors.FindAnc(1, 1)->m_nKind = kAncInput;  // bottom left
    anchors.FindAnc(3, 4)->m_nKind = kAncHensyu; // top right
    matrix.Show(anchors);
    EXPECT_EQ(matrix.DanOfGridRow(1), 3);
    EXPECT_EQ(matrix.DanOfGridRow(3), 1);
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1112", "1111", "0111"}));
}

TEST_F(PlacementMatrixTest, SizesOutOfRangeLeaveTheSetAsItWas)
{
    anchors.FindAnc(2, 2)->m_nKind = kAncInput;
    anchors.m_bHokanOK = 1;
    matrix.Show(anchors);
    const CAncArray before(anchors);
    // Each pair is rows, then columns. The accepted ranges are 1 to 20 rows and 1 to 50 columns:
    // 21 and 51 lie just above them, 0 just below, and kUnsetInt is refused like any other bad
    // number. The largest size, 20 x 50 = 1000 anchors, is taken further down.
    const int sizes[][2] = {{21, 4}, {0, 4}, {3, 51}, {3, 0}, {-1, 4}, {kUnsetInt, 4}};
    for (const auto& s : sizes) {
        EXPECT_EQ(matrix.ReadPage(anchors, s[0], s[1]), PlacementRead::SizeRefused) << s[0] << " x " << s[1];
        EXPECT_TRUE(anchors.IsSame(before)) << s[0] << " x " << s[1];
        EXPECT_EQ(matrix.Rows(), 3);
        EXPECT_EQ(matrix.Cols(), 4);
    }
    EXPECT_EQ(matrix.ReadPage(anchors, 20, 50), PlacementRead::Resized);
    EXPECT_EQ(anchors.GetSize(), 1000);
}

TEST_F(PlacementMatrixTest, ClicksBehindARefusedSizeAreStillStored)
{
    // Column 1, grid row 1 is anchor row 3 of three. A refused size stops the resize only: the
    // kinds are still stored at the size the matrix already has, so the unticked cell reaches the
    // set.
    ASSERT_TRUE(matrix.Click(1, 1, kPlaceSettei));
    EXPECT_EQ(matrix.ReadPage(anchors, 21, 4), PlacementRead::SizeRefused);
    EXPECT_EQ(anchors.FindAnc(3, 1)->m_nKind, kAncNone);
}

TEST_F(PlacementMatrixTest, ACellClickByModeAndKind)
{
    struct Case {
        int mode;
        int before;
        int after;
    };
    // Settei ticks an empty cell as kAncHokan and empties a ticked one, whatever its mark. The
    // other two modes leave an empty cell alone and switch a ticked one between their own mark and
    // kAncHokan. A cell with the other mode's mark takes the new mark at once: kAncHensyu clicked
    // in Nyuryoku becomes kAncInput, not kAncHokan.
    const Case cases[] = {
        {kPlaceSettei, kAncNone, kAncHokan},    {kPlaceSettei, kAncHokan, kAncNone},
        {kPlaceSettei, kAncInput, kAncNone},    {kPlaceSettei, kAncHensyu, kAncNone},
        {kPlaceNyuryoku, kAncNone, kAncNone},   {kPlaceNyuryoku, kAncHokan, kAncInput},
        {kPlaceNyuryoku, kAncInput, kAncHokan}, {kPlaceNyuryoku, kAncHensyu, kAncInput},
        {kPlaceHensyu, kAncNone, kAncNone},     {kPlaceHensyu, kAncHokan, kAncHensyu},
        {kPlaceHensyu, kAncInput, kAncHensyu},  {kPlaceHensyu, kAncHensyu, kAncHokan},
    };
    for (const Case& c : cases) {
        // The middle of three rows has number 2 counted from either end, so anchor (2, 3) is the
        // cell at column 3, grid row 2. Show reloads the matrix each time; without it a case would
        // start from the result of the one before.
        anchors.FindAnc(2, 3)->m_nKind = c.before;
        matrix.Show(anchors);
        // Click reports whether a kind changed, not whether the place was valid. An empty cell
        // clicked in Nyuryoku or Hensyu therefore gives false.
        EXPECT_EQ(matrix.Click(3, 2, c.mode), c.before != c.after) << c.mode << " " << c.before;
        EXPECT_EQ(matrix.Kind(3, 2), c.after) << c.mode << " " << c.before;
        // Only the clicked cell changes.
        EXPECT_EQ(matrix.Kind(3, 1), kAncHokan);
        EXPECT_EQ(matrix.Kind(2, 2), kAncHokan);
    }
}

TEST_F(PlacementMatrixTest, TheCornerInSetteiEmptiesAFullMatrixAndFillsItAgain)
{
    anchors.FindAnc(1, 1)->m_nKind = kAncInput;
    anchors.FindAnc(2, 2)->m_nKind = kAncHensyu;
    matrix.Show(anchors);
    // Column 0 with row 0 is the corner. No cell is empty, so the click empties them all. The
    // second click finds empty cells and ticks every one as kAncHokan, so the earlier orange and
    // light cyan marks do not come back.
    EXPECT_TRUE(matrix.Click(0, 0, kPlaceSettei));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"3333", "3333", "3333"}));
    EXPECT_TRUE(matrix.Click(0, 0, kPlaceSettei));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1111", "1111", "1111"}));
    // The size is unchanged, so this call only carries the kinds over to the set, which the two
    // clicks had not touched.
    matrix.ReadPage(anchors, 3, 4);
    EXPECT_EQ(placementTestAnchorKinds(anchors), (std::vector<std::string>{"1111", "1111", "1111"}));
}

TEST_F(PlacementMatrixTest, LinesInSetteiTickEveryCellWhenOneIsOff)
{
    // Anchor rows 3 and 2 are grid rows 1 and 2. A single empty cell is enough to make the header
    // tick instead of clear, and cells that are already ticked keep their kind.
    anchors.FindAnc(3, 1)->m_nKind = kAncInput;
    anchors.FindAnc(2, 1)->m_nKind = kAncNone;
    matrix.Show(anchors);
    // Column 1 from the top: 0, 3, 1 -> all ticked, the orange one kept.
    EXPECT_TRUE(matrix.Click(1, 0, kPlaceSettei));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"0111", "1111", "1111"}));
    // Grid row 1: all ticked -> all off and white.
    EXPECT_TRUE(matrix.Click(0, 1, kPlaceSettei));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"3333", "1111", "1111"}));
}

TEST_F(PlacementMatrixTest, AColumnHeaderInNyuryokuTurnsItsTickedCellsOrangeOrWhite)
{
    anchors.FindAnc(1, 2)->m_nKind = kAncNone; // an unticked cell is never changed
    matrix.Show(anchors);
    // None orange yet: all ticked ones become orange.
    EXPECT_TRUE(matrix.Click(2, 0, kPlaceNyuryoku));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1011", "1011", "1311"}));
    // All ticked ones orange: they become white.
    EXPECT_TRUE(matrix.Click(2, 0, kPlaceNyuryoku));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1111", "1111", "1311"}));
    // One of them not orange (light cyan): all become orange.
    anchors.FindAnc(3, 2)->m_nKind = kAncInput;
    // The header clicks above never reached the set, so Show drops their marks. Anchor (1, 2) is
    // still kAncNone there, and column 2 now reads 0, 2, 3 from the top.
    anchors.FindAnc(2, 2)->m_nKind = kAncHensyu;
    matrix.Show(anchors);
    EXPECT_TRUE(matrix.Click(2, 0, kPlaceNyuryoku));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1011", "1011", "1311"}));
}

TEST_F(PlacementMatrixTest, ARowHeaderInHensyuTurnsItsTickedCellsLightCyanOrWhite)
{
    // Grid row 2 starts as 1, 3, 2, 1. One ticked cell is already light cyan but not all are, so
    // the first click marks the rest and gives "2322". The empty cell does not count against
    // "all", so the second click turns the marked ones back to 1.
    anchors.FindAnc(2, 2)->m_nKind = kAncNone;
    anchors.FindAnc(2, 3)->m_nKind = kAncHensyu;
    matrix.Show(anchors);
    EXPECT_TRUE(matrix.Click(0, 2, kPlaceHensyu));
    EXPECT_EQ(placementTestKinds(matrix)[1], "2322");
    EXPECT_TRUE(matrix.Click(0, 2, kPlaceHensyu));
    EXPECT_EQ(placementTestKinds(matrix)[1], "1311");
}

TEST_F(PlacementMatrixTest, ClicksOutsideTheMatrixChangeNothing)
{
    // The pairs are column, row in a matrix of 4 columns and 3 rows. A 0 means a header only while
    // the other number is in range: {5, 0} names no column and {0, 4} no row. Mode 3 below is
    // refused even on an existing cell.
    const int places[][2] = {{5, 1}, {1, 4}, {5, 0}, {0, 4}, {-1, -1}, {-1, 1}};
    for (const auto& p : places) {
        EXPECT_FALSE(matrix.Click(p[0], p[1], kPlaceSettei)) << p[0] << "," << p[1];
    }
    EXPECT_FALSE(matrix.Click(1, 1, 3));
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1111", "1111", "1111"}));
    // A set with no ticked cell has nothing to mark.
    ASSERT_TRUE(matrix.Click(0, 1, kPlaceSettei));
    EXPECT_FALSE(matrix.Click(0, 1, kPlaceNyuryoku));
}

TEST_F(PlacementMatrixTest, DeleteLeftFromRowTwoColumnThree)
{
    // DeleteLeft empties column 1 up to and including the remembered column, in the remembered row
    // only: columns 1 to 3 of grid row 2, which leaves 12 - 3 = 9 anchors. The command uses up the
    // remembered cell, and both its numbers go back to -1.
    ASSERT_TRUE(matrix.RightClick(3, 2));
    EXPECT_TRUE(matrix.DeleteLeft());
    EXPECT_EQ(placementTestKinds(matrix), (std::vector<std::string>{"1111", "3331", "1111"}));
    EXPECT_EQ(matrix.RightCol(), -1);
    EXPECT_EQ(matrix.RightRow(), -1);
    // The cell is forgotten: a second command does nothing.
    EXPECT_FALSE(matrix.DeleteLeft());
    matrix.ReadPage(anchors, 3, 4);
    EXPECT_EQ(anchors.FindAnc(2, 3)->m_nKind, kAncNone);
    EXPECT_EQ(anchors.FindAnc(2, 4)->m_nKind, kAncHokan);
    EXPECT_EQ(PlacementCountText(anchors), "アンカー設置本数： 9 (本)");
}

TEST_F(PlacementMatrixTest, DeleteRightAndTheRightClicksThatRememberNothing)
{
    // The clicked column is included here too: columns 3 and 4 are emptied, giving "1133".
    ASSERT_TRUE(matrix.RightClick(3, 1));
    EXPECT_TRUE(matrix.DeleteRight());
    EXPECT_EQ(placementTestKinds(matrix)[0], "1133");
    EXPECT_FALSE(matrix.DeleteRight());
    // The third number is the last argument of RightClick. The first three places are headers or
    // outside the matrix; the fourth is an ordinary cell, refused only because that argument is 1.
    // DeleteLeft returning false shows that no cell was remembered.
    const int places[][3] = {{3, 0, 0}, {0, 2, 0}, {5, 1, 0}, {2, 2, 1}};
    for (const auto& p : places) {
        EXPECT_FALSE(matrix.RightClick(p[0], p[1], p[2])) << p[0] << "," << p[1] << "," << p[2];
        EXPECT_FALSE(matrix.DeleteLeft());
    }
}

TEST_F(PlacementMatrixTest, TheTableCompleteFlagByKindChange)
{
    struct Case {
        int before;
        int after;
        bool clears;
    };
    // The flag falls on a real change when either end is kAncInput or the new kind is kAncHokan.
    // Changes among the rest, such as kAncHokan to kAncNone, leave it, and so does storing the
    // same kind again.
    const Case cases[] = {
        {kAncInput, kAncNone, true},    {kAncInput, kAncHensyu, true}, {kAncInput, kAncHokan, true},
        {kAncHokan, kAncInput, true},   {kAncHensyu, kAncInput, true}, {kAncNone, kAncInput, true},
        {kAncHensyu, kAncHokan, true},  {kAncNone, kAncHokan, true},   {kAncHokan, kAncNone, false},
        {kAncHokan, kAncHensyu, false}, {kAncHensyu, kAncNone, false}, {kAncNone, kAncHensyu, false},
        {kAncInput, kAncInput, false},  {kAncHokan, kAncHokan, false},
    };
    for (const Case& c : cases) {
        // The matrix shows `after`, the set still holds `before`.
        anchors.FindAnc(1, 1)->m_nKind = c.after;
        matrix.Show(anchors);
        // This must come after Show. Had the old kind been set first, the matrix would show it too
        // and ReadPage would find nothing changed.
        anchors.FindAnc(1, 1)->m_nKind = c.before;
        anchors.m_bHokanOK = 1;
        EXPECT_EQ(matrix.ReadPage(anchors, 3, 4), PlacementRead::KindsStored);
        EXPECT_EQ(anchors.FindAnc(1, 1)->m_nKind, c.after);
        EXPECT_EQ(anchors.m_bHokanOK, c.clears ? 0 : 1) << c.before << " -> " << c.after;
    }
}

TEST(PlacementMatrixPlanTest, AnEnteredColumnMadeInterpolatedClearsTheFlag)
{
    // The fixture enters every anchor and raises the flag. Column 1 is orange throughout, so the
    // Nyuryoku header turns it white, while column 2 stays 0. Each row then reads "10", and the
    // step from kAncInput to kAncHokan clears the flag.
    CAncArray anchors;
    plan_fixtures::FillTwoColumnPlan(anchors, 3);
    ASSERT_EQ(anchors.m_bHokanOK, 1);
    PlacementMatrix matrix;
    matrix.Show(anchors);
    ASSERT_TRUE(matrix.Click(1, 0, kPlaceNyuryoku));
    EXPECT_EQ(matrix.ReadPage(anchors, 3, 2), PlacementRead::KindsStored);
    EXPECT_EQ(anchors.m_bHokanOK, 0);
    EXPECT_EQ(placementTestAnchorKinds(anchors), (std::vector<std::string>{"10", "10", "10"}));
}

TEST_F(PlacementMatrixTest, AResizeKeepsThePositionsAndGivesNewOnesTheColumnsSurveyLine)
{
    // A new row goes on top and a new column on the right, so the empty bottom left anchor stays
    // first in the last string. Of 4 x 5 = 20 positions that one is not counted, which gives 19.
    anchors.FindAnc(1, 1)->m_nKind = kAncNone;
    anchors.FindAnc(3, 2)->m_dSoil[0] = 7.5;
    anchors.SetSokusen(2, "No.5");
    anchors.m_bHokanOK = 1;
    matrix.Show(anchors);
    EXPECT_EQ(matrix.ReadPage(anchors, 4, 5), PlacementRead::Resized);
    EXPECT_EQ(anchors.m_bHokanOK, 0);
    EXPECT_EQ(placementTestAnchorKinds(anchors), (std::vector<std::string>{"11111", "11111", "11111", "31111"}));
    EXPECT_EQ(placementTestKinds(matrix), placementTestAnchorKinds(anchors));
    EXPECT_EQ(anchors.FindAnc(3, 2)->m_dSoil[0], 7.5);
    EXPECT_EQ(anchors.FindAnc(4, 2)->m_strSokusen, "No.5");
    EXPECT_EQ(PlacementCountText(anchors), "アンカー設置本数： 19 (本)");
}

TEST_F(PlacementMatrixTest, ASmallerSizeWaitsUntilTheEntryIsFinished)
{
    // The last argument of ReadPage tells whether the entry is finished. While it is not, a
    // smaller size is held back, because dropping rows would lose their soils: passing through 1
    // would destroy row 12. A larger size loses nothing and is taken at once.
    ASSERT_EQ(matrix.ReadPage(anchors, 12, 4), PlacementRead::Resized);
    anchors.FindAnc(12, 4)->m_dSoil[0] = 3.0;
    // "15" typed over "12": "1" passes on the way.
    EXPECT_EQ(matrix.ReadPage(anchors, 1, 4, false), PlacementRead::ShrinkWaits);
    EXPECT_EQ(anchors.m_nDanNum, 12);
    EXPECT_EQ(matrix.ReadPage(anchors, 15, 4, false), PlacementRead::Resized);
    EXPECT_EQ(anchors.FindAnc(12, 4)->m_dSoil[0], 3.0);
    // A finished smaller entry is taken.
    EXPECT_EQ(matrix.ReadPage(anchors, 1, 4, true), PlacementRead::Resized);
    EXPECT_EQ(anchors.GetSize(), 4);
    EXPECT_EQ(matrix.Rows(), 1);
}

TEST_F(PlacementMatrixTest, BlankEditedAnchorsAreNotCounted)
{
    // Of the 12 anchors two are left out: (1, 1), edited but without any soil length, and (1, 3),
    // which is kAncNone. The edited anchor (1, 2) has a soil length and counts, so 10 remain.
    anchors.FindAnc(1, 1)->m_nKind = kAncHensyu;
    anchors.FindAnc(1, 2)->m_nKind = kAncHensyu;
    anchors.FindAnc(1, 2)->m_dSoil[1] = 4.0;
    anchors.FindAnc(1, 3)->m_nKind = kAncNone;
    EXPECT_EQ(PlacementCountText(anchors), "アンカー設置本数： 10 (本)");
    CAncArray empty;
    EXPECT_EQ(PlacementCountText(empty), "アンカー設置本数： 0 (本)");
}

TEST(PlacementStripTest, ColumnsTheStripActionsStore)
{
    struct Case {
        const char* what;
        PlacementColumns got;
        PlacementColumns want;
    };
    // The arguments are first column, last column and the number of matrix columns. Cut and paste
    // hold the last column at the matrix, so 3 to 6 of 4 becomes 3 to 4. Delete gives up the whole
    // range instead and returns {1, 0}, whose first column lies after its last and which counts as
    // empty. A reversed delete range is put in order.
    const Case cases[] = {
        {"delete 2-3", StripDeleteColumns(2, 3, 4), {2, 3}},
        {"delete whole row", StripDeleteColumns(1, 4, 4), {1, 4}},
        {"delete beyond the matrix", StripDeleteColumns(3, 5, 4), {1, 0}},
        {"delete reversed", StripDeleteColumns(3, 2, 4), {2, 3}},
        {"cut from the current column", StripCutColumns(2, 4, 4), {2, 4}},
        {"cut held at the matrix", StripCutColumns(3, 6, 4), {3, 4}},
        {"paste block", StripPasteColumns(1, 3, 4), {1, 3}},
        {"paste held at the matrix", StripPasteColumns(3, 7, 4), {3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    EXPECT_TRUE(StripDeleteColumns(3, 5, 4).empty());
}

TEST(PlacementStripTest, AStripTextIsTheSurveyLineOfItsWholeColumn)
{
    CAncArray anchors;
    anchors.SetDanRetu(3, 4);
    EXPECT_TRUE(StoreStripText(anchors, 2, "No.12+5", 4));
    for (int dan = 1; dan <= 3; ++dan) {
        EXPECT_EQ(anchors.FindAnc(dan, 2)->m_strSokusen, "No.12+5");
        EXPECT_EQ(anchors.FindAnc(dan, 3)->m_strSokusen, "");
    }
    // The set has 4 columns, so column 5 is refused although the last argument is 5 as well. An
    // empty text, by contrast, is stored like any other and clears the line.
    EXPECT_FALSE(StoreStripText(anchors, 5, "x", 5));
    EXPECT_FALSE(StoreStripText(anchors, 0, "x", 4));
    EXPECT_TRUE(StoreStripText(anchors, 2, "", 4));
    EXPECT_EQ(anchors.GetSokusen(2), "");
}

} // namespace
} // namespace tarvek::cad::slope
