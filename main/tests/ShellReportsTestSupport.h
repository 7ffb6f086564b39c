#pragma once
// What the shell's window tests hand the program's one report object: a
// delivery that keeps each finished document instead of the save dialog,
// no event pumping between templates, and preview hooks that look at the
// pages instead of running the preview modally.

#include "main/reports/forms/MainReportOutputs.h"
#include "main/shell/MainWindowPieces.h"
#include "testsupport/DocxReadBack.h"

#include <memory>
#include <string>

namespace tarvek::shell::reports_test {

// Hands each package on to a delivery the test keeps (the report object
// drops its delivery after each run).
class KeptDelivery : public docx::DocumentDelivery {
public:
    explicit KeptDelivery(test_support::KeepingDelivery& to) : to_(&to) {}
    Result Deliver(std::string_view package, const std::string& suggestedName) override
    {
        return to_->Deliver(package, suggestedName);
    }

private:
    test_support::KeepingDelivery* to_;
};

inline void KeepDocuments(mainreports::forms::MainReportOutputs& outputs, test_support::KeepingDelivery& kept)
{
    mainreports::forms::MainReportSources& s = outputs.Sources();
    s.delivery = [&kept](QWidget*, MessageSink&) { return std::make_unique<KeptDelivery>(kept); };
    s.pumpEvents = [] {};
}

// The paragraphs of a kept document, one a line.
inline std::string DocumentText(const std::string& bytes)
{
    const test_support::ReadBack doc(bytes);
    std::string text;
    for (const std::string& p : doc.Paragraphs())
        text += p + "\n";
    return text;
}

inline int PageBreaks(const std::string& bytes)
{
    const test_support::ReadBack doc(bytes);
    return static_cast<int>(doc.document.select_nodes("//w:pageBreakBefore").size());
}

} // namespace tarvek::shell::reports_test
