#include "cad/slopecommands/engine/cribquantity/QuantityDialogRules.h"
#include "cad/slopecommands/engine/cribquantity/QuantityRows.h"

#include "cad/slopecommands/tests/cribquantity/CribQuantityTestInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvek::cad::slope {
namespace {

CWakuSuuryouHyouData quantityRowsTable(int separate)
{
    CWakuSuuryouHyouData t;
    WriteWakuRowCatalogue(t, separate);
    return t;
}

struct QuantityRowsCells {
    int row;
    const char* spec;
    const char* formula;
    const char* value;
};

TEST(QuantityRowsTest, TheHandCheckedTable)
{
    WAKU_INPUTDATA d = cribquantity_test::HandCheckedFrameInput();
    d.totalLength = 999.0; // replaced by La + Lb
    CWakuSuuryouHyouData t = quantityRowsTable(1);
    ASSERT_TRUE(MakeSuuryouHyouData(d, t));
    EXPECT_EQ(d.totalLength, 200.5);

    const QuantityRowsCells cells[] = {
        {0, "", "La ＝ 120.50 m", "120.50 "},
        {1, "", "Lb ＝ 80.00 m", "80.00 "},
        {2, "", "Lo ＝ La+Lb                 ＝ 120.50+80.00", "200.50 "},
        {3, "", "N  ＝ 50 ヶ所", "50    "},
        {4, "", "L  ＝ Lo-b×N               ＝ 200.50-0.200×50", "190.50 "},
        {5, "", "Ao ＝ 350.00 m2", "350.00 "},
        {6, "", "Lw ＝ L-La-Lf               ＝ 190.50-120.50-12.00 ", "58.00 "},
        {7, "", "hw ＝ n×h                  ＝ 1.50×0.200", "0.300"},
        {8, "f'ck＝18N/mm2", "V  ＝ b×h×L               ＝ 0.200×0.200×190.50", "7.620"},
        {9, "200×200用", "Lt ＝ L                     ＝ 190.50", "190.50 "},
        {10, "D13-2×2段", "W  ＝ Lo×Nm×2×Wm         ＝ 200.50×2×2×0.995", "797.99 "},
        {11, "D16-500", "Na ＝ 50 本", "50    "},
        {12, "D10-300", "Nb ＝ 100 本", "100    "},
        {13, "", "A  ＝ Ao-L×b-Lw×hw        ＝ 350.00-190.50×0.200-58.00×0.300", "294.50 "},
        {14, "18-8-25", "Vw ＝ hw×h/2×Lw           ＝ 0.300×0.200/2×58.00", "1.74 "},
    };
    for (const QuantityRowsCells& c : cells) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(t.GetRowUse(c.row), 1);
        EXPECT_EQ(t.GetItemText(2, c.row), c.spec);
        EXPECT_EQ(t.GetItemText(3, c.row), c.formula);
        EXPECT_EQ(t.GetItemText(5, c.row), c.value);
    }
    EXPECT_EQ(t.GetUseRowCount(), 15);
    EXPECT_EQ(t.GetUpperUseRowCount(), 8);
    ASSERT_EQ(t.GetNoteCount(), 4);
    EXPECT_EQ(t.GetNote(0), "枠幅 b＝0.200m、 枠高 h＝0.200m");
    EXPECT_EQ(t.GetNote(1), "主鉄筋(D13) 単位質量 Wm＝0.995kg/m、 片側本数 Nm＝2本");
    EXPECT_EQ(t.GetNote(2), "のり面勾配 1:n＝1:1.50");
    EXPECT_EQ(t.GetNote(3), "水切りコンクリートを計上しない横枠延長 (控除延長) Lf＝12.00m");
}

TEST(QuantityRowsTest, CorrectionFactorsTotalOnlyAndAZeroCount)
{
    WAKU_INPUTDATA d = cribquantity_test::TotalOnlyFrameInput();
    d.gridPoints = 0;
    d.showShotcrete = 1;
    d.mainRebarDiameter = 1;
    d.rebarUnitMass = 0.995;
    d.rebarsPerSide = 2;
    d.correctionOn = 1;
    d.mortarFactor = 0.35;
    d.formworkFactor = 0.1;
    d.rebarFactor = 0.05;
    CWakuSuuryouHyouData t = quantityRowsTable(0);
    ASSERT_TRUE(MakeSuuryouHyouData(d, t));

    // L = 100.00 - 0.200 × 0; V = 0.2 × 0.2 × 100 × 1.35 = 5.4;
    // Lt = 1.1 × 100 = 110; W = 2 × 100 × 2 × 0.995 × 1.05 = 417.9.
    const QuantityRowsCells cells[] = {
        {2, "", "Lo ＝ 100.00 m", "100.00 "},
        {3, "", "N  ＝ 0 ヶ所", ""},
        {4, "", "L  ＝ Lo-b×N               ＝ 100.00-0.200×0", "100.00 "},
        {8, "f'ck＝18N/mm2", "V  ＝ b×h×L×(1+K)        ＝ 0.200×0.200×100.00×(1+0.350)", "5.400"},
        {9, "200×200用", "Lt ＝ L×(1+Kt)             ＝ 100.00×(1+0.100)", "110.00 "},
        {10, "D13-2×2段", "W  ＝ Lo×Nm×2×Wm×(1+Km) ＝ 100.00×2×2×0.995×(1+0.050)", "417.90 "},
    };
    for (const QuantityRowsCells& c : cells) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(t.GetItemText(2, c.row), c.spec);
        EXPECT_EQ(t.GetItemText(3, c.row), c.formula);
        EXPECT_EQ(t.GetItemText(5, c.row), c.value);
    }
    EXPECT_EQ(t.GetRowUse(0), 0);
    EXPECT_EQ(t.GetRowUse(1), 0);
    for (int row : {5, 6, 7, 11, 12, 13, 14})
        EXPECT_EQ(t.GetRowUse(row), 0) << row;
    ASSERT_EQ(t.GetNoteCount(), 5);
    EXPECT_EQ(t.GetNote(2), "吹付モルタルのはね返り、凹凸部、混合損失等の補正係数 K＝0.350");
    EXPECT_EQ(t.GetNote(3), "型枠の凹凸部、変形部、端部等の補正係数 Kt＝0.100");
    EXPECT_EQ(t.GetNote(4), "主鉄筋の重ね継ぎ手、凹凸部、端部切損等の補正係数 Km＝0.050");
}

TEST(QuantityRowsTest, RebarMassUsesTheTotalFrameLength)
{
    WAKU_INPUTDATA d = cribquantity_test::TotalOnlyFrameInput();
    d.showShotcrete = 1;
    d.mainRebarDiameter = 1;
    d.rebarUnitMass = 0.995;
    d.rebarsPerSide = 2;
    CWakuSuuryouHyouData t = quantityRowsTable(0);
    ASSERT_TRUE(MakeSuuryouHyouData(d, t));
    // 2 × 100 × 2 × 0.995, with L = 98.00 not taken.
    EXPECT_EQ(t.GetItemText(5, 10), "398.00 ");
    EXPECT_EQ(t.GetItemText(5, 4), "98.00 ");
}

TEST(QuantityRowsTest, InnerAreaWithoutDrainCutConcrete)
{
    WAKU_INPUTDATA d = cribquantity_test::HandCheckedFrameInput();
    d.showShotcrete = 0;
    d.showAnchors = 0;
    d.showDrainCut = 0;
    CWakuSuuryouHyouData t = quantityRowsTable(1);
    // Older texts of hidden rows stay; the table never shows them.
    t.SetItemText(3, 6, "old");
    ASSERT_TRUE(MakeSuuryouHyouData(d, t));
    // 350 - 190.5 × 0.2 = 311.9
    EXPECT_EQ(t.GetItemText(3, 13), "A  ＝ Ao-L×b               ＝ 350.00-190.50×0.200");
    EXPECT_EQ(t.GetItemText(5, 13), "311.90 ");
    EXPECT_EQ(t.GetRowUse(6), 0);
    EXPECT_EQ(t.GetItemText(3, 6), "old");
    EXPECT_EQ(t.GetNoteCount(), 1);
}

TEST(QuantityRowsTest, DrainCutConcreteWithOnlyTheTotalTakesLa)
{
    WAKU_INPUTDATA d = cribquantity_test::HandCheckedFrameInput();
    d.separateLengths = 0;
    d.totalLength = 200.5;
    d.verticalLength = kUnsetDouble;
    d.horizontalLength = kUnsetDouble;
    CWakuSuuryouHyouData t = quantityRowsTable(0);
    const CWakuSuuryouHyouData before = t;
    // Without La the drain-cut length would be 190.50 + 9e32 - 12.00.
    EXPECT_EQ(FirstMissingWakuField(d), WakuField::VerticalLength);
    EXPECT_FALSE(MakeSuuryouHyouData(d, t));
    EXPECT_EQ(t, before);

    d.verticalLength = 120.5;
    ASSERT_TRUE(MakeSuuryouHyouData(d, t));
    EXPECT_EQ(d.totalLength, 200.5);
    EXPECT_EQ(t.GetItemText(5, 6), "58.00 ");
    EXPECT_EQ(t.GetItemText(5, 13), "294.50 ");
    EXPECT_EQ(t.GetItemText(3, 2), "Lo ＝ 200.50 m");
    EXPECT_EQ(t.GetRowUse(0), 0);
    EXPECT_EQ(t.GetRowUse(1), 0);
}

TEST(QuantityRowsTest, TheCheckStopsAtTheFirstMissingValue)
{
    struct Case {
        const char* what;
        void (*edit)(WAKU_INPUTDATA&);
        WakuField missing;
    };
    const Case cases[] = {
        {"complete", [](WAKU_INPUTDATA&) {}, WakuField::None},
        {"no La", [](WAKU_INPUTDATA& d) { d.verticalLength = kUnsetDouble; }, WakuField::VerticalLength},
        {"no Lb", [](WAKU_INPUTDATA& d) { d.horizontalLength = kUnsetDouble; }, WakuField::HorizontalLength},
        {"total without Lo",
         [](WAKU_INPUTDATA& d) {
             d.separateLengths = 0;
             d.showDrainCut = 0;
         },
         WakuField::TotalLength},
        {"no N", [](WAKU_INPUTDATA& d) { d.gridPoints = kUnsetInt; }, WakuField::GridPoints},
        {"no b", [](WAKU_INPUTDATA& d) { d.frameWidth = kUnsetInt; }, WakuField::FrameWidth},
        {"no h", [](WAKU_INPUTDATA& d) { d.frameHeight = kUnsetInt; }, WakuField::FrameHeight},
        {"no rebar diameter", [](WAKU_INPUTDATA& d) { d.mainRebarDiameter = -1; }, WakuField::MainRebarDiameter},
        {"rebar diameter past the list", [](WAKU_INPUTDATA& d) { d.mainRebarDiameter = 12; },
         WakuField::MainRebarDiameter},
        {"no Wm", [](WAKU_INPUTDATA& d) { d.rebarUnitMass = kUnsetDouble; }, WakuField::RebarUnitMass},
        {"no Nm", [](WAKU_INPUTDATA& d) { d.rebarsPerSide = kUnsetInt; }, WakuField::RebarsPerSide},
        {"correction without Km",
         [](WAKU_INPUTDATA& d) {
             d.correctionOn = 1;
             d.mortarFactor = 0.1;
             d.formworkFactor = 0.1;
         },
         WakuField::RebarFactor},
        {"correction without K", [](WAKU_INPUTDATA& d) { d.correctionOn = 1; }, WakuField::MortarFactor},
        {"correction but no shotcrete",
         [](WAKU_INPUTDATA& d) {
             d.correctionOn = 1;
             d.showShotcrete = 0;
         },
         WakuField::None},
        {"no main anchor diameter", [](WAKU_INPUTDATA& d) { d.mainAnchorDiameter = -1; },
         WakuField::MainAnchorDiameter},
        {"no main anchor length", [](WAKU_INPUTDATA& d) { d.mainAnchorLength = kUnsetInt; },
         WakuField::MainAnchorLength},
        {"no Na", [](WAKU_INPUTDATA& d) { d.mainAnchors = kUnsetInt; }, WakuField::MainAnchors},
        {"no auxiliary diameter", [](WAKU_INPUTDATA& d) { d.subAnchorDiameter = -1; }, WakuField::SubAnchorDiameter},
        {"no auxiliary length", [](WAKU_INPUTDATA& d) { d.subAnchorLength = kUnsetInt; }, WakuField::SubAnchorLength},
        {"no Nb", [](WAKU_INPUTDATA& d) { d.subAnchors = kUnsetInt; }, WakuField::SubAnchors},
        {"anchors not shown",
         [](WAKU_INPUTDATA& d) {
             d.showAnchors = 0;
             d.subAnchors = kUnsetInt;
         },
         WakuField::None},
        {"no Ao", [](WAKU_INPUTDATA& d) { d.slopeArea = kUnsetDouble; }, WakuField::SlopeArea},
        {"no n", [](WAKU_INPUTDATA& d) { d.gradient = kUnsetDouble; }, WakuField::Gradient},
        {"no Lf", [](WAKU_INPUTDATA& d) { d.deductedLength = kUnsetDouble; }, WakuField::DeductedLength},
        {"drain-cut off, no n",
         [](WAKU_INPUTDATA& d) {
             d.showDrainCut = 0;
             d.gradient = kUnsetDouble;
         },
         WakuField::None},
        {"infinite La", [](WAKU_INPUTDATA& d) { d.verticalLength = std::numeric_limits<double>::infinity(); },
         WakuField::VerticalLength},
        {"NaN Ao", [](WAKU_INPUTDATA& d) { d.slopeArea = std::numeric_limits<double>::quiet_NaN(); },
         WakuField::SlopeArea},
        {"Lb of 1e16 m", [](WAKU_INPUTDATA& d) { d.horizontalLength = 1e16; }, WakuField::HorizontalLength},
        {"negative Lf", [](WAKU_INPUTDATA& d) { d.deductedLength = -12.0; }, WakuField::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WAKU_INPUTDATA d = cribquantity_test::HandCheckedFrameInput();
        c.edit(d);
        EXPECT_EQ(FirstMissingWakuField(d), c.missing);
        const WAKU_INPUTDATA before = d;
        EXPECT_EQ(CheckInputData(d), c.missing == WakuField::None);
        // (NaN is unequal to itself, so that case is left out here.)
        if (c.missing != WakuField::None && !std::isnan(d.slopeArea))
            EXPECT_EQ(d, before);
    }
}

TEST(QuantityRowsTest, RoundingIsHalfUpOnTheDecimals)
{
    EXPECT_EQ(WakuR2(1.005), 1.01);
    EXPECT_EQ(WakuR2(2.344), 2.34);
    EXPECT_EQ(WakuR3(0.0125), 0.013);
    EXPECT_EQ(WakuR3(-0.0125), -0.013);
}

} // namespace
} // namespace tarvek::cad::slope
