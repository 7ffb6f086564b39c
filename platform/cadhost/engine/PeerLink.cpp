#include "platform/cadhost/engine/PeerLink.h"

#include "platform/cadcore/CadError.h"

#include "common/Utf8.h"

#include <cstdint>

namespace tarvek::cad {
namespace {

void PeerLinkAppendLe32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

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

CDDEOperations* peerLinkDdeClient = nullptr;
PeerLink* peerLinkCurrent = nullptr;

} // namespace

PeerLink& CurrentPeerLink()
{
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

int CDDEOperations::SetDDEName(int number, const std::string& name)
{
    if (number < 0 || number >= kMaxNames || name.size() > kMaxNameBytes)
        return 0;
    names_[number] = name;
    return 1;
}

std::string CDDEOperations::GetDDEName(int number) const
{
    return number >= 0 && number < kMaxNames ? names_[number] : std::string();
}

int CDDEOperations::DDEcreateProcess(const std::string&, const std::string&)
{
    return 0;
}
int CDDEOperations::DDEinitiate()
{
    return 0;
}
int CDDEOperations::callDDEexecute(const std::string&)
{
    return 0;
}
int CDDEOperations::callDDEpoke(const std::string&, const std::string&)
{
    return 0;
}
int CDDEOperations::callDDEstartadvice(const std::string&, std::string&)
{
    return 0;
}
int CDDEOperations::callDDEgetadvice(std::string& text)
{
    text.clear();
    return 0;
}
int CDDEOperations::callDDEstopadvice(const std::string&)
{
    return 0;
}
int CDDEOperations::GetAdviceFlag()
{
    return 0;
}
void CDDEOperations::DDEterminate() {}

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
