// The reaction-body rate editor's page table: every cell finds its member in
// the shipped rate file, cells land where the pages say (reversed weight
// classes, the ACR groups, the withdrawn pages' mortar rows), whole-number
// cells round halves away from zero, and lists too short for a cell leave
// it empty and unwritten.

#include "estimate/engine/editors/ReactionBodyGrids.h"

#include "estimate/engine/BugaFile.h"
#include "estimate/engine/BugaLayout.h"
#include "estimate/engine/EstimateMarkers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace tarvek::estimate {
namespace reaction_body_grids_test {

// Checks that grid coordinates reach the right members of a rate record and that texts pass to and
// from them correctly. A test takes a record, read by Shipped or left blank and filled by hand,
// finds a cell of the shared page table through GridNamed and CellAt, and applies it to that
// record. The table holds no rates: a cell's Value yields a pointer into whichever record it is
// given, or null when the list is too short. Records are local to their test, so edits do not
// carry over. A stored ACR cell needs SpreadBodyFanOuts afterwards to bring the rest of its group
// into line.
typBUGA_DATA Shipped()
{
    typBUGA_DATA data;
    BugaHistoryList history;
    // Zero means the file was read. EXPECT only records a failure, since ASSERT cannot be used in
    // a function that returns a value, so after a failed read the caller still runs on with
    // whatever the record holds.
    EXPECT_EQ(ReadBugaFile(std::filesystem::path(TARVEK_FACTORY_DATA_DIR) / "DirOrov", "Bugakari.b140", data, history),
              0);
    return data;
}

// Hands out a reference into the page table, which therefore has to outlive the call. An unknown
// name is recorded as a failure and the first grid is returned, because a reference must refer to
// something; later failures in the same test may just follow from that.
const BodyGrid& GridNamed(const std::string& name)
{
    for (const auto& g : ReactionBodyPageTable().Grids) {
        if (g.Name == name)
            return g;
    }
    ADD_FAILURE() << name;
    return ReactionBodyPageTable().Grids.front();
}

// Searches by grid name and by column and row, both counted from 1. With a wrong grid name the
// search goes on in the first grid and may find a cell at the same position there, so the recorded
// failure is the only sign that the cell belongs elsewhere.
const BodyCell& CellAt(const std::string& grid, int col, int row)
{
    for (const auto& c : GridNamed(grid).Cells) {
        if (c.Col == col && c.Row == row)
            return c;
    }
    ADD_FAILURE() << grid << " " << col << "," << row;
    return GridNamed(grid).Cells.front();
}

TEST(ReactionBodyGrids, TheTableHoldsEightySixGridsFortyWithTheDeleteKeyAndFiveBoxes)
{
    const auto& t = ReactionBodyPageTable();
    EXPECT_EQ(t.Grids.size(), 86u); // the back-fill grid makes 87
    std::set<std::string> names;
    int withDelete = 0;
    for (const auto& g : t.Grids) {
        // The second member of the insert result is false for a name already present. Names must
        // be unique because GridNamed stops at the first match, which would put a later grid of
        // the same name out of reach.
        EXPECT_TRUE(names.insert(g.Name).second) << g.Name;
        withDelete += g.DeleteKey ? 1 : 0;
        for (const auto& c : g.Cells) {
            EXPECT_GE(c.Col, 1);
            EXPECT_LE(c.Col, g.Cols) << g.Name;
            EXPECT_GE(c.Row, 1);
            EXPECT_LE(c.Row, g.Rows) << g.Name;
            // Strictly less, so a cell whose range is a single value fails as well.
            EXPECT_LT(c.Min, c.Max) << g.Name;
        }
        // Row headings come one per row or not at all: a grid without heading columns must have an
        // empty list, and any other grid exactly as many headings as rows.
        EXPECT_EQ(static_cast<int>(g.RowHeads.size()), g.HeadingCols == 0 ? 0 : g.Rows) << g.Name;
    }
    EXPECT_EQ(withDelete, 39); // and sprZabuton
    EXPECT_EQ(t.Boxes.size(), 5u);
    // No Delete key on the KIT page, one on the super metal frame's crews.
    EXPECT_FALSE(GridNamed("SprdKITHito").DeleteKey);
    EXPECT_TRUE(GridNamed("sprSetKTB").DeleteKey);
    EXPECT_FALSE(GridNamed("SprdKTBSuetuke").DeleteKey);
}

TEST(ReactionBodyGrids, EveryCellResolvesOnTheShippedFileButTheWithdrawnProductsShortLists)
{
    typBUGA_DATA data = Shipped();
    // Page numbers, not grid numbers. Their grids stay in the table although the shipped lists may
    // be too short for their cells.
    const std::set<int> withdrawn = {4, 5, 10};
    for (const auto& g : ReactionBodyPageTable().Grids) {
        for (const auto& c : g.Cells) {
            if (withdrawn.count(g.Page) == 0)
                EXPECT_NE(c.Value(data), nullptr) << g.Name << " " << c.Col << "," << c.Row;
            // The page exemption covers Value alone. Fan-out members are checked on the exempted
            // pages too, so a group added there must resolve on the shipped file.
            for (const auto& f : c.FanOut)
                EXPECT_NE(f(data), nullptr) << g.Name;
        }
    }
    for (const auto& b : ReactionBodyPageTable().Boxes)
        EXPECT_NE(b.Value(data), nullptr) << b.Name;
}

TEST(ReactionBodyGrids, TheShippedAcrGroupsAreUniformSoASaveSpreadsNothingNew)
{
    typBUGA_DATA data = Shipped();
    const typBUGA_DATA before = data;
    // Spreading with no edit before it must be a no-op. If one shipped group held differing
    // values, saving an untouched file would overwrite some of them with another member's value.
    SpreadBodyFanOuts(data);
    EXPECT_TRUE(data == before);
}

TEST(ReactionBodyGrids, CellsLandInTheirMembers)
{
    typBUGA_DATA data = Shipped();
    struct Case {
        const char* grid;
        int col, row;
        // A plain function pointer is enough because the lambdas below capture nothing. It returns
        // an address instead of a value, so two members that happen to hold the same rate are
        // still told apart.
        float* (*member)(typBUGA_DATA&);
    };
    // No single formula leads from position to element: row 9 of sprSetPUC is element 9, row 3 of
    // sprSetCorrPUC is element 2 and row 11 of sprGRASPRC is element 5. A changed page therefore
    // needs its expected members written out by hand.
    const Case cases[] = {
        // Weight classes from light to heavy over a list from heavy to light.
        {"SprdKITSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.KIT.Work.Nouritsu[2]; }},
        {"SprdKITSuetuke", 3, 1, [](typBUGA_DATA& d) { return &d.KIT.Work.Nouritsu[0]; }},
        {"SprdASSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.AS.Work.Nouritsu[2]; }},
        {"SprdESCONSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.ESCON.Work.Nouritsu[0]; }},
        {"SprdDSCSuetuke", 3, 1, [](typBUGA_DATA& d) { return &d.DSC.Work.Nouritsu[2]; }},
        {"SprdRCCSuetuke", 2, 1, [](typBUGA_DATA& d) { return &d.RCC.Work.Nouritsu[1]; }},
        {"SprdASRCSuetuke", 1, 1, [](typBUGA_DATA& d) { return &d.ASRC.Work.Nouritsu[0]; }},
        // Columns of the site-cast page: frame, cross block, flat block, continuous plate.
        {"sprGenbaCorr", 2, 1, [](typBUGA_DATA& d) { return &d.Juji.TekkinRitu.sglVal[0]; }},
        {"sprGenbaCorr", 3, 3, [](typBUGA_DATA& d) { return &d.Heiban.Hosei.sglVal[1]; }},
        {"sprGenbaCorr", 4, 5, [](typBUGA_DATA& d) { return &d.Renzoku.ZappiItem.sglRitu; }},
        // The octo plate: column 5 of the outputs, row 2 of the crews.
        {"SprdKTBSuetuke", 5, 1, [](typBUGA_DATA& d) { return &d.KTB.Work4.Nouritsu[0]; }},
        {"sprSetKTB", 2, 2, [](typBUGA_DATA& d) { return &d.KTB.Work4.Hensei.sglVal[5]; }},
        // KOALA row 3: element 1 of the second work item.
        {"SprdKALSuetuke", 1, 3, [](typBUGA_DATA& d) { return &d.KAL.WorkB.Nouritsu[1]; }},
        {"SprdKALDoshitu", 2, 2, [](typBUGA_DATA& d) { return &d.KAL.Kimen[1].Hensei.sglVal[1]; }},
        {"SprdACRSuetuke", 2, 2, [](typBUGA_DATA& d) { return &d.ACR.Work.Nouritsu[18]; }},
        {"sprSetPUC", 1, 9, [](typBUGA_DATA& d) { return &d.PUC.Work.Nouritsu[9]; }},
        {"sprSetCorrPUC", 2, 3, [](typBUGA_DATA& d) { return &d.PUC.SetCorr[2]; }},
        {"sprZappiPC", 2, 2, [](typBUGA_DATA& d) { return &d.PC.Tokkyo.sglRitu; }},
        {"sprConFF", 1, 5, [](typBUGA_DATA& d) { return &d.FF.ConZairyou.sglVal[0]; }},
        {"sprGRASPBasket", 1, 7, [](typBUGA_DATA& d) { return &d.GRASP.Hosei.sglVal[2]; }},
        {"sprGRASPRC", 1, 11, [](typBUGA_DATA& d) { return &d.GRASP.RC.Nouritsu[5]; }},
        {"SprdAPLSheetHito", 2, 1, [](typBUGA_DATA& d) { return &d.APL.Sheet.Hensei.sglVal[3]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid << " " << c.col << "," << c.row);
        // Both sides must be given the same record, since addresses are compared. A null from
        // Value fails here too, as no member has a null address.
        EXPECT_EQ(CellAt(c.grid, c.col, c.row).Value(data), c.member(data));
    }
}

TEST(ReactionBodyGrids, WithdrawnMortarRowsAndTheirCoefficient)
{
    typBUGA_DATA data;
    data.CB.Mortar.Nouritsu = {1.0f, 2.0f};
    // Holds the highest index and not the count, so a list of two elements goes with 1. The same
    // holds for intMax of the coefficient list below.
    data.CB.Mortar.intNouritsuMax = 1;
    data.CB.Hosei.sglVal = {0.5f, 0.75f};
    data.CB.Hosei.intMax = 1;
    EXPECT_EQ(CellAt("sprMorCB", 1, 5).Value(data), &data.CB.Mortar.Nouritsu[0]);
    EXPECT_EQ(CellAt("sprMorCB", 1, 6).Value(data), &data.CB.Mortar.Nouritsu[1]);
    // On this page the coefficient is element 1 of its list, while sprConKKE below takes element
    // 0, which the blank record already has.
    EXPECT_EQ(CellAt("sprMorCB", 1, 7).Value(data), &data.CB.Hosei.sglVal[1]);
    EXPECT_EQ(CellAt("sprConKKE", 1, 5).Value(data), &data.KKE.Hosei.sglVal[0]);
}

TEST(ReactionBodyGrids, AListShorterThanACellsIndexLeavesTheCellEmptyAndUnwritten)
{
    typBUGA_DATA data; // blank record: one element in every list
    // One element leaves only index 0 valid, and row 3 of the grid needs a later one.
    data.DCR.Work.Nouritsu = {4.0f};
    const typBUGA_DATA before = data;
    const BodyCell& row3 = CellAt("SprdDCRSuetuke", 1, 3);
    EXPECT_EQ(row3.Value(data), nullptr);
    EXPECT_EQ(BodyCellText(row3, data), "");
    // False tells the caller that nothing was written. The comparison with the copy then shows
    // that the list was not grown to make room for the value either.
    EXPECT_FALSE(StoreBodyCell(row3, data, "5"));
    EXPECT_TRUE(data == before);
}

TEST(ReactionBodyGrids, TextsOfValuesAndBases)
{
    typBUGA_DATA data = Shipped();
    struct Case {
        float stored;
        const char* grid;
        int col;
        const char* shown;
    };
    // Whole-number cells round halves away from zero; plain cells show the
    // stored number; the marker shows empty everywhere.
    const Case cases[] = {
        {2.5f, "SprdKTBSuetuke", 1, "3"},     {12.4f, "SprdKTBSuetuke", 1, "12"},  {7.5f, "SprdRCCSuetuke", 1, "8"},
        {kNoSingle, "SprdRCCSuetuke", 1, ""}, {0.125f, "SprdAPLHito", 1, "0.125"}, {2.5f, "sprSetPc", 1, "2.5"},
    };
    // Of the whole-number cases only 2.5 tells the rounding rules apart: halves away from zero
    // give 3, halves to even would give 2, whereas 7.5 becomes 8 under both. The value is written
    // straight through the pointer, so the display is tested without the store.
    for (const auto& c : cases) {
        const BodyCell& cell = CellAt(c.grid, c.col, 1);
        *cell.Value(data) = c.stored;
        EXPECT_EQ(BodyCellText(cell, data), c.shown) << c.grid << " " << c.stored;
    }

    const BodyGrid& misc = GridNamed("sprZappiPC");
    // ASSERT stops the test here, because the lines below index the first base.
    ASSERT_EQ(misc.Bases.size(), 1u);
    struct BaseCase {
        std::uint8_t base;
        int entry;
    };
    // The stored byte counts from 1 and the list entry from 0, so 7 is entry 6. Both 0, meaning no
    // choice, and 9, which lies beyond the list, give -1.
    for (const BaseCase& b : {BaseCase{7, 6}, BaseCase{1, 0}, BaseCase{0, -1}, BaseCase{9, -1}}) {
        data.PC.Work.Zappi.bytBase = b.base;
        // The cast makes a failure print a number, since a std::uint8_t would be printed as a
        // character.
        EXPECT_EQ(BodyBaseEntry(misc.Bases[0], data), b.entry) << int(b.base);
    }
    // The way back adds one: -1 stores 0 and entry 3 stores 4.
    StoreBodyBase(misc.Bases[0], data, -1);
    EXPECT_EQ(data.PC.Work.Zappi.bytBase, 0);
    StoreBodyBase(misc.Bases[0], data, 3);
    EXPECT_EQ(data.PC.Work.Zappi.bytBase, 4);
    EXPECT_EQ(MiscCostBases()[6], "全合計");
}

TEST(ReactionBodyGrids, AnAcrCellSpreadsOverItsGroupAndNeverReachesElementZero)
{
    typBUGA_DATA data = Shipped();
    // A value unlike its neighbours, set before the spread, so that a write to element 0 would
    // show.
    data.ACR.Work.Nouritsu[0] = 42.0f;
    const BodyCell& cell = CellAt("SprdACRSuetuke", 3, 1); // A300 cross: elements 9 to 13
    ASSERT_TRUE(StoreBodyCell(cell, data, "3"));
    SpreadBodyFanOuts(data);
    for (int k = 9; k <= 13; ++k)
        EXPECT_FLOAT_EQ(data.ACR.Work.Nouritsu[static_cast<std::size_t>(k)], 3.0f) << k;
    // Elements 14 and 8 lie just outside the group on either side. They must keep the shipped 7,
    // which shows that the spread stops at both ends.
    EXPECT_FLOAT_EQ(data.ACR.Work.Nouritsu[14], 7.0f);
    EXPECT_FLOAT_EQ(data.ACR.Work.Nouritsu[8], 7.0f);
    EXPECT_FLOAT_EQ(data.ACR.Work.Nouritsu[0], 42.0f);
}

TEST(ReactionBodyGrids, AnEmptiedCellStoresTheMarker)
{
    typBUGA_DATA data = Shipped();
    const BodyCell& cell = CellAt("sprHenseiPC", 1, 1);
    // An empty text counts as a successful store, unlike a cell without a member, which returns
    // false. As the marker is shown as an empty text, the cell reads back the way it was left.
    ASSERT_TRUE(StoreBodyCell(cell, data, ""));
    EXPECT_EQ(data.PC.Work.Hensei.sglVal[0], kNoSingle);
}

} // namespace reaction_body_grids_test
} // namespace tarvek::estimate
