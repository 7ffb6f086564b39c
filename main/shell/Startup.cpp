#include "main/shell/Startup.h"

#include "anchorcalc/engine/CatalogSchemas.h"
#include "common/AtomicFile.h"
#include "common/VbError.h"
#include "common/forms/AppFonts.h"
#include "common/forms/ApplicationTitle.h"
#include "common/forms/QtMessageSink.h"
#include "common/forms/WindowGeometry.h"
#include "main/data/basConvert.h"
#include "main/shell/AnchorSession.h"
#include "main/shell/EstimateSession.h"
#include "main/shell/MainWindowPieces.h"
#include "main/shell/ProgramCase.h"
#include "main/shell/ReactionSession.h"
#include "main/shell/engine/StartSequence.h"
#include "main/shell/forms/ProgramTitle.h"
#include "main/shell/forms/frmSplash.h"
#include "main/shell/frmMainMenu.h"
#include "platform/catalogdb/DbError.h"
#include "platform/locallink/LinkFolder.h"
#include "platform/reports/engine/ScriptEll.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStringList>
#include <QTranslator>

#include <iostream>
#include <optional>
#include <string>

namespace tarvek::shell {

StartResult::StartResult() = default;
StartResult::StartResult(StartResult&&) noexcept = default;
StartResult& StartResult::operator=(StartResult&&) noexcept = default;
StartResult::~StartResult()
{
    // The window goes before the library it calls.
    splash.reset();
    mainWindow.reset();
    windowPieces.reset();
    reactions.reset();
    anchors.reset();
    estimates.reset();
    programCase.reset();
}

bool installQtTranslations()
{
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    // Owned by the application, as long as it runs.
    installed = translator.release();
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed);
    return true;
}

void prepareApplication()
{
    // The screens are Japanese: so are the buttons Qt writes itself, and
    // the numbers, dates and file kinds of its dialogs.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    installQtTranslations();
    forms::installJapaneseFontSubstitutes();
    QApplication::setFont(QFont(forms::defaultFormFontFamily(), 9));
    QApplication::setApplicationName(QStringLiteral("TARVEK14"));
    // Not Qt's display name, which the desktop would append to every
    // caption (the main window's would name the program twice).
    forms::SetApplicationTitle(ProgramTitle());
}

namespace {

// A user's tendon catalogue of data version 14.00 becomes 14.02 before the
// anchor library loads it. A failure changes nothing in the catalogue (it is
// tried again at the next start); it is shown, and the program goes on with
// the catalogue as it is.
void patchTendonCatalogue(const AppPaths& paths)
{
    forms::QtMessageSink sink(nullptr, ProgramTitle());
    try {
        casedata::basConvert::PatchTendonDatabase(paths.resolve("DividoDova") / "AncDB00", sink);
    } catch (const catalogdb::DbError& e) {
        catalogdb::ShowDbErrorBox(sink, e.file().empty() ? std::string(anchor::kTendonFileName) : e.file(), e);
    } catch (const VbError& e) {
        // A version text that is not a number.
        catalogdb::ShowDbErrorBox(sink, anchor::kTendonFileName, e);
    }
}

} // namespace

namespace {

// The steps of a start on the program's libraries. A step that cannot go on
// leaves the reason in `environmentError` (empty when a library has shown
// it already) and releases what it made.
class ProgramStart : public StartSteps {
public:
    ProgramStart(const AppPaths& paths, StartResult& result) : paths_(paths), result_(result) {}

    bool PrepareDataFolders() override
    {
        try {
            paths_.ensureUserData();
            // Saves killed midway in an earlier run left their temporary files.
            AtomicFile::removeAbandonedTemporaries(paths_.userDataDir());
        } catch (const VbError& e) {
            result_.environmentError = QStringLiteral("データフォルダを準備できません。\n%1\nエラー番号：%2")
                                           .arg(QString::fromStdString(e.what()))
                                           .arg(e.number());
            return false;
        } catch (const std::exception& e) {
            result_.environmentError =
                QStringLiteral("データフォルダを準備できません。\n%1").arg(QString::fromStdString(e.what()));
            return false;
        }
        return true;
    }

    void PatchTendonDatabase() override
    {
        patchTendonCatalogue(paths_);
        // Windows the user resized open at that size next time.
        forms::SetWindowSizeFile(paths_.userDataDir() / "WindowSizes.ini");
    }

    bool ConvertCostFiles() override
    {
        try {
            result_.estimates = std::make_unique<EstimateSession>(paths_);
            if (!result_.estimates->Start()) {
                result_.estimates.reset();
                return false;
            }
        } catch (const std::exception& e) {
            result_.estimates.reset();
            result_.environmentError =
                QStringLiteral("概算工事費ライブラリを開始できません。\n%1").arg(QString::fromStdString(e.what()));
            return false;
        }
        return true;
    }

    bool LoadAnchorMasterData() override
    {
        try {
            result_.programCase = std::make_unique<ProgramCase>();
            result_.anchors = std::make_unique<AnchorSession>(paths_, &result_.programCase->Case());
            if (!result_.anchors->Start()) {
                // The catalogue or criteria readers have shown the reason.
                result_.anchors.reset();
                result_.programCase.reset();
                result_.estimates.reset();
                return false;
            }
        } catch (const std::exception& e) {
            result_.anchors.reset();
            result_.programCase.reset();
            result_.estimates.reset();
            result_.environmentError =
                QStringLiteral("アンカーの計算ライブラリを開始できません。\n%1").arg(QString::fromStdString(e.what()));
            return false;
        }
        return true;
    }

    bool BuildCaseDefaults() override
    {
        try {
            result_.reactions = std::make_unique<ReactionSession>(paths_, &result_.programCase->Case());
            if (result_.estimates)
                result_.reactions->SetCostEstimate(result_.estimates->CostEstimateLink());
            if (!result_.reactions->Start()) {
                releaseAll();
                return false;
            }
        } catch (const std::exception& e) {
            releaseAll();
            result_.environmentError =
                QStringLiteral("反力体の計算ライブラリを開始できません。\n%1").arg(QString::fromStdString(e.what()));
            return false;
        }
        return true;
    }

    // The unit of the program's case (a new case calculates in SI).
    std::int16_t AnchorUnitSystem() const override
    {
        return result_.programCase ? result_.programCase->Case().AnchorUnitSystem : std::int16_t{1};
    }

    void SetPrinterFontFlags() override
    {
        // The report control draws the faces of its own fonts table, whatever
        // families the machine has installed.
        const auto fonts = reports::EllFontFlags::Available();
        result_.anchors->Library().Set_Flag(fonts.mtExtra ? 1 : 0, fonts.times ? 1 : 0);
    }

    void SetAnchorUnit(std::int16_t unit) override { result_.anchors->Library().Set_pintUnit(unit); }

    void LaunchWendrill(std::int16_t userRequest) override { shell::LaunchWendrill(paths_.programDir(), userRequest); }

private:
    void releaseAll()
    {
        result_.reactions.reset();
        result_.anchors.reset();
        result_.programCase.reset();
        result_.estimates.reset();
    }

    const AppPaths& paths_;
    StartResult& result_;
};

} // namespace

bool LaunchWendrill(const std::filesystem::path& programDir, std::int16_t userRequest)
{
    const std::optional<ExternalCommand> command = WendrillCommand(programDir, userRequest);
    if (!command) {
        return false;
    }
    QStringList arguments;
    for (const std::string& argument : command->Arguments) {
        arguments << QString::fromStdString(argument);
    }
    // The program runs on its own; a start that fails is no fault of ours.
    return QProcess::startDetached(QString::fromStdString(command->Program.string()), arguments);
}

StartResult startProgram(const AppPaths& paths, const CommandLine& commandLine)
{
    StartResult result;
    result.StartMode = commandLine.StartMode;
    result.DdeCallerWindow = commandLine.DdeCallerWindow;
    // The splash stands while the libraries load, with the busy pointer.
    struct BusyPointer {
        BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~BusyPointer() { QApplication::restoreOverrideCursor(); }
        BusyPointer(const BusyPointer&) = delete;
        BusyPointer& operator=(const BusyPointer&) = delete;
    };
    if (commandLine.StartMode != kStartDdeServer) {
        result.splash = std::make_unique<frmSplash>();
        result.splash->ShowWhileStarting();
    }
    const BusyPointer busy;
    ProgramStart start(paths, result);
    if (!RunStartSteps(start)) {
        // The reason comes in a box of its own.
        result.splash.reset();
        return result;
    }
    // The case of a new project, with the defaults of the libraries.
    result.programCase->SetLibraries(result.anchors.get(), result.reactions.get());
    result.programCase->Case() = result.programCase->MakeNewCase();
    result.programCase->CaseReplaced(result.programCase->Case());
    result.mainWindow =
        std::make_unique<frmMainMenu>(result.anchors.get(), result.reactions.get(), result.estimates.get(),
                                      result.programCase.get(), paths.userDataDir());
    result.windowPieces =
        std::make_unique<MainWindowPieces>(paths, *result.mainWindow, *result.programCase, result.anchors.get(),
                                           result.reactions.get(), result.estimates.get());
    result.windowPieces->Attach();
    if (commandLine.StartMode == kStartNormal) {
        result.CurrentProjectFile = CommandLineFile(commandLine.ArgumentText);
        // Opened before the settings files are read, over the window the
        // user sees; a file that cannot be read is reported by the reader
        // and leaves the new case.
        if (!result.CurrentProjectFile.empty() && result.mainWindow->FileCommands() != nullptr) {
            result.splash.reset();
            result.mainWindow->show();
            result.mainWindow->FileCommands()->LoadIntoFreshCase(result.CurrentProjectFile);
        }
    }
    // The settings files once the window is there; the recent files only in
    // the normal mode. The CAD link reads them when its window shows.
    if (commandLine.StartMode == kStartNormal)
        result.mainWindow->ReadSettingsFiles(true);
    return result;
}

void showFirstWindow(StartResult& started, const AppPaths& /*paths*/)
{
    started.splash.reset();
    started.mainWindow->show();
    if (started.StartMode != kStartCadLink)
        return;
    started.mainWindow->ReadSettingsFiles(false);
    MainCommands* commands = started.windowPieces ? started.windowPieces->Commands() : nullptr;
    if (commands == nullptr)
        return;
    // The CAD program leaves its quantity file in the local link's folder
    // (the program folder is read-only); a link that is off says why once.
    const locallink::LinkPlace folder = locallink::OpenLinkFolder();
    if (!folder.IsUsable())
        std::cerr << "TARVEK14: " << folder.message << '\n';
    OpenCadLinkQuantities(folder.IsUsable() ? folder.path : std::filesystem::path{},
                          started.windowPieces->CadLinkPartner(), started.programCase->Case(), *commands);
}

} // namespace tarvek::shell
