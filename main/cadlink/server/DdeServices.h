#pragma once
// The DDE server's names and items, and what its parts ask of each other:
// the start as the window reads it, the price of one anchor design, the cost
// summary of one, and the tendon chooser. The server module posts the
// replies; these only build them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvek::cadlink {

inline constexpr std::string_view kDdeServiceName = "TarvekServer";
inline constexpr std::string_view kDdeTopicName = "TarvekTopic";
inline constexpr std::string_view kItemTendonKikaku = "TENDON_KIKAKU";
inline constexpr std::string_view kItemGaisanKohi = "GAISAN_KOHI";
inline constexpr std::string_view kItemPriceResult = "PRICE_RESULT";
inline constexpr std::string_view kItemKozoPrint = "DDE_KOZO_PRINT";
inline constexpr std::string_view kItemKozoWord = "DDE_KOZO_WORD";
inline constexpr std::string_view kItemGaisanPrint = "DDE_GAISAN_PRINT";
inline constexpr std::string_view kItemSetTendon = "SET_TENDON";
// The items in the order their names are made.
inline constexpr std::array<std::string_view, 7> kDdeItems = {kItemTendonKikaku, kItemGaisanKohi, kItemPriceResult,
                                                              kItemKozoPrint,    kItemKozoWord,   kItemGaisanPrint,
                                                              kItemSetTendon};

// Results of StartDdeServer.
inline constexpr std::int16_t kDdeStartServing = 0;
inline constexpr std::int16_t kDdeStartLinkUnavailable = 1;
inline constexpr std::int16_t kDdeStartOtherServer = 3;

// The box of a second server: another program of ours already answers.
inline constexpr std::string_view kDdeOtherServerTitle = "エラー";
inline constexpr std::string_view kDdeOtherServerText =
    "コンピュータの再起動を行って下さい。\r[Error:サーバーエラー]\r\r"
    "再起動を行っても改善されない場合はご連絡ください。";

// Stores a reply text where its item's text is held and posts an advise on
// that item (the server module implements it).
class ReplyPoster {
public:
    virtual ~ReplyPoster() = default;
    virtual void Post(std::string_view item, std::string text) = 0;
};

// How the server's start went, as the window's load reads it: the result
// of StartDdeServer, whether the service was registered, and why the link
// could not be had.
struct DdeServerStart {
    std::int16_t Result = kDdeStartServing;
    bool Registered = false;
    std::string Problem;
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
