/*
 * Moves a paper sheet's origin to a pressed point through the command registered as CCom143 and
 * checks the sheet, the drawn outline and the undo steps. A test hands a sheet to the registry
 * entry's beforeStart, starts the command on a headless host and then sends moves and presses
 * along with a canvas that records its calls as text. The sheet has to be handed over before each
 * start, because it holds for that run only. The tests read the outcome from the sheet itself, the
 * host's count of origin moves and the recorded polylines.
 */
#include "cad/drawcommands/engine/DrawCommands.h"
#include "cad/drawcommands/engine/terrain/Com143.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tarvek::cad::draw {
namespace {

// Shared set-up: a registry with the draw commands, a host made on it, a recording canvas and one
// A3 sheet, all made afresh for each test.
class PaperOriginTest : public ::testing::Test {
protected:
    // What the host does before it starts the command: hands the sheet over.
    bool StartWith(CPaperSpec* paper)
    {
        const CommandEntry* entry = registry_.Find("CCom143");
        if (!entry || !entry->beforeStart)
            return false;
        // With a null `paper` nothing is handed over and the command still starts, which is how
        // the tests get a run without a sheet.
        if (paper)
            entry->beforeStart(*paper);
        return host_.Driver().Start("CCom143");
    }
    int PolylineCount() const
    {
        // rfind with position 0 can match only at the start of the text, so this counts calls that
        // begin with "polyline".
        return static_cast<int>(std::count_if(dc_.calls.begin(), dc_.calls.end(),
                                              [](const std::string& c) { return c.rfind("polyline", 0) == 0; }));
    }

    // Members are initialised in the order they are declared: `registered_` fills `registry_` from
    // `strings_` and `state_`, and `host_` is then built on it. Moving one of them up or down can
    // break that order.
    std::shared_ptr<DrawCommandsState> state_ = std::make_shared<DrawCommandsState>();
    HostStrings strings_;
    CommandRegistry registry_;
    // The registry is complete before the host's driver is made on it.
    bool registered_ = (RegisterDrawCommands(registry_, strings_, state_), true);
    HeadlessHost host_{registry_};
    test_support::RecordingCanvas dc_;
    // An A3 sheet, centred on (0, 0) as a new one is.
    CPaperSpec paper_{"A3", 420.0, 297.0, 10.0, 3};
};

TEST_F(PaperOriginTest, ThePressBecomesTheOriginAndTheSheetCoversItsSizeFromThere)
{
    ASSERT_TRUE(StartWith(&paper_));
    host_.Driver().MoveAt(dc_, {3, 4});
    host_.Driver().PressAt(dc_, {10, 5});
    EXPECT_EQ(paper_.originX, 10.0);
    EXPECT_EQ(paper_.originY, 5.0);
    // Covers (10, 5) to (430, 302).
    EXPECT_EQ(paper_.originX + paper_.width, 430.0);
    // 5 + 297 = 302: the origin is the corner with the lowest x and y, not the sheet's centre.
    EXPECT_EQ(paper_.originY + paper_.height, 302.0);
    EXPECT_EQ(paper_.width, 420.0);
    EXPECT_EQ(paper_.height, 297.0);
    EXPECT_EQ(host_.PaperOriginMoves(), 1) << "the drawing is marked changed";
    EXPECT_EQ(host_.Manage().GetStrokeList().GetCount(), 0) << "the outline is no entity of the drawing";
}

TEST_F(PaperOriginTest, TheOutlineFollowsTheCursorWithItsOriginCornerThere)
{
    ASSERT_TRUE(StartWith(&paper_));
    // Drops what the start may have drawn, so that the count below belongs to the move alone.
    dc_.calls.clear();
    host_.Driver().MoveAt(dc_, {10, 5});
    // Must hold before `drawn` is read, since find_if returns end() when there is no polyline.
    ASSERT_EQ(PolylineCount(), 1);
    const auto drawn = std::find_if(dc_.calls.begin(), dc_.calls.end(),
                                    [](const std::string& c) { return c.rfind("polyline", 0) == 0; });
    // Five points for four corners: from (10, 5) along the width 420 to x 430, up the height 297
    // to y 302, back, and the first point again to close the outline.
    EXPECT_EQ(*drawn, "polyline (10.000,5.000) (430.000,5.000) (430.000,302.000) (10.000,302.000) (10.000,5.000)");
    // The next move erases it there and draws it at the new cursor.
    dc_.calls.clear();
    host_.Driver().MoveAt(dc_, {0, 0});
    EXPECT_EQ(PolylineCount(), 2);
}

TEST_F(PaperOriginTest, UndoPutsTheOldOriginBackAndRedoTheNewOne)
{
    // Read before the start, so the test does not depend on where a new sheet lies.
    const double oldX = paper_.originX;
    const double oldY = paper_.originY;
    ASSERT_TRUE(StartWith(&paper_));
    host_.Driver().PressAt(dc_, {10, 5});
    EXPECT_TRUE(host_.Driver().Steps().CanUndo());
    EXPECT_TRUE(host_.Driver().Undo());
    EXPECT_EQ(paper_.originX, oldX);
    EXPECT_EQ(paper_.originY, oldY);
    EXPECT_TRUE(host_.Driver().Redo());
    EXPECT_EQ(paper_.originX, 10.0);
    EXPECT_EQ(paper_.originY, 5.0);
    // A second undo after the redo shows that the redone step can be taken back again.
    EXPECT_TRUE(host_.Driver().Undo());
    EXPECT_EQ(paper_.originX, oldX);
}

TEST_F(PaperOriginTest, OnePlacementPerStartThenMovesAndPressesDoNothing)
{
    ASSERT_TRUE(StartWith(&paper_));
    host_.Driver().PressAt(dc_, {10, 5});
    auto* command = dynamic_cast<CCom143*>(host_.Driver().Running());
    // The command is still running after its placement; it only has nothing left to do.
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Outline(), nullptr);
    dc_.calls.clear();
    host_.Driver().MoveAt(dc_, {50, 50});
    host_.Driver().PressAt(dc_, {50, 50});
    // Neither the move nor the press at (50, 50) may draw, and the origin stays at the first
    // press.
    EXPECT_EQ(PolylineCount(), 0);
    EXPECT_EQ(paper_.originX, 10.0);
    EXPECT_EQ(paper_.originY, 5.0);
}

TEST_F(PaperOriginTest, WithoutASheetTheCommandDrawsAndChangesNothing)
{
    ASSERT_TRUE(StartWith(nullptr));
    dc_.calls.clear();
    host_.Driver().MoveAt(dc_, {1, 1});
    host_.Driver().PressAt(dc_, {1, 1});
    EXPECT_EQ(PolylineCount(), 0);
    EXPECT_EQ(host_.PaperOriginMoves(), 0);
    EXPECT_FALSE(host_.Driver().Steps().CanUndo());
}

// Changed behaviour: the sheet stayed with the command class after its run;
// a later start found the sheet of a drawing that may have been closed.
TEST_F(PaperOriginTest, EachStartWorksOnTheSheetHandedOverForIt)
{
    ASSERT_TRUE(StartWith(&paper_));
    host_.Driver().End();
    // The end of the run clears the sheet from the shared state, even though nothing was pressed.
    EXPECT_EQ(state_->Com143Paper(), nullptr);
    ASSERT_TRUE(StartWith(nullptr));
    host_.Driver().PressAt(dc_, {10, 5});
    // The sheet still has its centred origin; had the second run found it, the press would have
    // made this 10.
    EXPECT_NE(paper_.originX, 10.0);

    // A second sheet and another point, (1, 2), so that a change to the wrong sheet would show.
    CPaperSpec other("A4", 297.0, 210.0, 10.0, 4);
    ASSERT_TRUE(StartWith(&other));
    host_.Driver().PressAt(dc_, {1, 2});
    EXPECT_EQ(other.originX, 1.0);
    EXPECT_EQ(other.originY, 2.0);
    EXPECT_NE(paper_.originX, 1.0);
}

TEST_F(PaperOriginTest, AnEndWithoutAPressLeavesTheSheetAndNoStep)
{
    const double oldX = paper_.originX;
    ASSERT_TRUE(StartWith(&paper_));
    // The move only draws the outline; ending now must leave the sheet alone.
    host_.Driver().MoveAt(dc_, {10, 5});
    host_.Driver().End();
    EXPECT_EQ(paper_.originX, oldX);
    EXPECT_FALSE(host_.Driver().Steps().CanUndo());
}

// A press at the origin the sheet already has moves nothing: no step.
TEST_F(PaperOriginTest, APressAtTheCurrentOriginIsNoStep)
{
    ASSERT_TRUE(StartWith(&paper_));
    // The press gets the very doubles the sheet holds, so they compare equal without a tolerance.
    host_.Driver().PressAt(dc_, {paper_.originX, paper_.originY});
    EXPECT_EQ(host_.PaperOriginMoves(), 0);
    EXPECT_FALSE(host_.Driver().Steps().CanUndo());
}

} // namespace
} // namespace tarvek::cad::draw
