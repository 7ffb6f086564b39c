#pragma once
// The plan's two links to TARVEK14.
//
// The hand-over of the types for TARVEK14's quantity report: the quantity
// file goes, in one step, into the CAD link's folder, where TARVEK14 looks
// for it when it is started "/DROVA5" and which the local link keeps for
// this user alone (TARVEK14's own folder is read-only once installed). With
// no TARVEK14 running it is started with that argument; with one running
// the file's path goes to its quantity-conditions window by the mail slot;
// with more it is refused. Nothing is started or sent when the file could
// not be written, so TARVEK14 never reads an old one.
//
// The take-over of a tendon from TARVEK14's chooser: TARVEK14 is started in
// its DDE mode with the page's window as owner of its chooser, the plan
// dialog is closed to the user until the chooser answers, TARVEK14 ends or
// the connection gives up after 25 seconds, and the answer fills the page.

#include "cad/slopecommands/engine/anchorplan/CommonSettingsRules.h"

#include "platform/cadhost/engine/PeerLink.h"
#include "platform/locallink/LinkFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvek::cad::slope {

class CAncArray;
class CAncTypeArray;

inline constexpr const char* kTarvekWindowTitle = "TARVEK";
inline constexpr const char* kTarvekMainWindowTitle = "TARVEK Version";
inline constexpr int kMaxTarvekTypes = 100;
inline constexpr const char* kTarvekCadStartArgument = "/DROVA5";
inline constexpr const char* kTarvekMailKey = "DROVA5_XML";
inline constexpr std::int64_t kTarvekConnectSeconds = 25;

inline constexpr const char* kTarvekOnlyOneText =
    "TARVEKプログラムを1つだけ起動してください。\n2つ以上は起動しないでください。";
inline constexpr const char* kTarvekTypeLimitText =
    "アンカータイプ数を100種類より多い場合は起動できません。\n100種類以下になるように設定してください。";
inline constexpr const char* kTarvekStartFailedText =
    "TARVEKを起動できませんでした。\nリンク先が正しいか確認をしてください。";
inline constexpr const char* kTarvekOpenQuantityText =
    "TARVEKトップ画面の[数量計算(アンカー工)]ボタンをクリックし、\n[数量計算の条件]画面を開いてください。";
// The file's full path follows on its own line, then why.
inline constexpr const char* kTarvekXmlNotWrittenText = "TARVEKに渡すファイルを書き込めませんでした。";
// Why the link's folder cannot be used follows.
inline constexpr const char* kTarvekNoLinkFolderText = "TARVEKとの連携用フォルダーを使用できません。";
inline constexpr const char* kTarvekNoLinkText = "アンカー工設計計算システム「TARVEK」（別売り）をお持ちの方は、\n"
                                                 "ここからアンカー材料を代入することができます。\n"
                                                 "（ただし、TARVEK Ver11.03以降の対応となります。）\n\n"
                                                 "アンカー管理図画面を一旦閉じてから、メニュー「設定」の中の\n"
                                                 "「TARVEKプログラムのリンク設定」を行ってください。";
inline constexpr const char* kTarvekNotFoundText =
    "指定されたパスにTARVEKがありません。\nリンク設定をしなおしてください。";
inline constexpr const char* kTarvekTimedOutText = "Timed Out Error.";

// What the hand-over reaches beyond the CAD core's free functions; the
// defaults are the program's own.
struct TarvekLinkEnv {
    // The CAD link's folder; none: the user's (OpenLinkFolder).
    std::optional<locallink::LinkPlace> linkFolder;
    // Starts a program with an argument list, never a shell; none:
    // StartProgram.
    std::function<bool(const std::string& path, const std::vector<std::string>& args)> start;
    // The mail-slot sender; none: a CMailSlot of the installed link.
    CMailSlot* mailSlot = nullptr;
};

enum class TarvekHandOverOutcome {
    Refused,    // two TARVEK14s, or too many types
    NotWritten, // the file could not be written: nothing started or sent
    Started,
    NotStarted,
    Sent,
    NotSent, // no quantity-conditions window listening
};

struct TarvekHandOver {
    TarvekHandOverOutcome outcome = TarvekHandOverOutcome::Refused;
    std::vector<std::string> messages;
    std::string file; // the quantity file's path once it is known
};

// The quantity file's path in the link's folder, or why there is none.
locallink::LinkPlace TarvekQuantityXmlPlace(const TarvekLinkEnv& env);

// "TARVEKにデータを転送し数量計算書を作成": by the number of TARVEK14s running.
TarvekHandOver OnBnClickedButtonTarvek(const CAncArray& anchors, const CAncTypeArray& types,
                                       const TarvekLinkEnv& env = {});
// Writes the file and starts TARVEK14 "/DROVA5"; without a link path the
// start-failure message, before anything is written.
TarvekHandOver TarvekOpen(const CAncArray& anchors, const CAncTypeArray& types, const TarvekLinkEnv& env = {});
// Writes the file and sends its path to TARVEK14's quantity-conditions window.
TarvekHandOver TarvekMailslot(const CAncArray& anchors, const CAncTypeArray& types, const TarvekLinkEnv& env = {});

// --- the tendon take-over ----------------------------------------------------

enum class TendonMessageIcon { Question, Warning, Information };

// What the take-over needs of the common settings page.
class TendonTakeOverPage {
public:
    virtual ~TendonTakeOverPage() = default;
    virtual void ShowTendonMessage(const std::string& text, TendonMessageIcon icon) = 0;
    // The values the page's fields show.
    virtual CommonSettingsValues ShownCommonValues() = 0;
    // Shows the values (a fill: no change handler runs).
    virtual void ShowCommonValues(const CommonSettingsValues& values) = 0;
    // The plan dialog closed to the user (false) and open again (true).
    virtual void EnablePlanDialog(bool enable) = 0;
    // The CAD program's window to the front, the page's window foremost.
    virtual void BringPageToFront() = 0;
    // The page's native window, which TARVEK14's chooser takes as owner;
    // 0 when it has none.
    virtual std::int64_t PageWindowId() = 0;
};

struct TendonTakeOverEnv {
    // The DDE client of one conversation; none: a CDDEOperations.
    std::function<std::unique_ptr<CDDEOperations>()> makeClient;
    // Whole seconds; none: the steady clock.
    std::function<std::int64_t()> clock;
    // Between two connection attempts; none: a short sleep.
    std::function<void()> pause;
    // While the answer is awaited; none: DoEventsVC.
    std::function<void()> doEvents;
};

enum class TendonTakeOverOutcome {
    BroughtToFront, // a conversation was still going on
    NoLink,
    NotFound,
    TextRefused,
    NotStarted,
    TimedOut,
    NoAnswer, // TARVEK14 ended, or answered nothing
    Taken,
};

// The DDE names, under the numbers the client keeps them by.
inline constexpr const char* kTendonItem = "SET_TENDON";
inline constexpr const char* kTarvekEndItem = "APPLI_END";
// Registers the five server names and the two items.
void RegisterTendonNames(CDDEOperations& client);
// " /DDE#<window>" (a window beyond 32 bits, which TARVEK14 cannot read,
// as 0).
std::string TendonDdeArguments(std::int64_t window);

// The common settings page's conversation; one per page.
class TendonTakeOver {
public:
    // "TARVEKから代入".
    TendonTakeOverOutcome OnBnClickedButtonTendon(TendonTakeOverPage& page, CAncArray& anchors,
                                                  const TendonTakeOverEnv& env = {});
    // Marked while a conversation started here is going on.
    bool Active() const noexcept { return active_; }

private:
    bool active_ = false;
};

} // namespace tarvek::cad::slope
