// What the bearing-stress, anchor-plate and punching-shear pages show after
// their check, with values worked out by hand, and that a value dropping to
// 0 empties its box instead of leaving the old number standing.

#include "reaction/engine/CheckPageViews.h"

#include "testsupport/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvek::reaction::checkpages {
namespace {

// Takes each check page from filled-in record to displayed output and compares labels, boxes,
// colours, pictures and visibility. Fixtures load a record with inputs that compute, and a test
// then alters a few of them. The Refresh functions work the results out into the record and return
// the page as a PageView; the View functions show results already stored there, which lets a test
// plant figures of its own. Inputs and results share that record, so an input changed after a
// refresh takes effect on the page at the next call. The plate width is held twice, in Shiatsu[2]
// and PHaba, and the edit functions keep both in step.
constexpr std::int16_t kSI = 1;

// SS400 in N/mm2: σsa 140 long-term, 210 short-term; τsa 80 and 120.
HanTables Ss400Tables()
{
    HanTables t;
    t.SteelAllowableSS400[0].SIValue1 = 140;
    // The page tests expect the first values, 140 and 80. Taking 210 instead would turn the
    // required thickness of 11.6 into √(6·625000/(200·210)) = 9.45, shown as 9.5.
    t.SteelAllowableSS400[0].SIValue2 = 210;
    t.SteelAllowableSS400[1].SIValue1 = 80;
    t.SteelAllowableSS400[1].SIValue2 = 120;
    return t;
}

// ---- verdicts ---------------------------------------------------------------

struct JudgeCase {
    // CaseName turns this into the test's name, and GoogleTest needs those names to be unique
    // within a suite.
    const char* name;
    double value;
    double limit;
    Verdict expected;
};

class JudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(JudgeTest, GivesTheVerdictOfTheCheck)
{
    const JudgeCase& c = GetParam();
    // The limit itself still passes. A 0 on either side means "not computed", so 0 against 8.28
    // gives Empty although 0 is below the limit.
    EXPECT_EQ(Judge(c.value, c.limit), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, JudgeTest,
                         ::testing::Values(JudgeCase{"below the limit", 2.63, 8.28, Verdict::Ok},
                                           JudgeCase{"exactly at the limit", 8.28, 8.28, Verdict::Ok},
                                           JudgeCase{"above the limit", 8.29, 8.28, Verdict::Out},
                                           JudgeCase{"value not computed", 0, 8.28, Verdict::Empty},
                                           JudgeCase{"limit not computed", 2.63, 0, Verdict::Empty}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST(VerdictTexts, ReadAsThePagesShowThem)
{
    EXPECT_EQ(VerdictText(Verdict::Ok), "OK");
    EXPECT_EQ(VerdictColour(Verdict::Ok), kBlue);
    EXPECT_EQ(VerdictText(Verdict::Out), "OUT");
    EXPECT_EQ(VerdictColour(Verdict::Out), kRed);
    EXPECT_EQ(VerdictText(Verdict::Empty), "");
    // Empty carries no colour at all, unlike NoBending, which is black and prints a dash after a
    // leading space.
    EXPECT_EQ(VerdictColour(Verdict::Empty), std::nullopt);
    EXPECT_EQ(VerdictText(Verdict::NoBending), " －");
    EXPECT_EQ(VerdictColour(Verdict::NoBending), kBlack);
    EXPECT_EQ(VerdictText(Verdict::NotComputable), "計算不能");
    EXPECT_EQ(VerdictColour(Verdict::NotComputable), kRed);
}

// ---- bearing stress page ----------------------------------------------------

class BearingPageTest : public ::testing::Test {
protected:
    BearingPageTest()
    {
        // b1 = 400 (one section), σck 18, Td' 100 kN, u 200, D1 50.
        rec.Shiatsu[1] = 18;
        rec.Shiatsu[2] = 200;
        rec.Shiatsu[3] = 50;
        rec.Shiatsu[4] = 400;
        // Equal to Shiatsu[4], so A is 400·400 whichever of the two serves as the second side.
        rec.Shiatsu[5] = 400;
        // Held in kN; the stress formula multiplies by 1000, which gives the 100000 N in the
        // worked values below.
        rec.HoseiAnchor = 100;
        rec.WakuCalcType = 1;
    }
    // Writes the results into rec as well as returning the page, so a test can read fields such as
    // rec.S_A afterwards.
    PageView refresh() { return RefreshBearingPage(rec, rec2, kSI); }

    typHanInf rec;
    typHan2Inf rec2;
};

TEST_F(BearingPageTest, ASquarePlateShowsItsAreaStressesAndVerdict)
{
    const PageView v = refresh();
    // Aa = 200² − π·50²/4 = 38036.5 → 38037; A = 400² = 160000
    // σba1 = (0.25 + 0.05·160000/38037)·18 = 8.2857 → 8.28 (down)
    // σba2 = 0.5·18 = 9.0; σb = 100000/38037 = 2.6290 → 2.63 (up)
    EXPECT_EQ(v.label("LblAa").text, "38037");
    // The allowable is cut down and the actual stress is raised, so rounding cannot turn a failing
    // plate into a passing one: 8.2857 becomes 8.28 and 2.6290 becomes 2.63.
    EXPECT_EQ(v.label("LblSigmaba", 0).text, "8.28");
    EXPECT_EQ(v.label("LblSigmaba", 1).text, "9.00");
    EXPECT_EQ(v.label("LblSigmab", 0).text, "2.63");
    // Of the two allowables, 8.28 and 9.00, the lower one is repeated beside the actual stress.
    EXPECT_EQ(v.label("LblSigmab", 1).text, "8.28");
    EXPECT_EQ(v.label("LblHantei"), (LabelView{"OK", kBlue}));
    EXPECT_EQ(v.box("imNu"), 200.0);
    EXPECT_EQ(v.box("imND1"), 50.0);
    EXPECT_EQ(v.label("imTSigmack").text, "18.0");
    EXPECT_TRUE(v.visible("frmPlateshiki", 0));
    EXPECT_FALSE(v.visible("frmPlateshiki", 1));
    // Index -1 stands for a control that has no index. A missing entry makes at() throw, which
    // fails the test.
    EXPECT_EQ(v.Pictures.at({"PicPlate", -1}), 1);
}

TEST_F(BearingPageTest, ARoundPlateTakesTheCircleForItsArea)
{
    // A round plate swaps u² for π·u²/4 in the area, while the hole deduction stays the same.
    rec2.PlateType = 1;
    const PageView v = refresh();
    // Aa = π·200²/4 − π·50²/4 = 29452.4 → 29452
    EXPECT_EQ(v.label("LblAa").text, "29452");
    EXPECT_FALSE(v.visible("frmPlateshiki", 0));
    EXPECT_TRUE(v.visible("frmPlateshiki", 1));
    EXPECT_EQ(v.Pictures.at({"PicPlate", -1}), 2);
}

struct NoAreaCase {
    const char* name;
    float u;
    float d1;
};

// TestWithParam would bring in a second ::testing::Test base beside the one from the fixture, so
// only the parameter interface is added.
class BearingPageNoAreaTest : public BearingPageTest, public ::testing::WithParamInterface<NoAreaCase> {};

TEST_P(BearingPageNoAreaTest, LeavesEveryResultAndTheVerdictEmpty)
{
    // Two of the cases would still leave a positive area: 90² − π·50²/4 = 6136.5, and 200² −
    // π·200²/4 = 8584.1. The results are empty because the page refuses such plates, not because
    // the subtraction runs out.
    rec.Shiatsu[2] = GetParam().u;
    rec.Shiatsu[3] = GetParam().d1;
    const PageView v = refresh();
    EXPECT_EQ(v.label("LblAa").text, "");
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(v.label("LblSigmaba", i).text, "") << i;
        EXPECT_EQ(v.label("LblSigmab", i).text, "") << i;
    }
    EXPECT_EQ(v.label("LblHantei"), (LabelView{"", std::nullopt}));
}

INSTANTIATE_TEST_SUITE_P(Plates, BearingPageNoAreaTest,
                         ::testing::Values(NoAreaCase{"plate under 100 mm", 90, 50}, NoAreaCase{"no box out", 200, 0},
                                           NoAreaCase{"box out as wide as the plate", 200, 200}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

struct NoConcreteAreaCase {
    const char* name;
    float b1;
    float b2;
    std::int16_t typeDanmen;
    std::int16_t typeMenseki;
    float d1;
};

class BearingPageNoConcreteAreaTest : public BearingPageTest,
                                      public ::testing::WithParamInterface<NoConcreteAreaCase> {};

TEST_P(BearingPageNoConcreteAreaTest, GivesNoAllowableStressAndNoVerdict)
{
    const NoConcreteAreaCase& c = GetParam();
    rec.Shiatsu[4] = c.b1;
    rec.Shiatsu[5] = c.b2;
    rec.Shiatsu[3] = c.d1;
    rec.Type_Danmen = c.typeDanmen;
    rec.Type_Menseki = c.typeMenseki;
    const PageView v = refresh();
    // The stored area is checked directly because, in the case without a box out, d1 = 0 already
    // empties the plate area and with it the labels. The labels alone would not show that the
    // concrete area was refused too.
    EXPECT_EQ(rec.S_A, 0.0f);
    EXPECT_EQ(v.label("LblSigmaba", 0).text, "");
    EXPECT_EQ(v.label("LblSigmaba", 1).text, "");
    EXPECT_EQ(v.label("LblSigmab", 1).text, "");
    EXPECT_EQ(v.label("LblHantei").text, "");
}

INSTANTIATE_TEST_SUITE_P(Areas, BearingPageNoConcreteAreaTest,
                         ::testing::Values(NoConcreteAreaCase{"no face width b1", 0, 400, 0, 0, 50},
                                           NoConcreteAreaCase{"no second width with two sections", 400, 0, 1, 0, 50},
                                           NoConcreteAreaCase{"hole deducted without a box out", 400, 400, 0, 1, 0}),
                         [](const auto& info) { return test_support::CaseName(info.param.name); });

TEST_F(BearingPageTest, AStressAboveItsAllowableIsOutAndOneAtItIsOk)
{
    // ViewBearingPage is used because a refresh would overwrite these planted stresses. Both sides
    // are the same float, so the equality at the limit is exact.
    rec.S_Sb = 8.28f;
    rec.S_Sba = 8.28f;
    EXPECT_EQ(ViewBearingPage(rec, rec2).label("LblHantei"), (LabelView{"OK", kBlue}));
    rec.S_Sb = 8.29f;
    EXPECT_EQ(ViewBearingPage(rec, rec2).label("LblHantei"), (LabelView{"OUT", kRed}));
}

TEST_F(BearingPageTest, AWidthOrDiameterDroppedToZeroEmptiesItsBox)
{
    EXPECT_EQ(refresh().box("imNu"), 200.0);
    SetSharedPlateWidth(rec, 0);
    SetBoxOutDiameter(rec, 0);
    const PageView v = refresh();
    EXPECT_EQ(v.box("imNu"), std::nullopt);
    EXPECT_EQ(v.box("imND1"), std::nullopt);
}

TEST_F(BearingPageTest, ThePlateWidthIsSharedWithTheAnchorPlateCheck)
{
    SetSharedPlateWidth(rec, 250);
    EXPECT_EQ(rec.Shiatsu[2], 250.0f);
    EXPECT_EQ(rec.PHaba, 250.0f);
    // Set to round first, so that the return to 0 can be seen to come from the catalogue call.
    rec2.PlateType = 1;
    TakeCataloguePlateWidth(rec, rec2, 180);
    EXPECT_EQ(rec2.PlateType, 0); // the catalogue's plates are square
    EXPECT_EQ(rec.Shiatsu[2], 180.0f);
    EXPECT_EQ(rec.PHaba, 180.0f);
}

TEST_F(BearingPageTest, CaptionsNameTheFrameMaterialAndTheAreaRuleFollowsTheSection)
{
    rec.Type_Han = 1;
    rec.FukitukeZai = "モルタル";
    rec.Type_Danmen = 1;
    rec.WakuCalcType = 0;
    PageView v = ViewBearingPage(rec, rec2);
    EXPECT_EQ(v.label("FrameMensekiTypeCaption").text, "モルタル面の全面積の計算方法");
    EXPECT_EQ(v.label("lblSigmack").text, "モルタルの設計基準強度");
    EXPECT_FALSE(v.visible("FrameMensekiType", 0));
    EXPECT_TRUE(v.visible("FrameMensekiType", 1));
    EXPECT_TRUE(v.visible("LblComent"));

    // FukitukeZai still holds モルタル here, yet the caption says コンクリート: the material name is taken
    // for Type_Han 1 but not for 3.
    rec.Type_Han = 3;
    rec.Type_Danmen = 0;
    rec.WakuCalcType = 1;
    v = ViewBearingPage(rec, rec2);
    EXPECT_EQ(v.label("lblSigmack").text, "コンクリートの設計基準強度");
    EXPECT_TRUE(v.visible("FrameMensekiType", 0));
    EXPECT_FALSE(v.visible("LblComent"));
}

// ---- anchor plate page ------------------------------------------------------

class PlatePageTest : public ::testing::Test {
protected:
    PlatePageTest()
    {
        // -1 switches the check on; with 0 the page hides its rule frames.
        rec.PIsCalc = -1;
        rec.HoseiAnchor = 100;
        rec.SekkeiAnchor = 100;
        rec.Shiatsu[2] = 200; // u
        rec.Shiatsu[3] = 50;  // D1
    }
    PageView refresh() { return RefreshPlatePage(rec, tables, kSI); }

    typHanInf rec;
    HanTables tables = Ss400Tables();
};

TEST_F(PlatePageTest, WithTheCheckOffEveryRuleFrameIsHidden)
{
    rec.PIsCalc = 0;
    const PageView v = ViewPlatePage(rec);
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(v.visible("fraAPlate", i)) << i;
    // Hidden frames are not enough: with the check off the page must hold no box entries either.
    EXPECT_TRUE(v.Boxes.empty());
}

TEST_F(PlatePageTest, TheJapanAnchorAssociationRuleShowsLoadMomentAndRequiredThickness)
{
    rec.PPlate = 0;
    rec.PAtsusa = 12;
    const PageView v = refresh();
    EXPECT_TRUE(v.visible("fraAPlate", 0));
    EXPECT_FALSE(v.visible("fraAPlate", 2));
    // Px = 100·1000/2 = 50000; M = 50·50000/4 = 625000;
    // t' = √(6·625000/(200·140)) = 11.573 → 11.6 (up)
    EXPECT_EQ(v.box("imnAPPx", 0), 50000.0);
    EXPECT_EQ(v.box("imnAPM", 0), 625000.0);
    // The record holds floats, and 11.6 has no exact binary form, so a tolerance is needed. The
    // whole numbers above can be compared exactly.
    EXPECT_NEAR(*v.box("imnAPHAtsusa", 0), 11.6, 1e-5);
    EXPECT_EQ(v.box("imnPAtsusa", 0), 12.0);
    EXPECT_EQ(v.box("imnAPHaba", 0), 200.0);
    EXPECT_EQ(v.label("LblTdShiki", 0).text, "Px ＝ Py ＝ Td / 2");
    EXPECT_EQ(v.Pictures.at({"PicPlate", 0}), 1);
}

TEST_F(PlatePageTest, LoadMomentAndThicknessThatCanNoLongerBeWorkedOutEmptyTheirBoxes)
{
    rec.PPlate = 0;
    // An ASSERT, because empty boxes later on would prove nothing if the load had not been there
    // to begin with.
    ASSERT_EQ(refresh().box("imnAPPx", 0), 50000.0);
    // SekkeiAnchor stays at 100 and must not keep the load alive.
    rec.HoseiAnchor = 0;
    SetBoxOutDiameter(rec, 0);
    const PageView v = refresh();
    EXPECT_EQ(v.box("imnAPPx", 0), std::nullopt);
    EXPECT_EQ(v.box("imnAPM", 0), std::nullopt);
    EXPECT_EQ(v.box("imnAPHAtsusa", 0), std::nullopt);
    EXPECT_EQ(v.box("imnAPHako", 0), std::nullopt);
    SetSharedPlateWidth(rec, 0);
    EXPECT_EQ(refresh().box("imnAPHaba", 0), std::nullopt);
}

TEST_F(PlatePageTest, TheCorrectedForceNamesTdDashAndTakesTheSecondFigure)
{
    rec.Hosei = 1;
    for (std::int16_t rule = 0; rule <= 2; ++rule) {
        rec.PPlate = rule;
        const PageView v = ViewPlatePage(rec);
        // Gives figures 2, 4 and 6 for rules 0, 1 and 2; without the correction rule 0 shows
        // figure 1.
        EXPECT_EQ(v.Pictures.at({"PicPlate", rule}), 2 + 2 * rule) << rule;
        if (rule < 2) {
            // The divisors match the worked loads: 100 kN gives 50000 N under rule 0 and 25000 N
            // under rule 1.
            EXPECT_EQ(v.label("LblTdShiki", rule).text, rule == 0 ? "Px ＝ Py ＝ Td' / 2" : "Px ＝ Py ＝ Td' / 4");
        }
    }
}

TEST_F(PlatePageTest, TheSeeeRuleShowsMomentAndThickness)
{
    rec.PPlate = 1;
    rec.PNut = 30;
    rec.PAna = 40;
    const PageView v = refresh();
    // Px = 100·1000/4 = 25000; M = (50 − 30)·25000/2 = 250000;
    // t' = √(6·250000/((200 − 40)·140)) = 8.183 → 8.2
    EXPECT_EQ(v.box("imnAPPx", 1), 25000.0);
    // This rule shows moment and thickness as label texts, with the rule number in the control
    // name instead of an index.
    EXPECT_EQ(v.label("LblAPM1").text, "250000");
    EXPECT_EQ(v.label("LblAPHAtsusa1").text, "8.2");
    EXPECT_FALSE(v.visible("LbltdashComment"));
    EXPECT_EQ(v.box("imnAPNut", 1), 30.0);
    EXPECT_EQ(v.box("imnAPAna", 1), 40.0);
}

TEST_F(PlatePageTest, TheSeeeRuleExplainsAThicknessItCannotGive)
{
    rec.PPlate = 1;
    rec.PNut = 60; // D2 ≥ D1: no moment
    rec.PAna = 40;
    PageView v = refresh();
    EXPECT_EQ(v.label("LblAPHAtsusa1").text, "****");
    EXPECT_TRUE(v.visible("LbltdashComment"));
    EXPECT_EQ(v.label("LbltdashComment").text, "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。");

    // Restored so that the moment exists again (50 − 30 = 20) and the hole alone is to blame: u −
    // c = 200 − 200 = 0 would be the divisor of the thickness formula.
    rec.PNut = 30;
    rec.PAna = 200; // u ≤ c
    v = refresh();
    EXPECT_EQ(v.label("LblAPHAtsusa1").text, "****");
    EXPECT_EQ(v.label("LbltdashComment").text, "計算不可");
}

TEST_F(PlatePageTest, TheKtbRuleChecksShearAndBending)
{
    rec.PPlate = 2;
    rec.PNut = 50;
    rec.PAtsusa = 20;
    rec.PAna = 40;
    // Both copies of the shared width now read 200, as SetSharedPlateWidth would leave them.
    rec.PHaba = 200;
    // Widened from the fixture's 50, which equals PNut and would leave no lever arm for bending;
    // now the arm is (100 − 50)/2 = 25.
    rec.Shiatsu[3] = 100;
    const PageView v = refresh();
    // As = round(π·50, 1)·20 = 157.1·20 = 3142; τ = 100000/3142 = 31.83 → 31.9
    // M = 100000/4·(100 − 50)/2 = 625000; Z = 20²·(200 − 40)/6 = 10666;
    // σ = 625000/10666 = 58.597 → 58.6
    EXPECT_NEAR(*v.box("imnAPSs", 2), 31.9, 1e-5);
    // Z loses its fraction before the division, 10666.67 to 10666. Boxes 2 and 3 both belong to
    // this rule, shear first and then bending.
    EXPECT_NEAR(*v.box("imnAPSs", 3), 58.6, 1e-5);
    EXPECT_EQ(v.box("imnAPTsa"), 80.0);
    EXPECT_EQ(v.box("imnAPSsa"), 140.0);
    EXPECT_EQ(v.label("lblAPok", 2), (LabelView{"OK", kBlue}));
    EXPECT_EQ(v.label("lblAPok", 3), (LabelView{"OK", kBlue}));
    EXPECT_FALSE(v.visible("LblComment"));
}

TEST_F(PlatePageTest, TheKtbRuleWithTheHeadAsWideAsTheBoxOutHasNoBending)
{
    rec.PPlate = 2;
    rec.PNut = 50;
    rec.PAtsusa = 20;
    rec.PAna = 40;
    rec.PHaba = 200;
    rec.Shiatsu[3] = 50; // D1 ≤ D2
    const PageView v = refresh();
    EXPECT_EQ(v.label("lblAPok", 3), (LabelView{" －", kBlack}));
    // The bending stress box stays empty instead of showing 0, so the dash verdict does not sit
    // beside a number.
    EXPECT_EQ(v.box("imnAPSs", 3), std::nullopt);
    EXPECT_TRUE(v.visible("LblComment"));
    EXPECT_EQ(v.label("lblAPok", 2), (LabelView{"OK", kBlue})); // the shear verdict still stands
}

TEST_F(PlatePageTest, AKtbStressAtItsAllowableIsOk)
{
    rec.PPlate = 2;
    // Must exceed PNut, or the bending verdict would be the dash and the comparison below would
    // not be reached.
    rec.Shiatsu[3] = 100;
    rec.PNut = 50;
    rec.PKTB_Tau = 80;
    rec.P_Tsa = 80;
    // One step of the displayed decimal above 140, the smallest excess the page can show, while
    // shear sits exactly at its limit of 80.
    rec.PKTB_Sigma = 140.1f;
    rec.P_Ssa = 140;
    const PageView v = ViewPlatePage(rec);
    EXPECT_EQ(v.label("lblAPok", 2).text, "OK");
    EXPECT_EQ(v.label("lblAPok", 3).text, "OUT");
}

TEST_F(PlatePageTest, TheSslVerdictComparesTheRequiredThickness)
{
    rec.PPlate = 3;
    rec.PAtsusa = 16;
    // Equal to the plate's 16, which still passes; 17 further down is over.
    rec.p_Needh = 16;
    rec.P_MaxMr = 1200.4f;
    // Different from P_MaxMt, so a page reading the wrong field would not show 1200. The fraction
    // is dropped in the display.
    rec.P_MaxMt = 900;
    PageView v = ViewPlatePage(rec);
    EXPECT_EQ(v.label("LblSSLHantei"), (LabelView{"OK", kBlue}));
    EXPECT_EQ(v.label("LblAtusa").text, "16");
    EXPECT_EQ(v.label("LblMmax").text, "1200");
    EXPECT_EQ(v.box("imnAPAtsusa", 3), 16.0);

    rec.p_Needh = 17;
    EXPECT_EQ(ViewPlatePage(rec).label("LblSSLHantei"), (LabelView{"OUT", kRed}));
    // Here 0 gives the red 計算不能, whereas Judge answers Empty when a value is 0.
    rec.p_Needh = 0;
    v = ViewPlatePage(rec);
    EXPECT_EQ(v.label("LblSSLHantei"), (LabelView{"計算不能", kRed}));
    EXPECT_EQ(v.label("LblAtusa").text, "");
}

TEST(PlatePageEdits, EachBoxStoresItsFieldAndTheKtbWidthIsTheSharedWidth)
{
    typHanInf rec;
    EXPECT_TRUE(StorePlateBox(rec, {"imnPAtsusa", 1}, 16));
    EXPECT_EQ(rec.PAtsusa, 16.0f);
    // An emptied box stores 0, the value the pages in turn show as an empty box.
    EXPECT_TRUE(StorePlateBox(rec, {"imnAPAtsusa", 3}, std::nullopt));
    EXPECT_EQ(rec.PAtsusa, 0.0f);
    EXPECT_TRUE(StorePlateBox(rec, {"imnAPNut", 2}, 45));
    EXPECT_EQ(rec.PNut, 45.0f);
    EXPECT_TRUE(StorePlateBox(rec, {"imnAPPoason", -1}, 0.3));
    EXPECT_FLOAT_EQ(rec.PPoason, 0.3f);
    // Index 2 writes both copies of the width, so the bearing check sees the change as well.
    EXPECT_TRUE(StorePlateBox(rec, {"imnAPHaba", 2}, 220));
    EXPECT_EQ(rec.PHaba, 220.0f);
    EXPECT_EQ(rec.Shiatsu[2], 220.0f);
    // Under index 0 the width cannot be edited here: the call reports false, and the odd value 999
    // must not reach the record.
    EXPECT_FALSE(StorePlateBox(rec, {"imnAPHaba", 0}, 999));
    EXPECT_EQ(rec.Shiatsu[2], 220.0f);
}

TEST(PlatePageEdits, PlateOnlyFromTheCatalogueKeepsTheNut)
{
    typHanInf rec;
    rec.PNut = 45;
    // The arguments after the record are thickness, hole and nut. The final 1 leaves the nut
    // alone, so 45 survives; 0 takes the 65.
    TakeCataloguePlate(rec, 32, 40, 65, 1);
    EXPECT_EQ(rec.PNut, 45.0f);
    EXPECT_EQ(rec.PAna, 40.0f);
    EXPECT_EQ(rec.PAtsusa, 32.0f);
    TakeCataloguePlate(rec, 32, 40, 65, 0);
    EXPECT_EQ(rec.PNut, 65.0f);
}

// ---- punching shear page ----------------------------------------------------

class PunchingPageTest : public ::testing::Test {
protected:
    PunchingPageTest()
    {
        rec.Type_Han = 2;
        rec.Shiatsu[2] = 300;         // u
        rec.DanmenKeijou(1, 3) = 200; // d
        rec.HoseiAnchor = 100;
        // Chosen to equal the square plate's stress after rounding up, 0.27348 to 0.274, so that
        // test also covers the limit itself.
        rec.Kyoyou[4] = 0.274f; // τpa
    }
    typHanInf rec;
    typHan2Inf rec2;
};

TEST_F(PunchingPageTest, ASquarePlateTakesFourSidesAndTheDepth)
{
    const PageView v = RefreshPunchingPage(rec, rec2, kSI);
    // up = 4·300 + π·200 = 1828.32 → 1828.3; τp = 100000/(200·1828.3) = 0.27348 → 0.274
    EXPECT_NEAR(*v.box("imNumber2", 2), 1828.3, 1e-3);
    EXPECT_NEAR(*v.box("imNumber2", 3), 0.274, 1e-6);
    EXPECT_EQ(v.box("imNumber2", 0), 300.0);
    EXPECT_EQ(v.box("imNumber2", 1), 200.0);
    EXPECT_EQ(v.label("Lbl_up").text, "up ＝ π・d＋4・u ＝");
    EXPECT_EQ(v.label("Label8"), (LabelView{"OK", kBlue})); // τp equal to τpa
}

TEST_F(PunchingPageTest, ARoundPlateTakesTheCircle)
{
    // The round plate's shorter perimeter, 1570.8 against 1828.3, raises the stress from the same
    // force above 0.274, so the verdict turns.
    rec2.PlateType = 1;
    const PageView v = RefreshPunchingPage(rec, rec2, kSI);
    // up = π·(300 + 200) = 1570.8; τp = 100000/(200·1570.8) = 0.31831 → 0.319
    EXPECT_NEAR(*v.box("imNumber2", 2), 1570.8, 1e-3);
    EXPECT_NEAR(*v.box("imNumber2", 3), 0.319, 1e-6);
    EXPECT_EQ(v.label("Lbl_up").text, "up ＝ π・(u＋d)  ＝");
    EXPECT_EQ(v.label("Label8"), (LabelView{"OUT", kRed}));
}

TEST_F(PunchingPageTest, APlateWidthDroppedToZeroEmptiesWidthPerimeterAndStress)
{
    ASSERT_TRUE(RefreshPunchingPage(rec, rec2, kSI).box("imNumber2", 3));
    // The depth term alone would still give π·200 = 628.3, so the perimeter must be emptied
    // because the width is missing, not because the sum is 0.
    rec.Shiatsu[2] = 0;
    const PageView v = RefreshPunchingPage(rec, rec2, kSI);
    EXPECT_EQ(v.box("imNumber2", 0), std::nullopt);
    EXPECT_EQ(v.box("imNumber2", 2), std::nullopt);
    EXPECT_EQ(v.box("imNumber2", 3), std::nullopt);
    EXPECT_EQ(v.label("Label8").text, "");
}

} // namespace
} // namespace tarvek::reaction::checkpages
