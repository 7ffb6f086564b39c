// The settings dialogs' rules: the accessory settings edit a copy of the
// tables (the rope page's rows, the line types for every pattern, the
// factory reset), OK makes the copy the library's and saves the profile,
// cancel keeps the tables; the remembered tab; the quantity settings.

#include "cad/slopecommands/engine/rocknet/CCom130Setting.h"
#include "cad/slopecommands/engine/rocknet/SettingsDialogRules.h"

#include "common/VbError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvek::cad::slope {
namespace {

using SettingsRulesRow6 = std::array<int, 6>;

// A library whose profile is a plain object and whose file save is
// counted (and answers as told).
struct SettingsRulesFixture {
    // The constructor hands the library a pointer to `profile` and a lambda holding `this`, so a
    // fixture has to stay where it was built: a copy's library would still save through the first
    // one.
    RocknetLibrary library;
    AppProfile profile;
    int saves = 0;
    // What the save reports as left out; an empty list means that everything was written.
    std::vector<std::string> refused;
    // Makes the save throw instead of returning `refused`.
    bool throwOnSave = false;

    SettingsRulesFixture()
    {
        library.profile = &profile;
        library.saveProfile = [this] {
            // Counted ahead of the throw, so `saves` is the number of attempts and not of
            // successes.
            ++saves;
            if (throwOnSave)
                throw VbError(VbError::kDeviceIoError, "設定ファイルを保存できません: ZelWin.ini");
            return refused;
        };
    }
};

TEST(RocknetSettingsRulesTest, PatternNames)
{
    EXPECT_EQ(RocknetPatternName(0), "覆式 500型（Ｌ型）");
    EXPECT_EQ(RocknetPatternName(4), "ポケット式　1000型（Ｍ型）") << "an ideographic space after 式";
    EXPECT_EQ(RocknetPatternName(5), "ポケット式 1500型（Ｈ型）");
    // -1 and 6 lie just outside the patterns 0 to 5 and give an empty name, so callers need no
    // range check of their own.
    EXPECT_EQ(RocknetPatternName(-1), "");
    EXPECT_EQ(RocknetPatternName(6), "");
}

TEST(RocknetSettingsRulesTest, RopeRowsOfThePattern)
{
    SettingsRulesFixture f;
    RocknetSettingsDialogSession session(f.library, 5);
    // Pattern 5: specifications 3,3,3,1,1,3; line types 2,0,0,1,1,3.
    const RocknetRopePageRow hanging = session.RopeRow(0);
    EXPECT_STREQ(hanging.names[0], "φ12");
    EXPECT_STREQ(hanging.names[3], "φ18");
    EXPECT_EQ(hanging.spec, 3);
    // The row in the list is the stored line type plus one, because row 0 is kept for line type
    // -1: type 2 is row 3 here, type 3 is row 4 for the net, and type 0 is row 1.
    EXPECT_EQ(hanging.lineTypeRow, 3);
    // The net has its own list of names, while the specification is a plain index into the row's
    // list with no offset: 3 is the fourth name.
    const RocknetRopePageRow net = session.RopeRow(5);
    EXPECT_STREQ(net.names[0], "φ2.6×50");
    EXPECT_STREQ(net.names[3], "φ5.0×50");
    EXPECT_EQ(net.spec, 3);
    EXPECT_EQ(net.lineTypeRow, 4);
    EXPECT_EQ(session.RopeRow(3).spec, 1);
    EXPECT_EQ(session.RopeRow(1).lineTypeRow, 1);
}

TEST(RocknetSettingsRulesTest, LineTypeMinusOneSurvivesSavingAndLoading)
{
    SettingsRulesFixture f;
    {
        RocknetSettingsDialogSession session(f.library, 0);
        // Row 0 of the hanging rope's list (line type -1); nothing selected
        // for the net's specification keeps its value.
        session.SaveRopePage({0, 1, 2, 3, 0, -1}, {0, 1, 2, 3, 4, -1});
        // Each row is stored less one, so rows 0,1,2,3,4 become -1,0,1,2,3. The sixth argument is
        // also -1, but as a row it means that nothing is selected, so the net keeps its 3. A row
        // of -1 and a line type of -1 must not be mixed up.
        EXPECT_EQ(session.Edited().ltype[0], (SettingsRulesRow6{-1, 0, 1, 2, 3, 3}));
        EXPECT_EQ(session.Edited().kikakuId1[0], (SettingsRulesRow6{0, 1, 2, 3, 0, 0}));
        EXPECT_EQ(f.library.tables.ltype[0][0], 2) << "the library's tables wait for OK";
        EXPECT_EQ(session.Confirm(), "");
    }
    EXPECT_EQ(f.library.tables.ltype[0][0], -1);
    // The patterns follow each other in one string, so the first twelve characters are the six
    // line types of pattern 0.
    EXPECT_EQ(f.library.profileStrings[kRocknetTableLinetype].substr(0, 12), "-1,0,1,2,3,3");
    EXPECT_EQ(f.profile.GetProfileString("Rocknet", "linetype", ""), f.library.profileStrings[0]);
    EXPECT_EQ(f.saves, 1) << "the profile file is saved at once";

    // The next opening reads the strings again: -1 comes back as row 0.
    CCom130Setting::ParseProfString(f.library);
    RocknetSettingsDialogSession again(f.library, 0);
    // This value has gone through the text and back: type -1 plus one is row 0 again.
    EXPECT_EQ(again.RopeRow(0).lineTypeRow, 0);
}

TEST(RocknetSettingsRulesTest, LineTypesForEveryPattern)
{
    SettingsRulesFixture f;
    RocknetSettingsDialogSession session(f.library, 0);
    // The session is open on pattern 0, yet the rows go to all six patterns, less one as when a
    // page is saved: 5,4,3,2,1,0 become 4,3,2,1,0,-1.
    session.ApplyLinetypesToAll({5, 4, 3, 2, 1, 0});
    for (int p = 0; p < kRocknetPatternCount; ++p)
        EXPECT_EQ(session.Edited().ltype[p], (SettingsRulesRow6{4, 3, 2, 1, 0, -1})) << p;
    EXPECT_EQ(session.Edited().kikakuId1, RocknetDefaultTables().kikakuId1) << "specifications untouched";
}

TEST(RocknetSettingsRulesTest, CancelKeepsTheTablesAfterResetAndLineTypesForAll)
{
    SettingsRulesFixture f;
    f.library.tables.buhinOn[3][2] = 0;
    // Type 6 is neither the default 0 of this place nor the 0 that row 1 stores below, so a write
    // reaching the library from either call would show.
    f.library.tables.ltype[1][1] = 6;
    const RocknetTables before = f.library.tables;
    // The strings are compared as well as the tables, since Confirm rebuilds them from the tables
    // it takes.
    const auto strings = f.library.profileStrings;
    {
        RocknetSettingsDialogSession session(f.library, 3);
        session.ResetToDefaults();
        session.ApplyLinetypesToAll({1, 1, 1, 1, 1, 1});
        // Cancel: the session ends without Confirm.
    }
    EXPECT_EQ(f.library.tables, before);
    EXPECT_EQ(f.library.profileStrings, strings);
    EXPECT_EQ(f.saves, 0);
}

TEST(RocknetSettingsRulesTest, ResetTwiceThenOkLeavesTheDefaults)
{
    SettingsRulesFixture f;
    // The default here is 1. This table is not on the rope page, so the comparison after OK shows
    // that the reset covers more than the ropes.
    f.library.tables.buhinSize[2][7] = 0;
    f.library.tables.kikakuId2[0][0] = 3;
    RocknetSettingsDialogSession session(f.library, 2);
    session.ResetToDefaults();
    session.ResetToDefaults();
    EXPECT_EQ(session.RopeRow(0).spec, 2) << "the pages load from the reset copy";
    EXPECT_EQ(session.Confirm(), "");
    EXPECT_EQ(f.library.tables, RocknetDefaultTables());
    // Thirty-six numbers, six for each pattern in pattern order; every pattern has the same
    // defaults, 2,0,0,1,1,3.
    EXPECT_EQ(f.library.profileStrings[kRocknetTableLinetype],
              "2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3,2,0,0,1,1,3");
}

TEST(RocknetSettingsRulesTest, AFailedSaveIsSaidAndTheTablesAreTakenAllTheSame)
{
    struct Case {
        const char* what;
        bool throws;
        std::vector<std::string> refused;
        std::string expected;
    };
    // A save fails in two ways. Returned names are listed under a heading line, and a thrown
    // VbError gives its own text. Confirm turns both into its answer, so the exception does not
    // reach the caller, and an empty answer means that there is nothing to tell the user.
    const Case cases[] = {
        {"values left out", false, {"[Rocknet] linetype"}, "次の設定は保存できませんでした:\n[Rocknet] linetype"},
        {"file not written", true, {}, "設定ファイルを保存できません: ZelWin.ini"},
    };
    for (const Case& c : cases) {
        SettingsRulesFixture f;
        f.throwOnSave = c.throws;
        f.refused = c.refused;
        RocknetSettingsDialogSession session(f.library, 0);
        session.ApplyLinetypesToAll({3, 3, 3, 3, 3, 3});
        EXPECT_EQ(session.Confirm(), c.expected) << c.what;
        EXPECT_EQ(f.library.tables.ltype[4][0], 2) << c.what;
    }
}

TEST(RocknetSettingsRulesTest, WithoutAProfileOkStillTakesTheTables)
{
    // Neither a profile nor a save function is set here, so Confirm has nowhere to write. That
    // counts as success and gives the empty text.
    RocknetLibrary library;
    RocknetSettingsDialogSession session(library, 1);
    // All six line type rows are -1, nothing selected, so the line types stay as they were while
    // each specification becomes 3.
    session.SaveRopePage({3, 3, 3, 3, 3, 3}, {-1, -1, -1, -1, -1, -1});
    EXPECT_EQ(session.Confirm(), "");
    EXPECT_EQ(library.tables.kikakuId1[1], (SettingsRulesRow6{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(library.tables.ltype[1], RocknetDefaultTables().ltype[1]);
}

TEST(RocknetSettingsRulesTest, APatternOutsideTheSixSavesNothing)
{
    RocknetLibrary library;
    // Pattern 7 is treated differently by reading and saving: RopeRow falls back to pattern 0, but
    // SaveRopePage drops the page. Had the save fallen back too, row 1 would show 3 below instead
    // of 0.
    RocknetSettingsDialogSession session(library, 7);
    session.SaveRopePage({3, 3, 3, 3, 3, 3}, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(session.Edited(), library.tables);
    EXPECT_EQ(session.RopeRow(1).spec, 0) << "pattern 0's rows";
}

TEST(RocknetSettingsRulesTest, TheLastTabShownOpensNextTime)
{
    RocknetLibrary library;
    {
        RocknetSettingsDialogSession session(library, 0);
        EXPECT_EQ(session.OpeningTab(), 0);
        // The tab is remembered at once, without Confirm, and outlives the session. It does not
        // belong to a pattern either: the next session opens on pattern 3 and still starts on tab
        // 1.
        session.TabShown(1);
        session.TabShown(5); // no such tab: ignored
    }
    RocknetSettingsDialogSession again(library, 3);
    EXPECT_EQ(again.OpeningTab(), 1);
}

TEST(RocknetSettingsRulesTest, QuantitySettingsOpenOnTheSharedListsAndOkStoresThem)
{
    NetQuantityLibrary quantities;
    const NetQuantitySettings initial = OpenRocknetQuantitySettings(quantities);
    EXPECT_EQ(initial.foldOn, 0);
    EXPECT_DOUBLE_EQ(initial.ropeFold, 1.0);
    EXPECT_EQ(initial.gripsMain, 1);
    EXPECT_EQ(initial.gripsSub, 1);
    EXPECT_DOUBLE_EQ(initial.overlap, 0.3);
    EXPECT_DOUBLE_EQ(initial.topFold, 0.2);

    const NetQuantitySettings edited{0.5, 0.25, 1.5, 1, 2, 3};
    // A marked row shows that confirming replaces the settings alone; storing a whole new table
    // would lose the name.
    quantities.table.m_data[0].name = "ROPE#φ12#MAIN";
    ConfirmRocknetQuantitySettings(quantities, edited);
    EXPECT_EQ(quantities.table.m_settings, edited);
    EXPECT_EQ(quantities.table.m_data[0].name, "ROPE#φ12#MAIN") << "the rows stay";
    EXPECT_EQ(OpenRocknetQuantitySettings(quantities), edited);
}

} // namespace
} // namespace tarvek::cad::slope
