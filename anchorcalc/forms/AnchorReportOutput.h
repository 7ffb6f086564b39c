#pragma once
// The outputs of the anchor-works reports that the result dialog and the
// length and report dialog start: the list of all result rows and the
// design report of the chosen row, each printed, previewed or written to a
// document. The reports themselves are not built yet; every output says so
// in an information box. This is the one place to route them to the real
// report windows.
//
// The callers have set the report settings of the library state
// (DialogMode, PreviewZoom, PreviewIsReport, the report choice, La and free
// lengths) before they call.

#include "common/NotAvailable.h"
#include <cstdint>

class QWidget;

namespace tarvek::anchor {
class clsAnchor;
}

namespace tarvek::anchor::forms::AnchorReportOutput {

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
