#pragma once
// The leader (引出し線): each press adds a point of the leader's polyline,
// a rubber segment follows the cursor from the last one, and the user's
// entry (once there are two points) asks for the text in 引出の文字 and
// hands the leader to the host; the command then ends. The text typed last
// is proposed at the next use while the host runs.
//
// Also here: the leader input the balloon leader (引出し(バルーン)線)
// shares, and its entry frame (the text window, the hand-over, the end).
//
// Our readings where the old commands went wrong or said nothing:
// - A press takes the pressed point (a snap may put it away from the
//   cursor): the band on screen goes and the fixed segment is drawn.
// - A window that hands back values out of its ranges counts as cancelled.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/Pullout.h"

#include <memory>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideLeaderFirst = 33066;
inline constexpr int kGuideLeaderNext = 33067;
inline constexpr int kGuideLeaderTexts = 33091;

class PulloutLeaderCommand : public CComBase {
public:
    PulloutLeaderCommand(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);

    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    // The entry: not enough discards the polyline and ends the command;
    // else the text window on the new leader, which OK hands to the host
    // (1147) and Cancel discards; the command ends either way (1132).
    CStroke* OnEntryStroke() override;
    // The polyline again in XOR; the band follows at the next move.
    void DrawTemp(Canvas& dc) override;

    // The polyline given so far (null before the first press).
    const CLine* Leader() const noexcept { return static_cast<const CLine*>(building_.get()); }

protected:
    // The leader entity of the polyline, with the texts kept.
    virtual std::unique_ptr<CPulloutLine> MakeLeader(const CLine& polyline) = 0;
    // The kind's text window on a copy of the leader's texts: true on OK
    // with the texts written into the leader and kept for the next use.
    virtual bool AskTexts(CPulloutLine& leader) = 0;
    // Just before the hand-over.
    virtual void BeforeHandOver(CPulloutLine& /*leader*/) {}

    DrawCommandsState& State() noexcept { return *state_; }

private:
    CLine* Line() noexcept { return static_cast<CLine*>(building_.get()); }
    void DrawBand(Canvas& dc, const CViewInfo& view) const;

    std::shared_ptr<DrawCommandsState> state_;
    std::string entryGuide_;
};

class CCom34 : public PulloutLeaderCommand {
public:
    CCom34(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    std::string GetComCaption() const override { return "引出し線"; }

protected:
    std::unique_ptr<CPulloutLine> MakeLeader(const CLine& polyline) override;
    bool AskTexts(CPulloutLine& leader) override;
};

} // namespace tarvek::cad::draw
