/*
 * Holds what the CAD program needs from its surroundings: the folders, the settings profile, the
 * peer link, and the paths derived from them. One ProgramServices can be installed as the current
 * one, and the free functions at the end answer from it, so that commands need no reference to it.
 * The profile is read in the constructor, changed in memory by the setters, and reaches the disk
 * only through SaveProfile. Installing an object also installs its link, and the two have to
 * change together.
 */
#include "platform/cadhost/engine/ProgramServices.h"

#include "platform/cadcore/CadError.h"

#include "common/AppPaths.h"
#include "common/IniFile.h"
#include "common/VbError.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace tarvek::cad {
namespace {

// Borrowed; the destructor of the installed object clears it.
ProgramServices* programServicesCurrent = nullptr;

std::string ProgramServicesWithSeparator(std::string text)
{
    if (text.empty() || text.back() != '/')
        text.push_back('/');
    return text;
}

} // namespace

ProgramServices::ProgramServices(std::filesystem::path programDir, std::filesystem::path userDataDir,
                                 std::filesystem::path temporaryDir)
    : programDir_(std::move(programDir)), userDataDir_(std::move(userDataDir)), temporaryDir_(std::move(temporaryDir)),
      link_(std::make_unique<NoPeerLink>())
{
    try {
        const IniFile ini(ProfilePath());
        // Filled aside and moved in only when the whole file has been read, so a file that fails
        // midway leaves the profile empty instead of half loaded. The kept error text tells
        // SaveProfile that the file on disk was not understood.
        AppProfile read;
        for (const std::string& section : ini.sectionNames())
            for (const auto& [key, value] : ini.readSection(section))
                read.WriteProfileString(section, key, value);
        profile_ = std::move(read);
    } catch (const VbError& e) {
        profileError_ = e.what();
    }
}

std::unique_ptr<ProgramServices> ProgramServices::FromPaths(const AppPaths& paths)
{
    return std::make_unique<ProgramServices>(paths.programDir(), paths.userDataDir(), paths.temporaryDir());
}

ProgramServices::~ProgramServices()
{
    // Runs before the members are destroyed, so the global link is withdrawn while link_ still
    // exists. An object that is not installed leaves the current one alone.
    if (programServicesCurrent == this)
        Install(nullptr);
}

std::vector<std::string> ProgramServices::SaveProfile()
{
    // A file that could not be read is moved aside before a new one is written, so its contents
    // are not overwritten. The rename replaces an older ".damaged" file.
    if (!profileError_.empty()) {
        std::filesystem::path damaged = ProfilePath();
        damaged += ".damaged";
        std::error_code ec;
        std::filesystem::rename(ProfilePath(), damaged, ec);
        // A failed rename matters only if the file is still there. If it has gone, as after an
        // earlier attempt whose save failed, there is nothing to keep and saving goes on.
        if (ec && std::filesystem::exists(ProfilePath()))
            throw VbError(VbError::kDeviceIoError,
                          "設定ファイルを退避できません: " + ProfilePath().string() + " (" + ec.message() + ")");
    }
    IniFile ini(ProfilePath());
    std::vector<std::string> refused;
    for (const auto& [name, value] : profile_.Values()) {
        try {
            ini.write(name.first, name.second, value);
        } catch (const VbError&) {
            // IniFile refuses before it changes anything, so the rest can
            // still be saved.
            refused.push_back("[" + name.first + "] " + name.second);
        }
    }
    // An unchanged profile is not rewritten, but a missing file is created even when there is
    // nothing to put in it.
    if (ini.modified() || !ini.existed()) {
        std::error_code ec;
        std::filesystem::create_directories(userDataDir_, ec); // a failure is the save's to report
        ini.save();
    }
    // Cleared only after the save: if that throws, the next call goes through the damaged-file
    // branch again.
    profileError_.clear();
    return refused;
}

std::string ProgramServices::SystemFilePath() const
{
    const std::filesystem::path folder = userDataDir_ / kSystemFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw CadError(CadError::Kind::InvalidArgument,
                       "システムファイルのフォルダを作れません: " + folder.string() + " (" + ec.message() + ")");
    return ProgramServicesWithSeparator(folder.string());
}

std::string ProgramServices::RegistratedTarvekPath() const
{
    const auto& values = profile_.Values();
    // Looked up directly to tell "not set" from "set to empty": only a missing entry falls back to
    // the executable in the program folder, and a stored empty path is returned as it is.
    const auto it = values.find({kLinkSection, kLinkTarvekPathKey});
    if (it == values.end())
        return (programDir_ / kTarvekExecutableName).string();
    return it->second;
}

void ProgramServices::SetRegistratedTarvekPath(const std::string& path)
{
    profile_.WriteProfileString(kLinkSection, kLinkTarvekPathKey, path);
}

std::string ProgramServices::DwgConverterPath() const
{
    const auto& values = profile_.Values();
    const auto it = values.find({kDwgSection, kDwgConverterKey});
    return it == values.end() ? std::string() : it->second;
}

void ProgramServices::SetDwgConverterPath(const std::string& path)
{
    profile_.WriteProfileString(kDwgSection, kDwgConverterKey, path);
}

DwgExchange ProgramServices::DwgExchangeSetting() const
{
    DwgExchange exchange;
    exchange.converterSetting = DwgConverterPath();
    exchange.temporaryFolder = temporaryDir_;
    return exchange;
}

std::string ProgramServices::DirName() const
{
    return ProgramServicesWithSeparator(programDir_.string());
}

void ProgramServices::SetLink(std::unique_ptr<PeerLink> link)
{
    // The assignment frees the old link, which the global still points to if this object is
    // installed, so the new one has to be installed right after it. Null is replaced by a
    // NoPeerLink, which keeps link_ non-null.
    link_ = link ? std::move(link) : std::make_unique<NoPeerLink>();
    if (programServicesCurrent == this)
        InstallPeerLink(link_.get());
}

ProgramServices* ProgramServices::Current() noexcept
{
    return programServicesCurrent;
}

// Switches the link along with the services; null leaves CurrentPeerLink with its NoPeerLink.
// Passing the returned object back in restores both.
ProgramServices* ProgramServices::Install(ProgramServices* services) noexcept
{
    ProgramServices* before = programServicesCurrent;
    programServicesCurrent = services;
    InstallPeerLink(services ? services->link_.get() : nullptr);
    return before;
}

std::string _GetSystemFilePath()
{
    ProgramServices* s = ProgramServices::Current();
    // Throws where GetRegistratedTarvekPath and _GetDirName give an empty string, so callers of
    // this one have to expect a CadError when nothing is installed.
    if (!s)
        throw CadError(CadError::Kind::InvalidArgument, "CADプログラムのシステムフォルダが設定されていません");
    return s->SystemFilePath();
}

std::string GetRegistratedTarvekPath()
{
    ProgramServices* s = ProgramServices::Current();
    return s ? s->RegistratedTarvekPath() : std::string();
}

int IsFileRead(const std::string& path)
{
    std::error_code ec;
    // The type is checked first because opening a directory read-only succeeds too. The open then
    // tests real read access, which the type alone does not show.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    ::close(fd);
    return 1;
}

void DoEventsVC()
{
    if (ProgramServices* s = ProgramServices::Current())
        s->DoEvents();
}

std::string _GetDirName()
{
    ProgramServices* s = ProgramServices::Current();
    return s ? s->DirName() : std::string();
}

} // namespace tarvek::cad
