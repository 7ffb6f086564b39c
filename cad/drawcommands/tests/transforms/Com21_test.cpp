// The transforms of the selection: copy, move, rotate, rotate copy, mirror
// copy and resize, each entry undone and redone; their guide texts, the
// angle window of the rotations and the resize's ratios dialog as the
// command meets it.
#include "cad/drawcommands/engine/transforms/Com21.h"
#include "cad/drawcommands/engine/transforms/Com22.h"
#include "cad/drawcommands/engine/transforms/Com23.h"
#include "cad/drawcommands/engine/transforms/Com24.h"
#include "cad/drawcommands/engine/transforms/Com51.h"
#include "cad/drawcommands/engine/transforms/Com51Ratios.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// The resize's dialog as a test answers it: the ratios it was opened with
// are kept; OK with `answer`, or Cancel.
class TransformRatioDialogs final : public DrawCommandDialogs {
public:
    MessageSink& Messages() override { return sink; }
    bool RunCom51Dialog(Com51Ratios& ratios) override
    {
        // Counted before the answer is looked at, so a cancelled dialog counts as a run too.
        ++runs;
        // Copied before `ratios` is overwritten below; afterwards the values it was opened with
        // would be lost.
        openedWith = ratios;
        // No answer stands for Cancel, and the caller's ratios are left as they came.
        if (!answer)
            return false;
        ratios = *answer;
        return true;
    }

    RecordingMessageSink sink;
    std::optional<Com51Ratios> answer;
    std::optional<Com51Ratios> openedWith;
    int runs = 0;
};

// An entity of the drawing a row starts with.
struct TransformItem {
    // A text uses only the first of `points` together with `width` and `height`; a line uses all
    // its points and ignores the sizes.
    enum Kind { kLine, kText } kind = kLine;
    std::vector<CDPoint> points;
    int group = 0;
    bool selected = true;
    double width = 0.0;
    double height = 0.0;
};

// Defaults to a selected line in group 1, so that copies show up in groups 2, 3 and so on.
TransformItem transformLine(std::vector<CDPoint> points, int group = 1, bool selected = true)
{
    return {TransformItem::kLine, std::move(points), group, selected};
}

TransformItem transformText(CDPoint at, double width, double height)
{
    return {TransformItem::kText, {at}, 1, true, width, height};
}

// A line or a text as the rows write it, with its group and, when asked
// for, its selection.
std::string transformDescribe(const CStroke& s, bool withSelection)
{
    std::string out;
    if (const auto* t = dynamic_cast<const CText*>(&s))
        out = "text " + RecordingCanvas::P(t->GetOrg()) + " w" + RecordingCanvas::N(t->GetWidth()) + " h" +
              RecordingCanvas::N(t->GetHeight());
    else
        out = Describe(s);
    out += " g" + std::to_string(s.GetGroupID());
    // The selection is written only on request: the comparisons around undo and redo leave it out
    // and look at places, sizes and groups alone.
    if (withSelection && s.GetSnap() != 0)
        out += " sel";
    return out;
}

// A bench whose drawing is filled from a row's items and whose dialogs are answered by the test.
// The public constructor makes the dialogs and passes them to the private one, because the base
// Bench is built before the member `dialogs` and needs them already.
class TransformBench : public Bench {
public:
    explicit TransformBench(const std::vector<TransformItem>& items)
        : TransformBench(items, std::make_shared<TransformRatioDialogs>())
    {
    }

    Figures Drawing(bool withSelection = true)
    {
        return LiveAs([withSelection](const CStroke& s) { return transformDescribe(s, withSelection); });
    }

    std::shared_ptr<TransformRatioDialogs> dialogs;

private:
    TransformBench(const std::vector<TransformItem>& items, const std::shared_ptr<TransformRatioDialogs>& fakes)
        : Bench(fakes), dialogs(fakes)
    {
        for (const TransformItem& item : items) {
            std::unique_ptr<CStroke> s;
            if (item.kind == TransformItem::kText) {
                // A text item needs at least one point, which becomes the text's origin.
                s = std::make_unique<CText>("字", item.points[0], item.width, item.height, 0.0, 0.0, 0);
            } else {
                auto line = std::make_unique<CLine>();
                for (const CDPoint& p : item.points)
                    line->AddPt(p);
                s = std::move(line);
            }
            s->SetGroupID(item.group);
            // `s` is empty after the move, so the selection is set on the stroke the drawing now
            // holds.
            CStroke& held = host->Manage().AddTail(std::move(s));
            held.SetSnap(item.selected ? 1 : 0);
        }
    }
};

// A starting drawing, the steps and what they must leave behind. `expected` is in the order of the
// drawing's list, and `ratios` left empty means that the resize's dialog is cancelled.
struct TransformRow {
    const char* name;
    const char* className;
    std::vector<TransformItem> drawing;
    std::vector<Step> steps;
    Figures expected;
    // The command still running after the steps, and its counter then.
    bool running;
    // Compared only when `running` is true; rows whose command has ended carry a 0 there.
    int counterAfter;
    // How many entries (undo steps) the steps made.
    int entries;
    std::optional<Com51Ratios> ratios = std::nullopt;
};

// The ratios as the dialog would hold them. With `sameRatio` set, `y` is kept but not used.
Com51Ratios transformRatios(double x, double y, int sameRatio, int textSize)
{
    Com51Ratios r;
    r.xRatio = x;
    r.yRatio = y;
    r.sameRatio = sameRatio;
    r.textSize = textSize;
    return r;
}

// Every row is checked three ways: the drawing after the steps, the drawing after undoing all
// entries, and the drawing after redoing them all.
TEST(TransformTest, EachCommandTransformsTheSelectionAndEachEntryIsUndoneAndRedone)
{
    const TransformItem a = transformLine({{0, 0}, {10, 0}});
    // Not selected, so no command may touch it. In the move row it comes first in the result
    // although it was added second: the moved line is placed anew at the end of the list.
    const TransformItem other = transformLine({{0, 5}, {0, 10}}, 0, false);
    // Lies on the x axis away from the centre (0, 0), so a turn by 90 degrees takes its ends from
    // (10, 0) and (20, 0) to (0, 10) and (0, 20).
    const TransformItem right = transformLine({{10, 0}, {20, 0}});
    // Copies are measured from the one base point: the second press at (20, 0) gives x 20 to 30,
    // not a shift added to the first copy. The move takes a new base each time: +(10, 5), then
    // from (10, 5) to (10, 10), +(0, 5). A resize puts each point at destination + ratio * (point
    // - base): with base (10, 0), destination (30, 0) and ratio 2, (20, 5) goes to (50, 10). In
    // the rotate copy the counter keeps rising: one copy leaves it at 3, two at 4.
    const TransformRow rows[] = {
        {"copy: base (0, 0), then (10, 5) and (20, 0); two copies in groups of their own, the sources stay",
         "CCom21",
         {a, other},
         {Press(0, 0), Move(5, 5), Press(10, 5), Move(15, 3), Press(20, 0)},
         {"line (0.000,0.000) (10.000,0.000) g1 sel", "line (0.000,5.000) (0.000,10.000) g0",
          "line (10.000,5.000) (20.000,5.000) g2", "line (20.000,0.000) (30.000,0.000) g3"},
         true,
         1,
         2},
        {"copy: without a selection a press asks for one and changes nothing",
         "CCom21",
         {transformLine({{0, 0}, {10, 0}}, 1, false)},
         {Press(0, 0), Press(10, 5)},
         {"line (0.000,0.000) (10.000,0.000) g1"},
         true,
         0,
         0},
        {"move: the moved entities stay selected and two more presses move them again",
         "CCom22",
         {a, other},
         {Press(0, 0), Move(4, 4), Press(10, 5), Press(10, 5), Press(10, 10)},
         {"line (0.000,5.000) (0.000,10.000) g0", "line (10.000,10.000) (20.000,10.000) g1 sel"},
         true,
         0,
         2},
        {"rotate: 90 typed at the turn gives the +y direction from the centre and enters at once",
         "CCom23",
         {right},
         {Press(0, 0), Press(10, 0), Move(3, 7), Type(90)},
         {"line (0.000,10.000) (0.000,20.000) g1 sel"},
         true,
         0,
         1},
        {"rotate: pressed turn, a quarter turn clockwise",
         "CCom23",
         {right},
         {Press(0, 0), Press(10, 0), Move(5, -5), Press(0, -5)},
         {"line (0.000,-10.000) (0.000,-20.000) g1 sel"},
         true,
         0,
         1},
        // Changed: a typed angle before the centre is ignored (it became a
        // press 100 mm above the old centre, which then was the centre).
        {"rotate: an angle typed before the centre is ignored",
         "CCom23",
         {right},
         {Type(90), Press(0, 0), Press(10, 0), Press(0, 10)},
         {"line (0.000,10.000) (0.000,20.000) g1 sel"},
         true,
         0,
         1},
        {"rotate: a reference pressed on the centre is ignored",
         "CCom23",
         {right},
         {Press(0, 0), Press(0, 0)},
         {"line (10.000,0.000) (20.000,0.000) g1 sel"},
         true,
         1,
         0},
        {"rotate copy: each press and typed angle adds a turned copy in groups of its own",
         "CCom24",
         {right},
         {Press(0, 0), Press(10, 0), Move(0, 8), Press(0, 10), Type(180)},
         {"line (10.000,0.000) (20.000,0.000) g1 sel", "line (0.000,10.000) (0.000,20.000) g2",
          "line (-10.000,0.000) (-20.000,0.000) g3"},
         true,
         4,
         2},
        // Changed: as for the rotation.
        {"rotate copy: an angle typed before the centre is ignored",
         "CCom24",
         {right},
         {Type(45), Press(0, 0), Press(10, 0), Press(0, 10)},
         {"line (10.000,0.000) (20.000,0.000) g1 sel", "line (0.000,10.000) (0.000,20.000) g2"},
         true,
         3,
         1},
        {"mirror copy: one mirrored copy on the axis, the command ends",
         "CCom25",
         {transformLine({{10, 0}, {20, 5}})},
         {Press(0, 0), Move(0, 4), Press(0, 10)},
         {"line (10.000,0.000) (20.000,5.000) g1 sel", "line (-10.000,0.000) (-20.000,5.000) g2"},
         false,
         0,
         1},
        // Changed: an axis without length is no mirror (it failed the
        // command).
        {"mirror copy: an axis end on its start is ignored",
         "CCom25",
         {transformLine({{10, 0}, {20, 5}})},
         {Press(0, 0), Press(0, 0)},
         {"line (10.000,0.000) (20.000,5.000) g1 sel"},
         true,
         1,
         0},
        {"resize: with the same ratio set the X ratio serves both axes, whatever Y holds",
         "CCom51",
         {transformLine({{10, 0}, {20, 5}})},
         {Move(1, 1), Press(10, 0), Move(20, 0), Press(30, 0)},
         {"line (30.000,0.000) (50.000,10.000) g1 sel"},
         false,
         0,
         1,
         transformRatios(2, 0.5, 1, 1)},
        {"resize: X 2 and Y 0.5 double widths and halve heights about the base point",
         "CCom51",
         {transformLine({{10, 0}, {20, 4}})},
         {Press(10, 0), Press(10, 0)},
         {"line (10.000,0.000) (30.000,2.000) g1 sel"},
         false,
         0,
         1,
         transformRatios(2, 0.5, 0, 1)},
        {"resize: with the text size cleared a text keeps its size, its place scales",
         "CCom51",
         {transformText({5, 5}, 2, 3)},
         {Press(0, 0), Press(0, 0)},
         {"text (10.000,10.000) w2.000 h3.000 g1 sel"},
         false,
         0,
         1,
         transformRatios(2, 2, 1, 0)},
        {"resize: with the text size set the text's size follows",
         "CCom51",
         {transformText({5, 5}, 2, 3)},
         {Press(0, 0), Press(0, 0)},
         {"text (10.000,10.000) w4.000 h6.000 g1 sel"},
         false,
         0,
         1,
         transformRatios(2, 2, 1, 1)},
        {"resize: the dialog cancelled ends the command without change",
         "CCom51",
         {right},
         {Press(0, 0), Press(10, 0)},
         {"line (10.000,0.000) (20.000,0.000) g1 sel"},
         false,
         0,
         0},
    };
    for (const TransformRow& row : rows) {
        SCOPED_TRACE(row.name);
        TransformBench bench(row.drawing);
        // Set before the start, since the resize asks for its ratios while the steps run. The
        // other commands never look at it.
        bench.dialogs->answer = row.ratios;
        // Taken without the selection, as are the comparisons after undo and redo.
        const Figures before = bench.Drawing(false);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Drawing(), row.expected);
        // The resize tells the host of what it placed, and only then.
        const auto& commands = bench.host->Commands();
        // Rows of other commands must send no 1156 at all, and the cancelled resize has 0 entries
        // and so sends none either.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), 1156),
                  std::string(row.className) == "CCom51" ? row.entries : 0);
        // Stops the row here on a mismatch, because Running() is used next.
        ASSERT_EQ(bench.Driver().IsRunning(), row.running);
        if (row.running) {
            EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        }
        // The command is ended first, so that counting the steps and undoing them does not depend
        // on a run still under way.
        bench.Driver().End();
        const Figures after = bench.Drawing(false);
        EXPECT_EQ(bench.Driver().Steps().StepCount(), row.entries);
        // Undo returns false once nothing is left, so the loop takes back every entry; a row with
        // two entries has to reach its starting drawing.
        while (bench.Driver().Undo()) {
        }
        EXPECT_EQ(bench.Drawing(false), before);
        while (bench.Driver().Redo()) {
        }
        // The end state must come back exactly, including the groups the copies were given.
        EXPECT_EQ(bench.Drawing(false), after);
    }
}

// Follows one resize from a start without a selection, through the confirmed pick and the dialog,
// to the placed result, with the guide text checked at each stage.
TEST(TransformTest, AResizeWithoutASelectionAsksForRatiosOnlyOnceOneIsConfirmed)
{
    TransformBench bench({transformLine({{10, 0}, {20, 4}}, 1, false)});
    // The same ratio: 3 across and up.
    bench.dialogs->answer = transformRatios(3, 1, 1, 1);
    ASSERT_TRUE(bench.Driver().Start("CCom51"));
    // The command is running but waits for a selection.
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideResizeSelect));
    bench.Run({Move(1, 1)});
    EXPECT_EQ(bench.dialogs->runs, 0) << "no ratios for nothing";

    // The box from (0, -1) to (30, 5) holds the whole line. Setting the pick does not go through
    // the command; SelectEnter below is what tells it that the selection is complete.
    for (CStroke* s : bench.host->Manage().QueryBox(CVect(CDPoint(0, -1), CDPoint(30, 5))))
        s->SetSnap(1);
    ASSERT_TRUE(bench.Driver().SelectEnter());
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideResizeRatios));
    // The confirmation only changes the guide text; the dialog opens with this next move.
    bench.Run({Move(2, 2)});
    ASSERT_EQ(bench.dialogs->runs, 1);
    // Every use opens on the dialog's defaults.
    ASSERT_TRUE(bench.dialogs->openedWith.has_value());
    EXPECT_EQ(bench.dialogs->openedWith->xRatio, 1.0);
    EXPECT_EQ(bench.dialogs->openedWith->yRatio, 1.0);
    EXPECT_EQ(bench.dialogs->openedWith->textSize, 1);
    EXPECT_EQ(bench.dialogs->openedWith->sameRatio, 1);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideResizeBase));
    bench.Run({Press(10, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideResizeDestination));
    bench.Run({Move(5, 5), Press(0, 0)});
    // Base (10, 0) goes to (0, 0), and (20, 4), which lies (10, 4) from the base, goes to 3 * (10,
    // 4) = (30, 12). The held Y ratio of 1 would have given a height of 4.
    EXPECT_EQ(bench.Drawing(), (Figures{"line (0.000,0.000) (30.000,12.000) g1 sel"}));
    EXPECT_FALSE(bench.Driver().IsRunning());
    // The later moves and presses of the same run must not open the dialog again.
    EXPECT_EQ(bench.dialogs->runs, 1);
    // The order counts too: 1156 comes last, after the result is placed.
    EXPECT_EQ(bench.host->Commands(), (std::vector<int>{32853, 1156}));
}

// The window shows the cursor's direction from the centre, measured from the x axis, while the
// turn itself is measured from the reference. The test uses a reference that points up so that the
// two differ.
TEST(TransformTest, TheRotationsAngleWindowShowsTheCursorsOwnDirection)
{
    TransformBench bench({transformLine({{10, 0}, {20, 0}})});
    ASSERT_TRUE(bench.Driver().Start("CCom23"));
    // The window is made at the start but stays hidden until the reference is pressed.
    ASSERT_EQ(bench.host->SizeInputs().size(), 1U);
    // Held by reference, so the checks further down see what the command has changed in the record
    // since.
    const SizeInputRecord& window = *bench.host->SizeInputs()[0];
    EXPECT_EQ(window.caption, "角度");
    EXPECT_FALSE(window.shown);
    bench.Run({Press(0, 0), Move(0, 5)});
    EXPECT_FALSE(window.shown);
    EXPECT_TRUE(window.shownValues.empty()) << "no turn yet";
    bench.Run({Press(0, 10)});
    EXPECT_TRUE(window.shown);
    EXPECT_EQ(window.enableCombo, 0);
    // The reference points up; the cursor to the left is 180 degrees from
    // the x axis though it turns the reference by a quarter.
    bench.Run({Move(-10, 0)});
    ASSERT_FALSE(window.shownValues.empty());
    // Degrees from the files' own pi, 3.141592654.
    EXPECT_NEAR(window.shownValues.back(), 180.0, 1e-6);
    const auto* rotate = dynamic_cast<const CCom23*>(bench.Driver().Running());
    ASSERT_NE(rotate, nullptr);
    // The reference lies at 90 degrees and the cursor at 180, so the turn is 90 degrees, a half
    // pi, while the window reads 180.
    EXPECT_NEAR(rotate->RotationAngle(), 1.5707963267948966, 1e-12);
    bench.Run({Press(-10, 0)});
    // The press that enters the turn hides the window again.
    EXPECT_FALSE(window.shown);
    EXPECT_EQ(bench.Drawing(), (Figures{"line (0.000,10.000) (0.000,20.000) g1 sel"}));

    // A typed angle presses on no canvas: the view is painted again. Not
    // before the centre, where it is ignored.
    EXPECT_EQ(bench.host->Repaints(), 0);
    // The entry put the command back before its centre, so this angle is ignored and nothing is
    // repainted.
    bench.Run({Type(45)});
    EXPECT_EQ(bench.host->Repaints(), 0);
    // With the centre set a typed angle is taken even though no reference has been pressed, and it
    // brings one repaint.
    bench.Run({Press(0, 0), Type(0)});
    EXPECT_EQ(bench.host->Repaints(), 1);
}

// Checks the guide text for each stage of the commands, from a start without a selection on.
TEST(TransformTest, GuideTextsFollowTheSelectionAndTheCounter)
{
    struct Row {
        const char* className;
        bool selected;
        std::vector<Step> steps;
        int guide;
    };
    // After an entry the copy keeps asking for a destination, while the move goes back from 33043
    // to 33042 and asks for a base again. The rotate copy still shows its turn text after two
    // copies.
    const Row rows[] = {
        {"CCom21", false, {}, kGuideCopySelect},
        {"CCom21", true, {}, kGuideCopyBase},
        {"CCom21", true, {Press(0, 0)}, kGuideCopyDestination},
        {"CCom21", true, {Press(0, 0), Press(5, 5)}, kGuideCopyDestination},
        {"CCom22", true, {Press(0, 0)}, 33043},
        {"CCom22", true, {Press(0, 0), Press(5, 5)}, 33042},
        {"CCom23", false, {}, kGuideRotateSelect},
        {"CCom23", true, {}, kGuideRotateCentre},
        {"CCom23", true, {Press(0, 0)}, kGuideRotateReference},
        {"CCom23", true, {Press(0, 0), Press(5, 0)}, kGuideRotateTurn},
        {"CCom24", true, {Press(0, 0), Press(5, 0), Press(0, 5), Press(-5, 0)}, 33051},
        {"CCom25", false, {}, 33052},
        {"CCom25", true, {}, 33053},
        {"CCom25", true, {Press(0, 0)}, 33054},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.className) + " " + std::to_string(row.guide));
        // The one line is selected or not as the row says; without a selection the commands show
        // their text asking for one.
        TransformBench bench({transformLine({{10, 0}, {20, 0}}, 1, row.selected)});
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Guide(), bench.strings.Get(row.guide));
    }
}

// The band is drawn in XOR, so drawing the same figure a second time removes it. The test counts
// those drawings to see that each one is matched.
TEST(TransformTest, TheBandShowsTheCopyAtTheCursorAndAPressTakesItAway)
{
    TransformBench bench({transformLine({{0, 0}, {10, 0}})});
    ASSERT_TRUE(bench.Driver().Start("CCom21"));
    bench.Run({Press(0, 0)});
    // Drops what the press drew, so the counts start with the move.
    bench.dc.calls.clear();
    bench.Run({Move(5, 5)});
    // The calls are not cleared between the checks, so the counts add up: 1 for the move, 2 with
    // the repaint, 3 with the erasing. The copy placed at (20, 0) has other coordinates and is not
    // counted.
    const auto drawnAtCursor = [&] {
        int n = 0;
        for (const std::string& call : bench.dc.calls)
            n += call == "polyline (5.000,5.000) (15.000,5.000)" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(drawnAtCursor(), 1) << ::testing::PrintToString(bench.dc.calls);
    // A repaint took it away: drawn again, so that the press's erasing
    // finds it.
    bench.Driver().Repaint(bench.dc);
    EXPECT_EQ(drawnAtCursor(), 2);
    // The press erases the band (drawn once more in XOR) before the copy.
    bench.Run({Press(20, 0)});
    EXPECT_EQ(drawnAtCursor(), 3);
    // No band is left that a later move would try to erase; doing so would draw a stray figure in
    // XOR.
    EXPECT_EQ(bench.Driver().Running()->GetMoveStat(), 0);
}

// A turn whose copies could not come into the drawing (a point turned past
// the range of numbers) fails as a whole: the sources it erased come back.
TEST(TransformTest, ATurnWhoseCopiesCannotBePlacedKeepsItsSources)
{
    // Turned by 45 degrees the end's x becomes 1.5e308 * 1.414..., about 2.12e308, which is above
    // the largest double of about 1.80e308 and so overflows to infinity.
    TransformBench bench({transformLine({{0, 0}, {1.5e308, -1.5e308}})});
    ASSERT_TRUE(bench.Driver().Start("CCom23"));
    // The reference lies on the x axis, so the typed 45 is also the angle of the turn.
    bench.Run({Press(0, 0), Press(10, 0), Type(45)});
    bench.Driver().End();
    int live = 0;
    for (const CStroke& s : bench.host->Manage().GetStrokeList()) {
        // The loop looks at every stroke in the list, erased ones too, so neither an erased source
        // nor a leftover copy may remain.
        ASSERT_FALSE(CObjManage::IsErased(s));
        // The source comes back with its exact coordinate, not one turned and turned back.
        EXPECT_EQ(dynamic_cast<const CLine&>(s).GetPt(1).x, 1.5e308);
        ++live;
    }
    EXPECT_EQ(live, 1);
    // A failed turn leaves no step, as an undo would have nothing to take back.
    EXPECT_FALSE(bench.Driver().Steps().CanUndo());
}

// Pins down which command derives from which, since a derived command takes over its base's
// handling: CCom24 builds on CCom23, CCom51 on CCom22, and all six on CCom21. It also checks the
// flags they share and their captions.
TEST(TransformTest, TheFamilysBasesAndFlags)
{
    HostStrings strings;
    CommandRegistry registry;
    RegisterDrawCommands(registry, strings, std::make_shared<DrawCommandsState>());
    struct Row {
        const char* className;
        bool fromCopy;
        bool fromMove;
        bool fromRotate;
    };
    const Row rows[] = {
        {"CCom21", true, false, false}, {"CCom22", true, true, false},  {"CCom23", true, false, true},
        {"CCom24", true, false, true},  {"CCom25", true, false, false}, {"CCom51", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        const std::unique_ptr<CComBase> command = registry.Create(row.className);
        // The casts below would accept a null pointer and merely give null, but the calls after
        // them need a command.
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(dynamic_cast<CCom21*>(command.get()) != nullptr, row.fromCopy);
        EXPECT_EQ(dynamic_cast<CCom22*>(command.get()) != nullptr, row.fromMove);
        EXPECT_EQ(dynamic_cast<CCom23*>(command.get()) != nullptr, row.fromRotate);
        EXPECT_EQ(command->IsEnAutoSet(), 1);
        EXPECT_EQ(command->IsEnPreConv(), 1);
        EXPECT_EQ(command->MemorizePoint(), 1);
        EXPECT_EQ(command->GetComCaption(), DrawCommandCaption(row.className));
    }
    // The rows test only for the three bases, so they could not tell a plain CCom23 registered
    // under CCom24's name from the real one.
    EXPECT_NE(dynamic_cast<CCom24*>(registry.Create("CCom24").get()), nullptr);
}

// Checks the ratios apart from the command: their defaults, the same-ratio rule, reading them from
// text and the check of the whole set.
TEST(TransformRatiosTest, TheSameRatioRuleAndTheRanges)
{
    // A fresh set changes nothing: both ratios are 1. The Y field is disabled because the same
    // ratio is set from the start.
    Com51Ratios fresh;
    EXPECT_EQ(fresh.X(), 1.0);
    EXPECT_EQ(fresh.Y(), 1.0);
    EXPECT_EQ(fresh.TextSize(), 1);
    EXPECT_FALSE(fresh.YEnabled());

    struct Row {
        double x;
        double y;
        int same;
        double expectedY;
        bool yEnabled;
    };
    // With the same ratio set, Y() returns the X ratio 2 although 0.5 is held; cleared, the held
    // value counts. The last row uses the two ends of the range at once.
    const Row rows[] = {
        {2.0, 0.5, 1, 2.0, false},
        {2.0, 0.5, 0, 0.5, true},
        {0.01, 100.0, 0, 100.0, true},
    };
    for (const Row& row : rows) {
        const Com51Ratios r = transformRatios(row.x, row.y, row.same, 1);
        EXPECT_EQ(r.Y(), row.expectedY);
        EXPECT_EQ(r.YEnabled(), row.yEnabled);
    }

    struct ReadRow {
        const char* text;
        bool accepted;
        double value;
    };
    // The ends 0.01 and 100 are accepted, and so are surrounding blanks, a plus sign and an
    // exponent; an empty text, trailing letters and "nan" are not. The last needs care, as every
    // comparison with a NaN is false and a test for "below 0.01 or above 100" alone would let it
    // through.
    const ReadRow reads[] = {
        {"2", true, 2.0}, {" 0.01 ", true, 0.01}, {"+100", true, 100.0}, {"100.5", false, 7.0}, {"0.009", false, 7.0},
        {"", false, 7.0}, {"2x", false, 7.0},     {"nan", false, 7.0},   {"-1", false, 7.0},    {"1e1", true, 10.0},
    };
    for (const ReadRow& row : reads) {
        SCOPED_TRACE(row.text);
        // 7 is the value from before the reading. A refused text must leave it as it was, which is
        // why the refused rows expect 7.
        double ratio = 7.0;
        const std::string message = Com51ReadRatio(kCom51XLabel, row.text, ratio);
        // An empty message means accepted; any other is the text for the user and starts with the
        // label passed in.
        EXPECT_EQ(message.empty(), row.accepted);
        EXPECT_EQ(ratio, row.value);
        if (!row.accepted) {
            EXPECT_EQ(message, "X （横） には 0.01 から 100 までの数値を入力してください。");
        }
    }

    // A Y ratio out of range counts only while it is used.
    EXPECT_EQ(Com51CheckRatios(transformRatios(2, 500, 1, 1)), "");
    // The same 500 is refused once the same ratio is cleared, as Y is then used.
    EXPECT_EQ(Com51CheckRatios(transformRatios(2, 500, 0, 1)),
              "Y （縦） には 0.01 から 100 までの数値を入力してください。");
    // An X ratio of 0 lies below 0.01, and the message names X.
    EXPECT_EQ(Com51CheckRatios(transformRatios(0, 1, 0, 1)),
              "X （横） には 0.01 から 100 までの数値を入力してください。");
    // Written without trailing zeros.
    EXPECT_EQ(Com51RatioText(0.5), "0.5");
}

} // namespace
} // namespace tarvek::cad::draw
