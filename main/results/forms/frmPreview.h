#pragma once
// "印刷プレビュー" of the main program's own reports: the report of a kind is
// built by the main program's report builders, shown page by page in the
// shared preview window (zoom list, page text, paging, print) and printed
// from there; or printed at once without showing anything. The pages stay
// in memory; no image file is left beside the program.

#include "common/MessageSink.h"
#include "main/results/forms/MainReportBuilders.h"
#include "platform/reports/engine/PreviewZoom.h"

#include <functional>

class QPrinter;
class QWidget;

namespace tarvek::reports {
class ReportPreviewWindow;
}

namespace tarvek::results {

// The page the fit zooms are computed for: 220 x 308 mm upright, or across
// for landscape, in twips; zooms kept within 25 to 150 %.
reports::PreviewFit PreviewFitOf(bool portrait);

namespace frmPreview {

// What the preview leaves to its caller, for tests: the window once it is
// up (before it runs modally) and the printer choice of a print.
struct Hooks {
    std::function<void(reports::ReportPreviewWindow&)> shown;
    std::function<bool(QPrinter&)> chooser;
};

// Builds the report and shows it modally (portrait or landscape fits).
// Nothing is shown when the builder built nothing.
void ShowForm(QWidget* parent, MainReportBuilders& builders, bool portrait, MainReportRequest request,
              const Hooks& hooks = {});

// Builds the report once at 100 % and prints it without showing it: on the
// default printer, or through the print dialog when there is none. A
// failed print is said by the printing itself; false when nothing was
// printed.
bool NotShowForm(QWidget* parent, MainReportBuilders& builders, MainReportRequest request, const Hooks& hooks = {});

} // namespace frmPreview

} // namespace tarvek::results
