#pragma once
// The socket steps the link's halves share: one owner per socket file (a
// file nobody answers on is left over from a program that ended without
// removing it), connects that give up after a while, and the peer's user as
// the kernel tells it. Every descriptor is non-blocking and close-on-exec.

#include "platform/locallink/LinkFolder.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvek::locallink {

// Where an end of the link looks for its sockets and whom it talks to. The
// defaults are the program's: the user's link folder (OpenLinkFolder, taken
// when the end is readied) and the process's own user. Tests give a scratch
// folder, or another user to expect so that their own peers are refused.
struct LinkPeerOptions {
    std::optional<LinkPlace> folder;
    std::optional<uid_t> peerUid;

    LinkPlace Folder() const;
    uid_t PeerUid() const;
};

// A descriptor closed with its owner.
class LinkFd {
public:
    LinkFd() = default;
    explicit LinkFd(int fd) noexcept : fd_(fd) {}
    ~LinkFd() { Reset(); }
    LinkFd(LinkFd&& other) noexcept : fd_(other.Release()) {}
    LinkFd& operator=(LinkFd&& other) noexcept;
    LinkFd(const LinkFd&) = delete;
    LinkFd& operator=(const LinkFd&) = delete;

    int Get() const noexcept { return fd_; }
    bool IsOpen() const noexcept { return fd_ >= 0; }
    int Release() noexcept;
    void Reset(int fd = -1) noexcept;

private:
    int fd_ = -1;
};

// The socket file `path` as the owner holds it: its inode, so that only the
// file it made is removed again.
struct LinkSocketFile {
    std::filesystem::path path;
    dev_t device = 0;
    ino_t inode = 0;
};

// Binds a new socket of `type` (SOCK_DGRAM or SOCK_SEQPACKET, the latter
// then listening) to `path`. A socket file there that refuses a connection
// is stale and removed first; one that answers has a live owner and the bind
// fails. Invalid descriptor and the reason in `why` on failure.
LinkFd BindLinkSocket(const std::filesystem::path& path, int type, LinkSocketFile* file, std::string* why);

// Removes the socket file when it is still the one `file` names.
void RemoveLinkSocketFile(const LinkSocketFile& file);

// Connects a new socket of `type` to `path`, waiting at most `timeout` for
// room in the listener's backlog. Invalid descriptor and the reason on
// failure; `refused` tells a file nobody owns from other failures.
LinkFd ConnectLinkSocket(const std::filesystem::path& path, int type, std::chrono::milliseconds timeout,
                         std::string* why, bool* refused = nullptr);

// The user of the process at the other end of a connected socket, as it was
// when the connection was made.
std::optional<uid_t> LinkPeerUid(int fd);

// Waits until `fd` is readable (or closed by the peer) or writable, at most
// until `deadline`; false when the time ran out.
bool WaitLinkReadable(int fd, std::chrono::steady_clock::time_point deadline);
bool WaitLinkWritable(int fd, std::chrono::steady_clock::time_point deadline);

// The error text of errno `error` after `what`.
std::string LinkErrnoText(const char* what, int error);

} // namespace tarvek::locallink
