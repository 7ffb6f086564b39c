// The common pages' values read from a filled report data block: which
// beam direction's chosen row each slot takes, the force and area triples
// as the block holds them, the stirrup result of a row without a working
// spacing.

#include "reaction/engine/reports/CommonPagesSource.h"

#include "reaction/engine/HanryokuState.h"

#include <gtest/gtest.h>

namespace tarvek::reaction::bodyreports {
namespace {

PrnHaikinChosen ChosenRow(const char* bar, float sigmaS, std::int16_t spacing, bool passes)
{
    PrnHaikinChosen c;
    c.TensionName = bar;
    c.TensionCount = 3;
    c.As = 3.801f;
    c.CompressionName = "D10";
    c.CompressionCount = 2;
    c.As2 = 1.427f;
    c.SigmaS = sigmaS;
    c.SigmaS2 = 41.5f;
    c.SigmaC = 52.3f;
    c.TauC = 0.25f;
    c.TauO = 3.4f;
    c.StirrupName = "D10";
    c.StirrupSpacing = spacing;
    c.ShearReinforced = spacing != 0;
    c.OverallPasses = passes;
    return c;
}

ResultReportData Block(std::int16_t shareCode)
{
    ResultReportData d;
    d.rdChikumei = "北地区";
    d.rdSokusenmei = "No.3";
    d.rdBikou = "試験";
    d.rdFrameMaterial = "現場打ちコンクリート";
    d.rdSigmaCk = 18;
    d.rdSigmaCa = 60;
    d.rdTauCa = 0.39;
    d.rdTauOa = 1.2;
    d.rdSigmaSa = 1600;
    d.rdRebarCode = 2;
    d.rdSectionCode = 1;
    d.rdShareCode = shareCode;
    d.rdMmax = {2.5, 2.4, 1.1};
    d.rdSmax = {5.5, 5.3, 2.2};
    d.rdAs1 = {1.25, 1.25, 0.61};
    d.rdAs2 = {0.4, 0.4, 0.2};
    d.PrnHaikin[0].Chosen = ChosenRow("D13", 1210.0f, 150, true);
    d.PrnHaikin[1].Chosen = ChosenRow("D16", 980.0f, 0, false);
    return d;
}

TEST(CommonPagesSource, CopiesTheBodyTextsAllowablesAndSelectors)
{
    const CommonPagesValues v = CommonPagesValuesOf(Block(1));
    EXPECT_EQ(v.Chikumei, "北地区");
    EXPECT_EQ(v.Sokusenmei, "No.3");
    EXPECT_EQ(v.Bikou, "試験");
    EXPECT_EQ(v.WakuzaiName, "現場打ちコンクリート");
    EXPECT_DOUBLE_EQ(v.SigmaCk, 18);
    EXPECT_DOUBLE_EQ(v.SigmaCa, 60);
    EXPECT_DOUBLE_EQ(v.TauCa, 0.39);
    EXPECT_DOUBLE_EQ(v.TauOa, 1.2);
    EXPECT_DOUBLE_EQ(v.SigmaSa, 1600);
    EXPECT_EQ(v.Haikin, 2);
    EXPECT_EQ(v.Danmen, 1);
    EXPECT_EQ(v.Buntan, 1);
}

// Each slot: forces and areas from the block's triples entry by entry, the
// stresses from the direction the slot stands for.
TEST(CommonPagesSource, SlotsTakeTheirDirection)
{
    struct Case {
        std::int16_t shareCode;
        std::size_t slot;
        double mmax, smax, as1, as2;
        const char* bar; // of the chosen row the slot reads
        double sigmaS;
        bool ok;
    };
    const Case cases[] = {{1, 0, 2.5, 5.5, 1.25, 0.4, "D13", 1210.0, true},  // both directions: [0] is direction 1
                          {2, 0, 2.5, 5.5, 1.25, 0.4, "D13", 1210.0, true},  // direction 1 alone
                          {3, 0, 2.5, 5.5, 1.25, 0.4, "D16", 980.0, false},  // direction 2 alone: [0] is direction 2
                          {1, 1, 2.4, 5.3, 1.25, 0.4, "D13", 1210.0, true},  // direction 1
                          {3, 2, 1.1, 2.2, 0.61, 0.2, "D16", 980.0, false}}; // direction 2
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "share " << c.shareCode << " slot " << c.slot);
        const CommonPagesValues v = CommonPagesValuesOf(Block(c.shareCode));
        const CommonSlotValues& s = v.Slots[c.slot];
        EXPECT_DOUBLE_EQ(s.Mmax, c.mmax);
        EXPECT_DOUBLE_EQ(s.Smax, c.smax);
        EXPECT_DOUBLE_EQ(s.As1, c.as1);
        EXPECT_DOUBLE_EQ(s.As2, c.as2);
        EXPECT_EQ(s.TensionName, c.bar);
        EXPECT_FLOAT_EQ(static_cast<float>(s.SigmaS), static_cast<float>(c.sigmaS));
        EXPECT_EQ(s.SectionOk, c.ok);
    }
}

TEST(CommonPagesSource, ChosenRowGivesRebarStressesAndStirrup)
{
    const CommonPagesValues v = CommonPagesValuesOf(Block(1));
    const CommonSlotValues& one = v.Slots[1];
    EXPECT_EQ(one.TensionCount, 3);
    EXPECT_FLOAT_EQ(static_cast<float>(one.TensionArea), 3.801f);
    EXPECT_EQ(one.CompressionName, "D10");
    EXPECT_EQ(one.CompressionCount, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(one.CompressionArea), 1.427f);
    EXPECT_FLOAT_EQ(static_cast<float>(one.SigmaSdash), 41.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(one.SigmaC), 52.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(one.TauC), 0.25f);
    EXPECT_FLOAT_EQ(static_cast<float>(one.TauO), 3.4f);
    EXPECT_EQ(one.StirrupName, "D10");
    EXPECT_EQ(one.StirrupResult, 1);
    EXPECT_DOUBLE_EQ(one.StirrupSpacing, 150);
    EXPECT_TRUE(one.StirrupNote);
    // No working spacing: the page prints "不可".
    EXPECT_EQ(v.Slots[2].StirrupResult, 0);
    EXPECT_FALSE(v.Slots[2].StirrupNote);
}

TEST(CommonPagesSource, StateOverloadReadsItsBlock)
{
    HanryokuState lib;
    lib.ReportData = Block(3);
    EXPECT_EQ(CommonPagesValuesOf(lib).Slots[0].TensionName, "D16");
}

} // namespace
} // namespace tarvek::reaction::bodyreports
