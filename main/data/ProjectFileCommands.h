#pragma once
// The File menu of the main window as an engine: new, open, overwrite save,
// save as, the save prompt they share (ConfirmSaveFile), the recent-file
// items, the auto-save clock and the settings file Tarvekwin.ini. The main
// window implements FileCommandWindow (its fields, caption, menu item and
// file dialogs); the pieces the shell has not built yet (recent-file list,
// auto-save settings dialog, timer) come through ShellFilePieces, whose
// defaults do nothing.
//
// The case the commands work on is the program's one DesignCase, held by
// the caller. Opening reads into a fresh case and swaps it in only when the
// whole file was read; a failed or cancelled save never lets a command go
// on to discard the case.

#include "common/MessageSink.h"
#include "main/data/DesignCase.h"
#include "main/data/ProjectFileWriter.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::casedata {

// ---- Tarvekwin.ini ------------------------------------------------------------------

struct AutoSaveSettings {
    std::int16_t AutoSaveFlag = 0;      // 1 on
    std::int16_t AutoSaveInterval = 10; // minutes
    std::int16_t AutoSaveConfirm = 1;   // 1: ask before each auto-save
    std::int16_t WebPageFlag = 1;       // 1: the comparison table's page from the web

    bool operator==(const AutoSaveSettings&) const = default;
};

inline constexpr std::string_view kSettingsFileName = "Tarvekwin.ini";

// Reads the settings file over `current`: a missing file gives the defaults
// above; a value line that is not a 16-bit number, or is missing, keeps the
// value of `current`; a line 10 other than "[Webページ参照]" gives
// WebPageFlag 1. An unreadable file is VbError.
AutoSaveSettings ReadTarvekwinIni(const std::filesystem::path& file, const AutoSaveSettings& current);

// The 11 lines, CP932, CR LF, replacing the file atomically. VbError when it
// cannot be written (the old file then stays).
void WriteTarvekwinIni(const std::filesystem::path& file, const AutoSaveSettings& settings);

// ---- what the commands need around them --------------------------------------------

// The main window.
class FileCommandWindow {
public:
    virtual ~FileCommandWindow() = default;
    // Site texts and the required restraining force Pr of the case.
    virtual void RefreshMainFields(const DesignCase& c) = 0;
    // "上書き保存(&S)" enabled or not.
    virtual void UpdateSaveMenu(bool enabled) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The window back in the task bar and enabled (after the automatic
    // calculation window).
    virtual void ShowTaskbar() = 0;
    // The site name as the window shows it (地区名).
    virtual std::string SiteName() const = 0;
    // The save dialog, proposing `proposed` (a full path, or a folder ending
    // in a separator); the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& proposed) = 0;
    // The open dialog in `folder`; the chosen path, or nothing.
    virtual std::optional<std::string> ChooseOpenFile(const std::string& folder) = 0;
    // After a file was opened through the open dialog: the window's own entry
    // values that may not be negative are set to 0 where they are.
    virtual void ZeroNegativeInputs() {}
};

// Pieces the shell owns: the recent-file list, the auto-save settings
// dialog and the one-minute timer, the notices the reader shows. Each does
// nothing until the shell gives it.
class ShellFilePieces {
public:
    virtual ~ShellFilePieces() = default;
    virtual void AddRecentFile(const std::string& /*path*/) {}
    virtual void ClearRecentFiles() {}
    // frmSet on copies of the three values; true for OK (values stored).
    virtual bool EditAutoSaveSettings(std::int16_t& /*interval*/, std::int16_t& /*flag*/, std::int16_t& /*confirm*/)
    {
        return false;
    }
    virtual void SetAutoSaveTimer(bool /*running*/) {}
    // DlgMsgBoxVer1400: the notice on a file of an older version.
    virtual void ShowOldFileNotice() {}
    // frmInputShiji: the ground bearing values re-entered as whole numbers.
    virtual void InputShiji(float& /*ground*/, float& /*grasp*/, std::int16_t /*bodyType*/) {}
};

// The project file reader and what it told about the file.
struct LoadOutcome {
    bool OldFormat = false; // another signature than the current one
    bool ReadOnly = false;  // the file cannot be written
};

class ProjectFileLoader {
public:
    virtual ~ProjectFileLoader() = default;
    // Reads `path` into `fresh` (a new case); true when the whole file was
    // read. On false the reader has shown why; `fresh` is then dropped.
    virtual bool Load(const std::string& path, DesignCase& fresh, LoadOutcome& outcome) = 0;
};

// The libraries' share of a case change: units and records handed over, the
// defaults of a new case, the record the reaction library holds.
class CaseLibraryLink {
public:
    virtual ~CaseLibraryLink() = default;
    // A new case with the libraries' defaults (NewDesignCase with the
    // standard frames).
    virtual DesignCase MakeNewCase() { return NewDesignCase(nullptr); }
    // After New or Open: units, reaction record and estimate conditions to
    // the libraries.
    virtual void CaseReplaced(const DesignCase& /*c*/) {}
    // The reaction-body record as the library holds it (the auto-save
    // writes that one).
    virtual reaction::typHanInf LibraryHanData(const DesignCase& c) { return c.HanDesign; }
};

// ---- helpers -------------------------------------------------------------------------

// The text without line breaks and without \ / : * ? " < > |.
std::string CheckFileNameChars(std::string_view text);

// The answers of ConfirmSaveFile.
inline constexpr std::int32_t kAnswerNone = 0;
inline constexpr std::int32_t kAnswerYes = 6;
inline constexpr std::int32_t kAnswerNo = 7;
inline constexpr std::int32_t kAnswerCancel = 2;

inline constexpr std::string_view kApplicationTitle = "TARVEK Version14";

// ---- the commands --------------------------------------------------------------------

class ProjectFileCommands {
public:
    // `designCase` is the program's case, replaced in place on New and Open.
    // `settingsFolder` holds Tarvekwin.ini (the user data root);
    // `documentsFolder` is where names are proposed until a file was opened
    // or saved.
    ProjectFileCommands(DesignCase& designCase, FileCommandWindow& window, MessageSink& messages,
                        std::filesystem::path settingsFolder, std::filesystem::path documentsFolder);

    void SetShellPieces(ShellFilePieces* pieces) { pieces_ = pieces ? pieces : &noPieces_; }
    void SetLoader(ProjectFileLoader* loader) { loader_ = loader; }
    void SetLibraryLink(CaseLibraryLink* link) { link_ = link ? link : &noLink_; }
    void SetSaveEnvironment(SaveEnvironment* environment)
    {
        environment_ = environment ? environment : &noEnvironment_;
    }
    // Tests replace the disk writer.
    void SetSaver(ProjectFileSaver saver) { saver_ = std::move(saver); }

    // The File menu: 0 new, 1 open, 4 overwrite save, 5 save as; any other
    // index only the caption step.
    void mnuFileX_Click(std::int16_t index);
    void NewCase() { mnuFileX_Click(0); }
    void OpenCase() { mnuFileX_Click(1); }
    void SaveCase() { mnuFileX_Click(4); }
    void SaveCaseAs() { mnuFileX_Click(5); }

    // The save prompt. `name` is the caller's proposal and is changed as
    // proposed; the case's CurrentProjectFile changes only after a write
    // that succeeded. Returns 2 when cancelled or when the write failed, 7
    // for No, else 6 (the question's Yes) or 0 (no question).
    std::int32_t ConfirmSaveFile(std::string_view prompt, std::string& name, std::int16_t askFlag,
                                 std::int16_t dialogFlag);

    // A recent-file item: opens `path` (the item's caption).
    void OpenRecentFile(const std::string& path);
    // "履歴ファイルリストの削除(&R)" after the question.
    void ClearRecentFiles();
    // "自動保存（&M）".
    void EditAutoSaveSettings();
    // One minute of the auto-save clock.
    void AutoSaveTick();
    // Before the program ends: a changed case is offered for saving. False
    // keeps the program running (cancelled, or the save failed).
    bool ConfirmExit();

    // Tarvekwin.ini at start-up and shut-down. A read error or a write error
    // is shown once; the settings then stay as they were.
    void IniFileRead();
    void IniFileWrite();

    // After a load outside the commands (command line): the window parts.
    void ShowTaskbar() { window_.ShowTaskbar(); }

    const AutoSaveSettings& Settings() const { return settings_; }
    // The comparison window's explanation-page choice is this file's: the
    // window sets it, the settings file keeps it for the next start.
    std::int16_t& WebPageFlag() { return settings_.WebPageFlag; }
    void SetSettings(const AutoSaveSettings& s) { settings_ = s; }
    std::int16_t AutoSaveCounter() const { return autoSaveCounter_; }
    bool OldFormatFlag() const { return oldFormat_; }
    bool ReadOnlyFlag() const { return readOnly_; }
    const std::filesystem::path& LastFolder() const { return lastFolder_; }
    DesignCase& Case() { return case_; }

    // Loads `path` into a fresh case and swaps it in on success (the
    // open, recent-file and command-line paths share it).
    bool LoadIntoFreshCase(const std::string& path);

private:
    void captionStep();
    std::string captionFor(const std::string& path) const;
    std::uint8_t writeCase(const std::string& path, bool libraryRecord);
    void afterCaseReplaced();

    DesignCase& case_;
    FileCommandWindow& window_;
    MessageSink& messages_;
    std::filesystem::path settingsFile_;
    std::filesystem::path lastFolder_;
    ShellFilePieces noPieces_;
    ShellFilePieces* pieces_ = &noPieces_;
    ProjectFileLoader* loader_ = nullptr;
    CaseLibraryLink noLink_;
    CaseLibraryLink* link_ = &noLink_;
    SaveEnvironment noEnvironment_;
    SaveEnvironment* environment_ = &noEnvironment_;
    ProjectFileSaver saver_;
    AutoSaveSettings settings_{0, 0, 0, 0}; // the window's fields start at 0
    std::int16_t autoSaveCounter_ = 0;
    bool oldFormat_ = false;
    bool readOnly_ = false;
};

} // namespace tarvek::casedata
