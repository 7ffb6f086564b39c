/*
 * Checks the rules between a finished crib calculation and what the user sees or hands on. Records
 * filled by hand stand in for the calculation, so each expected cell, colour or value follows from
 * a few fields. The allowable-stress tests go from one row to the grid of twelve sizes, then to
 * ticks, the chosen row and the report list; the limit-state tests do the same on a result list.
 * The cost and drawing tests share one frame record, which each changes for its case. Rows, sizes
 * and directions count from 1, while the rebar table behind them counts from 0.
 */
#include "reaction/engine/AllowableStressResult.h"
#include "reaction/engine/LimitStateGrid.h"
#include "reaction/engine/NelvoHandOff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The crib-frame result windows' rules on records built by hand: the rows
// and colours of the allowable-stress grids, their ticks and report lists,
// the limit-state grid, the cost hand-off values and the drawing hand-off.

namespace tarvek::reaction {
namespace {

using productresult::CellColour;
using rebar::typHaikinKekka;

// A bar size n in the records is entry n - 1 here: size 2 is D13 with 12.7. Phai is the real
// diameter, not the number in the name, so D10 has 9.53.
std::vector<RebarRow> rebarTable()
{
    std::vector<RebarRow> t(12);
    const char* names[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38", "D41", "D51"};
    const double phai[] = {9.53, 12.7, 15.9, 19.1, 22.2, 25.4, 28.6, 31.8, 34.9, 38.1, 41.3, 50.8};
    for (int i = 0; i < 12; ++i) {
        t[static_cast<std::size_t>(i)].IsSelect = true;
        t[static_cast<std::size_t>(i)].Yobikei = names[i];
        t[static_cast<std::size_t>(i)].Phai = phai[i];
    }
    return t;
}

// A record with every failure flag left at its default; tests set only the flag they are about.
// Both bar layers get the same size. Several stresses carry more digits than their cells show, so
// 150.04 must come out as "150.0" and 0.3456 as "0.346".
typHaikinKekka passingRecord(std::int16_t size)
{
    typHaikinKekka r;
    r.BarSize = size;
    r.BarSize2 = size;
    r.BarCount = 4;
    r.BarCount2 = 2;
    r.MaxCount = 6;
    r.AsProvided = 506.8f;
    r.AsProvided2 = 253.4f;
    r.SigmaS = 150.04f;
    r.SigmaS2 = 80.5f;
    r.SigmaC = 5.123f;
    r.Tau = 0.3456f;
    r.TauBond = 1.2f;
    r.StirrupSize = 1;
    r.StirrupLegs = 2;
    r.StirrupPitch = 250;
    r.StirrupPitchCalc = 310;
    r.Diameter = 12.7f;
    r.DevLength = 420;
    return r;
}

const std::string& textAt(const std::vector<productresult::GridCell>& cells, int col)
{
    static const std::string none = "<none>";
    for (const auto& c : cells) {
        if (c.Col == col)
            return c.Text;
    }
    return none;
}

// A missing column also gives Black, so an expected Black would not prove that the cell exists;
// the coloured expectations do.
CellColour colourAt(const std::vector<productresult::GridCell>& cells, int col)
{
    for (const auto& c : cells) {
        if (c.Col == col)
            return c.Colour;
    }
    return CellColour::Black;
}

// ---- allowable-stress rows -------------------------------------------------

TEST(AllowableStressRow, SingleGridShowsTheArrangementWithItsDecimals)
{
    const auto cells = stressresult::RowCells(passingRecord(2), true, false, rebarTable());
    EXPECT_EQ(textAt(cells, 2), "D13");
    EXPECT_EQ(textAt(cells, 3), "4");
    EXPECT_EQ(textAt(cells, 4), "506.8");
    EXPECT_EQ(textAt(cells, 5), "150.0");
    EXPECT_EQ(textAt(cells, 6), "5.12");
    EXPECT_EQ(textAt(cells, 7), "0.346");
    EXPECT_EQ(textAt(cells, 8), "1.200");
    EXPECT_EQ(textAt(cells, 9), "D10");
    EXPECT_EQ(textAt(cells, 10), "250(310)");
    EXPECT_EQ(textAt(cells, 11), "1");
    EXPECT_EQ(textAt(cells, 12), "1");
}

// One failed stress turns column 16 to 0 while column 15 stays 1, so the two flags are
// independent.
TEST(AllowableStressRow, DoubleGridPutsTheCompressionSideAndFlagsInItsColumns)
{
    typHaikinKekka r = passingRecord(3);
    r.NgSigmaS = true;
    const auto cells = stressresult::RowCells(r, false, true, rebarTable());
    EXPECT_EQ(textAt(cells, 5), "D16");
    EXPECT_EQ(textAt(cells, 6), "2");
    EXPECT_EQ(textAt(cells, 7), "253.4");
    EXPECT_EQ(textAt(cells, 9), "80.50");
    // σs' follows the σs flag
    EXPECT_EQ(colourAt(cells, 8), CellColour::Red);
    EXPECT_EQ(colourAt(cells, 9), CellColour::Red);
    EXPECT_EQ(textAt(cells, 13), "D10");
    EXPECT_EQ(textAt(cells, 15), "1");
    EXPECT_EQ(textAt(cells, 16), "0");
}

TEST(AllowableStressRow, TauCIsGreenWhenStirrupsCarryTheShearAndRedOtherwise)
{
    typHaikinKekka r = passingRecord(2);
    // An exceeded τc alone is not a failure: the cell goes green because the stirrups take the
    // shear. Only when NgStirrup is set as well do the τc cell and the stirrup pitch cell go red.
    r.NgTau = true;
    EXPECT_EQ(colourAt(stressresult::RowCells(r, true, false, rebarTable()), 7), CellColour::Green);
    r.NgStirrup = true;
    const auto cells = stressresult::RowCells(r, true, false, rebarTable());
    EXPECT_EQ(colourAt(cells, 7), CellColour::Red);
    EXPECT_EQ(colourAt(cells, 10), CellColour::Red);
    EXPECT_EQ(textAt(cells, 11), "0");
}

TEST(AllowableStressRow, StirrupCellsForNoStirrupsAndStirrupsThatCannotBePlaced)
{
    typHaikinKekka r = passingRecord(2);
    // With a size but no legs, the name still shows and only the pitch cell carries the message.
    r.StirrupLegs = 0;
    auto cells = stressresult::RowCells(r, true, false, rebarTable());
    EXPECT_EQ(textAt(cells, 9), "D10");
    EXPECT_EQ(textAt(cells, 10), "配置不可");
    EXPECT_EQ(colourAt(cells, 10), CellColour::Red);
    // The legs are still 0 here, so the blank cells show that size 0, meaning no stirrups, is
    // decided before the legs are looked at.
    r.StirrupSize = 0;
    cells = stressresult::RowCells(r, true, false, rebarTable());
    EXPECT_EQ(textAt(cells, 9), "");
    EXPECT_EQ(textAt(cells, 10), "");
    // Starts from a new record because the size 0 set above would blank both cells again.
    r = passingRecord(2);
    r.StirrupLegs = 100;
    cells = stressresult::RowCells(r, true, false, rebarTable());
    EXPECT_EQ(colourAt(cells, 9), CellColour::Red);
    EXPECT_EQ(colourAt(cells, 10), CellColour::Red);
    r.MaxCount = 3; // fewer fit than counted
    EXPECT_EQ(colourAt(stressresult::RowCells(r, true, false, rebarTable()), 3), CellColour::Red);
}

// rows 3..8 in the range; 5 fails; 7 not usable
std::array<stressresult::ArrangedRow, 13> arranged(bool computed = true)
{
    // Thirteen entries so that the index is the row number; entry 0 is not used. Rows 1, 2 and 9
    // to 12 keep their defaults and count as not usable.
    std::array<stressresult::ArrangedRow, 13> rows{};
    for (int r = 3; r <= 8; ++r) {
        auto& a = rows[static_cast<std::size_t>(r)];
        a.Usable = r != 7;
        a.Computed = computed;
        // Set by hand and not worked out from the record, whose flags are all clear even in row 5.
        // Row 7 passes here but is not usable, so a test sees that usability decides first.
        a.Passes = r != 5;
        a.Record = passingRecord(static_cast<std::int16_t>(r));
    }
    return rows;
}

TEST(AllowableStressGrid, FailingRowsHideAndFillerRowsKeepTwelveSlots)
{
    // Each of the twelve sizes keeps its row, and a filler row makes up for each hidden one. Four
    // rows show, so eight are hidden and the grid has 12 + 8 = 20 rows.
    const auto grid = stressresult::BuildDirectionGrid(arranged(), false, false, rebarTable(), "");
    // shown: 3, 4, 6, 8
    EXPECT_EQ(grid.GridRows, 12 + 8);
    EXPECT_EQ(grid.FirstShownRow, 3);
    EXPECT_TRUE(grid.Rows[1].Hidden);
    EXPECT_FALSE(grid.Rows[3].Hidden);
    EXPECT_TRUE(grid.Rows[5].Hidden);
    EXPECT_FALSE(grid.Rows[5].Text(2).empty()); // computed, only hidden
    EXPECT_TRUE(grid.Rows[7].Hidden);
    EXPECT_TRUE(grid.Rows[7].Text(2).empty());
    // With failing rows shown, row 5 comes back: five rows show and seven fillers remain, 19 in
    // all. D19 is the fourth size, hence matched row 4.
    const auto all = stressresult::BuildDirectionGrid(arranged(), false, true, rebarTable(), "D19");
    EXPECT_EQ(all.GridRows, 12 + 7);
    EXPECT_FALSE(all.Rows[5].Hidden);
    EXPECT_EQ(all.MatchedRow, 4);
}

TEST(AllowableStressGrid, AZeroWidthLeavesRowsEmptyAndFailing)
{
    // No row is computed, so all twelve are hidden and twelve fillers follow, 24 in all. The first
    // shown row is then 13, the first one after the sizes.
    const auto grid = stressresult::BuildDirectionGrid(arranged(false), false, false, rebarTable(), "");
    EXPECT_EQ(grid.GridRows, 24);
    EXPECT_EQ(grid.FirstShownRow, 13);
    for (int r = 1; r <= 12; ++r)
        EXPECT_TRUE(grid.Rows[static_cast<std::size_t>(r)].Cells.empty()) << r;
}

TEST(AllowableStressTicks, OneTickPerGridFillerRowsUndoneBothDirectionsWhenSectionsDiffer)
{
    // The calls below build on each other, since the object remembers one ticked row per grid.
    // Untick names the row whose tick the window must take away.
    stressresult::GridTicks ticks;
    auto out = ticks.Tick(0, 3, true, false, true);
    EXPECT_TRUE(out.RebarChangeEnabled);
    EXPECT_FALSE(out.ReportsEnabled); // the second direction has no tick yet
    // A second tick in the same grid moves the tick: row 4 is kept and row 3 is handed back.
    out = ticks.Tick(0, 4, true, false, true);
    EXPECT_EQ(out.Untick, 3);
    out = ticks.Tick(1, 2, true, false, true);
    EXPECT_TRUE(out.ReportsEnabled);
    // Only rows 1 to 12 stand for sizes, so row 14 is handed back itself and the tick on row 2
    // stays.
    out = ticks.Tick(1, 14, true, false, true); // filler row
    EXPECT_EQ(out.Untick, 14);
    EXPECT_EQ(ticks.TickedRow(1), 2);
    // Removing the tick of grid 1 switches both actions off although grid 0 is still ticked. The
    // rebar change therefore follows the grid just clicked, not whether some tick is left.
    out = ticks.Tick(1, 2, false, false, true);
    EXPECT_FALSE(out.ReportsEnabled);
    EXPECT_FALSE(out.RebarChangeEnabled);
    EXPECT_TRUE(ticks.Ticked(0)); // the other direction keeps its tick
    // one section: one tick is enough
    stressresult::GridTicks single;
    EXPECT_TRUE(single.Tick(3, 5, true, true, false).ReportsEnabled);
}

TEST(AllowableStressChosenRow, TakesTheRowAndLeavesTheCompressionSideEmptyForSingleBars)
{
    typHaikinKekka r = passingRecord(2);
    // Exactly half way, to show the rounding: half to even gives 250, where rounding half up would
    // give 251.
    r.StirrupPitch = 250.5f;
    const auto grid = stressresult::BuildDirectionGrid(
        [&] {
            // Row 2 is outside the range that arranged() fills, so it is put in by hand; without
            // this the grid row would have no cells to take the choice from.
            auto rows = arranged();
            rows[2] = {true, true, true, r};
            return rows;
        }(),
        false, true, rebarTable(), "");
    // The record has two compression bars of its own, yet the single arrangement must report none
    // of them: name empty and count 0.
    const PrnHaikinChosen c = stressresult::ChosenRecord(r, false, grid.Rows[2], rebarTable());
    EXPECT_EQ(c.TensionName, "D13");
    EXPECT_EQ(c.TensionCount, 4);
    EXPECT_EQ(c.CompressionName, "");
    EXPECT_EQ(c.CompressionCount, 0);
    EXPECT_EQ(c.StirrupName, "D10");
    EXPECT_EQ(c.StirrupSpacing, 250); // half to even
    EXPECT_TRUE(c.OverallPasses);
    EXPECT_TRUE(c.ShearReinforced);
}

TEST(AllowableStressReportList, TakesHiddenFailingRowsAndClearsEntriesPastTheLast)
{
    PrnHaikinDirection out;
    out.List[5].SingleName = "D51"; // left by an earlier list
    const auto grid = stressresult::BuildDirectionGrid(arranged(), false, false, rebarTable(), "");
    // The grid was built with failing rows hidden, but a hidden computed row keeps its cell texts,
    // so the list can still take it. Rows without texts, such as 7, are passed over and leave no
    // gap: row 8 lands in entry 4.
    stressresult::FillReportList(grid, false, out);
    EXPECT_EQ(out.ListCount, 5); // 3, 4, 5 (hidden), 6, 8
    EXPECT_EQ(out.List[0].SingleName, "D16");
    EXPECT_EQ(out.List[2].SingleName, "D22");
    EXPECT_FALSE(out.List[2].OverallPasses);
    EXPECT_EQ(out.List[4].SingleName, "D32"); // row 7 not usable
    EXPECT_EQ(out.List[0].SingleCount, 4.0);
    EXPECT_EQ(out.List[0].SpacingText, "250(310)");
    // The first entry past the count of 5 must be back at its default, or the D51 put there above
    // would survive into a shorter list.
    EXPECT_EQ(out.List[5], PrnHaikinListEntry{});
}

// One frame setting and the shown tab, with the direction expected for the actions and the one
// expected for the cost values. The two can differ.
struct DirectionCase {
    std::int16_t danmen;
    std::int16_t buntan;
    int tab;
    int action;
    int cost;
};

class ActionDirections : public testing::TestWithParam<DirectionCase> {};

TEST_P(ActionDirections, FollowTheShownDirection)
{
    const DirectionCase& c = GetParam();
    typHanInf rec;
    rec.Type_Danmen = c.danmen;
    rec.Buntan = c.buntan;
    EXPECT_EQ(stressresult::ActionDirection(rec, c.tab), c.action);
    EXPECT_EQ(stressresult::CostDirection(rec, c.tab), c.cost);
}

// A Buntan of 1 or 2 fixes the action direction whatever the tab; with 0 the tab counts only if
// the sections differ (danmen 1). The cost direction stays 1 for a single section, so {0, 2, 1}
// gives action 2 but cost 1.
INSTANTIATE_TEST_SUITE_P(Sections, ActionDirections,
                         testing::Values(DirectionCase{1, 0, 2, 2, 2}, DirectionCase{1, 0, 1, 1, 1},
                                         DirectionCase{0, 2, 1, 2, 1}, DirectionCase{1, 2, 1, 2, 2},
                                         DirectionCase{0, 0, 2, 1, 1}, DirectionCase{1, 1, 2, 1, 1}),
                         [](const testing::TestParamInfo<DirectionCase>& info) {
                             // Test names must be unique, so two cases may not differ only in
                             // their expected directions.
                             const DirectionCase& c = info.param;
                             return "Danmen" + std::to_string(c.danmen) + "Buntan" + std::to_string(c.buntan) + "Tab" +
                                    std::to_string(c.tab);
                         });

TEST(SectionCaptions, GravitationalUnitsShowCentimetres)
{
    EXPECT_STREQ(stressresult::SectionUnitCaption(1), "(mm)");
    EXPECT_STREQ(stressresult::SectionUnitCaption(0), "(cm)");
}

// ---- cost hand-off of the crib windows ----------------------------------------

typHanInf frame(std::int16_t typeHan)
{
    typHanInf rec;
    rec.Type_Han = typeHan;
    rec.SekkeiAnchor = 300;
    // direction 1: ln 3, l 2.0, la 0.5, lb 0.4, L 7.0; direction 2: ln 2, l 0, la 0.6, lb 0.7, L 4.0
    const float w1[] = {3, 2.0f, 0.5f, 0.4f, 7.0f};
    const float w2[] = {2, 0.0f, 0.6f, 0.7f, 4.0f};
    // The second index is the position in the list above, counted from 1: 1 is ln, 2 is l, 3 la, 4
    // lb and 5 L.
    for (int i = 1; i <= 5; ++i) {
        rec.WakuKeijou(1, i) = w1[i - 1];
        rec.WakuKeijou(2, i) = w2[i - 1];
    }
    // Width and height of each direction in mm; the cost values want metres, so 300 becomes 0.3.
    rec.DanmenKeijou(1, 1) = 300;
    rec.DanmenKeijou(1, 2) = 400;
    rec.DanmenKeijou(2, 1) = 500;
    rec.DanmenKeijou(2, 2) = 600;
    return rec;
}

TEST(CribCostBlock, SiteCastFrameSpansAndSection)
{
    const HanGaisanValues v = stressresult::AllowableStressCostBlock(frame(0), 1, 1);
    EXPECT_EQ(v.Body.intNo, 1);
    EXPECT_EQ(v.Body.intStdd1, 1);
    EXPECT_EQ(v.Body.sglColNum, 3.0f); // ln(2) + 1
    EXPECT_EQ(v.Body.intSpanNum, 3);
    EXPECT_EQ(v.Body.sglSpanL1, 2.0f);
    EXPECT_FLOAT_EQ(v.Body.sglSpanL2, 1.3f); // l(2) is 0: la + lb
    EXPECT_FLOAT_EQ(v.Body.sglWidth, 0.3f);
    EXPECT_FLOAT_EQ(v.Body.sglHeight, 0.4f);
    EXPECT_EQ(v.Body.sglTd, 300.0f);
    EXPECT_EQ(v.Body.sglVert, 0.0f);
    typHanInf framed = frame(0);
    // This structure takes the frame lengths L, 7.0 and 4.0, and neither l nor la + lb. The last
    // argument picks direction 2 for the section, so the width is 0.5, while the spans keep their
    // order.
    framed.Kouzou = 1;
    const HanGaisanValues l = stressresult::AllowableStressCostBlock(framed, 1, 2);
    EXPECT_EQ(l.Body.sglSpanL1, 7.0f);
    EXPECT_EQ(l.Body.sglSpanL2, 4.0f);
    EXPECT_FLOAT_EQ(l.Body.sglWidth, 0.5f);
}

// Type_Han and intNo do not run in step: types 2, 3 and 4 give 4, 3 and 5, and type 1 gives 2 in
// the next test.
TEST(CribCostBlock, ShotcreteWidthGivesTheStandardAndBlocksTheirCodes)
{
    EXPECT_EQ(stressresult::AllowableStressCostBlock(frame(1), 1, 1).Body.intStdd1, 3); // 300 mm
    // Type 2 has no beams, so the beam width is 0 and the frame lengths go into sglVert and
    // sglHorz, which stay 0 for the site-cast frame.
    const HanGaisanValues flat = stressresult::AllowableStressCostBlock(frame(2), 1, 1);
    EXPECT_EQ(flat.Body.intNo, 4);
    EXPECT_EQ(flat.Body.sglWidth, 0.0f);
    EXPECT_EQ(flat.Body.sglTopHari1, 0.0f);
    EXPECT_EQ(flat.Body.sglVert, 7.0f);
    EXPECT_EQ(flat.Body.sglHorz, 4.0f);
    EXPECT_EQ(flat.Body.sglColNum, 1.0f);
    const HanGaisanValues cross = stressresult::AllowableStressCostBlock(frame(3), 1, 1);
    EXPECT_EQ(cross.Body.intNo, 3);
    EXPECT_FLOAT_EQ(cross.Body.sglTopHari1, 0.5f);
    EXPECT_EQ(stressresult::AllowableStressCostBlock(frame(4), 1, 1).Body.intNo, 5);
}

TEST(CribCostBlock, LimitStateWindowTakesTheFirstDirection)
{
    const HanGaisanValues v = stressresult::LimitStateCostBlock(frame(1), 0);
    EXPECT_EQ(v.Body.intNo, 2);
    // The same 300 mm shotcrete frame gives 3 in the allowable-stress window; here the width does
    // not choose the standard.
    EXPECT_EQ(v.Body.intStdd1, 1);
    EXPECT_EQ(v.Body.sglColNum, 3.0f);
    EXPECT_EQ(v.Body.intSpanNum, 3);
    EXPECT_FLOAT_EQ(v.Body.sglWidth, 0.3f);
    EXPECT_EQ(v.Grasp, GaisanGraspValues{});
    EXPECT_EQ(v.Product, GaisanProductValues{});
}

// ---- limit-state grid ----------------------------------------------------------

class LimitStateGridTest : public testing::Test {
protected:
    // Declared before the list, which keeps a pointer to it, so that it is built first and
    // destroyed last.
    std::vector<RebarRow> table = rebarTable();
    CResSeinouList list{&table};

    std::shared_ptr<CResSeinouItem> add(std::int16_t size, std::int16_t n, float s)
    {
        // The list and the caller share the item, so a test can change it after adding it and the
        // list shows the change. A verdict of 1 means passed and 0 failed.
        auto item = list.AddNew();
        item->ResTekkinInf()->setYobikeiIndex(size);
        item->ResTekkinInf()->setn(n);
        item->ResTekkinInf()->setnMax(6);
        item->ResStirrupInf()->setYobikei("D10");
        item->ResStirrupInf()->setnw(2);
        item->ResStirrupInf()->sets(s);
        item->ResMoment()->setp(0.0123f);
        item->ResMoment()->setpb75(0.0456f);
        item->ResMoment()->setSyousa_p_Hantei(1);
        item->ResMoment()->setSyousa_Mud(0.5f);
        item->ResMoment()->setSyousa_Mud_Hantei(1);
        item->ResSendan()->setVyd(120.0f);
        item->ResSendan()->setVwcd(300.0f);
        item->ResSendan()->setSyousaVwcdHantei(1);
        item->ResSendan()->setSyousaVd(0.8f);
        item->ResSendan()->setSyousaVdHantei(1);
        item->ResMageHibi()->setSyousaw(0.9f);
        item->ResMageHibi()->setSyousaHantei(1);
        item->ResSendanHibi()->setVcd7Hantei(1);
        item->ResSendanHibi()->setSyousaSigmawpd(0.7f);
        item->ResSendanHibi()->setSyousaSigmawpdHantei(1);
        item->setIsSougouHantei(true);
        return item;
    }
};

TEST_F(LimitStateGridTest, StirrupsNotUsedShowDashesAndTheShearCrackNeedsAStudy)
{
    add(2, 4, 200);
    // The false says that stirrups are not used. The item still has D10 stirrups and a Vyd of 120,
    // and the dashes must hide them.
    const auto rows = limitstate::FillLimitStateRows(list, false, "D13");
    EXPECT_EQ(rows.MatchedRow, 1);
    EXPECT_EQ(textAt(rows.Cells, 4), "-");
    EXPECT_EQ(textAt(rows.Cells, 5), "-");
    EXPECT_EQ(textAt(rows.Cells, 6), "-  ");
    EXPECT_EQ(textAt(rows.Cells, 9), "-    ");
    EXPECT_EQ(textAt(rows.Cells, 12), "要検討 ");
    EXPECT_EQ(colourAt(rows.Cells, 12), CellColour::Red);
    // The overall verdict is the item's own flag and is not worked out from the cells, so it reads
    // OK beside a red cell. The trailing blanks in the other texts belong to the cell text and
    // must match.
    EXPECT_EQ(textAt(rows.Cells, 13), "OK");
    EXPECT_EQ(colourAt(rows.Cells, 13), CellColour::Blue);
    const auto cond = limitstate::ConditionCells(*list.item(1), false);
    EXPECT_EQ(textAt(cond, 1), "判定条件");
    EXPECT_EQ(textAt(cond, 9), "-");
    EXPECT_EQ(textAt(cond, 8), "≦1.00");
}

TEST_F(LimitStateGridTest, VerdictsColourTheirCellsAndOmittedChecksRead)
{
    auto item = add(2, 4, 200);
    // A failed first check leaves the ratio after it out: p fails, so column 8 shows a dash
    // although 0.5 is set. In the same way a failed Vwcd check turns Vyd red and blanks column 10.
    item->ResMoment()->setSyousa_p_Hantei(0);
    item->ResSendan()->setSyousaVwcdHantei(0);
    item->ResSendanHibi()->setVcd7Hantei(0);
    item->ResMageHibi()->setSyousaHantei(0);
    item->setIsSougouHantei(false);
    const auto cells = limitstate::ItemRowCells(*item, 1, true);
    EXPECT_EQ(colourAt(cells, 7), CellColour::Red);
    EXPECT_EQ(textAt(cells, 8), "-  ");
    EXPECT_EQ(colourAt(cells, 9), CellColour::Red);
    EXPECT_EQ(textAt(cells, 9), "120.00");
    EXPECT_EQ(textAt(cells, 10), "-  ");
    EXPECT_EQ(colourAt(cells, 11), CellColour::Red);
    // A Vcd7 verdict of 0 makes the shear-crack check read as omitted; with 1 and no stirrups the
    // same column asks for a study.
    EXPECT_EQ(textAt(cells, 12), "省略 ");
    EXPECT_EQ(textAt(cells, 13), "OUT");
    EXPECT_EQ(colourAt(cells, 13), CellColour::Red);
    const auto cond = limitstate::ConditionCells(*item, true);
    EXPECT_EQ(textAt(cond, 9), "≦300.00");
    EXPECT_EQ(textAt(cond, 7), "≦0.0456");
}

TEST_F(LimitStateGridTest, ASizeWithoutCoverShowsOnlyItsCountAndUnplaceableStirrupsNoChecks)
{
    auto none = add(3, 0, 200);
    none->ResTekkinInf()->setnMax(0);
    const auto cells = limitstate::ItemRowCells(*none, 1, true);
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(colourAt(cells, 3), CellColour::Red);
    const auto blocked = limitstate::ItemRowCells(*add(2, 4, 0), 2, true);
    EXPECT_EQ(textAt(blocked, 6), "配置不可");
    EXPECT_EQ(colourAt(blocked, 6), CellColour::Red);
    EXPECT_EQ(textAt(blocked, 7), "<none>");
}

// The last argument is the number of items. Row 13 is the conditions row below the twelve sizes;
// it is handed back and the tick on row 2 stays.
TEST(LimitStateTicks, TheConditionsRowAndEmptyRowsAreUndone)
{
    limitstate::LimitStateTick tick;
    EXPECT_TRUE(tick.Tick(2, true, 5).ActionsEnabled);
    auto out = tick.Tick(13, true, 5);
    EXPECT_EQ(out.Untick, 13);
    EXPECT_EQ(tick.TickedRow(), 2);
    out = tick.Tick(4, true, 5);
    EXPECT_EQ(out.Untick, 2);
    EXPECT_FALSE(tick.Tick(4, false, 5).ActionsEnabled);
}

// ---- drawing hand-off ----------------------------------------------------------

class FakeSender : public NelvoSender {
public:
    bool available = true;
    bool accepts = true;
    std::vector<NelvoFrameMembers> sent;
    bool lastFlag = false;
    bool Available() override { return available; }
    // Notes the members before answering, so a refused send is recorded too.
    bool Send(const NelvoFrameMembers& m, bool fromCalcDialog) override
    {
        sent.push_back(m);
        lastFlag = fromCalcDialog;
        return accepts;
    }
};

// Plays the window that opened the calculation, to show whether a hand-off wrote the members back
// to it.
class FakeFrameData : public NelvoFrameData {
public:
    NelvoFrameMembers members;
    NelvoFrameMembers FrameMembers() const override { return members; }
    void SetFrameMembers(const NelvoFrameMembers& m) override { members = m; }
};

// Adds what the drawing needs to the cost frame: 24 becomes the strength text, 150 becomes D1, 330
// the depth, and 200 is the bar layout length taken off the width for the side cover.
typHanInf nelvoFrame()
{
    typHanInf rec = frame(0);
    rec.Shiatsu[1] = 24;
    rec.Shiatsu[3] = 150;
    rec.DanmenKeijou(1, 3) = 330;
    rec.HaitiLenKeijyou(1, 1) = 200;
    rec.HaitiLenKeijyou(1, 2) = 50;
    return rec;
}

PrnHaikinChosen chosenD13()
{
    PrnHaikinChosen c;
    c.TensionName = "D13";
    c.TensionCount = 4;
    c.BarDiameter = 12.7f;
    c.StirrupName = "D10";
    c.StirrupSpacing = 250;
    c.AnchorageLength = 420;
    return c;
}

TEST(NelvoHandOff, AllowableStressWindowSetsTheEighteenMembers)
{
    CDataDanmenCommon danmen{};
    danmen.SuiheiAki = 25;
    const auto m = AllowableStressNelvoMembers(nelvoFrame(), chosenD13(), rebarTable(), danmen, 1);
    ASSERT_TRUE(m.has_value());
    NelvoFrameMembers expected;
    expected.HorizontalBeamLength = "0"; // ln(2) 2, l(2) 0
    expected.VerticalBeamLength = "2";
    expected.Width = "300";
    expected.Height = "400";
    expected.Depth = "330";
    expected.D1 = "150";
    expected.Material = "コンクリート";
    expected.Strength = "f'ck=24N/mm2";
    expected.MainBarName = "D13";
    expected.MainBarDiameter = 13;
    expected.MainBarCount = "4";
    // The clear gap plus the bar diameter: 25 + 12.7 = 37.7.
    expected.MainBarPitch = "37.7";
    expected.StirrupPresent = true;
    expected.StirrupName = "D10";
    expected.StirrupDiameter = 10;
    expected.StirrupSpacing = "250";
    // 9.53 is the D10 diameter in the rebar table. The sum gives 40.47 and the fraction is cut
    // off.
    expected.SideCover = "40"; // Int((300 − 2 × 9.53 − 200) / 2)
    expected.AnchorageLength = "420";
    EXPECT_EQ(*m, expected);
}

TEST(NelvoHandOff, SpanLengthsEmptyWithoutSpansAndFrameLengthsForOtherStructures)
{
    typHanInf rec = nelvoFrame();
    // No spans at all gives an empty length, unlike the "0" above, where spans exist but their
    // length is 0.
    rec.WakuKeijou(2, 1) = 0;
    rec.Kouzou = 1;
    rec.Type_Han = 1;
    rec.FukitukeZai = "モルタル";
    CDataDanmenCommon danmen{};
    const auto m = AllowableStressNelvoMembers(rec, chosenD13(), rebarTable(), danmen, 1);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->HorizontalBeamLength, "");
    EXPECT_EQ(m->VerticalBeamLength, "7");
    EXPECT_EQ(m->Material, "吹付モルタル");
}

TEST(NelvoHandOff, GoverningDirectionGivesSectionUnderSecondDirectionLoadSharing)
{
    typHanInf rec = nelvoFrame();
    // The second direction governs although the last argument is 1 and the sections do not differ,
    // so width and bar layout both come from direction 2: 180.94 / 2 = 90.47, cut to 90.
    rec.Buntan = 2;
    rec.HaitiLenKeijyou(2, 1) = 300;
    CDataDanmenCommon danmen{};
    const auto m = AllowableStressNelvoMembers(rec, chosenD13(), rebarTable(), danmen, 1);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->Width, "500");
    EXPECT_EQ(m->SideCover, "90"); // Int((500 − 19.06 − 300) / 2)
}

TEST(NelvoHandOff, MembersThatCannotBeFormedStopTheHandOff)
{
    CDataDanmenCommon danmen{};
    PrnHaikinChosen c = chosenD13();
    // Not a name in the rebar table. The default record below has no bar names at all, and both
    // cases must give no members instead of partly filled ones.
    c.StirrupName = "φ9";
    EXPECT_FALSE(AllowableStressNelvoMembers(nelvoFrame(), c, rebarTable(), danmen, 1).has_value());
    EXPECT_FALSE(AllowableStressNelvoMembers(nelvoFrame(), PrnHaikinChosen{}, rebarTable(), danmen, 1).has_value());

    FakeSender sender;
    FakeFrameData caller;
    caller.members.Width = "kept";
    // Empty members end the hand-off before the sender is used, so nothing is recorded and the
    // caller keeps its own values.
    EXPECT_EQ(HandOffToNelvo(sender, nelvoFrame(), std::nullopt, &caller, true), NelvoOutcome::Incomplete);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(caller.members.Width, "kept");
    EXPECT_EQ(NelvoMessage(NelvoOutcome::Incomplete), kNelvoIncompleteText);
}

TEST(NelvoHandOff, SenderAnswersAndTheCallerTakesOnlyWhatWasSent)
{
    CDataDanmenCommon danmen{};
    const auto members = AllowableStressNelvoMembers(nelvoFrame(), chosenD13(), rebarTable(), danmen, 1);
    FakeSender sender;
    FakeFrameData caller;
    EXPECT_EQ(HandOffToNelvo(sender, nelvoFrame(), members, &caller, true), NelvoOutcome::Sent);
    EXPECT_TRUE(sender.lastFlag);
    EXPECT_EQ(caller.members, *members);

    FakeFrameData untouched;
    // Refused after sending: the caller's members must stay at their defaults, since they are
    // written back only after a successful send.
    sender.accepts = false;
    EXPECT_EQ(HandOffToNelvo(sender, nelvoFrame(), members, &untouched, false), NelvoOutcome::NotSent);
    EXPECT_EQ(untouched.members, NelvoFrameMembers{});

    typHanInf twoSections = nelvoFrame();
    // Two different sections cannot be drawn. The sender still refuses here, so an answer other
    // than NotSent shows that the section is checked before anything is sent.
    twoSections.Type_Danmen = 1;
    EXPECT_EQ(HandOffToNelvo(sender, twoSections, members, &untouched, false), NelvoOutcome::DoubleOrDifferent);

    UnavailableNelvoSender shipped;
    EXPECT_EQ(HandOffToNelvo(shipped, nelvoFrame(), members, &untouched, false), NelvoOutcome::NotAvailable);
    EXPECT_EQ(NelvoMessage(NelvoOutcome::NotAvailable),
              "のり枠作図プログラム（NELVO）が見つからないため作図できません。");
}

TEST_F(LimitStateGridTest, LimitStateMembersComeFromTheTickedItem)
{
    table[0].Phai = 9.53;
    auto item = add(2, 4, 200);
    item->ResStirrupInf()->setYobikei("D10");
    item->ResStirrupInf()->setPhaiw(9.53f);
    item->ResTekkinInf()->setHaitiLen(200);
    item->ResTugite()->setld(380);
    CDataDanmenCommon danmen{};
    danmen.SuiheiAki = 25;
    const auto m = LimitStateNelvoMembers(nelvoFrame(), *item, danmen, true);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->MainBarName, "D13");
    EXPECT_EQ(m->MainBarDiameter, 13);
    EXPECT_EQ(m->StirrupDiameter, 10);
    EXPECT_EQ(m->StirrupSpacing, "200");
    EXPECT_EQ(m->SideCover, "40");
    EXPECT_EQ(m->AnchorageLength, "380");
    // This number marks a value that was not calculated. A missing lap length only leaves its text
    // empty, but without the bar layout length, set below, the side cover cannot be worked out and
    // there are no members.
    item->ResTugite()->setld(-1.0E+38f);
    EXPECT_EQ(LimitStateNelvoMembers(nelvoFrame(), *item, danmen, false)->AnchorageLength, "");
    item->ResTekkinInf()->setHaitiLen(-1.0E+38f);
    EXPECT_FALSE(LimitStateNelvoMembers(nelvoFrame(), *item, danmen, true).has_value());
}

} // namespace
} // namespace tarvek::reaction
