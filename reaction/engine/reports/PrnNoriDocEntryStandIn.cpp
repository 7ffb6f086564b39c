// Until the crib-frame Word chapters are part of the program, the crib-frame
// Word report says that it is not available and writes nothing.

#include "common/NotAvailable.h"
#include "reaction/engine/reports/PrnNoriDocEntry.h"

namespace tarvek::reaction::bodyreports::PrnNoriDocReport {

void PrintCribFrameReport(PrnRtnDoc&, ReportState&, const HanryokuState&, MessageSink& sink)
{
    ShowNotAvailable(sink, kReportsNotAvailableText);
}

} // namespace tarvek::reaction::bodyreports::PrnNoriDocReport
