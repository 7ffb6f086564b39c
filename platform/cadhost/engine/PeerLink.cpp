/*
 * Carries the CAD program's requests to its peer programs. Window queries and mail go through
 * whichever PeerLink is installed, with a NoPeerLink standing in when there is none, while
 * CDDEOperations holds a conversation over its own LocalDdeClient. For a conversation the service
 * and topic names are set first, the server is started, DDEinitiate is repeated until it connects,
 * and then the transactions run until DDEterminate. The installed link, the registered client and
 * the list of started servers are globals without a lock.
 */
#include "platform/cadhost/engine/PeerLink.h"

#include "platform/cadcore/CadError.h"

#include "common/Utf8.h"

#include "platform/locallink/LocalDdeClient.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <vector>

extern char** environ;

namespace tarvek::cad {
namespace {

// Lowest byte first whatever the machine's byte order: 0x00000106 is appended as 06 01 00 00.
void PeerLinkAppendLe32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Each UTF-16 unit gives two bytes, low one first, so "A" becomes 41 00; a character outside the
// basic plane is a surrogate pair and takes four.
std::string PeerLinkUtf16Le(const std::string& text)
{
    if (!utf8::isWellFormed(text))
        throw CadError(CadError::Kind::InvalidArgument, "UTF-8でない文字列は送れません");
    std::string out;
    for (const char16_t u : utf8::toUtf16(text)) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>((u >> 8) & 0xFF));
    }
    return out;
}

// Borrowed. The destructor of CDDEOperations does not clear it, so whoever registers a client has
// to unregister it before destroying it.
CDDEOperations* peerLinkDdeClient = nullptr;

// The servers started, reaped once they have ended so that none is left a
// zombie for as long as the CAD program runs.
std::vector<pid_t> peerLinkStarted;

void PeerLinkReapStarted()
{
    // With WNOHANG waitpid gives 0 while the child still runs, and that one stays listed. The pid
    // (just reaped) or -1 (no such child) drops the entry, so a number the system may reuse is not
    // waited on again.
    std::erase_if(peerLinkStarted, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}
PeerLink* peerLinkCurrent = nullptr;

} // namespace

PeerLink& CurrentPeerLink()
{
    // Static, so the reference handed out stays valid after the call and callers need no null
    // check.
    static NoPeerLink none;
    return peerLinkCurrent ? *peerLinkCurrent : none;
}

PeerLink* InstallPeerLink(PeerLink* link) noexcept
{
    PeerLink* before = peerLinkCurrent;
    peerLinkCurrent = link;
    return before;
}

int IsExistSpecificWindowCount(const std::string& title)
{
    return CurrentPeerLink().CountWindows(title);
}

PeerWindow IsExistSpecificWindow(const std::string& title)
{
    return CurrentPeerLink().FindWindow(title);
}

int ForeGroundSpecificWindow(const std::string& title, const std::string& text)
{
    return CurrentPeerLink().BringToFront(title, text) ? 1 : 0;
}

std::string EncodeMailSlotMessage(const std::string& key, const std::string& data)
{
    const std::string k = PeerLinkUtf16Le(key);
    const std::string d = PeerLinkUtf16Le(data);
    std::string out;
    // The 8 is the two length fields. Lengths count bytes, not characters: key "AB" with data "C"
    // gives 04 00 00 00, four bytes of text, 02 00 00 00 and two bytes of text, 14 in all.
    out.reserve(8 + k.size() + d.size());
    PeerLinkAppendLe32(out, static_cast<std::uint32_t>(k.size()));
    out += k;
    PeerLinkAppendLe32(out, static_cast<std::uint32_t>(d.size()));
    out += d;
    return out;
}

int CMailSlot::SendData(const std::string& /*first*/, const std::string& key, const std::string& data)
{
    return CurrentPeerLink().SendMail(kTarvekMailSlot, EncodeMailSlotMessage(key, data)) ? 1 : 0;
}

CDDEOperations::CDDEOperations() = default;

// Defined here because the header only forward-declares LocalDdeClient, and unique_ptr needs the
// complete type to delete it.
CDDEOperations::~CDDEOperations() = default;

int CDDEOperations::SetDDEName(int number, const std::string& name)
{
    if (name.size() > kMaxNameBytes)
        return 0;
    if (number >= 0 && number < kMaxNames) {
        names_[number] = name;
        return 1;
    }
    if (number >= kFirstServerName && number < kFirstServerName + kServerNameCount) {
        serverNames_[number - kFirstServerName] = name;
        return 1;
    }
    return 0;
}

std::string CDDEOperations::GetDDEName(int number) const
{
    if (number >= 0 && number < kMaxNames)
        return names_[number];
    if (number >= kFirstServerName && number < kFirstServerName + kServerNameCount)
        return serverNames_[number - kFirstServerName];
    return std::string();
}

void CDDEOperations::SetLinkOptions(locallink::LinkPeerOptions options)
{
    options_ = std::move(options);
}

int CDDEOperations::DDEcreateProcess(const std::string& path, const std::string& arguments)
{
    PeerLinkReapStarted();
    if (path.empty())
        return 0;
    std::vector<std::string> words{path};
    std::size_t at = 0;
    // Blanks and tabs separate, and runs of them count as one: "-a  12" gives "-a" and "12".
    // Quotes have no special meaning, so an argument cannot contain a blank.
    while (at < arguments.size()) {
        const std::size_t start = arguments.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        const std::size_t end = arguments.find_first_of(" \t", start);
        words.push_back(arguments.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? arguments.size() : end;
    }
    std::vector<char*> argv;
    // Pointers are taken only once words is complete, since a later push_back could move the
    // strings and leave them dangling.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than -1, hence the test against 0. Success means
    // the process was created, not that it accepts connections yet.
    if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return 0;
    peerLinkStarted.push_back(pid);
    return 1;
}

int CDDEOperations::DDEinitiate()
{
    const std::string& service = serverNames_[kServiceName - kFirstServerName];
    const std::string& topic = serverNames_[kTopicName - kFirstServerName];
    if (service.empty() || topic.empty())
        return 0;
    // Made at the first attempt that has both names and reused when the caller tries again. Until
    // then the transactions below find no client and answer 0.
    if (!client_)
        client_ = std::make_unique<locallink::LocalDdeClient>(options_);
    return client_->Connect(service, topic) ? 1 : 0;
}

int CDDEOperations::callDDEexecute(const std::string& command)
{
    return client_ && client_->Execute(command) == locallink::kDdeTrue ? 1 : 0;
}

int CDDEOperations::callDDEpoke(const std::string& item, const std::string& text)
{
    return client_ && client_->Poke(item, text) == locallink::kDdeTrue ? 1 : 0;
}

int CDDEOperations::callDDEstartadvice(const std::string& item, std::string& /*buffer*/)
{
    return client_ && client_->StartAdvise(item) == locallink::kDdeTrue ? 1 : 0;
}

int CDDEOperations::callDDEgetadvice(std::string& text)
{
    text.clear();
    if (!client_)
        return 0;
    // Takes in what has arrived before looking at the queue; one call hands over one item, so a
    // caller drains several by repeating until 0.
    client_->Pump();
    const std::optional<locallink::DdeAdviseData> data = client_->NextAdviseData();
    if (!data)
        return 0;
    text = data->Data;
    return 1;
}

int CDDEOperations::callDDEstopadvice(const std::string& item)
{
    return client_ && client_->StopAdvise(item) == locallink::kDdeTrue ? 1 : 0;
}

int CDDEOperations::GetAdviceFlag()
{
    if (!client_)
        return 0;
    client_->Pump();
    return client_->HasAdviseData() ? 1 : 0;
}

void CDDEOperations::DDEterminate()
{
    // The client object is kept, so DDEinitiate can connect again. Reaping does not wait: a server
    // still running stays listed until a later start or terminate.
    if (client_)
        client_->Disconnect();
    PeerLinkReapStarted();
}

int SetDDEdata(CDDEOperations* client)
{
    peerLinkDdeClient = client;
    return 1;
}

CDDEOperations* GetDDEdata()
{
    return peerLinkDdeClient;
}

} // namespace tarvek::cad
