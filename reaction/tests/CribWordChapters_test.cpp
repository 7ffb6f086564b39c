// The crib-frame report's Word chapters from the design policy to the joints:
// which templates they choose, what they write into them (recorded), and
// that the shipped templates hold every placeholder the chapters fill.

#include "RecordingReportDrivers.h"
#include "ReportFileDrivers.h"
#include "common/VbError.h"
#include "reaction/engine/reports/PrnNoriDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::reaction::bodyreports::crib_word_chapters_test {
namespace {

using recording::Log;
using recording::RecordingPrnRtnDoc;

// A two-direction crib frame on the beam model, allowable-stress design.
ResultReportData Frame()
{
    // Tests change single members of this block, so the values have to be complete enough for each
    // chapter to run, and mostly different from one another so that a mix-up shows in the log.
    // Codes start at 1.
    ResultReportData rd;
    rd.rdBodyType = 1;
    // Codes as LoadReportData leaves them: the record's choice + 1, the
    // first choice where the case says nothing else.
    for (std::int16_t* code :
         {&rd.rdHoseiCode, &rd.rdStructCode, &rd.rdRebarCode, &rd.rdShareCode, &rd.rdSectionCode, &rd.rdLhCode,
          &rd.rdLwCode, &rd.rdWCode, &rd.rdLoadShareCode, &rd.rdAreaCode, &rd.rdPlateCode, &rd.rdMmaxCode,
          &rd.rdSmaxCode, &rd.rdMmaxHoseiCode, &rd.rdShearStressCode, &rd.rdSendanCode})
        *code = 1;
    rd.rdFrameMaterial = "コンクリート";
    rd.rdTd = 300;
    // Equal to rdTd here. A case that sets rdHoseiCode to 2 also gives this another value, such as
    // 320, to show that the corrected force is the one printed.
    rd.rdTdDash = 300;
    rd.rdSpanCount1 = 2;
    rd.rdSpanCount2 = 3;
    rd.rdSpan1 = 2;
    rd.rdSpan2 = 2.5;
    rd.rdOverhangA1 = 0.5;
    rd.rdOverhangB1 = 0.7;
    rd.rdOverhangA2 = 0.6;
    rd.rdOverhangB2 = 0.6;
    rd.rdLength1 = 5;
    rd.rdLength2 = 6;
    // In the arrays per direction, element 1 is the vertical beam and element 2 the horizontal
    // one; element 0 serves a section common to both and here repeats the vertical figures.
    rd.rdB = {300, 300, 250};
    rd.rdH = {300, 300, 250};
    rd.rdD = {230, 230, 180};
    rd.rdDc = {70, 70, 70};
    rd.rdI = {0.68, 0.68, 0.33};
    rd.rdBeta = {0.55, 0.55, 0.62};
    rd.rdSigmaCk = 18;
    rd.rdSigmaCa = 6;
    rd.rdTauCa = 0.33;
    rd.rdTauOa = 1.2;
    rd.rdSigmaSa = 180;
    // The bearing result below, 150, stays under this allowable 200, so the check passes unless a
    // case changes one of them.
    rd.rdSiji = 200;
    rd.rdQ = 150;
    rd.rdSekimen = 1.2;
    rd.rdShiatsu2 = 400;
    rd.rdShiatsu3 = 250;
    rd.rdPunchA = 360000;
    rd.rdAa = 160000;
    rd.rdSigmaB = 1.2;
    rd.rdSigmaBa = 5.4;
    rd.rdPlateCode = 1;
    rd.rdPIsCalc = -1;
    rd.rdPHaba = 250;
    rd.rdPNut = 100;
    rd.rdPAna = 50;
    rd.rdPp = 1875;
    rd.rdPM = 1200000;
    // The chapter prints this stored thickness as it stands and does not work it out again from
    // the moment, so a case that changes rdPM does not thereby change rdPtd.
    rd.rdPtd = 21.43;
    rd.rdPAtsusa = 25;
    rd.rdPlateSsa = 140;
    rd.rdPTsa = 80;
    rd.rdPKTBTau = 40;
    rd.rdPKTBSigma = 100;
    rd.rdPSayou = 200;
    rd.rdPPs = 1.25;
    rd.rdPPoason = 0.3;
    rd.rdPAncplateAna = 60;
    rd.rdPMaxMr = 5000;
    rd.rdPMaxMt = 4000;
    rd.rdPMaxMrR = 30;
    rd.rdPMaxMtR = 35;
    rd.rdPNeedh = 18;
    return rd;
}

// Holds the block, the settings and the state of one run, so a case adjusts members first and then
// calls the object with the chapter to write. The state outlives the call: a chapter number that
// the writer advances can be read from it afterwards.
struct ChapterRun {
    ResultReportData rd = Frame();
    CribDocSettings settings;
    ReportState state;

    ChapterRun()
    {
        // Paths are put together by appending to this text, so it ends with a slash: a figure
        // comes out as /data/Form/PlateS.emf.
        settings.DataFolder = "/data/";
        // Element 0 holds the bars of direction 1, element 1 those of direction 2. The two differ
        // in both figures, so a joint page shows which was read.
        settings.Rebar[0].Phi = 16;
        settings.Rebar[0].Ld = 640;
        settings.Rebar[1].Phi = 13;
        settings.Rebar[1].Ld = 520;
        state.BodyName = "のり枠";
        // Chapter numbers in the expected lines come from here: 節=7, and headings such as 7.2.
        state.ChapterNo = 7;
    }
    // Each call starts with an empty log and a new document writer over the same block, settings
    // and state.
    Log operator()(const std::function<void(CribFrameDoc&)>& write)
    {
        Log log;
        RecordingPrnRtnDoc out(log);
        CribFrameDoc doc(out, state, rd, settings);
        write(doc);
        if (std::getenv("CRIB_LOG_DUMP"))
            for (const auto& l : log)
                std::printf("LOG|%s\n", l.c_str()); // TEMPDUMP
        return log;
    }
};

// A value the chapter fills into the name's single placeholder and its
// numbered copies alike ("wnumboth") stands for either ("wnum", "wnumall").
bool Has(const Log& log, const std::string& line)
{
    // An exact match comes first; it also serves lines that are asked for with "wnumboth" or
    // "wfieldboth" directly, which accept nothing else.
    if (std::find(log.begin(), log.end(), line) != log.end())
        return true;
    // The blank that ends each prefix keeps "wnum " from matching a "wnumall" line. A search for
    // "wnum K_2=125 [#######0]" thus also accepts "wnumboth K_2=125 [#######0]", but not the
    // "wnumall" form. Where a line is expected to be absent, both spellings are ruled out.
    for (const auto& [one, both] : {std::pair<std::string, std::string>{"wnum ", "wnumboth "},
                                    {"wnumall ", "wnumboth "},
                                    {"wfield ", "wfieldboth "},
                                    {"wfieldall ", "wfieldboth "}})
        if (line.rfind(one, 0) == 0)
            return std::find(log.begin(), log.end(), both + line.substr(one.size())) != log.end();
    return false;
}

// The prefix "template " is nine characters long, so what remains is the file name. Order and
// repetitions are kept, since a chapter may use the same template once per direction.
std::vector<std::string> Templates(const Log& log)
{
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.rfind("template ", 0) == 0)
            out.push_back(line.substr(9));
    return out;
}

// --- design policy -----------------------------------------------------------

struct PolicyCase {
    // The codes are in the form the block keeps them, counted from 1: structure 1 is the beam
    // model and 2 the elastic floor; share 1 loads both directions, 2 the vertical beams, 3 the
    // horizontal ones. The texts l1 and l3 are the first and third lines on load sharing, each
    // compared whole.
    const char* what;
    std::int16_t body, structure, share, w, lh, lw, loadShare;
    const char* templ;
    const char* l1;
    const char* l3;
};

// Three things decide here: the structure picks the NS page for the elastic floor, the sharing and
// load codes pick N111_0 or N111_1 on the beam model, and the body picks the wording, 仮想梁長 for
// body 5 where a crib frame has のり枠長. The sentences are cut at the line ends of the page, so a
// line may begin in the middle of a word.
TEST(CribWordChapters, DesignPolicyChoosesTemplateAndLoadSharingLines)
{
    const PolicyCase cases[] = {
        {"continuous plate by length", 5, 1, 1, 1, 1, 1, 1, "N111_1.doc",
         "アンカー1本あたりの荷重を負担する仮想梁長で均等配分する。", ""},
        {"crib frame by length", 1, 1, 1, 1, 1, 1, 1, "N111_1.doc",
         "アンカー1本あたりの荷重を負担するのり枠長で均等配分する。", ""},
        {"crib frame by area", 2, 1, 1, 2, 1, 1, 1, "N111_1.doc",
         "アンカー1本あたりの荷重を負担するのり枠面積で均等配分する。", ""},
        {"two-direction beams, continuous vertical", 1, 1, 1, 4, 2, 1, 1, "N111_0.doc",
         "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。",
         "縦梁への作用荷重は、連続梁と考え、1本のアンカー力をスパン長で均等配分し、"},
        {"vertical beams only, continuous", 1, 1, 2, 1, 2, 1, 1, "N111_0.doc", "応力計算は縦梁において行うものとする。",
         "梁と考え、1本のアンカー力をスパン長で均等配分する。"},
        {"horizontal beams only, plate wording", 5, 1, 3, 1, 1, 1, 1, "N111_0.doc",
         "応力計算は横梁において行うものとする。", "ンカー力を仮想梁長で均等配分する。"},
        {"elastic floor by ratios", 1, 2, 1, 1, 1, 1, 1, "NS111_0.doc",
         "梁に作用する集中荷重を縦横2方向の梁で負担する。この際各々の梁に作用する力", ""},
        {"elastic floor, horizontal only", 1, 2, 3, 1, 1, 1, 1, "NS111_0.doc", "作用荷重は横梁の1方向で負担する。", ""},
    };
    for (const PolicyCase& c : cases) {
        ChapterRun run;
        run.rd.rdBodyType = c.body;
        run.rd.rdStructCode = c.structure;
        run.rd.rdShareCode = c.share;
        run.rd.rdWCode = c.w;
        run.rd.rdLhCode = c.lh;
        run.rd.rdLwCode = c.lw;
        run.rd.rdLoadShareCode = c.loadShare;
        const Log log = run([](CribFrameDoc& d) { d.WriteDesignPolicy(); });
        SCOPED_TRACE(c.what);
        // The template must be the first thing recorded, because the fields after it are filled
        // into that page.
        EXPECT_EQ(log.front(), std::string("template ") + c.templ);
        EXPECT_TRUE(Has(log, "wfield 枠1=のり枠工の設計計算"));
        EXPECT_TRUE(Has(log, std::string("wfield 荷重負担1=") + c.l1));
        // An empty l3 asks for the line "wfield 荷重負担3=", that is, a field written with nothing in
        // it. Leaving the call out would leave the placeholder standing on the page.
        EXPECT_TRUE(Has(log, std::string("wfield 荷重負担3=") + c.l3));
        EXPECT_EQ(log.back(), "newpage");
    }
}

// The limit-state page has nothing to fill, so its whole log is one line. The allowable-stress
// page takes its sentences from the body: a crib frame speaks of のり枠, a flat plate of 反力体 and adds
// the punching-shear item, for which the frame writes an empty field.
TEST(CribWordChapters, CheckItemsByDesignMethodAndBody)
{
    ChapterRun limit;
    limit.settings.LimitState = true;
    EXPECT_EQ(limit([](CribFrameDoc& d) { d.WriteCheckItems(); }), Log{"template N113Seinou.doc"});

    ChapterRun allowable;
    const Log log = allowable([](CribFrameDoc& d) { d.WriteCheckItems(); });
    EXPECT_EQ(
        log,
        (Log{"template N113.doc", "wfieldboth 方法節=2",
             "wfieldboth Text1=許容応力度設計法(仕様規定型)にて、のり枠の安全性を検討する。",
             "wfieldboth Text2=のり枠の強度は、各部材の応力度がそれぞれの許容応力度以下であることを検討することによ"
             "って確かめるものとする。",
             "wfieldboth Text3=検討するのり枠の応力度は次のとおりとする。", "wfieldboth Oshinuki="}));

    ChapterRun plate;
    plate.rd.rdBodyType = 3; // flat plate block
    const Log plateLog = plate([](CribFrameDoc& d) { d.WriteCheckItems(); });
    EXPECT_TRUE(Has(plateLog, "wfield Text3=検討する反力体の応力度は次のとおりとする。"));
    EXPECT_TRUE(Has(plateLog, "wfield Oshinuki=･　押し抜きせん断応力度"));

    // Under the design conditions' own load sharing (1.2) the method is 1.3.
    ChapterRun conditions;
    EXPECT_TRUE(Has(conditions([](CribFrameDoc& d) { d.WriteDesignPolicy(); }), "wfieldboth 方法節=3"));
}

// The name is built from the codes: NS for the elastic floor, an e for the corrected force, and a
// number from bars and section. Single bars give 1 or 2 and double bars 3 or 4, the lower of each
// pair for a section per direction. Structure 2, correction 2, double bars and one section make
// NS121e_4.
TEST(CribWordChapters, FrameShapeTemplateByCorrectionRebarAndSection)
{
    struct Case {
        std::int16_t structure, hosei, rebar, section;
        const char* templ;
    };
    const Case cases[] = {{1, 1, 1, 2, "N121_1.doc"}, {1, 1, 1, 1, "N121_2.doc"},  {1, 1, 2, 2, "N121_3.doc"},
                          {1, 1, 2, 1, "N121_4.doc"}, {1, 2, 1, 2, "N121e_1.doc"}, {2, 2, 2, 1, "NS121e_4.doc"}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdStructCode = c.structure;
        run.rd.rdHoseiCode = c.hosei;
        run.rd.rdRebarCode = c.rebar;
        run.rd.rdSectionCode = c.section;
        EXPECT_EQ(Templates(run([](CribFrameDoc& d) { d.WriteFrameShape(); })), Log{c.templ});
    }
}

// --- moments and shears ------------------------------------------------------------

TEST(CribWordChapters, BeamForcesByDirectionAndSpanCount)
{
    struct Case {
        const char* what;
        int direction;
        double spans, x, a, b;
        std::int16_t mmaxCode, share;
        const char* templ;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The cases also fix which overhang counts. The larger one is printed as l1a and named by
    // LsoeA and AorB: with 0.5 and 0.7 the B side is taken, so l1a is 0.7. Equal overhangs stay
    // with A. The 1/28 choice holds for five spans, while three spans fall back to 1/10.
    const Case cases[] = {
        {"three spans with the 3/28 choice print 1/10",
         1,
         3,
         0,
         0.5,
         0.5,
         3,
         1,
         "N142_14.doc",
         {"wnumall Mnume=1 [#0]", "wnumall Mdeno=10 [#0]", "wnumall Snume=3 [#0]", "wnumall Sdeno=5 [#0]",
          "wnumall l1a=0.5 [#0.00]", "wfieldall LsoeA=1a", "wfieldall AorB=A", "wnumall SmaxC=12 [###0.00]"},
         {"wnumall SmaxAdash=14 [###0.00]"}},
        {"one span writes the far overhang's shear",
         1,
         1,
         0.35,
         0.5,
         0.7,
         1,
         1,
         "N142_22.doc",
         {"wnumall SmaxAdash=14 [###0.00]", "wnumall l1a=0.7 [#0.00]", "wnumall l1b=0.5 [#0.00]", "wfieldall LsoeA=1b",
          "wfieldall LsoeB=1a", "wfieldall AorB=B", "wnumall x=0.35 [0.000]"},
         // One span states Mc by its formula with the spans put in, no
         // coefficient.
         {"wnumall SmaxC=12 [###0.00]", "wnumall Mdeno=9 [#0]"}},
        {"horizontal beams only: the section heading and (1)",
         2,
         5,
         0,
         0.6,
         0.6,
         3,
         3,
         "N142_36.doc",
         {"wfield 段=7.2　最大曲げモーメント・最大せん断力", "wfield カッコ=(1)", "wnumall Mdeno=28 [#0]",
          "wnumall l2=2.5 [0.00]"},
         {"wnumall x=0 [0.000]"}},
        {"both directions: no heading and (2)",
         2,
         2,
         0.4,
         0.6,
         0.6,
         1,
         1,
         "N142_43.doc",
         {"wfield 段=", "wfield カッコ=(2)", "wnumall Mdeno=8 [#0]", "wnumall Sdeno=8 [#0]"},
         {"wnumall SmaxAdash=14 [###0.00]"}},
    };
    for (const Case& c : cases) {
        ChapterRun run;
        SCOPED_TRACE(c.what);
        // Both directions get the same figures, so a difference between the cases can come only
        // from the direction's own labels and template.
        run.rd.rdSpanCount1 = run.rd.rdSpanCount2 = c.spans;
        run.rd.rdXs = {c.x, c.x, c.x};
        run.rd.rdOverhangA1 = run.rd.rdOverhangA2 = c.a;
        run.rd.rdOverhangB1 = run.rd.rdOverhangB2 = c.b;
        run.rd.rdMmaxCode = c.mmaxCode;
        run.rd.rdSmaxCode = c.mmaxCode;
        run.rd.rdShareCode = c.share;
        // Two different figures, 12 and 14, tell in the log which of the shears was printed.
        run.rd.rdSmaxc = {12, 12, 12};
        run.rd.rdSmaxa = {14, 14, 14};
        const int direction = c.direction;
        const Log log = run([direction](CribFrameDoc& d) { d.WriteBeamForces(direction); });
        EXPECT_EQ(log.front(), std::string("template ") + c.templ);
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(log, line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Has(log, line)) << line;
        EXPECT_EQ(log.back(), "newpage");
    }
}

// With both directions loaded, the first digit of the template runs through the lh and lw choices,
// lw fastest, and the second is w. Lh 2 and lw 1 make 3, and with w 4 the page is N141_34. The
// pages for a single direction have three digits.
TEST(CribWordChapters, BeamLoadsTemplateByLoadModelsAndDistribution)
{
    struct Case {
        std::int16_t share, w, lh, lw;
        const char* templ;
        bool beamWidth;
    };
    const Case cases[] = {{1, 1, 1, 1, "N141_11.doc", false},  {1, 2, 1, 2, "N141_22.doc", true},
                          {1, 4, 2, 1, "N141_34.doc", false},  {1, 3, 2, 2, "N141_43.doc", false},
                          {2, 2, 2, 1, "N141_225.doc", false}, {3, 1, 1, 1, "N141_317.doc", false}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdShareCode = c.share;
        run.rd.rdWCode = c.w;
        run.rd.rdLhCode = c.lh;
        run.rd.rdLwCode = c.lw;
        // The corrected force is in use, so the page has to show 320 under the name Td, not the
        // 300 of rdTd.
        run.rd.rdHoseiCode = 2;
        run.rd.rdTdDash = 320;
        const Log log = run([](CribFrameDoc& d) { d.WriteBeamLoads(); });
        EXPECT_EQ(log.front(), std::string("template ") + c.templ);
        // The width is kept in mm and stated in m: 300 becomes 0.3. Among these cases only N141_22
        // has a place for it.
        EXPECT_EQ(Has(log, "wnum b=0.3 [0.000]"), c.beamWidth) << c.templ;
        EXPECT_TRUE(Has(log, "wnumboth Td=320 [###0.0]"));
        // The body's name ends its line (no blank before it).
        EXPECT_TRUE(Has(log, "wfield 枠2=のり枠"));
        // The block leaves lw at 0, so 0 is what a page prints. With the vertical beams alone
        // loaded (share 2) the field is not written.
        EXPECT_EQ(Has(log, "wnumall lw=0 [#0.00]"), c.share != 2) << c.templ;
    }
}

// The block keeps the record's choice plus one: 2 is the reduced moment
// (the record's 1, as the calculation and the printed report take it); the
// first choice, no reduction, names Mmax (it named M'max).
TEST(CribWordChapters, GoverningForcesNameTheReducedMoment)
{
    ChapterRun reduced;
    reduced.rd.rdMmaxHoseiCode = 2;
    EXPECT_TRUE(Has(reduced([](CribFrameDoc& d) { d.WriteGoverningForces(); }), "wfieldall Mmax名=M'max"));
    // Frame leaves the code at 1, the choice without reduction.
    ChapterRun plain;
    EXPECT_TRUE(Has(plain([](CribFrameDoc& d) { d.WriteGoverningForces(); }), "wfieldall Mmax名=Mmax"));
}

// In these cases the shear page follows the stress code and whether a stirrup is named: 1 and 2
// with and without stirrups for the first code, 3 and 4 for the second. A name of blanks counts as
// none, and then there is no stirrup page: its name comes back empty.
TEST(CribWordChapters, ShearPagesByCaseAndStirrupsWithoutTrailingBlank)
{
    struct Case {
        std::int16_t stress, sendan;
        const char* stirrup;
        const char* shear;
        const char* stirrupPage;
    };
    const Case cases[] = {{1, 1, "D10", "N15X_1.doc", "N15y_1.doc"},
                          {1, 2, "   ", "N15X_2.doc", ""},
                          {2, 2, "D13", "N15X_3.doc", "N15y_2.doc"},
                          {2, 1, "", "N15X_4.doc", ""}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdShearStressCode = c.stress;
        run.rd.rdSendanCode = c.sendan;
        run.settings.Rebar[0].StirrupName = c.stirrup;
        Log log;
        RecordingPrnRtnDoc out(log);
        // The two template choosers write nothing, so they are asked directly and the log stays
        // unused.
        const CribFrameDoc doc(out, run.state, run.rd, run.settings);
        EXPECT_EQ(doc.ShearPageTemplate(1), c.shear);
        EXPECT_EQ(doc.StirrupPageTemplate(1), c.stirrupPage);
    }
}

// --- ground reaction and bearing ------------------------------------------------

TEST(CribWordChapters, GroundReactionOnlyOnElasticFloorInBothUnits)
{
    ChapterRun beam;
    EXPECT_TRUE(beam([](CribFrameDoc& d) { d.WriteGroundReaction(); }).empty());

    ChapterRun si;
    si.rd.rdStructCode = 2;
    // In SI the coefficient is printed beside a power of ten: 0.0125 × 10000 = 125, and the ×10
    // goes into its own field. The gravitational case prints its 1.5 unchanged.
    si.rd.rdJiban = 0.0125;
    // An area above 0 means the loaded area was given, which brings the page that states Av.
    si.rd.rdJAv = 1.5;
    si.state.PrintUnit = 2;
    const Log siLog = si([](CribFrameDoc& d) { d.WriteGroundReaction(); });
    EXPECT_EQ(siLog.front(), "template NS124_2.doc");
    EXPECT_TRUE(Has(siLog, "wnumall b=0.3 [0.000]"));
    EXPECT_TRUE(Has(siLog, "wnumall h2=0.25 [0.000]"));
    EXPECT_TRUE(Has(siLog, "wnum K_2=125 [#######0]"));
    EXPECT_TRUE(Has(siLog, "wnum K_3=125 [#######0]"));
    EXPECT_TRUE(Has(siLog, "wfield フィールド=×10"));
    EXPECT_TRUE(Has(siLog, "wfieldall 30=0.3"));
    EXPECT_TRUE(Has(siLog, "wnum Av=1.5 [#0.0000]"));

    ChapterRun grav;
    grav.rd.rdStructCode = 2;
    grav.rd.rdJiban = 1.5;
    // One direction alone: the figures carry the index 1.
    grav.rd.rdShareCode = 2;
    const Log gravLog = grav([](CribFrameDoc& d) { d.WriteGroundReaction(); });
    EXPECT_EQ(gravLog.front(), "template NS124_4.doc");
    EXPECT_TRUE(Has(gravLog, "wnumall b=30 [##0.0]"));
    EXPECT_TRUE(Has(gravLog, "wnumall h2=25 [##0.0]"));
    EXPECT_TRUE(Has(gravLog, "wnum K_2=1.5 [###0.0]"));
    EXPECT_TRUE(Has(gravLog, "wfieldall soeji=1"));
    EXPECT_TRUE(Has(gravLog, "wfield 項=4"));
    // Without the loaded area the page states K alone: no Av, Bv, α, E0.
    EXPECT_FALSE(Has(gravLog, "wnumall Av=0 [#####0]"));
}

// A pressure equal to the allowable passes; half a unit more fails with ＞ and OUT. The second case
// also has no horizontal span, and l2 is then the sum of the two overhangs, 0.6 + 0.6 = 1.2 m, so
// that the loaded length does not become zero.
TEST(CribWordChapters, BearingCheckVerdictAndSpanlessDirection)
{
    struct Case {
        double q, qa, span2;
        const char* l2;
        const char* sign;
        const char* verdict;
    };
    const Case cases[] = {{200, 200, 2.5, "wnumall l2=2.5 [0.00]", "≦", "OK"},
                          {200.5, 200, 0, "wnumall l2=1.2 [0.00]", "＞", "OUT"}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdQ = c.q;
        run.rd.rdSiji = c.qa;
        run.rd.rdSpan2 = c.span2;
        // The correction changes both the figure and its name: 320 is printed, and it is called
        // Td'.
        run.rd.rdHoseiCode = 2;
        run.rd.rdTdDash = 320;
        const Log log = run([](CribFrameDoc& d) { d.WriteBearingCheck(); });
        EXPECT_EQ(log.front(), "template N131_3.doc");
        EXPECT_TRUE(Has(log, c.l2));
        EXPECT_TRUE(Has(log, std::string("wfield 比較1=") + c.sign));
        EXPECT_TRUE(Has(log, std::string("wfield 判定1=") + c.verdict));
        EXPECT_TRUE(Has(log, "wnumall Td=320 [###0.0]"));
        EXPECT_TRUE(Has(log, "wfieldall Td名=Td'"));
    }
}

// --- punching shear and anchor plates --------------------------------------------

TEST(CribWordChapters, PunchingShearTemplateSymbolAndFigure)
{
    struct Case {
        std::int16_t area;
        bool square, limit;
        const char* templ;
        const char* kigou;
        const char* figure;
    };
    const Case cases[] = {{1, true, false, "N171_1_1.doc", "σ", "picture Zu=/data/Form/PlateS.emf"},
                          {2, false, true, "N171_2_2.doc", "f'", "picture Zu=/data/Form/PlateC.emf"}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdAreaCode = c.area;
        run.settings.SquarePlate = c.square;
        run.settings.LimitState = c.limit;
        const Log log = run([](CribFrameDoc& d) { d.WritePunchingShear(); });
        EXPECT_EQ(Templates(log), (Log{c.templ, "N173.doc"}));
        EXPECT_TRUE(Has(log, std::string("wfield Kigou=") + c.kigou));
        // The material names the strength in both designs.
        EXPECT_TRUE(Has(log, "wfield Wakuzai=コンクリート"));
        EXPECT_TRUE(Has(log, "wfieldall 節=7"));
        EXPECT_TRUE(Has(log, c.figure));
        EXPECT_TRUE(Has(log, "wfield 判定1=OK"));
    }
}

// A zero moment is a case of its own: the page gives a sentence in place of the formula and states
// t' as 0.0 mm, although the block still holds 21.43, and the plate passes.
TEST(CribWordChapters, SteelPlateMomentSentenceAndSiPattern)
{
    ChapterRun si;
    si.state.PrintUnit = 2;
    si.rd.rdPM = 0;
    const Log siLog = si([](CribFrameDoc& d) { d.WritePlateChapter(); });
    EXPECT_EQ(siLog.front(), "template N191_1.doc");
    // The sizes in mm, with nothing beside them in SI; the association's
    // plate bends over the hole D1 (no nut D2 in its moment).
    EXPECT_TRUE(Has(siLog, "wnum D1_1=250 [###0]"));
    EXPECT_TRUE(Has(siLog, "wfield D1_2="));
    EXPECT_TRUE(Has(siLog, "wfield tdash=D1 ＝ 0 より、曲げモーメントは発生しない。"));
    EXPECT_TRUE(Has(siLog, "wfield t'=0.0 mm"));
    EXPECT_TRUE(Has(siLog, "wfield 判定1=OK"));
    EXPECT_EQ(siLog.back(), "newpage");

    ChapterRun grav;
    // The second plate kind works in cm, so its lengths are divided by ten: 250 mm is stated as
    // 25.0 and the nut of 100 mm as 10.0.
    grav.rd.rdPlateCode = 2;
    const Log gravLog = grav([](CribFrameDoc& d) { d.WritePlateChapter(); });
    EXPECT_EQ(gravLog.front(), "template N191_2.doc");
    EXPECT_TRUE(Has(gravLog, "wfield D1_2=（25.0 cm）"));
    EXPECT_TRUE(Has(gravLog, "wfield D1w=25.0"));
    EXPECT_TRUE(Has(gravLog, "wfield D2w=10.0"));
    // t' is worked in cm there (u = 400 mm = 40.0 cm, c = 50 mm = 5.0 cm) and
    // comes out in cm (it printed "(mm)"); the plate's t = 25 mm is compared
    // with it in mm: 21.43 cm = 214.3 mm, too thin.
    EXPECT_TRUE(Has(gravLog, "wfield tdash式= ＝ √(6×1200000／((40.0－5.0)×140))"));
    EXPECT_TRUE(Has(gravLog, "wfield tdash=＝ 21.43 (cm)"));
    EXPECT_TRUE(Has(gravLog, "wfield 比較1=＜"));
    EXPECT_TRUE(Has(gravLog, "wfield t'=214.3 mm"));
    EXPECT_TRUE(Has(gravLog, "wfield 判定1=OUT"));
    EXPECT_TRUE(Has(gravLog, "wfield Td名=Td"));
}

// The bending page belongs to a D larger than the nut, here 250 against 100. With both at 100
// nothing projects over the nut, so another page takes its place and no bending verdict is
// written. The two templates of a run share one page break.
TEST(CribWordChapters, KtbPlateBendingPageOnlyWhenDExceedsNut)
{
    ChapterRun bending;
    bending.rd.rdPlateCode = 3;
    const Log log = bending([](CribFrameDoc& d) { d.WritePlateChapter(); });
    EXPECT_EQ(Templates(log), (Log{"N191_KTB.doc", "N191_KTB_1.doc"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "newpage"), 1);

    ChapterRun none;
    none.rd.rdPlateCode = 3;
    none.rd.rdShiatsu3 = 100; // D equal to the nut
    const Log noneLog = none([](CribFrameDoc& d) { d.WritePlateChapter(); });
    EXPECT_EQ(Templates(noneLog), (Log{"N191_KTB.doc", "N191_KTB_2.doc"}));
    EXPECT_FALSE(Has(noneLog, "wfield HanteiSigma=OK"));
}

// The greater of the two moments goes into the formula, and when they are equal the sign is ≧ and
// Mr is taken. With 3000 and 4500 the numerator is 6 × 4500 × 1.5. Each of the three templates is
// followed by its own page break.
TEST(CribWordChapters, SslPlatePrintsRadiiAndGreaterMoment)
{
    struct Case {
        double mr, mt;
        const char* sign;
        const char* mmax;
        const char* bunshi;
    };
    const Case cases[] = {{4000, 4000, "≧", "wnum Mmax=4000 [##0]", "wfield Bunshi=6 × 4000　×　1.5"},
                          {3000, 4500, "＜", "wnum Mmax=4500 [##0]", "wfield Bunshi=6 × 4500　×　1.5"}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdPlateCode = 4;
        run.rd.rdPMaxMr = c.mr;
        run.rd.rdPMaxMt = c.mt;
        const Log log = run([](CribFrameDoc& d) { d.WritePlateChapter(); });
        EXPECT_EQ(Templates(log), (Log{"N191_SSLAncPlate2.doc", "N191_SSLAncPlate3.doc", "N191_SSLAncPlate4.doc"}));
        EXPECT_EQ(std::count(log.begin(), log.end(), "newpage"), 3);
        EXPECT_TRUE(Has(log, std::string("wfield 判定=") + c.sign));
        EXPECT_TRUE(Has(log, c.mmax));
        EXPECT_TRUE(Has(log, c.bunshi));
        // D 250 and b 60: the second page states both, the formulas take the
        // radii, in cm in these gravitational units (p per cm2): 125 mm is
        // 12.5 cm, 30 mm 3.0 cm.
        EXPECT_TRUE(Has(log, "wnum a=250 [###0]"));
        EXPECT_TRUE(Has(log, "wnum aPer2=125 [###0]"));
        EXPECT_TRUE(Has(log, "wnum a_11=12.5 [##0.0]"));
        EXPECT_TRUE(Has(log, "wnum b_12=3 [##0.0]"));
        EXPECT_TRUE(Has(log, "wnum MrR_1=3 [##0.0]"));
        // Guards against the full size of 250 standing where the formula takes the radius.
        EXPECT_FALSE(Has(log, "wnum a_1=250 [###0]"));
        EXPECT_TRUE(Has(log,
                        "wfield HankeiHoukou=  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、30 mm "
                        "であり、その時(Mr)maxは次式の通りである。"));
    }
}

// The radii stand as the calculation takes them, half the diameter in whole
// mm rounded half to even: a box-out of 93 mm and a hole of 45 mm give 46
// and 22 mm on both pages (46.5 and 22.5 printed as 47 and 23 beside
// formulas worked with 46 and 22).
TEST(CribWordChapters, SslPlateRadiiAreTheOnesTheCalculationTakes)
{
    ChapterRun run;
    // SI prints the radii in mm without decimals, so the way of rounding can be read straight from
    // the fields.
    run.state.PrintUnit = 2;
    run.rd.rdPlateCode = 4;
    run.rd.rdShiatsu3 = 93;
    run.rd.rdPAncplateAna = 45;
    const Log log = run([](CribFrameDoc& d) { d.WritePlateChapter(); });
    for (const char* line : {"wnum aPer2=46 [###0]", "wnum bPer2=22 [###0]", "wnum a_1=46 [###0]",
                             "wnum a_11=46 [###0]", "wnum b_1=22 [###0]", "wnum b_12=22 [###0]"})
        EXPECT_TRUE(Has(log, line)) << line;
}

// Share 3 loads the horizontal beams alone, so the bar must be the second one, 13 mm with a lap of
// 520, and not the 16 and 640 of the vertical beams. The whole log is compared, which also shows
// that there is a single page and no page break.
TEST(CribWordChapters, JointsOfTheLoadedDirection)
{
    ChapterRun run;
    run.rd.rdShareCode = 3;
    run.state.PrintUnit = 2;
    const Log log = run([](CribFrameDoc& d) { d.WriteJoints(); });
    // The stresses' unit named for the case's unit system.
    EXPECT_EQ(log, (Log{"template NTugite.doc", "wfieldboth 節=7", "wfieldboth Wakuzai=コンクリート",
                        "wnumboth φ=13 [#0.0]", "wnumboth σsa=180 [###0.0]", "wnumboth τoa=1.2 [#0.00]",
                        "wnumboth ld=520 [###0]", "wfieldall 単位応力字=N/mm"}));
}

// --- elastic floor: loads, moments, shears -----------------------------------------

TEST(CribWordChapters, ElasticLoadsByLoadSharingCapOverhangsAtTheElasticLength)
{
    struct Case {
        std::int16_t sharing;
        const char* templ;
        std::vector<std::string> present, absent;
    };
    // 1/β 0.55 m: the 0.7 m overhang prints 0.55, the 0.5 m one stays.
    const Case cases[] = {
        {1,
         "NS141_2.doc",
         {"wnumall l1a=0.5 [#0.00]", "wnumall l1b=0.55 [#0.00]", "wnumall l2a=0.55 [#0.00]", "wnumall Dv=0.6 [0.000]",
          "wnumall Dh=0.4 [0.000]", "wnumall 1/β=0.55 [#0.00]", "wnumall p2=120 [###0.00]"},
         {}},
        {2, "NS141_3.doc", {"wnumall p1=180 [###0.00]"}, {"wnumall p2=120 [###0.00]", "wnumall Dv=0.6 [0.000]"}},
        {3, "NS141_4.doc", {"wnumall p1=180 [###0.00]"}, {"wnumall 1/β=0.55 [#0.00]"}},
    };
    for (const Case& c : cases) {
        ChapterRun run;
        run.state.PrintUnit = 2; // kN to two decimals
        // The name on this page is taken from PlateName, which ChapterRun leaves unset, so it is
        // given here.
        run.state.PlateName = "のり枠";
        run.rd.rdStructCode = 2;
        run.rd.rdLoadShareCode = c.sharing;
        run.rd.rdShareRatio1 = 0.6;
        run.rd.rdShareRatio2 = 0.4;
        // The loads agree with the ratios above: 0.6 and 0.4 of the 300 in rdTd are 180 and 120.
        run.rd.rdP1 = 180;
        run.rd.rdP2 = 120;
        // The cap is compared with each overhang by itself, so 0.5 stays while 0.6 and 0.7 both
        // print 0.55.
        run.settings.ElasticLength = 0.55;
        const Log log = run([](CribFrameDoc& d) { d.WriteLoads(); });
        EXPECT_EQ(Templates(log), Log{c.templ});
        EXPECT_TRUE(Has(log, "wfield 枠1=のり枠"));
        EXPECT_TRUE(Has(log, "wnumall Td=300 [###0.0]"));
        EXPECT_TRUE(Has(log, "wfieldall Td名=Td"));
        EXPECT_TRUE(Has(log, "wnumall p1=180 [###0.00]"));
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(log, line)) << c.templ << ": " << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Has(log, line)) << c.templ << ": " << line;
        EXPECT_EQ(log.back(), "newpage");
    }
}

// Reduction and limit choose among three pages: both give NS142_1, reduction alone NS142_2, no
// reduction NS142_3. Only the first compares the reduction with its limit, and there equality
// passes: 2.5 against 2.5 prints ≦, 2.6 prints ＞.
TEST(CribWordChapters, ElasticMomentsByReductionAndItsLimit)
{
    struct Case {
        std::int16_t reduction, limit;
        double dmDash, dmDashDash;
        const char* templ;
        const char* sign; // "" when the page compares nothing
    };
    // The block keeps the record's choices plus one: 2 reduces (and limits),
    // as the calculation does for the record's 1.
    const Case cases[] = {{2, 2, 2.5, 2.5, "NS142_1.doc", "≦"},
                          {2, 2, 2.6, 2.5, "NS142_1.doc", "＞"},
                          {2, 1, 2.6, 2.5, "NS142_2.doc", ""},
                          {1, 2, 2.6, 2.5, "NS142_3.doc", ""}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.state.PrintUnit = 2; // β per m as the block keeps it in SI
        run.state.PlateName = "のり枠";
        run.rd.rdStructCode = 2;
        run.rd.rdMmaxHoseiCode = c.reduction;
        run.rd.rdMmaxHoseiLimitCode = c.limit;
        run.rd.rdP2 = 120;
        // The page's Mmax is the moment before the reduction, 25 for direction 2. Less the
        // reduction of 2.5 that gives 22.5, the figure that the block holds in rdMmax and that is
        // printed as M'max.
        run.rd.rdMmaxHoseiMae = {0, 30, 25};
        run.rd.rdMmaxHoseichiHari = {0, 0, c.dmDash};
        run.rd.rdMmaxHoseichi10 = {0, 0, c.dmDashDash};
        run.rd.rdMmaxHoseichi = {0, 0, 2.5};
        run.rd.rdMmax = {0, 27.5, 22.5};
        // The first argument is the direction, the second the number within the chapter: 2 and 3
        // give the heading 7.3 with 横.
        const Log log = run([](CribFrameDoc& d) { d.WriteElasticMoments(2, 3); });
        SCOPED_TRACE(c.templ);
        EXPECT_EQ(Templates(log), Log{c.templ});
        EXPECT_TRUE(Has(log, "wfield 段=7.3　横"));
        EXPECT_TRUE(Has(log, "wnumall p=120 [###0.00]"));
        EXPECT_TRUE(Has(log, "wnumall β=0.62 [##0.00]"));
        EXPECT_TRUE(Has(log, "wnumall Mmax=25 [###0.00]"));
        const bool reduced = c.reduction == 2;
        // The height of 250 mm appears twice, as hmm in mm and as hm in m, but only on the pages
        // that reduce the moment.
        EXPECT_EQ(Has(log, "wnumall hmm=250 [###0]"), reduced);
        EXPECT_EQ(Has(log, "wnumall hm=0.25 [0.000]"), reduced);
        EXPECT_EQ(Has(log, "wnumall Mdashmax=22.5 [###0.00]"), reduced);
        // On a page without a comparison the sign is empty, and the check then makes sure that the
        // field is not written as an empty one either.
        EXPECT_EQ(Has(log, std::string("wfield 比較1=") + c.sign), *c.sign != '\0');
    }
    // Direction 0 stands for both directions in one, so the heading ends after the number without
    // naming a beam.
    ChapterRun single;
    const Log log = single([](CribFrameDoc& d) { d.WriteElasticMoments(0, 2); });
    EXPECT_TRUE(Has(log, "wfield 段=7.2　"));
    // Gravitational β is kept per cm: 0.0062 /cm = 0.62 /m, the β that
    // Mmax ＝ p／(4β) takes beside p in tf and Mmax in tf･m (it printed 0.01).
    ChapterRun grav;
    grav.rd.rdStructCode = 2;
    grav.rd.rdBeta = {0.0062, 0.0062, 0.0062};
    EXPECT_TRUE(Has(grav([](CribFrameDoc& d) { d.WriteElasticMoments(2, 3); }), "wnumall β=0.62 [##0.00]"));
}

// A distance of 0 means that the shear is taken at the support, and the page for it has neither x
// nor β. Any other distance brings NS143_2, which states both.
TEST(CribWordChapters, ElasticShearsPrintTheDistanceAndBetaOnlyWhenChecked)
{
    struct Case {
        std::int16_t unit;
        double x;
        const char* templ;
        const char* beta; // "" when not printed
    };
    // β of direction 1: 0.55 /m, printed per 100 in gravitational units.
    const Case cases[] = {{1, 0.15, "NS143_2.doc", "wnumall β=55 [##0.00]"},
                          {2, 0.15, "NS143_2.doc", "wnumall β=0.55 [##0.00]"},
                          {1, 0, "NS143_1.doc", ""}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.state.PrintUnit = c.unit;
        // The distance is given to direction 1 alone; if another element were read, the page
        // without a distance would come out and the template check would fail.
        run.rd.rdXs = {0, c.x, 0};
        run.rd.rdP1 = 180;
        run.rd.rdSmax = {0, 55, 0};
        const Log log = run([](CribFrameDoc& d) { d.WriteElasticShears(1); });
        EXPECT_EQ(Templates(log), Log{c.templ});
        // tf to the three decimals the calculation keeps, kN to two.
        EXPECT_TRUE(Has(log, c.unit == 1 ? "wnumall Smax=55 [##0.000]" : "wnumall Smax=55 [###0.00]"));
        EXPECT_EQ(Has(log, "wnumall x=0.15 [0.000]"), c.x != 0);
        if (*c.beta != '\0')
            EXPECT_TRUE(Has(log, c.beta)) << c.beta;
        else
            EXPECT_FALSE(Has(log, "wnumall β=0.55 [##0.00]"));
    }
}

// On the beam model each loaded direction has one page, and N142_5 with the governing forces
// follows when one section serves both. The elastic floor has a moment page and a shear page per
// direction: two pairs and N142_5 when shared by ratios, whatever the share and section codes say
// here, and one pair in the other two kinds of sharing.
TEST(CribWordChapters, MomentShearPagesByModelAndSharing)
{
    struct Case {
        const char* what;
        std::int16_t structure, share, section, sharing;
        Log templates;
    };
    const Case cases[] = {
        {"beam model, both directions, one section", 1, 1, 1, 1, {"N142_13.doc", "N142_34.doc", "N142_5.doc"}},
        {"beam model, a section per direction", 1, 1, 2, 1, {"N142_13.doc", "N142_34.doc"}},
        {"beam model, horizontal beams only", 1, 3, 1, 1, {"N142_34.doc"}},
        {"elastic floor shared by ratios",
         2,
         2,
         2,
         1,
         {"NS142_1.doc", "NS143_1.doc", "NS142_1.doc", "NS143_1.doc", "N142_5.doc"}},
        {"elastic floor, one direction", 2, 1, 2, 2, {"NS142_1.doc", "NS143_1.doc"}},
        {"elastic floor, shared equally", 2, 1, 1, 3, {"NS142_1.doc", "NS143_1.doc"}},
    };
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdStructCode = c.structure;
        run.rd.rdShareCode = c.share;
        run.rd.rdSectionCode = c.section;
        run.rd.rdLoadShareCode = c.sharing;
        // Reduced and limited: the record's 1 and 1, kept plus one.
        run.rd.rdMmaxHoseiCode = 2;
        run.rd.rdMmaxHoseiLimitCode = 2;
        EXPECT_EQ(Templates(run([](CribFrameDoc& d) { d.WriteMomentShear(); })), c.templates) << c.what;
    }
}

// --- section check -----------------------------------------------------------------

// The ticked arrangement of direction 1 for the section-check cases: every
// stress at its allowable value (180, 6, 0.33, 1.2) unless a case says so.
RebarCheckValues TickedBars()
{
    // The compression figures are set as well, so the same arrangement serves single-bar and
    // double-bar pages.
    RebarCheckValues r;
    r.TensionName = "D13";
    r.TensionCount = 3;
    r.As = 380;
    r.TensionBarArea = 126.7;
    r.U = 120;
    r.CompressionName = "D10";
    r.CompressionCount = 2;
    r.AsDash = 152;
    r.CompressionBarArea = 71.33;
    r.SigmaS = 180;
    r.SigmaSDash = 45.5;
    r.SigmaC = 6;
    r.TauC = 0.33;
    r.TauO = 1.2;
    r.StirrupName = "D10";
    r.StirrupLegs = 2;
    r.StirrupBarArea = 71.33;
    r.Sp = 20;
    r.Sc = 15000;
    r.Sv = 40000;
    // Exactly the area of two legs, 2 × 71.33 = 142.66, so two legs meet the required area with
    // nothing to spare and one leg cannot.
    r.AsBar = 142.66;
    // The single-bar page prints Ps as p. The double-bar page prints Pd as p and Ps as pdash.
    r.Ps = 0.0055;
    r.Pd = 0.0061;
    r.K = 0.333;
    r.J = 0.889;
    r.M = 15.02;
    r.X = 76.6;
    return r;
}

// The pages of one check reuse field names: 比較1 is the steel stress on one page and the stirrup
// area on another. Has looks through the whole log, so a list may hold both ≦ and ≧ for that
// field, and a match does not tell which page it came from.
TEST(CribWordChapters, SectionCheckVerdictsEqualityPasses)
{
    struct Case {
        const char* what;
        std::int16_t rebar;
        double sigmaS, sigmaC, tauC, legs;
        std::vector<std::string> present;
    };
    const Case cases[] = {
        {"single bars at their allowables",
         1,
         180,
         6,
         0.33,
         2,
         {"wfield 比較1=≦", "wfield 判定1=OK", "wfield 比較2=≦", "wfield 判定2=OK", "wfield 比較1=≧"}},
        {"single bars above",
         1,
         180.1,
         6.01,
         0.331,
         1,
         // τc above τca: the stirrups carry the shear (no OUT beside a
         // stirrup check that passes or fails on its own).
         {"wfield 比較1=＞", "wfield 判定1=OUT", "wfield 比較2=＞", "wfield 判定2=OUT",
          "wfield 判定1=スターラップで受ける", "wfield 比較1=＜"}},
        {"double bars at their allowables", 2, 180, 6, 0.33, 2, {"wfield 比較1=≦", "wfield 判定2=OK"}},
        {"double bars above", 2, 180.1, 6.01, 0.33, 2, {"wfield 判定1=OUT", "wfield 比較2=＞"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterRun run;
        run.rd.rdRebarCode = c.rebar;
        // Direction 1 reads element 0 of Rebar, so the other element can stay empty here.
        run.settings.Rebar[0] = TickedBars();
        run.settings.Rebar[0].SigmaS = c.sigmaS;
        run.settings.Rebar[0].SigmaC = c.sigmaC;
        run.settings.Rebar[0].TauC = c.tauC;
        // Two legs give As 142.66 = asbar; one leg falls short.
        run.settings.Rebar[0].StirrupLegs = c.legs;
        // The checks must treat a stress equal to its allowable as passing: 180 against 180 is ≦
        // and OK, 180.1 is ＞ and OUT.
        const Log log = run([](CribFrameDoc& d) { d.WriteBeamSectionCheck(1, false); });
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(log, line)) << line;
    }
}

// Bars choose the first two templates, the stirrup name the shear page and whether a stirrup page
// follows. A name made of a half-width and a full-width blank counts as no stirrup. The label
// field is written in each case, empty when noLabel asks for it, so that no placeholder stays on
// the page.
TEST(CribWordChapters, SectionCheckPagesByRebarLabelAndUnits)
{
    struct Case {
        const char* what;
        std::int16_t unit, rebar;
        int direction;
        bool noLabel;
        const char* stirrup;
        Log templates;
        std::vector<std::string> present;
    };
    const Case cases[] = {
        // The stresses page gave b and d in mm and "×10⁶" beside tf･m and an
        // area in cm2: it works in cm and kgf･cm as the section page
        // (300 mm = 30.0 cm, 230 mm = 23.0 cm; 1 tf･m = 10⁵ kgf･cm).
        {"single bars, gravitational: cm with one decimal on both pages",
         1,
         1,
         0,
         true,
         "D10",
         {"N152_1.doc", "N152_3.doc", "N15X_1.doc", "N15y_1.doc"},
         // The section page states the section as given, in mm, beside its
         // figure.
         {"wfield 枠1=", "wfieldall 節=7", "wnumall b=30 [##0.0]", "wnumall d=23 [##0.0]", "wnumall h=300 [###0]",
          "wfieldall 単位長=cm", "wfieldall 単位断面モーメント字=kgf･cm", "wnumall p=0.0055 [0.0000]",
          "wnumall m=15.02 [#0.00]", "wfieldall べき乗=5", "wfield Wakuzai=コンクリート", "wfieldall Mmax名=Mmax",
          "wnumall As=142.66 [####0.00]"}},
        {"double bars of the horizontal beams, SI, no stirrups",
         2,
         2,
         2,
         false,
         " 　",
         {"N152_2.doc", "N153_1.doc", "N15X_2.doc"},
         {"wfield 枠1=(横梁)", "wnumall b=250 [###0]", "wnumall ddash=70 [###0]", "wnumall 比率=0.4 [0.00]",
          "wnumall pdash=0.0055 [0.0000]", "wnumall p=0.0061 [0.0000]", "wnumall x=76.6 [##0.0]",
          "wfieldall Wakuzai=コンクリート", "wnumall σsdash=45.5 [##0.00]"}},
        {"gravitational double bars: d' in cm",
         1,
         2,
         1,
         false,
         "",
         {"N152_2.doc", "N153_1.doc", "N15X_2.doc"},
         {"wfield 枠1=(縦梁)", "wnumall ddash=7 [##0.0]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterRun run;
        run.state.PrintUnit = c.unit;
        run.rd.rdRebarCode = c.rebar;
        // Both entries hold the same bars, so the direction shows in the section's own figures: b
        // is 250 for the horizontal beams and 300 otherwise. The 比率 of 0.4 in the double-bar case
        // is the compression steel over the tension steel, 152 / 380.
        run.settings.Rebar[0] = run.settings.Rebar[1] = TickedBars();
        run.settings.Rebar[0].StirrupName = run.settings.Rebar[1].StirrupName = c.stirrup;
        const int direction = c.direction;
        const bool noLabel = c.noLabel;
        const Log log = run([=](CribFrameDoc& d) { d.WriteBeamSectionCheck(direction, noLabel); });
        EXPECT_EQ(Templates(log), c.templates);
        for (const std::string& line : c.present)
            EXPECT_TRUE(Has(log, line)) << line;
    }
}

// When both directions are loaded and each has its own section, the check is written twice, as
// chapters 7 and 8, and the state ends at 8 so that later chapters carry on from there. In the
// other cases there is one check and the number stays at 7.
TEST(CribWordChapters, SectionCheckByLoadedBeamsAdvancesThePerDirectionChapter)
{
    struct Case {
        std::int16_t share, section;
        Log labels;
        std::int16_t chapterAfter;
    };
    const Case cases[] = {{1, 1, {"wfield 枠1="}, 7},
                          {1, 2, {"wfield 枠1=(縦梁)", "wfield 枠1=(横梁)"}, 8},
                          {2, 2, {"wfield 枠1=(縦梁)"}, 7},
                          {3, 1, {"wfield 枠1=(横梁)"}, 7}};
    for (const Case& c : cases) {
        ChapterRun run;
        run.rd.rdShareCode = c.share;
        run.rd.rdSectionCode = c.section;
        const Log log = run([](CribFrameDoc& d) { d.WriteSectionCheck(); });
        Log labels;
        // The label is recorded as "wfieldboth"; eleven characters are cut, the word and its
        // blank, and the short form is put in front so that it compares with the expected lines.
        // One label per check also gives the number of checks written.
        for (const std::string& line : log)
            if (line.rfind("wfieldboth 枠1=", 0) == 0)
                labels.push_back("wfield " + line.substr(11));
        EXPECT_EQ(labels, c.labels);
        // Read from the state that the run handed to the writer, which is why the advance is
        // visible out here.
        EXPECT_EQ(run.state.ChapterNo, c.chapterAfter);
        if (c.section == 2 && c.share == 1) {
            EXPECT_TRUE(Has(log, "wfieldall 節=7"));
            EXPECT_TRUE(Has(log, "wfieldall 節=8"));
        }
    }
}

TEST(CribWordChapters, SectionCheckOfAnotherBodyLeavesTheChapterNumber)
{
    ChapterRun run;
    run.rd.rdSectionCode = 2;
    Log log;
    RecordingPrnRtnDoc out(log);
    // Handing the state over as const is the point of the case: the pages are still numbered 7 and
    // 8, but the advance must stay inside the writer and not reach the owner of the state.
    const ReportState& borrowed = run.state;
    CribFrameDoc(out, borrowed, run.rd, run.settings).WriteSectionCheck();
    EXPECT_TRUE(Has(log, "wfieldall 節=7"));
    EXPECT_TRUE(Has(log, "wfieldall 節=8"));
    EXPECT_EQ(run.state.ChapterNo, 7);
}

// The settings name no ticked result here, and the chapter then has to stop with an error instead
// of printing a check without values.
TEST(CribWordChapters, LimitStateSectionCheckNeedsTheTickedResult)
{
    ChapterRun run;
    run.settings.LimitState = true;
    EXPECT_THROW(run([](CribFrameDoc& d) { d.WriteSectionCheck(); }), VbError);
}

// --- limit-state joints ---------------------------------------------------------------

TEST(CribWordChapters, LimitStateJointsBondCapAndStirrupPages)
{
    struct Case {
        double fbodCalc;
        bool stirrups;
        bool capLine;
        Log templates;
    };
    const Case cases[] = {
        {3.2, true, false,
         Log{"NTugiteSeinou1.doc", "NTugiteSeinou2.doc", "NTugiteSeinou3.doc", "NTugiteSeinou4.doc",
             "NTugiteSeinou6.doc"}},
        {3.21, false, true,
         Log{"NTugiteSeinou1.doc", "NTugiteSeinou3.doc", "NTugiteSeinou5.doc", "NTugiteSeinou6.doc"}},
    };
    for (const Case& c : cases) {
        ChapterRun run;
        run.settings.LimitState = true;
        JointLimitStateValues& j = run.settings.Joint;
        j.TekkinName = "D13";
        j.n = 3;
        j.Phai = 13;
        j.c = 40;
        j.a = 60;
        j.fyd = 345;
        j.fck = 18;
        j.GammaC = 1.3;
        j.fbodCalc = c.fbodCalc;
        j.fbod = 1.846;
        j.TugiteC = 30;
        j.kc = 1.538;
        j.Alpha = 0.8;
        j.ld = 485;
        j.StirrupsPlaced = c.stirrups;
        const Log log = run([](CribFrameDoc& d) { d.WriteJoints(); });
        EXPECT_EQ(Templates(log), c.templates);
        EXPECT_TRUE(Has(log, "wfield 節=7"));
        // The field is filled twice, first with the calculated strength and then with the design
        // value, and both must be there. NumberText writes the number the way the recorder does,
        // so the lines can be compared as text.
        EXPECT_TRUE(Has(log, "wnum fbod=" + recording::NumberText(c.fbodCalc) + " [0.000]"));
        EXPECT_TRUE(Has(log, "wnum fbod=1.846 [0.000]"));
        EXPECT_TRUE(Has(log, "wnum Alpha=0.8 [0.0]"));
        EXPECT_TRUE(Has(log, "wnum ld=485 [0]"));
        EXPECT_EQ(Has(log, "wfield f=∴f"), c.capLine);
        EXPECT_EQ(Has(log, "wfield Soeji=bod"), c.capLine);
        EXPECT_EQ(Has(log, "wfield fbod_Ans== 3.2"), c.capLine);
        EXPECT_EQ(std::count(log.begin(), log.end(), "newpage"), 0);
        // Cover 40 mm, clear spacing 60 mm: the joint's c is min(40, 30) =
        // 30, the c that kc is worked from on its page, never the cover.
        const auto kcPage = std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line == "template NTugiteSeinou4.doc" || line == "template NTugiteSeinou5.doc";
        });
        // Without that page the iterator would be the end of the log and the searches after it
        // would look at nothing, so the case stops here.
        ASSERT_NE(kcPage, log.end());
        const std::string joint = c.stirrups ? "wnumboth cMin=30 [##0]" : "wnumboth c=30 [##0]";
        EXPECT_NE(std::find(kcPage, log.end(), joint), log.end()) << joint;
        EXPECT_EQ(std::find(kcPage, log.end(), "wnumboth c=40 [##0]"), log.end());
    }
}

// --- list ------------------------------------------------------------------------------

TEST(CribWordChapters, BeamListNumbersTheHorizontalRowsAfterBothDirections)
{
    struct Case {
        int vertical, horizontal;
        Log beams; // the "梁_" fields in order
    };
    // 3 vertical and 5 horizontal rows: horizontal rows 6 to 10, rows 4 and 5
    // empty. 5 vertical and 3 horizontal: the horizontal rows start after
    // the last vertical one (6 to 8) instead of overwriting rows 4 and 5.
    const Case cases[] = {
        {3, 5, {"1縦", "6横", "2縦", "7横", "3縦", "8横", "9横", "10横"}},
        {5, 3, {"1縦", "6横", "2縦", "7横", "3縦", "8横", "4縦", "5縦"}},
    };
    for (const Case& c : cases) {
        ChapterRun run;
        // With this set to -1 the list closes with its page-number line, which is checked below as
        // the last entry.
        run.state.PrintPageNo = -1;
        run.rd.rdSectionCode = 2;
        // A bar name alone makes a row count as used; the other members keep their initial values.
        for (int r = 0; r < c.vertical; ++r)
            run.rd.PrnHaikin[0].List[std::size_t(r)].SingleName = "D13";
        for (int r = 0; r < c.horizontal; ++r)
            run.rd.PrnHaikin[1].List[std::size_t(r)].SingleName = "D10";
        const Log log = run([](CribFrameDoc& d) { d.WriteList(); });
        EXPECT_EQ(log.front(), "template I_1.doc");
        Log beams;
        const std::string prefix = "wfield 梁_";
        for (const std::string& line : log) {
            if (line.rfind(prefix, 0) != 0)
                continue;
            std::string row = line.substr(prefix.size());
            // Drops the equals sign so that number and direction stand together: "6=横" becomes
            // "6横", the form used in the cases above.
            row.erase(row.find('='), 1);
            beams.push_back(row);
        }
        EXPECT_EQ(beams, c.beams);
        // No stirrup was named in the rows, so the field shows a dash, and the note at the foot is
        // written empty.
        EXPECT_TRUE(Has(log, "wfield 鉄筋径3_1=－"));
        EXPECT_TRUE(Has(log, "wfield コメント="));
        EXPECT_EQ(log.back(), "pagenumbers 1 0");
    }
}

// --- page forms written into Word ---------------------------------------------------

TEST(CribWordChapters, PageFormsOnWordFillTheTemplatesAsWordHoldsThem)
{
    Log log;
    RecordingPrnRtnDoc doc(log);
    PerformanceSheetSource source;
    source.Wakuzai = "モルタル";
    PageFormsOnWord plain(doc);
    plain.StartPage("/f/N152_1.jfm", "", 0, 0);
    plain.SetTextField("節", "１２");
    plain.SetNumField("Td", 300, "##0.00  ");
    plain.SetUnitNumField("As", 380.1, "##0.000", "###0.0");
    plain.SetUnitLabelField("（cm");
    plain.SetEllField("エル");
    plain.PageBreak();
    EXPECT_EQ(log, (Log{"template N152_1.doc", "wfieldboth 節=12", "wnumboth Td=300 [##0.00]",
                        "wnumboth As=380.1 [###0.0]", "newpage"}));

    // Both adapters write to the same recorder, so the first part is cleared away before the
    // second is compared.
    log.clear();
    // With a source the adapter fills the material itself as soon as a sheet starts. The sheet's
    // own Bun1 sentence writes nothing, and the longer Wakuzai text does not show up either: モルタル
    // is all that stands there.
    PageFormsOnWord sheets(doc, &source);
    sheets.StartPage("/f/N15S05.jfm", "", 0, 0);
    sheets.SetTextField("Bun1", "・モルタルの引張応力は無視する。");
    sheets.SetTextField("Wakuzai", "モルタル腹部の設計斜め圧縮破壊耐力");
    sheets.SetImageField("IMAGE", "/d/BMP/Report/RptN15S.bmp");
    sheets.StartPage("/f/N15S11.jfm", "", 0, 0);
    // Field names follow the template at hand: on this sheet the value goes to betad, while the
    // verdict sheet below keeps Betad and takes Hantei1 as Hantei.
    sheets.SetNumField("Betad", 1.2, "0.00");
    // This part of the sheet has no template of its own, so neither its start nor its SoejiMor
    // field leaves a line in the log.
    sheets.StartPage("/f/N15S11_Mor.jfm", "", -1, 16200);
    sheets.SetTextField("SoejiMor", "cd");
    sheets.StartPage("/f/N15S11_VHantei.jfm", "", -1, 17500);
    sheets.SetTextField("Hantei1", "が必要である。");
    sheets.SetNumField("Betad", 1.2, "0.00");
    // The bending figure goes to the document whether its file is there or
    // not: the document refuses a picture file that is not there, naming it.
    EXPECT_EQ(log,
              (Log{"template N15S05.doc", "wfieldboth Wakuzai=モルタル", "picture IMAGE=/d/BMP/Report/RptN15S.bmp",
                   "template N15S11.doc", "wfieldboth Wakuzai=モルタル", "wnumboth betad=1.2 [0.00]",
                   "template N15S11_VHantei.doc", "wfieldboth Hantei=が必要である。", "wnumboth Betad=1.2 [0.00]"}));
}

// The bending sheet's figure goes into the Word report as the shipped
// picture, and the first sheet's section, drawn from the case, as the
// picture the printed sheet shows; an image field no template holds
// writes nothing.
TEST(CribWordChapters, BendingFigureIsAPictureInWord)
{
    Log log;
    RecordingPrnRtnDoc doc(log);
    PerformanceSheetSource source;
    source.Wakuzai = "コンクリート";
    PageFormsOnWord sheets(doc, &source);
    const std::string figure = (reportfiles::SourceData() / "BMP" / "Report" / "RptN15S.bmp").string();
    // The recorder only notes the path, so this file does not have to exist.
    const std::string section = "/tmp/figures/SectionFigure.png";
    sheets.StartPage("/f/N15S01_1.jfm", "", 0, 0);
    EXPECT_TRUE(sheets.SetImageField("SectionFigure", section));
    EXPECT_FALSE(sheets.SetImageField("IMAGE", figure));
    sheets.StartPage("/f/N15S05.jfm", "", 0, 0);
    EXPECT_FALSE(sheets.SetImageField("SectionFigure", section));
    EXPECT_TRUE(sheets.SetImageField("IMAGE", figure));
    EXPECT_EQ(log, (Log{"template N15S01_1.doc", "wfieldboth Wakuzai=コンクリート", "picture SectionFigure=" + section,
                        "template N15S05.doc", "wfieldboth Wakuzai=コンクリート", "picture IMAGE=" + figure}));
}

// --- the shipped templates ---------------------------------------------------------

// The file driver, also noting the labels the plate pages replace whole.
class LabelledOutput : public reportfiles::OutputPrnRtnDoc {
public:
    using OutputPrnRtnDoc::OutputPrnRtnDoc;
    // The page name is kept before the base class puts the template in, without folder or ending,
    // as N191_1 for N191_1.doc. That is the form in which the pages are named when the
    // placeholders are compared at the end.
    bool InsertWordTemplate(std::string_view file) override
    {
        current_ = std::filesystem::path(file).stem().string();
        return OutputPrnRtnDoc::InsertWordTemplate(file);
    }
    // The label counts as written for the current page; otherwise the final comparison would find
    // a placeholder on the plate pages that nobody fills.
    void ReplaceLabel(std::string_view placeholder, std::string_view text) override
    {
        OutputPrnRtnDoc::ReplaceLabel(placeholder, text);
        written[current_].insert(std::string(placeholder));
    }

private:
    // The page that later labels belong to. It is set by InsertWordTemplate, so a template has to
    // go in before a label is replaced.
    std::string current_;
};

// Writes the chapters into the real templates and, beside that, into a recorder whose only task is
// to tell which templates were chosen. The pages are gathered by name, their number is checked,
// and then their placeholders are compared with what was filled. A new template has to be reached
// by one of the loops and raises the expected number.
TEST(CribWordChapters, TemplatesHoldEveryPlaceholderTheChaptersFill)
{
    using namespace reportfiles;
    struct Scenario {
        std::int16_t unit, structure, hosei, rebar, section, share, area, plate;
        bool limit, square;
        // A jAv above 0 brings the ground-reaction page with the loaded area. A d of 100 equals
        // the nut and brings the plate page without bending, so both pages of that plate kind are
        // reached.
        double jAv, d;
    };
    // Every template of the chapters in both unit systems; the limit-state
    // frames fill "Wakuzai" of each punching page.
    const Scenario scenarios[] = {
        {1, 1, 1, 1, 2, 1, 1, 1, false, true, 0, 250},   {2, 1, 2, 2, 1, 2, 2, 2, true, false, 0, 250},
        {1, 2, 1, 2, 2, 1, 1, 3, false, true, 1.5, 250}, {2, 2, 2, 1, 1, 3, 2, 3, false, false, 1.5, 100},
        {2, 1, 1, 1, 1, 1, 1, 4, true, true, 0, 250},    {1, 2, 2, 2, 2, 1, 2, 4, true, true, 1.5, 250},
        {1, 1, 1, 2, 1, 1, 1, 1, true, false, 0, 250},   {2, 2, 1, 1, 2, 1, 1, 2, false, true, 0, 250},
        {1, 2, 1, 1, 1, 2, 2, 1, false, false, 0, 250},
    };
    KeepDocument keep;
    docx::WordOutput word(&keep);
    LabelledOutput out(word);
    // A set, because the scenarios meet many pages more than once and the count below is of
    // different pages.
    std::set<std::string> used;
    for (const Scenario& s : scenarios) {
        // Each scenario runs twice. The second pass forces the corrected force and swaps the
        // section code, 3 - 1 = 2 and 3 - 2 = 1, which reaches further frame-shape and bearing
        // pages without more scenarios.
        for (std::int16_t corrected = 1; corrected <= 2; ++corrected) {
            word.BeginDocument();
            word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
            ChapterRun run;
            run.state.PrintUnit = s.unit;
            run.rd.rdStructCode = s.structure;
            run.rd.rdHoseiCode = corrected == 2 ? corrected : s.hosei;
            run.rd.rdRebarCode = s.rebar;
            run.rd.rdSectionCode = corrected == 2 ? std::int16_t(3 - s.section) : s.section;
            run.rd.rdShareCode = s.share;
            run.rd.rdAreaCode = s.area;
            run.rd.rdPlateCode = s.plate;
            run.rd.rdJAv = s.jAv;
            run.rd.rdShiatsu3 = s.d;
            run.settings.LimitState = s.limit;
            run.settings.SquarePlate = s.square;
            run.settings.DataFolder = SourceData().string() + "/";
            Log log;
            RecordingPrnRtnDoc recorder(log);
            // The writer that ChapterRun passes in is left unused; the call builds two others over
            // the same block and settings, one for the Word output and one for the recorder.
            run([&](CribFrameDoc&) {
                CribFrameDoc doc(out, run.state, run.rd, run.settings);
                CribFrameDoc names(recorder, run.state, run.rd, run.settings);
                // Both writers get the same calls, so the names recorded are those of the
                // templates that went into the document.
                for (CribFrameDoc* d : {&doc, &names}) {
                    d->WriteDesignPolicy();
                    d->WriteFrameShape();
                    d->WriteAllowableStresses();
                    d->WriteGroundReaction();
                    d->WriteBearingCheck();
                    // These pages belong to the beam model; the elastic floor has its own moment
                    // and shear pages.
                    if (s.structure == 1) {
                        d->WriteBeamForces(1);
                        d->WriteBeamForces(2);
                        d->WriteGoverningForces();
                    }
                    d->WritePunchingShear();
                    d->WritePlateChapter();
                    // In the limit state WriteJoints goes to another set of pages, which needs
                    // joint values the scenarios do not set, so only the allowable-stress page is
                    // counted here.
                    if (!s.limit)
                        d->WriteJoints();
                }
            });
            // A template that could not be put in shows up as a status other than 0, and the error
            // text goes into the failure message.
            EXPECT_EQ(word.Status(), 0) << word.ErrorText();
            for (const std::string& t : Templates(log))
                used.insert(fs::path(t).stem().string());
        }
    }
    // Every frame-shape and beam-force page in both unit systems.
    for (std::int16_t unit = 1; unit <= 2; ++unit) {
        word.BeginDocument();
        word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
        // Four bits give the sixteen shapes, each code being 1 plus its bit. Shape 13 is binary
        // 1101: structure 2, correction 1, bars 2, section 2.
        for (int shape = 0; shape < 16; ++shape) {
            ChapterRun run;
            run.state.PrintUnit = unit;
            run.rd.rdStructCode = std::int16_t(1 + (shape & 1));
            run.rd.rdHoseiCode = std::int16_t(1 + ((shape >> 1) & 1));
            run.rd.rdRebarCode = std::int16_t(1 + ((shape >> 2) & 1));
            run.rd.rdSectionCode = std::int16_t(1 + ((shape >> 3) & 1));
            CribFrameDoc doc(out, run.state, run.rd, run.settings);
            doc.WriteFrameShape();
            // The chooser gives the name directly, so no recorder is needed for these pages.
            used.insert(fs::path(doc.FrameShapeTemplate()).stem().string());
        }
        // The number is taken apart into 3 × 4 × 2 × 2 choices. For 17 the share is 1 + 17 % 3 =
        // 3, w is 1 + 5 % 4 = 2, lh is 1 + 1 % 2 = 2 and lw is 1. The 48 combinations fall on only
        // 20 pages, since several share one.
        for (int loads = 0; loads < 48; ++loads) {
            ChapterRun run;
            run.state.PrintUnit = unit;
            run.rd.rdShareCode = std::int16_t(1 + loads % 3);
            run.rd.rdWCode = std::int16_t(1 + (loads / 3) % 4);
            run.rd.rdLhCode = std::int16_t(1 + (loads / 12) % 2);
            run.rd.rdLwCode = std::int16_t(1 + (loads / 24) % 2);
            Log log;
            RecordingPrnRtnDoc recorder(log);
            CribFrameDoc(out, run.state, run.rd, run.settings).WriteBeamLoads();
            CribFrameDoc(recorder, run.state, run.rd, run.settings).WriteBeamLoads();
            for (const std::string& t : Templates(log))
                used.insert(fs::path(t).stem().string());
        }
        // Five span counts, two distances and two directions make the 20 beam-force pages; 7
        // stands for the larger counts that share a page, and 0 is a beam with overhangs alone.
        for (const double spans : {0.0, 1.0, 2.0, 3.0, 7.0}) {
            for (const double x : {0.0, 0.3}) {
                ChapterRun run;
                run.state.PrintUnit = unit;
                run.rd.rdSpanCount1 = run.rd.rdSpanCount2 = spans;
                run.rd.rdXs = {x, x, x};
                Log log;
                RecordingPrnRtnDoc recorder(log);
                for (const int direction : {1, 2}) {
                    CribFrameDoc(out, run.state, run.rd, run.settings).WriteBeamForces(direction);
                    CribFrameDoc(recorder, run.state, run.rd, run.settings).WriteBeamForces(direction);
                }
                for (const std::string& t : Templates(log))
                    used.insert(fs::path(t).stem().string());
            }
        }
        EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    }
    // Faults are what the file driver noted while writing, such as a fill that found no place in
    // its page, and the list has to be empty.
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    const std::vector<std::string> pages(used.begin(), used.end());
    // 16 frame shapes, 20 beam-load and 20 beam-force pages and the 25 other
    // pages: all the tool writes.
    EXPECT_EQ(pages.size(), 81u);
    // The comparison runs over the pages gathered above, so it also covers the other direction: a
    // placeholder in a used template that no chapter filled.
    ExpectPlaceholdersFilled(pages, out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::crib_word_chapters_test
