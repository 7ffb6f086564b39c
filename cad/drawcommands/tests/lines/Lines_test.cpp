#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/lines/Com01.h"
#include "cad/drawcommands/engine/lines/Com02.h"
#include "cad/drawcommands/engine/lines/Com03.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad::draw {
namespace {

using LinesTestPoints = std::vector<CDPoint>;

// The live lines of the drawing, in drawing order, as their vertices.
std::vector<LinesTestPoints> linesTestLive(const CObjManage& manage)
{
    std::vector<LinesTestPoints> out;
    for (const CStroke& s : manage.GetStrokeList())
        if (!CObjManage::IsErased(s))
            out.push_back(dynamic_cast<const CLine&>(s).GetPointArray());
    return out;
}

// One host with the library registered; a test drives one command on it.
class LinesTest : public ::testing::Test {
protected:
    LinesTest() { RegisterDrawCommands(registry_, strings_, std::make_shared<DrawCommandsState>()); }

    HeadlessHost& Host()
    {
        if (!host_)
            host_ = std::make_unique<HeadlessHost>(registry_);
        return *host_;
    }
    CommandDriver& Driver() { return Host().Driver(); }
    // Presses each point in turn (no cursor moves between them).
    void Press(std::initializer_list<CDPoint> points)
    {
        for (const CDPoint& p : points)
            Driver().PressAt(dc_, p);
    }
    std::string Guide()
    {
        std::string text;
        Driver().Running()->GetGuideString(text);
        return text;
    }

    CommandRegistry registry_;
    HostStrings strings_;
    std::unique_ptr<HeadlessHost> host_;
    test_support::RecordingCanvas dc_;
};

// One figure per case: the command, its presses (with the entry command
// after them for the polyline), and the line it enters (none: empty).
struct LinesTestCase {
    const char* name;
    const char* command;
    std::vector<CDPoint> presses;
    bool entry;
    LinesTestPoints entered;
    bool closed;
};

TEST_F(LinesTest, EachCommandEntersItsLineAndUndoAndRedoRestoreTheDrawing)
{
    const std::vector<LinesTestCase> cases = {
        {"segment", "CCom01", {{0, 0}, {30, 40}}, false, {{0, 0}, {30, 40}}, false},
        // Both presses at one point: a zero-length line, not checked.
        {"zero segment", "CCom01", {{5, 5}, {5, 5}}, false, {{5, 5}, {5, 5}}, false},
        {"polyline", "CCom02", {{0, 0}, {10, 0}, {10, 10}}, true, {{0, 0}, {10, 0}, {10, 10}}, false},
        {"two-point polyline", "CCom02", {{1, 2}, {3, 4}}, true, {{1, 2}, {3, 4}}, false},
        {"rectangle", "CCom03", {{0, 0}, {20, 10}}, false, {{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}, true},
        // Corners on one horizontal: flat, two pairs of equal points.
        {"flat rectangle", "CCom03", {{0, 0}, {20, 0}}, false, {{0, 0}, {20, 0}, {20, 0}, {0, 0}, {0, 0}}, true},
        {"rectangle to the lower left",
         "CCom03",
         {{5, 5}, {-5, -3}},
         false,
         {{5, 5}, {-5, 5}, {-5, -3}, {5, -3}, {5, 5}},
         true},
    };
    for (const LinesTestCase& c : cases) {
        SCOPED_TRACE(c.name);
        host_.reset();
        ASSERT_TRUE(Driver().Start(c.command));
        for (const CDPoint& p : c.presses) {
            Driver().MoveAt(dc_, p);
            Driver().PressAt(dc_, p);
        }
        if (c.entry) {
            EXPECT_TRUE(Driver().Entry());
        }
        ASSERT_EQ(linesTestLive(Host().Manage()), std::vector<LinesTestPoints>{c.entered});
        const auto& line = dynamic_cast<const CLine&>(*Host().Manage().GetStrokeList().begin());
        EXPECT_EQ(line.IsClosed(), c.closed);
        EXPECT_EQ(Driver().Running()->GetCT(), 0) << "the next press starts a new figure";

        EXPECT_TRUE(Driver().Undo());
        EXPECT_TRUE(linesTestLive(Host().Manage()).empty());
        EXPECT_TRUE(Driver().Redo());
        EXPECT_EQ(linesTestLive(Host().Manage()), std::vector<LinesTestPoints>{c.entered});
    }
}

TEST_F(LinesTest, ThePropertiesOfTheDrawingGoWithTheLine)
{
    Host().SetProperty(0, 3);
    Host().SetProperty(1, 2);
    Host().SetProperty(2, 500);
    for (const char* command : {"CCom01", "CCom02", "CCom03"}) {
        SCOPED_TRACE(command);
        host_.reset();
        Host().SetProperty(0, 3);
        Host().SetProperty(1, 2);
        Host().SetProperty(2, 500);
        ASSERT_TRUE(Driver().Start(command));
        Press({{0, 0}, {10, 10}});
        Driver().Entry();
        ASSERT_EQ(Host().Manage().GetStrokeList().GetCount(), 1);
        const CStroke& s = *Host().Manage().GetStrokeList().begin();
        EXPECT_EQ(s.GetLineType(), 3);
        EXPECT_EQ(s.GetLayer(), 2);
        EXPECT_EQ(s.GetScale(), 500);
    }
}

TEST_F(LinesTest, AFinishedFigureIsTheDocumentsAndTheNextPressStartsANewOne)
{
    ASSERT_TRUE(Driver().Start("CCom01"));
    Press({{0, 0}, {10, 0}, {0, 5}, {10, 5}});
    EXPECT_EQ(linesTestLive(Host().Manage()), (std::vector<LinesTestPoints>{{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}}));
    // Each entry is its own undo step.
    EXPECT_TRUE(Driver().Undo());
    EXPECT_EQ(linesTestLive(Host().Manage()), (std::vector<LinesTestPoints>{{{0, 0}, {10, 0}}}));
}

TEST_F(LinesTest, GuideTextsFollowThePointCounter)
{
    PutDrawGuideTexts(strings_);
    struct Row {
        const char* command;
        int presses;
        int text;
    };
    const Row rows[] = {
        {"CCom01", 0, 33000}, {"CCom01", 1, 33001}, {"CCom02", 0, 33002}, {"CCom02", 1, 33003},
        {"CCom02", 3, 33003}, {"CCom03", 0, 33004}, {"CCom03", 1, 33004},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.command) + " " + std::to_string(r.presses));
        host_.reset();
        ASSERT_TRUE(Driver().Start(r.command));
        for (int k = 0; k < r.presses; ++k)
            Driver().PressAt(dc_, CDPoint(k, 2 * k));
        EXPECT_EQ(Guide(), strings_.Get(r.text));
    }
}

TEST_F(LinesTest, TheStraightLinesBackStepLeavesNoLineAndTheNextPressStartsAgain)
{
    ASSERT_TRUE(Driver().Start("CCom01"));
    Press({{1, 1}});
    EXPECT_TRUE(Driver().CanBack());
    EXPECT_TRUE(Driver().Back());
    auto* line = dynamic_cast<CCom01*>(Driver().Running());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetCT(), 0);
    EXPECT_EQ(line->Building(), nullptr);
    EXPECT_FALSE(Driver().CanBack());
    Press({{2, 2}, {3, 3}});
    EXPECT_EQ(linesTestLive(Host().Manage()), (std::vector<LinesTestPoints>{{{2, 2}, {3, 3}}}));
}

TEST_F(LinesTest, ThePolylinesBackStepWithdrawsTheLastVertexAndMovesTheShiftOrigin)
{
    ASSERT_TRUE(Driver().Start("CCom02"));
    Press({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(Driver().Back());
    auto* polyline = dynamic_cast<CCom02*>(Driver().Running());
    ASSERT_NE(polyline, nullptr);
    ASSERT_NE(polyline->Building(), nullptr);
    EXPECT_EQ(polyline->Building()->GetPointArray(), (LinesTestPoints{{0, 0}, {10, 0}}));
    EXPECT_EQ(polyline->GetCT(), 2);
    EXPECT_EQ(polyline->GetShiftOrign(), CDPoint(10, 0));
    EXPECT_EQ(polyline->GetMoveStat(), 0) << "the next move draws without erasing";

    // The band of the next move starts at the second vertex: a move in
    // state 0 draws one segment and erases nothing.
    dc_.calls.clear();
    Driver().MoveAt(dc_, {20, 5});
    const std::string expected = "polyline (10.000,0.000) (20.000,5.000)";
    int segments = 0;
    for (const std::string& call : dc_.calls)
        if (call.rfind("polyline", 0) == 0) {
            ++segments;
            EXPECT_EQ(call, expected);
        }
    EXPECT_EQ(segments, 1);

    EXPECT_TRUE(Driver().Entry());
    EXPECT_EQ(linesTestLive(Host().Manage()), (std::vector<LinesTestPoints>{{{0, 0}, {10, 0}}}));
}

TEST_F(LinesTest, ThePolylinesEntryAfterOnePressMakesNothing)
{
    ASSERT_TRUE(Driver().Start("CCom02"));
    Press({{4, 4}});
    EXPECT_FALSE(Driver().CanEntry());
    EXPECT_FALSE(Driver().Entry());
    Driver().End();
    EXPECT_TRUE(linesTestLive(Host().Manage()).empty());
}

// Changed behaviour: the back step used to leave the enough flag set, so
// the entry handed over a one-point line.
TEST_F(LinesTest, ABackStepBelowTwoVerticesWithdrawsTheEntry)
{
    ASSERT_TRUE(Driver().Start("CCom02"));
    Press({{0, 0}, {10, 0}});
    EXPECT_TRUE(Driver().CanEntry());
    EXPECT_TRUE(Driver().Back());
    EXPECT_FALSE(Driver().CanEntry());
    EXPECT_FALSE(Driver().Entry());
    // A press later makes the line enough again.
    Press({{0, 10}});
    EXPECT_TRUE(Driver().Entry());
    EXPECT_EQ(linesTestLive(Host().Manage()), (std::vector<LinesTestPoints>{{{0, 0}, {0, 10}}}));
    // Back to no vertex at all: no line is left.
    Press({{1, 1}});
    EXPECT_TRUE(Driver().Back());
    EXPECT_FALSE(Driver().CanBack());
    EXPECT_EQ(dynamic_cast<CCom02*>(Driver().Running())->Building(), nullptr);
}

// Changed behaviour: the rectangle took the last cursor move's corner.
TEST_F(LinesTest, TheRectanglesSecondCornerIsThePressNotTheLastMove)
{
    ASSERT_TRUE(Driver().Start("CCom03"));
    Driver().PressAt(dc_, {0, 0});
    Driver().MoveAt(dc_, {7, 7});
    // A snap put the press away from the cursor.
    Driver().PressAt(dc_, {20, 10});
    EXPECT_EQ(linesTestLive(Host().Manage()),
              (std::vector<LinesTestPoints>{{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}}));

    // Without any move between the presses the rectangle is still made.
    Press({{0, 0}, {-4, 6}});
    EXPECT_EQ(linesTestLive(Host().Manage()).back(), (LinesTestPoints{{0, 0}, {-4, 0}, {-4, 6}, {0, 6}, {0, 0}}));
}

// Changed behaviour: the polyline and the rectangle used the missing view
// at their entry; they discard their figure as the straight line does.
TEST_F(LinesTest, WithoutAViewAnEntryDiscardsTheFigure)
{
    test_support::RecordingCanvas dc;
    CCom01 segment(strings_);
    CCom02 polyline(strings_);
    CCom03 rectangle(strings_);
    for (CComBase* command : std::initializer_list<CComBase*>{&segment, &polyline, &rectangle}) {
        SCOPED_TRACE(command->GetComCaption());
        command->OnLButtonDown(dc, CDPoint(0, 0));
        command->OnMouseMove(dc, CDPoint(3, 3));
        command->OnLButtonDown(dc, CDPoint(5, 5));
        EXPECT_EQ(command->GetEnough(), 1);
        EXPECT_EQ(command->OnEntryStroke(), nullptr);
        EXPECT_TRUE(dc.calls.empty()) << "nothing is drawn without a view";
    }
    EXPECT_EQ(segment.Building(), nullptr);
    EXPECT_EQ(polyline.Building(), nullptr);
    EXPECT_EQ(rectangle.Building(), nullptr);
}

TEST_F(LinesTest, AnEndDiscardsTheUnfinishedFigure)
{
    for (const char* command : {"CCom01", "CCom02", "CCom03"}) {
        SCOPED_TRACE(command);
        host_.reset();
        ASSERT_TRUE(Driver().Start(command));
        Press({{0, 0}});
        if (std::string(command) == "CCom02")
            Press({{5, 0}});
        Driver().End();
        EXPECT_TRUE(linesTestLive(Host().Manage()).empty());
        EXPECT_FALSE(Driver().Undo()) << "nothing to take back";
    }
}

} // namespace
} // namespace tarvek::cad::draw
