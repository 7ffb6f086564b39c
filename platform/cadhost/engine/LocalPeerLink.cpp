/*
 * Answers questions about other programs' windows by listing the running peers and searching the
 * titles they report, and sends mail through a mailslot made for the one message. No list of peers
 * is kept between calls, so a window found by one call may be gone at the next.
 */
#include "platform/cadhost/engine/LocalPeerLink.h"

#include "platform/locallink/LinkPresence.h"
#include "platform/locallink/clsMailslot.h"

#include <unistd.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvek::cad {

LocalPeerLink::LocalPeerLink(locallink::LinkPeerOptions options, pid_t ownPid)
    : options_(std::move(options)), ownPid_(ownPid)
{
}

int LocalPeerLink::CountWindows(const std::string& title)
{
    int count = 0;
    for (const locallink::PeerPresence& peer : locallink::ListPeers("", options_, ownPid_)) {
        for (const std::string& shown : peer.titles) {
            // Part of a title is enough, and a peer with two matching titles counts twice.
            if (shown.find(title) != std::string::npos)
                ++count;
        }
    }
    return count;
}

PeerWindow LocalPeerLink::FindWindow(const std::string& title)
{
    for (const locallink::PeerPresence& peer : locallink::ListPeers("", options_, ownPid_)) {
        for (std::size_t i = 0; i < peer.titles.size() && i < 0xFFFF; ++i) {
            // The place is stored plus one: pid 5 with its first title gives 5 x 65536 + 1 =
            // 327681. The loop's bound keeps that place within 16 bits.
            if (peer.titles[i].find(title) != std::string::npos)
                return (static_cast<PeerWindow>(peer.pid) << 16) | static_cast<PeerWindow>(i + 1);
        }
    }
    return 0;
}

bool LocalPeerLink::BringToFront(const std::string& title, const std::string& /*text*/)
{
    return locallink::BringPeerToFront("", title, options_, ownPid_);
}

bool LocalPeerLink::SendMail(const std::string& slot, const std::string& bytes)
{
    if (bytes.size() > static_cast<std::size_t>(locallink::clsMailslot::kMaxMessageBytes))
        return false;
    locallink::clsMailslot sender(options_);
    const std::vector<std::uint8_t> message(bytes.begin(), bytes.end());
    return sender.SendData(slot, message, static_cast<std::int32_t>(message.size()));
}

} // namespace tarvek::cad
