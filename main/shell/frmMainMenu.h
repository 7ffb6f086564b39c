#pragma once
// The main window of the normal and CAD start modes: the site texts and the
// required restraining force of the case, the buttons of the settings,
// calculations, retaining-wall anchors and quantities, the menus and the
// auto-save timer. Its unload is the program's shut-down: a changed case is
// offered for saving, then the user confirms, before anything is released.

#include "main/data/ProjectFileCommands.h"

#include "main/data/ShellSettingsFiles.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCloseEvent;
class QMenu;
class QTimer;
class QToolButton;

namespace tarvek::shell {

class AnchorSession;
class EstimateSession;
class MainCommands;
class ProgramCase;
class ProjectLoader;
class ReactionSession;

class frmMainMenu : public QMainWindow, public casedata::FileCommandWindow {
    Q_OBJECT
public:
    // Asks the user whether the program may end; true ends it.
    using ConfirmClose = std::function<bool(QWidget* parent)>;
    // A file dialog: the proposed path or folder in, the chosen path out.
    using FileDialog = std::function<std::optional<std::string>(QWidget* parent, const std::string& proposed)>;

    // `anchors`, `reactions` and `estimates` are the libraries of the run;
    // without them the window has only its File menu. With `programCase`
    // the File menu creates, opens and saves that case; Tarvekwin.ini is
    // kept in `settingsFolder`.
    explicit frmMainMenu(AnchorSession* anchors = nullptr, ReactionSession* reactions = nullptr,
                         EstimateSession* estimates = nullptr, ProgramCase* programCase = nullptr,
                         const std::filesystem::path& settingsFolder = {}, QWidget* parent = nullptr);
    ~frmMainMenu() override;

    // Tests replace the question box; the program keeps the default one.
    void setConfirmClose(ConfirmClose confirm) { confirmClose_ = std::move(confirm); }
    // Tests replace the file dialogs and the message boxes of the commands.
    void setFileDialogs(FileDialog save, FileDialog open);
    void setCommandMessages(MessageSink* messages);
    // Where the window's boxes go (the window's own, or a test's).
    MessageSink& Messages() { return messages_; }

    // The shell's recent-file list, auto-save dialog and timer, and the
    // reader's notices, for the commands and the reader.
    void setShellPieces(casedata::ShellFilePieces* pieces);

    // The File menu's commands (null without a case).
    casedata::ProjectFileCommands* FileCommands() { return commands_.get(); }

    // The settings files of the user-data root (PrintSet.ini,
    // AnchorColor.ini, AncSystem.ini) and their values.
    ShellSettingsFiles& SettingsFiles() { return settingsFiles_; }

    // What a start does once the window is there: the recent-file menu (the
    // normal mode only), Tarvekwin.ini, the colour, window-size and print
    // settings, the page-number setting to the libraries.
    void ReadSettingsFiles(bool recentFileMenu);

    // The recent-file items show `paths` (the newest first); items beyond
    // them are hidden, and so is the separator when there is none.
    void LoadRecentFileMenu(const std::vector<std::string>& paths);

    // The commands behind the buttons and the library menus; without them
    // each says it is not there.
    void setMainCommands(MainCommands* commands);
    MainCommands* Commands() { return mainCommands_; }

    // The buttons, as the other windows call them: settings 0 anchor,
    // 1 reaction body, 2 cost estimate; calculations 0 automatic, 2 anchor
    // works, 3 reaction body; retaining wall 0 anchors, 1 steel wale.
    void cmdCommon_Click(std::int16_t Index);
    void cmdAnchor_Click(std::int16_t Index);
    void cmdDodome_Click(std::int16_t Index);
    void cmdSuuryouList_Click();

    // Whether the auto-save timer runs (one tick a minute).
    bool AutoSaveTimerRunning() const;
    void SetAutoSaveTimer(bool running);

    // casedata::FileCommandWindow
    void RefreshMainFields(const casedata::DesignCase& c) override;
    void UpdateSaveMenu(bool enabled) override;
    void SetCaption(const std::string& caption) override;
    void ShowTaskbar() override;
    std::string SiteName() const override;
    std::optional<std::string> ChooseSaveFile(const std::string& proposed) override;
    std::optional<std::string> ChooseOpenFile(const std::string& folder) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildMenus();
    void buildFileMenuTail(QMenu* file);
    void buildCostMenu();
    void buildHelpMenu();
    void notAvailable();
    void runCommand(const std::function<void()>& command);
    // Runs `command` on the window's commands, or says it is not there.
    void onCommands(const std::function<void(MainCommands&)>& command);
    QAction* commandItem(QMenu* menu, const QString& caption, const QString& name,
                         std::function<void(MainCommands&)> command, bool shown = true);
    void buildFileCommands(QMenu* file);
    void buildAnchorMenus();
    void buildReactionMenus();
    void buildDataConversionMenu();

    AnchorSession* anchors_;
    ReactionSession* reactions_;
    EstimateSession* estimates_;
    ProgramCase* programCase_;
    ConfirmClose confirmClose_;
    // The commands' boxes go to the window's sink, or to a test's.
    struct ForwardingSink : MessageSink {
        MessageSink* target = nullptr;
        MessageAnswer show(const Message& m) override { return target->show(m); }
    };
    std::unique_ptr<MessageSink> sink_;
    ForwardingSink messages_;
    std::unique_ptr<ProjectLoader> loader_;
    std::unique_ptr<casedata::ProjectFileCommands> commands_;
    FileDialog saveDialog_;
    FileDialog openDialog_;
    ShellSettingsFiles settingsFiles_;
    MainCommands* mainCommands_ = nullptr;
    QTimer* Timer1_ = nullptr;
    // Set while the fields are filled from the case, which is no edit.
    bool refreshing_ = false;
};

} // namespace tarvek::shell
