#pragma once
// The private folder of the local link between the programs of one user on
// this machine, and the names of the sockets inside it. The folder is the
// only thing that keeps other users off the sockets, so it is trusted only
// when it is plainly ours; otherwise the link stays off and says why once.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarvek::locallink {

// A folder or a path in it, or why there is none. Checked at the caller
// instead of thrown, because a link that is off is an ordinary state.
struct LinkPlace {
    std::filesystem::path path; // empty when refused
    std::string message;        // empty when usable; names the place and why
    bool IsUsable() const { return message.empty(); }
};

// Looks a variable of the process environment up; nullptr when unset.
using Environment = std::function<const char*(const char* name)>;

// `$XDG_RUNTIME_DIR/tarvek14` when that variable holds an absolute path,
// else `/tmp/tarvek14-<uid>`.
std::filesystem::path LinkFolderPath(const Environment& environment, uid_t uid);

// Makes `folder` (mode 0700) when missing, then accepts it only when lstat
// shows a directory, not a link, owned by `uid`, with mode exactly 0700.
LinkPlace PrepareLinkFolder(const std::filesystem::path& folder, uid_t uid);

// The folder of this process's user, from the real environment.
LinkPlace OpenLinkFolder();

// Empty when `name` may stand for a file of the folder: a plain name, not
// "." or "..", without '/', short enough for a socket address; else why not.
std::string LinkNameProblem(std::string_view name);

// `folder`/`name` after LinkNameProblem, refused too when the whole path
// does not fit a socket address.
LinkPlace PathInLinkFolder(const LinkPlace& folder, std::string_view name);

} // namespace tarvek::locallink
