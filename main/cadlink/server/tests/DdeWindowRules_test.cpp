#include "main/cadlink/server/DdeWindowRules.h"

#include "main/cadlink/server/tests/DdeServerFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cadlink {
namespace {

using ddefakes::DdeServerRig;
using locallink::DdeTransactionType;

class DdeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.Load());
        rig.link.Send(DdeTransactionType::Connect);
        for (const char* item : {"TENDON_KIKAKU", "GAISAN_KOHI", "SET_TENDON"})
            rig.link.Send(DdeTransactionType::AdviseStart, item);
    }
    std::vector<std::string> sentOn(const std::string& item) const
    {
        std::vector<std::string> texts;
        for (const auto& s : rig.link.sent) {
            if (s.item == item)
                texts.push_back(s.data);
        }
        return texts;
    }
    std::vector<std::string> captions() const
    {
        std::vector<std::string> texts;
        for (const auto& l : rig.window.Model().InfoCaptions)
            texts.push_back(l.Caption);
        return texts;
    }
    std::vector<std::string> values() const
    {
        std::vector<std::string> texts;
        for (const auto& l : rig.window.Model().InfoValues)
            texts.push_back(l.Caption);
        return texts;
    }
    DdeServerRig rig;
};

TEST_F(DdeWindow, LoadsHiddenWithoutAMenu)
{
    EXPECT_EQ(rig.window.CommandMode(), 0);
    EXPECT_FALSE(rig.window.ActiveDialog());
    EXPECT_EQ(rig.window.EndWorkFlag(), 0);
    EXPECT_FALSE(rig.view.visible);
    EXPECT_EQ(rig.view.shownModel.Caption, "テンドン規格の選択");
    EXPECT_EQ(rig.view.applicationTitle, "TARVEK Version 14.04");
    // 3660 + 375 + 120.
    EXPECT_EQ(rig.window.Model().ClientHeight, 4155);
    EXPECT_FALSE(rig.window.Model().InfoMain.Visible);
    // The conditions start with relocation, scaffold, days and maintenance off.
    EXPECT_EQ(rig.libraries.dataInitFlags, (std::vector<bool>{true}));
    EXPECT_EQ(rig.libraries.kept.strFileNameT, "Default.t140");
}

TEST(DdeApplicationTitle, AddsTheMinorVersionAsHundredths)
{
    EXPECT_EQ(DdeApplicationTitle(14, 4), "TARVEK Version 14.04");
    EXPECT_EQ(DdeApplicationTitle(14, 0), "TARVEK Version 14");
    EXPECT_EQ(DdeApplicationTitle(14, 10), "TARVEK Version 14.1");
    EXPECT_EQ(DdeApplicationTitle(14, 15), "TARVEK Version 14.15");
}

struct MenuCase {
    const char* name;
    std::int16_t mode;
    std::vector<std::string> buttons; // the captions of CmdSelect 0 to 5
    int remarkTop;
    int clientHeight;
    bool visible;
    const char* title;
    const char* remark;
};

class DdeWindowMenu : public DdeWindow, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(DdeWindowMenu, BuildsItsButtonsAndHeights)
{
    const MenuCase& c = GetParam();
    rig.window.SetCommandMenu(c.mode);
    const DdeWindowModel& m = rig.view.shownModel;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.Menu[i].Caption, c.buttons[i]) << i;
        EXPECT_EQ(m.Menu[i].Visible, !c.buttons[i].empty()) << i;
    }
    EXPECT_EQ(m.RemarkTop, c.remarkTop);
    EXPECT_EQ(m.ClientHeight, c.clientHeight);
    EXPECT_EQ(m.Title, c.title);
    EXPECT_EQ(m.Remark, c.remark);
    EXPECT_TRUE(m.CloseVisible);
    EXPECT_TRUE(m.CancelVisible);
    EXPECT_EQ(rig.view.visible, c.visible);
    EXPECT_EQ(rig.window.CommandMode(), c.mode);
}

// Heights in twips: menu buttons at 480 + 480 i, 375 high; the remark 120
// below the last button counted; OK at 3660, 375 high; 120 below the last.
INSTANTIATE_TEST_SUITE_P(Menus, DdeWindowMenu,
                         ::testing::Values(MenuCase{"Tendon",
                                                    1,
                                                    {"PC鋼線より線", "複合PC鋼より線束", "炭素繊維より線", "", "", ""},
                                                    3375,
                                                    4155,
                                                    true,
                                                    "テンドン規格 (選択)",
                                                    ""},
                                           MenuCase{"CostEstimate",
                                                    3,
                                                    {"概算工事費設定", "閉じる", "", "", "", ""},
                                                    1455,
                                                    1830,
                                                    false,
                                                    "概算工事費 (設定欄)",
                                                    "※ 単価の編集は TARVEK 本体で行ってください"},
                                           MenuCase{"None", 0, {"", "", "", "", "", ""}, 3360, 4155, false, "", ""}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(DdeWindow, AMenuOtherThanNoneComesToTheFront)
{
    rig.view.raised = 0;
    rig.window.SetCommandMenu(0);
    EXPECT_EQ(rig.view.raised, 0);
    rig.window.SetCommandMenu(1);
    EXPECT_EQ(rig.view.raised, 1);
    rig.window.SetCommandMenu(3);
    EXPECT_EQ(rig.view.raised, 2);
}

struct LabelCase {
    const char* name;
    std::string reply;
    std::vector<std::string> captions;
    std::vector<std::string> values; // 0 is never shown
};

const std::vector<std::string> kDdeWindowTestCaptionTail = {"鋼材種別",     "規格名",       "周長 U", "削孔径 da",
                                                            "引張荷重 Tus", "降伏荷重 Tys", "",       ""};

std::vector<std::string> ddeWindowTestCaptions(const std::string& first)
{
    std::vector<std::string> all{first};
    all.insert(all.end(), kDdeWindowTestCaptionTail.begin(), kDdeWindowTestCaptionTail.end());
    return all;
}

class DdeWindowLabels : public DdeWindow, public ::testing::WithParamInterface<LabelCase> {};

// A confirmed pick of the tendon editor: the labels show it, and it is posted
// unchanged on "TENDON_KIKAKU".
TEST_P(DdeWindowLabels, ShowTheEditorsReplyAndPostIt)
{
    const LabelCase& c = GetParam();
    rig.link.Execute("TENDON_KIKAKU");
    rig.libraries.editorReply = c.reply;
    rig.Act(rig.window.CmdSelect_Click(1));
    EXPECT_EQ(rig.libraries.families, (std::vector<std::int16_t>{1}));
    EXPECT_EQ(captions(), c.captions);
    EXPECT_EQ(values(), c.values);
    const DdeWindowModel& m = rig.view.shownModel;
    EXPECT_TRUE(m.InfoMain.Visible);
    EXPECT_EQ(m.InfoMain.Caption, "現在の選択内容");
    EXPECT_FALSE(m.InfoValues[0].Visible);
    for (std::size_t i = 1; i < 9; ++i)
        EXPECT_TRUE(m.InfoValues[i].Visible && m.InfoCaptions[i].Visible) << i;
    EXPECT_EQ(sentOn("TENDON_KIKAKU"), (std::vector<std::string>{c.reply}));
    EXPECT_FALSE(rig.window.ActiveDialog());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DdeWindowLabels,
    ::testing::Values(LabelCase{"AChoice",
                                "PC鋼より線,SWPR7BL,1S15.2,47.8,90,261,222,",
                                ddeWindowTestCaptions("鋼材名：PC鋼より線"),
                                {"", "SWPR7BL", "1S15.2", "47.8 (mm)", "90 (mm)", "261  (kN)", "222  (kN)", "", ""}},
                      LabelCase{"Cancelled",
                                "CANCELED",
                                ddeWindowTestCaptions("鋼材名： ---"),
                                {"", "---", "---", "0 (mm)", "0 (mm)", "0  (kN)", "0  (kN)", "", ""}},
                      LabelCase{"MissingNumbers",
                                "A,B,C,-9e32,-9e32,-9e32,-9e32,",
                                ddeWindowTestCaptions("鋼材名：A"),
                                {"", "B", "C", "--- (mm)", "--- (mm)", "---  (kN)", "---  (kN)", "", ""}},
                      // The yield load reads all that is left: its number's leading part.
                      LabelCase{"ShortText",
                                "A,B,12.5",
                                ddeWindowTestCaptions("鋼材名：A"),
                                {"", "B", "---", "0 (mm)", "0 (mm)", "0  (kN)", "12.5  (kN)", "", ""}}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(DdeWindow, TheMenuButtonsOpenTheirTendonFamilies)
{
    rig.link.Execute("TENDON_KIKAKU");
    for (int i = 0; i < 6; ++i)
        rig.Act(rig.window.CmdSelect_Click(i));
    // Buttons 3 to 5 have no caption and do nothing.
    EXPECT_EQ(rig.libraries.families, (std::vector<std::int16_t>{0, 1, 3}));
    // The editor left no text: no labels, no post.
    EXPECT_TRUE(rig.link.sent.empty());
    EXPECT_FALSE(rig.window.Model().InfoMain.Visible);
}

TEST_F(DdeWindow, AButtonWithoutCaptionDoesNothing)
{
    rig.Act(rig.window.CmdSelect_Click(0)); // menu 0: no captions at all
    rig.link.Execute("GAISAN_KOHI");
    rig.Act(rig.window.CmdSelect_Click(2));
    rig.Act(rig.window.CmdSelect_Click(7));
    EXPECT_TRUE(rig.libraries.families.empty());
    EXPECT_EQ(rig.libraries.conditionsShown, 0);
    EXPECT_TRUE(rig.endStatus.empty());
}

TEST_F(DdeWindow, SwitchingToTheTendonMenuClearsTheLabelsOnlyOnAChange)
{
    rig.link.Execute("TENDON_KIKAKU");
    rig.libraries.editorReply = "A,B,C,1,2,3,4,";
    rig.Act(rig.window.CmdSelect_Click(0));
    ASSERT_TRUE(rig.window.Model().InfoMain.Visible);
    rig.link.Execute("TENDON_KIKAKU");
    EXPECT_TRUE(rig.window.Model().InfoMain.Visible);
    rig.link.Execute("GAISAN_KOHI");
    EXPECT_FALSE(rig.window.Model().InfoMain.Visible);
}

TEST_F(DdeWindow, CalcBeforeTheCostMenuChangesNothing)
{
    rig.link.Execute("CALC_GAISAN_KOHI");
    EXPECT_FALSE(rig.window.ActiveDialog());
    EXPECT_TRUE(rig.window.Model().Menu[0].Enabled);
    rig.link.Execute("GAISAN_KOHI");
    rig.link.Execute("CALC_GAISAN_KOHI");
    EXPECT_TRUE(rig.window.ActiveDialog());
    EXPECT_FALSE(rig.view.shownModel.Menu[0].Enabled);
    rig.link.Execute("FINISH_GAISAN_KOHI");
    EXPECT_FALSE(rig.window.ActiveDialog());
    EXPECT_TRUE(rig.view.shownModel.Menu[0].Enabled);
}

struct ConditionsCase {
    const char* name;
    bool confirm;
    const char* reply;
};

class DdeWindowConditions : public DdeWindow, public ::testing::WithParamInterface<ConditionsCase> {};

TEST_P(DdeWindowConditions, PostsTheChoiceOrTheCancel)
{
    const ConditionsCase& c = GetParam();
    rig.libraries.confirmConditions = c.confirm;
    rig.libraries.confirmedChoice.bytDigTypeANC = 1;
    rig.libraries.confirmedChoice.bytAssembleType = 0;
    rig.libraries.confirmedChoice.strFileNameT = "Tanka.t140";
    rig.libraries.confirmedChoice.strFileNameB = "Bugakari.b140";
    rig.libraries.estimateReply = "stale";
    bool activeInside = false;
    rig.libraries.whileConditionsOpen = [&] { activeInside = rig.window.ActiveDialog(); };
    rig.link.Execute("JUNBI_GAISAN_KOHI");
    rig.RunDeferred();
    EXPECT_TRUE(activeInside);
    EXPECT_FALSE(rig.window.ActiveDialog());
    // New conditions with all defaults on, two lists of one empty entry.
    EXPECT_EQ(rig.libraries.dataInitFlags, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.libraries.anclistSizes, (std::pair<std::size_t, std::size_t>{1, 1}));
    EXPECT_EQ(sentOn("GAISAN_KOHI"), (std::vector<std::string>{c.reply}));
    EXPECT_EQ(rig.costCondChoice.strFileNameT, c.confirm ? "Tanka.t140" : "Default.t140");
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, DdeWindowConditions,
    ::testing::Values(ConditionsCase{"Confirmed", true, "DIALOGRETURN,1,0,Tanka.t140,Bugakari.b140"},
                      ConditionsCase{"NotConfirmed", false, "SERVERCANCEL,-,-,-,-"}),
    [](const ::testing::TestParamInfo<ConditionsCase>& info) { return std::string(info.param.name); });

TEST_F(DdeWindow, TheCostMenusFirstButtonRunsTheConditionsAndItsSecondEnds)
{
    rig.link.Execute("GAISAN_KOHI");
    rig.Act(rig.window.CmdSelect_Click(0));
    EXPECT_EQ(rig.libraries.conditionsShown, 1);
    EXPECT_TRUE(rig.endStatus.empty());
    rig.Act(rig.window.CmdSelect_Click(1));
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_FALSE(rig.server.Initialized());
}

struct EndingCase {
    const char* name;
    const char* menuCommand; // nullptr: menu 0
    bool ok;
    std::vector<std::string> posted;
};

class DdeWindowEnding : public DdeWindow, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(DdeWindowEnding, OkAndCancelEndTheProgram)
{
    const EndingCase& c = GetParam();
    if (c.menuCommand != nullptr)
        rig.link.Execute(c.menuCommand);
    if (c.ok)
        rig.Act(rig.window.CommandClose_Click());
    else
        rig.Act(rig.window.CommandCancel_Click());
    EXPECT_EQ(sentOn("TENDON_KIKAKU"), c.posted);
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_EQ(rig.released, 1);
    EXPECT_FALSE(rig.server.Initialized());
}

INSTANTIATE_TEST_SUITE_P(Buttons, DdeWindowEnding,
                         ::testing::Values(EndingCase{"OkInTheTendonMenu", "TENDON_KIKAKU", true, {"SERVERCLOSE"}},
                                           EndingCase{
                                               "CancelInTheTendonMenu", "TENDON_KIKAKU", false, {"SERVERCANCEL"}},
                                           EndingCase{"OkInTheCostMenu", "GAISAN_KOHI", true, {}},
                                           EndingCase{"CancelInTheCostMenu", "GAISAN_KOHI", false, {}},
                                           EndingCase{"OkWithoutMenu", nullptr, true, {}}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// The rules only decide: the reply and the end wait until the server
// carries them out.
TEST_F(DdeWindow, NothingGoesOutUntilTheServerCarriesTheDecisionOut)
{
    rig.link.Execute("TENDON_KIKAKU");
    const DdeWindowOutcome closed = rig.window.CommandClose_Click();
    EXPECT_EQ(closed, (DdeWindowOutcome{{{"TENDON_KIKAKU", "SERVERCLOSE"}}, DdeWindowEnd::Common}));
    EXPECT_TRUE(sentOn("TENDON_KIKAKU").empty());
    EXPECT_TRUE(rig.endStatus.empty());
    EXPECT_EQ(rig.released, 0);
    EXPECT_TRUE(rig.server.Initialized());

    rig.Act(closed);
    EXPECT_EQ(sentOn("TENDON_KIKAKU"), (std::vector<std::string>{"SERVERCLOSE"}));
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_EQ(rig.released, 1);
    EXPECT_FALSE(rig.server.Initialized());
}

// A load in the DDE mode without a started server cannot serve anybody.
TEST(DdeWindowLoad, WithoutAStartedServerItSaysWhyAndEnds)
{
    ddefakes::DdeServerRig rig;
    const DdeWindowOutcome loaded = rig.window.Form_Load(14, 4, nullptr, &rig.messages);
    EXPECT_EQ(loaded.End, DdeWindowEnd::RefusedStart);
    EXPECT_TRUE(loaded.Replies.empty());
    ASSERT_EQ(rig.messages.messages.size(), 1u);
    EXPECT_EQ(rig.messages.messages[0].text, "DDEサーバーを開始できません。");
    EXPECT_FALSE(rig.libraries.anchorSwitch.has_value());
    rig.Act(loaded);
    EXPECT_EQ(rig.endStatus, (std::vector<int>{1}));
}

TEST_F(DdeWindow, TheEndTimerEndsOnlyWhenAsked)
{
    rig.Act(rig.window.TimerEndCall_Timer());
    EXPECT_TRUE(rig.endStatus.empty());
    rig.window.SetEndWorkFlag(-1);
    rig.Act(rig.window.TimerEndCall_Timer());
    rig.Act(rig.window.TimerEndCall_Timer());
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_EQ(rig.released, 1);
}

TEST_F(DdeWindow, ACancelledChooserSendsTheEmptyTextAndStillEnds)
{
    rig.chooser.reply = "";
    bool timerDuringChooser = true;
    rig.chooser.whileOpen = [&] { timerDuringChooser = rig.view.endTimer; };
    rig.link.Poke("SET_TENDON", "鋼線 , SWPR7B , ");
    rig.RunDeferred();
    EXPECT_FALSE(timerDuringChooser);
    EXPECT_EQ(rig.chooser.presets, (std::vector<std::string>{"鋼線 , SWPR7B , "}));
    EXPECT_EQ(sentOn("SET_TENDON"), (std::vector<std::string>{""}));
    EXPECT_EQ(rig.endStatus, (std::vector<int>{0}));
    EXPECT_FALSE(rig.view.visible);
}

} // namespace
} // namespace tarvek::cadlink
