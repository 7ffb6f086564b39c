/*
 * Tests the commands of the results window without any real window. A fixture builds a finished
 * search with its costs, and a session made from it calls recording partners, a counting cost
 * source and a message sink, so each test compares what was called, counted or said. Most tests
 * call Load first, because it estimates outstanding costs and brings up the list the commands work
 * on. Sort keys and the pending flag live in the fixture and are reached through pointers, so they
 * outlast a single session.
 */
#include "main/results/engine/ResultsSession.h"

#include "main/data/CDataProposalList.h"
#include "main/results/engine/tests/ResultsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::results {
namespace {

using test::FixturePattern;

// Writes each call as a line of text, so a test can compare both the calls and their order. Only
// the sort dialog gives an answer, set beforehand through sortAnswer and the chosen arrays.
class RecordingPartners : public ResultsPartners {
public:
    void ShowPattern(int index) override { calls.push_back("show " + std::to_string(index)); }
    bool ChooseSortKeys(std::array<std::int16_t, 3>& columns, std::array<std::int16_t, 3>& orders) override
    {
        calls.emplace_back("sort dialog");
        // A cancelled dialog leaves both arrays as they came in, so a changed key after a cancel
        // could only come from the session.
        if (!sortAnswer) {
            return false;
        }
        columns = chosenColumns;
        orders = chosenOrders;
        return true;
    }
    void ShowExplanation(std::string_view form) override { calls.push_back("explain " + std::string(form)); }
    void OpenMaintenancePage() override { calls.emplace_back("maintenance page"); }
    void HandOverToDetailedCalculation() override { calls.emplace_back("hand over"); }
    void ShowAnchorReport(int row, int kind) override
    {
        calls.push_back("report " + std::to_string(row) + " " + std::to_string(kind));
    }

    std::vector<std::string> calls;
    bool sortAnswer = true;
    std::array<std::int16_t, 3> chosenColumns{18, 5, 6};
    std::array<std::int16_t, 3> chosenOrders{1, 0, 0};
};

// The setup points at the fixture's own sort arrays and pending flag, so a fixture must stay where
// it was built and outlive its sessions. A copy would still point at the first one's fields.
struct SessionFixture {
    explicit SessionFixture(std::vector<FixturePattern> patterns, bool afterSearch = true)
    {
        // The search is priced here with a cost source of its own, so the count in costs starts at
        // 0 and shows only what a session asks for.
        test::MakeSearch(tables, patterns, false);
        setup.options.afterSearch = afterSearch;
        setup.sortColumns = &sortColumns;
        setup.sortOrders = &sortOrders;
        setup.costsPending = &pending;
        setup.tendonCount = 3;
    }
    ResultsSession Make() { return ResultsSession(tables, setup, costs, partners, later, sink); }

    layout::LayoutSearchTables tables;
    std::array<std::int16_t, 3> sortColumns{18, 5, 6};
    std::array<std::int16_t, 3> sortOrders{0, 0, 0};
    std::uint8_t pending = 0;
    ResultsSessionSetup setup;
    test::FixtureCosts costs;
    RecordingPartners partners;
    RecordingMessageSink sink;
    // Must stay below sink: members are initialised in the order of declaration, and this one
    // takes the sink.
    LaterWindowsStandIn later{sink};
};

TEST(ResultsSession, CostsAreEstimatedOnceAfterASearch)
{
    SessionFixture f(std::vector<FixturePattern>(3));
    // The flag makes Load ask once for each of the three patterns. Load then clears it through the
    // pointer, which is why the second session adds no calls.
    f.pending = 1;
    ResultsSession first = f.Make();
    first.Load();
    EXPECT_EQ(f.costs.calls, 3);
    EXPECT_EQ(f.pending, 0);
    ResultsSession again = f.Make();
    again.Load();
    EXPECT_EQ(f.costs.calls, 3);
}

TEST(ResultsSession, CostsPricedWithWhatChangedSinceAreEstimatedAgain)
{
    SessionFixture f(std::vector<FixturePattern>(3));
    // The pending flag is still 0 here, so the outdated answer alone has to bring about the three
    // estimates.
    f.costs.outdated = true; // a price file saved since the last opening
    f.Make().Load();
    EXPECT_EQ(f.costs.calls, 3);
    f.costs.outdated = false;
    f.Make().Load();
    EXPECT_EQ(f.costs.calls, 3);

    SessionFixture none({});
    none.costs.outdated = true; // no search, nothing to estimate
    none.Make().Load();
    EXPECT_EQ(none.costs.calls, 0);
}

TEST(ResultsSession, OpeningAfterASearchShowsTheFirstSortedPattern)
{
    std::vector<FixturePattern> ps(3);
    ps[2].ancYen = 100000;
    SessionFixture f(ps);
    ResultsSession s = f.Make();
    s.Load();
    // The third pattern costs 100000 for its anchors against 1234567 for the others, so it sorts
    // first; it is shown by its index counted from 0, hence 2.
    EXPECT_EQ(f.partners.calls, (std::vector<std::string>{"show 2"}));
}

TEST(ResultsSession, SortKeepsTheChosenKeysAndCancelChangesNothing)
{
    SessionFixture f(std::vector<FixturePattern>(2));
    ResultsSession s = f.Make();
    s.Load();
    f.partners.sortAnswer = false;
    EXPECT_FALSE(s.Sort());
    EXPECT_EQ(f.sortOrders[0], 0);
    f.partners.sortAnswer = true;
    EXPECT_TRUE(s.Sort());
    // The accepted keys land in the fixture's array, where the next session made from it finds
    // them.
    EXPECT_EQ(f.sortOrders[0], 1);
}

TEST(ResultsSession, EmptyListCommandsDoNothingOrShowTheSelectionError)
{
    SessionFixture f({});
    ResultsSession s = f.Make();
    s.Load();
    EXPECT_FALSE(s.Sort());
    EXPECT_FALSE(s.CopyText().has_value());
    s.ListOutput(LaterWindow::Comparison);
    s.ListOutput(LaterWindow::ExcelCostList);
    // Sorting, copying and the list outputs pass silently over an empty list. The five commands
    // that follow need a chosen pattern and give one selection error each.
    EXPECT_TRUE(f.sink.messages.empty());
    s.CostSummary(0);
    s.Quantity();
    s.RangeBodies();
    s.AnchorReport(0);
    EXPECT_FALSE(s.DetailedCalculation());
    ASSERT_EQ(f.sink.messages.size(), 5u);
    for (const Message& m : f.sink.messages) {
        EXPECT_EQ(m.caption, "選択エラー");
    }
    EXPECT_TRUE(s.Close());
    EXPECT_TRUE(f.partners.calls.empty());
}

TEST(ResultsSession, LaterWindowsSayNotYetAndChangeNothing)
{
    SessionFixture f(std::vector<FixturePattern>(2));
    ResultsSession s = f.Make();
    s.Load();
    const auto before = f.tables.PatternDetails;
    s.CostSummary(1);
    s.Quantity();
    s.RangeBodies();
    s.ProductCatalogue();
    ASSERT_EQ(f.sink.messages.size(), 4u);
    for (const Message& m : f.sink.messages) {
        EXPECT_EQ(m.text, "この画面はまだ使用できません。");
    }
    // The whole detail table is compared, so a command that altered any pattern on its way to the
    // message would fail here.
    EXPECT_EQ(f.tables.PatternDetails, before);
    EXPECT_FALSE(s.HandOverPending());
}

TEST(ResultsSession, DetailedCalculationAsksThenHandsOverAfterTheWindow)
{
    SessionFixture f(std::vector<FixturePattern>(2));
    ResultsSession s = f.Make();
    s.Load();
    // Drops the "show 0" recorded by Load, so the list holds only what the command itself causes.
    f.partners.calls.clear();
    f.sink.answerWith = MessageAnswer::No;
    EXPECT_FALSE(s.DetailedCalculation());
    EXPECT_TRUE(f.partners.calls.empty()) << "refused at the question: the pattern is not redrawn";
    f.sink.answerWith = MessageAnswer::Yes;
    EXPECT_TRUE(s.DetailedCalculation());
    EXPECT_TRUE(s.HandOverPending());
    // No "hand over" appears: the session only marks it as pending, and carrying it out is left
    // until the window has gone.
    EXPECT_EQ(f.partners.calls, (std::vector<std::string>{"show 0"}));
}

TEST(ResultsSession, AnchorReportOfTheSecondPatternAmongThreeTendons)
{
    SessionFixture f(std::vector<FixturePattern>(2), false);
    ResultsSession s = f.Make();
    s.Load();
    s.Click(kCheckColumn, 2);
    // The list may order patterns differently from the search, so the index is looked up from the
    // row. The report takes a number counted from 1, hence the index plus one.
    const int index = s.List().PatternIndexOfRow(2);
    s.AnchorReport(1);
    EXPECT_EQ(f.partners.calls.back(), "report " + std::to_string(index + 1) + " 1");
}

TEST(ResultsSession, AnchorReportWithoutTendonsIsRefused)
{
    SessionFixture f(std::vector<FixturePattern>(1));
    // Has to be set before Make, which passes the setup to the session.
    f.setup.tendonCount = 0;
    ResultsSession s = f.Make();
    s.Load();
    f.partners.calls.clear();
    s.AnchorReport(0);
    EXPECT_TRUE(f.partners.calls.empty());
    ASSERT_EQ(f.sink.messages.size(), 1u);
}

TEST(ResultsSession, CloseShowsTheCheckedPatternAndIsRefusedDuringAnOutput)
{
    SessionFixture f(std::vector<FixturePattern>(2));
    ResultsSession s = f.Make();
    s.Load();
    f.partners.calls.clear();
    s.SetOutputRunning(true);
    EXPECT_FALSE(s.Close());
    EXPECT_FALSE(s.MayClose());
    s.SetOutputRunning(false);
    EXPECT_TRUE(s.Close());
    // A single entry shows that the refused Close did not redraw the pattern; only the successful
    // one did.
    EXPECT_EQ(f.partners.calls, (std::vector<std::string>{"show 0"}));
}

TEST(ResultsSession, ExplanationsByName)
{
    SessionFixture f({});
    ResultsSession s = f.Make();
    s.Explanation(0);
    s.Explanation(1);
    s.Explanation(2);
    EXPECT_EQ(f.partners.calls,
              (std::vector<std::string>{"explain frmKekkaOUT", "explain frmKekkaOUT2", "maintenance page"}));
}

TEST(PatternAnchorRecord, APatternPastTheTableIsAMessageNotASubscriptFault)
{
    layout::LayoutSearchTables tables;
    // Pattern numbers run from 1 to 500 and the array from 0, so number 500 reads element 499.
    // Numbers 0 and 501 each give a null pointer and one message.
    tables.PatternAnchorRows[499].Int_StepNumAnc = 4;
    RecordingMessageSink sink;
    const anchor::typ_Anc* last = PatternAnchorRecord(tables, 500, sink);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Int_StepNumAnc, 4);
    EXPECT_EQ(PatternAnchorRecord(tables, 501, sink), nullptr);
    EXPECT_EQ(PatternAnchorRecord(tables, 0, sink), nullptr);
    EXPECT_EQ(sink.messages.size(), 2u);
}

class RecordingComparison : public ComparisonWindow {
public:
    casedata::CDataProposalList& Proposals() override { return proposals; }
    std::string BodyKindName() const override { return "法枠"; }
    void Show() override
    {
        ++shown;
        // Counted at the moment of showing, so a session that filled the proposals after opening
        // the window would be caught. The initial -1 tells never shown from shown with none.
        rowsWhenShown = proposals.Count();
    }
    casedata::CDataProposalList proposals;
    int shown = 0;
    int rowsWhenShown = -1;
};

TEST(ResultsSession, TheComparisonOpensOnEveryListedPatternInTheListsOrder)
{
    SessionFixture f(std::vector<FixturePattern>(4));
    ResultsSession session = f.Make();
    session.Load();
    RecordingComparison comparison;
    comparison.proposals.AddNew(); // the last comparison's proposals go
    session.SetComparisonWindow(&comparison);
    session.Comparison();
    EXPECT_EQ(comparison.shown, 1);
    ASSERT_EQ(comparison.rowsWhenShown, 4);
    for (int r = 1; r <= 4; ++r) {
        // Rows and proposals both count from 1, while the stored Index is the pattern's index from
        // 0. Comparing row by row checks the order as well as the number.
        EXPECT_EQ(comparison.proposals.Item(static_cast<std::int16_t>(r))->Index, session.List().PatternIndexOfRow(r));
        EXPECT_EQ(comparison.proposals.Item(static_cast<std::int16_t>(r))->HanryokuName, "法枠");
    }
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST(ResultsSession, WithoutAComparisonWindowTheCommandSaysItIsNotThere)
{
    SessionFixture f(std::vector<FixturePattern>(2));
    ResultsSession session = f.Make();
    session.Load();
    session.Comparison();
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_EQ(f.sink.messages[0].text, "この画面はまだ使用できません。");
}

TEST(ResultsSession, AnEmptyListOpensTheComparisonWithoutProposals)
{
    SessionFixture f({});
    ResultsSession session = f.Make();
    session.Load();
    RecordingComparison comparison;
    comparison.proposals.AddNew(); // the last comparison's proposals go
    session.SetComparisonWindow(&comparison);
    session.Comparison();
    // Unlike the commands that need a chosen pattern, this one opens on an empty list without a
    // selection error, and the old proposal is still cleared away.
    EXPECT_EQ(comparison.shown, 1);
    EXPECT_EQ(comparison.rowsWhenShown, 0);
    EXPECT_TRUE(f.sink.messages.empty());
}

} // namespace
} // namespace tarvek::results
