// The continuous plate's report in Word: the same pages in the same order
// as on page forms, through the Word templates of the same names, with the
// crib frame's Word chapters and the blocks' Word pages where the page-form
// report borrows theirs. A failure anywhere stops the report with the page
// it failed on and why; the driver then saves nothing.

#include "reaction/engine/reports/basRen.h"

#include "common/TextTrim.h"
#include "common/VbError.h"
#include "reaction/engine/reports/CommonPagesSource.h"
#include "reaction/engine/reports/PrnCommon.h"
#include "reaction/engine/reports/PrnNoriDoc.h"
#include "reaction/engine/reports/PrnNoriDocEntry.h"
#include "reaction/engine/reports/ReportValues.h"
#include "reaction/engine/reports/basCrossDoc.h"
#include "reaction/engine/reports/basHei.h"

#include <exception>
#include <string_view>

namespace tarvek::reaction::bodyreports {

namespace plate_doc_detail {

// The flat plate block's Word pages and the cross block's elastic-floor
// constants on the library's state.
class StateBlockPagesDoc final : public PlateBorrowedPagesDoc {
public:
    // Holds references to the output, the state and the report data inside `lib`, so all three
    // must outlive this object. The plate shape and the data folder are settled at construction.
    StateBlockPagesDoc(PrnRtnDoc& out, const ReportState& state, const HanryokuState& lib)
        : out_(out), state_(state), rd_(lib.ReportData), squarePlate_(lib.Han2Inf.PlateType == 0),
          dataFolder_(ReportDataFolder(lib))
    {
    }
    void WriteAllowableStresses(const std::string& prefix) override
    {
        basHeiDoc::WriteAllowableStresses(out_, state_, rd_, prefix);
    }
    void WriteVirtualBeamWidth() override { basHeiDoc::WriteVirtualBeamWidth(out_, state_, rd_); }
    void WritePunchingShear() override { basHeiDoc::WritePunchingShear(out_, state_, rd_, squarePlate_, dataFolder_); }
    void WriteJJ100_1S() override { basCrossDoc::WriteJJ100_1S(out_, state_, rd_); }

private:
    PrnRtnDoc& out_;
    const ReportState& state_;
    const ResultReportData& rd_;
    bool squarePlate_;
    std::string dataFolder_;
};

// A page of this report's own: its template must be there, or the report
// would go on without it and look complete.
void Insert(PrnRtnDoc& out, const std::string& page)
{
    // A false return becomes an exception here, which the report below catches and rethrows with
    // the name of the page in progress. Pass the page name without its extension.
    if (!out.InsertWordTemplate(page + ".doc"))
        throw VbError(VbError::kFileNotFound, "テンプレート「" + page + ".doc」を挿入できませんでした。");
}

} // namespace plate_doc_detail

namespace pdd = plate_doc_detail;

namespace basRenDoc {

// The message sink is left unnamed because nothing is reported through it; a failure leaves as an
// exception. `blocks` is a local, which is enough because the report is finished when the inner
// call returns.
void PrintContinuousPlateReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib, MessageSink&)
{
    pdd::StateBlockPagesDoc blocks(out, state, lib);
    PrintContinuousPlateReport(out, state, lib, blocks);
}

// Unlike the page-form version it takes and returns no offset, since the Word pages are inserted
// one after another. The beam model returns after its single template; the elastic floor goes on
// to the cross block's page.
void WriteSummaryForm(PrnRtnDoc& out, const ReportState& state, const ResultReportData& d,
                      PlateBorrowedPagesDoc& borrowed)
{
    const bool doubleBars = d.rdRebarCode != 1;
    if (d.rdStructCode == 1) {
        pdd::Insert(out, doubleBars ? "RR100_1T_2" : "RR100_1T_1");
        basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::Force});
        SetWordFigure(out, state, "形状図",
                      BlockSizesFigure(basRen::SummaryFigureOf(d), basRen::kSummaryWordFigureWidth,
                                       basRen::kSummaryWordFigureHeight));
        out.SetWordNumAll("l1n", d.rdSpanCount1, "#0");
        out.SetWordNumAll("l2n", d.rdSpanCount2, "#0");
        out.SetWordNumAll("l1", d.rdSpan1, "#0.00");
        out.SetWordNumAll("l2", d.rdSpan2, "#0.00");
        // One number format is given here, where the page form gives two. "###0.0" is the second
        // of that pair, and the unit text is set separately by SetWordUnits.
        out.SetWordNum("Td", d.rdTd, "###0.0");
        out.SetWordNum("b", d.rdBlockB, "###0");
        out.SetWordNum("h", d.rdBlockH, "###0");
        out.SetWordNum("d", d.rdD[1], "###0");
        // The field name has a plain apostrophe here, while the page form's field uses a
        // typographic one. The two names are not interchangeable; each must match its own
        // template.
        if (doubleBars)
            out.SetWordNum("d'", d.rdDc[1], "###0");
        out.SetWordNum("縦上", d.rdOverhangA1, "0.00");
        out.SetWordNum("縦下", d.rdOverhangB1, "0.00");
        out.SetWordNum("横左", d.rdOverhangA2, "0.00");
        out.SetWordNum("横右", d.rdOverhangB2, "0.00");
        return;
    }
    pdd::Insert(out, doubleBars ? "RR100_1S_2" : "RR100_1S_1");
    basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::Force});
    out.SetWordNumAll("l1", d.rdLength1, "#0.00");
    out.SetWordNumAll("l2", d.rdLength2, "#0.00");
    out.SetWordNum("Td", d.rdTd, "###0.0");
    out.SetWordNum("b", d.rdBlockB, "###0");
    out.SetWordNum("h", d.rdBlockH, "###0");
    out.SetWordNum("d", d.rdD[1], "###0");
    if (doubleBars)
        out.SetWordNum("d'", d.rdDc[1], "###0");
    // The plate's block is closed before the next template goes in. The caller closes one more
    // block after this function returns, which on this path comes after the cross block's page.
    out.CloseBlock(1);
    borrowed.WriteJJ100_1S();
}

// Uses the same form and sentences as the page-form report, passing each sentence through
// WordDigits. The offset that comes with them is not used, because the safety statement simply
// follows in the text.
void WriteLoadSharing(PrnRtnDoc& out, const ResultReportData& d, CribFrameDoc& crib)
{
    const PlateLoadSharing s = PlateLoadSharingOf(d);
    pdd::Insert(out, s.Form);
    // By its name: the pictures stand beside the templates.
    out.SetWordPicture("荷重図", s.Single ? "RenKajuu1.png" : "RenKajuu0.png", 150, s.Single ? 119 : 49);
    if (s.Single) {
        out.SetWordField("負担1", WordDigits(s.Sentences[0]));
    } else {
        // Fields without a sentence are still written, with empty text.
        for (std::size_t i = 0; i < s.Sentences.size(); ++i)
            out.SetWordField("荷重負担" + std::to_string(i + 1), WordDigits(s.Sentences[i]));
    }
    // The safety statement follows on the same page.
    crib.WriteCheckItems(true);
    out.NewPage();
}

// Fills the same four templates as the page-form version, chosen by the same two codes:
// rdHoseiCode 1 with rdRebarCode 1, for example, inserts R121_5, and the three correction fields
// are then skipped.
void WriteDesignLoads(PrnRtnDoc& out, const ReportState& state, const ResultReportData& d)
{
    const bool corrected = d.rdHoseiCode == 2;
    const bool single = d.rdRebarCode == 1;
    pdd::Insert(out, corrected ? (single ? "R121_1" : "R121_3") : (single ? "R121_5" : "R121_7"));
    basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::ForcePerAnchor});
    out.SetWordNumAll("Td", d.rdTd, "###0.0");
    if (corrected) {
        out.SetWordNumAll("γ", d.rdHoseiH, "#0.0");
        out.SetWordNumAll("φ", d.rdHoseiV, "#0.0");
        out.SetWordNum("Td'", d.rdTdDash, "###0.0");
    }
    out.SetWordNum("l1n", d.rdSpanCount1, "#0");
    out.SetWordNum("l1", d.rdSpan1, "#0.00");
    out.SetWordNum("l1a", d.rdOverhangA1, "#0.00");
    out.SetWordNum("l1b", d.rdOverhangB1, "#0.00");
    out.SetWordNum("l2n", d.rdSpanCount2, "#0");
    out.SetWordNum("l2", d.rdSpan2, "#0.00");
    out.SetWordNum("l2a", d.rdOverhangA2, "#0.00");
    out.SetWordNum("l2b", d.rdOverhangB2, "#0.00");
    out.SetWordNum("h", d.rdBlockH, "###0");
    out.SetWordNum("d", d.rdD[1], "###0");
    if (!single)
        out.SetWordNum("ddash", d.rdDc[1], "###0");
    out.SetWordNum("u", d.rdShiatsu2, "###0");
    out.NewPage();
}

void WriteBearingCheck(PrnRtnDoc& out, const ReportState& state, const ResultReportData& d)
{
    // A short chapter: on the sheet before when it fits there.
    out.ContinueWhenFits();
    // Inserted after ContinueWhenFits, since the choice of sheet has to be made before the
    // template is in the document.
    pdd::Insert(out, d.rdStructCode == 1 ? "R131_2" : "R131_4");
    basHeiDoc::SetWordUnits(out, state, {basHeiDoc::WordUnit::ForcePerAnchor, basHeiDoc::WordUnit::Pressure});
    const bool corrected = d.rdHoseiCode != 1;
    out.SetWordFieldAll("Td名", corrected ? "Td'" : "Td");
    out.SetWordNumAll("l1", d.rdLen1, "0.00");
    out.SetWordNumAll("l2", d.rdLen2, "0.00");
    out.SetWordNumAll("A", d.rdSekimen, "0.00");
    out.SetWordNumAll("qa", d.rdSiji, "###0");
    // The corrected force goes into the field "Td" as well; only the text in "Td名" tells the
    // reader which of the two it is.
    out.SetWordNumAll("Td", corrected ? d.rdTdDash : d.rdTd, "###0.0");
    if (d.rdStructCode == 1) {
        out.SetWordNumAll("本数", d.rdHonsuu1, "#0");
        // Spans plus one gives the anchors in direction 2, so two spans print as 3. Both counts
        // are filled only for the beam model's template.
        out.SetWordNumAll("本数2", d.rdSpanCount2 + 1, "#0");
    }
    out.SetWordNum("q", d.rdQ, "###0");
    // Only a q strictly above qa is OUT; an exact match is OK. The test uses the stored values,
    // not the whole numbers printed.
    const bool over = d.rdQ > d.rdSiji;
    out.SetWordField("比較1", over ? "＞" : "≦");
    out.SetWordField("OK1", over ? "OUT" : "OK");
    out.NewPage();
}

// Runs the pages in sequence and keeps `page` set to the one in progress. A new step needs its own
// assignment before the call, or a failure in it will be reported under the name of the step
// before.
void PrintContinuousPlateReport(PrnRtnDoc& out, ReportState& state, const HanryokuState& lib,
                                PlateBorrowedPagesDoc& borrowed)
{
    const ResultReportData& d = lib.ReportData;
    // The page being written, for the message when it fails.
    std::string page = "表紙";
    // `page` is declared outside the block so that both handlers can read it. The check of the
    // share code lies inside, so a bad code is reported as a stop at "表紙".
    try {
        state.BodyName = "連続板";
        state.PlateName = "独立板";
        const int slot = d.rdShareCode;
        // Keeps the index into rdResStirrup between 0 and 2 and stops the run before the title
        // page is written.
        if (slot < 1 || slot > 3)
            throw VbError(VbError::kInvalidArgument, "計算する梁の指定が正しくありません。");
        state.PrintStirrup =
            state.PrintKind != 1 || !tarvek::text::IsBlankText(d.rdResStirrup[static_cast<std::size_t>(slot - 1)]) ? 1
                                                                                                                   : 0;
        // Stored as -1 or 0, and compared with -1 at the end of the report.
        state.PrintPageNo = lib.IsPrintPageNo ? -1 : 0;

        // Created after the names and flags above are set, because both the chapter writer and its
        // settings are given `state`.
        CribFrameDoc crib(out, state, d, PrnNoriDocReport::CribDocSettingsOf(lib, state));
        const bool report = state.PrintKind == 1;
        const CommonPagesValues common = CommonPagesValuesOf(lib);
        PrnCommonDoc::WriteTitlePage(out, common, report ? "連続板の設計計算報告書" : "連続板の設計計算一覧表", "");
        page = "諸元";
        WriteSummaryForm(out, state, d, borrowed);
        // Closes the block of the template inserted last: the summary itself for the beam model,
        // the cross block's page for the elastic floor.
        out.CloseBlock(1);
        page = "共通一覧";
        PrnCommonDoc::WriteF100_2(out, state, common);
        PrnCommonDoc::WriteF100_3(out, state, common);
        if (report)
            PrnCommonDoc::WriteF100_4(out, state, common);
        out.NewPage();
        // Any print kind other than 1 ends here with the list. The return also skips the page
        // numbering at the end.
        if (!report) {
            page = "計算一覧表";
            crib.WriteList();
            return;
        }

        const bool beamModel = d.rdStructCode == 1;
        if (beamModel) {
            page = "荷重の負担";
            WriteLoadSharing(out, d, crib);
            page = "設計荷重";
            WriteDesignLoads(out, state, d);
        } else {
            page = "設計条件";
            crib.WriteDesignPolicy();
            page = "形状寸法";
            crib.WriteFrameShape();
        }
        page = "許容応力度";
        // The heading number is in ASCII here, whereas the page-form report passes the same number
        // in full-width characters.
        borrowed.WriteAllowableStresses("2.3");
        if (d.rdStructCode == 2) {
            page = "地盤反力係数";
            crib.WriteGroundReaction();
        }
        if (d.rdIsSiji == -1) {
            page = "地盤の支持力";
            WriteBearingCheck(out, state, d);
            // Assigned outright, so the numbering does not depend on what the state held before.
            // With every optional chapter printed, the beam width is 4 and the last chapter 9;
            // without the bearing page they are 3 and 8.
            state.ChapterNo = 4;
        } else {
            state.ChapterNo = 3;
        }
        page = "仮想梁幅";
        borrowed.WriteVirtualBeamWidth();
        ++state.ChapterNo;
        page = "断面力";
        // Loads and section forces are one chapter and one page name, so a failure in either is
        // reported as "断面力".
        crib.WriteLoads();
        crib.WriteMomentShear();
        ++state.ChapterNo;
        page = "断面の検討";
        crib.WriteSectionCheck();
        const bool automatic = d.AutomaticPrint;
        // Skipped for automatic printing, or when rdPlateCode is 4 and rdPIsCalc is -1 at the same
        // time. The number advances only if the chapter is printed, so those that follow close up.
        if (!automatic && (d.rdPlateCode != 4 || d.rdPIsCalc != -1)) {
            ++state.ChapterNo;
            page = "支圧応力度";
            crib.WritePunchingShear();
        }
        // Does not look at `automatic`: an empty SelectTekkin and rdPIsCalc -1 are enough for the
        // plate chapter to appear.
        if (lib.SelectTekkin.empty() && d.rdPIsCalc == -1) {
            ++state.ChapterNo;
            page = "支圧板";
            crib.WritePlateChapter();
        }
        if (!automatic) {
            ++state.ChapterNo;
            page = "押し抜きせん断";
            out.NewPage();
            borrowed.WritePunchingShear();
        }
        // Done last, when all chapters are in the document.
        if (state.PrintPageNo == -1) {
            page = "ページ番号";
            out.SetPageNumbers(1, 0);
        }
    } catch (const VbError& e) {
        // Keeps the original error number and puts the page name in front of the original text.
        // Other standard exceptions carry no such number and leave through the next handler as
        // kInvalidArgument.
        throw VbError(e.number(), "連続板のWord出力が「" + page + "」で止まりました。" + e.what());
    } catch (const std::exception& e) {
        throw VbError(VbError::kInvalidArgument, "連続板のWord出力が「" + page + "」で止まりました。" + e.what());
    }
}

} // namespace basRenDoc

} // namespace tarvek::reaction::bodyreports
