// The anchor-type grid of the quantity-conditions form: the computed
// columns, the total, the row commands and the fill from the conditions.

#include "main/quantity/engine/AncTypeGrid.h"

#include "common/MessageSink.h"
#include "main/quantity/engine/tests/ConditionsFormFixture.h"
#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

using test_fixture::FilledForm;
using test_fixture::SetGridRow;

// Writes the typed cells of one row and does not recalculate; a test sets its other entries first
// and then calls RecalcAncGrid.
ConditionsForm OneRow(const std::string& thick, const std::string& clay)
{
    ConditionsForm f;
    f.Grid.SetRowCount(1);
    SetGridRow(f, 1, "A", "5", thick, clay);
    return f;
}

struct ComputedCase {
    const char* name;
    const char* extra; // 緊張余長
    const char* la;
    const char* tendon; // column 3
    const char* free;   // column 5
};

class ComputedColumns : public testing::TestWithParam<ComputedCase> {};

// The tendon is the anchor length plus the extra, 12.3 + 1.5 = 13.8, and the free length is the
// anchor length minus La, 12.3 - 4.0 = 8.3. A missing operand blanks its own column and leaves the
// other filled. La 13.0 gives -0.7, shown as it is: the grid does not clamp a negative free
// length, it is CheckInputs that refuses it.
TEST_P(ComputedColumns, FollowTheAnchorLength)
{
    const ComputedCase& c = GetParam();
    ConditionsForm f = OneRow("0.3", "12.0"); // anchor length 12.3 m
    f.Yotyou = c.extra;
    f.La = c.la;
    RecalcAncGrid(f);
    EXPECT_EQ(f.Grid.Text(1, grid_col::Anchor), "12.3");
    EXPECT_EQ(f.Grid.Text(1, grid_col::Drill), "12.0");
    EXPECT_EQ(f.Grid.Text(1, grid_col::Tendon), c.tendon);
    EXPECT_EQ(f.Grid.Text(1, grid_col::Free), c.free);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputedColumns,
                         testing::Values(ComputedCase{"extra 1.5", "1.5", "4.0", "13.8", "8.3"},
                                         ComputedCase{"extra 1.25", "1.25", "4.0", "13.55", "8.3"},
                                         ComputedCase{"no extra", "", "4.0", "", "8.3"},
                                         ComputedCase{"no La", "1.5", "", "13.8", ""},
                                         ComputedCase{"La over the anchor length", "1.5", "13.0", "13.8", "-0.7"}),
                         [](const testing::TestParamInfo<ComputedCase>& i) {
                             return test_support::CaseName(i.param.name);
                         });

// At least one decimal is given, as 2 yields 0.0, and trailing zeros do not count, as 1.10 yields
// 0.0 and not 0.00.
TEST(ExtraLengthFormat, ShowsAsManyDecimalsAsTheExtraLength)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "0.0"}, {"1.25", "0.00"}, {"1.125", "0.000"}, {"2", "0.0"}, {"1.10", "0.0"}};
    for (const auto& [text, format] : cases)
        EXPECT_EQ(ExtraLengthFormat(text), format) << text;
}

// A 135 mm bore has 0.014314 m2; times the drilling length of 10.0 m and a factor of 1 + 2.2 this
// gives 0.458, shown as 0.46. The anchor length of 10.3 m would show 0.47. The count of 5 does not
// enter, so the cell is for one anchor.
TEST(GroutColumn, NeedsDrillingDiameterAndLossRate)
{
    ConditionsForm f = OneRow("0.3", "10.0");
    f.Sakukoukei = "135";
    f.Loss = "2.2";
    RecalcAncGrid(f);
    EXPECT_EQ(f.Grid.Text(1, grid_col::Grout), "0.46");
    f.Loss.clear();
    RecalcAncGrid(f);
    EXPECT_EQ(f.Grid.Text(1, grid_col::Grout), "");
}

// Row 2 has no count and adds nothing: 5 + 7 = 12. A sum of zero is shown as an empty text, not as
// 0.
TEST(TotalAnchors, SumsTheCountsEntered)
{
    ConditionsForm f;
    f.Grid.SetRowCount(3);
    f.Grid.SetText(1, grid_col::Count, "5");
    f.Grid.SetText(3, grid_col::Count, "7");
    RecalcAncGrid(f);
    EXPECT_EQ(f.TotalCountText, "12");
    f.Grid.SetText(1, grid_col::Count, "0");
    f.Grid.SetText(3, grid_col::Count, "");
    RecalcAncGrid(f);
    EXPECT_EQ(f.TotalCountText, "");
}

// 100 rows of 999 make 99900, more than the 16-bit count of a stored row could hold, so the sum
// needs a wider type.
TEST(TotalAnchors, IsNotLimitedTo16Bits)
{
    ConditionsForm f;
    f.Grid.SetRowCount(100);
    for (int r = 1; r <= 100; ++r)
        f.Grid.SetText(r, grid_col::Count, "999");
    RecalcAncGrid(f);
    EXPECT_EQ(f.TotalCountText, "99900");
}

// ---- row commands ----------------------------------------------------------------------

class RowCommands : public testing::Test {
protected:
    // AncTypeCount is kept beside the grid's own row count, so both are set together. Nothing is
    // recalculated here: a computed cell or total that a test finds filled was produced by the
    // command it ran.
    RowCommands()
    {
        f.Grid.SetRowCount(3);
        f.AncTypeCount = 3;
        for (int r = 1; r <= 3; ++r)
            SetGridRow(f, r, std::string(1, static_cast<char>('A' + r - 1)), std::to_string(r), "0.5", "8.0");
    }
    std::string Names() const
    {
        std::string s;
        for (int r = 1; r <= f.Grid.RowCount(); ++r)
            s += f.Grid.Text(r, grid_col::Name).empty() ? "_" : f.Grid.Text(r, grid_col::Name);
        return s;
    }

    ConditionsForm f;
    ConditionsFormParts parts;
    RecordingMessageSink sink;
};

TEST_F(RowCommands, AppendAddsARowWithTheCursorOnItsName)
{
    f.Grid.ActiveCol = 5;
    AppendAncRow(f, parts, sink);
    EXPECT_EQ(f.AncTypeCount, 4);
    EXPECT_EQ(Names(), "ABC_");
    EXPECT_EQ(f.Grid.ActiveRow, 4);
    EXPECT_EQ(f.Grid.ActiveCol, 1);
    EXPECT_EQ(f.AncTypeCountText, "アンカータイプ数 ：  4");
}

// B moves to row 3 together with its count. Its anchor length, 0.5 + 8.0 = 8.5, shows that the
// insert recalculates; the new row has no lengths and stays blank.
TEST_F(RowCommands, InsertEmptiesTheActiveRowAndMovesTheRestDown)
{
    f.Grid.ActiveRow = 2;
    InsertAncRow(f, parts, sink);
    EXPECT_EQ(Names(), "A_BC");
    EXPECT_EQ(f.Grid.Text(3, grid_col::Count), "2");
    EXPECT_EQ(f.Grid.Text(3, grid_col::Anchor), "8.5");
    EXPECT_EQ(f.Grid.Text(2, grid_col::Anchor), "");
}

// Two rows follow the one that moves into the gap, so the whole tail has to shift and not just row
// 3.
TEST_F(RowCommands, DeleteMovesTheRowsBelowUp)
{
    f.Grid.SetRowCount(5);
    f.AncTypeCount = 5;
    SetGridRow(f, 4, "D", "4", "0.5", "8.0");
    SetGridRow(f, 5, "E", "5", "0.5", "8.0");
    f.Grid.ActiveRow = 2;
    DeleteAncRow(f);
    EXPECT_EQ(Names(), "ACDE");
    EXPECT_EQ(f.AncTypeCount, 4);
}

TEST_F(RowCommands, DeletingTheOnlyRowEmptiesIt)
{
    f.Grid.SetRowCount(1);
    f.AncTypeCount = 1;
    DeleteAncRow(f);
    EXPECT_EQ(f.Grid.RowCount(), 1);
    EXPECT_EQ(Names(), "_");
    EXPECT_EQ(f.Grid.Text(1, grid_col::Count), "");
}

// Both commands refuse with one message each, yet a refusal does not skip the work that follows:
// the block 2 to 5 shrinks to the active row 2, and the total becomes 1 + 2 + 3 = 6.
TEST_F(RowCommands, AtOneHundredRowsNothingIsAdded)
{
    f.Grid.SetRowCount(kMaxAncTypes);
    f.AncTypeCount = kMaxAncTypes;
    f.Grid.ActiveRow = 2;
    f.Grid.BlockFirstRow = 2;
    f.Grid.BlockLastRow = 5;
    AppendAncRow(f, parts, sink);
    InsertAncRow(f, parts, sink);
    EXPECT_EQ(f.Grid.RowCount(), kMaxAncTypes);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "アンカータイプ数は、100までです。");
    EXPECT_EQ(f.Grid.BlockLastRow, 2); // the selection is cleared all the same
    EXPECT_EQ(f.TotalCountText, "6");  // and the grid recalculated
}

TEST_F(RowCommands, ThePopupOffersRowItemsOrTheMerge)
{
    f.Grid.BlockFirstRow = f.Grid.BlockLastRow = 2;
    EXPECT_TRUE(PopupItemsOf(f).RowItems);
    EXPECT_FALSE(PopupItemsOf(f).Merge);
    f.Grid.BlockLastRow = 4;
    EXPECT_FALSE(PopupItemsOf(f).RowItems);
    EXPECT_TRUE(PopupItemsOf(f).Merge);
}

// ---- the fill ----------------------------------------------------------------------------

// Pick lists as the catalogue would fill them for steel 1.
class CataloguePicks : public ConditionsFormParts {
public:
    // An entry's number is its code, not its position: code 1 sits at position 0. The fill resets
    // the choice, so a stored code has to be restored after it.
    void FillSteelList(ConditionsForm& f) override
    {
        f.Kouzai.Entries = {{"鋼より線", 1}, {"PC鋼棒", 3}};
        f.Kouzai.ListIndex = -1;
        f.SteelCode = -1;
    }
    void FillMethodList(ConditionsForm& f, std::int16_t steel) override
    {
        f.KouhouName.Clear();
        // The lists hang on one another: steel 1 offers method 7, method 7 offers specs 0 and 1,
        // and designations appear just for method 7 with spec 1. A code still at -1 leaves the
        // next list empty, so fills must run from steel down with the codes restored in between.
        if (steel == 1)
            f.KouhouName.Entries = {{"SSL-CE", 7}};
        f.MethodCode = -1;
    }
    void FillSpecList(ConditionsForm& f, std::int16_t, std::int16_t method) override
    {
        f.Kikaku.Clear();
        if (method == 7)
            f.Kikaku.Entries = {{"標準", 0}, {"CE", 1}};
        f.SpecIndex = -1;
    }
    void FillDesignationList(ConditionsForm& f, std::int16_t, std::int16_t method, std::int16_t spec) override
    {
        f.Yobina.Clear();
        if (method == 7 && spec == 1)
            f.Yobina.Entries = {{"CE6-4", 2}, {"CE6-5", 3}};
    }
    void SetupAncRow(ConditionsForm&, int row) override { rowsSetUp.push_back(row); }
    std::vector<int> rowsSetUp;
};

TEST(DisplayConditions, FillsTheGridFromTheRows)
{
    ConditionsForm f;
    auto& q = *f.Working;
    q.KouzaiIndex = 1;
    q.KouhouIndex = 7;
    q.KikakuIndex = 1;
    q.YobinaIndex = 3;
    q.yotyou = 1.5;
    q.fai = 135.0;
    for (int r = 0; r < 3; ++r) {
        auto row = q.AnctyouList->AddNew();
        row->AncName = "T" + std::to_string(r);
        row->AncHonsuu = static_cast<std::int16_t>(r + 2);
        row->HanPlateAtusa = 0.4;
        // 8.04 is shown with one decimal as 8.0. Grid row 2 then has the anchor length 0.4 + 8.0 =
        // 8.4 and, with the extra 1.5, the tendon 9.9.
        row->SetSakukouList(8.04, 1);
    }
    CataloguePicks parts;
    DisplayConditions(f, parts);
    EXPECT_EQ(f.AncTypeCount, 3);
    EXPECT_EQ(f.Grid.RowCount(), 3);
    EXPECT_EQ(parts.rowsSetUp, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.Grid.Text(2, grid_col::Name), "T1");
    EXPECT_EQ(f.Grid.Text(2, grid_col::Count), "3");
    EXPECT_EQ(f.Grid.Text(2, grid_col::Soil1), "8.0");
    EXPECT_EQ(f.Grid.Text(2, grid_col::Anchor), "8.4");
    EXPECT_EQ(f.Grid.Text(2, grid_col::Tendon), "9.9");
    EXPECT_EQ(f.TotalCountText, "9");
    EXPECT_EQ(f.Yobina.Text(), "CE6-5");
    EXPECT_EQ(f.Yotyou, "1.5");
    // The loss rate and the ticked boxes were not set above; they come from freshly made
    // conditions.
    EXPECT_EQ(f.Loss, "2.2");
    EXPECT_TRUE(f.Bousyoku);
    EXPECT_EQ(f.BousyokuCaption, "二重防食");
    EXPECT_TRUE(f.IsetuChecked);
    EXPECT_TRUE(f.RelocationEnabled);
}

// Names are looked up in the lists and the codes found are written back into the working
// conditions. The unknown CE9-9 ends as -1 in the conditions and the form alike, while the three
// choices above it stay resolved.
TEST(DisplayConditions, ANameTheListDoesNotHoldLeavesNothingChosen)
{
    ConditionsForm f;
    auto& q = *f.Working;
    q.kouzai = "鋼より線";
    q.kouhou = "SSL-CE";
    q.kikaku = "CE";
    q.Yobina = "CE9-9";
    CataloguePicks parts;
    DisplayConditions(f, parts);
    EXPECT_EQ(q.KouzaiIndex, 1);
    EXPECT_EQ(q.KouhouIndex, 7);
    EXPECT_EQ(q.KikakuIndex, 1);
    EXPECT_EQ(q.YobinaIndex, -1);
    EXPECT_EQ(f.DesignationNo, -1);
    EXPECT_EQ(f.Yobina.ListIndex, -1);
}

// Received rows are not cut at kMaxAncTypes; the limit applies to adding. It must hold above 100
// too: a comparison for exactly 100 would let row 121 in.
TEST(DisplayConditions, ManyReceivedRowsFillTheGridAndRefuseMore)
{
    ConditionsForm f;
    for (int r = 0; r < 120; ++r)
        f.Working->AnctyouList->AddNew()->AncHonsuu = 1;
    ConditionsFormParts parts;
    DisplayConditions(f, parts);
    EXPECT_EQ(f.Grid.RowCount(), 120);
    EXPECT_EQ(f.TotalCountText, "120");
    RecordingMessageSink sink;
    AppendAncRow(f, parts, sink);
    EXPECT_EQ(f.Grid.RowCount(), 120);
    EXPECT_EQ(sink.messages.size(), 1u);
}

// An empty list must shrink the grid, which FilledForm left with two rows, and still counts as one
// anchor type.
TEST(DisplayConditions, NoRowsGiveOneEmptyRow)
{
    ConditionsForm f = FilledForm();
    f.Working->AnctyouList->Clear();
    ConditionsFormParts parts;
    DisplayConditions(f, parts);
    EXPECT_EQ(f.Grid.RowCount(), 1);
    EXPECT_EQ(f.Grid.Text(1, grid_col::Name), "");
    EXPECT_EQ(f.AncTypeCount, 1);
}

// No must leave the form as it was, so its two rows are still there for Yes to clear. The loss
// rate 3.0 and the two zeroed flags show that Yes returns to starting values instead of displaying
// the old conditions again.
TEST(ClearAll, OnYesStartsFromNewConditions)
{
    ConditionsForm f = FilledForm();
    f.Working->LossRitu = 3.0f;
    f.Working->IsAshiba = 0;
    f.PrintSoukatu = 0;
    CataloguePicks parts;
    RecordingMessageSink sink;
    sink.answerWith = MessageAnswer::No;
    EXPECT_FALSE(ClearAllConditions(f, parts, sink));
    EXPECT_EQ(f.Grid.RowCount(), 2);
    EXPECT_EQ(sink.messages.at(0).text, "数量計算の条件を全て削除しますか？");
    sink.answerWith = MessageAnswer::Yes;
    EXPECT_TRUE(ClearAllConditions(f, parts, sink));
    EXPECT_EQ(f.Grid.RowCount(), 1);
    EXPECT_EQ(f.Grid.Text(1, grid_col::Name), "");
    EXPECT_EQ(f.Loss, "2.2");
    EXPECT_EQ(f.Kouzai.ListIndex, -1);
    EXPECT_TRUE(f.Bousyoku && f.IsetuChecked && f.AshibaChecked);
    EXPECT_EQ(f.PrintSoukatu, -1);
}

} // namespace
} // namespace tarvek::quantity
