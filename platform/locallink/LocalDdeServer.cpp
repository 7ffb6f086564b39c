#include "platform/locallink/LocalDdeServer.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <utility>

namespace tarvek::locallink {
namespace {

// Names of the link compare as DDE's string handles did: without regard to
// the case of ASCII letters.
bool DdeServerSameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::uint32_t DdeServerWireResult(std::uint32_t result)
{
    return result == kDdeTrue ? kLinkAnswerAck : kLinkAnswerNotProcessed;
}

// A text goes as CF_TEXT did: the client reads it up to its first zero
// character (a reply may end in one of its own), so that is where it ends.
std::string DdeServerAsCfText(std::string text)
{
    if (const auto zero = text.find('\0'); zero != std::string::npos)
        text.resize(zero);
    return text;
}

std::string DdeServerWithZero(std::string text)
{
    text.push_back('\0');
    return text;
}

} // namespace

LocalDdeServer::LocalDdeServer(DescriptorWatcher& watcher, LinkPeerOptions options)
    : watcher_(watcher), options_(std::move(options))
{
}

LocalDdeServer::~LocalDdeServer()
{
    Uninitialize();
}

bool LocalDdeServer::Initialize(DdeCallback callback, std::string* why)
{
    Uninitialize();
    folder_ = options_.Folder();
    if (!folder_.IsUsable()) {
        if (why)
            *why = folder_.message;
        return false;
    }
    if (!callback) {
        if (why)
            *why = "コールバックがありません";
        return false;
    }
    callback_ = std::make_shared<DdeCallback>(std::move(callback));
    receiveBuffer_.assign(kLinkFrameMaxBytes + 1, 0);
    initialized_ = true;
    return true;
}

bool LocalDdeServer::OtherServerAnswers(std::string_view service, std::string_view topic)
{
    const LinkPlace folder = initialized_ ? folder_ : options_.Folder();
    const LinkPlace path = PathInLinkFolder(folder, std::string(service) + ".sock");
    if (!path.IsUsable())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::string why;
    LinkFd fd = ConnectLinkSocket(path.path, SOCK_SEQPACKET, std::chrono::seconds(1), &why);
    if (!fd.IsOpen())
        return false;
    const std::optional<uid_t> uid = LinkPeerUid(fd.Get());
    if (!uid || *uid != options_.PeerUid())
        return false;
    const LinkFrameEncoded hello = encodeLinkFrame(LinkFrame::connect(std::string(service), std::string(topic)));
    if (!hello || !WaitLinkWritable(fd.Get(), deadline) ||
        ::send(fd.Get(), hello.bytes->data(), hello.bytes->size(), MSG_DONTWAIT | MSG_NOSIGNAL) !=
            static_cast<ssize_t>(hello.bytes->size()))
        return false;
    bool answered = false;
    std::vector<char> buffer(kLinkFrameMaxBytes + 1);
    while (!answered && WaitLinkReadable(fd.Get(), deadline)) {
        const ssize_t n = ::recv(fd.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0 || static_cast<std::size_t>(n) > kLinkFrameMaxBytes)
            break;
        const LinkFrameDecoded frame = decodeLinkFrame(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        if (!frame || frame.frame->kind != LinkFrameKind::Answer)
            break;
        answered = frame.frame->result == kLinkAnswerAck;
        break;
    }
    if (answered) {
        const LinkFrameEncoded bye = encodeLinkFrame(LinkFrame::end());
        ::send(fd.Get(), bye.bytes->data(), bye.bytes->size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    return answered;
}

bool LocalDdeServer::RegisterService(std::string_view service)
{
    if (!initialized_) {
        Problem("初期化されていません");
        return false;
    }
    UnregisterService();
    const LinkPlace path = PathInLinkFolder(folder_, std::string(service) + ".sock");
    if (!path.IsUsable()) {
        Problem(path.message);
        return false;
    }
    std::string why;
    LinkFd listener = BindLinkSocket(path.path, SOCK_SEQPACKET, &serviceFile_, &why);
    if (!listener.IsOpen()) {
        serviceFile_ = {};
        Problem(why);
        return false;
    }
    listener_ = std::move(listener);
    service_ = std::string(service);
    watcher_.Watch(listener_.Get(), [this] { Accept(); });
    return true;
}

void LocalDdeServer::UnregisterService()
{
    if (!listener_.IsOpen())
        return;
    watcher_.Unwatch(listener_.Get());
    listener_.Reset();
    RemoveLinkSocketFile(serviceFile_);
    serviceFile_ = {};
    service_.clear();
}

void LocalDdeServer::Accept()
{
    // A bounded number a round, so that a flood of connects cannot hold the
    // loop; the rest wait for the next round.
    for (int round = 0; round < 16 && listener_.IsOpen(); ++round) {
        LinkFd fd(::accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.IsOpen()) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
                Problem(LinkErrnoText("接続を受けられません", errno));
            return;
        }
        const std::optional<uid_t> uid = LinkPeerUid(fd.Get());
        if (!uid || *uid != options_.PeerUid()) {
            Problem("別のユーザー (uid " + (uid ? std::to_string(*uid) : std::string("?")) + ") の接続を切りました");
            continue;
        }
        if (conversations_.size() >= kMaxConversations) {
            Problem("会話が多すぎるので接続を切りました");
            continue;
        }
        auto conversation = std::make_unique<Conversation>();
        if (nextId_ == 0)
            nextId_ = 1;
        const DdeConversationId id = nextId_++;
        conversation->id = id;
        conversation->fd = std::move(fd);
        const int raw = conversation->fd.Get();
        conversations_.emplace(id, std::move(conversation));
        watcher_.Watch(raw, [this, id] { Readable(id); });
    }
}

LocalDdeServer::Conversation* LocalDdeServer::Find(DdeConversationId id)
{
    const auto found = conversations_.find(id);
    return found == conversations_.end() ? nullptr : found->second.get();
}

void LocalDdeServer::Readable(DdeConversationId id)
{
    Conversation* conversation = Find(id);
    if (conversation == nullptr || conversation->inCallback)
        return;
    if (!Send(*conversation)) {
        End(id, "相手との接続が切れました", false);
        return;
    }
    // One frame a call: the next one waits for the next round of the loop.
    const ssize_t n =
        ::recv(conversation->fd.Get(), receiveBuffer_.data(), receiveBuffer_.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return;
        End(id, LinkErrnoText("受信できません", errno), false);
        return;
    }
    if (n == 0) {
        End(id, {}, false);
        return;
    }
    if (static_cast<std::size_t>(n) > kLinkFrameMaxBytes) {
        End(id, "64 KiB を超えるフレームを受けたので会話を終えました", false);
        return;
    }
    const LinkFrameDecoded decoded =
        decodeLinkFrame(std::string_view(receiveBuffer_.data(), static_cast<std::size_t>(n)));
    if (!decoded) {
        End(id, "読めないフレームを受けたので会話を終えました: " + decoded.reason, false);
        return;
    }
    Handle(id, *decoded.frame);
}

bool LocalDdeServer::Call(DdeConversationId id, const DdeTransaction& transaction, DdeAnswer& answer)
{
    Conversation* conversation = Find(id);
    if (conversation == nullptr)
        return false;
    const int fd = conversation->fd.Get();
    conversation->inCallback = true;
    watcher_.Unwatch(fd);
    const std::shared_ptr<DdeCallback> callback = callback_;
    const std::weak_ptr<char> life = life_;
    try {
        answer = callback ? (*callback)(transaction) : DdeAnswer{};
    } catch (const std::exception& e) {
        if (life.expired())
            return false;
        Problem(std::string("コールバックが失敗しました: ") + e.what());
        answer = DdeAnswer{};
    }
    if (life.expired())
        return false;
    conversation = Find(id);
    if (conversation == nullptr)
        return false;
    conversation->inCallback = false;
    watcher_.Watch(fd, [this, id] { Readable(id); });
    return true;
}

void LocalDdeServer::Handle(DdeConversationId id, const LinkFrame& frame)
{
    Conversation* conversation = Find(id);
    if (conversation == nullptr)
        return;
    if (!conversation->connected) {
        if (frame.kind != LinkFrameKind::Connect) {
            End(id, "接続の前にフレームを受けたので会話を終えました", false);
            return;
        }
        // The socket is the service: a connect that names another one is
        // refused without asking the callback, as a service never
        // registered was.
        if (!DdeServerSameName(frame.service, service_)) {
            Queue(id, LinkFrame::answer(kLinkAnswerNotProcessed));
            End(id, {}, false);
            return;
        }
        DdeTransaction transaction;
        transaction.Type = DdeTransactionType::Connect;
        transaction.Conversation = id;
        transaction.Service = frame.service;
        transaction.Topic = frame.topic;
        DdeAnswer answer;
        if (!Call(id, transaction, answer))
            return;
        if (answer.Result != kDdeTrue) {
            Queue(id, LinkFrame::answer(kLinkAnswerNotProcessed));
            End(id, {}, false);
            return;
        }
        conversation = Find(id);
        conversation->connected = true;
        conversation->service = frame.service;
        conversation->topic = frame.topic;
        Answer(id, kDdeTrue, std::nullopt);
        return;
    }

    DdeTransaction transaction;
    transaction.Conversation = id;
    transaction.Service = conversation->service;
    transaction.Topic = conversation->topic;
    switch (frame.kind) {
    case LinkFrameKind::Execute:
        transaction.Type = DdeTransactionType::Execute;
        transaction.Data = DdeServerWithZero(frame.command);
        break;
    case LinkFrameKind::Poke:
        transaction.Type = DdeTransactionType::Poke;
        transaction.Item = frame.item;
        transaction.Data = DdeServerWithZero(frame.data);
        break;
    case LinkFrameKind::AdviseStart:
        transaction.Type = DdeTransactionType::AdviseStart;
        transaction.Item = frame.item;
        break;
    case LinkFrameKind::AdviseStop:
        transaction.Type = DdeTransactionType::AdviseStop;
        transaction.Item = frame.item;
        break;
    case LinkFrameKind::Request:
        transaction.Type = DdeTransactionType::Request;
        transaction.Item = frame.item;
        break;
    case LinkFrameKind::End:
        End(id, {}, false);
        return;
    case LinkFrameKind::Connect:
    case LinkFrameKind::Answer:
    case LinkFrameKind::AdviseData:
        End(id, "クライアントが送らないはずのフレームを受けたので会話を終えました", false);
        return;
    }

    if (transaction.Type == DdeTransactionType::AdviseStop) {
        loops_.erase(std::remove_if(loops_.begin(), loops_.end(),
                                    [&](const AdviseLoop& loop) {
                                        return loop.conversation == id && DdeServerSameName(loop.item, frame.item);
                                    }),
                     loops_.end());
    }
    DdeAnswer answer;
    if (!Call(id, transaction, answer))
        return;
    switch (transaction.Type) {
    case DdeTransactionType::AdviseStart:
        if (answer.Result == kDdeTrue) {
            const bool held = std::any_of(loops_.begin(), loops_.end(), [&](const AdviseLoop& loop) {
                return loop.conversation == id && DdeServerSameName(loop.item, frame.item);
            });
            if (!held)
                loops_.push_back(AdviseLoop{id, frame.item});
        }
        Answer(id, answer.Result, std::nullopt);
        break;
    case DdeTransactionType::AdviseStop:
        Answer(id, kDdeTrue, std::nullopt);
        break;
    case DdeTransactionType::Request:
        Answer(id, answer.Result, std::move(answer.Data));
        break;
    default:
        Answer(id, answer.Result, std::nullopt);
        break;
    }
}

void LocalDdeServer::Answer(DdeConversationId id, std::uint32_t result, std::optional<std::string> data)
{
    if (data)
        data = DdeServerAsCfText(std::move(*data));
    LinkFrame frame = LinkFrame::answer(DdeServerWireResult(result), std::move(data));
    if (!encodeLinkFrame(frame)) {
        // A text the link cannot carry is not half sent: the client hears
        // "no data" instead.
        Problem("返答の文字列を送れません: " + encodeLinkFrame(frame).reason);
        frame = LinkFrame::answer(kLinkAnswerNotProcessed);
    }
    Queue(id, frame);
}

bool LocalDdeServer::Queue(DdeConversationId id, const LinkFrame& frame)
{
    Conversation* conversation = Find(id);
    if (conversation == nullptr)
        return false;
    LinkFrameEncoded encoded = encodeLinkFrame(frame);
    if (!encoded) {
        Problem("フレームを送れません: " + encoded.reason);
        return true;
    }
    if (conversation->queuedBytes + encoded.bytes->size() > kMaxQueuedBytes) {
        End(id, "相手が受け取らないので会話を終えました", false);
        return false;
    }
    conversation->queuedBytes += encoded.bytes->size();
    conversation->out.push_back(std::move(*encoded.bytes));
    if (!Send(*conversation)) {
        End(id, "相手との接続が切れました", false);
        return false;
    }
    return true;
}

bool LocalDdeServer::Drain(Conversation& conversation)
{
    while (!conversation.out.empty()) {
        const std::string& packet = conversation.out.front();
        const ssize_t n = ::send(conversation.fd.Get(), packet.data(), packet.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                return true;
            return false;
        }
        conversation.queuedBytes -= packet.size();
        conversation.out.pop_front();
    }
    return true;
}

bool LocalDdeServer::Send(Conversation& conversation)
{
    if (!Drain(conversation))
        return false;
    if (!conversation.out.empty() && !conversation.awaitingRoom) {
        conversation.awaitingRoom = true;
        const DdeConversationId id = conversation.id;
        watcher_.WatchWritableOnce(conversation.fd.Get(), [this, id] { Writable(id); });
    }
    return true;
}

void LocalDdeServer::Writable(DdeConversationId id)
{
    Conversation* conversation = Find(id);
    if (conversation == nullptr)
        return;
    conversation->awaitingRoom = false;
    if (!Send(*conversation))
        End(id, "相手との接続が切れました", false);
}

void LocalDdeServer::End(DdeConversationId id, const std::string& why, bool sayEnd)
{
    const auto found = conversations_.find(id);
    if (found == conversations_.end())
        return;
    std::unique_ptr<Conversation> conversation = std::move(found->second);
    conversations_.erase(found);
    watcher_.Unwatch(conversation->fd.Get());
    watcher_.UnwatchWritable(conversation->fd.Get());
    loops_.erase(
        std::remove_if(loops_.begin(), loops_.end(), [&](const AdviseLoop& loop) { return loop.conversation == id; }),
        loops_.end());
    if (sayEnd) {
        const LinkFrameEncoded bye = encodeLinkFrame(LinkFrame::end());
        conversation->out.push_back(*bye.bytes);
        Drain(*conversation);
    }
    if (!why.empty())
        Problem(why);
    const bool wasConnected = conversation->connected;
    DdeTransaction transaction;
    transaction.Type = DdeTransactionType::Disconnect;
    transaction.Conversation = id;
    transaction.Service = conversation->service;
    transaction.Topic = conversation->topic;
    conversation.reset();
    if (wasConnected && callback_) {
        const std::shared_ptr<DdeCallback> callback = callback_;
        try {
            (*callback)(transaction);
        } catch (const std::exception& e) {
            Problem(std::string("コールバックが失敗しました: ") + e.what());
        }
    }
}

void LocalDdeServer::PostAdvise(std::string_view topic, std::string_view item)
{
    if (!callback_)
        return;
    // The loops as they stand now; one stopped by an earlier request of
    // this posting is skipped.
    const std::vector<AdviseLoop> loops = loops_;
    for (const AdviseLoop& loop : loops) {
        if (!DdeServerSameName(loop.item, item))
            continue;
        const bool stillHeld = std::any_of(loops_.begin(), loops_.end(), [&](const AdviseLoop& held) {
            return held.conversation == loop.conversation && DdeServerSameName(held.item, loop.item);
        });
        Conversation* conversation = Find(loop.conversation);
        if (!stillHeld || conversation == nullptr || !DdeServerSameName(conversation->topic, topic))
            continue;
        DdeTransaction transaction;
        transaction.Type = DdeTransactionType::AdviseRequest;
        transaction.Conversation = loop.conversation;
        transaction.Service = conversation->service;
        transaction.Topic = conversation->topic;
        transaction.Item = loop.item;
        // Not through Call: PostAdvise is often run from inside a callback
        // of the same conversation, whose socket must stay unwatched.
        DdeAnswer answer;
        const std::shared_ptr<DdeCallback> callback = callback_;
        const std::weak_ptr<char> life = life_;
        try {
            answer = (*callback)(transaction);
        } catch (const std::exception& e) {
            if (life.expired())
                return;
            Problem(std::string("コールバックが失敗しました: ") + e.what());
            continue;
        }
        if (life.expired())
            return;
        if (answer.Data)
            Queue(loop.conversation, LinkFrame::adviseData(loop.item, DdeServerAsCfText(std::move(*answer.Data))));
        // A dropped peer's Disconnect may have ended the program.
        if (life.expired() || !callback_)
            return;
    }
}

void LocalDdeServer::Flush()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        std::vector<pollfd> waiting;
        std::vector<DdeConversationId> ids;
        for (const auto& [id, conversation] : conversations_) {
            if (!conversation->out.empty()) {
                waiting.push_back(pollfd{conversation->fd.Get(), POLLOUT, 0});
                ids.push_back(id);
            }
        }
        if (waiting.empty())
            return;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return;
        if (::poll(waiting.data(), waiting.size(), static_cast<int>(left)) <= 0)
            continue;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].revents == 0)
                continue;
            Conversation* conversation = Find(ids[i]);
            if (conversation != nullptr && ((waiting[i].revents & (POLLERR | POLLHUP)) || !Drain(*conversation))) {
                const std::weak_ptr<char> life = life_;
                End(ids[i], "相手との接続が切れました", false);
                if (life.expired())
                    return;
            }
        }
    }
}

std::size_t LocalDdeServer::ConversationCount() const
{
    return static_cast<std::size_t>(std::count_if(conversations_.begin(), conversations_.end(),
                                                  [](const auto& entry) { return entry.second->connected; }));
}

void LocalDdeServer::Uninitialize()
{
    UnregisterService();
    // The program is ending its side: the clients hear the end, the
    // callback is not asked again.
    while (!conversations_.empty()) {
        const auto first = conversations_.begin();
        std::unique_ptr<Conversation> conversation = std::move(first->second);
        conversations_.erase(first);
        watcher_.Unwatch(conversation->fd.Get());
        watcher_.UnwatchWritable(conversation->fd.Get());
        const LinkFrameEncoded bye = encodeLinkFrame(LinkFrame::end());
        conversation->out.push_back(*bye.bytes);
        Drain(*conversation);
    }
    loops_.clear();
    callback_.reset();
    initialized_ = false;
}

void LocalDdeServer::Problem(std::string text)
{
    lastProblem_ = std::move(text);
}

} // namespace tarvek::locallink
