#pragma once
// The general drawing command library as the CAD program links it: the
// catalogue of its commands (class name, caption, menu place), the one state
// its commands share while the program runs (class-wide settings, not
// saved), the windows interface its forms implement, and the registration
// that puts its commands under the menu "作図".

#include "cad/drawcommands/engine/leaders/PulloutText.h"

#include "common/MessageSink.h"
#include "platform/cadcmd/CommandRegistry.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Paper.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad::draw {

// The library's menu in the CAD program; its submenus hang below it.
inline constexpr const char* kDrawMenu = "作図";

class ContourSettingsPanel;
// The one-side parallels' settings, which the dialog edits and the next
// start of the command finds again: the spacing `m_value` in the unit
// `m_tanni` (0 "原寸 mm", 1 "原寸 M", 2 "図上 mm", 3 "図上 M"), the count
// `m_hon` and the placement `m_haichi` (0 the count at whole spacings, the
// cursor giving the side; 1 as many whole spacings as reach the cursor; 2
// the count dividing the cursor's distance).
struct CCom05Settings {
    double m_value = 1000.0;
    int m_tanni = 0;
    int m_hon = 1;
    int m_haichi = 0;
    bool operator==(const CCom05Settings&) const = default;
};

class Com142Dialog;
struct Com51Ratios;

// The orthogonal rows' settings, proposed again at the next start:
// `m_bKotei` 1 the lines reach to the lines the user selects, 0 they have
// the two fixed lengths; the pitch along the base and the two lengths in
// the unit `m_tanni` (as the parallels' unit list).
struct CCom54Settings {
    int m_bKotei = 1;
    double m_pitch = 1000.0;
    double m_length1 = 1000.0;
    double m_length2 = 1000.0;
    int m_tanni = 0;
    bool operator==(const CCom54Settings&) const = default;
};

// What the orthogonal rows' dialog edits: the five settings and the two
// captions of the lengths, which depend on the base picked.
struct CCom54DialogData {
    int extend = 0;
    double pitch = 0.0;
    double length1 = 0.0;
    double length2 = 0.0;
    int unit = -1;
    std::string label1;
    std::string label2;
};

// The GML import's settings kept between its windows for one run: the
// zone and scale rows chosen last (-1: none) and the folder chosen last.
struct Com142Kept {
    int zone = -1;
    int scale = -1;
    std::string folder;
};

// The windows the commands open, which the forms implement. Every window
// is one virtual member; a member's default is what a window not built yet
// does (says so and cancels), so a program without the forms, or a test,
// runs every command up to its window.
class DrawCommandDialogs {
public:
    virtual ~DrawCommandDialogs() = default;
    // Where the commands' boxes go (the forms: boxes over the drawing).
    virtual MessageSink& Messages() = 0;

    // The one-side parallels' dialog, captioned `caption`, on `settings`:
    // true (OK) with the confirmed values written back, false (cancelled)
    // with `settings` as they were.
    virtual bool RunCom05Dialog(const std::string& /*caption*/, CCom05Settings& /*settings*/) { return NotAvailable(); }

    // The orthogonal rows' dialog on `data`: true (OK) with the values
    // written back, false (cancelled) with `data` as it was.
    virtual bool RunCom54Dialog(CCom54DialogData& /*data*/) { return NotAvailable(); }

    // What a window not built yet answers: "この画面はまだ使用できません。"
    // and false (cancelled).
    bool NotAvailable();

    // The contour settings window (等高線の設定), modeless beside the
    // drawing while 等高線の標高を設定 runs, working on `panel` (the
    // command's): true when it opened. The command closes it when it ends;
    // the window's own close and cancel end the command through the panel.
    virtual bool OpenContourSettings(ContourSettingsPanel& panel)
    {
        (void)panel;
        return NotAvailable();
    }
    virtual void CloseContourSettings() {}

    // The GML import's settings window on `dialog` (an edited copy): true
    // on OK, which the dialog's check allowed.
    virtual bool RunCom142(Com142Dialog& /*dialog*/) { return NotAvailable(); }

    // The leader text windows, each on a copy of the new leader's texts
    // (PulloutText.h): true on OK with the confirmed values in `edit` (the
    // font the chosen entry's), false (cancelled) with `edit` as it was.
    // 引出の文字 (the leader; the survey label with its separation field).
    virtual bool RunSetPulloutTextDlg(PulloutTextEdit& /*edit*/) { return NotAvailable(); }
    // 複数の矢印線の文字.
    virtual bool RunSetPulloutIronText(PulloutIronEdit& /*edit*/) { return NotAvailable(); }
    // 引出（バルーン線）の文字.
    virtual bool RunSetPulloutBalloonTextDlg(PulloutBalloonEdit& /*edit*/) { return NotAvailable(); }
    // The resize's ratios "拡大率" on `ratios` (the dialog's defaults): true
    // on OK with the confirmed values written back.
    virtual bool RunCom51Dialog(Com51Ratios& /*ratios*/) { return NotAvailable(); }
    // The CSV polyline import's file window ("CSVﾌｧｲﾙ (*.csv)", "ﾃｷｽﾄﾌｧｲﾙ
    // (*.txt)", "全てのﾌｧｲﾙ (*.*)"): true with the chosen file's path (UTF-8)
    // in `path`, false when cancelled.
    virtual bool RunCom61FileDialog(std::string& /*path*/) { return NotAvailable(); }
};

// Until the forms install theirs: every window says it is not there yet,
// into the sink given (or into one that keeps the messages).
class StandInDrawCommandDialogs final : public DrawCommandDialogs {
public:
    StandInDrawCommandDialogs() : sink_(std::make_shared<RecordingMessageSink>()) {}
    explicit StandInDrawCommandDialogs(std::shared_ptr<MessageSink> sink) : sink_(std::move(sink)) {}
    MessageSink& Messages() override { return *sink_; }

private:
    std::shared_ptr<MessageSink> sink_;
};

// What the library's commands keep between command objects for one run of
// the host: nothing of it is saved. A test makes a fresh one.
class DrawCommandsState {
public:
    DrawCommandsState() = default;

    DrawCommandDialogs& Dialogs() noexcept { return *dialogs_; }
    // Where the forms put their windows; a null one puts the stand-in back.
    void SetDialogs(std::shared_ptr<DrawCommandDialogs> dialogs);

    // The paper-origin command's sheet: the active document's, which the
    // host hands over before each start of the command (its pre-command
    // hook). Null until then; the host owns it.
    CPaperSpec* Com143Paper() const noexcept { return com143Paper_; }
    void SetCom143Paper(CPaperSpec* paper) noexcept { com143Paper_ = paper; }
    // The sheet handed over, cleared: a start takes it for itself.
    CPaperSpec* TakeCom143Paper() noexcept { return std::exchange(com143Paper_, nullptr); }

    // The one-side parallels' last confirmed settings.
    CCom05Settings& Com05Settings() noexcept { return com05_; }

    // The GML import's kept zone, scale and folder.
    Com142Kept& Com142() noexcept { return com142_; }

    // The orthogonal rows' last confirmed settings.
    CCom54Settings& Com54Settings() noexcept { return com54_; }
    // The two-side parallels' own settings (the one-side command's kind).
    CCom05Settings& Com57Settings() noexcept { return com57_; }
    // The texts the leader (引出し線), the two arrow-line commands (shared)
    // and the balloon leader propose next, and the survey label's settings.
    PulloutLineKept& Com34() noexcept { return com34_; }
    PulloutIronKept& Com35() noexcept { return com35_; }
    PulloutBalloonKept& Com62() noexcept { return com62_; }
    SurveyLabelKept& Com58() noexcept { return com58_; }

    // The state the last RegisterDrawCommands without a state of its own
    // made: the CAD program's, for its forms to install their windows on.
    // Null before any registration.
    static std::shared_ptr<DrawCommandsState> Current();

private:
    std::shared_ptr<DrawCommandDialogs> dialogs_ = std::make_shared<StandInDrawCommandDialogs>();
    CPaperSpec* com143Paper_ = nullptr;
    CCom05Settings com05_;
    Com142Kept com142_;
    CCom54Settings com54_;
    CCom05Settings com57_;
    PulloutLineKept com34_;
    PulloutIronKept com35_;
    PulloutBalloonKept com62_;
    SurveyLabelKept com58_;
};

// What a catalogue line's maker is given.
struct DrawCommandContext {
    std::shared_ptr<DrawCommandsState> state;
    const HostStrings* strings = nullptr;
};

// One command of the library: its class name, the caption its
// GetComCaption answers, the label its menu item shows (the caption unless
// two items would read alike, as the two "円") and its menu path. A command
// whose maker is null is not built yet: it is listed, not registered.
// CCom04, the command base's closed polyline, stands in its place here.
struct DrawCatalogueEntry {
    const char* className;
    const char* caption;
    const char* menuLabel;
    const char* menuPath;
    std::unique_ptr<CComBase> (*make)(const DrawCommandContext& context);
};

// The whole catalogue, in menu order.
const std::vector<DrawCatalogueEntry>& DrawCommandCatalogue();
// The line of a class name; null for a class the library does not have.
const DrawCatalogueEntry* FindDrawCommand(std::string_view className);
// The caption of a class of the catalogue; one blank (the command base's
// caption) for any other name.
std::string DrawCommandCaption(std::string_view className);

// Puts the library's guide texts into the host's table.
void PutDrawGuideTexts(HostStrings& strings);

// Registers every built command of the catalogue on `state` and puts the
// guide texts into the host's table; the commands keep `strings`, which
// must outlive the registry.
void RegisterDrawCommands(CommandRegistry& registry, HostStrings& strings,
                          const std::shared_ptr<DrawCommandsState>& state);

// The registration the CAD program calls at its start: a fresh state,
// which Current() then answers.
void RegisterDrawCommands(CommandRegistry& registry, HostStrings& strings, AppProfile& profile);

} // namespace tarvek::cad::draw
