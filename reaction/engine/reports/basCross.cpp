// The cross block's report on page forms: its own pages, then the flat plate
// block's load pages for the beam model or the crib frame's elastic-floor
// pages, and the crib frame's section-check and plate chapters.

#include "reaction/engine/reports/basCross.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CribRunSource.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvek::reaction::bodyreports::basCross {

namespace cross_forms_detail {

// The triple entry of the computed beams' section (0 both directions, 1
// direction 1, 2 direction 2).
std::size_t ShareSlot(const ResultReportData& rd)
{
    // Codes 1, 2 and 3 become slots 0, 1 and 2. The subtraction stays in a signed int, so code 0
    // gives -1 and is refused below instead of wrapping to a huge index.
    const int k = rd.rdShareCode - 1;
    if (k < 0 || k > 2)
        throw VbError(VbError::kInvalidArgument, "計算する梁の指定が正しくありません。");
    return static_cast<std::size_t>(k);
}

void Start(CribRun& run, const std::string& form, int continued, long top)
{
    // The summary forms pass -1 with an offset to stack on the sheet in hand; the chapter forms
    // pass 0 and 0.
    run.Out.StartPage(run.State.FormPath + form + ".jfm", "", continued, top);
}

void SetSections(CribRun& run, std::string_view picture)
{
    const ResultReportData& rd = run.Data;
    PrnRtn& out = run.Out;
    const bool doubleBars = rd.rdRebarCode == 2;
    // Code 2 means a section per direction: entries 1 and 2 go to numbered fields such as h1 and
    // h2. Any other code prints one section from the entry of the computed beams, so share code 3
    // reads rdH[2].
    if (rd.rdSectionCode == 2) {
        for (std::size_t i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            out.SetNumField("h" + n, rd.rdH[i], picture);
            out.SetNumField("b" + n, rd.rdB[i], picture);
            out.SetNumField("d" + n, rd.rdD[i], picture);
            if (doubleBars)
                out.SetNumField("d" + n + "dash", rd.rdDc[i], picture);
        }
    } else {
        const std::size_t k = ShareSlot(rd);
        out.SetNumField("h", rd.rdH[k], picture);
        out.SetNumField("b", rd.rdB[k], picture);
        out.SetNumField("d", rd.rdD[k], picture);
        if (doubleBars)
            out.SetNumField("ddash", rd.rdDc[k], picture);
    }
}

// The crib frame's chapters the run carries (a test records them), else
// the chapter writers themselves.
CribChapters& ChaptersOf(CribRun& run)
{
    // One fallback object serves every run without chapters of its own and lives until the program
    // ends, so the returned reference stays valid.
    static CribChapters writers;
    return run.Chapters != nullptr ? *run.Chapters : writers;
}

} // namespace cross_forms_detail

namespace cfd = cross_forms_detail;

void PrintCrossBlockReport(PrnRtn& out, HanryokuState& lib)
{
    StateCribRun run(out, lib);
    const auto flatPlate = FlatPlatePagesOf(lib);
    PrintCrossBlockReport(run.Run(), *flatPlate);
}

// Writes the title pages first, then either the list or the chapters in printed order. The
// chapters share run.State, where ChapterNo is raised before a new chapter starts, so moving a
// call changes the numbers that follow.
void PrintCrossBlockReport(CribRun& run, CrossFlatPlatePages& flatPlate)
{
    ReportState& st = run.State;
    const ResultReportData& rd = run.Data;
    st.BodyName = "十字ブロック";
    st.PlateName = "独立板";
    // Taken before any page is written, so a bad share code throws with nothing printed yet. A
    // print kind other than 1 turns the stirrup rows on without looking at the name.
    const std::size_t slot = cfd::ShareSlot(rd);
    // The stirrup rows follow the computed beams: direction 2 alone reads
    // the second arrangement.
    st.PrintStirrup = st.PrintKind != 1 || !tarvek::text::IsBlankText(run.Sel.StirrupNames[slot]) ? 1 : 0;

    WriteTitlePages(run);
    if (st.PrintKind == 2) {
        prnNori::WriteList(run);
        return;
    }

    CribChapters& crib = cfd::ChaptersOf(run);
    const bool beamModel = rd.rdStructCode == 1;
    if (beamModel)
        WriteLoadSharing(run);
    else
        crib.Write111(run);
    WriteDesignLoads(run);
    crib.Write123(run);
    if (rd.rdStructCode == 2)
        crib.Write124(run);
    const bool bearing = rd.rdIsSiji == -1;
    if (bearing)
        WriteBearingCheck(run);
    // The bearing check shifts the later chapters by one. With it, a beam model prints loads as 4,
    // maximum forces as 5 and the section check as 6; without it, an elastic-floor run prints
    // loads as 3 and the section check as 4.
    st.ChapterNo = bearing ? 4 : 3;
    if (beamModel) {
        flatPlate.WriteLoads(run);
        ++st.ChapterNo;
        flatPlate.WriteMaxForces1(run);
        // Share code 1 computes both directions, so their forces join the chapter already open and
        // the number is not raised.
        if (rd.rdShareCode == 1) {
            flatPlate.WriteMaxForces2(run);
            // After the beams' sections 1 and 2 of the chapter.
            if (rd.rdSectionCode == 1)
                crib.WriteN142_5(run, 3);
        }
    } else {
        crib.WriteNS141(run);
        prnNori::WriteMomentShear(run);
    }
    ++st.ChapterNo;
    prnNori::WriteSectionCheck(run);
    // Left out for an automatic print, and for plate code 4 when rdPIsCalc is -1; code 4 with
    // rdPIsCalc 0 still prints it. The number is raised inside the condition, so a chapter left
    // out leaves no gap.
    if (!rd.AutomaticPrint && (rd.rdPlateCode != 4 || rd.rdPIsCalc != -1)) {
        ++st.ChapterNo;
        crib.Write171(run);
    }
    if (run.Sel.AutoRebarText.empty() && rd.rdPIsCalc == -1) {
        ++st.ChapterNo;
        crib.Write191(run);
    }
}

void WriteTitlePages(CribRun& run)
{
    // Checked before the first page, since the title and the common rows all go through Common.
    if (run.Common == nullptr)
        throw VbError(VbError::kObjectNotSet, "十字ブロックの報告書に共通の頁がありません。");
    const bool report = run.State.PrintKind == 1;
    run.Common->WriteTitlePage(report ? "十字ブロック工の設計計算報告書" : "十字ブロック工の設計計算一覧表", "");
    // The title block fills the head of the sheet as on the crib frame's.
    long position = WriteSummaryForm(run, 4800);
    // The common rows start where the summary ended, so WriteSummaryForm must run first.
    run.Common->WriteF100_2(position);
    run.Common->WriteF100_3(position);
    if (report)
        run.Common->WriteF100_4(position);
    run.Out.NewPage();
}

long WriteSummaryForm(CribRun& run, long top)
{
    const ResultReportData& rd = run.Data;
    const bool doubleBars = rd.rdRebarCode == 2;
    const bool perDirection = rd.rdSectionCode == 2;
    static constexpr const char* kForms[2][2] = {{"JJ100_1T_2", "JJ100_1T_1"}, {"JJ100_1T_4", "JJ100_1T_3"}};
    // Indexed like kForms, bars first and then sections; a form and its height must change
    // together. Double bars with one section give JJ100_1T_4 and 5100.
    static constexpr long kHeights[2][2] = {{4450, 5700}, {5100, 7000}};
    const int r = doubleBars ? 1 : 0;
    const int s = perDirection ? 1 : 0;
    long height = kHeights[r][s];

    PrnRtn& out = run.Out;
    cfd::Start(run, kForms[r][s], -1, top);
    out.SetUnitNumField("Td", rd.rdTd, "##0.00  ", "###0.0   ");
    out.SetUnitLabelField("tf");
    out.SetNumField("上", rd.rdL1a, "0.00 ");
    out.SetNumField("下", rd.rdL1b, "0.00 ");
    out.SetNumField("左", rd.rdL2a, "0.00 ");
    out.SetNumField("右", rd.rdL2b, "0.00 ");
    cfd::SetSections(run, "###0");
    out.EndPage(0);
    if (rd.rdStructCode == 2) {
        // The elastic form starts at top + height and adds 1250. With top 4800, single bars and
        // one section, it starts at 4800 + 4450 = 9250 and the function returns 10500.
        height = WriteElasticSummary(run, top, height);
        out.EndPage(0);
    }
    return top + height;
}

long WriteElasticSummary(CribRun& run, long top, long height)
{
    const ResultReportData& rd = run.Data;
    PrnRtn& out = run.Out;
    const bool gravity = run.State.Gravitational();
    cfd::Start(run, "JJ100_1S", -1, top + height);
    out.SetNumField("K", rd.rdJiban, "###0.0   ");
    // K and E are printed as stored, so the power of ten lives in these texts: 4 for K and 7 for E
    // in SI, none for K and 5 for E in gravitational units. A change in how rdJiban or rdHariDan
    // is scaled must change them too.
    out.SetTextField("フィールド", gravity ? "" : "×10");
    out.SetTextField("乗", gravity ? "" : "4");
    out.SetNumField("E", rd.rdHariDan, "#0.0   ");
    out.SetTextField("Eべき乗", gravity ? "5" : "7");
    out.SetUnitLabelField("kgf／cm1"); // kgf/cm3, kgf/cm2 or kN/m3, kN/m2
    return height + 1250;
}

void WriteLoadSharing(CribRun& run)
{
    const ResultReportData& rd = run.Data;
    PrnRtn& out = run.Out;
    std::string sentence;
    // rdWCode matters just for share code 1. A pair not listed leaves the sentence empty, and the
    // page is still printed.
    switch (rd.rdShareCode) {
    case 1:
        if (rd.rdWCode == 3)
            sentence = "縦梁と横梁を別々に検討し、作用荷重は１方向の梁で負担する。";
        else if (rd.rdWCode == 4)
            sentence = "縦梁と横梁を別々に検討し、作用荷重は２方向の梁で負担する。";
        else if (rd.rdWCode == 1 || rd.rdWCode == 2)
            sentence = "作用荷重は梁長で均等に負担する。";
        break;
    case 2:
        sentence = "作用荷重は縦梁（１方向）で負担する。";
        break;
    case 3:
        sentence = "作用荷重は横梁（１方向）で負担する。";
        break;
    default:
        break;
    }
    cfd::Start(run, "H111", 0, 0);
    out.SetTextField("ブロック", "十字ブロック");
    out.SetTextField("負担1", sentence);
    out.SetImageField("荷重図", run.State.FormPath + kLoadSharingFigure);
    out.EndPage(0);
    // The check items share the sheet with H111, so the page break waits until they are written.
    prnNori::Write113(run, 11500);
    out.PageBreak();
}

void WriteDesignLoads(CribRun& run)
{
    const ResultReportData& rd = run.Data;
    PrnRtn& out = run.Out;
    const bool corrected = rd.rdHoseiCode != 1;
    const bool doubleBars = rd.rdRebarCode == 2;
    // Numbered as the summary forms are: 1 and 3 have a section per direction, 2 and 4 one
    // section. A corrected force with double bars and one section gives J121e_4.
    const char* suffix = rd.rdSectionCode == 2 ? (doubleBars ? "_3" : "_1") : (doubleBars ? "_4" : "_2");
    cfd::Start(run, std::string(corrected ? "J121e" : "J121") + suffix, 0, 0);
    out.SetUnitNumField("Td", rd.rdTd, "##0.00", "###0.0");
    if (corrected) {
        out.SetNumField("ζ", rd.rdHoseiH, "#0.0");
        out.SetNumField("φ", rd.rdHoseiV, "#0.0");
        out.SetUnitNumField("Tddash", rd.rdTdDash, "##0.00", "###0.0");
    }
    out.SetNumField("L1", rd.rdLen1, "0.00");
    out.SetNumField("l1a", rd.rdL1a, "0.00");
    out.SetNumField("l1b", rd.rdL1b, "0.00");
    out.SetNumField("L2", rd.rdLen2, "0.00");
    out.SetNumField("l2a", rd.rdL2a, "0.00");
    out.SetNumField("l2b", rd.rdL2b, "0.00");
    cfd::SetSections(run, "###0   ");
    out.SetUnitLabelField("（tf／本）");
    out.SetEllField("エル");
    out.EndPage(0);
    out.PageBreak();
}

void WriteBearingCheck(CribRun& run)
{
    const ResultReportData& rd = run.Data;
    PrnRtn& out = run.Out;
    const bool corrected = rd.rdHoseiCode != 1;
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    cfd::Start(run, rd.rdSectionCode == 1 ? "J131_3" : "J131_4", 0, 0);
    out.SetTextField("Td名", corrected ? "Td'" : "Td");
    out.SetUnitNumField("Td", corrected ? rd.rdTdDash : rd.rdTd, "##0.00", "###0.0");
    out.SetUnitNumField("qa_1", rd.rdSiji, "##0.0  ", "###0    ");
    out.SetNumField("L1_1", rd.rdLen1, "0.00 ");
    out.SetNumField("L2_1", rd.rdLen2, "0.00 ");
    out.SetUnitNumField("qa_2", rd.rdSiji, "##0.0", "###0");
    out.SetNumField("L1_2", rd.rdLen1, "0.00");
    out.SetNumField("L2_2", rd.rdLen2, "0.00");
    if (rd.rdSectionCode == 1) {
        // Divided by 1000 to stand in metres beside the lengths: 800 prints as 0.800.
        out.SetNumField("b", rd.rdB[1] / 1000.0, "0.000");
    } else {
        out.SetNumField("b1", rd.rdB[1] / 1000.0, "0.000");
        out.SetNumField("b2", rd.rdB[2] / 1000.0, "0.000");
    }
    out.SetNumField("A", rd.rdSekimen, "#0.00");
    out.SetUnitNumField("q", rd.rdQ, "##0.0", "###0");
    // Just a strictly greater pressure fails: 200 against 200 prints ≦ and OK.
    const bool over = rd.rdQ > rd.rdSiji;
    out.SetTextField("比較1", over ? "＞" : "≦");
    out.SetTextField("判定1", over ? "OUT" : "OK");
    out.SetUnitLabelField("（tf／m");
    out.EndPage(0);
    out.PageBreak();
}

} // namespace tarvek::reaction::bodyreports::basCross
