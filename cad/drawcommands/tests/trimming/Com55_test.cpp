// Setting a line's length by sliding one end along its segment.
#include "cad/drawcommands/engine/trimming/Com55.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/Line.h"

#include <gtest/gtest.h>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// One case: the line to build, the steps to run, and the figures expected both after the steps and
// again after Undo and Redo.
struct LineLengthTestRow {
    const char* name;
    bool polyline; // (0, 0) (10, 0) (10, 10) (20, 10), else (0, 0)-(10, 0)
    std::vector<Step> steps;
    Figures after;
};

TEST(LineLengthTest, TheEndSlidesToTheCursorOrTheTypedLengthAndEachEntryUndoes)
{
    // The end nearer the pick moves and the other stays. Picked at (1, 0) with 4 typed, (10, 0) is
    // kept and the start goes to 10 - 4 = 6. In the polyline, 15 typed near the far end of (10,
    // 0)-(10, 10) shifts that end by 5, so the point after it goes from (20, 10) to (20, 15).
    const LineLengthTestRow rows[] = {
        {"picked near the end, pressed beyond it",
         false,
         {Press(9, 0), Move(14, 3), Press(14, 3)},
         {"line (0.000,0.000) (14.000,0.000)"}},
        {"picked near the end, 4 typed", false, {Press(9, 0), Type(4)}, {"line (0.000,0.000) (4.000,0.000)"}},
        {"picked near the end, -5 typed: before the start",
         false,
         {Press(9, 0), Type(-5)},
         {"line (0.000,0.000) (-5.000,0.000)"}},
        {"picked near the start, 4 typed: the start moves",
         false,
         {Press(1, 0), Type(4)},
         {"line (6.000,0.000) (10.000,0.000)"}},
        {"a middle segment near its far end: the rest moves rigidly",
         true,
         {Press(10, 8), Type(15)},
         {"line (0.000,0.000) (10.000,0.000) (10.000,15.000) (20.000,15.000)"}},
        {"a middle segment near its near end: the beginning moves",
         true,
         {Press(10, 2), Type(4)},
         {"line (0.000,6.000) (10.000,6.000) (10.000,10.000) (20.000,10.000)"}},
    };
    for (const LineLengthTestRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        auto line = std::make_unique<CLine>();
        if (row.polyline)
            for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(20, 10)})
                line->AddPt(p);
        else
            for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0)})
                line->AddPt(p);
        bench.host->Manage().AddTail(std::move(line));
        // The step is closed between adding the line and starting the command, because the single
        // Undo below must return to a drawing that still holds the line.
        bench.Driver().Steps().CloseStep();
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom55"));
        bench.Run(row.steps);
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
        EXPECT_EQ(bench.Live(), row.after);
        // Undo and Redo run while the command is still active; End() has not been called.
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), row.after);
    }
}

TEST(LineLengthTest, TheWindowShowsTheSignedLengthWhileTheCursorMoves)
{
    Bench bench;
    bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
    ASSERT_TRUE(bench.Driver().Start("CCom55"));
    ASSERT_EQ(bench.host->SizeInputs().size(), 1U);
    // Fetched before the pick and kept, since the same record is read again after End().
    const auto record = bench.host->SizeInputs()[0];
    EXPECT_EQ(record->caption, "長さ");
    EXPECT_FALSE(record->shown);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33116));
    bench.Run({Press(9, 0)});
    EXPECT_TRUE(record->shown);
    EXPECT_DOUBLE_EQ(record->value, 10.0);
    EXPECT_EQ(bench.Guide(), bench.strings.Get(33117));
    bench.Run({Move(7, 2), Move(-3, 1)});
    // One value per move: the cursor's position along the line, measured from the start that
    // stays, so (-3, 1) gives -3. The 10 shown at the pick is not in this list.
    EXPECT_EQ(record->shownValues, (std::vector<double>{7.0, -3.0}));
    bench.Driver().End();
    EXPECT_TRUE(record->closed);
}

struct LineLengthIgnoredRow {
    const char* name;
    std::vector<Step> steps;
};

TEST(LineLengthTest, ALengthBeforeThePickAndAPressOffTheLineChangeNothing)
{
    const LineLengthIgnoredRow rows[] = {
        // Typed before the pick: no segment yet, so nothing is entered.
        {"a length typed first", {Type(7)}},
        {"a press 20 pixels off the line", {Press(5, 20)}},
        {"a pick, then the command ends", {Press(9, 0), Move(12, 0)}},
    };
    for (const LineLengthIgnoredRow& row : rows) {
        SCOPED_TRACE(row.name);
        Bench bench;
        bench.host->Manage().AddTail(CComBase::CreateOneLine(0, 0, 10, 0));
        const Figures before = bench.Live();
        ASSERT_TRUE(bench.Driver().Start("CCom55"));
        bench.Run(row.steps);
        EXPECT_FALSE(bench.Driver().CanEntry());
        // The command ends before the comparison, so the third row also proves that an end moved
        // but never pressed leaves no trace in the drawing.
        bench.Driver().End();
        EXPECT_EQ(bench.Live(), before);
    }
}

} // namespace
} // namespace tarvek::cad::draw
