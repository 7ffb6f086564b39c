#pragma once
// What the CAD program gives its commands besides the drawing: its profile
// ("ZelWin.ini" in the user data folder), the folder of its system files,
// the path of TARVEK14 as its link setting names it, the step that lets the
// window process its waiting events, and the link to the peer programs
// (PeerLink.h).
//
// The program makes one ProgramServices at its start and installs it; the
// commands reach it through the free functions below, by the names the
// commands were written against. A process holds one CAD program, so one
// installed instance is the program's, not a document's: each drawing keeps
// its own settings in its DrawingData.

#include "platform/cadhost/engine/DwgConverter.h"
#include "platform/cadhost/engine/PeerLink.h"

#include "platform/cadcmd/HostStrings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek {
class AppPaths;
}

namespace tarvek::cad {

// The caption of every message box the CAD program and its commands show.
inline constexpr const char* kMessageBoxCaption = "DROVA5";
// The profile's file in the user data folder.
inline constexpr const char* kProfileFileName = "ZelWin.ini";
// The system files' folder under the user data folder.
inline constexpr const char* kSystemFolder = "DROVA5/System/";
// The link setting in the profile: the full path of TARVEK14's executable.
inline constexpr const char* kLinkSection = "Link";
inline constexpr const char* kLinkTarvekPathKey = "TarvekPath";
// The DWG converter setting in the profile: the full path of the converter
// the user installed (DwgConverter.h); empty or missing: the one found on
// the search path.
inline constexpr const char* kDwgSection = "Dwg";
inline constexpr const char* kDwgConverterKey = "ConverterPath";
// The executable's name the link setting starts from.
inline constexpr const char* kTarvekExecutableName = "TARVEK14";

class ProgramServices {
public:
    // `programDir` is the CAD program's own folder (TARVEK14 is looked for
    // beside it), `userDataDir` the user data folder (the profile and the
    // system files). The profile is read at once. A damaged one (a line that
    // is not CP932, a file that cannot be read) leaves the profile empty and
    // ProfileError naming the file and line, for the window to show: the
    // program still starts, on its defaults.
    // `temporaryDir` is the private temporary folder (AppPaths' own), where
    // rescue and scratch files go.
    ProgramServices(std::filesystem::path programDir, std::filesystem::path userDataDir,
                    std::filesystem::path temporaryDir = {});
    static std::unique_ptr<ProgramServices> FromPaths(const AppPaths& paths);
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    const std::filesystem::path& ProgramDir() const noexcept { return programDir_; }
    const std::filesystem::path& UserDataDir() const noexcept { return userDataDir_; }
    // The folder of the commands' rescue files (the anchor plan's
    // "~dro0000.tmp" and on) and other scratch files: the private temporary
    // folder, never a "TEMP" beside the program, whose folder is read-only
    // once installed and shared by every user. Empty when none was given.
    const std::filesystem::path& TemporaryDir() const noexcept { return temporaryDir_; }

    // --- the profile ---------------------------------------------------------
    AppProfile& Profile() noexcept { return profile_; }
    const AppProfile& Profile() const noexcept { return profile_; }
    std::filesystem::path ProfilePath() const { return userDataDir_ / kProfileFileName; }
    // Why the profile could not be read; empty when it was (or was missing).
    const std::string& ProfileError() const noexcept { return profileError_; }
    // Writes every value into ZelWin.ini (other lines of the file stay as
    // they were; the file is replaced in one step). A value the file cannot
    // hold (not CP932, a line break) is left out and named in the result, the
    // others are saved all the same. A profile that could not be read is
    // first kept as "ZelWin.ini.damaged" (replacing an older one), never
    // overwritten, and a new file is written. A file that cannot be written
    // is VbError.
    std::vector<std::string> SaveProfile();

    // --- paths ----------------------------------------------------------------
    // The system files' folder, made when missing, ending with "/".
    std::string SystemFilePath() const;
    // The link setting. Never set: TARVEK14 beside the CAD program. Set to
    // an empty text (the user removed the link): empty.
    std::string RegistratedTarvekPath() const;
    void SetRegistratedTarvekPath(const std::string& path);
    // The DWG converter setting; empty when never set.
    std::string DwgConverterPath() const;
    void SetDwgConverterPath(const std::string& path);
    // What a DWG read or save of the program uses: that converter, the
    // private temporary folder to convert in.
    DwgExchange DwgExchangeSetting() const;
    // What the mail-slot sender is given first: the CAD program's folder,
    // ending with "/".
    std::string DirName() const;

    // --- the window's hooks ---------------------------------------------------
    // The window sets the step that processes its waiting events once; none
    // (the engine's tests) makes DoEventsVC do nothing.
    void SetDoEventsHook(std::function<void()> hook) { doEvents_ = std::move(hook); }
    void DoEvents() const
    {
        if (doEvents_)
            doEvents_();
    }

    // --- the peers ------------------------------------------------------------
    // The link to the other programs: the program sets the local link's
    // (LocalPeerLink.h) at its start; until one is set it answers "no peer".
    PeerLink& Link() noexcept { return *link_; }
    void SetLink(std::unique_ptr<PeerLink> link);

    // The instance the free functions use; null when none is installed.
    static ProgramServices* Current() noexcept;
    // Installs `services` (may be null) and gives back the one before.
    static ProgramServices* Install(ProgramServices* services) noexcept;
    // Installs for a scope, then puts the one before back (tests, the
    // program's main).
    class Scope {
    public:
        explicit Scope(ProgramServices& services) : before_(Install(&services)) {}
        ~Scope() { Install(before_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ProgramServices* before_;
    };

private:
    std::filesystem::path programDir_;
    std::filesystem::path userDataDir_;
    std::filesystem::path temporaryDir_;
    AppProfile profile_;
    std::string profileError_;
    std::function<void()> doEvents_;
    std::unique_ptr<PeerLink> link_;
};

// --- the commands' names for them ---------------------------------------------
// Each asks the installed ProgramServices.

// The system files' folder with its trailing separator. Without installed
// services: CadError (a program that did not set itself up).
std::string _GetSystemFilePath();
// The link setting; empty without installed services or without a link.
std::string GetRegistratedTarvekPath();
// Non-zero when `path` is a file that exists and can be opened for reading
// (a folder is not).
int IsFileRead(const std::string& path);
// Processes the window's waiting events once; nothing without a window.
void DoEventsVC();
// The first text of CMailSlot::SendData; empty without installed services.
std::string _GetDirName();

} // namespace tarvek::cad
