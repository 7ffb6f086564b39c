/*
 * Works out where the link's sockets live and reports each outcome as a LinkPlace: a path with an
 * empty message, or an empty path with the reason. OpenLinkFolder passes the real environment and
 * uid through LinkFolderPath to PrepareLinkFolder, which creates or inspects the directory;
 * PathInLinkFolder takes that result and adds one checked name. A refusal is handed on along this
 * chain, so testing the last place is enough. Nothing is remembered between calls.
 */
#include "platform/locallink/LinkFolder.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tarvek::locallink {
namespace {

// Room for a path in a socket address, its terminating zero included.
constexpr std::size_t kLinkFolderSunPathSize = sizeof(sockaddr_un{}.sun_path);

LinkPlace LinkFolderRefused(const std::filesystem::path& folder, const std::string& why)
{
    return LinkPlace{{}, "ローカルリンクは使えません: " + folder.string() + " (" + why + ")"};
}

std::string LinkFolderErrno(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

} // namespace

std::filesystem::path LinkFolderPath(const Environment& environment, uid_t uid)
{
    const char* runtime = environment ? environment("XDG_RUNTIME_DIR") : nullptr;
    // An unset, empty or relative value falls through to /tmp, where the uid keeps users apart:
    // uid 1000 gets /tmp/tarvek14-1000.
    if (runtime != nullptr && runtime[0] == '/') {
        return std::filesystem::path(runtime) / "tarvek14";
    }
    return std::filesystem::path("/tmp") / ("tarvek14-" + std::to_string(uid));
}

LinkPlace PrepareLinkFolder(const std::filesystem::path& folder, uid_t uid)
{
    // Creating first and looking afterwards leaves no gap between a test for existence and the
    // mkdir. A new folder still passes through the checks below, like one that was there already.
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // The umask may have taken owner bits away; the folder is new and ours.
        if (::chmod(folder.c_str(), 0700) != 0) {
            return LinkFolderRefused(folder, LinkFolderErrno("権限を設定できません", errno));
        }
    } else if (errno != EEXIST) {
        return LinkFolderRefused(folder, LinkFolderErrno("作れません", errno));
    }
    // lstat describes the entry itself; stat would follow a link and judge its target instead.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        return LinkFolderRefused(folder, LinkFolderErrno("調べられません", errno));
    }
    if (S_ISLNK(st.st_mode)) {
        return LinkFolderRefused(folder, "シンボリックリンクです");
    }
    if (!S_ISDIR(st.st_mode)) {
        return LinkFolderRefused(folder, "フォルダではありません");
    }
    if (st.st_uid != uid) {
        return LinkFolderRefused(folder, "所有者が別のユーザー (uid " + std::to_string(st.st_uid) + ") です");
    }
    // The mask takes in setuid, setgid and sticky, so 2700 is refused just as 0750 is.
    if ((st.st_mode & 07777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return LinkFolderRefused(folder, std::string("モードが 0700 ではなく ") + mode + " です");
    }
    return LinkPlace{folder, {}};
}

LinkPlace OpenLinkFolder()
{
    const uid_t uid = ::getuid();
    return PrepareLinkFolder(LinkFolderPath([](const char* name) { return std::getenv(name); }, uid), uid);
}

std::string LinkNameProblem(std::string_view name)
{
    if (name.empty()) {
        return "名前が空です";
    }
    if (name == "." || name == "..") {
        return "名前 " + std::string(name) + " は使えません";
    }
    if (name.find('/') != std::string_view::npos) {
        return "名前 " + std::string(name) + " に / があります";
    }
    if (name.find('\0') != std::string_view::npos) {
        return "名前にヌル文字があります";
    }
    if (name.size() >= kLinkFolderSunPathSize) {
        return "名前 " + std::string(name) + " が長すぎます";
    }
    return {};
}

LinkPlace PathInLinkFolder(const LinkPlace& folder, std::string_view name)
{
    if (!folder.IsUsable()) {
        // The folder's own message is passed on unchanged, so the first cause stays visible.
        return LinkPlace{{}, folder.message};
    }
    const std::string problem = LinkNameProblem(name);
    if (!problem.empty()) {
        return LinkFolderRefused(folder.path, problem);
    }
    std::filesystem::path full = folder.path / std::string(name);
    // The size is in bytes and must leave one for the terminating zero, hence >=.
    if (full.native().size() >= kLinkFolderSunPathSize) {
        return LinkFolderRefused(full, "パスがソケットのアドレスに収まりません");
    }
    return LinkPlace{std::move(full), {}};
}

} // namespace tarvek::locallink
