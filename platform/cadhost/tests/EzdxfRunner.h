#pragma once
// Runs the independent DXF reader ezdxf (Debian's python3-ezdxf) on what our
// writers write, for the tests that audit DXF output.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace tarvek::cad::ezdxf_runner {

// Runs the program with the arguments; its standard output, or nullopt when
// it cannot be started or does not end with 0.
inline std::optional<std::string> Run(const std::vector<std::string>& args)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return out;
}

// The python that has ezdxf: Debian's, or the one first on the path.
inline std::optional<std::string> Python()
{
    for (const char* p : {"/usr/bin/python3", "python3"}) {
        if (Run({p, "-c", "import ezdxf"})) {
            return std::string(p);
        }
    }
    return std::nullopt;
}

} // namespace tarvek::cad::ezdxf_runner
