// The main dialog's rules: what the settings show, what an applied entry
// writes, the refusals of entries the drawing cannot use, the enabling of
// the extension lengths and the opening's re-reading of the tables.

#include "cad/slopecommands/engine/rocknet/MainDialogRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarvek::cad::slope {
namespace {

// The session's constructor does the work: it reads the tables again from the profile strings,
// which discards the 5 written straight into the table, and takes the values to show from the
// setting.
TEST(RocknetMainDialogRulesTest, OpeningShowsTheSettingsAndRereadsTheTables)
{
    RocknetLibrary library;
    library.tables.ltype[0][0] = 5; // an edit of the session not in the strings
    CCom130Setting& setting = library.Setting();
    // Must be set before the session is made, since the shown values are taken at opening. Cutting
    // off the decimals alone would show 199; adding 0.1 first gives 200.05 and so 200.
    setting.m_scale = 199.95;
    RocknetMainDialogSession session(setting);
    EXPECT_EQ(library.tables.ltype[0][0], 2) << "read again from the profile string";
    const RocknetMainDialogValues& v = session.Values();
    EXPECT_EQ(v.scale, 200) << "199.95 + 0.1, whole part";
    EXPECT_EQ(v.countV, 6);
    EXPECT_EQ(v.countH, 4);
    EXPECT_DOUBLE_EQ(v.spanV, 4.0);
    EXPECT_DOUBLE_EQ(v.spanH, 10.0);
    EXPECT_DOUBLE_EQ(v.extV, 10.0);
    EXPECT_DOUBLE_EQ(v.extH, 5.0);
    EXPECT_DOUBLE_EQ(v.extTop, 5.0);
    // Six vertical ropes 4 m apart and four horizontal ones 10 m apart.
    EXPECT_DOUBLE_EQ(v.width, 20.0);
    // Both sizes come from the gaps between ropes, one fewer than the ropes: (6 - 1) x 4 = 20 and
    // (4 - 1) x 10 = 30.
    EXPECT_DOUBLE_EQ(v.height, 30.0);
    EXPECT_EQ(v.addDrawing, 1);
    EXPECT_EQ(v.addTable, 1);
    EXPECT_EQ(session.Enabling(), (RocknetMainEnabling{true, true, true}));
}

// FieldLeft returns a refusal or nothing, so ASSERT_FALSE means the entry was accepted. An
// accepted count goes into the setting at once, without waiting for Confirm, and the derived sizes
// are worked out again.
TEST(RocknetMainDialogRulesTest, LeavingTheCountUpdatesTheWidth)
{
    RocknetLibrary library;
    RocknetMainDialogSession session(library.Setting());
    RocknetMainDialogValues shown = session.Values();
    shown.countV = 7;
    ASSERT_FALSE(session.FieldLeft(shown));
    EXPECT_DOUBLE_EQ(session.Values().width, 24.0) << "(7 - 1) x 4 m";
    EXPECT_DOUBLE_EQ(session.Values().height, 30.0);
    EXPECT_EQ(library.Setting().m_countV, 7);

    shown = session.Values();
    // The plain formula would give (0 - 1) x 10 = -10.
    shown.countH = 0;
    ASSERT_FALSE(session.FieldLeft(shown));
    EXPECT_DOUBLE_EQ(session.Values().height, 0.0) << "a count of 0 gives no height, not a negative one";
}

// The pattern follows from the net type and the size class, three classes to a type: 1 x 3 + 2 =
// 5. Width is derived from count and spacing, so what the field shows for it is ignored.
TEST(RocknetMainDialogRulesTest, ApplyWritesTheSettingsAndThePattern)
{
    RocknetLibrary library;
    CCom130Setting& setting = library.Setting();
    RocknetMainDialogSession session(setting);
    RocknetMainDialogValues shown = session.Values();
    shown.netType = 1;
    shown.sizeClass = 2;
    shown.extVOn = 0;
    shown.extTop = 7.5;
    shown.scale = 500;
    shown.spanH = 8.0;
    shown.width = 999.0; // shown only: never applied
    ASSERT_FALSE(session.Clicked(shown));
    EXPECT_EQ(setting.GetPatternID(), 5);
    EXPECT_EQ(setting.IsPocketType(), 1);
    EXPECT_EQ(setting.m_netType, 1);
    EXPECT_EQ(setting.m_sizeClass, 2);
    EXPECT_EQ(setting.m_extVOn, 0);
    EXPECT_DOUBLE_EQ(setting.m_extTop, 7.5);
    EXPECT_DOUBLE_EQ(setting.m_scale, 500.0);
    EXPECT_DOUBLE_EQ(setting.m_spanH, 8.0);
    EXPECT_DOUBLE_EQ(setting.m_width, 20.0) << "the net's own width, not the 999 shown";
    // Switching off extVOn disables the first of the three extension lengths and leaves the other
    // two enabled.
    EXPECT_EQ(session.Enabling(), (RocknetMainEnabling{false, true, true}));

    // A closed dialog keeps what was applied: the next opening shows it.
    RocknetMainDialogSession again(setting);
    EXPECT_EQ(again.Values().netType, 1);
    EXPECT_EQ(again.Values().scale, 500);
    EXPECT_EQ(again.Values().extVOn, 0);
}

// Confirm has to check the entries before it writes any of them. Each case also changes the net
// type, which is valid in itself, so a partial write would show as pattern 3 instead of 0.
TEST(RocknetMainDialogRulesTest, EntriesTheDrawingCannotUseAreRefusedAndChangeNothing)
{
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing. Each one spoils a single field of otherwise valid values.
        void (*edit)(RocknetMainDialogValues&);
        RocknetMainField field;
        const char* message;
    };
    // The entry that is not a number needs care: it compares false with both limits, so a test for
    // "below the minimum or above the maximum" would let it pass.
    const Case cases[] = {
        {"count above 1000", [](RocknetMainDialogValues& v) { v.countV = 1001; }, RocknetMainField::CountV,
         "縦主ロープ本数には 0 から 1000 までの数値を入力してください。"},
        {"negative count", [](RocknetMainDialogValues& v) { v.countH = -1; }, RocknetMainField::CountH,
         "横主ロープ本数には 0 から 1000 までの数値を入力してください。"},
        {"spacing 0", [](RocknetMainDialogValues& v) { v.spanV = 0.0; }, RocknetMainField::SpanV,
         "縦主ロープの間隔には 0.01 から 9999.99 までの数値を入力してください。"},
        {"negative spacing", [](RocknetMainDialogValues& v) { v.spanH = -10.0; }, RocknetMainField::SpanH,
         "横主ロープの間隔には 0.01 から 9999.99 までの数値を入力してください。"},
        {"negative extension", [](RocknetMainDialogValues& v) { v.extV = -0.5; }, RocknetMainField::ExtV,
         "縦主ロープ張出には 0.00 から 9999.99 までの数値を入力してください。"},
        {"top extension not a number",
         [](RocknetMainDialogValues& v) { v.extTop = std::numeric_limits<double>::quiet_NaN(); },
         RocknetMainField::ExtTop, "横主ロープ張出 （最上段）には 0.00 から 9999.99 までの数値を入力してください。"},
        {"scale 0", [](RocknetMainDialogValues& v) { v.scale = 0; }, RocknetMainField::Scale,
         "縮尺には 1 から 100000 までの数値を入力してください。"},
    };
    for (const Case& c : cases) {
        // A new library for each case, so that nothing written by one case can hide or cause a
        // failure in the next.
        RocknetLibrary library;
        CCom130Setting& setting = library.Setting();
        RocknetMainDialogSession session(setting);
        RocknetMainDialogValues shown = session.Values();
        shown.netType = 1; // would change the pattern if it were applied
        c.edit(shown);
        // Starts at 0 because the dialog opens with addDrawing at 1: a choice written in spite of
        // the refusal would turn it to 1.
        RocknetMainDialogChoice choice{0, 0};
        const auto refusal = session.Confirm(shown, choice);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(*refusal, (RocknetMainRefusal{c.field, c.message})) << c.what;
        EXPECT_EQ(setting.GetPatternID(), 0) << c.what;
        EXPECT_DOUBLE_EQ(setting.m_scale, 200.0) << c.what;
        EXPECT_EQ(setting.m_countV, 6) << c.what;
        EXPECT_EQ(choice.addDrawing, 0) << c.what << ": no choice made";
    }
}

// The limits themselves are valid: 0 and 1000 for the counts, 0.01 for a spacing, 0 for an
// extension and 1 for the scale. Once accepted, the two add switches are handed over in the
// choice, here 1 as opened and 0 as edited.
TEST(RocknetMainDialogRulesTest, BoundsAreAccepted)
{
    RocknetLibrary library;
    RocknetMainDialogSession session(library.Setting());
    RocknetMainDialogValues shown = session.Values();
    shown.countV = 0;
    shown.countH = 1000;
    shown.spanV = 0.01;
    shown.extH = 0.0;
    shown.scale = 1;
    shown.addTable = 0;
    RocknetMainDialogChoice choice;
    EXPECT_FALSE(session.Confirm(shown, choice));
    EXPECT_EQ(choice.addDrawing, 1);
    EXPECT_EQ(choice.addTable, 0);
    EXPECT_DOUBLE_EQ(library.Setting().m_scale, 1.0);
}

// Only the net type and size class are taken over, giving 1 x 3 + 1 = 4. The 9 typed as a count
// stays in the dialog, and the setting keeps its 6 until the entries are applied.
TEST(RocknetMainDialogRulesTest, AccessoryOpeningSetsOnlyThePattern)
{
    RocknetLibrary library;
    CCom130Setting& setting = library.Setting();
    RocknetMainDialogSession session(setting);
    RocknetMainDialogValues shown = session.Values();
    shown.netType = 1;
    shown.sizeClass = 1;
    shown.countV = 9;
    session.AccessoryOpening(shown);
    EXPECT_EQ(setting.GetPatternID(), 4);
    EXPECT_EQ(setting.m_countV, 6);
}

} // namespace
} // namespace tarvek::cad::slope
