#pragma once
// Conversations between the programs of one user in the shape dynamic data
// exchange gave them: a server registers a service; a client connects to a
// service and topic, runs commands (execute), hands texts over (poke), asks
// for an item (request) and holds advise loops in which the server pushes an
// item's text each time it posts that item. Texts are UTF-8 here; on the wire
// they are CP932 ending in one zero byte (LinkFrame.h).
//
// Every transaction of the server goes through one callback on the thread
// that runs the event loop. The callback must not open a modal window: a
// nested event loop would let the next frame of the same conversation be
// answered before the one still inside the callback, and the client pairs
// answers with its requests by their order. A server defers such work and
// answers at once (see the DDE server of the main program). The local
// link's server (LocalDdeServer.h) stops reading a conversation while its
// callback runs, so a loop that does run there cannot start that
// conversation's next frame; the other conversations go on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvek::locallink {

// A conversation of one server; 0 is none.
using DdeConversationId = std::uint32_t;

enum class DdeTransactionType : std::uint8_t {
    Connect,       // a client asks for Service and Topic; kDdeTrue accepts
    AdviseStart,   // kDdeTrue accepts the loop on Item
    AdviseStop,    // the loop on Item ends; the result is not sent
    AdviseRequest, // PostAdvise asks for Item's text for one loop; Data answers, none sends nothing
    Request,       // a client asks for Item once; Data answers
    Execute,       // Data is the command
    Poke,          // Item and Data
    Disconnect,    // the conversation ended: the client left, ended it, or broke a rule of the link
};

// Results as the old library returned them: TRUE and DDE_FACK are the 16-bit
// flag 0x8000 sign-extended to 32 bits; 0 is FALSE / not processed / no data.
inline constexpr std::uint32_t kDdeTrue = 0xFFFF8000u;
inline constexpr std::uint32_t kDdeFalse = 0;

struct DdeTransaction {
    DdeTransactionType Type = DdeTransactionType::Disconnect;
    DdeConversationId Conversation = 0;
    std::string Service; // Connect
    std::string Topic;   // every type: the conversation's topic
    std::string Item;    // AdviseStart/Stop, AdviseRequest, Request, Poke
    std::string Data;    // Execute, Poke: the text whole, its zero byte as a trailing '\0'
};

struct DdeAnswer {
    std::uint32_t Result = kDdeFalse;
    // AdviseRequest and Request: the text to send (the zero byte is added on
    // the wire); nullopt sends nothing.
    std::optional<std::string> Data;
};

using DdeCallback = std::function<DdeAnswer(const DdeTransaction&)>;

// The server half, one per program. Implementations watch their sockets
// through a DescriptorWatcher and call the callback from there.
class DdeServerLink {
public:
    virtual ~DdeServerLink() = default;

    // Readies the link; false when it cannot be had (the link's folder is
    // off, a socket cannot be made), with the reason in `why`.
    virtual bool Initialize(DdeCallback callback, std::string* why) = 0;
    // Whether another program answers on service and topic already (a
    // conversation with it is opened and ended at once).
    virtual bool OtherServerAnswers(std::string_view service, std::string_view topic) = 0;
    // Registers the service; false when it cannot be (another owns it).
    virtual bool RegisterService(std::string_view service) = 0;
    virtual void UnregisterService() = 0;
    // For every conversation on `topic` holding an advise loop on `item`, in
    // the order the loops were started: the callback's AdviseRequest, and
    // its text sent as advise data; all before it returns.
    virtual void PostAdvise(std::string_view topic, std::string_view item) = 0;
    // Sends what is still queued, waiting at most one second; before the
    // program ends.
    virtual void Flush() = 0;
    virtual std::size_t ConversationCount() const = 0;
    // Ends every conversation and releases the sockets; Initialize may
    // follow again.
    virtual void Uninitialize() = 0;
};

} // namespace tarvek::locallink
