/*
 * Receives and sends whole messages over Unix datagram sockets that stand in for named mail slots.
 * An owner opens a slot and then polls it: each read first drains the socket into a queue,
 * dropping what fails the sender and size checks, and then hands out the oldest entry. Sending
 * uses a socket of its own for each message, so it needs no open slot. The open descriptor decides
 * whether a slot is held, and closing the slot also discards the queued messages.
 */
#include "platform/locallink/clsMailslot.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace tarvek::locallink {
namespace {

// Only what follows the last '\' or '/' names the slot: the rest was the
// Windows mail slot's machine and folder part.
std::string_view MailslotLastComponent(std::string_view name)
{
    // "\\.\mailslot\X" gives "X", and a name without separators is kept whole. A name ending in a
    // separator gives an empty one, which SlotPath refuses.
    const std::size_t cut = name.find_last_of("\\/");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

} // namespace

clsMailslot::clsMailslot() = default;

clsMailslot::clsMailslot(LinkPeerOptions options) : options_(std::move(options)) {}

clsMailslot::~clsMailslot()
{
    Close();
}

LinkPlace clsMailslot::SlotPath(std::string_view name) const
{
    const std::string_view last = MailslotLastComponent(name);
    // Checked before the suffix is added: ".." would become "...slot" and an empty name ".slot",
    // and both would then look plain.
    const std::string problem = LinkNameProblem(last);
    if (!problem.empty())
        return LinkPlace{{}, problem};
    return PathInLinkFolder(options_.Folder(), std::string(last) + ".slot");
}

bool clsMailslot::SlotOpen(std::string_view name)
{
    // Done before the new name is looked at, so a failed open also gives up the slot held before.
    Close();
    const LinkPlace path = SlotPath(name);
    if (!path.IsUsable())
        return false;
    std::string why;
    LinkFd fd = BindLinkSocket(path.path, SOCK_DGRAM, &file_, &why);
    if (!fd.IsOpen())
        return false;
    // The kernel then tells every message's sender, which is how another
    // user's message is told apart.
    const int on = 1;
    if (::setsockopt(fd.Get(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
        // Removed here by hand, since Close does nothing while fd_ is not set.
        RemoveLinkSocketFile(file_);
        file_ = {};
        return false;
    }
    // Set last, so IsOpen answers true only once the slot is bound and reports its senders.
    fd_ = std::move(fd);
    dropped_ = 0;
    return true;
}

void clsMailslot::Collect()
{
    // One byte over the limit, so a message of exactly 65536 bytes is received without truncation.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kMaxMessageBytes) + 1);
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    // Once 256 messages are held, the rest stay in the kernel's queue until ReadData makes room.
    while (fd_.IsOpen() && held_.size() < kMaxHeldMessages) {
        iovec io{buffer.data(), buffer.size()};
        // Built anew for each message, because recvmsg overwrites the control length and the
        // flags.
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        // MSG_TRUNC makes the call answer the real length of a datagram even when it was cut. An
        // answer of 0 is an empty message and is kept like any other.
        const ssize_t n = ::recvmsg(fd_.Get(), &message, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // nothing more waits (or the socket failed: nothing to read)
        }
        std::optional<uid_t> sender;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS &&
                c->cmsg_len == CMSG_LEN(sizeof(ucred))) {
                ucred credentials{};
                // Copied out because the control data need not be aligned for a ucred.
                std::memcpy(&credentials, CMSG_DATA(c), sizeof credentials);
                sender = credentials.uid;
            } else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                // Descriptors are no part of a message: close them.
                const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                for (std::size_t i = 0; i < count; ++i) {
                    int fd = -1;
                    std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
                    ::close(fd);
                }
            }
        }
        // A message without credentials counts as a stranger's. MSG_CTRUNC means control data did
        // not fit the buffer, which has room for one credentials record.
        if (!sender || *sender != options_.PeerUid() || n > kMaxMessageBytes ||
            (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) {
            ++dropped_;
            continue;
        }
        held_.emplace_back(buffer.begin(), buffer.begin() + n);
    }
}

std::int32_t clsMailslot::ReadData(std::vector<std::uint8_t>& data, std::int32_t& size)
{
    Collect();
    if (held_.empty())
        return -1;
    data = std::move(held_.front());
    held_.pop_front();
    size = static_cast<std::int32_t>(data.size());
    // Counted after the pop, so 0 means this was the last one held.
    return static_cast<std::int32_t>(held_.size());
}

bool clsMailslot::SendData(std::string_view name, const std::vector<std::uint8_t>& bytes, std::int32_t count)
{
    if (count < 0 || static_cast<std::size_t>(count) > bytes.size() || count > kMaxMessageBytes)
        return false;
    const LinkPlace path = SlotPath(name);
    if (!path.IsUsable())
        return false;
    // One deadline for all attempts, so repeated interruptions cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string why;
    LinkFd fd = ConnectLinkSocket(path.path, SOCK_DGRAM, std::chrono::milliseconds(0), &why);
    if (!fd.IsOpen())
        return false;
    for (;;) {
        // A datagram goes out whole or not at all, so there is no remainder to send. MSG_NOSIGNAL
        // turns a vanished receiver into an error instead of a SIGPIPE.
        const ssize_t n = ::send(fd.Get(), bytes.data(), static_cast<std::size_t>(count), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == count)
            return true;
        // EAGAIN means that the receiver's queue is full, which may pass; other errors, such as a
        // refused connection, end the attempt at once.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) &&
            std::chrono::steady_clock::now() < deadline && WaitLinkWritable(fd.Get(), deadline))
            continue;
        return false;
    }
}

void clsMailslot::Close()
{
    // Makes a second call harmless, as when the destructor follows an explicit Close. The drop
    // count is kept until the next successful open.
    if (!fd_.IsOpen())
        return;
    fd_.Reset();
    RemoveLinkSocketFile(file_);
    file_ = {};
    held_.clear();
}

bool clsMailslot::IsOpen() const
{
    return fd_.IsOpen();
}

} // namespace tarvek::locallink
