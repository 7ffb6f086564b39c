// The bands that follow the cursor are drawn in the host's rubber pen. A
// command that only sets the pen on the canvas and then draws its entities
// "with the pen selected" draws them in the canvas's remembered pen, black
// on a fresh canvas, which vanishes in XOR on the black drawing.
#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

struct RubberPenRow {
    const char* command;
    std::vector<std::vector<CDPoint>> lines;
    std::vector<Step> steps; // the last one a move
};

TEST(RubberPenTest, EveryBandFollowingTheCursorIsInTheRubberPen)
{
    const RubberPenRow rows[] = {
        // The hachures between a top and a foot line 20 apart.
        {"CCom63", {{{0, 0}, {100, 0}}, {{-10, 20}, {110, 20}}}, {Press(50, 0), Move(50, 20)}},
        // The line's end sliding to the cursor.
        {"CCom55", {{{0, 0}, {10, 0}}}, {Press(9, 0), Move(14, 3)}},
        // A vertex following the cursor.
        {"CCom30", {{{0, 0}, {10, 0}, {10, 10}}}, {Press(10, 0.5), Move(11, 2), Move(12, 3)}},
    };
    const CanvasPen rubber{255, 0.25, {}};
    for (const RubberPenRow& row : rows) {
        SCOPED_TRACE(row.command);
        Bench bench;
        bench.host->SetRubberPen(rubber);
        for (const auto& points : row.lines) {
            auto line = std::make_unique<CLine>();
            for (const CDPoint& p : points)
                line->AddPt(p);
            bench.host->Manage().AddTail(std::move(line));
        }
        ASSERT_TRUE(bench.Driver().Start(row.command));
        std::vector<Step> lead(row.steps.begin(), row.steps.end() - 1);
        bench.Run(lead);
        bench.dc.calls.clear();
        bench.Run({row.steps.back()});
        // Every polyline drawn in XOR by the move, with the pen it was drawn in.
        std::string pen = "none";
        bool xor_ = false;
        int bands = 0;
        for (const std::string& call : bench.dc.calls) {
            if (call.rfind("pen ", 0) == 0)
                pen = call;
            else if (call == "mode xor")
                xor_ = true;
            else if (call == "mode final")
                xor_ = false;
            else if (xor_ && call.rfind("polyline", 0) == 0) {
                ++bands;
                EXPECT_EQ(pen, "pen 255 0.250") << call;
            }
        }
        EXPECT_GT(bands, 0) << "the move drew no band";
    }
}

} // namespace
} // namespace tarvek::cad::draw
