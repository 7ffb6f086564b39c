#pragma once
// The CAD program's PeerLink on the local link: the peers' windows are the
// titles the running programs tell through their presence sockets, mail goes
// to a slot of the link's folder.

#include "platform/cadhost/engine/PeerLink.h"

#include "platform/locallink/LinkSocket.h"

#include <sys/types.h>
#include <unistd.h>

namespace tarvek::cad {

class LocalPeerLink final : public PeerLink {
public:
    // `ownPid`'s presence (this program's) is no peer's.
    explicit LocalPeerLink(locallink::LinkPeerOptions options = {}, pid_t ownPid = ::getpid());

    int CountWindows(const std::string& title) override;
    // The first such window: its program's pid in the upper bits, its place
    // among the program's windows in the lower 16.
    PeerWindow FindWindow(const std::string& title) override;
    bool BringToFront(const std::string& title, const std::string& text) override;
    bool SendMail(const std::string& slot, const std::string& bytes) override;

private:
    locallink::LinkPeerOptions options_;
    pid_t ownPid_;
};

} // namespace tarvek::cad
