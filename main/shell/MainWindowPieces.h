#pragma once
// What the shell lends the main window: the recent-file list
// (RecentFiles.txt at the user-data root) and its menu items, the auto-save
// dialog and the window's one-minute timer, the reader's old-file notice and
// bearing re-entry (all through casedata::ShellFilePieces), and the window's
// commands (MainCommands) with the parts of the program they reach: the
// shell's own windows, and a stand-in for each part not built yet.

#include "common/AppPaths.h"
#include "main/cadlink/forms/DlgExportCAD.h"
#include "main/data/MainDataAccessor.h"
#include "main/data/ProjectFileCommands.h"
#include "main/data/ShellSettingsFiles.h"
#include "main/shell/AutoCalcWindowImpl.h"
#include "main/shell/ShellQuantity.h"
#include "main/shell/ShellReports.h"
#include "main/shell/engine/MainCommands.h"
#include "main/shell/engine/ShellPartners.h"
#include "main/shell/forms/ShellReaderWindows.h"

#include <memory>

namespace tarvek::shell {

class AnchorSession;
class EstimateSession;
class ShellCostHalf;
class ProgramCase;
class ReactionSession;
class ShellLayoutSearch;
class ShellResultsWindow;
class frmMainMenu;

class MainWindowPieces : public casedata::ShellFilePieces {
public:
    // Keeps its own copy of the program's folders; the window, the case and
    // the sessions outlive it. Without both sessions the window has no
    // commands (its buttons say they are not there). Without the estimate
    // session the estimate settings stand in.
    MainWindowPieces(const AppPaths& paths, frmMainMenu& window, ProgramCase& programCase, AnchorSession* anchors,
                     ReactionSession* reactions, EstimateSession* estimates = nullptr);
    ~MainWindowPieces() override;

    // Hands the window these pieces and its commands.
    void Attach();

    void AddRecentFile(const std::string& path) override;
    void ClearRecentFiles() override;
    bool EditAutoSaveSettings(std::int16_t& interval, std::int16_t& flag, std::int16_t& confirm) override;
    void SetAutoSaveTimer(bool running) override;
    void ShowOldFileNotice() override;
    void InputShiji(float& ground, float& grasp, std::int16_t bodyType) override;

    const RecentFileList& RecentFiles() const { return recent_; }
    MainCommands* Commands() { return commands_.get(); }
    CadLink& CadLinkPartner() { return *quantities_; }
    // The quantity windows and the quantity state.
    ShellQuantity& QuantityPartner() { return *quantities_; }
    // The cost half of the estimates; null without the anchor and estimate
    // libraries.
    ShellCostHalf* CostHalfPartner() { return costHalf_.get(); }
    section::AutoCalcWindowImpl& AutoCalcPartner() { return *autoCalc_; }
    // The layout search the automatic-calculation window reaches; null
    // without both libraries.
    ShellLayoutSearch* LayoutSearchPartner() { return layoutSearch_.get(); }
    cadlink::CadExportWindow& CadExportPartner() { return *cadExport_; }
    // The results window of that search; null without it.
    ShellResultsWindow* ResultsWindowPartner() { return results_.get(); }
    // The one report object every window with a report button reaches.
    ShellReports& ReportsPartner() { return *reports_; }

private:
    class Windows;
    void showListError(const std::exception& e);

    AppPaths paths_;
    frmMainMenu& window_;
    ProgramCase& programCase_;
    AnchorSession* anchors_;
    RecentFileList recent_;
    ShellReaderWindows readerWindows_;
    std::unique_ptr<Windows> windows_;
    std::unique_ptr<EstimateSettingsStandIn> estimateStandIn_;
    EstimateSettings* estimate_ = nullptr;
    EstimateSession* estimates_ = nullptr;
    std::unique_ptr<ShellQuantity> quantities_;
    // After quantities_: it works on their state and goes first.
    std::unique_ptr<ShellCostHalf> costHalf_;
    LayoutRowsStandIn rows_;
    std::unique_ptr<ShellLayoutSearch> layoutSearch_;
    std::unique_ptr<ShellResultsWindow> results_;
    std::unique_ptr<cadlink::CadExportWindow> cadExport_;
    std::unique_ptr<section::AutoCalcWindowImpl> autoCalc_;
    std::unique_ptr<section::CaseCommandFunctions> autoCalcCommands_;
    std::unique_ptr<ShellReports> reports_;
    std::unique_ptr<MainCommands> commands_;
};

} // namespace tarvek::shell
