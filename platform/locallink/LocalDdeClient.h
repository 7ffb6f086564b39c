#pragma once
// The client half of the conversations on the local link (LocalDdeServer.h):
// one conversation with a service and topic. Every transaction sends its
// frame and waits at most the answer time (one second) for its answer; an
// answer that comes later is still paired with its own transaction by their
// order and dropped, never taken for the answer of the next one. Advise
// data may come at any time: it is queued as it is read, by the waits and by
// Pump, up to kMaxAdviseData items (the oldest go first beyond that).
//
// Results are those of the old library: kDdeTrue or kDdeFalse.

#include "platform/locallink/DdeLink.h"
#include "platform/locallink/LinkFrame.h"
#include "platform/locallink/LinkSocket.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::locallink {

struct DdeAdviseData {
    std::string Item;
    std::string Data;
};

class LocalDdeClient {
public:
    static constexpr std::size_t kMaxAdviseData = 256;

    explicit LocalDdeClient(LinkPeerOptions options = {},
                            std::chrono::milliseconds answerTime = std::chrono::milliseconds(1000));
    ~LocalDdeClient();
    LocalDdeClient(const LocalDdeClient&) = delete;
    LocalDdeClient& operator=(const LocalDdeClient&) = delete;

    // Opens the conversation: true once the server accepted it. Tries once;
    // a caller waiting for a server to start tries again. A conversation
    // held already is ended first.
    bool Connect(std::string_view service, std::string_view topic, std::string* why = nullptr);
    bool IsConnected() const noexcept { return fd_.IsOpen(); }

    std::uint32_t Execute(std::string_view command);
    std::uint32_t Poke(std::string_view item, std::string_view data);
    std::uint32_t StartAdvise(std::string_view item);
    std::uint32_t StopAdvise(std::string_view item);
    // The item's text into `data` when the server answers with one (its
    // result then kDdeTrue); `data` is left as it was otherwise.
    std::uint32_t Request(std::string_view item, std::string* data = nullptr);

    // Reads what has arrived without waiting: advise data is queued, late
    // answers are dropped, the server's end ends the conversation.
    void Pump();
    bool HasAdviseData() const noexcept { return !advise_.empty(); }
    // The oldest advise data not yet taken.
    std::optional<DdeAdviseData> NextAdviseData();

    // Sends the end frame and closes the conversation.
    void Disconnect();

    // The socket, for an event loop that wants to pump when data arrives;
    // -1 when not connected.
    int Descriptor() const noexcept { return fd_.Get(); }
    // Why the last transaction or the conversation failed, for the log.
    const std::string& LastProblem() const noexcept { return lastProblem_; }

private:
    // Sends `frame` and waits for its answer; nullopt when none came in time
    // or the conversation broke.
    std::optional<LinkFrame> Transact(const LinkFrame& frame);
    bool Send(const std::string& packet, std::chrono::steady_clock::time_point deadline);
    // Reads one packet; false when nothing was there or the conversation
    // ended. An answer is handed back in `answer`.
    bool ReadOne(std::optional<LinkFrame>* answer);
    void Drop(std::string why);

    LinkPeerOptions options_;
    std::chrono::milliseconds answerTime_;
    LinkFd fd_;
    // Transactions sent and answers read since the conversation opened: the
    // answer numbered n belongs to the transaction numbered n.
    std::uint64_t sent_ = 0;
    std::uint64_t answered_ = 0;
    std::deque<DdeAdviseData> advise_;
    std::vector<char> receiveBuffer_;
    std::string lastProblem_;
};

} // namespace tarvek::locallink
