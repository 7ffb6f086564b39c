#pragma once
// After the program writes a workbook or a document it asks the desktop to
// open it. A desktop with no program for the kind opens nothing, and the
// user would not know the file is there: every such output then says where
// it was written, in one message.

#include "common/MessageSink.h"

#include <QString>

namespace tarvek::forms {

// The information box for `file` (shown with the desktop's separators).
Message SavedButNotOpened(const QString& file);

} // namespace tarvek::forms
