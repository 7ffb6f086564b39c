// The report data block: what LoadReportData copies from the body record
// and the result rows, by the cases the pages depend on.

#include "reaction/engine/reports/ReportData.h"

#include "reaction/engine/HanryokuState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::report_data_test {
namespace {

// Direction 1 sections 300 × 400 (d 330), direction 2 250 × 350 (d 280).
HanryokuState SectionBody(std::int16_t buntan)
{
    HanryokuState lib;
    typHanInf& r = lib.HanInf;
    r.Buntan = buntan;
    // The first index is the direction and the second the item: 1 goes to rdB, 2 to rdH and 3 to
    // rdD. The two directions share no value, so a section taken from the wrong one shows.
    r.DanmenKeijou(1, 1) = 300;
    r.DanmenKeijou(1, 2) = 400;
    r.DanmenKeijou(1, 3) = 330;
    r.DanmenKeijou(2, 1) = 250;
    r.DanmenKeijou(2, 2) = 350;
    r.DanmenKeijou(2, 3) = 280;
    return lib;
}

// Index 0 of rdB, rdH and rdD is the shared section, and the block sizes follow it. It comes from
// direction 2 only for Buntan 2; for 0 and 1 it is direction 1's 300 × 400. The share code is
// Buntan plus one.
TEST(ReportDataTest, OnlyDirectionTwoSharingMakesTheSharedSectionDirectionTwos)
{
    struct Case {
        std::int16_t buntan;
        double b0, h0, d0, blockB, blockH;
        std::int16_t shareCode;
    };
    const std::vector<Case> cases = {
        {0, 300, 400, 330, 300, 400, 1}, // both directions
        {1, 300, 400, 330, 300, 400, 2}, // direction 1 only
        {2, 250, 350, 280, 250, 350, 3}, // direction 2 only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buntan);
        const HanryokuState lib = SectionBody(c.buntan);
        ResultReportData d;
        LoadReportData(lib, d);
        EXPECT_EQ(d.rdShareCode, c.shareCode);
        EXPECT_EQ(d.rdB[0], c.b0);
        EXPECT_EQ(d.rdH[0], c.h0);
        EXPECT_EQ(d.rdD[0], c.d0);
        EXPECT_EQ(d.rdBlockB, c.blockB);
        EXPECT_EQ(d.rdBlockH, c.blockH);
        // (1) and (2) are always their own direction's.
        EXPECT_EQ(d.rdB[1], 300);
        EXPECT_EQ(d.rdB[2], 250);
        EXPECT_EQ(d.rdD[2], 280);
    }
}

// One comparison, a against b in direction 1, settles the side for both directions; direction 2 is
// not compared itself. With b1 0.75 above a1 0.5, rdOverhangMax2 is b2 = 0.625. On a tie the a
// side is taken, so rdOverhangMax2 is 0.25 and smaller than rdOverhangMin2.
TEST(ReportDataTest, TheLargerOverhangOfDirectionOneChoosesTheSideOfBoth)
{
    struct Case {
        const char* what;
        float a1, b1, a2, b2;
        double max1, min1, max2, min2;
    };
    const std::vector<Case> cases = {
        {"equal: the a side", 0.5f, 0.5f, 0.25f, 0.625f, 0.5, 0.5, 0.25, 0.625},
        {"a larger", 0.75f, 0.5f, 0.25f, 0.625f, 0.75, 0.5, 0.25, 0.625},
        {"b larger", 0.5f, 0.75f, 0.25f, 0.625f, 0.75, 0.5, 0.625, 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HanryokuState lib;
        typHanInf& r = lib.HanInf;
        // Items: 1 spans, 2 span, 3 overhang a, 4 overhang b, 5 length.
        r.WakuKeijou(1, 1) = 3;
        r.WakuKeijou(2, 1) = 2;
        r.WakuKeijou(1, 2) = 1.5f;
        r.WakuKeijou(1, 3) = c.a1;
        r.WakuKeijou(1, 4) = c.b1;
        r.WakuKeijou(2, 3) = c.a2;
        r.WakuKeijou(2, 4) = c.b2;
        ResultReportData d;
        LoadReportData(lib, d);
        EXPECT_DOUBLE_EQ(d.rdOverhangMax1, c.max1);
        EXPECT_DOUBLE_EQ(d.rdOverhangMin1, c.min1);
        EXPECT_DOUBLE_EQ(d.rdOverhangMax2, c.max2);
        EXPECT_DOUBLE_EQ(d.rdOverhangMin2, c.min2);
        EXPECT_EQ(d.rdSpanCount1, 3);
        EXPECT_EQ(d.rdSpanCount2, 2);
        EXPECT_EQ(d.rdSpan1, 1.5);
        EXPECT_EQ(d.rdHonsuu1, 4); // spans + 1 beams
        // The overhangs under their own letters are copied as entered, whichever side was chosen
        // above.
        EXPECT_DOUBLE_EQ(d.rdOverhangA1, c.a1);
        EXPECT_DOUBLE_EQ(d.rdOverhangB2, c.b2);
    }
}

// A choice of 0 becomes code 1 and a choice of 1 becomes code 2. IsSiji is the exception and keeps
// its -1.
TEST(ReportDataTest, CodesAreTheChoicesPlusOneAndTextsAreCopied)
{
    HanryokuState lib;
    typHanInf& r = lib.HanInf;
    r.Chikumei = "工区A";
    r.Type_Han = 1;
    r.FukitukeZai = "吹付モルタル";
    r.Kouzou = 1;
    r.Type_Haikin = 1;
    r.Type_Danmen = 0;
    r.Hosei = 1;
    r.IsSiji = -1;
    r.SekkeiAnchor = 350.5f;
    lib.CurKasouHariHaba = 1200;
    // The record's results are indexed from 1 by direction. The report triple repeats direction 1
    // at index 0, so 2.5 and 1.25 become 2.5, 2.5, 1.25.
    r.mmaxc[1] = 2.5f;
    r.mmaxc[2] = 1.25f;
    ResultReportData d;
    LoadReportData(lib, d);
    // Result triples: (0) is direction 1's.
    EXPECT_EQ(d.rdMmaxc, (std::array<double, 3>{2.5, 2.5, 1.25}));
    EXPECT_EQ(d.rdChikumei, "工区A");
    EXPECT_EQ(d.rdBodyType, 2);
    EXPECT_EQ(d.rdFrameMaterial, "吹付モルタル"); // the shotcrete frame names its own material
    EXPECT_EQ(d.rdStructCode, 2);                 // elastic floor
    EXPECT_EQ(d.rdRebarCode, 2);                  // double reinforcement
    EXPECT_EQ(d.rdSectionCode, 1);
    EXPECT_EQ(d.rdHoseiCode, 2);
    EXPECT_EQ(d.rdIsSiji, -1);
    EXPECT_DOUBLE_EQ(d.rdTd, 350.5);
    EXPECT_EQ(d.rdVirtualBeamWidth, 1200);

    // The second load goes into the same block and must replace the earlier material. FukitukeZai
    // is still filled, but body type 0 does not use it.
    r.Type_Han = 0;
    LoadReportData(lib, d);
    EXPECT_EQ(d.rdFrameMaterial, "コンクリート");
}

// Reading stops where the number ends, so "125 (3)" gives 125 in spite of the space, and text that
// does not begin with a number gives 0.
TEST(ReportDataTest, ListSpacingIsTheLeadingNumberOfTheText)
{
    struct Case {
        const char* text;
        double spacing;
    };
    const std::vector<Case> cases = {
        {"150(2)", 150},   {"125 (3)", 125}, {"配置不可", 0},
        {" 配置不可 ", 0}, {"", 0},          {"200", 200}, // no bracket: the number as it stands
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListSpacing(c.text), c.spacing) << c.text;

    // The rows: (0) and (1) from direction 1, (2) from direction 2.
    HanryokuState lib;
    ResultReportData d;
    // The spacing texts are an input kept in the report block itself, not in the body state, so
    // they must be filled before LoadReportData. PrnHaikin[0] holds direction 1 and PrnHaikin[1]
    // direction 2.
    d.PrnHaikin[0].List[0].SpacingText = "150(2)";
    d.PrnHaikin[1].List[0].SpacingText = "配置不可";
    d.PrnHaikin[1].List[11].SpacingText = "250";
    LoadReportData(lib, d);
    EXPECT_EQ(d.rdListSpacing[0], (std::array<double, 3>{150, 150, 0}));
    // Direction 1 has no text in this row, which counts as 0 like the text without a number.
    EXPECT_EQ(d.rdListSpacing[11], (std::array<double, 3>{0, 0, 250}));
}

} // namespace
} // namespace tarvek::reaction::bodyreports::report_data_test
