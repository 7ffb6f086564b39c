#include "anchorcalc/forms/AnchorReportOutput.h"

#include "anchorcalc/engine/ResultSession.h"
#include "anchorcalc/engine/clsAnchor.h"
#include "anchorcalc/engine/reports/basReport.h"
#include "platform/reports/engine/ReportControl.h"
#include "platform/reports/forms/ReportDevices.h"

#include <memory>

namespace tarvek::anchor::forms::AnchorReportOutput {

namespace {

reports::PrintJobs* overrideJobs = nullptr;

void NotAvailable(clsAnchor& lib)
{
    ShowNotAvailable(lib.Sink(), kReportsNotAvailableText);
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

std::int16_t ListToDocument(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
    return 0;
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

std::int16_t ReportToDocument(QWidget* /*owner*/, clsAnchor& lib)
{
    NotAvailable(lib);
    return 0;
}

} // namespace tarvek::anchor::forms::AnchorReportOutput
