// The accessory command: rope names and lines, the row plan, and the command
// run headless with a fake dialog: single placement, a row (centred or not)
// as one group, the back step, the refused rows, the image that follows the
// cursor, and how the dialog ends the command.

#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/Com131.h"

#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::slope {
namespace {

// Counts what is drawn, in which mode.
class Com131CountingCanvas : public Canvas {
public:
    void SetMode(DrawMode m) override { mode = m; }
    void SetPen(const CanvasPen&) override {}
    // The mode in force at the moment of the call picks the counter, and anything other than Xor
    // counts as final. A placed rope drawn without switching back to Final would therefore show up
    // in xorLines.
    void Polyline(std::span<const CDPoint>) override { ++(mode == DrawMode::Xor ? xorLines : finalLines); }
    void Arc(const CDPoint&, double, double, double) override {}
    void FillPolygon(std::span<const CDPoint>, std::uint32_t) override {}
    void Text(const CDPoint&, std::string_view, std::string_view, double, double, double) override {}
    void Image(std::span<const std::uint8_t>, const CDPoint&, const CDPoint&) override {}
    DrawMode mode = DrawMode::Final;
    int xorLines = 0;
    int finalLines = 0;
};

// The kind gives the suffix (0 and 1 MAIN, 2 and 3 SUB, 4 HUNG) and the specification gives the
// diameter, 0 to 3 meaning φ12 to φ18. An index outside that range, here -1 and 4, falls back to
// φ12 instead of failing, while a kind that is not a rope gets an empty name.
TEST(Com131RopeTest, NamesCarryTheChosenSpecification)
{
    const struct {
        int kind;
        int spec;
        const char* name;
    } cases[] = {
        {0, 2, "ROPE#φ16#MAIN"}, {1, 0, "ROPE#φ12#MAIN"},  {2, 0, "ROPE#φ12#SUB"},  {3, 3, "ROPE#φ18#SUB"},
        {4, 1, "ROPE#φ14#HUNG"}, {4, -1, "ROPE#φ12#HUNG"}, {4, 4, "ROPE#φ12#HUNG"}, {5, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Com131RopeName(c.kind, c.spec), c.name) << c.kind << "/" << c.spec;
}

// Kinds 0, 2 and 4 stand upright with their second point on the click; 1 and 3 lie flat. The
// origin moves kind 1 alone: 3 m x 1000 / 200 = 15 mm, so the line runs from -15 to -15 + 50 = 35.
// Kind 3 is given the same 3 m and still starts at 0.
TEST(Com131RopeTest, LinesInPaperMillimetresWithTheClickPointAtTheOrigin)
{
    // 10 m at 1:200 is 50 mm; origin 3 m is 15 mm.
    const struct {
        int kind;
        double origin;
        CDPoint from;
        CDPoint to;
    } cases[] = {
        {0, 3.0, CDPoint(0, 50), CDPoint(0, 0)}, {1, 3.0, CDPoint(-15, 0), CDPoint(35, 0)},
        {2, 3.0, CDPoint(0, 50), CDPoint(0, 0)}, {3, 3.0, CDPoint(0, 0), CDPoint(50, 0)},
        {4, 3.0, CDPoint(0, 50), CDPoint(0, 0)}, {1, 0.0, CDPoint(0, 0), CDPoint(50, 0)},
    };
    for (const auto& c : cases) {
        // The braces hold kind, length in metres, specification and origin in metres. The scale
        // and the layer follow, and both must be found again on the line.
        const std::unique_ptr<CLine> line = CreateCom131Rope({c.kind, 10.0, 2, c.origin}, 200.0, 7);
        ASSERT_TRUE(line) << c.kind;
        ASSERT_EQ(line->GetSize(), 2);
        EXPECT_EQ(line->GetPt(0), c.from) << c.kind;
        EXPECT_EQ(line->GetPt(1), c.to) << c.kind;
        EXPECT_EQ(line->GetScale(), 200);
        EXPECT_EQ(line->GetProperty(stroke_property::kLayer), 7);
    }
    // A rope without a positive length, of a kind that is no rope or at scale 0 comes back as
    // null, so callers must test the pointer before they use it.
    for (const double length : {0.0, -1.0})
        EXPECT_FALSE(CreateCom131Rope({0, length, 0, 0.0}, 200.0, 0)) << length;
    EXPECT_FALSE(CreateCom131Rope({5, 10.0, 0, 0.0}, 200.0, 0));
    EXPECT_FALSE(CreateCom131Rope({0, 10.0, 0, 0.0}, 0.0, 0));
}

// The step on paper is spacing x 1000 / scale, and a row holds as many whole steps as fit, plus
// one copy at the start. For 4 m at 1:200 over 50 mm the step is 20 mm, which gives 2 + 1 = 3
// copies with 10 mm left over; centring moves the start by half of that, 5 mm. A row shorter than
// one step, even of length 0, still holds one copy. With a spacing of 1e-300 the quotient is far
// beyond what an int can hold, so the limit must be tested before the count becomes an int.
TEST(Com131RowTest, CopiesStartAndRefusals)
{
    const struct {
        double spacing;
        double scale;
        double length;
        bool centre;
        Com131RowCheck check;
        int copies;
        double start;
    } cases[] = {
        {4.0, 200.0, 50.0, false, Com131RowCheck::Ok, 3, 0.0},
        {4.0, 200.0, 50.0, true, Com131RowCheck::Ok, 3, 5.0},
        {4.0, 200.0, 10.0, false, Com131RowCheck::Ok, 1, 0.0},
        {4.0, 200.0, 10.0, true, Com131RowCheck::Ok, 1, 5.0},
        {4.0, 200.0, 0.0, false, Com131RowCheck::Ok, 1, 0.0},
        {0.0, 200.0, 50.0, false, Com131RowCheck::NoSpacing, 0, 0.0},
        {-4.0, 200.0, 10.0, false, Com131RowCheck::NoSpacing, 0, 0.0},
        // Step 1 mm: 999 mm makes 1,000 copies, 1,000 mm one too many.
        {0.2, 200.0, 999.0, false, Com131RowCheck::Ok, 1000, 0.0},
        {0.2, 200.0, 1000.0, false, Com131RowCheck::TooMany, 0, 0.0},
        {1e-300, 200.0, 1000.0, false, Com131RowCheck::TooMany, 0, 0.0},
    };
    for (const auto& c : cases) {
        const Com131Row row = PlanCom131Row(c.spacing, c.scale, c.length, c.centre);
        EXPECT_EQ(row.check, c.check) << c.spacing << " " << c.length;
        EXPECT_EQ(row.copies, c.copies) << c.spacing << " " << c.length;
        EXPECT_DOUBLE_EQ(row.start, c.start) << c.spacing << " " << c.length;
    }
    EXPECT_DOUBLE_EQ(PlanCom131Row(4.0, 200.0, 50.0, false).step, 20.0);
}

// What the fake dialog holds; it outlives the window and the command.
struct Com131FakeDialogState {
    // Owned here and lent to the command as a bare pointer by GetElement and RebuildElement.
    // Resetting it makes both return null, which is how a test plays a dialog with nothing to
    // place.
    std::unique_ptr<CStroke> element;
    int multiple = 0;
    // In metres, as PlanCom131Row takes it: 4.0 at 1:200 is a step of 20 mm, the distance between
    // copies in the row tests.
    double interval = 4.0;
    int centering = 0;
    int rebuilds = 0;
    int closes = 0;
    // Set by the window's destructor and cleared when a window is made, so it speaks of the latest
    // window. It has to live outside the window to be readable after the window is gone.
    bool destroyed = false;
    // The dialog's way back to the command, filled in when the window is made. Tests call EraseTmp
    // and DialogClosed through it to act as the dialog; it is not cleared when the command ends,
    // so use it only while the command runs.
    RocknetAccessoryCommand* command = nullptr;
};

// Holds no values of its own: each answer is read from the shared state at the time of the call,
// so a test can change the dialog's entries while the command is running.
class Com131FakeWindow : public RocknetAccessoryWindow {
public:
    explicit Com131FakeWindow(Com131FakeDialogState& s) : s_(s) {}
    ~Com131FakeWindow() override { s_.destroyed = true; }
    const CStroke* GetElement() const override { return s_.element.get(); }
    const CStroke* RebuildElement() override
    {
        ++s_.rebuilds;
        return s_.element.get();
    }
    int IsMultiple() override { return s_.multiple; }
    double GetInterval() override { return s_.interval; }
    int IsCentering() override { return s_.centering; }
    void Close() override { ++s_.closes; }

private:
    Com131FakeDialogState& s_;
};

class Com131FakeWindows : public StandInRocknetWindows {
public:
    explicit Com131FakeWindows(Com131FakeDialogState& s) : s_(s) {}
    // The command asks for its window here. The window returned belongs to the caller, and the
    // test keeps its hold on it through the state alone.
    std::unique_ptr<RocknetAccessoryWindow> CreateAccessoryWindow(RocknetLibrary&, RocknetAccessoryCommand& command,
                                                                  HostView&) override
    {
        s_.command = &command;
        s_.destroyed = false;
        return std::make_unique<Com131FakeWindow>(s_);
    }

private:
    Com131FakeDialogState& s_;
};

// Runs the registered command on a headless host, with the fake dialog reached through the library
// state. Tests set the entries in dialog, start the command by name, send moves and clicks through
// the driver, and then read the host's stroke list.
class Com131CommandTest : public ::testing::Test {
protected:
    Com131CommandTest()
    {
        // The commands are registered with the same state object that receives the fake windows on
        // the next line, and that is how a command started later by name finds them.
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetRocknetWindows(std::make_shared<Com131FakeWindows>(dialog));
        // The 200 is the scale behind the distances expected below, 4 m coming out as 20 mm. The 4
        // set after it is the line type that the row test looks for on the placed ropes.
        host.SetProperty(2, 200);
        host.SetProperty(0, 4);
        // A main vertical rope of 10 m: 50 mm at 1:200.
        dialog.element = CreateCom131Rope({0, 10.0, 2, 0.0}, 200.0, 0);
    }

    // Valid only between a successful Start and the end of the command, because it dereferences
    // the running command. A running command of another type makes the cast throw.
    CCom131& Command() { return dynamic_cast<CCom131&>(*host.Driver().Running()); }

    // The lower ends of the ropes placed, in drawing order.
    std::vector<CDPoint> com131LowerEnds(int from = 0)
    {
        // Point 1 is the lower end only for upright ropes such as the fixture's kind 0. Passing
        // the list's earlier count as from leaves out what previous runs placed. The cast to a
        // reference throws if a stroke is not a CLine.
        std::vector<CDPoint> out;
        const CMyObList& list = host.Manage().GetStrokeList();
        for (int i = from; i < list.GetCount(); ++i)
            out.push_back(dynamic_cast<const CLine&>(list.GetAt(i)).GetPt(1));
        return out;
    }
    std::vector<int> com131Groups(int from = 0)
    {
        std::vector<int> out;
        const CMyObList& list = host.Manage().GetStrokeList();
        for (int i = from; i < list.GetCount(); ++i)
            out.push_back(list.GetAt(i).GetGroupID());
        return out;
    }

    // Keep this first. Members are destroyed in reverse order, and several tests finish with the
    // command still running, so its window is destroyed along with the host and writes to this
    // state while doing so.
    Com131FakeDialogState dialog;
    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Built from the registry, which must therefore be declared above it. The commands are
    // registered later, in the constructor's body.
    HeadlessHost host{registry};
    Com131CountingCanvas dc;
};

// The command is also created straight from the registry, without a host or a dialog, so its
// caption and first guide must be available before it starts. Text 61450 belongs to the first
// click and 61451 to a row's second click.
TEST_F(Com131CommandTest, IsRegisteredUnderTheNetMenuWithItsCaptionAndGuides)
{
    const CommandEntry* entry = registry.Find("CCom131");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->caption, "防護網 付属品の追加");
    EXPECT_EQ(entry->menuPath, "のり面・のり枠/落石防護網");
    std::unique_ptr<CComBase> command = registry.Create("CCom131");
    EXPECT_EQ(command->GetComCaption(), "防護網 付属品の追加");
    EXPECT_EQ(command->IsEntryQuiq(), 0);
    EXPECT_EQ(command->GetSelectRequest(), 0);
    EXPECT_EQ(command->IsEnAutoSet(), 1);
    std::string guide;
    command->GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(61450));
    EXPECT_FALSE(guide.empty());
    EXPECT_FALSE(strings.Get(61451).empty());
}

// The element runs from (0, 50) to (0, 0) and is shifted by the click, so a click at (100, 30)
// gives (100, 80) to (100, 30). The move before the clicks shows an image but must add nothing:
// two clicks, two strokes.
TEST_F(Com131CommandTest, SinglePlacementAddsOneFiftyMillimetreRopePerClick)
{
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    ASSERT_TRUE(Command().Window());
    host.Driver().MoveAt(dc, CDPoint(10, 10));
    host.Driver().PressAt(dc, CDPoint(100, 30));
    host.Driver().PressAt(dc, CDPoint(-20, 5));
    ASSERT_EQ(host.Manage().GetStrokeList().GetCount(), 2);
    const auto& first = dynamic_cast<const CLine&>(host.Manage().GetStrokeList().GetAt(0));
    EXPECT_EQ(first.GetPt(0), CDPoint(100, 80));
    EXPECT_EQ(first.GetPt(1), CDPoint(100, 30)) << "the lower end on the click";
    EXPECT_EQ(first.GetEntName(), "ROPE#φ16#MAIN");
    EXPECT_EQ(com131LowerEnds(), (std::vector<CDPoint>{CDPoint(100, 30), CDPoint(-20, 5)}));
    EXPECT_EQ(Command().GetCT(), 0) << "single placement starts afresh at each click";
    EXPECT_EQ(Command().GetEnBack(), 0);
    EXPECT_EQ(host.Driver().Steps().StepCount(), 2) << "each click one step";
}

// The first click only stores the start and the second places the whole row. Over 50 mm at a 20 mm
// step that makes copies at 0, 20 and 40, or at 5, 25 and 45 when the 10 mm left over is shared
// between both ends.
TEST_F(Com131CommandTest, RowsPlaceCopiesAtTheSpacingAsOneGroup)
{
    const struct {
        int centering;
        std::vector<CDPoint> ends;
    } cases[] = {
        {0, {CDPoint(0, 0), CDPoint(20, 0), CDPoint(40, 0)}},
        {1, {CDPoint(5, 0), CDPoint(25, 0), CDPoint(45, 0)}},
    };
    for (const auto& c : cases) {
        // Ropes from the previous case stay in the drawing after End, so the checks below look
        // only at strokes from this index on.
        const int before = host.Manage().GetStrokeList().GetCount();
        dialog.multiple = 1;
        dialog.centering = c.centering;
        ASSERT_TRUE(host.Driver().Start("CCom131"));
        host.Driver().PressAt(dc, CDPoint(0, 0));
        EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), before) << "the first click fixes the row's start";
        EXPECT_EQ(Command().GetCT(), 1);
        EXPECT_EQ(Command().GetEnBack(), 1);
        std::string guide;
        Command().GetGuideString(guide);
        EXPECT_EQ(guide, strings.Get(61451));
        host.Driver().MoveAt(dc, CDPoint(50, 0));
        ASSERT_TRUE(Command().TempList());
        EXPECT_EQ(Command().TempList()->GetCount(), 3) << "the row follows the cursor";
        host.Driver().PressAt(dc, CDPoint(50, 0));
        EXPECT_EQ(com131LowerEnds(before), c.ends) << "centring " << c.centering;
        const std::vector<int> groups = com131Groups(before);
        ASSERT_EQ(groups.size(), 3u);
        // Comparing the ids with one another is not enough: ropes that were never grouped could
        // share an id too, so the id must also be above 0.
        EXPECT_GT(groups[0], 0);
        EXPECT_TRUE(std::all_of(groups.begin(), groups.end(), [&](int g) { return g == groups[0]; }));
        for (int i = before; i < host.Manage().GetStrokeList().GetCount(); ++i)
            EXPECT_EQ(host.Manage().GetStrokeList().GetAt(i).GetProperty(stroke_property::kLineType), 4)
                << "the host's line type";
        EXPECT_EQ(Command().GetCT(), 0);
        host.Driver().End();
    }
}

TEST_F(Com131CommandTest, BackDropsTheStartedRowAndTheNextClickStartsANewOne)
{
    dialog.multiple = 1;
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    host.Driver().PressAt(dc, CDPoint(100, 100));
    ASSERT_TRUE(host.Driver().Back());
    EXPECT_EQ(Command().GetCT(), 0);
    EXPECT_FALSE(host.Driver().CanBack());
    // If the start at (100, 100) had survived the back step, this click would end a row and place
    // ropes. The empty list shows that it was taken as a new first click.
    host.Driver().PressAt(dc, CDPoint(0, 0));
    EXPECT_TRUE(host.Manage().GetStrokeList().IsEmpty());
    host.Driver().PressAt(dc, CDPoint(0, 30));
    // 30 mm at a 20 mm step: two copies from the new start (0, 0) upwards.
    EXPECT_EQ(com131LowerEnds(), (std::vector<CDPoint>{CDPoint(0, 0), CDPoint(0, 20)}));
}

// The -4.0 case ends after 5 mm, where a valid spacing would give one copy, so a bad spacing has
// to be refused even for a row that short. At 0.2 m the step is 1 mm and 1000 mm would need 1001
// copies, one above the limit.
TEST_F(Com131CommandTest, RefusedRowsSayWhyPlaceNothingAndKeepTheStart)
{
    const struct {
        double interval;
        CDPoint second;
        const char* message;
    } cases[] = {
        {0.0, CDPoint(50, 0), kCom131NoSpacingText},
        {-4.0, CDPoint(5, 0), kCom131NoSpacingText},
        {0.2, CDPoint(1000, 0), kCom131TooManyCopiesText},
    };
    for (const auto& c : cases) {
        dialog.multiple = 1;
        dialog.interval = c.interval;
        ASSERT_TRUE(host.Driver().Start("CCom131"));
        host.Driver().PressAt(dc, CDPoint(0, 0));
        // The same plan serves the image and the click, but a refused row under the cursor merely
        // shows nothing; the message is checked after the click.
        host.Driver().MoveAt(dc, c.second);
        EXPECT_FALSE(Command().TempList()) << "no row under the cursor";
        host.Driver().PressAt(dc, c.second);
        EXPECT_TRUE(host.Manage().GetStrokeList().IsEmpty()) << c.interval;
        ASSERT_FALSE(host.GuideTexts().empty());
        EXPECT_EQ(host.GuideTexts().back(), c.message);
        EXPECT_EQ(Command().GetCT(), 1) << "another second point may do";
        // The start is still held after a refusal. Ending the command drops it, so the next case
        // begins with a first click again.
        host.Driver().End();
    }
    // 999 mm at 1 mm makes 1,000 copies: still placed.
    dialog.interval = 0.2;
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(999, 0));
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), 1000);
}

// With a null element the move makes no temporary list, and the click is ignored without advancing
// the step.
TEST_F(Com131CommandTest, NoElementShowsAndPlacesNothing)
{
    dialog.element.reset();
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    host.Driver().MoveAt(dc, CDPoint(3, 3));
    EXPECT_FALSE(Command().TempList());
    host.Driver().PressAt(dc, CDPoint(3, 3));
    EXPECT_TRUE(host.Manage().GetStrokeList().IsEmpty());
    EXPECT_EQ(Command().GetCT(), 0);
}

// Drawing a line twice in Xor restores what was under it, so images and erasures must pair up: a
// missing erasure leaves a stray line, and one too many draws a ghost. An ordinary move costs two
// lines, one at the old place and one at the new, hence 1, then 3, then 5.
TEST_F(Com131CommandTest, TheImageIsDrawnInXorAndErasedBeforeItMoves)
{
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    host.Driver().MoveAt(dc, CDPoint(0, 0));
    EXPECT_EQ(dc.xorLines, 1);
    EXPECT_EQ(Command().GetMoveStat(), 1);
    host.Driver().MoveAt(dc, CDPoint(5, 0));
    EXPECT_EQ(dc.xorLines, 3) << "erased at the old place, drawn at the new";

    // Over the dialog: given up without a canvas; the next move erases it
    // first.
    dialog.command->EraseTmp();
    EXPECT_EQ(Command().GetMoveStat(), 0);
    host.Driver().MoveAt(dc, CDPoint(9, 0));
    EXPECT_EQ(dc.xorLines, 5);

    // Given up, then the host repainted: nothing is left to erase.
    dialog.command->EraseTmp();
    // A second canvas takes the repaints, so that dc goes on counting only moves and clicks. The
    // repaint must also cancel the pending erasure: the move after it adds one line, 5 to 6, and
    // not two.
    Com131CountingCanvas fresh;
    host.Driver().Repaint(fresh);
    EXPECT_EQ(fresh.xorLines, 0);
    host.Driver().MoveAt(dc, CDPoint(12, 0));
    EXPECT_EQ(dc.xorLines, 6);

    // A repaint while the image stands draws it again; a click erases it and
    // draws the placed rope for good.
    host.Driver().Repaint(fresh);
    EXPECT_EQ(fresh.xorLines, 1);
    host.Driver().PressAt(dc, CDPoint(12, 0));
    EXPECT_EQ(dc.xorLines, 7);
    EXPECT_EQ(dc.finalLines, 1);
}

// The end starts on the dialog's side here: the command asks the host to end it, and ending closes
// and destroys the window. Close must still run once, not once for the dialog and again for the
// end.
TEST_F(Com131CommandTest, ClosingTheDialogEndsTheCommandAndClosesTheWindowOnce)
{
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    ASSERT_TRUE(dialog.command);
    dialog.command->DialogClosed();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(dialog.closes, 1) << "the pages saved once";
    EXPECT_TRUE(dialog.destroyed);
    EXPECT_EQ(host.EndRequests(), 1);
}

// End stands for the Esc key, pressed while a row has its start but no second point. The half-made
// row must leave no stroke, and the window goes through the same single Close as when the dialog
// ends the command.
TEST_F(Com131CommandTest, EscLeavesNothingAndClosesTheWindow)
{
    dialog.multiple = 1;
    ASSERT_TRUE(host.Driver().Start("CCom131"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_TRUE(host.Manage().GetStrokeList().IsEmpty());
    EXPECT_EQ(dialog.closes, 1);
    EXPECT_TRUE(dialog.destroyed);
}

// With no window factory in the state there is nothing to take entries from, so the command must
// not stay running. What Start returns is left open.
TEST_F(Com131CommandTest, WithoutADialogTheCommandEnds)
{
    state->SetRocknetWindows(nullptr);
    host.Driver().Start("CCom131");
    EXPECT_FALSE(host.Driver().IsRunning());
}

// The index is a position in the kind's list of parts, counted from 0, and -1 falls back to the
// first. The kind adds the suffix, so the same grip A is MAIN under kind 3 and SUB under kind 4.
TEST_F(Com131CommandTest, FactoryPartsAreChosenByPositionAndNamedForTheTotals)
{
    ::tarvek::test_support::ScratchDir scratch;
    RocknetLibrary& library = state->Rocknet();
    ASSERT_GT(rocknet_test::InstallFactoryRocknetParts(scratch.path(), library), 0);
    rocknet_test::RocknetFileHost files(registry);
    files.SetProperty(2, 200);
    const struct {
        int kind;
        int index;
        const char* name;
    } cases[] = {
        {3, 0, "グリップ#A（主・吊）#MAIN"},
        {4, 1, "グリップ#B（補助）#SUB"},
        {4, -1, "グリップ#A（主・吊）#SUB"},
        {2, 2, "クロスクリップ#C（端部）#EXT"},
        {7, 0, "支柱"},
    };
    for (const auto& c : cases) {
        std::string message;
        const std::unique_ptr<CBlock> part = CreateCom131Accessory(library, files, c.kind, c.index, 0.0, 1.0, &message);
        ASSERT_TRUE(part) << c.kind << ": " << message;
        EXPECT_EQ(part->GetEntName(), c.name);
    }
    std::string message;
    // Unlike -1, a position past the end of the list is refused, with null and a message.
    EXPECT_FALSE(CreateCom131Accessory(library, files, 5, 3, 0.0, 1.0, &message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(library.tables, RocknetDefaultTables()) << "making parts leaves the tables";
}

// Each range carries its field's label as well as its limits, and the limits are printed with two
// decimals. The origin may be negative, the spacing may not.
TEST(Com131FieldRangeTest, RefusalsNameTheFieldAndItsRange)
{
    EXPECT_EQ(Com131RangeMessage(kCom131SpacingRange), "配置間隔には 0.01 から 9999.99 までの数値を入力してください。");
    EXPECT_EQ(Com131RangeMessage(kCom131OriginRange),
              "原点　左端からには -9999.99 から 9999.99 までの数値を入力してください。");
}

// Runs over every part kind, so a newly added kind is expected to have the general flags until it
// is named here.
TEST(Com131FlagsTest, CentredButBottomCentredForAnchorPostAndTurnbuckle)
{
    for (int k = 0; k < kRocknetPartKinds; ++k)
        EXPECT_EQ(Com131AccessoryFlags(k), k == 5 || k == 7 || k == 8 ? 0x102u : 0x202u) << k;
}

} // namespace
} // namespace tarvek::cad::slope
