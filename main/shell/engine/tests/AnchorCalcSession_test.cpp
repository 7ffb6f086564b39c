// The anchor-works calculation window's rules: the checks before a
// calculation, the Td mode, what the buttons store, the ways back from the
// result dialog and the hand-over to the reaction body.

#include "AnchorCalcFixture.h"
#include "main/shell/engine/ShellPartners.h"

#include "testsupport/CaseName.h"

#include <functional>

namespace tarvek::shell::anchor_calc_session_test {

using calc_fixture::AnchorCalcTest;
using calc_fixture::ResultClosing;

constexpr const char* kEndRange45 = "アンカー傾角の終了角が制限範囲を超えています。 \r入力範囲：  0.0°～ 45.0° \r\r"
                                    "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]"
                                    "で変更できます。";
constexpr const char* kStartRange45 = "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  0.0°～ 45.0° \r\r"
                                      "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の"
                                      "制限]で変更できます。";
constexpr const char* kStartRangeTd = "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  0°～ 45° \r\r"
                                      "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の"
                                      "制限]で変更できます。";
constexpr const char* kSlopeRange = "すべり面勾配に範囲外の数値が入力されました。\r入力範囲：  0°≦ θ ≦ 90° ";

struct CheckCase {
    const char* description;
    std::function<void(AnchorCalcSession&)> entries;
    const char* refusal; // nullptr: the calculation may run
    float pr = 100.0f;
};

class FieldChecks : public AnchorCalcTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FieldChecks, RefuseTheFirstFault)
{
    const CheckCase& c = GetParam();
    anchorDesign.sngGRest[1] = c.pr;
    AnchorCalcSession& s = open();
    c.entries(s);
    const std::uint8_t passed = s.CheckFields();
    if (c.refusal == nullptr) {
        EXPECT_EQ(passed, 1);
        EXPECT_TRUE(sink.messages.empty()) << (sink.messages.empty() ? "" : sink.messages[0].text);
        return;
    }
    EXPECT_EQ(passed, 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, c.refusal);
    EXPECT_EQ(sink.messages[0].caption, "入力条件エラー");
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::Ok);
}

const CheckCase kChecks[] = {
    {"the case of the example passes", [](AnchorCalcSession&) {}, nullptr},
    {"end angle beyond the limit", [](AnchorCalcSession& s) { s.SetEndAngle(60); }, kEndRange45},
    {"start angle beyond the limit before the end angle",
     [](AnchorCalcSession& s) {
         s.SetStartAngle(46);
         s.SetEndAngle(50);
     },
     kStartRange45},
    {"reversed range before the limits",
     [](AnchorCalcSession& s) {
         s.SetStartAngle(40);
         s.SetEndAngle(20);
     },
     "アンカー傾角の設定範囲が逆になってます。 "},
    {"spacing deleted", [](AnchorCalcSession& s) { s.SetSpacing(std::nullopt); }, "水平間隔が入力されていません。"},
    {"rows emptied", [](AnchorCalcSession& s) { s.SetRows(std::nullopt); }, "施工段数が入力されていません。"},
    {"fixed diameter without a diameter", [](AnchorCalcSession& s) { s.SetDrillingKind(1); },
     "削孔径が入力されていません。"},
    {"registered diameter needs none", [](AnchorCalcSession& s) { s.SetDrillingKind(0); }, nullptr},
    {"fixed diameter given",
     [](AnchorCalcSession& s) {
         s.SetDrillingKind(1);
         s.SetDiameter(135);
     },
     nullptr},
    {"no start angle", [](AnchorCalcSession& s) { s.SetStartAngle(std::nullopt); },
     "アンカー傾角が入力されていません。"},
    {"no end angle", [](AnchorCalcSession& s) { s.SetEndAngle(std::nullopt); }, "アンカー傾角が入力されていません。"},
    {"no pitch", [](AnchorCalcSession& s) { s.SetPitch(std::nullopt); }, "アンカー傾角のピッチが入力されていません。"},
    {"no slope", [](AnchorCalcSession& s) { s.SetSlope(std::nullopt); }, "すべり面勾配が入力されていません。"},
    {"slope above 90", [](AnchorCalcSession& s) { s.SetSlope(90.5); }, kSlopeRange},
    {"slope of 90 passes", [](AnchorCalcSession& s) { s.SetSlope(90); }, nullptr},
    {"slope of 0 passes", [](AnchorCalcSession& s) { s.SetSlope(0); }, nullptr},
    {"negative slope refused", [](AnchorCalcSession& s) { s.SetSlope(-5); }, kSlopeRange},
    {"no required force", [](AnchorCalcSession&) {}, "必要抑止力が入力されていません。", 0.0f},
    {"td mode needs neither slope nor force",
     [](AnchorCalcSession& s) {
         s.SetTdMode(true);
         s.SetSlope(std::nullopt);
         s.SetPitch(std::nullopt);
         s.SetTd(300);
     },
     nullptr, 0.0f},
    {"td mode without td",
     [](AnchorCalcSession& s) {
         s.SetTdMode(true);
         s.SetTd(std::nullopt);
     },
     "指定する設計アンカー力が入力されていません。"},
    {"td mode with td of zero",
     [](AnchorCalcSession& s) {
         s.SetTdMode(true);
         s.SetTd(0);
     },
     "指定する設計アンカー力が入力されていません。"},
    {"td mode start beyond the limit written plainly",
     [](AnchorCalcSession& s) {
         s.SetTdMode(true);
         s.SetStartAngle(50);
         s.SetTd(300);
     },
     kStartRangeTd},
};

INSTANTIATE_TEST_SUITE_P(Entries, FieldChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return test_support::CaseName(info.param.description); });

TEST_F(AnchorCalcTest, OpeningShowsTheCaseAndEmptiesWhatIsNotEntered)
{
    anchorDesign.sngGHInterval = 12.0f; // beyond the box's 9.99
    anchorDesign.sngGrade = kNotEnteredSingle;
    anchorDesign.intGSakukouType = 1;
    anchorDesign.intGSakukou = 0;
    anchorDesign.IsFixTd = -1;
    anchorDesign.sngFixTd = 250.0f;
    const AnchorCalcOpening o = open().Opening();
    EXPECT_FALSE(o.Spacing.has_value());
    EXPECT_EQ(o.Rows, 2.0);
    EXPECT_EQ(o.StartAngle, 20.0);
    EXPECT_EQ(o.EndAngle, 40.0);
    EXPECT_EQ(o.Pitch, 5.0);
    EXPECT_FALSE(o.Slope.has_value());
    EXPECT_EQ(o.DrillingKind, 1);
    EXPECT_FALSE(o.Diameter.has_value());
    EXPECT_TRUE(o.TdMode);
    EXPECT_EQ(o.Td, 250.0);
}

TEST_F(AnchorCalcTest, TheSpacingLimitsShowAsStored)
{
    anchorDesign.sngGHInterval = 0.01f;
    anchorDesign.intGPlateNum = 99;
    EXPECT_TRUE(open().Opening().Spacing.has_value());
    EXPECT_EQ(open().Opening().Rows, 99.0);
    anchorDesign.sngGHInterval = 9.99f;
    anchorDesign.intGPlateNum = 100;
    EXPECT_TRUE(open().Opening().Spacing.has_value());
    EXPECT_FALSE(open().Opening().Rows.has_value());
}

TEST_F(AnchorCalcTest, InTdModeTheEndAngleFollowsTheStartAndThePitchIsOne)
{
    AnchorCalcSession& s = open();
    EXPECT_FALSE(s.FollowStartAngle().has_value());
    s.SetTdMode(true);
    s.SetStartAngle(25);
    const auto follow = s.FollowStartAngle();
    ASSERT_TRUE(follow.has_value());
    EXPECT_EQ(follow->EndAngle, 25.0);
    EXPECT_EQ(follow->Pitch, 1.0);
    s.SetStartAngle(std::nullopt);
    ASSERT_TRUE(s.FollowStartAngle().has_value());
    EXPECT_FALSE(s.FollowStartAngle()->EndAngle.has_value());
}

// A new case reaches this window without inclinations: the window asks for
// them itself, and calculates once they are typed in.
TEST_F(AnchorCalcTest, ANewCaseIsAskedForItsInclinationsHere)
{
    lib.DataInit_DefaultData(anchorDesign);
    anchorDesign.sngGRest[1] = 100.0f;
    AnchorCalcSession& s = open();
    const AnchorCalcOpening shown = s.Opening();
    EXPECT_FALSE(shown.StartAngle.has_value());
    EXPECT_FALSE(shown.EndAngle.has_value());
    EXPECT_FALSE(shown.Pitch.has_value());
    s.SetSpacing(1.5);
    s.SetRows(2);
    EXPECT_FALSE(s.Calculate());
    EXPECT_EQ(texts(), (std::vector<std::string>{"アンカー傾角が入力されていません。"}));
    EXPECT_TRUE(results.openings.empty());

    s.SetStartAngle(10);
    s.SetEndAngle(30);
    s.SetPitch(5);
    s.SetSlope(30);
    results.script = {ResultClosing{}};
    EXPECT_FALSE(s.Calculate()); // closed plainly: the window stays open
    EXPECT_EQ(results.openings.size(), 1u);
    EXPECT_EQ(anchorDesign.sngGIncLow, 10.0f);
    EXPECT_EQ(anchorDesign.sngGIncUpp, 30.0f);
    EXPECT_EQ(anchorDesign.sngGIncInt, 5.0f);
}

TEST_F(AnchorCalcTest, ARefusedCalculationLeavesTheCase)
{
    const anchor::typANCINF before = anchorDesign;
    AnchorCalcSession& s = open();
    s.SetSpacing(2.0);
    s.SetPitch(std::nullopt);
    EXPECT_FALSE(s.Calculate());
    EXPECT_EQ(anchorDesign, before);
    EXPECT_TRUE(results.openings.empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"アンカー傾角のピッチが入力されていません。"}));
}

TEST_F(AnchorCalcTest, OkStoresWithoutCheckingAndCancelStoresNothing)
{
    {
        AnchorCalcSession& s = open();
        s.SetPitch(std::nullopt);
        s.SetTdMode(true);
        s.Cancel();
        EXPECT_EQ(s.Result(), kAnchorCalcNothing);
        EXPECT_EQ(anchorDesign.sngGIncInt, 5.0f);
        EXPECT_EQ(anchorDesign.IsFixTd, 0);
    }
    {
        AnchorCalcSession& s = open();
        s.SetPitch(std::nullopt);
        s.SetTdMode(true);
        s.SetTd(123.4);
        s.Ok();
        EXPECT_EQ(s.Result(), kAnchorCalcNothing);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_TRUE(isNotEntered(anchorDesign.sngGIncInt));
        EXPECT_EQ(anchorDesign.IsFixTd, -1);
        EXPECT_FLOAT_EQ(anchorDesign.sngFixTd, 123.4f);
    }
    {
        AnchorCalcSession& s = open();
        s.SetRows(7);
        s.ToAnchorSettings();
        EXPECT_EQ(s.Result(), kAnchorCalcToSettings);
        EXPECT_EQ(anchorDesign.intGPlateNum, 7);
    }
}

TEST_F(AnchorCalcTest, APlainCloseWithoutHandOverKeepsTheWindowOpen)
{
    designCase.IsIjikanri = true;
    designCase.HanType = 3;
    results.script = {ResultClosing{2}};
    AnchorCalcSession& s = open();
    s.SetSpacing(2.0);
    EXPECT_FALSE(s.Calculate());
    EXPECT_EQ(s.Result(), kAnchorCalcNothing);
    EXPECT_EQ(anchorDesign.sngGHInterval, 2.0f);
    EXPECT_EQ(lib.Closed1(), 2);
    EXPECT_TRUE(lib.State().IsIjikanri);
    EXPECT_EQ(bridge.calls, (std::vector<std::string>{"SetOwnerFormType 0", "SetFrameTypeOfRows 2 3",
                                                      "ResetDrillingLengths", "SetDefaultDrillingData"}));
    ASSERT_EQ(results.openings.size(), 1u);
    EXPECT_EQ(results.openings[0].checkedRow, 0);
    EXPECT_EQ(results.openings[0].sortKey, 0);
}

TEST_F(AnchorCalcTest, AHandOverGoesIntoTheReactionBodyAndCloses)
{
    han.PNut = 30.0f;
    han.PAna = 40.0f;
    han.PAncplateAna = 50.0f;
    han.PAtsusa = 25.0f;
    han.PHaba = 200.0f;
    han.Shiatsu[2] = 200.0f;
    results.script = {ResultClosing{2, 1, -1, true}};
    AnchorCalcSession& s = open();
    EXPECT_TRUE(s.Calculate());
    EXPECT_EQ(s.Result(), kAnchorCalcHandedOver);
    EXPECT_FLOAT_EQ(han.WakuKeijou(1, 1), 1.0f); // rows - 1
    EXPECT_FLOAT_EQ(han.WakuKeijou(2, 2), 1.5f);
    EXPECT_FLOAT_EQ(han.SekkeiAnchor, 356.4f);
    // Plate values are no longer handed over: they start over.
    EXPECT_EQ(han.PAtsusa, 0.0f);
    EXPECT_EQ(han.Shiatsu[2], 0.0f);
    EXPECT_EQ(han.PHaba, 0.0f);
    EXPECT_EQ(han.PNut, 0.0f);
    EXPECT_EQ(han.PAna, 0.0f);
    EXPECT_EQ(han.PAncplateAna, 0.0f);
    EXPECT_EQ(han2.SelectAncIndex, (reaction::typSelectAncIndex{0, 3, 1, 5, -1, -1}));
    EXPECT_EQ(han2.AutoCalcAncIndex, han2.SelectAncIndex);
    EXPECT_FLOAT_EQ(handOver.Value3, 30.0f);
}

TEST_F(AnchorCalcTest, TheCostButtonEstimatesTheTickedRowAndReopensOnIt)
{
    results.script = {ResultClosing{0, 3, 2}, ResultClosing{2}};
    AnchorCalcSession& s = open();
    EXPECT_FALSE(s.Calculate());
    ASSERT_EQ(bridge.estimates.size(), 1u);
    EXPECT_EQ(bridge.estimates[0], (std::vector<std::int16_t>{3, 1, 0, 2, 0}));
    ASSERT_EQ(results.openings.size(), 2u);
    EXPECT_EQ(results.openings[1].checkedRow, 3);
    EXPECT_EQ(results.openings[1].sortKey, 2);
    EXPECT_EQ(lib.Closed1(), 2);
    EXPECT_EQ(s.Result(), kAnchorCalcNothing);
}

TEST_F(AnchorCalcTest, TheMaintenanceButtonEstimatesTheMaintenanceCost)
{
    results.script = {ResultClosing{4, 2}, ResultClosing{0}, ResultClosing{2}};
    AnchorCalcSession& s = open();
    EXPECT_FALSE(s.Calculate());
    ASSERT_EQ(bridge.estimates.size(), 2u);
    EXPECT_EQ(bridge.estimates[0], (std::vector<std::int16_t>{2, 2, 2, 2, 0}));
    EXPECT_EQ(bridge.estimates[1], (std::vector<std::int16_t>{2, 1, 0, 2, 0}));
    EXPECT_EQ(results.openings.size(), 3u);
}

TEST_F(AnchorCalcTest, CancelledSoilClassesReopenTheResultWithoutAnEstimate)
{
    // Quantities, soil classes cancelled; the result reopens; quantities
    // again, soil classes confirmed: the quantity conditions follow, and a
    // hand-over made meanwhile is not read.
    results.script = {ResultClosing{3, 1}, ResultClosing{3, 0, -1, true}};
    bridge.soilAnswers = {false, true};
    AnchorCalcSession& s = open();
    EXPECT_TRUE(s.Calculate());
    EXPECT_EQ(s.Result(), kAnchorCalcToQuantities);
    EXPECT_TRUE(bridge.estimates.empty());
    EXPECT_EQ(results.openings.size(), 2u);
    EXPECT_EQ(bridge.calls.back(), "TransferDesignToQuantity");
    EXPECT_EQ(lib.Closed1(), 2);
    EXPECT_EQ(han.SekkeiAnchor, 0.0f);
}

TEST_F(AnchorCalcTest, TheStandInSaysTheEstimateIsNotThere)
{
    QuantityCostBridgeStandIn standIn(sink);
    standIn.RunCostEstimate(1, 1, 0, 2, 0);
    EXPECT_FALSE(standIn.ShowSoilClasses());
    ASSERT_EQ(sink.messages.size(), 2u);
    for (const Message& m : sink.messages) {
        EXPECT_EQ(m.text, "この画面はまだ使用できません。");
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
}

} // namespace tarvek::shell::anchor_calc_session_test
