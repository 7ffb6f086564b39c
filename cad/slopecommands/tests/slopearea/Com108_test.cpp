#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/slopearea/Com108.h"

#include "platform/cadcmd/HeadlessHost.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

class Com108Test : public ::testing::Test {
protected:
    Com108Test()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        // The recognition stand-in: one block per run, a figure line ending
        // at (1, 0) and a table line ending at (0, 1).
        state->SlopeArea().builders.recognizeFigures = [this](CBlockArray& blocks, HostView& view, CMyObList* figures,
                                                              CMyObList* tables, bool append) {
            ++runs;
            appended = append;
            sawSelection = view.GetDocumentManage().IsSnaped() != 0;
            blocks.AddBlock(std::make_unique<CTriangleBlock>("B"));
            if (figures)
                figures->AddTail(CComBase::CreateOneLine(0, 0, 1, 0));
            if (tables)
                tables->AddTail(CComBase::CreateOneLine(0, 0, 0, 1));
        };
        outline = &host.Manage().AddTail(CComBase::CreateOneLine(0, 0, 5, 5));
    }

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
    HeadlessHost host{registry};
    test_support::RecordingCanvas dc;
    CStroke* outline = nullptr;
    int runs = 0;
    bool sawSelection = false;
    bool appended = false;
};

TEST_F(Com108Test, WithASelectionItBuildsAtOnceFiguresBeforeTheTable)
{
    outline->SetSnap(1);
    ASSERT_TRUE(host.Driver().Start("CCom108"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(sawSelection);
    EXPECT_TRUE(appended) << "new blocks after the current one";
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
