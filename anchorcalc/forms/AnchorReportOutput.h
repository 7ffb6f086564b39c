#pragma once
// The outputs of the anchor-works reports that the result dialog and the
// length and report dialog start: the list of all result rows and the
// design report of the chosen row, each printed (the print dialog asks the
// range and the printer), previewed (cdlgPreview) or written to a document.
// The documents are not built yet and say so in an information box.
//
// The callers have set the report settings of the library state
// (DialogMode, PreviewZoom, PreviewIsReport, the report choice, La and free
// lengths) before they call.

#include "anchorcalc/forms/cdlgPreview.h"
#include "common/NotAvailable.h"

#include <cstdint>
#include <string_view>

class QWidget;

namespace tarvek::anchor {
class ResultSession;
class clsAnchor;
} // namespace tarvek::anchor

namespace tarvek::reports {
class PrintJobs;
}

namespace tarvek::anchor::forms::AnchorReportOutput {

// Said instead of an empty preview or print of a report of no pages.
inline constexpr std::string_view kNoPagesText = "出力する帳票のページがありません。";

// The pages of the library's list (kind 0) and report (kind 1) for the
// preview; the report's count is the one counted before it opened.
class LibraryPages : public PreviewPageSource {
public:
    explicit LibraryPages(ResultSession& session) : session_(session) {}
    int PageCount(reports::ReportControl& control, int kind) override;
    void Run(reports::ReportControl& control, int kind, int startPage, int outputMode, int zoom) override;

private:
    ResultSession& session_;
};

// While one lives, the outputs print on `jobs` instead of asking through the
// print dialog (tests, and runs nobody watches). Not nested.
class PrintJobsOverride {
public:
    explicit PrintJobsOverride(reports::PrintJobs& jobs);
    ~PrintJobsOverride();
    PrintJobsOverride(const PrintJobsOverride&) = delete;
    PrintJobsOverride& operator=(const PrintJobsOverride&) = delete;
};

// Prints every page the print job asks for (kind 0 the list, 1 the report)
// at 100 %; `jobs` null: the override's, else the print dialog over `owner`.
void PrintPages(QWidget* owner, ResultSession& session, int kind, reports::PrintJobs* jobs = nullptr);

// The list of all result rows.
void PrintList(QWidget* owner, clsAnchor& lib);
void PreviewList(QWidget* owner, clsAnchor& lib);
// 1 when the user stopped the output, else 0.
std::int16_t ListToDocument(QWidget* owner, clsAnchor& lib);

// The design report of the row of PosCheckNo.
void PrintReport(QWidget* owner, clsAnchor& lib);
void PreviewReport(QWidget* owner, clsAnchor& lib);
// 1 when the user stopped the output, else 0.
std::int16_t ReportToDocument(QWidget* owner, clsAnchor& lib);

} // namespace tarvek::anchor::forms::AnchorReportOutput
