/*
 * Composes the design report of one result row by running the chapter writers in a fixed order,
 * with the page and section counters kept in AnchorState::ReportFrame. PrintReport resets that
 * frame, fills in the texts the chapters print, opens the job unless it is a count run, heads the
 * first page and hands over to WriteChapters. The chapters start from page 1 in each mode: Drawing
 * tells them whether to draw, BreakPage moves the page number on, and Stop decides whether another
 * chapter follows. Standard exceptions from the writers end up in PrintReport's handlers.
 */
#include "anchorcalc/engine/reports/basReport.h"

#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "common/TextTrim.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "platform/reports/engine/ReportError.h"

#include <cmath>
#include <string>

namespace tarvek::anchor::basReport {

namespace {

std::string Plain(int n)
{
    return std::to_string(n);
}

// Whether the report run goes on after a chapter (the stop rule after the
// chapter's last break).
bool Continue(const AnchorState& state, const reports::ReportControl& rpt, std::int16_t result)
{
    return !ReportPages::Stop(state, rpt, result);
}

// The chapters of the calculation, in report order, after the method sheet.
void WriteChapters(AnchorState& state, reports::ReportControl& rpt, std::int16_t& row)
{
    const typCALRES& res = ReportRows::Row(state, row);
    if (state.ReportWithTendonSheet == 1 && !res.usrTendon.strAncName.empty()) {
        const std::int16_t r = WriteMethodSheet(state, rpt, row);
        rpt.PageNo(1);
        if (!Continue(state, rpt, r))
            return;
    }
    if (state.ReportWithCalcReport != 1)
        return;
    for (auto* writer : {&WriteResultTables, &WriteRequiredForce, &WriteSkinFriction})
        if (!Continue(state, rpt, writer(state, rpt, row)))
            return;
    if (state.CurrentAncData.IsFixTd == 0 && !Continue(state, rpt, WriteDesignAnchorForce(state, rpt, row)))
        return;
    const std::int16_t method = res.intMethodKind;
    // The writer is called inside the condition, so the method and status tests must stand before
    // it: short-circuiting is what keeps the chapter out for other rows.
    if ((method == 17 || method == 18) && res.intTenStatus >= 0 &&
        !Continue(state, rpt, WriteSslFractureLoad(state, rpt, row)))
        return;
    // Without a positive body length or with a negative tendon status the report ends here;
    // neither the tendon check nor the length chapters are written.
    if (res.sngLaDes <= 0.0f || res.intTenStatus < 0)
        return;
    if (method != 3 && method != 8 && !Continue(state, rpt, WriteTendonCheck(state, rpt, row)))
        return;
    switch (method) {
    case 4:
    case 23:
        for (auto* writer : {&WriteSslRestraintLength1, &WriteSslRestraintLength2, &WriteSslRestraintLength3})
            if (!Continue(state, rpt, writer(state, rpt, row)))
                return;
        break;
    case 17:
        if (!Continue(state, rpt, WriteSslClosureLengthM(state, rpt, row)))
            return;
        break;
    case 18:
        if (!Continue(state, rpt, WriteSslClosureLengthP(state, rpt, row)))
            return;
        break;
    case 20:
        if (!Continue(state, rpt, WriteRsiBodyLength(state, rpt, row)))
            return;
        break;
    case 22:
        if (!Continue(state, rpt, WriteWedgeBodyLength(state, rpt, row)))
            return;
        break;
    // Methods 3 and 8 also land here, having skipped the tendon check above.
    default:
        if (!Continue(state, rpt, WriteTendonBond(state, rpt, row)))
            return;
        if (!Continue(state, rpt, WriteBodyLength(state, rpt, row)))
            return;
        break;
    }
    // The result needs no stop test because no chapter follows.
    if (state.ReportFrame.intFreeLengthChapter == 1)
        WriteRowFreeLengths(state, rpt, row);
}

} // namespace

std::int16_t ListPageCount(int rowCount)
{
    if (rowCount <= kListFirstPageRows)
        return 1;
    // Adding kListPageRows - 1 rounds the division up: 23 rows give 1 + 45 / 45 = 2 pages, 67 give
    // 1 + 89 / 45 = 2, 68 give 1 + 90 / 45 = 3. An empty list has already returned 1.
    return static_cast<std::int16_t>(1 + (rowCount - kListFirstPageRows + kListPageRows - 1) / kListPageRows);
}

static void OpenJob(AnchorState& state, reports::ReportControl& rpt)
{
    rpt.SetPrinter(2);
    rpt.PrintMode(2);
    rpt.Start();
    rpt.FormPath(FormFolder(state));
}

std::int16_t PrintReport(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink, std::int16_t& startPage)
{
    ReportFrameState& f = state.ReportFrame;
    const std::int16_t mode = state.DialogMode;
    try {
        // The section counters start from zero in each run, so a count run before a print run does
        // not shift the chapter numbers.
        f.intSection = {};
        f.intHeaderHeight = kHeaderHeight;
        f.intHeaderPage = 0;
        std::int16_t row = basCal::GetResultIndex(state, state.ResultSortMode, state.PosCheckNo);
        PrepareReportTexts(state, row);
        f.intStartPage = startPage;
        if (mode != kModeCount) {
            if (mode == kModePrint) {
                rpt.MinPage(1);
                // ReportPageCount must already hold the report's page count when a print run
                // starts, as it sets the end of the range.
                rpt.MaxPage(state.ReportPageCount);
                rpt.FromPage(1);
                rpt.ToPage(state.ReportPageCount);
                rpt.PageNo(1);
            }
            OpenJob(state, rpt);
        }
        f.intPageNo = 1;
        if (mode == kModePrint) {
            // The range is read back once the job is open; a bound of zero or less falls back to
            // the full report. The first page then replaces the startPage passed in.
            if (rpt.FromPage() <= 0)
                rpt.FromPage(1);
            if (rpt.ToPage() <= 0)
                rpt.ToPage(state.ReportPageCount);
            f.intStartPage = static_cast<std::int16_t>(rpt.FromPage());
        }
        // The header belongs to the start page although intPageNo is still 1. With start page 3,
        // pages 1 and 2 are only counted, and page 3 is then drawn under this header.
        if (mode != kModeCount)
            ReportPages::DrawHeader(state, rpt, f.intStartPage);
        WriteChapters(state, rpt, row);
        // intPageNo starts at 1 and grows at each break, so it ends one past the last page: three
        // breaks leave 4, hence 3 pages.
        if (mode == kModeCount)
            startPage = static_cast<std::int16_t>(f.intPageNo - 1);
        else
            rpt.End();
    } catch (const reports::ReportError& e) {
        // This handler must precede the one for std::exception, or a cancelled job would show the
        // error message.
        if (e.number() != reports::ReportError::kCancelled)
            ShowPrintError(e, rpt, sink);
        else if (rpt.Running())
            rpt.AbortDoc();
    } catch (const std::exception& e) {
        ShowPrintError(e, rpt, sink);
    }
    return 0;
}

// The count run overwrites ReportFrame, so this must not be called while another run is composing.
// PrintReport assigns the count only after the last chapter; if the run fails, the result stays 0
// and the mode is still restored.
std::int16_t GetPageCount(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink, std::int16_t kind)
{
    if (kind == kKindReport) {
        const std::int16_t saved = state.DialogMode;
        state.DialogMode = kModeCount;
        std::int16_t pages = 0;
        PrintReport(state, rpt, sink, pages);
        state.DialogMode = saved;
        return pages;
    }
    if (kind == kKindList)
        return ListPageCount(static_cast<int>(state.CalcRows.size()));
    return 0;
}

std::int16_t BreakPage(AnchorState& state, reports::ReportControl& rpt, std::int16_t drawn)
{
    ReportFrameState& f = state.ReportFrame;
    std::int16_t result = 0;
    if (drawn == 1) {
        rpt.NewPage();
        // intPageNo is still the page just finished. With ToPage 5, ending page 4 heads page 5,
        // while ending page 5 heads nothing.
        if (state.DialogMode == kModePrint && f.intPageNo < rpt.ToPage()) {
            rpt.PageNo(1);
            ReportPages::DrawHeader(state, rpt, static_cast<std::int16_t>(f.intPageNo + 1));
        }
        result = 1;
    }
    // Undrawn pages count too; this is how Drawing turns true on reaching the start page.
    ++f.intPageNo;
    return result;
}

void SetSectionNumber(AnchorState& state, reports::ReportControl& rpt, std::int16_t write, std::int16_t level,
                      std::string_view field)
{
    // The counters move on even when nothing is written, so a chapter on a skipped page still
    // takes its number.
    const auto text = ReportRows::AdvanceHeading(state.ReportFrame.intSection, level);
    if (text && write == 1)
        rpt.SetFieldText(field, *text);
}

void PrepareReportTexts(AnchorState& state, std::int16_t row)
{
    ReportFrameState& f = state.ReportFrame;
    const bool si = state.UnitFlag == 1;
    // The stress unit reads "N/mm" as it prints: the blanks that once padded
    // it to the width of "kgf/cm" printed inside the unit ("N /mm ²"); the
    // forms set their "²" right after a unit of either width.
    f.strUnit = si ? std::array<std::string, 3>{"kN", "N/mm", "N"} : std::array<std::string, 3>{"tf", "kgf/cm", "kgf"};
    // A stress to 0.01 in both unit systems, as every page prints it.
    f.strFormat = si ? std::array<std::string, 2>{"0.0", "0.00"} : std::array<std::string, 2>{"0.00", "0.00"};

    const typCALRES& res = ReportRows::Row(state, row);
    const typTMSTINF& head = ReportRows::Method(state, res.intTmstHead);
    const typTMSTINF& method = ReportRows::Method(state, res.intTmstMethod);
    const typTMSTSTA& sub = ReportRows::SubType(method, res.usrTendon.intStaNo);
    std::string name = text::RTrim(head.strMeName) + "(" + text::RTrim(method.strMeName) + ")";
    if (method.intStaNum > 1)
        name += " " + text::RTrim(sub.strStaName);
    f.strTendonName = basUnicode::AnsiLeft(name, 50);

    const typANCINF& inf = state.CurrentAncData;
    f.strEffectText = GetEffectText(inf.bytEffClamp, inf.bytEffPul);
    f.strRankText = GetAnchorRankText(inf.bytTensType);
    f.intDrillClass = ReportRows::DrillClass(sub);
    // A length specified by the user takes precedence over the calculated one; the free-length
    // chapter adds this value to Lf.
    f.sngPrintLa = state.IsLaSpecified == 1 ? state.SpecifiedLa : res.sngLaDes;
    // WriteFreeLengthFormula breaks the page even when there is no free length, so this flag keeps
    // an empty page out of the report.
    f.intFreeLengthChapter = (state.IsFreeLengthInput == 1 || res.sngFreeLen > 0.0f) ? 1 : 0;
}

std::string FormFolder(const AnchorState& state)
{
    std::filesystem::path folder = state.DataPath / "Form";
    if (state.UnitFlag == 1)
        folder /= "SI";
    // The path's string form has no trailing separator here, so it is added.
    return folder.string() + "/";
}

std::string SiFormName(std::string_view baseName, std::int16_t unitSystem)
{
    std::string name(baseName);
    if (unitSystem == 1)
        name += "_SI";
    return name;
}

void ShowPrintError(const std::exception& error, reports::ReportControl& rpt, MessageSink& sink)
{
    // Errors that are not a VbError are shown with number 0.
    int number = 0;
    if (const auto* vb = dynamic_cast<const VbError*>(&error))
        number = vb->number();
    Message m;
    m.caption = "環境エラー";
    m.icon = MessageIcon::Exclamation;
    m.text = "印刷する環境が整っていないため、処理を続行できません。\r再度環境を確認してください。\r\r詳細：\r(" +
             std::to_string(number) + ")" + error.what();
    sink.show(m);
    // A failure while aborting must not escape, since this already runs inside PrintReport's
    // handler.
    try {
        if (rpt.Running())
            rpt.AbortDoc();
    } catch (const std::exception&) {
        // The job is given up either way.
    }
}

std::string GetAnchorRankText(std::uint8_t code)
{
    return AnchorRankText(code);
}

std::string GetEffectText(std::uint8_t clamp, std::uint8_t pull)
{
    return EffectText(clamp, pull);
}

namespace ReportPages {

bool Drawing(const AnchorState& state)
{
    // There is no upper bound here: pages past the end are prevented by Stop, so writers must test
    // it after each break.
    return state.DialogMode != kModeCount && state.ReportFrame.intPageNo >= state.ReportFrame.intStartPage;
}

int Scaled(const AnchorState& state, int length100)
{
    // The cast drops the fraction, whereas Advance and SetTop round through CLng. At zoom 75 a
    // length of 1000 becomes 750.
    return static_cast<int>(static_cast<double>(state.PreviewZoom) / 100.0 * length100);
}

void Advance(const AnchorState& state, reports::ReportControl& rpt, double length100)
{
    rpt.TopMargin(vb::CLng(rpt.TopMargin() + static_cast<double>(state.PreviewZoom) / 100.0 * length100));
}

void SetTop(const AnchorState& state, reports::ReportControl& rpt, double length100)
{
    rpt.TopMargin(vb::CLng(static_cast<double>(state.PreviewZoom) / 100.0 * length100));
}

void DrawHeader(AnchorState& state, reports::ReportControl& rpt, std::int16_t pageNo)
{
    rpt.FormName("PG.jfm");
    // The margin goes to 0 first so that the header is drawn at the top of the sheet, wherever the
    // previous page ended.
    rpt.TopMargin(0);
    if (state.PrintPageNumbers)
        rpt.SetFieldText("PG", Plain(pageNo));
    rpt.DrawForm();
    state.ReportFrame.intHeaderPage = pageNo;
    rpt.TopMargin(Scaled(state, state.ReportFrame.intHeaderHeight));
}

bool Stop(const AnchorState& state, const reports::ReportControl& rpt, std::int16_t breakResult)
{
    switch (state.DialogMode) {
    case kModePreview:
        return breakResult == 1;
    case kModePrint:
        // Relies on BreakPage having already raised the number: with ToPage 5, finishing page 5
        // leaves 6 and ends the run. A chapter that continues on the same page leaves the number
        // unchanged.
        return state.ReportFrame.intPageNo > rpt.ToPage();
    default:
        return false;
    }
}

} // namespace ReportPages

} // namespace tarvek::anchor::basReport
