/*
 * Connects the report object to the shell through callbacks that look up the case, lists and
 * results when a report asks for them, so later changes are seen without rebuilding it.
 */
#include "main/shell/ShellReports.h"

#include "main/quantity/engine/QuantityListRules.h"
#include "main/reports/forms/DlgPrintSet.h"
#include "main/shell/ProgramCase.h"

namespace tarvek::shell {

// The callbacks capture this and read parts_, so the object must stay at its address while
// outputs_ is in use.
ShellReports::ShellReports(const AppPaths& paths, ShellReportParts parts) : parts_(std::move(parts))
{
    mainreports::forms::MainReportSources sources;
    sources.factoryDataDir = paths.factoryDataDir();
    sources.temporaryDir = paths.temporaryDir();
    // Page numbers are on when no setting function is given or it returns -1; a 0, for example,
    // turns them off.
    sources.pageNumbers = [this] { return !parts_.PageNoSetting || parts_.PageNoSetting() == -1; };
    sources.designCase = [this]() -> casedata::DesignCase* {
        return parts_.Case != nullptr ? &parts_.Case->Case() : nullptr;
    };
    sources.hanType = [this] { return parts_.HanType ? parts_.HanType() : 0; };
    sources.quantityLists = [this] {
        return parts_.QuantityLists ? parts_.QuantityLists() : quantity::QuantityLists{};
    };
    sources.anchorResults = [this] {
        return parts_.AnchorResults ? parts_.AnchorResults() : std::pair<int, std::string>{0, {}};
    };
    sources.window = [this] { return parts_.Window; };
    outputs_ = std::make_unique<mainreports::forms::MainReportOutputs>(std::move(sources), *parts_.Sink);
}

std::int16_t ShellReports::ShowPrintSettings(std::int16_t& pageNumbers)
{
    return mainreports::forms::DlgPrintSet::ShowForm(parts_.Window, pageNumbers);
}

} // namespace tarvek::shell
