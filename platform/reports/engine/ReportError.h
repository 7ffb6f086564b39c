#pragma once
// The error of the report engine. Callers test the number: 1042 (a text
// wider than its field, printed condensed all the same) is passed over by
// the report drivers, 1043 (the form has no field of that name) ends their
// runs over numbered copies ("X_1", "X_2", ...), 1120 is a print job the
// user cancelled. The text names the form file and the field.

#include "common/VbError.h"

#include <string>

namespace tarvek::reports {

class ReportError : public VbError {
public:
    static constexpr int kFormError = 1040;    // form missing, malformed, unknown element or font, ...
    static constexpr int kOutOfOrder = 1041;   // a member called outside a run, or a run without its output
    static constexpr int kTextTooWide = 1042;  // under CharOverFlow 1
    static constexpr int kFieldMissing = 1043; // the current form has no field of that name
    static constexpr int kPictureError = 1044; // a picture file missing or unreadable
    static constexpr int kNoFace = 1045;       // no installed face for a font of the table
    static constexpr int kNoPages = 1046;      // printing a document without a page
    static constexpr int kCancelled = 1120;    // the print dialog was cancelled

    using VbError::VbError;
};

} // namespace tarvek::reports
