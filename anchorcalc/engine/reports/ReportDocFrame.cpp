// The Word report's frame: the two drivers (the design report of one row and
// the calculation list), the page counter and filter, heading numbers, the
// texts of the reported row, the tendon selection sheet and the failure rule.
#include "anchorcalc/engine/reports/basReportDoc.h"

#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace tarvek::anchor::basReportDoc::doc_frame_detail {

namespace rows = basReport::ReportRows;

// Thrown inside a driver when a section returned false or the user cancelled:
// the run goes to its failure steps.
struct RunStopped {};

inline void ClearFailure(ReportDocState& d)
{
    d.FailedSection.clear();
    d.FailureText.clear();
    d.FailureIsPrintError = false;
}

// The text of an error as the old error object gave it: "(number)text" for a
// run-time error with a number, the bare text otherwise.
inline std::string ErrorDetail(const std::exception& e)
{
    if (const auto* vb = dynamic_cast<const VbError*>(&e))
        return "(" + std::to_string(vb->number()) + ")" + vb->what();
    return e.what();
}

inline bool WriterFailed(int status)
{
    return status == docx::status::kCannotStart || status == docx::status::kNotPrepared ||
           status == docx::status::kFileMissing || status == docx::status::kCannotWrite;
}

// What the user is told when a run stopped, or nothing (a cancel, or a run
// that went well).
inline std::optional<Message> FailureMessage(const AnchorState& state, const WordOutput& wd)
{
    const ReportDocState& d = state.ReportDoc;
    if (wd.Status() == docx::status::kCancelled)
        return std::nullopt;
    Message m;
    m.icon = MessageIcon::Exclamation;
    m.caption = "帳票出力";
    if (d.FailureIsPrintError) {
        // The print-environment error, in the printed report's words.
        m.caption = "環境エラー";
        m.text = "印刷する環境が整っていないため、処理を続行できません。\r再度環境を確認してください。\r\r詳細：\r" +
                 d.FailureText;
    } else if (!d.FailedSection.empty()) {
        const std::string reason = !d.FailureText.empty() ? d.FailureText : wd.ErrorText();
        m.text = "帳票の「" + d.FailedSection + "」を出力できませんでした。";
        if (!reason.empty())
            m.text += "\r" + reason;
    } else if (WriterFailed(wd.Status()) && !wd.ErrorText().empty()) {
        m.text = wd.ErrorText();
    } else if (!d.FailureText.empty()) {
        m.text = "帳票を出力できませんでした。\r" + d.FailureText;
    } else {
        return std::nullopt;
    }
    return m;
}

// The end of a run that stopped: the message once, nothing handed over.
// Returns the driver's result: 1 for a cancel, else 0.
inline std::int16_t StopRun(AnchorState& state, DocRun& run)
{
    WordOutput& wd = run.wd;
    const bool cancelled = wd.Status() == docx::status::kCancelled;
    if (auto m = FailureMessage(state, wd))
        run.sink.show(*m);
    // A document that stopped half-way is not handed over as if it were
    // finished.
    if (wd.Status() == docx::status::kRunning)
        wd.SetStatus(docx::status::kErrorReported);
    wd.EndDocument();
    return cancelled ? 1 : 0;
}

// Page numbers, page set-up and the hand-over of a run that went to its end.
// Returns the driver's result.
inline std::int16_t FinishRun(AnchorState& state, DocRun& run, std::int16_t* firstPage)
{
    WordOutput& wd = run.wd;
    ReportDocState& d = state.ReportDoc;
    if (state.PrintPageNumbers)
        wd.SetPageNumbers(1, 0);
    wd.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
    if (d.OutputMode == 2) {
        // A count run hands over no document.
        if (firstPage != nullptr)
            *firstPage = static_cast<std::int16_t>(d.PageCounter - 1);
        if (wd.Status() == docx::status::kRunning)
            wd.SetStatus(docx::status::kErrorReported);
        wd.EndDocument();
        return 0;
    }
    const int before = wd.Status();
    wd.EndDocument();
    const int after = wd.Status();
    if (after == docx::status::kCancelled)
        return 1; // the save was cancelled, or the run before it
    if (before == docx::status::kRunning && WriterFailed(after)) {
        // The document could not be handed over.
        Message m;
        m.icon = MessageIcon::Exclamation;
        m.caption = "帳票出力";
        m.text = wd.ErrorText();
        run.sink.show(m);
    } else if (WriterFailed(before)) {
        if (auto m = FailureMessage(state, wd))
            run.sink.show(*m);
    }
    return 0;
}

// Between two sections: the windows pump their events (the wait window's
// Cancel sets status 2), and a section that failed or a cancel stops the run.
// `section` names the section for the message when it failed without saying
// what failed.
inline void Step(AnchorState& state, DocRun& run, bool ok, const char* section)
{
    if (!ok && state.ReportDoc.FailedSection.empty())
        state.ReportDoc.FailedSection = section;
    if (run.processEvents)
        run.processEvents();
    if (!ok || run.wd.Status() == docx::status::kCancelled || run.wd.Status() != docx::status::kRunning)
        throw RunStopped{};
}

inline void PageBreak(AnchorState& state, DocRun& run)
{
    InsertNewPage(state, run.wd, 1);
}

// Between two chapters of the calculation: the next begins a new page, or
// goes on under the last when its first block fits there, so that no page
// stands a third full while the report goes on.
inline void ChapterBreak(AnchorState& state, DocRun& run)
{
    if (InsertNewPage(state, run.wd, 1))
        run.wd.ContinueOnPage();
}

// Steps 8 to 11 of the report: the calculation sections of the row.
inline void WriteCalculation(AnchorState& state, DocRun& run, std::int16_t row)
{
    WordOutput& wd = run.wd;
    const typCALRES& res = rows::Row(state, row);
    const rows::AncResultRow r = rows::ToAncResultRow(res);
    const typANCINF& inf = state.CurrentAncData;

    Step(state, run, WriteResultTables(state, wd, row) != 0, "計算結果");
    PageBreak(state, run);
    Step(state, run, OutputExternalForceDoc(state, wd, row), "設計外力");
    if (inf.bytAssType == 0)
        ChapterBreak(state, run);
    Step(state, run, WriteFrictionSections(state, wd, row), "周面摩擦抵抗と安全率");
    if (inf.IsFixTd == 0) {
        Step(state, run, OutputAnchorForceDoc(state, wd, row), "設計アンカー力");
        if (!rows::AnchorForceGoesOnIntoNextChapter(state, res))
            ChapterBreak(state, run);
    }
    if ((r.intMethod == 17 || r.intMethod == 18) && r.intKekka >= 0)
        Step(state, run, WriteSslFractureLoad(state, wd, row), "破壊荷重");
    if (!(r.sngLA > 0.0f) || r.intKekka < 0)
        return;
    if (r.intMethod != 3 && r.intMethod != 8) {
        Step(state, run, WriteTendonSection(state, wd, row), "テンドンの許容引張力");
        ChapterBreak(state, run);
    }
    switch (r.intMethod) {
    case 4:
    case 23:
        Step(state, run, WriteSslRestraintLength(state, wd, row), "拘束長");
        ChapterBreak(state, run);
        Step(state, run, WriteSslAnchorType(state, wd, row), "アンカータイプ");
        ChapterBreak(state, run);
        Step(state, run, WriteSslBondCheck(state, wd, row), "付着長の照査");
        break;
    case 17:
        Step(state, run, WriteSslmClosureLength(state, wd, row), "閉塞長");
        break;
    case 18:
        Step(state, run, WriteSslpClosureLength(state, wd, row), "閉塞長");
        break;
    case 20:
        Step(state, run, WriteRsiBodyLength(state, wd, row), "アンカー体長");
        break;
    case 22:
        Step(state, run, WriteWedgeRestraintLength(state, wd, row), "拘束長");
        break;
    default:
        Step(state, run, WriteBondLengthSections(state, wd, row), "テンドン拘束長");
        Step(state, run, WriteBodyLengthSections(state, wd, row), "アンカー体長");
        break;
    }
    if (state.ReportDoc.WithFreeLengthTable == 1) {
        ChapterBreak(state, run);
        Step(state, run, OutputAnchorLengthDoc(state, wd, row), "段ごとのアンカー長");
    }
}

} // namespace tarvek::anchor::basReportDoc::doc_frame_detail

namespace tarvek::anchor::basReportDoc {

std::int16_t OutputReportDoc(AnchorState& state, DocRun& run, std::int16_t& firstPage)
{
    WordOutput& wd = run.wd;
    ReportDocState& d = state.ReportDoc;
    d.HeadingCounters = {};
    d.LastOutputPage = 1000;
    doc_frame_detail::ClearFailure(d);
    wd.BeginDocument();
    // Nothing can be written: the end steps end the empty document, and the
    // writer's reason is shown.
    if (wd.Status() == docx::status::kCannotStart || wd.Status() == docx::status::kNotPrepared)
        return doc_frame_detail::FinishRun(state, run, &firstPage);
    try {
        state.ReportFrame.intPreviewPages = basReport::ListPageCount(static_cast<int>(state.CalcRows.size()));
        const std::int16_t row = basCal::GetResultIndex(state, state.ResultSortMode, state.PosCheckNo);
        PrepareReportTexts(state, row);
        d.FirstOutputPage = firstPage;
        wd.SetTemplateFolder(state.DataPath / "Form");
        d.PageCounter = 1;

        const typCALRES& res = doc_frame_detail::rows::Row(state, row);
        const auto r = doc_frame_detail::rows::ToAncResultRow(res);
        // A method without a selection sheet has none: the report goes on
        // without it. (The sheet's key is the row's method name.)
        if (state.ReportWithTendonSheet == 1 && !res.usrTendon.strAncName.empty() &&
            !SelectionSheetName(r.intMethod, r.intStaNo).empty()) {
            doc_frame_detail::Step(state, run, InsertSelectionSheet(state, wd, row), "テンドン選定書");
            if (state.ReportWithCalcReport == 1)
                InsertNewSection(state, wd, 1, 2);
            else
                InsertNewPage(state, wd, 1);
        }
        if (state.ReportWithCalcReport == 1)
            doc_frame_detail::WriteCalculation(state, run, row);
        if (run.processEvents)
            run.processEvents();
        if (wd.Status() == docx::status::kCancelled)
            return doc_frame_detail::StopRun(state, run);
    } catch (const doc_frame_detail::RunStopped&) {
        return doc_frame_detail::StopRun(state, run);
    } catch (const std::exception& e) {
        if (d.FailureText.empty())
            d.FailureText = doc_frame_detail::ErrorDetail(e);
        return doc_frame_detail::StopRun(state, run);
    }
    return doc_frame_detail::FinishRun(state, run, &firstPage);
}

std::int16_t OutputListDoc(AnchorState& state, DocRun& run, std::int16_t firstPage)
{
    WordOutput& wd = run.wd;
    ReportDocState& d = state.ReportDoc;
    d.LastOutputPage = 1000;
    d.FirstOutputPage = firstPage;
    doc_frame_detail::ClearFailure(d);
    const int count = static_cast<int>(state.CalcRows.size());
    if (count < 1)
        return 0;
    try {
        bool withFreeLength = false;
        for (const typCALRES& r : state.CalcRows)
            if (vb::Val(vb::Format(doc_frame_detail::rows::ToAncResultRow(r).sngLf)) > 0.0)
                withFreeLength = true;
        const ListTemplate chosen = ChooseListTemplate(state, withFreeLength);
        const docx::TableRows items = BuildListRows(state, chosen.layout);

        wd.BeginDocument();
        if (doc_frame_detail::WriterFailed(wd.Status())) {
            // Nothing can be written: nothing is begun, the writer's reason
            // is shown.
            if (auto m = doc_frame_detail::FailureMessage(state, wd))
                run.sink.show(*m);
            wd.EndDocument();
            return 0;
        }
        wd.SetTemplateFolder(state.DataPath / "Form");
        PrepareReportTexts(state, 0);
        d.PageCounter = 1;
        const bool conditions = Guarded(state, "設計条件", [&] { WriteDesignConditions(state, wd, 0, 1); });
        doc_frame_detail::Step(state, run, conditions, "設計条件");

        const int pages = basReport::ListPageCount(count);
        state.ReportFrame.intPreviewPages = static_cast<std::int16_t>(pages);
        int written = 0;
        for (int page = 1; page <= pages; ++page) {
            const int capacity = page == 1 ? basReport::kListFirstPageRows : basReport::kListPageRows;
            const int onPage = std::min(capacity, count - written);
            wd.InsertTemplate(chosen.name);
            FillListPerimeter(state, wd);
            wd.FillTable(items, chosen.headerRows + 1, onPage, 3, written);
            written += onPage;
            wd.SetTableBorder(3, docx::kEdgeTop, 6);
            wd.SetLastRowBorder(docx::kEdgeBottom, 6);
            wd.MoveToEnd();
            if (page < pages)
                InsertNewPage(state, wd, 1);
            doc_frame_detail::Step(state, run, true, "計算一覧表");
        }
    } catch (const doc_frame_detail::RunStopped&) {
        return doc_frame_detail::StopRun(state, run);
    } catch (const std::exception& e) {
        if (d.FailureText.empty())
            d.FailureText = doc_frame_detail::ErrorDetail(e);
        if (d.FailedSection.empty())
            d.FailedSection = "計算一覧表";
        return doc_frame_detail::StopRun(state, run);
    }
    return doc_frame_detail::FinishRun(state, run, nullptr);
}

bool Writing(const AnchorState& state)
{
    const auto& d = state.ReportDoc;
    return d.OutputMode != 2 && d.PageCounter >= d.FirstOutputPage;
}

void SetHeadingNumber(AnchorState& state, WordOutput& wd, std::int16_t write, std::int16_t level, std::string_view key)
{
    const auto text = basReport::ReportRows::AdvanceHeading(state.ReportDoc.HeadingCounters, level);
    if (text && write == 1)
        wd.ReplaceField("#" + std::string(key) + "#", *text, false);
}

bool InsertNewPage(AnchorState& state, WordOutput& wd, std::int16_t write)
{
    ++state.ReportDoc.PageCounter;
    if (write != 1)
        return false;
    wd.InsertPageBreak();
    return true;
}

bool InsertNewSection(AnchorState& state, WordOutput& wd, std::int16_t write, std::int16_t pages)
{
    state.ReportDoc.PageCounter = static_cast<std::int16_t>(state.ReportDoc.PageCounter + pages);
    if (write != 1)
        return false;
    wd.InsertSectionBreak();
    return true;
}

std::string AddUnitSuffix(std::string_view name, std::int16_t unit)
{
    return unit == 1 ? std::string(name) + "_SI" : std::string(name);
}

void DrawTableLines(WordOutput& wd, int table, int width)
{
    wd.SetLastRowBorder(docx::kEdgeBottom, width);
    wd.SetTableBorder(table, docx::kEdgeTop, width);
}

void PrepareReportTexts(AnchorState& state, std::int16_t row)
{
    ReportDocState& d = state.ReportDoc;
    if (state.UnitFlag == 0) {
        d.UnitTexts = {"tf", "kgf/cm", "kgf"};
        // A stress to 0.01 in both unit systems, as every page prints it.
        d.UnitFormats = {"0.00", "0.00"};
    } else if (state.UnitFlag == 1) {
        d.UnitTexts = {"kN", " N/mm", "N"};
        d.UnitFormats = {"0.0", "0.00"};
    }

    const typCALRES& res = doc_frame_detail::rows::Row(state, row);
    const auto r = doc_frame_detail::rows::ToAncResultRow(res);
    const typTMSTINF& head = doc_frame_detail::rows::Method(state, r.intKouhouIdx0);
    const typTMSTINF& product = doc_frame_detail::rows::Method(state, r.intKouhouIdx);
    const typTMSTSTA& sub = doc_frame_detail::rows::SubType(product, r.intStaNo);
    std::string name =
        std::string(text::TrimSpaces(head.strMeName)) + "(" + std::string(text::TrimSpaces(product.strMeName)) + ")";
    if (product.intStaNum > 1)
        name += " " + std::string(text::TrimSpaces(sub.strStaName));
    d.TendonNameText = basUnicode::AnsiLeft(name, 50);

    const typANCINF& inf = state.CurrentAncData;
    d.EffectText = basReport::GetEffectText(inf.bytEffClamp, inf.bytEffPul);
    d.AnchorRankText = basReport::GetAnchorRankText(inf.bytTensType);
    d.TendonColumn = doc_frame_detail::rows::DrillClass(sub);
    d.ReportLa = state.IsLaSpecified == 1 ? state.SpecifiedLa : r.sngLA;
    d.WithFreeLengthTable = (state.IsFreeLengthInput == 1 || r.sngLf > 0.0f) ? 1 : 0;
}

std::string SelectionSheetName(std::int16_t methodCode, std::int16_t tendonType)
{
    switch (methodCode) {
    case 2:
        if (tendonType == 2)
            return "R_SEEETA.doc";
        if (tendonType == 3)
            return "R_SEEEUA.doc";
        return {};
    case 3:
        return "R_KTB.doc";
    case 4:
        return "R_SSLCE.doc";
    case 5:
        return "R_NM.doc";
    case 7:
        return "R_KTBSC.doc";
    case 8:
        return "R_SUPERMC.doc";
    case 10:
        return "R_EHD.doc";
    case 13:
        return "R_OPS.doc";
    case 14:
        return "R_VSL.doc";
    case 15:
        return "R_SHS.doc";
    case 16:
        return "R_SFL.doc";
    case 17:
        return "R_SSLM.doc";
    case 18:
        return "R_SSLP.doc";
    case 20:
        return "R_RSI.doc";
    case 21:
        return "R_KPANC.doc";
    case 22:
        return "R_Kusabi.doc";
    case 23:
        return "R_QSA.doc";
    default:
        return {};
    }
}

bool InsertSelectionSheet(AnchorState& state, WordOutput& wd, std::int16_t row)
{
    return Guarded(state, "テンドン選定書", [&] {
        if (!Writing(state))
            return;
        const auto r = doc_frame_detail::rows::ToAncResultRow(doc_frame_detail::rows::Row(state, row));
        const std::string name = SelectionSheetName(r.intMethod, r.intStaNo);
        if (!name.empty())
            wd.InsertTemplate(name);
    });
}

bool Guarded(AnchorState& state, std::string_view section, const std::function<void()>& body, bool printError)
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ReportDocState& d = state.ReportDoc;
        // The first failure is the one the user is told about.
        if (d.FailedSection.empty()) {
            d.FailedSection = std::string(section);
            d.FailureText = doc_frame_detail::ErrorDetail(e);
            d.FailureIsPrintError = printError;
        }
        return false;
    }
}

} // namespace tarvek::anchor::basReportDoc
