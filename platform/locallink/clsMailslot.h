#pragma once
// One slot of the local link in the manner of a mail slot: the owner reads
// whole messages oldest first, any program of the same user may send one.
// A slot named like "\\.\mailslot\DROVA5_TO_TARVEK_DATA" or plainly
// "DROVA5_TO_TARVEK_DATA" is the datagram socket "<name>.slot" in the link's
// folder (LinkFolder.h); only its last component counts.

#include "platform/locallink/LinkSocket.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::locallink {

class clsMailslot {
public:
    static constexpr std::int32_t kMaxMessageBytes = 64 * 1024;
    // Messages read from the socket and not yet handed out, at most.
    static constexpr std::size_t kMaxHeldMessages = 256;

    clsMailslot();
    // A slot in another folder, or one that takes messages of another user
    // only (tests).
    explicit clsMailslot(LinkPeerOptions options);
    ~clsMailslot();
    clsMailslot(const clsMailslot&) = delete;
    clsMailslot& operator=(const clsMailslot&) = delete;

    // Owns the slot `name` (a slot held already is given up first); false
    // when it cannot be had: the folder is off, the name is not plain, or a
    // live owner holds it. A socket file nobody answers on is removed first.
    bool SlotOpen(std::string_view name);
    // -1 when no message waits (data and size untouched); otherwise the
    // next message into data (resized to it) and size, answering how many
    // more wait after it. A message from another user, or over 64 KiB, is
    // dropped unread and the next one is looked at.
    std::int32_t ReadData(std::vector<std::uint8_t>& data, std::int32_t& size);
    // Sends the first `count` bytes to the slot `name` as one message; true
    // once delivered. At most 64 KiB; waits at most one second for room.
    bool SendData(std::string_view name, const std::vector<std::uint8_t>& bytes, std::int32_t count);
    // Gives the slot up (its socket file goes with it).
    void Close();
    bool IsOpen() const;

    // The socket file of a slot name, or why there is none.
    LinkPlace SlotPath(std::string_view name) const;
    // How many messages were dropped (another user's, too large) since the
    // slot was opened, for the log.
    std::size_t DroppedCount() const noexcept { return dropped_; }

private:
    // Moves what the socket holds into held_, checking each message.
    void Collect();

    LinkPeerOptions options_;
    LinkFd fd_;
    LinkSocketFile file_;
    std::deque<std::vector<std::uint8_t>> held_;
    std::size_t dropped_ = 0;
};

} // namespace tarvek::locallink
