#include "anchorcalc/forms/AnchorReportOutput.h"

#include "anchorcalc/engine/clsAnchor.h"

namespace tarvek::anchor::forms::AnchorReportOutput {

namespace {

void NotAvailable(clsAnchor& lib)
{
    ShowNotAvailable(lib.Sink(), kReportsNotAvailableText);
}

} // namespace

void PrintList(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
}

void PreviewList(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
}

std::int16_t ListToDocument(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
    return 0;
}

void PrintReport(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
}

void PreviewReport(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
}

std::int16_t ReportToDocument(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
    return 0;
}

} // namespace tarvek::anchor::forms::AnchorReportOutput
