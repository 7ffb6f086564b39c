// The calculation list: one table row per result row, in the order of the
// result list, 22 rows under the design conditions of page 1 and 45 rows on
// every further page.

#include "anchorcalc/engine/ResultTable.h"
#include "anchorcalc/engine/basCal.h"
#include "anchorcalc/engine/reports/ReportRows.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "common/basUnicode.h"
#include "common/vbformat.h"
#include "platform/reports/engine/ReportError.h"
#include "platform/reports/engine/ScriptEll.h"

#include <cstdlib>
#include <string>

namespace tarvek::anchor::basReport {

namespace {

// Prints or previews the calculation list on a report control, one page after another. PrintList
// sets up the page frame in state.ReportFrame, leaves at once when there are no rows and turns
// errors into a message, while RunList does the run. RunList fixes the page range, picks one pair
// of forms for the whole list and walks the rows in sort order, with DrawHead, FillRow and
// CloseTable building each table. These steps share the control's current form and top margin, so
// each relies on where the one before left them.
struct ListLayout {
    bool freeLength = false;
    bool several = false;
    const char* head = "";
    const char* row = "";
};

// A single row with a free length above 0 switches the whole list to the free-length forms. With
// intTendonNum 1 and one free length of 4.5 among zeros, the head is 一覧C-31.jfm and the rows are
// 一覧C-32.jfm. Head and row form must stay a pair, and FillRow picks its fields by the same two
// flags.
ListLayout ChooseLayout(const AnchorState& state)
{
    ListLayout layout;
    for (const typCALRES& r : state.CalcRows)
        if (r.sngFreeLen > 0.0f)
            layout.freeLength = true;
    layout.several = state.CurrentAncData.intTendonNum >= 2;
    if (!layout.several) {
        layout.head = layout.freeLength ? "一覧C-31.jfm" : "共通C-21.jfm";
        layout.row = layout.freeLength ? "一覧C-32.jfm" : "共通C-22.jfm";
    } else {
        layout.head = layout.freeLength ? "一覧C-11.jfm" : "一覧C-21.jfm";
        layout.row = layout.freeLength ? "一覧C-12.jfm" : "一覧C-22.jfm";
    }
    return layout;
}

// `first` is the first row of the page being started, so the perimeter caption can differ between
// pages when tendon codes are mixed.
void DrawHead(AnchorState& state, reports::ReportControl& rpt, const ListLayout& layout, const typCALRES& first)
{
    rpt.FormName(layout.head);
    const reports::EllFontFlags fonts{state.MtExtraFlag != 0, state.TimesFontFlag != 0};
    reports::SetEllField(rpt, "エル_1", fonts);
    reports::SetEllField(rpt, "エル_2", fonts);
    if (std::string_view(layout.head) == "共通C-21.jfm") {
        rpt.SetFieldText("周長", first.usrTendon.intCode == 2 ? "周長" : "見かけ周長");
        // The report's table shares the head, where the symbol after the
        // script l depends on the method; the list's is always "sa".
        rpt.SetFieldText("LsaSoeji", "sa");
    }
    rpt.DrawForm();
    rpt.TopMargin(rpt.TopMargin() + ReportPages::Scaled(state, 1000));
    rpt.FormName(layout.row);
}

void FillRow(AnchorState& state, reports::ReportControl& rpt, const ListLayout& layout, const typCALRES& res)
{
    const ReportRows::AncResultRow r = ReportRows::ToAncResultRow(res);
    const std::int16_t unit = state.UnitFlag;
    rpt.SetFieldText("傾角", static_cast<double>(ReportRows::Angle(state, r.intKeikakuIdx)));
    rpt.SetFieldText(SiFormName("Td", unit), static_cast<double>(r.sngTd));
    const typTMSTSTA& sub = ReportRows::SubType(ReportRows::Method(state, r.intKouhouIdx), r.intStaNo);
    if (r.intKekka < 0) {
        rpt.SetFieldText("規格", basUnicode::AnsiLeft("規格なし", 9));
    } else {
        rpt.SetFieldText("規格", basUnicode::AnsiLeft(ReportRows::Tendon(state, r.intTendonIdx).strName, 9));
    }
    if (layout.several) {
        rpt.SetFieldText("種別", basUnicode::AnsiLeft(sub.strStaName, 10));
        if (!layout.freeLength) {
            if (basCal::HasTaub(r.intMethod))
                rpt.SetFieldText("τb", static_cast<double>(res.usrTendon.sngStrsAdh.at(unit == 1 ? 1 : 0)));
            else
                rpt.SetFieldText("τb_なし", "－");
        }
    }
    // A negative intKekka marks a row without a tendon. It keeps the fields filled so far, and the
    // return comes before the tendon lookup, so the row's tendon index is not used.
    if (r.intKekka < 0)
        return;
    const typTENDONINF& tendon = ReportRows::Tendon(state, r.intTendonIdx);
    if (!layout.freeLength) {
        if (!basCal::HasDs(r.intMethod))
            rpt.SetFieldText("ds_なし", "－");
        else if (tendon.sngSyutyou != 0.0f)
            // The column is the apparent perimeter U (見かけ周長), as in the
            // report's result table on the same form, not the strand's
            // diameter.
            rpt.SetFieldText("ds", static_cast<double>(tendon.sngSyutyou));
        const std::int16_t dA = ReportRows::DrillDiameter(state, tendon, state.ReportFrame.intDrillClass);
        if (dA != 0)
            rpt.SetFieldText("dA", static_cast<int>(dA));
        // Here the dash for a method without the check wins over an error flag; the free-length
        // branch below tests the error flag first.
        if (!basCal::HasLsaCheck(r.intMethod))
            rpt.SetFieldText("lsaErr", "－");
        else if (r.intLsaErr != 0)
            rpt.SetFieldText("lsaErr", "計算不能");
        else
            rpt.SetFieldText("lsa", static_cast<double>(r.sngLsa));
        if (!basCal::HasLa(r.intMethod))
            rpt.SetFieldText("laErr", "－");
        else if (r.intLaErr != 0)
            rpt.SetFieldText("laErr", "計算不能");
        else
            rpt.SetFieldText("la", static_cast<double>(r.sngLaG));
    } else {
        if (r.intLsaErr != 0)
            rpt.SetFieldText("lsaErr", "計算不能");
        else if (basCal::HasLsa(r.intMethod))
            rpt.SetFieldText("lsa", static_cast<double>(r.sngLsa));
        else
            rpt.SetFieldText("lsaErr", "－");
        if (r.intLaErr != 0)
            rpt.SetFieldText("laErr", "計算不能");
        else
            rpt.SetFieldText("la", static_cast<double>(r.sngLaG));
    }
    rpt.SetFieldText("La", static_cast<double>(r.sngLA));
    // A free length of 0 leaves both Lf and L unfilled. The total is rounded to two decimals
    // through its text, so 4.5 + 3.254 goes out as 7.75.
    if (layout.freeLength && r.sngLf != 0.0f) {
        rpt.SetFieldText("Lf", static_cast<double>(r.sngLf));
        const float total = std::strtof(vb::Format(r.sngLf + r.sngLA, "0.00").c_str(), nullptr);
        rpt.SetFieldText("L", static_cast<double>(total));
    }
}

// Closes the table of the page over the last row's place and breaks it.
std::int16_t CloseTable(AnchorState& state, reports::ReportControl& rpt)
{
    // RunList has already moved the margin 500 past the last row, so the same distance is taken
    // back first. If the row step changes, this one must follow.
    rpt.TopMargin(rpt.TopMargin() - ReportPages::Scaled(state, 500));
    rpt.FormName("一覧C-3.jfm");
    rpt.DrawForm();
    return BreakPage(state, rpt, 1);
}

void RunList(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink)
{
    ReportFrameState& f = state.ReportFrame;
    const std::int16_t mode = state.DialogMode;
    const int count = static_cast<int>(state.CalcRows.size());
    // A preview uses the page count already in the frame; other modes count first, because the
    // number becomes the upper end of the range below.
    if (mode != kModePreview)
        f.intPreviewPages = GetPageCount(state, rpt, sink, kKindList);
    rpt.MinPage(1);
    rpt.MaxPage(f.intPreviewPages);
    rpt.FromPage(1);
    rpt.ToPage(f.intPreviewPages);
    const ListLayout layout = ChooseLayout(state);

    f.intPageNo = 1;
    rpt.SetPrinter(2);
    rpt.PrintMode(2);
    rpt.Start();
    rpt.FormPath(FormFolder(state));
    PrepareReportTexts(state, basCal::GetResultIndex(state, state.ResultSortMode, 1));
    // When printing, the range is read back from the control, an end of 0 or less becomes the
    // first or last page, and its start replaces the start page given to PrintList.
    if (mode == kModePrint) {
        if (rpt.FromPage() <= 0)
            rpt.FromPage(1);
        if (rpt.ToPage() <= 0)
            rpt.ToPage(f.intPreviewPages);
        f.intStartPage = static_cast<std::int16_t>(rpt.FromPage());
    }
    // The list composes no page before the first it draws: it starts at its
    // rows.
    if (f.intStartPage < 1)
        f.intStartPage = 1;
    f.intPageNo = f.intStartPage;

    int capacity = kListPageRows;
    // The place of the first row on a later page, given 22 rows on page 1 and 45 on the others:
    // page 2 starts at 0 * 45 + 22 + 1 = 23, page 3 at 45 + 22 + 1 = 68. The formula does not hold
    // for page 1, which is set to 1 below.
    int position = (f.intStartPage - 2) * kListPageRows + kListFirstPageRows + 1;
    if (f.intStartPage == 1) {
        std::int16_t first = basCal::GetResultIndex(state, state.ResultSortMode, 1);
        WriteDesignConditions(state, rpt, 0, first);
        capacity = kListFirstPageRows;
        position = 1;
    } else {
        ReportPages::DrawHeader(state, rpt, f.intStartPage);
    }

    int onPage = 0;
    for (; position <= count; ++position) {
        const std::int16_t index =
            basCal::GetResultIndex(state, state.ResultSortMode, static_cast<std::int16_t>(position));
        const typCALRES& res = ReportRows::Row(state, index);
        // Must be set before FillRow, which uses the frame's drill class to look up this row's
        // drilling diameter.
        f.intDrillClass = ReportRows::DrillClass(
            ReportRows::SubType(ReportRows::Method(state, res.intTmstMethod), res.usrTendon.intStaNo));
        if (onPage == 0)
            DrawHead(state, rpt, layout, res);
        FillRow(state, rpt, layout, res);
        rpt.DrawForm();
        rpt.TopMargin(rpt.TopMargin() + ReportPages::Scaled(state, 500));
        if (++onPage == capacity) {
            CloseTable(state, rpt);
            onPage = 0;
            capacity = kListPageRows;
            // A preview stops after one full page, other modes once the page number has passed the
            // range.
            if (position < count && (mode == kModePreview || f.intPageNo > rpt.ToPage()))
                break;
        }
    }
    // Closes a partly filled last page. After a full page onPage is 0 and the table is already
    // closed, so no second closing form is drawn.
    if (onPage > 0)
        CloseTable(state, rpt);
    rpt.End();
}

} // namespace

std::int16_t PrintList(AnchorState& state, reports::ReportControl& rpt, MessageSink& sink, std::int16_t& startPage)
{
    ReportFrameState& f = state.ReportFrame;
    f.intHeaderHeight = kHeaderHeight;
    f.intHeaderPage = 0;
    f.intStartPage = startPage;
    // RunList looks up the row in place 1 for its texts, so an empty list must not get that far.
    if (state.CalcRows.empty())
        return 0;
    try {
        RunList(state, rpt, sink);
    } catch (const reports::ReportError& e) {
        // A cancel shows no message and only aborts a document that is still running. The result
        // is 0 here too, so it does not tell a cancel or failure from a finished list.
        if (e.number() != reports::ReportError::kCancelled)
            ShowPrintError(e, rpt, sink);
        else if (rpt.Running())
            rpt.AbortDoc();
    } catch (const std::exception& e) {
        ShowPrintError(e, rpt, sink);
    }
    return 0;
}

} // namespace tarvek::anchor::basReport
