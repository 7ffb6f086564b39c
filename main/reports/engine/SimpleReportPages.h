#pragma once
// The simple report (簡易報告書) of the pattern the automatic-calculation
// window shows, as report pages (report kind 0 of the print preview, and
// the direct print). Page 1: the site, the section picture and the short
// design calculation of the pattern, on "簡易報告書1.jfm" and the anchor
// report's own section forms; page 2 and after: the pattern's anchor rows,
// 37 a page, with their totals and the mean slip-surface gradient.
//
// The automatic design works in SI: every value printed beside an SI label
// ("kN/m", "N/mm", the "_SI" fields) is the SI entry of the anchor record,
// and the anchor forms are those of the SI folder. The pages are built at
// 100 %; the viewer zooms them. Rows and lengths have no limits of their
// own: every row is printed, every value rounded half to even on doubles.
//
// A failure of the report control (a form or field missing, a picture that
// cannot be read) aborts the run, so no partial pages are kept, and is
// thrown to the caller.

#include "anchorcalc/engine/AncRecords.h"
#include "anchorcalc/engine/AncResultRecords.h"
#include "main/reports/engine/basPreview.h"
#include "main/section/engine/SectionReport.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::casedata {
struct DesignCase;
}

namespace tarvek::mainreports {

// The rows a table page of the simple report holds.
inline constexpr int kSimpleReportPageRows = 37;

inline constexpr std::string_view kSimpleReportForm1 = "簡易報告書1.jfm";
inline constexpr std::string_view kSimpleReportRowTitleForm = "簡易報告書2タイトル.jfm";
inline constexpr std::string_view kSimpleReportRowForm = "簡易報告書2枠.jfm";
inline constexpr std::string_view kSimpleReportTotalForm = "簡易報告書2合計.jfm";
// A heading ("見出し") or a sentence ("文") between page 1's sections.
inline constexpr std::string_view kSimpleReportHeadingForm = "簡易報告書見出し.jfm";

// The explanations of the averaging methods under the totals.
inline constexpr std::string_view kDrawnMeanName = "作図平均";
inline constexpr std::string_view kSimpleMeanName = "単純平均";
inline constexpr std::string_view kDrawnMeanText =
    "※作図平均:最下段と最上段のアンカーと、すべり面との交点を結んだ直線の勾配 ";
inline constexpr std::string_view kSimpleMeanText = "※各段のすべり面勾配の総和を段数で除した角度";

// Everything the simple report reads, gathered by its caller.
struct SimpleReportData {
    // The shown pattern's row of the case's search table.
    anchor::TypKekka result;
    // The case's slope anchor record.
    anchor::typANCINF anchor;
    // The result rows of the anchor library's last calculation
    // (clsAnchor.ResultCount).
    int resultCount = 0;
    // What the window shows: the figures (BodyLength, Pattern), the row
    // list and the totals grid.
    section::SimpleReportValues shown;
    // The section picture (PNG) in the private temporary folder.
    std::filesystem::path picture;
};

// The report's data from the open case: the saved search result of the
// shown pattern (values.Pattern, 1-based) and the slope anchor record.
// Throws VbError 9 naming the pattern when the case has no such result.
SimpleReportData SimpleReportDataOf(const casedata::DesignCase& designCase, int resultCount,
                                    const section::SimpleReportValues& values, const std::filesystem::path& picture);

// The entry of the tendon entries (usrTENDON, usrTENDONDetail) the shown
// result stands for: (shown number - 1) modulo the result count, 0 when the
// count is 0. Throws VbError 9 when that lies outside the 33 entries.
std::size_t SimpleReportMethodIndex(const SimpleReportData& data);

// 2 up to 37 rows, then one more page per 37 rows begun.
int SimpleReportPageCount(int rowCount);

// The mean slip-surface gradient and its method as the window's totals grid
// shows them (column 3, rows 1 and 2); both empty when the grid is.
std::string SimpleReportGradientText(const section::SimpleReportValues& shown);
std::string SimpleReportMethodText(const section::SimpleReportValues& shown);

// Builds the report on `rpt` (output device 5, the work image kWorkFile)
// and returns its page count. settings.anchorFormFolder is the anchor
// report's form folder (DividoDova/Form).
int MakeSimpleReport(reports::ReportControl& rpt, const PreviewSettings& settings, const SimpleReportData& data);

} // namespace tarvek::mainreports
