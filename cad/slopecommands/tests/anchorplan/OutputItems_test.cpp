/*
 * Checks two tables of output switches and the OutputItemsEdit that stands between them and
 * CAncSettei. An edit starts from the settings, takes changes through Set or Reset, and stores
 * them on Apply; dropping it without Apply is the cancel path. Entries count from 1 while the
 * stored arrays count from 0, so entry 17 lives at index 16. The Kikaku table uses m_bAncCadOut
 * and the Type table m_bTypeCadOut.
 */
#include "cad/slopecommands/engine/anchorplan/OutputItems.h"

#include "cad/slopecommands/engine/anchorplan/CAncSettei.h"

#include "platform/cadcore/CadError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

// Reads the switches in table order through OutputItemFlag, so element 0 of the result belongs to
// entry 1 and can be compared directly with a list of defaults.
std::vector<int> outputItemsFlags(const CAncSettei& s, OutputItemsKind kind)
{
    std::vector<int> out;
    for (const OutputItem& item : OutputItemsOf(kind).items) {
        out.push_back(OutputItemFlag(s, kind, item.entry));
    }
    return out;
}

TEST(OutputItemsTest, TheTwoTablesWithTheirDefaults)
{
    struct Case {
        OutputItemsKind kind;
        const char* frame;
        std::size_t count;
        int soilOnly;
        std::vector<int> soils;
        std::vector<int> defaults;
    };
    // The soil-only entry comes directly before its five soils in both tables. Entries 5, 6 and 13
    // are off by default in the first table, entries 2 and 3 in the second.
    const std::vector<Case> cases{
        {OutputItemsKind::Kikaku, "規格一覧表", 20, 15, {16, 17, 18, 19, 20}, {1, 1, 1, 1, 0, 0, 1, 1, 1, 1,
                                                                               1, 1, 0, 1, 1, 1, 1, 1, 1, 1}},
        {OutputItemsKind::Type, "タイプ別集計表", 10, 5, {6, 7, 8, 9, 10}, {1, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const OutputItemsTable& t = OutputItemsOf(c.kind);
        EXPECT_STREQ(t.caption, "出力項目の設定");
        EXPECT_STREQ(t.frame, c.frame);
        EXPECT_STREQ(t.resetText, "初期状態にする");
        ASSERT_EQ(t.items.size(), c.count);
        EXPECT_EQ(t.soilOnlyEntry, c.soilOnly);
        EXPECT_EQ(std::vector<int>(t.soilEntries.begin(), t.soilEntries.end()), c.soils);
        std::vector<int> defaults;
        for (std::size_t i = 0; i < t.items.size(); ++i) {
            // Entry numbers must equal position plus one; the caption test below relies on this
            // when it looks items up at entry - 1.
            EXPECT_EQ(t.items[i].entry, static_cast<int>(i) + 1);
            defaults.push_back(t.items[i].defaultValue);
        }
        EXPECT_EQ(defaults, c.defaults) << c.frame;
        // The settings' own defaults are the same.
        const CAncSettei fresh;
        EXPECT_EQ(outputItemsFlags(fresh, c.kind), c.defaults) << c.frame;
    }
}

TEST(OutputItemsTest, CaptionsIdsAndGroupsOfSomeEntries)
{
    struct Case {
        OutputItemsKind kind;
        int entry;
        int id;
        const char* caption;
        const char* group;
    };
    // Ids do not follow from entry numbers by a fixed offset: in the Type table entry 8 has 1334
    // and entry 9 has 1322.
    const std::vector<Case> cases{
        {OutputItemsKind::Kikaku, 1, 1298, "工法名", "アンカー材料"},
        {OutputItemsKind::Kikaku, 5, 1330, "打設角", "アンカー材料"},
        {OutputItemsKind::Kikaku, 7, 1317, "備考", "アンカー材料"},
        {OutputItemsKind::Kikaku, 8, 1303, "全長(テンドン長)", "アンカー諸元"},
        {OutputItemsKind::Kikaku, 15, 1310, "存在する土質のみ出力する", "削孔土質"},
        {OutputItemsKind::Kikaku, 20, 1315, "硬岩", "削孔土質"},
        {OutputItemsKind::Type, 2, 1325, "アンカー長", "アンカー諸元"},
        {OutputItemsKind::Type, 8, 1334, "玉石混り土", "削孔土質"},
        {OutputItemsKind::Type, 9, 1322, "軟岩", "削孔土質"},
    };
    for (const Case& c : cases) {
        const OutputItem& item = OutputItemsOf(c.kind).items[static_cast<std::size_t>(c.entry - 1)];
        EXPECT_EQ(item.id, c.id) << c.caption;
        EXPECT_STREQ(item.caption, c.caption);
        EXPECT_STREQ(item.group, c.group) << c.caption;
    }
}

TEST(OutputItemsTest, TheListAndTypeTabsHaveADialog)
{
    EXPECT_EQ(OutputItemsForTab(2), OutputItemsKind::Kikaku);
    EXPECT_EQ(OutputItemsForTab(3), OutputItemsKind::Type);
    // Tabs without a table give an empty optional, so a caller has to test the result before using
    // it.
    EXPECT_EQ(OutputItemsForTab(0), std::nullopt);
    EXPECT_EQ(OutputItemsForTab(1), std::nullopt);
    EXPECT_EQ(OutputItemsForTab(4), std::nullopt);
}

TEST(OutputItemsTest, AnEntryOutsideTheTableIsRefused)
{
    CAncSettei s;
    EXPECT_THROW(OutputItemFlag(s, OutputItemsKind::Kikaku, 0), CadError);
    EXPECT_THROW(OutputItemFlag(s, OutputItemsKind::Kikaku, 21), CadError);
    // Entry 11 exists in the twenty-item table but not in this one, so the limit depends on the
    // kind passed in.
    EXPECT_THROW(OutputItemFlag(s, OutputItemsKind::Type, 11), CadError);
    EXPECT_NO_THROW(OutputItemFlag(s, OutputItemsKind::Type, 10));
}

TEST(OutputItemsTest, SoilOnlyGreysTheSoilsWhichKeepAndStoreTheirTicks)
{
    CAncSettei settings;
    OutputItemsEdit edit(OutputItemsKind::Kikaku, settings);
    ASSERT_TRUE(edit.IsOn(15));
    // Entry 15 is on, so box 17 is already greyed; Set still has to accept the change.
    edit.Set(17, false);
    for (const int soil : {16, 17, 18, 19, 20}) {
        EXPECT_FALSE(edit.IsEnabled(soil)) << soil;
    }
    EXPECT_TRUE(edit.IsEnabled(15));
    EXPECT_TRUE(edit.IsEnabled(14));
    EXPECT_TRUE(edit.IsEnabled(1));
    edit.Apply();
    EXPECT_EQ(settings.m_bAncCadOut[16], 0) << "a greyed box's tick is stored";
    EXPECT_EQ(settings.m_bAncCadOut[15], 1);

    // The same edit stays usable after Apply. Turning entry 15 off enables the soils again without
    // touching their ticks, so 17 remains off.
    edit.Set(15, false);
    for (const int soil : {16, 17, 18, 19, 20}) {
        EXPECT_TRUE(edit.IsEnabled(soil)) << soil;
    }
    EXPECT_FALSE(edit.IsOn(17)) << "ticks stay as they are";
}

TEST(OutputItemsTest, ResetThenCancelLeavesTheSettingsAsTheyWere)
{
    CAncSettei settings;
    // Starting from all zeros makes a leak visible: a Reset that wrote straight to the settings
    // would turn entry 1 from 0 to 1 and break the final comparison.
    settings.m_bAncCadOut.fill(0);
    settings.m_nKouStart = 7;
    const CAncSettei before = settings;
    {
        // The inner scope destroys the edit before the settings are compared, so a store made on
        // destruction would be caught as well.
        OutputItemsEdit edit(OutputItemsKind::Kikaku, settings);
        edit.Reset();
        EXPECT_TRUE(edit.IsOn(1));
        EXPECT_FALSE(edit.IsOn(5));
        // Cancel: the edit ends without Apply.
    }
    EXPECT_EQ(settings, before);
}

TEST(OutputItemsTest, ResetOfTheTypeTableTurnsTwoItemsOffAndTheRestOn)
{
    CAncSettei settings;
    // The exact opposite of the defaults, so Reset has to change every one of the ten entries to
    // pass.
    settings.m_bTypeCadOut = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    settings.m_bAncCadOut.fill(0);
    OutputItemsEdit edit(OutputItemsKind::Type, settings);
    edit.Reset();
    edit.Apply();
    EXPECT_EQ(outputItemsFlags(settings, OutputItemsKind::Type), (std::vector<int>{1, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(settings.m_bAncCadOut[0], 0) << "the other table's switches are not reset";
}

TEST(OutputItemsTest, OkStoresTheWholeCopyWithEachSwitchAsItsBoxShows)
{
    CAncSettei settings;
    settings.m_bTypeCadOut[3] = 5; // a profile's odd value shows ticked
    OutputItemsEdit edit(OutputItemsKind::Type, settings);
    EXPECT_TRUE(edit.IsOn(4));
    edit.Set(1, false);
    EXPECT_EQ(settings.m_bTypeCadOut[0], 1) << "nothing is stored before OK";
    // Apply writes 0 or 1 for each box, not the number it was loaded from: entry 4 began as 5, was
    // never set here, and is stored as 1.
    edit.Apply();
    EXPECT_EQ(outputItemsFlags(settings, OutputItemsKind::Type), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
}

} // namespace
} // namespace tarvek::cad::slope
