#pragma once
// Fakes around the DDE server and its window: a link that records what it
// was asked and delivers advise requests to its loops, the two libraries'
// members, the design text, the chooser and the window on the screen.

#include "main/cadlink/server/DdeWindowRules.h"
#include "main/cadlink/server/basDDEmodule.h"

#include "common/MessageSink.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvek::cadlink::ddefakes {

class FakeDdeLink final : public locallink::DdeServerLink {
public:
    struct Loop {
        locallink::DdeConversationId conversation;
        std::string item;
    };
    struct Sent {
        locallink::DdeConversationId conversation;
        std::string item;
        std::string data;
    };

    bool Initialize(locallink::DdeCallback callback, std::string* why) override
    {
        calls.push_back("Initialize");
        if (!available) {
            if (why != nullptr)
                *why = "the link folder is not ours";
            return false;
        }
        callback_ = std::move(callback);
        return true;
    }
    bool OtherServerAnswers(std::string_view, std::string_view) override { return otherServer; }
    bool RegisterService(std::string_view service) override
    {
        calls.push_back("RegisterService " + std::string(service));
        return registrable;
    }
    void UnregisterService() override { calls.push_back("UnregisterService"); }
    void PostAdvise(std::string_view topic, std::string_view item) override
    {
        calls.push_back("PostAdvise " + std::string(item));
        for (const Loop& loop : loops) {
            if (loop.item != item)
                continue;
            locallink::DdeTransaction t;
            t.Type = locallink::DdeTransactionType::AdviseRequest;
            t.Conversation = loop.conversation;
            t.Topic = std::string(topic);
            t.Item = loop.item;
            const locallink::DdeAnswer answer = callback_(t);
            if (answer.Data)
                sent.push_back({loop.conversation, loop.item, *answer.Data});
        }
    }
    void Flush() override { calls.push_back("Flush"); }
    std::size_t ConversationCount() const override { return conversations; }
    void Uninitialize() override
    {
        calls.push_back("Uninitialize");
        callback_ = nullptr;
    }

    // A client's transaction as the link hands it to the server.
    locallink::DdeAnswer Send(locallink::DdeTransactionType type, std::string item = {}, std::string data = {},
                              locallink::DdeConversationId conversation = 1)
    {
        locallink::DdeTransaction t;
        t.Type = type;
        t.Conversation = conversation;
        t.Service = "TarvekServer";
        t.Topic = "TarvekTopic";
        t.Item = std::move(item);
        t.Data = std::move(data);
        if (!callback_)
            return {};
        if (type == locallink::DdeTransactionType::Connect)
            ++conversations;
        if (type == locallink::DdeTransactionType::Disconnect && conversations > 0)
            --conversations;
        const locallink::DdeAnswer answer = callback_(t);
        if (type == locallink::DdeTransactionType::AdviseStart && answer.Result == locallink::kDdeTrue)
            loops.push_back({conversation, t.Item});
        return answer;
    }
    locallink::DdeAnswer Execute(std::string command)
    {
        return Send(locallink::DdeTransactionType::Execute, {}, command);
    }
    locallink::DdeAnswer Poke(std::string item, std::string data)
    {
        return Send(locallink::DdeTransactionType::Poke, std::move(item), std::move(data));
    }
    bool HasCallback() const { return static_cast<bool>(callback_); }

    bool available = true;
    bool otherServer = false;
    bool registrable = true;
    std::size_t conversations = 0;
    std::vector<Loop> loops;
    std::vector<Sent> sent;
    std::vector<std::string> calls;

private:
    locallink::DdeCallback callback_;
};

class FakeDdeLibraries final : public DdeLibraries {
public:
    void SetDDEanchor(bool ddeswitch) override { anchorSwitch = ddeswitch; }
    std::string AnchorReplyText() const override { return anchorReply; }
    void SetAnchorReplyText(std::string_view text) override { anchorReply = std::string(text); }
    void mnuSKikaku(std::int16_t family) override
    {
        families.push_back(family);
        if (whileEditorOpen)
            whileEditorOpen();
        anchorReply = editorReply;
    }
    void SetDDEesty(bool ddeswitch) override { estimateSwitch = ddeswitch; }
    std::string EstimateReplyText() const override { return estimateReply; }
    void SetEstimateReplyText(std::string_view text) override { estimateReply = std::string(text); }
    void DataInit(estimate::typCOND_CHOICE& choice, bool quel3dFlag) override
    {
        dataInitFlags.push_back(quel3dFlag);
        choice = estimate::typCOND_CHOICE{};
        choice.strFileNameT = "Default.t140";
    }
    void SetCondChoice(const estimate::typCOND_CHOICE& choice) override { kept = choice; }
    estimate::typCOND_CHOICE GetCondChoice() const override { return kept; }
    void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                        const std::vector<estimate::typCOND_ANCLIST>& retaining) override
    {
        anclistSizes = {slope.size(), retaining.size()};
    }
    std::int16_t Jouken_Show() override
    {
        ++conditionsShown;
        if (whileConditionsOpen)
            whileConditionsOpen();
        if (!confirmConditions)
            return 0;
        kept = confirmedChoice;
        estimateReply = "DIALOGOK";
        return 1;
    }

    std::optional<bool> anchorSwitch;
    std::optional<bool> estimateSwitch;
    std::string anchorReply;
    std::string estimateReply;
    std::string editorReply;
    std::vector<std::int16_t> families;
    std::vector<bool> dataInitFlags;
    estimate::typCOND_CHOICE kept;
    estimate::typCOND_CHOICE confirmedChoice;
    bool confirmConditions = true;
    int conditionsShown = 0;
    std::pair<std::size_t, std::size_t> anclistSizes{0, 0};
    std::function<void()> whileEditorOpen;
    std::function<void()> whileConditionsOpen;
};

class FakeDesignText final : public DesignTextServices {
public:
    void ExecuteGaisan(const std::string& designText, ReplyPoster& poster) override
    {
        priced.push_back(designText);
        poster.Post("PRICE_RESULT", priceReply);
    }
    void ShowDesignTextSummary(const std::string& designText) override { summaries.push_back(designText); }

    std::string priceReply = "-1";
    std::vector<std::string> priced;
    std::vector<std::string> summaries;
};

class FakeChooser final : public TendonChooser {
public:
    std::string ShowForm(const std::string& preset) override
    {
        presets.push_back(preset);
        if (whileOpen)
            whileOpen();
        return reply;
    }
    std::string reply;
    std::vector<std::string> presets;
    std::function<void()> whileOpen;
};

class FakeDdeView final : public DdeWindowView {
public:
    void Refresh(const DdeWindowModel& m) override { shownModel = m; }
    void ShowWindow() override { visible = true; }
    void HideWindow() override { visible = false; }
    void BringToFront() override { ++raised; }
    void SetEndTimerEnabled(bool enabled) override { endTimer = enabled; }
    void SetApplicationTitle(const std::string& title) override { applicationTitle = title; }

    DdeWindowModel shownModel;
    bool visible = false;
    bool endTimer = true;
    int raised = 0;
    std::string applicationTitle;
};

// The server, its window and the fakes around them, as the DDE start puts
// them together; deferred work waits in `deferred` until RunDeferred.
struct DdeServerRig {
    DdeServerRig()
        : server(link, libraries, designText,
                 DdeServerHooks{[this](std::function<void()> work) { deferred.push_back(std::move(work)); },
                                [this](int status) { endStatus.push_back(status); }, [this] { ++released; },
                                &messages}),
          window(libraries, designText, chooser, costCondChoice, 2)
    {
        server.SetWindow(&window);
        window.SetView(&view);
    }

    // The load as the DDE start does it: the server started, the window
    // loaded on how that went, and what the window decided carried out.
    bool Load()
    {
        const DdeServerStart start = server.StartForWindow();
        const DdeWindowOutcome loaded = window.Form_Load(14, 4, &start, &messages);
        server.CarryOut(loaded);
        return !loaded.Ends();
    }
    // An event of the window as the window on the screen hands it on: the
    // rules decide, the server carries it out.
    void Act(const DdeWindowOutcome& outcome) { server.CarryOut(outcome); }
    void RunDeferred()
    {
        while (!deferred.empty()) {
            auto work = std::move(deferred.front());
            deferred.pop_front();
            work();
        }
    }

    FakeDdeLink link;
    FakeDdeLibraries libraries;
    FakeDesignText designText;
    FakeChooser chooser;
    FakeDdeView view;
    RecordingMessageSink messages;
    estimate::typCOND_CHOICE costCondChoice;
    std::deque<std::function<void()>> deferred;
    std::vector<int> endStatus;
    int released = 0;
    basDDEmodule server;
    DdeWindowRules window;
};

} // namespace tarvek::cadlink::ddefakes
