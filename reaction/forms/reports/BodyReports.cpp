#include "reaction/forms/reports/BodyReports.h"

#include "common/NotAvailable.h"
#include "platform/docx/WordOutput.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "reaction/engine/clsHanryoku.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace tarvek::reaction::forms {

namespace bodyreports_window_detail {

// The status of a Word run that the user stopped: the wait window's cancel
// or the save dialog's.
constexpr int kWordCancelled = 2;
// The status a Word run ends in after the report showed its own failure.
constexpr int kWordFailureShown = 1;

void SayNotAvailable(clsHanryoku& lib)
{
    ShowNotAvailable(lib.Sink(), kReportsNotAvailableText);
}

} // namespace bodyreports_window_detail

ReportEntries ReportEntriesNotAvailable()
{
    namespace d = bodyreports_window_detail;
    ReportEntries entries;
    entries.loadReportData = [](clsHanryoku&, ResultReportData&) {};
    entries.runReport = [](clsHanryoku& lib, int) -> std::shared_ptr<const reports::ReportDocument> {
        d::SayNotAvailable(lib);
        return nullptr;
    };
    entries.startWordReport = [](clsHanryoku& lib, int, docx::WordOutput&, const std::function<void()>&) {
        d::SayNotAvailable(lib);
    };
    return entries;
}

reports::PreviewOptions BodyReportPreviewOptions()
{
    reports::PreviewOptions options;
    options.zoomChoices = reports::StandardZoomChoices();
    // Paper 0 x 0: the fits follow the report's first sheet, as the page
    // driver keeps the form's size when the document begins.
    options.fit = reports::PreviewFit{};
    options.fit.minZoom = 25;
    options.fit.maxZoom = 150;
    options.initialChoice = -1; // "ページ全体を表示"
    return options;
}

BodyReports::BodyReports(clsHanryoku& lib, ReportEntries entries, Hooks hooks)
    : lib_(lib), entries_(std::move(entries)), hooks_(std::move(hooks))
{
}

void BodyReports::LoadReportData(clsHanryoku& lib, ResultReportData& data)
{
    if (entries_.loadReportData)
        entries_.loadReportData(lib, data);
}

void BodyReports::PrintReport(QWidget* window, int buttonIndex, int kind)
{
    if (!entries_.runReport) {
        bodyreports_window_detail::SayNotAvailable(lib_);
        return;
    }
    // A failed run throws to the window's handler, which says why; nothing
    // half made is shown or printed.
    std::shared_ptr<const reports::ReportDocument> document = entries_.runReport(lib_, kind);
    if (!document)
        return;

    reports::ReportPreviewWindow preview(BodyReportPreviewOptions(), window);
    preview.setObjectName(QStringLiteral("frmPreview"));
    if (hooks_.chooser)
        preview.SetPrinterChooser(hooks_.chooser);
    preview.SetDocument(std::move(document));

    if (buttonIndex % 2 != 0) {
        // The preview button: the window opens maximised over the result
        // window and pages, zooms and prints from there.
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
        if (hooks_.shown) {
            preview.show();
            hooks_.shown(preview);
            return;
        }
        preview.exec();
        return;
    }
    // The print button: the same pages straight to the print dialog.
    preview.PrintPages();
}

void BodyReports::StartWordReport(QWidget* window, int kind, ResultReportData& data,
                                  const std::function<bool()>& stopRequested)
{
    data.WordCancelled = false;
    if (!entries_.startWordReport) {
        bodyreports_window_detail::SayNotAvailable(lib_);
        return;
    }
    docx::forms::SaveDocumentDelivery delivery(window, lib_.Sink(), hooks_.desktop);
    if (!wordFolder_.isEmpty())
        delivery.SetFolder(wordFolder_);
    docx::WordOutput word(&delivery);
    // The save dialog offers the document under what it is.
    word.SetDocumentName(kind == 2 ? kListDocumentName : kReportDocumentName);
    // Between templates the wait window gets its events, so its cancel is
    // seen; a cancel stops the run at the next template.
    const auto betweenTemplates = [&word, &stopRequested] {
        QCoreApplication::processEvents();
        if (word.Status() == 0 && stopRequested && stopRequested())
            word.SetStatus(bodyreports_window_detail::kWordCancelled);
    };
    entries_.startWordReport(lib_, kind, word, betweenTemplates);
    wordFolder_ = delivery.Folder();

    const int status = word.Status();
    if (status == bodyreports_window_detail::kWordCancelled) {
        data.WordCancelled = true;
        return;
    }
    // The report has said itself why nothing was saved: a second message
    // would only repeat it without its reason.
    if (status == bodyreports_window_detail::kWordFailureShown)
        return;
    // The driver throws what it must say; a run that ends in a failure
    // without throwing must not pass for a written report.
    if (status != 0) {
        throw std::runtime_error(word.ErrorText());
    }
}

} // namespace tarvek::reaction::forms
