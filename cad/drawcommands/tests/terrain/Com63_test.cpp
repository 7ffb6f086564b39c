// ケバ記号作成 on a headless host: the hachures between a top and a foot
// line worked by hand, the picks, and the one undo step.
#include "cad/drawcommands/engine/terrain/Com63.h"
#include "cad/drawcommands/engine/terrain/KebaShapes.h"

#include "cad/drawcommands/tests/FigureTestKit.h"
#include "platform/cadcore/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

void kebaTestDraw(Bench& bench, std::initializer_list<CDPoint> points)
{
    auto line = std::make_unique<CLine>();
    for (const CDPoint& p : points)
        line->AddPt(p);
    bench.host->Manage().AddTail(std::move(line));
}

// The drawing's entities after the two given ones (the top and foot line).
Figures kebaTestHachures(Bench& bench, std::size_t skip)
{
    Figures all = bench.Live();
    return Figures(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end());
}

struct KebaCommandRow {
    const char* name;
    std::vector<CDPoint> top;
    std::vector<CDPoint> foot; // empty: no foot line drawn
    std::vector<Step> steps;
    std::size_t count;    // hachure strokes added
    Figures firstStrokes; // the first ones, by hand
    double lastStep;
};

TEST(KebaCommandTest, HachuresFromTheTopLineToTheFoot)
{
    const KebaCommandRow rows[] = {
        // The feet reach past the tops' ends: a probe at an end meets them
        // within the rounding of the right angle.
        // Foot 20 away: ticks of half-widths 20/6, 20/9, 20/18 at 0.5, 2.5
        // and 4.5, a tail to the foot, the next hachure 15 on (t = 0, 15,
        // ..., 90: seven of four strokes).
        {"foot 20 away",
         {{0, 0}, {100, 0}},
         {{-10, 20}, {110, 20}},
         {Press(50, 0), Move(50, 20), Press(50, 20)},
         28,
         {"line (-3.333,0.500) (3.333,0.500)", "line (-2.222,2.500) (2.222,2.500)", "line (-1.111,4.500) (1.111,4.500)",
          "line (0.000,4.500) (0.000,20.000)", "line (11.667,0.500) (18.333,0.500)"},
         15},
        // 2 apart: plain strokes every 1.5 (t = 0, 1.5, ..., 9).
        {"2 apart",
         {{0, 0}, {10, 0}},
         {{-1, 2}, {11, 2}},
         {Press(5, 0), Move(5, 2), Press(5, 2)},
         7,
         {"line (0.000,0.000) (0.000,2.000)", "line (1.500,0.000) (1.500,2.000)", "line (3.000,0.000) (3.000,2.000)"},
         1.5},
        // 0.5 apart: 0.75 x 0.5 is below 1, the step stays 1.
        {"0.5 apart",
         {{0, 0}, {3, 0}},
         {{-1, 0.5}, {4, 0.5}},
         {Press(1, 0), Move(1, 1), Press(1, 1)},
         3,
         {"line (0.000,0.000) (0.000,0.500)", "line (1.000,0.000) (1.000,0.500)", "line (2.000,0.000) (2.000,0.500)"},
         1},
        // A foot beyond the probes' reach: nothing to hand over.
        {"foot 150 away",
         {{0, 0}, {100, 0}},
         {{0, 150}, {100, 150}},
         {Press(50, 0), Move(50, 150), Press(50, 150)},
         0,
         {},
         0},
        // The top line is no foot line: over it nothing is built.
        {"the top line again", {{0, 0}, {100, 0}}, {}, {Press(50, 0), Move(50, 0), Press(50, 0)}, 0, {}, 0},
    };
    for (const KebaCommandRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        std::size_t drawn = 0;
        for (const auto* points : {&row.top, &row.foot}) {
            if (points->empty())
                continue;
            auto line = std::make_unique<CLine>();
            for (const CDPoint& p : *points)
                line->AddPt(p);
            bench.host->Manage().AddTail(std::move(line));
            ++drawn;
        }
        ASSERT_TRUE(bench.Driver().Start("CCom63"));
        auto* keba = dynamic_cast<CCom63*>(bench.Driver().Running());
        ASSERT_NE(keba, nullptr);
        bench.Run({row.steps.begin(), row.steps.end() - 1});
        EXPECT_DOUBLE_EQ(keba->LastStep(), row.lastStep);
        bench.Run({row.steps.back()});
        EXPECT_FALSE(bench.Driver().IsRunning());
        const Figures hachures = kebaTestHachures(bench, drawn);
        ASSERT_EQ(hachures.size(), row.count);
        for (std::size_t i = 0; i < row.firstStrokes.size(); ++i)
            EXPECT_EQ(hachures[i], row.firstStrokes[i]) << i;
        // The set is one step: undone to the two lines, redone whole; a
        // set of none leaves no step.
        const Figures after = bench.Live();
        if (row.count == 0) {
            EXPECT_FALSE(bench.Driver().Steps().CanUndo());
            continue;
        }
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live().size(), drawn);
        EXPECT_FALSE(bench.Driver().Steps().CanUndo());
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), after);
    }
}

TEST(KebaCommandTest, TheSetIsOneNewGroupInOneUndoStep)
{
    Bench bench;
    kebaTestDraw(bench, {{0, 0}, {100, 0}});
    kebaTestDraw(bench, {{-10, 20}, {110, 20}});
    ASSERT_TRUE(bench.Driver().Start("CCom63"));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideKebaTop));
    bench.Run({Press(50, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideKebaFoot));
    // The last set shown is what a press on empty space hands over.
    bench.Run({Move(50, 20), Move(50, 50), Press(50, 50)});
    EXPECT_FALSE(bench.Driver().IsRunning());
    const Figures after = bench.Live();
    ASSERT_EQ(after.size(), 30U);
    std::set<int> groups;
    int index = 0;
    for (const CStroke& s : bench.host->Manage().GetStrokeList())
        if (index++ >= 2)
            groups.insert(s.GetGroupID());
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_GT(*groups.begin(), 0);
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(bench.Live().size(), 2U);
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(bench.Live(), after);
}

TEST(KebaCommandTest, ARepaintDrawsTheSetShownAgain)
{
    Bench bench;
    kebaTestDraw(bench, {{0, 0}, {100, 0}});
    kebaTestDraw(bench, {{-10, 20}, {110, 20}});
    ASSERT_TRUE(bench.Driver().Start("CCom63"));
    const auto countLines = [&] {
        return std::count_if(bench.dc.calls.begin(), bench.dc.calls.end(),
                             [](const std::string& c) { return c.starts_with("polyline"); });
    };
    bench.Driver().Repaint(bench.dc);
    EXPECT_EQ(countLines(), 0) << "nothing shown before the top line";
    bench.Run({Press(50, 0), Move(50, 20)});
    bench.dc.calls.clear();
    bench.Driver().Repaint(bench.dc);
    EXPECT_EQ(countLines(), 28);
}

TEST(KebaCommandTest, OnlyAPolylineIsATopLine)
{
    Bench bench;
    auto circle = std::make_unique<CArc>();
    circle->SetOri(CDPoint(0, 0));
    circle->SetRad(10);
    bench.host->Manage().AddTail(std::move(circle));
    ASSERT_TRUE(bench.Driver().Start("CCom63"));
    bench.Run({Press(10, 0)});
    EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
    bench.Run({Press(40, 40)});
    EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
}

TEST(KebaShapesTest, AddKebaByLength)
{
    struct Row {
        CDPoint q;
        std::size_t strokes;
        double step;
    };
    // From (0, 0): 120 is beyond reach, 3 is one plain stroke, 4 ticks.
    const Row rows[] = {{{0, 120}, 0, 5}, {{0, 3}, 1, 2.25}, {{0, 4}, 4, 3}, {{0, 1}, 1, 1}, {{0, 0}, 1, 1}};
    for (const Row& row : rows) {
        CMyObList list;
        EXPECT_DOUBLE_EQ(AddKeba(CDPoint(0, 0), row.q, list), row.step);
        EXPECT_EQ(static_cast<std::size_t>(list.GetCount()), row.strokes);
    }
}

TEST(KebaShapesTest, TheIndexedFootFindsTheCrossingsTheLineHas)
{
    // A zigzag foot of 400 segments and probes in every direction across
    // it, along it and past its ends: the nearest crossing the index finds
    // is the one of the line's own crossings nearest to the probe's middle.
    CLine foot;
    for (int i = 0; i <= 400; ++i)
        foot.AddPt(CDPoint(i * 2.5, (i % 2 == 0 ? 0.0 : 3.0) + i * 0.05));
    const KebaFoot index(foot);
    int crossed = 0;
    for (int k = 0; k < 60; ++k) {
        const double angle = k * 0.37;
        const CDPoint p(-20.0 + k * 18.0, 10.0 - (k % 7) * 4.0);
        const CDPoint a(p.x + 100.0 * std::cos(angle), p.y + 100.0 * std::sin(angle));
        const CDPoint b(p.x - 100.0 * std::cos(angle), p.y - 100.0 * std::sin(angle));
        CLine probe;
        probe.AddPt(a);
        probe.AddPt(b);
        std::optional<CDPoint> expected;
        for (const CDPoint& x : foot.MakeCrossPointArray(probe))
            if (!expected || Hypot(p, x) < Hypot(p, *expected))
                expected = x;
        CDPoint found;
        SCOPED_TRACE(k);
        ASSERT_EQ(index.NearestCrossing(a, b, p, found), expected.has_value());
        if (expected) {
            ++crossed;
            EXPECT_NEAR(found.x, expected->x, 1e-9);
            EXPECT_NEAR(found.y, expected->y, 1e-9);
        }
    }
    EXPECT_GT(crossed, 30);
}

} // namespace
} // namespace tarvek::cad::draw
