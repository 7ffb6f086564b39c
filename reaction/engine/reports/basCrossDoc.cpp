// The cross block's Word report: the title chapter with the dimension page,
// the cross block's own chapters and the crib-frame and flat-plate chapters
// in between, each failure stopped with the page that failed.

#include "reaction/engine/reports/basCrossDoc.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/PrnNoriDocEntry.h"
#include "reaction/engine/reports/PrnNoriPlates.h"
#include "reaction/engine/reports/WordUnits.h"
#include "reaction/engine/reports/basCross.h"
#include "reaction/engine/reports/basHei.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace tarvek::reaction::bodyreports::basCrossDoc {

namespace cross_doc_detail {

std::size_t ShareSlot(const ResultReportData& rd)
{
    // Kept signed, so that share code 0 becomes -1 and is refused, as is 4, which becomes 3.
    const int k = rd.rdShareCode - 1;
    if (k < 0 || k > 2)
        throw VbError(VbError::kInvalidArgument, "計算する梁の指定が正しくありません。");
    return static_cast<std::size_t>(k);
}

// A template the document could not take stops the report: a report with a
// page left out must not be delivered as if whole.
void Insert(PrnRtnDoc& out, const std::string& file)
{
    if (!out.InsertWordTemplate(file))
        throw VbError(VbError::kFileNotFound, "テンプレート「" + file + "」を挿入できませんでした。");
}

// Runs one page or chapter; a failure inside it is rethrown naming it, so
// the message shows where the report stopped (the driver then saves
// nothing).
template <class Write> void OnPage(std::string_view page, Write write)
{
    try {
        write();
    } catch (const VbError& e) {
        // The number of the first error is kept, so a missing template still reports kFileNotFound
        // under the page's name. Other standard exceptions carry no such number and come out as
        // kInvalidArgument; anything not derived from std::exception passes through unchanged.
        throw VbError(e.number(),
                      "十字ブロックの報告書の「" + std::string(page) + "」を出力できませんでした。" + e.what());
    } catch (const std::exception& e) {
        throw VbError(VbError::kInvalidArgument,
                      "十字ブロックの報告書の「" + std::string(page) + "」を出力できませんでした。" + e.what());
    }
}

void SetSections(PrnRtnDoc& out, const ResultReportData& rd, bool all)
{
    // The dimension page passes true and goes through SetWordNumAll, WriteJ121 passes false and
    // goes through SetWordNum. The number picture is the same either way, so both pages show whole
    // numbers.
    const auto set = [&](const std::string& name, double value) {
        if (all)
            out.SetWordNumAll(name, value, "###0");
        else
            out.SetWordNum(name, value, "###0");
    };
    const bool doubleBars = rd.rdRebarCode == 2;
    // The field names must agree with the template, which the callers choose by the same section
    // and rebar tests: h1 and h2 for code 2, a plain h otherwise, and the dash fields just with
    // double bars.
    if (rd.rdSectionCode == 2) {
        for (std::size_t i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            set("h" + n, rd.rdH[i]);
            set("b" + n, rd.rdB[i]);
            set("d" + n, rd.rdD[i]);
            if (doubleBars)
                set("d" + n + "dash", rd.rdDc[i]);
        }
    } else {
        const std::size_t k = ShareSlot(rd);
        set("h", rd.rdH[k]);
        set("b", rd.rdB[k]);
        set("d", rd.rdD[k]);
        if (doubleBars)
            set("ddash", rd.rdDc[k]);
    }
}

void WriteJJ100(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    static constexpr const char* kTemplates[2][2] = {{"JJ100_1T_2.doc", "JJ100_1T_1.doc"},
                                                     {"JJ100_1T_4.doc", "JJ100_1T_3.doc"}};
    // Rows go by rebar, columns by section code: double bars with a section per direction give
    // JJ100_1T_3.doc. The name is picked outside the lambda because OnPage needs it for the error
    // text.
    const std::string file = kTemplates[rd.rdRebarCode == 2 ? 1 : 0][rd.rdSectionCode == 2 ? 1 : 0];
    OnPage(file, [&] {
        // The fields come with the template, so the insert stands first here and in the page
        // writers below.
        Insert(out, file);
        basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::BareForce});
        out.SetWordNumAll("Td", rd.rdTd, "###0.0");
        out.SetWordNumAll("上", rd.rdL1a, "0.00");
        out.SetWordNumAll("下", rd.rdL1b, "0.00");
        out.SetWordNumAll("左", rd.rdL2a, "0.00");
        out.SetWordNumAll("右", rd.rdL2b, "0.00");
        SetSections(out, rd, true);
    });
    if (rd.rdStructCode == 2) {
        // Closes the dimension block before the constants are appended. The block left open at the
        // end, whichever template it is, is closed by PrintCrossBlockReport.
        out.CloseBlock(1);
        OnPage("JJ100_1S.doc", [&] { WriteJJ100_1S(out, state, rd); });
    }
}

void WriteH111(PrnRtnDoc& out, const ResultReportData& rd, CribFrameDoc& doc)
{
    OnPage("H111.doc", [&] {
        Insert(out, "H111.doc");
        out.SetWordFieldAll("ブロック", "十字ブロック");
        // By its name: the pictures stand beside the templates.
        out.SetWordPicture("荷重図", basCross::kLoadSharingFigure, 150, 55);
        std::string sentence;
        // Share code 1 needs rdWCode as well to pick the sentence; codes 2 and 3 do not. A
        // combination not listed here fills the field with an empty text.
        switch (rd.rdShareCode) {
        case 1:
            if (rd.rdWCode == 1 || rd.rdWCode == 2)
                sentence = "作用荷重は梁長で均等に負担する。";
            else if (rd.rdWCode == 3)
                sentence = "縦梁と横梁を別々に検討し、作用荷重は1方向の梁で負担する。";
            else if (rd.rdWCode == 4)
                sentence = "縦梁と横梁を別々に検討し、作用荷重は2方向の梁で負担する。";
            break;
        case 2:
            sentence = "作用荷重は縦梁(1方向)で負担する。";
            break;
        case 3:
            sentence = "作用荷重は横梁(1方向)で負担する。";
            break;
        default:
            break;
        }
        out.SetWordField("負担1", sentence);
    });
    // Wrapped apart from H111, so a failure in the check items is reported under N113.doc. The two
    // go out before the one NewPage.
    OnPage("N113.doc", [&] { doc.WriteCheckItems(true); });
    out.NewPage();
}

void WriteJ121(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    // Value 2 marks a corrected anchor force; it picks the J121e template and, with it, the three
    // extra fields. With single bars and a section per direction the file is J121e_1.doc.
    const bool corrected = rd.rdHoseiCode == 2;
    const bool doubleBars = rd.rdRebarCode == 2;
    const char* suffix = rd.rdSectionCode == 2 ? (doubleBars ? "_3" : "_1") : (doubleBars ? "_4" : "_2");
    const std::string file = std::string(corrected ? "J121e" : "J121") + suffix + ".doc";
    OnPage(file, [&] {
        Insert(out, file);
        basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::ForcePerAnchor});
        out.SetWordNumAll("Td", rd.rdTd, "###0.0");
        if (corrected) {
            out.SetWordNumAll("ζ", rd.rdHoseiH, "#0.0");
            out.SetWordNumAll("φ", rd.rdHoseiV, "#0.0");
            out.SetWordNumAll("Tddash", rd.rdTdDash, "###0.0");
        }
        out.SetWordNum("L1", rd.rdLen1, "0.00");
        out.SetWordNum("l1a", rd.rdL1a, "0.00");
        out.SetWordNum("l1b", rd.rdL1b, "0.00");
        out.SetWordNum("L2", rd.rdLen2, "0.00");
        out.SetWordNum("l2a", rd.rdL2a, "0.00");
        out.SetWordNum("l2b", rd.rdL2b, "0.00");
        SetSections(out, rd, false);
    });
    out.NewPage();
}

void WriteJ131(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    const std::string file = rd.rdSectionCode == 1 ? "J131_3.doc" : "J131_4.doc";
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    const bool corrected = rd.rdHoseiCode == 2;
    OnPage(file, [&] {
        Insert(out, file);
        basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::Pressure});
        out.SetWordFieldAll("Td名", corrected ? "Td'" : "Td");
        // This choice and the one for the name above must stay on the same flag, or a corrected
        // force would stand under the plain name.
        out.SetWordNumAll("Td", corrected ? rd.rdTdDash : rd.rdTd, "###0.0");
        out.SetWordNum("qa_1", rd.rdSiji, "###0");
        out.SetWordNum("qa_2", rd.rdSiji, "###0");
        out.SetWordNum("L1_1", rd.rdLen1, "0.00");
        out.SetWordNum("L1_2", rd.rdLen1, "0.00");
        out.SetWordNum("L2_1", rd.rdLen2, "0.00");
        out.SetWordNum("L2_2", rd.rdLen2, "0.00");
        if (rd.rdSectionCode == 1) {
            // Scaled from millimetres to metres: 1200 prints as 1.200.
            out.SetWordNumAll("b", rd.rdB[1] / 1000.0, "0.000");
        } else {
            out.SetWordNumAll("b1", rd.rdB[1] / 1000.0, "0.000");
            out.SetWordNumAll("b2", rd.rdB[2] / 1000.0, "0.000");
        }
        out.SetWordNumAll("A", rd.rdSekimen, "#0.00");
        out.SetWordNumAll("q", rd.rdQ, "###0");
        // Equality passes. The stored values are compared, not the printed ones, so 200.4 against
        // 200 gives OUT although both print as 200.
        const bool within = rd.rdQ <= rd.rdSiji;
        out.SetWordField("比較1", within ? "≦" : "＞");
        out.SetWordField("判定1", within ? "OK" : "OUT");
    });
    out.NewPage();
}

} // namespace cross_doc_detail

namespace cdd = cross_doc_detail;

void WriteJJ100_1S(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    // There is no OnPage in this function, so the caller has to wrap the call for an error to name
    // the page.
    cdd::Insert(out, "JJ100_1S.doc");
    const bool gravity = state.Gravitational();
    out.SetWordNumAll("K", rd.rdJiban, "###0.0");
    // The stored numbers are not rescaled here, so the exponent texts must fit the unit system
    // they are held in. A stored K of 5.0 reads 5.0×10 with exponent 4 in SI and plain 5.0 in
    // gravitational units.
    out.SetWordField("フィールド", gravity ? "" : "×10");
    out.SetWordField("乗", gravity ? "" : "4");
    out.SetWordNumAll("E", rd.rdHariDan, "#0.0");
    out.SetWordFieldAll("Eべき乗", gravity ? "5" : "7");
    basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::BareModulus});
}

void PrintCrossBlockReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink&)
{
    CrossDocRun run;
    run.Common = CommonPagesValuesOf(lib);
    run.Settings = PrnNoriDocReport::CribDocSettingsOf(lib, state);
    run.AutoRebarText = lib.SelectTekkin;
    run.PrintPageNumbers = lib.IsPrintPageNo;
    // Owned here and lent by reference to the overload below, so it must live until the report is
    // finished.
    const auto flatPlate = FlatPlateDocPagesOf(out, state, lib);
    PrintCrossBlockReport(out, state, lib.ReportData, run, *flatPlate);
}

// Puts the title, dimensions and common rows first, then ends with the list or goes on through the
// chapters. The pages run under OnPage, here or inside their writer, so the first failure leaves
// by an exception and later pages are not attempted.
void PrintCrossBlockReport(PrnRtnDoc& out, ReportState& state, const ResultReportData& rd, const CrossDocRun& run,
                           CrossFlatPlateDocPages& flatPlate)
{
    state.BodyName = "十字ブロック";
    state.PlateName = "独立板";
    // A load sharing the report cannot place stops it before any page.
    const std::size_t slot = cdd::ShareSlot(rd);
    // Slots 0 and 1 read the first arrangement, slot 2 the second. For a report a blank stirrup
    // name turns the rows off; any other print kind keeps them on.
    state.PrintStirrup =
        state.PrintKind != 1 || !tarvek::text::IsBlankText(rd.PrnHaikin[slot == 2 ? 1 : 0].Chosen.StirrupName) ? 1 : 0;
    state.PrintPageNo = run.PrintPageNumbers ? -1 : 0;

    CribFrameDoc doc(out, state, rd, run.Settings);
    const bool report = state.PrintKind == 1;
    cdd::OnPage("表紙", [&] {
        PrnCommonDoc::WriteTitlePage(out, run.Common,
                                     report ? "十字ブロック工の設計計算報告書" : "十字ブロック工の設計計算一覧表", "");
    });
    cdd::WriteJJ100(out, state, rd);
    // Closes whichever block WriteJJ100 left open, so that the common rows follow it.
    out.CloseBlock(1);
    cdd::OnPage("F100_2.doc", [&] { PrnCommonDoc::WriteF100_2(out, state, run.Common); });
    cdd::OnPage("F100_3.doc", [&] { PrnCommonDoc::WriteF100_3(out, state, run.Common); });
    if (report)
        cdd::OnPage("F100_4.doc", [&] { PrnCommonDoc::WriteF100_4(out, state, run.Common); });
    out.NewPage();
    // The list ends here, before chapter numbers are given out.
    if (!report) {
        cdd::OnPage("一覧表", [&] { doc.WriteList(); });
        return;
    }

    const bool beamModel = rd.rdStructCode == 1;
    if (beamModel)
        cdd::WriteH111(out, rd, doc);
    else
        cdd::OnPage("設計条件", [&] { doc.WriteDesignPolicy(); });
    cdd::WriteJ121(out, state, rd);
    cdd::OnPage("N123.doc", [&] { doc.WriteAllowableStresses(); });
    if (!beamModel)
        cdd::OnPage("地盤の設計条件", [&] { doc.WriteGroundReaction(); });
    const bool bearing = rd.rdIsSiji == -1;
    if (bearing)
        cdd::WriteJ131(out, state, rd);
    // With a bearing page, an elastic-floor report gives 4 to the loads and moments, 5 to the
    // section check and, when both apply, 6 and 7 to the last two chapters.
    state.ChapterNo = bearing ? 4 : 3;
    if (beamModel) {
        cdd::OnPage("作用荷重", [&] { flatPlate.WriteH142(); });
        ++state.ChapterNo;
        cdd::OnPage("最大曲げモーメントとせん断力", [&] { flatPlate.WriteH1431(); });
        // Share code 1 computes both directions, so their forces follow in the chapter already
        // open. The governing-forces page is added just when the two directions share one section.
        if (rd.rdShareCode == 1) {
            cdd::OnPage("２方向の断面力", [&] { flatPlate.WriteH1432(); });
            if (rd.rdSectionCode == 1)
                cdd::OnPage("N142_5.doc", [&] { doc.WriteGoverningForces(3); });
        }
    } else {
        cdd::OnPage("作用荷重", [&] { doc.WriteElasticLoads(); });
        cdd::OnPage("曲げモーメントとせん断力", [&] { doc.WriteMomentShear(); });
    }
    ++state.ChapterNo;
    cdd::OnPage("断面の照査", [&] { doc.WriteSectionCheck(); });
    // The plate code is passed one lower, so code 4 goes in as 3. The number is raised only when
    // the chapter is written, which keeps the numbering without gaps.
    if (BearingChapterApplies(rd.AutomaticPrint, static_cast<std::int16_t>(rd.rdPlateCode - 1), rd.rdPIsCalc)) {
        ++state.ChapterNo;
        cdd::OnPage("支圧応力度", [&] { doc.WritePunchingShear(); });
    }
    // Tested separately from the chapter above, so the number it takes depends on whether that one
    // was written.
    if (AnchorPlateChapterApplies(run.AutoRebarText, rd.rdPIsCalc)) {
        ++state.ChapterNo;
        cdd::OnPage("支圧板", [&] { doc.WritePlateChapter(); });
    }
    // Comes last, when the pages are all in the document; a page that failed has thrown before
    // this point.
    if (state.PrintPageNo == -1)
        out.SetPageNumbers(1, 0);
}

} // namespace tarvek::reaction::bodyreports::basCrossDoc
