#pragma once
// The outputs of the anchor-works reports that the result dialog and the
// length and report dialog start: the list of all result rows and the
// design report of the chosen row, each printed (the print dialog asks the
// range and the printer), previewed (cdlgPreview) or written to a Word
// document. A document is written under the wait window, whose cancel stops
// it at its next step; the finished document goes through the save dialog
// and opens in the desktop's program for .docx files. A document that failed
// has been said once by the run (which part failed and why) and nothing was
// saved; a cancelled one brings the window that asked for it to the front.
//
// The callers have set the report settings of the library state
// (DialogMode, PreviewZoom, PreviewIsReport, the report choice, La and free
// lengths) before they call.

#include "anchorcalc/forms/cdlgPreview.h"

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

namespace tarvek::docx {
class DocumentDelivery;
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

// While one lives, the documents go to `delivery` instead of the save
// dialog and the desktop (tests, and runs nobody watches). Not nested.
class DeliveryOverride {
public:
    explicit DeliveryOverride(docx::DocumentDelivery& delivery);
    ~DeliveryOverride();
    DeliveryOverride(const DeliveryOverride&) = delete;
    DeliveryOverride& operator=(const DeliveryOverride&) = delete;
};

// The names the save dialog offers.
inline constexpr std::string_view kListDocumentName = "アンカーの設計計算一覧表.docx";
inline constexpr std::string_view kReportDocumentName = "アンカーの設計計算報告書.docx";
inline constexpr std::string_view kSheetDocumentName = "テンドン選定書.docx"; // the sheet alone

// Prints every page the print job asks for (kind 0 the list, 1 the report)
// at 100 %; `jobs` null: the override's, else the print dialog over `owner`.
void PrintPages(QWidget* owner, ResultSession& session, int kind, reports::PrintJobs* jobs = nullptr);

// The list of all result rows.
void PrintList(QWidget* owner, clsAnchor& lib);
void PreviewList(QWidget* owner, clsAnchor& lib);
// The list as a Word document; `owner` takes no input meanwhile. 1 when the
// user stopped the output (the wait window's cancel or the save dialog's),
// else 0.
std::int16_t ListToDocument(QWidget* owner, clsAnchor& lib);

// The design report of the row of PosCheckNo.
void PrintReport(QWidget* owner, clsAnchor& lib);
void PreviewReport(QWidget* owner, clsAnchor& lib);
// The report as a Word document (the tendon sheet and the calculation as the
// report settings choose); as ListToDocument.
std::int16_t ReportToDocument(QWidget* owner, clsAnchor& lib);

} // namespace tarvek::anchor::forms::AnchorReportOutput
