#pragma once
// What the DDE server window asks of the rest of the program: the price of
// one anchor design, the cost summary of one, and the tendon chooser. The
// server module posts the replies; these only build them.

#include <string>
#include <string_view>

namespace tarvek::cadlink {

// Stores a reply text where its item's text is held and posts an advise on
// that item (the server module implements it).
class ReplyPoster {
public:
    virtual ~ReplyPoster() = default;
    virtual void Post(std::string_view item, std::string text) = 0;
};

// The design text of the 3D slope-stability program, read and priced.
class DesignTextServices {
public:
    virtual ~DesignTextServices() = default;
    // The price request: the design text parsed and estimated, the price
    // reply (or "-1" where the text is refused) posted on "PRICE_RESULT".
    virtual void ExecuteGaisan(const std::string& designText, ReplyPoster& poster) = 0;
    // A report poke: the design text parsed, the cost summary window shown
    // (modal), then the project data reset.
    virtual void ShowDesignTextSummary(const std::string& designText) = 0;
};

// The tendon chooser (modal): the client's tendon text in, the reply text
// out, empty when cancelled.
class TendonChooser {
public:
    virtual ~TendonChooser() = default;
    virtual std::string ShowForm(const std::string& preset) = 0;
};

} // namespace tarvek::cadlink
