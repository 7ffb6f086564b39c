// The anchor-force hand-over: the values and NelvoData texts of the chosen
// row, a confirmation that keeps them, and failures that are reported and
// never count as confirmed.

#include "anchorcalc/engine/AnchorHandOver.h"

#include "anchorcalc/tests/ResultStateFixture.h"
#include "common/VbError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvek::anchor {
namespace {

using testing::OutRow;
using testing::ResultRow;
using testing::SetResultCaches;
using testing::SetResultRows;

struct RecordingNelvo : NelvoData {
    void SetAnchorTexts(const std::array<std::string, 6>& t) override
    {
        if (fail)
            throw std::runtime_error("refused");
        texts = t;
        ++calls;
    }
    std::array<std::string, 6> texts;
    int calls = 0;
    bool fail = false;
};

class AnchorHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetResultCaches(s);
        typCALRES r0 = ResultRow(1, 0, 2);    // 20 degrees, F130TA (TD_NUM 5)
        typCALRES r1 = ResultRow(3, 1, 1, 1); // 30 degrees, F100TB (type 1, TD_NUM 4)
        r1.sngTd = 250.5f;
        SetResultRows(s, {r0, r1, OutRow(1)});
        s.PosCheckNo = 2;
    }

    AnchorState s;
    RecordingMessageSink sink;
};

TEST_F(AnchorHandOverTest, ValuesOfTheCaseAndTheChosenRow)
{
    const struct {
        std::uint8_t extType;
        std::uint8_t horUnit;
        std::int16_t rows;
        float spacing;
    } cases[] = {
        {0, 0, 3, 2.5f}, // landslide: the case's rows and spacing
        {0, 1, 3, 2.5f},
        {1, 0, 1, 1.8f}, // retaining wall, force per metre: the wall spacing
        {1, 1, 1, 1.0f}, // retaining wall, force per anchor: 1
    };
    s.CurrentAncData.sngHInterval = 1.8f;
    for (const auto& c : cases) {
        s.CurrentAncData.bytExtType = c.extType;
        s.CurrentAncData.usrHor[0].bytHorUnit = c.horUnit;
        const AnchorHandOverValues v = AnchorHandOver::ValuesOf(s);
        EXPECT_EQ(v.RowCount, c.rows);
        EXPECT_FLOAT_EQ(v.HorizontalSpacing, c.spacing);
        EXPECT_FLOAT_EQ(v.Inclination, 30.0f);
        EXPECT_FLOAT_EQ(v.Td, 250.5f);
        EXPECT_EQ(v.TendonCode, 1);
        EXPECT_EQ(v.MethodCode, 1);
        EXPECT_EQ(v.TendonType, 1);
        EXPECT_EQ(v.SpecNumber, 5);
    }
}

TEST_F(AnchorHandOverTest, SortedTableHandsOverTheMarkedRow)
{
    s.ResultSortMode = 1;
    basCal::FillResultTable(s);
    s.PosCheckNo = 1; // F130TA sorts before F100TB's type: row 0
    EXPECT_EQ(AnchorHandOver::ValuesOf(s).SpecNumber, 6);
    EXPECT_FLOAT_EQ(AnchorHandOver::ValuesOf(s).Inclination, 20.0f);
}

TEST_F(AnchorHandOverTest, NelvoTextsInTheirOrder)
{
    auto texts = AnchorHandOver::NelvoTextsOf(s);
    EXPECT_EQ(texts[0], "PC鋼より線  "); // untrimmed
    EXPECT_EQ(texts[1], "F100TB");
    EXPECT_EQ(texts[2], "30");
    EXPECT_EQ(texts[3], "135"); // drilling kind 2 of tendon type 1
    EXPECT_EQ(texts[4], "250.5");
    EXPECT_EQ(texts[5], "");

    s.CurrentAncData.intGSakukouType = 1;
    s.CurrentAncData.intGSakukou = 146;
    EXPECT_EQ(AnchorHandOver::NelvoTextsOf(s)[3], "146");

    s.CurrentAncData.intGSakukouType = 0;
    s.TmstCache[1].usrSta[1].strSakuF = "7"; // no such drilling column
    EXPECT_EQ(AnchorHandOver::NelvoTextsOf(s)[3], "");
}

TEST_F(AnchorHandOverTest, ConfirmationKeepsTheValuesAndSetsNelvoData)
{
    auto nelvo = std::make_shared<RecordingNelvo>();
    s.CurNelvoData = nelvo;
    AnchorHandOver::Reset(s);
    ASSERT_TRUE(AnchorHandOver::Confirm(s, sink));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(nelvo->calls, 1);
    EXPECT_EQ(nelvo->texts[1], "F100TB");
    AnchorHandOver::MarkConfirmed(s);
    EXPECT_EQ(s.HandOverConfirmed, 1);
    EXPECT_EQ(s.PlateTypeOfHandOver, 2); // kind 3 (KTB)

    const auto taken = AnchorHandOver::TakeHandOver(s);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->SpecNumber, 5);
    EXPECT_FALSE(AnchorHandOver::TakeHandOver(s).has_value()); // taken once

    // Without a hand-over object the values are still kept.
    s.CurNelvoData.reset();
    EXPECT_TRUE(AnchorHandOver::Confirm(s, sink));
    EXPECT_TRUE(s.HandOverValues.has_value());
}

TEST_F(AnchorHandOverTest, FailureIsReportedAndNothingIsKept)
{
    auto nelvo = std::make_shared<RecordingNelvo>();
    nelvo->fail = true;
    s.CurNelvoData = nelvo;
    AnchorHandOver::Reset(s);
    EXPECT_FALSE(AnchorHandOver::Confirm(s, sink));
    EXPECT_FALSE(s.HandOverValues.has_value());
    EXPECT_EQ(s.HandOverConfirmed, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Critical);
    EXPECT_NE(sink.messages[0].text.find("refused"), std::string::npos);

    // A row the calculation does not have.
    sink.messages.clear();
    nelvo->fail = false;
    s.PosCheckNo = 9;
    EXPECT_FALSE(AnchorHandOver::Confirm(s, sink));
    EXPECT_EQ(nelvo->calls, 0);
    EXPECT_FALSE(s.HandOverValues.has_value());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("エラー番号：9"), std::string::npos);
}

} // namespace
} // namespace tarvek::anchor
