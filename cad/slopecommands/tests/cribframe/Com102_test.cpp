#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribframe/Com102.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// The members are built before the constructor body runs, so the host already refers to the
// registry when the commands are registered in it. Being declared after the registry, the host is
// also destroyed before it.
class Com102Test : public ::testing::Test {
protected:
    Com102Test()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        // The sink and the windows are shared with the library state, which lets a test steer the
        // dialogs and read the messages while the command uses the same objects.
        state->CribFrame().messages = messages;
        state->CribFrame().windows = windows;
        // Width 10, pitches 25 at scale 1 over a 100 x 100 range.
        RangeFrameDialogSettings& s = state->CribFrame().rangeSettings;
        // Anchor, centre line, drain and haunch switches stay at their defaults here; the tests
        // that need one turn it on before the run reaches the settings.
        s.s_strWidth = "10";
        s.s_dPitchV = 25.0;
        s.s_dPitchH = 25.0;
        s.s_dAncDia = 4.0;
        s.s_dDrainHeight = 2.0;
        s.s_nSubAncCount = 1;
    }

    // Needs a running command: the pointer is dereferenced and the reference cast throws
    // std::bad_cast for another command type. Once a run has ended, check the host, the sheet or
    // the library state instead.
    CCom102& Command() { return dynamic_cast<CCom102&>(*host.Driver().Running()); }

    // The four sides of the square as picked lines.
    void AddSquare(bool pick = true)
    {
        // The fifth point repeats the first to close the loop. The sides run counter-clockwise:
        // sides[0] is the bottom towards +x, sides[1] the right, sides[2] the top towards -x and
        // sides[3] the left. Tests rely on these directions and indices.
        const double pts[5][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            CStroke& s =
                host.Manage().AddTail(CComBase::CreateOneLine(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]));
            s.SetSnap(pick ? 1 : 0);
            // The address identifies the boundary line later, so that counts of added strokes can
            // leave it out. The sheet keeps ownership.
            sides.push_back(&s);
        }
    }

    // The range command clears the pick it starts with.
    // Picks the square, the origin at (20, 20) and the bottom edge.
    void UpToAdjusting()
    {
        // Start has to come before the square is added, since starting drops an existing pick. The
        // ASSERT macros return from this helper alone, which is why it must be void.
        ASSERT_TRUE(host.Driver().Start("CCom102"));
        AddSquare();
        ASSERT_TRUE(host.Driver().SelectEnter());
        host.Driver().PressAt(dc, CDPoint(20, 20));
        // The direction click opens the settings, so the answer must be in place before that
        // click. The point (50, -1) lies 1 below the bottom edge and far from the other three,
        // which makes the choice of edge unambiguous.
        windows->confirm = true;
        host.Driver().PressAt(dc, CDPoint(50, -1));
        ASSERT_EQ(Command().GetCT(), 4);
    }

    // Counts strokes of one type that are neither boundary sides nor erased. The erased check
    // matters after an undo, when strokes may still be in the list.
    int CountAdded(int strokeType)
    {
        int n = 0;
        for (const CStroke& s : host.Manage().GetStrokeList()) {
            if (std::find(sides.begin(), sides.end(), &s) == sides.end() && s.GetStrokeType() == strokeType &&
                !CObjManage::IsErased(s))
                ++n;
        }
        return n;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<RecordingMessageSink> messages = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<StandInCribFrameWindows> windows = std::make_shared<StandInCribFrameWindows>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
    std::vector<const CStroke*> sides;
};

TEST_F(Com102Test, PickedSidesMakeAClosedRange)
{
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    AddSquare();
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(Command().GetComCaption(), "のり枠作成（範囲）");
    ASSERT_TRUE(host.Driver().SelectEnter());
    ASSERT_NE(Command().Range(), nullptr);
    // Four joined lines give five points because the closing point repeats the first.
    EXPECT_EQ(Command().Range()->GetSize(), 5);
    EXPECT_EQ(Command().GetCT(), 1);
    EXPECT_EQ(Command().GetSelectRequest(), 0);
    EXPECT_EQ(Command().IsEnAutoSet(), 1);
    EXPECT_EQ(host.Manage().IsSnaped(), 0) << "the pick is reset";
}

TEST_F(Com102Test, AnIncompleteRangeIsRefusedAndPickedAgain)
{
    // One segment, then a there-and-back line of two distinct points.
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    host.Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0)).SetSnap(1);
    host.Driver().SelectEnter();
    EXPECT_EQ(Command().Range(), nullptr);
    EXPECT_EQ(Command().GetCT(), 0);
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, kRangeIncomplete);

    // This line has three points but two distinct ones, so a check on the number of points alone
    // would let it through.
    auto back = std::make_unique<CLine>();
    back->AddPt(CDPoint(0, 0));
    back->AddPt(CDPoint(10, 0));
    back->AddPt(CDPoint(0, 0));
    host.Manage().AddTail(std::move(back)).SetSnap(1);
    host.Driver().SelectEnter();
    EXPECT_EQ(Command().Range(), nullptr);
    EXPECT_EQ(messages->messages.size(), 2u);
}

TEST_F(Com102Test, OriginDirectionAndSettingsOpenTheAdjusting)
{
    UpToAdjusting();
    EXPECT_EQ(Command().Origin(), CDPoint(20, 20));
    EXPECT_NEAR(Command().Angle(), 0.0, 1e-12);
    EXPECT_TRUE(Command().MoveWindowOpen());
    EXPECT_EQ(Command().GetEnough(), 1);
    ASSERT_NE(Command().ClipLine(), nullptr);
    // The outline lies one beam width inside the range: corner (0, 0) moves in by 10 both ways.
    EXPECT_EQ(Command().ClipLine()->GetPt(0), CDPoint(10, 10));
    // Rows and columns at 25, 50 and 75: both edges of six beams and the
    // clip outline; no circles while the arrangement is at all points.
    ASSERT_NE(Command().TempList(), nullptr);
    EXPECT_EQ(Command().TempList()->GetCount(), 13);
}

// What the direction click leaves on the sheet: the preview drawn in the red
// pen (a black XOR pen shows nothing) and the cross once, not twice.
TEST_F(Com102Test, TheAdjustingPreviewIsDrawnInRedWithTheCrossOnce)
{
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    AddSquare();
    ASSERT_TRUE(host.Driver().SelectEnter());
    host.Driver().PressAt(dc, CDPoint(20, 20));
    // The origin click drew the cross: its two strokes are the last calls.
    std::vector<std::string> cross;
    // Collects the polylines drawn since the canvas was created. Expecting exactly two also shows
    // that nothing but the cross has been drawn so far.
    for (const std::string& c : dc.calls)
        if (c.rfind("polyline", 0) == 0)
            cross.push_back(c);
    ASSERT_EQ(cross.size(), 2u);
    // Marks where the direction click begins, so that the pen check below covers its drawing and
    // not the earlier cross.
    const std::size_t before = dc.calls.size();
    windows->confirm = true;
    host.Driver().PressAt(dc, CDPoint(50, -1));
    ASSERT_EQ(Command().GetCT(), 4);

    // Red is the low byte of a Windows colour value, so the text is "pen 255 ". The trailing space
    // keeps a longer number starting with 255 from matching.
    const std::string red = "pen " + std::to_string(0x0000FFu) + " ";
    int polylines = 0;
    std::string pen;
    for (std::size_t i = before; i < dc.calls.size(); ++i) {
        const std::string& c = dc.calls[i];
        // Remembers the latest pen selected. It starts empty, so a polyline drawn before a pen is
        // chosen fails the colour check.
        if (c.rfind("pen ", 0) == 0)
            pen = c;
        if (c.rfind("polyline", 0) != 0)
            continue;
        ++polylines;
        EXPECT_EQ(pen.rfind(red, 0), 0u) << c << " drawn with " << pen;
    }
    // Twelve beam edges, one outline and two cross strokes make 15. It is a lower bound because
    // erasing by a second XOR drawing adds further calls.
    EXPECT_GE(polylines, 13 + 2) << "the beams' edges, the clip outline and the cross";
    // Each XOR drawing flips the cross; it stands when drawn an odd number of times.
    for (const std::string& stroke : cross)
        EXPECT_EQ(std::count(dc.calls.begin(), dc.calls.end(), stroke) % 2, 1) << stroke;
}

TEST_F(Com102Test, TheNearestEdgeFollowsTheCursor)
{
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    AddSquare();
    host.Driver().SelectEnter();
    host.Driver().PressAt(dc, CDPoint(20, 20));
    // The cursor is 3 below the bottom edge, then 3 right of the right edge. The reported edge
    // keeps the direction in which the side was drawn.
    host.Driver().MoveAt(dc, CDPoint(50, -3));
    EXPECT_EQ(Command().DirEdge(), CVect(0, 0, 100, 0));
    EXPECT_EQ(Command().GetMoveStat(), 1);
    host.Driver().MoveAt(dc, CDPoint(103, 40));
    EXPECT_EQ(Command().DirEdge(), CVect(100, 0, 100, 100));
}

TEST_F(Com102Test, ALeftwardsEdgeGivesTheSameAxis)
{
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    AddSquare();
    host.Driver().SelectEnter();
    host.Driver().PressAt(dc, CDPoint(20, 20));
    windows->confirm = true;
    // The edge's own direction is half a turn, yet the grid angle is expected to be 0: opposite
    // directions describe the same axis.
    host.Driver().PressAt(dc, CDPoint(50, 101)); // the top edge runs to -x
    EXPECT_NEAR(Command().Angle(), 0.0, 1e-6);
}

TEST_F(Com102Test, CancelledSettingsEndTheCommand)
{
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    AddSquare();
    host.Driver().SelectEnter();
    host.Driver().PressAt(dc, CDPoint(20, 20));
    windows->confirm = false;
    host.Driver().PressAt(dc, CDPoint(50, -1));
    // A refused dialog ends the run by itself, without an explicit End from the test.
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(CountAdded(stroke_type::kLine), 0);
}

TEST_F(Com102Test, MoveDragShiftsTheOriginAndAStillClickChangesNothing)
{
    UpToAdjusting();
    host.Driver().PressAt(dc, CDPoint(30, 30));
    // PressAt leaves the button down, so the release is sent to the command directly.
    Command().OnLButtonUp(dc, CDPoint(30, 30));
    EXPECT_EQ(Command().Origin(), CDPoint(20, 20)) << "a click without a move";
    host.Driver().PressAt(dc, CDPoint(30, 30));
    host.Driver().MoveAt(dc, CDPoint(40, 35));
    // The cursor has moved by (10, 5) from the press point, and the same shift takes the mark from
    // (20, 20) to (30, 25). What counts is the shift, not the cursor position; the origin is
    // checked after the release.
    EXPECT_EQ(Command().Mark(), CDPoint(30, 25));
    Command().OnLButtonUp(dc, CDPoint(40, 35));
    EXPECT_EQ(Command().Origin(), CDPoint(30, 25));
    EXPECT_EQ(Command().Mark(), CDPoint(30, 25));
    EXPECT_EQ(Command().GetEnough(), 1);
    EXPECT_EQ(Command().GetMouseType(), 0);
}

TEST_F(Com102Test, RotateDragTurnsAndShiftLaysTheGridLevel)
{
    UpToAdjusting();
    ASSERT_NE(windows->lastWindow, nullptr);
    // Mode 0 makes a drag rotate; in the mode the window opens with, a drag moves the origin.
    windows->lastWindow->mode = 0;
    const double quarter = std::atan2(1.0, 0.0);
    // Seen from the origin (20, 20), the press at (120, 20) lies at angle 0 and the cursor at (20,
    // 120) at a quarter turn, so the grid turns by their difference.
    host.Driver().PressAt(dc, CDPoint(120, 20));
    EXPECT_EQ(Command().GetMouseType(), 6);
    host.Driver().MoveAt(dc, CDPoint(20, 120));
    Command().OnLButtonUp(dc, CDPoint(20, 120));
    EXPECT_NEAR(Command().Angle(), quarter, 1e-12);
    EXPECT_EQ(Command().Origin(), CDPoint(20, 20));

    // Shift held: level; let go during the same drag: the cursor's
    // direction from the origin, the press angle having gone to 0.
    host.Driver().PressAt(dc, CDPoint(120, 20));
    host.SetShiftDown(true);
    host.Driver().MoveAt(dc, CDPoint(20, 120));
    EXPECT_NEAR(Command().Angle(), 0.0, 1e-12);
    host.SetShiftDown(false);
    // The grid already stood at a quarter turn when this drag began. Adding another quarter to
    // that would give half a turn; after Shift the drag counts from level, so the result is one
    // quarter.
    host.Driver().MoveAt(dc, CDPoint(20, 120));
    Command().OnLButtonUp(dc, CDPoint(20, 120));
    EXPECT_NEAR(Command().Angle(), quarter, 1e-12);
}

TEST_F(Com102Test, EntryBuildsTheCellsAsOneGroup)
{
    UpToAdjusting();
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    // Beams 20-30, 45-55, 70-80 both ways inside the clip outline 10-90:
    // four by four open cells.
    EXPECT_EQ(CountAdded(stroke_type::kLine), 16);
    EXPECT_EQ(CountAdded(stroke_type::kArc), 0);
    // The first added stroke supplies the group number and the rest are compared with it. The
    // sides are skipped because they were on the sheet before the frame.
    int group = -1;
    for (const CStroke& s : host.Manage().GetStrokeList()) {
        if (std::find(sides.begin(), sides.end(), &s) != sides.end())
            continue;
        if (group < 0)
            group = s.GetGroupID();
        EXPECT_EQ(s.GetGroupID(), group);
    }
    const CribFrameLibrary& lib = state->CribFrame();
    // The width is published at a thousandth of the dialog value: 10 becomes 0.01.
    EXPECT_DOUBLE_EQ(lib.com106.FrameSize, 0.01);
    EXPECT_EQ(lib.com106.MizukiriOn, 0);
    ASSERT_EQ(host.Progresses().size(), 1u);
    const ProgressRecord& progress = *host.Progresses()[0];
    EXPECT_TRUE(progress.created);
    EXPECT_EQ(progress.upper, 340) << "no drain lines, no centre lines";
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.back(), 340);
    ASSERT_FALSE(progress.statuses.empty());
    EXPECT_EQ(progress.statuses.front(), "ﾌﾚｰﾑ作成中...");
    EXPECT_GT(progress.checks, 0) << "the cancel button is polled";
    // The bar may pause but must not step back, and its last position equals the upper limit.
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
}

TEST_F(Com102Test, AnchorsCentreLinesAndDrainsWithTheirGroups)
{
    RangeFrameDialogSettings& s = state->CribFrame().rangeSettings;
    s.s_nAnc = 1;
    s.s_nCenterLine = 1;
    s.s_nDrain = 1;
    // Gives anchors a radius of 3. The fixture's diameter of 4 would give radius 2, the same as
    // the centre marks, and the two kinds could not be told apart.
    s.s_dAncDia = 6.0;
    UpToAdjusting();
    ASSERT_TRUE(host.Driver().Entry());
    int anchors = 0;
    int marks = 0;
    for (const CStroke& st : host.Manage().GetStrokeList()) {
        if (st.GetStrokeType() != stroke_type::kArc)
            continue;
        const double r = static_cast<const CArc&>(st).GetRad();
        if (r == 3.0)
            ++anchors;
        else if (r == 2.0)
            ++marks;
    }
    // Nine crossings inside, twelve on the perimeter centre line.
    EXPECT_EQ(anchors, 21);
    // Three beams each way cross at 3 x 3 = 9 points, and each of the four perimeter sides meets
    // three beams, giving 12 more.
    EXPECT_EQ(marks, 21);
    const CribFrameLibrary& lib = state->CribFrame();
    EXPECT_EQ(lib.com106.MizukiriOn, 1) << "drain lines were built";
    EXPECT_DOUBLE_EQ(lib.com106.MizukiriSize, 0.002);
    EXPECT_DOUBLE_EQ(lib.dAncDiameter, 6.0);
    // Every option: the bar runs to its end, 430.
    ASSERT_EQ(host.Progresses().size(), 1u);
    EXPECT_EQ(host.Progresses()[0]->upper, 430);
    EXPECT_EQ(host.Progresses()[0]->positions.back(), 430);

    // A second run over the same range marks no crossing again.
    sides.clear();
    host.Manage().ResetSnapAll();
    // New strokes go to the tail, so skipping this many entries leaves those of the second run.
    // They include a second set of sides, which the arc test filters out.
    const int before = static_cast<int>(host.Manage().GetStrokeList().GetCount());
    UpToAdjusting();
    ASSERT_TRUE(host.Driver().Entry());
    int newMarks = 0;
    int k = 0;
    for (const CStroke& st : host.Manage().GetStrokeList()) {
        if (k++ < before)
            continue;
        if (st.GetStrokeType() == stroke_type::kArc && static_cast<const CArc&>(st).GetRad() == 2.0)
            ++newMarks;
    }
    EXPECT_EQ(newMarks, 0);
}

TEST_F(Com102Test, ATurnedRangeGetsTheSameCellsAlongItsEdge)
{
    const double turn = 3.141592653589793 / 6.0;
    // The sides and both clicks go through the same 30 degree turn about (0, 0), so the layout
    // relative to the range is that of the level square and 16 cells are expected again.
    const auto turned = [turn](double x, double y) { return Rotate(CDPoint(x, y), turn, CDPoint(0, 0)); };
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    const double pts[5][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const CDPoint a = turned(pts[i][0], pts[i][1]);
        const CDPoint b = turned(pts[i + 1][0], pts[i + 1][1]);
        CStroke& st = host.Manage().AddTail(CComBase::CreateOneLine(a.x, a.y, b.x, b.y));
        st.SetSnap(1);
        sides.push_back(&st);
    }
    ASSERT_TRUE(host.Driver().SelectEnter());
    host.Driver().PressAt(dc, turned(20, 20));
    windows->confirm = true;
    host.Driver().PressAt(dc, turned(50, -1));
    ASSERT_EQ(Command().GetCT(), 4);
    EXPECT_NEAR(Command().Angle(), turn, 1e-9);
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(CountAdded(stroke_type::kLine), 16);
}

TEST_F(Com102Test, AnEdgeInTheInnerDivisionLineTypeIsSharedWithTheNeighbour)
{
    // The slope-area figures' inner division lines (line type 2 by default)
    // mark an edge shared with the next range: the beams stop w/2 from it.
    ASSERT_TRUE(host.Driver().Start("CCom102"));
    AddSquare();
    // Must be set before the pick is confirmed, as the range is made from the sides then. The cast
    // is valid because the strokes themselves are not const; the vector merely stores const
    // pointers.
    const_cast<CStroke*>(sides[3])->SetProperty(stroke_property::kLineType, state->SlopeArea().settings.lType[1]);
    ASSERT_TRUE(host.Driver().SelectEnter());
    host.Driver().PressAt(dc, CDPoint(20, 20));
    windows->confirm = true;
    host.Driver().PressAt(dc, CDPoint(50, -1));
    ASSERT_NE(Command().ClipLine(), nullptr);
    // The left edge is the shared one, so the outline starts at half the width, 5, in x, while the
    // ordinary bottom edge still takes the full 10 in y.
    EXPECT_NEAR(Command().ClipLine()->GetPt(0).x, 5.0, 1e-6);
    EXPECT_NEAR(Command().ClipLine()->GetPt(0).y, 10.0, 1e-6);
}

TEST_F(Com102Test, EscWhileAdjustingEndsWithoutAFrame)
{
    UpToAdjusting();
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    // The preview was on show when the run ended, but its strokes are held apart from the sheet
    // and leave no lines there.
    EXPECT_EQ(CountAdded(stroke_type::kLine), 0);
    EXPECT_EQ(host.EndRequests(), 1);
}

TEST_F(Com102Test, HaunchesCutTheCellCorners)
{
    state->CribFrame().rangeSettings.s_nHaunch = 1;
    state->CribFrame().rangeSettings.s_dHaunch = 2.0;
    UpToAdjusting();
    ASSERT_TRUE(host.Driver().Entry());
    ASSERT_EQ(CountAdded(stroke_type::kLine), 16);
    // The middle cell 30-45 x 30-45 touches no range edge: its four corners
    // give way to eight points, 2 along each edge.
    int middle = 0;
    for (const CStroke& st : host.Manage().GetStrokeList()) {
        if (st.GetStrokeType() != stroke_type::kLine || CObjManage::IsErased(st) ||
            std::find(sides.begin(), sides.end(), &st) != sides.end())
            continue;
        const auto box = st.GetBox();
        // Picks out the cell by the lower corner of its box, which the haunches do not move
        // because the cut points still lie on the cell's edges. The corner is expected 0.0001
        // beyond the beam edge at 30.
        if (box && std::abs(box->start.x - 30.0001) < 1e-6 && std::abs(box->start.y - 30.0001) < 1e-6) {
            // Each haunch removes a right triangle with legs of 2, area 2, so 225 - 8 = 217
            // remains. The absolute value makes the check independent of the winding direction.
            EXPECT_NEAR(std::abs(st.GetArea()), 15.0 * 15.0 - 4 * 2.0, 1e-6);
            ++middle;
        }
    }
    EXPECT_EQ(middle, 1);
}

TEST_F(Com102Test, NoAnchorSwitchNoCirclesWhateverTheAuxiliarySwitch)
{
    // The auxiliary switch is on while the main anchor switch keeps its default, so the entry must
    // add no arcs.
    state->CribFrame().rangeSettings.s_nSubAnc = 1;
    UpToAdjusting();
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(CountAdded(stroke_type::kArc), 0);
}

TEST_F(Com102Test, PreviewShowsStaggeredCirclesWhateverTheAnchorSwitch)
{
    struct Case {
        int anc;
        int arrange;
        bool circles;
    };
    // The two cases set the switches against each other: staggered without anchors shows circles,
    // anchors at all points show none. The preview therefore follows the arrangement and not the
    // anchor switch.
    for (const Case c : {Case{0, 1, true}, Case{1, 0, false}}) {
        state->CribFrame().rangeSettings.s_nAnc = c.anc;
        state->CribFrame().rangeSettings.s_nArrange = c.arrange;
        sides.clear();
        UpToAdjusting();
        int arcs = 0;
        for (const CStroke& st : *Command().TempList())
            arcs += st.GetStrokeType() == stroke_type::kArc ? 1 : 0;
        EXPECT_EQ(arcs > 0, c.circles) << "anchor switch " << c.anc << ", arrangement " << c.arrange;
        // Ends the run so that the next case starts the command afresh with its own settings.
        host.Driver().End();
    }
}

TEST_F(Com102Test, UndoTakesTheWholeFrameAway)
{
    // Centre lines add a second group beside the cells, which lets a single undo be tested across
    // both.
    state->CribFrame().rangeSettings.s_nCenterLine = 1;
    UpToAdjusting();
    ASSERT_TRUE(host.Driver().Entry());
    ASSERT_GT(CountAdded(stroke_type::kLine), 0);
    ASSERT_TRUE(host.Driver().Undo());
    EXPECT_EQ(CountAdded(stroke_type::kLine), 0) << "one undo step for both groups";
    EXPECT_EQ(CountAdded(stroke_type::kArc), 0);
}

TEST_F(Com102Test, ProgressCancelAddsNothing)
{
    // Has to be requested before the entry, because it applies to the next progress window the
    // host creates.
    host.NextProgressCancelsAt(1);
    UpToAdjusting();
    host.Driver().Entry();
    EXPECT_EQ(CountAdded(stroke_type::kLine), 0);
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_DOUBLE_EQ(state->CribFrame().com106.FrameSize, -9e32) << "nothing published without a frame";
}

} // namespace
} // namespace tarvek::cad::slope
