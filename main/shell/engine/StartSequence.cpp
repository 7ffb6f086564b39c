#include "main/shell/engine/StartSequence.h"

#include "common/AppPaths.h"
#include "main/data/DesignCase.h"
#include "main/shell/engine/MainCommands.h"
#include "main/shell/engine/ShellPartners.h"

#include <system_error>

namespace tarvek::shell {

bool RunStartSteps(StartSteps& steps)
{
    if (!steps.PrepareDataFolders()) {
        return false;
    }
    steps.PatchTendonDatabase();
    if (!steps.ConvertCostFiles()) {
        return false;
    }
    if (!steps.LoadAnchorMasterData()) {
        return false;
    }
    if (!steps.BuildCaseDefaults()) {
        return false;
    }
    steps.SetPrinterFontFlags();
    steps.SetAnchorUnit(steps.AnchorUnitSystem());
    steps.LaunchWendrill(0);
    return true;
}

void OpenCadLinkQuantities(const std::filesystem::path& linkFolder, CadLink& link, casedata::DesignCase& designCase,
                           MainCommands& commands)
{
    // Without the link's folder (it is off) there is nothing to read: never
    // a file of that name wherever the program happens to run.
    if (!linkFolder.empty()) {
        // The CAD program may spell the name in either case.
        const std::filesystem::path file = AppPaths::resolveIn(linkFolder, kCadLinkQuantityFileName);
        // A folder we cannot look into holds no file for us.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            link.ReadQuantityXml(file, *designCase.DesignQuantityConditions);
    }
    commands.OpenfrmSuuryouJyouken();
}

} // namespace tarvek::shell
