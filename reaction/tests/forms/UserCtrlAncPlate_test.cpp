// The anchor-plate page as a dialog drives it: the check switched on and
// off, the frame of each rule with its values and verdicts, edits stored in
// the page's records (the KTB width as the shared plate width), the
// plate-and-nut lookup, and boxes that empty when their value can no longer
// be worked out.

#include "reaction/forms/controls/UserCtrlAncPlate.h"

#include "platform/widgets/NumberBox.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/tests/forms/CheckPageControlsFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::page_test {
namespace {

using widgets::NumberBox;

// Each test edits rec, passes it to the page with load(), works the controls by name and index,
// and reads the stored result with back(). The page is built on a library that reports to a
// recording sink, and its table lookups go to a fake whose answers the test sets beforehand. The
// base record has the check on, a force of 100 kN, u = 200 and D1 = 50, and the worked figures in
// the tests start from these.
class AncPlatePageTest : public ::testing::Test {
protected:
    AncPlatePageTest() : lib(MakePageLibrary(sink)), page(*lib)
    {
        page.SetLookups(lookups);
        rec.PIsCalc = -1;
        rec.SekkeiAnchor = 100;
        rec.HoseiAnchor = 100;
        rec.Shiatsu[2] = 200; // u
        rec.Shiatsu[3] = 50;  // D1
    }
    // SetHanInf hands the records over and SetDataUserCtrlAncPlate then fills the controls from
    // them, so the order is fixed. A later change to rec reaches the page only through another
    // load().
    void load()
    {
        page.SetHanInf(*rebar::NewHanInfObject(rec, rec2));
        page.SetDataUserCtrlAncPlate();
    }
    QLabel& label(const char* name, int index = -1) { return Control<QLabel>(page, name, index); }
    NumberBox& box(const char* name, int index = -1) { return Control<NumberBox>(page, name, index); }
    // isHidden is asked instead of isVisible because most tests never show the page, and a child
    // of an unshown parent is never visible in Qt.
    bool shown(const char* name, int index = -1) { return !Control<QWidget>(page, name, index).isHidden(); }
    typHanInf back() { return page.GetHanInf()->TypeValue(); }
    QColor colour(const char* name, int index = -1) { return label(name, index).palette().color(QPalette::WindowText); }

    // The order of these members matters: lib is made with sink and page with *lib, so each must
    // be constructed before its user and destroyed after it.
    RecordingMessageSink sink;
    std::unique_ptr<clsHanryoku> lib;
    FakeLookups lookups;
    UserCtrlAncPlate page;
    typHanInf rec;
    typHan2Inf rec2;
};

// The stored rule 1 must survive while the check is off, since ticking the box brings up its frame
// already filled. Px is then a quarter of the force: 100 kN = 100000 N gives 25000. A ticked box
// is stored as -1, Visual Basic's True.
TEST_F(AncPlatePageTest, WithTheCheckOffNoRuleShowsAndTickingShowsTheStoredRuleAtOnce)
{
    rec.PIsCalc = 0;
    rec.PPlate = 1;
    load();
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(shown("fraAPlate", i)) << i;
    EXPECT_FALSE(shown("CmdU"));
    EXPECT_FALSE(Control<QWidget>(page, "FrameType").isEnabled());
    Control<QCheckBox>(page, "ChkCalcPlate").click();
    EXPECT_TRUE(shown("fraAPlate", 1));
    EXPECT_FALSE(shown("fraAPlate", 0));
    EXPECT_TRUE(shown("CmdU"));
    EXPECT_TRUE(Control<QWidget>(page, "FrameType").isEnabled());
    EXPECT_EQ(back().PIsCalc, -1);
    EXPECT_EQ(box("imnAPPx", 1).text(), QStringLiteral("25000"));
}

// Index 0 is the 140 used in the thickness examples below; index 1 is the 210 that optPKyoyou 1
// stores in P_Ssa.
TEST_F(AncPlatePageTest, TheAllowableBendingStressesOfTheSteelAreShown)
{
    load();
    page.show();
    EXPECT_EQ(label("LblSigmasa", 0).text(), QStringLiteral("140.0"));
    EXPECT_EQ(label("LblSigmasa", 1).text(), QStringLiteral("210.0"));
}

// The required thickness is √133.9 = 11.57, shown as 11.6 beside the chosen 12.
TEST_F(AncPlatePageTest, TheFirstRuleShowsLoadMomentAndRequiredThickness)
{
    rec.PAtsusa = 12;
    load();
    // Px = 50000; M = 50·50000/4 = 625000; t' = √(6·625000/(200·140)) → 11.6
    EXPECT_EQ(box("imnAPPx", 0).text(), QStringLiteral("50000"));
    EXPECT_EQ(box("imnAPM", 0).text(), QStringLiteral("625000"));
    EXPECT_EQ(box("imnAPHAtsusa", 0).text(), QStringLiteral("11.6"));
    EXPECT_EQ(box("imnPAtsusa", 0).text(), QStringLiteral("12"));
    EXPECT_EQ(label("LblTdShiki", 0).text(), QStringLiteral("Px ＝ Py ＝ Td / 2"));
}

// The first load puts real figures into the boxes, and the ASSERT confirms it. Otherwise the empty
// texts after the second load would prove nothing about stale values being removed.
TEST_F(AncPlatePageTest, ValuesThatCanNoLongerBeWorkedOutEmptyTheirBoxes)
{
    load();
    ASSERT_EQ(box("imnAPHAtsusa", 0).text(), QStringLiteral("11.6"));
    rec.HoseiAnchor = 0;
    rec.Shiatsu[3] = 0;
    load();
    EXPECT_EQ(box("imnAPPx", 0).text(), QString());
    EXPECT_EQ(box("imnAPM", 0).text(), QString());
    EXPECT_EQ(box("imnAPHAtsusa", 0).text(), QString());
    EXPECT_EQ(box("imnAPHako", 0).text(), QString());
}

// Both forces are 100 in the base record, so the figures could not tell which one is used; the
// caption and the picture do.
TEST_F(AncPlatePageTest, TheCorrectedForceNamesTdDashAndSwitchesTheFigure)
{
    rec.Hosei = 1;
    load();
    EXPECT_EQ(label("LblTdShiki", 0).text(), QStringLiteral("Px ＝ Py ＝ Td' / 2"));
    EXPECT_EQ(Control<FigureBox>(page, "PicPlate", 0).image(), 2);
}

TEST_F(AncPlatePageTest, TheSeeeRuleExplainsAThicknessItCannotGive)
{
    rec.PPlate = 1;
    rec.PNut = 60; // D2 ≥ D1
    rec.PAna = 40;
    load();
    EXPECT_EQ(label("LblAPHAtsusa1").text(), QStringLiteral("****"));
    EXPECT_TRUE(shown("LbltdashComment"));
    EXPECT_EQ(label("LbltdashComment").text(), QStringLiteral("(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"));
    // The nut goes below D1 first, so that a moment exists and the next failure comes from the
    // hole alone. With c = 200 the width left, u − c, is 0 and nothing can be divided by it; the
    // hole is stored all the same.
    box("imnAPNut", 1).setValue(30);
    box("imnAPAna", 1).setValue(200); // u ≤ c
    EXPECT_EQ(back().PAna, 200.0f);
    EXPECT_EQ(label("LbltdashComment").text(), QStringLiteral("計算不可"));
    box("imnAPAna", 1).setValue(40);
    // M = (50 − 30)·25000/2 = 250000; t' = √(6·250000/(160·140)) → 8.2
    EXPECT_EQ(label("LblAPHAtsusa1").text(), QStringLiteral("8.2"));
    EXPECT_FALSE(shown("LbltdashComment"));
}

// D1 equal to D2 leaves no bending moment, so verdict 3 (bending) is a black dash with an empty
// stress box. Verdict 2 (shear) does not depend on that: 100000/(π·50·20) is about 31.8 and
// passes.
TEST_F(AncPlatePageTest, TheKtbRuleWithoutBendingStillGivesTheShearVerdict)
{
    rec.PPlate = 2;
    rec.PNut = 50;
    rec.PAtsusa = 20;
    rec.PAna = 40;
    rec.PHaba = 200;
    load(); // D1 50 ≤ D2 50
    EXPECT_EQ(label("lblAPok", 3).text(), QStringLiteral(" －"));
    EXPECT_EQ(colour("lblAPok", 3), QColor(0, 0, 0));
    EXPECT_EQ(box("imnAPSs", 3).text(), QString());
    EXPECT_TRUE(shown("LblComment"));
    EXPECT_EQ(label("lblAPok", 2).text(), QStringLiteral("OK"));
    EXPECT_EQ(colour("lblAPok", 2), QColor(0, 0, 255));
}

TEST_F(AncPlatePageTest, AKtbShearStressAtItsAllowableIsOk)
{
    // τ = 100000/(157.1·20 → 3142) = 31.83 → 31.9; τsa set to exactly that
    MutableState(*lib).Tables.SteelAllowableSS400[1].SIValue1 = 31.9;
    rec.PPlate = 2;
    rec.PNut = 50;
    rec.PAtsusa = 20;
    rec.PAna = 40;
    rec.PHaba = 200;
    rec.Shiatsu[3] = 100;
    load();
    // The stress is rounded up, as the nearest tenth would be 31.8. The comparison uses the
    // rounded figure, and equality passes.
    EXPECT_EQ(box("imnAPSs", 2).text(), QStringLiteral("31.9"));
    EXPECT_EQ(label("lblAPok", 2).text(), QStringLiteral("OK"));
    // σ = 625000/10666 → 58.6 ≤ 140
    EXPECT_EQ(box("imnAPSs", 3).text(), QStringLiteral("58.6"));
    // The 10666 is the section modulus (200 − 40)·20²/6, cut to a whole number.
    EXPECT_EQ(label("lblAPok", 3).text(), QStringLiteral("OK"));
    EXPECT_FALSE(shown("LblComment"));
    // A thicker plate lowers τ; a thinner one raises it above τsa.
    box("imnAPAtsusa", 2).setValue(10);
    EXPECT_EQ(back().PAtsusa, 10.0f);
    // Half the thickness halves the sheared area: 100000/1571 is about 63.7, well over 31.9.
    EXPECT_EQ(label("lblAPok", 2).text(), QStringLiteral("OUT"));
    EXPECT_EQ(colour("lblAPok", 2), QColor(255, 0, 0));
}

TEST_F(AncPlatePageTest, TheKtbWidthIsTheSharedPlateWidth)
{
    rec.PPlate = 2;
    load();
    box("imnAPHaba", 2).setValue(240);
    EXPECT_EQ(back().PHaba, 240.0f);
    EXPECT_EQ(back().Shiatsu[2], 240.0f);
    // The edit changed the page's records, not rec, so this load brings u back to 200.
    rec.PPlate = 0;
    load();
    box("imnAPHaba", 0).setValue(999); // only shown here: not stored
    EXPECT_EQ(back().Shiatsu[2], 200.0f);
}

// Thicknesses of 999 and 1 lie far to either side of what is required, so the verdicts hold
// without working out the exact figure.
TEST_F(AncPlatePageTest, TheSslRuleJudgesTheThicknessOrCannotBeComputed)
{
    rec.PPlate = 3;
    rec.PSayou = 200;
    rec.PAncplateAna = 40;
    rec.PPoason = 0.3f;
    rec.Shiatsu[3] = 100;
    rec.PAtsusa = 999;
    load();
    EXPECT_EQ(label("LblSSLHantei").text(), QStringLiteral("OK"));
    EXPECT_NE(label("LblAtusa").text(), QString());
    box("imnAPAtsusa", 3).setValue(1);
    EXPECT_EQ(label("LblSSLHantei").text(), QStringLiteral("OUT"));
    // An emptied box is stored as 0, not as its last value. Verdict and thickness must both
    // change, or the old thickness would stand beside "計算不能".
    box("imnAPSayou").clear(); // no load range
    EXPECT_EQ(back().PSayou, 0.0f);
    EXPECT_EQ(label("LblSSLHantei").text(), QStringLiteral("計算不能"));
    EXPECT_EQ(colour("LblSSLHantei"), QColor(255, 0, 0));
    EXPECT_EQ(label("LblAtusa").text(), QString());
}

// The keys arrive one at a time and each one is an edit. If the page wrote the parsed number back
// after every key, "0." could lose its point before the 3 came.
TEST_F(AncPlatePageTest, TypingIntoABoxKeepsWhatIsTyped)
{
    rec.PPlate = 3;
    load();
    NumberBox& poisson = box("imnAPPoason");
    poisson.lineEdit()->clear();
    QTest::keyClicks(poisson.lineEdit(), QStringLiteral("0.3"));
    EXPECT_EQ(poisson.lineEdit()->text(), QStringLiteral("0.3"));
    EXPECT_FLOAT_EQ(back().PPoason, 0.3f);
}

TEST_F(AncPlatePageTest, PlateOnlyFromTheLookupKeepsTheNut)
{
    rec.PPlate = 2;
    rec.PNut = 45;
    load();
    // In order: width, thickness, hole, nut and a plate-only flag. With the flag at 1 the nut of
    // 65 is ignored and 45 stays; the second lookup has 0 there and its nut of 60 is taken.
    lookups.plate = FakeLookups::Plate{180, 32, 40, 65, 1};
    Control<QPushButton>(page, "CmdU").click();
    EXPECT_EQ(lookups.lastOpenType, 2);
    EXPECT_EQ(back().PNut, 45.0f);
    EXPECT_EQ(back().PAna, 40.0f);
    EXPECT_EQ(back().PAtsusa, 32.0f);
    EXPECT_EQ(box("imnAPAtsusa", 2).text(), QStringLiteral("32"));
    EXPECT_EQ(box("imnAPNut", 2).text(), QStringLiteral("45"));
    EXPECT_EQ(back().Shiatsu[2], 200.0f); // the width is the bearing page's

    lookups.plate = FakeLookups::Plate{180, 28, 36, 60, 0};
    Control<QPushButton>(page, "CmdU").click();
    EXPECT_EQ(back().PNut, 60.0f);
    EXPECT_EQ(box("imnAPNut", 2).text(), QStringLiteral("60"));
}

// Choosing the stress also stores its value, 210, in P_Ssa, so the index and the stress stay in
// step.
TEST_F(AncPlatePageTest, ChoosingARuleOrStressIsStored)
{
    load();
    Control<QRadioButton>(page, "optPPlate", 2).click();
    Control<QRadioButton>(page, "optPKyoyou", 1).click();
    EXPECT_EQ(back().PPlate, 2);
    EXPECT_EQ(back().PKyoyou, 1);
    EXPECT_TRUE(shown("fraAPlate", 2));
    EXPECT_FALSE(shown("fraAPlate", 0));
    EXPECT_EQ(back().P_Ssa, 210.0f);
}

} // namespace
} // namespace tarvek::reaction::forms::page_test
