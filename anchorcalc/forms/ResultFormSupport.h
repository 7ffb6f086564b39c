#pragma once
// Small helpers shared by the result dialog and the dialogs it opens.

#include "common/ErrorReport.h"
#include "common/forms/QtText.h"

namespace tarvek::anchor::forms::ResultFormSupport {

using ::tarvek::ShowRunError;
using ::tarvek::forms::u8;

inline QString q(const std::string& text)
{
    return ::tarvek::forms::qs(text);
}

} // namespace tarvek::anchor::forms::ResultFormSupport
