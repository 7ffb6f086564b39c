#include "anchorcalc/forms/AnchorReportOutput.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "anchorcalc/engine/reports/basReportDoc.h"
#include "common/ErrorReport.h"
#include "platform/docx/WordOutput.h"
#include "platform/docx/forms/SaveDocumentDelivery.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/forms/ReportDevices.h"
#include "platform/widgets/WaitWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace tarvek::anchor::forms::AnchorReportOutput {

namespace {

reports::PrintJobs* overrideJobs = nullptr;
docx::DocumentDelivery* overrideDelivery = nullptr;

// The window that asked for a document while it is written: the writer lets
// events run between its steps, and a second click there would start a
// second document over the first. Its controls are off and it stays open
// (a close or Esc is refused); what was off before stays off.
class DocumentBusy : public QObject {
public:
    explicit DocumentBusy(QWidget* owner) : owner_(owner)
    {
        if (owner_ == nullptr)
            return;
        for (QWidget* child : owner_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !child->isEnabled())
                continue;
            child->setEnabled(false);
            disabled_.emplace_back(child);
        }
        owner_->installEventFilter(this);
    }
    ~DocumentBusy() override
    {
        for (const QPointer<QWidget>& child : disabled_) {
            if (child)
                child->setEnabled(true);
        }
        if (owner_)
            owner_->removeEventFilter(this);
    }
    DocumentBusy(const DocumentBusy&) = delete;
    DocumentBusy& operator=(const DocumentBusy&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != owner_)
            return false;
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return false;
    }

private:
    QPointer<QWidget> owner_;
    std::vector<QPointer<QWidget>> disabled_;
};

// Writes one document (the report or the list) under the wait window. The
// run says its own failures (a section that failed, a document that could
// not be started or saved) through the library's messages; what escapes it
// is said here, once.
std::int16_t WriteDocument(QWidget* owner, clsAnchor& lib, bool report)
{
    ResultSession session = lib.Results();
    docx::forms::SaveDocumentDelivery desktop(owner, lib.Sink());
    docx::WordOutput word(overrideDelivery != nullptr ? overrideDelivery : &desktop);
    if (!report)
        word.SetDocumentName(kListDocumentName);
    else if (lib.State().ReportWithCalcReport == 1)
        word.SetDocumentName(kReportDocumentName);
    else
        word.SetDocumentName(kSheetDocumentName);

    std::int16_t result = 0;
    {
        DocumentBusy busy(owner);
        widgets::WaitWindow wait(owner);
        // The wait window's cancel stops the document at its next step. A
        // failure already met stays what the run says; a cancel pressed
        // before the document was started (which clears the state) is taken
        // up at the next step.
        const auto stop = [&word, &wait] {
            if (wait.isCancelled() && word.Status() == docx::status::kRunning)
                word.SetStatus(docx::status::kCancelled);
        };
        QObject::connect(&wait, &widgets::WaitWindow::cancelled, &wait, stop);
        wait.show();
        QApplication::processEvents();
        basReportDoc::DocRun run{word, lib.Sink(), [&stop] {
                                     QApplication::processEvents();
                                     stop();
                                 }};
        try {
            result = report ? session.WriteReportDocument(run) : session.WriteListDocument(run);
        } catch (const std::exception& e) {
            wait.finish();
            ShowRunError(lib.Sink(), "Word出力", e);
            return 0;
        }
        wait.finish();
    }
    // A save dialog closed without a file stops the output as the wait
    // window's cancel does.
    if (word.Status() == docx::status::kCancelled)
        result = 1;
    // The saved document has opened in the desktop's program; after a
    // cancel the window that asked is in front again.
    if (result == 1 && owner != nullptr) {
        owner->raise();
        owner->activateWindow();
    }
    return result;
}

void Preview(QWidget* owner, clsAnchor& lib, int kind)
{
    ResultSession session = lib.Results();
    LibraryPages pages(session);
    cdlgPreview dialog(pages, kind, lib.Sink(), owner, overrideJobs);
    dialog.exec();
}

} // namespace

PrintJobsOverride::PrintJobsOverride(reports::PrintJobs& jobs)
{
    overrideJobs = &jobs;
}

PrintJobsOverride::~PrintJobsOverride()
{
    overrideJobs = nullptr;
}

DeliveryOverride::DeliveryOverride(docx::DocumentDelivery& delivery)
{
    overrideDelivery = &delivery;
}

DeliveryOverride::~DeliveryOverride()
{
    overrideDelivery = nullptr;
}

int LibraryPages::PageCount(reports::ReportControl& control, int kind)
{
    if (kind == basReport::kKindReport) {
        return session_.State().ReportPageCount;
    }
    return session_.CountReportPages(control, static_cast<std::int16_t>(kind));
}

void LibraryPages::Run(reports::ReportControl& control, int kind, int startPage, int outputMode, int zoom)
{
    session_.RunReport(control, static_cast<std::int16_t>(kind), static_cast<std::int16_t>(startPage),
                       static_cast<std::int16_t>(outputMode), static_cast<std::int16_t>(zoom));
}

void PrintPages(QWidget* owner, ResultSession& session, int kind, reports::PrintJobs* jobs)
{
    reports::ReportControl control;
    std::unique_ptr<reports::QtPrintJobs> dialogJobs;
    if (jobs == nullptr) {
        jobs = overrideJobs;
    }
    if (jobs == nullptr) {
        dialogJobs = std::make_unique<reports::QtPrintJobs>(owner);
        jobs = dialogJobs.get();
    }
    if (kind == basReport::kKindReport) {
        session.CountReportPages(control, basReport::kKindReport);
    }
    control.UsePrintJobs(jobs);
    control.OutDevice(2);
    control.FormScale(100);
    session.RunReport(control, static_cast<std::int16_t>(kind), 0, basReport::kModePrint, 100);
}

void PrintList(QWidget* owner, clsAnchor& lib)
{
    ResultSession session = lib.Results();
    PrintPages(owner, session, basReport::kKindList);
}

void PreviewList(QWidget* owner, clsAnchor& lib)
{
    Preview(owner, lib, basReport::kKindList);
}

std::int16_t ListToDocument(QWidget* owner, clsAnchor& lib)
{
    return WriteDocument(owner, lib, false);
}

// A design report that comes to no pages (neither part of it chosen, or a
// tendon sheet alone for a method without one) is not offered as an empty
// preview or print.
bool ReportHasPages(clsAnchor& lib, ResultSession& session)
{
    reports::ReportControl counter;
    session.CountReportPages(counter, basReport::kKindReport);
    if (session.State().ReportPageCount > 0)
        return true;
    Message m;
    m.text = std::string(kNoPagesText);
    m.icon = MessageIcon::Information;
    lib.Sink().show(m);
    return false;
}

void PrintReport(QWidget* owner, clsAnchor& lib)
{
    ResultSession session = lib.Results();
    if (ReportHasPages(lib, session))
        PrintPages(owner, session, basReport::kKindReport);
}

void PreviewReport(QWidget* owner, clsAnchor& lib)
{
    ResultSession session = lib.Results();
    if (ReportHasPages(lib, session))
        Preview(owner, lib, basReport::kKindReport);
}

std::int16_t ReportToDocument(QWidget* owner, clsAnchor& lib)
{
    return WriteDocument(owner, lib, true);
}

} // namespace tarvek::anchor::forms::AnchorReportOutput
