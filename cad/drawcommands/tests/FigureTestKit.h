#pragma once
// What the commands' tests share: a headless host with the library
// registered (on windows the test answers, when it gives them), and the
// drawing's live entities written as short texts (coordinates to 0.001 mm)
// that the expected values are written in by hand.

#include "cad/drawcommands/engine/DrawCommands.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvek::cad::draw::figure_test {

using test_support::RecordingCanvas;

inline std::string Describe(const CStroke& s)
{
    const auto N = RecordingCanvas::N;
    const auto P = RecordingCanvas::P;
    if (const auto* a = dynamic_cast<const CArc*>(&s))
        return "arc " + P(a->GetOri()) + " r" + N(a->GetRad()) + " f" + std::to_string(a->GetArcFlag()) + " " +
               N(a->GetAngleS()) + ".." + N(a->GetAngleE());
    if (const auto* e = dynamic_cast<const CEllipse*>(&s))
        return "ellipse " + P(e->GetOri()) + " r" + N(e->GetRad1()) + "/" + N(e->GetRad2()) + " o" + N(e->GetAngleO()) +
               " f" + std::to_string(e->GetArcFlag()) + " " + N(e->GetAngleS()) + ".." + N(e->GetAngleE());
    std::string kind = "line";
    if (dynamic_cast<const CSpline*>(&s))
        kind = "spline";
    else if (dynamic_cast<const CClosedSpline*>(&s))
        kind = "closed";
    else if (dynamic_cast<const CBezeirCurve*>(&s))
        kind = "bezier";
    std::string out = kind;
    if (const auto* l = dynamic_cast<const CLine*>(&s))
        for (const CDPoint& p : l->GetPointArray())
            out += " " + P(p);
    return out;
}

// A press, a move, a typed value or the user's entry command.
struct Step {
    enum Kind { kPress, kMove, kType, kEntry, kBack } kind;
    double x = 0.0;
    double y = 0.0;
};
inline Step Press(double x, double y)
{
    return {Step::kPress, x, y};
}
inline Step Move(double x, double y)
{
    return {Step::kMove, x, y};
}
inline Step Type(double v)
{
    return {Step::kType, v, 0.0};
}
inline Step Entry()
{
    return {Step::kEntry};
}
inline Step Back()
{
    return {Step::kBack};
}

// `Host` is the headless host, or one of the test's that also fails or
// looks inside where the test asks it to.
template <class Host = HeadlessHost> class BasicBench {
public:
    // The library on a state of its own, whose windows are `dialogs` when
    // the test answers them.
    explicit BasicBench(std::shared_ptr<DrawCommandDialogs> dialogs = nullptr)
        : state(std::make_shared<DrawCommandsState>())
    {
        if (dialogs)
            state->SetDialogs(std::move(dialogs));
        RegisterDrawCommands(registry, strings, state);
        host = std::make_unique<Host>(registry);
    }

    CommandDriver& Driver() { return host->Driver(); }

    void Run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::kPress:
                Driver().PressAt(dc, CDPoint(s.x, s.y));
                break;
            case Step::kMove:
                Driver().MoveAt(dc, CDPoint(s.x, s.y));
                break;
            case Step::kType:
                Driver().InputParam(s.x);
                break;
            case Step::kEntry:
                Driver().Entry();
                break;
            case Step::kBack:
                Driver().Back();
                break;
            }
        }
    }

    // The live entities, in drawing order.
    std::vector<std::string> Live() { return LiveAs(Describe); }

    // The live entities, in drawing order, as `describe` writes them.
    std::vector<std::string> LiveAs(const std::function<std::string(const CStroke&)>& describe)
    {
        std::vector<std::string> out;
        for (const CStroke& s : host->Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                out.push_back(describe(s));
        return out;
    }

    std::string Guide()
    {
        std::string text;
        Driver().Running()->GetGuideString(text);
        return text;
    }

    std::shared_ptr<DrawCommandsState> state;
    HostStrings strings;
    CommandRegistry registry;
    std::unique_ptr<Host> host;
    RecordingCanvas dc;
};

using Bench = BasicBench<>;

using Figures = std::vector<std::string>;

// The parallels' dialog as a test answers it: with the settings it gives (or
// a cancel), keeping each caption and the settings it was opened on.
class ParallelDialogs final : public DrawCommandDialogs {
public:
    MessageSink& Messages() override { return sink; }
    bool RunCom05Dialog(const std::string& caption, CCom05Settings& settings) override
    {
        captions.push_back(caption);
        shown.push_back(settings);
        if (!answer)
            return false;
        settings = *answer;
        return true;
    }

    RecordingMessageSink sink;
    std::optional<CCom05Settings> answer;
    std::vector<std::string> captions;
    std::vector<CCom05Settings> shown;
};

// A row of a figure command's table: its steps on a fresh bench, the point
// counter once they ran, and the figures the drawing holds after the command
// ends.
struct CountedFigureRow {
    const char* name;
    const char* className;
    std::vector<Step> steps;
    Figures expected;
    int counterAfter;
};

// A row of a guide table: the guide text (its host string) a command shows
// once its steps ran on a fresh bench.
struct GuideRow {
    const char* className;
    std::vector<Step> steps;
    int guide;
};

// Runs each row on its own bench, traced by the class and the guide.
inline void RunGuideRows(std::span<const GuideRow> rows)
{
    for (const GuideRow& row : rows) {
        SCOPED_TRACE(std::string(row.className) + " " + std::to_string(row.guide));
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Guide(), bench.strings.Get(row.guide));
    }
}

// Runs each row on its own bench, traced by the row's name.
inline void RunCountedFigureRows(std::span<const CountedFigureRow> rows)
{
    for (const CountedFigureRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), row.expected);
    }
}

} // namespace tarvek::cad::draw::figure_test
