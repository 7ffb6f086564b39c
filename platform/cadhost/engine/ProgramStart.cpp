#include "platform/cadhost/engine/ProgramStart.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace tarvek::cad {
namespace {

// posix_spawn, not spawnp: the path is used as given, never searched for.
std::optional<pid_t> ProgramStartSpawn(const std::string& path, const std::vector<std::string>& args)
{
    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(path);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    return pid;
}

std::optional<int> ProgramStartWait(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace

bool StartProgram(const std::string& path, const std::vector<std::string>& args)
{
    const std::optional<pid_t> pid = ProgramStartSpawn(path, args);
    if (!pid)
        return false;
    // glibc's posix_spawn answers a failed exec itself, so a program that
    // is missing or not executable has failed above. The started program is
    // not waited for, only reaped, so that it leaves no zombie behind.
    std::thread([p = *pid] { ProgramStartWait(p); }).detach();
    return true;
}

std::optional<int> RunProgram(const std::string& path, const std::vector<std::string>& args)
{
    const std::optional<pid_t> pid = ProgramStartSpawn(path, args);
    if (!pid)
        return std::nullopt;
    return ProgramStartWait(*pid);
}

std::vector<std::string> SplitArgumentText(const std::string& text)
{
    std::vector<std::string> out;
    std::string piece;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (!piece.empty())
                out.push_back(std::move(piece));
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty())
        out.push_back(std::move(piece));
    return out;
}

} // namespace tarvek::cad
