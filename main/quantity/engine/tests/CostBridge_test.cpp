// The cost bridge: the row mappings, the body rows, a search result turned
// into estimate records, the limits it checks and the totals the results
// window reads.

#include "main/quantity/engine/CostBridge.h"

#include "estimate/engine/clsAmount.h"
#include "estimate/engine/clsAmountCol.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/PriceFile.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsRodoCalc.h"
#include "main/data/DesignCase.h"
#include "main/data/SearchTables.h"
#include "main/quantity/engine/BodyRows.h"
#include "main/quantity/engine/QuantityState.h"
#include "main/quantity/engine/tests/PatternFixture.h"
#include "main/results/engine/PatternCosts.h"
#include "testsupport/CaseName.h"
#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tarvek::quantity {
namespace {

using estimate::typCOND_ANC;
using estimate::typCOND_FRAME;

// ---- product code, standards and strands ---------------------------------------------

struct ProductCase {
    // Becomes the visible test name after CaseName has turned the free text into one.
    const char* name;
    // These five are copied into the anchor row unchanged: steel code, method code, standard code
    // and the two first-choice standards.
    std::int16_t steel, method, standard, stdd1, stdd2;
    // These are the expected results: product number, the two standards and the strand count. A
    // value of -1 means that the mapping finds none.
    std::int16_t no, s1, s2, strands;
};

class AnchorRowMapping : public testing::TestWithParam<ProductCase> {};

TEST_P(AnchorRowMapping, GivesProductStandardsAndStrands)
{
    const ProductCase& p = GetParam();
    anchor::typ_Anc a{};
    a.TDCODENUM = p.steel;
    a.TDMECODENUM = p.method;
    a.TDSTCODE = p.standard;
    a.Int_Stdd1 = p.stdd1;
    a.Int_Stdd2 = p.stdd2;
    typCOND_ANC row;
    // Several cases expect -1 strands, so this 42 proves that SetStrandNum writes the field even
    // when it finds no count.
    row.intStrandNum = 42; // what an earlier estimate left
    SetAnchorProductNo(row, a);
    SetAnchorStandards(row, a);
    // SetStrandNum gets no anchor, only the row, so it must run after the two setters: its count
    // can come from nothing but what they left there.
    SetStrandNum(row);
    EXPECT_EQ(row.intNo, p.no);
    EXPECT_EQ(row.intStdd1, p.s1);
    EXPECT_EQ(row.intStdd2, p.s2);
    EXPECT_EQ(row.intStrandNum, p.strands);
}

// The rows cover the branches that don't simply copy the input. With method 4, standards 1 and 6
// come out as 6 and 0, so the second moves to the front. With steel 2 the pair 1 and 3 also starts
// with 3, and standard 4 loses the product while the 3 stays. An unknown steel clears all four
// results.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorRowMapping,
    testing::Values(ProductCase{"ministry strand 1-3", 1, 1, 0, 1, 3, 1, 1, 3, 3},
                    ProductCase{"SSL-CE 2-4 has 2+3 strands", 1, 7, 1, 2, 4, 5, 2, 4, 7},
                    ProductCase{"SSL-CE first standard 1 has 1 strand", 1, 7, 0, 1, 4, 5, 1, 4, 1},
                    ProductCase{"method 4 swaps its standard", 1, 4, 0, 1, 6, 6, 6, 0, 6},
                    ProductCase{"method 11 has no standards", 1, 11, 0, 1, 6, 61, -1, -1, -1},
                    ProductCase{"method 17 standard 0", 1, 17, 0, 1, 2, 77, 1, 2, -1},
                    ProductCase{"method 17 standard 2 is no product", 1, 17, 2, 1, 2, -1, 1, 2, -1},
                    ProductCase{"steel 2 standard 4 is no product", 2, 1, 4, 1, 3, -1, 3, 0, -1},
                    ProductCase{"steel 2 standard 2", 2, 1, 2, 1, 3, 85, 3, 1, -1},
                    ProductCase{"steel 4 product 17", 4, 1, 0, 2, 1, 17, 1, 1, 2},
                    ProductCase{"steel 5 first standard 1 of 5 gives 19", 5, 1, 0, 1, 5, 18, 1, 5, 19},
                    ProductCase{"steel 5 first standard 1 of 2 gives 6", 5, 1, 0, 1, 2, 18, 1, 2, 6},
                    ProductCase{"steel 5 first standard 3 has no count", 5, 1, 0, 3, 2, 18, 3, 2, -1},
                    ProductCase{"unknown steel", 9, 1, 0, 1, 1, -1, -1, -1, -1}),
    [](const testing::TestParamInfo<ProductCase>& i) { return test_support::CaseName(i.param.name); });

// A steel or method of -1 gives -1. The standard code matters for steel 2, where 1 gives 0, 3
// gives 1 and 4 gives -1, while steel 1 with method 1 still gives 0 for a standard of 5. Method 7
// turns the same steel's answer into 1.
TEST(BousyokuTypeOf, FollowsSteelMethodAndStandard)
{
    struct Case {
        std::int16_t steel, method, standard, expected;
    };
    for (const Case c : {Case{-1, 1, 0, -1}, Case{1, -1, 0, -1}, Case{1, 1, 5, 0}, Case{3, 1, 0, 0}, Case{2, 1, 1, 0},
                         Case{2, 1, 3, 1}, Case{2, 1, 4, -1}, Case{1, 7, 0, 1}}) {
        EXPECT_EQ(BousyokuTypeOf(c.steel, c.method, c.standard), c.expected)
            << c.steel << "," << c.method << "," << c.standard;
    }
}

// The two numberings differ at the low end: 3 and 4 change places, 6 becomes 12, 9 becomes 8 and 7
// becomes 6. The numbers 13 and 24 map to themselves. On both sides of the range, at 0 and 25, the
// result is -1, so an unknown body type never passes as an estimate kind.
TEST(RodoHanTypeOf, MapsBodyTypesToEstimateKinds)
{
    const std::pair<std::int16_t, std::int16_t> cases[] = {{4, 3}, {3, 4},   {6, 12},  {9, 8},   {1, 1}, {5, 5},
                                                           {7, 6}, {13, 13}, {24, 24}, {25, -1}, {0, -1}};
    for (const auto& [han, kind] : cases)
        EXPECT_EQ(RodoHanTypeOf(han), kind) << han;
}

// ---- body rows ------------------------------------------------------------------------

struct StandardCase {
    const char* name;
    // The estimate kind as it stands in the row's intNo, not the case's own body type number.
    std::int16_t kind;
    float width, height; // m, shotcrete
    int productType;     // the case's type choice of the family
    std::int16_t product;
    std::int16_t s1, s2;
};

class FrameStandards : public testing::TestWithParam<StandardCase> {};

// The standards depend on the row's kind, and each family looks at other inputs: shotcrete at the
// section, the product families at the type choice and product index. A combination without an
// entry gives -1 for both, as the Fit frame of type 0 with product 9 does.
TEST_P(FrameStandards, FollowKindTypeAndProduct)
{
    const StandardCase& p = GetParam();
    casedata::DesignCase c;
    // Both family choices get the same number, so the row's kind alone decides which of them
    // counts and one parameter serves both families.
    c.HanDesign.Type_PC[0] = static_cast<std::int16_t>(p.productType);
    c.HanDesign.Type_FIT = static_cast<std::int16_t>(p.productType);
    typCOND_FRAME row;
    row.intNo = p.kind;
    row.usrMainSize.sglWidth = p.width;
    row.usrMainSize.sglHeight = p.height;
    BodySizingRow sizing;
    sizing.ProductIndex = p.product;
    SetFrameStandards(row, sizing, c, 135);
    EXPECT_EQ(row.intStdd1, p.s1);
    EXPECT_EQ(row.intStdd2, p.s2);
}

// The shotcrete cases test how the section is matched: 200 x 200 and 150 x 151 both give 2, while
// 610 x 600 gives 0 and not -1.
INSTANTIATE_TEST_SUITE_P(Cases, FrameStandards,
                         testing::Values(StandardCase{"shotcrete 200 x 200", 2, 0.2f, 0.2f, 0, 0, 2, 0},
                                         StandardCase{"shotcrete 150 x 151", 2, 0.15f, 0.151f, 0, 0, 2, 0},
                                         StandardCase{"shotcrete 610 x 600", 2, 0.61f, 0.6f, 0, 0, 0, 0},
                                         StandardCase{"PC frame type 1 product 8", 6, 0, 0, 1, 8, 5, 2},
                                         StandardCase{"Fit frame type 0 product 9", 8, 0, 0, 0, 9, -1, -1},
                                         StandardCase{"GRASP over 100 mm", 12, 0, 0, 0, 0, 2, 0},
                                         StandardCase{"site-cast frame", 1, 0, 0, 0, 0, 1, 0}),
                         [](const testing::TestParamInfo<StandardCase>& i) {
                             return test_support::CaseName(i.param.name);
                         });

// The area is rounded to two decimals first and the amount is formed from the rounded figure:
// 1234.5678 becomes 1234.57, times 1000 yen gives 1234570, where the unrounded area would give
// 1234568. The unit price is entered in thousand yen, so 1 is stored as 1000.
TEST(SlopeProtectionItem, RoundsTheAreaAndFormsTheAmountInDouble)
{
    layout::typSlopeProtectionCost item;
    item.Considered = 1;
    item.UnitPrice = 1;
    item.DailyOutput = 200.0f;
    BodySizingRow sizing;
    sizing.SlopeArea = 1234.5678;
    typCOND_FRAME row;
    SetFrameNoriwakuItem(row, sizing, item);
    EXPECT_FLOAT_EQ(row.sglSuryoIn, 1234.57f);
    EXPECT_EQ(row.lngTankaIn, 1000);
    EXPECT_EQ(row.lngKingakuIn, 1234570);
    EXPECT_EQ(row.strTaniIn, "m^2");

    // 1000 thousand yen times 1000000 m2 is 10^12 yen, far past a 32-bit amount. The row must then
    // say "not entered" instead of holding a wrapped number.
    item.UnitPrice = 1000;
    sizing.SlopeArea = 1000000.0;
    SetFrameNoriwakuItem(row, sizing, item);
    EXPECT_EQ(row.lngKingakuIn, kNotEnteredCostLong);

    // The same row is used again, so this also shows that an item no longer considered wipes the
    // name, quantity and price of the earlier call.
    item.Considered = 0;
    SetFrameNoriwakuItem(row, sizing, item);
    EXPECT_TRUE(row.strNameIn.empty());
    EXPECT_EQ(row.sglSuryoIn, estimate::kNoSingle);
    EXPECT_EQ(row.lngTankaIn, kNotEnteredCostLong);
}

// The count is anchors per ten metres times the rows of the step: 10 / 2.5 = 4, times 3 rows gives
// 12. A spacing of zero can't be divided by, so the count takes the "no value" marker, while the
// row count still reaches intSekouDan.
TEST(FrameStepComm, ASpacingOfZeroGivesNoCountInsteadOfAnEarlierOne)
{
    typCOND_FRAME row;
    row.sglRowNum = 3.0f;
    row.usrComm.sglAncNum = 7.0f; // left by an earlier pattern
    row.usrComm.intSekouDan = 9;
    SetFrameStepComm(row, 0.0f);
    EXPECT_EQ(row.usrComm.bytIsWork, 1);
    EXPECT_EQ(row.usrComm.sglAncNum, estimate::kNoSingle);
    EXPECT_EQ(row.usrComm.intSekouDan, 3);
    SetFrameStepComm(row, 2.5f);
    EXPECT_FLOAT_EQ(row.usrComm.sglAncNum, 12.0f);
    EXPECT_EQ(row.usrComm.intSekouDan, 3);
}

// The steps cover the anchor rows from the top, one after the other: step 1 covers rows 1 and 2,
// step 2 the next three. Both record arrays are used from index 1.
TEST(AnchorFrameKinds, EachAnchorRowTakesTheKindOfTheStepCoveringIt)
{
    casedata::DesignCase c;
    QuantityState s;
    s.CostCondComm.intStepNumAnc = 5;
    s.CostCondComm.intStepNumFrame = 2;
    s.CostFrameRecords[1].sglRowNum = 2.0f;
    s.CostFrameRecords[1].intNo = 6;
    s.CostFrameRecords[2].sglRowNum = 3.0f;
    s.CostFrameRecords[2].intNo = 13;
    SetAnchorFrameKinds(s, c);
    const std::int16_t expected[] = {6, 6, 13, 13, 13};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(c.CostCondRecords[k].intFrameNo, expected[k - 1]) << k;

    // Steps covering more rows than there are anchor rows: refused, no row changed.
    s.CostFrameRecords[2].sglRowNum = 4.0f;
    // The marker is set before the refused call. Steps of 2 + 4 rows need six anchor rows where
    // there are five, and the total has to be checked before the first row is written for this 0
    // to survive.
    c.CostCondRecords[1].intFrameNo = 0;
    EXPECT_THROW(SetAnchorFrameKinds(s, c), VbError);
    EXPECT_EQ(c.CostCondRecords[1].intFrameNo, 0);
}

// ---- a search result's records ----------------------------------------------------------

class BridgeOnPatterns : public testing::Test {
protected:
    BridgeOnPatterns()
    {
        // Two patterns of ten anchor rows each, laid out over three body steps of 3, 3 and 4 rows.
        // Several tests below rely on these numbers.
        test_fixture::FillPatterns(tables, 2, 10);
        // The case numbers its body types one lower than the estimate side does: 0 here ends up as
        // frame kind 1 in the records.
        c.HanDesign.Type_Han = 0; // site-cast crib frames
        // a relocation length per step: without it the anchor works have no value
        c.RodoChoice.IsetuEntyou = 10.0;
        // The bridge works on the fixture's own objects, not on copies: the tests change the case,
        // the tables and the calculation rows after this point and expect the next estimate to see
        // it. The factory captures this for the sink, so the bridge must not outlive the fixture.
        bridge = std::make_unique<CostBridge>(c, s, rodo, CostBridgeSources{&calcRows, 1},
                                              [this] { return std::make_unique<CostSummaryStandIn>(sink); });
    }

    casedata::DesignCase c;
    QuantityState s;
    estimate::RodoState rodo;
    // A shorthand for the case's own tables. It is bound while the members are initialised, so it
    // has to stay declared after c.
    layout::LayoutSearchTables& tables = c.SearchTables;
    // Three rows make 0 to 2 the valid row numbers for an estimate from the anchor calculation.
    std::vector<anchor::typ_Anc> calcRows = std::vector<anchor::typ_Anc>(3);
    RecordingMessageSink sink;
    // Declared last and therefore destroyed first, while the case, state and sink it uses still
    // exist.
    std::unique_ptr<CostBridge> bridge;
};

// The bridge prices the open case's search only: once another case has taken
// its place (New and Open replace the case's content), a pattern of the
// first search is not there to price.
TEST_F(BridgeOnPatterns, OnlyTheOpenCasesPatternsArePriced)
{
    // A summary estimate needs the object made here. Without this call it is refused, whatever the
    // pattern.
    bridge->NewFrmOut();
    bridge->RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult);
    EXPECT_EQ(s.CostCondComm.intStepNumAnc, 10);

    // Assigning to c swaps the content under the bridge without telling it. The direct call
    // reports the lost pattern by throwing, while the two calls made for the results window and
    // the comparison answer with an empty optional.
    c = casedata::NewDesignCase(nullptr);
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
    EXPECT_EQ(bridge->EstimatePattern(1), std::nullopt);
    EXPECT_EQ(bridge->CostLines(1), std::nullopt);
}

TEST_F(BridgeOnPatterns, ASearchResultFillsTheAnchorRowsPerTenMetres)
{
    bridge->NewFrmOut();
    bridge->RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult);
    EXPECT_EQ(s.CostCondComm.bytUnit, 1);
    EXPECT_EQ(s.CostCondComm.intStepNumAnc, 10);
    EXPECT_EQ(s.CostCondComm.intStepNumFrame, 3);
    const typCOND_ANC& row = c.CostCondRecords[1];
    // Ten metres at the pattern's spacing of 2.5 m hold four anchors.
    EXPECT_FLOAT_EQ(row.usrComm.sglAncNum, 4.0f);
    EXPECT_EQ(row.intNo, 5);
    EXPECT_EQ(row.intStrandNum, 7);
    EXPECT_FLOAT_EQ(row.sglFixL, 4.0f);
    EXPECT_FLOAT_EQ(row.sglFreeL, 6.0f);
    EXPECT_FLOAT_EQ(row.sglRestL, 1.0f);
    EXPECT_FLOAT_EQ(row.usrDigL.sglLength[2], 8.0f);
    EXPECT_FLOAT_EQ(row.sglFrameThick, 0.5f);
    EXPECT_DOUBLE_EQ(row.AshibaArea, 5.0);
    // rows 3, 3 and 4 over the body steps, all site-cast frames (kind 1)
    EXPECT_EQ(s.CostFrameRecords[3].sglRowNum, 4.0f);
    // Row 10 is the last row of the third step (3 + 3 + 4), so it shows that the body kinds reach
    // the end of the anchor rows.
    EXPECT_EQ(c.CostCondRecords[10].intFrameNo, 1);
    EXPECT_EQ(s.CostFrameRecords[1].usrMainSize.sglWidth, 0.3f);
    // the summary is not there yet and says so
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "この画面はまだ使用できません。");
}

// 2.0625 and 0.1875 are exact in binary, so 2062.5 and 187.5 thousandths are true ties and go to
// the even neighbour: 2062 and 188. Rounding halves up would store 2.063 for the first. 1.23456 is
// no tie and rounds as usual.
TEST_F(BridgeOnPatterns, DrillingLengthsAreRoundedToTheEvenThousandth)
{
    const std::pair<double, float> cases[] = {{1.23456, 1.235f}, {2.0625, 2.062f}, {0.1875, 0.188f}};
    for (const auto& [length, stored] : cases) {
        tables.StrataLengths(0).Length(0, 3) = length;
        bridge->NewFrmOut();
        bridge->RunCostEstimate(1, cost_kind::Lines, 0, cost_source::SearchResult);
        EXPECT_FLOAT_EQ(c.CostCondRecords[1].usrDigL.sglLength[3], stored) << length;
    }
    EXPECT_EQ(s.RodoAmtCol, nullptr); // the stand-in gives no lines
}

TEST_F(BridgeOnPatterns, APatternWithoutSpacingHasNoAnchorCount)
{
    // The spacing can come from the anchor row or from the pattern's saved result, so both must be
    // zero before the count is really missing.
    tables.PatternAnchorRows[0].Sgl_HorzSpace = 0.0f;
    tables.PatternResultsSaved[0].Kankaku = 0.0f;
    // A plausible count from an earlier estimate, which has to be replaced by the marker and not
    // left standing.
    c.CostCondRecords[1].usrComm.sglAncNum = 4.0f;
    bridge->NewFrmOut();
    bridge->RunCostEstimate(1, cost_kind::Lines, 0, cost_source::SearchResult);
    EXPECT_EQ(c.CostCondRecords[1].usrComm.sglAncNum, estimate::kNoSingle);
    EXPECT_EQ(s.CostFrameRecords[1].usrComm.sglAncNum, estimate::kNoSingle);

    // the anchor without a spacing leaves the body step what the pattern's gave
    tables.PatternResultsSaved[0].Kankaku = 2.5f;
    bridge->RunCostEstimate(1, cost_kind::Lines, 0, cost_source::SearchResult);
    // Three rows in the first step times 10 / 2.5 anchors. The body step falls back on the
    // pattern's spacing though the anchor row still has none.
    EXPECT_FLOAT_EQ(s.CostFrameRecords[1].usrComm.sglAncNum, 12.0f);
}

// The scaffold area is shared out over the anchor steps. With zero steps there is nothing to
// divide by, and the row must get the marker in place of the 12.5 left from before.
TEST_F(BridgeOnPatterns, NoAnchorStepsGiveNoScaffoldShare)
{
    anchor::typ_Anc a = tables.PatternAnchorRows[0];
    a.Int_StepNumAnc = 0;
    typCOND_ANC row;
    row.AshibaArea = 12.5;
    bridge->FillCostRecord(a, row, 1, 1, cost_source::SearchResult);
    EXPECT_EQ(row.AshibaArea, kNotEnteredDouble);
}

// The first argument picks the calculation row, here index 2, while the records written are
// numbered by anchor step. Record 2 is thus the second step of that row, not the row itself. The
// count is one anchor and not the number in ten metres, which the unit of 0 goes with.
TEST_F(BridgeOnPatterns, ADetailedDesignCountsOneAnchor)
{
    calcRows[2] = test_fixture::SslAnchor(2);
    calcRows[2].Sgl_FixL = 5.0f;
    bridge->NewFrmOut();
    bridge->RunCostEstimate(2, 1, 0, cost_source::AnchorCalc);
    EXPECT_EQ(s.CostCondComm.bytUnit, 0);
    EXPECT_EQ(s.CostCondComm.bytBroadKind, 0);
    EXPECT_FLOAT_EQ(c.CostCondRecords[1].usrComm.sglAncNum, 1.0f);
    EXPECT_FLOAT_EQ(c.CostCondRecords[2].sglFixL, 5.0f);
    EXPECT_EQ(c.CostCondRecords[2].sglFreeL, 0.0f);
}

// The row has four steps, but the maintenance estimate treats the anchors as a single one: the
// anchor step count is 1 and the 4 shows up as the number of body steps.
TEST_F(BridgeOnPatterns, AMaintenanceEstimateOfACalculationRowIsOneStep)
{
    calcRows[1] = test_fixture::SslAnchor(4);
    // Set before the run to show that this kind of estimate leaves the free length of the record
    // alone.
    c.CostCondRecords[1].sglFreeL = 2.5f;
    bridge->NewFrmOut();
    bridge->RunCostEstimate(1, 2, 0, cost_source::AnchorCalc);
    EXPECT_EQ(s.CostCondComm.intStepNumAnc, 1);
    EXPECT_EQ(s.CostCondComm.intStepNumFrame, 4);
    EXPECT_EQ(s.CostCondComm.bytBroadKind, 2);
    EXPECT_EQ(s.CostCondComm.bytUnit, 0);
    EXPECT_EQ(c.CostCondRecords[1].intNo, 5);
    EXPECT_EQ(c.CostCondRecords[1].sglFreeL, 2.5f); // the free lengths stay
    EXPECT_EQ(sink.messages.size(), 1u);            // the summary's stand-in
}

// With the source mode 2 the drilling lengths already in the record are input. The estimate keeps
// the 3.5 and turns the negative length into 0, so no negative metres enter the costs.
TEST_F(BridgeOnPatterns, ADdeStartKeepsReceivedLengthsAndZeroesNegativeOnes)
{
    calcRows[0] = test_fixture::SslAnchor(1);
    c.CostCondRecords[1].usrDigL.sglLength[2] = 3.5f;
    c.CostCondRecords[1].usrDigL.sglLength[4] = -1.0f;
    bridge->SetSources(CostBridgeSources{&calcRows, 2});
    bridge->NewFrmOut();
    bridge->RunCostEstimate(0, 1, 0, cost_source::AnchorCalc);
    EXPECT_EQ(c.CostCondRecords[1].usrDigL.sglLength[2], 3.5f);
    EXPECT_EQ(c.CostCondRecords[1].usrDigL.sglLength[4], 0.0f);
}

TEST_F(BridgeOnPatterns, CallsPastTheLimitsAreRefusedBeforeAnyRecordChanges)
{
    bridge->NewFrmOut();
    // This 99 and the 77 below are markers. They must survive every refused call, so the checks
    // have to be complete before the first record is written.
    c.CostCondRecords[1].intNo = 99;
    s.CostCondComm.intStepNumAnc = 77;
    // Pattern numbers start at 1, so 0 is outside. 501 and 3 are both past the two patterns in the
    // tables.
    EXPECT_THROW(bridge->RunCostEstimate(0, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
    EXPECT_THROW(bridge->RunCostEstimate(501, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
    EXPECT_THROW(bridge->RunCostEstimate(3, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
    tables.RangeRowCount(0, 2) = 5; // 3 + 3 + 5 rows of 10
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
    // Each limit is put back before the next one is broken, so that a refusal can have one cause
    // only.
    tables.RangeRowCount(0, 2) = 4;
    tables.PatternAnchorRows[0].Int_StepNumAnc = 102;
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
    // The three calculation rows end at index 2, so 3 is the first number past them.
    EXPECT_THROW(bridge->RunCostEstimate(3, 1, 0, cost_source::AnchorCalc), VbError);
    tables.PatternAnchorRows[0].Int_StepNumAnc = 10; // a valid pattern again
    // A works kind past a byte would wrap onto other works (256 is 0).
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Summary, 256, cost_source::SearchResult), VbError);
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Summary, -1, cost_source::SearchResult), VbError);
    EXPECT_EQ(c.CostCondRecords[1].intNo, 99);
    EXPECT_EQ(s.CostCondComm.intStepNumAnc, 77);
    // A refusal travels as an exception alone. No message is shown by the bridge on the way.
    EXPECT_TRUE(sink.messages.empty());
}

// The steps of the second pattern now cover 3 + 3 + 9 = 15 rows where it has ten. The same limits
// that make a direct estimate throw become an empty optional here, so one bad pattern doesn't stop
// the window from showing the others. The step count of 0 shows that nothing was filled in.
TEST_F(BridgeOnPatterns, APatternPastTheLimitsHasNoCostForTheResultsWindow)
{
    tables.RangeRowCount(1, 2) = 9;
    EXPECT_EQ(bridge->EstimatePattern(2), std::nullopt);
    EXPECT_EQ(bridge->EstimatePattern(3), std::nullopt);
    EXPECT_EQ(s.CostCondComm.intStepNumAnc, 0);
}

// These combinations return quietly before any check for a summary or calculation object: neither
// was made here, and still nothing is thrown.
TEST_F(BridgeOnPatterns, OtherKindsAndSourcesDoNothing)
{
    s.CostCondComm.intStepNumAnc = 77;
    bridge->RunCostEstimate(1, 3, 0, cost_source::SearchResult);
    bridge->RunCostEstimate(1, 0, 0, cost_source::AnchorCalc);
    bridge->RunCostEstimate(1, 1, 0, 3);
    EXPECT_EQ(s.CostCondComm.intStepNumAnc, 77);
}

// The silent estimate needs NewRodoCalc and the summary estimate NewFrmOut beforehand. The pattern
// itself is valid, so the absent object is what each call is refused for.
TEST_F(BridgeOnPatterns, AnEstimateWithoutItsObjectIsRefused)
{
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Silent, 0, cost_source::SearchResult), VbError);
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
}

// ---- the comparison's cost lines ---------------------------------------------------

// A summary object that gives one cost line per estimate and counts them.
class OneLineSummary : public CostSummaryOutput {
public:
    // The factory hands its object to the bridge, where the test can't reach it. The count
    // therefore lives in the test, which must outlive the bridge.
    explicit OneLineSummary(int& made) : made_(made) {}
    void SetChoice(const estimate::typCOND_CHOICE&) override {}
    void Soukatsu_Show(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&, estimate::AncRows,
                       estimate::FrameRows) override
    {
    }
    std::shared_ptr<estimate::clsAmountCol> Soukatsu_lstAmCol(const estimate::typCOND_CHOICE&,
                                                              estimate::typCOND_COMM& comm, estimate::AncRows,
                                                              estimate::FrameRows) override
    {
        ++made_;
        auto lines = std::make_shared<estimate::clsAmountCol>();
        auto line = std::make_shared<estimate::clsAmount>();
        // The step count in the name comes from the conditions the bridge passes in, so the line
        // is tied to the pattern just filled.
        line->strName = "アンカー工 " + std::to_string(comm.intStepNumAnc);
        lines->Add(line);
        return lines;
    }

private:
    int& made_;
};

// CostLines makes its own summary object through the factory, so no NewFrmOut comes first. The
// counter rises once for a valid pattern and stays at 1 for pattern 3, which shows that the
// pattern is checked before an estimate is run.
TEST_F(BridgeOnPatterns, TheComparisonGetsThePatternsCostLines)
{
    int made = 0;
    CostBridge lines(c, s, rodo, CostBridgeSources{&calcRows, 1},
                     [&made] { return std::make_unique<OneLineSummary>(made); });
    const auto got = lines.CostLines(1);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->Count(), 1);
    EXPECT_EQ(got->Item(1)->strName.rfind("アンカー工", 0), 0u);
    EXPECT_EQ(made, 1);
    // A pattern the tables cannot give has no lines, and no estimate runs.
    EXPECT_EQ(lines.CostLines(3), std::nullopt);
    EXPECT_EQ(made, 1);
    // Until the summary windows answer, the stand-in gives no lines.
    EXPECT_EQ(bridge->CostLines(1), std::nullopt);
}

// A summary object whose lines fail.
class FailingSummary : public CostSummaryOutput {
public:
    void SetChoice(const estimate::typCOND_CHOICE&) override {}
    void Soukatsu_Show(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&, estimate::AncRows,
                       estimate::FrameRows) override
    {
    }
    std::shared_ptr<estimate::clsAmountCol> Soukatsu_lstAmCol(const estimate::typCOND_CHOICE&, estimate::typCOND_COMM&,
                                                              estimate::AncRows, estimate::FrameRows) override
    {
        // Stands for an estimate that breaks off halfway, after the bridge has already made the
        // summary object.
        throw VbError(VbError::kOverflow, "Overflow");
    }
};

// The object made inside CostLines has to go even when an exception passes through. If it stayed,
// the next summary estimate would find it and run instead of being refused.
TEST_F(BridgeOnPatterns, ASummaryMadeForFailedLinesDoesNotOutliveThem)
{
    CostBridge lines(c, s, rodo, CostBridgeSources{&calcRows, 1}, [] { return std::make_unique<FailingSummary>(); });
    EXPECT_THROW(lines.CostLines(1), VbError);
    // Nobody made a summary since: a summary estimate is refused.
    EXPECT_THROW(lines.RunCostEstimate(1, cost_kind::Summary, 0, cost_source::SearchResult), VbError);
}

// ---- kind 0 on the factory cost files ---------------------------------------------------

class BridgeOnFactoryFiles : public BridgeOnPatterns {
protected:
    // The base class has already built the bridge, which reads the paths from rodo when it prices,
    // so setting them this late is early enough.
    BridgeOnFactoryFiles()
    {
        rodo.MainEXEPath = std::filesystem::path(TARVEK_FACTORY_DATA_DIR);
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
    }
};

TEST_F(BridgeOnFactoryFiles, TheResultsWindowGetsKindZeroTotals)
{
    results::ComputePatternCosts(tables, *bridge, false);
    ASSERT_EQ(rodo.PriceStatus, 0);
    ASSERT_EQ(rodo.BugaStatus, 0);
    for (int k = 0; k < 2; ++k) {
        const layout::typPatternDetail& d = tables.Detail(k);
        EXPECT_GT(d.AncCost, 0) << k;
        EXPECT_GT(d.FrameCost, 0) << k;
        // A maintenance cost of -1 marks a total that this estimate doesn't give, unlike a cost of
        // zero.
        EXPECT_EQ(d.IjiCost, -1) << k;
        // The working detail and its saved copy must agree, or the results window and the stored
        // case would show different costs.
        EXPECT_EQ(tables.PatternDetailsSaved[static_cast<std::size_t>(k)], d);
    }
    // the pattern's totals are the bridge's result records
    EXPECT_EQ(tables.Detail(1).AncCost, s.DirOrovResult.lngSumAnc);
    EXPECT_EQ(tables.Detail(1).FrameCost, s.FrameRodoResult.lngSumFrame);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(BridgeOnFactoryFiles, WithoutMaintenanceTheMaintenanceTotalsStay)
{
    // An arbitrary total that no estimate would give by chance. With maintenance switched off it
    // has to remain, while the anchor total is filled in.
    s.IjikanriRodoResult.lngSumIjikanri = 12345;
    c.RodoChoice.IsIjikanri = 0;
    bridge->NewRodoCalc();
    bridge->RunCostEstimate(1, cost_kind::Silent, 0, cost_source::SearchResult);
    EXPECT_EQ(s.IjikanriRodoResult.lngSumIjikanri, 12345);
    EXPECT_NE(s.DirOrovResult.lngSumAnc, estimate::kNoYen);
    EXPECT_EQ(s.CostCondComm.bytBroadKind, 1);
}

} // namespace
} // namespace tarvek::quantity

namespace tarvek::quantity {
namespace {

// Starts from -1 so that the drilling type can only come from the call. The pattern's anchor
// records are filled on the way, as the product number in row 3 shows.
TEST_F(BridgeOnFactoryFiles, TheDrillingMethodOfAPatternGoesToTheQuantityConditions)
{
    c.RodoChoice.bytDigTypeANC = 1;
    c.DesignQuantityConditions->Sakukoutype = -1;
    bridge->NewRodoCalc();
    bridge->SetSakukouTypeFromPattern(2);
    EXPECT_EQ(c.DesignQuantityConditions->Sakukoutype, 1);
    EXPECT_EQ(c.CostCondRecords[3].intNo, 5);
}

} // namespace
} // namespace tarvek::quantity

namespace tarvek::quantity {
namespace {

// The values differ from one another, so a mapping that takes a wrong or swapped field can't pass.
// The two beam sides are in millimetres, the other lengths in metres.
BodySizingRow Sizing()
{
    BodySizingRow s;
    s.Span1 = 2.0;
    s.Span2 = 2.5;
    s.Upper1 = 0.6;
    s.Upper2 = 0.7;
    s.Lower1 = 0.8;
    s.Lower2 = 0.9;
    s.BeamWidth = 300.0f;
    s.BeamHeight = 400.0f;
    s.GraspRebarCode = 3;
    s.PlateDim1 = 1.2f;
    s.PlateDim2 = 1.4f;
    s.EndThickness = 0.15f;
    return s;
}

// Spans, top and bottom beams and the section are taken over for all the types, with 300 x 400 mm
// stored as 0.3 x 0.4 m. What changes with the type are the two sides and the extras: type 1 uses
// the first upper and lower values, type 6 takes the beam width undivided and the rebar code, type
// 7 adds the end thickness to the plate and type 9 has the plate alone.
TEST(FrameMainSize, TakesTheSidesByBodyType)
{
    struct Case {
        std::int16_t hanType;
        float vert, horz, bp, tanbu;
        std::int16_t grasp;
    };
    for (const Case c : {Case{1, 0.6f, 0.8f, 0.0f, 0.0f, 0}, Case{6, 300.0f, 0.6f, 0.8f, 0.0f, 3},
                         Case{7, 1.2f, 1.4f, 0.0f, 0.15f, 0}, Case{9, 1.2f, 1.4f, 0.0f, 0.0f, 0}}) {
        typCOND_FRAME row;
        // The span count is derived from this: four rows leave three spans between them.
        row.sglRowNum = 4.0f;
        SetFrameMainSize(row, Sizing(), c.hanType);
        const estimate::typFRAME_SIZE& m = row.usrMainSize;
        EXPECT_EQ(m.intSpanNum, 3);
        EXPECT_FLOAT_EQ(m.sglSpanL2, 2.5f);
        EXPECT_FLOAT_EQ(m.sglTopHari2, 0.7f);
        EXPECT_FLOAT_EQ(m.sglBtmHari2, 0.9f);
        EXPECT_FLOAT_EQ(m.sglWidth, 0.3f);
        EXPECT_FLOAT_EQ(m.sglHeight, 0.4f);
        EXPECT_FLOAT_EQ(m.sglVert, c.vert) << c.hanType;
        EXPECT_FLOAT_EQ(m.sglHorz, c.horz) << c.hanType;
        EXPECT_FLOAT_EQ(m.sglBP_t, c.bp) << c.hanType;
        EXPECT_FLOAT_EQ(m.sglTanbuAtu, c.tanbu) << c.hanType;
        EXPECT_EQ(m.intGRASPTekkin, c.grasp) << c.hanType;
    }
}

// Without small beams the function returns 0 and the size stays at zero. Mode 1 makes a square
// from the entered 200 mm, and mode 0 takes the section of the main beam, 300 x 400 mm.
TEST(FrameChildSize, FollowsTheChildBeamChoice)
{
    layout::typAutoCondAN an;
    estimate::typFRAME_SIZE child;
    an.SmallBeams = 0;
    EXPECT_EQ(SetFrameChildSize(child, Sizing(), an), 0);
    EXPECT_EQ(child.sglWidth, 0.0f);
    an.SmallBeams = 1;
    an.SmallBeamSectionMode = 1;
    an.SmallBeamSize = 200.0;
    EXPECT_EQ(SetFrameChildSize(child, Sizing(), an), 1);
    EXPECT_FLOAT_EQ(child.sglWidth, 0.2f);
    EXPECT_FLOAT_EQ(child.sglHeight, 0.2f);
    an.SmallBeamSectionMode = 0;
    SetFrameChildSize(child, Sizing(), an);
    EXPECT_FLOAT_EQ(child.sglWidth, 0.3f);
    EXPECT_FLOAT_EQ(child.sglHeight, 0.4f);
}

TEST(FrameRecord, CarriesTheCaseBackFillAndChildBeams)
{
    casedata::DesignCase c;
    c.HanDesign.Type_Han = 0;
    c.HanDesign.IsAPLSheetRodo = -1;
    c.HanDesign2.Grasp_c = 0.25;
    c.Layout.AutoCondAN.SmallBeams = 1;
    c.Layout.AutoCondAN.SmallBeamSpacing = 3.0;
    // A reference into the object the case holds, so the settings below are the ones
    // FillFrameRecord reads.
    reaction::CDataUragome& u = *c.DesignUragome;
    u.IsUragome = -1;
    u.Ritu = 80;
    u.SetMortarH = 5;
    // The three lists and the record's arrays share their index: item 2 must arrive in element 2,
    // with no shift by one.
    u.SetSizeList()->setItem(2, 300);
    u.SetPriceList()->setItem(2, 4500);
    u.SetDayList()->setItem(2, 12.5f);
    anchor::typ_Anc a = test_fixture::SslAnchor(4);
    typCOND_FRAME row;
    // The row count has to be in the record before it is filled, since the anchor count comes from
    // it: 2 rows times 4 anchors per ten metres gives 8.
    row.sglRowNum = 2.0f;
    FillFrameRecord(row, Sizing(), a, c);
    EXPECT_EQ(row.intNo, 1);
    EXPECT_EQ(row.intStdd1, 1);
    EXPECT_FLOAT_EQ(row.usrComm.sglAncNum, 8.0f);
    EXPECT_FLOAT_EQ(row.sglChildSetWidth, 3.0f);
    EXPECT_EQ(row.IsAPLSheetRodo, -1);
    EXPECT_EQ(row.IsUragome, -1);
    EXPECT_EQ(row.UragomeRitu, 80);
    EXPECT_EQ(row.MortarH, 5);
    EXPECT_EQ(row.UragomeSize[2], 300);
    EXPECT_EQ(row.UragomeTanka[2], 4500);
    EXPECT_FLOAT_EQ(row.UragomeDayConstruct[2], 12.5f);
    EXPECT_DOUBLE_EQ(row.GRASP_c, 0.25);
}

} // namespace
} // namespace tarvek::quantity

namespace tarvek::quantity {
namespace {

// ---- fresh prices at every opening of the results window --------------------------------

// The factory data in a folder of the test's own, whose unit-price file the
// test saves anew as the "単価" editor does.
class PricesBetweenOpenings : public BridgeOnPatterns {
protected:
    PricesBetweenOpenings()
    {
        // The tests overwrite price files. The full copy keeps the factory data, which other tests
        // read as well, unchanged.
        std::filesystem::copy(TARVEK_FACTORY_DATA_DIR, dir.path(), std::filesystem::copy_options::recursive);
        rodo.MainEXEPath = dir.path();
        rodo.AncDBDataPath = "DividoDova\\AncDB00\\";
    }

    // Saves the price file `from` as `to` with every price multiplied.
    void SavePrices(const char* from, const char* to, int factor)
    {
        estimate::typPRICEINFO info;
        estimate::PriceHistoryList history;
        // A failed ASSERT leaves this helper only and the calling test goes on, so its later
        // comparisons may fail as well.
        ASSERT_EQ(estimate::ReadPriceInfoFile(dir / "DirOrov" / from, info, history), 0);
        // The prices are changed in a copy and put back as a whole with assign. The rest of the
        // file and its history are written as they were read.
        std::vector<estimate::typPRICE_TANKA> prices = info.usrTanka.records();
        for (estimate::typPRICE_TANKA& p : prices) {
            for (std::int32_t& yen : p.lngTanka) {
                // Entries of zero or below are left as they are, so a marker for a missing price
                // isn't multiplied into another number.
                if (yen > 0)
                    yen *= factor;
            }
        }
        info.usrTanka.assign(std::move(prices));
        RecordingMessageSink messages;
        ASSERT_EQ(estimate::WritePriceInfoFile(dir / "DirOrov" / to, "test", info, history, messages), 0);
    }

    std::int32_t OpenResultsWindow()
    {
        results::ComputePatternCosts(tables, *bridge, false);
        // This function returns a value, and ASSERT can be used only where the return type is
        // void.
        EXPECT_EQ(rodo.PriceStatus, 0);
        return tables.Detail(0).AncCost;
    }

    test_support::ScratchDir dir;
};

TEST_F(PricesBetweenOpenings, EachOpeningPricesWithTheFilesAsTheyAreThen)
{
    const std::int32_t first = OpenResultsWindow();
    ASSERT_GT(first, 0);
    EXPECT_EQ(OpenResultsWindow(), first); // nothing changed: the same costs

    SavePrices("Tanka.t140", "Tanka.t140", 2); // "単価" saved the case's file
    const std::int32_t saved = OpenResultsWindow();
    EXPECT_GT(saved, first);

    // The source is the file that was just doubled, so these prices are six times the factory ones
    // and the cost must rise above the second opening too.
    SavePrices("Tanka.t140", "Other.t140", 3); // the case takes another file
    c.RodoChoice.strFileNameT = "Other.t140";
    EXPECT_GT(OpenResultsWindow(), saved);
}

// Each change is followed by a new opening, which must clear the flag again. Otherwise the next
// check would pass on the change before it.
TEST_F(PricesBetweenOpenings, TheCostsAreOutOfDateOnceTheirFilesOrConditionsChanged)
{
    EXPECT_FALSE(bridge->EstimatesOutdated()); // nothing estimated yet: the search's own flag rules
    OpenResultsWindow();
    EXPECT_FALSE(bridge->EstimatesOutdated());

    SavePrices("Tanka.t140", "Tanka.t140", 2);
    EXPECT_TRUE(bridge->EstimatesOutdated());
    OpenResultsWindow();
    EXPECT_FALSE(bridge->EstimatesOutdated());

    // A factor of 1 keeps the prices equal, so it is the other file name in the case that puts the
    // costs out of date here.
    SavePrices("Tanka.t140", "Other.t140", 1);
    c.RodoChoice.strFileNameT = "Other.t140";
    EXPECT_TRUE(bridge->EstimatesOutdated());
    OpenResultsWindow();
    EXPECT_FALSE(bridge->EstimatesOutdated());

    c.RodoChoice.IsetuEntyou = 20.0; // "概算工事費設定" changed a condition
    EXPECT_TRUE(bridge->EstimatesOutdated());
    OpenResultsWindow();
    EXPECT_FALSE(bridge->EstimatesOutdated());
}

TEST_F(PricesBetweenOpenings, NoDriverOutlivesAnOpeningOrASingleEstimate)
{
    OpenResultsWindow();
    // Without a driver of its own a kind-0 estimate is refused: the
    // opening's driver went with it.
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Silent, 0, cost_source::SearchResult), VbError);
    // EstimatePattern makes a driver for its one estimate and lets it go again, which the refusal
    // on the next line proves.
    ASSERT_TRUE(bridge->EstimatePattern(1).has_value());
    EXPECT_THROW(bridge->RunCostEstimate(1, cost_kind::Silent, 0, cost_source::SearchResult), VbError);

    // A driver the caller made is used and left to the caller.
    bridge->NewRodoCalc();
    OpenResultsWindow();
    EXPECT_NO_THROW(bridge->RunCostEstimate(1, cost_kind::Silent, 0, cost_source::SearchResult));
    // The caller made this driver, so the caller ends it. Neither the opening nor the single
    // estimate above has taken it away.
    bridge->ReleaseRodoCalc();
}

// ---- the body works of a searched pattern ------------------------------------------------

// Pattern 1 of the fixture with the bodies a search of another family left,
// and the body works' cost lines of the records the bridge filled for it.
class SearchedBodyWorks : public BridgeOnFactoryFiles {
protected:
    // Both patterns of the fixture: the records the bridge leaves are those
    // of the last one.
    void Bodies(const std::function<void(layout::typRangeBody&, int)>& sized)
    {
        // The callback gets the step index from 0 to 2, while the records the tests read
        // afterwards count their steps from 1.
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < 3; ++i)
                sized(tables.RangeBodies(k)[static_cast<std::size_t>(i)], i);
        }
    }

    // The bridge keeps totals, not lines, for a silent estimate. This first lets it fill the
    // records by a normal opening and then runs a second calculation on those same records to get
    // at the lines.
    std::shared_ptr<estimate::clsAmountCol> BodyLines()
    {
        results::ComputePatternCosts(tables, *bridge, false);
        EXPECT_EQ(rodo.PriceStatus, 0);
        estimate::clsRodoCalc calc(rodo);
        // A copy, so that setting the kind of works for the second run doesn't change the
        // conditions the bridge left.
        estimate::typCOND_COMM comm = s.CostCondComm;
        comm.bytBroadKind = 1;
        calc.Keisan(c.RodoChoice, comm, estimate::AncRows(c.CostCondRecords.items),
                    estimate::FrameRows(s.CostFrameRecords.items), 1);
        return calc.GetFrameRodoAmtCol();
    }

    // One name can occur in several steps, so all matches are returned in list order and the
    // caller picks by step code.
    static std::vector<estimate::clsAmountCol::Line> Named(const estimate::clsAmountCol& lines, const std::string& name)
    {
        std::vector<estimate::clsAmountCol::Line> found;
        for (const auto& line : lines) {
            if (line->strName == name)
                found.push_back(line);
        }
        return found;
    }
};

TEST_F(SearchedBodyWorks, SlopeProtectionIsPricedOnTheSlopeFaceOfEachStep)
{
    c.Layout.SlopeProtectionCost.Considered = 1;
    c.Layout.SlopeProtectionCost.UnitPrice = 2; // thousand yen per m2
    // 60.255 is there for the rounding: it becomes 60.26, and at 2000 yen per m2 gives 120520
    // instead of 120510.
    const double areas[] = {105.0, 87.5, 60.255};
    Bodies([&](layout::typRangeBody& b, int i) { b.SlopeArea = areas[i]; });
    const auto lines = BodyLines();
    ASSERT_NE(lines, nullptr);
    // one line in each step (step 0 lists the steps' works again)
    std::vector<estimate::clsAmountCol::Line> items;
    for (const auto& line : Named(*lines, "のり枠")) {
        if (line->intStepCode != 0)
            items.push_back(line);
    }
    ASSERT_EQ(items.size(), 3u);
    const float quantities[] = {105.0f, 87.5f, 60.26f};
    const std::int32_t amounts[] = {210000, 175000, 120520};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(items[i]->sglSuryo, quantities[i]) << i;
        EXPECT_EQ(items[i]->lngKingaku, amounts[i]) << i;
    }
    // The slope items come to 505520 yen. The pattern's total must lie above this because the
    // frames themselves are priced as well.
    EXPECT_GT(tables.Detail(0).FrameCost, 210000 + 175000 + 120520);
}

TEST_F(SearchedBodyWorks, AGraspCageIsWeighedFromTheBarsTheSizingChose)
{
    // The case value 5 belongs to product type 6 below. The two must stay one apart when either is
    // changed.
    c.HanDesign.Type_Han = 5; // GRASP
    c.HanDesign2.Grasp_c = 50.0;
    Bodies([](layout::typRangeBody& b, int) {
        b.BodyWidth = 1.2f;    // plate side (m)
        b.BodyHeight = 250.0f; // plate thickness (mm)
        b.Length1 = 0.4;       // base-plate width
        b.Length2 = 0.012;     // base-plate thickness
        b.BarCnt = 4;
        b.Product.HanType = 6;
        b.Product.HanIndex = 1;
    });
    // Checks the first link, from the searched body to the sizing row. The record's intGRASPTekkin
    // further down is the second, so a wrong weight can be traced to one of them.
    EXPECT_EQ(SizingRowOf(tables.RangeBodies(1)[0]).GraspRebarCode, 4);
    const auto lines = BodyLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(s.CostFrameRecords[1].usrMainSize.intGRASPTekkin, 4);
    // The cage of a 1.2 m plate, 250 mm thick, with 4 bars and a cover of
    // 50 mm, by its five bar groups (mm x kg/m x bars):
    //   1300 x 0.995 x 8 + 1342 x 1.56 x 4 + 1400 x 1.56 x 4 + 1216 x 0.995 x 8
    //   + 377.5 x 0.995 x 4 = 38.640 kg
    const auto cage = Named(*lines, "鉄筋籠材料");
    ASSERT_FALSE(cage.empty());
    EXPECT_EQ(cage[0]->intStepCode, 1);
    // Millimetres times kg/m gives grams: the five groups sum to about 38640 g, or 38.64 kg.
    EXPECT_NEAR(cage[0]->sglSuryo, 38.64f, 1e-4f);
    EXPECT_GT(cage[0]->lngKingaku, 0);
    EXPECT_GT(tables.Detail(0).FrameCost, 0);
}

TEST_F(SearchedBodyWorks, AnAnchorPanelsSheetIsLaidOnTheCatalogueArea)
{
    c.HanDesign.Type_Han = 20; // anchor panel
    Bodies([](layout::typRangeBody& b, int) {
        b.Product.HanType = 21;
        b.Product.HanIndex = 25;
        b.Product.HanTate = 2.0f;
        b.Product.HanYoko = 2.0f;
        // Deliberately not 2.0 x 2.0 = 4.0: a sheet laid by the outer dimensions would come to 48
        // m2 instead of the 30 expected below.
        b.Product.HanArea = 2.5f;
    });
    c.HanDesign.IsAPLSheetRodo = 0;
    BodyLines();
    // Read now because the second run writes its cost into the same detail.
    const std::int32_t withoutSheet = tables.Detail(0).FrameCost;
    ASSERT_GT(withoutSheet, 0);

    c.HanDesign.IsAPLSheetRodo = -1;
    const auto lines = BodyLines();
    ASSERT_NE(lines, nullptr);
    EXPECT_FLOAT_EQ(s.CostFrameRecords[1].sngSheetMenseki, 2.5f);
    // 3 rows of 4 anchors per 10 m: 12 panels of 2.5 m2
    const auto sheet = Named(*lines, "透水シート敷設工");
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet[0]->intStepCode, 1);
    EXPECT_FLOAT_EQ(sheet[0]->sglSuryo, 30.0f);
    EXPECT_GT(sheet[0]->lngKingaku, 0);
    EXPECT_GT(tables.Detail(0).FrameCost, withoutSheet);
}

// Follows three product families from the searched body to the first frame record. The cases share
// one fixture and run in order, and a field that a later case doesn't set keeps its value:
// PucExcluded stays 1 in the bodies after the second case.
TEST_F(SearchedBodyWorks, ProductBodiesCarryTheirJointWorkKoalaBaseAndPucExclusion)
{
    struct Case {
        std::int16_t typeHan;
        std::function<void(layout::typRangeBody&, int)> sized;
        std::function<void(const typCOND_FRAME&)> check;
    };
    const Case cases[] = {
        {6, [](layout::typRangeBody& b, int) { b.Product = {7, 8, "", 2.0f, 2.0f, 0, 0, 0, 0, 1, 0}; },
         [](const typCOND_FRAME& r) {
             EXPECT_EQ(r.intJointRodo, 1);
             EXPECT_EQ(r.intStdd1, 2);
         }},
        {7,
         [](layout::typRangeBody& b, int) {
             b.Product = {8, 3, "", 2.0f, 2.0f, 0, 0, 0, 0, 1, 0};
             // The exclusion wins over the product: index 3 is given, yet both standards are
             // expected as -1.
             b.PucExcluded = 1;
         },
         [](const typCOND_FRAME& r) {
             EXPECT_EQ(r.intJointRodo, 1);
             EXPECT_EQ(r.intStdd1, -1); // lightweight concrete has no PUC standard
             EXPECT_EQ(r.intStdd2, -1);
         }},
        {16,
         [](layout::typRangeBody& b, int) {
             b.Product = {17, 3, "", 0.8f, 0.8f, 0, 0, 0, 0, 0, 0};
             // Arrives in the record unchanged as the base area, with no further factor of ten.
             b.RowLengthX10 = 48.0f;
             b.KoalaDoshitu = 1;
         },
         [](const typCOND_FRAME& r) {
             EXPECT_FLOAT_EQ(r.sngKoalaKimenMenseki, 48.0f);
             EXPECT_EQ(r.intKoalaDoshitu, 1);
         }},
    };
    for (const Case& k : cases) {
        // The checks sit in lambdas, so without this a failure wouldn't tell which body type it
        // belongs to.
        SCOPED_TRACE(k.typeHan);
        c.HanDesign.Type_Han = k.typeHan;
        Bodies(k.sized);
        results::ComputePatternCosts(tables, *bridge, false);
        k.check(s.CostFrameRecords[1]);
    }
}

} // namespace
} // namespace tarvek::quantity
