#include "platform/locallink/LocalDdeClient.h"

#include <sys/socket.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace tarvek::locallink {

LocalDdeClient::LocalDdeClient(LinkPeerOptions options, std::chrono::milliseconds answerTime)
    : options_(std::move(options)), answerTime_(answerTime)
{
}

LocalDdeClient::~LocalDdeClient()
{
    Disconnect();
}

bool LocalDdeClient::Connect(std::string_view service, std::string_view topic, std::string* why)
{
    Disconnect();
    advise_.clear();
    const auto fail = [&](std::string text) {
        Drop(text);
        if (why)
            *why = lastProblem_;
        return false;
    };
    const LinkPlace path = PathInLinkFolder(options_.Folder(), std::string(service) + ".sock");
    if (!path.IsUsable())
        return fail(path.message);
    std::string problem;
    LinkFd fd = ConnectLinkSocket(path.path, SOCK_SEQPACKET, answerTime_, &problem);
    if (!fd.IsOpen())
        return fail(problem);
    const std::optional<uid_t> uid = LinkPeerUid(fd.Get());
    if (!uid || *uid != options_.PeerUid())
        return fail("サーバーが別のユーザーのものです");
    fd_ = std::move(fd);
    sent_ = 0;
    answered_ = 0;
    const std::optional<LinkFrame> answer = Transact(LinkFrame::connect(std::string(service), std::string(topic)));
    if (!answer || answer->result != kLinkAnswerAck) {
        const std::string reason = answer ? "サーバーが接続を断りました" : lastProblem_;
        fd_.Reset();
        return fail(reason.empty() ? "サーバーが答えません" : reason);
    }
    return true;
}

std::uint32_t LocalDdeClient::Execute(std::string_view command)
{
    const std::optional<LinkFrame> answer = Transact(LinkFrame::execute(std::string(command)));
    return answer && answer->result == kLinkAnswerAck ? kDdeTrue : kDdeFalse;
}

std::uint32_t LocalDdeClient::Poke(std::string_view item, std::string_view data)
{
    const std::optional<LinkFrame> answer = Transact(LinkFrame::poke(std::string(item), std::string(data)));
    return answer && answer->result == kLinkAnswerAck ? kDdeTrue : kDdeFalse;
}

std::uint32_t LocalDdeClient::StartAdvise(std::string_view item)
{
    const std::optional<LinkFrame> answer = Transact(LinkFrame::adviseStart(std::string(item)));
    return answer && answer->result == kLinkAnswerAck ? kDdeTrue : kDdeFalse;
}

std::uint32_t LocalDdeClient::StopAdvise(std::string_view item)
{
    const std::optional<LinkFrame> answer = Transact(LinkFrame::adviseStop(std::string(item)));
    return answer && answer->result == kLinkAnswerAck ? kDdeTrue : kDdeFalse;
}

std::uint32_t LocalDdeClient::Request(std::string_view item, std::string* data)
{
    const std::optional<LinkFrame> answer = Transact(LinkFrame::request(std::string(item)));
    if (!answer || answer->result != kLinkAnswerAck)
        return kDdeFalse;
    if (data && answer->answerData)
        *data = *answer->answerData;
    return kDdeTrue;
}

std::optional<LinkFrame> LocalDdeClient::Transact(const LinkFrame& frame)
{
    if (!fd_.IsOpen()) {
        lastProblem_ = "接続していません";
        return std::nullopt;
    }
    const LinkFrameEncoded encoded = encodeLinkFrame(frame);
    if (!encoded) {
        lastProblem_ = "送れないフレームです: " + encoded.reason;
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + answerTime_;
    if (!Send(*encoded.bytes, deadline))
        return std::nullopt;
    const std::uint64_t mine = ++sent_;
    while (fd_.IsOpen()) {
        std::optional<LinkFrame> answer;
        if (ReadOne(&answer)) {
            if (answer && answered_ == mine)
                return answer;
            // Advise data, or the late answer of an earlier one; a server
            // that floods does not hold the wait past its time.
            if (std::chrono::steady_clock::now() >= deadline)
                break;
            continue;
        }
        if (!fd_.IsOpen() || !WaitLinkReadable(fd_.Get(), deadline))
            break;
    }
    if (fd_.IsOpen())
        lastProblem_ = "サーバーが時間内に答えませんでした";
    return std::nullopt;
}

bool LocalDdeClient::Send(const std::string& packet, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const ssize_t n = ::send(fd_.Get(), packet.data(), packet.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == static_cast<ssize_t>(packet.size()))
            return true;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (std::chrono::steady_clock::now() < deadline && WaitLinkWritable(fd_.Get(), deadline))
                continue;
            lastProblem_ = "送れませんでした (相手が受け取りません)";
            return false;
        }
        Drop(LinkErrnoText("送れませんでした", errno));
        return false;
    }
}

bool LocalDdeClient::ReadOne(std::optional<LinkFrame>* answer)
{
    if (!fd_.IsOpen())
        return false;
    receiveBuffer_.resize(kLinkFrameMaxBytes + 1);
    const ssize_t n = ::recv(fd_.Get(), receiveBuffer_.data(), receiveBuffer_.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return false;
        Drop(LinkErrnoText("受信できません", errno));
        return false;
    }
    if (n == 0) {
        Drop("サーバーが会話を終えました");
        return false;
    }
    if (static_cast<std::size_t>(n) > kLinkFrameMaxBytes) {
        Drop("64 KiB を超えるフレームを受けました");
        return false;
    }
    LinkFrameDecoded decoded = decodeLinkFrame(std::string_view(receiveBuffer_.data(), static_cast<std::size_t>(n)));
    if (!decoded) {
        Drop("読めないフレームを受けました: " + decoded.reason);
        return false;
    }
    LinkFrame& frame = *decoded.frame;
    switch (frame.kind) {
    case LinkFrameKind::Answer:
        if (answered_ >= sent_) {
            Drop("頼んでいない返答を受けました");
            return false;
        }
        ++answered_;
        if (answer)
            *answer = std::move(frame);
        return true;
    case LinkFrameKind::AdviseData:
        if (advise_.size() >= kMaxAdviseData)
            advise_.pop_front();
        advise_.push_back(DdeAdviseData{std::move(frame.item), std::move(frame.data)});
        return true;
    case LinkFrameKind::End:
        Drop("サーバーが会話を終えました");
        return false;
    default:
        Drop("サーバーが送らないはずのフレームを受けました");
        return false;
    }
}

void LocalDdeClient::Pump()
{
    // Bounded, so that a server that floods cannot hold the caller.
    for (int i = 0; i < 64 && ReadOne(nullptr); ++i) {
    }
}

std::optional<DdeAdviseData> LocalDdeClient::NextAdviseData()
{
    if (advise_.empty())
        return std::nullopt;
    DdeAdviseData next = std::move(advise_.front());
    advise_.pop_front();
    return next;
}

void LocalDdeClient::Disconnect()
{
    if (!fd_.IsOpen())
        return;
    const LinkFrameEncoded bye = encodeLinkFrame(LinkFrame::end());
    ::send(fd_.Get(), bye.bytes->data(), bye.bytes->size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    fd_.Reset();
}

void LocalDdeClient::Drop(std::string why)
{
    lastProblem_ = std::move(why);
    fd_.Reset();
}

} // namespace tarvek::locallink
