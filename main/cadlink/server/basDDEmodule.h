#pragma once
// The DDE server of the main program: the service "TarvekServer" with the
// topic "TarvekTopic" and its seven items, on the local link's server half.
// Every transaction comes through DdeServerCallback, which answers it at
// once. What would open a modal window inside the callback (the conditions
// dialog, the cost summary, the tendon chooser) is answered first and run
// once the callback has returned, through the Defer hook: a nested event
// loop inside the callback would answer later frames before this one. A
// second such transaction while one is open or waiting is refused (0).
//
// Replies are stored where their item's text is held (the anchor library,
// the estimate settings, the window's SendingText) and posted as advises;
// the advise request hands each library text out once and clears it. What
// the window decides (its replies, the program's end) comes back as a
// DdeWindowOutcome, which CarryOut performs: the window never reaches the
// server.

#include "main/cadlink/server/DdeServerWindow.h"
#include "main/cadlink/server/DdeServices.h"
#include "platform/locallink/DdeLink.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek {
class MessageSink;
}

namespace tarvek::cadlink {

// What the server asks of the program around it.
struct DdeServerHooks {
    // Runs `work` once the running callback has returned (the window: a
    // zero-time timer). Without it the work runs at once.
    std::function<void(std::function<void()>)> Defer;
    // Ends the program with the exit status; the server has stopped.
    std::function<void(int)> EndProgram;
    // Releases the program's library objects before the server stops.
    std::function<void()> ReleaseLibraries;
    // Where the restart message goes; null: nowhere.
    MessageSink* Messages = nullptr;
};

class basDDEmodule final : public ReplyPoster {
public:
    basDDEmodule(locallink::DdeServerLink& link, DdeLibraries& libraries, DesignTextServices& designText,
                 DdeServerHooks hooks);
    ~basDDEmodule() override;
    basDDEmodule(const basDDEmodule&) = delete;
    basDDEmodule& operator=(const basDDEmodule&) = delete;

    // The window the callback drives; null: transactions that need it are
    // not processed.
    void SetWindow(DdeServerWindow* window) noexcept { window_ = window; }

    // 0 serving (or initialised without registration), 1 the link is not to
    // be had (LastStartProblem says why), 3 another server answers (the
    // restart message has been shown; the service is not registered).
    std::int16_t StartDdeServer();
    // StartDdeServer, told as the window's load reads it.
    DdeServerStart StartForWindow();
    // Sends what is queued, unregisters the service, releases the link and
    // resets the state.
    void StopDdeServer();
    void StopDdeServerAndExit(int status);
    void ResetDdeState();
    void ReleaseServerObjects();
    // Ends the program through the hook, once.
    void EndProgram(int status);

    // Does what the window has decided: posts its replies in their order,
    // then ends the program as it asks.
    void CarryOut(const DdeWindowOutcome& outcome);

    locallink::DdeAnswer DdeServerCallback(const locallink::DdeTransaction& transaction);

    // Stores `text` where the item's text is held and posts an advise on it.
    void Post(std::string_view item, std::string text) override;
    // Asks the link to post an advise on the item; nothing when not started.
    void PostAdvise(std::string_view item);

    bool DdeServerRegistered() const noexcept { return registered_; }
    bool Initialized() const noexcept { return initialized_; }
    const std::string& LastStartProblem() const noexcept { return startProblem_; }
    // The names made by the start: service, topic and the seven items.
    const std::vector<std::string>& Names() const noexcept { return names_; }
    // True while deferred modal work waits or runs.
    bool ModalWorkPending() const noexcept { return modalPending_; }
    bool EndRequested() const noexcept { return endRequested_; }

private:
    locallink::DdeAnswer execute(const std::string& command);
    locallink::DdeAnswer poke(const std::string& item, const std::string& data);
    locallink::DdeAnswer adviseRequest(const std::string& item);
    bool modalBusy() const;
    void deferModal(std::function<void()> work);
    void defer(std::function<void()> work);
    // After the last conversation ended: a program nobody uses and nobody
    // sees ends.
    void endIfAbandoned();

    locallink::DdeServerLink& link_;
    DdeLibraries& libraries_;
    DesignTextServices& designText_;
    DdeServerHooks hooks_;
    DdeServerWindow* window_ = nullptr;
    bool initialized_ = false;
    bool registered_ = false;
    bool stopping_ = false;
    bool modalPending_ = false;
    // Set by the first transaction beyond a connect: a probe that only
    // connects (a second program looking for us) never ends the program.
    bool served_ = false;
    bool endRequested_ = false;
    std::vector<std::string> names_;
    std::string startProblem_;
};

} // namespace tarvek::cadlink
