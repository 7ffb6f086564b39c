#include "cad/drawcommands/engine/leaders/Com62.h"

namespace tarvek::cad::draw {

CCom62::CCom62(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state)
    : PulloutLeaderCommand(strings, std::move(state))
{
}

std::unique_ptr<CComBase> CCom62::Make(const DrawCommandContext& context)
{
    return std::make_unique<CCom62>(*context.strings, context.state);
}

std::unique_ptr<CPulloutLine> CCom62::MakeLeader(const CLine& polyline)
{
    const PulloutBalloonKept& kept = State().Com62();
    auto leader = std::make_unique<CPulloutBalloon>(&polyline, 1, std::string(), std::string(), std::string());
    CText& text = leader->GetLineText();
    text.SetSize(kept.width, kept.height, kept.spacing);
    text.addStyle(kept.font.face, kept.font.charSet);
    leader->SetBalloonType(kept.shape);
    leader->SetPulloutStr(kept.lineText, kept.balloonText, 1);
    return leader;
}

bool CCom62::AskTexts(CPulloutLine& leader)
{
    auto& balloon = static_cast<CPulloutBalloon&>(leader);
    PulloutBalloonEdit edit = PulloutBalloonEditOf(balloon);
    if (!State().Dialogs().RunSetPulloutBalloonTextDlg(edit) || !PulloutCheck(edit).empty())
        return false;
    ApplyPulloutBalloonText(edit, balloon);
    PulloutBalloonKept& kept = State().Com62();
    const CText& text = balloon.GetLineText();
    kept.lineText = text.GetString();
    kept.balloonText = balloon.GetBalloonText().GetString();
    kept.width = text.GetWidth();
    kept.height = text.GetHeight();
    kept.spacing = text.GetSpacing();
    kept.font = {text.GetFontName(), text.GetCharSet()};
    kept.shape = balloon.GetBalloonType();
    return true;
}

void CCom62::BeforeHandOver(CPulloutLine& leader)
{
    leader.SetPulloutTextPosAngle(leader.GetPulloutTextPosAngle());
}

} // namespace tarvek::cad::draw
