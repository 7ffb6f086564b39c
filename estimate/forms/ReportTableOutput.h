#pragma once
// The outputs of the summary and breakdown tables on the report and
// document platforms: the printed tables are built by clsPrintAmount into the
// report control (kept in memory as "DIROROV.RDF") and previewed in the
// shared preview window or printed at once; the documents are written by
// clsPrintAmountDoc and saved through the save dialog, then opened with the
// desktop's program. A build that failed has been reported and shows
// nothing.

#include "estimate/forms/TableOutput.h"

#include <functional>

class QPrinter;

namespace tarvek::docx {
class DocumentDelivery;
}

namespace tarvek::reports {
class ReportPreviewWindow;
}

namespace tarvek::estimate::forms {

class ReportTableOutput : public TableOutput {
public:
    explicit ReportTableOutput(MessageSink& sink) : sink_(sink) {}

    bool Available() const override { return true; }
    void Print(QWidget& owner, RodoState& state, const clsAmountCol& lines, const TableReportRequest& request,
               bool preview) override;
    bool Word(QWidget& owner, RodoState& state, const clsAmountCol& lines, const TableReportRequest& request,
              widgets::WaitWindow& wait) override;

    // For tests: what is done with a preview window before it shows (null:
    // it is shown modally), where a direct print goes (null: the default
    // printer), and where a document goes (null: the save dialog).
    std::function<void(reports::ReportPreviewWindow&)> previewShown;
    std::function<bool(QPrinter&)> printerChooser;
    docx::DocumentDelivery* delivery = nullptr;

private:
    MessageSink& sink_;
};

} // namespace tarvek::estimate::forms
