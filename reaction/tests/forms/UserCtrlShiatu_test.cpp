// The bearing-stress page as a dialog drives it: records in through a
// holder, the page filled and checked, edits of u and D1 (u shared with the
// anchor-plate check, the result shown when the box is left), the plate
// shape, both "参考値" windows, and boxes that empty when their value drops
// to 0.

#include "reaction/forms/controls/UserCtrlShiatu.h"

#include "platform/widgets/NumberBox.h"
#include "reaction/engine/RebarArrangement.h"
#include "reaction/tests/forms/CheckPageControlsFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvek::reaction::forms::page_test {
namespace {

using widgets::NumberBox;

// Each test sets up rec and rec2, load() passes them in and fills the page, and back() and back2()
// read what the page now stores. A width or diameter typed into its box is stored at once but
// worked out only when the box is left, whereas a click on an option button recalculates
// immediately. Members are declared in the order they depend on each other: sink, then lib, then
// page.
class ShiatuPageTest : public ::testing::Test {
protected:
    ShiatuPageTest() : lib(MakePageLibrary(sink)), page(*lib)
    {
        page.SetLookups(lookups);
        // b1 = 400 (one section), σck 18, Td' 100 kN, u 200, D1 50.
        rec.Shiatsu[1] = 18;
        rec.Shiatsu[2] = 200;
        rec.Shiatsu[3] = 50;
        rec.Shiatsu[4] = 400;
        rec.Shiatsu[5] = 400;
        rec.HoseiAnchor = 100;
        rec.WakuCalcType = 1;
    }
    // The records have to be in the page before it is filled. As rec and rec2 are the test's own,
    // a change to them needs another load().
    void load()
    {
        page.SetHanInf(*rebar::NewHanInfObject(rec, rec2));
        page.SetDataUserCtrlShiatu();
    }
    QString text(const char* name, int index = -1) { return Control<QLabel>(page, name, index).text(); }
    NumberBox& box(const char* name) { return Control<NumberBox>(page, name); }
    typHanInf back() { return page.GetHanInf()->TypeValue(); }
    typHan2Inf back2() { return page.GetHanInf()->TypeValue2(); }
    // Clears the inner line edit first so that the digits replace the old value, and does not
    // leave the box. A test that wants the results must call checkEntry() afterwards.
    void type(NumberBox& b, const QString& digits)
    {
        b.lineEdit()->clear();
        QTest::keyClicks(b.lineEdit(), digits);
    }

    RecordingMessageSink sink;
    std::unique_ptr<clsHanryoku> lib;
    FakeLookups lookups;
    UserCtrlShiatu page;
    typHanInf rec;
    typHan2Inf rec2;
};

// σba is the smaller of two limits: (0.25 + 0.05·160000/38037)·18 = 8.2858, cut to 8.28 and not
// rounded to 8.29, and 9.00, half of 18. The smaller is repeated beside σb, where 100000/38037 =
// 2.629 is shown as 2.63.
TEST_F(ShiatuPageTest, FillingThePageShowsTheCheckOfTheRecords)
{
    load();
    // Aa = 200² − π·50²/4 → 38037; σba = 8.28 (of 8.28 and 9.00); σb = 2.63
    EXPECT_EQ(text("LblAa"), QStringLiteral("38037"));
    EXPECT_EQ(text("LblSigmaba", 0), QStringLiteral("8.28"));
    EXPECT_EQ(text("LblSigmaba", 1), QStringLiteral("9.00"));
    EXPECT_EQ(text("LblSigmab", 0), QStringLiteral("2.63"));
    EXPECT_EQ(text("LblSigmab", 1), QStringLiteral("8.28"));
    QLabel& verdict = Control<QLabel>(page, "LblHantei");
    EXPECT_EQ(verdict.text(), QStringLiteral("OK"));
    EXPECT_EQ(verdict.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(box("imNu").text(), QStringLiteral("200"));
    EXPECT_EQ(box("imND1").text(), QStringLiteral("50"));
    EXPECT_EQ(Control<QLineEdit>(page, "imTSigmack").text(), QStringLiteral("18.0"));
    EXPECT_TRUE(Control<QRadioButton>(page, "optMenseki1", 0).isChecked());
    EXPECT_TRUE(Control<QRadioButton>(page, "OptPlateType", 0).isChecked());
    EXPECT_FALSE(Control<QWidget>(page, "frmPlateshiki", 0).isHidden());
    EXPECT_TRUE(Control<QWidget>(page, "frmPlateshiki", 1).isHidden());
    // The results travel back with the records.
    EXPECT_EQ(back().S_AA, 38037.0f);
}

// The area would still be positive, 90² − 1963.5 = 6136.5, so it is the 100 mm limit that empties
// the results and not the arithmetic.
TEST_F(ShiatuPageTest, APlateUnder100mmGivesNoAreaNoStressAndNoVerdict)
{
    rec.Shiatsu[2] = 90;
    load();
    EXPECT_EQ(text("LblAa"), QString());
    EXPECT_EQ(text("LblSigmaba", 0), QString());
    EXPECT_EQ(text("LblSigmab", 0), QString());
    EXPECT_EQ(text("LblHantei"), QString());
}

// On the way to 250 the entry passes through 2 and 25, both under the 100 mm limit, so results
// refreshed at each key would go blank in between. The records do follow every key, and u is
// written to both Shiatsu[2] and PHaba.
TEST_F(ShiatuPageTest, TypingUStoresItAtOnceAsTheSharedWidthAndShowsTheResultWhenLeft)
{
    load();
    type(box("imNu"), QStringLiteral("250"));
    EXPECT_EQ(back().Shiatsu[2], 250.0f);
    EXPECT_EQ(back().PHaba, 250.0f);
    EXPECT_EQ(text("LblAa"), QStringLiteral("38037")); // not yet
    ASSERT_TRUE(box("imNu").checkEntry());             // the box is left
    // Aa = 250² − π·50²/4 = 60536.5 → 60537
    EXPECT_EQ(text("LblAa"), QStringLiteral("60537"));
}

// A diameter of 0 means "not given", not "no hole": the area is left empty instead of becoming the
// full 40000.
TEST_F(ShiatuPageTest, AnEmptiedDiameterEmptiesTheResults)
{
    load();
    box("imND1").clear();
    ASSERT_TRUE(box("imND1").checkEntry());
    EXPECT_EQ(back().Shiatsu[3], 0.0f);
    EXPECT_EQ(text("LblAa"), QString());
    EXPECT_EQ(text("LblHantei"), QString());
}

// The first load leaves 200 and 50 in the boxes, so the second has to clear them. A stored 0 is
// shown as an empty box, and PHaba follows u down to 0.
TEST_F(ShiatuPageTest, ARecordWithoutWidthOrDiameterEmptiesTheBoxesOfTheLastOne)
{
    load();
    rec.Shiatsu[2] = 0;
    rec.Shiatsu[3] = 0;
    load();
    EXPECT_EQ(box("imNu").text(), QString());
    EXPECT_EQ(box("imND1").text(), QString());
    EXPECT_EQ(back().PHaba, 0.0f);
}

// 31415.9 − 1963.5 = 29452.4, shown as 29452. The shape, the formula frame and the figure must
// change together, or the page would show a formula that does not belong to the area.
TEST_F(ShiatuPageTest, ARoundPlateTakesTheCircleAndItsFormula)
{
    load();
    Control<QRadioButton>(page, "OptPlateType", 1).click();
    EXPECT_EQ(back2().PlateType, 1);
    // Aa = π·200²/4 − π·50²/4 → 29452
    EXPECT_EQ(text("LblAa"), QStringLiteral("29452"));
    EXPECT_TRUE(Control<QWidget>(page, "frmPlateshiki", 0).isHidden());
    EXPECT_FALSE(Control<QWidget>(page, "frmPlateshiki", 1).isHidden());
    EXPECT_EQ(Control<FigureBox>(page, "PicPlate").image(), 2);
}

// The option takes the hole off the total area A only; Aa has it deducted already. That lowers σba
// from 8.28 to 8.23, again by cutting off and not by rounding.
TEST_F(ShiatuPageTest, TheHoleDeductionIsTakenFromTheAreaOption)
{
    load();
    Control<QRadioButton>(page, "optMenseki1", 1).click();
    EXPECT_EQ(back().Type_Menseki, 1);
    // A = 160000 − 1963.5 → 158037; σba1 = (0.25 + 0.05·158037/38037)·18 = 8.2392 → 8.23
    EXPECT_EQ(text("LblSigmaba", 0), QStringLiteral("8.23"));
}

// The record starts with a round plate so that the switch to square can be seen. Only the width of
// 180 is taken from the catalogue entry, together with the index of the chosen row, which is kept
// in rec2.
TEST_F(ShiatuPageTest, ACataloguePlateIsSquareAndSetsTheSharedWidth)
{
    rec2.PlateType = 1;
    load();
    lookups.plate = FakeLookups::Plate{180, 32, 40, 65, 0};
    lookups.picked.IndexPlate = 3;
    Control<QPushButton>(page, "CmdU").click();
    EXPECT_EQ(lookups.lastOpenType, 1);
    EXPECT_EQ(back2().PlateType, 0);
    EXPECT_TRUE(Control<QRadioButton>(page, "OptPlateType", 0).isChecked());
    EXPECT_EQ(box("imNu").text(), QStringLiteral("180"));
    EXPECT_EQ(back().Shiatsu[2], 180.0f);
    EXPECT_EQ(back().PHaba, 180.0f);
    EXPECT_EQ(back2().SelectAncIndex.IndexPlate, 3);
    EXPECT_EQ(back().PAtsusa, 0.0f); // thickness, hole and nut are the plate page's
}

// The box has no decimals, so 60.4 becomes 60, and the record takes that 60. Stored and displayed
// diameter therefore agree, and leaving the box later changes nothing.
TEST_F(ShiatuPageTest, ABoxOutDiameterFromTheTableIsTakenAsTheBoxShowsIt)
{
    load();
    lookups.boxOut = 60.4f;
    Control<QPushButton>(page, "CmdD1").click();
    EXPECT_EQ(box("imND1").text(), QStringLiteral("60"));
    EXPECT_EQ(back().Shiatsu[3], 60.0f);
}

TEST_F(ShiatuPageTest, CancelledLookupsChangeNothing)
{
    load();
    // Taken after load(), because filling the page already writes results such as S_AA into the
    // records; comparing with rec would fail without any lookup.
    const typHanInf before = back();
    Control<QPushButton>(page, "CmdD1").click();
    Control<QPushButton>(page, "CmdU").click();
    // Shows that the button did reach the lookup, so the unchanged record is not just a click that
    // went nowhere.
    EXPECT_EQ(lookups.boxOutCalls, 1);
    EXPECT_EQ(back(), before);
    EXPECT_EQ(box("imNu").text(), QStringLiteral("200"));
}

// The material name comes from the record and is put in front of the fixed wording, in a label and
// in a group title alike. Only the area frame that fits the section is shown; the other is hidden.
TEST_F(ShiatuPageTest, CaptionsNameTheFrameMaterial)
{
    rec.Type_Han = 1;
    rec.FukitukeZai = "モルタル";
    rec.WakuCalcType = 0;
    rec.Type_Danmen = 1;
    load();
    EXPECT_EQ(text("lblSigmack"), QStringLiteral("モルタルの設計基準強度"));
    EXPECT_EQ(Control<QGroupBox>(page, "FrameMensekiType", 1).title(), QStringLiteral("モルタル面の全面積の計算方法"));
    EXPECT_FALSE(Control<QWidget>(page, "FrameMensekiType", 1).isHidden());
    EXPECT_TRUE(Control<QWidget>(page, "FrameMensekiType", 0).isHidden());
    EXPECT_FALSE(Control<QWidget>(page, "LblComent").isHidden());
}

// The page is not filled here, so nothing is worked out and the records must come back exactly as
// they went in.
TEST_F(ShiatuPageTest, GetHanInfHandsBackCopiesOfWhatWasSet)
{
    page.SetHanInf(*rebar::NewHanInfObject(rec, rec2));
    EXPECT_EQ(back(), rec);
    EXPECT_EQ(back2(), rec2);
    // Compares the holders, not their contents. Both live until the statement ends, so different
    // pointers mean two separate objects.
    EXPECT_NE(page.GetHanInf(), page.GetHanInf());
}

} // namespace
} // namespace tarvek::reaction::forms::page_test
