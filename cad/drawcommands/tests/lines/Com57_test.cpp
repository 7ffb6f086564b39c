// The two-side parallels: the selection kept, the dialog's caption and
// settings of its own, the three placements on both sides of every
// selected entity, the entry as one group and one undo step, and the ways
// that draw nothing.
#include "cad/drawcommands/engine/lines/Com57.h"

#include "cad/drawcommands/tests/FigureTestKit.h"

#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarvek::cad::draw {
namespace {

using namespace figure_test;

// The delegating constructor makes one ParallelDialogs and hands it both to Bench and to the typed
// member, through which a test sets the answer and reads captions, messages and shown settings.
// With two separate objects the test would watch a fake that the command never asked.
struct BothSidesTestBench : Bench {
    BothSidesTestBench() : BothSidesTestBench(std::make_shared<ParallelDialogs>()) {}
    explicit BothSidesTestBench(const std::shared_ptr<ParallelDialogs>& fakes) : Bench(fakes), dialogs(fakes) {}
    // Snap 1 marks the line as selected. The selection is collected while the command starts, so
    // call this before Start. The drawing owns the stroke; the reference lets a test select it
    // again later.
    CStroke& AddSelectedLine(double x1, double y1, double x2, double y2)
    {
        CStroke& s = host->Manage().AddTail(CComBase::CreateOneLine(x1, y1, x2, y2));
        s.SetSnap(1);
        return s;
    }

    std::shared_ptr<ParallelDialogs> dialogs;
};

// Has to match the text Live gives for a line, character for character. A parallel of a horizontal
// line keeps its ends at x 0 and 100, so only the height varies.
std::string bothSidesLevel(double y)
{
    return "line (0.000," + RecordingCanvas::N(y) + ") (100.000," + RecordingCanvas::N(y) + ")";
}

TEST(BothSidesParallelTest, PlacementsOnBothSidesOfEverySelectedEntity)
{
    struct Row {
        const char* name;
        CCom05Settings settings; // spacing in "図上 mm": drawing units
        std::vector<double> selected;
        std::vector<Step> steps;
        // Heights in the order the copies enter the drawing, which is compared too: entity by
        // entity, then step by step outward, with the copy above before the one below.
        std::vector<double> drawn;
    };
    // In the settings the third number is the count and the fourth the placement. Placement 1
    // ignores the count: 35 / 10 leaves 3 whole steps, so 10, 20 and 30 on both sides. Placement 2
    // ignores the spacing: 20 / 4 = 5 a step. In the last row the press at -20 lies 20 from the
    // line at 0, and the line at 100 gets the same 20, giving 120 and 80. A press below the line
    // still puts the upper copy first.
    const Row rows[] = {
        {"placement 0: the count at the spacing, whatever the extent",
         {10.0, 2, 2, 0},
         {0.0},
         {Press(50, 1), Press(50, 77)},
         {10, -10, 20, -20}},
        {"placement 1: as many as fit the extent of 35",
         {10.0, 2, 1, 1},
         {0.0},
         {Press(50, 1), Move(50, 30), Press(50, -35)},
         {10, -10, 20, -20, 30, -30}},
        {"placement 2: four dividing an extent of 20",
         {10.0, 2, 4, 2},
         {0.0},
         {Press(50, 1), Press(50, 20)},
         {5, -5, 10, -10, 15, -15, 20, -20}},
        {"two entities get the same offsets, measured from the picked one",
         {10.0, 2, 1, 2},
         {0.0, 100.0},
         {Press(50, 1), Press(50, -20)},
         {20, -20, 120, 80}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BothSidesTestBench bench;
        for (double y : row.selected)
            bench.AddSelectedLine(0, y, 100, y);
        const Figures before = bench.Live();
        // The dialog is answered inside Start, so the answer has to be in place first; the caption
        // is already recorded when Start returns.
        bench.dialogs->answer = row.settings;
        ASSERT_TRUE(bench.Driver().Start("CCom57"));
        ASSERT_EQ(bench.dialogs->captions.size(), 1U);
        EXPECT_EQ(bench.dialogs->captions[0], "平行線（両側）");
        bench.Run(row.steps);
        Figures expected = before;
        for (double y : row.drawn)
            expected.push_back(bothSidesLevel(y));
        EXPECT_EQ(bench.Live(), expected);
        std::vector<int> groups;
        // Entering the copies also drops the selection, so neither an original nor a copy may be
        // left with snap 1.
        for (const CStroke& s : bench.host->Manage().GetStrokeList()) {
            EXPECT_EQ(s.GetSnap(), 0);
            groups.push_back(s.GetGroupID());
        }
        // Without any copy, groups.back() would belong to an original, so the group checks below
        // need this to hold first.
        ASSERT_GT(groups.size(), before.size());
        EXPECT_GT(groups.back(), 0);
        for (std::size_t i = before.size(); i < groups.size(); ++i)
            EXPECT_EQ(groups[i], groups.back());
        // A single Undo has to take away the copies of all entities; one step per copy would leave
        // some of them here.
        ASSERT_TRUE(bench.Driver().Undo());
        EXPECT_EQ(bench.Live(), before);
        ASSERT_TRUE(bench.Driver().Redo());
        EXPECT_EQ(bench.Live(), expected);
    }
}

TEST(BothSidesParallelTest, OnlyLinesArcsEllipsesAndCurvesAreKept)
{
    BothSidesTestBench bench;
    auto text = std::make_unique<CText>("A", CDPoint(10, 10), 2.0, 2.0, 0.0, 0.0, 0U);
    bench.host->Manage().AddTail(std::move(text)).SetSnap(1);
    bench.host->Manage().AddTail(std::make_unique<CPointMark>(0)).SetSnap(1);
    bench.AddSelectedLine(0, 0, 100, 0);
    bench.dialogs->answer = CCom05Settings{10.0, 2, 1, 0};
    ASSERT_TRUE(bench.Driver().Start("CCom57"));
    // The cast to a reference throws std::bad_cast if some other command is running, which fails
    // the test.
    auto& command = dynamic_cast<CCom57&>(*bench.Driver().Running());
    ASSERT_NE(command.Selection(), nullptr);
    EXPECT_EQ(command.Selection()->GetCount(), 1);
    bench.Run({Press(50, 1), Press(50, 5)});
    // The text, the mark and the line stay, and count 1 adds one copy on either side: 3 + 2 = 5.
    EXPECT_EQ(bench.host->Manage().GetStrokeList().GetCount(), 5);
}

TEST(BothSidesParallelTest, WaysThatDrawNothing)
{
    {
        SCOPED_TRACE("a selection of marks only: the message, and waiting");
        BothSidesTestBench bench;
        bench.host->Manage().AddTail(std::make_unique<CPointMark>(0)).SetSnap(1);
        // An answer is ready, so the empty captions below show that the dialog was not asked,
        // rather than asked and cancelled.
        bench.dialogs->answer = CCom05Settings{};
        ASSERT_TRUE(bench.Driver().Start("CCom57"));
        ASSERT_EQ(bench.dialogs->sink.messages.size(), 1U);
        EXPECT_EQ(bench.dialogs->sink.messages[0].text, kCom57NothingToUse);
        EXPECT_TRUE(bench.dialogs->captions.empty());
        EXPECT_EQ(bench.Driver().Running()->GetSelectRequest(), 1);
        std::string guide;
        bench.Driver().Running()->GetGuideString(guide);
        EXPECT_EQ(guide, bench.strings.Get(kGuideBothSelect));
    }
    {
        // Changed case: the count had no value.
        SCOPED_TRACE("placement 1 with spacing 0 gives none");
        BothSidesTestBench bench;
        bench.AddSelectedLine(0, 0, 100, 0);
        bench.dialogs->answer = CCom05Settings{0.0, 2, 1, 1};
        ASSERT_TRUE(bench.Driver().Start("CCom57"));
        bench.Run({Press(50, 1), Press(50, 30)});
        EXPECT_EQ(bench.Live().size(), 1U);
    }
    {
        SCOPED_TRACE("placement 1 stops at 10,000 a side");
        BothSidesTestBench bench;
        bench.AddSelectedLine(0, 0, 100, 0);
        // 30 / 0.0001 would be 300,000 steps a side. The limit already holds for the copies built
        // during the move, before a second press enters them.
        bench.dialogs->answer = CCom05Settings{0.0001, 2, 1, 1};
        ASSERT_TRUE(bench.Driver().Start("CCom57"));
        bench.Run({Press(50, 1), Move(50, 30)});
        auto& command = dynamic_cast<CCom57&>(*bench.Driver().Running());
        EXPECT_EQ(command.BothCopies().GetCount(), 2 * kCom05CountMax);
    }
    {
        SCOPED_TRACE("a cancelled dialog ends the command");
        BothSidesTestBench bench;
        bench.AddSelectedLine(0, 0, 100, 0);
        // No answer is set, which counts as a cancel. Start still reports true although the
        // command has ended by the time it returns, so Running() must not be used here.
        ASSERT_TRUE(bench.Driver().Start("CCom57"));
        EXPECT_FALSE(bench.Driver().IsRunning());
    }
    {
        SCOPED_TRACE("a first press off every selected entity is ignored");
        BothSidesTestBench bench;
        CStroke& line = bench.AddSelectedLine(0, 0, 100, 0);
        line.SetSnap(1);
        bench.dialogs->answer = CCom05Settings{10.0, 2, 1, 0};
        ASSERT_TRUE(bench.Driver().Start("CCom57"));
        EXPECT_EQ(bench.Driver().Running()->GetCT(), 0);
    }
}

TEST(BothSidesParallelTest, SettingsAreItsOwnAndKept)
{
    BothSidesTestBench bench;
    CStroke& base = bench.AddSelectedLine(0, 0, 100, 0);
    const CCom05Settings chosen{7.0, 2, 3, 0};
    bench.dialogs->answer = chosen;
    ASSERT_TRUE(bench.Driver().Start("CCom57"));
    // The settings are stored as soon as the dialog is answered, before any press. Com05Settings
    // has the same type but is a separate value and keeps its defaults.
    EXPECT_EQ(bench.state->Com57Settings(), chosen);
    EXPECT_EQ(bench.state->Com05Settings(), CCom05Settings{});
    bench.Run({Press(50, 1), Press(50, 5)});
    // The next set comes from the same selection and settings.
    std::string guide;
    bench.Driver().Running()->GetGuideString(guide);
    EXPECT_EQ(guide, bench.strings.Get(kGuideBothPick));
    bench.Driver().End();
    // The entry cleared the snap, so the line has to be selected again; otherwise the second Start
    // would have nothing to use and show no dialog.
    base.SetSnap(1);
    ASSERT_TRUE(bench.Driver().Start("CCom57"));
    ASSERT_EQ(bench.dialogs->shown.size(), 2U);
    EXPECT_EQ(bench.dialogs->shown[1], chosen);
}

} // namespace
} // namespace tarvek::cad::draw
