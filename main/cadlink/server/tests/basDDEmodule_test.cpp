/*
 * Drives the DDE server, its window rules and a recording link together, sending transactions
 * through DdeServerRig as a client would. A transaction is answered at once, while modal windows
 * and the end of the program are put into rig.deferred and happen when RunDeferred is called; many
 * tests therefore check the state both before and after that call. Replies travel back as advise
 * data and are found in rig.link.sent, provided a loop was started on the item first. The
 * DdeServer fixture loads the rig and opens a conversation; tests of the start build their own
 * rig, because the link has to be prepared before Load.
 */
#include "main/cadlink/server/basDDEmodule.h"

#include "main/cadlink/server/tests/DdeServerFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

using ddefakes::DdeServerRig;
using locallink::DdeTransactionType;
using locallink::kDdeFalse;
using locallink::kDdeTrue;

// Written as a number of its own and not derived from kDdeTrue, so a change of that constant is
// noticed: StartsOnItsServiceWithItsNames compares the two.
constexpr std::uint32_t kDdeModuleTestFack = 0xFFFF8000u;

class DdeServer : public ::testing::Test {
protected:
    // Load comes first because it installs the callback that Connect is delivered to. A failed
    // assertion here keeps the test body from running on a server that never started.
    void SetUp() override
    {
        ASSERT_TRUE(rig.Load());
        ASSERT_TRUE(rig.link.HasCallback());
        rig.link.Send(DdeTransactionType::Connect);
    }
    // Compares the item exactly and keeps the order of sending. The conversation is dropped; a
    // test that cares which client got the data reads rig.link.sent itself.
    std::vector<std::string> sentOn(const std::string& item) const
    {
        std::vector<std::string> texts;
        for (const auto& s : rig.link.sent) {
            if (s.item == item)
                texts.push_back(s.data);
        }
        return texts;
    }
    DdeServerRig rig;
};

TEST_F(DdeServer, StartsOnItsServiceWithItsNames)
{
    EXPECT_TRUE(rig.server.DdeServerRegistered());
    // The comparison fixes the order of the names as well as their spelling.
    EXPECT_EQ(rig.server.Names(),
              (std::vector<std::string>{"TarvekServer", "TarvekTopic", "TENDON_KIKAKU", "GAISAN_KOHI", "PRICE_RESULT",
                                        "DDE_KOZO_PRINT", "DDE_KOZO_WORD", "DDE_GAISAN_PRINT", "SET_TENDON"}));
    EXPECT_NE(std::find(rig.link.calls.begin(), rig.link.calls.end(), "RegisterService TarvekServer"),
              rig.link.calls.end());
    // The libraries leave reply texts once the service is there.
    EXPECT_EQ(rig.libraries.anchorSwitch, true);
    EXPECT_EQ(rig.libraries.estimateSwitch, true);
    EXPECT_EQ(kDdeTrue, kDdeModuleTestFack);
}

// The command is upper-cased and tested as a prefix, in the table's order.
struct ExecuteCase {
    // Becomes part of the test's name, so it has to be unique within the table and made of letters
    // and digits.
    const char* name;
    // A std::string and not a character pointer, because one case carries a zero byte that has to
    // be counted as part of the command.
    std::string command;
    std::uint32_t result;
    // The menu mode after the command. 0 is the mode of a window that no command has switched yet,
    // so it also shows that a command was acknowledged without changing the menu.
    std::int16_t menuAfter;
};

class DdeServerExecute : public DdeServer, public ::testing::WithParamInterface<ExecuteCase> {};

TEST_P(DdeServerExecute, AnswersAndSwitchesTheMenu)
{
    const ExecuteCase& c = GetParam();
    // The answer and the menu are separate checks: SET_TENDON is acknowledged but leaves mode 0,
    // while an unknown command is refused and leaves mode 0 too.
    EXPECT_EQ(rig.link.Execute(c.command).Result, c.result);
    EXPECT_EQ(rig.window.CommandMode(), c.menuAfter);
    // None of these runs anything later or ends the program.
    EXPECT_TRUE(rig.deferred.empty());
    EXPECT_TRUE(rig.endStatus.empty());
    EXPECT_TRUE(rig.chooser.presets.empty());
    EXPECT_EQ(rig.libraries.conditionsShown, 0);
}

// The prefix test works in one direction. TENDON_KIKAKU_AND_MORE begins with a known name and is
// taken; TENDON is shorter than any name and a leading blank shifts the text, so both are refused.
// The wire case has 14 bytes, 13 letters and the zero, and passes because the name still stands at
// the start.
INSTANTIATE_TEST_SUITE_P(
    Commands, DdeServerExecute,
    ::testing::Values(ExecuteCase{"TendonMenu", "TENDON_KIKAKU", kDdeModuleTestFack, 1},
                      ExecuteCase{"LowerCase", "tendon_kikaku", kDdeModuleTestFack, 1},
                      ExecuteCase{"LongerCommand", "TENDON_KIKAKU_AND_MORE", kDdeModuleTestFack, 1},
                      ExecuteCase{"ZeroByteOfTheWire", std::string("TENDON_KIKAKU\0", 14), kDdeModuleTestFack, 1},
                      ExecuteCase{"KozoPrintDoesNothing", "DDE_KOZO_PRINT", kDdeModuleTestFack, 0},
                      ExecuteCase{"CostMenu", "Gaisan_Kohi", kDdeModuleTestFack, 3},
                      ExecuteCase{"SetTendonDoesNothing", "SET_TENDON", kDdeModuleTestFack, 0},
                      ExecuteCase{"ForegroundOnly", "FOREGROUND", kDdeModuleTestFack, 0},
                      ExecuteCase{"Unknown", "PRINT_ALL", kDdeFalse, 0},
                      ExecuteCase{"ShorterThanAName", "TENDON", kDdeFalse, 0}, ExecuteCase{"Empty", "", kDdeFalse, 0},
                      ExecuteCase{"NameNotAtTheStart", " TENDON_KIKAKU", kDdeFalse, 0}),
    [](const ::testing::TestParamInfo<ExecuteCase>& info) { return std::string(info.param.name); });

TEST_F(DdeServer, ForegroundRaisesTheWindow)
{
    // The count is taken as a difference, so it does not matter whether loading the window has
    // raised it before.
    const int before = rig.view.raised;
    rig.link.Execute("FOREGROUND");
    EXPECT_EQ(rig.view.raised, before + 1);
}

TEST_F(DdeServer, MenuCommandsWaitWhileADialogIsActive)
{
    rig.link.Execute("GAISAN_KOHI");
    rig.link.Execute("CALC_GAISAN_KOHI");
    ASSERT_TRUE(rig.window.ActiveDialog());
    // The command is acknowledged although it has no effect: the client sees success while the
    // menu stays in mode 3. After FINISH_GAISAN_KOHI has closed the dialog the same command
    // switches to mode 1.
    EXPECT_EQ(rig.link.Execute("TENDON_KIKAKU").Result, kDdeModuleTestFack);
    EXPECT_EQ(rig.window.CommandMode(), 3);
    rig.link.Execute("FINISH_GAISAN_KOHI");
    EXPECT_FALSE(rig.window.ActiveDialog());
    rig.link.Execute("TENDON_KIKAKU");
    EXPECT_EQ(rig.window.CommandMode(), 1);
}

// The three numbers say how often each receiver ran. At most one of them is 1 in a row of the
// table, so a text that reached the wrong receiver shows up.
struct PokeCase {
    const char* name;
    const char* item;
    std::uint32_t result;
    int priced;
    int summaries;
    int chooserRuns;
};

class DdeServerPoke : public DdeServer, public ::testing::WithParamInterface<PokeCase> {};

TEST_P(DdeServerPoke, TakesTheTextOfItsItemOnly)
{
    const PokeCase& c = GetParam();
    // The length 20 is needed to keep the final zero byte in the string: 19 characters and the
    // zero. The design text receivers are expected to get it unchanged.
    const std::string text = std::string("DataVersion 1.00,A,\0", 20);
    EXPECT_EQ(rig.link.Poke(c.item, text).Result, c.result);
    // Summaries and the chooser run from the deferred work, so their counts would still be 0
    // before this call.
    rig.RunDeferred();
    EXPECT_EQ(static_cast<int>(rig.designText.priced.size()), c.priced);
    EXPECT_EQ(static_cast<int>(rig.designText.summaries.size()), c.summaries);
    EXPECT_EQ(static_cast<int>(rig.chooser.presets.size()), c.chooserRuns);
    // These loops check nothing when the lists are empty; the counts above make sure that they
    // hold what the case expects.
    for (const auto& t : rig.designText.priced)
        EXPECT_EQ(t, text);
    for (const auto& t : rig.designText.summaries)
        EXPECT_EQ(t, text);
}

// Poke items are compared exactly, unlike commands: gaisan_kohi is refused here, while the command
// is taken in any case. PRICE_RESULT and TENDON_KIKAKU are among the server's names but accept no
// data.
INSTANTIATE_TEST_SUITE_P(Items, DdeServerPoke,
                         ::testing::Values(PokeCase{"Price", "GAISAN_KOHI", kDdeModuleTestFack, 1, 0, 0},
                                           PokeCase{"PriceNameIsExact", "gaisan_kohi", kDdeFalse, 0, 0, 0},
                                           PokeCase{"KozoPrint", "DDE_KOZO_PRINT", kDdeModuleTestFack, 0, 1, 0},
                                           PokeCase{"KozoWord", "DDE_KOZO_WORD", kDdeModuleTestFack, 0, 1, 0},
                                           PokeCase{"GaisanPrint", "DDE_GAISAN_PRINT", kDdeModuleTestFack, 0, 1, 0},
                                           PokeCase{"SetTendon", "SET_TENDON", kDdeModuleTestFack, 0, 0, 1},
                                           PokeCase{"PriceResultIsNoPoke", "PRICE_RESULT", kDdeFalse, 0, 0, 0},
                                           PokeCase{"TendonKikakuIsNoPoke", "TENDON_KIKAKU", kDdeFalse, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<PokeCase>& info) { return std::string(info.param.name); });

TEST_F(DdeServer, APriceRequestIsAnsweredOnPriceResult)
{
    // The loop has to exist before the poke. The price is worked out and posted inside the poke
    // itself, with no RunDeferred in between, so a loop started later would miss it.
    rig.link.Send(DdeTransactionType::AdviseStart, "PRICE_RESULT");
    rig.designText.priceReply = std::string("1000,(No Information)[EOF],\0", 29);
    rig.link.Poke("GAISAN_KOHI", "DataVersion 1.00,");
    EXPECT_EQ(sentOn("PRICE_RESULT"), (std::vector<std::string>{std::string("1000,(No Information)[EOF],\0", 29)}));
    // Handed out once.
    EXPECT_EQ(rig.libraries.estimateReply, "");
}

TEST_F(DdeServer, AReportPokeShowsTheSummaryThenEndsByTheTimer)
{
    // Makes the window visible first, so that the check after the poke shows the poke hiding it.
    rig.link.Execute("TENDON_KIKAKU");
    ASSERT_TRUE(rig.window.IsVisible());
    EXPECT_EQ(rig.link.Poke("DDE_KOZO_WORD", "text").Result, kDdeModuleTestFack);
    EXPECT_FALSE(rig.window.IsVisible());
    // The summary waits until the callback has returned.
    EXPECT_TRUE(rig.designText.summaries.empty());
    EXPECT_EQ(rig.window.EndWorkFlag(), 0);
    rig.RunDeferred();
    EXPECT_EQ(rig.designText.summaries, (std::vector<std::string>{"text"}));
    // The summary sets the flag when it is done, and the program ends at the next tick of the
    // timer, not directly after the summary. The flag is 0 while work remains and -1 once the end
    // is wanted.
    EXPECT_EQ(rig.window.EndWorkFlag(), -1);
    rig.Act(rig.window.TimerEndCall_Timer());
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_EQ(rig.released, 1);
}

TEST_F(DdeServer, RequestsAreNeverAnswered)
{
    rig.libraries.anchorReply = "A,B,";
    rig.libraries.estimateReply = "DIALOGRETURN,0,0,a,b";
    for (const char* item : {"TENDON_KIKAKU", "GAISAN_KOHI", "PRICE_RESULT", "SET_TENDON", "NOTHING"}) {
        const auto answer = rig.link.Send(DdeTransactionType::Request, item);
        EXPECT_EQ(answer.Result, kDdeFalse) << item;
        EXPECT_FALSE(answer.Data) << item;
    }
    // A refused request must not use up the waiting text, since the reading of a library text
    // clears it and an advise loop could no longer receive it.
    EXPECT_EQ(rig.libraries.anchorReply, "A,B,");
}

TEST_F(DdeServer, AnAdviseLoopOnAnyItemIsAcceptedButAnUnknownItemGetsNoData)
{
    EXPECT_EQ(rig.link.Send(DdeTransactionType::AdviseStart, "WHATEVER").Result, kDdeModuleTestFack);
    // The loop was accepted, but the server has no text for this name, so the posting passes
    // without sending anything.
    rig.server.PostAdvise("WHATEVER");
    EXPECT_TRUE(rig.link.sent.empty());
}

TEST_F(DdeServer, OnePostingHandsALibraryTextToTheFirstLoopOnly)
{
    rig.link.Send(DdeTransactionType::AdviseStart, "TENDON_KIKAKU", {}, 1);
    rig.link.Send(DdeTransactionType::Connect, {}, {}, 2);
    rig.link.Send(DdeTransactionType::AdviseStart, "TENDON_KIKAKU", {}, 2);
    // Both conversations listen to the same item. The first loop takes the text and thereby
    // empties it, so the second finds nothing and is sent nothing, not even an empty text.
    rig.server.Post("TENDON_KIKAKU", "鋼線,SWPR7B,");
    ASSERT_EQ(rig.link.sent.size(), 1u);
    EXPECT_EQ(rig.link.sent[0].conversation, 1u);
    EXPECT_EQ(rig.link.sent[0].data, "鋼線,SWPR7B,");
    EXPECT_EQ(rig.libraries.anchorReply, "");
    // Posting again with the text gone sends nothing.
    rig.server.PostAdvise("TENDON_KIKAKU");
    EXPECT_EQ(rig.link.sent.size(), 1u);
}

TEST_F(DdeServer, GaisanKohiAndPriceResultShareOneText)
{
    rig.link.Send(DdeTransactionType::AdviseStart, "PRICE_RESULT");
    // The text is put into the estimate library's single reply and fetched under PRICE_RESULT,
    // although it has the form of a dialog's return and not of a price.
    rig.libraries.estimateReply = "DIALOGRETURN,1,0,a,b";
    rig.server.PostAdvise("PRICE_RESULT");
    EXPECT_EQ(sentOn("PRICE_RESULT"), (std::vector<std::string>{"DIALOGRETURN,1,0,a,b"}));
}

TEST_F(DdeServer, SetTendonSendsItsTextEvenEmptyAndKeepsIt)
{
    rig.link.Send(DdeTransactionType::AdviseStart, "SET_TENDON");
    // No text has been set yet, and still an empty one goes out. The items backed by a library
    // differ: they send nothing when their text is empty. This text belongs to the window and
    // stays there after sending, so it can be posted again.
    rig.server.PostAdvise("SET_TENDON");
    rig.window.SetSendingText("A , B , ");
    rig.server.PostAdvise("SET_TENDON");
    EXPECT_EQ(sentOn("SET_TENDON"), (std::vector<std::string>{"", "A , B , "}));
    EXPECT_EQ(rig.window.SendingText(), "A , B , ");
}

TEST_F(DdeServer, StopUnregistersFlushesAndReleasesTheLink)
{
    // Forgets the calls made while starting, so that the list below holds those of the stop alone.
    rig.link.calls.clear();
    rig.server.StopDdeServer();
    // The order matters: the service goes first so that no new client arrives, and the flush needs
    // a link that has not been released yet.
    EXPECT_EQ(rig.link.calls, (std::vector<std::string>{"UnregisterService", "Flush", "Uninitialize"}));
    EXPECT_FALSE(rig.server.Initialized());
    EXPECT_FALSE(rig.server.DdeServerRegistered());
    EXPECT_TRUE(rig.server.Names().empty());
}

// A second program in the DDE mode finds the first and ends after the
// restart message; the first only sees a conversation open and close.
TEST(DdeServerStart, ASecondServerShowsTheRestartMessageAndEnds)
{
    // Not part of the fixture, because the other server has to be there before Load looks for it.
    DdeServerRig rig;
    rig.link.otherServer = true;
    EXPECT_FALSE(rig.Load());
    ASSERT_EQ(rig.messages.messages.size(), 1u);
    EXPECT_EQ(rig.messages.messages[0].caption, "エラー");
    EXPECT_EQ(rig.messages.messages[0].text, "コンピュータの再起動を行って下さい。\r[Error:サーバーエラー]\r\r"
                                             "再起動を行っても改善されない場合はご連絡ください。");
    EXPECT_EQ(rig.messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(std::count(rig.link.calls.begin(), rig.link.calls.end(), "RegisterService TarvekServer"), 0);
    EXPECT_EQ(rig.endStatus, (std::vector<int>{1}));
    // The switch was never touched. Having no value differs from false, which is what a start
    // outside the DDE mode sets.
    EXPECT_FALSE(rig.libraries.anchorSwitch.has_value());
}

TEST(DdeServerStart, TheFirstServerOutlivesAProbeOfASecondOne)
{
    DdeServerRig rig;
    ASSERT_TRUE(rig.Load());
    // Connecting and leaving without a command is what a probe looks like from here. The deferred
    // work is run before the check, because an end would be decided there and not during the
    // disconnect.
    rig.link.Send(DdeTransactionType::Connect);
    rig.link.Send(DdeTransactionType::Disconnect);
    rig.RunDeferred();
    EXPECT_TRUE(rig.endStatus.empty());
    EXPECT_TRUE(rig.server.Initialized());
}

struct StartFailureCase {
    const char* name;
    bool available;
    bool registrable;
    // What StartDdeServer returns: 1 when the link cannot be used, 0 when the link works but
    // refuses the service. Load reports both as false.
    std::int16_t result;
    const char* message;
};

class DdeServerStartFailure : public ::testing::TestWithParam<StartFailureCase> {};

// Nobody could reach a hidden window without a service, and nothing would
// end it: it says why and ends.
TEST_P(DdeServerStartFailure, SaysWhyAndEnds)
{
    const StartFailureCase& c = GetParam();
    DdeServerRig rig;
    rig.link.available = c.available;
    rig.link.registrable = c.registrable;
    EXPECT_FALSE(rig.Load());
    ASSERT_EQ(rig.messages.messages.size(), 1u);
    EXPECT_EQ(rig.messages.messages[0].text, c.message);
    EXPECT_EQ(rig.endStatus, (std::vector<int>{1}));
    EXPECT_FALSE(rig.server.Initialized());

    // Load has already ended the first rig and hides the return value, so a second one with the
    // same settings calls StartDdeServer directly.
    DdeServerRig again;
    again.link.available = c.available;
    again.link.registrable = c.registrable;
    EXPECT_EQ(again.server.StartDdeServer(), c.result);
    EXPECT_FALSE(again.server.DdeServerRegistered());
}

// In the first case the link itself fails, so registration is never the cause; in the second the
// link is available and the service is refused. Each has its own message, which tells the two
// apart for the user.
INSTANTIATE_TEST_SUITE_P(
    Failures, DdeServerStartFailure,
    ::testing::Values(StartFailureCase{"LinkUnavailable", false, true, 1,
                                       "DDEサーバーを開始できません。\rthe link folder is not ours"},
                      StartFailureCase{"RegistrationRefused", true, false, 0,
                                       "DDEサーバーのサービスを登録できません。"}),
    [](const ::testing::TestParamInfo<StartFailureCase>& info) { return std::string(info.param.name); });

TEST(DdeServerStart, OutsideTheDdeModeTheWindowRunsWithoutAService)
{
    DdeServerRig rig;
    // Window rules of their own on the rig's fakes, so that the switches they set can be read from
    // rig.libraries. Form_Load gets no server here, and the link is expected to stay without a
    // callback.
    DdeWindowRules normal(rig.libraries, rig.designText, rig.chooser, rig.costCondChoice, 1);
    const DdeWindowOutcome loaded = normal.Form_Load(14, 4, nullptr, &rig.messages);
    rig.Act(loaded);
    EXPECT_FALSE(loaded.Ends());
    EXPECT_FALSE(rig.link.HasCallback());
    EXPECT_EQ(rig.libraries.anchorSwitch, false);
    EXPECT_EQ(rig.libraries.estimateSwitch, false);
}

// ---- what would open a modal window inside the callback

TEST_F(DdeServer, TheConditionsDialogOpensAfterTheAnswer)
{
    rig.link.Send(DdeTransactionType::AdviseStart, "GAISAN_KOHI");
    // The acknowledgement comes back while the dialog is still only queued; opening it here would
    // hold the client until the user closes it.
    EXPECT_EQ(rig.link.Execute("JUNBI_GAISAN_KOHI").Result, kDdeModuleTestFack);
    EXPECT_EQ(rig.libraries.conditionsShown, 0);
    // A second one while the first waits is refused.
    EXPECT_EQ(rig.link.Execute("JUNBI_GAISAN_KOHI").Result, kDdeFalse);
    rig.RunDeferred();
    EXPECT_EQ(rig.libraries.conditionsShown, 1);
    EXPECT_FALSE(rig.server.ModalWorkPending());
    // Closing the dialog posts its result once to the loop started at the top of the test.
    EXPECT_EQ(sentOn("GAISAN_KOHI").size(), 1u);
    // Once closed, the next one is taken again.
    EXPECT_EQ(rig.link.Execute("JUNBI_GAISAN_KOHI").Result, kDdeModuleTestFack);
}

TEST_F(DdeServer, WhileAModalWindowIsOpenTheOthersAreRefused)
{
    std::vector<std::uint32_t> inside;
    // Runs while the dialog is open, that is inside RunDeferred. The results are collected in
    // order: three transactions that need a modal window and are refused, then two that do not and
    // are served.
    rig.libraries.whileConditionsOpen = [&] {
        inside.push_back(rig.link.Execute("JUNBI_GAISAN_KOHI").Result);
        inside.push_back(rig.link.Poke("SET_TENDON", "x").Result);
        inside.push_back(rig.link.Poke("DDE_GAISAN_PRINT", "x").Result);
        // Not modal: still served.
        inside.push_back(rig.link.Execute("CALC_GAISAN_KOHI").Result);
        inside.push_back(rig.link.Send(DdeTransactionType::AdviseStart, "SET_TENDON").Result);
    };
    rig.link.Execute("JUNBI_GAISAN_KOHI");
    rig.RunDeferred();
    EXPECT_EQ(inside,
              (std::vector<std::uint32_t>{kDdeFalse, kDdeFalse, kDdeFalse, kDdeModuleTestFack, kDdeModuleTestFack}));
    // The refused pokes were dropped, not queued: nothing of them has run although the dialog has
    // closed since.
    EXPECT_TRUE(rig.chooser.presets.empty());
    EXPECT_TRUE(rig.designText.summaries.empty());
}

TEST_F(DdeServer, TheTendonEditorOfTheMenuAlsoBlocksModalTransactions)
{
    rig.link.Execute("TENDON_KIKAKU");
    // Starts with the opposite of the expected result, so the test fails if the editor never opens
    // and the hook never runs.
    std::uint32_t inside = kDdeModuleTestFack;
    rig.libraries.whileEditorOpen = [&] { inside = rig.link.Poke("SET_TENDON", "x").Result; };
    // A click opens the editor directly, without the deferred work that commands use. The server
    // still has to know that a modal window is open, and the refused poke must leave nothing
    // queued.
    rig.Act(rig.window.CmdSelect_Click(0));
    EXPECT_EQ(inside, kDdeFalse);
    EXPECT_TRUE(rig.deferred.empty());
}

TEST_F(DdeServer, AppliEndIsAnsweredBeforeTheProgramEnds)
{
    EXPECT_EQ(rig.link.Execute("APPLI_END").Result, kDdeModuleTestFack);
    // The flag is set at once, but ending the program inside the callback would leave the client
    // without its answer, so the end itself waits for the deferred work.
    EXPECT_EQ(rig.window.EndWorkFlag(), -1);
    EXPECT_TRUE(rig.endStatus.empty());
    rig.link.calls.clear();
    rig.RunDeferred();
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_EQ(rig.link.calls, (std::vector<std::string>{"UnregisterService", "Flush", "Uninitialize"}));
}

TEST_F(DdeServer, TheChoosersReplyIsFlushedBeforeTheEnd)
{
    rig.link.Send(DdeTransactionType::AdviseStart, "SET_TENDON");
    rig.chooser.reply = "鋼線 , SWPR7B , ";
    rig.link.Poke("SET_TENDON", "preset");
    // Leaves only the calls made from the chooser onwards. The posting has to stand before the
    // unregistering and the flush in that list, or the reply could be lost with the link.
    rig.link.calls.clear();
    rig.RunDeferred();
    EXPECT_EQ(rig.chooser.presets, (std::vector<std::string>{"preset"}));
    // The chooser's text is sent to the loop on SET_TENDON, the same item that carried the preset
    // in. The program then ends without waiting for the timer, unlike after a report poke.
    EXPECT_EQ(sentOn("SET_TENDON"), (std::vector<std::string>{"鋼線 , SWPR7B , "}));
    EXPECT_EQ(rig.link.calls,
              (std::vector<std::string>{"PostAdvise SET_TENDON", "UnregisterService", "Flush", "Uninitialize"}));
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
}

// ---- the last conversation ending

struct AbandonCase {
    const char* name;
    const char* firstCommand; // nullptr: the client only connected
    bool dialogPending;
    bool ends;
};

class DdeServerAbandoned : public DdeServer, public ::testing::WithParamInterface<AbandonCase> {};

TEST_P(DdeServerAbandoned, AProgramNobodyUsesOrSeesEnds)
{
    const AbandonCase& c = GetParam();
    if (c.firstCommand != nullptr)
        rig.link.Execute(c.firstCommand);
    if (c.dialogPending)
        rig.link.Execute("JUNBI_GAISAN_KOHI");
    // Filled by the hook while the dialog is open. It would become true if the end overtook the
    // dialog, for which the final check of endStatus alone could not tell the order.
    bool endedWithDialogOpen = false;
    rig.libraries.whileConditionsOpen = [&] { endedWithDialogOpen = !rig.endStatus.empty(); };
    // In the case with a dialog, the conditions dialog is queued but not yet open, so the
    // disconnect arrives ahead of it and the end has to wait its turn.
    rig.link.Send(DdeTransactionType::Disconnect);
    EXPECT_TRUE(rig.endStatus.empty()); // never inside the callback
    rig.RunDeferred();
    EXPECT_FALSE(endedWithDialogOpen);
    EXPECT_EQ(rig.endStatus, c.ends ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(rig.released, c.ends ? 1 : 0);
}

// The program ends when a command was given and the window is hidden. A visible tendon menu is
// kept for the user, and a client that merely connected, as a probe does, leaves the server
// running.
INSTANTIATE_TEST_SUITE_P(Endings, DdeServerAbandoned,
                         ::testing::Values(AbandonCase{"HiddenCostMenu", "GAISAN_KOHI", false, true},
                                           AbandonCase{"VisibleTendonMenu", "TENDON_KIKAKU", false, false},
                                           AbandonCase{"OnlyConnected", nullptr, false, false},
                                           // The dialog closes first; then nobody is left.
                                           AbandonCase{"AfterTheDialog", "GAISAN_KOHI", true, true}),
                         [](const ::testing::TestParamInfo<AbandonCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DdeServer, AnotherConversationKeepsTheProgram)
{
    // The same command and disconnect end the program in the HiddenCostMenu case. Here
    // conversation 2 is still open, and that alone keeps it running.
    rig.link.Send(DdeTransactionType::Connect, {}, {}, 2);
    rig.link.Execute("GAISAN_KOHI");
    rig.link.Send(DdeTransactionType::Disconnect);
    rig.RunDeferred();
    EXPECT_TRUE(rig.endStatus.empty());
}

} // namespace
} // namespace tarvek::cadlink
