/*
 * Runs the life of the DDE service on the link and routes its transactions to the window, the
 * libraries and the design text summary. DdeServerCallback hands commands to execute, pokes to
 * poke and advise requests to adviseRequest; a DdeWindowOutcome coming back from the window goes
 * through CarryOut, which posts replies and then ends the program if asked. A posted reply is
 * stored first and fetched by the client's advise request afterwards. The flags initialized_,
 * stopping_, modalPending_ and endRequested_ decide what may still run, so the order in which they
 * change matters throughout.
 */
#include "main/cadlink/server/basDDEmodule.h"

#include "common/MessageSink.h"

#include <utility>

namespace tarvek::cadlink {

namespace {

using locallink::DdeAnswer;
using locallink::DdeTransactionType;
using locallink::kDdeFalse;
using locallink::kDdeTrue;

// Only a to z are changed, independent of the locale; every other byte passes through as it is.
std::string ddeModuleUpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// substr clamps to the text's length, so a text shorter than the prefix simply compares unequal:
// "SET" does not start with "SET_TENDON".
bool ddeModuleStartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Clears a flag when the scope ends, even by an exception.
class DdeModuleFlagReset {
public:
    // Does not raise the flag itself: deferModal has done so earlier, when the work began to wait.
    explicit DdeModuleFlagReset(bool& flag) : flag_(flag) {}
    ~DdeModuleFlagReset() { flag_ = false; }
    DdeModuleFlagReset(const DdeModuleFlagReset&) = delete;
    DdeModuleFlagReset& operator=(const DdeModuleFlagReset&) = delete;

private:
    bool& flag_;
};

} // namespace

basDDEmodule::basDDEmodule(locallink::DdeServerLink& link, DdeLibraries& libraries, DesignTextServices& designText,
                           DdeServerHooks hooks)
    : link_(link), libraries_(libraries), designText_(designText), hooks_(std::move(hooks))
{
}

basDDEmodule::~basDDEmodule()
{
    // The link keeps the callback, which names this object.
    if (initialized_) {
        // Raised first, so a transaction delivered while the link shuts down gets the empty answer
        // from DdeServerCallback.
        stopping_ = true;
        link_.Uninitialize();
    }
}

// Clears members only and leaves the link alone, so StopDdeServer calls it after the link has been
// released.
void basDDEmodule::ResetDdeState()
{
    initialized_ = false;
    registered_ = false;
    names_.clear();
}

std::int16_t basDDEmodule::StartDdeServer()
{
    ResetDdeState();
    startProblem_.clear();
    std::string why;
    // The callback holds `this`, which is why the class cannot be copied and the destructor must
    // release the link.
    if (!link_.Initialize([this](const locallink::DdeTransaction& t) { return DdeServerCallback(t); }, &why)) {
        startProblem_ = why;
        return kDdeStartLinkUnavailable;
    }
    initialized_ = true;
    names_.emplace_back(kDdeServiceName);
    names_.emplace_back(kDdeTopicName);
    for (std::string_view item : kDdeItems)
        names_.emplace_back(item);
    // Asked before our own service is registered, so that an answer comes from another program.
    if (link_.OtherServerAnswers(kDdeServiceName, kDdeTopicName)) {
        if (hooks_.Messages != nullptr) {
            Message m;
            m.text = std::string(kDdeOtherServerText);
            m.caption = std::string(kDdeOtherServerTitle);
            m.icon = MessageIcon::Exclamation;
            hooks_.Messages->show(m);
        }
        // initialized_ stays true on this path: the link is still held and StopDdeServer has to
        // release it.
        return kDdeStartOtherServer;
    }
    // A refused registration does not change the result; callers see it only in registered_, which
    // StartForWindow passes on as Registered.
    if (link_.RegisterService(kDdeServiceName))
        registered_ = true;
    return kDdeStartServing;
}

DdeServerStart basDDEmodule::StartForWindow()
{
    DdeServerStart start;
    start.Result = StartDdeServer();
    start.Registered = registered_;
    start.Problem = startProblem_;
    return start;
}

void basDDEmodule::StopDdeServer()
{
    // Makes a repeated stop harmless to the link: after the first one only the members are reset
    // again.
    if (!initialized_) {
        ResetDdeState();
        return;
    }
    // Ending the conversations reports each as a Disconnect: nothing may
    // start from those any more.
    stopping_ = true;
    names_.clear();
    if (registered_)
        link_.UnregisterService();
    // A reply posted just before the end still reaches its client.
    link_.Flush();
    link_.Uninitialize();
    // StartDdeServer does not lower this flag; left up, it would make a restarted server answer
    // every transaction empty.
    stopping_ = false;
    ResetDdeState();
}

void basDDEmodule::StopDdeServerAndExit(int status)
{
    StopDdeServer();
    EndProgram(status);
}

void basDDEmodule::ReleaseServerObjects()
{
    if (hooks_.ReleaseLibraries)
        hooks_.ReleaseLibraries();
    StopDdeServer();
}

void basDDEmodule::EndProgram(int status)
{
    if (endRequested_)
        return;
    // Set before the hook runs, so a second request made from inside the hook returns at once. It
    // is never cleared.
    endRequested_ = true;
    if (hooks_.EndProgram)
        hooks_.EndProgram(status);
}

// Replies go out before any ending, because PostAdvise does nothing once the server has stopped.
void basDDEmodule::CarryOut(const DdeWindowOutcome& outcome)
{
    for (const DdeWindowOutcome::Reply& reply : outcome.Replies)
        Post(reply.Item, reply.Text);
    switch (outcome.End) {
    case DdeWindowEnd::None:
        return;
    case DdeWindowEnd::Common:
        // Asked again while the end is under way (the timer, a second
        // button): the libraries are released once.
        if (endRequested_)
            return;
        ReleaseServerObjects();
        EndProgram(0);
        return;
    case DdeWindowEnd::UnloadEveryWindow:
        // The server goes first: what was just posted is sent before the end.
        StopDdeServer();
        EndProgram(0);
        return;
    case DdeWindowEnd::RefusedStart:
        StopDdeServerAndExit(1);
        return;
    }
}

// The text must be in place before the advise is posted, since adviseRequest reads it from there.
// An item without a store of its own still gets its advise. The estimate and price items share one
// text.
void basDDEmodule::Post(std::string_view item, std::string text)
{
    if (item == kItemTendonKikaku) {
        libraries_.SetAnchorReplyText(text);
    } else if (item == kItemGaisanKohi || item == kItemPriceResult) {
        libraries_.SetEstimateReplyText(text);
    } else if (item == kItemSetTendon) {
        if (window_ != nullptr)
            window_->SetSendingText(std::move(text));
    }
    PostAdvise(item);
}

void basDDEmodule::PostAdvise(std::string_view item)
{
    if (initialized_ && !stopping_)
        link_.PostAdvise(kDdeTopicName, item);
}

// Covers both modal work deferred here, waiting or running, and a modal window that the window
// itself reports as open.
bool basDDEmodule::modalBusy() const
{
    return modalPending_ || (window_ != nullptr && window_->ModalWindowOpen());
}

// Without the hook the work runs before this returns, still inside the callback that asked for it.
void basDDEmodule::defer(std::function<void()> work)
{
    if (hooks_.Defer)
        hooks_.Defer(std::move(work));
    else
        work();
}

void basDDEmodule::deferModal(std::function<void()> work)
{
    // Raised before the work is queued, so that a second modal transaction is refused while the
    // first is only waiting.
    modalPending_ = true;
    defer([this, work = std::move(work)] {
        {
            const DdeModuleFlagReset reset(modalPending_);
            if (!endRequested_)
                work();
        }
        endIfAbandoned();
    });
}

// Called after a disconnect and again after modal work, because a client that leaves while a modal
// window is open is passed over the first time.
void basDDEmodule::endIfAbandoned()
{
    if (!initialized_ || stopping_ || endRequested_ || !served_ || window_ == nullptr)
        return;
    if (link_.ConversationCount() != 0 || window_->IsVisible() || modalBusy())
        return;
    CarryOut(window_->CommonEnding());
}

DdeAnswer basDDEmodule::DdeServerCallback(const locallink::DdeTransaction& transaction)
{
    // Covers the time before the start has finished as well as the stop, when the link reports its
    // closing conversations.
    if (!initialized_ || stopping_)
        return {};
    switch (transaction.Type) {
    case DdeTransactionType::Connect:
        return {kDdeTrue, std::nullopt};
    case DdeTransactionType::AdviseStart:
        served_ = true;
        return {kDdeTrue, std::nullopt};
    case DdeTransactionType::AdviseStop:
        return {};
    case DdeTransactionType::AdviseRequest:
        return adviseRequest(transaction.Item);
    case DdeTransactionType::Request:
        // Reply texts are handed out only through advise requests; a plain request gets the empty
        // answer.
        return {};
    case DdeTransactionType::Execute:
        served_ = true;
        return execute(transaction.Data);
    case DdeTransactionType::Poke:
        served_ = true;
        return poke(transaction.Item, transaction.Data);
    case DdeTransactionType::Disconnect:
        // Counted once the link has let the conversation go.
        if (served_)
            defer([this] { endIfAbandoned(); });
        return {};
    }
    return {};
}

// Commands are matched by their beginning and without regard to ASCII case, so "tendon_kikaku(1)"
// is taken as TENDON_KIKAKU. An unknown command or a missing window gives the empty answer.
DdeAnswer basDDEmodule::execute(const std::string& command)
{
    const DdeAnswer done{kDdeTrue, std::nullopt};
    if (window_ == nullptr)
        return {};
    const std::string upper = ddeModuleUpperAscii(command);
    if (ddeModuleStartsWith(upper, "TENDON_KIKAKU")) {
        // With a dialog already active the command is still acknowledged, but the menu is left as
        // it is.
        if (!window_->ActiveDialog())
            window_->SetCommandMenu(1);
        return done;
    }
    if (ddeModuleStartsWith(upper, "DDE_KOZO_PRINT"))
        return done;
    if (ddeModuleStartsWith(upper, "GAISAN_KOHI")) {
        if (!window_->ActiveDialog())
            window_->SetCommandMenu(3);
        return done;
    }
    if (ddeModuleStartsWith(upper, "JUNBI_GAISAN_KOHI")) {
        if (modalBusy())
            return {};
        // window_ is read when the work runs, not now, so the window must stay set until then.
        deferModal([this] { CarryOut(window_->CmdSelect_Option_Gaisan()); });
        return done;
    }
    if (ddeModuleStartsWith(upper, "CALC_GAISAN_KOHI")) {
        window_->SetCommandEnable(false);
        return done;
    }
    if (ddeModuleStartsWith(upper, "FINISH_GAISAN_KOHI")) {
        window_->SetCommandEnable(true);
        return done;
    }
    if (ddeModuleStartsWith(upper, "FOREGROUND")) {
        window_->ForceForeground();
        return done;
    }
    if (ddeModuleStartsWith(upper, "APPLI_END")) {
        // The flag is set at once, only the unloading waits. This uses defer and not deferModal,
        // so an open modal window does not make the server refuse the end.
        window_->SetEndWorkFlag(-1);
        // After the answer has gone out: the client waits for it.
        defer([this] { CarryOut(window_->UnloadEveryWindow()); });
        return done;
    }
    // Acknowledged without any action; the chooser is started by a poke on the tendon item.
    if (ddeModuleStartsWith(upper, "SET_TENDON"))
        return done;
    return {};
}

// Items are compared exactly, unlike the commands in execute.
DdeAnswer basDDEmodule::poke(const std::string& item, const std::string& data)
{
    const DdeAnswer done{kDdeTrue, std::nullopt};
    if (window_ == nullptr)
        return {};
    if (item == kItemGaisanKohi) {
        // Not deferred: the window's replies are posted before this poke is answered.
        CarryOut(window_->CmdSelect_Execute_Gaisan(data));
        return done;
    }
    if (item == kItemKozoPrint || item == kItemKozoWord || item == kItemGaisanPrint) {
        if (modalBusy())
            return {};
        window_->Hide();
        // The data is captured by copy because the transaction it belongs to is gone when the work
        // runs. With the window hidden, the check that follows the summary can end the program if
        // no conversation is left.
        deferModal([this, data] {
            designText_.ShowDesignTextSummary(data);
            window_->SetEndWorkFlag(-1);
        });
        return done;
    }
    if (item == kItemSetTendon) {
        if (modalBusy())
            return {};
        deferModal([this, data] { CarryOut(window_->SetTendon(data)); });
        return done;
    }
    return {};
}

DdeAnswer basDDEmodule::adviseRequest(const std::string& item)
{
    if (item == kItemTendonKikaku) {
        std::string text = libraries_.AnchorReplyText();
        if (text.empty())
            return {};
        // Cleared after the copy was taken, so one posted reply is delivered once and a further
        // request finds nothing.
        libraries_.SetAnchorReplyText("");
        return {kDdeTrue, std::move(text)};
    }
    if (item == kItemGaisanKohi || item == kItemPriceResult) {
        std::string text = libraries_.EstimateReplyText();
        if (text.empty())
            return {};
        libraries_.SetEstimateReplyText("");
        return {kDdeTrue, std::move(text)};
    }
    if (item == kItemSetTendon) {
        if (window_ == nullptr)
            return {};
        // This text is neither tested for being empty nor cleared, so repeated requests can return
        // it again.
        return {kDdeTrue, window_->SendingText()};
    }
    return {};
}

} // namespace tarvek::cadlink
