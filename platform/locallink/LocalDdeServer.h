#pragma once
// The server half of the conversations (DdeLink.h) on the local link: the
// service is the sequenced-packet socket "<service>.sock" in the link's
// folder, one connection a conversation, one frame a packet (LinkFrame.h).
//
// A conversation opens with a connect frame, answered with the callback's
// Connect result; then every execute, poke, advise start, advise stop and
// request frame is answered in the order it came, with the callback's result
// (advise stop: always acknowledged). While the callback runs, the
// conversation's socket is not watched, so that a nested event loop (a modal
// window) cannot start on its next frame before this one is answered. An
// end frame, a hang-up, a frame that does not decode, one over 64 KiB, a
// frame before the connect or one a client never sends ends the
// conversation; one that had been accepted is told to the callback as
// Disconnect. A peer of another user is closed at once.
//
// Answers and advise data are queued per conversation and sent without
// blocking; a peer that lets its queue outgrow kMaxQueuedBytes is dropped.
//
// The callback may uninitialize the server, and may even destroy it (the
// program ending on a command): nothing of the server is touched after a
// call that did.

#include "platform/locallink/DdeLink.h"
#include "platform/locallink/DescriptorWatcher.h"
#include "platform/locallink/LinkFrame.h"
#include "platform/locallink/LinkSocket.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::locallink {

class LocalDdeServer final : public DdeServerLink {
public:
    static constexpr std::size_t kMaxQueuedBytes = 1024 * 1024;
    static constexpr std::size_t kMaxConversations = 64;

    explicit LocalDdeServer(DescriptorWatcher& watcher, LinkPeerOptions options = {});
    ~LocalDdeServer() override;
    LocalDdeServer(const LocalDdeServer&) = delete;
    LocalDdeServer& operator=(const LocalDdeServer&) = delete;

    bool Initialize(DdeCallback callback, std::string* why) override;
    bool OtherServerAnswers(std::string_view service, std::string_view topic) override;
    bool RegisterService(std::string_view service) override;
    void UnregisterService() override;
    void PostAdvise(std::string_view topic, std::string_view item) override;
    void Flush() override;
    // Conversations accepted by the callback and not yet ended.
    std::size_t ConversationCount() const override;
    void Uninitialize() override;

    // The last thing that went wrong on the link (a peer dropped, a text
    // that could not be sent), for the log; empty when nothing did.
    const std::string& LastProblem() const noexcept { return lastProblem_; }
    // The socket file of the registered service; empty when none.
    std::filesystem::path ServicePath() const { return serviceFile_.path; }

private:
    struct Conversation {
        DdeConversationId id = 0;
        LinkFd fd;
        bool connected = false;
        bool inCallback = false;
        std::string service;
        std::string topic;
        std::deque<std::string> out;
        std::size_t queuedBytes = 0;
        bool awaitingRoom = false;
    };
    struct AdviseLoop {
        DdeConversationId conversation = 0;
        std::string item;
    };

    void Accept();
    void Readable(DdeConversationId id);
    // The socket has room again: sends what waits.
    void Writable(DdeConversationId id);
    // Sends what waits; arms the writable watch for what does not fit.
    // False on a broken connection.
    bool Send(Conversation& conversation);
    // Handles one decoded frame of a conversation.
    void Handle(DdeConversationId id, const LinkFrame& frame);
    // Runs the callback with the conversation's socket unwatched; false when
    // the conversation ended meanwhile.
    bool Call(DdeConversationId id, const DdeTransaction& transaction, DdeAnswer& answer);
    void Answer(DdeConversationId id, std::uint32_t result, std::optional<std::string> data);
    // Queues the frame and sends what can be sent; false when the
    // conversation had to end (a dead peer, or one that reads nothing).
    bool Queue(DdeConversationId id, const LinkFrame& frame);
    // Sends what the queue holds until the socket is full; false on a
    // broken connection.
    static bool Drain(Conversation& conversation);
    void End(DdeConversationId id, const std::string& why, bool sayEnd);
    Conversation* Find(DdeConversationId id);
    void Problem(std::string text);

    DescriptorWatcher& watcher_;
    LinkPeerOptions options_;
    LinkPlace folder_;
    bool initialized_ = false;
    // Shared, so that a callback that uninitializes the server does not
    // destroy itself while it runs.
    std::shared_ptr<DdeCallback> callback_;
    LinkFd listener_;
    LinkSocketFile serviceFile_;
    std::string service_;
    std::map<DdeConversationId, std::unique_ptr<Conversation>> conversations_;
    std::vector<AdviseLoop> loops_;
    DdeConversationId nextId_ = 1;
    std::string lastProblem_;
    std::vector<char> receiveBuffer_;
    // Expires with the server: a callback that ends the program may take
    // the server with it, and the code after the call must then not touch
    // it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace tarvek::locallink
