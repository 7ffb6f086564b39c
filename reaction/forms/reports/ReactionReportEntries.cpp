// The one place where the result windows' reports meet the engine's report
// drivers: the report data block, the page-form run and the Word run, each
// through the library's named operation.
#include "reaction/forms/reports/BodyReports.h"
#include "reaction/forms/reports/FigurePictures.h"

#include "platform/reports/engine/ReportControl.h"
#include "reaction/engine/clsHanryoku.h"

namespace tarvek::reaction::forms {

namespace {

// The figures of one run, drawn for the run's length.
class RunFigures {
public:
    explicit RunFigures(clsHanryoku& lib) : lib_(lib) { lib_.UseReportFigures(&pictures_); }
    ~RunFigures() { lib_.UseReportFigures(nullptr); }
    RunFigures(const RunFigures&) = delete;
    RunFigures& operator=(const RunFigures&) = delete;

private:
    clsHanryoku& lib_;
    FigurePictures pictures_;
};

} // namespace

ReportEntries ReactionReportEntries()
{
    ReportEntries entries;
    entries.loadReportData = [](clsHanryoku& lib, ResultReportData& data) { lib.LoadReportData(data); };
    entries.runReport = [](clsHanryoku& lib, int kind) -> std::shared_ptr<const reports::ReportDocument> {
        // The control is the run's own; the document it ends in is kept in
        // the process's image store, where the preview and print take it.
        reports::ReportControl control;
        const RunFigures figures(lib);
        return lib.RunPageFormReport(control, kind);
    };
    entries.startWordReport = [](clsHanryoku& lib, int kind, docx::WordOutput& word,
                                 const std::function<void()>& betweenTemplates) {
        const RunFigures figures(lib);
        lib.RunWordReport(word, kind, betweenTemplates);
    };
    return entries;
}

} // namespace tarvek::reaction::forms
