#include "main/shell/MainWindowPieces.h"

#include "main/quantity/engine/QuantityState.h"
#include "main/results/engine/RangeCosts.h"

#include "common/forms/OpenWithShell.h"
#include "common/forms/QtText.h"
#include "common/forms/WebLink.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/EstimateSession.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/ShellLayoutSearch.h"
#include "main/shell/ShellResultsWindow.h"
#include "main/shell/engine/ShellCostHalf.h"
#include "main/shell/forms/DlgGaiyou.h"
#include "main/shell/forms/DlgVersion.h"
#include "main/shell/forms/ShellExplanations.h"
#include "main/shell/forms/frmAnchorCalc.h"
#include "main/shell/forms/frmSet.h"
#include "main/shell/frmMainMenu.h"
#include "platform/cadhost/engine/ProgramServices.h"

#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace tarvek::shell {

// The shell's own windows and the desktop, as the commands reach them.
class MainWindowPieces::Windows : public ShellWindows {
public:
    Windows(MainWindowPieces& pieces) : pieces_(pieces) {}

    std::int16_t ShowAnchorCalc(AnchorCalcCase& calcCase) override
    {
        return frmAnchorCalc::ShowForm(calcCase, pieces_.anchors_->Library(), *pieces_.quantities_,
                                       pieces_.window_.Messages(), &pieces_.window_);
    }
    void ShowOverview() override { DlgGaiyou::Show(&pieces_.window_); }
    void ShowVersion() override { DlgVersion::Show(pieces_.paths_, &pieces_.window_); }
    void ShowRequiredForceExplanation() override
    {
        // Beside the "解説" button: the window's corner, the frames' offsets
        // and the button's place in its frame, in twips.
        const QPoint corner = pieces_.window_.geometry().topLeft();
        float top = static_cast<float>(corner.y() * 15 + 3300 + 420);
        float left = static_cast<float>(corner.x() * 15 + 300 + 3600);
        frmHosokuDlg::ShowForm(&pieces_.window_, ShellExplanations::FolderOf(pieces_.paths_), top, left);
    }
    bool OpenDocument(const std::filesystem::path& file) override
    {
        return forms::OpenWithShell(forms::qs(file.string()), pieces_.paths_);
    }
    void OpenWebPage(const std::string& address) override
    {
        forms::WebLink::Open(forms::qs(address), pieces_.window_.Messages());
    }
    bool StartDetached(const ExternalCommand& command) override
    {
        QStringList arguments;
        for (const std::string& argument : command.Arguments)
            arguments << forms::qs(argument);
        return QProcess::startDetached(forms::qs(command.Program.string()), arguments);
    }
    void SetMainWindowEnabled(bool enabled) override { pieces_.window_.setEnabled(enabled); }
    // The desktop's task bar is not ours to edit here; the window stays in it.
    void RemoveTaskbarButton() override {}

private:
    MainWindowPieces& pieces_;
};

MainWindowPieces::MainWindowPieces(const AppPaths& paths, frmMainMenu& window, ProgramCase& programCase,
                                   AnchorSession* anchors, ReactionSession* reactions, EstimateSession* estimates)
    : paths_(paths.programDir(), paths.factoryDataDir(), paths.userDataDir()), window_(window),
      programCase_(programCase), anchors_(anchors), recent_(paths.userDataDir() / kRecentFilesFileName),
      readerWindows_(paths_), windows_(std::make_unique<Windows>(*this))
{
    readerWindows_.SetOwnerWindow(&window);
    MessageSink& sink = window_.Messages();
    if (estimates != nullptr) {
        // The library's windows speak where the window's commands do.
        estimates_ = estimates;
        estimates->SetMessages(&sink);
        estimate_ = &estimates->Settings();
    } else {
        estimateStandIn_ = std::make_unique<EstimateSettingsStandIn>(sink, paths_.userDataDir() / "DirOrov");
        estimate_ = estimateStandIn_.get();
    }
    ShellQuantityParts quantityParts;
    quantityParts.Case = &programCase;
    quantityParts.Anchors = anchors != nullptr ? &anchors->Library() : nullptr;
    quantityParts.Rodo = estimates != nullptr ? &estimates->State() : nullptr;
    quantityParts.Estimate = estimate_;
    quantityParts.Sink = &sink;
    quantityParts.Parent = [this]() -> QWidget* { return &window_; };
    quantities_ = std::make_unique<ShellQuantity>(paths_, std::move(quantityParts));
    if (estimates != nullptr && anchors != nullptr) {
        CostHalfParts cost;
        cost.Case = &programCase.Case();
        cost.State = &quantities_->State();
        cost.Rodo = &estimates->State();
        cost.Windows = &estimates->Windows();
        cost.Sink = &sink;
        cost.Joy = [anchors] {
            std::vector<anchor::typ_Anc> rows;
            anchors->Library().Joy(rows);
            return rows;
        };
        costHalf_ = std::make_unique<ShellCostHalf>(std::move(cost));
        quantities_->SetCostHalf(costHalf_.get());
    }
    ShellReportParts reportParts;
    reportParts.Case = &programCase;
    reportParts.Window = &window;
    reportParts.Sink = &sink;
    reportParts.PageNoSetting = [this]() -> std::int16_t { return commands_ ? commands_->PageNoSetting() : -1; };
    reportParts.HanType = [reactions]() -> int { return reactions != nullptr ? reactions->Library().HanType() : 0; };
    reportParts.QuantityLists = [this] {
        const quantity::QuantityState& s = quantities_->State();
        return quantity::QuantityLists{s.QuantitySummaryGroup.get(), s.QuantityCalcSheets.get(),
                                       s.QuantityTallyGroup.get(), s.QuantityOverviewList.get()};
    };
    reportParts.AnchorResults = [anchors]() -> std::pair<int, std::string> {
        if (anchors == nullptr)
            return {0, {}};
        const anchor::clsAnchor& lib = anchors->Library();
        return {lib.ResultCount(), lib.ResultCount() > 0 ? lib.Anc_Syubetu(0) : std::string()};
    };
    reports_ = std::make_unique<ShellReports>(paths_, std::move(reportParts));
    quantities_->Context().Report = [this](QWidget* parent, int kind, int headerKind, bool print) {
        reports_->Outputs().QuantityReport(parent, kind, headerKind, print);
    };
    section::AutoCalcWindowParts autoCalcParts;
    autoCalcParts.Case = &programCase.Case();
    autoCalcParts.RunState = &programCase.RunState();
    autoCalcParts.MainWindow = &window;
    autoCalcParts.Settings = &window.SettingsFiles();
    autoCalcParts.TakeSiteTexts = [this](const std::string& district, const std::string& line,
                                         const std::string& note) {
        if (commands_) {
            commands_->imTxtGenba_Change(0, district);
            commands_->imTxtGenba_Change(1, line);
            commands_->imTxtGenba_Change(2, note);
        }
        window_.RefreshMainFields(programCase_.Case());
    };
    autoCalcParts.TemporaryFolder = paths_.temporaryDir();
    autoCalcParts.PictureFolder = paths_.factoryDataDir() / "DedezoVovi";
    // "データ互換" → CAD: the section and the shown result as a CAD drawing.
    cadExport_ =
        std::make_unique<cadlink::CadExportWindow>(programCase.Case(), nullptr, paths_.temporaryDir(), &window);
    // A DWG save converts through the converter the CAD program's setting
    // names (its profile in the same user data folder), read at each opening
    // so that a setting changed there holds.
    cadExport_->SetDwgExchangeSource([this] { return cad::ProgramServices::FromPaths(paths_)->DwgExchangeSetting(); });
    autoCalcParts.Cad = cadExport_.get();
    autoCalcParts.Reports = &reports_->Outputs();
    autoCalcParts.ShowExplanation = [this](QWidget* parent, std::string_view form) {
        ShellExplanations::Show(parent, ShellExplanations::FolderOf(paths_), form);
    };
    if (anchors != nullptr && reactions != nullptr) {
        layoutSearch_ = std::make_unique<ShellLayoutSearch>(
            paths_, programCase.Case(), programCase.RunState(), anchors->Library(), reactions->Library(), sink,
            [this](float) { window_.RefreshMainFields(programCase_.Case()); });
        layoutSearch_->SetRsiRepeatPour([this] { estimate_->DlgRSIRepeatPour_Show(); });
        autoCalcParts.Search = layoutSearch_.get();
        results_ = std::make_unique<ShellResultsWindow>(
            paths_, programCase.Case(), programCase.RunState(), *layoutSearch_, [this](int index) {
                // No anchor records are stored by this redraw.
                if (section::coordinate_INPUT* shown = autoCalc_ ? autoCalc_->Window() : nullptr)
                    shown->Index_Set(index);
            });
        if (casedata::ProjectFileCommands* files = window_.FileCommands())
            results_->SetWebPageFlag(files->WebPageFlag());
        results_->SetReports(&reports_->Outputs());
        results_->SetRangeSheetOutput(
            [this](results::RangeSheetOutput output, int sheetNumber, const results::RangeReportData& data) {
                reports_->Outputs().RangeSheet(output, sheetNumber, data);
            });
        results_->SetDetailedCalculation([this] {
            // The window's own closing keeps the adopted anchor record; the
            // anchor conditions open once the command that closed it ended.
            if (section::coordinate_INPUT* shown = autoCalc_ ? autoCalc_->Window() : nullptr)
                shown->close();
            QTimer::singleShot(0, &window_, [this] { window_.cmdCommon_Click(0); });
        });
        results_->SetAnchorReport([anchors](const anchor::typANCINF& design, std::int16_t row,
                                            const std::vector<double>& freeLengths, std::int16_t kind) {
            std::int16_t outFlag = kind;
            anchors->Library().DataSet_hanRept(design, row, freeLengths, outFlag);
        });
        results_->SetProductCatalogue(
            [reactions](std::int16_t typeHan) { reactions->Library().mnuSetNiji(typeHan, false); });
        ShellResultsWindow::RangeBodyHooks rangeBodies;
        rangeBodies.library = &reactions->Library();
        rangeBodies.setChoice = [this] { estimate_->SetFrmOutChoice(programCase_.Case().RodoChoice); };
        rangeBodies.closeAndOpenSettings = [this] {
            // The section window keeps the body record the range wrote
            // (HanAdopted); the reaction-body settings open after it closed.
            if (section::coordinate_INPUT* shown = autoCalc_ ? autoCalc_->Window() : nullptr)
                shown->close();
            QTimer::singleShot(0, &window_, [this] { window_.cmdCommon_Click(1); });
        };
        if (costHalf_) {
            rangeBodies.rangeCosts = [this](int patternIndex,
                                            layout::RangeBodyTable& bodies) -> std::optional<std::int32_t> {
                if (!costHalf_->Bridge().EstimatePattern(patternIndex + 1))
                    return std::nullopt;
                const quantity::QuantityState& s = quantities_->State();
                return results::FillRangeCosts(bodies, programCase_.Case().SearchTables, patternIndex, s.DirOrovResult,
                                               s.FrameRodoResult, s.IjikanriRodoResult,
                                               programCase_.Case().RodoChoice.IsIjikanri != 0);
            };
        }
        results_->SetRangeBodies(std::move(rangeBodies));
        results_->SetQuantity(quantities_.get(), &programCase);
        if (costHalf_) {
            // One bridge for the calculation's rows and the case's search results.
            results_->SetPatternCosts(&costHalf_->Bridge());
            results_->SetCostSummary([this, estimates](int patternIndex, std::int16_t works) {
                ShowPatternCostSummary(programCase_.Case(), estimates->State(), costHalf_->Bridge(), patternIndex,
                                       works);
            });
        }
        autoCalcParts.Results = results_.get();
    }
    autoCalc_ = std::make_unique<section::AutoCalcWindowImpl>(std::move(autoCalcParts));
    autoCalcCommands_ = std::make_unique<section::CaseCommandFunctions>(
        [this] {
            if (casedata::ProjectFileCommands* files = window_.FileCommands())
                files->SaveCaseAs();
        },
        [this](std::int16_t i) { window_.cmdCommon_Click(i); });
    autoCalc_->SetCaseCommands(autoCalcCommands_.get());
    if (anchors == nullptr || reactions == nullptr)
        return;
    MainCommandPartners partners{anchors->Library(),
                                 reactions->Library(),
                                 *estimate_,
                                 *quantities_,
                                 rows_,
                                 *autoCalc_,
                                 *reports_,
                                 *windows_,
                                 sink};
    ShellFolders folders{paths_.factoryDataDir(), paths_.userDataDir(), paths_.factoryDataDir() / "Manual",
                         paths_.programDir()};
    commands_ = std::make_unique<MainCommands>(programCase.Case(), programCase.RunState(), partners, folders);
    commands_->SetAccessor(std::make_shared<casedata::MainDataAccessor>(programCase.Case(), anchors->Library(), false));
}

MainWindowPieces::~MainWindowPieces()
{
    if (estimates_ != nullptr)
        estimates_->SetMessages(nullptr);
}

void MainWindowPieces::Attach()
{
    window_.setShellPieces(this);
    window_.setMainCommands(commands_.get());
}

void MainWindowPieces::showListError(const std::exception& e)
{
    Message m;
    m.text = std::string("履歴ファイルリストを保存できません。\r") + e.what();
    m.caption = std::string(casedata::kApplicationTitle);
    m.icon = MessageIcon::Exclamation;
    window_.Messages().show(m);
}

void MainWindowPieces::AddRecentFile(const std::string& path)
{
    // The file itself is saved or open by now: a list that cannot be kept
    // is told, and the command goes on.
    try {
        window_.LoadRecentFileMenu(recent_.Add(path));
    } catch (const std::exception& e) {
        showListError(e);
    }
}

void MainWindowPieces::ClearRecentFiles()
{
    try {
        recent_.Clear();
    } catch (const std::exception& e) {
        showListError(e);
        return;
    }
    window_.LoadRecentFileMenu({});
}

bool MainWindowPieces::EditAutoSaveSettings(std::int16_t& interval, std::int16_t& flag, std::int16_t& confirm)
{
    return frmSet::ShowForm(&window_, interval, flag, confirm, &window_.Messages()) == -1;
}

void MainWindowPieces::SetAutoSaveTimer(bool running)
{
    window_.SetAutoSaveTimer(running);
}

void MainWindowPieces::ShowOldFileNotice()
{
    readerWindows_.DlgMsgBoxVer1400();
}

void MainWindowPieces::InputShiji(float& ground, float& grasp, std::int16_t bodyType)
{
    readerWindows_.frmInputShiji(ground, grasp, bodyType);
}

} // namespace tarvek::shell
