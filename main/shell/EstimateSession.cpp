#include "main/shell/EstimateSession.h"

#include "estimate/engine/settings/FrmOutGaisanLink.h"

#include "main/shell/forms/ProgramTitle.h"

#include "estimate/engine/StartupConversions.h"

namespace tarvek::shell {

EstimateSession::EstimateSession(const AppPaths& paths) : sink_(nullptr, ProgramTitle()), windows_(messages_)
{
    messages_.target = &sink_;
    state_.MainEXEPath = paths.userDataDir();
    state_.AncDBDataPath = "DividoDova\\AncDB00\\";
    state_.FactoryDirOrov = AppPaths::resolveIn(paths.factoryDataDir(), "DirOrov");
}

std::shared_ptr<reaction::GaisanLink> EstimateSession::CostEstimateLink()
{
    return std::make_shared<estimate::FrmOutGaisanLink>(frmOut_);
}

bool EstimateSession::Start()
{
    const estimate::StartupConversionReport report = estimate::RunStartupConversions(state_, sink_);
    if (!report.Failures.empty()) {
        Message message;
        message.text = "次のファイルを現在の形式に変換できませんでした。ファイルは変更されていません。";
        for (const std::string& failure : report.Failures)
            message.text += "\n" + failure;
        message.icon = MessageIcon::Exclamation;
        sink_.show(message);
    }
    return true;
}

void EstimateSession::SetOwnerWindow(QWidget* window)
{
    sink_.setParent(window);
    windows_.setParent(window);
}

} // namespace tarvek::shell
