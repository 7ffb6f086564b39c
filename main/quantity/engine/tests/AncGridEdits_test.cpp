/*
 * Checks the row commands of the conditions grid (sort, move, merge and batch naming) on a form
 * built in memory, with no window. FormWith fills the grid from texts and has RecalcAncGrid work
 * out the lengths; a test then picks rows, runs a command and reads the cells back as texts. Merge
 * and naming ask through a callback, where the test gives the user's answer, and merge reports
 * trouble to a recording sink. Much of the checking is that a refused, failed or cancelled command
 * leaves the rows alone.
 */
#include "main/quantity/engine/AncGridEdits.h"

#include "common/MessageSink.h"
#include "main/quantity/engine/AncTypeGrid.h"

#include <gtest/gtest.h>

namespace tarvek::quantity {
namespace {

// `soil` fills the five columns from Soil1 on; in the merge checks below the first is clay and the
// fourth soft rock.
struct RowTexts {
    std::string name, count, thick;
    std::array<std::string, 5> soil;
};

ConditionsForm FormWith(const std::vector<RowTexts>& rows, const std::string& yotyou = "1.25")
{
    ConditionsForm form;
    form.Yotyou = yotyou;
    form.La = "4.0";
    form.Sakukoukei = "115";
    form.Loss = "2.2";
    form.Grid.SetRowCount(static_cast<int>(rows.size()));
    form.AncTypeCount = form.Grid.RowCount();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        form.Grid.SetText(r, grid_col::Name, rows[i].name);
        form.Grid.SetText(r, grid_col::Count, rows[i].count);
        form.Grid.SetText(r, grid_col::Thick, rows[i].thick);
        for (int j = 0; j < 5; ++j)
            form.Grid.SetText(r, grid_col::Soil1 + j, rows[i].soil[static_cast<std::size_t>(j)]);
    }
    // The lengths are derived here: thickness plus the soils gives the anchor length, and adding
    // Yotyou gives the total. Thickness 0.5 and soil 8.0 give 8.5 and 9.75.
    RecalcAncGrid(form);
    return form;
}

std::vector<std::string> Column(const ConditionsForm& form, int col)
{
    std::vector<std::string> t;
    for (int r = 1; r <= form.Grid.RowCount(); ++r)
        t.push_back(form.Grid.Text(r, col));
    return t;
}

TEST(AncGridEdits, SortComparesTheTotalLengthAsANumber)
{
    ConditionsForm form = FormWith({{"a", "1", "0.5", {"8.0", "", "", "", ""}},
                                    {"b", "1", "0.5", {"11.0", "", "", "", ""}},
                                    {"c", "2", "0.5", {"9.5", "", "", "", ""}},
                                    {"d", "1", "0.5", {"9.5", "", "", "", ""}}});
    // Compared as texts, "9.75" would rank above "12.75" and put row a first. Rows c and d both
    // come to 11.25; the descending sort puts count 2 before count 1, and the ascending one below
    // turns that round too.
    SortAncRows(form, true);
    EXPECT_EQ(Column(form, grid_col::Name), (std::vector<std::string>{"b", "c", "d", "a"}))
        << "12.75 before 11.25 before 9.75; equal lengths by count";
    SortAncRows(form, false);
    EXPECT_EQ(Column(form, grid_col::Name), (std::vector<std::string>{"a", "d", "c", "b"}));
}

TEST(AncGridEdits, MovingARowAtTheEndsDoesNothing)
{
    ConditionsForm form =
        FormWith({{"a", "1", "0.5", {"8.0", "", "", "", ""}}, {"b", "2", "", {"", "", "", "1.0", ""}}});
    form.Grid.ActiveRow = 1;
    // 0 moves the active row up and 1 moves it down; the active row number goes along with it.
    MoveAncRow(form, 0);
    EXPECT_EQ(Column(form, grid_col::Name), (std::vector<std::string>{"a", "b"}));
    MoveAncRow(form, 1);
    EXPECT_EQ(Column(form, grid_col::Name), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(form.Grid.ActiveRow, 2);
    EXPECT_EQ(form.Grid.Text(1, grid_col::Thick), "") << "an empty cell stays empty";
    EXPECT_EQ(form.Grid.Text(2, grid_col::Thick), "0.5");
    EXPECT_EQ(form.Grid.Text(2, grid_col::Tendon), "9.75") << "recomputed";
    MoveAncRow(form, 1);
    EXPECT_EQ(Column(form, grid_col::Name), (std::vector<std::string>{"b", "a"}));
}

// The shared length is 0.5 + 6.0 + 4.0 for A, 0.5 + 5.0 + 5.0 for B and 0.6 + 7.9 + 2.0 for C.
// Rows x (3.5) and y (2.5) lie outside the block and must survive a merge.
ConditionsForm MergeFixture()
{
    // Rows 2 to 4 share the anchor length 10.5.
    return FormWith({{"x", "1", "0.5", {"3.0", "", "", "", ""}},
                     {"A", "3", "0.5", {"6.0", "", "", "4.0", ""}},
                     {"B", "5", "0.5", {"5.0", "", "", "5.0", ""}},
                     {"C", "2", "0.6", {"7.9", "", "", "2.0", ""}},
                     {"y", "4", "0.5", {"2.0", "", "", "", ""}}});
}

struct NoParts : ConditionsFormParts {};

TEST(AncGridEdits, MergeGivesCountTenThicknessHalfAndKeepsTheAnchorLength)
{
    ConditionsForm form = MergeFixture();
    form.Grid.ActiveRow = 2;
    form.Grid.BlockFirstRow = 2;
    form.Grid.BlockLastRow = 4;
    RecordingMessageSink sink;
    NoParts parts;
    int shownRows = 0;
    double shownLength = 0;
    std::string shownTotal;
    // The callback is shown the common length, the total and the selected rows, and its return
    // value decides whether the merge goes ahead.
    const bool merged = MergeAncRows(
        form, parts,
        [&](double L, const std::string& T, const casedata::CDataAncTyouList& base, const casedata::CDataAncTyouList&) {
            shownRows = base.Count();
            shownLength = L;
            shownTotal = T;
            return true;
        },
        sink);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(shownRows, 3);
    EXPECT_EQ(shownLength, 10.5);
    EXPECT_EQ(shownTotal, "11.75");
    EXPECT_EQ(Column(form, grid_col::Name), (std::vector<std::string>{"x", "A", "y"}));
    // The counts 3 + 5 + 2 give the new count and also serve as weights: the thickness is (3 x 0.5
    // + 5 x 0.5 + 2 x 0.6) / 10, soft rock (3 x 4.0 + 5 x 5.0 + 2 x 2.0) / 10 = 4.1.
    EXPECT_EQ(form.Grid.Text(2, grid_col::Count), "10");
    EXPECT_EQ(form.Grid.Text(2, grid_col::Thick), "0.5") << "5.2 / 10 = 0.52";
    // 4.1 in soft rock; clay takes up the rounding: 10.5 - (0.5 + 4.1).
    EXPECT_EQ(form.Grid.Text(2, grid_col::Soil1 + 3), "4.1");
    EXPECT_EQ(form.Grid.Text(2, grid_col::Soil1), "5.9");
    EXPECT_EQ(form.Grid.Text(2, grid_col::Anchor), "10.5");
    EXPECT_EQ(form.Grid.RowCount(), 3);
    EXPECT_EQ(form.AncTypeCount, 3);
}

// `bad` replaces row 3 of the merge fixture, all but its name; `what` becomes the case's name in
// the test title.
struct Refusal {
    const char* what;
    RowTexts bad;
    std::string_view message;
};

class MergeRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(MergeRefusals, LeaveTheGridAsItWas)
{
    ConditionsForm form = MergeFixture();
    const int r = 3;
    // No RecalcAncGrid call follows these edits, so the merge itself must notice that the row no
    // longer fits.
    form.Grid.SetText(r, grid_col::Count, GetParam().bad.count);
    form.Grid.SetText(r, grid_col::Thick, GetParam().bad.thick);
    for (int j = 0; j < 5; ++j)
        form.Grid.SetText(r, grid_col::Soil1 + j, GetParam().bad.soil[static_cast<std::size_t>(j)]);
    form.Grid.ActiveRow = 2;
    form.Grid.BlockFirstRow = 2;
    form.Grid.BlockLastRow = 4;
    const auto before = Column(form, grid_col::Count);
    RecordingMessageSink sink;
    NoParts parts;
    bool asked = false;
    // The lambda notes that it was asked and agrees at the same time, so a merge wrongly let
    // through would also change the grid and show up below.
    EXPECT_FALSE(MergeAncRows(
        form, parts, [&](double, const std::string&, const auto&, const auto&) { return asked = true; }, sink));
    EXPECT_FALSE(asked);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, std::string(GetParam().message) + "\rもう一度確認して下さい。");
    EXPECT_EQ(Column(form, grid_col::Count), before);
    EXPECT_EQ(form.Grid.RowCount(), 5);
}

// Soils of 5.0 and 6.0 bring row 3 to 11.5 instead of 10.5. The row without a thickness comes to
// 10.0, yet the missing thickness is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRefusals,
    ::testing::Values(Refusal{"NoCount", {"B", "", "0.5", {"5.0", "", "", "5.0", ""}}, kMergeNoCountText},
                      Refusal{"NoThickness", {"B", "5", "", {"5.0", "", "", "5.0", ""}}, kMergeNoThicknessText},
                      Refusal{"OtherLength", {"B", "5", "0.5", {"5.0", "", "", "6.0", ""}}, kMergeOtherLengthText}),
    [](const auto& info) { return std::string(info.param.what); });

// Thickness and soils are averaged by count, so a sum of 0 would leave nothing to divide by.
TEST(AncGridEdits, MergeOfCountsSummingToZeroIsRefused)
{
    ConditionsForm form =
        FormWith({{"A", "0", "0.5", {"6.0", "", "", "", ""}}, {"B", "0", "0.5", {"6.0", "", "", "", ""}}});
    form.Grid.ActiveRow = 1;
    form.Grid.BlockFirstRow = 1;
    form.Grid.BlockLastRow = 2;
    RecordingMessageSink sink;
    NoParts parts;
    EXPECT_FALSE(MergeAncRows(
        form, parts, [](double, const std::string&, const auto&, const auto&) { return true; }, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.starts_with(std::string(kMergeZeroCountText)));
    EXPECT_EQ(form.Grid.RowCount(), 2);
    // A selection past the last row is said, never read beyond the rows.
    form.Grid.BlockLastRow = 3;
    EXPECT_FALSE(MergeAncRows(
        form, parts, [](double, const std::string&, const auto&, const auto&) { return true; }, sink));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_TRUE(sink.messages[1].text.starts_with(std::string(kMergeFailedText)));
    EXPECT_EQ(form.Grid.RowCount(), 2);
}

// 20000 + 20000 = 40000, past the 32767 that a signed 16-bit count can hold.
TEST(AncGridEdits, AFailureInsideTheMergeIsSaid)
{
    // Counts past 16 bits cannot be summed.
    ConditionsForm form =
        FormWith({{"A", "20000", "0.5", {"6.0", "", "", "", ""}}, {"B", "20000", "0.5", {"6.0", "", "", "", ""}}});
    form.Grid.ActiveRow = 1;
    form.Grid.BlockFirstRow = 1;
    form.Grid.BlockLastRow = 2;
    RecordingMessageSink sink;
    NoParts parts;
    EXPECT_FALSE(MergeAncRows(
        form, parts, [](double, const std::string&, const auto&, const auto&) { return true; }, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.starts_with(std::string(kMergeFailedText)));
    EXPECT_EQ(form.Grid.RowCount(), 2);
}

TEST(AncGridEdits, MergeOfOneRowOrACancelChangesNothing)
{
    ConditionsForm form = MergeFixture();
    form.Grid.ActiveRow = 2;
    RecordingMessageSink sink;
    NoParts parts;
    auto yes = [](double, const std::string&, const auto&, const auto&) { return true; };
    EXPECT_FALSE(MergeAncRows(form, parts, yes, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kMergeSelectRangeText);
    form.Grid.BlockFirstRow = 2;
    form.Grid.BlockLastRow = 4;
    EXPECT_FALSE(MergeAncRows(
        form, parts, [](double, const std::string&, const auto&, const auto&) { return false; }, sink));
    EXPECT_EQ(form.Grid.RowCount(), 5);
    EXPECT_EQ(form.Grid.BlockLastRow, 4) << "a cancel keeps the selection";
}

TEST(AncGridEdits, BatchNaming)
{
    ConditionsForm form =
        FormWith({{"", "1", "0.5", {"12.0", "", "", "", ""}}, {"keep", "1", "", {"", "", "", "", ""}}});
    // Kind 0 names the rows by anchor length, 0.5 + 12.0 = 12.5; kind 1 below takes the total
    // length, 12.5 + 1.25 = 13.75.
    EXPECT_TRUE(NameAncRows(form, [](std::int16_t& kind, std::string& suffix) {
        kind = 0;
        suffix = " タイプ";
        return true;
    }));
    EXPECT_EQ(form.Grid.Text(1, grid_col::Name), "12.5m タイプ");
    EXPECT_EQ(form.Grid.Text(2, grid_col::Name), "keep") << "no length: the name stays";
    EXPECT_EQ(form.Working->InputType, 0);
    EXPECT_EQ(form.IchiranHeaderType, 0);
    // This callback leaves the suffix as handed in, and the names still end in the one given
    // before: it is remembered between calls.
    EXPECT_TRUE(NameAncRows(form, [](std::int16_t& kind, std::string&) {
        kind = 1;
        return true;
    }));
    EXPECT_EQ(form.Grid.Text(1, grid_col::Name), "13.75m タイプ") << "the extra length 1.25 has two decimals";
    // The kind is changed before the cancel, so the stored one must be written only after a yes.
    EXPECT_FALSE(NameAncRows(form, [](std::int16_t& kind, std::string&) {
        kind = 0;
        return false;
    }));
    EXPECT_EQ(form.Working->InputType, 1) << "a cancel keeps the stored kind";
}

} // namespace
} // namespace tarvek::quantity
