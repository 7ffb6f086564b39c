// The steel wale report in both targets on recording drivers: the chapters
// per report kind, the page sequence and placement per load case, the
// fields with their setters and pictures, the section numbers, the verdict
// texts, the candidate list over several sheets, and Word failures that are
// shown and save nothing.

#include "common/vbformat.h"
#include "reaction/engine/reports/basPrnHara.h"
#include "reaction/tests/RecordingReportDrivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports::steelwalereporttest {
namespace {

using recording::Log;

// The trailing slash belongs to the value: a recorded start line reads "start F/O100_1.jfm ", and
// Placement cuts exactly this prefix off before it reads the page name.
const std::string kForms = "F/";
// Stands at the head of every picture path the tests expect, as in "D/Form/IchiranH.emf".
const std::string kData = "D/";

// SI, a uniform load over 2 spans of 2.00 m with overhangs of 0.50 m, Td 300
// kN at 30°, n = m = 300 mm entered; values of the member all different.
SteelWaleReportValues Sample()
{
    // Kind is left at its initial value, for which the tests expect the wale chapter alone. A test
    // that needs the brackets or the pedestal sets Kind itself.
    SteelWaleReportValues v;
    typHanInf& r = v.Rec;
    r.Chikumei = "A地区";
    r.Sokusenmei = "No.1";
    r.Bikou = "備考";
    r.KH_Td = 300;
    r.KH_ln = 2;
    r.KH_l = 2;
    r.KH_ll = 0.5f;
    r.KH_lr = 0.5f;
    r.KH_alfa = 30;
    r.KH_LB = 2;
    // Zero selects the section page "O123_1". The corrosion test sets 1.0 and gets "O123_2"
    // instead.
    r.KH_Sabishiro = 0;
    r.KH_nmCalcType = 1;
    r.KH_d3 = 120;
    // These two differ on purpose from KH_lr (0.50) and KH_LB (2.00) above, so a concentrated load
    // report that read the uniform load's spacings would print visibly wrong numbers.
    v.Rec2.KH_S_lr = 1.25f;
    v.Rec2.KH_S_LB = 3.5f;
    WaleMemberValues& k = v.Sel;
    k.H = 300, k.B = 300, k.t1 = 10, k.t2 = 15, k.W = 94;
    // The allowables 140 and 80 are the limits of the verdicts. Sigma2 below is 195.3, so the
    // sample wale fails its lower check, and tests that need a passing wale first set Sigma2 to
    // 100.
    k.SigmaSa = 140, k.TauSa = 80, k.n = 300, k.m = 300;
    k.Zx = 1360000, k.Zy = 450000, k.Awebmm = 2700, k.Aframm = 9000;
    // Tdx = 300·cos30° = 259.81 and Tdy = 300·sin30° = 150. The records are given, not computed,
    // so a test that changes the spans or the load keeps these forces unless it sets them too.
    k.Tdx = 259.81, k.Tdy = 150, k.w1 = 77.94, k.w2 = 77.94;
    // From w = 77.94: M1a = 77.94·2²/8 = 38.97, M1b = 77.94·0.5²/2 = 9.74, S1a = 77.94·0.5 = 38.97
    // and S1b = 5/8·77.94·2 = 97.43.
    k.M1a = 38.97, k.M1b = 9.74, k.S1a = 38.97, k.S1b = 97.43;
    k.M2a = 38.97, k.M2b = 9.74, k.S2a = 38.97, k.S2b = 97.43;
    // Both are 75 from different formulas: Mymax = 2·150/4 and Symax = 150/2. A mix-up of these
    // two fields would therefore not show in tests that use the sample unchanged.
    k.Mx1max = 38.97, k.Sx1max = 97.43, k.Mx2max = 38.97, k.Sx2max = 97.43, k.Mymax = 75, k.Symax = 75;
    // Tau1 = 97.43·10³/2700 = 36.1 and TauY2 = 75·10³/9000 = 8.3, so the stresses agree with the
    // forces and areas above.
    k.Sigma1 = 28.7, k.Tau1 = 36.1, k.Sigma2 = 195.3, k.TauX2 = 36.1, k.TauY2 = 8.3;
    return v;
}

// Unit 1 prints in gravitational units and 2 in SI. Print kind 1 gives the report and 2 the
// candidate list. The form path must be kForms, because Placement and PageLines look for that
// prefix.
ReportState State(std::int16_t unit = 2, std::int16_t kind = 1)
{
    ReportState s;
    s.FormPath = kForms;
    s.PrintUnit = unit;
    s.PrintKind = kind;
    return s;
}

// Runs the whole page-form report on a fresh log and expects success without a message, so tests
// of failures must call PrintSteelWaleReport themselves. The checks are EXPECT because the fatal
// ASSERT macros need a function returning void.
Log Form(const SteelWaleReportValues& v, const ReportState& s)
{
    Log log;
    recording::RecordingPrnRtn out(log);
    RecordingMessageSink sink;
    EXPECT_TRUE(basPrnHara::PrintSteelWaleReport(out, s, v, kData, sink));
    EXPECT_TRUE(sink.messages.empty());
    return log;
}

// The counterpart of Form for Word. The two logs differ in vocabulary: here pages begin with
// "template <name>.doc" and fields are "wfield", "wnum" and their variants, so an expected line
// from one target does not fit the other.
Log Word(const SteelWaleReportValues& v, const ReportState& s)
{
    Log log;
    recording::RecordingPrnRtnDoc out(log);
    RecordingMessageSink sink;
    EXPECT_TRUE(basPrnHaraDoc::PrintSteelWaleReport(out, s, v, kData, sink));
    EXPECT_TRUE(sink.messages.empty());
    return log;
}

// The page-form calls that place pages: "start <page>[#formpage] [cont off]",
// "end", "end continued", "newpage", "init".
std::vector<std::string> Placement(const Log& log)
{
    std::vector<std::string> out;
    for (const std::string& line : log) {
        // rfind with position 0 can match at the start of the line alone, which makes it a prefix
        // test.
        if (line.rfind("start " + kForms, 0) == 0) {
            // 6 is the length of "start ". For "start F/O1323_1.jfm  -1 0" the rest is
            // "O1323_1.jfm  -1 0".
            std::string rest = line.substr(6 + kForms.size());
            const auto jfm = rest.find(".jfm ");
            std::string page = rest.substr(0, jfm);
            // Skips the five characters of ".jfm ". What remains is empty for a plain start,
            // begins with a blank when no form page is named, or begins with the form page.
            std::string tail = rest.substr(jfm + 5);
            // A form page is joined to the name with "#": "KD_Toubunpu3.jfm 2 -1 0" becomes page
            // "KD_Toubunpu3#2" with the tail " -1 0". Without a form page the tail already holds
            // just the continuation.
            if (!tail.empty() && tail[0] != ' ') {
                const auto blank = tail.find(' ');
                page += "#" + tail.substr(0, blank);
                // With no blank after the form page there is no continuation part, and substr must
                // not be called with npos as its start, since that throws.
                tail = blank == std::string::npos ? "" : tail.substr(blank);
            }
            out.push_back(page + tail);
        } else if (line == "end" || line == "end continued" || line == "newpage" || line == "init") {
            out.push_back(line);
        }
    }
    return out;
}

// The Word templates and breaks: "<template>", "newpage", "pagenumbers".
std::vector<std::string> Templates(const Log& log)
{
    std::vector<std::string> out;
    for (const std::string& line : log) {
        // 9 is the length of "template " and 4 that of ".doc": the 19 characters of "template
        // O131_1.doc" leave 19 - 9 - 4 = 6, which is "O131_1".
        if (line.rfind("template ", 0) == 0)
            out.push_back(line.substr(9, line.size() - 9 - 4));
        else if (line == "newpage" || line.rfind("pagenumbers", 0) == 0)
            out.push_back(line);
    }
    return out;
}

// The lines written on one page (from its start or template to the next).
Log PageLines(const Log& log, const std::string& page, int occurrence = 1)
{
    // The start line itself is left out, but closing lines such as "end" and "newpage" stay in,
    // because a page lasts until the next start or template. A page that was not printed gives an
    // empty log, on which Has and HasPrefix are both false.
    Log out;
    bool in = false;
    int seen = 0;
    for (const std::string& line : log) {
        const bool starts = line.rfind("start ", 0) == 0 || line.rfind("template ", 0) == 0;
        if (starts) {
            // A start matches plain or continued, the latter with two blanks where the form page
            // would stand. The closing ".jfm " keeps "B163" from matching "B163Com". A start that
            // names a form page matches neither way, yet still ends the page before it.
            const bool match = line == "start " + kForms + page + ".jfm " ||
                               line.rfind("start " + kForms + page + ".jfm  ", 0) == 0 ||
                               line == "template " + page + ".doc";
            in = match && ++seen == occurrence;
            // The start of any page reaches this point, so another page's start switches
            // collecting off. The && raises the counter for matching pages alone, which is why
            // occurrence 2 means the second sheet of the same name.
            continue;
        }
        if (in)
            out.push_back(line);
    }
    return out;
}

// Compares whole lines, so the number's picture and its trailing blanks count: "num n=300 [###0
// ]" and the same line without the blanks are different.
bool Has(const Log& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Serves mostly to show that a field is absent whatever its value. End the prefix with "=" when
// names share a beginning, as "num H_1=" and "num H_10=" do.
bool HasPrefix(const Log& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// ---- the frame

TEST(SteelWaleReportFrame, KindsChooseTheChaptersInBothTargets)
{
    SteelWaleReportValues v = Sample();
    // Model 0 with X above zero gives the pedestal chapter its full run of pages, so kinds 3 and 4
    // reach KD_5 by the normal way.
    v.Rec.KD_CalcType = 0;
    v.Pedestal.X = 10;
    struct Case {
        std::int16_t kind;
        std::string firstForm, lastForm;
    };
    // Each chapter ends with its summary.
    for (const Case& c : {Case{0, "O100_1", "O142_1"}, Case{1, "O100_1", "B171"}, Case{2, "init", "B171"},
                          Case{3, "O100_1", "KD_5"}, Case{4, "init", "KD_5"}}) {
        // Kind 0 is the wale alone, 1 the wale and brackets, 2 the brackets, 3 all three chapters
        // and 4 the pedestal. Where the wale chapter is missing, the first call is "init".
        v.Kind = c.kind;
        const auto placed = Placement(Form(v, State()));
        // Fatal on purpose: the index size() - 3 below would wrap round on a shorter list.
        ASSERT_GE(placed.size(), 4u) << c.kind;
        EXPECT_EQ(placed.front(), c.firstForm) << c.kind;
        // Every sheet is left complete: the next chapter starts on a new one.
        EXPECT_EQ(placed[placed.size() - 3], c.lastForm) << c.kind;
        EXPECT_EQ(placed.back(), "newpage") << c.kind;
        const auto templates = Templates(Word(v, State()));
        // Word records no "end" and no closing break, so the last template is the last entry. This
        // holds while page numbers are off, as they are in State's default.
        EXPECT_EQ(templates.back(), c.lastForm.substr(0, c.lastForm.find(' '))) << c.kind;
    }
    v.Kind = 2;
    // Index 1, since "init" comes first when the report does not begin with the wale chapter.
    EXPECT_EQ(Placement(Form(v, State()))[1], "B161");
    v.Kind = 4;
    EXPECT_EQ(Placement(Form(v, State()))[1], "KD_1");
    // Any other kind writes nothing.
    v.Kind = 5;
    // An unknown kind is not an error: Form and Word still expect a true result and no message,
    // with an empty log.
    EXPECT_TRUE(Form(v, State()).empty());
    EXPECT_TRUE(Word(v, State()).empty());
}

TEST(SteelWaleReportFrame, ListIsTheSummaryAndTheCandidates)
{
    SteelWaleReportValues v = Sample();
    // One candidate is enough for one "OI_1" sheet. The second argument of State, 2, asks for the
    // list.
    v.List = {v.Sel};
    EXPECT_EQ(Placement(Form(v, State(2, 2))),
              (std::vector<std::string>{"OI100_1", "end", "newpage", "OI_1", "end", "newpage"}));
    EXPECT_EQ(Templates(Word(v, State(2, 2))), (std::vector<std::string>{"OI100_1", "newpage", "OI_1"}));
    // A list stays a list whatever the kind asks after it.
    v.Kind = 3;
    EXPECT_EQ(Templates(Word(v, State(2, 2))), (std::vector<std::string>{"OI100_1", "newpage", "OI_1"}));
}

TEST(SteelWaleReportFrame, WalePagesShareSheetsOnFormsAndBreakInWord)
{
    // "-1 0" is the continued flag, -1 for true, and a top offset of 0. "O1323_1" thus follows
    // "O131_1" without "newpage" between them. Word breaks there, but keeps "O1331_1" and
    // "O13313_1" together.
    SteelWaleReportValues v = Sample();
    EXPECT_EQ(Placement(Form(v, State())),
              (std::vector<std::string>{
                  "O100_1",       "end",           "newpage", "O111_1",  "end",     "newpage",       "O121_1",
                  "end",          "newpage",       "O123_1",  "end",     "newpage", "O131_1",        "end",
                  "O1323_1 -1 0", "end continued", "newpage", "O1331_1", "end",     "O13313_1 -1 0", "end continued",
                  "newpage",      "O1332",         "end",     "newpage", "O141",    "end",           "newpage",
                  "O142_1",       "end",           "newpage"}));
    EXPECT_EQ(Templates(Word(v, State())),
              (std::vector<std::string>{"O100_1",  "newpage", "O111_1",  "newpage", "O121_1",  "newpage", "O123_1",
                                        "newpage", "O131_1",  "newpage", "O1323_1", "newpage", "O1331_1", "O13313_1",
                                        "newpage", "O1332",   "newpage", "O141",    "newpage", "O142_1"}));
}

TEST(SteelWaleReportFrame, WordKindThreeBreaksBeforeEachChapterAndNumbersPagesLast)
{
    SteelWaleReportValues v = Sample();
    v.Kind = 3;
    v.Rec.KD_CalcType = 5; // the pedestal chapter ends after KD_2
    ReportState s = State();
    // -1 switches page numbers on. They must be the last call, once the whole document exists.
    s.PrintPageNo = -1;
    const auto t = Templates(Word(v, s));
    // Gives the position of a template's first appearance, or the list's size when it is absent.
    const auto at = [&](const std::string& name) { return std::find(t.begin(), t.end(), name) - t.begin(); };
    // Fatal, because the next lines index one and two places behind the position. The cast keeps
    // the comparison between signed numbers.
    ASSERT_LT(at("O142_1"), static_cast<long>(t.size()));
    EXPECT_EQ(t[at("O142_1") + 1], "newpage");
    EXPECT_EQ(t[at("O142_1") + 2], "B161");
    EXPECT_EQ(t[at("B151") + 1], "newpage");
    EXPECT_EQ(t[at("B151") + 2], "B171");
    EXPECT_EQ(t[at("B171") + 1], "newpage");
    EXPECT_EQ(t[at("B171") + 2], "KD_1");
    // The last six entries as a run, which shows that with this model KD_5 follows KD_2 directly
    // and the numbering comes after everything else.
    EXPECT_EQ(std::vector<std::string>(t.end() - 6, t.end()),
              (std::vector<std::string>{"KD_1", "newpage", "KD_2", "newpage", "KD_5", "pagenumbers 1 0"}));
}

TEST(SteelWaleReportFrame, WordFailureIsShownLeavesNoPageNumbersAndSavesNothing)
{
    SteelWaleReportValues v = Sample();
    ReportState s = State();
    // Page numbers are asked for, so their absence from the log below comes from the failure and
    // not from the setting.
    s.PrintPageNo = -1;
    Log log;
    recording::RecordingPrnRtnDoc out(log);
    // Fails in the middle of the wale chapter, so the log can show both that the earlier pages
    // were written and that the closing steps were skipped.
    out.failingTemplate = "O131_1.doc";
    RecordingMessageSink sink;
    EXPECT_FALSE(basPrnHaraDoc::PrintSteelWaleReport(out, s, v, kData, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find(basPrnHaraDoc::kWordFailedText), std::string::npos);
    EXPECT_FALSE(HasPrefix(log, "pagenumbers"));
    EXPECT_TRUE(Has(log, "template O123_1.doc"));

    // A cancelled output saves nothing either, without a message.
    Log quiet;
    // A second driver with its own log and no failing template, so the false result can come from
    // the cancellation alone.
    recording::RecordingPrnRtnDoc ok(quiet);
    RecordingMessageSink none;
    s.WordCanceled = -1;
    EXPECT_FALSE(basPrnHaraDoc::PrintSteelWaleReport(ok, s, v, kData, none));
    EXPECT_TRUE(none.messages.empty());
}

// A page form the driver cannot start (a missing file) throws.
class MissingFormPrnRtn : public recording::RecordingPrnRtn {
public:
    // Takes the page name without path or extension. It is put together with kForms and ".jfm"
    // when a page starts.
    MissingFormPrnRtn(Log& log, std::string missing) : RecordingPrnRtn(log), missing_(std::move(missing)) {}
    void StartPage(const std::string& formPath, const std::string& formPage, int continued, long topOffset) override
    {
        // Error 53 is the Visual Basic code for a file that is not found. The comparison is with
        // the full path, so it hits this one form and not others with the same beginning.
        if (formPath == kForms + missing_ + ".jfm")
            throw VbError(53, "File not found: " + formPath);
        // Other pages go on to the recorder, which lets the test see how far the report came
        // before the error.
        RecordingPrnRtn::StartPage(formPath, formPage, continued, topOffset);
    }

private:
    std::string missing_;
};

TEST(SteelWaleReportFrame, PageFormFailureIsShownAndGivesNoReport)
{
    Log log;
    MissingFormPrnRtn out(log, "B161");
    RecordingMessageSink sink;
    SteelWaleReportValues v = Sample();
    // With the brackets after the wale, the whole wale chapter is printed before B161 fails.
    v.Kind = 1;
    EXPECT_FALSE(basPrnHara::PrintSteelWaleReport(out, State(), v, kData, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find(basPrnHara::kFormFailedText), std::string::npos);
    EXPECT_NE(sink.messages[0].text.find("B161.jfm"), std::string::npos);
    // The pages before it were written; nothing after.
    EXPECT_TRUE(Has(log, "start " + kForms + "O142_1.jfm "));
    EXPECT_FALSE(HasPrefix(log, "start " + kForms + "B162"));
}

// ---- the summary and the list

// The page-form driver's rule for pictures: the picture of the run's units.
std::string Printed(const Log& page, const std::string& name, std::int16_t unit)
{
    for (const std::string& line : page) {
        const std::string unitPrefix = "unit " + name + "=";
        const std::string numPrefix = "num " + name + "=";
        const std::string wPrefix = "wnum " + name + "=";
        const std::string waPrefix = "wnumall " + name + "=";
        for (const std::string& prefix : {unitPrefix, numPrefix, wPrefix, waPrefix}) {
            if (line.rfind(prefix, 0) != 0)
                continue;
            // The value ends at " [" and the picture lies between the brackets. In "unit τｓa=80
            // [####   |###0.0 ]" the value is 80.
            const auto open = line.find(" [", prefix.size());
            const double value = std::stod(line.substr(prefix.size(), open - prefix.size()));
            // Drops the two characters " [" in front and the "]" behind, hence open + 2 and a
            // length shortened by 3. Blanks inside the picture are kept, because they are part of
            // the printed text.
            std::string pictures = line.substr(open + 2, line.size() - open - 3);
            const auto bar = pictures.find('|');
            // The left half is for gravitational units and the right one for SI: "##0.000|###0.00"
            // gives "##0.000" for unit 1. A picture without a bar serves both.
            if (bar != std::string::npos)
                pictures = unit == 1 ? pictures.substr(0, bar) : pictures.substr(bar + 1);
            return vb::Format(value, pictures);
        }
    }
    return "<none>";
}

TEST(SteelWaleReportSummary, PicturesFollowTheUnitsOnFormsAndStayInWord)
{
    SteelWaleReportValues v = Sample();
    // 12.5 is exact in binary, so the printed text depends on the picture alone and not on
    // rounding.
    v.Rec.KH_Td = 12.5f;
    const Log gravity = PageLines(Form(v, State(1)), "O100_1");
    // The blank after the number comes from the picture, and the SI picture below leaves two, so
    // both results are six characters wide.
    EXPECT_EQ(Printed(gravity, "Td", 1), "12.50 ");
    EXPECT_EQ(Printed(gravity, "α", 1), "30.00");
    const Log si = PageLines(Form(v, State(2)), "O100_1");
    EXPECT_EQ(Printed(si, "Td", 2), "12.5  ");
    EXPECT_EQ(Printed(si, "α", 2), "30.0 ");
    const Log word = PageLines(Word(v, State(1)), "O100_1");
    EXPECT_EQ(Printed(word, "Td_*", 1), "<none>");
    // Even in gravitational units Word gets one decimal, where the form above prints "12.50 ".
    EXPECT_TRUE(Has(word, "wnumall Td=12.5 [###0.0]"));
    EXPECT_EQ(Printed(word, "Td", 1), "12.5");
    EXPECT_EQ(Printed(word, "α", 1), "30.0");
}

TEST(SteelWaleReportSummary, ReportPageCarriesTheMemberAndItsStresses)
{
    // The expected Zx is "1.36e+06" because the log writes numbers in short form. Its exact look
    // on paper is decided by the picture, here "#######0" for SI.
    const Log page = PageLines(Form(Sample(), State()), "O100_1");
    for (const char* line :
         {"text 地区名=A地区", "text 側線名=No.1", "text 備考=備考", "text 荷重種別=等分布荷重", "num lr=0.5 [#0.00]",
          "num lB=2 [#0.00]", "num n=300 [###0   ]", "text 鋼材種別=Ｈ", "num 本数=2 [###]",
          "unit τｓa=80 [####   |###0.0 ]", "unit 上部Sｘmax=97.43 [#0.000|##0.00]", "unit Mｙmax=75 [#0.000|##0.00]",
          "unit Zx=1.36e+06 [####0.00|#######0]", "unit 下部τｙ=8.3 [###0.0|##0.00]", "label tf・m", "ell エル"})
        EXPECT_TRUE(Has(page, line)) << line;
    // The title and d3 belong to the list's summary "OI100_1", which the list test checks. On the
    // single report's page they must not appear.
    EXPECT_FALSE(HasPrefix(page, "text タイトル"));
    EXPECT_FALSE(HasPrefix(page, "num d3"));
    // The Word fields have half-width letters where the forms have full-width ones: "τsa" against
    // "τｓa", "Sxmax" against "Sｘmax". Both spellings are keys, so they must not be made alike.
    const Log word = PageLines(Word(Sample(), State()), "O100_1");
    for (const char* line : {"wnumall τsa=80 [###0.0]", "wnumall 上部Sxmax=97.43 [#0.00]", "wnumall Mymax=75 [#0.00]",
                             "wnum Zx=1.36e+06 [#######0]", "wnumall 下部τy=8.3 [##0.00]", "wfield 備考=備考"})
        EXPECT_TRUE(Has(word, line)) << line;
}

TEST(SteelWaleReportSummary, ListWithAutomaticOrEnteredEccentricities)
{
    SteelWaleReportValues v = Sample();
    WaleMemberValues a = v.Sel, b = v.Sel;
    // The two candidates differ in H, d2 and d1, so each row can be told from the other and a row
    // printed twice would be noticed.
    a.d2 = 55, a.d1 = 12.5, b.H = 250, b.d2 = 60, b.d1 = 7.5;
    v.List = {a, b};

    // With automatic n and m there is no single set of forces for all candidates, so the summary
    // prints dashes in the force fields, leaves n out, and the rows show each member's d2 and d1.
    v.Rec.KH_nmCalcType = 0; // automatic: the forces differ by member
    Log log = Form(v, State(2, 2));
    Log summary = PageLines(log, "OI100_1");
    EXPECT_TRUE(Has(summary, "text タイトル=鋼製腹起こしの設計計算一覧表"));
    EXPECT_TRUE(Has(summary, "num d3=120 [###0   ]"));
    EXPECT_TRUE(Has(summary, "image Image=D/Form/IchiranH.emf"));
    for (const char* name :
         {"上部Mxmax", "上部Sｘmax", "下部Mxmax", "下部Sｘmax", "Mxmax", "Sｘmax", "Mｙmax", "Symax"})
        EXPECT_TRUE(Has(summary, std::string("text ") + name + "=-  ")) << name;
    EXPECT_FALSE(HasPrefix(summary, "num n="));
    // The suffix is the row, counted from 1: "_1" is a with d2 = 55, and "_2" is b with d1 = 7.5
    // and H = 250.
    Log rows = PageLines(log, "OI_1");
    EXPECT_TRUE(Has(rows, "num d2_1=55 [0]"));
    EXPECT_TRUE(Has(rows, "num d1_2=7.5 [0.0]"));
    EXPECT_TRUE(Has(rows, "num H_2=250 [###]"));
    EXPECT_TRUE(Has(rows, "unit 下部τｘ_2=36.1 [###0.0|##0.00]"));
    Log word = Word(v, State(2, 2));
    EXPECT_TRUE(Has(PageLines(word, "OI100_1"), "wfieldall Sxmax=-  "));
    EXPECT_TRUE(Has(PageLines(word, "OI100_1"), "picture Image=D/Form/IchiranH.emf"));
    EXPECT_TRUE(Has(PageLines(word, "OI_1"), "wnum 下部τx_2=36.1 [##0.00]"));
    EXPECT_TRUE(Has(PageLines(word, "OI_1"), "wnum τy_1=8.3 [##0.00]"));

    v.Rec.KH_nmCalcType = 1; // entered: one set of forces, no d2, d1
    // Also switches the member type, which changes the picture from IchiranH.emf to
    // IchiranMizo.emf.
    v.Rec.KH_Kouzai = 1;
    log = Form(v, State(2, 2));
    summary = PageLines(log, "OI100_1");
    // d3 is still 120 in the record, yet a dash is printed: with entered n and m it plays no part,
    // and neither do d2 and d1 in the rows.
    EXPECT_TRUE(Has(summary, "text d3= -   "));
    EXPECT_TRUE(Has(summary, "unit Sｘmax=97.43 [#0.000|##0.00]"));
    EXPECT_TRUE(Has(summary, "image Image=D/Form/IchiranMizo.emf"));
    rows = PageLines(log, "OI_1");
    EXPECT_TRUE(Has(rows, "text d2_1=-"));
    EXPECT_TRUE(Has(rows, "text d1_2=-"));
}

TEST(SteelWaleReportSummary, ConcentratedLoadTakesItsOwnSpacingsAndPages)
{
    SteelWaleReportValues v = Sample();
    v.Rec.KH_Sayou = 1;
    Log page = PageLines(Form(v, State()), "OS100_1");
    EXPECT_TRUE(Has(page, "text 荷重種別=集中荷重"));
    // 1.25 and 3.50 come from Rec2. The uniform load's values in Rec would print 0.50 and 2.00.
    EXPECT_TRUE(Has(page, "num lr=1.25 [#0.00]"));
    EXPECT_TRUE(Has(page, "num lB=3.5 [#0.00]"));
    EXPECT_EQ(Placement(Form(v, State(2, 2))).front(), "OSI100_1");
}

TEST(SteelWaleReportSummary, CandidateListStopsAtAnEmptyRecordAndGoesOnOnAnotherSheet)
{
    SteelWaleReportValues v = Sample();
    v.List.assign(5, v.Sel);
    // An empty record ends the list, even though a filled one follows it. Rows 6 and 7 must both
    // be missing.
    v.List.push_back(WaleMemberValues{});
    v.List.push_back(v.Sel);
    Log rows = PageLines(Form(v, State(2, 2)), "OI_1");
    EXPECT_TRUE(Has(rows, "num H_5=300 [###]"));
    EXPECT_FALSE(HasPrefix(rows, "num H_6="));
    EXPECT_FALSE(HasPrefix(rows, "num H_7="));

    // Beyond the form's rows the list goes on on another "OI_1" sheet.
    v.List.assign(kCandidateRows + 2, v.Sel);
    // Marks the last candidate, so the second sheet can be seen to hold the end of the list and
    // not a repeat of its beginning.
    v.List.back().H = 125;
    const Log log = Form(v, State(2, 2));
    EXPECT_EQ(Placement(log), (std::vector<std::string>{"OI100_1", "end", "newpage", "OI_1", "end", "newpage", "OI_1",
                                                        "end", "newpage"}));
    EXPECT_TRUE(Has(PageLines(log, "OI_1", 1), "num H_" + std::to_string(kCandidateRows) + "=300 [###]"));
    // Row numbers start again at 1 on each sheet. With kCandidateRows + 2 records the second sheet
    // has rows 1 and 2, and H = 125 stands in row 2.
    const Log second = PageLines(log, "OI_1", 2);
    EXPECT_TRUE(Has(second, "num H_1=300 [###]"));
    EXPECT_TRUE(Has(second, "num H_2=125 [###]"));
    EXPECT_FALSE(HasPrefix(second, "num H_3="));
    EXPECT_EQ(Templates(Word(v, State(2, 2))),
              (std::vector<std::string>{"OI100_1", "newpage", "OI_1", "newpage", "OI_1"}));
    // An empty list leaves the page without rows.
    v.List.clear();
    // The form is read with the pages of an empty list, and no row prefix may occur on it.
    EXPECT_FALSE(HasPrefix(PageLines(Form(v, State(2, 2)), "OI_1"), "num H_"));
}

// The member check's record, field for field.
struct MemberRecord {
    // Each member's value is its place in the record, 1 to 48, so two members swapped in the
    // mapping show up as two wrong numbers. Small whole numbers are exact in float and double.
    float H = 1, B = 2, t1 = 3, t2 = 4, W = 5, SigmaSa = 6, TauSa = 7, n = 8, m = 9, d2 = 10, d1 = 11;
    float Bc = 12, Hc = 13, t1c = 14, t2c = 15, Zx = 16, Zy = 17, Awebmm = 18, Aframm = 19, Awebcm = 20;
    float Afracm = 21, Tdx = 22, Tdy = 23, w1 = 24, P1 = 25, M1a = 26, M1b = 27, S1a = 28, S1b = 29, w2 = 30;
    float P2 = 31, M2a = 32, M2b = 33, S2a = 34, S2b = 35, SyA = 36, SyB = 37, Mx1max = 38, Mx2max = 39;
    float Sx1max = 40, Sx2max = 41, Mymax = 42, Symax = 43, Sigma1 = 44, Tau1 = 45, Sigma2 = 46, TauX2 = 47;
    float TauY2 = 48;
};

TEST(SteelWaleReportSummary, MemberRecordMapsFieldForField)
{
    // WaleMemberOf accepts this local struct, so it reads the record by its member names. A
    // renamed member therefore fails to compile here.
    const WaleMemberValues v = WaleMemberOf(MemberRecord{});
    // The order must be that of the values in MemberRecord, since the loop compares position i
    // with i + 1. A new member needs a value there, an entry here and a higher loop bound.
    const double got[] = {v.H,      v.B,      v.t1,     v.t2,     v.W,      v.SigmaSa, v.TauSa,  v.n,
                          v.m,      v.d2,     v.d1,     v.Bc,     v.Hc,     v.t1c,     v.t2c,    v.Zx,
                          v.Zy,     v.Awebmm, v.Aframm, v.Awebcm, v.Afracm, v.Tdx,     v.Tdy,    v.w1,
                          v.P1,     v.M1a,    v.M1b,    v.S1a,    v.S1b,    v.w2,      v.P2,     v.M2a,
                          v.M2b,    v.S2a,    v.S2b,    v.SyA,    v.SyB,    v.Mx1max,  v.Mx2max, v.Sx1max,
                          v.Sx2max, v.Mymax,  v.Symax,  v.Sigma1, v.Tau1,   v.Sigma2,  v.TauX2,  v.TauY2};
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(got[i], i + 1) << i;
}

// ---- the calculation pages

// The shears stand on the sheet of the moments, below them (their page
// forms begin where the moments' end: no offset).
TEST(SteelWaleReportCalculation, LoadCasesNamePagesAndCoefficients)
{
    // Expected page names by load and geometry. The tests use R5 for the upper wale's moments, R6
    // for its shears, and R7 and R8 for the same pair of the lower wale.
    struct Case {
        std::int16_t sayou, ln;
        float ll, lr;
        WaleLoadCasePages pages;
    };
    // In order: a concentrated load, several spans, then one span without overhangs, with equal
    // ones and with unequal ones. The numbers do not run in step: "O131_3" goes with "O1323_2", so
    // a name cannot be derived from another by its suffix.
    const Case cases[] = {
        {1, 1, 0.5f, 0.5f, {"OS131_1", "OS1323", "OS1331", "OS13313"}},
        {0, 2, 0.5f, 0.5f, {"O131_1", "O1323_1", "O1331_1", "O13313_1"}},
        {0, 1, 0, 0, {"O131_3", "O1323_2", "O1331_2", "O13313_2"}},
        {0, 1, 1.5f, 1.5f, {"O131_4", "O1323_3", "O1331_3", "O13313_3"}},
        {0, 1, 2, 1, {"O131_5", "O1323_4", "O1331_4", "O13313_4"}},
    };
    for (const Case& c : cases) {
        SteelWaleReportValues v = Sample();
        v.Rec.KH_Sayou = c.sayou, v.Rec.KH_ln = c.ln, v.Rec.KH_ll = c.ll, v.Rec.KH_lr = c.lr;
        const auto placed = Placement(Form(v, State()));
        const auto has = [&](const std::string& s) {
            return std::find(placed.begin(), placed.end(), s) != placed.end();
        };
        EXPECT_TRUE(has(c.pages.R5)) << c.pages.R5;
        // " -1 0" requires the shears to be a continued page on the sheet of the moments with no
        // offset. The moments' own entry has no such tail.
        EXPECT_TRUE(has(c.pages.R6 + " -1 0")) << c.pages.R6;
        EXPECT_TRUE(has(c.pages.R7)) << c.pages.R7;
        EXPECT_TRUE(has(c.pages.R8 + " -1 0")) << c.pages.R8;
    }
    // Several spans: the beam coefficients as texts of the formulas.
    for (const auto& [spans, m, sn, sd] :
         {std::tuple{2, 8, 5, 8}, std::tuple{3, 10, 6, 10}, std::tuple{4, 9, 17, 28}, std::tuple{7, 9, 17, 28}}) {
        // Two spans give w·l²/8 and 5/8·w·l, three give 1/10 and 6/10. From four on the values
        // stay at 1/9 and 17/28, which is why 4 and 7 expect the same.
        SteelWaleReportValues v = Sample();
        v.Rec.KH_ln = static_cast<std::int16_t>(spans);
        const Log log = Form(v, State());
        const std::string mm = std::to_string(m), nn = std::to_string(sn), dd = std::to_string(sd);
        EXPECT_TRUE(Has(PageLines(log, "O131_1"), "num 分母=" + mm + " [##]")) << spans;
        EXPECT_TRUE(Has(PageLines(log, "O1331_1"), "num 分母=" + mm + " [##]")) << spans;
        for (const char* shear : {"O1323_1", "O13313_1"}) {
            EXPECT_TRUE(Has(PageLines(log, shear), "num 分子=" + nn + " [##]")) << spans;
            EXPECT_TRUE(Has(PageLines(log, shear), "num 分母=" + dd + " [##]")) << spans;
        }
    }
    // One span has no coefficients.
    SteelWaleReportValues one = Sample();
    one.Rec.KH_ln = 1;
    EXPECT_FALSE(HasPrefix(PageLines(Form(one, State()), "O131_4"), "num 分母"));
}

TEST(SteelWaleReportCalculation, OverhangsAndTheirMarks)
{
    SteelWaleReportValues v = Sample();
    v.Rec.KH_ln = 1;
    // 1.5 is exact in float, so the equality of the two overhangs that chooses this page does not
    // depend on rounding.
    v.Rec.KH_ll = 1.5f, v.Rec.KH_lr = 1.5f;
    Log page = PageLines(Form(v, State()), "O131_4");
    EXPECT_TRUE(Has(page, "num la=1.5 [#0.00]"));
    EXPECT_TRUE(Has(page, "num lb=1.5 [#0.00]"));
    // Equal overhangs: "a" the right mark, "b" the left one.
    EXPECT_TRUE(Has(page, "text a=ｒ"));
    EXPECT_TRUE(Has(page, "ell b"));

    // Now the left overhang is the greater one: la = 2.00 is the left and lb = 1.00 the right, so
    // the marks change sides compared with the equal case above.
    v.Rec.KH_ll = 2, v.Rec.KH_lr = 1;
    page = PageLines(Form(v, State()), "O1323_4");
    EXPECT_TRUE(Has(page, "num la=2 [#0.00]"));
    EXPECT_TRUE(Has(page, "num lb=1 [#0.00]"));
    EXPECT_TRUE(Has(page, "ell a"));
    EXPECT_TRUE(Has(page, "text b=ｒ"));
    // Word gets the plain letters "l" and "r" as field text, where the form driver draws the left
    // mark with its own "ell" call.
    const Log word = PageLines(Word(v, State()), "O1323_4");
    EXPECT_TRUE(Has(word, "wfield a=l"));
    EXPECT_TRUE(Has(word, "wfield b=r"));
    EXPECT_TRUE(Has(word, "wnumboth la=2 [#0.00]"));
}

TEST(SteelWaleReportCalculation, GreaterOfTwoAndTheConcentratedLoad)
{
    SteelWaleReportValues v = Sample();
    // Uniform: Mxmax the greater (the second when equal).
    v.Sel.M1a = 9.74f, v.Sel.M1b = 38.97f;
    Log log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "O131_1"), "unit Mxmax=38.97 [##0.000|###0.00]"));
    EXPECT_TRUE(Has(PageLines(log, "O1323_1"), "unit Sxmax=97.43 [##0.000|###0.00]"));

    v.Rec.KH_Sayou = 1;
    log = Form(v, State());
    const Log r5 = PageLines(log, "OS131_1");
    // Zero because the sample sets no P1. The line shows that the load field is there for this
    // load case and that the uniform load's Wxn is not.
    EXPECT_TRUE(Has(r5, "unit Pxn=0 [##0.000|##0.00]"));
    EXPECT_TRUE(Has(r5, "unit Mxmax=9.74 [##0.000|###0.00]")); // M1a itself
    EXPECT_FALSE(HasPrefix(r5, "unit Wxn"));
    EXPECT_FALSE(HasPrefix(r5, "unit Mx1max"));
    // For a concentrated load S1a and S1b are the reactions left and right. Both are printed,
    // 38.97 and 97.43, instead of the greater one.
    const Log r6 = PageLines(log, "OS1323");
    EXPECT_TRUE(Has(r6, "unit Sxl=38.97 [##0.000|###0.00]"));
    EXPECT_TRUE(Has(r6, "unit Sxr=97.43 [##0.000|###0.00]"));
    EXPECT_FALSE(HasPrefix(r6, "num la"));
    const Log r9 = PageLines(log, "OS1332");
    EXPECT_TRUE(HasPrefix(r9, "unit Syl="));
    EXPECT_TRUE(HasPrefix(r9, "unit Syr="));
    EXPECT_FALSE(HasPrefix(r9, "num lB"));
    // The contrast to the check before: lB appears on the uniform load's page, so its absence
    // above is due to the concentrated load.
    EXPECT_TRUE(HasPrefix(PageLines(Form(Sample(), State()), "O1332"), "num lB=2 [#0.00 ]"));
}

TEST(SteelWaleReportCalculation, SectionPageByMemberAndCorrosion)
{
    SteelWaleReportValues v = Sample();
    v.Rec.KH_Sabishiro = 1.0f;
    // With 1.0 mm lost on each face every dimension shrinks by 2 mm: 300 to 298, 10 to 8 and 15 to
    // 13.
    v.Sel.Hc = 298, v.Sel.Bc = 298, v.Sel.t1c = 8, v.Sel.t2c = 13;
    Log page = PageLines(Form(v, State()), "O123_2");
    const std::vector<std::string> expected = {"num H=300 [##0]",   "num B=300 [##0]",     "num t1=10 [#0.0]",
                                               "num t2=15 [#0.0]",  "num H_2=298 [##0.0]", "num B_2=298 [##0.0]",
                                               "num t1_2=8 [#0.0]", "num t2_2=13 [#0.0]",  "num t2_3=13 [#0.0]"};
    // Compares the first nine lines as a sequence, so the order of the fields counts as well,
    // which Has would not notice. t2 stands twice, as "t2_2" and "t2_3".
    EXPECT_EQ(Log(page.begin(), page.begin() + 9), expected);
    const Log word = PageLines(Word(v, State()), "O123_2");
    // Word numbers the catalogue value too: "H_1" where the form has "H".
    EXPECT_TRUE(Has(word, "wnum H_1=300 [##0]"));
    EXPECT_TRUE(Has(word, "wnum t2_3=13 [#0.0]"));

    // Without corrosion the page form keeps the copies; Word gets the
    // catalogue values.
    v.Rec.KH_Sabishiro = 0;
    page = PageLines(Form(v, State()), "O123_1");
    EXPECT_FALSE(HasPrefix(page, "num H_2"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "O123_1"), "wnum H_2=300 [##0.0]"));
    // Member type 1 together with corrosion takes a page of its own, so both settings decide the
    // name.
    v.Rec.KH_Kouzai = 1;
    v.Rec.KH_Sabishiro = 1.0f;
    // Index 9 is the section page: three pages of three entries each (page, "end", "newpage") come
    // before it.
    EXPECT_EQ(Placement(Form(v, State()))[9], "O123_4");
}

TEST(SteelWaleReportCalculation, UnitsDecideAreasAndPowersOfTen)
{
    SteelWaleReportValues v = Sample();
    // The same areas in cm² as the sample's 2700 and 9000 mm². They are separate fields of the
    // record, not converted on printing.
    v.Sel.Awebcm = 27, v.Sel.Afracm = 90;
    Log log = Form(v, State(1));
    // The powers turn the forces into the units of the stress formula: 1 tf·m = 10⁵ kgf·cm and 1
    // tf = 10³ kgf, while 1 kN·m = 10⁶ N·mm in SI below.
    EXPECT_TRUE(Has(PageLines(log, "O141"), "text Mxmaxべき乗=5"));
    EXPECT_TRUE(Has(PageLines(log, "O141"), "text Sxmaxべき乗=3"));
    EXPECT_TRUE(Has(PageLines(log, "O141"), "num Aweb=27 [###0.00]"));
    EXPECT_TRUE(Has(PageLines(log, "O142_1"), "text Mmaxべき乗=5"));
    EXPECT_TRUE(Has(PageLines(log, "O142_1"), "num Afra=90 [###0.00]"));
    const Log r4 = PageLines(log, "O123_1");
    // Some field names are themselves signs: "text ＝==" is the field "＝" with the text "=". They
    // fill in the part in cm, which SI leaves out.
    for (const char* line : {"num Awebcm=27 [###0.00]", "text ＝==", "text （=(cm", "text ）=)", "text 2=２"})
        EXPECT_TRUE(Has(r4, line)) << line;
    EXPECT_TRUE(Has(PageLines(Word(v, State(1)), "O123_1"), "wfieldall 2=2"));
    EXPECT_TRUE(Has(PageLines(Word(v, State(1)), "O142_1"), "wfieldall Mmaxべき乗=5"));

    log = Form(v, State(2));
    EXPECT_TRUE(Has(PageLines(log, "O141"), "text Mxmaxべき乗=6"));
    EXPECT_TRUE(Has(PageLines(log, "O141"), "num Aweb=2700 [#####0]"));
    EXPECT_TRUE(Has(PageLines(log, "O142_1"), "num Afra=9000 [#####0]"));
    EXPECT_FALSE(HasPrefix(PageLines(log, "O123_1"), "num Awebcm"));
    EXPECT_FALSE(HasPrefix(PageLines(log, "O123_1"), "text ＝"));
}

// Every formula of the calculation pages with the printed values put in
// (worked by hand from Sample): w = Tdx·m/(n+m)·(N+1)/(N·l + ll + lr) =
// 259.81·300/600·3/5.00 = 77.94 (the formula printed without the anchors'
// share gave 64.95), M1 = w·l²/8, M2 = w·la²/2, S1 = w·la, S2 = 5/8·w·l,
// My = lB·Py/4, Sy = Py/2; the lower wale's σ = 38.97·10⁶/1360000 +
// 75·10⁶/450000 = 28.65 + 166.67.
TEST(SteelWaleReportCalculation, FormulasPutInThePrintedValues)
{
    SteelWaleReportValues v = Sample();
    Log log = Form(v, State());
    const Log r5 = PageLines(log, "O131_1");
    // The load is printed as 300.0 in SI and as 300.00 in gravitational units, so the pictures
    // reach into the formula texts too.
    for (const char* line : {"text 式Tdx=300.0 × cos30.0°", "text 式Tdy=300.0 × sin30.0°",
                             "text 式w=259.81 × 300／600 × 3／(2 × 2.00 ＋ 0.50 ＋ 0.50)", "text 式M1=77.94 × 2.00²／8",
                             "text 式M2=77.94 × 0.50²／2"})
        EXPECT_TRUE(Has(r5, line)) << line;
    const Log r6 = PageLines(log, "O1323_1");
    EXPECT_TRUE(Has(r6, "text 式S1=77.94 × 0.50"));
    EXPECT_TRUE(Has(r6, "text 式S2=5／8 × 77.94 × 2.00"));
    const Log r9 = PageLines(log, "O1332");
    EXPECT_TRUE(Has(r9, "text 式My=2.00 × 150.00／4"));
    EXPECT_TRUE(Has(r9, "text 式Sy=150.00／2"));
    // The sum 28.65 + 166.67 = 195.32 agrees with the sample's Sigma2 of 195.3.
    EXPECT_TRUE(Has(PageLines(log, "O142_1"), "text 式σ項=28.65 ＋ 166.67"));
    // The shear stresses round up at the third decimal in SI, the second in
    // gravitational units.
    EXPECT_TRUE(Has(PageLines(log, "O141"), "text 丸めτ=（小数第3位切上げ）"));
    EXPECT_TRUE(Has(PageLines(Form(v, State(1)), "O141"), "text 丸めτ=（小数第2位切上げ）"));
    EXPECT_TRUE(Has(PageLines(Form(v, State(1)), "O131_1"), "text 式Tdx=300.00 × cos30.0°"));

    // One span with unequal overhangs: the span moment and shear by their
    // formulas with the larger (2.00) and the smaller (1.00) overhang.
    v.Rec.KH_ln = 1, v.Rec.KH_ll = 2, v.Rec.KH_lr = 1;
    log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "O131_5"),
                    "text 式M1=77.94 × ((2.00 － 2.00)² － 1.00²) × ((2.00 ＋ 2.00)² － 1.00²)／(8 × 2.00²)"));
    EXPECT_TRUE(Has(PageLines(log, "O1323_4"), "text 式S2=(2.00² ＋ 2.00² － 1.00²) × 77.94／(2 × 2.00)"));
    // One span without overhangs: w·l²/8; equal overhangs: w·l/2.
    v.Rec.KH_ll = 0, v.Rec.KH_lr = 0;
    EXPECT_TRUE(Has(PageLines(Form(v, State()), "O131_3"), "text 式M1=77.94 × 2.00²／8"));
    v.Rec.KH_ll = 1.5f, v.Rec.KH_lr = 1.5f;
    EXPECT_TRUE(Has(PageLines(Form(v, State()), "O1323_3"), "text 式S2=77.94 × 2.00／2"));

    // A concentrated load: P = Tdx·m/(n+m), M = P·ll·lr/l and the two
    // reactions, with the right spacing of the piles; no span count.
    v = Sample();
    v.Rec.KH_Sayou = 1;
    // 259.81·300/600 = 129.905, printed as 129.91. The sample leaves both loads at zero.
    v.Sel.P1 = 129.91, v.Sel.P2 = 129.91;
    log = Form(v, State());
    const Log s5 = PageLines(log, "OS131_1");
    EXPECT_TRUE(Has(s5, "text 式P=259.81 × 300／600"));
    // The left distance 0.50 comes from Rec and the right one 1.25 from Rec2.
    EXPECT_TRUE(Has(s5, "text 式M1=129.91 × 0.50 × 1.25／2.00"));
    EXPECT_FALSE(HasPrefix(s5, "num ln"));
    const Log s6 = PageLines(log, "OS1323");
    // Each reaction is taken with the distance on the opposite side: the left one with 1.25, the
    // right one with 0.50.
    EXPECT_TRUE(Has(s6, "text 式Sl=129.91 × 1.25／2.00"));
    EXPECT_TRUE(Has(s6, "text 式Sr=129.91 × 0.50／2.00"));
    EXPECT_TRUE(Has(PageLines(log, "OS1332"), "text 式My=150.00 × 0.50 × 1.25／2.00"));
    EXPECT_FALSE(HasPrefix(PageLines(log, "OS100_1"), "num ln"));
}

TEST(SteelWaleReportCalculation, VerdictsAndTheConclusion)
{
    SteelWaleReportValues v = Sample();
    // Below the allowable 140, so every check of the wale passes until a stress is raised again.
    v.Sel.Sigma2 = 100;
    Log r11 = PageLines(Form(v, State()), "O142_1");
    // Here the form has a full-width "＜" and Word a plain "<", but for the failing case both use
    // "≧".
    EXPECT_TRUE(Has(r11, "text 比較_1=＜"));
    EXPECT_TRUE(Has(r11, "text OK_1=OK"));
    EXPECT_TRUE(Has(r11, "text TEXT_3=を使用すれば許容応力度を満足することが"));
    EXPECT_TRUE(Has(r11, "text TEXT_4=できる。"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "O142_1"), "wfield 比較_1=<"));

    // A stress equal to its allowable is OUT, and so is the member.
    v.Sel.Tau1 = v.Sel.TauSa;
    const Log r10 = PageLines(Form(v, State()), "O141");
    EXPECT_TRUE(Has(r10, "text 比較_2=≧"));
    EXPECT_TRUE(Has(r10, "text OK_2=OUT"));
    r11 = PageLines(Form(v, State()), "O142_1");
    // The lower wale's own check still says OK while the conclusion on the same page is negative,
    // because it also takes in the upper wale's shear from "O141".
    EXPECT_TRUE(Has(r11, "text OK_1=OK"));
    EXPECT_TRUE(Has(r11, "text TEXT_3=を使用しても許容応力度を満足することが"));
    EXPECT_TRUE(Has(r11, "text TEXT_4=できない。"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "O141"), "wfield 比較_2=≧"));
    // The lower wale's shears both compare with τsa.
    v.Sel.Tau1 = 1;
    v.Sel.TauY2 = 80;
    r11 = PageLines(Form(v, State()), "O142_1");
    EXPECT_TRUE(Has(r11, "text OK_3=OUT"));
    EXPECT_TRUE(Has(r11, "text TEXT_4=できない。"));
}

// ---- the bracket chapter

SteelWaleReportValues BracketSample(std::int16_t steel)
{
    // steel 0 stands for angles and 1 for plates. The values give borderline cases on purpose, so
    // changing one can turn a verdict or a page elsewhere.
    SteelWaleReportValues v = Sample();
    v.Kind = 2;
    typHanInf& r = v.Rec;
    r.BR_KouzaiType = steel;
    r.BR_typYousetsu = 1;
    r.BR_Kyokutyou = 6;
    r.BR_TdKeiSuu = 1.2f;
    r.BR_InputYousetsu = 200;
    // BR_AB is filled at indices 1 and 2 for the upper and lower bracket, while the pairs in
    // BracketReportValues begin with the upper one at their first place.
    r.BR_AB[1] = 250, r.BR_AB[2] = 300;
    BracketReportValues& b = v.Bracket;
    // The slenderness chooses the diagonal's page: 18 leads to "B163_1" and 92 to "B163_2", while
    // 92.1 already takes "B163_3".
    b.Lambda = {18, 92};
    b.SigmaSa = 140, b.TauSa = 80, b.Sigma0 = 140;
    // The lower chord's 140 equals SigmaSa and fails, while the upper one's 50 passes. Tests that
    // need passing brackets replace this pair.
    b.SigmaT = {50, 140};
    b.SigmaC = {30, 60}, b.SigmaCau = {120, 100}, b.SigmaCas = {180, 150};
    b.N1 = {1.4, 1.4}, b.N2 = {0, 75}, b.DB1 = {310, 310}, b.DB2 = {460, 460};
    // SigmaR equals TauaDash, which passes for the weld. This differs from the wale and chord
    // checks, where equality fails.
    b.TauaDash = 96, b.SigmaR = 96, b.TauW = 50;
    // With a throat of 4, a length of 200 and two sides: 4·200²/6·2 = 53333 and 4·200·2 = 1600.
    // The throat itself is not set here.
    b.ZDash = 53333, b.ADash = 1600;
    return v;
}

TEST(SteelWaleReportBracket, SheetsPerBracketSteelAndTheDiagonalByItsSlenderness)
{
    SteelWaleReportValues v = BracketSample(0);
    EXPECT_EQ(Placement(Form(v, State())),
              (std::vector<std::string>{"init",          "B161",        "end",           "newpage", "B162ComT",
                                        "end",           "B162RA -1 0", "end continued", "newpage", "B163Com",
                                        "end",           "B163_1 -1 0", "end continued", "newpage", "B161",
                                        "end",           "newpage",     "B162ComT",      "end",     "B162RA -1 0",
                                        "end continued", "newpage",     "B163Com",       "end",     "B163_2 -1 0",
                                        "end continued", "newpage",     "B151",          "end",     "newpage",
                                        "B171",          "end",         "newpage"}));
    EXPECT_EQ(Templates(Word(v, State())),
              (std::vector<std::string>{"B161", "newpage", "B162ComT", "B162RA", "newpage", "B163Com", "B163_1",
                                        "newpage", "B161", "newpage", "B162ComT", "B162RA", "newpage", "B163Com",
                                        "B163_2", "newpage", "B151", "newpage", "B171"}));
    const Log log = Form(v, State());
    // The field for the allowable is found on "B163_2" but not on "B163_1", so the pages differ in
    // content as well as in name.
    EXPECT_FALSE(HasPrefix(PageLines(log, "B163_1"), "num Kyoyou"));
    EXPECT_TRUE(Has(PageLines(log, "B163_2"), "num Kyoyou=140 [0.0]"));
    v.Bracket.Lambda = {92.1, 92.1};
    // Index 11 is the upper bracket's diagonal, the continued page after "B163Com".
    EXPECT_EQ(Placement(Form(v, State()))[11], "B163_3 -1 0");

    // Plates have no chord and diagonal, so "B162PL" takes the place of "B162RA" and the B163
    // pages fall away. With the load and check settings below the weld goes to "B151_2".
    v = BracketSample(1);
    v.Rec.KH_Sayou = 1;
    v.Rec.BR_SyousaType = 1;
    EXPECT_EQ(Placement(Form(v, State())),
              (std::vector<std::string>{
                  "init",    "B161PL", "end", "newpage", "B162ComS", "end", "B162PL -1 0", "end continued",
                  "newpage", "B161PL", "end", "newpage", "B162ComS", "end", "B162PL -1 0", "end continued",
                  "newpage", "B151_2", "end", "newpage", "B171",     "end", "newpage"}));
    EXPECT_TRUE(Has(PageLines(Form(v, State()), "B161PL"), "image Image=D/Form/PLH1.emf"));
}

TEST(SteelWaleReportBracket, SectionNumbersByKind)
{
    SteelWaleReportValues v = BracketSample(0);
    Log log = Form(v, State());
    // The upper and lower bracket use the same form, so the occurrence tells them apart. The
    // weld's page carries the lower bracket's number, 2, because it belongs to that section.
    EXPECT_TRUE(Has(PageLines(log, "B161", 1), "text 節=１"));
    EXPECT_TRUE(Has(PageLines(log, "B161", 2), "text 節=２"));
    EXPECT_TRUE(Has(PageLines(log, "B151"), "text 節=２"));
    // Word gets the half-width digit where the form has the full-width one.
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "B151"), "wfield 節=2"));
    // After the wale chapter's seven sections (1 … 7 まとめ) the brackets
    // are 8 and 9 (they were 5 and 6, after a 7).
    v.Kind = 1;
    log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "B161", 1), "text 節=８"));
    EXPECT_TRUE(Has(PageLines(log, "B163Com", 2), "text 節=９"));
    EXPECT_TRUE(Has(PageLines(log, "B151"), "text 節=９"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "B161", 2), "wfield 節=9"));
    // "init" is called when the report starts with a later chapter. Behind the wale chapter it
    // must not come again.
    EXPECT_FALSE(Has(log, "init"));
}

// Each bracket's sections in turn: .1 loads, .2 the angle's member forces
// (they had no number, so .3 followed .1) or the plate's stresses, .3 the
// angle's upper chord, .4 its diagonal (it had no number either); the weld
// after the lower bracket's last section.
TEST(SteelWaleReportBracket, EverySectionNumbered)
{
    // The weld's number follows from the count of sections before it: an angle has .1 to .4, so
    // the weld is .5, and a plate has .1 and .2, so it is .3.
    struct Case {
        std::int16_t steel;
        const char* forces;
        const char* weldNumber;
    };
    for (const Case& c : {Case{0, "B162RA", ".5"}, Case{1, "B162PL", ".3"}}) {
        // Names the bracket steel in each failure message of this turn of the loop.
        SCOPED_TRACE(c.forces);
        SteelWaleReportValues v = BracketSample(c.steel);
        v.Kind = 1;
        const Log form = Form(v, State());
        EXPECT_TRUE(Has(PageLines(form, c.forces, 1), "text 節=８"));
        EXPECT_TRUE(Has(PageLines(form, c.forces, 2), "text 節=９"));
        EXPECT_TRUE(Has(PageLines(form, "B151"), std::string("text 項=") + c.weldNumber));
        const Log word = Word(v, State());
        EXPECT_TRUE(Has(PageLines(word, c.forces, 2), "wfield 節=9"));
        EXPECT_TRUE(Has(PageLines(word, "B151"), std::string("wfield 項=") + c.weldNumber));
    }
}

TEST(SteelWaleReportBracket, VerdictsShortTermAndTheWeld)
{
    SteelWaleReportValues v = BracketSample(0);
    Log log = Form(v, State());
    // σt equal to σsa: "≧" and OUT; below: "<" and OK.
    EXPECT_TRUE(Has(PageLines(log, "B163Com", 1), "text Fugou=<"));
    EXPECT_TRUE(Has(PageLines(log, "B163Com", 2), "text Fugou=≧"));
    EXPECT_TRUE(Has(PageLines(log, "B163Com", 2), "text OK=OUT"));
    EXPECT_FALSE(HasPrefix(PageLines(log, "B163_1"), "num Tankiσsa"));
    // A weld stress equal to τa' passes.
    const Log weld = PageLines(log, "B151");
    // Two-sided welds print a factor of 2 in both texts. The form's texts have blanks around the
    // signs, and the Word ones below have none, so the expected strings differ.
    for (const char* line :
         {"text Fugou=≦", "text Hantei=OK", "text 片両=両側", "text Ryou1= ・ 2", "text Ryou2=× 2",
          "image Image=D/Form/両方.emf", "text Zdash=53333", "text Adash=1600", "text Shiki_M=1.4 × 310 + 75.0 × 460",
          "text Shiki_S=1.4 + 75.0", "text BC=200", "num 比率100=120 [##0]", "num Kyaku=6 [0]"})
        EXPECT_TRUE(Has(weld, line)) << line;
    const Log wordWeld = PageLines(Word(v, State()), "B151");
    for (const char* line : {"wfield Ryou1=・2", "wfield Ryou2=×2", "wfield Shiki_M=1.4×310+75.0×460",
                             "wfield Shiki_S=1.4+75.0", "wnum Kyaku=6 [###0]"})
        EXPECT_TRUE(Has(wordWeld, line)) << line;

    // Makes the allowable a short-term one, which brings in the Tankiσsa fields that the check
    // above found missing.
    v.Rec.KH_Kyoyou = 1;
    v.Rec.BR_typYousetsu = 0;
    // Just above the allowable 96, so the sign turns to "＞" and the weld is OUT.
    v.Bracket.SigmaR = 96.1;
    log = Form(v, State());
    const Log diagonal = PageLines(log, "B163_2");
    // 150 is the second value of SigmaCas, the lower bracket's, since "B163_2" is the lower
    // diagonal in this sample.
    EXPECT_TRUE(Has(diagonal, "num Tankiσsa=150 [0.0]"));
    EXPECT_TRUE(Has(diagonal, "text Tanki_Tani=(N/mm )"));
    const Log wordDiagonal = PageLines(Word(v, State()), "B163_2");
    // Word has the unit in two fields, the part up to "mm" and the closing bracket, where the form
    // has one text.
    EXPECT_TRUE(Has(wordDiagonal, "wfield Tanki_Tani=(N/mm"));
    EXPECT_TRUE(Has(wordDiagonal, "wfield Tanki_TaniEnd=)"));
    const Log oneSided = PageLines(log, "B151");
    // For a one-sided weld the factor fields are still written, with an empty text, so nothing is
    // multiplied by 2 in the printed formula.
    for (const char* line : {"text 片両=片側", "text Ryou1=", "text Ryou2=", "image Image=D/Form/片方.emf",
                             "text Fugou=＞", "text Hantei=OUT", "text 応力タイプ=短期"})
        EXPECT_TRUE(Has(oneSided, line)) << line;
}

// A check that fails is told wherever its report speaks of it: the verdict
// line with its values, the chapter's summary, the summary page's list and
// its verdict of the whole design. The gallery's weld of 150 mm on one side
// (D = 6 mm) gave τ = 2281.93 N/mm² against τa' = 80.0 while the summary
// and "７．まとめ" said the design satisfies.
TEST(SteelWaleReportBracket, AFailedWeldIsToldInEverySummary)
{
    SteelWaleReportValues v = BracketSample(0);
    v.Kind = 1;
    v.Sel.Sigma2 = 100; // the wale passes
    // Both chords now lie below 140. With the wale passing too, the weld is the one failed check,
    // and every negative sentence below must come from it.
    v.Bracket.SigmaT = {50, 60};
    v.Bracket.SigmaR = 2281.93, v.Bracket.TauaDash = 80;
    Log log = Form(v, State());
    const Log weld = PageLines(log, "B151");
    EXPECT_TRUE(Has(weld, "text Fugou=＞"));
    EXPECT_TRUE(Has(weld, "text Hantei=OUT"));
    const Log summary = PageLines(log, "B171");
    EXPECT_TRUE(Has(summary, "text 節=１０"));
    // The angle's dimensions read 0×0×0 because the sample gives no section. The verdicts come
    // from the stresses and not from the dimensions.
    EXPECT_TRUE(Has(summary, "text まとめ1=上部ブラケット（山形鋼 0×0×0）：上弦材 OK、斜材 OK"));
    EXPECT_TRUE(Has(summary, "text まとめ3=溶接部（両側すみ肉溶接　D ＝ 6 mm、L ＝ 200 mm）：τ ＝ 2281.93 N/mm² ＞ "
                             "τa' ＝ 80.0 N/mm²　OUT"));
    EXPECT_TRUE(Has(summary, "text まとめ4=以上より、ブラケットおよび溶接部は許容応力度を満足しない"
                             "（判定 OUT の項目がある）。設計を見直す必要がある。"));
    const Log results = PageLines(log, "O100_2");
    // Row 5 is the weld: rows 1 to 4 hold two checks for each of the two brackets.
    EXPECT_TRUE(Has(results, "text 結果部位_5=下部ブラケット溶接部"));
    EXPECT_TRUE(Has(results, "text 結果値_5=2281.93 N/mm²"));
    EXPECT_TRUE(Has(results, "text 結果許容_5=τa' ＝ 80.0 N/mm²"));
    EXPECT_TRUE(Has(results, "text 結果判定_5=OUT"));
    EXPECT_TRUE(Has(results, "text 総合判定=以上の照査には判定 OUT の項目があり、本設計は許容応力度を満足しない。"
                             "設計を見直す必要がある。"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "O100_2"), "wfield 結果判定_5=OUT"));
    // The wale's own summary speaks of the wale alone, which passes.
    EXPECT_TRUE(Has(PageLines(log, "O100_1"), "text 結論=以上より、腹起こし材 H－300×300×10.0×15.0（2本1組）は"
                                              "許容応力度を満足する。"));
    // The summary's list stands right after the summary page.
    EXPECT_EQ(Placement(log)[3], "O100_2");

    // The weld at its allowable passes, and so does the design.
    v.Bracket.SigmaR = 80;
    log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "O100_2"), "text 結果判定_5=OK"));
    EXPECT_TRUE(Has(PageLines(log, "O100_2"),
                    "text 総合判定=以上より、腹起こし材、ブラケットおよび溶接部は、いずれも許容応力度を満足する。"));
    EXPECT_TRUE(Has(PageLines(log, "B171"), "text まとめ4=以上より、ブラケットおよび溶接部は許容応力度を満足する。"));
    // A wale that fails makes the whole design fail, though every bracket
    // check passes.
    v.Sel.Sigma2 = 195.3;
    log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "O100_1"), "text 下部σ判定=OUT"));
    EXPECT_TRUE(HasPrefix(PageLines(log, "O100_2"), "text 総合判定=以上の照査には判定 OUT の項目があり"));
    // The wale alone has no list of the other chapters; all three list the
    // pedestal's checks too.
    v.Kind = 0;
    const auto placed = Placement(Form(v, State()));
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "O100_2"), 0);
}

// The chord and the diagonal of each angle, or the bending and the shear of
// each plate, and the weld: the summary's five rows.
TEST(SteelWaleReportBracket, TheSummaryListsEachBracketsChecks)
{
    SteelWaleReportValues v = BracketSample(1);
    v.Kind = 1;
    // Bending of 150 in the lower plate exceeds 140, and the other three values pass. The rows run
    // upper bending, upper shear, lower bending, lower shear, so row 3 is the one that is OUT.
    v.Bracket.Sigma = {100, 150}, v.Bracket.Tau = {10, 20};
    v.Bracket.H = {300, 300}, v.Bracket.B = {250, 300}, v.Bracket.t = {12, 16};
    const Log log = Form(v, State());
    const Log results = PageLines(log, "O100_2");
    for (const char* line : {"text 結果項目_1=曲げ　σ", "text 結果値_1=100.0 N/mm²",
                             "text 結果許容_1=σsa ＝ 140.0 N/mm²", "text 結果判定_1=OK", "text 結果項目_2=せん断　τ",
                             "text 結果部位_3=下部ブラケット", "text 結果判定_3=OUT", "text 結果判定_4=OK"})
        EXPECT_TRUE(Has(results, line)) << line;
    EXPECT_TRUE(Has(PageLines(log, "B171"), "text まとめ2=下部ブラケット（鋼板 300×300×16）：曲げ OUT、せん断 OK"));
}

// The loads and the weld with their values put in: N2 = Pa/NB2 = 150.00/2
// (the divisor was the word 枚数), Z' = a·L²/6·2 = 4·200²/6·2.
TEST(SteelWaleReportBracket, FormulasPutInThePrintedValues)
{
    SteelWaleReportValues v = BracketSample(0);
    // Futanritu[2] is the lower bracket's share in percent: Pa = 100/100·300·sin30° = 150, which
    // the record below gives as {0, 150}.
    v.Rec.BR_NB1 = 2, v.Rec.BR_NB2 = 2, v.Rec.BR_Futanritu[2] = 100;
    v.Bracket.Pa = {0, 150}, v.Bracket.WDash = {0.9218, 0.9218}, v.Bracket.Throat = 4;
    v.Bracket.RA = {1.7, 68.4}, v.Bracket.Theta = {16.7, 45};
    const Log log = Form(v, State());
    // The second occurrence is the lower bracket's page, the one whose load Pa is not zero.
    const Log loads = PageLines(log, "B162ComT", 2);
    EXPECT_TRUE(Has(loads, "text 式N1=0.9218 × 2.00／2"));
    EXPECT_TRUE(Has(loads, "text 式N2=150.00／2"));
    EXPECT_TRUE(Has(PageLines(log, "B161", 2), "text 式Pa=100／100 × 300.0 × sin30.0°"));
    // The text is put together from the inputs and not checked against the result: (1.4·310 +
    // 75·460)/300 is about 116, while the record's RA is 68.4, which the next formula prints.
    EXPECT_TRUE(Has(PageLines(log, "B162RA", 2), "text 式RA=(1.4 × 310 ＋ 75.0 × 460)／300"));
    EXPECT_TRUE(Has(PageLines(log, "B162RA", 2), "text 式NAC=68.4／sin45.0°"));
    const Log weld = PageLines(log, "B151");
    EXPECT_TRUE(Has(weld, "text 式Zd=4 × 200²／6 × 2"));
    EXPECT_TRUE(Has(weld, "text 式Ad=4 × 200 × 2"));
    // The second factor is 0.0 because the sample does not set that value. The test looks at the
    // form of the text.
    EXPECT_TRUE(Has(weld, "text 式τa=1.2 × 0.0"));
}

// ---- the pedestal chapter

SteelWaleReportValues PedestalSample(std::int16_t model)
{
    // model selects the pages of the plate: 0 leads to KD_3 and KD_4, 1 to the KD_Toubunpu pages
    // and 2 to the KD_Syutyu pages.
    SteelWaleReportValues v = Sample();
    v.Kind = 4;
    typHanInf& r = v.Rec;
    r.KD_CalcType = model;
    r.KD_t1 = 12, r.KD_a = 150, r.KD_b = 450, r.KD_G = 200, r.KD_Dr = 40, r.KD_D = 20, r.KD_u = 250, r.KD_t2 = 25;
    r.KD_uDash = 200;
    PedestalReportValues& p = v.Pedestal;
    p.SigmaSa = 140, p.TauSa = 80;
    // lr equals bes2, both 120, the border case of the comparison on "KD_3_1". X is above zero, so
    // there is a force on the plate.
    p.X = 35, p.bes = 60, p.bes2 = 120, p.lr = 120;
    // Sigma equals SigmaSa and so fails, while Tau lies well below its allowable of 80.
    p.Sigma = 140, p.Tau = 20;
    return v;
}

TEST(SteelWaleReportPedestal, SequenceByModelAndSectionNumbers)
{
    SteelWaleReportValues v = PedestalSample(0);
    Log log = Form(v, State());
    EXPECT_EQ(Placement(log), (std::vector<std::string>{"init",          "KD_1",    "end",  "newpage", "KD_2",
                                                        "end",           "newpage", "KD_3", "end",     "KD_3_1 -1 0",
                                                        "end continued", "newpage", "KD_4", "end",     "KD_4_1 -1 0",
                                                        "end continued", "newpage", "KD_5", "end",     "newpage"}));
    // Alone, the chapter counts from 1: the pedestal pages KD_1 and KD_2, then the plate from KD_3
    // on, then the summary KD_5.
    EXPECT_TRUE(Has(PageLines(log, "KD_1"), "text 節=１"));
    EXPECT_TRUE(Has(PageLines(log, "KD_3"), "text 節=２"));
    EXPECT_TRUE(Has(PageLines(log, "KD_5"), "text 節=３"));
    EXPECT_EQ(Templates(Word(v, State())),
              (std::vector<std::string>{"KD_1", "newpage", "KD_2", "newpage", "KD_3", "KD_3_1", "newpage", "KD_4",
                                        "KD_4_1", "newpage", "KD_5"}));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "KD_1"), "wfieldall 節=1"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "KD_1"), "picture DaizaZu=D/Form/DaizaH.emf"));

    // After the wale chapter (1 … 7), the brackets (8, 9) and their summary
    // (10) the pedestal is 11, its plate 12 and their summary 13 (they were
    // 7 and 8, after a 9).
    v.Kind = 3;
    log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "KD_2"), "text 節=１１"));
    EXPECT_TRUE(Has(PageLines(log, "KD_4"), "text 節=１２"));
    EXPECT_TRUE(Has(PageLines(log, "KD_5"), "text 節=１３"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "KD_4"), "wfield 節=12"));

    v = PedestalSample(2);
    EXPECT_EQ(Templates(Word(v, State())), (std::vector<std::string>{"KD_1", "newpage", "KD_2", "newpage", "KD_Syutyu3",
                                                                     "newpage", "KD_Syutyu4", "newpage", "KD_5"}));
}

TEST(SteelWaleReportPedestal, ModelZeroWithoutForceAndTheSpreadLengths)
{
    SteelWaleReportValues v = PedestalSample(0);
    Log log = Form(v, State());
    // lr equal to 2bes: "＜" and l = lr.
    EXPECT_TRUE(Has(PageLines(log, "KD_3_1"), "text 比較=＜"));
    EXPECT_TRUE(Has(PageLines(log, "KD_3_1"), "unit l=120 [##0.0|###0]"));
    // Now lr is greater than 2·bes = 120. The printed l stays 120, so l is the smaller of the two
    // lengths in both cases.
    v.Pedestal.lr = 150;
    log = Form(v, State());
    EXPECT_TRUE(Has(PageLines(log, "KD_3_1"), "text 比較=＞"));
    EXPECT_TRUE(Has(PageLines(log, "KD_3_1"), "unit l=120 [##0.0|###0]"));
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "KD_3_1"), "wnum 2・bes=120 [###0]"));

    // Without a force the continued pages "KD_3_1" and "KD_4_1" are replaced by "KD_3_2" and
    // "KD_4_2", which hold a comment and no thickness t2.
    v.Pedestal.X = 0;
    log = Form(v, State());
    const auto placed = Placement(log);
    EXPECT_NE(std::find(placed.begin(), placed.end(), "KD_3_2 -1 0"), placed.end());
    EXPECT_NE(std::find(placed.begin(), placed.end(), "KD_4_2 -1 0"), placed.end());
    EXPECT_TRUE(Has(PageLines(log, "KD_3_2"), "text Comment=X≦0より、せん断力は発生しない。"));
    EXPECT_TRUE(Has(PageLines(log, "KD_4_2"), "text Comment=X≦0より、曲げモーメントは発生しない。"));
    EXPECT_FALSE(HasPrefix(PageLines(log, "KD_3_2"), "unit t2"));
    EXPECT_FALSE(HasPrefix(PageLines(log, "KD_4_2"), "unit t2"));
}

TEST(SteelWaleReportPedestal, UniformModelFigureAndPlateVerdicts)
{
    SteelWaleReportValues v = PedestalSample(1);
    Log log = Form(v, State(1));
    // "KD_Toubunpu3#2" is form page 2 of the same file, printed as a continuation on the sheet of
    // its first page.
    EXPECT_EQ(Placement(log),
              (std::vector<std::string>{"init", "KD_1", "end", "newpage", "KD_2", "end", "newpage", "KD_Toubunpu3",
                                        "end", "KD_Toubunpu3#2 -1 0", "end continued", "newpage", "KD_Toubunpu4", "end",
                                        "newpage", "KD_5", "end", "newpage"}));
    // A stress equal to the allowable is OUT; models 1 and 2 print
    // gravitational values without a picture.
    const Log fourth = PageLines(log, "KD_Toubunpu4");
    EXPECT_TRUE(Has(fourth, "text Fugouσ=＞"));
    EXPECT_TRUE(Has(fourth, "text Hanteiσ=OUT"));
    EXPECT_TRUE(Has(fourth, "text Fugouτ=≦"));
    EXPECT_TRUE(Has(fourth, "unit Sigmas=140 [|##0.0]"));
    // The gravitational half of the picture is empty, so the value comes out plain as "140" and
    // not as "140.0".
    EXPECT_EQ(Printed(fourth, "Sigmas", 1), "140");
    const Log word = Word(v, State());
    EXPECT_TRUE(Has(PageLines(word, "KD_Toubunpu3"), "picture Image=D/Form/B=G.emf"));
    // The sample has uDash equal to G, both 200, with the figure "B=G.emf". With uDash below G the
    // report changes to form page 3 and the figure "B=u'.emf".
    v.Rec.KD_uDash = 150;
    EXPECT_EQ(Placement(Form(v, State()))[9], "KD_Toubunpu3#3 -1 0");
    EXPECT_TRUE(Has(PageLines(Word(v, State()), "KD_Toubunpu3"), "picture Image=D/Form/B=u'.emf"));
}

// The pedestal's heights with their formulas (worked by hand from the
// sample: SA = 259.81·10³·450/600 = 194858, SB = 64953, Mmax = 259.81·10³
// ·150·450/600 = 29228625 N·mm): h1 and h2 from the shears at A and B, h3
// from the moment (the legend had h1 from the moment and h3 from SB).
// Equal to its requirement a height is met; below it, the summaries say so.
TEST(SteelWaleReportPedestal, HeightsFromTheirForcesAndTheirSummary)
{
    SteelWaleReportValues v = PedestalSample(0);
    v.Sel.Tdx = 259.81;
    PedestalReportValues& p = v.Pedestal;
    // The requirements follow from the forces: 194858/(2·12·80) = 101.5, 64953/(2·12·80) = 33.8
    // and √(3·29228625/(140·12)) = 228.5.
    p.SA = 194858, p.SB = 64953, p.Mmax = 29228625, p.h1Req = 101.5, p.h2Req = 33.8, p.h3Req = 228.5;
    // DrXDash = 40 + 100 = 140 and beM = 40 + 100 - 20 = 120, which match the formula texts
    // expected below.
    p.XDash = 100, p.DrXDash = 140, p.beM = 120, p.t2ShearReq = 3.2, p.t2BendReq = 24.1;
    // h1 meets its requirement exactly, h2 lies above it and h3 = 200 below 228.5. The equality
    // works because 101.5 is exact in float as well as in double.
    v.Rec.KD_h1 = 101.5f, v.Rec.KD_h2 = 40, v.Rec.KD_h3 = 200;
    Log log = Form(v, State());
    const Log kd2 = PageLines(log, "KD_2");
    for (const char* line :
         {"text 式Mmax=259.81 × 10³ × 150 × 450／600", "text 式SA=259.81 × 10³ × 450／600",
          "text 式SB=259.81 × 10³ × 150／600", "text 式h1=194858／(2 × 12 × 80.0)", "text 式h2=64953／(2 × 12 × 80.0)",
          "text 式h3=√(3 × 29228625／(140.0 × 12))", "text 比較h1=≧", "text 判定h1=OK", "text 所要h3=228.5",
          "text 比較h3=＜", "text 判定h3=OUT"})
        EXPECT_TRUE(Has(kd2, line)) << line;
    EXPECT_TRUE(Has(PageLines(log, "KD_3_1"), "text 式πDr=π × 40"));
    const Log kd41 = PageLines(log, "KD_4_1");
    EXPECT_TRUE(Has(kd41, "text 式beM=40 ＋ 100.0 － 20"));
    // u needs the greater of bes = 60 and DrXDash = 140, and the plate's 250 is enough. In the
    // same way t2 needs the greater of 3.2 and 24.1, and has 25.
    EXPECT_TRUE(Has(kd41, "text 式u=max(60.0, 140.0) ＝ 140.0"));
    EXPECT_TRUE(Has(kd41, "text 式t2=max(3.2, 24.1) ＝ 24.1"));
    EXPECT_TRUE(Has(kd41, "text 判定u=OK"));
    EXPECT_TRUE(Has(kd41, "text 判定t2=OK"));
    const Log summary = PageLines(log, "KD_5");
    EXPECT_TRUE(Has(summary, "text まとめ1=鋼製台座（台座部材 2枚、厚さ t1 ＝ 12 mm）：A点の部材高 OK、B点の部材高 OK、"
                             "荷重作用点の部材高 OUT"));
    EXPECT_TRUE(Has(summary, "text まとめ2=支圧板（辺長 u ＝ 250 mm、厚さ t2 ＝ 25 mm）：辺長 OK、厚さ OK"));
    EXPECT_TRUE(
        HasPrefix(summary, "text まとめ3=以上より、鋼製台座および支圧板は所要の寸法（許容応力度）を満足しない"));
    // The whole report lists them too.
    v.Kind = 3;
    v.Sel.Sigma2 = 100;
    // With all three chapters the list is on "O100_3" instead of "O100_2". The five rows of
    // brackets and weld come first, so h1, h2 and h3 are rows 6 to 8.
    const Log results = PageLines(Form(v, State()), "O100_3");
    EXPECT_TRUE(Has(results, "text 結果項目_8=荷重作用点の部材高　h3"));
    EXPECT_TRUE(Has(results, "text 結果値_8=200.0 mm"));
    EXPECT_TRUE(Has(results, "text 結果許容_8=h3 ≧ 228.5 mm"));
    EXPECT_TRUE(Has(results, "text 結果判定_8=OUT"));

    // Without force on the plate (X ≦ 0) there is nothing to check.
    v.Kind = 4;
    // Raises h3 exactly to its requirement, so all heights are met and the conclusion depends on
    // how the plate without force is treated.
    v.Rec.KD_h3 = 228.5f;
    p.X = 0;
    log = Form(v, State());
    EXPECT_TRUE(
        Has(PageLines(log, "KD_5"), "text まとめ2=支圧板（辺長 u ＝ 250 mm、厚さ t2 ＝ 25 mm）：X ≦ 0 のため照査不要"));
    // A plate that needs no check counts as satisfied, so the closing sentence is the positive
    // one.
    EXPECT_TRUE(Has(PageLines(log, "KD_5"),
                    "text まとめ3=以上より、鋼製台座および支圧板は所要の寸法（許容応力度）を満足する。"));
}

} // namespace
} // namespace tarvek::reaction::bodyreports::steelwalereporttest
