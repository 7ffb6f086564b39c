// The dimension commands: along a polyline, of an arc, a radius, an angle,
// and the three linear ones with their divisions.
#include "cad/drawcommands/engine/dimensions/Com36.h"
#include "cad/drawcommands/engine/dimensions/Com37.h"
#include "cad/drawcommands/engine/dimensions/Com38.h"
#include "cad/drawcommands/engine/dimensions/Com39.h"
#include "cad/drawcommands/engine/dimensions/Com41.h"

#include "cad/drawcommands/tests/FigureTestKit.h"
#include "platform/cadcore/SizeObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// A dimension as a short text: its kind, its defining points and its
// value text; other entities as the figure kit writes them.
std::string sizeDimsDescribe(const CStroke& s)
{
    // The cast gives null for a stroke that is no dimension, such as the polyline or arc put in
    // beforehand; those get the figure kit's text.
    const auto* size = dynamic_cast<const CSizeObj*>(&s);
    if (!size)
        return Describe(s);
    std::string out;
    // The kinds with a class of their own are tried first, and what remains is called "size", the
    // word the linear dimensions' rows expect.
    if (dynamic_cast<const CSizeJntLine*>(size))
        out = "chain";
    else if (dynamic_cast<const CSizeAngle*>(size))
        out = "angle";
    else if (dynamic_cast<const CSizeArc*>(size))
        out = "arc size";
    else if (dynamic_cast<const CSizeRadius*>(size))
        out = "radius";
    else
        out = "size";
    // The points come in the order the object holds them. For a linear dimension these are the two
    // ends of its line, then the two measured points.
    for (const CDPoint& p : size->GetPoints())
        out += " " + RecordingCanvas::P(p);
    return out + " " + size->GetText().GetString();
}

// The drawing as texts in list order. Strokes marked as erased can still stand in the list and are
// left out, so the result is what a user would see.
std::vector<std::string> sizeDimsLive(Bench& bench)
{
    std::vector<std::string> out;
    for (const CStroke& s : bench.host->Manage().GetStrokeList())
        if (!CObjManage::IsErased(s))
            out.push_back(sizeDimsDescribe(s));
    return out;
}

// What the drawing holds before the command runs.
enum class SizeDimsSource { kNone, kPolyline, kSquare, kArc, kCircle };

// Puts the figure to be picked straight into the drawing, without a command, before the tested
// command starts.
void sizeDimsPut(Bench& bench, SizeDimsSource source)
{
    switch (source) {
    case SizeDimsSource::kNone:
        return;
    // Three vertices on the x axis with sides of 10 and 20, so a dimension along the whole line
    // reads 30 and must keep the vertex in between.
    case SizeDimsSource::kPolyline: {
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(30, 0)})
            line->AddPt(p);
        bench.host->Manage().AddTail(std::move(line));
        return;
    }
    case SizeDimsSource::kSquare: {
        auto line = std::make_unique<CLine>();
        for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
            line->AddPt(p);
        // The first vertex is not repeated; only this flag makes the side from (0, 10) back to (0,
        // 0).
        line->SetClosed(true);
        bench.host->Manage().AddTail(std::move(line));
        return;
    }
    case SizeDimsSource::kArc:
    case SizeDimsSource::kCircle: {
        // The circle gets the same angles 0 to pi/2 as the arc, so the flag alone tells them
        // apart: 1 for an arc, 0 for a whole circle.
        const int flag = source == SizeDimsSource::kArc ? 1 : 0;
        auto arc = std::make_unique<CArc>(CDPoint(0, 0), 10.0, flag, 0.0, std::numbers::pi / 2.0);
        // The points are worked out before the hand-over, because the move below leaves the
        // pointer empty.
        arc->Calc3Points();
        bench.host->Manage().AddTail(std::move(arc));
        return;
    }
    }
}

// These texts must match what sizeDimsPut builds, number for number; 1.571 is pi/2 to three
// decimals.
const char* const kSizeDimsPolyline = "line (0.000,0.000) (10.000,0.000) (30.000,0.000)";
const char* const kSizeDimsArc = "arc (0.000,0.000) r10.000 f1 0.000..1.571";

// One run of a dimension command on a prepared drawing. The expected list includes the source
// figure, since the dimension is added beside it and does not replace it.
struct SizeDimsRow {
    const char* name;
    const char* className;
    SizeDimsSource source;
    std::vector<Step> steps;
    // The point counter once the steps ran.
    int counterAfter;
    // The drawing once the command ended; an entry is undone to the
    // drawing before and redone to this.
    Figures expected;
};

// Runs each row on its own bench: source, steps, counter, end of the command, and then undo and
// redo where the drawing changed. A failed ASSERT leaves this function, so the rows after it are
// not run.
void runSizeDimsRows(std::span<const SizeDimsRow> rows)
{
    for (const SizeDimsRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        sizeDimsPut(bench, row.source);
        // Taken after the source is in place, so that undo is expected to lead back to the source
        // figure and not to an empty drawing.
        const Figures before = sizeDimsLive(bench);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        // The counter belongs to the running command, so it is read before the driver ends that
        // command.
        EXPECT_EQ(bench.Driver().Running()->GetCT(), row.counterAfter);
        bench.Driver().End();
        EXPECT_EQ(sizeDimsLive(bench), row.expected);
        // A row that enters nothing has no step to undo, and its check is complete here.
        if (row.expected == before)
            continue;
        // A single undo must take back the whole entry, even where a divided line put several
        // dimensions into the drawing.
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(sizeDimsLive(bench), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(sizeDimsLive(bench), row.expected);
    }
}

// The third press sets only where the dimension line lies; the two measured points stay as
// pressed. CCom41 draws the line level through the cursor and measures along x, CCom42 draws it
// upright and measures along y, and CCom43 keeps the direction of the pair.
TEST(SizeDimsTest, TheLinearDimensionsPlaceTheirLineForTheCursor)
{
    // In the slanting row the pair runs along (0.6, 0.8), so its left-hand normal is (-0.8, 0.6).
    // The cursor (-8, 6) is 10 times that normal, and both ends shift by (-8, 6): (0, 0) to (-8,
    // 6) and (30, 40) to (22, 46). The value is the pair's distance, 50.
    const SizeDimsRow rows[] = {
        {"vertical: A (0, 0), B (30, 40), cursor (10, 100)",
         "CCom41",
         SizeDimsSource::kNone,
         {Press(0, 0), Move(30, 40), Press(30, 40), Move(10, 100), Press(10, 100), Entry()},
         0,
         {"size (0.000,100.000) (30.000,100.000) (0.000,0.000) (30.000,40.000) 30"}},
        {"horizontal: the same input",
         "CCom42",
         SizeDimsSource::kNone,
         {Press(0, 0), Move(30, 40), Press(30, 40), Move(10, 100), Press(10, 100), Entry()},
         0,
         {"size (10.000,0.000) (10.000,40.000) (0.000,0.000) (30.000,40.000) 40"}},
        {"parallel: A (0, 0), B (10, 0), cursor (5, 7)",
         "CCom43",
         SizeDimsSource::kNone,
         {Press(0, 0), Move(10, 0), Press(10, 0), Move(5, 7), Press(5, 7), Entry()},
         0,
         {"size (0.000,7.000) (10.000,7.000) (0.000,0.000) (10.000,0.000) 10"}},
        {"parallel to a slanting pair: A (0, 0), B (30, 40), cursor (-8, 6) lies 10 to its left",
         "CCom43",
         SizeDimsSource::kNone,
         {Press(0, 0), Press(30, 40), Move(-8, 6), Press(-8, 6), Entry()},
         0,
         {"size (-8.000,6.000) (22.000,46.000) (0.000,0.000) (30.000,40.000) 50"}},
        {"the line goes where the third press is, without a move before it",
         "CCom41",
         SizeDimsSource::kNone,
         {Press(0, 0), Press(30, 40), Press(10, 100), Entry()},
         0,
         {"size (0.000,100.000) (30.000,100.000) (0.000,0.000) (30.000,40.000) 30"}},
        {"a second press on A is ignored", "CCom41", SizeDimsSource::kNone, {Press(0, 0), Press(0, 0)}, 1, {}},
        {"the entry is not offered before the line is placed",
         "CCom41",
         SizeDimsSource::kNone,
         {Press(0, 0), Press(30, 40), Move(10, 100), Entry()},
         2,
         {}},
    };
    runSizeDimsRows(rows);
}

// Once the line is placed, each further press is projected onto it, and the foot either splits a
// piece or adds one beyond an end. All pieces go to the drawing together with the one entry.
TEST(SizeDimsTest, PressesAfterThePlacedLineDivideIt)
{
    // The common start: a line from (0, 100) to (30, 100) with a value of 30, and the counter at
    // 3.
    const std::vector<Step> placed = {Press(0, 0), Press(30, 40), Move(10, 100), Press(10, 100)};
    // Works on a copy, so no row's extra steps reach another row.
    auto with = [&placed](std::vector<Step> more) {
        std::vector<Step> steps = placed;
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    // The press at (10, 50) has its foot at (10, 100) and splits 30 into 10 and 20, both pieces
    // sharing (10, 50) as a measured point. A press at (45, 60) then adds 45 - 30 = 15 after the
    // last end, and one at (-5, 50) on the undivided line adds 5 before the start, listed after
    // the first piece. The press at (10, 20) meets the foot (10, 100) again, so the counter stays
    // at 4.
    const SizeDimsRow rows[] = {
        {"a press above (10, 100) divides the line there",
         "CCom41",
         SizeDimsSource::kNone,
         with({Move(10, 50), Press(10, 50), Entry()}),
         0,
         {"size (0.000,100.000) (10.000,100.000) (0.000,0.000) (10.000,50.000) 10",
          "size (10.000,100.000) (30.000,100.000) (10.000,50.000) (30.000,40.000) 20"}},
        {"beyond the chain's end the piece with the nearest end runs on to the foot",
         "CCom41",
         SizeDimsSource::kNone,
         with({Press(10, 50), Press(45, 60), Entry()}),
         0,
         {"size (0.000,100.000) (10.000,100.000) (0.000,0.000) (10.000,50.000) 10",
          "size (10.000,100.000) (30.000,100.000) (10.000,50.000) (30.000,40.000) 20",
          "size (30.000,100.000) (45.000,100.000) (30.000,40.000) (45.000,60.000) 15"}},
        {"before the chain's start the first piece is continued backwards",
         "CCom41",
         SizeDimsSource::kNone,
         with({Press(-5, 50), Entry()}),
         0,
         {"size (0.000,100.000) (30.000,100.000) (0.000,0.000) (30.000,40.000) 30",
          "size (-5.000,100.000) (0.000,100.000) (-5.000,50.000) (0.000,0.000) 5"}},
        // Changed: a foot on a division point would make a piece of no
        // length; the press is ignored.
        {"a press whose foot is a division point is ignored",
         "CCom41",
         SizeDimsSource::kNone,
         with({Press(10, 50), Press(10, 20)}),
         4,
         {}},
        {"the counter grows by one a division", "CCom41", SizeDimsSource::kNone, with({Press(10, 50)}), 4, {}},
    };
    runSizeDimsRows(rows);
}

// These commands enter the dimension with their last press, so the rows need no entry step. CCom36
// and CCom37 begin by picking a figure and ignore a press that finds nothing suitable, with the
// counter staying at 0.
TEST(SizeDimsTest, TheOtherDimensionsFollowThePicksAndTheCursor)
{
    // Round the square the cursor lies 2 outside, so each side grows from 10 to 14 and the sum is
    // 4 x 14 = 56. The radius runs from (1, 1) to the moved point (4, 5), 3 across and 4 up, which
    // gives R5. With the first leg at 90 degrees and the second at 0, the angle is 0 - 90 + 360 =
    // 270.
    const SizeDimsRow rows[] = {
        {"along a polyline, parallel to it through the cursor",
         "CCom36",
         SizeDimsSource::kPolyline,
         {Press(5, 0), Move(12, 8), Press(12, 8)},
         0,
         {kSizeDimsPolyline, "chain (0.000,8.000) (10.000,8.000) (30.000,8.000) 30"}},
        // Changed: a closed polyline's dimension runs round its closing side.
        {"along a closed polyline, round to its first vertex",
         "CCom36",
         SizeDimsSource::kSquare,
         {Press(5, 0), Move(5, -2), Press(5, -2)},
         0,
         {"line (0.000,0.000) (10.000,0.000) (10.000,10.000) (0.000,10.000)",
          "chain (-2.000,-2.000) (12.000,-2.000) (12.000,12.000) (-2.000,12.000) (-2.000,-2.000) 56"}},
        {"along a polyline: empty space is ignored",
         "CCom36",
         SizeDimsSource::kPolyline,
         {Press(5, 50)},
         0,
         {kSizeDimsPolyline}},
        {"along a polyline: an arc is ignored", "CCom36", SizeDimsSource::kArc, {Press(10, 0)}, 0, {kSizeDimsArc}},
        {"an arc, its dimension on the arc through the cursor: 20 x pi/2",
         "CCom37",
         SizeDimsSource::kArc,
         {Press(10, 0), Move(12, 16), Press(12, 16)},
         0,
         {kSizeDimsArc, "arc size (0.000,0.000) (20.000,0.000) (0.000,20.000) 31"}},
        {"an arc: a polyline is ignored", "CCom37", SizeDimsSource::kPolyline, {Press(5, 0)}, 0, {kSizeDimsPolyline}},
        // Changed: a whole circle has no ends (its dimension read 0).
        {"an arc: a whole circle is ignored",
         "CCom37",
         SizeDimsSource::kCircle,
         {Press(10, 0)},
         0,
         {"arc (0.000,0.000) r10.000 f0 0.000..1.571"}},
        {"a radius ends at the last move's point",
         "CCom38",
         SizeDimsSource::kNone,
         {Press(1, 1), Move(4, 5), Press(9, 9)},
         0,
         {"radius (1.000,1.000) (4.000,5.000) R5"}},
        {"a radius: the entry is not offered after the centre",
         "CCom38",
         SizeDimsSource::kNone,
         {Press(1, 1), Move(4, 5), Entry()},
         1,
         {}},
        {"an angle of a quarter turn, its arc through the cursor",
         "CCom39",
         SizeDimsSource::kNone,
         {Press(0, 0), Move(10, 0), Press(10, 0), Move(0, 10), Press(0, 10), Move(0, 20), Press(0, 20)},
         0,
         {"angle (0.000,0.000) (20.000,0.000) (0.000,20.000) (10.000,0.000) (0.000,10.000) 90°"}},
        {"an angle whose second leg turns less: the rest of the turn, counter-clockwise",
         "CCom39",
         SizeDimsSource::kNone,
         {Press(0, 0), Press(0, 10), Press(10, 0), Move(5, 0), Press(5, 0)},
         0,
         {"angle (0.000,0.000) (0.000,5.000) (5.000,0.000) (0.000,10.000) (10.000,0.000) 270°"}},
        // Changed: a leg point on the vertex gives the leg no direction.
        {"an angle: a leg on the vertex is ignored",
         "CCom39",
         SizeDimsSource::kNone,
         {Press(0, 0), Press(0, 0)},
         1,
         {}},
        {"an angle: the entry is not offered before the radius",
         "CCom39",
         SizeDimsSource::kNone,
         {Press(0, 0), Press(0, 10), Entry()},
         2,
         {}},
    };
    runSizeDimsRows(rows);
}

// Builds a table with just the drawing commands' guide texts, apart from any bench, so the texts
// can be looked up without a running command.
HostStrings sizeDimsGuideTexts()
{
    HostStrings strings;
    PutDrawGuideTexts(strings);
    return strings;
}

TEST(SizeDimsTest, TheGuideFollowsTheStage)
{
    // Each row names the text due at the stage its presses lead to. A linear dimension stays at
    // the dividing text after a division, because any number of divisions may follow.
    auto rows = std::vector<GuideRow>{
        {"CCom36", {}, kGuideChainPick},
        {"CCom37", {}, kGuideArcSizePick},
        {"CCom38", {}, kGuideRadiusSizeCentre},
        {"CCom38", {Press(0, 0)}, kGuideRadiusSizePoint},
        {"CCom39", {Press(0, 0)}, kGuideAngleSizeFirst},
        {"CCom39", {Press(0, 0), Press(0, 10)}, kGuideAngleSizeSecond},
        {"CCom39", {Press(0, 0), Press(0, 10), Press(10, 0)}, kGuideAngleSizeRadius},
        {"CCom41", {}, kGuideLinearSizeFirst},
        {"CCom42", {Press(0, 0)}, kGuideLinearSizeSecond},
        {"CCom43", {Press(0, 0), Press(10, 0)}, kGuideLinearSizePlace},
        {"CCom41", {Press(0, 0), Press(30, 40), Press(10, 100)}, kGuideLinearSizeDivide},
        {"CCom41", {Press(0, 0), Press(30, 40), Press(10, 100), Press(10, 50)}, kGuideLinearSizeDivide},
    };
    RunGuideRows(rows);
    // The loop relies on the guide numbers running without a gap from the chain's pick to the
    // linear division. It looks for a text behind each one, since the comparison of guides alone
    // could be met by two empty texts.
    for (int id = kGuideChainPick; id <= kGuideLinearSizeDivide; ++id)
        EXPECT_FALSE(sizeDimsGuideTexts().Get(id).empty()) << id;
    // The second text of CCom36 appears only after a polyline was picked, and the rows above have
    // no place for a source figure, so this stage gets a bench of its own.
    Bench bench;
    sizeDimsPut(bench, SizeDimsSource::kPolyline);
    ASSERT_TRUE(bench.Driver().Start("CCom36"));
    bench.Run({Press(5, 0)});
    EXPECT_EQ(bench.Guide(), bench.strings.Get(kGuideChainPlace));
}

// The horizontal and parallel dimensions are the vertical one with their
// own line position; every one answers its own caption.
TEST(SizeDimsTest, TheSevenAreRegisteredWithTheirCaptionsAndBases)
{
    const std::pair<const char*, const char*> rows[] = {
        {"CCom36", "寸法線（連続線）"}, {"CCom37", "寸法線（円弧）"}, {"CCom38", "寸法線（半径）"},
        {"CCom39", "寸法線（角度）"},   {"CCom41", "寸法線（垂直）"}, {"CCom42", "寸法線（水平）"},
        {"CCom43", "寸法線（平行）"},
    };
    // Only the registry of this bench is used: the commands are created directly and never
    // started.
    Bench bench;
    for (const auto& [className, caption] : rows) {
        SCOPED_TRACE(className);
        const std::unique_ptr<CComBase> command = bench.registry.Create(className);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->GetComCaption(), caption);
        EXPECT_EQ(command->IsEnAutoSet(), 1);
        EXPECT_EQ(command->IsEnPreConv(), 1);
        const std::string name = className;
        // The names have equal length, so comparing them as text orders them by number: CCom41,
        // CCom42 and CCom43 must be or derive from CCom41, and CCom36 to CCom39 must not.
        EXPECT_EQ(dynamic_cast<CCom41*>(command.get()) != nullptr, name >= "CCom41");
    }
}

// An entry step the host runs before the input is complete discards what
// was built and hands nothing over; the next press starts afresh.
TEST(SizeDimsTest, AnEntryStepBeforeTheInputIsCompleteDiscardsTheFigure)
{
    struct Row {
        const char* className;
        SizeDimsSource source;
        std::vector<Step> steps;
    };
    // Each row stops one press short of a complete dimension, after a move, so a figure is already
    // being built when the entry comes.
    const Row rows[] = {
        {"CCom36", SizeDimsSource::kPolyline, {Press(5, 0), Move(12, 8)}},
        {"CCom37", SizeDimsSource::kArc, {Press(10, 0), Move(12, 16)}},
        {"CCom38", SizeDimsSource::kNone, {Press(1, 1), Move(4, 5)}},
        {"CCom39", SizeDimsSource::kNone, {Press(0, 0), Press(0, 10), Press(10, 0), Move(5, 0)}},
        {"CCom41", SizeDimsSource::kNone, {Press(0, 0), Press(30, 40), Move(10, 100)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        Bench bench;
        sizeDimsPut(bench, row.source);
        const Figures before = sizeDimsLive(bench);
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        // The entry is called on the command itself, because the driver does not offer it at such
        // a stage and an Entry() step would not reach the command.
        CComBase& command = *bench.Driver().Running();
        // Null tells the caller that there is nothing to add to the drawing.
        EXPECT_EQ(command.OnEntryStroke(), nullptr);
        // With the counter back at 0 the next press is taken as a first one.
        EXPECT_EQ(command.GetCT(), 0);
        // The picked polyline or arc must still be there: discarding the dimension may not touch
        // the figure it was measuring.
        EXPECT_EQ(sizeDimsLive(bench), before);
    }
}

// The fan while the second leg is chosen: the first leg's point joined to
// the second's turned onto the first leg, and the arc between the legs
// counter-clockwise; each move takes the previous fan away first.
TEST(SizeDimsTest, TheAngleFanRunsCounterClockwiseFromTheFirstLeg)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom39"));
    bench.Run({Press(0, 0), Press(10, 0)});
    // What the presses drew is dropped, so the list below holds the calls of the two moves alone.
    bench.dc.calls.clear();
    // (0, -20) lies at -pi/2, below the first leg's 0: the fan runs on
    // to 3 pi/2, and (0, -20) turned back by that lands on (20, 0).
    bench.Run({Move(0, -20), Move(0, 20)});
    // Only lines and arcs make up the fan, so other recorded calls are left out. A search with
    // rfind from position 0 matches only at the start of the call.
    std::vector<std::string> drawn;
    for (const std::string& call : bench.dc.calls)
        if (call.rfind("polyline", 0) == 0 || call.rfind("arc", 0) == 0)
            drawn.push_back(call);
    // Three fans for two moves: the first is drawn, drawn again to remove it, and then the new one
    // follows. The joining line is the same each time, as both cursor points lie 20 from the
    // vertex and land on (20, 0); only the arc's end changes, from 3 pi/2 to pi/2.
    EXPECT_EQ(drawn, (std::vector<std::string>{
                         "polyline (10.000,0.000) (20.000,0.000)", "arc (0.000,0.000) r20.000 0.000..4.712",
                         "polyline (10.000,0.000) (20.000,0.000)", "arc (0.000,0.000) r20.000 0.000..4.712",
                         "polyline (10.000,0.000) (20.000,0.000)", "arc (0.000,0.000) r20.000 0.000..1.571"}));
}

// A press without a move before it has no band to take away: nothing is
// drawn towards a cursor the command never saw (here the origin).
TEST(SizeDimsTest, APressWithoutAMoveErasesNoBand)
{
    struct Row {
        const char* className;
        std::vector<Step> steps;
    };
    // All coordinates are 5 or 15, so the origin can turn up in a call only through a cursor
    // position that was never set. The second row reaches the later stage, where a move came
    // before the second press but none before the third.
    const Row rows[] = {
        {"CCom39", {Press(5, 5), Press(15, 5)}},
        {"CCom39", {Press(5, 5), Move(15, 5), Press(15, 5), Press(5, 15)}},
        {"CCom41", {Press(5, 5), Press(15, 5)}},
    };
    for (const Row& row : rows) {
        // The number of steps is added because CCom39 stands in two rows; 2 or 4 tells which one
        // failed.
        SCOPED_TRACE(row.className + std::to_string(row.steps.size()));
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.steps);
        for (const std::string& call : bench.dc.calls)
            EXPECT_EQ(call.find("(0.000,0.000)"), std::string::npos) << call;
    }
}

// Every move takes the previous preview away (drawn again in XOR) before it
// draws the new one: the earlier line is drawn twice, the last one once.
TEST(SizeDimsTest, EachMoveErasesThePreviousPreview)
{
    // The before steps lead to the stage under test, and the two moves then show one preview and
    // replace it. The erased and shown texts must equal whole recorded calls.
    struct Row {
        const char* name;
        const char* className;
        std::vector<Step> before;
        std::vector<Step> moves;
        const char* erased;
        const char* shown;
    };
    // The last two rows follow the cursor's foot: a placing cursor at (10, 100) gives a level line
    // at y 100 from x 0 to 30, and a dividing cursor at (10, 50) gives the upright line from its
    // foot (10, 100) down to the cursor.
    const Row rows[] = {
        {"a radius",
         "CCom38",
         {Press(0, 0)},
         {Move(3, 4), Move(6, 8)},
         "polyline (0.000,0.000) (3.000,4.000)",
         "polyline (0.000,0.000) (6.000,8.000)"},
        {"the first two points",
         "CCom41",
         {Press(0, 0)},
         {Move(30, 40), Move(30, 50)},
         "polyline (0.000,0.000) (30.000,40.000)",
         "polyline (0.000,0.000) (30.000,50.000)"},
        {"the dimension line",
         "CCom41",
         {Press(0, 0), Press(30, 40)},
         {Move(10, 100), Move(10, 120)},
         "polyline (0.000,100.000) (30.000,100.000)",
         "polyline (0.000,120.000) (30.000,120.000)"},
        {"the extension line to a division",
         "CCom41",
         {Press(0, 0), Press(30, 40), Press(10, 100)},
         {Move(10, 50), Move(20, 50)},
         "polyline (10.000,100.000) (10.000,50.000)",
         "polyline (20.000,100.000) (20.000,50.000)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.before);
        // Calls from the earlier steps would spoil the counts, so the record starts empty at the
        // first move.
        bench.dc.calls.clear();
        bench.Run(row.moves);
        const auto count = [&bench](const char* call) {
            return std::count(bench.dc.calls.begin(), bench.dc.calls.end(), std::string(call));
        };
        // Twice means drawn and then taken away; the newer preview below is drawn once and so is
        // still on the sheet.
        EXPECT_EQ(count(row.erased), 2);
        EXPECT_EQ(count(row.shown), 1);
        // Drawing a line a second time removes it only in XOR, so the counts mean an erased
        // preview only if this mode is set.
        EXPECT_EQ(bench.dc.mode, DrawMode::Xor);
    }
}

// The host's repaint takes the previews away: the next move draws without
// erasing; the pieces placed so far come back at once.
TEST(SizeDimsTest, AfterARepaintTheNextMoveDrawsAfresh)
{
    // The redrawn call is null where the command has no placed piece that the repaint should bring
    // back.
    struct Row {
        const char* className;
        std::vector<Step> before;
        Step move;
        const char* gone;
        const char* shown;
        const char* redrawn;
    };
    // In the second row the line from x 0 to 30 has been divided at 10, so the piece from (10,
    // 100) to (30, 100) has to come back with the repaint. The extension line at x 20 belongs to
    // the last move and must not be drawn by the next one.
    const Row rows[] = {
        {"CCom38",
         {Press(0, 0), Move(3, 4)},
         Move(6, 8),
         "polyline (0.000,0.000) (3.000,4.000)",
         "polyline (0.000,0.000) (6.000,8.000)",
         nullptr},
        {"CCom41",
         {Press(0, 0), Press(30, 40), Press(10, 100), Press(10, 50), Move(20, 50)},
         Move(25, 50),
         "polyline (20.000,100.000) (20.000,50.000)",
         "polyline (25.000,100.000) (25.000,50.000)",
         "polyline (10.000,100.000) (30.000,100.000)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        Bench bench;
        ASSERT_TRUE(bench.Driver().Start(row.className));
        bench.Run(row.before);
        bench.dc.calls.clear();
        bench.Driver().Repaint(bench.dc);
        const auto count = [&bench](const char* call) {
            return std::count(bench.dc.calls.begin(), bench.dc.calls.end(), std::string(call));
        };
        if (row.redrawn)
            EXPECT_EQ(count(row.redrawn), 1);
        // Cleared a second time, so that what the repaint drew is not counted as the work of the
        // next move.
        bench.dc.calls.clear();
        bench.Run({row.move});
        // The repaint has already removed this line, and in XOR a further drawing would put it
        // back on the sheet instead of erasing it.
        EXPECT_EQ(count(row.gone), 0);
        EXPECT_EQ(count(row.shown), 1);
    }
}

// The host ends a running command before it undoes or redoes: the
// polyline a pick holds is let go with the dimension being placed.
TEST(SizeDimsTest, UndoEndsTheCommandThatHoldsAPickedPolyline)
{
    Bench bench;
    sizeDimsPut(bench, SizeDimsSource::kPolyline);
    ASSERT_TRUE(bench.Driver().Start("CCom36"));
    // The third press enters a first dimension at y 8. The fourth picks the same polyline again,
    // and the last move starts a second dimension below it that is never placed.
    bench.Run({Press(5, 0), Move(12, 8), Press(12, 8), Press(5, 0), Move(12, -8)});
    // Makes sure that a dimension really is under construction, as the undo would otherwise meet
    // an idle command. The static cast holds because CCom36 was started above.
    ASSERT_NE(static_cast<const CCom36*>(bench.Driver().Running())->Result(), nullptr);
    // One call does two things: it ends the command, dropping the unplaced dimension, and takes
    // back the one already entered.
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_FALSE(bench.Driver().IsRunning());
    EXPECT_EQ(sizeDimsLive(bench), (Figures{kSizeDimsPolyline}));
    ASSERT_TRUE(bench.Driver().Redo());
    // Only the entered dimension returns; the one that was being placed at y -8 never became a
    // step.
    EXPECT_EQ(sizeDimsLive(bench),
              (Figures{kSizeDimsPolyline, "chain (0.000,8.000) (10.000,8.000) (30.000,8.000) 30"}));
}

// A view that gives no drawing transform.
class SizeDimsBlindHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    // The flag is read at every call, so the same host class serves both the run without a
    // transform and the one with it.
    CViewInfo* GetViewInfo() override { return blind ? nullptr : HeadlessHost::GetViewInfo(); }
    bool blind = true;
};

// Changed: without the view's drawing transform the radius is not drawn
// (it was drawn through a null one); its point follows the cursor all the
// same, and the entry hands it over.
TEST(SizeDimsTest, ARadiusWithoutTheViewsTransformDrawsNothingAndIsStillEntered)
{
    // The run with a transform is the control: it shows that the same steps do record a polyline,
    // so its absence in the other run means something.
    for (const bool blind : {true, false}) {
        SCOPED_TRACE(blind ? "no transform" : "a transform");
        HostStrings strings;
        CommandRegistry registry;
        // The bench brings its own host, so the strings, the registry and the commands are set up
        // here by hand for the blind one. The host is declared after the registry it is given and
        // is therefore destroyed before it.
        RegisterDrawCommands(registry, strings, std::make_shared<DrawCommandsState>());
        SizeDimsBlindHost host(registry);
        host.blind = blind;
        RecordingCanvas dc;
        ASSERT_TRUE(host.Driver().Start("CCom38"));
        host.Driver().PressAt(dc, CDPoint(0, 0));
        host.Driver().MoveAt(dc, CDPoint(3, 4));
        host.Driver().MoveAt(dc, CDPoint(6, 8));
        bool drew = false;
        // A single call that starts with "polyline" is enough; which of the two moves drew it does
        // not matter.
        for (const std::string& call : dc.calls)
            drew = drew || call.rfind("polyline", 0) == 0;
        EXPECT_EQ(drew, !blind);
        host.Driver().PressAt(dc, CDPoint(6, 8));
        host.Driver().End();
        std::vector<std::string> live;
        for (const CStroke& s : host.Manage().GetStrokeList())
            live.push_back(sizeDimsDescribe(s));
        // Both runs must enter the same radius: from (0, 0) to (6, 8) is 10, so the text is R10
        // whether or not anything was drawn.
        EXPECT_EQ(live, (Figures{"radius (0.000,0.000) (6.000,8.000) R10"}));
    }
}

// The properties are set before the command starts, and both pieces of a divided line must be
// measured at the drawing's scale.
TEST(SizeDimsTest, TheDimensionsTakeTheDrawingsPropertiesAndMeasureAtItsScale)
{
    Bench bench;
    bench.host->SetProperty(stroke_property::kLayer, 4);
    bench.host->SetProperty(stroke_property::kScale, 100);
    ASSERT_TRUE(bench.Driver().Start("CCom41"));
    // The division at x 10 gives pieces of 10 and 20, which read 1000 and 2000 at the scale of
    // 100.
    bench.Run({Press(0, 0), Press(30, 40), Press(10, 100), Press(10, 50), Entry()});
    const CMyObList& list = bench.host->Manage().GetStrokeList();
    // The count is asserted first, because the lines below read the entries at 0 and 1.
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0).GetLayer(), 4);
    // A cast to a reference throws if the stroke is of another class, so this also checks that a
    // linear dimension was entered.
    EXPECT_EQ(dynamic_cast<const CSizeLine&>(list.GetAt(0)).GetText().GetString(), "1000");
    EXPECT_EQ(dynamic_cast<const CSizeLine&>(list.GetAt(1)).GetText().GetString(), "2000");
}

TEST(SizeDimsTest, APressAtCounterZeroAfterAnEntryStartsANewDimension)
{
    Bench bench;
    ASSERT_TRUE(bench.Driver().Start("CCom43"));
    // The second pair stands upright where the first lay level, so a point or direction kept from
    // the first dimension would show. Its line passes through (3, 5) parallel to the y axis, from
    // (3, 0) to (3, 10).
    bench.Run({Press(0, 0), Press(10, 0), Press(5, 7), Entry(), Press(0, 0), Press(0, 10), Press(3, 5), Entry()});
    bench.Driver().End();
    EXPECT_EQ(sizeDimsLive(bench), (Figures{"size (0.000,7.000) (10.000,7.000) (0.000,0.000) (10.000,0.000) 10",
                                            "size (3.000,0.000) (3.000,10.000) (0.000,0.000) (0.000,10.000) 10"}));
}

} // namespace
} // namespace tarvek::cad::draw
