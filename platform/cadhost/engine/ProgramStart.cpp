#include "platform/cadhost/engine/ProgramStart.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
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

ProgramRun RunProgramWithin(const std::string& path, const std::vector<std::string>& args,
                            std::chrono::milliseconds limit, const std::filesystem::path& output)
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

    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    // A group of its own, so that a script's children go with it when the
    // limit kills it.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    // Nothing to read: a program that asks a question gets an end of file
    // at once rather than waiting for the limit.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out = output.string();
    if (!out.empty()) {
        // Not close-on-exec: the descriptor opened is the child's own
        // standard output.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    const int started = posix_spawn(&pid, path.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ProgramRun run;
    if (started != 0)
        return run;

    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto pause = std::chrono::milliseconds(1);
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR) {
            run.end = ProgramRun::End::Killed;
            return run;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ProgramStartWait(pid);
            run.end = ProgramRun::End::TimedOut;
            return run;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    if (WIFEXITED(status)) {
        run.end = ProgramRun::End::Exited;
        run.status = WEXITSTATUS(status);
    } else {
        run.end = ProgramRun::End::Killed;
    }
    return run;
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
