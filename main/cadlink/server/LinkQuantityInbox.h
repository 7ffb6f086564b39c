#pragma once
// The quantity-conditions form's inbox on a slot of the local link: the CAD
// program sends the path of the quantity XML it has just written as one
// message, a Long byte count and UTF-16LE key ("DROVA5_XML", not looked at),
// then a Long byte count and the UTF-16LE path. Bytes after the path are
// ignored.
//
// The message comes from another program: a count that runs past the end,
// is negative or odd, a message too short for both counts, a path that is
// not well-formed UTF-16 or holds a zero character, or a message that could
// not be read whole is handed on as malformed (the form says the transfer
// failed), never decoded beyond its bytes.

#include "main/quantity/engine/QuantityReception.h"

#include "platform/locallink/LinkSocket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarvek::cadlink {

// The key the CAD program writes first.
inline constexpr std::u16string_view kCadInboxKey = u"DROVA5_XML";

// The message's two strings; Malformed when the bytes are not of the layout.
quantity::CadInboxMessage DecodeCadInboxMessage(std::span<const std::uint8_t> bytes);

// What the inbox needs of a slot: the receiving half of the mail-slot
// wrapper (locallink::clsMailslot has these members).
class SlotReceiver {
public:
    virtual ~SlotReceiver() = default;
    virtual bool SlotOpen(std::string_view name) = 0;
    // -1: nothing waits (both untouched); otherwise the next message, with
    // `size` set only when it was read whole.
    virtual std::int32_t ReadData(std::vector<std::uint8_t>& data, std::int32_t& size) = 0;
    virtual void Close() = 0;
};

// The local link's slot (locallink::clsMailslot) as the receiver; the
// options name another folder or user (tests).
std::unique_ptr<SlotReceiver> MakeLinkSlotReceiver(locallink::LinkPeerOptions options = {});

class LinkQuantityInbox final : public quantity::CadQuantityInbox {
public:
    // Each opening of the form makes a fresh receiver, as each showing made
    // a new mail-slot object.
    using ReceiverFactory = std::function<std::unique_ptr<SlotReceiver>()>;
    LinkQuantityInbox();
    explicit LinkQuantityInbox(ReceiverFactory makeReceiver);
    ~LinkQuantityInbox() override;

    bool Open(std::string_view slotName) override;
    std::optional<quantity::CadInboxMessage> Next() override;
    void Close() override;

private:
    ReceiverFactory makeReceiver_;
    std::unique_ptr<SlotReceiver> slot_;
};

} // namespace tarvek::cadlink
