// The closing check chapters of the reaction-body report on page forms:
// rebar stresses, bearing stress, anchor plate and joints, recorded call by
// call.

#include "reaction/engine/reports/PrnNoriPlates.h"
#include "reaction/tests/RecordingReportDrivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::crib_plates_test {
namespace {

using recording::Log;
using recording::RecordingPrnRtn;

// Chapter 5 is the default because tests that leave it alone look for the full-width digit "５" in
// the log. FormPath ends in a slash because the form name is joined straight to it, so N152_1 is
// logged as F/N152_1.jfm.
ReportState State(std::int16_t unit = 1, std::int16_t chapter = 5)
{
    ReportState s;
    s.FormPath = "F/";
    s.PrintUnit = unit;
    s.ChapterNo = chapter;
    return s;
}

// Baseline that each test copies and then changes in one or two places. Slots 0 and 1 of the
// section arrays hold the same numbers and slot 2 larger ones, so 400 in the log means the third
// slot was read. The stresses start below their allowables (1500 against 1800, 60 against 80), so
// a test that wants OUT has to raise a value itself.
CribCheckValues Values()
{
    CribCheckValues v;
    v.DataPath = "H/";
    v.FrameMaterial = "コンクリート";
    v.b = {300, 300, 400};
    v.h = {300, 300, 400};
    v.d = {230, 230, 330};
    v.dDash = {70, 70, 70};
    v.Mmax = {3.5, 3.5, 4.5};
    v.Smax = {6.0, 6.0, 7.0};
    v.SigmaSa = 1800;
    v.SigmaCa = 80;
    v.TauCa = 3.9;
    v.TauOa = 16;
    // Each rebar entry starts equal. The lines after the loop then set them apart, so they must
    // stay behind it.
    for (RebarCheckValues& r : v.Rebar) {
        r.TensionName = "D16";
        r.TensionCount = 3;
        r.As = 5.958;
        r.SigmaS = 1500;
        r.SigmaC = 60;
        r.TauC = 3;
        r.TauO = 10;
        r.StirrupName = "D10";
        r.StirrupLegs = 2;
        r.StirrupBarArea = 0.7133;
        r.AsBar = 1.0;
    }
    // Name, diameter and lap length differ between the two entries (D19, 19, 760 against D16, 16,
    // 640). A single logged value is enough to tell which entry a page took.
    v.Rebar[1].TensionName = "D19";
    v.Rebar[1].Phi = 19;
    v.Rebar[1].Ld = 760;
    v.Rebar[0].Phi = 16;
    v.Rebar[0].Ld = 640;
    return v;
}

// The page forms started, with their continuation and position when not a
// new sheet at the head.
std::vector<std::string> Pages(const Log& log)
{
    // Cutting the six characters of "start " keeps whatever follows the form name. A new sheet
    // therefore ends in a blank, as "F/N152_1.jfm ", while a continued one carries its position,
    // as "F/N15X_1.jfm  -1 6930". Expected lists must keep these blanks.
    std::vector<std::string> pages;
    for (const std::string& line : log)
        if (line.rfind("start ", 0) == 0)
            pages.push_back(line.substr(6));
    return pages;
}

// Matches the whole line, so the bracketed number format counts too: "num b=30 [##0.0]" is not
// found when the same 30 is logged under another format.
bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Used to show that a field was not written at all, whatever its value. The prefix must stand at
// the start of the line, so "text 鉄筋径=" does not match "text 引張鉄筋径=".
bool HasPrefix(const Log& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// ---------------------------------------------------------------------------
// Rebar stresses

struct RebarPagesCase {
    // Also becomes the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores and wants no duplicates.
    const char* name;
    // 0 is the single reinforcement, with stresses on N152_1 and N152_3; 1 is the double one, on
    // N152_2 and N153_1.
    std::int16_t haikin;
    std::int16_t ouryoku;
    std::int16_t sendan;
    // Stirrups count as placed when the name holds a "D". A name of blanks gives the same kind of
    // result as an empty one: the N15X form without stirrups, and no N15y page after it.
    const char* stirrup;
    std::vector<std::string> pages;
};

class CribPlatesRebarPages : public ::testing::TestWithParam<RebarPagesCase> {};

TEST_P(CribPlatesRebarPages, PagesAndShearPosition)
{
    const RebarPagesCase& c = GetParam();
    CribCheckValues v = Values();
    v.Type_Haikin = c.haikin;
    v.Type_SendanOuryoku = c.ouryoku;
    v.Type_Sendan = c.sendan;
    // Entry 0 is the one slot 0 reads here, so changing it alone steers the shear pages.
    v.Rebar[0].StirrupName = c.stirrup;
    Log log;
    RecordingPrnRtn out(log);
    Write152(out, State(), v, 0, 1);
    // Compares the complete list in order, so an extra page, a missing one or a wrong start
    // position fails as well as a wrong form.
    EXPECT_EQ(Pages(log), c.pages);
    EXPECT_EQ(HasPrefix(log, "text 鉄筋径="), std::string(c.stirrup).find('D') != std::string::npos);
}

// The shear page stands the gap of a continued page (400) under the
// stresses on their sheet (its top 800): under the single reinforcement's,
// which end 5730 below their top, at 800 + 5730 + 400 = 6930; under the
// double reinforcement's with their figure at 13500.
INSTANTIATE_TEST_SUITE_P(
    Cases, CribPlatesRebarPages,
    ::testing::Values(
        RebarPagesCase{"single_stirrups",
                       0,
                       0,
                       0,
                       "D10",
                       {"F/N152_1.jfm ", "F/N152_3.jfm ", "F/N15X_1.jfm  -1 6930", "F/N15y_1.jfm "}},
        RebarPagesCase{
            "single_blank_stirrup", 0, 0, 0, "   ", {"F/N152_1.jfm ", "F/N152_3.jfm ", "F/N15X_2.jfm  -1 6930"}},
        RebarPagesCase{"single_by_lever_arm",
                       0,
                       1,
                       1,
                       "D10",
                       {"F/N152_1.jfm ", "F/N152_3.jfm ", "F/N15X_3.jfm  -1 6930", "F/N15y_2.jfm "}},
        RebarPagesCase{"double_no_stirrups", 1, 1, 0, "", {"F/N152_2.jfm ", "F/N153_1.jfm ", "F/N15X_4.jfm  -1 13500"}},
        RebarPagesCase{"double_stirrups",
                       1,
                       0,
                       0,
                       "D13",
                       {"F/N152_2.jfm ", "F/N153_1.jfm ", "F/N15X_1.jfm  -1 13500", "F/N15y_1.jfm "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CribPlatesRebar, BeamHeadingAndChapterPerSlot)
{
    // k picks the beam slot: 1 is headed as the vertical beam, 2 as the horizontal one. Slot 0
    // with s = 1 has no beam name. It writes 枠1 blank on the single form but does not write the
    // field on the double form, and the two are told apart below.
    struct Case {
        std::int16_t k, s, haikin;
        const char* frame; // empty: no 枠1 written
    };
    for (const Case& c : {Case{0, 1, 0, "text 枠1="}, Case{1, 0, 0, "text 枠1=（縦梁）"},
                          Case{2, 0, 0, "text 枠1=（横梁）"}, Case{2, 0, 1, "text 枠1=（横梁）"}, Case{0, 1, 1, ""}}) {
        CribCheckValues v = Values();
        v.Type_Haikin = c.haikin;
        Log log;
        RecordingPrnRtn out(log);
        Write152(out, State(1, 3), v, c.k, c.s);
        // Tests the first character, so the empty string selects the check that no 枠1 line exists.
        // "text 枠1=" is not empty and asks for a field written with a blank value.
        if (*c.frame)
            EXPECT_TRUE(Has(log, c.frame)) << c.frame;
        else
            EXPECT_FALSE(HasPrefix(log, "text 枠1"));
        // The chapter is passed as 3 rather than the default 5, which shows that the heading
        // follows the state.
        EXPECT_TRUE(Has(log, "text 節=３"));
    }
    // Slot 2 reads the horizontal beams' section and rebar.
    Log log;
    RecordingPrnRtn out(log);
    Write152(out, State(), Values(), 2, 0);
    EXPECT_TRUE(Has(log, "num b=400 [###0]"));
    EXPECT_TRUE(Has(log, "text 引張鉄筋径=D19"));
}

TEST(CribPlatesRebar, VerdictsAtTheLimit)
{
    // Both limits are inclusive. A stress of 1800 against 1800 gives ≦ and OK, and 1800.5 gives ＞
    // and OUT. For the stirrups the provided area stands on the left: 1.4266 against a needed
    // 1.4266 gives ≧ and OK, while against 1.5 it gives ＜ and OUT.
    struct Case {
        double sigmaS, asBar;
        std::vector<std::string> expected;
    };
    // Stirrups 2 × 0.7133 = 1.4266.
    for (const Case& c : {Case{1800, 1.4266, {"text 比較1=≦", "text 判定1=OK", "text 比較1=≧", "text 判定1=OK"}},
                          Case{1800.5, 1.5, {"text 比較1=＞", "text 判定1=OUT", "text 比較1=＜", "text 判定1=OUT"}}}) {
        CribCheckValues v = Values();
        v.Rebar[0].SigmaS = c.sigmaS;
        // Two legs of 0.7133 equal the literal 1.4266 to the last bit, because doubling a binary
        // floating-point number is exact. With three legs the equality at the limit could be lost
        // to rounding.
        v.Rebar[0].StirrupBarArea = 0.7133;
        v.Rebar[0].AsBar = c.asBar;
        Log log;
        RecordingPrnRtn out(log);
        Write152(out, State(), v, 1, 0);
        for (const std::string& line : c.expected)
            EXPECT_TRUE(Has(log, line)) << line;
    }
}

TEST(CribPlatesRebar, DoublePagesCompressionStressHasNoVerdict)
{
    CribCheckValues v = Values();
    v.Type_Haikin = 1;
    v.Rebar[0].SigmaC = 80;       // at σca
    v.Rebar[0].SigmaSDash = 9999; // far above any allowable: still no verdict
    v.Rebar[0].SigmaS = 1900;     // over σsa
    Log log;
    RecordingPrnRtn out(log);
    Write152(out, State(), v, 1, 0);
    const auto n153 = std::find(log.begin(), log.end(), "start F/N153_1.jfm ");
    const auto shear = std::find(log.begin(), log.end(), "start F/N15X_1.jfm  -1 13500");
    // Must stop the test here: without the N153_1 line the range below would start at the end of
    // the log and run backwards to the shear page.
    ASSERT_NE(n153, log.end());
    // Cut down to the N153_1 page alone, since the shear pages that follow write verdict fields of
    // their own which would spoil the count.
    const Log page(n153, shear);
    EXPECT_TRUE(Has(page, "unit σsdash=9999 [###0.0|##0.00]"));
    // The prefix leaves the number off, so a verdict under any number is counted. Two are
    // expected: concrete at 80 against 80 is OK, tension steel at 1900 against 1800 is OUT. A
    // third would mean that the compression steel had been judged.
    EXPECT_EQ(
        std::count_if(page.begin(), page.end(), [](const std::string& l) { return l.rfind("text 判定", 0) == 0; }), 2);
    EXPECT_TRUE(Has(page, "text 判定1=OK"));
    EXPECT_TRUE(Has(page, "text 判定2=OUT"));
}

TEST(CribPlatesRebar, UnitSystems)
{
    // Slot 1 has b = 300 mm and d = 230 mm. Unit 1 prints them as 30 and 23 with one decimal, unit
    // 2 leaves them in whole mm. The power of ten printed beside them changes with the unit too, 5
    // against 6.
    struct Case {
        std::int16_t unit;
        std::vector<std::string> expected;
    };
    // N153_1 and the shear page print b and d in cm in conventional units.
    for (const Case& c : {Case{1, {"num b=30 [##0.0]", "num d=23 [##0.0]", "text べき乗=5", "label （kgf／cm"}},
                          Case{2, {"num b=300 [###0]", "num d=230 [###0]", "text べき乗=6"}}}) {
        CribCheckValues v = Values();
        v.Type_Haikin = 1;
        Log log;
        RecordingPrnRtn out(log);
        Write152(out, State(c.unit), v, 1, 0);
        for (const std::string& line : c.expected)
            EXPECT_TRUE(Has(log, line)) << c.unit << " " << line;
    }
    CribCheckValues v = Values();
    // The correction switch changes the printed name of the moment to M'max.
    v.MmaxHosei = 1;
    Log log;
    RecordingPrnRtn out(log);
    // The return value is where the next page may start on the same sheet, and it is the 6930 at
    // which the shear pages of the single cases begin.
    EXPECT_EQ(WriteN152_3(out, State(), v, 0), 6930);
    EXPECT_TRUE(Has(log, "text Mmax名=M'max"));
}

// A slot outside the three writes nothing (it would read past the section
// values); a double section without tension bars prints the ratio 0, not a
// division by zero.
TEST(CribPlatesRebar, BadSlotAndNoTensionBars)
{
    Log log;
    RecordingPrnRtn out(log);
    Write152(out, State(), Values(), 3, 0);
    Write152(out, State(), Values(), -1, 0);
    // Has to be asserted before the next write, because the same log is used again for the double
    // section.
    EXPECT_TRUE(log.empty());

    CribCheckValues v = Values();
    v.Type_Haikin = 1;
    v.Rebar[0].As = 0;
    v.Rebar[0].AsDash = 2.0;
    Write152(out, State(), v, 1, 0);
    EXPECT_TRUE(Has(log, "num 比率=0 [0.00]"));
}

TEST(CribPlatesRecord, SlotZeroFollowsTheComputedBeams)
{
    // Value-initialised, so each record field not set below is zero and cannot lend a stray number
    // to the result.
    typHanInf rec{};
    typHan2Inf rec2{};
    // The first index is the beam and the second the quantity: column 1 goes to b and column 3 to
    // d. The two beams get different numbers so that a mix-up shows.
    rec.DanmenKeijou(1, 1) = 300, rec.DanmenKeijou(2, 1) = 400;
    rec.DanmenKeijou(1, 3) = 230, rec.DanmenKeijou(2, 3) = 330;
    rec.Kyoyou[2] = 8, rec.Kyoyou[6] = 180, rec.Shiatsu[3] = 50;
    rec.P_MaxMr = 12;
    // Slot 0 repeats slot 2 when Buntan is 2 and slot 1 otherwise, so b becomes {400, 300, 400}
    // for 2 and {300, 300, 400} for 0 and 1.
    for (std::int16_t buntan : {0, 1, 2}) {
        rec.Buntan = buntan;
        CribCheckValues v;
        FillFromRecord(rec, rec2, v);
        // The whole array is compared, which also shows that slots 1 and 2 stay put whatever
        // Buntan is.
        EXPECT_EQ(v.b, (std::array<double, 3>{buntan == 2 ? 400.0 : 300.0, 300, 400}));
        EXPECT_EQ(v.d[0], buntan == 2 ? 330 : 230);
        EXPECT_EQ(v.SigmaCa, 8);
        EXPECT_EQ(v.SigmaSa, 180);
        EXPECT_EQ(v.D, 50);
        EXPECT_EQ(v.P_MaxMr, 12);
    }
}

// ---------------------------------------------------------------------------
// Bearing stress

TEST(CribPlatesBearing, ChapterApplies)
{
    struct Case {
        bool autoPrint;
        std::int16_t plate, isCalc;
        bool applies;
    };
    // Plate 0 with -1 gets the chapter unless the printing is automatic. Plate 3 reverses the part
    // of the last value: -1 drops the chapter and 0 keeps it.
    for (const Case& c :
         {Case{false, 0, -1, true}, Case{true, 0, -1, false}, Case{false, 3, -1, false}, Case{false, 3, 0, true}})
        EXPECT_EQ(BearingChapterApplies(c.autoPrint, c.plate, c.isCalc), c.applies)
            << c.autoPrint << c.plate << c.isCalc;
}

TEST(CribPlatesBearing, PagesSymbolAndForce)
{
    // The symbol is f' in the case where typeHan and calcType are both 0; setting either of them
    // gives σ. The name Td' comes with hosei 1. The second set of forms also moves the middle
    // page, which starts at 1400 instead of 0.
    struct Case {
        std::int16_t typeHan, calcType, menseki, plateType, hosei;
        std::vector<std::string> pages;
        const char* kigou;
        const char* tdName;
        const char* figure;
    };
    for (const Case& c : {Case{0,
                               0,
                               0,
                               0,
                               0,
                               {"F/N171_1.jfm ", "F/N172_1.jfm  -1 0", "F/N173.jfm  -1 0"},
                               "f'",
                               "Td",
                               "H/Form/PlateS.emf"},
                          Case{0,
                               1,
                               1,
                               1,
                               1,
                               {"F/N171_2.jfm ", "F/N172_2.jfm  -1 1400", "F/N173.jfm  -1 0"},
                               "σ",
                               "Td'",
                               "H/Form/PlateC.emf"},
                          Case{2,
                               0,
                               0,
                               0,
                               1,
                               {"F/N171_1.jfm ", "F/N172_1.jfm  -1 0", "F/N173.jfm  -1 0"},
                               "σ",
                               "Td'",
                               "H/Form/PlateS.emf"}}) {
        CribCheckValues v = Values();
        v.Type_Han = c.typeHan;
        v.WakuCalcType = c.calcType;
        v.Type_Menseki = c.menseki;
        v.PlateType = c.plateType;
        v.Hosei = c.hosei;
        // The plain and the corrected force differ, so the log shows which of them was printed.
        v.SekkeiAnchor = 300;
        v.HoseiAnchor = 320;
        Log log;
        RecordingPrnRtn out(log);
        Write171(out, State(), v);
        EXPECT_EQ(Pages(log), c.pages);
        EXPECT_TRUE(Has(log, std::string("text Kigou=") + c.kigou));
        EXPECT_TRUE(Has(log, std::string("text Td名=") + c.tdName));
        // Td'  printed whatever the correction switch is.
        EXPECT_TRUE(Has(log, "unit Td=320 [##0.00|###0.0]"));
        EXPECT_TRUE(Has(log, std::string("image Zu=") + c.figure));
        // The chapter closes its own sheet, so a chapter written after it begins on a fresh one.
        EXPECT_EQ(log.back(), "break");
    }
}

// ---------------------------------------------------------------------------
// Anchor plate

TEST(CribPlatesAnchor, ChapterApplies)
{
    // The chapter needs both an empty reinforcement text and -1; the two lines below break one
    // condition each.
    EXPECT_TRUE(AnchorPlateChapterApplies("", -1));
    EXPECT_FALSE(AnchorPlateChapterApplies("", 0));
    EXPECT_FALSE(AnchorPlateChapterApplies("D13-4本", -1));
}

TEST(CribPlatesAnchor, PlateTypeChoosesPages)
{
    // For plate 2 the hole against the nut of 36 picks the second page: 36 − 36 = 0 leaves nothing
    // to bend and gives KTB_2, 50 − 36 = 14 gives KTB_1. Type 3 takes three new sheets, and type 4
    // writes nothing.
    struct Case {
        std::int16_t plate;
        double hole;
        std::vector<std::string> pages;
    };
    // The sizes in mm; beside them the cm the gravitational check works
    // with (u 250 mm = 25.0 cm, D1 50 = 5.0, D2 36 = 3.6, c 40 = 4.0), in SI
    // nothing (these cases printed the mm again before).
    for (const Case& c :
         {Case{0, 50, {"F/N191_1.jfm "}}, Case{1, 50, {"F/N191_2.jfm "}},
          Case{2, 36, {"F/N191_KTB.jfm ", "F/N191_KTB_2.jfm  -1 0"}}, // hole equal to the nut: no bending
          Case{2, 50, {"F/N191_KTB.jfm ", "F/N191_KTB_1.jfm  -1 0"}},
          Case{3, 50, {"F/N191_SSLAncPlate2.jfm ", "F/N191_SSLAncPlate3.jfm ", "F/N191_SSLAncPlate4.jfm "}},
          Case{4, 50, {}}}) {
        CribCheckValues v = Values();
        v.PPlate = c.plate;
        v.D = c.hole;
        v.PNut = 36;
        Log log;
        RecordingPrnRtn out(log);
        Write191(out, State(), v);
        EXPECT_EQ(Pages(log), c.pages) << c.plate;
    }
}

TEST(CribPlatesAnchor, AssociationPlate)
{
    struct Case {
        std::int16_t plate, hosei, unit;
        double moment;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    // Wording for plate 1, whose moment works over D1 − D2. It is expected for a moment of −5, so
    // a negative moment is treated like zero.
    const std::string noMoment = "text tdash=(D1－D2) ≦ 0 より、曲げモーメントは発生しない。";
    // The sizes in mm; beside them the cm the gravitational check works
    // with (u 250 mm = 25.0 cm, D1 50 = 5.0, D2 36 = 3.6, c 40 = 4.0), in SI
    // nothing (these cases printed the mm again before).
    for (const Case& c :
         {Case{0,
               1,
               1,
               0,
               {"image IMAGE=H/BMP/Report/アンカー協会'.emf", "text Td名=Td'", "unit Td=320 [##0.00|###0.0]",
                // The association's plate bends over the hole D1 alone (it
                // has no nut D2 in its moment).
                "text tdash=D1 ＝ 0 より、曲げモーメントは発生しない。", "num u_1=250 [###0]", "text u_2=（25.0 cm）",
                "num u_3=250 [###0]", "text D1_2=（5.0 cm）"},
               {"num D2_1=36 [###0]"}},
          Case{1,
               0,
               2,
               12000,
               {"image IMAGE=H/BMP/Report/SEEE.emf", "text Td名=Td", "text tdash=＝ 12.3 (mm)",
                "text u_2=", "text D1_2=", "num D2_1=36 [###0]", "text D2_2=", "text c_2="},
               {}},
          Case{1, 0, 1, -5, {noMoment, "text c_2=（4.0 cm）", "text D2_2=（3.6 cm）"}, {}}}) {
        CribCheckValues v = Values();
        v.PPlate = c.plate;
        v.Hosei = c.hosei;
        v.SekkeiAnchor = 300;
        v.HoseiAnchor = 320;
        v.u = 250;
        v.D = 50;
        v.PNut = 36;
        v.PAna = 40;
        v.P_M = c.moment;
        // Printed with one decimal, as 12.3, and only in the case that has a moment; the other two
        // replace it with the sentence that none arises.
        v.P_td = 12.34;
        Log log;
        RecordingPrnRtn out(log);
        // Passed by reference and used both ways: it goes in as the form name without path or
        // extension and comes back as the chapter number in full-width digits.
        std::string page = c.plate == 0 ? "N191_1" : "N191_2";
        Write191Assoc(out, State(c.unit, 7), v, page);
        EXPECT_EQ(page, "７");
        for (const std::string& line : c.expected)
            EXPECT_TRUE(Has(log, line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Has(log, line)) << line;
    }
}

TEST(CribPlatesAnchor, KtbShearAtTheLimit)
{
    struct Case {
        double tau;
        const char *sign, *verdict;
        const char* figure;
        std::int16_t hosei;
    };
    // The limit itself passes, 80 against 80. The value just over it fails, which shows that the
    // stress is compared before it is rounded: as a whole number 80.01 would still read 80.
    for (const Case& c : {Case{80, "≦", "OK", "H/Form/KTB1.emf", 0}, Case{80.01, "＞", "OUT", "H/Form/KTB2.emf", 1}}) {
        CribCheckValues v = Values();
        v.PPlate = 2;
        v.P_Tsa = 80;
        v.PKTB_Tau = c.tau;
        v.Hosei = c.hosei;
        Log log;
        RecordingPrnRtn out(log);
        std::string chapter;
        Write191KTB(out, State(), v, chapter);
        EXPECT_EQ(chapter, "５");
        EXPECT_TRUE(Has(log, std::string("text FugouTau=") + c.sign));
        EXPECT_TRUE(Has(log, std::string("text HanteiTau=") + c.verdict));
        EXPECT_TRUE(Has(log, std::string("image プレート図=") + c.figure));
    }
}

// The moment formulas of the third page take the radii: a = D / 2 and
// b = hole / 2 on every copy, as the first page's aPer2 / bPer2. Where p is
// per cm2 (gravitational units) they are taken in cm, so that the formulas
// give the moments printed: 100 mm is 10.0 cm, 25 mm 2.5 cm, r = 31.6 mm
// 3.16 cm (they stood in mm there, and the formulas gave a hundred times the
// moment).
TEST(CribPlatesAnchor, SslPrintsRadiiAndEqualMoments)
{
    struct Case {
        std::int16_t unit;
        std::string a, b, r;
    };
    for (const Case& c :
         {Case{1, "10 [##0.0]", "2.5 [##0.0]", "3.16 [##0.0]"}, Case{2, "100 [###0]", "25 [###0]", "31.6 [##0]"}}) {
        SCOPED_TRACE(c.unit);
        CribCheckValues v = Values();
        v.PPlate = 3;
        v.D = 200;
        v.PAncplateAna = 50;
        // The two moments are made equal to fix the tie: the sign printed between them is ≧ and
        // the larger one is 120.
        v.P_MaxMr = 120;
        v.P_MaxMt = 120;
        v.P_MaxMrR = 31.6;
        v.P_Ssa = 140;
        Log log;
        RecordingPrnRtn out(log);
        Write191(out, State(c.unit), v);

        const auto third = std::find(log.begin(), log.end(), "start F/N191_SSLAncPlate3.jfm ");
        const auto fourth = std::find(log.begin(), log.end(), "start F/N191_SSLAncPlate4.jfm ");
        ASSERT_NE(third, log.end());
        // The slice is needed because the first page prints the same sizes in mm in both unit
        // systems. A search of the whole log could not tell the pages apart.
        const Log page3(third, fourth);
        // The form holds a separate numbered field for each place the radius stands in a formula,
        // eleven for a and twelve for b, and one left out would print as a gap.
        for (int i = 1; i <= 11; ++i)
            EXPECT_TRUE(Has(page3, "num a_" + std::to_string(i) + "=" + c.a)) << i;
        for (int i = 1; i <= 12; ++i)
            EXPECT_TRUE(Has(page3, "num b_" + std::to_string(i) + "=" + c.b)) << i;
        EXPECT_TRUE(Has(page3, "num MrR_1=" + c.r));
        // Guards against the diameter being put into the formulas in place of the radius.
        EXPECT_FALSE(HasPrefix(page3, "num a_1=200"));
        // The sentence gives r in whole mm in both unit systems, so 31.6 reads 32 here while the
        // formula field keeps its decimals.
        EXPECT_TRUE(Has(page3,
                        "text HankeiHoukou=  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、32 mm "
                        "であり、その時(Mr)maxは次式の通りである。"));
        EXPECT_TRUE(Has(log, "num a=200 [###0]"));
        EXPECT_TRUE(Has(log, "num aPer2=100 [###0]"));
        EXPECT_TRUE(Has(log, "num bPer2=25 [###0]"));
        EXPECT_TRUE(Has(log, "field 節_2=５"));
        EXPECT_TRUE(Has(log, "image プレート図=H/Form/SSL.emf"));
        EXPECT_TRUE(Has(log, "text 判定=≧"));
        EXPECT_TRUE(Has(log, "num Mmax=120 [##0]"));
        EXPECT_TRUE(Has(log, "text Bunshi=6 × 120　×　1.5"));
    }
}

// The radii stand as the calculation takes them, half the diameter in whole
// mm rounded half to even: a box-out of 93 mm and a hole of 45 mm give 46
// and 22 mm on both pages (they printed 47 and 23 on the first).
TEST(CribPlatesAnchor, SslRadiiAreTheOnesTheCalculationTakes)
{
    CribCheckValues v = Values();
    v.PPlate = 3;
    // Both sizes are odd so that their halves are ties: 46.5 goes to 46 and 22.5 to 22. Rounding
    // to even does not mean rounding down, as 95 would give 47.5 and then 48.
    v.D = 93;
    v.PAncplateAna = 45;
    Log log;
    RecordingPrnRtn out(log);
    Write191(out, State(2), v);
    for (const char* line : {"num aPer2=46 [###0]", "num bPer2=22 [###0]", "num a_1=46 [###0]", "num b_12=22 [###0]"})
        EXPECT_TRUE(Has(log, line)) << line;
}

// ---------------------------------------------------------------------------
// Joints

TEST(CribPlatesJoint, AllowableStressReadsTheComputedBeams)
{
    // The joint follows the beam that was computed: Buntan 2 takes the second rebar entry (19 and
    // 760), 0 the first (16 and 640).
    for (std::int16_t buntan : {0, 2}) {
        CribCheckValues v = Values();
        v.Buntan = buntan;
        Log log;
        RecordingPrnRtn out(log);
        WriteTugite(out, State(), v);
        EXPECT_EQ(Pages(log), std::vector<std::string>{"F/NTugite.jfm "});
        EXPECT_TRUE(Has(log, buntan == 2 ? "num φ=19 [#0.0]" : "num φ=16 [#0.0]"));
        EXPECT_TRUE(Has(log, buntan == 2 ? "num ld=760 [###0]" : "num ld=640 [###0]"));
        EXPECT_TRUE(Has(log, "text Titleτoa=鉄筋とコンクリートの許容付着応力度"));
        // The closing order matters: the ell is drawn while the page is still open, then the page
        // ends, then the sheet breaks.
        EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{"ell エル", "end", "break"}));
    }
}

TEST(CribPlatesJoint, LimitStatePagesAndBondCap)
{
    // With stirrups form 2 is added and form 4 takes the place of form 5. From form 3 on both
    // chains advance alike: 12300 to 15300 and 9800 to 12800 are 3000, and the step to form 6 is
    // 3500 in both.
    struct Case {
        bool stirrups;
        // The bond strength is capped at 3.2. A value of exactly 3.2 stands without the extra
        // line, while 3.21 adds the ∴f line with 3.2 as the answer.
        double fbodCalc;
        std::vector<std::string> pages;
        bool capLine;
    };
    for (const Case& c :
         {Case{true,
               3.2,
               {"F/NTugiteSeinou1.jfm ", "F/NTugiteSeinou2.jfm  -1 9400", "F/NTugiteSeinou3.jfm  -1 12300",
                "F/NTugiteSeinou4.jfm  -1 15300", "F/NTugiteSeinou6.jfm  -1 18800"},
               false},
          Case{false,
               3.21,
               {"F/NTugiteSeinou1.jfm ", "F/NTugiteSeinou3.jfm  -1 9800", "F/NTugiteSeinou5.jfm  -1 12800",
                "F/NTugiteSeinou6.jfm  -1 16300"},
               true}}) {
        CribCheckValues v = Values();
        // 0 selects the limit state pages, which is why it is set here and left at its default in
        // the test before.
        v.WakuCalcType = 0;
        v.Joint.StirrupsPlaced = c.stirrups;
        v.Joint.fbodCalc = c.fbodCalc;
        // Cover 74 mm, clear spacing 49 mm: the joint's c is min(74, 49 / 2
        // = 24.5 → 25) = 25, and kc is worked from it, never from the cover.
        v.Joint.c = 74;
        v.Joint.a = 49;
        v.Joint.TugiteC = 25;
        Log log;
        RecordingPrnRtn out(log);
        WriteTugite(out, State(), v);
        EXPECT_EQ(Pages(log), c.pages);
        // Only one of the two forms is written in a case, so the first hit is the page where kc is
        // worked.
        const auto kcPage = std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("NTugiteSeinou4") != std::string::npos || line.find("NTugiteSeinou5") != std::string::npos;
        });
        ASSERT_NE(kcPage, log.end());
        const std::string joint = c.stirrups ? "num cMin=25 [##0]" : "num c=25 [##0]";
        // Searched from the kc page onwards, so a cover printed on an earlier page does not
        // disturb the check below. The field is called cMin on form 4 and c on form 5.
        EXPECT_NE(std::find(kcPage, log.end(), joint), log.end()) << joint;
        EXPECT_EQ(std::find(kcPage, log.end(), "num c=74 [##0]"), log.end());
        EXPECT_EQ(Has(log, "text f=∴f"), c.capLine);
        // The doubled sign is not a slip: the first "=" is the log's separator after the field
        // name, the second belongs to the printed text "= 3.2".
        EXPECT_EQ(Has(log, "text fbod_Ans== 3.2"), c.capLine);
        EXPECT_EQ(Log(log.end() - 3, log.end()), (Log{"ell エル", "end", "break"}));
    }
}

} // namespace
} // namespace tarvek::reaction::bodyreports::crib_plates_test

// ---------------------------------------------------------------------------
// The shipped page forms against every page the chapters write.

#include "reaction/tests/ReportFileDrivers.h"

namespace tarvek::reaction::bodyreports::crib_plates_test {
namespace {

// Gives 2 × 2 × 2 × 2 = 16 sets. The four loop values also drive the switches of the later
// chapters, so that together the sets reach each form listed at the end of the file without a loop
// for every switch.
std::vector<CribCheckValues> FileScenarios()
{
    std::vector<CribCheckValues> all;
    const std::string data = (reportfiles::SourceData()).string() + "/";
    for (int haikin = 0; haikin < 2; ++haikin)
        for (int ouryoku = 0; ouryoku < 2; ++ouryoku)
            for (int sendan = 0; sendan < 2; ++sendan)
                for (const char* stirrup : {"D10", ""}) {
                    CribCheckValues v = Values();
                    v.DataPath = data;
                    v.Type_Haikin = static_cast<std::int16_t>(haikin);
                    v.Type_SendanOuryoku = static_cast<std::int16_t>(ouryoku);
                    v.Type_Sendan = static_cast<std::int16_t>(sendan);
                    v.Rebar[0].StirrupName = stirrup;
                    v.Type_Menseki = static_cast<std::int16_t>(haikin);
                    v.PlateType = static_cast<std::int16_t>(sendan);
                    v.Hosei = static_cast<std::int16_t>(ouryoku);
                    // Runs through the plate types 0 to 3: haikin 1 with sendan 0 is 2 × 1 + 0 =
                    // 2, with sendan 1 it is 3.
                    v.PPlate = static_cast<std::int16_t>(haikin * 2 + sendan);
                    // Lies on either side of the nut of 36 set below, so plate type 2 gets its
                    // page without bending at 30 and the one with bending at 50.
                    v.D = ouryoku == 0 ? 30 : 50;
                    v.PNut = 36;
                    v.P_M = ouryoku == 0 ? 0 : 1000;
                    v.WakuCalcType = static_cast<std::int16_t>(ouryoku);
                    v.Joint.StirrupsPlaced = *stirrup != 0;
                    // Above the cap of 3.2, so the fields of the cap line are written too.
                    v.Joint.fbodCalc = 3.5;
                    all.push_back(v);
                }
    return all;
}

// The plate pages' force and moment labels, which the file driver's table
// does not hold, in both unit systems.
class PlateLabelsPrnRtn : public reportfiles::ControlPrnRtn {
public:
    using ControlPrnRtn::ControlPrnRtn;
    // Names are compared whole, which is why the moment label stands in the table both with and
    // without its closing bracket. A match is handled here completely; every other name goes on to
    // the base class.
    void SetUnitLabelField(std::string_view name) override
    {
        static const std::vector<std::array<std::string, 3>> labels = {
            {"（kgf）", "(kgf)", "(N)"}, {"（kgf・cm", "(kgf･cm", "(N･mm"}, {"（kgf・cm）", "(kgf･cm)", "(N･mm)"}};
        for (const auto& label : labels)
            if (label[0] == name) {
                // Both texts are put into the field one after the other, whatever unit the run
                // uses, so each is tried against the form.
                SetTextField(name, label[1]);
                SetTextField(name, label[2]);
                return;
            }
        ControlPrnRtn::SetUnitLabelField(name);
    }
};

TEST(CribPlatesFiles, PageFormsHoldEveryFieldAndNoOther)
{
    using namespace reportfiles;
    // One control and one driver serve all the runs, since the faults and the written fields are
    // gathered over the whole set. No single scenario fills each form.
    reports::ReportControl control;
    StartFormControl(control, "crib-plates-forms-test.rdf", "N152_1.jfm");
    PlateLabelsPrnRtn out(control);
    for (std::int16_t unit : {1, 2})
        for (const CribCheckValues& v : FileScenarios()) {
            ReportState state = State(unit, 4);
            state.FormPath = (SourceData() / "Form").string() + "/";
            state.Figures = StandInFigureSink();
            // Two calls because the double form gets no 枠1 from slot 0 with s = 1; the call for
            // slot 1 writes it.
            Write152(out, state, v, 0, 1);
            Write152(out, state, v, 1, 0);
            Write171(out, state, v);
            Write191(out, state, v);
            WriteTugite(out, state, v);
        }
    EndFormControl(control, "crib-plates-forms-test.rdf", out);
    EXPECT_EQ(out.faults, std::vector<std::string>{});

    // A form added to one of these chapters belongs in this list, and FileScenarios must then hold
    // a set that reaches it and fills its fields.
    ExpectFormFieldsWritten({"N152_1",
                             "N152_3",
                             "N152_2",
                             "N153_1",
                             "N15X_1",
                             "N15X_2",
                             "N15X_3",
                             "N15X_4",
                             "N15y_1",
                             "N15y_2",
                             "N171_1",
                             "N171_2",
                             "N172_1",
                             "N172_2",
                             "N173",
                             "N191_1",
                             "N191_2",
                             "N191_KTB",
                             "N191_KTB_1",
                             "N191_KTB_2",
                             "N191_SSLAncPlate2",
                             "N191_SSLAncPlate3",
                             "N191_SSLAncPlate4",
                             "NTugite",
                             "NTugiteSeinou1",
                             "NTugiteSeinou2",
                             "NTugiteSeinou3",
                             "NTugiteSeinou4",
                             "NTugiteSeinou5",
                             "NTugiteSeinou6"},
                            out);
}

} // namespace
} // namespace tarvek::reaction::bodyreports::crib_plates_test
