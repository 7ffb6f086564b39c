/*
 * Lets the programs of one user find each other through sockets named "<program>.<pid>" in the
 * link folder. PresenceListener is the answering side: it binds such a file and, driven by the
 * watcher, accepts connections and replies to a request for its titles or a poke to come to the
 * front. ListPeers and BringPeerToFront are the asking side: they scan the folder and put one
 * question to each peer in turn, blocking until its answer or a deadline. Both sides exchange
 * LinkFrame packets and turn away a peer whose uid is not the one in the options.
 */
#include "platform/locallink/LinkPresence.h"

#include "platform/locallink/LinkFrame.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <system_error>

namespace tarvek::locallink {
namespace {

// True when the whole packet was handed over. A frame that cannot be encoded, a full socket and a
// departed peer all give false, and the callers then give the connection up. MSG_NOSIGNAL makes a
// departed peer an error instead of a SIGPIPE that would end the program.
bool PresenceSend(int fd, const LinkFrame& frame)
{
    const LinkFrameEncoded encoded = encodeLinkFrame(frame);
    return encoded && ::send(fd, encoded.bytes->data(), encoded.bytes->size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(encoded.bytes->size());
}

// One packet as a frame; nullopt when nothing waits, and `broken` when the
// connection is of no more use.
std::optional<LinkFrame> PresenceReceive(int fd, bool& broken)
{
    std::vector<char> buffer(kLinkFrameMaxBytes + 1);
    // With MSG_TRUNC recv returns the packet's real length even when it exceeds the buffer, so an
    // oversized packet is recognised below instead of being decoded from its cut-off start.
    const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (n < 0) {
        // Nothing waiting and an interrupted call are passing states and leave the connection
        // usable; other errors end it.
        broken = !(errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        return std::nullopt;
    }
    // Zero means that the peer has closed; a valid frame has at least two bytes.
    if (n == 0 || static_cast<std::size_t>(n) > kLinkFrameMaxBytes) {
        broken = true;
        return std::nullopt;
    }
    LinkFrameDecoded decoded = decodeLinkFrame(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    if (!decoded) {
        broken = true;
        return std::nullopt;
    }
    return std::move(decoded.frame);
}

// The program and pid of a presence file name "<program>.<pid>".
std::optional<PeerPresence> PresenceName(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    // Ten digits are enough for 2147483647, the largest pid accepted below, and too few to
    // overflow a long long.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() || name.size() - dot - 1 > 10)
        return std::nullopt;
    long long pid = 0;
    const char* first = name.data() + dot + 1;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, pid);
    // The whole rest must be a number: "cad.12x" and "cad.-5" are refused. So is a leading zero,
    // because "cad.012" would otherwise be a second name for pid 12.
    if (error != std::errc() || end != last || pid <= 0 || pid > 0x7FFFFFFF || *first == '0')
        return std::nullopt;
    PeerPresence peer;
    peer.program = name.substr(0, dot);
    peer.pid = static_cast<pid_t>(pid);
    return peer;
}

// Undoes the joining in PresenceListener::Readable: "A\nB" gives two titles, "A\n" gives "A" and
// an empty one, and an empty text gives none.
std::vector<std::string> PresenceSplitTitles(const std::string& text)
{
    std::vector<std::string> titles;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = text.find('\n', start);
        titles.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return titles;
}

// Asks one peer; nullopt when it did not answer in time.
std::optional<LinkFrame> PresenceAsk(const std::filesystem::path& path, const LinkPeerOptions& options,
                                     const LinkFrame& question, bool& stale)
{
    // Set just when the connection was refused. A peer that is slow, has another uid or answers
    // badly leaves it false, so that ListPeers does not delete the file of a program that may
    // still be running.
    stale = false;
    // Taken once, before connecting: time spent on the connection shortens the wait for the
    // answer, and repeated wake-ups cannot prolong it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string why;
    bool refused = false;
    LinkFd fd = ConnectLinkSocket(path, SOCK_SEQPACKET, std::chrono::seconds(1), &why, &refused);
    if (!fd.IsOpen()) {
        stale = refused;
        return std::nullopt;
    }
    const std::optional<uid_t> uid = LinkPeerUid(fd.Get());
    // The uid is compared before the question goes out, so a foreign program learns neither the
    // question nor the title fragment in it.
    if (!uid || *uid != options.PeerUid() || !PresenceSend(fd.Get(), question))
        return std::nullopt;
    // A wake-up that brings no packet leads to another wait; the first frame that does arrive
    // settles the matter, and any kind but Answer counts as none.
    while (WaitLinkReadable(fd.Get(), deadline)) {
        bool broken = false;
        std::optional<LinkFrame> answer = PresenceReceive(fd.Get(), broken);
        if (answer)
            return answer->kind == LinkFrameKind::Answer ? answer : std::nullopt;
        if (broken)
            return std::nullopt;
    }
    return std::nullopt;
}

// The presence files of `program` (every program when empty) in the folder,
// in the order of their pids.
std::vector<std::pair<PeerPresence, std::filesystem::path>> PresenceFiles(std::string_view program,
                                                                          const LinkPlace& folder, pid_t exceptPid)
{
    std::vector<std::pair<PeerPresence, std::filesystem::path>> files;
    if (!folder.IsUsable())
        return files;
    std::error_code ec;
    // The error_code forms keep a folder that cannot be read, or vanishes midway, from throwing;
    // what was found so far is returned.
    for (std::filesystem::directory_iterator it(folder.path, ec), end; !ec && it != end; it.increment(ec)) {
        std::optional<PeerPresence> peer = PresenceName(it->path().filename().string());
        if (!peer || peer->pid == exceptPid || (!program.empty() && peer->program != program) ||
            !LinkNameProblem(peer->program).empty())
            continue;
        struct stat st {};
        // A plain file or a link with a fitting name is passed over and thus neither contacted nor
        // deleted as stale.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        files.emplace_back(std::move(*peer), it->path());
    }
    // Directory order is unspecified; sorting gives the same order on each call and so decides
    // whom BringPeerToFront tries first. The program breaks ties between "cad.12" and "viewer.12".
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.first.pid != b.first.pid ? a.first.pid < b.first.pid : a.first.program < b.first.program;
    });
    return files;
}

} // namespace

PresenceListener::PresenceListener(DescriptorWatcher& watcher, LinkPeerOptions options)
    : watcher_(watcher), options_(std::move(options))
{
}

PresenceListener::~PresenceListener()
{
    Stop();
}

bool PresenceListener::Start(std::string_view program, pid_t pid, Titles titles, Foreground foreground,
                             std::string* why)
{
    // Comes before the checks, so a Start that fails also leaves an earlier listener stopped.
    Stop();
    const std::string problem = LinkNameProblem(program);
    // Without a dot in the program, the file name has exactly one, the one at which PresenceName
    // splits it.
    if (!problem.empty() || program.find('.') != std::string_view::npos || pid <= 0) {
        if (why)
            *why = problem.empty() ? "プログラム名が使えません: " + std::string(program) : problem;
        return false;
    }
    const LinkPlace path = PathInLinkFolder(options_.Folder(), std::string(program) + "." + std::to_string(pid));
    if (!path.IsUsable()) {
        if (why)
            *why = path.message;
        return false;
    }
    std::string failure;
    LinkFd listener = BindLinkSocket(path.path, SOCK_SEQPACKET, &file_, &failure);
    if (!listener.IsOpen()) {
        file_ = {};
        if (why)
            *why = failure;
        return false;
    }
    // The callbacks are in place before the watch begins, so the first connection already finds
    // them. The watch holds a bare this, which Stop, called by the destructor too, has to
    // withdraw.
    titles_ = std::move(titles);
    foreground_ = std::move(foreground);
    listener_ = std::move(listener);
    watcher_.Watch(listener_.Get(), [this] { Accept(); });
    return true;
}

// May be called repeatedly. Descriptors leave the watcher before they are closed, because the
// system may give a closed number to another file at once. The socket file is removed only if a
// listener was open.
void PresenceListener::Stop()
{
    for (auto& [fd, connection] : connections_)
        watcher_.Unwatch(fd);
    connections_.clear();
    if (listener_.IsOpen()) {
        watcher_.Unwatch(listener_.Get());
        listener_.Reset();
        RemoveLinkSocketFile(file_);
        file_ = {};
    }
}

void PresenceListener::Accept()
{
    // The limit on rounds keeps a burst of clients from holding up the event loop; those left in
    // the queue make the listener readable again.
    for (int round = 0; round < 16 && listener_.IsOpen(); ++round) {
        LinkFd fd(::accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.IsOpen())
            return;
        const std::optional<uid_t> uid = LinkPeerUid(fd.Get());
        if (!uid || *uid != options_.PeerUid() || connections_.size() >= kMaxConnections)
            continue;
        // Noted before the move, which takes the descriptor out of fd; the number serves as map
        // key and in the watch.
        const int raw = fd.Get();
        connections_.emplace(raw, std::move(fd));
        watcher_.Watch(raw, [this, raw] { Readable(raw); });
    }
}

void PresenceListener::Readable(int fd)
{
    // Looked up by number because the connection may have been dropped before this call came.
    if (connections_.count(fd) == 0)
        return;
    bool broken = false;
    const std::optional<LinkFrame> frame = PresenceReceive(fd, broken);
    if (!frame) {
        if (broken)
            Drop(fd);
        return;
    }
    // The default for a frame not understood: it still gets an answer, so the client need not wait
    // for its deadline.
    LinkFrame answer = LinkFrame::answer(kLinkAnswerNotProcessed);
    if (frame->kind == LinkFrameKind::Request && frame->item == kPresenceTitlesItem) {
        std::string text;
        for (std::string title : titles_ ? titles_() : std::vector<std::string>{}) {
            // One title a line: a line break inside a title would split it.
            std::replace(title.begin(), title.end(), '\n', ' ');
            std::replace(title.begin(), title.end(), '\r', ' ');
            if (!text.empty())
                text.push_back('\n');
            text += title;
        }
        answer = LinkFrame::answer(kLinkAnswerAck, text);
        // A title that CP932 cannot hold, or a list over 64 KiB, would make the send fail and drop
        // the connection. Answering "not processed" keeps it open, though ListPeers then leaves
        // this program out.
        if (!encodeLinkFrame(answer))
            answer = LinkFrame::answer(kLinkAnswerNotProcessed);
    } else if (frame->kind == LinkFrameKind::Poke && frame->item == kPresenceForegroundItem) {
        // The poke's data is the title fragment, and the callback decides the result; without a
        // callback the poke is declined.
        const bool raised = foreground_ && foreground_(frame->data);
        answer = LinkFrame::answer(raised ? kLinkAnswerAck : kLinkAnswerNotProcessed);
    } else if (frame->kind == LinkFrameKind::End) {
        Drop(fd);
        return;
    }
    // The callbacks may have stopped the listener.
    if (connections_.count(fd) != 0 && !PresenceSend(fd, answer))
        Drop(fd);
}

void PresenceListener::Drop(int fd)
{
    watcher_.Unwatch(fd);
    connections_.erase(fd);
}

std::vector<PeerPresence> ListPeers(std::string_view program, const LinkPeerOptions& options, pid_t exceptPid)
{
    std::vector<PeerPresence> peers;
    for (auto& [peer, path] : PresenceFiles(program, options.Folder(), exceptPid)) {
        bool stale = false;
        const std::optional<LinkFrame> answer =
            PresenceAsk(path, options, LinkFrame::request(kPresenceTitlesItem), stale);
        // A refused connection means that no one listens behind the file any more, so it is
        // cleared away for later scans.
        if (stale) {
            ::unlink(path.c_str());
            continue;
        }
        // A silent or declining peer is left out of the list, but its file stays.
        if (!answer || answer->result != kLinkAnswerAck)
            continue;
        peer.titles = PresenceSplitTitles(answer->answerData.value_or(std::string()));
        peers.push_back(std::move(peer));
    }
    return peers;
}

// Each matching peer is asked in order until one agrees. The titles come from an earlier
// connection and may have changed since, so the peer's own answer counts. An empty fragment
// matches any title, but a peer without titles is never asked.
bool BringPeerToFront(std::string_view program, std::string_view fragment, const LinkPeerOptions& options,
                      pid_t exceptPid)
{
    for (const PeerPresence& peer : ListPeers(program, options, exceptPid)) {
        const bool shown = std::any_of(peer.titles.begin(), peer.titles.end(), [&](const std::string& title) {
            return title.find(fragment) != std::string::npos;
        });
        if (!shown)
            continue;
        const LinkPlace path = PathInLinkFolder(options.Folder(), peer.program + "." + std::to_string(peer.pid));
        bool stale = false;
        const std::optional<LinkFrame> answer =
            path.IsUsable() ? PresenceAsk(path.path, options,
                                          LinkFrame::poke(kPresenceForegroundItem, std::string(fragment)), stale)
                            : std::nullopt;
        if (answer && answer->result == kLinkAnswerAck)
            return true;
    }
    return false;
}

} // namespace tarvek::locallink
