// Moving picked vertices.
#include "cad/drawcommands/engine/trimming/Com30.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Pullout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// Each row is one polyline, a pick mode, a script of presses and moves, and the text of the line
// once the script has run. The first test below feeds the rows to CCom30 through a fresh Bench and
// compares figures as text, so a coordinate must agree to three decimals. The second test does the
// same for pictures and leaders, with their own describer. The remaining tests follow the prompts,
// the menu state and the marks while a pick is open or given up.
struct PointsMoveTestRow {
    const char* name;
    // Mode 0 picks with one press, mode 3 with a window given by two corner presses. The polygon
    // window further down is mode 4.
    int pickMode;
    std::vector<CDPoint> line; // the drawing's one line
    std::vector<Step> steps;
    const char* after;
};

TEST(PointsMoveTest, ThePickedVerticesMoveAndEachEntryUndoes)
{
    // After a single pick the vertex lands on the second press itself; its distance from the first
    // press is not kept. In the first row the vertex (10,0) picked from (10,0.5) ends at (12,3),
    // not at (12,2.5). A window pick needs two more presses after its corners, a base point and a
    // target, and shifts by their difference: (0,0) to (0,5) lifts the one caught vertex by 5. The
    // first and last vertex move together in the closed figure of four points, but not in the line
    // of three.
    const PointsMoveTestRow rows[] = {
        {"a single pick moves the vertex nearest the press only",
         0,
         {{0, 0}, {10, 0}, {10, 10}},
         {Press(10, 0.5), Move(11, 2), Move(12, 3), Press(12, 3)},
         "line (0.000,0.000) (12.000,3.000) (10.000,10.000)"},
        {"the first vertex of a closed figure moves its last one too",
         0,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         {Press(0.3, 0.1), Press(-2, -1)},
         "line (-2.000,-1.000) (10.000,0.000) (10.000,10.000) (-2.000,-1.000)"},
        {"three points only: no twin",
         0,
         {{0, 0}, {10, 0}, {0, 0}},
         {Press(0.3, 0.1), Press(-2, -1)},
         "line (-2.000,-1.000) (10.000,0.000) (0.000,0.000)"},
        {"a rectangle window moves the vertices inside of a line it catches partly",
         3,
         {{0, 0}, {10, 0}, {10, 10}},
         {Press(-1, -1), Press(1, 2), Press(0, 0), Move(0, 3), Press(0, 5)},
         "line (0.000,5.000) (10.000,0.000) (10.000,10.000)"},
    };
    for (const PointsMoveTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : row.line)
            line->AddPt(p);
        bench.host->Manage().AddTail(std::move(line));
        bench.host->SetPickMode(row.pickMode);
        // Closes the undo step of the setup, so that the Undo below takes back the move alone and
        // leaves the line in place to compare with before.
        bench.Driver().Steps().CloseStep();
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom30"));
        bench.Run(row.steps);
        // The counter is back at 0 with the command still running, so it is ready for another
        // pick.
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_EQ(bench.Live(), Figures{row.after});
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), Figures{row.after});
    }
}

// A picture by its corners and frame; a leader by its points, where its
// line text stands and at what angle, and a balloon's circle.
std::string PointsMoveDescribe(const CStroke& s)
{
    const auto N = RecordingCanvas::N;
    const auto P = RecordingCanvas::P;
    if (const auto* image = dynamic_cast<const CImageObject*>(&s)) {
        // The two corners give the upright box, the frame the four real corners. They differ once
        // a picture is turned: the turned row has the box (-3,0)-(4,7) round a frame that starts
        // (0,0) (4,3).
        std::string out = "image " + P(image->GetLeftBottom()) + "-" + P(image->GetRightTop()) + " frame";
        for (const CDPoint& c : image->GetEdgeCoord())
            out += " " + P(c);
        return out;
    }
    const auto* leader = dynamic_cast<const CPulloutLine*>(&s);
    if (!leader)
        return Describe(s);
    // The two special kinds are tried first, because they pass the cast to CPulloutLine above as
    // well; what is neither of them prints as a plain leader.
    std::string out = dynamic_cast<const CPulloutIron*>(leader)      ? "arrows"
                      : dynamic_cast<const CPulloutBalloon*>(leader) ? "balloon"
                                                                     : "leader";
    for (const CDPoint& p : leader->GetLeader().GetPointArray())
        out += " " + P(p);
    out += " text " + P(leader->GetLineText().GetOrg()) + " a" + N(leader->GetLineText().GetAngle());
    // The circle is printed for balloons alone, which shows that it follows the shelf when a
    // leader point moves.
    if (const auto* balloon = dynamic_cast<const CPulloutBalloon*>(leader))
        out += " circle " + P(balloon->GetBalloonCentre()) + " r" + N(balloon->GetBalloonRadius());
    return out;
}

CLine PointsMovePolyline(std::initializer_list<CDPoint> points)
{
    CLine line;
    for (const CDPoint& p : points)
        line.AddPt(p);
    return line;
}

// Both corners must be set before the frame is reset, and the turn comes last, since it starts
// from the upright frame. The angle is in radians and the turn is about leftBottom, so that corner
// keeps its place.
std::unique_ptr<CStroke> PointsMovePicture(const CDPoint& leftBottom, const CDPoint& rightTop, double turn = 0.0)
{
    auto image = std::make_unique<CImageObject>();
    image->SetLeftBottom(leftBottom);
    image->SetRightTop(rightTop);
    image->ResetEdgeCoord();
    if (turn != 0.0)
        image->Rotate(leftBottom, turn);
    return image;
}

// The figure is given as a factory, since each row's Bench takes over a new one. The text before
// the move is part of the row too, because text position, angle and circle are worked out from the
// points and not written in the factory.
struct PointsMoveKindRow {
    const char* name;
    std::function<std::unique_ptr<CStroke>()> make;
    int pickMode;
    std::vector<Step> steps;
    const char* before;
    const char* after;
};

TEST(PointsMoveTest, PicturesAndLeadersMoveTheirPickedVerticesAndEachEntryUndoes)
{
    // In each of these the last two points are the shelf that carries the text. For the balloon it
    // runs from (0,4) to (10,4), and with the radius 1 the circle starts out centred at (11,4).
    const CLine leader = PointsMovePolyline({{0, 0}, {10, 10}, {20, 10}});
    const CLine arrows = PointsMovePolyline({{0, 0}, {0, 5}, {10, 10}, {20, 10}});
    const CLine balloon = PointsMovePolyline({{0, 0}, {0, 4}, {10, 4}});
    // The lambdas hold their own copies of the polylines, so the address they hand to a
    // constructor is that of the copy inside the row. Pictures keep their shape as a
    // parallelogram: one caught corner stretches both ways, two on a side stretch one way, and all
    // four shift the picture unchanged. In the balloon row the shelf ends up vertical, from (0,4)
    // to (0,12), so the text angle becomes atan2(8, 0) = 1.571.
    const PointsMoveKindRow rows[] = {
        // The corner (10,5) nearest the press goes to (12,8); the opposite
        // corner (0,0) stays, the two others follow: (12,0) and (0,8).
        {"a picture's picked corner stretches it from the opposite corner",
         [] {
             return PointsMovePicture({0, 0}, {10, 5});
         },
         0,
         {Press(9.5, 4.8), Move(11, 7), Press(12, 8)},
         "image (0.000,0.000)-(10.000,5.000) frame (0.000,0.000) (10.000,0.000) (10.000,5.000) (0.000,5.000)",
         "image (0.000,0.000)-(12.000,8.000) frame (0.000,0.000) (12.000,0.000) (12.000,8.000) (0.000,8.000)"},
        // The window holds the corners (10,0) and (10,5): the right side
        // moves by (3,0), the left one stays.
        {"a window over a picture's side stretches it across",
         [] {
             return PointsMovePicture({0, 0}, {10, 5});
         },
         3,
         {Press(8, -1), Press(11, 6), Press(10, 0), Press(13, 0)},
         "image (0.000,0.000)-(10.000,5.000) frame (0.000,0.000) (10.000,0.000) (10.000,5.000) (0.000,5.000)",
         "image (0.000,0.000)-(13.000,5.000) frame (0.000,0.000) (13.000,0.000) (13.000,5.000) (0.000,5.000)"},
        {"a window round the whole picture moves it",
         [] {
             return PointsMovePicture({0, 0}, {10, 5});
         },
         3,
         {Press(-1, -1), Press(11, 6), Press(0, 0), Press(2, 1)},
         "image (0.000,0.000)-(10.000,5.000) frame (0.000,0.000) (10.000,0.000) (10.000,5.000) (0.000,5.000)",
         "image (2.000,1.000)-(12.000,6.000) frame (2.000,1.000) (12.000,1.000) (12.000,6.000) (2.000,6.000)"},
        // The 5 x 5 picture turned by atan(3/4) has the sides u = (4,3) and
        // v = (-3,4). Its corner (1,7) dragged by (-1,5.5) = 0.5 u + 1 v:
        // (4,3) + 0.5 u = (6,4.5), (-3,4) + v = (-6,8), (1,7) + d = (0,12.5);
        // the corners become the box x -6..6, y 0..12.5.
        {"a turned picture keeps its sides' directions",
         [] {
             return PointsMovePicture({0, 0}, {5, 5}, std::atan2(3.0, 4.0));
         },
         0,
         {Press(1, 6.8), Press(0, 12.5)},
         "image (-3.000,0.000)-(4.000,7.000) frame (0.000,0.000) (4.000,3.000) (1.000,7.000) (-3.000,4.000)",
         "image (-6.000,0.000)-(6.000,12.500) frame (0.000,0.000) (6.000,4.500) (0.000,12.500) (-6.000,8.000)"},
        // The shelf now runs from (12,14) to (20,10): its text stands at its
        // left end at atan2(-4, 8) = -0.4636 rad.
        {"a leader's picked point moves and its text follows the shelf",
         [leader] { return std::make_unique<CPulloutLine>(&leader, "A"); },
         0,
         {Press(10.2, 9.9), Move(11, 12), Press(12, 14)},
         "leader (0.000,0.000) (10.000,10.000) (20.000,10.000) text (10.000,10.000) a0.000",
         "leader (0.000,0.000) (12.000,14.000) (20.000,10.000) text (12.000,14.000) a-0.464"},
        // The window holds the shelf's two points; moved by (0,3).
        {"a window over an arrow leader's shelf lifts the shelf alone",
         [arrows] { return std::make_unique<CPulloutIron>(&arrows, 2, "B", "", ""); },
         3,
         {Press(8, 8), Press(22, 12), Press(10, 10), Move(10, 12), Press(10, 13)},
         "arrows (0.000,0.000) (0.000,5.000) (10.000,10.000) (20.000,10.000) text (10.000,10.000) a0.000",
         "arrows (0.000,0.000) (0.000,5.000) (10.000,13.000) (20.000,13.000) text (10.000,13.000) a0.000"},
        // An empty balloon text gives the radius 0 / 2 + 1 = 1; the circle
        // continues the shelf (0,4)->(0,12) upwards: centre (0,13).
        {"a balloon's last point moves and the circle goes with it",
         [balloon] { return std::make_unique<CPulloutBalloon>(&balloon, 1, "C", "", ""); },
         0,
         {Press(10.1, 4.1), Press(0, 12)},
         "balloon (0.000,0.000) (0.000,4.000) (10.000,4.000) text (0.000,4.000) a0.000 circle (11.000,4.000) r1.000",
         "balloon (0.000,0.000) (0.000,4.000) (0.000,12.000) text (0.000,4.000) a1.571 circle (0.000,13.000) r1.000"},
    };
    for (const PointsMoveKindRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        bench.host->Manage().AddTail(row.make());
        bench.host->SetPickMode(row.pickMode);
        bench.Driver().Steps().CloseStep();
        const Figures before = bench.LiveAs(PointsMoveDescribe);
        // Checks the starting figure first, so that a wrong setup shows here and is not taken for
        // a wrong move.
        EXPECT_EQ(before, Figures{row.before});
        ASSERT_TRUE(bench.Driver().Start("CCom30"));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_EQ(bench.LiveAs(PointsMoveDescribe), Figures{row.after});
        ASSERT_TRUE(bench.Driver().Undo());
        // The derived values must return with the points: undo has to restore the text's place and
        // angle and the balloon's circle as well.
        EXPECT_EQ(bench.LiveAs(PointsMoveDescribe), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.LiveAs(PointsMoveDescribe), Figures{row.after});
    }
}

// Walks one polygon pick from the first corner to the finished move and checks the menu and the
// prompt on the way. Taking back needs at least one corner, entry at least three.
TEST(PointsMoveTest, InAPolygonWindowTheMenuOffersTakeBackAndEntryAsThePickerAllows)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    bench.host->SetPickMode(4);
    ASSERT_TRUE(bench.Driver().Start("CCom30"));
    // Three prompts follow one another: 33058 while vertices are being picked, 33059 for the base
    // point and 33109 for the target.
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33058));
    EXPECT_FALSE(bench.host->IsMenuEnabled(kBackCommandId));
    EXPECT_FALSE(bench.host->IsMenuEnabled(kEntryCommandId));
    bench.Run({Press(9, -1)});
    EXPECT_TRUE(bench.host->IsMenuEnabled(kBackCommandId));
    EXPECT_FALSE(bench.host->IsMenuEnabled(kEntryCommandId));
    // These are the second and third corners, the first moment at which the corners enclose an
    // area.
    bench.Run({Press(11, -1), Press(11, 1)});
    EXPECT_TRUE(bench.host->IsMenuEnabled(kEntryCommandId));
    // Taking back one corner leaves two, so entry must be switched off again and not stay on from
    // before.
    bench.Run({Back()});
    EXPECT_FALSE(bench.host->IsMenuEnabled(kEntryCommandId));
    // The four corners enclose x 9..11 and y -1..1, which holds the end (10,0) but not the start
    // (0,0). Entry closes the window and turns the pick into a move.
    bench.Run({Press(11, 1), Press(9, 1), Entry()});
    auto* command = dynamic_cast<CCom30*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Moving());
    // With the window closed there are no corners left to take back.
    EXPECT_FALSE(bench.host->IsMenuEnabled(kBackCommandId));
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33059));
    bench.Run({Press(10, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33109));
    // Base (10,0) and target (10,4) shift the caught end by (0,4); the start was outside the
    // window and stays.
    bench.Run({Press(10, 4)});
    EXPECT_EQ(bench.Live(), (Figures{"line (0.000,0.000) (10.000,4.000)"}));
}

TEST(PointsMoveTest, APressOnNothingOrAnEmptyWindowLeavesThePickOpen)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    const Figures before = bench.Live();
    ASSERT_TRUE(bench.Driver().Start("CCom30"));
    // In mode 0 this press is 20 away from the line, too far to pick a vertex, so the command
    // keeps waiting with the same prompt.
    bench.Run({Press(5, 20)});
    auto* command = dynamic_cast<CCom30*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->Moving());
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33058));
    // The mode changes while the command runs, and the next press already counts as a window
    // corner. No restart is needed, and the command pointer taken above stays in use.
    bench.host->SetPickMode(3);
    bench.Run({Press(30, 30), Press(40, 40)});
    EXPECT_FALSE(command->Moving());
    // A window that caught nothing must not leave anything to enter either.
    EXPECT_FALSE(bench.Driver().CanEntry());
    bench.Driver().End();
    EXPECT_EQ(bench.Live(), before);
}

TEST(PointsMoveTest, AnEndAfterThePickLeavesTheLineUnmarked)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    ASSERT_TRUE(bench.Driver().Start("CCom30"));
    // The vertex is picked and the cursor has moved, but the target press is missing, so the move
    // is still open when the command ends.
    bench.Run({Press(10, 0.5), Move(12, 3)});
    bench.Driver().End();
    const CStroke& line = bench.host->Manage().GetStrokeList().GetAt(0);
    // A pick marks the line while it is held. Ending the command has to clear both marks;
    // otherwise the line would stay selected or highlighted for whatever command comes next.
    EXPECT_EQ(line.GetSnap(), 0);
    EXPECT_EQ(line.IsHilight(), 0);
    EXPECT_EQ(bench.Live(), (Figures{"line (0.000,0.000) (10.000,0.000)"}));
}

} // namespace
} // namespace tarvek::cad::draw
