// The anchor-works calculation's cost half: the reaction-body kind and the
// drilling lengths of the cost rows in use, the kept settings of the
// drilling-length dialog, the rows of the last calculation and the estimate
// of the marked row through the summary object.

#include "main/shell/engine/ShellCostHalf.h"

#include "anchorcalc/engine/AncResultRecords.h"
#include "common/MessageSink.h"
#include "common/notentered.h"
#include "estimate/engine/RodoState.h"
#include "main/data/DesignCase.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/quantity/engine/tests/PatternFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace tarvek::shell::cost_half_test {
namespace {

// Records what the estimate was asked to show.
class RecordingSummary : public quantity::CostSummaryOutput {
public:
    explicit RecordingSummary(std::vector<std::int16_t>& shown) : shown_(shown) {}
    void SetChoice(const estimate::typCOND_CHOICE&) override {}
    void Soukatsu_Show(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM& comm, estimate::AncRows,
                       estimate::FrameRows) override
    {
        shown_.push_back(comm.bytBroadKind);
    }
    std::shared_ptr<estimate::clsAmountCol> Soukatsu_lstAmCol(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&,
                                                              estimate::AncRows, estimate::FrameRows) override
    {
        return nullptr;
    }

private:
    std::vector<std::int16_t>& shown_;
};

class CostHalfTest : public ::testing::Test {
protected:
    CostHalfTest()
    {
        CostHalfParts p;
        p.Case = &c;
        p.State = &state;
        p.Rodo = &rodo;
        p.Sink = &sink;
        p.Joy = [this] { return joy; };
        p.MakeSummary = [this] { return std::make_unique<RecordingSummary>(shown); };
        half = std::make_unique<ShellCostHalf>(std::move(p));
    }

    casedata::DesignCase c = casedata::NewDesignCase(nullptr);
    quantity::QuantityState state;
    estimate::RodoState rodo;
    RecordingMessageSink sink;
    std::vector<anchor::typ_Anc> joy;
    std::vector<std::int16_t> shown;
    std::unique_ptr<ShellCostHalf> half;
};

TEST_F(CostHalfTest, TheRowsInUseTakeTheBodysEstimateKindAndLoseTheirDrillingLengths)
{
    c.CostCondRecords[3].intFrameNo = 99;
    for (int row = 1; row <= 3; ++row) {
        c.CostCondRecords[row].usrDigL.sglLength[1] = 4.5f;
        c.CostCondRecords[row].sglFrameThick = 0.3f;
    }
    half->SetFrameTypeOfRows(2, 3); // a cross block is estimate kind 4
    EXPECT_EQ(c.CostCondRecords[1].intFrameNo, 4);
    EXPECT_EQ(c.CostCondRecords[2].intFrameNo, 4);
    EXPECT_EQ(c.CostCondRecords[3].intFrameNo, 99);
    half->ResetDrillingLengths();
    EXPECT_EQ(c.CostCondRecords[2].usrDigL.sglLength[1], 0.0f);
    EXPECT_EQ(c.CostCondRecords[2].sglFrameThick, 0.0f);
    EXPECT_EQ(c.CostCondRecords[3].usrDigL.sglLength[1], 4.5f); // not in use
    EXPECT_THROW(half->SetFrameTypeOfRows(501, 3), VbError);
}

TEST_F(CostHalfTest, TheDrillingDialogsKeptSettingsAreThoseOfTheCalculationWindow)
{
    rodo.DataKeeper.OnerFormtype = 1;
    rodo.DataKeeper.AshibaAreaType = 1;
    rodo.DataKeeper.AshibaAreaValue = 12.5;
    half->SetOwnerFormType(0);
    half->SetDefaultDrillingData();
    half->SetRsiDefaults();
    EXPECT_EQ(rodo.DataKeeper.OnerFormtype, 0);
    EXPECT_EQ(rodo.DataKeeper.AshibaAreaType, 0);
    EXPECT_TRUE(isNotEntered(rodo.DataKeeper.AshibaAreaValue));
    EXPECT_EQ(rodo.DataKeeper.RSIInjectionType, 1);
    EXPECT_EQ(rodo.DataKeeper.RSIRepeatPourNum, 1);
}

TEST_F(CostHalfTest, TheMarkedRowOfTheLastCalculationIsEstimatedWithItsSummary)
{
    joy.resize(3);
    joy[1].Int_StepNumAnc = 1;
    joy[2].Int_StepNumAnc = 1;
    joy[2].Sgl_FixL = 7000.0f;
    half->StoreJoyRows();
    ASSERT_EQ(half->LastCalcAnchorRows().size(), 501u);
    EXPECT_EQ(half->LastCalcAnchorRows()[2].Sgl_FixL, 7000.0f);
    // A later, shorter calculation leaves nothing of the earlier rows.
    joy.resize(2);
    half->StoreJoyRows();
    EXPECT_EQ(half->LastCalcAnchorRows()[2].Sgl_FixL, 0.0f);

    half->NewFrmOut();
    half->RunCostEstimate(1, 1, 0, 2, 0);
    EXPECT_EQ(shown.size(), 1u);
    // A kind or source past a byte is refused, not wrapped onto kind 1 or
    // source 2 (257 and 258 would be those).
    for (const auto& [kind, source] : {std::pair<std::int16_t, std::int16_t>{257, 2}, {1, 258}, {-255, 2}, {1, -254}})
        EXPECT_THROW(half->RunCostEstimate(1, kind, 0, source, 0), VbError) << kind << ", " << source;
    half->ReleaseFrmOut();
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CostHalfTest, AResultsButtonShowsThePatternsSummaryOfItsWorks)
{
    quantity::test_fixture::FillPatterns(c.SearchTables, 2, 10);
    c.RodoChoice.IsetuEntyou = 10.0f;
    c.Layout.LayoutConditions.RsiInjectionType = 2;
    c.Layout.LayoutConditions.RsiRepeatPourNum = 3;
    for (const std::int16_t works : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}})
        ShowPatternCostSummary(c, rodo, half->Bridge(), 1, works);
    EXPECT_EQ(shown, (std::vector<std::int16_t>{0, 1, 2}));
    EXPECT_EQ(rodo.DataKeeper.OnerFormtype, 1);
    EXPECT_EQ(rodo.DataKeeper.TargetRangeOfAnchor, 1);
    EXPECT_EQ(rodo.DataKeeper.RSIInjectionType, 2);
    EXPECT_EQ(rodo.DataKeeper.RSIRepeatPourNum, 3);
    // A pattern past the search's table is refused before any summary opens.
    EXPECT_THROW(ShowPatternCostSummary(c, rodo, half->Bridge(), 600, 0), VbError);
    EXPECT_EQ(shown.size(), 3u);
}

} // namespace
} // namespace tarvek::shell::cost_half_test
