/*
 * Turns a report request into a document and puts that document in a preview window, which is then
 * either run modally or told to print unseen. Both routes build under the wait cursor and give up
 * when the builder returns nothing. They differ in order: the shown route needs its window first,
 * to read the zoom for the request, while the unseen route fixes 100 % and creates a window only
 * once there is a document.
 */
#include "main/results/forms/frmPreview.h"

#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/forms/ReportPreviewWindow.h"

#include <QApplication>
#include <QPrinterInfo>

namespace tarvek::results {

reports::PreviewFit PreviewFitOf(bool portrait)
{
    // tenths of a millimetre / 254 x 1440, not rounded
    const double narrow = 2200.0 / 254.0 * 1440.0;
    // Upright this gives about 12472 x 17461 twips; landscape swaps the two sides.
    const double tall = 3080.0 / 254.0 * 1440.0;
    reports::PreviewFit fit;
    fit.paperWidthTwips = portrait ? narrow : tall;
    fit.paperHeightTwips = portrait ? tall : narrow;
    fit.minZoom = 25;
    fit.maxZoom = 150;
    return fit;
}

namespace frmPreview {

namespace {

reports::PreviewOptions OptionsOf(bool portrait)
{
    reports::PreviewOptions options;
    options.fit = PreviewFitOf(portrait);
    return options; // opens on "ページ全体を表示"
}

// Building can take a while; the wait cursor goes back even when it throws.
std::shared_ptr<const reports::ReportDocument> BuildWaiting(MainReportBuilders& builders,
                                                            const MainReportRequest& request)
{
    // Qt stacks override cursors, so each set needs exactly one restore, on the normal path and in
    // the catch.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::shared_ptr<const reports::ReportDocument> document;
    try {
        document = builders.Build(request);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    return document;
}

} // namespace

void ShowForm(QWidget* parent, MainReportBuilders& builders, bool portrait, MainReportRequest request,
              const Hooks& hooks)
{
    reports::ReportPreviewWindow window(OptionsOf(portrait), parent);
    window.setObjectName(QStringLiteral("frmPreview"));
    // The builders of kinds 0 and 4 take the viewer's zoom before any fit.
    request.scalePercent = window.Zoom();
    std::shared_ptr<const reports::ReportDocument> document = BuildWaiting(builders, request);
    if (!document) {
        return;
    }
    if (hooks.chooser) {
        window.SetPrinterChooser(hooks.chooser);
    }
    window.SetDocument(std::move(document));
    if (hooks.shown) {
        // The window is a local: it is destroyed when this returns, so the hook must not keep the
        // reference.
        window.show();
        hooks.shown(window);
        return;
    }
    window.exec();
}

bool NotShowForm(QWidget* parent, MainReportBuilders& builders, MainReportRequest request, const Hooks& hooks)
{
    request.scalePercent = 100;
    std::shared_ptr<const reports::ReportDocument> document = BuildWaiting(builders, request);
    if (!document) {
        return false;
    }
    reports::ReportPreviewWindow window(OptionsOf(true), parent);
    window.setObjectName(QStringLiteral("frmPreview"));
    window.SetDocument(std::move(document));
    // The chooser is tested before the default printer, so a caller's choice doesn't depend on the
    // printers the machine has.
    if (hooks.chooser) {
        window.SetPrinterChooser(hooks.chooser);
        return window.PrintWithoutShowing();
    }
    // Without a default printer the user picks one (or a PDF file).
    if (QPrinterInfo::defaultPrinter().isNull()) {
        return window.PrintPages();
    }
    return window.PrintWithoutShowing();
}

} // namespace frmPreview

} // namespace tarvek::results
