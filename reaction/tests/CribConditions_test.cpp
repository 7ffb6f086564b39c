// The crib-frame report's opening chapters on the recording page-form driver:
// page choice by the body's switches, the fields each page receives with its
// pictures, the sheet flow of chapters 111/113, and the moment and shear
// pages of both beam models, in both unit systems where they differ.

#include "reaction/engine/reports/PrnNoriConditions.h"
#include "reaction/tests/RecordingReportDrivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::cribconditionstest {
namespace {

using recording::Log;

// The field lines of the log that begin with `head` ("num l1a=").
std::vector<std::string> Lines(const Log& log, const std::string& head)
{
    // Order and repeats are kept, so a caller can tell from the size whether a field was written
    // once, twice or not at all.
    std::vector<std::string> out;
    for (const auto& line : log)
        if (line.rfind(head, 0) == 0)
            out.push_back(line);
    return out;
}

bool Has(const Log& log, const std::string& line)
{
    // The whole line has to match, format in brackets included; a right value with a wrong format
    // is not found.
    return std::find(log.begin(), log.end(), line) != log.end();
}

bool Names(const Log& log, const std::string& name)
{
    for (const auto& line : log) {
        const auto space = line.find(' ');
        const auto eq = line.find('=');
        if (space != std::string::npos && eq != std::string::npos && line.substr(space + 1, eq - space - 1) == name)
            return true;
    }
    return false;
}

// Holds everything a writer needs: the recording driver, the report state and the chapter values.
// The log is declared before the driver because the driver is built on it.
struct Writing {
    Log log;
    recording::RecordingPrnRtn rtn{log};
    ReportState state;
    NoriChapterValues v;
    Writing()
    {
        state.FormPath = "F/";
        state.ChapterNo = 5;
        state.BodyName = "のり枠";
        state.PlateName = "のり枠";
        v.FrameMaterial = "コンクリート";
    }
    // The log is cleared on each call and returned as a copy, while state and values stay. A test
    // can therefore change one switch and write again, comparing the new log with one it kept.
    Log Write(const std::function<void(NoriChapterContext&)>& writer)
    {
        log.clear();
        NoriChapterContext c{rtn, state, v};
        writer(c);
        return log;
    }
};

// A continuous beam of two spans of 2.00 m in both directions, overhangs
// 0.50/0.40 m, all forces distinct.
Writing TwoSpans()
{
    // Index 1 is the vertical beam with spans of 2.00 m, index 2 the horizontal one with 2.50 m.
    // Since no two forces are equal, a value in the log shows which field it was taken from.
    Writing r;
    r.v.Spans = {0, 2, 2};
    r.v.L = {0, 2.0, 2.5};
    r.v.La = {0, 0.5, 0.6};
    r.v.Lb = {0, 0.4, 0.3};
    r.v.W = {0, 12.5, 13.5};
    r.v.Mmax = {7.5, 5.25, 6.25};
    r.v.Smax = {17.5, 15.5, 16.5};
    r.v.Mmaxc = {0, 5.1, 6.1};
    r.v.Mmaxa = {0, 5.2, 6.2};
    r.v.Smaxc = {0, 15.1, 16.1};
    r.v.Smaxa = {0, 15.2, 16.2};
    return r;
}

// Two spans, shear at the support, moment coefficient choice 1 and shear
// choice 0: the worked page N142_13 with 1/10 and 5/8.
TEST(CribConditionsMoments, TwoSpansPrintsN142_13WithOneTenthAndFiveEighths)
{
    // The same lines are expected in both unit systems, since a "unit" line records the value as
    // given together with both formats.
    for (std::int16_t unit : {1, 2}) {
        Writing r = TwoSpans();
        r.state.PrintUnit = unit;
        r.v.Type_Mmax = 1;
        r.v.Type_Smax = 0;
        const Log log = r.Write([](NoriChapterContext& c) { Write142_1(c); });
        EXPECT_EQ(log.front(), "start F/N142_13.jfm ");
        EXPECT_TRUE(Has(log, "unit MmaxC=5.1 [##0.000|###0.00]"));
        EXPECT_TRUE(Has(log, "unit MmaxA=5.2 [##0.000|###0.00]"));
        EXPECT_TRUE(Has(log, "unit SmaxC=15.1 [##0.000|###0.00]"));
        EXPECT_TRUE(Has(log, "unit SmaxA=15.2 [##0.000|###0.00]"));
        // Two or more spans have no second overhang shear: left unwritten.
        EXPECT_FALSE(Names(log, "SmaxAdash"));
        // The coefficients are printed as separate numerator and denominator fields. The moment
        // choice 1 gives 1/10 and the shear choice 0 gives 5/8 for two spans.
        EXPECT_TRUE(Has(log, "num Mnume=1 [#0]"));
        EXPECT_TRUE(Has(log, "num Mdeno=10 [#0]"));
        EXPECT_TRUE(Has(log, "num Snume=5 [#0]"));
        EXPECT_TRUE(Has(log, "num Sdeno=8 [#0]"));
        EXPECT_TRUE(Has(log, "text 節=５"));
        EXPECT_TRUE(Has(log, "num l1=2 [#0.00]"));
        EXPECT_TRUE(Has(log, "unit w1=12.5 [##0.000|#0.00]"));
        EXPECT_TRUE(Has(log, "unit Smax1=15.5 [##0.000|###0.00]"));
        EXPECT_TRUE(Has(log, "unit Mmax1=5.25 [##0.000|###0.00]"));
        // No shear position is set, so x has to be missing; the heading field belongs to the pages
        // of the horizontal beams and the summary.
        EXPECT_FALSE(Names(log, "x"));
        EXPECT_FALSE(Names(log, "段"));
        EXPECT_TRUE(Has(log, "label （tf）"));
        EXPECT_TRUE(Has(log, "label （tf・m）"));
        EXPECT_TRUE(Has(log, "ell エル"));
        EXPECT_EQ(log[log.size() - 2], "end");
        EXPECT_EQ(log.back(), "break");
    }
}

TEST(CribConditionsMoments, SpansChooseThePageAndTheForceFields)
{
    // The number of spans is a double because a fractional value is a case of its own. Entries in
    // present are whole log lines, those in absent are bare field names.
    struct Case {
        double spans;
        double smaxX;
        std::string page;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The last page digit is the number of spans plus one, up to three spans. The force fields
    // shift with it: without a span the values 5.1 and 15.1, otherwise used for MmaxC and SmaxC,
    // go to MmaxA and SmaxA. With one span 15.1 still goes to SmaxA, and 15.2 becomes SmaxAdash.
    const std::vector<Case> cases = {
        {0,
         0,
         "N142_11",
         {"unit MmaxA=5.1 [##0.000|###0.00]", "unit SmaxA=15.1 [##0.000|###0.00]"},
         {"MmaxC", "SmaxC", "SmaxAdash"}},
        {1,
         0,
         "N142_12",
         {"unit MmaxC=5.1 [##0.000|###0.00]", "unit MmaxA=5.2 [##0.000|###0.00]", "unit SmaxA=15.1 [##0.000|###0.00]",
          "unit SmaxAdash=15.2 [##0.000|###0.00]"},
         {"SmaxC"}},
        {3, 0, "N142_14", {"unit SmaxC=15.1 [##0.000|###0.00]"}, {"SmaxAdash"}},
        // five spans: digit 6 (there is no 5) and the "any other" coefficients
        {5, 0, "N142_16", {"num Mdeno=9 [#0]", "num Snume=3 [#0]", "num Sdeno=5 [#0]"}, {"SmaxAdash"}},
        // a spans value that is not whole is "any other"
        {2.5, 0, "N142_16", {"num Mdeno=9 [#0]"}, {"SmaxAdash"}},
        // a shear position moves to the second family and prints x
        {2, 0.35, "N142_23", {"num x=0.35 [0.000]"}, {"SmaxAdash"}},
    };
    // Only index 1 is changed, the vertical beam that Write142_1 reads.
    for (const auto& k : cases) {
        Writing r = TwoSpans();
        r.v.Spans[1] = k.spans;
        r.v.SmaxX[1] = k.smaxX;
        const Log log = r.Write([](NoriChapterContext& c) { Write142_1(c); });
        SCOPED_TRACE(k.page + " spans " + std::to_string(k.spans));
        EXPECT_EQ(log.front(), "start F/" + k.page + ".jfm ");
        for (const auto& line : k.present)
            EXPECT_TRUE(Has(log, line)) << line;
        for (const auto& name : k.absent)
            EXPECT_FALSE(Names(log, name)) << name;
    }
}

// The larger overhang is printed in the first place and takes its label along, so with a = 0.4 and
// b = 0.7 the page shows 0.7 first, labelled 1ｂ, and AorB names B. The order changes only when b
// is strictly larger.
TEST(CribConditionsMoments, OverhangsLargerFirst)
{
    struct Case {
        double a, b;
        std::string first, second, la, lb, aorb;
    };
    const std::vector<Case> cases = {
        {0.5, 0.5, "0.5", "0.5", "1ａ", "1ｂ", "A"}, // equal: a stays first
        {0.4, 0.7, "0.7", "0.4", "1ｂ", "1ａ", "B"},
        {0.7, 0.4, "0.7", "0.4", "1ａ", "1ｂ", "A"},
    };
    for (const auto& k : cases) {
        Writing r = TwoSpans();
        r.v.La[1] = k.a;
        r.v.Lb[1] = k.b;
        const Log log = r.Write([](NoriChapterContext& c) { Write142_1(c); });
        EXPECT_TRUE(Has(log, "num l1a=" + k.first + " [#0.00]"));
        EXPECT_TRUE(Has(log, "num l1b=" + k.second + " [#0.00]"));
        EXPECT_TRUE(Has(log, "text LsoeA=" + k.la));
        EXPECT_TRUE(Has(log, "text LsoeB=" + k.lb));
        EXPECT_TRUE(Has(log, "text AorB=" + k.aorb));
    }
}

TEST(CribConditionsMoments, HorizontalBeamsPage)
{
    struct Case {
        std::int16_t buntan;
        std::string dan, kakko;
    };
    // With Buntan 2 the horizontal beams are the only ones, so their page opens section 5.2 and
    // counts as (1). With 0 it follows the vertical beams' page, so the heading is written as an
    // empty text and the number is (2).
    for (const auto& k : std::vector<Case>{{2, "５．２ 最大曲げモーメント・最大せん断力", "(1)"}, {0, "", "(2)"}}) {
        Writing r = TwoSpans();
        r.v.Buntan = k.buntan;
        const Log log = r.Write([](NoriChapterContext& c) { Write142_3(c); });
        EXPECT_EQ(log.front(), "start F/N142_33.jfm ");
        EXPECT_TRUE(Has(log, "text 段=" + k.dan));
        EXPECT_TRUE(Has(log, "text カッコ=" + k.kakko));
        EXPECT_TRUE(Has(log, "num l2a=0.6 [#0.00]"));
        EXPECT_TRUE(Has(log, "text LsoeA=2ａ"));
        EXPECT_TRUE(Has(log, "num l2=2.5 [0.00]"));
        EXPECT_TRUE(Has(log, "unit w2=13.5 [0.000|#0.00]"));
        EXPECT_TRUE(Has(log, "unit Mmax2=6.25 [##0.000|###0.00]"));
    }
}

// Moment and shear choices are looked up separately. Choice 2 follows the number of spans, giving
// 1/8, 1/10 and 3/28 for moments at 2, 3 and 4 spans, while choice 1 gives 1/10 for both 2 and 4.
// A choice outside 0 to 2 writes neither part of the fraction.
TEST(CribConditionsMoments, CoefficientTable)
{
    struct Case {
        double spans;
        std::int16_t tm, ts;
        std::string m, s; // "n/d", empty for unwritten
    };
    const std::vector<Case> cases = {
        {2, 0, 0, "1/8", "5/8"},  {2, 2, 2, "1/8", "5/8"}, {2, 1, 1, "1/10", "3/5"},
        {3, 2, 2, "1/10", "3/5"}, {4, 0, 1, "1/9", "3/5"}, {4, 1, 2, "1/10", "17/28"},
        {4, 2, 0, "3/28", "3/5"}, {4, 3, 3, "", ""},       {2, -1, 5, "", ""},
    };
    for (const auto& k : cases) {
        Writing r = TwoSpans();
        r.v.Spans[2] = k.spans;
        r.v.Type_Mmax = k.tm;
        r.v.Type_Smax = k.ts;
        // Direction 2 is passed, which is why the case's number of spans goes into Spans[2].
        const Log log = r.Write([](NoriChapterContext& c) {
            std::int16_t d = 2;
            SetBeamCoefficients(c, d);
        });
        // Puts the two fields back together as a fraction. Both missing gives an empty string, as
        // the table expects for an unknown choice; one missing or one written twice gives "?",
        // which equals no expected entry.
        auto pair = [&](const std::string& n, const std::string& d) -> std::string {
            auto a = Lines(log, "num " + n + "=");
            auto b = Lines(log, "num " + d + "=");
            if (a.empty() && b.empty())
                return "";
            if (a.size() != 1 || b.size() != 1)
                return "?";
            // Cuts the value out between the equals sign and the next space: "num Mdeno=10 [#0]"
            // gives "10".
            auto value = [](const std::string& line) {
                return line.substr(line.find('=') + 1, line.find(' ', line.find('=')) - line.find('=') - 1);
            };
            return value(a[0]) + "/" + value(b[0]);
        };
        SCOPED_TRACE(std::to_string(k.spans) + " " + std::to_string(k.tm) + " " + std::to_string(k.ts));
        EXPECT_EQ(pair("Mnume", "Mdeno"), k.m);
        EXPECT_EQ(pair("Snume", "Sdeno"), k.s);
    }
}

TEST(CribConditionsMoments, SummaryAndMmaxLabel)
{
    // The log is compared as a whole, so an extra field or a changed order fails too. The values
    // come from index 0, the governing forces, and MmaxHosei 1 turns the label into M'max.
    Writing r = TwoSpans();
    r.v.MmaxHosei = 1;
    const Log log = r.Write([](NoriChapterContext& c) { WriteN142_5(c); });
    EXPECT_EQ(log, (Log{"start F/N142_5.jfm ", "text 段=(3) 設計断面力（縦梁、横梁のうち大きい方の値を用いる）",
                        "unit Mmax=7.5 [##0.000|###0.00]", "unit Smax=17.5 [##0.000|###0.00]", "text Mmax名=M'max",
                        "label （tf）", "label （tf・m）", "end", "break"}));
}

// After beams that were numbered sections of chapter 5 (the blocks' 5.1 and
// 5.2) the governing forces are its section 3, in both targets' numbering.
TEST(CribConditionsMoments, SummaryAfterNumberedSectionsIsTheNextSection)
{
    Writing r = TwoSpans();
    const Log log = r.Write([](NoriChapterContext& c) { WriteN142_5(c, 3); });
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "text 段=５．３ 設計断面力（縦梁、横梁のうち大きい方の値を用いる）");
    // The last argument true gives the heading with half-width digits, "5.3", where the page above
    // has full-width ones. Section 0 means that the beams were not numbered sections, and the
    // heading falls back to "(3)".
    EXPECT_EQ(GoverningForcesHeading(5, 3, true), "5.3　設計断面力（縦梁、横梁のうち大きい方の値を用いる）");
    EXPECT_EQ(GoverningForcesHeading(5, 0, true), "(3) 設計断面力（縦梁、横梁のうち大きい方の値を用いる）");
}

// An elastic-foundation crib with 1/beta 1.25 m.
Writing ElasticFoundation()
{
    // Each beam has one overhang longer than 1/beta and one shorter: 1.5 and 1.0 for the vertical,
    // 0.8 and 1.3 for the horizontal. InvBeta is set directly and not worked out from Beta.
    Writing r;
    r.v.Kouzou = 1;
    r.v.Td = 300;
    r.v.La = {0, 1.5, 0.8};
    r.v.Lb = {0, 1.0, 1.3};
    r.v.InvBeta = 1.25;
    r.v.BuntanRitsu = {0, 0.6, 0.4};
    r.v.P = {0, 110.5, 80.25};
    r.v.Beta = {0, 0.8, 0.9};
    r.v.H = {0, 300, 400};
    r.v.Mmax = {30.5, 31.5, 32.5};
    r.v.Smax = {40.5, 41.5, 42.5};
    r.v.MmaxHoseiMae = {0, 35.1, 36.1};
    r.v.MmaxHoseichiHari = {0, 2.5, 3.5};
    r.v.MmaxHoseichi10 = {0, 2.5, 4.5};
    r.v.MmaxHoseichi = {0, 2.25, 3.25};
    return r;
}

TEST(CribConditionsElastic, NS141OverhangsLongerThanOneOverBetaPrintOneOverBeta)
{
    // Each overhang is limited to 1.25, so 1.5 and 1.3 both print as 1.25 while 1.0 and 0.8 stay.
    // Unlike the continuous beam's pages, the larger one is not moved to the front: l2a remains
    // 0.8 beside l2b with 1.25.
    Writing r = ElasticFoundation();
    const Log log = r.Write([](NoriChapterContext& c) { WriteNS141(c); });
    EXPECT_EQ(log.front(), "start F/NS141_2.jfm ");
    EXPECT_TRUE(Has(log, "num l1a=1.25 [#0.00]"));
    EXPECT_TRUE(Has(log, "num l1b=1 [#0.00]"));
    EXPECT_TRUE(Has(log, "num l2a=0.8 [#0.00]"));
    EXPECT_TRUE(Has(log, "num l2b=1.25 [#0.00]"));
    EXPECT_TRUE(Has(log, "num 1／β=1.25 [#0.00]"));
    EXPECT_TRUE(Has(log, "num Dv=0.6 [0.000]"));
    EXPECT_TRUE(Has(log, "unit p2=80.25 [##0.000|###0.00]"));
    EXPECT_TRUE(Has(log, "text Td名=Td"));

    // KajuuBuntan selects the form, and the one for 2 receives neither the overhangs nor p2. For 3
    // the log stays empty, so not even a page break is written.
    r.v.KajuuBuntan = 2;
    const Log two = r.Write([](NoriChapterContext& c) { WriteNS141(c); });
    EXPECT_EQ(two.front(), "start F/NS141_4.jfm ");
    EXPECT_FALSE(Names(two, "l1a"));
    EXPECT_FALSE(Names(two, "p2"));
    r.v.KajuuBuntan = 3; // no page for it
    EXPECT_TRUE(r.Write([](NoriChapterContext& c) { WriteNS141(c); }).empty());
}

// Without the reduction the page is NS142_3, even if the limit switch is set. With it, the limit
// switch decides between NS142_1 and NS142_2. The heading is made of chapter, sub-section and beam
// name.
TEST(CribConditionsElastic, NS142ReductionPages)
{
    struct Case {
        std::int16_t hosei, limit, k, sub;
        std::string page, dan;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 2, "NS142_1", "５．２ 縦"},
        {1, 0, 2, 3, "NS142_2", "５．３ 横"},
        {0, 1, 0, 2, "NS142_3", "５．２ "},
    };
    for (const auto& k : cases) {
        Writing r = ElasticFoundation();
        r.v.MmaxHosei = k.hosei;
        r.v.MmaxHoseiLimit = k.limit;
        std::int16_t slot = k.k, sub = k.sub;
        const Log log = r.Write([&](NoriChapterContext& c) { WriteNS142(c, slot, sub); });
        SCOPED_TRACE(k.page);
        EXPECT_EQ(log.front(), "start F/" + k.page + ".jfm ");
        EXPECT_TRUE(Has(log, "text 段=" + k.dan));
        // Slot 0 has no beam of its own and prints the force of the vertical one, 110.5, not the 0
        // that stands at index 0.
        EXPECT_TRUE(Has(log, "unit p=" + std::string(k.k == 2 ? "80.25" : "110.5") + " [##0.000|###0.00]"));
        // hmm and Mdashmax belong to the reduction, and ΔMdash to the limit as well. The third
        // case has the limit without the reduction, so all three must be missing.
        EXPECT_EQ(Names(log, "hmm"), k.hosei == 1);
        EXPECT_EQ(Names(log, "ΔMdash"), k.hosei == 1 && k.limit == 1);
        EXPECT_EQ(Names(log, "Mdashmax"), k.hosei == 1);
    }
    // slot 1: ΔM' equal to ΔM'' prints "＞"; slot 2: smaller prints "≦"
    Writing r = ElasticFoundation();
    // The fixture gives 2.5 against 2.5 in slot 1 and 3.5 against 4.5 in slot 2, so one object
    // covers the equal case and the smaller one.
    r.v.MmaxHosei = 1;
    r.v.MmaxHoseiLimit = 1;
    std::int16_t one = 1, two = 2, sub = 2;
    EXPECT_TRUE(Has(r.Write([&](NoriChapterContext& c) { WriteNS142(c, one, sub); }), "text 比較1=＞"));
    const Log log = r.Write([&](NoriChapterContext& c) { WriteNS142(c, two, sub); });
    EXPECT_TRUE(Has(log, "text 比較1=≦"));
    // The same height is printed twice, as 400 in millimetres and as 0.4 in metres.
    EXPECT_TRUE(Has(log, "num hmm=400 [###0]"));
    EXPECT_TRUE(Has(log, "num hm=0.4 [0.000]"));
    // With the reduction on, Mdashmax receives the design moment 32.5 from Mmax[2], and the field
    // Mmax receives the moment before the reduction, 36.1 from MmaxHoseiMae[2].
    EXPECT_TRUE(Has(log, "unit Mdashmax=32.5 [##0.000|###0.00]"));
    EXPECT_TRUE(Has(log, "unit Mmax=36.1 [##0.000|###0.00]"));
}

// A shear position above 0 selects NS143_2, where x and β are printed: the 0.8 of the fixture
// appears as 80 in unit system 1, per metre against per centimetre scaled by ten thousand being no
// concern of this check, and as 0.8 in system 2.
TEST(CribConditionsElastic, NS143BetaTimesHundredInGravitationalUnits)
{
    struct Case {
        std::int16_t unit;
        std::string beta;
    };
    for (const auto& k : std::vector<Case>{{1, "num β=80 [##0.00]"}, {2, "num β=0.8 [##0.00]"}}) {
        Writing r = ElasticFoundation();
        r.state.PrintUnit = k.unit;
        r.v.SmaxX = {0, 0.45, 0};
        std::int16_t slot = 1;
        const Log log = r.Write([&](NoriChapterContext& c) { WriteNS143(c, slot); });
        EXPECT_EQ(log.front(), "start F/NS143_2.jfm ");
        EXPECT_TRUE(Has(log, k.beta));
        EXPECT_TRUE(Has(log, "num x=0.45 [0.000]"));
        EXPECT_TRUE(Has(log, "unit Smax=41.5 [##0.000|###0.00]"));
    }
    // The second object has no shear position, so slot 2 gets NS143_1, which has no β field.
    Writing r = ElasticFoundation();
    std::int16_t slot = 2;
    const Log log = r.Write([&](NoriChapterContext& c) { WriteNS143(c, slot); });
    EXPECT_EQ(log.front(), "start F/NS143_1.jfm ");
    EXPECT_FALSE(Names(log, "β"));
}

TEST(CribConditionsDesign, Chapter111PagesAndTheChapter113Position)
{
    // The calculated member: the body word with the crib frame's kind (site
    // cast 0, shotcrete 1); another body's word (2, a flat plate block on an
    // elastic floor) tells its kind itself.
    struct Case {
        std::int16_t kouzou, buntan, typeW, typeHan;
        std::string page, at, line1, member;
        bool ell;
    };
    // The position depends on how much the page before it takes up: 17500 after N111_1, 12500
    // after N111_0 with both directions, and 12000 for a single direction and for the
    // elastic-foundation pages.
    const std::vector<Case> cases = {
        {0, 0, 1, 0, "N111_1", "17500", "アンカー１本あたりの荷重を負担するのり枠面積で均等配分する。",
         "のり枠（現場打コンクリート枠）", true},
        {0, 0, 0, 1, "N111_1", "17500", "アンカー１本あたりの荷重を負担するのり枠長で均等配分する。",
         "のり枠（吹付枠）", true},
        {0, 0, 3, 0, "N111_0", "12500", "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。",
         "のり枠（現場打コンクリート枠）", false},
        {0, 1, 0, 1, "N111_0", "12000", "応力計算は縦梁において行うものとする。", "のり枠（吹付枠）", false},
        {1, 0, 1, 0, "NS111_0", "12000", "梁に作用する集中荷重を縦横２方向の梁で負担する。この際各々の梁に作用する力",
         "のり枠（現場打コンクリート枠）", false},
        {1, 2, 0, 2, "NS111_0", "12000", "作用荷重は横梁の１方向で負担する。", "のり枠", false},
    };
    for (const auto& k : cases) {
        Writing r;
        r.v.Kouzou = k.kouzou;
        r.v.Buntan = k.buntan;
        r.v.Type_w = k.typeW;
        r.v.Type_Han = k.typeHan;
        const Log log = r.Write([](NoriChapterContext& c) { Write111(c); });
        SCOPED_TRACE(k.page + " " + k.line1);
        EXPECT_EQ(log.front(), "start F/" + k.page + ".jfm ");
        EXPECT_TRUE(Has(log, "text 枠1=のり枠工の設計計算"));
        EXPECT_TRUE(Has(log, "text 部材名=" + k.member));
        EXPECT_TRUE(Has(log, "text 荷重負担1=" + k.line1));
        EXPECT_EQ(Has(log, "ell エル"), k.ell);
        const auto at = std::find(log.begin(), log.end(), "start F/N113.jfm  -1 " + k.at);
        // Stops here if chapter 113 was not found, as the next check steps back from this
        // iterator.
        ASSERT_NE(at, log.end());
        EXPECT_EQ(*(at - 1), "end");
        EXPECT_EQ(log[log.size() - 2], "end");
        EXPECT_EQ(log.back(), "break");
        // Both forms share one sheet: the first is ended without a page break, and the single
        // break comes after the second.
        EXPECT_EQ(std::count(log.begin(), log.end(), "break"), 1);
    }
}

// The sentence is split over four fixed fields, and unused ones are still written as empty text. A
// direction switch of 1 spreads one anchor's force over the span length, 0 spreads the total over
// the length of the frame; with both directions loaded each beam has its own line.
TEST(CribConditionsDesign, LoadSharingLinesOfOneDirection)
{
    Writing r;
    r.v.Buntan = 2;
    r.v.Type_lw = 1;
    const Log log = r.Write([](NoriChapterContext& c) { Write111(c); });
    EXPECT_TRUE(Has(log, "text 荷重負担2=ただし、アンカー荷重は横梁の１方向の梁で負担するものとし、作用荷重は、連続"));
    EXPECT_TRUE(Has(log, "text 荷重負担3=梁と考え、１本のアンカー力をスパン長で均等配分する。"));
    EXPECT_TRUE(Has(log, "text 荷重負担4="));

    r.v.Buntan = 0;
    r.v.Type_w = 2;
    r.v.Type_lh = 1;
    r.v.Type_lw = 0;
    const Log both = r.Write([](NoriChapterContext& c) { Write111(c); });
    EXPECT_TRUE(Has(both, "text 荷重負担2=ただし、アンカー荷重は縦梁、あるいは横梁の１方向の梁で負担するものとし、"));
    EXPECT_TRUE(Has(both, "text 荷重負担3=縦梁への作用荷重は、連続梁と考え、１本のアンカー力をスパン長で均等配分し、"));
    EXPECT_TRUE(Has(both, "text 荷重負担4=横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。"));

    r.v.Type_w = 7; // outside the table: empty lines, the pages still print
    const Log odd = r.Write([](NoriChapterContext& c) { Write111(c); });
    EXPECT_TRUE(Has(odd, "text 荷重負担1="));
    EXPECT_TRUE(Has(odd, "start F/N111_1.jfm "));
}

TEST(CribConditionsDesign, LimitStatePrintsN113SeinouWithoutFields)
{
    Writing r;
    r.v.WakuCalcType = 0;
    long at = 12000;
    // The complete log is compared: the page is started at the given position and ended, with no
    // field and no page break. The break is left to the caller, here Write111.
    EXPECT_EQ(r.Write([&](NoriChapterContext& c) { Write113(c, at); }),
              (Log{"start F/N113Seinou.jfm  -1 12000", "end"}));
    r.v.WakuCalcType = 1;
    // Type_Han 2 is the plate, which gets the wording for a reaction body and the punching shear
    // line. For the crib frame that line is written as empty text.
    r.v.Type_Han = 2;
    const Log plate = r.Write([&](NoriChapterContext& c) { Write113(c, at); });
    EXPECT_TRUE(Has(plate, "text Text1=許容応力度設計法(仕様規定型)にて、反力体の安全性を検討する。"));
    EXPECT_TRUE(Has(plate, "text Oshinuki=・押し抜きせん断応力度"));
    r.v.Type_Han = 1;
    const Log crib = r.Write([&](NoriChapterContext& c) { Write113(c, at); });
    EXPECT_TRUE(Has(crib, "text Text3=検討するのり枠の応力度は次のとおりとする。"));
    EXPECT_TRUE(Has(crib, "text Oshinuki="));
}

TEST(CribConditionsDesign, Chapter121PagesAndCorrectedForce)
{
    struct Case {
        std::int16_t kouzou, hosei, haikin, danmen;
        std::string page;
    };
    // The page name is built from the switches: S for the elastic foundation, e for the corrected
    // force, and a digit equal to 2 x haikin plus 1 for danmen 1 or 2 for danmen 0. The row {1, 1,
    // 1, 0} thus gives NS121e_4.
    const std::vector<Case> cases = {
        {0, 0, 0, 1, "N121_1"}, {0, 0, 0, 0, "N121_2"},   {0, 0, 1, 1, "N121_3"},
        {0, 0, 1, 0, "N121_4"}, {1, 1, 1, 0, "NS121e_4"}, {0, 1, 0, 1, "N121e_1"},
    };
    for (const auto& k : cases) {
        Writing r = TwoSpans();
        r.v.Kouzou = k.kouzou;
        r.v.Hosei = k.hosei;
        r.v.Type_Haikin = k.haikin;
        r.v.Type_Danmen = k.danmen;
        r.v.Td = 300;
        r.v.TdDash = 290;
        r.v.HoseiH = 5;
        r.v.HoseiV = 30;
        r.v.Length = {0, 6.0, 7.0};
        r.v.B = {0, 300, 400};
        r.v.Dc = {0, 50, 60};
        const Log log = r.Write([](NoriChapterContext& c) { Write121(c); });
        SCOPED_TRACE(k.page);
        EXPECT_EQ(log.front(), "start F/" + k.page + ".jfm ");
        EXPECT_TRUE(Has(log, "unit Td=300 [##0.00|###0.0]"));
        EXPECT_EQ(Has(log, "unit Tddash=290 [##0.00|###0.0]"), k.hosei == 1);
        EXPECT_EQ(Has(log, "num ζ=5 [#0.0]"), k.hosei == 1);
        EXPECT_EQ(Names(log, "l1n"), k.kouzou == 0);
        // The field l1 has two sources: the span, 2, for the continuous beam, and the whole
        // length, 6, for the elastic foundation.
        EXPECT_TRUE(Has(log, k.kouzou == 0 ? "num l1=2 [0.00]" : "num l1=6 [0.00]"));
        // With danmen 1 the beams have separate fields, so b2 shows the horizontal width of 400.
        // With 0 one field b stands for both and takes the vertical beam's 300.
        EXPECT_EQ(Has(log, "num b2=400 [###0   ]"), k.danmen == 1);
        EXPECT_EQ(Has(log, "num b=300 [###0   ]"), k.danmen == 0);
        EXPECT_EQ(Names(log, "d2dash") || Names(log, "ddash"), k.haikin == 1);
    }
}

// The pressure may equal the allowable value: 200 against 200 is OK, 200.5 is OUT. Hosei also
// decides which force is shown, 300 as Td or the corrected 290 as Td'.
TEST(CribConditionsDesign, Chapter131BearingOfTheGround)
{
    struct Case {
        double q, qa;
        std::int16_t hosei;
        std::string sign, verdict, td, tdName;
    };
    const std::vector<Case> cases = {
        {200, 200, 0, "≦", "OK", "300", "Td"}, // equal is within
        {200.5, 200, 1, "＞", "OUT", "290", "Td'"},
    };
    for (const auto& k : cases) {
        Writing r = TwoSpans();
        r.v.L[1] = 0; // a span of 0: the overhangs make the length
        r.v.Q = k.q;
        r.v.Siji = k.qa;
        r.v.Hosei = k.hosei;
        r.v.Td = 300;
        r.v.TdDash = 290;
        r.v.B = {0, 300, 400};
        const Log log = r.Write([](NoriChapterContext& c) { Write131(c); });
        EXPECT_EQ(log.front(), "start F/N131_3.jfm ");
        // The length of 0.9 is the sum of the overhangs 0.5 and 0.4. The horizontal beam has a
        // span length, so it keeps its 2.5.
        EXPECT_TRUE(Has(log, "num l1=0.9 [0.00]"));
        EXPECT_TRUE(Has(log, "num l2=2.5 [0.00]"));
        EXPECT_TRUE(Has(log, "num b=0.3 [0.000]"));
        EXPECT_TRUE(Has(log, "text 比較1=" + k.sign));
        EXPECT_TRUE(Has(log, "text 判定1=" + k.verdict));
        EXPECT_TRUE(Has(log, "unit Td=" + k.td + " [##0.00|###0.0]"));
        EXPECT_TRUE(Has(log, "text Td名=" + k.tdName));
    }
}

// Unit system 1 prints sizes in centimetres and system 2 in metres: the width of 300 mm becomes 30
// or 0.3. The ground value 2.5 stays as it is or is multiplied by 10000 to 25000, and the
// power-of-ten texts change with it. Av keeps its value, and only its format differs.
TEST(CribConditionsDesign, Chapter124InBothUnitSystems)
{
    struct Case {
        std::int16_t unit;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {1,
         {"num K_2=2.5 [###0.0]", "num K_3=2.5 [###0.0]", "num b=30 [##0.0]", "num h2=40 [##0.0]",
          "text フィールド=", "text 乗=", "text 30=30", "text Eべき乗=5", "num Av=5000 [#####0]", "text Iべき乗=5"}},
        {2,
         {"num K_2=25000 [#######0]", "num K_3=25000 [#######0]", "num b=0.3 [0.000]", "num h2=0.4 [0.000]",
          "text フィールド=×10", "text 乗=4", "text 30=0.3", "text Eべき乗=7", "num Av=5000 [#0.0000]",
          "text Iべき乗=-3"}},
    };
    for (const auto& k : cases) {
        Writing r = ElasticFoundation();
        r.state.PrintUnit = k.unit;
        r.v.Jiban = 2.5;
        r.v.J_Av = 5000;
        r.v.B = {0, 300, 350};
        r.v.H = {0, 300, 400};
        r.v.Buntan = 1;
        const Log log = r.Write([](NoriChapterContext& c) { Write124(c); });
        EXPECT_EQ(log.front(), "start F/NS124_2.jfm ");
        EXPECT_TRUE(Has(log, "text soeji=1"));
        EXPECT_TRUE(Has(log, "text 項=４"));
        for (const auto& line : k.lines)
            EXPECT_TRUE(Has(log, line)) << line;
    }
    Writing r = TwoSpans();
    EXPECT_TRUE(r.Write([](NoriChapterContext& c) { Write124(c); }).empty()); // continuous beam: nothing
}

TEST(CribConditionsDesign, Chapter123AndLoads141)
{
    Writing r = TwoSpans();
    r.v.SigmaCk = 18;
    const Log materials = r.Write([](NoriChapterContext& c) { Write123(c); });
    EXPECT_EQ(materials.front(), "start F/N123.jfm ");
    EXPECT_TRUE(Has(materials, "text Titleτoa=鉄筋とコンクリートの許容付着応力度"));
    EXPECT_TRUE(Has(materials, "unit σck=18 [##0    |#0.0  ]"));

    struct Case {
        std::int16_t buntan, lh, lw, w;
        std::string page;
    };
    // The page's first digit is Buntan plus 1. With both directions loaded, the last digit is
    // Type_w plus 1, so {0, 0, 1, 1} leads to N141_122. All four switches are set in each round
    // because the object is reused.
    for (const auto& k : std::vector<Case>{{0, 0, 0, 0, "N141_111"},
                                           {0, 1, 1, 3, "N141_144"},
                                           {0, 0, 1, 1, "N141_122"},
                                           {1, 1, 0, 0, "N141_225"},
                                           {2, 0, 0, 0, "N141_317"}}) {
        r.v.Buntan = k.buntan;
        r.v.Type_lh = k.lh;
        r.v.Type_lw = k.lw;
        r.v.Type_w = k.w;
        const Log log = r.Write([](NoriChapterContext& c) { Write141(c); });
        EXPECT_EQ(log.front(), "start F/" + k.page + ".jfm ");
        // The loaded member named under the section's heading.
        EXPECT_TRUE(Has(log, "text 枠2=のり枠"));
        // The load of a direction that carries nothing is left out: no w1 when only the horizontal
        // beams are loaded, no w2 when only the vertical ones are.
        EXPECT_EQ(Names(log, "w1"), k.buntan != 2);
        EXPECT_EQ(Names(log, "w2"), k.buntan != 1);
        // The width b is needed only when the load is shared by frame area, which is Type_w 1.
        EXPECT_EQ(Names(log, "b"), k.w == 1);
    }
}

} // namespace
} // namespace tarvek::reaction::bodyreports::cribconditionstest
