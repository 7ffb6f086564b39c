#pragma once
// Which programs of the user run, and their windows: in place of looking
// top-level windows up by their titles. Every program that wants to be found
// listens on the socket "<program>.<pid>" in the link's folder and answers
// two questions on it, in link frames (LinkFrame.h):
//
//   request "TITLES"           answer 0x8000 with its window titles, one a
//                              line ("\n" between them)
//   poke "FOREGROUND" text     brings a window whose title contains the text
//                              to the front: answer 0x8000, else 0
//
// Anything else is answered 0; a frame that does not decode, or a peer of
// another user, ends the connection.

#include "platform/locallink/DescriptorWatcher.h"
#include "platform/locallink/LinkSocket.h"

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::locallink {

inline constexpr const char* kPresenceTitlesItem = "TITLES";
inline constexpr const char* kPresenceForegroundItem = "FOREGROUND";

class PresenceListener {
public:
    // The program's current window titles.
    using Titles = std::function<std::vector<std::string>()>;
    // Brings a window whose title contains the fragment to the front; false
    // when there is none.
    using Foreground = std::function<bool(const std::string& fragment)>;

    static constexpr std::size_t kMaxConnections = 16;

    PresenceListener(DescriptorWatcher& watcher, LinkPeerOptions options = {});
    ~PresenceListener();
    PresenceListener(const PresenceListener&) = delete;
    PresenceListener& operator=(const PresenceListener&) = delete;

    // Listens as `program` (a plain name such as "TARVEK14") of process
    // `pid`; false with the reason when the folder is off or the socket
    // cannot be had.
    bool Start(std::string_view program, pid_t pid, Titles titles, Foreground foreground, std::string* why = nullptr);
    void Stop();
    bool IsListening() const noexcept { return listener_.IsOpen(); }
    const std::filesystem::path& Path() const noexcept { return file_.path; }

private:
    void Accept();
    void Readable(int fd);
    void Drop(int fd);

    DescriptorWatcher& watcher_;
    LinkPeerOptions options_;
    Titles titles_;
    Foreground foreground_;
    LinkFd listener_;
    LinkSocketFile file_;
    std::map<int, LinkFd> connections_;
};

// A running program as it answered.
struct PeerPresence {
    std::string program;
    pid_t pid = 0;
    std::vector<std::string> titles;
};

// The programs listening in the folder whose name is `program` (every
// program when empty), in the order of their pids; `exceptPid` (this
// process, say) is left out. A socket nobody answers on is left over from a
// program that ended: its file is removed. Each peer is given at most one
// second.
std::vector<PeerPresence> ListPeers(std::string_view program, const LinkPeerOptions& options = {}, pid_t exceptPid = 0);

// Asks every listed peer that has a window whose title contains `fragment`
// to bring it to the front; true when one did.
bool BringPeerToFront(std::string_view program, std::string_view fragment, const LinkPeerOptions& options = {},
                      pid_t exceptPid = 0);

} // namespace tarvek::locallink
