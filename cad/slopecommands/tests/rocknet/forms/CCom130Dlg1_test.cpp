// "防護網付属品 設定": both pages on a copy of the tables. The factory reset
// and the line types for every pattern touch only the copy (cancel keeps the
// tables), OK saves the pages and takes the copy; line type -1 survives;
// the last tab opens again; the accessory page stores the pattern's parts.

#include "cad/slopecommands/forms/rocknet/CCom130Dlg1.h"

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/forms/rocknet/CCom130PageDlg1.h"
#include "cad/slopecommands/forms/rocknet/CCom131PageDlg2.h"

#include "common/MessageSink.h"
#include "platform/cadcore/LineType.h"
#include "platform/cadhost/forms/DrawingPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace tarvek::cad::slope {
namespace {

using SettingsDlgTestRow6 = std::array<int, 6>;

struct SettingsDlgTestFixture {
    RocknetLibrary library;
    CLTypeArray lineTypes;
    RecordingMessageSink sink;
    // Refers into this fixture's own library, so it has to be declared after `library`, and a
    // copied fixture would still be bound to the first one.
    CCom130Setting& setting = library.Setting();

    SettingsDlgTestFixture()
    {
        lineTypes.SetDefaultLType();
        // Lets the question before the factory reset go through; the test for a refused reset sets
        // Cancel instead.
        sink.answerWith = MessageAnswer::Ok;
    }
};

TEST(RocknetSettingsDlgTest, OpensOnThePatternWithBothPages)
{
    SettingsDlgTestFixture f;
    // The pattern number is three times the first argument plus the second: (1, 1) is pattern 4,
    // and (1, 0) further down is pattern 3.
    f.setting.SetPatternID(1, 1);
    CCom130Dlg1 dlg(f.setting, &f.lineTypes);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("防護網付属品 設定"));
    EXPECT_EQ(dlg.PatternLabel()->text(), QStringLiteral("ポケット式　1000型（Ｍ型）"));
    EXPECT_EQ(dlg.Tabs()->tabText(0), QStringLiteral("ロープ"));
    EXPECT_EQ(dlg.Tabs()->tabText(1), QStringLiteral("付属品"));
    // isHidden() is asked because the dialog is never shown: isVisible() would be false for both
    // pages, whichever tab is chosen.
    EXPECT_FALSE(dlg.RopePage()->isHidden());
    EXPECT_TRUE(dlg.AccessoryPage()->isHidden());
    EXPECT_EQ(dlg.AccessoryPage()->Mode(), kAccessoryPageSettingsMode);
    // Pattern 4: specifications 2,2,2,0,0,2; line types 2,0,0,1,1,3 (rows + 1).
    CCom130PageDlg1& page = *dlg.RopePage();
    EXPECT_EQ(page.RowLabel(1)->text(), QStringLiteral("主ロープ　（縦）"));
    EXPECT_EQ(page.RowLabel(1)->buddy(), page.SpecBox(1));
    EXPECT_EQ(page.SpecBox(0)->currentText(), QStringLiteral("φ16"));
    EXPECT_EQ(page.SpecBox(5)->currentText(), QStringLiteral("φ4.0×50"));
    EXPECT_EQ(page.LineTypeBox(0)->count(), 10) << "row 0 and the nine line types";
    EXPECT_EQ(page.LineTypeBox(0)->currentIndex(), 3);
    EXPECT_EQ(page.LineTypeBox(5)->currentIndex(), 4);
}

TEST(RocknetSettingsDlgTest, ResetTwiceThenOkLeavesTheDefaults)
{
    SettingsDlgTestFixture f;
    // One value of each page is changed, so the reset has something to undo on both.
    f.library.tables.kikakuId1[0][2] = 3;
    f.library.tables.buhinOn[0][0] = 0;
    CCom130Dlg1 dlg(f.setting, &f.lineTypes);
    dlg.SetMessageSink(&f.sink);
    dlg.ResetButton()->click();
    dlg.ResetButton()->click();
    // Every press asks again, so two presses leave two messages.
    ASSERT_EQ(f.sink.messages.size(), 2u);
    EXPECT_EQ(f.sink.messages[0].text, "全種類の落石防護網を初期状態にします。");
    EXPECT_EQ(f.sink.messages[0].buttons, MessageButtons::OkCancel);
    // The lists are filled again after each reset. They have to be replaced and not added to, or
    // the four names would have grown to twelve by now.
    for (int k = 0; k < kRocknetRopeKinds; ++k)
        EXPECT_EQ(dlg.RopePage()->SpecBox(k)->count(), 4) << k;
    EXPECT_TRUE(dlg.AccessoryPage()->KindCheck(0)->isChecked()) << "the page shows the reset copy";
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(f.library.tables, RocknetDefaultTables());
}

TEST(RocknetSettingsDlgTest, ResetAnsweredCancelChangesNothing)
{
    SettingsDlgTestFixture f;
    f.library.tables.kikakuId1[0][2] = 3;
    f.sink.answerWith = MessageAnswer::Cancel;
    CCom130Dlg1 dlg(f.setting, &f.lineTypes);
    dlg.SetMessageSink(&f.sink);
    dlg.ResetButton()->click();
    // The box still holds the 3 it was opened with, as the refused question leaves both the copy
    // and the page alone.
    EXPECT_EQ(dlg.RopePage()->SpecBox(2)->currentIndex(), 3);
}

TEST(RocknetSettingsDlgTest, CancelKeepsTheTablesAfterResetAndLineTypesForAll)
{
    SettingsDlgTestFixture f;
    // Type 7 is neither the default 0 nor the 0 that the untouched second box would spread to
    // every pattern, so a write to the library from either button would show.
    f.library.tables.ltype[2][1] = 7;
    const RocknetTables before = f.library.tables;
    CCom130Dlg1 dlg(f.setting, &f.lineTypes);
    dlg.SetMessageSink(&f.sink);
    dlg.RopePage()->LineTypeBox(0)->setCurrentIndex(5);
    dlg.RopePage()->ApplyToAllButton()->click();
    dlg.ResetButton()->click();
    dlg.CancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(f.library.tables, before);
}

TEST(RocknetSettingsDlgTest, LineTypeMinusOneSurvivesSavingAndLoading)
{
    SettingsDlgTestFixture f;
    {
        CCom130Dlg1 dlg(f.setting, &f.lineTypes);
        dlg.SetMessageSink(&f.sink);
        dlg.RopePage()->LineTypeBox(0)->setCurrentIndex(0);
        // The two kinds of box are stored differently: a specification row is stored as it is, 2
        // as 2, while a line type row is stored less one, 0 as -1.
        dlg.RopePage()->SpecBox(3)->setCurrentIndex(2);
        dlg.OkButton()->click();
    }
    EXPECT_EQ(f.library.tables.ltype[0][0], -1);
    EXPECT_EQ(f.library.tables.kikakuId1[0][3], 2);
    EXPECT_EQ(f.library.profileStrings[kRocknetTableLinetype].substr(0, 3), "-1,") << "the strings rebuilt";
    // Fills the tables from the strings again, so the second dialog shows what the text kept and
    // not what the first one left in memory.
    CCom130Setting::ParseProfString(f.library);
    CCom130Dlg1 again(f.setting, &f.lineTypes);
    EXPECT_EQ(again.RopePage()->LineTypeBox(0)->currentIndex(), 0);
}

TEST(RocknetSettingsDlgTest, LineTypesForEveryPatternFromTheFirstCover)
{
    SettingsDlgTestFixture f;
    CCom130Dlg1 dlg(f.setting, &f.lineTypes);
    dlg.SetMessageSink(&f.sink);
    // One row for each rope kind; less one, they are stored as line types 0 to 5.
    const int rows[] = {1, 2, 3, 4, 5, 6};
    for (int k = 0; k < kRocknetRopeKinds; ++k)
        dlg.RopePage()->LineTypeBox(k)->setCurrentIndex(rows[k]);
    // The rows are taken from the boxes as they stand, although the page has not been saved yet.
    // OK then saves the page of pattern 0 with the same values, so all six patterns end up equal.
    dlg.RopePage()->ApplyToAllButton()->click();
    dlg.OkButton()->click();
    for (int p = 0; p < kRocknetPatternCount; ++p)
        EXPECT_EQ(f.library.tables.ltype[p], (SettingsDlgTestRow6{0, 1, 2, 3, 4, 5})) << p;
}

TEST(RocknetSettingsDlgTest, TheLastTabOpensNextTime)
{
    SettingsDlgTestFixture f;
    {
        CCom130Dlg1 dlg(f.setting, &f.lineTypes);
        // Changing the tab is what swaps the pages: one is hidden as the other is shown.
        dlg.Tabs()->setCurrentIndex(1);
        EXPECT_TRUE(dlg.RopePage()->isHidden());
        EXPECT_FALSE(dlg.AccessoryPage()->isHidden());
        // Cancel drops the copy of the tables, but the tab is remembered however the dialog is
        // closed.
        dlg.CancelButton()->click();
    }
    CCom130Dlg1 again(f.setting, &f.lineTypes);
    EXPECT_EQ(again.Tabs()->currentIndex(), 1);
    EXPECT_FALSE(again.AccessoryPage()->isHidden());
    EXPECT_TRUE(again.RopePage()->isHidden());
}

TEST(RocknetSettingsDlgTest, ThePostSizeIsStoredForThePatternOnly)
{
    SettingsDlgTestFixture f;
    f.setting.SetPatternID(1, 0);
    {
        CCom130Dlg1 dlg(f.setting, &f.lineTypes);
        dlg.SetMessageSink(&f.sink);
        dlg.AccessoryPage()->SizeBox(7)->setCurrentIndex(2);
        dlg.CancelButton()->click();
    }
    EXPECT_EQ(f.library.tables.buhinSize[3][7], 1) << "cancel stores nothing";
    {
        CCom130Dlg1 dlg(f.setting, &f.lineTypes);
        dlg.SetMessageSink(&f.sink);
        // The cancelled dialog took its copy with it, so this one starts from the stored 1 again
        // and the choice has to be made anew.
        dlg.AccessoryPage()->SizeBox(7)->setCurrentIndex(2);
        dlg.OkButton()->click();
    }
    // Pattern 3 alone gets the 2; the other five keep their 1, unlike the line types, which have a
    // button for all patterns.
    for (int p = 0; p < kRocknetPatternCount; ++p)
        EXPECT_EQ(f.library.tables.buhinSize[p][7], p == 3 ? 2 : 1) << p;
}

TEST(RocknetSettingsDlgTest, AFailedProfileSaveIsSaid)
{
    SettingsDlgTestFixture f;
    AppProfile profile;
    f.library.profile = &profile;
    // Reports one value as left out without throwing, so the message is the heading line with this
    // name below it.
    f.library.saveProfile = [] { return std::vector<std::string>{"[Rocknet] np_id"}; };
    CCom130Dlg1 dlg(f.setting, &f.lineTypes);
    dlg.SetMessageSink(&f.sink);
    dlg.OkButton()->click();
    // A failed save does not hold the dialog open: it says so once and closes as accepted.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_EQ(f.sink.messages[0].text, "次の設定は保存できませんでした:\n[Rocknet] np_id");
    // The profile object has the new line types all the same, as they are put there apart from the
    // file save that reported the failure.
    EXPECT_EQ(profile.GetProfileString("Rocknet", "linetype", ""), f.library.profileStrings[0]);
}

} // namespace
} // namespace tarvek::cad::slope
