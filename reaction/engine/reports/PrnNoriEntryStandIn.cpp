// Until the crib-frame page-form writer is part of the program, its report
// says so instead of showing an empty document.

#include "common/NotAvailable.h"
#include "reaction/engine/reports/PageFormDriver.h"

#include <stdexcept>
#include <string>

namespace tarvek::reaction::bodyreports::basPrnNori {

void PrintCribFrameReport(PrnRtn&, HanryokuState&)
{
    throw std::runtime_error(std::string(kReportsNotAvailableText));
}

} // namespace tarvek::reaction::bodyreports::basPrnNori
