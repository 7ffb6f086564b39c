// The rockfall-net development drawing command on a headless host with the
// factory parts: both lists placed one click each as groups of their own,
// what the check boxes choose, Esc while a list follows the cursor, a
// drawing that cannot be built, and the guide texts by step.
#include "cad/slopecommands/engine/SlopeCommands.h"
#include "cad/slopecommands/engine/rocknet/Com130.h"
#include "cad/slopecommands/engine/rocknet/NetDrawingBuilder.h"
#include "cad/slopecommands/tests/rocknet/RocknetTestParts.h"

#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObjManage.h"
#include "platform/cadcore/tests/RecordingCanvas.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace tarvek::cad::slope {
namespace {

// One scripted run of the main dialog: OK or not, and its two boxes.
struct Com130TestAnswer {
    bool ok = true;
    int addDrawing = 1;
    int addTable = 1;
};

class Com130TestWindows : public RocknetWindows {
public:
    std::deque<Com130TestAnswer> answers;
    int mainOpenings = 0;

    bool RunMainDialog(CCom130Setting&, NetQuantityLibrary&, RocknetMainDialogChoice& choice, HostView&) override
    {
        ++mainOpenings;
        Com130TestAnswer a;
        if (!answers.empty()) {
            a = answers.front();
            answers.pop_front();
        }
        choice.addDrawing = a.addDrawing;
        choice.addTable = a.addTable;
        return a.ok;
    }
    bool RunAccessorySettingsDialog(CCom130Setting&, HostView&) override { return false; }
    bool RunQuantitySettingsDialog(NetQuantityLibrary&, HostView&) override { return false; }
    std::unique_ptr<RocknetAccessoryWindow> CreateAccessoryWindow(RocknetLibrary&, RocknetAccessoryCommand&,
                                                                  HostView&) override
    {
        return nullptr;
    }
    RocknetTotalsClose RunTotalsDialog(NetQuantityLibrary&, const CMyObList&, HostView&) override
    {
        return RocknetTotalsClose::Closed;
    }
};

class Com130Test : public ::testing::Test {
protected:
    Com130Test()
    {
        RegisterSlopeCommands(registry, strings, profile, state);
        state->SetRocknetWindows(windows);
        state->Rocknet().messages = messages;
        rocknet_test::InstallFactoryRocknetParts(data, state->Rocknet());
        // A drawing whose highest group is 7.
        host.Manage().AddTail(CComBase::CreateOneLine(-5, -5, -6, -6)).SetGroupID(7);
    }

    CCom130& Command() { return dynamic_cast<CCom130&>(*host.Driver().Running()); }
    std::string Guide()
    {
        std::string text;
        Command().GetGuideString(text);
        return text;
    }
    // The drawing's entities (not erased) by group.
    std::map<int, int> Groups()
    {
        std::map<int, int> out;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s))
                ++out[s.GetGroupID()];
        return out;
    }
    // The drawing's rope lines of the name.
    int Named(const std::string& name)
    {
        int n = 0;
        for (const CStroke& s : host.Manage().GetStrokeList())
            if (!CObjManage::IsErased(s) && s.GetEntName() == name)
                ++n;
        return n;
    }

    ::tarvek::test_support::ScratchDir scratch;
    std::filesystem::path data = scratch.path() / "data";
    std::shared_ptr<SlopeLibraryState> state = std::make_shared<SlopeLibraryState>();
    std::shared_ptr<Com130TestWindows> windows = std::make_shared<Com130TestWindows>();
    std::shared_ptr<RecordingMessageSink> messages = std::make_shared<RecordingMessageSink>();
    CommandRegistry registry;
    HostStrings strings;
    AppProfile profile;
    rocknet_test::RocknetFileHost host{registry};
    ::tarvek::cad::test_support::RecordingCanvas dc;
};

TEST_F(Com130Test, RegisteredUnderTheNetSubMenu)
{
    const CommandEntry* entry = registry.Find("CCom130");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption, "落石防護網展開図");
    EXPECT_EQ(entry->menuPath, "のり面・のり枠/落石防護網");
    for (int id : {kGuideRocknetDialog, kGuideRocknetPlaceFirst, kGuideRocknetPlaceSecond})
        EXPECT_FALSE(strings.Get(id).empty()) << id;
}

TEST_F(Com130Test, BothBoxesPlaceTheDrawingThenTheTableEachItsOwnGroup)
{
    ASSERT_TRUE(host.Driver().Start("CCom130"));
    EXPECT_EQ(host.GuideTexts().front(), strings.Get(kGuideRocknetDialog));
    ASSERT_NE(Command().PlaceList(0), nullptr);
    ASSERT_NE(Command().PlaceList(1), nullptr);
    EXPECT_EQ(Command().PlaceList(2), nullptr);
    const int drawn = Command().PlaceList(0)->GetCount();
    const int table = Command().PlaceList(1)->GetCount();
    EXPECT_GT(table, 0);
    EXPECT_EQ(Guide(), strings.Get(kGuideRocknetPlaceFirst));

    host.Driver().PressAt(dc, CDPoint(100, 50));
    EXPECT_TRUE(host.Driver().IsRunning());
    EXPECT_EQ(Guide(), strings.Get(kGuideRocknetPlaceSecond));
    host.Driver().PressAt(dc, CDPoint(-20, 30));

    EXPECT_EQ(Groups(), (std::map<int, int>{{7, 1}, {8, drawn}, {9, table}}));
    EXPECT_EQ(Named("ROPE#φ12#MAIN"), 10);
    EXPECT_EQ(Named("アンカー"), 14);
    EXPECT_EQ(host.EndRequests(), 1);
    EXPECT_FALSE(host.Driver().IsRunning());
    // The part sources were let go.
    for (int k = 0; k < kRocknetPartKinds; ++k)
        EXPECT_EQ(state->Rocknet().Setting().PartsSource(k), nullptr) << k;
}

TEST_F(Com130Test, TheBoxesChooseWhatIsPlaced)
{
    const struct {
        const char* what;
        Com130TestAnswer answer;
        bool placing; // false: the command ended at once
        int ropes;    // main rope lines placed
    } cases[] = {
        {"only the table: counted from a drawing built for it", {true, 0, 1}, true, 0},
        {"only the drawing", {true, 1, 0}, true, 10},
        {"both off", {true, 0, 0}, false, 0},
        {"閉じる", {false, 1, 1}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommandRegistry r;
        HostStrings s;
        AppProfile p;
        auto fresh = std::make_shared<SlopeLibraryState>();
        auto w = std::make_shared<Com130TestWindows>();
        RegisterSlopeCommands(r, s, p, fresh);
        fresh->SetRocknetWindows(w);
        rocknet_test::InstallFactoryRocknetParts(data, fresh->Rocknet());
        w->answers = {c.answer};
        rocknet_test::RocknetFileHost h(r);
        ASSERT_TRUE(h.Driver().Start("CCom130"));
        EXPECT_EQ(h.Driver().IsRunning(), c.placing);
        if (c.placing) {
            ASSERT_NE(dynamic_cast<CCom130&>(*h.Driver().Running()).PlaceList(0), nullptr);
            EXPECT_EQ(dynamic_cast<CCom130&>(*h.Driver().Running()).PlaceList(1), nullptr);
            h.Driver().PressAt(dc, CDPoint(1, 2));
        }
        EXPECT_FALSE(h.Driver().IsRunning());
        EXPECT_EQ(h.EndRequests(), 1);
        int ropes = 0;
        for (const CStroke& st : h.Manage().GetStrokeList())
            ropes += st.GetEntName() == "ROPE#φ12#MAIN" ? 1 : 0;
        EXPECT_EQ(ropes, c.ropes);
        EXPECT_EQ(h.Manage().GetStrokeList().IsEmpty(), !c.placing);
    }
}

TEST_F(Com130Test, ATableAloneAfterAPlacedDrawingIsCountedFromAFreshOne)
{
    windows->answers = {{true, 1, 1}, {true, 0, 1}};
    ASSERT_TRUE(host.Driver().Start("CCom130"));
    const int table = Command().PlaceList(1)->GetCount();
    host.Driver().PressAt(dc, CDPoint(0, 0));
    host.Driver().PressAt(dc, CDPoint(300, 0));
    ASSERT_FALSE(host.Driver().IsRunning());

    ASSERT_TRUE(host.Driver().Start("CCom130"));
    ASSERT_NE(Command().PlaceList(0), nullptr);
    EXPECT_EQ(Command().PlaceList(1), nullptr);
    EXPECT_EQ(Command().PlaceList(0)->GetCount(), table);
    host.Driver().PressAt(dc, CDPoint(300, 200));
    EXPECT_FALSE(host.Driver().IsRunning());
    const std::map<int, int> groups = Groups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups.at(10), table);
    // Still one drawn net in the drawing.
    EXPECT_EQ(Named("ROPE#φ12#MAIN"), 10);
}

TEST_F(Com130Test, EscWhileTheDrawingFollowsLeavesNothing)
{
    ASSERT_TRUE(host.Driver().Start("CCom130"));
    host.Driver().MoveAt(dc, CDPoint(10, 10));
    host.Driver().End();
    EXPECT_FALSE(host.Driver().IsRunning());
    EXPECT_EQ(Groups(), (std::map<int, int>{{7, 1}}));
    // The next run builds afresh and places it.
    windows->answers = {{true, 1, 0}};
    ASSERT_TRUE(host.Driver().Start("CCom130"));
    host.Driver().PressAt(dc, CDPoint(0, 0));
    EXPECT_EQ(Named("ROPE#φ12#MAIN"), 10);
    EXPECT_FALSE(host.Driver().IsRunning());
}

TEST_F(Com130Test, ADrawingThatCannotBeBuiltIsSaidAndEndsTheCommand)
{
    const struct {
        const char* what;
        void (*spoil)(RocknetLibrary&);
        const char* text;
    } cases[] = {
        {"a placed part without its file", [](RocknetLibrary& l) { l.tables.kikakuId2[0][kRocknetPartAnchor] = 3; },
         kRocknetBuildFailedText},
        {"a scale of 0", [](RocknetLibrary& l) { l.Setting().m_scale = 0.0; }, kRocknetBadSettingsText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommandRegistry r;
        HostStrings s;
        AppProfile p;
        auto fresh = std::make_shared<SlopeLibraryState>();
        auto sink = std::make_shared<RecordingMessageSink>();
        RegisterSlopeCommands(r, s, p, fresh);
        fresh->SetRocknetWindows(windows);
        fresh->Rocknet().messages = sink;
        rocknet_test::InstallFactoryRocknetParts(data, fresh->Rocknet());
        c.spoil(fresh->Rocknet());
        rocknet_test::RocknetFileHost h(r);
        ASSERT_TRUE(h.Driver().Start("CCom130"));
        EXPECT_FALSE(h.Driver().IsRunning());
        EXPECT_EQ(h.EndRequests(), 1);
        ASSERT_EQ(sink->messages.size(), 1u);
        EXPECT_EQ(sink->messages[0].text.rfind(c.text, 0), 0u) << sink->messages[0].text;
        EXPECT_TRUE(h.Manage().GetStrokeList().IsEmpty());
    }
}

} // namespace
} // namespace tarvek::cad::slope
