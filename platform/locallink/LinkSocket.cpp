#include "platform/locallink/LinkSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvek::locallink {
namespace {

bool LinkSocketAddress(const std::filesystem::path& path, sockaddr_un& address, socklen_t& length, std::string* why)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string& native = path.native();
    if (native.empty() || native.size() >= sizeof address.sun_path) {
        if (why)
            *why = "パスがソケットのアドレスに収まりません: " + native;
        return false;
    }
    std::memcpy(address.sun_path, native.data(), native.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + native.size() + 1);
    return true;
}

LinkFd LinkSocketMake(int type, std::string* why)
{
    LinkFd fd(::socket(AF_UNIX, type | SOCK_CLOEXEC, 0));
    if (!fd.IsOpen() && why)
        *why = LinkErrnoText("ソケットを作れません", errno);
    return fd;
}

bool LinkSocketNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool LinkSocketWait(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const int timeout = left.count() <= 0 ? 0 : static_cast<int>(left.count());
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, timeout);
        if (n > 0)
            return true;
        if (n == 0)
            return false;
        if (errno != EINTR)
            return true; // let the caller's read or write say what is wrong
    }
}

} // namespace

LinkPlace LinkPeerOptions::Folder() const
{
    return folder ? *folder : OpenLinkFolder();
}

uid_t LinkPeerOptions::PeerUid() const
{
    return peerUid ? *peerUid : ::getuid();
}

LinkFd& LinkFd::operator=(LinkFd&& other) noexcept
{
    if (this != &other)
        Reset(other.Release());
    return *this;
}

int LinkFd::Release() noexcept
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void LinkFd::Reset(int fd) noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

std::string LinkErrnoText(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

LinkFd BindLinkSocket(const std::filesystem::path& path, int type, LinkSocketFile* file, std::string* why)
{
    sockaddr_un address{};
    socklen_t length = 0;
    if (!LinkSocketAddress(path, address, length, why))
        return {};
    // Two rounds at most: the second follows the removal of a stale file.
    for (int round = 0; round < 2; ++round) {
        LinkFd fd = LinkSocketMake(type | SOCK_NONBLOCK, why);
        if (!fd.IsOpen())
            return {};
        if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            if (type == SOCK_SEQPACKET && ::listen(fd.Get(), 16) != 0) {
                const int error = errno;
                ::unlink(path.c_str());
                if (why)
                    *why = LinkErrnoText("待ち受けできません", error);
                return {};
            }
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0 && file) {
                *file = LinkSocketFile{path, st.st_dev, st.st_ino};
            }
            return fd;
        }
        const int error = errno;
        if (error != EADDRINUSE || round == 1) {
            if (why)
                *why = LinkErrnoText(("ソケットを結び付けられません: " + path.string()).c_str(), error);
            return {};
        }
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            continue; // gone meanwhile: try again
        }
        if (!S_ISSOCK(st.st_mode)) {
            if (why)
                *why = "ソケットでないファイルがあります: " + path.string();
            return {};
        }
        bool refused = false;
        std::string probeWhy;
        LinkFd probe = ConnectLinkSocket(path, type, std::chrono::milliseconds(0), &probeWhy, &refused);
        if (!refused) {
            if (why)
                *why = "ほかのプログラムが使っています: " + path.string();
            return {};
        }
        ::unlink(path.c_str());
    }
    return {};
}

void RemoveLinkSocketFile(const LinkSocketFile& file)
{
    if (file.path.empty())
        return;
    struct stat st {};
    if (::lstat(file.path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == file.device &&
        st.st_ino == file.inode) {
        ::unlink(file.path.c_str());
    }
}

LinkFd ConnectLinkSocket(const std::filesystem::path& path, int type, std::chrono::milliseconds timeout,
                         std::string* why, bool* refused)
{
    if (refused)
        *refused = false;
    sockaddr_un address{};
    socklen_t length = 0;
    if (!LinkSocketAddress(path, address, length, why))
        return {};
    LinkFd fd = LinkSocketMake(type, why);
    if (!fd.IsOpen())
        return {};
    // A blocking connect waits for room in the backlog as long as the send
    // time-out says; the socket turns non-blocking once connected.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(micros / 1000000);
    tv.tv_usec = static_cast<suseconds_t>(micros % 1000000);
    if (micros <= 0) {
        if (!LinkSocketNonBlocking(fd.Get())) {
            if (why)
                *why = LinkErrnoText("ソケットを設定できません", errno);
            return {};
        }
    } else {
        ::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    }
    int rc = 0;
    do {
        rc = ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), length);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        if (refused)
            *refused = error == ECONNREFUSED || error == ENOENT;
        if (why)
            *why = LinkErrnoText(("接続できません: " + path.string()).c_str(), error);
        return {};
    }
    timeval none{};
    ::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    if (!LinkSocketNonBlocking(fd.Get())) {
        if (why)
            *why = LinkErrnoText("ソケットを設定できません", errno);
        return {};
    }
    return fd;
}

std::optional<uid_t> LinkPeerUid(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

bool WaitLinkReadable(int fd, std::chrono::steady_clock::time_point deadline)
{
    return LinkSocketWait(fd, POLLIN, deadline);
}

bool WaitLinkWritable(int fd, std::chrono::steady_clock::time_point deadline)
{
    return LinkSocketWait(fd, POLLOUT, deadline);
}

} // namespace tarvek::locallink
