#pragma once
// What the DDE server's callback reaches of the server window, what the
// window hands back for the server to do, and what the window reaches of
// the anchor and estimate libraries. The window's rules (DdeWindowRules)
// answer the first; the program's libraries, through DdeLibraryLinks, the
// last; tests put fakes in both places.

#include "estimate/engine/CondRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvek::cadlink {

// How the window has decided that the program ends.
enum class DdeWindowEnd : std::uint8_t {
    None,
    // The common ending: the library objects released and the server
    // stopped, then the program ends (status 0). Nothing when an end is
    // already under way.
    Common,
    // Every window unloaded: the server stopped once what was posted has
    // gone out, then the program ends (status 0).
    UnloadEveryWindow,
    // The server cannot serve this program: stopped, the program ends
    // (status 1).
    RefusedStart,
};

// What the window has decided that the server is to do: post these replies
// in their order, then end as `End` says. The window decides and never
// reaches the server itself; the server module carries the outcome out,
// also for the window's own events (its buttons, its end timer), which the
// window on the screen hands on.
struct [[nodiscard]] DdeWindowOutcome {
    struct Reply {
        std::string Item;
        std::string Text;
        bool operator==(const Reply&) const = default;
    };
    std::vector<Reply> Replies;
    DdeWindowEnd End = DdeWindowEnd::None;

    bool Ends() const noexcept { return End != DdeWindowEnd::None; }
    bool operator==(const DdeWindowOutcome&) const = default;
};

class DdeServerWindow {
public:
    virtual ~DdeServerWindow() = default;

    virtual bool ActiveDialog() const = 0;
    virtual void SetEndWorkFlag(std::int16_t flag) = 0;
    virtual const std::string& SendingText() const = 0;
    virtual void SetSendingText(std::string text) = 0;
    virtual void SetCommandMenu(std::int16_t Md) = 0;
    virtual DdeWindowOutcome CmdSelect_Option_Gaisan() = 0;
    virtual void SetCommandEnable(bool sw) = 0;
    virtual DdeWindowOutcome CmdSelect_Execute_Gaisan(const std::string& getMessage) = 0;
    virtual DdeWindowOutcome SetTendon(const std::string& ddestring) = 0;
    // The window brought to the front of the desktop.
    virtual void ForceForeground() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // Whether the window runs a modal window of the libraries right now
    // (the tendon editor, the conditions dialog, the tendon chooser).
    virtual bool ModalWindowOpen() const = 0;
    // "APPLI_END": every window closed, the program ends.
    virtual DdeWindowOutcome UnloadEveryWindow() = 0;
    virtual DdeWindowOutcome CommonEnding() = 0;
};

// The members of the anchor library (clsAnchor) and of the estimate
// settings (clsFrmSet) the server and its window use.
class DdeLibraries {
public:
    virtual ~DdeLibraries() = default;

    virtual void SetDDEanchor(bool ddeswitch) = 0;
    // The tendon editor's reply text ("TENDON_KIKAKU").
    virtual std::string AnchorReplyText() const = 0;
    virtual void SetAnchorReplyText(std::string_view text) = 0;
    // The tendon specification editor of one tendon family, modal.
    virtual void mnuSKikaku(std::int16_t family) = 0;

    virtual void SetDDEesty(bool ddeswitch) = 0;
    // The estimate settings' reply text ("GAISAN_KOHI", "PRICE_RESULT").
    virtual std::string EstimateReplyText() const = 0;
    virtual void SetEstimateReplyText(std::string_view text) = 0;
    // The defaults of new conditions; `quel3dFlag` starts the relocation,
    // scaffold, day count and maintenance off.
    virtual void DataInit(estimate::typCOND_CHOICE& choice, bool quel3dFlag) = 0;
    virtual void SetCondChoice(const estimate::typCOND_CHOICE& choice) = 0;
    virtual estimate::typCOND_CHOICE GetCondChoice() const = 0;
    virtual void SetCondAnclist(const std::vector<estimate::typCOND_ANCLIST>& slope,
                                const std::vector<estimate::typCOND_ANCLIST>& retaining) = 0;
    // The estimate conditions dialog, modal.
    virtual std::int16_t Jouken_Show() = 0;
};

} // namespace tarvek::cadlink
