/*
 * Drives the end-gathering command on a headless host: entities go into the drawing, two clicks
 * give a window, and the entry replaces the caught entities by copies in which the caught line
 * vertices share their mean point. The copies are made when the window closes and stay in the
 * command's group until the entry, a new window or the end of the command. Results are read back
 * from the live strokes, so an erased original may stay in the list without being compared. Two
 * tests skip the clicks and call MovePoint on a group built by hand, where a flag on a vertex
 * marks it as caught.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/cribframe/Com104.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RasterCanvas.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvek::cad::slope {
namespace {

using Com104TestShape = std::vector<CDPoint>;

// A host whose drawing window has no view information.
class Com104TestViewlessHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    CViewInfo* GetViewInfo() override { return nullptr; }
};

class Com104Test : public ::testing::Test {
protected:
    // The body runs after every member is built, so the host was made on a registry that was still
    // empty. Start works because the command is looked up only then.
    Com104Test() { RegisterSlopeCommands(registry, strings, profile, state); }

    // The drawing takes ownership of the line. The returned reference stays usable after the entry
    // erases the line, because erasing only marks the stroke, and later tests rely on that.
    CLine& AddLine(const Com104TestShape& points)
    {
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : points)
            line->AddPt(p);
        return dynamic_cast<CLine&>(host.Manage().AddTail(std::move(line)));
    }

    // Usable only between Start and End, since the running command is dereferenced without a
    // check. A command of another type makes the reference cast throw.
    CCom104& Command() { return dynamic_cast<CCom104&>(*host.Driver().Running()); }

    // Drags the window from a to b: a click, a move, a click.
    void Window(const CDPoint& a, const CDPoint& b)
    {
        host.Driver().PressAt(dc, a);
        host.Driver().MoveAt(dc, b);
        host.Driver().PressAt(dc, b);
    }

    // The vertices of the live lines, in drawing order.
    std::vector<Com104TestShape> LiveLines()
    {
        // Arcs are left out without a word, so a test that puts one in the drawing has to count it
        // separately.
        std::vector<Com104TestShape> out;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                if (const auto* line = dynamic_cast<const CLine*>(&s))
                    out.push_back(line->GetPointArray());
        return out;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Has to be declared after the registry it is built on, because members are built in the order
    // of declaration.
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
};

TEST_F(Com104Test, RegisteredUnderTheLibraryMenuWithItsCaptionAndGuide)
{
    const CommandEntry* entry = registry.Find("CCom104");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, "１個所へ端点移動");
    EXPECT_EQ(entry->menuPath, "のり面・のり枠");
    EXPECT_FALSE(strings.Get(kGuideMoveEndPoints).empty());
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    EXPECT_EQ(Command().GetComCaption(), "１個所へ端点移動");
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuideMoveEndPoints));
    EXPECT_EQ(Command().IsEnPreConv(), 1);
    EXPECT_EQ(Command().IsEnAutoSet(), 0);
    EXPECT_EQ(Command().GetMouseType(), 3) << "the pick mode at choice";
    // The whole list is compared, so a second command id sent during the start would fail here
    // too.
    EXPECT_EQ(host.Commands(), (std::vector<int>{32855}));
}

// The corners may be given in either order. The expected lines are in drawing order: untouched
// lines keep their places and the copies follow at the end.
struct Com104TestCase {
    const char* name;
    std::vector<Com104TestShape> lines;
    CDPoint from;
    CDPoint to;
    std::vector<Com104TestShape> after;
};

// The mean is taken over caught vertices, not over lines. In the first case x is (0 + 2 + 1) / 3 =
// 1 and y is (0 + 0 + 3) / 3 = 1.
TEST_F(Com104Test, CaughtEndsMeetAtTheirMeanAndTheFarEndsStay)
{
    // In the second case one line gives two of the three vertices and shrinks to a point, yet it
    // is kept. In the third, (4, 4) and (6, 6) meet at (5, 5), so inner vertices count like ends.
    // In the last, the line beside the window comes first in the result because the other two were
    // erased and added again behind it.
    const std::vector<Com104TestCase> cases{
        {"three ends (0, 0), (2, 0), (1, 3)",
         {{{0, 0}, {-10, 0}}, {{2, 0}, {12, 0}}, {{1, 3}, {1, 13}}},
         {-1, -1},
         {3, 4},
         {{{1, 1}, {-10, 0}}, {{1, 1}, {12, 0}}, {{1, 1}, {1, 13}}}},
        {"a line with both ends inside",
         {{{0, 0}, {2, 0}}, {{1, 3}, {1, 13}}},
         {-1, -1},
         {3, 4},
         {{{1, 1}, {1, 1}}, {{1, 1}, {1, 13}}}},
        {"a middle vertex caught, corners given top-right first",
         {{{-4, 0}, {4, 4}, {8, 0}}, {{6, 6}, {6, 20}}},
         {7, 7},
         {3, 3},
         {{{-4, 0}, {5, 5}, {8, 0}}, {{5, 5}, {6, 20}}}},
        {"a line beside the window stays",
         {{{0, 0}, {-10, 0}}, {{2, 0}, {12, 0}}, {{20, 20}, {30, 30}}},
         {-1, -1},
         {3, 1},
         {{{20, 20}, {30, 30}}, {{1, 0}, {-10, 0}}, {{1, 0}, {12, 0}}}},
    };
    for (const Com104TestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A host for each case keeps the lines of earlier cases out of the drawing. AddLine writes
        // to the fixture's host, so the lines are added by hand here.
        HeadlessHost caseHost{registry};
        for (const Com104TestShape& points : c.lines) {
            auto line = std::make_unique<CLine>();
            for (const CDPoint& p : points)
                line->AddPt(p);
            caseHost.Manage().AddTail(std::move(line));
        }
        ASSERT_TRUE(caseHost.Driver().Start("CCom104"));
        caseHost.Driver().PressAt(dc, c.from);
        // No move comes between the two clicks: the second corner is taken from the click itself.
        caseHost.Driver().PressAt(dc, c.to);
        ASSERT_TRUE(caseHost.Driver().CanEntry());
        ASSERT_TRUE(caseHost.Driver().Entry());
        std::vector<Com104TestShape> live;
        for (const CStroke& s : caseHost.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                live.push_back(dynamic_cast<const CLine&>(s).GetPointArray());
        EXPECT_EQ(live, c.after);
        EXPECT_EQ(caseHost.Manage().IsSnaped(), 0) << "the copies come back unselected";
    }
}

// The arc goes through the same erase and copy as the lines but is left out of the sum. Counting
// its centre would give y = (0 + 0 + 2) / 3 instead of 0.
TEST_F(Com104Test, AnArcInTheWindowIsHandedBackUnmovedAndTakesNoPartInTheMean)
{
    AddLine({{0, 0}, {-10, 0}});
    AddLine({{2, 0}, {12, 0}});
    // Wholly inside the window; its centre would pull the mean up if counted.
    host.Manage().AddTail(std::make_unique<CArc>(CDPoint(1, 2), 0.5, 0, 0.0, 0.0));
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({-1, -1}, {3, 4});
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_EQ(LiveLines(), (std::vector<Com104TestShape>{{{1, 0}, {-10, 0}}, {{1, 0}, {12, 0}}}));
    int arcs = 0;
    for (const CStroke& s : host.Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            if (const auto* arc = dynamic_cast<const CArc*>(&s)) {
                ++arcs;
                EXPECT_EQ(arc->GetOri(), CDPoint(1, 2));
                EXPECT_EQ(arc->GetRad(), 0.5);
            }
    EXPECT_EQ(arcs, 1) << "the original erased, its copy added";
    // Two line copies and one arc copy are live; the three originals are erased.
    EXPECT_EQ(host.Manage().GetLiveCount(), 3);
}

// With nothing flagged there is no vertex to divide by, and (0, 0) comes back. That value could
// also be a real mean, so the vertices are compared as well to show that nothing was pulled to the
// origin.
TEST_F(Com104Test, MovePointWithoutAFlaggedVertexMovesNothing)
{
    CMyObList group;
    auto line = std::make_unique<CLine>();
    line->AddPt(CDPoint(3, 4));
    line->AddPt(CDPoint(5, 6));
    group.AddTail(std::move(line));
    group.AddTail(std::make_unique<CArc>(CDPoint(1, 1), 1.0, 0, 0.0, 0.0));
    EXPECT_EQ(CCom104::MovePoint(group), CDPoint(0, 0));
    EXPECT_EQ(dynamic_cast<const CLine&>(group.GetAt(0)).GetPointArray(),
              (Com104TestShape{CDPoint(3, 4), CDPoint(5, 6)}));
    EXPECT_EQ(CCom104::MovePoint(*std::make_unique<CMyObList>()), CDPoint(0, 0));
}

// Only the flagged vertices enter the mean: ((0 + 4) / 2, (0 + 2) / 2) = (2, 1). The middle vertex
// (9, 9) neither counts nor moves.
TEST_F(Com104Test, MovePointKeepsTheFlags)
{
    CMyObList group;
    auto line = std::make_unique<CLine>();
    CDPoint a(0, 0);
    a.SetFlag(1);
    CDPoint b(4, 2);
    b.SetFlag(1);
    line->AddPt(a);
    line->AddPt(CDPoint(9, 9));
    line->AddPt(b);
    group.AddTail(std::move(line));
    EXPECT_EQ(CCom104::MovePoint(group), CDPoint(2, 1));
    const auto& moved = dynamic_cast<const CLine&>(group.GetAt(0));
    EXPECT_EQ(moved.GetPointArray(), (Com104TestShape{CDPoint(2, 1), CDPoint(9, 9), CDPoint(2, 1)}));
    // Comparing points takes no account of the flag, as the flagged vertices just equalled
    // unflagged ones, so the flags are read one by one.
    EXPECT_EQ(moved.GetPt(0).GetFlag(), 1);
    EXPECT_EQ(moved.GetPt(1).GetFlag(), 0);
    EXPECT_EQ(moved.GetPt(2).GetFlag(), 1);
}

TEST_F(Com104Test, AWindowCatchingNoPointLeavesTheDrawingAndStartsAgain)
{
    AddLine({{0, 0}, {-10, 0}});
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({50, 50}, {60, 60});
    EXPECT_FALSE(host.Driver().CanEntry());
    EXPECT_FALSE(Command().IsPicking()) << "the next click opens a new window";
    // The same run goes on without another Start, so the empty window must have left the command
    // ready for a first corner.
    Window({-1, -1}, {1, 1});
    EXPECT_TRUE(host.Driver().CanEntry());
    ASSERT_NE(Command().Group(), nullptr);
    // Only the end (0, 0) lies inside; one caught vertex is enough to take the whole line into the
    // group.
    EXPECT_EQ(Command().Group()->GetCount(), 1);
}

TEST_F(Com104Test, AClickWithoutViewInformationIsIgnored)
{
    Com104TestViewlessHost viewless{registry};
    // This line lies inside the window clicked below, so it would be caught if the clicks were
    // taken.
    viewless.Manage().AddTail(CComBase::CreateOneLine(0, 0, 1, 0));
    ASSERT_TRUE(viewless.Driver().Start("CCom104"));
    EXPECT_EQ(viewless.Driver().PressAt(dc, {-1, -1}), 0u);
    EXPECT_EQ(viewless.Driver().PressAt(dc, {2, 2}), 0u);
    auto& command = dynamic_cast<CCom104&>(*viewless.Driver().Running());
    EXPECT_FALSE(command.IsPicking());
    EXPECT_EQ(command.Group(), nullptr);
    EXPECT_FALSE(viewless.Driver().CanEntry());
}

TEST_F(Com104Test, EndingBeforeTheEntryChangesNothing)
{
    AddLine({{0, 0}, {-10, 0}});
    AddLine({{2, 0}, {12, 0}});
    const std::vector<Com104TestShape> before = LiveLines();
    // One click ends the command with the window half open, two clicks end it with copies already
    // held. Both passes use the same drawing, so the first must leave it untouched for the second.
    for (int clicks : {1, 2}) {
        SCOPED_TRACE(clicks);
        ASSERT_TRUE(host.Driver().Start("CCom104"));
        host.Driver().PressAt(dc, {-1, -1});
        if (clicks == 2)
            host.Driver().PressAt(dc, {3, 1});
        host.Driver().End();
        EXPECT_EQ(LiveLines(), before);
        EXPECT_EQ(host.Manage().GetLiveCount(), 2);
        EXPECT_FALSE(host.Driver().Steps().CanUndo());
    }
}

// The copies are taken when the window closes; the entry erases exactly the
// entities they were made from, whatever is selected by then.
TEST_F(Com104Test, ASelectionChangedBeforeTheEntryErasesOnlyTheCopiedOriginals)
{
    CLine& a = AddLine({{0, 0}, {-10, 0}});
    CLine& b = AddLine({{2, 0}, {12, 0}});
    CLine& other = AddLine({{20, 20}, {30, 30}});
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({-1, -1}, {3, 1});
    // The selection is turned round: a copied original is deselected and a line outside the window
    // selected. An entry that erased by selection would remove the wrong line.
    a.SetSnap(0);
    other.SetSnap(1);
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_TRUE(CObjManage::IsErased(a));
    EXPECT_TRUE(CObjManage::IsErased(b));
    EXPECT_FALSE(CObjManage::IsErased(other));
    EXPECT_EQ(LiveLines(), (std::vector<Com104TestShape>{{{20, 20}, {30, 30}}, {{1, 0}, {-10, 0}}, {{1, 0}, {12, 0}}}));
}

TEST_F(Com104Test, AnOriginalErasedBeforeTheEntryIsNotBroughtBackByItsCopy)
{
    CLine& a = AddLine({{0, 0}, {-10, 0}});
    AddLine({{2, 0}, {12, 0}});
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({-1, -1}, {3, 1});
    host.Manage().EraseStroke(a);
    ASSERT_TRUE(host.Driver().Entry());
    // The erased line's copy is dropped, but its end still counts in the mean: the other end lands
    // at (0 + 2) / 2 = 1 and does not stay at 2.
    EXPECT_EQ(LiveLines(), (std::vector<Com104TestShape>{{{1, 0}, {12, 0}}}));
}

TEST_F(Com104Test, EraseAndAddAreOneUndoStep)
{
    AddLine({{0, 0}, {-10, 0}});
    AddLine({{2, 0}, {12, 0}});
    AddLine({{1, 3}, {1, 13}});
    const std::vector<Com104TestShape> before = LiveLines();
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({-1, -1}, {3, 4});
    ASSERT_TRUE(host.Driver().Entry());
    const std::vector<Com104TestShape> after{{{1, 1}, {-10, 0}}, {{1, 1}, {12, 0}}, {{1, 1}, {1, 13}}};
    ASSERT_EQ(LiveLines(), after);
    ASSERT_TRUE(host.Driver().Undo());
    // The undo restores the drawing order along with the shapes, since the lists are compared
    // element by element.
    EXPECT_EQ(LiveLines(), before);
    EXPECT_FALSE(host.Driver().Steps().CanUndo()) << "one step took it all back";
    ASSERT_TRUE(host.Driver().Redo());
    EXPECT_EQ(LiveLines(), after);
}

TEST_F(Com104Test, ASecondWindowReplacesTheHeldGroup)
{
    AddLine({{0, 0}, {-10, 0}});
    AddLine({{2, 0}, {12, 0}});
    AddLine({{1, 3}, {1, 13}});
    AddLine({{3, 13}, {3, 20}});
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({-1, -1}, {3, 4});
    ASSERT_EQ(Command().Group()->GetCount(), 3);
    // This window catches the far end (1, 13) of the third line and the near end (3, 13) of the
    // fourth.
    Window({0, 12}, {4, 14});
    ASSERT_EQ(Command().Group()->GetCount(), 2);
    // A new window frees the copies at its first corner, even one that
    // catches nothing: nothing can be entered then.
    host.Driver().PressAt(dc, {50, 50});
    EXPECT_EQ(Command().Group(), nullptr);
    host.Driver().PressAt(dc, {60, 60});
    EXPECT_FALSE(host.Driver().CanEntry());
    Window({0, 12}, {4, 14});
    ASSERT_TRUE(host.Driver().Entry());
    // The caught ends meet at ((1 + 3) / 2, 13) = (2, 13). The end (1, 3) is where it was drawn,
    // so the move prepared by the first window left no trace.
    EXPECT_EQ(LiveLines(), (std::vector<Com104TestShape>{
                               {{0, 0}, {-10, 0}}, {{2, 0}, {12, 0}}, {{1, 3}, {2, 13}}, {{2, 13}, {3, 20}}}));
    EXPECT_EQ(Command().Group(), nullptr);
}

TEST_F(Com104Test, TheCommandStaysForTheNextWindow)
{
    AddLine({{0, 0}, {-10, 0}});
    AddLine({{2, 0}, {12, 0}});
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    Window({-1, -1}, {3, 1});
    ASSERT_TRUE(host.Driver().Entry());
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().GetMouseType(), 3);
    // The two ends now meet at (1, 0); the far ends next.
    Window({-11, -1}, {-9, 1});
    ASSERT_TRUE(host.Driver().Entry());
    // The second window catches only (-10, 0), whose mean is itself. The line keeps its shape, but
    // its copy is added at the end, which swaps the two lines in drawing order.
    EXPECT_EQ(LiveLines(), (std::vector<Com104TestShape>{{{1, 0}, {12, 0}}, {{1, 0}, {-10, 0}}}));
}

TEST_F(Com104Test, TheWindowFollowsTheCursorAndComesOffAtTheSecondCorner)
{
    AddLine({{0, 0}, {-10, 0}});
    test_support::RasterCanvas raster;
    ASSERT_TRUE(host.Driver().Start("CCom104"));
    host.Driver().PressAt(raster, {-1, -1});
    EXPECT_TRUE(Command().IsPicking());
    host.Driver().MoveAt(raster, {5, 5});
    // The count of set pixels stands for the picture: a fresh canvas must reach the same count
    // after a repaint, and this one must return to zero once the window is taken off.
    const int shown = raster.SetPixels();
    EXPECT_GT(shown, 0);
    // A repaint wiped the screen: the window is drawn again.
    test_support::RasterCanvas repainted;
    host.Driver().Repaint(repainted);
    EXPECT_EQ(repainted.SetPixels(), shown);
    host.Driver().MoveAt(raster, {1, 1});
    host.Driver().PressAt(raster, {1, 1});
    EXPECT_EQ(raster.SetPixels(), 0);
    EXPECT_FALSE(Command().IsPicking());
}

} // namespace
} // namespace tarvek::cad::slope
