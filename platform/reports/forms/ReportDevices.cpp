/*
 * Turns the sheets of the report control into a picture or a print job, leaving the painting to
 * ReportRenderer. A print job runs through Begin, PrintSheet for each sheet, then Finish or Abort.
 * printer_ marks the open job: without it PrintSheet and Finish do nothing. Nothing reaches the
 * printer before Finish.
 */
#include "platform/reports/forms/ReportDevices.h"

#include "platform/reports/engine/ReportError.h"
#include "platform/reports/forms/ReportRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tarvek::reports {

void ImageCanvas::DrawSheet(const Sheet& sheet)
{
    // Throws for a missing face before image_ and sheets_ change, so the previous picture and its
    // count stay.
    ReportRenderer::CheckFaces(ReportDocument{{sheet}, {}});
    image_ = ReportRenderer::ToImage(sheet, dpi_);
    ++sheets_;
}

QtPrintJobs::QtPrintJobs(QWidget* parent, std::function<bool(QPrinter&)> chooser)
    : parent_(parent), chooser_(std::move(chooser))
{
}

QtPrintJobs::~QtPrintJobs()
{
    // A job that was never finished is dropped unprinted.
    Abort();
}

bool QtPrintJobs::Begin(Range& range)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (range.fromPage > 0 && range.toPage >= range.fromPage) {
        printer_->setFromTo(range.fromPage, range.toPage);
    }
    bool accepted = false;
    if (chooser_) {
        accepted = chooser_(*printer_);
    } else {
        QPrintDialog dialog(printer_.get(), parent_);
        if (range.minPage > 0 && range.maxPage >= range.minPage) {
            dialog.setMinMax(range.minPage, range.maxPage);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        }
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) {
        printer_.reset();
        return false;
    }
    // Hands the user's choice back to the caller; Qt gives 0 and 0 when no range was set.
    range.fromPage = printer_->fromPage();
    range.toPage = printer_->toPage();
    pending_ = std::make_unique<ReportDocument>();
    return true;
}

void QtPrintJobs::PrintSheet(const Sheet& sheet)
{
    if (printer_ == nullptr) {
        return;
    }
    // Sheets are gathered and printed at Finish: a cancelled or failed run
    // leaves no half job on the printer and no half PDF on the disk.
    pending_->sheets.push_back(sheet);
}

void QtPrintJobs::Finish()
{
    if (printer_ == nullptr) {
        return;
    }
    // Both move to locals first, so the job is closed even when printing throws, and a later Abort
    // finds nothing to drop.
    const std::unique_ptr<QPrinter> printer = std::move(printer_);
    const std::unique_ptr<ReportDocument> document = std::move(pending_);
    if (document->Empty()) {
        throw ReportError(ReportError::kNoPages, NoPagesText().toStdString());
    }
    // A chosen range of 5 to 6 must not be applied to the gathered sheets, which number from 1
    // again.
    printer->setFromTo(0, 0);
    ReportRenderer::Print(*document, *printer);
}

void QtPrintJobs::Abort()
{
    printer_.reset();
    pending_.reset();
}

} // namespace tarvek::reports
