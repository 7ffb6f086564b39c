// The cross block's report in both targets on the recording drivers: which
// summary, load and bearing pages it picks, the texts it writes, the order
// and numbers of its chapters, and a page that fails.

#include "common/MessageSink.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/engine/ReportControl.h"
#include "reaction/engine/reports/ReportData.h"
#include "reaction/engine/reports/basCross.h"
#include "reaction/engine/reports/basCrossDoc.h"
#include "reaction/tests/BlockReportCases.h"
#include "reaction/tests/HandCheckedCribReport.h"
#include "reaction/tests/RecordingReportDrivers.h"
#include "reaction/tests/ReportFileDrivers.h"
#include "testsupport/DocxReadBack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <variant>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

using recording::Log;
namespace fs = std::filesystem;

// Compares complete log lines, so the expected text has to match down to the trailing blank:
// "start F/H111.jfm " ends in a space because no position follows it.
bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// The index of a line, or -1.
long At(const Log& log, const std::string& line)
{
    // Finds the first occurrence. A line logged twice is reported at its earlier place, which
    // matters where two results are compared to prove an order.
    const auto it = std::find(log.begin(), log.end(), line);
    return it == log.end() ? -1 : static_cast<long>(it - log.begin());
}

// rfind with start position 0 can match at the beginning alone, so this is a prefix test and not a
// search inside the line. It serves where the tail of a line, such as a position or a form number,
// is of no interest to the test.
bool HasPrefix(const Log& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// A cross block of the beam model with one section, single bars, the
// bearing check on and an uncorrected anchor force.
ResultReportData CrossData()
{
    // The figures agree with one another, so a printed value can be followed back: 200 · 0.9 · 1.0
    // gives the 180 in rdTdDash, (1.4 + 1.0 - 0.3) · 0.3 gives the area 0.63, and 200 / 0.63 =
    // 317.5 rounds up to 318, below the 400 it is checked against. Tests change single fields of
    // this result before building a run from it.
    ResultReportData rd;
    // The codes count from 1. FormRun subtracts one from four of them to fill the selectors, so
    // code 1 becomes selector 0.
    rd.rdStructCode = 1;
    rd.rdRebarCode = 1;
    rd.rdShareCode = 1;
    rd.rdSectionCode = 1;
    rd.rdWCode = 1;
    rd.rdHoseiCode = 1;
    // The two flags use -1 for true and 0 for false, and the tests switch the bearing check off by
    // writing 0.
    rd.rdIsSiji = -1;
    rd.rdPlateCode = 1;
    rd.rdPIsCalc = -1;
    rd.rdTd = 200.0;
    rd.rdTdDash = 180.0;
    rd.rdHoseiH = 0.9;
    rd.rdHoseiV = 1.0;
    rd.rdL1a = rd.rdL1b = 0.7;
    rd.rdL2a = rd.rdL2b = 0.5;
    rd.rdLen1 = 1.4;
    rd.rdLen2 = 1.0;
    // The last entry of each array differs from the first two. A height of 280 in the log can
    // therefore have come from nowhere but the last entry, which tells the second direction from
    // the common section.
    rd.rdB = {300, 300, 250};
    rd.rdH = {300, 300, 280};
    rd.rdD = {230, 230, 210};
    rd.rdDc = {70, 70, 60};
    rd.rdJiban = 30.0;
    rd.rdHariDan = 2.5;
    rd.rdSiji = 400.0;
    rd.rdSekimen = 0.63;
    rd.rdQ = 318.0;
    return rd;
}

// Kind 1 gives the full report and 2 the list; unit 1 is the gravitational system and 2 is SI. The
// path ends in a slash since form names are joined straight onto it, which is why the expected
// lines read "start F/...".
ReportState State(int kind, int unit)
{
    ReportState st;
    st.FormPath = "F/";
    st.PrintKind = static_cast<std::int16_t>(kind);
    st.PrintUnit = static_cast<std::int16_t>(unit);
    return st;
}

// ---- Page forms ---------------------------------------------------------------

class RecordingCommon final : public CribCommonPages {
public:
    // The page writers receive the position by reference but leave it unchanged here, so a logged
    // position is the one the calling code worked out itself.
    explicit RecordingCommon(Log& log) : log_(log) {}
    void WriteTitlePage(const std::string& title, const std::string& frame) override
    {
        // The bar keeps the frame text visible even when it is empty: a title without a frame is
        // logged with "|" as its last character.
        log_.push_back("title " + title + "|" + frame);
    }
    void WriteF100_2(long& position) override { log_.push_back("F100_2 " + std::to_string(position)); }
    void WriteF100_3(long& position) override { log_.push_back("F100_3 " + std::to_string(position)); }
    void WriteF100_4(long& position) override { log_.push_back("F100_4 " + std::to_string(position)); }

private:
    Log& log_;
};

// Stands in for the crib frame's chapters. Nothing here advances the chapter number, so every
// increase seen in the log was made by the cross block's own report code. This is also why the
// opening chapters are logged with number 0.
class RecordingChapters final : public CribChapters {
public:
    explicit RecordingChapters(Log& log) : log_(log) {}
    void Write111(CribRun& r) override { Note("111", r); }
    void Write123(CribRun& r) override { Note("123", r); }
    void Write124(CribRun& r) override { Note("124", r); }
    void WriteNS141(CribRun& r) override { Note("NS141", r); }
    void WriteN142_5(CribRun& r, int) override { Note("N142_5", r); }
    void WriteNS142(CribRun& r, std::int16_t, std::int16_t) override { Note("NS142", r); }
    void WriteNS143(CribRun& r, std::int16_t) override { Note("NS143", r); }
    void Write152(CribRun& r, std::int16_t, std::int16_t) override { Note("152", r); }
    void Write171(CribRun& r) override { Note("171", r); }
    void Write191(CribRun& r) override { Note("191", r); }

private:
    void Note(const char* what, const CribRun& r)
    {
        // Reads the number at the moment of the call. Collecting the names first and the numbers
        // later would give every entry the final number.
        log_.push_back(std::string("chapter ") + what + " " + std::to_string(r.State.ChapterNo));
    }
    Log& log_;
};

// The flat plate's pages are recorded under the prefix "flat" instead of "chapter", so a test can
// show with one prefix check that the elastic model and the list use none of them.
class RecordingFlatPlate final : public basCross::CrossFlatPlatePages {
public:
    explicit RecordingFlatPlate(Log& log) : log_(log) {}
    void WriteLoads(CribRun& r) override { Note("loads", r); }
    void WriteMaxForces1(CribRun& r) override { Note("max1", r); }
    void WriteMaxForces2(CribRun& r) override { Note("max2", r); }

private:
    void Note(const char* what, const CribRun& r)
    {
        log_.push_back(std::string("flat ") + what + " " + std::to_string(r.State.ChapterNo));
    }
    Log& log_;
};

// Owns everything a page-form run refers to. The declaration order is binding: members are built
// from top to bottom, the recorders bind to log, and run takes out, state, rd and the recorders.
// Moving run or log would bind references to members not yet constructed.
struct FormRun {
    Log log;
    recording::RecordingPrnRtn out{log};
    RecordingCommon common{log};
    RecordingChapters chapters{log};
    RecordingFlatPlate flat{log};
    ReportState state;
    ResultReportData rd;
    // Filled by position, so the entries must stay in the order of CribRun's members. The
    // selectors start out default-made here and receive their values in the constructor body,
    // after state and rd exist.
    CribRun run{out, state, rd, CribSelectors{}, &common, "", {}, {}, &chapters, nullptr, nullptr};

    FormRun(const ResultReportData& data, int kind, int unit) : state(State(kind, unit)), rd(data)
    {
        // The selectors are worked out once from the data. A test must therefore change the report
        // data before it constructs the FormRun; a code changed afterwards would leave the
        // selectors at the old choice. A section code of 2, for example, becomes Type_Danmen 1.
        CribSelectors& sel = run.Sel;
        sel.Type_Han = 3;
        sel.Buntan = static_cast<std::int16_t>(rd.rdShareCode - 1);
        sel.Type_Danmen = static_cast<std::int16_t>(rd.rdSectionCode - 1);
        sel.Type_Haikin = static_cast<std::int16_t>(rd.rdRebarCode - 1);
        sel.Kouzou = static_cast<std::int16_t>(rd.rdStructCode - 1);
        sel.IsSiji = rd.rdIsSiji;
        sel.PIsCalc = rd.rdPIsCalc;
    }
};

// One combination of codes with the form it must choose. The expected value is an absolute
// position: single bars with one section start at 4800 and fill 4450, so the following block
// starts at 9250.
struct SummaryCase {
    std::int16_t rebar, section, structure;
    const char* form;
    long below; // the offset the next block starts at, from 4800
};

TEST(CrossBlockForms, SummaryFormAndItsHeightFollowRebarSectionAndModel)
{
    // The elastic row repeats the first combination with structure 2. The same summary form is
    // chosen, and the constants form adds 1250 under it, moving the next block from 9250 to 10500.
    const SummaryCase cases[] = {
        {1, 1, 1, "JJ100_1T_2", 4800 + 4450},        {1, 2, 1, "JJ100_1T_1", 4800 + 5700},
        {2, 1, 1, "JJ100_1T_4", 4800 + 5100},        {2, 2, 1, "JJ100_1T_3", 4800 + 7000},
        {1, 1, 2, "JJ100_1T_2", 4800 + 4450 + 1250},
    };
    for (const SummaryCase& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdRebarCode = c.rebar;
        rd.rdSectionCode = c.section;
        rd.rdStructCode = c.structure;
        FormRun f(rd, 1, 1);
        EXPECT_EQ(basCross::WriteSummaryForm(f.run, 4800), c.below) << c.form;
        // The summary must be the very first thing logged, started at the position passed in. The
        // -1 before the position also marks the forms that are set onto a sheet at a given height.
        EXPECT_EQ(f.log.front(), std::string("start F/") + c.form + ".jfm  -1 4800");
        // 9250 is 4800 + 4450, the lower edge of the single-bar form. Since the one elastic case
        // uses that form, a fixed position is enough, and the beam-model cases must not log the
        // line at all.
        EXPECT_EQ(Has(f.log, "start F/JJ100_1S.jfm  -1 9250"), c.structure == 2) << c.form;
        // One common section prints the computed beams' entry, a section per
        // direction both directions.
        EXPECT_EQ(Has(f.log, "num h=300 [###0]"), c.section == 1) << c.form;
        // 280 can be read from the last array entry alone, so this also proves that the second
        // direction does not repeat the first one's height.
        EXPECT_EQ(Has(f.log, "num h2=280 [###0]"), c.section == 2) << c.form;
        // The field name depends on the section form, hence the two prefixes. With single bars
        // neither may appear.
        EXPECT_EQ(HasPrefix(f.log, "num ddash=") || HasPrefix(f.log, "num d2dash="), c.rebar == 2) << c.form;
    }
}

TEST(CrossBlockForms, ElasticSummaryPrintsTheExponentsOfTheUnitSystem)
{
    // In gravitational units the power of ten at the first value is blank and E carries exponent
    // 5; in SI they are 10 to the 4th and 7. The blank texts are expected as log lines too, so the
    // writer has to write the empty fields and may not skip them.
    struct {
        int unit;
        const char* field;
        const char* power;
        const char* ePower;
    } cases[] = {{1, "", "", "5"}, {2, "×10", "4", "7"}};
    for (const auto& c : cases) {
        FormRun f(CrossData(), 1, c.unit);
        // The height is returned relative to the top here: 4450 already used plus 1250 gives 5700.
        // WriteSummaryForm differs, as it returns a position that includes the 4800.
        EXPECT_EQ(basCross::WriteElasticSummary(f.run, 4800, 4450), 4450 + 1250);
        EXPECT_TRUE(Has(f.log, "start F/JJ100_1S.jfm  -1 9250"));
        EXPECT_TRUE(Has(f.log, std::string("text フィールド=") + c.field));
        EXPECT_TRUE(Has(f.log, std::string("text 乗=") + c.power));
        EXPECT_TRUE(Has(f.log, std::string("text Eべき乗=") + c.ePower));
        EXPECT_TRUE(Has(f.log, "num K=30 [###0.0   ]"));
    }
}

TEST(CrossBlockForms, DesignLoadsTakeTheCorrectedFormWithZetaPhiAndTdDash)
{
    // The form number follows from bars and section: single bars take 1 and 2, double bars 3 and
    // 4, and within each pair the odd number is for a section per direction. The correction
    // changes the name to J121e_ but keeps the number, so double bars with one section give J121_4
    // or J121e_4.
    struct {
        std::int16_t hosei, rebar, section;
        const char* form;
    } cases[] = {{1, 1, 2, "J121_1"},  {1, 1, 1, "J121_2"},  {1, 2, 2, "J121_3"},  {1, 2, 1, "J121_4"},
                 {2, 1, 2, "J121e_1"}, {2, 1, 1, "J121e_2"}, {2, 2, 2, "J121e_3"}, {2, 2, 1, "J121e_4"}};
    for (const auto& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdHoseiCode = c.hosei;
        rd.rdRebarCode = c.rebar;
        rd.rdSectionCode = c.section;
        FormRun f(rd, 1, 2);
        basCross::WriteDesignLoads(f.run);
        EXPECT_EQ(f.log.front(), std::string("start F/") + c.form + ".jfm ") << c.form;
        // Each of the three corrected values is compared with the condition itself, so the test
        // fails both when a corrected form lacks one and when an uncorrected form prints it.
        EXPECT_EQ(Has(f.log, "num ζ=0.9 [#0.0]"), c.hosei == 2) << c.form;
        EXPECT_EQ(Has(f.log, "num φ=1 [#0.0]"), c.hosei == 2) << c.form;
        EXPECT_EQ(Has(f.log, "unit Tddash=180 [##0.00|###0.0]"), c.hosei == 2) << c.form;
        EXPECT_TRUE(Has(f.log, "num L1=1.4 [0.00]"));
        EXPECT_TRUE(Has(f.log, "label （tf／本）"));
    }
}

TEST(CrossBlockForms, BearingCheckComparesQWithQa)
{
    // The limit is 400. A pressure of exactly 400 still passes, 401 is the first whole value over
    // it, and the third row changes the force instead, to check the name and value taken after a
    // correction.
    struct {
        double q;
        std::int16_t hosei;
        const char* sign;
        const char* verdict;
        const char* tdName;
    } cases[] = {{400.0, 1, "≦", "OK", "Td"}, {401.0, 1, "＞", "OUT", "Td"}, {318.0, 2, "≦", "OK", "Td'"}};
    for (const auto& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdQ = c.q;
        rd.rdHoseiCode = c.hosei;
        FormRun f(rd, 1, 2);
        basCross::WriteBearingCheck(f.run);
        EXPECT_EQ(f.log.front(), "start F/J131_3.jfm ");
        EXPECT_TRUE(Has(f.log, std::string("text 比較1=") + c.sign)) << c.q;
        EXPECT_TRUE(Has(f.log, std::string("text 判定1=") + c.verdict)) << c.q;
        EXPECT_TRUE(Has(f.log, std::string("text Td名=") + c.tdName));
        // A unit line holds two number pictures in one entry, separated by a bar. The value must
        // change together with the name: 180 beside Td' and 200 beside Td, or the page would show
        // a force that its label does not describe.
        EXPECT_TRUE(Has(f.log, c.hosei == 2 ? "unit Td=180 [##0.00|###0.0]" : "unit Td=200 [##0.00|###0.0]"));
        // The section width is held as 300 mm and printed as 0.3 m on this page.
        EXPECT_TRUE(Has(f.log, "num b=0.3 [0.000]"));
    }
}

TEST(CrossBlockForms, LoadSharingSentenceAndTheCheckItemsBelowIt)
{
    // With share 1 the second code picks the sentence: 1 and 2 give the same one, 3 and 4 the
    // separate check of the two beams, and 5 leaves it empty. Shares 2 and 3 name the one beam
    // direction that carries the load.
    struct {
        std::int16_t share, w;
        const char* sentence;
    } cases[] = {{1, 1, "作用荷重は梁長で均等に負担する。"},
                 {1, 2, "作用荷重は梁長で均等に負担する。"},
                 {1, 3, "縦梁と横梁を別々に検討し、作用荷重は１方向の梁で負担する。"},
                 {1, 4, "縦梁と横梁を別々に検討し、作用荷重は２方向の梁で負担する。"},
                 {1, 5, ""},
                 {2, 1, "作用荷重は縦梁（１方向）で負担する。"},
                 {3, 1, "作用荷重は横梁（１方向）で負担する。"}};
    for (const auto& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdShareCode = c.share;
        rd.rdWCode = c.w;
        FormRun f(rd, 1, 1);
        basCross::WriteLoadSharing(f.run);
        EXPECT_EQ(f.log.front(), "start F/H111.jfm ");
        EXPECT_TRUE(Has(f.log, "text ブロック=十字ブロック"));
        EXPECT_TRUE(Has(f.log, std::string("text 負担1=") + c.sentence)) << c.share << " " << c.w;
        // The check items go onto the same sheet at the fixed height 11500, and the break that
        // ends the page has to come after them as the last entry.
        EXPECT_TRUE(Has(f.log, "start F/N113.jfm  -1 11500"));
        EXPECT_EQ(f.log.back(), "break");
    }
}

TEST(CrossBlockForms, ReportOrderAndChapterNumbers)
{
    // Follows the numbering as well as the order. The bearing page uses up a number of its own:
    // with it the loads stand at 4, without it at 3, and everything after shifts by one. Both max
    // pages and N142_5 share one number. The third row changes three inputs together; it loses the
    // second direction's pages and the last two chapters.
    struct {
        const char* name;
        std::int16_t isSiji;
        bool automatic;
        const char* rebarText;
        std::int16_t share;
        Log expected;
    } cases[] = {
        {"bearing checked",
         -1,
         false,
         "",
         1,
         {"start F/H111.jfm ", "start F/J121_2.jfm ", "chapter 123 0", "start F/J131_3.jfm ", "flat loads 4",
          "flat max1 5", "flat max2 5", "chapter N142_5 5", "chapter 152 6", "chapter 171 7", "chapter 191 8"}},
        {"no bearing check",
         0,
         false,
         "",
         1,
         {"start F/H111.jfm ", "start F/J121_2.jfm ", "chapter 123 0", "flat loads 3", "flat max1 4", "flat max2 4",
          "chapter N142_5 4", "chapter 152 5", "chapter 171 6", "chapter 191 7"}},
        {"automatic result, one direction",
         -1,
         true,
         "D13",
         2,
         {"start F/H111.jfm ", "start F/J121_2.jfm ", "chapter 123 0", "start F/J131_3.jfm ", "flat loads 4",
          "flat max1 5", "chapter 152 6"}},
    };
    for (const auto& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdIsSiji = c.isSiji;
        rd.AutomaticPrint = c.automatic;
        rd.rdShareCode = c.share;
        FormRun f(rd, 1, 1);
        // The rebar text has no counterpart in the report data, so it is set on the finished run
        // and not through the FormRun constructor.
        f.run.Sel.AutoRebarText = c.rebarText;
        basCross::PrintCrossBlockReport(f.run, f.flat);
        Log seen;
        // Reduces the log to the report's skeleton. Forms started at a height on an existing sheet
        // carry " -1 " and are dropped, which removes the summary and the N113 items; a form that
        // opens its own page has no position and stays.
        for (const std::string& line : f.log)
            if (line.rfind("chapter", 0) == 0 || line.rfind("flat", 0) == 0 ||
                (line.rfind("start F/", 0) == 0 && line.find(" -1 ") == std::string::npos))
                seen.push_back(line);
        EXPECT_EQ(seen, c.expected) << c.name;
        // The report stores the body and plate names in the state. They can be read from f.state
        // because the run refers to that object and holds no copy of it.
        EXPECT_EQ(f.state.BodyName, "十字ブロック");
        EXPECT_EQ(f.state.PlateName, "独立板");
        EXPECT_EQ(f.log.front(), "title 十字ブロック工の設計計算報告書|");
        EXPECT_TRUE(HasPrefix(f.log, "F100_4 "));
    }
}

TEST(CrossBlockForms, ListHasTitlePagesWithoutDetailRowsThenTheList)
{
    // The data still asks for the bearing check, so the missing J131 page is due to the print kind
    // alone. F100_3 stands where the full report has F100_4.
    FormRun f(CrossData(), 2, 1);
    basCross::PrintCrossBlockReport(f.run, f.flat);
    EXPECT_EQ(f.log.front(), "title 十字ブロック工の設計計算一覧表|");
    EXPECT_TRUE(HasPrefix(f.log, "F100_3 "));
    EXPECT_FALSE(HasPrefix(f.log, "F100_4 "));
    EXPECT_FALSE(HasPrefix(f.log, "start F/J131"));
    EXPECT_FALSE(HasPrefix(f.log, "start F/H111"));
    EXPECT_FALSE(HasPrefix(f.log, "flat "));
}

TEST(CrossBlockForms, ElasticModelRunsTheCribFrameConditionsAndForces)
{
    ResultReportData rd = CrossData();
    // Structure code 2 is enough to move the report to the crib frame's chapters 111, 124 and
    // NS141. The loads heading keeps number 4, as the bearing check is still on.
    rd.rdStructCode = 2;
    FormRun f(rd, 1, 1);
    basCross::PrintCrossBlockReport(f.run, f.flat);
    EXPECT_TRUE(Has(f.log, "chapter 111 0"));
    EXPECT_TRUE(Has(f.log, "chapter 124 0"));
    EXPECT_TRUE(Has(f.log, "chapter NS141 4"));
    EXPECT_FALSE(HasPrefix(f.log, "flat "));
    EXPECT_FALSE(HasPrefix(f.log, "start F/H111"));
}

TEST(CrossBlockForms, AShareOutsideTheThreeStopsBeforeAnyPage)
{
    ResultReportData rd = CrossData();
    // 4 is the first code above the valid range 1 to 3. The empty log shows that the code is
    // checked before the title page, so no half-printed report is left behind.
    rd.rdShareCode = 4;
    FormRun f(rd, 1, 1);
    EXPECT_THROW(basCross::PrintCrossBlockReport(f.run, f.flat), VbError);
    EXPECT_TRUE(f.log.empty());
}

// ---- Word -------------------------------------------------------------------

class RecordingFlatPlateDoc final : public basCrossDoc::CrossFlatPlateDocPages {
public:
    // These page methods receive no run, so the recorder keeps a reference to the state and reads
    // the chapter number from it at each call. The state has to outlive the recorder.
    RecordingFlatPlateDoc(Log& log, const ReportState& state) : log_(log), state_(state) {}
    void WriteH142() override { Note("H142"); }
    void WriteH1431() override { Note("H1431"); }
    void WriteH1432() override { Note("H1432"); }

private:
    void Note(const char* what)
    {
        log_.push_back(std::string("flat ") + what + " " + std::to_string(state_.ChapterNo));
    }
    Log& log_;
    const ReportState& state_;
};

// The Word counterpart of FormRun. The flat-plate recorder binds to log and state and is therefore
// declared after them. Nothing is copied from the data into run, so settings such as the rebar
// text are put there by the test between construction and Print.
struct DocRun {
    Log log;
    recording::RecordingPrnRtnDoc out{log};
    ReportState state;
    ResultReportData rd;
    basCrossDoc::CrossDocRun run;
    RecordingFlatPlateDoc flat{log, state};

    DocRun(const ResultReportData& data, int kind, int unit) : state(State(kind, unit)), rd(data) {}
    void Print() { basCrossDoc::PrintCrossBlockReport(out, state, rd, run, flat); }
};

TEST(CrossBlockWord, ListHasTheSummaryPagesWithoutF100_4AndNoBearingPage)
{
    DocRun d(CrossData(), 2, 1);
    d.Print();
    EXPECT_TRUE(Has(d.log, "template JJ100_1T_2.doc"));
    // The summary closes its block so the summary rows follow it.
    const long summary = At(d.log, "template JJ100_1T_2.doc");
    // Has to stop the test when the template is missing: the next line adds this index to begin(),
    // and -1 would point before the log.
    ASSERT_GE(summary, 0);
    // The search starts at the summary, so a block closed earlier in the document does not count.
    EXPECT_NE(std::find(d.log.begin() + summary, d.log.end(), "block 1"), d.log.end());
    EXPECT_TRUE(Has(d.log, "template F100_2.doc"));
    EXPECT_FALSE(HasPrefix(d.log, "template F100_4"));
    EXPECT_FALSE(HasPrefix(d.log, "template J131"));
    EXPECT_FALSE(HasPrefix(d.log, "template H111"));
}

TEST(CrossBlockWord, ChaptersAndTheirNumbers)
{
    // Separates what the page-form test changes together. An automatic calculation drops the
    // punching chapter but keeps the plate chapter; a rebar text from the automatic design does
    // the reverse. The bearing flag alone decides the J131 page and whether the loads are numbered
    // 4 or 3.
    struct {
        const char* name;
        std::int16_t isSiji;
        bool automatic;
        const char* rebarText;
        bool bearingPage, punching, plate;
        const char* firstLoad;
    } cases[] = {
        {"bearing checked", -1, false, "", true, true, true, "flat H142 4"},
        {"no bearing check", 0, false, "", false, true, true, "flat H142 3"},
        {"automatic calculation", -1, true, "", true, false, true, "flat H142 4"},
        {"rebar from the automatic design", -1, false, "D13", true, true, false, "flat H142 4"},
    };
    for (const auto& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdIsSiji = c.isSiji;
        rd.AutomaticPrint = c.automatic;
        DocRun d(rd, 1, 1);
        d.run.AutoRebarText = c.rebarText;
        d.Print();
        EXPECT_EQ(Has(d.log, "template J131_3.doc"), c.bearingPage) << c.name;
        EXPECT_EQ(HasPrefix(d.log, "template N171_"), c.punching) << c.name;
        EXPECT_EQ(Has(d.log, "template N191_1.doc"), c.plate) << c.name;
        EXPECT_TRUE(Has(d.log, c.firstLoad)) << c.name;
        EXPECT_TRUE(HasPrefix(d.log, "template F100_4_")) << c.name;
        // Beam model: the cross block's own conditions page, then the
        // shape page, the flat plate's forces of both directions.
        EXPECT_LT(At(d.log, "template H111.doc"), At(d.log, "template J121_2.doc")) << c.name;
        EXPECT_TRUE(Has(d.log, "wfieldall ブロック=十字ブロック"));
        EXPECT_TRUE(Has(d.log, "wfield 負担1=作用荷重は梁長で均等に負担する。"));
        EXPECT_TRUE(HasPrefix(d.log, "flat H1432 "));
        EXPECT_TRUE(HasPrefix(d.log, "template N142_5")) << c.name;
    }
}

TEST(CrossBlockWord, BearingPageAtQEqualToQa)
{
    ResultReportData rd = CrossData();
    // Sets q to qa itself, 400, so the comparison is tested exactly on its limit, where the sign
    // is ≦ and the verdict OK.
    rd.rdQ = rd.rdSiji;
    DocRun d(rd, 1, 2);
    d.Print();
    EXPECT_TRUE(Has(d.log, "wfield 比較1=≦"));
    EXPECT_TRUE(Has(d.log, "wfield 判定1=OK"));
    EXPECT_TRUE(Has(d.log, "wfieldall Td名=Td"));
    EXPECT_TRUE(Has(d.log, "wnumall q=400 [###0]"));
}

TEST(CrossBlockWord, LoadSharingFiveLeavesTheSentenceEmpty)
{
    ResultReportData rd = CrossData();
    rd.rdWCode = 5;
    DocRun d(rd, 1, 1);
    d.Print();
    // Has compares the whole line, so this matches an empty value and would fail if any sentence
    // followed the equals sign.
    EXPECT_TRUE(Has(d.log, "wfield 負担1="));
}

TEST(CrossBlockWord, CorrectedForceTakesTheJ121ePageAndTdDashOnTheBearingPage)
{
    ResultReportData rd = CrossData();
    // Changing the correction code is enough, since the data already holds 0.9, 1.0 and 180.
    // Single bars with one section give page number 2 of the J121e set.
    rd.rdHoseiCode = 2;
    DocRun d(rd, 1, 1);
    d.Print();
    EXPECT_TRUE(Has(d.log, "template J121e_2.doc"));
    EXPECT_TRUE(Has(d.log, "wnumall ζ=0.9 [#0.0]"));
    EXPECT_TRUE(Has(d.log, "wnumall φ=1 [#0.0]"));
    EXPECT_TRUE(Has(d.log, "wnumall Tddash=180 [###0.0]"));
    EXPECT_TRUE(Has(d.log, "wfieldall Td名=Td'"));
    // The field on the bearing page is called Td in both cases; its value switches from 200 to the
    // corrected 180 along with the printed name.
    EXPECT_TRUE(Has(d.log, "wnumall Td=180 [###0.0]"));
}

TEST(CrossBlockWord, ElasticConstantsPageOfTheUnitSystem)
{
    struct {
        int unit;
        const char* field;
        const char* power;
        const char* ePower;
    } cases[] = {{1, "", "", "5"}, {2, "×10", "4", "7"}};
    for (const auto& c : cases) {
        ResultReportData rd = CrossData();
        rd.rdStructCode = 2;
        DocRun d(rd, 1, c.unit);
        d.Print();
        const long summary = At(d.log, "template JJ100_1T_2.doc");
        const long constants = At(d.log, "template JJ100_1S.doc");
        ASSERT_GE(summary, 0);
        // Besides proving the order, this keeps the index below valid: constants is greater than a
        // summary index of at least 0, so constants - 1 cannot be negative.
        ASSERT_GT(constants, summary);
        // The summary's block must be closed immediately before the constants template goes in,
        // with no other entry between the two.
        EXPECT_EQ(d.log[static_cast<std::size_t>(constants - 1)], "block 1");
        EXPECT_TRUE(Has(d.log, std::string("wfield フィールド=") + c.field));
        EXPECT_TRUE(Has(d.log, std::string("wfield 乗=") + c.power));
        EXPECT_TRUE(Has(d.log, std::string("wfieldall Eべき乗=") + c.ePower));
        EXPECT_TRUE(Has(d.log, "wnumall K=30 [###0.0]"));
        EXPECT_TRUE(Has(d.log, "wnumall E=2.5 [#0.0]"));
        EXPECT_FALSE(HasPrefix(d.log, "flat "));
    }
}

TEST(CrossBlockWord, AFailingPageStopsTheReportNamingIt)
{
    // One page from each stage of the report: the summary, the design loads, the bearing check and
    // a chapter that comes from the crib frame. Each must end in an error whose text carries the
    // template's name.
    for (const char* page : {"JJ100_1T_2.doc", "J121_2.doc", "J131_3.doc", "N123.doc"}) {
        DocRun d(CrossData(), 1, 1);
        d.out.failingTemplate = page;
        try {
            d.Print();
            // Reached when Print returns normally. Without it a report that ignored the missing
            // page would pass, because the checks on the error text sit in the catch block.
            ADD_FAILURE() << page << " failed quietly";
        } catch (const VbError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(page), std::string::npos) << text;
            EXPECT_NE(text.find("がありません"), std::string::npos) << text;
        }
        // Page numbers may not be written once a page has failed, whichever of the four it was.
        EXPECT_FALSE(HasPrefix(d.log, "pagenumbers"));
    }
}

// A template the document reports an error for after inserting it stops the
// report too, rather than going on with the page missing.
TEST(CrossBlockWord, ATemplateTheDocumentRefusesStopsTheReport)
{
    class Refusing final : public recording::RecordingPrnRtnDoc {
    public:
        using RecordingPrnRtnDoc::RecordingPrnRtnDoc;
        bool InsertWordTemplate(std::string_view file) override
        {
            // The base class logs the insertion first, so the template does show up in the log;
            // the refusal lies in the returned false alone. All other templates are accepted.
            RecordingPrnRtnDoc::InsertWordTemplate(file);
            return file != "J121_2.doc";
        }
    };
    Log log;
    Refusing out(log);
    ReportState state = State(1, 1);
    const ResultReportData rd = CrossData();
    basCrossDoc::CrossDocRun run;
    RecordingFlatPlateDoc flat(log, state);
    try {
        basCrossDoc::PrintCrossBlockReport(out, state, rd, run, flat);
        ADD_FAILURE() << "the refused template went unnoticed";
    } catch (const VbError& e) {
        EXPECT_NE(std::string(e.what()).find("J121_2.doc"), std::string::npos) << e.what();
    }
    // In a normal run with this data the bearing page comes after J121_2, so its absence shows
    // that the report ended at the refused template.
    EXPECT_FALSE(HasPrefix(log, "template J131"));
}

TEST(CrossBlockWord, AShareOutsideTheThreeStopsBeforeAnyPage)
{
    ResultReportData rd = CrossData();
    // 0 is the first code below the valid range, the opposite end from the page-form test, which
    // uses 4.
    rd.rdShareCode = 0;
    DocRun d(rd, 1, 1);
    EXPECT_THROW(d.Print(), VbError);
    EXPECT_TRUE(d.log.empty());
}

// ---- Whole reports on the shipped forms and templates ------------------

// The hand-worked cross block (beam model, one 300 × 300 section with d =
// 230 mm, arms 0.7 and 0.5 m, Td = 20 tf [200 kN], qa = 40 tf/m2 [400
// kN/m2]) with double bars and the ground bearing checked, through the
// library's calculation and the result window's arrangement of direction 1,
// the D13 row chosen. By hand:
//   L1 = 0.7 + 0.7 = 1.40 m, L2 = 0.5 + 0.5 = 1.00 m
//   A = (1.40 + 1.00 - 0.30)·0.30 = 0.63 m2
//   q = 20 / 0.63 = 31.75 -> 31.8 tf/m2 [200 / 0.63 = 317.5 -> 318 kN/m2] ≦ qa
struct CrossCase {
    // Declared before lib because lib is constructed with it; members are destroyed in reverse
    // order, so the sink also outlives the library object.
    RecordingMessageSink sink;
    clsHanryoku lib{sink};

    CrossCase(bool si, int kind)
    {
        // The calculation has to run before LoadReportData, which fills the report data from the
        // state the calculation leaves behind. The same si flag chooses the unit system for
        // calculating and, a few lines on, for printing, so values and labels agree.
        blockreportcases::RunCrossBlock(lib, si);
        HanryokuState& state = MutableState(lib);
        state.Report.FormPath = (reportfiles::SourceData() / "Form").string() + "/";
        state.Report.PrintKind = static_cast<std::int16_t>(kind);
        state.Report.PrintUnit = static_cast<std::int16_t>(si ? 2 : 1);
        LoadReportData(state, state.ReportData);
    }
    HanryokuState& State() { return MutableState(lib); }
};

// The document's texts, each line the texts of one height, left to right.
std::string SheetText(const reports::ReportDocument& doc)
{
    std::string all;
    for (const reports::Sheet& sheet : doc.sheets) {
        // The nested maps sort by top edge and then by left edge, so the order in which items were
        // drawn does not matter. "m" drawn first at left 500 and "1.40" drawn later at left 200 on
        // the same height read "1.40 m". Texts at the same place are joined without a blank, and a
        // height differing by one unit starts another line.
        std::map<int, std::map<int, std::string>> rows;
        for (const reports::SheetItem& item : sheet.items)
            if (const auto* text = std::get_if<reports::TextItem>(&item))
                if (!text->text.empty())
                    rows[text->box.top][text->box.left] += text->text;
        for (const auto& [top, row] : rows) {
            std::string line;
            for (const auto& [left, text] : row)
                line += (line.empty() ? "" : " ") + text;
            all += line + "\n";
        }
        all += "----\n";
    }
    return all;
}

// One whole report with the texts that must be found in each target. The two lists differ because
// the targets format numbers differently: the gravitational pressure reads 31.8 on the page form
// and 32 in Word.
struct WholeCase {
    const char* name;
    bool si;
    int kind;
    std::vector<std::string> forms; // texts of the page forms
    std::vector<std::string> word;  // texts of the Word document
};

// The page-form texts stand as the file driver leaves them: a unit-system
// number is written in both pictures, the gravitational last. The Word
// texts carry the units of the case's system (in gravitational units they
// had pinned the SI labels beside the gravitational values, "Td ＝ 20.0 kN":
// corrected by hand to tf and tf/m2).
const WholeCase kWholeCases[] = {
    {"GravitationalReport",
     false,
     1,
     {"十字ブロック工の設計計算報告書", "設計アンカー力　Td ＝ 20.00", "上 ＝ 0.70  m　下 ＝ 0.70  m",
      "作用荷重は梁長で均等に負担する。", "L1 ＝ 1.40 m", "＝ 0.63 m 2", "＝ 31.8 (", "≦ 　qa ＝ 40.0 (", "OK",
      "Mmax1 ＝ 1.260"},
     {"十字ブロック工の設計計算報告書", "設計アンカー力　Td ＝ 20.0 tf", "作用荷重は梁長で均等に負担する。",
      "L1 ＝ 1.40 m　ℓ1a ＝ 0.70 m　ℓ1b ＝ 0.70 m", "＝ 0.63 m2", "＝ 32 (tf/m2)　 ≦ 　qa ＝ 40 (tf/m2)　…　 OK",
      "Mmax1 ＝ 1.26 ("}},
    {"SiReport",
     true,
     1,
     {"十字ブロック工の設計計算報告書", "設計アンカー力　Td ＝ 200.00", "＝ 0.63 m 2", "＝ 318.0 (",
      "≦ 　qa ＝ 400.0 (", "Mmax1 ＝ 12.60"},
     {"十字ブロック工の設計計算報告書", "設計アンカー力　Td ＝ 200.0 kN", "＝ 0.63 m2",
      "＝ 318 (kN/m2)　 ≦ 　qa ＝ 400 (kN/m2)　…　 OK", "Mmax1 ＝ 12.60"}},
    {"GravitationalList",
     false,
     2,
     {"十字ブロック工の設計計算一覧表", "設計アンカー力　Td ＝ 20.00", "設計計算一覧表"},
     {"十字ブロック工の設計計算一覧表", "設計アンカー力　Td ＝ 20.0 tf"}},
    {"SiList",
     true,
     2,
     {"十字ブロック工の設計計算一覧表", "設計アンカー力　Td ＝ 200.00", "設計計算一覧表"},
     {"十字ブロック工の設計計算一覧表", "設計アンカー力　Td ＝ 200.0 kN"}},
};

// Both tests of this fixture run once for each entry of kWholeCases, through the instantiation at
// the end.
class CrossBlockWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(CrossBlockWhole, PageFormsOfTheHandWorkedBlock)
{
    const WholeCase& w = GetParam();
    CrossCase c(w.si, w.kind);
    reports::ReportControl control;
    // The image name contains the case name, so the four cases do not share an entry in the image
    // store; the entry is removed again once the text has been read.
    const std::string image = std::string("cross-block-") + w.name + ".rdf";
    reportfiles::StartFormControl(control, image, "JJ100_1T_4.jfm");
    reportfiles::ControlPrnRtn out(control);
    basCross::PrintCrossBlockReport(out, c.State());
    // Ends the print job before the document, its text and its problems are read.
    control.End();
    const std::string text = SheetText(control.Document());
    for (const reports::Problem& problem : control.Document().problems)
        ADD_FAILURE() << "sheet " << problem.sheet << ": " << problem.text;
    reports::ReportImageStore::Process().Remove(image);
    // Comparing with an empty list instead of testing for emptiness makes a failure print the
    // recorded faults.
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    // Setting this variable to any value prints the complete text, which helps when an expected
    // text has to be adjusted after a form has changed.
    if (std::getenv("CROSS_DUMP") != nullptr)
        std::cout << text;
    for (const std::string& expected : w.forms)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Both sides are yes-or-no values, so the heading of the bearing check is required in the full
    // report and forbidden in the list.
    EXPECT_EQ(text.find("地盤の支持力の照査") != std::string::npos, w.kind == 1);
}

TEST_P(CrossBlockWhole, WordDocumentOfTheHandWorkedBlock)
{
    const WholeCase& w = GetParam();
    CrossCase c(w.si, w.kind);
    // The output object is given the address of this delivery, which receives the finished
    // document, so it is declared first and lives longer.
    test_support::KeepingDelivery delivery;
    docx::WordOutput word(&delivery);
    word.BeginDocument();
    word.SetTemplateFolder(c.State().DataPath / "Form");
    reportfiles::OutputPrnRtnDoc out(word);
    RecordingMessageSink sink;
    basCrossDoc::PrintCrossBlockReport(out, c.State().Report, c.State(), sink);
    EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    EXPECT_EQ(out.faults, std::vector<std::string>{});
    // The cross block's own pages leave no placeholder unfilled.
    reportfiles::ExpectPlaceholdersFilled(w.kind == 1
                                              ? std::vector<std::string>{"JJ100_1T_4", "H111", "J121_4", "J131_3"}
                                              : std::vector<std::string>{"JJ100_1T_4"},
                                          out);
    // As the Word driver does before it delivers: the other layouts'
    // fields (the list's unused rows) are left blank.
    word.ClearFields(1);
    word.EndDocument();
    // Stops here unless the document was delivered exactly once, because the bytes read back next
    // come from that delivery.
    ASSERT_EQ(delivery.calls, 1);
    const test_support::ReadBack back(delivery.bytes);
    std::string text;
    // Matches a name between two number signs with no blank inside, such as #L1#, the form of an
    // unfilled field. Number signs with spaces between them are left alone.
    const std::regex placeholder("#[^#\\s]+#");
    for (const std::string& p : back.Paragraphs()) {
        EXPECT_FALSE(std::regex_search(p, placeholder)) << p;
        text += p + "\n";
    }
    if (std::getenv("CROSS_DUMP") != nullptr)
        std::cout << text;
    for (const std::string& expected : w.word)
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The summary forms are stacked in fixed heights under the title block: each
// stays within its own.
TEST(CrossBlockFiles, StackedSummaryFormsKeepTheirHeights)
{
    // These are the heights the first summary test expects the writer to add, 4450 for JJ100_1T_2
    // for instance. A form that grows past its height would run into the block below, so form,
    // writer and both tests have to change together.
    const std::pair<const char*, int> heights[] = {
        {"JJ100_1T_1", 5700}, {"JJ100_1T_2", 4450}, {"JJ100_1T_3", 7000}, {"JJ100_1T_4", 5100}, {"JJ100_1S", 1250}};
    for (const auto& [name, height] : heights) {
        const reports::PageForm form =
            reports::LoadPageForm(reportfiles::SourceData() / "Form" / (std::string(name) + ".jfm"));
        // Also guards the access to the first page in the next check.
        ASSERT_EQ(form.pages.size(), 1u) << name;
        EXPECT_LE(form.Extent(form.pages[0]), height) << name;
    }
}

// The load page of the beam model follows the cross block's heading form
// 2000 below it on the same sheet.
TEST(CrossBlockFiles, LoadPageStandsBelowItsHeadingForm)
{
    CrossCase c(false, 1);
    Log log;
    recording::RecordingPrnRtn out(log);
    basCross::PrintCrossBlockReport(out, c.State());
    const std::string form = c.State().Report.FormPath;
    // The heading is logged without a position, so the line ends in a blank. The path comes from
    // the case and is not "F/", because this run takes its state from a real calculation.
    const long heading = At(log, "start " + form + "Header2.jfm ");
    ASSERT_GE(heading, 0);
    // Looks for the next form started after the heading, skipping the fields written into the
    // heading in between.
    const auto next = std::find_if(log.begin() + heading + 1, log.end(),
                                   [](const std::string& l) { return l.rfind("start ", 0) == 0; });
    ASSERT_NE(next, log.end());
    EXPECT_EQ(next->rfind("start " + form + "H142_", 0), 0u) << *next;
    EXPECT_NE(next->find(" -1 2000"), std::string::npos) << *next;
    // A break or a new page between the two forms would put the loads on another sheet, even
    // though the position 2000 still looked right.
    EXPECT_TRUE(
        std::none_of(log.begin() + heading, next, [](const std::string& l) { return l == "break" || l == "newpage"; }));
}

// Every combination of bars, sections, correction and model in both unit
// systems: each page the cross block's writers start exists with every field
// they fill, and every field and placeholder of those pages is filled.
TEST(CrossBlockFiles, EveryPageHoldsEveryFieldItsWriterFills)
{
    reports::ReportControl control;
    reportfiles::StartFormControl(control, "cross-block-fields.rdf", "JJ100_1T_1.jfm");
    reportfiles::ControlPrnRtn forms(control);
    reportfiles::KeepDocument keep;
    docx::WordOutput word(&keep);
    word.BeginDocument();
    word.SetTemplateFolder(fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData" / "Form");
    reportfiles::OutputPrnRtnDoc doc(word);
    // Each bit of the counter switches one choice: bars, section, correction, structure and unit
    // system, from the lowest up. 21 is binary 10101 and gives double bars, one section, the
    // correction on, the beam model and SI units.
    for (int combo = 0; combo < 32; ++combo) {
        ResultReportData rd = CrossData();
        rd.rdRebarCode = static_cast<std::int16_t>(1 + (combo & 1));
        rd.rdSectionCode = static_cast<std::int16_t>(1 + ((combo >> 1) & 1));
        rd.rdHoseiCode = static_cast<std::int16_t>(1 + ((combo >> 2) & 1));
        rd.rdStructCode = static_cast<std::int16_t>(1 + ((combo >> 3) & 1));
        const int unit = 1 + ((combo >> 4) & 1);
        // Serves here as a builder for data, state and selectors. Its recording driver is not used
        // for printing; the run made below sends the pages to the real form control.
        FormRun f(rd, 1, unit);
        f.state.FormPath = (reportfiles::SourceData() / "Form").string() + "/";
        // The page and chapter objects are left null, since the three writers called below are
        // started directly and not through the whole report.
        CribRun run{forms, f.state, f.rd, f.run.Sel, nullptr, "", {}, {}, nullptr, nullptr, nullptr};
        basCross::WriteSummaryForm(run, 4800);
        // The summary is positioned on a sheet by height, so the sheet is closed before the
        // following pages are written.
        forms.NewPage();
        basCross::WriteDesignLoads(run);
        basCross::WriteBearingCheck(run);
        DocRun d(rd, 1, unit);
        d.run.Settings.DataFolder = (fs::path(TARVEK_FACTORY_DATA_DIR) / "HanData").string() + "/";
        // All combinations go into the same document and the same driver, so that the checks after
        // the loop can judge the fields over the 32 runs together.
        basCrossDoc::PrintCrossBlockReport(doc, d.state, d.rd, d.run, d.flat);
    }
    control.End();
    for (const reports::Problem& problem : control.Document().problems)
        ADD_FAILURE() << "sheet " << problem.sheet << ": " << problem.text;
    reports::ReportImageStore::Process().Remove("cross-block-fields.rdf");
    EXPECT_EQ(forms.faults, std::vector<std::string>{});
    EXPECT_EQ(word.Status(), 0) << word.ErrorText();
    // The names are written without extension, as the two checks below expect them. The loop adds
    // the eight design-load pages, four plain and four corrected, for fifteen in all.
    std::vector<std::string> pages = {"JJ100_1T_1", "JJ100_1T_2", "JJ100_1T_3", "JJ100_1T_4",
                                      "JJ100_1S",   "J131_3",     "J131_4"};
    for (const char* prefix : {"J121_", "J121e_"})
        for (int i = 1; i <= 4; ++i)
            pages.push_back(prefix + std::to_string(i));
    // Must follow the loop: a page such as J121e_3 is started by some of the combinations and not
    // by the others, so an earlier check would find pages with nothing written yet.
    reportfiles::ExpectFormFieldsWritten(pages, forms);
    reportfiles::ExpectPlaceholdersFilled(pages, doc);
    // The other pages' writes (the crib frame's chapters) are theirs to
    // check; the cross block's own found every placeholder.
    for (const std::string& fault : doc.faults)
        for (const std::string& page : pages)
            EXPECT_NE(fault.rfind(page + ":", 0), 0u) << fault;
}

// The case names become part of the test names, where GoogleTest accepts letters, digits and
// underscores, so they contain no blanks or hyphens and must differ from one another.
INSTANTIATE_TEST_SUITE_P(BothUnitsBothKinds, CrossBlockWhole, ::testing::ValuesIn(kWholeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvek::reaction::bodyreports
