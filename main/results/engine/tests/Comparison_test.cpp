/*
 * Checks the way from a searched and sorted result list to a comparison of its proposals. A
 * proposal list is built from the list and the search tables, its items become rows of sixteen
 * cells, and ticked rows are gathered into a titled set. Numbers that are not known travel through
 * these steps as one very low value, kUnset, and end as empty cells. Rows and columns are counted
 * from 1 while the returned vectors are read from 0, hence the c - 1. The last table pairs
 * reaction body types with picture file names.
 */
#include "main/results/engine/Comparison.h"

#include "main/data/CDataProposalList.h"
#include "main/results/engine/tests/ResultsFixture.h"
#include "reaction/engine/HanRecords.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

namespace tarvek::results {
namespace {

using test::FixturePattern;

// The marker for a number that is not known, compared exactly. It lies beyond the range of a
// float, so a field holding it has to be a double.
constexpr double kUnset = -1E+308;

// Three patterns: index 1 the cheapest; index 2 has no design anchor force
// and no costs at all.
struct ThreePatterns {
    ThreePatterns()
    {
        std::vector<FixturePattern> ps(3);
        // The costs settle the order: pattern 1 at 1,500,000 sorts before pattern 0 at 2,000,000,
        // so list order and index order differ and a mix-up of the two shows.
        ps[0].ancYen = 2000000;
        ps[1].ancYen = 1500000;
        ps[1].td = 412.5f;
        ps[2].td = 0.0f;
        test::MakeSearch(tables, ps, true);
        tables.Result(1).TateKankaku = 3.0f;
        tables.Result(1).sakukoukei = 135.0;
        tables.Result(1).strAncSyubetu = "SSL-F";
        // -1 marks a cost as unknown. With the three parts unknown there is no total either, which
        // puts the pattern last in the ascending sort.
        tables.Detail(2).AncCost = -1;
        tables.Detail(2).FrameCost = -1;
        tables.Detail(2).IjiCost = -1;
        options.maintenance = true;
        options.days = true;
    }
    layout::LayoutSearchTables tables;
    ResultListOptions options;
};

TEST(BuildProposalList, FollowsTheSortedListAndKeepsEachPatternsIndex)
{
    ThreePatterns f;
    ResultList list = ResultList::Build(f.tables, f.options);
    list.Sort({SortKey{18, false}}); // total ascending: 1, 0, then 2 without a total
    casedata::CDataProposalList proposals;
    proposals.AddNew(); // an earlier build is emptied
    BuildProposalList(proposals, list, f.tables, "現場吹付法枠");
    ASSERT_EQ(proposals.Count(), 3);
    // Item counts from 1 and follows the sorted list, while Index keeps the pattern's own number
    // from 0.
    const casedata::CDataProposalItem& first = *proposals.Item(1);
    EXPECT_EQ(first.Index, 1);
    EXPECT_EQ(first.Dan, 3);
    EXPECT_DOUBLE_EQ(first.SuiheiKankaku, 2.5);
    EXPECT_DOUBLE_EQ(first.kakudo, 20.0);
    EXPECT_DOUBLE_EQ(first.Td, 412.5);
    EXPECT_DOUBLE_EQ(first.TateKankaku, 3.0);
    EXPECT_DOUBLE_EQ(first.sakukoukei, 135.0);
    EXPECT_DOUBLE_EQ(first.La, 4.0);
    EXPECT_EQ(first.AncMethod, "SSL-F");
    EXPECT_EQ(first.AncName, "SSL");
    EXPECT_EQ(first.Yobina, "F100");
    EXPECT_EQ(first.HanryokuName, "現場吹付法枠");
    EXPECT_DOUBLE_EQ(first.AncMoney, 1500000.0);
    EXPECT_DOUBLE_EQ(first.AncMoneyRound, 1500.0); // truncated thousands
    EXPECT_DOUBLE_EQ(first.AncDay, 12.5);
    EXPECT_DOUBLE_EQ(first.HanMoney, 500000.0);
    EXPECT_DOUBLE_EQ(first.HanMoneyRound, 500.0);
    EXPECT_DOUBLE_EQ(first.HanDay, 7.5);
    EXPECT_DOUBLE_EQ(first.Iji, 81500.0);
    EXPECT_DOUBLE_EQ(first.IjiRound, 82.0); // rounded thousands, half to even: 81.5 -> 82
    // 1,500,000 + 500,000 + 81,500 = 2,081,500; in thousands that is 2081.5, which rounds to the
    // even 2082.
    EXPECT_DOUBLE_EQ(first.TotalMoney, 2081500.0);
    EXPECT_DOUBLE_EQ(first.TotalMoneyRound, 2082.0);
    EXPECT_DOUBLE_EQ(first.TotalDay, 20.0);
    EXPECT_EQ(first.ErrNo, 0);
    EXPECT_EQ(proposals.Item(2)->Index, 0);

    const casedata::CDataProposalItem& last = *proposals.Item(3);
    EXPECT_EQ(last.Index, 2);
    // A td of 0.0 counts as no force, so it has to arrive as the marker and not as zero.
    EXPECT_EQ(last.Td, kUnset) << "no design anchor force listed";
    EXPECT_EQ(last.AncMoney, kUnset);
    EXPECT_EQ(last.TotalMoney, kUnset) << "no cost known";
    EXPECT_EQ(last.AncL1, kUnset);
}

TEST(BuildProposalList, AnEmptyListGivesNoProposal)
{
    layout::LayoutSearchTables tables;
    tables.StartSearch(0);
    tables.FinishSearch();
    casedata::CDataProposalList proposals;
    BuildProposalList(proposals, ResultList::Build(tables, {}), tables, "x");
    EXPECT_EQ(proposals.Count(), 0);
}

TEST(ComparisonColumns, HideDaysAndMaintenanceAsTheEstimateDoes)
{
    ComparisonOptions o;
    o.days = false;
    o.maintenance = false;
    const std::vector<ComparisonColumn> cols = ComparisonColumns(o);
    ASSERT_EQ(cols.size(), 16u);
    std::vector<int> hidden;
    for (int c = 1; c <= 16; ++c) {
        if (cols[static_cast<std::size_t>(c - 1)].hidden) {
            hidden.push_back(c);
        }
    }
    // Column 1, the pattern index, is hidden under both settings. Turning days and maintenance off
    // hides four more, among them 11 and 16 with day counts.
    EXPECT_EQ(hidden, (std::vector<int>{1, 11, 13, 14, 16}));
    o.days = true;
    o.maintenance = true;
    hidden.clear();
    for (int c = 1; c <= 16; ++c) {
        if (ComparisonColumns(o)[static_cast<std::size_t>(c - 1)].hidden) {
            hidden.push_back(c);
        }
    }
    EXPECT_EQ(hidden, (std::vector<int>{1}));
}

struct BodyHeaderCase {
    // These codes run one below the hanType of the range list tests: GRASP is 5 here and 6 there.
    int typeHan;
    const char* header;
    // GoogleTest builds the test's name from this, so it has to be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
};
class ComparisonBodyHeader : public ::testing::TestWithParam<BodyHeaderCase> {};
TEST_P(ComparisonBodyHeader, FollowsTheBodyType)
{
    ComparisonOptions o;
    o.typeHan = GetParam().typeHan;
    EXPECT_EQ(ComparisonColumns(o)[8].header1, GetParam().header);
}
INSTANTIATE_TEST_SUITE_P(Types, ComparisonBodyHeader,
                         ::testing::Values(BodyHeaderCase{0, "反力体規格\n[断面形状]\n(mm)", "site_frame"},
                                           BodyHeaderCase{4, "反力体規格\n[断面形状]\n(mm)", "continuous_plate"},
                                           BodyHeaderCase{2, "反力体規格\n[縦長×横長]\n(m)", "flat_block"},
                                           BodyHeaderCase{5, "反力体規格\n(RC,BP)", "grasp"},
                                           BodyHeaderCase{12, "反力体規格\n(呼び名)", "precast"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrorMarkCase {
    std::int16_t code;
    int redColumn; // 0 none
    const char* column12;
    const char* name;
};
class ComparisonErrorMark : public ::testing::TestWithParam<ErrorMarkCase> {};
TEST_P(ComparisonErrorMark, PaintsTheColumnOfTheError)
{
    casedata::CDataProposalItem item;
    item.ErrNo = GetParam().code;
    // Code 7 goes with an unknown body cost, so column 12 would be empty if the error text did not
    // take its place. The other codes keep 500 to show that their marks leave the cost alone.
    item.HanMoneyRound = GetParam().code == 7 ? kUnset : 500.0;
    const auto cells = ComparisonRowCells(item);
    for (int c = 1; c <= 16; ++c) {
        const bool red = cells[static_cast<std::size_t>(c - 1)].colour == CellColour::Red;
        // Comparing in all sixteen columns also catches a second red cell. A redColumn of 0 equals
        // no c, so code 0 demands a row without red.
        EXPECT_EQ(red, c == GetParam().redColumn) << "column " << c;
    }
    EXPECT_EQ(cells[11].text, GetParam().column12);
}
INSTANTIATE_TEST_SUITE_P(Codes, ComparisonErrorMark,
                         ::testing::Values(ErrorMarkCase{0, 0, "500", "usable"},
                                           ErrorMarkCase{3, 8, "500", "rows_not_placed"},
                                           ErrorMarkCase{6, 8, "500", "bond_out_of_range"},
                                           ErrorMarkCase{7, 12, "角度OUT", "angle_out"},
                                           ErrorMarkCase{9, 9, "500", "no_allowable_body"},
                                           ErrorMarkCase{10, 9, "500", "no_placeable_body"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComparisonRowCells, NumbersTakeTheirDecimalsAndUnsetStaysEmpty)
{
    casedata::CDataProposalItem item;
    item.Index = 7;
    item.Dan = 4;
    item.SuiheiKankaku = 2.5;
    item.kakudo = 25.0;
    item.AncMoneyRound = 12345678.0;
    // The second decimal shows the rounding to one place, 12.54 to "12.5", while the total of days
    // below takes two, "20.00".
    item.AncDay = 12.54;
    item.TotalDay = 20.0;
    const auto cells = ComparisonRowCells(item);
    EXPECT_EQ(cells[0].text, "7");
    EXPECT_EQ(cells[2].text, "4");
    EXPECT_EQ(cells[3].text, "2.5");
    EXPECT_EQ(cells[4].text, "25");
    EXPECT_EQ(cells[5].text, "") << "Td unset";
    EXPECT_EQ(cells[9].text, "12345678");
    EXPECT_EQ(cells[10].text, "12.5");
    EXPECT_EQ(cells[15].text, "20.00");
    EXPECT_EQ(cells[13].text, "");
}

TEST(ProposalChecks, TwelveAtATimeTheThirteenthIsSetBack)
{
    ProposalChecks checks(14);
    RecordingMessageSink sink;
    for (int r = 1; r <= 12; ++r) {
        EXPECT_TRUE(checks.Toggle(r, true, sink));
    }
    EXPECT_TRUE(sink.messages.empty());
    // With twelve rows ticked the change is refused: Toggle returns false, the row stays unticked
    // and one message is shown.
    EXPECT_FALSE(checks.Toggle(13, true, sink));
    EXPECT_FALSE(checks.IsChecked(13));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "一度に選択できる個数は、12個までです。");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    // Unticking row 5 leaves eleven, which makes room for row 14; the ticked rows are then 1 to 4,
    // 6 to 12 and 14.
    EXPECT_TRUE(checks.Toggle(5, false, sink));
    EXPECT_TRUE(checks.Toggle(14, true, sink));
    EXPECT_EQ(checks.Count(), 12);
    EXPECT_EQ(checks.CheckedRows().front(), 1);
    EXPECT_EQ(checks.CheckedRows().back(), 14);
    // Twelve rows are ticked at this point, so row 0 has to be turned away before the limit is
    // looked at, or a second message would appear.
    EXPECT_FALSE(checks.Toggle(0, true, sink)) << "a header click";
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(CollectCheckedProposals, TakesTheCheckedRowsTopFirst)
{
    casedata::CDataProposalList list;
    for (int i = 0; i < 4; ++i) {
        auto item = list.AddNew();
        item->Index = static_cast<std::int16_t>(10 + i);
        item->AncMethod = "M" + std::to_string(i);
        item->HanryokuName = i == 2 ? "" : "法枠";
        item->HanryokuYobina = "300×300";
        item->Dan = 3;
        item->La = 4.5;
        item->HanMoney = 1000.0 * i;
    }
    // Rows count from 1, so {2, 3, 4} picks i = 1, 2 and 3, and the first collected index is 10 +
    // 1 = 11.
    const ProposalSet set = CollectCheckedProposals(list, {2, 3, 4}, "表題");
    EXPECT_EQ(set.title, "表題");
    ASSERT_EQ(set.proposals.size(), 3u);
    EXPECT_EQ(set.proposals[0].Used, -1);
    EXPECT_EQ(set.proposals[0].PatternIndex, 11);
    EXPECT_EQ(set.proposals[0].AncMethod, "M1");
    EXPECT_EQ(set.proposals[0].HanryokuName, "法枠");
    EXPECT_EQ(set.proposals[0].HanryokuYobina, "300×300");
    EXPECT_EQ(set.proposals[1].HanryokuYobina, "") << "only with a body name";
    EXPECT_DOUBLE_EQ(set.proposals[2].HanMoney, 3000.0);
    EXPECT_DOUBLE_EQ(set.proposals[2].La, 4.5);
    EXPECT_EQ(set.proposals[2].AncL1, kUnset);
}

struct BitmapCase {
    int typeHan;
    int selector;
    const char* file;
    const char* name;
};
class BitmapName : public ::testing::TestWithParam<BitmapCase> {};
TEST_P(BitmapName, ByTypeAndSubType)
{
    const BitmapCase& c = GetParam();
    reaction::typHanInf han{};
    reaction::typHan2Inf han2{};
    han.Type_Han = static_cast<std::int16_t>(c.typeHan);
    const auto s = static_cast<std::int16_t>(c.selector);
    // One selector goes into the sub-type fields of the different types, so a table row needs only
    // the type and a number; the function picks the field that belongs to Type_Han.
    han.Type_PC[0] = s;
    han.Type_PUC[0] = s;
    han.Type_FIT = s;
    han.Type_FFU = s;
    han.Type_KTB = s;
    han.Type_ACR = s;
    han.Type_GET = s;
    han.Type_KAL[0] = s;
    han.Type_RCC = s;
    han.Type_KIT = s;
    han.Type_DSC = s;
    han2.Type_ASRC = s;
    han2.Type_ESCON = s;
    EXPECT_EQ(ReactionBodyBitmapName(han, han2), c.file);
}
// An empty name means no picture: a selector without an entry, as 2 for type 14, a negative one,
// or a type without pictures, as 0 and 9.
INSTANTIATE_TEST_SUITE_P(
    Table, BitmapName,
    ::testing::Values(
        BitmapCase{5, 3, "GRASP.bmp", "grasp_any"}, BitmapCase{6, 2, "PCスクエア.bmp", "pc_square"},
        BitmapCase{7, 0, "PUCクロス.bmp", "puc_cross"}, BitmapCase{8, 1, "FITWEB型.bmp", "fit_web"},
        BitmapCase{11, 3, "FFUスクエアFRC.bmp", "ffu_frc"}, BitmapCase{12, 3, "KTBオクト.bmp", "ktb_octo"},
        BitmapCase{14, 2, "", "acr_no_third"}, BitmapCase{15, 1, "GETスター.bmp", "get_star"},
        BitmapCase{16, 1, "KALクロス組立.bmp", "kal_assembled"}, BitmapCase{17, 0, "RCCクロス.bmp", "rcc_cross"},
        BitmapCase{18, 1, "KITセミスクエア.bmp", "kit_semi"}, BitmapCase{19, 1, "DSCDS.bmp", "dsc_ds"},
        BitmapCase{20, 5, "アンカーパネル.bmp", "panel_any"}, BitmapCase{21, 0, "AS.bmp", "as"},
        BitmapCase{22, 1, "ASRCスクエア.bmp", "asrc_square"}, BitmapCase{23, 1, "ESCONセミスクエア.bmp", "escon_semi"},
        BitmapCase{6, -1, "", "negative_selector"}, BitmapCase{0, 0, "", "site_frame"},
        BitmapCase{9, 0, "", "no_picture_type"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::results
