#include "cad/slopecommands/engine/anchorplan/TarvekLink.h"

#include "cad/slopecommands/engine/anchorplan/AncType.h"
#include "cad/slopecommands/engine/anchorplan/Anchor.h"
#include "cad/slopecommands/engine/anchorplan/QuantityXmlWriter.h"
#include "cad/slopecommands/engine/anchorplan/TendonReply.h"

#include "platform/cadhost/engine/ProgramServices.h"
#include "platform/cadhost/engine/ProgramStart.h"

#include <chrono>
#include <climits>
#include <thread>

namespace tarvek::cad::slope {
namespace {

TarvekHandOver tarvekLinkSay(TarvekHandOverOutcome outcome, std::string message, std::string file = {})
{
    TarvekHandOver out;
    out.outcome = outcome;
    if (!message.empty())
        out.messages.push_back(std::move(message));
    out.file = std::move(file);
    return out;
}

// The file written, or the hand-over that stops without it.
std::optional<TarvekHandOver> tarvekLinkWrite(const CAncArray& anchors, const CAncTypeArray& types,
                                              const TarvekLinkEnv& env, std::string& file)
{
    const locallink::LinkPlace place = TarvekQuantityXmlPlace(env);
    if (!place.IsUsable())
        return tarvekLinkSay(TarvekHandOverOutcome::NotWritten,
                             std::string(kTarvekNoLinkFolderText) + "\n" + place.message);
    file = place.path.string();
    const std::string why = WriteXmlAnc(file, anchors, types);
    if (!why.empty())
        return tarvekLinkSay(TarvekHandOverOutcome::NotWritten,
                             std::string(kTarvekXmlNotWrittenText) + "\n" + file + "\n" + why, file);
    return std::nullopt;
}

std::int64_t tendonSteadySeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ends the conversation however the take-over ends: the client released,
// the core's callback no longer pointing at it, the mark cleared.
class TendonConversation {
public:
    TendonConversation(std::unique_ptr<CDDEOperations> client, bool& active)
        : client_(std::move(client)), active_(active)
    {
    }
    ~TendonConversation()
    {
        if (GetDDEdata() == client_.get())
            SetDDEdata(nullptr);
        client_->DDEterminate();
        active_ = false;
    }
    TendonConversation(const TendonConversation&) = delete;
    TendonConversation& operator=(const TendonConversation&) = delete;
    CDDEOperations& Client() { return *client_; }

private:
    std::unique_ptr<CDDEOperations> client_;
    bool& active_;
};

} // namespace

locallink::LinkPlace TarvekQuantityXmlPlace(const TarvekLinkEnv& env)
{
    const locallink::LinkPlace folder = env.linkFolder ? *env.linkFolder : locallink::OpenLinkFolder();
    if (!folder.IsUsable())
        return folder;
    return locallink::LinkPlace{folder.path / kQuantityXmlFileName, {}};
}

TarvekHandOver OnBnClickedButtonTarvek(const CAncArray& anchors, const CAncTypeArray& types, const TarvekLinkEnv& env)
{
    const int running = IsExistSpecificWindowCount(kTarvekWindowTitle);
    if (running == 0)
        return TarvekOpen(anchors, types, env);
    if (running == 1)
        return TarvekMailslot(anchors, types, env);
    return tarvekLinkSay(TarvekHandOverOutcome::Refused, kTarvekOnlyOneText);
}

TarvekHandOver TarvekOpen(const CAncArray& anchors, const CAncTypeArray& types, const TarvekLinkEnv& env)
{
    if (types.GetSize() > kMaxTarvekTypes)
        return tarvekLinkSay(TarvekHandOverOutcome::Refused, kTarvekTypeLimitText);
    const std::string path = GetRegistratedTarvekPath();
    // Without a link there is nothing to start: said before a file is made.
    if (path.empty())
        return tarvekLinkSay(TarvekHandOverOutcome::NotStarted, kTarvekStartFailedText);
    std::string file;
    if (std::optional<TarvekHandOver> stop = tarvekLinkWrite(anchors, types, env, file))
        return *stop;
    const std::vector<std::string> args{kTarvekCadStartArgument};
    const bool started = env.start ? env.start(path, args) : StartProgram(path, args);
    if (!started)
        return tarvekLinkSay(TarvekHandOverOutcome::NotStarted, kTarvekStartFailedText, file);
    return tarvekLinkSay(TarvekHandOverOutcome::Started, {}, file);
}

TarvekHandOver TarvekMailslot(const CAncArray& anchors, const CAncTypeArray& types, const TarvekLinkEnv& env)
{
    if (types.GetSize() > kMaxTarvekTypes)
        return tarvekLinkSay(TarvekHandOverOutcome::Refused, kTarvekTypeLimitText);
    std::string file;
    if (std::optional<TarvekHandOver> stop = tarvekLinkWrite(anchors, types, env, file))
        return *stop;
    CMailSlot own;
    CMailSlot& slot = env.mailSlot != nullptr ? *env.mailSlot : own;
    int sent = 0;
    try {
        sent = slot.SendData(_GetDirName(), kTarvekMailKey, file);
    } catch (const std::exception&) {
        // A path the message cannot carry reaches nobody.
        sent = 0;
    }
    if (sent == 0)
        return tarvekLinkSay(TarvekHandOverOutcome::NotSent, kTarvekOpenQuantityText, file);
    return tarvekLinkSay(TarvekHandOverOutcome::Sent, {}, file);
}

// --- the tendon take-over ----------------------------------------------------

void RegisterTendonNames(CDDEOperations& client)
{
    const char* const servers[CDDEOperations::kServerNameCount] = {"TarvekServerApp", "TarvekServerClass",
                                                                   "TarvekServer", "TarvekTopic", "TarvekRequest"};
    for (int i = 0; i < CDDEOperations::kServerNameCount; ++i)
        client.SetDDEName(CDDEOperations::kFirstServerName + i, servers[i]);
    client.SetDDEName(0, kTendonItem);
    client.SetDDEName(1, kTarvekEndItem);
}

std::string TendonDdeArguments(std::int64_t window)
{
    if (window < 0 || window > INT32_MAX)
        window = 0;
    return " /DDE#" + std::to_string(window);
}

TendonTakeOverOutcome TendonTakeOver::OnBnClickedButtonTendon(TendonTakeOverPage& page, CAncArray& anchors,
                                                              const TendonTakeOverEnv& env)
{
    if (active_) {
        ForeGroundSpecificWindow(kTarvekMainWindowTitle, "");
        return TendonTakeOverOutcome::BroughtToFront;
    }
    const std::string path = GetRegistratedTarvekPath();
    if (path.empty()) {
        page.ShowTendonMessage(kTarvekNoLinkText, TendonMessageIcon::Question);
        return TendonTakeOverOutcome::NoLink;
    }
    if (IsFileRead(path) == 0) {
        page.ShowTendonMessage(kTarvekNotFoundText, TendonMessageIcon::Question);
        return TendonTakeOverOutcome::NotFound;
    }
    // The page's fields are stored first, so the text sent is what shows;
    // a text TARVEK14 cannot take stops before anything is started.
    CommonSettingsValues shown = page.ShownCommonValues();
    StoreCommonSettings(shown, anchors);
    const TendonText tendon = MakeTendonText(anchors);
    if (!tendon.refusal.empty()) {
        page.ShowTendonMessage(tendon.refusal, TendonMessageIcon::Warning);
        return TendonTakeOverOutcome::TextRefused;
    }

    TendonConversation conversation(env.makeClient ? env.makeClient() : std::make_unique<CDDEOperations>(), active_);
    CDDEOperations& dde = conversation.Client();
    RegisterTendonNames(dde);
    SetDDEdata(&dde);
    active_ = true;
    if (dde.DDEcreateProcess(path, TendonDdeArguments(page.PageWindowId())) == 0) {
        page.ShowTendonMessage(kTarvekStartFailedText, TendonMessageIcon::Warning);
        return TendonTakeOverOutcome::NotStarted;
    }
    page.EnablePlanDialog(false);

    const auto clock = env.clock ? env.clock : std::function<std::int64_t()>(&tendonSteadySeconds);
    const std::int64_t first = clock();
    while (dde.DDEinitiate() == 0) {
        if (clock() - first > kTarvekConnectSeconds) {
            page.ShowTendonMessage(kTarvekTimedOutText, TendonMessageIcon::Warning);
            page.EnablePlanDialog(true);
            return TendonTakeOverOutcome::TimedOut;
        }
        if (env.pause)
            env.pause();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    dde.callDDEexecute(kTendonItem);
    dde.callDDEpoke(kTendonItem, tendon.text);
    std::string buffer;
    dde.callDDEstartadvice(kTendonItem, buffer);
    std::string reply;
    for (;;) {
        if (dde.GetAdviceFlag() != 0) {
            dde.callDDEgetadvice(reply);
            break;
        }
        if (IsExistSpecificWindow(kTarvekMainWindowTitle) == 0)
            break;
        if (env.doEvents)
            env.doEvents();
        else
            DoEventsVC();
    }
    page.EnablePlanDialog(true);
    page.BringPageToFront();
    dde.callDDEstopadvice(kTendonItem);
    active_ = false;

    const std::optional<TendonReply> taken = ReadTendonReply(reply);
    if (!taken)
        return TendonTakeOverOutcome::NoAnswer;
    shown = page.ShownCommonValues();
    TakeTendonReply(*taken, shown, anchors);
    page.ShowCommonValues(shown);
    return TendonTakeOverOutcome::Taken;
}

} // namespace tarvek::cad::slope
