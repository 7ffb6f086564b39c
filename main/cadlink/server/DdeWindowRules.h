#pragma once
// The rules of the DDE mode's window "テンドン規格の選択": its menus (none,
// the tendon families, the cost estimate), the current-choice labels filled
// from the tendon editor's reply, the conditions dialog and its reply, the
// price request, the tendon chooser and the endings. The window itself
// (forms) only shows the model and forwards its events here; all it is
// asked for goes through DdeWindowView. What the server is to post, and how
// the program ends, the rules hand back as a DdeWindowOutcome for the server
// module to carry out: they never reach the server.

#include "main/cadlink/server/DdeServerWindow.h"
#include "main/cadlink/server/DdeServices.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvek {
class MessageSink;
}

namespace tarvek::cadlink {

inline constexpr std::string_view kDdeWindowCaption = "テンドン規格の選択";
inline constexpr std::string_view kDdeTendonMenuTitle = "テンドン規格 (選択)";
inline constexpr std::string_view kDdeGaisanMenuTitle = "概算工事費 (設定欄)";
inline constexpr std::string_view kDdeGaisanMenuRemark = "※ 単価の編集は TARVEK 本体で行ってください";
inline constexpr std::string_view kDdeDialogOk = "DIALOGOK";
inline constexpr std::string_view kDdeDialogCancelled = "SERVERCANCEL,-,-,-,-";
inline constexpr std::string_view kDdeServerClose = "SERVERCLOSE";
inline constexpr std::string_view kDdeServerCancel = "SERVERCANCEL";

// The start modes of the program (the DDE mode is 2).
inline constexpr std::int16_t kDdeWindowStartMode = 2;

// "TARVEK Version " and major + minor / 100 in general decimal form: the
// title the CAD client watches for while the server runs.
std::string DdeApplicationTitle(int major, int minor);

// What the window shows; lengths in twips, as the window was laid out.
struct DdeWindowModel {
    struct Button {
        std::string Caption;
        bool Visible = false;
        bool Enabled = true;
    };
    struct Label {
        std::string Caption;
        bool Visible = false;
    };

    std::string Caption;
    std::string Title;  // LabelNowTitle
    std::string Remark; // LabelRemark
    int RemarkTop = 3360;
    // The inner height of the window; the frame comes on top.
    int ClientHeight = 4125;
    std::array<Button, 6> Menu;        // CmdSelect (0 to 5)
    bool CloseVisible = true;          // CommandClose "OK"
    bool CancelVisible = true;         // CommandCancel "キャンセル"
    Label InfoMain;                    // LabelInfoMain (the frame)
    std::array<Label, 9> InfoCaptions; // LabelInfoSub (0 to 8)
    std::array<Label, 9> InfoValues;   // LabelInfoValue (0 to 8)
};

// Places of the layout (twips) the menus are sized from.
inline constexpr int kDdeMenuButtonTop = 480;
inline constexpr int kDdeMenuButtonPitch = 480;
inline constexpr int kDdeMenuButtonHeight = 375;
inline constexpr int kDdeCloseButtonTop = 3660;
inline constexpr int kDdeCloseButtonHeight = 375;
inline constexpr int kDdeRemarkHeight = 255;
inline constexpr int kDdeMenuMargin = 120;

// What the rules ask of the window on the screen.
class DdeWindowView {
public:
    virtual ~DdeWindowView() = default;
    // The model changed: show it.
    virtual void Refresh(const DdeWindowModel& model) = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual void BringToFront() = 0;
    virtual void SetEndTimerEnabled(bool enabled) = 0;
    virtual void SetApplicationTitle(const std::string& title) = 0;
};

class DdeWindowRules final : public DdeServerWindow {
public:
    DdeWindowRules(DdeLibraries& libraries, DesignTextServices& designText, TendonChooser& chooser,
                   estimate::typCOND_CHOICE& costCondChoice, std::int16_t startMode);

    void SetView(DdeWindowView* view) noexcept { view_ = view; }
    const DdeWindowModel& Model() const noexcept { return model_; }

    // Form_Load. `start` is how the server's start went, null where it was
    // not started. In the DDE mode a server that does not serve ends the
    // program (another server answers, or no service could be had: the
    // reason has been shown) and the outcome says so.
    DdeWindowOutcome Form_Load(int versionMajor, int versionMinor, const DdeServerStart* start, MessageSink* messages);

    std::int16_t CommandMode() const noexcept { return commandMode_; }
    std::int16_t EndWorkFlag() const noexcept { return endWorkFlag_; }

    // ---- DdeServerWindow
    bool ActiveDialog() const override { return activeDialog_; }
    void SetEndWorkFlag(std::int16_t flag) override { endWorkFlag_ = flag; }
    const std::string& SendingText() const override { return sendingText_; }
    void SetSendingText(std::string text) override { sendingText_ = std::move(text); }
    void SetCommandMenu(std::int16_t Md) override;
    DdeWindowOutcome CmdSelect_Option_Gaisan() override;
    void SetCommandEnable(bool sw) override;
    DdeWindowOutcome CmdSelect_Execute_Gaisan(const std::string& getMessage) override;
    DdeWindowOutcome SetTendon(const std::string& ddestring) override;
    void ForceForeground() override;
    void Hide() override;
    bool IsVisible() const override;
    bool ModalWindowOpen() const override { return modalDepth_ > 0; }
    DdeWindowOutcome UnloadEveryWindow() override;
    DdeWindowOutcome CommonEnding() override;

    void SetInformLabels(bool sw);

    // ---- events of the window
    DdeWindowOutcome CmdSelect_Click(int index);
    DdeWindowOutcome CommandClose_Click();
    DdeWindowOutcome CommandCancel_Click();
    DdeWindowOutcome TimerEndCall_Timer();

private:
    void refresh();
    void show();

    DdeLibraries& libraries_;
    DesignTextServices& designText_;
    TendonChooser& chooser_;
    estimate::typCOND_CHOICE& costCondChoice_;
    std::int16_t startMode_;
    DdeWindowView* view_ = nullptr;
    DdeWindowModel model_;
    std::int16_t commandMode_ = 0;
    bool activeDialog_ = false;
    std::string sendingText_;
    std::int16_t endWorkFlag_ = 0;
    int modalDepth_ = 0;
    bool shown_ = false;
};

} // namespace tarvek::cadlink
