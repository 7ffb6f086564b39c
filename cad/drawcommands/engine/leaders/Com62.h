#pragma once
// The balloon leader (引出し(バルーン)線): the leader's polyline as 引出し線
// takes it, then the texts in 引出（バルーン線）の文字: the text on the line,
// the balloon's text, their size and font and the balloon's shape, which
// are proposed again at the next use while the host runs (empty texts, 2 mm
// and the default face at the first).

#include "cad/drawcommands/engine/leaders/Com34.h"

namespace tarvek::cad::draw {

class CCom62 : public PulloutLeaderCommand {
public:
    CCom62(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    std::string GetComCaption() const override { return "引出し(バルーン)線"; }

protected:
    std::unique_ptr<CPulloutLine> MakeLeader(const CLine& polyline) override;
    bool AskTexts(CPulloutLine& leader) override;
    void BeforeHandOver(CPulloutLine& leader) override;
};

} // namespace tarvek::cad::draw
