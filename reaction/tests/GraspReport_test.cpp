// The GRASP report in both targets, on recording drivers: every field of
// every page with its setter and pictures, the page order and its
// conditions, the chapter numbers, the shared section check, and a Word
// failure that is shown.

#include "reaction/engine/reports/basGra.h"
#include "reaction/tests/RecordingReportDrivers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvek::reaction::bodyreports {
namespace {

using recording::Log;

const std::string kForms = "/data/form/";
const std::string kData = "/data/";

// A corrected design force, the ground checked, the selection sheet ticked;
// every value different so a field that takes the wrong one shows.
GraspReportValues Sample()
{
    GraspReportValues v;
    v.Chikumei = "A地区";
    v.Sokusenmei = "No.1";
    v.Bikou = "備考欄";
    v.RcName = "RC-1530";
    v.BasePlateName = "BP4016";
    v.LowerPlateName = "SK200";
    v.BarName = "D16";
    v.Td = 100.5;
    v.TdDash = 110.25;
    v.Zeta = 5;
    v.Phi = 10;
    v.Tt = 30.2;
    v.TtPercent = 30;
    v.B = 1.5;
    v.BHalf = 0.75;
    v.A1 = 0.55;
    v.H = 0.3;
    v.D = 0.22;
    v.Grasp_c = 70;
    v.PlateB = 0.4;
    v.PlateBHalf = 0.2;
    v.PlateT = 0.016;
    v.LowerD = 0.2;
    v.LowerDHalf = 0.1;
    v.A2Overhang = 0.12;
    v.BMm = 1500;
    v.HMm = 300;
    v.PlateBMm = 400;
    v.PlateTMm = 16;
    v.LowerDMm = 200;
    v.Area = 2.25;
    v.PlateArea = 0.16;
    v.Qa = 200;
    v.Q = 49;
    v.W1 = 73.5;
    v.M1 = 11.1;
    v.S1 = 40.4;
    v.AsReq = 512.3;
    v.BarCount = 8;
    v.As = 1588.8;
    v.SigmaS = 120.1;
    v.SigmaC = 3.3;
    v.Tau = 0.21;
    v.Tau0 = 0.9;
    v.Qu = 700;
    v.Qt = 689;
    v.W2 = 275.6;
    v.M2 = 1.38;
    v.S2 = 27.6;
    v.SigmaS1 = 130.2;
    v.TauS1 = 17.25;
    v.SigmaCk = 24;
    v.SigmaCa = 8;
    v.TauA = 0.39;
    v.Tau0A = 1.6;
    v.SigmaSa = 180;
    v.SigmaSa1 = 140;
    v.TauSa1 = 80;
    v.Corrected = true;
    v.IsSiji = true;
    v.SelectionSheet = true;
    v.Grasp_dType = 0;
    v.BarDiameterMm = 16;
    return v;
}

struct ReportRun {
    Log log;
    ReportState state;
    SectionCheckSettings section;
    RecordingMessageSink sink;

    ReportRun(std::int16_t unit = 2)
    {
        state.FormPath = kForms;
        state.PrintUnit = unit;
        // What a crib-frame report may have left.
        section.Type_Haikin = 2;
        section.Buntan = 3;
        section.Type_Danmen = 2;
        state.ChapterNo = 9;
    }
    Log Forms(const GraspReportValues& v)
    {
        recording::RecordingPrnRtn out(log);
        recording::RecordingSectionCheck chapter(log, state, section);
        basGra::PrintGraspReport(out, chapter, state, section, v, kData);
        return log;
    }
    Log Word(const GraspReportValues& v, const std::string& failing = {})
    {
        recording::RecordingPrnRtnDoc out(log);
        out.failingTemplate = failing;
        recording::RecordingSectionCheck chapter(log, state, section);
        basGraDoc::PrintGraspReport(out, chapter, state, section, v, sink);
        return log;
    }
};

// The lines of the log from `from` on that belong to the page starting
// there (up to the next page's start or template).
Log PageOf(const Log& log, const std::string& start)
{
    auto it = std::find(log.begin(), log.end(), start);
    if (it == log.end())
        return {};
    Log page{*it};
    for (++it; it != log.end() && it->rfind("start ", 0) != 0 && it->rfind("template ", 0) != 0 &&
               it->rfind("section", 0) != 0;
         ++it)
        page.push_back(*it);
    return page;
}

Log Starts(const Log& log)
{
    Log starts;
    for (const auto& line : log)
        if (line.rfind("start ", 0) == 0 || line.rfind("template ", 0) == 0 || line.rfind("section", 0) == 0)
            starts.push_back(line);
    return starts;
}

TEST(GraspReportForms, EveryFieldOfEveryPage)
{
    ReportRun run;
    const Log log = run.Forms(Sample());
    const Log expected = {
        "start /data/form/RNiji_GRASP.jfm 1",
        "image GRASP1=/data/BMP/Report/GRASP1.bmp",
        "end",
        "break",
        "start /data/form/RNiji_GRASP.jfm 2",
        "image GRASP21=/data/BMP/Report/GRASP21.bmp",
        "image GRASP22=/data/BMP/Report/GRASP22.bmp",
        "end",
        "break",
        // summary
        "start /data/form/G100.jfm ",
        "text 地区名=A地区",
        "text 測線名=No.1",
        "text 備考=備考欄",
        "unit Td=100.5 [##0.00  |###0.0   ]",
        "text RC受圧板=RC-1530",
        "text ベースプレート=BP4016",
        "text 下部敷板=SK200",
        "text 注記=",
        "unit RC_L=1500 [##0     |#0     ]",
        "unit RC_h=300 [##0     |#0     ]",
        "unit BP_u=400 [##0     |#0     ]",
        "unit BP_t=16 [##0     |#0     ]",
        "unit Shikiita_辺長=200 [##0     |#0     ]",
        "unit σck=24 [##0     |#0.0   ]",
        "unit σca=8 [##0     |#0.0   ]",
        "unit τca=0.39 [#0.00  |0.000 ]",
        "unit τoa=1.6 [#0.0   |0.00  ]",
        "unit σsa=180 [###0     |##0.0   ]",
        "unit σsa1=140 [###0     |##0.0   ]",
        "unit τsa1=80 [###0     |##0.0   ]",
        "unit MmaxRC=11.1 [##0.000 |###0.00  ]",
        "unit SmaxRC=40.4 [##0.000 |###0.00  ]",
        "unit Asbar=512.3 [##0.000 |###0.0   ]",
        "unit Mmaxsp=1.38 [##0.000 |###0.00  ]",
        "unit Smaxsp=27.6 [##0.000 |###0.00  ]",
        "text 鉄筋径=D16",
        "num 本数=8 [#0]",
        "unit 鉄筋量=1588.8 [##0.000|####0.0]",
        "unit σs=120.1 [####0.0|###0.0]",
        "unit σc=3.3 [#0.0|0.00]",
        "unit τc=0.21 [#0.00|0.000]",
        "unit τo=0.9 [#0.00|0.000]",
        "unit σs1=130.2 [####0.0|###0.0]",
        "unit τs1=17.25 [####0.0|###0.00]",
        // each stress against its allowable, and what the checks come to
        "text 比較1=≦",
        "text 判定1=OK",
        "text 比較2=≦",
        "text 判定2=OK",
        "text 比較3=≦",
        "text 判定3=OK",
        "text 比較4=≦",
        "text 判定4=OK",
        "text 比較5=≦",
        "text 判定5=OK",
        "text 比較6=≦",
        "text 判定6=OK",
        "text まとめ=以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。",
        "label tf／本",
        "label kgf／cm",
        "label （kgf／cm",
        "label tf・m",
        "label tf",
        "label cm",
        "label （cm",
        "end",
        "break",
        // design conditions, corrected force
        "start /data/form/G111_3.jfm ",
        "unit Td=100.5 [##0.00|###0.0]",
        "num ζ=5 [#0.0]",
        "num φ=10 [#0.0]",
        "unit Tddash=110.25 [##0.00|###0.0]",
        "text RC受圧板=RC-1530",
        "num L=1.5 [0.000]",
        "num l=0.75 [0.000]",
        "num n=0.55 [0.000]",
        "num h=0.3 [0.000]",
        "num d=0.22 [0.000]",
        "num c=0.07 [0.000]",
        "text D16=- 0.016 =",
        "text ベースプレート=BP4016",
        "num u=0.4 [0.000]",
        "num m=0.2 [0.000]",
        "num t=0.016 [0.000]",
        "text 下部敷板=SK200",
        "num k=0.2 [0.000]",
        "num i=0.1 [0.000]",
        "num j=0.12 [0.000]",
        "num b=1.5 [0.000]",
        "label （tf／本）",
        "end",
        "break",
        // allowables
        "start /data/form/G113.jfm ",
        "unit σck=24 [##0    |#0.0  ]",
        "unit σca=8 [##0    |#0.0  ]",
        "unit τca=0.39 [#0.00 |0.000]",
        "unit τoa=1.6 [#0.0  |0.00 ]",
        "unit σsa=180 [###0    |##0.0  ]",
        "unit σsa1=140 [###0    |##0.0  ]",
        "unit τsa1=80 [###0    |##0.0  ]",
        "label （kgf／cm",
        "end",
        "break",
        // ground bearing
        "start /data/form/G12.jfm ",
        "text Td名=Td'",
        "unit Td=110.25 [##0.00|###0.0]",
        "unit qa=200 [##0|###0]",
        "unit RCqa=200 [##0|###0]",
        "text RC受圧板=RC-1530",
        "num L=1.5 [0.000]",
        "num ARC=2.25 [##0.00]",
        "unit q=49 [##0|###0]",
        "text 比較1=≦",
        "text 判定1=OK",
        "label （tf／m",
        "label （tf／本）", // Td with its unit
        "end",
        "break",
        // RC plate forces
        "start /data/form/G131.jfm ",
        "text 節=３",
        "text Td名=Td'",
        "unit Td=110.25 [##0.00|###0.0]",
        "num L=1.5 [#0.000]",
        "unit w=73.5 [##0.000|###0.00]",
        "num n=0.55 [#0.000]",
        "unit MmaxRC=11.1 [##0.000|###0.00]",
        "unit SmaxRC=40.4 [##0.000|###0.00]",
        "label （tf／m）",
        "label （tf・m）",
        "label （tf）",
        "label （tf／本）",
        "end",
        "break",
        "section chapter=4 haikin=1 buntan=1 danmen=1 width=1500",
        // steel plate load: its chapters after the section check's 4
        "start /data/form/G15.jfm ",
        "text 節_1=５",
        "text 節_2=６",
        "text 節_3=６",
        "text Td名=Td'",
        "unit Td=110.25 [##0.00|###0.0]",
        "unit q20=700 [##0|###0]",
        "text ベースプレート=BP4016",
        "text 下部敷板=SK200",
        "num u=0.4 [0.000]",
        "num Asp=0.16 [0.000]",
        "num ％=30 [##0]",
        "num ％／100=0.3 [0.00]",
        "unit Tt=30.2 [##0|###0.0]",
        "unit qt=689 [##0|###0]",
        "text 比較1=≦",
        "text 判定1=OK",
        "unit wt=275.6 [##0.000|###0.00]",
        "label （tf／m",
        "label （tf／m）",
        "label （tf／本）",
        "end",
        "break",
        // steel plate stresses (SI: mm)
        "start /data/form/G162.jfm ",
        "text 節_1=６",
        "text 節_2=７",
        "unit wt=275.6 [##0.000|###0.00]",
        "num j=0.12 [0.000]",
        "unit Mmaxsp=1.38 [##0.000|###0.00]",
        "unit Smaxsp=27.6 [##0.000|###0.00]",
        "text べき乗=６",
        "unit u=400 [##0.0|####0]",
        "unit t=16 [##0.0|####0]",
        "unit σs1=130.2 [####0.0|###0.0]",
        "unit σsa1=140 [###0|##0.0]",
        "text 比較1=≦",
        "text 判定1=OK",
        "unit τs1=17.25 [####0.0|###0.00]",
        "unit τsa1=80 [###0|##0.0]",
        "text 比較2=≦",
        "text 判定2=OK",
        "text まとめ=以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。",
        "label （tf・m）",
        "label （tf）",
        "label （kgf／cm",
        "end",
        "break",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(run.state.ChapterNo, 6);
    EXPECT_EQ(run.state.PrintStirrup, 0);
}

// What the summary and the closing chapter say the checks come to, from
// the Sample (every check within its allowable) with one change each: a
// value equal to its allowable passes, one above it is named, the ground's
// q only when it is checked, and a plate without bars cannot be used.
TEST(GraspReportConclusion, NamesEveryCheckThatFails)
{
    const std::string satisfied = "以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。";
    const auto rejected = [](const std::string& symbols) {
        return "以上より、" + symbols + " が許容値を満足しないため、この部材の組合せは使用できない。";
    };
    struct Case {
        const char* name;
        void (*change)(GraspReportValues&);
        std::string said;
    };
    const Case cases[] = {
        {"all within", [](GraspReportValues&) {}, satisfied},
        {"σs at σsa", [](GraspReportValues& v) { v.SigmaS = v.SigmaSa; }, satisfied},
        {"σs over σsa", [](GraspReportValues& v) { v.SigmaS = 180.1; }, rejected("σs")},
        {"q over qa", [](GraspReportValues& v) { v.Q = 201; }, rejected("q")},
        {"q over qa unchecked",
         [](GraspReportValues& v) {
             v.Q = 201;
             v.IsSiji = false;
         },
         satisfied},
        {"τo and qt and τs1",
         [](GraspReportValues& v) {
             v.Tau0 = 1.61;
             v.Qt = 701;
             v.TauS1 = 80.5;
         },
         rejected("τo、qt、τs1")},
        {"no bars", [](GraspReportValues& v) { v.BarCount = 0; },
         "以上より、RC受圧板に主鉄筋がないため、この部材の組合せは使用できない。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraspReportValues v = Sample();
        c.change(v);
        EXPECT_EQ(GraspConclusion(v), c.said);
        // Both places say it, on the page forms and in Word.
        ReportRun forms;
        const Log printed = forms.Forms(v);
        EXPECT_EQ(std::count(printed.begin(), printed.end(), "text まとめ=" + c.said), 2);
        ReportRun word;
        const Log written = word.Word(v);
        EXPECT_EQ(std::count(written.begin(), written.end(), "wfield まとめ=" + c.said), 2);
    }
}

TEST(GraspReportWord, EveryFieldOfEveryPage)
{
    ReportRun run;
    GraspReportValues v = Sample();
    run.state.PrintPageNo = -1;
    const Log log = run.Word(v);
    const Log expected = {
        "template RNiji_GRASP.doc",
        "newpage",
        "template G100.doc",
        "wfield 地区名=A地区",
        "wfield 測線名=No.1",
        "wfield 備考=備考欄",
        "wnumall Td=100.5 [###0.0]",
        "wfield RC受圧板=RC-1530",
        "wfield ベースプレート=BP4016",
        "wfield 下部敷板=SK200",
        "wfield 注記=",
        "wnum RC_L=1500 [#0]",
        "wnum RC_h=300 [#0]",
        "wnum BP_u=400 [#0]",
        "wnum BP_t=16 [#0]",
        "wnum Shikiita_辺長=200 [#0]",
        "wnumall σck=24 [#0.0]",
        "wnumall σca=8 [#0.0]",
        "wnumall τca=0.39 [0.000]",
        "wnumall τoa=1.6 [0.00]",
        "wnumall σsa=180 [##0.0]",
        "wnumall σsa1=140 [##0.0]",
        "wnumall τsa1=80 [##0.0]",
        "wnumall MmaxRC=11.1 [###0.00]",
        "wnumall SmaxRC=40.4 [###0.00]",
        "wnumall Asbar=512.3 [###0.0]",
        "wnumall Mmaxsp=1.38 [###0.00]",
        "wnumall Smaxsp=27.6 [###0.00]",
        "wfieldall 鉄筋径=D16",
        "wnumall 本数=8 [#0]",
        "wnumall 鉄筋量=1588.8 [####0.0]",
        "wnumall σs=120.1 [###0.0]",
        "wnumall σc=3.3 [0.00]",
        "wnumall τc=0.21 [0.000]",
        "wnumall τo=0.9 [0.000]",
        "wnumall σs1=130.2 [###0.0]",
        "wnumall τs1=17.25 [###0.00]",
        "wfield 比較1=≦",
        "wfield 判定1=OK",
        "wfield 比較2=≦",
        "wfield 判定2=OK",
        "wfield 比較3=≦",
        "wfield 判定3=OK",
        "wfield 比較4=≦",
        "wfield 判定4=OK",
        "wfield 比較5=≦",
        "wfield 判定5=OK",
        "wfield 比較6=≦",
        "wfield 判定6=OK",
        "wfield まとめ=以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。",
        // Each page's units by their kind, here in SI.
        "wfieldall 単位力字=kN",
        "wfieldall 単位応力=(N/mm",
        "wfieldall 単位モーメント字=kN･m",
        "wfieldall 単位長=mm",
        "wfieldall 単位応力字=N/mm",
        "newpage",
        "template G111_3.doc",
        "wnumall Td=100.5 [###0.0]",
        "wnumall ζ=5 [#0.0]",
        "wnumall φ=10 [#0.0]",
        "wnumall Tddash=110.25 [###0.0]",
        "wfield RC受圧板=RC-1530",
        "wnumall L=1.5 [0.000]",
        "wnumall l=0.75 [0.000]",
        "wnumall n=0.55 [0.000]",
        "wnumall h=0.3 [0.000]",
        "wnumall d=0.22 [0.000]",
        "wnumall c=0.07 [0.000]",
        "wfield D16=-0.016 =",
        "wfield ベースプレート=BP4016",
        "wnumall u=0.4 [0.000]",
        "wnumall m=0.2 [0.000]",
        "wnumall t=0.016 [0.000]",
        "wfield 下部敷板=SK200",
        "wnumall k=0.2 [0.000]",
        "wnumall i=0.1 [0.000]",
        "wnumall j=0.12 [0.000]",
        "wnumall b=1.5 [0.000]",
        "wfieldall 単位力本=(kN/本)",
        "newpage",
        "template G113.doc",
        "wnumall σck=24 [#0.0]",
        "wnumall σca=8 [#0.0]",
        "wnumall τca=0.39 [0.000]",
        "wnumall τoa=1.6 [0.00]",
        "wnumall σsa=180 [##0.0]",
        "wnumall σsa1=140 [##0.0]",
        "wnumall τsa1=80 [##0.0]",
        "wfieldall 単位応力=(N/mm",
        "newpage",
        "template G12.doc",
        "wfieldall Td名=Td'",
        "wnumall Td=110.25 [###0.0]",
        "wnumall qa=200 [###0]",
        "wnumall RCqa=200 [###0]",
        "wfield RC受圧板=RC-1530",
        "wnumall L=1.5 [0.000]",
        "wnumall ARC=2.25 [##0.00]",
        "wnumall q=49 [###0]",
        "wfield 比較1=≦",
        "wfield 判定1=OK",
        "wfieldall 単位力本=(kN/本)",
        "wfieldall 単位面圧=(kN/m",
        "newpage",
        "template G131.doc",
        "wfieldall 節=3",
        "wfieldall Td名=Td'",
        "wnumall Td=110.25 [###0.0]",
        "wnumall L=1.5 [#0.000]",
        "wnumall w=73.5 [###0.00]",
        "wnumall n=0.55 [#0.000]",
        "wnumall MmaxRC=11.1 [###0.00]",
        "wnumall SmaxRC=40.4 [###0.00]",
        "wfieldall 単位力本=(kN/本)",
        "wfieldall 単位線荷重=(kN/m)",
        "wfieldall 単位モーメント字=kN･m",
        "wfieldall 単位力=(kN)",
        "newpage",
        "section chapter=4 haikin=1 buntan=1 danmen=1 width=1500",
        "template G15.doc",
        "wfield 節_1=5",
        "wfield 節_2=6",
        "wfield 節_3=6",
        "wfieldall Td名=Td'",
        "wnumall Td=110.25 [###0.0]",
        "wnumall q20=700 [###0]",
        "wfield ベースプレート=BP4016",
        "wfield 下部敷板=SK200",
        "wnumall u=0.4 [0.000]",
        "wnumall Asp=0.16 [0.000]",
        "wnumall %=30 [##0]",
        "wnumall %/100=0.3 [0.00]",
        "wnumall Tt=30.2 [###0.0]",
        "wnumall qt=689 [###0]",
        "wfield 比較1=≦",
        "wfield 判定1=OK",
        "wnumall wt=275.6 [###0.00]",
        "wfieldall 単位力本=(kN/本)",
        "wfieldall 単位面圧=(kN/m",
        "wfieldall 単位線荷重=(kN/m)",
        "newpage",
        "template G162.doc",
        "wfield 節_1=6",
        "wfield 節_2=7",
        "wnumall wt=275.6 [###0.00]",
        "wnumall j=0.12 [0.000]",
        "wnumall Mmaxsp=1.38 [###0.00]",
        "wnumall Smaxsp=27.6 [###0.00]",
        "wfieldall べき乗=6",
        "wnumall u=400 [####0]",
        "wnumall t=16 [####0]",
        "wnumall σs1=130.2 [###0.0]",
        "wnumall σsa1=140 [##0.0]",
        "wfield 比較1=≦",
        "wfield 判定1=OK",
        "wnumall τs1=17.25 [###0.00]",
        "wnumall τsa1=80 [##0.0]",
        "wfield 比較2=≦",
        "wfield 判定2=OK",
        "wfield まとめ=以上より、RC受圧板、ベースプレートおよび地盤の照査をすべて満足する。",
        "wfieldall 単位モーメント字=kN･m",
        "wfieldall 単位力=(kN)",
        "wfieldall 単位応力=(N/mm",
        "pagenumbers 1 0",
    };
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(run.sink.messages.empty());
}

TEST(GraspReport, GravitationalUnitsTakeCentimetresAndTheFifthPower)
{
    ReportRun forms(1);
    const Log page = PageOf(forms.Forms(Sample()), "start /data/form/G162.jfm ");
    EXPECT_NE(std::find(page.begin(), page.end(), "text べき乗=５"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "unit u=40 [##0.0|####0]"), page.end());
    EXPECT_NE(std::find(page.begin(), page.end(), "unit t=1.6 [##0.0|####0]"), page.end());

    // Word too: Mmax in tf･m is 10⁵ kgf･cm over b·t²／6 in cm³, b = 40.0 and
    // t = 1.6 cm (it printed the sixth power and t "2" under "####0"), in
    // kgf/cm2.
    ReportRun word(1);
    const Log doc = PageOf(word.Word(Sample()), "template G162.doc");
    EXPECT_NE(std::find(doc.begin(), doc.end(), "wfieldall べき乗=5"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "wnumall u=40 [##0.0]"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "wnumall t=1.6 [##0.0]"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "wfieldall 単位応力=(kgf/cm"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "wfieldall 単位モーメント字=tf･m"), doc.end());
}

// The pages and chapters by the two switches that change them. The steel
// plate's chapters follow the section check's: RC forces n, section n + 1,
// the plate's bearing n + 2, the plate n + 3 (with .1 and .2), the summary
// n + 4 (the plate's bearing took n + 1 again before).
struct OrderCase {
    const char* name;
    bool selection;
    bool siji;
    bool corrected;
    Log forms;
    Log word;
    int lastChapter;
};

class GraspReportOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GraspReportOrder, PagesAndChapters)
{
    const OrderCase& c = GetParam();
    GraspReportValues v = Sample();
    v.SelectionSheet = c.selection;
    v.IsSiji = c.siji;
    v.Corrected = c.corrected;

    ReportRun forms;
    const Log formLog = forms.Forms(v);
    Log chapters;
    for (const auto& line : formLog)
        if (line.rfind("text 節", 0) == 0)
            chapters.push_back(line);
    Log starts = Starts(formLog);
    starts.insert(starts.end(), chapters.begin(), chapters.end());
    EXPECT_EQ(starts, c.forms);
    EXPECT_EQ(forms.state.ChapterNo, c.lastChapter);

    ReportRun word;
    const Log wordLog = word.Word(v);
    Log wordChapters;
    for (const auto& line : wordLog)
        if (line.find(" 節") != std::string::npos)
            wordChapters.push_back(line);
    Log wordStarts = Starts(wordLog);
    wordStarts.insert(wordStarts.end(), wordChapters.begin(), wordChapters.end());
    EXPECT_EQ(wordStarts, c.word);
    EXPECT_EQ(word.state.ChapterNo, c.lastChapter);
}

INSTANTIATE_TEST_SUITE_P(
    GraspReport, GraspReportOrder,
    ::testing::Values(
        OrderCase{"NoSelectionSheetNoGround",
                  false,
                  false,
                  false,
                  {"start /data/form/G100.jfm ", "start /data/form/G111_1.jfm ", "start /data/form/G113.jfm ",
                   "start /data/form/G131.jfm ", "section chapter=3 haikin=1 buntan=1 danmen=1 width=1500",
                   "start /data/form/G15.jfm ", "start /data/form/G162.jfm ", "text 節=２", "text 節_1=４",
                   "text 節_2=５", "text 節_3=５", "text 節_1=５", "text 節_2=６"},
                  {"template G100.doc", "template G111_1.doc", "template G113.doc", "template G131.doc",
                   "section chapter=3 haikin=1 buntan=1 danmen=1 width=1500", "template G15.doc", "template G162.doc",
                   "wfieldall 節=2", "wfield 節_1=4", "wfield 節_2=5", "wfield 節_3=5", "wfield 節_1=5",
                   "wfield 節_2=6"},
                  5},
        OrderCase{"SelectionSheetAndGround",
                  true,
                  true,
                  false,
                  {"start /data/form/RNiji_GRASP.jfm 1", "start /data/form/RNiji_GRASP.jfm 2",
                   "start /data/form/G100.jfm ", "start /data/form/G111_1.jfm ", "start /data/form/G113.jfm ",
                   "start /data/form/G12.jfm ", "start /data/form/G131.jfm ",
                   "section chapter=4 haikin=1 buntan=1 danmen=1 width=1500", "start /data/form/G15.jfm ",
                   "start /data/form/G162.jfm ", "text 節=３", "text 節_1=５", "text 節_2=６", "text 節_3=６",
                   "text 節_1=６", "text 節_2=７"},
                  {"template RNiji_GRASP.doc", "template G100.doc", "template G111_1.doc", "template G113.doc",
                   "template G12.doc", "template G131.doc", "section chapter=4 haikin=1 buntan=1 danmen=1 width=1500",
                   "template G15.doc", "template G162.doc", "wfieldall 節=3", "wfield 節_1=5", "wfield 節_2=6",
                   "wfield 節_3=6", "wfield 節_1=6", "wfield 節_2=7"},
                  6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraspReport, WithoutCorrectionTheBearingPagesShowTd)
{
    GraspReportValues v = Sample();
    v.Corrected = false;
    ReportRun run;
    const Log log = run.Forms(v);
    const Log conditions = PageOf(log, "start /data/form/G111_1.jfm ");
    for (const char* name : {"ζ", "φ", "Tddash"}) {
        EXPECT_TRUE(std::none_of(conditions.begin(), conditions.end(), [&](const std::string& line) {
            return line.find(std::string(" ") + name + "=") != std::string::npos;
        })) << name;
    }
    for (const char* page : {"start /data/form/G12.jfm ", "start /data/form/G131.jfm ", "start /data/form/G15.jfm "}) {
        const Log lines = PageOf(log, page);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "text Td名=Td"), lines.end()) << page;
        EXPECT_NE(std::find(lines.begin(), lines.end(), "unit Td=100.5 [##0.00|###0.0]"), lines.end()) << page;
    }
}

// Each of the four verdicts: equal passes, above fails.
struct VerdictCase {
    const char* name;
    void (*set)(GraspReportValues&, double value, double allowable);
    const char* page;
    const char* compare;
    const char* verdict;
};

class GraspReportVerdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(GraspReportVerdicts, EqualIsOkAboveIsOut)
{
    const VerdictCase& c = GetParam();
    for (const auto& [value, sign, word] :
         {std::tuple{100.0, "≦", "OK"}, std::tuple{100.5, "＞", "OUT"}, std::tuple{99.5, "≦", "OK"}}) {
        GraspReportValues v = Sample();
        c.set(v, value, 100.0);
        ReportRun run;
        const Log lines = PageOf(run.Forms(v), std::string("start /data/form/") + c.page + ".jfm ");
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("text ") + c.compare + "=" + sign), lines.end())
            << value;
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("text ") + c.verdict + "=" + word), lines.end())
            << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GraspReport, GraspReportVerdicts,
    ::testing::Values(VerdictCase{"GroundBearing", [](GraspReportValues& v, double x, double a) { v.Q = x, v.Qa = a; },
                                  "G12", "比較1", "判定1"},
                      VerdictCase{"PlateBearing", [](GraspReportValues& v, double x, double a) { v.Qt = x, v.Qu = a; },
                                  "G15", "比較1", "判定1"},
                      VerdictCase{"PlateBending",
                                  [](GraspReportValues& v, double x, double a) { v.SigmaS1 = x, v.SigmaSa1 = a; },
                                  "G162", "比較1", "判定1"},
                      VerdictCase{"PlateShear",
                                  [](GraspReportValues& v, double x, double a) { v.TauS1 = x, v.TauSa1 = a; }, "G162",
                                  "比較2", "判定2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraspReport, StirrupRowsOnlyForAStirrupHandedOver)
{
    // After a crib-frame report with stirrups the switch is still on, but
    // the GRASP plate has none.
    ReportRun after;
    after.state.PrintStirrup = 1;
    Log summary = PageOf(after.Forms(Sample()), "start /data/form/G100.jfm ");
    EXPECT_EQ(after.state.PrintStirrup, 0);
    EXPECT_TRUE(std::none_of(summary.begin(), summary.end(),
                             [](const std::string& line) { return line.find(" 補") != std::string::npos; }));

    GraspReportValues v = Sample();
    v.StirrupName = "D13";
    v.StirrupSpacing = 250;
    ReportRun with;
    summary = PageOf(with.Forms(v), "start /data/form/G100.jfm ");
    EXPECT_EQ(with.state.PrintStirrup, 1);
    EXPECT_NE(std::find(summary.begin(), summary.end(), "text 補鉄筋径=D13"), summary.end());
    EXPECT_NE(std::find(summary.begin(), summary.end(), "unit 補間隔=250 [#0|###0]"), summary.end());

    // Word has no stirrup rows.
    ReportRun word;
    const Log doc = word.Word(v);
    EXPECT_TRUE(std::none_of(doc.begin(), doc.end(),
                             [](const std::string& line) { return line.find(" 補") != std::string::npos; }));
}

TEST(GraspReport, DepthToTheBarCentrePrintsOnlyTheEqualsSign)
{
    GraspReportValues v = Sample();
    v.Grasp_dType = 1;
    ReportRun forms;
    const Log page = PageOf(forms.Forms(v), "start /data/form/G111_3.jfm ");
    EXPECT_NE(std::find(page.begin(), page.end(), "text D16= ="), page.end());
    ReportRun word;
    const Log doc = PageOf(word.Word(v), "template G111_3.doc");
    EXPECT_NE(std::find(doc.begin(), doc.end(), "wfield D16= ="), doc.end());

    // The diameter is the one handed over, rounded to whole millimetres.
    v.Grasp_dType = 0;
    v.BarDiameterMm = 19;
    ReportRun other;
    const Log page19 = PageOf(other.Forms(v), "start /data/form/G111_3.jfm ");
    EXPECT_NE(std::find(page19.begin(), page19.end(), "text D16=- 0.019 ="), page19.end());
}

TEST(GraspReportWord, NoPageNumbersUnlessAsked)
{
    ReportRun run;
    run.state.PrintPageNo = 0;
    const Log log = run.Word(Sample());
    EXPECT_EQ(std::count(log.begin(), log.end(), "pagenumbers 1 0"), 0);
    EXPECT_EQ(log.back(), "wfieldall 単位応力=(N/mm");
}

TEST(GraspReportWord, AFailureIsShownAndThePagesBeforeItStay)
{
    ReportRun run;
    run.state.PrintPageNo = -1;
    const Log log = run.Word(Sample(), "G113.doc");
    ASSERT_EQ(run.sink.messages.size(), 1u);
    EXPECT_NE(run.sink.messages[0].text.find(basGraDoc::kWordFailedText), std::string::npos);
    EXPECT_NE(run.sink.messages[0].text.find("G113.doc"), std::string::npos);
    EXPECT_EQ(run.sink.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(Starts(log), (Log{"template RNiji_GRASP.doc", "template G100.doc", "template G111_3.doc"}));
    EXPECT_EQ(log.back(), "newpage");
}

// A member that is a factory row of representative values is said so under
// the members of the summary, in both targets; the user's own members get an
// empty line.
TEST(GraspReport, ARepresentativeMemberIsSaidSoUnderTheMembers)
{
    const std::string note = "※ 選定した製品の諸元は代表値です。メーカーの最新のカタログで確認してください。";
    for (const bool representative : {true, false}) {
        SCOPED_TRACE(representative);
        GraspReportValues v = Sample();
        v.Representative = representative;
        const std::string shown = representative ? note : "";
        ReportRun forms;
        const Log page = PageOf(forms.Forms(v), "start /data/form/G100.jfm ");
        const auto at = std::find(page.begin(), page.end(), "text 下部敷板=SK200");
        ASSERT_NE(at, page.end());
        ASSERT_NE(at + 1, page.end());
        EXPECT_EQ(*(at + 1), "text 注記=" + shown);
        ReportRun word;
        const Log doc = PageOf(word.Word(v), "template G100.doc");
        const auto wat = std::find(doc.begin(), doc.end(), "wfield 下部敷板=SK200");
        ASSERT_NE(wat, doc.end());
        ASSERT_NE(wat + 1, doc.end());
        EXPECT_EQ(*(wat + 1), "wfield 注記=" + shown);
    }
}

TEST(FullWidthDigits, ChapterNumbers)
{
    EXPECT_EQ(FullWidthDigits(3), "３");
    EXPECT_EQ(FullWidthDigits(10), "１０");
    EXPECT_EQ(FullWidthDigits(0), "０");
}

} // namespace
} // namespace tarvek::reaction::bodyreports
