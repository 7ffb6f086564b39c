// Contour elevations: the segment across five parallel lines (y = 10, 20,
// 30, 40, 50, x 0 to 100) drawn with the command's two presses, and what
// the lines carry afterwards, worked out by hand from the settings.
#include "cad/drawcommands/engine/terrain/Com140.h"
#include "cad/drawcommands/engine/terrain/ContourElevations.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// The live lines as "y<y> e<elevation or -> t<line type>", by y.
std::vector<std::string> contourTestLines(Bench& bench)
{
    // Pairs sort on the number first, so a line at y 5 would come before one at y 10; sorted as
    // text, "y10" would stand before "y5".
    std::vector<std::pair<double, std::string>> rows;
    for (const CStroke& s : bench.host->Manage().GetStrokeList()) {
        // The stroke list can still hold erased strokes, and those must not be reported as lines
        // of the drawing.
        if (CObjManage::IsErased(s))
            continue;
        // The cast to a reference throws on a stroke that is no CLine, so this helper serves
        // drawings of lines and curves only; a CSpline passes because it derives from CLine.
        const auto& line = dynamic_cast<const CLine&>(s);
        const double y = line.GetPt(0).y;
        // The dash keeps a line without an elevation apart from one whose elevation is 0, which
        // would read "e0".
        rows.emplace_back(y, "y" + ContourNumberText(y) + " e" +
                                 (line.HasElevation() ? ContourNumberText(line.GetElevation()) : "-") + " t" +
                                 std::to_string(line.GetLineType()));
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> out;
    for (auto& r : rows)
        out.push_back(r.second);
    return out;
}

// Five lines, the ones in `elevated` with that elevation, `hiddenY` on a
// hidden layer (5), `curveY` a curve; the step closed so that the command's
// entry is a step of its own.
void contourTestDrawing(Bench& bench, std::vector<std::pair<double, double>> elevated = {}, double hiddenY = 0,
                        double curveY = 0)
{
    // Layer 5 is hidden in every drawing made here, whether or not a line lies on it.
    bench.host->GetLayerActivation()->SetVisible(5, 0);
    for (double y : {10.0, 20.0, 30.0, 40.0, 50.0}) {
        // None of the five lines lies at y 0, so the default 0 for `curveY` and `hiddenY` matches
        // no line and means "none".
        std::unique_ptr<CLine> line = y == curveY ? std::make_unique<CSpline>() : std::make_unique<CLine>();
        line->AddPt(CDPoint(0, y));
        line->AddPt(CDPoint(100, y));
        // Type 0 differs from the main type 1 and the index type 2 of contourTestSettings, so "t0"
        // in a result shows a line whose type was left alone.
        line->SetLineType(0);
        line->SetLayer(y == hiddenY ? 5 : 0);
        // Comparing doubles with == holds here because both sides come from the same whole
        // literals. A y in `elevated` that is none of the five is silently passed over.
        for (const auto& [at, e] : elevated)
            if (at == y)
                line->SetElevation(e);
        bench.host->Manage().AddTail(std::move(line));
    }
    bench.Driver().Steps().CloseStep();
}

// Direction 0 counts up from `low` and 1 counts down from `high`. The fields not set here,
// `firstLine` and `clear` among them, keep their defaults, and a test that needs them sets them on
// the returned copy.
CContourSettings contourTestSettings(int direction, double low, double high, double pitch)
{
    CContourSettings s;
    s.direction = direction;
    s.low = low;
    s.high = high;
    s.pitch = pitch;
    s.mainLineType = 1;
    s.indexLineType = 2;
    return s;
}

// One drawing, one drawn segment and its outcome. `expected` lists all five lines by rising y
// whatever way the segment runs, so a line that should stay untouched is checked as well; `guide`
// is the last guide text after the second press.
struct ContourTestRow {
    const char* name;
    CContourSettings settings;
    std::vector<std::pair<double, double>> elevated;
    double hiddenY;
    double curveY;
    CDPoint from;
    CDPoint to;
    std::vector<std::string> expected;
    const char* guide;
};

// Each row runs the whole command on a drawing of its own and compares all five lines and the
// closing guide text.
TEST(ContourElevationTest, TheLinesCrossedTakeTheirElevationsInOrder)
{
    // With `firstLine` set the count starts from the first crossed line's own elevation and not
    // from `low`. Index lines fall on multiples of five pitches, here 12.5: 200 is 16 times 12.5
    // and gets type 2, and the next would be 212.5, past the fifth line's 210.
    CContourSettings first = contourTestSettings(0, 0, 300, 2.5);
    first.firstLine = 1;
    CContourSettings clear = contourTestSettings(0, 100, 110, 1);
    clear.clear = 1;
    // Clear ignores a pitch of 0: nothing of the numbers is used.
    clear.pitch = 0;
    // The index type follows the elevation's value, not the line's place: with pitch 1, 100 and
    // 110 are multiples of 5 and 101 to 104 are not. Going down from 110 with low bound 108, the
    // fourth line would get 107 and is left, as is the fifth. A skipped hidden line uses up no
    // elevation: y 40 gets 102 when y 30 is hidden.
    const ContourTestRow rows[] = {
        {"low to high upwards: 100 on the first, every fifth pitch an index line",
         contourTestSettings(0, 100, 110, 1),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e100 t2", "y20 e101 t1", "y30 e102 t1", "y40 e103 t1", "y50 e104 t1"},
         "5本に標高を設定しました"},
        {"high to low upwards: 110 on the first, down by the pitch",
         contourTestSettings(1, 100, 110, 1),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e110 t2", "y20 e109 t1", "y30 e108 t1", "y40 e107 t1", "y50 e106 t1"},
         "5本に標高を設定しました"},
        {"drawn downwards: the top line is the first",
         contourTestSettings(0, 100, 110, 1),
         {},
         0,
         0,
         CDPoint(30, 60),
         CDPoint(30, 0),
         {"y10 e104 t1", "y20 e103 t1", "y30 e102 t1", "y40 e101 t1", "y50 e100 t2"},
         "5本に標高を設定しました"},
        {"past the high bound the lines are left",
         contourTestSettings(0, 100, 102, 1),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e100 t2", "y20 e101 t1", "y30 e102 t1", "y40 e- t0", "y50 e- t0"},
         "3本に標高を設定しました（範囲外の2本はそのまま）"},
        {"past the low bound going down",
         contourTestSettings(1, 108, 110, 1),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e110 t2", "y20 e109 t1", "y30 e108 t1", "y40 e- t0", "y50 e- t0"},
         "3本に標高を設定しました（範囲外の2本はそのまま）"},
        {"steps of 0.1 reach the bound 100.4; every 0.5 an index line",
         contourTestSettings(0, 100, 100.4, 0.1),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e100 t2", "y20 e100.1 t1", "y30 e100.2 t1", "y40 e100.3 t1", "y50 e100.4 t1"},
         "5本に標高を設定しました"},
        {"the first line's own elevation 200, then steps of 2.5",
         first,
         {{10, 200}},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e200 t2", "y20 e202.5 t1", "y30 e205 t1", "y40 e207.5 t1", "y50 e210 t1"},
         "5本に標高を設定しました"},
        {"the first line has no elevation: nothing changes",
         first,
         {{20, 200}},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e- t0", "y20 e200 t0", "y30 e- t0", "y40 e- t0", "y50 e- t0"},
         "1本目の線に標高がないため設定できません"},
        {"clear: the elevations go, the line types stay",
         clear,
         {{10, 100}, {30, 102}},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 35),
         {"y10 e- t0", "y20 e- t0", "y30 e- t0", "y40 e- t0", "y50 e- t0"},
         "2本の標高をクリアしました"},
        {"a line on a hidden layer is passed over",
         contourTestSettings(0, 100, 110, 1),
         {},
         30,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e100 t2", "y20 e101 t1", "y30 e- t0", "y40 e102 t1", "y50 e103 t1"},
         "4本に標高を設定しました"},
        {"a curve counts as a line",
         contourTestSettings(0, 100, 110, 1),
         {},
         0,
         40,
         CDPoint(50, 35),
         CDPoint(50, 45),
         {"y10 e- t0", "y20 e- t0", "y30 e- t0", "y40 e100 t2", "y50 e- t0"},
         "1本に標高を設定しました"},
        {"line types -1 leave the lines' own",
         [] {
             // The elevations are still set, but both types at -1 must leave "t0" even on the line
             // at 100, which would otherwise become an index line.
             CContourSettings s = contourTestSettings(0, 100, 110, 1);
             s.mainLineType = -1;
             s.indexLineType = -1;
             return s;
         }(),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 25),
         {"y10 e100 t0", "y20 e101 t0", "y30 e- t0", "y40 e- t0", "y50 e- t0"},
         "2本に標高を設定しました"},
        {"a segment that crosses nothing",
         contourTestSettings(0, 100, 110, 1),
         {},
         0,
         0,
         CDPoint(50, 11),
         CDPoint(50, 19),
         {"y10 e- t0", "y20 e- t0", "y30 e- t0", "y40 e- t0", "y50 e- t0"},
         "交差する等高線がありません"},
        {"a pitch of 0 gives nothing",
         contourTestSettings(0, 100, 110, 0),
         {},
         0,
         0,
         CDPoint(50, 0),
         CDPoint(50, 60),
         {"y10 e- t0", "y20 e- t0", "y30 e- t0", "y40 e- t0", "y50 e- t0"},
         "標高ピッチが0以下のため標高を設定できません"},
    };
    for (const ContourTestRow& row : rows) {
        // The row's name goes into the message of a failure, since all rows share the same checks.
        SCOPED_TRACE(row.name);
        Bench bench;
        contourTestDrawing(bench, row.elevated, row.hiddenY, row.curveY);
        // The settings are in place before the command starts, as it draws its elevations from the
        // host's contour settings.
        bench.host->Settings().contour = row.settings;
        ASSERT_TRUE(bench.Driver().Start("CCom140"));
        // The first press begins the segment and the second ends it and sets the elevations. The
        // move between them is not needed for the result; the undo test below does without it.
        bench.Run({Press(row.from.x, row.from.y), Move(row.to.x, row.to.y), Press(row.to.x, row.to.y)});
        EXPECT_EQ(contourTestLines(bench), row.expected);
        // The check must stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(bench.host->GuideTexts().empty());
        EXPECT_EQ(bench.host->GuideTexts().back(), row.guide);
    }
}

// Checks the arithmetic without a drawing: the elevation of the line number `n`, counted from 0,
// and whether that value is an index line. In rows with `given` false the last two columns are
// fillers and are not compared.
TEST(ContourElevationTest, ElevationStepsAndIndexLines)
{
    struct Row {
        int direction;
        double low, high, pitch, first;
        int n;
        bool given;
        double value;
        bool index;
    };
    // Both bounds belong to the range: 100 + 10 * 1 = 110 is still given and 111 is not; downwards
    // 110 - 5 = 105 is given and 110 - 11 = 99 is not. In doubles 3 * 0.1 is 0.30000000000000004,
    // yet the row wants exactly 0.3, so plain adding up of pitches would fail it. Below zero, with
    // pitch 2, -10 is a multiple of 10 and -6 is not.
    const Row rows[] = {
        {0, 100, 110, 1, 100, 0, true, 100, true},  {0, 100, 110, 1, 100, 4, true, 104, false},
        {0, 100, 110, 1, 100, 10, true, 110, true}, {0, 100, 110, 1, 100, 11, false, 0, false},
        {1, 100, 110, 1, 110, 5, true, 105, true},  {1, 100, 110, 1, 110, 11, false, 0, false},
        {0, 0, 10, 0.1, 0, 3, true, 0.3, false},    {0, 0, 10, 0.1, 0, 5, true, 0.5, true},
        {0, -10, 0, 2, -10, 0, true, -10, true},    {0, -10, 0, 2, -10, 2, true, -6, false},
    };
    for (const Row& r : rows) {
        const CContourSettings s = contourTestSettings(r.direction, r.low, r.high, r.pitch);
        double value = 0.0;
        EXPECT_EQ(ContourElevationAt(s, r.first, r.n, value), r.given) << r.first << " " << r.n;
        if (r.given) {
            // Exact comparison on purpose: a value a rounding error away from 0.3 must not pass.
            EXPECT_EQ(value, r.value) << r.first << " " << r.n;
            EXPECT_EQ(IsIndexContour(s, value), r.index) << value;
        }
    }
}

TEST(ContourElevationTest, TheEntryIsOneStepUndoneAndRedone)
{
    Bench bench;
    // The line at 10 starts with elevation 7 and type 0, so undo has to restore an old elevation
    // there and the lack of one on the other four lines.
    contourTestDrawing(bench, {{10, 7}});
    bench.host->Settings().contour = contourTestSettings(0, 100, 110, 1);
    const auto before = contourTestLines(bench);
    ASSERT_TRUE(bench.Driver().Start("CCom140"));
    bench.Run({Press(50, 0), Press(50, 60)});
    const auto after = contourTestLines(bench);
    // Without this check a command that changed nothing would pass, as `before` and `after` would
    // then be the same.
    ASSERT_EQ(after[0], "y10 e100 t2");
    // A single undo must bring back all five lines, elevations and line types together.
    ASSERT_TRUE(bench.Driver().Undo());
    EXPECT_EQ(contourTestLines(bench), before);
    ASSERT_TRUE(bench.Driver().Redo());
    EXPECT_EQ(contourTestLines(bench), after);
}

TEST(ContourElevationTest, TheDrawnSegmentStaysTheCommandsAndIsNotEntered)
{
    // Changed: the segment is the command's until the next first press
    // replaces it (it was never freed).
    Bench bench;
    contourTestDrawing(bench);
    ASSERT_TRUE(bench.Driver().Start("CCom140"));
    bench.Run({Press(50, 0), Press(50, 60)});
    auto* command = dynamic_cast<CCom140*>(bench.Driver().Running());
    ASSERT_NE(command, nullptr);
    // Still the five contour lines: the segment itself never came into the drawing.
    EXPECT_EQ(bench.host->Manage().GetLiveCount(), 5);
    ASSERT_NE(command->Building(), nullptr);
    EXPECT_EQ(command->Building()->GetSize(), 2);
    // The counter is back at 0, so the next press begins a new segment.
    EXPECT_EQ(command->GetCT(), 0);
    bench.Run({Press(20, 0)});
    ASSERT_NE(command->Building(), nullptr);
    // The old two-point segment is gone and the new one holds just the pressed point (20, 0).
    EXPECT_EQ(command->Building()->GetSize(), 1);
    EXPECT_EQ(command->Building()->GetPt(0).x, 20.0);
}

TEST(ContourElevationTest, TheStartClearsPicksShowsTheFirstGuideAndTakesPressesUnsnapped)
{
    Bench bench;
    contourTestDrawing(bench);
    // The box from y 9 to 11 meets only the line at y 10. front() relies on the query finding it.
    CStroke* first = bench.host->Manage().QueryBox(CVect(0, 9, 100, 11)).front();
    // Selected by hand, so that the start has a pick to clear.
    first->SetSnap(1);
    ASSERT_TRUE(bench.Driver().Start("CCom140"));
    EXPECT_EQ(first->GetSnap(), 0);
    EXPECT_EQ(bench.Driver().Running()->IsEnAutoSet(), 0);
    EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 0);
    ASSERT_FALSE(bench.host->GuideTexts().empty());
    // front() and not back(): the first text shown must be this one, whatever follows it.
    EXPECT_EQ(bench.host->GuideTexts().front(), bench.strings.Get(33000));
    EXPECT_EQ(bench.Driver().Running()->GetComCaption(), "等高線の標高を設定");
}

} // namespace
} // namespace tarvek::cad::draw

namespace tarvek::cad::draw {
namespace {

// Calls ContourLinesCrossed directly, with a drawing and layers of its own and no driver or
// command.
TEST(ContourElevationTest, ALineCrossedTwiceCountsOnceAtItsNearerCrossing)
{
    // A U from (0, 30) round (100, 30) and (100, 5) back to (0, 5): crossed
    // at y 5 and 30 by the segment up x = 50; a straight line at y 20 lies
    // between. Order by the first crossing: the U (5), then the line (20).
    // A line on a disabled layer (7) at y 10 does not count.
    CObjManage manage;
    CLayerActivation layers;
    layers.SetEnable(7, 0);
    auto u = std::make_unique<CLine>();
    for (const CDPoint& p : {CDPoint(0, 30), CDPoint(100, 30), CDPoint(100, 5), CDPoint(0, 5)})
        u->AddPt(p);
    // `u` is empty once moved from, so the reference AddTail returns to the stroke it holds is
    // what the result is compared with.
    const CStroke& uRef = manage.AddTail(std::move(u));
    const CStroke& straight = manage.AddTail(CComBase::CreateOneLine(0, 20, 100, 20));
    auto disabled = CComBase::CreateOneLine(0, 10, 100, 10);
    disabled->SetLayer(7);
    manage.AddTail(std::move(disabled));
    const std::vector<CLine*> crossed = ContourLinesCrossed(manage, &layers, CDPoint(50, 0), CDPoint(50, 40));
    // Three crossings give two lines: the U must not be listed a second time for its crossing at y
    // 30.
    ASSERT_EQ(crossed.size(), 2u);
    // Ordered by its farther crossing at 30, the U would come after the straight line at 20.
    EXPECT_EQ(crossed[0], &uRef);
    EXPECT_EQ(crossed[1], &straight);
}

} // namespace
} // namespace tarvek::cad::draw
