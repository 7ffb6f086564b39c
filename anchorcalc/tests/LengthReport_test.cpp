// The rules of the free-length and report dialog: the rows it offers, the
// check of a specified La, the length per load-bearing body, and what the
// output button checks and hands to the report code.

#include "anchorcalc/engine/LengthReport.h"

#include "anchorcalc/tests/ResultStateFixture.h"

#include <gtest/gtest.h>

namespace tarvek::anchor {
namespace {

using testing::ResultRow;
using testing::SetResultCaches;
using testing::SetResultRows;

// GoogleTest builds a new fixture object per test, so changes to the state or the recorded
// messages do not reach the next one. Within a test the messages add up, which is why some tests
// clear them between calls.
class LengthReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetResultCaches(s);                     // body length 3.0 .. 10.0, free length 4.0 .. 40.0
        SetResultRows(s, {ResultRow(1, 0, 0)}); // La 4.5
        s.PosCheckNo = 1;
        s.CurSelectType = 0;
    }

    // An absent value and 0.0 both mark the row as not filled. The flags must be worked out before
    // lf is moved into the request, since its content cannot be relied on afterwards.
    LengthReport::OutputRequest request(std::vector<std::optional<double>> lf)
    {
        LengthReport::OutputRequest r;
        r.calcReport = true;
        r.freeLengthInput = true;
        r.totalFilled.assign(lf.size(), true);
        for (std::size_t i = 0; i < lf.size(); ++i)
            r.totalFilled[i] = lf[i].value_or(0.0) != 0.0;
        r.freeLengths = std::move(lf);
        return r;
    }

    AnchorState s;
    RecordingMessageSink sink;
};

TEST_F(LengthReportTest, TableRowsFollowTheHandedOverList)
{
    // The expected rows equal FreeLengthCount in each case, 0 included, whatever the plate number:
    // 3 plates with a count of 2 give 2 rows, 2 plates with 5 give 5.
    const struct {
        std::int16_t plates, count, rows;
    } cases[] = {{3, 3, 3}, {3, 2, 2}, {3, 0, 0}, {2, 5, 5}};
    for (const auto& c : cases) {
        s.CurrentAncData.intGPlateNum = c.plates;
        s.FreeLengthCount = c.count;
        EXPECT_EQ(LengthReport::GridRowCount(s), c.rows);
    }
}

TEST_F(LengthReportTest, ReportChoiceBySelectionType)
{
    // Types 0 and 2 show the choice, and type 2 alone starts with the tendon sheet selected as
    // well.
    const struct {
        std::int16_t type;
        bool shown, sheet, calc;
    } cases[] = {{0, true, false, true}, {1, false, false, true}, {2, true, true, true}, {3, false, false, true}};
    for (const auto& c : cases) {
        const auto choice = LengthReport::InitialReportChoice(c.type);
        EXPECT_EQ(choice.shown, c.shown) << c.type;
        EXPECT_EQ(choice.tendonSheet, c.sheet) << c.type;
        EXPECT_EQ(choice.calcReport, c.calc) << c.type;
    }
}

TEST_F(LengthReportTest, LengthPerLoadBearingBody)
{
    EXPECT_FLOAT_EQ(*LengthReport::LengthPerBody(4.5, 3), 1.5f);
    // 5.0 / 3 is 1.666..., so the length comes back rounded to two decimals. A body count of 0
    // gives an empty optional instead of a division by zero.
    EXPECT_FLOAT_EQ(*LengthReport::LengthPerBody(5.0, 3), 1.67f);
    EXPECT_FLOAT_EQ(*LengthReport::LengthPerBody(4.555, 2), 2.28f); // 4.56 / 2
    EXPECT_FALSE(LengthReport::LengthPerBody(4.5, 0).has_value());
}

TEST_F(LengthReportTest, SpecifiedBodyLength)
{
    const std::string cr = "\r";
    // Leaving the limits of 3 to 10 m or falling below the calculated 4.5 m brings a warning, yet
    // the value is accepted. A number outside 0.1 to 99.9 or text that is no number is refused,
    // and the field returns to the 4.5 passed in. 2.5 breaks both the limit and the calculated
    // length, but only the limit message is expected. Empty text counts as 0.0 without a message.
    const struct {
        const char* text;
        bool accepted;
        const char* field;
        std::string message;
    } cases[] = {
        {"5", true, " 5.0", ""},
        {"4.5", true, " 4.5", ""},
        {"3.0", true, " 3.0", "アンカー体長計算値より小さい値が入力されています"},
        {"2.5", true, " 2.5", "アンカー体長の制限の範囲を超えています" + cr + cr + "\t範囲: 3 ～10 (m)"},
        {"12", true, "12.0", "アンカー体長の制限の範囲を超えています" + cr + cr + "\t範囲: 3 ～10 (m)"},
        {"", true, "0.0", ""},
        {"0.05", false, "4.5", "アンカー体長に範囲外の数値が入力されました。" + cr + "入力範囲：0.1 ～ 99.9"},
        {"x", false, "4.5", "アンカー体長に数値以外の文字が入力されました。" + cr + "数値を入力してください。"},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        const auto e = LengthReport::CheckBodyLength(s, c.text, 4.5f, sink);
        EXPECT_EQ(e.accepted, c.accepted) << c.text;
        EXPECT_EQ(e.fieldText, c.field) << c.text;
        if (c.message.empty()) {
            EXPECT_TRUE(sink.messages.empty()) << c.text;
        } else {
            ASSERT_EQ(sink.messages.size(), 1u) << c.text;
            EXPECT_EQ(sink.messages[0].text, c.message);
        }
    }
}

TEST_F(LengthReportTest, NoReportChosenStopsTheOutput)
{
    auto r = request({});
    r.freeLengthInput = false;
    r.calcReport = false;
    EXPECT_FALSE(LengthReport::PrepareOutput(s, r, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "出力する報告書にチェックを付けてください。");

    // Selection type 1 has no choice: the calculation report alone.
    s.CurSelectType = 1;
    // Set beforehand so that the check for 0 proves that PrepareOutput clears an earlier choice.
    s.ReportWithTendonSheet = 1;
    EXPECT_TRUE(LengthReport::PrepareOutput(s, r, sink));
    EXPECT_EQ(s.ReportWithTendonSheet, 0);
    EXPECT_EQ(s.ReportWithCalcReport, 1);
}

TEST_F(LengthReportTest, EmptyFreeLengthRowStopsTheOutput)
{
    EXPECT_FALSE(LengthReport::PrepareOutput(s, request({5.0, std::nullopt, 6.0}), sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "アンカー自由長を入力して下さい。");
    EXPECT_EQ(s.IsFreeLengthInput, 0);
}

TEST_F(LengthReportTest, OneQuestionPerFreeLengthOutsideTheLimits)
{
    sink.answerWith = MessageAnswer::Yes;
    // 3.5 lies below 4 and 45.0 above 40, which makes two questions; 10.0 raises none. After Yes
    // the rows are handed over, numbered from 1, with the free length plus La as total: 45.0 + 4.5
    // = 49.5.
    ASSERT_TRUE(LengthReport::PrepareOutput(s, request({3.5, 10.0, 45.0}), sink));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, "アンカー自由長が範囲を超えている段があります。\rこのまま印刷を続けますか？\r\r"
                                     "自由長の範囲: 4 ～40 (m)");
    EXPECT_EQ(sink.messages[0].caption, "確認");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(s.IsFreeLengthInput, 1);
    ASSERT_EQ(s.FreeLengthRowCount, 3);
    ASSERT_EQ(s.FreeLengthRows.size(), 3u);
    EXPECT_EQ(s.FreeLengthRows[2].intRow, 3);
    EXPECT_FLOAT_EQ(s.FreeLengthRows[2].sngLf, 45.0f);
    EXPECT_FLOAT_EQ(s.FreeLengthRows[2].sngL, 49.5f);

    // No at the first question stops before anything is handed over.
    sink.messages.clear();
    sink.answerWith = MessageAnswer::No;
    // The accepted run above left this at 1, so it is reset to show that a refusal does not set
    // it.
    s.IsFreeLengthInput = 0;
    EXPECT_FALSE(LengthReport::PrepareOutput(s, request({3.5, 10.0, 45.0}), sink));
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(s.IsFreeLengthInput, 0);

    // The limits themselves are inside.
    sink.messages.clear();
    // The sink still answers No, so a question raised at a limit would make the call itself fail
    // too.
    EXPECT_TRUE(LengthReport::PrepareOutput(s, request({4.0, 40.0}), sink));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(LengthReportTest, SpecifiedLaCarriesIntoTheAnchorLengths)
{
    auto r = request({6.0, 5.5});
    r.laSpecified = true;
    r.laText = " 6.0";
    r.tendonSheet = true;
    ASSERT_TRUE(LengthReport::PrepareOutput(s, r, sink));
    EXPECT_EQ(s.IsLaSpecified, 1);
    EXPECT_FLOAT_EQ(s.SpecifiedLa, 6.0f);
    EXPECT_EQ(s.ReportWithTendonSheet, 1);
    EXPECT_EQ(s.ReportWithCalcReport, 1);
    // Free length plus specified La: 6.0 + 6.0 and 5.5 + 6.0. With the calculated 4.5 the first
    // total becomes 10.5 below, which also shows that a second call replaces the rows.
    EXPECT_FLOAT_EQ(s.FreeLengthRows[0].sngL, 12.0f);
    EXPECT_FLOAT_EQ(s.FreeLengthRows[1].sngL, 11.5f);

    // Without the specification the calculated La counts, and the last
    // specified value stays as it was.
    r.laSpecified = false;
    ASSERT_TRUE(LengthReport::PrepareOutput(s, r, sink));
    EXPECT_EQ(s.IsLaSpecified, 0);
    EXPECT_FLOAT_EQ(s.SpecifiedLa, 6.0f);
    EXPECT_FLOAT_EQ(s.FreeLengthRows[0].sngL, 10.5f);
    // The result row is never written.
    EXPECT_FLOAT_EQ(s.CalcRows[0].sngLaDes, 4.5f);
}

} // namespace
} // namespace tarvek::anchor
