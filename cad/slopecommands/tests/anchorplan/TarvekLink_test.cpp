// The two links to TARVEK14 on a test peer of the CAD link: the hand-over of
// the types (start, mail slot, refusals, the file in the link's folder) and
// the tendon take-over's conversation.

#include "cad/slopecommands/engine/anchorplan/TarvekLink.h"

#include "cad/slopecommands/engine/anchorplan/QuantityXmlWriter.h"
#include "cad/slopecommands/engine/anchorplan/TendonReply.h"
#include "cad/slopecommands/tests/anchorplan/LinkFixtures.h"
#include "cad/slopecommands/tests/anchorplan/PlanFixtures.h"

#include "platform/cadhost/engine/ProgramServices.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace tarvek::cad::slope {
namespace {

using ::tarvek::test_support::ScratchDir;

std::string tarvekLinkTestRead(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TarvekLinkTest : public ::testing::Test {
protected:
    TarvekLinkTest()
    {
        auto owned = std::make_unique<link_fixtures::LinkTestPeers>();
        peers = owned.get();
        services.SetLink(std::move(owned));
        services.SetRegistratedTarvekPath((program / "TARVEK14").string());
        env.linkFolder = locallink::LinkPlace{link.path(), {}};
        env.start = [this](const std::string& path, const std::vector<std::string>& args) {
            starts.push_back(path);
            for (const std::string& a : args)
                starts.push_back(a);
            return startWorks;
        };
        link_fixtures::FillQuantityPlan(anchors, types);
    }
    std::filesystem::path File() const { return link / kQuantityXmlFileName; }

    ScratchDir data;
    ScratchDir program;
    ScratchDir link;
    ProgramServices services{data.path(), data.path()};
    ProgramServices::Scope scope{services};
    link_fixtures::LinkTestPeers* peers = nullptr;
    TarvekLinkEnv env;
    std::vector<std::string> starts;
    bool startWorks = true;
    CAncArray anchors;
    CAncTypeArray types;
};

TEST_F(TarvekLinkTest, NoTarvekRunningStartsItWithTheFileInTheLinksFolder)
{
    const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::Started);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.file, File().string());
    EXPECT_EQ(starts, (std::vector<std::string>{(program / "TARVEK14").string(), "/DROVA5"}));
    EXPECT_EQ(tarvekLinkTestRead(File()), tarvekLinkTestRead(link_fixtures::QuantityFixturePath()));
    EXPECT_FALSE(std::filesystem::exists(program / kQuantityXmlFileName)) << "never TARVEK14's own folder";
}

TEST_F(TarvekLinkTest, OneTarvekRunningGetsThePathByTheMailSlot)
{
    peers->windows = {"TARVEK Version14", "ZelWin"};
    peers->listening = true;
    const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::Sent);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(starts.empty());
    ASSERT_EQ(peers->mail.size(), 1u);
    EXPECT_EQ(peers->mail[0].slot, kTarvekMailSlot);
    EXPECT_EQ(peers->mail[0].bytes, EncodeMailSlotMessage("DROVA5_XML", File().string()));
    EXPECT_EQ(tarvekLinkTestRead(File()), tarvekLinkTestRead(link_fixtures::QuantityFixturePath()));
}

TEST_F(TarvekLinkTest, AClosedQuantityWindowIsSaidAfterTheFileIsWritten)
{
    peers->windows = {"TARVEK Version14"};
    const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::NotSent);
    EXPECT_EQ(r.messages, std::vector<std::string>{kTarvekOpenQuantityText});
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(TarvekLinkTest, TwoTarvekWindowsAreRefusedWithoutAFile)
{
    peers->windows = {"TARVEK Version14", "TARVEK Version14"};
    peers->listening = true;
    const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::Refused);
    EXPECT_EQ(r.messages, std::vector<std::string>{kTarvekOnlyOneText});
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(peers->mail.empty());
}

TEST_F(TarvekLinkTest, AHundredTypesGoButAHundredAndOneAreRefusedBothWays)
{
    struct Row {
        int types;
        int running;
        TarvekHandOverOutcome outcome;
    };
    const Row rows[] = {
        {100, 0, TarvekHandOverOutcome::Started},
        {101, 0, TarvekHandOverOutcome::Refused},
        {100, 1, TarvekHandOverOutcome::Sent},
        {101, 1, TarvekHandOverOutcome::Refused},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.types) + " types, running " + std::to_string(row.running));
        std::filesystem::remove(File());
        peers->windows.assign(static_cast<std::size_t>(row.running), "TARVEK Version14");
        peers->listening = true;
        CAncTypeArray many;
        link_fixtures::FillTypes(many, row.types);
        const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, many, env);
        EXPECT_EQ(r.outcome, row.outcome);
        const bool refused = row.outcome == TarvekHandOverOutcome::Refused;
        EXPECT_EQ(r.messages, refused ? std::vector<std::string>{kTarvekTypeLimitText} : std::vector<std::string>{});
        EXPECT_EQ(std::filesystem::exists(File()), !refused);
    }
}

TEST_F(TarvekLinkTest, WithoutALinkPathTheStartFailureComesBeforeAnyFile)
{
    services.SetRegistratedTarvekPath("");
    const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::NotStarted);
    EXPECT_EQ(r.messages, std::vector<std::string>{kTarvekStartFailedText});
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(starts.empty());
}

TEST_F(TarvekLinkTest, AProgramThatDoesNotStartIsSaid)
{
    startWorks = false;
    const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::NotStarted);
    EXPECT_EQ(r.messages, std::vector<std::string>{kTarvekStartFailedText});
}

TEST_F(TarvekLinkTest, TheRealStartTakesAnArgumentListAndNoShell)
{
    // A path with a shell's characters is a file name: it is missing, so
    // the start fails rather than running anything.
    const std::filesystem::path made = program / "made";
    services.SetRegistratedTarvekPath((program / "TARVEK14").string() + "; touch " + made.string());
    env.start = nullptr;
    const TarvekHandOver r = TarvekOpen(anchors, types, env);
    EXPECT_EQ(r.outcome, TarvekHandOverOutcome::NotStarted);
    EXPECT_EQ(r.messages, std::vector<std::string>{kTarvekStartFailedText});
    EXPECT_FALSE(std::filesystem::exists(made)) << "no shell ran the text";
}

TEST_F(TarvekLinkTest, TheRealStartGivesTarvekTheCadSwitchAsItsOneArgument)
{
    if (!std::filesystem::exists("/bin/sh"))
        GTEST_SKIP() << "no shell to write the test program in";
    const std::filesystem::path seen = program / "seen";
    const std::filesystem::path tarvek =
        program.put("TARVEK14", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + seen.string() + ".part'\nmv '" +
                                    seen.string() + ".part' '" + seen.string() + "'\n");
    std::filesystem::permissions(tarvek, std::filesystem::perms::owner_all);
    services.SetRegistratedTarvekPath(tarvek.string());
    env.start = nullptr;
    EXPECT_EQ(TarvekOpen(anchors, types, env).outcome, TarvekHandOverOutcome::Started);
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(tarvekLinkTestRead(seen), "1|/DROVA5|");
}

TEST_F(TarvekLinkTest, AFileThatCannotBeWrittenStopsWithItsName)
{
    struct Row {
        const char* what;
        locallink::LinkPlace folder;
        const char* first;
    };
    const Row rows[] = {
        {"a missing folder", locallink::LinkPlace{link / "missing", {}}, kTarvekXmlNotWrittenText},
        {"a folder that is not ours", locallink::LinkPlace{{}, "フォルダーの権限が違います"}, kTarvekNoLinkFolderText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (int running : {0, 1}) {
            peers->windows.assign(static_cast<std::size_t>(running), "TARVEK Version14");
            peers->listening = true;
            env.linkFolder = row.folder;
            const TarvekHandOver r = OnBnClickedButtonTarvek(anchors, types, env);
            EXPECT_EQ(r.outcome, TarvekHandOverOutcome::NotWritten);
            ASSERT_EQ(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0].rfind(row.first, 0), 0u) << r.messages[0];
            if (!row.folder.path.empty())
                EXPECT_NE(r.messages[0].find((row.folder.path / "tmpDR5.xml").string()), std::string::npos);
            else
                EXPECT_NE(r.messages[0].find("フォルダーの権限が違います"), std::string::npos);
            EXPECT_TRUE(starts.empty());
            EXPECT_TRUE(peers->mail.empty());
        }
    }
}

// --- the tendon take-over ----------------------------------------------------

class TendonTestPage final : public TendonTakeOverPage {
public:
    explicit TendonTestPage(CAncArray& anchors) : anchors_(anchors), values(ReadCommonSettings(anchors)) {}
    void ShowTendonMessage(const std::string& text, TendonMessageIcon icon) override
    {
        messages.push_back(text);
        icons.push_back(icon);
    }
    CommonSettingsValues ShownCommonValues() override { return values; }
    void ShowCommonValues(const CommonSettingsValues& v) override
    {
        values = v;
        ++shows;
    }
    void EnablePlanDialog(bool enable) override { events.push_back(enable ? "enable" : "disable"); }
    void BringPageToFront() override { events.push_back("front"); }
    std::int64_t PageWindowId() override { return window; }

    CAncArray& anchors_;
    CommonSettingsValues values;
    std::vector<std::string> messages;
    std::vector<TendonMessageIcon> icons;
    std::vector<std::string> events;
    int shows = 0;
    std::int64_t window = 4711;
};

class TendonTakeOverTest : public ::testing::Test {
protected:
    TendonTakeOverTest()
    {
        auto owned = std::make_unique<link_fixtures::LinkTestPeers>();
        peers = owned.get();
        services.SetLink(std::move(owned));
        tarvek = program.put("TARVEK14", "#!/bin/sh\n");
        services.SetRegistratedTarvekPath(tarvek.string());
        plan_fixtures::FillTwoColumnPlan(anchors, 1);
        anchors.m_strKouzai = "鋼材";
        anchors.m_strKouhou = "工法";
        peers->windows = {"TARVEK Version 14.0"};
        env.makeClient = [this] { return std::make_unique<link_fixtures::LinkTestDde>(script, calls); };
        env.clock = [this] { return seconds++; };
        env.pause = [] {};
        env.doEvents = [this] { ++doEvents; };
    }

    ScratchDir data;
    ScratchDir program;
    std::filesystem::path tarvek;
    ProgramServices services{data.path(), data.path()};
    ProgramServices::Scope scope{services};
    link_fixtures::LinkTestPeers* peers = nullptr;
    link_fixtures::LinkTestDde::Script script;
    std::vector<std::string> calls;
    std::int64_t seconds = 100;
    int doEvents = 0;
    TendonTakeOverEnv env;
    CAncArray anchors;
    TendonTakeOver takeOver;
};

TEST_F(TendonTakeOverTest, TheConversationRunsInItsOrderAndTheAnswerFillsThePage)
{
    script.failedConnects = 2;
    script.pollsBeforeAnswer = 3;
    script.answer = "PC鋼より線 , SEEE工法 , 規格A , F70TA , 2000 , 41.9 , 2610000 , 2220000 , 135 , ";
    TendonTestPage page(anchors);
    page.values[kCommonYobina].text = "F100"; // typed, not yet stored
    EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), TendonTakeOverOutcome::Taken);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"create " + tarvek.string() + " /DDE#4711", "initiate", "initiate", "initiate",
                                        "execute SET_TENDON", "poke SET_TENDON 鋼材,工法,,F100,",
                                        "startadvice SET_TENDON", "getadvice", "stopadvice SET_TENDON", "terminate"}));
    EXPECT_EQ(doEvents, 3) << "between the polls";
    EXPECT_EQ(page.events, (std::vector<std::string>{"disable", "enable", "front"}));
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(page.shows, 1);
    EXPECT_EQ(page.values[kCommonKouzai].text, "PC鋼より線");
    EXPECT_EQ(page.values[kCommonYobina].text, "F70TA");
    EXPECT_EQ(page.values[kCommonYotyou].number, 2.0);
    EXPECT_EQ(page.values[kCommonSakukoukei].integer, 135);
    EXPECT_EQ(anchors.m_strKikaku, "規格A");
    EXPECT_EQ(anchors.m_dYotyou, 2.0);
    EXPECT_EQ(anchors.m_nSakukoukei, 135);
    EXPECT_EQ(anchors.GetAnc(0).m_dZentyou, 14.0) << "12.0 + 2.0, recomputed";
    EXPECT_EQ(anchors.m_bHokanOK, 0) << "a new extra length";
    EXPECT_FALSE(takeOver.Active());
    EXPECT_EQ(GetDDEdata(), nullptr) << "released";
}

TEST_F(TendonTakeOverTest, AnswersThatChangeNothing)
{
    struct Row {
        const char* what;
        const char* answer;
        int closeAfterFinds;
        int polls;
    };
    const Row rows[] = {
        {"an empty first field", " , 工法 , 規格 , F70 , 1500 , 0 , 0 , 0 , 135 , ", -1, 0},
        {"TARVEK14 closed while waiting", "", 2, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        calls.clear();
        peers->windows = {"TARVEK Version 14.0"};
        peers->findCalls = 0;
        peers->closeAfterFinds = row.closeAfterFinds;
        script.answer = row.answer;
        script.pollsBeforeAnswer = row.polls;
        CAncArray before(anchors);
        TendonTestPage page(anchors);
        EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), TendonTakeOverOutcome::NoAnswer);
        EXPECT_TRUE(anchors.IsSame(before));
        EXPECT_EQ(page.shows, 0);
        EXPECT_EQ(page.events, (std::vector<std::string>{"disable", "enable", "front"}));
        EXPECT_EQ(calls.back(), "terminate");
        EXPECT_FALSE(takeOver.Active());
    }
}

TEST_F(TendonTakeOverTest, NoAnswerToTheConnectionFor25SecondsTimesOut)
{
    script.failedConnects = 1000;
    TendonTestPage page(anchors);
    CAncArray before(anchors);
    EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), TendonTakeOverOutcome::TimedOut);
    EXPECT_EQ(page.messages, std::vector<std::string>{kTarvekTimedOutText});
    EXPECT_EQ(page.icons, std::vector<TendonMessageIcon>{TendonMessageIcon::Warning});
    EXPECT_EQ(page.events, (std::vector<std::string>{"disable", "enable"}));
    // The clock reads 100 at the first attempt; 126 is the first reading more
    // than 25 seconds on, after the 26th failed attempt.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "initiate"), 26);
    EXPECT_EQ(calls.back(), "terminate");
    EXPECT_TRUE(anchors.IsSame(before));
    EXPECT_FALSE(takeOver.Active());
}

TEST_F(TendonTakeOverTest, TheLinkIsCheckedBeforeAnythingStarts)
{
    struct Row {
        const char* what;
        std::string path;
        TendonTakeOverOutcome outcome;
        const char* message;
    };
    const Row rows[] = {
        {"no link", "", TendonTakeOverOutcome::NoLink, kTarvekNoLinkText},
        {"a missing program", (program / "gone").string(), TendonTakeOverOutcome::NotFound, kTarvekNotFoundText},
        {"a folder", program.path().string(), TendonTakeOverOutcome::NotFound, kTarvekNotFoundText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        services.SetRegistratedTarvekPath(row.path);
        TendonTestPage page(anchors);
        EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), row.outcome);
        EXPECT_EQ(page.messages, std::vector<std::string>{row.message});
        EXPECT_EQ(page.icons, std::vector<TendonMessageIcon>{TendonMessageIcon::Question});
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(page.events.empty());
    }
}

TEST_F(TendonTakeOverTest, ATooLongTendonTextOrAFailedStartStopsWithAMessage)
{
    {
        TendonTestPage page(anchors);
        page.values[kCommonKouzai].text = std::string(996, 'a');
        EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), TendonTakeOverOutcome::TextRefused);
        EXPECT_EQ(page.messages, std::vector<std::string>{kTendonTextTooLongText});
        EXPECT_TRUE(calls.empty()) << "TARVEK14 is not started";
        EXPECT_EQ(anchors.m_strKouzai, std::string(996, 'a')) << "the page's fields are stored as always";
    }
    {
        anchors.m_strKouzai = "鋼材";
        script.starts = false;
        TendonTestPage page(anchors);
        EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), TendonTakeOverOutcome::NotStarted);
        EXPECT_EQ(page.messages, std::vector<std::string>{kTarvekStartFailedText});
        EXPECT_TRUE(page.events.empty()) << "the dialog was never closed to the user";
        EXPECT_FALSE(takeOver.Active());
        EXPECT_EQ(calls.back(), "terminate");
    }
}

TEST_F(TendonTakeOverTest, ASecondClickDuringTheConversationBringsTarvekToTheFront)
{
    script.pollsBeforeAnswer = 2;
    script.answer = "鋼材,工法,規格,F70,1500,0,0,0,135";
    TendonTestPage page(anchors);
    TendonTestPage again(anchors);
    std::optional<TendonTakeOverOutcome> inner;
    env.doEvents = [&] {
        if (inner)
            return;
        EXPECT_TRUE(takeOver.Active());
        inner = takeOver.OnBnClickedButtonTendon(again, anchors, env);
    };
    EXPECT_EQ(takeOver.OnBnClickedButtonTendon(page, anchors, env), TendonTakeOverOutcome::Taken);
    EXPECT_EQ(inner, TendonTakeOverOutcome::BroughtToFront);
    EXPECT_TRUE(again.events.empty());
    EXPECT_EQ(peers->raised, std::vector<std::string>{"TARVEK Version"});
}

TEST(TendonDdeArgumentsTest, TheWindowFollowsTheSwitch)
{
    EXPECT_EQ(TendonDdeArguments(0), " /DDE#0");
    EXPECT_EQ(TendonDdeArguments(123456), " /DDE#123456");
    EXPECT_EQ(TendonDdeArguments(2147483647), " /DDE#2147483647");
    EXPECT_EQ(TendonDdeArguments(2147483648LL), " /DDE#0");
}

} // namespace
} // namespace tarvek::cad::slope
