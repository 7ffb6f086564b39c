#pragma once
// Where the printed estimate tables go: named page forms with named text
// fields, each drawn at a vertical position, page after page. The report
// platform answers it (ReportControlSink); tests record what is drawn.
//
// Positions are hundredths of a millimetre down the sheet. SetFieldText
// throws VbError: 1042 when the text is wider than its field (it is set all
// the same), 1043 when the current form has no such field; any other
// failure of it throws too, and the table leaves that row out. A failure of
// any other call ends the report.

#include <string>
#include <string_view>

namespace tarvek::estimate {

class PageFormSink {
public:
    virtual ~PageFormSink() = default;

    // Starts a report of the forms in `formFolder`, the first form named,
    // kept under `imageFile` when it ends (an earlier one of that name is
    // dropped first).
    virtual void Start(const std::string& formFolder, const std::string& firstForm, const std::string& imageFile) = 0;
    virtual void FormName(std::string_view name) = 0;
    virtual std::string FormName() const = 0;
    virtual void TopMargin(int position) = 0;
    virtual int TopMargin() const = 0;
    virtual void SetFieldText(std::string_view field, std::string_view text) = 0;
    virtual void DrawForm() = 0;
    virtual void NewPage() = 0;
    virtual void End() = 0;
};

} // namespace tarvek::estimate
