// The flat plate block's report in Word: the same pages and order as on page
// forms, each page a template of the same name whose placeholders take the
// values in one picture (the SI one) whatever the unit system; the shared
// crib-frame chapters come from the Word crib-frame report.

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/PrnNoriDoc.h"
#include "reaction/engine/reports/PrnNoriDocEntry.h"
#include "reaction/engine/reports/ReportValues.h"
#include "reaction/engine/reports/basCrossDoc.h"
#include "reaction/engine/reports/basHei.h"

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace tarvek::reaction::bodyreports::basHeiDoc {

namespace hei_doc_detail {

// Gives the anchor load the checks work with: rdTd when rdHoseiCode is 1, rdTdDash for any other
// code. SetTdAll and WriteLoads choose the printed name by the same test, so the symbol and the
// number beside it stay a pair; a change to the rule has to be made in all three.
double AppliedTd(const ResultReportData& rd)
{
    return rd.rdHoseiCode == 1 ? rd.rdTd : rd.rdTdDash;
}

// Fills name and value wherever they recur on the page, for templates that repeat the load in
// formula and result. One decimal, as on the other pages that print Td.
void SetTdAll(PrnRtnDoc& out, const ResultReportData& rd)
{
    out.SetWordFieldAll("Td名", rd.rdHoseiCode == 1 ? "Td" : "Td'");
    out.SetWordNumAll("Td", AppliedTd(rd), "###0.0");
}

// Writes a number without padding or trailing zeros, for use inside a sentence: 1250 mm / 1000
// gives "1.25", 1000 mm gives "1". Fifteen significant digits also hide the binary remainder of
// the division.
std::string PlainNumber(double value)
{
    // The longest text %.15g can give (sign, 15 digits, point, three-digit exponent) is 22
    // characters, so 32 leaves room for the terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// One page or chapter of the report: an error names the page it stopped on,
// so the user learns which page failed and nothing is saved.
void Step(const std::string& page, const std::function<void()>& write)
{
    // Only what runs inside `write` gets the page's name. Arguments of the Step call, such as a
    // page name worked out by LoadPage, are evaluated before this try, so an error there passes on
    // without the prefix.
    try {
        write();
    } catch (const VbError& e) {
        // A VbError keeps its own number and gains only the page's name in front; other standard
        // exceptions carry no number and become error 5 below.
        throw VbError(e.number(), page + "の出力中にエラーが発生しました。" + e.what());
    } catch (const std::exception& e) {
        throw VbError(5, page + "の出力中にエラーが発生しました。" + e.what());
    }
}

} // namespace hei_doc_detail

namespace hdd = hei_doc_detail;
using Unit = WordUnit;

// The template goes in first because the fields filled afterwards are its placeholders; the other
// page writers keep the same order. Block sizes print in whole mm, the four overhangs in m.
void WriteSummaryForm(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    out.InsertWordTemplate(basHeiPages::SummaryForm(rd) + ".doc");
    SetWordUnits(out, state, {Unit::ForcePerAnchor});
    SetWordFigure(out, state, "形状図",
                  BlockSizesFigure(basHei::SummaryFigureOf(rd), basHei::kSummaryWordFigureWidth,
                                   basHei::kSummaryWordFigureHeight));
    out.SetWordNum("Td", rd.rdTd, "###0.0");
    out.SetWordNum("b", rd.rdBlockB, "###0");
    out.SetWordNum("h", rd.rdBlockH, "###0");
    // Depths come from index 1, the first direction, as the sketch's section does when the two
    // directions differ.
    out.SetWordNum("d", rd.rdD[1], "###0");
    if (rd.rdRebarCode != 1)
        out.SetWordNum("d'", rd.rdDc[1], "###0");
    out.SetWordNum("縦上", rd.rdL1a, "0.00");
    out.SetWordNum("縦下", rd.rdL1b, "0.00");
    out.SetWordNum("横左", rd.rdL2a, "0.00");
    out.SetWordNum("横右", rd.rdL2b, "0.00");
    // The summary's fields are all filled before its block is closed and the ground constants
    // follow. The block open on return is left to the caller, which closes it before the common
    // pages.
    if (rd.rdStructCode == 2) {
        out.CloseBlock(1);
        basCrossDoc::WriteJJ100_1S(out, state, rd);
    }
}

// Ends without a page break: the driver puts the check items under it and breaks the page itself.
void WriteLoadSharingPage(PrnRtnDoc& out, const ResultReportData& rd)
{
    out.InsertWordTemplate("H111.doc");
    out.SetWordFieldAll("ブロック", "平板ブロック");
    out.SetWordField("負担1", basHeiPages::LoadSharingText(rd, true));
    // By its name: the pictures stand beside the templates.
    out.SetWordPicture("荷重図", basHeiPages::kLoadSharingFigure, 150, 55);
}

void WriteDesignLoads(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    out.InsertWordTemplate(basHeiPages::DesignLoadsPage(rd) + ".doc");
    SetWordUnits(out, state, {Unit::ForcePerAnchor});
    out.SetWordNum("Td", rd.rdTd, "###0.0");
    // Td is printed in either case; the corrected load and its two factors are filled only for
    // code 2, the case that has them.
    if (rd.rdHoseiCode == 2) {
        out.SetWordNum("Td'", rd.rdTdDash, "###0.0");
        out.SetWordNumAll("γ", rd.rdHoseiH, "#0.0");
        out.SetWordNumAll("φ", rd.rdHoseiV, "#0.0");
    }
    out.SetWordNum("l1", rd.rdLen1, "0.00");
    out.SetWordNum("l1a", rd.rdL1a, "0.00");
    out.SetWordNum("l1b", rd.rdL1b, "0.00");
    out.SetWordNum("l2", rd.rdLen2, "0.00");
    out.SetWordNum("l2a", rd.rdL2a, "0.00");
    out.SetWordNum("l2b", rd.rdL2b, "0.00");
    out.SetWordNum("h", rd.rdBlockH, "###0");
    out.SetWordNum("d", rd.rdD[1], "###0");
    if (rd.rdRebarCode != 1)
        out.SetWordNum("d'", rd.rdDc[1], "###0");
    out.SetWordNum("u", rd.rdShiatsu2, "###0");
    out.NewPage();
}

void WriteAllowableStresses(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd,
                            const std::string& prefix)
{
    // The last section of the chapter of the sizes: under them when it fits.
    out.ContinueWhenFits();
    out.InsertWordTemplate("H124.doc");
    SetWordUnits(out, state, {Unit::Stress});
    out.SetWordField("許容応力度", prefix + "　許容応力度");
    out.SetWordNum("σck", rd.rdSigmaCk, "#0.0");
    out.SetWordNum("σca", rd.rdSigmaCa, "#0.0");
    out.SetWordNum("τca", rd.rdTauCa, "0.000");
    out.SetWordNum("τpa", rd.rdKyoyou4, "0.000");
    out.SetWordNum("τoa", rd.rdTauOa, "0.00");
    out.SetWordNum("σsa", rd.rdSigmaSa, "##0.0");
    out.NewPage();
}

// Takes no number from ChapterNo; the driver sets the counter to the chapter after this one once
// it returns.
void WriteBearingCheck(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    out.InsertWordTemplate("H131_2.doc");
    SetWordUnits(out, state, {Unit::ForcePerAnchor, Unit::Pressure});
    hdd::SetTdAll(out, rd);
    out.SetWordNumAll("qa", rd.rdSiji, "###0");
    out.SetWordNumAll("l1", rd.rdLen1, "0.00");
    out.SetWordNumAll("l2", rd.rdLen2, "0.00");
    out.SetWordNumAll("A", rd.rdSekimen, "##0.00");
    out.SetWordNum("q", rd.rdQ, "###0");
    // Equality passes: q = 200 against qa = 200 gives "≦" and "OK". The test uses the unrounded
    // values while the page shows whole numbers, so q = 200.3 prints as 200 and still gives "＞"
    // and "OUT".
    const bool over = rd.rdQ > rd.rdSiji;
    out.SetWordField("比較1", over ? "＞" : "≦");
    out.SetWordField("OK1", over ? "OUT" : "OK");
    out.NewPage();
}

// The code is checked before anything is inserted, so a formula without a page throws with the
// document untouched by this chapter.
void WriteVirtualBeamWidth(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    const std::string page = basHeiPages::VirtualBeamWidthPage(rd);
    basHeiPages::CheckVirtualBeamWidthPage(rd, page + ".doc");
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    out.InsertWordTemplate(page + ".doc");
    out.SetWordField("章題", std::to_string(state.ChapterNo) + "．仮想梁幅");
    // The block data is in mm and the formula is printed in m, hence the divisions by 1000: 250 mm
    // becomes "0.250".
    out.SetWordNum("u", rd.rdShiatsu2 / 1000.0, "0.000");
    out.SetWordNum("d", rd.rdD[1] / 1000.0, "0.000");
    out.SetWordNum("b", rd.rdVirtualBeamWidth / 1000.0, "0.000");
    out.SetWordNum("h", rd.rdBlockH / 1000.0, "0.000");
    // The sentence appears only when rdB[0] and the width in use differ, and it names the block's
    // width: 1250 mm reads "1.25 (m)とする". When they are equal an empty text is set, so the
    // placeholder does not stay on the page.
    out.SetWordField("仮想梁幅", rd.rdB[0] != rd.rdVirtualBeamWidth
                                     ? "しかしながら、仮想梁幅は形状寸法に制限を受けるため " +
                                           hdd::PlainNumber(rd.rdBlockB / 1000.0) + " (m)とする。"
                                     : std::string());
    out.NewPage();
}

// LoadPage runs first, so a case without a load form throws before a template is inserted.
// `bodyCode` changes only the extra heading template and the body's name; the load values are
// taken the same way for each body.
void WriteLoads(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd, int bodyCode)
{
    const std::string page = basHeiPages::LoadPage(rd);
    const std::string ch = std::to_string(state.ChapterNo);
    // A short chapter: on the sheet before when it fits there (the cross
    // block's stood alone on a sheet a fifth full).
    out.ContinueWhenFits();
    if (bodyCode == 4) {
        // The load page below carries the chapter's heading itself: the
        // heading template stays empty, else the heading would print twice.
        out.InsertWordTemplate("Header2.doc");
        out.SetWordField("Setu", "");
    }
    out.InsertWordTemplate(page + ".doc");
    SetWordUnits(out, state, {Unit::ForcePerAnchor, Unit::LineLoad});
    out.SetWordField("章題", ch + "．最大曲げモーメント・最大せん断力の計算");
    out.SetWordFieldAll("Td名", rd.rdHoseiCode == 1 ? "Td" : "Td'");
    out.SetWordNum("Td", hdd::AppliedTd(rd), "###0.0");
    out.SetWordField("作用荷重", ch + ".1　作用荷重");
    // A code other than 3, 4 or 5 leaves the name blank rather than throwing.
    out.SetWordField("ブロック", bodyCode == 3   ? "平板ブロック"
                                 : bodyCode == 4 ? "十字ブロック"
                                 : bodyCode == 5 ? "連続板"
                                                 : "");
    out.SetWordNumAll("lh", rd.rdLen1, "0.00");
    out.SetWordNumAll("lw", rd.rdLen2, "0.00");
    out.SetWordNum("b", rd.rdBlockB / 1000.0, "0.000");
    out.SetWordNum("w1", rd.rdW1, "###0.00");
    out.SetWordNum("w2", rd.rdW2, "###0.00");
    out.NewPage();
}

// Writes the chapter's section .1 for one beam: the horizontal one (direction 2) when rdShareCode
// is 3, else the vertical one (direction 1). For a load on both directions WriteMaxForces2 adds
// section .2 under the same chapter number.
void WriteMaxForces1(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    const bool dir2 = rd.rdShareCode == 3;
    out.InsertWordTemplate(basHeiPages::MaxForces1Page(rd) + ".doc");
    SetWordUnits(out, state, {Unit::LineLoad, Unit::Moment, Unit::Force});
    const std::string ch = std::to_string(state.ChapterNo);
    out.SetWordField("章題", ch + "．最大曲げモーメント・最大せん断力");
    out.SetWordField("節題", ch + ".1　" + (dir2 ? "横梁" : "縦梁") + "の最大曲げモーメント・最大せん断力");
    // rdMmax and rdSmax are indexed by direction, 1 or 2, not from 0. The "A" fields take the beam
    // this page is about; Mmax1 to Smax2 further down take both directions whichever beam it is.
    out.SetWordNum("MmaxA", rd.rdMmax[dir2 ? 2 : 1], "###0.00");
    out.SetWordNum("SmaxA", rd.rdSmax[dir2 ? 2 : 1], "###0.00");
    const basHeiPages::Overhang o = basHeiPages::LongerOverhang(rd, dir2 ? 2 : 1, true);
    // The placeholder's name follows the direction, but its value is the longer overhang, which
    // may be the b-side; LsoeA carries the matching label.
    out.SetWordNumAll(dir2 ? "l2a" : "l1a", o.Length, "#0.00");
    out.SetWordFieldAll("LsoeA", o.Label);
    out.SetWordNumAll("w1", rd.rdW1, "###0.00");
    out.SetWordNumAll("w2", rd.rdW2, "###0.00");
    out.SetWordNum("Mmax1", rd.rdMmax[1], "###0.00");
    out.SetWordNum("Smax1", rd.rdSmax[1], "###0.00");
    out.SetWordNum("Mmax2", rd.rdMmax[2], "###0.00");
    out.SetWordNum("Smax2", rd.rdSmax[2], "###0.00");
    out.SetWordNumAll("xm", rd.rdXm, "0.000");
    // At xm = 0 the value prints as "0.000" with no rule in front of it.
    if (rd.rdXm != 0)
        out.SetWordField("xm式", basHeiPages::MomentPositionRule(rd));
    // rdXs is indexed by share code less one, unlike rdMmax: share 3 reads rdXs[2]. A code outside
    // 1 to 3 falls back to the first entry instead of reading past the array; the flat plate
    // driver has already thrown for such a code, but this page can be called from elsewhere.
    const int share = rd.rdShareCode >= 1 && rd.rdShareCode <= 3 ? rd.rdShareCode : 1;
    out.SetWordNumAll("xs", rd.rdXs[static_cast<std::size_t>(share - 1)], "0.000");
    out.NewPage();
}

// Direction 2 throughout, and rdXs[2], the entry WriteMaxForces1 reads for share 3. ChapterNo must
// still be the one section .1 was printed with.
void WriteMaxForces2(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd)
{
    // The chapter's second section: under its first when it fits.
    out.ContinueWhenFits();
    out.InsertWordTemplate(basHeiPages::MaxForces2Page(rd) + ".doc");
    SetWordUnits(out, state, {Unit::LineLoad, Unit::Moment, Unit::Force});
    out.SetWordField("節題", std::to_string(state.ChapterNo) + ".2　横梁の最大曲げモーメント・最大せん断力");
    out.SetWordNumAll("w2", rd.rdW2, "###0.00");
    const basHeiPages::Overhang o = basHeiPages::LongerOverhang(rd, 2, true);
    out.SetWordNumAll("l2a", o.Length, "#0.00");
    out.SetWordFieldAll("LsoeA", o.Label);
    out.SetWordNumAll("xm", rd.rdXm, "0.000");
    if (rd.rdXm != 0)
        out.SetWordField("xm式", basHeiPages::MomentPositionRule(rd));
    out.SetWordNum("MmaxA", rd.rdMmax[2], "###0.00");
    out.SetWordNum("Mmax2", rd.rdMmax[2], "###0.00");
    out.SetWordNum("SmaxA", rd.rdSmax[2], "###0.00");
    out.SetWordNum("Smax2", rd.rdSmax[2], "###0.00");
    out.SetWordNumAll("xs", rd.rdXs[2], "0.000");
    out.NewPage();
}

// Breaks the page before itself as well as after, so it does not share a sheet with whichever
// optional chapter came before.
void WritePunchingShear(PrnRtnDoc& out, const ReportState& state, const ResultReportData& rd, bool squarePlate,
                        const std::string& dataFolder)
{
    out.NewPage();
    out.InsertWordTemplate("H181.doc");
    SetWordUnits(out, state, {Unit::Stress, Unit::Length, Unit::BareSectionForce});
    const std::string ch = std::to_string(state.ChapterNo);
    out.SetWordField("節_1", ch + "．押し抜きせん断応力度");
    out.SetWordField("節_2", ch + ".1　検討条件");
    out.SetWordField("節_3", ch + ".2　検討結果");
    hdd::SetTdAll(out, rd);
    out.SetWordNum("umm", rd.rdShiatsu2, "###0");
    out.SetWordNum("dmm", rd.rdD[1], "###0");
    out.SetWordField("up_shiki1", basHeiPages::PerimeterFormula(squarePlate));
    // τp is worked in cm in gravitational units (kgf/cm2), in mm in SI.
    const bool cm = state.PrintUnit != 2;
    out.SetWordField("up_shiki2", basHeiPages::PerimeterWorked(rd, squarePlate, cm));
    out.SetWordNum("up_1", rd.rdOUp, "###0.0");
    out.SetWordNum("up_2", rd.rdOUp, "###0.0");
    // The effective depth follows the unit of the worked stress: 250 mm prints as "25.0" in cm, or
    // as "250" in SI.
    out.SetWordNum("dcm_1", cm ? rd.rdD[1] / 10.0 : rd.rdD[1], cm ? "##0.0" : "###0");
    out.SetWordNum("τp", rd.rdOTp, "0.000");
    out.SetWordNum("τpa", rd.rdKyoyou4, "0.000");
    const bool holds = basHeiPages::PunchingShearHolds(rd);
    out.SetWordField("比較1", holds ? "≦" : "＞");
    out.SetWordField("OK1", holds ? "OK" : "OUT");
    // The path is joined as it stands, so `dataFolder` has to end with its separator.
    out.SetWordPicture("Zu", dataFolder + (squarePlate ? "Form/OshinukiS.emf" : "Form/OshinukiC.emf"), 95, 70);
    out.NewPage();
}

// Runs the whole report or, for a PrintKind other than 1, the title part and the list. Cases that
// cannot be printed are refused before the first template goes in. ChapterNo is the one running
// count: each optional chapter raises it just before it is written, so a chapter left out leaves
// no gap.
void PrintFlatPlateBlockReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink&)
{
    const ResultReportData& rd = lib.ReportData;
    state.BodyName = "平板ブロック";
    state.PlateName = "独立板";
    const int share = rd.rdShareCode;
    // Has to come before the stirrup test, which indexes by share - 1.
    if (share < 1 || share > 3)
        throw VbError(5, "計算する梁の指定が正しくありません。");
    // 1 for the list in any case; for the report only when the stirrup result of the beam chosen
    // by the share code is not blank.
    state.PrintStirrup =
        state.PrintKind != 1 || !tarvek::text::IsBlankText(rd.rdResStirrup[static_cast<std::size_t>(share - 1)]) ? 1
                                                                                                                 : 0;
    state.PrintPageNo = lib.IsPrintPageNo ? -1 : 0;
    const bool report = state.PrintKind == 1;
    const bool beams = rd.rdStructCode == 1;
    // The pages are chosen first: a case without one writes nothing.
    if (report) {
        // Both calls serve only to throw early. LoadPage is asked just for the beam model, since
        // the elastic floor prints its loads through the crib chapters and needs no load form.
        basHeiPages::CheckVirtualBeamWidthPage(rd, basHeiPages::VirtualBeamWidthPage(rd) + ".doc");
        if (beams)
            (void)basHeiPages::LoadPage(rd);
    }

    // Its settings are drawn from `state` here, so the names and print flags above are set first.
    CribFrameDoc crib(out, static_cast<const ReportState&>(state), rd, PrnNoriDocReport::CribDocSettingsOf(lib, state));
    const CommonPagesValues common = CommonPagesValuesOf(lib);

    hdd::Step("表紙", [&] {
        PrnCommonDoc::WriteTitlePage(out, common,
                                     report ? "平板ブロックの設計計算報告書" : "平板ブロックの設計計算一覧表", "");
        WriteSummaryForm(out, state, rd);
        out.CloseBlock(1);
        PrnCommonDoc::WriteF100_2(out, state, common);
        PrnCommonDoc::WriteF100_3(out, state, common);
        if (report)
            PrnCommonDoc::WriteF100_4(out, state, common);
        out.NewPage();
    });
    // The list ends here: chapter counting and the page numbers at the end belong to the report
    // alone.
    if (!report) {
        hdd::Step("一覧表", [&] { crib.WriteList(); });
        return;
    }

    hdd::Step("設計条件", [&] {
        if (beams) {
            WriteLoadSharingPage(out, rd);
            crib.WriteCheckItems(true);
            out.NewPage();
        } else {
            crib.WriteDesignPolicy();
        }
        WriteDesignLoads(out, state, rd);
        WriteAllowableStresses(out, state, rd, "2.3");
        crib.WriteGroundReaction();
    });
    // Without the bearing check the virtual beam width becomes chapter 3 instead of 4 and later
    // chapters move up with it. For the beam model with the check: width 4, loads 5, maximum
    // forces 6, section check 7.
    if (rd.rdIsSiji == -1) {
        hdd::Step("H131_2", [&] { WriteBearingCheck(out, state, rd); });
        state.ChapterNo = 4;
    } else {
        state.ChapterNo = 3;
    }
    // The virtual beam width is a chapter of its own, the loads the next.
    hdd::Step(basHeiPages::VirtualBeamWidthPage(rd), [&] { WriteVirtualBeamWidth(out, state, rd); });
    ++state.ChapterNo;
    if (beams) {
        hdd::Step(basHeiPages::LoadPage(rd), [&] { WriteLoads(out, state, rd, 3); });
        ++state.ChapterNo;
        hdd::Step(basHeiPages::MaxForces1Page(rd), [&] { WriteMaxForces1(out, state, rd); });
        // No increment between the two sections: they print as .1 and .2 of one chapter, and the
        // count moves on only after the branch.
        if (share == 1) {
            hdd::Step(basHeiPages::MaxForces2Page(rd), [&] { WriteMaxForces2(out, state, rd); });
            if (rd.rdSectionCode == 1)
                hdd::Step("N142_5", [&] { crib.WriteGoverningForces(3); });
        }
    } else {
        // Loads and section forces run under one value of ChapterNo here, where the beam model
        // uses two, so the section check comes one number earlier.
        hdd::Step("作用荷重", [&] { crib.WriteElasticLoads(); });
        hdd::Step("断面力", [&] { crib.WriteMomentShear(); });
    }
    ++state.ChapterNo;
    hdd::Step("断面の検討", [&] { crib.WriteSectionCheck(); });
    const bool automatic = rd.AutomaticPrint;
    // Left out for plate code 4 when the plate is calculated (rdPIsCalc -1), and for automatic
    // printing whatever the plate. The plate chapter below does not look at `automatic`, so either
    // chapter can appear without the other.
    if (!automatic && (rd.rdPlateCode != 4 || rd.rdPIsCalc != -1)) {
        ++state.ChapterNo;
        hdd::Step("支圧板", [&] { crib.WritePunchingShear(); });
    }
    if (lib.SelectTekkin.empty() && rd.rdPIsCalc == -1) {
        ++state.ChapterNo;
        hdd::Step("アンカープレート", [&] { crib.WritePlateChapter(); });
    }
    if (!automatic) {
        ++state.ChapterNo;
        // PlateType 0 selects the square plate, which decides the perimeter formula, its worked
        // text and the picture together.
        hdd::Step("H181",
                  [&] { WritePunchingShear(out, state, rd, lib.Han2Inf.PlateType == 0, ReportDataFolder(lib)); });
    }
    // Done last, when the report's pages are all in the document.
    if (state.PrintPageNo == -1)
        out.SetPageNumbers(1, 0);
}

} // namespace tarvek::reaction::bodyreports::basHeiDoc
