#pragma once
// The arrow line over several bars (複数の矢印線): on a selection of bars
// (the drawing's lines and arcs), a press on a bar gives the start, a
// second the bend and a third the end; the first leg's crossings with the
// bars become the leader's arrow points, sorted from the start, and the
// texts come from 複数の矢印線の文字. The texts typed last are proposed at
// the next use while the host runs (shared with the orthogonal kind).
//
// Without a selection of bars the host's selection mode is asked for, with
// a filter that lets only lines and arcs be selected; the filter the
// drawing had comes back when the command ends.
//
// Our readings where the old command went wrong:
// - A first press that lands on no bar is ignored (it became a start at
//   the drawing's origin (0, 0)).
// - The confirmed selection hands the presses back to the command (the
//   selection request cleared); a selection without a bar asks for the
//   selection again rather than leaving the command deaf.
// - The bend and the end are the pressed points (a snap may put them away
//   from the cursor), the band following them.
// - A window that hands back values out of its ranges counts as cancelled.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/ComBase.h"
#include "platform/cadcmd/HostStrings.h"
#include "platform/cadcore/ObList.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace tarvek::cad::draw {

inline constexpr int kGuideArrowsSelect = 33068;
inline constexpr int kGuideArrowsStart = 33069;
inline constexpr int kGuideArrowsBend = 33070;
inline constexpr int kGuideArrowsEnd = 33092;
inline constexpr int kGuideArrowsTexts = 33093;

class CCom35 : public CComBase {
public:
    CCom35(const HostStrings& strings, std::shared_ptr<DrawCommandsState> state);
    ~CCom35() override;
    static std::unique_ptr<CComBase> Make(const DrawCommandContext& context);

    void OnCommandChoice() override;
    void SetSelectEnter() override;
    unsigned long OnLButtonDown(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnLButtonDown;
    void OnMouseMove(Canvas& dc, const CDPoint& p) override;
    using CComBase::OnMouseMove;
    CStroke* OnEntryStroke() override;
    // The fixed first leg again once the second is being given; the band
    // follows at the next move.
    void DrawTemp(Canvas& dc) override;
    // The selection filter the drawing had comes back.
    void OnCommandEnd() override;
    void GetGuideString(std::string& text) const override;
    std::string GetComCaption() const override { return "複数の矢印線"; }

    // The start for a press at p: the nearest point of the bars; none when
    // no bar answers.
    virtual std::optional<CDPoint> GetStartIronPoint(const CDPoint& p);
    // 1 when the selection copies hold a line or an arc.
    int IsSnapedIron() const;
    // Frees the selection copies.
    void CrearSnapList();
    // The leader's polyline: the first leg's crossings with the bars sorted
    // from the start (their number into `count`), the bend, the end.
    std::unique_ptr<CLine> MakePulloutIronLine(int& count) const;

    const CDPoint& StartPoint() const noexcept { return start_; }
    const CDPoint& BendPoint() const noexcept { return bend_; }
    const CMyObList* Group() const noexcept { return group_.get(); }

protected:
    // The press at counter 0: false ignores it.
    virtual bool TakeStart(const CDPoint& p);
    // The first leg follows its bend at p (the orthogonal kind moves its
    // start with it).
    virtual void FollowBend(const CDPoint& /*p*/) {}

    void SetGuideTexts(const HostStrings& strings, const std::array<int, 5>& numbers);
    CDPoint start_;
    CDPoint bend_;
    CDPoint end_;

private:
    void RequestSelection();
    void DrawLeg(Canvas& dc, const CViewInfo& view, const CDPoint& from) const;

    std::shared_ptr<DrawCommandsState> state_;
    std::unique_ptr<CMyObList> group_;
    std::optional<std::array<int, 10>> savedFilter_;
    std::array<std::string, 5> guides_;
};

} // namespace tarvek::cad::draw
