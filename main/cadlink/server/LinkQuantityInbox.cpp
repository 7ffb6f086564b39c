/*
 * Takes messages from a local-link slot and turns each into a key and a path, or into a message
 * marked malformed. Open makes a receiver through the stored factory and keeps it only if the slot
 * opens; Next polls it for one message and hands the bytes read to DecodeCadInboxMessage; Close
 * gives it up. A null slot_ stands for closed, so Next then returns nothing and a second Close
 * does no harm.
 */
#include "main/cadlink/server/LinkQuantityInbox.h"

#include "common/Utf8.h"
#include "platform/locallink/TvByteStream.h"
#include "platform/locallink/clsMailslot.h"

namespace tarvek::cadlink {

namespace {

// UTF-16 code units as UTF-8; none for a lone surrogate or a zero
// character (no file name holds one).
std::optional<std::string> InboxUtf8Of(const std::u16string& units)
{
    if (units.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    return utf8::fromUtf16(units);
}

class InboxMailslotReceiver final : public SlotReceiver {
public:
    explicit InboxMailslotReceiver(locallink::LinkPeerOptions options) : slot_(std::move(options)) {}
    bool SlotOpen(std::string_view name) override { return slot_.SlotOpen(name); }
    std::int32_t ReadData(std::vector<std::uint8_t>& data, std::int32_t& size) override
    {
        return slot_.ReadData(data, size);
    }
    void Close() override { slot_.Close(); }

private:
    locallink::clsMailslot slot_;
};

} // namespace

quantity::CadInboxMessage DecodeCadInboxMessage(std::span<const std::uint8_t> bytes)
{
    quantity::CadInboxMessage message;
    try {
        locallink::TvByteStream stream;
        stream.SetByteArray(bytes);
        // Nothing in the bytes names the two strings: the order of these reads alone tells key
        // from path.
        const std::u16string key = stream.GetString();
        const std::u16string path = stream.GetString();
        // Both texts are converted before message is filled, so one bad text leaves Key and Path
        // empty beside Malformed.
        const std::optional<std::string> keyText = InboxUtf8Of(key);
        const std::optional<std::string> pathText = InboxUtf8Of(path);
        if (!keyText || !pathText) {
            message.Malformed = true;
            return message;
        }
        message.Key = *keyText;
        message.Path = std::filesystem::path(*pathText);
    } catch (const locallink::TvByteStreamError&) {
        message = {};
        message.Malformed = true;
    }
    return message;
}

std::unique_ptr<SlotReceiver> MakeLinkSlotReceiver(locallink::LinkPeerOptions options)
{
    return std::make_unique<InboxMailslotReceiver>(std::move(options));
}

LinkQuantityInbox::LinkQuantityInbox() : LinkQuantityInbox([] { return MakeLinkSlotReceiver(); }) {}

LinkQuantityInbox::LinkQuantityInbox(ReceiverFactory makeReceiver) : makeReceiver_(std::move(makeReceiver)) {}

LinkQuantityInbox::~LinkQuantityInbox() = default;

bool LinkQuantityInbox::Open(std::string_view slotName)
{
    // A new receiver for every try: the one of an earlier try is given up.
    slot_.reset();
    slot_ = makeReceiver_();
    if (slot_ == nullptr)
        return false;
    if (slot_->SlotOpen(slotName))
        return true;
    slot_.reset();
    return false;
}

std::optional<quantity::CadInboxMessage> LinkQuantityInbox::Next()
{
    if (slot_ == nullptr)
        return std::nullopt;
    std::vector<std::uint8_t> data;
    // Starts at -1 because ReadData sets it only for a message read whole. Still -1 after a
    // message came, it marks a failed read, which a start of 0 would pass off as an empty message.
    std::int32_t size = -1;
    if (slot_->ReadData(data, size) == -1)
        return std::nullopt;
    // A message that was not read whole has no layout to trust.
    if (size < 0 || static_cast<std::size_t>(size) > data.size()) {
        quantity::CadInboxMessage failed;
        failed.Malformed = true;
        return failed;
    }
    // The buffer may be longer than the message: with 40 bytes held and a size of 30, only the
    // first 30 are decoded.
    return DecodeCadInboxMessage(std::span<const std::uint8_t>(data.data(), static_cast<std::size_t>(size)));
}

void LinkQuantityInbox::Close()
{
    if (slot_ != nullptr)
        slot_->Close();
    slot_.reset();
}

} // namespace tarvek::cadlink
