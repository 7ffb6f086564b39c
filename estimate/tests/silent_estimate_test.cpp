// Silent estimates (totals only) of one driver on the shipped cost files: the
// unit-price tables the driver's earlier rows priced are taken again by later
// rows of the same classes, so every row of every estimate must come out as
// an estimate with cost lines (which builds every table) gives it. The rows
// differ in everything a table's price is formed from: kind of works,
// product, drilling diameter, tube type (rock is drilled with a double
// tube), the soils drilled, scaffold and relocation.

#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsRodoCalc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tarvek::estimate {
namespace {

constexpr std::int16_t kProducts[] = {5, 1, 17, 70, 77, 2, 55, 59, 84, 18};

std::vector<typCOND_ANC> RowsOf(int set)
{
    std::vector<typCOND_ANC> rows(12);
    for (int i = 0; i < 12; ++i) {
        typCOND_ANC& row = rows[static_cast<std::size_t>(i)];
        const int k = set * 7 + i;
        row.intNo = kProducts[k % std::size(kProducts)];
        row.intStdd1 = static_cast<std::int16_t>(1 + k % 2);
        row.intStdd2 = static_cast<std::int16_t>(1 + k % 3);
        row.intDigFAI = static_cast<std::int16_t>(90 + 15 * (k % 7));
        row.sglFrameThick = 0.5f;
        row.sglFixL = 4.0f + static_cast<float>(k % 3);
        row.sglFreeL = 6.0f + static_cast<float>(k % 5);
        row.sglRestL = 1.0f;
        row.usrComm.bytIsWork = 1;
        row.usrComm.sglAncNum = 4.0f + static_cast<float>(k % 2);
        row.usrComm.sglHorzSpace = 2.5f;
        row.usrComm.sglTd[0] = 20.0f + static_cast<float>(5 * (k % 30));
        row.usrComm.intSekouDan = 3;
        row.usrDigL.sglLength[2 + k % 4] = 6.0f + static_cast<float>(k % 4);
        // Every third row also drills rock: a double tube.
        row.usrDigL.sglLength[8 + k % 3] = k % 3 == 0 ? 1.5f : 0.0f;
        row.AshibaArea = 4.0;
    }
    return rows;
}

TEST(SilentEstimates, OfOneDriverGiveEveryRowTheAmountsOfAnEstimateWithLines)
{
    RodoState state;
    state.MainEXEPath = TARVEK_FACTORY_DATA_DIR;
    state.AncDBDataPath = "DividoDova\\AncDB00\\";
    typCOND_CHOICE choice = MakeDefaultCondChoice(false);
    choice.IsetuEntyou = 10.0;
    typCOND_COMM comm;
    comm.bytBroadKind = broad_kind::kAnchor;
    comm.intStepNumAnc = 12;

    clsRodoCalc silent(state);
    for (int set = 0; set < 8; ++set) {
        SCOPED_TRACE(set);
        choice.IsIsetu = static_cast<std::uint8_t>(set % 2);
        choice.IsAshiba = static_cast<std::uint8_t>(set / 2 % 2);
        choice.bytDigTypeANC = static_cast<std::uint8_t>(set / 4 % 2);
        std::vector<typCOND_ANC> rows = RowsOf(set);
        const typRODO_RESULT quiet = silent.Keisan(choice, comm, rows, {}, 0);
        ASSERT_EQ(state.PriceStatus, 0);
        ASSERT_EQ(state.BugaStatus, 0);
        EXPECT_GT(state.TablePrices.Size(), 0u) << "the silent estimate keeps its tables";

        // A driver of its own, as the summary makes it: it forgets the tables.
        RodoState withLinesState;
        withLinesState.MainEXEPath = state.MainEXEPath;
        withLinesState.AncDBDataPath = state.AncDBDataPath;
        rows = RowsOf(set);
        const typRODO_RESULT full = clsRodoCalc(withLinesState).Keisan(choice, comm, rows, {}, 1);
        EXPECT_EQ(withLinesState.TablePrices.Size(), 0u) << "an estimate with lines builds every table";

        EXPECT_EQ(quiet.lngSumAnc, full.lngSumAnc);
        EXPECT_EQ(quiet.sglSumAncDay, full.sglSumAncDay);
        ASSERT_EQ(quiet.lngSumAncStep.Size(), full.lngSumAncStep.Size());
        int priced = 0;
        for (int step = 1; step <= full.lngSumAncStep.Size(); ++step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(quiet.lngSumAncStep(step), full.lngSumAncStep(step));
            EXPECT_EQ(quiet.sglSumAncStepDay(step), full.sglSumAncStepDay(step));
            priced += full.lngSumAncStep(step) > 0 ? 1 : 0;
        }
        EXPECT_GT(priced, 4) << "the rows are priced, not all without value";
    }

    // The next driver prices with the files as they are then: nothing of
    // this one's tables is left.
    clsRodoCalc next(state);
    EXPECT_EQ(state.TablePrices.Size(), 0u);
}

} // namespace
} // namespace tarvek::estimate
