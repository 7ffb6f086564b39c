#pragma once
// What the leader commands' tests share: a headless host with the library
// registered on a state whose text windows the test answers, and the
// drawing's leaders and markers written as short texts (coordinates to
// 0.001 mm) that the expected values are written in by hand.

#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::draw::pullout_test {

using figure_test::Step;
using test_support::RecordingCanvas;

// The text windows as the test answers them: each records what it was
// opened on, then runs the test's answer (none: cancelled).
class PulloutFakeDialogs final : public DrawCommandDialogs {
public:
    MessageSink& Messages() override { return sink; }
    bool RunSetPulloutTextDlg(PulloutTextEdit& edit) override
    {
        openedText.push_back(edit);
        return text ? text(edit) : false;
    }
    bool RunSetPulloutIronText(PulloutIronEdit& edit) override
    {
        openedIron.push_back(edit);
        return iron ? iron(edit) : false;
    }
    bool RunSetPulloutBalloonTextDlg(PulloutBalloonEdit& edit) override
    {
        openedBalloon.push_back(edit);
        return balloon ? balloon(edit) : false;
    }

    RecordingMessageSink sink;
    std::function<bool(PulloutTextEdit&)> text;
    std::function<bool(PulloutIronEdit&)> iron;
    std::function<bool(PulloutBalloonEdit&)> balloon;
    std::vector<PulloutTextEdit> openedText;
    std::vector<PulloutIronEdit> openedIron;
    std::vector<PulloutBalloonEdit> openedBalloon;
};

inline std::string PulloutDescribe(const CStroke& s)
{
    const auto P = RecordingCanvas::P;
    if (const auto* mark = dynamic_cast<const CPointMark*>(&s))
        return "marker " + P(mark->GetPoint());
    const auto* leader = dynamic_cast<const CPulloutLine*>(&s);
    if (!leader)
        return figure_test::Describe(s);
    std::string out;
    if (const auto* iron = dynamic_cast<const CPulloutIron*>(leader))
        out = "arrows n" + std::to_string(iron->GetArrowCount());
    else if (dynamic_cast<const CPulloutBalloon*>(leader))
        out = "balloon";
    else
        out = "leader";
    for (const CDPoint& p : leader->GetLeader().GetPointArray())
        out += " " + P(p);
    out += " '" + leader->GetLineText().GetString() + "'";
    if (const auto* iron = dynamic_cast<const CPulloutIron*>(leader))
        out += " [" + iron->GetLargeMark().GetString() + "/" + iron->GetSmallMark().GetString() + "]";
    if (const auto* balloon = dynamic_cast<const CPulloutBalloon*>(leader))
        out += " (" + balloon->GetBalloonText().GetString() + ") shape" + std::to_string(balloon->GetBalloonType());
    return out;
}

// The figure commands' bench on the text windows above.
class PulloutBench : public figure_test::Bench {
public:
    PulloutBench() : PulloutBench(std::make_shared<PulloutFakeDialogs>()) {}

    // A line of the drawing through the points, selected when asked.
    CStroke& AddLine(std::vector<CDPoint> points, bool selected)
    {
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : points)
            line->AddPt(p);
        CStroke& added = host->Manage().AddTail(std::move(line));
        added.SetSnap(selected ? 1 : 0);
        return added;
    }

    std::vector<std::string> Live() { return LiveAs(PulloutDescribe); }

    std::shared_ptr<PulloutFakeDialogs> dialogs;

private:
    explicit PulloutBench(const std::shared_ptr<PulloutFakeDialogs>& fakes) : figure_test::Bench(fakes), dialogs(fakes)
    {
    }
};

using PulloutDrawn = std::vector<std::string>;

} // namespace tarvek::cad::draw::pullout_test
