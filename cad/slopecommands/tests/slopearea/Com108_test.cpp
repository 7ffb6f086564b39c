/*
 * Starts CCom108 by name in a headless host and checks what it adds to the drawing, and when it
 * ends. The fixture tests swap the recognizer for a lambda with fixed output, so they follow only
 * the control flow: select, start, pick, confirm, end. The two end-to-end tests leave the
 * recognizer in place and run it on a drawn triangle and on an empty drawing. Test and command
 * share one SlopeLibraryState, so blocks and messages can still be read after the command has
 * gone.
 */
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/slopearea/Com108.h"

#include "common/TextTrim.h"
#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/Text.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvek::cad::slope {
namespace {

class Com108Test : public ::testing::Test {
protected:
    Com108Test()
    {
        // The host member is already built at this point, over a registry that was still empty. It
        // finds the command later because Start looks the name up in that same registry.
        RegisterSlopeCommands(registry, strings, profile, state);
        // The recognition stand-in: one block per run, a figure line ending
        // at (1, 0) and a table line ending at (0, 1).
        state->SlopeArea().builders.recognizeFigures = [this](CBlockArray& blocks, HostView& view, CMyObList* figures,
                                                              CMyObList* tables, bool append) {
            ++runs;
            appended = append;
            // Read during the call, because the selection state may differ once the command has
            // ended.
            sawSelection = view.GetDocumentManage().IsSnaped() != 0;
            blocks.AddBlock(std::make_unique<CTriangleBlock>("B"));
            if (figures)
                figures->AddTail(CComBase::CreateOneLine(0, 0, 1, 0));
            if (tables)
                tables->AddTail(CComBase::CreateOneLine(0, 0, 0, 1));
        };
        // The host's list owns the line. The kept address is how AddedEnds tells this stroke from
        // the ones the command adds.
        outline = &host.Manage().AddTail(CComBase::CreateOneLine(0, 0, 5, 5));
    }

    // Valid only while a command is running, since the result of Running() is dereferenced. A
    // running command of another type makes the cast throw std::bad_cast.
    CCom108& Command() { return dynamic_cast<CCom108&>(*host.Driver().Running()); }

    // The ends of the lines the command added, in drawing order.
    std::vector<CDPoint> AddedEnds()
    {
        std::vector<CDPoint> out;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (&s != outline)
                out.push_back(dynamic_cast<const CLine&>(s).GetPt(1));
        return out;
    }

    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    // Has to stay below registry: members are initialised in declaration order, and the host takes
    // the registry in its initialiser.
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
    CStroke* outline = nullptr;
    int runs = 0;
    bool sawSelection = false;
    bool appended = false;
};

TEST_F(Com108Test, WithASelectionItBuildsAtOnceFiguresBeforeTheTable)
{
    // Selecting before Start is what makes the command skip the pick.
    outline->SetSnap(1);
    ASSERT_TRUE(host.Driver().Start("CCom108"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sawSelection);
    EXPECT_TRUE(appended) << "new blocks after the current one";
    // The recognizer fills two separate lists, so this order shows that the command appends the
    // figure list, ending at (1, 0), before the table list, ending at (0, 1).
    EXPECT_EQ(AddedEnds(), (std::vector<CDPoint>{CDPoint(1, 0), CDPoint(0, 1)}));
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(runs, 1) << "the host's end builds nothing again";
    EXPECT_EQ(state->SlopeArea().trBlockArray.GetSize(), 1) << "the blocks stay for the next CCom100";
}

TEST_F(Com108Test, WithoutASelectionItWaitsForThePickAndAClickOnlyClearsEnough)
{
    ASSERT_TRUE(host.Driver().Start("CCom108"));
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Command().GetSelectRequest(), 1);
    EXPECT_EQ(Command().GetMouseType(), 3);
    EXPECT_EQ(Command().IsEnAutoSet(), 0);
    std::string guide;
    Command().GetGuideString(guide);
    EXPECT_EQ(guide, strings.Get(kGuidePickFigures));
    host.Driver().PressAt(dc, CDPoint(2, 2));
    EXPECT_EQ(Command().GetEnough(), 0);
    EXPECT_EQ(runs, 0);

    // The selection is made while the command waits; SelectEnter then confirms it, and the build
    // runs inside that call.
    outline->SetSnap(1);
    ASSERT_TRUE(host.Driver().SelectEnter());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(AddedEnds(), (std::vector<CDPoint>{CDPoint(1, 0), CDPoint(0, 1)}));
    EXPECT_FALSE(host.Driver().IsRunning());
}

TEST_F(Com108Test, EscapeWhilePickingBuildsNothing)
{
    ASSERT_TRUE(host.Driver().Start("CCom108"));
    host.Driver().End();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(AddedEnds().empty());
}

TEST_F(Com108Test, ItAnswersItsCaptionAndNoQuickEntry)
{
    ASSERT_TRUE(host.Driver().Start("CCom108"));
    EXPECT_EQ(Command().GetComCaption(), "図形から 展開図・面積集計表を作成");
    const CComBase& base = Command();
    EXPECT_EQ(base.IsEntryQuiq(), 0);
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(Com108EndToEnd, ASelectedTriangleBecomesABlockItsFigureAndItsTable)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    RegisterSlopeCommands(registry, strings, profile, state);
    HeadlessHost host(registry);
    host.GetLineTypes()->SetDefaultLType();
    // A closed right triangle at 1:1000: its sides are 3, 4 and 5 metres.
    auto outline = std::make_unique<CLine>();
    // The fourth point repeats the first, which closes the outline. The hypotenuse runs from (3,
    // 0) to (0, 4) and is 5 long.
    for (const CDPoint& p : {CDPoint(0, 0), CDPoint(3, 0), CDPoint(0, 4), CDPoint(0, 0)})
        outline->AddPt(p);
    outline->SetScale(1000);
    host.Manage().AddTail(std::move(outline)).SetSnap(1);
    // Counted after the outline went in, so the indexes from here on belong to strokes the command
    // added.
    const int before = host.Manage().GetStrokeList().GetCount();

    ASSERT_TRUE(host.Driver().Start("CCom108"));
    EXPECT_FALSE(host.Driver().IsRunning());
    const CBlockArray& blocks = state->SlopeArea().trBlockArray;
    ASSERT_EQ(blocks.GetSize(), 1);
    ASSERT_EQ(blocks.GetBlock(0)->GetSize(), 1);
    const CTriangle& row = *blocks.GetBlock(0)->GetTriangle(0);
    std::vector<double> sides{row.sideA, row.sideB, row.sideC};
    // Sorted because the test does not fix which side becomes A, B or C.
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<double>{3.0, 4.0, 5.0}));

    // The figure's entities first, then the table with the area 6.00.
    const CMyObList& strokes = host.Manage().GetStrokeList();
    ASSERT_GT(strokes.GetCount(), before);
    bool tableSeen = false;
    bool figureAfterTable = false;
    // -1 means no group seen yet. The first added stroke sets the figure's group, and any other
    // group counts as the table. Groups 5, 5, 6 pass, while 5, 6, 5 would set figureAfterTable.
    int figureGroup = -1;
    std::vector<std::string> tableTexts;
    for (int i = before; i < strokes.GetCount(); ++i) {
        const CStroke& s = strokes.GetAt(i);
        if (figureGroup < 0)
            figureGroup = s.GetGroupID();
        const bool inTable = s.GetGroupID() != figureGroup;
        if (inTable)
            tableSeen = true;
        else if (tableSeen)
            figureAfterTable = true;
        if (const auto* t = dynamic_cast<const CText*>(&s); t && inTable)
            tableTexts.emplace_back(tarvek::text::TrimAny(t->GetString(), " "));
    }
    EXPECT_TRUE(tableSeen);
    EXPECT_FALSE(figureAfterTable);
    // Half of 3 x 4 gives 6.00. The texts were trimmed above so that padding spaces cannot hide
    // the match.
    EXPECT_NE(std::find(tableTexts.begin(), tableTexts.end(), "6.00"), tableTexts.end());
}

} // namespace
} // namespace tarvek::cad::slope

namespace tarvek::cad::slope {
namespace {

TEST(Com108EndToEnd, AConfirmedPickWithoutAnOutlineSaysSoAndEndsWithNothingAdded)
{
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    auto state = std::make_shared<SlopeLibraryState>();
    auto sink = std::make_shared<RecordingMessageSink>();
    state->SlopeArea().messages = sink;
    RegisterSlopeCommands(registry, strings, profile, state);
    HeadlessHost host(registry);
    ASSERT_TRUE(host.Driver().Start("CCom108"));
    // Confirming with nothing selected is still accepted: the call returns true, and the command
    // reports the problem through the message sink and ends.
    ASSERT_TRUE(host.Driver().SelectEnter());
    EXPECT_FALSE(host.Driver().IsRunning());
    ASSERT_EQ(sink->messages.size(), 1u);
    EXPECT_EQ(sink->messages[0].text, "外周線が認識できないため数値の代入ができません");
    EXPECT_EQ(host.Manage().GetStrokeList().GetCount(), 0);
    EXPECT_EQ(state->SlopeArea().trBlockArray.GetSize(), 0);
}

} // namespace
} // namespace tarvek::cad::slope
