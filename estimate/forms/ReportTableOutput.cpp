#include "estimate/forms/ReportTableOutput.h"

#include "common/MessageSink.h"
#include "common/VbError.h"
#include "estimate/engine/RodoState.h"
#include "estimate/engine/clsAmountCol.h"
#include "estimate/engine/settings/ReportControlSink.h"
#include "estimate/engine/settings/WordOutputDocSink.h"
#include "estimate/engine/settings/clsPrintAmount.h"
#include "estimate/engine/settings/clsPrintAmountDoc.h"
#include "platform/docx/WordOutput.h"
#include "platform/docx/forms/SaveDocumentDelivery.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/forms/ReportPreviewWindow.h"
#include "platform/widgets/WaitWindow.h"

#include <QApplication>
#include <QObject>

namespace tarvek::estimate::forms {

namespace report_table_output_detail {

// A4 portrait in twips: the page the preview's fits are made for.
constexpr double kA4WidthTwips = 2100.0 / 254.0 * 1440.0;
constexpr double kA4HeightTwips = 2970.0 / 254.0 * 1440.0;

template <class Builder> void Take(Builder& b, const clsAmountCol& lines, const TableReportRequest& request)
{
    b.PrintAmountCol(lines);
    b.RodoTableType = request.RodoTableType;
    b.RodoKind = request.RodoKind;
    b.AncAtari = request.AncAtari;
    b.TotalDan = request.TotalDan;
    b.CurDan = request.CurDan;
    b.CurRow = request.CurRow;
    if (request.ExchangeRate)
        b.ExchangeRate = *request.ExchangeRate;
}

} // namespace report_table_output_detail

using namespace report_table_output_detail;

void ReportTableOutput::Print(QWidget& owner, RodoState& state, const clsAmountCol& lines,
                              const TableReportRequest& request, bool preview)
{
    clsPrintAmount report(state, sink_);
    Take(report, lines, request);
    reports::ReportControl control;
    ReportControlSink pages(control);
    if (!report.Indicate(pages))
        return; // reported; a part of a report is never shown
    reports::PreviewOptions options;
    options.fit.paperWidthTwips = kA4WidthTwips;
    options.fit.paperHeightTwips = kA4HeightTwips;
    reports::ReportPreviewWindow window(options, &owner);
    // The built pages are in the process's store; none there is a failure,
    // never an empty preview or a print of nothing.
    if (!window.LoadImageFile(clsPrintAmount::kImageFile))
        throw VbError(VbError::kFileNotFound, "作成した帳票が見つかりません。");
    if (printerChooser)
        window.SetPrinterChooser(printerChooser);
    if (!preview) {
        window.PrintWithoutShowing();
        return;
    }
    window.setWindowState(Qt::WindowMaximized);
    if (previewShown)
        previewShown(window);
    else
        window.exec();
}

bool ReportTableOutput::Word(QWidget& owner, RodoState& state, const clsAmountCol& lines,
                             const TableReportRequest& request, widgets::WaitWindow& wait)
{
    docx::forms::SaveDocumentDelivery desktop(&owner, sink_);
    docx::WordOutput word(delivery != nullptr ? delivery : &desktop);
    word.SetDocumentName("概算工事費.docx");
    WordOutputDocSink out(word);
    // The wait window's cancel stops the document at its next step.
    const QMetaObject::Connection stop =
        QObject::connect(&wait, &widgets::WaitWindow::cancelled, &wait, [&word] { word.SetStatus(2); });
    clsPrintAmountDoc document(state, sink_);
    Take(document, lines, request);
    document.ProcessEvents = [] { QApplication::processEvents(); };
    // false: the run failed and has said so itself
    const bool ran = document.Indicate(out);
    QObject::disconnect(stop);
    const bool stopped = document.LBoNormalEndFlg || word.Status() == docx::status::kCancelled;
    document.LBoNormalEndFlg = false;
    // The document platform keeps a failure to itself: a document that could
    // not be started or handed over must not pass for written.
    const int status = word.Status();
    if (ran && !stopped && (status == docx::status::kCannotStart || status == docx::status::kCannotWrite)) {
        Message m;
        m.text = "Word出力ができませんでした。\r" + word.ErrorText();
        m.icon = MessageIcon::Exclamation;
        sink_.show(m);
    }
    return stopped;
}

} // namespace tarvek::estimate::forms
