#include "main/reports/forms/MainReportOutputs.h"

#include "common/NotAvailable.h"
#include "common/VbError.h"
#include "main/reports/engine/basPreview.h"
#include "main/reports/engine/bas_hensu.h"
#include "platform/docx/forms/SaveDocumentDelivery.h"
#include "platform/reports/engine/ReportDocument.h"
#include "platform/reports/engine/ReportError.h"

#include <QApplication>

#include <utility>

namespace tarvek::mainreports::forms {

MainReportOutputs::MainReportOutputs(MainReportSources sources, MessageSink& sink)
    : sources_(std::move(sources)), sink_(&sink)
{
}

MainReportOutputs::~MainReportOutputs() = default;

QWidget* MainReportOutputs::Window() const
{
    return sources_.window ? sources_.window() : nullptr;
}

std::shared_ptr<const reports::ReportDocument> MainReportOutputs::Build(const results::MainReportRequest& request)
{
    // A failing page ends the report: the preview shows no part of it, and
    // the user is told what failed.
    try {
        return BuildKind(request);
    } catch (const std::exception& e) {
        DeleteReportSettingsFile();
        sink_->show({e.what(), {}, MessageIcon::Exclamation, MessageButtons::Ok});
        return nullptr;
    }
}

std::shared_ptr<const reports::ReportDocument> MainReportOutputs::BuildKind(const results::MainReportRequest&)
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
    return nullptr;
}

bool MainReportOutputs::RunDocument(std::string_view name, const std::function<bool()>& stopRequested,
                                    const std::function<void(WordRun&)>& driver)
{
    QWidget* owner = Window();
    std::unique_ptr<docx::DocumentDelivery> delivery =
        sources_.delivery ? sources_.delivery(owner, *sink_)
                          : std::make_unique<docx::forms::SaveDocumentDelivery>(owner, *sink_);
    docx::WordOutput out(delivery.get());
    WordSettings settings;
    settings.templateFolder = sources_.factoryDataDir / "DedezoVovi" / "Form";
    settings.anchorTemplateFolder = sources_.factoryDataDir / "DividoDova" / "Form";
    settings.pageNumbers = sources_.pageNumbers ? sources_.pageNumbers() : true;
    const std::function<void()> pump =
        sources_.pumpEvents ? sources_.pumpEvents : [] { QApplication::processEvents(); };
    WordRun run(out, settings, stopRequested, pump);
    return RunWordReport(run, name, driver) == WordRunOutcome::Done;
}

bool MainReportOutputs::DocumentCostList(const std::string&, int, const std::vector<std::vector<std::string>>&,
                                         results::DocumentStop&)
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
    return true;
}

bool MainReportOutputs::DocumentSelectionConditions(results::DocumentStop&)
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
    return true;
}

void MainReportOutputs::PreviewSimpleReport()
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
}

void MainReportOutputs::PrintSimpleReport()
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
}

void MainReportOutputs::DeleteReportSettingsFile()
{
    mainreports::DeleteReportSettingsFile();
}

section::WordOutcome MainReportOutputs::WordSimpleReport(const section::SimpleReportValues&,
                                                         const std::filesystem::path&)
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
    return section::WordOutcome::Done;
}

void MainReportOutputs::PreviewCoordinateTables()
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
}

section::WordOutcome MainReportOutputs::WordCoordinateTables()
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
    return section::WordOutcome::Done;
}

void MainReportOutputs::QuantityReport(QWidget*, int, int, bool)
{
    ShowNotAvailable(*sink_, kReportsNotAvailableText);
}

} // namespace tarvek::mainreports::forms
