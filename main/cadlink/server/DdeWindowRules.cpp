#include "main/cadlink/server/DdeWindowRules.h"

#include "common/MessageSink.h"
#include "common/vb.h"

#include <utility>
#include <vector>

namespace tarvek::cadlink {

namespace {

constexpr double kDdeWindowMissingNumber = -9e32;

// Depth of the library windows the rules have open, kept right even when
// a window's code throws.
class DdeWindowModalScope {
public:
    explicit DdeWindowModalScope(int& depth) : depth_(depth) { ++depth_; }
    ~DdeWindowModalScope() { --depth_; }
    DdeWindowModalScope(const DdeWindowModalScope&) = delete;
    DdeWindowModalScope& operator=(const DdeWindowModalScope&) = delete;

private:
    int& depth_;
};

// The text before the first comma, the text then keeping what follows it;
// without a comma nothing is taken and the text stays.
bool ddeWindowTakeField(std::string& text, std::string& field)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        field.clear();
        return false;
    }
    field = text.substr(0, comma);
    text.erase(0, comma + 1);
    return true;
}

std::string ddeWindowNumberText(double value, std::string_view unit)
{
    if (value == kDdeWindowMissingNumber)
        return "---" + std::string(unit);
    return vb::CStr(value) + std::string(unit);
}

// Gathers what the price request posts into the window's outcome: the
// server posts it once the rules have returned.
class DdeWindowReplies final : public ReplyPoster {
public:
    explicit DdeWindowReplies(DdeWindowOutcome& outcome) : outcome_(outcome) {}
    void Post(std::string_view item, std::string text) override
    {
        outcome_.Replies.push_back({std::string(item), std::move(text)});
    }

private:
    DdeWindowOutcome& outcome_;
};

DdeWindowOutcome ddeWindowReply(std::string_view item, std::string text, DdeWindowEnd end = DdeWindowEnd::None)
{
    DdeWindowOutcome outcome;
    outcome.Replies.push_back({std::string(item), std::move(text)});
    outcome.End = end;
    return outcome;
}

DdeWindowOutcome ddeWindowEnding(DdeWindowEnd end)
{
    DdeWindowOutcome outcome;
    outcome.End = end;
    return outcome;
}

void ddeWindowShowMessage(MessageSink* messages, std::string text)
{
    if (messages == nullptr)
        return;
    Message m;
    m.text = std::move(text);
    m.caption = std::string(kDdeOtherServerTitle);
    m.icon = MessageIcon::Exclamation;
    messages->show(m);
}

} // namespace

std::string DdeApplicationTitle(int major, int minor)
{
    return "TARVEK Version " + vb::CStr(static_cast<double>(major) + static_cast<double>(minor) / 100.0);
}

DdeWindowRules::DdeWindowRules(DdeLibraries& libraries, DesignTextServices& designText, TendonChooser& chooser,
                               estimate::typCOND_CHOICE& costCondChoice, std::int16_t startMode)
    : libraries_(libraries), designText_(designText), chooser_(chooser), costCondChoice_(costCondChoice),
      startMode_(startMode)
{
    model_.Caption = std::string(kDdeWindowCaption);
}

void DdeWindowRules::refresh()
{
    if (view_ != nullptr)
        view_->Refresh(model_);
}

void DdeWindowRules::show()
{
    shown_ = true;
    refresh();
    if (view_ != nullptr)
        view_->ShowWindow();
}

void DdeWindowRules::Hide()
{
    shown_ = false;
    if (view_ != nullptr)
        view_->HideWindow();
}

bool DdeWindowRules::IsVisible() const
{
    return shown_;
}

void DdeWindowRules::ForceForeground()
{
    if (view_ != nullptr)
        view_->BringToFront();
}

DdeWindowOutcome DdeWindowRules::Form_Load(int versionMajor, int versionMinor, const DdeServerStart* start,
                                           MessageSink* messages)
{
    commandMode_ = 0;
    activeDialog_ = false;
    SetInformLabels(false);
    SetCommandMenu(0);
    if (view_ != nullptr)
        view_->SetApplicationTitle(DdeApplicationTitle(versionMajor, versionMinor));
    model_.Caption = std::string(kDdeWindowCaption);
    refresh();
    const bool registered = start != nullptr && start->Registered;
    if (startMode_ == kDdeWindowStartMode) {
        const std::int16_t started = start != nullptr ? start->Result : kDdeStartLinkUnavailable;
        // The restart message has been shown by the start.
        if (started == kDdeStartOtherServer)
            return ddeWindowEnding(DdeWindowEnd::RefusedStart);
        // Without a service nobody could reach the hidden window, and
        // nothing would ever end the program: say why and end.
        if (started == kDdeStartLinkUnavailable) {
            std::string text = "DDEサーバーを開始できません。";
            if (start != nullptr && !start->Problem.empty())
                text += "\r" + start->Problem;
            ddeWindowShowMessage(messages, std::move(text));
            return ddeWindowEnding(DdeWindowEnd::RefusedStart);
        }
        if (!registered) {
            ddeWindowShowMessage(messages, "DDEサーバーのサービスを登録できません。");
            return ddeWindowEnding(DdeWindowEnd::RefusedStart);
        }
    }
    libraries_.SetDDEanchor(registered);
    libraries_.SetDDEesty(registered);
    libraries_.DataInit(costCondChoice_, true);
    libraries_.SetCondChoice(costCondChoice_);
    return {};
}

void DdeWindowRules::SetCommandMenu(std::int16_t Md)
{
    model_.Title.clear();
    model_.Remark.clear();
    for (DdeWindowModel::Button& button : model_.Menu) {
        button.Caption.clear();
        button.Visible = false;
    }
    model_.CloseVisible = true;
    model_.CancelVisible = true;
    const auto menuBottom = [](int index) {
        return kDdeMenuButtonTop + kDdeMenuButtonPitch * index + kDdeMenuButtonHeight;
    };
    const int closeBottom = kDdeCloseButtonTop + kDdeCloseButtonHeight;
    if (Md == 1) {
        model_.Title = std::string(kDdeTendonMenuTitle);
        const char* const families[3] = {"PC鋼線より線", "複合PC鋼より線束", "炭素繊維より線"};
        for (int i = 0; i < 3; ++i) {
            model_.Menu[static_cast<std::size_t>(i)].Caption = families[i];
            model_.Menu[static_cast<std::size_t>(i)].Visible = true;
        }
        model_.RemarkTop = menuBottom(5) + kDdeMenuMargin;
        model_.ClientHeight = closeBottom + kDdeMenuMargin;
        if (Md != commandMode_)
            SetInformLabels(false);
        show();
    } else if (Md == 3) {
        Hide();
        model_.Title = std::string(kDdeGaisanMenuTitle);
        model_.Remark = std::string(kDdeGaisanMenuRemark);
        model_.Menu[0].Caption = "概算工事費設定";
        model_.Menu[1].Caption = "閉じる";
        model_.Menu[0].Visible = true;
        model_.Menu[1].Visible = true;
        model_.RemarkTop = menuBottom(1) + kDdeMenuMargin;
        model_.ClientHeight = model_.RemarkTop + kDdeRemarkHeight + kDdeMenuMargin;
        SetInformLabels(false);
    } else if (Md == 0) {
        model_.ClientHeight = closeBottom + kDdeMenuMargin;
    }
    refresh();
    if (Md != 0)
        ForceForeground();
    commandMode_ = Md;
}

void DdeWindowRules::SetCommandEnable(bool sw)
{
    if (commandMode_ != 3)
        return;
    activeDialog_ = !sw;
    model_.Menu[0].Enabled = sw;
    refresh();
}

void DdeWindowRules::SetInformLabels(bool sw)
{
    model_.InfoMain = {};
    for (std::size_t i = 0; i < 9; ++i) {
        model_.InfoCaptions[i] = {};
        model_.InfoValues[i].Visible = false;
    }
    if (!sw || commandMode_ != 1) {
        refresh();
        return;
    }
    model_.InfoMain = {"現在の選択内容", true};
    std::string t = libraries_.AnchorReplyText();
    std::string field;
    std::array<std::string, 9> captions;
    std::array<std::string, 9> values;
    captions[0] = ddeWindowTakeField(t, field) ? "鋼材名：" + field : "鋼材名： ---";
    captions[1] = "鋼材種別";
    values[1] = ddeWindowTakeField(t, field) ? field : "---";
    captions[2] = "規格名";
    values[2] = ddeWindowTakeField(t, field) ? field : "---";
    const char* const numberCaptions[3] = {"周長 U", "削孔径 da", "引張荷重 Tus"};
    const char* const units[3] = {" (mm)", " (mm)", "  (kN)"};
    for (std::size_t i = 0; i < 3; ++i) {
        ddeWindowTakeField(t, field);
        captions[3 + i] = numberCaptions[i];
        values[3 + i] = ddeWindowNumberText(vb::Val(field), units[i]);
    }
    captions[6] = "降伏荷重 Tys";
    values[6] = ddeWindowNumberText(vb::Val(t), "  (kN)");
    for (std::size_t i = 0; i < 9; ++i) {
        model_.InfoCaptions[i] = {captions[i], true};
        model_.InfoValues[i] = {values[i], true};
    }
    model_.InfoValues[0].Visible = false;
    refresh();
}

DdeWindowOutcome DdeWindowRules::CmdSelect_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(model_.Menu.size()))
        return {};
    if (model_.Menu[static_cast<std::size_t>(index)].Caption.empty())
        return {};
    if (commandMode_ == 1) {
        activeDialog_ = true;
        const std::int16_t family = index == 0 ? 0 : index == 1 ? 1 : index == 2 ? 3 : 0;
        {
            const DdeWindowModalScope modal(modalDepth_);
            try {
                libraries_.mnuSKikaku(family);
            } catch (...) {
                activeDialog_ = false;
                throw;
            }
        }
        activeDialog_ = false;
        std::string reply = libraries_.AnchorReplyText();
        if (reply.empty())
            return {};
        SetInformLabels(true);
        return ddeWindowReply(kItemTendonKikaku, std::move(reply));
    }
    if (commandMode_ == 3) {
        if (index == 0)
            return CmdSelect_Option_Gaisan();
        if (index == 1)
            return CommonEnding();
    }
    return {};
}

DdeWindowOutcome DdeWindowRules::CmdSelect_Option_Gaisan()
{
    libraries_.SetEstimateReplyText("");
    activeDialog_ = true;
    {
        const DdeWindowModalScope modal(modalDepth_);
        try {
            libraries_.DataInit(costCondChoice_, false);
            libraries_.SetCondChoice(costCondChoice_);
            const std::vector<estimate::typCOND_ANCLIST> slope(1);
            const std::vector<estimate::typCOND_ANCLIST> retaining(1);
            libraries_.SetCondAnclist(slope, retaining);
            libraries_.Jouken_Show();
        } catch (...) {
            activeDialog_ = false;
            throw;
        }
    }
    costCondChoice_ = libraries_.GetCondChoice();
    std::string reply;
    if (libraries_.EstimateReplyText() == kDdeDialogOk) {
        reply = "DIALOGRETURN," + std::to_string(static_cast<int>(costCondChoice_.bytDigTypeANC)) + "," +
                std::to_string(static_cast<int>(costCondChoice_.bytAssembleType)) + "," + costCondChoice_.strFileNameT +
                "," + costCondChoice_.strFileNameB;
    } else {
        reply = std::string(kDdeDialogCancelled);
    }
    activeDialog_ = false;
    return ddeWindowReply(kItemGaisanKohi, std::move(reply));
}

DdeWindowOutcome DdeWindowRules::CmdSelect_Execute_Gaisan(const std::string& getMessage)
{
    DdeWindowOutcome outcome;
    DdeWindowReplies replies(outcome);
    designText_.ExecuteGaisan(getMessage, replies);
    return outcome;
}

DdeWindowOutcome DdeWindowRules::SetTendon(const std::string& ddestring)
{
    Hide();
    if (view_ != nullptr)
        view_->SetEndTimerEnabled(false);
    sendingText_ = ddestring;
    {
        const DdeWindowModalScope modal(modalDepth_);
        const std::string preset = sendingText_;
        sendingText_ = chooser_.ShowForm(preset);
    }
    // Posting keeps the reply in SendingText, where the advise request reads
    // it; it goes out before the end.
    return ddeWindowReply(kItemSetTendon, sendingText_, DdeWindowEnd::UnloadEveryWindow);
}

DdeWindowOutcome DdeWindowRules::UnloadEveryWindow()
{
    return ddeWindowEnding(DdeWindowEnd::UnloadEveryWindow);
}

DdeWindowOutcome DdeWindowRules::CommandClose_Click()
{
    if (commandMode_ == 1)
        return ddeWindowReply(kItemTendonKikaku, std::string(kDdeServerClose), DdeWindowEnd::Common);
    return CommonEnding();
}

DdeWindowOutcome DdeWindowRules::CommandCancel_Click()
{
    if (commandMode_ == 1)
        return ddeWindowReply(kItemTendonKikaku, std::string(kDdeServerCancel), DdeWindowEnd::Common);
    return CommonEnding();
}

DdeWindowOutcome DdeWindowRules::CommonEnding()
{
    return ddeWindowEnding(DdeWindowEnd::Common);
}

DdeWindowOutcome DdeWindowRules::TimerEndCall_Timer()
{
    if (endWorkFlag_ == -1)
        return CommonEnding();
    return {};
}

} // namespace tarvek::cadlink
