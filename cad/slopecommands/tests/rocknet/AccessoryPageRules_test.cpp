// The accessory page's rules on a scratch parts folder: the lists by kind,
// the first opening's choices, placement answers, what each mode saves and
// what no selection means.

#include "cad/slopecommands/engine/rocknet/AccessoryPageRules.h"

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvek::cad::slope {
namespace {

// Fixture with a private scratch folder for each test. Members are built in the order declared, so
// `data` and `folder` rely on `scratch` standing above them, and the constructor body runs once
// all four exist. Files must be put there before `Load`, since the tests read the lists of a page
// only after that call.
class AccessoryPageRulesTest : public ::testing::Test {
protected:
    AccessoryPageRulesTest()
    {
        // The lambda reads `data` through `this` when it is called. It stays valid because
        // `library` is a member of the same fixture and is destroyed before `data`.
        library.dataFolder = [this] { return data; };
        std::filesystem::create_directories(folder);
    }
    // Listing only looks at names: any content will do.
    void accessoryPut(const std::string& name) { scratch.put(folder.lexically_relative(scratch.path()) / name, "x"); }

    ::tarvek::test_support::ScratchDir scratch;
    std::filesystem::path data = scratch.path() / "data";
    // The library is told only the data folder, so these two subfolder names have to match the
    // ones the page looks under; with others the lists would stay empty.
    std::filesystem::path folder = data / "DROVA5" / "RocknetParts";
    RocknetLibrary library;
};

TEST(AccessoryPageValuesTest, DirectionsAndSizesWithTheFirstForNoSelection)
{
    // The angles are about 3π/2 and π/2 but written with nine decimals. EXPECT_DOUBLE_EQ forgives
    // only a few units in the last place, so a value computed from a fuller π would fail here.
    // Selections -1 and 3 both answer as selection 0 does.
    const struct {
        int selection;
        double angle;
        double factor;
    } cases[] = {
        {0, 0.0, 1.5}, {1, 4.712388981, 1.0}, {2, 1.570796327, 0.5}, {-1, 0.0, 1.5}, {3, 0.0, 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AccessoryDirectionAngle(c.selection), c.angle) << c.selection;
        EXPECT_DOUBLE_EQ(AccessorySizeFactor(c.selection), c.factor) << c.selection;
    }
}

TEST_F(AccessoryPageRulesTest, CrossClipFilesFillAllThreeClipListsAndAKindWordAloneReadsDash)
{
    // φ14 is put before φ12, while the expected list has φ12 first: the entries come back sorted,
    // not in the order of creation.
    accessoryPut("クロスクリップ#φ14.dcp");
    accessoryPut("クロスクリップ#φ12.dcp");
    accessoryPut("支柱.dcp");
    // Only the field between the first and the second # becomes the entry, so this file reads "G1"
    // and "extra" is left out.
    accessoryPut("グリップ#G1#extra.dcp");
    accessoryPut("ロープ#φ12.dcp"); // no kind word: no part
    AccessoryPageSession page(library);
    page.Load();
    const std::vector<std::string> clips{"φ12", "φ14"};
    // One file can serve several kinds: the clips appear under 0, 1 and 2, the grip under 3 and 4.
    // The file without any # gives kind 7 the entry "-", and kinds without files have empty lists.
    const struct {
        int kind;
        std::vector<std::string> entries;
    } cases[] = {
        {0, clips}, {1, clips}, {2, clips}, {3, {"G1"}}, {4, {"G1"}}, {5, {}}, {6, {}}, {7, {"-"}}, {8, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page.SpecEntries(c.kind), c.entries) << "kind " << c.kind;
}

TEST_F(AccessoryPageRulesTest, FirstPlacementOpeningChoosesKindZeroUpAndMediumButLargeTurnbuckles)
{
    accessoryPut("クロスクリップ#φ12.dcp");
    AccessoryPageSession page(library);
    page.Load();
    EXPECT_EQ(page.Kind(), 0);
    // Size position 1 means factor 1.0 and position 0 means 1.5, so kind 8 alone opens with the
    // large size. Only kinds 0 to 2 have a file here.
    for (int k = 0; k < kRocknetPartKinds; ++k) {
        EXPECT_EQ(page.Row(k).direction, 0) << k;
        EXPECT_EQ(page.Row(k).size, k == 8 ? 0 : 1) << k;
        // A remembered position within the list is shown, one beyond an
        // empty list is no selection.
        EXPECT_EQ(page.Row(k).spec, k <= 2 ? 0 : -1) << k;
    }
    EXPECT_EQ(page.SpecIndex(), 0);
    EXPECT_EQ(page.SpecName(), "φ12");
    EXPECT_DOUBLE_EQ(page.Angle(), 0.0);
    EXPECT_DOUBLE_EQ(page.SizeFactor(), 1.0);
}

// Two pages in turn share one library. `Save` puts the choices into the library's memory and the
// `Load` of the second page takes them out again.
TEST_F(AccessoryPageRulesTest, PlacementChoosesOneKindsListsAndRemembersItsChoices)
{
    accessoryPut("グリップ#A.dcp");
    accessoryPut("グリップ#B.dcp");
    {
        AccessoryPageSession page(library);
        page.Load();
        EXPECT_TRUE(page.ChooseKind(4));
        for (int k = 0; k < kRocknetPartKinds; ++k)
            EXPECT_EQ(page.ListsEnabled(k), k == 4) << k;
        EXPECT_TRUE(page.SelectSpec(4, 1));
        EXPECT_TRUE(page.SelectDirection(4, 2));
        EXPECT_TRUE(page.SelectSize(4, 2));
        // Two files give positions 0 and 1. The refused 2 must leave the earlier choice alone,
        // which the name "B" and index 1 confirm below.
        EXPECT_FALSE(page.SelectSpec(4, 2)) << "beyond the list";
        // Kinds end at 8. A refused kind keeps kind 4 current, otherwise the name, angle and
        // factor below would belong to another row.
        EXPECT_FALSE(page.ChooseKind(9));
        EXPECT_EQ(page.SpecName(), "B");
        EXPECT_EQ(page.SpecIndex(), 1);
        EXPECT_DOUBLE_EQ(page.Angle(), 1.570796327);
        EXPECT_DOUBLE_EQ(page.SizeFactor(), 0.5);
        page.Save();
    }
    AccessoryPageSession again(library);
    again.Load();
    EXPECT_EQ(again.Kind(), 4);
    // The row's values are on/off, specification, direction and size, in that order.
    EXPECT_EQ(again.Row(4), (AccessoryPageRow{0, 1, 2, 2}));
    // Kind 3 lists the same two grip files as kind 4, yet its row is untouched: choices are
    // remembered by kind, not by file.
    EXPECT_EQ(again.Row(3), (AccessoryPageRow{0, 0, 0, 1}));
}

TEST_F(AccessoryPageRulesTest, PlacementWithoutSelectionKeepsTheRememberedPosition)
{
    accessoryPut("アンカー#A.dcp");
    accessoryPut("アンカー#B.dcp");
    // Position 1 was B. With B removed before `Load` the list holds only position 0, so the page
    // shows -1, and `Save` must skip that -1 instead of storing it over the 1.
    AccessoryMemoryOf(library).spec[5] = 1;
    std::filesystem::remove(folder / "アンカー#B.dcp");
    AccessoryPageSession page(library);
    page.Load();
    page.ChooseKind(5);
    EXPECT_EQ(page.Row(5).spec, -1) << "the remembered file went";
    EXPECT_EQ(page.SpecName(), "");
    page.Save();
    EXPECT_EQ(AccessoryMemoryOf(library).spec[5], 1) << "no selection is no choice";
}

TEST_F(AccessoryPageRulesTest, SettingsModeShowsAndStoresOnePatternOfTheGivenTables)
{
    accessoryPut("支柱#P1.dcp");
    accessoryPut("支柱#P2.dcp");
    // A copy stands in for the tables of an open dialog. The page gets its address and `Save`
    // writes through it, so the copy has to outlive the page.
    RocknetTables edited = library.tables;
    edited.buhinOn[4][7] = 0;
    edited.kikakuId2[4][7] = 1;
    edited.buhinSize[4][7] = 2;
    AccessoryPageSession page(library, kAccessoryPageSettingsMode);
    // Tables and pattern are set before `Load`, because in this mode the rows are filled from that
    // one pattern of those tables.
    page.SetTables(&edited);
    page.SetPattern(4);
    page.Load();
    EXPECT_FALSE(page.ShowsDirections());
    EXPECT_EQ(page.Row(7), (AccessoryPageRow{0, 1, -1, 2})) << "the direction lists stay without selection";
    for (int k = 0; k < kRocknetPartKinds; ++k)
        EXPECT_TRUE(page.ListsEnabled(k)) << k;

    EXPECT_TRUE(page.SelectSize(7, 0));
    EXPECT_TRUE(page.SetOn(7, 1));
    page.Save();
    // Built from the untouched library tables, so a write to any other cell shows up. Only kind 7
    // has files; the stored ids of the rest, such as the 2 of kind 2, must survive a save although
    // their lists are empty.
    RocknetTables expected = library.tables;
    expected.buhinOn[4][7] = 1;
    expected.kikakuId2[4][7] = 1;
    expected.buhinSize[4][7] = 0;
    EXPECT_EQ(edited, expected) << "only the page's pattern changed";
    EXPECT_EQ(library.tables, RocknetDefaultTables()) << "the library's tables wait for the dialog's OK";
}

TEST_F(AccessoryPageRulesTest, SettingsModeKeepsAStoredFileBeyondTheListAndStoresNothingWithoutPattern)
{
    accessoryPut("ターンバックル#T.dcp");
    RocknetTables edited = library.tables;
    // The folder holds one file, position 0, so the stored 3 cannot be shown. It must still be 3
    // after `Save`.
    edited.kikakuId2[0][8] = 3; // the folder had more files once
    AccessoryPageSession page(library, kAccessoryPageSettingsMode);
    page.SetTables(&edited);
    page.SetPattern(0);
    page.Load();
    EXPECT_EQ(page.Row(8).spec, -1);
    page.Save();
    EXPECT_EQ(edited.kikakuId2[0][8], 3);

    AccessoryPageSession none(library, kAccessoryPageSettingsMode);
    none.SetTables(&edited);
    none.SetPattern(-1);
    none.Load();
    EXPECT_EQ(none.GetPatternNo(), -1);
    none.SetOn(0, 0);
    // Copied after `SetOn` and just before `Save`, so the comparison covers what `Save` does with
    // pattern -1.
    const RocknetTables before = edited;
    none.Save();
    EXPECT_EQ(edited, before);
}

// The rope page needs no parts folder, so a plain library without the fixture will do.
TEST(RopePageSessionTest, FirstOpeningEnablingAndTheRememberedSettings)
{
    RocknetLibrary library;
    {
        RopePageSession page(library);
        page.Load();
        EXPECT_EQ(page.Kind(), 0);
        for (int k = 0; k < kCom131RopeKinds; ++k) {
            EXPECT_DOUBLE_EQ(page.Length(k), 10.0) << k;
            EXPECT_EQ(page.Spec(k), 0) << k;
        }
        EXPECT_DOUBLE_EQ(page.Origin(), 0.0);
        // The origin field is open for kind 1 alone, while each kind opens its own length and
        // specification fields and closes the others.
        const struct {
            int kind;
            bool origin;
        } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
        for (const auto& c : cases) {
            page.ChooseKind(c.kind);
            for (int k = 0; k < kCom131RopeKinds; ++k)
                EXPECT_EQ(page.KindEnabled(k), k == c.kind) << c.kind << "/" << k;
            EXPECT_EQ(page.OriginEnabled(), c.origin) << c.kind;
        }
        // Just past the ends: kinds run from 0 to 4, and kind 1 takes specification 3 below but
        // not 4. A length that is not a number is refused as well.
        EXPECT_FALSE(page.ChooseKind(5));
        EXPECT_FALSE(page.SelectSpec(1, 4));
        EXPECT_FALSE(page.SetLength(1, std::nan("")));
        page.ChooseKind(1);
        EXPECT_TRUE(page.SetLength(1, 12.5));
        EXPECT_TRUE(page.SelectSpec(1, 3));
        EXPECT_TRUE(page.SetOrigin(3.0));
        const Com131RopeChoice choice = page.Choice();
        EXPECT_EQ(choice.kind, 1);
        EXPECT_DOUBLE_EQ(choice.length, 12.5);
        EXPECT_EQ(choice.spec, 3);
        EXPECT_DOUBLE_EQ(choice.origin, 3.0);
        page.Save();
    }
    RopePageSession again(library);
    again.Load();
    EXPECT_EQ(again.Kind(), 1);
    EXPECT_DOUBLE_EQ(again.Length(1), 12.5);
    // Lengths are kept by kind: the 12.5 set for kind 1 leaves kind 0 at 10.0.
    EXPECT_DOUBLE_EQ(again.Length(0), 10.0);
    EXPECT_EQ(again.Spec(1), 3);
    EXPECT_DOUBLE_EQ(again.Origin(), 3.0);
}

} // namespace
} // namespace tarvek::cad::slope
