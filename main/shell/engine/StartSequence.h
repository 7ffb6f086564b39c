#pragma once
// The order of a start, whatever carries each step out: the data folders
// first, then the catalogue patch and the cost files, the anchor master
// data (without which the program ends), the defaults of a new case, the
// printer font flags and the unit of the anchor library, and last the
// update program. The program's start implements the steps; tests watch
// the order.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tarvek::casedata {
class DesignCase;
}

namespace tarvek::shell {

class CadLink;
class MainCommands;

class StartSteps {
public:
    virtual ~StartSteps() = default;

    // Factory files the user's data folder lacks; leftovers of saves killed
    // midway. False: the program cannot run (the step has said why).
    virtual bool PrepareDataFolders() = 0;
    // The user's tendon catalogue brought up to the current data version.
    virtual void PatchTendonDatabase() = 0;
    // The rate and price files brought up to the current version; false:
    // the program cannot run.
    virtual bool ConvertCostFiles() = 0;
    // The anchor catalogues and criteria (DataInit_LoadAnchorMDB); false
    // ends the program at once.
    virtual bool LoadAnchorMasterData() = 0;
    // The records of a new case (anchor, reaction body); false: the program
    // cannot run.
    virtual bool BuildCaseDefaults() = 0;
    // The anchor library's unit as the new case's calculation state has it.
    virtual std::int16_t AnchorUnitSystem() const = 0;
    // Whether the printer fonts "MT Extra" and "Times New Roman" exist,
    // handed to the anchor library's reports (Set_Flag).
    virtual void SetPrinterFontFlags() = 0;
    virtual void SetAnchorUnit(std::int16_t unit) = 0;
    // The update program with the user-request flag (0 at start).
    virtual void LaunchWendrill(std::int16_t userRequest) = 0;
};

// Runs the steps in their order; false when a step ended the start.
bool RunStartSteps(StartSteps& steps);

// The quantity conditions the CAD program's anchor command leaves in the
// local link's folder before it starts the program.
inline constexpr std::string_view kCadLinkQuantityFileName = "tmpDR5.XML";

// The CAD program's anchor command works on the quantities: once the main
// window is shown and its settings files are read, the conditions the CAD
// program left in the link's folder come in through the CAD link (without
// the file, without the folder (empty: the link is off), or when the link
// reads nothing, the new case's defaults stay), then the quantity-conditions
// form opens. No project file is opened.
void OpenCadLinkQuantities(const std::filesystem::path& linkFolder, CadLink& link, casedata::DesignCase& designCase,
                           MainCommands& commands);

} // namespace tarvek::shell
